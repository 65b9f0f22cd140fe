/*
 * Declares the imitation drill and the assessor that receives its expected taps, tapping options
 * and sound. The drill holds the live state, and its fillQuestion passes on what the assessor
 * needs. The assessor exposes these values as properties, so they can be reached by name through
 * its meta object.
 */
#pragma once

#include "drills/drill.h"
#include "drills/drillassessor.h"
#include "drills/tapping.h"
#include "sound/midi/smf.h"
#include "topics/rhythm/rhythmcommon.h"

class TSRhyImiLevel;

// Rhythm imitation: a rhythm plays over the metronome and the student taps
// it back while the metronome keeps going.
class TSRhyImiDrill : public TDrill
{
    Q_OBJECT
public:
    TSRhyImiDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    void resetQuestion();
    TSRhyImiLevel *rhyImiLevel() const;
    // A melodic question needs a full staff for its pitches; a plain rhythm gets a single line.
    int staffLines() const { return question.melodic ? 5 : 1; }
    // The instruction of the question, in the current language; empty before one.
    QString instructionText() const;

    TRhythmQuestion question;
    QString instruction;
    TSMF questionSmf;
    TDrillTapping tapping;
};

class TSRhyImiAssessor : public TDrillAssessor
{
    Q_GADGET
    Q_PROPERTY(TTappingOptions options READ readOptions WRITE writeOptions)
    Q_PROPERTY(QList<TTapItem> correctTimes READ readCorrectTimes WRITE writeCorrectTimes)
    Q_PROPERTY(QSharedPointer<TSMF> questionSMF MEMBER questionSMF)
public:
    // Q_GADGET adds no virtual metaObject, so this override lets code holding a base pointer find
    // the properties of this class.
    const QMetaObject *assessorMetaObject() const override { return &staticMetaObject; }

    TTappingOptions readOptions() const { return options; }
    void writeOptions(const TTappingOptions &value)
    {
        if (options != value)
            options = value;
    }
    QList<TTapItem> readCorrectTimes() const { return correctTimes; }
    void writeCorrectTimes(const QList<TTapItem> &value)
    {
        if (!tapListsEqual(correctTimes, value))
            correctTimes = value;
    }

    TTappingOptions options;
    QList<TTapItem> correctTimes;
    // Copies of an assessor point to the same sound.
    QSharedPointer<TSMF> questionSMF;
};
// Lets a QVariant hold an assessor by value, so the class must stay default constructible and
// copyable.
Q_DECLARE_METATYPE(TSRhyImiAssessor)
