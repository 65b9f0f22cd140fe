#pragma once

#include "drills/drill.h"
#include "sound/midi/smf.h"
#include "theory/songforms.h"

class TSForLevel;

// The question engine of form recognition: a recorded piece in one of the
// level's forms, its four sections on chosen sounds and transposed.
class TSForDrill : public TDrill
{
    Q_OBJECT
public:
    TSForDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    void resetQuestion();
    QString prepareRecording(int position, TSMF &smf, QString &fileName);
    TSForLevel *formLevel() const;
    QString formName(int position) const;

    static const QList<int> &instrumentTable();

    int instruments[4] = {0, 0, 0, 0};
    QString questionFileName;
    TSMF questionSMF;
    int transposition = 0;
    QString answerFileName;
    TSMF answerSMF;
    TSongFormList forms{false};
    int correct = -1;
    int given = -1;
};
