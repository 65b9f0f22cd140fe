/*
 * Holds the eight rhythm topics as static objects and gives each the factories for its drill,
 * level, drill window and level editor. registerRhythmTopics passes the addresses of these objects
 * to registerTopic, and the accessor functions return references to the same objects, so all users
 * share one instance per topic. The factories keep no record of what they create.
 */
#include "topics/rhythm/rhythmtopics.h"

#include "topics/rhythm/smetrecdrill.h"
#include "topics/rhythm/smetrecdrillform.h"
#include "topics/rhythm/smetreclevel.h"
#include "topics/rhythm/smetrecleveleditor.h"
#include "topics/rhythm/spultapdrill.h"
#include "topics/rhythm/spultapdrillform.h"
#include "topics/rhythm/spultaplevel.h"
#include "topics/rhythm/spultapleveleditor.h"
#include "topics/rhythm/srhycomdrill.h"
#include "topics/rhythm/srhycomdrillform.h"
#include "topics/rhythm/srhycomlevel.h"
#include "topics/rhythm/srhycomleveleditor.h"
#include "topics/rhythm/srhydicdrill.h"
#include "topics/rhythm/srhyeledicdrill.h"
#include "topics/rhythm/srhyeledicdrillform.h"
#include "topics/rhythm/srhyelediceditor.h"
#include "topics/rhythm/srhyelediclevel.h"
#include "topics/rhythm/srhyeledrill.h"
#include "topics/rhythm/srhyeledrillform.h"
#include "topics/rhythm/srhyelelevel.h"
#include "topics/rhythm/srhyeleleveleditor.h"
#include "topics/rhythm/srhydicdrillform.h"
#include "topics/rhythm/srhydiclevel.h"
#include "topics/rhythm/srhydicleveleditor.h"
#include "topics/rhythm/srhyimidrill.h"
#include "topics/rhythm/srhystydrill.h"
#include "topics/rhythm/srhystydrillform.h"
#include "topics/rhythm/srhystylevel.h"
#include "topics/rhythm/srhystyleveleditor.h"
#include "topics/rhythm/srhyimidrillform.h"
#include "topics/rhythm/srhyimilevel.h"
#include "topics/rhythm/srhyimileveleditor.h"

namespace {
// Static storage keeps the registered pointers valid while the program runs, and nothing may
// delete these objects. Their constructors run during static initialisation, whose order across
// source files is not fixed, so they should not depend on global objects defined elsewhere.
TSRhyDicTopic g_rhyDicTopic;
TSRhyImiTopic g_rhyImiTopic;
TSRhyComTopic g_rhyComTopic;
TSMetRecTopic g_metRecTopic;
TSRhyEleTopic g_rhyEleTopic;
TSRhyStyTopic g_rhyStyTopic;
TSRhyEleDicTopic g_rhyEleDicTopic;
TSPulTapTopic g_pulTapTopic;
}

// Returns the registered object itself; callers should hold it by reference, since a copy would be
// a different topic object from the registered one.
TSRhyDicTopic &rhyDicTopic()
{
    return g_rhyDicTopic;
}

TSRhyImiTopic &rhyImiTopic()
{
    return g_rhyImiTopic;
}

TSRhyComTopic &rhyComTopic()
{
    return g_rhyComTopic;
}

TSMetRecTopic &metRecTopic()
{
    return g_metRecTopic;
}

TSRhyEleTopic &rhyEleTopic()
{
    return g_rhyEleTopic;
}

TSRhyStyTopic &rhyStyTopic()
{
    return g_rhyStyTopic;
}

TSRhyEleDicTopic &rhyEleDicTopic()
{
    return g_rhyEleDicTopic;
}

TSPulTapTopic &pulTapTopic()
{
    return g_pulTapTopic;
}

void registerRhythmTopics()
{
    // Defining a topic object above does not pass it to registerTopic; a new topic needs its own
    // line here as well.
    registerTopic(&g_rhyDicTopic);
    registerTopic(&g_rhyImiTopic);
    registerTopic(&g_rhyComTopic);
    registerTopic(&g_metRecTopic);
    registerTopic(&g_rhyEleTopic);
    registerTopic(&g_rhyStyTopic);
    registerTopic(&g_rhyEleDicTopic);
    registerTopic(&g_pulTapTopic);
}

TSRhyDicTopic::TSRhyDicTopic() : TRegisteredTopic(TopicNum, "S_RHYDIC") {}

TDrill *TSRhyDicTopic::createDrill(QObject *parent)
{
    // The drill receives its topic through this pointer, which stays valid because the topic is
    // static. The parent, when given, deletes the drill as its child.
    return new TSRhyDicDrill(this, parent);
}

TTopicLevel *TSRhyDicTopic::createLevel()
{
    // The level is created without a parent, so whoever calls createLevel has to own it.
    return new TSRhyDicLevel;
}

TDrillForm *TSRhyDicTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    // The window takes a general TDrill pointer and the type is not checked here, so the caller
    // should pass a drill made by this same topic's createDrill.
    return new TSRhyDicDrillForm(drill, parent);
}

QWidget *TSRhyDicTopic::createLevelEditor(QWidget *parent)
{
    // The editor comes back as a plain QWidget, so a caller that needs level functions has to cast
    // it.
    return new TSRhyDicLevelEditor(parent);
}

TSRhyImiTopic::TSRhyImiTopic() : TRegisteredTopic(TopicNum, "S_RHYIMI") {}

TDrill *TSRhyImiTopic::createDrill(QObject *parent)
{
    // The four factories of a topic return base class pointers, so the compiler would not notice a
    // class from another topic; the drill, level, window and editor must be kept to one family by
    // hand.
    return new TSRhyImiDrill(this, parent);
}

TTopicLevel *TSRhyImiTopic::createLevel()
{
    return new TSRhyImiLevel;
}

TDrillForm *TSRhyImiTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSRhyImiDrillForm(drill, parent);
}

QWidget *TSRhyImiTopic::createLevelEditor(QWidget *parent)
{
    return new TSRhyImiLevelEditor(parent);
}

TSRhyComTopic::TSRhyComTopic() : TRegisteredTopic(TopicNum, "S_RHYCOM") {}

TDrill *TSRhyComTopic::createDrill(QObject *parent)
{
    return new TSRhyComDrill(this, parent);
}

TTopicLevel *TSRhyComTopic::createLevel()
{
    return new TSRhyComLevel;
}

TDrillForm *TSRhyComTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSRhyComDrillForm(drill, parent);
}

QWidget *TSRhyComTopic::createLevelEditor(QWidget *parent)
{
    return new TSRhyComLevelEditor(parent);
}

TSMetRecTopic::TSMetRecTopic() : TRegisteredTopic(TopicNum, "S_METREC") {}

TDrill *TSMetRecTopic::createDrill(QObject *parent)
{
    return new TSMetRecDrill(this, parent);
}

TTopicLevel *TSMetRecTopic::createLevel()
{
    return new TSMetRecLevel;
}

TDrillForm *TSMetRecTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSMetRecDrillForm(drill, parent);
}

QWidget *TSMetRecTopic::createLevelEditor(QWidget *parent)
{
    return new TSMetRecLevelEditor(parent);
}

// This name is also the beginning of S_RHYELEDIC, so code that tells topics apart by name has to
// compare the whole text.
TSRhyEleTopic::TSRhyEleTopic() : TRegisteredTopic(TopicNum, "S_RHYELE") {}

TDrill *TSRhyEleTopic::createDrill(QObject *parent)
{
    return new TSRhyEleDrill(this, parent);
}

TTopicLevel *TSRhyEleTopic::createLevel()
{
    return new TSRhyEleLevel;
}

TDrillForm *TSRhyEleTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSRhyEleDrillForm(drill, parent);
}

QWidget *TSRhyEleTopic::createLevelEditor(QWidget *parent)
{
    return new TSRhyEleLevelEditor(parent);
}

TSRhyStyTopic::TSRhyStyTopic() : TRegisteredTopic(TopicNum, "S_RHYSTY") {}

TDrill *TSRhyStyTopic::createDrill(QObject *parent)
{
    return new TSRhyStyDrill(this, parent);
}

TTopicLevel *TSRhyStyTopic::createLevel()
{
    return new TSRhyStyLevel;
}

TDrillForm *TSRhyStyTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSRhyStyDrillForm(drill, parent);
}

QWidget *TSRhyStyTopic::createLevelEditor(QWidget *parent)
{
    return new TSRhyStyLevelEditor(parent);
}

TSRhyEleDicTopic::TSRhyEleDicTopic() : TRegisteredTopic(TopicNum, "S_RHYELEDIC") {}

TDrill *TSRhyEleDicTopic::createDrill(QObject *parent)
{
    // The TSRhyEleDic classes are separate from both TSRhyEle and TSRhyDic, and the similar names
    // are easily swapped when a factory is copied.
    return new TSRhyEleDicDrill(this, parent);
}

TTopicLevel *TSRhyEleDicTopic::createLevel()
{
    return new TSRhyEleDicLevel;
}

TDrillForm *TSRhyEleDicTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSRhyEleDicDrillForm(drill, parent);
}

QWidget *TSRhyEleDicTopic::createLevelEditor(QWidget *parent)
{
    return new TSRhyEleDicLevelEditor(parent);
}

TSPulTapTopic::TSPulTapTopic() : TRegisteredTopic(TopicNum, "S_PULTAP") {}

TDrill *TSPulTapTopic::createDrill(QObject *parent)
{
    return new TSPulTapDrill(this, parent);
}

TTopicLevel *TSPulTapTopic::createLevel()
{
    // As with the other topics, each call makes a new level, so changing one does not alter a
    // level returned earlier.
    return new TSPulTapLevel;
}

TDrillForm *TSPulTapTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSPulTapDrillForm(drill, parent);
}

QWidget *TSPulTapTopic::createLevelEditor(QWidget *parent)
{
    // The parent given here owns the editor; with a null parent the caller has to delete it.
    return new TSPulTapLevelEditor(parent);
}
