/*
 * Declares the page class together with the handles that other code uses to reach into it. The
 * public getters hand out the page's own widgets and its parameter object, while the private slots
 * react to clicks, to changed selections and to changed lists of classes, users, syllabi, topics
 * and courses. The chosen report type is held in m_current, which currentReportType() reads, and
 * prepareParams() has to run before the object from params() is put to use.
 */
#pragma once

// The administration page on which a teacher chooses a result report, sets
// the options its type asks for and views it in the preview window.

#include <QHash>

#include "admin/adminpage.h"
#include "reports/reportparams.h"

// Forward declarations are enough here because the class holds these types by pointer. Code that
// calls methods on a widget from a getter has to include that widget's own header.
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextEdit;
class QTreeWidgetItem;
class TSelectDateRange;
class TSelectResultsPercentage;
class TSettingsPaperSize;
class TTableWidget;
class TTreeWidget;

class TAdminReportsPage : public TAdminPage
{
    Q_OBJECT
public:
    TAdminReportsPage(TAppSession *session, QWidget *parent = nullptr);
    ~TAdminReportsPage() override;

    QString helpPath() const override { return QStringLiteral("/main/reports.html"); }
    void retranslate() override;
    bool canLeave() override;

    // Checks the selections and fills the parameters; "" when complete.
    QString prepareParams();
    // Gives the page's own object, not a copy, so a later prepareParams() changes what an earlier
    // caller still holds.
    TReportParams *params() const { return m_params; }
    int currentReportType() const { return m_current.reportTypeNum; }

    TTreeWidget *reportTree() const { return m_reportTree; }
    TTreeWidget *selectUsers() const { return m_selectUsers; }
    TTableWidget *selectSyllabi() const { return m_selectSyllabi; }
    TTableWidget *selectTopics() const { return m_selectTopics; }
    TSelectDateRange *selectDateRange() const { return m_selectDateRange; }
    TSelectResultsPercentage *selectPercentage() const { return m_selectPercentage; }
    QPushButton *viewReportButton() const { return m_btnViewReport; }
    QGroupBox *groupInactive() const { return m_groupInactive; }
    // This item and the two headings start as nullptr and the getters pass that on, so a caller
    // has to allow for null.
    QTreeWidgetItem *allItem() const { return m_allItem; }
    QTreeWidgetItem *classHeading() const { return m_classHeading; }
    QTreeWidgetItem *userHeading() const { return m_userHeading; }
    TSettingsPaperSize *paperSize() const { return m_paper; }
    TTreeWidget *testSelect() const { return m_testSelect; }
    TTreeWidget *courseSelect() const { return m_courseSelect; }
    QComboBox *testAttempts() const { return m_comboTestAttempts; }
    QComboBox *courseAttempts() const { return m_comboCourseAttempts; }
    QStackedWidget *courseTestOptions() const { return m_courseTestOptions; }

    // Warning and error boxes of the page (tests): title, text.
    static std::function<void(QWidget *, const QString &, const QString &)> warningBox;

private slots:
    // The name has the on_object_signal form that QMetaObject::connectSlotsByName looks for. Where
    // that call makes the connection, renaming the slot or the widget's object name cuts it
    // without a compile error.
    void on_btnViewReport_clicked();
    void on_reportTree_itemSelectionChanged();
    void refreshClassLists();
    void refreshSyllabusLists();
    void refreshTopicLists();
    void refreshUserLists();
    void classRenamed(int classNum, const QString &name);
    void syllabusRenamed(int syllabusNum, const QString &name);
    void userRenamed(int userNum, const QString &name);
    void syllabus_changed();
    void refreshCourseLists();
    void on_testSelect_currentItemChanged();
    void on_courseSelect_currentItemChanged();
    void testAttemptTypeClicked();
    void courseAttemptTypeClicked();

private:
    void buildForm();
    void retranslateForm();
    void retranslateCoursePanes();
    void applyReportType();
    void showUserChoice();
    void fillReportTree();
    void fillCourseList(int kind);
    void updateAllItemEnabled(int kind);
    void placeTestCompletionOptions(bool withDates);
    void buildCoursePanes(QWidget *parent);
    int defaultDatePreset() const;
    void showError(const QString &message, const TTaskResult &result);

    // Has no initialiser, so the constructor must set it before params() can be called.
    TReportParams *m_params;
    // Held by value, which is why reportparams.h is included and not just forward declared.
    TReportType m_current;
    QHash<int, int> m_presets;
    // Already true before the constructor body runs, so signals raised while the form is being
    // built find it set.
    bool m_loading = true;

    QLabel *m_labelReports, *m_labelOptions;
    QPushButton *m_btnViewReport;
    TTreeWidget *m_reportTree;
    QTextEdit *m_reportDesc;
    TSettingsPaperSize *m_paper;
    QWidget *m_paramsWidget;
    QGroupBox *m_selectUsersGroup;
    TTreeWidget *m_selectUsers;
    QGroupBox *m_selectSyllabiGroup;
    TTableWidget *m_selectSyllabi;
    QGroupBox *m_selectTopicsGroup;
    TTableWidget *m_selectTopics;
    TSelectDateRange *m_selectDateRange;
    QGroupBox *m_groupInactive;
    QRadioButton *m_inactivePractise, *m_inactiveTests, *m_inactiveCourses, *m_inactiveLogIn;
    TSelectResultsPercentage *m_selectPercentage;
    QStackedWidget *m_courseTestOptions;
    QWidget *m_testOptionsPage, *m_courseOptionsPage;
    TTreeWidget *m_testSelect, *m_courseSelect;
    QGroupBox *m_testSelectGroup, *m_courseSelectGroup, *m_groupTestAttempts, *m_groupTestIncompleteUse;
    QGroupBox *m_groupTestDetail, *m_groupCourseAttempts, *m_groupCourseEntries;
    // Radio buttons in a QButtonGroup exclude one another by group, not by parent widget, so
    // separate sets can share a parent.
    QButtonGroup *m_testAttemptGroup, *m_courseAttemptGroup, *m_incompleteGroup;
    // Valid indexes are 0 to 5, and the elements are undefined until assigned.
    QRadioButton *m_rbTestAttempt[6];
    // The two buttons with a nullptr initialiser can be tested for existence; the others hold no
    // defined value until assigned.
    QRadioButton *m_rbCourseLast, *m_rbCourseAll = nullptr, *m_rbCourseCombined = nullptr, *m_rbCourseSingle, *m_incompleteTotal, *m_incompleteAttempted;
    QRadioButton *m_courseEntriesAll, *m_courseEntriesHideLessons;
    QComboBox *m_comboTestAttempts, *m_comboCourseAttempts;
    QCheckBox *m_cbCompletedOnly, *m_cbRegular, *m_cbCourse, *m_cbIncludeNotAttempted;
    QFrame *m_lineUser = nullptr;
    // Clearing a QTreeWidget deletes its items, so these pointers must be reset or refilled
    // whenever their tree is emptied.
    QTreeWidgetItem *m_allItem = nullptr;
    QTreeWidgetItem *m_classHeading = nullptr;
    QTreeWidgetItem *m_userHeading = nullptr;
};

void registerReportsPage();
