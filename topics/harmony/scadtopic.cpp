/*
 * Ties the cadence topic to its drill, level, form and editor classes, and registers it together
 * with three related topics. One static TSCadTopic serves the whole program.
 */
#include "topics/harmony/scadtopic.h"

#include "topics/harmony/scaddrill.h"
#include "topics/harmony/scaddrillform.h"
#include "topics/harmony/scadlevel.h"
#include "topics/harmony/scadleveleditor.h"
#include "topics/harmony/scousintopic.h"
#include "topics/harmony/sfortopic.h"
#include "topics/harmony/smodtopic.h"

namespace {
TSCadTopic g_cadTopic;
}

TSCadTopic &cadTopic()
{
    return g_cadTopic;
}

// The cadence topic is registered by address, which works because the object has static storage.
void registerCadenceTopics()
{
    TSCadAssessor::registerMetaTypes();
    registerTopic(&g_cadTopic);
    registerTopic(&modTopic());
    registerTopic(&forTopic());
    registerTopic(&couSinTopic());
}

TSCadTopic::TSCadTopic() : TRegisteredTopic(TSCadLevel::TopicNumber, "S_CAD") {}

TDrill *TSCadTopic::createDrill(QObject *parent)
{
    return new TSCadDrill(this, parent);
}

// Created without a parent, so the caller has to take care of its lifetime.
TTopicLevel *TSCadTopic::createLevel()
{
    return new TSCadLevel;
}

TDrillForm *TSCadTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSCadDrillForm(drill, parent);
}

QWidget *TSCadTopic::createLevelEditor(QWidget *parent)
{
    return new TSCadLevelEditor(parent);
}
