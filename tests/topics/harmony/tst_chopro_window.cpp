/*
 * Tests the chord-progression window, its answer grid, the review after an answer, the chord
 * information widget and the clear dialog. Most tests build a Rig, which replaces sound and
 * message boxes, and then a Window, which bundles a level, its drill and the form. They seed the
 * random source before start(), because the question is made there, and then act through clicks or
 * by writing answers into the drill. The Rig comes first so that it outlives the form. The
 * pictures saved along the way are not compared with anything.
 */
#include <QtTest>

#include <QCheckBox>
#include <QDialog>
#include <QScreen>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>

#include "notation/compare.h"
#include "notation/editor/notepalette.h"
#include "notation/system.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/eventdivision.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/drillbuttonbox.h"
#include "runners/base/resultpage.h"
#include "runners/base/runnersound.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/timers.h"
#include "tests/support/firebirdfixture.h"
#include "theory/harmonydata.h"
#include "theory/timesig.h"
#include "topics/harmony/chordgridnotation.h"
#include "topics/harmony/choprodrill.h"
#include "topics/harmony/choprodrillform.h"
#include "topics/harmony/choproinfowidget.h"
#include "widgets/listwidget.h"
#include "topics/harmony/choprolevel.h"
#include "topics/harmony/choprotopic.h"
#include "widgets/buttongroup.h"
#include "widgets/chords/choprobuttons.h"
#include "widgets/chords/chordwidgets.h"
#include "widgets/forms.h"

namespace {

// mkpath() also succeeds when the folder is already there, so each picture can ask for it.
QString shotDir()
{
    const QString dir = QStringLiteral(SELVANE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    return dir;
}

// grab() renders the widget itself, so a form or review that is not on the screen can be pictured
// too.
void shot(QWidget *w, const QString &name)
{
    w->grab().save(shotDir() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// For as long as it lives, sound goes to a recording fake driven by a manual clock, and message
// boxes are recorded and answered with Ok. The factory and the hook capture this object's address,
// so it must stay where it was created.
struct Rig {
    TManualClock clock;
    TAudioSystem *audio = nullptr;
    QList<TMessageBoxRecord> boxes;
    TMessageBoxHook previous;
    Rig()
    {
        // Both systems are released before the factory is set; an instance that already existed
        // would go on using its old output.
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        TMidiSystem::setFactory([this] { return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock); });
        previous = setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return QMessageBox::Ok;
        });
        // This first call after the release creates the audio system, now with the fake behind it.
        audio = TAudioSystem::instance();
        audio->midiPlay()->setManualClock(&clock);
        audio->openMidiOutput(nullptr);
    }
    // Releases the systems while the clock is still alive, then puts back the hook that was found,
    // because the one set here refers to this object.
    ~Rig()
    {
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        setMessageBoxHook(previous);
    }
};

// Bass first: E enter, S show, H hide.
struct Window {
    Window(int topic, const QString &modes, int tonality, bool firstChord = false) : drill(&choProTopic(topic))
    {
        level = new TChoProLevel(&drill);
        level->setTopic(&choProTopic(topic));
        level->harmony.keySet.sharpKeys[0] = true;
        level->harmony.numberBar = 4;
        level->harmony.numberCadences = 1;
        level->harmony.timeSignature = TTimeSigClass::ts44;
        TLevelHarmonyTonality *item = level->harmony.tonality(tonality);
        item->chords = {1, 10, 13};
        item->vocabGroups = {tonality == 1 ? 10014 : 20009};
        item->finalCadences = {1};
        item->internalCadences = {13};
        for (int i = 0; i < ceCount; ++i) {
            const QChar c = modes.at(i);
            // Unlike the helper of the level tests, this one knows no B: any letter but E, S and H
            // leaves the element without a mode.
            level->elements[size_t(i)] = {c == 'E', c == 'S', c == 'H'};
        }
        level->displayFirstChord = firstChord;
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        // The form is created last, when the drill it receives already has its current level.
        form.reset(new TChoProDrillForm(&drill, nullptr));
    }
    // Starts a question and stops the timer at once, so that playback does not begin by itself in
    // the middle of a test. The result is that of startQuestion().
    bool start()
    {
        TTaskResult r;
        const bool ok = form->startQuestion(r);
        form->playTimer.stop();
        return ok;
    }
    QPushButton *button(TDrillButtonBox::DrillButton which) const { return form->drillButtons()->button(which); }
    TChordGridNotation *grid() const { return form->progression(); }
    // Clicks the button like a user; the chord goes into whichever cell is selected at that
    // moment.
    void clickChord(int chordNum)
    {
        TChordButton *b = form->chordButtons()->chordButton(chordNum);
        QVERIFY(b && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Members are destroyed in reverse order, so the form goes before the drill it points to.
    TChoProDrill drill;
    TChoProLevel *level;
    std::unique_ptr<TChoProDrillForm> form;
};

// The chooser is a plain function without an object of its own, so its answer and its records live
// in globals. They keep their values between tests; a test sets those it depends on first.
QList<int> g_offered;
bool g_accept = false;
int g_chooserCalls = 0;
// Stands in for the clear dialog. The list comes in with the elements on offer and goes out with
// those to clear: unchanged when accepted, empty when cancelled.
bool fakeChooser(QList<int> &elements, QWidget *)
{
    ++g_chooserCalls;
    g_offered = elements;
    if (!g_accept)
        elements.clear();
    return g_accept;
}

// Where, in canvas pixels, the cell of each chord of one voice of a part
// begins: half the chord's width left of it, in score order.
QList<int> eventLefts(TNotation *score, int partIndex, int voiceIndex)
{
    QList<int> out;
    for (int s = 0; s < score->systemCount(); ++s) {
        TNotationSystem *sys = score->system(s);
        for (int b = 0; b < sys->count(); ++b) {
            TNotationBar *bar = sys->bar(b);
            TNotationMeasure *m = bar->measure(partIndex);
            // A bar without this part gives no voice, and the inner loop is then skipped.
            TNotationVoice *v = m ? m->voiceAt(voiceIndex) : nullptr;
            for (int e = 0; v && e < v->count(); ++e) {
                const TNotationEvent *ev = v->event(e);
                // The offsets of system, bar, division and event add up. With 10, 100, 40 and 0
                // and a width of 12, the cell begins at 150 - 6 = 144 before zooming. An event
                // without a division adds 0 for it.
                out << score->zoomed(sys->x + bar->x + (ev->division ? ev->division->x : 0) + ev->x - ev->bounds.width() / 2);
            }
        }
    }
    return out;
}

// Problems of a row of cells: a cell that does not begin at its chord, or
// that reaches into the next one.
QString cellProblems(const QList<TChordFrame *> &cells, const QList<int> &lefts)
{
    // The counts are compared first, so that cell i and chord i belong together below. An empty
    // result means that no problem was found.
    if (cells.size() != lefts.size())
        return QStringLiteral("%1 cells for %2 chords").arg(cells.size()).arg(lefts.size());
    for (int i = 0; i < cells.size(); ++i) {
        const QRect r = cells.at(i)->geometry();
        // One pixel of difference is allowed for rounding.
        if (qAbs(r.left() - lefts.at(i)) > 1)
            return QStringLiteral("cell %1 begins at %2, its chord at %3").arg(i).arg(r.left()).arg(lefts.at(i));
        // QRect::right() is the last pixel inside: a cell at 100 with width 60 ends at 159, and
        // the next may begin at 160. Only x is compared, so the cells must stand in one system.
        if (i + 1 < cells.size() && r.right() >= cells.at(i + 1)->geometry().left())
            return QStringLiteral("cell %1 reaches into cell %2").arg(i).arg(i + 1);
    }
    return QString();
}

} // namespace

class TestChoProWindow : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

private slots:
    void initTestCase()
    {
        registerHarmonyTopics();
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult result;
        QVERIFY2(timeSigData().readDB(result, fx.database()), qPrintable(result.text()));
        QStringList messages;
        harData().loadHarmonyData(fx.database(), messages);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        // Set once for all tests, so that pressing Clear does not open a dialog and wait for a
        // user.
        TChoProDrillForm::setClearChooser(fakeChooser);
    }

    // Follows a question where only chord names are entered, in minor, from the empty grid through
    // a full answer and Clear to the review.
    void chordsAlone()
    {
        Rig rig;
        Window w(213, QStringLiteral("HHHHE"), 2);
        seedRandom(4);
        QVERIFY(w.start());
        w.form->show();
        QCOMPARE(w.form->instructions()->text(), QStringLiteral("<b>Enter the chord symbols.</b> Tonality: Minor"));
        QVERIFY(!w.form->chordButtons()->isHidden());
        QVERIFY(w.form->notePalette()->isHidden());
        QVERIFY(w.button(TDrillButtonBox::PlayAnswer)->isHidden());
        // One percussion line carries the rhythm.
        QCOMPARE(w.grid()->partCount(), 1);
        QVERIFY(w.grid()->part(0)->isOneLine());
        const int n = w.drill.chordCount();
        QCOMPARE(w.grid()->cellCount(), n);
        QCOMPARE(w.grid()->selectedAnswer(), 0);
        // Positions before the first and after the last cell read as 0, the same as an empty cell.
        QCOMPARE(w.grid()->answerChord(-1), 0);
        QCOMPARE(w.grid()->answerChord(n), 0);
        // The width wanted is held between 720 and 1600: button contents of 600 ask for 720, 900
        // for 940, and 1800 for 1600.
        QVERIFY(w.form->minimumWidth() >= qMin(1600, qMax(720, w.form->chordButtons()->contentsWidth() + 40)));
        QVERIFY(w.form->minimumWidth() >= qMin(1600, w.grid()->requiredWidth(false) + 40));

        // Unanswered cells stop the submission.
        QCOMPARE(w.form->incompleteAnswerText(), QStringLiteral("You haven't clicked in enough chords!"));
        // No cell is selected in between: each click fills the selected cell and moves on, so n
        // clicks fill the row from cell 0.
        for (int i = 0; i < n; ++i)
            w.clickChord(w.drill.harmony.chords().at(i)->chord->number);
        // After the last cell nothing is selected, and so no chord button stays checked either.
        QCOMPARE(w.grid()->selectedAnswer(), -1);
        QCOMPARE(w.form->chordButtons()->chordGroup()->checkedId(), -1);
        QCOMPARE(w.form->incompleteAnswerText(), QString());
        QCOMPARE(w.drill.isAnswerCorrect(), QString());
        shot(w.form.get(), QStringLiteral("chopro_window_chords"));

        // A cell click shows its chord on the buttons and selects it.
        TChordFrame *second = w.grid()->cell(1);
        QTest::mouseClick(second, Qt::LeftButton);
        QCOMPARE(w.grid()->selectedAnswer(), 1);
        // The chord buttons use the chord number as their id, which makes the two directly
        // comparable.
        QCOMPARE(w.form->chordButtons()->chordGroup()->checkedId(), w.grid()->answerChord(1));

        // Only chords entered: Clear clears at once.
        g_chooserCalls = 0;
        QTest::mouseClick(w.button(TDrillButtonBox::ClearAnswer), Qt::LeftButton);
        QCOMPARE(g_chooserCalls, 0);
        QCOMPARE(w.grid()->answerChord(0), 0);
        // Clearing also puts the selection back to the first cell, ready for a new answer.
        QCOMPARE(w.grid()->selectedAnswer(), 0);

        // The review: a right chord plain, a wrong one highlighted, an unknown number empty.
        w.drill.chordAnswers.clear();
        // The answers are written straight into the drill, past the grid, because the number 450
        // has no button to click.
        for (const THar_ChordSlot *s : w.drill.harmony.chords())
            w.drill.chordAnswers.append(s->chord->number);
        const int right = w.drill.chordAnswers.at(0);
        w.drill.chordAnswers[1] = right == 1 ? 13 : 1;
        w.drill.chordAnswers[2] = 450;
        w.drill.isAnswerCorrect();
        TResultForm *review = w.drill.createResultWidget(nullptr);
        QVERIFY(review);
        QList<TChordFrame *> frames = review->findChildren<TChordFrame *>();
        // Two rows of n cells: the correct chords and the student's.
        QCOMPARE(frames.size(), 2 * n);
        int highlighted = 0, empty = 0;
        for (TChordFrame *f : frames) {
            highlighted += f->property("highlighted").toBool() ? 1 : 0;
            empty += f->chord().isEmpty() ? 1 : 0;
        }
        // The number put into cell 1 was chosen by looking at the first chord, so it can happen to
        // be the second chord's own. In that case no cell is highlighted. The unknown chord in
        // cell 2 is not highlighted in either case.
        QCOMPARE(highlighted, w.drill.chordAnswers[1] == w.drill.harmony.chords().at(1)->chord->number ? 0 : 1);
        QCOMPARE(empty, 1);
        review->resize(900, 500);
        shot(review, QStringLiteral("chopro_review"));
    }

    // With the first chord given, its cell is filled but locked, and the answer begins at cell 1.
    void firstChordGiven()
    {
        Rig rig;
        Window w(213, QStringLiteral("HHHHE"), 1, true);
        seedRandom(8);
        QVERIFY(w.start());
        TChordFrame *first = w.grid()->cell(0);
        QVERIFY(!first->isEnabled());
        QVERIFY(!first->chord().isEmpty());
        QCOMPARE(w.grid()->selectedAnswer(), 1);
        QSignalSpy clicked(w.grid(), qOverload<int, int>(&TChordGridNotation::answerClicked));
        QTest::mouseClick(first, Qt::LeftButton);
        // A click on the disabled cell must neither send the signal nor move the selection.
        QCOMPARE(clicked.size(), 0);
        QCOMPARE(w.grid()->selectedAnswer(), 1);
        w.grid()->selectAnswer(1, true);
        // Selecting the second cell leaves the view at its left end, so the given chord stays in
        // sight.
        QCOMPARE(w.grid()->horizontalScrollBar()->value(), 0);
        // Each cell, the given one too, begins at its chord (not under the time
        // signature before it); its label is left-aligned there.
        QList<TChordFrame *> cells;
        for (int i = 0; i < w.grid()->cellCount(); ++i)
            cells << w.grid()->cell(i);
        // Part 0, voice 0 is the rhythm line, the sole staff when all voices are hidden.
        const QString problem = cellProblems(cells, eventLefts(w.grid(), 0, 0));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The review of an entered bass with a wrong note: the note stays red
    // after the review is laid out, and each chord's label stands under its
    // chord without reaching the next one, in the correct row and in the
    // student's.
    void reviewMarksAndLabels()
    {
        Rig rig;
        Window w(249, QStringLiteral("EHHHE"), 1);
        seedRandom(6);
        QVERIFY(w.start());
        // Stores the empty grid first; the bass and chords set below then replace what it stored.
        // Called later, it would overwrite them.
        w.form->storeAnswer();
        TMidiPlayNoteList bass;
        w.drill.harmony.voiceNotes(bass, 0);
        int wrong = -1;
        for (int i = 0; i < bass.size() && wrong < 0; ++i)
            if (!bass.at(i).rest) {
                // Raises the first sounding note by two and leaves the rest of the bass right, so
                // exactly one mark is expected.
                bass[i].setNoteNumber(bass[i].noteNum + 2, true);
                wrong = i;
            }
        QVERIFY(wrong >= 0);
        w.drill.voiceAnswers[0] = bass;
        w.drill.chordAnswers.clear();
        for (const THar_ChordSlot *slot : w.drill.harmony.chords())
            w.drill.chordAnswers.append(slot->chord->number);
        w.drill.checkAnswer();
        QVERIFY(!w.drill.answerCorrect);
        TResultForm *review = w.drill.createResultWidget(nullptr);
        QVERIFY(review->isTwoNotationPage());
        TNotation *upper = review->upperNotation();
        TNotation *lower = review->lowerNotation();
        // Laying out again is the point of the test: the mark and the label positions have to
        // survive it.
        upper->relayout();
        lower->relayout();
        const QColor mark = TNotationCompare().markColour;
        int marked = 0;
        // Part 1, voice 1 is the bass: the lower staff and its second voice. Bars without that
        // voice are passed over.
        for (int m = 0; m < lower->part(1)->count(); ++m)
            if (TNotationVoice *v = lower->part(1)->measureAt(m)->voiceAt(1))
                for (int e = 0; e < v->count(); ++e)
                    marked += v->event(e)->colour == mark ? 1 : 0;
        QCOMPARE(marked, 1);
        for (TNotation *score : {upper, lower}) {
            const QString problem =
                cellProblems(score->canvas()->findChildren<TChordFrame *>(), eventLefts(score, 1, 1));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        shot(review, QStringLiteral("chopro_review_bass"));
    }

    // A review of four voices and their chords, taller than the screen,
    // keeps its window on the screen with its Continue button in reach: what
    // does not fit scrolls.
    void tallReviewScrolls_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("modes");
        QTest::addColumn<bool>("fitted");
        QTest::newRow("voices and chords") << 249 << QStringLiteral("EEEEE") << false;
        // as the program shows it: the review fills the page the drill window stands over
        QTest::newRow("voices and chords, over a low page") << 249 << QStringLiteral("EEEEE") << true;
    }
    void tallReviewScrolls()
    {
        QFETCH(int, topic);
        QFETCH(QString, modes);
        QFETCH(bool, fitted);
        Rig rig;
        Window w(topic, modes, 1);
        QWidget host;
        // The page is 560 pixels high, too low for four voices with their chords, so the review
        // has to scroll.
        host.setGeometry(100, 20, 1300, 560);
        if (fitted) {
            host.show();
            w.drill.expandResultForm = true;
            w.form->setHost(&host);
        }
        w.level->harmony.numberBar = 8;
        seedRandom(5);
        QVERIFY(w.start());
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        w.form->storeAnswer();
        w.drill.chordAnswers.clear();
        for (const THar_ChordSlot *slot : w.drill.harmony.chords())
            w.drill.chordAnswers.append(slot->chord->number == 1 ? 13 : 1);
        w.drill.checkAnswer();
        QVERIFY(!w.drill.answerCorrect);
        TResultForm *review = w.drill.createResultWidget(nullptr);
        review->setPlaySound(false);
        // The text stands until the timer has found the dialog, so a page that did not open fails
        // the test.
        QString problem = QStringLiteral("no window");
        // Armed before showPage(), which does not return while the dialog is open. The check runs
        // inside that wait and may therefore refer to the local problem.
        QTimer::singleShot(300, this, [&problem, fitted] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            problem.clear();
            const QRect area = dialog->screen()->availableGeometry();
            auto *next = dialog->findChild<QPushButton *>(QStringLiteral("btnYesDesktop"));
            int hidden = 0;
            for (QScrollArea *scroll : dialog->findChildren<QScrollArea *>()) {
                // A notation is itself a scroll area whose content is its canvas; the others keep
                // their content in widget().
                auto *score = qobject_cast<TNotation *>(scroll);
                QWidget *content = score ? score->canvas() : scroll->widget();
                if (!scroll->isVisible() || !content)
                    continue;
                // Content taller than its viewport is fine as long as a scroll bar is visible to
                // reach the remainder.
                if (content->height() > scroll->viewport()->height()) {
                    ++hidden;
                    if (!scroll->verticalScrollBar()->isVisible())
                        problem = scroll->objectName() + QStringLiteral(" is cut without a scroll bar");
                }
            }
            // The size of the window is judged first, then the Continue button. If nothing had to
            // scroll, that counts as a problem as well, because the case under test did not arise.
            if (fitted && dialog->height() > 540)
                problem = QStringLiteral("the window grew to %1 over a page of 560").arg(dialog->height());
            else if (dialog->frameGeometry().height() > area.height())
                problem = QStringLiteral("the window is %1 high on a screen of %2")
                              .arg(dialog->frameGeometry().height()).arg(area.height());
            else if (!next || QRect(next->mapTo(dialog, QPoint()), next->size()).bottom() >= dialog->height())
                problem = QStringLiteral("Continue lies past the window's bottom");
            else if (problem.isEmpty() && hidden == 0)
                problem = QStringLiteral("the review was not taller than its window");
            // Closing the dialog ends the wait in showPage() and lets the test go on.
            dialog->close();
        });
        TResultDesktopForm::showPage(QStringLiteral(" "), review, true, w.form.get());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The answer grid of entered voices: barred in the progression's metre, the
    // entered voices coloured and offered on the palette, the given first note
    // fixed, the cells under their chords.
    void answerGrid_data()
    {
        QTest::addColumn<QString>("modes");
        QTest::addColumn<int>("timeSig");
        QTest::newRow("alto and bass in 3/4") << QStringLiteral("EHEHE") << int(TTimeSigClass::ts34);
        QTest::newRow("tenor and soprano in 2/4") << QStringLiteral("HEHEE") << int(TTimeSigClass::ts24);
        QTest::newRow("bass, soprano shown, in 4/4") << QStringLiteral("EHHSE") << int(TTimeSigClass::ts44);
    }
    void answerGrid()
    {
        QFETCH(QString, modes);
        QFETCH(int, timeSig);
        Rig rig;
        Window w(249, modes, 1);
        // The metre and the given note are set before start(), since the question is generated
        // there.
        w.level->harmony.timeSignature = timeSig;
        w.level->displayFirstNote = true;
        seedRandom(11);
        QVERIFY(w.start());
        // The preferred size may be invalid; the test then falls back to a size of its own.
        w.form->resize(w.form->preferredSize().isValid() ? w.form->preferredSize() : QSize(900, 700));
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        TChordGridNotation *grid = w.grid();
        QVERIFY(grid->barCount() > 0);
        for (int b = 0; b < grid->barCount(); ++b)
            QCOMPARE(grid->barAt(b)->timeSignature, timeSig);

        // Voices bass first: staff (before unused staves go), voice in staff, colour.
        const struct { int staff, slot; const char *colour; } place[4] = {
            {1, 1, "#33B500"}, {1, 0, "blue"}, {0, 1, "#33B500"}, {0, 0, "blue"}};
        // If alto and soprano are both hidden, the upper staff is dropped and the lower one
        // becomes staff 0. In "EHEHE" the alto keeps the upper staff, so the bass is on staff 1.
        const bool trebleUsed = modes.at(2) != QLatin1Char('H') || modes.at(3) != QLatin1Char('H');
        const TNotePaletteButtons offered = w.form->notePalette()->buttons();
        bool slotEntered[2] = {false, false};
        for (int v = 0; v < 4; ++v) {
            const int staff = trebleUsed ? place[v].staff : 0;
            if (modes.at(v) != QLatin1Char('E'))
                continue;
            // Two entered voices can share a slot: in "EHEHE" bass and alto both use slot 1, so
            // the palette offers voice 2 and not voice 1. The palette counts voices from 1, the
            // staff from 0.
            slotEntered[place[v].slot] = true;
            TNotationPart *part = grid->part(staff);
            QVERIFY(part && part->voiceEditable(place[v].slot));
            QCOMPARE(part->eventColour(place[v].slot), QColor(QLatin1String(place[v].colour)));
            TNotationVoice *first = part->measureAt(0)->voiceAt(place[v].slot);
            QVERIFY(first && first->count() > 1);
            QVERIFY2(!first->event(0)->rest && !first->event(0)->editable, "the given first note is fixed");
            QVERIFY(first->event(1)->editable);
        }
        for (int slot = 0; slot < 2; ++slot)
            QCOMPARE(offered.hasVoiceButton(slot + 1), slotEntered[slot]);
        QVERIFY(w.form->notePalette()->isVisible());

        // A bass to enter takes a mouse click on its staff (voice 2 of the lower staff).
        if (modes.at(0) == QLatin1Char('E')) {
            const int staff = trebleUsed ? 1 : 0;
            bool placed = false;
            // Moves the mouse over the system until the prompt shows a place for a bass note in
            // the first bar. The tick must be above 0, because the start of the bar is taken by
            // the given note.
            for (int y = grid->systemTop(0); y < grid->systemBottom(0) && !placed; y += 2)
                for (int x = 0; x < grid->canvas()->width() && !placed; x += 3) {
                    grid->mouseMove(x, y);
                    placed = grid->hover.partIndex == staff && grid->hover.barIndex == 0 && grid->prompt->visible
                             && grid->prompt->voiceIndex == 1 && grid->prompt->tick > 0;
                    if (placed)
                        grid->clickAt(x, y);
                }
            QVERIFY(placed);
            TNotationVoice *bass = grid->part(staff)->measureAt(0)->voiceAt(1);
            int sounding = 0;
            for (int e = 0; e < bass->count(); ++e)
                sounding += bass->event(e)->rest ? 0 : 1;
            // The given first note and the one just clicked; everything else in the bar is still a
            // rest.
            QCOMPARE(sounding, 2);
        }

        // One whole cell per chord, left to right, none cut off at the left.
        QCOMPARE(grid->cellCount(), w.drill.chordCount());
        QVERIFY(grid->cell(0)->geometry().left() >= 0);
        for (int i = 0; i + 1 < grid->cellCount(); ++i) {
            const QRect a = grid->cell(i)->geometry();
            const QRect b = grid->cell(i + 1)->geometry();
            // A cell must be at least 60 pixels wide and end before the next begins.
            QVERIFY2(a.width() >= 60 && a.right() < b.left(), qPrintable(QStringLiteral("cell %1").arg(i)));
        }
        // Buttons of the bottom row show their whole labels.
        for (TDrillButtonBox::DrillButton which : {TDrillButtonBox::Submit, TDrillButtonBox::Replay}) {
            QPushButton *button = w.button(which);
            QVERIFY(button->height() >= button->sizeHint().height());
            QVERIFY(button->width() >= button->sizeHint().width());
        }
        // Spaces, slashes and commas of the row name become single underscores, so "bass, soprano
        // shown, in 4/4" ends the file name as bass_soprano_shown_in_4_4.
        shot(w.form.get(), QStringLiteral("chopro_answer_grid_%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[ /,]+")), QStringLiteral("_"))));
    }

    // Clicking a chord's note on the score, in whichever voice, selects that
    // chord's cell.
    void scoreClickSelectsTheChord_data()
    {
        QTest::addColumn<QString>("modes");
        QTest::addColumn<int>("staff");
        QTest::addColumn<int>("slot");
        QTest::newRow("all shown, an alto note") << QStringLiteral("SSSSE") << 0 << 1;
        // Hiding the soprano does not move the alto: it stays in slot 1 of the upper staff.
        QTest::newRow("soprano hidden, an alto note") << QStringLiteral("HSSHE") << 0 << 1;
        QTest::newRow("all shown, a bass note") << QStringLiteral("SSSSE") << 1 << 1;
        QTest::newRow("the rhythm alone") << QStringLiteral("HHHHE") << 0 << 0;
    }
    void scoreClickSelectsTheChord()
    {
        QFETCH(QString, modes);
        QFETCH(int, staff);
        QFETCH(int, slot);
        Rig rig;
        Window w(249, modes, 1);
        seedRandom(5);
        QVERIFY(w.start());
        w.form->resize(w.form->preferredSize().isValid() ? w.form->preferredSize() : QSize(900, 700));
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        TChordGridNotation *grid = w.grid();
        // A note of the voice on the staff, of the third chord or later.
        int wanted = -1, cx = -1, cy = -1;
        // Searches the system with the mouse, since the pixel position of a note depends on the
        // layout of the generated question.
        for (int y = grid->systemTop(0); y < grid->systemBottom(0) && wanted < 0; y += 2)
            for (int x = 0; x < grid->canvas()->width() && wanted < 0; x += 3) {
                grid->mouseMove(x, y);
                const TNotationHover &h = grid->hover;
                if (h.partIndex != staff || h.voiceIndex != slot || !h.event || h.barIndex < 0)
                    continue;
                TNotationPart *part = grid->part(staff);
                // The index within the bar plus the voice's events in the bars before gives the
                // chord's number: event 1 of the second bar, after a bar of two, is chord 3.
                int index = part->measureAt(h.barIndex)->voiceAt(slot)->indexOf(h.event);
                for (int b = 0; b < h.barIndex; ++b)
                    index += part->measureAt(b)->voiceAt(slot)->count();
                // Cell 0 is selected at the start, so a later chord is needed to see the selection
                // move.
                if (index >= 2) {
                    wanted = index;
                    cx = x;
                    cy = y;
                }
            }
        QVERIFY(wanted >= 2 && wanted < grid->cellCount());
        QSignalSpy clicked(grid, qOverload<int, int>(&TChordGridNotation::answerClicked));
        grid->clickAt(cx, cy);
        QCOMPARE(clicked.size(), 1);
        // The signal's first argument is the index of the chord, the same one that the grid then
        // has selected.
        QCOMPARE(clicked.at(0).at(0).toInt(), wanted);
        QCOMPARE(grid->selectedAnswer(), wanted);
    }

    // With bass and chords to enter, the missing notes are reported by voice and Clear asks which
    // of the two to empty.
    void voiceAndChords()
    {
        Rig rig;
        Window w(249, QStringLiteral("EHHHE"), 1);
        seedRandom(6);
        QVERIFY(w.start());
        w.form->show();
        QVERIFY(w.form->instructions()->text().startsWith(QStringLiteral("<b>Enter the notes for the Bass part.")));
        QVERIFY(!w.form->notePalette()->isHidden());
        // Tenor, alto and soprano are hidden, which leaves the lower staff alone.
        QCOMPARE(w.grid()->partCount(), 1);
        shot(w.form.get(), QStringLiteral("chopro_window_voices"));
        // The entered bass has no notes yet.
        const QString text = w.form->incompleteAnswerText();
        QVERIFY2(text.contains(QStringLiteral("You have only clicked in 0 out of %1 notes for voice Bass.")
                                   .arg(w.drill.chordCount())),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Tenor")));
        // Clear offers only the bass and the chords; Cancel clears nothing.
        w.grid()->setAnswerChord(0, 1, QStringLiteral("I"));
        g_accept = false;
        g_chooserCalls = 0;
        QTest::mouseClick(w.button(TDrillButtonBox::ClearAnswer), Qt::LeftButton);
        QCOMPARE(g_chooserCalls, 1);
        // Element 0 is the bass and 4 the chord names; the hidden voices are not on offer.
        QCOMPARE(g_offered, (QList<int>{0, 4}));
        QCOMPARE(w.grid()->answerChord(0), 1);
        g_accept = true;
        QTest::mouseClick(w.button(TDrillButtonBox::ClearAnswer), Qt::LeftButton);
        QCOMPARE(w.grid()->answerChord(0), 0);
    }

    // The progression view follows the question while it plays.
    void questionShowsItsPlayPosition()
    {
        Rig rig;
        Window w(249, QStringLiteral("EHHHE"), 1);
        seedRandom(6);
        QVERIFY(w.start());
        w.form->playQuestion();
        // The manual clock does not move here, so the player's callback is sent by hand, and the
        // view must react to it.
        const int before = w.grid()->playPosition;
        emit rig.audio->midiPlay()->NotationCallback(256);
        QVERIFY(w.grid()->playPosition != before);
    }

    // The review plays the progression from the upper notation (or the single
    // one) and the student's wrong voices from the lower one.
    void reviewPlayback()
    {
        Rig rig;
        QList<const TSMF *> files;
        QList<QObject *> receivers;
        int scores = 0;
        TReplayHooks hooks;
        hooks.stopMidi = [] {};
        hooks.setNotationReceiver = [&](QObject *r) { receivers << r; };
        // Keeps the address, not a copy, so the comparisons below prove which of the drill's
        // recordings was played.
        hooks.playSMF = [&](const TSMF &f, bool, bool) { files << &f; };
        hooks.playNotes = [](const TMidiPlayNoteList &) {};
        hooks.playScore = [&](TNotationScore *, int) { ++scores; };
        // The hooks refer to locals of this test, so they are replaced by empty ones at the end,
        // before those locals go.
        setReplayHooks(hooks);

        Window w(249, QStringLiteral("EHHHE"), 1);
        seedRandom(6);
        QVERIFY(w.start());
        // No bass notes entered: wrong.
        w.form->storeAnswer();
        w.drill.checkAnswer();
        QVERIFY(!w.drill.answerCorrect);
        TResultForm *review = w.drill.createResultWidget(nullptr);
        review->on_btnPlayQuestion_clicked();
        QCOMPARE(files.value(0), &w.drill.questionSmf);
        QCOMPARE(receivers.value(0), static_cast<QObject *>(review->upperNotation()));
        review->on_btnPlayUserAnswer_clicked();
        QCOMPARE(files.value(1), &w.drill.answerSmf);
        QCOMPARE(receivers.value(1), static_cast<QObject *>(review->lowerNotation()));

        // Chord names alone: one notation, which plays the question; no answer recording.
        files.clear();
        receivers.clear();
        Window c(213, QStringLiteral("HHHHE"), 2);
        seedRandom(4);
        QVERIFY(c.start());
        for (const THar_ChordSlot *slot : c.drill.harmony.chords())
            c.drill.chordAnswers.append(slot->chord->number);
        c.drill.checkAnswer();
        QVERIFY(c.drill.answerCorrect);
        review = c.drill.createResultWidget(nullptr);
        QVERIFY(review->isSingleNotationPage());
        review->on_btnPlayQuestion_clicked();
        QCOMPARE(files, (QList<const TSMF *>{&c.drill.questionSmf}));
        QCOMPARE(receivers.value(0), static_cast<QObject *>(review->singleNotation()));
        review->on_btnPlayUserAnswer_clicked();
        // Without an entered voice there is nothing of the student's to play, so the second button
        // adds no recording.
        QCOMPARE(files.size(), 1);
        QCOMPARE(scores, 0);
        setReplayHooks(TReplayHooks());
    }

    // Only chords with a plain construction, and only those of the key's tonality.
    void informationWidget()
    {
        Rig rig;
        TSChoProInfoWidget info;
        QCOMPARE(info.chordList->width() >= 130 || info.chordList->minimumWidth() == 130, true);
        QVERIFY(info.showMajor->isChecked());
        auto listed = [&info] {
            QList<int> out;
            for (int i = 0; i < info.chordList->count(); ++i)
                out.append(info.chordList->valueAt(i));
            return out;
        };
        // A chord counts as plain if its pure construction holds at least one note with a scale
        // degree other than 0; null entries are passed over.
        auto plain = [](const THarChord *c) {
            for (const TScaDeg *d : c->pureConstruction->notes)
                if (d && d->scaleDegree != 0)
                    return true;
            return false;
        };
        QList<int> major = listed();
        QVERIFY(major.contains(1));
        for (const THarChord *c : harData().chords) {
            // Compares in both directions: a chord missing from the list fails just like one too
            // many.
            QCOMPARE(major.contains(c->number), plain(c) && c->major);
        }
        // A minor-only chord (38, the major tonic of a minor key) is listed under minor only.
        QVERIFY(!major.contains(38));
        info.chordList->setCurrentValue(13);
        QCOMPARE(info.notationChord->partCount(), 1);
        info.showMinor->click();
        const QList<int> minor = listed();
        for (const THarChord *c : harData().chords)
            QCOMPARE(minor.contains(c->number), plain(c) && c->minor);
        // Chord 13 is in both lists, so the selection survives the switch to minor.
        QCOMPARE(info.chordList->currentValue(), 13);
        info.chordList->setCurrentValue(38);
        info.showMajor->click();
        // Chord 38 is not in the major list, so the selection falls back to the first row.
        QCOMPARE(info.chordList->currentRow(), 0);
        info.btnPlayChord->click();
        info.show();
        shot(&info, QStringLiteral("chopro_info"));
        // Compact: no time signature, the chord in the middle of the bar the view gives it.
        info.notationChord->relayout();
        const TNotationBar *bar = info.notationChord->barAt(0);
        QVERIFY(!bar->measure(0)->drawTimeSig);
        const TNotationDivision *chord = bar->divisions.firstEventColumn();
        const TNotationDivision *line = bar->divisions.find(nskBarLine, bar->length());
        QVERIFY(chord && line);
        // The chord may be 8 units off the middle between the bar's prefix and its bar line: with
        // 20 and 220, it must lie from 112 to 128.
        QVERIFY(std::abs(chord->x - (bar->prefixWidth() + line->x) / 2) <= 8);
        // The bar line stands within 20 pixels of the right edge, so the bar fills the view.
        QVERIFY(info.notationChord->zoomed(bar->x + line->x) > info.notationChord->viewWidth - 20);

        // A language change re-applies the widget's texts.
        struct Upper : QTranslator {
            // An empty translator would make installTranslator() return false and send no language
            // change.
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *text, const char *, int) const override
            {
                // Upper-cases the texts of this widget alone; for other contexts the null string
                // lets Qt fall back to the source text.
                return qstrcmp(context, "TSChoProInfoWidget") == 0 ? QString::fromLatin1(text).toUpper() : QString();
            }
        } upper;
        QVERIFY(QCoreApplication::installTranslator(&upper));
        // The language change reaches widgets as a posted event, so it is delivered here before
        // the texts are compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(info.btnPlayChord->text(), QStringLiteral("PLAY"));
        QCOMPARE(info.title(), QStringLiteral("SELECT A CHORD FROM THE LIST TO SEE ITS NOTES"));
        QCoreApplication::removeTranslator(&upper);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(info.showMinor->text(), QStringLiteral("Show minor chords"));
    }

    void clearDialog()
    {
        QList<int> elements{0, 4};
        TfrmChoProClear dialog;
        // Offers bass and chord names as the program would, and leaves the three boxes between
        // them disabled and unchecked.
        for (int i = 0; i < 5; ++i) {
            dialog.box(i)->setEnabled(elements.contains(i));
            dialog.box(i)->setChecked(elements.contains(i));
        }
        QVERIFY(!dialog.box(3)->isEnabled());
        QVERIFY(dialog.box(4)->isChecked());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Clear progression elements"));
        shot(&dialog, QStringLiteral("chopro_clear"));
    }
};

QTEST_MAIN(TestChoProWindow)
#include "tst_chopro_window.moc"
