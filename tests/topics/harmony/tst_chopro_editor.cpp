/*
 * Tests the level editor for the chord progression and part dictation topics, from its default
 * state up to a saved level. Each test makes a Rig for one topic, sets fields on the level, calls
 * readLevel to fill the widgets, operates them and calls writeLevel to copy them back. Several
 * tests concern settings that limit one another, such as bars and cadence count, or voices and
 * playback options. The time signature and harmony data loaded in initTestCase are shared by the
 * whole run.
 */
#include <QtTest>

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTranslator>

#include "core/taskresult.h"
#include "drills/levels/levelharmony.h"
#include "leveleditors/leveleditorharmony.h"
#include "leveleditors/selectchordsymbols.h"
#include "tests/support/firebirdfixture.h"
#include "theory/harmonydata.h"
#include "theory/timesig.h"
#include "topics/harmony/choprodrill.h"
#include "topics/harmony/choprolevel.h"
#include "topics/harmony/choproleveleditor.h"
#include "topics/harmony/choprotopic.h"
#include "widgets/combobox.h"

class TestChoProEditor : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

    // Ties a level, its drill and an editor together for one topic. The editor is declared last,
    // so it is destroyed first, while the drill it points to still exists.
    struct Rig {
        explicit Rig(int topic) : drill(&choProTopic(topic))
        {
            level = new TChoProLevel;
            level->setTopic(&choProTopic(topic));
            drill.topicLevels = {level};
            drill.currentLevel = 0;
            editor.setLevel(&drill);
        }
        TChoProDrill drill;
        TChoProLevel *level;
        TSChoProLevelEditor editor;
    };

private slots:
    // Harmony loading reports problems through a list of messages, so an empty list is the sign of
    // success.
    void initTestCase()
    {
        registerHarmonyTopics();
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult result;
        QVERIFY2(timeSigData().readDB(result, fx.database()), qPrintable(result.text()));
        QStringList messages;
        harData().loadHarmonyData(fx.database(), messages);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    void topicDefaults_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<bool>("dictation");
        QTest::newRow("213") << 213 << false;
        QTest::newRow("219") << 219 << false;
        QTest::newRow("248") << 248 << true;
        QTest::newRow("249") << 249 << true;
    }

    // A level with no stored choices: progressions enter the chord names with
    // every voice hidden; part dictation enters soprano and bass.
    void topicDefaults()
    {
        // In voiceRadios the first index is the voice or the chord names and the second is the
        // treatment, where 0 means entered by the student and 2 means hidden.
        QFETCH(int, topic);
        QFETCH(bool, dictation);
        Rig r(topic);
        r.editor.readLevel();
        QCOMPARE(r.editor.questionType->isHidden(), !dictation);
        QCOMPARE(r.editor.allowPlayAnswer->isHidden(), !dictation);
        if (dictation) {
            QVERIFY(r.editor.voiceRadios[ceBass][0]->isChecked());
            QVERIFY(r.editor.voiceRadios[ceSoprano][0]->isChecked());
            QVERIFY(r.editor.voiceRadios[ceAlto][1]->isChecked());
            QVERIFY(r.editor.voiceRadios[ceChords][1]->isChecked());
        } else {
            QVERIFY(r.editor.voiceRadios[ceChords][0]->isChecked());
            // The loop relies on the voices having consecutive values from ceBass to ceSoprano.
            for (int v = ceBass; v <= ceSoprano; ++v)
                QVERIFY(r.editor.voiceRadios[size_t(v)][2]->isChecked());
        }
        r.editor.writeLevel();
        // The editor's defaults contain no key signature and no tonality choices. With these added
        // the level passes check(), so the rest of what the editor wrote must be valid.
        r.level->harmony.keySet.sharpKeys[0] = true;
        TLevelHarmonyTonality *item = r.level->harmony.tonality(1);
        item->chords = {1, 10, 13};
        item->vocabGroups = {10014};
        item->finalCadences = {1};
        QCOMPARE(r.level->check(), QString());
    }

    // Covers a length in bars and a length in chords, and cadence counts other than one.
    void lengthsReadBack_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("timeSig");
        QTest::addColumn<bool>("inBars");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("cadences");
        QTest::newRow("2/4 twelve bars") << 213 << int(TTimeSigClass::ts24) << true << 12 << 4;
        QTest::newRow("advanced 24 chords") << 219 << int(TTimeSigClass::ts44) << false << 24 << 1;
        QTest::newRow("six bars three cadences") << 249 << int(TTimeSigClass::ts44) << true << 6 << 3;
    }

    void lengthsReadBack()
    {
        QFETCH(int, topic);
        QFETCH(int, timeSig);
        QFETCH(bool, inBars);
        QFETCH(int, length);
        QFETCH(int, cadences);
        Rig r(topic);
        // A reference into the level, so the comparisons at the end see what writeLevel stored.
        TLevelHarmony &h = r.level->harmony;
        h.timeSignature = timeSig;
        h.lengthInBars = inBars;
        (inBars ? h.numberBar : h.numberChord) = length;
        h.numberCadences = cadences;
        h.tempoSimple = 84;
        r.editor.readLevel();
        QCOMPARE((inBars ? r.editor.number_bar : r.editor.number_chord)->value(), length);
        // The box counts from zero, so index 3 stands for four cadences.
        QCOMPARE(r.editor.number_cadences->currentIndex() + 1, cadences);
        r.editor.writeLevel();
        QCOMPARE(h.timeSignature, timeSig);
        QCOMPARE(inBars ? h.numberBar : h.numberChord, length);
        QCOMPARE(h.numberCadences, cadences);
        QCOMPARE(h.tempoSimple, 84);
    }

    // Eight bars have room for four cadences. Going down to five bars allows two at most, so the
    // chosen four drops to two and is not left out of range.
    void cadenceChoices()
    {
        Rig r(213);
        r.level->harmony.numberBar = 8;
        r.level->harmony.numberCadences = 4;
        r.editor.readLevel();
        QCOMPARE(r.editor.number_cadences->currentText(), QStringLiteral("4 Cadences"));
        r.editor.number_bar->setValue(5);
        QCOMPARE(r.editor.number_cadences->currentText(), QStringLiteral("2 Cadences"));
        QVERIFY(r.editor.number_cadences->isEnabled());
        // With the length given in chords, the final cadence is the single choice, and both the
        // cadence box and the bar count are locked.
        r.editor.length_chord->click();
        QCOMPARE(r.editor.number_cadences->count(), 1);
        QCOMPARE(r.editor.number_cadences->currentText(), QStringLiteral("1 Cadence (final)"));
        QVERIFY(!r.editor.number_cadences->isEnabled());
        QVERIFY(!r.editor.number_bar->isEnabled());
    }

    // A language change gives the cadence count's items the new language, the
    // chosen count kept.
    void cadenceChoicesRetranslate()
    {
        // Stands in for a language file by turning the source text into capitals, so that
        // translated items are easy to recognise.
        struct Upper : QTranslator {
            // A translator without a loaded file counts as empty, and installTranslator would then
            // return false.
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *text, const char *, int) const override
            {
                // Limited to the editor form's own texts. A null string means "no translation", so
                // other contexts keep their source text.
                return qstrcmp(context, "TSChoProEditForm") == 0 ? QString::fromLatin1(text).toUpper() : QString();
            }
        } upper;
        Rig r(213);
        r.level->harmony.numberBar = 8;
        r.level->harmony.numberCadences = 3;
        r.editor.readLevel();
        QVERIFY(QCoreApplication::installTranslator(&upper));
        r.editor.retranslateUi();
        // The items already hold their capitalised text, so the translator can go before they are
        // compared. The second retranslateUi then brings back the source text.
        QCoreApplication::removeTranslator(&upper);
        QStringList items;
        for (int i = 0; i < r.editor.number_cadences->count(); ++i)
            items << r.editor.number_cadences->itemText(i);
        QCOMPARE(items, (QStringList{"1 CADENCE (FINAL)", "2 CADENCES", "3 CADENCES", "4 CADENCES"}));
        // Index 2 is the three cadences chosen before, which must survive the rebuilding of the
        // items.
        QCOMPARE(r.editor.number_cadences->currentIndex(), 2);
        r.editor.retranslateUi();
        QCOMPARE(r.editor.number_cadences->currentText(), QStringLiteral("3 Cadences"));
    }

    // Topic 219 accepts twelve bars at first, but 3/4 time narrows the range to 5 to 8, so the
    // value is pulled down to the new maximum of 8.
    void advancedThreeFour()
    {
        Rig r(219);
        r.level->harmony.numberBar = 12;
        r.editor.readLevel();
        QCOMPARE(r.editor.number_bar->value(), 12);
        r.editor.time_3_4->click();
        QCOMPARE(r.editor.number_bar->minimum(), 5);
        QCOMPARE(r.editor.number_bar->maximum(), 8);
        QCOMPARE(r.editor.number_bar->value(), 8);
    }

    // Playback and first-note options make sense only while a voice is entered, and the
    // first-chord option only while the chord names are. Losing that condition must both clear and
    // disable the option.
    void voiceOptions()
    {
        Rig r(249);
        r.level->displayFirstNote = true;
        r.level->answerPlayback = true;
        r.level->displayFirstChord = true;
        r.level->elements[ceChords] = {true, false, false};
        r.editor.readLevel();
        QVERIFY(r.editor.displayFirstNote->isChecked() && r.editor.allowPlayAnswer->isChecked());
        // Alternates between treatments 1 and 2, so the four voices get different settings but
        // none of them is entered any more.
        for (int v = ceBass; v <= ceSoprano; ++v)
            r.editor.voiceRadios[size_t(v)][v % 2 ? 1 : 2]->click();
        QVERIFY(!r.editor.displayFirstNote->isChecked() && !r.editor.displayFirstNote->isEnabled());
        QVERIFY(!r.editor.allowPlayAnswer->isChecked() && !r.editor.allowPlayAnswer->isEnabled());
        // The chord names are still entered at this point, so this option must not be swept away
        // with the voice options.
        QVERIFY(r.editor.displayFirstChord->isChecked());
        r.editor.voiceRadios[ceChords][1]->click();
        QVERIFY(!r.editor.displayFirstChord->isChecked() && !r.editor.displayFirstChord->isEnabled());
    }

    // Reads a setting into the dialog and writes it to a second, fresh object, so the values
    // compared at the end must have come from the widgets. Figured bass off corresponds to letters
    // for inversions.
    void chordSymbols()
    {
        TSelectChordSymbols select;
        TLevelHarmony h;
        h.csRoman = 1;
        h.csFiguredBass = false;
        select.setChordSymbols(&h);
        QVERIFY(select.cs_roman_caps->isChecked());
        QVERIFY(select.cs_inversion_letters->isChecked());
        QCOMPARE(select.cs_roman_caps->text(), QStringLiteral("Show all chords capitalised"));
        QCOMPARE(select.cs_inversion_letters->text(), QStringLiteral("Letters (I, Ib)"));
        TLevelHarmony back;
        select.getChordSymbols(&back);
        QCOMPARE(back.csRoman, 1);
        QVERIFY(!back.csFiguredBass);
    }

    // A new 213 level saves from the editor once it has a tonality and a key signature.
    void newLevelSaves()
    {
        // The rows are inserted with just their identifying values. What the last query finds in
        // the other columns was therefore written by save().
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (1000213, 15, 213, 'New')"));
        QVERIFY(q.exec("INSERT INTO S_CHOPRO (LEVEL_DEF_NUM) VALUES (1000213)"));
        Rig r(213);
        r.level->levelNum = 1000213;
        // Reading and then writing an untouched editor moves its topic defaults into the level,
        // which had no choices stored before.
        r.editor.readLevel();
        r.editor.show();
        r.editor.writeLevel();
        TLevelHarmony &h = r.level->harmony;
        h.keySet.sharpKeys[0] = true;
        TLevelHarmonyTonality *item = h.tonality(1);
        item->chords = {1, 10, 13};
        item->vocabGroups = {10014};
        item->finalCadences = {1};
        QCOMPARE(r.level->check(), QString());
        TTaskResult result;
        QVERIFY2(r.level->save(result, fx.database(), QStringLiteral("S_CHOPRO")), qPrintable(result.text()));
        // Shows the defaults of topic 213 as stored columns: chord names entered and the bass
        // hidden.
        QVERIFY(q.exec("SELECT ENTER_CHORDS, HIDE_BASS, QUESTION_1 FROM S_CHOPRO WHERE LEVEL_DEF_NUM = 1000213"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toInt(), 1);
        QCOMPARE(q.value(2).toInt(), 1);
        // The folder comes from a build-time macro that must expand to a string literal, since the
        // compiler joins it with the text after it.
        const QString dir = QStringLiteral(SELVANE_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        r.editor.resize(1200, 640);
        r.editor.grab().save(dir + QStringLiteral("/chopro_editor_custom.png"));
        // Switches to the second page, so that the two pictures show different parts of the
        // editor.
        r.editor.setCurrentIndex(1);
        r.editor.grab().save(dir + QStringLiteral("/chopro_editor_harmony.png"));
    }
};

QTEST_MAIN(TestChoProEditor)
#include "tst_chopro_editor.moc"
