#include "admin/adminpage.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWindow>

#include "admin/adminmanager.h"
#include "session/appsession.h"

namespace {
// The static inside the function is built on first use, so a setter may run during another unit's
// static initialisation.
TAdminServices::HelpFunction &helpFunction()
{
    static TAdminServices::HelpFunction function;
    return function;
}

TAdminServices::StopSoundFunction &stopSoundFunction()
{
    static TAdminServices::StopSoundFunction function;
    return function;
}

TAdminServices::HelpOptionFunction &helpOptionFunction()
{
    static TAdminServices::HelpOptionFunction function;
    return function;
}
}

namespace TAdminServices {
void setHelpFunction(HelpFunction function) { helpFunction() = std::move(function); }
void setStopSoundFunction(StopSoundFunction function) { stopSoundFunction() = std::move(function); }
void setHelpOptionFunction(HelpOptionFunction function) { helpOptionFunction() = std::move(function); }

void showHelp(const QString &path, const QString &anchor)
{
    if (helpFunction())
        helpFunction()(path, anchor);
}

void stopAllSound()
{
    if (stopSoundFunction())
        stopSoundFunction()();
}

bool helpShown()
{
    // With no function installed the answer is true, so help buttons stay visible by default.
    return helpOptionFunction() ? helpOptionFunction()() : true;
}
}

TAdminPage::TAdminPage(int pageId, TAppSession *session, QWidget *parent)
    : QFrame(parent), IMessageRoutines(this), m_pageId(pageId), m_session(session)
{
}

TAdminPage::~TAdminPage() = default;

QString TAdminPage::copyright() const
{
    return m_copyright;
}

int TAdminPage::helpUrlArgument() const
{
    return 0;
}

QString TAdminPage::helpPath() const
{
    return QString();
}

void TAdminPage::setCopyright(const QString &text)
{
    m_copyright = text;
    emit showCopyright();
}

void TAdminPage::helpRequested()
{
    // An overridden helpPath wins. The base version returns an empty string, which leads to the
    // manager's lookup.
    const QString path = helpPath();
    if (!path.isEmpty()) {
        TAdminServices::showHelp(path);
        return;
    }
    TAdminServices::showHelp(TAdminManager::instance()->helpUrl(m_pageId, helpUrlArgument()));
}

TAdminForm::TAdminForm(int formId, TAppSession *session, QWidget *parent, Qt::WindowFlags flags)
    : TKorvunShowForm(parent, flags), m_session(session), m_formId(formId)
{
}

TAdminForm::~TAdminForm() = default;

QString TAdminForm::copyright() const
{
    return QString();
}

bool TAdminForm::event(QEvent *event)
{
    // Activating the layout before the base class handles the show event brings child geometry up
    // to date for it.
    if (event->type() == QEvent::Show && layout())
        layout()->activate();
    return TKorvunShowForm::event(event);
}

void TAdminForm::closeEvent(QCloseEvent *event)
{
    if (m_session)
        QObject::disconnect(m_session, nullptr, this, nullptr);
    TKorvunShowForm::closeEvent(event);
}

// Tries the screen of the native window, then the one under the frame's centre, then the primary
// one. The fixed rectangle serves when there is no screen at all.
QRect TAdminForm::availableArea() const
{
    QScreen *screen = nullptr;
    if (windowHandle())
        screen = windowHandle()->screen();
    if (!screen)
        screen = QGuiApplication::screenAt(frameGeometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void TAdminForm::repositionAdmin()
{
    if (layout())
        layout()->activate();
    adjustSize();

    // Frame and inner geometry differ by the window borders. resize() takes the inner size and
    // move() the frame position, so the borders are subtracted for one and counted for the other.
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const int left = inner.x() - frame.x();
    const int right = frame.width() - left - inner.width();
    const int top = inner.y() - frame.y();
    const int bottom = frame.height() - top - inner.height();

    const QRect available = availableArea();
    const QRect shrunk = available.adjusted(20, 20, -20, -20);
    const int frameWidth = qMin(frame.width(), shrunk.width());
    const int frameHeight = qMin(frame.height(), shrunk.height());
    resize(frameWidth - left - right, frameHeight - top - bottom);

    // Read again because minimum sizes can keep the form larger than requested. With 1024 by 768
    // available, an 800 by 600 form and borders of 8, 8, 30 and 8, x is 20 + (984 - 16 - 800) / 2
    // = 104 and y is 20 + (728 - 38 - 600) / 2 = 65.
    const QRect now = geometry();
    int x = shrunk.x() + (shrunk.width() - left - right - now.width()) / 2;
    int y = shrunk.y() + (shrunk.height() - top - bottom - now.height()) / 2;
    // A form too big for the area would get a negative offset; this keeps its top left corner
    // reachable.
    x = qMax(x, available.left());
    y = qMax(y, available.top());
    move(x, y);
}
