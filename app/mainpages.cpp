/*
 * Keeps the program's pages in a stack under a toolbar, making each page when it is first asked
 * for and holding it until the user changes. A button leads through actionTriggered() to
 * showPage(), which asks the current page whether it may be left, then finds the page in m_pages
 * or has its factory create it. setCurrentPage() keeps the stack, the checked button and
 * m_currentPage in step. For a new user setUserState() has to come before rebuildForUser(), which
 * drops the old pages, rebuilds the buttons by the user's rights and opens a start page. Until
 * then the bar and the stack are disabled.
 */
#include "app/mainpages.h"

#include <QAction>
#include <QCursor>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/adminpage.h"
#include "admin/adminregistry.h"
#include "app/activitytoolbar.h"
#include "session/appsession.h"
#include "app/mainpagesettingsmenu.h"

namespace {
// Help and Settings are buttons without a page: addButton() and showPage() deal with these two ids
// before they turn to the registry.
const int helpButtonId = 28;
const int settingsButtonId = 43;
const int practisePageId = 61;
}

TMainPages::TMainPages(TAppSession *session, QWidget *parent, int appNum)
    : QFrame(parent), IMessageRoutines(this), m_session(session), m_appNum(appNum)
{
    setObjectName(QStringLiteral("mainPages"));
    setFrameShape(QFrame::NoFrame);

    m_toolBarArea = new QWidget(this);
    m_toolBarArea->setObjectName(QStringLiteral("mainPagesToolBarArea"));
    m_toolBarArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *areaLayout = new QHBoxLayout(m_toolBarArea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    m_toolBarStack = new QStackedWidget(m_toolBarArea);
    m_toolBarStack->setObjectName(QStringLiteral("mainPagesToolBarStack"));
    m_toolBarStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_toolBar = new QToolBar(m_toolBarStack);
    m_toolBar->setObjectName(QStringLiteral("mainPagesToolBar"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBarStack->addWidget(m_toolBar);
    m_activityBar = new TActivityToolBar(m_toolBarStack);
    m_activityBar->setObjectName(QStringLiteral("activityToolBar"));
    m_toolBarStack->addWidget(m_activityBar);
    areaLayout->addWidget(m_toolBarStack);
    // Takes up the spare width and so pushes the logo to the right edge.
    auto *stretch = new QWidget(m_toolBarArea);
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    areaLayout->addWidget(stretch);
    m_logo = new QLabel(m_toolBarArea);
    m_logo->setObjectName(QStringLiteral("mainPagesToolBarLogo"));
    areaLayout->addWidget(m_logo);

    m_content = new QFrame(this);
    auto *contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    m_pageStack = new QStackedWidget(m_content);
    m_pageStack->setObjectName(QStringLiteral("mainPagesStack"));
    contentLayout->addWidget(m_pageStack);
    // forms opened from the pages (the syllabus options) stand over this frame
    if (m_session)
        m_session->setContentFrame(m_content);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toolBarArea);
    layout->addWidget(m_content);

    m_settingsMenu = new TMainPageSettingsMenu(session, this);
    connect(m_settingsMenu, &TMainPageSettingsMenu::showAdmin, this, &TMainPages::showAdmin);
    connect(m_settingsMenu, &QMenu::triggered, this, &TMainPages::settingsActionTriggered);
    // The signal comes before the menu has gone, so the check waits for the event loop, when the
    // pointer is over the buttons again or not.
    connect(m_settingsMenu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, &TMainPages::clearStaleHover); });

    // Zero stands for "not set" and makes doubleResolution() go by the screen's DPI. The settings
    // menu has to exist by the next line, since rebuildToolBar() asks it for its entries.
    setScreenScale(0);
    rebuildToolBar();

    m_pageStack->setEnabled(false);
    m_toolBarStack->currentWidget()->setEnabled(false);
}

TMainPages::~TMainPages() = default;

// Only stores the state; the buttons and pages follow at the next rebuild.
void TMainPages::setUserState(const TUserState &state)
{
    m_user = state;
}

// Changes the icon size and the logo at once. The pictures of the buttons are chosen in
// addButton(), so they follow a new scale only at the next rebuildToolBar().
void TMainPages::setScreenScale(qreal scale)
{
    m_screenScale = scale;
    const bool twice = doubleResolution();
    m_toolBar->setIconSize(twice ? QSize(72, 64) : QSize(36, 32));
    QPixmap logo(QStringLiteral(":/images/logo_%1_colour%2.png")
                     .arg(m_appNum == 1 ? QStringLiteral("sel") : QStringLiteral("vel"),
                          twice ? QStringLiteral("@2x") : QString()));
    // Qt gives an image loaded from an "@2x" file a pixel ratio of 2 and would draw it at half its
    // size. With 1 it takes up all its pixels.
    logo.setDevicePixelRatio(1);
    m_logo->setPixmap(logo);
}

// A scale that has been set wins over the DPI. Without one, 192 DPI gives 192 / 96 = 2 and the
// large images, while 144 gives 1.5 and the small ones.
bool TMainPages::doubleResolution() const
{
    const qreal scale = m_screenScale > 0 ? m_screenScale : logicalDpiX() / 96.0;
    return scale >= 2;
}

// Without a function to ask, as before the first setUserState(), everything is allowed; switchOn()
// works the same way.
bool TMainPages::allowed(int pageId) const
{
    return !m_user.mayUse || m_user.mayUse(pageId, 0);
}

bool TMainPages::switchOn(const char *name) const
{
    return !m_user.pageSwitchOn || m_user.pageSwitchOn(name);
}

// QToolBar::clear() takes the actions off the bar but does not delete them, so those owned by this
// object are deleted here. The list is copied first because clear() empties it, and deleteLater()
// keeps an action valid if the rebuild began in its own triggered signal.
void TMainPages::clearToolBar()
{
    m_actions.clear();
    const QList<QAction *> old = m_toolBar->actions();
    m_toolBar->clear();
    for (QAction *action : old) {
        if (action->parent() == this)
            action->deleteLater();
    }
}

void TMainPages::rebuildToolBar()
{
    clearToolBar();

    // This button is there without a login too, but greyed out.
    addButton(60, m_user.loggedIn && m_user.loggedIn());
    addButton(practisePageId, true);
    addButton(62, true);
    m_toolBar->addSeparator();
    // Students get none of the buttons in this block. With no function to ask, the user counts as
    // not being a student.
    if (!(m_user.student && m_user.student())) {
        addButton(26, true);
        if (switchOn("show_messages"))
            addButton(44, true);
        addButton(15, true);
        if (switchOn("show_tests"))
            addButton(24, true);
        if (switchOn("show_courses"))
            addButton(23, true);
        if (switchOn("show_reports"))
            addButton(17, true);
        if (switchOn("show_library"))
            addButton(30, true);
        if (switchOn("show_notation_editor"))
            addButton(39, true);
        m_toolBar->addSeparator();
    }
    if (m_settingsMenu->hasEntries())
        addButton(settingsButtonId, true);
    if (switchOn("show_help"))
        addButton(helpButtonId, true);
}

// Adds nothing if the page is not allowed or has no factory. m_actions then has no entry for the
// id, which is why the lookups elsewhere test for null.
void TMainPages::addButton(int pageId, bool enabled)
{
    if (!allowed(pageId))
        return;
    QString key;
    QString caption;
    QMenu *menu = nullptr;
    if (pageId == helpButtonId) {
        key = QStringLiteral("help");
        caption = tr("Help");
    } else if (pageId == settingsButtonId) {
        key = QStringLiteral("settings");
        caption = tr("Settings");
        menu = m_settingsMenu;
    } else {
        TAdminPageFactory *factory = TAdminPageFactory::find(pageId);
        if (!factory)
            return;
        key = factory->name();
        caption = factory->translatedCaption();
    }

    const QString base = QStringLiteral(":/images/pageicons/%1/").arg(m_appNum == 1 ? "selvane" : "vellomir") + key;
    const QString suffix = doubleResolution() ? QStringLiteral("@2x") : QString();
    QIcon icon;
    icon.addFile(base + QStringLiteral("_normal") + suffix + QStringLiteral(".png"), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(base + QStringLiteral("_selected") + suffix + QStringLiteral(".png"), QSize(), QIcon::Normal, QIcon::On);
    icon.addFile(base + QStringLiteral("_over") + suffix + QStringLiteral(".png"), QSize(), QIcon::Active, QIcon::Off);
    icon.addFile(base + QStringLiteral("_disabled") + suffix + QStringLiteral(".png"), QSize(), QIcon::Disabled, QIcon::Off);

    auto *action = new QAction(icon, caption, this);
    action->setIconText(caption.toUpper());
    action->setData(pageId);
    action->setCheckable(pageId != helpButtonId);
    action->setEnabled(enabled);
    // The bar is also rebuilt while a page is open, for example on a change of language, so the
    // new button must show that its page is the current one.
    action->setChecked(m_currentPage && m_currentPage->pageId() == pageId);
    connect(action, &QAction::triggered, this, &TMainPages::actionTriggered);
    m_actions.insert(pageId, action);
    m_toolBar->addAction(action);

    if (auto *button = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(action))) {
        button->setObjectName(QStringLiteral("toolbtn_") + key);
        button->setProperty("style", QStringLiteral("mainToolbarButton"));
        button->setToolTip(QString());
        if (menu) {
            button->setMenu(menu);
            // The press opens the menu directly and does not trigger the button's own action.
            button->setPopupMode(QToolButton::InstantPopup);
        }
    }
}

void TMainPages::actionTriggered()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (action)
        showPage(action->data().toInt());
    clearStaleHover();
}

// Qt marks a button as under the mouse when the pointer enters and unmarks it when it leaves. If a
// menu or dialog opens in between, the leaving can go unnoticed and the button keeps its "_over"
// look. So each marked button is compared with the real position of the pointer and unmarked if it
// is elsewhere or the button is hidden.
void TMainPages::clearStaleHover()
{
    for (QAction *action : m_toolBar->actions()) {
        QWidget *button = m_toolBar->widgetForAction(action);
        if (!button || !button->testAttribute(Qt::WA_UnderMouse))
            continue;
        if (button->isVisible() && button->rect().contains(button->mapFromGlobal(QCursor::pos())))
            continue;
        button->setAttribute(Qt::WA_UnderMouse, false);
        button->update();
    }
}

// The settings entries are held to the same rule as the pages: nothing happens while the current
// page refuses to be left.
void TMainPages::settingsActionTriggered(QAction *action)
{
    if (m_currentPage && !m_currentPage->canLeave())
        return;
    m_settingsMenu->actionTriggered(action);
}

void TMainPages::warn(const QString &text)
{
    showWarning(text);
}

// True means the request was dealt with, which includes Help and Settings although the page stays
// the same. False means that the current page refused to be left or that the new one could not be
// made.
bool TMainPages::showPage(int pageId)
{
    if (pageId == helpButtonId) {
        if (m_currentPage)
            m_currentPage->helpRequested();
        return true;
    }
    // the Settings button only opens its menu: it is never the current page
    if (pageId == settingsButtonId) {
        if (QAction *action = m_actions.value(settingsButtonId))
            action->setChecked(false);
        return true;
    }
    if (m_currentPage && !m_currentPage->canLeave()) {
        // The click has already checked the button of the page that is not going to be shown, so
        // the check is taken back.
        if (m_currentPage->pageId() != pageId) {
            if (QAction *action = m_actions.value(pageId))
                action->setChecked(false);
        }
        return false;
    }
    // A page made earlier is shown again as it was left, without a new one being created.
    if (m_pages.contains(pageId)) {
        setCurrentPage(pageId);
        emit showCopyright();
        return true;
    }

    TAdminPageFactory *factory = TAdminPageFactory::find(pageId);
    if (!factory) {
        warn(tr("Page id %1 has not been registered.").arg(pageId));
        return false;
    }
    TAdminPage *page = factory->create(m_session, this);
    if (!page) {
        warn(tr("Page id %1 has not been created.").arg(pageId));
        return false;
    }
    // addPage() files the page under its own id. With a different id the button would never find
    // it again, so the page is discarded before it gets into the stack.
    if (page->pageId() != pageId) {
        warn(tr("Button id %1 does not match page id %2.").arg(pageId).arg(page->pageId()));
        page->hide();
        page->deleteLater();
        return false;
    }
    connect(page, &TAdminPage::showCopyright, this, &TMainPages::showCopyright);
    connect(page, &TAdminPage::showAdmin, this, &TMainPages::showAdmin);
    connect(page, &TAdminPage::showAdminForm, this, &TMainPages::showAdminForm);
    addPage(page, height());
    QTimer::singleShot(10, this, &TMainPages::showCopyright);
    return true;
}

// Puts the page into a wrapper and the wrapper into the stack. setCurrentPage() and discardPages()
// reach the wrapper through page->parentWidget(), so the page must stay its direct child.
void TMainPages::addPage(TAdminPage *page, int availableHeight)
{
    // Read before the page moves to a new parent, which can cost the widget its focus; it is given
    // back once the wrapper is in the stack.
    QWidget *focused = page->focusWidget();
    auto *wrapper = new QWidget;
    auto *layout = new QVBoxLayout(wrapper);
    layout->setSpacing(0);
    if (page->isExpandable()) {
        page->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        layout->addWidget(page, 1);
    } else {
        page->setFrameShape(QFrame::Box);
        page->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
        if (page->layout()) {
            const int m = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
            page->layout()->setContentsMargins(m, m, m, m);
        }
        int minimum = 540;
        // Sixty per cent of the height counts only where it exceeds 540: a height of 1000 gives
        // 600, while 850 gives 510 and so stays at 540. A larger minimum of the page's own still
        // wins below.
        if (availableHeight >= 801)
            minimum = qMax(minimum, availableHeight * 60 / 100);
        page->setMinimumHeight(qMax(minimum, page->minimumHeight()));
        auto *above = new QFrame;
        above->setMinimumSize(1, 1);
        above->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto *below = new QFrame;
        below->setMinimumSize(1, 1);
        below->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Free height is shared 30 to 70, so the page sits somewhat above the middle: of 200 spare
        // pixels about 60 go above it and 140 below.
        layout->addWidget(above, 30);
        layout->addWidget(page, 0, Qt::AlignHCenter);
        layout->addWidget(below, 70);
    }
    m_pageStack->addWidget(wrapper);
    if (focused)
        focused->setFocus();
    // Must come before setCurrentPage(), which looks the page up in this map.
    m_pages.insert(page->pageId(), page);
    setCurrentPage(page->pageId());
}

// Switches without asking canLeave(); that is for showPage() to do first. An unknown id returns
// null and changes nothing. The old button is unchecked before the new one is checked, so choosing
// the current page again leaves its button checked.
TAdminPage *TMainPages::setCurrentPage(int pageId)
{
    TAdminPage *page = m_pages.value(pageId);
    if (!page)
        return nullptr;
    if (m_currentPage) {
        if (QAction *action = m_actions.value(m_currentPage->pageId()))
            action->setChecked(false);
    }
    if (QAction *action = m_actions.value(pageId))
        action->setChecked(true);
    m_pageStack->setCurrentWidget(page->parentWidget());
    m_currentPage = page;
    return page;
}

bool TMainPages::canLeavePage()
{
    return !m_currentPage || m_currentPage->canLeave();
}

bool TMainPages::navigationEnabled() const
{
    return m_pageStack->isEnabled();
}

// Disabling affects the bar that is showing at the moment. Enabling also goes back to the normal
// bar and enables it, even if the activity bar was showing.
void TMainPages::setNavigationEnabled(bool enabled)
{
    m_pageStack->setEnabled(enabled);
    if (QWidget *shown = m_toolBarStack->currentWidget())
        shown->setEnabled(enabled);
    if (enabled)
        showNormalToolBarEnable(true);
}

void TMainPages::showNormalToolBar()
{
    m_toolBarStack->setCurrentWidget(m_toolBar);
}

void TMainPages::showNormalToolBarEnable(bool enabled)
{
    showNormalToolBar();
    m_toolBar->setEnabled(enabled);
}

void TMainPages::showActivityToolBar()
{
    m_toolBarStack->setCurrentWidget(m_activityBar);
    // The bar may still be disabled from a setNavigationEnabled(false) while it was showing.
    m_activityBar->setEnabled(true);
}

bool TMainPages::activityToolBarShown() const
{
    return m_toolBarStack->currentWidget() == m_activityBar;
}

// The old pages go first and without being asked, so showPage() finds no current page that could
// refuse. The menu's visibility is updated before the bar is rebuilt, because the Settings button
// depends on its entries.
void TMainPages::rebuildForUser(int startKind, bool)
{
    discardPages();
    m_settingsMenu->updateVisibility();
    rebuildToolBar();

    const bool loggedIn = m_user.loggedIn && m_user.loggedIn();
    const bool teacher = m_user.teacher && m_user.teacher();
    const bool cloud = m_user.cloudMode && m_user.cloudMode();
    const bool student = m_user.student && m_user.student();
    int start = practisePageId;
    // A logged-in teacher starts on page 26 in cloud mode or with start kind 2, and otherwise on
    // the practice page unless also a student. A student starts on page 60, but with start kind 1
    // on the practice page.
    if (loggedIn && teacher && (startKind == 2 || cloud))
        start = 26;
    else if (student && startKind != 1)
        start = 60;
    // A start page without a registration falls back to the practice page.
    if (!TAdminPageFactory::find(start) || !allowed(start))
        start = practisePageId;
    showPage(start);
    m_pageStack->setEnabled(true);
    if (QWidget *shown = m_toolBarStack->currentWidget())
        shown->setEnabled(true);
    showNormalToolBarEnable(true);
}

// Does nothing if the page has not been opened yet, since it loads its lists when it is created.
// The call goes by name, so this code needs no knowledge of the page's class.
void TMainPages::refreshPractisePage()
{
    TAdminPage *page = m_pages.value(practisePageId);
    if (page && page->metaObject()->indexOfMethod("refreshPage()") >= 0)
        QMetaObject::invokeMethod(page, "refreshPage");
}

void TMainPages::repolishPractisePage()
{
    if (TAdminPage *page = m_pages.value(practisePageId))
        QMetaObject::invokeMethod(page, "repolish");
}

void TMainPages::discardPages()
{
    // the pages' buttons go with them: nothing of the last user shows until the next is in
    clearToolBar();
    // Cleared before the pages go, so that nothing asks a page that is about to be deleted.
    m_currentPage = nullptr;
    const QList<int> ids = m_pages.keys();
    QList<TAdminPage *> pages;
    // The pages are collected from the highest id down: 15, 26 and 61 are removed as 61, 26, 15.
    for (auto it = ids.crbegin(); it != ids.crend(); ++it)
        pages.append(m_pages.value(*it));
    m_pages.clear();
    for (TAdminPage *page : pages) {
        QWidget *wrapper = page->parentWidget();
        m_pageStack->removeWidget(wrapper);
        // Removing a widget from the stack does not delete it. Deleting the wrapper takes the
        // page, its child, with it.
        wrapper->deleteLater();
    }
}

// The buttons get their captions when they are made, so they are built anew, while the pages stay
// open and translate themselves.
void TMainPages::retranslate()
{
    rebuildToolBar();
    for (TAdminPage *page : qAsConst(m_pages))
        page->retranslate();
    m_activityBar->retranslateUi();
    m_settingsMenu->retranslate();
}

QString TMainPages::currentPageCopyright() const
{
    return m_currentPage ? m_currentPage->copyright() : QString();
}
