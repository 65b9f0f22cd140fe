#pragma once

// Dialogs that edit the range and starting note of a level on note pickers.
// None has an OK button: closing the window confirms after the checks (a
// failed check warns and keeps the dialog open), Escape cancels.

#include "drills/levels/startnoterange.h"
#include "widgets/forms.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QRadioButton;
class QToolButton;
class TGroupBox;
class TSelectNoteWidget;

// Shared by the three dialogs: Escape cancels and the help button shows while help is available.
class TRangeDialogBase : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TRangeDialogBase(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    QToolButton *makeHelpButton();
    QLabel *makeCaption();
    // Shows a non-empty check text as a warning and refuses the close.
    bool confirmClose(QCloseEvent *event, const QString &problem);
};

// The range of a level: the student's vocal range or a custom bottom and top note.
class TfrmInputRange : public TRangeDialogBase
{
    Q_OBJECT
public:
    explicit TfrmInputRange(QWidget *parent = nullptr);

    void setRange(const TStartNoteRange &range, bool allowVocal);
    TStartNoteRange range() const { return m_range; }
    QString validate();
    void retranslateUi() override;

    TSelectNoteWidget *bottomNote = nullptr;
    TSelectNoteWidget *topNote = nullptr;
    QRadioButton *rangeVocal = nullptr;
    QRadioButton *rangeCustom = nullptr;
    QToolButton *btnHelp = nullptr;

public slots:
    void on_btnHelp_clicked();
    void on_bottomNote_noteClicked(TNoteName noteName, int octave);
    void on_topNote_noteClicked(TNoteName noteName, int octave);
    void on_rangeCustom_clicked();
    void on_rangeVocal_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applyRangeKind();
    void updateNoteColours();

    TStartNoteRange m_range;
    bool m_allowVocal = true;
    bool m_loading = false;
    QLabel *m_caption = nullptr;
    QLabel *m_instructions = nullptr;
};

// The range together with a random or fixed starting note inside it.
class TfrmInputRangeStartNote : public TRangeDialogBase
{
    Q_OBJECT
public:
    explicit TfrmInputRangeStartNote(QWidget *parent = nullptr);

    void setRange(const TStartNoteRange &range);
    TStartNoteRange range() const { return m_range; }
    QString validate();
    void retranslateUi() override;

    QRadioButton *rangeVocal = nullptr;
    QRadioButton *rangeCustom = nullptr;
    QRadioButton *startRandom = nullptr;
    QRadioButton *startFixed = nullptr;
    TSelectNoteWidget *rangeBottom = nullptr;
    TSelectNoteWidget *rangeTop = nullptr;
    TSelectNoteWidget *startNote = nullptr;
    TGroupBox *rangeGroup = nullptr;
    TGroupBox *startGroup = nullptr;
    QLabel *rangeInstructions = nullptr;
    QLabel *startInstruction1 = nullptr;
    QLabel *ErrMsg = nullptr;
    QToolButton *btnHelp = nullptr;

public slots:
    void on_rangeVocal_clicked();
    void on_rangeCustom_clicked();
    void on_rangeBottom_noteClicked(TNoteName noteName, int octave);
    void on_rangeTop_noteClicked(TNoteName noteName, int octave);
    void on_startRandom_clicked();
    void on_startFixed_clicked();
    void on_startNote_noteClicked(TNoteName noteName, int octave);
    void on_btnHelp_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showPickers();
    void showStartPicker();
    void refresh();

    TStartNoteRange m_range;
    bool m_loading = false;
    QLabel *m_caption = nullptr;
};

// A fixed starting note inside the level's range.
class TfrmInputStartNote : public TRangeDialogBase
{
    Q_OBJECT
public:
    TfrmInputStartNote(const TStartNoteRange &range, QWidget *parent = nullptr);
    void retranslateUi() override;

    TSelectNoteWidget *selectNote = nullptr;
    QToolButton *btnHelp = nullptr;

public slots:
    void on_btnHelp_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_caption = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
};

// True when confirmed; the caller's record then takes the dialog's, else stays as it was.
bool runRangeDialog(TStartNoteRange &range, QWidget *parent, bool allowVocal);
bool runRangeStartNoteDialog(TStartNoteRange &range, QWidget *parent);
// Confirmed: the picked note becomes the start note, true. Cancelled: the record
// stays and the answer is whether it already has a fixed, set start note.
bool runStartNoteDialog(TStartNoteRange &range, QWidget *parent);
