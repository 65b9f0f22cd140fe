#pragma once

// The sound form: wave and MIDI output, MIDI input, the input options, the
// emphasis of major beats, metronome, bass line and melodies, and the local
// library cache.

#include <functional>

#include "admin/adminpage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;
class QToolButton;
class TMidiPlayNoteList;
class TSMF;
class TSettingsMIDIIn;
class TSettingsMIDIOut;
class TSettingsPictures;
class TSettingsTappingDelay;
class TSettingsWaveOptions;

class TfrmAdminSoundPic : public TAdminForm
{
    Q_OBJECT
public:
    TfrmAdminSoundPic(int formId, int showPage, TAppSession *session, QWidget *parent = nullptr);
    ~TfrmAdminSoundPic() override;

    void retranslateUi() override;
    bool saveSound();

    // What the form does to the sound devices (tests install fakes); the
    // device lists come from the MIDI and wave systems.
    struct TDevices
    {
        // Closes every device and opens them all again with the settings.
        std::function<void(QWidget *parent)> reopenAll;
        std::function<void(QWidget *parent)> reopenMidiOutput;
        std::function<void(QWidget *parent)> reopenMidiInput;
        std::function<void()> stopAll;
        // Plays a test file (file meter, metronome).
        std::function<void(const TSMF &file, bool useFileMeter, bool metronome)> playFile;
    };
    static void setDevices(const TDevices &devices);
    // Deletes the cache files ("*.waveenv" and "*.item") directly in the
    // folders; links and other files are left alone. The number deleted.
    static int clearLibraryCache(const QStringList &waveEnvelopeFolders, const QStringList &itemFolders);
    // The folders where the content store keeps its downloaded library items
    // (the library lies above administration; the program installs it).
    static void setLibraryItemFolders(std::function<QStringList()> folders);

    // The test files: two bars of 4/4 of eighths and quarters; the rhythm on
    // a drum with the metronome, the melody within an octave. Empty on success.
    static QString makeTestRhythm(TSMF &file, int beatEmphasis, int metronomeEmphasis);
    static QString makeTestMelody(TSMF &file, int beatEmphasis, TMidiPlayNoteList *notes = nullptr);
    // The chord progression of the resources, its bass line (channel 3) changed by the emphasis.
    static QString makeTestChords(TSMF &file, int bassEmphasis);

public slots:
    void on_adminPage_currentChanged(int index);
    void on_btnPlayTestRhythm_clicked();
    void on_btnPlayTestMelody_clicked();
    void on_btnPlayTestChord_clicked();
    // The sound card's output list changed: refilled, the chosen device selected again.
    void waveOutDeviceChanged(const QString &name, bool isAdded);
    // An output device was renamed; input devices are ignored.
    void waveDeviceNameChanged(bool isInput, const QString &oldName, const QString &newName);
    void noteOn();
    void noteOff();
    void on_btnHelp_clicked();
    void on_btnClearLibraryCache_clicked();
    void on_settingsMIDIOut_midiOutputDeviceList_currentIndexChanged();
    void on_settingsMIDIIn_useMIDIInput_clicked(bool value);
    void on_settingsMIDIIn_midiInputDeviceList_currentIndexChanged();
    void on_stopMIDIuponInput_clicked();
    void on_useMicInput_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fillEmphasis();
    void startMonitor();
    void stopMonitor();
    bool m_monitorConnected = false;
    void applyStudentRules();
    bool m_initialising = true;
    bool m_filling = true;
    bool m_hasMidiInputs = false;
    QString m_currentPageName;

    QLabel *windowCaption;
    QToolButton *btnHelp;
    QTabWidget *adminPage;
    QWidget *pageOutput, *pageInput, *pageEmphasis, *pagePictures;
    TSettingsWaveOptions *settingsWaveOptions;
    TSettingsMIDIOut *settingsMIDIOut;
    TSettingsMIDIIn *settingsMIDIIn;
    TSettingsTappingDelay *settingsTappingDelay;
    TSettingsPictures *settingsPictures;
    QGroupBox *groupLibraryCache, *groupMIDIQuestionOptions;
    QCheckBox *useMicInput, *stopMIDIuponInput;
    QPushButton *btnClearLibraryCache, *btnPlayTestRhythm, *btnPlayTestMelody, *btnPlayTestChord;
    QLabel *label_2, *Label6, *Label9, *Label8, *label, *Label7, *label_3, *Label2, *LMDSimpleLabel1;
    QSlider *metronomeScale, *rhythmScale, *chordScale, *melodyScale;
};

void registerAdminSoundForm();
