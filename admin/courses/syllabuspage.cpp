/*
 * Builds the administration page on which a school lists, edits, copies, deletes, imports and
 * exports its syllabuses, with a second page for the levels beside it. Choosing a row fills the
 * details from the session's cached record; leaving the row or starting an action copies the
 * fields back, asks the levels page, and saves the cached list in one transaction. After a stored
 * change the session reloads its list, and its signal refills the widget around m_currentSyllabus,
 * so that number has to be right before a reload. m_updating mutes the handlers while code fills
 * the widgets, m_busy guards the filter, and m_leavingLevels holds back a refill while the levels
 * are saved. Static setters can replace the levels page, options page, exchange functions and file
 * dialog, most of them before a page is built.
 */
#include "admin/courses/syllabuspage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/adminformgeneric.h"
#include "admin/adminregistry.h"
#include "core/utilities.h"
#include "courses/editors/syllabusentriespage.h"
#include "courses/editors/syllabusoptions.h"
#include "courses/schoolclass.h"
#include "database/dbtransaction.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "drills/topicmanager.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "theory/countries.h"
#include "widgets/listwidget.h"
#include "widgets/progress.h"

namespace {

// Replaceable parts shared by every page of the process. An empty entry means the built-in
// behaviour, except for export and import, which have none: their menu actions are then hidden.
struct TSyllabusPageHooks
{
    TAdminSyllabusPage::EntriesPageFactory entries;
    // Used only together with entries. Without both, showSyllabusDetails() looks for a
    // TSyllabusEntriesPage and calls its setSyllabus() instead.
    TAdminSyllabusPage::EntriesSyllabusFunction entriesSyllabus;
    TAdminSyllabusPage::OptionsPageFactory options;
    // Takes precedence whenever it is set; otherwise the caption comes from
    // TSyllabusOptionsPage::pageTitle(), provided the options page is of that class.
    TAdminSyllabusPage::OptionsTitleFunction optionsTitle;
    TAdminSyllabusPage::ExportFunction exportSyllabus;
    TAdminSyllabusPage::ImportFunction importSyllabus;
    TAdminSyllabusPage::FileDialogFunction fileDialog;
};

// The static is built on the first call, so a setter may run at any point of startup without
// depending on the order in which globals are constructed.
TSyllabusPageHooks &hooks()
{
    static TSyllabusPageHooks h;
    return h;
}

// Gives tr() the context adminSyllabusPage for the form's fixed texts. Messages elsewhere use the
// page class's own tr(), so moving a text from one to the other changes the context its
// translation is looked up in.
struct TAdminSyllabusPageTexts
{
    Q_DECLARE_TR_FUNCTIONS(adminSyllabusPage)
};

// The object name does two jobs: it is the key for the button image, and it is what
// connectSlotsByName() matches against on_<name>_clicked. Renaming a button therefore affects
// both.
QToolButton *toolButton(QWidget *parent, const char *name, QStyle::StandardPixmap fallback)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("style", QStringLiteral("btnTool"));
    // The registry may be absent or may have no image for this name; in both cases the button
    // falls back to the style's standard icon and is never left blank.
    IButtonImageRegistry *images = buttonImageRegistry();
    if (!images || !images->applyButtonImage(b, QLatin1String(name)))
        b->setIcon(b->style()->standardIcon(fallback));
    return b;
}

// The name must agree with the on_<name>_triggered slot, and the parent must be the page, since
// connectSlotsByName() searches only the page's descendants.
QAction *formAction(QObject *parent, const char *name)
{
    auto *a = new QAction(parent);
    a->setObjectName(QLatin1String(name));
    return a;
}

// Hands the base the page's id, internal name and title. The title is only marked for translation
// here, under the context TAdminPage, because no translation can be relied on when the factory is
// built.
class TAdminSyllabusPageADMIN_SYLLABUS : public TAdminPageFactory
{
public:
    TAdminSyllabusPageADMIN_SYLLABUS()
        : TAdminPageFactory(ADMIN_SYLLABUS, QStringLiteral("syllabus"), QT_TRANSLATE_NOOP("TAdminPage", "Syllabus"))
    {
    }
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        return new TAdminSyllabusPage(pageId(), session, parent);
    }
};

const Qt::WindowFlags adminFormFlags =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
    | Qt::WindowCloseButtonHint;

} // namespace

// The local static makes repeated calls harmless: the factory is constructed on the first one and
// then lives until the program ends.
void registerSyllabusPage()
{
    static TAdminSyllabusPageADMIN_SYLLABUS factory;
    Q_UNUSED(factory)
}

// Call this before a page is constructed, because the constructor picks the levels page once and
// keeps it. The second function tells that page which syllabus to show, with 0 for none.
void TAdminSyllabusPage::setEntriesPageFactory(EntriesPageFactory factory, EntriesSyllabusFunction setSyllabus)
{
    hooks().entries = std::move(factory);
    hooks().entriesSyllabus = std::move(setSyllabus);
}

// The factory is read when an options form is first needed and the form is then reused, so a later
// change does not reach a page that already has one. The title function is read at each opening.
void TAdminSyllabusPage::setOptionsPage(OptionsPageFactory factory, OptionsTitleFunction title)
{
    hooks().options = std::move(factory);
    hooks().optionsTitle = std::move(title);
}

// Set these before the page is built: buildForm() decides from them whether the import and export
// actions are visible, and does not look again.
void TAdminSyllabusPage::setExchangeFunctions(ExportFunction exportSyllabus, ImportFunction importSyllabus)
{
    hooks().exportSyllabus = std::move(exportSyllabus);
    hooks().importSyllabus = std::move(importSyllabus);
}

// Read at each file choice, so it can be set or replaced while a page is open.
void TAdminSyllabusPage::setFileDialog(FileDialogFunction function)
{
    hooks().fileDialog = std::move(function);
}

// ---------------------------------------------------------------------------

TAdminSyllabusPage::TAdminSyllabusPage(int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent)
{
    // Starts from the syllabus the session has current, so the first filling of the list looks for
    // that row.
    m_currentSyllabus = session->currentSyllabusNum();
    m_allTopicsEdition = programSettings()->appNum == 3;
    buildForm();
    actionShowCustomSyllabi->setChecked(true);
    actionShowKorvunSyllabi->setChecked(true);
    if (m_allTopicsEdition) {
        // With this ticked, refreshSyllabusList() takes visibleNameList() and does not restrict
        // the list to the session's country.
        actionShowAllCountries->setChecked(true);
    } else {
        for (QWidget *w : std::initializer_list<QWidget *>{labelCountry, comboCountry, lockWhenImported, labelCopyright, copyright})
            w->hide();
    }
    // A supplied factory gets this page as parent. The built-in page is created without one and
    // becomes a child when it is added to the layout below.
    TAdminPage *entries = hooks().entries ? hooks().entries(pageId, session, this) : nullptr;
    if (!entries) {
        auto *page = new TSyllabusEntriesPage(pageId, session);
        page->setOwnerPage(this);
        entries = page;
    }
    m_entriesPage = entries;
    // The cast relies on buildForm() having given the page a QHBoxLayout. Stretch 2 here against 1
    // for the list group gives the levels about two thirds of the spare width.
    static_cast<QHBoxLayout *>(layout())->addWidget(entries, 2);
    // Every later refill of the list hangs on this signal: the actions only change the data and
    // ask the session to reload.
    connect(session, &TAppSession::syllabiReloaded, this, &TAdminSyllabusPage::refreshSyllabusList);
    connect(session, &TAppSession::syllabusRenamed, this, &TAdminSyllabusPage::syllabusRenamed);
    // Connected to triggered and not toggled, because setChecked() raises only the latter. That
    // lets filterChanged() correct the ticks from code without calling itself.
    for (QAction *a : {actionShowKorvunSyllabi, actionShowCustomSyllabi, actionShowAllCountries})
        connect(a, &QAction::triggered, this, &TAdminSyllabusPage::filterChanged);
    // The levels page's requests to open another page or form are passed on as if this page had
    // made them.
    connect(entries, &TAdminPage::showAdmin, this, &TAdminPage::showAdmin);
    connect(entries, &TAdminPage::showAdminForm, this, &TAdminPage::showAdminForm);
    const int maxChars = TSqlQuery::fieldMaxChars(session->mainDatabase(), QStringLiteral("G_SYLLABUS"),
                                                  QStringLiteral("SYLLABUS_NAME"));
    // A result of 0 or less leaves the line edit's own limit in place, since a maximum length of 0
    // would stop all typing.
    if (maxChars > 0)
        edtSyllabusName->setMaxLength(maxChars);
    // Lowered only once the form, the levels page and the connections exist; filterChanged() does
    // nothing while m_busy is set.
    m_busy = false;
    m_updating = false;
    // The list is filled by a direct call, so the first display does not depend on this reload
    // raising syllabiReloaded.
    if (session->reloadSyllabi(false))
        refreshSyllabusList();
    else
        showError(tr("We couldn't read syllabus details."), session->lastError());
}

// The options form is created on the session's content frame and not on this page, so it would
// outlive the page. deleteLater() lets a running event handler of the form finish first.
TAdminSyllabusPage::~TAdminSyllabusPage()
{
    if (m_optionsForm)
        m_optionsForm->deleteLater();
}

// Creates the widgets and actions, then sets the texts, then connects the slots. The order matters
// at the end: both last steps need every widget and action to exist.
void TAdminSyllabusPage::buildForm()
{
    setObjectName(QStringLiteral("adminSyllabusPage"));
    resize(442, 700);
    auto *pageLayout = new QHBoxLayout(this);
    pageLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pageLayout->setSpacing(20);
    syllabusListDetailsGroup = new QGroupBox(this);
    syllabusListDetailsGroup->setObjectName(QStringLiteral("syllabusListDetailsGroup"));
    pageLayout->addWidget(syllabusListDetailsGroup, 1);
    auto *grid = new QGridLayout(syllabusListDetailsGroup);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    auto *header = new QHBoxLayout;
    labelSyllabusList = new QLabel(syllabusListDetailsGroup);
    labelSyllabusList->setObjectName(QStringLiteral("labelSyllabusList"));
    labelSyllabusList->setProperty("style", QStringLiteral("pageSubHeading"));
    header->addWidget(labelSyllabusList);
    header->addStretch();
    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->setObjectName(QStringLiteral("buttonLayout"));
    btnInsertSyllabus = toolButton(syllabusListDetailsGroup, "btnInsertSyllabus", QStyle::SP_FileIcon);
    btnDeleteSyllabus = toolButton(syllabusListDetailsGroup, "btnDeleteSyllabus", QStyle::SP_TrashIcon);
    btnCopySyllabus = toolButton(syllabusListDetailsGroup, "btnCopySyllabus", QStyle::SP_FileDialogNewFolder);
    btnSettingsSyllabus = toolButton(syllabusListDetailsGroup, "btnSettingsSyllabus", QStyle::SP_FileDialogDetailedView);
    btnMiscSyllabus = toolButton(syllabusListDetailsGroup, "btnMiscSyllabus", QStyle::SP_FileDialogListView);
    for (QToolButton *b : {btnInsertSyllabus, btnDeleteSyllabus, btnCopySyllabus, btnSettingsSyllabus, btnMiscSyllabus})
        buttonLayout->addWidget(b);
    header->addLayout(buttonLayout);
    grid->addLayout(header, 0, 0);
    syllabusList = new TListWidget(syllabusListDetailsGroup);
    syllabusList->setObjectName(QStringLiteral("syllabusList"));
    syllabusList->setSelectionBehavior(QAbstractItemView::SelectRows);
    syllabusList->setFocusPolicy(Qt::StrongFocus);
    syllabusList->setMinimumHeight(120);
    grid->addWidget(syllabusList, 1, 0);
    labelSyllabusDetails = new QLabel(syllabusListDetailsGroup);
    labelSyllabusDetails->setObjectName(QStringLiteral("labelSyllabusDetails"));
    labelSyllabusDetails->setProperty("style", QStringLiteral("pageSubHeading"));
    grid->addWidget(labelSyllabusDetails, 2, 0);
    groupSyllabusDetails = new QGroupBox(syllabusListDetailsGroup);
    groupSyllabusDetails->setObjectName(QStringLiteral("groupSyllabusDetails"));
    grid->addWidget(groupSyllabusDetails, 3, 0);
    auto *details = new QGridLayout(groupSyllabusDetails);
    details->setObjectName(QStringLiteral("gridLayout_2"));
    // The label pointer is taken by reference because the lambda creates the label and stores it
    // in the member. The field must already exist when a row is added.
    auto addRow = [&](int row, QLabel *&lab, const char *labelName, QWidget *field) {
        lab = new QLabel(groupSyllabusDetails);
        lab->setObjectName(QLatin1String(labelName));
        lab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        details->addWidget(lab, row, 0);
        details->addWidget(field, row, 1);
    };
    edtSyllabusName = new QLineEdit(groupSyllabusDetails);
    edtSyllabusName->setObjectName(QStringLiteral("edtSyllabusName"));
    addRow(0, labelName, "labelName", edtSyllabusName);
    comboCountry = new QComboBox(groupSyllabusDetails);
    comboCountry->setObjectName(QStringLiteral("comboCountry"));
    comboCountry->setMaxVisibleItems(8);
    addRow(1, labelCountry, "labelCountry", comboCountry);
    memoSyllabusDescription = new QPlainTextEdit(groupSyllabusDetails);
    memoSyllabusDescription->setObjectName(QStringLiteral("memoSyllabusDescription"));
    // Tab moves on to the next field instead of being typed into the text.
    memoSyllabusDescription->setTabChangesFocus(true);
    memoSyllabusDescription->setMaximumHeight(90);
    addRow(2, labelDescription, "labelDescription", memoSyllabusDescription);
    copyright = new QPlainTextEdit(groupSyllabusDetails);
    copyright->setObjectName(QStringLiteral("copyright"));
    copyright->setTabChangesFocus(true);
    copyright->setMaximumHeight(60);
    addRow(3, labelCopyright, "labelCopyright", copyright);
    labelCopyright->setWordWrap(true);
    syllabusOptionsMain = new TSyllabusOptionsWidget(groupSyllabusDetails);
    syllabusOptionsMain->setObjectName(QStringLiteral("syllabusOptionsMain"));
    syllabusOptionsMain->setShowForMain(true);
    syllabusOptionsMain->fillComboBoxes();
    addRow(4, label, "label", syllabusOptionsMain);
    lockWhenImported = new QCheckBox(groupSyllabusDetails);
    lockWhenImported->setObjectName(QStringLiteral("lockWhenImported"));
    details->addWidget(lockWhenImported, 5, 1);
    // Row 6 holds nothing and takes up the spare height, which keeps the real rows together at the
    // top. A new row has to go before it.
    details->setRowStretch(6, 1);

    actionImportSyllabus = formAction(this, "actionImportSyllabus");
    actionExportSyllabus = formAction(this, "actionExportSyllabus");
    actionDrillOptions = formAction(this, "actionDrillOptions");
    actionChordSymbolOptions = formAction(this, "actionChordSymbolOptions");
    actionTimeSigGroupingOptions = formAction(this, "actionTimeSigGroupingOptions");
    actionShowKorvunSyllabi = formAction(this, "actionShowKorvunSyllabi");
    actionShowCustomSyllabi = formAction(this, "actionShowCustomSyllabi");
    actionShowAllCountries = formAction(this, "actionShowAllCountries");
    for (QAction *a : {actionShowKorvunSyllabi, actionShowCustomSyllabi, actionShowAllCountries})
        a->setCheckable(true);
    m_miscMenu = new QMenu(btnMiscSyllabus);
    m_miscMenu->addAction(actionImportSyllabus);
    m_miscMenu->addAction(actionExportSyllabus);
    m_miscMenu->addSeparator();
    m_miscMenu->addAction(actionShowKorvunSyllabi);
    m_miscMenu->addAction(actionShowCustomSyllabi);
    m_miscMenu->addAction(actionShowAllCountries);
    btnMiscSyllabus->setMenu(m_miscMenu);
    // InstantPopup opens the menu on a plain press, so the button needs no clicked slot of its
    // own.
    btnMiscSyllabus->setPopupMode(QToolButton::InstantPopup);
    m_settingsMenu = new QMenu(btnSettingsSyllabus);
    m_settingsMenu->addAction(actionDrillOptions);
    m_settingsMenu->addAction(actionChordSymbolOptions);
    m_settingsMenu->addAction(actionTimeSigGroupingOptions);
    btnSettingsSyllabus->setMenu(m_settingsMenu);
    btnSettingsSyllabus->setPopupMode(QToolButton::InstantPopup);
    // without the exchange code these have nothing to run
    actionImportSyllabus->setVisible(bool(hooks().importSyllabus));
    actionExportSyllabus->setVisible(bool(hooks().exportSyllabus));
    retranslateForm();
    // Connects each on_<object name>_<signal> slot to the descendant of that name. It has to come
    // after all names are set; a mismatch gives only a run-time warning and a dead button. The
    // three show actions have no such slots and are connected in the constructor.
    QMetaObject::connectSlotsByName(this);
}

// Runs once while the form is built and again at each change of language, so it may only set texts
// and states that can be set repeatedly.
void TAdminSyllabusPage::retranslateForm()
{
    labelSyllabusList->setText(TAdminSyllabusPageTexts::tr("Syllabus List"));
    btnInsertSyllabus->setToolTip(TAdminSyllabusPageTexts::tr("New Syllabus"));
    btnDeleteSyllabus->setToolTip(TAdminSyllabusPageTexts::tr("Delete Syllabus"));
    btnCopySyllabus->setToolTip(TAdminSyllabusPageTexts::tr("Copy Syllabus"));
    btnSettingsSyllabus->setToolTip(TAdminSyllabusPageTexts::tr("Syllabus Settings"));
    btnMiscSyllabus->setToolTip(TAdminSyllabusPageTexts::tr("Open Syllabus Menu"));
    labelSyllabusDetails->setText(TAdminSyllabusPageTexts::tr("Syllabus Details"));
    labelName->setText(TAdminSyllabusPageTexts::tr("Name:"));
    labelCountry->setText(TAdminSyllabusPageTexts::tr("Country:"));
    // the countries in the language's order, the chosen one kept
    const QVariant chosen = comboCountry->currentData();
    // Clearing loses the current item, which is why the chosen code was read first. The code, not
    // the row, is kept, as the same country may stand elsewhere in the new order.
    comboCountry->clear();
    for (const TCountry *c : TCountryList::instance())
        comboCountry->addItem(c->displayName(), c->ISO);
    // On the first run nothing was chosen and the combo stays on its first country, which Qt
    // selects when an empty combo is filled. showSyllabusDetails() then sets the country of the
    // syllabus.
    if (chosen.isValid())
        comboCountry->setCurrentIndex(comboCountry->findData(chosen));
    labelDescription->setText(TAdminSyllabusPageTexts::tr("Description:"));
    labelCopyright->setText(TAdminSyllabusPageTexts::tr("Copyright (if applicable):"));
    label->setText(TAdminSyllabusPageTexts::tr("Options:"));
    lockWhenImported->setText(TAdminSyllabusPageTexts::tr("Read-only after being imported"));
    actionImportSyllabus->setText(TAdminSyllabusPageTexts::tr("Import Syllabus..."));
    actionExportSyllabus->setText(TAdminSyllabusPageTexts::tr("Export Syllabus..."));
    actionDrillOptions->setText(TAdminSyllabusPageTexts::tr("Drill Options..."));
    actionChordSymbolOptions->setText(TAdminSyllabusPageTexts::tr("Chord Symbol Options..."));
    actionTimeSigGroupingOptions->setText(TAdminSyllabusPageTexts::tr("Beaming Options..."));
    actionTimeSigGroupingOptions->setToolTip(TAdminSyllabusPageTexts::tr("Beaming Options"));
    actionShowKorvunSyllabi->setText(TAdminSyllabusPageTexts::tr("Show included syllabi"));
    actionShowKorvunSyllabi->setToolTip(TAdminSyllabusPageTexts::tr("Show included syllabi"));
    actionShowCustomSyllabi->setText(TAdminSyllabusPageTexts::tr("Show custom syllabi"));
    actionShowCustomSyllabi->setToolTip(TAdminSyllabusPageTexts::tr("Show custom syllabi"));
    actionShowAllCountries->setText(TAdminSyllabusPageTexts::tr("Show syllabi from all countries"));
    // the page's options are the rhythm names' style alone: shown where it matters
    const bool options = programSettings()->rhythmStyleMatters();
    label->setVisible(options);
    syllabusOptionsMain->setVisible(options);
}

QString TAdminSyllabusPage::helpPath() const
{
    return QStringLiteral("/main/syllabus.html");
}

void TAdminSyllabusPage::retranslate()
{
    retranslateForm();
    syllabusOptionsMain->retranslate();
    if (m_entriesPage)
        m_entriesPage->retranslate();
    // the supplied syllabuses' names in the new language
    refreshSyllabusList();
}

// Null when the session has no list or the number is not in it, as with 0. The record belongs to
// the session's list, so look it up again after a reload instead of keeping the pointer.
TSyllabus *TAdminSyllabusPage::currentSyllabus() const
{
    return session()->syllabi() ? session()->syllabi()->findNum(m_currentSyllabus) : nullptr;
}

// Refills the widget from the session's cached list under the current filter and brings the
// details into line with the resulting row. It reads nothing from the database.
void TAdminSyllabusPage::refreshSyllabusList()
{
    // the levels' save announces itself; the list itself has not changed
    if (m_leavingLevels)
        return;
    TValueNameList names;
    // The shared pointer keeps this list alive while the names are taken from it. Without a list,
    // names stays empty and the details go blank.
    if (const QSharedPointer<TSyllabusList> list = session()->syllabi()) {
        // a syllabus a class uses is listed also without a translation of its name
        const QSet<int> used = session()->classes() ? session()->classes()->syllabusNumsInUse() : QSet<int>();
        if (actionShowAllCountries->isChecked())
            names = list->visibleNameList(m_filterKind, true, used);
        else
            names = list->nameList(session()->countryCode(), m_filterKind, 0, true, used);
    }
    // Refilling moves the widget's current item; with the flag set,
    // on_syllabusList_currentItemChanged() ignores those moves and neither checks nor shows
    // anything.
    m_updating = true;
    const int row = syllabusList->setList(names, m_currentSyllabus, -1, false);
    m_updating = false;
    // Moving to a row shows its details through the change signal, but no signal comes when the
    // list already stands there or the row does not exist. For an empty list count() is 0, so row
    // 0 passes the second test and -1 the first, and the blank details are shown directly.
    if (row == syllabusList->currentRow() || row >= syllabusList->count())
        showSyllabusDetails();
    else
        syllabusList->setCurrentRowVisible(row);
}

// The old row is checked only if it holds m_currentSyllabus. Otherwise the fields do not belong to
// it, as after a refill or deletion, and there is nothing to take back from them.
void TAdminSyllabusPage::on_syllabusList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    Q_UNUSED(current)
    if (m_updating)
        return;
    // leaving a syllabus leaves its levels too: their edits are saved or the row stays
    if (previous && syllabusList->valueAt(syllabusList->row(previous), 0) == m_currentSyllabus
        && (!validateDetails() || !levelsCanLeave())) {
        // The widget has already moved when this signal arrives, so a refusal means moving it
        // back. That waits 10 ms until the widget has finished its own change, and m_updating
        // stays set meanwhile so further moves are ignored. With this as context, the timer does
        // nothing once the page is gone.
        m_updating = true;
        QTimer::singleShot(10, this, [this] {
            m_updating = false;
            reselectSyllabus();
        });
        return;
    }
    showSyllabusDetails();
}

// Puts the list back on m_currentSyllabus. When it already stands there the record is shown
// afresh, which is how changes made in the options form reach the details.
void TAdminSyllabusPage::reselectSyllabus()
{
    const int row = syllabusList->rowOfValueOrFirst(m_currentSyllabus);
    if (row == syllabusList->currentRow() || row >= syllabusList->count()) {
        showSyllabusDetails();
        return;
    }
    // the details still hold the refused edit
    m_updating = true;
    // Moved with m_updating set, so the change handler does not reload the fields and what the
    // user typed stays there to be corrected.
    syllabusList->setCurrentRowVisible(row);
    m_updating = false;
}

// Makes the list's current row the current syllabus, fills the fields from its record, sets what
// may be edited, and passes the number to the levels page. It overwrites the fields, so edits
// worth keeping must have gone through validateDetails() before.
void TAdminSyllabusPage::showSyllabusDetails()
{
    const int row = syllabusList->currentRow();
    // With no current row the number becomes 0, which currentSyllabus() does not find and
    // validateDetails() has nothing to check for.
    m_currentSyllabus = row >= 0 ? syllabusList->valueAt(row, 0) : 0;
    // While this is set validateDetails() returns at once, so half-filled fields cannot be copied
    // into the record.
    m_updating = true;
    const TSyllabus *s = currentSyllabus();
    groupSyllabusDetails->setEnabled(s != nullptr);
    // The blank record empties every field through the same code as a real one, sparing a separate
    // branch for clearing.
    if (!s)
        s = &m_blank;
    edtSyllabusName->setText(s->name);
    memoSyllabusDescription->setPlainText(s->description);
    copyright->setPlainText(s->copyright);
    setCopyright(s->copyright);
    lockWhenImported->setChecked(s->LOCK_WHEN_IMPORTED);
    syllabusOptionsMain->setOptions(s->drillOptions);
    // A country missing from the combo gives index -1, an empty choice. validateDetails() relies
    // on that to leave the stored code alone.
    comboCountry->setCurrentIndex(comboCountry->findData(s->SYLLABUS_COUNTRY));
    const bool rows = syllabusList->count() > 0;
    // The lock on an imported syllabus counts separately from EDITABLE: a record can be marked
    // editable and still be read-only here.
    const bool editable = s->EDITABLE && rows && !s->isLockedImport();
    for (QWidget *w : std::initializer_list<QWidget *>{edtSyllabusName, memoSyllabusDescription, copyright, comboCountry, lockWhenImported})
        w->setEnabled(editable);
    // Creating and importing stay possible with an empty list; they are the ways to get a first
    // row.
    btnInsertSyllabus->setEnabled(true);
    actionImportSyllabus->setEnabled(true);
    btnDeleteSyllabus->setEnabled(canDeleteSyllabus(m_currentSyllabus));
    for (QWidget *w : std::initializer_list<QWidget *>{btnCopySyllabus, btnSettingsSyllabus})
        w->setEnabled(rows);
    for (QAction *a : {actionExportSyllabus, actionChordSymbolOptions, actionTimeSigGroupingOptions})
        a->setEnabled(rows);
    if (m_entriesPage) {
        // The levels page gets 0 when the row's number has no record in the cache, so it is not
        // asked for the levels of a syllabus the details show as blank.
        const int shown = s == &m_blank ? 0 : m_currentSyllabus;
        if (hooks().entries && hooks().entriesSyllabus)
            hooks().entriesSyllabus(m_entriesPage, shown);
        else if (auto *page = qobject_cast<TSyllabusEntriesPage *>(m_entriesPage.data()))
            page->setSyllabus(shown);
    }
    m_updating = false;
    // Sent after m_updating is cleared, so a listener that calls back into the page finds it
    // working normally.
    emit syllabusSelected(m_currentSyllabus);
}

// Decides the state of the delete button and is asked again when the button is clicked. A number
// not in the list counts as not deletable.
bool TAdminSyllabusPage::canDeleteSyllabus(int syllabusNum) const
{
    const TSyllabus *s = session()->syllabi() ? session()->syllabi()->findNum(syllabusNum) : nullptr;
    return s && s->EDITABLE && session()->hasAccessLevel(2);
}

// Copies the fields into the cached record and then checks the record; nothing is written to the
// database. After a refusal the record keeps the refused values, and it is the false result that
// stops the caller from saving. With no syllabus, or while the fields are being filled, there is
// nothing to refuse and the result is true.
bool TAdminSyllabusPage::validateDetails()
{
    TSyllabus *s = currentSyllabus();
    if (m_currentSyllabus < 1 || m_updating || !s)
        return true;
    const QString name = edtSyllabusName->text();
    // Each field is compared before it is copied, so merely visiting a syllabus does not mark it
    // modified and cause a write.
    if (name != s->name) {
        s->name = name;
        s->modified = true;
        // An editable syllabus is sorted by its name, so the key follows a rename. The others keep
        // the sort key they have.
        if (s->EDITABLE)
            s->SORT_KEY = name;
    }
    const QString description = memoSyllabusDescription->toPlainText();
    if (description != s->description) {
        s->description = description;
        s->modified = true;
    }
    const QString copyrightText = copyright->toPlainText();
    if (copyrightText != s->copyright) {
        s->copyright = copyrightText;
        s->modified = true;
    }
    // a stored country outside the list stays as it is
    if (comboCountry->currentIndex() >= 0) {
        const QString code = comboCountry->currentData().toString();
        if (code != s->SYLLABUS_COUNTRY) {
            s->SYLLABUS_COUNTRY = code;
            s->modified = true;
        }
    }
    if (lockWhenImported->isChecked() != s->LOCK_WHEN_IMPORTED) {
        s->LOCK_WHEN_IMPORTED = lockWhenImported->isChecked();
        s->modified = true;
    }
    syllabusOptionsMain->getOptions(s->drillOptions);
    QString message = s->validationError(session()->mainDatabase());
    // Looked at only when the record's own check passed, so one message is shown at a time. The
    // syllabus's number goes with the name because the list also holds this very record.
    if (message.isEmpty() && session()->syllabi()->indexOfName(s->syllabusNum, s->name) >= 0)
        message = tr("You cannot have two syllabus with the same Name");
    if (!message.isEmpty()) {
        showWarning(message);
        edtSyllabusName->setFocus();
        return false;
    }
    return true;
}

// Writes the pending changes of the whole list, not just the current syllabus: all are stored or
// none. True also means there was nothing to save; after false the error has already been shown.
bool TAdminSyllabusPage::saveSyllabi()
{
    const QSharedPointer<TSyllabusList> list = session()->syllabi();
    if (!list)
        return true;
    if (list->isModified()) {
        // a rolled-back save leaves every edit pending
        TSaveSnapshot kept;
        // Taken before list->save(), which clears the marks of what is pending. Without the copy a
        // rolled-back edit would count as stored and the next save would skip it.
        kept.keep(*list);
        TDbTransaction transaction(session()->mainDatabase());
        TSqlQuery query(session()->mainDatabase());
        TTaskResult result;
        if (!list->save(result, query)) {
            kept.restore();
            showError(tr("We couldn't save syllabus details."), result);
            return false;
        }
        // The commit can fail after every write succeeded, and then needs the same restoring. At
        // the end of the block the query is destroyed before the transaction, as locals go in
        // reverse order.
        if (!transaction.commit(result)) {
            kept.restore();
            showError(tr("We couldn't commit syllabus details."), result);
            return false;
        }
    }
    // Sorted even when nothing was modified. This orders only the cached list; the widget follows
    // at its next refill.
    list->sort();
    return true;
}

// Asks the levels page to save or refuse while refreshSyllabusList() is held off. Otherwise the
// reload signal raised by that save would refill the list in the middle of the row change that led
// here.
bool TAdminSyllabusPage::levelsCanLeave()
{
    if (!m_entriesPage)
        return true;
    const bool was = m_leavingLevels;
    m_leavingLevels = true;
    const bool ok = m_entriesPage->canLeave();
    // The earlier value is put back instead of false, so a nested call does not lift the hold of
    // the outer one.
    m_leavingLevels = was;
    return ok;
}

// The order counts: the details are checked first, then the levels may save, and the syllabus list
// is written only if both agree. The first refusal stops the rest. Here m_leavingLevels is not
// set, so a reload during the levels' save does refill the list.
bool TAdminSyllabusPage::threeChecks()
{
    return validateDetails() && (!m_entriesPage || m_entriesPage->canLeave()) && saveSyllabi();
}

bool TAdminSyllabusPage::canLeave()
{
    return threeChecks();
}

// Saves pending changes, then reloads with the given syllabus as the current one. The number is
// set before the reload because the refill it sets off looks for m_currentSyllabus; 0 or less
// keeps the present one.
void TAdminSyllabusPage::reloadAndSelect(int syllabusNum)
{
    saveSyllabi();
    if (syllabusNum > 0)
        m_currentSyllabus = syllabusNum;
    if (!session()->reloadSyllabi(true))
        showError(tr("We couldn't read syllabus details."), session()->lastError());
}

// Deletes one stored syllabus without the session's list, which could not be read when this is
// needed. A temporary record with just the number and the deleted mark is enough, and it has its
// own transaction.
void TAdminSyllabusPage::dropSyllabusRow(int syllabusNum)
{
    TSyllabus gone;
    gone.syllabusNum = syllabusNum;
    gone.deleted = true;
    TDbTransaction transaction(session()->mainDatabase());
    TSqlQuery query(session()->mainDatabase());
    TTaskResult result;
    // A failed save skips the commit, so result holds the error of whichever step failed.
    if (!gone.save(result, query) || !transaction.commit(result))
        showError(tr("We couldn't save syllabus details."), result);
}

// Applies the ticks of the show actions. The page is checked and saved first, because the reload
// replaces the cached records and with them any unsaved edit.
void TAdminSyllabusPage::filterChanged()
{
    if (m_busy)
        return;
    m_busy = true;
    if (threeChecks()) {
        if (actionShowCustomSyllabi->isChecked()) {
            // Two ticks give three kinds: both mean skAll, custom alone skOwn, and without custom
            // the kind is skBuiltIn.
            m_filterKind = actionShowKorvunSyllabi->isChecked() ? skAll : skOwn;
        } else {
            // One kind always stays shown. If only the included syllabuses are ticked and the user
            // unticks them, custom is off too, so the tick is set again and the filter remains
            // skBuiltIn.
            actionShowKorvunSyllabi->setChecked(true);
            m_filterKind = skBuiltIn;
        }
        actionShowAllCountries->setEnabled(m_filterKind != skOwn);
        TLongRunningTask task(session()->isCloudDatabase(), this, tr("Loading syllabus details"));
        // The kind must be set by now, as the refill set off by the reload reads m_filterKind. A
        // failed save skips the reload, which would drop the edits still pending.
        if (saveSyllabi() && !session()->reloadSyllabi(true))
            showError(tr("We couldn't read syllabus details."), session()->lastError());
    } else {
        // the checks failed: the actions show the kind still in force
        actionShowKorvunSyllabi->setChecked(m_filterKind != skOwn);
        actionShowCustomSyllabi->setChecked(m_filterKind != skBuiltIn);
        actionShowAllCountries->setEnabled(m_filterKind != skOwn);
    }
    m_busy = false;
}

// textEdited comes only from typing, not from setText(). Each keystroke is announced to the
// session, and the list row follows through syllabusRenamed(); the record itself gets the name
// later, in validateDetails().
void TAdminSyllabusPage::on_edtSyllabusName_textEdited(const QString &text)
{
    if (m_updating || m_currentSyllabus <= 0)
        return;
    session()->emitSyllabusRenamed(m_currentSyllabus, text);
}

// Changes the text of the row and nothing else: no sorting, no refill, so the row does not jump
// about while its name is typed.
void TAdminSyllabusPage::syllabusRenamed(int syllabusNum, const QString &name)
{
    syllabusList->setValueText(syllabusNum, name);
}

// ---------------------------------------------------------------------------
// actions

void TAdminSyllabusPage::on_btnInsertSyllabus_clicked()
{
    // Saves everything else first, so if the save further down fails, it is the new syllabus that
    // could not be stored.
    if (!threeChecks())
        return;
    QString country;
    {
        // The block ends the progress display before the name field takes the focus.
        TLongRunningTask task(session()->isCloudDatabase(), this, tr("Creating new syllabus"));
        TTaskResult result;
        const int num = TSyllabusList::newSyllabusNum(result, session()->mainDatabase());
        if (num <= 0) {
            showError(tr("Unable to get new syllabus number."), result);
            return;
        }
        const bool us = programSettings()->LANG_RHYTHM == 1;
        // The country comes from the syllabus on show, then from the session, and failing both
        // from the rhythm naming. With no syllabus shown, an empty session country and LANG_RHYTHM
        // 1, the result is US; with another value it is GB.
        if (const TSyllabus *shown = currentSyllabus())
            country = shown->SYLLABUS_COUNTRY;
        if (country.isEmpty())
            country = session()->countryCode();
        if (country.isEmpty())
            country = us ? QStringLiteral("US") : QStringLiteral("GB");
        auto *s = new TSyllabus;
        s->syllabusNum = num;
        s->name = s->storedName = tr(" < NEW SYLLABUS > ");
        s->SORT_KEY = s->name;
        s->SYLLABUS_COUNTRY = country;
        s->countries = QStringList(country);
        s->drillOptions.rhythmUS = us;
        s->drillOptions.rhythmUK = !us;
        // Marks options nobody has edited as changed, so that the save writes them for the new
        // number.
        s->drillOptions.optionsModified = true;
        // Chord symbols and groupings start as copies of the default syllabus's. If that is not in
        // the list, the new record's own initial values are used, and the marks below still get
        // them written.
        if (const TSyllabus *complete = session()->syllabi()->findNum(DEFAULT_SYLLABUS_NUM)) {
            s->drillOptions.chordSymbols = complete->drillOptions.chordSymbols;
            s->drillOptions.groupings = complete->drillOptions.groupings;
        }
        s->drillOptions.chordSymbolsModified = true;
        s->drillOptions.groupingsModified = true;
        s->isNew = true;
        const QSharedPointer<TSyllabusList> list = session()->syllabi();
        // From here the list holds the record, which is why a failed save has to take it out
        // again.
        list->add(s);
        if (!saveSyllabi()) {
            // nothing of it was stored: it leaves the list too
            list->removeAt(list->indexOf(s));
            return;
        }
        const int shown = m_currentSyllabus;
        // Set before the reload so that its refill selects the new row. The previous number is
        // kept in shown for the case that the reload fails.
        m_currentSyllabus = num;
        if (!session()->reloadSyllabi(true)) {
            showError(tr("We couldn't read syllabus details."), session()->lastError());
            // stored but not read back: the row goes again, none is left that the page does not show
            dropSyllabusRow(num);
            m_currentSyllabus = shown;
            session()->reloadSyllabi(true);
            return;
        }
    }
    // The placeholder name is selected whole, so the first key typed replaces it.
    edtSyllabusName->selectAll();
    edtSyllabusName->setFocus();
    // what was typed while the step ran reaches the name before the note takes the keyboard
    QTimer::singleShot(0, this, [this] {
        // processEvents() can run anything, including the deletion of this page. The guarded
        // pointer is tested first, and isVisible() is called only if the page still exists.
        QPointer<TAdminSyllabusPage> page(this);
        QCoreApplication::processEvents();
        if (page && isVisible())
            showAvailabilityNote();
    });
}

// The copy is made through the database by number, so threeChecks() has to store the pending edits
// before it for them to be part of the copy.
void TAdminSyllabusPage::on_btnCopySyllabus_clicked()
{
    const TSyllabus *s = currentSyllabus();
    if (!s || !threeChecks())
        return;
    if (!askYesNo(messageTitle(),
                  tr("Are you sure you wish to make a copy of syllabus '%1'?  Copying may take some time, depending "
                     "on your system performance and how complex the syllabus is.")
                      .arg(s->name),
                  QMessageBox::Yes))
        return;
    int copy = 0;
    {
        TLongRunningTask task(true, this, tr("Copying syllabus"));
        TTaskResult result;
        copy = session()->syllabi()->copySyllabus(result, session()->mainDatabase(), session()->topicManager(),
                                                  m_currentSyllabus);
        if (copy <= 0) {
            showError(tr("Unable to copy syllabus details."), result);
            return;
        }
        // Inside the block, so the progress display also covers the reload that brings the copy
        // into the list and selects it.
        reloadAndSelect(copy);
    }
    showAvailabilityNote();
}

// Does not run threeChecks(): a syllabus about to go need not have valid details or levels. Two
// separate confirmations stand in front, as its tests and results go with it.
void TAdminSyllabusPage::on_btnDeleteSyllabus_clicked()
{
    TSyllabus *s = currentSyllabus();
    if (!s)
        return;
    const QString name = syllabusList->currentText();
    // The button's state was set when the row was shown, so the right to delete is tested again at
    // the moment of the click.
    if (!canDeleteSyllabus(m_currentSyllabus)) {
        showWarning(tr("You are not allowed to delete the syllabus '%1'").arg(name));
        return;
    }
    if (!askYesNo(tr("Are you sure you wish to delete this syllabus?\n\n%1").arg(name)))
        return;
    if (!askYesNo(tr("If you delete this syllabus, all tests, results, and settings using this syllabus will be "
                     "deleted!\n\nAre you REALLY SURE you wish to delete this syllabus?")))
        return;
    // The neighbour is looked up while the row is still in the list; after the reload there would
    // be no place to start from.
    const int next = syllabusList->neighbourValue(m_currentSyllabus, 0);
    TLongRunningTask task(true, this, tr("Deleting syllabus"));
    // Only marks the cached record. The row is removed by the save inside reloadAndSelect(), which
    // then selects the neighbour.
    s->deleted = true;
    reloadAndSelect(next);
}

// Returns an empty string when the user cancels the dialog, and both callers take that as the end
// of the action. A supplied dialog function has to keep to the same rule.
QString TAdminSyllabusPage::chooseFile(const QString &title, const QString &start, bool save)
{
    const QString filter = tr("XML (*.xml);;All files (*.*)");
    if (hooks().fileDialog)
        return hooks().fileDialog(this, title, start, filter, save);
    return save ? QFileDialog::getSaveFileName(this, title, start, filter)
                : QFileDialog::getOpenFileName(this, title, start, filter);
}

void TAdminSyllabusPage::on_actionExportSyllabus_triggered()
{
    const TSyllabus *s = currentSyllabus();
    if (!s || !threeChecks())
        return;
    // Tested after threeChecks(), so the edits on the page have been saved even when the export is
    // then refused.
    if (s->isBuiltIn()) {
        showWarning(tr("Export syllabus"), tr("You cannot export any of the syllabuses that are provided with the "
                                              "software, or by Korvun Software via an update."));
        return;
    }
    const QString proposed =
        documentsFilePath(tr("syllabus") + QLatin1Char('_') + fileNameSafeText(s->name) + QStringLiteral(".xml"));
    const QString file = chooseFile(tr("Export syllabus"), proposed, true);
    if (file.isEmpty() || !hooks().exportSyllabus)
        return;
    const QString name = s->name;
    // The result is the error text, and an empty one means success. The export works from the
    // database by number, so it relies on threeChecks() having saved the edits.
    const QString message = hooks().exportSyllabus(session()->mainDatabase(), s->syllabusNum, file,
                                                   session()->topicManager());
    if (!message.isEmpty())
        showError(message);
    else
        showInformation(tr("Export syllabus"), tr("The syllabus \"%1\" has been exported to %2.")
                                                   .arg(name, QDir::toNativeSeparators(file)));
}

void TAdminSyllabusPage::on_actionImportSyllabus_triggered()
{
    if (!threeChecks())
        return;
    const QString file = chooseFile(tr("Import syllabus"), session()->lastFolder(), false);
    if (file.isEmpty())
        return;
    // Remembered as soon as a file is chosen, so the next import starts in this folder even if the
    // user declines this one.
    session()->setLastFolder(QFileInfo(file).absolutePath());
    const QString path = QDir::toNativeSeparators(file);
    if (!askYesNo(tr("Import syllabus"), tr("Are you sure you wish to import this file?\n\n%1").arg(path),
                  QMessageBox::Yes))
        return;
    // the names on file before, to tell a syllabus renamed on its way in
    QStringList namesBefore;
    // Must be collected before the import runs; afterwards the new name would be among them and
    // nameTakenBefore() could not tell it apart.
    if (const QSharedPointer<TSyllabusList> syllabi = session()->syllabi())
        for (const TSyllabus *s : *syllabi)
            namesBefore << s->name;
    // Stays 0 unless the import sets it, and the closing message is shown only for a number above
    // 0 with no error text.
    int newNum = 0;
    const QString message =
        hooks().importSyllabus ? hooks().importSyllabus(session()->mainDatabase(), path, newNum) : QString();
    if (!message.isEmpty())
        showError(message);
    // a failed import may have stored part of the file: read the list again
    if (!session()->reloadSyllabi(true))
        showError(tr("We couldn't read syllabus details."), session()->lastError());
    // The refill set off by the reload still looked for the old number. With the imported one set,
    // the list is refilled once more to move to it.
    m_currentSyllabus = newNum;
    refreshSyllabusList();
    if (message.isEmpty() && newNum > 0) {
        const TSyllabus *imported = currentSyllabus();
        const QString renamedFrom = imported ? nameTakenBefore(imported->name, namesBefore) : QString();
        if (!renamedFrom.isEmpty())
            showInformation(tr("Import syllabus"),
                            tr("A syllabus named \"%1\" is already on file, so the imported syllabus has been "
                               "named \"%2\".")
                                .arg(renamedFrom, imported->name));
        else
            showInformation(tr("Import syllabus"), imported
                                                       ? tr("The syllabus \"%1\" has been imported.").arg(imported->name)
                                                       : tr("The syllabus has been imported."));
    }
}

// Finds which earlier name the imported one was derived from, or returns an empty string if it was
// not renamed. A name that was already listed as it stands cannot come from a new suffix.
QString TAdminSyllabusPage::nameTakenBefore(const QString &importedName, const QStringList &namesBefore)
{
    // The import keeps a taken name apart with a suffix: "name <...>".
    if (!importedName.endsWith(QLatin1Char('>')) || namesBefore.contains(importedName, Qt::CaseInsensitive))
        return QString();
    QString best;
    // The longest match wins, because a name on file may have a suffix itself. With "Piano" and
    // "Piano <A>" on file, "Piano <A> <2>" begins with both followed by " <"; 5 characters give
    // way to 9, and "Piano <A>" is returned.
    for (const QString &name : namesBefore)
        if (name.size() > best.size() && importedName.startsWith(name + QStringLiteral(" <"), Qt::CaseInsensitive))
            best = name;
    return best;
}

void TAdminSyllabusPage::on_actionDrillOptions_triggered()
{
    showOptionsForm(DrillOptions);
}

void TAdminSyllabusPage::on_actionChordSymbolOptions_triggered()
{
    showOptionsForm(ChordSymbols);
}

void TAdminSyllabusPage::on_actionTimeSigGroupingOptions_triggered()
{
    showOptionsForm(Beaming);
}

// Shows one form for all three kinds of options; the kind sets the caption and what happens on
// closing. The page is saved first, and a refused check keeps the form closed.
void TAdminSyllabusPage::showOptionsForm(int kind)
{
    if (!threeChecks())
        return;
    bool created = false;
    // The form and its page are created at the first opening and reused as long as the form
    // exists.
    if (!m_optionsForm) {
        m_optionsPage = hooks().options ? hooks().options(pageId(), session())
                                        : new TSyllabusOptionsPage(pageId(), session());
        if (!m_optionsPage)
            return;
        m_optionsForm = new TAdminFormGeneric(m_optionsPage, session()->contentFrame(), adminFormFlags);
        connect(m_optionsForm.data(), &TKorvunShowForm::finished, this, &TAdminSyllabusPage::optionsFormFinished);
        // Sent along with showAdminForm so that the receiver can tell a new form from one it has
        // been given before.
        created = true;
    }
    // Kept because the finished signal is handled without a kind; optionsFormFinished() reads it
    // to know what was edited.
    m_optionsKind = kind;
    QString title;
    if (hooks().optionsTitle)
        title = hooks().optionsTitle(m_optionsPage, m_currentSyllabus, kind);
    else if (auto *options = qobject_cast<TSyllabusOptionsPage *>(m_optionsPage.data()))
        title = options->pageTitle(m_currentSyllabus, kind);
    m_optionsForm->setWindowCaption(title);
    emit showAdminForm(m_optionsForm, created);
}

// Brings the rest of the program into line after the options form closes. Chords are reloaded only
// after a change of chord symbols, and the details are shown again from the record.
void TAdminSyllabusPage::optionsFormFinished()
{
    if (!m_optionsForm)
        return;
    if (m_optionsKind == ChordSymbols)
        session()->reloadChords();
    reselectSyllabus();
}

// Shown after creating and after copying a syllabus. The blanks between the sentences are added
// outside tr(), so no translation has to carry them.
void TAdminSyllabusPage::showAvailabilityNote()
{
    showWarning(tr("Please note that this syllabus is not currently available to any of your classes.") + QStringLiteral("  ")
                + tr("To enable it, go to 'People' and select the relevant classes.") + QStringLiteral("  ")
                + tr("Note that you can multi-select classes and edit the available syllabi in bulk by holding down "
                     "SHIFT and clicking for consecutive classes in a list, or CONTROL (Windows)/COMMAND (Mac) for "
                     "non-consecutive classes."));
}

