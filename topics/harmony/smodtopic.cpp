/*
 * Supplies the modulation topic's drill, level, drill window and level editor, each made new on
 * request.
 */
#include "topics/harmony/smodtopic.h"

#include "topics/harmony/smoddrill.h"
#include "topics/harmony/smoddrillform.h"
#include "topics/harmony/smodleveleditor.h"

TSModTopic &modTopic()
{
    // Built on the first call, so it is ready even when another static object's constructor asks
    // for it.
    static TSModTopic topic;
    return topic;
}

TSModTopic::TSModTopic() : TRegisteredTopic(TSModLevel::TopicNumber, "S_MOD") {}

TDrill *TSModTopic::createDrill(QObject *parent)
{
    return new TSModDrill(this, parent);
}

TTopicLevel *TSModTopic::createLevel()
{
    return new TSModLevel;
}

TDrillForm *TSModTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSModDrillForm(drill, parent);
}

QWidget *TSModTopic::createLevelEditor(QWidget *parent)
{
    return new TSModLevelEditor(parent);
}
