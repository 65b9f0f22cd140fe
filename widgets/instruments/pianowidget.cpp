#include "widgets/instruments/pianowidget.h"

#include "core/localetext.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "widgets/artwork.h"

namespace {

bool isWhite(int midi)
{
    switch (midi % 12) {
    case 1: case 3: case 6: case 8: case 10: return false;
    default: return true;
    }
}

int blackShift(int pc)
{
    switch (pc) {
    case 1: return 4;
    case 3: return 2;
    case 6: return 4;
    case 8: return 3;
    case 10: return 2;
    default: return 0;
    }
}

QPixmap scaledPixmap(const QPixmap &src, qreal scale)
{
    if (src.isNull())
        return src;
    const QSize size(qRound(src.width() * scale), qRound(src.height() * scale));
    QPixmap p = src.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.setDevicePixelRatio(src.devicePixelRatio());
    return p;
}

} // namespace

TPianoKey TPianoKey::fromMidi(int midi, bool sharp, const TPitchClassMap &keyNames)
{
    TPianoKey key;
    if (midi < 21 || midi > 105)
        return key;
    TPitch pitch;
    pitch.fromMidi(midi, sharp, keyNames);
    key.midiNumber = midi;
    key.noteName = pitch.noteName;
    key.octave = pitch.octave;
    key.name = noteNameToText(pitch.noteName);
    return key;
}

TPianoKey TPianoKey::fromNote(const TPitch &pitch)
{
    TPianoKey key;
    if (pitch.isNone())
        return key;
    const int midi = pitch.midiNote();
    if (midi < 21 || midi > 105)
        return key;
    key.midiNumber = midi;
    key.noteName = pitch.noteName;
    key.octave = pitch.octave;
    key.name = noteNameToText(pitch.noteName);
    return key;
}

int instrumentAvailableWidth(const QSize &screen, int pictureHeight)
{
    double available = 0;
    if (screen.width() > 1280)
        available = screen.width() * 0.75;
    else if (screen.width() >= 1)
        available = screen.width() - 50;
    const double quarter = screen.height() / 4.0;
    if (available > 0 && pictureHeight > quarter && pictureHeight > 0)
        available = quarter / pictureHeight * available;
    return int(available);
}

TPianoWidget::TPianoWidget(QWidget *parent, Qt::WindowFlags flags) : TToolWindow(parent, flags)
{
    setObjectName(QStringLiteral("PianoWidget"));
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setWeight(75);
}

int TPianoWidget::indexOfMark(int midi) const
{
    for (int i = 0; i < m_marked.size(); ++i)
        if (m_marked.at(i).midiNumber == midi)
            return i;
    return -1;
}

void TPianoWidget::markNote(const TPitch &pitch, bool held)
{
    TPianoKey key = TPianoKey::fromNote(pitch);
    if (!key.isValid() || indexOfMark(key.midiNumber) >= 0)
        return;
    key.velocity = 80;
    key.held = held;
    m_marked.append(key);
    update();
}

void TPianoWidget::unmarkNote(const TPitch &pitch)
{
    const TPianoKey key = TPianoKey::fromNote(pitch);
    const int i = key.isValid() ? indexOfMark(key.midiNumber) : -1;
    if (i < 0)
        return;
    m_marked.removeAt(i);
    update();
}

void TPianoWidget::clearNotes()
{
    m_marked.clear();
    m_pressedKey = -1;
    update();
}

void TPianoWidget::setNotes(const QList<TPitch> &pitches, bool firstHeld)
{
    clearNotes();
    for (int i = 0; i < pitches.size(); ++i)
        markNote(pitches.at(i), i == 0 ? firstHeld : true);
}

void TPianoWidget::markedNotes(QList<TPitch> &pitches) const
{
    for (const TPianoKey &key : m_marked) {
        const TPitch p(key.noteName, key.octave);
        if (!pitches.contains(p))
            pitches.append(p);
    }
}

void TPianoWidget::setKeyNames(const TPitchClassMap &names)
{
    m_keyNames = names;
    update();
}

void TPianoWidget::setTreatAsSharp(bool value)
{
    if (m_treatAsSharp == value)
        return;
    m_treatAsSharp = value;
    update();
}

int TPianoWidget::overhang(int key) const
{
    const int t = blackShift(((key % 12) + 12) % 12);
    int c = m_gap + (t * m_blackWidth) / 6;
    if (t == 4)
        c -= 2;
    return c;
}

TPianoKey TPianoWidget::keyAt(int x, int y) const
{
    const int column = m_columnWidth < 1 ? 0 : x / m_columnWidth;
    int key;
    int white;
    if (m_oneOctave) {
        static const int offsets[7] = {0, 2, 4, 5, 7, 9, 11};
        key = (offsets[column % 7] + m_lowest) % 12 + 12 * (column / 7 + m_lowest / 12);
    } else {
        static const int offsets[7] = {0, 2, 3, 5, 7, 8, 10};
        key = (offsets[column % 7] + m_lowest) % 12 + 12 * ((column + 5) / 7 + 1);
    }
    key = qBound(m_lowest, key, m_highest);
    white = key % 12;
    bool black = false;
    if (y < m_blackHeight) {
        const int xr = x - column * m_columnWidth;
        const bool hasLeft = white == 2 || white == 4 || white == 7 || white == 9 || white == 11;
        const bool hasRight = white == 0 || white == 2 || white == 5 || white == 7 || white == 9;
        if (xr < m_blackWidth - overhang(key - 1) && key > m_lowest && hasLeft) {
            key -= 1;
            black = true;
        } else if (xr > m_columnWidth - overhang(key + 1) && key < m_highest && hasRight) {
            key += 1;
            black = true;
        }
    }
    const int h = black ? m_blackHeight : m_whiteHeight;
    const int velocity = h < 1 ? 80 : y * 77 / h + 50;
    TPianoKey result = TPianoKey::fromMidi(key, m_treatAsSharp, m_keyNames);
    result.held = true;
    result.velocity = velocity;
    return result;
}

void TPianoWidget::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    const TPianoKey key = keyAt(event->pos().x(), event->pos().y());
    if (!key.isValid())
        return;
    const int i = indexOfMark(key.midiNumber);
    if (!m_sticky || i < 0) {
        if (i < 0)
            m_marked.append(key);
        m_pressedKey = key.midiNumber;
        update();
        emit pianoEvent(key.noteName, key.octave, key.velocity);
    } else if (m_marked.at(i).held) {
        const TPianoKey marked = m_marked.takeAt(i);
        update();
        emit pianoEvent(marked.noteName, marked.octave, 0);
    }
}

void TPianoWidget::mouseReleaseEvent(QMouseEvent *)
{
    if (!isEnabled() || m_sticky || m_pressedKey < 0)
        return;
    // The release ends the note the press sounded, wherever the pointer is now.
    const int midi = m_pressedKey;
    m_pressedKey = -1;
    const int i = indexOfMark(midi);
    TPianoKey key = i >= 0 ? m_marked.takeAt(i) : TPianoKey::fromMidi(midi, m_treatAsSharp, m_keyNames);
    update();
    emit pianoEvent(key.noteName, key.octave, 0);
}

QString TPianoWidget::keyLabel(int midi)
{
    return midi % 12 == 0 ? TLocaleText::keyboardPitch(noteNameToText(TNoteNameClass::nnC), midi / 12) : QString();
}

void TPianoWidget::paintEvent(QPaintEvent *event)
{
    TToolWindow::paintEvent(event);
    QPainter p(this);
    p.setFont(m_font);
    p.setPen(QColor(180, 180, 180));
    const int baseline = m_whiteHeight - 10;
    int x = m_gap / 2;
    for (int k = m_lowest; k <= m_highest; ++k) {
        if (!isWhite(k))
            continue;
        p.drawPixmap(x, 0, isMarked(k) ? m_whiteMarked : m_white);
        if (k % 12 == 0) {
            const QString label = keyLabel(k);
            p.drawText(x + (m_columnWidth - p.fontMetrics().horizontalAdvance(label)) / 2, baseline, label);
        }
        x += m_columnWidth;
    }
    x = m_gap / 2;
    for (int k = m_lowest; k <= m_highest; ++k) {
        if (isWhite(k)) {
            x += m_columnWidth;
            continue;
        }
        p.drawPixmap(x - overhang(k), 0, isMarked(k) ? m_blackMarked : m_black);
    }
}

TPianoWidgetDesktop::TPianoWidgetDesktop(QWidget *parent, Qt::WindowFlags flags) : TPianoWidget(parent, flags)
{
    initWidgetArtwork();
    m_gap = 1;
}

void TPianoWidgetDesktop::setOneOctave(bool value)
{
    if (m_oneOctave == value)
        return;
    m_oneOctave = value;
    m_lowest = value ? 60 : 21;
    m_highest = value ? 72 : 105;
    if (!m_shown)
        layoutKeys(true);
    update();
}

void TPianoWidgetDesktop::layoutKeys(bool force)
{
    qreal ratio = devicePixelRatioF() != 0 ? 2 : 1;
    QSize screen(-1, -1);
    QWidget *parent = parentWidget();
    if (isWindow() && parent && parent->window()->windowHandle()) {
        QWindow *w = parent->window()->windowHandle();
        ratio = w->devicePixelRatio() >= 2 ? 2 : 1;
        if (w->screen())
            screen = w->screen()->size();
    } else if (devicePixelRatioF() < 2) {
        ratio = 1;
    }
    layoutFor(screen, ratio, force);
}

void TPianoWidgetDesktop::layoutFor(const QSize &screen, qreal ratio, bool force)
{
    if (m_srcWhite.isNull() || m_srcWhite.devicePixelRatio() != ratio) {
        const QString r = ratio >= 2 ? QStringLiteral("@2x") : QString();
        auto load = [&](const char *name) {
            QPixmap pm(QStringLiteral(":/images/%1%2.png").arg(QLatin1String(name), r));
            if (pm.isNull() && !r.isEmpty())
                pm = QPixmap(QStringLiteral(":/images/%1.png").arg(QLatin1String(name)));
            else
                pm.setDevicePixelRatio(ratio);
            return pm;
        };
        m_srcBlackMarked = load("pianoblack_touch");
        m_srcBlack = load("pianoblack");
        m_srcWhiteMarked = load("pianowhite_touch");
        m_srcWhite = load("pianowhite");
    }
    if (!force && screen == m_screenSize && ratio == m_ratio)
        return;
    m_screenSize = screen;
    m_ratio = ratio;
    const qreal r = m_srcWhite.devicePixelRatio() > 0 ? m_srcWhite.devicePixelRatio() : 1;
    const int whiteW = int(m_srcWhite.width() / r);
    const int whiteH = int(m_srcWhite.height() / r);
    const int naturalColumn = m_gap + whiteW;
    int whiteCount = 0;
    if (m_oneOctave) {
        whiteCount = 8;
    } else {
        for (int k = m_lowest; k <= m_highest; ++k)
            whiteCount += isWhite(k) ? 1 : 0;
    }
    const int available = instrumentAvailableWidth(screen, whiteH);
    m_scale = 1;
    if (available >= 1 && naturalColumn * whiteCount > available)
        m_scale = double(available) / (naturalColumn * whiteCount);
    m_blackMarked = scaledPixmap(m_srcBlackMarked, m_scale);
    m_black = scaledPixmap(m_srcBlack, m_scale);
    m_whiteMarked = scaledPixmap(m_srcWhiteMarked, m_scale);
    m_white = scaledPixmap(m_srcWhite, m_scale);
    const qreal dr = m_white.devicePixelRatio() > 0 ? m_white.devicePixelRatio() : 1;
    m_blackWidth = int(m_black.width() / dr);
    m_blackHeight = int(m_black.height() / dr);
    m_whiteHeight = int(m_white.height() / dr);
    m_columnWidth = m_gap + int(m_white.width() / dr);
    setFixedSize(whiteCount * m_columnWidth, m_whiteHeight);
    m_font.setPixelSize(qMax(1, int(m_scale * 20)));
}

void TPianoWidgetDesktop::showEvent(QShowEvent *event)
{
    m_shown = true;
    layoutKeys(false);
    TPianoWidget::showEvent(event);
    if (!event->spontaneous())
        placeToolWindow(this);
}
