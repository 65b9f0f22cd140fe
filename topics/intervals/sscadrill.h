#pragma once

#include <QList>

#include "drills/drill.h"
#include "drills/drillassessor.h"
#include "theory/key.h"
#include "theory/playnote.h"
#include "theory/scadeg.h"
#include "theory/scale.h"

class TSScaLevel;

Q_DECLARE_METATYPE(TScaDeg)

// Property writes of the answer gadget compare degrees by value.
inline bool sameScaDeg(const TScaDeg &a, const TScaDeg &b)
{
    return a.scaleDegree == b.scaleDegree && a.accidental == b.accidental;
}
inline bool operator!=(const TScaDeg &a, const TScaDeg &b) { return !sameScaDeg(a, b); }

// How one candidate scale sounds from the question's starting note.
class TSScaAnswer
{
    Q_GADGET
    Q_PROPERTY(TKeySignature keySignature MEMBER keySignature)
    Q_PROPERTY(TTonalityClass::Type keyTonality MEMBER keyTonality)
    Q_PROPERTY(TScaDeg solfegeDegree MEMBER solfegeDegree)
    Q_PROPERTY(QString notes MEMBER notes)
public:
    TKeySignature keySignature;
    TTonalityClass::Type keyTonality = TTonalityClass::tonMajor;
    TScaDeg solfegeDegree;
    QString notes;

    bool operator==(const TSScaAnswer &o) const
    {
        return keySignature.accidentals == o.keySignature.accidentals && keySignature.sharps == o.keySignature.sharps
            && keyTonality == o.keyTonality && sameScaDeg(solfegeDegree, o.solfegeDegree) && notes == o.notes;
    }
    bool operator!=(const TSScaAnswer &o) const { return !(*this == o); }
};
Q_DECLARE_METATYPE(TSScaAnswer)
Q_DECLARE_METATYPE(QList<TSScaAnswer>)

// What a scale recognition question carries out of the drill.
class TSScaAssessor : public TDrillAssessor
{
    Q_GADGET
    Q_PROPERTY(QString questionNotes MEMBER questionNotes)
    Q_PROPERTY(QString questionTonicName MEMBER questionTonicName)
    Q_PROPERTY(TKeySignature questionKeySignature MEMBER questionKeySignature)
    Q_PROPERTY(QList<TSScaAnswer> answers MEMBER answers)
public:
    const QMetaObject *assessorMetaObject() const override { return &staticMetaObject; }
    static void registerMetaTypes();

    QString questionNotes;
    QString questionTonicName;
    TKeySignature questionKeySignature;
    QList<TSScaAnswer> answers;
};
Q_DECLARE_METATYPE(TSScaAssessor)

// Scale recognition: a scale played from a starting note, named from up to
// sixteen candidates or played back on an answer device.
class TSScaDrill : public TDrill
{
    Q_OBJECT
public:
    static constexpr int MaxAnswers = 16;

    explicit TSScaDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    void resetQuestion();
    TSScaLevel *level() const;
    // The scale's notes in the question's direction from the first note;
    // the key signature the placing chose goes to signature.
    TMidiPlayNoteList placedNotes(const TScale *scale, TKeySignature &signature) const;

    int direction = 0;
    TKey key;
    QString questionText;
    TMidiPlayNote firstNote;
    const TScale *scale = nullptr;
    QString scaleName;
    QString tonicName;
    TScaleList answerScales;
    int correctIndex = -1;
    int chosenIndex = -1;
    int noteCount = 0;
    TMidiPlayNoteList notes;
    int enteredCount = 0;
    TKey answerKey;
    TMidiPlayNoteList enteredNotes;
    TScaDeg solfegeDegree;
    bool showSolfege = false;
    QString questionCaption;
};
