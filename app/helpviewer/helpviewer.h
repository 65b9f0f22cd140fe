#pragma once

// The help viewer's window: the collection's contents, index and search
// beside the page, driven by the program through commands on standard input
// ("setSource <url>", "show index", "hide index", "activateKeyword <word>",
// several on one line apart with ";"), each line ended by a line feed or a
// zero byte.

#include "helpsearch.h"

#include <QMainWindow>
#include <QTextBrowser>

class QHelpEngine;
class QLabel;
class QLineEdit;
class QListWidget;
class QSocketNotifier;
class QTabWidget;
class QTranslator;

class THelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    THelpBrowser(QHelpEngine *engine, QWidget *parent = nullptr);
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QHelpEngine *m_engine;
};

class THelpViewer : public QMainWindow
{
    Q_OBJECT
public:
    explicit THelpViewer(const QString &collectionFile, QWidget *parent = nullptr);

    // The program's translations and the toolkit's for the language ("fr_FR")
    // from the folder, owned by the application: those found, the program's
    // first (none: the viewer speaks English).
    static QList<QTranslator *> installTranslations(const QString &language, const QString &folder);

    bool isReady() const { return m_ready; }
    QString error() const { return m_error; }
    // One line of commands.
    void runCommands(const QString &line);
    // Searches for the text as typed in the search field.
    void searchFor(const QString &text);
    void listenToStandardInput();
    // Bytes read from the program: each whole command is run.
    void takeInput(const QByteArray &chunk);

    THelpBrowser *browser() const { return m_browser; }
    QTabWidget *sideTabs() const { return m_tabs; }
    QListWidget *searchResults() const { return m_results; }
    QLabel *searchMessage() const { return m_message; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void loadPages();
    void showTab(const QString &name, bool shown);
    void showKeyword(const QString &keyword);

    QHelpEngine *m_engine;
    THelpSearch m_search;
    bool m_pagesLoaded = false;
    bool m_ready = false;
    QString m_error;
    QString m_lastQuery;
    THelpBrowser *m_browser = nullptr;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_contentsTab = nullptr;
    QWidget *m_indexTab = nullptr;
    QWidget *m_searchTab = nullptr;
    QLineEdit *m_indexFilter = nullptr;
    QLineEdit *m_query = nullptr;
    QListWidget *m_results = nullptr;
    QLabel *m_message = nullptr;
    QAction *m_back = nullptr;
    QAction *m_forward = nullptr;
    QSocketNotifier *m_input = nullptr;
    QByteArray m_pending;
};
