/*
 * Drives a strip of four checkable tool buttons through clicks and setters, then compares the
 * signals it sends, the state it ends in and its tool tips with expected values. The dependents
 * test is table driven: a row picks the shown buttons and the steps, a TRecorder turns the signals
 * into strings, and events and final state are compared as text. The recorder is attached only
 * after the strip is set up, so that signals from the setup stay out of the list. The tests build
 * their own strips and share no state.
 */
#include "notation/editor/partlabelbuttons.h"
#include "tests/support/testtranslator.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {
// Every signal of a strip in the order it came, as "kind index checked".
class TRecorder : public QObject {
public:
    // The recorder is the context object of its connections, so they end when it is destroyed.
    explicit TRecorder(TPartLabelButtons* strip)
    {
        connect(strip, &TPartLabelButtons::playToggled, this, [this](int i, bool on) { add("play", i, on); });
        connect(strip, &TPartLabelButtons::viewToggled, this, [this](int i, bool on) { add("view", i, on); });
        connect(strip, &TPartLabelButtons::editToggled, this, [this](int i, bool on) { add("edit", i, on); });
        connect(strip, &TPartLabelButtons::percussionToggled, this,
                [this](int i, bool on) { add("percussion", i, on); });
    }
    QStringList events;

private:
    void add(const char* kind, int index, bool on)
    {
        // A view signal for index 3 with false becomes "view 3 0", the form used in the expected
        // column.
        events << QStringLiteral("%1 %2 %3").arg(QLatin1String(kind)).arg(index).arg(on ? 1 : 0);
    }
};
} // namespace

// QtTest runs the private slots as tests, but dependents_data() only fills the table for
// dependents(), matched by its name.
class TestPartButtons : public QObject {
    Q_OBJECT
private slots:
    void construction();
    void dependents_data();
    void dependents();
    void looks();
    void tipsFollowTheLanguage();
};

void TestPartButtons::construction()
{
    TPartLabelButtons strip;
    QCOMPARE(strip.objectName(), QStringLiteral("TPartLabelButtons"));
    // -1 is the index until setIndex() is called.
    QCOMPARE(strip.index(), -1);
    QVERIFY(strip.isInteractive());
    QCOMPARE(strip.btnPartPlay->toolTip(), QStringLiteral("Play"));
    QCOMPARE(strip.btnPartView->toolTip(), QStringLiteral("Show"));
    QCOMPARE(strip.btnPartEdit->toolTip(), QStringLiteral("Edit"));
    QCOMPARE(strip.btnPartPercussion->toolTip(), QStringLiteral("Rhythm only"));
    for (QToolButton* b : {strip.btnPartPlay, strip.btnPartView, strip.btnPartEdit, strip.btnPartPercussion}) {
        QVERIFY(b->isCheckable());
        QVERIFY(b->text().isEmpty());
        QCOMPARE(b->iconSize(), QSize(20, 20));
        // property() gives an invalid variant, hence an empty string, for a name that was not set,
        // so losing the property fails here.
        QCOMPARE(b->property("style").toString(), QStringLiteral("btnTool"));
    }
    // The rows of dependents_data() build on this start state: a first "click view" switches view
    // off, a first "click percussion" switches rhythm only on.
    QVERIFY(strip.btnPartPlay->isChecked() && strip.btnPartView->isChecked() && strip.btnPartEdit->isChecked());
    QVERIFY(!strip.btnPartPercussion->isChecked());
}

// Each row: the buttons shown (play, view, edit, percussion), interactive, the
// steps ("click X" clicks a button, "set X 0/1" calls its setter) and the signals.
void TestPartButtons::dependents_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("interactive");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("finalState");  // play view edit percussion, checked/enabled as 1/0 pairs

    // One click sends three signals, the clicked button first and then its dependents. Percussion
    // is reported although it was off already. In "11 01 00 00" view is unchecked but still
    // enabled, while edit and percussion are unchecked and disabled.
    QTest::newRow("hide unchecks edit") << "1111" << true << QStringList{"click view"}
                                       << QStringList{"view 3 0", "edit 3 0", "percussion 3 0"} << "11 01 00 00";
    // Showing the part again checks and enables edit, but percussion is only enabled and stays
    // off.
    QTest::newRow("show again checks edit")
        << "1111" << true << QStringList{"click view", "click view"}
        << QStringList{"view 3 0", "edit 3 0", "percussion 3 0", "view 3 1", "edit 3 1", "percussion 3 0"}
        << "11 11 11 01";
    // Percussion depends on play as well: it is unchecked and disabled with it, while view and
    // edit keep their state.
    QTest::newRow("unplay drops rhythm only")
        << "1111" << true << QStringList{"click percussion", "click play"}
        << QStringList{"percussion 3 1", "play 3 0", "percussion 3 0"} << "01 11 11 00";
    // The setters still change the buttons here, but no signal leaves the strip. Edit ends as
    // "10", checked by its own setter though disabled because view is off.
    QTest::newRow("not interactive") << "1111" << false << QStringList{"set view 0", "set play 0", "set edit 1"}
                                     << QStringList{} << "01 01 10 00";
    // A hidden edit button still follows view to "00"; only its signal is left out.
    QTest::newRow("hidden edit silent") << "1101" << true << QStringList{"click view"}
                                        << QStringList{"view 3 0", "percussion 3 0"} << "11 01 00 00";
    // With view hidden, edit is hidden too, so its setter unchecks it without a signal.
    QTest::newRow("view hides edit too") << "1011" << true << QStringList{"set edit 0"} << QStringList{}
                                         << "11 11 01 01";
    // Setting view to the state it already has is not filtered out: the signal and those of its
    // dependents are sent again.
    QTest::newRow("same state emits again")
        << "1111" << true << QStringList{"set view 1"} << QStringList{"view 3 1", "edit 3 1", "percussion 3 0"}
        << "11 11 11 01";
}

void TestPartButtons::dependents()
{
    QFETCH(QString, shown);
    QFETCH(bool, interactive);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QFETCH(QString, finalState);
    TPartLabelButtons strip;
    // The signals carry this index, hence the 3 in the expected events.
    strip.setIndex(3);
    // A row must give four characters, in the order play, view, edit, percussion.
    strip.setButtonsShown(shown[0] == '1', shown[1] == '1', shown[2] == '1', shown[3] == '1', interactive);
    // Child buttons become visible only with their strip, and the clicks below are meant for
    // visible widgets.
    strip.show();
    TRecorder recorder(&strip);
    // Any name other than play, view or edit falls through to percussion, so a misspelt step would
    // press that button.
    auto button = [&strip](const QString& name) {
        return name == QLatin1String("play") ? strip.btnPartPlay
             : name == QLatin1String("view") ? strip.btnPartView
             : name == QLatin1String("edit") ? strip.btnPartEdit
                                              : strip.btnPartPercussion;
    };
    for (const QString& step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("click")) {
            QTest::mouseClick(button(words[1]), Qt::LeftButton);
            continue;
        }
        // Only "set" steps have a third word; "click" steps have left the loop body by now.
        const bool on = words[2] == QLatin1String("1");
        if (words[1] == QLatin1String("play"))
            strip.setPlayChecked(on);
        else if (words[1] == QLatin1String("view"))
            strip.setViewChecked(on);
        else if (words[1] == QLatin1String("edit"))
            strip.setEditChecked(on);
        else
            strip.setPercussionChecked(on);
    }
    // The order counts as well as the content. A mismatch returns from the test at once, so the
    // final state is then not compared.
    QCOMPARE(recorder.events, expected);
    QStringList state;
    for (QToolButton* b : {strip.btnPartPlay, strip.btnPartView, strip.btnPartEdit, strip.btnPartPercussion})
        state << QStringLiteral("%1%2").arg(b->isChecked() ? 1 : 0).arg(b->isEnabled() ? 1 : 0);
    QCOMPARE(state.join(QLatin1Char(' ')), finalState);
}

void TestPartButtons::looks()
{
    TPartLabelButtons strip;
    strip.showAsAssess();
    QCOMPARE(strip.btnPartEdit->toolTip(), QStringLiteral("Assess"));
    strip.showAsHighlight();
    QCOMPARE(strip.btnPartEdit->toolTip(), QStringLiteral("Highlight"));
    // Retranslating must keep the look chosen last and not fall back to "Edit".
    strip.retranslateUi();
    QCOMPARE(strip.btnPartEdit->toolTip(), QStringLiteral("Highlight"));
    // Edit is asked for but view is not, and edit without view stays hidden.
    strip.setButtonsShown(true, false, true, false, true);
    // isHidden() tells whether the button itself was hidden. isVisible() would be false for all of
    // them, as the strip is never shown here.
    QVERIFY(strip.btnPartView->isHidden());
    QVERIFY(strip.btnPartEdit->isHidden());
    QVERIFY(strip.btnPartPercussion->isHidden());
    QVERIFY(!strip.btnPartPlay->isHidden());
}

// The strips live as long as their score: a language change reaches them.
void TestPartButtons::tipsFollowTheLanguage()
{
    TPartLabelButtons strip;
    TPartLabelButtons highlight;
    highlight.showAsHighlight();
    // Both strips are built before the translations exist, so their tips start out from the source
    // texts.
    TTestTranslator french;
    french.add("TPartLabelButtons", "Play", QStringLiteral("Jouer"));
    french.add("TPartLabelButtons", "Show", QStringLiteral("Afficher"));
    french.add("TPartLabelButtons", "Edit", QStringLiteral("Modifier"));
    french.add("TPartLabelButtons", "Rhythm only", QStringLiteral("Rythme seul"));
    french.add("TPartLabelButtons", "Highlight", QStringLiteral("Surligner"));
    TTestTranslator::languageChanged(&strip);
    TTestTranslator::languageChanged(&highlight);
    QCOMPARE(strip.btnPartPlay->toolTip(), QStringLiteral("Jouer"));
    QCOMPARE(strip.btnPartView->toolTip(), QStringLiteral("Afficher"));
    QCOMPARE(strip.btnPartEdit->toolTip(), QStringLiteral("Modifier"));
    QCOMPARE(strip.btnPartPercussion->toolTip(), QStringLiteral("Rythme seul"));
    // "Edit" has a translation too, so "Surligner" instead of "Modifier" shows that the strip kept
    // its look through the language change.
    QCOMPARE(highlight.btnPartEdit->toolTip(), QStringLiteral("Surligner"));
}

// Widgets need the QApplication that this macro creates; a core application would not do.
QTEST_MAIN(TestPartButtons)
#include "tst_partbuttons.moc"
