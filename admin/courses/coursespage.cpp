/*
 * Builds and runs the administration page for courses and tests; one class serves three page ids
 * that differ in their filters, visible rows and wording. The constructor creates the widgets,
 * connects them and then asks the session for classes and courses. The session's reload signals
 * lead to refreshClassList and refreshCourseList, which rebuild the lists and select a course
 * again by its number. Before another course is shown or the filter changes, canLeave has to store
 * the details, and a refusal puts the old selection or filter back. The loading flag keeps the
 * page's own changes to the lists from being taken for the user's.
 */
#include "admin/courses/coursespage.h"
#include "admin/courses/coursespageparts.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/adminregistry.h"
#include "courses/schoolclass.h"
#include "database/sqlquery.h"
#include "drills/topicmanager.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "users/ltitask.h"
#include "widgets/buttongroup.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"
#include "widgets/lineedit.h"
#include "widgets/textedit.h"
#include "widgets/treewidget.h"

// Holds the one set of hooks that every page shares. It is created on first use, so the setters
// can be called before any page exists.
TCoursesPageHooks &coursesPageHooks()
{
    static TCoursesPageHooks h;
    return h;
}

namespace {

// The name serves twice, as object name for the automatic slot connection and as key for the
// button image. Without a registry or a matching image the given standard icon is used.
QToolButton *toolButton(QWidget *parent, const char *name, QStyle::StandardPixmap fallback)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("style", QStringLiteral("btnTool"));
    IButtonImageRegistry *images = buttonImageRegistry();
    if (!images || !images->applyButtonImage(b, QLatin1String(name)))
        b->setIcon(b->style()->standardIcon(fallback));
    return b;
}

// The action gets no text here; retranslateForm and applyPageTexts supply it, so a new action
// needs a line in one of them. As a named child of the page it can be bound to a slot by name.
QAction *formAction(QObject *parent, const char *name, bool checkable = false)
{
    auto *a = new QAction(parent);
    a->setObjectName(QLatin1String(name));
    a->setCheckable(checkable);
    return a;
}

// Creates a widget and names it in one step. The parent may be null, as for courseDetailsContents,
// which the scroll area takes over later.
template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// One create function serves all three factories: the page receives the factory's own id and
// derives its differences from that. The new page belongs to the given parent.
class TCoursesPageFactory : public TAdminPageFactory
{
public:
    using TAdminPageFactory::TAdminPageFactory;
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        return new TAdminCoursesPage(pageId(), session, parent);
    }
};

class TAdminCoursesPageADMIN_COURSE_FULL : public TCoursesPageFactory
{
public:
    // QT_TRANSLATE_NOOP only marks the title for translation and passes the literal on. It has to
    // be looked up later in the TAdminPage context to appear in the user's language.
    TAdminCoursesPageADMIN_COURSE_FULL()
        : TCoursesPageFactory(ADMIN_COURSE_FULL, QStringLiteral("courses - internal"),
                              QT_TRANSLATE_NOOP("TAdminPage", "Courses\nInternal"))
    {
    }
};

class TAdminCoursesPageADMIN_COURSE_COURSE : public TCoursesPageFactory
{
public:
    TAdminCoursesPageADMIN_COURSE_COURSE()
        : TCoursesPageFactory(ADMIN_COURSE_COURSE, QStringLiteral("courses"), QT_TRANSLATE_NOOP("TAdminPage", "Courses"))
    {
    }
};

class TAdminCoursesPageADMIN_COURSE_TEST : public TCoursesPageFactory
{
public:
    TAdminCoursesPageADMIN_COURSE_TEST()
        : TCoursesPageFactory(ADMIN_COURSE_TEST, QStringLiteral("tests"), QT_TRANSLATE_NOOP("TAdminPage", "Tests"))
    {
    }
};

} // namespace

// Constructing the three factories is all this does. As local statics they are built on the first
// call, live until the program ends and aren't built again by a second call.
void registerCoursesPage()
{
    static TAdminCoursesPageADMIN_COURSE_FULL full;
    static TAdminCoursesPageADMIN_COURSE_COURSE courses;
    static TAdminCoursesPageADMIN_COURSE_TEST tests;
    Q_UNUSED(full)
    Q_UNUSED(courses)
    Q_UNUSED(tests)
}

// Replaces all four functions at once, so an empty one takes that ability away. The constructor
// reads them to decide which menu entries to show, so they have to be set before a page is built.
void TAdminCoursesPage::setExchangeFunctions(ExportFunction exportCourse, ExportFunction exportTest,
                                             ImportFunction importCourse, ImportFunction importTest)
{
    coursesPageHooks().exportCourse = std::move(exportCourse);
    coursesPageHooks().exportTest = std::move(exportTest);
    coursesPageHooks().importCourse = std::move(importCourse);
    coursesPageHooks().importTest = std::move(importTest);
}

// An empty function brings back the standard file dialogs, since chooseFile tests for one at each
// call.
void TAdminCoursesPage::setFileDialog(FileDialogFunction function)
{
    coursesPageHooks().fileDialog = std::move(function);
}

// As with the file dialog, runDialog looks at this at each call, so a runner can be set or cleared
// while pages exist.
void TAdminCoursesPage::setDialogRunner(DialogRunner runner)
{
    coursesPageHooks().dialogRunner = std::move(runner);
}

// ---------------------------------------------------------------------------

TAdminCoursesPage::TAdminCoursesPage(int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent)
{
    // Set before any widget exists, so that selection changes during the set-up are ignored. It is
    // lifted once the class list is filled.
    loading = true;
    TProgramSettings *settings = programSettings();
    editAll = settings->appNum == 3;
    browserLibraryAllowed = settings->cloudFlag();
    browserTopics = settings->cloudSessionValues();
    // Everything that follows works on the widgets and actions made here, so nothing that touches
    // them can move above this call.
    buildForm();
    attachedCourseNum = 0;
    ltiTask = nullptr;
    courseList->setProperty("showFocusRect", false);
    classList->setProperty("showFocusRect", false);
    courseList->setAttribute(Qt::WA_MacShowFocusRect, false);
    classList->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The resize events of the contents reach eventFilter, which derives the minimum width of the
    // details column from them.
    courseDetailsContents->installEventFilter(this);

    // These connections have to exist before the reloads at the end of the constructor, because
    // the course list is filled through coursesReloaded and not by a direct call.
    connect(session, &TAppSession::classesReloaded, this, &TAdminCoursesPage::refreshClassList);
    connect(session, &TAppSession::classRenamed, this, &TAdminCoursesPage::classRenamed);
    connect(session, &TAppSession::coursesReloaded, this, &TAdminCoursesPage::refreshCourseList);
    // Both edits share one slot, since name and group are handled together. The delayed signal is
    // switched on for them in buildForm.
    connect(courseName, &TLineEdit::textEditedDelayed, this, &TAdminCoursesPage::nameGroupEditingTimeout);
    connect(groupName, &TLineEdit::textEditedDelayed, this, &TAdminCoursesPage::nameGroupEditingTimeout);
    // optionBoxes leaves out lockWhenImported, so that box isn't connected here. qAsConst keeps
    // the loop from detaching the Qt container and copying it.
    for (QCheckBox *box : qAsConst(optionBoxes))
        connect(box, &QCheckBox::stateChanged, this, &TAdminCoursesPage::checkbox_stateChanged);
    connect(actionSelectAllClasses, &QAction::triggered, classList, &TCheckBoxList::checkAll);
    connect(actionSelectNoClasses, &QAction::triggered, classList, &TCheckBoxList::uncheckAll);

    filterGroup = new TButtonGroup(this);
    // Several kinds can be shown together, so this group must not be exclusive. The course type
    // and platform groups keep the default, where ticking one button clears the others.
    filterGroup->setExclusive(false);
    filterGroup->addButton(cbFilterCourse, 0);
    filterGroup->addButton(cbFilterTest, 1);
    filterGroup->addButton(cbFilterLessons, 2);
    courseTypeGroup = new TButtonGroup(this);
    courseTypeGroup->addButton(rbTypeCourse, 0);
    courseTypeGroup->addButton(rbTypeTest, 1);
    courseTypeGroup->addButton(rbTypeLessons, 2);
    platformGroup = new TButtonGroup(this);
    platformGroup->addButton(platformDesktop, 0);
    platformGroup->addButton(platformBrowser, 1);
    // idClicked reports clicks and not setChecked, so the code can fill in a course's type without
    // setting off courseTypeClicked. The ids 0, 1 and 2 given above are what the slot receives.
    connect(courseTypeGroup, &QButtonGroup::idClicked, this,
            &TAdminCoursesPage::courseTypeClicked);
    for (QRadioButton *rb : {rbScoreDisplayQuestionDetailedFull, rbScoreDisplayQuestionQtyDetailedFull, rbScoreDisplayNone})
        connect(rb, &QRadioButton::clicked, this, &TAdminCoursesPage::scoreDisplayClicked);
    connect(platformGroup, &QButtonGroup::idClicked, this,
            &TAdminCoursesPage::platformTopicsClicked);
    connect(filterGroup, &QButtonGroup::idClicked, this,
            &TAdminCoursesPage::courseFilterClicked);
    // triggered likewise stays silent when code calls setChecked, which lets courseFilterClicked
    // correct the ticks of these actions without calling itself.
    for (QAction *a : {actionShowKorvunCourses, actionShowCustomCourses, actionShowAllCountries})
        connect(a, &QAction::triggered, this, &TAdminCoursesPage::courseFilterClicked);

    // page-id set-up
    const bool full = pageId == ADMIN_COURSE_FULL;
    // The filter boxes decide what refreshCourseList shows even on pages where they are hidden. On
    // the tests page only cbFilterTest is ticked, so only tests pass; on the internal page all
    // three kinds do.
    cbFilterCourse->setChecked(full || pageId == ADMIN_COURSE_COURSE);
    cbFilterTest->setChecked(full || pageId == ADMIN_COURSE_TEST);
    cbFilterLessons->setChecked(full);
    // Included and custom courses both ticked is the unrestricted state, which courseFilterClicked
    // calls selection 0.
    actionShowKorvunCourses->setChecked(true);
    actionShowCustomCourses->setChecked(true);
    actionShowAllCountries->setChecked(false);
    courseFilterType->setVisible(full);
    comboApplication->setEnabled(full);
    // The combo box is hidden and not its whole row group, because the lesson topic shares that
    // group and isn't affected by this.
    comboApplication->setVisible(full);
    labelApplication->setVisible(full);
    groupCourseType->setVisible(full);
    labelCourseType->setVisible(full);
    const bool testPage = pageId == ADMIN_COURSE_TEST;
    // The element type is spelled out because the list mixes labels with plain widgets, and the
    // compiler can't deduce a common pointer type from them.
    for (QWidget *w : std::initializer_list<QWidget *>{groupTimeLimit, labelTimeLimit, groupTimeslots, labelTimeslots})
        w->setVisible(testPage);
    retranslateForm();
    updateLti(nullptr);

    btnAttachLti->hide();
    groupLtiResultAttemptType->hide();
    // without the exchange layer's readers and writers there is nothing to offer
    actionExportCourse->setVisible(bool(coursesPageHooks().exportCourse) || bool(coursesPageHooks().exportTest));
    // Import needs the reader that fits the page: the one for tests on the tests page, the one for
    // courses on the other two. For export a single writer of either kind is enough to show the
    // entry.
    actionImportCourse->setVisible(bool(pageId == ADMIN_COURSE_TEST ? coursesPageHooks().importTest
                                                                    : coursesPageHooks().importCourse));
    {
        // The block ends the life of the query as soon as the list is read. A failed query shows
        // no message and leaves the combo box without applications. Sorting by the upper-case name
        // keeps case from splitting the order.
        TValueNameList apps;
        TSqlQuery q(session->mainDatabase());
        if (q.exec(QStringLiteral("select APP_NUM, APP_NAME from G_APPLICATION order by upper(APP_NAME)")))
            while (q.next())
                apps << TValueName(q.value(0).toInt(), q.value(1).toString());
        comboApplication->setList(apps, 0, 0);
    }
    fillLessonTopics();
    // The limit comes from the database and applies to name and group alike. A result of zero or
    // less sets no limit here and leaves the edits with their default.
    const int maxChars = TCourse::courseNameMaxChars(session->mainDatabase());
    if (maxChars > 0) {
        courseName->setMaxLength(maxChars);
        groupName->setMaxLength(maxChars);
    }
    // Binds the on_ slots to the named widgets and actions. Coming after the combo boxes were
    // filled, it keeps that filling from reaching slots that are bound by name.
    QMetaObject::connectSlotsByName(this);

    // Classes come before courses, so the boxes are already there when a course is selected and
    // its classes have to be ticked. If reading them fails, the courses aren't requested at all.
    if (!session->reloadClasses(false)) {
        showError(tr("We couldn't read class details."), session->lastError());
        return;
    }
    refreshClassList();
    loading = false;
    // A success needs no further step here, as refreshCourseList is connected to the session's
    // coursesReloaded signal.
    if (!session->reloadCourses(false))
        showError(tr("We couldn't read course details."), session->lastError());
}

TAdminCoursesPage::~TAdminCoursesPage() = default;

// Creates the widgets and menus without their texts, which retranslateForm sets, and without
// connections, which the constructor makes. The object names have to match the slot names and the
// keys of the button images.
void TAdminCoursesPage::buildForm()
{
    setObjectName(QStringLiteral("adminCoursesPage"));
    resize(900, 700);
    auto *pageLayout = new QHBoxLayout(this);
    pageLayout->setSpacing(20);

    // left: list, filter, classes
    auto *left = new QVBoxLayout;
    // The stretch factors 1 here and 2 for the details give the right column two thirds of the
    // width to be shared out. The lists on the left divide their height 3 to 2 in the same way.
    pageLayout->addLayout(left, 1);
    courseListHeading = named<QWidget>(this, "courseListHeading");
    auto *head = new QHBoxLayout(courseListHeading);
    head->setContentsMargins(0, 0, 0, 0);
    labelCourseList = named<QLabel>(courseListHeading, "labelCourseList");
    labelCourseList->setProperty("style", QStringLiteral("pageSubHeading"));
    head->addWidget(labelCourseList);
    head->addStretch();
    btnInsertCourse = toolButton(courseListHeading, "btnInsertCourse", QStyle::SP_FileIcon);
    btnDeleteCourse = toolButton(courseListHeading, "btnDeleteCourse", QStyle::SP_TrashIcon);
    btnCopyCourse = toolButton(courseListHeading, "btnCopyCourse", QStyle::SP_FileDialogNewFolder);
    btnRunCourse = toolButton(courseListHeading, "btnRunCourse", QStyle::SP_MediaPlay);
    btnMiscCourseMenu = toolButton(courseListHeading, "btnMiscCourseMenu", QStyle::SP_FileDialogListView);
    for (QToolButton *b : {btnInsertCourse, btnDeleteCourse, btnCopyCourse, btnRunCourse, btnMiscCourseMenu})
        head->addWidget(b);
    left->addWidget(courseListHeading);
    courseList = named<TTreeWidget>(this, "courseList");
    courseList->setColumnCount(1);
    courseList->setHeaderHidden(true);
    // Several courses can be selected at once; refreshSelectedNums collects their numbers, while
    // the details belong to the current one.
    courseList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    courseList->setMinimumWidth(300);
    left->addWidget(courseList, 3);
    courseFilterType = named<QGroupBox>(this, "courseFilterType");
    auto *filterLayout = new QHBoxLayout(courseFilterType);
    cbFilterCourse = named<QCheckBox>(courseFilterType, "cbFilterCourse");
    cbFilterTest = named<QCheckBox>(courseFilterType, "cbFilterTest");
    cbFilterLessons = named<QCheckBox>(courseFilterType, "cbFilterLessons");
    for (QCheckBox *b : {cbFilterCourse, cbFilterTest, cbFilterLessons})
        filterLayout->addWidget(b);
    left->addWidget(courseFilterType);
    classListHeading = named<QWidget>(this, "classListHeading");
    auto *classHead = new QHBoxLayout(classListHeading);
    classHead->setContentsMargins(0, 0, 0, 0);
    labelClasses = named<QLabel>(classListHeading, "labelClasses");
    labelClasses->setProperty("style", QStringLiteral("pageSubHeading"));
    classHead->addWidget(labelClasses);
    classHead->addStretch();
    btnMiscCourseClassesMenu = toolButton(classListHeading, "btnMiscCourseClassesMenu", QStyle::SP_FileDialogListView);
    classHead->addWidget(btnMiscCourseClassesMenu);
    left->addWidget(classListHeading);
    classList = named<TCheckBoxList>(this, "classList");
    classList->setMinimumWidth(300);
    left->addWidget(classList, 2);

    // right: details
    auto *right = new QVBoxLayout;
    pageLayout->addLayout(right, 2);
    courseDetailsHeading = named<QWidget>(this, "courseDetailsHeading");
    auto *detailsHead = new QHBoxLayout(courseDetailsHeading);
    detailsHead->setContentsMargins(0, 0, 0, 0);
    labelCourseDetails = named<QLabel>(courseDetailsHeading, "labelCourseDetails");
    labelCourseDetails->setProperty("style", QStringLiteral("pageSubHeading"));
    detailsHead->addWidget(labelCourseDetails);
    detailsHead->addStretch();
    btnAttachLti = named<QToolButton>(courseDetailsHeading, "btnAttachLti");
    detailsHead->addWidget(btnAttachLti);
    btnSettingsCourse = toolButton(courseDetailsHeading, "btnSettingsCourse", QStyle::SP_FileDialogDetailedView);
    detailsHead->addWidget(btnSettingsCourse);
    right->addWidget(courseDetailsHeading);
    courseDetails = named<QScrollArea>(this, "courseDetails");
    courseDetails->setWidgetResizable(true);
    // Without a horizontal scroll bar, contents wider than the view would be cut off. eventFilter
    // prevents this by raising the minimum width.
    courseDetails->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Starts without a parent and is handed to the scroll area once its rows are complete; the
    // scroll area owns it from then on.
    courseDetailsContents = named<QWidget>(nullptr, "courseDetailsContents");
    auto *grid = new QGridLayout(courseDetailsContents);
    int row = 0;
    // Takes the label member by reference and sets it, so each label exists only after its call.
    // The field has to be created first. Calls run from top to bottom: labelName and courseName
    // land in row 0, the description in row 1. To hide a row, hide both label and field, as the
    // constructor does for the time limit.
    auto addRow = [&](QLabel *&lab, const char *labelName, QWidget *field) {
        lab = named<QLabel>(courseDetailsContents, labelName);
        lab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(lab, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    // Makes a field of several widgets side by side. Its layout is always a QHBoxLayout, which the
    // casts before addStretch rely on, since layout() returns the base class and that has no
    // addStretch.
    auto rowGroup = [&](const char *name) {
        QWidget *g = named<QWidget>(courseDetailsContents, name);
        auto *l = new QHBoxLayout(g);
        l->setContentsMargins(0, 0, 0, 0);
        return g;
    };
    courseName = named<TLineEdit>(courseDetailsContents, "courseName");
    // Turns on textEditedDelayed, the signal the constructor connects to nameGroupEditingTimeout.
    courseName->setDelayedEditedSignal(true);
    courseName->setMinimumWidth(300);
    addRow(labelName, "labelName", courseName);
    courseDesc = named<TTextEdit>(courseDetailsContents, "courseDesc");
    courseDesc->setFixedHeight(80);
    // Tab moves on to the next field instead of entering a tab character, and pasted text loses
    // its formatting because rich text is refused.
    courseDesc->setTabChangesFocus(true);
    courseDesc->setAcceptRichText(false);
    addRow(labelDescription, "labelDescription", courseDesc);
    groupName = named<TLineEdit>(courseDetailsContents, "groupName");
    groupName->setDelayedEditedSignal(true);
    addRow(labelGroup, "labelGroup", groupName);
    groupCourseType = rowGroup("groupCourseType");
    rbTypeCourse = named<QRadioButton>(groupCourseType, "rbTypeCourse");
    rbTypeTest = named<QRadioButton>(groupCourseType, "rbTypeTest");
    rbTypeLessons = named<QRadioButton>(groupCourseType, "rbTypeLessons");
    for (QRadioButton *rb : {rbTypeCourse, rbTypeTest, rbTypeLessons})
        groupCourseType->layout()->addWidget(rb);
    static_cast<QHBoxLayout *>(groupCourseType->layout())->addStretch();
    addRow(labelCourseType, "labelCourseType", groupCourseType);
    groupApplication = rowGroup("groupApplication");
    comboApplication = named<TComboBox>(groupApplication, "comboApplication");
    comboApplication->setMaxVisibleItems(8);
    labelLessonTopic = named<QLabel>(groupApplication, "labelLessonTopic");
    comboLessonTopic = named<TComboBox>(groupApplication, "comboLessonTopic");
    comboLessonTopic->setMaxVisibleItems(8);
    comboLessonTopic->setMinimumWidth(150);
    groupApplication->layout()->addWidget(comboApplication);
    groupApplication->layout()->addWidget(labelLessonTopic);
    groupApplication->layout()->addWidget(comboLessonTopic);
    static_cast<QHBoxLayout *>(groupApplication->layout())->addStretch();
    addRow(labelApplication, "labelApplication", groupApplication);
    groupEntries = rowGroup("groupEntries");
    labelEntriesStatus = named<QLabel>(groupEntries, "labelEntriesStatus");
    btnEditEntries = named<QToolButton>(groupEntries, "btnEditEntries");
    groupEntries->layout()->addWidget(labelEntriesStatus);
    static_cast<QHBoxLayout *>(groupEntries->layout())->addStretch();
    groupEntries->layout()->addWidget(btnEditEntries);
    addRow(labelEntries, "labelEntries", groupEntries);
    groupTimeLimit = rowGroup("groupTimeLimit");
    labelTimeLimitInfo = named<QLabel>(groupTimeLimit, "labelTimeLimitInfo");
    labelTimeLimitInfo->setWordWrap(true);
    btnTimeLimit = named<QToolButton>(groupTimeLimit, "btnTimeLimit");
    groupTimeLimit->layout()->addWidget(labelTimeLimitInfo);
    static_cast<QHBoxLayout *>(groupTimeLimit->layout())->addStretch();
    groupTimeLimit->layout()->addWidget(btnTimeLimit);
    addRow(labelTimeLimit, "labelTimeLimit", groupTimeLimit);
    groupTimeslots = rowGroup("groupTimeslots");
    labelTimeslotStatus = named<QLabel>(groupTimeslots, "labelTimeslotStatus");
    btnTimeslots = named<QToolButton>(groupTimeslots, "btnTimeslots");
    groupTimeslots->layout()->addWidget(labelTimeslotStatus);
    static_cast<QHBoxLayout *>(groupTimeslots->layout())->addStretch();
    groupTimeslots->layout()->addWidget(btnTimeslots);
    addRow(labelTimeslots, "labelTimeslots", groupTimeslots);
    groupAttempts = rowGroup("groupAttempts");
    courseNumAttempts = named<QSpinBox>(groupAttempts, "courseNumAttempts");
    // At least one attempt is allowed, so zero can't be entered here.
    courseNumAttempts->setRange(1, 99);
    labelAttemptsMax = named<QLabel>(groupAttempts, "labelAttemptsMax");
    labelAttemptsHelp = named<QLabel>(groupAttempts, "labelAttemptsHelp");
    for (QWidget *w : std::initializer_list<QWidget *>{courseNumAttempts, labelAttemptsMax, labelAttemptsHelp})
        groupAttempts->layout()->addWidget(w);
    static_cast<QHBoxLayout *>(groupAttempts->layout())->addStretch();
    addRow(labelAttempts, "labelAttempts", groupAttempts);
    groupOptions_2 = named<QWidget>(courseDetailsContents, "groupOptions_2");
    auto *optionLayout = new QVBoxLayout(groupOptions_2);
    optionLayout->setContentsMargins(0, 0, 0, 0);
    courseAllowResume = named<QCheckBox>(groupOptions_2, "courseAllowResume");
    testAllowTempoChange = named<QCheckBox>(groupOptions_2, "testAllowTempoChange");
    courseFeedback = named<QCheckBox>(groupOptions_2, "courseFeedback");
    courseResultsShowEnd = named<QCheckBox>(groupOptions_2, "courseResultsShowEnd");
    courseResultsUserView = named<QCheckBox>(groupOptions_2, "courseResultsUserView");
    entriesUserView = named<QCheckBox>(groupOptions_2, "entriesUserView");
    lockWhenImported = named<QCheckBox>(groupOptions_2, "lockWhenImported");
    // A box in this list gets both its place in the layout and the connection to
    // checkbox_stateChanged. A new option belongs here unless, like lockWhenImported, it has to
    // stay out of that slot.
    optionBoxes = {courseAllowResume, testAllowTempoChange, courseFeedback, courseResultsShowEnd, courseResultsUserView, entriesUserView};
    for (QCheckBox *b : qAsConst(optionBoxes))
        optionLayout->addWidget(b);
    optionLayout->addWidget(lockWhenImported);
    addRow(labelOptions, "labelOptions", groupOptions_2);
    groupResults = named<QWidget>(courseDetailsContents, "groupResults");
    auto *resultLayout = new QVBoxLayout(groupResults);
    resultLayout->setContentsMargins(0, 0, 0, 0);
    rbScoreDisplayQuestionDetailedFull = named<QRadioButton>(groupResults, "rbScoreDisplayQuestionDetailedFull");
    rbScoreDisplayQuestionQtyDetailedFull = named<QRadioButton>(groupResults, "rbScoreDisplayQuestionQtyDetailedFull");
    rbScoreDisplayNone = named<QRadioButton>(groupResults, "rbScoreDisplayNone");
    for (QRadioButton *rb : {rbScoreDisplayQuestionDetailedFull, rbScoreDisplayQuestionQtyDetailedFull, rbScoreDisplayNone})
        resultLayout->addWidget(rb);
    // This row sits inside the results field, so it has no label in the left column and can be
    // hidden without touching the score choices above it.
    groupLtiResultAttemptType = named<QWidget>(groupResults, "groupLtiResultAttemptType");
    auto *ltiLayout = new QHBoxLayout(groupLtiResultAttemptType);
    ltiLayout->setContentsMargins(0, 0, 0, 0);
    labelLtiResultAttemptType = named<QLabel>(groupLtiResultAttemptType, "labelLtiResultAttemptType");
    comboLtiResultAttemptType = named<TComboBox>(groupLtiResultAttemptType, "comboLtiResultAttemptType");
    ltiLayout->addWidget(labelLtiResultAttemptType);
    ltiLayout->addWidget(comboLtiResultAttemptType);
    ltiLayout->addStretch();
    resultLayout->addWidget(groupLtiResultAttemptType);
    addRow(labelResults, "labelResults", groupResults);
    groupPlatform = rowGroup("groupPlatform");
    platformDesktop = named<QRadioButton>(groupPlatform, "platformDesktop");
    platformBrowser = named<QRadioButton>(groupPlatform, "platformBrowser");
    btnInfoPlatform = named<QToolButton>(groupPlatform, "btnInfoPlatform");
    btnInfoPlatform->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    for (QWidget *w : std::initializer_list<QWidget *>{platformDesktop, platformBrowser, btnInfoPlatform})
        groupPlatform->layout()->addWidget(w);
    static_cast<QHBoxLayout *>(groupPlatform->layout())->addStretch();
    addRow(labelPlatform, "labelPlatform", groupPlatform);
    groupOptions = rowGroup("groupOptions");
    courseCopyright = named<TTextEdit>(groupOptions, "courseCopyright");
    courseCopyright->setFixedHeight(60);
    courseCopyright->setTabChangesFocus(true);
    courseCopyright->setAcceptRichText(false);
    groupOptions->layout()->addWidget(courseCopyright);
    addRow(labelCopyright, "labelCopyright", groupOptions);
    // After thirteen rows, numbered 0 to 12, row stands at 13. Giving that empty row all the
    // stretch pushes the fields to the top when the view is taller than they are.
    grid->setRowStretch(row, 1);
    courseDetails->setWidget(courseDetailsContents);
    right->addWidget(courseDetails, 1);

    // The actions are children of the page and not of the menus, because one action may be used
    // outside its menu and the constructor changes several of them directly.
    actionImportCourse = formAction(this, "actionImportCourse");
    actionExportCourse = formAction(this, "actionExportCourse");
    actionResClearCourseAll = formAction(this, "actionResClearCourseAll");
    actionSelectAllClasses = formAction(this, "actionSelectAllClasses");
    actionSelectNoClasses = formAction(this, "actionSelectNoClasses");
    actionDisableClassCourses = formAction(this, "actionDisableClassCourses");
    actionShowKorvunCourses = formAction(this, "actionShowKorvunCourses", true);
    actionShowCustomCourses = formAction(this, "actionShowCustomCourses", true);
    actionShowAllCountries = formAction(this, "actionShowAllCountries", true);
    // setMenu doesn't take ownership, so the button is made the menu's parent and deletes it.
    // InstantPopup opens the menu on a plain click, as the button has no action of its own.
    courseMenu = new QMenu(btnMiscCourseMenu);
    courseMenu->addAction(actionImportCourse);
    courseMenu->addAction(actionExportCourse);
    courseMenu->addSeparator();
    courseMenu->addAction(actionResClearCourseAll);
    courseMenu->addSeparator();
    courseMenu->addAction(actionShowKorvunCourses);
    courseMenu->addAction(actionShowCustomCourses);
    courseMenu->addAction(actionShowAllCountries);
    btnMiscCourseMenu->setMenu(courseMenu);
    btnMiscCourseMenu->setPopupMode(QToolButton::InstantPopup);
    classesMenu = new QMenu(btnMiscCourseClassesMenu);
    classesMenu->addAction(actionSelectAllClasses);
    classesMenu->addAction(actionSelectNoClasses);
    classesMenu->addSeparator();
    classesMenu->addAction(actionDisableClassCourses);
    btnMiscCourseClassesMenu->setMenu(classesMenu);
    btnMiscCourseClassesMenu->setPopupMode(QToolButton::InstantPopup);
}

// The internal page counts as a course page here, so it gets the course wording and not the test
// wording.
bool TAdminCoursesPage::isTestPage() const
{
    return pageId() == ADMIN_COURSE_TEST;
}

// Sets the texts that are the same on all pages and then lets applyPageTexts add those that depend
// on the page. It can run again at any time, and retranslate uses it after a language change.
void TAdminCoursesPage::retranslateForm()
{
    cbFilterCourse->setText(TCoursesFormTexts::tr("Courses"));
    cbFilterTest->setText(TCoursesFormTexts::tr("Tests"));
    cbFilterLessons->setText(TCoursesFormTexts::tr("Lessons"));
    courseFilterType->setTitle(TCoursesFormTexts::tr("Show..."));
    labelClasses->setText(TCoursesFormTexts::tr("Classes"));
    labelName->setText(TCoursesFormTexts::tr("Name:"));
    labelDescription->setText(TCoursesFormTexts::tr("Description:"));
    labelGroup->setText(TCoursesFormTexts::tr("Group:"));
    labelCopyright->setText(TCoursesFormTexts::tr("Copyright:"));
    rbTypeCourse->setText(TCoursesFormTexts::tr("Course"));
    rbTypeTest->setText(TCoursesFormTexts::tr("Test"));
    rbTypeLessons->setText(TCoursesFormTexts::tr("Lessons"));
    labelApplication->setText(TCoursesFormTexts::tr("Application:"));
    labelLessonTopic->setText(TCoursesFormTexts::tr("Topic:"));
    labelAttempts->setText(TCoursesFormTexts::tr("Attempts:"));
    labelAttemptsMax->setText(TCoursesFormTexts::tr("(maximum)"));
    labelAttemptsHelp->setText(TCoursesFormTexts::tr("(minimum is limited due to existing results)"));
    testAllowTempoChange->setText(TCoursesFormTexts::tr("Allow tempo to be changed"));
    courseFeedback->setText(TCoursesFormTexts::tr("Show correct/incorrect feedback"));
    courseResultsShowEnd->setText(TCoursesFormTexts::tr("Show results upon completion"));
    courseResultsUserView->setText(TCoursesFormTexts::tr("Allow students to view results"));
    entriesUserView->setText(TCoursesFormTexts::tr("Allow students to view entries"));
    lockWhenImported->setText(TCoursesFormTexts::tr("Read-only after being imported"));
    rbScoreDisplayQuestionDetailedFull->setText(
        TCoursesFormTexts::tr("Show question percentage and detailed percentage"));
    rbScoreDisplayQuestionQtyDetailedFull->setText(
        TCoursesFormTexts::tr("Show question count and detailed percentage"));
    rbScoreDisplayNone->setText(TCoursesFormTexts::tr("Scores not shown"));
    labelEntries->setText(TCoursesFormTexts::tr("Entries:"));
    labelTimeslots->setText(TCoursesFormTexts::tr("Timeslots:"));
    labelTimeLimit->setText(TCoursesFormTexts::tr("Time limit:"));
    labelResults->setText(TCoursesFormTexts::tr("Results:"));
    labelOptions->setText(TCoursesFormTexts::tr("Options:"));
    labelPlatform->setText(TCoursesFormTexts::tr("Platform:"));
    platformDesktop->setText(TCoursesFormTexts::tr("Desktop"));
    platformBrowser->setText(TCoursesFormTexts::tr("Desktop and Browser"));
    btnInfoPlatform->setToolTip(TCoursesFormTexts::tr("Platform information"));
    btnTimeLimit->setText(TCoursesFormTexts::tr("Time Limits..."));
    btnTimeslots->setText(TCoursesFormTexts::tr("Timeslots..."));
    btnEditEntries->setText(TCoursesFormTexts::tr("Entries..."));
    btnAttachLti->setText(TCoursesFormTexts::tr("Attach"));
    actionSelectAllClasses->setText(TCoursesFormTexts::tr("Select all"));
    actionSelectNoClasses->setText(TCoursesFormTexts::tr("Select none"));
    applyPageTexts();
    setLtiTexts();
}

void TAdminCoursesPage::applyPageTexts()
{
    const bool t = isTestPage();
    // Both texts are translated before one is chosen, so each stays visible to the translation
    // tools as a literal. With "Delete Course" and "Delete Test" the tests page gets the second
    // and the other two pages get the first.
    auto pick = [t](const QString &course, const QString &test) { return t ? test : course; };
    // the page's message boxes carry its title
    setWindowTitle(pageId() == ADMIN_COURSE_FULL ? TCoursesFormTexts::tr("Course Editor")
                                                 : pick(TCoursesFormTexts::tr("Course Administration"),
                                                        TCoursesFormTexts::tr("Test Administration")));
    btnDeleteCourse->setToolTip(pick(TCoursesFormTexts::tr("Delete Course"), TCoursesFormTexts::tr("Delete Test")));
    btnRunCourse->setToolTip(pick(TCoursesFormTexts::tr("Preview Course"), TCoursesFormTexts::tr("Preview Test")));
    btnSettingsCourse->setToolTip(
        pick(TCoursesFormTexts::tr("Course Settings"), TCoursesFormTexts::tr("Test Settings")));
    btnEditEntries->setToolTip(TCoursesFormTexts::tr("Edit Entries"));
    btnMiscCourseMenu->setToolTip(
        pick(TCoursesFormTexts::tr("Open Course Menu"), TCoursesFormTexts::tr("Open Test Menu")));
    btnMiscCourseClassesMenu->setToolTip(TCoursesFormTexts::tr("Open Classes Menu"));
    actionDisableClassCourses->setText(pick(TCoursesFormTexts::tr("Disable all courses for selected class"),
                                            TCoursesFormTexts::tr("Disable all tests for selected class")));
    actionResClearCourseAll->setText(
        pick(TCoursesFormTexts::tr("Clear Course Results"), TCoursesFormTexts::tr("Clear Test Results")));
    actionExportCourse->setText(
        pick(TCoursesFormTexts::tr("Export Course..."), TCoursesFormTexts::tr("Export Test...")));
    actionImportCourse->setText(
        pick(TCoursesFormTexts::tr("Import Course..."), TCoursesFormTexts::tr("Import Test...")));
    labelCourseDetails->setText(pick(TCoursesFormTexts::tr("Course Details"), TCoursesFormTexts::tr("Test Details")));
    labelCourseList->setText(pick(TCoursesFormTexts::tr("Courses"), TCoursesFormTexts::tr("Tests")));
    labelCourseType->setText(pick(TCoursesFormTexts::tr("Course type:"), TCoursesFormTexts::tr("Test type")));
    actionShowKorvunCourses->setText(
        pick(TCoursesFormTexts::tr("Show included courses"), TCoursesFormTexts::tr("Show included tests")));
    actionShowCustomCourses->setText(
        pick(TCoursesFormTexts::tr("Show custom courses"), TCoursesFormTexts::tr("Show custom tests")));
    actionShowAllCountries->setText(pick(TCoursesFormTexts::tr("Show courses from all countries"),
                                         TCoursesFormTexts::tr("Show tests from all countries")));
    courseAllowResume->setText(pick(TCoursesFormTexts::tr("Allow course to be resumed later"),
                                    TCoursesFormTexts::tr("Allow test to be resumed later")));
    applySchoolSwitches();
}

// The internal page has no help address and falls through to the default, which returns an empty
// string.
QString TAdminCoursesPage::helpPath() const
{
    switch (pageId()) {
    case ADMIN_COURSE_COURSE:
        return QStringLiteral("/main/courses.html");
    case ADMIN_COURSE_TEST:
        return QStringLiteral("/main/tests.html");
    default:
        return QString();
    }
}

void TAdminCoursesPage::fillLessonTopics()
{
    // the topics this program mode shows (no school topics of the other program), by name in the language
    const int current = comboLessonTopic->count() > 0 ? comboLessonTopic->currentValue(0) : 0;
    // The chosen topic was read before this point because setList replaces the entries; passing it
    // on keeps the selection when only the language changed. On the first fill the box is empty
    // and 0 is used. Without a topic manager the list stays empty.
    TValueNameList topics;
    if (const QSharedPointer<TTopicManager> manager = session()->topicManager())
        for (const auto &t : manager->allTopicNames(manager->allTopics))
            topics << TValueName(t.first, t.second);
    comboLessonTopic->setList(topics, current, 0);
}

// The lists are rebuilt from what the session already holds, without reading the database again.
// refreshCourseList goes back to the current course, so the user keeps their place.
void TAdminCoursesPage::retranslate()
{
    retranslateForm();
    fillLessonTopics();
    refreshClassList();
    refreshCourseList();
}

// Storing the details is the condition for leaving. The page asks itself the same question before
// it shows another course or applies a new filter.
bool TAdminCoursesPage::canLeave()
{
    return storeDetails(true);
}

bool TAdminCoursesPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == courseDetailsContents && event->type() == QEvent::Resize) {
        // The room for the vertical scroll bar is added even while it is hidden, so its appearance
        // doesn't cover the fields. A hint of 500 with 17 for each of the two scroll bar measures
        // gives 534. Longer texts in another language resize the contents and so come back here.
        const int width = courseDetailsContents->sizeHint().width() + courseDetails->verticalScrollBar()->sizeHint().width()
                          + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        courseDetails->setMinimumWidth(width);
    }
    return TAdminPage::eventFilter(watched, event);
}

// Returns null for a missing list and for numbers of zero or less, which covers group headings, as
// they carry 0. The pointer belongs to the session's list, so look the course up again after a
// reload instead of keeping it.
TCourse *TAdminCoursesPage::findCourse(int courseNum) const
{
    const QSharedPointer<TCourseList> list = session()->courses();
    return list && courseNum > 0 ? list->findNum(courseNum) : nullptr;
}

// The page remembers a number and not a pointer, so the current course can be found again after
// the session has replaced its list. The result is null while nothing is selected.
TCourse *TAdminCoursesPage::currentCourse() const
{
    return findCourse(currentNum);
}

// Saving comes first, because the reload reads the courses afresh. The number has to be set before
// the reload too, since refreshCourseList uses it when the session reports the new list. Passing 0
// asks for the current course to be kept.
void TAdminCoursesPage::reloadAndSelect(int courseNum)
{
    saveCourses();
    reselectNum = courseNum;
    if (!session()->reloadCourses(true))
        showError(tr("We couldn't read course details."), session()->lastError());
}

// ---------------------------------------------------------------------------
// the class list

void TAdminCoursesPage::refreshClassList()
{
    TValueNameList names;
    if (const QSharedPointer<TClassList> classes = session()->classes())
        for (const TClass *k : *classes)
            names << TValueName(k->CLASS_NUM, k->CLASS_NAME);
    // The old value is put back instead of plain false, because the constructor calls this while
    // it is still loading and must stay in that state.
    const bool was = loading;
    loading = true;
    classList->setList(names, -1, -1, true);
    loading = was;
    // Replacing the list loses the ticks, so they are set again from the current course.
    checkCourseClasses();
}

// Without a current course an empty list is passed, which leaves no class ticked.
void TAdminCoursesPage::checkCourseClasses()
{
    const TCourse *c = currentCourse();
    classList->setCheckedValues(c ? c->classes : QList<int>());
}

// Changes the text of one entry instead of rebuilding the list, so the ticks needn't be set again.
void TAdminCoursesPage::classRenamed(int classNum, QString name)
{
    classList->setValueText(classNum, name);
}

// ---------------------------------------------------------------------------
// the course list

void TAdminCoursesPage::refreshCourseList()
{
    // If nobody asked for a certain course, the current one is kept. With reselectNum 0 and
    // currentNum 42, course 42 is looked for below.
    if (reselectNum == 0)
        reselectNum = currentNum;
    // Clearing and filling the tree changes its selection. Without the flag each such change would
    // try to store the details and show a course.
    loading = true;
    refreshAttachedCourse();
    TCourseFilter filter(session()->countryCode());
    filter.showCourses = cbFilterCourse->isChecked();
    filter.showTests = cbFilterTest->isChecked();
    filter.showLessons = cbFilterLessons->isChecked();
    filter.selection = filterSelection;
    // The tick counts only while the action is enabled. courseFilterClicked disables it when just
    // custom courses are shown but leaves the tick, so the choice is back when included courses
    // return.
    filter.allCountries = actionShowAllCountries->isEnabled() && actionShowAllCountries->isChecked();
    const int app = programSettings()->appNum;
    filter.hideHidden = !(app == 0 || app == 3);
    courseList->clear();
    QTreeWidgetItem *candidate = nullptr;
    QTreeWidgetItem *groupItem = nullptr;
    QString lastGroup;
    bool lastCustom = false;
    bool first = true;
    if (const QSharedPointer<TCourseList> list = session()->courses()) {
        for (const TCourse *c : *list) {
            // Leaves out courses marked as deleted, those the filter rejects, and translatable
            // ones whose name has no translation.
            if (c->deleted || !c->passesFilter(filter) || (c->isTranslatable() && c->nameUntranslated))
                continue;
            const bool custom = c->COURSE_NUM >= 1000000;
            QTreeWidgetItem *item;
            if (c->GROUP_NAME.isEmpty()) {
                item = courseList->addItem(nullptr, -1, c->COURSE_NAME, c->COURSE_NUM, 0);
                groupItem = nullptr;
                lastGroup.clear();
            } else {
                // Only neighbours share a heading, so the grouping relies on the order of the
                // session's list. A new heading starts when the group name changes, when the list
                // crosses from included to custom courses, or after a course without a group.
                // Courses 999999 and 1000000 of the same group therefore stand under two headings
                // of the same name.
                if (first || !groupItem || custom != lastCustom || c->GROUP_NAME != lastGroup) {
                    // A heading carries the value 0, which findCourse never resolves to a course.
                    groupItem = courseList->addItem(nullptr, -1, c->GROUP_NAME, 0, 0);
                    lastGroup = c->GROUP_NAME;
                }
                item = courseList->addItem(groupItem, -1, c->nameWithoutGroup(), c->COURSE_NUM, 0);
            }
            // The second test keeps an attachedCourseNum of 0, meaning nothing is attached, from
            // ever marking a row.
            if (c->COURSE_NUM == attachedCourseNum && attachedCourseNum > 0) {
                item->setText(0, item->text(0) + attachedSuffix);
                item->setForeground(0, QBrush(Qt::red));
            }
            // The first listed course is the fallback and the wanted one replaces it. For courses
            // 5, 8 and 9 with reselectNum 8 the candidate goes from 5 to 8 and stays there; if the
            // filter hides 8, it remains 5.
            if (!candidate || c->COURSE_NUM == reselectNum)
                candidate = item;
            lastCustom = custom;
            first = false;
        }
    }
    if (candidate && candidate->parent())
        candidate->parent()->setExpanded(true);
    // The flag is lifted before the selection is made, so that the selection handler shows the
    // course. currentNum is cleared first, which makes currentCourse return null until then, so
    // the old details aren't tied to a course during the change.
    loading = false;
    currentNum = 0;
    reselectNum = 0;
    // Making an item current that already is current sends no signal, and without a candidate
    // there is nothing to select, so both cases update the details directly. Otherwise the
    // selection handler does it.
    if (!candidate || courseList->currentItem() == candidate) {
        showSelectedCourse();
    } else {
        courseList->setCurrentItem(candidate);
        // Covers an item that became current without being selected, in which case the handler
        // can't be relied on to show it.
        if (!candidate->isSelected())
            showSelectedCourse();
    }
}

void TAdminCoursesPage::on_courseList_itemSelectionChanged()
{
    if (loading)
        return;
    // If the details can't be stored, the old selection has to return. That waits for a short
    // timer so the tree can finish handling the click first, and loading blocks further selection
    // changes until reselectCourse has run.
    if (courseList->currentItem() && !canLeave()) {
        loading = true;
        QTimer::singleShot(10, this, &TAdminCoursesPage::reselectCourse);
        return;
    }
    showSelectedCourse();
}

void TAdminCoursesPage::reselectCourse()
{
    // reset clears selection and current item without sending signals. currentNum still names the
    // course from before the click, because showSelectedCourse hasn't run for the new one.
    courseList->selectionModel()->reset();
    QTreeWidgetItem *item = currentNum > 0 ? courseList->findItem(currentNum, 0) : nullptr;
    if (item) {
        courseList->setCurrentItem(item);
        item->setSelected(true);
    }
    loading = false;
    // If the old course is no longer in the tree, the details are brought into line with the now
    // empty selection. This comes after the flag is lifted.
    if (!item)
        showSelectedCourse();
    clearHoverState(courseList);
}

// Collects the numbers of the selected rows. If the current course isn't among them, it replaces
// them all: with 5 and 8 selected and 9 current the result is just 9, while with 8 current it
// stays 5 and 8.
void TAdminCoursesPage::refreshSelectedNums()
{
    selectedNums.clear();
    for (QTreeWidgetItem *item : courseList->selectedItems())
        selectedNums << courseList->itemValue(item);
    const int current = courseList->currentItem() ? courseList->itemValue(courseList->currentItem()) : 0;
    if (current > 0 && !selectedNums.contains(current))
        selectedNums = {current};
}

void TAdminCoursesPage::courseFilterClicked()
{
    // Storing the details or reloading can show messages and let further events in. The guard
    // drops a second filter change that arrives during the first.
    if (filterGuard)
        return;
    filterGuard = true;
    if (canLeave()) {
        int selection;
        // At least one of the two kinds stays on: with custom courses off, included ones are
        // ticked again even if the user has just cleared them. The result is 0 for both, 1 for
        // included only and 2 for custom only.
        if (!actionShowCustomCourses->isChecked()) {
            actionShowKorvunCourses->setChecked(true);
            selection = 1;
        } else {
            selection = actionShowKorvunCourses->isChecked() ? 0 : 2;
        }
        // The country choice is disabled when only custom courses are shown.
        actionShowAllCountries->setEnabled(selection != 2);
        filterSelection = selection;
        // Passing 0 keeps the current course if the new filter still shows it; otherwise the first
        // listed course is selected.
        reloadAndSelect(0);
    } else {
        // The change was refused, so the ticks are rebuilt from the last accepted selection: 0
        // ticks both, 1 only the included courses, 2 only the custom ones.
        actionShowKorvunCourses->setChecked(filterSelection != 2);
        actionShowCustomCourses->setChecked(filterSelection != 1);
        actionShowAllCountries->setEnabled(filterSelection != 2);
    }
    filterGuard = false;
}

// A hook receives the same title, start and filter as the standard dialogs, plus the flag that
// tells saving from opening. The standard dialogs return an empty string when the user cancels, so
// callers have to check for that.
QString TAdminCoursesPage::chooseFile(const QString &title, const QString &start, bool save)
{
    const QString filter = tr("XML (*.xml);;All files (*.*)");
    if (coursesPageHooks().fileDialog)
        return coursesPageHooks().fileDialog(this, title, start, filter, save);
    return save ? QFileDialog::getSaveFileName(this, title, start, filter)
                : QFileDialog::getOpenFileName(this, title, start, filter);
}

// Blocks until the dialog is finished unless a runner takes its place, whose return value then
// counts as the dialog's result. The dialog isn't deleted here and stays with the caller.
int TAdminCoursesPage::runDialog(QDialog *dialog)
{
    if (coursesPageHooks().dialogRunner)
        return coursesPageHooks().dialogRunner(dialog);
    return dialog->exec();
}
