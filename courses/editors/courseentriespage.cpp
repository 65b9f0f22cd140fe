/*
 * Edits the entries of one course, test or lesson in a list with a details panel beside it.
 * loadCourse sets columns and permissions, loadEntries reads the records and makes one tree row
 * for each, and showCurrentEntry copies the current record into the controls. Edits return through
 * applyCurrentEntry, which stores and validates them, and saveEntries, which writes them in a
 * transaction. The flag updating is set while code fills controls, so that their signals are not
 * taken for edits. currentEntryNum names the record the panel shows, 0 for none, and tree row i
 * must stay in step with entries.at(i).
 */
#include "courses/editors/courseentriespage.h"

#include "core/localetext.h"

#include "admin/adminformgeneric.h"
#include "core/utilities.h"
#include "courses/courselist.h"
#include "courses/editors/coursetimelimiteditor.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "database/dbtransaction.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "drills/topicmanager.h"
#include "settings/programsettings.h"
#include "session/appsession.h"
#include "theory/duration.h"
#include "widgets/checkboxwrap.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"
#include "widgets/widgetutilities.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The school's rhythm terminology (1 US, 0 UK) for titles and lesson texts.
int schoolRhythmStyle()
{
    // A negative setting counts as 0, so the expansion of duration tags gets one of the two styles
    // named above even when nothing has been set.
    return qMax(0, programSettings()->LANG_RHYTHM);
}

// One set of callbacks shared by all pages. As a local static it is created on first use, so it
// does not depend on the order in which global objects are initialised. Each callback may be empty
// and is tested before it is called.
TCourseEntriesPage::TServices &services()
{
    static TCourseEntriesPage::TServices s;
    return s;
}

} // namespace

// Paints a library drill of a test as one wide cell over the first three columns, since it has a
// title rather than a syllabus, topic and level. Other rows, child rows and trees that do not yet
// have the eight test columns get the normal painting.
void TTreeCourseEntries::drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    const int row = index.row();
    if (!page || index.parent().isValid() || !page->isLibraryRow(row) || columnCount() < 8) {
        TTreeWidget::drawRow(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    // The delegate is called directly here, so the selected state that the normal row painting
    // would add for each cell has to be added by hand. Without it a selected library row would
    // look unselected.
    if (selectionModel() && selectionModel()->isSelected(index))
        opt.state |= QStyle::State_Selected;
    const QHeaderView *h = header();
    const int left = h->sectionViewportPosition(h->logicalIndex(0));
    // The right edge is the start of the third visible column plus its width: starting at 200 and
    // 100 wide, it gives 300. The positions come from the header, so the span follows resizing and
    // horizontal scrolling.
    const int right = h->sectionViewportPosition(h->logicalIndex(2)) + h->sectionSize(h->logicalIndex(2));
    QStyleOptionViewItem span = opt;
    span.rect = QRect(left, option.rect.top(), right - left, option.rect.height());
    itemDelegate()->paint(painter, span, model()->index(row, 0, index.parent()));
    // Here c is a visual position, turned into a logical column before the model is asked, so each
    // remaining cell shows the value that belongs under its heading.
    for (int c = 3; c < columnCount(); ++c) {
        QStyleOptionViewItem cell = opt;
        const int logical = h->logicalIndex(c);
        cell.rect = QRect(h->sectionViewportPosition(logical), option.rect.top(), h->sectionSize(logical),
                          option.rect.height());
        itemDelegate()->paint(painter, cell, model()->index(row, logical, index.parent()));
    }
}

// Must run before a page is constructed: the constructor reads the lesson list and buildForm asks
// for the question table, and neither is asked for again later.
void TCourseEntriesPage::setServices(const TServices &s)
{
    services() = s;
}

// Builds the widgets, fills the lists that do not depend on the course, and loads the course last.
// The updating flag is held during the setup, because the handlers are connected inside buildForm
// and would otherwise react to the lists being filled. It is cleared before loadCourse, which
// manages the flag itself.
TCourseEntriesPage::TCourseEntriesPage(int pageId, TAppSession *session, QWidget *parent, int courseNum)
    : TAdminPage(pageId, session, parent), courseNum(courseNum)
{
    setObjectName(QStringLiteral("CourseEntriesPage"));
    updating = true;
    bothPrograms = programSettings() && programSettings()->appNum == 3;
    buildForm();
    // The tree needs the page for isLibraryRow when it paints; until this is set, drawRow uses the
    // normal painting.
    entryTree->page = this;
    TValueNameList alerts;
    for (const auto &a : timerAlertTypes())
        alerts << TValueName(a.first, a.second);
    alertTypeEntry->setList(alerts, 0, -1);
    // The summary shows its totals in the header and has no rows, so it needs just the height of
    // one line of text plus a margin.
    entrySummary->setFixedHeight(entrySummary->fontMetrics().height() + 15);
    fillMinutesCombo(timeLimitEntry, 1, 180, 0, true);
    // Keeps the columns of the summary under those of the entry list; entrySectionResized copies
    // each new width.
    connect(entryTree->header(), &QHeaderView::sectionResized, this, &TCourseEntriesPage::entrySectionResized);
    auto colour = [](QWidget *w, int kind) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, TCourseEntry::kindColour(kind));
        p.setColor(QPalette::ButtonText, TCourseEntry::kindColour(kind));
        w->setPalette(p);
    };
    colour(entryTypeDisplay, TCourseEntry::ekDisplay);
    colour(entryTypeDrillLevel, TCourseEntry::ekLevelDrill);
    colour(entryTypeDrillLibrary, TCourseEntry::ekLibraryDrill);
    colour(entryTypeLesson, TCourseEntry::ekLesson);
    colour(entryTypeTest, TCourseEntry::ekTest);
    // With both programs in use the list of syllabi from all countries is forced on and cannot be
    // switched off. This has to come before refreshSyllabusList, which reads the check box to
    // choose its list.
    if (bothPrograms) {
        cbShowAllSyllabi->setChecked(true);
        cbShowAllSyllabi->setEnabled(false);
    }
    // The button ids are the entry kinds themselves, so checkedId can be stored as ENTRY_TYPE
    // without a table between them.
    entryTypeGroup = new TButtonGroup(this);
    entryTypeGroup->addButton(entryTypeDisplay, TCourseEntry::ekDisplay);
    entryTypeGroup->addButton(entryTypeDrillLevel, TCourseEntry::ekLevelDrill);
    entryTypeGroup->addButton(entryTypeDrillLibrary, TCourseEntry::ekLibraryDrill);
    entryTypeGroup->addButton(entryTypeLesson, TCourseEntry::ekLesson);
    entryTypeGroup->addButton(entryTypeTest, TCourseEntry::ekTest);
    connect(entryTypeGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TCourseEntriesPage::entryTypeClicked);
    // Id 1 stands for percentages and 0 for none, which is what showCurrentEntry sets and
    // storeControls compares with.
    assessmentGroup = new TButtonGroup(this);
    assessmentGroup->addButton(useAssessmentPercentagesTrue, 1);
    assessmentGroup->addButton(useAssessmentPercentagesFalse, 0);
    connect(assessmentGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TCourseEntriesPage::useAssessmentPercentagesClicked);
    refreshSyllabusList();
    // A reload replaces the syllabus records, so the lists that were built from the former ones
    // have to be filled again.
    if (session)
        connect(session, &TAppSession::syllabiReloaded, this, &TCourseEntriesPage::refreshSyllabusList);
    if (services().lessons)
        lessonLookup->setList(services().lessons(pageId == 22), 0, -1);
    // Typing is limited to what the title column can take; a result of 0 or less leaves the field
    // without this limit.
    const int titleMax = entryTitleMaxChars(session ? session->database() : QSqlDatabase());
    if (titleMax > 0)
        entryTitle->setMaxLength(titleMax);
    entryTree->setIndentation(0);
    entryTree->setItemsExpandable(false);
    entryTree->setRootIsDecorated(false);
    entryTree->setUniformRowHeights(true);
    entryTree->setAttribute(Qt::WA_MacShowFocusRect, false);
    entrySummary->setAttribute(Qt::WA_MacShowFocusRect, false);
    if (session) {
        // These changes are made outside the page. Cleared results can make the course editable
        // again, and changed questions can alter what library drills show.
        connect(session, &TAppSession::someResultsCleared, this, &TCourseEntriesPage::someResultsCleared);
        connect(session, &TAppSession::questionRenamed, this, &TCourseEntriesPage::contentQuestionRenamed);
        connect(session, &TAppSession::questionsChanged, this, &TCourseEntriesPage::contentQuestionsChanged);
    }
    updating = false;
    loadCourse(courseNum);
}

TCourseEntriesPage::~TCourseEntriesPage() = default;

// Creates the list on the left and the stacked details on the right, and connects the handlers at
// the end. The ranges and start values set on the way therefore reach no handler. The kinds share
// widgets: both drill kinds use entryParamDrill, with an inner stack for the level or library
// part, while lessons, tests and display texts have a page each.
void TCourseEntriesPage::buildForm()
{
    auto make = [](auto *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    auto *top = new QHBoxLayout(this);
    auto *splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("entrySplitter"));
    top->addWidget(splitter);

    auto *left = new QWidget(splitter);
    auto *leftBox = new QVBoxLayout(left);
    leftBox->setContentsMargins(0, 0, 0, 0);
    leftBox->setSpacing(0);
    auto *tools = new QHBoxLayout;
    btnInsertEntry = make(new QToolButton(left), "btnInsertEntry");
    btnDeleteEntry = make(new QToolButton(left), "btnDeleteEntry");
    btnUpEntry = make(new QToolButton(left), "btnUpEntry");
    btnDownEntry = make(new QToolButton(left), "btnDownEntry");
    btnCopyEntry = make(new QToolButton(left), "btnCopyEntry");
    btnRunEntry = make(new QToolButton(left), "btnRunEntry");
    // toolButtons reads the six members, so this loop has to follow their creation. The object
    // name also serves as the key of the button image, which is why the names are set first.
    for (QToolButton *b : toolButtons()) {
        b->setProperty("style", QStringLiteral("btnTool"));
        b->setAutoRaise(true);
        if (buttonImageRegistry())
            buttonImageRegistry()->applyButtonImage(b, b->objectName());
        tools->addWidget(b);
    }
    tools->addStretch(1);
    leftBox->addLayout(tools);
    entryTree = make(new TTreeCourseEntries(left), "entryTree");
    entrySummary = make(new QTreeWidget(left), "entrySummary");
    entrySummary->setRootIsDecorated(false);
    entrySummary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    entrySummary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    entrySummary->setFocusPolicy(Qt::NoFocus);
    leftBox->addWidget(entryTree, 1);
    leftBox->addWidget(entrySummary);

    entryDetailsOuterBox = make(new QGroupBox(splitter), "entryDetailsOuterBox");
    auto *details = new QVBoxLayout(entryDetailsOuterBox);
    entryTypeTitleGroup = make(new QWidget(entryDetailsOuterBox), "entryTypeTitleGroup");
    auto *kinds = new QHBoxLayout(entryTypeTitleGroup);
    kinds->setContentsMargins(0, 0, 0, 0);
    entryTypeDisplay = make(new QRadioButton(entryTypeTitleGroup), "entryTypeDisplay");
    entryTypeDrillLevel = make(new QRadioButton(entryTypeTitleGroup), "entryTypeDrillLevel");
    entryTypeDrillLibrary = make(new QRadioButton(entryTypeTitleGroup), "entryTypeDrillLibrary");
    entryTypeLesson = make(new QRadioButton(entryTypeTitleGroup), "entryTypeLesson");
    entryTypeTest = make(new QRadioButton(entryTypeTitleGroup), "entryTypeTest");
    for (QRadioButton *r : {entryTypeDisplay, entryTypeDrillLevel, entryTypeDrillLibrary, entryTypeLesson, entryTypeTest})
        kinds->addWidget(r);
    kinds->addStretch(1);
    details->addWidget(entryTypeTitleGroup);
    auto *titleRow = new QHBoxLayout;
    entryTitleLabel = make(new QLabel(entryDetailsOuterBox), "entryTitleLabel");
    entryTitle = make(new QLineEdit(entryDetailsOuterBox), "entryTitle");
    titleRow->addWidget(entryTitleLabel);
    titleRow->addWidget(entryTitle, 1);
    details->addLayout(titleRow);
    entryHasResults = make(new QLabel(entryDetailsOuterBox), "entryHasResults");
    {
        QFont f = entryHasResults->font();
        f.setBold(true);
        entryHasResults->setFont(f);
        QPalette p = entryHasResults->palette();
        p.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
        p.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(96, 96, 96));
        entryHasResults->setPalette(p);
    }
    details->addWidget(entryHasResults);
    // The outer stack changes with the kind of entry. The drill page comes first and is thus the
    // current one until showCurrentEntry picks another, which lets refreshSyllabusList fill the
    // level lists during construction.
    entryParamsStack = make(new QStackedWidget(entryDetailsOuterBox), "entryParamsStack");
    details->addWidget(entryParamsStack, 1);

    // drill entries
    entryParamDrill = make(new QWidget, "entryParamDrill");
    auto *drillBox = new QVBoxLayout(entryParamDrill);
    drillBox->setContentsMargins(0, 0, 0, 0);
    auto *numbersRow = new QGridLayout;
    drillQuestionsGroup = make(new QWidget(entryParamDrill), "drillQuestionsGroup");
    auto *qGrid = new QGridLayout(drillQuestionsGroup);
    questionsLabel = make(new QLabel(drillQuestionsGroup), "questionsLabel");
    questions = make(new QSpinBox(drillQuestionsGroup), "questions");
    // An entry asks at least one question and no more than 50. setValue clamps to this range, so a
    // stored number outside it is shown, and stored again by the next apply, as the nearest limit.
    questions->setRange(1, 50);
    marksLabel = make(new QLabel(drillQuestionsGroup), "marksLabel");
    marksPerQuestion = make(new QSpinBox(drillQuestionsGroup), "marksPerQuestion");
    marksPerQuestion->setRange(1, 100);
    qGrid->addWidget(questionsLabel, 0, 0);
    qGrid->addWidget(questions, 0, 1);
    qGrid->addWidget(marksLabel, 1, 0);
    qGrid->addWidget(marksPerQuestion, 1, 1);
    numbersRow->addWidget(drillQuestionsGroup, 0, 0);
    playBox = make(new QGroupBox(entryParamDrill), "playBox");
    auto *pGrid = new QGridLayout(playBox);
    playsLabel = make(new QLabel(playBox), "playsLabel");
    plays = make(new QSpinBox(playBox), "plays");
    // The lowest value of 1 doubles as the place for the \"NA\" text when plays do not apply, see
    // updatePlaysControls.
    plays->setRange(1, 100);
    plays2Label = make(new QLabel(playBox), "plays2Label");
    plays2 = make(new QSpinBox(playBox), "plays2");
    plays2->setRange(1, 100);
    pGrid->addWidget(playsLabel, 0, 0);
    pGrid->addWidget(plays, 0, 1);
    pGrid->addWidget(plays2Label, 1, 0);
    pGrid->addWidget(plays2, 1, 1);
    numbersRow->addWidget(playBox, 0, 1);
    drillTimeLimitGroup = make(new QWidget(entryParamDrill), "drillTimeLimitGroup");
    auto *tGrid = new QGridLayout(drillTimeLimitGroup);
    labelTimeLimitEntry = make(new QLabel(drillTimeLimitGroup), "labelTimeLimitEntry");
    timeLimitEntry = make(new TComboBox(drillTimeLimitGroup), "timeLimitEntry");
    labelAlertTypeEntry = make(new QLabel(drillTimeLimitGroup), "labelAlertTypeEntry");
    alertTypeEntry = make(new TComboBox(drillTimeLimitGroup), "alertTypeEntry");
    labelWarningTimeEntry = make(new QLabel(drillTimeLimitGroup), "labelWarningTimeEntry");
    warningTimeEntry = make(new TComboBox(drillTimeLimitGroup), "warningTimeEntry");
    warningTimeEntry->setMinimumWidth(60);
    tGrid->setContentsMargins(0, 0, 0, 0);
    tGrid->addWidget(labelTimeLimitEntry, 0, 0);
    tGrid->addWidget(timeLimitEntry, 0, 1);
    tGrid->addWidget(labelAlertTypeEntry, 0, 2);
    tGrid->addWidget(alertTypeEntry, 0, 3);
    tGrid->addWidget(labelWarningTimeEntry, 0, 4);
    tGrid->addWidget(warningTimeEntry, 0, 5);
    tGrid->setColumnStretch(6, 1);
    numbersRow->addWidget(drillTimeLimitGroup, 1, 0, 1, 3);
    numbersRow->setColumnStretch(2, 1);
    drillBox->addLayout(numbersRow);

    drillStackThresholdGroup = make(new QWidget(entryParamDrill), "drillStackThresholdGroup");
    auto *stBox = new QHBoxLayout(drillStackThresholdGroup);
    stBox->setContentsMargins(0, 0, 0, 0);
    drillParamStack = make(new QStackedWidget(drillStackThresholdGroup), "drillParamStack");
    drillParamLevel = make(new QWidget, "drillParamLevel");
    drillParamLevel->setMinimumHeight(140);
    auto *lGrid = new QGridLayout(drillParamLevel);
    syllabusLabel = make(new QLabel(drillParamLevel), "syllabusLabel");
    syllabusLookup = make(new TComboBox(drillParamLevel), "syllabusLookup");
    syllabusLookup->setMinimumWidth(150);
    syllabusLookup->setMaxVisibleItems(8);
    cbShowAllSyllabi = make(new QCheckBox(drillParamLevel), "cbShowAllSyllabi");
    topicLabel = make(new QLabel(drillParamLevel), "topicLabel");
    topicLookup = make(new TComboBox(drillParamLevel), "topicLookup");
    topicLookup->setMaxVisibleItems(8);
    platformTopicMissing = make(new QLabel(drillParamLevel), "platformTopicMissing");
    {
        QFont f = platformTopicMissing->font();
        f.setBold(true);
        platformTopicMissing->setFont(f);
        QPalette p = platformTopicMissing->palette();
        p.setColor(QPalette::WindowText, QColor(255, 0, 0));
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(255, 120, 120));
        platformTopicMissing->setPalette(p);
    }
    levelLabel = make(new QLabel(drillParamLevel), "levelLabel");
    levelLookup = make(new TComboBox(drillParamLevel), "levelLookup");
    levelLookup->setMinimumWidth(150);
    levelLookup->setMaxVisibleItems(8);
    labelLevelDescription = make(new QLabel(drillParamLevel), "labelLevelDescription");
    levelDescription = make(new QPlainTextEdit(drillParamLevel), "levelDescription");
    levelDescription->setReadOnly(true);
    {
        QPalette p = levelDescription->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        levelDescription->setPalette(p);
    }
    lGrid->addWidget(syllabusLabel, 0, 0);
    lGrid->addWidget(syllabusLookup, 0, 1);
    lGrid->addWidget(cbShowAllSyllabi, 1, 1, 1, 2);
    lGrid->addWidget(topicLabel, 2, 0);
    lGrid->addWidget(topicLookup, 2, 1);
    lGrid->addWidget(platformTopicMissing, 3, 1, 1, 2);
    lGrid->addWidget(levelLabel, 4, 0);
    lGrid->addWidget(levelLookup, 4, 1, 1, 2);
    lGrid->addWidget(labelLevelDescription, 5, 0, 1, 3);
    lGrid->addWidget(levelDescription, 6, 0, 1, 3);
    lGrid->setColumnStretch(2, 1);
    drillParamLibrary = make(new QWidget, "drillParamLibrary");
    drillParamLibrary->setMinimumHeight(300);
    auto *libBox = new QVBoxLayout(drillParamLibrary);
    auto *libRow = new QHBoxLayout;
    btnSelectQuestions = make(new QPushButton(drillParamLibrary), "btnSelectQuestions");
    btnSelectQuestions->setMinimumWidth(120);
    btnSelectQuestions->setProperty("style", QStringLiteral("btnBlank"));
    contentQuestionsRandom = make(new QCheckBox(drillParamLibrary), "contentQuestionsRandom");
    labelRandomQuestions = make(new QLabel(drillParamLibrary), "labelRandomQuestions");
    // a long note wraps rather than squeeze the button beside it
    labelRandomQuestions->setWordWrap(true);
    libRow->addWidget(btnSelectQuestions);
    libRow->addWidget(contentQuestionsRandom);
    libRow->addWidget(labelRandomQuestions, 1);
    libBox->addLayout(libRow);
    // the library's own table when the program has one, else the titles alone
    libraryQuestions = services().questionTable ? services().questionTable(drillParamLibrary) : nullptr;
    if (!libraryQuestions) {
        libraryQuestions = new TTreeWidget(drillParamLibrary);
        libraryQuestions->setColumnCount(1);
        libraryQuestions->setRootIsDecorated(false);
        libraryQuestions->setIndentation(0);
    }
    // Makes the library page the owner whatever parent the service gave the table, so the table is
    // deleted together with the page.
    libraryQuestions->setParent(drillParamLibrary);
    make(libraryQuestions, "libraryQuestions");
    libBox->addWidget(libraryQuestions, 1);
    drillParamStack->addWidget(drillParamLevel);
    drillParamStack->addWidget(drillParamLibrary);
    stBox->addWidget(drillParamStack, 1);
    thresholdBox = make(new QGroupBox(drillStackThresholdGroup), "thresholdBox");
    thresholdBox->setMinimumHeight(130);
    auto *thBox = new QVBoxLayout(thresholdBox);
    useAssessmentPercentagesFalse = make(new QRadioButton(thresholdBox), "useAssessmentPercentagesFalse");
    useAssessmentPercentagesTrue = make(new QRadioButton(thresholdBox), "useAssessmentPercentagesTrue");
    setEntryDrillPercentageParams = make(new QPushButton(thresholdBox), "setEntryDrillPercentageParams");
    setEntryDrillPercentageParams->setProperty("style", QStringLiteral("btnBlank"));
    setEntryDrillPercentageParams->setAutoDefault(false);
    thBox->addWidget(useAssessmentPercentagesFalse);
    thBox->addWidget(useAssessmentPercentagesTrue);
    thBox->addWidget(setEntryDrillPercentageParams);
    thBox->addStretch(1);
    stBox->addWidget(thresholdBox, 0, Qt::AlignTop);
    drillBox->addWidget(drillStackThresholdGroup, 1);
    entryParamsStack->addWidget(entryParamDrill);

    // lesson entries
    entryParamLesson = make(new QWidget, "entryParamLesson");
    auto *lesBox = new QGridLayout(entryParamLesson);
    lessonLabel = make(new QLabel(entryParamLesson), "lessonLabel");
    lessonLookup = make(new TComboBox(entryParamLesson), "lessonLookup");
    lessonDescriptionLabel = make(new QLabel(entryParamLesson), "lessonDescriptionLabel");
    lessonDescription = make(new QTextBrowser(entryParamLesson), "lessonDescription");
    lessonDescription->setMaximumHeight(100);
    lesBox->addWidget(lessonLabel, 0, 0);
    lesBox->addWidget(lessonLookup, 0, 1);
    lesBox->addWidget(lessonDescriptionLabel, 1, 0);
    lesBox->addWidget(lessonDescription, 1, 1);
    lesBox->setRowStretch(2, 1);
    entryParamsStack->addWidget(entryParamLesson);

    // test entries
    entryParamTest = make(new QWidget, "entryParamTest");
    auto *testBox = new QGridLayout(entryParamTest);
    entryTestLabel = make(new QLabel(entryParamTest), "entryTestLabel");
    entryTestLookup = make(new TComboBox(entryParamTest), "entryTestLookup");
    entryTestLookup->setMinimumWidth(150);
    entryTestLookup->setMaxVisibleItems(8);
    labelTestTimeLimit = make(new QLabel(entryParamTest), "labelTestTimeLimit");
    labelTestTimeLimit->setWordWrap(true);
    entryTestPassRequired = make(new QCheckBox(entryParamTest), "entryTestPassRequired");
    entryTestPassPercentageLabel = make(new QLabel(entryParamTest), "entryTestPassPercentageLabel");
    entryTestPassPercentage = make(new QSpinBox(entryParamTest), "entryTestPassPercentage");
    entryTestPassPercentage->setRange(0, 100);
    entryTestPassPercentage->setValue(50);
    entryTestUseMaxAttempts = make(new TCheckBoxWrap(entryParamTest), "entryTestUseMaxAttempts");
    entryTestMaxAttemptsLabel = make(new QLabel(entryParamTest), "entryTestMaxAttemptsLabel");
    entryTestMaxAttempts = make(new QSpinBox(entryParamTest), "entryTestMaxAttempts");
    entryTestMaxAttempts->setRange(1, 100);
    entryTestMaxAttempts->setValue(2);
    testBox->addWidget(entryTestLabel, 0, 0);
    testBox->addWidget(entryTestLookup, 0, 1);
    testBox->addWidget(labelTestTimeLimit, 1, 1);
    testBox->addWidget(entryTestPassRequired, 2, 0, 1, 2);
    testBox->addWidget(entryTestPassPercentageLabel, 3, 0);
    testBox->addWidget(entryTestPassPercentage, 3, 1);
    testBox->addWidget(entryTestUseMaxAttempts, 4, 0, 1, 2);
    testBox->addWidget(entryTestMaxAttemptsLabel, 5, 0);
    testBox->addWidget(entryTestMaxAttempts, 5, 1);
    testBox->setRowStretch(6, 1);
    entryParamsStack->addWidget(entryParamTest);

    // display texts
    entryParamText = make(new QWidget, "entryParamText");
    auto *textBox = new QVBoxLayout(entryParamText);
    labelDisplayText = make(new QLabel(entryParamText), "labelDisplayText");
    entryDisplayText = make(new QPlainTextEdit(entryParamText), "entryDisplayText");
    entryDisplayText->setTabChangesFocus(true);
    textBox->addWidget(labelDisplayText);
    textBox->addWidget(entryDisplayText, 1);
    entryParamsStack->addWidget(entryParamText);

    left->setMinimumWidth(300);
    // long texts of pages not shown must not widen the panel
    for (QWidget *w : {static_cast<QWidget *>(entryTestPassRequired), static_cast<QWidget *>(entryTestUseMaxAttempts),
                       static_cast<QWidget *>(cbShowAllSyllabi), static_cast<QWidget *>(platformTopicMissing),
                       static_cast<QWidget *>(labelTestTimeLimit)})
        w->setMinimumWidth(120);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({460, 540});

    // The handlers are connected one by one, so a new control needs its own line here. Fields
    // without a handler, such as the pass score or the display text, are read by storeControls
    // when the entry is applied.
    connect(entryTree, &QTreeWidget::currentItemChanged, this, &TCourseEntriesPage::on_entryTree_currentItemChanged);
    connect(btnInsertEntry, &QToolButton::clicked, this, &TCourseEntriesPage::on_btnInsertEntry_clicked);
    connect(btnDeleteEntry, &QToolButton::clicked, this, &TCourseEntriesPage::on_btnDeleteEntry_clicked);
    connect(btnUpEntry, &QToolButton::clicked, this, &TCourseEntriesPage::on_btnUpEntry_clicked);
    connect(btnDownEntry, &QToolButton::clicked, this, &TCourseEntriesPage::on_btnDownEntry_clicked);
    connect(btnCopyEntry, &QToolButton::clicked, this, &TCourseEntriesPage::on_btnCopyEntry_clicked);
    connect(btnRunEntry, &QToolButton::clicked, this, &TCourseEntriesPage::on_btnRunEntry_clicked);
    // textEdited comes from typing alone, not from setText, so a title filled in by the page does
    // not count as written by the user.
    connect(entryTitle, &QLineEdit::textEdited, this, &TCourseEntriesPage::on_entryTitle_textEdited);
    connect(entryTestLookup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TCourseEntriesPage::on_entryTestLookup_currentIndexChanged);
    connect(entryTestPassRequired, &QCheckBox::clicked, this, &TCourseEntriesPage::on_entryTestPassRequired_clicked);
    connect(entryTestUseMaxAttempts, &TCheckBoxWrap::clicked, this,
            &TCourseEntriesPage::on_entryTestUseMaxAttempts_clicked);
    connect(levelLookup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TCourseEntriesPage::on_levelLookup_currentIndexChanged);
    connect(syllabusLookup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TCourseEntriesPage::on_syllabusLookup_currentIndexChanged);
    connect(topicLookup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TCourseEntriesPage::on_topicLookup_currentIndexChanged);
    connect(lessonLookup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TCourseEntriesPage::on_lessonLookup_currentIndexChanged);
    connect(setEntryDrillPercentageParams, &QPushButton::clicked, this,
            &TCourseEntriesPage::on_setEntryDrillPercentageParams_clicked);
    connect(questions, QOverload<int>::of(&QSpinBox::valueChanged), this, &TCourseEntriesPage::on_questions_valueChanged);
    connect(marksPerQuestion, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &TCourseEntriesPage::on_marksPerQuestion_valueChanged);
    connect(plays, QOverload<int>::of(&QSpinBox::valueChanged), this, &TCourseEntriesPage::on_plays_valueChanged);
    connect(cbShowAllSyllabi, &QCheckBox::clicked, this, &TCourseEntriesPage::on_cbShowAllSyllabi_clicked);
    connect(timeLimitEntry, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TCourseEntriesPage::on_timeLimitEntry_currentIndexChanged);
    connect(alertTypeEntry, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TCourseEntriesPage::on_alertTypeEntry_currentIndexChanged);
    connect(btnSelectQuestions, &QPushButton::clicked, this, &TCourseEntriesPage::on_btnSelectQuestions_clicked);
    // Comes last because it sets texts on nearly all the widgets created above, and they must
    // exist by then.
    retranslate();
}

// The order given here is the order of the buttons, both in the bar above the list and in the
// title of the form made by showEntriesForm.
QList<QToolButton *> TCourseEntriesPage::toolButtons() const
{
    return {btnInsertEntry, btnDeleteEntry, btnUpEntry, btnDownEntry, btnCopyEntry, btnRunEntry};
}

// Sets the fixed captions and can run again after a change of language. Texts that depend on the
// course or the entry, such as the column headings, are set by loadCourse and showCurrentEntry.
void TCourseEntriesPage::retranslate()
{
    btnInsertEntry->setToolTip(tr("Insert entry"));
    btnDeleteEntry->setToolTip(tr("Delete entry"));
    btnUpEntry->setToolTip(tr("Move entry up"));
    btnDownEntry->setToolTip(tr("Move entry down"));
    btnCopyEntry->setToolTip(tr("Copy entry"));
    btnRunEntry->setToolTip(tr("Run entry"));
    entryDetailsOuterBox->setTitle(tr("Entry Details"));
    entryTypeDisplay->setText(tr("Display Text"));
    entryTypeDrillLevel->setText(tr("Level Drill"));
    entryTypeDrillLibrary->setText(tr("Library Drill"));
    entryTypeLesson->setText(tr("Lesson"));
    entryTypeTest->setText(tr("Test"));
    entryTitleLabel->setText(tr("Title: "));
    entryHasResults->setText(tr("This entry has results recorded against it."));
    entryTestLabel->setText(tr("Test:"));
    entryTestPassRequired->setText(tr("Students must achieve pass score to continue course"));
    entryTestPassPercentageLabel->setText(tr("Pass Score Percentage"));
    entryTestUseMaxAttempts->setText(tr("Allow students to continue regardless of scores(s) after maximum attempts"));
    entryTestMaxAttemptsLabel->setText(tr("Maximum attempts"));
    labelDisplayText->setText(tr("Display Text"));
    lessonLabel->setText(tr("Lesson"));
    lessonDescriptionLabel->setText(tr("Description"));
    playBox->setTitle(tr("Number of Plays"));
    playsLabel->setText(tr("Plays:"));
    plays2Label->setText(tr("Secondary:"));
    questionsLabel->setText(tr("Questions:"));
    marksLabel->setText(tr("Marks per question:"));
    labelTimeLimitEntry->setText(tr("Time Limit (min):"));
    labelAlertTypeEntry->setText(tr("Alert Type:"));
    labelWarningTimeEntry->setText(tr("Warning Time:"));
    thresholdBox->setTitle(tr("Threshold"));
    useAssessmentPercentagesFalse->setText(tr("None"));
    useAssessmentPercentagesTrue->setText(tr("Percentage"));
    setEntryDrillPercentageParams->setText(tr("Set"));
    syllabusLabel->setText(tr("Syllabus:"));
    cbShowAllSyllabi->setText(tr("Show syllabi from all countries"));
    topicLabel->setText(tr("Topic:"));
    platformTopicMissing->setText(tr("This topic is not available on all platforms"));
    levelLabel->setText(tr("Level:"));
    labelLevelDescription->setText(tr("  Level Description:"));
    btnSelectQuestions->setText(tr("Select Questions"));
    contentQuestionsRandom->setText(tr("Random question order"));
    // A table supplied by the service keeps its own headings; just the plain fallback list gets
    // one here.
    if (!services().questionTable)
        libraryQuestions->headerItem()->setText(0, tr("Question"));
}

QString TCourseEntriesPage::helpPath() const
{
    if (pageId() == 23)
        return QStringLiteral("/admin/course_entries.html");
    if (pageId() == 24)
        return QStringLiteral("/admin/test_entries.html");
    return QString();
}

// Relies on rows and entries having the same order. The bounds test matters while the list is
// being refilled, when the tree can ask about a row that has no record behind it.
bool TCourseEntriesPage::isLibraryRow(int row) const
{
    if (!m_course || m_course->COURSE_TYPE != TCourse::ckTest || row < 0 || row >= entries.size())
        return false;
    return entries.at(row)->ENTRY_TYPE == TCourseEntry::ekLibraryDrill;
}

// Looks the record up by number on each call, so there is no stored pointer to go stale after a
// reload. Returns null when nothing is selected, and callers have to check for that.
TCourseEntry *TCourseEntriesPage::currentEntry() const
{
    const int i = entries.indexOfEntryNum(currentEntryNum);
    return i >= 0 && currentEntryNum > 0 ? entries.at(i) : nullptr;
}

// Searches the numbers that refreshRow stored in column 1 and returns -1 when none matches. It
// reads the tree, not entries, so a row has to be refreshed once before it can be found.
int TCourseEntriesPage::rowOfEntryNum(int entryNum) const
{
    for (int i = 0; i < entryTree->topLevelItemCount(); ++i)
        if (entryTree->topLevelItem(i)->data(1, Qt::UserRole).toInt() == entryNum)
            return i;
    return -1;
}

// Gives the list and its summary the same eight columns, so that the totals stand under their
// values. The first three share the free width; columns 3 to 7 have fixed sizes.
void TCourseEntriesPage::setupTestColumns()
{
    for (QTreeWidget *tree : {static_cast<QTreeWidget *>(entryTree), entrySummary}) {
        tree->setColumnCount(8);
        QHeaderView *h = tree->header();
        h->setStretchLastSection(false);
        h->setHighlightSections(false);
        h->setSectionResizeMode(QHeaderView::Stretch);
        for (int c = 3; c <= 7; ++c)
            h->setSectionResizeMode(c, QHeaderView::Fixed);
        h->resizeSection(3, 80);
        h->resizeSection(4, 80);
        // The percentage column holds at least 80 pixels and grows with the font until a text like
        // 999.99 fits.
        h->resizeSection(5, qMax(80, h->fontMetrics().horizontalAdvance(QStringLiteral("999.99"))));
        h->resizeSection(6, 55);
        h->resizeSection(7, 80);
    }
}

// Switches the page to another course, or to none. It works out what may be edited, lays out the
// columns for the type, and then fills the test list, the entries and the panel in that order,
// since the panel selects from lists that must be filled already.
void TCourseEntriesPage::loadCourse(int number)
{
    currentEntryNum = 0;
    updating = true;
    // Start without limits. An empty allowedTopics allows all topics, because the places that use
    // it test for emptiness first.
    platformAllowsLibrary = true;
    allowedTopics.clear();
    m_course = (session() && session()->courses()) ? session()->courses()->findNum(number) : nullptr;
    // The order of the tests decides: no course number is read-only in any case, then using both
    // programs permits editing, and otherwise the course must exist, have CAN_DELETE set and not
    // be a locked import.
    if (number <= 0)
        readOnly = true;
    else if (bothPrograms)
        readOnly = false;
    else
        readOnly = !m_course || !m_course->CAN_DELETE || m_course->isLockedImport();
    const int type = m_course ? m_course->COURSE_TYPE : TCourse::ckCourse;
    if (type == TCourse::ckTest) {
        // a test for a learning platform offers what that platform can run
        TProgramSettings *settings = programSettings();
        if (m_course && m_course->TARGET_PLATFORM != 0 && settings && settings->hasCloudSessionDataFlag()) {
            platformAllowsLibrary = settings->cloudFlag();
            for (int topic : settings->cloudSessionValues())
                allowedTopics.insert(topic, true);
        }
        // blankEntry stands in for the panel's contents when the list is empty, so its kind has to
        // suit the type of course. For a test that is a level drill.
        blankEntry.setEntryType(TCourseEntry::ekLevelDrill);
        setupTestColumns();
        QTreeWidgetItem *h = entryTree->headerItem();
        const QStringList titles = {tr("Syllabus"), tr("Topic"), tr("Level"), tr("Questions"), tr("Marks"), tr("%"),
                                    tr("Plays"), tr("Time Limit")};
        for (int c = 0; c < titles.size(); ++c) {
            h->setText(c, titles.at(c));
            if (c >= 3)
                h->setTextAlignment(c, Qt::AlignCenter);
        }
        h->setToolTip(4, tr("Marks for test entry"));
        h->setToolTip(5, tr("% of whole test score"));
        // every heading shows whole: the fixed columns fit theirs, and the
        // list is wide enough for the three that share the rest
        QHeaderView *hv = entryTree->header();
        int shared = 0, fixed = 0;
        for (int c = 0; c < 8; ++c) {
            if (c < 3) {
                shared = qMax(shared, hv->sectionSizeHint(c));
                continue;
            }
            // A fixed column only ever grows here: at 55 wide with a heading that needs 62 it
            // becomes 62, while one of 80 stays at 80.
            hv->resizeSection(c, qMax(hv->sectionSize(c), hv->sectionSizeHint(c)));
            fixed += hv->sectionSize(c);
        }
        QTreeWidgetItem *s = entrySummary->headerItem();
        s->setText(0, tr("Totals"));
        for (int c = 1; c < 8; ++c) {
            s->setText(c, QString());
            s->setTextAlignment(c, Qt::AlignCenter);
        }
        entrySummary->show();
        // the columns of a test want room
        entryTree->parentWidget()->setMinimumWidth(
            qMax(600, fixed + 3 * shared + 2 * entryTree->frameWidth() + entryTree->verticalScrollBar()->sizeHint().width()));
        thresholdBox->hide();
        entryTypeTitleGroup->show();
        // A test is made of drills alone, so the other three kinds are not offered. The course
        // branch below shows them again, since the same page may load another type later.
        entryTypeDisplay->hide();
        entryTypeLesson->hide();
        entryTypeTest->hide();
    } else {
        entryTree->setColumnCount(2);
        QTreeWidgetItem *h = entryTree->headerItem();
        h->setText(0, tr("Entry #"));
        h->setTextAlignment(0, Qt::AlignCenter);
        h->setText(1, tr("Description"));
        h->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
        QHeaderView *hv = entryTree->header();
        hv->setStretchLastSection(true);
        hv->setSectionResizeMode(0, QHeaderView::Fixed);
        hv->resizeSection(0, 60);
        entryTree->fitColumnToHeader(0);
        entrySummary->hide();
        if (type == TCourse::ckLesson) {
            // In a lesson the kind is fixed, so the choice of kinds is hidden;
            // on_btnInsertEntry_clicked makes lesson entries for this type.
            blankEntry.setEntryType(TCourseEntry::ekLesson);
            entryTypeTitleGroup->hide();
        } else {
            blankEntry.setEntryType(TCourseEntry::ekDisplay);
            thresholdBox->show();
            entryTypeTitleGroup->show();
            entryTypeDisplay->show();
            entryTypeLesson->show();
            entryTypeTest->show();
        }
    }
    // The flag is off while the test list is filled, so that an index change can set testCopyright
    // through its handler. No title is touched by this, as currentEntryNum is still 0.
    updating = false;
    refreshTestList();
    updating = true;
    // Runs with the flag set, because clearing the tree and selecting a row both change the
    // current item. The panel is filled once, by showCurrentEntry, after everything has been read.
    loadEntries(0);
    updating = false;
    showCurrentEntry();
}

// Fills the list of tests that a course entry can refer to. Other types of course have no test
// entries, so the list is left alone for them.
void TCourseEntriesPage::refreshTestList()
{
    if (!m_course || m_course->COURSE_TYPE != TCourse::ckCourse || !session() || !session()->courses())
        return;
    TValueNameList tests;
    const int app = session()->appNum();
    const QString country = session()->countryCode();
    for (const TCourse *c : *session()->courses()) {
        // Leaves out tests whose name has no translation or that belong to another country. Hidden
        // tests are left out as well, except when the app number is 0 or 3.
        if (c->COURSE_TYPE != TCourse::ckTest || c->nameUntranslated || !c->countryMatches(country))
            continue;
        if (c->HIDDEN && app != 0 && app != 3)
            continue;
        tests << TValueName(c->COURSE_NUM, c->COURSE_NAME);
    }
    entryTestLookup->setList(tests, 0, -1);
}

// Replaces all records and rows with what the database holds and selects the wanted entry, or the
// first row if that number is 0 or not found. Callers must set updating beforehand and call
// showCurrentEntry afterwards, since this method leaves the panel as it was.
void TCourseEntriesPage::loadEntries(int selectEntryNum)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        TUpdatesLock lock(entryTree);
        entries.clear();
        entryTree->clear();
        currentEntryNum = 0;
        if (m_course && session()) {
            TTaskResult r;
            TSqlQuery q(session()->database());
            if (!TCourse::loadEntries(entries, r, q, m_course->COURSE_NUM, m_course->isTranslatable())) {
                // The wait cursor is taken off while the message is open and put back afterwards,
                // so that the single restore at the end still has its matching override.
                QApplication::restoreOverrideCursor();
                showErrorBox(this, windowTitle(), tr("We couldn't read entry details."), r);
                QApplication::setOverrideCursor(Qt::WaitCursor);
            } else {
                m_course->initialEntryCount = entries.size();
                // Needs the loaded records, as it marks on them which have results.
                // updateControlStates later depends on these marks to decide whether the course
                // can still be edited.
                if (!entries.markResults(r, q, m_course->COURSE_NUM, m_course->COURSE_TYPE)) {
                    QApplication::restoreOverrideCursor();
                    showErrorBox(this, windowTitle(), tr("We couldn't read entry result details."), r);
                    QApplication::setOverrideCursor(Qt::WaitCursor);
                } else {
                    for (int i = 0; i < entries.size(); ++i) {
                        // The row has to exist before refreshRow fills it. One row is made for
                        // each record, in the same order, which is what keeps tree rows and
                        // entries in step.
                        new QTreeWidgetItem(entryTree);
                        refreshRow(i);
                    }
                    updateTotals();
                }
            }
        }
    }
    QApplication::restoreOverrideCursor();
    int row = entryTree->topLevelItemCount() > 0 ? 0 : -1;
    if (selectEntryNum > 0) {
        const int found = rowOfEntryNum(selectEntryNum);
        if (found >= 0)
            row = found;
    }
    selectRow(row);
}

// Reads the database again and shows the result. Used after the entries have been changed in the
// database itself, as by a move or a delete.
void TCourseEntriesPage::reloadEntries(int selectEntryNum)
{
    updating = true;
    loadEntries(selectEntryNum);
    updating = false;
    showCurrentEntry();
}

// Makes a row current without triggering the save that a click on another row would cause.
// loadEntries calls this with updating set, so the panel is left for the caller to fill.
void TCourseEntriesPage::selectRow(int row)
{
    QTreeWidgetItem *item = row >= 0 ? entryTree->topLevelItem(row) : nullptr;
    // Selecting the row that is current already sends no signal, and neither does a missing row,
    // so the panel is shown directly, unless a caller is about to do that.
    if (!item || entryTree->currentItem() == item) {
        if (!updating)
            showCurrentEntry();
        return;
    }
    const bool was = updating;
    updating = true;
    entryTree->setCurrentItem(item);
    updating = was;
}

// Gives the entry's part of all marks in percent. Example: 10 questions at 2 marks in a test of 80
// marks give 20 / 80 * 100, shown with two decimals as 25.00 in the form the locale uses. Without
// marks the result is a zero, which also avoids dividing by 0.
QString TCourseEntriesPage::shareText(const TCourseEntry *e) const
{
    const TCourseEntryDrill *d = e->drill();
    const int total = entries.totalMarks();
    if (!d || total <= 0) // nothing to share out
        return TLocaleText::number(0.0, 2);
    const float share = float(d->MARKS_PER_QUESTION * d->QUESTIONS) / float(total) * 100.0f;
    return TLocaleText::number(double(share), 2);
}

// Writes one record into its tree row, with eight columns for a test and two for other courses. A
// row without an item or a record is ignored, except that a negative row must find no item, as it
// does for an entry that is not listed.
void TCourseEntriesPage::refreshRow(int row)
{
    QTreeWidgetItem *item = entryTree->topLevelItem(row);
    if (!item || row >= entries.size())
        return;
    const TCourseEntry *e = entries.at(row);
    // The number is kept apart from the visible text, because in a test no column shows it.
    // rowOfEntryNum and the selection handlers depend on it.
    item->setData(1, Qt::UserRole, e->ENTRY_NUM);
    const TCourseEntryDrill *d = e->drill();
    // A topic counts as missing when a list of allowed topics exists and does not contain it. An
    // entry that has no topic yet is not marked.
    const bool missing = e->ENTRY_TYPE == TCourseEntry::ekLevelDrill && d && d->topicNum > 0
                         && !allowedTopics.isEmpty() && !allowedTopics.contains(d->topicNum);
    platformTopicMissing->setVisible(missing);
    const bool drillEntry = d && (e->ENTRY_TYPE == TCourseEntry::ekLevelDrill
                                  || e->ENTRY_TYPE == TCourseEntry::ekLibraryDrill);
    if (m_course && m_course->COURSE_TYPE == TCourse::ckTest && drillEntry) {
        if (e->ENTRY_TYPE == TCourseEntry::ekLibraryDrill) {
            // The title goes into column 0, which drawRow paints across the first three columns.
            item->setText(0, tr("Library - ") + e->title);
            item->setText(1, platformAllowsLibrary ? QString() : tr("* Not allowed on platform"));
            item->setText(2, QString());
        } else {
            // Each name starts as the placeholder and is replaced only if its lookup succeeds, so
            // a deleted level still leaves the syllabus and the topic readable.
            const QString unknown = TCourseEntry::newEntryTitle();
            QString syllabus = unknown, topic = unknown, level = unknown;
            if (session()) {
                if (session()->syllabi())
                    if (TSyllabus *s = session()->syllabi()->findNum(d->syllabusNum)) {
                        syllabus = s->name;
                        if (TLevelList *l = s->findTopic(d->topicNum))
                            if (TLevel *lv = l->findNum(d->LEVEL_DEF_NUM))
                                level = lv->levelName;
                    }
                if (session()->topicManager())
                    if (auto t = session()->topicManager()->findTopic(d->topicNum))
                        topic = t->topicName;
            }
            if (missing)
                topic = QStringLiteral("* ") + topic;
            item->setText(0, syllabus);
            item->setText(1, topic);
            item->setText(2, level);
        }
        item->setText(3, QString::number(d->QUESTIONS));
        item->setText(4, QString::number(d->QUESTIONS * d->MARKS_PER_QUESTION));
        item->setText(5, shareText(e));
        // A value below 1 means that plays do not apply. storeControls keeps such values, and the
        // list shows them as NA.
        item->setText(6, d->PLAYS >= 1 ? QString::number(d->PLAYS) : tr("NA"));
        // The record holds seconds and the list shows whole minutes: 900 becomes 15. No limit
        // leaves the cell blank.
        item->setText(7, e->TIME_LIMIT_SECS > 0 ? QString::number(e->TIME_LIMIT_SECS / 60) : QString());
        for (int c : {3, 4, 6})
            item->setTextAlignment(c, Qt::AlignCenter);
        for (int c : {5, 7})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    } else {
        QString text = TDuration::expandDurationTags(e->title, schoolRhythmStyle());
        // The star marks an entry that the platform does not offer, be it for its topic or because
        // it is a library drill.
        if (missing
            || (m_course && m_course->COURSE_TYPE == TCourse::ckCourse
                && e->ENTRY_TYPE == TCourseEntry::ekLibraryDrill && !platformAllowsLibrary))
            text.prepend(QStringLiteral("* "));
        item->setText(0, QString::number(e->ENTRY_NUM));
        item->setTextAlignment(0, Qt::AlignCenter);
        item->setText(1, text);
        item->setForeground(0, e->colour());
        item->setForeground(1, e->colour());
        item->setIcon(1, e->icon());
    }
}

// Adds up the questions, marks and time of a test and hands the total time to the course. For
// other courses the list of entries works out the time itself.
void TCourseEntriesPage::updateTotals()
{
    int total = 0;
    if (m_course && m_course->COURSE_TYPE == TCourse::ckTest) {
        int count = 0, marks = 0;
        for (const TCourseEntry *e : entries)
            if (const TCourseEntryDrill *d = e->drill()) {
                count += d->QUESTIONS;
                marks += d->QUESTIONS * d->MARKS_PER_QUESTION;
                total += e->TIME_LIMIT_SECS;
            }
        QTreeWidgetItem *s = entrySummary->headerItem();
        s->setText(3, QString::number(count));
        s->setText(4, QString::number(marks));
        s->setText(7, QString::number(total / 60));
        // A change in one entry alters the total, and with it the share of all the others, so the
        // percentage of each drill row is written again. Example: 20 of 40 marks is 50.00, but
        // once another entry adds 40 it becomes 25.00.
        for (int row = 0; row < entries.size(); ++row)
            if (QTreeWidgetItem *item = entryTree->topLevelItem(row))
                if (entries.at(row)->drill())
                    item->setText(5, shareText(entries.at(row)));
    } else {
        total = entries.totalTimeLimit();
    }
    if (m_course)
        m_course->setTotalEntryTime(total);
}

// Sets what can be used from three things: the course's permission, the presence of results and
// the current entry. A single entry with results locks the editing of the whole list, while the
// red note shows just for the entry that has them.
void TCourseEntriesPage::updateControlStates()
{
    const bool editable = !readOnly && !entries.anyResults;
    const int count = entries.size();
    const int index = rowOfEntryNum(currentEntryNum);
    btnInsertEntry->setEnabled(editable && m_course);
    btnDeleteEntry->setEnabled(editable && count > 0);
    btnCopyEntry->setEnabled(editable && count > 0);
    btnDownEntry->setEnabled(editable && count > 0 && index < count - 1);
    btnUpEntry->setEnabled(editable && count > 0 && index > 0);
    // Without entries there is nothing to edit, run or warn about. The insert button has been set
    // above and stays usable in an editable course.
    if (count == 0) {
        entryDetailsOuterBox->setEnabled(false);
        btnRunEntry->setEnabled(false);
        entryHasResults->hide();
        platformTopicMissing->hide();
        return;
    }
    entryDetailsOuterBox->setEnabled(true);
    TCourseEntry *e = currentEntry();
    entryHasResults->setVisible(e && e->hasResults);
    // A test entry refers to another course and has no run of its own here, so the button is off
    // for it.
    btnRunEntry->setEnabled(e && e->ENTRY_TYPE != TCourseEntry::ekTest);
    const bool library = e && e->ENTRY_TYPE == TCourseEntry::ekLibraryDrill;
    // A library drill that exists already keeps its button enabled on a platform without library
    // questions, so its kind is not shown as unavailable while selected.
    entryTypeDrillLibrary->setEnabled(editable && (library || platformAllowsLibrary));
    for (QWidget *w : {entryTypeTitleGroup, entryParamLesson, entryParamTest, entryParamText, drillQuestionsGroup,
                       drillStackThresholdGroup, static_cast<QWidget *>(btnSelectQuestions)})
        w->setEnabled(editable);
    // the kind buttons sit in their group; the library one follows its own rule
    if (editable)
        entryTypeDrillLibrary->setEnabled(library || platformAllowsLibrary);
    // A course made for a particular platform takes no time limits here, even if everything else
    // can be edited.
    drillTimeLimitGroup->setEnabled(editable && m_course && m_course->TARGET_PLATFORM == 0);
    // Titles are typed for library drills; the other kinds take theirs from the chosen topic,
    // lesson or test through updateAutoTitle.
    entryTitle->setEnabled(editable && library);
    const TCourseEntryDrill *d = e ? e->drill() : nullptr;
    platformTopicMissing->setVisible(d && e->ENTRY_TYPE == TCourseEntry::ekLevelDrill && !allowedTopics.isEmpty()
                                     && !allowedTopics.contains(d->topicNum));
}

// The result belongs to the session's list and can be replaced by a reload, so it is looked up
// anew for each use. It is null without a session, without a list or without a matching number.
TSyllabus *TCourseEntriesPage::selectedSyllabus() const
{
    if (!session() || !session()->syllabi())
        return nullptr;
    return session()->syllabi()->findNum(syllabusLookup->currentValue(0));
}

// Refills the syllabus box from all visible syllabi or from those of the user's country. The
// previous value of updating is put back at the end, as this runs both during construction, with
// the flag set, and later from signals, without it.
void TCourseEntriesPage::refreshSyllabusList()
{
    if (!session() || !session()->syllabi())
        return;
    const bool was = updating;
    updating = true;
    const TValueNameList list = cbShowAllSyllabi->isChecked()
                                    ? session()->syllabi()->visibleNameList(0, false)
                                    : session()->syllabi()->nameList(session()->countryCode(), 0, 0, false);
    syllabusLookup->setList(list, syllabusLookup->currentValue(0), -1);
    // a reloaded list holds new records: the levels offered are taken again
    levels.clear();
    // The topic and level lists are refilled only if they are on screen. Otherwise
    // showCurrentEntry does it when a level drill is next shown.
    if (entryParamsStack->currentWidget() == entryParamDrill && drillParamStack->currentWidget() == drillParamLevel) {
        refreshTopicList();
        refreshLevelList();
        on_levelLookup_currentIndexChanged(levelLookup->currentIndex());
    }
    updating = was;
}

// Offers the topics that have levels in the chosen syllabus, less those the platform lacks. The
// syllabus box has to be set first; without a syllabus the list becomes empty.
void TCourseEntriesPage::refreshTopicList()
{
    TValueNameList list;
    TSyllabus *s = selectedSyllabus();
    if (s && session()->topicManager()) {
        QList<int> numbers = s->topicsWithLevels();
        // Goes backwards so that removing an item does not shift those still to be checked: taking
        // out index 3 leaves 0 to 2 where they were.
        if (!allowedTopics.isEmpty())
            for (int i = numbers.size() - 1; i >= 0; --i)
                if (!allowedTopics.contains(numbers.at(i)))
                    numbers.removeAt(i);
        const int app = programSettings() ? programSettings()->appNum : 1;
        const auto names = session()->topicManager()->topicNames(session()->topicManager()->registeredTopics, numbers,
                                                                 app != 1 && app != 2);
        for (const auto &n : names)
            list << TValueName(n.first, n.second);
    }
    topicLookup->setList(list, topicLookup->currentValue(0), -1);
}

// Collects the levels of the chosen syllabus and topic. Both boxes must be set before this is
// called. levels and the rows of levelLookup are filled in the same order, and
// on_levelLookup_currentIndexChanged depends on that to find the description by row.
void TCourseEntriesPage::refreshLevelList()
{
    TSyllabus *s = selectedSyllabus();
    const int syllabusNum = s ? s->syllabusNum : -1;
    const int topic = topicLookup->currentValue(-1);
    // All levels in the list share one syllabus and topic, so the first tells whether it still
    // fits. An empty list is built again each time, which is why refreshSyllabusList clears it to
    // force new records.
    if (!levels.isEmpty() && levels.first()->syllabusNum == syllabusNum && levels.first()->topicNum == topic)
        return;
    levels.clear();
    if (s && topic > 0)
        if (TLevelList *l = s->findTopic(topic))
            for (TLevel *level : *l)
                if (platformAllowsLibrary || level->useContentPercentage <= 0)
                    levels.add(level);
    TValueNameList list;
    for (const TLevel *level : levels)
        list << TValueName(level->levelDefNum, level->levelName);
    levelLookup->setList(list, levelLookup->currentValue(0), -1);
}

void TCourseEntriesPage::selectComboValue(TComboBox *combo, int value)
{
    const int row = combo->indexOfValueOrFirst(value);
    // The second test covers an empty list: row 0 is not below a count of 0, so there is nothing
    // to select and the handler runs to clear what depended on the box.
    if (row == combo->currentIndex() || row >= combo->count()) {
        if (combo == syllabusLookup)
            on_syllabusLookup_currentIndexChanged(row);
        else if (combo == topicLookup)
            on_topicLookup_currentIndexChanged(row);
        else if (combo == levelLookup)
            on_levelLookup_currentIndexChanged(row);
        return;
    }
    combo->setCurrentIndex(row);
}

// Takes the number from the current tree row, fills the panel from that record and updates its row
// and the totals. It replaces what the controls hold, so edits must be applied first. The updating
// flag is set throughout, and its former value is restored so that callers can nest.
void TCourseEntriesPage::showCurrentEntry()
{
    QTreeWidgetItem *item = entryTree->currentItem();
    currentEntryNum = item ? item->data(1, Qt::UserRole).toInt() : 0;
    const bool was = updating;
    updating = true;
    TCourseEntry *entry = currentEntry();
    TCourseEntry *shown = entry ? entry : &blankEntry;
    TCourseEntryDrill *drill = shown->drill() ? shown->drill() : &blankDrill;
    entryTypeGroup->setChecked(shown->ENTRY_TYPE, true);
    entryTitle->setText(shown->title);
    switch (shown->ENTRY_TYPE) {
    case TCourseEntry::ekLevelDrill:
    case TCourseEntry::ekLibraryDrill: {
        entryParamsStack->setCurrentWidget(entryParamDrill);
        setCopyright(drillCopyright);
        fillMinutesCombo(timeLimitEntry, 1, 180, shown->TIME_LIMIT_SECS / 60, true);
        alertTypeEntry->setCurrentValueOrFirst(shown->TIMER_ALERT_TYPE);
        // Reads the time limit and the alert type from their boxes, so both must be filled before
        // this. The false keeps a mere display from being stored.
        updateTimeLimitControls(shown->WARNING_TIME_SECS, false);
        const bool percent = m_course && m_course->COURSE_TYPE == TCourse::ckCourse && drill->USE_ASSESSMENT_PERCENTAGES;
        assessmentGroup->setChecked(percent ? 1 : 0, true);
        setEntryDrillPercentageParams->setEnabled(percent);
        // Set before updateRandomOrderControls, which compares this number with how many library
        // questions were chosen.
        questions->setValue(drill->QUESTIONS);
        marksPerQuestion->setValue(drill->MARKS_PER_QUESTION);
        plays->setValue(drill->PLAYS);
        plays2->setValue(drill->PLAYS_2);
        if (shown->ENTRY_TYPE == TCourseEntry::ekLibraryDrill) {
            updatePlaysControls(shown, 0);
            drillParamStack->setCurrentWidget(drillParamLibrary);
            // Without a service for titles each question is listed by its number, so the list
            // still shows how many were chosen.
            QList<QPair<int, QString>> titles;
            if (services().questionTitles)
                titles = services().questionTitles(drill->questions);
            else
                for (int q : qAsConst(drill->questions))
                    titles << qMakePair(q, QString::number(q));
            if (services().showQuestions) {
                services().showQuestions(libraryQuestions, titles);
            } else {
                TValueNameList rows;
                for (const auto &t : qAsConst(titles))
                    rows << TValueName(t.first, t.second);
                libraryQuestions->clear();
                libraryQuestions->setList(rows, 0, nullptr, 0);
            }
            if (libraryQuestions->topLevelItemCount() > 0)
                libraryQuestions->setCurrentItem(libraryQuestions->topLevelItem(0));
            contentQuestionsRandom->setChecked(drill->CONTENT_QUESTIONS_RANDOM);
            updateRandomOrderControls(drill);
        } else {
            drillParamStack->setCurrentWidget(drillParamLevel);
            // The list may still be empty if the syllabi were not there during construction.
            if (syllabusLookup->count() == 0)
                refreshSyllabusList();
            int syllabus = drill->syllabusNum;
            // A drill without a syllabus shows that of the current class as a suggestion. The
            // record itself is not changed until the entry is applied.
            if (syllabus < 1 && session() && session()->currentClass())
                syllabus = session()->currentClass()->SYLLABUS_NUM;
            // The three boxes depend on each other, so the order is fixed: the syllabus decides
            // the topics, and the syllabus and topic decide the levels. Selecting a level before
            // its list is refilled would search the levels of the former topic.
            selectComboValue(syllabusLookup, syllabus);
            refreshTopicList();
            selectComboValue(topicLookup, drill->topicNum);
            refreshLevelList();
            selectComboValue(levelLookup, drill->LEVEL_DEF_NUM);
        }
        break;
    }
    case TCourseEntry::ekLesson:
        entryParamsStack->setCurrentWidget(entryParamLesson);
        setCopyright(QString());
        selectComboValue(lessonLookup, shown->LESSON_NUM);
        // selectComboValue calls no handler itself for the lesson box, so the description is
        // brought up to date here even if the index did not change.
        on_lessonLookup_currentIndexChanged(lessonLookup->currentIndex());
        break;
    case TCourseEntry::ekTest: {
        entryParamsStack->setCurrentWidget(entryParamTest);
        setCopyright(testCopyright);
        entryTestLookup->setCurrentValueOrFirst(shown->TEST_NUM);
        entryTestPassRequired->setChecked(shown->TEST_PASS_REQUIRED);
        entryTestPassPercentage->setValue(shown->TEST_PASS_PERCENTAGE);
        entryTestUseMaxAttempts->setChecked(shown->TEST_USE_MAX_ATTEMPTS);
        entryTestMaxAttempts->setValue(shown->TEST_MAX_ATTEMPTS);
        const TCourse *test = session() && session()->courses() ? session()->courses()->findNum(shown->TEST_NUM) : nullptr;
        if (test)
            labelTestTimeLimit->setText(tr("Test time limit: %1").arg(test->timeLimitText()));
        else
            labelTestTimeLimit->clear();
        // setChecked sends no clicked signal, so the fields that depend on the two check boxes are
        // enabled or disabled by this call.
        on_entryTestPassRequired_clicked();
        break;
    }
    default:
        entryParamsStack->setCurrentWidget(entryParamText);
        setCopyright(QString());
        entryDisplayText->setPlainText(shown->DISPLAY_DESC);
        break;
    }
    updateControlStates();
    updating = was;
    if (entry) {
        refreshRow(rowOfEntryNum(entry->ENTRY_NUM));
        updateTotals();
    }
}

// Sets the kind from the checked button. No checked button gives an id of -1, which is taken as a
// display text. It has to run before storeControls, which chooses the fields by the kind.
void TCourseEntriesPage::storeEntryType(TCourseEntry *entry)
{
    int kind = entryTypeGroup->checkedId();
    if (kind < 0)
        kind = TCourseEntry::ekDisplay;
    if (kind != entry->ENTRY_TYPE)
        entry->setEntryType(kind);
}

// Copies the controls into the record without validating. A record is marked as modified only if a
// value really differs, so looking at an entry causes no save. The entry and its drill part carry
// separate marks, hence the record passed with each field.
void TCourseEntriesPage::storeControls(TCourseEntry *e)
{
    auto setInt = [](int &field, int value, TDataRecord *record) {
        if (field != value) {
            field = value;
            record->modified = true;
        }
    };
    auto setBool = [](bool &field, bool value, TDataRecord *record) {
        if (field != value) {
            field = value;
            record->modified = true;
        }
    };
    const QString title = entryTitle->text().trimmed();
    if (e->title != title) {
        e->title = title;
        e->modified = true;
    }
    if (TCourseEntryDrill *d = e->drill()) {
        const int limit = timeLimitEntry->currentValue(0) * 60;
        setInt(e->TIME_LIMIT_SECS, limit, e);
        setInt(e->TIMER_ALERT_TYPE, alertTypeEntry->currentValue(0), e);
        int warning = warningTimeEntry->currentValue(1) * 60;
        // A warning cannot begin before the time does: with a limit of 5 minutes and a warning of
        // 10, 600 seconds are cut to 300. Without a limit the warning is left as chosen.
        if (limit > 0 && limit < warning)
            warning = limit;
        setInt(e->WARNING_TIME_SECS, warning, e);
        setBool(d->USE_ASSESSMENT_PERCENTAGES, assessmentGroup->checkedId() == 1, d);
        setInt(d->QUESTIONS, questions->value(), d);
        setInt(d->MARKS_PER_QUESTION, marksPerQuestion->value(), d);
        // A disabled box stands at its minimum and shows NA, so its value must not be stored. Then
        // 0 or a negative number stays as it is and a positive one becomes 0: 3 plays turn into 0
        // when the topic allows no replays.
        setInt(d->PLAYS, playsEnabled ? plays->value() : (d->PLAYS <= 0 ? d->PLAYS : 0), d);
        setInt(d->PLAYS_2, plays2Enabled ? plays2->value() : (d->PLAYS_2 <= 0 ? d->PLAYS_2 : 0), d);
        if (e->ENTRY_TYPE == TCourseEntry::ekLibraryDrill) {
            // Has to run before the check box is read, as it ticks the box itself when the number
            // asked differs from the number chosen.
            updateRandomOrderControls(d);
            setBool(d->CONTENT_QUESTIONS_RANDOM, contentQuestionsRandom->isChecked(), d);
        } else {
            setInt(d->syllabusNum, syllabusLookup->currentValue(0), d);
            setInt(d->topicNum, topicLookup->currentValue(0), d);
            setInt(d->LEVEL_DEF_NUM, levelLookup->currentValue(0), d);
        }
    } else if (e->ENTRY_TYPE == TCourseEntry::ekLesson) {
        setInt(e->LESSON_NUM, lessonLookup->currentValue(0), e);
    } else if (e->ENTRY_TYPE == TCourseEntry::ekTest) {
        setInt(e->TEST_NUM, entryTestLookup->currentValue(0), e);
        setBool(e->TEST_PASS_REQUIRED, entryTestPassRequired->isChecked(), e);
        setInt(e->TEST_PASS_PERCENTAGE, entryTestPassPercentage->value(), e);
        setBool(e->TEST_USE_MAX_ATTEMPTS, entryTestUseMaxAttempts->isChecked(), e);
        setInt(e->TEST_MAX_ATTEMPTS, entryTestMaxAttempts->value(), e);
    } else if (e->ENTRY_TYPE == TCourseEntry::ekDisplay) {
        const QString text = entryDisplayText->toPlainText();
        if (e->DISPLAY_DESC != text) {
            e->DISPLAY_DESC = text;
            e->modified = true;
        }
    }
}

// Stores the panel in the current record and validates it. True also means that there was nothing
// to do, as with no entry, in a read-only course or while controls are being filled, so callers
// can simply go on. Handlers of single controls pass false for strict; leaving, inserting, copying
// and running pass true.
bool TCourseEntriesPage::applyCurrentEntry(bool strict)
{
    if (currentEntryNum < 1 || updating || readOnly)
        return true;
    TCourseEntry *e = currentEntry();
    if (!e)
        return true;
    storeEntryType(e);
    storeControls(e);
    const QString error = e->validationError(session() ? session()->database() : QSqlDatabase(), strict);
    // The values are in the record already at this point. A false result does not undo them; it
    // tells the caller not to save or move on.
    if (!error.isEmpty()) {
        showWarningBox(this, windowTitle(), error);
        return false;
    }
    refreshRow(rowOfEntryNum(e->ENTRY_NUM));
    updateTotals();
    return true;
}

// Replaces a title only if it was made automatically or is empty, so that one typed by the user
// survives a change of topic. It reads the visible text of the boxes, so these have to show the
// new choice before the call.
void TCourseEntriesPage::updateAutoTitle()
{
    TCourseEntry *e = currentEntry();
    if (!e || (!e->ENTRY_TITLE_IS_AUTO && !e->title.isEmpty()))
        return;
    QString title;
    switch (e->ENTRY_TYPE) {
    case TCourseEntry::ekLevelDrill: title = topicLookup->currentText(); break;
    case TCourseEntry::ekLesson: title = lessonLookup->currentText(); break;
    case TCourseEntry::ekTest: title = entryTestLookup->currentText(); break;
    case TCourseEntry::ekDisplay: title = tr("Text"); break;
    default: title = tr("Library"); break;
    }
    // An equal title ends here without marking the record, so choosing the same topic again causes
    // no save.
    if (title == e->title)
        return;
    e->title = title;
    e->ENTRY_TITLE_IS_AUTO = true;
    e->modified = true;
    const bool was = updating;
    updating = true;
    entryTitle->setText(title);
    updating = was;
    refreshRow(rowOfEntryNum(e->ENTRY_NUM));
}

// Changes the kind of the current entry. The controls are stored first, while the record still has
// the former kind, because storeControls picks the fields by kind and would otherwise put them
// into the wrong ones.
void TCourseEntriesPage::entryTypeClicked()
{
    TCourseEntry *e = currentEntry();
    if (!e || updating)
        return;
    storeControls(e);
    int kind = entryTypeGroup->checkedId();
    if (kind < 0)
        kind = TCourseEntry::ekDisplay;
    if (kind != e->ENTRY_TYPE)
        e->setEntryType(kind);
    // A drill that has no syllabus yet takes the one selected in the box, and is marked as
    // modified so that the choice is saved.
    if (kind == TCourseEntry::ekLevelDrill && e->drill() && e->drill()->syllabusNum == 0)
        if (TSyllabus *s = selectedSyllabus()) {
            e->drill()->syllabusNum = s->syllabusNum;
            e->drill()->modified = true;
        }
    if (kind == TCourseEntry::ekLevelDrill && e->drill() && e->drill()->topicNum == 0) {
        // show the lists of the syllabus, so the title follows the topic at once
        updating = true;
        selectComboValue(syllabusLookup, e->drill()->syllabusNum);
        refreshTopicList();
        updating = false;
    }
    // The title is settled before the panel is filled again, since showCurrentEntry copies it from
    // the record.
    updateAutoTitle();
    showCurrentEntry();
}

// The first edit by hand ends the automatic title, so a later change of topic or lesson leaves the
// text alone.
void TCourseEntriesPage::on_entryTitle_textEdited()
{
    if (updating || currentEntryNum <= 0)
        return;
    TCourseEntry *e = currentEntry();
    if (!e)
        return;
    if (e->ENTRY_TITLE_IS_AUTO) {
        e->ENTRY_TITLE_IS_AUTO = false;
        e->modified = true;
    }
    if (levelLookup->currentIndex() >= 0)
        applyCurrentEntry(false);
}

void TCourseEntriesPage::on_syllabusLookup_currentIndexChanged(int)
{
    TSyllabus *s = selectedSyllabus();
    drillCopyright = session() && session()->syllabi() && s ? session()->syllabi()->copyrightMessage(s->syllabusNum)
                                                              : QString();
    setCopyright(drillCopyright);
    if (updating)
        return;
    updating = true;
    refreshTopicList();
    // Refilling the list can leave the index as it was and send no signal, so the handler is
    // called directly. With updating set it only adjusts the plays controls.
    on_topicLookup_currentIndexChanged(topicLookup->currentIndex());
    applyTopicDefaultMarks();
    refreshLevelList();
    selectComboValue(levelLookup, levelLookup->valueAt(0, 0));
    // Cleared just before applying, because applyCurrentEntry does nothing while the flag is set.
    // The whole chain is thus stored and validated once, in its final state, and not after each
    // box.
    updating = false;
    applyCurrentEntry(false);
    // the new syllabus may show another topic first
    updateAutoTitle();
}

// The plays controls depend on the topic even when an entry is merely displayed, so they are set
// before the updating check. A choice by the user goes on to default marks, new levels and the
// first of these, and is then applied once.
void TCourseEntriesPage::on_topicLookup_currentIndexChanged(int)
{
    if (TCourseEntry *e = currentEntry())
        updatePlaysControls(e, topicLookup->currentValue(0));
    if (updating)
        return;
    updating = true;
    applyTopicDefaultMarks();
    refreshLevelList();
    selectComboValue(levelLookup, levelLookup->valueAt(0, 0));
    updating = false;
    applyCurrentEntry(false);
    updateAutoTitle();
}

// Shows the level's description in the syllabus's rhythm names, using style 1 when no syllabus is
// selected. The bounds check covers the index of -1 that an empty box reports.
void TCourseEntriesPage::on_levelLookup_currentIndexChanged(int row)
{
    QString text;
    if (row >= 0 && row < levels.size()) {
        const TSyllabus *s = selectedSyllabus();
        text = TDuration::expandDurationTags(levels.at(row)->levelDesc,
                                             s && !s->drillOptions.usesUSRhythmNames() ? 0 : 1);
    }
    levelDescription->setPlainText(text);
    QString tip = text;
    // Breaks the tool tip after each sentence. With two spaces after the full stop the first pass
    // leaves one at the start of the new line, and the second pass removes it.
    tip.replace(QLatin1String(". "), QLatin1String(".\n"));
    tip.replace(QLatin1String("\n "), QLatin1String("\n"));
    levelDescription->setToolTip(tip);
    if (!updating) {
        applyCurrentEntry(false);
        updateAutoTitle();
    }
}

// Gives a level drill the usual marks of the chosen topic. It is called only after a change made
// by the user, so displaying an entry keeps marks that were set by hand.
void TCourseEntriesPage::applyTopicDefaultMarks()
{
    TCourseEntry *e = currentEntry();
    if (!e || e->ENTRY_TYPE != TCourseEntry::ekLevelDrill || !e->drill() || !session() || !session()->topicManager())
        return;
    auto topic = session()->topicManager()->findTopic(topicLookup->currentValue(0));
    if (!topic)
        return;
    const bool was = updating;
    updating = true;
    // Done with updating set, as the spin box would otherwise apply the entry halfway through a
    // change of topic. For that reason the record is set separately below.
    marksPerQuestion->setValue(topic->defaultMarks);
    updating = was;
    if (e->drill()->MARKS_PER_QUESTION != topic->defaultMarks) {
        e->drill()->MARKS_PER_QUESTION = topic->defaultMarks;
        e->drill()->modified = true;
    }
}

// Enables the two play counts according to what the topic allows. Library drills have no topic, so
// the first count is on and the second off. The results are kept in playsEnabled and
// plays2Enabled, which storeControls needs to tell a real count from a box that shows NA.
void TCourseEntriesPage::updatePlaysControls(TCourseEntry *entry, int topicNum)
{
    const TCourseEntryDrill *d = entry ? entry->drill() : nullptr;
    const int shownPlays = d ? d->PLAYS : 1, shownPlays2 = d ? d->PLAYS_2 : 0;
    TRegisteredTopicPtr topic;
    if (entry && entry->ENTRY_TYPE == TCourseEntry::ekLevelDrill && session() && session()->topicManager())
        topic = session()->topicManager()->findTopic(topicNum);
    playsEnabled = !topic || topic->replays;
    plays2Enabled = topic && topic->replays2;
    const bool was = updating;
    updating = true;
    auto show = [this](QSpinBox *box, bool enabled, int value) {
        box->setEnabled(enabled);
        if (enabled) {
            // QSpinBox shows the special text in place of its minimum. It has to be cleared for an
            // enabled box, or a count of 1 would read as NA; a disabled box is put at the minimum
            // for the same reason.
            box->setSpecialValueText(QString());
            box->setValue(value);
        } else {
            box->setSpecialValueText(tr("NA"));
            box->setValue(box->minimum());
        }
    };
    show(plays, playsEnabled, shownPlays);
    show(plays2, plays2Enabled, shownPlays2);
    updating = was;
}

// Shows the alert type only with a time limit, and the warning time only with a limit and an alert
// type above 0. The parameter is in seconds, while the boxes work in minutes.
void TCourseEntriesPage::updateTimeLimitControls(int warningSecs, bool apply)
{
    const bool was = updating;
    updating = true;
    const int limit = timeLimitEntry->currentValue(0) * 60;
    alertTypeEntry->setVisible(limit > 0);
    labelAlertTypeEntry->setVisible(limit > 0);
    const bool warn = limit > 0 && alertTypeEntry->currentValue(0) > 0;
    warningTimeEntry->setVisible(warn);
    labelWarningTimeEntry->setVisible(warn);
    // The choices end at the limit: with 10 minutes and a stored warning of 15 the list runs from
    // 1 to 10 and 10 is passed as the choice. The inner qMax keeps the range valid when there is
    // no limit.
    fillMinutesCombo(warningTimeEntry, 1, qMax(1, limit / 60), qMin(limit, warningSecs) / 60, false);
    updating = was;
    // If the flag was set on entry, the call came from code filling the panel, and nothing must be
    // stored.
    if (was)
        return;
    if (apply && currentEntryNum > 0 && levelLookup->currentIndex() >= 0)
        applyCurrentEntry(false);
}

// Reads the warning before the list is rebuilt, so that the chosen time is kept as far as the new
// limit allows. The factor turns minutes into seconds.
void TCourseEntriesPage::on_timeLimitEntry_currentIndexChanged(int)
{
    if (!updating)
        updateTimeLimitControls(warningTimeEntry->currentValue(1) * 60, true);
}

void TCourseEntriesPage::on_alertTypeEntry_currentIndexChanged(int)
{
    if (!updating)
        updateTimeLimitControls(warningTimeEntry->currentValue(1) * 60, true);
}

void TCourseEntriesPage::on_questions_valueChanged()
{
    if (!updating)
        applyCurrentEntry(false);
}

void TCourseEntriesPage::on_marksPerQuestion_valueChanged()
{
    if (!updating)
        applyCurrentEntry(false);
}

void TCourseEntriesPage::on_plays_valueChanged()
{
    if (!updating)
        applyCurrentEntry(false);
}

// The check box is read by refreshSyllabusList, which works with updating set, so the new list by
// itself does not apply the entry.
void TCourseEntriesPage::on_cbShowAllSyllabi_clicked()
{
    refreshSyllabusList();
}

// Just switches the button for the details. The choice itself reaches the record with the next
// storeControls.
void TCourseEntriesPage::useAssessmentPercentagesClicked()
{
    setEntryDrillPercentageParams->setEnabled(assessmentGroup->checkedId() == 1);
}

// The service works on the record itself, so this needs a current entry and a course.
void TCourseEntriesPage::on_setEntryDrillPercentageParams_clicked()
{
    TCourseEntry *e = currentEntry();
    if (!e || !m_course || !services().percentages)
        return;
    services().percentages(this, m_course, e);
}

void TCourseEntriesPage::on_entryTestLookup_currentIndexChanged(int)
{
    if (updating)
        return;
    const TCourse *test = session() && session()->courses() ? session()->courses()->findNum(entryTestLookup->currentValue(0))
                                                          : nullptr;
    testCopyright = test ? test->COPYRIGHT_MESSAGE : QString();
    setCopyright(testCopyright);
    updateAutoTitle();
}

// The maximum number of attempts has a meaning only when a pass is required, so the call at the
// end carries the change on to the controls that depend on both boxes.
void TCourseEntriesPage::on_entryTestPassRequired_clicked()
{
    const bool pass = entryTestPassRequired->isChecked();
    entryTestPassPercentageLabel->setEnabled(pass);
    entryTestPassPercentage->setEnabled(pass);
    entryTestUseMaxAttempts->setEnabled(pass);
    on_entryTestUseMaxAttempts_clicked();
}

void TCourseEntriesPage::on_entryTestUseMaxAttempts_clicked()
{
    const bool both = entryTestPassRequired->isChecked() && entryTestUseMaxAttempts->isChecked();
    entryTestMaxAttemptsLabel->setEnabled(both);
    entryTestMaxAttempts->setEnabled(both);
}

// The description is updated for a displayed entry as well as for a chosen lesson; the title
// follows only a choice made by the user.
void TCourseEntriesPage::on_lessonLookup_currentIndexChanged(int)
{
    const int lesson = lessonLookup->currentValue(0);
    lessonDescription->setPlainText(services().lessonDescription && lesson > 0
                                        ? TDuration::expandDurationTags(services().lessonDescription(lesson), schoolRhythmStyle())
                                        : QString());
    if (!updating)
        updateAutoTitle();
}

// Decides who controls the order. If the number asked equals the number chosen, the user may tick
// random order; if they differ, the selection is random and the box is ticked and hidden. Example:
// 5 asked of 8 chosen gives no duplicates, while 10 asked of 8 may repeat some.
void TCourseEntriesPage::updateRandomOrderControls(TCourseEntryDrill *drill)
{
    const int count = drill->questions.size();
    const int asked = questions->value();
    // A single question has no order, so both the box and the note go and the random mark is
    // cleared.
    if (asked == 1 && count == 1) {
        contentQuestionsRandom->hide();
        labelRandomQuestions->hide();
        contentQuestionsRandom->setChecked(false);
        return;
    }
    if (count == 0) {
        // Nothing to pick from yet: the entry cannot be kept like this.
        contentQuestionsRandom->hide();
        labelRandomQuestions->setText(tr("No library questions chosen yet: choose one or more with \"Select Questions\"."));
        labelRandomQuestions->show();
        return;
    }
    contentQuestionsRandom->setVisible(asked == count);
    labelRandomQuestions->setVisible(asked != count);
    if (asked != count) {
        contentQuestionsRandom->setChecked(true);
        labelRandomQuestions->setText(asked < count
                                          ? tr("Library questions will be selected randomly without duplicates.")
                                          : tr("Library questions will be selected randomly, possibly with duplicates."));
    }
}

// Opens the question chooser for a drill. It is told to be read-only if the course is, or if the
// entry has results.
void TCourseEntriesPage::on_btnSelectQuestions_clicked()
{
    TCourseEntry *e = currentEntry();
    if (!e || !e->drill() || !services().chooseQuestions)
        return;
    // the chosen questions go to the entry that opened the chooser, whatever is current then
    const int entryNum = e->ENTRY_NUM;
    // The answer may come after the page has been closed. A guarded pointer becomes null then,
    // whereas a plain this would point to a deleted object.
    QPointer<TCourseEntriesPage> self(this);
    services().chooseQuestions(this, e->drill()->questions, readOnly || e->hasResults,
                               [self, entryNum](const QList<int> &chosen) {
                                   if (!self || self->readOnly)
                                       return;
                                   // The record is looked up again by its number, since the list
                                   // may have been reloaded while the chooser was open. The rights
                                   // are checked again too, as results can have arrived in the
                                   // meantime.
                                   const int i = self->entries.indexOfEntryNum(entryNum);
                                   TCourseEntryDrill *d = i >= 0 ? self->entries.at(i)->drill() : nullptr;
                                   if (!d || self->entries.at(i)->hasResults)
                                       return;
                                   d->questions = chosen;
                                   self->showCurrentEntry();
                               });
}

// Reloads only if some entry uses library questions, as the other entries do not depend on them.
void TCourseEntriesPage::contentQuestionsChanged()
{
    if (entries.hasLibraryQuestions())
        reloadEntries(currentEntryNum);
}

// A new name changes no record. Filling the panel again is enough, because the titles are fetched
// from the service each time.
void TCourseEntriesPage::contentQuestionRenamed()
{
    if (entries.hasLibraryQuestions())
        showCurrentEntry();
}

// The marks for existing results are set during loading, so a reload is what unlocks the course
// once the results are gone.
void TCourseEntriesPage::someResultsCleared()
{
    reloadEntries(currentEntryNum);
}

// By now the tree has moved to the new row, while currentEntryNum and the controls still belong to
// the former one. That is why the apply and save here act on the entry being left, and why
// showCurrentEntry must come after them.
void TCourseEntriesPage::on_entryTree_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (updating || current == previous)
        return;
    const int previousNum = previous ? previous->data(1, Qt::UserRole).toInt() : 0;
    // If the panel did not show the previous row, its controls hold nothing to store for that row,
    // so the new entry is simply shown.
    if (!previous || previousNum != currentEntryNum) {
        showCurrentEntry();
        return;
    }
    if (applyCurrentEntry(true) && saveEntries()) {
        showCurrentEntry();
        return;
    }
    // The entry could not be stored, so the selection has to go back. This waits until the tree
    // has finished its own change of the current item, which is still in progress while this
    // handler runs.
    QTimer::singleShot(10, this, &TCourseEntriesPage::reselectEntryNum);
}

// Goes back to the entry that the panel still shows. Updating is set so that this move does not
// start another save, and the controls keep the rejected values for the user to correct.
void TCourseEntriesPage::reselectEntryNum()
{
    if (updating)
        return;
    updating = true;
    const int row = rowOfEntryNum(currentEntryNum);
    if (row >= 0)
        entryTree->setCurrentItem(entryTree->topLevelItem(row));
    updating = false;
}

// The summary can have fewer columns than the list, so the index is checked before the width is
// copied.
void TCourseEntriesPage::entrySectionResized(int logicalIndex, int, int newSize)
{
    if (entrySummary->columnCount() > logicalIndex)
        entrySummary->header()->resizeSection(logicalIndex, newSize);
}

// Writes all modified entries, not only the current one, and returns true if nothing needed
// writing. It does not read the controls, so callers run applyCurrentEntry first. The signals go
// out only after the commit, when other pages can read the new state.
bool TCourseEntriesPage::saveEntries()
{
    if (!entries.isModified() || !session())
        return true;
    TTaskResult r;
    {
        // a save that does not commit leaves every entry and drill part pending
        TSaveSnapshot kept;
        kept.keep(entries);
        TDbTransaction t(session()->database());
        TSqlQuery q(session()->database());
        if (!entries.save(r, q)) {
            // The records go back to their pending state before the message is shown, so that a
            // later attempt still sees the changes as unsaved.
            kept.restore();
            showErrorBox(this, windowTitle(), tr("We couldn't save entry details."), r);
            return false;
        }
        if (!t.commit(r)) {
            kept.restore();
            showErrorBox(this, windowTitle(), tr("We couldn't commit entry details."), r);
            return false;
        }
    }
    // Runs after the inner block has ended, so the transaction and its query no longer exist when
    // the media check makes its own query.
    checkLibraryMedia();
    if (m_course)
        emit session()->courseEntriesChanged(m_course->COURSE_NUM);
    emit entriesChanged(courseNum);
    return true;
}

// Remembers whether the course uses library questions; canLeave turns this into a note. If the
// query fails the note is dropped without a message, since the saving itself has already
// succeeded.
void TCourseEntriesPage::checkLibraryMedia()
{
    mediaNote = false;
    if (!m_course || !session())
        return;
    TTaskResult r;
    TSqlQuery q(session()->database());
    bool uses = false;
    if (m_course->usesLibraryQuestions(r, q, uses))
        mediaNote = uses;
}

// Takes the number after that of the last entry, or 1 for an empty list: entries 1 to 4 give 5.
// This counts on the last entry having the highest number, and the search catches a list where the
// result is already in use. Callers must check ok before using the number.
int TCourseEntriesPage::nextEntryNumber(bool &ok)
{
    ok = true;
    const int number = entries.isEmpty() ? 1 : entries.last()->ENTRY_NUM + 1;
    const int at = entries.indexOfEntryNum(number);
    if (at >= 0) {
        showErrorBox(this, windowTitle(),
                     tr("Internal error: The next entry number %1 is already in the list at index %2")
                         .arg(number)
                         .arg(at));
        ok = false;
    }
    return number;
}

// Appends an entry after the pending ones have been saved, so a failure there cannot be mixed up
// with the new one. The entry is added in memory and written by the next save.
void TCourseEntriesPage::on_btnInsertEntry_clicked()
{
    if (!m_course || !applyCurrentEntry(true) || !saveEntries())
        return;
    int syllabus = session() && session()->currentClass() ? session()->currentClass()->SYLLABUS_NUM : 0;
    int topic = topicLookup->currentValue(-1);
    // A current drill passes on its syllabus and topic, so a series of similar drills is quick to
    // enter. Otherwise the current class gives the syllabus and the topic box the topic.
    if (TCourseEntry *cur = currentEntry())
        if (TCourseEntryDrill *d = cur->drill()) {
            syllabus = d->syllabusNum;
            topic = d->topicNum;
        }
    bool ok = false;
    const int number = nextEntryNumber(ok);
    if (!ok)
        return;
    auto *e = new TCourseEntry;
    e->COURSE_NUM = m_course->COURSE_NUM;
    e->ENTRY_NUM = number;
    e->isNew = true;
    e->title = TCourseEntry::newEntryTitle();
    if (m_course->COURSE_TYPE == TCourse::ckLesson) {
        e->setEntryType(TCourseEntry::ekLesson);
    } else {
        // The kind has to be set before drill() is used, as the drill part belongs to the kind.
        e->setEntryType(TCourseEntry::ekLevelDrill);
        TCourseEntryDrill *d = e->drill();
        d->syllabusNum = syllabus;
        if (session() && session()->topicManager())
            if (auto t = session()->topicManager()->findTopic(topic)) {
                d->topicNum = topic;
                d->MARKS_PER_QUESTION = t->defaultMarks;
                e->title = t->topicName;
                e->ENTRY_TITLE_IS_AUTO = true;
            }
    }
    e->isNew = true;
    entries.add(e);
    m_course->initialEntryCount = entries.size();
    // The flag covers the selection of the new row. Without it the selection handler would try to
    // apply the former entry and save, before the panel shows the new one.
    updating = true;
    new QTreeWidgetItem(entryTree);
    refreshRow(entries.size() - 1);
    entryTree->setCurrentItem(entryTree->topLevelItem(entries.size() - 1));
    updating = false;
    showCurrentEntry();
    // without a known topic the title follows the topic the panel now shows
    if (e->ENTRY_TYPE == TCourseEntry::ekLevelDrill && e->title == TCourseEntry::newEntryTitle()
        && topicLookup->currentIndex() >= 0)
        updateAutoTitle();
    if (e->ENTRY_TYPE == TCourseEntry::ekLevelDrill) {
        // A level drill gets its title from the topic and has its title field disabled, so the
        // first thing to enter is the number of questions.
        questions->setFocus();
    } else {
        entryTitle->setFocus();
        entryTitle->selectAll();
    }
}

// Appends a copy of the current entry at the end of the list. The original is applied and saved
// first, so the copy carries the latest edits.
void TCourseEntriesPage::on_btnCopyEntry_clicked()
{
    TCourseEntry *cur = currentEntry();
    if (!cur || !applyCurrentEntry(true) || !saveEntries())
        return;
    bool ok = false;
    const int number = nextEntryNumber(ok);
    if (!ok)
        return;
    TCourseEntry *copy = cur->cloneAs(number);
    entries.add(copy);
    m_course->initialEntryCount = entries.size();
    // Unlike an inserted entry, a copy is passed to the save at once, before its row is added to
    // the list.
    saveEntries();
    updating = true;
    new QTreeWidgetItem(entryTree);
    refreshRow(entries.size() - 1);
    entryTree->setCurrentItem(entryTree->topLevelItem(entries.size() - 1));
    updating = false;
    showCurrentEntry();
    entryTitle->setFocus();
    entryTitle->selectAll();
}

// Asks first, then saves the other entries, deletes this one in its own transaction and reloads.
// The panel's edits to the entry are not applied, since it is about to go.
void TCourseEntriesPage::on_btnDeleteEntry_clicked()
{
    TCourseEntry *e = currentEntry();
    if (!e || !m_course || !session())
        return;
    if (!askYesNoBox(this, windowTitle(),
                     tr("Are you sure you wish to delete entry #%1?\n\nAll results that exist for this entry will be "
                        "lost if you proceed!")
                         .arg(e->ENTRY_NUM)))
        return;
    // the entry is left alone by the save of the others; its edits come back
    // when the delete fails
    const TDataRecord::Flags entryFlags = e->flags();
    TCourseEntryDrill *d = e->heldDrill();
    const TDataRecord::Flags drillFlags = d ? d->flags() : TDataRecord::Flags{false, false, false};
    const QList<int> drillLoaded = d ? d->loadedQuestions : QList<int>();
    // Puts back what is cleared below. Each failure after that point must call it, or the entry's
    // unsaved changes would no longer be marked for saving.
    auto restore = [&]() {
        e->setFlags(entryFlags);
        if (d) {
            d->setFlags(drillFlags);
            d->loadedQuestions = drillLoaded;
        }
    };
    e->clearFlags();
    if (d) {
        d->clearFlags();
        // Leaves no difference between the loaded and the present question list while the other
        // entries are saved; restore brings the former list back.
        d->loadedQuestions = d->questions;
    }
    if (!saveEntries()) {
        restore();
        return;
    }
    const int num = e->ENTRY_NUM;
    const bool last = entries.last() == e;
    // The same number is asked for again after the reload. If the last entry goes, its predecessor
    // is shown: removing number 5 selects 4. With no predecessor the number is 0, which selects
    // the first row if there is one.
    int show = currentEntryNum;
    if (last) {
        const int i = entries.indexOf(e);
        show = i > 0 ? entries.at(i - 1)->ENTRY_NUM : 0;
    }
    // an entry never written has nothing to delete in the database
    if (!entryFlags.isNew) {
        TTaskResult r;
        TDbTransaction t(session()->database());
        TSqlQuery q(session()->database());
        if (!deleteCourseEntry(r, m_course->COURSE_NUM, {num}, q)) {
            restore();
            showErrorBox(this, windowTitle(), tr("Unable to delete entry."), r);
            return;
        }
        if (!t.commit(r)) {
            restore();
            showErrorBox(this, windowTitle(), tr("Unable to commit delete entry."), r);
            return;
        }
    }
    checkLibraryMedia();
    emit session()->courseEntriesChanged(m_course->COURSE_NUM);
    // Reading the database again also removes an entry that was never written, as it has no record
    // there.
    reloadEntries(show);
}

// Returns true when the move must not go on, which is the opposite sense of the apply and save
// calls it is combined with. Stored results refer to the sequence of entries, so that has to stay
// fixed while there are any.
bool TCourseEntriesPage::refuseIfResultsExist()
{
    if (!entries.anyResults)
        return false;
    showWarningBox(this, windowTitle(),
                   m_course && m_course->COURSE_TYPE == TCourse::ckTest
                       ? tr("This test already has results stored against it!\n\nYou will need to clear the results "
                            "before you can change the sequence of entries.")
                       : tr("This course already has results stored against it!\n\nYou will need to clear the "
                            "results before you can change the sequence of entries."));
    return true;
}

// Swaps the entry with its neighbour in the database and reloads the list. Pending edits must be
// saved first, since the reload replaces all records in memory.
void TCourseEntriesPage::moveEntry(bool down)
{
    TCourseEntry *e = currentEntry();
    if (!e || !m_course || !session())
        return;
    const int row = rowOfEntryNum(e->ENTRY_NUM);
    // The first entry cannot go up nor the last one down: with 4 entries, row 3 stops a move down
    // and row 0 a move up.
    if ((down && row >= entries.size() - 1) || (!down && row <= 0))
        return;
    if (!applyCurrentEntry(false) || !saveEntries() || refuseIfResultsExist())
        return;
    const int num = e->ENTRY_NUM;
    TTaskResult r;
    TDbTransaction t(session()->database());
    const bool ok = down ? moveCourseEntryDown(r, m_course->COURSE_NUM, num, session()->database())
                         : moveCourseEntryUp(r, m_course->COURSE_NUM, num, session()->database());
    if (!ok) {
        showErrorBox(this, windowTitle(), down ? tr("Unable to move entry down.") : tr("Unable to move entry up."), r);
        return;
    }
    if (!t.commit(r)) {
        showErrorBox(this, windowTitle(),
                     down ? tr("Unable to commit move entry down.") : tr("Unable to commit move entry up."), r);
        return;
    }
    emit session()->courseEntriesChanged(m_course->COURSE_NUM);
    // The selection follows the moved entry to its new number: entry 3 moved down is looked up as
    // 4, moved up as 2.
    reloadEntries(down ? num + 1 : num - 1);
}

void TCourseEntriesPage::on_btnDownEntry_clicked()
{
    moveEntry(true);
}

void TCourseEntriesPage::on_btnUpEntry_clicked()
{
    moveEntry(false);
}

// Saves before running, because the drill is passed on by numbers alone and has to be found in its
// present state. Lessons and display texts go to the preview service instead, which receives the
// record itself.
void TCourseEntriesPage::on_btnRunEntry_clicked()
{
    TCourseEntry *e = currentEntry();
    if (!e || !applyCurrentEntry(true) || !saveEntries())
        return;
    if (e->ENTRY_TYPE == TCourseEntry::ekLesson || e->ENTRY_TYPE == TCourseEntry::ekDisplay) {
        if (services().preview) {
            services().preview(this, e);
            return;
        }
        // without the lesson viewer a display text shows as text
        if (e->ENTRY_TYPE == TCourseEntry::ekDisplay)
            showInformationBox(this, e->title, e->DISPLAY_DESC);
        return;
    }
    if (TCourseEntry::kindHasDrill(e->ENTRY_TYPE) && m_course)
        emit showAdmin(48, (qulonglong(quint32(m_course->COURSE_NUM)) << 32) | quint32(e->ENTRY_NUM), 0);
}

// Returns false, and so holds the user on the page, if the entry is invalid or cannot be saved.
// The note about media is for information and does not prevent leaving.
bool TCourseEntriesPage::canLeave()
{
    if (!applyCurrentEntry(true) || !saveEntries())
        return false;
    if (mediaNote && m_course)
        showWarningBox(this, windowTitle(),
                       m_course->COURSE_TYPE == TCourse::ckTest
                           ? tr("Note that your test contains library questions with media that will be downloaded "
                                "before your students can begin their first attempt.")
                           : tr("Note that your course contains library questions with media that will be "
                                "downloaded before your students can begin their first attempt."));
    return true;
}

// Puts the page into a generic form with the course name as its caption. The page is built first,
// because the form needs it and the caption comes from the course it loaded.
TAdminForm *showEntriesForm(int pageId, TAppSession *session, QWidget *mainWindow, int courseNum)
{
    auto *page = new TCourseEntriesPage(pageId, session, nullptr, courseNum);
    auto *form = new TAdminFormGeneric(page, mainWindow,
                                       Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                                           | Qt::WindowCloseButtonHint);
    // An unknown course still gives a usable form, but without the caption, the tool buttons in
    // the title and the preferred size.
    if (!page->course())
        return form;
    form->setWindowCaption(QCoreApplication::translate("TCourseEntriesPage", "Entries - %1")
                               .arg(page->course()->COURSE_NAME));
    form->setWindowTitle(QStringLiteral(" "));
    // Moves the tool buttons from the bar above the list into the form's title, in the order
    // toolButtons gives.
    for (QToolButton *b : page->toolButtons())
        form->addTitleWidget(b);
    QScreen *screen = page->screen() ? page->screen() : QGuiApplication::primaryScreen();
    // A third of the screen is wanted, but at least 1000: a width of 3840 gives 1280, while 1920
    // gives 640 and is raised to 1000.
    const int width = screen ? screen->availableGeometry().width() / 3 : 1000;
    form->setPreferredSize(qMax(1000, width), 10000);
    return form;
}
