/*
 * Works through the syllabus page: its list and filters, renaming, adding, copying, deleting,
 * import and export, and the entries and options pages it hosts. init() brings the database back
 * to a known set of syllabi and opens a session; makePage() builds the page on that session, and
 * select() changes the current row. What would leave the page is caught by hooks: message boxes go
 * to boxes and take replies from answers, while the exchange, file dialog and options functions
 * record their arguments in members. Tests compare the widgets with rows read back from the
 * database. The page must go before its session, as cleanup() does.
 */
#include <QtTest>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>
#include <QTranslator>

#include "admin/adminformgeneric.h"
#include "admin/adminregistry.h"
#include "admin/courses/syllabuspage.h"
#include "core/utilities.h"
#include "courses/editors/syllabusentriespage.h"
#include "courses/editors/syllabusoptions.h"
#include "drills/registeredtopic.h"
#include "drills/topiclevel.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "theory/countries.h"
#include "widgets/forms.h"
#include "widgets/listwidget.h"

namespace {

// A session in a chosen country.
class TCountrySession : public TAppSession
{
public:
    TCountrySession() : TAppSession(true) {}
    QString countryCode() const override { return country; }
    // Starts as US for each test, because init() makes a new session. A test that needs another
    // country assigns it before building the page.
    QString country = QStringLiteral("US");
};

// An options page that records what it was asked to show.
class TFakeOptionsPage : public TAdminPage
{
public:
    using TAdminPage::TAdminPage;
    void retranslate() override {}
    // Leaving is never refused, so the options form cannot hold up a test.
    bool canLeave() override { return true; }
};

// Interval comparison, whose levels the syllabus entries page lists.
class TListedTopic : public TRegisteredTopic
{
public:
    // 201 is the TOPIC_NUM of the G_LEVEL rows that the level tests insert, which is how those
    // levels come to be listed under this topic.
    TListedTopic() : TRegisteredTopic(201, "S_INTCOM") { topicName = topicNameFormatted = QStringLiteral("Intervals"); }
    // The tests list and edit levels but run no drill, so the drill, its form and the level editor
    // can be null.
    TDrill *createDrill(QObject *) override { return nullptr; }
    TTopicLevel *createLevel() override { return new TTopicLevel; }
    TDrillForm *createDrillForm(TDrill *, QWidget *) override { return nullptr; }
    QWidget *createLevelEditor(QWidget *) override { return nullptr; }
};
// A static object is constructed before main() runs, so the topic exists by the time init()
// reloads the topics.
TListedTopic listedTopic;

// Supplied 20 (France only, not editable) and 999999, the school's 1000100 and 1000101.
const char *const syllabusData = R"(
INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SYLLABUS_COUNTRY, EDITABLE, SORT_KEY) VALUES (20, 'Conservatoire', 'FR', 0, 'Conservatoire');
INSERT INTO G_SYLLABUS_COUNTRY (SYLLABUS_NUM, COUNTRY) VALUES (20, 'FR');
INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SYLLABUS_COUNTRY, EDITABLE, SORT_KEY) VALUES (999999, 'Last supplied', 'US', 1, 'Last supplied');
INSERT INTO G_SYLLABUS_COUNTRY (SYLLABUS_NUM, COUNTRY) VALUES (999999, 'US');
INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SYLLABUS_COUNTRY, SORT_KEY) VALUES (1000100, 'Aural: Grade 1', 'AU', 'Aural: Grade 1');
INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SYLLABUS_COUNTRY, SORT_KEY) VALUES (1000101, 'Theory', 'AU', 'Theory');
)";

} // namespace

class TestSyllabusPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emptyListShowsBlankRecord();
    void oneKindAlwaysShown();
    void countryFilter();
    void countriesFollowTheLanguage();
    void caseOnlyRenameRefused();
    void levelEditsGoWithTheSyllabus();
    void levelRowChangeInsideThePage();
    void suppliedSyllabusReadOnly();
    void newSyllabusCountry_data();
    void newSyllabusCountry();
    void copyShowsNoteOnce();
    void deleteAsksTwice();
    void exportNumbers();
    void importReloadsAndTells_data();
    void importReloadsAndTells();
    void optionsForms();
    void fileNameSafe();
    void picture();
    void hostsEntriesAndOptionsPages();

private:
    void exec(const QString &sql);
    // One string per row, with the columns joined by a bar, as in "Theory II|Theory II".
    QStringList rows(const QString &sql) const { return queryRows(fixture.database(), sql); }
    TAdminSyllabusPage *makePage();
    void select(int syllabusNum);
    // Searches below page, so makePage() must have run. A wrong name or widget type gives null.
    template <typename T> T *child(const char *name) { return page->findChild<T *>(QLatin1String(name)); }

    TFirebirdFixture fixture;
    std::unique_ptr<TCountrySession> session;
    // Declared after session, so that the members' destruction also takes the page down first.
    std::unique_ptr<TAdminSyllabusPage> page;
    QList<TMessageBoxRecord> boxes;
    // Replies for boxes that offer Yes, used from the front.
    QList<QMessageBox::StandardButton> answers;
    QStringList dialogs;
    QString chosenFile;
    QStringList exported;
    // Handed back by the import function; a text in it stands for a failed import.
    QString importError;
    QString importedName;
    QList<int> optionKinds;
};

void TestSyllabusPage::initTestCase()
{
    programSettings()->databaseCloud = false;
    programSettings()->setAppNum(1);
    QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
    TTaskResult r;
    QVERIFY2(TCountryList::instance().load(r, fixture.database()), qPrintable(r.text()));
    // The functions belong to the page class rather than to one page, so installing them once is
    // enough. The lambdas read members such as importError when they are called, which lets a test
    // steer them at any time before it triggers the action.
    TAdminSyllabusPage::setExchangeFunctions(
        [this](const QSqlDatabase &, int num, const QString &file, const QSharedPointer<TTopicManager> &) {
            exported << QStringLiteral("%1 %2").arg(num).arg(file);
            return QString();
        },
        [this](const QSqlDatabase &db, const QString &, int &newNum) {
            QSqlQuery q(db);
            // The row goes in even when importError is set, which imitates an import that fails
            // after it has begun to write. The name is pasted between quotes, so a test must not
            // put an apostrophe in importedName.
            q.exec(QStringLiteral("INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SORT_KEY) VALUES (1000200, '%1', '%1')")
                       .arg(importedName));
            newNum = 1000200;
            return importError;
        });
    TAdminSyllabusPage::setFileDialog([this](QWidget *, const QString &title, const QString &start, const QString &, bool) {
        // Title and proposed path become one string, so a test can check both with one comparison.
        // Returning chosenFile plays the user's choice.
        dialogs << title + QLatin1Char('|') + start;
        return chosenFile;
    });
    TAdminSyllabusPage::setOptionsPage(
        [](int pageId, TAppSession *s) { return new TFakeOptionsPage(pageId, s); },
        [this](TAdminPage *, int num, int kind) {
            // Keeps the order in which the kinds were asked for. The returned text ends up as the
            // caption of the form, as in "Options 34 - 1000100".
            optionKinds << kind;
            return QStringLiteral("Options %1 - %2").arg(kind).arg(num);
        });
}

void TestSyllabusPage::exec(const QString &sql)
{
    QSqlQuery q(fixture.database());
    // The failing statement is added to the database's own error text. QVERIFY2 returns from this
    // helper only; the calling test carries on, though it is marked as failed.
    QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
}

void TestSyllabusPage::init()
{
    boxes.clear();
    answers.clear();
    dialogs.clear();
    exported.clear();
    optionKinds.clear();
    chosenFile.clear();
    importError.clear();
    importedName = QStringLiteral("Half read");
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r;
        // A plain notice gets Ok and uses up no reply. A question takes the next queued reply, or
        // Yes when the queue is empty, so a test queues replies only when it needs a No.
        if (!r.buttons.testFlag(QMessageBox::Yes))
            return QMessageBox::Ok;
        return answers.isEmpty() ? QMessageBox::Yes : answers.takeFirst();
    });
    // Levels 2000101 and 2000102 are inserted under fixed numbers by more than one test, so those
    // of the previous test must be gone.
    exec(QStringLiteral("DELETE FROM G_LEVEL WHERE LEVEL_DEF_NUM IN (2000101, 2000102)"));
    // Syllabus 15 comes from the project scripts and is not inserted again below, so it is spared.
    // A test that changes it has to put it back.
    exec(QStringLiteral("DELETE FROM G_SYLLABUS WHERE SYLLABUS_NUM <> 15"));
    // The text is split by line, and each line loses its last character, the semicolon. A
    // statement must therefore stay on one line and end with it.
    for (const QString &line : QString::fromLatin1(syllabusData).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        exec(line.trimmed().chopped(1));
    // newSyllabusCountry() changes this setting, which would otherwise reach the tests after it.
    programSettings()->LANG_RHYTHM = 1;
    session.reset(new TCountrySession);
    session->mainDatabase() = fixture.database();
    session->currentUser()->USER_ACCESS = 3;
    QVERIFY(session->reloadTopics());
}

void TestSyllabusPage::cleanup()
{
    page.reset();
    session.reset();
    setMessageBoxHook({});
}

TAdminSyllabusPage *TestSyllabusPage::makePage()
{
    page.reset(new TAdminSyllabusPage(ADMIN_SYLLABUS, session.get()));
    page->resize(900, 700);
    page->show();
    // Delivers what was posted while the page was built and shown, so a test starts from a settled
    // page.
    QCoreApplication::processEvents();
    return page.get();
}

// Moves the current row as a click in the list would, so the page may save, or refuse to leave,
// the syllabus on show. The number must pass the current filters: rowOfValue() gives -1 for one
// that is not listed.
void TestSyllabusPage::select(int syllabusNum)
{
    auto *list = child<TListWidget>("syllabusList");
    list->setCurrentRow(list->rowOfValue(syllabusNum));
    QCoreApplication::processEvents();
}

void TestSyllabusPage::emptyListShowsBlankRecord()
{
    // Numbers from 1000000 upwards are the school's own and lower ones are supplied, so this
    // leaves no custom syllabus.
    exec(QStringLiteral("DELETE FROM G_SYLLABUS WHERE SYLLABUS_NUM >= 1000000"));
    makePage();
    // custom only: none
    child<QAction>("actionShowKorvunSyllabi")->trigger();
    QCOMPARE(page->filterKind(), int(skOwn));
    QCOMPARE(child<TListWidget>("syllabusList")->count(), 0);
    // 0 stands for no syllabus at all.
    QCOMPARE(page->currentSyllabusNum(), 0);
    QVERIFY(!child<QWidget>("groupSyllabusDetails")->isEnabled());
    QVERIFY(child<QLineEdit>("edtSyllabusName")->text().isEmpty());
    QVERIFY(!child<QToolButton>("btnCopySyllabus")->isEnabled());
    QVERIFY(!child<QToolButton>("btnSettingsSyllabus")->isEnabled());
    QVERIFY(!child<QAction>("actionExportSyllabus")->isEnabled());
    QVERIFY(!child<QAction>("actionChordSymbolOptions")->isEnabled());
    QVERIFY(!child<QAction>("actionTimeSigGroupingOptions")->isEnabled());
    // Adding and importing need no current syllabus and must stay possible with an empty list; the
    // actions checked above work on a selected one.
    QVERIFY(child<QToolButton>("btnInsertSyllabus")->isEnabled());
    QVERIFY(child<QAction>("actionImportSyllabus")->isEnabled());
    // With supplied syllabi filtered out, the country choice has nothing to act on.
    QVERIFY(!child<QAction>("actionShowAllCountries")->isEnabled());
}

void TestSyllabusPage::oneKindAlwaysShown()
{
    makePage();
    auto *included = child<QAction>("actionShowKorvunSyllabi");
    auto *custom = child<QAction>("actionShowCustomSyllabi");
    included->trigger();
    QVERIFY(!included->isChecked());
    // The supplied syllabi are already off, so switching the custom ones off too would leave
    // nothing to list. The page turns the supplied ones back on, and the two marks end up
    // exchanged.
    custom->trigger();
    QVERIFY(included->isChecked());
    QVERIFY(!custom->isChecked());
    QCOMPARE(page->filterKind(), int(skBuiltIn));
    auto *list = child<TListWidget>("syllabusList");
    QVERIFY(list->rowOfValue(15) >= 0);
    QCOMPARE(list->rowOfValue(1000100), -1);
}

void TestSyllabusPage::countryFilter()
{
    makePage();
    auto *list = child<TListWidget>("syllabusList");
    // Syllabus 20 is listed for France alone and the session is in the US, so it is left out until
    // all countries are shown.
    QCOMPARE(list->rowOfValue(20), -1);
    // The school's own syllabi are not filtered by country: this one is Australian and is still
    // listed in a US session.
    QVERIFY(list->rowOfValue(1000100) >= 0);
    QVERIFY(list->rowOfValue(15) >= 0);
    child<QAction>("actionShowAllCountries")->trigger();
    QVERIFY(list->rowOfValue(20) >= 0);
}

// A language switch lists the countries in the new language's order and keeps the syllabus's.
void TestSyllabusPage::countriesFollowTheLanguage()
{
    makePage();
    select(1000100);
    auto *combo = child<QComboBox>("comboCountry");
    QCOMPARE(combo->currentData().toString(), QStringLiteral("AU"));
    QTranslator french;
    QVERIFY(french.load(QStringLiteral(SELVANE_BINARY_DIR "/app/i18n/ks_fr_FR.qm")));
    QCoreApplication::installTranslator(&french);
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    // The country list has to be sorted under the new locale before retranslate() fills the combo
    // box from it.
    TCountryList::instance().sortByName();
    page->retranslate();
    // The results are kept in locals and compared only after translator and locale are back to
    // English. A failed comparison returns at once and would otherwise leave French in force for
    // the tests that follow.
    const QString current = combo->currentData().toString();
    const int southAfrica = combo->findText(QStringLiteral("Afrique du Sud"));
    const int germany = combo->findText(QStringLiteral("Allemagne"));
    const int australia = combo->findText(QStringLiteral("Australie"));
    QCoreApplication::removeTranslator(&french);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    TCountryList::instance().sortByName();
    QCOMPARE(current, QStringLiteral("AU"));
    // findText() gives -1 for a missing text. With this one found, the two comparisons below also
    // prove that the others are there. The order tells the languages apart: in English, Australia
    // would come before Germany and South Africa.
    QVERIFY(southAfrica >= 0);
    QVERIFY(germany > southAfrica);
    QVERIFY(australia > germany);
    // canLeave() saves pending edits, so a country lost or changed while the combo box was
    // refilled would now be in the database.
    QVERIFY(page->canLeave());
    QCOMPARE(rows(QStringLiteral("SELECT SYLLABUS_COUNTRY FROM G_SYLLABUS WHERE SYLLABUS_NUM = 1000100")),
             QStringList("AU"));
}

void TestSyllabusPage::caseOnlyRenameRefused()
{
    makePage();
    select(1000100);
    auto *name = child<QLineEdit>("edtSyllabusName");
    name->selectAll();
    // Typed as key strokes, so the page sees an edit by the user rather than a text set by the
    // program.
    QTest::keyClicks(name, QStringLiteral("THEORY"));
    auto *list = child<TListWidget>("syllabusList");
    // The list row follows the typing before anything has been saved.
    QCOMPARE(list->textOfValue(1000100), QStringLiteral("THEORY"));
    // Leaving the row triggers the save. "THEORY" differs from "Theory", the name of 1000101, in
    // case alone and still counts as a duplicate.
    select(15);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, QStringLiteral("You cannot have two syllabus with the same Name"));
    // The list may go back to the refused row only once events have run, so the value is polled
    // rather than read once.
    QTRY_COMPARE(list->currentValue(), 1000100);
    QCOMPARE(rows(QStringLiteral("SELECT SYLLABUS_NAME FROM G_SYLLABUS WHERE SYLLABUS_NUM = 1000100")),
             QStringList("Aural: Grade 1"));
    // The refused text is still in the editor, and a free name must then go through. SORT_KEY is
    // written along with the name.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Theory II"));
    QVERIFY(page->canLeave());
    QCOMPARE(rows(QStringLiteral("SELECT SYLLABUS_NAME, SORT_KEY FROM G_SYLLABUS WHERE SYLLABUS_NUM = 1000100")),
             QStringList("Theory II|Theory II"));
}

void TestSyllabusPage::levelEditsGoWithTheSyllabus()
{
    exec(QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
                        "VALUES (2000101, 1000100, 201, 1, 'Seconds')"));
    makePage();
    // init() installs no entries page, so this is the page's own default. The cast gives null for
    // any other type.
    auto *entries = qobject_cast<TSyllabusEntriesPage *>(page->entriesPage());
    QVERIFY(entries);
    select(1000100);
    entries->findChild<TListWidget *>(QStringLiteral("topicList"))->setCurrentValue(201);
    auto *levelName = entries->findChild<QLineEdit *>(QStringLiteral("edtLevelName"));
    QCOMPARE(levelName->text(), QStringLiteral("Seconds"));
    levelName->selectAll();
    QTest::keyClicks(levelName, QStringLiteral("Major and minor seconds"));
    // choosing another syllabus saves the level typed in
    select(1000101);
    QCOMPARE(page->currentSyllabusNum(), 1000101);
    QCOMPARE(child<TListWidget>("syllabusList")->currentValue(), 1000101);
    QCOMPARE(rows(QStringLiteral("SELECT LEVEL_NAME FROM G_LEVEL WHERE LEVEL_DEF_NUM = 2000101")),
             QStringList("Major and minor seconds"));
    QVERIFY(boxes.isEmpty());
    // a level that cannot be left keeps its syllabus on show
    select(1000100);
    entries->findChild<TListWidget *>(QStringLiteral("topicList"))->setCurrentValue(201);
    // An empty level name is what the entries page will not let go.
    levelName->clear();
    select(1000101);
    QCOMPARE(boxes.size(), 1);
    QTRY_COMPARE(child<TListWidget>("syllabusList")->currentValue(), 1000100);
    QCOMPARE(page->currentSyllabusNum(), 1000100);
    // The refused edit must stay as the user left it. Reloading the level would have brought its
    // stored name back.
    QVERIFY(levelName->text().isEmpty());
}

void TestSyllabusPage::levelRowChangeInsideThePage()
{
    exec(QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
                        "VALUES (2000101, 1000100, 201, 1, 'Seconds')"));
    // A second level in the same topic and syllabus, so the row can change while the syllabus
    // stays the same.
    exec(QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
                        "VALUES (2000102, 1000100, 201, 2, 'Thirds')"));
    makePage();
    auto *entries = qobject_cast<TSyllabusEntriesPage *>(page->entriesPage());
    select(1000100);
    entries->findChild<TListWidget *>(QStringLiteral("topicList"))->setCurrentValue(201);
    auto *levels = entries->findChild<TListWidget *>(QStringLiteral("levelList"));
    auto *levelName = entries->findChild<QLineEdit *>(QStringLiteral("edtLevelName"));
    levels->setCurrentRow(levels->rowOfValue(2000101));
    levelName->selectAll();
    QTest::keyClicks(levelName, QStringLiteral("Seconds, both kinds"));
    // The edit of level 2000101 has to be written before the editor takes up 2000102. Otherwise
    // the typed name would be lost or land on the wrong level.
    levels->setCurrentRow(levels->rowOfValue(2000102));
    QCoreApplication::processEvents();
    QCOMPARE(levels->currentValue(), 2000102);
    QCOMPARE(levelName->text(), QStringLiteral("Thirds"));
    QCOMPARE(rows(QStringLiteral("SELECT LEVEL_NAME FROM G_LEVEL WHERE LEVEL_DEF_NUM = 2000101")),
             QStringList("Seconds, both kinds"));
    QVERIFY(boxes.isEmpty());
}

void TestSyllabusPage::suppliedSyllabusReadOnly()
{
    makePage();
    select(15);
    // The group as a whole stays enabled, because a child of a disabled widget is disabled too and
    // the options inside must remain usable. Name and description are therefore disabled one by
    // one.
    QVERIFY(child<QWidget>("groupSyllabusDetails")->isEnabled());
    QVERIFY(!child<QLineEdit>("edtSyllabusName")->isEnabled());
    QVERIFY(!child<QPlainTextEdit>("memoSyllabusDescription")->isEnabled());
    QVERIFY(!child<QToolButton>("btnDeleteSyllabus")->isEnabled());
    auto *options = child<TSyllabusOptionsWidget>("syllabusOptionsMain");
    QVERIFY(options->isEnabled());
    auto *ukBox = options->findChild<QCheckBox *>(QStringLiteral("cbRhythmUK"));
    QVERIFY(ukBox && ukBox->isEnabled());
    // The test flips whatever value is stored, so it does not depend on what the project scripts
    // put there.
    const bool uk = ukBox->isChecked();
    ukBox->setChecked(!uk);
    QVERIFY(page->canLeave());
    // The options are in a table of their own, reached through DRILL_OPTIONS_NUM, and are saved
    // even though the syllabus record itself is closed to edits.
    QCOMPARE(rows(QStringLiteral("SELECT o.RHYTHM_UK FROM G_SYLLABUS s JOIN G_DRILL_OPTIONS o ON o.DRILL_OPTIONS_NUM = "
                                 "s.DRILL_OPTIONS_NUM WHERE s.SYLLABUS_NUM = 15")),
             QStringList(uk ? "0" : "1"));
    // Puts the first value back, since init() does not restore syllabus 15.
    ukBox->setChecked(uk);
    QVERIFY(page->canLeave());
}

void TestSyllabusPage::newSyllabusCountry_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("langRhythm");
    QTest::addColumn<QString>("country");
    // The rows follow an order of precedence. The country of the syllabus on show, AU, wins over
    // the session's US; with none on show the session's NZ is taken. The last two rows differ in
    // LANG_RHYTHM alone, where 1 gives US and 2 gives GB.
    QTest::newRow("shown syllabus") << 1000100 << "US" << 1 << "AU";
    QTest::newRow("locale") << 0 << "NZ" << 1 << "NZ";
    QTest::newRow("american") << 0 << "" << 1 << "US";
    QTest::newRow("british") << 0 << "" << 2 << "GB";
}

void TestSyllabusPage::newSyllabusCountry()
{
    QFETCH(int, shown);
    QFETCH(QString, locale);
    QFETCH(int, langRhythm);
    QFETCH(QString, country);
    // Without custom syllabi, and with the supplied ones filtered out below, the list is empty
    // when the button is clicked, so no country can be taken from a syllabus on show.
    if (!shown)
        exec(QStringLiteral("DELETE FROM G_SYLLABUS WHERE SYLLABUS_NUM >= 1000000"));
    session->country = locale;
    // Set before the page is built and the syllabus is added, as the new drill options take their
    // rhythm names from it.
    programSettings()->LANG_RHYTHM = langRhythm;
    makePage();
    child<QAction>("actionShowKorvunSyllabi")->trigger();
    if (shown)
        select(shown);
    child<QToolButton>("btnInsertSyllabus")->click();
    QCoreApplication::processEvents();
    const int num = page->currentSyllabusNum();
    // A new syllabus must get a number in the school's own range, from 1000000 upwards.
    QVERIFY(num >= 1000000);
    QCOMPARE(rows(QStringLiteral("SELECT SYLLABUS_NAME, SYLLABUS_COUNTRY FROM G_SYLLABUS WHERE SYLLABUS_NUM = %1").arg(num)),
             QStringList(QStringLiteral(" < NEW SYLLABUS > |") + country));
    // The new syllabus has its own options row. LANG_RHYTHM 1 switches on the US names and 2 the
    // UK names, one of the two and not both.
    QCOMPARE(rows(QStringLiteral("SELECT o.RHYTHM_US, o.RHYTHM_UK FROM G_SYLLABUS s JOIN G_DRILL_OPTIONS o ON "
                                 "o.DRILL_OPTIONS_NUM = s.DRILL_OPTIONS_NUM WHERE s.SYLLABUS_NUM = %1")
                      .arg(num)),
             QStringList(langRhythm == 1 ? "1|0" : "0|1"));
    auto *name = child<QLineEdit>("edtSyllabusName");
    // The placeholder is selected as a whole, so the first key typed replaces it.
    QCOMPARE(name->selectedText(), QStringLiteral(" < NEW SYLLABUS > "));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text,
             QStringLiteral("Please note that this syllabus is not currently available to any of your classes.  To "
                            "enable it, go to 'People' and select the relevant classes.  Note that you can "
                            "multi-select classes and edit the available syllabi in bulk by holding down SHIFT and "
                            "clicking for consecutive classes in a list, or CONTROL (Windows)/COMMAND (Mac) for "
                            "non-consecutive classes."));
}

void TestSyllabusPage::copyShowsNoteOnce()
{
    makePage();
    select(1000101);
    child<QToolButton>("btnCopySyllabus")->click();
    QCoreApplication::processEvents();
    // One question and one note. No reply is queued, so the hook answers the question with Yes.
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.first().defaultButton, QMessageBox::Yes);
    QVERIFY(boxes.first().text.startsWith(QStringLiteral("Are you sure you wish to make a copy of syllabus 'Theory'?  ")));
    QVERIFY(boxes.last().text.startsWith(QStringLiteral("Please note that this syllabus is not currently available")));
    const int copy = page->currentSyllabusNum();
    // The copy gets a number of its own in the school's range and becomes the current syllabus in
    // place of its source.
    QVERIFY(copy >= 1000000 && copy != 1000101);
    QCOMPARE(rows(QStringLiteral("SELECT SYLLABUS_NAME FROM G_SYLLABUS WHERE SYLLABUS_NUM = %1").arg(copy)).size(), 1);
    QCOMPARE(child<TListWidget>("syllabusList")->currentValue(), copy);
}

void TestSyllabusPage::deleteAsksTwice()
{
    makePage();
    auto *list = child<TListWidget>("syllabusList");
    select(1000101);
    // Yes to the first question and No to the second: the syllabus must survive unless both are
    // confirmed.
    answers << QMessageBox::Yes << QMessageBox::No;
    child<QToolButton>("btnDeleteSyllabus")->click();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(0).defaultButton, QMessageBox::No);
    QCOMPARE(boxes.at(1).defaultButton, QMessageBox::No);
    QCOMPARE(boxes.at(0).text, QStringLiteral("Are you sure you wish to delete this syllabus?\n\nTheory"));
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM G_SYLLABUS WHERE SYLLABUS_NUM = 1000101")), QStringList("1"));
    // Theory is in the last row, so there is no row below to move to after the deletion. The
    // selection must fall on the row above, whose number is noted first.
    const int last = list->count() - 1;
    QCOMPARE(list->valueAt(last), 1000101);
    const int before = list->valueAt(last - 1);
    // Both queued replies are used up, so the hook now says Yes to both questions.
    child<QToolButton>("btnDeleteSyllabus")->click();
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM G_SYLLABUS WHERE SYLLABUS_NUM = 1000101")), QStringList("0"));
    QTRY_COMPARE(list->currentValue(), before);
    QCOMPARE(page->currentSyllabusNum(), before);
}

void TestSyllabusPage::exportNumbers()
{
    makePage();
    // 999999 is the highest supplied number and 1000000, added below, the lowest of the school's
    // own. The pair pins down where exporting becomes possible.
    select(999999);
    child<QAction>("actionExportSyllabus")->trigger();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Export syllabus"));
    // The refusal comes before a file is asked for.
    QVERIFY(dialogs.isEmpty());
    exec(QStringLiteral("INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SORT_KEY) VALUES (1000000, 'Aural: Grade 2 (v1.5)', 'A2')"));
    // The row was inserted behind the session's back, so the syllabi have to be read again before
    // it can be selected.
    QVERIFY(session->reloadSyllabi(true));
    QCoreApplication::processEvents();
    select(1000000);
    chosenFile = QDir::temp().filePath(QStringLiteral("out.xml"));
    child<QAction>("actionExportSyllabus")->trigger();
    // The proposed name drops what is unfit for a file name: "Aural: Grade 2 (v1.5)" loses its
    // colon, brackets and point and becomes "Aural Grade 2 v15".
    QCOMPARE(dialogs, QStringList(QStringLiteral("Export syllabus|")
                                  + documentsFilePath(QStringLiteral("syllabus_Aural Grade 2 v15.xml"))));
    QCOMPARE(exported, QStringList(QStringLiteral("1000000 ") + chosenFile));
    // the teacher is told where the file went
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.last().text, QStringLiteral("The syllabus \"Aural: Grade 2 (v1.5)\" has been exported to %1.")
                                    .arg(QDir::toNativeSeparators(chosenFile)));
    QCOMPARE(int(boxes.last().icon), int(QMessageBox::Information));
}

void TestSyllabusPage::importReloadsAndTells_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("told");
    // The error is shown to the user word for word, as a warning.
    QTest::newRow("failed") << QStringLiteral("The file is not a syllabus exchange file.") << QStringLiteral("Half read")
                            << int(QMessageBox::Warning)
                            << QStringLiteral("The file is not a syllabus exchange file.");
    QTest::newRow("imported") << QString() << QStringLiteral("Half read") << int(QMessageBox::Information)
                              << QStringLiteral("The syllabus \"Half read\" has been imported.");
    // the file's syllabus is on file already: the import kept it apart under a new name
    QTest::newRow("renamed") << QString() << QStringLiteral("Last supplied <Imported>") << int(QMessageBox::Information)
                             << QStringLiteral("A syllabus named \"Last supplied\" is already on file, so the imported "
                                               "syllabus has been named \"Last supplied <Imported>\".");
    // Angle brackets alone do not mean a renamed syllabus. This name does not end in "<Imported>",
    // so the plain message is expected with the name left whole.
    QTest::newRow("a name of its own") << QString() << QStringLiteral("Rhythm <Basics>") << int(QMessageBox::Information)
                                       << QStringLiteral("The syllabus \"Rhythm <Basics>\" has been imported.");
}

// Whatever the outcome the list is read again; the teacher hears of either.
void TestSyllabusPage::importReloadsAndTells()
{
    QFETCH(QString, error);
    QFETCH(QString, name);
    QFETCH(int, icon);
    QFETCH(QString, told);
    makePage();
    // The import function reads these members when it is called, so setting them after the page is
    // built is early enough.
    importError = error;
    importedName = name;
    chosenFile = QDir::temp().filePath(QStringLiteral("in.xml"));
    child<QAction>("actionImportSyllabus")->trigger();
    // The first box asks whether to go on and is answered Yes by the hook; the second reports the
    // outcome.
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(0).defaultButton, QMessageBox::Yes);
    QCOMPARE(boxes.at(1).text, told);
    QCOMPARE(int(boxes.at(1).icon), icon);
    // Expected in the failed row as well: the import function has already inserted the syllabus by
    // then, and a list that was not read again would hide it.
    QVERIFY(child<TListWidget>("syllabusList")->rowOfValue(1000200) >= 0);
    QCOMPARE(page->currentSyllabusNum(), 1000200);
    exec(QStringLiteral("DELETE FROM G_SYLLABUS WHERE SYLLABUS_NUM = 1000200"));
}

void TestSyllabusPage::optionsForms()
{
    makePage();
    select(1000100);
    // A spy counts signals from its creation on, so both are made before the first action is
    // triggered.
    QSignalSpy forms(page.get(), &TAdminPage::showAdminForm);
    QSignalSpy chords(session.get(), &TAppSession::chordsChanged);
    child<QAction>("actionDrillOptions")->trigger();
    QCOMPARE(forms.count(), 1);
    QCOMPARE(forms.at(0).at(1).toBool(), true);
    TAdminFormGeneric *form = page->optionsForm();
    QVERIFY(form);
    QCOMPARE(form->captionLabel()->text(), QStringLiteral("Options 34 - 1000100"));
    // Emitting the signal by hand plays the closing of the form. Closing the drill options must
    // not announce changed chords.
    emit form->finished(0);
    QCOMPARE(chords.count(), 0);
    child<QAction>("actionChordSymbolOptions")->trigger();
    QCOMPARE(forms.count(), 2);
    QCOMPARE(forms.at(1).at(1).toBool(), false);
    // The form made for the first action is used again with other content, so the pointer stays
    // the same.
    QCOMPARE(page->optionsForm(), form);
    emit form->finished(0);
    // Only closing the chord symbol options, kind 35, raises chordsChanged. The count goes from 0
    // to 1 here and stays at 1 after the time signature form, kind 36.
    QCOMPARE(chords.count(), 1);
    child<QAction>("actionTimeSigGroupingOptions")->trigger();
    emit form->finished(0);
    QCOMPARE(chords.count(), 1);
    QCOMPARE(optionKinds, QList<int>({34, 35, 36}));
}

void TestSyllabusPage::fileNameSafe()
{
    // These characters are all removed rather than replaced, so nothing is left of the text.
    QCOMPARE(fileNameSafeText(QStringLiteral("`~!@#$%^&*()+={}[]:;\"'?/,.")), QString());
    // Spaces are trimmed at both ends, and runs of them shrink to one, including the gaps left
    // around removed characters.
    QCOMPARE(fileNameSafeText(QStringLiteral("  Grade 1:  \"Aural\"  (2026) ")), QStringLiteral("Grade 1 Aural 2026"));
    // Hyphen and underscore are kept.
    QCOMPARE(fileNameSafeText(QStringLiteral("Ear-training_A")), QStringLiteral("Ear-training_A"));
}

void TestSyllabusPage::picture()
{
    makePage();
    select(1000100);
    QVERIFY(page->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/syllabuspage.png")));
}

// Last: the hooks stay installed.
void TestSyllabusPage::hostsEntriesAndOptionsPages()
{
    // The function installed below captures this local by reference, so no page may be built with
    // it once this test has ended.
    QList<int> shown;
    TAdminSyllabusPage::setEntriesPageFactory(
        [](int pageId, TAppSession *s, TAdminPage *owner) -> TAdminPage * {
            auto *entries = new TSyllabusEntriesPage(pageId, s);
            // The entries page is told which page hosts it before it is handed back.
            entries->setOwnerPage(owner);
            return entries;
        },
        [&shown](TAdminPage *entries, int num) {
            shown << num;
            // The function receives the general page type, so the cast picks out the entries page
            // before the syllabus is set on it.
            if (auto *page = qobject_cast<TSyllabusEntriesPage *>(entries))
                page->setSyllabus(num);
        });
    // Replaces the fake page from initTestCase() with the real one, so the caption checked below
    // is the real title, with the syllabus's name where the fake had its number.
    TAdminSyllabusPage::setOptionsPage(
        [](int pageId, TAppSession *s) -> TAdminPage * { return new TSyllabusOptionsPage(pageId, s); },
        [](TAdminPage *page, int num, int kind) { return qobject_cast<TSyllabusOptionsPage *>(page)->pageTitle(num, kind); });
    makePage();
    QVERIFY(qobject_cast<TSyllabusEntriesPage *>(page->entriesPage()));
    select(1000100);
    // Selecting a syllabus must pass its number on to the hosted entries page.
    QCOMPARE(shown.last(), 1000100);
    QVERIFY(page->canLeave());
    child<QAction>("actionChordSymbolOptions")->trigger();
    QVERIFY(page->optionsForm());
    QCOMPARE(page->optionsForm()->captionLabel()->text(), QStringLiteral("Chord Symbols - Aural: Grade 1"));
    QVERIFY(boxes.isEmpty());
    QVERIFY(page->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/syllabuspage_entries.png")));
}

QTEST_MAIN(TestSyllabusPage)
#include "tst_syllabuspage.moc"
