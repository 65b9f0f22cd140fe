/*
 * Fills a combo box and a list widget from value lists, and types into line edits, to check what
 * survives a refill and when signals come. Current rows and check marks belong to values, not to
 * row numbers, so they must follow a value to its new row, and a refill must do this without
 * signals. The line edit tests measure real time and keyboard focus, so they depend on waits and
 * on an active window. The slots ending in _data feed rows to the tests they are named after.
 */
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "database/requestgate.h"
#include "widgets/combobox.h"
#include "widgets/lineedit.h"
#include "widgets/listwidget.h"

class TestValueLists : public QObject
{
    Q_OBJECT
private slots:
    // QtTest does not run a _data slot as a test of its own. It calls the slot to fill a table and
    // then runs the test once for each row.
    void comboRefillKeepsCurrent_data();
    void comboRefillKeepsCurrent();
    void comboSelectsLaterDuplicate();
    void comboValues();
    void comboNoneItem();
    void comboWheel();
    void listRefillKeepsChecks();
    void listToolTips_data();
    void listToolTips();
    void listLookups();
    void lineEditDelayed();
    void lineEditDelayedWaitsForARequest();
    void lineEditUppercase();
    void lineEditSelectsAllOnFocus_data();
    void lineEditSelectsAllOnFocus();
};

// Values are kept in the given order, duplicates included, so {12, 1, 12} makes three rows.
static TValueNameList values(const QList<int> &vs)
{
    TValueNameList list;
    for (int v : vs)
        list.append(TValueName(v, QStringLiteral("Row %1").arg(v)));
    return list;
}

void TestValueLists::comboRefillKeepsCurrent_data()
{
    QTest::addColumn<QList<int>>("refill");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::newRow("7 survives") << QList<int>{9, 8, 7} << 2 << 7;
    // When the current value is gone the first row takes over; an empty list leaves no row, so the
    // index is -1.
    QTest::newRow("7 gone") << QList<int>{1, 2} << 0 << 1;
    QTest::newRow("empty") << QList<int>{} << -1 << -1;
}

void TestValueLists::comboRefillKeepsCurrent()
{
    QFETCH(QList<int>, refill);
    QFETCH(int, index);
    QFETCH(int, value);
    TComboBox combo;
    combo.setList(values({5, 7, 11}), 7, 0);
    QCOMPARE(combo.currentValue(), 7);
    QSignalSpy spy(&combo, &TComboBox::currentIndexChangedInt);
    // The wanted value 0 is in none of the lists, so the choice falls to the value that was
    // current. With {9, 8, 7}, value 7 moves from row 1 to row 2.
    QCOMPARE(combo.setList(values(refill), 0, 0), index);
    QCOMPARE(combo.currentIndex(), index);
    QCOMPARE(combo.currentValue(-1), value);
    QCOMPARE(combo.count(), refill.size());
    // There is no signal even when the index changed, so a caller has to use the returned index.
    QCOMPARE(spy.size(), 0);
}

void TestValueLists::comboSelectsLaterDuplicate()
{
    TComboBox combo;
    combo.setList(values({3, 4}), 3, 0);
    // Value 12 stands at rows 0 and 2, and the later row wins.
    QCOMPARE(combo.setList(values({12, 1, 12}), 12, 0), 2);
}

void TestValueLists::comboValues()
{
    TComboBox combo;
    QCOMPARE(combo.indexOfValueOrFirst(3), -1);
    combo.setList(values({3, 4}), 4, 0);
    combo.setCurrentValue(99);
    // A value that is not in the list clears the choice, where the variant used next falls back to
    // the first row.
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(combo.setCurrentValueOrFirst(99), 0);
    QCOMPARE(combo.valueAt(-1, 42), 42);
    // The fallback 42 is used for row -1 only; a row past the end reads as 0.
    QCOMPARE(combo.valueAt(9, 42), 0);
    combo.replaceValueName(4, QStringLiteral("Four"));
    QCOMPARE(combo.itemText(1), QStringLiteral("Four"));
    // An unknown value and a negative row must both be ignored, and row 0 still holds 3
    // afterwards.
    combo.replaceValueName(99, QStringLiteral("None"));
    combo.setValueAt(-1, 5);
    QCOMPARE(combo.valueAt(0), 3);
}

void TestValueLists::comboNoneItem()
{
    TComboBox combo;
    combo.setList(values({3, 4}), 4, 0);
    combo.setNoneItem(true, -1);
    // A second call must not add another row: two values and one none item make three. The none
    // item also becomes current in place of value 4.
    combo.setNoneItem(true, -1);
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(combo.currentValue(), -1);
    // The first row holds -1 and not 3, so nothing is removed. The value has to match the none
    // item, which protects an ordinary row such as 3.
    combo.setNoneItem(false, 3);
    QCOMPARE(combo.count(), 3);
    combo.setNoneItem(false, -1);
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.valueAt(0), 3);
}

void TestValueLists::comboWheel()
{
    TComboBox combo;
    combo.setList(values({1, 2, 3}), 2, 0);
    // One notch downwards, which would move a plain combo box from 2 to 3.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&combo, &wheel);
    // Being accepted, the event does not go on to a parent widget.
    QVERIFY(wheel.isAccepted());
    QCOMPARE(combo.currentValue(), 2);
}

void TestValueLists::listRefillKeepsChecks()
{
    TListWidget list;
    list.setList(values({1, 2, 3, 4}), 0, 0, true);
    list.setValueChecked(2, true);
    list.setValueChecked(4, true);
    QSignalSpy spy(&list, &QListWidget::currentRowChanged);
    list.setList(values({4, 5, 1}), 0, 0, true);
    // Value 4 keeps its mark although it moved from row 3 to row 0. The mark of 2 is lost with its
    // row, and asking about a missing value gives false.
    QCOMPARE(list.checkedValues(), QList<int>{4});
    QCOMPARE(list.count(), 3);
    QCOMPARE(spy.size(), 0);
    QVERIFY(!list.isValueChecked(2));
}

void TestValueLists::listToolTips_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("tip");
    QTest::newRow("19") << 19 << false;
    QTest::newRow("20") << 20 << true;
}

void TestValueLists::listToolTips()
{
    QFETCH(int, length);
    QFETCH(bool, tip);
    const QString name(length, QLatin1Char('x'));
    TListWidget list;
    list.setList({TValueName(1, name)}, 0, 0, false);
    QCOMPARE(list.item(0)->toolTip(), tip ? name : QString());
    // The second fill puts the long name in a later row behind a short one, so the tip must depend
    // on each row's own text.
    list.setList({TValueName(1, QStringLiteral("a")), TValueName(2, name)}, 0, 0, false);
    QCOMPARE(list.item(1)->toolTip(), tip ? name : QString());
}

void TestValueLists::listLookups()
{
    TListWidget list;
    list.setList({TValueName(1, QStringLiteral("ABC")), TValueName(2, QStringLiteral("def")),
                  TValueName(3, QStringLiteral("ghi"))},
                 0, 0, false);
    // Upper and lower case are treated as equal.
    QCOMPARE(list.rowOfText(QStringLiteral("abc")), 0);
    QCOMPARE(list.rowOfText(QStringLiteral("xyz")), -1);
    QCOMPARE(list.rowOfTextOrFirst(QStringLiteral("xyz")), 0);
    QCOMPARE(list.textOfValue(42), QStringLiteral("Value 42"));
    // The last row has only the one before it as neighbour, and the first only the one after it.
    // Both answers are 2; a single row has none and returns the fallback.
    QCOMPARE(list.neighbourValue(3, -1), 2);
    QCOMPARE(list.neighbourValue(1, -1), 2);
    QCOMPARE(list.setValueText(42, QStringLiteral("x")), -1);
    QCOMPARE(list.setCurrentValue(3), 2);
    QCOMPARE(list.currentValue(), 3);
    // There is no row 10, and the call must simply do nothing.
    list.setItemChecked(10, true);
    TListWidget single;
    single.setList(values({7}), 0, 0, false);
    QCOMPARE(single.neighbourValue(7, -1), -1);
}

void TestValueLists::lineEditDelayed()
{
    for (bool delayed : {true, false}) {
        TLineEdit edit;
        edit.setDelayedEditedSignal(delayed);
        QSignalSpy spy(&edit, &TLineEdit::textEditedDelayed);
        QElapsedTimer clock;
        clock.start();
        // Keys come 40 ms apart, well inside the pause, so each one should restart the wait and no
        // signal should come between them.
        QTest::keyClicks(&edit, QStringLiteral("abcd"), Qt::NoModifier, 40);
        QTest::qWait(40);
        // just before the last key
        const qint64 lastKey = clock.elapsed();
        QTest::keyClick(&edit, 'e');
        // a busy machine that held the typing past the pause may have told it
        // between two keys
        const bool held = clock.elapsed() >= 450;
        if (!held)
            QCOMPARE(spy.size(), 0);
        // With the delay off this holds at once, since no signal has come yet. For that case the
        // real check is the 700 ms wait further down.
        QTRY_COMPARE_WITH_TIMEOUT(spy.size() > 0, delayed, 1500);
        // The clock was read before the last key was sent, so the measured pause can only come out
        // longer than the real one, never shorter.
        if (delayed && !held)
            QVERIFY(clock.elapsed() - lastKey >= 450);
        // With the delay on, this extra time would reveal a second signal for the same typing.
        QTest::qWait(delayed ? 600 : 700);
        if (held && delayed)
            QVERIFY(spy.size() >= 1);
        else
            QCOMPARE(spy.size(), delayed ? 1 : 0);
    }
}

// The pause's signal (a search that reads records) comes once a request under way has ended, not inside it.
void TestValueLists::lineEditDelayedWaitsForARequest()
{
    TLineEdit edit;
    edit.setDelayedEditedSignal(true);
    QSignalSpy spy(&edit, &TLineEdit::textEditedDelayed);
    {
        // The request lasts as long as this object, so the closing brace ends it.
        const TRequestGate::Hold underWay;
        QTest::keyClicks(&edit, QStringLiteral("ab"));
        // The wait is longer than the typing pause, so the pause runs out while the request is
        // still held.
        QTest::qWait(800);
        QCOMPARE(spy.size(), 0);
    }
    // No further key is pressed: the signal held back has to come by itself, and the last wait
    // shows that it comes once.
    QTRY_COMPARE(spy.size(), 1);
    QTest::qWait(100);
    QCOMPARE(spy.size(), 1);
}

void TestValueLists::lineEditUppercase()
{
    TLineEdit edit;
    edit.setForceUppercase(true);
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    QCOMPARE(edit.text(), QStringLiteral("ABC"));
    QCOMPARE(edit.cursorPosition(), 3);
    TLineEdit other;
    other.setText(QStringLiteral("abc"));
    QCOMPARE(other.text(), QStringLiteral("abc"));
    // Switching the property on converts text that is already there, not just what is typed later.
    other.setForceUppercase(true);
    QCOMPARE(other.text(), QStringLiteral("ABC"));
    TLineEditUpper upper;
    QTest::keyClicks(&upper, QStringLiteral("xy"));
    QCOMPARE(upper.text(), QStringLiteral("XY"));
}

void TestValueLists::lineEditSelectsAllOnFocus_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("tabbed into") << false;
    QTest::newRow("clicked") << true;
}

void TestValueLists::lineEditSelectsAllOnFocus()
{
    QFETCH(bool, click);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit(&window);
    auto *edit = new TLineEdit(&window);
    // Tab order follows the order of creation, so Tab leads from the first field to this one.
    layout->addWidget(first);
    layout->addWidget(edit);
    edit->setText(QStringLiteral("Bach Chorales"));
    edit->setSelectAllOnFocus(true);
    window.show();
    // Keyboard focus is given only in an active window, so being exposed is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The other field takes the focus first, so that the edit really gains it afterwards.
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    if (click)
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() / 2, edit->height() / 2));
    else
        QTest::keyClick(first, Qt::Key_Tab);
    QTRY_VERIFY(edit->hasFocus());
    // The comparison is repeated for a while, so a selection made after the click has been handled
    // counts too.
    QTRY_COMPARE(edit->selectedText(), QStringLiteral("Bach Chorales"));
    // Without the property a click only places the cursor.
    first->setFocus();
    // The focus has gone back to the first field, so the next click is again a change of focus.
    edit->setSelectAllOnFocus(false);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() / 2, edit->height() / 2));
    // A selection that comes late gets time to appear before the text is checked.
    QTest::qWait(20);
    QVERIFY(edit->selectedText().isEmpty());
}

QTEST_MAIN(TestValueLists)
#include "tst_valuelists.moc"
