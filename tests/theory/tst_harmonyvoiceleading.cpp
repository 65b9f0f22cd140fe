/*
 * Tests how four voices are given pitches and which voice-leading rule refuses a voicing. In most
 * tests lay builds a one-bar progression straight into the members of a THar_Harmony, voice writes
 * the notes of a slot, onlyRule isolates a rule, and checkRules then returns 0 or the number of
 * the rule that refuses. Other tests call the search itself through voiceFirst and voicePosition,
 * which return 0 or a failure code in the same way. The chords are taken from the shared
 * harData(), so initTestCase has to load it first.
 */
#include <QtTest>

#include "core/random.h"
#include "core/taskresult.h"
#include "tests/support/firebirdfixture.h"
#include "theory/harmony.h"
#include "theory/harmonydata.h"
#include "theory/timesig.h"

using T = TTimeSigClass;

// The voicing search and its rules, on slots laid by hand.
class TestHarmonyVoiceLeading : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

    // A progression of the given chords in C major, one bar.
    static void lay(THar_Harmony &h, const QList<THarChord *> &chords, const QList<int> &groups)
    {
        // Drops the slots of an earlier call, so a test can lay several progressions on one
        // harmony.
        h.emptyProgression();
        h.m_barSizes.append(chords.size());
        for (int i = 0; i < chords.size(); ++i) {
            auto *s = new THar_ChordSlot;
            s->chord = chords.at(i);
            // A group left out of the list falls back to the chord's own first group. The default
            // is worked out even when a group is given, so the null check is needed for a slot
            // without a chord, such as the third one in missingBassAndChord.
            s->group = groups.value(i, chords.at(i) ? chords.at(i)->groups[0] : 0);
            s->chordIndex = i;
            h.m_slots.append(s);
        }
        h.m_key = TKey(1, 0, true);
        // The settings carry their own copy of the key. generate is not called here, so both have
        // to be set by hand.
        h.m_settings.key = h.m_key;
    }

    // Writes the voicing (degrees and MIDI notes, bass first) of a slot.
    static void voice(THar_Harmony &h, int slot, const QList<QPair<int, int>> &notes)
    {
        // Expects four pairs, bass first: {1, 48} puts degree 1 on MIDI note 48 in voice 0. Degree
        // and pitch are stored as given and not checked against each other. The notes are marked
        // as not prescribed, so they count as freely chosen.
        for (int v = 0; v < 4; ++v) {
            h.m_slots.at(slot)->voices[v].degree = TScaDeg(notes.at(v).first, 0);
            h.m_slots.at(slot)->voices[v].midi = notes.at(v).second;
            h.m_slots.at(slot)->voices[v].prescribed = false;
        }
    }

    // Leaves one rule on, or none when the number is negative. The rule number is the index and is
    // also what checkRules returns when that rule refuses.
    static void onlyRule(THar_Harmony &h, int rule)
    {
        h.m_settings.ruleEnabled.fill(false);
        if (rule >= 0)
            h.m_settings.ruleEnabled[rule] = true;
    }

    // Gives null for a number that was not loaded.
    static THarChord *chord(int n) { return harData().chordsByNumber.value(n); }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult result;
        QVERIFY2(timeSigData().readDB(result, fx.database()), qPrintable(result.text()));
        QStringList messages;
        harData().loadHarmonyData(fx.database(), messages);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    void missingBassAndChord()
    {
        // Builds a chord whose bass must be degree 3, while its constructions offer only degrees 1
        // and 5. No voice can take the bass, which is failure 24.
        THarChord odd;
        odd.number = 499;
        odd.bass = TScaDeg(3, 0);
        for (int i = 0; i < 3; ++i) {
            auto *c = new THar_Construction;
            c->ranking = 1;
            c->valid = true;
            c->voicingNumber = i + 1;
            const QList<int> degrees{1, 1, 5, 5};
            for (int k = 0; k < 4; ++k)
                c->notes[k]->scaleDegree = degrees.at(k);
            odd.constructions.add(c);
        }
        THar_Harmony h;
        THar_Log log;
        h.m_log = &log;
        // The odd chord follows a normal one, and the third slot has no chord at all.
        lay(h, {chord(1), &odd, nullptr}, {1, 1, 1});
        for (const THar_Construction *c : odd.constructions)
            QCOMPARE(h.voiceConstruction(1, c), 24);
        // The search tries the three constructions, fails on each for the same reason and passes
        // that code on. A slot without a chord gives 30 instead.
        QCOMPARE(h.voicePosition(1), 24);
        QCOMPARE(h.voicePosition(2), 30);
    }

    // With every rule switched off only degrees, spacing and the resolution
    // pre-checks can refuse a voicing.
    void switchesOff()
    {
        QSet<int> codes;
        for (quint32 seed = 1; seed <= 40; ++seed) {
            seedRandom(seed);
            THar_Harmony h;
            THar_Parameters p;
            p.timeSignature = T::ts44;
            p.lengthInBars = true;
            p.length = 4;
            p.cadences = 1;
            h.setParameters(p);
            h.setKey(TKey(seed % 2 ? 1 : 2, 0, true));
            THar_Vocab *v = harData().vocabByNum(seed % 2 ? 10038 : 20038);
            h.setVocab(v);
            // One cadence is wanted, so a final one is enough and the internal number can stay 0.
            h.setCadence(0, 3);
            THar_Log log;
            QVERIFY(h.generate(log));
            // generate is used here just to lay the chords. The voicing is then driven by hand, so
            // log and key are set again, and the rules go off after generate and before the first
            // voicing.
            h.m_log = &log;
            h.m_settings.key = h.m_key;
            onlyRule(h, -1);
            for (int i = 0; i < h.m_slots.size(); ++i) {
                // The first slot has no predecessor and needs its own entry point. Later slots are
                // voiced against the one before, which is why the loop ends at the first failure.
                const int code = i == 0 ? h.voiceFirst() : h.voicePosition(i);
                codes.insert(code);
                if (code != 0)
                    break;
            }
        }
        for (int code : codes)
            QVERIFY2(QList<int>({0, 1, 2, 24, 25, 26, 27}).contains(code), qPrintable(QString::number(code)));
        // At least one slot must be voiced, otherwise a search that always fails with a permitted
        // code would pass.
        QVERIFY(codes.contains(0));
    }

    void slotOperations()
    {
        // a doubled bass degree also serves a prescribed note of that degree
        THarChord *tonic = chord(1);
        // Looks for one construction with degree 1 twice and one with it once. The bass uses up
        // one of them, so a prescribed degree 1 in another voice fits the doubled construction but
        // not the single one.
        const THar_Construction *doubled = nullptr;
        const THar_Construction *single = nullptr;
        for (const THar_Construction *c : tonic->constructions) {
            if (c->countNote(TScaDeg(1, 0)) == 2 && !doubled)
                doubled = c;
            if (c->countNote(TScaDeg(1, 0)) == 1 && !single)
                single = c;
        }
        QVERIFY(doubled && single);
        QVERIFY(accommodates(doubled, tonic, {TScaDeg(1, 0)}));
        QVERIFY(!accommodates(single, tonic, {TScaDeg(1, 0)}));

        THar_Harmony h;
        lay(h, {tonic}, {1});
        voice(h, 0, {{1, 48}, {5, 55}, {3, 64}, {1, 72}});
        const THar_ChordSlot *slot = h.m_slots.first();
        // Degree 1 sits in voices 0 and 3. Asked about voice 1, which holds degree 5, the result
        // is -1; asked about voice 3 it is 3; without a voice the lowest holder, 0, is returned.
        QCOMPARE(slot->voiceHolding(TScaDeg(1, 0), 1), -1);
        QCOMPARE(slot->voiceHolding(TScaDeg(1, 0), 3), 3);
        QCOMPARE(slot->voiceHolding(TScaDeg(1, 0)), 0);

        // a degree without an octave in the preferred range takes the allowed one
        THar_ChordSlot narrow;
        narrow.chord = tonic;
        for (int v = 0; v < 4; ++v)
            narrow.voices[v].degree = TScaDeg(v == 0 ? 1 : 3, 0);
        // Narrows the preferred bass range to the single note D4. Degree 1 in C major is a C, so
        // no octave of it fits there and the pitch has to come from maxRange.
        h.m_settings.niceRange[0] = TPitchRange(TPitch(TNoteNameClass::nnD, 4), TPitch(TNoteNameClass::nnD, 4), 0);
        QVERIFY(h.assignPitches(&narrow, true));
        // A MIDI number divisible by 12 is a C, which shows that the degree was kept and only the
        // range was widened.
        QCOMPARE(narrow.voices[0].midi % 12, 0);
        QVERIFY(narrow.voices[0].midi >= h.m_settings.maxRange[0].low.midiNote());

        // a rest slot sounds nothing in any voice
        h.m_params.voiceLeading = true;
        h.m_slots.first()->duration = TDuration(2, 0, true);
        for (int v = 0; v < 4; ++v) {
            TMidiPlayNoteList notes;
            h.voiceNotes(notes, v);
            QCOMPARE(notes.size(), 1);
            QVERIFY(notes.first().rest);
        }
    }

    void melodicIntervals()
    {
        THar_Harmony h;
        lay(h, {chord(1), chord(1)}, {1, 1});
        onlyRule(h, 14);
        voice(h, 0, {{1, 48}, {5, 55}, {3, 64}, {1, 72}});
        // soprano up an octave
        voice(h, 1, {{1, 48}, {5, 55}, {3, 64}, {1, 84}});
        // The soprano goes from 72 to 84, a leap of 12 semitones, which rule 14 allows.
        QCOMPARE(h.checkRules(1), 0);
        // bass up a fourth or down a fifth
        lay(h, {chord(13), chord(1)}, {2, 1});
        voice(h, 0, {{5, 43}, {5, 55}, {7, 59}, {2, 62}});
        voice(h, 1, {{1, 48}, {5, 55}, {1, 60}, {3, 64}});
        // The bass rises from 43 to 48, 5 semitones. The next case falls from 43 to 36, 7
        // semitones, and passes as well.
        QCOMPARE(h.checkRules(1), 0);
        voice(h, 0, {{5, 43}, {5, 55}, {7, 59}, {2, 62}});
        voice(h, 1, {{1, 36}, {5, 55}, {1, 60}, {3, 64}});
        QCOMPARE(h.checkRules(1), 0);
        // the bass up a major seventh
        lay(h, {chord(1), chord(14)}, {1, 2});
        voice(h, 0, {{1, 48}, {5, 55}, {3, 64}, {1, 72}});
        voice(h, 1, {{7, 59}, {5, 55}, {2, 62}, {5, 67}});
        onlyRule(h, 14);
        // The bass leaps from 48 to 59, 11 semitones. The other voices hold, fall by 2 and fall by
        // 5, so the refusal can only be due to the bass.
        QCOMPARE(h.checkRules(1), 14);

        // a diminished fifth says in the log why it is refused
        THar_Log log;
        log.enabled = true;
        h.m_log = &log;
        lay(h, {chord(13), chord(1)}, {2, 1});
        onlyRule(h, 14);
        // The bass goes from 47 to 53, degree 7 up to 4, which is 6 semitones. The upper voices
        // stand still, so the message has to name voice 0.
        voice(h, 0, {{7, 47}, {5, 55}, {2, 62}, {5, 67}});
        voice(h, 1, {{4, 53}, {5, 55}, {2, 62}, {5, 67}});
        QCOMPARE(h.checkRules(1), 14);
        QVERIFY2(log.messages.contains(QStringLiteral("      Dim 5th disallowed in voice 0")),
                 qPrintable(log.messages.join('\n')));
        // The same 6 semitones, now from 59 to 65 in voice 1 above a held bass. The refusal is the
        // same, but the log gives a different reason, one that depends on the chord changing
        // between the slots.
        voice(h, 0, {{5, 43}, {7, 59}, {2, 62}, {5, 67}});
        voice(h, 1, {{5, 43}, {4, 65}, {2, 62}, {5, 67}});
        QCOMPARE(h.checkRules(1), 14);
        QVERIFY2(log.messages.contains(QStringLiteral("      Dim 5th disallowed in non-repeating chord")),
                 qPrintable(log.messages.join('\n')));
    }

    void consecutives()
    {
        THar_Harmony h;
        lay(h, {chord(1), chord(5)}, {1, 3});
        onlyRule(h, 3);
        voice(h, 0, {{1, 48}, {5, 55}, {3, 64}, {1, 72}});
        // bass and soprano move up a step in octaves, the soprano through an octave leap
        voice(h, 1, {{2, 50}, {4, 53}, {6, 57}, {2, 86}});
        // Bass and soprano are 24 semitones apart before and 36 after. Both distances are whole
        // octaves, so they count as consecutive although the soprano leaps 14 semitones. The next
        // voicing keeps the distance at 24.
        QCOMPARE(h.checkRules(1), 3);
        voice(h, 1, {{2, 50}, {4, 53}, {6, 57}, {2, 74}});
        QCOMPARE(h.checkRules(1), 3);
        // held octaves pass
        lay(h, {chord(1), chord(2)}, {1, 1});
        onlyRule(h, 3);
        voice(h, 0, {{1, 48}, {5, 55}, {3, 64}, {1, 72}});
        voice(h, 1, {{3, 52}, {5, 55}, {1, 60}, {1, 72}});
        QCOMPARE(h.checkRules(1), 0);

        // with every rule on the rules are tested in their order: fifths
        // between bass and tenor before the alto above the soprano
        THar_Harmony all;
        lay(all, {chord(1), chord(5)}, {1, 3});
        voice(all, 0, {{1, 48}, {5, 55}, {3, 64}, {1, 72}});
        // Bass and tenor are 7 semitones apart in both slots (48 to 55, then 50 to 57), and the
        // alto at 74 lies above the soprano at 69. Both are wrong, and the result 3 shows which is
        // tested first.
        voice(all, 1, {{2, 50}, {6, 57}, {2, 74}, {6, 69}});
        QCOMPARE(all.checkRules(1), 3);
    }

    // The search writes what it tries at the log's levels.
    void searchLog()
    {
        THar_Harmony h;
        THar_Log log;
        log.enabled = true;
        log.level = 4;
        h.m_log = &log;
        lay(h, {chord(1), chord(13)}, {1, 2});
        // Prescribes degree 2 for the soprano, voice 3, so the search has a voice-leading note to
        // place and to log.
        auto *note = new THar_VoiceLeadingNote;
        note->degree = TScaDeg(2, 0);
        note->fixedVoice = 3;
        h.m_slots.at(1)->voiceLeadingNotes.append(note);
        // Has to follow the prescribed note and precede the voicing, because it picks the
        // constructions that can hold that note.
        h.computeFittingConstructions();
        QVERIFY(!h.m_slots.at(1)->fittingConstructions.isEmpty());
        // Slot 1 is voiced against slot 0, so slot 0 must have its notes first.
        QCOMPARE(h.voiceFirst(), 0);
        log.messages.clear();
        h.voicePosition(1);
        const QString all = log.messages.join('\n');
        // The number of fitting constructions appears twice in the line, and one arg call fills
        // both places marked %3.
        const QString position = QStringLiteral("  Position: 1, 2, - Chord: %1 13 - Constructions valid: %2 - "
                                                "Voiceleading valid/count: %3/1 - Available %3")
                                     .arg(h.chordLabel(chord(13), false))
                                     .arg(chord(13)->constructions.count())
                                     .arg(h.m_slots.at(1)->fittingConstructions.size());
        QVERIFY2(log.messages.contains(position), qPrintable(all));
        // The messages are joined into one text, so the multiline option is needed for ^ and $ to
        // match at each line.
        QVERIFY2(all.contains(QRegularExpression(QStringLiteral("^    Construction \\d+ - ScaDegs: .+  Ranking: \\d  "
                                                                "Available: \\d+$"),
                                                 QRegularExpression::MultilineOption)),
                 qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("    Seq VL Allocated - Voice 3 ScaDeg ")), qPrintable(all));

        // level 3 names the position but not each construction's start
        log.messages.clear();
        log.level = 3;
        // Clears what the first call may have left in the slot, so that both calls start alike and
        // differ just in the log level.
        h.m_slots.at(1)->candidates.clear();
        h.voicePosition(1);
        QVERIFY(log.messages.contains(position));
        QVERIFY(!log.messages.join('\n').contains(QStringLiteral("Available: ")));
    }

    // Rules 17 and 18 test the same thing.
    void seventhPreparation()
    {
        // Counts the refusals. Two rules that accept everything would also agree, so at least one
        // voicing must be refused for the test to mean something.
        int refused = 0;
        for (quint32 seed = 1; seed <= 200; ++seed) {
            seedRandom(seed);
            THar_Harmony h;
            const QList<int> sevenths{22, 23, 26, 27, 30, 31, 32};
            const int k = sevenths.at(randomIndex(sevenths.size()));
            const QList<int> before{1, 4, 10, 13, 16, 2, 5};
            // The group list is empty, so lay gives each slot the first group of its chord.
            lay(h, {chord(before.at(randomIndex(before.size()))), chord(k)}, {});
            h.m_settings.key = h.m_key;
            for (int slot = 0; slot < 2; ++slot) {
                const THar_Construction *c = h.m_slots.at(slot)->chord->constructions.at(0);
                QList<QPair<int, int>> notes;
                QList<int> order{0, 1, 2, 3};
                // Seeded from the loop, so a failing voicing can be rebuilt from its seed. Adding
                // the slot gives the two chords different orders.
                std::shuffle(order.begin(), order.end(), std::mt19937(seed + slot));
                // The degrees come in shuffled order, but the pitches rise by a fixed 7 semitones:
                // 48, 55, 62, 69 in slot 0 and one semitone higher in slot 1. Voices therefore
                // never cross.
                for (int v = 0; v < 4; ++v)
                    notes.append(qMakePair(c->notes.at(order.at(v))->scaleDegree, 48 + 7 * v + slot));
                voice(h, slot, notes);
            }
            onlyRule(h, 17);
            const int a = h.checkRules(1);
            onlyRule(h, 18);
            const int b = h.checkRules(1);
            // The two results carry different rule numbers, so only pass or refuse is compared.
            QCOMPARE(a == 0, b == 0);
            refused += a ? 1 : 0;
        }
        QVERIFY(refused > 0);
    }
};

QTEST_GUILESS_MAIN(TestHarmonyVoiceLeading)
#include "tst_harmonyvoiceleading.moc"
