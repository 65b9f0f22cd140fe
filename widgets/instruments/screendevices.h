#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include "theory/solfegeoptions.h"
#include "widgets/instruments/answerdevices.h"
#include "theory/notename.h"

class IToolWindowHost;
class TGuitarWidgetDesktop;
class TMidiHub;
class TPianoWidgetDesktop;
class TSolfegeWidget;
class TToolWindow;
class TScreenInstrumentLink;

// The on-screen answer instruments of one question runner: creates the
// instrument a level allows as a tool window, wires it to the MIDI hub,
// carries marked notes across device changes and shows answer notes.
class TScreenDevices : public QObject
{
    Q_OBJECT
public:
    enum Device { None = -1, Piano = 0, Guitar = 1, Solfege = 2, MidiKeyboard = 3 };

    TScreenDevices(QObject *runner, QWidget *ownerWindow);
    ~TScreenDevices() override;

    void setHost(IToolWindowHost *host);
    void setup(const TAnswerDevices &controllers, const TSolfegeOptions &solfegeOptions);
    void reselectController();

    void showNote(const TPitch &pitch, bool held);
    void showNotes(const QList<TPitch> &pitches, bool firstHeld);
    void clearNotes();
    void hideAll();
    void closeAll();

    // Pitches marked on the current device's window.
    QList<TPitch> currentNotes() const;

    int currentDevice() const { return m_current; }
    bool displayOnlyPiano() const { return m_displayOnlyPiano; }
    const TAnswerDevices &controllers() const { return m_controllers; }
    const TSolfegeOptions &solfegeOptions() const { return m_solfegeOptions; }
    TPianoWidgetDesktop *piano() const;
    TGuitarWidgetDesktop *guitar() const;
    TSolfegeWidget *solfege() const;

    // The hub the instruments are attached to; the audio facade's by default.
    void setMidiHub(TMidiHub *hub);
    TMidiHub *midiHub() const;

    // Re-titles the instrument windows on a language change.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void setControllerButtons(bool piano, bool guitar, bool solfege, int current);

public slots:
    void selectController(int type);

private:
    void retitle(QWidget *window) const;

    QPointer<QWidget> m_owner;
    IToolWindowHost *host() const;

    IToolWindowHost *m_host = nullptr;
    bool m_hostHasWidget = false;
    QPointer<QWidget> m_hostWidget;
    QPointer<TMidiHub> m_hub;
    QPointer<TMidiHub> m_attachedHub;
    TAnswerDevices m_controllers;
    TSolfegeOptions m_solfegeOptions;
    int m_current = None;
    bool m_firstHeld = true;
    bool m_displayOnlyPiano = false;
    QPointer<TGuitarWidgetDesktop> m_guitar;
    QPointer<TPianoWidgetDesktop> m_piano;
    QPointer<TSolfegeWidget> m_solfege;
    TScreenInstrumentLink *m_pianoLink = nullptr;
    TScreenInstrumentLink *m_guitarLink = nullptr;
    TScreenInstrumentLink *m_solfegeLink = nullptr;
};
