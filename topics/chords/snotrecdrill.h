#pragma once

#include "drills/drill.h"
#include "theory/playnote.h"

class TSNotRecLevel;

// The question engine of the named chord note: a two-note or three-note
// chord inside the level's range and the one of its notes to sing.
class TSNotRecDrill : public TDrill
{
    Q_OBJECT
public:
    // Draws before a level that can never give a fitting chord gives up.
    static constexpr int MaxDraws = 1000;

    TSNotRecDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    TSNotRecLevel *notRecLevel() const;
    void resetQuestion();

    int questionKind = 0;
    bool sharpSpelling = false;
    TMidiPlayNoteList chord;
    QString askedText;
    QString explanation;
    int askedIndex = 0;
    TMidiPlayNote askedNote;
    TMidiPlayNoteList chordAndAnswer;
    TMidiPlayNote sungNote;
    TMidiPlayNoteList sungList;
};
