/*
 * Checks jazz form recognition from stored rows and recordings through to clicks in the window and
 * the level editor. Most tests build a local Drill, which ties a drill to one level, choose the
 * forms on offer, seed the random generator, generate a question and inspect the drill's fields.
 * Recordings are verified by comparing their note keys with those of the stored file. The song
 * form list is loaded once and shared by all tests, so a test that alters it has to put it back.
 * The tests also share one database, and rows added by one remain for those after it.
 */
#include <QtTest>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSqlQuery>

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/topiclevelbatch.h"
#include "tests/leveleditors/shots.h"
#include "tests/support/firebirdfixture.h"
#include "theory/songforms.h"
#include "topics/jazz/sjazfordrill.h"
#include "topics/jazz/sjazfordrillform.h"
#include "topics/jazz/sjazforlevel.h"
#include "topics/jazz/sjazforleveleditor.h"
#include "topics/jazz/sjazfortopic.h"

namespace {

// A drill with one level already attached, ready for generateQuestion. The level keeps its default
// forms until only() or a test changes the flags.
struct Drill {
    Drill() : drill(&jazForTopic())
    {
        level = new TSJazForLevel(&drill);
        level->setTopic(&jazForTopic());
        // Switched off before the level is appended, so the drill does not treat that level as one
        // it owns.
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
    }
    // Offers exactly the listed forms. The numbers index the flag array directly and are not
    // checked, so they must lie between 0 and FormCount - 1.
    void only(std::initializer_list<int> forms)
    {
        for (bool &f : level->forms)
            f = false;
        for (int f : forms)
            level->forms[f] = true;
    }
    TSJazForDrill drill;
    TSJazForLevel *level;
};

// Note-on keys per channel, in file order.
QMap<int, QList<int>> keys(const TSMF &smf)
{
    // QMap keeps its keys sorted, so a caller that lists the channels gets them in ascending
    // order.
    QMap<int, QList<int>> out;
    for (const TMidiEvent &e : smf.events)
        if (e.type == metNoteOn && e.data2() > 0)
            out[e.channel()] << e.data1();
    return out;
}

// Searches the recordings of all forms and returns the first with this name, or null. The pointer
// leads into the shared list, so it must not be kept across a change to that form's examples.
const TSongFormMidi *exampleNamed(const QString &name)
{
    for (const TSongForm *form : TSongFormData::instance().jazzForms)
        for (const TSongFormMidi &m : form->examples)
            if (m.name == name)
                return &m;
    return nullptr;
}

// The recording played against its stored file: the shift of bass and piano.
int shiftOf(const TSMF &played, const QString &name)
{
    // Returns 1000 for any failure: an unknown name, an unreadable file, a channel without notes,
    // differing note counts, or bass and piano moved by different amounts. MIDI keys run from 0 to
    // 127, so no real shift can equal it. Only the first notes are subtracted: if the bass starts
    // on 40 in the file and on 45 as played, the shift is 5, and the piano must also start 5
    // higher.
    const TSongFormMidi *m = exampleNamed(name);
    if (!m)
        return 1000;
    TSMF raw;
    if (!raw.loadFromBlob(m->midi).isEmpty())
        return 1000;
    int shift = 1000;
    for (int channel : {2, 3}) {
        const QList<int> a = keys(raw).value(channel), b = keys(played).value(channel);
        // While shift is still 1000 there is nothing to compare with; from the second channel on,
        // the new difference has to match the first.
        if (a.isEmpty() || a.size() != b.size() || (shift != 1000 && b.first() - a.first() != shift))
            return 1000;
        shift = b.first() - a.first();
    }
    return shift;
}

} // namespace

// Jazz form recognition: the level, the supplied recordings, question
// generation, judging, the editor and the window.
class TestJazzForm : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

private slots:
    void initTestCase()
    {
        // The Drill helper uses the registered topic, so registration comes before any test.
        registerJazzTopics();
        QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
        TTaskResult r;
        QVERIFY2(TSongFormList::load(r, fx.database()), qPrintable(r.text()));
    }

    // One form is just below the limit of two. The passing row uses 0 and 11, the lowest and
    // highest form numbers.
    void check_data()
    {
        QTest::addColumn<QList<int>>("forms");
        QTest::addColumn<QString>("message");
        QTest::newRow("one") << QList<int>{3} << QStringLiteral("You must select at least two Jazz forms!");
        QTest::newRow("none") << QList<int>{} << QStringLiteral("You must select at least two Jazz forms!");
        QTest::newRow("two") << QList<int>{0, 11} << QString();
    }
    void check()
    {
        QFETCH(QList<int>, forms);
        QFETCH(QString, message);
        // A level fresh from its constructor must already be valid, which means it starts with at
        // least two forms selected.
        QVERIFY(TSJazForLevel().check().isEmpty());
        Drill d;
        // The forms come as a QList from the data row, while only() takes an initializer list, so
        // the flags are set by hand here.
        for (bool &f : d.level->forms)
            f = false;
        for (int f : forms)
            d.level->forms[f] = true;
        QCOMPARE(d.level->check(), message);
    }

    // Goes through the form numbers rather than the list, so a number with no entry in the
    // database fails too.
    void suppliedRecordings()
    {
        const TSongFormList &forms = TSongFormData::instance().jazzForms;
        for (int number = 0; number < TSJazForLevel::FormCount; ++number) {
            const int index = TSongFormList::indexOfForm(forms, number);
            QVERIFY2(index >= 0, qPrintable(QString::number(number)));
            const TSongForm *form = forms.at(index);
            QVERIFY(!form->name().isEmpty());
            QVERIFY(form->examples.size() >= 2);
            for (const TSongFormMidi &e : form->examples) {
                TSMF smf;
                QCOMPARE(smf.loadFromBlob(e.midi), QString());
                QCOMPARE(smf.timeSig(), int(TTimeSigClass::ts44));
                QVERIFY(smf.tempo() > 0);
                // bass on channel 2, piano on 3, drums on 10
                const QList<int> channels = keys(smf).keys();
                // The keys arrive sorted, so the comparison does not depend on which part plays
                // first. An additional channel fails as well as a missing one.
                QCOMPARE(channels, (QList<int>{2, 3, 10}));
            }
        }
    }

    // A default level offers six choices per question. They must rise strictly by form number,
    // which also rules out the same form appearing twice.
    void newLevelOffersSixInOrder()
    {
        Drill d;
        for (int seed = 1; seed <= 50; ++seed) {
            seedRandom(seed);
            QCOMPARE(d.drill.generateQuestion(), QString());
            QCOMPARE(d.drill.choices.count(), 6);
            for (int i = 1; i < 6; ++i)
                QVERIFY(d.drill.choices.at(i - 1)->formNumber < d.drill.choices.at(i)->formNumber);
            // correct is an index into choices, not a form number.
            QVERIFY(d.drill.correct >= 0 && d.drill.correct < 6);
            QVERIFY(!d.drill.questionName.isEmpty());
        }
    }

    // With two forms selected both are offered each time, in form order: choice 0 is form 4 and
    // choice 1 is form 9.
    void twoFormsBothOffered()
    {
        Drill d;
        d.only({4, 9});
        QSet<int> asked;
        for (int seed = 1; seed <= 40; ++seed) {
            seedRandom(seed);
            QCOMPARE(d.drill.generateQuestion(), QString());
            QCOMPARE(d.drill.choices.count(), 2);
            QCOMPARE(d.drill.formName(0), TSongForm::formName(4, true));
            QCOMPARE(d.drill.formName(1), TSongForm::formName(9, true));
            asked << d.drill.correct;
        }
        // Over the 40 seeds each of the two must have been the right answer at least once.
        QCOMPARE(asked.size(), 2);
    }

    // A single recorded form would be asked against itself and always be right.
    void oneRecordedFormIsNoQuestion()
    {
        Drill d;
        d.only({0, 1});
        TSongFormList &forms = TSongFormData::instance().jazzForms;
        TSongForm *minor = forms.at(TSongFormList::indexOfForm(forms, 1));
        // The copy keeps the recordings when the original list is cleared, and is used to restore
        // them below.
        const QList<TSongFormMidi> kept = minor->examples;
        minor->examples.clear();
        // The level check looks at the selected forms only, so it still passes; the lack of
        // recordings shows up when a question is generated.
        QVERIFY(d.level->check().isEmpty());
        QCOMPARE(d.drill.generateQuestion(), QStringLiteral("TSJazForDrill.generateQuestion: No forms to select from!"));
        // The list is shared by the whole process, so later tests would otherwise find form 1
        // without recordings. The last comparison confirms that both forms can be asked again.
        minor->examples = kept;
        QCOMPARE(d.drill.generateQuestion(), QString());
    }

    // Collects the transposition drawn for 400 seeds and, for the first 20, compares the notes
    // with the stored recording.
    void transposition()
    {
        Drill d;
        QSet<int> seen;
        for (int seed = 1; seed <= 400; ++seed) {
            seedRandom(seed);
            QCOMPARE(d.drill.generateQuestion(), QString());
            seen << d.drill.transposition;
            if (seed <= 20) {
                // A failed comparison gives 1000, which no transposition can match, so it fails
                // here too.
                QCOMPARE(shiftOf(d.drill.questionSMF, d.drill.questionName), d.drill.transposition);
                // the drums keep their keys
                const TSongFormMidi *m = exampleNamed(d.drill.questionName);
                TSMF raw;
                QCOMPARE(raw.loadFromBlob(m->midi), QString());
                // On channel 10 General MIDI uses the key to select a percussion instrument, so
                // shifting it would change the instruments, not the pitch.
                QCOMPARE(keys(d.drill.questionSMF).value(10), keys(raw).value(10));
            }
        }
        // Nineteen values from -6 to 12 are the whole range without a gap: 6 below zero, zero
        // itself and 12 above.
        QCOMPARE(seen.size(), 19);
        QCOMPARE(*std::min_element(seen.begin(), seen.end()), -6);
        QCOMPARE(*std::max_element(seen.begin(), seen.end()), 12);
    }

    void judging()
    {
        Drill d;
        d.only({5, 6, 7});
        seedRandom(11);
        QCOMPARE(d.drill.generateQuestion(), QString());
        // -1 stands for no choice, and judging has to report it instead of using it as an index.
        d.drill.chosen = -1;
        QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Answer not selected."));
        d.drill.chosen = d.drill.correct;
        QVERIFY(d.drill.isAnswerCorrect().isEmpty());
        // Picks a wrong choice whatever the right one is: with three choices, correct 0 gives 1
        // and correct 2 wraps round to 0.
        d.drill.chosen = (d.drill.correct + 1) % 3;
        QCOMPARE(d.drill.isAnswerCorrect(),
                 QStringLiteral("The correct jazz form was %1.  You chose %2.  ")
                     .arg(d.drill.formName(d.drill.correct), d.drill.formName(d.drill.chosen)));
        // the chosen form sounds in the question's key
        QVERIFY(!d.drill.chosenName.isEmpty());
        // Judging the wrong answer came first, so the drill now also holds a recording of the
        // chosen form. It has to be shifted by the same amount as the question, or the two could
        // not be compared by ear.
        QCOMPARE(shiftOf(d.drill.chosenSMF, d.drill.chosenName), d.drill.transposition);
        QCOMPARE(d.drill.questionInformation(), d.drill.formName(d.drill.correct));
    }

    void window()
    {
        Drill d;
        d.only({0, 2, 11});
        seedRandom(3);
        QCOMPARE(d.drill.generateQuestion(), QString());
        TSJazForDrillForm form(&d.drill);
        form.suppressPlay = true;
        form.retranslateUi();
        form.showQuestion();
        // Three forms fill the first three of six buttons. isHidden is used because isVisible
        // would be false for all of them until the form itself is shown.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(form.answerButton(i)->isHidden(), i >= 3);
        QCOMPARE(form.answerButton(0)->text(), TSongForm::formName(0, true));
        // Buttons follow the choices, not the form numbers, so button 2 carries form 11.
        QCOMPARE(form.answerButton(2)->text(), TSongForm::formName(11, true));
        QCOMPARE(form.incompleteAnswerText(), QStringLiteral("You must select an answer!"));
        // The default target is the centre of the widget, which on a wide radio button can lie
        // beyond its indicator and text. Five pixels from the left edge lands on the indicator.
        QTest::mouseClick(form.answerButton(2), Qt::LeftButton, {}, QPoint(5, form.answerButton(2)->height() / 2));
        QVERIFY(form.incompleteAnswerText().isEmpty());
        form.storeAnswer();
        QCOMPARE(d.drill.chosen, 2);
        form.resumeQuestion();
        // Resuming discards the stored choice of 2.
        QCOMPARE(d.drill.chosen, -1);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(leftoverText(&form), QString());
        QVERIFY(saveShot(&form, QStringLiteral("jazfor_window")));
    }

    // Takes a level from forms 1 and 3 to forms 5 and 9 in the editor, saves it, and reads it back
    // into a second level.
    void editorAndRoundTrip()
    {
        Drill d;
        d.only({1, 3});
        TSJazForLevelEditor editor;
        editor.setLevel(&d.drill);
        editor.readLevel();
        QCOMPARE(editor.formBoxes().size(), 12);
        QCOMPARE(editor.formBoxes().at(7)->text(), QStringLiteral("Parker Blues"));
        QVERIFY(editor.formBoxes().at(1)->isChecked() && !editor.formBoxes().at(0)->isChecked());
        // All and None leave disabled boxes alone
        editor.formBoxes().at(5)->setEnabled(false);
        auto *all = editor.findChild<QPushButton *>(QStringLiteral("btnFormsSelect"));
        auto *none = editor.findChild<QPushButton *>(QStringLiteral("btnFormsClear"));
        QVERIFY(all && none);
        QTest::mouseClick(all, Qt::LeftButton);
        QVERIFY(editor.formBoxes().at(0)->isChecked() && !editor.formBoxes().at(5)->isChecked());
        editor.formBoxes().at(5)->setEnabled(true);
        editor.formBoxes().at(5)->setChecked(true);
        editor.formBoxes().at(5)->setEnabled(false);
        QTest::mouseClick(none, Qt::LeftButton);
        QVERIFY(!editor.formBoxes().at(0)->isChecked() && editor.formBoxes().at(5)->isChecked());
        // After None only box 5 is still checked. Checking 9 as well makes 5 and 9 the selection
        // to be written.
        editor.formBoxes().at(5)->setEnabled(true);
        editor.formBoxes().at(9)->setChecked(true);
        editor.writeLevel();
        QVERIFY(d.level->rowModified);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCOMPARE(leftoverText(&editor), QString());
        QVERIFY(saveShot(&editor, QStringLiteral("jazfor_editor")));

        QSqlQuery q(fx.database());
        // Number 1000238 lies above the supplied range, so the query in suppliedLevelsPass, which
        // stops below 1000000, does not pick this row up although it stays in the database.
        QVERIFY(q.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                       "VALUES (1000238, 15, 238, 'Test')"));
        QVERIFY(q.exec("INSERT INTO S_JAZFOR (LEVEL_DEF_NUM) VALUES (1000238)"));
        d.level->levelNum = 1000238;
        TTaskResult r;
        QVERIFY2(d.level->save(r, fx.database(), QStringLiteral("S_JAZFOR")), qPrintable(r.text()));
        // A fresh level ensures that the flags compared below come from the database and not from
        // memory.
        TSJazForLevel back;
        back.setTopic(&jazForTopic());
        back.levelNum = 1000238;
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(1000238, 238, QStringLiteral("S_JAZFOR"));
        // The order matters: read takes its data from the batch, and the && skips it when the
        // fetch has failed.
        QVERIFY2(batch.fetch(r, false) && back.read(r, batch, QStringLiteral("S_JAZFOR"), TPitchRange()),
                 qPrintable(r.text()));
        for (int i = 0; i < 12; ++i)
            QCOMPARE(back.forms[i], i == 5 || i == 9);
    }

    // Collects the supplied levels of the topic, fetches them in one batch, and requires each to
    // read, to pass its own check and to generate questions.
    void suppliedLevelsPass()
    {
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("SELECT LEVEL_DEF_NUM FROM G_LEVEL WHERE TOPIC_NUM = 238 AND SYLLABUS_NUM = 15 "
                       "AND LEVEL_DEF_NUM < 1000000 ORDER BY LEVEL_SEQ_NUM"));
        TTopicLevelBatch batch(fx.database());
        QList<int> nums;
        while (q.next()) {
            nums << q.value(0).toInt();
            batch.addLevel(nums.last(), 238, QStringLiteral("S_JAZFOR"));
        }
        QCOMPARE(nums.size(), 8);
        TTaskResult r;
        QVERIFY2(batch.fetch(r, false), qPrintable(r.text()));
        for (int num : nums) {
            // A new drill for each level, so no flags or question state pass from one to the next.
            Drill d;
            d.level->levelNum = num;
            QVERIFY2(d.level->read(r, batch, QStringLiteral("S_JAZFOR"), TPitchRange()), qPrintable(r.text()));
            QVERIFY2(d.level->check().isEmpty(), qPrintable(QString::number(num)));
            TTaskResult generation;
            QVERIFY2(d.drill.checkQuestionGeneration(generation, jazForTopic().topicName), qPrintable(generation.text()));
        }
        QVERIFY(q.exec("SELECT GROUP_NUM FROM G_TOPIC_GROUPS WHERE APP_NUM = 1 AND TOPIC_NUM = 238"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 3);
    }
};

QTEST_MAIN(TestJazzForm)
#include "tst_jazfor.moc"
