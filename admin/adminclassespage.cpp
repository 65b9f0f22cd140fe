/*
 * Runs the page where classes are listed, edited, created, copied, deleted and cleared of results,
 * with the users of the selected class beside them. The class objects of the session hold the
 * data: updateDetails() copies them into the editors, and validateAndSave() copies the editors
 * back before the page moves on. With one class selected, edits wait for that call; with several,
 * the change handlers store them at once in the selected classes. m_loading marks changes made by
 * the program, so that the handlers do not take them for the user's. Reloads come back as session
 * signals that refill the lists.
 */
#include "admin/adminclassespage.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/adminregistry.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "users/user.h"
#include "users/userlist.h"
#include "widgets/combobox.h"
#include "widgets/namedefaulteditor.h"
#include "widgets/progress.h"
#include "widgets/tablewidget.h"

namespace {

// The factory lives in a function-local static, so it exists from the first call, whichever file
// asks first. The reference lets setUsersPageFactory() replace it; until then it is empty and
// tests as false.
TAdminClassesPage::UsersPageFactory &usersPageFactory()
{
    static TAdminClassesPage::UsersPageFactory factory;
    return factory;
}

// Works like usersPageFactory(): empty until set, and read by buildForm(), so a factory set later
// affects only pages built afterwards.
TAdminClassesPage::SyllabusEditorFactory &syllabusEditorFactory()
{
    static TAdminClassesPage::SyllabusEditorFactory factory;
    return factory;
}

// Gives the form's texts the translation context "adminClassesPage", which differs from that of
// the page's own tr(). Moving a text from one to the other loses its translation, because Qt looks
// texts up by context.
struct TAdminClassesPageTexts
{
    Q_DECLARE_TR_FUNCTIONS(adminClassesPage)
};

// Turns the session's number and name pairs into the list type the combo box takes, in the same
// order.
TValueNameList toValueNames(const TNumberNameList &list)
{
    TValueNameList out;
    for (const auto &p : list)
        out.append(TValueName(p.first, p.second));
    return out;
}

// Shown beside the classes when no users page is registered: the users of
// the selected class.
class TClassUsersList : public TAdminPage
{
    Q_OBJECT
public:
    // Passing this as the context object ends both connections when the list is destroyed, so the
    // lambdas cannot run on a dead widget.
    TClassUsersList(TAppSession *session, QWidget *parent) : TAdminPage(ADMIN_USER, session, parent)
    {
        auto *layout = new QVBoxLayout(this);
        m_title = new QLabel(this);
        m_title->setObjectName(QStringLiteral("labelUserList"));
        m_title->setProperty("style", QStringLiteral("pageSubHeading"));
        m_list = new QListWidget(this);
        m_list->setObjectName(QStringLiteral("userList"));
        layout->addWidget(m_title);
        layout->addWidget(m_list);
        // A rename of another class is ignored. For the shown class only the heading changes, and
        // the user rows stay.
        connect(session, &TAppSession::classRenamed, this, [this](int classNum, const QString &name) {
            if (classNum == m_classNum)
                setClassName(name);
        });
        // The enabled state doubles as memory: classSelected() disables the list for a multiple
        // selection, so !isEnabled() hands the same flag back when the rows are read again.
        connect(session, &TAppSession::usersReloaded, this, [this] { classSelected(m_classNum, !isEnabled()); });
    }
    // Filling the list again also sets the heading anew, which is the one translated text here.
    void retranslate() override { classSelected(m_classNum, !isEnabled()); }
    // The list edits nothing, so it never holds up validateAndSave() of the page beside it.
    bool canLeave() override { return true; }
    QStringList userNames() const
    {
        QStringList names;
        for (int i = 0; i < m_list->count(); ++i)
            names << m_list->item(i)->text();
        return names;
    }

public slots:
    // Has to stay a slot with exactly this signature, since the classes page connects to it by its
    // text. With several classes selected the users of the current one are still listed, but
    // disabled.
    void classSelected(int classNum, bool multipleSelected)
    {
        m_classNum = classNum;
        setEnabled(!multipleSelected);
        m_list->clear();
        for (const auto &user : session()->userNameList(false, false, classNum, 0))
            m_list->addItem(user.second);
        // The class list may be missing, or may no longer hold the number; both cases end in an
        // empty name and so in the plain "Users" heading.
        const TClass *cls = session()->classes() ? session()->classes()->findNum(classNum) : nullptr;
        setClassName(cls ? cls->CLASS_NAME : QString());
    }

private:
    void setClassName(const QString &name)
    {
        m_title->setText(name.isEmpty() ? tr("Users") : tr("Users in %1").arg(name));
    }
    QLabel *m_title;
    QListWidget *m_list;
    int m_classNum = 0;
};

// Ties the page id ADMIN_USER_CLASS to this page. The title is only marked for translation here,
// in the context "TAdminPage", and not yet translated.
class TAdminClassesPageADMIN_USER_CLASS : public TAdminPageFactory
{
public:
    TAdminClassesPageADMIN_USER_CLASS()
        : TAdminPageFactory(ADMIN_USER_CLASS, QStringLiteral("people"), QT_TRANSLATE_NOOP("TAdminPage", "People"))
    {
    }
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        return new TAdminClassesPage(pageId(), session, parent);
    }
};

// Builds a button whose object name has two uses: it is the key for the registered image, and
// connectSlotsByName() finds slots such as on_btnNewClass_clicked() by it. The standard icon is
// taken when there is no registry or it has no image for the name.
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

// The object name links the action to its on_..._triggered() slot. The text comes later, from
// retranslateForm().
QAction *formAction(QObject *parent, const char *name)
{
    auto *a = new QAction(parent);
    a->setObjectName(QLatin1String(name));
    return a;
}

} // namespace

// The static factory is built on the first call and lives until the program ends; further calls do
// nothing.
void registerClassesPage()
{
    static TAdminClassesPageADMIN_USER_CLASS factory;
    Q_UNUSED(factory)
}

// Has to be called before a page is built, as buildForm() asks for the editor once.
void TAdminClassesPage::setSyllabusEditorFactory(SyllabusEditorFactory factory)
{
    syllabusEditorFactory() = std::move(factory);
}

// Has to be called before a page is built, because the constructor creates the users page. A
// factory set here goes before one registered under ADMIN_USER.
void TAdminClassesPage::setUsersPageFactory(UsersPageFactory factory)
{
    usersPageFactory() = std::move(factory);
}

// Builds the form, puts the users page beside it, connects the session's signals and then reads
// the data. m_loading is true from the start, so filling the widgets neither saves nor reacts to
// selections.
TAdminClassesPage::TAdminClassesPage(int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent)
{
    // One byte for each option box, by the same index as m_optionCheckBoxes; a 1 means that the
    // selected classes differ in that option. Another box needs another byte here.
    m_optionMixed = QByteArray(1, 0);
    m_loading = true;
    m_newClassName = tr(" < NEW CLASS > ");
    // Without a current user the number keeps its earlier value, and the reading below falls back
    // to class 1 if it is not positive.
    if (session->currentUser())
        m_currentClassNum = session->currentUser()->CLASS_NUM;
    buildForm();
    // The position in this list is the option number that checkbox_stateChanged() passes to flag()
    // and setFlag(), so "hidden" must stay at index 0.
    m_optionCheckBoxes << hidden;
    for (QCheckBox *box : qAsConst(m_optionCheckBoxes))
        connect(box, &QCheckBox::stateChanged, this, &TAdminClassesPage::checkbox_stateChanged);
    // Zero or less from the database means that no limit is set on the field here.
    const int maxChars = classNameMaxChars(session->mainDatabase());
    if (maxChars > 0)
        class_name->setMaxLength(maxChars);

    // the users page beside the classes
    TAdminPage *users = nullptr;
    // Three sources are tried in turn: the factory set from outside, the page registered for
    // ADMIN_USER, and at last the plain list, so that m_usersPage is set in the end.
    if (usersPageFactory())
        users = usersPageFactory()(session, this);
    else if (TAdminPageFactory *f = TAdminPageFactory::find(ADMIN_USER))
        users = f->create(session, this);
    if (!users)
        users = new TClassUsersList(session, this);
    m_usersPage = users;
    users->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
    // The cast relies on buildForm() having installed a QHBoxLayout on this page, so buildForm()
    // must run first. The stretch of 2 against 1 for the classes shares free width one to two: of
    // 900 spare pixels the users get 600.
    static_cast<QHBoxLayout *>(layout())->addWidget(users, 2);
    // The text form of connect is needed because TAdminPage, the type of the pointer, is all that
    // is known of the users page; the slot is looked up at run time. Being queued, it runs after
    // updateDetails() and its caller have finished.
    connect(this, SIGNAL(classSelected(int, bool)), users, SLOT(classSelected(int, bool)), Qt::QueuedConnection);

    // Queued, so a reload begun inside a handler, such as the one for deleting, refills the list
    // after that handler has returned and not in the middle of it.
    connect(session, &TAppSession::classesReloaded, this, &TAdminClassesPage::refreshClassList, Qt::QueuedConnection);
    connect(session, &TAppSession::syllabiReloaded, this, &TAdminClassesPage::refreshSyllabusList, Qt::QueuedConnection);
    connect(session, &TAppSession::usersReloaded, this, &TAdminClassesPage::refreshUserList);
    connect(session, &TAppSession::classRenamed, this, &TAdminClassesPage::classRenamed);
    connect(session, &TAppSession::syllabusRenamed, this, &TAdminClassesPage::syllabusRenamed);
    connect(session, &TAppSession::userRenamed, this, &TAdminClassesPage::userRenamed);

    // Syllabi already held by the session are used as they are; only a missing or empty list is
    // read.
    if ((!session->syllabi() || session->syllabi()->isEmpty()) && !session->reloadSyllabi(true)) {
        showError(tr("We couldn't read syllabus details."), session->lastError());
        // This return leaves m_loading true, so the edit handlers do nothing and validateAndSave()
        // answers true until updateDetails() clears the flag.
        return;
    }
    refreshSyllabusList();
    // the teachers and the users of the class shown first; the users page
    // reads the others when it shows them
    if (!session->loadUsersOfClass(m_currentClassNum > 0 ? m_currentClassNum : 1)) {
        showError(tr("We couldn't read user details."), session->lastError());
        return;
    }
    refreshUserList();
    // Cleared before the class list is filled, because selecting the first row must reach
    // updateDetails(), which fills the editors.
    m_loading = false;
    if (!session->classes() || session->classes()->isEmpty()) {
        if (!session->reloadClasses(true)) {
            showError(tr("We couldn't read class details."), session->lastError());
            return;
        }
        // the syllabi the classes use are listed whatever their translation
        refreshSyllabusList();
    }
    refreshClassList();
    // the class shown first when the user's own is not listed
    if (m_currentClassNum > 0 && !session->loadUsersOfClass(m_currentClassNum))
        showError(tr("We couldn't read user details."), session->lastError());
}

TAdminClassesPage::~TAdminClassesPage() = default;

// Creates the widgets, menus and actions once, without texts. The object names are part of the
// function: connectSlotsByName() at the end joins them to the on_..._... slots, so a renamed
// object silently loses its handler.
void TAdminClassesPage::buildForm()
{
    setObjectName(QStringLiteral("adminClassesPage"));
    auto *mainLayout = new QHBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(20);
    groupClassList = new QGroupBox(this);
    groupClassList->setObjectName(QStringLiteral("groupClassList"));
    mainLayout->addWidget(groupClassList, 1);
    auto *grid = new QGridLayout(groupClassList);
    grid->setObjectName(QStringLiteral("gridLayout_4"));
    grid->setContentsMargins(0, 0, 0, 0);

    auto *header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("horizontalLayoutMain"));
    labelClassList = new QLabel(groupClassList);
    labelClassList->setObjectName(QStringLiteral("labelClassList"));
    labelClassList->setProperty("style", QStringLiteral("pageSubHeading"));
    header->addWidget(labelClassList);
    header->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *actionsGroup = new QWidget(groupClassList);
    actionsGroup->setObjectName(QStringLiteral("actionsGroup"));
    auto *actionsLayout = new QHBoxLayout(actionsGroup);
    actionsLayout->setObjectName(QStringLiteral("actionsLayout"));
    actionsLayout->setContentsMargins(0, 0, 0, 0);
    btnNewClass = toolButton(actionsGroup, "btnNewClass", QStyle::SP_FileIcon);
    btnDeleteClass = toolButton(actionsGroup, "btnDeleteClass", QStyle::SP_TrashIcon);
    btnCopyClass = toolButton(actionsGroup, "btnCopyClass", QStyle::SP_FileDialogNewFolder);
    btnSettingsClassMenu = toolButton(actionsGroup, "btnSettingsClassMenu", QStyle::SP_FileDialogDetailedView);
    btnMiscClassMenu = toolButton(actionsGroup, "btnMiscClassMenu", QStyle::SP_FileDialogListView);
    for (QToolButton *b : {btnNewClass, btnDeleteClass, btnCopyClass, btnSettingsClassMenu, btnMiscClassMenu})
        actionsLayout->addWidget(b);
    header->addWidget(actionsGroup);
    grid->addLayout(header, 0, 0, 1, 4);

    classList = new TTableWidget(groupClassList);
    classList->setObjectName(QStringLiteral("classList"));
    classList->setColumnCount(1);
    classList->horizontalHeader()->hide();
    classList->verticalHeader()->hide();
    classList->horizontalHeader()->setStretchLastSection(true);
    classList->setShowGrid(false);
    classList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Extended selection is what makes multiple classes possible, and with it the second way of
    // saving, at once and for the whole selection.
    classList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    classList->setSelectionBehavior(QAbstractItemView::SelectRows);
    classList->setMinimumWidth(300);
    classList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    classList->setProperty("adjustDefaultRowSize", false);
    grid->addWidget(classList, 1, 0, 1, 4);

    auto *details = new QHBoxLayout;
    details->setObjectName(QStringLiteral("horizontalLayoutDetails"));
    labelDetails = new QLabel(groupClassList);
    labelDetails->setObjectName(QStringLiteral("label"));
    labelDetails->setProperty("style", QStringLiteral("pageSubHeading"));
    details->addWidget(labelDetails);
    details->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *actionsDetails = new QWidget(groupClassList);
    actionsDetails->setObjectName(QStringLiteral("actionsGroupDetails"));
    auto *actionsLayout2 = new QHBoxLayout(actionsDetails);
    actionsLayout2->setObjectName(QStringLiteral("actionsLayout_2"));
    actionsLayout2->setContentsMargins(0, 0, 0, 0);
    btnMiscClassDetailsMenu = toolButton(actionsDetails, "btnMiscClassDetailsMenu", QStyle::SP_FileDialogListView);
    actionsLayout2->addWidget(btnMiscClassDetailsMenu);
    details->addWidget(actionsDetails);
    grid->addLayout(details, 2, 0, 1, 4);

    auto *groupDetails = new QFrame(groupClassList);
    groupDetails->setObjectName(QStringLiteral("groupClassDetails"));
    groupDetails->setFrameShape(QFrame::Box);
    auto *detailsLayout = new QVBoxLayout(groupDetails);
    detailsLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *nameGroup = new QWidget(groupDetails);
    nameGroup->setObjectName(QStringLiteral("nameGroup"));
    auto *form = new QGridLayout(nameGroup);
    form->setObjectName(QStringLiteral("gridLayout"));
    form->setContentsMargins(0, 0, 0, 0);
    labelName = new QLabel(nameGroup);
    labelName->setObjectName(QStringLiteral("labelName"));
    class_name = new QLineEdit(nameGroup);
    class_name->setObjectName(QStringLiteral("class_name"));
    labelTeacher = new QLabel(nameGroup);
    labelTeacher->setObjectName(QStringLiteral("labelTeacher"));
    comboTeacher = new TComboBox(nameGroup);
    comboTeacher->setObjectName(QStringLiteral("comboTeacher"));
    comboTeacher->setMaxVisibleItems(8);
    labelSyllabi = new QLabel(nameGroup);
    labelSyllabi->setObjectName(QStringLiteral("labelSyllabi"));
    labelSyllabi->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Both no factory and a factory that returns null lead to the plain editor, so classSyllabus
    // is valid from here on.
    classSyllabus = syllabusEditorFactory() ? syllabusEditorFactory()(nameGroup) : nullptr;
    if (!classSyllabus)
        classSyllabus = new TNameDefaultEditor(nameGroup);
    classSyllabus->setObjectName(QStringLiteral("classSyllabus"));
    classSyllabus->setColumnCount(2);
    classSyllabus->setMinimumHeight(128);
    labelOptions = new QLabel(nameGroup);
    labelOptions->setObjectName(QStringLiteral("labelOptions"));
    hidden = new QCheckBox(nameGroup);
    hidden->setObjectName(QStringLiteral("hidden"));
    form->addWidget(labelName, 0, 0);
    form->addWidget(class_name, 0, 1);
    form->addWidget(labelTeacher, 1, 0);
    form->addWidget(comboTeacher, 1, 1);
    form->addWidget(labelSyllabi, 4, 0);
    form->addWidget(classSyllabus, 4, 1);
    form->addWidget(labelOptions, 5, 0);
    form->addWidget(hidden, 5, 1);
    detailsLayout->addWidget(nameGroup);
    grid->addWidget(groupDetails, 3, 0, 1, 4);

    // Each call places its second widget after its first, so the chain has to be written from the
    // start to the end of the wanted order.
    setTabOrder(classList, class_name);
    setTabOrder(class_name, comboTeacher);
    setTabOrder(comboTeacher, classSyllabus);
    setTabOrder(classSyllabus, hidden);
    setTabOrder(hidden, btnNewClass);
    setTabOrder(btnNewClass, btnDeleteClass);
    setTabOrder(btnDeleteClass, btnCopyClass);
    setTabOrder(btnCopyClass, btnSettingsClassMenu);
    setTabOrder(btnSettingsClassMenu, btnMiscClassMenu);

    actionResClearPractice = formAction(this, "actionResClearPractice");
    actionResClearTests = formAction(this, "actionResClearTests");
    actionResClearCourses = formAction(this, "actionResClearCourses");
    actionClassMetro = formAction(this, "actionClassMetro");
    actionClassTopics = formAction(this, "actionClassTopics");
    actionClassProfessor = formAction(this, "actionClassProfessor");
    actionClassSyllabusDefault = formAction(this, "actionClassSyllabusDefault");
    actionClassSyllabusAll = formAction(this, "actionClassSyllabusAll");

    // The menu is built without a parent and then given one together with Qt::Popup, since a plain
    // setParent() resets the window flags and would make it an ordinary child widget of the page.
    m_clearResultsMenu = new QMenu;
    m_clearResultsMenu->setParent(this, Qt::Popup);
    m_clearResultsMenu->addAction(actionResClearPractice);
    m_clearResultsMenu->addAction(actionResClearTests);
    m_clearResultsMenu->addAction(actionResClearCourses);
    m_classMenu = new QMenu(btnMiscClassMenu);
    m_classMenu->addMenu(m_clearResultsMenu);
    btnMiscClassMenu->setMenu(m_classMenu);
    // Instant popup opens the menu on a single press; these menu buttons have no click action of
    // their own.
    btnMiscClassMenu->setPopupMode(QToolButton::InstantPopup);
    m_classSettingsMenu = new QMenu(btnSettingsClassMenu);
    m_classSettingsMenu->addAction(actionClassMetro);
    m_classSettingsMenu->addAction(actionClassTopics);
    m_classSettingsMenu->addAction(actionClassProfessor);
    btnSettingsClassMenu->setMenu(m_classSettingsMenu);
    btnSettingsClassMenu->setPopupMode(QToolButton::InstantPopup);
    m_classDetailsMenu = new QMenu(btnMiscClassDetailsMenu);
    m_classDetailsMenu->addAction(actionClassSyllabusDefault);
    m_classDetailsMenu->addAction(actionClassSyllabusAll);
    btnMiscClassDetailsMenu->setMenu(m_classDetailsMenu);
    btnMiscClassDetailsMenu->setPopupMode(QToolButton::InstantPopup);
    // When launched through LTI, classes cannot be created, copied or deleted here, and the menu
    // for clearing results is hidden with them. The class settings and the syllabus menu remain.
    if (programSettings()->ltiLaunched) {
        btnMiscClassMenu->hide();
        btnNewClass->hide();
        btnDeleteClass->hide();
        btnCopyClass->hide();
    }
    retranslateForm();
    // Comes last, because only named children that exist at this moment are connected.
    QMetaObject::connectSlotsByName(this);
}

// Sets the fixed texts of the form, at the start and after each change of language. It touches no
// list contents; retranslate() refills those.
void TAdminClassesPage::retranslateForm()
{
    labelClassList->setText(TAdminClassesPageTexts::tr("Classes"));
    btnNewClass->setToolTip(TAdminClassesPageTexts::tr("New Class"));
    btnDeleteClass->setToolTip(TAdminClassesPageTexts::tr("Delete Class"));
    btnCopyClass->setToolTip(TAdminClassesPageTexts::tr("Copy Class"));
    btnSettingsClassMenu->setToolTip(TAdminClassesPageTexts::tr("Class Settings"));
    btnMiscClassMenu->setToolTip(TAdminClassesPageTexts::tr("Open Class Menu"));
    labelDetails->setText(TAdminClassesPageTexts::tr("Class Details"));
    btnMiscClassDetailsMenu->setToolTip(TAdminClassesPageTexts::tr("Open Class Menu"));
    labelName->setText(TAdminClassesPageTexts::tr("Name:"));
    labelTeacher->setText(TAdminClassesPageTexts::tr("Teacher:"));
    labelSyllabi->setText(TAdminClassesPageTexts::tr("Syllabi:"));
    labelOptions->setText(TAdminClassesPageTexts::tr("Options:"));
    hidden->setText(TAdminClassesPageTexts::tr("Hide class from students"));
    actionResClearPractice->setText(TAdminClassesPageTexts::tr("Practice"));
    actionResClearPractice->setToolTip(TAdminClassesPageTexts::tr("Clear practice results for selected classes"));
    actionResClearTests->setText(TAdminClassesPageTexts::tr("Test"));
    actionResClearTests->setToolTip(TAdminClassesPageTexts::tr("Clear test results for selected classes"));
    actionResClearCourses->setText(TAdminClassesPageTexts::tr("Courses"));
    actionResClearCourses->setToolTip(TAdminClassesPageTexts::tr("Clear course results for selected classes"));
    actionClassMetro->setText(TAdminClassesPageTexts::tr("Metronome and Controllers..."));
    actionClassTopics->setText(TAdminClassesPageTexts::tr("Topics, Levels and Retries..."));
    actionClassProfessor->setText(TAdminClassesPageTexts::tr("Professor..."));
    actionClassSyllabusDefault->setText(TAdminClassesPageTexts::tr("Select Complete syllabus only"));
    actionClassSyllabusDefault->setToolTip(TAdminClassesPageTexts::tr("Select Complete syllabus only"));
    actionClassSyllabusAll->setText(TAdminClassesPageTexts::tr("Select all syllabi"));
    actionClassSyllabusAll->setToolTip(TAdminClassesPageTexts::tr("Select all syllabi"));
    // This title depends on the selection, so updateDetails() sets it as well; both places have to
    // agree.
    m_clearResultsMenu->setTitle(multipleSelected() ? tr("Clear results for these classes")
                                                    : tr("Clear results for this class"));
}

QString TAdminClassesPage::helpPath() const
{
    return QStringLiteral("/main/people.html");
}

// Applies a new language to the form, the users page and the lists. The refills read the session's
// objects again and not the database.
void TAdminClassesPage::retranslate()
{
    // The old value is kept and put back, not simply set to false, so that a call made during
    // loading does not end the loading early.
    const bool was = m_loading;
    m_loading = true;
    retranslateForm();
    m_loading = was;
    if (m_usersPage)
        m_usersPage->retranslate();
    refreshSyllabusList();
    refreshClassList();
    m_newClassName = tr(" < NEW CLASS > ");
    // Value 0 is the "Not selected" entry that refreshUserList() puts first; replacing its text
    // leaves the chosen teacher alone.
    comboTeacher->replaceValueName(0, tr("Not selected"));
}

// Leaving counts as a save: the page holds the user back when the users page refuses, the class is
// not valid or the saving fails.
bool TAdminClassesPage::canLeave()
{
    return validateAndSave();
}

// Row heights are applied from here on. m_shown makes the refresh methods skip the fitting until
// the page has been shown once.
void TAdminClassesPage::showEvent(QShowEvent *event)
{
    m_shown = true;
    fitSyllabusHeight();
    fitClassListHeight();
    TAdminPage::showEvent(event);
}

// Keeps room for up to four rows at least and never lets the list grow past its contents, or past
// four rows if there are fewer. With rows of 30 pixels, 2 classes give 105 to 165 pixels and 10
// classes give 165 to 345. The extra 1.5 rows leave some slack.
void TAdminClassesPage::fitClassListHeight()
{
    const int n = classList->rowCount();
    // Without a row there is no height to measure, so the earlier limits stay.
    if (n == 0)
        return;
    const int h = classList->rowHeight(0);
    classList->setMinimumHeight(int(h * (qMin(n, 4) + 1.5)));
    classList->setMaximumHeight(int(h * (qMax(n, 4) + 1.5)));
}

// Sets only a minimum, for at most four rows: 3 syllabi of 24 pixels need 24 * 4.5 = 108, and 12
// syllabi need 132.
void TAdminClassesPage::fitSyllabusHeight()
{
    const int n = classSyllabus->rowCount();
    if (n == 0) {
        classSyllabus->setMinimumHeight(0);
        return;
    }
    classSyllabus->setMinimumHeight(int(classSyllabus->rowHeight(0) * (qMin(n, 4) + 1.5)));
}

// Fills the list from the session's classes and selects m_currentClassNum again. A method that
// wants another class shown after a reload therefore sets that number before it reloads.
void TAdminClassesPage::refreshClassList()
{
    const bool was = m_loading;
    m_loading = true;
    const TValueNameList names = session()->classes() ? session()->classes()->nameList(true) : TValueNameList();
    // Filling changes the selection several times; under m_loading the selection handler ignores
    // this, and the row to show is selected below in one step.
    const int row = classList->setList(names, m_currentClassNum, -1, false, 0);
    if (m_shown)
        fitClassListHeight();
    m_loading = was;
    m_refilling = true;
    // Selecting the row that is already current sends no signal, so the editors have to be
    // refreshed by hand. In the other case setCurrentCell() gets there through the selection
    // handler.
    if (row == classList->currentRow() || row >= classList->rowCount())
        updateDetails();
    else
        classList->setCurrentCell(row, 0);
    m_refilling = false;
}

// Fills the syllabus editor. Syllabi used by a class are passed along, so that they are listed
// even when the other rules of nameList() would leave them out.
void TAdminClassesPage::refreshSyllabusList()
{
    const bool was = m_loading;
    m_loading = true;
    TValueNameList names;
    if (session()->syllabi())
        names = session()->syllabi()->nameList(session()->countryCode(), skAll, 0, true,
                                               session()->classes() ? session()->classes()->syllabusNumsInUse()
                                                                    : QSet<int>());
    classSyllabus->setList(names, tr("Syllabus"));
    classSyllabus->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    if (m_shown)
        fitSyllabusHeight();
    m_loading = was;
    // the refilled rows are unchecked: show the classes' syllabi again, or the
    // next save would take every syllabus from the shown class
    if (!m_loading)
        updateDetails();
}

// Fills the teacher box again after users were read, without losing what is chosen in it. Entry 0,
// "Not selected", comes first and stands for no teacher.
void TAdminClassesPage::refreshUserList()
{
    const bool was = m_loading;
    m_loading = true;
    const bool lti = programSettings()->ltiLaunched;
    // Under LTI the setting for login names only is not applied.
    const bool loginOnly = programSettings()->FORMS_ONLY_LOGIN_NAME && !lti;
    TValueNameList list;
    list.append(TValueName(0, tr("Not selected")));
    list.append(toValueNames(session()->userNameList(loginOnly, lti, 0, 1)));
    // the teacher shown stays, chosen and not yet saved or stored
    const TClass *cls = session()->classes() ? session()->classes()->findNum(m_currentClassNum) : nullptr;
    // A first value of -1 is the blank entry for classes with different teachers. It is not part
    // of the new list, so it is noted here and put back after the filling.
    const bool mixed = comboTeacher->firstValueIs(-1);
    int shown = cls ? cls->USER_NUM : 0;
    // The choice in the box goes before the stored one: if the class has teacher 5 and the user
    // has just picked 8, then 8 stays. An empty box, as on the first filling, takes the stored 5.
    if (comboTeacher->count() > 0 && !mixed)
        shown = comboTeacher->currentValue(shown);
    comboTeacher->setList(list, qMax(0, shown), -1);
    if (mixed) {
        comboTeacher->insertItem(0, QString(), -1);
        comboTeacher->setCurrentIndex(0);
    }
    m_loading = was;
}

// Reads the selection from the list and shows it in the editors, buttons and users page. It writes
// to no class. Whatever m_loading was on entry, it is false on return.
void TAdminClassesPage::updateDetails()
{
    m_selectedClassNums = classList->selectedValues(0);
    const int current = classList->currentRow();
    m_currentClassNum = current >= 0 ? classList->valueAt(current, 0) : 0;
    // After a reset the list may have a current row and no selection at all; that row then counts
    // as a selection of one.
    if (current >= 0 && !m_selectedClassNums.contains(m_currentClassNum) && classList->selectionModel()
        && !classList->selectionModel()->hasSelection())
        m_selectedClassNums = {m_currentClassNum};
    // the current row first
    if (m_selectedClassNums.removeAll(m_currentClassNum) > 0)
        m_selectedClassNums.prepend(m_currentClassNum);
    m_loading = true;
    const TClassList *classes = session()->classes().data();
    // Stands in when there is no current class, so the code below needs no null tests and shows
    // the values of a default class.
    TClass blank;
    const TClass *cls = classes ? classes->findNum(m_currentClassNum) : nullptr;
    if (!cls)
        cls = &blank;
    const bool multiple = multipleSelected();
    m_optionMixed.fill(0);
    bool teachersDiffer = false;
    if (multiple && classes) {
        bool first = true;
        for (int num : qAsConst(m_selectedClassNums)) {
            const TClass *other = classes->findNum(num);
            if (!other)
                continue;
            // Teachers and options are compared with the current class. A single difference is
            // enough, for it means that the selection has no common value.
            if (other->USER_NUM != cls->USER_NUM)
                teachersDiffer = true;
            if (first)
                classSyllabus->setCheckedValues(other->syllabusNums, other->SYLLABUS_NUM);
            else
                classSyllabus->setSelection(other->syllabusNums, other->SYLLABUS_NUM);
            first = false;
            if (other->HIDDEN != cls->HIDDEN)
                m_optionMixed[0] = 1;
        }
    } else {
        classSyllabus->setCheckedValues(cls->syllabusNums, cls->SYLLABUS_NUM);
    }
    classSyllabus->fixDefault();

    class_name->setText(cls->CLASS_NAME);
    // The name can be edited for one existing class that may be deleted. Comparing with the
    // address of blank tells a missing class from a real one.
    const bool nameEnabled = cls->CAN_DELETE && !multiple && cls != &blank;
    class_name->setEnabled(nameEnabled);
    // A class just created still has the placeholder name, so it is selected for the user to type
    // over.
    if (nameEnabled && cls->CLASS_NAME == m_newClassName) {
        class_name->selectAll();
        class_name->setFocus();
    }

    // An earlier multiple selection may have left the blank entry behind; it has to go first, or
    // there could be two of them.
    if (comboTeacher->firstValueIs(-1))
        comboTeacher->removeItem(0);
    // With teachers 5 and 8 in the selection neither may appear as the common one, so a blank
    // entry of value -1 is shown. on_comboTeacher_currentIndexChanged() ignores that value.
    if (teachersDiffer) {
        comboTeacher->insertItem(0, QString(), -1);
        comboTeacher->setCurrentIndex(0);
    } else {
        comboTeacher->setCurrentValueOrFirst(cls->USER_NUM);
    }

    // The third state exists only while the classes differ. Otherwise it is switched off, so that
    // clicking goes between on and off alone.
    if (m_optionMixed.at(0)) {
        hidden->setTristate(true);
        hidden->setCheckState(Qt::PartiallyChecked);
    } else {
        hidden->setTristate(false);
        hidden->setChecked(cls->HIDDEN);
    }

    const bool rows = classList->rowCount() > 0;
    btnNewClass->setEnabled(!multiple);
    btnCopyClass->setEnabled(rows && !multiple);
    btnDeleteClass->setEnabled(rows);
    // Clearing results needs access level 2 besides a class in the list.
    m_clearResultsMenu->setEnabled(rows && session()->hasAccessLevel(2));
    btnSettingsClassMenu->setEnabled(rows && !multiple);
    btnDeleteClass->setToolTip(multiple ? tr("Delete Classes") : tr("Delete Class"));
    m_clearResultsMenu->setTitle(multiple ? tr("Clear results for these classes") : tr("Clear results for this class"));
    m_loading = false;
    // Sent after the flag is cleared and with the editors complete. The users page receives it
    // later, as that connection is queued.
    emit classSelected(m_currentClassNum, multiple);
}

// Moves the syllabus editor's state into one class and marks the class modified only on a real
// difference. It serves the single class being left as well as each class of a multiple selection.
void TAdminClassesPage::copyEditorInto(TClass *cls)
{
    // Starts from a copy of the class's own list, so that the list before and after can be
    // compared below.
    QList<int> nums = cls->syllabusNums;
    int defaultNum = -1;
    classSyllabus->getSelection(nums, defaultNum);
    // a syllabus the editor does not list (another country's) stays the class's
    for (int n : qAsConst(cls->syllabusNums))
        if (classSyllabus->rowOfValue(n, 0) < 0 && !nums.contains(n))
            nums.append(n);
    // The default must be one of the class's syllabi. With nums {20, 90} and an editor default of
    // 40, the stored default is kept if it is 20 or 90; otherwise 20 is taken. An empty list gives
    // 15.
    if (!nums.contains(defaultNum))
        defaultNum = nums.contains(cls->SYLLABUS_NUM) ? cls->SYLLABUS_NUM : (nums.isEmpty() ? 15 : nums.first());
    // Lists are compared with their order, so the same syllabi in another order count as a change
    // too.
    if (nums != cls->syllabusNums || defaultNum != cls->SYLLABUS_NUM) {
        cls->setSyllabusNums(nums, defaultNum);
        cls->modified = true;
    }
}

// Saves the class in the editors before the page does something else; true means that the caller
// may go on. Callers must stop on false, as the user has already been told why.
bool TAdminClassesPage::validateAndSave()
{
    // Nothing is waiting to be saved with no class, or with several, whose edits the change
    // handlers have already stored. During loading the editors may not match the class, so they
    // must not be copied.
    if (m_currentClassNum <= 0 || m_selectedClassNums.size() != 1 || m_loading)
        return true;
    // The users page is asked first, before any value of the class has been touched.
    if (m_usersPage && !m_usersPage->canLeave())
        return false;
    TClassList *classes = session()->classes().data();
    TClass *cls = classes ? classes->findNum(m_currentClassNum) : nullptr;
    if (!cls)
        return true;
    if (cls->CLASS_NAME != class_name->text()) {
        cls->CLASS_NAME = class_name->text();
        cls->modified = true;
    }
    if (cls->HIDDEN != hidden->isChecked()) {
        cls->HIDDEN = hidden->isChecked();
        cls->modified = true;
    }
    // The blank entry has the value -1, which becomes 0 here, the number for no teacher.
    const int teacher = qMax(0, comboTeacher->currentValue(0));
    if (cls->USER_NUM != teacher) {
        cls->USER_NUM = teacher;
        cls->modified = true;
    }
    copyEditorInto(cls);
    QString message = cls->validationError();
    // A negative index means that no other class has this name. The class's own number is passed
    // so that it is not found as its own duplicate.
    if (message.isEmpty() && classes->indexOfOtherWithName(cls->CLASS_NUM, cls->CLASS_NAME) >= 0)
        message = tr("You cannot have two classes with the same Class Name");
    if (!message.isEmpty()) {
        showWarning(messageTitle(), message);
        class_name->setFocus();
        return false;
    }
    // Also called when nothing has changed; which classes need writing is left to the session.
    return saveClassChanges();
}

// The one place where a failed saving of classes is reported for the editing methods, which use
// the answer to decide whether to go on.
bool TAdminClassesPage::saveClassChanges()
{
    if (session()->saveClasses())
        return true;
    showError(tr("We couldn't save class details."), session()->lastError());
    return false;
}

// Does not fill the list itself: the session announces the reload, and the queued connection then
// calls refreshClassList().
bool TAdminClassesPage::reloadClasses()
{
    if (session()->reloadClasses(true))
        return true;
    showError(tr("We couldn't read class details."), session()->lastError());
    return false;
}

// Saves first, since reading the classes again from the database would drop unsaved changes. A
// positive classNum becomes the class shown after the reload; otherwise the present one stays.
bool TAdminClassesPage::saveAndReload(int classNum)
{
    if (!saveClassChanges())
        return false;
    if (classNum > 0) {
        m_currentClassNum = classNum;
        // A failure here is reported but does not stop the reload, so the class list still comes
        // up to date.
        if (!session()->loadUsersOfClass(classNum))
            showError(tr("We couldn't read user details."), session()->lastError());
    }
    return reloadClasses();
}

// When this runs, the list already stands on the new row while m_currentClassNum and the editors
// still belong to the old class. That is why saving comes first and updateDetails() last; the
// other way round, the old edits would be lost.
void TAdminClassesPage::on_classList_itemSelectionChanged()
{
    if (m_loading)
        return;
    if (classList->currentRow() >= 0 && !validateAndSave()) {
        // The selection is not changed back from inside its own signal but 10 ms later. Until then
        // m_loading makes this handler and the edit handlers ignore what happens.
        m_loading = true;
        QTimer::singleShot(10, this, &TAdminClassesPage::reselectClass);
        return;
    }
    // the users of a class the teacher picks are read when first shown; a
    // refill of the list (after a reload the session announced) reads nothing
    const int current = classList->currentRow() >= 0 ? classList->valueAt(classList->currentRow(), 0) : 0;
    if (!m_refilling && current > 0 && !session()->loadUsersOfClass(current))
        showError(tr("We couldn't read user details."), session()->lastError());
    updateDetails();
}

// Goes back to the class that could not be saved. The editors are left as they are, so the user
// can correct the refused input.
void TAdminClassesPage::reselectClass()
{
    m_loading = true;
    // reset() clears selection and current row without sending signals, so the setCurrentCell()
    // below counts as a change even for the row that was current.
    if (classList->selectionModel())
        classList->selectionModel()->reset();
    const int row = classList->rowOfValue(m_currentClassNum, 0);
    if (row >= 0 && row != classList->currentRow()) {
        classList->setCurrentCell(row, 0);
        // The selection handler returns at once under m_loading, so the selected numbers are set
        // by hand.
        m_selectedClassNums = {m_currentClassNum};
    } else {
        updateDetails();
    }
    m_loading = false;
    // The silent reset does not make the view repaint, so the old selection could stay visible.
    classList->viewport()->update();
}

// A number that is not listed gives a negative row, for which selectClassRow() only refreshes the
// details.
void TAdminClassesPage::selectClassNum(int classNum)
{
    selectClassRow(classList->rowOfValue(classNum, 0));
}

// Changing to another row goes through the selection handler, which saves the old class first. A
// row that is current or out of range would not, so the details are refreshed directly.
void TAdminClassesPage::selectClassRow(int index)
{
    if (index < 0 || index == classList->currentRow() || index >= classList->rowCount()) {
        updateDetails();
        return;
    }
    classList->setCurrentCell(index, 0);
}

// Sent for typing only, not for setText(), so showing a class renames nothing. The name goes out
// through the session with each keystroke and comes back to classRenamed(), which updates the list
// row; CLASS_NAME is compared and set in validateAndSave().
void TAdminClassesPage::on_class_name_textEdited(const QString &text)
{
    if (m_loading || m_currentClassNum <= 0)
        return;
    session()->emitClassRenamed(m_currentClassNum, text);
}

// Changes only the text of the row. The class number, and with it the selection, stays the same.
void TAdminClassesPage::classRenamed(int classNum, const QString &name)
{
    classList->setValueText(classNum, name, 0);
}

void TAdminClassesPage::syllabusRenamed(int syllabusNum, const QString &name)
{
    classSyllabus->setValueText(syllabusNum, name);
}

void TAdminClassesPage::userRenamed(int userNum, const QString &name)
{
    comboTeacher->replaceValueName(userNum, name);
}

// Stores the teacher at once when two or more classes are selected. For one class the choice stays
// in the box until validateAndSave().
void TAdminClassesPage::on_comboTeacher_currentIndexChanged(int index)
{
    if (m_loading || m_selectedClassNums.size() < 2)
        return;
    const int teacher = comboTeacher->valueAt(index, -1);
    // "Not selected" (0) and the blank entry (-1) change nothing, so a teacher can be given to
    // several classes in one step but not taken away from them.
    if (teacher <= 0)
        return;
    TClassList *classes = session()->classes().data();
    for (int num : qAsConst(m_selectedClassNums)) {
        TClass *cls = classes ? classes->findNum(num) : nullptr;
        if (cls && cls->USER_NUM != teacher) {
            cls->USER_NUM = teacher;
            cls->modified = true;
        }
    }
    if (saveClassChanges() && comboTeacher->firstValueIs(-1)) {
        // All selected classes now have the same teacher, so the blank entry has no more use.
        // Removing it moves the current index, which m_loading keeps from being handled as another
        // choice.
        m_loading = true;
        comboTeacher->removeItem(0);
        m_loading = false;
    }
}

// Serves all the option boxes, telling them apart by sender(). For a single class the state waits
// for validateAndSave().
void TAdminClassesPage::checkbox_stateChanged(int value)
{
    if (m_loading || m_selectedClassNums.size() < 2)
        return;
    const int option = m_optionCheckBoxes.indexOf(qobject_cast<QCheckBox *>(sender()));
    // The partial state means "different", which cannot be stored in a class, so only on and off
    // go further.
    if (option < 0 || value == Qt::PartiallyChecked)
        return;
    const bool on = value == Qt::Checked;
    TClassList *classes = session()->classes().data();
    for (int num : qAsConst(m_selectedClassNums)) {
        TClass *cls = classes ? classes->findNum(num) : nullptr;
        if (cls && cls->flag(option) != on) {
            cls->setFlag(option, on);
            cls->modified = true;
        }
    }
    m_optionMixed[option] = 0;
    saveClassChanges();
}

// The same editor state goes into each selected class, but copyEditorInto() works per class, so
// each keeps its own syllabi that the editor does not list.
void TAdminClassesPage::on_classSyllabus_detailsChanged()
{
    if (m_loading || m_selectedClassNums.size() < 2)
        return;
    TClassList *classes = session()->classes().data();
    for (int num : qAsConst(m_selectedClassNums))
        if (TClass *cls = classes ? classes->findNum(num) : nullptr)
            copyEditorInto(cls);
    saveClassChanges();
}

void TAdminClassesPage::on_classSyllabus_itemSelectionChanged()
{
    const int num = classSyllabus->currentValue();
    setCopyright(session()->syllabi() ? session()->syllabi()->copyrightMessage(num) : QString());
}

// ---------------------------------------------------------------------------
// actions on whole classes

void TAdminClassesPage::showClassSettings(int tab)
{
    // Saved before the page changes, so the settings open on the class as just edited. The tabs
    // are 0 for metronome and controllers, 1 for topics and 2 for professor.
    if (m_currentClassNum > 0 && validateAndSave())
        emit showAdmin(ADMIN_CLASS_SETTINGS, qulonglong(tab), m_currentClassNum);
}

void TAdminClassesPage::on_actionClassMetro_triggered()
{
    showClassSettings(0);
}

void TAdminClassesPage::on_actionClassTopics_triggered()
{
    showClassSettings(1);
}

void TAdminClassesPage::on_actionClassProfessor_triggered()
{
    showClassSettings(2);
}

// Saves the class being edited, gets a free number from the database, stores a new class under it
// and shows that class with its name ready to be typed over.
void TAdminClassesPage::on_btnNewClass_clicked()
{
    TLongRunningTask task(session()->isCloudDatabase(), this, tr("Creating new class"), true,
                          TProgressForm::animHourglass, 0);
    if (!validateAndSave())
        return;
    TTaskResult result;
    const int num = newClassNum(result, session()->mainDatabase());
    // Numbers below 1 mean failure. The progress window is hidden first so that it does not cover
    // the message.
    if (num < 1) {
        if (task.window())
            task.window()->hideForm();
        showError(tr("We couldn't get new class number."), result);
        return;
    }
    auto *cls = new TClass;
    cls->CLASS_NUM = num;
    cls->CLASS_NAME = m_newClassName;
    cls->isNew = true;
    // A new class starts with all the syllabi listed in the editor, checked or not.
    QList<int> nums;
    for (int r = 0; r < classSyllabus->rowCount(); ++r)
        nums << classSyllabus->valueAt(r, 0);
    cls->syllabusNums = nums;
    // Keeps the default within the list: if the preset default is not among the syllabi, the first
    // one takes its place. With no syllabi listed the preset stays.
    if (!nums.contains(cls->SYLLABUS_NUM) && !nums.isEmpty())
        cls->SYLLABUS_NUM = nums.first();
    session()->classes()->add(cls);
    if (!session()->saveClasses()) {
        showError(tr("We couldn't save class details."), session()->lastError());
    } else {
        // Set only after the saving worked, so that the refilled list selects the new class.
        m_currentClassNum = num;
        reloadClasses();
    }
    class_name->selectAll();
    class_name->setFocus();
}

void TAdminClassesPage::on_btnCopyClass_clicked()
{
    // The copy is made from the database, so pending edits must be stored first or it would lack
    // them.
    if (m_currentClassNum <= 0 || !validateAndSave())
        return;
    if (!askYesNo(messageTitle(),
                  tr("Are you sure you wish to make a copy of this class?  Copying may take some time, depending on "
                     "your system performance and how complex the class settings are."),
                  QMessageBox::Yes))
        return;
    TTaskResult result;
    const int num = copyClass(result, m_currentClassNum, session()->mainDatabase());
    if (num < 1) {
        showError(tr("We couldn't copy class details."), result);
        return;
    }
    // Shows the copy, whose number becomes the current one there.
    saveAndReload(num);
}

// Checks that every selected class may be deleted, asks once, moves the users out and then saves
// users and classes together. There is no validateAndSave() here, so invalid input in a class does
// not prevent its deletion.
void TAdminClassesPage::on_btnDeleteClass_clicked()
{
    // Works on a copy, because m_selectedClassNums is rewritten whenever updateDetails() runs.
    const QList<int> selected = m_selectedClassNums;
    if (selected.isEmpty())
        return;
    // Has to be asked now, while the rows to be removed are still in the list.
    const int showAfter = classList->valueAfterRemoval(0);
    TClassList *classes = session()->classes().data();
    if (selected.size() == 1) {
        const QString name = classList->textOfValue(selected.first(), 0);
        const TClass *cls = classes ? classes->findNum(selected.first()) : nullptr;
        if (cls && !cls->CAN_DELETE) {
            showWarning(messageTitle(), tr("You may not delete the class '%1'.").arg(name));
            return;
        }
        if (!askYesNo(messageTitle(),
                      tr("Are you sure you wish to delete the '%1' class?").arg(name) + QLatin1Char('\n')
                          + tr("All users for this class will be reassigned to another class if they have several, "
                               "or the Default Class.")))
            return;
    } else {
        // One class that may not be deleted stops the whole action before anything has changed;
        // none of the others is deleted then.
        for (int num : selected) {
            const TClass *cls = classes ? classes->findNum(num) : nullptr;
            if (cls && !cls->CAN_DELETE) {
                showWarning(tr("Delete multiple classes"),
                            tr("You have selected multiple classes to delete, but you may not delete class '%1'.")
                                    .arg(cls->CLASS_NAME)
                                + QLatin1Char('\n') + tr("You can deselect that class, and try again."));
                return;
            }
        }
        if (!askYesNo(tr("Delete multiple classes"),
                      tr("Are you sure you wish to delete %1 classes?").arg(selected.size()) + QLatin1Char('\n')
                          + tr("All users for these classes will be reassigned to another class if they have "
                               "several, or the Default Class.")))
            return;
    }
    TLongRunningTask task(session()->isCloudDatabase(), this,
                          selected.size() == 1 ? tr("Deleting class") : tr("Deleting classes"), true,
                          TProgressForm::animHourglass, 0);
    // every member of the classes is moved, also those not read yet
    for (int num : selected)
        if (!session()->loadUsersOfClass(num)) {
            if (task.window())
                task.window()->hideForm();
            showError(tr("We couldn't read user details."), session()->lastResult());
            return;
        }
    // Remembers which classes were marked, so that exactly these marks can be taken back if the
    // saving fails.
    QList<TClass *> deleted;
    for (int num : selected) {
        if (TClass *cls = classes ? classes->findNum(num) : nullptr) {
            cls->deleted = true;
            deleted << cls;
            session()->users().removeClass(num);
        }
    }
    // users and classes change together, so that no user is left in a deleted class
    if (!session()->saveUsersAndClasses()) {
        if (task.window())
            task.window()->hideForm();
        for (TClass *cls : qAsConst(deleted))
            cls->deleted = false;
        // The error is copied before the users are read again, since that is another session
        // operation and may replace it.
        const TTaskResult failure = session()->lastError();
        // removeClass() has already changed the users in memory; reading them again brings back
        // the stored state.
        session()->rereadUsers(0);
        showError(tr("We couldn't save class details."), failure);
        return;
    }
    // Without a class to show next the number stays as it was, and refreshClassList() deals with
    // one that is no longer listed.
    if (showAfter > 0) {
        m_currentClassNum = showAfter;
        if (!session()->loadUsersOfClass(showAfter))
            showError(tr("We couldn't read user details."), session()->lastError());
    }
    reloadClasses();
}

// The kind is the index into both text tables and also picks the database call: 0 for practice, 1
// for tests, 2 for courses. Other values would read past the tables.
void TAdminClassesPage::clearResults(int kind)
{
    // The words are only marked for translation, as a static table may be built before the
    // language is known; tr() translates them on use.
    static const char *const words[] = {QT_TR_NOOP("PRACTICE"), QT_TR_NOOP("TEST"), QT_TR_NOOP("COURSE")};
    static const char *const failures[] = {
        QT_TR_NOOP("Unable to delete practice results for class id %1!"),
        QT_TR_NOOP("Unable to delete test results for class id %1!"),
        QT_TR_NOOP("Unable to delete course results for class id %1!"),
    };
    if (m_selectedClassNums.isEmpty() || !validateAndSave())
        return;
    const QString word = tr(words[kind]);
    bool yes;
    if (m_selectedClassNums.size() == 1) {
        // Both values go into one arg() call, which fills the places in a single pass. A class
        // name that contains "%1" is therefore shown as it is.
        yes = askYesNo(tr("Clear %1 results for single class").arg(word),
                       tr("Are you sure you wish to clear all the %1 results for class '%2'?")
                           .arg(word, classList->textOfValue(m_selectedClassNums.first(), 0)));
    } else {
        yes = askYesNo(tr("Clear %1 results for selected classes").arg(word),
                       tr("Are you sure you wish to clear all of the %1 results for %2 classes?")
                           .arg(word)
                           .arg(m_selectedClassNums.size()));
    }
    if (!yes)
        return;
    for (int num : qAsConst(m_selectedClassNums)) {
        TTaskResult result;
        bool ok = false;
        switch (kind) {
        case 0:
            ok = clearClassPractiseResults(result, num, session()->mainDatabase());
            break;
        case 1:
            ok = clearClassTestResults(result, num, session()->mainDatabase());
            break;
        default:
            ok = clearClassCourseResults(result, num, session()->mainDatabase());
            break;
        }
        // The first failure ends the loop and names the class, so the classes after it are not
        // touched.
        if (!ok) {
            showError(tr(failures[kind]).arg(num), result);
            return;
        }
    }
    emit session()->someResultsCleared();
}

void TAdminClassesPage::on_actionResClearPractice_triggered()
{
    clearResults(0);
}

void TAdminClassesPage::on_actionResClearTests_triggered()
{
    clearResults(1);
}

void TAdminClassesPage::on_actionResClearCourses_triggered()
{
    clearResults(2);
}

// Gives the selected classes the default syllabus alone. Unlike a change in the editor, it is
// stored at once for a single class too, and syllabi the editor does not list are dropped as well.
void TAdminClassesPage::on_actionClassSyllabusDefault_triggered()
{
    // Read straight from the list, so the action works on the rows selected now.
    m_selectedClassNums = classList->selectedValues(0);
    if (m_loading)
        return;
    TClassList *classes = session()->classes().data();
    for (int num : qAsConst(m_selectedClassNums)) {
        if (TClass *cls = classes ? classes->findNum(num) : nullptr) {
            cls->setSyllabusNums({DEFAULT_SYLLABUS_NUM}, DEFAULT_SYLLABUS_NUM);
            cls->modified = true;
        }
    }
    saveClassChanges();
    m_currentClassNum = classList->currentRowValue(0);
    if (const TClass *cls = classes ? classes->findNum(m_currentClassNum) : nullptr) {
        // The editor must show the new list, or the next validateAndSave() would write the old
        // checks back. m_loading keeps this update from being saved as an edit.
        m_loading = true;
        classSyllabus->setCheckedValues(cls->syllabusNums, cls->SYLLABUS_NUM);
        m_loading = false;
    }
}

// Gives the selected classes all syllabi for the session's country and keeps each class's own
// default. Without syllabi read, the list passed on is empty.
void TAdminClassesPage::on_actionClassSyllabusAll_triggered()
{
    m_selectedClassNums = classList->selectedValues(0);
    if (m_loading)
        return;
    QList<int> all;
    if (session()->syllabi())
        for (const TValueName &v : session()->syllabi()->nameList(session()->countryCode(), skAll, 0, false))
            all << v.value;
    TClassList *classes = session()->classes().data();
    for (int num : qAsConst(m_selectedClassNums)) {
        if (TClass *cls = classes ? classes->findNum(num) : nullptr) {
            // Replaces the list and does not add to it, so a syllabus that is missing from the
            // names collected above is no longer the class's.
            cls->setSyllabusNums(all, cls->SYLLABUS_NUM);
            cls->modified = true;
        }
    }
    saveClassChanges();
    m_currentClassNum = classList->currentRowValue(0);
    if (const TClass *cls = classes ? classes->findNum(m_currentClassNum) : nullptr) {
        m_loading = true;
        classSyllabus->setCheckedValues(cls->syllabusNums, cls->SYLLABUS_NUM);
        m_loading = false;
    }
}

#include "adminclassespage.moc"
