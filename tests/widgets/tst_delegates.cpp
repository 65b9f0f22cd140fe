/*
 * Paints and measures list cells through the two item delegates, then checks how the image viewer
 * sizes its label. Each delegate test fills a QListWidget that is never shown, passes an index of
 * its model to the delegate, and judges the returned size or the pixels painted on a white image.
 * Expected values come mostly from the list's own font and palette or from a second delegate, so
 * few of them depend on the fonts of the machine.
 */
#include <QBuffer>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include "shots.h"
#include "widgets/delegates.h"
#include "widgets/dialogs/imageviewer.h"
#include "widgets/labelwidget.h"

namespace {
// The numbers only have to stay clear of Qt's own roles and of each other; a test hands them to
// the delegate as greyRole or levelRole.
const int kGrey = Qt::UserRole + 3;
const int kLevel = Qt::UserRole + 2;

// The cell of row 0 drawn by the delegate on white.
QImage paintCell(QListWidget &list, QStyledItemDelegate &delegate, bool selected, const QSize &size = QSize(300, 40))
{
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.rect = QRect(QPoint(0, 0), size);
    // The list is never shown, so initFrom cannot report an active window. Without State_Active
    // the colours could come from another palette group than the Active one selectedGreyCell
    // compares with.
    option.state |= QStyle::State_Enabled | QStyle::State_Active;
    if (selected)
        option.state |= QStyle::State_Selected;
    option.widget = &list;
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, list.model()->index(0, 0));
    return image;
}

// Columns holding any pixel darker than mid grey.
int inkWidth(const QImage &image)
{
    // The result is a span, gaps between letters included: dark columns 10 and 14 give 14 - 10 + 1
    // = 5 even if 11 to 13 are white. An image without a dark pixel gives 0.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                // One dark pixel settles the column, so the scan moves on to the next one.
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

// Encodes a blue picture in memory and returns it as a data URL, so the picture travels inside the
// markup and needs no file.
QString pngDataUrl(int w, int h)
{
    QImage picture(w, h, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}
} // namespace

class TestDelegates : public QObject
{
    Q_OBJECT
private slots:
    void boldTagShowsBold();
    void sizeHints();
    void levelIndentation();
    void selectedGreyCell();
    void outsideResourcesLoadNothing();
    void iconSize();
    void imageViewer_data();
    void imageViewer();
};

// Holds the painted width between bounds: within 2 pixels of the word drawn bold, wider than the
// word drawn plain, and clearly narrower than the markup would be if its tags were drawn as
// letters.
void TestDelegates::boldTagShowsBold()
{
    QListWidget list;
    list.addItem(QStringLiteral("<b>Cadence</b>"));
    THtmlDelegate delegate(4);
    const QImage cell = paintCell(list, delegate, false);
    // the same word drawn directly, bold and plain
    auto drawn = [&](bool boldFont) {
        QImage image(300, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font = list.font();
        font.setBold(boldFont);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(10, 25), QStringLiteral("Cadence"));
        return inkWidth(image);
    };
    const int ink = inkWidth(cell);
    QVERIFY2(qAbs(ink - drawn(true)) <= 2, qPrintable(QStringLiteral("%1 %2").arg(ink).arg(drawn(true))));
    QVERIFY(ink > drawn(false));
    QVERIFY(ink < QFontMetrics(list.font()).horizontalAdvance(QStringLiteral("<b>Cadence</b>")) - 10);
}

void TestDelegates::sizeHints()
{
    QListWidget list;
    list.addItem(QStringLiteral("A long description of the <i>perfect</i> cadence that closes the phrase"));
    THtmlDelegate delegate(2);
    QStyleOptionViewItem option;
    option.initFrom(&list);
    const QModelIndex index = list.model()->index(0, 0);
    const QSize oneLine = delegate.sizeHint(option, index);
    QVERIFY(oneLine.height() < 2 * QFontMetrics(list.font()).lineSpacing() + 4);
    QVERIFY(oneLine.width() > 200);
    // Only textWidth changes between the two hints, so the growth in height comes from wrapping
    // alone.
    delegate.textWidth = 100;
    const QSize wrapped = delegate.sizeHint(option, index);
    QVERIFY(wrapped.height() > 2 * oneLine.height());
    QVERIFY(wrapped.width() <= 100);
}

// Level 2 at 20 pixels a level takes 40 off the text width of 300, so the hint must equal that of
// an unindented delegate laid out 260 wide.
void TestDelegates::levelIndentation()
{
    QListWidget list;
    auto *item = new QListWidgetItem(QStringLiteral("Intervals: major and minor thirds, perfect fourths and fifths, "
                                                    "heard melodically and harmonically"),
                                     &list);
    item->setData(kLevel, 2);
    THtmlDelegate delegate(3);
    delegate.textWidth = 300;
    delegate.levelRole = kLevel;
    delegate.indentation = 20;
    QStyleOptionViewItem option;
    option.initFrom(&list);
    const QSize hint = delegate.sizeHint(option, list.model()->index(0, 0));
    // the same text at level 0 laid out 260 wide
    THtmlDelegate flat(3);
    flat.textWidth = 260;
    QCOMPARE(hint, flat.sizeHint(option, list.model()->index(0, 0)));
    QVERIFY(hint.width() <= 260);
    // At 300 the flat hint has to differ. Otherwise the text would measure the same at both
    // widths, and the match at 260 would prove nothing about the indentation.
    flat.textWidth = 300;
    QVERIFY(flat.sizeHint(option, list.model()->index(0, 0)) != hint);
}

void TestDelegates::selectedGreyCell()
{
    QListWidget list;
    // Large bold strokes have solid insides whose pixels carry the exact pen colour. In small text
    // smoothing could blend nearly all of them, and count, which looks for exact matches, would
    // find too few.
    QFont big = list.font();
    big.setPointSize(20);
    big.setBold(true);
    list.setFont(big);
    auto *item = new QListWidgetItem(QStringLiteral("IIIII"), &list);
    item->setData(kGrey, true);
    THtmlDelegate delegate(2);
    delegate.greyRole = kGrey;
    const QColor highlighted = list.palette().color(QPalette::Active, QPalette::HighlightedText);
    const QColor grey = list.palette().color(QPalette::Disabled, QPalette::Text);
    auto count = [](const QImage &image, const QColor &colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    };
    // Selection wins over grey: the same cell must show highlighted text with no grey pixel when
    // selected, and grey text when not.
    const QImage selected = paintCell(list, delegate, true);
    QVERIFY(count(selected, highlighted) > 20);
    QCOMPARE(count(selected, grey), 0);
    const QImage plain = paintCell(list, delegate, false);
    QVERIFY(count(plain, grey) > 20);
}

void TestDelegates::outsideResourcesLoadNothing()
{
    QTemporaryDir dir;
    QImage picture(80, 80, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString file = dir.filePath(QStringLiteral("picture.png"));
    // The file has to exist, or the first two rows would stay low merely because there was nothing
    // to load.
    QVERIFY(picture.save(file));
    QListWidget list;
    list.addItem(QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(file).toString()));
    list.addItem(QStringLiteral("<img src=\"%1\">").arg(file));
    list.addItem(QStringLiteral("<img src=\"http://127.0.0.1:9/picture.png\">"));
    list.addItem(QStringLiteral("<img src=\"%1\">").arg(pngDataUrl(80, 80)));
    THtmlDelegate delegate(0);
    QStyleOptionViewItem option;
    option.initFrom(&list);
    // Rows 0 to 2 name a file URL, a plain path and a web address. Loading the 80 pixel picture
    // would push the height past 40.
    for (int row = 0; row < 3; ++row)
        QVERIFY2(delegate.sizeHint(option, list.model()->index(row, 0)).height() < 40, qPrintable(list.item(row)->text()));
    // The counterpart: a picture embedded in the text does get its 80 pixels, so the low rows
    // above are not due to pictures being ignored altogether.
    QVERIFY(delegate.sizeHint(option, list.model()->index(3, 0)).height() >= 80);
}

void TestDelegates::iconSize()
{
    QListWidget list;
    QPixmap big(64, 64);
    big.fill(Qt::red);
    list.addItem(new QListWidgetItem(QIcon(big), QString()));
    list.addItem(QString());
    TIconDelegate delegate;
    QStyleOptionViewItem option;
    option.initFrom(&list);
    QCOMPARE(delegate.sizeHint(option, list.model()->index(0, 0)), QSize(20, 20));
    const QImage cell = paintCell(list, delegate, false, QSize(100, 60));
    // Starts as a null rectangle and grows by union with each red pixel, ending as the bounding
    // box of the painted icon.
    QRect red;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (cell.pixelColor(x, y) == QColor(Qt::red))
                red |= QRect(x, y, 1, 1);
    QVERIFY(!red.isEmpty());
    QVERIFY(red.width() <= 20 && red.height() <= 20);
    // The cell is 100 wide, so a centred icon has its middle near 50; 2 pixels allow for rounding.
    QVERIFY(qAbs(red.center().x() - 50) <= 2);
    // a cell without an icon: only what the style draws
    QStyleOptionViewItem second;
    second.initFrom(&list);
    second.rect = QRect(0, 0, 100, 60);
    second.widget = &list;
    QImage empty(100, 60, QImage::Format_ARGB32);
    empty.fill(Qt::white);
    QPainter painter(&empty);
    delegate.paint(&painter, second, list.model()->index(1, 0));
    painter.end();
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            QVERIFY(empty.pixelColor(x, y) != QColor(Qt::red));
}

// The expected minimums fit a width held to 200..600 and a height held to 100..500: 1000 x 50
// becomes 600 x 100, 50 x 50 becomes 200 x 100, and 300 x 900 becomes 300 x 500.
void TestDelegates::imageViewer_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("wide") << QSize(1000, 50) << QSize(600, 100);
    QTest::newRow("small") << QSize(50, 50) << QSize(200, 100);
    QTest::newRow("tall") << QSize(300, 900) << QSize(300, 500);
}

void TestDelegates::imageViewer()
{
    QFETCH(QSize, picture);
    QPixmap pixmap(picture);
    pixmap.fill(Qt::darkGreen);
    TImageViewerForm viewer(pixmap);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Image viewer"));
    QVERIFY(viewer.imageLabel()->resizeImageToFit());
    // QTEST reads the expected value from the "minimum" column itself, which is why that column is
    // not fetched above.
    QTEST(viewer.imageLabel()->minimumSize(), "minimum");
    if (QTest::currentDataTag() == QLatin1String("small")) {
        viewer.show();
        saveShot(&viewer, QStringLiteral("imageviewer"));
    }
}

QTEST_MAIN(TestDelegates)
#include "tst_delegates.moc"
