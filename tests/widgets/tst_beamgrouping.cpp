/*
 * Checks the beam grouping editor, which shows a bar as letters split into groups by spaces, and
 * the tempo input. Both rely on time signature data that initTestCase() loads from a freshly built
 * Firebird database into a singleton, so that has to succeed first. The data rows go from grouping
 * text to the shown line; the key tests edit the line and, where it changes, read the grouping
 * back. Two tests also save a picture.
 */
#include <QPlainTextEdit>
#include <QtTest>

#include "core/taskresult.h"
#include "shots.h"
#include "tests/support/firebirdfixture.h"
#include "theory/timesig.h"
#include "widgets/beamgrouping.h"
#include "widgets/combobox.h"
#include "widgets/notationduration.h"
#include "widgets/toolbartempo.h"

using TS = TTimeSigClass;

class TestBeamGrouping : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

private slots:
    void initTestCase();
    void shownGrouping_data();
    void shownGrouping();
    void spaceSplitsAGroup();
    void endsOfTheLineChangeNothing();
    void deletingASpaceJoins();
    void tempoInput();
};

void TestBeamGrouping::initTestCase()
{
    const QString sql = QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/");
    // The schema scripts come before the content script, which fills their tables. A failure here
    // makes Qt Test skip the remaining tests.
    QVERIFY2(fx.createFromScripts({sql + "schema/000_core.sql", sql + "schema/200_theory.sql",
                                   sql + "content/200_theory.sql"}),
             qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(TTimeSigData::instance().readDB(r, fx.database()), qPrintable(r.text()));
}

void TestBeamGrouping::shownGrouping_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QString>("grouping");
    QTest::addColumn<QString>("shown");
    QTest::newRow("6/8 default") << int(TS::ts68) << "" << "QQQ QQQ";
    // When the list ends before the bar is full, its last group repeats: 2,2 covers four of the
    // six eighths and a third 2 fills the rest.
    QTest::newRow("2,2 repeated in 6/8") << int(TS::ts68) << "2,2" << "QQ QQ QQ";
    QTest::newRow("3,x,2 keeps the 3") << int(TS::ts68) << "3,x,2" << "QQQ QQQ";
    QTest::newRow("x,2 shows the default") << int(TS::ts68) << "x,2" << "QQQ QQQ";
    QTest::newRow("0 shows the default") << int(TS::ts68) << "0,3" << "QQQ QQQ";
    QTest::newRow("7/8 as 3,2,2") << int(TS::ts78) << "3,2,2" << "QQQ QQ QQ";
    // Groups are not cut at the bar line: 4 and a repeated 4 give eight letters for seven eighths.
    QTest::newRow("last group passes the bar") << int(TS::ts78) << "4" << "QQQQ QQQQ";
    QTest::newRow("sixteenths") << int(TS::ts716) << "3,4" << "SSS SSSS";
}

void TestBeamGrouping::shownGrouping()
{
    QFETCH(int, timeSig);
    QFETCH(QString, grouping);
    TBeamGroupingWidget w;
    w.setTimeSignature(timeSig, grouping);
    QTEST(w.lineEditor()->toPlainText(), "shown");
}

namespace {
void placeCursor(QPlainTextEdit *edit, int position)
{
    // textCursor() returns a copy, so moving it has no effect until it is set back.
    QTextCursor c = edit->textCursor();
    c.setPosition(position);
    edit->setTextCursor(c);
}
} // namespace

void TestBeamGrouping::spaceSplitsAGroup()
{
    TBeamGroupingWidget w;
    w.setTimeSignature(TS::ts68, QString());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QPlainTextEdit *edit = w.lineEditor();
    // Position 1 is behind the first letter, so the space splits the 3 into 1 and 2.
    placeCursor(edit, 1);
    QTest::keyClick(edit, Qt::Key_Space);
    QCOMPARE(edit->toPlainText(), QStringLiteral("Q QQ QQQ"));
    QCOMPARE(w.groupingText(), QStringLiteral("1,2,3"));
    // next to a space, and letters, change nothing
    QTest::keyClick(edit, Qt::Key_Space);
    // Position 3 lies between the two letters of the middle group, where a space would split it,
    // so only the kind of key can be the reason that nothing changes.
    placeCursor(edit, 3);
    QTest::keyClick(edit, Qt::Key_Q);
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(edit->toPlainText(), QStringLiteral("Q QQ QQQ"));
    saveShot(&w, QStringLiteral("beamgrouping"));
}

void TestBeamGrouping::endsOfTheLineChangeNothing()
{
    TBeamGroupingWidget w;
    w.setTimeSignature(TS::ts68, QString());
    w.show();
    QPlainTextEdit *edit = w.lineEditor();
    // "QQQ QQQ" has seven characters, so 0 and 7 are its two ends. Delete at 0 and Backspace at 7
    // would each remove a letter in a plain editor.
    for (int position : {0, 7}) {
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Q}) {
            placeCursor(edit, position);
            QTest::keyClick(edit, key);
            QCOMPARE(edit->toPlainText(), QStringLiteral("QQQ QQQ"));
        }
    }
}

void TestBeamGrouping::deletingASpaceJoins()
{
    TBeamGroupingWidget w;
    w.setTimeSignature(TS::ts78, QStringLiteral("3,2,2"));
    w.show();
    QPlainTextEdit *edit = w.lineEditor();
    // Position 4 is just behind the first space of "QQQ QQ QQ". Backspace joins 3 and 2 into 5,
    // and the space left at index 5 is then removed from its front side, giving 7.
    placeCursor(edit, 4);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->toPlainText(), QStringLiteral("QQQQQ QQ"));
    placeCursor(edit, 5);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->toPlainText(), QStringLiteral("QQQQQQQ"));
    QCOMPARE(w.groupingText(), QStringLiteral("7"));
    // a selection keeps the text as it is
    QTextCursor c = edit->textCursor();
    c.setPosition(2);
    // Selects two letters, which a typed space would normally replace.
    c.setPosition(4, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
    QTest::keyClick(edit, Qt::Key_Space);
    QCOMPARE(edit->toPlainText(), QStringLiteral("QQQQQQQ"));
}

void TestBeamGrouping::tempoInput()
{
    TTempoInput input;
    QCOMPARE(input.objectName(), QStringLiteral("TempoInput"));
    TComboBox *combo = input.combo();
    // Every tempo from 360 down to 20 is listed: 360 - 20 + 1 = 341, with index 1 holding 359.
    QCOMPARE(combo->count(), 341);
    QCOMPARE(combo->valueAt(0), 360);
    QCOMPARE(combo->valueAt(combo->count() - 1), 20);
    QCOMPARE(combo->itemText(1), QStringLiteral("359"));
    QSignalSpy changed(&input, &TTempoInput::tempoChanged);
    input.setTempo(TS::ts68, 96);
    QCOMPARE(input.tempo(), 96);
    QCOMPARE(changed.last().at(0).toInt(), 96);
    // The beat follows the time signature: a dotted quarter in 6/8, a plain quarter in 4/4.
    QCOMPARE(input.beat()->durationType(), 4);
    QCOMPARE(input.beat()->dotCount(), 1);
    // 500 is not in the list, so nothing is selected. tempo() then gives 0, while the signal
    // carries -1.
    input.setTempo(TS::ts44, 500);
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(input.tempo(), 0);
    QCOMPARE(changed.last().at(0).toInt(), -1);
    QCOMPARE(input.beat()->durationType(), 4);
    QCOMPARE(input.beat()->dotCount(), 0);
    input.setTempo(TS::ts44, 120);
    input.show();
    saveShot(&input, QStringLiteral("tempoinput"));
}

QTEST_MAIN(TestBeamGrouping)
#include "tst_beamgrouping.moc"
