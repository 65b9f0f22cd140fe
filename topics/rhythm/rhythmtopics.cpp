#include "topics/rhythm/rhythmtopics.h"

#include "topics/rhythm/srhydicdrill.h"
#include "topics/rhythm/srhydicdrillform.h"
#include "topics/rhythm/srhydiclevel.h"
#include "topics/rhythm/srhydicleveleditor.h"

namespace {
TSRhyDicTopic g_rhyDicTopic;
}

TSRhyDicTopic &rhyDicTopic()
{
    return g_rhyDicTopic;
}

void registerRhythmTopics()
{
    registerTopic(&g_rhyDicTopic);
}

TSRhyDicTopic::TSRhyDicTopic() : TRegisteredTopic(TopicNum, "S_RHYDIC") {}

TDrill *TSRhyDicTopic::createDrill(QObject *parent)
{
    return new TSRhyDicDrill(this, parent);
}

TTopicLevel *TSRhyDicTopic::createLevel()
{
    return new TSRhyDicLevel;
}

TDrillForm *TSRhyDicTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSRhyDicDrillForm(drill, parent);
}

QWidget *TSRhyDicTopic::createLevelEditor(QWidget *parent)
{
    return new TSRhyDicLevelEditor(parent);
}
