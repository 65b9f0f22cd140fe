/*
 * Tests how chords are loaded, edited, saved, deleted, validated and numbered, against a Firebird
 * database holding a few known rows. A typical test calls loadFixture, which resets the rows and
 * reads them into the shared TChordData, changes the objects in memory, calls save, and compares
 * the tables through plain SQL with rows. The database is built once and kept; what separates the
 * tests is that makeFixture rewrites the rows and cleanup empties the shared lists. The expected
 * names are partly German because a test translation is installed first.
 */
#include <QtTest>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTranslator>

#include "courses/syllabus.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "core/random.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "theory/chordscale.h"
#include "theory/scale.h"

namespace {

// Run in this order, followed by fixtureSchema, which can only drop constraints that these scripts
// have created.
const char *const chordScripts[] = {"database/sql/schema/250_chords.sql", "database/sql/procedures/250_chords.sql",
                                    "database/sql/schema/400_courses.sql"};

// Three chords: two supplied (one without user names, one lower-case name),
// one made by a school; voicings and symbols inserted out of number order;
// orphan voicing and symbol rows; two syllabuses.
// Rows from outside (the cloud, older files) may name chords that are gone.
const char *const fixtureSchema = R"(
ALTER TABLE C_CHORD_VOICING DROP CONSTRAINT FK_C_CHORD_VOICING_CHORD;
ALTER TABLE C_CHORD_SYMBOL DROP CONSTRAINT FK_C_CHORD_SYMBOL_CHORD;
ALTER TABLE C_CHORDSCALE_RELATION DROP CONSTRAINT FK_C_CHORDSCALE_RELATION_CHORD;
)";

// Every table that fixtureRows fills, with referring tables ahead of those they refer to, since
// the rows are deleted in this order. A table that gets rows below must be added here too, or its
// old rows are still there at the next reset.
const char *const fixtureTables[] = {"G_DRILL_CHORD_SYMBOL", "G_SYLLABUS", "C_CHORDSCALE_RELATION",
                                     "C_CHORD_CONTEXT_L", "C_CHORD_VOICING", "C_CHORD_SYMBOL",
                                     "C_CHORD_USER", "C_CHORD", "C_CHORD_CONTEXT", "C_CHORD_JAZZ_EXTENSION"};

// Cut at each semicolon by makeFixture, so no value in here may contain one. Most inserts name no
// columns and therefore depend on the column order in the schema scripts. The tests count and
// compare these rows, so an added row changes expected values further down.
const char *const fixtureRows = R"(
INSERT INTO C_CHORD_JAZZ_EXTENSION VALUES (1, '7');
INSERT INTO C_CHORD_JAZZ_EXTENSION VALUES (2, NULL);
INSERT INTO C_CHORD_CONTEXT VALUES (1, 1, 0, 1);
INSERT INTO C_CHORD_CONTEXT VALUES (4, 4, 0, 1);
INSERT INTO C_CHORD_CONTEXT VALUES (5, 5, 0, 1);
INSERT INTO C_CHORD_CONTEXT VALUES (25, 5, 0, 2);
INSERT INTO C_CHORD (CHORD_NUM, CHORD_NAME, NOTES_MP, JAZZ_TONALITY, JAZZ_EXTENSION, JAZZ_UI_GROUP,
  JAZZ_TONALITY_ALTER_GROUP, CHORD_DESC, EDITABLE, CHOREC, DEFAULT_CONTEXT_MAJOR, DEFAULT_CONTEXT_MINOR)
  VALUES (17, 'Major', 'O5CEG', 1, 0, 1, 0, 'Major desc', 0, 1, 1, 25);
INSERT INTO C_CHORD (CHORD_NUM, CHORD_NAME, NOTES_MP, JAZZ_TONALITY, JAZZ_EXTENSION, JAZZ_UI_GROUP,
  JAZZ_TONALITY_ALTER_GROUP, CHORD_DESC, EDITABLE, CHOREC, DEFAULT_CONTEXT_MAJOR, DEFAULT_CONTEXT_MINOR)
  VALUES (26, 'minor', 'O5CE-G', NULL, NULL, NULL, NULL, NULL, 1, 1, NULL, NULL);
INSERT INTO C_CHORD (CHORD_NUM, CHORD_NAME, NOTES_MP, EDITABLE, CHOREC)
  VALUES (1000001, 'alpha', 'O5CEG#', 1, 0);
INSERT INTO C_CHORD_USER VALUES (17, 'Major triad', 'Major');
INSERT INTO C_CHORD_SYMBOL VALUES (17, 147, 'Maj');
INSERT INTO C_CHORD_SYMBOL VALUES (17, 146, '');
INSERT INTO C_CHORD_SYMBOL VALUES (26, 39, 'min');
INSERT INTO C_CHORD_SYMBOL VALUES (999, 500, 'orphan');
INSERT INTO C_CHORD_VOICING VALUES (17, 2, 'Open', 'O4G>E', 'O4C', 0, 1);
INSERT INTO C_CHORD_VOICING VALUES (17, 1, 'Close', 'O5CEG', 'O4C', 0, 1);
INSERT INTO C_CHORD_VOICING VALUES (26, 3, 'Close', 'O5CE-G', NULL, 1, 1);
INSERT INTO C_CHORD_VOICING VALUES (1000001, 4, 'Close', 'O5CEG#', '', 1, 1);
INSERT INTO C_CHORD_VOICING VALUES (999, 9, 'Orphan', 'O5C', '', 1, 1);
INSERT INTO C_CHORD_CONTEXT_L VALUES (17, 1, 0);
INSERT INTO C_CHORD_CONTEXT_L VALUES (17, 4, 0);
INSERT INTO C_CHORD_CONTEXT_L VALUES (17, 25, 1);
INSERT INTO C_CHORD_CONTEXT_L VALUES (26, 1, 0);
INSERT INTO C_CHORD_CONTEXT_L VALUES (1000001, 5, 0);
INSERT INTO C_CHORDSCALE_RELATION VALUES (17, 1);
INSERT INTO C_CHORDSCALE_RELATION VALUES (26, 1);
INSERT INTO C_CHORDSCALE_RELATION VALUES (26, 2);
INSERT INTO C_CHORDSCALE_RELATION VALUES (26, 3);
INSERT INTO C_CHORDSCALE_RELATION VALUES (999, 1);
INSERT INTO G_SYLLABUS VALUES (1, 10);
INSERT INTO G_SYLLABUS VALUES (2, 20);
INSERT INTO G_DRILL_CHORD_SYMBOL VALUES (10, 146, 1);
INSERT INTO G_DRILL_CHORD_SYMBOL VALUES (20, 147, 0);
INSERT INTO G_DRILL_CHORD_SYMBOL VALUES (10, 39, 1);
)";

} // namespace

// The tests share one database and the singletons behind it, so a test must not rely on rows or
// objects left by another.
class TestChordData : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFirebirdFixture> fx;
    // A member because installing a translator does not hand over ownership: it has to live as
    // long as the tests use it.
    QTranslator translator;
    // Holds the script file written from fixtureSchema; the directory is removed together with
    // this object.
    QTemporaryDir rowsDir;
    TChordData &data = TChordData::instance();

    // One database for the test; every test starts from the same rows.
    bool makeFixture()
    {
        if (!fx) {
            fx.reset(new TFirebirdFixture);
            QStringList scripts;
            for (const char *s : chordScripts)
                scripts << QLatin1String(s);
            QFile schemaFile(rowsDir.filePath(QStringLiteral("schema.sql")));
            if (!schemaFile.open(QIODevice::WriteOnly) || schemaFile.write(fixtureSchema) < 0)
                return false;
            // Closed before the scripts run, so that the text is on disk when the file is read by
            // name.
            schemaFile.close();
            scripts << schemaFile.fileName();
            if (!fx->createFromScripts(scripts)) {
                qWarning() << fx->lastError();
                // Dropping the fixture makes the next call build the database again instead of
                // going on with a half-built one.
                fx.reset();
                return false;
            }
        }
        QSqlDatabase db = fx->database();
        // Deletes and inserts form one transaction, which is committed only once every row is in.
        db.transaction();
        QSqlQuery q(db);
        for (const char *table : fixtureTables)
            if (!q.exec(QStringLiteral("delete from %1").arg(QLatin1String(table))))
                return false;
        const QStringList statements = QString::fromUtf8(fixtureRows).split(QLatin1Char(';'));
        for (const QString &sql : statements) {
            // The text after the last semicolon is just a line break, and an empty statement would
            // be an error.
            if (sql.trimmed().isEmpty())
                continue;
            if (!q.exec(sql)) {
                qWarning() << sql << q.lastError().text();
                db.rollback();
                return false;
            }
        }
        return db.commit();
    }
    // Fresh rows, then a fresh load. The reason for a failure is logged here because the caller
    // sees only false.
    bool loadFixture()
    {
        if (!makeFixture())
            return false;
        TTaskResult r;
        const bool ok = data.load(r, fx->database());
        if (!ok)
            qWarning() << r.text();
        return ok;
    }
    // Gives one string per row, columns joined with "|", for example "minor|NULL|NULL". NULL is
    // spelled out so that it differs from an empty text, and blanks at the ends are trimmed. A
    // failing query returns its error as the only row, so the comparison fails and shows the
    // reason.
    QStringList rows(const QString &sql)
    {
        QSqlQuery q(fx->database());
        if (!q.exec(sql))
            return {QStringLiteral("error: ") + q.lastError().text()};
        QStringList out;
        while (q.next()) {
            QStringList cols;
            for (int i = 0; i < q.record().count(); ++i)
                cols << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString().trimmed());
            out << cols.join(QLatin1Char('|'));
        }
        return out;
    }
    // Saves as the application would, in one transaction. When saveChords fails, the function
    // returns before the commit. Without selections no syllabus objects are updated in memory.
    bool save(TTaskResult &r, const QList<TChordSymbolOptions *> &selections = {})
    {
        TDbTransaction t(fx->database());
        TSqlQuery q(fx->database());
        if (!data.saveChords(r, q, selections))
            return false;
        return t.commit(r);
    }
    // Looks the chord up afresh each time and gives null once it has been deleted, so pointers
    // taken before such a save must not be used after it.
    TChord *chord(int n) { return data.chords.chordByNum(n); }

private slots:
    void initTestCase()
    {
#ifdef CHORDS_TEST_QM
        // The tests expect translated names such as "Dur", so without the compiled translation
        // nothing can be checked; a skip at this point skips every test function.
        QVERIFY(translator.load(QStringLiteral(CHORDS_TEST_QM)));
        QCoreApplication::installTranslator(&translator);
#else
        QSKIP("Qt linguist tools are missing");
#endif
    }
    // Runs before each test, giving each the same random sequence whichever tests ran before it.
    void init() { seedRandom(3); }
    // Runs after each test, also a failed one. The lists are singletons, and chords or pending
    // symbol numbers left in them would show up in the next test.
    void cleanup()
    {
        data.clear();
        data.newSymbolNums.clear();
        TChordScaleRelationList::instance().clear();
    }

    void load()
    {
        QVERIFY(loadFixture());
        // Sorted by name without regard to case: alpha, Dur, Moll. A case-sensitive order would
        // put alpha last.
        QCOMPARE(data.chords.chordNumbers(), (QList<int>{1000001, 17, 26}));
        QCOMPARE(data.jazzExtensions.value(1), QStringLiteral("7"));
        // The row exists but its description is NULL, which is read as an empty text.
        QCOMPARE(data.jazzExtensions.value(2), QString());
        QCOMPARE(data.contexts.count(), 4);

        TChord *major = chord(17);
        // The shown name is translated while the stored one keeps the text of the table; saving
        // needs both to tell an edit from a translation.
        QCOMPARE(major->chordName, QStringLiteral("Dur"));
        QCOMPARE(major->storedName, QStringLiteral("Major"));
        QCOMPARE(major->chordDesc, QStringLiteral("Dur Beschreibung"));
        QCOMPARE(major->storedDescription, QStringLiteral("Major desc"));
        QCOMPARE(major->chordNameClassical, QStringLiteral("Major triad"));
        QVERIFY(!major->editable);
        QCOMPARE(major->defaultContextMinor, 25);
        // The rows were inserted as 147 and then 146, so the order comes from the load.
        QCOMPARE(major->symbols.at(0)->symbolNum, 146);
        QCOMPARE(major->symbols.at(1)->symbolNum, 147);
        QVERIFY(!major->symbols.at(0)->isModified());
        // a supplied voicing shows its translation, the school's own its name
        QCOMPARE(major->voicings.at(0)->voicingName, QStringLiteral("Eng"));
        QCOMPARE(major->voicings.at(0)->storedName, QStringLiteral("Close"));
        // Voicings 1 and 3 are both stored as "Close", but only the supplied one is translated;
        // this one is marked editable.
        QCOMPARE(chord(26)->voicings.at(0)->voicingName, QStringLiteral("Close"));
        QCOMPARE(major->voicings.at(1)->voicingNum, 2);
        QCOMPARE(major->availableContexts.size(), 3);
        // Context 25 was linked with the non-standard flag set, the other two without it.
        QVERIFY(major->availableContexts.last().nonStandard);
        // Right after a load the links equal their saved copy; a difference between the two is how
        // a changed selection can be told.
        QVERIFY(sameContextLinks(major->availableContexts, major->savedContexts));
        QVERIFY(!major->isModified());

        // No user row and NULL columns: empty names, zeros.
        TChord *minor = chord(26);
        QCOMPARE(minor->chordName, QStringLiteral("Moll"));
        // The name for display falls back to the chord's own name, while nameOfStyle reports that
        // there is none.
        QCOMPARE(minor->displayName(2), QStringLiteral("Moll"));
        QCOMPARE(minor->nameOfStyle(2), QString());
        QCOMPARE(minor->nameOfStyle(3), QString());
        // NULL in a number column is read as 0, here and for the default context.
        QCOMPARE(minor->jazzTonality, 0);
        QCOMPARE(minor->defaultContextMajor, 0);
        QCOMPARE(minor->chordDesc, QString());
        QCOMPARE(minor->voicings.at(0)->notesBass, QString());

        // School chords are shown as stored.
        QCOMPARE(chord(1000001)->chordName, QStringLiteral("alpha"));
        QVERIFY(!chord(1000001)->chorec);

        // Orphan rows attach nowhere.
        int voicings = 0, symbols = 0;
        // Counts over all chords, because an orphan could have been attached to any of them: five
        // voicing rows and four symbol rows were inserted, one of each for the absent chord 999.
        for (TChord *c : data.chords) {
            voicings += c->voicings.count();
            symbols += c->symbols.count();
            for (TChordVoicing *v : c->voicings)
                QVERIFY(v->voicingNum != 9);
        }
        QCOMPARE(voicings, 4);
        QCOMPARE(symbols, 3);
    }

    void loadFailureKeepsWhatWasRead()
    {
        // This database has only the table of extensions, so the load gets through its first step
        // and fails at a later one.
        TFirebirdFixture partial;
        QVERIFY(partial.create(QStringLiteral(
            "CREATE TABLE C_CHORD_JAZZ_EXTENSION (EXTENSION_NUM INTEGER NOT NULL PRIMARY KEY, DESCRIPTION VARCHAR(40));"
            "INSERT INTO C_CHORD_JAZZ_EXTENSION VALUES (1, '7');")));
        TTaskResult r;
        QVERIFY(!data.load(r, partial.database()));
        QVERIFY(!r.isOk());
        QVERIFY(!r.text().isEmpty());
        // What was read before the failure stays in place; the load does not roll back the lists
        // in memory.
        QCOMPARE(data.jazzExtensions.value(1), QStringLiteral("7"));
        QVERIFY(data.chords.isEmpty());
    }

    void symbolChangeRewritesNamesAndVoicings()
    {
        QVERIFY(loadFixture());
        TChord *minor = chord(26);
        minor->symbols.at(0)->symbol = QStringLiteral("m");
        // The only flag set in this test. The voicing and the jazz name are changed without one
        // and must still reach their tables.
        minor->symbols.at(0)->modified = true;
        minor->voicings.at(0)->voicingName = QStringLiteral("Low"); // not flagged: written with the chord
        minor->chordNameJazz = QStringLiteral("Minor");
        TTaskResult r;
        QVERIFY2(save(r), qPrintable(r.text()));
        QCOMPARE(rows(QStringLiteral("select SYMBOL from C_CHORD_SYMBOL where CHORD_NUM = 26")), QStringList{"m"});
        // Chord 26 had no row of user names, so the save has to insert one. The classical name is
        // stored as an empty text, not as NULL.
        QCOMPARE(rows(QStringLiteral("select CHORD_NAME_CLASSICAL, CHORD_NAME_JAZZ from C_CHORD_USER where CHORD_NUM = 26")),
                 QStringList{"|Minor"});
        QCOMPARE(rows(QStringLiteral("select VOICING_NUM, VOICING_NAME, NOTES_MP_T from C_CHORD_VOICING where CHORD_NUM = 26")),
                 QStringList{"3|Low|O5CE-G"});
        // The chord row itself was not modified.
        QCOMPARE(rows(QStringLiteral("select CHORD_NAME, CHORD_DESC, JAZZ_TONALITY from C_CHORD where CHORD_NUM = 26")),
                 QStringList{"minor|NULL|NULL"});
        // A successful save resets the flags, so that a second save would find nothing to do.
        QVERIFY(!minor->isModified());
    }

    void contextLinksAndVoicingOrder()
    {
        QVERIFY(loadFixture());
        TChord *major = chord(17);
        TChordContextList &ctx = data.contexts;
        // Of the links 1, 4 and 25 the middle one goes and 5 comes in, so the save must both
        // delete and insert.
        major->availableContexts.removeAt(1); // context 4
        major->availableContexts.append({ctx.contextByNum(5), true});
        // Voicings swapped: the close one now comes second.
        major->voicings.move(0, 1);
        // The two voicings exchange their numbers, so each new number still belongs to the other
        // voicing in the table when the save begins.
        major->voicings.at(0)->voicingNum = 1;
        major->voicings.at(1)->voicingNum = 2;
        major->notes = QStringLiteral("O5CEG>C");
        // Without this flag the new notes would not be written: the test before this one shows
        // that an unflagged chord row stays as it was.
        major->modified = true;
        TTaskResult r;
        QVERIFY2(save(r), qPrintable(r.text()));
        QCOMPARE(rows(QStringLiteral("select CHORD_CONTEXT_NUM, NON_STANDARD from C_CHORD_CONTEXT_L where CHORD_NUM = 17 "
                                     "order by CHORD_CONTEXT_NUM")),
                 (QStringList{"1|0", "5|1", "25|1"}));
        QCOMPARE(rows(QStringLiteral("select VOICING_NUM, VOICING_NAME from C_CHORD_VOICING where CHORD_NUM = 17 "
                                     "order by VOICING_NUM")),
                 (QStringList{"1|Open", "2|Close"}));
        // The save also renews the saved copy of the links, otherwise the chord would keep
        // counting as changed.
        QVERIFY(sameContextLinks(major->availableContexts, major->savedContexts));
        // Supplied chord and voicings saved under a translation keep their stored texts.
        QCOMPARE(rows(QStringLiteral("select CHORD_NAME, CHORD_DESC, NOTES_MP, DEFAULT_CONTEXT_MAJOR from C_CHORD where CHORD_NUM = 17")),
                 QStringList{"Major|Major desc|O5CEG>C|1"});
    }

    void editedTextOfSuppliedChordIsStored()
    {
        QVERIFY(loadFixture());
        TChord *major = chord(17);
        // Differs from the translation that was loaded, so it counts as typed by the user and
        // replaces the stored name. The quote and the semicolons check that the text arrives as a
        // value and is not run as SQL.
        major->chordName = QStringLiteral("Dur'; delete from C_CHORD; --");
        major->modified = true;
        TTaskResult r;
        QVERIFY2(save(r), qPrintable(r.text()));
        QCOMPARE(rows(QStringLiteral("select CHORD_NAME, CHORD_DESC from C_CHORD where CHORD_NUM = 17")),
                 QStringList{"Dur'; delete from C_CHORD; --|Major desc"});
        // The typed text is now the stored one, against which the next save compares.
        QCOMPARE(major->storedName, major->chordName);
        // All three chords are still there, so the delete inside the name was not carried out.
        QCOMPARE(rows(QStringLiteral("select count(*) from C_CHORD")), QStringList{"3"});
    }

    void newChordIsStoredWithItsRows()
    {
        QVERIFY(loadFixture());
        const QSqlDatabase db = fx->database();
        TTaskResult r;
        TChord *c = new TChord;
        // Marks the chord as having no row yet.
        c->isNew = true;
        c->chordNum = nextChordNum(r, db);
        // The exact value can be expected because no earlier test asks for a chord number from the
        // shared database; newKeys, which runs later, checks only a lower bound. Chord 1000001 in
        // the fixture does not push the number up.
        QCOMPARE(c->chordNum, 1000000); // first key of a school chord
        c->chordName = QStringLiteral("Quartal");
        c->notes = QStringLiteral("O5CFB-");
        c->chordNameClassical = QStringLiteral("Chord in fourths");
        c->jazzUiGroup = 4;
        c->defaultContextMajor = 5;
        TChordVoicing *v = new TChordVoicing;
        v->voicingNum = nextChordVoicingNum(r, db);
        v->notesTreble = QStringLiteral("O5FB-");
        v->notesBass = QStringLiteral("O4C");
        v->enabled = false;
        c->voicings.append(v);
        TChordSymbol *s = new TChordSymbol;
        // The symbol carries its chord's number itself; appending it to the chord is no substitute
        // for setting it.
        s->chordNum = c->chordNum;
        s->symbolNum = nextChordSymbolNum(r, db);
        s->symbol = QStringLiteral("!4");
        s->isNew = true;
        c->symbols.append(s);
        c->availableContexts.append({data.contexts.contextByNum(5), false});
        // The chord must be in the list to be saved. It is not deleted here; the list is emptied
        // in cleanup.
        data.chords.append(c);
        // One result object collects the errors of the three key requests, so one check is enough.
        QVERIFY2(r.isOk(), qPrintable(r.text()));
        QVERIFY2(save(r), qPrintable(r.text()));

        const QString key = QString::number(c->chordNum);
        // Neither CHOREC nor EDITABLE was set above, so both 1s come from the defaults of a new
        // chord. The minor context, left at 0, is stored as NULL.
        QCOMPARE(rows(QStringLiteral("select CHORD_NAME, NOTES_MP, JAZZ_UI_GROUP, CHOREC, EDITABLE, DEFAULT_CONTEXT_MAJOR, "
                                     "DEFAULT_CONTEXT_MINOR from C_CHORD where CHORD_NUM = ") + key),
                 QStringList{"Quartal|O5CFB-|4|1|1|5|NULL"});
        QCOMPARE(rows(QStringLiteral("select CHORD_NAME_CLASSICAL, CHORD_NAME_JAZZ from C_CHORD_USER where CHORD_NUM = ") + key),
                 QStringList{"Chord in fourths|"});
        QCOMPARE(rows(QStringLiteral("select NOTES_MP_T, NOTES_MP_B, EDITABLE, ENABLED from C_CHORD_VOICING where CHORD_NUM = ")
                      + key),
                 QStringList{"O5FB-|O4C|1|0"});
        QCOMPARE(rows(QStringLiteral("select SYMBOL from C_CHORD_SYMBOL where CHORD_NUM = ") + key), QStringList{"!4"});
        QCOMPARE(rows(QStringLiteral("select CHORD_CONTEXT_NUM, NON_STANDARD from C_CHORD_CONTEXT_L where CHORD_NUM = ") + key),
                 QStringList{"5|0"});
        // One row for each of the two syllabuses' drill options, 10 and 20, although no selections
        // were passed: the rows do not depend on objects in memory.
        QCOMPARE(rows(QStringLiteral("select count(*) from G_DRILL_CHORD_SYMBOL where SYMBOL_NUM = %1").arg(s->symbolNum)),
                 QStringList{"2"});
        QVERIFY(!c->isModified());
    }

    void newSymbolsEnabledInEverySyllabus()
    {
        QVERIFY(loadFixture());
        TSyllabus first, second;
        // The numbers match the fixture's syllabus rows (1 with options 10, 2 with 20), so that
        // memory and tables can be compared after the save.
        first.syllabusNum = 1;
        second.syllabusNum = 2;
        first.drillOptions.number = 10;
        second.drillOptions.number = 20;
        const QList<TSyllabus *> syllabuses{&first, &second};

        TChord *minor = chord(26);
        TTaskResult r;
        // Makes a symbol with a number of its own and appends it to chord 26. Asking for the
        // number also records it in newSymbolNums, from which the save knows what to enable.
        auto newSymbol = [&](const QString &text) {
            TChordSymbol *s = new TChordSymbol;
            s->chordNum = 26;
            s->symbol = text;
            s->isNew = true;
            s->symbolNum = nextChordSymbolNum(r, fx->database());
            minor->symbols.append(s);
            return s;
        };
        TChordSymbol *kept = newSymbol(QStringLiteral("-"));
        TChordSymbol *cleared = newSymbol(QStringLiteral("mi"));
        QVERIFY(kept->symbolNum >= 1000000);
        QVERIFY(cleared->symbolNum > kept->symbolNum);
        // Deleted before it was ever saved: it must get no row in any table, though its number is
        // already on the list of new ones.
        cleared->symbol.clear();
        cleared->deleted = true;
        QCOMPARE(data.newSymbolNums.size(), 2);

        // The selections point into the two syllabuses, so the save can update the objects in
        // memory as well as the tables.
        QVERIFY2(save(r, chordSymbolSelections(syllabuses)), qPrintable(r.text()));
        const QString n = QString::number(kept->symbolNum);
        // Two rows, both for the kept symbol; no row for the cleared one.
        QCOMPARE(rows(QStringLiteral("select DRILL_OPTIONS_NUM, SYMBOL_NUM, ENABLED from G_DRILL_CHORD_SYMBOL "
                                     "where SYMBOL_NUM >= 1000000 order by DRILL_OPTIONS_NUM")),
                 (QStringList{"10|" + n + "|1", "20|" + n + "|1"}));
        QCOMPARE(rows(QStringLiteral("select SYMBOL_NUM from C_CHORD_SYMBOL where CHORD_NUM = 26 order by SYMBOL_NUM")),
                 (QStringList{"39", n}));
        QVERIFY(first.drillOptions.chordSymbols.isEnabled(kept->symbolNum));
        QVERIFY(second.drillOptions.chordSymbols.isEnabled(kept->symbolNum));
        QVERIFY(!first.drillOptions.chordSymbols.contains(kept->symbolNum + 1));
        // Emptied by the save, so that the next one does not enable the same symbols again.
        QVERIFY(data.newSymbolNums.isEmpty());
        // The old symbol 39 and the kept one; the cleared symbol has left the list in memory too.
        QCOMPARE(minor->symbols.count(), 2);
    }

    void deletedChordLeavesNoRows()
    {
        QVERIFY(loadFixture());
        TChordScaleRelationList &relations = TChordScaleRelationList::instance();
        TScaleList &scales = TScaleList::instance();
        // Scales are made by hand because the fixture has no rows for them. Scale 3 is left out on
        // purpose: chord 26 is related to 1, 2 and 3 and must come out with 1 and 2.
        scales.clear();
        for (int n : {1, 2}) {
            TScale *s = new TScale;
            s->scaleNum = n;
            scales.append(s);
        }
        TTaskResult r;
        // Needs the chords and scales in memory, since relations to unknown ones are dropped
        // during the load.
        QVERIFY(relations.load(r, fx->database()));
        QCOMPARE(relations.count(), 2); // chord 999 has none
        QVERIFY(relations.relationForChord(17));
        QCOMPARE(relations.relationForChord(26)->scaleNums, (QList<int>{1, 2}));

        // A new symbol on the chord that goes: no drill options rows for it.
        TChord *major = chord(17);
        TChordSymbol *s = new TChordSymbol;
        s->chordNum = 17;
        s->isNew = true;
        s->symbol = QStringLiteral("M");
        s->symbolNum = nextChordSymbolNum(r, fx->database());
        major->symbols.append(s);
        // Only marked here; the save removes the rows and the object.
        major->deleted = true;
        QVERIFY2(save(r), qPrintable(r.text()));

        for (const char *table : {"C_CHORD", "C_CHORD_USER", "C_CHORD_SYMBOL", "C_CHORD_VOICING", "C_CHORD_CONTEXT_L",
                                  "C_CHORDSCALE_RELATION"})
            QCOMPARE(rows(QStringLiteral("select count(*) from %1 where CHORD_NUM = 17").arg(QLatin1String(table))),
                     QStringList{"0"});
        // The fixture rows for symbols 146 and 147 went with chord 17, and the new symbol got
        // none, which leaves the row of chord 26's symbol 39.
        QCOMPARE(rows(QStringLiteral("select DRILL_OPTIONS_NUM, SYMBOL_NUM from G_DRILL_CHORD_SYMBOL order by 1, 2")),
                 QStringList{"10|39"});
        QCOMPARE(rows(QStringLiteral("select count(*) from C_CHORD")), QStringList{"2"});
        QVERIFY(!chord(17));
        // The relation list is a separate singleton, so the save has to remove the chord there as
        // well.
        QVERIFY(!relations.relationForChord(17));
        // The number of the symbol that went with its chord must not wait for a later save.
        QVERIFY(data.newSymbolNums.isEmpty());

        // A scale deleted after the load drops out of the relation.
        delete scales.takeAt(1);
        QCOMPARE(relations.relationForChord(26)->scales().size(), 1);
        QCOMPARE(relations.relationForChord(26)->scales().at(0)->scaleNum, 1);
        // Done here because cleanup does not touch the scale list.
        scales.clear();
    }

    void failedSaveNamesTableAndKey()
    {
        QVERIFY(loadFixture());
        TChord *minor = chord(26);
        TChordSymbol *s = new TChordSymbol;
        s->chordNum = 26;
        // Symbol numbers are unique across chords, so the insert fails although chord 26 itself
        // has no such symbol.
        s->symbolNum = 146; // already used by chord 17
        s->symbol = QStringLiteral("x");
        s->isNew = true;
        minor->symbols.append(s);
        TTaskResult r;
        {
            // The inner block ends the transaction uncommitted before the table is counted below.
            TDbTransaction t(fx->database());
            TSqlQuery q(fx->database());
            QVERIFY(!data.saveChords(r, q, {}));
        }
        QVERIFY(!r.isOk());
        // The key in the message is made of both key columns, chord 26 and symbol 146, so a user's
        // report points to the row.
        QVERIFY2(r.message().contains(QLatin1String("C_CHORD_SYMBOL key=26,146")), qPrintable(r.message()));
        // Only symbol 39 is left, so the failed save wrote nothing for this chord.
        QCOMPARE(rows(QStringLiteral("select count(*) from C_CHORD_SYMBOL where CHORD_NUM = 26")), QStringList{"1"});
    }

    // The defect column says what validate leaves out or spoils; an empty message means the chord
    // is accepted.
    void validate_data()
    {
        QTest::addColumn<QString>("defect");
        QTest::addColumn<QString>("message");
        QTest::newRow("valid") << "" << "";
        QTest::newRow("no name") << "name" << "Each chord must have a name!";
        // With two defects at once only the first in the order of checks is reported, here the
        // name.
        QTest::newRow("no name before no notes") << "name,notes" << "Each chord must have a name!";
        QTest::newRow("no notes") << "notes" << "The chord 'Major' has no notes!";
        QTest::newRow("rests only") << "rests" << "The chord 'Major' has no notes!";
        QTest::newRow("no voicings") << "voicings" << "The chord 'Major' has no voicings!";
        // A chord with voicings that are all switched off is a case apart from one without
        // voicings, with its own message.
        QTest::newRow("no enabled voicings") << "enabled" << "The chord Major has no enabled voicings!";
        QTest::newRow("no contexts") << "contexts" << "The chord 'Major' must have at least one context selected!";
        QTest::newRow("description too long")
            << "description" << "The chord 'Major' description is too long - you have 3 characters too many.";
        QTest::newRow("description at the limit") << "limit" << "";
    }
    void validate()
    {
        // The limits below are read from the database, so it has to exist although no chord is
        // loaded.
        QVERIFY(makeFixture());
        QFETCH(QString, defect);
        const QSqlDatabase db = fx->database();
        QCOMPARE(chordDescMaxChars(db), 500);
        QCOMPARE(chordNameMaxChars(db), 60);
        QCOMPARE(chordSymbolMaxChars(db), 30);
        QCOMPARE(voicingNameMaxChars(db), 60);

        // Declared before the chord, which keeps a pointer to it, and therefore destroyed after
        // it.
        TChordContext context;
        TChord c;
        // Matches by part, so that "name,notes" triggers both this line and the next. The later
        // defects are compared as whole words.
        c.chordName = defect.contains(QLatin1String("name")) ? QString() : QStringLiteral("Major");
        // The string "RR" is not empty but holds only rests, which must count as having no notes.
        c.notes = defect.contains(QLatin1String("notes")) ? QString()
                  : defect == QLatin1String("rests")     ? QStringLiteral("RR")
                                                         : QStringLiteral("O5CEG");
        if (defect != QLatin1String("voicings")) {
            TChordVoicing *v = new TChordVoicing;
            v->enabled = defect != QLatin1String("enabled");
            c.voicings.append(v);
        }
        if (defect != QLatin1String("contexts"))
            c.availableContexts.append({&context, false});
        // 503 characters against a limit of 500 give the "3 characters too many" of the message.
        if (defect == QLatin1String("description"))
            c.chordDesc = QString(503, QLatin1Char('x'));
        // Exactly 500 characters, each of which takes two bytes in UTF-8: the limit is counted in
        // characters, and a count of bytes would reject this text.
        if (defect == QLatin1String("limit"))
            c.chordDesc = QString(500, QChar(0x00e9));
        QFETCH(QString, message);
        QCOMPARE(c.validate(db), message);
    }

    void newKeys()
    {
        QVERIFY(makeFixture());
        TTaskResult r;
        const int chordNum = nextChordNum(r, fx->database());
        // Only a lower bound, since an earlier test may already have drawn numbers from the same
        // database.
        QVERIFY(chordNum >= 1000000);
        QVERIFY(nextChordVoicingNum(r, fx->database()) >= 1000000);
        // Chord and voicing numbers are not recorded; only a new symbol has to be enabled in the
        // syllabuses.
        QVERIFY(data.newSymbolNums.isEmpty());

        // A database without any tables or other objects of the schema, so that asking for a key
        // must fail.
        TFirebirdFixture bare;
        QVERIFY(bare.create(QString()));
        // A number below 1 signals the failure, and the reason is in the result object.
        QVERIFY(nextChordSymbolNum(r, bare.database()) < 1);
        QVERIFY(!r.isOk());
        // A failed request must not be recorded, or a later save would try to enable a symbol that
        // does not exist.
        QVERIFY(data.newSymbolNums.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestChordData)
#include "tst_chorddata.moc"
