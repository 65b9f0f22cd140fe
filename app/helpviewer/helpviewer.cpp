/*
 * Shows the help collection in a browser beside three tabs, and lets another process steer it
 * through standard input. Bytes from the input collect in takeInput until a command is whole;
 * runCommands then sets the page, shows or hides a tab, or looks up a keyword. Contents, index and
 * search results all lead to setSource on the one browser, which reads qthelp pages from the help
 * engine. The search reads its pages on first use and keeps them for later queries.
 */
#include "helpviewer.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSocketNotifier>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>

#include <unistd.h>

THelpBrowser::THelpBrowser(QHelpEngine *engine, QWidget *parent) : QTextBrowser(parent), m_engine(engine)
{
    setOpenExternalLinks(true);
}

// Serves qthelp addresses from the engine's collection and leaves other schemes to the base class.
// HTML and style sheets are decoded as UTF-8 here, while images and other data go on as raw bytes.
QVariant THelpBrowser::loadResource(int type, const QUrl &name)
{
    if (name.scheme() != QLatin1String("qthelp"))
        return QTextBrowser::loadResource(type, name);
    const QByteArray data = m_engine->fileData(name);
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
        return QString::fromUtf8(data);
    return data;
}

// Builds the whole window even when the collection can't be set up, so the error can be shown in
// place of a page. isReady() and error() tell the caller which case holds.
THelpViewer::THelpViewer(const QString &collectionFile, QWidget *parent)
    : QMainWindow(parent), m_engine(new QHelpEngine(collectionFile, this))
{
    m_ready = m_engine->setupData();
    if (!m_ready)
        m_error = m_engine->error();

    // The browser comes first because the connections below use it as their context object.
    m_browser = new THelpBrowser(m_engine, this);
    m_tabs = new QTabWidget(this);

    m_contentsTab = m_engine->contentWidget();
    connect(m_engine->contentWidget(), &QHelpContentWidget::linkActivated, m_browser,
            [this](const QUrl &url) { m_browser->setSource(url); });

    m_indexTab = new QWidget(this);
    auto *indexLayout = new QVBoxLayout(m_indexTab);
    m_indexFilter = new QLineEdit(m_indexTab);
    indexLayout->addWidget(m_indexFilter);
    indexLayout->addWidget(m_engine->indexWidget());
    connect(m_indexFilter, &QLineEdit::textChanged, m_engine->indexWidget(),
            [this](const QString &text) { m_engine->indexWidget()->filterIndices(text); });
    connect(m_indexFilter, &QLineEdit::returnPressed, m_engine->indexWidget(), &QHelpIndexWidget::activateCurrentItem);
    connect(m_engine->indexWidget(), &QHelpIndexWidget::documentActivated, m_browser,
            [this](const QHelpLink &link, const QString &) { m_browser->setSource(link.url); });
    // A keyword can belong to several pages; the first one opens without asking.
    connect(m_engine->indexWidget(), &QHelpIndexWidget::documentsActivated, m_browser,
            [this](const QList<QHelpLink> &links, const QString &) {
                if (!links.isEmpty())
                    m_browser->setSource(links.first().url);
            });

    m_searchTab = new QWidget(this);
    auto *searchLayout = new QVBoxLayout(m_searchTab);
    auto *queryRow = new QHBoxLayout;
    m_query = new QLineEdit(m_searchTab);
    m_query->setObjectName(QStringLiteral("searchQuery"));
    auto *searchButton = new QPushButton(m_searchTab);
    searchButton->setObjectName(QStringLiteral("searchButton"));
    queryRow->addWidget(m_query, 1);
    queryRow->addWidget(searchButton);
    searchLayout->addLayout(queryRow);
    m_message = new QLabel(m_searchTab);
    m_message->setWordWrap(true);
    searchLayout->addWidget(m_message);
    m_results = new QListWidget(m_searchTab);
    searchLayout->addWidget(m_results, 1);
    auto search = [this] { searchFor(m_query->text()); };
    connect(m_query, &QLineEdit::returnPressed, this, search);
    connect(searchButton, &QPushButton::clicked, this, search);
    connect(m_results, &QListWidget::itemActivated, m_browser,
            [this](QListWidgetItem *item) { m_browser->setSource(item->data(Qt::UserRole).toUrl()); });
    // Whether a single click activates an item depends on the style, so clicks are connected as
    // well.
    connect(m_results, &QListWidget::itemClicked, m_browser,
            [this](QListWidgetItem *item) { m_browser->setSource(item->data(Qt::UserRole).toUrl()); });

    m_tabs->addTab(m_contentsTab, QString());
    m_tabs->addTab(m_indexTab, QString());
    m_tabs->addTab(m_searchTab, QString());

    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    QToolBar *bar = addToolBar(QString());
    bar->setObjectName(QStringLiteral("navigation"));
    m_back = bar->addAction(QString(), m_browser, &QTextBrowser::backward);
    m_forward = bar->addAction(QString(), m_browser, &QTextBrowser::forward);
    // Both start disabled since there is no history yet; the browser's signals switch them from
    // then on.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    // Needs the tabs, fields and actions to exist, as it sets their texts without null checks.
    retranslate();
    resize(1000, 700);

    if (m_ready) {
        const QString title = m_engine->customValue(QStringLiteral("WindowTitle")).toString();
        if (!title.isEmpty())
            setWindowTitle(title);
        // The value is a list separated by "|", of which only the first page is opened: "a|b"
        // opens a.
        const QString start = m_engine->customValue(QStringLiteral("LastShownPages")).toString().section(QLatin1Char('|'), 0, 0);
        if (!start.isEmpty())
            m_browser->setSource(QUrl(start));
    } else {
        m_browser->setPlainText(tr("The help could not be opened: %1").arg(m_error));
    }
}

// Loads "ks_" and then "qt_" plus the language, so "fr_FR" asks for ks_fr_FR and qt_fr_FR. Qt asks
// the translator installed last first, so the order decides which wins for a text found in both.
// One that fails to load or install is deleted and left out of the list.
QList<QTranslator *> THelpViewer::installTranslations(const QString &language, const QString &folder)
{
    QList<QTranslator *> installed;
    for (const QString &prefix : {QStringLiteral("ks_"), QStringLiteral("qt_")}) {
        auto *translator = new QTranslator(qApp);
        if (translator->load(prefix + language, folder) && QCoreApplication::installTranslator(translator))
            installed << translator;
        else
            delete translator;
    }
    return installed;
}

void THelpViewer::retranslate()
{
    m_tabs->setTabText(m_tabs->indexOf(m_contentsTab), tr("Contents"));
    m_tabs->setTabText(m_tabs->indexOf(m_indexTab), tr("Index"));
    m_tabs->setTabText(m_tabs->indexOf(m_searchTab), tr("Search"));
    m_indexFilter->setPlaceholderText(tr("Look for:"));
    m_query->setPlaceholderText(tr("Words to look for"));
    if (auto *button = m_searchTab->findChild<QPushButton *>(QStringLiteral("searchButton")))
        button->setText(tr("Search"));
    m_back->setText(tr("Back"));
    m_forward->setText(tr("Forward"));
    // Only an empty title is filled, so the title taken from the collection survives a change of
    // language.
    if (windowTitle().isEmpty())
        setWindowTitle(tr("Help"));
    // The result message is built from translated text and a count, so the last search runs again
    // to renew it.
    if (!m_lastQuery.isEmpty())
        searchFor(m_lastQuery);
}

void THelpViewer::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

// Fills the search from every registered HTML page, once. The flag is set before reading, so
// documentation registered after the first search is not picked up. Without a working engine
// nothing is read and searches find no pages.
void THelpViewer::loadPages()
{
    if (m_pagesLoaded || !m_ready)
        return;
    m_pagesLoaded = true;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    for (const QString &ns : m_engine->registeredDocumentations())
        for (const QUrl &url : m_engine->files(ns, QStringList(), QStringLiteral("html")))
            m_search.addPage(url, QString::fromUtf8(m_engine->fileData(url)));
    QT_WARNING_POP
}

void THelpViewer::searchFor(const QString &text)
{
    loadPages();
    // Kept even when empty, which stops retranslate() from repeating an older query.
    m_lastQuery = text;
    if (m_query->text() != text)
        m_query->setText(text);
    m_results->clear();
    const QList<THelpSearch::Hit> hits = m_search.search(text);
    for (const THelpSearch::Hit &hit : hits) {
        // Passing the list as parent adds the item and gives the list ownership, so clear() above
        // deletes the old ones. A page without a title is listed by its path.
        auto *item = new QListWidgetItem(hit.title.isEmpty() ? hit.url.path() : hit.title, m_results);
        item->setData(Qt::UserRole, hit.url);
        item->setToolTip(hit.url.toString());
    }
    // A query without words, such as "--", clears the message instead of reporting that nothing
    // matched.
    if (THelpSearch::terms(text).isEmpty())
        m_message->clear();
    else if (hits.isEmpty())
        m_message->setText(tr("Your search did not match any documents."));
    else
        m_message->setText(hits.size() == 1 ? tr("One document found.")
                                             : tr("%1 documents found.").arg(hits.size()));
}

void THelpViewer::showTab(const QString &name, bool shown)
{
    QWidget *tab = name == QLatin1String("contents") ? m_contentsTab
                   : name == QLatin1String("index")  ? m_indexTab
                   : name == QLatin1String("search") ? m_searchTab
                                                     : nullptr;
    if (!tab)
        return;
    // A hidden tab stays in the widget and keeps its index, so it can be found and shown again.
    const int at = m_tabs->indexOf(tab);
    m_tabs->setTabVisible(at, shown);
    if (shown)
        m_tabs->setCurrentIndex(at);
}

// Opens the keyword's first page and filters the index by it. An unknown keyword leaves the page
// as it is but still changes the filter, through the field's textChanged connection.
void THelpViewer::showKeyword(const QString &keyword)
{
    const QList<QHelpLink> links = m_engine->documentsForKeyword(keyword);
    if (!links.isEmpty())
        m_browser->setSource(links.first().url);
    m_indexFilter->setText(keyword);
}

// Runs the commands from left to right and ignores unknown verbs. Verbs and tab names may be in
// any case, while addresses and keywords keep theirs. An argument can't hold a ";", since the line
// is split there first.
void THelpViewer::runCommands(const QString &line)
{
    for (const QString &part : line.split(QLatin1Char(';'))) {
        const QString command = part.trimmed();
        const QString verb = command.section(QLatin1Char(' '), 0, 0).toLower();
        // Takes everything after the first space, so a keyword of several words stays whole:
        // "activateKeyword perfect cadence" looks up "perfect cadence".
        const QString argument = command.section(QLatin1Char(' '), 1).trimmed();
        if (verb == QLatin1String("setsource")) {
            m_browser->setSource(QUrl(argument));
            // Only setSource brings the window up; the other commands leave it hidden or behind
            // others if it was so.
            show();
            raise();
            activateWindow();
        } else if (verb == QLatin1String("show") || verb == QLatin1String("hide")) {
            showTab(argument.toLower(), verb == QLatin1String("show"));
        } else if (verb == QLatin1String("activatekeyword")) {
            showKeyword(argument);
        }
    }
}

void THelpViewer::listenToStandardInput()
{
    // The notifier calls back from the event loop when input is there, so the read does not hold
    // up the window.
    m_input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_input, &QSocketNotifier::activated, this, [this] {
        char chunk[4096];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        // At end of input the descriptor stays readable, so a notifier left enabled would fire
        // without pause.
        if (n <= 0) {
            // the program is gone
            m_input->setEnabled(false);
            return;
        }
        takeInput(QByteArray(chunk, int(n)));
    });
}

// Chunks may end anywhere, so an unfinished command waits in m_pending: "show ind" does nothing
// until "ex" and a line feed arrive.
void THelpViewer::takeInput(const QByteArray &chunk)
{
    m_pending.append(chunk);
    // a command ends with a line feed or a zero byte
    for (;;) {
        const int line = m_pending.indexOf('\n');
        const int zero = m_pending.indexOf('\0');
        // Picks the nearer end mark, where -1 means not found: 5 and -1 give 5, 5 and 3 give 3,
        // and two -1 end the loop.
        const int end = line < 0 ? zero : zero < 0 ? line : qMin(line, zero);
        if (end < 0)
            break;
        // Decoding waits for the whole command, so a UTF-8 character split between two chunks is
        // joined again first. The command leaves the buffer before it runs, and blank ones are
        // skipped.
        const QByteArray command = m_pending.left(end);
        m_pending.remove(0, end + 1);
        if (!command.trimmed().isEmpty())
            runCommands(QString::fromUtf8(command));
    }
}
