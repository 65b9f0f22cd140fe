#pragma once

#include "drills/drill.h"
#include "sound/midi/smf.h"

class TRhythmStyleFile;
class TSRhyStyLevel;

// Rhythm styles: a recorded groove of one of the level's styles plays and
// the student names its style.
class TSRhyStyDrill : public TDrill
{
    Q_OBJECT
public:
    TSRhyStyDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    void resetQuestion();
    TSRhyStyLevel *rhyStyLevel() const;

    int style = 0;
    const TRhythmStyleFile *sample = nullptr;
    TSMF questionSmf;
    int answer = 0;
    TSMF answerExample;
};
