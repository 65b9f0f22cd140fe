#pragma once
// The microphone set-up: the recording device, the input gain against a live
// level meter and a try-out by singing a single pitch, a scale, an interval
// or a chord, with the recognised notes on a staff and the take played back.

#include "theory/notename.h"
#include "theory/playnote.h"
#include "widgets/forms.h"

#include <QList>
#include <QMetaObject>

#include <functional>

class QGroupBox;
class QLabel;
class QSlider;
class QToolButton;
class TChartVolume;
class TComboBox;
class TNotation;
class QComboBox;

class TfrmMicSetup : public TKorvunForm
{
    Q_OBJECT
public:
    enum Exercise { SinglePitch = 0, Scale = 1, Interval = 2, Chord = 3 };

    TfrmMicSetup(const TPitchRange &range, int voiceType, QWidget *parent = nullptr);
    ~TfrmMicSetup() override;

    // The program installs the help viewer; without one Help does nothing.
    static void setHelpFunction(std::function<void(const QString &page)> function);

    void retranslateUi() override;

    bool isRecording() const { return recording; }
    bool isReplaying() const { return replaying; }
    bool isSinglePitchMode() const { return singlePitchMode; }
    bool hasDevice() const { return hasInputDevice; }
    int gainShown() const;
    const TMidiPlayNoteList &exercise() const { return exerciseNotes; }
    const TMidiPlayNoteList &sung() const { return sungNotes; }
    TChartVolume *meter() const { return volumeChart; }
    // The meter's place in the dialog.
    QWidget *meterHolder() const { return Loudness; }

    // The verdict on the last exercise sung (empty before one is complete).
    QString judgement() const;

public slots:
    // Closing in any way (the window's close button, Close, Escape, a
    // shutdown) keeps what was set, then lets the devices go.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_btnHelp_clicked();
    void on_btnStart_clicked();
    void on_btnReplay_clicked();
    void on_gain_valueChanged(int val);
    void volumeLevelChanged(float vol);
    void soundDetected(int time, float soundDB, float smoothDB);
    void pitchDetected(int time, int noteNum, float noteError, float confidence);
    void noteOn(TNoteName noteName, int octave);
    void playOption_clicked();
    void on_comboPractise_currentIndexChanged(int index);
    void on_comboVoice_currentIndexChanged(int index);
    void on_micInputDeviceList_currentIndexChanged(int index);
    void on_playDeviceList_currentIndexChanged(int index);
    void replayFinished();
    void waveInputRecordingHasStopped();
    void waveInDeviceChanged(QString name, bool isAdded);
    void waveOutDeviceChanged(QString name, bool isAdded);
    void audioHardwareNameChanged(bool isInput, QString oldName, QString newName);

private:
    void buildControls();
    void makeConnections();
    void removeConnections();
    void fillInputDevices();
    void fillOutputDevices();
    void reopenDevices();
    void showHubGain();
    void buildExercise();
    void startListening();
    void stopListening();
    void startReplay();
    void stopReplay();
    void showSingleNote(const TMidiPlayNote &note);
    void showSungNotes();
    // Lays the score out, smaller when an exercise would not fit across.
    void layoutScore();
    // Copies the changed program settings into the sound layer.
    void applyToSoundLayer();
    // Stores the settings, then stops the sound; once.
    void finish();
    void judgeExercise();
    void showInputFailed(const QString &message);
    // The device the microphone records from (the chosen one, or the one used while it is away).
    QString deviceInUse() const;
    // Says so while the chosen device is away.
    void showDeviceAway();
    // Start and the gain, as listening and the devices allow.
    void updateControls();
    // The meter shows nothing once nothing is recorded.
    void dropMeter();

    bool updating = false;
    bool recording = false;
    bool resumeAfterDeviceChange = false;
    bool singlePitchMode = true;
    bool hasInputDevice = false;
    bool replaying = false;
    bool closed = false;
    TPitchRange voiceRange;
    TMidiPlayNoteList exerciseNotes;
    TMidiPlayNoteList sungNotes;
    TChartVolume *volumeChart = nullptr;
    int currentGain = 0;
    QString awayShown;          // the text telling that the chosen device is away
    QList<QMetaObject::Connection> connections;

    QLabel *windowCaption;
    QToolButton *btnHelp;
    QLabel *labelInstructions;
    QGroupBox *grpMicrophone;
    TComboBox *micInputDeviceList;
    QGroupBox *grpVolume;
    QSlider *gain;
    QWidget *Loudness;
    QWidget *legend;
    QFrame *legendLoudColour, *legendGoodColour, *legendSoftColour;
    QLabel *legendLoud, *legendGood, *legendSoft;
    QGroupBox *grpPractise;
    QComboBox *comboPractise;
    QPushButton *btnStart;
    QPushButton *btnReplay;
    TNotation *notation;
    TComboBox *playDeviceList;
    QLabel *labelVoice;
    TComboBox *comboVoice;
    QLabel *labelResult;
    QPushButton *btnClose;
};
