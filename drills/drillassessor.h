#pragma once

#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "notation/score.h"
#include "sound/midi/smf.h"

struct QMetaObject;
class TDrill;

// Shared scores and recordings are what assessors carry most; declared once
// here so every topic's assessor can hold them as properties.
Q_DECLARE_METATYPE(QSharedPointer<TNotationScore>)
Q_DECLARE_METATYPE(QSharedPointer<TSMF>)

// What a drill tells an outside question front end about the current
// question, so it can show the question and judge the answer itself. Each
// topic derives its own assessor with the data its answers need; the drill's
// fillQuestion fills both the base and the topic's properties.
class TDrillAssessor
{
    Q_GADGET
    Q_PROPERTY(int topicNum MEMBER topicNum)
    Q_PROPERTY(QString topicCode MEMBER topicCode)
    Q_PROPERTY(int levelDefNum MEMBER levelDefNum)
    Q_PROPERTY(bool evaluateAnswerLater MEMBER evaluateAnswerLater)
    Q_PROPERTY(int allowedRetries MEMBER allowedRetries)
    Q_PROPERTY(bool isTest MEMBER isTest)
    Q_PROPERTY(int taskAttemptId MEMBER taskAttemptId)
    Q_PROPERTY(int taskEntryNum MEMBER taskEntryNum)
    Q_PROPERTY(int taskSubEntryNum MEMBER taskSubEntryNum)
    Q_PROPERTY(bool giveFeedback MEMBER giveFeedback)
    Q_PROPERTY(int questionType MEMBER questionType)
    Q_PROPERTY(int questionValue MEMBER questionValue)
    Q_PROPERTY(QStringList choices MEMBER choices)
    Q_PROPERTY(QStringList choices2 MEMBER choices2)
    Q_PROPERTY(QVector<int> values MEMBER values)
    Q_PROPERTY(QVector<int> values2 MEMBER values2)
    Q_PROPERTY(int choice MEMBER choice)
    Q_PROPERTY(int choice2 MEMBER choice2)
    Q_PROPERTY(QSharedPointer<TNotationScore> notation MEMBER notation)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int tempo MEMBER tempo)
    Q_PROPERTY(int tempoNote MEMBER tempoNote)
    Q_PROPERTY(bool timeSigCompound MEMBER timeSigCompound)
    Q_PROPERTY(bool wordWrap MEMBER wordWrap)
public:
    virtual ~TDrillAssessor() = default;

    // The meta-object of the most derived assessor, so a front end can list
    // and read a topic's properties through a base pointer.
    virtual const QMetaObject *assessorMetaObject() const;
    QVariant readProperty(const char *name) const;
    bool writeProperty(const char *name, const QVariant &value);
    // Names of every property, the base's first.
    QStringList propertyNames() const;

    // Topic, level and run settings of the drill's current question.
    void fillFromDrill(const TDrill &drill);

    // Registers the base type; topic assessors register their own as well.
    static void registerMetaType();

    int topicNum = 0;
    QString topicCode;
    int levelDefNum = 0;
    bool evaluateAnswerLater = false;
    int allowedRetries = 0;
    bool isTest = false;
    int taskAttemptId = 0;
    int taskEntryNum = 0;
    int taskSubEntryNum = 0;
    bool giveFeedback = true;
    int questionType = 0;
    int questionValue = 0;
    QStringList choices;
    QStringList choices2;
    QVector<int> values;
    QVector<int> values2;
    int choice = -1;
    int choice2 = -1;
    // The question's music as a score, none when the topic has no notation.
    QSharedPointer<TNotationScore> notation;
    QString text;
    int tempo = 0;
    int tempoNote = 0;
    bool timeSigCompound = false;
    bool wordWrap = false;
};
Q_DECLARE_METATYPE(TDrillAssessor)
