/*
 * Checks the music font's table of signs, the size and position of their boxes, and the placing of
 * text by alignment and style. The table is shared by the whole program: initTestCase() fills it
 * before the first test, and the tests then read it through glyphEntry() and glyphRect(). Qt Test
 * calls a function ending in _data first, to supply the rows for the test of the same name.
 * Registered text styles are shared too, so their test clears them before it checks that numbering
 * starts afresh.
 */
#include "notation/musicfont.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QtTest>

class TestMusicFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fontRegisteredWithEverySign();
    void secondInitialisationChangesNothing();
    void signsFitTheStaff_data();
    void signsFitTheStaff();
    void emptySlots_data();
    void emptySlots();
    void alignment_data();
    void alignment();
    void drawingOffset();
    void textRectOfUnknownStyle();
    void userStyles();
};

void TestMusicFont::initTestCase() { initialiseMusicFont(); }

void TestMusicFont::fontRegisteredWithEverySign()
{
    QVERIFY(QFontDatabase().families().contains(musicFontFamily()));
    QFile file(musicFontResource());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The font is loaded again straight from the resource because a QRawFont answers for this one
    // file, whereas a QFont could fall back to another family for a missing character.
    const QRawFont raw(file.readAll(), 40);
    QVERIFY(raw.isValid());
    int filled = 0;
    for (int slot = 0; slot < NOTATION_GLYPH_SLOTS; ++slot) {
        const TNotationGlyph* g = glyphEntry(slot);
        if (!g)
            continue;
        ++filled;
        QVERIFY2(raw.supportsCharacter(QChar(g->character)), qPrintable(QString::number(slot)));
        QCOMPARE(g->font.family(), musicFontFamily());
        QVERIFY(glyphRect(slot).isValid());
    }
    // Empty slots are skipped above without failing, so a sign dropped from the table shows up in
    // this total.
    QCOMPARE(filled, 67);
    QCOMPARE(glyphEntry(24)->pixelSize, 35);
    QCOMPARE(glyphEntry(55)->character, glyphEntry(10)->character);
}

void TestMusicFont::secondInitialisationChangesNothing()
{
    const TNotationGlyph* before = glyphEntry(6);
    const TNotationRect rect = glyphRect(6);
    const TNotationRect digit = glyphRect(34);
    initialiseMusicFont();
    QCOMPARE(glyphEntry(6), before);
    QCOMPARE(glyphRect(6), rect);
    QCOMPARE(glyphRect(34), digit);
}

void TestMusicFont::signsFitTheStaff_data()
{
    // Staff lines are 10 units apart; a staff is 40 units high.
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("minHeight");
    QTest::addColumn<int>("maxHeight");
    QTest::newRow("black notehead, one space") << 24 << 9 << 12;
    QTest::newRow("whole notehead") << 10 << 9 << 12;
    QTest::newRow("G clef, beyond the staff") << 6 << 65 << 80;
    QTest::newRow("F clef, upper three spaces") << 7 << 28 << 36;
    QTest::newRow("sharp, about three spaces") << 4 << 24 << 32;
    QTest::newRow("time digit, half the staff") << 38 << 18 << 22;
    QTest::newRow("quarter rest") << 19 << 25 << 32;
    QTest::newRow("dot") << 31 << 3 << 6;
    QTest::newRow("black x notehead") << 64 << 9 << 12;
    QTest::newRow("black diamond notehead") << 68 << 9 << 12;
    QTest::newRow("black inverted triangle") << 74 << 9 << 14;
}

void TestMusicFont::signsFitTheStaff()
{
    QFETCH(int, slot);
    QFETCH(int, minHeight);
    QFETCH(int, maxHeight);
    // Zero is the line position of the sign: a box from -5 to 5 sums to 0 and one from -5 to 6
    // sums to 1, which the centring check below still accepts.
    const int h = glyphRectHeight(glyphRect(slot));
    QVERIFY2(h >= minHeight && h <= maxHeight, qPrintable(QString::number(h)));
    // Noteheads and dots are centred on their line position.
    if (slot == 24 || slot == 10 || slot == 31 || slot == 64 || slot == 68)
        QVERIFY(qAbs(glyphRect(slot).top + glyphRect(slot).bottom) <= 1);
}

void TestMusicFont::emptySlots_data()
{
    QTest::addColumn<int>("slot");
    for (int slot : {0, 11, 12, 13, 14, 15, 16, 17, 18, 27, 30, 78, -1, 1000})
        QTest::newRow(qPrintable(QString::number(slot))) << slot;
}

void TestMusicFont::emptySlots()
{
    QFETCH(int, slot);
    QVERIFY(!glyphEntry(slot));
    QCOMPARE(glyphRect(slot), TNotationRect());
}

void TestMusicFont::alignment_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("hAlign");
    QTest::addColumn<int>("vAlign");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    // Halves are rounded down before they are subtracted: width 5 gives left = -(5 / 2) = -2 and
    // right = 3, and height 7 in the middle gives -3 and 4. The odd unit falls to the right or
    // below.
    QTest::newRow("centre, top") << 5 << 7 << int(nhaCenter) << int(nvaTop) << -2 << 0 << 3 << 7;
    QTest::newRow("right, bottom") << 5 << 7 << int(nhaRight) << int(nvaBottom) << -5 << -7 << 0 << 0;
    QTest::newRow("left, middle") << 5 << 7 << int(nhaLeft) << int(nvaMiddle) << 0 << -3 << 5 << 4;
    QTest::newRow("unknown alignments") << 5 << 7 << 9 << 9 << 0 << 0 << 0 << 0;
}

void TestMusicFont::alignment()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, hAlign);
    QFETCH(int, vAlign);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    TNotationPoint offset;
    const TNotationRect r = alignTextRect(w, h, hAlign, vAlign, false, offset);
    QCOMPARE(r, (TNotationRect{left, top, right, bottom}));
    QCOMPARE(offset.x, left);
    QCOMPARE(offset.y, top);
}

void TestMusicFont::drawingOffset()
{
    TNotationPoint offset;
    // The fifth argument picks the edge that becomes the drawing y: true gives the bottom of the
    // box, false the top. Bottom alignment with height 12 puts the top at -12, so the second call
    // expects offset.y = -12.
    TNotationRect r = alignTextRect(10, 12, nhaCenter, nvaTop, true, offset);
    QCOMPARE(offset.y, r.bottom);
    r = alignTextRect(10, 12, nhaCenter, nvaBottom, false, offset);
    QCOMPARE(offset.y, r.top);

    // The fixed styles measure real text: a tight style is anchored at its baseline.
    TNotationPoint tight;
    const TNotationRect above = textRect(QStringLiteral("8"), ntsClefOctaveTop, tight);
    QVERIFY(above.isValid());
    QCOMPARE(above.bottom, 0);
    QCOMPARE(tight.y, above.bottom);
    QCOMPARE(above.left + above.right, above.width() % 2); // centred
    TNotationPoint loose;
    const TNotationRect name = textRect(QStringLiteral("Violin"), ntsPartName, loose);
    QCOMPARE(name.right, 0);
    QCOMPARE(loose.y, name.top);
    QVERIFY(textRect(QStringLiteral("Violin I"), ntsPartName, loose).width() > name.width());
}

void TestMusicFont::textRectOfUnknownStyle()
{
    // Starting from 7 and 9 instead of zero shows that an unknown style leaves the caller's offset
    // untouched.
    TNotationPoint offset{7, 9};
    QCOMPARE(textRect(QStringLiteral("x"), 7, offset), TNotationRect());
    QCOMPARE(textRect(QStringLiteral("x"), 150, offset), TNotationRect());
    QCOMPARE(offset.x, 7);
    QCOMPARE(offset.y, 9);
    QVERIFY(!textStyleEntry(7));
    QVERIFY(!textStyleEntry(-1));
    QVERIFY(textStyleEntry(6));
}

void TestMusicFont::userStyles()
{
    QFont label(QString::fromLatin1(NOTATION_LABEL_FAMILY), 11);
    // The result is an index from 0, and textStyleEntry() finds the style under 100 plus that
    // index, apart from fixed styles such as 6. Registering identical settings again returns the
    // existing index; another colour or vertical alignment makes a new entry.
    const int a = registerTextStyle(label, Qt::blue, 1, nvaTop);
    QCOMPARE(registerTextStyle(label, Qt::blue, 1, nvaTop), a);
    const int b = registerTextStyle(label, Qt::red, 1, nvaTop);
    QVERIFY(b != a);
    QVERIFY(registerTextStyle(label, Qt::blue, 1, nvaBottom) != a);
    const TNotationFontStyle* style = textStyleEntry(100 + b);
    QVERIFY(style);
    QCOMPARE(style->colour, QColor(Qt::red));
    QCOMPARE(style->hAlign, int(nhaCenter));
    // Indexes and entry pointers obtained earlier end here: 100 + a finds nothing, and the next
    // style registered takes index 0 again.
    clearTextStyles();
    QVERIFY(!textStyleEntry(100 + a));
    QCOMPARE(registerTextStyle(label, Qt::blue, 1, nvaTop), 0);
}

QTEST_MAIN(TestMusicFont)
#include "tst_musicfont.moc"
