/*
 * Ties topic 247 to its classes: one static topic object registers under its number and name, and
 * its factory methods create the matching drill, level, drill form and level editor.
 */
#include "topics/pitch/smelcomtopic.h"

#include "topics/pitch/smelcomdrill.h"
#include "topics/pitch/smelcomdrillform.h"
#include "topics/pitch/smelcomlevel.h"
#include "topics/pitch/smelcomleveleditor.h"

namespace {
TSMelComTopic g_melComTopic;
}

TSMelComTopic &melComTopic()
{
    return g_melComTopic;
}

TSMelComTopic::TSMelComTopic() : TRegisteredTopic(TopicNum, "S_MELCOM") {}

TDrill *TSMelComTopic::createDrill(QObject *parent)
{
    return new TSMelComDrill(this, parent);
}

// Created without a parent, so the caller has to take ownership.
TTopicLevel *TSMelComTopic::createLevel()
{
    return new TSMelComLevel;
}

TDrillForm *TSMelComTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSMelComDrillForm(drill, parent);
}

QWidget *TSMelComTopic::createLevelEditor(QWidget *parent)
{
    return new TSMelComLevelEditor(parent);
}
