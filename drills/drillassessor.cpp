/*
 * Reads, writes and lists a question's data by property name through Qt's meta-objects, and copies
 * a drill's settings into it. Name lookups go through the virtual assessorMetaObject, so a derived
 * assessor shows its own properties once it overrides that. fillFromDrill leaves the question's
 * own data untouched.
 */
#include "drills/drillassessor.h"

#include "drills/drill.h"
#include "drills/registeredtopic.h"
#include "drills/topiclevel.h"

#include <QMetaObject>
#include <QMetaProperty>

const QMetaObject *TDrillAssessor::assessorMetaObject() const
{
    return &staticMetaObject;
}

QVariant TDrillAssessor::readProperty(const char *name) const
{
    const QMetaObject *meta = assessorMetaObject();
    const int index = meta->indexOfProperty(name);
    if (index < 0)
        return QVariant();
    // The gadget call takes an untyped pointer, so a derived assessor needs TDrillAssessor as its
    // first base for the addresses to match.
    return meta->property(index).readOnGadget(this);
}

bool TDrillAssessor::writeProperty(const char *name, const QVariant &value)
{
    const QMetaObject *meta = assessorMetaObject();
    const int index = meta->indexOfProperty(name);
    if (index < 0)
        return false;
    // Also false when the value cannot be converted to the property's type.
    return meta->property(index).writeOnGadget(this, value);
}

QStringList TDrillAssessor::propertyNames() const
{
    const QMetaObject *meta = assessorMetaObject();
    QStringList names;
    for (int i = 0; i < meta->propertyCount(); ++i)
        names << QString::fromLatin1(meta->property(i).name());
    return names;
}

void TDrillAssessor::registerMetaType()
{
    qRegisterMetaType<TDrillAssessor>("TDrillAssessor");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<QSharedPointer<TNotationScore>>("QSharedPointer<TNotationScore>");
    qRegisterMetaType<QSharedPointer<TSMF>>("QSharedPointer<TSMF>");
}

void TDrillAssessor::fillFromDrill(const TDrill &drill)
{
    // Without a topic these two fields keep their earlier values, while a missing level resets
    // levelDefNum to 0.
    if (drill.topic) {
        topicNum = drill.topic->topicNum;
        topicCode = drill.topic->topicCode;
    }
    const TTopicLevel *level = drill.currentTopicLevel();
    levelDefNum = level ? level->levelNum : 0;
    evaluateAnswerLater = drill.evaluateAnswerLater;
    allowedRetries = drill.classTopic.NUMRETRIES;
    isTest = drill.isTest;
}
