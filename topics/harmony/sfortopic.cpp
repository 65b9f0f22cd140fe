/*
 * Ties topic 239 and its table name to the classes of form recognition. forTopic() hands out the
 * single shared instance, built on the first call.
 */
#include "topics/harmony/sfortopic.h"

#include "topics/harmony/sfordrill.h"
#include "topics/harmony/sfordrillform.h"
#include "topics/harmony/sforlevel.h"
#include "topics/harmony/sforleveleditor.h"

TSForTopic &forTopic()
{
    static TSForTopic topic;
    return topic;
}

TSForTopic::TSForTopic() : TRegisteredTopic(TSForLevel::TopicNumber, "S_FOR") {}

TDrill *TSForTopic::createDrill(QObject *parent)
{
    return new TSForDrill(this, parent);
}

TTopicLevel *TSForTopic::createLevel()
{
    // The new level has no parent, so its lifetime is up to the caller.
    return new TSForLevel;
}

TDrillForm *TSForTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSForDrillForm(drill, parent);
}

QWidget *TSForTopic::createLevelEditor(QWidget *parent)
{
    return new TSForLevelEditor(parent);
}
