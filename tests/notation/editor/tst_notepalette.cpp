/*
 * Drives the note palette widget as a user would, by clicks, keypad events and direct calls, and
 * checks what it reports. Most tests build a fresh palette from a button mask, attach a signal spy
 * to selectionChanged, act, and read the newest emission through a small struct. Two pieces of
 * state outlive a single palette: the tuplet callback, which its test resets, and the image
 * registry, which stays installed once set. That is why the registry test has to come last.
 */
#include "notation/editor/notepalette.h"

#include "widgets/forms.h"
#include "notation/editor/buttonimageregistry.h"
#include "notation/editor/notation.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Sets bits 0 to 19, since (1 << 20) - 1 is 1048575, so no button these tests use is missing from
// the mask.
TNotePaletteButtons allButtons()
{
    return TNotePaletteButtons((1 << 20) - 1);
}

// Callers dereference the result at once, so the name has to match a button the palette has.
QToolButton* btn(TfrmNotePalette& p, const char* name) { return p.button(QString::fromLatin1(name)); }

// Arguments of the last selectionChanged.
struct TSelection {
    int voice, note, dots;
    bool rest;
    int acc, tupletLeft, tupletRight;
    bool tied;
};
// Needs at least one emission in the spy, because last() on an empty list is invalid. The indices
// follow the signal's parameter order and have to change together with it.
TSelection last(const QSignalSpy& spy)
{
    const QList<QVariant> a = spy.last();
    return {a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toBool(), a[4].toInt(), a[5].toInt(), a[6].toInt(), a[7].toBool()};
}

// The keypad modifier matters: offerKey refuses the same digit without it. A failing QVERIFY here
// leaves only this helper; the calling test is marked failed but runs on.
void keypad(TfrmNotePalette& p, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::KeypadModifier);
    QVERIFY(p.offerKey(&e));
}

} // namespace

// Qt Test runs the private slots in declaration order, so a new test belongs above
// buttonImagesFromTheRegistry, or it would run with the registry already installed.
class TestNotePalette : public QObject {
    Q_OBJECT
private slots:
    void defaultDuration_data();
    void defaultDuration();
    void sixteenthClearsDotWithoutThirtySecond();
    void keypadRestClearsAccidentalAndTie();
    void tupletNumbersFollowTheButton();
    void keypadDurationsAndAccidentals();
    void layouts();
    void disablingCheckedVoiceMovesTheCheck();
    void setSelectionChecksDurationAndDot();
    void unhandledKeysPassOn();
    void signalBlocker();
    void buttonImagesFromTheRegistry();
};

// Each row pairs a button mask with the note value expected to be preselected. The breve, reported
// as 5, is chosen only when it stands alone: with an eighth present the result is 8. An empty mask
// still yields 1.
void TestNotePalette::defaultDuration_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("checked");
    QTest::newRow("whole and quarter") << int(TNotePaletteButtons::Whole | TNotePaletteButtons::Quarter) << 1;
    QTest::newRow("eighth and breve") << int(TNotePaletteButtons::Eighth | TNotePaletteButtons::Breve) << 8;
    QTest::newRow("breve only") << int(TNotePaletteButtons::Breve) << 5;
    QTest::newRow("none") << 0 << 1;
}

void TestNotePalette::defaultDuration()
{
    QFETCH(int, mask);
    QFETCH(int, checked);
    TfrmNotePalette p(nullptr, TNotePaletteButtons(mask));
    QSignalSpy spy(&p, &TfrmNotePalette::selectionChanged);
    // The spy was connected after construction and has recorded nothing yet, so the palette is
    // asked to report its current state.
    p.emitSelection();
    QCOMPARE(last(spy).note, checked);
    QCOMPARE(p.buttons().mask, mask);
}

void TestNotePalette::sixteenthClearsDotWithoutThirtySecond()
{
    TNotePaletteButtons b = allButtons();
    // A dot adds half the note's value, so a dotted sixteenth needs a thirty-second. Without that
    // button the palette has to refuse the dot.
    b.setButton(TNotePaletteButtons::ThirtySecond, false);
    TfrmNotePalette p(nullptr, b);
    QSignalSpy spy(&p, &TfrmNotePalette::selectionChanged);
    btn(p, "btnDur4")->click();
    btn(p, "btnDot1")->click();
    QCOMPARE(last(spy).dots, 1);
    // a new value clears the dots anyway; dot it again on the sixteenth
    btn(p, "btnDur16")->click();
    btn(p, "btnDot1")->click();
    QCOMPARE(last(spy).note, 16);
    QCOMPARE(last(spy).dots, 0);
    QVERIFY(!btn(p, "btnDot1")->isChecked());

    TfrmNotePalette q(nullptr, allButtons());
    QSignalSpy spyQ(&q, &TfrmNotePalette::selectionChanged);
    btn(q, "btnDur16")->click();
    btn(q, "btnDot1")->click();
    QCOMPARE(last(spyQ).dots, 1);
    // With thirty-seconds available one dot is accepted, but a second would add a sixty-fourth, so
    // the count drops to 0.
    btn(q, "btnDot2")->click();
    QCOMPARE(last(spyQ).dots, 0);
}

void TestNotePalette::keypadRestClearsAccidentalAndTie()
{
    TfrmNotePalette p(nullptr, allButtons());
    QSignalSpy spy(&p, &TfrmNotePalette::selectionChanged);
    // Sharp and tie are switched on first, so the zero and false checked after the rest key prove
    // a change and not just the initial state.
    btn(p, "btnSharp")->click();
    btn(p, "btnTie")->click();
    QCOMPARE(last(spy).acc, 4);
    QVERIFY(last(spy).tied);
    keypad(p, Qt::Key_0);
    QVERIFY(last(spy).rest);
    QCOMPARE(last(spy).acc, 0);
    QVERIFY(!last(spy).tied);
}

void TestNotePalette::tupletNumbersFollowTheButton()
{
    TfrmNotePalette p(nullptr, allButtons());
    QSignalSpy spy(&p, &TfrmNotePalette::selectionChanged);
    btn(p, "btnDur8")->click();
    QCOMPARE(last(spy).tupletLeft, 0);
    QCOMPARE(last(spy).tupletRight, 0);
    // No callback is installed at this point, so the button falls back to 3 and 2.
    btn(p, "btnTuplet")->click();
    QCOMPARE(last(spy).tupletLeft, 3);
    QCOMPARE(last(spy).tupletRight, 2);

    // The callback is static and shared by all palettes. It writes the two numbers through its
    // reference parameters and returns true to accept them.
    TfrmNotePalette::setTupletAsker([](QWidget*, int& left, int& right) {
        left = 5;
        right = 4;
        return true;
    });
    btn(p, "btnTuplet")->click(); // off: the dialog is not asked
    QCOMPARE(last(spy).tupletLeft, 0);
    btn(p, "btnTuplet")->click();
    QCOMPARE(last(spy).tupletLeft, 5);
    QCOMPARE(last(spy).tupletRight, 4);
    // Resetting the callback keeps 5 and 4 from leaking into palettes created by later tests.
    TfrmNotePalette::setTupletAsker(nullptr);
}

void TestNotePalette::keypadDurationsAndAccidentals()
{
    TfrmNotePalette p(nullptr, allButtons());
    QSignalSpy spy(&p, &TfrmNotePalette::selectionChanged);
    // Values halve as the digit rises: digit d gives 2 to the power 6 - d, so key 1 gives 32 and
    // key 6 gives 1.
    const QList<QPair<int, int>> durations = {{Qt::Key_1, 32}, {Qt::Key_2, 16}, {Qt::Key_3, 8},
                                              {Qt::Key_4, 4},  {Qt::Key_5, 2},  {Qt::Key_6, 1}};
    for (const auto& d : durations) {
        keypad(p, d.first);
        QCOMPARE(last(spy).note, d.second);
    }
    keypad(p, Qt::Key_8);
    QCOMPARE(last(spy).acc, 4);
    keypad(p, Qt::Key_9);
    QCOMPARE(last(spy).acc, 2);
    // The first 9 replaced the sharp with a flat; pressing it again switches the flat off, leaving
    // 0.
    keypad(p, Qt::Key_9);
    QCOMPARE(last(spy).acc, 0);
    keypad(p, Qt::Key_Period);
    QCOMPARE(last(spy).dots, 1);
    QSignalSpy zoom(&p, &TfrmNotePalette::zoomIn);
    keypad(p, Qt::Key_Plus);
    QCOMPARE(zoom.count(), 1);
}

void TestNotePalette::layouts()
{
    TfrmNotePalette p(nullptr, allButtons());
    p.setButtonLayout(TfrmNotePalette::V5AccsNoNatural);
    // The palette is never shown, so isVisible() would be false for every button. isHidden() reads
    // the button's own flag and works here.
    QVERIFY(btn(p, "btnNatural")->isHidden());
    QVERIFY(!btn(p, "btnSharp")->isHidden());
    QVERIFY(btn(p, "btnZoomIn")->isHidden());
    QVERIFY(btn(p, "btnZoomOut")->isHidden());
    p.setButtonLayout(TfrmNotePalette::V5Horizontal);
    QVERIFY(!btn(p, "btnNatural")->isHidden());
    QVERIFY(btn(p, "btnZoomIn")->isHidden());
    p.setButtonLayout(TfrmNotePalette::V4Vertical);
    QVERIFY(!btn(p, "btnZoomIn")->isHidden());
    QVERIFY(!btn(p, "btnHideSizeGrip")->isHidden());
    QCOMPARE(p.property("buttonLayout").toInt(), int(TfrmNotePalette::V4Vertical));

    TNotePaletteButtons b = allButtons();
    b.setVoiceButton(2, false);
    TfrmNotePalette q(nullptr, b);
    // A layout can't bring back a button the mask leaves out: voice 2 stays hidden even in the
    // layout for all voices.
    q.setButtonLayout(TfrmNotePalette::V5AccsAllVoices);
    QVERIFY(!btn(q, "btnVoice1")->isHidden());
    QVERIFY(btn(q, "btnVoice2")->isHidden());
}

void TestNotePalette::disablingCheckedVoiceMovesTheCheck()
{
    TfrmNotePalette p(nullptr, allButtons());
    QSignalSpy spy(&p, &TfrmNotePalette::selectionChanged);
    // Disabling voice 1 moves the check to voice 2 with exactly one emission. Enabling both
    // returns it to voice 1 with a second. Disabling the unchecked voice 2 afterwards changes
    // nothing, so the count stays at 2.
    p.setVoicesEnabled(false, true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(last(spy).voice, 2);
    p.setVoicesEnabled(true, true);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(last(spy).voice, 1);
    p.setVoicesEnabled(true, false);
    QCOMPARE(spy.count(), 2);
}

void TestNotePalette::setSelectionChecksDurationAndDot()
{
    TfrmNotePalette p(nullptr, allButtons());
    QSignalSpy spy(&p, &TfrmNotePalette::selectionChanged);
    p.setSelection(4, 1);
    QCOMPARE(last(spy).note, 4);
    QCOMPARE(last(spy).dots, 1);
    // The duration stays 4 here, so this shows that a zero dot count clears the earlier dot by
    // itself.
    p.setSelection(4, 0);
    QCOMPARE(last(spy).dots, 0);
    p.selectNoteButton(-1);
    QCOMPARE(last(spy).note, -1);
}

void TestNotePalette::unhandledKeysPassOn()
{
    TfrmNotePalette p(nullptr, allButtons());
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier);
    QVERIFY(!p.offerKey(&plain));
    // Ctrl+3 works without the keypad modifier and toggles the tuplet, whereas keypad 3 picks the
    // eighth.
    QKeyEvent ctrl3(QEvent::KeyPress, Qt::Key_3, Qt::ControlModifier);
    QVERIFY(p.offerKey(&ctrl3));
    QVERIFY(btn(p, "btnTuplet")->isChecked());
}

void TestNotePalette::signalBlocker()
{
    auto* object = new QObject;
    {
        TSignalBlocker blocker(object);
        QVERIFY(object->signalsBlocked());
        {
            // An inner blocker passed false lifts the block for its scope, and its destructor
            // restores the outer blocked state instead of simply unblocking.
            TSignalBlocker inner(object, false);
            QVERIFY(!object->signalsBlocked());
        }
        QVERIFY(object->signalsBlocked());
    }
    QVERIFY(!object->signalsBlocked());
    {
        TSignalBlocker blocker(object);
        // The object dies before its blocker, whose destructor must then not touch it. This is why
        // the object is on the heap.
        delete object;
    }
    TSignalBlocker none(nullptr);
}

// Runs last: it installs the program's image registry for the rest of the process.
void TestNotePalette::buttonImagesFromTheRegistry()
{
    // Precondition for the rest: with a registry already present, the early palette would not show
    // the text fallback.
    QVERIFY(!buttonImageRegistry());
    TfrmNotePalette early(nullptr, allButtons());
    QVERIFY(btn(early, "btnDur4")->icon().isNull());
    QCOMPARE(btn(early, "btnDur4")->text(), QStringLiteral("4"));

    installButtonImageRegistry();
    IButtonImageRegistry* installed = buttonImageRegistry();
    QVERIFY(installed);
    // A second install has to keep the first registry object, so pointers already handed out stay
    // valid.
    installButtonImageRegistry();
    QCOMPARE(buttonImageRegistry(), installed);

    TfrmNotePalette palette(nullptr, allButtons());
    const char* pictured[] = {"btnDur5", "btnDur1", "btnDur2", "btnDur4", "btnDur8", "btnDur16", "btnDur32",
                              "btnDot1", "btnDot2", "btnRest", "btnTie", "btnTuplet", "btnNatural", "btnSharp",
                              "btnFlat", "btnDblSharp", "btnDblFlat", "btnVoice1", "btnVoice2", "btnZoomIn",
                              "btnZoomOut"};
    for (const char* name : pictured)
        QVERIFY2(!btn(palette, name)->icon().isNull(), name);
    // The size grip button gets no picture even with the registry installed.
    QVERIFY(btn(palette, "btnHideSizeGrip")->icon().isNull());
    // Optional screenshot: the variable names a directory, which must exist because save() won't
    // create it. The palette was never shown, so adjustSize() gives it its proper size before the
    // grab.
    if (qEnvironmentVariableIsSet("SELVANE_SHOT")) {
        palette.adjustSize();
        palette.grab().save(qEnvironmentVariable("SELVANE_SHOT") + QStringLiteral("/palette.png"));
    }
    // A disabled button has its own picture.
    QVERIFY(!btn(palette, "btnDur4")->icon().pixmap(24, QIcon::Disabled).isNull());

    // A palette made before the registry gets its pictures when a score takes it.
    TNotation score;
    // The score is declared after the palette and is therefore destroyed first, so the palette it
    // was given outlives it.
    score.setNotePalette(&early);
    QVERIFY(!btn(early, "btnDur4")->icon().isNull());
}

QTEST_MAIN(TestNotePalette)
#include "tst_notepalette.moc"
