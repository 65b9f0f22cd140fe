/*
 * Checks that the timeslot editor changes a working list of its own and hands it to the course
 * only through getTimeslots, which tells whether anything changed. A Firebird fixture supplies the
 * time zones; the course and its slots live in memory and are reset by init. Time zone, locale and
 * program clock are fixed in initTestCase before an editor exists, so default dates and shown
 * texts are the same on each machine. Message boxes go to a hook that collects their texts, which
 * lets a refused close be checked without a real box.
 */
#include <QtTest>
#include <QCheckBox>
#include <QDir>
#include <QDateEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>

#include "core/clock.h"
#include "courses/courselist.h"
#include "notation/editor/buttonimageregistry.h"
#include "resources/resources.h"
#include "courses/editors/coursetimesloteditor.h"
#include "theory/timezones.h"
#include "widgets/combobox.h"
#include "widgets/treewidget.h"
#include "tests/support/clippedtexts.h"
#include "tests/support/firebirdfixture.h"

namespace {
// The program's "now" for the whole run. The insert test expects this day, 10 March 2026, as the
// date of a new slot.
QDateTime fixedNow()
{
    return QDateTime(QDate(2026, 3, 10), QTime(8, 30));
}
} // namespace

// The timeslot dialog, driven by clicks on its own controls.
class TestTimeslotEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void insertOnEmptyListGivesTodayNineToEleven();
    void deletingMiddleRowRenumbers();
    void localTimeDisablesDaylightSaving();
    void invalidSlotRefusesTheClose();
    void unchangedCloseReturnsFalse();
    void weekdaySlotSurvivesARowChange();
    void datesShowWhole_data();
    void datesShowWhole();

private:
    // Ends the run when no child has this name and type, so callers can use the result without a
    // null check.
    template <typename T> T *child(const char *name)
    {
        T *w = editor->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }
    void click(const char *name) { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    // The click lands where the row is drawn, so the editor has to be shown before.
    void clickRow(int row)
    {
        auto *tree = child<TTreeWidget>("timeslotTree");
        const QRect r = tree->visualItemRect(tree->topLevelItem(row));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    // Builds a slot for one day of March 2026 with default times: slot(2, 12) is number 2 on 12
    // March. Start and end date are equal; tests that need a range or a weekday change the type
    // and dates afterwards.
    TCourseTimeslot slot(int seq, int day)
    {
        TCourseTimeslot t;
        t.setDefaults();
        t.COURSE_NUM = course.COURSE_NUM;
        t.TIMESLOT_SEQ = seq;
        t.START_DATE = t.END_DATE = QDate(2026, 3, day);
        return t;
    }

    TFirebirdFixture fx;
    TCourse course;
    QScopedPointer<TCourseTimeslotEditor> editor;
    QStringList warnings;
};

void TestTimeslotEditor::initTestCase()
{
    // Set before anything asks for local time, so that the time zone of the machine plays no part.
    qputenv("TZ", "UTC");
    // The C locale gives English day and month names, which datesShowWhole needs for the widths it
    // checks.
    QLocale::setDefault(QLocale::c());
    initProgramResources();
    installButtonImageRegistry();
    setProgramClock(fixedNow);
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(TTimeZoneList::instance().load(r, fx.database()), qPrintable(r.text()));
}

void TestTimeslotEditor::init()
{
    warnings.clear();
    // Each box is kept as "title: text" and answered with Ok, so no test waits for a user.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        warnings << r.title + ": " + r.text;
        return QMessageBox::Ok;
    });
    course.COURSE_NUM = 1000100;
    course.COURSE_NAME = QStringLiteral("Intervals");
    course.timeslots.clear();
    course.timeslotsChanged = false;
    editor.reset(new TCourseTimeslotEditor);
}

void TestTimeslotEditor::cleanup()
{
    // The editor goes before the hook, so a box raised while it is destroyed would still be
    // caught.
    editor.reset();
    setMessageBoxHook({});
}

void TestTimeslotEditor::insertOnEmptyListGivesTodayNineToEleven()
{
    editor->setCourse(&course);
    editor->show();
    // With no slot there is nothing to edit or delete, so both stay disabled until the first
    // insert.
    QVERIFY(!child<QGroupBox>("timeslotDetailsGroup")->isEnabled());
    QVERIFY(!child<QToolButton>("btnDeleteTimeslot")->isEnabled());
    click("btnInsertTimeslot");
    QCOMPARE(editor->workingTimeslots().size(), 1);
    const TCourseTimeslot &t = editor->workingTimeslots().at(0);
    QCOMPARE(t.TIMESLOT_SEQ, 1);
    QCOMPARE(t.START_DATE, QDate(2026, 3, 10));
    QCOMPARE(t.START_TIME_FROM, QTime(9, 0));
    QCOMPARE(t.START_TIME_TO, QTime(11, 0));
    QVERIFY(child<QGroupBox>("timeslotDetailsGroup")->isEnabled());
    QVERIFY(child<QRadioButton>("timeRange")->isChecked());
    // a copy of the shown one at the end
    click("btnInsertTimeslot");
    QCOMPARE(editor->workingTimeslots().size(), 2);
    QCOMPARE(editor->workingTimeslots().at(1).TIMESLOT_SEQ, 2);
    QCOMPARE(editor->workingTimeslots().at(1).START_TIME_FROM, QTime(9, 0));
    // True means the list was changed; the course then receives the new slots and has
    // timeslotsChanged set.
    QVERIFY(editor->getTimeslots(&course));
    QVERIFY(course.timeslotsChanged);
    QCOMPARE(course.timeslots.size(), 2);
    QDir().mkpath(QStringLiteral(SELVANE_BINARY_DIR "/screenshots"));
    editor->grab().save(QStringLiteral(SELVANE_BINARY_DIR "/screenshots/course_timeslots.png"));
}

void TestTimeslotEditor::deletingMiddleRowRenumbers()
{
    course.timeslots << slot(1, 11) << slot(2, 12) << slot(3, 13);
    editor->setCourse(&course);
    editor->show();
    // Slots for 11, 12 and 13 March. Deleting the middle one moves the 13th up to number 2 and
    // shows it. Deleting that one as well leaves no following row, so the 11th is shown.
    clickRow(1);
    click("btnDeleteTimeslot");
    auto *tree = child<TTreeWidget>("timeslotTree");
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("1"));
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("2"));
    QCOMPARE(child<QDateEdit>("specificDate")->date(), QDate(2026, 3, 13));
    click("btnDeleteTimeslot"); // the last row: the one before shows
    QCOMPARE(child<QDateEdit>("specificDate")->date(), QDate(2026, 3, 11));
    QVERIFY(editor->getTimeslots(&course));
    QCOMPARE(course.timeslots.size(), 1);
    QCOMPARE(course.timeslots.at(0).START_DATE, QDate(2026, 3, 11));
}

void TestTimeslotEditor::localTimeDisablesDaylightSaving()
{
    TCourseTimeslot t = slot(1, 11);
    t.TIME_ZONE_NUM = 5;
    t.DAYLIGHT_SAVING = true;
    course.timeslots << t;
    editor->setCourse(&course);
    editor->show();
    auto *dst = child<QCheckBox>("daylightSaving");
    QVERIFY(dst->isEnabled() && dst->isChecked());
    // Row 0 is local time, stored as zone 0. Choosing it must clear the daylight saving box as
    // well as disable it, or the old true would be saved with a zone that does not use it.
    child<TComboBox>("timeZone")->setCurrentIndex(0);
    QVERIFY(!dst->isEnabled());
    QVERIFY(!dst->isChecked());
    QVERIFY(editor->getTimeslots(&course));
    QCOMPARE(course.timeslots.at(0).TIME_ZONE_NUM, 0);
    QVERIFY(!course.timeslots.at(0).DAYLIGHT_SAVING);
}

void TestTimeslotEditor::invalidSlotRefusesTheClose()
{
    TCourseTimeslot good = slot(1, 11), bad = slot(2, 12);
    // Type 1 is a date range. From 12 to 12 March it is still valid; the end date of 1 March set
    // below makes it end before it starts.
    bad.TIMESLOT_TYPE = 1;
    course.timeslots << good << bad;
    editor->setCourse(&course);
    editor->show();
    clickRow(1);
    child<QDateEdit>("endDate")->setDate(QDate(2026, 3, 1));
    // Moves away from the faulty slot, so the close has to check the other slots too and not just
    // the one shown.
    clickRow(0);
    QVERIFY(!editor->close());
    QCOMPARE(warnings, QStringList({"Timeslot editor: End date must be after start date."}));
    QCOMPARE(child<TTreeWidget>("timeslotTree")->currentItem(), child<TTreeWidget>("timeslotTree")->topLevelItem(1));
    // No row is clicked here: the refused close has already gone back to the faulty slot, so the
    // new end date applies to that one.
    child<QDateEdit>("endDate")->setDate(QDate(2026, 3, 20));
    QVERIFY(editor->close());
}

void TestTimeslotEditor::unchangedCloseReturnsFalse()
{
    course.timeslots << slot(1, 11);
    editor->setCourse(&course);
    editor->show();
    // Clicking a row fills the controls again, and that must not count as an edit. The list can
    // still be read after the close because the dialog object lives until cleanup.
    clickRow(0);
    QVERIFY(editor->close());
    QVERIFY(!editor->getTimeslots(&course));
    QVERIFY(!course.timeslotsChanged);
}

void TestTimeslotEditor::weekdaySlotSurvivesARowChange()
{
    TCourseTimeslot weekday = slot(2, 1);
    // The editor has no button for this type, so neither of the two radio buttons may be checked,
    // and the type must not be replaced by one of theirs.
    weekday.TIMESLOT_TYPE = TCourseTimeslot::tsWeekday;
    weekday.DAY_OF_WEEK = 3;
    weekday.START_DATE = weekday.END_DATE = QDate();
    course.timeslots << slot(1, 11) << weekday;
    editor->setCourse(&course);
    editor->show();
    clickRow(1);
    QVERIFY(!child<QRadioButton>("typeSpecificDate")->isChecked());
    QVERIFY(!child<QRadioButton>("typeDateRange")->isChecked());
    // One real edit, so the slot is written back for certain. Only the end time may differ
    // afterwards; the type, weekday 3 and the empty dates must come through.
    child<QTimeEdit>("startTimeTo")->setTime(QTime(12, 0));
    // Leaving the row and coming back makes the slot pass through the controls and be shown again.
    clickRow(0);
    clickRow(1);
    QVERIFY(editor->getTimeslots(&course));
    const TCourseTimeslot &t = course.timeslots.at(1);
    QCOMPARE(t.TIMESLOT_TYPE, 2);
    QCOMPARE(t.DAY_OF_WEEK, 3);
    QVERIFY(!t.START_DATE.isValid());
    QCOMPARE(t.START_TIME_TO, QTime(12, 0));
    QCOMPARE(course.timeslots.at(0).TIMESLOT_TYPE, 0);
}

// The date boxes are wide enough for every weekday and month name, not only
// for the first and last dates of their range.
void TestTimeslotEditor::datesShowWhole_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    // Each end date lies whole weeks after its start (14, 7 and 14 days), so both boxes show the
    // weekday and month the row is named after.
    QTest::newRow("Wednesday in December") << QDate(2026, 12, 16) << QDate(2026, 12, 30);
    QTest::newRow("Wednesday in September") << QDate(2027, 9, 22) << QDate(2027, 9, 29);
    QTest::newRow("Tuesday in March") << QDate(2026, 3, 10) << QDate(2026, 3, 24);
}

void TestTimeslotEditor::datesShowWhole()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    TCourseTimeslot t = slot(1, 10);
    t.TIMESLOT_TYPE = TCourseTimeslot::tsRange;
    t.START_DATE = start;
    t.END_DATE = end;
    course.timeslots << t;
    editor->setCourse(&course);
    editor->show();
    // Whether a text is cut off depends on the final size of its box, so the window has to be on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(editor.data()));
    clickRow(0);
    QCOMPARE(child<QDateEdit>("startDate")->date(), start);
    QStringList cut;
    // Looks through the whole dialog but keeps only the three date boxes, so a cut text elsewhere
    // does not fail this test.
    for (const QString &text : clippedTexts(editor.data()))
        if (text.startsWith(QLatin1String("specificDate")) || text.startsWith(QLatin1String("startDate"))
            || text.startsWith(QLatin1String("endDate")))
            cut << text;
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTimeslotEditor)
#include "tst_timeslots.moc"

