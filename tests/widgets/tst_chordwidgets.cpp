/*
 * Compares chord symbols pixel by pixel and by measured width, then checks the widgets that show
 * them: frames, a combo, a button, the contexts tree and the jazz cell. The drawing tests work out
 * from runWidth and font heights where a part should lie, draw the symbol on a white image and
 * look for ink there. Widget tests mostly check size hints, selection and clicks, and rely on the
 * painter having been tested on its own. The music font is initialised once before the first test,
 * since the measurements depend on it.
 */
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include "core/utilities.h"
#include "notation/musicfont.h"
#include "theory/chord.h"
#include "widgets/chords/chordpainter.h"
#include "widgets/chords/chordwidgets.h"
#include "widgets/chords/jazzchordframe.h"

#include "shots.h"
#include "tests/support/testtranslator.h"

namespace {

// Bounding box of the pixels that are not white within columns [x0, x1).
QRect inkRect(const QImage& image, int x0 = 0, int x1 = -1)
{
    // A negative x1 means the full width. The right edge is exclusive, so neighbouring columns can
    // be measured without sharing a pixel.
    if (x1 < 0)
        x1 = image.width();
    // Starts as a null rectangle, which a union ignores, and is returned as such when the columns
    // are blank; callers test for that with isEmpty().
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = qMax(0, x0); x < qMin(x1, image.width()); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                r |= QRect(x, y, 1, 1);
    return r;
}

// The image is opaque and filled with white, because inkRect takes everything that is not exactly
// white for ink.
QImage drawn(bool jazz, const QString& text, const QSize& size = QSize(200, 60), bool disabled = false)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    TChordPainter painter(&image);
    painter.draw(jazz, text, disabled, QRect(QPoint(0, 0), size), true);
    return image;
}

int fontHeight(const QString& text, int points)
{
    QFont f(QString::fromLatin1(NOTATION_LABEL_FAMILY));
    f.setPointSize(points);
    // Nothing is drawn on this image. It gives the font metrics the same kind of paint device as
    // the test pictures, so the heights are in the same pixels.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter p(&image);
    p.setFont(f);
    return p.fontMetrics().tightBoundingRect(text).height();
}

bool hasColour(const QImage& image, const QColor& colour)
{
    // Looks for an exact match, so a blended pixel at the edge of a stroke does not count; the
    // colour has to cover at least one pixel fully.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

class TestChordWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void jazzSuperscripts();
    void accidentalsByKind_data();
    void accidentalsByKind();
    void classicalLayout();
    void framePaintingAndClicks();
    void frameSelection();
    void contextsEditorRules();
    void contextsEditorLanguageChange();
    void comboRows();
    void jazzCell();
    void jazzCellShowsItsWholeSymbol_data();
    void jazzCellShowsItsWholeSymbol();
    void cleanupTestCase();
};

void TestChordWidgets::initTestCase()
{
    initialiseMusicFont();
}

void TestChordWidgets::jazzSuperscripts()
{
    // "C|!7!alt|": 7 is raised, alt returns to the baseline in 12 points.
    const QImage image = drawn(true, QStringLiteral("C|!7!alt|"));
    TChordPainter m;
    // Jazz symbols begin 2 pixels from the left, classical ones 4. The runs follow without gaps,
    // so their measured widths give the columns in which each part must have its ink.
    const int x = 2;
    // The second argument is the kind of text: 0 jazz root, 1 jazz superscript, 2 numeral, 3
    // figure. In kind 1 an exclamation mark switches between baseline and raised small text, and
    // takes no width itself.
    const int wC = m.runWidth(QStringLiteral("C"), 0);
    const int w7 = m.runWidth(QStringLiteral("!7"), 1);
    const int wAlt = m.runWidth(QStringLiteral("alt"), 0);
    const QRect c = inkRect(image, x, x + wC);
    const QRect seven = inkRect(image, x + wC, x + wC + w7);
    const QRect alt = inkRect(image, x + wC + w7, x + wC + w7 + wAlt);
    QVERIFY(!c.isEmpty() && !seven.isEmpty() && !alt.isEmpty());
    // y grows downwards, so a smaller bottom is higher up: the 7 has to end at least 3 pixels
    // above the foot of the C, while alt may differ from it by 1.
    QVERIFY2(seven.bottom() < c.bottom() - 2, "7 sits above the baseline");
    QVERIFY(qAbs(alt.bottom() - c.bottom()) <= 1);
    QVERIFY(seven.height() < c.height());
    QVERIFY(alt.height() >= c.height() - 1);
    // Width of the whole symbol is the sum of its runs.
    QCOMPARE(m.draw(true, QStringLiteral("C|!7!alt|"), false, QRect(0, 0, 200, 60), true).width(),
             wC + m.runWidth(QStringLiteral("!7!alt"), 1));
    // A "1" sits closer than other digits.
    QCOMPARE(m.runWidth(QStringLiteral("1"), 0) + 3, QFontMetrics(QFont(QString::fromLatin1(NOTATION_LABEL_FAMILY), 12)).horizontalAdvance(QLatin1Char('1')));
}

void TestChordWidgets::accidentalsByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("flatSign");
    QTest::newRow("jazz root") << 0 << true;
    QTest::newRow("jazz superscript") << 1 << true;
    QTest::newRow("numeral") << 2 << true;
    QTest::newRow("figure") << 3 << false;
}

void TestChordWidgets::accidentalsByKind()
{
    QFETCH(int, kind);
    QFETCH(bool, flatSign);
    TChordPainter m;
    const TNotationRect r = glyphRect(2);
    // The flat is scaled to 75 per cent, rounded, and moved 2 pixels closer. The right edge is
    // inclusive, hence the 1: for a glyph 10 wide, (750 + 50) / 100 is 8, less 2 gives 6.
    const int flatAdvance = ((r.right - r.left + 1) * 75 + 50) / 100 - 2;
    // Roots and numerals are set in 12 points, superscripts and figures in 8.
    QFont f(QString::fromLatin1(NOTATION_LABEL_FAMILY), kind == 0 || kind == 2 ? 12 : 8);
    const int letter = QFontMetrics(f).horizontalAdvance(QLatin1Char('b'));
    QCOMPARE(m.runWidth(QStringLiteral("b"), kind), flatSign ? flatAdvance : letter);
    // Drawn: a sign differs from the letter b drawn at the same place.
    const QSize size(60, 40);
    QImage chord(size, QImage::Format_RGB32);
    chord.fill(Qt::white);
    {
        // The block ends both painters before the image is compared. The bar in the text picks the
        // kind: in "|b" the b follows it and is a figure, in "b|" it comes before it and is a
        // root.
        QPainter p(&chord);
        TChordPainter painter(&p);
        if (kind == 3)
            painter.draw(false, QStringLiteral("|b"), false, QRect(QPoint(0, 0), size), true);
        else if (kind == 2)
            painter.draw(false, QStringLiteral("b"), false, QRect(QPoint(0, 0), size), true);
        else
            painter.draw(true, kind == 1 ? QStringLiteral("!b") : QStringLiteral("b|"), false,
                         QRect(QPoint(0, 0), size), true);
    }
    const int hM0 = fontHeight(QStringLiteral("M"), 12);
    const int hM1 = fontHeight(QStringLiteral("M"), 8);
    const int hV = fontHeight(QStringLiteral("V"), 12);
    // Centres a capital M in the height and gives its foot. With heights of 10 for M at 12 points
    // and 6 at 8 points in a picture 40 high, the root's baseline is 15 + 10 = 25 and the
    // superscript's is 25 - 10 + 6 - 2 = 19.
    const int jazzBase = (size.height() - hM0) * 50 / 100 + hM0;
    const QPoint at = kind == 0   ? QPoint(2, jazzBase)
                      : kind == 1 ? QPoint(2, jazzBase - hM0 + hM1 - hM1 / 3)
                      : kind == 2 ? QPoint(4, (hV + size.height()) / 2)
                                  : QPoint(4, size.height() / 2);
    QImage plain(size, QImage::Format_RGB32);
    plain.fill(Qt::white);
    {
        QPainter p(&plain);
        // The figure must equal this plain letter in every pixel, so font, place and antialiasing
        // have to match what the painter uses.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setFont(f);
        p.drawText(at, QStringLiteral("b"));
    }
    // Rules out a blank picture first, since that would also differ from the letter and let the
    // flat cases pass.
    QVERIFY(!inkRect(chord).isEmpty());
    QCOMPARE(chord == plain, !flatSign);
    // The sharp is a sign in every kind.
    const TNotationRect s = glyphRect(4);
    // Same scaling as the flat but without the 2 pixels taken off: a glyph 10 wide advances by 8.
    QCOMPARE(m.runWidth(QStringLiteral("#"), kind), ((s.right - s.left + 1) * 75 + 50) / 100);
    // Both b's of "Bb|min!7(b5)|/D" are signs: the symbol's width counts two flats.
    if (kind == 1) {
        // The flats split the superscript into runs that are measured apart. A run starts on the
        // baseline, so the part after the second flat is written "!5)": the mark puts it back into
        // the small raised text that began before the flat.
        const QSize size = m.draw(true, QStringLiteral("Bb|min!7(b5)|/D"), false, QRect(0, 0, 300, 60), true);
        QCOMPARE(size.width(), m.runWidth(QStringLiteral("B"), 0) + flatAdvance
                                   + m.runWidth(QStringLiteral("min!7("), 1) + flatAdvance
                                   + m.runWidth(QStringLiteral("!5)"), 1) + m.runWidth(QStringLiteral("/D"), 0));
    }
}

void TestChordWidgets::classicalLayout()
{
    TChordPainter m;
    const int hV = fontHeight(QStringLiteral("V"), 12);
    const int h7 = fontHeight(QStringLiteral("7"), 8);
    const QRect rect(0, 0, 200, 60);

    // V|6|5/V: 6 over 5, 4 pixels plus the slash before the applied numeral.
    const QSize v65 = m.draw(false, QStringLiteral("V|6|5/V"), false, rect, true);
    const int wV = m.runWidth(QStringLiteral("V"), 2);
    // Stacked figures share one column, so the wider of them counts and not their sum.
    const int wFig = qMax(m.runWidth(QStringLiteral("6"), 3), m.runWidth(QStringLiteral("5"), 3));
    QCOMPARE(v65.width(), wV + wFig + 4 + m.runWidth(QStringLiteral("/"), 2) + wV);
    // A figure line takes the height of a 7 and 1 pixel more: with a 7 of 6 pixels, two lines give
    // 14.
    QCOMPARE(v65.height(), (h7 + 1) * 2);
    const QImage stacked = drawn(false, QStringLiteral("V|6|5/V"));
    const QRect figures = inkRect(stacked, 4 + wV, 4 + wV + wFig);
    // More ink than a single line of figures could reach, which shows that the 6 and the 5 stand
    // above each other.
    QVERIFY(figures.height() > h7 * 2 - 1);

    // vii|o: the sign alone, no figure lines, height h7 / 2 + hV.
    QCOMPARE(m.draw(false, QStringLiteral("vii|o"), false, rect, true).height(), h7 / 2 + hV);
    // Without figures or a sign the height is that of the numeral alone.
    QCOMPARE(m.draw(false, QStringLiteral("I"), false, rect, true).height(), hV);
    const QImage dim = drawn(false, QStringLiteral("vii|o"));
    const int wVii = m.runWidth(QStringLiteral("vii"), 2);
    QVERIFY(!inkRect(dim, 4 + wVii, 4 + wVii + m.runWidth(QStringLiteral("o"), 3)).isEmpty());

    // ii|ø7: the half-diminished sign beside the figure 7.
    const QSize halfDim = m.draw(false, QString::fromUtf8("ii|ø7"), false, rect, true);
    // Here the widths are added, unlike the stacked figures above, because the sign and the 7
    // stand on the same line.
    QCOMPARE(halfDim.width(), m.runWidth(QStringLiteral("ii"), 2) + m.runWidth(QString::fromUtf8("ø"), 3)
                                  + m.runWidth(QStringLiteral("7"), 3));

    // Four figure lines are measured, not drawn.
    const QString four = QStringLiteral("I|9|7|5|3");
    const QSize fourSize = m.draw(false, four, false, rect, true);
    const int wI = m.runWidth(QStringLiteral("I"), 2);
    // Four lines still add the width of one figure to the numeral, while the height counts all
    // four.
    QCOMPARE(fourSize.width(), wI + m.runWidth(QStringLiteral("9"), 3));
    QCOMPARE(fourSize.height(), (h7 + 1) * 4);
    const QImage none = drawn(false, four);
    // The numeral itself is drawn. The check to its right starts 1 pixel further on, to leave room
    // for a soft edge of the I.
    QVERIFY(!inkRect(none, 0, 4 + wI).isEmpty());
    QVERIFY(inkRect(none, 4 + wI + 1, 200).isEmpty());

    // An empty text has no width.
    QCOMPARE(m.draw(false, QString(), false, rect, true).width(), 0);
}

void TestChordWidgets::framePaintingAndClicks()
{
    TChordFrame frame;
    frame.resize(80, 40);
    frame.setChord(QStringLiteral("V|7"));
    QSignalSpy clicked(&frame, &TChordFrame::clicked);
    frame.show();
    QTest::mouseClick(&frame, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    // The colour of disabled symbols. After disabling, this grey has to appear and pure black has
    // to be gone, so no part of the symbol or frame may keep the enabled colour.
    const QColor grey = styleColour(QStringLiteral("Progression_Disabled"));
    QVERIFY(hasColour(frame.grab().toImage(), Qt::black));
    frame.setEnabled(false);
    // Neither button gets through while the frame is disabled, so the count stays at the single
    // click made before.
    QTest::mouseClick(&frame, Qt::LeftButton);
    QTest::mouseClick(&frame, Qt::RightButton);
    QCOMPARE(clicked.size(), 1);
    const QImage image = frame.grab().toImage();
    QVERIFY(hasColour(image, grey));
    QVERIFY(!hasColour(image, Qt::black));
    saveShot(&frame, QStringLiteral("chordframe_disabled"));
}

void TestChordWidgets::frameSelection()
{
    TChordFrame frame;
    // The minimum height depends on the style: 32 for classical symbols, 30 for jazz.
    QCOMPARE(frame.minimumSizeHint().height(), 32);
    frame.setJazz(true);
    QCOMPARE(frame.minimumSizeHint().height(), 30);
    frame.setJazz(false);
    // Empty chord: the minimum chord width, or 20 while selected.
    frame.setMinimumChordWidth(12);
    const int plain = frame.minimumSizeHint().width();
    // Makes the frame narrower than its hint, so that selecting it has to widen it. Deselecting
    // does not shrink it again, which the comparison with widened checks.
    frame.resize(5, 30);
    frame.setSelected(true);
    QVERIFY(frame.property("selected").toBool());
    QVERIFY(frame.minimumSizeHint().width() > plain);
    QCOMPARE(frame.width(), frame.minimumSizeHint().width());
    const int widened = frame.width();
    frame.setSelected(false);
    QVERIFY(!frame.property("selected").toBool());
    QCOMPARE(frame.width(), widened);
    frame.setChord(QStringLiteral("V|6|5/V"));
    // draw also serves to measure: a painter without a device, an empty rectangle and false as the
    // last argument give the size of the symbol.
    QVERIFY(frame.minimumSizeHint().width() >= TChordPainter().draw(false, frame.chord(), false, QRect(), false).width());
    frame.highlight();
    QVERIFY(frame.property("highlighted").toBool());
}

void TestChordWidgets::contextsEditorRules()
{
    TChordData& data = TChordData::instance();
    // The instance is shared by the whole program, so the contexts are emptied here and again at
    // the end.
    data.contexts.clear();
    for (int i = 1; i <= 4; ++i) {
        auto* c = new TChordContext;
        c->chordContextNum = i;
        c->degree = TScaDeg(i, 0);
        // Contexts 1 to 3 belong to tonality 1 and context 4 to tonality 2, so kind 1 shows three
        // rows and kind 2 a single one. Row n holds context n + 1.
        c->tonality = i <= 3 ? 1 : 2;
        data.contexts.append(c);
    }
    TChordContextsEditor editor;
    editor.setKind(1);
    QCOMPARE(editor.topLevelItemCount(), 3);
    QCOMPARE(editor.headerItem()->text(2), QStringLiteral("Non Standard"));
    // The chord allows context 2 as standard and context 3 as non-standard, the latter also being
    // its default. The link object is reused, and nonStandard is set after the first append so
    // that it applies to the second link alone.
    TChord chord;
    TChordContextLink link;
    link.context = data.contexts.contextByNum(2);
    chord.availableContexts.append(link);
    link.context = data.contexts.contextByNum(3);
    link.nonStandard = true;
    chord.availableContexts.append(link);
    chord.defaultContextMajor = 3;
    editor.setChord(&chord);
    QTreeWidgetItem* row0 = editor.topLevelItem(0);
    QTreeWidgetItem* row1 = editor.topLevelItem(1);
    QTreeWidgetItem* row2 = editor.topLevelItem(2);
    QCOMPARE(row0->checkState(0), Qt::Unchecked);
    // A context that is not allowed has its first column spread over the row, which hides the
    // Default and Non Standard boxes.
    QVERIFY(row0->isFirstColumnSpanned());
    QCOMPARE(row2->checkState(1), Qt::Checked);
    QCOMPARE(row2->checkState(2), Qt::Checked);

    // Unticking the only default re-ticks the first allowed row.
    row2->setCheckState(1, Qt::Unchecked);
    // A real click changes the box first and then emits itemClicked. The test does the same two
    // steps by hand, since the editor applies its rules in answer to the signal.
    emit editor.itemClicked(row2, 1);
    // Row 0 comes first in the tree but is not allowed, so the default falls to row 1.
    QCOMPARE(row1->checkState(1), Qt::Checked);
    QCOMPARE(row2->checkState(1), Qt::Unchecked);
    // Ticking another default unticks the rest.
    row2->setCheckState(1, Qt::Checked);
    emit editor.itemClicked(row2, 1);
    QCOMPARE(row1->checkState(1), Qt::Unchecked);
    // A newly allowed context starts neither default nor non-standard.
    row0->setCheckState(0, Qt::Checked);
    // Ticked beforehand, so that the check below shows the click clearing the box and not a box
    // that was clear from the start.
    row0->setCheckState(2, Qt::Checked);
    emit editor.itemClicked(row0, 0);
    QVERIFY(!row0->isFirstColumnSpanned());
    QCOMPARE(row0->checkState(2), Qt::Unchecked);
    QCOMPARE(row0->checkState(1), Qt::Unchecked);

    // Writes the tree back into the chord: row 2 is the default again, which is context 3, and the
    // three ticked rows become three links.
    editor.getContexts(&chord);
    QCOMPARE(chord.defaultContextMajor, 3);
    QCOMPARE(chord.availableContexts.size(), 3);
    QVERIFY(chord.isModified());

    // Nothing ticked: no links, default 0.
    for (QTreeWidgetItem* row : {row0, row1, row2}) {
        // The rows are taken away one after another, so the default has to be given up when the
        // last allowed row goes.
        row->setCheckState(0, Qt::Unchecked);
        emit editor.itemClicked(row, 0);
    }
    editor.getContexts(&chord);
    QCOMPARE(chord.defaultContextMajor, 0);
    QVERIFY(chord.availableContexts.isEmpty());

    // A disabled tree ignores clicks.
    editor.setEnabled(false);
    // Code can still tick the box of a disabled tree. What must not happen is the reaction to the
    // click, so the row stays spanned.
    row1->setCheckState(0, Qt::Checked);
    emit editor.itemClicked(row1, 0);
    QVERIFY(row1->isFirstColumnSpanned());
    editor.setKind(2);
    QCOMPARE(editor.topLevelItemCount(), 1);
    data.contexts.clear();
}

// The headers follow a language change.
void TestChordWidgets::contextsEditorLanguageChange()
{
    TChordContextsEditor editor;
    TTestTranslator translator;
    translator.add("TChordContextsEditor", "Context", QStringLiteral("Kontext"));
    translator.add("TChordContextsEditor", "Default", QStringLiteral("Standard"));
    translator.add("TChordContextsEditor", "Non Standard", QStringLiteral("Unüblich"));
    // The headers were set when the editor was made, before these translations were added, so they
    // have to be set again in answer to the change.
    TTestTranslator::languageChanged(&editor);
    QCOMPARE(editor.headerItem()->text(0), QStringLiteral("Kontext"));
    QCOMPARE(editor.headerItem()->text(1), QStringLiteral("Standard"));
    QCOMPARE(editor.headerItem()->text(2), QStringLiteral("Unüblich"));
}

void TestChordWidgets::comboRows()
{
    TChordCombo combo;
    combo.setIsJazz(true);
    // The combo brings its own delegate for the popup list, and the jazz setting made on the combo
    // must have reached it.
    auto* delegate = qobject_cast<TChordDelegate*>(combo.view()->itemDelegate());
    QVERIFY(delegate);
    QVERIFY(delegate->jazz());
    combo.addItem(QStringLiteral("min!7"), 5);
    combo.addItem(QStringLiteral("Maj!7"), 6);
    // The delegate is called directly, without a popup, so the style option a view would supply is
    // put together by hand.
    QStyleOptionViewItem option;
    option.initFrom(combo.view());
    option.rect = QRect(0, 0, 120, 30);
    option.widget = combo.view();
    const QModelIndex index = combo.model()->index(0, 0);
    QPalette palette = option.palette;
    // Magenta does not occur in the normal drawing, so finding it proves that the selected text
    // colour was used.
    palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(255, 0, 255));
    option.palette = palette;

    auto paintRow = [&](QStyle::State state) {
        QImage image(120, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        QStyleOptionViewItem o = option;
        o.state = state;
        delegate->paint(&p, o, index);
        return image;
    };
    QVERIFY(hasColour(paintRow(QStyle::State_Enabled | QStyle::State_Selected), QColor(255, 0, 255)));
    QVERIFY(!hasColour(paintRow(QStyle::State_Enabled), QColor(255, 0, 255)));
    // A state without State_Enabled is a disabled row and is drawn in the disabled colour.
    QVERIFY(hasColour(paintRow(QStyle::State_None), styleColour(QStringLiteral("Progression_Disabled"))));
    QVERIFY(delegate->sizeHint(option, index).height() > 8);
    combo.resize(120, 30);
    saveShot(&combo, QStringLiteral("chordcombo"));

    TChordButton button;
    QVERIFY(button.isCheckable() && button.autoExclusive());
    button.setJazz(true);
    button.setChord(QStringLiteral("Maj!7(#11)"));
    QVERIFY(button.sizeHint().width() >= TChordPainter().draw(true, button.chord(), false, QRect(), false).width());
}

void TestChordWidgets::jazzCell()
{
    TJazzChordFrame cell;
    QCOMPARE(cell.lineWidth(), 1);
    QCOMPARE(cell.frameShadow(), QFrame::Sunken);
    QCOMPARE(cell.minimumSizeHint().height(), 30);
    const int empty = cell.minimumSizeHint().width();
    cell.setChord(QStringLiteral("G|!7!alt|/B"));
    QVERIFY(cell.symbolWidth() > 0);
    QVERIFY(cell.minimumSizeHint().width() >= cell.symbolWidth());
    QVERIFY(cell.minimumSizeHint().width() > empty);
    cell.setSelected(true);
    // Selecting makes the line thicker and takes the same amount from the margin: 1 + 1 before, 2
    // + 0 while selected. The sum stays 2, so the symbol does not move.
    QCOMPARE(cell.lineWidth(), 2);
    QCOMPARE(cell.frameShadow(), QFrame::Plain);
    QCOMPARE(cell.margin(), 0);
    QCOMPARE(cell.property("selected").toBool(), true);
    cell.setSelected(false);
    QCOMPARE(cell.lineWidth(), 1);
    QCOMPARE(cell.margin(), 1);
    QSignalSpy clicks(&cell, &TJazzChordFrame::clicked);
    cell.resize(120, 30);
    cell.show();
    QTest::mouseClick(&cell, Qt::LeftButton);
    QCOMPARE(clicks.size(), 1);
    cell.grab();  // paints the symbol without failing
    cell.setChord(QString());
    QCOMPARE(cell.chord(), QString());
}

// A cell as narrow as its minimum size hint, as the grids make them, draws the
// same symbol as a wide one: nothing of it is cut at the right.
void TestChordWidgets::jazzCellShowsItsWholeSymbol_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("framed");
    QTest::newRow("sharp root, bracketed extension") << QStringLiteral("F#|!13(#11)!") << false;
    QTest::newRow("major seventh") << QStringLiteral("F|Maj!7!") << false;
    QTest::newRow("framed, slash bass") << QStringLiteral("G|!7!alt|/B") << true;
}

void TestChordWidgets::jazzCellShowsItsWholeSymbol()
{
    QFETCH(QString, symbol);
    QFETCH(bool, framed);
    // the symbol's ink inside the cell's border
    auto ink = [&](int width) {
        TJazzChordFrame cell;
        cell.setFrameShape(framed ? QFrame::Box : QFrame::NoFrame);
        cell.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        cell.setChord(symbol);
        // A width of 0 asks for the cell's own minimum, the narrow case under test.
        cell.resize(width > 0 ? width : cell.minimumSizeHint().width(), 30);
        QImage image(cell.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        // Leaves out the window background, so the white of the image remains and what differs
        // from it was painted by the cell.
        cell.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The frame on both sides taken together: with a line of 1 pixel this is 2, so the search
        // starts clear of the left line.
        const int border = cell.width() - cell.contentsRect().width();
        // Keeps rows 3 to 26 of the 30, which cuts off the lines at the top and bottom. The 1
        // turns the inclusive right edge into the exclusive one inkRect expects.
        return inkRect(image.copy(0, 3, image.width(), 24), border, cell.contentsRect().right() + 1);
    };
    // The cell of 200 pixels has room to spare and serves as the reference. The symbol is aligned
    // left, so the ink of the narrow cell must have the same rectangle, and a cut at the right
    // would move its right edge.
    const QRect wide = ink(200);
    QVERIFY(!wide.isEmpty());
    QCOMPARE(ink(0), wide);
}

void TestChordWidgets::cleanupTestCase() {}

QTEST_MAIN(TestChordWidgets)
#include "tst_chordwidgets.moc"
