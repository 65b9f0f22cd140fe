/*
 * Registers the pitch topics and acts as the factory for pitch comparison. One file-level topic
 * object is handed to the registry by address, and its create methods build a new drill, level,
 * drill form or level editor on each call. The drill is given the topic itself, so it can refer
 * back to it.
 */
#include "topics/pitch/spitcomtopic.h"

#include "topics/pitch/spitcomdrill.h"
#include "topics/pitch/spitcomdrillform.h"
#include "topics/pitch/spitcomlevel.h"
#include "topics/pitch/spitcomleveleditor.h"
#include "topics/pitch/spitdicdrill.h"
#include "topics/pitch/spitdictopic.h"
#include "topics/pitch/spitimitopic.h"
#include "topics/pitch/sabspittopic.h"
#include "topics/pitch/smelcomtopic.h"
#include "topics/pitch/smeldicdrill.h"
#include "topics/pitch/smeldictopic.h"
#include "topics/pitch/ssigsintopic.h"
#include "topics/pitch/stuntopic.h"

namespace {
TSPitComTopic g_pitComTopic;
}

TSPitComTopic &pitComTopic()
{
    return g_pitComTopic;
}

void registerPitchTopics()
{
    registerTopic(&g_pitComTopic);
    // Each dictation assessor's meta type is registered just before its topic, so the type is
    // known to Qt by the time that topic is in the registry.
    TSPitDicAssessor::registerMetaType();
    registerTopic(&pitDicTopic());
    registerTopic(&pitImiTopic());
    registerTopic(&absPitTopic());
    registerTopic(&melComTopic());
    TSMelDicAssessor::registerMetaType();
    registerTopic(&melDicTopic());
    registerTopic(&sigSinTopic());
    registerTopic(&tunTopic());
}

TSPitComTopic::TSPitComTopic() : TRegisteredTopic(TopicNum, "S_PITCOM") {}

TDrill *TSPitComTopic::createDrill(QObject *parent)
{
    return new TSPitComDrill(this, parent);
}

TTopicLevel *TSPitComTopic::createLevel()
{
    return new TSPitComLevel;
}

TDrillForm *TSPitComTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSPitComDrillForm(drill, parent);
}

QWidget *TSPitComTopic::createLevelEditor(QWidget *parent)
{
    return new TSPitComLevelEditor(parent);
}
