/*
 * Runs the question engine against a Firebird database built from the project's scripts, which
 * fills two process-wide singletons: the chord data and the progression list. A typical test
 * creates its own drill, hands it one level, narrows that level's filters and calls
 * generateQuestion(), then reads the recording, question and answer left in the drill's fields.
 * Both generateQuestion() and isAnswerCorrect() return an empty string for success and a message
 * otherwise. Marking tests fill in the answer between these two calls. Seeds fix the random draws,
 * so a failing question can be produced again.
 */
#include <QtTest>

#include <QSet>

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/topiclevelbatch.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "theory/jazzchord.h"
#include "theory/notename.h"
#include "topics/jazz/sjazchoprodrill.h"
#include "topics/jazz/sjazchoprolevel.h"
#include "runners/base/resultpage.h"
#include "topics/jazz/jazzchordgrid.h"
#include "topics/jazz/sjazchoprodrillform.h"
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

// The jazz chord-progression question engine on the supplied recordings, seeded.
class TestJazChoProDrill : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

    // Gives the drill one fresh level with default settings and returns it for adjusting before
    // generateQuestion(). The drill's list holds the level from then on, so the tests do not
    // delete it. Levels already in the list are deleted first, because assigning a new list would
    // only drop their pointers. currentLevel then points at the sole entry.
    static TSJazChoProLevel *attach(TSJazChoProDrill &drill, const QStringList &names)
    {
        auto *level = new TSJazChoProLevel;
        level->midiFiles = names;
        qDeleteAll(drill.topicLevels);
        drill.topicLevels = {level};
        drill.currentLevel = 0;
        return level;
    }
    // Collects the events that really start a note on one channel. In MIDI a note-on with velocity
    // 0 is a note-off, so data2() must be above 0. The pointers refer into smf.events and are good
    // only until that recording is changed, so callers fetch them again after each question.
    // Channels count from 1, which makes percussion channel 10.
    static QList<const TMidiEvent *> notesOn(const TSMF &smf, int channel)
    {
        QList<const TMidiEvent *> out;
        for (const TMidiEvent &e : smf.events)
            if (e.type == metNoteOn && e.data2() > 0 && e.channel() == channel)
                out << &e;
        return out;
    }

private slots:
    // Loads the chord data first and the progressions second, from the same database. A failed
    // check here makes Qt Test skip the test functions, so they can rely on both lists being
    // filled.
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult r;
        QVERIFY2(TChordData::instance().load(r, fx.database()), qPrintable(r.text()));
        QVERIFY2(TJazzProgressionList::instance().loadJazzProgressions(r, fx.database()), qPrintable(r.text()));
    }
    // The singletons outlive this object, so they are emptied by hand, in the reverse order of
    // loading.
    void cleanupTestCase()
    {
        TJazzProgressionList::instance().clearAll();
        TChordData::instance().clear();
    }

    void generationFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("flatKey");
        QTest::addColumn<QString>("text");
        // The supplied name starts with a capital T, so this row pins the lookup by name as
        // case-sensitive.
        QTest::newRow("case differs") << "tritone substitution" << 0
                                      << "Unable to find progression with midifile tritone substitution!";
        // The index counts flats, so 7 is C flat major. The D flat chord that this progression has
        // in C would become D double flat there, which leaves no usable key.
        QTest::newRow("double flats only") << "Tritone substitution" << 7
                                           << "We couldn't select an appropriate key for any of the progressions that you "
                                              "have chosen for this level.  Please select more keys and/or more progressions "
                                              "for this level.\n\nThe drill will now exit.";
        QTest::newRow("no extract") << "" << 0 << "No progressions are selected!";
    }
    void generationFailures()
    {
        QFETCH(QString, name);
        QFETCH(int, flatKey);
        QFETCH(QString, text);
        seedRandom(3);
        TSJazChoProDrill drill(nullptr);
        // An empty name stands for an empty list. A list holding one empty string would be another
        // case: a name that cannot be found.
        TSJazChoProLevel *level = attach(drill, name.isEmpty() ? QStringList() : QStringList{name});
        if (flatKey) {
            // The key without accidentals has an entry in both arrays, so both must be cleared to
            // leave the chosen flat key alone. With flatKey 0 the level keeps its default key.
            level->keySignatures.sharpKeys[0] = level->keySignatures.flatKeys[0] = false;
            level->keySignatures.flatKeys[flatKey] = true;
        }
        QCOMPARE(drill.generateQuestion(), text);
    }

    void unreadableRecordings_data()
    {
        QTest::addColumn<QByteArray>("blob");
        QTest::addColumn<QString>("detail");
        // One byte over the limit: 1024 * 1024 + 1 = 1048577 bytes of filler. The filler is no
        // MIDI file either, so expecting this text also shows that the size is what gets reported.
        QTest::newRow("over 1 MiB") << QByteArray(1024 * 1024 + 1, 'M') << "The recording is too large.";
        // The data stops inside the MIDI header. An empty detail leaves the loader's wording open;
        // the test then only asks that some reason follows the fixed first line.
        QTest::newRow("cut short") << QByteArray("MThd\0\0") << "";
    }
    void unreadableRecordings()
    {
        QFETCH(QByteArray, blob);
        QFETCH(QString, detail);
        TJazzProgressionList &list = TJazzProgressionList::instance();
        // Clones a supplied progression so that everything but the name and the recording is
        // usable, which leaves the recording as the only cause of failure.
        auto *bad = new TJazzProgression;
        bad->copyFrom(*list.findByName("Major II-V-I"), false, false);
        bad->name = QStringLiteral("Unreadable");
        bad->recording = blob;
        list.append(bad);
        TSJazChoProDrill drill(nullptr);
        attach(drill, {"Unreadable"});
        const QString text = drill.generateQuestion();
        // The entry leaves the shared list and is freed before the first check, because a failing
        // QVERIFY2 returns at once and would leave it there for the later tests. The message was
        // already taken as a string.
        list.removeAll(bad);
        delete bad;
        QVERIFY2(text.startsWith(QStringLiteral("Unable to load progression with midifile Unreadable!\n")), qPrintable(text));
        // The text must be longer than its first line, so a message that gives no reason fails
        // here.
        QVERIFY(text.size() > QStringLiteral("Unable to load progression with midifile Unreadable!\n").size());
        if (!detail.isEmpty())
            QVERIFY(text.endsWith(detail));
    }

    // Compares the key context for three starting pitches. 0 and 7 must give the same notes, while
    // 2 must change them, which shows that the setting does have an effect when it is in range.
    void startingPitchOutsideRange()
    {
        seedRandom(4);
        TSJazChoProDrill drill(nullptr);
        TSJazChoProLevel *level = attach(drill, {"Major II-V-I"});
        level->startingPitch.value = 0;
        QCOMPARE(drill.generateQuestion(), QString());
        // A copy, not a reference, because the next generateQuestion() replaces drill.keyContext.
        const TMidiPlayNoteList tonicChord = drill.keyContext;
        level->startingPitch.value = 7;
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(drill.keyContext.toPlayString(true), tonicChord.toPlayString(true));
        level->startingPitch.value = 2;
        QCOMPARE(drill.generateQuestion(), QString());
        QVERIFY(drill.keyContext.toPlayString(true) != tonicChord.toPlayString(true));
    }

    void bassStylesAndInstruments()
    {
        seedRandom(11);
        TSJazChoProDrill drill(nullptr);
        TSJazChoProLevel *level = attach(drill, {"Jazz blues", "Minor II-V-I", "Coltrane changes"});
        // The two-beat style is already on by default, so from here the engine may choose either
        // style.
        level->bassWalk = true;
        // Opens the keys with one to seven sharps or flats besides the default one, so the range
        // checks below meet many transpositions.
        for (int k = 1; k < 8; ++k)
            level->keySignatures.sharpKeys[k] = level->keySignatures.flatKeys[k] = true;
        // Gathers the distinct values of twoFeel over the 200 questions. A size of 2 at the end
        // means both true and false came up.
        QSet<bool> styles;
        for (int i = 0; i < 200; ++i) {
            QCOMPARE(drill.generateQuestion(), QString());
            styles.insert(drill.twoFeel);
            // Channel 2 carries the bass line, which must stay within notes 27 to 52 in whatever
            // key was drawn. With middle C as 60, that is E flat 1 to E3.
            for (const TMidiEvent *e : notesOn(drill.recording, 2))
                QVERIFY2(e->data1() >= 27 && e->data1() <= 52, qPrintable(drill.questionInformation()));
            // Channel 3 carries the piano chords, held between notes 51 and 80, so the two ranges
            // overlap by just two notes.
            for (const TMidiEvent *e : notesOn(drill.recording, 3))
                QVERIFY2(e->data1() >= 51 && e->data1() <= 80, qPrintable(drill.questionInformation()));
            QVERIFY(!notesOn(drill.recording, 10).isEmpty());
        }
        QCOMPARE(styles.size(), 2);

        // The same level object is changed in place, and the next generateQuestion() picks it up.
        // Without drums channel 10 must be silent, but without bass the line on channel 2 still
        // sounds, played by the piano.
        level->instruments[TSJazChoProLevel::Drums] = false;
        level->instruments[TSJazChoProLevel::Bass] = false;
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(drill.generateQuestion(), QString());
            QVERIFY(notesOn(drill.recording, 10).isEmpty());
            QVERIFY(!notesOn(drill.recording, 2).isEmpty());
            // Program numbers are stored from 0 in the MIDI data, so program 1 appears as data
            // byte 0.
            for (const TMidiEvent &e : drill.recording.events)
                if (e.type == metProgramChange && e.channel() == 2)
                    QCOMPARE(e.data1(), 0); // program 1 of the General MIDI list, the piano
        }
    }

    // The chord symbols the syllabus chose write the question's and the answer's chords.
    void syllabusChordSymbols()
    {
        seedRandom(5);
        TSJazChoProDrill drill(nullptr);
        attach(drill, {"Major II-V-I"});
        // the last symbol of every chord, so that each chord has one
        TChordSymbolOptions chosen;
        // Chords without symbols are passed over, since last() needs a non-empty list.
        for (const TChord *chord : TChordData::instance().chords)
            if (chord->symbols.count() > 0)
                chosen.setEnabled(chord->symbols.last()->symbolNum, true);
        // Set before the question is generated, because question and answer get their suffix maps
        // during generateQuestion().
        drill.drillOptions.chordSymbols = chosen;
        QCOMPARE(drill.generateQuestion(), QString());
        const QMap<int, QString> expected = TChordData::instance().symbolMap(chosen);
        // Without this check two empty maps would compare equal and the test would prove nothing.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(drill.question.suffixMap, expected);
        QCOMPARE(drill.answer.suffixMap, expected);
    }

    void minorKeyTransposition()
    {
        seedRandom(5);
        TSJazChoProDrill drill(nullptr);
        TSJazChoProLevel *level = attach(drill, {"Minor II-V-I"});
        // Leaves minor and two flats as the only choice, so the key must be G minor whatever the
        // seed draws.
        level->major = false;
        level->minor = true;
        level->keySignatures.sharpKeys[0] = level->keySignatures.flatKeys[0] = false;
        level->keySignatures.flatKeys[2] = true;
        QCOMPARE(drill.generateQuestion(), QString());
        // Tonality 2 is minor and 1 is major.
        QCOMPARE(drill.question.key.keyTonality, 2);
        // The second, fifth and first degrees of G minor are A, D and G.
        QCOMPARE(drill.question.symbolsText(), QStringLiteral("Amin!7(b5) D!7(b9) Gmin!6"));
        TSMF stored;
        // The question keeps the recording as stored, while drill.recording holds the transposed
        // one. Loading the stored blob gives the notes to compare with.
        QCOMPARE(stored.loadFromBlob(drill.question.recording), QString());
        // The first piano note after the key context moved up 10 semitones (modulo octaves).
        const QList<const TMidiEvent *> before = notesOn(stored, 3);
        const QList<const TMidiEvent *> after = notesOn(drill.recording, 3);
        // Equal counts come first, because the loop reads both lists with the same index.
        QCOMPARE(after.size(), before.size());
        // Adding 120, a multiple of 12, keeps the left side of % positive, since C++ gives a
        // negative remainder for a negative number. Moving down 2 gives (-2 + 120) % 12 = 10 and
        // moving up 10 gives 130 % 12 = 10, so either octave passes.
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE((after.at(i)->data1() - before.at(i)->data1() + 120) % 12, 10);
    }

    void typeZeroMarking()
    {
        seedRandom(9);
        TSJazChoProDrill drill(nullptr);
        TSJazChoProLevel *level = attach(drill, {"Tritone substitution"});
        // The engine now fills in the first chord of the answer and leaves the later ones without
        // a chord type.
        level->showFirstChord = true;
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(drill.questionType, 0);
        QCOMPARE(drill.question.key, TKey(1, 0, true));
        // Shown first chord: given, neither counted nor judged.
        QVERIFY(drill.answer.chords.at(0)->chordType);
        QVERIFY(!drill.answer.chords.at(1)->chordType);
        // Puts a wrong root on the given chord. The marking below must still come out right, which
        // shows that this chord is not judged.
        drill.answer.chords[0]->root = TScaDeg(6, 0);
        // C#7 where Db7 sounded is correct.
        *drill.answer.chords[1] = *drill.question.chords.at(1);
        // Has to follow the copy, which would otherwise overwrite the root. Only the spelling
        // changes: C sharp is the same pitch as D flat.
        drill.answer.chords[1]->root = TScaDeg(1, 1);
        *drill.answer.chords[2] = *drill.question.chords.at(2);
        QCOMPARE(drill.isAnswerCorrect(), QString());
        // Three chords less the given one leave two to judge, at 5 points each: 2 * 5 = 10.
        QCOMPARE(drill.complexExpected, 10);
        QCOMPARE(drill.complexCorrect, 10);
        // A wrong duration costs the chord's 5 points.
        drill.answer.chords[2]->duration = 2;
        // Marking can be repeated on the same question: the second call counts afresh, and only
        // the changed chord is wrong.
        QCOMPARE(drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
        QCOMPARE(drill.complexIncorrect, 5);
        QVERIFY(drill.answer.chords.at(2)->markedWrong);
    }

    // The review of the longest progression, wrong, over a drill window:
    // the window stays on the screen with Continue in reach, and what does
    // not fit scrolls.
    void longReviewScrolls_data()
    {
        QTest::addColumn<bool>("fitted");
        QTest::newRow("over its window") << false;
        // as the program shows it: the review fills the page the drill window stands over
        QTest::newRow("over a low page") << true;
    }
    // Shows the real modal review window and measures it from a timer while it is open. The row
    // decides whether the drill window stands over a page 560 pixels high, which then limits the
    // review's height.
    void longReviewScrolls()
    {
        QFETCH(bool, fitted);
        QString longest;
        int most = 0;
        // Finds the progression with the most chords in the loaded data, so the test follows the
        // data rather than a fixed name. The strict comparison keeps the first of equals.
        for (const TJazzProgression *p : TJazzProgressionList::instance())
            if (p->chords.size() > most) {
                most = p->chords.size();
                longest = p->name;
            }
        QVERIFY(!longest.isEmpty());
        seedRandom(3);
        TSJazChoProDrill drill(nullptr);
        attach(drill, {longest});
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(drill.questionType, 0);
        // Called for the marks it leaves on the untouched answer, so the returned text is ignored.
        // The flag is then set to wrong by hand, because the review is built from it.
        drill.isAnswerCorrect();
        drill.answerCorrect = false;
        QWidget host;
        host.setGeometry(100, 20, 1300, 560);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        TSJazChoProDrillForm owner(&drill, nullptr);
        if (fitted) {
            drill.expandResultForm = true;
            owner.setHost(&host);
        }
        TResultForm *review = drill.createResultWidget(nullptr);
        review->setPlaySound(false);
        // Starts as a failure, so the test does not pass if the timer finds no modal window.
        QString problem = QStringLiteral("no window");
        // Armed before showPage(), which does not return until the review closes. The lambda may
        // therefore hold a reference to the local string, which is still alive when it runs.
        QTimer::singleShot(300, this, [&problem, fitted] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            problem.clear();
            const QRect area = dialog->screen()->availableGeometry();
            auto *next = dialog->findChild<QPushButton *>(QStringLiteral("btnYesDesktop"));
            auto *grid = dialog->findChild<TJazzChordGrid *>(QStringLiteral("jazzReviewGrid"));
            // The chain keeps only the first problem found. Positions are mapped into the dialog's
            // own coordinates, and QRect::bottom() is the last row inside the rectangle: in a
            // window 540 high the lowest visible row is 539, so a bottom of 540 already lies
            // outside.
            if (fitted && dialog->height() > 540)
                problem = QStringLiteral("the window grew to %1 over a page of 560").arg(dialog->height());
            else if (dialog->frameGeometry().height() > area.height())
                problem = QStringLiteral("the window is %1 high on a screen of %2")
                              .arg(dialog->frameGeometry().height()).arg(area.height());
            else if (!next || QRect(next->mapTo(dialog, QPoint()), next->size()).bottom() >= dialog->height())
                problem = QStringLiteral("Continue lies past the window's bottom");
            else if (!grid || !grid->isVisible())
                problem = QStringLiteral("no review grid");
            else if (grid->canvas()->height() > grid->viewport()->height() && !grid->verticalScrollBar()->isVisible())
                problem = QStringLiteral("the grid is cut without a scroll bar: %1 of %2")
                              .arg(grid->viewport()->height()).arg(grid->canvas()->height());
            else if (QRect(grid->mapTo(dialog, QPoint()), grid->size()).bottom() >= dialog->height())
                problem = QStringLiteral("the grid reaches past the window");
            // Closing lets showPage() return, so it comes after all the measuring.
            dialog->close();
        });
        TResultDesktopForm::showPage(QStringLiteral(" "), review, true, &owner);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Reads the ten supplied levels of this topic through the normal loading path, checks them and
    // asks 30 questions of each. This catches a supplied level whose filters and extracts do not
    // agree.
    void suppliedLevels()
    {
        const QStringList nums = queryRows(fx.database(), "select LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = 217 "
                                                          "and SYLLABUS_NUM = 15 order by LEVEL_SEQ_NUM");
        QCOMPARE(nums.size(), 10);
        QCOMPARE(nums.first(), QStringLiteral("217001"));
        for (const QString &n : nums) {
            auto *level = new TSJazChoProLevel;
            level->topicNum = 217;
            level->levelNum = n.toInt();
            TTaskResult r;
            TTopicLevelBatch batch(fx.database());
            batch.addLevel(level->levelNum, 217, QStringLiteral("S_JAZCHOPRO"));
            // The batch works in steps: register the level, fetch, then read from it. The && keeps
            // read() from running on a batch that failed to fetch.
            QVERIFY2(batch.fetch(r, false) && level->read(r, batch, QStringLiteral("S_JAZCHOPRO"), TPitchRange()),
                     qPrintable(r.text()));
            QVERIFY2(level->check().isEmpty(), qPrintable(n + ": " + level->check()));
            TSJazChoProDrill drill(nullptr);
            drill.topicLevels = {level};
            drill.currentLevel = 0;
            // Seeding with the level number makes the questions of one level independent of the
            // levels before it.
            seedRandom(quint32(level->levelNum));
            for (int i = 0; i < 30; ++i) {
                const QString text = drill.generateQuestion();
                QVERIFY2(text.isEmpty(), qPrintable(n + ": " + text));
                // The extract matches the level's filter.
                const TJazzProgression &q = drill.question;
                QVERIFY2(q.key.keyTonality == 1 ? level->major : level->minor, qPrintable(n));
                QVERIFY(q.chords.size() <= level->progLength);
                // Groups count from 1 and the array from 0, so group 4 is looked up at groups[3].
                QVERIFY(level->groups[q.group - 1]);
            }
        }
    }

    // Covers the multiple-choice question type: marking by the chosen index, then the review built
    // for a wrong and for a right answer.
    void typeOneMarking()
    {
        seedRandom(21);
        TSJazChoProDrill drill(nullptr);
        TSJazChoProLevel *level = attach(drill, {"Major II-V-I twice"});
        level->questionTypes[0] = false;
        level->questionTypes[1] = true;
        level->variation = 40;
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(drill.questionType, 1);
        QCOMPARE(drill.choices.size(), 5);
        drill.chosenChoice = drill.correctChoice;
        QCOMPARE(drill.isAnswerCorrect(), QString());
        // Takes the next choice and wraps round, so a correct choice of 4 gives (4 + 1) % 5 = 0
        // and the index stays valid.
        drill.chosenChoice = (drill.correctChoice + 1) % 5;
        QCOMPARE(drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
        // This type is marked as a whole, so the points per chord stay at 0 even for a wrong
        // answer.
        QCOMPARE(drill.complexExpected, 0);
        QCOMPARE(drill.complexIncorrect, 0);
        int marked = 0;
        for (const TJazzChord *c : drill.answer.chords)
            marked += c->markedWrong ? 1 : 0;
        // The wrong choice must differ in at least one chord, but the check below holds its first
        // and last chords to be the same as in the correct one.
        QVERIFY(marked >= 1);
        QVERIFY(!drill.answer.chords.first()->markedWrong && !drill.answer.chords.last()->markedWrong);
        // The review of a wrong answer shows both rows, of a right one the correct row only.
        drill.answerCorrect = false;
        TResultForm *wrong = drill.createResultWidget(nullptr);
        auto *grid = wrong->findChild<TJazzChordGrid *>(QStringLiteral("jazzReviewGrid"));
        QVERIFY(grid && grid->answerCaption());
        QCOMPARE(grid->answerCaption()->text(), QStringLiteral("Your Answer:"));
        QVERIFY(wrong->preferredSize.width() >= 710);
        delete wrong;  // the shared form; the next review gets a fresh one
        drill.answerCorrect = true;
        TResultForm *right = drill.createResultWidget(nullptr);
        grid = right->findChild<TJazzChordGrid *>(QStringLiteral("jazzReviewGrid"));
        QVERIFY(grid && !grid->answerCaption());
        delete right;
        // With no choice made, the index of -1 must be marked as wrong and not used to look up a
        // choice.
        drill.chosenChoice = -1;
        QCOMPARE(drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    }
};

// The review tests need widgets, so this main function creates a full application object. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestJazChoProDrill)
#include "tst_jazchopro_drill.moc"
