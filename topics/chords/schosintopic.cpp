/*
 * Provides the two chord singing topics and creates the drill, level, form and editor that belong
 * to them. Both topics share these classes, and the topic number passed on through the drill
 * selects the chord naming.
 */
#include "topics/chords/schosintopic.h"

#include "topics/chords/schosindrill.h"
#include "topics/chords/schosindrillform.h"
#include "topics/chords/schosinlevel.h"
#include "topics/chords/schosinleveleditor.h"

TSChoSinTopic &choSinTopic()
{
    // Built on the first call and kept until the program ends, so callers can hold the reference.
    static TSChoSinTopic topic(212, "S_CHOSIN");
    return topic;
}

TSChoSinTopic &jazzChoSinTopic()
{
    static TSChoSinTopic topic(216, "S_JAZCHOSIN");
    return topic;
}

TSChoSinTopic::TSChoSinTopic(int number, const char *code) : TRegisteredTopic(number, code) {}

TDrill *TSChoSinTopic::createDrill(QObject *parent)
{
    return new TSChoSinDrill(this, parent);
}

TTopicLevel *TSChoSinTopic::createLevel()
{
    return new TSChoSinLevel;
}

TDrillForm *TSChoSinTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSChoSinDrillForm(drill, parent);
}

QWidget *TSChoSinTopic::createLevelEditor(QWidget *parent)
{
    return new TSChoSinLevelEditor(parent);
}
