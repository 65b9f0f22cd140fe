/*
 * Keeps one progress window for the whole program and lets scoped tasks borrow it. A task's
 * constructor creates the window if there is none, saves its caption, animation and busy state,
 * and applies its own; the destructor puts them back, so nested tasks must end in reverse order.
 * Most updates to the window also process pending events so that it repaints during blocking work.
 * Other code can run at those points and may destroy the window, which is why tasks hold it in a
 * QPointer and test it again after such calls.
 */
#include "widgets/progress.h"

#include <QSet>

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

QPointer<TProgressForm> &sharedForm()
{
    // A QPointer turns null by itself when the window is deleted, for instance along with its
    // parent, and the next task that shows progress then creates a new one.
    static QPointer<TProgressForm> form;
    return form;
}

const Qt::WindowFlags progressFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                                      | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

TProgressForm *currentProgressForm()
{
    return sharedForm().data();
}

// Tasks in scope that use the shared window.
static QSet<const TLongRunningTask *> &runningTasks()
{
    static QSet<const TLongRunningTask *> tasks;
    return tasks;
}

bool hasProgressForm()
{
    return !sharedForm().isNull();
}

int progressAnimationFor(bool cloud)
{
    return cloud ? TProgressForm::animCloud : TProgressForm::animNetwork;
}

// ---------------------------------------------------------------------------

TProgressForm::TProgressForm(QWidget *parent, const QString &caption, bool busy, int animationKind)
    : TKorvunForm(parent, progressFlags), m_busy(busy), m_animationKind(animationKind)
{
    setObjectName(QStringLiteral("TProgressForm"));
    m_movie = new QMovie(this);
    resize(815, 345);

    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_movieLabel = new QLabel(this);
    m_movieLabel->setObjectName(QStringLiteral("movie"));
    layout->addWidget(m_movieLabel);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto *inner = new QVBoxLayout(frame);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    m_message = new QLabel(frame);
    m_message->setObjectName(QStringLiteral("progressMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    inner->addWidget(m_message);
    m_progressBar = new QProgressBar(frame);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    // With minimum and maximum both 0 the bar shows a busy indicator until a real range is set.
    m_progressBar->setMaximum(0);
    m_progressBar->setValue(-1);
    m_progressBar->setTextVisible(false);
    inner->addWidget(m_progressBar);
    m_btnCancel = new QPushButton(frame);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // a key typed while the window shows is meant for the window behind: only a click cancels
    m_btnCancel->setFocusPolicy(Qt::NoFocus);
    m_btnCancel->setAutoDefault(false);
    inner->addWidget(m_btnCancel, 0, Qt::AlignRight);
    layout->addWidget(frame, 1, Qt::AlignVCenter);

    auto *buttonGroup = new QWidget(this);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->setMinimumHeight(30);
    auto *groupLayout = new QHBoxLayout(buttonGroup);
    groupLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    groupLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buttonGroup);

    connect(m_btnCancel, &QPushButton::clicked, this, &TProgressForm::on_btnCancel_clicked);

    retranslateUi();
    m_progressBar->hide();
    setWindowTitle(QStringLiteral(" "));
    m_message->setText(caption);
    m_btnCancel->setVisible(!busy);
    loadAnimation();
    setWindowModality(Qt::ApplicationModal);
    // the keyboard stays with the window behind: what is typed meanwhile is its
    setAttribute(Qt::WA_ShowWithoutActivating);
}

TProgressForm::~TProgressForm() = default;

void TProgressForm::retranslateUi()
{
    m_message->setProperty("style", tr("progressLabel"));
    m_btnCancel->setText(tr("Cancel"));
}

void TProgressForm::processPendingEvents()
{
    // Timers and repaints still run here, so slots may be entered from inside the caller. Withheld
    // user input is not lost: it stays queued until events are processed without these flags.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

void TProgressForm::hideForm()
{
    // Cleared as well as hiding, so that a delayed timer_show still pending does not bring the
    // window back.
    m_showAllowed = false;
    hide();
}

void TProgressForm::resetCancel()
{
    // Makes the window ready for another run: showing is allowed again, the cancelled flag is
    // cleared and the button that the last click disabled works again.
    m_showAllowed = true;
    m_cancelled = false;
    m_btnCancel->setEnabled(true);
}

void TProgressForm::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    m_btnCancel->setVisible(!busy);
}

void TProgressForm::setAnimationKind(int kind)
{
    // Returning early keeps a running animation from starting again at its first frame.
    if (kind == m_animationKind)
        return;
    m_animationKind = kind;
    loadAnimation();
}

QString TProgressForm::progressMessage() const
{
    return m_message->text();
}

void TProgressForm::loadAnimation()
{
    m_movie->stop();
    // Only a ratio of 2 or more takes the double-size image; a screen at 1.5 uses the plain one.
    const QString suffix = devicePixelRatioF() >= 2 ? QStringLiteral("@2x.gif") : QStringLiteral(".gif");
    switch (m_animationKind) {
    case animHourglass:
        m_animationFile = QStringLiteral(":/images/wait_hourglass") + suffix;
        break;
    case animCloud:
        m_animationFile = QStringLiteral(":/images/wait_cloud") + suffix;
        break;
    case animNetwork:
        m_animationFile = QStringLiteral(":/images/wait_lan") + suffix;
        break;
    default:
        // An unknown kind keeps the file name of the last known one, which is empty if there was
        // none.
        break;
    }
    m_movie->setFileName(m_animationFile);
    m_movie->start();
    m_movieLabel->setMovie(m_movie);
    const QPixmap frame = m_movie->currentPixmap();
    if (!frame.isNull()) {
        // The label is sized in logical pixels: a 200 pixel frame with ratio 2 gives 100. If no
        // frame could be read, the label keeps its size.
        const qreal ratio = frame.devicePixelRatio() > 0 ? frame.devicePixelRatio() : 1.0;
        m_movieLabel->setFixedSize((QSizeF(frame.size()) / ratio).toSize());
    }
}

void TProgressForm::showEvent(QShowEvent *event)
{
    // The minimum size follows the font resolution, with 96 as the base: at 120 dpi the scale is
    // 1.25 and the minimum 500 by 188.
    const qreal scale = logicalDpiX() / 96.0;
    setMinimumSize(qRound(400 * scale), qRound(150 * scale));
    TKorvunForm::showEvent(event);
    if (QScreen *s = screen()) {
        const QRect avail = s->availableGeometry();
        QRect g = frameGeometry();
        if (!avail.contains(g)) {
            // Right and bottom are corrected first and left and top last, so a window larger than
            // the screen keeps its top left corner visible and runs over at the other side.
            g.moveRight(qMin(g.right(), avail.right()));
            g.moveBottom(qMin(g.bottom(), avail.bottom()));
            g.moveLeft(qMax(g.left(), avail.left()));
            g.moveTop(qMax(g.top(), avail.top()));
            move(g.topLeft());
        }
    }
}

void TProgressForm::on_btnCancel_clicked()
{
    // The flag stays set and the button disabled until resetCancel. Work in progress can poll
    // isCancelled or listen for the signal.
    m_cancelled = true;
    m_btnCancel->setEnabled(false);
    emit cancelled();
}

void TProgressForm::timer_show()
{
    // The task may have ended before its delay ran out; its destructor then withdrew the
    // permission and nothing appears.
    if (m_showAllowed)
        show();
}

void TProgressForm::hideProgressBar()
{
    m_progressBar->hide();
    processPendingEvents();
}

void TProgressForm::setProgressMessage(const QString &message)
{
    m_message->setText(message);
    processPendingEvents();
}

void TProgressForm::setProgressRange(int minValue, int maxValue)
{
    m_progressBar->setRange(minValue, maxValue);
    // Starts the bar at the low end and shows it. setProgressValue does not show the bar, so a
    // range has to be set before it.
    m_progressBar->setValue(minValue);
    m_progressBar->show();
    processPendingEvents();
}

void TProgressForm::setProgressValue(int value)
{
    m_progressBar->setValue(value);
    // repaint draws at once instead of queuing an update, so the bar moves even while the caller
    // keeps the event loop blocked.
    m_progressBar->repaint();
    processPendingEvents();
}

void TProgressForm::setProgressPercent(int percent)
{
    // Replaces any range set earlier, so later calls to setProgressValue count in percent too.
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(percent);
    m_progressBar->show();
    m_progressBar->repaint();
    processPendingEvents();
}

void TProgressForm::setProgressValueMaximum(int value, int maxValue)
{
    m_progressBar->setRange(0, maxValue);
    m_progressBar->setValue(value);
    m_progressBar->show();
    m_progressBar->repaint();
    processPendingEvents();
}

// ---------------------------------------------------------------------------

TLongRunningTask::TLongRunningTask(bool show, QWidget *parent, const QString &caption, bool busy,
                                   int animationKind, int showDelayMs)
{
    // Pushed before the early return, because the destructor restores a cursor whether or not the
    // task shows a window.
    QGuiApplication::setOverrideCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
    if (!show)
        return;
    // Taken before the window can appear, so the destructor knows where the keyboard was.
    m_activeBefore = QApplication::activeWindow();
    if (sharedForm().isNull())
        sharedForm() = new TProgressForm(parent ? parent->window() : nullptr, caption, busy, animationKind);
    m_window = sharedForm();
    runningTasks().insert(this);
    TProgressForm *w = m_window;
    m_wasVisible = w->isVisible();
    // a window not showing yet stands on this task's window, which takes the keyboard back after
    QWidget *owner = parent ? parent->window() : nullptr;
    // setParent hides a widget, so a window already showing is left where it is. The flags are
    // passed along because setParent without them would turn it into an embedded child.
    if (!m_wasVisible && owner && owner != w && w->parentWidget() != owner)
        w->setParent(owner, w->windowFlags());
    // Each old value is read before it is replaced. For a window created just above, the saved
    // values equal this task's own.
    m_previousBusy = w->isBusy();
    w->setBusy(busy);
    m_previousCaption = w->progressMessage();
    m_previousAnimation = w->animationKind();
    w->setShowAllowed(true);
    w->setProgressMessage(caption);
    // setProgressMessage has just processed events, so the window is tested again before use.
    if (m_window && m_window->animationKind() != animationKind)
        m_window->setAnimationKind(animationKind);
    if (!m_window)
        return;
    // Work that ends within the delay never flashes the window. The timer is tied to the window
    // and lapses if that is destroyed. A negative delay neither shows it nor starts a timer.
    if (showDelayMs > 0) {
        QTimer::singleShot(showDelayMs, m_window.data(), &TProgressForm::timer_show);
    } else if (showDelayMs == 0) {
        m_window->show();
        TProgressForm::processPendingEvents();
    }
}

TLongRunningTask::~TLongRunningTask()
{
    runningTasks().remove(this);
    if (m_window) {
        bool hidden = false;
        // A window that was already visible belongs to an enclosing task and stays up; otherwise
        // it is hidden and any pending delayed show is cancelled.
        if (!m_wasVisible) {
            hidden = m_window->isVisible();
            m_window->setShowAllowed(false);
            m_window->hide();
        }
        m_window->hideProgressBar();
        // hideProgressBar and setProgressMessage both process events, hence a fresh test before
        // each step.
        if (m_window)
            m_window->setProgressMessage(m_previousCaption);
        if (m_window)
            m_window->setAnimationKind(m_previousAnimation);
        if (m_window)
            m_window->setBusy(m_previousBusy);
        // the keyboard goes back where it was, not to the window manager's choice
        if (hidden && m_activeBefore && m_activeBefore != m_window && m_activeBefore->isVisible())
            m_activeBefore->activateWindow();
    }
    QGuiApplication::restoreOverrideCursor();
}

bool TLongRunningTask::isActive()
{
    // the window outlives its tasks; only a task in scope makes it active
    return !runningTasks().isEmpty() && hasProgressForm();
}

void TLongRunningTask::hideProgressBar()
{
    // Null when the task was created without showing, or when the window has been destroyed; the
    // calls forwarded here and below then do nothing.
    if (m_window)
        m_window->hideProgressBar();
}

void TLongRunningTask::setProgressMessage(const QString &message)
{
    if (m_window)
        m_window->setProgressMessage(message);
}

void TLongRunningTask::setProgressRange(int minValue, int maxValue)
{
    if (m_window)
        m_window->setProgressRange(minValue, maxValue);
}

void TLongRunningTask::setProgressValue(int value)
{
    if (m_window)
        m_window->setProgressValue(value);
}

void TLongRunningTask::setProgressPercent(int percent)
{
    if (m_window)
        m_window->setProgressPercent(percent);
}

void TLongRunningTask::setProgressValueMaximum(int value, int maxValue)
{
    if (m_window)
        m_window->setProgressValueMaximum(value, maxValue);
}
