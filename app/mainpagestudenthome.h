/*
 * Declares the page as a widget that also answers two callbacks from the course code: one for a
 * course that turns out to be missing, one for the summaries kept under a course number. A tree
 * row is described by a kind and a number, and the stacked widget beside the tree holds the
 * panels. Session slots and the reload flags lead to one pass, in which separate loaders for
 * courses, tests, results, activity and practice share a single task result. The public getters
 * hand out the live widgets and lists, not copies.
 */
#pragma once

// The student's home page: a task tree of what is due now, what opens later,
// every other course and test and the results, beside the recent activity
// and messages, a course or test panel, an explanatory page or the practice
// results. Session signals set reload flags; one reload pass reloads what
// they name, and a hidden page waits for its next showing.

#include <QDate>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QVector>

#include <functional>
#include <memory>

#include "admin/adminpage.h"
#include "app/homedata.h"
#include "courses/courselist.h"
#include "courses/coursesummaries.h"

// Nothing here needs more than pointers to these classes, so their names are enough. A member held
// by value or an inline function that calls into one would need its full header.
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidgetItem;
class TCourseInfoHome;
class THtmlDelegate;
class TSchoolMessageWidget;
class TSelectAllSingle;
class TSelectDateRange;
class TStudentHomeGrid;
class TTreeWidget;

// TAdminPage has to stay the first base: Qt's moc expects the QObject-derived class ahead of plain
// interfaces.
class TMainPageStudentHome : public TAdminPage, public ICourseMissingHandler, public ICourseSummaryTarget
{
    Q_OBJECT
public:
    // The values double as indexes into m_items, so renumbering moves slots. They start at 1,
    // which leaves 0 free for no kind, and 28 is not assigned.
    enum Kind {
        kActivity = 1, kPriority = 2, kPriorityCourses = 3, kPriorityCourse = 4, kPriorityTests = 5,
        kPriorityTest = 6, kUpcoming = 7, kUpcomingCourses = 8, kUpcomingCourse = 9, kUpcomingTests = 10,
        kUpcomingTest = 11, kTasks = 12, kCustomCourses = 13, kCustomTests = 14, kCourses = 15,
        kCourseGroup = 16, kCourse = 17, kTests = 18, kTestGroup = 19, kTest = 20, kResults = 21,
        kResultCustomCourses = 22, kResultCustomTests = 23, kResultCourses = 24, kResultCourseGroup = 25,
        kResultCourse = 26, kPractice = 27, kResultTests = 29, kResultTestGroup = 30, kResultTest = 31
    };
    // Qt reserves item roles below 256 (Qt::UserRole) for itself. A further role should continue
    // from 261, since sharing a value would make two roles overwrite each other's data.
    enum Role { NumberRole = 256, PageRole = 257, DepthRole = 258, DimmedRole = 259, HeightRole = 260 };

    TMainPageStudentHome(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TMainPageStudentHome() override;

    // The page reads through this source; tests install their own before building the page.
    using TDataSourceFactory = std::function<IHomeDataSource *(TAppSession *)>;
    static void setDataSourceFactory(TDataSourceFactory factory);
    // Where the explanatory pages are found (":/lessons/<language>/" by default).
    static void setLessonRoot(const QString &root);

    QString helpPath() const override;
    void retranslate() override;
    bool canLeave() override;

    bool courseMissing(TTaskResult &result, int courseNum, int courseType) override;
    TCourseSummaries *summariesOf(int courseNum) override;

    TTreeWidget *tasks() const { return m_tasks; }
    // QVector::value returns a null pointer for an index outside the vector, so an unknown kind
    // gives null instead of a crash. Callers have to test for it.
    QTreeWidgetItem *taskItem(int kind) const { return m_items.value(kind); }
    // Needs the number as well as the kind, because one kind, such as kCourse, can stand for many
    // rows.
    QTreeWidgetItem *findTaskItem(int kind, int number) const;
    QStackedWidget *stack() const { return m_stack; }
    TCourseInfoHome *courseInfo() const { return m_courseInfo; }
    TStudentHomeGrid *courseGrid() const { return m_courseGrid; }
    TStudentHomeGrid *latestActivity() const { return m_latestActivity; }
    TSchoolMessageWidget *messages() const { return m_messages; }
    QTextBrowser *lessonNull() const { return m_lesson; }
    QAction *refreshAction() const { return m_actionRefresh; }
    QAction *hideTopicsAction() const { return m_actionHideTopics; }
    TSelectAllSingle *syllabusFilter() const { return m_selectSyllabus; }
    TSelectDateRange *dateRange() const { return m_dateRange; }
    TStudentHomeGrid *practiceTopics() const { return m_pracTopics; }
    TStudentHomeGrid *practiceLevels() const { return m_pracLevels; }
    // The reference follows later reloads, so entry pointers taken from it should not be kept
    // across one. Only the list is const; the entries can still be changed through it.
    const QList<THomeActivityEntry *> &activity() const { return m_activity; }
    const TCourseList &courseList() const { return m_courses; }
    const TCourseList &testList() const { return m_tests; }
    int reloadCount() const { return m_reloadCount; }
    bool reloadPending() const;
    QString shownPage() const { return m_shownPage; }
    int lastTopicFilter() const { return m_lastTopicFilter; }

public slots:
    void checkReloads();

protected:
    bool event(QEvent *event) override;

private slots:
    void on_actionLogout_triggered();
    void on_actionRefresh_triggered();
    // Qt reports a null current item when the tree is left without one, for example after being
    // cleared, so item may be null.
    void on_homeTasks_currentItemChanged(QTreeWidgetItem *item);
    // Qt also sends a click for the row that is already current, where no current-item change is
    // reported. A click on another row produces both signals, the change first.
    void on_homeTasks_itemClicked(QTreeWidgetItem *item);
    void on_courseInfo_resumeClicked();
    void on_courseInfo_startClicked();
    // Has the parameters of QHeaderView::sectionResized, whose index is the logical column and so
    // stays the same when columns are dragged into another order.
    void sectionResized(int index, int oldSize, int newSize);
    void activityEnded(int type);
    void coursesReloaded();
    void messagesChanged();
    void someResultsCleared();
    void on_pracTopics_itemSelectionChanged();
    void practisePageChanged();

private:
    void buildUi();
    void buildTaskTree();
    void applyProgramOptions();
    QTreeWidgetItem *addTaskItem(int kind, const QString &text, int number, int parentKind, const QString &page,
                                 bool plain = false);
    void rememberCurrentTask(QTreeWidgetItem *item);
    void setAllReloadFlags();
    // The loaders below share this convention: a bool return plus a result passed by reference, so
    // one result object can serve a whole pass.
    bool reloadChanged(TTaskResult &result, QString &message);
    bool loadCourses(TTaskResult &result, int number);
    bool loadTests(TTaskResult &result, int number);
    bool loadList(TTaskResult &result, int number, int courseType);
    bool loadResults(TTaskResult &result, int courseType);
    void fillTasks(int courseType);
    bool loadActivityEntries(TTaskResult &result);
    bool loadPracticeTopics(TTaskResult &result);
    bool loadPracticeLevels(TTaskResult &result);
    THomePracticeFilter practiceFilter() const;
    void startOrResume(bool resume);
    void showCoursePanel(bool test);
    void showHtmlPage(const QString &name);
    bool visibleItem(int kind) const;
    void chooseFirstChild(int kind);
    int userNum() const;
    QString lessonRoot() const;

    TCourseList m_courses;
    TCourseList m_tests;
    QHash<int, TCourseSummaries> m_summaries;
    QList<THomeActivityEntry *> m_activity;
    // Two sets keep the numbers apart: 5 in this one says nothing about test 5. A number inserted
    // twice is held once.
    QSet<int> m_missingCourses;
    QSet<int> m_missingTests;
    QIcon m_alarmIcon;
    // Zero matches no Kind, so the pair names no row until one has been remembered.
    int m_currentKind = 0;
    int m_currentNum = 0;
    bool m_shownOnce = false;
    // The reload flags all start true, so the first pass finds everything due. Lists and results
    // have separate flags, which lets results be reloaded without their list.
    bool m_reloadActivity = true;
    bool m_reloadCourses = true;
    bool m_reloadCourseResults = true;
    bool m_reloadMessages = true;
    bool m_reloadPractice = true;
    bool m_reloadTests = true;
    bool m_reloadTestResults = true;
    // Slot numbers are Kind values, so reaching kResultTest (31) takes 32 slots. Tree items are
    // not QObjects and these pointers are not reset when an item is deleted, so a slot must be
    // updated whenever its row goes.
    QVector<QTreeWidgetItem *> m_items;
    QMenu *m_treeMenu = nullptr;
    int m_reloadCount = 0;
    // set while reloadChanged runs
    TReentrancyFlag m_reloading;
    THtmlDelegate *m_delegate = nullptr;
    QMenu *m_practiceMenu = nullptr;
    // Owned by the page. Members are destroyed in reverse order, so the source goes before the
    // lists declared above it.
    std::unique_ptr<IHomeDataSource> m_source;
    QString m_shownPage;
    int m_lastTopicFilter = 0;

    // These raw pointers delete nothing themselves. Children still attached to the page are
    // deleted by the QWidget base destructor, after the members here are gone, so a child's
    // destructor must not reach back into them.
    QAction *m_actionRefresh = nullptr;
    QAction *m_actionLogout = nullptr;
    QAction *m_actionHideTopics = nullptr;
    QLabel *m_labelHome = nullptr;
    QToolButton *m_btnMiscMenu = nullptr;
    TTreeWidget *m_tasks = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_pageMessages = nullptr;
    QWidget *m_pageCourse = nullptr;
    QWidget *m_pageNull = nullptr;
    QWidget *m_pagePractise = nullptr;
    QLabel *m_homeTaskHeading = nullptr;
    TStudentHomeGrid *m_latestActivity = nullptr;
    QLabel *m_labelMessages = nullptr;
    TSchoolMessageWidget *m_messages = nullptr;
    TCourseInfoHome *m_courseInfo = nullptr;
    QLabel *m_labelTestEntriesHidden = nullptr;
    QLabel *m_labelCourseEntriesHidden = nullptr;
    TStudentHomeGrid *m_courseGrid = nullptr;
    QTextBrowser *m_lesson = nullptr;
    QLabel *m_labelPracResults = nullptr;
    QToolButton *m_btnMiscPracResult = nullptr;
    TStudentHomeGrid *m_pracTopics = nullptr;
    TSelectDateRange *m_dateRange = nullptr;
    TSelectAllSingle *m_selectSyllabus = nullptr;
    QLabel *m_labelPracLevel = nullptr;
    TStudentHomeGrid *m_pracLevels = nullptr;
};

// Makes page 60 known to the page registry.
void registerStudentHomePage();
