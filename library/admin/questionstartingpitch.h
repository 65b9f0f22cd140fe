/*
 * Declares a form that works on one question at a time. The constructor takes just a parent, so
 * the session and the question arrive later through setQuestion, and storeQuestion, which has no
 * arguments, depends on what that earlier call left in the members. The controls are held as plain
 * pointers to forward-declared classes, so a source file that uses them has to include their
 * headers itself.
 */
#pragma once
// The dialog "Starting Pitch & Count-in" of a library question: what is
// played before the question (nothing, a library extract, or a generated
// note, chord or cadence), the count-in and the metronome.

#include "widgets/forms.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QStackedWidget;
class QToolButton;
class TAppSession;
class TButtonGroup;
class TComboBox;
class TContentExtractedWidget;
class TContentQuestion;
class TTempoInput;

class TQuestionStartingPitch : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TQuestionStartingPitch(QWidget *parent = nullptr);
    ~TQuestionStartingPitch() override;

    void setQuestion(TAppSession *session, TContentQuestion *question);
    void storeQuestion();
    void retranslateUi() override;

private slots:
    void on_btnHelp_clicked();
    void startingType_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void updateEnabling();
    bool canEdit() const;
    void fillTonality(bool cadences);

    // The constructor is given neither of these two, so code that can run before setQuestion has
    // to allow for null.
    TAppSession *m_session = nullptr;
    TContentQuestion *m_question = nullptr;
    TButtonGroup *m_typeGroup = nullptr;

    // The widget pointers start null, so a method must not use them before they have been created.
    QLabel *windowCaption = nullptr;
    QToolButton *btnHelp = nullptr;
    QGroupBox *startingPitchGroup = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *pageExtract = nullptr;
    TContentExtractedWidget *startingExtract = nullptr;
    QWidget *pageGenerate = nullptr;
    QLabel *lblTonality = nullptr;
    TComboBox *startingTonality = nullptr;
    QLabel *lblTonic = nullptr;
    TComboBox *startingTonicNote = nullptr;
    QLabel *lblInstrument = nullptr;
    TComboBox *startingInstrument = nullptr;
    QGroupBox *countInGroup = nullptr;
    QLabel *lblBars = nullptr;
    TComboBox *countinBars = nullptr;
    QLabel *lblTimeSig = nullptr;
    TComboBox *countinTimeSig = nullptr;
    QLabel *lblTempo = nullptr;
    TTempoInput *countinTempo = nullptr;
    QLabel *label = nullptr;
    QGroupBox *metronomeGroup = nullptr;
    QCheckBox *playMetronome = nullptr;
};
