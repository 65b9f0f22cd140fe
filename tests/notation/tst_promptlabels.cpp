/*
 * Checks how prompts, repeat signs and measure labels lay out and paint, mostly by reading back
 * the calls kept by a TRecordingCanvas. A prompt paints nothing until it has a position, so its
 * tests call setPosition before paintPrompt. Labels get their text, colour and format first and
 * then go through layout, which fills in the item that the tests inspect and, for HTML, builds a
 * text document. Rows from the _data functions reach the matching test through QFETCH.
 */
#include "notation/musicfont.h"
#include "notation/symbols/label.h"
#include "notation/symbols/prompt.h"
#include "recordingcanvas.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

constexpr int Cn = 2;

// Encodes in memory so the same bytes can be written to a file and embedded in a data URL.
QByteArray pngOfSize(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestPromptLabels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseMusicFont(); }
    void barShapeWithCross();
    void rangeColour_data();
    void rangeColour();
    void unpositionedNotPainted();
    void repeatDots();
    void plainLabelsShareStyle();
    void htmlToPlainDropsDocument();
    void fontWeight_data();
    void fontWeight();
    void htmlImages_data();
    void htmlImages();
};

void TestPromptLabels::barShapeWithCross()
{
    TNotationPrompt prompt;
    prompt.duration = -5;
    prompt.barTop = -20;
    prompt.barBottom = 20;
    prompt.showCross = true;
    prompt.visible = true;
    prompt.setPosition(50, 100);
    TRecordingCanvas canvas;
    prompt.paintPrompt(&canvas);
    const auto lines = canvas.ofKind("line");
    QCOMPARE(lines.size(), 3);
    // The bar limits are offsets from the prompt's y: 100 - 20 = 80 and 100 + 20 = 120. The cross
    // then reaches 10 units each way from (50, 100).
    QCOMPARE(lines.at(0).args, (QVector<int>{50, 80, 50, 120, 2}));
    // The cross is centred on the middle line.
    QCOMPARE(lines.at(1).args, (QVector<int>{40, 90, 60, 110, 2}));
    QCOMPARE(lines.at(2).args, (QVector<int>{40, 110, 60, 90, 2}));
}

void TestPromptLabels::rangeColour_data()
{
    QTest::addColumn<int>("octave");
    QTest::addColumn<bool>("grey");
    QTest::newRow("octave 8 outside") << 8 << false;
    QTest::newRow("octave 6 inside") << 6 << true;
    QTest::newRow("low end inside") << 5 << true;
    QTest::newRow("below") << 4 << false;
}

void TestPromptLabels::rangeColour()
{
    QFETCH(int, octave);
    TNotationPrompt prompt;
    prompt.duration = 8;
    prompt.addNote(Cn, octave, false);
    // The range runs from C in octave 5 to C in octave 7. Notes inside it turn grey, including one
    // exactly on the low end, and notes outside keep another colour.
    prompt.setRange(Cn, 5, Cn, 7);
    prompt.visible = true;
    prompt.setPosition(0, 0);
    TRecordingCanvas canvas;
    prompt.paintPrompt(&canvas);
    const auto symbols = canvas.ofKind("symbol");
    // Must come before first(), which is not valid on an empty list.
    QVERIFY(!symbols.isEmpty());
    QFETCH(bool, grey);
    QCOMPARE(symbols.first().colour == QColor(128, 128, 128), grey);
}

void TestPromptLabels::unpositionedNotPainted()
{
    TNotationPrompt prompt;
    prompt.visible = true;
    TRecordingCanvas canvas;
    prompt.paintPrompt(&canvas);
    QVERIFY(canvas.calls.isEmpty());
    prompt.setPosition(10, 10);
    prompt.paintPrompt(&canvas);
    // The canvas was still empty before this second paint, so the one symbol comes from the
    // positioned prompt.
    QCOMPARE(canvas.ofKind("symbol").size(), 1);
}

void TestPromptLabels::repeatDots()
{
    TNotationRepeat repeat;
    // Places the two dots that are compared next.
    repeat.calcBounds();
    QCOMPARE(repeat.lowerDot.y - repeat.upperDot.y, 10);
    QCOMPARE(repeat.lowerDot.x, repeat.upperDot.x);
    TRecordingCanvas canvas;
    repeat.paint(&canvas, 5, 0);
    const auto dots = canvas.ofKind("symbol");
    QCOMPARE(dots.size(), 2);
    QCOMPARE(dots.at(0).args.at(0), dots.at(1).args.at(0));
    // The paint offset applies to both dots, so it drops out and the gap stays 10.
    QCOMPARE(dots.at(1).args.at(1) - dots.at(0).args.at(1), 10);
}

void TestPromptLabels::plainLabelsShareStyle()
{
    TNotationMeasureLabel a, b, c;
    a.text = QStringLiteral("do");
    b.text = QStringLiteral("re mi");
    c.text = QStringLiteral("fa");
    // Set before layout, because that is where a label gets its style.
    c.colour = Qt::red;
    QVERIFY(a.layout() > 0);
    b.layout();
    c.layout();
    QVERIFY(a.item.style >= 100);
    // The style follows the look and not the text: a and b differ in wording but share a number,
    // while the red label gets its own.
    QCOMPARE(a.item.style, b.item.style);
    QVERIFY(c.item.style != a.item.style);
}

void TestPromptLabels::htmlToPlainDropsDocument()
{
    TNotationMeasureLabel label;
    label.html = true;
    label.text = QStringLiteral("<b>I</b>V");
    QVERIFY(label.layout() > 0);
    QVERIFY(label.document());
    // Changing the flag is followed by a fresh layout, which drops the document. Painting then
    // takes the styled text path.
    label.html = false;
    label.layout();
    QVERIFY(!label.document());
    TRecordingCanvas canvas;
    label.paint(&canvas, 0, 0);
    QCOMPARE(canvas.ofKind("styledText").size(), 1);
}

void TestPromptLabels::fontWeight_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("bold");
    // Qt 5 weights put demi-bold at 63, between normal at 50 and bold at 75. It has to count as
    // bold.
    QTest::newRow("demi-bold") << 63 << true;
    QTest::newRow("normal") << 50 << false;
    QTest::newRow("bold") << 75 << true;
}

void TestPromptLabels::fontWeight()
{
    QFETCH(int, weight);
    QFont font(QStringLiteral("Arial"), 12);
    font.setWeight(weight);
    TNotationMeasureLabel label;
    label.setFont(font);
    QTEST(label.bold, "bold");
    QCOMPARE(label.size, 12);
    // The label keeps a bold flag instead of the exact weight, so 63 goes in and 75 comes back.
    QCOMPARE(label.font().weight(), label.bold ? 75 : 50);
}

void TestPromptLabels::htmlImages_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("shown");
    // The %FILE% and %DATA% markers are filled in by the test, since the temporary path exists
    // only while it runs.
    QTest::newRow("local path") << "%FILE%" << false;
    QTest::newRow("file url") << "file://%FILE%" << false;
    QTest::newRow("network") << "http://127.0.0.1:9/x.png" << false;
    QTest::newRow("data url") << "%DATA%" << true;
}

void TestPromptLabels::htmlImages()
{
    QTemporaryDir dir;
    // At 300 high, the image makes the label far taller than its single letter would, so height
    // alone tells whether it was loaded.
    const QByteArray png = pngOfSize(200, 300);
    const QString path = dir.filePath(QStringLiteral("big.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(png);
    // Closing flushes the bytes to disk, so a local image that stays hidden was refused and not
    // merely incomplete.
    file.close();
    QFETCH(QString, source);
    source.replace(QStringLiteral("%FILE%"), path);
    source.replace(QStringLiteral("%DATA%"), QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
    TNotationMeasureLabel label;
    label.html = true;
    label.text = QStringLiteral("<p>V<img src=\"%1\"></p>").arg(source);
    label.layout();
    QVERIFY(label.document());
    // The text must survive whether or not the image is shown.
    QVERIFY(label.document()->toPlainText().startsWith(QLatin1Char('V')));
    QFETCH(bool, shown);
    QCOMPARE(label.item.bounds.height() >= 300, shown);
}

QTEST_MAIN(TestPromptLabels)
#include "tst_promptlabels.moc"
