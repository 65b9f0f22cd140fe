/*
 * Declares an editor page that holds its own list of entries beside a pointer to their course, and
 * a tree class that keeps a link back to that page for painting. The current entry is remembered
 * by number, and a lookup turns that number into a row of the tree. Lesson names, question titles
 * and several dialogs arrive through one static set of callbacks, so the page needs no include of
 * the code that supplies them. Slots take the changes of the controls, and private methods move
 * values between the controls, the current entry and the list.
 */
#pragma once

// The page on which a teacher builds the entries of one course, test or
// lesson course: the entry list with its tool buttons on the left and the
// details of the current entry on the right.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QTreeWidget>
#include <functional>

#include "admin/adminpage.h"
#include "courses/courseentry.h"
#include "drills/levels/level.h"
#include "widgets/treewidget.h"
#include "widgets/valuename.h"

// Forward declarations are enough here because the page holds only pointers to these types.
// Members held by value, such as the entry list and the level list, need the full headers included
// above.
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTextBrowser;
class QToolButton;
class TCheckBoxWrap;
class TAdminForm;
class TButtonGroup;
class TComboBox;
class TCourse;
class TCourseEntriesPage;
class TSyllabus;

// The entry list: in a test, a library drill's first three cells are drawn
// as one.
class TTreeCourseEntries : public TTreeWidget
{
    Q_OBJECT
public:
    // The constructor takes no page, so page stays null until the creator of the tree sets it; set
    // it before anything uses the link.
    explicit TTreeCourseEntries(QWidget *parent = nullptr) : TTreeWidget(parent) {}
    TCourseEntriesPage *page = nullptr;

protected:
    // A const override, so painting cannot change the tree's own members. The row of index is what
    // isLibraryRow of the page takes, which is how a row can be told to need the merged cells.
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The page keeps entries by value, so edits to that list are separate from whatever list the
// course object has until they are written over.
class TCourseEntriesPage : public TAdminPage
{
    Q_OBJECT
public:
    // What the page uses of subsystems above it; the program installs them.
    struct TServices {
        // (number, name) of the lessons; hidden ones too when asked.
        std::function<TValueNameList(bool withHidden)> lessons;
        // Takes the lesson's number, the first half of the pairs that lessons returns, not its row
        // in a combo box.
        std::function<QString(int lessonNum)> lessonDescription;
        // Titles of library questions, in the order given.
        std::function<QList<QPair<int, QString>>(const QList<int> &questions)> questionTitles;
        // Opens the library question chooser; done receives the chosen numbers.
        std::function<void(TCourseEntriesPage *page, const QList<int> &selected, bool readOnly,
                           std::function<void(const QList<int> &)> done)>
            chooseQuestions;
        // The dialog of assessment percentages and actions of a drill entry.
        std::function<void(QWidget *parent, TCourse *course, TCourseEntry *entry)> percentages;
        // Shows a lesson or display entry as the student will see it.
        std::function<void(QWidget *parent, TCourseEntry *entry)> preview;
        // The library's table of questions (type, question, level) and its
        // fill from (number, title) pairs; without them one plain column.
        std::function<TTreeWidget *(QWidget *parent)> questionTable;
        // Takes the same list of pairs that questionTitles returns, so that result can be passed
        // on unchanged. The table is the one questionTable made.
        std::function<void(TTreeWidget *table, const QList<QPair<int, QString>> &titles)> showQuestions;
    };
    // Static, so one call serves the pages of the whole program and belongs before the first page
    // is used. Calling an empty std::function throws std::bad_function_call, so a member left
    // unset must be tested before it is called.
    static void setServices(const TServices &services);

    TCourseEntriesPage(int pageId, TAppSession *session, QWidget *parent, int courseNum);
    ~TCourseEntriesPage() override;

    QString helpPath() const override;
    void retranslate() override;
    bool canLeave() override;

    // Null until a course has been set, so callers have to check it.
    TCourse *course() const { return m_course; }
    // Returns a reference to the page's own list, not a copy: a caller's change is at once the
    // page's data, but this call redraws nothing and sends no signal.
    TCourseEntryList &entryList() { return entries; }
    bool isReadOnly() const { return readOnly; }
    // An entry number, not a row; it is 0 until an entry becomes current.
    int currentEntryNumber() const { return currentEntryNum; }
    bool isLibraryRow(int row) const;
    QList<QToolButton *> toolButtons() const;

signals:
    // Carries the course's number and no pointer, so a receiver looks the course up itself and
    // need not worry how long the page's objects live.
    void entriesChanged(int courseNum);

private slots:
    void refreshSyllabusList();
    void someResultsCleared();
    // Slots named on_object_signal fit the pattern that QMetaObject::connectSlotsByName matches
    // against object names. Where that call is used, a connect by hand to the same slot would make
    // it run twice, and renaming a control would cut the link.
    void on_entryTitle_textEdited();
    // Qt sends row -1 when a combo box loses its selection or is emptied, so row must be checked
    // before it is used as an index.
    void on_entryTestLookup_currentIndexChanged(int row);
    void on_entryTestPassRequired_clicked();
    void on_entryTestUseMaxAttempts_clicked();
    void on_levelLookup_currentIndexChanged(int row);
    void on_syllabusLookup_currentIndexChanged(int row);
    void on_topicLookup_currentIndexChanged(int row);
    void on_lessonLookup_currentIndexChanged(int row);
    void on_setEntryDrillPercentageParams_clicked();
    void on_questions_valueChanged();
    void on_marksPerQuestion_valueChanged();
    void on_plays_valueChanged();
    void on_cbShowAllSyllabi_clicked();
    void on_timeLimitEntry_currentIndexChanged(int index);
    void on_alertTypeEntry_currentIndexChanged(int index);
    // This name lacks the on_ prefix, so Qt cannot connect it by name; it needs an explicit
    // connect.
    void entryTypeClicked();
    void useAssessmentPercentagesClicked();
    // Qt passes null for previous when nothing was current before, and null for current when the
    // tree is left without a current item.
    void on_entryTree_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    // The parameters are those of QHeaderView::sectionResized, so the header's signal can be
    // connected directly.
    void entrySectionResized(int logicalIndex, int oldSize, int newSize);
    void reselectEntryNum();
    void on_btnDeleteEntry_clicked();
    void on_btnInsertEntry_clicked();
    void on_btnDownEntry_clicked();
    void on_btnUpEntry_clicked();
    void on_btnCopyEntry_clicked();
    void on_btnRunEntry_clicked();
    void on_btnSelectQuestions_clicked();
    void contentQuestionsChanged();
    void contentQuestionRenamed();

private:
    void buildForm();
    void loadCourse(int courseNum);
    void loadEntries(int selectEntryNum);
    void reloadEntries(int selectEntryNum);
    void refreshRow(int row);
    void selectRow(int row);
    void updateTotals();
    void updateControlStates();
    bool saveEntries();
    void checkLibraryMedia();
    bool refuseIfResultsExist();
    void refreshTestList();
    void showCurrentEntry();
    bool applyCurrentEntry(bool strict);
    void storeEntryType(TCourseEntry *entry);
    void storeControls(TCourseEntry *entry);
    void updateAutoTitle();
    TSyllabus *selectedSyllabus() const;
    void refreshTopicList();
    void refreshLevelList();
    void selectComboValue(TComboBox *combo, int value);
    void applyTopicDefaultMarks();
    void updatePlaysControls(TCourseEntry *entry, int topicNum);
    void updateTimeLimitControls(int warningSecs, bool apply);
    void updateRandomOrderControls(TCourseEntryDrill *drill);
    void moveEntry(bool down);
    int rowOfEntryNum(int entryNum) const;
    TCourseEntry *currentEntry() const;
    // The result is reported in two parts: ok has to be tested before the returned number is used.
    int nextEntryNumber(bool &ok);
    void setupTestColumns();
    QString shareText(const TCourseEntry *entry) const;

    // The two blank entries are held by value and live as long as the page, so a pointer to one of
    // them must not be kept beyond it.
    TCourseEntry blankEntry;
    TCourseEntryDrill blankDrill;
    TCourse *m_course = nullptr;
    bool readOnly = false;
    // Kept as a number because rows shift when entries are inserted, deleted or moved;
    // rowOfEntryNum gives the present row.
    int currentEntryNum = 0;
    TCourseEntryList entries;
    TButtonGroup *entryTypeGroup = nullptr;
    bool mediaNote = false;
    TLevelList levels{false};
    bool platformAllowsLibrary = true;
    // QHash::value gives false for a missing key, so a topic not in the table reads the same as
    // one stored as false unless contains is asked.
    QHash<int, bool> allowedTopics;
    bool playsEnabled = true;
    bool plays2Enabled = false;
    // Starts true, so the page counts as being updated from construction until the flag is first
    // cleared.
    bool updating = true;
    int courseNum = 0;
    QString drillCopyright, testCopyright;
    bool bothPrograms = false;
    TButtonGroup *assessmentGroup = nullptr;

public:
    // The controls, by their object names.
    TTreeCourseEntries *entryTree = nullptr;
    // The control pointers start as null, so nothing may reach through them before the form has
    // been built.
    QTreeWidget *entrySummary = nullptr;
    QToolButton *btnInsertEntry = nullptr, *btnDeleteEntry = nullptr, *btnUpEntry = nullptr,
                *btnDownEntry = nullptr, *btnCopyEntry = nullptr, *btnRunEntry = nullptr;
    QGroupBox *entryDetailsOuterBox = nullptr;
    QWidget *entryTypeTitleGroup = nullptr;
    QRadioButton *entryTypeDisplay = nullptr, *entryTypeDrillLevel = nullptr, *entryTypeDrillLibrary = nullptr,
                 *entryTypeLesson = nullptr, *entryTypeTest = nullptr;
    QLabel *entryTitleLabel = nullptr;
    QLineEdit *entryTitle = nullptr;
    QLabel *entryHasResults = nullptr;
    // There are five entry type buttons but four panels for this stack: the drill panel has a
    // further stack, drillParamStack, with a level page and a library page.
    QStackedWidget *entryParamsStack = nullptr;
    QWidget *entryParamDrill = nullptr, *entryParamLesson = nullptr, *entryParamTest = nullptr,
            *entryParamText = nullptr;
    QLabel *entryTestLabel = nullptr;
    TComboBox *entryTestLookup = nullptr;
    QLabel *labelTestTimeLimit = nullptr;
    QCheckBox *entryTestPassRequired = nullptr;
    QLabel *entryTestPassPercentageLabel = nullptr;
    QSpinBox *entryTestPassPercentage = nullptr;
    // its long text wraps rather than runs off the panel's edge
    TCheckBoxWrap *entryTestUseMaxAttempts = nullptr;
    QLabel *entryTestMaxAttemptsLabel = nullptr;
    QSpinBox *entryTestMaxAttempts = nullptr;
    QLabel *labelDisplayText = nullptr;
    QPlainTextEdit *entryDisplayText = nullptr;
    QLabel *lessonLabel = nullptr;
    TComboBox *lessonLookup = nullptr;
    QLabel *lessonDescriptionLabel = nullptr;
    QTextBrowser *lessonDescription = nullptr;
    QGroupBox *playBox = nullptr;
    QLabel *playsLabel = nullptr, *plays2Label = nullptr;
    QSpinBox *plays = nullptr, *plays2 = nullptr;
    QWidget *drillQuestionsGroup = nullptr;
    QLabel *questionsLabel = nullptr, *marksLabel = nullptr;
    QSpinBox *questions = nullptr, *marksPerQuestion = nullptr;
    QWidget *drillTimeLimitGroup = nullptr;
    QLabel *labelTimeLimitEntry = nullptr, *labelAlertTypeEntry = nullptr, *labelWarningTimeEntry = nullptr;
    TComboBox *timeLimitEntry = nullptr, *alertTypeEntry = nullptr, *warningTimeEntry = nullptr;
    QWidget *drillStackThresholdGroup = nullptr;
    QGroupBox *thresholdBox = nullptr;
    QRadioButton *useAssessmentPercentagesFalse = nullptr, *useAssessmentPercentagesTrue = nullptr;
    QPushButton *setEntryDrillPercentageParams = nullptr;
    QStackedWidget *drillParamStack = nullptr;
    QWidget *drillParamLevel = nullptr, *drillParamLibrary = nullptr;
    QLabel *syllabusLabel = nullptr, *topicLabel = nullptr, *levelLabel = nullptr, *labelLevelDescription = nullptr;
    TComboBox *syllabusLookup = nullptr, *topicLookup = nullptr, *levelLookup = nullptr;
    QCheckBox *cbShowAllSyllabi = nullptr;
    QLabel *platformTopicMissing = nullptr;
    QPlainTextEdit *levelDescription = nullptr;
    QPushButton *btnSelectQuestions = nullptr;
    QCheckBox *contentQuestionsRandom = nullptr;
    QLabel *labelRandomQuestions = nullptr;
    TTreeWidget *libraryQuestions = nullptr;
};

// The form the dispatch shows for an entries page: the page in a generic
// administration form titled "Entries - %1".
TAdminForm *showEntriesForm(int pageId, TAppSession *session, QWidget *mainWindow, int courseNum);
