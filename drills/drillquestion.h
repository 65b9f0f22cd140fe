/*
 * Two plain value classes carry a question from a drill to whatever displays it: the question
 * holds texts, labels, switches and up to two sets of choices. Their properties can be read and
 * written by name through Qt's meta-object system, and the metatype declarations let them travel
 * in a QVariant. Copying a question copies its shared pointers, so the copies refer to the same
 * notation, MIDI and tapping objects.
 */
#pragma once
// A drill's question as data, for front ends that present it themselves.

#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "drills/drillassessor.h"
#include "drills/tapping.h"

// A list of answer choices and how a front end lays them out.
class TDrillChoices
{
    // Q_GADGET gives properties without QObject, so the class stays copyable. It has no signals: a
    // change to a member notifies nobody.
    Q_GADGET
    Q_PROPERTY(QStringList list MEMBER list)
    Q_PROPERTY(TFill fill MEMBER fill)
    Q_PROPERTY(bool fixed MEMBER fixed)
    Q_PROPERTY(bool wordWrap MEMBER wordWrap)
    Q_PROPERTY(QString title MEMBER title)
public:
    enum TFill { DownThenAcross = 0, AcrossThenDown = 1 };
    // Registers the names of the values with the meta-object, so they can be looked up as text.
    Q_ENUM(TFill)

    QStringList list;
    TFill fill = DownThenAcross;
    bool fixed = false;
    bool wordWrap = false;
    QString title;

    // Compares all five members, and the order of the list counts. A member added later must be
    // added here too, or a change in it alone would go unnoticed.
    bool operator==(const TDrillChoices &o) const
    {
        return list == o.list && fill == o.fill && fixed == o.fixed && wordWrap == o.wordWrap && title == o.title;
    }
    bool operator!=(const TDrillChoices &o) const { return !(*this == o); }
};
// Has to stand outside the class and after its full definition.
Q_DECLARE_METATYPE(TDrillChoices)

class TDrillQuestion
{
    // Each property is bound to the member of the same name below, so a new field needs both. text
    // and answers have no property and are reached from C++ only.
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(TDrillChoices choices MEMBER choices)
    Q_PROPERTY(TDrillChoices choices2 MEMBER choices2)
    Q_PROPERTY(QString instructions MEMBER instructions)
    Q_PROPERTY(QString instructions2 MEMBER instructions2)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(QSharedPointer<TNotationScore> notation MEMBER notation)
    Q_PROPERTY(QSharedPointer<TSMF> midiPlay MEMBER midiPlay)
    Q_PROPERTY(QSharedPointer<TSMF> metronomeSMF MEMBER metronomeSMF)
    Q_PROPERTY(QSharedPointer<TSMF> playSMF MEMBER playSMF)
    Q_PROPERTY(QString submitLabel MEMBER submitLabel)
    Q_PROPERTY(bool submitEnabled MEMBER submitEnabled)
    Q_PROPERTY(QString clearLabel MEMBER clearLabel)
    Q_PROPERTY(QString replayLabel MEMBER replayLabel)
    Q_PROPERTY(bool replayEnabled MEMBER replayEnabled)
    Q_PROPERTY(QString startLabel MEMBER startLabel)
    Q_PROPERTY(QString playAnswerLabel MEMBER playAnswerLabel)
    Q_PROPERTY(QString topicCode MEMBER topicCode)
    Q_PROPERTY(QSharedPointer<TTappingOptions> tapping MEMBER tapping)
    Q_PROPERTY(QString indicator1Label MEMBER indicator1Label)
    Q_PROPERTY(QString indicator2Label MEMBER indicator2Label)
    Q_PROPERTY(bool indicatorsEnabled MEMBER indicatorsEnabled)
    Q_PROPERTY(int tempo MEMBER tempo)
    Q_PROPERTY(int tempoNote MEMBER tempoNote)
    Q_PROPERTY(bool timeSigCompound MEMBER timeSigCompound)
    Q_PROPERTY(int timeSigBeatType MEMBER timeSigBeatType)
    Q_PROPERTY(int tuningAdjustCents MEMBER tuningAdjustCents)
    Q_PROPERTY(bool needsProgress MEMBER needsProgress)
public:
    // The prompt and the answer captions of the simple topics.
    QString text;
    QStringList answers;

    int id = 0;
    TDrillChoices choices;
    TDrillChoices choices2;
    QString instructions;
    QString instructions2;
    QString image;
    // This pointer, the three MIDI ones and tapping start as null, so a reader must test them
    // before use.
    QSharedPointer<TNotationScore> notation;
    QSharedPointer<TSMF> midiPlay;
    QSharedPointer<TSMF> metronomeSMF;
    QSharedPointer<TSMF> playSMF;
    QString submitLabel;
    // Submit and replay start enabled while the indicators start disabled; a drill sets only what
    // differs.
    bool submitEnabled = true;
    QString clearLabel;
    QString replayLabel;
    bool replayEnabled = true;
    QString startLabel;
    QString playAnswerLabel;
    QString topicCode;
    QSharedPointer<TTappingOptions> tapping;
    QString indicator1Label;
    QString indicator2Label;
    bool indicatorsEnabled = false;
    int tempo = 0;
    int tempoNote = 0;
    bool timeSigCompound = false;
    int timeSigBeatType = 0;
    int tuningAdjustCents = 0;
    bool needsProgress = false;
};
Q_DECLARE_METATYPE(TDrillQuestion)
