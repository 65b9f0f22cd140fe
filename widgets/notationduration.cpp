/*
 * Draws one note or rest through the notation layout code and fixes the widget's size to fit it.
 * setEvent lays the event out and recalculates the division's bounds; the size, the drawing origin
 * and the painting all work from those bounds. They are in unscaled units, and m_scale is a
 * percentage applied in glyphSize and by the painter.
 */
#include "widgets/notationduration.h"

#include "notation/canvasqt.h"
#include "notation/musicfont.h"
#include "notation/notationdefs.h"
#include "notation/symbols/event.h"
#include "notation/symbols/eventdivision.h"

#include <QPainter>

namespace {
// B in octave 5: the middle line of a treble staff.
constexpr int noteB = 32;
constexpr int octave5 = 5;
} // namespace

TNotationDuration::TNotationDuration(QWidget *parent, int bottomMargin, int scale, int durationType)
    : QWidget(parent), m_event(new TNotationEvent), m_division(new TNotationEventDivision), m_scale(scale)
{
    setContentsMargins(0, 0, 0, bottomMargin);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    initialiseMusicFont();
    // setEvent lays the event out through the division, so the note and the link between the two
    // must exist before it runs.
    m_event->addNote(noteB, octave5, false);
    m_division->addEvent(m_event);
    m_event->overrideColour = QColor();
    setEvent(durationType, 0, false);
}

TNotationDuration::~TNotationDuration()
{
    // The division was given the event's pointer, so it goes first, while the event still exists.
    delete m_division;
    delete m_event;
}

int TNotationDuration::durationType() const
{
    return m_event->duration;
}

int TNotationDuration::dotCount() const
{
    return m_event->dotCount;
}

bool TNotationDuration::isRest() const
{
    return m_event->rest;
}

void TNotationDuration::setEvent(int durationType, int dots, bool rest)
{
    m_event->duration = durationType;
    m_event->dotCount = qMax(0, dots);
    m_event->rest = rest;
    // Laid out alone, with every staff line natural.
    TNotationAccidentalState state;
    resetAccidentalState(state, 0, 0);
    m_event->layoutSingle(state);
    m_division->layoutColumn(true);
    // Must follow the layout and precede sizeHint, which reads the new bounds.
    m_division->calcBounds();
    setFixedSize(sizeHint());
    update();
}

void TNotationDuration::setColour(const QColor &colour)
{
    m_event->overrideColour = colour;
    update();
}

int TNotationDuration::stemlessDrop() const
{
    return (m_event->duration == 1 || m_event->duration == 5) ? 4 : 0;
}

QSize TNotationDuration::glyphSize() const
{
    const TNotationRect &r = m_division->bounds;
    const int scale = m_scale > 0 ? m_scale : 100;
    // Adding 99 rounds up, so no part of a pixel is lost: a width of 41 at scale 60 gives 2559 /
    // 100 = 25.
    return QSize((r.width() * scale + 99) / 100, (r.height() * scale + 99) / 100);
}

QSize TNotationDuration::sizeHint() const
{
    const QMargins m = contentsMargins();
    const QSize glyph = glyphSize();
    return QSize(m.left() + m.right() + glyph.width(), glyph.height() + m.top() + m.bottom() + stemlessDrop());
}

QRect TNotationDuration::glyphBounds() const
{
    const TNotationRect &r = m_division->bounds;
    return QRect(r.left, r.top, r.width(), r.height());
}

QPoint TNotationDuration::eventOrigin() const
{
    const TNotationRect &r = m_division->bounds;
    // Brings the box's top left corner to zero: a box starting at -3, -10 is drawn from 3, 10, or
    // from 3, 14 for a whole note.
    return QPoint(-r.left, -r.top + stemlessDrop());
}

void TNotationDuration::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal factor = m_scale > 0 ? m_scale / 100.0 : 1.0;
    const QPoint origin = eventOrigin();
    // The shift is in widget pixels, before the glyph is scaled.
    auto paintAt = [&](int shift) {
        painter.save();
        painter.translate(contentsMargins().left() + shift, contentsMargins().top() + shift);
        painter.scale(factor, factor);
        TCanvasQt canvas(&painter);
        m_division->paint(&canvas, origin.x(), origin.y());
        painter.restore();
    };
    if (isEnabled()) {
        paintAt(0);
        return;
    }
    const QColor own = m_event->overrideColour;
    // Disabled look: a white copy one pixel down and right, then dark grey over it. Both passes
    // borrow the event's own colour field, so it is put back at the end.
    m_event->overrideColour = QColor(Qt::white);
    paintAt(1);
    m_event->overrideColour = QColor(Qt::darkGray);
    paintAt(0);
    m_event->overrideColour = own;
}
