/*
 * Provides the one sight-singing topic object and makes the drill, level, window and editor that
 * go with it.
 */
#include "topics/pitch/ssigsintopic.h"

#include "topics/pitch/ssigsindrill.h"
#include "topics/pitch/ssigsindrillform.h"
#include "topics/pitch/ssigsinlevel.h"
#include "topics/pitch/ssigsinleveleditor.h"

namespace {
// Built during static initialisation, not on first use, so static initialisers elsewhere must not
// count on sigSinTopic() being ready.
TSSigSinTopic g_sigSinTopic;
}

TSSigSinTopic &sigSinTopic()
{
    return g_sigSinTopic;
}

TSSigSinTopic::TSSigSinTopic() : TRegisteredTopic(TopicNum, "S_SIGSIN") {}

TDrill *TSSigSinTopic::createDrill(QObject *parent)
{
    return new TSSigSinDrill(this, parent);
}

TTopicLevel *TSSigSinTopic::createLevel()
{
    return new TSSigSinLevel;
}

TDrillForm *TSSigSinTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSSigSinDrillForm(drill, parent);
}

QWidget *TSSigSinTopic::createLevelEditor(QWidget *parent)
{
    return new TSSigSinLevelEditor(parent);
}
