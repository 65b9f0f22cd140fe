/*
 * Checks date ranges at three levels: the preset arithmetic and stored list in TDateRangeList, the
 * menu button that offers them, and the dialogs that edit them. Before each test init() freezes
 * the program clock at noon on 15 December 2026, empties G_DATE_RANGE and reloads the shared list,
 * so expected dates can be written as literals. Message boxes do not stop a test: a hook records
 * their text in boxes and replies from answer. A dialog opened from the button's menu does block,
 * so whenModal() has to be called before the menu action is triggered.
 */
#include <QtTest>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>

#include "core/clock.h"

#include "admin/daterange.h"
#include "admin/daterangebutton.h"
#include "database/sqlquery.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/forms.h"
#include "widgets/tablewidget.h"

namespace {

// Runs the step on the next modal dialog that opens.
void whenModal(std::function<void(QWidget *)> step)
{
    // The step is scheduled ahead because trigger() does not return until the dialog has closed;
    // the timer goes on firing inside the dialog's own event loop.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, step]() {
        QWidget *modal = QApplication::activeModalWidget();
        // Tries again on the next tick, with no time limit. A step whose dialog does not open
        // stays armed and acts on whatever modal widget appears next, so arm it only just before
        // opening one.
        if (!modal)
            return;
        // Stop comes before the step: if the step itself enters an event loop, a running timer
        // would fire again and run the step twice. The timer is sender of the signal being
        // handled, so it is released through deleteLater() and not deleted here.
        timer->stop();
        timer->deleteLater();
        step(modal);
    });
    timer->start();
}

// Relies on the dialog's button box having the object name buttonBox. A failed QVERIFY leaves only
// this helper; the calling test carries on.
void pressButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(box && box->button(which));
    box->button(which)->click();
}

// Matches the shown caption exactly and looks only at the top level of the menu. Returns nullptr
// when nothing matches.
QAction *menuAction(QPushButton *button, const QString &text)
{
    for (QAction *a : button->menu()->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each test and around each data row. presetDates_data() is paired with presetDates() by its name.
class TestDateRanges : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void presetDates_data();
    void presetDates();
    void presetList();
    void loadAndSaveStoredRanges();
    void unknownStoredRange();
    void menuEntries();
    void customCancelledChangesNothing();
    void customAcceptedIsHandSet();
    void customRefusesReversedDates();
    void editorAddsNewItemAndSaves();
    void editorRefusesReversedDates();
    void editorKeepsRangeOnNo();
    void everyRangeDeletedShowsAll();
    void pictures();

private:
    int storedCount() const;
    // One database for the whole run; rows written by one test stay until the next init() deletes
    // them.
    TFirebirdFixture fixture;
    // Texts of the message boxes since init(), in the order they were asked for.
    QStringList boxes;
    // Reply to boxes that offer Yes. It starts as Yes in every test, so only a test of a refused
    // deletion has to change it.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

void TestDateRanges::initTestCase()
{
    // A failure here makes Qt Test skip all the tests, which could do nothing without the tables.
    QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
}

void TestDateRanges::init()
{
    boxes.clear();
    answer = QMessageBox::Yes;
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r.text;
        // A box with a Yes button is a question and gets the current answer; a box without one is
        // a plain notice and gets Ok.
        return r.buttons.testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok;
    });
    // A Tuesday. This Week therefore starts on Monday 14 December, and Prior Week is 7 to 13
    // December.
    setProgramClock([] { return QDateTime(QDate(2026, 12, 15), QTime(12, 0)); });
    // The rows go before the load, because the shared list is filled from the table; the other way
    // round it would hold the previous test's ranges.
    QVERIFY(fixture.database().exec(QStringLiteral("DELETE FROM G_DATE_RANGE")).lastError().type() == QSqlError::NoError);
    TTaskResult r;
    QVERIFY2(TDateRangeList::instance().load(r, fixture.database()), qPrintable(r.text()));
}

void TestDateRanges::cleanup()
{
    // The hook captures this, so it must not outlive the test object. The clock and the list are
    // shared by the whole program and are put back as well.
    setMessageBoxHook({});
    setProgramClock(nullptr);
    TDateRangeList::instance().clear();
}

int TestDateRanges::storedCount() const
{
    // Counts the rows in the table, not the entries in the list, so it shows what was really
    // written.
    return queryRows(fixture.database(), QStringLiteral("SELECT COUNT(*) FROM G_DATE_RANGE")).value(0).toInt();
}

void TestDateRanges::presetDates_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("value");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    // The two edges of a week that runs Monday to Sunday: the 13th still belongs to the week begun
    // on the 7th, the 14th begins a new one.
    const QDate sunday(2026, 12, 13);
    const QDate monday(2026, 12, 14);
    QTest::newRow("all is today") << sunday << 0 << sunday << sunday;
    QTest::newRow("yesterday") << sunday << 2 << QDate(2026, 12, 12) << QDate(2026, 12, 12);
    QTest::newRow("this week on sunday") << sunday << 3 << QDate(2026, 12, 7) << sunday;
    QTest::newRow("prior week on sunday") << sunday << 4 << QDate(2026, 11, 30) << QDate(2026, 12, 6);
    QTest::newRow("this week on monday") << monday << 3 << monday << monday;
    // Two whole weeks before the current one, today left out: 30 November to 13 December is 14
    // dates.
    QTest::newRow("prior two weeks on monday") << monday << 5 << QDate(2026, 11, 30) << QDate(2026, 12, 13);
    // The start is today minus 7 and both ends count, so 6 to 13 December covers 8 dates. The 14
    // day preset works alike: 29 November to 13 December is 15 dates.
    QTest::newRow("last 7 days spans 8") << sunday << 6 << QDate(2026, 12, 6) << sunday;
    QTest::newRow("last 14 days") << sunday << 7 << QDate(2026, 11, 29) << sunday;
    QTest::newRow("this month") << sunday << 8 << QDate(2026, 12, 1) << sunday;
    // February has no 31st, so stepping back one month from 31 March must still give the whole of
    // February, 1 to 28, or to 29 in the leap year row that follows.
    QTest::newRow("prior month on 31 march") << QDate(2027, 3, 31) << 9 << QDate(2027, 2, 1) << QDate(2027, 2, 28);
    QTest::newRow("prior month in a leap year") << QDate(2028, 3, 31) << 9 << QDate(2028, 2, 1) << QDate(2028, 2, 29);
    QTest::newRow("prior month on 1 january") << QDate(2027, 1, 1) << 9 << QDate(2026, 12, 1) << QDate(2026, 12, 31);
    // Runs to the end of the year even when that lies ahead of today, unlike This Month, which
    // stops at today.
    QTest::newRow("this year ends in december") << sunday << 10 << QDate(2026, 1, 1) << QDate(2026, 12, 31);
    QTest::newRow("prior year") << QDate(2027, 1, 1) << 11 << QDate(2026, 1, 1) << QDate(2026, 12, 31);
    QTest::newRow("custom is today") << sunday << 12 << sunday << sunday;
    // No preset has the number 14. The expected dates are the start values set in presetDates(),
    // which proves that both arguments were left alone.
    QTest::newRow("unknown preset keeps dates") << sunday << 14 << QDate(2000, 1, 2) << QDate(2000, 1, 3);
}

void TestDateRanges::presetDates()
{
    QFETCH(QDate, today);
    QFETCH(int, value);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    // Replaces the clock from init() with the day of this row; cleanup() removes it again after
    // the row.
    setProgramClock([today] { return QDateTime(today, QTime(12, 0)); });
    // No row but the unknown preset expects these dates, so an argument that was not written shows
    // up as a mismatch.
    QDate f(2000, 1, 2), t(2000, 1, 3);
    TDateRangeList::instance().rangeDates(value, f, t);
    QCOMPARE(f, from);
    QCOMPARE(t, to);
}

void TestDateRanges::presetList()
{
    const TValueNameList presets = TDateRangeList::presetRanges();
    // The list holds the values 0 to 12, each at the index equal to its value. Number 13 has a
    // name but is not in the list: it is the menu entry that opens the editor.
    QCOMPARE(presets.size(), 13);
    for (int i = 0; i < presets.size(); ++i)
        QCOMPARE(presets.at(i).value, i);
    QCOMPARE(presets.first().name, QStringLiteral("All"));
    QCOMPARE(presets.last().name, QStringLiteral("Custom"));
    QCOMPARE(TDateRangeList::presetName(13), QStringLiteral("Add date range"));
    QVERIFY(TDateRangeList::presetName(14).isEmpty());
    QVERIFY(TDateRangeList::presetName(-1).isEmpty());
    // The test goes by the size of the number and not by whether a preset exists: 5000 and 999999
    // count as presets, and 1000000 is the first number left for stored ranges.
    QVERIFY(TDateRangeList::isPresetValue(5000));
    QVERIFY(TDateRangeList::isPresetValue(999999));
    QVERIFY(!TDateRangeList::isPresetValue(1000000));
}

void TestDateRanges::loadAndSaveStoredRanges()
{
    TDateRangeList &list = TDateRangeList::instance();
    QVERIFY(list.isEmpty());
    auto *term = new TDateRange;
    TTaskResult r;
    TSqlQuery q(fixture.database());
    // Keys from 1000000 up keep stored ranges apart from the preset numbers, so a single integer
    // can stand for either kind.
    term->number = term->newKey(r, q);
    QVERIFY2(term->number >= 1000000, qPrintable(r.text()));
    term->name = QStringLiteral("autumn term");
    term->from = QDate(2026, 9, 1);
    term->to = QDate(2026, 12, 18);
    term->isNew = true;
    // A range with nothing but its number: the empty name and invalid dates must be stored as NULL
    // and come back as empty and invalid.
    auto *blank = new TDateRange;
    blank->number = blank->newKey(r, q);
    // The first range is not saved yet, so the key source itself has to move on; taking the
    // highest key in the table would give the same number twice.
    QVERIFY(blank->number > term->number);
    blank->isNew = true;
    list.add(term);
    list.add(blank);
    QVERIFY2(list.save(r, q), qPrintable(r.text()));
    QCOMPARE(queryRows(fixture.database(),
                       QStringLiteral("SELECT DATE_RANGE_NAME, DATE_FROM, DATE_TO FROM G_DATE_RANGE "
                                      "ORDER BY DATE_RANGE_NUM")),
             QStringList({QStringLiteral("autumn term|2026-09-01|2026-12-18"), QStringLiteral("NULL|NULL|NULL")}));
    // Added directly to the table, past the list. By character code "Bach week" would sort before
    // "autumn term", so the order checked after the load shows that case is ignored.
    QVERIFY(fixture.database()
                .exec(QStringLiteral("INSERT INTO G_DATE_RANGE VALUES (1500000, 'Bach week', '2026-03-16', '2026-03-21')"))
                .lastError()
                .type()
            == QSqlError::NoError);
    // Copied before load() refills the list that was handed term, so the pointer is not used
    // afterwards.
    const int termNum = term->number;
    QVERIFY(list.load(r, fixture.database()));
    // sorted by name without regard to case, NULL names first
    QCOMPARE(list.count(), 3);
    QVERIFY(list.at(0)->name.isEmpty() && !list.at(0)->from.isValid() && !list.at(0)->to.isValid());
    QCOMPARE(list.at(1)->name, QStringLiteral("autumn term"));
    QCOMPARE(list.at(2)->name, QStringLiteral("Bach week"));
    QVERIFY(!list.isModified());
    QCOMPARE(list.rangeName(termNum), QStringLiteral("autumn term"));
    QDate f, t;
    list.rangeDates(1500000, f, t);
    QCOMPARE(f, QDate(2026, 3, 16));
    QCOMPARE(t, QDate(2026, 3, 21));
    // The same lookup serves both kinds of number: a stored key gives the stored name, a small
    // value the preset name.
    QCOMPARE(list.rangeName(3), QStringLiteral("This Week"));
}

// A stored number that is not in the list behaves like an unknown preset: the dates stay as the
// caller set them and the name is empty.
void TestDateRanges::unknownStoredRange()
{
    QDate f(2001, 1, 1), t(2001, 2, 2);
    TDateRangeList::instance().rangeDates(1234567, f, t);
    QCOMPARE(f, QDate(2001, 1, 1));
    QCOMPARE(t, QDate(2001, 2, 2));
    QVERIFY(TDateRangeList::instance().rangeName(1234567).isEmpty());
}

void TestDateRanges::menuEntries()
{
    QVERIFY(fixture.database()
                .exec(QStringLiteral("INSERT INTO G_DATE_RANGE VALUES (1500001, 'Exams', '2026-06-01', '2026-06-12')"))
                .lastError()
                .type()
            == QSqlError::NoError);
    TTaskResult r;
    QVERIFY(TDateRangeList::instance().load(r, fixture.database()));
    TDateRangeButton button(nullptr, fixture.database(), 1);
    QStringList texts;
    QList<int> values;
    // The two lists are filled in step, separators included, so an index into texts is also valid
    // for values.
    for (QAction *a : button.menu()->actions()) {
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        values << a->property(dateRangeActionProperty).toInt();
    }
    QCOMPARE(texts, QStringList({"Today", "Yesterday", "This Week", "Prior Week", "Prior Two Weeks", "Last 7 days",
                                 "Last 14 days", "This Month", "Prior Month", "This Year", "Prior Year", "-", "Exams",
                                 "-", "Add date range", "Custom"}));
    // Eleven presets take the positions 0 to 10 and a separator 11, so Exams is at 12; after the
    // next separator, Add date range is at 14 and Custom at 15. All has no entry in the menu.
    QCOMPARE(values.at(12), 1500001);
    QCOMPARE(values.at(14), 13);
    QCOMPARE(values.at(15), 12);
    QCOMPARE(button.text(), QStringLiteral("Today"));

    menuAction(&button, QStringLiteral("Exams"))->trigger();
    QCOMPARE(button.text(), QStringLiteral("Exams"));
    QCOMPARE(button.rangeValue(), 1500001);
    QCOMPARE(button.fromDate(), QDate(2026, 6, 1));
    QCOMPARE(button.toDate(), QDate(2026, 6, 12));
    // Counted from the clock year 2026, which gives 2025, so the dates must have left the stored
    // range chosen before.
    menuAction(&button, QStringLiteral("Prior Year"))->trigger();
    QCOMPARE(button.fromDate(), QDate(2025, 1, 1));
}

void TestDateRanges::customCancelledChangesNothing()
{
    TDateRangeButton button(nullptr, fixture.database(), 4);
    const QDate f = button.fromDate(), t = button.toDate();
    QCOMPARE(f, QDate(2026, 12, 7));
    // A date is changed before Cancel is pressed; without that, a dialog that wrote its edits
    // straight to the button would pass unnoticed.
    whenModal([](QWidget *dialog) {
        dialog->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->setDate(QDate(2020, 1, 1));
        pressButton(dialog, QDialogButtonBox::Cancel);
    });
    menuAction(&button, QStringLiteral("Custom"))->trigger();
    QCOMPARE(button.text(), QStringLiteral("Prior Week"));
    QCOMPARE(button.rangeValue(), 4);
    QCOMPARE(button.fromDate(), f);
    QCOMPARE(button.toDate(), t);
    QVERIFY(!button.isHandSet());
}

void TestDateRanges::customAcceptedIsHandSet()
{
    TDateRangeButton button(nullptr, fixture.database(), 1);
    whenModal([](QWidget *dialog) {
        // equal dates are a valid range
        dialog->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->setDate(QDate(2026, 5, 4));
        dialog->findChild<QDateEdit *>(QStringLiteral("dateTo"))->setDate(QDate(2026, 5, 4));
        pressButton(dialog, QDialogButtonBox::Ok);
    });
    menuAction(&button, QStringLiteral("Custom"))->trigger();
    QCOMPARE(button.text(), QStringLiteral("Custom"));
    QCOMPARE(button.rangeValue(), 12);
    QCOMPARE(button.fromDate(), QDate(2026, 5, 4));
    QCOMPARE(button.toDate(), QDate(2026, 5, 4));
    // This flag is what protects the typed dates: without it setRangeValue(8) would give 1 to 15
    // December.
    QVERIFY(button.isHandSet());
    // setting a value keeps typed dates; choosing a preset from the menu follows it
    button.setRangeValue(8);
    QCOMPARE(button.fromDate(), QDate(2026, 5, 4));
    menuAction(&button, QStringLiteral("Yesterday"))->trigger();
    QVERIFY(!button.isHandSet());
    QCOMPARE(button.fromDate(), QDate(2026, 12, 14));
    QCOMPARE(button.text(), QStringLiteral("Yesterday"));
}

void TestDateRanges::customRefusesReversedDates()
{
    TInputDateRange dialog;
    dialog.setDates(QDate(2026, 5, 5), QDate(2026, 5, 4));
    // Opened with show(), not as a blocking dialog, so the test can press the button directly and
    // needs no whenModal().
    dialog.show();
    pressButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(boxes, QStringList(QStringLiteral("Date from must be before date to!")));
    // result() is also 0 for a cancelled dialog, so only the visibility shows that Ok was refused
    // and the dialog stayed open.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

void TestDateRanges::editorAddsNewItemAndSaves()
{
    TDateRangeButton button(nullptr, fixture.database(), 1);
    QString name;
    QDate from, to;
    int rows = -1;
    // The lambda runs while trigger() is still on the stack, so its references to the locals are
    // valid. The values are copied out because they are compared after the dialog has closed.
    whenModal([&](QWidget *dialog) {
        auto *t = dialog->findChild<TTableWidget *>(QStringLiteral("ranges"));
        rows = t->rowCount();
        name = t->item(t->currentRow(), 0)->text();
        from = t->item(t->currentRow(), 1)->data(Qt::EditRole).toDate();
        to = t->item(t->currentRow(), 2)->data(Qt::EditRole).toDate();
        pressButton(dialog, QDialogButtonBox::Ok);
    });
    menuAction(&button, QStringLiteral("Add date range"))->trigger();
    // The table was empty, so this row is the item the editor added on opening. It is also the
    // current row, with today as both dates.
    QCOMPARE(rows, 1);
    QCOMPARE(name, QStringLiteral("--- New Item ---"));
    QCOMPARE(from, QDate(2026, 12, 15));
    QCOMPARE(to, from);
    QCOMPARE(queryRows(fixture.database(), QStringLiteral("SELECT DATE_RANGE_NAME, DATE_FROM, DATE_TO FROM G_DATE_RANGE")),
             QStringList(QStringLiteral("--- New Item ---|2026-12-15|2026-12-15")));
    // After Ok the button selects the new range and offers it in its menu. No box appeared, since
    // equal dates are accepted.
    QCOMPARE(button.text(), QStringLiteral("--- New Item ---"));
    QVERIFY(button.rangeValue() >= 1000000);
    QVERIFY(menuAction(&button, QStringLiteral("--- New Item ---")));
    QVERIFY(boxes.isEmpty());
}

void TestDateRanges::editorRefusesReversedDates()
{
    TDateRangesEditor editor(fixture.database());
    editor.show();
    TTableWidget *t = editor.table();
    // Nothing is stored, so the only row is the new item the editor adds on opening.
    QCOMPARE(t->rowCount(), 1);
    t->item(0, 0)->setText(QStringLiteral("Concert week"));
    t->item(0, 1)->setData(Qt::EditRole, QDate(2026, 4, 10));
    t->item(0, 2)->setData(Qt::EditRole, QDate(2026, 4, 3));
    pressButton(&editor, QDialogButtonBox::Ok);
    QCOMPARE(boxes, QStringList(QStringLiteral("Date from must be before date to!")));
    QVERIFY(editor.isVisible());
    QCOMPARE(storedCount(), 0);
    // adding a second range is refused while the first is wrong
    editor.findChild<QPushButton *>(QStringLiteral("btnAddRange"))->click();
    QCOMPARE(t->rowCount(), 1);
    // With 10 to 17 April the first range is in order, and the same button that was refused before
    // now adds a row.
    t->item(0, 2)->setData(Qt::EditRole, QDate(2026, 4, 17));
    editor.findChild<QPushButton *>(QStringLiteral("btnAddRange"))->click();
    QCOMPARE(t->rowCount(), 2);
    // moving to the added row saves the whole list, the new range with it
    QCOMPARE(queryRows(fixture.database(), QStringLiteral("SELECT DATE_RANGE_NAME, DATE_FROM, DATE_TO FROM G_DATE_RANGE "
                                                          "ORDER BY DATE_RANGE_NUM")),
             QStringList({QStringLiteral("Concert week|2026-04-10|2026-04-17"),
                          QStringLiteral("--- New Item ---|2026-12-15|2026-12-15")}));
    QCOMPARE(t->currentRow(), 1);
}

void TestDateRanges::editorKeepsRangeOnNo()
{
    QVERIFY(fixture.database()
                .exec(QStringLiteral("INSERT INTO G_DATE_RANGE VALUES (1500002, 'Exams', '2026-06-01', '2026-06-12')"))
                .lastError()
                .type()
            == QSqlError::NoError);
    TTaskResult r;
    QVERIFY(TDateRangeList::instance().load(r, fixture.database()));
    TDateRangesEditor editor(fixture.database());
    editor.show();
    TTableWidget *t = editor.table();
    // The stored range plus the new item added on opening. Row 0 is the stored one, as the
    // confirmation text shows.
    QCOMPARE(t->rowCount(), 2);
    t->setCurrentCell(0, 0);
    answer = QMessageBox::No;
    editor.findChild<QPushButton *>(QStringLiteral("btnDeleteRange"))->click();
    QCOMPARE(boxes.last(), QStringLiteral("Are you sure you wish to delete this date range?\n\nExams"));
    QCOMPARE(t->rowCount(), 2);
    // After No both the row and the list entry must still be there; the same click answered with
    // Yes removes them.
    QVERIFY(TDateRangeList::instance().findByNum(1500002));
    answer = QMessageBox::Yes;
    editor.findChild<QPushButton *>(QStringLiteral("btnDeleteRange"))->click();
    QCOMPARE(t->rowCount(), 1);
    QVERIFY(!TDateRangeList::instance().findByNum(1500002));
    // Ok was not pressed in the editor, so a confirmed deletion reaches the table at once.
    QVERIFY(!queryRows(fixture.database(), QStringLiteral("SELECT DATE_RANGE_NAME FROM G_DATE_RANGE")).contains("Exams"));
}

void TestDateRanges::everyRangeDeletedShowsAll()
{
    TDateRangeButton button(nullptr, fixture.database(), 3);
    whenModal([](QWidget *dialog) {
        auto *t = dialog->findChild<TTableWidget *>(QStringLiteral("ranges"));
        auto *del = dialog->findChild<QPushButton *>(QStringLiteral("btnDeleteRange"));
        // Ends only because each confirmation is answered with Yes; if deletions were refused, the
        // row count would never fall.
        while (t->rowCount() > 0) {
            t->setCurrentCell(0, 0);
            del->click();
        }
        QVERIFY(!del->isEnabled());
        pressButton(dialog, QDialogButtonBox::Ok);
    });
    menuAction(&button, QStringLiteral("Add date range"))->trigger();
    // With no range left to select, the button goes to 0, All, and not back to This Week, which it
    // had before the editor opened.
    QCOMPARE(button.rangeValue(), 0);
    QCOMPARE(button.text(), QStringLiteral("All"));
    QCOMPARE(storedCount(), 0);
}

// Writes the pictures beside the test program for a person to look at; only the saving is checked,
// not what they show.
void TestDateRanges::pictures()
{
    TDateRangesEditor editor(fixture.database());
    editor.show();
    QVERIFY(editor.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/daterangeseditor.png")));
    TInputDateRange input;
    input.setDates(QDate(2026, 9, 1), QDate(2026, 12, 18));
    input.show();
    QVERIFY(input.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/inputdaterange.png")));
}

// QTEST_MAIN supplies the QApplication that the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDateRanges)
#include "tst_dateranges.moc"
