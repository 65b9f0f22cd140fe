#pragma once

// Small widget helpers: an updates lock, fitting and relayout, device pixel
// ratios, scroll-bar extents, resolved fonts, wizard button texts and the
// controls a school's switches turn off.

#include <QPointer>
#include <QSize>
#include <QString>

class QAction;
class QFont;
class QScrollBar;
class QWidget;
class QWizard;

// Shows the wait cursor and suspends a widget's updates while it lives.
class TUpdatesLock
{
public:
    explicit TUpdatesLock(QWidget *widget);
    ~TUpdatesLock();
    TUpdatesLock(const TUpdatesLock &) = delete;
    TUpdatesLock &operator=(const TUpdatesLock &) = delete;

private:
    QPointer<QWidget> m_widget;
    bool m_updatesWereEnabled = true;
};

void fitToMainWindow(QWidget *widget, QWidget *reference, const QSize &maximumSize, int margin);
void updateLayoutsRecursively(QWidget *widget);
qreal devicePixelRatioOf(const QWidget *widget);
qreal logicalDpiScale(const QWidget *widget);
// Each side divided by the factor, rounded to the nearest whole number.
QSize scaledSize(const QSize &size, qreal factor);
bool isHighDpi(const QWidget *widget);
int scrollBarExtent(const QScrollBar *scrollBar);
QFont resolvedFont(const QFont &font);
bool isForceDisabled(const QWidget *widget);
// An action or control the school's service may turn off: enabled when it
// applies and is allowed; while not allowed its tool tip gives the reason.
void setSwitchedEnabled(QAction *action, bool applies, bool allowed, const QString &toolTip, const QString &reason);
void setSwitchedEnabled(QWidget *widget, bool applies, bool allowed, const QString &toolTip, const QString &reason);
void translateWizardButtons(QWizard *wizard, QString *nextText = nullptr, QString *finishText = nullptr);

// Sets a page's "updating" flag for the life of the scope and restores it,
// so the page's slots ignore the changes the page makes itself.
struct TUpdatingFlag
{
    explicit TUpdatingFlag(bool &flag) : flag(flag), old(flag) { flag = true; }
    ~TUpdatingFlag() { flag = old; }
    TUpdatingFlag(const TUpdatingFlag &) = delete;
    TUpdatingFlag &operator=(const TUpdatingFlag &) = delete;
    bool &flag;
    bool old;
};
