#pragma once

#include "drills/drill.h"
#include "theory/playnote.h"

class TSIntImiLevel;

// Interval imitation: two notes played one after the other or together,
// sung back in the order asked.
class TSIntImiDrill : public TDrill
{
    Q_OBJECT
public:
    explicit TSIntImiDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    void resetQuestion();
    TSIntImiLevel *level() const;

    QString questionCaption;
    int interval = -1;
    int direction = 0;
    bool melodic = false;
    QString instruction;
    TMidiPlayNote givenNote;
    bool showName = true;
    int questionNoteCount = 0;
    TMidiPlayNoteList questionNotes;
    int answerNoteCount = 0;
    TMidiPlayNoteList answerNotes;
};
