/*
 * These tests cover the small reference lists: sticking patterns, guitar chord diagrams, drum
 * styles, cadence files, content options and countries. Two databases are built once at the start,
 * one with a few made-up rows for edge cases and one with the project's own content. The lists are
 * singletons that outlive a case, so each test case loads the list it checks from the database it
 * needs. The language cases also change state that belongs to the whole process, the installed
 * translator and the default locale, and put it back before they compare.
 */
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include "core/random.h"
#include "core/taskresult.h"
#include "sound/midi/smf.h"
#include "tests/support/firebirdfixture.h"
#include "theory/cadencefiles.h"
#include "theory/contentoptions.h"
#include "theory/countries.h"
#include "theory/drumlists.h"
#include "theory/guitarsymbols.h"
#include "theory/key.h"
#include "theory/timesig.h"

namespace {

// Marks the supplied texts of two contexts, as a translation of them would.
class TPlaceTranslator : public QTranslator
{
public:
    // Only the context decides, and the source text comes back in angle brackets. A test can
    // therefore work out the expected text: "First" becomes "<First>".
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "g_country.printable_country_name") == 0
            || qstrcmp(context, "g_content_option.description") == 0)
            return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
        // Null and not empty, so that texts of other contexts fall back to their source.
        return QString();
    }
    // Without this the translator would count as empty, and installing it would announce no
    // language change.
    bool isEmpty() const override { return false; }
};

// The sticking rows vary name and time signature with NULL, empty and unknown values. The drum
// rows include the styles 14 and -1, which are refused, and the content options go in with number
// 2 first.
const char *const fixtureRows[] = {
    "INSERT INTO C_DRUSTI_PATTERN VALUES (1, 'RLRR', NULL, 16, NULL)",
    "INSERT INTO C_DRUSTI_PATTERN VALUES (2, 'RRLL', 'Doubles', 8, 8)",
    "INSERT INTO C_DRUSTI_PATTERN VALUES (3, 'RL', '', 8, 999)",
    "INSERT INTO C_GUITAR_SYMBOL VALUES (1, 'F', 1, '1', '1', '2', '3', '3', '1')",
    "INSERT INTO C_GUITAR_SYMBOL VALUES (2, 'C', 0, '0', '1', '0', '2', '3', 'x')",
    "INSERT INTO C_DRUMMING VALUES ('rock.mid', 0, 1, NULL)",
    "INSERT INTO C_DRUMMING VALUES ('rock_fill.mid', 0, 2, NULL)",
    "INSERT INTO C_DRUMMING VALUES ('latin.mid', 13, 1, NULL)",
    "INSERT INTO C_DRUMMING VALUES ('odd.mid', 14, 1, NULL)",
    "INSERT INTO C_DRUMMING VALUES ('negative.mid', -1, 1, NULL)",
    // name, uk 1-2, usa performing 1-2, usa authentic 1-2, chord numbers 1-2, major, melody, xml, piano
    "INSERT INTO C_CADENCE_MIDI_FILES VALUES ('a.xml', 1, 2, 3, 4, 5, 6, 7, 8, 1, 0, NULL, 1)",
    "INSERT INTO C_CADENCE_MIDI_FILES VALUES ('b.xml', 7, 8, 1, 2, 3, 4, 1, 2, 1, 0, NULL, 0)",
    "INSERT INTO C_CADENCE_MIDI_FILES VALUES ('c.xml', 7, 8, 7, 8, 7, 8, 7, 8, 1, 1, NULL, 0)",
    "INSERT INTO G_CONTENT_OPTION VALUES (2, '2025-06-01 10:00:00', 'Second')",
    "INSERT INTO G_CONTENT_OPTION VALUES (1, NULL, 'First')",
};

// Pitch classes of a chord name such as "F#m7" or "Bbmaj7"; empty for an unknown name.
QSet<int> chordPitchClasses(const QString &name, int &root, int &third)
{
    // Semitones above C within one octave.
    static const QHash<QChar, int> letters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    // The whole suffix is compared, so the order of the entries doesn't matter. The second step of
    // each entry is handed back as the third, which for the suspended chords is really the second
    // or fourth. The empty suffix is the major chord.
    static const QList<QPair<QString, QList<int>>> suffixes = {
        {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},
        {"dim7", {0, 3, 6, 9}}, {"aug", {0, 4, 8}}, {"7", {0, 4, 7, 10}}, {"6", {0, 4, 7, 9}},
        {"m", {0, 3, 7}}, {"", {0, 4, 7}}};
    if (name.isEmpty() || !letters.contains(name.at(0)))
        return {};
    root = letters.value(name.at(0));
    int i = 1;
    if (name.size() > 1 && (name.at(1) == QLatin1Char('#') || name.at(1) == QLatin1Char('b'))) {
        // A sharp or flat can leave the range 0 to 11: "Cb" gives -1 and "B#" gives 12. Adding 12
        // before the remainder below turns these into 11 and 0, since the remainder of a negative
        // number would be negative.
        root += name.at(1) == QLatin1Char('#') ? 1 : -1;
        i = 2;
    }
    root = (root + 12) % 12;
    const QString suffix = name.mid(i);
    for (const auto &s : suffixes) {
        if (s.first == suffix) {
            QSet<int> pcs;
            for (int step : s.second)
                pcs.insert((root + step) % 12);
            // Example "F#m7": F is 5 and the sharp makes 6, the steps 0, 3, 7 and 10 give 6, 9, 1
            // and 4, and the third is 9.
            third = (root + s.second.at(1)) % 12;
            return pcs;
        }
    }
    // An unknown suffix also gives an empty set. The root has been written by then, so callers
    // must test the set and not the root.
    return {};
}

} // namespace

class TestSmallLists : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;
    TFirebirdFixture supplied;

private slots:
    void initTestCase()
    {
        QVERIFY2(supplied.createFromProjectScripts(), qPrintable(supplied.lastError()));
        TTaskResult result;
        // The time signatures are read before any list is loaded, and from the supplied database,
        // since the fixture gets only the reference schema and its own rows.
        QVERIFY2(TTimeSigData::instance().readDB(result, supplied.database()), qPrintable(result.text()));
        QVERIFY2(fx.createFromScripts({QStringLiteral("database/sql/schema/210_reference.sql")}),
                 qPrintable(fx.lastError()));
        QSqlQuery q(fx.database());
        for (const char *sql : fixtureRows)
            QVERIFY2(q.exec(QString::fromLatin1(sql)), sql);
    }

    void stickingPatterns()
    {
        TTaskResult result;
        TDrumStickingList &list = TDrumStickingList::instance();
        QVERIFY2(list.load(result, fx.database()), qPrintable(result.text()));
        // Checked before the map is used, because byNum gives a null pointer for a number that
        // isn't there.
        QCOMPARE(list.count(), 3);
        QMap<int, const TDrumStickingPattern *> byNum;
        for (const TDrumStickingPattern *p : list)
            byNum.insert(p->patternNum, p);
        // A pattern without a name takes its sticking as its name. Pattern 1 has NULL there and
        // pattern 3 an empty string, and both end up with the sticking.
        QCOMPARE(byNum[1]->patternName, QStringLiteral("RLRR"));
        // NULL gives no time signature, and so does the unknown number 999 of pattern 3. The 8 of
        // pattern 2 is read as 4/4.
        QCOMPARE(byNum[1]->timeSig, TTimeSigClass::tsNone);
        QCOMPARE(byNum[2]->patternName, QStringLiteral("Doubles"));
        QCOMPARE(byNum[2]->timeSig, TTimeSigClass::ts44);
        QCOMPARE(byNum[3]->patternName, QStringLiteral("RL"));
        QCOMPARE(byNum[3]->timeSig, TTimeSigClass::tsNone);
    }

    void guitarSymbols()
    {
        TTaskResult result;
        TGuitarSymbolList &list = TGuitarSymbolList::instance();
        QVERIFY2(list.load(result, fx.database()), qPrintable(result.text()));
        QCOMPARE(list.count(), 2);
        // F was inserted first, so this shows that the list is ordered by name. The suffix on F
        // comes from its third column, which is 1.
        QCOMPARE(list.at(0)->name, QStringLiteral("C"));
        QCOMPARE(list.at(1)->name, QStringLiteral("F (Barre)"));
        // The strings run from the highest, index 0, to the lowest, index 5. An "x" is a string
        // that isn't played.
        QCOMPARE(list.at(0)->strings[5], QStringLiteral("x"));
        QCOMPARE(list.at(0)->strings[0], QStringLiteral("0"));
    }

    void drumStyles()
    {
        TTaskResult result;
        TDrumStyleData &data = TDrumStyleData::instance();
        // Has to be set up before load, which gives the warning. The pattern accepts the two file
        // names in either order but wants both in one message, and the test fails if no such
        // message comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("odd.mid.*negative.mid|negative.mid.*odd.mid"));
        QVERIFY2(data.load(result, fx.database()), qPrintable(result.text()));
        // Five rows go in and three are kept. Style 13 is accepted, while 14 and -1 are outside
        // the range and end up in skipped.
        QCOMPARE(data.count(), 3);
        QCOMPARE(data.style(0).count(), 2);
        QCOMPARE(data.style(0).at(1)->part, 2);
        QCOMPARE(data.style(13).count(), 1);
        QCOMPARE(data.skipped().size(), 2);
    }

    void cadenceFiles()
    {
        TTaskResult result;
        TCadenceMidiFileList &list = TCadenceMidiFileList::instance();
        QVERIFY2(list.load(result, fx.database()), qPrintable(result.text()));
        QCOMPARE(list.count(), 3);
        QVERIFY(list.at(0)->isPiano);
        TCadenceFilter filter;
        filter.useMajor = true;
        filter.useMelody = false;
        // Without names the filter compares the chord numbers. Files a and c both have 7 and 8
        // there, but c is a melody file and is left out, so one candidate remains and the random
        // choice is certain. The terminology has no effect, which the loop shows.
        filter.useNames = false;
        filter.cadType1 = 7;
        filter.cadType2 = 8;
        for (int terminology : {0, 1, 2}) {
            filter.terminology = terminology;
            const TCadenceMidiFile *f = list.randomFile(filter);
            QVERIFY(f);
            QCOMPARE(f->fileName, QStringLiteral("a.xml"));
        }
        // With names the terminology picks the pair of columns. 0 is the UK pair, which is 7 and 8
        // in file b.
        filter.useNames = true;
        filter.terminology = 0;
        QCOMPARE(list.randomFile(filter)->fileName, QStringLiteral("b.xml"));
        filter.terminology = 1;
        // 1 is the USA performing pair. Only the melody file has 7 and 8 there, so nothing fits
        // and the result is null. The pair 1 and 2 then finds file b.
        QVERIFY(!list.randomFile(filter));
        filter.cadType1 = 1;
        filter.cadType2 = 2;
        QCOMPARE(list.randomFile(filter)->fileName, QStringLiteral("b.xml"));
        // With 5 the USA authentic pair is compared, which is 5 and 6 in file a.
        filter.terminology = 5;
        filter.cadType1 = 5;
        filter.cadType2 = 6;
        QCOMPARE(list.randomFile(filter)->fileName, QStringLiteral("a.xml"));
        // File c is the only one with a melody and has 7 and 8 in all its pairs, so the
        // terminology left over from above makes no difference.
        filter.useMelody = true;
        filter.cadType1 = 7;
        filter.cadType2 = 8;
        QCOMPARE(list.randomFile(filter)->fileName, QStringLiteral("c.xml"));
        // All three rows are in major, so no file is left.
        filter.useMajor = false;
        QVERIFY(!list.randomFile(filter));
    }

    void contentOptions()
    {
        TTaskResult result;
        TContentOptionList &list = TContentOptionList::instance();
        QVERIFY2(list.load(result, fx.database()), qPrintable(result.text()));
        QCOMPARE(list.count(), 2);
        // Option 1 was inserted second and comes first in the list. Its NULL date is read as an
        // invalid one.
        QCOMPARE(list.at(0)->description, QStringLiteral("First"));
        QVERIFY(!list.at(0)->insertDate.isValid());
        QCOMPARE(list.at(1)->insertDate.date(), QDate(2025, 6, 1));
    }

    // Country names and content options are shown in the program's language, and follow a change of it.
    void suppliedNamesFollowTheLanguage()
    {
        TTaskResult result;
        TCountryList &countries = TCountryList::instance();
        QVERIFY2(countries.load(result, supplied.database()), qPrintable(result.text()));
        const TCountry *france = countries.countryForCode(QStringLiteral("FR"));
        QVERIFY(france);
        QCOMPARE(france->displayName(), france->PRINTABLE_COUNTRY_NAME);
        TContentOptionList &options = TContentOptionList::instance();
        QVERIFY2(options.load(result, supplied.database()), qPrintable(result.text()));
        QVERIFY(options.count() > 0);
        // Copied while no translator is installed, as the text that both later comparisons start
        // from.
        const QString stored = options.at(0)->storedDescription;
        QCOMPARE(options.at(0)->description, stored);

        TPlaceTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // displayName looks up the translation at each call, so the country needs no new load.
        // description is kept text and changes only when retranslate runs.
        const QString shown = france->displayName();
        options.retranslate();
        const QString option = options.at(0)->description;
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, QStringLiteral("<%1>").arg(france->PRINTABLE_COUNTRY_NAME));
        QCOMPARE(option, QStringLiteral("<%1>").arg(stored));
        // Puts the shared list back into the source language. The result equals the stored text
        // because retranslate starts from storedDescription and not from the text shown before.
        options.retranslate();
        QCOMPARE(options.at(0)->description, stored);
    }

    // The countries in the language's alphabetical order, again after a switch.
    void countriesInTheLanguagesOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("inOrder");
        QTest::newRow("English") << "en_US" << QStringList{"Algeria", "Egypt", "Germany", "South Africa", "Spain",
                                                           "United States"};
        // The same six countries in another order. The accented names matter: by character code
        // "Égypte" and "États-Unis" would come after all the plain letters, but French sorts them
        // under E.
        QTest::newRow("French") << "fr_FR"
                                << QStringList{"Afrique du Sud", "Algérie", "Allemagne", "Égypte", "Espagne",
                                               "États-Unis"};
    }

    void countriesInTheLanguagesOrder()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, inOrder);
        TTaskResult result;
        TCountryList &countries = TCountryList::instance();
        QVERIFY2(countries.load(result, supplied.database()), qPrintable(result.text()));
        QTranslator translator;
        // The stored names are English, so English needs no translation file.
        if (language != QLatin1String("en_US")) {
            QVERIFY(translator.load(QStringLiteral(SELVANE_BINARY_DIR "/app/i18n/ks_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        // Translator and default locale both have to be set before sortByName, which orders the
        // translated names by the rules of the language.
        QLocale::setDefault(QLocale(language));
        countries.sortByName();
        QStringList names;
        for (const TCountry *c : countries)
            names << c->displayName();
        // The names have been copied, so the language can go back before the checks, which leave
        // the function when they fail. The new sort gives the shared list its English order again.
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        countries.sortByName();
        int last = -1;
        for (const QString &name : inOrder) {
            const int at = names.indexOf(name);
            // indexOf gives -1 for a missing name, which is never above last, so a missing name
            // fails just like one in the wrong place. Other countries may stand between the listed
            // ones.
            QVERIFY2(at > last, qPrintable(name + QStringLiteral(" in ") + names.join(QStringLiteral(", "))));
            last = at;
        }
    }

    void failingQueriesLeaveListsEmpty()
    {
        // Never opened, so the queries on this connection fail.
        QSqlDatabase closed = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("small_closed"));
        TTaskResult result;
        QVERIFY(!TGuitarSymbolList::instance().load(result, closed));
        QCOMPARE(TGuitarSymbolList::instance().count(), 0);
        // Clears the error of the guitar list, so that the check of result below speaks for the
        // drum styles alone.
        result.clear();
        QVERIFY(!TDrumStyleData::instance().load(result, closed));
        QVERIFY(!result.isOk());
        QCOMPARE(TDrumStyleData::instance().count(), 0);
        // Drops the local copy of the connection, which removeDatabase needs to be unused.
        closed = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("small_closed"));
    }

    void suppliedContent()
    {
        TTaskResult result;
        QVERIFY2(TDrumStickingList::instance().load(result, supplied.database()), qPrintable(result.text()));
        QVERIFY(TDrumStickingList::instance().count() > 0);
        QVERIFY2(TContentOptionList::instance().load(result, supplied.database()), qPrintable(result.text()));
        QCOMPARE(TContentOptionList::instance().count(), 1);

        TDrumStyleData &styles = TDrumStyleData::instance();
        QVERIFY2(styles.load(result, supplied.database()), qPrintable(result.text()));
        for (int s = 0; s < DRUM_STYLE_COUNT; ++s) {
            QCOMPARE(styles.style(s).count(), 2);
            for (const TDrumStyleFile *f : styles.style(s)) {
                TSMF smf;
                // loadFromBlob returns its error as text, so an empty result means that the MIDI
                // data could be read.
                QVERIFY2(smf.loadFromBlob(f->midi).isEmpty(), qPrintable(f->midiFile));
            }
        }

        // Each diagram sounds, in standard tuning, only notes of its chord, with its root and third.
        TGuitarSymbolList &guitar = TGuitarSymbolList::instance();
        QVERIFY2(guitar.load(result, supplied.database()), qPrintable(result.text()));
        // Twelve roots, the ten chord kinds of the suffix table and at least two diagrams for
        // each.
        QVERIFY(guitar.count() >= 12 * 10 * 2);
        // MIDI notes of the open strings from high E, 64, to low E, 40, in the same order as
        // strings in a diagram.
        static const int openStrings[6] = {64, 59, 55, 50, 45, 40};
        QSet<QString> chords;
        for (const TGuitarSymbol *g : guitar) {
            int root = -1, third = -1;
            const QSet<int> chord = chordPitchClasses(g->chord, root, third);
            QVERIFY2(!chord.isEmpty(), qPrintable(g->chord));
            QSet<int> sounding;
            for (int i = 0; i < 6; ++i) {
                if (g->strings[i] == QLatin1String("x"))
                    continue;
                bool ok = false;
                const int fret = g->strings[i].toInt(&ok);
                QVERIFY2(ok && fret >= 0 && fret <= 17, qPrintable(g->name));
                // For the C diagram 0 1 0 2 3 x the notes are 64, 60, 55, 52 and 48, which leave
                // 4, 0, 7, 4 and 0 and so the set 0, 4, 7.
                sounding.insert((openStrings[i] + fret) % 12);
            }
            // Tests whether all the sounding notes belong to the chord. The fifth may be missing,
            // but the next check wants the root and the third.
            QVERIFY2(chord.contains(sounding), qPrintable(g->name));
            QVERIFY2(sounding.contains(root) && sounding.contains(third), qPrintable(g->name));
            chords.insert(g->chord);
        }
        // The set drops repeated names, so the diagrams must cover exactly 12 × 10 different
        // chords.
        QCOMPARE(chords.size(), 120);
    }
};

QTEST_GUILESS_MAIN(TestSmallLists)
#include "tst_reflists_small.moc"
