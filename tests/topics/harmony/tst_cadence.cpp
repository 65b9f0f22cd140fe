/*
 * Exercises the cadence drill against a Firebird database built from the project scripts.
 * initTestCase fills the shared TCadenceMidiFileList from that database, and the later tests draw
 * their recordings from it. Tests that generate questions build a Drill, set choices directly on
 * its level, seed the random source, call generateQuestion and then read the outcome from the
 * drill's public fields. An error text returned by generateQuestion, check or isAnswerCorrect
 * means failure or a wrong answer, and an empty one means success. Two tests empty the shared list
 * for a while and put the rows back in their old order, because the tests after them need it.
 */
#include <QtTest>

#include "drills/drillquestion.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSqlQuery>

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/topiclevelbatch.h"
#include "notation/io/notationdocument.h"
#include "notation/symbols/part.h"
#include "tests/leveleditors/shots.h"
#include "tests/support/firebirdfixture.h"
#include "theory/cadencefiles.h"
#include "topics/harmony/scaddrill.h"
#include "topics/harmony/scaddrillform.h"
#include "topics/harmony/scadlevel.h"
#include "topics/harmony/scadleveleditor.h"
#include "topics/harmony/scadtopic.h"
#include "widgets/checkboxlist.h"

namespace {

// A drill with one level already selected, so a test can change `level` and call generateQuestion
// at once. The level keeps its default fields until the test or validLevel sets them.
struct Drill {
    Drill() : drill(&cadTopic())
    {
        level = new TSCadLevel(&drill);
        level->setTopic(&cadTopic());
        // Marks the list as not owning its levels before the level goes in; the level was
        // constructed with the drill as its argument.
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        // Index of the level just appended, which is the list's sole entry.
        drill.currentLevel = 0;
    }
    TSCadDrill drill;
    TSCadLevel *level;
};

// Finds a widget by object name at whatever depth it is nested, since findChild searches
// recursively by default. The names are plain strings, so renaming an object in a form breaks the
// lookup at run time and not at compile time.
template <class T>
T *child(QObject *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    Q_ASSERT(w);
    return w;
}

// The smallest choice that check() accepts: one key mode, one kind of answer with two entries, and
// one way of playing. Tests start here and then break or extend single fields.
void validLevel(TSCadLevel &l)
{
    l.major = true;
    l.cadenceNames = true;
    l.names = {0, 1};
    l.play[0] = true;
}

} // namespace

// Cadence recognition: the level and its check, the answer choices, the
// editor, question generation over the supplied recordings, judging and
// the window.
class TestCadence : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

private slots:
    // Runs once before the other slots. Topics are registered first because each Drill is built
    // from cadTopic(), and the recordings can be loaded only after the database has been created.
    void initTestCase()
    {
        registerCadenceTopics();
        TNotationDocument::install();
        QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
        TTaskResult r;
        QVERIFY2(TCadenceMidiFileList::instance().load(r, fx.database()), qPrintable(r.text()));
        // Guards the loops over the list further down, which would pass without testing anything
        // if the list were empty.
        QVERIFY(TCadenceMidiFileList::instance().count() >= 34);
    }

    // Walks through the combinations of terminology, answer kind, key mode and play mode and asks
    // for a recording of each. For example, names in terminology 1 with mode 2 in minor keys give
    // 5 first cadences times 3 finals, so 15 filters.
    void everyAskedCadenceHasRecording()
    {
        const TCadenceMidiFileList &files = TCadenceMidiFileList::instance();
        for (int terminology = 0; terminology < 3; ++terminology)
            for (bool names : {true, false})
                for (bool major : {true, false})
                    for (int mode = 0; mode < 3; ++mode) {
                        // Terminology 1 has five cadence names and the others four. The chord
                        // number list has eight entries whatever the terminology.
                        const int count = names ? (terminology == 1 ? 5 : 4) : 8;
                        // A second cadence exists in mode 2 alone. Modes 0 and 1 still need one
                        // pass of the inner loop, hence 1 and not 0.
                        const int finals = mode < 2 ? 1 : (names && terminology == 1 ? 3 : 2);
                        for (int first = 0; first < count; ++first) {
                            // The drill does not ask these in major keys, so a missing recording
                            // there is no error. Chord number 7 is such a case, as the generation
                            // test shows.
                            if (major && !TSCadLevel::allowedInMajor(first))
                                continue;
                            for (int f = 0; f < finals; ++f) {
                                TCadenceFilter filter;
                                filter.cadType1 = first;
                                // -1 stands for "no second cadence", the same mark that
                                // correctSecond carries in questions with one cadence.
                                filter.cadType2 = mode < 2 ? -1 : f;
                                filter.terminology = terminology;
                                filter.useMajor = major;
                                // Modes 1 and 2 are the melody modes; mode 0 plays a lone cadence
                                // after the tonic chord.
                                filter.useMelody = mode > 0;
                                filter.useNames = names;
                                QVERIFY2(files.randomFile(filter),
                                         qPrintable(QStringLiteral("terminology %1 names %2 major %3 mode %4 ids %5 %6")
                                                        .arg(terminology).arg(names).arg(major).arg(mode)
                                                        .arg(first).arg(filter.cadType2)));
                            }
                        }
                    }
    }

    // Loads each recording in the seven key signatures from three flats to three sharps, so Eb to
    // A for major rows and C to F# for minor ones. This is the span that generated questions keep
    // to, where accidentals() is at most 3.
    void everyRowLoadsInEveryKey()
    {
        for (const TCadenceMidiFile *f : TCadenceMidiFileList::instance()) {
            for (int fifths = -3; fifths <= 3; ++fifths) {
                TNotationScore score;
                TSMF smf;
                const TKey key = TKey::fromFifths(fifths, f->major ? TTonalityClass::tonMajor : TTonalityClass::tonMinor);
                const QString error = score.loadXmlBlob(f->xml, key);
                QVERIFY2(error.isEmpty(), qPrintable(f->fileName + QStringLiteral(": ") + error));
                QCOMPARE(score.partCount(), 2);
                // Fills smf from the loaded score, so the count and time signature below describe
                // the prepared playback and not the stored XML.
                TDrillCadence::prepareCadenceScore(score, smf, f->isPiano);
                QVERIFY2(smf.count() > 0, qPrintable(f->fileName));
                QCOMPARE(smf.timeSig(), int(TTimeSigClass::ts44));
            }
        }
    }

    // The fault number tells check() which rule to break. The messages are compared as whole
    // strings, so rewording one in the level means changing it here too.
    void check_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("valid") << 0 << QString();
        QTest::newRow("no kind") << 1 << "You must select to use either cadence names or chord numbers!";
        QTest::newRow("one name") << 2 << "You must select at least two types of cadences in the Cadence Names list.";
        QTest::newRow("one number") << 3
                                    << "You must select at least two types of cadences in the Chord Numbers list.";
        QTest::newRow("no play") << 4 << "You must select at least one method of playing your cadences!";
        QTest::newRow("no key") << 5 << "You haven't selected either major or minor keys!";
    }
    // Starts from a level with both answer kinds on and two entries in each list, then breaks a
    // single rule per row. The order in which the level tests its rules matters, because just one
    // message is returned.
    void check()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        TSCadLevel l;
        validLevel(l);
        l.cadenceNums = true;
        l.numbers = {0, 1};
        if (fault == 1)
            l.cadenceNames = l.cadenceNums = false;
        // The numbers list still has two entries, so this row shows that each switched-on kind
        // needs two of its own.
        if (fault == 2)
            l.names = {0};
        if (fault == 3)
            l.numbers = {7};
        if (fault == 4)
            l.play[0] = false;
        // validLevel leaves minor alone, so clearing major leaves the level without keys.
        if (fault == 5) {
            // Only reached once every earlier test passes.
            l.major = false;
            l.play[2] = true;
        }
        QCOMPARE(l.check(), message);
    }

    // The expected ids are the level's own choices merged with the finals of the terminology,
    // sorted and without duplicates. With numbers, the level's {6, 3} and the finals 0 and 1
    // become 0, 1, 3, 6.
    void secondChoicesAddFinals_data()
    {
        QTest::addColumn<bool>("names");
        QTest::addColumn<int>("terminology");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("uk names") << true << 0 << QList<int>{0, 1, 3};
        QTest::newRow("us names") << true << 1 << QList<int>{0, 1, 2, 3};
        QTest::newRow("numbers") << false << 1 << QList<int>{0, 1, 3, 6};
    }
    // buildChoices fills the list and returns the position of the wanted id in it, or -1 if the id
    // is absent. Id 1 sits at index 1 in each expected list, because the finals 0 and 1 come
    // first.
    void secondChoicesAddFinals()
    {
        QFETCH(bool, names);
        QFETCH(int, terminology);
        QFETCH(QList<int>, expected);
        TSCadLevel l;
        l.terminology = terminology;
        l.names = {3};
        l.numbers = {6, 3};
        TCadenceChoices choices;
        QCOMPARE(l.buildChoices(choices, 1, names, true), 1);
        QList<int> ids;
        for (const auto &c : choices)
            ids << c.first;
        QCOMPARE(ids, expected);
        // The first cadence gets only the level's own list.
        QCOMPARE(l.buildChoices(choices, 1, names, false), -1);
    }

    // Saves a level onto rows inserted beforehand with little more than their keys, then reads it
    // into a second, fresh level. Comparing the second object proves that the values went through
    // the database.
    void levelRoundTrip()
    {
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                       "VALUES (1000001, 15, 218, 'Test')"));
        QVERIFY(q.exec("INSERT INTO S_CAD (LEVEL_DEF_NUM) VALUES (1000001)"));
        TSCadLevel l;
        l.setTopic(&cadTopic());
        l.levelNum = 1000001;
        validLevel(l);
        l.minor = true;
        l.cadenceNums = true;
        l.numbers = {2, 7, 4};
        l.terminology = 2;
        l.play[2] = true;
        // The lines above are plain field writes, so the test itself marks the level's row and its
        // sub-lists as changed before saving.
        l.rowModified = l.subLevelsModified = true;
        TTaskResult r;
        QVERIFY2(l.save(r, fx.database(), QStringLiteral("S_CAD")), qPrintable(r.text()));

        TSCadLevel back;
        back.setTopic(&cadTopic());
        back.levelNum = 1000001;
        // Reading goes in three steps: name the level to the batch, fetch, then let the level pick
        // its own data out of the batch. The level number must be set before read().
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(1000001, 218, QStringLiteral("S_CAD"));
        QVERIFY2(batch.fetch(r, false) && back.read(r, batch, QStringLiteral("S_CAD"), TPitchRange()),
                 qPrintable(r.text()));
        QVERIFY(back.major && back.minor && back.cadenceNames && back.cadenceNums);
        QCOMPARE(back.terminology, 2);
        QVERIFY(back.play[0] && !back.play[1] && back.play[2]);
        QCOMPARE(back.names, (QList<int>{0, 1}));
        // Written as 2, 7, 4. Sorting a copy compares the set of numbers without depending on the
        // order in which the rows come back.
        QList<int> numbers = back.numbers;
        std::sort(numbers.begin(), numbers.end());
        QCOMPARE(numbers, (QList<int>{2, 4, 7}));
    }

    // Drives the editor through its widgets: readLevel fills them from the drill's current level,
    // and writeLevel copies them back. setLevel has to come first so that the editor knows the
    // drill.
    void editor()
    {
        Drill d;
        validLevel(*d.level);
        d.level->names = {1, 3};
        d.level->cadenceNums = true;
        d.level->numbers = {0, 5};
        TSCadLevelEditor editor;
        editor.setLevel(&d.drill);
        editor.readLevel();
        auto *names = child<TCheckBoxList>(&editor, "cadenceNameList");
        auto *numbers = child<TCheckBoxList>(&editor, "cadenceNumList");
        auto *keyMinor = child<QCheckBox>(&editor, "keyMinor");
        // The level still has its default terminology, which offers four names; the switch further
        // down makes it five.
        QCOMPARE(names->count(), 4);
        QCOMPARE(names->item(1)->checkState(), Qt::Checked);
        QCOMPARE(numbers->count(), 8);

        // "IV6 - V" needs minor keys, and losing minor keys drops it.
        keyMinor->setChecked(false);
        numbers->item(7)->setCheckState(Qt::Checked);
        QVERIFY(keyMinor->isChecked());
        keyMinor->click();
        QCOMPARE(numbers->item(7)->checkState(), Qt::Unchecked);

        // Number 7 was checked and dropped again, so the lists come back as they were read.
        editor.writeLevel();
        QCOMPARE(d.level->names, (QList<int>{1, 3}));
        QCOMPARE(d.level->numbers, (QList<int>{0, 5}));

        // Another terminology rebuilds the names, all unchecked.
        child<QRadioButton>(&editor, "term_us_perf_auth")->click();
        QCOMPARE(names->count(), 5);
        editor.resize(860, 600);
        editor.show();
        // Waits until the window is on screen, so that the text check and the shot work on a
        // laid-out editor.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCOMPARE(leftoverText(&editor), QString());
        QVERIFY(saveShot(&editor, QStringLiteral("cadence_editor")));
        // The old names {1, 3} belong to the previous terminology. The rebuilt list has nothing
        // checked, so writeLevel stores an empty list and does not keep the old ids.
        editor.writeLevel();
        QVERIFY(d.level->names.isEmpty());
        QCOMPARE(d.level->terminology, 1);
    }

    // Generates 200 questions from a level with nearly everything switched on and checks what must
    // hold for each, then how evenly the answer kind and the key mode were drawn.
    void generation()
    {
        Drill d;
        d.level->major = d.level->minor = true;
        d.level->cadenceNames = d.level->cadenceNums = true;
        d.level->names = {0, 1, 2, 3};
        d.level->numbers = {0, 1, 2, 3, 4, 5, 6, 7};
        d.level->play[0] = true;
        int names = 0, minor = 0;
        const int runs = 200;
        for (int seed = 1; seed <= runs; ++seed) {
            // A fixed seed per run makes the draws repeatable, so a failure can be reproduced and
            // the shares below do not vary between runs.
            seedRandom(seed);
            const QString error = d.drill.generateQuestion();
            QVERIFY2(error.isEmpty(), qPrintable(error));
            names += d.drill.useNames ? 1 : 0;
            const bool isMinor = d.drill.key.keyTonality == TTonalityClass::tonMinor;
            minor += isMinor ? 1 : 0;
            // Number 7 may come up in a major key only if the question uses names, where the id
            // counts in another list.
            QVERIFY(isMinor || d.drill.useNames || d.drill.firstCadence != 7);
            QVERIFY(d.drill.key.accidentals() <= 3);
            QCOMPARE(d.drill.questionScore.partCount(), 2);
            // The tonic chord goes first in mode 0.
            QVERIFY(d.drill.questionSMF.leadInTicks > 0);
            // With one cadence there is no second answer. correctFirst is an index into the
            // choices, so -1 here would mean that the right answer is not on offer.
            QCOMPARE(d.drill.correctSecond, -1);
            QVERIFY(d.drill.correctFirst >= 0);
        }
        // Integer division gives bounds of 66 and 133, so between 67 and 132 of the 200 runs pass.
        // That is wide enough for an even draw and still catches a kind that hardly ever comes up.
        QVERIFY(names > runs / 3 && names < 2 * runs / 3);
        QVERIFY(minor > runs / 3 && minor < 2 * runs / 3);
    }

    // finals is how many different second cadences the drill should draw from: three for names in
    // terminology 1, else two.
    void melodyModes_data()
    {
        QTest::addColumn<bool>("names");
        QTest::addColumn<int>("terminology");
        QTest::addColumn<int>("finals");
        QTest::newRow("uk names") << true << 0 << 2;
        QTest::newRow("perfect authentic names") << true << 1 << 3;
        QTest::newRow("numbers") << false << 1 << 2;
    }
    // The level lists 2 and 3, or 5 and 7, while the second cadence must lie below finals. It
    // therefore comes from the fixed finals and not from the level's own list.
    void melodyModes()
    {
        QFETCH(bool, names);
        QFETCH(int, terminology);
        QFETCH(int, finals);
        Drill d;
        d.level->major = d.level->minor = true;
        d.level->cadenceNames = names;
        d.level->cadenceNums = !names;
        d.level->terminology = terminology;
        d.level->names = {2, 3};
        d.level->numbers = {5, 7};
        // play[0] is not set, so each question must come from one of the two melody modes, which
        // the branches below tell apart.
        d.level->play[1] = d.level->play[2] = true;
        QSet<int> seen;
        for (int seed = 1; seed <= 80; ++seed) {
            seedRandom(seed);
            const QString error = d.drill.generateQuestion();
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // Only a lone cadence gets the tonic chord first.
            QCOMPARE(d.drill.questionSMF.leadInTicks, 0);
            if (d.drill.mode == TSCadLevel::PlayTwoMelody) {
                QVERIFY(d.drill.secondCadence >= 0 && d.drill.secondCadence < finals);
                QVERIFY(d.drill.correctSecond >= 0);
                seen << d.drill.secondCadence;
                // Two cadences take eight bars, one takes four, as the other branch checks.
                QVERIFY(d.drill.questionScore.barCount() == 8);
            } else {
                QCOMPARE(d.drill.mode, int(TSCadLevel::PlayOneMelody));
                QCOMPARE(d.drill.questionScore.barCount(), 4);
                QCOMPARE(d.drill.correctSecond, -1);
            }
        }
        // Each final must have turned up at least once in the 80 seeded runs, so a final that is
        // never drawn fails here.
        QCOMPARE(seen.size(), finals);
    }

    // Takes generateQuestion through its failures one after another. Each must end in a message
    // that names the method, and each stage repairs the previous fault so that the next one is
    // what gets reported.
    void emptyListsAndMissingRows()
    {
        Drill d;
        validLevel(*d.level);
        d.level->names.clear();
        QCOMPARE(d.drill.generateQuestion(),
                 QStringLiteral("TSCadDrill.generateQuestion: No cadence_names to choose from"));
        // major keys only and only a cadence that major keys do not take: a message, not an endless draw
        d.level->names = {7};
        d.level->minor = false;
        QCOMPARE(d.drill.generateQuestion(),
                 QStringLiteral("TSCadDrill.generateQuestion: No cadence of the level can be played in a major key"));
        // The choices are valid again, so the missing recordings are the sole reason left to fail.
        d.level->names = {0, 1};
        // Without the supplied rows nothing matches; a recording whose
        // document does not open names its file.
        TCadenceMidiFileList &files = TCadenceMidiFileList::instance();
        // takeAt removes a recording from the list and hands back its pointer. Keeping the
        // pointers in order lets the same objects be added again at the end.
        QList<TCadenceMidiFile *> kept;
        while (files.count() > 0)
            kept << files.takeAt(0);
        QCOMPARE(d.drill.generateQuestion(),
                 QStringLiteral("TSCadDrill.generateQuestion: Unable to choose a cadence to prepare."));
        auto *bad = new TCadenceMidiFile;
        bad->fileName = QStringLiteral("broken.xml");
        // These ids match a lone cadence 0 under the level's default terminology, so the filter
        // finds this row and the failure comes from opening its document.
        bad->ukId1 = 0;
        bad->ukId2 = -1;
        bad->xml = QByteArrayLiteral("<notation version=\"2\"><parts><part clef-type=\"Nowhere\"/></parts></notation>");
        files.add(bad);
        // Both entries are cadence 0, so whichever is drawn leads to the one recording in the
        // list.
        d.level->names = {0, 0};
        const QString error = d.drill.generateQuestion();
        // The list held just this recording, so index 0 is the bad one. It must leave the list
        // before it is deleted, and before the kept rows return.
        files.takeAt(0);
        delete bad;
        for (TCadenceMidiFile *f : kept)
            files.add(f);
        QVERIFY2(error.startsWith(QStringLiteral("TSCadDrill.generateQuestion: ")), qPrintable(error));
        QVERIFY2(error.endsWith(QStringLiteral(" in file broken.xml")), qPrintable(error));
    }

    // The first two rows load one file in two keys: leading note to tonic reads G#5, A5 in A major
    // and D6, Eb6 in Eb major. The spelling thus follows the key and is not merely shifted in
    // pitch.
    void keyRespelling_data()
    {
        QTest::addColumn<int>("tonality");
        QTest::addColumn<int>("fifths");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("soprano");
        // Program octaves: middle C is C5.
        QTest::newRow("A major") << 1 << 3 << "cad_major_VI_top_1.xml" << QStringList{"G#5", "A5"};
        QTest::newRow("Eb major") << 1 << -3 << "cad_major_VI_top_1.xml" << QStringList{"D6", "Eb6"};
        QTest::newRow("B minor") << 2 << 2 << "cad_minor_IVI_1.xml" << QStringList{"B5", "B5"};
        // Four flats, one step beyond the span of everyRowLoadsInEveryKey. The expected E natural
        // is the raised seventh of F minor, which the key signature does not contain.
        QTest::newRow("F minor") << 2 << -4 << "cad_minor_Vvi_1.xml" << QStringList{"E6", "F6"};
    }
    void keyRespelling()
    {
        QFETCH(int, tonality);
        QFETCH(int, fifths);
        QFETCH(QString, file);
        QFETCH(QStringList, soprano);
        const TCadenceMidiFile *row = nullptr;
        // row stays null when no file has this name, and the check after the loop reports that
        // before it is used.
        for (const TCadenceMidiFile *f : TCadenceMidiFileList::instance())
            if (f->fileName == file)
                row = f;
        QVERIFY(row);
        TNotationScore score;
        QVERIFY(score.loadXmlBlob(row->xml, TKey::fromFifths(fifths, tonality)).isEmpty());
        QCOMPARE(score.partCount(), 2);
        TMidiPlayNoteList notes;
        score.partAt(0)->getPlayNotes(notes, 0);
        QStringList names;
        // The play list may hold entries that do not sound; leaving them out makes the names line
        // up with the two soprano notes.
        for (const TMidiPlayNote &n : notes)
            if (n.isSounding())
                names << n.pitch().text();
        QCOMPARE(names, soprano);
        QCOMPARE(score.signedKey(), fifths);
        // An empty blob must come back as an error text, since an empty return from loadXmlBlob
        // means that the score was loaded.
        QCOMPARE(TNotationScore().loadXmlBlob(QByteArray(), TKey()), QStringLiteral("Unable to open XML blob"));
    }

    // givenFirst and correctFirst are both indexes into the choices. The test goes through no
    // answer, the right answer and a wrong one, then a wrong one for which no recording can be
    // found.
    void judging()
    {
        Drill d;
        validLevel(*d.level);
        d.level->names = {0, 1, 2, 3};
        seedRandom(4);
        QVERIFY(d.drill.generateQuestion().isEmpty());
        d.drill.givenFirst = -1;
        QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Answer not selected."));
        d.drill.givenFirst = d.drill.correctFirst;
        QVERIFY(d.drill.isAnswerCorrect().isEmpty());
        // A right answer loads no recording; a wrong one brings in the chosen cadence, so that its
        // file, playback and information line can be checked below.
        QVERIFY(d.drill.answerFileName.isEmpty());
        // The next choice, wrapping round: with four names a correct 3 gives 0, so the index is
        // valid and never the right one.
        d.drill.givenFirst = (d.drill.correctFirst + 1) % 4;
        QCOMPARE(d.drill.isAnswerCorrect(), TDrill::incorrectText());
        QVERIFY(!d.drill.answerFileName.isEmpty());
        QVERIFY(d.drill.answerSMF.count() > 0);
        QVERIFY(d.drill.questionInformation().contains(QStringLiteral("\nAnswer file ")));

        // Without a recording of the chosen cadence the answer is still judged.
        QVERIFY(d.drill.generateQuestion().isEmpty());
        // The list is emptied after the question has been generated, so the lack of recordings
        // affects the judging alone.
        TCadenceMidiFileList &files = TCadenceMidiFileList::instance();
        QList<TCadenceMidiFile *> kept;
        while (files.count() > 0)
            kept << files.takeAt(0);
        d.drill.givenFirst = (d.drill.correctFirst + 1) % 4;
        // The verdict is kept and compared after the rows are back, because a failing QCOMPARE
        // returns at once and would leave the list empty for later tests.
        const QString verdict = d.drill.isAnswerCorrect();
        for (TCadenceMidiFile *f : kept)
            files.add(f);
        QCOMPARE(verdict, TDrill::incorrectText());
        QCOMPARE(d.drill.answerSMF.count(), 0);
    }

    // mode serves both as the index into the level's play switches and as the question type
    // expected in the assessor.
    void assessorRecord_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::newRow("after a tonic chord") << int(TSCadLevel::PlayOne) << "Cadence";
        QTest::newRow("two in a melody") << int(TSCadLevel::PlayTwoMelody) << "First cadence";
    }
    void assessorRecord()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        Drill d;
        validLevel(*d.level);
        d.level->names = {0, 1, 2, 3};
        // validLevel switched play[0] on. Clearing the switches first leaves one mode to draw, so
        // the question type is certain whatever the seed.
        for (bool &p : d.level->play)
            p = false;
        d.level->play[mode] = true;
        d.level->minor = false;
        seedRandom(6);
        QCOMPARE(d.drill.generateQuestion(), QString());
        TDrillQuestion q;
        TSCadAssessor a;
        // One call fills both the question for display and the assessor for judging; the checks
        // below compare each with the drill's own fields.
        QVERIFY(d.drill.fillQuestion(q, &a));
        QCOMPARE(q.instructions, d.drill.instruction);
        QVERIFY(q.submitEnabled && q.replayEnabled);
        QCOMPARE(q.choices.title, title);
        QCOMPARE(q.choices.list.size(), d.drill.firstChoices.size());
        // The second choice list is filled only when the question has two cadences.
        QCOMPARE(q.choices2.list.isEmpty(), mode != TSCadLevel::PlayTwoMelody);
        QCOMPARE(a.questionType, mode);
        QCOMPARE(a.choice, d.drill.correctFirst);
        QCOMPARE(a.values.size(), d.drill.firstChoices.size());
        // the question and the assessor share one copy of the recording
        QVERIFY(a.questionSMF && a.questionSMF == q.playSMF);
        QCOMPARE(a.questionSMF->count(), d.drill.questionSMF.count());
        QVERIFY(a.notation && a.notation->partCount() == d.drill.questionScore.partCount());
        QCOMPARE(a.questionKey, d.drill.key);
        QCOMPARE(a.questionGrouping.beat, d.drill.questionGrouping);
        QCOMPARE(a.answerGroupingNums, d.drill.groupings);
        QCOMPARE(a.cadenceFilter.cadType1, d.drill.cadenceFilter.cadType1);
        // readable through the base's property list
        TSCadAssessor::registerMetaTypes();
        QVERIFY(a.propertyNames().contains(QStringLiteral("cadenceFilter")));
        QCOMPARE(a.readProperty("answerGroupingNums").value<QList<int>>(), d.drill.groupings);
    }

    // Sets the fields by hand, without a generated question, to test the part scores. Each cadence
    // counts separately: 0 against 0 is right and 0 against 1 is wrong, so one of two is correct
    // and the verdict as a whole is still incorrect.
    void twoCadenceScores()
    {
        Drill d;
        d.drill.mode = TSCadLevel::PlayTwoMelody;
        d.drill.firstChoices = {{0, "Perfect"}, {1, "Plagal"}};
        d.drill.secondChoices = {{0, "Perfect"}, {1, "Plagal"}};
        d.drill.correctFirst = 0;
        d.drill.correctSecond = 1;
        d.drill.givenFirst = 0;
        d.drill.givenSecond = 0;
        QCOMPARE(d.drill.isAnswerCorrect(), TDrill::incorrectText());
        QCOMPARE(d.drill.complexExpected, 2);
        QCOMPARE(d.drill.complexCorrect, 1);
        QCOMPARE(d.drill.complexIncorrect, 1);
        d.drill.givenSecond = 1;
        QVERIFY(d.drill.isAnswerCorrect().isEmpty());
        // Judging again starts the counts afresh: 2 and 0, not 3 and 1 added up over both calls.
        QCOMPARE(d.drill.complexCorrect, 2);
        QCOMPARE(d.drill.complexIncorrect, 0);
    }

    // Shows a one-cadence question first and then turns the same drill into a two-cadence one, to
    // see that the form adapts when it is shown again.
    void window()
    {
        Drill d;
        validLevel(*d.level);
        seedRandom(9);
        QVERIFY(d.drill.generateQuestion().isEmpty());
        TSCadDrillForm form(&d.drill);
        // Set before showQuestion so that the test runs without playing the recording.
        form.suppressPlay = true;
        form.showQuestion();
        QVERIFY(child<QLabel>(&form, "instructions")->text().contains(QStringLiteral("<br><br>")));
        // The level has two names, so buttons 0 and 1 are in use and the spare ones are hidden.
        // isHidden is asked because the form itself has not been shown, which would make isVisible
        // false for each button.
        QVERIFY(!form.firstButton(1)->isHidden());
        QVERIFY(form.firstButton(2)->isHidden());
        QVERIFY(child<QGroupBox>(&form, "cad2")->isHidden());
        QCOMPARE(form.incompleteAnswerText(), QStringLiteral("You must select an answer."));

        d.drill.mode = TSCadLevel::PlayTwoMelody;
        d.drill.secondChoices = {{0, "Perfect"}, {1, "Plagal"}};
        form.showQuestion();
        // Showing a question must clear the selection, or the previous answer would count for the
        // new one.
        QCOMPARE(form.firstGroup()->checkedId(), -1);
        form.firstButton(0)->setChecked(true);
        QCOMPARE(form.incompleteAnswerText(), QStringLiteral("You must select an answer for both cadences."));
        form.secondButton(1)->setChecked(true);
        QVERIFY(form.incompleteAnswerText().isEmpty());
        QCOMPARE(leftoverText(&form), QString());
        QVERIFY(saveShot(&form, QStringLiteral("cadence_window")));
        // Copies the checked buttons into the drill as choice indexes, here 0 and 1, ready for
        // isAnswerCorrect.
        form.storeAnswer();
        QCOMPARE(d.drill.givenFirst, 0);
        QCOMPARE(d.drill.givenSecond, 1);
    }

    // Reads the supplied cadence levels in one batch, then checks each and generates questions
    // from it with 20 seeds.
    void suppliedLevelsPass()
    {
        QSqlQuery q(fx.database());
        // The upper limit keeps out level 1000001, which levelRoundTrip inserts into the same
        // database.
        QVERIFY(q.exec("SELECT LEVEL_DEF_NUM FROM G_LEVEL WHERE TOPIC_NUM = 218 AND SYLLABUS_NUM = 15 AND LEVEL_DEF_NUM < 1000000"));
        TTopicLevelBatch batch(fx.database());
        QList<int> nums;
        while (q.next()) {
            nums << q.value(0).toInt();
            batch.addLevel(nums.last(), 218, QStringLiteral("S_CAD"));
        }
        // Without this the loop below would pass on an empty result.
        QVERIFY(nums.size() >= 8);
        TTaskResult r;
        QVERIFY2(batch.fetch(r, false), qPrintable(r.text()));
        for (int num : nums) {
            // A new drill per level, so no choice carries over from the level before.
            Drill d;
            d.level->levelNum = num;
            QVERIFY2(d.level->read(r, batch, QStringLiteral("S_CAD"), TPitchRange()), qPrintable(r.text()));
            QVERIFY2(d.level->check().isEmpty(), qPrintable(QString::number(num)));
            for (int seed = 1; seed <= 20; ++seed) {
                seedRandom(seed);
                const QString error = d.drill.generateQuestion();
                QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(error)));
            }
            TTaskResult generation;
            QVERIFY2(d.drill.checkQuestionGeneration(generation, cadTopic().topicName), qPrintable(generation.text()));
        }
    }
};

// The generated moc file is included after the class because a class with Q_OBJECT is declared
// here in a source file and not in a header.
QTEST_MAIN(TestCadence)
#include "tst_cadence.moc"
