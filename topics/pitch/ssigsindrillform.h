#pragma once

#include "drills/drillform.h"
#include "theory/notename.h"

class TLedWidget;
class TSSigSinDrill;
namespace Ui {
class TSSigSinDrillForm;
}

// The sight-singing window: the melody with a lamp under each note; after
// Start the pitch tracker's notes step through the melody lamp by lamp and
// the last one submits the answer.
class TSSigSinDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSSigSinDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSSigSinDrillForm() override;

    void retranslateUi() override;
    void submitAnswer() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;

    const QList<TLedWidget *> &lamps() const { return m_lamps; }
    int noteIndex() const { return m_index; }
    Ui::TSSigSinDrillForm *ui() const { return m_ui; }

public slots:
    void noteOn(TNoteName noteName, int octave);

private:
    void setStartCaption();
    TSSigSinDrill *sigSinDrill() const;
    void restartMelody();
    void advance();

    Ui::TSSigSinDrillForm *m_ui;
    QList<TLedWidget *> m_lamps;
    int m_index = 0;
    // Start was pressed for this question: the button reads "Start again".
    bool m_started = false;
};
