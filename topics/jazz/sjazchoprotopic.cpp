/*
 * Ties the drill, level, window and editor of one topic together, each create method returning a
 * new object under its base type.
 */
#include "topics/jazz/sjazchoprotopic.h"

#include "topics/jazz/sjazchoprodrill.h"
#include "topics/jazz/sjazchoprodrillform.h"
#include "topics/jazz/sjazchoprolevel.h"
#include "topics/jazz/sjazchoproleveleditor.h"

TSJazChoProTopic &jazChoProTopic()
{
    // Built on the first call and shared from then on.
    static TSJazChoProTopic topic;
    return topic;
}

TSJazChoProTopic::TSJazChoProTopic() : TRegisteredTopic(217, "S_JAZCHOPRO") {}

TDrill *TSJazChoProTopic::createDrill(QObject *parent)
{
    return new TSJazChoProDrill(this, parent);
}

TTopicLevel *TSJazChoProTopic::createLevel()
{
    // Made without a parent, so no QObject parent will delete it.
    return new TSJazChoProLevel;
}

TDrillForm *TSJazChoProTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSJazChoProDrillForm(drill, parent);
}

QWidget *TSJazChoProTopic::createLevelEditor(QWidget *parent)
{
    return new TSJazChoProLevelEditor(parent);
}
