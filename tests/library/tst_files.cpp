/*
 * Exercises the content library end to end: formatting of positions and ranges, meta info XML,
 * sorting, copying, and saving and loading through Firebird databases built from the project's SQL
 * scripts. The databases are created once and shared by the tests, so rows written to the main one
 * are deleted again before a later test counts files. Loaded files and extracts live in the object
 * behind contentFileData(), which cleanup empties after each test. Tests without a database need
 * build their files in memory with makeFile.
 */
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include "core/taskresult.h"
#include "database/dbconnections.h"
#include "database/sqlquery.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "theory/key.h"
#include "theory/timesig.h"

namespace {

// Knows just two context and source pairs, so twoDatabases can tell a text translated during the
// load from the one stored in the row.
class TLibraryTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "c_content_extract.extract_name") == 0 && qstrcmp(source, "Minuet") == 0)
            return QStringLiteral("Menuett");
        if (qstrcmp(context, "c_content_extract.meta_info") == 0 && qstrcmp(source, "String quartet") == 0)
            return QStringLiteral("Streichquartett");
        // A null string tells Qt that there is no entry here, and the lookup ends with the source
        // text.
        return QString();
    }
    // No translation file is loaded, so the base class would report itself as empty.
    bool isEmpty() const override { return false; }
};

// Tables stand ahead of the rows and procedures that build on them, so the order has to be kept.
QStringList libraryScripts()
{
    return {QStringLiteral("database/sql/schema/200_theory.sql"), QStringLiteral("database/sql/content/200_theory.sql"),
            QStringLiteral("database/sql/schema/210_reference.sql"), QStringLiteral("database/sql/schema/760_library.sql"),
            QStringLiteral("database/sql/procedures/760_library.sql")};
}

// Gives the file one default extract numbered ten times the file number: file 8 gets extract 80,
// the number failedKeyDrawKeepsIndex looks up. The total becomes the end position, which is 40
// bars for notation or 83500 milliseconds for audio. The caller owns the returned file.
TContentFile *makeFile(int num, int type, const QString &title, int composer = 0, int total = 0)
{
    auto *f = new TContentFile;
    f->fileNum = num;
    f->contentType = type;
    f->composerNum = composer;
    auto *d = new TContentExtract;
    d->extractNum = num * 10;
    d->fileNum = num;
    d->isDefault = true;
    d->name = d->storedName = title;
    d->endPos = total;
    // An extract reaches its file through this pointer. In notationRanges an extract without an
    // end of its own gets its 40 bars that way.
    d->owner = f;
    f->extracts.add(d);
    f->setTitleOnly(title);
    return f;
}

} // namespace

class TestLibraryFiles : public QObject
{
    Q_OBJECT
    TFirebirdFixture main;
    // Plays the database of supplied content in twoDatabases.
    TFirebirdFixture local;

private slots:
    // Qt Test runs no test at all if this fails. Time signatures and keys are read here because
    // extracts refer to them by number when the library loads.
    void initTestCase()
    {
        QVERIFY2(main.createFromScripts(libraryScripts()), qPrintable(main.lastError()));
        QVERIFY2(local.createFromScripts(libraryScripts()), qPrintable(local.lastError()));
        TTaskResult r;
        QVERIFY2(timeSigData().readDB(r, main.database()), qPrintable(r.text()));
        QVERIFY2(tonalityData().load(r, main.database()), qPrintable(r.text()));
    }

    // Runs after a failed test too, so a check that stops twoDatabases halfway does not leave the
    // next test in cloud mode.
    void cleanup()
    {
        contentFileData().clear();
        programSettings()->databaseCloud = false;
    }

    // A position keeps its milliseconds and drops them when they are zero. A duration is rounded
    // up to whole seconds: 83001 is position 1:23.001 but duration 1:24, while 60000 stays 1:00 in
    // both.
    void positions_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("duration");
        QTest::newRow("83500") << 83500 << "1:23.500" << "1:24";
        QTest::newRow("1") << 1 << "0:00.001" << "0:01";
        QTest::newRow("60000") << 60000 << "1:00" << "1:00";
        QTest::newRow("0") << 0 << "0:00" << "0:00";
        QTest::newRow("59001") << 59001 << "0:59.001" << "1:00";
        QTest::newRow("83001") << 83001 << "1:23.001" << "1:24";
    }
    void positions()
    {
        QFETCH(int, ms);
        QFETCH(QString, position);
        QFETCH(QString, duration);
        QCOMPARE(formatPosition(ms), position);
        QCOMPARE(formatDuration(ms), duration);
    }

    // The columns s, b, e and a are start bar, start beat, end bar and the beat to end after. An
    // end bar of 0 means the end of the piece. Both end bars count: 3 to 40 gives 38 bars, 5 to 8
    // gives 4.
    void notationRanges_data()
    {
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("a");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bars");
        QTest::newRow("to the end") << 3 << 0 << 0 << 0 << "from bar 3 to the end" << 38;
        // An end beat with neither a start nor an end bar selects the anacrusis alone, counted as
        // one bar.
        QTest::newRow("anacrusis") << 0 << 0 << 0 << 2 << "only the anacrusis bar" << 1;
        QTest::newRow("whole") << 0 << 0 << 0 << 0 << "all, 40 bars" << 40;
        QTest::newRow("beat to bar") << 5 << 3 << 8 << 0 << "from bar 5, beat 3 to end of bar 8" << 4;
        // Starting on beat 1 is the same as starting with the bar, so the text leaves the beat
        // out. Bar 6 counts as a whole although the range ends after its beat 2.
        QTest::newRow("bar to beat") << 2 << 1 << 6 << 2 << "from bar 2 to end of bar 6, beat 2" << 5;
        // A start of 0 counts from bar 1, hence 12 bars and not 13.
        QTest::newRow("from beginning") << 0 << 0 << 12 << 0 << "from beginning to end of bar 12" << 12;
    }
    void notationRanges()
    {
        QFETCH(int, s);
        QFETCH(int, b);
        QFETCH(int, e);
        QFETCH(int, a);
        // The default extract made here carries the 40 bars; the range under test is a second
        // extract of the same file.
        std::unique_ptr<TContentFile> f(makeFile(1, ctNotation, QStringLiteral("Piece"), 0, 40));
        auto *x = new TContentExtract;
        x->owner = f.get();
        x->startPos = s;
        x->startBeat = b;
        x->endPos = e;
        x->endAfterBeat = a;
        f->extracts.add(x);
        QFETCH(QString, text);
        QFETCH(int, bars);
        QCOMPARE(x->rangeText(ctNotation), text);
        QCOMPARE(x->barCount(), bars);
    }

    void audioAndImageTexts()
    {
        std::unique_ptr<TContentFile> f(makeFile(1, ctAudio, QStringLiteral("Song"), 0, 83500));
        // The default extract covers the whole file, so the text gives the total instead of a
        // start and an end.
        QCOMPARE(f->defaultExtract()->rangeText(ctAudio), QStringLiteral("all 1:23.500"));
        auto *x = new TContentExtract;
        x->owner = f.get();
        x->startPos = 1000;
        x->endPos = 2500;
        f->extracts.add(x);
        QCOMPARE(x->rangeText(ctAudio), QStringLiteral("from 0:01 to 0:02.500"));
        // From 1000 to 2500 is 1500 milliseconds, rounded up to two seconds like other durations.
        QCOMPARE(x->lengthText(), QStringLiteral("0:02"));
        std::unique_ptr<TContentFile> img(makeFile(2, ctImage, QStringLiteral("Picture")));
        // Without a width and height the range text says so in words, while sizeText still prints
        // the zeros.
        QCOMPARE(img->defaultExtract()->rangeText(ctImage), QStringLiteral("size unknown"));
        QCOMPARE(img->defaultExtract()->sizeText(), QStringLiteral("  0x0px  "));
    }

    // Writes the items to XML with one extract and reads them back with another; both must hold
    // the same items.
    void metaInfo()
    {
        TContentExtract x;
        TTaskResult r;
        QVERIFY(x.setMetaInfo(r, QString()));
        QVERIFY(x.metaItems.isEmpty());
        // The ampersand has to be escaped in the XML and come back unchanged.
        x.setMetaText(mkAlbum, QStringLiteral("Live & loud"));
        x.setMetaText(mkCatalogue, QStringLiteral("BWV 1007"));
        x.setMetaText(mkAlternativeName, QStringLiteral("1234"));
        x.setMetaNumber(mkGenre, 3);
        QVERIFY(x.modified);
        // The setters change the items only; this call turns them into the XML text that is read
        // below.
        x.buildMetaInfo();
        TContentExtract y;
        QVERIFY2(y.setMetaInfo(r, x.metaInfo), qPrintable(r.text()));
        QCOMPARE(y.metaItems, x.metaItems);
        QCOMPARE(y.metaNumber(mkGenre, -1), 3);
        // Reading records an original text for the album, but none for the catalogue text or for
        // the alternative name made up of digits.
        QVERIFY(y.metaOriginals.contains(mkAlbum));
        QVERIFY(!y.metaOriginals.contains(mkCatalogue));
        QVERIFY(!y.metaOriginals.contains(mkAlternativeName));
    }

    // A row with empty details leaves the wording open; badMetaInfo then asks only that some
    // details are given.
    void badMetaInfo_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("details");
        QTest::newRow("root") << "<Other version=\"1\"/>" << "Missing top-level element.";
        QTest::newRow("element") << "<ContentExtractMetaInfo version=\"1\"><Item/></ContentExtractMetaInfo>"
                                 << "Unexpected element.";
        QTest::newRow("type 16") << "<ContentExtractMetaInfo version=\"1\"><MetaItem type=\"16\">x</MetaItem></ContentExtractMetaInfo>"
                                 << "";
        QTest::newRow("broken") << "<ContentExtractMetaInfo version=\"1\"><MetaItem" << "";
    }
    void badMetaInfo()
    {
        QFETCH(QString, xml);
        QFETCH(QString, details);
        TContentExtract x;
        TTaskResult r;
        QVERIFY(!x.setMetaInfo(r, xml));
        // The message and error type are the same for each kind of bad XML; what went wrong is
        // told by the details.
        QCOMPARE(r.message(), QStringLiteral("Reading meta info"));
        QCOMPARE(r.errorType(), TTaskResult::etGeneralError);
        if (!details.isEmpty())
            QVERIFY2(r.details().contains(details), qPrintable(r.details()));
        else
            QVERIFY(!r.details().isEmpty());
    }

    // The image comes first although its title is last in the alphabet. The three audio titles
    // differ in case alone and follow by file number: 3, 4, 5.
    void sorting()
    {
        TContentFileList list;
        list.append(makeFile(3, ctAudio, QStringLiteral("Aria")));
        list.append(makeFile(2, ctImage, QStringLiteral("Zebra")));
        list.append(makeFile(5, ctAudio, QStringLiteral("Aria")));
        list.append(makeFile(4, ctAudio, QStringLiteral("aria")));
        list.sort();
        QCOMPARE(list.at(0)->fileNum, 2);
        QCOMPARE(list.at(1)->fileNum, 3);
        QCOMPARE(list.at(2)->fileNum, 4);
        QCOMPARE(list.at(3)->fileNum, 5);
    }

    // A name that already starts with the prefix, in whatever case, does not get it a second time.
    void copyNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("copy");
        QTest::newRow("plain") << "Song" << "Copy of Song";
        QTest::newRow("prefixed") << "COPY OF x" << "COPY OF x";
    }
    void copyNames()
    {
        QFETCH(QString, name);
        std::unique_ptr<TContentFile> f(makeFile(7, ctAudio, name));
        f->fileName = name;
        // The source is read-only and has a UUID, so the checks below can show that the copy takes
        // over neither.
        f->editable = false;
        f->uuid = QUuid::createUuid();
        TTaskResult r;
        std::unique_ptr<TContentFile> c(f->createCopy(r, main.database()));
        QVERIFY2(r.isOk(), qPrintable(r.text()));
        QFETCH(QString, copy);
        QCOMPARE(c->fileName, copy);
        QCOMPARE(c->title(), c->fileName);
        QVERIFY(c->isNew && c->editable && c->uuid.isNull());
        // New files and extracts get numbers from 1000000 up; the supplied rows in these tests
        // have small ones such as 10.
        QVERIFY(c->fileNum >= 1000000);
        QVERIFY(c->defaultExtract()->extractNum >= 1000000);
        // The copy's extract can be found by number at once, although the copy is not in the list
        // of files.
        QCOMPARE(contentFileData().extractByNum(c->defaultExtract()->extractNum), c->defaultExtract());
        // Kept aside because the extract is gone after the reset, which must also take its number
        // out of the index.
        const int n = c->defaultExtract()->extractNum;
        c.reset();
        QVERIFY(!contentFileData().extractByNum(n));
    }

    // The original's extract is in the index when copying fails. Destroying what was made of the
    // copy must not remove entry 80, which belongs to the original.
    void failedKeyDrawKeepsIndex()
    {
        TContentFile *f = makeFile(8, ctAudio, QStringLiteral("Song"));
        contentFileData().files.append(f);
        contentFileData().addExtract(f->defaultExtract());
        TTaskResult r;
        // An invalid database makes the drawing of new numbers fail.
        std::unique_ptr<TContentFile> c(f->createCopy(r, QSqlDatabase()));
        QVERIFY(!r.isOk());
        // Has to come before the lookup, since it is the destruction of the copy that clears index
        // entries.
        c.reset();
        QCOMPARE(contentFileData().extractByNum(80), f->defaultExtract());
    }

    // Takes a file with two extracts through save, load, delete and load again, so both the rows
    // and the objects built from them are checked.
    void saveLoadAndDelete()
    {
        TTaskResult r;
        QSqlDatabase db = main.database();
        std::unique_ptr<TContentFile> f(TContentFile::createNew(r, db));
        QVERIFY2(f, qPrintable(r.text()));
        f->contentType = ctNotation;
        f->fileName = QStringLiteral("quartet.korml");
        f->uuid = QUuid::createUuid();
        f->setTitle(QStringLiteral("Quartet"));
        f->defaultExtract()->endPos = 24;
        f->defaultExtract()->timeSig = TTimeSigClass::ts34;
        f->defaultExtract()->setMetaText(mkEnsemble, QStringLiteral("2"));
        auto *x = new TContentExtract;
        // An extract built by hand needs the new flag, its owner, the file number and a number
        // drawn from the database before it can be saved.
        x->isNew = true;
        x->owner = f.get();
        x->fileNum = f->fileNum;
        x->extractNum = TContentExtract::newExtractNum(r, db);
        x->name = QStringLiteral("Opening");
        x->startPos = 1;
        x->endPos = 4;
        f->extracts.add(x);
        TContentFileList list;
        // The list takes over ownership here, so f must not be used afterwards.
        list.append(f.release());
        {
            // The block ends the query before the load runs on the same connection.
            TSqlQuery q(db);
            QVERIFY2(list.save(r, q), qPrintable(r.text()));
        }
        QVERIFY2(contentFileData().load(r, db), qPrintable(r.text()));
        QCOMPARE(contentFileData().files.count(), 1);
        TContentFile *loaded = contentFileData().files.at(0);
        QCOMPARE(loaded->title(), QStringLiteral("Quartet"));
        QCOMPARE(loaded->extracts.count(), 2);
        QVERIFY(loaded->extracts.at(0)->isDefault);
        QCOMPARE(loaded->defaultExtract()->timeSig, TTimeSigClass::ts34);
        // Set as the text "2" above and read back as a number.
        QCOMPARE(loaded->defaultExtract()->metaNumber(mkEnsemble, 0), 2);
        QCOMPARE(loaded->extracts.at(1)->rangeText(ctNotation), QStringLiteral("from bar 1 to end of bar 4"));

        // A deleted file takes its extracts with it: the next load succeeds.
        loaded->deleted = true;
        {
            TSqlQuery q(db);
            QVERIFY2(contentFileData().files.save(r, q), qPrintable(r.text()));
        }
        QVERIFY2(contentFileData().load(r, db), qPrintable(r.text()));
        QCOMPARE(contentFileData().files.count(), 0);
        QCOMPARE(queryRows(db, QStringLiteral("select count(*) from C_CONTENT_EXTRACT")), QStringList{"0"});
    }

    // Time signature 999 is not in the theory tables. The load still succeeds and the extract ends
    // up with no time signature.
    void unknownTimeSignature()
    {
        QSqlDatabase db = main.database();
        QSqlQuery q(db);
        QVERIFY(q.exec("INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, EDITABLE) VALUES (1000050, 'x', 1, 1)"));
        QVERIFY(q.exec("INSERT INTO C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, IS_DEFAULT, START_TIME_SIG_NUM) "
                       "VALUES (1000050, 1000051, 1, 999)"));
        TTaskResult r;
        QVERIFY2(contentFileData().load(r, db), qPrintable(r.text()));
        QCOMPARE(contentFileData().extractByNum(1000051)->timeSig, TTimeSigClass::tsNone);
        // The database is shared, and twoDatabases expects exactly two files after its own load.
        QVERIFY(q.exec("DELETE FROM C_CONTENT_FILE WHERE FILE_NUM = 1000050"));
    }

    // In cloud mode with local supplied data, supplied rows come from the local connection and the
    // school's own rows from main. File 10 exists in both with different names, which shows where
    // it was read.
    void twoDatabases()
    {
        QSqlDatabase localDb = local.openConnection(QStringLiteral("local"));
        QSqlDatabase::removeDatabase(TDatabase::localConnectionName());
        // The load finds the local database by this fixed connection name, so the name is freed
        // first and then opened on the fixture's file.
        QSqlDatabase named = TFirebirdFixture::openFile(TDatabase::localConnectionName(), local.databasePath());
        QVERIFY(named.isOpen());
        QSqlQuery l(named);
        QVERIFY(l.exec("INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, EDITABLE) VALUES (10, 'minuet.ogg', 1, 0)"));
        QVERIFY(l.exec("INSERT INTO C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, IS_DEFAULT, EDITABLE, META_INFO) "
                       "VALUES (10, 11, 'Minuet', 1, 0, '<ContentExtractMetaInfo version=\"1\"><MetaItem type=\"2\">String quartet</MetaItem></ContentExtractMetaInfo>')"));
        // Main gets no such row, yet the load below must show one ensemble.
        QVERIFY(l.exec("INSERT INTO C_ENSEMBLE VALUES (1, 'Orchestra')"));
        QSqlDatabase db = main.database();
        QSqlQuery m(db);
        // The main file's own copy of a supplied row is not read in this mode.
        QVERIFY(m.exec("INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, EDITABLE) VALUES (10, 'stale.ogg', 1, 0)"));
        QVERIFY(m.exec("INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, EDITABLE) VALUES (1000100, 'own.ogg', 1, 1)"));
        QVERIFY(m.exec("INSERT INTO C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, IS_DEFAULT) VALUES (1000100, 1000101, 'Own', 1)"));
        programSettings()->databaseCloud = true;
        programSettings()->load_korvun_data_from_cloud = false;
        TLibraryTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TTaskResult r;
        // The result is kept so that the translator is removed before a failing check can leave
        // the test.
        const bool ok = contentFileData().load(r, db);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(ok, qPrintable(r.text()));
        // File 10 from the local database and 1000100 from main; the stale row is left out.
        QCOMPARE(contentFileData().files.count(), 2);
        QCOMPARE(contentFileData().ensembles.count(), 1);
        TContentFile *supplied = contentFileData().files.fileByNum(10);
        QCOMPARE(supplied->fileName, QStringLiteral("minuet.ogg"));
        QCOMPARE(supplied->title(), QStringLiteral("Menuett"));
        TContentExtract *e = supplied->defaultExtract();
        QCOMPARE(e->metaText(mkEnsemble), QStringLiteral("Streichquartett"));
        // A translated supplied row saves its stored texts.
        e->modified = true;
        // No text was edited, so the flags are set by hand to give the save a changed row to
        // write.
        e->metaChanged = true;
        {
            // Supplied file 10 was read from the local database, so it is saved through that
            // connection.
            TSqlQuery q(named);
            QVERIFY2(contentFileData().files.save(r, q), qPrintable(r.text()));
        }
        QCOMPARE(queryRows(named, QStringLiteral("select EXTRACT_NAME from C_CONTENT_EXTRACT where EXTRACT_NUM = 11")),
                 QStringList{"Minuet"});
        QVERIFY(queryRows(named, QStringLiteral("select META_INFO from C_CONTENT_EXTRACT where EXTRACT_NUM = 11"))
                    .first().contains(QStringLiteral("String quartet")));

        // A school extract whose file the pass does not know stops the load.
        QVERIFY(m.exec("INSERT INTO C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, IS_DEFAULT) VALUES (10, 1000102, 'Orphan', 0)"));
        // Without this, file 10 from the load above would still be known and the orphan would find
        // its file.
        contentFileData().clear();
        QVERIFY(contentFileData().loadRows(r, db, 2) == false);
        QCOMPARE(r.message(), QStringLiteral("ContentExtract has unknown file number 10"));
        QVERIFY(m.exec("DELETE FROM C_CONTENT_FILE"));
        // Qt wants no database or query object left on a connection when it is removed, so both
        // handles are emptied first.
        named = QSqlDatabase();
        l = QSqlQuery();
        QSqlDatabase::removeDatabase(TDatabase::localConnectionName());
        Q_UNUSED(localDb)
    }
};

// A QCoreApplication is enough here, as no test opens a window.
QTEST_GUILESS_MAIN(TestLibraryFiles)
#include "tst_files.moc"
