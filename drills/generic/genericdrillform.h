#pragma once
// The drill window of library questions: title, instructions, picture and
// question text, and the answer area of the question type (choices or a
// text box). It hands the answer to the library engine.

#include <QList>
#include <QSize>

#include "drills/drillform.h"
#include "theory/notename.h"

class QFrame;
class QLabel;
class QRadioButton;
class QScrollArea;
class QTextEdit;
class QToolButton;
class TButtonGroup;
class TChoProButtons;
class TJazChoProButtons;
class TNotation;
class TNotationController;
class TfrmNotePalette;
class TDrillButtonBox;
class TDrillTapping;
class TGenericDrillInfo;
class TLabelWidget;
class TStackedWidget;

class TGenericDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TGenericDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TGenericDrillForm() override;

    void retranslateUi() override;
    void clearAnswer() override;

    void playAnswer() override;
    void connectInput() override;
    void disconnectInput() override;

    void replayQuestion() override;
    void submitAnswer() override;

    // The tapping exercise of a tapping question (the engine owns it).
    // Taps go to this exercise instead of the engine's own.
    void setTapping(TDrillTapping *tapping)
    {
        m_tappingQuestion = tapping;
        m_tappingSet = tapping != nullptr;
    }
    TDrillTapping *tapping() const { return m_tappingQuestion; }
    bool isTapping() const { return m_tapping; }
    bool tappingFinished() const { return m_tappingFinished; }
    // One tap of the student (Space or a click on Submit or the display notation, or a MIDI note).
    void tap();

    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;

    QSize sizeHint() const override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    TGenericDrillInfo *engine() const;
    QRadioButton *choiceButton(int shownIndex) const;
    TLabelWidget *choiceImage(int shownIndex) const;
    TNotation *choiceNotation(int shownIndex) const;
    bool hasSomethingToPlay() const;
    TNotationController *notationController() const { return m_controller; }

    QLabel *instructions = nullptr;
    QToolButton *btnHelp = nullptr;
    QScrollArea *scrollArea = nullptr;
    QFrame *main = nullptr;
    TLabelWidget *drillImage = nullptr;
    TNotation *notationShow = nullptr;
    QLabel *questionText = nullptr;
    TStackedWidget *input = nullptr;
    QWidget *pageChoices = nullptr;
    QWidget *pageNotationEnter = nullptr;
    TNotation *notationEnter = nullptr;
    QWidget *pageTextEnter = nullptr;
    TStackedWidget *chordPalettes = nullptr;
    TChoProButtons *figuredPalette = nullptr;
    TJazChoProButtons *jazzPalette = nullptr;
    TfrmNotePalette *notePalette = nullptr;
    QTextEdit *textEdit = nullptr;
    TDrillButtonBox *drillButtons = nullptr;

public slots:
    void choiceImageClicked();
    void choiceNotationClicked();
    void choiceRadioClicked(int index);
    void wavePlayStopped(bool aborted);
    void noteOn(TNoteName noteName, int octave);
    void midiPlayStopped(bool aborted);
    void tapDelayedStop();
    void tapMetronomeSlot();

private:
    void removeChoices();
    void buildChoices();
    void setupNotationEntry();
    void hubNoteOn(TNoteName noteName, int octave, uint msecs);

    int tapType() const;
    void playPrompt();
    void startMetronome();
    void stopMetronome();
    void setMidiStoppedConnected(bool on);
    // Opens the MIDI keyboard again (a submit closes it) and listens, when the class allows it.
    void startMidiKeyboard();

    TNotationController *m_controller = nullptr;
    TDrillTapping *m_tappingQuestion = nullptr;
    bool m_tappingSet = false;
    bool m_tapping = false;
    bool m_tappingFinished = false;
    bool m_tapStarted = false;
    bool m_midiConnected = false;
    bool m_promptLoaded = false;
    bool m_startingPresent = false;
    bool m_metronomeConnected = false;

    TButtonGroup *m_choiceGroup = nullptr;
    QWidget *m_choiceContainer = nullptr;
    QList<TLabelWidget *> m_choiceImages;
    QList<TNotation *> m_choiceNotations;
    QSize m_preferred;
    int m_inputStretch = 1;
    // The display notation is laid out in lines as tall as the window: the window's height follows, not leads.
    bool m_displayFillsWindow = false;
    bool m_waveConnected = false;
    bool m_startPlayed = false;
};

// The factory the generic topic and the question runner take.
TDrillForm *createGenericDrillForm(TDrill *drill, QWidget *parent);
