/*
 * Tests how the program's language choice reaches translations, locale formats, the database
 * language list and an external help viewer. The slots work on a temporary folder with empty
 * collection files and on a fake viewer program that writes its start line and received commands
 * to a log, which the tests read back. Ti18nSystem, THelpSystem, the default QLocale, the log and
 * the running viewer are shared by the slots, which Qt Test runs in declaration order. A slot
 * therefore sets the language it needs first, and one that changes a setting for a single check
 * puts it back.
 */
#include "widgets/forms.h"
#include "core/resources.h"
#include "widgets/helpsystem.h"
#include "app/i18n.h"
#include "app/programwiring.h"
#include "courses/coursetimeslot.h"
#include "settings/makeraddresses.h"
#include "settings/programsettings.h"
#include "shelltestenv.h"
#include "tests/support/firebirdfixture.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/sintcomdrill.h"
#include "topics/intervals/sintcomdrillform.h"
#include "topics/intervals/sintrecdrill.h"
#include "topics/intervals/sintrecdrillform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcessEnvironment>
#include <QWidget>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QDirIterator>
#include <QXmlStreamReader>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QtTest>

namespace {

// An unopenable file gives an empty string, so a test polling the log before the viewer has
// created it counts zero commands instead of failing.
QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Opening for writing creates the file and truncates an existing one. QVERIFY here leaves this
// helper only: a failure is recorded, but the calling code runs on.
void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

// The slots are not independent: the viewer process started in one may still be running in the
// next, and a language list loaded once stays in the singleton.
class TestI18nHelp : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots and points the search paths, help folder and viewer at test
    // copies, so that no installed translation or collection decides a result.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Korvun Software"));
        registerSearchPaths();
        QVERIFY(m_dir.isValid());
        QDir().mkpath(m_dir.filePath(QStringLiteral("i18n")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("help")));
        // setSearchPaths replaces what a prefix stood for, so these two calls have to come after
        // registerSearchPaths(). From then on "i18n:" and "lessons:" resolve inside the temporary
        // folder.
        QDir::setSearchPaths(QStringLiteral("i18n"), {m_dir.filePath(QStringLiteral("i18n"))});
        QDir::setSearchPaths(QStringLiteral("lessons"), {m_dir.filePath(QStringLiteral("lessons"))});
        // Empty files are enough because the tests look at which collection is chosen, not at its
        // content. Having two gives the language change something to switch between, while fr_FR
        // has none and shows the fallback.
        touch(m_dir.filePath(QStringLiteral("help/selvane5-en_US.qhc")));
        touch(m_dir.filePath(QStringLiteral("help/selvane5-de_DE.qhc")));
        programSettings()->setAppNum(1);
        THelpSystem *help = THelpSystem::instance();
        help->setHelpFolder(m_dir.filePath(QStringLiteral("help")));
        help->setViewerProgram(QStringLiteral(FAKE_ASSISTANT));
        m_log = m_dir.filePath(QStringLiteral("assistant.log"));
        // A child process gets its environment when it starts, so the log path must be set before
        // the first help request.
        qputenv("FAKE_ASSISTANT_LOG", m_log.toLocal8Bit());
    }

    // The singletons go while m_dir still exists, because the temporary folder is deleted only
    // with the test object.
    void cleanupTestCase()
    {
        THelpSystem::deleteInstance();
        Ti18nSystem::deleteInstance();
    }

    // The i18n folder is still empty at this point, so the mock language works without a
    // translation file: it swaps the case of the source text, turning "Loading Fonts" into
    // "lOADING fONTS".
    void mockLanguageSwapsCase()
    {
        Ti18nSystem *i18n = Ti18nSystem::instance();
        QVERIFY(i18n->setLanguage(QStringLiteral("en_IV"), true, QStringLiteral("Selvane")));
        QCOMPARE(QCoreApplication::translate("TProgramStartupBase", "Loading Fonts"), QStringLiteral("lOADING fONTS"));
        QCOMPARE(i18n->currentLanguage(), QStringLiteral("en_IV"));
    }

    // Follows the mock language, so it also shows that switching to English takes the case
    // swapping away again. The lesson names use a hyphen, en-US, where the language code has an
    // underscore.
    void englishNeedsNoFiles()
    {
        Ti18nSystem *i18n = Ti18nSystem::instance();
        QVERIFY(i18n->setLanguage(QStringLiteral("en_US"), true, QStringLiteral("Selvane")));
        QVERIFY(!i18n->programTranslator());
        QVERIFY(!i18n->toolkitTranslator());
        QCOMPARE(QCoreApplication::translate("TProgramStartupBase", "Loading Fonts"), QStringLiteral("Loading Fonts"));
        QCOMPARE(i18n->lessonUrlRoot(), QStringLiteral("qrc:/lessons/en-US/"));
        QCOMPARE(i18n->lessonBundleFile(), QStringLiteral("lessons:lessons-en-US.rcc"));
    }

    // Each row fails for its own reason. de_DE is well formed and even has a help collection, but
    // the i18n folder holds no translation for it; the other codes do not have the form xx_XX.
    void refusedLanguagesKeepTheCurrentOne_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("no translation file") << "de_DE";
        QTest::newRow("path in the code") << "../x";
        QTest::newRow("lower-case region") << "en_us";
        QTest::newRow("empty") << "";
    }

    // Starts from a known language and notes the help collection before the refused call, because
    // a refusal must leave both the translation side and the help side as they were.
    void refusedLanguagesKeepTheCurrentOne()
    {
        QFETCH(QString, code);
        Ti18nSystem *i18n = Ti18nSystem::instance();
        QVERIFY(i18n->setLanguage(QStringLiteral("en_US"), true, QStringLiteral("Selvane")));
        const QString collection = THelpSystem::instance()->collectionFile();
        QVERIFY(!i18n->setLanguage(code, true, QStringLiteral("Selvane")));
        QCOMPARE(i18n->currentLanguage(), QStringLiteral("en_US"));
        QCOMPARE(THelpSystem::instance()->collectionFile(), collection);
    }

    // The machine's first start opens in the system's language when the
    // program offers it.
    void systemLanguageCode_data()
    {
        // The expected code is a language the program offers, not the system's own code: fr_CA
        // leads to fr_FR and en_GB to en_US. An empty result means that nothing fits, as for
        // de_DE, which has no translation file.
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("French system") << "fr_FR" << "fr_FR";
        QTest::newRow("Canadian French system") << "fr_CA" << "fr_FR";
        QTest::newRow("language not offered") << "de_DE" << "";
        QTest::newRow("British system") << "en_GB" << "en_US";
        QTest::newRow("C locale") << "C" << "en_US";
    }

    void systemLanguageCode()
    {
        QFETCH(QString, system);
        const QString file = m_dir.filePath(QStringLiteral("i18n/ks_fr_FR.qm"));
        // French counts as offered while this file exists; its content does not matter.
        touch(file);
        const QString code = Ti18nSystem::systemLanguageCode(QLocale(system));
        // Removed before the check, because QTEST returns on failure and a file left behind would
        // make French available to the following rows and slots.
        QFile::remove(file);
        QTEST(code, "expected");
    }

    // Dates and numbers follow the program's language; a system that speaks
    // the language keeps its region's formats.
    void displayLocaleOfALanguage_data()
    {
        // The system locale wins when it speaks the language of the code: fr_FR on fr_CA gives
        // fr_CA. Otherwise the code decides, so en_US on de_DE gives en_US. The C locale passes
        // for English but not for French, and en_IV is treated as en_US.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("French on an English system") << "fr_FR" << "en_US" << "fr_FR";
        QTest::newRow("French on the plain system") << "fr_FR" << "C" << "fr_FR";
        QTest::newRow("French on a Canadian French system") << "fr_FR" << "fr_CA" << "fr_CA";
        QTest::newRow("English on the plain system") << "en_US" << "C" << "C";
        QTest::newRow("English on a British system") << "en_US" << "en_GB" << "en_GB";
        QTest::newRow("English on a German system") << "en_US" << "de_DE" << "en_US";
        QTest::newRow("mock language on a German system") << "en_IV" << "de_DE" << "en_US";
    }

    void displayLocaleOfALanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, system);
        QFETCH(QString, expected);
        QCOMPARE(Ti18nSystem::displayLocale(code, QLocale(system)).name(), expected);
    }

    // Checks both directions: the short formats follow the default locale, and setLanguage() sets
    // that locale. The format noted at the start is compared again at the end, after the locale
    // has been French and then the mock language's.
    void languageSetsTheDefaultLocale()
    {
        Ti18nSystem *i18n = Ti18nSystem::instance();
        QVERIFY(i18n->setLanguage(QStringLiteral("en_US"), true, QStringLiteral("Selvane")));
        const QString englishFormat = shortDateFormat();
        // the short formats are made again when the locale changes
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // The short formats carry the weekday and a four-digit year. 31 December 2035 is a Monday,
        // hence "lun. 31/12/2035" with the French locale.
        QCOMPARE(shortDateFormat(), QStringLiteral("ddd dd/MM/yyyy"));
        QCOMPARE(shortDateTimeFormat(), QStringLiteral("ddd dd/MM/yyyy HH:mm"));
        QCOMPARE(QLocale().toString(QDate(2035, 12, 31), shortDateFormat()), QStringLiteral("lun. 31/12/2035"));
        // choosing a language sets the locale, for open windows too
        QWidget window;
        // The window was made while the default was French, so its locale can match the new
        // default only if the change reaches widgets that already exist.
        QVERIFY(i18n->setLanguage(QStringLiteral("en_IV"), true, QStringLiteral("Selvane")));
        QCOMPARE(QLocale(), Ti18nSystem::displayLocale(QStringLiteral("en_IV")));
        // The result depends on the machine running the test: a system in the C locale keeps C,
        // and any other ends up with an English locale.
        QCOMPARE(QLocale().language(), QLocale::system().language() == QLocale::C ? QLocale::C : QLocale::English);
        QCOMPARE(window.locale(), QLocale());
        QVERIFY(i18n->setLanguage(QStringLiteral("en_US"), true, QStringLiteral("Selvane")));
        QCOMPARE(shortDateFormat(), englishFormat);
    }

    // The viewer is started in the program's language.
    void viewerEnvironment_data()
    {
        // A usable code gives LANG with the UTF-8 suffix and LANGUAGE as full code, colon, short
        // code: fr_FR becomes "fr_FR.UTF-8" and "fr_FR:fr". A malformed or empty code leaves the
        // German values of the base in place.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("systemKept");
        QTest::newRow("French") << "fr_FR" << "fr_FR.UTF-8" << "fr_FR:fr" << false;
        QTest::newRow("mock language") << "en_IV" << "en_US.UTF-8" << "en_US:en" << false;
        QTest::newRow("malformed code") << "fr_FR;x" << "de_DE.UTF-8" << "de" << true;
        QTest::newRow("no code") << "" << "de_DE.UTF-8" << "de" << true;
    }

    void viewerEnvironment()
    {
        QFETCH(QString, code);
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(bool, systemKept);
        QProcessEnvironment base;
        base.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        base.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        // LC_ALL and LC_MESSAGES take precedence over LANG, so they have to disappear when a
        // language is set, or the viewer would still come up in German. HOME stands for unrelated
        // variables, which must pass through unchanged.
        base.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        base.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("de_DE.UTF-8"));
        base.insert(QStringLiteral("HOME"), QStringLiteral("/home/x"));
        const QProcessEnvironment env = THelpSystem::viewerEnvironment(base, code);
        QCOMPARE(env.value(QStringLiteral("LANG")), lang);
        QCOMPARE(env.value(QStringLiteral("LANGUAGE")), language);
        QCOMPARE(env.contains(QStringLiteral("LC_ALL")), systemKept);
        QCOMPARE(env.contains(QStringLiteral("LC_MESSAGES")), systemKept);
        QCOMPARE(env.value(QStringLiteral("HOME")), QStringLiteral("/home/x"));
    }

    // Covers the three kinds of entry for application 1: a named language, one with a NULL name
    // and Chinese. The row of application 2 must not add to the list.
    void languageListFromTheDatabase()
    {
        TFirebirdFixture fx;
        const QString ddl = readAll(QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/schema/300_shell.sql"))
                            + QStringLiteral(
                                "INSERT INTO G_LANGUAGE VALUES ('en_US', 'English');\n"
                                "INSERT INTO G_LANGUAGE VALUES ('zh_CN', 'Chinese');\n"
                                "INSERT INTO G_LANGUAGE VALUES ('de_DE', NULL);\n"
                                "INSERT INTO G_APPLICATION_LANGUAGE VALUES (1, 'zh_CN');\n"
                                "INSERT INTO G_APPLICATION_LANGUAGE VALUES (1, 'de_DE');\n"
                                "INSERT INTO G_APPLICATION_LANGUAGE VALUES (1, 'en_US');\n"
                                "INSERT INTO G_APPLICATION_LANGUAGE VALUES (2, 'en_US');\n"
                                "COMMIT;\n");
        QVERIFY2(fx.create(ddl), qPrintable(fx.lastError()));
        Ti18nSystem *i18n = Ti18nSystem::instance();
        QVERIFY(i18n->loadLanguages(fx.database(), 1));
        // Three codes are linked to application 1, yet the combo box gets two entries because
        // zh_CN is loaded but not offered. English comes first although it was inserted last, and
        // the NULL name is replaced by a text holding the code.
        QCOMPARE(i18n->languages().size(), 3);
        QComboBox combo;
        i18n->fillLanguageCombo(&combo);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemText(0), QStringLiteral("English"));
        QCOMPARE(combo.itemData(0).toString(), QStringLiteral("en_US"));
        QCOMPARE(combo.itemText(1), QStringLiteral("Language code de_DE"));
        // once the list is known, codes outside it are refused
        QVERIFY(!i18n->isAcceptableCode(QStringLiteral("fr_FR")));
        // de_DE passes although it has no translation file, so with a loaded list this check goes
        // by the list. The mock language passes without being in the table.
        QVERIFY(i18n->isAcceptableCode(QStringLiteral("de_DE")));
        QVERIFY(i18n->isAcceptableCode(QStringLiteral("en_IV")));
    }

    // Every administration page's help row names a page the help holds.
    void adminPagesHaveTheirHelp()
    {
        TFirebirdFixture fx;
        // The tables come from the project's own scripts, so the rows checked are the ones the
        // program ships with.
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        QSqlQuery query(fx.database());
        QVERIFY2(query.exec(QStringLiteral("SELECT ADMIN_FORM_ID, HELP_URL FROM G_ADMIN")),
                 qPrintable(query.lastError().text()));
        QStringList missing;
        int rows = 0;
        while (query.next()) {
            ++rows;
            const QString url = query.value(1).toString();
            // The folder and the URL are joined without a separator, so HELP_URL has to begin with
            // a slash. Missing pages are collected rather than failing at once, so one run names
            // them all.
            if (!QFile::exists(QStringLiteral(SELVANE_SOURCE_DIR "/resources/help") + url))
                missing << QStringLiteral("%1 %2").arg(query.value(0).toInt()).arg(url);
        }
        // Without a minimum row count, an empty table would pass the check below.
        QVERIFY(rows > 10);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
    }

    // Four help requests have to produce one START line followed by four CMD lines. A second start
    // would put another START line among them and break the comparisons by position.
    void viewerIsStartedOnceAndDriven()
    {
        QFile::remove(m_log);
        THelpSystem *help = THelpSystem::instance();
        help->setLanguage(QStringLiteral("Selvane"), QStringLiteral("en_US"));
        const QString ns = TMakerAddresses::instance().helpNamespacePrefix + QStringLiteral(".Selvane.5");
        QCOMPARE(help->helpNamespace(), ns);
        help->showHelp(QStringLiteral("general/tech_support.html"));
        help->showDrillHelp(QStringLiteral("S_INTCOM"));
        help->showTopicHelp(QStringLiteral("S_INTCOM"));
        help->showTopicHelp(QString());
        // The viewer is a separate process and logs in its own time, so the test polls for up to
        // five seconds until four commands have arrived, then reads the lines.
        QTRY_COMPARE_WITH_TIMEOUT(readAll(m_log).count(QLatin1String("CMD ")), 4, 5000);
        const QStringList lines = readAll(m_log).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.at(0), QStringLiteral("START -enableRemoteControl -collectionFile ")
                                  + m_dir.filePath(QStringLiteral("help/selvane5-en_US.qhc")));
        QCOMPARE(lines.at(1), QStringLiteral("CMD hide index;setSource qthelp://") + ns
                                  + QStringLiteral("/doc/general/tech_support.html"));
        // The topic code is lower-cased to make the page name, and drill help adds "_d": S_INTCOM
        // gives s_intcom_d.html for the drill and s_intcom.html for the topic.
        QCOMPARE(lines.at(2), QStringLiteral("CMD hide index;setSource qthelp://") + ns
                                  + QStringLiteral("/doc/topics/s_intcom_d.html"));
        QCOMPARE(lines.at(3), QStringLiteral("CMD hide index;setSource qthelp://") + ns
                                  + QStringLiteral("/doc/topics/s_intcom.html"));
        // a topic without a code opens the generic topic page
        QCOMPARE(lines.at(4), QStringLiteral("CMD hide index;setSource qthelp://") + ns
                                  + QStringLiteral("/doc/topics/generic.html"));
    }

    // The help contents list every page outside the topics (whose pages the drills open), the topics'
    // index and the generic topic page, and every page they list exists.
    void contentsListThePages()
    {
        const QString root = QStringLiteral(SELVANE_SOURCE_DIR "/resources/help/");
        QFile qhp(root + QStringLiteral("selvane.qhp"));
        QVERIFY(qhp.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&qhp);
        QSet<QString> listed;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // Any element with a ref is checked, so the files list is covered as well as the
            // contents. The ref is tested as a plain path, so one with an anchor after "#" would
            // count as missing.
            const QString ref = xml.attributes().value(QLatin1String("ref")).toString();
            if (ref.isEmpty())
                continue;
            QVERIFY2(QFile::exists(root + ref), qPrintable(ref));
            // Only a section puts a page in the contents; a ref on another element proves no more
            // than that the file exists.
            if (xml.name() == QLatin1String("section"))
                listed << ref;
        }
        // A syntax error also ends the loop, leaving the set incomplete, so it is reported before
        // pages are called unlisted.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QStringList unlisted;
        QDirIterator pages(root, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
        while (pages.hasNext()) {
            // The path is made relative to the help root to have the same form as the refs, such
            // as "topics/index.html".
            const QString page = QDir(root).relativeFilePath(pages.next());
            // the pages of the other languages have their own contents
            if (QRegularExpression(QStringLiteral("^[a-z]{2}_[A-Z]{2}/")).match(page).hasMatch())
                continue;
            // Of the pages under topics/, these two are needed in the contents:
            // topics/s_intcom.html may be left out, topics/index.html may not. A page in another
            // folder is needed, except under selvane/, which the next condition leaves aside.
            const bool needed = !page.startsWith(QLatin1String("topics/")) || page == QLatin1String("topics/index.html")
                                || page == QLatin1String("topics/generic.html");
            if (needed && !page.startsWith(QLatin1String("selvane/")) && !listed.contains(page))
                unlisted << page;
        }
        // The directory iterator promises no order, so sorting keeps the failure message the same
        // from run to run.
        unlisted.sort();
        QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join(QLatin1Char(' '))));
    }

    // Clicks the real help button of each drill window and follows the request through to the
    // viewer's log, which ties each window to its own page.
    void intervalDrillWindowsOpenTheirPages()
    {
        registerProgramParts();
        THelpSystem *help = THelpSystem::instance();
        help->setLanguage(QStringLiteral("Selvane"), QStringLiteral("en_US"));
        const QString ns = TMakerAddresses::instance().helpNamespacePrefix + QStringLiteral(".Selvane.5");
        // The forms hold pointers to the drills. Declared after them, they are destroyed first, so
        // no form outlives its drill.
        TSIntComDrill comparison(&intComTopic());
        TSIntRecDrill recognition(&intRecTopic());
        TSIntComDrillForm comparisonForm(&comparison);
        TSIntRecDrillForm recognitionForm(&recognition);
        const QList<QPair<QWidget *, QString>> windows{{&comparisonForm, QStringLiteral("s_intcom_d.html")},
                                                       {&recognitionForm, QStringLiteral("s_intrec_d.html")}};
        for (const auto &window : windows) {
            // the running viewer keeps appending to its log
            const int before = readAll(m_log).count(QLatin1String("CMD "));
            // The button is found by its object name, so renaming btnHelp in a form makes the next
            // check fail.
            auto *button = window.first->findChild<QAbstractButton *>(QStringLiteral("btnHelp"));
            QVERIFY(button);
            button->click();
            // Waiting for one command more than before works whether the viewer was already
            // running or is started by this click.
            QTRY_COMPARE_WITH_TIMEOUT(readAll(m_log).count(QLatin1String("CMD ")), before + 1, 5000);
            const QStringList lines = readAll(m_log).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(lines.last(), QStringLiteral("CMD hide index;setSource qthelp://") + ns
                                       + QStringLiteral("/doc/topics/") + window.second);
        }
        // the pages of both topics and of their drill windows are written
        for (const char *page : {"s_intcom", "s_intcom_d", "s_intrec", "s_intrec_d"}) {
            // The log shows which page was asked for, not that it exists, so the sources are
            // checked too. Looking for a heading rules out an empty file.
            QFile file(QStringLiteral(SELVANE_SOURCE_DIR "/resources/help/topics/") + QLatin1String(page)
                       + QStringLiteral(".html"));
            QVERIFY2(file.open(QIODevice::ReadOnly), page);
            QVERIFY(file.readAll().contains("<h1>"));
        }
    }

    // A viewer is started with one collection file, so a language with another collection needs a
    // new process. The old one must be gone as soon as setLanguage() returns, and the next request
    // starts the new one.
    void languageChangeRestartsTheViewer()
    {
        THelpSystem *help = THelpSystem::instance();
        help->showHelp(QStringLiteral("/index.html"));
        QVERIFY(help->isViewerRunning());
        help->setLanguage(QStringLiteral("Selvane"), QStringLiteral("de_DE"));
        QVERIFY(!help->isViewerRunning());
        // Deleted after the old viewer has stopped, so that the new log begins with the START line
        // of the new process.
        QFile::remove(m_log);
        help->showHelp(QStringLiteral("/index.html"));
        // The START line is written before the first command, so once a command is there the line
        // can be checked.
        QTRY_VERIFY_WITH_TIMEOUT(readAll(m_log).contains(QLatin1String("CMD ")), 5000);
        QVERIFY(readAll(m_log).startsWith(QStringLiteral("START -enableRemoteControl -collectionFile ")
                                          + m_dir.filePath(QStringLiteral("help/selvane5-de_DE.qhc"))));
        // no collection for the language: the English one
        help->setLanguage(QStringLiteral("Selvane"), QStringLiteral("fr_FR"));
        QVERIFY(help->collectionFile().endsWith(QLatin1String("/selvane5-en_US.qhc")));
    }

    // The refusal depends on LANG_CURRENT in the settings, not on the language given to
    // THelpSystem, so the test changes just that setting. The user gets one message box with a
    // contact link.
    void noHelpForChinese()
    {
        QVector<TMessageBoxRecord> boxes;
        // The hook answers in place of a real message box, which would block the test. It refers
        // to the local list, so it must be removed before this function ends.
        setMessageBoxHook([&](const TMessageBoxRecord &r) {
            boxes << r;
            return QMessageBox::Ok;
        });
        programSettings()->LANG_CURRENT = QStringLiteral("zh_CN");
        THelpSystem::instance()->showHelp(QStringLiteral("/index.html"));
        // The language and the hook are put back before the checks, since a failing QCOMPARE
        // returns at once and would leave both to the next slot.
        programSettings()->LANG_CURRENT = QStringLiteral("en_US");
        setMessageBoxHook(TMessageBoxHook());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Show Help"));
        QVERIFY2(boxes.first().text.startsWith(
                     QStringLiteral("Help not presently available.  Please contact Korvun Software.<br><a href=")),
                 qPrintable(boxes.first().text));
    }

    // Asks for help with a program path that does not exist and expects one message box naming
    // that path, so that the user can see what failed to start.
    void viewerThatCannotStartIsReported()
    {
        QVector<TMessageBoxRecord> boxes;
        setMessageBoxHook([&](const TMessageBoxRecord &r) {
            boxes << r;
            return QMessageBox::Ok;
        });
        THelpSystem *help = THelpSystem::instance();
        help->setLanguage(QStringLiteral("Selvane"), QStringLiteral("en_US"));
        const QString missing = m_dir.filePath(QStringLiteral("no-such-viewer"));
        help->setViewerProgram(missing);
        help->showHelp(QStringLiteral("/index.html"));
        // Restored before the checks, for the same reason as the hook: a failed check would
        // otherwise leave the wrong program set.
        help->setViewerProgram(QStringLiteral(FAKE_ASSISTANT));
        setMessageBoxHook(TMessageBoxHook());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Show Help"));
        QCOMPARE(boxes.first().text, QStringLiteral("Help System.  Could not start Qt Assistant from %1.").arg(missing));
    }

private:
    // Root of the i18n and help folders and of the log; deleted with everything in it when the
    // test object is destroyed.
    QTemporaryDir m_dir;
    // Path of the log, set in initTestCase() and passed to the viewer through the environment.
    // Tests delete the file to start counting afresh, but the path must stay the same.
    QString m_log;
};

// The moc file is included below because a class with Q_OBJECT is defined in this source file, and
// the generated code needs the full class definition above it.
SELVANE_SHELL_TEST_MAIN(TestI18nHelp)
#include "tst_i18nhelp.moc"
