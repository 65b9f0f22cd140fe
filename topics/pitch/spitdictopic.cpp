/*
 * Ties the pitch dictation classes to the topic framework: one shared topic object creates the
 * drill, level, window and level editor on request.
 */
#include "topics/pitch/spitdictopic.h"

#include "topics/pitch/spitdicdrill.h"
#include "topics/pitch/spitdicdrillform.h"
#include "topics/pitch/spitdiclevel.h"
#include "topics/pitch/spitdicleveleditor.h"

TSPitDicTopic &pitDicTopic()
{
    // Built on the first call; later calls return the same object.
    static TSPitDicTopic topic;
    return topic;
}

TSPitDicTopic::TSPitDicTopic() : TRegisteredTopic(TopicNum, "S_PITDIC") {}

TDrill *TSPitDicTopic::createDrill(QObject *parent)
{
    return new TSPitDicDrill(this, parent);
}

TTopicLevel *TSPitDicTopic::createLevel()
{
    return new TSPitDicLevel;
}

TDrillForm *TSPitDicTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSPitDicDrillForm(drill, parent);
}

QWidget *TSPitDicTopic::createLevelEditor(QWidget *parent)
{
    return new TSPitDicLevelEditor(parent);
}
