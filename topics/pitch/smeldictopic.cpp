/*
 * Connects the melody dictation topic to its drill, level, form and editor through factory
 * methods. One static topic object, built at program start, passes its number and name to the base
 * class.
 */
#include "topics/pitch/smeldictopic.h"

#include "topics/pitch/smeldicdrill.h"
#include "topics/pitch/smeldicdrillform.h"
#include "topics/pitch/smeldiclevel.h"
#include "topics/pitch/smeldicleveleditor.h"

namespace {
TSMelDicTopic g_melDicTopic;
}

TSMelDicTopic &melDicTopic()
{
    return g_melDicTopic;
}

TSMelDicTopic::TSMelDicTopic() : TRegisteredTopic(TopicNum, "S_MELDIC") {}

TDrill *TSMelDicTopic::createDrill(QObject *parent)
{
    return new TSMelDicDrill(this, parent);
}

TTopicLevel *TSMelDicTopic::createLevel()
{
    // Has no parent, so the caller must take ownership.
    return new TSMelDicLevel;
}

TDrillForm *TSMelDicTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSMelDicDrillForm(drill, parent);
}

QWidget *TSMelDicTopic::createLevelEditor(QWidget *parent)
{
    return new TSMelDicLevelEditor(parent);
}
