/*
 * Drives the harmony level editor through whole round trips: a level block is filled by hand,
 * passed to readHarmony with the chord numbers on offer, changed through real mouse clicks and
 * read back with writeHarmony. initTestCase has to succeed first, because it fills the global time
 * signature and harmony data that vocabWith searches. It also installs a message box hook, so a
 * box raised by the editor is recorded in a shared list and answered at once instead of waiting
 * for a user. Editors and blocks are local to each test; the loaded data, the hook and the
 * recorded list outlive them.
 */
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

#include "core/taskresult.h"
#include "drills/levels/levelharmony.h"
#include "leveleditors/leveleditorharmony.h"
#include "tests/support/firebirdfixture.h"
#include "theory/harmonydata.h"
#include "theory/timesig.h"
#include "widgets/buttongroup.h"
#include "widgets/checkboxlist.h"
#include "widgets/forms.h"

namespace {

// Returns a reference to one static list, so the hook that appends and the tests that count see
// the same records. Nothing empties it between tests; a test that counts boxes has to clear it
// first.
QList<TMessageBoxRecord> &boxes()
{
    static QList<TMessageBoxRecord> list;
    return list;
}

// Chord numbers offered to the editor in most tests. 47 is included, which melodicMinorSubdominant
// depends on when it removes it; 34 is not, so hiddenVocabularies passes a list of its own.
const QList<int> progressionChords{1,  2,  3,  4,  5,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 20, 22,
                                   23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 38, 44, 45, 47, 48, 50, 51};

// The supplied vocabulary of exactly these chords.
int vocabWith(QList<int> chords, bool major)
{
    // List comparison is sensitive to order, so the by-value copy is sorted and callers may write
    // {1, 13, 10} or {1, 10, 13} alike. A match therefore needs chordNumbers to give its numbers
    // in ascending order.
    std::sort(chords.begin(), chords.end());
    // The first vocabulary that fits both the mode and the complete chord list wins; one that
    // merely contains these chords does not count.
    for (const THar_Vocab *v : harData().vocabs)
        if (v->major == major && THarData::chordNumbers(v->chords) == chords)
            return v->number;
    // -1 means no vocabulary fits, which is why sameChordSequencesShareARow checks for a positive
    // number before using it.
    return -1;
}

void clickRow(TCheckBoxList *list, int row)
{
    // visualItemRect is in viewport coordinates, so the click has to go to the viewport and not to
    // the list widget.
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

void clickBox(QCheckBox *box)
{
    // Aims near the left edge, at the indicator. The centre of a box stretched wider than its text
    // can lie outside the area that reacts to clicks.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

} // namespace

class TestLevelEditorHarmony : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

    // Fills the block's record for one tonality, 1 for major and 2 for minor. Only these four
    // lists are replaced; the returned pointer lets a test set further fields, such as
    // appliedChords.
    static TLevelHarmonyTonality *item(TLevelHarmony &block, int tonality, const QList<int> &chords,
                                       const QList<int> &vocabs, const QList<int> &internal, const QList<int> &finals)
    {
        TLevelHarmonyTonality *t = block.tonality(tonality);
        t->chords = chords;
        t->vocabGroups = vocabs;
        t->internalCadences = internal;
        t->finalCadences = finals;
        return t;
    }

    static void show(TLevelEditorHarmony &e)
    {
        e.show();
        // Simulated clicks need a window that is really on screen, so tests that click call this
        // before they do.
        QVERIFY(QTest::qWaitForWindowExposed(&e));
    }

private slots:
    void initTestCase()
    {
        // When a check in initTestCase fails, QtTest skips the test functions, so none of them
        // runs on half-loaded data.
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult result;
        QVERIFY2(timeSigData().readDB(result, fx.database()), qPrintable(result.text()));
        QStringList messages;
        harData().loadHarmonyData(fx.database(), messages);
        // Loading problems are collected in messages, so an empty list is the sign of success.
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        // Keeps a copy of each box and answers Ok, so no modal dialog can stall the run.
        setMessageBoxHook([](const TMessageBoxRecord &r) {
            boxes().append(r);
            return QMessageBox::Ok;
        });
    }

    void boxesCarryChordNumbers()
    {
        TLevelEditorHarmony e;
        QCOMPARE(e.objectName(), QStringLiteral("leveledit_harmony"));
        QCOMPARE(e.chordGroup->buttons().size(), 87);
        // Pairs an object name with the chord number that its button group id must equal. A number
        // of 0 marks a cell that the loop passes over, so major_VII7h is not looked up.
        const QList<QPair<QString, int>> cells{{"triad_Ia", 1},  {"triad_Ic", 3},      {"triad_VIa", 16},
                                               {"triad_V7d", 33}, {"major_VII7h", 0},  {"major_VII7a", 96},
                                               {"major_IV7c", 94}, {"minor_II7d", 56}, {"minor_III_maja", 104},
                                               {"chkMajAug63", 66}, {"chkMajNeo6", 61}, {"chkMinAug43", 64},
                                               {"chkMinNeo6", 58}};
        for (const auto &cell : cells) {
            if (cell.second == 0)
                continue;
            auto *box = e.findChild<QCheckBox *>(cell.first);
            QVERIFY2(box, qPrintable(cell.first));
            QCOMPARE(e.chordGroup->id(box), cell.second);
            // No level has been read yet, so the boxes must still be disabled.
            QVERIFY(!box->isEnabled());
        }
        // Covers the buttons not named above: whatever id a button has, it must be a chord number
        // known to the loaded data.
        for (QAbstractButton *b : e.chordGroup->buttons())
            QVERIFY2(harData().chordsByNumber.contains(e.chordGroup->id(b)), qPrintable(b->objectName()));
    }

    void emptyBlock()
    {
        TLevelEditorHarmony e;
        show(e);
        TLevelHarmony block;
        e.readHarmony(block, progressionChords, 213);
        // With no tonality in the level both rows are still listed but unticked, the first is
        // current, and the chord and cadence groups stay disabled. Writing back then must not
        // create a record.
        QCOMPARE(e.tonalities->count(), 2);
        QVERIFY(!e.tonalities->isRowChecked(0));
        QVERIFY(!e.tonalities->isRowChecked(1));
        QCOMPARE(e.tonalities->currentRow(), 0);
        QVERIFY(!e.chords_vocab_box->isEnabled());
        QVERIFY(!e.cadence_box->isEnabled());
        e.writeHarmony(block);
        QVERIFY(block.tonalities.isEmpty());
        QVERIFY(e.instructionLabel->text().startsWith("Select your tonalities and choose the chords"));
    }

    void melodicMinorSubdominant()
    {
        // Runs once with chord 47 on offer and once without. Ticking 10 in minor must also tick 47
        // and show one message in the first case, and do neither in the second.
        for (bool available : {true, false}) {
            TLevelEditorHarmony e;
            show(e);
            TLevelHarmony block;
            item(block, 2, {1, 13}, {20001}, {}, {1});
            QList<int> chords = progressionChords;
            if (!available)
                chords.removeAll(47);
            e.readHarmony(block, chords, 213);
            // The level holds only tonality 2, so the editor opens on row 1, the minor row.
            QCOMPARE(e.tonalities->currentRow(), 1);
            QVERIFY(e.chords_vocab_box->isEnabled());
            // The list still holds boxes from earlier passes and tests; clearing it makes the
            // count below cover this click alone.
            boxes().clear();
            QCheckBox *ten = e.chordBox(10);
            QVERIFY(ten->isVisible());
            clickBox(ten);
            QVERIFY(ten->isChecked());
            QCOMPARE(e.chordBox(47)->isChecked(), available);
            QCOMPARE(boxes().size(), available ? 1 : 0);
            if (available) {
                QCOMPARE(boxes().first().title, QStringLiteral("Chord selected"));
                QCOMPARE(boxes().first().text,
                         QStringLiteral("The Major Subdominant chord will also be enabled, to allow use of the Melodic "
                                        "Minor scale.  You can disable this chord on the Minor tab if you wish."));
                // already checked: no message
                clickBox(ten);
                // The click before this one unticked 10 and this one ticks it again. 47 is still
                // ticked, so the count stays at 1.
                clickBox(ten);
                QCOMPARE(boxes().size(), 1);
            }
        }
    }

    void sameChordSequencesShareARow()
    {
        TLevelEditorHarmony e;
        show(e);
        TLevelHarmony block;
        const int vocab = vocabWith({1, 10, 13}, true);
        QVERIFY(vocab > 0);
        item(block, 1, {1, 13, 10}, {vocab}, {}, {});
        e.readHarmony(block, progressionChords, 213);
        QVERIFY(e.vocabs->count() > 0);
        QCOMPARE(e.vocabs->checkedValues(), QList<int>{vocab});
        // V-I appears once although two cadences hold it
        int rows = 0;
        for (int r = 0; r < e.final_perfect->count(); ++r)
            rows += e.final_perfect->item(r)->text().trimmed() == QStringLiteral("V I") ? 1 : 0;
        QCOMPARE(rows, 1);
        const int row = e.final_perfect->rowOfValue(1);
        QVERIFY(row >= 0);
        clickRow(e.final_perfect, row);
        QVERIFY(e.final_perfect->isRowChecked(row));
        e.writeHarmony(block);
        QCOMPARE(block.tonalities.size(), 1);
        // The one ticked row stands for both cadences with this sequence, so clicking the row
        // found for 1 must also write 5.
        QVERIFY(block.tonalities.first()->finalCadences.contains(1));
        QVERIFY(block.tonalities.first()->finalCadences.contains(5));

        // disabling the internal cadences unchecks them
        const int internalRow = e.internal_perfect->rowOfValue(1);
        clickRow(e.internal_perfect, internalRow);
        QVERIFY(e.internal_perfect->isRowChecked(internalRow));
        e.setInternalCadencesEnabled(false);
        QVERIFY(!e.internal_perfect->isRowChecked(internalRow));
        e.writeHarmony(block);
        QVERIFY(block.tonalities.first()->internalCadences.isEmpty());
        e.setInternalCadencesEnabled(true);
    }

    void hiddenVocabularies()
    {
        TLevelEditorHarmony e;
        show(e);
        // Set before reading, so the level is loaded with the vocabulary list already hidden.
        e.setShowVocab(false);
        TLevelHarmony block;
        item(block, 1, {34}, {}, {}, {1});
        e.readHarmony(block, {34, 35, 36, 96, 97, 98, 61, 66, 67, 68}, 219);
        QVERIFY(e.vocab_box->isHidden());
        // cadences come from 10038 with the checked chords
        QVERIFY(e.final_perfect->rowOfValue(1) >= 0);
        QVERIFY(e.final_plagal->rowOfValue(9) >= 0);
        QVERIFY(e.final_perfect->isValueChecked(1));
        clickBox(e.chordBox(35));
        e.writeHarmony(block);
        // 34 came from the level and 35 from the click. No vocabulary is stored, although the
        // cadences were still selectable.
        QCOMPARE(block.tonalities.first()->chords, (QList<int>{34, 35}));
        QVERIFY(block.tonalities.first()->vocabGroups.isEmpty());
    }

    void writingWhileLoading()
    {
        TLevelEditorHarmony e;
        TLevelHarmony block;
        item(block, 1, {1, 13}, {10002}, {}, {1});
        e.readHarmony(block, progressionChords, 213);
        TLevelHarmony other;
        item(other, 2, {1}, {}, {}, {});
        // Sets the loading flag by hand. The editor holds tonality 1 and other holds 2, so a write
        // that was not suppressed would show up as a changed tonality.
        e.m_loading = true;
        e.writeHarmony(other);
        e.m_loading = false;
        QCOMPARE(other.tonalities.size(), 1);
        QCOMPARE(other.tonalities.first()->tonality, 2);
    }

    // Unchecking the tonality shown, moving away and checking it again keeps
    // its cadences; storing keeps the applied chords the level held.
    void cadencesAndAppliedChordsSurvive()
    {
        TLevelEditorHarmony e;
        show(e);
        TLevelHarmony block;
        TLevelHarmonyTonality *major = item(block, 1, {1, 13, 10}, {vocabWith({1, 10, 13}, true)}, {}, {1, 5});
        // Set on the record directly, because item does not touch applied chords. Indexes 0 and 2
        // are filled to check that each list returns to its own place.
        major->appliedChords[0] = {501, 502};
        major->appliedChords[2] = {509};
        item(block, 2, {1, 13, 10}, {vocabWith({1, 10, 13}, false)}, {}, {1, 5});
        e.readHarmony(block, progressionChords, 213);
        QCOMPARE(e.tonalities->currentRow(), 0);
        QVERIFY(e.final_perfect->isValueChecked(1));
        clickRow(e.tonalities, 0);               // uncheck the major row
        QVERIFY(!e.tonalities->isRowChecked(0));
        clickRow(e.tonalities, 1);               // show minor
        QCOMPARE(e.tonalities->currentRow(), 1);
        clickRow(e.tonalities, 0);               // back to major, checked again
        QVERIFY(e.tonalities->isRowChecked(0));
        QVERIFY(e.final_perfect->isValueChecked(1));
        e.writeHarmony(block);
        // Two records also show that clicking the ticked minor row only moved to it and did not
        // untick it.
        QCOMPARE(block.tonalities.size(), 2);
        const TLevelHarmonyTonality *written = block.tonalities.first();
        QCOMPARE(written->tonality, 1);
        QCOMPARE(written->finalCadences, (QList<int>{1, 5}));
        QCOMPARE(written->appliedChords[0], (QList<int>{501, 502}));
        QCOMPARE(written->appliedChords[2], QList<int>{509});
    }

    // A level shown while the internal cadences were off (the previous level
    // had one cadence) shows its internal cadences once they are on, so the
    // next save keeps them.
    void internalCadencesOfTheNextLevelKept()
    {
        TLevelEditorHarmony e;
        show(e);
        // Must come before readHarmony: the case under test is a level loaded while internal
        // cadences are off and switched on afterwards.
        e.setInternalCadencesEnabled(false);
        TLevelHarmony block;
        item(block, 1, {1, 13, 10}, {vocabWith({1, 10, 13}, true)}, {1}, {1, 5});
        e.readHarmony(block, progressionChords, 213);
        e.setInternalCadencesEnabled(true);
        QVERIFY(e.internal_perfect->isValueChecked(1));
        e.writeHarmony(block);
        QVERIFY(block.tonalities.first()->internalCadences.contains(1));
        QCOMPARE(block.tonalities.first()->finalCadences, (QList<int>{1, 5}));
    }

    void picture()
    {
        TLevelEditorHarmony e;
        show(e);
        TLevelHarmony block;
        item(block, 1, {1, 2, 4, 5, 10, 13, 14, 16, 30}, {vocabWith({1, 2, 4, 5, 10, 13, 14, 16, 30}, true)}, {},
             {1, 2});
        e.readHarmony(block, progressionChords, 213);
        const QStringList designerRows{"Tonic", "Supertonic", "Mediant", "Subdominant", "Dominant", "Submediant",
                                       "Leading Note", "Supertonic Seventh", "Subdominant Seventh", "Dominant Seventh"};
        // Row captions from the form design must not be visible in the finished editor; hidden
        // labels may still carry them.
        for (const QLabel *l : e.findChildren<QLabel *>())
            if (l->isVisible())
                QVERIFY2(!designerRows.contains(l->text()) && l->text() != QStringLiteral("Form"),
                         qPrintable(l->objectName()));
        // A single ampersand in a tab title marks a shortcut key, so the visible "&" is stored
        // doubled.
        QCOMPARE(e.chords->tabText(0), QStringLiteral("Triads & Sevenths").replace("&", "&&"));
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/tests/leveleditors/leveleditorharmony.png");
        // save returns false if the picture cannot be written, so the output folder has to exist
        // for this test to pass.
        QVERIFY(e.grab().save(path));
    }
};

QTEST_MAIN(TestLevelEditorHarmony)
#include "tst_leveleditorharmony.moc"
