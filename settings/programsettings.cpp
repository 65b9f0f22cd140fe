/*
 * Keeps one settings object for the whole process, next to a second one that holds the defaults,
 * and answers questions derived from its fields: sound files and switches, password rules, cloud
 * session and proxy. Call order matters. The answer sound folder must be set before setAppNum,
 * which counts the files in it, and setAppNum must run before setCloudSession, which picks the
 * rights record by program number. parseBrowserContent then supplies the topics and library flag
 * that the session queries read.
 */
#include "settings/programsettings.h"

#include "core/utilities.h"
#include "core/versioninfo.h"
#include "core/random.h"
#include "core/taskresult.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QSettings>

namespace {

// Both are created on first use and freed together, without a lock, so first use and destruction
// must not overlap between threads.
TProgramSettings *s_current = nullptr;
TProgramSettings *s_defaults = nullptr;

QString &answerFolderRef()
{
    static QString folder = QStringLiteral(":/wave/rightwrong");
    return folder;
}

// The position is the program number. programNameForApp has the upper bound 4 written out, so a
// sixth name needs that check changed as well.
const char *const programNames[] = {"KorvunAdmin", "Selvane", "Vellomir", "ZAR_Arorivoda", "WebApp"};

} // namespace

// ---- Process-wide access

TProgramSettings *programSettings()
{
    if (!s_current) {
        s_current = new TProgramSettings;
        if (!s_defaults)
            s_defaults = new TProgramSettings;
    }
    return s_current;
}

const TProgramSettings *defaultProgramSettings()
{
    // programSettings() makes the defaults only when it also makes the current object. If
    // setProgramSettings came first, the current object exists while the defaults are still null,
    // hence the second test.
    if (!s_defaults)
        programSettings();
    if (!s_defaults)
        s_defaults = new TProgramSettings;
    return s_defaults;
}

void setProgramSettings(const TProgramSettings &other)
{
    // Assigning into the existing object keeps its address, so pointers obtained earlier from
    // programSettings() stay valid.
    if (s_current)
        *s_current = other;
    else
        s_current = new TProgramSettings(other);
}

void destroyProgramSettings()
{
    // Pointers handed out earlier dangle from here on; the next programSettings() call builds a
    // new object with default values.
    delete s_current;
    s_current = nullptr;
    delete s_defaults;
    s_defaults = nullptr;
}

bool isGermanLanguageCode(const QString &code)
{
    return code == QLatin1String("de_DE");
}

QString cloudHostToUrl(const QString &host)
{
    if (host.isEmpty())
        return QString();
    QString url = host;
    if (!url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        prependIfMissing(url, QStringLiteral("https://"), Qt::CaseInsensitive);
    appendIfMissing(url, QStringLiteral("/httpibase/"), Qt::CaseSensitive);
    return url;
}

QString cloudHostFromUrl(const QString &url)
{
    QString host = url;
    // A plain-HTTP scheme stays: without it the address would come back as HTTPS.
    removePrefix(host, QStringLiteral("https://"), Qt::CaseSensitive);
    chopSuffix(host, QStringLiteral("/httpibase/"), Qt::CaseSensitive);
    return host;
}

// ---- Proxy record

bool TProxySettings::operator==(const TProxySettings &o) const
{
    // sameConnectionSettings relies on this, so a field added to the record belongs here too, or a
    // change to it goes unnoticed.
    return proxyEnabled == o.proxyEnabled && proxyHost == o.proxyHost && proxyPassword == o.proxyPassword
           && proxyPort == o.proxyPort && proxyType == o.proxyType && proxyUseAuth == o.proxyUseAuth
           && proxyUsername == o.proxyUsername;
}

// ---- Construction

TProgramSettings::TProgramSettings()
    : soundSwitches(SoundSwitchCount)
{
    soundSwitches.setBit(ssStartup, true);
    soundSwitches.setBit(ssClosing, false);
    soundSwitches.setBit(ssCorrect, true);
    soundSwitches.setBit(ssIncorrect, true);
    // These two bits mirror plain fields, and soundEnabled reads the fields; setSoundEnabled
    // writes both so that they stay equal.
    soundSwitches.setBit(ssFadeUpStart, wave_play_fadeup_start);
    soundSwitches.setBit(ssAdjustStartZero, wave_extract_adjust_start_zero);
    studentSoundSwitches = soundSwitches;

    QString organisation = QCoreApplication::organizationName();
    if (organisation.isEmpty())
        organisation = QStringLiteral("Korvun Software");
    // Nothing is written to this store; it only serves to ask Qt where system-wide INI files live.
    // QSettings needs a non-empty organisation, hence the fallback above.
    const QSettings systemStore(QSettings::IniFormat, QSettings::SystemScope, organisation, QStringLiteral("dummy"));
    const QString folder = QFileInfo(systemStore.fileName()).absolutePath();
    const QString canonical = QDir(folder).canonicalPath();
    systemDataFolder = canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;

    forceCloudMode();
}

void TProgramSettings::forceCloudMode()
{
    databaseCloud = true;
    databaseRemote = false;
    SECURITY_LEVEL = 2;
    USER_LOGIN_FRIENDLY = false;
}

// ---- Application and language

QString TProgramSettings::programNameForApp(int n)
{
    if (n < 0 || n > 4)
        return QString();
    return QLatin1String(programNames[n]);
}

void TProgramSettings::setAppNum(int n)
{
    appNum = n;
    programName = programNameForApp(n);
    programNameLower = programName.toLower();
    cloudRights.programNum = n;
    if (!programName.isEmpty())
        TProgramVersionInfo::instance()->setProgramName(programName);

    // Counting stops at the first gap: with right1, right2 and right4 present the result is 2. The
    // counts are not renewed when the folder changes later.
    rightSoundCount = 0;
    while (QFile::exists(soundFilePath(true, rightSoundCount + 1)))
        ++rightSoundCount;
    wrongSoundCount = 0;
    while (QFile::exists(soundFilePath(false, wrongSoundCount + 1)))
        ++wrongSoundCount;
}

bool TProgramSettings::isGermanNotation() const
{
    return isGermanLanguageCode(LANG_CURRENT);
}

bool TProgramSettings::isDefaultLanguage() const
{
    return LANG_CURRENT.isEmpty() || LANG_CURRENT == QLatin1String("en_US");
}

THar_LabelStyle TProgramSettings::chordProgressionStyle() const
{
    // symbol columns; figured-bass labels unless the user chose the other style
    return THar_LabelStyle{0, 0, !LANG_CHOPRO, false};
}

// ---- Report paper

QString TProgramSettings::paperName() const
{
    // REPORT_PAPER holds two settings in one string: the paper name and a tilde for endless paper.
    // A4~ means name A4 with endless on.
    QString name = REPORT_PAPER;
    name.remove(QLatin1Char('~'));
    return name;
}

bool TProgramSettings::isEndlessPage() const
{
    return REPORT_PAPER.contains(QLatin1Char('~'));
}

void TProgramSettings::setPaperName(const QString &name)
{
    if (name == paperName())
        return;
    // Read before the name is overwritten, so the marker survives: A4~ with the new name Letter
    // becomes Letter~. Pass the name without a tilde, since one inside it would switch endless
    // paper on.
    const bool endless = isEndlessPage();
    REPORT_PAPER = name;
    if (endless)
        REPORT_PAPER += QLatin1Char('~');
    modified = true;
}

void TProgramSettings::setEndlessPage(bool on)
{
    if (on == isEndlessPage())
        return;
    if (on)
        REPORT_PAPER += QLatin1Char('~');
    else
        REPORT_PAPER.remove(QLatin1Char('~'));
    modified = true;
}

int TProgramSettings::paperSize() const
{
    return paperName() == QLatin1String("A4") ? 0 : 2;
}

// ---- Users and passwords

bool TProgramSettings::passwordVisibleTo(int userAccess) const
{
    // The role switches count at level 2 alone. There an access value outside 1 to 3 gets false;
    // at other levels the access value makes no difference.
    if (SECURITY_LEVEL != 2)
        return true;
    switch (userAccess) {
    case 1:
        return PW_SHOW_TEACHER;
    case 2:
        return PW_SHOW_ADMIN;
    case 3:
        return PW_SHOW_SYSADMIN;
    default:
        return false;
    }
}

bool TProgramSettings::passwordsRestricted() const
{
    // A session launched through LTI lifts the restriction at both levels; setCloudSession sets
    // that flag from the login data.
    return (SECURITY_LEVEL == 2 || SECURITY_LEVEL == 3) && !ltiLaunched;
}

// ---- Sound

void TProgramSettings::setReducedEmphasis(bool on)
{
    if (on) {
        midi_emph_met = 0;
        midi_emph_cho = -32;
    } else {
        // Turning the reduction off brings back the built-in defaults, not the values in use
        // before it was turned on.
        const TProgramSettings *defaults = defaultProgramSettings();
        midi_emph_met = defaults->midi_emph_met;
        midi_emph_cho = defaults->midi_emph_cho;
    }
}

bool TProgramSettings::hasMicrophoneSettings(const QString &device) const
{
    return microphone.contains(device);
}

bool TProgramSettings::studentCanChangeSounds() const
{
    return databaseCloud && studentSession && CLOUD_CAN_CHANGE_SOUNDS;
}

bool TProgramSettings::soundEnabled(int index) const
{
    if (index == ssFadeUpStart)
        return wave_play_fadeup_start;
    if (index == ssAdjustStartZero)
        return wave_extract_adjust_start_zero;
    if (index < 0 || index >= SoundSwitchCount)
        return false;
    // A student's own set counts only after a first change has created it; until then the shared
    // switches apply. An index past the end of a shorter array reads as off.
    const QBitArray &bits = studentCanChangeSounds() && studentSoundsLocal ? studentSoundSwitches : soundSwitches;
    return index < bits.size() && bits.testBit(index);
}

void TProgramSettings::setSoundEnabled(int index, bool on)
{
    if (index < 0 || index >= SoundSwitchCount)
        return;
    if (studentCanChangeSounds()) {
        // The student's own switches: kept in the local file, not in the row.
        if (studentSoundSwitches.size() < SoundSwitchCount)
            studentSoundSwitches.resize(SoundSwitchCount);
        // The first change copies the whole shared set, so switches the student has not touched
        // keep their state. With startup and correct on, turning correct off leaves startup on in
        // the copy.
        if (!studentSoundsLocal) {
            studentSoundSwitches = soundSwitches;
            studentSoundsLocal = true;
        }
        studentSoundSwitches.setBit(index, on);
    } else {
        if (soundSwitches.size() < SoundSwitchCount)
            soundSwitches.resize(SoundSwitchCount);
        if (soundSwitches.testBit(index) != on) {
            soundSwitches.setBit(index, on);
            modified = true;
        }
    }
    if (index == ssFadeUpStart)
        wave_play_fadeup_start = on;
    else if (index == ssAdjustStartZero)
        wave_extract_adjust_start_zero = on;
}

QString TProgramSettings::answerSoundFolder()
{
    return answerFolderRef();
}

void TProgramSettings::setAnswerSoundFolder(const QString &folder)
{
    // Shared by all settings objects. Call setAppNum afterwards, or the file counts still describe
    // the previous folder.
    answerFolderRef() = folder;
}

QString TProgramSettings::soundFilePath(bool right, int number) const
{
    // The numbers -1 and -2 mean the program's start and finish sounds and ignore right. Program 0
    // uses the same folder as program 1. Other numbers are answer sounds: false and 3 give
    // wrong3.ogg in the answer folder.
    if (number == -1 || number == -2) {
        const QString folder = QStringLiteral(":/wave/") + (appNum == 0 ? QStringLiteral("selvane") : programNameLower);
        return folder + (number == -1 ? QStringLiteral("/program_start.ogg") : QStringLiteral("/program_finish.ogg"));
    }
    return answerSoundFolder() + (right ? QStringLiteral("/right%1.ogg") : QStringLiteral("/wrong%1.ogg")).arg(number);
}

QByteArray TProgramSettings::startSoundData() const
{
    return soundEnabled(ssStartup) ? readFileBytes(soundFilePath(true, -1)) : QByteArray();
}

QByteArray TProgramSettings::finishSoundData() const
{
    return soundEnabled(ssClosing) ? readFileBytes(soundFilePath(true, -2)) : QByteArray();
}

QByteArray TProgramSettings::answerSoundData(bool correct) const
{
    const int count = correct ? rightSoundCount : wrongSoundCount;
    if (!soundEnabled(correct ? ssCorrect : ssIncorrect) || count <= 0)
        return QByteArray();
    return readFileBytes(soundFilePath(correct, randomInRange(1, count)));
}

QByteArray TProgramSettings::testRightSoundData() const
{
    if (rightSoundCount <= 0)
        return QByteArray();
    return readFileBytes(soundFilePath(true, randomInRange(1, rightSoundCount)));
}

// ---- Cloud session

int TProgramSettings::mediaItemSizeLimit() const
{
    return databaseCloud ? cloudMediaItemSizeLimit : static_cast<int>(media_item_size_limit);
}

int TProgramSettings::mediaItemSizeWarningLimit() const
{
    return databaseCloud ? cloudMediaItemSizeWarningLimit : static_cast<int>(media_item_size_warning_limit);
}

bool TProgramSettings::cloudUsesLocalContent() const
{
    return databaseCloud && !load_korvun_data_from_cloud;
}

bool TProgramSettings::hasCloudSessionData() const
{
    // Needs both a login that activated the session and content that names a topic or the library.
    // The two queries below split this case by LTI launch; noCloudSessionData covers an active
    // session with neither.
    return databaseCloud && cloudSessionActive && (!browserTopics.isEmpty() || browserLibrary);
}

bool TProgramSettings::hasCloudSessionDataFlag() const
{
    return hasCloudSessionData() && ltiLaunched;
}

bool TProgramSettings::cloudSessionWithoutFlag() const
{
    return hasCloudSessionData() && !ltiLaunched;
}

bool TProgramSettings::noCloudSessionData() const
{
    return databaseCloud && cloudSessionActive && browserTopics.isEmpty() && !browserLibrary;
}

bool TProgramSettings::cloudFlag() const
{
    if (databaseCloud && cloudSessionActive)
        return browserLibrary;
    return true;
}

QSet<int> TProgramSettings::cloudSessionValues() const
{
    if (databaseCloud && cloudSessionActive)
        return browserTopics;
    return QSet<int>();
}

bool TProgramSettings::sameConnectionSettings(const TProgramSettings &o) const
{
    // cloudSessionId and cloudLoginName are left out, so a login that changes only those still
    // compares equal.
    return databaseRemote == o.databaseRemote && databaseName == o.databaseName
           && databaseServer == o.databaseServer && databaseLoginName == o.databaseLoginName
           && databasePassword == o.databasePassword && databasePort == o.databasePort
           && databaseCloud == o.databaseCloud && proxy == o.proxy && cloudSchool == o.cloudSchool
           && cloudUserCanChangeSettings == o.cloudUserCanChangeSettings;
}

void TProgramSettings::setCloudSession(const TCloudLoginData &login)
{
    cloudProgramRightsList = login.programs;
    cloudUserNum = login.userNum;
    cloudHost = login.serverUrl;
    cloudLoginName = login.loginName;
    cloudPassword = login.password;
    cloudSessionId = login.sessionId;
    mediaServers = login.downloadUrls;
    cloudMediaItemSizeLimit = login.mediaItemSizeLimit;
    cloudMediaItemSizeWarningLimit = login.mediaItemSizeWarningLimit;
    ltiLaunched = login.hasLtiData;
    ltiLaunch.read(login.ltiData);
    // The start reply's content-browser switch marks a browsing session.
    cloudSessionActive = login.browserEnabled;

    bool found = false;
    // The first record with this program's number wins, so appNum must be set by now.
    for (const TCloudProgramRights &rights : qAsConst(cloudProgramRightsList)) {
        if (rights.programNum == appNum) {
            cloudRights = rights;
            found = true;
            break;
        }
    }
    // a program the school names no record for keeps the defaults, not an earlier login's switches
    if (!found)
        cloudRights = TCloudProgramRights();
}

bool TProgramSettings::parseBrowserContent(TTaskResult &result, const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Both error exits come before the first assignment, so a bad reply leaves the earlier topics
    // and library flag in place.
    if (error.error != QJsonParseError::NoError) {
        return result.set(QCoreApplication::translate("TProgramSettings", "Error loading browser content at offset %1.")
                              .arg(error.offset),
                          TTaskResult::etGeneralError, error.errorString());
    }
    if (!document.isObject()) {
        return result.set(QCoreApplication::translate("TProgramSettings", "Browser content is not an object."),
                          TTaskResult::etGeneralError);
    }
    const QJsonObject object = document.object();
    // Missing keys read as false and an empty list. The set drops duplicates, so topics 3, 5, 3
    // give 3 and 5; an entry that is not a number becomes 0.
    browserLibrary = object.value(QStringLiteral("library")).toBool();
    browserTopics.clear();
    const QJsonArray topics = object.value(QStringLiteral("topics")).toArray();
    for (const QJsonValue &topic : topics)
        browserTopics.insert(topic.toInt());
    return true;
}

void TProgramSettings::applyProxy() const
{
    if (!proxy.proxyEnabled) {
        // The application proxy is process-wide, so one set by an earlier call has to be replaced
        // by NoProxy, not just left alone.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    // Type 1 is SOCKS5 and any other value HTTP; proxyTypeName must keep the same numbering.
    QNetworkProxy networkProxy(proxy.proxyType == 1 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy,
                               proxy.proxyHost, proxy.proxyPort);
    if (proxy.proxyUseAuth) {
        networkProxy.setUser(proxy.proxyUsername);
        networkProxy.setPassword(proxy.proxyPassword);
    }
    QNetworkProxy::setApplicationProxy(networkProxy);
}

QString TProgramSettings::proxyTypeName(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("HTTP");
    case 1:
        return QStringLiteral("SOCKS5");
    default:
        return QString();
    }
}
