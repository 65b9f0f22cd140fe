/*
 * Clickable picture labels, a painted lamp and a microphone picture that reflects recording. A
 * label keeps its source picture in m_picture and hands QLabel either that or a shrunken copy:
 * setImage goes through loadImage, which picks the file for the screen's pixel ratio, and on to
 * fitImage. Until the first show the label has no final size or screen, so m_shown holds fitting
 * back and showEvent does it. Hover and selection are properties a style sheet can match, so
 * changing them needs a repolish.
 */
#include "widgets/labelwidget.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "widgets/artwork.h"

namespace {
// Style sheet rules that test a property are matched when the widget is polished; without this
// round a changed property would keep the old look.
void repolish(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
    w->update();
}

QString twinName(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name + QStringLiteral("@2x") : name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}
} // namespace

TLabelWidget::TLabelWidget(QWidget *parent) : QLabel(parent)
{
    initWidgetArtwork();
    setProperty("hovered", false);
    repolish(this);
}

void TLabelWidget::setSelected(bool value)
{
    m_selected = value;
    repolish(this);
}

void TLabelWidget::setResizeImageToFit(bool value)
{
    m_resizeImageToFit = value;
    updateGeometry();
    if (m_shown)
        fitImage();
}

void TLabelWidget::setImage(const QString &name)
{
    m_picture = QPixmap();
    m_imageName = name;
    // The application's ratio serves until there is a window to ask; showEvent loads again if the
    // window's ratio differs.
    qreal ratio = qApp->devicePixelRatio();
    if (m_shown && window()->windowHandle())
        ratio = window()->windowHandle()->devicePixelRatio();
    loadImage(ratio, true);
}

void TLabelWidget::loadImage(qreal ratio, bool force)
{
    if (m_imageName.isEmpty())
        return;
    if (!m_picture.isNull() && m_picture.devicePixelRatio() == ratio && !force)
        return;
    QString path = m_imageName;
    qreal pictureRatio = 1;
    // Ratio 3 takes the @2x file and marks it 2; ratio 1.5, or a missing twin, takes the plain
    // file at 1. A twin 80 pixels wide thus lays out as 40 units.
    if (ratio >= 2 && QFile::exists(twinName(m_imageName))) {
        path = twinName(m_imageName);
        pictureRatio = 2;
    }
    m_picture = QPixmap(path);
    m_picture.setDevicePixelRatio(pictureRatio);
    QLabel::setPixmap(m_picture);
    updateGeometry();
    if (m_shown)
        fitImage();
}

void TLabelWidget::setPixmap(const QPixmap &picture)
{
    m_picture = picture;
    QLabel::setPixmap(picture);
    updateGeometry();
    if (m_shown)
        fitImage();
}

// Shrinks but never enlarges. Works in logical units: a 200x100 picture in a 100x40 label first
// becomes 100x50 for the width, then 80x40 for the height; at ratio 2 that is scaled to 160x80
// pixels. Each pass starts from m_picture, so repeated resizing does not add up blur and a label
// that grows gets its detail back.
void TLabelWidget::fitImage()
{
    if (m_picture.isNull())
        return;
    const qreal r = m_picture.devicePixelRatio();
    int w = int(m_picture.width() / r);
    int h = int(m_picture.height() / r);
    bool scaled = false;
    if (width() < w && w > 0) {
        h = h * width() / w;
        w = width();
        scaled = true;
    }
    if (height() < h && h > 0) {
        w = w * height() / h;
        h = height();
        scaled = true;
    }
    if (scaled) {
        QPixmap p = m_picture.scaled(QSize(int(w * r), int(h * r)), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.setDevicePixelRatio(r);
        QLabel::setPixmap(p);
    } else {
        QLabel::setPixmap(m_picture);
    }
}

// Width the picture takes at the label's minimum height: height 40 and a 200x100 picture give 80.
int TLabelWidget::scaledWidth() const
{
    const qreal r = m_picture.isNull() ? 1 : m_picture.devicePixelRatio();
    const int h = int(m_picture.height() / r);
    if (m_resizeImageToFit && h > 0)
        return minimumHeight() * int(m_picture.width() / r) / h;
    return minimumWidth();
}

// QLabel would ask for the size of its pixmap and keep the layout from making the label smaller;
// 1x1 leaves the size to the layout, and resizeEvent fits the picture to it.
QSize TLabelWidget::sizeHint() const
{
    return m_resizeImageToFit && !m_picture.isNull() ? QSize(1, 1) : QLabel::sizeHint();
}

QSize TLabelWidget::minimumSizeHint() const
{
    return m_resizeImageToFit && !m_picture.isNull() ? QSize(1, 1) : QLabel::minimumSizeHint();
}

// A disabled widget normally lets mouse and touch input pass on to its parent. Returning true ends
// it here, so a click on a disabled label does not act on what lies behind it.
bool TLabelWidget::event(QEvent *e)
{
    if (!isEnabled()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: case QEvent::Wheel: case QEvent::ContextMenu: case QEvent::TabletPress:
        case QEvent::TabletRelease: case QEvent::TabletMove: case QEvent::TouchBegin: case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            break;
        }
    }
    return QLabel::event(e);
}

void TLabelWidget::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    emit clicked();
    emit clickedValue(m_intValue);
}

// The focus policy is also the switch itself: the key, focus and leave handlers test it instead of
// a separate flag.
void TLabelWidget::setChoosableByKeyboard(bool on)
{
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void TLabelWidget::keyPressEvent(QKeyEvent *e)
{
    // The keypad bit is masked out so that Enter on the number pad counts; with Shift, Ctrl or Alt
    // held the key goes on to QLabel.
    if (focusPolicy() == Qt::NoFocus || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QLabel::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        e->accept();
        emit clicked();
        emit clickedValue(m_intValue);
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        e->accept();
        focusNextPrevChild(true);
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
        e->accept();
        focusNextPrevChild(false);
        return;
    default:
        QLabel::keyPressEvent(e);
    }
}

void TLabelWidget::focusInEvent(QFocusEvent *e)
{
    QLabel::focusInEvent(e);
    if (focusPolicy() != Qt::NoFocus && !m_hovered)
        setHovered(true);
}

void TLabelWidget::focusOutEvent(QFocusEvent *e)
{
    QLabel::focusOutEvent(e);
    if (m_hovered && !underMouse())
        setHovered(false);
}

void TLabelWidget::setHovered(bool value)
{
    m_hovered = value ? 1 : 0;
    setProperty("hovered", value);
    repolish(this);
}

void TLabelWidget::enterEvent(QEvent *e)
{
    QLabel::enterEvent(e);
    if (isEnabled() && window()->isActiveWindow())
        setHovered(true);
}

void TLabelWidget::leaveEvent(QEvent *e)
{
    QLabel::leaveEvent(e);
    // a label chosen by keyboard keeps its look while it has the focus
    if (m_hovered && !(hasFocus() && focusPolicy() != Qt::NoFocus))
        setHovered(false);
}

void TLabelWidget::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    if (m_resizeImageToFit && !m_picture.isNull())
        fitImage();
}

void TLabelWidget::showEvent(QShowEvent *e)
{
    QLabel::showEvent(e);
    if (m_shown)
        return;
    // Set before loadImage, which fits the picture only when this is true; it also keeps later
    // shows from connecting a second time.
    m_shown = true;
    if (QWindow *w = window()->windowHandle()) {
        loadImage(w->devicePixelRatio(), false);
        connect(w, &QWindow::screenChanged, this, [this](QScreen *screen) {
            if (screen)
                loadImage(screen->devicePixelRatio(), false);
        });
    }
    fitImage();
}

TLedWidget::TLedWidget(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(12, 12);
}

void TLedWidget::setColorOff(QColor value) { m_colorOff = value; update(); }
void TLedWidget::setColorOn(QColor value) { m_colorOn = value; update(); }
void TLedWidget::setValue(bool value) { m_value = value; update(); }
void TLedWidget::toggleValue() { m_value = !m_value; update(); }

void TLedWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = p.pen().width() == 0 ? 1 : p.pen().width();
    // A 12x12 lamp with a pen of 1 leaves d = 10 and a circle from 1 to 11, so the outline is not
    // cut off.
    const int d = qMin(width(), height()) - 2 * w;
    if (d <= 0)
        return;
    const QRectF circle((width() - d) / 2, (height() - d) / 2, d, d);
    QColor lamp = m_value ? m_colorOn : m_colorOff;
    QColor outline = Qt::black;
    if (!isEnabled()) {
        lamp = Qt::lightGray;
        outline = Qt::darkGray;
    }
    QRadialGradient g(circle.left() + d / 3.0, circle.top() + d / 3.0, d / 2.0);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, lamp);
    p.setBrush(g);
    p.setPen(QPen(outline, w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawEllipse(circle);
}

TMicrophoneImage::TMicrophoneImage(QWidget *parent) : QWidget(parent), m_label(new TLabelWidget(this))
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_label->setFrameShape(QFrame::NoFrame);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setImage(QStringLiteral(":/images/microphone.png"));
    auto *layout = new QVBoxLayout(this);
    // The ring reaches 6 beyond the label and half its pen adds 1.5, so 8 leaves room for it.
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_label, 0, Qt::AlignCenter);
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    connect(hub, &TMidiHub::waveInputRecordingHasStarted, this, [this] { setListening(true); });
    connect(hub, &TMidiHub::waveInputRecordingHasStopped, this, [this] { setListening(false); });
    // Recording may have begun before this widget existed, and then no start signal would come.
    setListening(hub->isWaveInputRecording());
}

void TMicrophoneImage::setListening(bool listening)
{
    m_listening = listening;
    setProperty("listening", listening);
    setToolTip(listening ? tr("Listening") : QString());
    update();
}

void TMicrophoneImage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setToolTip(m_listening ? tr("Listening") : QString());
}

// A parent is painted before its children, so the ring ends up behind the picture.
void TMicrophoneImage::paintEvent(QPaintEvent *)
{
    if (!m_listening)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(m_label->geometry())
                            .adjusted(-6, -6, 6, 6)
                            .intersected(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    p.setBrush(QColor(220, 40, 40, 45));
    p.setPen(QPen(QColor(200, 30, 30), 3));
    p.drawRoundedRect(ring, 10, 10);
}
