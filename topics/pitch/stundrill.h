#pragma once

#include <QMetaType>
#include <QSharedPointer>

#include "drills/drill.h"
#include "drills/drillassessor.h"
#include "sound/midi/smf.h"
#include "theory/playnote.h"

class TSTunLevel;

// The question engine of tuning: plays an interval whose second note is
// detuned by the level's tuning variation (a pitch bend on channel 2) and
// marks a sharp or flat choice, or a tuning adjustment in cents.
class TSTunDrill : public TDrill
{
    Q_OBJECT
public:
    TSTunDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    TSTunLevel *tunLevel() const;
    // The answer recording from the current adjustment.
    void buildAnswerRecording();
    // Program change and pitch bend for the detune on channel 2, then the
    // notes, callback markers numbered when asked.
    static void buildRecording(TSMF &smf, const TMidiPlayNoteList &notes, int program, int cents,
                               bool numbered);
    // Pitch bend value of a detune: 200 cents either way.
    static int pitchBendValue(int cents) { return 8192 + cents * 8192 / 200; }

    QString instructions;
    int detune = 0;
    int interval = 0;
    TMidiPlayNoteList questionNotes;
    bool sharp = false;
    TSMF questionSMF;
    int questionType = 0;
    int correction = 0;
    TSMF correctSMF;
    int adjustment = 0;
    bool answered = false;
    TSMF answerSMF;
    bool saidSharp = false;
    int transposition = 0;

private:
    void resetQuestion();
};

// What a question front end needs to judge a tuning answer.
class TSTunAssessor : public TDrillAssessor
{
    Q_GADGET
    Q_PROPERTY(int questionInstrument MEMBER questionInstrument)
    Q_PROPERTY(QString questionNotes MEMBER questionNotes)
    Q_PROPERTY(QSharedPointer<TSMF> questionSMF MEMBER questionSMF)
    Q_PROPERTY(QSharedPointer<TSMF> correctSMF MEMBER correctSMF)
    Q_PROPERTY(int answerAllowedVariation MEMBER answerAllowedVariation)
    Q_PROPERTY(bool questionSharp MEMBER questionSharp)
    Q_PROPERTY(int correctCents MEMBER correctCents)
public:
    const QMetaObject *assessorMetaObject() const override { return &staticMetaObject; }
    static void registerMetaType();

    int questionInstrument = 0;
    QString questionNotes;
    QSharedPointer<TSMF> questionSMF;
    QSharedPointer<TSMF> correctSMF;
    int answerAllowedVariation = 0;
    bool questionSharp = false;
    int correctCents = 0;
};
Q_DECLARE_METATYPE(TSTunAssessor)
