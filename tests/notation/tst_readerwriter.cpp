/*
 * Checks the XML layer beneath the notation format entirely in memory buffers. Writer tests pass a
 * lambda to a helper that runs it inside one bar element, then search the resulting bytes for
 * fragments. Reader tests feed literal XML and compare the returned error text, where an empty
 * string means success. The time signature cases need the records that initTestCase adds before
 * any test runs. The remaining tests try small value parsers at their limits.
 */
#include "notation/notationio.h"
#include "timesigfixture.h"

#include <QBuffer>
#include <QColor>
#include <QtTest>

namespace {

QString openText(const QByteArray& xml, const QString& top)
{
    // The order matters: QBuffer ignores setData once it is open. Buffer and reader are locals, so
    // only the error text leaves the function.
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    return reader.openDocument(top);
}

QByteArray written(const std::function<void(INotationWriter&)>& body)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the bytes are taken, so nothing of the
        // document can still be pending in it.
        TNotationXmlWriter writer(&buffer);
        writer.startDocument(QString(), false);
        writer.startElement(QStringLiteral("bar"));
        body(writer);
        writer.endElement();
        writer.endDocument();
    }
    return buffer.data();
}

} // namespace

class TestReaderWriter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { addTestTimeSigs(); }
    void defaultsAreNotWritten();
    void yesNo();
    void openDocument_data();
    void openDocument();
    void endElement_data();
    void endElement();
    void readsAttributesAndText();
    void boundedValues();
    void timeSignature_data();
    void timeSignature();
};

void TestReaderWriter::defaultsAreNotWritten()
{
    const QByteArray xml = written([](INotationWriter& w) {
        // The arguments are name, value and default, and a value equal to its default leaves no
        // trace: dots 0 with default 0 vanishes, octave 4 with default 5 is written. Attributes
        // come before the two elements because a start tag can take no more of them once a child
        // follows.
        w.boolAttribute(QStringLiteral("editable"), true, true);
        w.intAttribute(QStringLiteral("dots"), 0, 0);
        w.boolAttribute(QStringLiteral("tied"), true, false);
        w.intAttribute(QStringLiteral("octave"), 4, 5);
        w.intElement(QStringLiteral("tempo"), 90, 90);
        w.intElement(QStringLiteral("count"), 3, 0);
    });
    QVERIFY(!xml.contains("editable"));
    QVERIFY(!xml.contains("dots"));
    QVERIFY(!xml.contains("tempo"));
    QVERIFY(xml.contains("tied=\"yes\""));
    QVERIFY(xml.contains("octave=\"4\""));
    QVERIFY(xml.contains("<count>3</count>"));
}

void TestReaderWriter::yesNo()
{
    QVERIFY(readYesNo(QStringLiteral("yes")));
    // The match is exact and case sensitive; other text reads as false, not as an error.
    QVERIFY(!readYesNo(QStringLiteral("Yes")));
    QVERIFY(!readYesNo(QStringLiteral("true")));
    QCOMPARE(yesNoText(false), QStringLiteral("no"));
}

void TestReaderWriter::openDocument_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error");
    QTest::newRow("notation") << QByteArray("<?xml version=\"1.0\"?>\n<notation/>") << QString();
    QTest::newRow("without declaration") << QByteArray("<notation></notation>") << QString();
    QTest::newRow("other top element") << QByteArray("<?xml version=\"1.0\"?><score-partwise/>")
                                       << QStringLiteral("Top element is not notation, but score-partwise");
    // No data fails at the very first token, while a lone declaration gets past that step and
    // fails at the top element, hence two different messages.
    QTest::newRow("empty") << QByteArray() << QStringLiteral("Start of document missing, token is Invalid");
    QTest::newRow("declaration only") << QByteArray("<?xml version=\"1.0\"?>")
                                      << QStringLiteral("Start of top element missing, token is Invalid");
    QTest::newRow("case differs") << QByteArray("<Notation/>")
                                  << QStringLiteral("Top element is not notation, but Notation");
}

void TestReaderWriter::openDocument()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, error);
    QCOMPARE(openText(xml, QStringLiteral("notation")), error);
}

void TestReaderWriter::endElement_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error");
    // The blank inside bar is accepted before the end tag; a child element is reported by its
    // name, and input that stops early shows up as an Invalid token.
    QTest::newRow("clean") << QByteArray("<notation><bar> </bar></notation>") << QString();
    QTest::newRow("stray child") << QByteArray("<notation><bar><voice/></bar></notation>")
                                 << QStringLiteral("Unexpected bar sub element name voice");
    QTest::newRow("truncated") << QByteArray("<notation><bar>")
                               << QStringLiteral("Missing bar end element, token=Invalid");
}

void TestReaderWriter::endElement()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, error);
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    // This must come first: it consumes the notation start tag, so the next start element found is
    // bar.
    QCOMPARE(reader.openDocument(QStringLiteral("notation")), QString());
    QString name;
    QVERIFY(reader.readNextStartElement(name));
    QCOMPARE(name, QStringLiteral("bar"));
    QCOMPARE(reader.checkEndElement(QStringLiteral("bar")), error);
}

void TestReaderWriter::readsAttributesAndText()
{
    QBuffer buffer;
    buffer.setData("<notation><note note-name=\"C\" octave=\"5\"><label><![CDATA[a<b]]></label>"
                   "<text>plain</text></note></notation>");
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    QCOMPARE(reader.openDocument(QStringLiteral("notation")), QString());
    QString name;
    QVERIFY(reader.readNextStartElement(name));
    QCOMPARE(reader.attributeCount(), 2);
    QString attr, value;
    // Attributes count from 0 in document order, so 1 is octave.
    reader.attribute(1, attr, value);
    QCOMPARE(attr, QStringLiteral("octave"));
    QCOMPARE(value, QStringLiteral("5"));
    // An index past the end empties the name instead of leaving "octave" from the call before.
    reader.attribute(5, attr, value);
    QVERIFY(attr.isEmpty());
    QVERIFY(reader.readNextStartElement(name));
    // The next call finds the text element, so reading the content must also consume the end tag
    // of label. The same holds for readElementText and the end of note.
    QCOMPARE(reader.readCData(), QStringLiteral("a<b"));
    QVERIFY(reader.readNextStartElement(name));
    QCOMPARE(reader.readElementText(), QStringLiteral("plain"));
    QCOMPARE(reader.checkEndElement(QStringLiteral("note")), QString());
}

void TestReaderWriter::boundedValues()
{
    int v = 7;
    // Both limits are inclusive: with 1 to 9, 9 is taken and 10 refused. Without limits a negative
    // number such as -40 passes.
    QVERIFY(readBoundedInt(QStringLiteral("9"), v, 1, 9));
    QCOMPARE(v, 9);
    QVERIFY(!readBoundedInt(QStringLiteral("10"), v, 1, 9));
    QVERIFY(!readBoundedInt(QStringLiteral("x"), v));
    QVERIFY(readBoundedInt(QStringLiteral("-40"), v));
    QCOMPARE(v, -40);
    QColor c(Qt::green);
    // A colour that can't be parsed leaves the old value in place, so a caller can preset a
    // default.
    QVERIFY(!readColour(QStringLiteral("notacolour"), c));
    QCOMPARE(c, QColor(Qt::green));
    QVERIFY(readColour(QStringLiteral("#D0FFD0"), c));
    QCOMPARE(c, QColor(0xD0, 0xFF, 0xD0));
}

void TestReaderWriter::timeSignature_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("attributes");
    // Each expected text ends with the closing "/>", so it also proves that nothing follows:
    // common, cut and none carry no meter-count or meter-unit. Code 99 has no record and is
    // written as 4/4.
    QTest::newRow("common") << 33 << QByteArray("time-sig-type=\"common\"/>");
    QTest::newRow("cut") << 34 << QByteArray("time-sig-type=\"cut-common\"/>");
    QTest::newRow("none") << 35 << QByteArray("time-sig-type=\"none\"/>");
    QTest::newRow("3/4") << 7 << QByteArray("time-sig-type=\"meter\" meter-count=\"3\" meter-unit=\"4\"/>");
    QTest::newRow("12/8") << 23 << QByteArray("time-sig-type=\"meter\" meter-count=\"12\" meter-unit=\"8\"/>");
    QTest::newRow("unknown code, default record") << 99 << QByteArray("time-sig-type=\"meter\" meter-count=\"4\" meter-unit=\"4\"/>");
}

void TestReaderWriter::timeSignature()
{
    QFETCH(int, code);
    QFETCH(QByteArray, attributes);
    const QByteArray xml = written([code](INotationWriter& w) {
        // The element has to be opened first, since writeTimeSignature only adds attributes to it.
        w.emptyElement(QStringLiteral("time"));
        writeTimeSignature(&w, code);
    });
    QVERIFY2(xml.contains("<time " + attributes), xml.constData());
}

QTEST_APPLESS_MAIN(TestReaderWriter)
#include "tst_readerwriter.moc"
