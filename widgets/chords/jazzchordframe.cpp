/*
 * Setting a chord makes a painter lay it out once without painting, and the resulting width is
 * stored. Size hints read that stored width, while each paint event draws the symbol afresh over
 * the base label's own painting. An empty chord measures as zero and paints nothing beyond the
 * base label.
 */
#include "widgets/chords/jazzchordframe.h"

#include "widgets/chords/chordpainter.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

TJazzChordFrame::TJazzChordFrame(QWidget *parent) : TLabelWidget(parent)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    setMargin(1);
    setAlignment(Qt::AlignCenter);
}

TJazzChordFrame::~TJazzChordFrame() = default;

void TJazzChordFrame::setChord(const QString &chord)
{
    if (chord == m_chord)
        return;
    m_chord = chord;
    TChordPainter measure;
    const QSize symbol = chord.isEmpty() ? QSize(0, 0) : measure.draw(true, chord, !isEnabled(), contentsRect(), false);
    m_symbolWidth = style()->sizeFromContents(QStyle::CT_GroupBox, nullptr, symbol, this)
                        .expandedTo(QApplication::globalStrut())
                        .width();
    updateGeometry();
    update();
}

QSize TJazzChordFrame::minimumSizeHint() const
{
    QSize size = TLabelWidget::minimumSizeHint();
    size.setHeight(30);
    int width = m_symbolWidth;
    if (!m_chord.isEmpty()) {
        // the frame's border, the glyphs' ink past their advance and, left-aligned,
        // the offsets the paint and the painter put before the symbol: a cell
        // this wide shows it whole
        const int border = this->width() - contentsRect().width();
        // With a border of 4 and a symbol 30 wide, a centred cell asks for 30 + 4 + 4 = 38, and a
        // left-aligned one for 42.
        width = qMax(width, m_symbolWidth + border + 4 + (alignment() & Qt::AlignLeft ? 4 : 0));
    }
    size.setWidth(qMax(size.width(), width));
    return size;
}

void TJazzChordFrame::paintEvent(QPaintEvent *event)
{
    TLabelWidget::paintEvent(event);
    if (m_chord.isEmpty())
        return;
    QRect rect = contentsRect();
    const bool left = alignment() & Qt::AlignLeft;
    if (left)
        rect.adjust(2, 0, 0, 0);
    TChordPainter painter(static_cast<QPaintDevice *>(this));
    painter.draw(true, m_chord, !isEnabled(), rect, left, Qt::black);
}

void TJazzChordFrame::setSelected(bool value)
{
    // A sunken box of line width 1 and a plain box of line width 2 are both 2 pixels thick, so
    // selecting a cell does not move its chord.
    setFrameShape(QFrame::Box);
    if (value) {
        setFrameShadow(QFrame::Plain);
        setLineWidth(2);
        setMargin(0);
    } else {
        setFrameShadow(QFrame::Sunken);
        setLineWidth(1);
        setMargin(1);
    }
    TLabelWidget::setSelected(value);
}
