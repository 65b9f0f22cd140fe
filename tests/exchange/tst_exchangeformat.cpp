// The exchange file: obfuscation, hex storage, the loader's limits and texts,
// and the root and version checks.

#include "exchange/exchangefile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ExchangeFile;

// Follows a document through its stages: saving or encoding, loading or parsing, then the check of
// root and version. The tests share one temporary folder but use different names in it, so none
// relies on a file left by another.
class TestExchangeFormat : public QObject
{
    Q_OBJECT
private slots:
    void keyIsFourteenPrintableBytes();
    void savedFileIsLowerHexAndReadsBack();
    void plainXmlIsRead();
    void nullColumnSurvives();
    void loaderRefuses_data();
    void loaderRefuses();
    void largeFileRefusedUnread();
    void failedSaveKeepsOldFile();
    void documentChecks_data();
    void documentChecks();

private:
    QTemporaryDir dir;
};

// The course name holds an umlaut, a dash outside Latin-1 and the characters < & >, so a round
// trip tests both the text encoding and the XML escaping.
static QDomDocument sampleDocument()
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("KorvunCourse"));
    root.setAttribute(QStringLiteral("DBVersion"), 113);
    doc.appendChild(root);
    QDomElement course = doc.createElement(QStringLiteral("G_COURSE"));
    course.setAttribute(QStringLiteral("COURSE_NUM"), 1000001);
    course.setAttribute(QStringLiteral("COURSE_NAME"), QStringLiteral("Gehörbildung – Stufe 1 <A&B>"));
    // A null string is stored as an attribute with an empty value and not left out;
    // nullColumnSurvives() relies on it.
    course.setAttribute(QStringLiteral("LESSON_NUM"), QString());
    root.appendChild(course);
    return doc;
}

void TestExchangeFormat::keyIsFourteenPrintableBytes()
{
    const QByteArray key = exchangeKey();
    QCOMPARE(key.size(), 14);
    // Allows the codes 33 to 126. A byte from 128 up fails whether char is signed or not: as a
    // negative number it misses the first condition, as a positive one the second.
    for (char c : key)
        QVERIFY(c > ' ' && c < 127);
    // The length is given because the zero byte would otherwise end the array after 10 bytes. The
    // 20 bytes are the 19 characters of the literal and its closing zero.
    QByteArray bytes("any bytes \x00\xff at all", 20);
    const QByteArray original = bytes;
    obfuscateBytes(bytes, key);
    QVERIFY(bytes != original);
    // The same call with the same key is its own inverse, so there is no separate function for the
    // way back.
    obfuscateBytes(bytes, key);
    QCOMPARE(bytes, original);
}

void TestExchangeFormat::savedFileIsLowerHexAndReadsBack()
{
    const QString path = dir.filePath(QStringLiteral("course.xml"));
    QString error;
    QVERIFY2(saveExchangeFile(path, sampleDocument(), error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    QVERIFY(!stored.isEmpty());
    // This also rules out line breaks, spaces and any header in the stored file.
    for (char c : stored)
        QVERIFY2((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'), "only lower-case hex digits");
    QDomDocument doc;
    QVERIFY2(loadExchangeFile(path, doc, error), qPrintable(error));
    // The documents are compared as text with the same indentation, because QDomDocument's own
    // comparison asks whether both refer to the same document, not whether their contents match.
    QCOMPARE(doc.toByteArray(1), sampleDocument().toByteArray(1));
    // Upper-case hex reads as well.
    QVERIFY(parseExchangeBytes(stored.toUpper(), doc, error));
    QCOMPARE(doc.documentElement().firstChildElement().attribute(QStringLiteral("COURSE_NAME")),
             QStringLiteral("Gehörbildung – Stufe 1 <A&B>"));
}

void TestExchangeFormat::plainXmlIsRead()
{
    QDomDocument doc;
    QString error;
    // The same function takes plain and encoded bytes; the caller does not say which form it
    // passes.
    QVERIFY2(parseExchangeBytes(sampleDocument().toByteArray(1), doc, error), qPrintable(error));
    QCOMPARE(doc.documentElement().tagName(), QStringLiteral("KorvunCourse"));
}

void TestExchangeFormat::nullColumnSurvives()
{
    QDomDocument doc;
    QString error;
    QVERIFY(parseExchangeBytes(encodeExchangeDocument(sampleDocument()), doc, error));
    const QDomElement course = doc.documentElement().firstChildElement(QStringLiteral("G_COURSE"));
    // attribute() returns an empty string for a missing attribute too, so only hasAttribute()
    // shows that the column is still there.
    QVERIFY(course.hasAttribute(QStringLiteral("LESSON_NUM")));
    QVERIFY(course.attribute(QStringLiteral("LESSON_NUM")).isEmpty());
}

void TestExchangeFormat::loaderRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString parse = QStringLiteral("LoadFile: Unable to parse XML");
    const QString hex = QStringLiteral("LoadFile: Invalid hexadecimal text.");
    const QString tooMany = QStringLiteral("LoadFile: The file holds too many elements, attributes or nesting levels.");
    // No bytes at all count as unreadable XML, not as bad hex.
    QTest::newRow("empty") << QByteArray() << parse;
    QTest::newRow("not xml") << QByteArray("<KorvunCourse DBVersion=\"113\"><G_COURSE") << parse;
    // Three digits leave half a byte over. The next row has an even length, so there it is the '<'
    // that must be noticed.
    QTest::newRow("odd hex") << QByteArray("abc") << hex;
    QTest::newRow("hex with a stray byte") << QByteArray("ab<d") << hex;
    // Correct hex that decodes to five bytes which are not XML, so the error comes from the step
    // after decoding.
    QTest::newRow("hex of garbage") << QByteArray("0011223344") << parse;
    // The entity would be expanded into the text if the declaration were accepted.
    QTest::newRow("doctype") << QByteArray("<!DOCTYPE x [<!ENTITY a \"aaaa\">]><KorvunCourse DBVersion=\"113\">&a;</KorvunCourse>")
                             << QStringLiteral("LoadFile: Document type declarations are not allowed.");
    // The root and six nested A elements make seven levels.
    QByteArray deep("<KorvunCourse>");
    for (int i = 0; i < 6; ++i)
        deep += "<A>";
    for (int i = 0; i < 6; ++i)
        deep += "</A>";
    deep += "</KorvunCourse>";
    QTest::newRow("nesting 7") << deep << tooMany;
    // The names run from A0 to A400. They have to differ, since a repeated attribute is not
    // well-formed XML and would bring the parse message instead of the limit.
    QByteArray wide("<KorvunCourse");
    for (int i = 0; i < 401; ++i)
        wide += " A" + QByteArray::number(i) + "=\"\"";
    wide += "/>";
    QTest::newRow("401 attributes") << wide << tooMany;
    // 1024 * 1024 + 1 = 1048577 characters, one more than 1 MiB.
    QTest::newRow("value above 1 MiB")
        << QByteArray("<KorvunCourse A=\"" + QByteArray(1024 * 1024 + 1, 'x') + "\"/>") << tooMany;
    // 200000 children and the root make 200001 elements. The reserve counts 4 bytes for each
    // "<A/>" and leaves 40 for the two root tags, which need 29.
    QByteArray many("<KorvunCourse>");
    many.reserve(200001 * 4 + 40);
    for (int i = 0; i < 200000; ++i)
        many += "<A/>";
    many += "</KorvunCourse>";
    QTest::newRow("200001 elements") << many << tooMany;
    // Encoded, the same shape checks still apply.
    QByteArray encodedDoctype("<!DOCTYPE x><KorvunCourse/>");
    // Turns the array into hex in place, so the loader sees no '<' until it has decoded the bytes.
    obfuscateBytesToHex(encodedDoctype, exchangeKey());
    QTest::newRow("encoded doctype") << encodedDoctype
                                     << QStringLiteral("LoadFile: Document type declarations are not allowed.");
}

void TestExchangeFormat::loaderRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QDomDocument doc;
    QString error;
    QVERIFY(!parseExchangeBytes(bytes, doc, error));
    QCOMPARE(error, message);
    // A refusal must leave no root behind, so a caller cannot go on with half a document.
    QVERIFY(doc.documentElement().isNull());
}

void TestExchangeFormat::largeFileRefusedUnread()
{
    const QString path = dir.filePath(QStringLiteral("large.xml"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize() sets the length without the test writing 64 MB of data. One byte above the
        // limit is enough for the refusal.
        QVERIFY(file.resize(maxFileBytes + 1));
    }
    QDomDocument doc;
    QString error;
    QVERIFY(!loadExchangeFile(path, doc, error));
    QCOMPARE(error, QStringLiteral("LoadFile: The file is larger than 64 MB."));
    // A missing file has its own message, distinct from the one about size.
    QVERIFY(!loadExchangeFile(dir.filePath(QStringLiteral("missing.xml")), doc, error));
    QCOMPARE(error, QStringLiteral("LoadFile: Unable to open file"));
}

void TestExchangeFormat::failedSaveKeepsOldFile()
{
    // A folder in place of the file: nothing can be written and the folder stays.
    const QString path = dir.filePath(QStringLiteral("taken"));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("taken")));
    QString error;
    QVERIFY(!saveExchangeFile(path, sampleDocument(), error));
    QCOMPARE(error, QStringLiteral("SaveEncrypted: Unable to open file for output"));
    QVERIFY(QFileInfo(path).isDir());

    // A file in a folder that refuses writes: the old content stays as it was.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("locked")));
    const QString old = dir.filePath(QStringLiteral("locked/course.xml"));
    {
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    // Without the write right on the folder, no new file can be created beside the old one; the
    // rights of the old file itself are unchanged.
    QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The result is kept and the rights are restored before anything is checked. QVERIFY and QSKIP
    // return at once, and a folder left locked would hinder the removal of the temporary
    // directory.
    const bool saved = saveExchangeFile(old, sampleDocument(), error);
    QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // An account with administrator rights can save in spite of the permissions, and then the case
    // cannot be tested.
    if (saved)
        QSKIP("running with rights that ignore folder permissions");
    QFile file(old);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old"));
}

// In the refused rows, kind is 1 for an unfit version of the file, 2 for a wrong root and 0 when
// the version of the database is the trouble.
void TestExchangeFormat::documentChecks_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<int>("dbVersion");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    const QStringList course = {QStringLiteral("KorvunCourse"), QStringLiteral("KorvunTest")};
    const QStringList test = {QStringLiteral("KorvunTest")};
    // 26 and 113 are the two ends of the accepted range for database version 113; the rows with 25
    // and 114 lie just outside it.
    QTest::newRow("version 26") << QByteArray("<KorvunCourse DBVersion=\"26\"/>") << course << 113 << true << 0 << QString();
    QTest::newRow("version 113") << QByteArray("<KorvunTest DBVersion=\"113\"/>") << course << 113 << true << 0 << QString();
    QTest::newRow("version 25") << QByteArray("<KorvunCourse DBVersion=\"25\"/>") << course << 113 << false << 1
                                << QStringLiteral("XML has incompatible DB version 25, expected 113");
    QTest::newRow("version 114") << QByteArray("<KorvunCourse DBVersion=\"114\"/>") << course << 113 << false << 1
                                 << QStringLiteral("XML has incompatible DB version 114, expected 113");
    // A missing DBVersion counts as 0 and is refused like any version that is too low.
    QTest::newRow("no version") << QByteArray("<KorvunCourse/>") << course << 113 << false << 1
                                << QStringLiteral("XML has incompatible DB version 0, expected 113");
    QTest::newRow("course as test") << QByteArray("<KorvunCourse DBVersion=\"113\"/>") << test << 113 << false << 2
                                    << QStringLiteral("XML has root node KorvunCourse, expected KorvunTest");
    // With more than one accepted root, the message joins the names with "or".
    QTest::newRow("two accepted") << QByteArray("<KorvunSyllabus DBVersion=\"113\"/>") << course << 113 << false << 2
                                  << QStringLiteral("XML has root node KorvunSyllabus, expected KorvunCourse or KorvunTest");
    // File version 40 lies between 26 and 49, so the refusal comes from the database alone.
    QTest::newRow("old database") << QByteArray("<KorvunCourse DBVersion=\"40\"/>") << course << 49 << false << 0
                                  << QStringLiteral("Connected DBVersion 49 is too old");
    QTest::newRow("no database version") << QByteArray("<KorvunCourse DBVersion=\"40\"/>") << course << -1 << false << 0
                                         << QStringLiteral("Unable to get DBVersion");
}

void TestExchangeFormat::documentChecks()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, roots);
    QFETCH(int, dbVersion);
    QFETCH(bool, ok);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QDomDocument doc;
    QString error;
    // Every row has to parse, so a failure after this point belongs to the check and not to the
    // loader.
    QVERIFY2(parseExchangeBytes(xml, doc, error), qPrintable(error));
    const TDocumentCheck check = checkExchangeDocument(doc, roots, dbVersion);
    QCOMPARE(check.ok, ok);
    // For accepted documents, kind and message are left unchecked.
    if (!ok) {
        QCOMPARE(check.kind, kind);
        QCOMPARE(check.message, message);
    }
}

QTEST_GUILESS_MAIN(TestExchangeFormat)
#include "tst_exchangeformat.moc"
