#pragma once

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>

#include "widgets/forms.h"
#include "theory/timesig.h"
#include "widgets/instruments/toolwindowhost.h"

class QAbstractButton;
class QCloseEvent;
class QKeyEvent;
class TDrill;
class TMidiPlayNote;
class TMidiPlayNoteList;
class TScreenDevices;
class TSMF;
class TTaskResult;

// Drill results carried by questionEnded.
enum TDrillResult {
    drSubmitted = 0,
    drClosed = 3,
    drTestTimeOut = 5,
    drEntryTimeOut = 6,
    drEntryChanged = 7
};

// How a runner drives a drill window, and what each topic window fills in:
// show the question, play it, resume it, check the answer is complete and
// store it. Also the play timer, the tempo handling and the play functions.
class TDrillServices
{
public:
    TDrillServices(TDrill *drill, QWidget *owner);
    virtual ~TDrillServices();

    virtual void updateReplayButton() = 0;
    // Why the answer cannot be submitted yet; empty when it can.
    virtual QString incompleteAnswerText();
    virtual void playQuestion();
    virtual void showQuestion() = 0;
    virtual void resumeQuestion();
    virtual void storeAnswer();
    virtual bool startQuestion(TTaskResult &result) = 0;
    virtual void userSetTempo(int tempo);

    // Forgets the student's tempo and clears the audio system's user-tempo flag.
    void resetTempo();
    // The same, and the player back at the window's default tempo 90 in 4/4.
    void resetUserTempo();
    void scheduleQuestionPlay();
    void delayQuestionPlay();
    bool midiKeyboardAllowed() const;
    void setTempo(int tempo, int timeSig, const QString &beatText);
    void setTempoFromSMF(const TSMF *smf, const QString &beatText);
    void restoreTempo();
    // The tempo a question in timeSig plays at when the student chose a tempo.
    int effectiveTempo(int tempo, int timeSig) const;

    static void playNotes(const TMidiPlayNoteList &notes);
    static void playNote(const TMidiPlayNote &note);
    static void playSMF(const TSMF *smf, int option, bool takeTempoAndMeter);
    static void playMultipleSMF(const QList<const TSMF *> &files, int option, bool takeTempoAndMeter);

    // The play delay setting ("program/delay_before_play_msecs").
    static int playDelaySetting();

    bool waitingForAnswer = false;
    int drillResult = 0;
    // A time-out ended the question before its answer was complete: it counts as not answered.
    bool answerMissing = false;
    QWidget *ownerForm = nullptr;
    QTimer playTimer;
    int userTempo = 0;
    TTimeSig userTimeSig = TTimeSigClass::tsNone;
    TDrill *drill = nullptr;
    bool replayRestartsQuestion = false;
    bool suppressPlay = false;
};
Q_DECLARE_INTERFACE(TDrillServices, "TDrillServices")

// Base of every topic's drill window: shows one question of its drill at a
// time, plays it after a delay, collects the answer and reports the end of
// the question with questionEnded.
class TDrillForm : public TKorvunShowForm, public TDrillServices, public IToolWindowHost
{
    Q_OBJECT
    Q_INTERFACES(TDrillServices)
public:
    TDrillForm(TDrill *drill, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TDrillForm() override;

    // ---- Services
    void updateReplayButton() override;
    bool startQuestion(TTaskResult &result) override;
    void userSetTempo(int tempo) override;

    // ---- Window operations of topic windows
    virtual void replayQuestion();
    virtual void submitAnswer();
    virtual void playAnswer();
    virtual void clearAnswer();
    virtual void stopWaiting();
    virtual void connectInput();
    virtual void disconnectInput();
    virtual void showHelp();

    // ---- For runners and pages
    bool endQuestion(int result);
    bool showWarningAndEnd(const QString &text);
    void continueQuestion(bool replay);
    void retryQuestion();
    void setInputConnected(bool on);
    bool isInputConnected() const { return inputConnected; }
    void setHost(QWidget *host);
    QWidget *host() const { return m_host; }
    void setKeyboardToolWindow(QWidget *window, bool dropSide);
    void setSideToolWindow(QWidget *window);
    void clearToolWindows();
    // The screen answer devices' view of the window.
    QWidget *hostWidget() override { return this; }
    void setKeyboardToolWindow(TToolWindow *window, bool dropSide) override;
    void setSideToolWindow(TToolWindow *window) override;
    void dropToolWindows() override { clearToolWindows(); }
    void setScreenDevices(TScreenDevices *devices);
    TScreenDevices *screenDevices() const;
    void hideScreenDevices();
    void placeForm();
    void placeFormAt(int width, int height);
    void fitResultToHost(QWidget *widget);
    void fitToHost(QWidget *widget, QSize maxSize);
    void setFormMode(int mode, bool compact, int compactHeight);
    int formMode() const { return m_formMode; }

    // The drill-information password prompt; tests replace it. Returns
    // whether the password was given.
    typedef bool (*TPasswordPrompt)(QWidget *parent);
    static void setPasswordPrompt(TPasswordPrompt prompt);
    // Opens a topic's help page ("generic" without a topic); the program's
    // help system plugs in here at start-up.
    typedef void (*THelpHandler)(const QString &topicCode);
    static void setHelpHandler(THelpHandler handler);

signals:
    void questionEnded(int drillResult);

public slots:
    void delayedPlayQuestionSlot();
    void on_btnHelp_clicked();
    virtual void on_drillButtons_clicked(QAbstractButton *button);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    bool inputConnected = false;
    bool placed = false;
    QSize expandedSize;

private:
    void reselectController();

    QPointer<QWidget> m_host;
    QPointer<QWidget> m_sideToolWindow;
    QPointer<QWidget> m_keyboardToolWindow;
    int m_formMode = -1;
    QPointer<TScreenDevices> m_screenDevices;
};

// Marks a widget as the correct answer (bold, green) or clears the mark.
void setHighlightStyle(QWidget *widget);
void clearStyleSheet(QWidget *widget);
// Centres the window at the bottom of its screen's available area, 20 pixels
// above the lower edge; returns the new top.
int moveToBottomCentre(QWidget *window);
