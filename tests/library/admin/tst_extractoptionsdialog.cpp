/*
 * Checks the dialog that sets which parts, notes and bars of an extract a question uses. A test
 * makes a question with an entry for the shared extract, loads it into the dialog, works the
 * buttons, menu or score, and reads back the entry's options string. The notation comes from a
 * media store in memory, so a test can swap or remove it. Message boxes go to a hook that records
 * them and returns the current answer, which decides whether a close that raises a question
 * succeeds. Changes reach the string through applySelections(), on closing, or a little later
 * through the event loop.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

#include "library/admin/questionextractoptions.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "notation/editor/notation.h"
#include "notation/editor/partlabelbuttons.h"
#include "notation/io/notationdocument.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/pitch.h"
#include "notation/symbols/voice.h"
#include "notation/system.h"
#include "widgets/forms.h"
#include "widgets/instruments/playcontrols.h"
#include "widgets/widgetutilities.h"

namespace {

// The hash is the whole store: tests put items in and take them out directly, since store()
// refuses everything and forget() removes nothing.
class TMemoryStore : public TContentFileStore
{
public:
    QHash<QUuid, QByteArray> items;
    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result) override
    {
        // For a missing item data is left as it was and the reason goes into result;
        // loadProblems() looks for this very text in the message box.
        if (!items.contains(uuid)) {
            result = TTaskResult(QStringLiteral("No such media."), TTaskResult::etGeneralError);
            return false;
        }
        data = items.value(uuid);
        return true;
    }
    bool store(QUuid &, QIODevice *, const QString &, TTaskResult &) override { return false; }
    bool forget(const QUuid &, TTaskResult &) override { return true; }
    void clearCache() override {}
};

// Two parts of two bars of quarter notes as a notation document.
QByteArray twoPartNotation()
{
    TNotationScore score;
    for (int p = 0; p < 2; ++p) {
        TNotationPart *part = score.insertPart(-1);
        // Both parts get the same notes, four to a bar, so the tests tell them apart by part
        // number.
        part->measure(0)->voice(0)->setPlayString(QStringLiteral("O5L4CDEF"), nsdEither);
        part->measure(1)->voice(0)->setPlayString(QStringLiteral("O5L4GABO6C"), nsdEither);
    }
    score.syncBarsAndMeasures();
    return TNotationDocument::toBlob(score);
}

} // namespace

// The file, extract and store are shared by all tests, so a test that changes the stored media
// puts it back before its first check can fail. Options are items that each end in a semicolon:
// View, Play, Edit and Percussion list part numbers from 0, items such as XCLF switch a display
// option off, and bare numbers name a selection by part and bar, with ticks for notes.
class TestExtractOptionsDialog : public QObject
{
    Q_OBJECT
    TMemoryStore *store = nullptr;
    TContentFile *file = nullptr;
    TContentExtract *extract = nullptr;
    QList<TMessageBoxRecord> boxes;
    // Read when a box appears, not when the hook is set, so a test can change it between two
    // closes. With No, a close that raises a question is refused.
    QMessageBox::StandardButton answer = QMessageBox::No;

    std::unique_ptr<TContentQuestion> question(int type)
    {
        std::unique_ptr<TContentQuestion> q(new TContentQuestion);
        q->questionNum = 1000001;
        q->questionType = type;
        q->name = QStringLiteral("Listening");
        return q;
    }

    // Adds a use of the shared extract to the question and returns the entry, whose options the
    // tests compare later. It needs the extract made in initTestCase(). A question can get more
    // than one entry: usages() adds a second with usage 22.
    TQuestionExtract *entry(TContentQuestion *q, int usage, const QString &options)
    {
        auto *qe = new TQuestionExtract;
        qe->questionNum = q->questionNum;
        qe->extractUsage = usage;
        qe->extractNum = extract->extractNum;
        qe->options = options;
        q->extracts.add(qe);
        return qe;
    }

private slots:
    void initTestCase()
    {
        TNotationDocument::install();
        store = new TMemoryStore;
        setContentFileStore(store);
        file = new TContentFile;
        file->fileNum = 1000010;
        file->contentType = ctNotation;
        file->fileName = QStringLiteral("duet.korml");
        // The same id is the key of the stored bytes below, and the store is asked for the media
        // by it.
        file->uuid = QUuid::createUuid();
        extract = new TContentExtract;
        extract->extractNum = 1000020;
        extract->isDefault = true;
        // File and extract refer to each other before the extract is registered in the library
        // data.
        extract->owner = file;
        file->extracts.add(extract);
        contentFileData().files.append(file);
        contentFileData().addExtract(extract);
        store->items.insert(file->uuid, twoPartNotation());
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return answer;
        });
    }

    void cleanupTestCase()
    {
        // The hook captures this, so it must not outlive the test object.
        setMessageBoxHook({});
        contentFileData().clear();
    }

    // closeCheck() and tiedPairSplitWarns() end with the answer at Yes, so it goes back to No
    // before each test and data row.
    void init()
    {
        boxes.clear();
        answer = QMessageBox::No;
    }

    void usages_data()
    {
        // Usage and question type together pick the texts: 24 differs between notate and chord
        // symbol questions, and the two rows with 26 have different instructions but share one
        // help page.
        QTest::addColumn<int>("usage");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<bool>("allParts");
        QTest::addColumn<QString>("firstAction");
        QTest::addColumn<QString>("help");
        QTest::newRow("display") << 22 << int(qtMultipleChoice) << "Select one or more parts to be shown." << true
                                 << "First part visible" << "/admin/notation_selections_display.html";
        QTest::newRow("playback") << 23 << int(qtMultipleChoice) << "Select one or more parts to be played." << false
                                  << "First part playable" << "/admin/notation_selections_playback.html";
        QTest::newRow("notate") << 24 << int(qtNotate)
                                << "Select one or more parts to be shown or edited.  You must highlight at least one "
                                   "note."
                                << true << "First part visible" << "/admin/notation_selections_question_notate.html";
        QTest::newRow("chord symbols") << 24 << int(qtChordSymbols) << "Select one or more parts to be shown." << true
                                       << "First part visible" << "/admin/notation_selections_question_chord.html";
        QTest::newRow("tapping results")
            << 26 << int(qtTapping)
            << "Select one or more parts to be shown in the results.  Select only one of the shown parts to assess "
               "for tapping."
            << true << "First part visible" << "/admin/notation_selections_assessment.html";
        QTest::newRow("assessment") << 26 << int(qtNotate)
                                    << "Select one or more parts to be shown in the results.  Select a part to assess "
                                       "for each editable part in the question."
                                    << true << "First part visible" << "/admin/notation_selections_assessment.html";
    }

    // Each usage's instruction, menu texts, display group and help page; a
    // playback usage is 80 x s shorter than a display usage of the same extract.
    void usages()
    {
        QFETCH(int, usage);
        QFETCH(int, type);
        QFETCH(QString, instruction);
        QFETCH(bool, allParts);
        QFETCH(QString, firstAction);
        QFETCH(QString, help);
        auto q = question(type);
        TQuestionExtract *qe = entry(q.get(), usage, QString());
        TQuestionExtractOptions dialog;
        dialog.loadSelections(nullptr, q.get(), qe, extract, false);
        // Load problems arrive as message boxes, so there must be none. The conditional keeps
        // first() from being called on an empty list while the failure text is built.
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.first().details));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("instructions"))->text(), instruction);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("windowCaption"))->text(),
                 QStringLiteral("Modify Selections"));
        // The dialog is not shown in this test, so isVisible() would be false for every child;
        // isHidden() tells which ones were hidden on purpose.
        QCOMPARE(dialog.findChild<QGroupBox *>(QStringLiteral("groupAllParts"))->isHidden(), !allParts);
        // Usage and type must both match: 24 with chord symbols hides this group, and so does 26
        // with a notate question.
        QCOMPARE(dialog.findChild<QGroupBox *>(QStringLiteral("groupEditable"))->isHidden(),
                 !(usage == 24 && type == qtNotate));
        auto *menuButton = dialog.findChild<QToolButton *>(QStringLiteral("btnMiscMenu"));
        QCOMPARE(menuButton->menu()->actions().first()->text(), firstAction);
        QCOMPARE(TQuestionExtractOptions::helpPage(usage, type), help);
        QCOMPARE(dialog.notationWidget()->partCount(), 2);
        QVERIFY(dialog.notationWidget()->partButtons(0));

        // A second dialog for the same question and extract, with usage 22, serves as the
        // yardstick for the size.
        TQuestionExtract *shown = entry(q.get(), 22, QString());
        TQuestionExtractOptions display;
        display.loadSelections(nullptr, q.get(), shown, extract, false);
        // Scaled by the logical DPI and cut to whole pixels, so a scale of 1.25 gives 100. The
        // playback row alone has no group for all parts, so it alone expects this difference; the
        // other rows expect 0.
        const int s80 = int(80 * logicalDpiScale(&dialog));
        QCOMPARE(display.preferredSize().height() - dialog.preferredSize().height(), allParts ? 0 : s80);
        // Both are as wide as their scores, which keep room for the part buttons they carry.
        QCOMPARE(display.preferredSize().width() - display.notationWidget()->requiredWidth(true),
                 dialog.preferredSize().width() - dialog.notationWidget()->requiredWidth(true));
    }

    // Switching a display option off writes its item; the view list follows the part buttons.
    void appliesDisplayOptions()
    {
        auto q = question(qtMultipleChoice);
        // The last item selects bar 1 of part 0. It has to survive both changes below, and the new
        // XCLF item is written between the view list and it.
        TQuestionExtract *qe = entry(q.get(), 22, QStringLiteral("View 0,1;0,1,1;"));
        TQuestionExtractOptions dialog;
        dialog.loadSelections(nullptr, q.get(), qe, extract, false);
        auto *clef = dialog.findChild<QCheckBox *>(QStringLiteral("displayClef"));
        QVERIFY(clef->isChecked());
        clef->click();
        // The click takes effect through the event loop, so the comparison is retried until the
        // string has changed.
        QTRY_COMPARE(qe->options, QStringLiteral("View 0,1;XCLF;0,1,1;"));
        QVERIFY(qe->modified);
        QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("displayClef"))->isChecked());
        // Hiding part 1 takes it out of the view list. applySelections() writes at once, so the
        // check after it needs no retry.
        dialog.notationWidget()->partButtons(1)->btnPartView->click();
        dialog.applySelections();
        QCOMPARE(qe->options, QStringLiteral("View 0;XCLF;0,1,1;"));
    }

    // "All parts hidden" leaves no visible part; closing asks, No keeps the dialog open.
    void closeCheck()
    {
        auto q = question(qtMultipleChoice);
        TQuestionExtract *qe = entry(q.get(), 22, QStringLiteral("View 0,1;"));
        TQuestionExtractOptions dialog;
        dialog.loadSelections(nullptr, q.get(), qe, extract, false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *menuButton = dialog.findChild<QToolButton *>(QStringLiteral("btnMiscMenu"));
        // The position in the menu matters: action 1 makes all parts visible, action 2 hides them
        // all.
        menuButton->menu()->actions().at(2)->trigger();
        QVERIFY(!dialog.notationWidget()->partButtons(0)->btnPartView->isChecked());
        answer = QMessageBox::No;
        // QWidget::close() returns false when the close event is ignored, which is how the answer
        // No shows here.
        QVERIFY(!dialog.close());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Validate selections"));
        QVERIFY(boxes.first().text.contains(QStringLiteral("You must have at least one visible part.")));
        QCOMPARE(boxes.first().buttonTexts, QStringList({QStringLiteral("Exit anyway"),
                                                         QStringLiteral("Return to selections")}));
        QVERIFY(dialog.isVisible());
        // The empty view list is already written although the dialog stayed open, so storing does
        // not wait for a valid selection.
        QCOMPARE(qe->options, QStringLiteral("View ;"));
        answer = QMessageBox::Yes;
        QVERIFY(dialog.close());
        // "All parts visible" brings both parts back.
        boxes.clear();
        // Loaded from the empty view list that the first dialog left in the entry, so the parts
        // come back through the menu action alone.
        TQuestionExtractOptions again;
        again.loadSelections(nullptr, q.get(), qe, extract, false);
        again.findChild<QToolButton *>(QStringLiteral("btnMiscMenu"))->menu()->actions().at(1)->trigger();
        // Closing stores the options without a call to applySelections(). The answer is still Yes,
        // so it is the empty box list, not the successful close, that proves nothing was asked.
        QVERIFY(again.close());
        QVERIFY(boxes.isEmpty());
        QCOMPARE(qe->options, QStringLiteral("View 0,1;"));
    }

    // A playback usage with no part played asks before closing.
    void playbackNeedsAPart()
    {
        auto q = question(qtMultipleChoice);
        TQuestionExtract *qe = entry(q.get(), 23, QStringLiteral("Play ;"));
        TQuestionExtractOptions dialog;
        dialog.loadSelections(nullptr, q.get(), qe, extract, false);
        QVERIFY(!dialog.notationWidget()->partButtons(0)->btnPartPlay->isChecked());
        // The dialog has not been shown, yet closing it still runs the check. The answer is No
        // from init(), so the close is refused.
        QVERIFY(!dialog.close());
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().text.contains(QStringLiteral("You must choose at least one part to be played.")));
        dialog.notationWidget()->partButtons(1)->btnPartPlay->click();
        // Emptied so that the list holds just the boxes of the second close. That close must raise
        // none, since the answer is still No.
        boxes.clear();
        QVERIFY(dialog.close());
        QVERIFY(boxes.isEmpty());
        // Part numbers start at 0, so the second part is stored as 1.
        QCOMPARE(qe->options, QStringLiteral("Play 1;"));
    }

    // Play sounds the melodic parts as piano when usage 23 asks for it, and only there.
    void playPianoInstead_data()
    {
        QTest::addColumn<int>("usage");
        QTest::addColumn<bool>("pianoInstead");
        QTest::addColumn<bool>("piano");
        // Piano needs both conditions: usage 23 without the question's request leaves it off, and
        // so does the request with usage 13.
        QTest::newRow("question playback, piano") << 23 << true << true;
        QTest::newRow("question playback, own sounds") << 23 << false << false;
        QTest::newRow("other playback") << 13 << true << false;
    }

    void playPianoInstead()
    {
        QFETCH(int, usage);
        QFETCH(bool, pianoInstead);
        auto q = question(qtMultipleChoice);
        q->playPianoInstead = pianoInstead;
        TQuestionExtract *qe = entry(q.get(), usage, QStringLiteral("Play 0,1;"));
        TQuestionExtractOptions dialog;
        dialog.loadSelections(nullptr, q.get(), qe, extract, false);
        // The signal is emitted by hand, so the dialog's handler runs without a click on the
        // control. Both parts are in the Play list, so the notation prepared for playback must
        // have two.
        emit dialog.findChild<TPlayControls *>(QStringLiteral("playControls"))->playClicked();
        QCOMPARE(dialog.playbackNotation()->partCount(), 2);
        QTEST(dialog.playbackNotation()->resetMelodicPrograms, "piano");
    }

    // A notate question whose selection leaves one note of a tied pair to the student warns
    // before closing.
    void tiedPairSplitWarns()
    {
        TNotationScore tied;
        TNotationPart *part = tied.insertPart(-1);
        // The underscore ties the first two C notes, which gives the pair that the selection will
        // split.
        part->measure(0)->voice(0)->setPlayString(QStringLiteral("O5L4C_CDE"), nsdEither);
        tied.syncBarsAndMeasures();
        // The shared file holds the tied score just for the load. The original goes back right
        // after loadSelections(), before a check can return early, so later tests find the
        // two-part score again.
        const QByteArray plain = store->items.value(file->uuid);
        store->items.insert(file->uuid, TNotationDocument::toBlob(tied));
        auto q = question(qtNotate);
        TQuestionExtract *qe = entry(q.get(), 24, QStringLiteral("View 0;Edit 0;"));
        TQuestionExtractOptions dialog;
        dialog.loadSelections(nullptr, q.get(), qe, extract, false);
        store->items.insert(file->uuid, plain);
        TNotation *w = dialog.notationWidget();
        QCOMPARE(w->selectionMode, 1);
        // The second C, the end of the tie, is taken from the student; the first stays his.
        QVERIFY(w->partAt(0)->measureAt(0)->selectRange(2400, 2400, true, 1));
        // Answering No first keeps the dialog and its selection as they are, so the second close
        // meets the same split pair and goes through with Yes.
        answer = QMessageBox::No;
        QVERIFY(!dialog.close());
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().text.contains(QStringLiteral("only one note of a tied pair")));
        answer = QMessageBox::Yes;
        QVERIFY(dialog.close());
    }

    // Selections made with clicks in the score are stored: a notate question takes notes from
    // the student (the rest stays given), with durations the teacher marks the notes to write,
    // a highlight question marks notes or whole bars, a display range leaves a bar out.
    void selectionByClicks_data()
    {
        QTest::addColumn<int>("usage");
        QTest::addColumn<int>("type");
        // Used by question type: the duration mode for a notate question, the highlight type for a
        // highlight question, and ignored for the others.
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("tick");   // -1: the measure, away from the notes
        QTest::addColumn<QString>("stored");
        // A selected note is stored as its part, its bar and the tick twice: the click on part 0,
        // bar 1, tick 2400 adds 0,1,2400,2400; to the options.
        QTest::newRow("notate, a note") << 24 << int(qtNotate) << 0 << "View 0,1;Edit 0;" << 0 << 1 << 2400
                                        << "View 0,1;Edit 0;0,1,2400,2400;";
        QTest::newRow("notate with durations, a note")
            << 24 << int(qtNotate) << 2 << "View 0,1;Edit 0;" << 0 << 1 << 2400 << "View 0,1;Edit 0;0,1,2400,2400;";
        QTest::newRow("highlight, a note") << 24 << int(qtHighlight) << 0 << "View 0,1;Edit 1;" << 1 << 0 << 7200
                                           << "View 0,1;Edit 1;1,0,7200,7200;";
        // A whole bar is stored as the part and then the bar twice, without ticks. Part 1, bar 1
        // gives 1,1,1; here, and part 1, bar 0 gives 1,0,0; in the display row below.
        QTest::newRow("highlight by bars, a bar") << 24 << int(qtHighlight) << 1 << "View 0,1;Edit 1;" << 1 << 1
                                                  << -1 << "View 0,1;Edit 1;1,1,1;";
        QTest::newRow("display, a bar") << 22 << int(qtMultipleChoice) << 0 << "View 0,1;" << 1 << 0 << -1
                                        << "View 0,1;1,0,0;";
    }

    // Turns part, bar and tick of the data row into a point in the score, clicks there, and
    // compares what closing the dialog has stored.
    void selectionByClicks()
    {
        QFETCH(int, usage);
        QFETCH(int, type);
        QFETCH(int, variant);
        QFETCH(QString, options);
        QFETCH(int, part);
        QFETCH(int, bar);
        QFETCH(int, tick);
        auto q = question(type);
        // The mode that does not belong to the question's type is kept at 0, whatever the variant
        // says.
        q->editModeDurations = type == qtNotate ? variant : 0;
        q->enterHighlightType = type == qtHighlight ? variant : 0;
        TQuestionExtract *qe = entry(q.get(), usage, options);
        TQuestionExtractOptions dialog;
        dialog.loadSelections(nullptr, q.get(), qe, extract, false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        TNotation *w = dialog.notationWidget();
        const TNotationBar *b = w->barAt(bar);
        const TNotationMeasure *m = b->measure(part);
        // The bar's x counts from its owner, the system, and so does the measure's y. The sums are
        // unzoomed; zoomed() turns them into the coordinates that clickAt() takes.
        const int x0 = b->owner->x + b->x, y0 = b->owner->y + m->y;
        if (tick >= 0) {
            const TNotationVoice *v = m->voiceAt(0);
            const TNotationEvent *e = v->event(v->indexAtTick(tick));
            // Both pointers are followed in the next line, so a missing event fails the test here
            // instead of crashing it.
            QVERIFY(e && e->division);
            // Aims 2 units right of the column's x and at the height of the event's first note, so
            // that the click hits the note itself.
            w->clickAt(w->zoomed(x0 + e->division->x + 2), w->zoomed(y0 + e->note(0)->linePosition));
        } else {
            // Beside the second column, below the staff.
            w->clickAt(w->zoomed(x0 + b->eventDivisionAt(2400)->x), w->zoomed(y0 + 30));
        }
        // With No, a question would hold the dialog open, so the successful close and the empty
        // box list both show that none was asked.
        answer = QMessageBox::No;
        QVERIFY(dialog.close());
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.first().text));
        QTEST(qe->options, "stored");
        // Shown again, the stored selection is what the score marks.
        TQuestionExtractOptions again;
        // Loading and writing back without a click must give the same string; a selection lost on
        // loading would be missing from it.
        again.loadSelections(nullptr, q.get(), qe, extract, false);
        again.applySelections();
        QTEST(qe->options, "stored");
    }

    // A read-only question shows the stored selection and writes nothing.
    void readOnly()
    {
        auto q = question(qtMultipleChoice);
        q->editable = false;
        // No part is visible here, which makes the dialog in closeCheck() ask. A read-only
        // question must close without asking.
        TQuestionExtract *qe = entry(q.get(), 22, QStringLiteral("View ;XTSG;"));
        TQuestionExtractOptions dialog;
        dialog.loadSelections(nullptr, q.get(), qe, extract, false);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("windowCaption"))->text(),
                 QStringLiteral("View Selections"));
        QVERIFY(!dialog.findChild<QFrame *>(QStringLiteral("groupParts"))->isEnabled());
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("instructions"))->isHidden());
        // The XTSG item in the options is what leaves this box unchecked.
        QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("displayTimeSig"))->isChecked());
        for (QAction *a : dialog.findChild<QToolButton *>(QStringLiteral("btnMiscMenu"))->menu()->actions())
            QVERIFY(!a->isEnabled());
        QVERIFY(dialog.close());
        QVERIFY(boxes.isEmpty());
        // Closing an editable question stores its options; here it must neither rewrite the string
        // nor mark the entry as changed.
        QCOMPARE(qe->options, QStringLiteral("View ;XTSG;"));
        QVERIFY(!qe->modified);
    }

    // Load problems are reported with their details; the dialog stays usable.
    void loadProblems_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("missingMedia");
        QTest::addColumn<QString>("details");
        // The unknown item stands between two known ones. The row after it has empty options, so
        // the missing media is its one problem, and each row expects a single box.
        QTest::newRow("unknown item") << "View 0;Blah;Edit 1;" << false << "Unrecognised notation option item 'Blah'";
        QTest::newRow("missing media") << "" << true << "No such media.";
    }

    void loadProblems()
    {
        QFETCH(QString, options);
        QFETCH(bool, missingMedia);
        QFETCH(QString, details);
        // Kept so that the media can go back right after loading, before a check can return early.
        // In the row that removes nothing, the same bytes are simply written again.
        const QByteArray bytes = store->items.value(file->uuid);
        if (missingMedia)
            store->items.remove(file->uuid);
        auto q = question(qtMultipleChoice);
        TQuestionExtract *qe = entry(q.get(), 22, options);
        TQuestionExtractOptions dialog;
        dialog.loadSelections(nullptr, q.get(), qe, extract, false);
        store->items.insert(file->uuid, bytes);
        QCOMPARE(boxes.size(), 1);
        // Compares the first line alone, because the text after it may carry the details of the
        // row's own problem.
        QCOMPARE(boxes.first().text.section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("There was an issue loading an extract;  the content may not appear or sound "
                                "correctly."));
        // The cause may stand in the details or in the main text, so either place will do.
        QVERIFY2(boxes.first().details.contains(details) || boxes.first().text.contains(details),
                 qPrintable(boxes.first().text + QLatin1Char('|') + boxes.first().details));
        QVERIFY(dialog.findChild<QFrame *>(QStringLiteral("groupParts"))->isEnabled());
        QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("displayClef"))->isEnabled());
    }

    // The notate options follow the question's edit modes and write them back.
    void notateModes()
    {
        auto q = question(qtNotate);
        // These values are not combo box indexes: allowed voices 3 appears as 'Voice 1 only, stems
        // auto', while index 3 of that box is stored as 2 further down.
        q->editModeDurations = 2;
        q->editModePitches = 1;
        q->editAllowedVoices = 3;
        TQuestionExtract *qe = entry(q.get(), 24, QStringLiteral("View 0,1;Edit 0;"));
        TQuestionExtractOptions dialog;
        dialog.loadSelections(nullptr, q.get(), qe, extract, false);
        auto *selections = dialog.findChild<QComboBox *>(QStringLiteral("comboSelections"));
        auto *locked = dialog.findChild<QComboBox *>(QStringLiteral("comboLocked"));
        auto *notate = dialog.findChild<QComboBox *>(QStringLiteral("comboNotate"));
        auto *voices = dialog.findChild<QComboBox *>(QStringLiteral("comboVoices"));
        QCOMPARE(selections->currentIndex(), 1);
        QCOMPARE(locked->currentIndex(), 1);
        QVERIFY(locked->isEnabled());
        QCOMPARE(notate->currentIndex(), 1);
        QCOMPARE(notate->itemText(1), QStringLiteral("Replace existing note(s)"));
        QCOMPARE(voices->currentText(), QStringLiteral("Voice 1 only, stems auto"));
        q->modified = false;
        // Writing back untouched controls must not replace the stored 3 by the value of the entry
        // on display, nor mark the question as changed.
        dialog.applySelections();
        QCOMPARE(q->editAllowedVoices, 3);   // shown as 0, kept at 3
        QVERIFY(!q->modified);
        // The wording of the notate choices depends on the locked choice: entry 1 reads
        // differently at index 2 than it did at index 1.
        locked->setCurrentIndex(2);
        QCOMPARE(notate->itemText(1), QStringLiteral("Add single notes only"));
        // Index 0 here disables the locked box and also puts it back to 0, so its earlier choice
        // of 2 does not linger.
        selections->setCurrentIndex(0);
        QVERIFY(!locked->isEnabled());
        QCOMPARE(locked->currentIndex(), 0);
        voices->setCurrentIndex(3);
        dialog.applySelections();
        // The duration mode goes from 2 to 0 with the selections box and the voices take their new
        // value, while the pitch mode keeps its 1.
        QCOMPARE(q->editModeDurations, 0);
        QCOMPARE(q->editAllowedVoices, 2);
        QCOMPARE(q->editModePitches, 1);
        QVERIFY(q->modified);
    }

    // Checking rhythm only changes the part in place; unchecking it reloads the extract.
    void rhythmOnly()
    {
        auto q = question(qtMultipleChoice);
        TQuestionExtract *qe = entry(q.get(), 22, QStringLiteral("View 0,1;"));
        TQuestionExtractOptions dialog;
        dialog.loadSelections(nullptr, q.get(), qe, extract, false);
        TNotation *before = dialog.notationWidget();
        // Kept for comparing addresses: the same object means the part was changed in place,
        // another one that the buttons were rebuilt. After the reload the pointer is compared but
        // not followed.
        TPartLabelButtons *buttons = before->partButtons(1);
        buttons->btnPartPercussion->click();
        // A part reduced to its rhythm is drawn on one staff line instead of five.
        QCOMPARE(before->partAt(1)->staffLines, 1);
        QCOMPARE(before->partButtons(1), buttons);   // changed in place
        dialog.applySelections();
        QCOMPARE(qe->options, QStringLiteral("View 0,1;Percussion 1;"));
        // This click leads to a reload that finishes in the event loop, so the check after it
        // retries and asks the dialog for its notation each time.
        before->partButtons(1)->btnPartPercussion->click();
        // The reload writes the state first, then rebuilds the part buttons.
        QTRY_VERIFY(dialog.notationWidget()->partButtons(1) != buttons);
        QCOMPARE(qe->options, QStringLiteral("View 0,1;"));
        QCOMPARE(dialog.notationWidget()->partAt(1)->staffLines, 5);
    }

    // In a notate question the notes taken from the student are shown in the "to replace" colour;
    // a part the student cannot edit is drawn light grey, also after a relayout and as painted,
    // and is shown as given again once it is made editable. A hidden part is grey too.
    void lockedPartIsGrey()
    {
        auto q = question(qtNotate);
        // Edit lists part 0 alone, so part 1 is the locked one in the checks below.
        TQuestionExtract *qe = entry(q.get(), 24, QStringLiteral("View 0,1;Edit 0;"));
        TQuestionExtractOptions dialog;
        dialog.loadSelections(nullptr, q.get(), qe, extract, false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        TNotation *w = dialog.notationWidget();
        QCOMPARE(w->selectionMode, 1);
        const QColor teal = TNotationMeasure::tealColour();
        const QColor grey(Qt::lightGray);
        // Every event of a part in one colour, or an invalid colour when they differ.
        auto partColour = [w](int index) {
            // Starts invalid, meaning that no colour has been seen yet. A part without events
            // therefore gives an invalid colour too, and cannot pass for black or grey.
            QColor c;
            const TNotationPart *part = w->partAt(index);
            for (int m = 0; m < part->count(); ++m)
                for (int v = 0; v < part->measureAt(m)->voiceCount(); ++v) {
                    const TNotationVoice *voice = part->measureAt(m)->voiceAt(v);
                    for (int e = 0; e < voice->count(); ++e) {
                        const QColor ec = voice->event(e)->colour;
                        if (!c.isValid())
                            c = ec;
                        else if (c != ec)
                            return QColor();
                    }
                }
            return c;
        };
        // Teal pixels on the staff of a part on the first system.
        auto tealPixels = [w, teal](int index) {
            // Looks at the painted picture, because the colour kept in an event does not prove
            // what is drawn. The band reaches 25 units above and below the measure's position,
            // scaled by the zoom and cut at the image edges. Pixels must match the colour exactly,
            // so smoothed edges do not count.
            const QImage image = w->grab().toImage();
            const TNotationBar *bar = w->barAt(0);
            const int centre = w->zoomed(bar->owner->y + bar->measure(index)->y);
            int count = 0;
            for (int y = std::max(0, centre - w->zoomed(25)); y < std::min(image.height(), centre + w->zoomed(25)); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (QColor(image.pixel(x, y)) == teal)
                        ++count;
            return count;
        };
        // Nothing is marked yet, so the editable part is still black throughout.
        QCOMPARE(partColour(0), QColor(Qt::black));
        QCOMPARE(partColour(1), grey);
        QCOMPARE(tealPixels(1), 0);
        // Notes marked in the editable part show in the colour; the locked part stays grey.
        QVERIFY(w->partAt(0)->measureAt(1)->selectRange(2400, 2400, true, 1));
        // Done before the colours are read, so that the checks cover what a new layout leaves in
        // the events.
        w->relayout();
        QCOMPARE(w->partAt(0)->measureAt(1)->voiceAt(0)->event(0)->colour, teal);
        QVERIFY(tealPixels(0) > 0);
        QCOMPARE(partColour(1), grey);
        QCOMPARE(tealPixels(1), 0);
        // Each click on this button flips part 1: editable here, locked again by the next click,
        // and editable once more before the part is hidden.
        w->partButtons(1)->btnPartEdit->click();
        w->relayout();
        QCOMPARE(partColour(1), QColor(Qt::black));
        w->partButtons(1)->btnPartEdit->click();
        w->relayout();
        QCOMPARE(partColour(1), grey);
        QCOMPARE(tealPixels(1), 0);
        // A hidden part is grey as well.
        w->partButtons(1)->btnPartEdit->click();
        // The part has just been made editable again, so the grey that follows comes from hiding
        // it.
        w->partButtons(1)->btnPartView->click();
        w->relayout();
        QCOMPARE(partColour(1), grey);
        QCOMPARE(tealPixels(1), 0);
        dialog.close();
    }

    // Saves a picture of the dialog for a notate question in the build directory and checks the
    // visible labels for leftover placeholder text.
    void picture()
    {
        auto q = question(qtNotate);
        TQuestionExtract *qe = entry(q.get(), 24, QStringLiteral("View 0,1;Edit 0;"));
        TQuestionExtractOptions dialog;
        dialog.loadSelections(nullptr, q.get(), qe, extract, false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The macro must expand to a string literal, since it is joined to the rest of the path at
        // compile time.
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/pictures/library_extract_options.png");
        // Saving a picture does not create folders, so the folder is made first.
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(dialog.grab().save(path));
        for (QLabel *l : dialog.findChildren<QLabel *>()) {
            // Labels hidden for this usage may hold any text; those that show along with the
            // dialog are checked. isVisibleTo() asks about the label relative to the dialog.
            if (!l->isVisibleTo(&dialog))
                continue;
            // TextLabel is the text Qt Designer gives a new label, so finding it means that the
            // label was not filled in.
            QVERIFY2(!l->text().contains(QStringLiteral("TextLabel")), qPrintable(l->objectName()));
            // An object name shown as text is a leftover too. The second condition lets a label
            // with neither name nor text pass, where the two strings are equal.
            QVERIFY2(l->text() != l->objectName() || l->text().isEmpty(), qPrintable(l->objectName()));
        }
        dialog.close();
    }
};

QTEST_MAIN(TestExtractOptionsDialog)
#include "tst_extractoptionsdialog.moc"
