#include "reports/adminreportspage.h"

#include <QApplication>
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

std::function<void(QWidget *, const QString &, const QString &)> TAdminReportsPage::warningBox;

namespace {
enum { itGroup = 1, itReport = 2, itAll = 6, itClass = 7, itUser = 8 };

class TAdminReportsPageADMIN_REPORT : public TAdminPageFactory
{
public:
    TAdminReportsPageADMIN_REPORT()
        : TAdminPageFactory(ADMIN_REPORT, QStringLiteral("reports"), QT_TRANSLATE_NOOP("TAdminPage", "Reports"))
    {
    }
    TAdminPage *create(TAppSession *session, QWidget *parent) override { return new TAdminReportsPage(session, parent); }
};

void showIfAnyChildShown(QWidget *container)
{
    bool any = false;
    for (QObject *o : container->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isHidden())
            any = true;
    }
    container->setVisible(any);
}

QString trForm(const char *text)
{
    return QCoreApplication::translate("adminReportsPage", text);
}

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

void registerReportsPage()
{
    static TAdminReportsPageADMIN_REPORT factory;
    Q_UNUSED(factory)
}

TAdminReportsPage::TAdminReportsPage(TAppSession *session, QWidget *parent)
    : TAdminPage(ADMIN_REPORT, session, parent),
      m_params(new TReportParams(session->syllabi(), session->countryCode(), this))
{
    buildForm();
    m_selectPercentage->reset();
    m_selectDateRange->showPresets();
    m_selectPercentage->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Ignored);
    m_selectDateRange->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Ignored);
    m_inactiveLogIn->setVisible(programSettings()->cloudSessionActive);
    m_btnViewReport->setDefault(true);
    m_paper->setEndlessPage(programSettings()->isEndlessPage());
    m_paper->setPaper(programSettings()->paperName() == QLatin1String("A4") ? QStringLiteral("A4")
                                                                             : QStringLiteral("Letter"));
    m_paper->setOnlyLoginName(programSettings()->REPORTS_ONLY_LOGIN_NAME);
    refreshTopicLists();
    m_allItem = m_selectUsers->addItem(nullptr, -1, tr("All users"), 0, itAll);
    m_classHeading = m_selectUsers->addItem(nullptr, -1, tr("Class"), 0, itClass);
    m_userHeading = m_selectUsers->addItem(nullptr, -1, tr("Single user"), 0, itUser);
    connect(session, &TAppSession::classesReloaded, this, &TAdminReportsPage::refreshClassLists);
    connect(session, &TAppSession::syllabiReloaded, this, &TAdminReportsPage::refreshSyllabusLists);
    connect(session, &TAppSession::topicsReloaded, this, &TAdminReportsPage::refreshTopicLists);
    connect(session, &TAppSession::usersReloaded, this, &TAdminReportsPage::refreshUserLists);
    connect(session, &TAppSession::classRenamed, this, &TAdminReportsPage::classRenamed);
    connect(session, &TAppSession::syllabusRenamed, this, &TAdminReportsPage::syllabusRenamed);
    connect(session, &TAppSession::userRenamed, this, &TAdminReportsPage::userRenamed);
    m_loading = false;
    TTaskResult none;
    if (!session->reloadClasses(false)) {
        showError(tr("We couldn't read class details."), none);
        return;
    }
    refreshClassLists();
    if (!session->reloadSyllabi(false)) {
        showError(tr("We couldn't read syllabus details."), none);
        return;
    }
    refreshSyllabusLists();
    if (!session->reloadUsers(false, 0)) {
        showError(tr("We couldn't read user details."), none);
        return;
    }
    refreshUserLists();
    connect(m_selectSyllabi, &QTableWidget::currentCellChanged, this, &TAdminReportsPage::syllabus_changed);
    syllabus_changed();
    fillReportTree();
}

TAdminReportsPage::~TAdminReportsPage() = default;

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
    grid->addWidget(m_paramsWidget, 1, 1, 3, 2);
    grid->addWidget(m_reportDesc, 2, 0);
    grid->addWidget(m_paper, 3, 0);

    auto *columns = new QHBoxLayout(m_paramsWidget);
    columns->setSpacing(20);
    columns->setContentsMargins(0, 0, 0, 0);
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

    auto *right = new QWidget(m_paramsWidget);
    right->setObjectName(QStringLiteral("userSyllabusDatePercentageGroup"));
    auto *rl = new QVBoxLayout(right);
    rl->setContentsMargins(0, 0, 0, 0);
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
}

void TAdminReportsPage::retranslateForm()
{
    m_labelReports->setText(trForm("Reports"));
    m_labelOptions->setText(trForm("Options"));
    m_btnViewReport->setText(trForm("&View Report"));
    m_selectUsersGroup->setTitle(trForm("Users"));
    m_selectSyllabiGroup->setTitle(trForm("Syllabi"));
    m_selectDateRange->setTitleGroup(trForm("Date Range"));
    m_groupInactive->setTitle(trForm("Inactive Students"));
    m_inactivePractise->setText(trForm("No practice results"));
    m_inactiveTests->setText(trForm("No test results"));
    m_inactiveCourses->setText(trForm("No course results"));
    m_inactiveLogIn->setText(trForm("Never logged in"));
    m_selectTopicsGroup->setTitle(trForm("Topics"));
}

void TAdminReportsPage::retranslate()
{
    retranslateForm();
    m_selectPercentage->retranslateUi();
    m_selectDateRange->retranslateUi();
    refreshClassLists();
    refreshSyllabusLists();
    refreshTopicLists();
    refreshUserLists();
    fillReportTree();
}

void TAdminReportsPage::showError(const QString &message, const TTaskResult &result)
{
    if (warningBox) {
        warningBox(this, tr("Report"), message + (result.message().isEmpty() ? QString() : QLatin1Char('\n') + result.message()));
        return;
    }
    IMessageRoutines::showError(message, result, false);
}

void TAdminReportsPage::fillReportTree()
{
    m_loading = true;
    int remembered = m_reportTree->currentItem() ? m_reportTree->currentValue() : 0;
    if (remembered == 0)
        remembered = 23;
    m_reportTree->clear();
    QTreeWidgetItem *headings[9] = {};
    for (int g = 0; g <= 8; ++g) {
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
        if (!select || t->reportTypeNum == remembered)
            select = t->reportTypeNum == remembered || !select ? item : select;
    }
    if (select) {
        if (select->parent())
            select->parent()->setExpanded(true);
        m_reportTree->setCurrentItem(select);
    }
    m_loading = false;
    on_reportTree_itemSelectionChanged();
}

void TAdminReportsPage::on_reportTree_itemSelectionChanged()
{
    if (m_loading)
        return;
    QTreeWidgetItem *item = m_reportTree->currentItem();
    if (item && item->isSelected() && item->type() == itReport) {
        if (m_current.reportTypeNum != 0 && !m_selectDateRange->isHidden())
            m_presets.insert(m_current.reportTypeNum, m_selectDateRange->presetValue());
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

int TAdminReportsPage::defaultDatePreset() const
{
    const int t = m_current.reportTypeNum;
    if ((t >= 7 && t <= 10) || t == 23 || t == 24)
        return 7;
    if ((t >= 11 && t <= 13) || t == 20)
        return 0;
    return 6;
}

void TAdminReportsPage::applyReportType()
{
    if (m_loading || m_current.reportTypeNum == 0)
        return;
    const int t = m_current.reportTypeNum;
    m_selectSyllabiGroup->setVisible(m_current.selectSyllabus);
    m_selectTopicsGroup->setVisible(m_current.selectTopics);
    m_selectPercentage->setVisible(m_current.selectPercentage);
    m_selectUsersGroup->setVisible(m_current.selectUsers || m_current.selectClasses);
    if (m_current.selectUsers) {
        m_selectUsersGroup->setTitle(tr("Users"));
        m_allItem->setText(0, tr("All"));
        m_classHeading->setText(0, tr("Class"));
        m_userHeading->setHidden(false);
    } else if (m_current.selectClasses) {
        m_selectUsersGroup->setTitle(tr("Classes"));
        m_allItem->setText(0, tr("All classes"));
        m_classHeading->setText(0, tr("Single class"));
        m_userHeading->setHidden(true);
    }
    m_selectDateRange->setVisible(m_current.selectDates);
    if (m_current.selectDates) {
        m_selectDateRange->setWholeRangeEnabled(t != 23 && t != 24);
        m_selectDateRange->selectPreset(m_presets.value(t, defaultDatePreset()));
        if ((t == 23 || t == 24) && m_selectDateRange->presetValue() == 0)
            m_selectDateRange->selectPreset(1);
        m_selectDateRange->scrollToPreset();
    }
    const bool allEnabled = t != 10 && t != 23 && t != 24;
    if (allEnabled)
        m_allItem->setFlags(m_allItem->flags() | Qt::ItemIsEnabled);
    else
        m_allItem->setFlags(m_allItem->flags() & ~Qt::ItemIsEnabled);
    if (!m_selectUsers->currentItem() || m_selectUsers->currentItem() == m_allItem) {
        if (!allEnabled || !m_selectUsers->currentItem()) {
            QTreeWidgetItem *next = m_classHeading->childCount() > 0 ? m_classHeading->child(0) : m_classHeading;
            m_selectUsers->setCurrentItem(next);
        }
    }
    if (m_selectSyllabi->rowCount() > 0) {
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
    m_groupInactive->setVisible(t == 20);
    syllabus_changed();
    for (const char *name : {"userSyllabusGroup", "dateTopicGroup", "userSyllabusDateGroup",
                             "userSyllabusDatePercentageGroup"}) {
        if (QWidget *w = findChild<QWidget *>(QLatin1String(name)))
            showIfAnyChildShown(w);
    }
}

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

void TAdminReportsPage::refreshSyllabusLists()
{
    const bool was = m_loading;
    m_loading = true;
    TValueNameList list;
    list.append(TValueName(0, tr("All")));
    if (session()->syllabi())
        list.append(session()->syllabi()->nameList(session()->countryCode(), 0, 0, false));
    const int current = m_selectSyllabi->currentRow() >= 0 ? m_selectSyllabi->currentValue() : 0;
    m_selectSyllabi->setList(list, current, 0, false, 0);
    m_loading = was;
}

void TAdminReportsPage::refreshTopicLists()
{
    const bool was = m_loading;
    m_loading = true;
    TValueNameList list;
    list.append(TValueName(0, tr("All")));
    if (QSharedPointer<TTopicManager> tm = session()->topicManager()) {
        for (const auto &p : tm->allTopicNames(tm->allTopics))
            list.append(TValueName(p.first, p.second));
    }
    const int current = m_selectTopics->currentRow() >= 0 ? m_selectTopics->currentValue() : 0;
    m_selectTopics->setList(list, current, 0, false, 0);
    m_loading = was;
}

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

QString TAdminReportsPage::prepareParams()
{
    if (m_current.reportTypeNum == 0)
        return tr("Please select a report!");
    const int t = m_current.reportTypeNum;
    TReportParams &p = *m_params;
    p.clear();
    p.reportType = t;
    p.onlyLoginName = m_paper->onlyLoginName();
    p.loginAccess = session()->currentUser() ? session()->currentUser()->USER_ACCESS : 3;
    p.passwordsVisible = programSettings()->passwordVisibleTo(p.loginAccess);
    if (!m_selectDateRange->isHidden() && !m_selectDateRange->isAllDates()) {
        m_presets.insert(t, m_selectDateRange->presetValue());
        p.dateFrom = m_selectDateRange->startDate();
        p.dateTo = m_selectDateRange->finishDate();
    }
    if (!m_selectUsersGroup->isHidden()) {
        QTreeWidgetItem *item = m_selectUsers->currentItem();
        const int type = item ? item->type() : 0;
        const int value = item ? m_selectUsers->itemValue(item) : 0;
        if (m_current.selectClasses && !m_current.selectUsers) {
            if (type == itUser || (type == itClass && value == 0) || type == 0)
                return tr("Please select a class!");
            p.classNum = value;
            if (value > 0)
                p.classCaption = item->text(0);
        } else {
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
    return QString();
}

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

bool TAdminReportsPage::canLeave()
{
    m_paper->scrapeSettings();
    if (!programSettings()->modified)
        return true;
    TTaskResult result;
    TDbTransaction transaction(session()->mainDatabase());
    if (!programSettings()->saveToDatabase(result, session()->mainDatabase())) {
        showError(tr("We couldn't save page size details."), result);
        return false;
    }
    if (!transaction.commit(result)) {
        showError(tr("We couldn't commit page size details."), result);
        return false;
    }
    programSettings()->modified = false;
    return true;
}
