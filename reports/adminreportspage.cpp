/*
 * Builds the administrator's reports page and turns its widgets into the parameters of one report
 * run. Selecting an entry in the report tree copies its description into m_current, and
 * applyReportType then shows, hides, enables and preselects the option panes from that copy and
 * the report's number. Pressing the view button makes prepareParams read the shown panes into
 * m_params, which go to showReport. The session's reload and rename signals keep the lists of
 * classes, users, syllabuses, topics, courses and tests up to date, while the shared flag
 * m_loading holds back several handlers during a refill. The lists have to be filled before the
 * report tree, because choosing a report also picks entries in them.
 */
#include "reports/adminreportspage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QStackedWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "admin/adminregistry.h"
#include "courses/courselist.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "database/dbtransaction.h"
#include "drills/topicmanager.h"
#include "leveleditors/selectdaterange.h"
#include "leveleditors/selectresultspercentage.h"
#include "reports/reportrun.h"
#include "session/appsession.h"
#include "settings/pages/picturespaper.h"
#include "settings/programsettings.h"
#include "users/user.h"
#include "widgets/tablewidget.h"
#include "widgets/treewidget.h"

// Replaces the page's message boxes when it is set: showError and on_btnViewReport_clicked hand it
// the parent, title and text and then open no box themselves. It starts empty, which means the
// normal boxes appear.
std::function<void(QWidget *, const QString &, const QString &)> TAdminReportsPage::warningBox;

namespace {
// Item types given to the trees' addItem and read back through type(), so that the code can tell
// what kind of row is current. The "Class" and "Single user" headings share itClass and itUser
// with the entries below them and differ by their value 0. itCourse and itTest also serve as the
// kind argument that picks one of the two course trees.
enum { itGroup = 1, itReport = 2, itNameGroup = 3, itCourse = 4, itTest = 5, itAll = 6, itClass = 7, itUser = 8 };

// Creates the page on request, so that code holding just the factory can open it without knowing
// the page's class.
class TAdminReportsPageADMIN_REPORT : public TAdminPageFactory
{
public:
    // QT_TRANSLATE_NOOP merely marks the title for the translators under the context "TAdminPage";
    // the string passed on is still the English one and has to be translated where it is
    // displayed.
    TAdminReportsPageADMIN_REPORT()
        : TAdminPageFactory(ADMIN_REPORT, QStringLiteral("reports"), QT_TRANSLATE_NOOP("TAdminPage", "Reports"))
    {
    }
    TAdminPage *create(TAppSession *session, QWidget *parent) override { return new TAdminReportsPage(session, parent); }
};

// Shows a container when at least one direct child widget is not hidden, and hides it otherwise,
// so that an empty column takes no room. It asks isHidden() and not isVisible(), because a child
// of a hidden container never counts as visible and the container could then not come back.
void showIfAnyChildShown(QWidget *container)
{
    bool any = false;
    for (QObject *o : container->children()) {
        // children() also returns objects that are not widgets, such as the layout; the cast gives
        // null for those and they are passed over.
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isHidden())
            any = true;
    }
    container->setVisible(any);
}

// Supplies tr() with the context "adminReportsPage" for the form's fixed texts. The page's own
// tr() looks in the context of its class, so a text moved from one to the other loses its
// translation until the translation files follow.
struct TAdminReportsPageTexts
{
    Q_DECLARE_TR_FUNCTIONS(adminReportsPage)
};

// Makes a table that looks like a plain list: one stretched column without grid or headers, where
// one whole row can be selected. The syllabus and topic lists use it, and both keep their "All"
// entry in row 0.
TTableWidget *newListTable(QWidget *parent, const char *name)
{
    auto *t = new TTableWidget(parent);
    t->setObjectName(QLatin1String(name));
    t->setColumnCount(1);
    t->setFrameShape(QFrame::NoFrame);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setShowGrid(false);
    t->setProperty("adjustDefaultRowSize", false);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    return t;
}
}

// The factory is a function-local static, so the first call constructs it, later calls do nothing
// and it lives until the program ends. Constructing it is all that happens here; whatever makes it
// known to others takes place in the base constructor.
void registerReportsPage()
{
    static TAdminReportsPageADMIN_REPORT factory;
    Q_UNUSED(factory)
}

// Builds the form, connects the session's signals and then loads the data in steps: classes,
// courses, syllabuses, users and finally the report tree. A failed load shows its error and
// returns at once, so the later lists are not filled here and the tree gets no reports;
// prepareParams then answers that a report must be selected.
TAdminReportsPage::TAdminReportsPage(TAppSession *session, QWidget *parent)
    : TAdminPage(ADMIN_REPORT, session, parent),
      m_params(new TReportParams(session->syllabi(), session->countryCode(), this))
{
    buildForm();
    m_selectPercentage->reset();
    m_selectDateRange->showPresets();
    m_selectPercentage->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Ignored);
    m_selectDateRange->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Ignored);
    // The "Never logged in" choice is offered in a cloud session alone.
    m_inactiveLogIn->setVisible(programSettings()->cloudSessionActive);
    m_btnViewReport->setDefault(true);
    m_paper->setEndlessPage(programSettings()->isEndlessPage());
    // The paper choice knows two sizes here: a stored name other than "A4" is shown as Letter.
    m_paper->setPaper(programSettings()->paperName() == QLatin1String("A4") ? QStringLiteral("A4")
                                                                             : QStringLiteral("Letter"));
    m_paper->setOnlyLoginName(programSettings()->REPORTS_ONLY_LOGIN_NAME);
    refreshTopicLists();
    // These three top-level items stay for the life of the page and are kept as pointers: the
    // refresh methods fill classes and users in below the two headings, and showUserChoice renames
    // all three to suit the report.
    m_allItem = m_selectUsers->addItem(nullptr, -1, tr("All users"), 0, itAll);
    m_classHeading = m_selectUsers->addItem(nullptr, -1, tr("Class"), 0, itClass);
    m_userHeading = m_selectUsers->addItem(nullptr, -1, tr("Single user"), 0, itUser);
    connect(session, &TAppSession::classesReloaded, this, &TAdminReportsPage::refreshClassLists);
    connect(session, &TAppSession::syllabiReloaded, this, &TAdminReportsPage::refreshSyllabusLists);
    connect(session, &TAppSession::topicsReloaded, this, &TAdminReportsPage::refreshTopicLists);
    connect(session, &TAppSession::usersReloaded, this, &TAdminReportsPage::refreshUserLists);
    connect(session, &TAppSession::coursesReloaded, this, &TAdminReportsPage::refreshCourseLists);
    connect(session, &TAppSession::classRenamed, this, &TAdminReportsPage::classRenamed);
    connect(session, &TAppSession::courseNameGroupChanged, this, &TAdminReportsPage::refreshCourseLists);
    connect(session, &TAppSession::syllabusRenamed, this, &TAdminReportsPage::syllabusRenamed);
    connect(session, &TAppSession::userRenamed, this, &TAdminReportsPage::userRenamed);
    // From here on the handlers that test m_loading may act. fillCourseList below counts on it,
    // since it ends by running the handler of the item it has made current.
    m_loading = false;
    if (!session->reloadClasses(false)) {
        showError(tr("We couldn't read class details."), session->lastResult());
        return;
    }
    // The list is filled by a direct call after the load, so it does not depend on whether the
    // session also sent its reload signal. The same goes for the lists that follow.
    refreshClassLists();
    if (!session->reloadCourses(false)) {
        showError(tr("We couldn't read test and course details."), session->lastResult());
        return;
    }
    fillCourseList(itCourse);
    fillCourseList(itTest);
    if (!session->reloadSyllabi(false)) {
        showError(tr("We couldn't read syllabus details."), session->lastResult());
        return;
    }
    refreshSyllabusLists();
    if (!session->reloadUsers(false, 0)) {
        showError(tr("We couldn't read user details."), session->lastResult());
        return;
    }
    refreshUserLists();
    // Connected after the syllabus list has been filled, so that the first fill does not trigger
    // it; the call on the next line sets the starting state instead.
    connect(m_selectSyllabi, &QTableWidget::currentCellChanged, this, &TAdminReportsPage::syllabus_changed);
    syllabus_changed();
    // Comes last because it selects a report, and applyReportType then looks for a class,
    // syllabus, topic, course and test to make current in the lists filled above.
    fillReportTree();
}

TAdminReportsPage::~TAdminReportsPage() = default;

// Creates the widgets and layouts, without data. The left column holds the report tree, its
// description and the paper settings; the right side holds the option panes, which applyReportType
// shows and hides. Several container names are looked up with findChild later, so renaming
// "dateTopicGroup" or one of the user and syllabus groups breaks those lookups without a compile
// error.
void TAdminReportsPage::buildForm()
{
    setObjectName(QStringLiteral("adminReportsPage"));
    setStyleSheet(QStringLiteral("#btnViewReport {min-width: 150px}"));
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(20);
    grid->setColumnStretch(1, 1);
    m_labelReports = new QLabel(this);
    m_labelReports->setObjectName(QStringLiteral("labelReports"));
    m_labelReports->setProperty("style", QStringLiteral("pageSubHeading"));
    m_labelOptions = new QLabel(this);
    m_labelOptions->setObjectName(QStringLiteral("label"));
    m_labelOptions->setProperty("style", QStringLiteral("pageSubHeading"));
    m_btnViewReport = new QPushButton(this);
    m_btnViewReport->setObjectName(QStringLiteral("btnViewReport"));
    m_btnViewReport->setProperty("style", QStringLiteral("btnBlankDark"));
    m_reportTree = new TTreeWidget(this);
    m_reportTree->setObjectName(QStringLiteral("reportTree"));
    m_reportTree->setHeaderHidden(true);
    m_reportTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_reportTree->setMinimumWidth(260);
    m_reportDesc = new QTextEdit(this);
    m_reportDesc->setObjectName(QStringLiteral("reportDesc"));
    m_reportDesc->setReadOnly(true);
    m_reportDesc->setTextInteractionFlags(Qt::NoTextInteraction);
    m_reportDesc->setMinimumHeight(100);
    m_reportDesc->setMaximumWidth(320);
    m_paper = new TSettingsPaperSize(this);
    m_paper->setObjectName(QStringLiteral("settingsPaperSize"));
    m_paramsWidget = new QWidget(this);
    m_paramsWidget->setObjectName(QStringLiteral("params"));
    grid->addWidget(m_labelReports, 0, 0);
    grid->addWidget(m_labelOptions, 0, 1);
    grid->addWidget(m_btnViewReport, 0, 2);
    grid->addWidget(m_reportTree, 1, 0);
    // Spans three rows and two columns, so the options stand beside the tree, the description and
    // the paper settings and reach under the view button.
    grid->addWidget(m_paramsWidget, 1, 1, 3, 2);
    grid->addWidget(m_reportDesc, 2, 0);
    grid->addWidget(m_paper, 3, 0);

    auto *columns = new QHBoxLayout(m_paramsWidget);
    columns->setSpacing(20);
    columns->setContentsMargins(0, 0, 0, 0);
    // A plain container, not kept in a member: applyReportType finds it by name and hides it when
    // neither the users nor the syllabuses are shown.
    auto *userSyllabusGroup = new QWidget(m_paramsWidget);
    userSyllabusGroup->setObjectName(QStringLiteral("userSyllabusGroup"));
    auto *us = new QVBoxLayout(userSyllabusGroup);
    us->setContentsMargins(0, 0, 0, 0);
    m_selectUsersGroup = new QGroupBox(userSyllabusGroup);
    m_selectUsersGroup->setObjectName(QStringLiteral("selectUsersGroup"));
    auto *ul = new QVBoxLayout(m_selectUsersGroup);
    m_selectUsers = new TTreeWidget(m_selectUsersGroup);
    m_selectUsers->setObjectName(QStringLiteral("selectUsers"));
    m_selectUsers->setHeaderHidden(true);
    m_selectUsers->setFrameShape(QFrame::NoFrame);
    ul->addWidget(m_selectUsers);
    m_lineUser = new QFrame(m_selectUsersGroup);
    m_lineUser->setObjectName(QStringLiteral("lineUser"));
    m_lineUser->setFrameShape(QFrame::HLine);
    m_lineUser->setFrameShadow(QFrame::Sunken);
    ul->addWidget(m_lineUser);
    m_cbIncludeNotAttempted = new QCheckBox(m_selectUsersGroup);
    m_cbIncludeNotAttempted->setObjectName(QStringLiteral("cbTestIncludeNotAttempted"));
    ul->addWidget(m_cbIncludeNotAttempted);
    m_selectSyllabiGroup = new QGroupBox(userSyllabusGroup);
    m_selectSyllabiGroup->setObjectName(QStringLiteral("selectSyllabiGroup"));
    auto *sl = new QVBoxLayout(m_selectSyllabiGroup);
    m_selectSyllabi = newListTable(m_selectSyllabiGroup, "selectSyllabi");
    sl->addWidget(m_selectSyllabi);
    us->addWidget(m_selectUsersGroup, 2);
    us->addWidget(m_selectSyllabiGroup, 1);

    auto *dateTopicGroup = new QWidget(m_paramsWidget);
    dateTopicGroup->setObjectName(QStringLiteral("dateTopicGroup"));
    auto *dl = new QVBoxLayout(dateTopicGroup);
    dl->setContentsMargins(0, 0, 0, 0);
    m_selectDateRange = new TSelectDateRange(dateTopicGroup);
    m_selectDateRange->setObjectName(QStringLiteral("selectDateRange"));
    m_groupInactive = new QGroupBox(dateTopicGroup);
    m_groupInactive->setObjectName(QStringLiteral("groupInactive"));
    auto *il = new QVBoxLayout(m_groupInactive);
    m_inactivePractise = new QRadioButton(m_groupInactive);
    m_inactivePractise->setObjectName(QStringLiteral("inactivePractise"));
    // One choice is checked from the start, which matches prepareParams: it falls back to kind 1,
    // no practice results, when none of the other three is checked.
    m_inactivePractise->setChecked(true);
    m_inactiveTests = new QRadioButton(m_groupInactive);
    m_inactiveTests->setObjectName(QStringLiteral("inactiveTests"));
    m_inactiveCourses = new QRadioButton(m_groupInactive);
    m_inactiveCourses->setObjectName(QStringLiteral("inactiveCourses"));
    m_inactiveLogIn = new QRadioButton(m_groupInactive);
    m_inactiveLogIn->setObjectName(QStringLiteral("inactiveLogIn"));
    for (QRadioButton *b : {m_inactivePractise, m_inactiveTests, m_inactiveCourses, m_inactiveLogIn})
        il->addWidget(b);
    m_selectTopicsGroup = new QGroupBox(dateTopicGroup);
    m_selectTopicsGroup->setObjectName(QStringLiteral("selectTopicsGroup"));
    auto *tl = new QVBoxLayout(m_selectTopicsGroup);
    m_selectTopics = newListTable(m_selectTopicsGroup, "selectTopics");
    tl->addWidget(m_selectTopics);
    dl->addWidget(m_selectDateRange);
    dl->addWidget(m_groupInactive);
    dl->addWidget(m_selectTopicsGroup, 1);

    // Has to run before the next line, which adds the m_courseTestOptions it creates, and before
    // retranslateForm, which sets texts on its widgets.
    buildCoursePanes(m_paramsWidget);
    columns->addWidget(m_courseTestOptions, 1);
    auto *right = new QWidget(m_paramsWidget);
    right->setObjectName(QStringLiteral("userSyllabusDatePercentageGroup"));
    auto *rl = new QVBoxLayout(right);
    rl->setContentsMargins(0, 0, 0, 0);
    // Nested containers: this one holds the user and date columns, and the one around it adds the
    // percentage pane below them. applyReportType relies on this nesting when it decides from the
    // inside outwards what to show.
    auto *top = new QWidget(right);
    top->setObjectName(QStringLiteral("userSyllabusDateGroup"));
    auto *tlh = new QHBoxLayout(top);
    tlh->setSpacing(20);
    tlh->setContentsMargins(0, 0, 0, 0);
    tlh->addWidget(userSyllabusGroup);
    tlh->addWidget(dateTopicGroup);
    m_selectPercentage = new TSelectResultsPercentage(right);
    m_selectPercentage->setObjectName(QStringLiteral("selectPercentage"));
    rl->addWidget(top, 1);
    rl->addWidget(m_selectPercentage);
    columns->addWidget(right, 2);
    connect(m_btnViewReport, &QPushButton::clicked, this, &TAdminReportsPage::on_btnViewReport_clicked);
    connect(m_reportTree, &QTreeWidget::itemSelectionChanged, this,
            &TAdminReportsPage::on_reportTree_itemSelectionChanged);
    retranslateForm();
    // The test attempts are listed as 0, 4, 5 and then 1, 2, 3, because the grid places Last, Best
    // and Worst in its first column and the other three in the second; Tab goes down one column
    // and then the next.
    const QList<QWidget *> tabOrder{
        m_reportTree, m_reportDesc, m_testSelect, m_rbTestAttempt[0], m_rbTestAttempt[4], m_rbTestAttempt[5],
        m_rbTestAttempt[1], m_rbTestAttempt[2], m_rbTestAttempt[3], m_comboTestAttempts, m_cbCompletedOnly,
        m_incompleteTotal, m_incompleteAttempted, m_cbRegular, m_cbCourse, m_courseSelect, m_rbCourseLast,
        m_rbCourseAll, m_rbCourseCombined, m_rbCourseSingle, m_comboCourseAttempts, m_courseEntriesAll,
        m_courseEntriesHideLessons, m_selectSyllabi, m_inactivePractise, m_inactiveTests, m_inactiveCourses,
        m_inactiveLogIn, m_selectTopics, m_btnViewReport};
    // Links neighbouring pairs from first to last. The order matters, since setTabOrder places the
    // second widget directly after the first, and the chain is built up from its beginning.
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
}

// Sets the fixed texts of the form and can be repeated at any time after the widgets exist. It
// always titles the user group "Users"; showUserChoice has to run afterwards to give a class
// report its own title.
void TAdminReportsPage::retranslateForm()
{
    m_labelReports->setText(TAdminReportsPageTexts::tr("Reports"));
    m_labelOptions->setText(TAdminReportsPageTexts::tr("Options"));
    m_btnViewReport->setText(TAdminReportsPageTexts::tr("&View Report"));
    m_selectUsersGroup->setTitle(TAdminReportsPageTexts::tr("Users"));
    m_selectSyllabiGroup->setTitle(TAdminReportsPageTexts::tr("Syllabi"));
    m_selectDateRange->setTitleGroup(TAdminReportsPageTexts::tr("Date Range"));
    m_groupInactive->setTitle(TAdminReportsPageTexts::tr("Inactive Students"));
    m_inactivePractise->setText(TAdminReportsPageTexts::tr("No practice results"));
    m_inactiveTests->setText(TAdminReportsPageTexts::tr("No test results"));
    m_inactiveCourses->setText(TAdminReportsPageTexts::tr("No course results"));
    m_inactiveLogIn->setText(TAdminReportsPageTexts::tr("Never logged in"));
    m_selectTopicsGroup->setTitle(TAdminReportsPageTexts::tr("Topics"));
    retranslateCoursePanes();
}

// Applies a new language. Setting the labels is not enough, because the lists contain translated
// entries such as "All" and the tree contains report titles, so all of them are filled again.
// Filling the report tree selects the report anew, which also replaces m_current, a copy that
// still holds the earlier description. showUserChoice comes after retranslateForm because that
// resets the user group's title.
void TAdminReportsPage::retranslate()
{
    retranslateForm();
    m_selectPercentage->retranslateUi();
    m_selectDateRange->retranslateUi();
    refreshClassLists();
    fillCourseList(itCourse);
    fillCourseList(itTest);
    refreshSyllabusLists();
    refreshTopicLists();
    refreshUserLists();
    fillReportTree();
    showUserChoice();
}

// The users or classes the report takes, headed as its type needs.
void TAdminReportsPage::showUserChoice()
{
    // A report that takes both users and classes counts as a user report, as it does in
    // prepareParams. One that takes neither changes nothing here, as applyReportType hides the
    // whole group.
    if (m_current.selectUsers) {
        m_selectUsersGroup->setTitle(tr("Users"));
        // The second argument of tr() tells the translators which "All" is meant, as its form can
        // depend on the noun in other languages.
        m_selectUsers->setItemText(m_allItem, 0, tr("All", "users"));
        m_selectUsers->setItemText(m_userHeading, 0, tr("Single user"));
        m_selectUsers->setItemText(m_classHeading, 0, tr("Class"));
        m_userHeading->setHidden(false);
    } else if (m_current.selectClasses) {
        m_selectUsersGroup->setTitle(tr("Classes"));
        m_selectUsers->setItemText(m_allItem, 0, tr("All classes"));
        m_selectUsers->setItemText(m_classHeading, 0, tr("Single class"));
        // Hiding the heading hides the users below it but does not move the selection, so a user
        // can still be the current item of a class report. prepareParams therefore checks the
        // item's type and asks for a class.
        m_userHeading->setHidden(true);
    }
}

// Reports a failed operation. With warningBox set, the result's own message, if it has one, is
// added on a second line; otherwise the message and the result go to the general message routines.
void TAdminReportsPage::showError(const QString &message, const TTaskResult &result)
{
    if (warningBox) {
        warningBox(this, tr("Report"), message + (result.message().isEmpty() ? QString() : QLatin1Char('\n') + result.message()));
        return;
    }
    IMessageRoutines::showError(message, result, false);
}

// Fills the tree with group headings and reports and keeps the current report selected. m_loading
// silences the selection handler while items go and come; the handler is then called once by hand,
// even if the same report ends up selected.
void TAdminReportsPage::fillReportTree()
{
    m_loading = true;
    int remembered = m_reportTree->currentItem() ? m_reportTree->currentValue() : 0;
    // The value is 0 when the tree has no current item, as on the first fill, or when the heading
    // of group 0 is current. The page then opens on report 23.
    if (remembered == 0)
        remembered = 23;
    m_reportTree->clear();
    QTreeWidgetItem *headings[9] = {};
    for (int g = 0; g <= 8; ++g) {
        // Groups 2 and 3 get a heading only if the cloud rights allow tests and courses
        // respectively.
        if (g == 2 && !programSettings()->cloudRights.show_tests)
            continue;
        if (g == 3 && !programSettings()->cloudRights.show_courses)
            continue;
        headings[g] = m_reportTree->addItem(nullptr, -1, reportGroupName(g), g, itGroup);
        headings[g]->setExpanded(g <= 3);
    }
    QTreeWidgetItem *select = nullptr;
    for (TReportType *t : reportTypes) {
        QTreeWidgetItem *parent = t->group >= 0 && t->group <= 8 ? headings[t->group] : nullptr;
        QTreeWidgetItem *item = m_reportTree->addItem(parent, -1, t->displayTitle, t->reportTypeNum, itReport);
        // The first report is kept as a fallback and gives way to the remembered one. With reports
        // 5, 23 and 7 and 23 remembered, select becomes 5, then 23, and 7 leaves it alone.
        if (!select || t->reportTypeNum == remembered)
            select = t->reportTypeNum == remembered || !select ? item : select;
    }
    if (select) {
        if (select->parent())
            select->parent()->setExpanded(true);
        m_reportTree->setCurrentItem(select);
    }
    // Must be cleared before the call below, as the handler returns at once while m_loading is
    // set.
    m_loading = false;
    on_reportTree_itemSelectionChanged();
}

// Makes the selected report the current one and adapts the page to it. A group heading, or no
// selection, resets m_current to an empty report type, which disables the options and the view
// button; applyReportType then returns early and the panes keep their last arrangement.
void TAdminReportsPage::on_reportTree_itemSelectionChanged()
{
    if (m_loading)
        return;
    QTreeWidgetItem *item = m_reportTree->currentItem();
    if (item && item->isSelected() && item->type() == itReport) {
        // Saves the date preset of the report being left, so this has to happen before m_current
        // is overwritten. A hidden date range belongs to a report without dates and is not saved.
        if (m_current.reportTypeNum != 0 && !m_selectDateRange->isHidden())
            m_presets.insert(m_current.reportTypeNum, m_selectDateRange->presetValue());
        // m_current is a copy, so later changes to the entry in reportTypes do not reach the page
        // until the report is selected again.
        if (TReportType *t = reportTypes.findType(m_reportTree->itemValue(item)))
            m_current = *t;
    } else {
        m_current = TReportType();
    }
    m_paramsWidget->setEnabled(m_current.reportTypeNum != 0);
    m_btnViewReport->setEnabled(m_current.reportTypeNum != 0);
    m_reportDesc->setPlainText(m_current.displayDescription);
    applyReportType();
}

// Gives the date preset for a report that has none remembered in m_presets. Report 9 gets preset
// 7, report 12 gets 0, and report 17, which is in neither list, gets 6.
int TAdminReportsPage::defaultDatePreset() const
{
    const int t = m_current.reportTypeNum;
    if ((t >= 7 && t <= 10) || t == 23 || t == 24)
        return 7;
    if ((t >= 11 && t <= 13) || t == 20)
        return 0;
    return 6;
}

// Arranges the option panes for m_current. It works through them one after the other, showing what
// the report uses and moving selections away from entries the report does not accept, and finally
// hides containers that have become empty. It does nothing during loading or without a report.
// prepareParams skips several panes by whether they are hidden, so the visibility set here also
// decides which choices reach the report.
void TAdminReportsPage::applyReportType()
{
    if (m_loading || m_current.reportTypeNum == 0)
        return;
    const int t = m_current.reportTypeNum;
    m_selectSyllabiGroup->setVisible(m_current.selectSyllabus);
    m_selectTopicsGroup->setVisible(m_current.selectTopics);
    m_selectPercentage->setVisible(m_current.selectPercentage);
    m_selectUsersGroup->setVisible(m_current.selectUsers || m_current.selectClasses);
    showUserChoice();
    m_selectDateRange->setVisible(m_current.selectDates);
    if (m_current.selectDates) {
        m_selectDateRange->setWholeRangeEnabled(t != 23 && t != 24);
        // The preset last used with this report wins; the default applies the first time.
        m_selectDateRange->selectPreset(m_presets.value(t, defaultDatePreset()));
        // Reports 23 and 24 have the whole range switched off, so a preset of 0 is replaced by 1.
        if ((t == 23 || t == 24) && m_selectDateRange->presetValue() == 0)
            m_selectDateRange->selectPreset(1);
        m_selectDateRange->scrollToPreset();
    }
    // Reports 10, 23 and 24 need a particular class or user, so their "All" entry cannot be
    // picked.
    const bool allEnabled = t != 10 && t != 23 && t != 24;
    if (allEnabled)
        m_allItem->setFlags(m_allItem->flags() | Qt::ItemIsEnabled);
    else
        m_allItem->setFlags(m_allItem->flags() & ~Qt::ItemIsEnabled);
    // Disabling an item does not deselect it, so the selection has to be moved. If "All" is
    // current but disabled, or nothing is current, the first class is taken, or the class heading
    // when there are no classes; prepareParams refuses that heading and asks for a choice. A class
    // or user already chosen stays.
    if (!m_selectUsers->currentItem() || m_selectUsers->currentItem() == m_allItem) {
        if (!allEnabled || !m_selectUsers->currentItem()) {
            QTreeWidgetItem *next = m_classHeading->childCount() > 0 ? m_classHeading->child(0) : m_classHeading;
            m_selectUsers->setCurrentItem(next);
        }
    }
    if (m_selectSyllabi->rowCount() > 0) {
        // Row 0 is the "All" entry. Report 21 needs one syllabus, so it disables that row and
        // moves from it to row 1 if there is one. For the other reports row 0 is merely the choice
        // when no row is current.
        QTableWidgetItem *all = m_selectSyllabi->item(0, 0);
        if (all)
            all->setFlags(t == 21 ? all->flags() & ~Qt::ItemIsEnabled : all->flags() | Qt::ItemIsEnabled);
        if (t == 21 && m_selectSyllabi->currentRow() <= 0 && m_selectSyllabi->rowCount() > 1)
            m_selectSyllabi->setCurrentCell(1, 0);
        else if (m_selectSyllabi->currentRow() < 0)
            m_selectSyllabi->setCurrentCell(0, 0);
    }
    if (m_selectTopics->rowCount() > 0 && m_selectTopics->currentRow() < 0)
        m_selectTopics->setCurrentCell(0, 0);
    m_courseTestOptions->setVisible(m_current.selectTests || m_current.selectCourses);
    // The stack shows one page at a time. When the report takes neither tests nor courses the page
    // chosen here does not matter, as the stack itself is hidden.
    m_courseTestOptions->setCurrentWidget(m_current.selectTests ? m_testOptionsPage : m_courseOptionsPage);
    // The move has to come before the visibility below is set, because setParent hides a widget
    // and the group of incomplete tests is shown again by its setVisible.
    placeTestCompletionOptions(t == 23);
    m_groupTestAttempts->setVisible(t == 11 || t == 13);
    m_groupTestDetail->setVisible(t == 11 || t == 13);
    m_groupTestIncompleteUse->setVisible(t == 11 || t == 13 || t == 23);
    m_lineUser->setVisible(t == 13);
    m_cbIncludeNotAttempted->setVisible(t == 13);
    // The box is shown for report 13 alone, but prepareParams reads it for other reports too. It
    // is therefore ticked behind the scenes for report 12 and cleared for the rest, or a tick made
    // for report 13 would carry over to them.
    if (t != 13)
        m_cbIncludeNotAttempted->setChecked(t == 12);
    // the user heading serves user reports only: every report sets it, or a
    // class report would leave the single users disabled for the next one
    const bool userHeadingOn = m_current.selectUsers || !m_current.selectClasses;
    m_userHeading->setFlags(userHeadingOn ? m_userHeading->flags() | Qt::ItemIsEnabled
                                          : m_userHeading->flags() & ~Qt::ItemIsEnabled);
    // Report 11 does not offer "All separately" (button 1) and report 13 does not offer "Single"
    // (button 3). testAttemptTypeClicked runs last and decides whether the attempt list is open,
    // from the button that is checked.
    if (t == 11 || t == 12 || t == 13) {
        m_rbTestAttempt[1]->setEnabled(t != 11);
        m_rbTestAttempt[3]->setEnabled(t != 13);
        m_comboTestAttempts->setEnabled(t != 13);
        testAttemptTypeClicked();
    }
    // Report 19 shows the attempt choices without letting them be changed; report 17 lets the user
    // choose.
    m_groupCourseAttempts->setVisible(t == 17 || t == 19);
    m_groupCourseAttempts->setEnabled(t == 17);
    if (t == 17 || t == 18 || t == 19) {
        // This comes after the general setVisible for the percentage pane and overrides it. While
        // the pane is hidden prepareParams takes no percentage filter, so these course reports run
        // without one.
        m_selectPercentage->reset();
        m_selectPercentage->hide();
        m_groupCourseEntries->setEnabled(t == 17);
        m_rbCourseAll->hide();
        m_rbCourseCombined->hide();
        // The entry results offer only the visible choices.
        if (t == 17 && (m_rbCourseAll->isChecked() || m_rbCourseCombined->isChecked())) {
            m_rbCourseLast->setChecked(true);
            // Called by hand because setChecked does not send buttonClicked, which is what
            // normally leads to this method.
            courseAttemptTypeClicked();
        }
    }
    m_groupCourseEntries->setVisible(t == 17);
    // Whether "All" can be chosen depends on the report and on the selected user, so this follows
    // the code above that may have moved the user selection.
    updateAllItemEnabled(itCourse);
    updateAllItemEnabled(itTest);
    m_groupInactive->setVisible(t == 20);
    // Reads whether the syllabus group is hidden, and so has to follow the line that shows or
    // hides it.
    syllabus_changed();
    // The order runs from the inside outwards: the first two containers lie in the third and the
    // third in the fourth. An outer container checked earlier would be judged by the state its
    // children had for the previous report.
    for (const char *name : {"userSyllabusGroup", "dateTopicGroup", "userSyllabusDateGroup",
                             "userSyllabusDatePercentageGroup"}) {
        if (QWidget *w = findChild<QWidget *>(QLatin1String(name)))
            showIfAnyChildShown(w);
    }
}

// The report of test completion (23) asks for the completion options beside
// its date range; every other report keeps them with the test options.
void TAdminReportsPage::placeTestCompletionOptions(bool withDates)
{
    // The container is a local variable of buildForm, so it is found by its object name. If it or
    // one of the three layouts is not there, nothing is moved and the options stay where they are.
    QWidget *dates = findChild<QWidget *>(QStringLiteral("dateTopicGroup"));
    auto *datesLayout = dates ? qobject_cast<QBoxLayout *>(dates->layout()) : nullptr;
    auto *attemptsLayout = qobject_cast<QGridLayout *>(m_groupTestAttempts->layout());
    auto *testLayout = qobject_cast<QBoxLayout *>(m_testOptionsPage->layout());
    if (!datesLayout || !attemptsLayout || !testLayout)
        return;
    if (withDates) {
        // The parent tells where the widget is now, so repeated calls for the same kind of report
        // move nothing. Here the box must leave its group, because applyReportType hides the test
        // attempts for report 23.
        if (m_cbCompletedOnly->parentWidget() != dates) {
            attemptsLayout->removeWidget(m_cbCompletedOnly);
            m_cbCompletedOnly->setParent(dates);
            datesLayout->addWidget(m_cbCompletedOnly);
        }
        if (m_groupTestIncompleteUse->parentWidget() != dates) {
            testLayout->removeWidget(m_groupTestIncompleteUse);
            m_groupTestIncompleteUse->setParent(dates);
            datesLayout->addWidget(m_groupTestIncompleteUse);
        }
        return;
    }
    if (m_cbCompletedOnly->parentWidget() != m_groupTestAttempts) {
        datesLayout->removeWidget(m_cbCompletedOnly);
        m_cbCompletedOnly->setParent(m_groupTestAttempts);
        // Goes into a new last row across all three columns, which is still below the separator
        // line in row 3.
        attemptsLayout->addWidget(m_cbCompletedOnly, attemptsLayout->rowCount(), 0, 1, 3);
    }
    if (m_groupTestIncompleteUse->parentWidget() != m_testOptionsPage) {
        datesLayout->removeWidget(m_groupTestIncompleteUse);
        m_groupTestIncompleteUse->setParent(m_testOptionsPage);
        // Puts the group back before the last one, the test results. Without it the layout holds
        // three groups, so it is inserted at index 2, its original place.
        testLayout->insertWidget(qMax(0, testLayout->count() - 1), m_groupTestIncompleteUse);
    }
}

// Replaces the classes below the class heading. The earlier value of m_loading is put back instead
// of false, so that a call made during a larger load does not end that load's silence. The other
// refresh methods do the same.
void TAdminReportsPage::refreshClassLists()
{
    const bool was = m_loading;
    m_loading = true;
    if (session()->classes() && m_classHeading) {
        m_selectUsers->setList(session()->classes()->nameList(true), 0, m_classHeading, itClass);
        m_classHeading->setExpanded(true);
    }
    m_loading = was;
}

// Refills the users below their heading, converting the session's pairs of number and name into
// list entries. The setting FORMS_ONLY_LOGIN_NAME goes to the session along with the request,
// while the separate choice in the paper pane affects the report itself.
void TAdminReportsPage::refreshUserLists()
{
    const bool was = m_loading;
    m_loading = true;
    if (m_userHeading) {
        TValueNameList list;
        for (const auto &p : session()->userNameList(programSettings()->FORMS_ONLY_LOGIN_NAME, false, 0, 0))
            list.append(TValueName(p.first, p.second));
        m_selectUsers->setList(list, 0, m_userHeading, itUser);
        m_userHeading->setExpanded(true);
    }
    m_loading = was;
}

// Refills the syllabus list with "All", value 0, in front. applyReportType relies on that entry
// being in row 0. The value of the current row is read before the refill and handed to setList;
// without a current row it is 0, the value of "All".
void TAdminReportsPage::refreshSyllabusLists()
{
    const bool was = m_loading;
    m_loading = true;
    TValueNameList list;
    list.append(TValueName(0, tr("All", "syllabuses")));
    if (session()->syllabi())
        list.append(session()->syllabi()->nameList(session()->countryCode(), 0, 0, false));
    const int current = m_selectSyllabi->currentRow() >= 0 ? m_selectSyllabi->currentValue() : 0;
    m_selectSyllabi->setList(list, current, 0, false, 0);
    m_loading = was;
}

// Works like the syllabus list: "All" with value 0 comes first and the current topic's number is
// passed on. Without a topic manager the list consists of "All" alone.
void TAdminReportsPage::refreshTopicLists()
{
    const bool was = m_loading;
    m_loading = true;
    TValueNameList list;
    list.append(TValueName(0, tr("All", "topics")));
    if (QSharedPointer<TTopicManager> tm = session()->topicManager()) {
        for (const auto &p : tm->allTopicNames(tm->allTopics))
            list.append(TValueName(p.first, p.second));
    }
    const int current = m_selectTopics->currentRow() >= 0 ? m_selectTopics->currentValue() : 0;
    m_selectTopics->setList(list, current, 0, false, 0);
    m_loading = was;
}

// Changes the text in place, which leaves the selection untouched. The search needs the item type
// as well as the number, because a class and a user can have the same number in this tree. A class
// that is not listed is ignored.
void TAdminReportsPage::classRenamed(int classNum, const QString &name)
{
    if (QTreeWidgetItem *item = m_selectUsers->findItem(classNum, itClass))
        item->setText(0, name);
}

void TAdminReportsPage::syllabusRenamed(int syllabusNum, const QString &name)
{
    m_selectSyllabi->setValueText(syllabusNum, name, 0);
}

void TAdminReportsPage::userRenamed(int userNum, const QString &name)
{
    if (QTreeWidgetItem *item = m_selectUsers->findItem(userNum, itUser))
        item->setText(0, name);
}

void TAdminReportsPage::syllabus_changed()
{
    QString text;
    if (!m_selectSyllabiGroup->isHidden() && session()->syllabi() && m_selectSyllabi->currentRow() >= 0)
        text = session()->syllabi()->copyrightMessage(m_selectSyllabi->currentValue());
    setCopyright(text);
}

// Reads the page into m_params and returns an empty string when the report can run, otherwise a
// message that tells the user what to select. On a message m_params is partly filled, so the
// caller must not run the report.
QString TAdminReportsPage::prepareParams()
{
    if (m_current.reportTypeNum == 0)
        return tr("Please select a report!");
    const int t = m_current.reportTypeNum;
    TReportParams &p = *m_params;
    // The same object is used for all runs; clearing it keeps the users, dates or filters of the
    // previous report out of this one, since hidden panes do not set their fields.
    p.clear();
    p.reportType = t;
    p.onlyLoginName = m_paper->onlyLoginName();
    // With no current user the access level is taken as 3. The next line depends on it, as it
    // decides whether passwords may appear.
    p.loginAccess = session()->currentUser() ? session()->currentUser()->USER_ACCESS : 3;
    p.passwordsVisible = programSettings()->passwordVisibleTo(p.loginAccess);
    // The dates are filled in only for a shown range that is limited; otherwise they stay as
    // clear() left them. The preset is saved here too, so it is remembered once a report has been
    // viewed.
    if (!m_selectDateRange->isHidden() && !m_selectDateRange->isAllDates()) {
        m_presets.insert(t, m_selectDateRange->presetValue());
        p.dateFrom = m_selectDateRange->startDate();
        p.dateTo = m_selectDateRange->finishDate();
    }
    if (!m_selectUsersGroup->isHidden()) {
        QTreeWidgetItem *item = m_selectUsers->currentItem();
        const int type = item ? item->type() : 0;
        const int value = item ? m_selectUsers->itemValue(item) : 0;
        // Only a class report gets here. The heading has type itClass and value 0 and is refused,
        // as are a user and no item at all. "All classes" has type itAll and passes with class
        // number 0 and no caption; class 12 gives number 12 and its name.
        if (m_current.selectClasses && !m_current.selectUsers) {
            if (type == itUser || (type == itClass && value == 0) || type == 0)
                return tr("Please select a class!");
            p.classNum = value;
            if (value > 0)
                p.classCaption = item->text(0);
        } else {
            // Value 0 with one of these types is a heading, not a class or user. The "All" item
            // has type itAll and passes all the checks, leaving both numbers as cleared.
            if ((type == itClass || type == itUser) && value == 0)
                return tr("Please select a class or user!");
            if (type == 0)
                return tr("Please select a class or user!");
            if (type == itClass) {
                p.classNum = value;
                p.classCaption = item->text(0);
            } else if (type == itUser) {
                p.userNum = value;
                p.loginCaption = item->text(0);
            }
        }
    }
    if (m_groupInactive->isVisibleTo(this)) {
        // Numbers the choices from 1 to 4 in the order of the buttons; the first, no practice
        // results, is the fallback.
        p.inactiveKind = m_inactiveTests->isChecked() ? 2
            : m_inactiveCourses->isChecked()          ? 3
            : m_inactiveLogIn->isChecked()            ? 4
                                                      : 1;
    }
    if (!m_selectSyllabiGroup->isHidden() && m_selectSyllabi->currentRow() >= 0) {
        p.syllabusNum = m_selectSyllabi->currentValue();
        if (p.syllabusNum >= 0)
            p.syllabusCaption = m_selectSyllabi->currentText();
    }
    p.syllabusLevels = t == 21;
    if (!m_selectTopicsGroup->isHidden() && m_selectTopics->currentRow() >= 0) {
        p.topicNum = m_selectTopics->currentValue();
        if (p.topicNum >= 0)
            p.topicCaption = m_selectTopics->currentText();
    }
    if (!m_selectPercentage->isHidden() && m_selectPercentage->isEnabled())
        m_selectPercentage->getFilter(p.percentage, p.detailedScore, p.percentageWarning);
    // A group heading in the test tree has another item type, so it gives 0, the same number as
    // "All".
    if (m_current.selectTests) {
        p.testNum = m_testSelect->currentItem() && m_testSelect->currentItem()->type() == itTest
            ? m_testSelect->currentValue()
            : 0;
        if (p.testNum > 0) {
            // Takes the full name that fillCourseList stored beside the item, because the visible
            // text of a grouped test leaves out the group.
            p.testCaption = m_testSelect->currentItem()->data(0, Qt::EditRole + 1000).toString();
            if (t == 13)
                p.reportXmlIndex = 1;
        }
        // Comes after the percentage pane has been read, because it also passes on
        // p.detailedScore, which getFilter is given above. The button id says which kind of
        // attempt is wanted and the combo box's data holds the attempt number.
        p.setTestAttempt(m_testAttemptGroup->checkedId(), m_comboTestAttempts->currentData().toInt(), p.detailedScore);
    }
    // These boxes are read whatever the report and whether or not they are shown. Code that hides
    // one has to leave it in a state that suits the report.
    p.regularTests = m_cbRegular->isChecked();
    p.completedOnly = m_cbCompletedOnly->isChecked();
    p.courseTests = m_cbCourse->isChecked();
    // The group's ids are the values passed on: 1 grades incomplete tests by their total questions
    // and marks, 0 by the attempted ones.
    p.gradeIncomplete = m_incompleteGroup->checkedId();
    p.showNotAttempted = m_cbIncludeNotAttempted->isEnabled() && m_cbIncludeNotAttempted->isChecked();
    if (m_current.selectCourses) {
        p.courseNum = m_courseSelect->currentItem() && m_courseSelect->currentItem()->type() == itCourse
            ? m_courseSelect->currentValue()
            : 0;
        if (p.courseNum > 0)
            p.courseCaption = m_courseSelect->currentItem()->data(0, Qt::EditRole + 1000).toString();
        p.setCourseAttempt(m_courseAttemptGroup->checkedId(), m_comboCourseAttempts->currentData().toInt());
    }
    p.hideLessonEntries = m_courseEntriesHideLessons->isChecked();
    if (session()->courses())
        session()->courses()->translatableNumbers(p.translatableCourses, programSettings()->appNum);
    return QString();
}

// Checks and collects the choices first and stops with a warning if something has to be selected.
// A report that fails shows its error, except when the user cancelled it, which needs no message.
void TAdminReportsPage::on_btnViewReport_clicked()
{
    const QString problem = prepareParams();
    if (!problem.isEmpty()) {
        if (warningBox)
            warningBox(this, tr("Report"), problem);
        else
            QMessageBox::warning(this, tr("Report"), problem);
        return;
    }
    TTaskResult result;
    if (!showReport(*m_params, result, this) && result.errorType() != TTaskResult::etUserCancelled)
        showError(tr("Report Error"), result);
}

// Saves changed paper settings before the page is left and returns false if that fails. With
// nothing modified it returns without touching the database. The modified flag is cleared after
// the commit and not before, so a failed save is tried again on the next attempt to leave.
bool TAdminReportsPage::canLeave()
{
    // Brings the pane's choices into the program settings first; the modified flag tested next has
    // to take them into account.
    m_paper->scrapeSettings();
    if (!programSettings()->modified)
        return true;
    TTaskResult result;
    // Opened before the save so that the write belongs to this transaction and takes effect with
    // the commit.
    TDbTransaction transaction(session()->mainDatabase());
    if (!programSettings()->saveToDatabase(result, session()->mainDatabase())) {
        showError(tr("We couldn't save page size details."), result);
        return false;
    }
    if (!transaction.commit(result)) {
        // the row was not written: it is still to be saved
        programSettings()->modified = true;
        showError(tr("We couldn't commit page size details."), result);
        return false;
    }
    programSettings()->modified = false;
    return true;
}

// ---- tests and courses

void TAdminReportsPage::buildCoursePanes(QWidget *parent)
{
    // Creates the stack with one page for tests and one for courses, and connects their trees and
    // buttons. It does not add the stack to a layout; buildForm does that.
    m_courseTestOptions = new QStackedWidget(parent);
    m_courseTestOptions->setObjectName(QStringLiteral("courseTestOptions"));
    m_testOptionsPage = new QWidget(m_courseTestOptions);
    m_testOptionsPage->setObjectName(QStringLiteral("testOptionsPage"));
    auto *tl = new QVBoxLayout(m_testOptionsPage);
    tl->setContentsMargins(0, 0, 0, 0);
    m_testSelectGroup = new QGroupBox(m_testOptionsPage);
    m_testSelectGroup->setObjectName(QStringLiteral("testSelectGroup"));
    auto *tsl = new QVBoxLayout(m_testSelectGroup);
    m_testSelect = new TTreeWidget(m_testSelectGroup);
    m_testSelect->setObjectName(QStringLiteral("testSelect"));
    // Created without a parent so that the loop below can set up both trees alike. It gets its
    // parent further down, once the course group exists, and belongs to that group from then on.
    m_courseSelect = new TTreeWidget;
    m_courseSelect->setObjectName(QStringLiteral("courseSelect"));
    for (TTreeWidget *t : {m_testSelect, m_courseSelect}) {
        t->setMinimumWidth(240);
        t->setFrameShape(QFrame::NoFrame);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setWordWrap(true);
        t->setHeaderHidden(true);
    }
    tsl->addWidget(m_testSelect);
    m_groupTestAttempts = new QGroupBox(m_testOptionsPage);
    m_groupTestAttempts->setObjectName(QStringLiteral("groupTestAttempts"));
    auto *ag = new QGridLayout(m_groupTestAttempts);
    ag->setHorizontalSpacing(20);
    // The position in this array is the button's id in m_testAttemptGroup and its index in
    // m_rbTestAttempt, and retranslateCoursePanes lists the labels in the same order. The id is
    // also passed to setTestAttempt, so reordering the names changes what a report asks for.
    static const char *names[] = {"rbTestAttemptLast", "rbTestAttemptAll", "rbTestAttemptCombined",
                                  "rbTestAttemptSingle", "rbTestAttemptBest", "rbTestAttemptWorst"};
    m_testAttemptGroup = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        m_rbTestAttempt[i] = new QRadioButton(m_groupTestAttempts);
        m_rbTestAttempt[i]->setObjectName(QLatin1String(names[i]));
        m_testAttemptGroup->addButton(m_rbTestAttempt[i], i);
    }
    m_rbTestAttempt[0]->setChecked(true);
    m_comboTestAttempts = new QComboBox(m_groupTestAttempts);
    m_comboTestAttempts->setObjectName(QStringLiteral("comboTestAttempts"));
    ag->addWidget(m_rbTestAttempt[0], 0, 0);
    ag->addWidget(m_rbTestAttempt[1], 0, 1, 1, 2);
    ag->addWidget(m_rbTestAttempt[4], 1, 0);
    ag->addWidget(m_rbTestAttempt[2], 1, 1, 1, 2);
    ag->addWidget(m_rbTestAttempt[5], 2, 0);
    ag->addWidget(m_rbTestAttempt[3], 2, 1);
    ag->addWidget(m_comboTestAttempts, 2, 2);
    m_cbCompletedOnly = new QCheckBox(m_groupTestAttempts);
    m_cbCompletedOnly->setObjectName(QStringLiteral("cbTestResultsCompletedOnly"));
    auto *lineTestAttempt = new QFrame(m_groupTestAttempts);
    lineTestAttempt->setObjectName(QStringLiteral("lineTestAttempt"));
    lineTestAttempt->setFrameShape(QFrame::HLine);
    lineTestAttempt->setFrameShadow(QFrame::Sunken);
    ag->addWidget(lineTestAttempt, 3, 0, 1, 3);
    ag->addWidget(m_cbCompletedOnly, 4, 0, 1, 3);
    m_groupTestIncompleteUse = new QGroupBox(m_testOptionsPage);
    m_groupTestIncompleteUse->setObjectName(QStringLiteral("groupTestIncompleteUse"));
    auto *il = new QVBoxLayout(m_groupTestIncompleteUse);
    m_incompleteTotal = new QRadioButton(m_groupTestIncompleteUse);
    m_incompleteTotal->setObjectName(QStringLiteral("testIncompleteUseTotal"));
    m_incompleteTotal->setChecked(true);
    m_incompleteAttempted = new QRadioButton(m_groupTestIncompleteUse);
    m_incompleteAttempted->setObjectName(QStringLiteral("testIncompleteUseAttempted"));
    il->addWidget(m_incompleteTotal);
    il->addWidget(m_incompleteAttempted);
    m_incompleteGroup = new QButtonGroup(this);
    // The ids go into the report parameters as they are and are the reverse of the order on
    // screen: the upper button, total, has id 1.
    m_incompleteGroup->addButton(m_incompleteAttempted, 0);
    m_incompleteGroup->addButton(m_incompleteTotal, 1);
    m_groupTestDetail = new QGroupBox(m_testOptionsPage);
    m_groupTestDetail->setObjectName(QStringLiteral("groupTestDetail"));
    auto *dl = new QHBoxLayout(m_groupTestDetail);
    m_cbRegular = new QCheckBox(m_groupTestDetail);
    m_cbRegular->setObjectName(QStringLiteral("cbTestResultsRegular"));
    m_cbRegular->setChecked(true);
    m_cbCourse = new QCheckBox(m_groupTestDetail);
    m_cbCourse->setObjectName(QStringLiteral("cbTestResultsCourse"));
    dl->addWidget(m_cbRegular);
    dl->addWidget(m_cbCourse);
    tl->addWidget(m_testSelectGroup, 1);
    tl->addWidget(m_groupTestAttempts);
    tl->addWidget(m_groupTestIncompleteUse);
    tl->addWidget(m_groupTestDetail);

    m_courseOptionsPage = new QWidget(m_courseTestOptions);
    m_courseOptionsPage->setObjectName(QStringLiteral("courseOptionsPage"));
    auto *cl = new QVBoxLayout(m_courseOptionsPage);
    cl->setContentsMargins(0, 0, 0, 0);
    m_courseSelectGroup = new QGroupBox(m_courseOptionsPage);
    m_courseSelectGroup->setObjectName(QStringLiteral("courseSelectGroup"));
    auto *csl = new QVBoxLayout(m_courseSelectGroup);
    m_courseSelect->setParent(m_courseSelectGroup);
    csl->addWidget(m_courseSelect);
    m_groupCourseAttempts = new QGroupBox(m_courseOptionsPage);
    m_groupCourseAttempts->setObjectName(QStringLiteral("groupCourseAttempts"));
    auto *cg = new QGridLayout(m_groupCourseAttempts);
    m_rbCourseLast = new QRadioButton(m_groupCourseAttempts);
    m_rbCourseLast->setObjectName(QStringLiteral("rbCourseAttemptLast"));
    // All and Combined start checked and hidden: the overall course results
    // (whose group is disabled) list every attempt; the entry results offer
    // Last and Single only.
    m_rbCourseAll = new QRadioButton(m_groupCourseAttempts);
    m_rbCourseAll->setObjectName(QStringLiteral("rbCourseAttemptAll"));
    m_rbCourseAll->setChecked(true);
    m_rbCourseAll->hide();
    m_rbCourseCombined = new QRadioButton(m_groupCourseAttempts);
    m_rbCourseCombined->setObjectName(QStringLiteral("rbCourseAttemptCombined"));
    m_rbCourseCombined->hide();
    m_rbCourseSingle = new QRadioButton(m_groupCourseAttempts);
    m_rbCourseSingle->setObjectName(QStringLiteral("rbCourseAttemptSingle"));
    m_comboCourseAttempts = new QComboBox(m_groupCourseAttempts);
    m_comboCourseAttempts->setObjectName(QStringLiteral("comboCourseAttempts"));
    cg->addWidget(m_rbCourseLast, 0, 0, 1, 2);
    cg->addWidget(m_rbCourseAll, 1, 0, 1, 2);
    cg->addWidget(m_rbCourseCombined, 2, 0, 1, 2);
    cg->addWidget(m_rbCourseSingle, 3, 0, 1, 2);
    cg->addWidget(m_comboCourseAttempts, 4, 1);
    // The combo box stands in column 1 and the buttons start in column 0, so this width indents it
    // below the single attempt button.
    cg->setColumnMinimumWidth(0, 20);
    m_courseAttemptGroup = new QButtonGroup(this);
    // These ids are passed to setCourseAttempt by prepareParams, so they are part of what the
    // report receives and not just a numbering of the buttons.
    m_courseAttemptGroup->addButton(m_rbCourseLast, 0);
    m_courseAttemptGroup->addButton(m_rbCourseAll, 1);
    m_courseAttemptGroup->addButton(m_rbCourseCombined, 2);
    m_courseAttemptGroup->addButton(m_rbCourseSingle, 3);
    m_groupCourseEntries = new QGroupBox(m_courseOptionsPage);
    m_groupCourseEntries->setObjectName(QStringLiteral("groupCourseEntries"));
    auto *el = new QVBoxLayout(m_groupCourseEntries);
    m_courseEntriesAll = new QRadioButton(m_groupCourseEntries);
    m_courseEntriesAll->setObjectName(QStringLiteral("courseEntriesAll"));
    m_courseEntriesHideLessons = new QRadioButton(m_groupCourseEntries);
    m_courseEntriesHideLessons->setObjectName(QStringLiteral("courseEntriesHideLessons"));
    m_courseEntriesHideLessons->setChecked(true);
    el->addWidget(m_courseEntriesAll);
    el->addWidget(m_courseEntriesHideLessons);
    cl->addWidget(m_courseSelectGroup, 1);
    cl->addWidget(m_groupCourseAttempts);
    cl->addWidget(m_groupCourseEntries);
    m_courseTestOptions->addWidget(m_testOptionsPage);
    m_courseTestOptions->addWidget(m_courseOptionsPage);
    m_courseTestOptions->setCurrentIndex(0);

    connect(m_testSelect, &QTreeWidget::currentItemChanged, this, &TAdminReportsPage::on_testSelect_currentItemChanged);
    connect(m_courseSelect, &QTreeWidget::currentItemChanged, this,
            &TAdminReportsPage::on_courseSelect_currentItemChanged);
    // QOverload picks the variant of buttonClicked that carries the id. The signal comes from
    // clicks and not from setChecked, so code that checks a button itself has to call the handler.
    connect(m_testAttemptGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TAdminReportsPage::testAttemptTypeClicked);
    connect(m_courseAttemptGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TAdminReportsPage::courseAttemptTypeClicked);
    // The selected user decides whether "All" may be chosen for tests and courses, so both trees
    // are checked again on a change. The guard skips this while lists are being refilled.
    connect(m_selectUsers, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_loading) {
            updateAllItemEnabled(itCourse);
            updateAllItemEnabled(itTest);
        }
    });
}

void TAdminReportsPage::retranslateCoursePanes()
{
    m_testSelectGroup->setTitle(TAdminReportsPageTexts::tr("Tests"));
    m_groupTestAttempts->setTitle(TAdminReportsPageTexts::tr("Test Attempt"));
    // The array holds untranslated texts marked for the translators, in the order of the button
    // ids. The loop translates them on each call, which is why a static array does not pin the
    // labels to the first language.
    static const char *texts[] = {
        QT_TRANSLATE_NOOP("adminReportsPage", "Last"),         QT_TRANSLATE_NOOP("adminReportsPage", "All separately"),
        QT_TRANSLATE_NOOP("adminReportsPage", "All combined"), QT_TRANSLATE_NOOP("adminReportsPage", "Single"),
        QT_TRANSLATE_NOOP("adminReportsPage", "Best"),         QT_TRANSLATE_NOOP("adminReportsPage", "Worst")};
    for (int i = 0; i < 6; ++i)
        m_rbTestAttempt[i]->setText(TAdminReportsPageTexts::tr(texts[i]));
    m_cbCompletedOnly->setText(TAdminReportsPageTexts::tr("Only show completed test attempts"));
    m_groupTestIncompleteUse->setTitle(TAdminReportsPageTexts::tr("Grade incomplete tests using..."));
    m_incompleteTotal->setText(TAdminReportsPageTexts::tr("Total questions and marks"));
    m_incompleteAttempted->setText(TAdminReportsPageTexts::tr("Attempted questions and marks"));
    m_groupTestDetail->setTitle(TAdminReportsPageTexts::tr("Test Results"));
    m_cbRegular->setText(TAdminReportsPageTexts::tr("Regular test results"));
    m_cbCourse->setText(TAdminReportsPageTexts::tr("Course test results"));
    m_cbIncludeNotAttempted->setText(TAdminReportsPageTexts::tr("Show users who have not attempted"));
    m_courseSelectGroup->setTitle(TAdminReportsPageTexts::tr("Courses"));
    m_groupCourseAttempts->setTitle(TAdminReportsPageTexts::tr("Course Attempt"));
    m_rbCourseLast->setText(TAdminReportsPageTexts::tr("Results from last attempt"));
    m_rbCourseAll->setText(TAdminReportsPageTexts::tr("All attempts listed individually"));
    m_rbCourseCombined->setText(TAdminReportsPageTexts::tr("Combined results from all attempts"));
    m_rbCourseSingle->setText(TAdminReportsPageTexts::tr("Results from a single attempt"));
    m_groupCourseEntries->setTitle(TAdminReportsPageTexts::tr("Course Entries"));
    m_courseEntriesAll->setText(TAdminReportsPageTexts::tr("Show all entries"));
    m_courseEntriesHideLessons->setText(TAdminReportsPageTexts::tr("Hide lesson and display entries"));
}

// Tests and courses come from the same list of the session, so a change to it refills both trees.
void TAdminReportsPage::refreshCourseLists()
{
    fillCourseList(itCourse);
    fillCourseList(itTest);
}

// Tells whether "All" may be chosen. Course report 17 and test report 11 allow it for a single
// user alone; the user heading, with value 0, does not count as one. Report 17 with a class
// selected gives false, with user 40 true, and report 18 gives true whoever is selected.
static bool allCourseItemEnabled(int kind, int type, QTreeWidgetItem *userItem)
{
    const bool singleUser = userItem && userItem->type() == itUser && userItem->data(0, Qt::UserRole).toInt() > 0;
    return !(((kind == itCourse && type == 17) || (kind == itTest && type == 11)) && !singleUser);
}

// Fills the course tree or the test tree from the session's list, "All" first, and selects the
// number that was current before. Items are added with m_loading set; the flag is put back before
// the new current item is made known, so that its handler runs exactly when the caller was not
// loading.
void TAdminReportsPage::fillCourseList(int kind)
{
    TTreeWidget *tree = kind == itCourse ? m_courseSelect : m_testSelect;
    const int remembered = tree->currentItem() ? tree->currentValue() : -1;
    const bool was = m_loading;
    m_loading = true;
    tree->clear();
    const QString allText = kind == itCourse ? tr("All", "courses") : tr("All", "tests");
    QTreeWidgetItem *all = tree->addItem(nullptr, -1, allText, 0, kind);
    const bool allEnabled = allCourseItemEnabled(kind, m_current.reportTypeNum, m_selectUsers->currentItem());
    all->setFlags(allEnabled ? all->flags() | Qt::ItemIsEnabled : all->flags() & ~Qt::ItemIsEnabled);
    QTreeWidgetItem *heading = nullptr;
    QTreeWidgetItem *first = nullptr;
    QTreeWidgetItem *select = nullptr;
    bool previousBuiltIn = false;
    bool any = false;
    TCourseFilter filter(session()->countryCode());
    filter.showCourses = kind == itCourse;
    filter.showTests = kind == itTest;
    filter.showLessons = false;
    filter.setHideHidden();
    if (session()->courses()) {
        for (TCourse *c : *session()->courses()) {
            if (!c->passesFilter(filter) || c->nameUntranslated)
                continue;
            const bool builtIn = c->COURSE_NUM < 1000000;
            QTreeWidgetItem *item;
            if (c->GROUP_NAME.isEmpty()) {
                item = tree->addItem(nullptr, -1, c->COURSE_NAME, c->COURSE_NUM, kind);
            } else {
                // A heading is started when the group name changes, or when the list passes
                // between numbers below 1000000 and the rest. Group "A" with courses 5 and 1000002
                // in succession thus appears twice. Only the latest heading is compared, so the
                // courses of a group have to follow each other in the list to share one.
                if (!heading || heading->text(0) != c->GROUP_NAME || (any && builtIn != previousBuiltIn))
                    heading = tree->addItem(nullptr, -1, c->GROUP_NAME, 0, itNameGroup);
                item = tree->addItem(heading, -1, c->nameWithoutGroup(), c->COURSE_NUM, kind);
            }
            // Keeps the full name under a role of its own, as the visible text may lack the group;
            // prepareParams uses it for the report's caption.
            item->setData(0, Qt::EditRole + 1000, c->COURSE_NAME);
            previousBuiltIn = builtIn;
            any = true;
            if (!first)
                first = item;
            if (c->COURSE_NUM == remembered)
                select = item;
        }
    }
    // The remembered course may be gone or filtered out. "All" takes its place if it may be chosen
    // or if there is nothing else; otherwise the first course does.
    if (!select)
        select = allEnabled || !first ? all : first;
    if (select->parent())
        select->parent()->setExpanded(true);
    tree->resizeColumnToContents(0);
    m_loading = was;
    if (tree->currentItem() == select) {
        if (kind == itCourse)
            on_courseSelect_currentItemChanged();
        else
            on_testSelect_currentItemChanged();
    } else {
        tree->setCurrentItem(select);
    }
}

// Enables or disables "All" after a change of report or user. Item 0 is "All" because
// fillCourseList adds it first. A disabled item would remain current, so the selection moves to
// the next item or, if that is a group heading, to the first course in it. Any other selection is
// kept, and so is "All" when the tree has nothing else.
void TAdminReportsPage::updateAllItemEnabled(int kind)
{
    TTreeWidget *tree = kind == itCourse ? m_courseSelect : m_testSelect;
    QTreeWidgetItem *all = tree->topLevelItem(0);
    if (!all)
        return;
    const bool enabled = allCourseItemEnabled(kind, m_current.reportTypeNum, m_selectUsers->currentItem());
    all->setFlags(enabled ? all->flags() | Qt::ItemIsEnabled : all->flags() & ~Qt::ItemIsEnabled);
    if (!enabled && tree->currentItem() == all && tree->topLevelItemCount() > 1) {
        QTreeWidgetItem *next = tree->topLevelItem(1);
        if (next->type() == itNameGroup && next->childCount() > 0) {
            next->setExpanded(true);
            next = next->child(0);
        }
        tree->setCurrentItem(next);
    }
}

// Lists the attempts from 1 up to the count, with the number as the item's data, and always offers
// at least one: a count of 3 gives "Attempt 1" to "Attempt 3", and 0 gives "Attempt 1". Refilling
// returns the choice to the first attempt. As a free function it names the translation context
// itself.
static void fillAttempts(QComboBox *combo, int count)
{
    combo->clear();
    for (int n = 1; n <= qMax(1, count); ++n)
        combo->addItem(QCoreApplication::translate("TAdminReportsPage", "Attempt %1").arg(n), n);
}

void TAdminReportsPage::on_courseSelect_currentItemChanged()
{
    if (m_loading)
        return;
    TCourse *c = session()->courses() ? session()->courses()->findNum(m_courseSelect->currentValue()) : nullptr;
    setCopyright(c ? c->COPYRIGHT_MESSAGE : QString());
    fillAttempts(m_comboCourseAttempts, c ? c->RETAKE : 1);
    if (c) {
        // Even with a course selected the attempts can be chosen in report 17 alone, the same rule
        // that applyReportType uses.
        m_groupCourseAttempts->setEnabled(m_current.reportTypeNum == 17);
    } else {
        m_groupCourseAttempts->setEnabled(false);
        m_rbCourseLast->setChecked(true);
    }
    courseAttemptTypeClicked();
}

void TAdminReportsPage::on_testSelect_currentItemChanged()
{
    if (m_loading)
        return;
    TCourse *c = session()->courses() ? session()->courses()->findNum(m_testSelect->currentValue()) : nullptr;
    // Users who have not attempted can be listed for a particular test only. Without one the box
    // is disabled and cleared; choosing a test ticks it again, even if the user had cleared it for
    // the previous test.
    m_cbIncludeNotAttempted->setEnabled(c != nullptr);
    m_cbIncludeNotAttempted->setChecked(c != nullptr);
    setCopyright(c ? c->COPYRIGHT_MESSAGE : QString());
    fillAttempts(m_comboTestAttempts, c ? c->RETAKE : 1);
    testAttemptTypeClicked();
}

// Opens the attempt list for the single choice and closes it for the others. The completed-only
// box is cleared as well as disabled for a single attempt, because prepareParams reads its tick
// without asking whether it is enabled.
void TAdminReportsPage::testAttemptTypeClicked()
{
    const bool single = m_rbTestAttempt[3]->isChecked();
    m_comboTestAttempts->setEnabled(single);
    m_cbCompletedOnly->setEnabled(!single);
    if (single)
        m_cbCompletedOnly->setChecked(false);
}

// The attempt number counts only with the single attempt button. Code that checks a button or
// refills the list calls this afterwards to keep the combo box in step.
void TAdminReportsPage::courseAttemptTypeClicked()
{
    m_comboCourseAttempts->setEnabled(m_rbCourseSingle->isChecked());
}
