/*
 * Declares four QWidget pages that a host form fills through their set, select and load methods
 * and reaches into through inline accessors for the inner widgets. User input arrives in the
 * public slots. The two MIDI pages also declare signals through which a host can follow device and
 * on/off changes; the audio and tapping pages declare none. The pages hold no pointers to one
 * another, so a change that concerns two of them has to be carried across by the host.
 */
#pragma once

// The sound settings pages: MIDI output and input, the audio output with
// the program's sound effects, and the tapping delay. Plain widgets placed
// in a host form; each writes into the program settings object and, where
// a device must react at once, calls the audio facade.

#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpacerItem;
class QGridLayout;
class TComboBox;

class TSettingsMIDIOut : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool gmResetVisible READ gmResetVisible WRITE setGmResetVisible)
public:
    explicit TSettingsMIDIOut(QWidget *parent = nullptr);

    void setDevices(const QStringList &names);
    // The item matching name in any letter case, else the first; its
    // spelling goes into the settings. -1 without devices.
    int selectDevice(const QString &name);
    void setGmReset(bool on);
    void setVolume(int value);
    // Read side of the gmResetVisible property. Qt looks the property up by name at run time, so a
    // host can also use setProperty, and renaming either method means changing the Q_PROPERTY line
    // too.
    bool gmResetVisible() const;
    void setGmResetVisible(bool visible);
    void retranslateUi();

    // The accessors lend out the page's own widgets: the caller gets no ownership, and the
    // pointers are of use only as long as the page exists.
    TComboBox *deviceList() const { return midiOutputDeviceList; }
    QSlider *volumeSlider() const { return volume; }
    QPushButton *testButton() const { return btnPlayMidiTest; }
    QCheckBox *gmResetBox() const { return cbPlayGMReset; }

signals:
    void midiOutputDeviceList_currentIndexChanged(int index);
    void useMIDIOutput_clicked(bool value);

public slots:
    void on_midiOutputDeviceList_currentIndexChanged(int index);
    void on_btnPlayMidiTest_clicked();
    // A check box emits clicked for a user action but not for setChecked, so loading the box by
    // code does not reach a slot on that signal.
    void on_cbPlayGMReset_clicked();
    // QSlider emits valueChanged for a setValue made by code as well as for a drag, so a slot on
    // that signal can run while the page is being filled. Setting the value it already has emits
    // nothing.
    void on_volume_valueChanged(int value);

private:
    void showVolumeFor(int index);

    bool updating = false;
    QGroupBox *groupBoxOuter;
    QLabel *midiOutputLabel;
    TComboBox *midiOutputDeviceList;
    QPushButton *btnPlayMidiTest;
    QLabel *volumeLabel;
    QSlider *volume;
    QLabel *label;
    QCheckBox *cbPlayGMReset;
};

class TSettingsMIDIIn : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool midiThroughVisible READ midiThroughVisible WRITE setMidiThroughVisible)
    Q_PROPERTY(bool allowMIDIInVisible READ allowMIDIInVisible WRITE setAllowMIDIInVisible)
public:
    explicit TSettingsMIDIIn(QWidget *parent = nullptr);

    void setDevices(const QStringList &names);
    int deviceCount() const;
    int selectCurrentDevice();
    void setUseMidiInput(bool on);
    void setUseMidiInputEnabled(bool on);
    void setMidiThrough(bool on);
    bool midiThroughVisible() const;
    void setMidiThroughVisible(bool visible);
    bool allowMIDIInVisible() const;
    void setAllowMIDIInVisible(bool visible);
    void setIndicator(bool on);
    int indentWidth() const;
    void retranslateUi();

    QCheckBox *useInputBox() const { return cbUseMIDIInput; }
    TComboBox *deviceList() const { return lbMidiInputDeviceList; }
    QCheckBox *throughBox() const { return cbUseMidiThrough; }
    QLabel *indicator() const { return midiInIndicator; }

signals:
    void useMIDIInput_clicked(bool value);
    // Carries text, where the output page's signal carries a list index, so one handler cannot
    // serve both.
    void midiInputDeviceList_currentIndexChanged(const QString &text);

public slots:
    void on_cbUseMIDIInput_clicked();
    void on_lbMidiInputDeviceList_currentIndexChanged(const QString &text);
    void on_cbUseMidiThrough_clicked();

private:
    bool updating = false;
    QGridLayout *gridLayout_2;
    // A QSpacerItem is no QObject: no parent deletes it, the layout it is added to does. A new
    // size shows only after that layout is invalidated.
    QSpacerItem *indent;
    QGroupBox *groupBoxOuter;
    QCheckBox *cbUseMIDIInput;
    QLabel *midiInputLabel;
    TComboBox *lbMidiInputDeviceList;
    QLabel *midiInIndicator;
    QCheckBox *cbUseMidiThrough;
};

class TSettingsWaveOptions : public QWidget
{
    Q_OBJECT
public:
    explicit TSettingsWaveOptions(QWidget *parent = nullptr);

    void setDevices(const QStringList &names);
    int selectDevice(const QString &name);
    void replaceDeviceName(const QString &oldName, const QString &newName);
    void loadSoundFlags();
    void setCloudControlsVisible(bool visible);
    void setSoundEffectsVisible(bool visible);
    void retranslateUi();

    TComboBox *deviceList() const { return comboWaveOut; }
    QSlider *slider() const { return volumeSlider; }
    QCheckBox *soundBox(int id) const;
    QCheckBox *cloudBox() const { return cloudCanChangeSounds; }
    QCheckBox *autoSwitchBox() const { return autoSwitch; }
    QPushButton *testButton() const { return btnPlayWaveOut; }
    QGroupBox *soundsGroup() const { return waveSoundsGroup; }

public slots:
    void on_comboWaveOut_currentIndexChanged(const QString &text);
    void on_btnPlayWaveOut_clicked();
    void on_volumeSlider_valueChanged(int value);
    void waveOutVolumeChangedEvent(int value);
    void playSounds_buttonClicked(int id);
    void on_cloudCanChangeSounds_clicked();
    void on_autoSwitch_clicked();

private:
    void showVolume();

    bool updating = false;
    QGroupBox *groupBoxOuter;
    QLabel *labelWaveOut;
    TComboBox *comboWaveOut;
    QPushButton *btnPlayWaveOut;
    QLabel *label;
    QSlider *volumeSlider;
    QLabel *label_2;
    QCheckBox *autoSwitch;
    QGroupBox *waveSoundsGroup;
    QCheckBox *playStartup;
    QCheckBox *playCorrect;
    QCheckBox *playClosing;
    QCheckBox *playIncorrect;
    QFrame *playSeparator;
    QCheckBox *cloudCanChangeSounds;
    // Check boxes in a QButtonGroup exclude one another unless the group is set non-exclusive,
    // which matters for switches that may be on together.
    QButtonGroup *playSounds;
};

class TSettingsTappingDelay : public QWidget
{
    Q_OBJECT
public:
    explicit TSettingsTappingDelay(QWidget *parent = nullptr);

    void loadSettings();
    void stopIfRunning();
    // No field is set aside for the running state, so the answer has to be worked out from a
    // widget or from something outside the page.
    bool isRunning() const;
    void retranslateUi();

    QSlider *delaySlider() const { return delay; }
    QFrame *indicatorFrame() const { return indicator; }
    QPushButton *startStopButton() const { return btnStartStop; }
    QPushButton *resetButton() const { return btnReset; }
    QCheckBox *midiTappingBox() const { return useMIDITapping; }

public slots:
    void on_btnStartStop_clicked();
    void on_btnReset_clicked();
    void on_delay_valueChanged();
    void on_useMIDITapping_clicked();
    void metronomeSlot();
    void flashOn();
    void flashOff();

private:
    // Static, so it sees neither the slider nor another field of the page; the latency has to come
    // from elsewhere.
    static int currentLatency();

    bool updating = false;
    QString startText;
    QString stopText;
    QGroupBox *groupBoxOuter;
    QLabel *label_2;
    QLabel *label_4;
    QLabel *label_3;
    QFrame *indicator;
    QLabel *label;
    QSlider *delay;
    QLabel *label_5;
    QCheckBox *useMIDITapping;
    QPushButton *btnReset;
    QPushButton *btnStartStop;
};
