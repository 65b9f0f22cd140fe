#include "topics/pitch/spitcomtopic.h"

#include "topics/pitch/spitcomlevel.h"

namespace {
TSPitComTopic g_pitComTopic;
}

TSPitComTopic &pitComTopic()
{
    return g_pitComTopic;
}

void registerPitchTopics()
{
    registerTopic(&g_pitComTopic);
}

TSPitComTopic::TSPitComTopic() : TRegisteredTopic(TopicNum, "S_PITCOM") {}

TDrill *TSPitComTopic::createDrill(QObject *)
{
    return nullptr;
}

TTopicLevel *TSPitComTopic::createLevel()
{
    return new TSPitComLevel;
}

TDrillForm *TSPitComTopic::createDrillForm(TDrill *, QWidget *)
{
    return nullptr;
}

QWidget *TSPitComTopic::createLevelEditor(QWidget *)
{
    return nullptr;
}
