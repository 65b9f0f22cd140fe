/*
 * Checks the arithmetic of note lengths and time signatures: ticks, names and text tags, beat
 * groupings and strengths, and the values offered for a time signature. A whole note has 1024
 * ticks, and a duration code divides it, except for 5, which is the breve. No database is opened
 * here, so the time signature data answers with built-in 4/4 defaults. Two helpers turn duration
 * lists into short text and build time signature items, and tests that change the program's
 * language put it back.
 */
#include <QTranslator>
#include <QtTest>

#include "theory/duration.h"
#include "theory/notevalues.h"
#include "settings/programsettings.h"
#include "theory/timesig.h"

using T = TTimeSigClass;

namespace {
// Writes each duration as its code, one point per dot and an r for a rest, so a dotted half rest
// reads 2.r and a whole list compares as one string.
QString describe(const TDurationList &list)
{
    QStringList parts;
    for (const TDuration *d : list)
        parts.append(QString::number(d->duration) + QString(d->dotted, QLatin1Char('.'))
                     + (d->rest ? QStringLiteral("r") : QString()));
    return parts.join(QLatin1Char(' '));
}

TTimeSigItem makeItem(int count, int type, int code = T::tsNone)
{
    TTimeSigItem item;
    item.timeSig = static_cast<TTimeSig>(code);
    item.beatCount = count;
    item.beatType = type;
    // The derived fields, such as beatsPerBar and barTicks, come from the count and type, so both
    // must be set before this call.
    item.update();
    return item;
}
} // namespace

class TestRhythm : public QObject
{
    Q_OBJECT
private slots:
    void ticks_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("dots");
        QTest::addColumn<int>("ticks");
        QTest::newRow("quarter") << 4 << 0 << 256;
        QTest::newRow("dotted quarter") << 4 << 1 << 384;
        // Each dot adds half of the previous addition: 256 + 128 + 64 = 448. The dotted breve
        // works the same way, 2048 + 1024 = 3072, and code 0 stays 0 whatever its dots.
        QTest::newRow("double dotted quarter") << 4 << 2 << 448;
        QTest::newRow("dotted breve") << 5 << 1 << 3072;
        QTest::newRow("none") << 0 << 1 << 0;
        QTest::newRow("triple dotted whole") << 1 << 3 << 1920;
        QTest::newRow("sixty-fourth") << 64 << 0 << 16;
    }
    void ticks()
    {
        QFETCH(int, code);
        QFETCH(int, dots);
        QFETCH(int, ticks);
        QCOMPARE(durationTicks(code, dots), ticks);
    }

    void codeArithmetic()
    {
        // A larger code normally means a shorter note, but 5 is the breve and longer than 1, so
        // the codes cannot be compared as plain numbers.
        QVERIFY(durationNotShorter(5, 1));
        QVERIFY(!durationNotShorter(1, 5));
        QVERIFY(durationNotShorter(4, 8));
        QVERIFY(!durationNotShorter(8, 4));
        QVERIFY(!durationNotLonger(5, 1));
        QVERIFY(durationNotLonger(1, 5));
        QCOMPARE(doubleDurationCode(1), 5);
        // 0 means that no such value exists: nothing is longer than the breve, and halving ends at
        // 32 even though durationTicks() knows 64.
        QCOMPARE(doubleDurationCode(5), 0);
        QCOMPARE(doubleDurationCode(8), 4);
        QCOMPARE(halfDurationCode(5), 1);
        QCOMPARE(halfDurationCode(16), 32);
        QCOMPARE(halfDurationCode(32), 0);
        // 64 is the shortest value: no code 128.
        QCOMPARE(halfDurationCode(64), 0);
        // The unit is a hundredth of 1/96 of a whole note, so 2400 of them are 24/96, a quarter,
        // and 2400 * 1024 / 9600 gives 256.
        QCOMPARE(ticksFromNinetySixHundredths(2400), 256);
        QCOMPARE(ticksToNinetySixHundredths(256), 2400);
        QCOMPARE(durationRow(5), -1);
        QCOMPARE(durationRow(3), -2);
    }

    void tuplets()
    {
        TDuration triplet(8, 0, false);
        triplet.tupletBase = 8;
        triplet.tupletLeft = 3;
        triplet.tupletRight = 2;
        // Three eighths in the time of two: 128 * 2 / 3 is 85.33, and the fraction is dropped. The
        // scaled value, 128 * 2 = 256, avoids that loss, and ticks() ignores the tuplet.
        QCOMPARE(triplet.actualTicks(), 85);
        QCOMPARE(triplet.tupletScaledTicks(), 256);
        QCOMPARE(triplet.ticks(), 128);

        TDuration note(4, 0, false), rest(4, 0, true);
        // The operator ignores whether a value is a rest, so code that must tell notes from rests
        // needs equalsWithRest().
        QVERIFY(note == rest);
        QVERIFY(!note.equalsWithRest(rest));
        TDuration zeroBase = note;
        zeroBase.tupletBase = 0;
        QVERIFY(zeroBase == note);

        TDurationList list{&rest, &note, &triplet};
        // Shorter values come first, and at equal length the note goes ahead of the rest, though
        // the rest was listed first. The pointers refer to local objects, so this list must not be
        // deleted item by item.
        sortDurations(list);
        QCOMPARE(list.at(0), &triplet);
        QCOMPARE(list.at(1), &note);
        // 0.25 is a fraction of a whole note. Both note and rest have that length, and the first
        // match is returned.
        QCOMPARE(indexOfDurationLength(list, 0.25), 1);
        QCOMPARE(indexOfDuration(list, rest), 2);
    }

    void names()
    {
        // The last argument picks the wording: 1 American, 0 British, 2 the fraction of a whole
        // note.
        QCOMPARE(TDuration::durationName(4, true, 1, 1), QStringLiteral("dotted quarter rest"));
        QCOMPARE(TDuration::durationName(4, true, 1, 0), QStringLiteral("dotted crotchet rest"));
        QCOMPARE(TDuration::durationName(8, false, 2, 2), QStringLiteral("double dotted 1/8 note"));
        QCOMPARE(TDuration::durationName(3, false, 0, 1), QString());
        const QString language = programSettings()->LANG_CURRENT;
        programSettings()->LANG_CURRENT = QStringLiteral("fr_FR");
        // Under a language other than English the American style is ignored and the British phrase
        // is used, the same wording that serves as translation key in tagsTranslatedWhole().
        QCOMPARE(TDuration::durationName(4, false, 0, 1), QStringLiteral("crotchet"));
        programSettings()->LANG_CURRENT = QString();
        QCOMPARE(TDuration::durationName(4, false, 0, 1), QStringLiteral("quarter note"));
        programSettings()->LANG_CURRENT = language;
    }

    void tags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("expanded");
        // The article follows the final wording, so the same tag gives an eighth note in one style
        // and a quaver in the other.
        QTest::newRow("an american") << "Tap [[duration=8 an_prefix]] now" << 1 << "Tap an eighth note now";
        QTest::newRow("a british") << "Tap [[duration=8 an_prefix]] now" << 0 << "Tap a quaver now";
        QTest::newRow("heading american") << "[[duration=4 plural heading]]" << 1 << "Quarter Notes";
        QTest::newRow("heading british") << "[[duration=4 plural heading]]" << 0 << "Crotchets";
        QTest::newRow("british rest") << "[[duration=2 rest an_prefix]] and [[duration=8 rest plural]]" << 0
                                      << "a minim rest and quaver rests";
        QTest::newRow("number") << "[[ duration=16 number rest upper ]]" << 1 << "1/16 REST";
        // A tag of another kind loses its brackets and keeps its text, while an opening without a
        // closing pair stays untouched.
        QTest::newRow("other tag") << "a [[other]] b" << 1 << "a other b";
        QTest::newRow("no close") << "a [[duration=4 b" << 1 << "a [[duration=4 b";
        QTest::newRow("two tags") << "[[duration=2]] and [[duration=1 sentence]]" << 0 << "minim and Semibreve";
    }
    void tags()
    {
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(QString, expanded);
        QCOMPARE(TDuration::expandDurationTags(text, style), expanded);
    }

    // A translation gets each article and plural as a whole phrase of its own.
    void tagsTranslatedWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expanded");
        QTest::newRow("article") << "Tap [[duration=8 an_prefix]]" << "Tap une croche";
        QTest::newRow("article of a rest") << "[[duration=2 rest an_prefix]]" << "une demi-pause";
        // The phrase looked up is the lower-case quavers; the capital asked for by heading is
        // applied to the translated word.
        QTest::newRow("plural") << "[[duration=8 plural heading]]" << "Croches";
        QTest::newRow("plural of a rest") << "[[duration=4 plural rest]]" << "soupirs";
        QTest::newRow("plain") << "[[duration=8]]" << "croche";
    }
    void tagsTranslatedWhole()
    {
        QFETCH(QString, text);
        QFETCH(QString, expanded);
        // Knows only complete British phrases in the TDuration context. Text put together from a
        // translated noun and a separate article or plural ending would find no entry and stay
        // English.
        class TFrench : public QTranslator
        {
        public:
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                static const QHash<QString, QString> phrases{
                    {QStringLiteral("quaver"), QStringLiteral("croche")},
                    {QStringLiteral("a quaver"), QStringLiteral("une croche")},
                    {QStringLiteral("quavers"), QStringLiteral("croches")},
                    {QStringLiteral("a minim rest"), QStringLiteral("une demi-pause")},
                    {QStringLiteral("crotchet rests"), QStringLiteral("soupirs")}};
                return QByteArray(context) == "TDuration" ? phrases.value(QString::fromLatin1(source)) : QString();
            }
            bool isEmpty() const override { return false; }
        } french;
        const QString language = programSettings()->LANG_CURRENT;
        programSettings()->LANG_CURRENT = QStringLiteral("fr_FR");
        QCoreApplication::installTranslator(&french);
        const QString result = TDuration::expandDurationTags(text, 0);
        QCoreApplication::removeTranslator(&french);
        programSettings()->LANG_CURRENT = language;
        // The comparison comes last because a failing QCOMPARE returns at once; by now the
        // translator is removed and the language restored.
        QCOMPARE(result, expanded);
    }

    void items_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("compound");
        QTest::addColumn<bool>("irregular");
        QTest::addColumn<int>("beatsPerBar");
        QTest::addColumn<int>("beatTicks");
        QTest::addColumn<int>("barTicks");
        QTest::addColumn<int>("barEighths");
        // Compound time groups three units into a beat: 6 / 3 = 2 beats of 3 * 128 = 384 ticks, in
        // a bar of 768 ticks or 6 eighths.
        QTest::newRow("6/8") << 6 << 8 << true << false << 2 << 384 << 768 << 6;
        QTest::newRow("7/8") << 7 << 8 << false << true << 7 << 128 << 896 << 7;
        QTest::newRow("9/8") << 9 << 8 << true << false << 3 << 384 << 1152 << 9;
        // A count of 3 is divisible by three but still simple, with three beats of one eighth
        // each.
        QTest::newRow("3/8") << 3 << 8 << false << false << 3 << 128 << 384 << 3;
        QTest::newRow("4/2") << 4 << 2 << false << false << 4 << 512 << 2048 << 16;
        QTest::newRow("12/8") << 12 << 8 << true << false << 4 << 384 << 1536 << 12;
    }
    void items()
    {
        QFETCH(int, count);
        QFETCH(int, type);
        const TTimeSigItem item = makeItem(count, type);
        QTEST(item.compound, "compound");
        QTEST(item.irregular, "irregular");
        QTEST(item.beatsPerBar, "beatsPerBar");
        QTEST(item.beatTicks, "beatTicks");
        QTEST(item.barTicks, "barTicks");
        QTEST(item.barEighths, "barEighths");
        if (count == 6) {
            QCOMPARE(item.unitTicks, 128);
            // The beat of 384 ticks is written as a quarter with one dot, 256 + 128.
            QCOMPARE(item.beatUnit, 4);
            QCOMPARE(item.beatUnitDotted, 1);
        }
    }

    void defaultsBeforeLoading()
    {
        const TTimeSigData &data = TTimeSigData::instance();
        // With nothing loaded, a request for 6/8 is answered with the 4/4 item instead of a null
        // or an error.
        QCOMPARE(data.timeSigItem(T::ts68).timeSig, T::ts44);
        QCOMPARE(data.timeSigName(T::ts68), QStringLiteral("4/4"));
        QCOMPARE(data.timeSigFromBeats(4, 4), int(T::ts44));
        QCOMPARE(data.tempoRangeForTempo(90), 0);
        QCOMPARE(data.beatStrength(T::ts44, 0), 5);
        // Positions count in ticks from the start of the bar. A position between beats, such as
        // 100, or at the end of the bar, 1024, has strength 0.
        QCOMPARE(data.beatStrength(T::ts44, 256), 3);
        QCOMPARE(data.beatStrength(T::ts44, 512), 4);
        QCOMPARE(data.beatStrength(T::ts44, 768), 3);
        QCOMPARE(data.beatStrength(T::ts44, 1024), 0);
        QCOMPARE(data.beatStrength(T::ts44, 100), 0);
        QCOMPARE(data.meterItem(99).name, QStringLiteral("Simple Quadruple"));
        QCOMPARE(data.defaultTempo.text(), QStringLiteral("Moderato 86-97"));
        const TTimeSigItem &item = data.defaultTimeSigItem;
        QCOMPARE(item.groupingIndex(QStringLiteral("S")), 0);
        QCOMPARE(item.groupingIndex(QString()), 0);
        QCOMPARE(item.groupingIndex(QStringLiteral("3,1")), -1);
        QCOMPARE(item.groupingItems(true).first().text, QStringLiteral("4,4 (default)"));
        QCOMPARE(item.groupingTextsOf(-1).beat, QStringLiteral("2,2"));
        QCOMPARE(item.groupingTextsOf(5).beam, QString());

        QList<int> lengths;
        // S is the grouping 2,2, and each part is multiplied by the beat of 256 ticks. 3,1 parses
        // although groupingIndex() does not list it, because it fills the four beats; 3,2 makes
        // five and fails.
        QVERIFY(item.parseGrouping(lengths, QStringLiteral("S")));
        QCOMPARE(lengths, (QList<int>{512, 512}));
        QVERIFY(item.parseGrouping(lengths, QStringLiteral("3,1")));
        QCOMPARE(lengths, (QList<int>{768, 256}));
        QVERIFY(!item.parseGrouping(lengths, QStringLiteral("3,2")));
        QVERIFY(item.acceptsBeatLength(512, {512, 512}));
        QVERIFY(!item.acceptsBeatLength(768, {512, 512}));
        const TTimeSigItem sixEight = makeItem(6, 8);
        // A dotted value fits a compound grouping through its two-thirds length.
        QVERIFY(sixEight.acceptsBeatLength(512, {384, 384}));
    }

    void strengths()
    {
        const TTimeSigItem item = makeItem(4, 4);
        TTimeSigGrouping g;
        // Each digit ranks one beat, with 1 the strongest, and is stored as 6 minus the digit:
        // 1323 becomes 5, 3, 4, 3. A digit of 6 is refused, and so is a text without one digit for
        // each of the four beats.
        QVERIFY(item.setGroupingStrengths(g, QStringLiteral("1323")));
        QCOMPARE(g.strengths, (QVector<int>{5, 3, 4, 3}));
        TTimeSigGrouping bad;
        QVERIFY(!item.setGroupingStrengths(bad, QStringLiteral("1623")));
        QVERIFY(!item.setGroupingStrengths(bad, QStringLiteral("132")));
    }

    void groupingTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("values");
        // A total of 0 accepts any sum. Parts read before a failure stay in the list: 3,,2 leaves
        // 3, and a sum of 8 against 9 leaves all three. Zero and a part that passes the total are
        // refused before being added, so callers must go by the returned flag and not by the list.
        QTest::newRow("3,3,2 of 8") << "3,3,2" << 8 << true << QList<int>{3, 3, 2};
        QTest::newRow("3,3,2 of 9") << "3,3,2" << 9 << false << QList<int>{3, 3, 2};
        QTest::newRow("empty part") << "3,,2" << 0 << false << QList<int>{3};
        QTest::newRow("free total") << "4" << 0 << true << QList<int>{4};
        QTest::newRow("blanks") << " 2 , 2 " << 4 << true << QList<int>{2, 2};
        QTest::newRow("zero") << "0,4" << 4 << false << QList<int>{};
        QTest::newRow("over total") << "5" << 4 << false << QList<int>{};
        QTest::newRow("empty") << "" << 0 << false << QList<int>{};
    }
    void groupingTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, total);
        QList<int> values;
        QTEST(parseBeatGrouping(values, text, total), "ok");
        QTEST(values, "values");
    }

    void groupingHelpers()
    {
        // The groups repeat until the marks reach the length: 3 + 2 + 3 + 2 = 10, with blanks not
        // counted. A group of 0 would never get there, so the result is empty.
        QCOMPARE(joinGroupingText({3, 2}, QLatin1Char('x'), 10), QStringLiteral("xxx xx xxx xx"));
        QCOMPARE(joinGroupingText({}, QLatin1Char('x'), 10), QString());
        QCOMPARE(joinGroupingText({0}, QLatin1Char('x'), 10), QString());
        QList<int> runs;
        QVERIFY(parseGroupingPattern(runs, QStringLiteral("xxx xx xxx xx")));
        QCOMPARE(runs, (QList<int>{3, 2, 3, 2}));
        QVERIFY(!parseGroupingPattern(runs, QStringLiteral("   ")));
        QCOMPARE(intListToText({3, 3, 2}), QStringLiteral("3,3,2"));
        QVERIFY(isAllThrees({3, 3}));
        // A single 3 does not count; at least two groups are needed.
        QVERIFY(!isAllThrees({3}));
        QVERIFY(fitsGrouping({384, 384}, 768));
        // 256 + 256 makes 512 without the first group. With two groups of 384 the possible sums
        // are 384 and 768, so the next check fails.
        QVERIFY(fitsGrouping({384, 256, 256}, 512));
        QVERIFY(!fitsGrouping({384, 384}, 512));
        // The repeats are not adjacent, and the first occurrence of each value keeps its place.
        QList<int> dup{2, 3, 2, 3, 4};
        removeDuplicateInts(dup);
        QCOMPARE(dup, (QList<int>{2, 3, 4}));
    }

    void timeSigOptions()
    {
        TTimeSigOptions options;
        // Starting at 1 leaves index 0, which is 4/4, without a grouping, so validate() has
        // exactly one time signature to complain about.
        for (int code = 1; code < T::NUM_TIME_SIGS_EXCL_NONE_MIXED; ++code)
            options.enabledGroupings[code] = {1};
        QCOMPARE(options.validate(),
                 QStringLiteral("You must enable at least one grouping for the 4/4 time signature!"));
        QCOMPARE(options.checkTimeSig(T::tsNone), QString());
        options.enabledGroupings[0] = {1};
        QCOMPARE(options.validate(), QString());
    }

    void durationLists_data()
    {
        QTest::addColumn<int>("timeSig");
        QTest::addColumn<bool>("rests");
        QTest::addColumn<bool>("allowLong");
        QTest::addColumn<int>("dotted");
        QTest::addColumn<QString>("values");
        // Plain values come first, then dotted ones, then the rests in the same order. The
        // undotted half is left out of 6/8, while the dotted half fills its bar of 768 ticks.
        QTest::newRow("6/8") << int(T::ts68) << true << false << 1
                             << "4 8 16 32 2. 4. 8. 16. 4r 8r 16r 32r 2.r 4.r 8.r 16.r";
        QTest::newRow("4/4") << int(T::ts44) << false << false << 0 << "2 4 8 16 32";
        QTest::newRow("4/4 long") << int(T::ts44) << false << true << 0 << "1 2 4 8 16 32";
        // Long values are still limited by the bar: the whole note has 1024 ticks and 3/4 only
        // 768, which the dotted half fills exactly.
        QTest::newRow("3/4 long") << int(T::ts34) << false << true << 1 << "2 4 8 16 32 2. 4. 8. 16.";
        QTest::newRow("6/2 long") << int(T::ts62) << false << true << 1 << "1 2 4 8 16 32 5. 1. 2. 4. 8. 16.";
        QTest::newRow("2/8") << int(T::ts28) << true << true << 1 << "";
        QTest::newRow("6/16") << int(T::ts616) << true << true << 1 << "";
    }
    void durationLists()
    {
        QFETCH(int, timeSig);
        QFETCH(bool, rests);
        QFETCH(bool, allowLong);
        QFETCH(int, dotted);
        // The list starts with a whole note, so the empty results for 2/8 and 6/16 show that old
        // contents are dropped. The caller deletes the durations built here.
        TDurationList list{new TDuration(1, 0, false)};
        buildDurationList(list, timeSig, rests, allowLong, dotted);
        QTEST(describe(list), "values");
        qDeleteAll(list);
    }

    void completingValues()
    {
        TDurationList list;
        buildDurationList(list, T::ts44, false, false, 1);
        const int dottedQuarter = indexOfDuration(list, TDuration(4, 1, false));
        const int eighth = indexOfDuration(list, TDuration(8, 0, false));
        const int quarter = indexOfDuration(list, TDuration(4, 0, false));
        // Used only for its effect on the list, where it sets completingIndex. A dotted quarter of
        // 384 ticks lacks 128 to fill a group of 512, which is the plain eighth; -1 means that no
        // partner is set.
        TBeatSubdivision(list, T::ts44, QStringLiteral("S"));
        QCOMPARE(list.at(dottedQuarter)->completingIndex, eighth);
        QCOMPARE(list.at(quarter)->completingIndex, -1);
        qDeleteAll(list);
    }

    void timingValues_data()
    {
        QTest::addColumn<int>("timeSig");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("rate");
        // The tempo is the rate divided by the notes in a beat, with the fraction dropped: 280 / 4
        // = 70, and a half-note beat with 16 thirty-seconds gives 300 / 16 = 18.
        QTest::newRow("4/4 sixteenth") << int(T::ts44) << 16 << true << 70 << 280;
        QTest::newRow("6/8 quarter") << int(T::ts68) << 4 << true << 53 << 160;
        QTest::newRow("3/2 thirty-second") << int(T::ts32) << 32 << true << 18 << 300;
        // A failed call may still deliver a rate, here 160 beside a tempo of 0, so only the
        // returned flag tells whether the pair can be used.
        QTest::newRow("2/8") << int(T::ts28) << 8 << false << 0 << 160;
        QTest::newRow("4/4 sixty-fourth") << int(T::ts44) << 64 << false << 0 << 0;
    }
    void timingValues()
    {
        QFETCH(int, timeSig);
        QFETCH(int, code);
        QFETCH(bool, ok);
        int tempo = 0, rate = 0;
        QCOMPARE(rhythmTimingValues(timeSig, code, tempo, rate), ok);
        QTEST(tempo, "tempo");
        QTEST(rate, "rate");
    }
};

// A core application is enough: the tests install a translator but draw nothing.
QTEST_GUILESS_MAIN(TestRhythm)
#include "tst_rhythm.moc"
