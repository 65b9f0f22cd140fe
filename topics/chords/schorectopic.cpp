/*
 * Defines the classical and jazz chord recognition topics and registers them along with the other
 * chord topics. Both are objects of one class that differ in number and code, and each acts as a
 * factory for its drill, level, form and editor. The accessors return these same static objects,
 * so callers share them.
 */
#include "topics/chords/schorectopic.h"

#include "topics/chords/schorecdrill.h"
#include "topics/chords/schorecdrillform.h"
#include "topics/chords/schoreclevel.h"
#include "topics/chords/schorecleveleditor.h"
#include "topics/chords/schocomtopic.h"
#include "topics/chords/scluchotopic.h"
#include "topics/chords/snotrectopic.h"
#include "topics/chords/schosintopic.h"
#include "topics/chords/schoimitopic.h"

namespace {
// Registered in this order: the jazz topic first.
TSChoRecTopic g_jazzChoRecTopic(215, "S_JAZCHO");
TSChoRecTopic g_choRecTopic(211, "S_CHOREC");
}

TSChoRecTopic &choRecTopic()
{
    return g_choRecTopic;
}

TSChoRecTopic &jazzChoRecTopic()
{
    return g_jazzChoRecTopic;
}

void registerChordTopics()
{
    registerTopic(&g_jazzChoRecTopic);
    registerTopic(&g_choRecTopic);
    registerTopic(&choComTopic());
    registerTopic(&choSinTopic());
    registerTopic(&jazzChoSinTopic());
    registerTopic(&choImiTopic());
    registerTopic(&jazzChoImiTopic());
    registerTopic(&cluChoTopic());
    registerTopic(&notRecTopic());
}

TSChoRecTopic::TSChoRecTopic(int number, const char *code) : TRegisteredTopic(number, code) {}

TDrill *TSChoRecTopic::createDrill(QObject *parent)
{
    // The drill receives this topic, which is how the level editor can later tell jazz from
    // classical.
    return new TSChoRecDrill(this, parent);
}

TTopicLevel *TSChoRecTopic::createLevel()
{
    // Created without a parent, so no QObject parent will delete it.
    return new TSChoRecLevel;
}

TDrillForm *TSChoRecTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSChoRecDrillForm(drill, parent);
}

QWidget *TSChoRecTopic::createLevelEditor(QWidget *parent)
{
    return new TSChoRecLevelEditor(parent);
}
