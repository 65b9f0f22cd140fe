/*
 * Creates the drill, level, drill form and level editor of the absolute pitch topic, and hands out
 * the one shared topic object.
 */
#include "topics/pitch/sabspittopic.h"

#include "topics/pitch/sabspitdrill.h"
#include "topics/pitch/sabspitdrillform.h"
#include "topics/pitch/sabspitlevel.h"
#include "topics/pitch/sabspitleveleditor.h"

TSAbsPitTopic &absPitTopic()
{
    // Built on the first call and kept until the program ends.
    static TSAbsPitTopic topic;
    return topic;
}

TSAbsPitTopic::TSAbsPitTopic() : TRegisteredTopic(TopicNum, "S_ABSPIT") {}

TDrill *TSAbsPitTopic::createDrill(QObject *parent)
{
    return new TSAbsPitDrill(this, parent);
}

TTopicLevel *TSAbsPitTopic::createLevel()
{
    return new TSAbsPitLevel;
}

TDrillForm *TSAbsPitTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSAbsPitDrillForm(drill, parent);
}

QWidget *TSAbsPitTopic::createLevelEditor(QWidget *parent)
{
    return new TSAbsPitLevelEditor(parent);
}
