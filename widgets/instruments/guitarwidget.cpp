/*
 * Draws a guitar neck with marked notes, turns mouse presses on it into notes, and draws small
 * chord diagrams. The base class keeps the marks as string and fret, maps pixels to places and
 * emits guitarEvent; the desktop class adds the scaled images and a button that follows the mouse.
 * layoutFor, called when the widget is shown, sets the fret edges and string spacing that hit
 * testing and painting both rely on. The diagram widget stands apart and draws from one short text
 * per string.
 */
#include "widgets/instruments/guitarwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

#include "widgets/artwork.h"
#include "widgets/instruments/pianowidget.h"

// MIDI numbers of the open strings, row 0 being the highest note and the top row; fromNote depends
// on this falling order.
const int TGuitarWidget::openStrings[6] = {64, 59, 55, 50, 45, 40};
// Right edges of fret 0, the open string, to fret 20 on a neck 2386 wide; layoutFor scales them to
// the shown width.
const int TGuitarWidget::fretTable[21] = {94, 279, 456, 626, 778, 926, 1072, 1204, 1328, 1440, 1552,
                                          1664, 1762, 1862, 1950, 2034, 2113, 2187, 2259, 2323, 2386};

TGuitarKey TGuitarKey::fromNote(const TPitch &pitch)
{
    TGuitarKey key;
    if (pitch.isNone())
        return key;
    const int m = pitch.midiNote();
    if (m <= 84) {
        for (int row = 0; row < 6; ++row) {
            // The first string not above the note gives the lowest fret: 60 is below 64, so it
            // lands on row 1 at fret 60 - 59 = 1. Below 40 no string fits, and above 84 (64 + 20)
            // the frets end; such a key gets its name but no string or fret.
            if (TGuitarWidget::openStrings[row] <= m) {
                key.stringRow = row;
                key.fret = m - TGuitarWidget::openStrings[row];
                break;
            }
        }
    }
    key.noteName = pitch.noteName;
    key.octave = pitch.octave;
    key.name = noteNameToText(pitch.noteName);
    return key;
}

TGuitarWidget::TGuitarWidget(QWidget *parent, Qt::WindowFlags flags) : TToolWindow(parent, flags)
{
    setObjectName(QStringLiteral("GuitarWidget"));
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, Qt::black);
    setPalette(pal);
    m_fretEdges.fill(0, 21);
}

int TGuitarWidget::indexOfPlace(const TGuitarKey &key) const
{
    for (int i = 0; i < m_marked.size(); ++i)
        if (m_marked.at(i).samePlace(key))
            return i;
    return -1;
}

void TGuitarWidget::markNote(const TPitch &pitch, bool held)
{
    TGuitarKey key = TGuitarKey::fromNote(pitch);
    // m_marked holds only keys with a place, and no place twice.
    if (!key.hasPlace() || indexOfPlace(key) >= 0)
        return;
    key.held = held;
    m_marked.append(key);
    update();
}

void TGuitarWidget::unmarkNote(const TPitch &pitch)
{
    const int i = indexOfPlace(TGuitarKey::fromNote(pitch));
    if (i < 0)
        return;
    m_marked.removeAt(i);
    update();
}

void TGuitarWidget::clearNotes()
{
    m_marked.clear();
    m_pressed = TGuitarKey();
    update();
}

void TGuitarWidget::setNotes(const QList<TPitch> &pitches, bool firstHeld)
{
    clearNotes();
    m_firstHeld = firstHeld;
    // Notes after the first count as held, so a click in sticky mode can take them off; the first
    // one only if firstHeld is set.
    for (int i = 0; i < pitches.size(); ++i)
        markNote(pitches.at(i), i == 0 ? firstHeld : true);
}

void TGuitarWidget::markedNotes(QList<TPitch> &pitches) const
{
    for (const TGuitarKey &key : m_marked) {
        const TPitch p(key.noteName, key.octave);
        // One pitch can be marked on two strings, such as 64 at row 0 fret 0 and at row 1 fret 5;
        // it is listed once. Entries already in the list stay.
        if (!pitches.contains(p))
            pitches.append(p);
    }
}

void TGuitarWidget::setKeyNames(const TPitchClassMap &names)
{
    m_keyNames = names;
    update();
}

void TGuitarWidget::setTreatAsSharp(bool value)
{
    if (m_treatAsSharp == value)
        return;
    m_treatAsSharp = value;
    update();
}

TGuitarKey TGuitarWidget::keyAt(int x, int y) const
{
    TGuitarKey key;
    key.held = true;
    // The cast drops the fraction towards zero, so the margin above the first string's band counts
    // as row 0 too; y >= 0 below bounds it. A zero spacing gives row -1 and so no place.
    const int row = m_stringSpacing > 0 ? int((y - m_topMargin) / m_stringSpacing) : -1;
    int fret = -1;
    // The first edge at or right of x names the fret. With edges 47 and 139, x = 100 is fret 1;
    // beyond the last edge the fret stays -1.
    for (int i = 0; i < m_fretEdges.size(); ++i)
        if (m_fretEdges.at(i) >= x) {
            fret = i;
            break;
        }
    if (row >= 0 && row <= 5 && y >= 0 && fret >= 0 && fret <= 20) {
        TPitch p;
        p.fromMidi(openStrings[row] + fret, m_treatAsSharp, m_keyNames);
        key.stringRow = row;
        key.fret = fret;
        key.noteName = p.noteName;
        key.octave = p.octave;
        key.name = noteNameToText(p.noteName);
    }
    return key;
}

QPoint TGuitarWidget::placeCentre(int row, int fret) const
{
    const int y = int(row * m_stringSpacing + m_topMargin + m_stringSpacing / 2);
    const int x = fret == 0 ? (m_fretEdges.at(0) - 4) / 2
                            : m_fretEdges.at(fret - 1) + (m_fretEdges.at(fret) - m_fretEdges.at(fret - 1) - 2) / 2;
    return QPoint(x, y);
}

void TGuitarWidget::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    const TGuitarKey key = keyAt(event->pos().x(), event->pos().y());
    if (!key.hasPlace())
        return;
    const int i = indexOfPlace(key);
    // Outside sticky mode a press sounds the note even where a mark exists. In sticky mode a press
    // on a free place adds a mark, on a held one removes it, and on one that is not held does
    // nothing.
    if (!m_sticky || i < 0) {
        if (i < 0)
            m_marked.append(key);
        m_pressed = key;
        update();
        emit guitarEvent(key.noteName, key.octave, true);
    } else if (m_marked.at(i).held) {
        const TGuitarKey marked = m_marked.takeAt(i);
        update();
        emit guitarEvent(marked.noteName, marked.octave, false);
    }
}

void TGuitarWidget::mouseReleaseEvent(QMouseEvent *)
{
    if (!isEnabled() || m_sticky || !m_pressed.hasPlace())
        return;
    // The release ends the note the press sounded.
    const TGuitarKey key = m_pressed;
    // The state is settled before the signal goes out, so marks that a receiver sets in answer are
    // not removed by this release.
    m_pressed = TGuitarKey();
    const int i = indexOfPlace(key);
    if (i >= 0)
        m_marked.removeAt(i);
    update();
    emit guitarEvent(key.noteName, key.octave, false);
}

void TGuitarWidget::drawButton(QPainter &p, const TGuitarKey &key, const QPixmap &button)
{
    if (!key.hasPlace() || m_buttonSize.width() < 0)
        return;
    const int bw = m_buttonSize.width(), bh = m_buttonSize.height();
    // The same centre as placeCentre, less half the button.
    const int top = int(key.stringRow * m_stringSpacing + m_topMargin + m_stringSpacing / 2 - bh / 2);
    const int left = key.fret == 0 ? (m_fretEdges.at(0) - 4) / 2 - bw / 2
                                   : m_fretEdges.at(key.fret - 1)
                                         + (m_fretEdges.at(key.fret) - m_fretEdges.at(key.fret - 1) - 2) / 2 - bw / 2;
    p.drawPixmap(left, top, button);
    if (!key.name.isEmpty()) {
        p.setPen(QPen(Qt::white, 0));
        p.setBrush(Qt::transparent);
        p.drawText(QRect(left, top, bw + 1, bh + 1), Qt::AlignCenter, key.name);
    }
}

void TGuitarWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, m_fretboard);
    for (const TGuitarKey &key : m_marked)
        drawButton(p, key, m_blueButton);
}

TGuitarWidgetDesktop::TGuitarWidgetDesktop(QWidget *parent, Qt::WindowFlags flags) : TGuitarWidget(parent, flags)
{
    initWidgetArtwork();
}

void TGuitarWidgetDesktop::layoutFor(const QSize &screen, qreal ratio)
{
    // showEvent passes 1 or 2, which is also the ratio set on the image, so the files are read
    // again only after a change or a failed load.
    if (m_srcFretboard.isNull() || m_srcFretboard.devicePixelRatio() != ratio) {
        const bool twin = ratio >= 2;
        m_srcFretboard = QPixmap(twin ? QStringLiteral(":/images/guitar@2x.jpg") : QStringLiteral(":/images/guitar.jpg"));
        m_srcFretboard.setDevicePixelRatio(twin ? 2 : 1);
        m_srcBlue = QPixmap(QStringLiteral(":/images/guitar_notebutton_blue.png"));
        m_srcBlack = QPixmap(QStringLiteral(":/images/guitar_notebutton_black.png"));
    }
    if (screen == m_screenSize && ratio == m_ratio)
        return;
    m_screenSize = screen;
    m_ratio = ratio;
    QList<TPitch> carried;
    if (screen.width() > 0)
        markedNotes(carried);
    const qreal r = m_srcFretboard.devicePixelRatio();
    const int logicalW = int(m_srcFretboard.width() / r);
    const int logicalH = int(m_srcFretboard.height() / r);
    const int available = instrumentAvailableWidth(screen, logicalH);
    // The artwork is shrunk but never enlarged: 1193 available for a neck 2386 wide gives 0.5,
    // while more room than the neck needs gives 1.
    const double scale = available >= 1 && logicalW >= available && logicalW > 0 ? double(available) / logicalW : 1;
    auto scaled = [scale](const QPixmap &src) {
        if (src.isNull())
            return src;
        QPixmap p = src.scaled(QSize(qRound(src.width() * scale), qRound(src.height() * scale)), Qt::KeepAspectRatio,
                               Qt::SmoothTransformation);
        p.setDevicePixelRatio(src.devicePixelRatio());
        return p;
    };
    m_fretboard = scaled(m_srcFretboard);
    m_blueButton = scaled(m_srcBlue);
    m_blackButton = scaled(m_srcBlack);
    m_stringSpacing = scale * 59;
    m_topMargin = int(scale * 30);
    m_fretboardSize = m_fretboard.isNull() ? QSize(0, 0) : m_fretboard.size() / m_fretboard.devicePixelRatio();
    m_buttonSize = m_blueButton.isNull() ? QSize(0, 0) : m_blueButton.size() / m_blueButton.devicePixelRatio();
    for (int i = 0; i < 21; ++i)
        m_fretEdges[i] = int(double(fretTable[i]) * m_fretboardSize.width() / 2386);
    setFixedSize(m_fretboardSize);
    if (!carried.isEmpty())
        setNotes(carried, m_firstHeld);
    QFont f(QStringLiteral("Open Sans"));
    f.setPixelSize(qMax(1, int(m_buttonSize.height() * 0.6)));
    setFont(f);
}

void TGuitarWidgetDesktop::setKeyNames(const TPitchClassMap &names)
{
    // Stored first because keyAt spells with m_keyNames; the base call at the end stores it again
    // and repaints.
    m_keyNames = names;
    // the place under the mouse takes the new spelling; without one nothing is drawn
    if (m_hover.hasPlace()) {
        const QPoint centre = placeCentre(m_hover.stringRow, m_hover.fret);
        m_hover = keyAt(centre.x(), centre.y());
    }
    if (!m_hover.hasPlace())
        m_hover = TGuitarKey();
    TGuitarWidget::setKeyNames(names);
}

void TGuitarWidgetDesktop::setTreatAsSharp(bool value)
{
    if (m_hover.hasPlace()) {
        TPitch p;
        // The new value is passed in directly, since m_treatAsSharp changes only in the base call
        // below.
        p.fromMidi(openStrings[m_hover.stringRow] + m_hover.fret, value, m_keyNames);
        m_hover.noteName = p.noteName;
        m_hover.octave = p.octave;
        m_hover.name = noteNameToText(p.noteName);
    }
    TGuitarWidget::setTreatAsSharp(value);
}

void TGuitarWidgetDesktop::hoverAt(const QPoint &pos)
{
    if (!isEnabled())
        return;
    const TGuitarKey key = keyAt(pos.x(), pos.y());
    if (!key.samePlace(m_hover)) {
        m_hover = key;
        update();
    }
}

void TGuitarWidgetDesktop::mouseMoveEvent(QMouseEvent *event) { hoverAt(event->pos()); }

void TGuitarWidgetDesktop::mousePressEvent(QMouseEvent *event)
{
    hoverAt(event->pos());
    TGuitarWidget::mousePressEvent(event);
}

void TGuitarWidgetDesktop::mouseReleaseEvent(QMouseEvent *event)
{
    hoverAt(event->pos());
    TGuitarWidget::mouseReleaseEvent(event);
}

void TGuitarWidgetDesktop::leaveEvent(QEvent *event)
{
    TGuitarWidget::leaveEvent(event);
    if (m_hover.hasPlace()) {
        m_hover = TGuitarKey();
        update();
    }
}

void TGuitarWidgetDesktop::paintEvent(QPaintEvent *event)
{
    // The base painter is gone once this returns; a second one on the same widget could not start
    // before that. Drawn last, the hover button lies over the marks.
    TGuitarWidget::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    drawButton(p, m_hover, m_blackButton);
}

void TGuitarWidgetDesktop::showEvent(QShowEvent *event)
{
    qreal ratio = 1;
    // An embedded neck keeps -1, -1; only a window of its own passes a real screen size.
    QSize screen(-1, -1);
    QWidget *parent = parentWidget();
    if (parent && parent->window()->windowHandle()) {
        QWindow *w = parent->window()->windowHandle();
        ratio = w->devicePixelRatio() >= 2 ? 2 : 1;
        if (isWindow() && w->screen())
            screen = w->screen()->size();
    }
    layoutFor(screen, ratio);
    TGuitarWidget::showEvent(event);
    // A spontaneous show, such as restoring a minimised window, keeps the place the window had.
    if (!event->spontaneous())
        placeToolWindow(this);
}

TGuitarTab::TGuitarTab(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(140, 130);
}

void TGuitarTab::clear()
{
    for (auto &t : m_texts)
        t.clear();
    update();
}

void TGuitarTab::setStrings(const QStringList &texts)
{
    // value() gives an empty text past the end of a short list; entries after the sixth are
    // ignored.
    for (int i = 0; i < 6; ++i)
        m_texts[i] = texts.value(i);
    update();
}

void TGuitarTab::paintTab(QPainter &p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    for (int x = 20; x <= 120; x += 20)
        p.drawLine(x, 30, x, 111);
    for (int y = 30; y <= 110; y += 20)
        p.drawLine(20, y, 121, y);
    // String k is centred on x = 140 - 20 * k, so the first text belongs to the rightmost line at
    // 120 and the sixth to the leftmost at 20.
    for (int k = 1; k <= 6; ++k) {
        const QString &t = m_texts[k - 1];
        const int left = 140 - 20 * k - 8;
        if (t.isEmpty())
            continue;
        const QChar c = t.at(0);
        if (c == QLatin1Char('O')) {
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(left, 12, 16, 16);
        } else if (c == QLatin1Char('U')) {
            p.drawLine(left, 12, left + 16, 28);
            p.drawLine(left, 28, left + 16, 12);
        } else if (c == QLatin1Char('P') && t.size() >= 2 && t.at(1).isDigit()) {
            // "P3" puts a dot at y 72 to 88, in the middle of the third space, which runs from 70
            // to 90.
            const int f = t.at(1).digitValue();
            p.setBrush(Qt::black);
            p.drawEllipse(left, 20 * f + 12, 16, 16);
        } else if (c == QLatin1Char('B') && t.size() >= 3 && t.at(1).isDigit() && t.at(2).isDigit()) {
            const int f = t.at(1).digitValue();
            // "B16" as the first text puts dots at x 120 and 20 in the first space and joins them
            // by a curve from (120, 30) to (20, 30), pulled up towards (70, 0).
            const int s = t.at(2).digitValue();
            p.save();
            p.setBrush(Qt::black);
            p.drawEllipse(left, 20 * f + 12, 16, 16);
            p.drawEllipse(140 - 20 * s - 8, 20 * f + 12, 16, 16);
            QPainterPath curve;
            const QPointF a(left + 8, 20 * f + 10), b(140 - 20 * s, 20 * f + 10);
            curve.moveTo(a);
            curve.quadTo(QPointF((a.x() + b.x()) / 2, 20 * f - 20), b);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::black, 0));
            p.drawPath(curve);
            p.restore();
        }
    }
}

void TGuitarTab::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintTab(p);
}
