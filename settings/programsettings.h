#pragma once

// The one object that holds every setting of the running program: the
// school-wide G_SETTINGS row, the per-machine ini file and the values a cloud
// session supplies at login. Reached through programSettings().

#include "database/cloudrights.h"
#include "settings/ltilaunch.h"
#include "settings/harlabelstyle.h"

#include <QBitArray>
#include <QByteArray>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class QSettings;
class QSqlDatabase;
class TTaskResult;

// Index into TProgramSettings::soundSwitches and studentSoundSwitches.
enum SoundSwitch {
    ssStartup = 0,
    ssClosing = 1,
    ssCorrect = 2,
    ssIncorrect = 3,
    ssFadeUpStart = 4,
    ssAdjustStartZero = 5,
    SoundSwitchCount = 6
};

class TProxySettings
{
public:
    bool proxyEnabled = false;
    QString proxyHost;
    QString proxyPassword;
    quint16 proxyPort = 0;
    int proxyType = 0; // 0 "HTTP", 1 "SOCKS5"
    bool proxyUseAuth = false;
    QString proxyUsername;

    // Read or write the seven "database/proxy*" keys; the user name and
    // password are stored scrambled with the key given.
    void load(QSettings *ini, const QByteArray &key);
    void save(QSettings *ini, const QByteArray &key) const;

    bool operator==(const TProxySettings &other) const;
    bool operator!=(const TProxySettings &other) const { return !(*this == other); }
};

class TProgramSettings
{
public:
    TProgramSettings();

    // ---- Application
    int appNum = -1;
    QString programName;
    QString programNameLower;
    int rightSoundCount = 0;
    int wrongSoundCount = 0;
    bool cloudSessionActive = false;
    bool studentSoundsLocal = false;
    int cloudMediaItemSizeLimit = 0;
    int cloudMediaItemSizeWarningLimit = 0;
    bool studentSession = false;
    bool include_cloud_only_languages = false;
    int localContentVersion = 0;
    int localDatabaseVersion = 0;
    uint media_item_size_limit = 10240;
    uint media_item_size_warning_limit = 2048;
    bool load_korvun_data_from_cloud = false;
    bool media_allow_editing_with_questions = false;
    QBitArray soundSwitches;
    QBitArray studentSoundSwitches;
    bool browserLibrary = false;
    QSet<int> browserTopics;
    QString REPORT_PAPER;
    bool showPopupIfCloudReconnecting = false;
    TCloudProgramRights cloudRights;
    QString systemDataFolder;
    bool modified = false;
    bool adviseContactInstructor = false;

    // ---- Playback and devices (local file)
    int delay_before_play_msecs = 1000;
    int delay_after_stop_msecs = 200;
    int play_progress_update_interval = 30;
    bool play_sliding_scroll = false;
    bool midi_gm_reset = true;
    QString midi_output_device;
    QString midi_input_device;
    QString mic_input_device;
    QString waveInputDevice;
    bool mic_input = true;
    bool midi_output_for_tapping = false;
    int midi_output_latency_adjust = 0;
    QString activeWaveOutputDevice;
    QString wave_output_device;
    bool wave_auto_switch = true;
    QString sound_font_filename;
    double fluidsynth_gain = 1.0;
    bool fluidsynth_reverb = false;
    bool fluidsynth_chorus = false;
    QString fluidsynth_audio_driver;    // empty: the sound server's, else ALSA
    bool fluidsynth_load_fonts = true;
    bool wave_play_fadeup_start = false;
    int wave_play_fadeup_ms = 100;
    bool wave_extract_adjust_start_zero = false;
    bool programRunOnce = false;
    QString ini_version;

    // ---- Connections
    QString databaseName;
    QString databaseServer;
    QString databaseLoginName;
    QString databasePassword;
    bool databaseRemote = false;
    int databasePort = 3050;
    bool databaseCloud = false;
    QString cloudHost;
    TProxySettings proxy;
    bool cloudProxyHideDetails = false;
    QString cloudSchool;
    QVector<TCloudProgramRights> cloudProgramRightsList;
    bool cloudV2UseSSL = true;
    bool cloudUserCanChangeSettings = true;
    int cloudUserNum = -2;
    QString cloudLoginName;
    QString cloudPassword; // memory only, never written to a file
    QString cloudSessionId;
    QStringList mediaServers;
    bool ltiLaunched = false;
    TLtiLaunch ltiLaunch;

    // ---- G_SETTINGS columns
    int SECURITY_LEVEL = 0;
    // The two secrets of the row are kept where the program does not read
    // them: these hold a new hash for the next saveToDatabase to store (empty:
    // the stored one stays), never the stored one.
    QString ADMIN_PASSWORD_ENC;
    // The next save clears the stored administration password.
    bool clearAdminPassword = false;
    bool FORMS_ONLY_LOGIN_NAME = false;
    bool REPORTS_ONLY_LOGIN_NAME = false;
    bool SCORE_RETRY_WRONG = false;
    int USER_AUTO_NUM = 0;
    // A new automatic-login copy of its user's hash for the next save to
    // store (empty: the stored one stays, unless the automatic login ends).
    QString USER_AUTO_PASSWORD_ENC;
    bool USER_AUTO_ENROL = true;
    bool USER_CHANGE_DETAILS = true;
    bool USER_CHANGE_DETAILS_CLASS = true;
    int USER_SINGLE_VOICE = 3;
    bool USER_SINGLE_SHOW_CORRECT = true;
    bool USER_LOGIN_FRIENDLY = true;
    bool USER_CAN_CHANGE_NAME = true;
    bool USER_CAN_CHANGE_EMAIL = true;
    bool USER_CAN_CHANGE_INSTRUMENT = true;
    bool PW_SHOW_SYSADMIN = true;
    bool PW_SHOW_ADMIN = true;
    bool PW_SHOW_TEACHER = true;
    bool PW_SELECT = true;
    int PWS_LENGTH = 4;
    bool PWS_UPPERLOWER = false;
    bool PWS_NUMBERS = false;
    bool PWS_PUNCTUATION = false;
    bool PWS_CASESENSITIVE = false;
    QString LANG_CURRENT = QStringLiteral("en_US");
    // The language a row without one is given (the start-up sets the
    // system's, when the program offers it, for the machine's own row).
    QString languageDefault = QStringLiteral("en_US");
    int LANG_RHYTHM = -1;
    bool LANG_CHOPRO = false;
    bool LANG_GERMAN_NOTATION = false;
    int LANG_CADENCE = 0;
    bool CLOUD_CAN_CHANGE_SOUNDS = true;
    bool MIDI_OUTPUT = true;
    bool MIDI_INPUT = true;
    bool MIDI_THROUGH = true;
    bool MIDI_STOP_UPON_INPUT = false;
    int RESULTPICTURE = 1;
    int SCORE_DISPLAY = 2;

    // ---- MIDI levels (local file)
    int midi_emph_rhy = 40;
    int midi_emph_met = 32;
    int midi_emph_cho = 0;
    int midi_emph_mel = 30;
    int midi_volume = 100;
    bool midi_mac_dls_synth = false;
    int midi_mac_dls_volume_decibels = 10;
    bool SCORE_CONTENT_PER_NOTE = true;
    int midi_default_volume = 100;
    QMap<QString, int> midimastervolumes;
    QMap<QString, int> microphone;
    QMap<QString, int> soundoutputdevices;

    // ---- Application and language
    bool noApplication() const { return appNum == 0; }
    static QString programNameForApp(int n);
    void setAppNum(int n);
    bool isGermanNotation() const;
    bool isDefaultLanguage() const;
    // The American or British names of note values: only English texts use them,
    // other languages have their own names.
    bool rhythmStyleMatters() const { return isDefaultLanguage(); }
    THar_LabelStyle chordProgressionStyle() const;
    // The cloud rights' help switch.
    bool helpAvailable() const { return cloudRights.show_help; }

    // ---- Report paper
    QString paperName() const;
    bool isEndlessPage() const;
    void setPaperName(const QString &name);
    void setEndlessPage(bool on);
    int paperSize() const; // 0 A4, 2 Letter

    // ---- Users and passwords
    bool passwordVisibleTo(int userAccess) const;
    bool passwordsRestricted() const;

    // ---- Sound
    void setReducedEmphasis(bool on);
    bool hasMicrophoneSettings(const QString &device) const;
    bool soundEnabled(int index) const;
    void setSoundEnabled(int index, bool on);
    bool studentCanChangeSounds() const;
    QByteArray startSoundData() const;
    QByteArray finishSoundData() const;
    QByteArray answerSoundData(bool correct) const;
    QByteArray testRightSoundData() const;
    // -1 the start-up sound, -2 the closing sound, else answer sound n.
    QString soundFilePath(bool right, int number) const;
    // Folder of the numbered right and wrong answer sounds.
    static QString answerSoundFolder();
    static void setAnswerSoundFolder(const QString &folder);

    // ---- Cloud session
    int mediaItemSizeLimit() const;
    int mediaItemSizeWarningLimit() const;
    bool cloudUsesLocalContent() const;
    bool hasCloudSessionData() const;
    bool hasCloudSessionDataFlag() const;
    bool cloudSessionWithoutFlag() const;
    bool noCloudSessionData() const;
    bool cloudFlag() const;
    QSet<int> cloudSessionValues() const;
    bool sameConnectionSettings(const TProgramSettings &other) const;
    void setCloudSession(const TCloudLoginData &login);
    bool parseBrowserContent(TTaskResult &result, const QByteArray &bytes);
    void applyProxy() const;
    static QString proxyTypeName(int index);
    // The program always runs against the cloud database.
    void forceCloudMode();

    // ---- School-wide row (G_SETTINGS)
    bool loadFromDatabase(TTaskResult &result, const QSqlDatabase &db);
    bool saveToDatabase(TTaskResult &result, const QSqlDatabase &db);
    // Only these columns of the row (the defaults loadFromDatabase fills in).
    bool saveColumns(TTaskResult &result, const QSqlDatabase &db, const QStringList &columns);
    bool saveLanguageAndStartupSound(TTaskResult &result, const QSqlDatabase &db);
    bool saveSingleShowCorrect(TTaskResult &result, const QSqlDatabase &db, bool value);
    // The automatic login keeps only a copy of the user's password hash (taken
    // by the security form): a typed password is never stored. When the
    // automatic-login user has just stored this password, the copy follows.
    bool setAutoLoginPassword(TTaskResult &result, const QSqlDatabase &db, const QString &plainPassword);
    // Whether the stored automatic-login copy still equals its user's stored
    // hash (compared by the database); false with the result set when it cannot tell.
    bool autoLoginHashMatches(TTaskResult &result, const QSqlDatabase &db, bool &matches) const;
    // The next save stores the salted hash of the trimmed, upper-cased
    // administration password; an empty text clears it (no password set).
    void setAdministrationPassword(const QString &plain);
    // Whether the typed text is the stored administration password, compared
    // by the database: with none set only an empty entry passes, and a stored
    // text that is no hash refuses all. False with the result set when it cannot tell.
    bool administrationPasswordMatches(TTaskResult &result, const QSqlDatabase &db, const QString &typed,
                                       bool &matches) const;
    // Country of the system locale for the paper and terminology defaults;
    // tests set it (AnyCountry goes back to the system locale).
    static void setLocaleCountry(QLocale::Country country);
    static QLocale::Country localeCountry();

    // ---- Local file and folders
    void loadFromIni();
    void loadCloudSettings();
    bool saveToIni();
    bool saveCloudSettings(bool withStudentSounds);
    QSettings *openIni() const;
    QSettings *openSystemIni() const;
    static QString dataFolder();
    static QString cacheFolder();
    // codecName empty: the local 8-bit file-name encoding.
    QString cloudDataFolder(bool *usedFallback = nullptr, const QByteArray &codecName = QByteArray()) const;
    QString localDatabasePath(bool *usedFallback = nullptr, const QByteArray &codecName = QByteArray()) const;
    QString iniBaseName(bool withExtension) const;
    QString iniFileAbsolutePath() const;
    QString systemIniFilePath() const;
    static void readDeviceArray(QSettings *ini, const QString &group, QMap<QString, int> &map);
    static void writeDeviceArray(QSettings *ini, const QString &group, const QMap<QString, int> &map);

    // Keys of the stored secrets: from the system-wide settings file, else built in.
    QByteArray databaseValuesKey() const;
    QByteArray proxyKey() const;
};

// The current settings object (made on first use, with the defaults object).
TProgramSettings *programSettings();
// Constructor defaults, never changed.
const TProgramSettings *defaultProgramSettings();
void setProgramSettings(const TProgramSettings &other);
void destroyProgramSettings();

bool isGermanLanguageCode(const QString &code);
QString cloudHostToUrl(const QString &host);
QString cloudHostFromUrl(const QString &url);
