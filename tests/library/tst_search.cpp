/*
 * Runs TContentSearch over a small library of files, extracts and questions held in global
 * containers, and checks how text is split into terms and which objects end up marked.
 * initTestCase loads the theory tables from a database built by scripts and then registers the
 * objects, so it has to succeed before the other slots mean anything. The search leaves its result
 * in searchMatched and similar fields of the shared objects, so a test must run its own search
 * before it reads them. Pairs of slots with the _data suffix supply rows of text and expected
 * outcome.
 */
#include <QtTest>

#include "core/taskresult.h"
#include "library/contentfile.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "library/contentsearch.h"
#include "tests/support/firebirdfixture.h"
#include "theory/composers.h"
#include "theory/key.h"
#include "theory/timesig.h"

namespace {

// Shared by the composer registered in initTestCase and by the score, since a file refers to its
// composer by number. If the two differed, the "Bach" rows would find nothing.
const int bachNum = 1000001;

TContentFile *addFile(int num, int type, int composer, const QString &name)
{
    auto *f = new TContentFile;
    f->fileNum = num;
    f->contentType = type;
    f->composerNum = composer;
    f->fileName = name;
    contentFileData().files.append(f);
    return f;
}

// Links the extract both ways: it points to its owner and copies the owner's number, and it is
// entered in the file's own list as well as the global one. The file must therefore have its
// number before this is called.
TContentExtract *addExtract(TContentFile *f, int num, bool isDefault, const QString &name)
{
    auto *x = new TContentExtract;
    x->owner = f;
    x->fileNum = f->fileNum;
    x->extractNum = num;
    x->isDefault = isDefault;
    x->name = name;
    f->extracts.add(x);
    contentFileData().addExtract(x);
    return x;
}

// Registers the question at once and returns the pointer, so the caller can still set fields such
// as promptPlayType afterwards.
TContentQuestion *addQuestion(int num, const QString &name, int type)
{
    auto *q = new TContentQuestion;
    q->questionNum = num;
    q->name = name;
    q->questionType = type;
    contentQuestionData().questions.add(q);
    return q;
}

// Ties a question to an extract by number alone; nothing here checks that the extract exists. For
// example, question 1000001 with extract 1000004 leads to "Song" and so to the recording.
void useExtract(TContentQuestion *q, int usage, int extractNum)
{
    auto *e = new TQuestionExtract;
    e->questionNum = q->questionNum;
    e->extractUsage = usage;
    e->extractNum = extractNum;
    q->extracts.add(e);
}

} // namespace

class TestLibrarySearch : public QObject
{
    Q_OBJECT
    TFirebirdFixture main;
    // These pointers are set once and used by all the slots that check files or extracts. A test
    // that changes one of the objects must put it back, as composerJustAdded does with
    // composerNum.
    TContentFile *score = nullptr;
    TContentFile *picture = nullptr;
    TContentFile *recording = nullptr;
    TContentExtract *scoreWhole = nullptr;
    TContentExtract *scorePart = nullptr;

private slots:
    void initTestCase()
    {
        // The two loads below read from this database, so it must exist first. A failure here
        // makes Qt Test skip the test functions.
        QVERIFY2(main.createFromScripts({QStringLiteral("database/sql/schema/200_theory.sql"),
                                         QStringLiteral("database/sql/content/200_theory.sql")}),
                 qPrintable(main.lastError()));
        TTaskResult r;
        QVERIFY2(timeSigData().readDB(r, main.database()), qPrintable(r.text()));
        QVERIFY2(tonalityData().load(r, main.database()), qPrintable(r.text()));
        auto *bach = new TComposerItem;
        bach->composerNum = bachNum;
        bach->firstName = QStringLiteral("Johann Sebastian");
        bach->lastName = QStringLiteral("Bach");
        TComposerData::instance().add(bach);

        // An 8-bar notation file in common time, D major at 120, with a
        // 4-bar extract in 3/4.
        score = addFile(1000001, ctNotation, bachNum, QStringLiteral("minuet.mxl"));
        scoreWhole = addExtract(score, 1000001, true, QStringLiteral("Minuet"));
        scoreWhole->startKeySig = 2;
        scoreWhole->startTonality = TTonalityClass::tonMajor;
        // Stored as common time and not as 4/4, so that the "4/4" row proves the search treats the
        // two as the same metre.
        scoreWhole->timeSig = TTimeSigClass::tsC;
        scoreWhole->startTempo = 120;
        scoreWhole->endPos = 8;
        scorePart = addExtract(score, 1000002, false, QStringLiteral("Trio"));
        scorePart->startPos = 1;
        scorePart->endPos = 4;
        scorePart->timeSig = TTimeSigClass::ts34;
        // One flat in a minor mode is D minor, while two sharps in major above are D major. The
        // extracts share a tonic but not a key, which lets the key rows tell them apart.
        scorePart->startKeySig = -1;
        scorePart->startTonality = TTonalityClass::tonMelodicMinor;
        scorePart->startTempo = 100;
        // A picture with the same musical properties.
        picture = addFile(1000002, ctImage, 0, QStringLiteral("portrait.png"));
        // Key, metre, tempo and length are filled in on purpose: the rows for "D major", "4/4",
        // "120" and "8 bars" expect no match here, which shows that such values do not count for
        // an image.
        TContentExtract *p = addExtract(picture, 1000003, true, QStringLiteral("Portrait"));
        p->startKeySig = 2;
        p->timeSig = TTimeSigClass::ts44;
        p->startTempo = 120;
        p->endPos = 8;
        recording = addFile(1000003, ctAudio, 0, QStringLiteral("song.ogg"));
        addExtract(recording, 1000004, true, QStringLiteral("Song"));

        TContentQuestion *q = addQuestion(1000001, QStringLiteral("Hear the song"), qtMultipleChoice);
        // The play type equals the usage given to the linked extract, 20 here and 23 for the next
        // question. One leads to an audio file and the other to notation, which the two playback
        // rows rely on.
        q->promptPlayType = 20;
        useExtract(q, 20, 1000004);
        q = addQuestion(1000002, QStringLiteral("Interval quiz"), qtNotate);
        q->promptPlayType = 23;
        useExtract(q, 23, 1000001);
        // Has no extract at all, which makes it the one question that questionsWithoutMedia has to
        // return.
        addQuestion(1000003, QStringLiteral("Tap along"), qtTapping);
    }

    void cleanupTestCase()
    {
        contentQuestionData().questions.clear();
        contentFileData().clear();
    }

    void parsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<int>("kind");  // a criterion of the first term, 0 none
        QTest::addColumn<int>("value"); // -1: any value
        QTest::addColumn<bool>("only"); // every criterion of the first term has that kind

        // The expected code comes from TKey itself, so the "key" row does not depend on how keys
        // are numbered.
        const int dMajor = TKey::fromFifths(2, TTonalityClass::tonMajor).code();
        QTest::newRow("bars") << "8 bars" << QStringList{"8 bars"} << 12 << 8 << true;
        QTest::newRow("bars upper") << "8 BARS" << QStringList{"8 BARS"} << 12 << 8 << true;
        QTest::newRow("bar joined") << "12bar" << QStringList{"12bar"} << 12 << 12 << true;
        QTest::newRow("bars and key") << "8 bars, D major" << QStringList{"8 bars", "D major"} << 12 << 8 << true;
        QTest::newRow("tempo") << "120" << QStringList{"120"} << 6 << 120 << true;
        // A bare number becomes a tempo only within a range: 120 does, 40 and 400 do not. The
        // value -2 means that no criterion of the given kind may appear, and the term is free to
        // have others.
        QTest::newRow("below tempo") << "40" << QStringList{"40"} << 6 << -2 << false;
        QTest::newRow("above tempo") << "400" << QStringList{"400"} << 6 << -2 << false;
        QTest::newRow("tonality") << "major" << QStringList{"major"} << 3 << int(TTonalityClass::tonMajor) << true;
        QTest::newRow("key") << "D major" << QStringList{"D major"} << 5 << dMajor << true;
        QTest::newRow("metre") << "4/4" << QStringList{"4/4"} << 8 << int(TTimeSigClass::ts44) << true;
        QTest::newRow("half metre") << "4/" << QStringList{"4/"} << 8 << -2 << false;
        // A quoted phrase loses its quotes and comes before the loose words, even when it was
        // typed after them. Without a closing quote, as in the next row, the mark stays part of
        // the word and the space separates the words.
        QTest::newRow("phrase and word") << "song \"interval quiz\"" << QStringList{"interval quiz", "song"} << 0 << 0
                                         << false;
        QTest::newRow("unpaired quote") << "\"minuet trio" << QStringList{"\"minuet", "trio"} << 0 << 0 << false;
        QTest::newRow("empty") << "" << QStringList{} << 0 << 0 << false;
        QTest::newRow("blank") << "   " << QStringList{} << 0 << 0 << false;
        // parsing() recognises this row by its text and requires an empty criteria list. The other
        // rows of kind 0 check the terms only.
        QTest::newRow("free word") << "zebra" << QStringList{"zebra"} << 0 << 0 << false;
    }

    void parsing()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, terms);
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(bool, only);
        TContentSearch s;
        s.setText(text);
        QStringList got;
        for (const TContentSearchTerm &t : s.terms())
            got.append(t.text);
        QCOMPARE(got, terms);
        // constFirst() below must not be called on an empty list, which is what the empty and
        // blank rows produce.
        if (terms.isEmpty())
            return;
        const TContentSearchTerm &first = s.terms().constFirst();
        if (kind == 0 && value == 0 && terms.first() == QLatin1String("zebra"))
            QVERIFY(first.criteria.isEmpty());
        if (kind == 0)
            return;
        bool found = false;
        for (const auto &c : first.criteria) {
            // A negative value accepts any value of that kind. For "40" the row has kind 6 and
            // value -2, so one tempo criterion would set found, and the last comparison expects
            // false. For "8 bars" the value must be exactly 8.
            if (c.first == kind && (value < 0 || c.second == value))
                found = true;
            if (only)
                QVERIFY2(c.first == kind, qPrintable(QStringLiteral("kind %1").arg(c.first)));
        }
        QCOMPARE(found, value != -2);
    }

    void matchingExtracts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("score");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("trio");
        QTest::addColumn<bool>("picture");

        // An inner extract counts the matches of its file's default extract.
        QTest::newRow("common time finds 4/4") << "4/4" << true << true << true << false;
        // A file counts as matched when one of its extracts is: here the trio alone is in 3/4, yet
        // the score is true.
        QTest::newRow("metre of an extract") << "3/4" << true << false << true << false;
        QTest::newRow("key") << "D major" << true << true << true << false;
        QTest::newRow("melodic minor in its key") << "D minor" << true << false << true << false;
        QTest::newRow("tempo") << "120" << true << true << true << false;
        QTest::newRow("bars") << "8 bars" << true << true << true << false;
        QTest::newRow("extract name") << "trio" << true << false << true << false;
        QTest::newRow("composer") << "Bach" << true << true << true << false;
        QTest::newRow("image type") << "image" << false << false << false << true;
        // One extract has to meet both terms. Bach fits the whole minuet as well, but 3/4 does
        // not, so the trio alone remains.
        QTest::newRow("two terms") << "Bach, 3/4" << true << false << true << false;
        QTest::newRow("nothing") << "zebra" << false << false << false << false;
    }

    void matchingExtracts()
    {
        QFETCH(QString, text);
        QFETCH(bool, score);
        QFETCH(bool, whole);
        QFETCH(bool, trio);
        QFETCH(bool, picture);
        TContentSearch s;
        // The result tells whether the text held anything to look for, not whether something was
        // found: it is true even for "zebra" and false for blank text.
        QVERIFY(s.search(text, 0));
        // QFETCH declares locals named score and picture that hide the members, hence this->.
        QCOMPARE(this->score->searchMatched, score);
        QCOMPARE(scoreWhole->searchMatched, whole);
        QCOMPARE(scorePart->searchMatched, trio);
        QCOMPARE(this->picture->searchMatched, picture);
    }

    void emptyMatchesEverything()
    {
        TContentSearch s;
        QVERIFY(!s.search(QStringLiteral("  "), 0));
        QVERIFY(score->searchMatched && picture->searchMatched && recording->searchMatched);
        QCOMPARE(s.questionsMatching(QString(), {}, 0).size(), 3);
        QCOMPARE(s.questionsWithoutMedia(), QList<int>{1000003});
    }

    void matchingQuestions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("questions");

        QTest::newRow("audio playback") << "audio playback" << QList<int>{1000001};
        QTest::newRow("notation playback") << "notation playback" << QList<int>{1000002};
        // The terms of one question may be met in different places: the first by its own name, the
        // second by the composer of the file it uses.
        QTest::newRow("name and composer") << "interval quiz, Bach" << QList<int>{1000002};
        QTest::newRow("question type") << "tapping" << QList<int>{1000003};
        QTest::newRow("through the file's key") << "D major" << QList<int>{1000002};
    }

    void matchingQuestions()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, questions);
        TContentSearch s;
        QList<int> got;
        for (const auto &row : s.questionsMatching(text, {}, 0))
            got.append(row.first);
        QCOMPARE(got, questions);
        // The list returned above and the flags on the questions are separate results. The loop
        // visits all questions, so a flag wrongly set fails just like one that is missing.
        s.search(text, 0);
        for (int i = 0; i < contentQuestionData().questions.count(); ++i) {
            const TContentQuestion *q = contentQuestionData().questions.at(i);
            QCOMPARE(q->searchMatched, questions.contains(q->questionNum));
        }
    }

    void questionMarksItsFile()
    {
        TContentSearch s;
        // The words fit question 1000001, whose extract belongs to the recording, so the match
        // travels from question to file. The score stays unmarked because its question plays
        // notation.
        s.search(QStringLiteral("audio playback"), 0);
        QVERIFY(recording->searchReferenced && recording->searchMatched);
        QCOMPARE(recording->searchQuestionNums, QList<int>{1000001});
        QVERIFY(!score->searchMatched);
    }

    void excludedQuestionsAreSkipped()
    {
        TContentSearch s;
        // The same text without the exclusion yields exactly this question in matchingQuestions,
        // so an empty result can come only from the excluded number.
        QVERIFY(s.questionsMatching(QStringLiteral("audio playback"), {1000001}, 0).isEmpty());
    }

    void filesOfOneType()
    {
        TContentSearch s;
        // Empty text marks everything first, so the false flags below prove that filesOfType
        // cleared them.
        s.search(QString(), 0);
        s.filesOfType(QStringLiteral("D major"), ctImage);
        QVERIFY(!picture->searchMatched); // an image has no key
        QVERIFY(!score->searchMatched);   // other types only cleared
        s.filesOfType(QStringLiteral("portrait"), ctImage);
        QVERIFY(picture->searchMatched);
    }

    void composerJustAdded()
    {
        TContentSearch s;
        // Searching before the composer exists makes sure that the later match comes from the
        // update and not from a first build.
        s.search(QStringLiteral("Wieck"), 0);
        QVERIFY(!recording->searchMatched);
        auto *clara = new TComposerItem;
        clara->composerNum = 1000002;
        clara->firstName = QStringLiteral("Clara");
        clara->lastName = QStringLiteral("Wieck");
        TComposerData::instance().add(clara);
        recording->composerNum = 1000002;
        const int before = TContentSearch::dictionarySize();
        TContentSearch::composersChanged();
        s.search(QStringLiteral("Wieck"), 0);
        QVERIFY(recording->searchMatched);
        // One new composer adds one entry. Clearing the dictionary and searching again must arrive
        // at the same size, so the update and a rebuild agree.
        QCOMPARE(TContentSearch::dictionarySize(), before + 1);
        TContentSearch::clearDictionary();
        s.search(QStringLiteral("Wieck"), 0);
        QCOMPARE(TContentSearch::dictionarySize(), before + 1);
        recording->composerNum = 0;
    }
};

QTEST_MAIN(TestLibrarySearch)
#include "tst_search.moc"
