#pragma once

#include <QStringList>

#include "drills/drill.h"
#include "drills/drillassessor.h"
#include "theory/playnote.h"
#include "sound/midi/smf.h"
#include "theory/notename.h"

class TSIntComLevel;

// What an interval comparison question carries out of the drill.
class TSIntComAssessor : public TDrillAssessor
{
    Q_GADGET
    Q_PROPERTY(QString correctMessage MEMBER correctMessage)
    Q_PROPERTY(QString intMessage1 MEMBER intMessage1)
    Q_PROPERTY(QString intMessage2 MEMBER intMessage2)
    Q_PROPERTY(QString intNotes1 MEMBER intNotes1)
    Q_PROPERTY(QString intNotes2 MEMBER intNotes2)
    Q_PROPERTY(QString intNotesBoth MEMBER intNotesBoth)
    Q_PROPERTY(QSharedPointer<TSMF> questionSMF MEMBER questionSMF)
    Q_PROPERTY(QSharedPointer<TSMF> questionSMFInt1 MEMBER questionSMFInt1)
    Q_PROPERTY(QSharedPointer<TSMF> questionSMFInt2 MEMBER questionSMFInt2)
public:
    const QMetaObject *assessorMetaObject() const override { return &staticMetaObject; }
    static void registerMetaTypes();

    QString correctMessage;
    QString intMessage1;
    QString intMessage2;
    QString intNotes1;
    QString intNotes2;
    QString intNotesBoth;
    QSharedPointer<TSMF> questionSMF;
    QSharedPointer<TSMF> questionSMFInt1;
    QSharedPointer<TSMF> questionSMFInt2;
};
Q_DECLARE_METATYPE(TSIntComAssessor)

// Interval comparison: two intervals played one after the other; which was
// larger, or was the second smaller or larger?
class TSIntComDrill : public TDrill
{
    Q_OBJECT
public:
    explicit TSIntComDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;
    void fillAssessor(TSIntComAssessor &assessor) const;

    void resetQuestion();
    TSIntComLevel *level() const;

    // The note names a question's first interval starts on.
    static const QList<TNoteName> &startNames();
    // A start spelled with a double accidental becomes its enharmonic with
    // the fewest accidentals, so that no interval from it needs a triple one.
    static TPitch plainSpelling(const TPitch &pitch);

    TPitch start1{TNoteNameClass::nnC, 5};
    TPitch top1{TNoteNameClass::nnC, 5};
    int interval1 = -1;
    int direction1 = 0;
    TPitch start2{TNoteNameClass::nnC, 5};
    TPitch top2{TNoteNameClass::nnC, 5};
    int interval2 = -1;
    int direction2 = 0;
    TMidiPlayNoteList questionNotes;
    TSMF questionSMF;
    TMidiPlayNoteList notes1;
    TSMF smf1;
    TMidiPlayNoteList notes2;
    TSMF smf2;
    QString prompt;
    int questionForm = 0;
    QStringList captions;
    int correctAnswer = 0;
    QString correctMessage;
    QString caption1;
    QString caption2;
    int givenAnswer = 0;
};
