/*
 * Takes the program from launch to loaded data in two stages. run() shows the splash and calls
 * runSteps(), which prepares fonts, settings, databases, language and countries; after login
 * loadSessionData() walks the shared loader table, phase 1 from the local database when that is
 * open, then phase 2 from the main one. Steps report through beginStep() and stepProblem(), which
 * use the splash in the first stage and the progress form in the second. Sound fonts may load on a
 * worker thread that is started in the first stage and waited for in the second. The free
 * functions at the end open a cloud session and explain a refused one.
 */
#include "app/startup.h"
#include "settings/settingsnotice.h"
#include "exchange/contentupdate.h"
#include "app/startupprofile.h"

#include "app/adminsetup.h"
#include "app/librarywiring.h"
#include "session/appsession.h"
#include "widgets/forms.h"
#include "widgets/progress.h"
#include "core/resources.h"
#include "core/utilities.h"
#include "core/versioninfo.h"
#include "widgets/helpsystem.h"
#include "app/i18n.h"
#include "settings/makeraddresses.h"
#include "app/programwiring.h"
#include "app/referenceloaders.h"
#include "database/clouddriver.h"
#include "database/cloudsettings.h"
#include "core/diskspace.h"
#include "database/dbconnections.h"
#include "database/schemacache.h"
#include "database/upgrade.h"
#include "core/random.h"
#include "exchange/smallfile.h"
#include "settings/programsettings.h"
#include "theory/countries.h"
#include "theory/chord.h"
#include "theory/jazzchord.h"
#include "theory/chordscale.h"
#include "sound/sources/ffmpegsource.h"
#include "sound/sources/midiinstruments.h"
#include "theory/interval.h"
#include "theory/key.h"
#include "theory/harmonydata.h"
#include "theory/melodydata.h"
#include "theory/rhythmfragment.h"
#include "theory/timesig.h"
#include "theory/scale.h"
#include "reports/reportparams.h"

#include <QApplication>
#include <QDateTime>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImageReader>
#include <QScreen>
#include <QSplashScreen>
#include <QSqlError>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdlib>
#include <unistd.h>

namespace {

// The schema version this build works with: an older local file is upgraded to it, while a network
// or cloud database has to match it exactly.
const int programDatabaseVersion = TDatabase::programDatabaseVersion;

// Lends its translation context to free functions and to the loader table. The QT_TRANSLATE_NOOP
// texts there name the same context, and tr() finds a translation just under the context a text
// was extracted with.
struct TProgramStartupBaseTexts
{
    Q_DECLARE_TR_FUNCTIONS(TProgramStartupBase)
};

// The second context. Moving a text from one struct to the other loses its translation until the
// translation files follow.
struct TProgramStartupTexts
{
    Q_DECLARE_TR_FUNCTIONS(TProgramStartup)
};

// Lets the splash or a progress form repaint while a step holds the main thread. User input and
// socket events are held back so that no click or network reply starts other code in the middle of
// a step.
void processPending()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

// Not owned here. It is null until setStartupSound() is called, so the code that calls through it
// tests it first.
IStartupSound *g_sound = nullptr;

// A PNG read by the toolkit's own reader: looking for a reader by content
// would load every image format plug-in first.
bool loadPng(QPixmap &picture, const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    // A failed read gives a null image and so a null pixmap, whatever the picture held before.
    // run() relies on this to try the normal-size file after the large one.
    picture = QPixmap::fromImage(reader.read());
    return !picture.isNull();
}

// Makes an entry without a function. Until one is attached, runTableStep() shows the entry's text
// and counts the step as passed. The stop flag matters for Plain loaders alone.
TStartupLoader tableStep(int phase, int loadSwitch, const char *text, bool stop)
{
    TStartupLoader l;
    l.phase = phase;
    l.loadSwitch = loadSwitch;
    l.stepText = text;
    l.stopOnFailure = stop;
    return l;
}

// Builds the table in running order: loadReferenceData() and loadContentData() both walk it from
// the front and skip the entries of the other phase. The last argument of tableStep() decides
// whether a failed Plain load ends the whole load or just shows its box.
QVector<TStartupLoader> makeLoaders()
{
    QVector<TStartupLoader> t;
    // phase one: reference tables
    TStartupLoader timeSig = tableStep(1, lsTimeSignatures, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading TimeSig"),
                                       true);
    // Of the phase-one entries made in this function, this is the one with the stop flag set: if
    // it fails, loadReferenceData() returns false and the tables after it are not read.
    timeSig.load = [](TTaskResult &result, const TStartupLoadContext &c) {
        return TTimeSigData::instance().readDB(result, c.database);
    };
    // Switch number 0 means the step cannot be switched off, because runTableStep() looks at a
    // switch only when its number is not zero.
    TStartupLoader drums = tableStep(1, 0, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading MIDI Drums"), false);
    drums.load = [](TTaskResult &result, const TStartupLoadContext &c) { return loadMidiDrums(result, c.database); };
    TStartupLoader instruments =
        tableStep(1, 0, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading MIDI Instruments"), false);
    instruments.load = [](TTaskResult &result, const TStartupLoadContext &c) {
        return loadMidiInstruments(result, c.database);
    };
    TStartupLoader styles =
        tableStep(1, lsRhythmStyles, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Rhythm Styles"), false);
    styles.load = [](TTaskResult &result, const TStartupLoadContext &c) {
        return TRhythmStyleData::instance().load(result, c.database);
    };
    TStartupLoader fragments =
        tableStep(1, lsRhythmFragments, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Rhythm"), false);
    fragments.load = [](TTaskResult &result, const TStartupLoadContext &c) {
        return TRhythmFragmentList::instance().load(result, c.database);
    };
    t << drums << instruments << timeSig << styles << fragments;
    TStartupLoader melody = tableStep(1, lsMelody, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Melody"), false);
    // An ErrorLines loader returns its messages instead of true or false: an empty list is
    // success. With lines in it the box is shown and the load still goes on.
    melody.kind = TStartupLoader::ErrorLines;
    melody.lines = [](const TStartupLoadContext &c) {
        int rows = 0;
        return TMel_Data::instance().load(c.database, rows);
    };
    TStartupLoader interval = tableStep(1, lsMelodyIntervals,
                                        QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Melody Interval"), false);
    // Like ErrorLines, but with a single text. An empty one means success, and a filled one does
    // not end the load either.
    interval.kind = TStartupLoader::ErrorText;
    interval.text = [](const TStartupLoadContext &c) { return loadProgramMelodyIntervals(c.database); };
    t << melody << interval
      << tableStep(1, lsInstruments, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Instruments"), false)
      << tableStep(1, lsOrnaments, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Ornaments"), false)
      << tableStep(1, lsPolyRhythms, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Poly Rhythms"), false)
      << tableStep(1, lsSymbols, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Symbols"), false)
      << tableStep(1, lsSolfege, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Solfege"), false)
      << tableStep(1, lsDrumStyles, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Drum Styles"), false)
      << tableStep(1, lsGuitarSymbols, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Guitar Symbols"), false)
      << tableStep(1, lsDrumSticking, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Drum Sticking"), false)
      << tableStep(1, lsSongForms, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Song Forms"), false);
    TStartupLoader harmony = tableStep(1, lsHarmony, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Harmony"), false);
    harmony.kind = TStartupLoader::ErrorLines;
    // loadHarmonyData() collects its messages in the list passed to it. One line in that list is
    // enough for runTableStep() to show the harmony error box.
    harmony.lines = [](const TStartupLoadContext &c) {
        QStringList messages;
        harData().loadHarmonyData(c.database, messages);
        return messages;
    };
    TStartupLoader reports = tableStep(1, lsReports, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Reports"), false);
    reports.load = [](TTaskResult &result, const TStartupLoadContext &c) { return reportTypes.load(result, c.database); };
    t << harmony
      << tableStep(1, lsCadences, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Cadences"), false)
      << reports
      << tableStep(1, lsTimeZones, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Time Zones"), false)
      << tableStep(1, lsLessons, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Lessons"), false);
    // phase two: content tables
    TStartupLoader chords = tableStep(2, lsChords, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Chords"), true);
    chords.load = [](TTaskResult &result, const TStartupLoadContext &c) {
        return TChordData::instance().load(result, c.database);
    };
    // Besides its own switch this step depends on the one for chords: loadContentData() passes
    // over it when chords are switched off.
    TStartupLoader jazz = tableStep(2, lsJazzHarmony, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Jazz Harmony"), false);
    jazz.load = [](TTaskResult &result, const TStartupLoadContext &c) {
        return TJazzProgressionList::instance().loadJazzProgressions(result, c.database);
    };
    t << chords << jazz;
    TStartupLoader scales = tableStep(2, lsScales, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Scales"), true);
    scales.load = [](TTaskResult &result, const TStartupLoadContext &c) {
        return TScaleList::instance().load(result, c.database);
    };
    TStartupLoader relations = tableStep(2, lsChordScaleRelations,
                                         QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Chord Scale Relations"), true);
    relations.load = [](TTaskResult &result, const TStartupLoadContext &c) {
        return TChordScaleRelationList::instance().load(result, c.database);
    };
    TStartupLoader homeKeys = tableStep(2, lsScaleHomeKeys,
                                        QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Scale Home Keys"), true);
    homeKeys.load = [](TTaskResult &result, const TStartupLoadContext &c) {
        return TScaleHomeKeyList::instance().load(result, c.database);
    };
    t << scales << relations << homeKeys
      << tableStep(2, lsTerms, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Terms"), true)
      << tableStep(2, lsConcepts, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Concepts"), true)
      ;
    TStartupLoader topics = tableStep(2, lsTopicManager, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Topic Manager"), true);
    topics.load = [](TTaskResult &result, const TStartupLoadContext &c) {
        // Without a session there is nothing to fill, so the step passes. After a failed reload
        // the reason is in the session, and it replaces the result so that the box of
        // runTableStep() can show it.
        if (!c.session)
            return true;
        if (c.session->reloadTopics())
            return true;
        result = c.session->lastError();
        return false;
    };
    t << topics;
    TStartupLoader syllabi = tableStep(2, lsSyllabi, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Syllabi"), true);
    syllabi.load = [](TTaskResult &result, const TStartupLoadContext &c) {
        if (!c.session)
            return true;
        if (c.session->loadSyllabi(result))
            return true;
        // loadSyllabi() may have put a reason into the result itself. The session's last error
        // goes before it when there is one; if both are empty, runTableStep() supplies a general
        // text.
        const TTaskResult last = c.session->lastError();
        if (!last.isOk())
            result = last;
        return false;
    };
    t << syllabi
      << tableStep(2, lsDateRanges, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Date Ranges"), true)
      << tableStep(2, lsComposers, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Composers"), true)
      << tableStep(2, lsContentOptions, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Content Options"), true)
      << tableStep(2, lsContentFiles,
                   QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Content Files and Extract details"), true)
      << tableStep(2, lsContentCategories,
                   QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Content Categories and Questions"), true)
      << tableStep(2, lsLtiTasks, QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading %1 Tasks"), true);
    // The table is handed over by reference and not reached through startupLoaders(), whose static
    // is still being built at this moment: entering that function again from here would be
    // undefined behaviour.
    addReferenceLoaders(t);
    return t;
}

// Compares the characters of the untranslated text, not the pointers, so a caller has to pass the
// exact English words, for example "Loading Terms". The first match wins, and null means there is
// none. The pointer leads into the vector's storage and is good until the vector grows.
TStartupLoader *findLoader(const char *stepText)
{
    for (TStartupLoader &l : startupLoaders()) {
        if (qstrcmp(l.stepText, stepText) == 0)
            return &l;
    }
    return nullptr;
}

} // namespace

// Built at the first call and shared from then on. The reference can be written to, so a function
// attached through it is used by later loads as well.
QVector<TStartupLoader> &startupLoaders()
{
    static QVector<TStartupLoader> loaders = makeLoaders();
    return loaders;
}

// Attaches a function to an entry that exists already, or replaces the one it has; phase, switch
// and stop flag stay as they were. An unknown text returns false and adds nothing, so callers
// should test the answer.
bool setStartupLoader(const char *stepText, std::function<bool(TTaskResult &, const TStartupLoadContext &)> load)
{
    TStartupLoader *l = findLoader(stepText);
    if (!l)
        return false;
    // The kind has to change with the function: an entry that was ErrorLines would otherwise go on
    // using its lines and pass over the new load.
    l->kind = TStartupLoader::Plain;
    l->load = std::move(load);
    return true;
}

// The counterpart for functions that return messages. A step changed in this way no longer ends
// the load, even with its stop flag set, because runTableStep() returns true for ErrorLines
// whatever the lines say.
bool setStartupLineLoader(const char *stepText, std::function<QStringList(const TStartupLoadContext &)> lines)
{
    TStartupLoader *l = findLoader(stepText);
    if (!l)
        return false;
    l->kind = TStartupLoader::ErrorLines;
    l->lines = std::move(lines);
    return true;
}

// Has to be called before startSoundLoading(), which copies the pointer for its worker thread;
// with null there the sound step passes without loading. The object must outlive the start-up
// object, whose destructor calls releaseAll() on it, or be replaced by null before that.
void setStartupSound(IStartupSound *sound)
{
    g_sound = sound;
}

IStartupSound *startupSound()
{
    return g_sound;
}

// ---------------------------------------------------------------------------

TProgramStartupBase::TProgramStartupBase()
{
    // Comes first because QSettings and the application folders of QStandardPaths are built from
    // the organisation name: a path asked for earlier would be a different one.
    QCoreApplication::setOrganizationName(QStringLiteral("Korvun Software"));
    // Steps are on from the start and are left out after a call of setLoadSwitch() with false, as
    // loadSessionData() does for the LTI tasks.
    for (bool &s : m_switches)
        s = true;
    registerSearchPaths();
    TDBUpgrade::setDefaultIntervalLookup(&defaultIntervalForSize);
    // the fonts and pictures compiled into the program
    if (!QDir::searchPaths(QStringLiteral("fonts")).contains(QStringLiteral(":/fonts")))
        QDir::addSearchPath(QStringLiteral("fonts"), QStringLiteral(":/fonts"));
    // addSearchPath() appends, so the folders that registerSearchPaths() has set are searched
    // before the compiled-in pictures. The test keeps a second start-up object from adding the
    // same entry again.
    if (!QDir::searchPaths(QStringLiteral("images")).contains(QStringLiteral(":/images")))
        QDir::addSearchPath(QStringLiteral("images"), QStringLiteral(":/images"));
}

// A base destructor runs last, so the version information is still there while ~TProgramStartup()
// lets go of help, translations and sound.
TProgramStartupBase::~TProgramStartupBase()
{
    TProgramVersionInfo::releaseInstance();
}

// The steps of the base class succeed without doing anything, so that a derived start-up replaces
// just those it needs. TProgramStartup has working versions of this one and the six that follow.
bool TProgramStartupBase::platformCheck(QWidget *, TTaskResult &)
{
    return true;
}

bool TProgramStartupBase::loadLanguageSupport(const QSqlDatabase &, TTaskResult &)
{
    return true;
}

bool TProgramStartupBase::loadAdminManager(const QSqlDatabase &, TTaskResult &)
{
    return true;
}

bool TProgramStartupBase::startSoundLoading(TTaskResult &)
{
    return true;
}

bool TProgramStartupBase::waitSoundLoading(TTaskResult &)
{
    return true;
}

void TProgramStartupBase::readCommandLine() {}

void TProgramStartupBase::setLanguage() {}

// ---------------------------------------------------------------------------

TProgramStartup::TProgramStartup()
{
    // On macOS a launch link arrives as a file-open event and not as an argument, so the filter is
    // in place before the first events are handled. Without an application object yet, there is
    // nothing to install it on.
    if (qApp)
        qApp->installEventFilter(this);
}

TProgramStartup::~TProgramStartup()
{
    // Needed when run() was not called. After run() the filter is gone already, and Qt ignores a
    // second removal.
    if (qApp)
        qApp->removeEventFilter(this);
    THelpSystem::deleteInstance();
    Ti18nSystem::deleteInstance();
    // Has to come before the delete below: releaseSound() waits for the worker thread, which
    // writes into m_soundResult until it ends.
    releaseSound();
    delete m_soundResult;
    m_soundResult = nullptr;
}

// Returns the folder for the database engine's temporary and lock files, creating what is missing.
// It has two levels below the system's temp folder: one for the user, such as selvane-1000 for
// user id 1000, and in it one for the data folder, named by 16 hex digits.
QString TProgramStartup::firebirdTempFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    QString folder = base + QStringLiteral("/selvane-") + QString::number(uint(getuid()));
    QDir().mkpath(folder);
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != uint(getuid())) {
        // someone else's folder (or a link) in a shared location: a fresh one of our own
        QByteArray pattern = QFile::encodeName(base + QStringLiteral("/selvane-XXXXXX"));
        // mkdtemp() writes the final name over the six X characters, so the pattern has to be a
        // writable array. It creates the folder with rights for the owner alone.
        if (mkdtemp(pattern.data()))
            folder = QFile::decodeName(pattern);
    }
    // Set explicitly, because a folder that was there already may have wider rights.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // One folder per data folder (and so per local database): the engine's
    // start-up lock there is held by a running program, and another one of
    // the same user on other data would wait for it to end.
    const QByteArray data = QFile::encodeName(QDir::cleanPath(TProgramSettings::dataFolder()));
    // cleanPath() has brought different spellings of one folder, such as a doubled slash, to the
    // same text, so they give the same hash. The first 16 hex digits are 64 bits, enough to keep
    // the folders apart while the path stays short.
    folder += QLatin1Char('/') + QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().left(16));
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return shortPathName(folder);
}

// Can be called repeatedly: the flag lets releaseAll() run once for each start-up object. The wait
// comes first because the worker may still be loading fonts into the same sound object. A future
// that was never started returns from the wait at once.
void TProgramStartup::releaseSound()
{
    m_soundLoading.waitForFinished();
    if (g_sound && !m_soundReleased) {
        m_soundReleased = true;
        g_sound->releaseAll();
    }
}

// The first stage, before login. Shows the splash, runs the steps and takes the splash down again;
// the answer is false when a step failed or threw. It needs a running application object and has
// to come before the first database connection.
bool TProgramStartup::run()
{
    const QByteArray temp = QFile::encodeName(firebirdTempFolder());
    // The Firebird library takes its temporary and lock folders from these two variables, so they
    // are set before connectDatabases() opens anything.
    qputenv("FIREBIRD_TMP", temp);
    qputenv("FIREBIRD_LOCK", temp);

    static const QString splashName = QStringLiteral("splash_cloud");
    QPixmap picture;
    QScreen *screen = QGuiApplication::primaryScreen();
    // 96 dots per inch count as scale 1. A screen with 192 gives 2 and gets the large picture if
    // that exists; one with 144 gives 1.5 and stays with the normal picture.
    const qreal scale = screen ? screen->logicalDotsPerInchY() / 96.0 : 1.0;
    const QString hiRes = QStringLiteral(":/images/") + splashName + QStringLiteral("@2x.png");
    // Qt marks a picture from a file named @2x with a pixel ratio of 2, which would show it at
    // half its size. Setting the ratio to 1 draws it at its full number of pixels.
    if (scale >= 2 && QFile::exists(hiRes) && loadPng(picture, hiRes))
        picture.setDevicePixelRatio(1);
    if (picture.isNull())
        loadPng(picture, QStringLiteral(":/images/") + splashName + QStringLiteral(".png"));
    m_splash = new QSplashScreen(picture);
    m_splash->show();
    m_splash->activateWindow();
    m_splash->raise();
    processPending();
    startupProfileMark(QStringLiteral("splash shown"));

    // The events handled while the splash appeared gave a waiting launch link the chance to reach
    // eventFilter(). From here on a file-open event is no longer taken by this object while the
    // steps run.
    if (qApp)
        qApp->removeEventFilter(this);

    bool ok = false;
    // An exception from a step ends here instead of ending the program. The box can name the step
    // because beginStep() stored its text before the work began.
    try {
        ok = runSteps();
    } catch (...) {
        showErrorBox(m_splash, TProgramStartupTexts::tr("Data load exception"),
                     TProgramStartupTexts::tr("An exception has occurred during step '%1'.").arg(stepName), true);
        ok = false;
    }

    // deleteLater() leaves the splash alive until events already queued for it are done. The
    // pointer is cleared at once, since stepMessage() and stepProblem() choose their window by it.
    m_splash->close();
    m_splash->deleteLater();
    m_splash = nullptr;
    QCoreApplication::processEvents();
    return ok;
}

// Runs the steps in the order their data needs: the settings file says which databases to connect,
// the main database says which language to set, and the local one supplies countries and
// languages. The first failure ends the sequence with false, after a box has been shown.
bool TProgramStartup::runSteps()
{
    TTaskResult result;
    stepTimer.start();
    seedRandomFromClock();

    // A check that shows its own box leaves the result untouched, and an untouched result is ok,
    // so the user does not get a second box for the same problem.
    if (!platformCheck(m_splash, result)) {
        // the check has shown its own box; a result it filled is shown as well
        if (!result.isOk())
            stepProblem(result);
        return false;
    }

    // Comes before the steps that may show warnings and questions, so their boxes already appear
    // in the font set by loadFonts().
    beginStep(TProgramStartupBaseTexts::tr("Loading Fonts"));
    if (!loadFonts(result)) {
        stepProblem(result);
        return false;
    }

    beginStep(TProgramStartupBaseTexts::tr("Loading Settings"));
    programSettings()->loadFromIni();
    // A notice is a warning and not a failure: the start goes on once the box is closed.
    if (!settingsFileNotice().isEmpty())
        showWarningBox(m_splash, TProgramStartupBaseTexts::tr("Settings File"), settingsFileNotice());
    TMakerAddresses::instance().load();
    // Placed after loadFromIni() because acceptLaunchUrl() compares a link with the program name
    // and cloud host from the settings, and so that the cloud mode it sets stands whatever the
    // file held. It has to come before connectDatabases(), which branches on that mode.
    readCommandLine();
    registerProgramParts();
    applyProgramSoundSettings();
    TDBUpgrade::setDefaultIntervalLookup(defaultIntervalForSize);

    QSqlDatabase mainDb, localDb;
    // connectDatabases() keeps its result to itself and shows the details in its own boxes, so the
    // empty result passed here adds just the name of the step.
    if (!connectDatabases(mainDb, localDb)) {
        stepProblem(TTaskResult());
        return false;
    }

    beginStep(TProgramStartupBaseTexts::tr("Reading Database Settings"));
    // A machine no login has yet told the school's language starts in the
    // system's, when the program offers it.
    TProgramSettings *settings = programSettings();
    const QString system = Ti18nSystem::systemLanguageCode();
    settings->languageDefault = system.isEmpty() ? QStringLiteral("en_US") : system;
    settings->LANG_CURRENT.clear();   // the row's language, or that default when there is no row
    const bool read = settings->loadFromDatabase(result, mainDb);
    // Put back before the answer is looked at, so the system's language does not stay behind as
    // the default after a failed read either.
    settings->languageDefault = QStringLiteral("en_US");
    if (!read) {
        stepProblem(result);
        return false;
    }

    setLanguage();

    beginStep(TProgramStartupBaseTexts::tr("Loading Countries"));
    if (!TCountryList::instance().load(result, localDb)) {
        stepProblem(result);
        return false;
    }

    // The fonts then load beside the remaining steps and the login. loadContentData() tests the
    // same setting before it waits for them, so the two conditions have to stay alike.
    if (programSettings()->fluidsynth_load_fonts && !startSoundLoading(result)) {
        stepProblem(result);
        return false;
    }

    if (!loadLanguageSupport(localDb, result)) {
        stepProblem(result);
        return false;
    }
    return true;
}

// Gives the step's name to the profile, the user and stepName. Call it before the step can fail:
// stepProblem() and the exception boxes take the name from stepName and would otherwise blame the
// step before.
void TProgramStartup::beginStep(const QString &text)
{
    startupProfileMark(text);
    stepMessage(text);
    stepName = text;
}

// The splash goes first, then the progress form of the second stage; with neither, the text is
// dropped. The splash needs its events handled here, because during the first stage no event loop
// is running to paint the new text.
void TProgramStartup::stepMessage(const QString &text)
{
    if (m_splash) {
        m_splash->showMessage(text, Qt::AlignBottom | Qt::AlignLeft, Qt::white);
        processPending();
    } else if (m_progressForm) {
        m_progressForm->setProgressMessage(text);
    }
}

// Chooses the parent as stepMessage() does. When both windows are gone the parent is null and the
// box stands on its own.
void TProgramStartup::stepProblem(const TTaskResult &result)
{
    QWidget *parent = m_splash ? static_cast<QWidget *>(m_splash)
                               : static_cast<QWidget *>(m_progressForm.data());
    showErrorBox(parent, stepName, TProgramStartupTexts::tr("A problem has occurred during step '%1'.").arg(stepName),
                 result, true);
}

// Swallows a file-open event only when acceptLaunchUrl() has taken its link. An ordinary file, or
// a link that was refused, goes on to the base class like other events.
bool TProgramStartup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::FileOpen) {
        if (acceptLaunchUrl(static_cast<QFileOpenEvent *>(event)->url()))
            return true;
    }
    return TProgramStartupBase::eventFilter(watched, event);
}

// Turns a link with the program's own scheme into a pending cloud login. Scheme, host and token
// are tested in turn, and the first that does not fit returns false before anything has been
// changed. An accepted link leaves the token, the service address and the cloud mode set for the
// steps that follow.
bool TProgramStartup::acceptLaunchUrl(const QUrl &url)
{
    if (!url.isValid())
        return false;
    TProgramSettings *settings = programSettings();
    // QUrl returns the scheme in lower case, so it is compared with the lower-case program name.
    // The fixed name covers settings that have none.
    QString program = settings->programNameLower;
    if (program.isEmpty())
        program = QStringLiteral("selvane");
    if (url.scheme() != program)
        return false;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    // Only the services the program knows may receive the token.
    QStringList hosts;
    // An entry is expected to begin with two slashes, as just the scheme and its colon are put in
    // front before QUrl picks out the host. Both sides are made lower case because contains()
    // compares exactly.
    for (const QString &entry : TCloudSettings::instance().serviceHosts)
        hosts << QUrl(QStringLiteral("https:") + entry).host().toLower();
    // The service set up on this computer counts as known too. An empty setting must not add an
    // entry.
    if (!settings->cloudHost.isEmpty())
        hosts << QUrl(cloudHostToUrl(settings->cloudHost)).host().toLower();
    if (!hosts.contains(host))
        return false;
    const QUrlQuery query(url);
    if (!query.hasQueryItem(QStringLiteral("token")))
        return false;
    // FullyDecoded turns percent codes back into characters, for instance %2B into a plus sign, so
    // the token is stored as it was before it was put into the link.
    launchToken = query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
    launchedFromLink = true;
    settings->databaseCloud = true;
    // The stored address is the link with the scheme changed to https and the whole query cut off.
    // The token therefore travels in launchToken alone and not in the address.
    QUrl https(url);
    https.setScheme(QStringLiteral("https"));
    https.setQuery(QString());
    launchUrl = https.toString();
    return true;
}

// Tries the arguments in order and stops at the first one accepted as a launch link. The program's
// own path and ordinary file names are refused by the scheme test and change nothing. Arguments
// set on the object take the place of the real ones.
void TProgramStartup::readCommandLine()
{
    const QStringList arguments = m_argumentsSet ? m_arguments : QCoreApplication::arguments();
    for (const QString &argument : arguments) {
        if (acceptLaunchUrl(QUrl(argument, QUrl::TolerantMode)))
            break;
    }
}

// Uses LANG_CURRENT, so it has to run after loadFromDatabase() has filled it from the row or the
// default.
void TProgramStartup::setLanguage()
{
    beginStep(TProgramStartupTexts::tr("Set Language"));
    TProgramSettings *settings = programSettings();
    Ti18nSystem::instance()->setLanguage(settings->LANG_CURRENT, true, settings->programName);
}

// Registers four font files and makes their family the font of the application. One file that
// cannot be registered fails the whole step, and the font set before then stays in use.
bool TProgramStartup::loadFonts(TTaskResult &result)
{
    static const char *const fonts[] = {"OpenSans-Regular.ttf", "OpenSans-Bold.ttf", "OpenSans-BoldItalic.ttf",
                                        "OpenSans-Italic.ttf"};
    for (const char *font : fonts) {
        const QString prefixed = m_fontPrefix + QLatin1String(font);
        // A name the search paths do not resolve is taken as an ordinary file name and made
        // absolute, so the error below can show the full path that was tried.
        QString path = resolveSearchPath(prefixed);
        if (path.isEmpty())
            path = QFileInfo(prefixed).absoluteFilePath();
        if (QFontDatabase::addApplicationFont(path) < 0) {
            result.set(TProgramStartupTexts::tr("Unable to load font %1").arg(path), TTaskResult::etGeneralError);
            return false;
        }
    }
    QFont font(QStringLiteral("Open Sans"));
    font.setStyleStrategy(QFont::PreferAntialias);
    QApplication::setFont(font);
    // The light weight is not among the files loaded above. Unless the system has it exactly,
    // texts that ask for it get the regular family and not a font of the system's choice.
    if (!QFontInfo(QFont(QStringLiteral("Open Sans Light"))).exactMatch())
        QFont::insertSubstitution(QStringLiteral("Open Sans Light"), QStringLiteral("Open Sans"));
    return true;
}

bool TProgramStartup::mediaDecoderAvailable() const
{
    return TFfmpegSource::decodersAvailable();
}

// Shows its own box and leaves the result alone, which tells runSteps() not to show another. The
// support address is escaped because it is placed inside an HTML attribute.
bool TProgramStartup::platformCheck(QWidget *parent, TTaskResult &)
{
    if (mediaDecoderAvailable())
        return true;
    const QString message
        = TProgramStartupBaseTexts::tr("The media decoding libraries must be installed in order to use %1.\n\n"
                                       "Please visit <a href=\"%2\">Korvun Software Support</a> for assistance.")
              .arg(programSettings()->programName, TMakerAddresses::instance().supportUrl.toHtmlEscaped());
    showErrorBox(parent, TProgramStartupBaseTexts::tr("Media decoder not available"), message, true);
    return false;
}

bool TProgramStartup::loadLanguageSupport(const QSqlDatabase &database, TTaskResult &result)
{
    beginStep(TProgramStartupTexts::tr("Loading Language Support"));
    // This call answers yes or no here, so the reason for a failure is taken from the connection's
    // last error.
    if (Ti18nSystem::instance()->loadLanguages(database, programSettings()->appNum))
        return true;
    result.setDatabaseError(TProgramStartupTexts::tr("The languages could not be read."), database.lastError().text());
    return false;
}

// Called by loadReferenceData() ahead of the phase-one tables, and so after login. Its failure
// ends the load.
bool TProgramStartup::loadAdminManager(const QSqlDatabase &database, TTaskResult &result)
{
    beginStep(TProgramStartupTexts::tr("Loading Admin Manager"));
    return loadAdminManagerStep(database, programSettings()->appNum, result);
}

// Hands the loading to the thread pool and returns true at once, which says nothing yet about the
// fonts: whether they were read is learned from waitSoundLoading().
bool TProgramStartup::startSoundLoading(TTaskResult &)
{
    delete m_soundResult;
    m_soundResult = new TTaskResult;
    beginStep(TProgramStartupTexts::tr("Loading Sounds"));
    // The task gets copies of two pointers and does not use the start-up object itself. The result
    // it writes to must stay alive until the future has finished, so both waitSoundLoading() and
    // the destructor wait before they delete it.
    TTaskResult *target = m_soundResult;
    IStartupSound *sound = g_sound;
    m_soundLoading = QtConcurrent::run([sound, target]() { return sound ? sound->loadSoundFonts(*target) : true; });
    return true;
}

// Blocks until the worker has finished, then passes on its answer and its message. A second call
// gives the same answer again but leaves the result as it was, since the stored message has been
// handed over and deleted.
bool TProgramStartup::waitSoundLoading(TTaskResult &result)
{
    beginStep(TProgramStartupTexts::tr("Loading Sounds"));
    // A QFuture that was never given a task reports itself as cancelled; together with the missing
    // result object this tells that startSoundLoading() did not run.
    if (m_soundLoading.isCanceled() && !m_soundResult)
        return true;   // never started
    m_soundLoading.waitForFinished();
    if (m_soundResult) {
        // Read after the wait, because the worker may write to this object until it ends.
        result.set(m_soundResult->message(), m_soundResult->errorType(), m_soundResult->details());
        delete m_soundResult;
        m_soundResult = nullptr;
    }
    // Asking a future without a result for one is not allowed, hence the count. Without a result
    // the step counts as passed.
    return m_soundLoading.resultCount() > 0 ? m_soundLoading.result() : true;
}

// ---------------------------------------------------------------------------
// Connections

bool TProgramStartup::connectDatabases(QSqlDatabase &mainDb, QSqlDatabase &localDb)
{
    // Decides which database gets the main connection. In cloud mode the local file takes that
    // name for now; with a network database that answers, the network is main and the local file
    // gets a name of its own; in the other cases the local file serves as both. Failures are shown
    // here, so the caller gets true or false and no reason.
    TProgramSettings *settings = programSettings();
    TTaskResult result;
    // the embedded engine maps its lock files: on a full disk it would fail at random
    if (!checkDiskSpace(m_splash))
        return false;
    QString name = TDatabase::mainConnectionName();
    if (settings->databaseCloud) {
        m_localIsMain = true;
    } else if (settings->databaseRemote) {
        beginStep(TProgramStartupTexts::tr("Connecting to network database"));
        if (connectNetworkDatabase(result, TDatabase::mainConnectionName(), mainDb)) {
            name = TDatabase::localConnectionName();
        } else {
            if (!askUseLocalDatabase(result))
                return false;
            // The user has chosen to go on with the local file, so the network error must not turn
            // up in a later box.
            result.clear();
            m_localIsMain = true;
        }
    }
    // connectLocalDatabase() sets this for a file that does not open, shows no version or cannot
    // be written. It is cleared first so that an older failure does not bring up the offer to
    // rebuild.
    m_localUnreadable = false;
    if (!connectLocalDatabase(result, name, localDb)) {
        // in cloud mode the local file is only a copy the program makes: an unreadable one is made again
        const bool rebuilt = settings->databaseCloud && m_localUnreadable && askRebuildLocalDatabase(result)
                             && rebuildLocalDatabase(result, name, localDb);
        // Also reached when the user answers no, and the result then still holds the first error.
        // After a rebuild that failed it holds the newer one, because rebuildLocalDatabase()
        // clears it before it starts.
        if (!rebuilt) {
            showErrorBox(m_splash, TProgramStartupTexts::tr("Local Database Error"), QString(), result, true);
            return false;
        }
    }
    // A QSqlDatabase is a handle, so from here both variables stand for one connection. The
    // comparison of the two names below then finds them equal.
    if (name == TDatabase::mainConnectionName())
        mainDb = localDb;
    // The schema is read from the local database now, also when the main
    // connection is the local one: a cloud connection of that name uses it
    // after login instead of asking the service for it.
    beginStep(TProgramStartupTexts::tr("Loading Database Schema"));
    // Read beside the steps that follow when the two are one connection: the
    // login dialog is the first to need it.
    if (localDb.connectionName() == mainDb.connectionName())
        TSchemaCache::instance().readAhead(localDb);
    else
        TSchemaCache::instance().shareSchema(localDb.connectionName(), mainDb.connectionName());
    return true;
}

// Gets the local file ready: unpacks it if it is missing, opens it, reads its versions, tries a
// write and upgrades it if it is older than the program. On success its versions are in the
// settings. On failure no box is shown: the reason is in the result for the caller, and
// m_localUnreadable tells whether a new file could help.
bool TProgramStartup::connectLocalDatabase(TTaskResult &result, const QString &connectionName, QSqlDatabase &localDb)
{
    TProgramSettings *settings = programSettings();
    const QString path = QDir::toNativeSeparators(settings->localDatabasePath());
    localDb = TDatabase::addFirebirdConnection(connectionName, TDatabase::localServerHost(), path, QString(),
                                               QString());
    // The connection above is set up but not yet opened, so there is still time to put the file in
    // its place.
    if (!QFileInfo::exists(path)) {
        beginStep(TProgramStartupTexts::tr("Extracting database"));
        if (!TDatabase::extractResourceDatabase(result, localDb.databaseName())) {
            result.addContext(TProgramStartupTexts::tr("Extract local database failed."));
            return false;
        }
        // A file unpacked just now has not been through a run, so the flag is taken back. It is
        // saved at once, before a later step can fail and leave the old value in the settings
        // file.
        if (settings->programRunOnce) {
            settings->programRunOnce = false;
            settings->saveToIni();
        }
    }
    if (!settings->programRunOnce && settings->databaseCloud && QFileInfo::exists(settings->iniFileAbsolutePath()))
        settings->saveCloudSettings(false);

    beginStep(TProgramStartupTexts::tr("Connecting to local database"));
    if (!localDb.open()) {
        const QSqlError error = localDb.lastError();
        result.setDatabaseError(QStringLiteral("%1 (code %2)").arg(error.text(), error.nativeErrorCode()));
        m_localUnreadable = true;
        return false;
    }
    int version = 0, contentVersion = 0;
    if (!TDatabase::readVersions(result, localDb, version, contentVersion)) {
        result.addContext(TProgramStartupTexts::tr("Cannot get local database version."));
        m_localUnreadable = true;
        return false;
    }
    // Tested before the upgrade, so a read-only file is reported as such and not as an upgrade
    // that failed.
    if (!localDatabaseWritable(result, localDb)) {
        m_localUnreadable = true;
        return false;
    }
    // If the program's version were 12, a file at 10 would be upgraded here and read again, one at
    // 12 would go straight on, and one at 13 would skip this part and be refused at the end.
    if (version < programDatabaseVersion) {
        beginStep(TProgramStartupTexts::tr("Upgrading local database"));
        QString error;
        // a cloud copy takes no content of its own: the school's content comes at login
        const int contentLimit = settings->databaseCloud ? -1 : 0;
        // During the first stage there is no shared progress form, so one is made on top of the
        // splash. Without a splash the form of a task that is already running is used, if there is
        // one.
        if (m_splash) {
            auto *form = new TProgressForm(m_splash, TProgramStartupTexts::tr("Database upgrade in progress"), true,
                                           TProgressForm::animHourglass);
            form->show();
            processPending();
            // The callback holds a plain pointer. That is enough as long as it is called just
            // while upgradeDatabase() runs, since the form is deleted after that.
            error = TDatabase::upgradeDatabase(localDb, version, programDatabaseVersion, contentVersion, contentLimit,
                                               [form](int value, int maximum) {
                                                   form->setProgressValueMaximum(value, maximum);
                                               });
            processPending();
            form->close();
            form->deleteLater();
        } else {
            // This form belongs to other code and may be gone before the upgrade ends. The
            // QPointer becomes null then, and the progress is dropped instead of being sent to a
            // deleted object.
            QPointer<TProgressForm> shared = currentProgressForm();
            error = TDatabase::upgradeDatabase(localDb, version, programDatabaseVersion, contentVersion, contentLimit,
                                               [shared](int value, int maximum) {
                                                   if (shared)
                                                       shared->setProgressValueMaximum(value, maximum);
                                               });
        }
        // m_localUnreadable stays false on this way out, so a failed upgrade ends with its message
        // and without an offer to replace the file.
        if (!error.isEmpty()) {
            result.setDatabaseError(TProgramStartupTexts::tr("Local database upgrade failed."), error);
            return false;
        }
        // Both numbers are read from the file again and not assumed, because the settings are to
        // hold what the upgrade really left, the content version included.
        if (!TDatabase::readVersions(result, localDb, version, contentVersion)) {
            result.addContext(TProgramStartupTexts::tr("Cannot get local database version after upgrade."));
            return false;
        }
    }
    if (version <= programDatabaseVersion) {
        // openCloudSession() later compares the service's content version with the number kept
        // here to decide whether the local content has to be updated.
        settings->localDatabaseVersion = version;
        settings->localContentVersion = contentVersion;
        return true;
    }
    result.setDatabaseError(
        TProgramStartupTexts::tr("Your local database is a later version than this version of the software "
                                 "supports.")
        + QStringLiteral("\n\n")
        + TProgramStartupTexts::tr("Please download a software update for %1 from:").arg(settings->programName)
        + QStringLiteral("\n\n") + TMakerAddresses::instance().supportUrl);
    return false;
}

// Opens the shared database and takes it only at exactly the program's schema version. Unlike the
// local file it is not upgraded from here: an older one sends the user to the administrator, a
// newer one to a program update. The caller shows the result.
bool TProgramStartup::connectNetworkDatabase(TTaskResult &result, const QString &connectionName, QSqlDatabase &db)
{
    TProgramSettings *settings = programSettings();
    db = TDatabase::addFirebirdConnectionPort(connectionName, settings->databaseServer, settings->databaseName,
                                              settings->databaseLoginName, settings->databasePassword,
                                              settings->databasePort);
    if (!db.open()) {
        result.setDatabaseError(TProgramStartupTexts::tr("Connect to network database has failed."),
                                db.lastError().text());
        return false;
    }
    int version = 0, contentVersion = 0;
    if (!TDatabase::readVersions(result, db, version, contentVersion)) {
        result.addContext(TProgramStartupTexts::tr("Getting the network database version has failed."));
        return false;
    }
    const QString support = TMakerAddresses::instance().supportUrl;
    if (version == programDatabaseVersion) {
        // Set for a database that others look after; the two cloud connect functions set it too.
        settings->adviseContactInstructor = true;
        return true;
    }
    if (version > programDatabaseVersion) {
        result.setDatabaseError(
            TProgramStartupTexts::tr(
                "Your network database is a later version than this version of the software supports.")
            + QStringLiteral("\n\n")
            + TProgramStartupTexts::tr("Please download a software update for %1 from:").arg(settings->programName)
            + QStringLiteral("\n\n") + support);
    } else {
        result.setDatabaseError(
            TProgramStartupTexts::tr("Your network database needs to be upgraded to suit this version of %1.")
                .arg(settings->programName)
            + QStringLiteral("\n\n")
            + TProgramStartupTexts::tr(
                "Your system administrator will need to download the dbUpgrade utility for your server "
                "from:")
            + QStringLiteral("\n\n") + support);
    }
    return false;
}

qint64 TProgramStartup::freeDiskBytes(const QString &folder) const
{
    return TDiskSpace::freeBytes(folder);
}

// Looks at the engine's temporary folder and at the data folder, which may be on different disks,
// and stops with a box at the first one that is too full. It runs before the databases are opened
// and again before the data load after login.
bool TProgramStartup::checkDiskSpace(QWidget *parent)
{
    const QStringList folders{firebirdTempFolder(), programSettings()->dataFolder()};
    for (const QString &folder : folders) {
        const qint64 free = freeDiskBytes(folder);
        // A negative number means the free space is not known, and that does not hold up the
        // start. Exactly the minimum is still enough.
        if (free < 0 || free >= minimumFreeDiskBytes)
            continue;
        showErrorBox(parent, TProgramStartupTexts::tr("Disk Full"),
                     TDiskSpace::fullText(folder, free, programSettings()->programName), true);
        return false;
    }
    return true;
}

// Writes a version number over itself inside a transaction and rolls it back, so the file's data
// stay as they were whatever the answer is.
bool TProgramStartup::localDatabaseWritable(TTaskResult &result, QSqlDatabase localDb)
{
    // a file that opens but cannot be written (read-only, cut short) fails here
    // rather than at the first save
    QSqlQuery probe(localDb);
    // If no transaction can be started the update is not tried, because it could not be taken
    // back.
    const bool ok = localDb.transaction() && probe.exec(QStringLiteral("update G_VERSION set VERSION_NUM = VERSION_NUM"));
    // When the update failed the error is in the query; when transaction() failed the query never
    // ran and the error is in the connection. It is copied before rollback(), which could replace
    // it.
    const QSqlError error = probe.lastError().isValid() ? probe.lastError() : localDb.lastError();
    localDb.rollback();
    if (ok)
        return true;
    result.setDatabaseError(TProgramStartupTexts::tr("The local database cannot be written."),
                            QStringLiteral("%1 (code %2)").arg(error.text(), error.nativeErrorCode()));
    return false;
}

// Just asks; rebuildLocalDatabase() does the work. connectDatabases() comes here in cloud mode
// alone, where the file can be unpacked again and receives the school's content at login.
bool TProgramStartup::askRebuildLocalDatabase(const TTaskResult &result)
{
    return askQuestionBox(m_splash, TProgramStartupTexts::tr("Local Database Error"),
                          TProgramStartupTexts::tr("The copy of the school's data kept on this computer cannot be "
                                                   "used.  %1 can make it again; nothing stored in your Cloud "
                                                   "service is lost.\n\nDo you wish to rebuild it now?")
                              .arg(programSettings()->programName),
                          result, TProgramStartupTexts::tr("Rebuild"), TProgramStartupTexts::tr("Close"),
                          QMessageBox::Yes);
}

// Moves the unusable file out of the way and calls connectLocalDatabase() again. That call finds
// no file, unpacks a new one and goes through the same tests with it.
bool TProgramStartup::rebuildLocalDatabase(TTaskResult &result, const QString &connectionName, QSqlDatabase &localDb)
{
    // Taken first, because the handle is emptied two lines further on and no longer knows its file
    // then.
    const QString path = localDb.databaseName();
    localDb.close();
    // Qt can remove a connection cleanly only when no handle refers to it any more, so the
    // caller's handle is let go before the removal. The new attempt can then use the same name.
    localDb = QSqlDatabase();
    TDatabase::removeConnection(connectionName);
    result.clear();
    // the broken file is kept beside for a look, replacing an older one
    const QString kept = path + QStringLiteral(".broken");
    // QFile::rename() does not overwrite, so an older kept file has to go first.
    QFile::remove(kept);
    // Keeping the old file is second to getting a new one: if it cannot be renamed it is deleted.
    // The error comes up when the file is there and can be neither renamed nor deleted.
    if (QFile::exists(path) && !QFile::rename(path, kept) && !QFile::remove(path))
        return result.setDatabaseError(TProgramStartupTexts::tr("The local database %1 cannot be replaced.")
                                           .arg(QDir::toNativeSeparators(path)));
    m_localUnreadable = false;
    return connectLocalDatabase(result, connectionName, localDb);
}

// Asked after a failed network connection. No is the default button, so pressing Enter does not
// move the user to other data unawares; the network error is in the details.
bool TProgramStartup::askUseLocalDatabase(const TTaskResult &result)
{
    TMessageBox box(
        QMessageBox::Critical, TProgramStartupTexts::tr("Network Database Error"),
        TProgramStartupTexts::tr("%1 can't connect to your network database.  Do you wish to use the local database "
                                 "on this computer?")
            .arg(programSettings()->programName),
        QMessageBox::Yes | QMessageBox::No, m_splash);
    box.setDefaultButton(QMessageBox::No);
    box.setDetailedText(result.text());
    // A wait cursor set by the work in progress would otherwise stay over the question. Override
    // cursors are stacked, so this one has to be taken off again after the answer.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = box.exec();
    QGuiApplication::restoreOverrideCursor();
    return answer == QMessageBox::Yes;
}

// Makes the same choice of connections as connectDatabases(), but a network failure does not lead
// to the local file, and there is no offer to rebuild. Errors are shown here over the given
// parent. The reconnect flag changes the wording and nothing else.
bool TProgramStartup::connectLocalOrNetwork(QSqlDatabase &mainDb, QSqlDatabase &localDb, QWidget *parent,
                                            bool reconnect)
{
    TProgramSettings *settings = programSettings();
    TTaskResult result;
    QString name = TDatabase::mainConnectionName();
    // Cloud mode goes first, as in connectDatabases(): with both flags set, the network database
    // is not tried.
    if (!settings->databaseCloud && settings->databaseRemote) {
        if (connectNetworkDatabase(result, TDatabase::mainConnectionName(), mainDb)) {
            name = TDatabase::localConnectionName();
        } else {
            showErrorBox(parent, TProgramStartupTexts::tr("Network Database Error"),
                         reconnect ? TProgramStartupTexts::tr("We couldn't reconnect to the network database!")
                                   : TProgramStartupTexts::tr(
                                       "We couldn't connect to the network database using the information "
                                       "specified.  Please check your settings."),
                         result, false);
            return false;
        }
    }
    if (!connectLocalDatabase(result, name, localDb)) {
        showErrorBox(parent, TProgramStartupTexts::tr("Local Database Error"),
                     reconnect ? TProgramStartupTexts::tr("We couldn't reconnect to the local database!")
                               : TProgramStartupTexts::tr("We couldn't connect to the local database!"),
                     result, true);
        return false;
    }
    // The name is still the main one when no network database was opened. The local connection
    // then serves as both.
    if (name == TDatabase::mainConnectionName())
        mainDb = localDb;
    return true;
}

bool TProgramStartup::connectWithSettings(QSqlDatabase &mainDb, QSqlDatabase &localDb, QWidget *parent)
{
    return connectLocalOrNetwork(mainDb, localDb, parent, false);
}

bool TProgramStartup::reconnectDatabases(QSqlDatabase &mainDb, QSqlDatabase &localDb, QWidget *parent)
{
    return connectLocalOrNetwork(mainDb, localDb, parent, true);
}

// ---------------------------------------------------------------------------
// Data load after login

bool TProgramStartup::runTableStep(const TStartupLoader &loader, const TStartupLoadContext &context,
                                   TTaskResult &result)
{
    // Runs one entry and returns false just when the load has to end, which takes a Plain loader
    // that failed with its stop flag set. Other problems are shown and passed over. A step that is
    // switched off passes without its text being shown.
    if (loader.loadSwitch && !loadSwitch(loader.loadSwitch))
        return true;
    beginStep(TProgramStartupBaseTexts::tr(loader.stepText));
    // The callers use one result for the whole table, so the error of an earlier step that did not
    // stop the load has to be cleared here.
    result.clear();
    switch (loader.kind) {
    case TStartupLoader::Plain:
        if (loader.load && !loader.load(result, context)) {
            // A loader may return false without giving a reason. The box needs one, so a general
            // text is put in.
            if (result.isOk())
                result.set(TProgramStartupTexts::tr("The data could not be read."), TTaskResult::etGeneralError);
            stepProblem(result);
            return !loader.stopOnFailure;
        }
        return true;
    case TStartupLoader::ErrorLines: {
        const QStringList lines = loader.lines ? loader.lines(context) : QStringList();
        if (!lines.isEmpty()) {
            // The heading follows the switch of the entry: lsMelody gets the melody text, and
            // another ErrorLines entry, including one attached with setStartupLineLoader(), gets
            // the harmony text.
            const bool melody = loader.loadSwitch == lsMelody;
            result.set((melody ? TProgramStartupTexts::tr("Melody data error:")
                               : TProgramStartupTexts::tr("Harmony data error:"))
                           + QLatin1Char('\n') + lines.join(QLatin1Char('\n')),
                       TTaskResult::etGeneralError);
            stepProblem(result);
        }
        return true;
    }
    case TStartupLoader::ErrorText: {
        const QString text = loader.text ? loader.text(context) : QString();
        if (!text.isEmpty()) {
            result.set(TProgramStartupTexts::tr("Melody interval error: ") + text, TTaskResult::etGeneralError);
            stepProblem(result);
        }
        return true;
    }
    }
    return true;
}

// Phase one: the admin manager first, then the table entries marked 1. No session is put into the
// context, so these loaders have just the database to work with.
bool TProgramStartup::loadReferenceData(const QSqlDatabase &database)
{
    TTaskResult result;
    if (!loadAdminManager(database, result)) {
        stepProblem(result);
        return false;
    }
    TStartupLoadContext context;
    context.database = database;
    for (const TStartupLoader &loader : startupLoaders()) {
        if (loader.phase == 1 && !runTableStep(loader, context, result))
            return false;
    }
    return true;
}

// Phase two: the entries marked 2, which also get the session. Jazz harmony, topics and LTI tasks
// are treated apart because their switches or texts need more than runTableStep() offers. The
// first step that has to stop the load returns false, and the media store and the wait for the
// sounds are then not reached.
bool TProgramStartup::loadContentData(TAppSession *session, const QSqlDatabase &mainDatabase)
{
    TTaskResult result;
    TStartupLoadContext context;
    context.session = session;
    context.database = mainDatabase;
    const TProgramSettings *settings = programSettings();
    for (const TStartupLoader &loader : startupLoaders()) {
        if (loader.phase != 2)
            continue;
        // Two switches govern this step: the one for chords is tested here, its own in
        // runTableStep().
        if (loader.loadSwitch == lsJazzHarmony && !loadSwitch(lsChords))
            continue;
        if (loader.loadSwitch == lsTopicManager) {
            // the text shows even when the topics are not loaded
            if (!loadSwitch(lsTopicManager)) {
                beginStep(TProgramStartupBaseTexts::tr(loader.stepText));
                continue;
            }
            bool loaded;
            {
                // The scope covers the topic load alone: the inner block ends it before the
                // outcome is looked at.
                TDiagnosticScope scope(QStringLiteral("topic manager load"), QStringLiteral("program_startup"));
                loaded = runTableStep(loader, context, result);
            }
            if (!loaded)
                return false;
            // Set after the step has really run. When it is switched off, the flag keeps the value
            // it had.
            topicsLoaded = true;
            continue;
        }
        if (loader.loadSwitch == lsLtiTasks) {
            if (!loadSwitch(lsLtiTasks))
                continue;
            // The text has a place for the name of the learning platform, which runTableStep()
            // would leave unfilled. So its work is done here: text, clear, load. A failure ends
            // the load without a look at the stop flag.
            beginStep(TProgramStartupBaseTexts::tr(loader.stepText).arg(settings->ltiLaunch.lmsName()));
            result.clear();
            if (loader.load && !loader.load(result, context)) {
                stepProblem(result);
                return false;
            }
            continue;
        }
        if (!runTableStep(loader, context, result))
            return false;
    }
    // every content load ends with a new media store, whichever tables it read
    replaceContentFileStore(mainDatabase);
    // Collects the worker started in runSteps(). The tables have been loading beside it, so the
    // wait lasts just for what is left.
    if (settings->fluidsynth_load_fonts && !waitSoundLoading(result)) {
        stepProblem(result);
        return false;
    }
    return true;
}

// The second stage, called after login. It puts a progress window around both phases and turns
// exceptions into a box and a false, so the caller does not have to catch anything from the
// loaders.
bool TProgramStartup::loadSessionData(TAppSession *session, QWidget *parent)
{
    const TProgramSettings *settings = programSettings();
    // the login fills the local copy with the school's content
    if (!checkDiskSpace(parent))
        return false;
    bool ok = false;
    try {
        TLongRunningTask task(true, parent, settings->programName, true, progressAnimationFor(settings->databaseCloud),
                              500);
        // Asked for once the task exists. From here stepMessage() and stepProblem() use this form,
        // as run() has cleared the splash pointer.
        m_progressForm = currentProgressForm();
        stepTimer.restart();
        // These tasks have a meaning only for a start from a learning platform. This function does
        // not switch them on again, so they stay off for later loads with the same object.
        if (!settings->ltiLaunched)
            setLoadSwitch(lsLtiTasks, false);
        const QSqlDatabase &local = session->localDatabase();
        const QSqlDatabase &main = session->mainDatabase();
        // Reference tables come from the local file when it is open, which saves asking a network
        // or cloud database for them. Content is read from the main database in each case.
        const QSqlDatabase &reference = local.isOpen() ? local : main;
        ok = loadReferenceData(reference);
        if (ok)
            ok = loadContentData(session, main);
        // Cleared while the task still exists, because the task goes out of scope at the end of
        // this block. The catch branch does the same for the other way out.
        m_progressForm = nullptr;
    } catch (...) {
        m_progressForm = nullptr;
        showErrorBox(parent, TProgramStartupTexts::tr("Data load exception"),
                     TProgramStartupTexts::tr("An exception has occurred during step '%1'.").arg(stepName), true);
        ok = false;
    }
    return ok;
}

// Renews the translated names in lists that are already loaded. They must not be emptied or loaded
// anew here, since pointers into them would be left dangling.
void TProgramStartup::releaseStartupData(TAppSession *)
{
    Ti18nSystem::instance()->refreshLanguageNames();
    // the lists loaded at login are translated again in place: levels hold pointers into them
    TScaleList::instance().translateAndSort();
    TChordData::instance().translateAndSort();
    TTonalityData::instance().translateNames();
    TTimeSigData::instance().translateNames();
    TRhythmStyleData::instance().translateNames();
}

// ---------------------------------------------------------------------------
// Cloud session

bool connectCloudDatabase(QSqlDatabase &db, QWidget *parent, const QString &connectionName, const QString &school,
                          const QString &login, const QString &password, const QSqlDatabase &store)
{
    // Opens a session with school code, user name and password. The connection is set up here
    // under the given name; openCloudSession() does the login and the version checks. The store is
    // the local database that content updates may go into, and it may be an invalid one.
    TProgramSettings *settings = programSettings();
    settings->adviseContactInstructor = true;
    db = TDatabase::addCloudConnection(connectionName, school, login, password, settings->appNum,
                                       settings->cloudV2UseSSL, settings->cloudHost);
    return openCloudSession(db, parent, store);
}

bool connectCloudDatabaseWithToken(QSqlDatabase &db, QWidget *parent, const QString &connectionName,
                                   const QString &url, const QString &token, const QSqlDatabase &store)
{
    // The same with an address and a token, such as acceptLaunchUrl() keeps, in place of school,
    // name and password.
    TProgramSettings *settings = programSettings();
    settings->adviseContactInstructor = true;
    db = TDatabase::addCloudTokenConnection(connectionName, url, token, settings->appNum, settings->cloudV2UseSSL);
    return openCloudSession(db, parent, store);
}

namespace {

// Builds the HTML text for a service whose schema version differs from the program's. The flag is
// true when the service is the older one, and the user is then pointed to a program that fits it.
QString versionMessage(bool cloudTooOld, const QString &program, const QString &schoolValue)
{
    const QString download = TMakerAddresses::instance().downloadUrl;
    // the school value comes from the server: encoded in the address, escaped in the text
    const QString href = (download + QStringLiteral("?schoolcode=")
                          + QString::fromLatin1(QUrl::toPercentEncoding(schoolValue)))
                             .toHtmlEscaped();
    const QString shown = download.toHtmlEscaped();
    QString body;
    // The values go into the text in one arg() call, which fills all places in a single pass. In
    // separate calls an ampersand in the school value, encoded as %26, could be taken for a place
    // number.
    if (cloudTooOld)
        body = TProgramStartupTexts::tr(
                   "You have a later version of %1 than your cloud service supports.<p>Your cloud service "
                   "needs to be upgraded to suit this version of %1 (%2).<p>Download the correct version of "
                   "%1 for your cloud service from <a href=\"%3\">%4</a>.<p>")
                   .arg(program.toHtmlEscaped(), TProgramVersionInfo::instance()->versionText().toHtmlEscaped(), href,
                        shown);
    else
        body = TProgramStartupTexts::tr(
                   "Your cloud service requires a later version of %1.<p>Download the correct version of %1 "
                   "for your cloud service from <a href=\"%2\">%3</a>.<p>")
                   .arg(program.toHtmlEscaped(), href, shown);
    return QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>");
}

} // namespace

namespace {

// The local database for content updates: the given store when it is an
// open-able local (not cloud) connection, else the local file on a connection of its own.
QSqlDatabase contentUpdateStore(const QSqlDatabase &store, bool &own)
{
    // Tells the caller who is responsible: with true the connection was made here, and the caller
    // has to close and remove it.
    own = false;
    // The cast gives a pointer for a connection on the cloud driver, so a cloud database is not
    // mistaken for the local file.
    if (store.isValid() && !store.databaseName().isEmpty() && !qobject_cast<THttpIBase::Driver *>(store.driver())) {
        // open() needs a handle that is not const. The copy shares the connection, so opening it
        // opens the given store as well, and it stays open afterwards.
        QSqlDatabase copy = store;
        if (copy.isOpen() || copy.open())
            return copy;
    }
    own = true;
    QSqlDatabase local = TDatabase::addFirebirdConnection(QStringLiteral("korvun5update"), TDatabase::localServerHost(),
                                                          programSettings()->localDatabasePath(), QString(), QString());
    // The outcome is not looked at here: openCloudSession() asks isOpen() and reports the
    // connection's error.
    local.open();
    return local;
}

} // namespace

// Logs in and makes both sides fit. After the login it compares the schema versions, stores the
// login in the settings, brings older local content up to the service's version and, where needed,
// fetches the browser content. True means that all of this worked; on the other ways out a box has
// been shown.
bool openCloudSession(QSqlDatabase &db, QWidget *parent, const QSqlDatabase &store)
{
    TProgramSettings *settings = programSettings();
    // The proxy has to be in place before open() sends the first request.
    settings->applyProxy();
    const QString program = settings->programName;
    TTaskResult result;
    TCloudLoginData login;
    auto *driver = qobject_cast<THttpIBase::Driver *>(db.driver());
    if (driver) {
        db.open();
        const TTaskResult last = driver->lastTaskResult();
        result.set(last.message(), last.errorType(), last.details());
        // Covers a connection that stayed closed although the driver reported no error. Without
        // this the code below would go on to read versions from a closed database.
        if (result.isOk() && !db.isOpen())
            result.set(db.lastError().text(), TTaskResult::etSqlErrorConnection);
        // Read after a failed login as well, because the error box at the end needs the waiting
        // time from it.
        driver->loginData(login);
    } else {
        result.set(TProgramStartupTexts::tr("No database driver for cloud connection."),
                   TTaskResult::etSqlErrorConnection);
    }

    if (result.isOk()) {
        const QString serviceError = TProgramStartupTexts::tr("Cloud Service Error");
        int version = 0, contentVersion = 0;
        if (!TDatabase::readVersions(result, db, version, contentVersion)) {
            showErrorBox(parent, serviceError, TProgramStartupTexts::tr("Cannot get cloud service version."), result,
                         true);
            return false;
        }
        // The schema has to match exactly. If the program's version were 12, a service at 11 would
        // have to be upgraded, and one at 13 would need a newer program.
        if (version < programDatabaseVersion) {
            showErrorBox(parent, serviceError, versionMessage(true, program, login.schoolCode), false);
            return false;
        }
        if (version > programDatabaseVersion) {
            showErrorBox(parent, serviceError, versionMessage(false, program, login.schoolCode), false);
            return false;
        }
        // Comes after the version tests, so a service that does not fit leaves no login data in
        // the settings.
        settings->setCloudSession(login);
        // With local content at 40, a service at 39 is refused here, one at 40 needs nothing, and
        // one at 41 or more starts the update below.
        if (contentVersion < settings->localContentVersion) {
            TTaskResult detail;
            showErrorBox(parent, serviceError,
                         TProgramStartupTexts::tr("Cloud content version %1, precedes local content version %2.")
                             .arg(contentVersion)
                             .arg(settings->localContentVersion),
                         detail, true);
            return false;
        }
        if (contentVersion > settings->localContentVersion) {
            // the local database follows the cloud's content, one bundle at a time
            bool own = false;
            TTaskResult detail;
            {
                // The inner block ends the life of this handle before removeDatabase() is called.
                // Qt warns about a connection removed while a handle is left, and that connection
                // stops working.
                QSqlDatabase local = contentUpdateStore(store, own);
                if (local.isOpen()) {
                    TContentUpdate update(parent, local);
                    detail = update.run(contentVersion);
                } else {
                    detail.set(TProgramStartupTexts::tr("The local database is not open."),
                               TTaskResult::etDatabaseError, local.lastError().text());
                }
                if (own)
                    local.close();
            }
            if (own)
                QSqlDatabase::removeDatabase(QStringLiteral("korvun5update"));
            if (!detail.isOk()) {
                showErrorBox(parent, serviceError,
                             TProgramStartupTexts::tr("An error has occurred while updating content."), detail, true);
                return false;
            }
        }
        if (settings->noCloudSessionData()) {
            QByteArray bytes;
            TTaskResult fetch;
            const QString url = TMakerAddresses::instance().contentUrl + QStringLiteral("browser_content.json");
            // The bytes are parsed only after a good download. Both calls report into the same
            // result, so one box serves for either failure.
            if (!getSmallFile(fetch, parent, TProgramStartupTexts::tr("Checking browser content"), url, bytes, true)
                || !settings->parseBrowserContent(fetch, bytes)) {
                showErrorBox(parent, serviceError,
                             TProgramStartupTexts::tr("An error has occurred while fetching browser content."), fetch,
                             true);
                return false;
            }
        }
        return true;
    }

    // a refused or failed session changes no setting: the service's address
    // stays for the next attempt and the next start
    showCloudSessionError(parent, result, login.retryAfterSecs);
    return false;
}

// Chooses title and text by the type of the error. Some types show the service's own message, some
// a fixed text, and the network and default branches add the result as detail. The result is a
// copy, so replacing its message does not reach the caller.
void showCloudSessionError(QWidget *parent, TTaskResult result, int retryAfterSecs)
{
    const TProgramSettings *settings = programSettings();
    const QString program = settings->programName;
    const QString title = TProgramStartupTexts::tr("Cloud service not available");
    // An error without a message becomes a general one that keeps the old type number in its text.
    // The switch below then takes the default branch, whatever the type was before.
    if (result.message().isEmpty())
        result.set(
            TProgramStartupTexts::tr("Error type %1 received without error message.").arg(int(result.errorType())),
            TTaskResult::etGeneralError);
    const QString school = settings->cloudSchool;
    QString message = result.message();
    switch (result.errorType()) {
    case TTaskResult::etUserCancelled:
    case TTaskResult::etNetworkKilled:
        showErrorBox(parent, title, message, false);
        break;
    case TTaskResult::etNetworkError:
        message = TProgramStartupTexts::tr(
                      "%1 couldn't connect to your Cloud service, please check the following items and try "
                      "again later:")
                      .arg(program)
                  + QStringLiteral("\n\n")
                  + TProgramStartupTexts::tr("- internet connection is working correctly in your browser,")
                  + QStringLiteral("\n")
                  + TProgramStartupTexts::tr("- firewall or parental controls are allowing %1 access to the internet,")
                        .arg(program)
                  + QStringLiteral("\n")
                  + TProgramStartupTexts::tr("- proxy server configuration (generally only on school networks).");
        showErrorBox(parent, title, message, result, false);
        break;
    case TTaskResult::etInvalidSchoolCode:
    case TTaskResult::etLoginFailed:
        // Both types share one text, so the box does not tell which of the three entries was
        // wrong. A waiting time of 30 gives "try again in 30 seconds" instead; 0 means there is
        // none.
        if (retryAfterSecs > 0)
            showErrorBox(parent, TProgramStartupTexts::tr("Login"),
                         TProgramStartupTexts::tr("Too many attempts; try again in %1 seconds.").arg(retryAfterSecs),
                         false);
        else
            showErrorBox(parent, TProgramStartupTexts::tr("Login"),
                         TProgramStartupTexts::tr("Your school code, user name or password are incorrect!"), false);
        break;
    case TTaskResult::etSchoolDisabled:
        // The word EMPTY stands for a service that gave no text of its own. Another message is
        // shown as it was received.
        if (message == QLatin1String("EMPTY"))
            message = TProgramStartupTexts::tr("School code %1 is disabled.").arg(school);
        showErrorBox(parent, title, message, false);
        break;
    case TTaskResult::etProgramDisabled:
        if (message == QLatin1String("EMPTY"))
            message = TProgramStartupTexts::tr("Program %1 is disabled for school code %2.").arg(program, school);
        showErrorBox(parent, title, message, false);
        break;
    case TTaskResult::etUserNoProgram:
        showErrorBox(parent, title, TProgramStartupTexts::tr("You are not authorised for %1.").arg(program), false);
        break;
    case TTaskResult::etProgramNoStudents:
        showErrorBox(parent, title,
                     QStringLiteral("Student logins disabled at school %1 for program %2.").arg(school, program),
                     false);
        break;
    case TTaskResult::etUserDisabled:
        showErrorBox(parent, title, TProgramStartupTexts::tr("Your account is disabled."), false);
        break;
    case TTaskResult::etUserDisabledCrm:
        showErrorBox(parent, title, TProgramStartupTexts::tr("Your account has been disabled."), false);
        break;
    // Catches the types without a branch of their own and the errors that came without a message;
    // the details still show the result.
    default:
        showErrorBox(
            parent, title,
            TProgramStartupTexts::tr("%1 couldn't connect to your Cloud service, please try again later.").arg(program),
            result, false);
        break;
    }
}
