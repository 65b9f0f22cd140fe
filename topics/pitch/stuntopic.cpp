/*
 * Ties the tuning topic's number and name to one static object whose factory methods make its
 * drill, level, drill window and level editor.
 */
#include "topics/pitch/stuntopic.h"

#include "topics/pitch/stundrill.h"
#include "topics/pitch/stundrillform.h"
#include "topics/pitch/stunlevel.h"
#include "topics/pitch/stunleveleditor.h"

namespace {
TSTunTopic g_tunTopic;
}

TSTunTopic &tunTopic()
{
    return g_tunTopic;
}

TSTunTopic::TSTunTopic() : TRegisteredTopic(TopicNum, "S_TUN") {}

TDrill *TSTunTopic::createDrill(QObject *parent)
{
    return new TSTunDrill(this, parent);
}

TTopicLevel *TSTunTopic::createLevel()
{
    // Created without a parent, so the caller has to take ownership.
    return new TSTunLevel;
}

TDrillForm *TSTunTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSTunDrillForm(drill, parent);
}

QWidget *TSTunTopic::createLevelEditor(QWidget *parent)
{
    return new TSTunLevelEditor(parent);
}
