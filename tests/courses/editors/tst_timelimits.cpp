/*
 * Drives the course time limit editor without a database. init resets one shared course and
 * empties the entry list; the tests add entries as needed, hand both to setCourse, work the combo
 * boxes or the tree, and check the controls, the entries or what getCourse stored. The boxes count
 * in minutes while course and entries hold seconds, so expected values differ by a factor of 60.
 * Entry limits are written into the shared list at once, while the limit of the whole course waits
 * for getCourse.
 */
#include <QtTest>
#include <QDir>
#include <QLabel>

#include "courses/courselist.h"
#include "settings/programsettings.h"
#include "courses/editors/coursetimelimiteditor.h"
#include "session/appsession.h"
#include "widgets/combobox.h"
#include "widgets/treewidget.h"

// The time-limit dialog on a course in memory: limits offered, stored and
// applied to several entries at once.
class TestTimeLimitEditor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entriesOf45MinutesOffer45To180();
    void storedLimitBelowEntriesSavesAsTheirTotal();
    void warningIsCutToTheLimit();
    void unlimitedStoresZeroes();
    void selectedEntriesTakeTheLimitButTestEntriesKeepTheirs();
    void longStoredEntryLimitIsKept();
    void titlesInTheSchoolsRhythmTerms_data();
    void titlesInTheSchoolsRhythmTerms();

private:
    TComboBox *combo(const char *name) { return editor->findChild<TComboBox *>(QLatin1String(name)); }
    TTreeWidget *tree() { return editor->findChild<TTreeWidget *>(QStringLiteral("timerTree")); }
    // Entries are numbered from 1 in the order they are added, so entry n is tree row n - 1. Call
    // it before setCourse, which is where the tests hand the list over.
    void addEntry(int kind, int limitSecs, const QString &title)
    {
        auto *e = new TCourseEntry;
        e->ENTRY_NUM = entries.size() + 1;
        e->setEntryType(kind);
        e->TIME_LIMIT_SECS = limitSecs;
        e->title = title;
        // Cleared after the fields are set, so a modified flag seen later comes from the editor.
        e->clearFlags();
        entries.add(e);
    }
    // Sends a real click to the middle of a row, so the selection follows the mouse rules of the
    // tree. The tests show the editor first, so that the row has a place on screen.
    void clickRow(int row, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        const QRect r = tree()->visualItemRect(tree()->topLevelItem(row));
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, mods, r.center());
    }
    QList<int> values(TComboBox *c)
    {
        QList<int> out;
        for (int i = 0; i < c->count(); ++i)
            out << c->valueAt(i);
        return out;
    }

    TCourse course;
    TCourseEntryList entries;
    // Declared after the course and entries it is given pointers to, so it is destroyed before
    // them.
    QScopedPointer<TCourseTimeLimitEditor> editor;
};

void TestTimeLimitEditor::init()
{
    entries.clear();
    course.COURSE_NAME = QStringLiteral("Intervals");
    course.COURSE_TYPE = 0;
    course.TIME_LIMIT = 0;
    course.WARNING_TIME_SECS = 60;
    course.TIMER_ALERT_TYPE = 0;
    course.modified = false;
    editor.reset(new TCourseTimeLimitEditor(nullptr));
}

void TestTimeLimitEditor::cleanup()
{
    editor.reset();
}

void TestTimeLimitEditor::entriesOf45MinutesOffer45To180()
{
    editor->setCourse(&course, &entries);
    // Without entries there is no lower bound: 0 for no limit, then each minute from 1 to 180.
    QList<int> all{0};
    for (int m = 1; m <= 180; ++m)
        all << m;
    QCOMPARE(values(combo("timeLimitWhole")), all);
    editor.reset(new TCourseTimeLimitEditor(nullptr));
    // 1500 + 0 + 1200 seconds make 2700, or 45 minutes, and a shorter limit for the course is not
    // offered. What remains is 0 and then 45 to 180, which is 136 values plus one.
    addEntry(0, 1500, "Interval Recognition");
    addEntry(3, 0, "Text");
    addEntry(0, 1200, "Chord Recognition");
    editor->setCourse(&course, &entries);
    editor->show();
    const QList<int> offered = values(combo("timeLimitWhole"));
    QCOMPARE(offered.first(), 0);
    QCOMPARE(offered.at(1), 45);
    QCOMPARE(offered.last(), 180);
    QCOMPARE(offered.size(), 1 + 136);
    QDir().mkpath(QStringLiteral(SELVANE_BINARY_DIR "/screenshots"));
    editor->grab().save(QStringLiteral(SELVANE_BINARY_DIR "/screenshots/course_time_limits.png"));
}

void TestTimeLimitEditor::storedLimitBelowEntriesSavesAsTheirTotal()
{
    addEntry(0, 1500, "A");
    addEntry(0, 1200, "B");
    // 1800 seconds are 30 minutes, less than the 45 the two entries need. The box shows 45, and
    // saving stores 2700 and marks the course modified without any click.
    course.TIME_LIMIT = 1800;
    editor->setCourse(&course, &entries);
    QCOMPARE(combo("timeLimitWhole")->currentValue(), 45);
    editor->getCourse(&course);
    QCOMPARE(course.TIME_LIMIT, 2700);
    QVERIFY(course.modified);
    QCOMPARE(course.totalEntryTime, 2700);
}

void TestTimeLimitEditor::warningIsCutToTheLimit()
{
    course.TIME_LIMIT = 1200;
    course.WARNING_TIME_SECS = 600;
    course.TIMER_ALERT_TYPE = 3;
    editor->setCourse(&course, &entries);
    QCOMPARE(combo("warningTimeWhole")->currentValue(), 10);
    // Setting the value in code acts like a user's choice: the warning list shrinks to 1 to 5 at
    // once and its value drops from 10 to 5. A warning as long as the limit is allowed, so both
    // are stored as 300.
    combo("timeLimitWhole")->setCurrentValueOrFirst(5);
    QCOMPARE(combo("warningTimeWhole")->currentValue(), 5);
    QCOMPARE(values(combo("warningTimeWhole")), QList<int>({1, 2, 3, 4, 5}));
    editor->getCourse(&course);
    QCOMPARE(course.TIME_LIMIT, 300);
    QCOMPARE(course.WARNING_TIME_SECS, 300);
}

void TestTimeLimitEditor::unlimitedStoresZeroes()
{
    course.TIME_LIMIT = 1200;
    course.WARNING_TIME_SECS = 120;
    editor->setCourse(&course, &entries);
    // 0 stands for no limit. The alert choice is then switched off and the stored warning of 120
    // seconds is dropped as well.
    combo("timeLimitWhole")->setCurrentValueOrFirst(0);
    QVERIFY(!combo("alertTypeWhole")->isEnabled());
    editor->getCourse(&course);
    QCOMPARE(course.TIME_LIMIT, 0);
    QCOMPARE(course.WARNING_TIME_SECS, 0);
}

void TestTimeLimitEditor::selectedEntriesTakeTheLimitButTestEntriesKeepTheirs()
{
    addEntry(0, 0, "Drill 1");
    addEntry(1, 0, "Lesson");
    addEntry(2, 900, "Test entry");
    addEntry(0, 0, "Drill 2");
    // This entry has kind 2 and a test number; its 900 seconds must survive a change made to the
    // whole selection.
    entries.at(2)->TEST_NUM = 77;
    editor->setCourse(&course, &entries);
    editor->show();
    clickRow(0);
    // The first click selects row 0 alone; Control adds the others without losing it.
    clickRow(1, Qt::ControlModifier);
    clickRow(2, Qt::ControlModifier);
    clickRow(3, Qt::ControlModifier);
    QCOMPARE(tree()->selectedItems().size(), 4);
    // 10 minutes reach the three other entries as 600 seconds right away, before any getCourse.
    combo("timeLimitEntry")->setCurrentValueOrFirst(10);
    QCOMPARE(entries.at(0)->TIME_LIMIT_SECS, 600);
    QCOMPARE(entries.at(1)->TIME_LIMIT_SECS, 600);
    QCOMPARE(entries.at(3)->TIME_LIMIT_SECS, 600);
    QCOMPARE(entries.at(2)->TIME_LIMIT_SECS, 900);
    QVERIFY(!entries.at(2)->modified);
    QVERIFY(entries.at(0)->modified && entries.at(3)->modified);
    QCOMPARE(tree()->topLevelItem(3)->text(2), QStringLiteral("10"));
    // A plain click leaves the test entry as the only selected one, and then the details cannot be
    // edited at all.
    clickRow(2);
    QVERIFY(!editor->findChild<QWidget *>(QStringLiteral("entryDetailsGroup"))->isEnabled());
}

void TestTimeLimitEditor::longStoredEntryLimitIsKept()
{
    // 12000 seconds are 200 minutes, beyond the 180 at which the course box ends. Changing rows
    // reloads the box and must not write a shortened limit back.
    addEntry(0, 12000, "Long drill");
    addEntry(0, 600, "Short drill");
    editor->setCourse(&course, &entries);
    editor->show();
    QCOMPARE(combo("timeLimitEntry")->currentValue(), 200);
    clickRow(1);
    clickRow(0);
    editor->getCourse(&course);
    QCOMPARE(entries.at(0)->TIME_LIMIT_SECS, 12000);
    QVERIFY(!entries.at(0)->modified);
    QCOMPARE(course.totalEntryTime, 12600);
}

void TestTimeLimitEditor::titlesInTheSchoolsRhythmTerms_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    QTest::newRow("UK") << 0 << "Clapping crotchets";
    QTest::newRow("US") << 1 << "Clapping quarter notes";
}

void TestTimeLimitEditor::titlesInTheSchoolsRhythmTerms()
{
    QFETCH(int, style);
    QFETCH(QString, title);
    const int kept = programSettings()->LANG_RHYTHM;
    // The bracketed duration in the title is turned into words when the tree is filled, so the
    // style has to be set before setCourse.
    programSettings()->LANG_RHYTHM = style;
    addEntry(0, 600, QStringLiteral("Clapping [[duration=4 plural]]"));
    editor->setCourse(&course, &entries);
    QCOMPARE(tree()->topLevelItem(0)->text(1), title);
    programSettings()->LANG_RHYTHM = kept;
}

QTEST_MAIN(TestTimeLimitEditor)
#include "tst_timelimits.moc"
