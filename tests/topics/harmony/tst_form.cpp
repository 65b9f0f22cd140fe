/*
 * Tests form recognition from the stored pieces up to the widgets, against a database built from
 * the project scripts. initTestCase loads the song forms into one shared list, which question
 * generation draws on, so it has to succeed first. Drill pairs a drill with a single level, whose
 * settings a test changes before it generates a question and inspects the result. The editor test
 * also saves a level of its own, and the last test works through the supplied levels.
 */
#include <QtTest>

#include <QCheckBox>
#include <QRadioButton>
#include <QSet>
#include <QSqlQuery>

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/topiclevelbatch.h"
#include "tests/leveleditors/shots.h"
#include "tests/support/firebirdfixture.h"
#include "theory/songforms.h"
#include "topics/harmony/scadtopic.h"
#include "topics/harmony/sfordrill.h"
#include "topics/harmony/sfordrillform.h"
#include "topics/harmony/sforlevel.h"
#include "topics/harmony/sforleveleditor.h"
#include "topics/harmony/sfortopic.h"

namespace {

struct Drill {
    Drill() : drill(&forTopic())
    {
        level = new TSForLevel(&drill);
        level->setTopic(&forTopic());
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
    }
    // Leaves exactly the listed forms on. The values index level->forms directly, so they must lie
    // within that array.
    void only(std::initializer_list<int> forms)
    {
        for (bool &f : level->forms)
            f = false;
        for (int f : forms)
            level->forms[f] = true;
    }
    TSForDrill drill;
    TSForLevel *level;
};

// Programs at the start of channels 1 to 4.
QList<int> programs(const TSMF &smf)
{
    // A program is stored one higher than its data byte, so 0 can mean that none has been seen: a
    // data byte of 40 becomes 41. Testing for 0 keeps the first program of a channel and ignores
    // later changes.
    QList<int> out{0, 0, 0, 0};
    for (const TMidiEvent &e : smf.events)
        if (e.type == metProgramChange && e.channel() >= 1 && e.channel() <= 4 && out[e.channel() - 1] == 0)
            out[e.channel() - 1] = e.data1() + 1;
    return out;
}

} // namespace

// Form recognition: the level, the supplied pieces, question generation,
// judging, the editor and the window.
class TestForm : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

private slots:
    void initTestCase()
    {
        registerCadenceTopics();
        QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
        TTaskResult r;
        QVERIFY2(TSongFormList::load(r, fx.database()), qPrintable(r.text()));
    }

    void check()
    {
        TSForLevel l;
        QVERIFY(l.check().isEmpty());
        Drill d;
        d.only({0});
        QCOMPARE(d.level->check(), QStringLiteral("You must select at least two forms!"));
        d.only({0, 4});
        // This relies on a new level having instrumentSame off, so that clearing
        // instrumentDifferent alone leaves neither kind of sound allowed.
        d.level->instrumentDifferent = false;
        QCOMPARE(d.level->check(), QStringLiteral("You must allow same and/or different sounds!"));
    }

    void suppliedPieces()
    {
        const TSongFormList &forms = TSongFormData::instance().classicalForms;
        for (int number = 0; number < 5; ++number) {
            const int index = TSongFormList::indexOfForm(forms, number);
            QVERIFY(index >= 0);
            const TSongForm *form = forms.at(index);
            // Four is the fewest that can cover the four metres required below, as each piece adds
            // one; further metres are allowed.
            QVERIFY(form->examples.size() >= 4);
            QSet<int> metres;
            for (const TSongFormMidi &e : form->examples) {
                TSMF smf;
                QCOMPARE(smf.loadFromBlob(e.midi), QString());
                metres << smf.timeSig();
                // Each section letter has its own channel.
                QSet<int> channels;
                for (const TMidiEvent &ev : smf.events)
                    if (ev.type == metNoteOn)
                        channels << ev.channel();
                // Forms 0, 1 and 3 need two channels, form 2 three and form 4 four. Only note-ons
                // are counted, so a channel with just a program change does not add to the total.
                const int expected = number == 0 || number == 1 || number == 3 ? 2 : number == 2 ? 3 : 4;
                QCOMPARE(channels.size(), expected);
            }
            QVERIFY(metres.contains(TTimeSigClass::ts24) && metres.contains(TTimeSigClass::ts34)
                    && metres.contains(TTimeSigClass::ts44) && metres.contains(TTimeSigClass::ts68));
        }
    }

    void sounds_data()
    {
        QTest::addColumn<bool>("same");
        QTest::newRow("one sound") << true;
        QTest::newRow("different sounds") << false;
    }
    void sounds()
    {
        QFETCH(bool, same);
        Drill d;
        d.level->instrumentSame = same;
        d.level->instrumentDifferent = !same;
        d.drill.drillOptions.randomInstrument = false;
        d.drill.drillOptions.instrumentNumber = 41;
        QSet<int> transpositions;
        // Fixed seeds make the run repeatable. The final check needs all 25 transpositions to turn
        // up in 200 questions, eight for each on average, so a change in how random numbers are
        // drawn can alter the outcome.
        for (int seed = 1; seed <= 200; ++seed) {
            seedRandom(seed);
            QVERIFY(d.drill.generateQuestion().isEmpty());
            QCOMPARE(d.drill.forms.count(), 5);
            const QList<int> p = programs(d.drill.questionSMF);
            QCOMPARE(p.first(), 41);
            // With one sound all four entries must be 41: a channel without a program would give
            // {41, 41, 41, 0} and a size of 2. With different sounds no two channels may share a
            // program.
            QCOMPARE(QSet<int>(p.begin(), p.end()).size(), same ? 1 : 4);
            transpositions << d.drill.transposition;
        }
        QCOMPARE(transpositions.size(), 25);
    }

    void judging()
    {
        Drill d;
        d.only({0, 3});
        seedRandom(5);
        QVERIFY(d.drill.generateQuestion().isEmpty());
        QCOMPARE(d.drill.forms.count(), 2);
        QCOMPARE(d.drill.formName(0), TSongForm::formName(0, false));
        // given and correct are positions in the list of chosen forms, here 0 or 1, with -1 for no
        // choice. With two choices, 1 - correct below is therefore the wrong one.
        d.drill.given = -1;
        QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Answer not selected."));
        d.drill.given = d.drill.correct;
        QVERIFY(d.drill.isAnswerCorrect().isEmpty());
        d.drill.given = 1 - d.drill.correct;
        QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("The correct form was %1.  You chose %2.  ")
                                                .arg(d.drill.formName(d.drill.correct), d.drill.formName(d.drill.given)));
        // The chosen form plays on the same sounds, transposed alike.
        QCOMPARE(programs(d.drill.answerSMF), programs(d.drill.questionSMF));
        QVERIFY(!d.drill.answerFileName.isEmpty());
    }

    void noRecordedForms()
    {
        Drill d;
        d.only({0, 1});
        // The reference reaches the one shared list, so clearing examples affects later tests too.
        // They are copied first and put back at the end because window(), for one, generates a
        // question from form 1.
        TSongFormList &forms = TSongFormData::instance().classicalForms;
        QList<TSongFormMidi> kept[2];
        for (int n = 0; n < 2; ++n) {
            TSongForm *f = forms.at(TSongFormList::indexOfForm(forms, n));
            kept[n] = f->examples;
            f->examples.clear();
        }
        // The level's check looks at its settings and not at the pieces, so the lack of examples
        // shows up only in generateQuestion.
        QVERIFY(d.level->check().isEmpty());
        QCOMPARE(d.drill.generateQuestion(), QStringLiteral("TSForDrill.generateQuestion: No forms to select from!"));
        for (int n = 0; n < 2; ++n)
            forms.at(TSongFormList::indexOfForm(forms, n))->examples = kept[n];
    }

    void window()
    {
        Drill d;
        d.only({1, 4});
        seedRandom(2);
        QVERIFY(d.drill.generateQuestion().isEmpty());
        TSForDrillForm form(&d.drill);
        form.suppressPlay = true;
        form.showQuestion();
        // isHidden reports an explicit hide, whereas isVisible would be false for every button
        // until the window itself is shown.
        QVERIFY(!form.answerButton(1)->isHidden());
        QVERIFY(form.answerButton(2)->isHidden());
        QCOMPARE(form.answerButton(0)->text(), TSongForm::formName(1, false));
        QCOMPARE(form.answerButton(1)->text(), TSongForm::formName(4, false));
        QCOMPARE(form.incompleteAnswerText(), QStringLiteral("You must select an answer!"));
        // Button 1 stands for form 4, yet storeAnswer records the position, 1.
        form.answerButton(1)->setChecked(true);
        form.storeAnswer();
        QCOMPARE(d.drill.given, 1);
        form.retranslateUi();
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("extraInstructions"))->property("style").toString(),
                 QStringLiteral("topicInstructions2"));
        QCOMPARE(leftoverText(&form), QString());
        QVERIFY(saveShot(&form, QStringLiteral("form_window")));
    }

    void editorAndRoundTrip()
    {
        Drill d;
        d.only({2, 3});
        d.level->instrumentSame = true;
        TSForLevelEditor editor;
        editor.setLevel(&d.drill);
        editor.readLevel();
        QVERIFY(!editor.formBoxes().at(0)->isChecked() && editor.formBoxes().at(2)->isChecked());
        editor.formBoxes().at(4)->setChecked(true);
        editor.writeLevel();
        // Form 4 comes from the ticked box. instrumentDifferent was never set here, so the check
        // also relies on it being on in a new level and surviving the trip through the editor.
        QVERIFY(d.level->forms[4] && d.level->instrumentSame && d.level->instrumentDifferent);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCOMPARE(leftoverText(&editor), QString());
        QVERIFY(saveShot(&editor, QStringLiteral("form_editor")));

        QSqlQuery q(fx.database());
        // The number lies above 1000000 so that suppliedLevelsPass, which runs later on the same
        // database and selects lower numbers, does not count this level.
        QVERIFY(q.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                       "VALUES (1000003, 15, 239, 'Test')"));
        QVERIFY(q.exec("INSERT INTO S_FOR (LEVEL_DEF_NUM) VALUES (1000003)"));
        d.level->levelNum = 1000003;
        TTaskResult r;
        QVERIFY2(d.level->save(r, fx.database(), QStringLiteral("S_FOR")), qPrintable(r.text()));
        // A second object shows that the values travelled through the database and were not just
        // left in d.level. The order matters: levels are added to the batch, fetched together, and
        // only then read from it.
        TSForLevel back;
        back.setTopic(&forTopic());
        back.levelNum = 1000003;
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(1000003, 239, QStringLiteral("S_FOR"));
        QVERIFY2(batch.fetch(r, false) && back.read(r, batch, QStringLiteral("S_FOR"), TPitchRange()),
                 qPrintable(r.text()));
        // Forms 2 and 3 were chosen at the start and form 4 in the editor, so 0 and 1 must come
        // back off.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(back.forms[i], i >= 2);
        QVERIFY(back.instrumentSame && back.instrumentDifferent);
    }

    void suppliedLevelsPass()
    {
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("SELECT LEVEL_DEF_NUM FROM G_LEVEL WHERE TOPIC_NUM = 239 AND SYLLABUS_NUM = 15 "
                       "AND LEVEL_DEF_NUM < 1000000"));
        TTopicLevelBatch batch(fx.database());
        QList<int> nums;
        while (q.next()) {
            nums << q.value(0).toInt();
            batch.addLevel(nums.last(), 239, QStringLiteral("S_FOR"));
        }
        // The exact count keeps the loop below from passing on an empty result; adding or removing
        // a supplied level for this topic and syllabus changes it.
        QCOMPARE(nums.size(), 8);
        TTaskResult r;
        QVERIFY2(batch.fetch(r, false), qPrintable(r.text()));
        for (int num : nums) {
            // A new Drill for each level keeps the settings and question of one from reaching the
            // next.
            Drill d;
            d.level->levelNum = num;
            QVERIFY2(d.level->read(r, batch, QStringLiteral("S_FOR"), TPitchRange()), qPrintable(r.text()));
            QVERIFY2(d.level->check().isEmpty(), qPrintable(QString::number(num)));
            TTaskResult generation;
            QVERIFY2(d.drill.checkQuestionGeneration(generation, forTopic().topicName), qPrintable(generation.text()));
        }
    }
};

// Widgets need a full application object, which QTEST_GUILESS_MAIN would not create.
QTEST_MAIN(TestForm)
#include "tst_form.moc"
