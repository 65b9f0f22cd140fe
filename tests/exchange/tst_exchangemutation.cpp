// Seeded mutations of exchange files (flipped bytes, cuts, repeated pieces,
// swapped element names) through the loader and through whole imports: no
// crash, every failure one of the import's texts, and after a failed import
// no row of the file stays.

#include "database/sqlquery.h"
#include "exchange/exchangefile.h"
#include "exchange/xmlimport.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/forms.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

// Both tests draw from generators with fixed seeds, so a failure comes back with the same
// mutations on the next run. The database is built once and serves all imports without being
// reset.
class TestExchangeMutation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void loaderSurvivesMutations();
    void importsAreAllOrNothing();

private:
    QByteArray seedDocument() const;
    QByteArray mutate(QByteArray bytes, QRandomGenerator &random) const;
    qint64 rowTotal();

    TFirebirdFixture fixture;
    QTemporaryDir dir;
    int topic = 0;
};

// Some of these, such as G_TEST, USERS and G_CLASS, do not occur in the seed document, so a swap
// can also bring in elements that do not belong there.
static const char *const elementNames[] = {"C_SCALE", "C_SCALE_HOMEKEYS", "G_DRILL_OPTIONS", "G_SYLLABUS", "G_LEVEL",
                                           "L_SCALE", "G_COURSE", "G_COURSE_ENTRY", "G_COURSE_ENTRY_DRILL", "G_TEST",
                                           "CLASSES", "USERS", "G_USER", "G_CLASS", "KorvunTest", "KorvunSyllabus"};

void TestExchangeMutation::initTestCase()
{
    QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
    TSqlQuery query(fixture.database());
    TTaskResult result;
    // The topic is read from the database so that the unmutated levels refer to one that exists
    // and is linked to L_SCALE.
    QVERIFY(query.exec(result, QStringLiteral("select first 1 TOPIC_NUM from G_TOPIC_LINK where LINK_TABLE_NAME = 'L_SCALE'")));
    QVERIFY(query.next());
    topic = query.valueInt(0);
    // Every question is declined.
    setMessageBoxHook([](const TMessageBoxRecord &) { return QMessageBox::No; });
}

void TestExchangeMutation::cleanupTestCase()
{
    setMessageBoxHook(TMessageBoxHook());
}

// Holds one small, connected course: the numbers 1000900 to 1000906 refer to each other, and test
// 1000905 stands before course 1000906, which names it in TEST_NUM. A mutation can therefore break
// a reference as well as the syntax.
QByteArray TestExchangeMutation::seedDocument() const
{
    const QByteArray t = QByteArray::number(topic);
    return "<KorvunCourse DBVersion=\"113\">\n"
           " <C_SCALE SCALE_NUM=\"1000900\" SCALE_NAME=\"Seed Mode\" NOTES_MP=\"C D E\">\n"
           "  <C_SCALE_HOMEKEYS SCALE_NUM=\"1000900\" SOURCE_SCALE_NUM=\"1000900\" DEGREE=\"1\"/>\n"
           " </C_SCALE>\n"
           " <G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"1000901\"/>\n"
           " <G_SYLLABUS SYLLABUS_NUM=\"1000902\" SYLLABUS_NAME=\"Seed Syllabus\" DRILL_OPTIONS_NUM=\"1000901\">\n"
           "  <G_LEVEL LEVEL_DEF_NUM=\"1000903\" SYLLABUS_NUM=\"1000902\" TOPIC_NUM=\"" + t + "\" LEVEL_SEQ_NUM=\"1\" LEVEL_NAME=\"One\"/>\n"
           "  <G_LEVEL LEVEL_DEF_NUM=\"1000904\" SYLLABUS_NUM=\"1000902\" TOPIC_NUM=\"" + t + "\" LEVEL_SEQ_NUM=\"2\" LEVEL_NAME=\"Two\"/>\n"
           "  <L_SCALE LEVEL_DEF_NUM=\"1000903\" SCALE_NUM=\"1000900\"/>\n"
           " </G_SYLLABUS>\n"
           " <G_COURSE COURSE_NUM=\"1000905\" COURSE_TYPE=\"1\" APP_NUM=\"1\" COURSE_NAME=\"Seed Test\">\n"
           "  <G_COURSE_ENTRY COURSE_NUM=\"1000905\" ENTRY_NUM=\"1\" ENTRY_TYPE=\"0\" ENTRY_TITLE=\"One\"/>\n"
           "  <G_COURSE_ENTRY_DRILL COURSE_NUM=\"1000905\" ENTRY_NUM=\"1\" LEVEL_DEF_NUM=\"1000903\"/>\n"
           " </G_COURSE>\n"
           " <G_COURSE COURSE_NUM=\"1000906\" COURSE_TYPE=\"0\" APP_NUM=\"1\" COURSE_NAME=\"Seed Course\">\n"
           "  <G_COURSE_ENTRY COURSE_NUM=\"1000906\" ENTRY_NUM=\"1\" ENTRY_TYPE=\"2\" TEST_NUM=\"1000905\" ENTRY_TITLE=\"T\"/>\n"
           "  <G_COURSE_ENTRY_DRILL COURSE_NUM=\"1000906\" ENTRY_NUM=\"1\" LEVEL_DEF_NUM=\"1000904\"/>\n"
           "  <G_COURSE_TIMESLOT COURSE_NUM=\"1000906\" TIMESLOT_SEQ=\"1\"/>\n"
           " </G_COURSE>\n"
           "</KorvunCourse>\n";
}

// The bytes come by value, so the caller's seed stays intact. The generator comes by reference, so
// each call continues the same sequence.
QByteArray TestExchangeMutation::mutate(QByteArray bytes, QRandomGenerator &random) const
{
    // Makes one to three changes. The loop ends early once a cut has emptied the bytes, because
    // there is then no position left to draw.
    const int steps = 1 + random.bounded(3);
    for (int i = 0; i < steps && !bytes.isEmpty(); ++i) {
        const int at = random.bounded(bytes.size());
        switch (random.bounded(4)) {
        case 0:
            // The draw can hit the byte already there, so a mutated file may equal its seed.
            bytes[at] = char(random.bounded(256));
            break;
        case 1:
            // Keeps the bytes before the position; position 0 leaves nothing.
            bytes.truncate(at);
            break;
        case 2: {
            // The piece stays within the bytes: with 1000 bytes and position 950, 50 remain and
            // the length is 1 to 50. At least one byte remains, as the position is below the size.
            const int length = 1 + random.bounded(qMin(200, bytes.size() - at));
            bytes.insert(at, bytes.mid(at, length));
            break;
        }
        default: {
            const QByteArray from = elementNames[random.bounded(int(sizeof elementNames / sizeof *elementNames))];
            const QByteArray to = elementNames[random.bounded(int(sizeof elementNames / sizeof *elementNames))];
            // Looks from the drawn position onwards, and without a match the step changes nothing.
            // "G_COURSE" also matches the start of "G_COURSE_ENTRY", which yields names found in
            // no table. In hex text no name is found, since each has characters that are not hex
            // digits.
            const int found = bytes.indexOf(from, at);
            if (found >= 0)
                bytes.replace(found, from.size(), to);
            break;
        }
        }
    }
    return bytes;
}

// Adds the row counts of the listed tables into one figure for comparing before and after an
// import. A table whose query fails adds nothing.
qint64 TestExchangeMutation::rowTotal()
{
    qint64 total = 0;
    for (const char *table : {"C_SCALE", "C_SCALE_HOMEKEYS", "G_DRILL_OPTIONS", "G_SYLLABUS", "G_LEVEL", "L_SCALE",
                              "G_COURSE", "G_COURSE_ENTRY", "G_COURSE_ENTRY_DRILL", "G_COURSE_TIMESLOT", "G_COURSE_CLASS",
                              "G_USER", "G_CLASS", "G_USER_CLASS", "G_CLASS_SYLLABUS"}) {
        TSqlQuery query(fixture.database());
        TTaskResult result;
        if (query.exec(result, QStringLiteral("select count(*) from %1").arg(QLatin1String(table))) && query.next())
            total += query.valueInt(0);
    }
    return total;
}

void TestExchangeMutation::loaderSurvivesMutations()
{
    QRandomGenerator random(20261215);
    const QByteArray plain = seedDocument();
    QByteArray encoded = plain;
    ExchangeFile::obfuscateBytesToHex(encoded, ExchangeFile::exchangeKey());
    const QStringList roots{QStringLiteral("KorvunCourse"), QStringLiteral("KorvunTest")};
    int loaded = 0;
    for (int i = 0; i < 20000; ++i) {
        // Odd rounds take the encoded form and even ones the plain form, 10000 each, so damage is
        // tried both before and after the decoding step.
        const QByteArray bytes = mutate(i % 2 ? encoded : plain, random);
        QDomDocument doc;
        QString error;
        if (!ExchangeFile::parseExchangeBytes(bytes, doc, error)) {
            // A damaged file has to be refused by the loader's own message, recognised by its
            // prefix.
            QVERIFY2(error.startsWith(QLatin1String("LoadFile: ")), qPrintable(error));
            continue;
        }
        ++loaded;
        const ExchangeFile::TDocumentCheck check = ExchangeFile::checkExchangeDocument(doc, roots, 113);
        // A document that still parses may be refused for its root or version, but then with a
        // text.
        QVERIFY(check.ok || !check.message.isEmpty());
    }
    // If no mutation got through the loader, the document check above would not have been tried at
    // all.
    QVERIFY(loaded > 0);
}

void TestExchangeMutation::importsAreAllOrNothing()
{
    QRandomGenerator random(63);
    // The text of a failed import has to begin with one of these; what follows may vary with the
    // mutation.
    const QStringList leads{QStringLiteral("There was an error when importing the file.\n\nError: "),
                            QStringLiteral("The file that you are trying to import was created with a different database version"),
                            QStringLiteral("The file that you are trying to import is not a valid KorvunCourse file.\n\nError: "),
                            QStringLiteral("Import cancelled!")};
    const QString path = dir.filePath(QStringLiteral("mutated.xml"));
    int failed = 0;
    for (int i = 0; i < 300; ++i) {
        const QByteArray bytes = mutate(seedDocument(), random);
        {
            // The block closes the file, and so writes it out, before the import opens it. Opening
            // it write-only also drops the content of the round before.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        // Counted anew in each round, because a mutation that still imports leaves its rows in the
        // database.
        const qint64 before = rowTotal();
        // A new importer for each round, so importedNumber() cannot carry over from an earlier
        // success.
        TXmlImport importer(fixture.database(), nullptr);
        importer.setAppNum(3);
        const QString text = importer.ImportFile(path, QStringLiteral("KorvunCourse"));
        // An empty text means that the file was imported, and the checks below concern failures
        // only.
        if (text.isEmpty())
            continue;
        ++failed;
        bool known = false;
        for (const QString &lead : leads)
            known = known || text.startsWith(lead);
        QVERIFY2(known, qPrintable(text));
        // The message carries the import's text, which tells which kind of failure left rows
        // behind.
        QVERIFY2(rowTotal() == before, qPrintable(QStringLiteral("rows left after: ") + text));
        QCOMPARE(importer.importedNumber(), -1);
    }
    // Guards against a run in which every import succeeded and nothing about failures was checked.
    QVERIFY(failed > 0);
}

QTEST_MAIN(TestExchangeMutation)
#include "tst_exchangemutation.moc"
