/*
 * Exercises the chord grid in its two roles: the row a student fills in, and the review that sets
 * the correct chords beside the answer. All tests use the same progression and the rhythm made
 * from it once at the start, and each builds its own grids. Review tests first copy the
 * progression into an answer and change it if needed, because buildResultGrid takes both.
 */
#include <QtTest>

#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>

#include "core/taskresult.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "theory/jazzchord.h"
#include "topics/jazz/jazzchordgrid.h"
#include "widgets/chords/jazzchordframe.h"

// The jazz chord grid: one cell per chord under the rhythm, clicks and
// selection on the answer row, captions on the review.
class TestJazzGrid : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;
    // Points into the shared progression list, so it is valid from initTestCase until clearAll in
    // cleanupTestCase.
    const TJazzProgression *progression = nullptr;
    TMidiPlayNoteList rhythm;

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult r;
        QVERIFY2(TChordData::instance().load(r, fx.database()), qPrintable(r.text()));
        QVERIFY2(TJazzProgressionList::instance().loadJazzProgressions(r, fx.database()), qPrintable(r.text()));
        progression = TJazzProgressionList::instance().findByName("Major II-V-I twice", Qt::CaseSensitive);
        QVERIFY(progression);
        jazzProgressionRhythm(*progression, true, rhythm, 60);
    }
    void cleanupTestCase()
    {
        TJazzProgressionList::instance().clearAll();
        TChordData::instance().clear();
    }

    void answerRow()
    {
        TJazzChordGrid grid;
        grid.resize(900, 260);
        grid.show();
        // With the first chord given, cell 0 is filled in and disabled while the others wait for
        // an answer.
        grid.buildAnswerGrid(*progression, true, 8, rhythm);
        QCOMPARE(grid.cellCount(), progression->chords.size());
        TJazzChordFrame *first = grid.cell(0);
        QVERIFY(!first->isEnabled());
        QCOMPARE(first->chord(), progression->chordSymbol(*progression->chords.first()));
        // The signal is overloaded, so the two-integer form has to be named. Its first argument is
        // the index of the clicked cell.
        QSignalSpy clicks(&grid, qOverload<int, int>(&TJazzChordGrid::answerClicked));
        QTest::mouseClick(first, Qt::LeftButton);
        // Qt delivers no mouse clicks to a disabled widget, so the given chord must not report
        // any.
        QCOMPARE(clicks.size(), 0);
        QTest::mouseClick(grid.cell(2), Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.first().at(0).toInt(), 2);
        // Cells lie left to right.
        for (int i = 1; i < grid.cellCount(); ++i)
            QVERIFY(grid.cell(i)->x() > grid.cell(i - 1)->x());

        grid.setAnswer(1, 19, QStringLiteral("D|min!7"));
        // An index past the last cell has to be ignored, not written anywhere.
        grid.setAnswer(99, 19, QStringLiteral("x"));
        QCOMPARE(grid.cell(1)->intValue(), 19);
        // Clearing resets the chord and its number in the open cells but must leave the given
        // first chord alone.
        grid.clearAnswers();
        QCOMPARE(grid.cell(1)->chord(), QString());
        QCOMPARE(grid.cell(1)->intValue(), 0);
        QCOMPARE(first->chord(), progression->chordSymbol(*progression->chords.first()));

        grid.selectAnswer(1);
        QCOMPARE(grid.selectedIndex(), 1);
        QVERIFY(grid.cell(1)->selected());
        // Cell 1 was selected just before, so -1 shows that a refused selection also removes the
        // old one.
        grid.selectAnswer(0);  // the shown first chord cannot be selected
        QCOMPARE(grid.selectedIndex(), -1);
        grid.selectAnswer(-1);
        QCOMPARE(grid.selectedIndex(), -1);
        for (int i = 1; i < grid.cellCount(); ++i) {
            QVERIFY(!grid.cell(i)->selected());
            // A frame left on a cell would still look like a selection, so the outline is checked
            // apart from the flag.
            QCOMPARE(grid.cell(i)->frameShape(), QFrame::NoFrame);
        }
    }

    void reviewCaptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("answer");
        // French sets a no-break space, U+00A0, before the colon. It is built by code point
        // because it looks just like an ordinary space in the source.
        const QString colon = QString(QChar(0x00A0)) + QLatin1Char(':');
        QTest::newRow("English") << "en_US" << "Correct:" << "Your Answer:";
        QTest::newRow("French") << "fr_FR" << QStringLiteral("Bonne réponse") + colon << QStringLiteral("Votre réponse") + colon;
    }

    void reviewCaptions()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (language != QLatin1String("en_US")) {
            // The catalogue is loaded from the build directory, so the translations have to be
            // built before this test can pass.
            QVERIFY(translator.load(QStringLiteral(SELVANE_BINARY_DIR "/app/i18n/ks_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        TJazzProgression answer;
        answer.copyFrom(*progression, false, false);
        TJazzChordGrid grid;
        // The captions take their language while the grid is being built, so the translator must
        // be installed by now.
        grid.buildResultGrid(*progression, answer, false, 8, rhythm);
        // Removed before the first check that could leave the function, so a failure does not
        // carry French into the next test. For English nothing was installed and the call has no
        // effect.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(grid.correctCaption() && grid.answerCaption());
        QTEST(grid.correctCaption()->text(), "correct");
        QTEST(grid.answerCaption()->text(), "answer");
    }

    // Compares the review of a wrong answer, which has two captioned rows, with the single-row
    // form chosen by passing true.
    void review()
    {
        TJazzProgression answer;
        answer.copyFrom(*progression, false, false);
        // One changed root is enough to make the answer differ; the copy leaves the shared
        // progression untouched.
        answer.chords[2]->root = TScaDeg(4, 0);
        TJazzCompareResult r;
        QVERIFY(!answer.compareWith(*progression, r));
        TJazzChordGrid both;
        both.resize(900, 260);
        both.show();
        both.buildResultGrid(*progression, answer, false, 8, rhythm);
        QVERIFY(both.correctCaption() && both.answerCaption());
        QCOMPARE(both.correctCaption()->text(), QStringLiteral("Correct:"));
        // The review has no cells to answer, so the count stays 0 although chords are drawn.
        QCOMPARE(both.cellCount(), 0);
        TJazzChordGrid plain;
        plain.buildResultGrid(*progression, answer, true, 8, rhythm);
        // The captions stand to the left of the rows, so the music moves right by the caption's
        // width plus 6 pixels; a caption 90 wide gives 96.
        QCOMPARE(both.extraIndent, both.correctCaption()->width() + 6);
        QVERIFY(both.firstSystemIndent > both.correctCaption()->width());

        TJazzChordGrid single;
        single.buildResultGrid(*progression, answer, true, 8, rhythm);
        QVERIFY(!single.correctCaption());
        QCOMPARE(single.extraIndent, 0);
        // Both grids were built from the same arguments, so their indents must agree.
        QCOMPARE(single.firstSystemIndent, plain.firstSystemIndent);
        // Without captions the music starts further left than in the two-row review.
        QVERIFY(single.firstSystemIndent < both.firstSystemIndent);
    }
};

QTEST_MAIN(TestJazzGrid)
#include "tst_jazz_grid.moc"
