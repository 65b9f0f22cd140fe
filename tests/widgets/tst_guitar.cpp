/*
 * Tests the guitar widget and the drawing of chord tabs. Notes built from MIDI numbers are mapped
 * to a string row and fret and shown as marks; simulated mouse input goes the other way, with a
 * signal spy catching what the widget sends. Where only the painting shows the result, images are
 * compared or probed at single points. The widget tests call layoutFor first, because the pixel
 * positions they use depend on it.
 */
#include <QSignalSpy>
#include <QtTest>

#include "widgets/instruments/guitarwidget.h"

Q_DECLARE_METATYPE(TNoteName)

class TestGuitar : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots. The spies keep the signal's TNoteName
    // argument in a QVariant, so the type is registered before the first spy is made.
    void initTestCase() { qRegisterMetaType<TNoteName>("TNoteName"); }
    void fromNote_data();
    void fromNote();
    void fretEdges();
    void clicksOutsideSendNothing();
    void dragReleaseEndsPressedNote();
    void sticky();
    void hoverButtonOnlyUnderTheMouse();
    void tab_data();
    void tab();
};

static TPitch midiPitch(int midi, bool sharp = true)
{
    TPitch p;
    p.setFromMidi(midi, sharp);
    return p;
}

void TestGuitar::fromNote_data()
{
    QTest::addColumn<int>("midi");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("fret");
    // Row 0 is the highest string, open at 64, so fret 20 gives 64 + 20 = 84. Row 5 open gives 40.
    // One semitone past either end yields -1 for both row and fret.
    QTest::newRow("84") << 84 << 0 << 20;
    QTest::newRow("40") << 40 << 5 << 0;
    QTest::newRow("39") << 39 << -1 << -1;
    QTest::newRow("85") << 85 << -1 << -1;
    QTest::newRow("E4 open") << 64 << 0 << 0;
    // 63 is below the open top string, so it falls to row 1, open at 59: 59 + 4 = 63.
    QTest::newRow("D#4") << 63 << 1 << 4;
}

void TestGuitar::fromNote()
{
    QFETCH(int, midi);
    QFETCH(int, row);
    QFETCH(int, fret);
    const TGuitarKey key = TGuitarKey::fromNote(midiPitch(midi));
    QCOMPARE(key.stringRow, row);
    QCOMPARE(key.fret, fret);
    TGuitarWidgetDesktop guitar;
    guitar.layoutFor(QSize(-1, -1), 1);
    guitar.markNote(midiPitch(midi), true);
    // A note without a place on the neck must be dropped, not stored as a mark at row -1.
    QCOMPARE(guitar.marks().size(), row < 0 ? 0 : 1);
}

void TestGuitar::fretEdges()
{
    TGuitarWidgetDesktop guitar;
    guitar.layoutFor(QSize(-1, -1), 1);
    QCOMPARE(guitar.size(), QSize(2100, 390));
    // Table units become pixels by the factor 2100 / 2386. The int cast cuts the fraction off, so
    // a widget that rounded instead could be one pixel out here.
    for (int i = 0; i < 21; ++i)
        QCOMPARE(guitar.fretEdges().at(i), int(double(TGuitarWidget::fretTable[i]) * 2100 / 2386));
    QCOMPARE(guitar.fretEdges().last(), 2100);
}

void TestGuitar::clicksOutsideSendNothing()
{
    TGuitarWidgetDesktop guitar;
    guitar.layoutFor(QSize(-1, -1), 1);
    // The widget is made larger than its 2100 x 390 layout so that a click can hit it and still
    // miss the neck. QWidget clamps a resize to its size limits, hence both limits are set too.
    guitar.resize(2200, 500);
    guitar.setMinimumSize(2200, 500);
    guitar.setMaximumSize(2200, 500);
    QSignalSpy spy(&guitar, &TGuitarWidget::guitarEvent);
    QTest::mouseClick(&guitar, Qt::LeftButton, {}, QPoint(2150, 100));
    // Six rows of 59 pixels starting at y = 30 end at 384, so y = 389 is below the last row.
    QTest::mouseClick(&guitar, Qt::LeftButton, {}, QPoint(500, 30 + 6 * 59 + 5));
    QCOMPARE(spy.size(), 0);
    // The strip above y = 30 still belongs to the top row.
    QCOMPARE(guitar.keyAt(500, 28).stringRow, 0);
}

void TestGuitar::dragReleaseEndsPressedNote()
{
    TGuitarWidgetDesktop guitar;
    guitar.layoutFor(QSize(-1, -1), 1);
    QSignalSpy spy(&guitar, &TGuitarWidget::guitarEvent);
    QTest::mousePress(&guitar, Qt::LeftButton, {}, guitar.placeCentre(0, 0));
    QTest::mouseRelease(&guitar, Qt::LeftButton, {}, guitar.placeCentre(3, 5));
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(2).toBool(), true);
    QCOMPARE(spy.at(1).at(2).toBool(), false);
    // The release happens over row 3, fret 5, but must name the note that was pressed, or that
    // note would never be ended.
    QCOMPARE(spy.at(1).at(0).value<TNoteName>(), TNoteNameClass::nnE);
    QCOMPARE(spy.at(1).at(1).toInt(), spy.at(0).at(1).toInt());
    QVERIFY(guitar.marks().isEmpty());
}

void TestGuitar::sticky()
{
    TGuitarWidgetDesktop guitar;
    guitar.layoutFor(QSize(-1, -1), 1);
    guitar.setSticky(true);
    QSignalSpy spy(&guitar, &TGuitarWidget::guitarEvent);
    const QPoint p = guitar.placeCentre(2, 3);
    QTest::mouseClick(&guitar, Qt::LeftButton, {}, p);
    QCOMPARE(guitar.marks().size(), 1);
    // With sticky on, the first click only starts the note; the second click on the same place
    // ends it.
    QTest::mouseClick(&guitar, Qt::LeftButton, {}, p);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(2).toBool(), false);
    guitar.setNotes({midiPitch(64)}, false);
    // A mark set with false is fixed: clicking it neither sends an event nor removes it.
    QTest::mouseClick(&guitar, Qt::LeftButton, {}, guitar.placeCentre(0, 0));
    QCOMPARE(spy.size(), 2);
    QCOMPARE(guitar.marks().size(), 1);
}

// The black button follows the mouse: none before it enters or after it
// leaves, also when the key names change meanwhile.
void TestGuitar::hoverButtonOnlyUnderTheMouse()
{
    TGuitarWidgetDesktop guitar;
    guitar.layoutFor(QSize(-1, -1), 1);
    const QImage bare = guitar.grab().toImage();
    TPitchClassMap names;
    names.insertNote(TNoteNameClass::nnEfl);
    guitar.setKeyNames(names);
    QVERIFY(guitar.grab().toImage() == bare);
    // Sent directly with no button held, so this is pure hovering and no note is pressed.
    QMouseEvent move(QEvent::MouseMove, guitar.placeCentre(2, 0), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&guitar, &move);
    QVERIFY(guitar.grab().toImage() != bare);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&guitar, &leave);
    QVERIFY(guitar.grab().toImage() == bare);
    guitar.setKeyNames(names);
    guitar.setTreatAsSharp(false);
    QVERIFY(guitar.grab().toImage() == bare);
}

void TestGuitar::tab_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QPoint>>("black");
    QTest::addColumn<QList<QPoint>>("white");
    // string 1 (high E) has its centre at x = 120
    // fret 1 circles fill (112..128, 32..48); the barre curve peaks at (100, 15)
    QTest::newRow("barre") << "B13" << QList<QPoint>{{116, 40}, {76, 40}, {100, 15}} << QList<QPoint>{{96, 40}, {116, 20}};
    // The ring has radius 8 around (120, 20): its line passes x = 112, while (116, 20) inside
    // stays white.
    QTest::newRow("open") << "O" << QList<QPoint>{{112, 20}} << QList<QPoint>{{116, 20}, {116, 40}};
    QTest::newRow("unplayed") << "U" << QList<QPoint>{{120, 20}, {113, 13}} << QList<QPoint>{{120, 14}, {116, 40}};
    QTest::newRow("empty") << "" << QList<QPoint>{} << QList<QPoint>{{116, 20}, {116, 40}};
    QTest::newRow("P alone") << "P" << QList<QPoint>{} << QList<QPoint>{{116, 20}, {116, 40}};
    QTest::newRow("B alone") << "B1" << QList<QPoint>{} << QList<QPoint>{{116, 40}};
}

void TestGuitar::tab()
{
    QFETCH(QString, text);
    QFETCH(QList<QPoint>, black);
    QFETCH(QList<QPoint>, white);
    TGuitarTab tab;
    tab.setStrings({text});
    QImage img(140, 130, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    tab.paintTab(p);
    p.end();
    // Takes the darkest pixel of a 3 x 3 block, so a thin or antialiased line may be off by one
    // pixel. White points are checked exactly instead.
    auto darkest = [&img](const QPoint &pt) {
        int g = 255;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                g = qMin(g, qGray(img.pixel(pt + QPoint(dx, dy))));
        return g;
    };
    for (const QPoint &pt : black)
        QVERIFY2(darkest(pt) < 128, qPrintable(QStringLiteral("%1,%2").arg(pt.x()).arg(pt.y())));
    for (const QPoint &pt : white)
        QVERIFY2(qGray(img.pixel(pt)) > 200, qPrintable(QStringLiteral("%1,%2").arg(pt.x()).arg(pt.y())));
}

QTEST_MAIN(TestGuitar)
#include "tst_guitar.moc"
