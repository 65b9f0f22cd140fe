/*
 * Checks the free helper functions for text, numbers, CSV, files, XML, scrambling and colours
 * against fixed expected values. The table-driven tests come in pairs: Qt Test runs the slot
 * ending in _data first, then calls the slot of the same name once per row, which reads its
 * columns with QFETCH. Tests that need a file write one through writeFile into a temporary
 * directory owned by the test object. No test builds on the result of an earlier one.
 */
#include "core/utilities.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test finds the tests through the meta-object and runs the private slots in the order of their
// declaration. The helper below stands in a plain private section, so it is not run as a test.
class TestUtilities : public QObject
{
    Q_OBJECT

private slots:
    void recordNumbers();
    void trueText_data();
    void trueText();
    void textHelpers();
    void zeroPadded_data();
    void zeroPadded();
    void csvRoundTrip();
    void csvSplit_data();
    void csvSplit();
    void intLists();
    void withExtension_data();
    void withExtension();
    void readUtf8CarriageReturns();
    void readUtf8InvalidLine();
    void readUtf8MissingFile();
    void xmlRoot_data();
    void xmlRoot();
    void scrambling();
    void scramblingMatchesBytewise_data();
    void scramblingMatchesBytewise();
    void styleColours();

private:
    QString writeFile(const QByteArray &bytes);
    // Removes the directory and its files when the test object goes, so the tests delete nothing
    // themselves.
    QTemporaryDir m_dir;
    // Raised before it is used, so the first file is f1.txt and no two calls of writeFile share a
    // name.
    int m_fileCount = 0;
};

// Writes the bytes exactly as given. The file is opened without the Text flag, so "\r" and "\n"
// are not translated on any platform, which the line-end tests depend on. The file is closed when
// the QFile goes out of scope, before the caller reads the path.
QString TestUtilities::writeFile(const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("f%1.txt").arg(++m_fileCount));
    QFile file(path);
    // QVERIFY cannot be used here, as it expands to a return without a value; qFatal ends the
    // program instead.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
    return path;
}

void TestUtilities::recordNumbers()
{
    // 999999 is the last stock number and 1000000 the first custom one. Both SQL filters use the
    // same bound, one with < and one with >=, so no number matches both.
    QVERIFY(isStockRecordNum(999999));
    QVERIFY(!isStockRecordNum(1000000));
    QCOMPARE(sqlBuiltInFilter(QStringLiteral("TOPIC_NUM")), QStringLiteral(" (TOPIC_NUM < 1000000)"));
    QCOMPARE(sqlCustomFilter(QStringLiteral("TOPIC_NUM")), QStringLiteral(" (TOPIC_NUM >= 1000000)"));
}

// Text counts as true unless it is empty or one of the forms of no, in either case. "off" and "x"
// are therefore true, and so is "00", since the text is not read as a number.
void TestUtilities::trueText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("No") << "No" << false;
    QTest::newRow("FALSE") << "FALSE" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("f") << "f" << false;
    QTest::newRow("N") << "N" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("off") << "off" << true;
    QTest::newRow("x") << "x" << true;
    QTest::newRow("00") << "00" << true;
}

void TestUtilities::trueText()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(isTrueText(text), expected);
}

void TestUtilities::textHelpers()
{
    QCOMPARE(joinAlternatives({"a", "b", "c"}), QStringLiteral("a, b or c"));
    QCOMPARE(joinAlternatives({"a"}), QStringLiteral("a"));
    // QCOMPARE treats null and empty QStrings as equal, so this accepts either.
    QCOMPARE(joinAlternatives({}), QString());
    // The CR LF pair becomes one <br/>, not two, and the ampersands made by escaping < and > are
    // not escaped a second time.
    QCOMPARE(toHtmlText(QStringLiteral("a<b>&c\r\nd")), QStringLiteral("a&lt;b&gt;&amp;c<br/>d"));
    QCOMPARE(stripPunctuation(QStringLiteral("  Hello, (big)   world! ")), QStringLiteral("Hello big world"));
    // Empty text passes as all digits, so a caller about to convert it to a number has to check
    // for emptiness itself.
    QVERIFY(isAllDigits(QString()));
    QVERIFY(!isAllDigits(QStringLiteral("12a")));
    QVERIFY(isOdd(3));
    QVERIFY(!isOdd(-3));
    // A difference of 0.05 lies within the tolerance of 0.1 and counts as equal; beyond it the
    // result is -1 or 1 by order.
    QCOMPARE(compareWithTolerance(1.0, 1.05, 0.1), 0);
    QCOMPARE(compareWithTolerance(1.0, 2.0, 0.1), -1);
    QCOMPARE(compareWithTolerance(2.0, 1.0, 0.1), 1);

    QString s = QStringLiteral("name.XML");
    // The suffix is found when case is ignored, so the name does not grow to name.XML.xml.
    appendIfMissing(s, QStringLiteral(".xml"), Qt::CaseInsensitive);
    QCOMPARE(s, QStringLiteral("name.XML"));
    chopSuffix(s, QStringLiteral(".xml"), Qt::CaseInsensitive);
    QCOMPARE(s, QStringLiteral("name"));
    prependIfMissing(s, QStringLiteral("my"));
    // Without a case argument the match is exact: "MY" is not the prefix "my", and the text stays
    // myname.
    removePrefix(s, QStringLiteral("MY"));
    QCOMPARE(s, QStringLiteral("myname"));
}

// The width is a minimum and counts the minus sign: -5 at width 3 gives "-05", while 1234 at width
// 2 is not cut.
void TestUtilities::zeroPadded_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("negative") << -5 << 3 << "-05";
    QTest::newRow("longer") << 1234 << 2 << "1234";
    QTest::newRow("padded") << 7 << 3 << "007";
    QTest::newRow("zero width") << 0 << 0 << "0";
}

void TestUtilities::zeroPadded()
{
    QFETCH(int, number);
    QFETCH(int, width);
    QFETCH(QString, expected);
    // The leading :: is needed, because inside the class the test slot of the same name hides the
    // helper.
    QCOMPARE(::zeroPadded(number, width), expected);
}

void TestUtilities::csvRoundTrip()
{
    const QStringList fields = {"a", "b,c", "", "x\"y"};
    const QString line = csvJoin(fields);
    // A field is quoted when it holds a comma or a quote or is empty, and a quote inside is
    // doubled: x"y is written as "x""y".
    QCOMPARE(line, QStringLiteral("a,\"b,c\",\"\",\"x\"\"y\""));
    QCOMPARE(::csvSplit(line), fields);
}

void TestUtilities::csvSplit_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    // A comma at the end opens one more field, so two commas outside quotes give three fields.
    QTest::newRow("trailing comma") << "a,b," << QStringList{"a", "b", ""};
    // Blanks around an unquoted field are dropped and those inside it stay; quotes, as in the next
    // row, keep the outer ones too.
    QTest::newRow("blanks trimmed") << "  a  , b c ,d" << QStringList{"a", "b c", "d"};
    QTest::newRow("quoted keeps blanks") << "\" a, b \",c" << QStringList{" a, b ", "c"};
    // A quote that is never closed runs to the end of the line, so the second comma belongs to the
    // field.
    QTest::newRow("unterminated quote") << "a,\"b,c" << QStringList{"a", "b,c"};
    QTest::newRow("ends in empty quoted") << "a,\"\"" << QStringList{"a", ""};
    QTest::newRow("empty fields") << ",," << QStringList{"", "", ""};
    // An empty line gives no fields at all, not one empty field.
    QTest::newRow("empty line") << "" << QStringList{};
}

void TestUtilities::csvSplit()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(::csvSplit(line), fields);
}

void TestUtilities::intLists()
{
    QCOMPARE(parseIntVector(QStringLiteral("3,x,,7")), (QVector<int>{3, 7}));
    QCOMPARE(parseIntVector(QStringLiteral(" -2 , 4.5,10")), (QVector<int>{-2, 10}));
    QCOMPARE(intListToString({1, -2, 30}), QStringLiteral("1,-2,30"));
    QCOMPARE(intListToBytes({}), QByteArray());
}

// The part after the last dot is replaced, so a.tar.gz becomes a.tar.xml. A name that already has
// the suffix in another case keeps its spelling.
void TestUtilities::withExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("same suffix other case") << "a.XML" << "a.XML";
    QTest::newRow("folder and txt") << "d/a.txt" << "d/a.xml";
    QTest::newRow("no suffix") << "d/e/readme" << "d/e/readme.xml";
    QTest::newRow("last suffix only") << "d/a.tar.gz" << "d/a.tar.xml";
}

void TestUtilities::withExtension()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(::withExtension(name, QStringLiteral("xml")), expected);
}

void TestUtilities::readUtf8CarriageReturns()
{
    const QString path = writeFile("one\rtwo \xc3\xa9\rthree\r");
    QStringList lines;
    // An empty result means success. With true as the last argument a lone carriage return ends a
    // line, and the one at the end adds no empty line.
    QCOMPARE(readUtf8File(path, lines, true), QString());
    QCOMPARE(lines, (QStringList{"one", QString::fromUtf8("two \xc3\xa9"), "three"}));

    QCOMPARE(readUtf8File(path, lines, false), QString());
    // The three lines of the first call are replaced, not added to. Without splitting, the inner
    // carriage returns stay in the text and only the last one is dropped.
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first(), QString::fromUtf8("one\rtwo \xc3\xa9\rthree"));

    // Byte-order mark and CR LF pairs
    const QString bom = writeFile("\xef\xbb\xbf" "a\r\nb\r\n");
    // The mark does not become part of the first line, and each CR LF counts as one line end, so
    // no empty lines appear between.
    QCOMPARE(readUtf8File(bom, lines, true), QString());
    QCOMPARE(lines, (QStringList{"a", "b"}));
}

void TestUtilities::readUtf8InvalidLine()
{
    const QString path = writeFile("first\nsecond\nbad \xe9 byte\nfourth\n");
    QStringList lines;
    const QString error = readUtf8File(path, lines, true);
    QCOMPARE(error, QStringLiteral("File %1 contains invalid utf-8 on line 3\n%2\nhex %3")
                        .arg(path, QString::fromLatin1("bad \xe9 byte"),
                             QString::fromLatin1(QByteArray("bad \xe9 byte").toHex())));
    // Reading stops at the bad line: the lines before it stay in the list and the fourth is not
    // reached.
    QCOMPARE(lines, (QStringList{"first", "second"}));
}

void TestUtilities::readUtf8MissingFile()
{
    // The list starts filled to prove that a failed open empties it.
    QStringList lines{"old"};
    const QString path = m_dir.filePath(QStringLiteral("missing.txt"));
    QCOMPARE(readUtf8File(path, lines), QStringLiteral("Cannot open file %1").arg(path));
    QVERIFY(lines.isEmpty());
    QVERIFY(readFileBytes(path).isEmpty());
    QCOMPARE(readFileBytes(writeFile("abc")), QByteArray("abc"));
}

// The root name comes without its namespace prefix, and a declaration or comment before the root
// is passed over. Text ahead of the first tag makes the data malformed, with an empty name and ok
// false.
void TestUtilities::xmlRoot_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain") << QByteArray("<?xml version=\"1.0\"?><!-- c --><exchange a=\"1\"><x/></exchange>")
                           << "exchange" << true;
    QTest::newRow("prefixed") << QByteArray("<k:root xmlns:k=\"urn:k\"/>") << "root" << true;
    QTest::newRow("malformed") << QByteArray("junk <a/>") << "" << false;
    QTest::newRow("empty") << QByteArray() << "" << false;
}

void TestUtilities::xmlRoot()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, name);
    QFETCH(bool, ok);
    // Starts as the opposite of the expected value, so the test fails if the function leaves the
    // flag unwritten.
    bool readOk = !ok;
    QCOMPARE(xmlRootElementName(data, &readOk), name);
    QCOMPARE(readOk, ok);
}

void TestUtilities::scrambling()
{
    const QByteArray key("k3y!");
    // The literal is broken before "code" because a hex escape takes in all hex digits that
    // follow, and c is one.
    const QString text = QString::fromUtf8("Zo\xc3\xab \xc3\xbcn\xc3\xaf" "code");
    const QString stored = encodeStoredSecret(text, key);
    QVERIFY(stored != text);
    QVERIFY(startsWithHexDigit(stored.toLatin1()));
    QCOMPARE(stored, stored.toLower());
    QCOMPARE(decodeStoredSecret(stored, key), text);
    // A wrong key gives different text, not an error.
    QVERIFY(decodeStoredSecret(stored, "other") != text);

    QByteArray data("plain exchange body");
    const QByteArray original = data;
    // Both calls change the array in place, so the original is kept apart for the comparison.
    scrambleToHex(data, key);
    QVERIFY(startsWithHexDigit(data));
    unscrambleFromHex(data, key);
    QCOMPARE(data, original);

    QByteArray unchanged = original;
    scrambleBytes(unchanged, QByteArray());
    QCOMPARE(unchanged, original);

    // Text that is not hexadecimal decodes to something, never a crash.
    (void)decodeStoredSecret(QStringLiteral("zz-not hex \xe9"), key);
    // XML begins with '<', which is no hex digit, so the first byte is enough to tell it from the
    // hex form.
    QVERIFY(!startsWithHexDigit(QByteArray("<xml")));
    QVERIFY(!startsWithHexDigit(QByteArray()));
}

void TestUtilities::scramblingMatchesBytewise_data()
{
    QTest::addColumn<int>("keyLength");
    QTest::addColumn<int>("length");
    // around the whole-block boundary (key length * 8) and odd remainders
    QTest::newRow("15 key, short") << 15 << 7;
    // A 15-byte key and 8-byte words fall into step again after 15 * 8 = 120 bytes; 119 is one
    // byte short of that.
    QTest::newRow("15 key, one block less one") << 15 << 119;
    QTest::newRow("15 key, one block") << 15 << 120;
    // 4493 bytes: 37 blocks of 120, then 53 bytes, which are six words and five single bytes.
    QTest::newRow("15 key, blocks and tail") << 15 << 120 * 37 + 53;
    QTest::newRow("1 key, tail") << 1 << 8 * 5 + 3;
    // The block is 64 bytes here, so 4099 bytes make 64 blocks with three bytes left over.
    QTest::newRow("8 key, long") << 8 << 4099;
    QTest::newRow("40 key, long") << 40 << 1000;
}

// The word-wise scramble gives the same bytes as the plain repeating-key XOR.
void TestUtilities::scramblingMatchesBytewise()
{
    QFETCH(int, keyLength);
    QFETCH(int, length);
    QByteArray key;
    for (int i = 0; i < keyLength; ++i)
        key.append(static_cast<char>(0x21 + i * 7));
    QByteArray data;
    // As 131 is odd, the data runs through all 256 byte values before it repeats, including those
    // that are negative where char is signed.
    for (int i = 0; i < length; ++i)
        data.append(static_cast<char>((i * 131 + 17) & 0xff));
    QByteArray expected = data;
    for (int i = 0; i < length; ++i)
        expected[i] = static_cast<char>(expected[i] ^ key[i % keyLength]);
    const QByteArray original = data;
    scrambleBytes(data, key);
    QCOMPARE(data, expected);
    // XOR with the same key a second time restores the data, so one function serves both
    // directions.
    scrambleBytes(data, key);
    QCOMPARE(data, original);
}

void TestUtilities::styleColours()
{
    QCOMPARE(styleColour(QStringLiteral("Tap_Late")).name(), QStringLiteral("#ff9900"));
    QCOMPARE(styleColour(QStringLiteral("Tap_WrongSide")), styleColour(QStringLiteral("blue")));
    QCOMPARE(styleColour(QStringLiteral("Selvane_CourseNavHotspotDark")).name(), QStringLiteral("#1b7b02"));
    // An unknown name gives an invalid colour, not a fallback, and names are case-sensitive, as
    // the next line shows.
    QVERIFY(!styleColour(QStringLiteral("no such colour")).isValid());
    QVERIFY(!styleColour(QStringLiteral("tap_late")).isValid());
}

// Creates only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestUtilities)
#include "tst_utilities.moc"
