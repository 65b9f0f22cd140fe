/*
 * Hands out the one topic object for pitch imitation and makes the drill, level, window and editor
 * that belong to it.
 */
#include "topics/pitch/spitimitopic.h"

#include "topics/pitch/spitimidrill.h"
#include "topics/pitch/spitimidrillform.h"
#include "topics/pitch/spitimilevel.h"
#include "topics/pitch/spitimileveleditor.h"

TSPitImiTopic &pitImiTopic()
{
    // Built on the first call, so other static initialisers can call this function without
    // depending on initialisation order.
    static TSPitImiTopic topic;
    return topic;
}

TSPitImiTopic::TSPitImiTopic() : TRegisteredTopic(TopicNum, "S_PITIMI") {}

TDrill *TSPitImiTopic::createDrill(QObject *parent)
{
    return new TSPitImiDrill(this, parent);
}

TTopicLevel *TSPitImiTopic::createLevel()
{
    return new TSPitImiLevel;
}

TDrillForm *TSPitImiTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSPitImiDrillForm(drill, parent);
}

QWidget *TSPitImiTopic::createLevelEditor(QWidget *parent)
{
    return new TSPitImiLevelEditor(parent);
}
