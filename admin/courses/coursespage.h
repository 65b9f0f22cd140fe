/*
 * Gives the admin area one widget class that joins a selectable course list to an editing form.
 * The selection is kept as numbers, not as course pointers, and private lookups turn a number back
 * into a course. Course exchange, file choice and modal dialogs go through replaceable functions,
 * so they can be supplied from elsewhere without subclassing the page. Slots take in user actions,
 * while private helpers share the widgets, the selection and a few state flags.
 */
#pragma once

// The courses and tests page: the school's courses, tests and lessons in a
// tree grouped by group name beside the classes they are open to and the
// details of the selected course or courses.

#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QSqlDatabase>

#include <functional>

#include "admin/adminpage.h"
#include "courses/courselist.h"

// Forward declarations are enough for types used here only through pointers or in function
// signatures. TCourse is different: blankCourse is stored by value, so its full definition has to
// come from the includes.
class QAction;
class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class TButtonGroup;
class TCheckBoxList;
class TComboBox;
class TLineEdit;
class TLtiTask;
class TTextEdit;
class TTopicManager;
class TTreeWidget;

class TAdminCoursesPage : public TAdminPage
{
    Q_OBJECT
public:
    TAdminCoursesPage(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TAdminCoursesPage() override;

    // Qt calls this only for objects on which the page was installed as an event filter. Returning
    // true stops the event there; returning false lets it travel on to the watched object.
    bool eventFilter(QObject *watched, QEvent *event) override;
    QString helpPath() const override;
    void retranslate() override;
    bool canLeave() override;

    // Returns the stored number without any lookup, and 0 until a course number has been assigned.
    int currentCourseNum() const { return currentNum; }
    // Hands out a copy, so a caller may change the list without touching the page's selection.
    QList<int> selectedCourseNums() const { return selectedNums; }
    int filterSelectionValue() const { return filterSelection; }
    int attachedCourse() const { return attachedCourseNum; }

    // Exchange files (installed by the exchange layer): the error text, empty on success.
    using ExportFunction = std::function<QString(const QSqlDatabase &db, int courseNum, const QString &fileName,
                                                 const QSharedPointer<TTopicManager> &topics, QWidget *parent)>;
    using ImportFunction =
        std::function<QString(const QString &fileName, const QSqlDatabase &db, int &newNum, QWidget *parent)>;
    // Static, so the functions serve every page in the process, not one instance. Both exporters
    // share a type, as do both importers, so swapping course and test still compiles; keep the
    // order. An importer's return value is taken up by the error text, which is why the new number
    // comes back through newNum.
    static void setExchangeFunctions(ExportFunction exportCourse, ExportFunction exportTest,
                                     ImportFunction importCourse, ImportFunction importTest);
    // File dialogs: the chosen path, empty when cancelled.
    using FileDialogFunction = std::function<QString(QWidget *parent, const QString &title, const QString &start,
                                                     const QString &filter, bool save)>;
    // One function covers both opening and saving, told apart by the save flag. chooseFile accepts
    // neither a parent nor a filter, so those two arguments cannot come from its callers.
    static void setFileDialog(FileDialogFunction function);
    // Runs the page's modal editors (tests script them): the dialog's result.
    using DialogRunner = std::function<int(QDialog *dialog)>;
    // The int follows QDialog::exec, where Accepted is 1 and Rejected is 0, so a scripted runner
    // can answer without showing the dialog.
    static void setDialogRunner(DialogRunner runner);

public slots:
    void refreshClassList();
    void fillLessonTopics();
    void classRenamed(int classNum, QString name);
    void refreshCourseList();
    // The on_object_signal names match Qt's connectSlotsByName pattern. Where that mechanism makes
    // the connection, renaming the slot or the widget's objectName breaks it at run time, not at
    // compile time.
    void on_courseList_itemSelectionChanged();
    void nameGroupEditingTimeout();
    // The value is an int, not a bool: a Qt check state is 0 for unchecked, 1 for partial and 2
    // for checked.
    void checkbox_stateChanged(int value);
    void scoreDisplayClicked();
    void platformTopicsClicked();
    void courseTypeClicked();
    void courseFilterClicked();
    void reselectCourse();
    void updateLti(const TCourse *course);
    void on_actionExportCourse_triggered();
    void on_actionImportCourse_triggered();
    void on_actionResClearCourseAll_triggered();
    void on_btnCopyCourse_clicked();
    void on_btnDeleteCourse_clicked();
    void on_btnInfoPlatform_clicked();
    void on_btnInsertCourse_clicked();
    void on_btnEditEntries_clicked();
    void on_btnRunCourse_clicked();
    void on_btnTimeLimit_clicked();
    void on_btnTimeslots_clicked();
    void on_btnAttachLti_clicked();
    void on_actionDisableClassCourses_triggered();
    void on_btnSettingsCourse_clicked();
    // QSpinBox emits valueChanged for changes made by code as well as by the user, so filling the
    // form can reach a connected slot too.
    void on_courseNumAttempts_valueChanged(int value);

private:
    void buildForm();
    void retranslateForm();
    void applyPageTexts();
    void setLtiTexts();
    void reloadAndSelect(int courseNum);
    void showSelectedCourse();
    void refreshSelectedNums();
    // The course is read-only here; hasResults is a reference through which a second answer can
    // return to the caller.
    void updateControls(const TCourse *course, bool &hasResults);
    bool storeDetails(bool validate);
    bool saveCourses();
    void updateEntriesStatus();
    void updateTimeslotStatus();
    void updateTimeLimitInfo();
    void refreshAttachedCourse();
    void checkCourseClasses();
    bool isTestPage() const;
    // The kind the New button makes: what the filter shows.
    int newCourseKind() const;
    // New, copied, imported and retyped courses and tests as the school's service allows them.
    void applySchoolSwitches();
    // Static, so the answer cannot depend on the page's selection or filter, only on the kind and
    // program-wide state.
    static bool schoolAllowsKind(int kind);
    // Although const, this and findCourse return a modifiable course, so a const page does not
    // protect the course data.
    TCourse *currentCourse() const;
    TCourse *findCourse(int courseNum) const;
    QString chooseFile(const QString &title, const QString &start, bool save);
    int runDialog(QDialog *dialog);

    // Held by value, so its address stays valid for as long as the page exists.
    TCourse blankCourse;
    QList<QCheckBox *> optionBoxes;
    TButtonGroup *filterGroup = nullptr;
    TButtonGroup *courseTypeGroup = nullptr;
    TButtonGroup *platformGroup = nullptr;
    QString attachedSuffix;
    int attachedCourseNum = 0;
    TLtiTask *ltiTask = nullptr;
    bool filterGuard = false;
    int filterSelection = 0;
    bool nameGroupGuard = false;
    // Starts permissive: the library counts as allowed until some code clears the flag.
    bool browserLibraryAllowed = true;
    bool platformGuard = false;
    // A set keeps one entry per number and has no dependable order; inserting 5 twice leaves a
    // single 5.
    QSet<int> browserTopics;
    QMenu *courseMenu = nullptr;
    QMenu *classesMenu = nullptr;
    int reselectNum = 0;
    // Stored separately from currentNum, so the two must be kept in step. With 4 and 7 here and
    // currentNum at 4, the accessors report the pair and 4.
    QList<int> selectedNums;
    int currentNum = 0;
    // True from construction, unlike the other state flags except browserLibraryAllowed, so code
    // testing it sees a loading page until it is cleared.
    bool loading = true;
    bool editAll = false;

    // list side
    QWidget *courseListHeading = nullptr;
    // These plain pointers start null and are not reset when a widget is destroyed, so they may be
    // used only between creation and destruction.
    QLabel *labelCourseList = nullptr;
    QToolButton *btnInsertCourse = nullptr;
    QToolButton *btnDeleteCourse = nullptr;
    QToolButton *btnCopyCourse = nullptr;
    QToolButton *btnRunCourse = nullptr;
    QToolButton *btnMiscCourseMenu = nullptr;
    TTreeWidget *courseList = nullptr;
    QGroupBox *courseFilterType = nullptr;
    // Check boxes are not exclusive by default, whereas newCourseKind must reduce whatever the
    // filter shows to a single kind.
    QCheckBox *cbFilterCourse = nullptr;
    QCheckBox *cbFilterTest = nullptr;
    QCheckBox *cbFilterLessons = nullptr;
    QWidget *classListHeading = nullptr;
    QLabel *labelClasses = nullptr;
    QToolButton *btnMiscCourseClassesMenu = nullptr;
    TCheckBoxList *classList = nullptr;
    // details side
    QWidget *courseDetailsHeading = nullptr;
    QLabel *labelCourseDetails = nullptr;
    QToolButton *btnSettingsCourse = nullptr;
    QToolButton *btnAttachLti = nullptr;
    QScrollArea *courseDetails = nullptr;
    QWidget *courseDetailsContents = nullptr;
    QLabel *labelName = nullptr;
    TLineEdit *courseName = nullptr;
    QLabel *labelDescription = nullptr;
    TTextEdit *courseDesc = nullptr;
    QLabel *labelGroup = nullptr;
    TLineEdit *groupName = nullptr;
    QLabel *labelCourseType = nullptr;
    QWidget *groupCourseType = nullptr;
    QRadioButton *rbTypeCourse = nullptr;
    QRadioButton *rbTypeTest = nullptr;
    QRadioButton *rbTypeLessons = nullptr;
    QLabel *labelApplication = nullptr;
    QWidget *groupApplication = nullptr;
    TComboBox *comboApplication = nullptr;
    QLabel *labelLessonTopic = nullptr;
    TComboBox *comboLessonTopic = nullptr;
    QLabel *labelEntries = nullptr;
    QWidget *groupEntries = nullptr;
    QLabel *labelEntriesStatus = nullptr;
    QToolButton *btnEditEntries = nullptr;
    QLabel *labelTimeLimit = nullptr;
    QWidget *groupTimeLimit = nullptr;
    QLabel *labelTimeLimitInfo = nullptr;
    QToolButton *btnTimeLimit = nullptr;
    QLabel *labelTimeslots = nullptr;
    QWidget *groupTimeslots = nullptr;
    QLabel *labelTimeslotStatus = nullptr;
    QToolButton *btnTimeslots = nullptr;
    QLabel *labelAttempts = nullptr;
    QWidget *groupAttempts = nullptr;
    QSpinBox *courseNumAttempts = nullptr;
    QLabel *labelAttemptsMax = nullptr;
    QLabel *labelAttemptsHelp = nullptr;
    QLabel *labelOptions = nullptr;
    QWidget *groupOptions_2 = nullptr;
    QCheckBox *courseAllowResume = nullptr;
    QCheckBox *testAllowTempoChange = nullptr;
    QCheckBox *courseFeedback = nullptr;
    QCheckBox *courseResultsShowEnd = nullptr;
    QCheckBox *courseResultsUserView = nullptr;
    QCheckBox *entriesUserView = nullptr;
    QCheckBox *lockWhenImported = nullptr;
    QLabel *labelResults = nullptr;
    QWidget *groupResults = nullptr;
    QRadioButton *rbScoreDisplayQuestionDetailedFull = nullptr;
    QRadioButton *rbScoreDisplayQuestionQtyDetailedFull = nullptr;
    QRadioButton *rbScoreDisplayNone = nullptr;
    QWidget *groupLtiResultAttemptType = nullptr;
    QLabel *labelLtiResultAttemptType = nullptr;
    TComboBox *comboLtiResultAttemptType = nullptr;
    QLabel *labelPlatform = nullptr;
    QWidget *groupPlatform = nullptr;
    QRadioButton *platformDesktop = nullptr;
    QRadioButton *platformBrowser = nullptr;
    QToolButton *btnInfoPlatform = nullptr;
    QLabel *labelCopyright = nullptr;
    QWidget *groupOptions = nullptr;
    TTextEdit *courseCopyright = nullptr;
    // actions
    QAction *actionImportCourse = nullptr;
    // A QAction carries its own enabled state and text, so one change shows in every menu or
    // button that uses it.
    QAction *actionExportCourse = nullptr;
    QAction *actionResClearCourseAll = nullptr;
    QAction *actionSelectAllClasses = nullptr;
    QAction *actionSelectNoClasses = nullptr;
    QAction *actionDisableClassCourses = nullptr;
    QAction *actionShowKorvunCourses = nullptr;
    QAction *actionShowCustomCourses = nullptr;
    QAction *actionShowAllCountries = nullptr;
};

void registerCoursesPage();
