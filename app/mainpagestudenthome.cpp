/*
 * Runs the student's home page, where the item chosen in the task tree on the left decides which
 * of four panels the right side shows. Session signals and the Refresh action only set reload
 * flags; checkReloads then lets reloadChanged read the flagged data through m_source, rebuild the
 * tree and select the remembered task again. m_updating mutes the widget handlers while widgets
 * are being filled, and m_reloading keeps one load from starting inside another. Starting or
 * resuming a course ends in a showAdmin signal.
 */
#include "app/mainpagestudenthome.h"
#include "leveleditors/selectdaterange.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "admin/adminregistry.h"
#include "app/homecourseinfo.h"
#include "app/i18n.h"
#include "app/studenthomegrid.h"
#include "core/clock.h"
#include "core/utilities.h"
#include "courses/syllabus.h"
#include "drills/topicmanager.h"
#include "leveleditors/selectallsingle.h"
#include "lessons/lessonwidget.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "users/schoolmessage.h"
#include "widgets/buttonimages.h"
#include "widgets/combobox.h"
#include "widgets/delegates.h"
#include "widgets/progress.h"
#include "widgets/treewidget.h"

namespace {

const char *const kNullPage = "home_page_null";

// Empty until setDataSourceFactory is called, and read only in the constructor: a factory set
// later affects just the pages built after it.
TMainPageStudentHome::TDataSourceFactory &sourceFactory()
{
    static TMainPageStudentHome::TDataSourceFactory factory;
    return factory;
}

// An empty string means that no override is set; lessonRoot then asks the language system.
QString &lessonRootOverride()
{
    static QString root;
    return root;
}

class TMainPageStudentHomeFactory : public TAdminPageFactory
{
public:
    TMainPageStudentHomeFactory()
        : TAdminPageFactory(STUDENT_HOME_PAGE, QStringLiteral("student"), QT_TRANSLATE_NOOP("TAdminPage", "Home"))
    {
    }
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        return new TMainPageStudentHome(pageId(), session, parent);
    }
};

// Loads only what the program's own resources hold: no file or network reads.
class THomeLessonView : public QTextBrowser
{
public:
    explicit THomeLessonView(QWidget *parent) : QTextBrowser(parent)
    {
        setOpenLinks(false);
        setOpenExternalLinks(false);
    }
    QVariant loadResource(int type, const QUrl &name) override
    {
        // Both spellings of a resource address pass, "qrc:/x" and ":/x". For anything else, such
        // as an http image in a page, the empty variant means that there is no data to show.
        if (name.scheme() == QLatin1String("qrc") || name.toString().startsWith(QLatin1String(":/")))
            return QTextBrowser::loadResource(type, name);
        return QVariant();
    }
};

// The four kinds of tree items that stand for one course: 4 under Priority Tasks, 9 under Upcoming
// Tasks, 17 under Tasks and 26 under Results. They must agree with the kinds that fillTasks passes
// on.
bool isCourseKind(int kind)
{
    return kind == 4 || kind == 9 || kind == 17 || kind == 26;
}

// The same four places for a single test: 6, 11, 20 and 31.
bool isTestKind(int kind)
{
    return kind == 6 || kind == 11 || kind == 20 || kind == 31;
}

// Group headings: 16 and 19 under Tasks, 25 and 30 under Results. Scheduled entries are not
// grouped, so Priority and Upcoming Tasks have no such kind.
bool isGroupKind(int kind)
{
    return kind == 16 || kind == 19 || kind == 25 || kind == 30;
}

// Names typed at the school are escaped; only supplied names may carry markup.
bool isSupplied(const TCourse &course)
{
    return isStockRecordNum(course.COURSE_NUM);
}

QLabel *subHeading(const QString &text, const char *name, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setProperty("style", QStringLiteral("pageSubHeading"));
    return l;
}

} // namespace

void registerStudentHomePage()
{
    static TMainPageStudentHomeFactory factory;
    Q_UNUSED(factory)
}

// ---- TMainPageStudentHome

void TMainPageStudentHome::setDataSourceFactory(TDataSourceFactory factory)
{
    sourceFactory() = std::move(factory);
}

void TMainPageStudentHome::setLessonRoot(const QString &root)
{
    lessonRootOverride() = root;
}

// Builds the widgets first, then the tree, the practice filters, the signal connections and last
// the delegate, and ends with a check for pending loads. m_items gets 32 empty slots, so a task
// kind from 1 to 31 can be used as an index directly.
TMainPageStudentHome::TMainPageStudentHome(int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent), m_items(32, nullptr)
{
    setObjectName(QStringLiteral("MainPageStudentHome"));
    if (sourceFactory())
        m_source.reset(sourceFactory()(session));
    // Covers both cases: no factory is set, or the factory returned nothing. This branch uses the
    // session without a test, so the page needs one here.
    if (!m_source)
        m_source.reset(new THomeDatabaseSource(session->database(), programSettings()->appNum,
                                               session->countryCode(), session->syllabi()));
    buildUi();

    m_treeMenu = new QMenu(this);
    m_treeMenu->addAction(m_actionRefresh);
    m_treeMenu->addAction(m_actionLogout);
    m_btnMiscMenu->setMenu(m_treeMenu);
    m_btnMiscMenu->setPopupMode(QToolButton::InstantPopup);
    m_practiceMenu = new QMenu(this);
    m_practiceMenu->addAction(m_actionHideTopics);
    m_btnMiscPracResult->setMenu(m_practiceMenu);
    m_btnMiscPracResult->setPopupMode(QToolButton::InstantPopup);
    // Checked before its changed signal is connected, so the default does not start a practice
    // load.
    m_actionHideTopics->setChecked(true);
    addButtonImages(this);
    m_alarmIcon = TButtonImages::instance()->icon(QStringLiteral("btnAlarmClockRed"));

    // Held to the end of the constructor: the filters set up below are connected to
    // practisePageChanged, which returns at once while this flag is set.
    TReentrancyGuard guard(m_updating);
    buildTaskTree();
    m_actionLogout->setVisible(programSettings()->passwordsRestricted());

    // Practice result controls.
    QList<int> translatable;
    session->syllabi()->translatableNumbers(translatable);
    m_pracLevels->translatableSyllabi = translatable;
    m_selectSyllabus->comboBox1()->setList(session->syllabi()->nameList(session->countryCode(), -1, 0, false), 0, 0);
    m_dateRange->showPresets();
    connect(m_selectSyllabus, &TSelectAllSingle::radioClicked, this, &TMainPageStudentHome::practisePageChanged);
    connect(m_selectSyllabus->comboBox1(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TMainPageStudentHome::practisePageChanged);
    connect(m_dateRange, &TSelectDateRange::dateRangeChanged, this, &TMainPageStudentHome::practisePageChanged);
    connect(m_actionHideTopics, &QAction::changed, this, &TMainPageStudentHome::practisePageChanged);
    m_labelMessages->hide();
    m_messages->hide();
    m_courseGrid->hide();

    // Needs the finished tree, as it reaches the items through m_items without testing for null.
    applyProgramOptions();

    connect(session, &TAppSession::coursesReloaded, this, &TMainPageStudentHome::coursesReloaded);
    connect(session, &TAppSession::courseDetailsChanged, this, &TMainPageStudentHome::coursesReloaded);
    connect(session, &TAppSession::courseEntriesChanged, this, &TMainPageStudentHome::coursesReloaded);
    connect(session, &TAppSession::courseNameGroupChanged, this, &TMainPageStudentHome::coursesReloaded);
    connect(session, &TAppSession::activityEnded, this, [this](int type, int) { activityEnded(type); });
    connect(session, &TAppSession::someResultsCleared, this, &TMainPageStudentHome::someResultsCleared);
    connect(session, &TAppSession::messagesChanged, this, &TMainPageStudentHome::messagesChanged);
    connect(m_tasks->header(), &QHeaderView::sectionResized, this, &TMainPageStudentHome::sectionResized);
    connect(m_tasks, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item) { on_homeTasks_currentItemChanged(item); });
    connect(m_tasks, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { on_homeTasks_itemClicked(item); });
    connect(m_courseInfo, &TCourseInfoHome::startClicked, this, &TMainPageStudentHome::on_courseInfo_startClicked);
    connect(m_courseInfo, &TCourseInfoHome::resumeClicked, this, &TMainPageStudentHome::on_courseInfo_resumeClicked);
    connect(m_pracTopics, &TStudentHomeGrid::itemSelectionChanged, this,
            &TMainPageStudentHome::on_pracTopics_itemSelectionChanged);
    connect(m_actionRefresh, &QAction::triggered, this, &TMainPageStudentHome::on_actionRefresh_triggered);
    connect(m_actionLogout, &QAction::triggered, this, &TMainPageStudentHome::on_actionLogout_triggered);

    // The delegate draws the item texts as HTML and reads the nesting depth and the greyed state
    // from the item data that addTaskItem and fillTasks store under these roles.
    m_delegate = new THtmlDelegate(3, m_tasks);
    m_delegate->levelRole = DepthRole;
    m_delegate->greyRole = DimmedRole;
    m_delegate->indentation = m_tasks->indentation();
    m_tasks->setItemDelegateForColumn(0, m_delegate);

    checkReloads();
}

TMainPageStudentHome::~TMainPageStudentHome()
{
    // The entries are allocated one by one in loadActivityEntries, and the list holds plain
    // pointers.
    qDeleteAll(m_activity);
}

// Creates and places the widgets but connects nothing and loads no data; that is the constructor's
// part. The four panels go into one stack, and later code picks them by widget pointer, so their
// order in the stack does not matter.
void TMainPageStudentHome::buildUi()
{
    m_actionRefresh = new QAction(tr("Refresh"), this);
    m_actionRefresh->setObjectName(QStringLiteral("actionRefresh"));
    m_actionLogout = new QAction(tr("Logout"), this);
    m_actionLogout->setObjectName(QStringLiteral("actionLogout"));
    m_actionHideTopics = new QAction(tr("Hide topics without results"), this);
    m_actionHideTopics->setObjectName(QStringLiteral("actionHideTopicsNoResultsPractise"));
    m_actionHideTopics->setCheckable(true);
    m_actionHideTopics->setToolTip(tr("Hide topics without results"));

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *leftGroup = new QWidget(this);
    leftGroup->setObjectName(QStringLiteral("leftGroup"));
    auto *left = new QVBoxLayout(leftGroup);
    left->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    m_labelHome = subHeading(tr("Home"), "labelHome", leftGroup);
    m_labelHome->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_btnMiscMenu = new QToolButton(leftGroup);
    m_btnMiscMenu->setObjectName(QStringLiteral("btnMiscMenu"));
    m_btnMiscMenu->setToolTip(tr("Open Menu"));
    m_btnMiscMenu->setProperty("style", QStringLiteral("btnTool"));
    m_btnMiscMenu->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    top->addWidget(m_labelHome);
    top->addWidget(m_btnMiscMenu);
    left->addLayout(top);
    m_tasks = new TTreeWidget(leftGroup);
    m_tasks->setObjectName(QStringLiteral("homeTasks"));
    m_tasks->setMinimumSize(300, 0);
    m_tasks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tasks->setTextElideMode(Qt::ElideNone);
    m_tasks->setRootIsDecorated(false);
    m_tasks->setHeaderHidden(true);
    m_tasks->setFocusPolicy(Qt::StrongFocus);
    m_tasks->setWordWrap(false);
    m_tasks->setStyleSheet(QStringLiteral("QTreeView { outline: 0; }"));
    left->addWidget(m_tasks);
    grid->addWidget(leftGroup, 0, 0, 2, 1);

    auto *rightGroup = new QFrame(this);
    rightGroup->setObjectName(QStringLiteral("rightGroup"));
    auto *right = new QVBoxLayout(rightGroup);
    right->setObjectName(QStringLiteral("verticalLayout_4"));
    right->setContentsMargins(20, 0, 0, 0);
    m_stack = new QStackedWidget(rightGroup);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    right->addWidget(m_stack);
    grid->addWidget(rightGroup, 0, 1, 2, 1);
    // Spare width is shared one to three: of 400 extra pixels the task tree gets about 100 and the
    // panels about 300.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 3);

    // Recent activity and messages.
    m_pageMessages = new QWidget(m_stack);
    m_pageMessages->setObjectName(QStringLiteral("pageMessages"));
    auto *gm = new QGridLayout(m_pageMessages);
    gm->setContentsMargins(0, 0, 0, 0);
    m_homeTaskHeading = subHeading(tr("Recent Activity"), "homeTaskHeading", m_pageMessages);
    gm->addWidget(m_homeTaskHeading, 0, 0);
    m_latestActivity = new TStudentHomeGrid(m_pageMessages);
    m_latestActivity->setObjectName(QStringLiteral("latestActivity"));
    m_latestActivity->setFrameShadow(QFrame::Raised);
    gm->addWidget(m_latestActivity, 1, 0, 1, 2);
    m_labelMessages = subHeading(tr("Messages"), "labelMessages", m_pageMessages);
    gm->addWidget(m_labelMessages, 2, 0, 1, 2);
    m_messages = new TSchoolMessageWidget(m_pageMessages);
    m_messages->setMinimumSize(500, 0);
    gm->addWidget(m_messages, 3, 0, 1, 2);
    m_stack->addWidget(m_pageMessages);

    // A course or test.
    m_pageCourse = new QWidget(m_stack);
    m_pageCourse->setObjectName(QStringLiteral("pageCourse"));
    auto *vc = new QVBoxLayout(m_pageCourse);
    vc->setContentsMargins(0, 0, 0, 0);
    m_courseInfo = new TCourseInfoHome(m_pageCourse);
    m_courseInfo->setFrameShadow(QFrame::Raised);
    vc->addWidget(m_courseInfo);
    m_labelTestEntriesHidden = new QLabel(tr("Results for the selected test have been hidden by your teacher."), m_pageCourse);
    m_labelTestEntriesHidden->setObjectName(QStringLiteral("labelTestEntriesHidden"));
    m_labelTestEntriesHidden->setAlignment(Qt::AlignCenter);
    vc->addWidget(m_labelTestEntriesHidden);
    m_labelCourseEntriesHidden =
        new QLabel(tr("Results for the selected course have been hidden by your teacher."), m_pageCourse);
    m_labelCourseEntriesHidden->setObjectName(QStringLiteral("labelCourseEntriesHidden"));
    m_labelCourseEntriesHidden->setAlignment(Qt::AlignCenter);
    vc->addWidget(m_labelCourseEntriesHidden);
    m_courseGrid = new TStudentHomeGrid(m_pageCourse);
    m_courseGrid->setObjectName(QStringLiteral("courseGrid"));
    m_courseGrid->setFrameShadow(QFrame::Raised);
    vc->addWidget(m_courseGrid, 1);
    m_stack->addWidget(m_pageCourse);

    // An explanatory page.
    m_pageNull = new QWidget(m_stack);
    m_pageNull->setObjectName(QStringLiteral("pageNull"));
    auto *vn = new QVBoxLayout(m_pageNull);
    vn->setContentsMargins(0, 0, 0, 0);
    m_lesson = new THomeLessonView(m_pageNull);
    m_lesson->setObjectName(QStringLiteral("lessonNull"));
    m_lesson->setFrameShape(QFrame::NoFrame);
    vn->addWidget(m_lesson);
    m_stack->addWidget(m_pageNull);

    // Practice results.
    m_pagePractise = new QWidget(m_stack);
    m_pagePractise->setObjectName(QStringLiteral("pagePractise"));
    auto *gp = new QGridLayout(m_pagePractise);
    gp->setContentsMargins(0, 0, 0, 0);
    gp->setColumnStretch(0, 1);
    auto *h2 = new QHBoxLayout;
    m_labelPracResults = subHeading(tr("Practice Results"), "labelPracResults", m_pagePractise);
    m_labelPracResults->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_btnMiscPracResult = new QToolButton(m_pagePractise);
    m_btnMiscPracResult->setObjectName(QStringLiteral("btnMiscPracResult"));
    m_btnMiscPracResult->setText(QStringLiteral("..."));
    m_btnMiscPracResult->setProperty("style", QStringLiteral("btnTool"));
    h2->addWidget(m_labelPracResults);
    h2->addWidget(m_btnMiscPracResult);
    gp->addLayout(h2, 1, 0, 1, 3);
    m_pracTopics = new TStudentHomeGrid(m_pagePractise);
    m_pracTopics->setObjectName(QStringLiteral("pracTopics"));
    m_pracTopics->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pracTopics->setMinimumHeight(240);
    gp->addWidget(m_pracTopics, 3, 0, 3, 1);
    m_dateRange = new TSelectDateRange(m_pagePractise);
    m_dateRange->setObjectName(QStringLiteral("selectDateRangePractise"));
    m_dateRange->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    m_dateRange->setTitleGroup(tr("Date Range"));
    gp->addWidget(m_dateRange, 3, 1, 3, 1);
    m_selectSyllabus = new TSelectAllSingle(m_pagePractise);
    m_selectSyllabus->setObjectName(QStringLiteral("selectSyllabusPractise"));
    m_selectSyllabus->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    gp->addWidget(m_selectSyllabus, 3, 2, 3, 1);
    m_labelPracLevel = new QLabel(tr("Level Breakdown"), m_pagePractise);
    m_labelPracLevel->setObjectName(QStringLiteral("labelPracLevel"));
    m_labelPracLevel->setProperty("style", QStringLiteral("heading2"));
    gp->addWidget(m_labelPracLevel, 6, 0, 1, 4);
    m_pracLevels = new TStudentHomeGrid(m_pagePractise);
    m_pracLevels->setObjectName(QStringLiteral("pracLevels"));
    m_pracLevels->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    gp->addWidget(m_pracLevels, 7, 0, 1, 4);
    m_stack->addWidget(m_pagePractise);

    m_stack->setCurrentWidget(m_pageMessages);
    // Two choices are enough here, so the third radio button loses its title and is hidden.
    // practiceFilter relies on "Single syllabus" being radio 1.
    m_selectSyllabus->setTitleGroup(tr("Syllabi"));
    m_selectSyllabus->setTitleRadio0(tr("All syllabi"));
    m_selectSyllabus->setTitleRadio1(tr("Single syllabus"));
    m_selectSyllabus->setTitleRadio2(QString());
    m_selectSyllabus->setRadio2Visible(false);
}

QString TMainPageStudentHome::helpPath() const
{
    return QStringLiteral("/main/home_student.html");
}

// Plain widgets just take new texts. The tree holds its texts inside the items, and those of
// courses come from loaded data, so the tree is built anew and all data is read again.
void TMainPageStudentHome::retranslate()
{
    m_actionRefresh->setText(tr("Refresh"));
    m_actionLogout->setText(tr("Logout"));
    m_actionHideTopics->setText(tr("Hide topics without results"));
    m_actionHideTopics->setToolTip(tr("Hide topics without results"));
    m_labelHome->setText(tr("Home"));
    m_btnMiscMenu->setToolTip(tr("Open Menu"));
    m_homeTaskHeading->setText(tr("Recent Activity"));
    m_labelMessages->setText(tr("Messages"));
    m_labelTestEntriesHidden->setText(tr("Results for the selected test have been hidden by your teacher."));
    m_labelCourseEntriesHidden->setText(tr("Results for the selected course have been hidden by your teacher."));
    m_labelPracResults->setText(tr("Practice Results"));
    m_labelPracLevel->setText(tr("Level Breakdown"));
    m_dateRange->setTitleGroup(tr("Date Range"));
    m_dateRange->retranslateUi();
    m_courseInfo->retranslate();
    m_selectSyllabus->setTitleGroup(tr("Syllabi"));
    m_selectSyllabus->setTitleRadio0(tr("All syllabi"));
    m_selectSyllabus->setTitleRadio1(tr("Single syllabus"));
    {
        // Clearing the tree changes its current item; the guard keeps that from switching the
        // panel while the tree is half built.
        TReentrancyGuard guard(m_updating);
        buildTaskTree();
        applyProgramOptions();
    }
    setAllReloadFlags();
    // Kind 0 means that no task is chosen, so the reload picks the default task as on a first
    // load.
    m_currentKind = 0;
    checkReloads();
}

// Leaving the page is the moment at which the viewed marks of messages are stored. When that fails
// the user is told and the page stays.
bool TMainPageStudentHome::canLeave()
{
    TTaskResult result;
    if (!m_messages->saveViewed(result)) {
        showError(tr("Unable to save message details."), result);
        return false;
    }
    return true;
}

// Gives 0 when nobody is logged in; the loading methods pass that on as the user number.
int TMainPageStudentHome::userNum() const
{
    return session()->currentUser() ? session()->currentUser()->USER_NUM : 0;
}

// Looks in a fixed order: the override, then the root for the current language, then the English
// lessons in the program's resources. The result is used as a prefix, and the default therefore
// ends in a slash.
QString TMainPageStudentHome::lessonRoot() const
{
    if (!lessonRootOverride().isEmpty())
        return lessonRootOverride();
    const QString root = Ti18nSystem::instance()->lessonRoot();
    return root.isEmpty() ? QStringLiteral(":/lessons/en-US/") : root;
}

bool TMainPageStudentHome::reloadPending() const
{
    return m_reloadActivity || m_reloadCourses || m_reloadCourseResults || m_reloadMessages || m_reloadPractice
           || m_reloadTests || m_reloadTestResults;
}

void TMainPageStudentHome::setAllReloadFlags()
{
    m_reloadActivity = m_reloadCourses = m_reloadCourseResults = m_reloadMessages = m_reloadPractice =
        m_reloadTests = m_reloadTestResults = true;
}

// ---- Task tree

void TMainPageStudentHome::buildTaskTree()
{
    m_tasks->clear();
    // clear() has deleted the items, so the old pointers must go before addTaskItem looks up a
    // parent here.
    m_items.fill(nullptr);
    m_tasks->setColumnCount(2);
    m_tasks->setIconSize(QSize(30, 30));
    QHeaderView *h = m_tasks->header();
    h->setStretchLastSection(false);
    h->setMinimumSectionSize(10);
    h->setDefaultSectionSize(10);
    h->setSectionResizeMode(0, QHeaderView::Stretch);
    h->setSectionResizeMode(1, QHeaderView::Fixed);
    m_tasks->setColumnWidth(1, 36);

    // A parent has to be added before its children, as addTaskItem finds it through m_items. The
    // fixed items carry number 0. Gaps in the kinds, such as 4 and 6, belong to the course and
    // test entries that fillTasks adds later.
    addTaskItem(1, tr("Activity & Messages"), 0, 0, QString());
    addTaskItem(2, tr("Priority Tasks"), 0, 0, QStringLiteral("home_page_priority_tasks"));
    addTaskItem(3, tr("Courses"), 0, 2, QStringLiteral("home_page_priority_tasks"));
    addTaskItem(5, tr("Tests"), 0, 2, QStringLiteral("home_page_priority_tasks"));
    addTaskItem(7, tr("Upcoming Tasks"), 0, 0, QStringLiteral("home_page_upcoming_tasks"));
    addTaskItem(8, tr("Courses"), 0, 7, QStringLiteral("home_page_upcoming_tasks"));
    addTaskItem(10, tr("Tests"), 0, 7, QStringLiteral("home_page_upcoming_tasks"));
    addTaskItem(12, tr("Tasks"), 0, 0, QStringLiteral("home_page_tasks"));
    addTaskItem(13, tr("Custom Courses"), 0, 12, QStringLiteral("home_page_custom_courses"));
    addTaskItem(14, tr("Custom Tests"), 0, 12, QStringLiteral("home_page_custom_tests"));
    addTaskItem(15, tr("Courses"), 0, 12, QStringLiteral("home_page_courses"));
    addTaskItem(18, tr("Tests"), 0, 12, QStringLiteral("home_page_tests"));
    addTaskItem(21, tr("Results"), 0, 0, QStringLiteral("home_page_results"));
    addTaskItem(22, tr("Custom Courses"), 0, 21, QStringLiteral("home_page_results_custom_courses"));
    addTaskItem(23, tr("Custom Tests"), 0, 21, QStringLiteral("home_page_results_custom_tests"));
    addTaskItem(24, tr("Courses"), 0, 21, QStringLiteral("home_page_results_courses"));
    addTaskItem(27, tr("Practice"), 0, 21, QString());
    addTaskItem(29, tr("Tests"), 0, 21, QStringLiteral("home_page_results_tests"));
    for (int kind : {2, 7, 12, 13, 14, 21, 22, 23})
        m_items.at(kind)->setExpanded(true);
    // The custom headings start hidden; fillTasks shows one when it meets a course or test that
    // belongs under it.
    for (int kind : {13, 14, 22, 23})
        m_items.at(kind)->setHidden(true);
}

// Hides the headings for which the program's rights leave nothing to show. It works on the fixed
// items only, so it has to run again after each buildTaskTree.
void TMainPageStudentHome::applyProgramOptions()
{
    const TCloudProgramRights &r = programSettings()->cloudRights;
    // Hidden here whatever the rights say; fillTasks brings it back when there are results of
    // custom courses to list.
    m_items.at(22)->setHidden(true);
    m_items.at(24)->setHidden(!r.checkres_course);
    m_items.at(29)->setHidden(!r.checkres_test);
    m_items.at(27)->setHidden(!r.checkres_practise);
    // The Results heading goes only when all three kinds of results are barred; one right is
    // enough to keep it.
    m_items.at(21)->setHidden(!(r.checkres_course || r.checkres_test || r.checkres_practise));
    // Listing courses to start takes two rights together, to see them and to start them. With only
    // one of them the heading stays hidden; tests follow the same rule.
    const bool courses = r.show_courses && r.user_start_course;
    const bool tests = r.show_tests && r.user_start_test;
    m_items.at(15)->setHidden(!courses);
    m_items.at(18)->setHidden(!tests);
}

// Adds an item below the item last stored for parentKind, or at the top level for parent 0, where
// the text is escaped and set in bold. A child's text is taken as markup only if it holds both
// angle brackets and plain is false; otherwise it is escaped. Returns nullptr, with the new item
// deleted, when the parent kind has no item.
QTreeWidgetItem *TMainPageStudentHome::addTaskItem(int kind, const QString &text, int number, int parentKind,
                                                   const QString &page, bool plain)
{
    auto *item = new QTreeWidgetItem(kind);
    item->setData(0, NumberRole, number);
    item->setData(0, PageRole, page);
    if (parentKind == 0) {
        item->setData(0, DepthRole, 0);
        m_tasks->addTopLevelItem(item);
        item->setText(0, QStringLiteral("<span style=\"font-size: 12pt;\"><b>") + toHtmlText(text)
                             + QStringLiteral("</b></span>"));
    } else {
        QTreeWidgetItem *parent = m_items.value(parentKind);
        if (!parent) {
            delete item;
            return nullptr;
        }
        // One deeper than the parent. A grouped course under Tasks gives 0 for Tasks, 1 for
        // Courses, 2 for the group and 3 for the course.
        item->setData(0, DepthRole, parent->data(0, DepthRole).toInt() + 1);
        parent->addChild(item);
        // A group heading has no page of its own, so choosing it shows the page of the heading
        // above.
        if (isGroupKind(kind))
            item->setData(0, PageRole, parent->data(0, PageRole));
        const bool html = !plain && text.contains(QLatin1Char('<')) && text.contains(QLatin1Char('>'));
        item->setText(0, html ? text : toHtmlText(text));
    }
    // Kinds that occur many times overwrite their slot, so it holds the latest item. fillTasks
    // builds on this: an entry added below a group kind lands under the group created last.
    if (kind > 0 && kind < 32)
        m_items[kind] = item;
    return item;
}

// Number 0 is looked up in m_items, which is enough for the fixed items as each of their kinds
// occurs once. Course and test entries share a kind, so the tree is searched for kind and number
// together.
QTreeWidgetItem *TMainPageStudentHome::findTaskItem(int kind, int number) const
{
    if (number == 0 && kind > 0 && kind < 32 && m_items.at(kind))
        return m_items.at(kind);
    return m_tasks->findItem(number, kind);
}

// Remembers kind and number, not the pointer: fillTasks deletes and recreates the entries, and
// reloadChanged finds the same task again with these two values. A null item resets both to 0.
void TMainPageStudentHome::rememberCurrentTask(QTreeWidgetItem *item)
{
    m_currentKind = item ? item->type() : 0;
    m_currentNum = item ? item->data(0, NumberRole).toInt() : 0;
}

// Looks at the item's own hidden flag only. An item below a hidden heading still counts as
// visible, which is why reloadChanged tests heading 2 or 7 before their children.
bool TMainPageStudentHome::visibleItem(int kind) const
{
    QTreeWidgetItem *item = m_items.value(kind);
    return item && !item->isHidden();
}

// Only notes the choice; reloadChanged makes the item current afterwards. If no child is visible,
// the heading itself is remembered. The item must exist, which the callers establish with
// visibleItem.
void TMainPageStudentHome::chooseFirstChild(int kind)
{
    QTreeWidgetItem *item = m_items.value(kind);
    item->setExpanded(true);
    QTreeWidgetItem *child = nullptr;
    for (int i = 0; i < item->childCount() && !child; ++i)
        if (!item->child(i)->isHidden())
            child = item->child(i);
    rememberCurrentTask(child ? child : item);
}

// ---- Reloads

void TMainPageStudentHome::checkReloads()
{
    if (!reloadPending())
        return;
    // A load in progress turns the event loop (server requests, the progress window); a check arriving
    // meanwhile would send a request inside the running one: check again once it is done.
    if (m_reloading.isSet()) {
        QTimer::singleShot(100, this, &TMainPageStudentHome::checkReloads);
        return;
    }
    // Counts the passes that really load, failed ones included. fillTasks expands a default
    // heading only while this is 1.
    ++m_reloadCount;
    TTaskResult result;
    QString message;
    if (!reloadChanged(result, message))
        showError(tr("Unable to reload home page information."), result);
    // Shown once reloadChanged has returned, so its guards and progress window are gone before the
    // message box opens. The messages are marked as viewed only after the user has closed that
    // box.
    if (!message.isEmpty()) {
        showInformation(tr("Message"), message);
        TTaskResult marked;
        if (!m_messages->markShownMessagesViewed(marked))
            showError(tr("Unable to update message details."), marked);
    }
}

// Loads what the flags ask for, then selects a task, then shows the messages. Lists come before
// results, as results are kept per listed course, and the activity entries come late because they
// take their names from those lists. A failed step returns false at once and leaves its flags set,
// so that the next check tries again.
bool TMainPageStudentHome::reloadChanged(TTaskResult &result, QString &message)
{
    // The progress window and the loads process events: a current item the view sets meanwhile must not
    // change the task shown.
    TReentrancyGuard reloading(m_reloading);
    // Kept behind a pointer so that it can be released before the method ends: the selection
    // further down needs on_homeTasks_currentItemChanged to act, while m_reloading must stay set
    // to the end.
    std::unique_ptr<TReentrancyGuard> loading(new TReentrancyGuard(m_updating));
    TLongRunningTask task(true, this, tr("Reloading information"), true, TProgressForm::animHourglass, 500);
    if (m_reloadCourses && !loadCourses(result, 0))
        return false;
    // A newly read list has no results yet, so either flag leads to reading them. With only the
    // results flag set, the list is kept and just the results and tree items are renewed.
    if (m_reloadCourses || m_reloadCourseResults) {
        if (!loadResults(result, 0))
            return false;
        fillTasks(0);
    }
    if (m_reloadTests && !loadTests(result, 0))
        return false;
    if (m_reloadTests || m_reloadTestResults) {
        if (!loadResults(result, 1))
            return false;
        fillTasks(1);
    }
    if (m_reloadPractice && !loadPracticeTopics(result))
        return false;
    // Lists every flag but the one for messages. New test or course results therefore refresh the
    // recent activity too, without m_reloadActivity being set.
    if (m_reloadActivity || m_reloadCourses || m_reloadCourseResults || m_reloadPractice || m_reloadTests
        || m_reloadTestResults) {
        if (!loadActivityEntries(result))
            return false;
        m_latestActivity->showActivity(m_activity);
    }
    m_reloadActivity = m_reloadCourses = m_reloadCourseResults = m_reloadPractice = m_reloadTests =
        m_reloadTestResults = false;
    loading.reset();

    // No task is chosen yet, so the most pressing one is picked: priority tests, priority courses,
    // then upcoming tests and upcoming courses, and last the activity page. With one upcoming
    // course and nothing else scheduled, heading 7 is expanded and the course under heading 8 is
    // remembered.
    if (m_currentKind == 0) {
        if (visibleItem(2)) {
            m_items.at(2)->setExpanded(true);
            if (visibleItem(5))
                chooseFirstChild(5);
            else if (visibleItem(3))
                chooseFirstChild(3);
            else
                rememberCurrentTask(m_items.at(2));
        } else if (visibleItem(7)) {
            m_items.at(7)->setExpanded(true);
            if (visibleItem(10))
                chooseFirstChild(10);
            else if (visibleItem(8))
                chooseFirstChild(8);
            else
                rememberCurrentTask(m_items.at(7));
        } else {
            rememberCurrentTask(m_items.at(1));
        }
    }
    // Making an already current item current again emits nothing, so the handler is called
    // directly to redraw the panel with the new data. If the remembered course has gone, item is
    // null: the handler then forgets the task and shows the fallback page, and the next reload
    // chooses a default again.
    QTreeWidgetItem *item = findTaskItem(m_currentKind, m_currentNum);
    if (item && item != m_tasks->currentItem())
        m_tasks->setCurrentItem(item);
    else
        on_homeTasks_currentItemChanged(item);

    if (m_reloadMessages) {
        // Cleared before the call, so that a messagesChanged signal arriving meanwhile sets it
        // again and is not lost. On failure it is put back for the next check.
        m_reloadMessages = false;
        if (!m_messages->showMessages(result, session()->database(), userNum(), programSettings()->appNum, message)) {
            m_reloadMessages = true;
            return false;
        }
        m_labelMessages->setVisible(m_messages->hasRows());
        m_messages->setVisible(m_messages->hasRows());
    }
    return true;
}

// Fetches one course or test by number, with type 0 for courses and 1 for tests. Any other type
// has nothing to load and counts as success.
bool TMainPageStudentHome::courseMissing(TTaskResult &result, int courseNum, int courseType)
{
    if (courseType == 0)
        return loadCourses(result, courseNum);
    if (courseType == 1)
        return loadTests(result, courseNum);
    return true;
}

// Gives nullptr for a number that neither list holds. For a listed number without a summary yet,
// the lookup creates an empty one.
TCourseSummaries *TMainPageStudentHome::summariesOf(int courseNum)
{
    if (!m_courses.findNum(courseNum) && !m_tests.findNum(courseNum))
        return nullptr;
    return &m_summaries[courseNum];
}

bool TMainPageStudentHome::loadCourses(TTaskResult &result, int number)
{
    return loadList(result, number, 0);
}

bool TMainPageStudentHome::loadTests(TTaskResult &result, int number)
{
    return loadList(result, number, 1);
}

// Works in two ways. A number below 1 replaces the whole list; a positive number adds that one
// course to the list and notes it as missing. In both cases the entries are read afterwards, for
// the whole list or just for that number.
bool TMainPageStudentHome::loadList(TTaskResult &result, int number, int courseType)
{
    TCourseList &list = courseType == 1 ? m_tests : m_courses;
    QSet<int> &missing = courseType == 1 ? m_missingTests : m_missingCourses;
    if (number < 1) {
        missing.clear();
        // The old list tells which summaries to drop, so this has to happen before the list is
        // cleared. m_summaries serves courses and tests together and cannot simply be emptied.
        for (const TCourse *c : list)
            m_summaries.remove(c->COURSE_NUM);
        list.clear();
        if (!m_source->loadCourses(result, userNum(), courseType, 0, list)) {
            result.addContext(courseType == 1 ? tr("Unable to read tests.") : tr("Unable to read all courses."));
            return false;
        }
    } else {
        TCourseList found;
        if (!m_source->loadCourses(result, userNum(), courseType, number, found))
            return false;
        // A number that the source does not know is no error: the list stays as it is.
        if (found.isEmpty())
            return true;
        // takeAt moves each course from one list to the other, so found is empty when it goes out
        // of scope.
        while (!found.isEmpty())
            list.add(found.takeAt(0));
        list.sort();
        // Courses in this set are kept out of the scheduled and startable lists in fillTasks. They
        // appear under Results when there are attempts, and showCoursePanel passes the course
        // panel false for them.
        missing.insert(number);
    }
    // Entries; the source names the step that failed.
    return m_source->readEntries(result, userNum(), courseType, qMax(0, number), *this);
}

// Empties the results of each listed course before reading, so that attempts from an earlier load
// do not remain beside the new ones.
bool TMainPageStudentHome::loadResults(TTaskResult &result, int courseType)
{
    const TCourseList &list = courseType == 1 ? m_tests : m_courses;
    for (const TCourse *c : list)
        m_summaries[c->COURSE_NUM].clearResults();
    return m_source->readResults(result, userNum(), courseType, *this, this);
}

// Rebuilds the tree entries of either courses or tests in two passes. The first sorts those with a
// time window into Priority or Upcoming Tasks; the second puts the rest under Tasks and everything
// with attempts under Results. It removes items from the tree, so the current item may change, and
// the guard keeps that from reaching the panel.
void TMainPageStudentHome::fillTasks(int courseType)
{
    TReentrancyGuard guard(m_updating);
    const bool tests = courseType == 1;
    const TCourseList &list = tests ? m_tests : m_courses;
    const QSet<int> &missing = tests ? m_missingTests : m_missingCourses;
    const TCloudProgramRights &rights = programSettings()->cloudRights;
    const QDateTime now = programNowLocal();

    QVector<THomeTaskEntry> priority, upcoming;
    QSet<int> scheduled;
    for (const TCourse *c : list) {
        // A translatable course without a translation in this language is offered only with its results.
        if (missing.contains(c->COURSE_NUM) || c->timeslots.isEmpty() || (c->isTranslatable() && c->nameUntranslated))
            continue;
        QDateTime start, end;
        bool daily = false;
        // Fills in start, end and daily. A start that stays invalid means no window to offer, and
        // the course is left for the second pass.
        const bool availableNow = c->timeslots.nextWindow(now, start, end, daily);
        if (!start.isValid())
            continue;
        const TCourseSummaries &s = m_summaries[c->COURSE_NUM];
        THomeTaskEntry e;
        // With all attempts used a course stays in the priority list but is shown greyed.
        e.allAttemptsUsed = !courseCanStartAttempt(*c, s);
        e.availableNow = availableNow;
        e.noAttemptsYet = s.attempts.isEmpty();
        e.latestUnfinished = !s.attempts.isEmpty() && s.attempts.last().completed == 0;
        e.windowStart = start;
        e.windowEnd = end;
        e.number = c->COURSE_NUM;
        e.name = c->COURSE_NAME;
        // A window that opens tomorrow makes the entry upcoming; one that opened an hour ago, or
        // opens at this very moment, makes it a priority.
        if (now < start)
            upcoming.append(e);
        else
            priority.append(e);
        // Keeps the course out of the plain lists under Tasks, so it is not offered twice.
        scheduled.insert(c->COURSE_NUM);
    }

    auto fillScheduled = [&](QVector<THomeTaskEntry> &entries, int parentKind, int kind, bool dueList) {
        std::sort(entries.begin(), entries.end(), homeTaskLessThan);
        QTreeWidgetItem *parent = m_items.at(parentKind);
        m_tasks->removeChildren(parent, 0);
        parent->setHidden(entries.isEmpty());
        for (const THomeTaskEntry &e : entries) {
            const QString text = dueList ? e.dueText() : e.startsText();
            // A supplied name may carry markup; school names and the page's own lines are text.
            const QString name = isStockRecordNum(e.number) ? e.name : toHtmlText(e.name);
            // The line text begins with the name, so mid(name.size()) leaves the part about the
            // date: with a name of 6 characters it starts at index 6. Name and remainder are
            // escaped separately, which lets a supplied name keep its markup. The surrounding span
            // makes addTaskItem take the text as markup instead of escaping it a second time.
            QTreeWidgetItem *item = addTaskItem(kind, QStringLiteral("<span>") + name
                                                          + toHtmlText(text.mid(e.name.size()))
                                                          + QStringLiteral("</span>"),
                                                e.number, parentKind, QString());
            // The alarm marks work that is due and either not begun or left unfinished. A due task
            // whose last attempt is complete gets no icon and is greyed only if no attempt is
            // left. Upcoming entries are greyed in every case.
            if (dueList && (e.noAttemptsYet || e.latestUnfinished))
                item->setIcon(1, m_alarmIcon);
            else
                item->setData(0, DimmedRole, dueList ? e.allAttemptsUsed : true);
        }
    };
    fillScheduled(priority, tests ? 5 : 3, tests ? 6 : 4, true);
    fillScheduled(upcoming, tests ? 10 : 8, tests ? 11 : 9, false);
    // Courses and tests are filled by separate calls, so each call looks at both halves: the
    // heading goes only when its courses and its tests are both hidden.
    for (int kind : {2, 7}) {
        QTreeWidgetItem *top = m_items.at(kind);
        const int a = kind == 2 ? 3 : 8, b = kind == 2 ? 5 : 10;
        top->setHidden(m_items.at(a)->isHidden() && m_items.at(b)->isHidden());
    }

    // Lists courses or tests below a custom and a plain heading, with group headings in between.
    // The same code serves the lists under Tasks and those under Results; resultsList decides
    // which courses qualify.
    auto fillGrouped = [&](int customKind, int plainKind, int groupKind, int itemKind, bool resultsList,
                           bool customAllowed) {
        m_tasks->removeChildren(m_items.at(customKind), 0);
        m_tasks->removeChildren(m_items.at(plainKind), 0);
        m_items.at(customKind)->setHidden(true);
        // removeChildren has taken these items away. The null pointer also makes the first grouped
        // course below create a new heading.
        m_items[groupKind] = nullptr;
        m_items[itemKind] = nullptr;
        QString group;
        bool previousCustom = false;
        for (const TCourse *c : list) {
            const TCourseSummaries &s = m_summaries[c->COURSE_NUM];
            if (resultsList) {
                // Under Results an attempt is the only condition, so scheduled and missing courses
                // are listed there as well.
                if (s.attempts.isEmpty())
                    continue;
            } else if (missing.contains(c->COURSE_NUM) || scheduled.contains(c->COURSE_NUM)
                       || (c->isTranslatable() && c->nameUntranslated)) {
                continue;
            }
            const bool custom = !isStockRecordNum(c->COURSE_NUM);
            // Shown only when the rights allow it. The entries are added either way and stay out
            // of sight below the hidden heading.
            if (custom && customAllowed)
                m_items.at(customKind)->setHidden(false);
            const int parentKind = custom ? customKind : plainKind;
            if (!c->GROUP_NAME.isEmpty()) {
                // A new heading starts when the group name changes, when the list turns from
                // supplied to custom or back, or when there is none yet. For the groups A, A,
                // none, A the last course still goes under the first heading, as an ungrouped
                // course does not reset group. For A, B, A a second heading A would appear, so the
                // list has to arrive ordered by group.
                if (custom != previousCustom || c->GROUP_NAME != group || !m_items.at(groupKind)) {
                    group = c->GROUP_NAME;
                    // The heading takes the number of its first course, so findTaskItem can tell
                    // one group from another after a rebuild.
                    addTaskItem(groupKind, c->GROUP_NAME, c->COURSE_NUM, parentKind, QString(), !isSupplied(*c));
                }
                addTaskItem(itemKind, c->nameWithoutGroup(), c->COURSE_NUM,
                            groupKind, QString(), !isSupplied(*c));
            } else {
                addTaskItem(itemKind, c->COURSE_NAME, c->COURSE_NUM, parentKind, QString(), !isSupplied(*c));
            }
            previousCustom = custom;
        }
    };
    if (tests) {
        fillGrouped(14, 18, 19, 20, false, rights.show_tests && rights.user_start_test);
        fillGrouped(23, 29, 30, 31, true, rights.show_tests && rights.checkres_test);
    } else {
        fillGrouped(13, 15, 16, 17, false, rights.show_courses && rights.user_start_course);
        fillGrouped(22, 24, 25, 26, true, rights.show_courses && rights.checkres_course);
    }
    // On the first load only, the plain heading is opened when there is no custom one to show.
    // Later reloads leave the headings as the user set them.
    if (m_reloadCount == 1 && m_items.at(tests ? 14 : 13)->isHidden())
        m_items.at(tests ? 18 : 15)->setExpanded(true);
}

// Builds the recent activity anew. The old entries are deleted first, so a failed read leaves the
// list empty.
bool TMainPageStudentHome::loadActivityEntries(TTaskResult &result)
{
    qDeleteAll(m_activity);
    m_activity.clear();
    QList<THomeActivityEntry> rows;
    if (!m_source->readActivity(result, userNum(), 20, rows))
        return false;
    for (const THomeActivityEntry &row : rows) {
        auto *e = new THomeActivityEntry(row);
        // A row brings only numbers; the names are looked up here, for type 1 among the topics,
        // for 2 among the tests and for 3 among the courses. A number that is no longer known
        // gives an empty name.
        if (e->type == 1) {
            const TRegisteredTopicPtr topic =
                session()->topicManager() ? session()->topicManager()->findTopic(e->topicNum) : TRegisteredTopicPtr();
            e->topicName = topic ? topic->topicName.trimmed() : QString();
        } else if (e->type == 2) {
            const TCourse *c = m_tests.findNum(e->courseNum);
            e->courseName = c ? c->COURSE_NAME : QString();
        } else if (e->type == 3) {
            const TCourse *c = m_courses.findNum(e->courseNum);
            e->courseName = c ? c->COURSE_NAME : QString();
        }
        m_activity.append(e);
    }
    return true;
}

// Collects the settings of the practice panel for both practice queries. Dates and syllabus are
// filled in only when the user has limited them; otherwise the filter keeps its initial values.
THomePracticeFilter TMainPageStudentHome::practiceFilter() const
{
    THomePracticeFilter f;
    f.userNum = userNum();
    f.classNum = session()->currentUser() ? session()->currentUser()->CLASS_NUM : 0;
    if (!m_dateRange->isAllDates()) {
        f.startDate = m_dateRange->startDate();
        f.finishDate = m_dateRange->finishDate();
    }
    if (m_selectSyllabus->checkedRadio() == 1)
        f.syllabusNum = m_selectSyllabus->currentValue();
    f.hideEmpty = m_actionHideTopics->isChecked();
    return f;
}

bool TMainPageStudentHome::loadPracticeTopics(TTaskResult &result)
{
    THomePracticeFilter f = practiceFilter();
    // In this query the field does not name a single topic but follows the switch for hiding
    // topics without results.
    f.topicNum = f.hideEmpty ? 0 : -2;
    m_lastTopicFilter = f.topicNum;
    QList<THomePracticeRow> rows;
    if (!m_source->readPracticeTopics(result, f, rows)) {
        result.addContext(tr("Error running practice topics"));
        return false;
    }
    {
        // Filling the table can change its selection, which would make
        // on_pracTopics_itemSelectionChanged read the levels. The handler is muted here and the
        // levels are read once, below.
        TReentrancyGuard guard(m_updating);
        m_pracTopics->showPracticeTopics(rows, programSettings()->SCORE_DISPLAY);
    }
    return loadPracticeLevels(result);
}

// Reads the level breakdown for the topic in the current row of the topic table, so the table has
// to be filled first.
bool TMainPageStudentHome::loadPracticeLevels(TTaskResult &result)
{
    THomePracticeFilter f = practiceFilter();
    f.topicNum = m_pracTopics->currentRowValue(0);
    QList<THomePracticeRow> rows;
    if (!m_source->readPracticeLevels(result, f, rows)) {
        result.addContext(tr("Error running practice levels"));
        return false;
    }
    m_pracLevels->showPracticeLevels(rows, programSettings()->SCORE_DISPLAY);
    return true;
}

// ---- Right-hand pages

void TMainPageStudentHome::on_homeTasks_currentItemChanged(QTreeWidgetItem *item)
{
    if (m_updating.isSet())
        return;
    rememberCurrentTask(item);
    if (m_currentKind == 1) {
        m_stack->setCurrentWidget(m_pageMessages);
        m_shownPage = QStringLiteral("messages");
    } else if (m_currentKind == 27) {
        m_stack->setCurrentWidget(m_pagePractise);
        m_shownPage = QStringLiteral("practice");
    } else if (isCourseKind(m_currentKind)) {
        showCoursePanel(false);
    } else if (isTestKind(m_currentKind)) {
        showCoursePanel(true);
    } else {
        showHtmlPage(item ? item->data(0, PageRole).toString() : QString());
    }
}

// Shows a course or test from its current data, so it is also the way to refresh the panel after a
// reload. m_currentNum must already be set.
void TMainPageStudentHome::showCoursePanel(bool test)
{
    const TCourseList &list = test ? m_tests : m_courses;
    const QSet<int> &missing = test ? m_missingTests : m_missingCourses;
    const TCourse *course = list.findNum(m_currentNum);
    QLabel *hidden = test ? m_labelTestEntriesHidden : m_labelCourseEntriesHidden;
    (test ? m_labelCourseEntriesHidden : m_labelTestEntriesHidden)->hide();
    m_stack->setCurrentWidget(m_pageCourse);
    m_shownPage = test ? QStringLiteral("test") : QStringLiteral("course");
    if (!course) {
        // An item the lists no longer hold: an empty panel that cannot start anything.
        m_courseInfo->setCourse(nullptr, nullptr, false);
        m_courseInfo->heading()->clear();
        hidden->hide();
        m_courseGrid->hide();
        setCopyright(QString());
        return;
    }
    const TCourseSummaries &s = m_summaries[course->COURSE_NUM];
    m_courseInfo->setCourse(course, &s, !missing.contains(course->COURSE_NUM));
    const bool attempts = !s.attempts.isEmpty();
    // Two separate settings decide: with an attempt on record the one for results counts, before
    // that the one for entries. If it is off, the label saying so takes the place of the grid.
    const bool show = attempts ? course->RESULTS_USER_VIEW : course->ENTRIES_USER_VIEW;
    hidden->setVisible(!show);
    m_courseGrid->setVisible(show);
    if (show) {
        if (test)
            attempts ? m_courseGrid->showTestResults(*course, s, s.attemptCount()) : m_courseGrid->showTestEntries(*course, s);
        else
            attempts ? m_courseGrid->showCourseResults(*course, s, s.attemptCount())
                     : m_courseGrid->showCourseEntries(*course, s, session() ? session()->syllabi().data() : nullptr);
    }
    setCopyright(course->COPYRIGHT_MESSAGE);
}

// Looks for the page in the lesson folder and falls back to the null page when the name is empty,
// has other characters or has no file.
void TMainPageStudentHome::showHtmlPage(const QString &pageName)
{
    // Lower-case letters and underscores only, so a name cannot hold a dot or a slash and lead out
    // of the folder. "home_page_tasks" passes; "../x" gives the null page.
    static const QRegularExpression safeName(QStringLiteral("^[a-z_]+$"));
    QString name = pageName;
    const QString folder = lessonRoot() + QStringLiteral("html-display/");
    const auto page = [&folder](const QString &n) {
        return TLessonWidget::pageOrEnglish(folder + n + QStringLiteral(".html"));
    };
    if (name.isEmpty() || !safeName.match(name).hasMatch() || !QFile::exists(page(name)))
        name = QLatin1String(kNullPage);
    QString url = page(name);
    // A resource path becomes an address that QUrl understands: ":/lessons/a.html" turns into
    // "qrc:/lessons/a.html", which loadResource lets through.
    if (url.startsWith(QLatin1String(":/")))
        url = QStringLiteral("qrc") + url;
    m_lesson->setSource(QUrl(url));
    m_stack->setCurrentWidget(m_pageNull);
    m_shownPage = name;
}

void TMainPageStudentHome::on_homeTasks_itemClicked(QTreeWidgetItem *item)
{
    // A click opens a heading but never closes it.
    if (item && item->childCount() > 0 && !item->isExpanded())
        item->setExpanded(true);
    // The item chosen while the page was built is current without its page shown.
    if (item && item == m_tasks->currentItem() && !m_updating.isSet())
        on_homeTasks_currentItemChanged(item);
}

// Serves both buttons of the course panel. It takes the tree's current item, and the item's kind
// tells which list to search; a heading or a course no longer listed ends here without effect.
void TMainPageStudentHome::startOrResume(bool resume)
{
    QTreeWidgetItem *item = m_tasks->currentItem();
    if (!item)
        return;
    const int number = item->data(0, NumberRole).toInt();
    const int kind = item->type();
    const TCourse *course = nullptr;
    if (isCourseKind(kind))
        course = m_courses.findNum(number);
    else if (isTestKind(kind))
        course = m_tests.findNum(number);
    if (!course)
        return;
    // The time window may have closed since the panel was drawn. In that case nothing starts and
    // the panel is drawn again.
    if (!course->timeslots.isAvailableNow()) {
        on_homeTasks_currentItemChanged(item);
        return;
    }
    // Attempt 0 asks for a new start. If the last attempt has number 2, Resume on a course emits
    // form 73 with 2, while Start emits it with 0; tests use form 74. Resume without any attempt
    // also sends 0.
    int attempt = 0;
    const TCourseSummaries &s = m_summaries[course->COURSE_NUM];
    if (resume && !s.attempts.isEmpty())
        attempt = s.attempts.last().attemptNum;
    emit showAdmin(isCourseKind(kind) ? 73 : 74, qulonglong(qlonglong(attempt)), number);
}

void TMainPageStudentHome::on_courseInfo_resumeClicked()
{
    startOrResume(true);
}

void TMainPageStudentHome::on_courseInfo_startClicked()
{
    startOrResume(false);
}

void TMainPageStudentHome::on_actionLogout_triggered()
{
    emit showAdmin(72, 0, 0);
}

// Reads everything again and, as kind 0 drops the remembered task, returns to the default one.
void TMainPageStudentHome::on_actionRefresh_triggered()
{
    setAllReloadFlags();
    m_currentKind = 0;
    checkReloads();
}

void TMainPageStudentHome::sectionResized(int, int, int newSize)
{
    // The constructor connects the header before it creates the delegate.
    if (!m_delegate)
        return;
    m_delegate->textWidth = newSize;
    // Row heights depend on the text width. Before the first show they are left alone, as event
    // computes them then.
    if (m_shownOnce)
        m_tasks->updateRowHeights(HeightRole);
}

// Type 1 is practice, 2 a test and 3 a course. For 2 and 3 the results flag is enough, since
// reloadChanged renews the recent activity for it as well.
void TMainPageStudentHome::activityEnded(int type)
{
    if (type == 1)
        m_reloadActivity = m_reloadPractice = true;
    else if (type == 2)
        m_reloadTestResults = true;
    else if (type == 3)
        m_reloadCourseResults = true;
    // A hidden page only keeps its flags; the check made after the next show event picks them up.
    if (isVisible())
        checkReloads();
}

// Serves four session signals and does not distinguish between them, so both lists are read again,
// and their results with them.
void TMainPageStudentHome::coursesReloaded()
{
    m_reloadCourses = m_reloadTests = true;
    if (isVisible())
        checkReloads();
}

void TMainPageStudentHome::messagesChanged()
{
    m_reloadMessages = true;
    if (isVisible())
        checkReloads();
}

// The courses themselves are unchanged, so their lists are kept and only what depends on results
// is read again.
void TMainPageStudentHome::someResultsCleared()
{
    m_reloadActivity = m_reloadPractice = m_reloadCourseResults = m_reloadTestResults = true;
    if (isVisible())
        checkReloads();
}

// Reads the levels at once and not through the reload flags, as nothing else on the page depends
// on the selected topic.
void TMainPageStudentHome::on_pracTopics_itemSelectionChanged()
{
    if (m_updating.isSet())
        return;
    TTaskResult result;
    if (!loadPracticeLevels(result))
        showError(tr("Unable to reload level information."), result);
}

// Any change of syllabus, dates or the hide switch ends here and reads topics and levels again.
// Changes made by the program under m_updating are ignored.
void TMainPageStudentHome::practisePageChanged()
{
    if (m_updating.isSet())
        return;
    TTaskResult result;
    if (!loadPracticeTopics(result))
        showError(tr("Unable to reload topic information."), result);
}

bool TMainPageStudentHome::event(QEvent *e)
{
    if (e->type() == QEvent::Show) {
        // A spontaneous show comes from the window system, for example when a minimized window is
        // restored, and starts no check. The delay lets the page appear before a load begins.
        if (!e->spontaneous())
            QTimer::singleShot(100, this, &TMainPageStudentHome::checkReloads);
        // Uses the height of the Home heading as the minimum for the other sub-headings. It is
        // done on show because the label's height is not settled before.
        setStyleSheet(QStringLiteral("[style=\"pageSubHeading\"] { min-height: %1px; }").arg(m_labelHome->height()));
        if (!m_shownOnce) {
            // From here on sectionResized may update the row heights too; the first calculation is
            // made right here.
            m_shownOnce = true;
            m_tasks->updateRowHeights(HeightRole);
        }
    }
    return TAdminPage::event(e);
}
