/*
 * Builds the drill, level, answer window and level page of one chord topic on request, through a
 * single topic object that comes into being on the first call of notRecTopic().
 */
#include "topics/chords/snotrectopic.h"

#include "topics/chords/snotrecdrill.h"
#include "topics/chords/snotrecdrillform.h"
#include "topics/chords/snotreclevel.h"
#include "topics/chords/snotrecleveleditor.h"

TSNotRecTopic &notRecTopic()
{
    static TSNotRecTopic topic;
    return topic;
}

TSNotRecTopic::TSNotRecTopic() : TRegisteredTopic(233, "S_NOTREC") {}

TDrill *TSNotRecTopic::createDrill(QObject *parent)
{
    return new TSNotRecDrill(this, parent);
}

// Unlike the other create methods, this one passes no parent to the new object.
TTopicLevel *TSNotRecTopic::createLevel()
{
    return new TSNotRecLevel;
}

TDrillForm *TSNotRecTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSNotRecDrillForm(drill, parent);
}

QWidget *TSNotRecTopic::createLevelEditor(QWidget *parent)
{
    return new TSNotRecLevelEditor(parent);
}
