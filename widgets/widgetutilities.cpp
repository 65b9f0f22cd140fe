/*
 * Stateless helpers that place and lay out widgets, read their scale, style and font data, and set
 * button texts and enabled states, plus a scope guard that freezes repainting. Most accept a null
 * widget and then do nothing or return a neutral value. The guard alone carries state, from its
 * constructor to its destructor.
 */
#include "widgets/widgetutilities.h"

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWindow>
#include <QWizard>

TUpdatesLock::TUpdatesLock(QWidget *widget)
    : m_widget(widget)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (widget) {
        // The earlier state is kept so that locks can nest: an inner lock finds updates off and
        // leaves them off, and the outer one turns them on again.
        m_updatesWereEnabled = widget->updatesEnabled();
        widget->setUpdatesEnabled(false);
    }
}

TUpdatesLock::~TUpdatesLock()
{
    // The widget may have been destroyed meanwhile, which clears the pointer. The cursor is
    // restored regardless, since override cursors form a stack and each push needs its pop.
    if (m_widget)
        m_widget->setUpdatesEnabled(m_updatesWereEnabled);
    QApplication::restoreOverrideCursor();
}

// Centres the widget over the reference, its window frame included. With a reference of 1000x800
// at (100,100), margin 20, borders of 8 and a title bar of 31, the area is 944x721 at (128,151); a
// maximum of 600x400 then puts the frame at (292,280).
void fitToMainWindow(QWidget *widget, QWidget *reference, const QSize &maximumSize, int margin)
{
    if (!widget)
        return;
    if (!reference) {
        for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
            if (w->inherits("QMainWindow")) {
                reference = w;
                break;
            }
        }
        // Without a main window among the ancestors the direct parent serves; with no parent
        // either, the widget stays as it is.
        if (!reference)
            reference = widget->parentWidget();
    }
    if (!reference)
        return;

    QRect area(reference->mapToGlobal(QPoint(0, 0)), reference->size());
    area.adjust(margin, margin, -margin, -margin);
    const QRect frame = widget->frameGeometry();
    const QRect inner = widget->geometry();
    const int frameLeft = inner.left() - frame.left();
    const int frameTop = inner.top() - frame.top();
    const int frameRight = frame.right() - inner.right();
    const int frameBottom = frame.bottom() - inner.bottom();
    area.adjust(frameLeft, frameTop, -frameRight, -frameBottom);

    QSize size = area.size();
    // A default-constructed QSize is invalid and so sets no limit.
    if (maximumSize.isValid())
        size = size.boundedTo(maximumSize);
    widget->resize(size);
    // Read back because the widget's own minimum or maximum size may have overruled the request.
    size = widget->size();

    int x = area.left() + (area.width() - size.width()) / 2 - frameLeft;
    int y = area.top() + (area.height() - size.height()) / 2 - frameTop;
    if (QScreen *screen = reference->screen()) {
        const QRect available = screen->availableGeometry();
        // Only left and top are held on the screen, so an oversized window runs off to the right
        // or bottom and its title bar stays in reach.
        x = qMax(x, available.left());
        y = qMax(y, available.top());
    }
    widget->move(x, y);
}

void updateLayoutsRecursively(QWidget *widget)
{
    if (!widget)
        return;
    const QList<QWidget *> children = widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // Children go first, so that this widget's layout works with their renewed size hints.
    for (QWidget *child : children)
        updateLayoutsRecursively(child);
    if (QLayout *layout = widget->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

qreal devicePixelRatioOf(const QWidget *widget)
{
    if (widget) {
        if (const QWidget *window = widget->window()) {
            if (QWindow *handle = window->windowHandle())
                return handle->devicePixelRatio();
        }
    }
    // A window has no handle until its native window is created, so the application's ratio stands
    // in.
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

qreal logicalDpiScale(const QWidget *widget)
{
    // 96 dpi counts as 1.0, so 144 dpi gives 1.5.
    return widget ? widget->logicalDpiX() / 96.0 : 1.0;
}

bool isHighDpi(const QWidget *widget)
{
    return widget && widget->logicalDpiX() >= 192;
}

int scrollBarExtent(const QScrollBar *scrollBar)
{
    if (!scrollBar)
        return 0;
    QStyleOptionSlider option;
    option.initFrom(scrollBar);
    option.orientation = scrollBar->orientation();
    return scrollBar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, &option, scrollBar);
}

QFont resolvedFont(const QFont &font)
{
    // QFontInfo describes the font really matched, so a family that is not installed comes back as
    // its substitute.
    const QFontInfo info(font);
    QFont result(info.family(), info.pointSize(), info.weight(), info.italic());
    result.setFixedPitch(info.fixedPitch());
    result.setOverline(info.overline());
    result.setStrikeOut(info.strikeOut());
    result.setStyle(info.style());
    result.setStyleHint(info.styleHint());
    result.setUnderline(info.underline());
    return result;
}

bool isForceDisabled(const QWidget *widget)
{
    // Set when the widget itself was disabled, not when it is merely greyed out through its
    // parent.
    return widget && widget->testAttribute(Qt::WA_ForceDisabled);
}

void translateWizardButtons(QWizard *wizard, QString *nextText, QString *finishText)
{
    if (!wizard)
        return;
    const bool classic = wizard->wizardStyle() == QWizard::ClassicStyle;
    const QString next = classic ? QCoreApplication::translate("QWizard", "&Next >")
                                 : QCoreApplication::translate("QWizard", "&Next");
    const QString finish = QCoreApplication::translate("QWizard", "&Finish");
    const QString back = QCoreApplication::translate("QWizard", "< &Back");
    const QString cancel = QCoreApplication::translate("QWizard", "Cancel");
    const struct { QWizard::WizardButton which; const QString *text; } buttons[] = {
        {QWizard::NextButton, &next}, {QWizard::FinishButton, &finish},
        {QWizard::BackButton, &back}, {QWizard::CancelButton, &cancel},
    };
    for (const auto &b : buttons) {
        if (QAbstractButton *button = wizard->button(b.which))
            button->setText(*b.text);
    }
    // The returned texts are for use in running text: "&Next >" becomes "Next".
    auto plain = [](QString text) {
        text.remove(QLatin1Char('&'));
        text.remove(QStringLiteral(" >"));
        return text;
    };
    if (nextText)
        *nextText = plain(next);
    if (finishText)
        *finishText = plain(finish);
}

QSize scaledSize(const QSize &size, qreal factor)
{
    // Guards the division; the size comes back unscaled.
    if (factor <= 0)
        return size;
    return QSize(int(std::round(size.width() / factor)), int(std::round(size.height() / factor)));
}

void setSwitchedEnabled(QAction *action, bool applies, bool allowed, const QString &toolTip, const QString &reason)
{
    if (!action)
        return;
    action->setEnabled(applies && allowed);
    // Something allowed that does not apply is disabled but keeps its usual tip.
    action->setToolTip(allowed ? toolTip : reason);
}

void setSwitchedEnabled(QWidget *widget, bool applies, bool allowed, const QString &toolTip, const QString &reason)
{
    if (!widget)
        return;
    widget->setEnabled(applies && allowed);
    widget->setToolTip(allowed ? toolTip : reason);
}
