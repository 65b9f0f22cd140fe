/*
 * Exercises three dialogs that edit a TStartNoteRange: the range alone, the range with a start
 * note, and the start note alone. Some tests build a dialog directly, fill it, click in it, close
 * it and read the result. Others call the run functions, which block while the dialog is open, so
 * a zero timer is queued beforehand to operate the active dialog from inside its event loop.
 * Message boxes and help requests go to hooks installed by init() and taken out by cleanup(),
 * which fill the two lists the tests compare.
 */
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "leveleditors/rangedialogs.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "notepicking.h"
#include "settings/programsettings.h"
#include "widgets/groupbox.h"
#include "widgets/helpsystem.h"

namespace {
const TPitch C4(TNoteNameClass::nnC, 4), C5(TNoteNameClass::nnC, 5), C6(TNoteNameClass::nnC, 6);
const TPitch D4(TNoteNameClass::nnD, 4), A5(TNoteNameClass::nnA, 5), G4(TNoteNameClass::nnG, 4);
// A default-built pitch stands for an unset note; the tests use it both as input and as the
// expected empty result.
const TPitch none;

// Start note and startFixed keep their defaults, so tests that depend on them set them afterwards.
// Type 2 checks the vocal button and type 3 the custom one.
TStartNoteRange record(int type, const TPitch &bottom, const TPitch &top)
{
    TStartNoteRange r;
    r.setRangeType(type);
    r.rangeBottom() = bottom;
    r.rangeTop() = top;
    return r;
}

// Without a measure or voice this returns an invalid QColor, which equals neither red nor black,
// so the comparison fails instead of crashing.
QColor colourOf(TSelectNoteWidget *w)
{
    const TNotationMeasure *m = w->staff()->partAt(0)->measureAt(0);
    return m && m->voiceAt(0) ? m->voiceAt(0)->eventColour : QColor();
}

// Gives null when no modal window is open or it is of another class, hence the QVERIFY that mostly
// follows in the timer callbacks.
template <typename Dialog> Dialog *activeDialog()
{
    return qobject_cast<Dialog *>(QApplication::activeModalWidget());
}
} // namespace

class TestRangeDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rangeDefaults();
    void rangeSameNote();
    void rangeTooNarrow();
    void rangeVocal();
    void rangeOtherTypeComesBackVocal();
    void rangeEscape();
    void rangeHelp();
    void rangeStartVocal();
    void rangeStartCustomResets();
    void rangeStartFixed();
    void rangeStartRandomClearsStart();
    void startNoteCancelled_data();
    void startNoteCancelled();
    void startNoteConfirmed();
    void startNoteRefusesOutside();

private:
    QStringList m_warnings;
    QStringList m_help;
    // The hook that was in force before init(), put back by cleanup().
    TMessageBoxHook m_previous;
};

void TestRangeDialogs::init()
{
    m_warnings.clear();
    m_help.clear();
    // Answering Ok from the hook means a refused close() needs no user. The lambda captures this
    // test object, so cleanup() has to take it out again.
    m_previous = setMessageBoxHook([this](const TMessageBoxRecord &box) {
        m_warnings << box.text;
        return QMessageBox::Ok;
    });
    // Both arguments are joined into one string, so an unexpected second part would show up after
    // the page name in rangeHelp().
    THelpSystem::setShowHelpHook([this](const QString &page, const QString &ns) { m_help << page + ns; });
}

void TestRangeDialogs::cleanup()
{
    setMessageBoxHook(m_previous);
    THelpSystem::setShowHelpHook(nullptr);
}

void TestRangeDialogs::rangeDefaults()
{
    TfrmInputRange dialog;
    // Type 3 with both notes unset: the dialog fills in C4 and C6 by itself.
    dialog.setRange(record(3, none, none), true);
    QCOMPARE(dialog.bottomNote->note(), C4);
    QCOMPARE(dialog.topNote->note(), C6);
    QVERIFY(dialog.rangeCustom->isChecked());
    QVERIFY(dialog.bottomNote->isEnabled());
    // From vocal to custom: unset notes are filled in, set ones kept.
    dialog.setRange(record(2, none, none), true);
    // In vocal mode the note selectors are locked; clicking the custom button below makes the
    // range editable again.
    QVERIFY(!dialog.bottomNote->isEnabled());
    dialog.rangeCustom->click();
    QCOMPARE(dialog.range().rangeBottom(), C4);
    QCOMPARE(dialog.range().rangeTop(), C6);
    dialog.setRange(record(2, D4, A5), true);
    dialog.rangeCustom->click();
    QCOMPARE(dialog.range().rangeBottom(), D4);
    QCOMPARE(dialog.range().rangeTop(), A5);
    QCOMPARE(dialog.range().rangeType(), 3);
}

void TestRangeDialogs::rangeSameNote()
{
    TfrmInputRange dialog;
    dialog.setRange(record(3, C5, C6), true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(pickNote(dialog.topNote, C5));
    QCOMPARE(dialog.range().rangeTop(), C5);
    // Only the top selector, where the clash was made, turns red; the bottom one stays black.
    // rangeTooNarrow() expects both to be red.
    QCOMPARE(colourOf(dialog.topNote), QColor(Qt::red));
    QCOMPARE(colourOf(dialog.bottomNote), QColor(Qt::black));
    saveScreenshot(&dialog, QStringLiteral("inputrange"));
    // QWidget::close() returns false when the close event is ignored, which is how the dialog
    // refuses an invalid range.
    QVERIFY(!dialog.close());
    QCOMPARE(m_warnings, QStringList{"Your bottom note is the same as your top note!"});
    QVERIFY(dialog.isVisible());
    QVERIFY(pickNote(dialog.topNote, C6));
    QCOMPARE(colourOf(dialog.topNote), QColor(Qt::black));
    QVERIFY(dialog.close());
    // Closing a valid dialog counts as accepting it; Escape is the way to cancel.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestRangeDialogs::rangeTooNarrow()
{
    TStartNoteRange r = record(3, C4, C6);
    // The span is compared in semitones: C4 to G4 is 7, less than 12, so the dialog refuses.
    // Lowering the bottom to C3 makes it 19, and the dialog closes.
    r.contentSpan = 12;
    r.spanUp = true;
    TfrmInputRange dialog;
    dialog.setRange(r, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(pickNote(dialog.topNote, G4));
    QCOMPARE(colourOf(dialog.topNote), QColor(Qt::red));
    QCOMPARE(colourOf(dialog.bottomNote), QColor(Qt::red));
    QVERIFY(!dialog.close());
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY(m_warnings.first().startsWith("Your range is not wide enough for the content"));
    // Widening from the other end also clears the red on the top note, so both selectors are
    // recoloured after a pick in either.
    QVERIFY(pickNote(dialog.bottomNote, TPitch(TNoteNameClass::nnC, 3)));
    QCOMPARE(colourOf(dialog.topNote), QColor(Qt::black));
    QVERIFY(dialog.close());
}

void TestRangeDialogs::rangeVocal()
{
    // Equal notes would be refused in a custom range, as rangeSameNote() shows; for a vocal range
    // they raise no warning.
    TStartNoteRange r = record(2, C5, C5);
    // This dialog has no start note to edit, so the value must come back unchanged.
    r.startNote = G4;
    bool ok = false;
    // Queued before runRangeDialog() because that call does not return until the dialog closes;
    // the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto *dialog = activeDialog<TfrmInputRange>();
        QVERIFY(dialog);
        QVERIFY(dialog->rangeVocal->isChecked());
        QVERIFY(dialog->close());
    });
    ok = runRangeDialog(r, nullptr, true);
    QVERIFY(ok);
    QCOMPARE(r.rangeType(), 2);
    QCOMPARE(r.startNote, G4);
    QVERIFY(m_warnings.isEmpty());
    // Without vocal ranges the record comes back custom, on the default notes.
    TStartNoteRange unset = record(2, none, none);
    QTimer::singleShot(0, [] {
        auto *dialog = activeDialog<TfrmInputRange>();
        QVERIFY(dialog);
        QVERIFY(dialog->rangeVocal->isHidden());
        dialog->close();
    });
    // The last argument decides whether vocal ranges are offered. With false the button is hidden,
    // and a type 2 record has to become type 3 with real notes.
    QVERIFY(runRangeDialog(unset, nullptr, false));
    QCOMPARE(unset.rangeType(), 3);
    QCOMPARE(unset.rangeBottom(), C4);
    QCOMPARE(unset.rangeTop(), C6);
}

void TestRangeDialogs::rangeOtherTypeComesBackVocal()
{
    // Type 5 is neither of the two types the other tests use. Closing without touching anything
    // turns it into vocal, type 2.
    TStartNoteRange r = record(5, D4, A5);
    QTimer::singleShot(0, [] { activeDialog<TfrmInputRange>()->close(); });
    QVERIFY(runRangeDialog(r, nullptr, true));
    QCOMPARE(r.rangeType(), 2);
}

void TestRangeDialogs::rangeEscape()
{
    TStartNoteRange r = record(3, D4, A5);
    QTimer::singleShot(0, [] {
        auto *dialog = activeDialog<TfrmInputRange>();
        QVERIFY(dialog);
        dialog->rangeVocal->click();
        // The vocal choice was already clicked, so an unchanged record shows that edits reach the
        // caller only on acceptance.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QVERIFY(!runRangeDialog(r, nullptr, true));
    QCOMPARE(r.rangeType(), 3);
    QCOMPARE(r.rangeBottom(), D4);
    QCOMPARE(r.rangeTop(), A5);
}

void TestRangeDialogs::rangeHelp()
{
    // Set before the dialogs are built, since the visibility of the help button is checked on
    // fresh dialogs only.
    programSettings()->cloudRights.show_help = true;
    {
        TfrmInputRange dialog;
        QVERIFY(!dialog.btnHelp->isHidden());
        dialog.btnHelp->click();
        QCOMPARE(m_help, QStringList{"general/input_range.html"});
        TfrmInputRangeStartNote both;
        both.btnHelp->click();
        TfrmInputStartNote start(record(3, C4, C6));
        start.btnHelp->click();
        // The list grows with each click, so the order of the three pages is checked too.
        QCOMPARE(m_help, QStringList({"general/input_range.html", "general/input_range_startnote.html",
                                      "general/input_startnote.html"}));
    }
    programSettings()->cloudRights.show_help = false;
    // A new dialog is needed to see the changed setting; the ones above were destroyed at the end
    // of the block.
    TfrmInputRange dialog;
    QVERIFY(dialog.btnHelp->isHidden());
    // The setting is global, so it is switched on again for the tests that run later.
    programSettings()->cloudRights.show_help = true;
}

void TestRangeDialogs::rangeStartVocal()
{
    // The record carries notes and a fixed start on purpose: with a vocal range the dialog has to
    // discard them all.
    TStartNoteRange r = record(2, D4, A5);
    r.startFixed = true;
    r.startNote = C5;
    TfrmInputRangeStartNote dialog;
    dialog.setRange(r);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.rangeVocal->isChecked());
    // Random is checked although the record says startFixed, because a vocal range has no fixed
    // start here.
    QVERIFY(dialog.startRandom->isChecked());
    for (TSelectNoteWidget *w : {dialog.rangeBottom, dialog.rangeTop, dialog.startNote})
        QCOMPARE(w->note(), none);
    QVERIFY(!dialog.rangeBottom->isEnabled());
    QVERIFY(!dialog.rangeTop->isEnabled());
    QVERIFY(!dialog.startGroup->isEnabled());
    // Three empty notes do not stop the dialog from closing in vocal mode.
    QVERIFY(dialog.close());
    const TStartNoteRange out = dialog.range();
    QCOMPARE(out.rangeType(), 2);
    QVERIFY(out.rangeBottom().isNone() && out.rangeTop().isNone() && out.startNote.isNone());
    QVERIFY(!out.startFixed);
}

void TestRangeDialogs::rangeStartCustomResets()
{
    TStartNoteRange r = record(3, D4, A5);
    r.startFixed = true;
    r.startNote = G4;
    TfrmInputRangeStartNote dialog;
    dialog.setRange(r);
    QCOMPARE(dialog.rangeBottom->note(), D4);
    QCOMPARE(dialog.startNote->note(), G4);
    // Custom is already the chosen type, yet the click resets D4 to A5 to the defaults C4 to C6
    // and drops the start note. TfrmInputRange keeps set notes when its custom button is clicked.
    dialog.rangeCustom->click();
    QCOMPARE(dialog.range().rangeBottom(), C4);
    QCOMPARE(dialog.range().rangeTop(), C6);
    // range() reflects the reset at once, without the dialog being closed.
    QVERIFY(!dialog.range().startFixed);
    QVERIFY(dialog.startRandom->isChecked());
    QCOMPARE(dialog.rangeBottom->note(), C4);
    QCOMPARE(dialog.rangeTop->note(), C6);
    QVERIFY(dialog.startGroup->isEnabled());
    // The group is usable, but its note selector stays locked until the fixed option is chosen.
    QVERIFY(!dialog.startNote->isEnabled());
}

void TestRangeDialogs::rangeStartFixed()
{
    TfrmInputRangeStartNote dialog;
    dialog.setRange(record(3, D4, A5));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.startFixed->click();
    // The record had no start note; choosing a fixed start supplies C5, which lies inside D4 to A5
    // and so gives no error text.
    QCOMPARE(dialog.startNote->note(), C5);
    QVERIFY(dialog.startNote->isEnabled());
    QVERIFY(dialog.ErrMsg->text().isEmpty());
    // C6 is above the top note A5, so the note turns red and the label explains why.
    QVERIFY(pickNote(dialog.startNote, TPitch(TNoteNameClass::nnC, 6)));
    QCOMPARE(colourOf(dialog.startNote), QColor(Qt::red));
    QVERIFY(dialog.ErrMsg->text().startsWith("Your starting note is too HIGH - it's out of range."));
    saveScreenshot(&dialog, QStringLiteral("inputrangestartnote"));
    QVERIFY(!dialog.close());
    // The refused close() shows the same text that the label already carries.
    QCOMPARE(m_warnings, QStringList{dialog.ErrMsg->text()});
    QVERIFY(pickNote(dialog.startNote, TPitch(TNoteNameClass::nnE, 5)));
    QCOMPARE(colourOf(dialog.startNote), QColor(Qt::black));
    QVERIFY(dialog.close());
    QCOMPARE(dialog.range().startNote, TPitch(TNoteNameClass::nnE, 5));
    QVERIFY(dialog.range().startFixed);
}

void TestRangeDialogs::rangeStartRandomClearsStart()
{
    TStartNoteRange r = record(3, C4, C6);
    r.startFixed = true;
    r.startNote = G4;
    TfrmInputRangeStartNote dialog;
    dialog.setRange(r);
    dialog.show();
    QCOMPARE(dialog.startNote->note(), G4);
    // Random only locks the selector at this point; the start note must be gone from the record
    // once the dialog has closed.
    dialog.startRandom->click();
    QVERIFY(!dialog.startNote->isEnabled());
    QVERIFY(dialog.close());
    QVERIFY(dialog.range().startNote.isNone());
    QVERIFY(!dialog.range().startFixed);
    // Escape through the run function leaves the record alone.
    QTimer::singleShot(0, [] {
        auto *d = activeDialog<TfrmInputRangeStartNote>();
        QVERIFY(d);
        d->rangeVocal->click();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    // The local record still has G4, so it serves again as input. Clicking vocal before Escape
    // proves that a cancelled run discards changes.
    QVERIFY(!runRangeStartNoteDialog(r, nullptr));
    QCOMPARE(r.startNote, G4);
    QCOMPARE(r.rangeType(), 3);
}

void TestRangeDialogs::startNoteCancelled_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("result");
    // After Escape the result follows startFixed: a record with a fixed start returns true, one
    // with a random start returns false.
    QTest::newRow("fixed C5") << true << true;
    QTest::newRow("random") << false << false;
}

void TestRangeDialogs::startNoteCancelled()
{
    QFETCH(bool, fixed);
    TStartNoteRange r = record(3, C4, C6);
    r.startFixed = fixed;
    r.startNote = C5;
    QTimer::singleShot(0, [] {
        auto *d = activeDialog<TfrmInputStartNote>();
        QVERIFY(d);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    // QTEST compares the call directly with the row's "result" column, so that column needs no
    // QFETCH.
    QTEST(runStartNoteDialog(r, nullptr), "result");
    QCOMPARE(r.startNote, C5);
}

void TestRangeDialogs::startNoteConfirmed()
{
    TStartNoteRange r = record(3, C4, C6);
    // Starts as random, so the true result below comes from the confirmed pick and not from
    // startFixed, as it does after Escape.
    r.startFixed = false;
    r.startNote = C5;
    QTimer::singleShot(0, [] {
        auto *d = activeDialog<TfrmInputStartNote>();
        QVERIFY(d);
        QVERIFY(pickNote(d->selectNote, A5));
        saveScreenshot(d, QStringLiteral("inputstartnote"));
        d->close();
    });
    QVERIFY(runStartNoteDialog(r, nullptr));
    QCOMPARE(r.startNote, A5);
}

void TestRangeDialogs::startNoteRefusesOutside()
{
    TStartNoteRange r = record(3, C4, C5);
    r.startFixed = true;
    r.startNote = C6;
    TfrmInputStartNote dialog(r);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The start C6 lies above the top C5, and the note is red from the start, before anything is
    // picked.
    QCOMPARE(colourOf(dialog.selectNote), QColor(Qt::red));
    QVERIFY(!dialog.close());
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY(m_warnings.first().startsWith("Your starting note is too HIGH"));
    // G4 lies between C4 and C5, so the colour recovers and the next close() succeeds.
    QVERIFY(pickNote(dialog.selectNote, G4));
    QCOMPARE(colourOf(dialog.selectNote), QColor(Qt::black));
    QVERIFY(dialog.close());
}

QTEST_MAIN(TestRangeDialogs)
#include "tst_rangedialogs.moc"
