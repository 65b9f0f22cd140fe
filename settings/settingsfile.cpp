// The per-machine ini file with its system-wide fallback, and the local folders.

#include "settings/programsettings.h"
#include "settings/settingsnotice.h"

#include "core/utilities.h"
#include "core/versioninfo.h"
#include "database/dbconnections.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextCodec>

#include <memory>

namespace {

// Built-in scrambling keys; an installation may set its own in the
// system-wide file ("security/database_values_key", "security/proxy_key").
const char builtInDatabaseValuesKey[] = "Kv5#dbvalues!Selvane&2026";
const char builtInProxyKey[] = "Kv5#proxy!Selvane&Net";

// Gives the folder name that dataFolder() puts under the user's data location; the built-in name
// steps in when the application has set none, so the path does not end in an empty part.
QString organisationName()
{
    const QString name = QCoreApplication::organizationName();
    return name.isEmpty() ? QStringLiteral("Korvun Software") : name;
}

// One static string shared by all TProgramSettings objects, the defaults object included.
// iniBaseName() fills it, and nothing here empties it again, so the ini file name stays fixed for
// the rest of the run.
QString &cachedIniBaseName()
{
    static QString name;
    return name;
}

// The caller owns the returned store. With fallbacks off, a missing key yields the default passed
// to value() and is not searched for in other settings locations.
QSettings *openStore(const QString &path)
{
    auto *store = new QSettings(path, QSettings::IniFormat);
    store->setFallbacksEnabled(false);
    return store;
}

// The file holds scrambled credentials: its owner alone may read it.
void restrictToOwner(const QString &path)
{
    if (QFile::exists(path))
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Creates the file empty and private before the store first writes it.
void prepareUserFile(const QString &path)
{
    // Opening with WriteOnly truncates, so it is done only when there is no file yet; an existing
    // file keeps its keys and merely has its permissions set again.
    if (!QFile::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.close();
    }
    restrictToOwner(path);
}

bool finishStore(QSettings *store)
{
    // sync() writes the pending changes and updates the status, so the status must be read after
    // it. The permissions are set once more because writing may have put a new file in place of
    // the old one.
    store->sync();
    const bool ok = store->status() == QSettings::NoError;
    restrictToOwner(store->fileName());
    return ok;
}

// Looks for a key in the system-wide file and falls back to the built-in one when the file, the
// entry or its text is missing. The path depends on systemDataFolder and the program name, so both
// must be set before anything is encoded or decoded.
QByteArray keyFromSystemFile(const TProgramSettings &settings, const char *name, const char *builtIn)
{
    const QString path = settings.systemIniFilePath();
    if (QFile::exists(path)) {
        std::unique_ptr<QSettings> store(openStore(path));
        const QString value = store->value(QLatin1String(name)).toString();
        if (!value.isEmpty())
            return value.toUtf8();
    }
    return QByteArray(builtIn);
}

// Whether a settings file is there but not a settings file: binary data, text
// that is not UTF-8, or lines that are neither sections, comments nor keys.
bool unreadableSettingsFile(const QString &path)
{
    QFile file(path);
    // A file that is missing or cannot be opened does not count as unreadable here: only contents
    // that were actually seen can make loadFromIni() set the file aside.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    // A zero byte is valid UTF-8, so the decoding below would let it pass; it needs its own test.
    if (data.contains('\0'))
        return true;
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(data.constData(), data.size(), &state);
    if (state.invalidChars > 0)
        return true;
    // Trimming also removes the carriage return of Windows line ends, which would otherwise hide a
    // closing bracket. The references point into text, which has to outlive the loop.
    for (const QStringRef &raw : text.splitRef(QLatin1Char('\n'))) {
        const QStringRef line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        // One bad line condemns the file: "[program]" and "volume=3" pass, while "[program" lacks
        // its bracket and "hello" has no equals sign.
        if (line.startsWith(QLatin1Char('[')) ? !line.endsWith(QLatin1Char(']')) : !line.contains(QLatin1Char('=')))
            return true;
    }
    // The last word goes to the parser of QSettings itself. Only a format error counts, so an
    // access problem is not mistaken for damaged contents.
    QSettings store(path, QSettings::IniFormat);
    return store.status() == QSettings::FormatError;
}

// Holds the message of the latest loadFromIni() for settingsFileNotice() to hand out.
QString &settingsFileNoticeText()
{
    static QString text;
    return text;
}

} // namespace

// Empty when the latest loadFromIni() did not have to set a file aside. The next load clears the
// text, so it has to be fetched before then.
QString settingsFileNotice()
{
    return settingsFileNoticeText();
}

// ---- Keys

QByteArray TProgramSettings::databaseValuesKey() const
{
    // Used for the network database values and the administrator login; reading and writing both
    // take the key from here, so they agree as long as the system-wide file's entry stays the
    // same.
    return keyFromSystemFile(*this, "security/database_values_key", builtInDatabaseValuesKey);
}

// Covers the proxy user name and password only, which have their own entry in the system-wide file
// and so can be keyed apart from the database values.
QByteArray TProgramSettings::proxyKey() const
{
    return keyFromSystemFile(*this, "security/proxy_key", builtInProxyKey);
}

// ---- Folders and paths

QString TProgramSettings::dataFolder()
{
    // The folder belongs to the user, not to one program: programs with the same organisation name
    // share it and are told apart by iniBaseName().
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
           + organisationName();
}

QString TProgramSettings::cacheFolder()
{
    return dataFolder() + QStringLiteral("/cache");
}

QString TProgramSettings::cloudDataFolder(bool *usedFallback, const QByteArray &codecName) const
{
    // Returns the per-user cloud folder if its path survives the given 8-bit encoding, else
    // systemDataFolder. A user folder with Cyrillic letters, for example, fails under ISO-8859-1
    // and leads to the fallback.
    const QString folder = dataFolder();
    // An unknown codec name gives a null codec; the test is then skipped and the path counts as
    // encodable.
    QTextCodec *codec = codecName.isEmpty() ? QTextCodec::codecForLocale() : QTextCodec::codecForName(codecName);
    bool encodable = true;
    if (codec) {
        // IgnoreHeader keeps a byte-order mark out of the converted bytes, which would otherwise
        // not be part of the path.
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        const QByteArray bytes = codec->fromUnicode(folder.constData(), folder.size(), &state);
        // Counting invalid characters is not enough when a codec quietly substitutes a similar
        // one, so the bytes are also turned back and compared with the original path.
        encodable = state.invalidChars == 0 && codec->toUnicode(bytes) == folder;
    }
    if (usedFallback)
        *usedFallback = !encodable;
    // The fallback is the system folder itself, without the "data5cloud" part. Callers that build
    // file names must therefore allow for a folder not specific to the user, as
    // localDatabasePath() does.
    if (!encodable)
        return systemDataFolder;
    return folder + QStringLiteral("/data5cloud");
}

QString TProgramSettings::localDatabasePath(bool *usedFallback, const QByteArray &codecName) const
{
    // A local flag is needed because the caller may pass no pointer, while the choice of file name
    // below depends on the answer in any case.
    bool fallback = false;
    const QString folder = cloudDataFolder(&fallback, codecName);
    if (usedFallback)
        *usedFallback = fallback;
    if (!fallback)
        return folder + QStringLiteral("/korvun5.fdb");
    // The fallback folder is not per user, so the file name has to keep users apart. USERNAME is
    // the usual variable on Windows, USER on Unix systems.
    QByteArray user = qgetenv("USERNAME");
    if (user.isEmpty())
        user = qgetenv("USER");
    // The hexadecimal digest is 32 plain ASCII characters whatever the user name contains, so the
    // name cannot bring back the encoding problem that led to the fallback.
    const QByteArray digest = QCryptographicHash::hash(user, QCryptographicHash::Md5).toHex().toLower();
    return folder + QLatin1Char('/') + QString::fromLatin1(digest) + QStringLiteral(".korvun5.fdb");
}

QString TProgramSettings::iniBaseName(bool withExtension) const
{
    // Builds program name, major version and "cloud": name "abc" with major version 5 gives
    // "abc5cloud", or "abc5cloud.ini" with the extension. A new major version thus starts with a
    // new file. Until programNameLower is set the result is temporary; afterwards the cached name
    // wins, even if the program name changes.
    QString name = cachedIniBaseName();
    if (name.isEmpty()) {
        name = programNameLower + QString::number(TProgramVersionInfo::instance()->major()) + QStringLiteral("cloud");
        // Kept once the program is known.
        if (!programNameLower.isEmpty())
            cachedIniBaseName() = name;
    }
    return withExtension ? name + QStringLiteral(".ini") : name;
}

QString TProgramSettings::iniFileAbsolutePath() const
{
    return dataFolder() + QLatin1Char('/') + iniBaseName(true);
}

QString TProgramSettings::systemIniFilePath() const
{
    // The same file name as the user's file, in the system folder. loadFromIni() reads it while
    // the user has no full file of their own, and the scrambling keys come from it.
    return systemDataFolder + QLatin1Char('/') + iniBaseName(true);
}

QSettings *TProgramSettings::openIni() const
{
    // The folder is dealt with before the store is returned, because the saving methods next
    // create the file through QFile, which makes no missing folders. The caller owns the store.
    const QString path = iniFileAbsolutePath();
    ensureFileFolder(path);
    return openStore(path);
}

QSettings *TProgramSettings::openSystemIni() const
{
    return openStore(systemIniFilePath());
}

// ---- Device arrays

void TProgramSettings::readDeviceArray(QSettings *ini, const QString &group, QMap<QString, int> &map)
{
    // Clearing first makes the map mirror the file: a missing group has size 0 and leaves it
    // empty. If a device name occurs twice, the later entry wins, and an entry without a volume
    // gets 0.
    map.clear();
    const int size = ini->beginReadArray(group);
    for (int i = 0; i < size; ++i) {
        ini->setArrayIndex(i);
        map.insert(ini->value(QStringLiteral("device")).toString(), ini->value(QStringLiteral("volume")).toInt());
    }
    // Ends the group prefix set by beginReadArray(); without it, the keys read next from the same
    // store would be looked up inside this array.
    ini->endArray();
}

void TProgramSettings::writeDeviceArray(QSettings *ini, const QString &group, const QMap<QString, int> &map)
{
    // Removes the old array first, since writing two entries over five would leave the other three
    // in the file.
    ini->remove(group);
    // Passing the size records it even for an empty map, where the loop sets no index.
    ini->beginWriteArray(group, map.size());
    int i = 0;
    for (auto it = map.cbegin(); it != map.cend(); ++it, ++i) {
        ini->setArrayIndex(i);
        ini->setValue(QStringLiteral("device"), it.key());
        ini->setValue(QStringLiteral("volume"), it.value());
    }
    ini->endArray();
}

// ---- Proxy keys

void TProxySettings::load(QSettings *ini, const QByteArray &key)
{
    // Missing plain values take the constructor defaults. The user name and password have no
    // default here: a missing key is passed on to the decoding as an empty text.
    const TProxySettings &d = defaultProgramSettings()->proxy;
    proxyEnabled = ini->value(QStringLiteral("database/proxyEnabled"), d.proxyEnabled).toBool();
    proxyHost = ini->value(QStringLiteral("database/proxyHost"), d.proxyHost).toString();
    proxyPort = static_cast<quint16>(ini->value(QStringLiteral("database/proxyPort"), d.proxyPort).toUInt());
    proxyUseAuth = ini->value(QStringLiteral("database/proxyUseAuth"), d.proxyUseAuth).toBool();
    proxyUsername = decodeStoredSecret(ini->value(QStringLiteral("database/proxyUsername")).toString(), key);
    proxyPassword = decodeStoredSecret(ini->value(QStringLiteral("database/proxyPassword")).toString(), key);
    const QString type = ini->value(QStringLiteral("database/proxyType"), QStringLiteral("HTTP")).toString();
    // Only "SOCKS5", in any letter case, selects type 1; every other text, a misspelt one
    // included, is read as HTTP.
    proxyType = type.compare(QLatin1String("SOCKS5"), Qt::CaseInsensitive) == 0 ? 1 : 0;
}

void TProxySettings::save(QSettings *ini, const QByteArray &key) const
{
    ini->setValue(QStringLiteral("database/proxyEnabled"), proxyEnabled);
    ini->setValue(QStringLiteral("database/proxyHost"), proxyHost);
    ini->setValue(QStringLiteral("database/proxyPort"), static_cast<int>(proxyPort));
    ini->setValue(QStringLiteral("database/proxyUseAuth"), proxyUseAuth);
    ini->setValue(QStringLiteral("database/proxyUsername"), encodeStoredSecret(proxyUsername, key));
    ini->setValue(QStringLiteral("database/proxyPassword"), encodeStoredSecret(proxyPassword, key));
    // The type is stored by name, not number. Numbers other than 1 are written as type 0, the same
    // choice load() makes for unknown names.
    ini->setValue(QStringLiteral("database/proxyType"), TProgramSettings::proxyTypeName(proxyType == 1 ? 1 : 0));
}

// ---- Reading

void TProgramSettings::loadFromIni()
{
    // A notice belongs to one load, so an earlier message must not survive a load that goes well.
    settingsFileNoticeText().clear();
    const QString userPath = iniFileAbsolutePath();
    // The check has to come before the file is opened as a settings store below, so that a damaged
    // file is out of the way and the reading starts as if the user had none.
    if (unreadableSettingsFile(userPath)) {
        // kept aside, replacing an older one; the defaults take its place
        const QString kept = userPath + QStringLiteral(".bad");
        // QFile::rename() does not replace an existing file, so an older set-aside copy has to go
        // first.
        QFile::remove(kept);
        if (!QFile::rename(userPath, kept))
            QFile::remove(userPath);
        settingsFileNoticeText() =
            QCoreApplication::translate("TProgramSettings",
                                        "Your settings file %1 could not be read, so the standard settings are "
                                        "used.  The unreadable file has been kept as %2.")
                .arg(QDir::toNativeSeparators(userPath), QDir::toNativeSeparators(kept));
    }
    const TProgramSettings &d = *defaultProgramSettings();
    std::unique_ptr<QSettings> ini(openIni());
    const QString programRunOnceKey = QStringLiteral("program/programRunOnce");
    // The file's existence is not enough: saveCloudSettings() can create one holding only cloud
    // keys. The programRunOnce key, written by saveToIni(), marks a full settings file.
    if (QFile::exists(iniFileAbsolutePath()) && ini->contains(programRunOnceKey)) {
        programRunOnce = ini->value(programRunOnceKey).toBool();
    } else {
        // From here on all values come from the system-wide file, not a key-by-key mix of both;
        // what it lacks takes the constructor default.
        ini.reset(openSystemIni());
        programRunOnce = ini->value(programRunOnceKey, d.programRunOnce).toBool();
    }
    QSettings &s = *ini;
    auto key = [](const char *name) { return QLatin1String(name); };

    ini_version = s.value(key("program/ini_version"), d.ini_version).toString();
    // This switch and the next four values are read here but written by neither saving method, so
    // they change only through the file itself.
    include_cloud_only_languages = s.value(key("program/include_cloud_only_languages"), d.include_cloud_only_languages).toBool();
    load_korvun_data_from_cloud = s.value(key("program/load_korvun_data_from_cloud"), d.load_korvun_data_from_cloud).toBool();
    media_allow_editing_with_questions = s.value(key("program/media_allow_editing_with_questions"), d.media_allow_editing_with_questions).toBool();
    media_item_size_limit = s.value(key("program/media_item_size_limit"), d.media_item_size_limit).toUInt();
    media_item_size_warning_limit = s.value(key("program/media_item_size_warning_limit"), d.media_item_size_warning_limit).toUInt();
    delay_before_play_msecs = s.value(key("program/delay_before_play_msecs"), d.delay_before_play_msecs).toInt();
    delay_after_stop_msecs = s.value(key("program/delay_after_stop_msecs"), d.delay_after_stop_msecs).toInt();
    play_progress_update_interval = s.value(key("program/play_progress_update_interval"), d.play_progress_update_interval).toInt();
    play_sliding_scroll = s.value(key("program/play_sliding_scroll"), d.play_sliding_scroll).toBool();
    midi_gm_reset = s.value(key("program/midi_gm_reset"), d.midi_gm_reset).toBool();
    midi_output_device = s.value(key("program/midi_output_device"), d.midi_output_device).toString();
    midi_input_device = s.value(key("program/midi_input_device"), d.midi_input_device).toString();
    mic_input_device = s.value(key("program/mic_input_device"), d.mic_input_device).toString();
    mic_input = s.value(key("program/mic_input"), d.mic_input).toBool();
    midi_output_for_tapping = s.value(key("program/midi_output_for_tapping"), d.midi_output_for_tapping).toBool();
    midi_output_latency_adjust = s.value(key("program/midi_output_latency_adjust"), d.midi_output_latency_adjust).toInt();
    wave_auto_switch = s.value(key("program/wave_auto_switch"), d.wave_auto_switch).toBool();
    wave_output_device = s.value(key("program/wave_output_device"), d.wave_output_device).toString();
    // The device in use starts out as the configured one; only wave_output_device is written back
    // by saveToIni().
    activeWaveOutputDevice = wave_output_device;
    sound_font_filename = s.value(key("program/sound_font_filename"), d.sound_font_filename).toString();
    fluidsynth_gain = s.value(key("program/fluidsynth_gain"), d.fluidsynth_gain).toFloat();
    fluidsynth_reverb = s.value(key("program/fluidsynth_reverb"), d.fluidsynth_reverb).toBool();
    fluidsynth_chorus = s.value(key("program/fluidsynth_chorus"), d.fluidsynth_chorus).toBool();
    fluidsynth_audio_driver = s.value(key("program/fluidsynth_audio_driver"), d.fluidsynth_audio_driver).toString();
    fluidsynth_load_fonts = s.value(key("program/fluidsynth_load_fonts"), d.fluidsynth_load_fonts).toBool();
    midi_emph_rhy = s.value(key("program/midi_emph_rhy"), d.midi_emph_rhy).toInt();
    midi_emph_met = s.value(key("program/midi_emph_met"), d.midi_emph_met).toInt();
    midi_emph_cho = s.value(key("program/midi_emph_cho"), d.midi_emph_cho).toInt();
    midi_emph_mel = s.value(key("program/midi_emph_mel"), d.midi_emph_mel).toInt();
    midi_volume = s.value(key("program/midi_volume"), d.midi_volume).toInt();
    midi_default_volume = s.value(key("program/midi_default_volume"), d.midi_default_volume).toInt();
    midi_mac_dls_synth = s.value(key("program/midi_mac_dls_synth"), d.midi_mac_dls_synth).toBool();
    midi_mac_dls_volume_decibels = s.value(key("program/midi_mac_dls_volume_decibels"), d.midi_mac_dls_volume_decibels).toInt();
    // Caps the volume after reading: a stored 127 becomes 120, while 100 stays as it is.
    midi_volume = qMin(midi_volume, 120);
    wave_play_fadeup_start = s.value(key("program/wave_play_fadeup_start"), d.wave_play_fadeup_start).toBool();
    wave_play_fadeup_ms = s.value(key("program/wave_play_fadeup_ms"), d.wave_play_fadeup_ms).toInt();
    wave_extract_adjust_start_zero = s.value(key("program/wave_extract_adjust_start_zero"), d.wave_extract_adjust_start_zero).toBool();
    // These two switches live in the local file and are copied into the array that is asked by
    // index. setBit() does not enlarge the array, so it must already have SoundSwitchCount bits.
    // The other four bits are left alone here.
    soundSwitches.setBit(ssFadeUpStart, wave_play_fadeup_start);
    soundSwitches.setBit(ssAdjustStartZero, wave_extract_adjust_start_zero);

    // Fetched once for all the values below, because each call opens the system-wide file again.
    const QByteArray dbKey = databaseValuesKey();
    databaseRemote = s.value(key("database/databaseRemote"), d.databaseRemote).toBool();
    databaseName = decodeStoredSecret(s.value(key("database/databaseName")).toString(), dbKey);
    databaseServer = decodeStoredSecret(s.value(key("database/databaseServer")).toString(), dbKey);
    databaseLoginName = decodeStoredSecret(s.value(key("database/databaseLoginName")).toString(), dbKey);
    databasePassword = decodeStoredSecret(s.value(key("database/databasePassword")).toString(), dbKey);
    // The port is stored as scrambled text like the names, so it is decoded before it becomes a
    // number; text that is no number gives 0.
    databasePort = decodeStoredSecret(s.value(key("database/databasePort")).toString(), dbKey).toInt();
    // the administrator login of the local database's upgrades: read, never written
    TDatabase::setAdminLogin(decodeStoredSecret(s.value(key("database/adminLoginName")).toString(), dbKey),
                             decodeStoredSecret(s.value(key("database/adminPassword")).toString(), dbKey));
    databaseCloud = s.value(key("database/databaseCloud"), d.databaseCloud).toBool();
    cloudSchool = s.value(key("database/cloudSchool"), d.cloudSchool).toString();
    cloudV2UseSSL = s.value(key("database/cloudV2UseSSL"), d.cloudV2UseSSL).toBool();
    cloudUserCanChangeSettings = s.value(key("database/cloudUserCanChangeSettings"), d.cloudUserCanChangeSettings).toBool();
    cloudProxyHideDetails = s.value(key("database/cloudProxyHideDetails"), d.cloudProxyHideDetails).toBool();
    showPopupIfCloudReconnecting = s.value(key("database/showPopupIfCloudReconnecting"), d.showPopupIfCloudReconnecting).toBool();
    proxy.load(&s, proxyKey());
    readDeviceArray(&s, QStringLiteral("microphone"), microphone);
    readDeviceArray(&s, QStringLiteral("soundoutputdevices"), soundoutputdevices);
    readDeviceArray(&s, QStringLiteral("midimastervolumes"), midimastervolumes);
    // Closes the store before loadCloudSettings() opens the user's file itself. The reference s is
    // dead from here on and must not be used below.
    ini.reset();

    // Lays the user's own cloud choices over what was just read, which matters when that came from
    // the system-wide file. It relies on cloudUserCanChangeSettings, so it must follow the reading
    // above.
    loadCloudSettings();
    forceCloudMode();
}

void TProgramSettings::loadCloudSettings()
{
    // Only the user's file is consulted; without one, the fields keep the values they had, apart
    // from what forceCloudMode() sets.
    const QString path = iniFileAbsolutePath();
    if (QFile::exists(path)) {
        std::unique_ptr<QSettings> ini(openStore(path));
        QSettings &s = *ini;
        // Replaced only if the user's file has the key, so a value taken from the system-wide file
        // otherwise stays in force.
        if (s.contains(QStringLiteral("database/cloudV2UseSSL")))
            cloudV2UseSSL = s.value(QStringLiteral("database/cloudV2UseSSL")).toBool();
        cloudHost = cloudHostToUrl(s.value(QStringLiteral("database/cloudHost")).toString());
        // When the installation does not let users change the settings, the school and proxy in
        // their own file are ignored and the values loaded earlier remain.
        if (cloudUserCanChangeSettings) {
            databaseCloud = s.value(QStringLiteral("database/databaseCloud"), false).toBool();
            const QString school = s.value(QStringLiteral("database/cloudSchool")).toString();
            // An empty entry does not wipe out a school preset by the system-wide file.
            if (!school.isEmpty())
                cloudSchool = school;
            // Replaces the proxy as a whole: keys missing from the user's file take the
            // constructor defaults, not the values loaded before.
            proxy.load(&s, proxyKey());
        }
        // One key stands for all four, since saveCloudSettings() writes them together; its
        // presence means the student has sound choices of their own.
        if (s.contains(QStringLiteral("program/sound_startup"))) {
            if (studentSoundSwitches.size() < SoundSwitchCount)
                studentSoundSwitches.resize(SoundSwitchCount);
            // The order must match SoundSwitch, because the index is used both for the key and for
            // the bit, from ssStartup at 0 to ssIncorrect at 3.
            const char *const keys[] = {"program/sound_startup", "program/sound_closing", "program/sound_correct",
                                        "program/sound_incorrect"};
            for (int i = 0; i < 4; ++i) {
                // A key missing from the file falls back to the school's switch, or to off if the
                // school's array is too short.
                const bool school = i < soundSwitches.size() && soundSwitches.testBit(i);
                studentSoundSwitches.setBit(i, s.value(QLatin1String(keys[i]), school).toBool());
            }
            studentSoundsLocal = true;
        } else {
            // Only the flag is lowered; the bits in studentSoundSwitches keep their old state.
            studentSoundsLocal = false;
        }
    }
    forceCloudMode();
}

// ---- Writing

bool TProgramSettings::saveToIni()
{
    // Comes first so that the values written below are those cloud mode leaves behind.
    forceCloudMode();
    std::unique_ptr<QSettings> ini(openIni());
    prepareUserFile(ini->fileName());
    QSettings &s = *ini;
    auto key = [](const char *name) { return QLatin1String(name); };

    // Writing this key also makes loadFromIni() prefer the user's file from now on; after that,
    // keys missing there take constructor defaults and no longer the system-wide values.
    s.setValue(key("program/programRunOnce"), programRunOnce);
    s.setValue(key("program/ini_version"), ini_version);
    s.setValue(key("program/delay_before_play_msecs"), delay_before_play_msecs);
    s.setValue(key("program/delay_after_stop_msecs"), delay_after_stop_msecs);
    s.setValue(key("program/play_progress_update_interval"), play_progress_update_interval);
    s.setValue(key("program/play_sliding_scroll"), play_sliding_scroll);
    s.setValue(key("program/midi_gm_reset"), midi_gm_reset);
    s.setValue(key("program/midi_output_device"), midi_output_device);
    s.setValue(key("program/midi_input_device"), midi_input_device);
    s.setValue(key("program/mic_input_device"), mic_input_device);
    s.setValue(key("program/mic_input"), mic_input);
    s.setValue(key("program/midi_output_for_tapping"), midi_output_for_tapping);
    s.setValue(key("program/midi_output_latency_adjust"), midi_output_latency_adjust);
    s.setValue(key("program/wave_auto_switch"), wave_auto_switch);
    s.setValue(key("program/wave_output_device"), wave_output_device);
    s.setValue(key("program/midi_emph_rhy"), midi_emph_rhy);
    s.setValue(key("program/midi_emph_met"), midi_emph_met);
    s.setValue(key("program/midi_emph_cho"), midi_emph_cho);
    s.setValue(key("program/midi_emph_mel"), midi_emph_mel);
    s.setValue(key("program/midi_volume"), midi_volume);
    s.setValue(key("program/midi_default_volume"), midi_default_volume);
    s.setValue(key("program/wave_play_fadeup_start"), wave_play_fadeup_start);
    s.setValue(key("program/wave_play_fadeup_ms"), wave_play_fadeup_ms);
    s.setValue(key("program/wave_extract_adjust_start_zero"), wave_extract_adjust_start_zero);
    s.setValue(key("database/databaseRemote"), databaseRemote);

    const char *const networkKeys[] = {"database/databaseName", "database/databaseServer",
                                       "database/databaseLoginName", "database/databasePassword",
                                       "database/databasePort"};
    // The connection values are written only for a remote database. The two lists are matched by
    // position, so a new value needs its place in both and a higher loop count.
    if (databaseRemote) {
        const QByteArray dbKey = databaseValuesKey();
        const QString values[] = {databaseName, databaseServer, databaseLoginName, databasePassword,
                                  QString::number(databasePort)};
        for (int i = 0; i < 5; ++i)
            s.setValue(QLatin1String(networkKeys[i]), encodeStoredSecret(values[i], dbKey));
    } else {
        // Overwrites the entries with empty texts, so that server and login details from an
        // earlier remote setup do not stay in the file.
        for (const char *networkKey : networkKeys)
            s.setValue(QLatin1String(networkKey), QString());
    }

    s.setValue(key("database/databaseCloud"), databaseCloud);
    s.setValue(key("database/cloudSchool"), cloudSchool);
    // Carries the installation's permission into the user's file, so a lock set system-wide still
    // holds once that file is the one being read.
    s.setValue(key("database/cloudUserCanChangeSettings"), cloudUserCanChangeSettings);
    proxy.save(&s, proxyKey());
    writeDeviceArray(&s, QStringLiteral("microphone"), microphone);
    writeDeviceArray(&s, QStringLiteral("soundoutputdevices"), soundoutputdevices);
    writeDeviceArray(&s, QStringLiteral("midimastervolumes"), midimastervolumes);
    return finishStore(&s);
}

bool TProgramSettings::saveCloudSettings(bool withStudentSounds)
{
    forceCloudMode();
    std::unique_ptr<QSettings> ini(openIni());
    prepareUserFile(ini->fileName());
    QSettings &s = *ini;
    // The counterpart of cloudHostToUrl() in loadCloudSettings(): the file holds the host, the
    // field its URL form. Keys not set in this method keep their values in the file.
    s.setValue(QStringLiteral("database/cloudHost"), cloudHostFromUrl(cloudHost));
    // Mirrors the condition in loadCloudSettings(): what would be ignored on reading is not
    // written either.
    if (cloudUserCanChangeSettings) {
        s.setValue(QStringLiteral("database/databaseCloud"), databaseCloud);
        s.setValue(QStringLiteral("database/cloudSchool"), cloudSchool);
        proxy.save(&s, proxyKey());
    }
    // Both the school's permission and the caller's wish are needed; otherwise sound choices
    // already in the file stay untouched.
    const bool writeSounds = CLOUD_CAN_CHANGE_SOUNDS && withStudentSounds;
    if (writeSounds) {
        const char *const keys[] = {"program/sound_startup", "program/sound_closing", "program/sound_correct",
                                    "program/sound_incorrect"};
        // All four keys are written each time, a bit beyond the end of the array as off, so the
        // startup key can serve as the marker on reading.
        for (int i = 0; i < 4; ++i)
            s.setValue(QLatin1String(keys[i]), i < studentSoundSwitches.size() && studentSoundSwitches.testBit(i));
    }
    const bool ok = finishStore(&s);
    // The flag rises only after a successful write, so a failed save does not claim that local
    // choices are on file.
    if (ok && writeSounds)
        studentSoundsLocal = true;
    return ok;
}
