/*
 * Acts as the factory for jazz form recognition, creating its drill, level, window and level
 * editor on request, and registers the jazz topics.
 */
#include "topics/jazz/sjazfortopic.h"

#include "topics/jazz/sjazchoprotopic.h"
#include "topics/jazz/sjazfordrill.h"
#include "topics/jazz/sjazfordrillform.h"
#include "topics/jazz/sjazforlevel.h"
#include "topics/jazz/sjazforleveleditor.h"

TSJazForTopic &jazForTopic()
{
    // Built on the first call and shared afterwards, so the address registered below stays valid
    // until the program ends.
    static TSJazForTopic topic;
    return topic;
}

void registerJazzTopics()
{
    registerTopic(&jazChoProTopic());
    registerTopic(&jazForTopic());
}

TSJazForTopic::TSJazForTopic() : TRegisteredTopic(TSJazForLevel::TopicNumber, "S_JAZFOR") {}

TDrill *TSJazForTopic::createDrill(QObject *parent)
{
    return new TSJazForDrill(this, parent);
}

TTopicLevel *TSJazForTopic::createLevel()
{
    return new TSJazForLevel;
}

TDrillForm *TSJazForTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSJazForDrillForm(drill, parent);
}

QWidget *TSJazForTopic::createLevelEditor(QWidget *parent)
{
    return new TSJazForLevelEditor(parent);
}
