/*
 * Registers chord comparison as topic 241 and acts as the factory for its drill, level, drill
 * window and level editor.
 */
#include "topics/chords/schocomtopic.h"

#include "topics/chords/schocomdrill.h"
#include "topics/chords/schocomdrillform.h"
#include "topics/chords/schocomlevel.h"
#include "topics/chords/schocomleveleditor.h"

TSChoComTopic &choComTopic()
{
    // Built on the first call and shared by later callers, so the topic exists once.
    static TSChoComTopic topic;
    return topic;
}

TSChoComTopic::TSChoComTopic() : TRegisteredTopic(241, "S_CHOCOM") {}

TDrill *TSChoComTopic::createDrill(QObject *parent)
{
    return new TSChoComDrill(this, parent);
}

TTopicLevel *TSChoComTopic::createLevel()
{
    // Created without a parent, so no QObject parent will delete it.
    return new TSChoComLevel;
}

TDrillForm *TSChoComTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSChoComDrillForm(drill, parent);
}

QWidget *TSChoComTopic::createLevelEditor(QWidget *parent)
{
    return new TSChoComLevelEditor(parent);
}
