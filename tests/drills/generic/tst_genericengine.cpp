#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

#include "core/taskresult.h"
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
#include "notation/score.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"

namespace {

// Media bytes from memory.
class TMemoryStore : public TContentFileStore
{
public:
    QHash<QUuid, QByteArray> items;
    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &) override
    {
        data = items.value(uuid);
        return items.contains(uuid);
    }
    bool store(QUuid &, QIODevice *, const QString &, TTaskResult &) override { return false; }
    bool forget(const QUuid &, TTaskResult &) override { return true; }
    void clearCache() override {}
};

TContentQuestion *addQuestion(int num, int type)
{
    auto *q = new TContentQuestion;
    q->questionNum = num;
    q->name = QStringLiteral("Question %1").arg(num);
    q->instructions = QStringLiteral("Listen and answer.");
    q->questionType = type;
    q->choicePositionRandom = false;
    contentQuestionData().questions.add(q);
    return q;
}

void addChoice(TContentQuestion *q, const QString &text, bool correct)
{
    auto *c = new TQuestionChoice;
    c->question = q;
    c->questionNum = q->questionNum;
    c->choiceSeq = q->nextChoiceSeq();
    c->text = text;
    c->isCorrect = correct;
    q->choices.add(c);
}

} // namespace

class TestGenericEngine : public QObject
{
    Q_OBJECT
    TMemoryStore *store = nullptr;

    std::unique_ptr<TDrill> drillFor(const QList<int> &sequence)
    {
        std::unique_ptr<TDrill> drill(new TGenericDrill(nullptr));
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
        TContentQuestion *five = addQuestion(5, qtMultipleChoice);
        addChoice(five, QStringLiteral("Major"), true);
        addChoice(five, QStringLiteral("Minor"), false);
        addChoice(five, QStringLiteral("Major too"), true);
        addQuestion(9, qtText);
        addChoice(addQuestion(11, qtMultipleChoice), QStringLiteral("Alone"), true);
        // A picture prompt whose bytes are not a picture.
        TContentQuestion *image = addQuestion(12, qtText);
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
        contentFileData().addExtract(x);
        store->items.insert(file->uuid, QByteArray("not a picture"));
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
    }

    void levelEditorClicks()
    {
        std::unique_ptr<TDrill> drill = drillFor({5});
        auto *level = qobject_cast<TGenericLevel *>(drill->currentTopicLevel());
        QVERIFY(level);
        TGenericLevelEditor editor;
        editor.setLevel(drill.get());
        editor.readLevel();
        TSelectControllers *controllers = editor.selectControllers();
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTest::mouseClick(controllers->deviceBox(0), Qt::LeftButton);
        QTest::mouseClick(controllers->deviceBox(1), Qt::LeftButton);
        editor.writeLevel();
        QVERIFY(level->controllers.isAllowed(0));
        QVERIFY(level->controllers.isAllowed(1));
        QVERIFY(!level->controllers.isAllowed(3));
        QVERIFY(level->subLevelsModified);
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/tests/drills/generic/level-editor.png");
        QVERIFY(editor.grab().save(path));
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
        QCOMPARE(info->isAnswerCorrect(), QStringLiteral("isAnswerCorrect: No answer selected, or invalid index."));
        info->setChosenIndex(2);
        QCOMPARE(info->isAnswerCorrect(), QString());
        info->setChosenIndex(1);
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());

        // Text entries and teacher-assessed notation wait for the teacher.
        for (int type : {int(qtText), int(qtNotate)}) {
            TContentQuestion q;
            q.questionType = type;
            q.assessType = 1;
            info->question = &q;
            drill->evaluateAnswerLater = false;
            QCOMPARE(info->isAnswerCorrect(), QStringLiteral("Your teacher will assess your answer later."));
            QVERIFY(drill->evaluateAnswerLater);
            QCOMPARE(info->informationText(), QString());
            info->question = nullptr;
        }
    }

    void barHighlights()
    {
        std::unique_ptr<TDrill> drill = drillFor({5});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        TContentQuestion q;
        q.questionType = qtHighlight;
        q.enterHighlightType = 1;
        info->question = &q;
        for (TNotationScore *score : {info->correctNotation.get(), info->answerNotation.get()}) {
            TNotationPart *part = score->insertPart(-1);
            for (int b = 0; b < 4; ++b)
                part->measure(b);
            score->syncBarsAndMeasures();
        }
        // The key highlights bars 2 and 3; the student also bar 4.
        for (int b : {1, 2}) {
            info->correctNotation->partAt(0)->measure(b)->select(true, 2);
            info->answerNotation->partAt(0)->measure(b)->select(true, 2);
        }
        info->answerNotation->partAt(0)->measure(3)->select(true, 2);
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());
        QCOMPARE(drill->complexExpected, 3);
        QCOMPARE(drill->complexIncorrect, 1);
        QCOMPARE(drill->complexCorrect, 2);
        QCOMPARE(info->markTally.at(1), 2);
        QCOMPARE(info->markTally.at(6), 1);
        info->answerNotation->partAt(0)->measure(3)->select(false, 2);
        QCOMPARE(info->isAnswerCorrect(), QString());
        info->question = nullptr;
    }

    void editableVoices()
    {
        std::unique_ptr<TDrill> drill = drillFor({5});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        TContentQuestion q;
        q.questionType = qtNotate;
        info->question = &q;
        info->workingTitle = QStringLiteral("Melody");
        QCOMPARE(info->checkQuestionNotation(false), QStringLiteral("The notation selected for the question ('Melody') does not have any bars."));
        TNotationPart *part = info->workingNotation->insertPart(-1);
        part->partName = QStringLiteral("Flute");
        part->measure(0)->voice(2);
        info->workingNotation->syncBarsAndMeasures();
        QCOMPARE(info->checkQuestionNotation(false),
                 QStringLiteral("The notation selected for the question ('Melody') does not have any parts marked editable."));
        part->editable = true;
        QCOMPARE(info->checkQuestionNotation(false),
                 QStringLiteral("In the notation selected for the question ('Melody'), part 'Flute' has 3 voices marked "
                                "editable, which is more than the maximum allowed of 2."));
        info->question = nullptr;
    }

    void cadenceCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("pattern");
        QTest::addColumn<bool>("minor");
        QTest::newRow("0 V-I") << 0 << 2 << false;
        QTest::newRow("1 V-i") << 1 << 2 << true;
        QTest::newRow("2 V7-I") << 2 << 3 << false;
        QTest::newRow("3 V7-i") << 3 << 3 << true;
    }
    void cadenceCodes()
    {
        QFETCH(int, code);
        TContentQuestion *q = contentQuestionData().question(9);
        q->startingType = 5;
        q->startingTonality = code;
        std::unique_ptr<TDrill> drill = drillFor({9});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        q->startingType = 0;
        QFETCH(int, pattern);
        QFETCH(bool, minor);
        QCOMPARE(info->startingPattern, pattern);
        QCOMPARE(info->startingMinor, minor);
        QVERIFY(info->startingReady && info->hasPrompt);
    }

    void reviews()
    {
        std::unique_ptr<TDrill> drill = drillFor({5});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill->ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        QWidget host;
        // A right answer reviews alone: no "Your Answer", no titles.
        info->setChosenIndex(0);
        QCOMPARE(info->isAnswerCorrect(), QString());
        {
            TGenericDrillResult right;
            right.build(*info, false);
            QVERIFY(right.incorrectGroup()->isHidden());
            QVERIFY(right.findChild<QLabel *>(QStringLiteral("correctSection"))->isHidden());
            QCOMPARE(right.correct()->label()->text(), QStringLiteral("Major"));
            QCOMPARE(right.correctLayout()->count(), 1);
        }
        // A wrong one lists every correct choice and the student's.
        info->setChosenIndex(1);
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());
        TGenericDrillResult wrong;
        wrong.build(*info, true);
        QVERIFY(!wrong.incorrectGroup()->isHidden());
        QCOMPARE(wrong.findChild<QLabel *>(QStringLiteral("incorrectSection"))->text(), QStringLiteral("Your Answer"));
        QCOMPARE(wrong.correctLayout()->count(), 2);
        QCOMPARE(wrong.incorrect()->label()->text(), QStringLiteral("Minor"));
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
