/*
 * Runs the reader over short XML strings held in memory and checks the integers it returns, the
 * error it keeps and the element path it tracks. A case usually enters the root with
 * readToRootElement, steps on with readNextStartElement and then reads a value where the reader
 * stands. The order matters, because attributes belong to the current start tag and reading an end
 * tag shortens the path. Slots ending in _data supply the rows that the slot of the same name
 * fetches by column.
 */
#include "notation/io/xmlstreamreader.h"

#include <QtTest>

class TestXmlStreamReader : public QObject {
    Q_OBJECT
private slots:
    void attributeInt_data();
    void attributeInt();
    void elementInt_data();
    void elementInt();
    void contextFollowsElements();
    void firstErrorWins();
    void mismatchedEndElement();
    void emptyContextEndsWithBlank();
    void documentTypeIdentifier_data();
    void documentTypeIdentifier();
    void wellFormednessErrorIsReported();
};

void TestXmlStreamReader::attributeInt_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("error");
    QTest::newRow("text") << "<a n='abc'/>" << 1 << "Invalid number 'abc' in attribute n.";
    // A number outside the range comes back unchanged, so the result alone does not tell a caller
    // that it is valid; text that is no number gives the lower bound, 1.
    QTest::newRow("below") << "<a n='0'/>" << 0 << "Attribute n value 0 is outside the allowed range 1 to 1000.";
    QTest::newRow("above unclamped") << "<a n='1001'/>" << 1001
                                     << "Attribute n value 1001 is outside the allowed range 1 to 1000.";
    QTest::newRow("inside") << "<a n='50'/>" << 50 << "";
    QTest::newRow("bounds") << "<a n='1000'/>" << 1000 << "";
    // An absent attribute reads as empty text and takes the path of an invalid number, hence 1 and
    // the empty quotes.
    QTest::newRow("missing") << "<a/>" << 1 << "Invalid number '' in attribute n.";
}

void TestXmlStreamReader::attributeInt()
{
    QFETCH(QString, element);
    QFETCH(int, expected);
    QFETCH(QString, error);
    TXmlStreamReader reader(element);
    QString id;
    QVERIFY(reader.readToRootElement(QString(), id));
    QCOMPARE(reader.attributeInt(QStringLiteral("n"), 1, 1000), expected);
    QCOMPARE(reader.hasError(), !error.isEmpty());
    if (!error.isEmpty())
        QCOMPARE(reader.errorString(), error);
}

void TestXmlStreamReader::elementInt_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("reportAs");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("error");
    QTest::newRow("ok") << "<r><count>7</count></r>" << "" << 7 << "";
    QTest::newRow("text") << "<r><count>x</count></r>" << "" << 2 << "Invalid number 'x' in element count.";
    QTest::newRow("range") << "<r><count>12</count></r>" << "" << 12
                           << "Element count value 12 is outside the allowed range 2 to 9.";
    // A non-empty reportAs replaces the element's own name in the message.
    QTest::newRow("named") << "<r><count>x</count></r>" << "tally" << 2 << "Invalid number 'x' in element tally.";
}

void TestXmlStreamReader::elementInt()
{
    QFETCH(QString, document);
    QFETCH(QString, reportAs);
    QFETCH(int, expected);
    QFETCH(QString, error);
    TXmlStreamReader reader(document);
    QString id;
    QVERIFY(reader.readToRootElement(QString(), id));
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.elementInt(2, 9, reportAs), expected);
    QCOMPARE(reader.errorString(), error);
    // Reading the value also consumes the end tag of count, so the path is back at r. Rows with an
    // error do not check the path.
    if (error.isEmpty())
        QCOMPARE(reader.contextText(), QStringLiteral("r"));
}

void TestXmlStreamReader::contextFollowsElements()
{
    TXmlStreamReader reader(QStringLiteral("<score><part id='1'><measure/><note>x</note></part><skip><a/></skip></score>"));
    QString id;
    QVERIFY(reader.readToRootElement(QString(), id));
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.contextText(), QStringLiteral("score / part"));
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.contextText(), QStringLiteral("score / part / measure"));
    // False means here that the end tag of measure was read, not that reading failed; the path
    // loses its last name.
    QVERIFY(!reader.readNextStartElement());
    QCOMPARE(reader.contextText(), QStringLiteral("score / part"));
    QVERIFY(reader.readNextStartElement());
    // readElementText runs through the end tag of note, so part is current again without another
    // step.
    QCOMPARE(reader.readElementText(), QStringLiteral("x"));
    QCOMPARE(reader.contextText(), QStringLiteral("score / part"));
    QVERIFY(!reader.readNextStartElement());
    QVERIFY(reader.readNextStartElement());
    // Skipping passes the nested a and the end tag of skip, and must take skip off the path as
    // well.
    reader.skipCurrentElement();
    QCOMPARE(reader.contextText(), QStringLiteral("score"));
    QVERIFY(!reader.readNextStartElement());
    QCOMPARE(reader.contextText(), QString());
    QVERIFY(!reader.hasError());
}

void TestXmlStreamReader::firstErrorWins()
{
    TXmlStreamReader reader(QStringLiteral("<root>\n  <item n='0'/>\n</root>"));
    QString id;
    QVERIFY(reader.readToRootElement(QString(), id));
    QVERIFY(reader.readNextStartElement());
    // The value 0 is below 1, so this call stores the first error; the later one is turned away
    // with false.
    reader.attributeInt(QStringLiteral("n"), 1, 1000);
    QCOMPARE(reader.raiseError(QStringLiteral("second")), false);
    // After an error the reader steps no further, so item stays in the path and appears in the
    // error text.
    QVERIFY(!reader.readNextStartElement());
    QCOMPARE(reader.errorString(), QStringLiteral("Attribute n value 0 is outside the allowed range 1 to 1000."));
    QCOMPARE(reader.errorText(), QStringLiteral("Attribute n value 0 is outside the allowed range 1 to 1000.\n"
                                                "Line %1, column %2, context root / item.")
                                     .arg(reader.lineNumber())
                                     .arg(reader.columnNumber()));
    QCOMPARE(reader.lineNumber(), 2);
}

void TestXmlStreamReader::mismatchedEndElement()
{
    TXmlStreamReader reader(QStringLiteral("<a><b/></a>"));
    QString id;
    QVERIFY(reader.readToRootElement(QString(), id));
    reader.QXmlStreamReader::readNext(); // enters b without tracking
    // The next token is the end tag of b while the tracked path still ends in a. The names
    // disagree, so the reader raises an error and keeps a instead of removing the wrong name.
    QVERIFY(!reader.readNextStartElement());
    QCOMPARE(reader.errorString(), QStringLiteral("end element b: does not match context a."));
    QCOMPARE(reader.contextText(), QStringLiteral("a"));
}

void TestXmlStreamReader::emptyContextEndsWithBlank()
{
    TXmlStreamReader reader(QStringLiteral("<a/>"));
    reader.raiseError(QStringLiteral("stop"));
    QCOMPARE(reader.errorText(), QStringLiteral("stop\nLine 1, column 0, context ."));
}

void TestXmlStreamReader::documentTypeIdentifier_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    const QString partwise = QStringLiteral("<!DOCTYPE score-partwise PUBLIC \"-//Test//Partwise\" \"p.dtd\">");
    QTest::newRow("matching") << partwise + "<score-partwise/>" << "" << "-//Test//Partwise";
    // A document type of another name does not stop the root from being read; only the identifier
    // stays empty.
    QTest::newRow("other type") << "<!DOCTYPE opus PUBLIC \"-//Test//Opus\" \"o.dtd\"><opus/>" << "" << "";
    QTest::newRow("already found") << partwise + "<score-partwise/>" << "kept" << "kept";
}

void TestXmlStreamReader::documentTypeIdentifier()
{
    QFETCH(QString, document);
    QFETCH(QString, given);
    QFETCH(QString, expected);
    TXmlStreamReader reader(document);
    QString id = given;
    QVERIFY(reader.readToRootElement(QStringLiteral("score-partwise"), id));
    QCOMPARE(id, expected);
}

void TestXmlStreamReader::wellFormednessErrorIsReported()
{
    TXmlStreamReader reader(QStringLiteral("<a><b></a>"));
    QString id;
    QVERIFY(reader.readToRootElement(QString(), id));
    QVERIFY(reader.readNextStartElement());
    // The end tag of a arrives while b is open, which the XML parser itself rejects. No end
    // element is delivered, so the path still reads a / b.
    QVERIFY(!reader.readNextStartElement());
    QVERIFY(reader.hasError());
    QVERIFY(reader.errorText().endsWith(QStringLiteral("context a / b.")));
    QVERIFY(!reader.errorText().startsWith(QStringLiteral("end element")));
    QVERIFY(!reader.readToRootElement(QString(), id));
}

QTEST_APPLESS_MAIN(TestXmlStreamReader)
#include "tst_xmlstreamreader.moc"
