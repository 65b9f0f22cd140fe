/*
 * Ties topic 231 and its table name to the drill, level, drill form and level editor that serve
 * it. couSinTopic() hands out the single shared instance, which is built on the first call.
 */
#include "topics/harmony/scousintopic.h"

#include "topics/harmony/scousindrill.h"
#include "topics/harmony/scousindrillform.h"
#include "topics/harmony/scousinlevel.h"
#include "topics/harmony/scousinleveleditor.h"

TSCouSinTopic &couSinTopic()
{
    static TSCouSinTopic topic;
    return topic;
}

TSCouSinTopic::TSCouSinTopic() : TRegisteredTopic(TSCouSinLevel::TopicNumber, "S_COUSIN") {}

TDrill *TSCouSinTopic::createDrill(QObject *parent)
{
    return new TSCouSinDrill(this, parent);
}

TTopicLevel *TSCouSinTopic::createLevel()
{
    // The level gets no parent, so the caller has to take care of its lifetime.
    return new TSCouSinLevel;
}

TDrillForm *TSCouSinTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSCouSinDrillForm(drill, parent);
}

QWidget *TSCouSinTopic::createLevelEditor(QWidget *parent)
{
    return new TSCouSinLevelEditor(parent);
}
