/*
 * Provides chord imitation as two topics, 220 and 240, that share one class and differ in number
 * and code. Each create method returns the same kind of object for both.
 */
#include "topics/chords/schoimitopic.h"

#include "topics/chords/schoimidrill.h"
#include "topics/chords/schoimidrillform.h"
#include "topics/chords/schoimilevel.h"
#include "topics/chords/schoimileveleditor.h"

TSChoImiTopic &choImiTopic()
{
    // Each accessor builds its own instance on the first call, and later calls return that same
    // object.
    static TSChoImiTopic topic(220, "S_CHOIMI");
    return topic;
}

TSChoImiTopic &jazzChoImiTopic()
{
    static TSChoImiTopic topic(240, "S_JAZCHOIMI");
    return topic;
}

TSChoImiTopic::TSChoImiTopic(int number, const char *code) : TRegisteredTopic(number, code) {}

TDrill *TSChoImiTopic::createDrill(QObject *parent)
{
    // The drill receives this topic, which is how the same drill class can serve both numbers.
    return new TSChoImiDrill(this, parent);
}

TTopicLevel *TSChoImiTopic::createLevel()
{
    return new TSChoImiLevel;
}

TDrillForm *TSChoImiTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSChoImiDrillForm(drill, parent);
}

QWidget *TSChoImiTopic::createLevelEditor(QWidget *parent)
{
    return new TSChoImiLevelEditor(parent);
}
