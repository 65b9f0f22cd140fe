/*
 * Checks the library question engine from preparing a question to marking it and showing its
 * review, without a database. Questions, choices, files and extracts go straight into the global
 * content tables, and media bytes into a store in memory. A test usually makes a drill over some
 * question numbers, takes the engine from it, and either prepares a stored question or points the
 * engine at a local one and fills its scores by hand. The tables last for the whole run, so new
 * questions and extracts need numbers of their own, and question 9, which several tests share, has
 * its prompt settings cleared after use.
 */
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include "core/taskresult.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/generic/genericchecks.h"
#include "drills/generic/genericdrillinfo.h"
#include "drills/generic/genericresult.h"
#include "drills/genericlevel.h"
#include "drills/registeredtopic.h"
#include "leveleditors/genericleveleditor.h"
#include "leveleditors/selectcontrollers.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "notation/editor/notation.h"
#include "notation/io/notationdocument.h"
#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/voice.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "session/appsession.h"
#include "theory/chord.h"
#include "theory/solfegeoptions.h"

namespace {

// Media bytes from memory.
class TMemoryStore : public TContentFileStore
{
public:
    // Tests put bytes in here directly, because store() below refuses everything. The key is the
    // uuid of the content file.
    QHash<QUuid, QByteArray> items;
    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &) override
    {
        data = items.value(uuid);
        // An unknown uuid leaves the data empty and returns false without adding a message to the
        // task result.
        return items.contains(uuid);
    }
    bool store(QUuid &, QIODevice *, const QString &, TTaskResult &) override { return false; }
    bool forget(const QUuid &, TTaskResult &) override { return true; }
    void clearCache() override {}
};

// The question stays in the global table until the end of the run. Callers keep the returned
// pointer to change it later, and the engine sees those changes when it looks the question up by
// number.
TContentQuestion *addQuestion(int num, int type)
{
    auto *q = new TContentQuestion;
    q->questionNum = num;
    q->name = QStringLiteral("Question %1").arg(num);
    q->instructions = QStringLiteral("Listen and answer.");
    q->questionType = type;
    // With a fixed order, setChosenIndex(1) always means the second choice added; a shuffled list
    // would make the marking tests fail at random.
    q->choicePositionRandom = false;
    contentQuestionData().questions.add(q);
    return q;
}

void addChoice(TContentQuestion *q, const QString &text, bool correct)
{
    auto *c = new TQuestionChoice;
    c->question = q;
    c->questionNum = q->questionNum;
    // Taken before the choice joins the list, so it numbers the choice about to be added. Extracts
    // for a choice refer to this number, which counts from 1.
    c->choiceSeq = q->nextChoiceSeq();
    c->text = text;
    c->isCorrect = correct;
    q->choices.add(c);
}

// One editable part of four crotchets in one 4/4 bar.
void fillMelody(TNotationScore &score, const QString &notes)
{
    TNotationPart *part = score.insertPart(-1);
    part->setPlayNotesFromText(notes, &score, 0, 0, true);
    // Marking and the assessment checks pair up editable parts, so a part without this flag counts
    // as missing there.
    part->editable = true;
    // Writing the notes makes measures in the part; this brings the score's own bars in line with
    // them, which barCount() depends on. Eight crotchets give two bars, five also give two.
    score.syncBarsAndMeasures();
}

// Figured chord symbols, one a bar.
void fillChords(TNotationScore &score, const QList<int> &chords)
{
    score.insertPart(-1);
    for (int i = 0; i < chords.size(); ++i) {
        auto *c = new TNotationBarChord;
        c->chordNumber = chords.at(i);
        // Bars the score already has are used first and new ones are added at the end, so the n-th
        // chord ends up in the n-th bar either way.
        TNotationBar *bar = score.barCount() > i ? score.barAt(i) : score.insertBar(-1);
        bar->insertChord(c);
    }
}

// Hosts a level editor as the level edit form does: the editor's texts
// are put back from the host's own language change.
class TEditorHost : public QWidget
{
public:
    // Null until the test has created the editor, so language changes that arrive before that are
    // passed over. The host is the editor's parent widget.
    TLevelEditor *editor = nullptr;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange && editor)
            editor->retranslateUi();
        QWidget::changeEvent(event);
    }
};

// A language whose texts read as the program's own.
class TSameTexts : public QTranslator
{
public:
    // Qt sends no LanguageChange event for a translator that reports itself empty, and then the
    // test would check nothing.
    bool isEmpty() const override { return false; }
    // A null string means no translation was found, so Qt falls back to the source text.
    QString translate(const char *, const char *, const char *, int) const override { return QString(); }
};

} // namespace

class TestGenericEngine : public QObject
{
    Q_OBJECT
    TMemoryStore *store = nullptr;

    // Makes a drill on a custom level that asks the given question numbers in order. Tests that
    // fill the engine's scores by hand pass 5 just to have a valid level and then replace the
    // engine's question.
    std::unique_ptr<TDrill> drillFor(const QList<int> &sequence)
    {
        std::unique_ptr<TDrill> drill(new TGenericDrill(nullptr));
        // Without an enabled chord symbol prepareQuestion stops with an internal error, which
        // generationErrors provokes by clearing the selection again.
        drill->drillOptions.chordSymbolSelection()->setEnabled(1, true);
        drill->useCustomLibraryLevel(sequence);
        return drill;
    }

private slots:
    void initTestCase()
    {
        store = new TMemoryStore;
        setContentFileStore(store);
        TDrill::setLibraryEngineFactory(createGenericDrillInfo);
        setGenericLevelEditorFactory([](QWidget *parent) -> QWidget * { return new TGenericLevelEditor(parent); });
        // Question 5 has two right choices, at indexes 0 and 2, and a wrong one at 1. The marking
        // and review tests rely on these positions.
        TContentQuestion *five = addQuestion(5, qtMultipleChoice);
        addChoice(five, QStringLiteral("Major"), true);
        addChoice(five, QStringLiteral("Minor"), false);
        addChoice(five, QStringLiteral("Major too"), true);
        addQuestion(9, qtText);
        // One choice is too few for multiple choice, so question 11 serves the error row in
        // generationErrors.
        addChoice(addQuestion(11, qtMultipleChoice), QStringLiteral("Alone"), true);
        // A picture prompt whose bytes are not a picture.
        TContentQuestion *image = addQuestion(12, qtText);
        // The prompt type and the usage of its extract carry the same number, here 21, which ties
        // the two together. The tests below pair 22 and 23 in the same way.
        image->promptShowType = 21;
        auto *qe = new TQuestionExtract;
        qe->questionNum = 12;
        qe->extractUsage = 21;
        qe->extractNum = 1200;
        image->extracts.add(qe);
        auto *file = new TContentFile;
        file->fileNum = 120;
        file->contentType = ctImage;
        file->fileName = QStringLiteral("broken.png");
        file->uuid = QUuid::createUuid();
        auto *x = new TContentExtract;
        x->extractNum = 1200;
        x->isDefault = true;
        x->owner = file;
        file->extracts.add(x);
        contentFileData().files.append(file);
        // The extract is entered twice: in its file's list and in the global index, through which
        // a question finds it by number.
        contentFileData().addExtract(x);
        // The bytes are there, so fetching succeeds and the failure comes from reading them as a
        // picture.
        store->items.insert(file->uuid, QByteArray("not a picture"));

        // A four-bar scale: extract 1300 is bars 2 and 3, 1301 all of it.
        TNotationDocument::install();
        TNotationScore whole;
        // Sixteen crotchets fill the four bars of 4/4 checked below. Extract ranges and expected
        // click and tap counts in later tests are built on this length.
        whole.insertPart(-1)->setPlayNotesFromText(QStringLiteral("O5L4CDEFGABCDEFGABCD"), &whole, 0, 0, true);
        whole.syncBarsAndMeasures();
        QCOMPARE(whole.barCount(), 4);
        auto *scale = new TContentFile;
        scale->fileNum = 130;
        scale->contentType = ctNotation;
        scale->fileName = QStringLiteral("scale.xml");
        scale->uuid = QUuid::createUuid();
        for (int num : {1300, 1301}) {
            auto *e = new TContentExtract;
            e->extractNum = num;
            e->isDefault = num == 1301;
            // Bar positions count from 1 and include the end, so 2 to 3 gives two bars. Zero at
            // both ends stands for the whole file, four bars.
            e->startPos = num == 1300 ? 2 : 0;
            e->endPos = num == 1300 ? 3 : 0;
            e->owner = scale;
            scale->extracts.add(e);
            contentFileData().addExtract(e);
        }
        contentFileData().files.append(scale);
        // Stored as XML, so each use of the scale also goes through the notation reader.
        store->items.insert(scale->uuid, TNotationDocument::toXml(whole));
    }

    void cleanupTestCase()
    {
        TDrill::setLibraryEngineFactory(nullptr);
        contentQuestionData().clear();
        contentFileData().clear();
    }

    void genericTopic()
    {
        TGenericTopic topic(1000005);
        QScopedPointer<TDrill> drill(topic.createDrill(nullptr));
        QVERIFY(qobject_cast<TGenericDrill *>(drill.data()));
        QScopedPointer<TTopicLevel> level(topic.createLevel());
        QVERIFY(qobject_cast<TGenericLevel *>(level.data()));
        QCOMPARE(level->check(), QString());
        // The topic gets its editor from the factory set in initTestCase; the widget class is not
        // named here, so the test looks at the object name and the tabs.
        QScopedPointer<QWidget> editor(topic.createLevelEditor(nullptr));
        QVERIFY(editor);
        QCOMPARE(editor->objectName(), QStringLiteral("TGenericEditForm"));
        auto *tabs = qobject_cast<QTabWidget *>(editor.data());
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Custom Level"));
        auto *controllers = editor->findChild<TSelectControllers *>(QStringLiteral("selectControllers"));
        QVERIFY(controllers);
        QVERIFY(controllers->showGuitar());
        QVERIFY(!controllers->showMidiIn());
        QCOMPARE(controllers->title(), QStringLiteral("Show notes on controllers (optional)"));
        QCOMPARE(topic.features(), 3);

        // A language change keeps the editor's own title of the devices box.
        TEditorHost host;
        auto *hosted = qobject_cast<TLevelEditor *>(topic.createLevelEditor(&host));
        // Set after the editor is complete, so that retranslateUi is not called on a half-built
        // one.
        host.editor = hosted;
        TSameTexts language;
        QCoreApplication::installTranslator(&language);
        // The application passes a language change to its top-level widgets as posted events, so
        // the queue has to run before the title is read. Removing the translator causes a second
        // change, hence the second call.
        QCoreApplication::processEvents();
        QCoreApplication::removeTranslator(&language);
        QCoreApplication::processEvents();
        // retranslateUi ran twice by now. The box must still have the title this editor gives it
        // and not the controller selector's general one.
        QCOMPARE(hosted->findChild<TSelectControllers *>()->title(),
                 QStringLiteral("Show notes on controllers (optional)"));
    }

    void levelEditorClicks()
    {
        std::unique_ptr<TDrill> drill = drillFor({5});
        // This is the drill's own level object, the one the editor writes to, so the checks after
        // writeLevel look at the real result.
        auto *level = qobject_cast<TGenericLevel *>(drill->currentTopicLevel());
        QVERIFY(level);
        TGenericLevelEditor editor;
        editor.setLevel(drill.get());
        editor.readLevel();
        TSelectControllers *controllers = editor.selectControllers();
        editor.show();
        // The clicks go to real check boxes, so the window has to be on screen and laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTest::mouseClick(controllers->deviceBox(0), Qt::LeftButton);
        QTest::mouseClick(controllers->deviceBox(1), Qt::LeftButton);
        // Clicks change the boxes; the level takes them over here. Device 3 was not clicked and
        // must stay off, which shows that writing does not allow everything.
        editor.writeLevel();
        QVERIFY(level->controllers.isAllowed(0));
        QVERIFY(level->controllers.isAllowed(1));
        QVERIFY(!level->controllers.isAllowed(3));
        QVERIFY(level->subLevelsModified);
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/tests/drills/generic/level-editor.png");
        // The picture is for looking at. The test fails only if it cannot be saved, not if it
        // looks different.
        QVERIFY(editor.grab().save(path));
    }

    // The question editor's one-question drill is set up as a practice run:
    // the session's user and class and the class's syllabus with its options.
    void questionEditorDrill()
    {
        TAppSession session(true);
        auto *complete = new TSyllabus;
        complete->syllabusNum = DEFAULT_SYLLABUS_NUM;
        complete->name = QStringLiteral("Complete Syllabus");
        // The two syllabuses have different instruments, 20 and 41, so the number found in the
        // drill tells which one its options came from.
        complete->drillOptions.instrumentNumber = 20;
        complete->drillOptions.chordSymbolSelection()->setEnabled(1, true);
        auto *own = new TSyllabus;
        own->syllabusNum = 1000002;
        own->name = QStringLiteral("Our Syllabus");
        own->drillOptions.instrumentNumber = 41;
        own->drillOptions.rhythmUS = false;
        own->drillOptions.rhythmUK = true;
        // This drill does not come from drillFor, so the symbols must be enabled in the syllabus
        // whose options it takes over.
        own->drillOptions.chordSymbolSelection()->setEnabled(1, true);
        session.syllabi()->add(complete);
        session.syllabi()->add(own);
        session.currentClass()->SYLLABUS_NUM = 1000002;

        std::unique_ptr<TGenericDrill> drill(createQuestionDrill(&session, 5));
        QCOMPARE(drill->currentClass.data(), static_cast<IDrillClass *>(session.currentClass().data()));
        QCOMPARE(drill->syllabusNumber, 1000002);
        QCOMPARE(drill->syllabusName, QStringLiteral("Our Syllabus"));
        QCOMPARE(drill->drillOptions.instrumentNumber, 41);
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->libraryEngine);
        QVERIFY(info);
        // Choosing the question also sets the style of the note-value names. Style 0 results here
        // from British names being on and American ones off.
        QCOMPARE(info->selectQuestion(), QString());
        QCOMPARE(info->durationTextStyle, 0);

        // A class whose syllabus is not loaded gets the complete syllabus.
        session.currentClass()->SYLLABUS_NUM = 1000009;
        // Number 1000009 matches neither syllabus, so the drill falls back to the default one and
        // instrument 20.
        drill.reset(createQuestionDrill(&session, 5));
        QCOMPARE(drill->syllabusNumber, int(DEFAULT_SYLLABUS_NUM));
        QCOMPARE(drill->drillOptions.instrumentNumber, 20);
    }

    void sequenceRepeats()
    {
        std::unique_ptr<TDrill> drill = drillFor({5, 9});
        QVERIFY(qobject_cast<TGenericLevel *>(drill->currentTopicLevel()));
        TDrillLibraryEngine *engine = drill->ensureLibraryEngine();
        auto *info = qobject_cast<TGenericDrillInfo *>(engine);
        QVERIFY(info);
        QList<int> asked;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(info->prepareQuestion(), QString());
            asked << info->question->questionNum;
            // The test raises the count itself, as no run is going on. With 0, 1 and 2 questions
            // asked, the sequence of two gives 5, 9 and then 5 again.
            ++drill->scores.questionsAsked;
        }
        QCOMPARE(asked, (QList<int>{5, 9, 5}));
    }

    void generationErrors_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<bool>("chordSymbols");
        QTest::addColumn<QString>("message");
        QTest::newRow("one choice") << 11 << true << "Less than 2 choices available.";
        // Number 77 is not added by any test, so the lookup itself fails and the message names the
        // number.
        QTest::newRow("unknown") << 77 << true << "Question with internal id 77, not found!";
        QTest::newRow("no chord symbols") << 5 << false << "Internal error: chord symbols not set";
        QTest::newRow("bad picture") << 12 << true << "Unrecognised image in broken.png.";
    }
    void generationErrors()
    {
        QFETCH(int, question);
        QFETCH(bool, chordSymbols);
        QFETCH(QString, message);
        std::unique_ptr<TDrill> drill = drillFor({question});
        // drillFor enables a symbol, so this row has to take it away again to reach the error.
        if (!chordSymbols)
            drill->drillOptions.chordSymbolSelection()->clear();
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), message);
    }

    void markingAndInformation()
    {
        std::unique_ptr<TDrill> drill = drillFor({5});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        QCOMPARE(info->informationText(), QStringLiteral("First correct answer is Major."));
        // The returned text has three meanings: empty for a right answer, incorrectText() for a
        // wrong one, and anything else a message. With no choice made yet it is a message.
        QCOMPARE(info->isAnswerCorrect(), QStringLiteral("isAnswerCorrect: No answer selected, or invalid index."));
        // Index 2 is the second right choice; choosing either right one is enough.
        info->setChosenIndex(2);
        QCOMPARE(info->isAnswerCorrect(), QString());
        info->setChosenIndex(1);
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());

        // Text entries and teacher-assessed notation wait for the teacher.
        for (int type : {int(qtText), int(qtNotate)}) {
            TContentQuestion q;
            q.questionType = type;
            // Assessment type 1 leaves the marking to the teacher. The notation tests below use 2,
            // where the engine marks by itself.
            q.assessType = 1;
            info->question = &q;
            // Cleared on each pass, so that the second question type cannot pass on the flag left
            // by the first.
            drill->evaluateAnswerLater = false;
            QCOMPARE(info->isAnswerCorrect(), QStringLiteral("Your teacher will assess your answer later."));
            QVERIFY(drill->evaluateAnswerLater);
            QCOMPARE(info->informationText(), QString());
            // The question is a local object, so the engine must let go of it before the pass ends
            // and the pointer goes stale.
            info->question = nullptr;
        }
    }

    void barHighlights()
    {
        std::unique_ptr<TDrill> drill = drillFor({5});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        TContentQuestion q;
        q.questionType = qtHighlight;
        // Type 1 compares highlighted bars; noteHighlights uses 0, which compares single notes.
        q.enterHighlightType = 1;
        info->question = &q;
        for (TNotationScore *score : {info->correctNotation.get(), info->answerNotation.get()}) {
            TNotationPart *part = score->insertPart(-1);
            // Asking for a measure creates it, so this loop is what gives both scores their four
            // empty bars.
            for (int b = 0; b < 4; ++b)
                part->measure(b);
            score->syncBarsAndMeasures();
        }
        // The key highlights bars 2 and 3; the student also bar 4.
        for (int b : {1, 2}) {
            // Measures count from 0, so indexes 1 and 2 are bars 2 and 3.
            info->correctNotation->partAt(0)->measure(b)->select(true, 2);
            info->answerNotation->partAt(0)->measure(b)->select(true, 2);
        }
        info->answerNotation->partAt(0)->measure(3)->select(true, 2);
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());
        // Two matching bars and one extra add up to 3: for bars the student's extra one counts as
        // expected too, although the key has only 2.
        QCOMPARE(drill->complexExpected, 3);
        QCOMPARE(drill->complexIncorrect, 1);
        QCOMPARE(drill->complexCorrect, 2);
        // Slot 1 of the tally holds right items and slot 6 extra ones; slot 3, for missed ones,
        // appears in noteHighlights.
        QCOMPARE(info->markTally.at(1), 2);
        QCOMPARE(info->markTally.at(6), 1);
        info->answerNotation->partAt(0)->measure(3)->select(false, 2);
        QCOMPARE(info->isAnswerCorrect(), QString());
        info->question = nullptr;
    }

    void notationMarking_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("octaves");
        QTest::addColumn<QString>("result");
        // A wrong note counts as a wrong event and a wrong note.
        QTest::addColumn<int>("wrong");
        QTest::newRow("right") << "O5L4CDEF" << "O5L4CDEF" << false << QString() << 0;
        // G in place of F is one wrong event and one wrong note, hence 2.
        QTest::newRow("one wrong pitch") << "O5L4CDEF" << "O5L4CDEG" << false << TDrill::incorrectText() << 2;
        QTest::newRow("octave allowed") << "O5L4CDEF" << "O4L4CDEF" << true << QString() << 0;
        // The four notes are all an octave low and count twice each, which gives 8.
        QTest::newRow("octave not allowed") << "O5L4CDEF" << "O4L4CDEF" << false << TDrill::incorrectText() << 8;
        // An empty answer adds no part to the answer score, so marking ends with a message before
        // anything is counted.
        QTest::newRow("no answer part") << "O5L4CDEF" << QString()
                                        << false << "No matching editable answer part for question part 1" << 0;
    }
    void notationMarking()
    {
        QFETCH(QString, key);
        QFETCH(QString, answer);
        QFETCH(bool, octaves);
        std::unique_ptr<TDrill> drill = drillFor({5});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        TContentQuestion q;
        q.questionType = qtNotate;
        q.assessType = 2;
        q.allowDifferentOctaves = octaves;
        info->question = &q;
        fillMelody(*info->correctNotation, key);
        if (!answer.isEmpty())
            fillMelody(*info->answerNotation, answer);
        QTEST(info->isAnswerCorrect(), "result");
        QTEST(drill->complexIncorrect, "wrong");
        if (!answer.isEmpty()) {
            // The total depends on how many events and notes marking counts, so only its lower
            // bound and its balance with the other two counts are checked.
            QVERIFY(drill->complexExpected >= 4);
            QCOMPARE(drill->complexCorrect, drill->complexExpected - drill->complexIncorrect);
        }
        info->question = nullptr;
    }

    void noteHighlights()
    {
        std::unique_ptr<TDrill> drill = drillFor({5});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        TContentQuestion q;
        q.questionType = qtHighlight;
        q.enterHighlightType = 0;
        info->question = &q;
        fillMelody(*info->correctNotation, QStringLiteral("O5L4CDEF"));
        fillMelody(*info->answerNotation, QStringLiteral("O5L4CDEF"));
        // Finds a note by its place in the first voice of the first bar, so the index must be 0 to
        // 3 for these four crotchets.
        auto note = [](TNotationScore &score, int index) {
            return score.partAt(0)->measureAt(0)->voiceAt(0)->event(index)->notes.note(0);
        };
        // The key highlights D and E; the student E and F.
        note(*info->correctNotation, 1)->selected = true;
        note(*info->correctNotation, 2)->selected = true;
        note(*info->answerNotation, 2)->selected = true;
        note(*info->answerNotation, 3)->selected = true;
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());
        // Expected counts the key's notes, D and E. The missed D and the extra F make 2 incorrect,
        // and E is the one correct note, so here correct and incorrect need not add up to
        // expected.
        QCOMPARE(drill->complexExpected, 2);
        QCOMPARE(drill->complexIncorrect, 2);
        QCOMPARE(drill->complexCorrect, 1);
        QCOMPARE(info->markTally.at(1), 1);
        QCOMPARE(info->markTally.at(3), 1);
        QCOMPARE(info->markTally.at(6), 1);
        QVERIFY(info->markTallyInUse);
        // Moves the student's second highlight from F to D, which makes both selections equal.
        note(*info->answerNotation, 3)->selected = false;
        note(*info->answerNotation, 1)->selected = true;
        QCOMPARE(info->isAnswerCorrect(), QString());
        // The count is 2 and not 1 + 2, as each marking starts from zero.
        QCOMPARE(drill->complexCorrect, 2);
        // Parts must pair up.
        info->answerNotation->insertPart(-1);
        // The parts are compared before the highlights, so an added empty part is enough to stop
        // marking with this message.
        QCOMPARE(info->isAnswerCorrect(),
                 QStringLiteral("Mismatching number of parts 1 in correct notation .  Answer has 2 parts."));
        info->question = nullptr;
    }

    void chordSymbols_data()
    {
        QTest::addColumn<QList<int>>("answer");
        QTest::addColumn<bool>("firstGiven");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("marked");
        // I IV V I, chord numbers of the harmony list.
        QTest::newRow("right") << QList<int>{1, 4, 5, 1} << false << QString() << 4 << 0 << 0;
        // Marked counts the answer symbols copied into the review. One mistake brings in all four,
        // the right ones included.
        QTest::newRow("one wrong") << QList<int>{1, 4, 4, 1} << false << TDrill::incorrectText() << 4 << 1 << 4;
        // The given first chord is left out of marking: 2 in place of 1 costs nothing and only 3
        // chords are expected.
        QTest::newRow("first given, first wrong") << QList<int>{2, 4, 5, 1} << true << QString() << 3 << 0 << 0;
        // The missing fourth chord counts as wrong, but there is no symbol to show for it, so 3
        // are marked.
        QTest::newRow("missing last") << QList<int>{1, 4, 5} << false << TDrill::incorrectText() << 4 << 1 << 3;
    }
    void chordSymbols()
    {
        QFETCH(QList<int>, answer);
        QFETCH(bool, firstGiven);
        std::unique_ptr<TDrill> drill = drillFor({5});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        TContentQuestion q;
        q.questionType = qtChordSymbols;
        q.enterChordSymbolType = 0;
        q.displayFirstNote = firstGiven;
        info->question = &q;
        fillChords(*info->correctNotation, {1, 4, 5, 1});
        fillChords(*info->answerNotation, answer);
        QTEST(info->isAnswerCorrect(), "result");
        QTEST(drill->complexExpected, "expected");
        QTEST(drill->complexIncorrect, "wrong");
        // The review's notation holds the key and, when wrong, the marked answers.
        int answers = 0, wrongMarks = 0;
        for (int b = 0; b < info->resultNotation->barCount(); ++b) {
            TNotationBar *bar = info->resultNotation->barAt(b);
            for (int k = 0; k < bar->chordCount(); ++k) {
                // Row 1 holds the student's symbols, which keeps them apart from the key's in the
                // same bar.
                if (bar->chord(k)->row == 1) {
                    ++answers;
                    wrongMarks += bar->chord(k)->correct ? 0 : 1;
                }
            }
        }
        QTEST(answers, "marked");
        // A missing chord is in the wrong count but has no symbol to mark. One wrong chord gives 1
        // - 0 = 1 wrong mark, a missing last one 1 - 1 = 0, and a right answer has no marks.
        QCOMPARE(wrongMarks, answers > 0 ? drill->complexIncorrect - (answer.size() < 4 ? 1 : 0) : 0);
        info->question = nullptr;
    }

    void assessmentCheck_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("message");
        const QString tail = QStringLiteral("\n\nThe question will not work correctly with these settings.");
        QTest::newRow("fits") << int(qtNotate) << "O5L4CDEF" << "O5L4CDEF" << QString();
        // The fifth crotchet of the key starts a second bar, so 2 bars stand against 1.
        QTest::newRow("bars") << int(qtNotate) << "O5L4CDEFG" << "O5L4CDEF"
                              << "The notation selected for assessment ('Key') has a different number of bars (2) than "
                                 "the notation selected for the question ('Work') with 1." + tail;
        QTest::newRow("parts") << int(qtNotate) << "O5L4CDEF" << QString()
                               << "The notation selected for assessment ('Key') has a different number of parts for "
                                  "assessing (1) than the notation selected for the question ('Work') has parts marked "
                                  "editable 0." + tail;
        QTest::newRow("chords") << int(qtChordSymbols) << "1,10,13,1" << "1,10,13"
                                << "The notation selected for assessment ('Key') has a different number of figured chord "
                                   "symbols 4 than the notation selected for the question ('Work') with 3." + tail;
        QTest::newRow("no chords") << int(qtChordSymbols) << "" << "1"
                                   << "The notation selected for assessment ('Key') does not have any figured chord "
                                      "symbols." + tail;
    }
    void assessmentCheck()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(QString, work);
        std::unique_ptr<TDrill> drill = drillFor({5});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        TContentQuestion q;
        q.questionType = type;
        q.assessType = 2;
        info->question = &q;
        // The titles are quoted in the messages, so short ones of their own show which notation
        // each message means.
        info->correctTitle = QStringLiteral("Key");
        info->workingTitle = QStringLiteral("Work");
        auto fill = [type](TNotationScore &score, const QString &text) {
            if (type == qtChordSymbols) {
                QList<int> chords;
                // Skipping empty parts turns an empty text into no chords, where a plain split
                // would give one chord numbered 0.
                for (const QString &n : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    chords << n.toInt();
                fillChords(score, chords);
                // Both scores are filled up to four bars, so the bar counts agree and the check
                // gets as far as the chord symbols. Three chords get one empty bar.
                while (score.barCount() < 4)
                    score.insertBar(-1);
            } else if (!text.isEmpty()) {
                fillMelody(score, text);
            } else {
                // A part that is not editable but has one bar: the number of bars still matches,
                // so the difference found is the number of editable parts.
                score.insertPart(-1)->measure(0);
                score.syncBarsAndMeasures();
            }
        };
        fill(*info->correctNotation, key);
        fill(*info->workingNotation, work);
        QTEST(info->checkAssessmentNotation(), "message");
        info->question = nullptr;
    }

    void extractRange()
    {
        TContentExtract *x = contentFileData().extractByNum(1300);
        QVERIFY(x);
        TNotationScore cut;
        // Without a question or its extract the file's notation is simply cut to the range, and an
        // empty result means it worked.
        QCOMPARE(TGenericDrillInfo::loadExtractNotation(x, cut, nullptr, nullptr, false), QString());
        QCOMPARE(cut.barCount(), 2);
        // The highlight key shows the stored selection, the student's copy none.
        TContentQuestion q;
        q.questionType = qtHighlight;
        q.enterHighlightType = 1;
        TQuestionExtract qe;
        qe.extractUsage = 24;
        qe.extractNum = 1300;
        // The same options are used for both loads below. The last argument makes the difference:
        // true loads the key and keeps the stored selection, false loads the student's copy and
        // drops it.
        qe.options = QStringLiteral("View 0;Edit 0;0,1,1;");
        TNotationScore key, working;
        QCOMPARE(TGenericDrillInfo::loadExtractNotation(x, key, &qe, &q, true), QString());
        QCOMPARE(TGenericDrillInfo::loadExtractNotation(x, working, &qe, &q, false), QString());
        QVERIFY(!key.partAt(0)->measureAt(0)->isSelected());
        // The selection counts within the cut, so index 1 is the second bar of the extract, which
        // is bar 3 of the scale.
        QVERIFY(key.partAt(0)->measureAt(1)->isSelected());
        QVERIFY(!working.partAt(0)->measureAt(1)->isSelected());
    }

    void editableVoices()
    {
        std::unique_ptr<TDrill> drill = drillFor({5});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        TContentQuestion q;
        q.questionType = qtNotate;
        info->question = &q;
        info->workingTitle = QStringLiteral("Melody");
        // The steps that follow mend one fault at a time. Each message therefore also shows the
        // order of the checks: bars, editable parts, then the number of voices.
        QCOMPARE(info->checkQuestionNotation(false), QStringLiteral("The notation selected for the question ('Melody') does not have any bars."));
        TNotationPart *part = info->workingNotation->insertPart(-1);
        part->partName = QStringLiteral("Flute");
        // Asking for voice 2 makes voices 0, 1 and 2. That is one over the limit, but it is
        // reported only once the part is editable.
        part->measure(0)->voice(2);
        info->workingNotation->syncBarsAndMeasures();
        QCOMPARE(info->checkQuestionNotation(false),
                 QStringLiteral("The notation selected for the question ('Melody') does not have any parts marked editable."));
        part->editable = true;
        QCOMPARE(info->checkQuestionNotation(false),
                 QStringLiteral("In the notation selected for the question ('Melody'), part 'Flute' has 3 voices marked "
                                "editable, which is more than the maximum allowed of 2."));
        // Chord-symbol and highlight questions need their symbols and parts.
        q.questionType = qtChordSymbols;
        QCOMPARE(info->checkQuestionNotation(false),
                 QStringLiteral("The notation selected for the question ('Melody') does not have any figured chord symbols."));
        // Type 1 asks for jazz symbols in place of figured ones, and the message changes with it.
        q.enterChordSymbolType = 1;
        QCOMPARE(info->checkQuestionNotation(false),
                 QStringLiteral("The notation selected for the question ('Melody') does not have any jazz chord symbols."));
        q.questionType = qtHighlight;
        // The three voices do no harm here, as highlighting does not apply the limit on voices.
        QCOMPARE(info->checkQuestionNotation(false), QString());
        // With true the notation is checked as a key, which needs something selected; with false
        // an empty selection is accepted.
        QCOMPARE(info->checkQuestionNotation(true),
                 QStringLiteral("In the notation selected for the question ('Melody'), please select at least one item in "
                                "one of parts to be highlighted."));
        part->measure(0)->select(true, 2);
        QCOMPARE(info->checkQuestionNotation(true), QString());
        part->editable = false;
        QCOMPARE(info->checkQuestionNotation(false),
                 QStringLiteral("The notation selected for the question ('Melody') does not have any parts marked for "
                                "highlight."));
        info->question = nullptr;
    }

    void cadenceCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("pattern");
        QTest::addColumn<bool>("minor");
        // The pattern is code / 2 + 2 and odd codes are minor: code 3 gives pattern 3 in minor.
        QTest::newRow("0 V-I") << 0 << 2 << false;
        QTest::newRow("1 V-i") << 1 << 2 << true;
        QTest::newRow("2 V7-I") << 2 << 3 << false;
        QTest::newRow("3 V7-i") << 3 << 3 << true;
    }
    void cadenceCodes()
    {
        QFETCH(int, code);
        // This is the shared question in the table and not a copy, because prepareQuestion looks
        // it up by number.
        TContentQuestion *q = contentQuestionData().question(9);
        q->startingType = 5;
        q->startingTonality = code;
        std::unique_ptr<TDrill> drill = drillFor({9});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        // Put back before the comparisons, since a failing one leaves the function and the next
        // row or test would meet a changed question.
        q->startingType = 0;
        QFETCH(int, pattern);
        QFETCH(bool, minor);
        QCOMPARE(info->startingPattern, pattern);
        QCOMPARE(info->startingMinor, minor);
        QVERIFY(info->startingReady && info->hasPrompt);
        QVERIFY(!info->startingRecording.events.isEmpty());
    }

    void recordings()
    {
        auto clicks = [](const TSMF &smf, int track) {
            int n = 0;
            // A note-on with velocity 0 is a note-off in MIDI, so it is not counted.
            for (const TMidiEvent &e : smf.events)
                n += e.type == metNoteOn && e.trackNumber == track && e.data2() > 0 ? 1 : 0;
            return n;
        };
        // The clicks sound on the drill's metronome notes.
        auto clickNotes = [](const TSMF &smf, int track) {
            QSet<int> notes;
            for (const TMidiEvent &e : smf.events)
                if (e.type == metNoteOn && e.trackNumber == track && e.data2() > 0)
                    notes.insert(e.data1());
            return notes;
        };
        // A starting note, then two bars of count-in after it, before an audio prompt.
        TContentQuestion *q = contentQuestionData().question(9);
        q->startingType = 3;
        q->startingTonic = 2;
        q->countinBars = 2;
        q->promptPlayType = 20;
        std::unique_ptr<TDrill> drill = drillFor({9});
        // The two click notes are set to different values, so the set of sounding notes shows
        // whether both are used.
        drill->drillOptions.metronomeStart = 56;
        drill->drillOptions.metronomeBeat = 37;
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        QVERIFY(info->startingReady);
        // Two bars of four beats make 8 clicks on the count-in's track, 11. The starting note is
        // the single note on track 1.
        QCOMPARE(clicks(info->startingRecording, 11), 8);
        QCOMPARE(clickNotes(info->startingRecording, 11), (QSet<int>{56, 37}));
        QCOMPARE(clicks(info->startingRecording, 1), 1);
        // -1 stands for not found. The single note on track 1 was confirmed above, so a missing
        // note cannot pass the comparison at the end.
        int noteTick = -1, firstClick = -1;
        for (const TMidiEvent &e : info->startingRecording.events) {
            if (e.type != metNoteOn || e.data2() == 0)
                continue;
            if (e.trackNumber == 1 && noteTick < 0)
                noteTick = e.tick;
            if (e.trackNumber == 11 && firstClick < 0)
                firstClick = e.tick;
        }
        QVERIFY(firstClick > noteTick);

        // A played four-bar notation with the metronome: four bars of clicks
        // over it and the count-in before it.
        q->startingType = 0;
        q->promptPlayType = 23;
        q->playMetronome = true;
        q->countinBars = 1;
        auto *qe = new TQuestionExtract;
        qe->questionNum = 9;
        qe->extractUsage = 23;
        // Extract 1301 is the whole scale: four bars and 16 notes.
        qe->extractNum = 1301;
        q->extracts.add(qe);
        QCOMPARE(info->prepareQuestion(), QString());
        QCOMPARE(info->metronomeBars, 4);
        QVERIFY(info->drillPlay && info->hasPrompt);
        // Four bars give 16 clicks on track 10 and the bar of count-in 4 on track 11. The 16 notes
        // of the scale are on track 1.
        QCOMPARE(clicks(info->questionRecording, 10), 16);
        QCOMPARE(clicks(info->questionRecording, 11), 4);
        QCOMPARE(clickNotes(info->questionRecording, 10), (QSet<int>{56, 37}));
        QCOMPARE(clickNotes(info->questionRecording, 11), (QSet<int>{56, 37}));
        QCOMPARE(clicks(info->questionRecording, 1), 16);
        // The same engine had a starting note ready before, so preparing a question has to clear
        // it.
        QVERIFY(!info->startingReady);
        // Empty options take the defaults for the whole score, stored back.
        QCOMPARE(qe->options, QStringLiteral("Play 0;"));
        QVERIFY(qe->modified);
        // Takes the added extract off and clears the prompt settings, so that question 9 asks for
        // a plain text answer again.
        q->extracts.removeAt(q->extracts.size() - 1);
        q->promptPlayType = 0;
        q->playMetronome = false;
        q->countinBars = 0;
    }

    void tapping()
    {
        TContentQuestion *q = addQuestion(20, qtTapping);
        q->assessType = 2;
        q->tapDrillType = 1;
        // The extracts differ in usage and options: 22 is shown, 23 is played and 26 is the key.
        // The pointer is returned so that the test can break and mend an extract between two
        // attempts.
        auto addExtract = [q](int usage, const QString &options) {
            auto *qe = new TQuestionExtract;
            qe->questionNum = q->questionNum;
            qe->extractUsage = usage;
            qe->extractNum = 1301;
            qe->options = options;
            q->extracts.add(qe);
            return qe;
        };
        q->promptShowType = 22;
        addExtract(22, QStringLiteral("View 0;"));
        TQuestionExtract *key = addExtract(26, QStringLiteral("View 0;"));
        // A played notation whose extract is gone leaves nothing to tap to.
        q->promptPlayType = 23;
        TQuestionExtract *played = addExtract(23, QStringLiteral("Play 0;"));
        // No extract has the number 9999, so the played notation cannot be found. The error comes
        // before the one about the part, although the key has no part marked yet.
        played->extractNum = 9999;
        std::unique_ptr<TDrill> drill = drillFor({20});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QStringLiteral("Play notation not specified for tapping during playback."));
        played->extractNum = 1301;
        QCOMPARE(info->prepareQuestion(), QStringLiteral("Part to be tapped has not been specified in the assessment."));
        // The Edit entry names the part to tap, part 0, which tappedPart below confirms. Without
        // it there is nothing to assess.
        key->options = QStringLiteral("View 0;Edit 0;");
        q->tapCountinBars = 1;
        // No drum list here: the tap sound is given.
        info->tapping.waveLeft = "wave";
        info->tapping.drumNumberLeft = drill->drillOptions.drumNumberTap;
        QCOMPARE(info->prepareQuestion(), QString());
        QCOMPARE(info->tappedPart, 0);
        QVERIFY(info->drillPlay && info->hasPrompt);
        // The window wraps the notation to tap.
        QCOMPARE(info->displayNotation->justified, int(njMulti));
        // One tap a crotchet of the four bars, timed after the bar of count-in.
        QCOMPARE(info->tapping.correctTimes.size(), 16);
        // The expected times include the count-in, as taps are measured from the start of the
        // recording.
        QCOMPARE(info->tapping.correctTimes.first().time, info->tappingRecording.countInTicks);
        QVERIFY(info->tappingRecording.countInTicks > 0);
        QVERIFY(!info->tapping.usingMetronome);
        // Taps right on time: the review marks each under its note, timed
        // from the first note and not from the count-in.
        for (TTapItem tap : qAsConst(info->tapping.correctTimes)) {
            // The loop works on copies, so the expected times keep their flag while the copies
            // stand for the student's taps.
            tap.question = false;
            info->tapping.taps.append(tap);
        }
        QCOMPARE(info->isAnswerCorrect(), QString());
        {
            TGenericDrillResult review;
            review.build(*info, false);
            TNotation *shown = review.correct()->notation();
            const TTapMarkList marks = shown->partTapMarks(0);
            // Two marks for each of the 16 notes.
            QCOMPARE(marks.size(), 32);
            int first = marks.first().time;
            for (const TTapMark &mark : marks) {
                // The smallest time is searched for, so the check does not depend on the order of
                // the marks.
                first = std::min(first, mark.time);
                QCOMPARE(mark.kind, int(TTapEnums::Tap_OnTime));
            }
            QCOMPARE(first, 0);
            // A crotchet is 2400 units in the notation, so the sixteenth one starts at 15 * 2400 =
            // 36000.
            QCOMPARE(marks.last().time, 15 * 2400);
            // The marks are only drawn over bars laid out in time.
            QVERIFY(shown->timeScale > 0);
            QVERIFY(!review.correct()->label()->isHidden());
            QVERIFY(review.incorrectGroup()->isHidden());
            QCOMPARE(shown->barAt(0)->irregularLength, 0);
            review.resize(700, 300);
            QVERIFY(review.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/drills/generic/review-tapping.png")));
            // An upbeat of a crotchet starts the key's first bar short.
            info->tapping.anacrusisTicks = 256;
            TGenericDrillResult upbeat;
            upbeat.build(*info, false);
            QCOMPARE(upbeat.correct()->notation()->barAt(0)->irregularLength, 2400);
            QCOMPARE(upbeat.correct()->notation()->barAt(1)->irregularLength, 0);
            // Set back so that the question checks that follow do not start from an upbeat.
            info->tapping.anacrusisTicks = 0;
        }
        // The editor's check: the key is the played notation, one part tapped.
        q->tapDrillType = 2;
        QCOMPARE(validateLibraryQuestion(nullptr, 20), QString());
        // Tapping along needs the key and the played notation to be the same extract. The message
        // is compared exactly as the program spells it.
        key->extractNum = 1300;
        QCOMPARE(validateLibraryQuestion(nullptr, 20), QStringLiteral("Unexpected assess extract number 1300, exepcetd 1301"));
        key->extractNum = 1301;
        key->options = QStringLiteral("View 0;");
        QCOMPARE(validateLibraryQuestion(nullptr, 20), QStringLiteral("You must select one part to be used to assess tapping."));
    }

    // Tapping during playback of an extract with a crotchet upbeat: the music
    // starts an upbeat before the end of the count-in, and taps made as each
    // note sounds are right.
    void tappingWithUpbeat()
    {
        TMidiPlayTrackSet set;
        // One crotchet in notation units. It has to survive saving to XML and loading again,
        // because the question reads the score from the store.
        set.upbeatTicks = 2400;
        set.timeSig = TTimeSigClass::ts44;
        TMidiPlayTrack melody(1, 1, 1);
        // Nine notes: the upbeat G, seven more crotchets and a closing semibreve.
        melody.notes.setFromPlayString(QStringLiteral("O5L4GCDEFGABL1C"), true);
        set.tracks << melody;
        TNotationScore upbeatScore;
        upbeatScore.fromPlayNoteHeader(set);
        QCOMPARE(upbeatScore.anacrusisLength, 2400);
        auto *file = new TContentFile;
        file->fileNum = 140;
        file->contentType = ctNotation;
        file->fileName = QStringLiteral("upbeat.xml");
        file->uuid = QUuid::createUuid();
        auto *extract = new TContentExtract;
        extract->extractNum = 1400;
        extract->isDefault = true;
        extract->owner = file;
        file->extracts.add(extract);
        contentFileData().addExtract(extract);
        contentFileData().files.append(file);
        store->items.insert(file->uuid, TNotationDocument::toXml(upbeatScore));

        TContentQuestion *q = addQuestion(21, qtTapping);
        q->assessType = 2;
        q->tapDrillType = 1;
        q->tapCountinBars = 1;
        q->promptShowType = 22;
        q->promptPlayType = 23;
        const QList<QPair<int, QString>> usages = {{22, QStringLiteral("View 0;")},
                                                   {26, QStringLiteral("View 0;Edit 0;")},
                                                   {23, QStringLiteral("Play 0;")}};
        for (const auto &usage : usages) {
            auto *qe = new TQuestionExtract;
            qe->questionNum = q->questionNum;
            qe->extractUsage = usage.first;
            // All three usages share one extract, so what is shown, played and tapped is the same
            // music.
            qe->extractNum = 1400;
            qe->options = usage.second;
            q->extracts.add(qe);
        }
        std::unique_ptr<TDrill> drill = drillFor({21});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        info->tapping.waveLeft = "wave";
        info->tapping.drumNumberLeft = drill->drillOptions.drumNumberTap;
        QCOMPARE(info->prepareQuestion(), QString());
        const TSMF &played = info->tappingRecording;
        QVERIFY(played.pickupTicks > 0);
        // The count-in must be longer than the upbeat, or the first note would fall at or before
        // the start of the recording.
        QVERIFY(played.countInTicks > played.pickupTicks);
        // Collects the ticks of the melody's notes alone; the count-in clicks are on other tracks.
        QList<int> sounding;
        for (const TMidiEvent &e : played.events)
            if (e.type == metNoteOn && e.trackNumber == 1 && e.data2() > 0)
                sounding << e.tick;
        QCOMPARE(sounding.size(), 9);
        // The upbeat overlaps the end of the count-in. After four beats of count-in with a
        // one-beat upbeat, the first note comes on the fourth beat.
        QCOMPARE(sounding.first(), played.countInTicks - played.pickupTicks);
        QList<int> expected;
        for (const TTapItem &tap : qAsConst(info->tapping.correctTimes))
            expected << tap.time;
        // The expected taps are compared one by one with the notes heard, so a shift by the upbeat
        // would fail at the first pair.
        QCOMPARE(expected, sounding);
        // The student taps with the sound.
        for (int tick : qAsConst(sounding))
            info->tapping.taps.append(TTapItem(tick, TTapEnums::tkLeft, false));
        QCOMPARE(info->isAnswerCorrect(), QString());
        // The review marks the upbeat's tap at the start of the key.
        TGenericDrillResult review;
        review.build(*info, false);
        const TTapMarkList marks = review.correct()->notation()->partTapMarks(0);
        QVERIFY(!marks.isEmpty());
        int first = marks.first().time;
        for (const TTapMark &mark : marks) {
            first = std::min(first, mark.time);
            QCOMPARE(mark.kind, int(TTapEnums::Tap_OnTime));
        }
        // Mark times count from the first note, so the upbeat stands at 0, neither before the key
        // nor after a count-in.
        QCOMPARE(first, 0);
    }

    void notationReviews()
    {
        std::unique_ptr<TDrill> drill = drillFor({5});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        TContentQuestion q;
        q.questionType = qtNotate;
        q.assessType = 2;
        info->question = &q;
        fillMelody(*info->correctNotation, QStringLiteral("O5L4CDEF"));
        fillMelody(*info->answerNotation, QStringLiteral("O5L4CDEG"));
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());
        QWidget host;
        // The result page reads this flag from the drill, so the test sets it as the run would. A
        // review built directly gets it as the second argument, where true means a wrong answer.
        drill->answerCorrect = false;
        // A wrong notation shows the key and the student's notation, each playable.
        TResultForm *page = info->createResultWidget(&host);
        QVERIFY(page);
        auto *frame = page->findChild<TGenericDrillResult *>();
        QVERIFY(frame);
        // isHidden() asks whether the widget itself was hidden. isVisible() would be false for
        // everything here, since the host is not shown.
        QVERIFY(!frame->correct()->notation()->isHidden());
        QCOMPARE(frame->correct()->notation()->partCount(), 1);
        QVERIFY(!frame->incorrectGroup()->isHidden());
        QVERIFY(!frame->incorrect()->notation()->isHidden());
        QCOMPARE(frame->correct()->notation()->mouseMode, int(nmmSelectToPlay));
        QCOMPARE(frame->incorrect()->notation()->mouseMode, int(nmmSelectToPlay));
        frame->resize(500, 400);
        QVERIFY(frame->grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/drills/generic/review-notate.png")));

        // A right one shows the key alone.
        info->answerNotation.reset(new TNotationScore);
        fillMelody(*info->answerNotation, QStringLiteral("O5L4CDEF"));
        QCOMPARE(info->isAnswerCorrect(), QString());
        TGenericDrillResult right;
        right.build(*info, false);
        QVERIFY(!right.correct()->notation()->isHidden());
        QVERIFY(right.incorrectGroup()->isHidden());

        // Chord symbols review the key with the marked answers.
        q.questionType = qtChordSymbols;
        info->correctNotation.reset(new TNotationScore);
        info->answerNotation.reset(new TNotationScore);
        fillChords(*info->correctNotation, {1, 4, 5, 1});
        fillChords(*info->answerNotation, {1, 4, 4, 1});
        info->useChordSymbols(*info->correctNotation);
        info->useChordSymbols(*info->answerNotation);
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());
        TGenericDrillResult chords;
        chords.build(*info, true);
        // The key's four symbols and the student's four share one notation, which makes 8. The
        // group for a wrong answer stays hidden even though the answer is wrong.
        QCOMPARE(chords.correct()->notation()->chordCount(0), 8);
        QVERIFY(chords.incorrectGroup()->isHidden());
        chords.resize(500, 300);
        QVERIFY(chords.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/drills/generic/review-chords.png")));

        // Highlights show the student's marks with their legend.
        q.questionType = qtHighlight;
        q.enterHighlightType = 1;
        info->correctNotation.reset(new TNotationScore);
        info->answerNotation.reset(new TNotationScore);
        fillMelody(*info->correctNotation, QStringLiteral("O5L4CDEFGABC"));
        fillMelody(*info->answerNotation, QStringLiteral("O5L4CDEFGABC"));
        // The student marks bar 2, the key bar 1.
        info->answerNotation->partAt(0)->measure(1)->select(true, 2);
        info->correctNotation->partAt(0)->measure(0)->select(true, 2);
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());
        TGenericDrillResult highlights;
        highlights.build(*info, true);
        QVERIFY(!highlights.correct()->notation()->isHidden());
        QVERIFY(!highlights.correct()->label()->isHidden());
        // Each judged bar is filled in its mark's colour, also once laid out again.
        TNotation *marks = highlights.correct()->notation();
        // Laying out again could drop a fill set from outside, so the colours are read after it.
        marks->relayout();
        QVERIFY(marks->partAt(0)->measureAt(1)->marked);
        QVERIFY(tapResultColour(TTapEnums::Tap_Extra).isValid());
        // Index 1 is the student's bar, not in the key, so it has the colour of an extra tap.
        // Index 0 was missed and borrows the colour of an early one.
        QCOMPARE(marks->partAt(0)->measureAt(1)->backgroundColour, tapResultColour(TTapEnums::Tap_Extra));
        QCOMPARE(marks->partAt(0)->measureAt(0)->backgroundColour, tapResultColour(TTapEnums::Tap_Early));
        // The legend names them missed and extra.
        QVERIFY(marks->tapLegendShortNames());
        QCOMPARE(tapResultText(TTapEnums::Tap_Early, true), QStringLiteral("Missed"));
        highlights.resize(500, 300);
        QVERIFY(highlights.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/drills/generic/review-highlights.png")));
        info->question = nullptr;
    }

    void questionSettings()
    {
        // A chord with two symbols, one of them selected.
        auto *minor7 = new TChord;
        minor7->chordNum = 19;
        // One chord with two spellings. Only symbol 26 is enabled further down, so the engine has
        // to choose m!7 and not simply the first in the list.
        for (int num : {25, 26}) {
            auto *symbol = new TChordSymbol;
            symbol->chordNum = 19;
            symbol->symbolNum = num;
            symbol->symbol = num == 25 ? QStringLiteral("min!7") : QStringLiteral("m!7");
            minor7->symbols.append(symbol);
        }
        TChordData::instance().chords.append(minor7);
        TContentQuestion *q = addQuestion(31, qtMultipleChoice);
        // The engine replaces the marks in double brackets with the name of the note value, in the
        // singular or the plural.
        q->questionText = QStringLiteral("How long is the [[duration=4]]?");
        addChoice(q, QStringLiteral("One [[duration=4]]"), true);
        addChoice(q, QStringLiteral("Two [[duration=8 plural]]"), false);
        q->promptShowType = 22;
        // A display notation stored wrapped over several lines.
        TNotationScore wrapped;
        wrapped.insertPart(-1)->setPlayNotesFromText(QStringLiteral("O5L4CDEFGABC"), &wrapped, 0, 0, true);
        wrapped.syncBarsAndMeasures();
        // Stored wrapped on purpose: the engine has to set one line itself and must not keep what
        // the file says.
        wrapped.justified = njMulti;
        auto *file = new TContentFile;
        file->fileNum = 131;
        file->contentType = ctNotation;
        file->fileName = QStringLiteral("wrapped.xml");
        file->uuid = QUuid::createUuid();
        auto *whole = new TContentExtract;
        whole->extractNum = 1310;
        whole->isDefault = true;
        whole->owner = file;
        file->extracts.add(whole);
        contentFileData().files.append(file);
        contentFileData().addExtract(whole);
        store->items.insert(file->uuid, TNotationDocument::toXml(wrapped));
        auto *qe = new TQuestionExtract;
        qe->questionNum = 31;
        qe->extractUsage = 22;
        qe->extractNum = 1310;
        qe->options = QStringLiteral("View 0;");
        q->extracts.add(qe);
        std::unique_ptr<TDrill> drill = drillFor({31});
        drill->drillOptions.chordSymbolSelection()->setEnabled(26, true);
        // Allowing device 2 is what brings up the solfege ladder; taking it away further down
        // hides it.
        drill->controllers.setAllowed(2, true);
        TSolfegeOptions &solfege = drill->drillOptions.solfege;
        solfege.style = 1;
        // Starts from G, so that the C found after preparing shows the engine has set the key and
        // not left an old one.
        solfege.setKey(TNoteNameClass::nnG, TPitch(TNoteNameClass::nnC, 5), true, 0, 1);
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        // Every score of the question shows the selected symbol.
        const QMap<QString, QString> map{{QStringLiteral("19"), QStringLiteral("m!7")}};
        // The engine keys the map by chord number and the scores by the same number as text.
        QCOMPARE(info->chordSymbolMap, (QMap<int, QString>{{19, QStringLiteral("m!7")}}));
        for (TNotationScore *score : {info->correctNotation.get(), info->workingNotation.get(),
                                      info->displayNotation.get(), info->answerNotation.get(),
                                      info->resultNotation.get()})
            QCOMPARE(score->jazzNameMap, map);
        // Eight crotchets make two bars, so the whole notation arrives although its line breaks
        // are dropped.
        QCOMPARE(info->displayNotation->barCount(), 2);
        // Shown on one line, nothing selected.
        QCOMPARE(info->displayNotation->justified, int(njSingle));
        QCOMPARE(info->displayNotation->mouseMode, int(nmmNothing));
        // Choice texts in the drill's note-value names.
        QCOMPARE(info->entries.at(0).text, QStringLiteral("One quarter note"));
        // The plural in the mark turns eighth note into eighth notes; the count in the text is not
        // looked at.
        QCOMPARE(info->entries.at(1).text, QStringLiteral("Two eighth notes"));
        QCOMPARE(info->durationText(q->questionText), QStringLiteral("How long is the quarter note?"));
        // The ladder the level allows, in C major from do.
        QVERIFY(solfege.showWindow);
        QCOMPARE(solfege.tonic, TNoteNameClass::nnC);
        QCOMPARE(solfege.octaveCount, 2);
        QVERIFY(info->playNotes.tracks.isEmpty());

        // British names for the same question asked again; no ladder.
        drill->drillOptions.rhythmUS = false;
        drill->controllers.setAllowed(2, false);
        QCOMPARE(info->prepareQuestion(), QString());
        QCOMPARE(info->entries.at(1).text, QStringLiteral("Two quavers"));
        QVERIFY(!solfege.showWindow);
        // Without a selected symbol the chord has no text.
        drill->drillOptions.chordSymbolSelection()->setEnabled(26, false);
        QCOMPARE(info->prepareQuestion(), QString());
        QVERIFY(info->workingNotation->jazzNameMap.isEmpty());
        // The chord list is global, so the added chord must not reach the tests that follow.
        TChordData::instance().chords.clear();
    }

    void reviewMeasures()
    {
        std::unique_ptr<TDrill> drill = drillFor({5});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        TContentQuestion q;
        q.questionType = qtNotate;
        q.assessType = 2;
        q.playPianoInstead = true;
        info->question = &q;
        fillMelody(*info->correctNotation, QStringLiteral("O5L4CDEF"));
        fillMelody(*info->answerNotation, QStringLiteral("O5L4CDEG"));
        // Wraps the key before it is reviewed, so the single line found below must come from the
        // review.
        info->correctNotation->justified = njMulti;
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());
        drill->answerCorrect = false;
        QWidget host;
        TResultForm *page = info->createResultWidget(&host);
        auto *frame = page->findChild<TGenericDrillResult *>();
        QVERIFY(frame);
        TNotation *answer = frame->incorrect()->notation();
        // Kept as a number, because the shared page is filled anew further down and this notation
        // may be gone by the time the height is needed.
        const int answerHeight = answer->minimumHeight();
        auto noteOf = [](TNotationScore &score, int index) {
            return score.partAt(0)->measureAt(0)->voiceAt(0)->event(index)->notes.note(0);
        };
        // The student's copy shows the wrong note in the marking colour, also
        // once it is laid out again (the event's colour is what is drawn).
        auto eventOf = [](TNotationScore &score, int index) {
            return score.partAt(0)->measureAt(0)->voiceAt(0)->event(index);
        };
        answer->relayout();
        // Index 3 is the G given in place of F. The right note before it stays black, and so does
        // the key's own fourth note.
        QCOMPARE(eventOf(*answer, 3)->colour, QColor(Qt::red));
        QCOMPARE(noteOf(*answer, 3)->colour, QColor(Qt::red));
        QCOMPARE(eventOf(*answer, 2)->colour, QColor(Qt::black));
        QCOMPARE(eventOf(*frame->correct()->notation(), 3)->colour, QColor(Qt::black));
        frame->resize(500, 400);
        QVERIFY(frame->grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/drills/generic/review-notate-marks.png")));
        // Both on one line, and both play on the piano.
        QCOMPARE(frame->correct()->notation()->justified, int(njSingle));
        QCOMPARE(answer->justified, int(njSingle));
        QVERIFY(answer->resetMelodicPrograms);
        QVERIFY(frame->correct()->notation()->resetMelodicPrograms);
        // Room for both notations and both sections; the page takes it.
        QCOMPARE(frame->extraWidth(), 50);
        const int heights = frame->correct()->notation()->minimumHeight() + answer->minimumHeight();
        // A wrong answer adds 120 to the heights of both notations as room for the two sections.
        QCOMPARE(frame->accumulatedHeight(), heights + 120);
        // The wider notation counts, plus 80: widths of 300 and 320 give 400. The extra 50 of a
        // wrong answer is not part of this figure.
        QCOMPARE(frame->largestWidth(), std::max(frame->correct()->notation()->requiredWidth(false),
                                                 answer->requiredWidth(false)) + 80);
        QVERIFY(frame->scrollLayout()->stretch(0) >= 38 + frame->correct()->totalStretch());
        QVERIFY(frame->scrollLayout()->stretch(1) >= 38 + frame->incorrect()->totalStretch());
        const QSize wrongSize = page->size();
        QCOMPARE(wrongSize.width(), frame->largestWidth());
        QCOMPARE(page->preferredSize, wrongSize);
        // The shared page does not grow from one review to the next.
        page = info->createResultWidget(&host);
        // Filling the page a second time must start from its own size. Adding to the last size
        // would make it grow with each question.
        QCOMPARE(page->size(), wrongSize);

        // A right answer adds the key alone, without the sections' room.
        info->answerNotation.reset(new TNotationScore);
        fillMelody(*info->answerNotation, QStringLiteral("O5L4CDEF"));
        QCOMPARE(info->isAnswerCorrect(), QString());
        drill->answerCorrect = true;
        page = info->createResultWidget(&host);
        frame = page->findChild<TGenericDrillResult *>();
        QCOMPARE(frame->extraWidth(), 0);
        QCOMPARE(frame->accumulatedHeight(), frame->correct()->notation()->minimumHeight());
        // A right answer drops the student's notation and the 120 for the sections, so the page is
        // lower by just these two.
        QCOMPARE(page->height(), wrongSize.height() - answerHeight - 120);
        // A text review keeps the page's width.
        q.questionType = qtText;
        info->answerText = QStringLiteral("A waltz");
        page = info->createResultWidget(&host);
        frame = page->findChild<TGenericDrillResult *>();
        // A text review has no notation to measure, so its width of 0 must not be taken over by
        // the page.
        QCOMPARE(frame->largestWidth(), 0);
        QVERIFY(page->width() > 0);
        QCOMPARE(frame->correct()->label()->text(), QStringLiteral("A waltz"));
        info->question = nullptr;
    }

    void choiceNotationReview()
    {
        // Two notation choices: bars 2-3 of the scale (right) or all of it.
        TContentQuestion *q = addQuestion(32, qtMultipleChoice);
        q->choiceExtractType = 3;
        q->playPianoInstead = true;
        addChoice(q, QStringLiteral("The middle"), true);
        addChoice(q, QStringLiteral("All of it"), false);
        for (int i = 0; i < 2; ++i) {
            auto *qe = new TQuestionExtract;
            qe->questionNum = 32;
            qe->extractUsage = 3;
            // Choice numbers count from 1 while the list counts from 0, so the first extract gets
            // 1.
            qe->choiceSeq = i + 1;
            // The right choice is the cut of two bars and the wrong one the whole scale. Their
            // lengths show below which notation is where.
            qe->extractNum = i == 0 ? 1300 : 1301;
            qe->options = QStringLiteral("View 0;");
            q->choices.at(i)->extracts.add(qe);
        }
        std::unique_ptr<TDrill> drill = drillFor({32});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        QCOMPARE(info->entries.at(0).notation->barCount(), 2);
        QCOMPARE(info->entries.at(1).notation->barCount(), 4);
        info->setChosenIndex(1);
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());
        TGenericDrillResult wrong;
        wrong.build(*info, true);
        TNotation *right = wrong.correct()->notation();
        TNotation *chosen = wrong.incorrect()->notation();
        QCOMPARE(right->barCount(), 2);
        QCOMPARE(chosen->barCount(), 4);
        for (TNotation *shown : {right, chosen}) {
            QCOMPARE(shown->mouseMode, int(nmmSelectToPlay));
            QVERIFY(shown->resetMelodicPrograms);
            QCOMPARE(shown->justified, int(njSingle));
        }
        // The widest choice notation, with the room of a wrong answer.
        QCOMPARE(wrong.extraWidth(), 50);
        // A wrong choice adds both its extra 50 and the usual 80, so widths of 300 and 400 give
        // 530. A right one adds the 80 alone.
        QCOMPARE(wrong.largestWidth(), std::max(right->requiredWidth(false), chosen->requiredWidth(false)) + 50 + 80);
        // The height has the 120 for the sections but not the notations themselves, unlike the
        // review of a written notation.
        QCOMPARE(wrong.accumulatedHeight(), 120);
        info->setChosenIndex(0);
        QCOMPARE(info->isAnswerCorrect(), QString());
        TGenericDrillResult good;
        good.build(*info, false);
        QCOMPARE(good.largestWidth(), good.correct()->notation()->requiredWidth(false) + 80);
        QCOMPARE(good.accumulatedHeight(), 0);
    }

    void reviews()
    {
        std::unique_ptr<TDrill> drill = drillFor({5});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        QWidget host;
        // A right answer reviews alone: no "Your answer", no titles.
        info->setChosenIndex(0);
        QCOMPARE(info->isAnswerCorrect(), QString());
        {
            TGenericDrillResult right;
            right.build(*info, false);
            QVERIFY(right.incorrectGroup()->isHidden());
            // The section title is found by object name, as the frame has no accessor for it in
            // use here.
            QVERIFY(right.findChild<QLabel *>(QStringLiteral("correctSection"))->isHidden());
            QCOMPARE(right.correct()->label()->text(), QStringLiteral("Major"));
            // The other correct choice follows the chosen one.
            QCOMPARE(right.correctLayout()->count(), 2);
            // The first place holds the chosen answer, so the other right choice is looked up at
            // index 1.
            auto *other = qobject_cast<TGenericTopicResultGroup *>(right.correctLayout()->itemAt(1)->widget());
            QVERIFY(other);
            QCOMPARE(other->label()->text(), QStringLiteral("Major too"));
        }
        // The other correct choice chosen: it comes first, the first one after it.
        info->setChosenIndex(2);
        QCOMPARE(info->isAnswerCorrect(), QString());
        {
            TGenericDrillResult right;
            right.build(*info, false);
            // The order follows the student's choice and not the question's list, where Major
            // comes first.
            QCOMPARE(right.correct()->label()->text(), QStringLiteral("Major too"));
            QCOMPARE(right.correctLayout()->count(), 2);
        }
        // A wrong one lists every correct choice and the student's.
        info->setChosenIndex(1);
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());
        TGenericDrillResult wrong;
        wrong.build(*info, true);
        QVERIFY(!wrong.incorrectGroup()->isHidden());
        QCOMPARE(wrong.findChild<QLabel *>(QStringLiteral("incorrectSection"))->text(), QStringLiteral("Your answer"));
        // Both right choices are listed on the right side of the review, and the student's wrong
        // one is in its own group.
        QCOMPARE(wrong.correctLayout()->count(), 2);
        QCOMPARE(wrong.incorrect()->label()->text(), QStringLiteral("Minor"));
        // The direct review above got the wrong answer through its argument; the page takes it
        // from the drill, so the flag has to be set first.
        drill->answerCorrect = false;
        TResultForm *page = info->createResultWidget(&host);
        QVERIFY(page);
        wrong.resize(400, 300);
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/tests/drills/generic/review-wrong.png");
        QVERIFY(wrong.grab().save(path));
    }
};

QTEST_MAIN(TestGenericEngine)
#include "tst_genericengine.moc"
