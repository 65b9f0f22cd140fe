/*
 * Shows local or built-in HTML pages and lets the user open, retype or reload an address. The
 * slots settle on an address, store it in m_address and pass it to loadPage, which checks it and
 * hands it either to an installed viewer or to the plain text browser. The dialogs and the viewer
 * are replaceable functions kept in function-local statics shared by all pages of this class. A
 * viewer has to be installed before a page is constructed, because the constructor chooses the
 * widget once.
 */
#include "admin/adminhtmlviewerpage.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QTextBrowser>

#include "admin/adminregistry.h"

#include "ui_adminhtmlviewerpage.h"

// Stands outside any namespace because Q_INIT_RESOURCE declares an external function and cannot be
// used inside one.
static void initAdminHtmlResources() { Q_INIT_RESOURCE(adminhtml); }

const char *const TAdminHtmlViewerPage::startAddress = "qrc:/html/viewer_start.html";

namespace {

// The static is built on first use, so a setter may run early without depending on initialization
// order across source files. Until a function is set it is empty and tests false, which makes open
// use Qt's own dialog.
TAdminHtmlViewerPage::FileDialogFunction &fileDialog()
{
    static TAdminHtmlViewerPage::FileDialogFunction function;
    return function;
}

TAdminHtmlViewerPage::TViewer &installedViewer()
{
    static TAdminHtmlViewerPage::TViewer viewer;
    return viewer;
}

TAdminHtmlViewerPage::UrlDialogFunction &urlDialog()
{
    static TAdminHtmlViewerPage::UrlDialogFunction function;
    return function;
}

class TAdminHtmlViewerPageADMIN_HTML_VIEWER : public TAdminPageFactory
{
public:
    TAdminHtmlViewerPageADMIN_HTML_VIEWER()
        : TAdminPageFactory(ADMIN_HTML_VIEWER, QStringLiteral("html_viewer"), QT_TRANSLATE_NOOP("TAdminPage", "Html Viewer"))
    {
    }
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        return new TAdminHtmlViewerPage(pageId(), session, parent);
    }
};

} // namespace

// The factory is built on the first call and lives until the program ends; further calls create no
// second one.
void registerHtmlViewerPage()
{
    static TAdminHtmlViewerPageADMIN_HTML_VIEWER factory;
    Q_UNUSED(factory)
}

TAdminHtmlViewerPage::TAdminHtmlViewerPage(int pageId, TAppSession *session, QWidget *parent, QMenu *menu)
    : TAdminPage(pageId, session, parent), ui(new Ui::adminHtmlViewerPage)
{
    initAdminHtmlResources();
    ui->setupUi(this);
    // Both functions are required. With just one of them set, the page keeps the plain browser.
    if (installedViewer().create && installedViewer().load) {
        m_viewer = installedViewer().create(this);
        m_viewer->setObjectName(QStringLiteral("lessonViewer"));
        // replaceWidget takes the browser out of the layout but does not delete it. It remains a
        // child of the page and must be hidden, or it would float over the other widgets.
        ui->verticalLayout->replaceWidget(ui->viewer, m_viewer);
        ui->viewer->hide();
    }
    setMinimumWidth(800);
    setExpandable(true);
    // A caller's menu gets the actions after a separator and makes the page's own button
    // redundant; without one, the button receives a new menu that it owns.
    if (menu) {
        ui->btnFileMenu->hide();
        menu->addSeparator();
    } else {
        menu = new QMenu(ui->btnFileMenu);
        ui->btnFileMenu->setMenu(menu);
    }
    QAction *openAction = menu->addAction(tr("&Open HTML file..."), this, &TAdminHtmlViewerPage::open);
    openAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    openAction->setStatusTip(tr("Open an existing HTML file"));
    QAction *refreshAction = menu->addAction(tr("&Refresh page..."), this, &TAdminHtmlViewerPage::refresh);
    refreshAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    refreshAction->setStatusTip(tr("Refresh current file"));
    // the shortcuts work while the menu is closed
    addAction(openAction);
    addAction(refreshAction);
    m_address = QString::fromLatin1(startAddress);
    loadPage(m_address);
}

TAdminHtmlViewerPage::~TAdminHtmlViewerPage()
{
    delete ui;
}

void TAdminHtmlViewerPage::retranslate()
{
    ui->btnFileMenu->setText(QCoreApplication::translate("adminHtmlViewerPage", "&File"));
}

bool TAdminHtmlViewerPage::canLeave()
{
    return true;
}

// Returns the browser even when an installed viewer has replaced it and it is hidden; use
// viewerWidget for the widget on display.
QTextBrowser *TAdminHtmlViewerPage::viewer() const
{
    return ui->viewer;
}

QWidget *TAdminHtmlViewerPage::viewerWidget() const
{
    if (m_viewer)
        return m_viewer;
    return ui->viewer;
}

// Accepts the qrc scheme and file URLs without a host. A web address, a file URL naming another
// machine, a bare path such as page.html (no scheme) and an empty string are all refused.
bool TAdminHtmlViewerPage::isLoadableAddress(const QUrl &url)
{
    if (!url.isValid())
        return false;
    if (url.scheme() == QLatin1String("qrc"))
        return true;
    return url.isLocalFile() && url.host().isEmpty();
}

// Leaves m_address alone and returns false when the address is refused or the file cannot be found
// or opened, in which case the page on display stays.
bool TAdminHtmlViewerPage::loadPage(const QString &address)
{
    const QUrl url(address);
    if (!isLoadableAddress(url))
        return false;
    // Qt's file classes know resources by a leading colon, so qrc:/html/viewer_start.html becomes
    // :/html/viewer_start.html.
    const QString path = url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : url.toLocalFile();
    if (m_viewer) {
        // The viewer's load function returns nothing, so a missing file has to be detected before
        // the call.
        if (!QFileInfo::exists(path))
            return false;
        installedViewer().load(m_viewer, address);
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // relative links and pictures resolve against the page's own folder
    ui->viewer->document()->setBaseUrl(url);
    ui->viewer->setSearchPaths({QFileInfo(path).absolutePath()});
    // The bytes are decoded as UTF-8, whatever character set the page itself declares.
    ui->viewer->setHtml(QString::fromUtf8(bytes));
    return true;
}

void TAdminHtmlViewerPage::open()
{
    emit selectHtmlViewerPage();
    QString path;
    if (fileDialog())
        path = fileDialog()(this);
    else
        path = QFileDialog::getOpenFileName(this, tr("Open html file"), QString(),
                                            tr("HTML files (*.htm *.html);;All files (*.*)"));
    // A cancelled dialog gives an empty path, and the current address is kept.
    if (path.isEmpty())
        return;
    // The address is stored before loading, so refresh tries the same file again even if this load
    // fails.
    m_address = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
    loadPage(m_address);
}

void TAdminHtmlViewerPage::openUrl()
{
    emit selectHtmlViewerPage();
    // The dialog works on a copy that starts as the current address; m_address changes only after
    // the user confirms a text that is not empty.
    QString address = m_address;
    bool ok = false;
    if (urlDialog()) {
        ok = urlDialog()(this, address);
    } else {
        address = QInputDialog::getText(this, tr("Enter a URL"), tr("URL:"), QLineEdit::Normal, m_address, &ok);
    }
    if (!ok || address.isEmpty())
        return;
    m_address = address;
    loadPage(m_address);
}

// Loads the stored address again from the start, so the plain browser reads the file anew and
// shows edits made since.
void TAdminHtmlViewerPage::refresh()
{
    emit selectHtmlViewerPage();
    if (!m_address.isEmpty())
        loadPage(m_address);
}

void TAdminHtmlViewerPage::setFileDialog(FileDialogFunction function)
{
    fileDialog() = std::move(function);
}

void TAdminHtmlViewerPage::setViewer(const TViewer &viewer)
{
    // The create function runs once per page, in its constructor, but load is looked up at each
    // loadPage. Replacing the viewer while pages are open would pass their old widgets to the new
    // load function.
    installedViewer() = viewer;
}

void TAdminHtmlViewerPage::setUrlDialog(UrlDialogFunction function)
{
    urlDialog() = std::move(function);
}
