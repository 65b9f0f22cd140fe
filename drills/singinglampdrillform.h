#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>

#include "drills/drillform.h"
#include "theory/notename.h"
#include "theory/playnote.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QToolButton;
class QVBoxLayout;
class TDrillButtonBox;
class TLedWidget;
class TMicrophoneImage;
class TSingingAnswerCycle;

// A window answered by singing: help button, microphone, instructions, an
// optional row of progress lamps, the singing hint and the drill buttons.
// The members build these parts in their own order and add their own.
class TSingingLampDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    ~TSingingLampDrillForm() override;

    // Starts recording through the answer cycle.
    void submitAnswer() override;
    void connectInput() override;
    void disconnectInput() override;

    TDrillButtonBox *drillButtons() const { return m_buttons; }
    TSingingAnswerCycle *cycle() const { return m_cycle; }
    TLedWidget *lamp(int index) const { return m_lamps.value(index); }
    QLabel *instructions() const { return m_instructions; }

public slots:
    virtual void noteOn(TNoteName noteName, int octave);

protected:
    struct LampRow
    {
        int count = 0;
        const char *rowName = "";
        const char *boxName = "";
        const char *lampRowName = "";
        bool fixedSize = false;
    };

    TSingingLampDrillForm(TDrill *drill, QWidget *parent, const char *name);

    void addHelpButton(QGridLayout *grid, int column);
    void addMicrophone(QGridLayout *grid, int row, int column, int rowSpan = 1, int columnSpan = 1);
    // A new column with a stretch and the instructions on top.
    QVBoxLayout *addInstructions();
    // A framed name label centred in a row of its own.
    QLabel *addNameRow(QVBoxLayout *column, const char *rowName, const char *labelName, int minimumWidth);
    void addLamps(QVBoxLayout *column, const LampRow &row);
    void addSinging(QVBoxLayout *column, bool noMargin, bool fixedHeight = true);
    // The drill buttons, the answer cycle when there are lamps, and the buttons' wiring.
    void addButtons(QGridLayout *grid, int row, int column, int rowSpan, int columnSpan);
    // Texts every member shows the same way, in the member's own words.
    void retranslateCommon(const QString &progress, const QString &start);
    // Opens the microphone for the question and plays it.
    void beginQuestion(const TMidiPlayNoteList &expected, bool sharps, const TPitchRange &vocalRange,
                       TMidiPlayNoteList *answer);

    QToolButton *m_help = nullptr;
    QLabel *m_instructions = nullptr;
    QLabel *m_singing = nullptr;
    TMicrophoneImage *m_microphone = nullptr;
    TDrillButtonBox *m_buttons = nullptr;
    QGroupBox *m_progress = nullptr;
    QList<TLedWidget *> m_lamps;
    TSingingAnswerCycle *m_cycle = nullptr;

private:
    QMetaObject::Connection m_noteOn;
};
