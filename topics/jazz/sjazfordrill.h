#pragma once

#include "drills/drill.h"
#include "sound/midi/smf.h"
#include "theory/songforms.h"

class TSJazForLevel;

// The question engine of jazz form recognition: a recorded jazz structure
// among up to six of the level's forms, transposed.
class TSJazForDrill : public TDrill
{
    Q_OBJECT
public:
    TSJazForDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    QString loadFormMidi(int index, TSMF &smf, QString &name);
    QString formName(int index) const;
    TSJazForLevel *formLevel() const;

    QString questionName;
    TSMF questionSMF;
    int transposition = 0;
    QString chosenName;
    TSMF chosenSMF;
    TSongFormList choices{false};
    int correct = -1;
    int chosen = -1;
};
