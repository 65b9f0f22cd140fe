#pragma once

#include "drills/drill.h"
#include "drills/drillassessor.h"
#include "theory/playnote.h"
#include "theory/chord.h"
#include "theory/key.h"
#include "theory/notename.h"

class TSChoRecLevel;

// The question engine of chord recognition: offers up to sixteen chords,
// plays one of them from a starting note or in a key, and judges either
// the chosen name or the notes the student played.
class TSChoRecDrill : public TDrill
{
    Q_OBJECT
public:
    TSChoRecDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    TSChoRecLevel *choRecLevel() const;
    QString choiceName(int index) const;
    bool isJazz() const;
    void resetQuestion();

    const TChord *chord = nullptr;
    const TChordContext *context = nullptr;
    bool directionUp = false;
    TKey key;
    int playStyle = 0;
    QString questionText;
    bool keyed = false;
    TPitch startPitch;
    TPitch tonic;
    bool voiced = false;
    int namingStyle = 2;
    TChordList answerChords{false};
    int correctIndex = -1;
    int noteCount = 0;
    TMidiPlayNoteList notes;
    TMidiPlayNoteList playedList;
    TMidiPlayNoteList blockList;
    int chosenIndex = -1;
    int enteredCount = 0;
    TMidiPlayNoteList enteredNotes;
    TMidiPlayNoteList answerPlayedList;
    TMidiPlayNoteList answerBlockList;
    TNoteName answerTonic = TNoteNameClass::nnNone;
    const TChord *chosenChord = nullptr;
    int contentOctaves = 0;
    QString questionCaption;
    bool solfegeShown = false;

    static TMidiPlayNoteList asBlock(const TMidiPlayNoteList &list);
    // A voiced chord with notes on both sides of middle C is reviewed on a
    // treble and a bass staff.
    bool needsGrandStaff() const;

private:
    // The chord's notes moved so that the first lies on the start pitch;
    // returns the note name C was transposed to.
    TNoteName fitToStart(TMidiPlayNoteList &list) const;
};

// What a question front end needs to judge a chord recognition answer: the
// play style and direction, the chord as entered, shown and played, and the
// notes of every offered chord from the starting note.
class TSChoRecAssessor : public TDrillAssessor
{
    Q_GADGET
    Q_PROPERTY(int questionPlayStyle MEMBER questionPlayStyle)
    Q_PROPERTY(bool questionDirectionUp MEMBER questionDirectionUp)
    Q_PROPERTY(QString correctEnter MEMBER correctEnter)
    Q_PROPERTY(QString correctShow MEMBER correctShow)
    Q_PROPERTY(QString correctPlay MEMBER correctPlay)
    Q_PROPERTY(bool questionUseVoiced MEMBER questionUseVoiced)
    Q_PROPERTY(QStringList answerEnterStrings MEMBER answerEnterStrings)
public:
    const QMetaObject *assessorMetaObject() const override { return &staticMetaObject; }
    static void registerMetaType();

    int questionPlayStyle = 0;
    bool questionDirectionUp = true;
    QString correctEnter;
    QString correctShow;
    QString correctPlay;
    bool questionUseVoiced = false;
    QStringList answerEnterStrings;
};
Q_DECLARE_METATYPE(TSChoRecAssessor)
