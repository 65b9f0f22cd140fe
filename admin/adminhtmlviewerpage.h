#pragma once

// Shows a local HTML page as the lesson viewer shows lessons, so that a page
// being written can be opened and reloaded after each change.

#include <QUrl>

#include <functional>

#include "admin/adminpage.h"

class QMenu;
class QTextBrowser;

namespace Ui {
class adminHtmlViewerPage;
}

class TAdminHtmlViewerPage : public TAdminPage
{
    Q_OBJECT
public:
    TAdminHtmlViewerPage(int pageId, TAppSession *session, QWidget *parent = nullptr, QMenu *menu = nullptr);
    ~TAdminHtmlViewerPage() override;

    void retranslate() override;
    bool canLeave() override;

    QString currentAddress() const { return m_address; }
    QTextBrowser *viewer() const;
    // Only "qrc:" addresses and local files are shown; false for any other.
    bool loadPage(const QString &address);
    static bool isLoadableAddress(const QUrl &url);

    static const char *const startAddress;

    // Dialogs the slots run (tests replace them): the chosen file, the typed address.
    using FileDialogFunction = std::function<QString(QWidget *parent)>;
    using UrlDialogFunction = std::function<bool(QWidget *parent, QString &address)>;
    static void setFileDialog(FileDialogFunction function);
    static void setUrlDialog(UrlDialogFunction function);

    // The lesson viewer, installed by the program: it takes the place of the
    // plain browser and is given every address that passes the rule above.
    struct TViewer {
        std::function<QWidget *(QWidget *parent)> create;
        std::function<void(QWidget *viewer, const QString &address)> load;
    };
    static void setViewer(const TViewer &viewer);
    // The widget that shows the pages: the installed viewer, else the browser.
    QWidget *viewerWidget() const;

signals:
    void selectHtmlViewerPage();

public slots:
    void open();
    void openUrl();
    void refresh();

private:
    Ui::adminHtmlViewerPage *ui;
    QString m_address;
    QWidget *m_viewer = nullptr;
};

void registerHtmlViewerPage();
