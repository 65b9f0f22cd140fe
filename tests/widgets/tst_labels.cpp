/*
 * Checks how TLabelWidget answers clicks and loads pictures, and how TLedWidget paints its lamp.
 * Each test builds its own widget, so the slots share no state and need no order. The label is
 * judged by its signals and its picture, the lamp only by the pixels it renders.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "widgets/labelwidget.h"

class TestLabels : public QObject
{
    Q_OBJECT
private slots:
    void labelClicks();
    void labelTwinFallback();
    void lampCircle();
    void lampToggle();
};

void TestLabels::labelClicks()
{
    TLabelWidget label;
    label.setIntValue(17);
    QSignalSpy clicked(&label, &TLabelWidget::clicked);
    QSignalSpy value(&label, &TLabelWidget::clickedValue);
    label.setEnabled(false);
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicked.size(), 0);
    label.setEnabled(true);
    // This runs while clicked is being emitted, so a value spy that is still empty proves
    // clickedValue comes second.
    QObject::connect(&label, &TLabelWidget::clicked, [&] { QCOMPARE(value.size(), 0); });
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(value.size(), 1);
    QCOMPARE(value.at(0).at(0).toInt(), 17);
}

void TestLabels::labelTwinFallback()
{
    QTemporaryDir dir;
    QImage img(6, 4, QImage::Format_ARGB32);
    img.fill(Qt::blue);
    QVERIFY(img.save(dir.filePath("plain.png")));
    TLabelWidget label;
    // The new directory holds this one file, so a request at scale 2 has no larger picture to use
    // and keeps 6 by 4 at ratio 1.
    label.setImage(dir.filePath("plain.png"));
    label.loadImage(2, true);
    QCOMPARE(label.picture().size(), QSize(6, 4));
    QCOMPARE(label.picture().devicePixelRatio(), 1.0);
    label.setImage(QStringLiteral(":/images/microphone.png"));
    label.loadImage(2, true);
    QCOMPARE(label.picture().size(), QSize(148, 240));
    QCOMPARE(label.picture().devicePixelRatio(), 2.0);
}

void TestLabels::lampCircle()
{
    TLedWidget lamp;
    lamp.resize(12, 30);
    QImage img(12, 30, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    lamp.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    int top = -1, bottom = -1;
    for (int y = 0; y < 30; ++y)
        if (qAlpha(img.pixel(6, y)) > 128) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    QVERIFY(top >= 0);
    // Rows 10 to 20, for instance, give a height of 20 - 10 + 1 = 11 and a middle of 15.
    QVERIFY(qAbs((bottom - top + 1) - 11) <= 1);
    QVERIFY(qAbs((top + bottom) / 2 - 15) <= 1);
    QCOMPARE(qAlpha(img.pixel(6, 5)), 0);
}

void TestLabels::lampToggle()
{
    TLedWidget lamp;
    lamp.resize(20, 20);
    auto centre = [&] { return lamp.grab().toImage().pixelColor(13, 13); };
    const QColor first = centre();
    lamp.toggleValue();
    QVERIFY(centre() != first);
    lamp.toggleValue();
    QCOMPARE(centre(), first);
}

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
