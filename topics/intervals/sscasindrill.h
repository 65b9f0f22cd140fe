#pragma once

#include "drills/drill.h"
#include "theory/key.h"
#include "theory/playnote.h"

class TScale;
class TSScaSinLevel;

// Scale singing: one of the level's scales in one direction from a given
// starting note, sung note by note and scored per note.
class TSScaSinDrill : public TDrill
{
    Q_OBJECT
public:
    explicit TSScaSinDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    void resetQuestion();
    TSScaSinLevel *level() const;
    static QString directionText(int direction);

    const TScale *scale = nullptr;
    QString scaleName;
    QString questionCaption;
    int direction = 0;
    TKey key;
    TMidiPlayNote givenNote;
    int questionNoteCount = 0;
    TMidiPlayNoteList questionNotes;
    int answerNoteCount = 0;
    TMidiPlayNoteList answerNotes;
    bool showSolfege = false;
};
