/*
 * Lets an administrator browse library files and their extracts in a tree, filter and search them,
 * and edit, delete, preview or play them. Edits are made on shared in-memory data;
 * reloadFileList() saves them in one transaction, loads the data again and has refreshFileTree()
 * rebuild the rows. A rebuild ends in updateControls(), which turns the current row into a file
 * and an extract and sets the question list, player and buttons from them. The selection survives
 * a rebuild as m_current, a pair of row type and number, because the tree items themselves are
 * thrown away. Guard flags stop signals raised by these updates from re-entering the handlers.
 */
#include "library/admin/contentfilepage.h"

#include "admin/adminregistry.h"
#include "database/dbtransaction.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "admin/adminformgeneric.h"
#include "admin/notation/notationeditor.h"
#include "library/admin/contentquestionlistpage.h"
#include "library/admin/libraryhooks.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "library/contentquestiondata.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "theory/duration.h"
#include "widgets/buttonimages.h"
#include "widgets/dialogs/imageviewer.h"
#include "widgets/instruments/playcontrols.h"
#include "widgets/lineedit.h"
#include "widgets/progress.h"
#include "widgets/widgetutilities.h"

#include <QAction>
#include <QBuffer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

class TAdminContentFilePageADMIN_CONTENT_FILE : public TAdminPageFactory
{
public:
    // QT_TRANSLATE_NOOP only marks the title for translation and passes it on unchanged, so it has
    // to be looked up later in the TAdminPage context.
    TAdminContentFilePageADMIN_CONTENT_FILE()
        : TAdminPageFactory(ADMIN_CONTENT_FILE, QStringLiteral("library"), QT_TRANSLATE_NOOP("TAdminPage", "Library"))
    {
    }
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        return new TAdminContentFilePage(pageId(), session, parent);
    }
};

// Supplies tr() under the context adminContentFilePage, which differs from the context of the
// page's own tr(). Both are used below, so moving a text from one to the other loses its existing
// translation.
struct TAdminContentFilePageTexts
{
    Q_DECLARE_TR_FUNCTIONS(adminContentFilePage)
};

// The parent owns the button. With popup set, pressing the button opens its menu at once and
// clicked is not emitted; this matters for btnEdit, whose menu comes and goes with the selection.
QToolButton *toolButton(QWidget *parent, const char *name, bool popup)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("style", QStringLiteral("btnTool"));
    if (popup)
        b->setPopupMode(QToolButton::InstantPopup);
    return b;
}

// Creates the action without a text. Labels are set in retranslate(), so that a language switch
// can replace them.
QAction *namedAction(QObject *parent, const char *name)
{
    auto *a = new QAction(parent);
    a->setObjectName(QLatin1String(name));
    return a;
}

// Falls back to 1 when there are no program settings, which makes all four media types visible at
// the start.
int appNumber() { return programSettings() ? programSettings()->appNum : 1; }

// Expands duration tags in the configured rhythm language. A negative setting or missing settings
// count as 0: -1 becomes 0, while 2 stays 2.
QString expanded(const QString &text)
{
    const TProgramSettings *s = programSettings();
    return TDuration::expandDurationTags(text, s ? qMax(0, s->LANG_RHYTHM) : 0);
}

// A stored picture is decoded only when it is at most 8192 pixels each way.
bool loadPicture(const QByteArray &bytes, QPixmap &pixmap)
{
    // The reader only borrows the buffer, so the buffer is declared first and is destroyed last.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // size() asks the format for its dimensions without decoding the pixels, so a huge picture is
    // turned away before memory is spent on it. A picture of 8192 by 8192 passes and takes 256 MiB
    // at four bytes per pixel; 8193 in either direction fails. A format that cannot report its
    // size gives an invalid one and is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > 8192 || size.height() > 8192)
        return false;
    QImage image;
    if (!reader.read(&image))
        return false;
    // The caller's pixmap is assigned only here, so it keeps its old content on each failure path.
    pixmap = QPixmap::fromImage(image);
    return true;
}

} // namespace

void registerContentFilePage()
{
    // The static local is constructed on the first call and lives until the program ends; further
    // calls reuse it and do nothing more.
    static TAdminContentFilePageADMIN_CONTENT_FILE factory;
    Q_UNUSED(factory)
}

// Builds the widgets, connects them and then loads the data. The order matters: the blank objects
// must exist before retranslate(), the actions before the filter table, and the question list
// before the first tree refresh, which fills it.
TAdminContentFilePage::TAdminContentFilePage(int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent), m_blankExtract(new TContentExtract), m_blankFile(new TContentFile)
{
    // Outside a file or extract row these blanks take the place of real objects, so m_file and
    // m_extract can be used without null checks. They are set this early because retranslate()
    // reaches applySchoolSwitches(), which reads both.
    m_extract = m_blankExtract.get();
    m_file = m_blankFile.get();
    // The list is indexed by content type. Slot 0 stays null, which is why the loops over it run
    // from 1 to 4.
    m_filterActions.fill(nullptr, 5);
    // The order has to match the content type numbers, since the rows look up their icon by type.
    // Entry 0 also serves the row for text based questions.
    const char *iconNames[5] = {"btnText", "btnAudio", "btnImage", "btnNotation", "btnMidi"};
    for (int i = 0; i < 5; ++i)
        m_typeIcons[i] = TButtonImages::instance()->icon(QLatin1String(iconNames[i]));
    m_lockIcon = TButtonImages::instance()->icon(QStringLiteral("btnLock"));
    m_editMenu = new QMenu(this);
    m_newMenu = new QMenu(this);
    // Both guards stay up until the widgets are connected, so that signals fired during
    // construction do not reach half-built state.
    m_filterGuard = true;
    m_treeUpdating = true;

    setObjectName(QStringLiteral("adminContentFilePage"));
    resize(1365, 449);
    actionImportFiles = namedAction(this, "actionImportFiles");
    actionNewNotation = namedAction(this, "actionNewNotation");
    actionNewExtract = namedAction(this, "actionNewExtract");
    actionEditNotation = namedAction(this, "actionEditNotation");
    actionEditDetails = namedAction(this, "actionEditDetails");
    actionShowAudio = namedAction(this, "actionShowAudio");
    actionShowImage = namedAction(this, "actionShowImage");
    actionShowNotation = namedAction(this, "actionShowNotation");
    actionShowMidi = namedAction(this, "actionShowMidi");
    for (QAction *a : {actionShowAudio, actionShowImage, actionShowNotation, actionShowMidi})
        a->setCheckable(true);

    auto *grid = new QGridLayout(this);
    auto *library = new QVBoxLayout;
    auto *title = new QHBoxLayout;
    label_3 = new QLabel(this);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setProperty("style", QStringLiteral("pageSubHeading"));
    title->addWidget(label_3);
    title->addSpacerItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    search = new TLineEdit(this);
    search->setObjectName(QStringLiteral("search"));
    search->setClearButtonEnabled(true);
    search->setDelayedEditedSignal(true);
    search->setSelectAllOnFocus(true);
    title->addWidget(search, 1);
    title->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    btnNew = toolButton(this, "btnNew", true);
    btnDelete = toolButton(this, "btnDelete", false);
    btnCopy = toolButton(this, "btnCopy", false);
    btnEdit = toolButton(this, "btnEdit", true);
    btnEyeImagePreview = toolButton(this, "btnEyeImagePreview", true);
    btnMiscMenu = toolButton(this, "btnMiscMenu", true);
    for (QToolButton *b : {btnNew, btnDelete, btnCopy, btnEdit, btnEyeImagePreview, btnMiscMenu})
        title->addWidget(b);
    playControls = new TPlayControls(this);
    playControls->setObjectName(QStringLiteral("playControls"));
    playControls->setFrameShape(QFrame::NoFrame);
    title->addWidget(playControls);
    library->addLayout(title);
    fileTree = new TTreeWidget(this);
    fileTree->setObjectName(QStringLiteral("fileTree"));
    fileTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fileTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fileTree->setIndentation(22);
    fileTree->setAttribute(Qt::WA_MacShowFocusRect, false);
    // With this policy Qt builds the context menu from the actions added to the tree itself, in
    // the order of the addAction() calls further down.
    fileTree->setContextMenuPolicy(Qt::ActionsContextMenu);
    library->addWidget(fileTree, 1);
    grid->addLayout(library, 0, 0);
    fileQuestionGroup = new QWidget(this);
    fileQuestionGroup->setObjectName(QStringLiteral("fileQuestionGroup"));
    auto *questionLayout = new QHBoxLayout(fileQuestionGroup);
    questionLayout->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(fileQuestionGroup, 0, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    retranslate();

    m_filterActions[ctAudio] = actionShowAudio;
    m_filterActions[ctImage] = actionShowImage;
    m_filterActions[ctNotation] = actionShowNotation;
    m_filterActions[ctMidi] = actionShowMidi;
    // With application number 2 the page starts with images and notation only; with other numbers
    // audio and MIDI are added. The user can still change this in the filter menu.
    m_visibleTypes = {ctImage, ctNotation};
    if (appNumber() != 2)
        m_visibleTypes += {ctAudio, ctMidi};
    m_filterMenu = new QMenu(this);
    for (int t = 1; t <= 4; ++t) {
        QAction *a = m_filterActions.at(t);
        // The type is stored in the action so that one slot can serve all four;
        // filterActionToggled() reads it back.
        a->setData(t);
        a->setIcon(m_typeIcons[t]);
        // Checked before the toggled signal is connected, so setting the initial state does not
        // trigger a reload.
        a->setChecked(m_visibleTypes.contains(t));
        m_filterMenu->addAction(a);
        connect(a, &QAction::toggled, this, &TAdminContentFilePage::filterActionToggled);
    }
    btnMiscMenu->setMenu(m_filterMenu);

    m_questionList = new TAdminContentQuestionListPage(ADMIN_CONTENT_QUESTION_LIST, session, fileQuestionGroup);
    questionLayout->addWidget(m_questionList);
    // Requests from the embedded question list are passed on as this page's own signals, so
    // whoever hosts the page needs to listen to the page alone.
    connect(m_questionList, &TAdminPage::showAdmin, this, &TAdminPage::showAdmin);
    connect(m_questionList, &TAdminPage::showAdminForm, this, &TAdminPage::showAdminForm);
    // The page can be built without a session. It then receives no change notices, and delete
    // stays disabled in updateControls().
    if (session) {
        connect(session, &TAppSession::contentFilesChanged, this, &TAdminContentFilePage::refreshFileTree);
        connect(session, &TAppSession::languageOptionsChanged, this, &TAdminContentFilePage::refreshFileTree);
        connect(session, &TAppSession::questionsChanged, this, &TAdminContentFilePage::questionsChanged);
    }
    m_newMenu->addAction(actionImportFiles);
    m_newMenu->addAction(actionNewNotation);
    m_newMenu->addAction(actionNewExtract);
    btnNew->setMenu(m_newMenu);
    m_editMenu->addAction(actionEditDetails);
    m_editMenu->addAction(actionEditNotation);
    fileTree->addAction(actionEditDetails);
    fileTree->addAction(actionEditNotation);
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    fileTree->addAction(separator);
    fileTree->addAction(actionImportFiles);
    fileTree->addAction(actionNewNotation);
    fileTree->addAction(actionNewExtract);
    // A double click calls the handler directly and not through the action, so the handler has to
    // cope with any kind of row. For a group or text row it matches neither branch and opens
    // nothing.
    connect(fileTree, &QTreeWidget::itemDoubleClicked, this, &TAdminContentFilePage::on_actionEditDetails_triggered);

    connect(actionImportFiles, &QAction::triggered, this, &TAdminContentFilePage::on_actionImportFiles_triggered);
    connect(actionNewExtract, &QAction::triggered, this, &TAdminContentFilePage::on_actionNewExtract_triggered);
    connect(actionNewNotation, &QAction::triggered, this, &TAdminContentFilePage::on_actionNewNotation_triggered);
    connect(actionEditDetails, &QAction::triggered, this, &TAdminContentFilePage::on_actionEditDetails_triggered);
    connect(actionEditNotation, &QAction::triggered, this, &TAdminContentFilePage::on_actionEditNotation_triggered);
    connect(btnCopy, &QToolButton::clicked, this, &TAdminContentFilePage::on_btnCopy_clicked);
    connect(btnDelete, &QToolButton::clicked, this, &TAdminContentFilePage::on_btnDelete_clicked);
    connect(btnEdit, &QToolButton::clicked, this, &TAdminContentFilePage::on_btnEdit_clicked);
    connect(btnEyeImagePreview, &QToolButton::clicked, this, &TAdminContentFilePage::on_btnEyeImagePreview_clicked);
    connect(fileTree, &QTreeWidget::itemSelectionChanged, this,
            &TAdminContentFilePage::on_fileTree_itemSelectionChanged);
    connect(fileTree, &TTreeWidget::scrapeCurrentItem, this, &TAdminContentFilePage::on_fileTree_scrapeCurrentItem);
    connect(search, &TLineEdit::textEditedDelayed, this, &TAdminContentFilePage::on_search_textEditedDelayed);


    // The guards come down before the first load, because on_fileTree_itemSelectionChanged()
    // returns early while m_treeUpdating is set.
    m_filterGuard = false;
    m_treeUpdating = false;
    addButtonImages(this);
    // A request of {0, 0} asks for no particular row. m_current is left as it is and
    // refreshFileTree() picks the row.
    reloadFileList({0, 0});
    search->setFocus();
}

TAdminContentFilePage::~TAdminContentFilePage()
{
    // The player is a child widget and is destroyed only after this body has run, so its source is
    // cleared first and it holds no extract while the page is torn down.
    playControls->setSource(nullptr);
    // The host form is a separate window around the notation editor, so it is deleted explicitly;
    // without an editor or a host there is nothing to do.
    if (m_notationEditor && m_notationEditor->hostForm())
        delete m_notationEditor->hostForm();
}

// Sets the texts in the current language. It runs from the constructor as well as on a later
// language switch, so it must not rely on anything created after that first call.
void TAdminContentFilePage::retranslate()
{
    actionImportFiles->setText(TAdminContentFilePageTexts::tr("Import files..."));
    actionImportFiles->setToolTip(TAdminContentFilePageTexts::tr("Import one or more files and create extracts"));
    actionNewNotation->setText(TAdminContentFilePageTexts::tr("New notation..."));
    actionNewNotation->setToolTip(TAdminContentFilePageTexts::tr("Enter some notation directly into the library"));
    actionNewExtract->setText(TAdminContentFilePageTexts::tr("New extract..."));
    actionNewExtract->setToolTip(TAdminContentFilePageTexts::tr("New extract on current file"));
    actionEditNotation->setText(TAdminContentFilePageTexts::tr("Edit notation..."));
    actionEditNotation->setToolTip(TAdminContentFilePageTexts::tr("Edit the notation content"));
    actionEditDetails->setText(TAdminContentFilePageTexts::tr("Properties..."));
    actionEditDetails->setToolTip(TAdminContentFilePageTexts::tr("Edit details associated with the file or extract"));
    actionShowAudio->setText(TAdminContentFilePageTexts::tr("Show Audio"));
    actionShowImage->setText(TAdminContentFilePageTexts::tr("Show Images"));
    actionShowNotation->setText(TAdminContentFilePageTexts::tr("Show Notation"));
    actionShowMidi->setText(TAdminContentFilePageTexts::tr("Show Midi"));
    label_3->setText(TAdminContentFilePageTexts::tr("Content"));
    search->setPlaceholderText(TAdminContentFilePageTexts::tr(
        "Search for library items and questions.  Eg. Mozart, Dictation, 3/4, D Major, 8 bars"));
    btnNew->setText(QStringLiteral("+"));
    btnNew->setToolTip(TAdminContentFilePageTexts::tr("Import"));
    btnDelete->setText(QStringLiteral("-"));
    btnDelete->setToolTip(TAdminContentFilePageTexts::tr("Delete"));
    btnCopy->setToolTip(TAdminContentFilePageTexts::tr("Copy"));
    btnEdit->setText(QStringLiteral("/"));
    btnEdit->setToolTip(TAdminContentFilePageTexts::tr("Edit"));
    btnEyeImagePreview->setText(QStringLiteral("/"));
    btnEyeImagePreview->setToolTip(TAdminContentFilePageTexts::tr("View image"));
    btnMiscMenu->setText(QStringLiteral("/"));
    btnMiscMenu->setToolTip(TAdminContentFilePageTexts::tr("Open Content Menu"));
    playControls->setPlayToolTip(TAdminContentFilePageTexts::tr("Play"));
    // The constructor calls this function before it creates the question list, hence the check.
    if (m_questionList)
        m_questionList->retranslate();
    // Runs after the plain tool tips are set, because it replaces some of them with the reason why
    // the school does not allow the action.
    applySchoolSwitches();
    // a tree already shown takes the library's names in the new language
    if (fileTree->columnCount() == 5)
        refreshFileTree();
}

// The page may be left only when pending file changes are saved and the question list agrees as
// well. If the save fails, the question list is not asked.
bool TAdminContentFilePage::canLeave()
{
    TAdminServices::stopAllSound();
    if (!checkFileSave())
        return false;
    return m_questionList->canLeave();
}

// Writes pending file and extract changes to the database. It returns true when nothing is pending
// or the commit succeeded, and false after showing an error. Callers treat false as a reason to
// stop, so that a reload does not overwrite unsaved data.
bool TAdminContentFilePage::checkFileSave()
{
    TContentFileList &files = contentFileData().files;
    if (!files.isModified())
        return true;
    // While a load is running the lists may be only partly filled, so nothing is written from
    // them.
    if (m_reloading) {
        showError(tr("checkFileSave with modifications occurred while reloading!"));
        return false;
    }
    TTaskResult result;
    // A file without a usable default extract blocks the whole save. This is tested before the
    // transaction is opened, so there is nothing to undo.
    if (!files.checkDefaultExtracts(result)) {
        showError(tr("One or more files missing default details."), result);
        return false;
    }
    const QSqlDatabase db = session() ? session()->mainDatabase() : QSqlDatabase();
    // a save that does not commit leaves every file and extract pending
    TSaveSnapshot kept;
    // The snapshot has to be taken before save() touches the objects. Both failure exits below
    // restore it before they show their message, and a new exit must do the same.
    kept.keep(files);
    TDbTransaction transaction(db);
    TSqlQuery query(db);
    if (!files.save(result, query)) {
        kept.restore();
        showError(tr("We couldn't save file/extract details."), result);
        return false;
    }
    if (!transaction.commit(result)) {
        kept.restore();
        showError(tr("We couldn't commit file/extract details."), result);
        return false;
    }
    return true;
}

// Saves, loads and redraws, in that order, and returns false if it could not get as far as the
// redraw. The request names the row to select afterwards.
bool TAdminContentFilePage::reloadFileList(const TTypeValue &request)
{
    if (m_reloading) {
        showError(tr("Recursive reloadFileList!"));
        return false;
    }
    // The save comes before m_current is changed, so a refused save leaves the selection where it
    // was.
    if (!checkFileSave())
        return false;
    // One positive half is enough for the request to count. {itFile, 12} moves the selection to
    // file 12, while {0, 0} keeps the present one.
    if (request.first > 0 || request.second > 0)
        m_current = request;
    m_reloading = true;
    TTaskResult result;
    bool ok = false;
    {
        // The inner block ends the progress display before an error message can appear, and before
        // the tree is rebuilt.
        const bool cloud = session() && session()->isCloudDatabase();
        TLongRunningTask task(cloud, this, tr("Reloading items"), true, TProgressForm::animHourglass, 0);
        const QSqlDatabase db = session() ? session()->mainDatabase() : QSqlDatabase();
        const QSqlDatabase local = session() ? session()->localDatabase() : QSqlDatabase();
        ok = contentFileData().load(result, db, local);
    }
    // Cleared on both outcomes, before the result is tested. If it stayed set after a failure,
    // each later reload would be refused as recursive.
    m_reloading = false;
    if (!ok) {
        showError(tr("We couldn't read custom file and extract details."), result);
        return false;
    }
    // Has to follow the load, since the usage marks belong to the newly loaded files and extracts
    // and the tree draws from them.
    contentQuestionData().markUsedMedia();
    refreshFileTree();
    return true;
}

// Fills the five columns of a file or extract row. A file row also shows the size and description
// of its default extract and accepts a null extract; an extract row needs a real one.
void TAdminContentFilePage::fillItemColumns(QTreeWidgetItem *item, TContentFile *file, TContentExtract *extract,
                                            bool isFile)
{
    if (isFile) {
        // The type is clamped to the five icons, so a stored type of 7 would take icon 4 and -1
        // icon 0 instead of reading outside the array.
        item->setIcon(0, m_typeIcons[qBound(0, file->contentType, 4)]);
        item->setText(0, file->title());
        item->setText(1, extract ? extract->sizeText() : QString());
    } else {
        const QString name = extract->name;
        // An extract named like its file shows no name, as the parent row already carries it.
        item->setText(0, name == file->fileName ? QString() : name);
        item->setText(1, file->contentType == ctImage ? QString() : extract->sizeText());
    }
    item->setText(2, extract ? expanded(extract->description) : QString());
    const bool editable = isFile ? file->isEditable() : extract->isEditable();
    item->setIcon(3, editable ? QIcon() : m_lockIcon);
    item->setToolTip(3, editable ? QString() : tr("This item cannot be edited."));
    const int questions = isFile ? file->searchQuestionNums.size() : extract->searchQuestionNums.size();
    // A count of zero is left blank, so that only items in use show a number.
    item->setText(4, questions >= 1 ? QString::number(questions) : QString());
    item->setTextAlignment(4, Qt::AlignCenter);
}

// Rebuilds all rows from the data in memory, applying the type filter and the search, then
// restores the selection from m_current. It neither saves nor loads.
void TAdminContentFilePage::refreshFileTree()
{
    // Read before clear() destroys the items. The result is a set of type and number pairs, which
    // can be matched against the new rows.
    const QSet<TTypeValue> expandedBefore = fileTree->expandedItems(0);
    // Clearing the tree can change the selection. Without the guard updateControls() would run and
    // overwrite m_current, which the loops below still compare against.
    m_treeUpdating = true;
    TContentFileList &files = contentFileData().files;
    files.sort();
    fileTree->clear();
    const bool firstFill = fileTree->columnCount() != 5;
    // the headings in the current language, each time (a language switch refills the tree)
    fileTree->setColumnCount(5);
    fileTree->setHeaderLabels({tr("Media"), tr("Details"), tr("Description"), QString(), tr("#")});
    QTreeWidgetItem *header = fileTree->headerItem();
    const QStringList tips{tr("Media"), tr("Details"), tr("Description"), tr("Locked"), tr("Number of Questions")};
    for (int c = 0; c < 5; ++c) {
        header->setToolTip(c, tips.at(c));
        header->setTextAlignment(c, Qt::AlignCenter);
    }
    // Column sizing is set up once, on the first fill; later refreshes only renew the headings.
    if (firstFill) {
        QHeaderView *h = fileTree->header();
        h->setStretchLastSection(false);
        h->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        h->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        h->setSectionResizeMode(2, QHeaderView::Stretch);
        h->setSectionResizeMode(3, QHeaderView::Fixed);
        h->setSectionResizeMode(4, QHeaderView::Fixed);
        fileTree->setColumnWidth(3, 24);
        const QFontMetrics fm(h->font());
        // Makes room for three digits or for the heading, whichever is wider. If "100" measures 21
        // pixels and the heading 8, the choice is between 25 and 20, and the column gets 25.
        fileTree->setColumnWidth(4, qMax(fm.horizontalAdvance(QStringLiteral("100")) + 4,
                                         fm.horizontalAdvance(tr("#")) + 12));
    }
    // Runs before any row is built, because the result decides whether the searchMatched flags
    // hide rows and because the list of questions without media is read right after it.
    const bool active = m_search.search(search->text(), appNumber());
    QTreeWidgetItem *selected = nullptr;
    const QList<int> withoutMedia = m_search.questionsWithoutMedia();
    if (!withoutMedia.isEmpty()) {
        auto *text = new QTreeWidgetItem(itText);
        text->setData(0, Qt::UserRole, 0);
        text->setText(0, tr("Text based questions"));
        text->setIcon(0, m_typeIcons[0]);
        text->setText(4, QString::number(withoutMedia.size()));
        text->setTextAlignment(4, Qt::AlignCenter);
        fileTree->addTopLevelItem(text);
        // There is a single text row, so its type is enough to recognise it and the number is
        // ignored.
        if (m_current.first == itText)
            selected = text;
    }
    QTreeWidgetItem *composerGroup = nullptr;
    int composerGroupNum = -1;
    QTreeWidgetItem *imagesGroup = nullptr;
    QTreeWidgetItem *noComposerGroup = nullptr;
    // Adds the group to the tree before returning it, because setExpanded() has no effect on an
    // item that is not in a tree. The group has no number of its own and borrows that of the first
    // file shown in it.
    auto newGroup = [this](const QString &name, int fileNum) {
        auto *g = new QTreeWidgetItem(itGroup);
        g->setText(0, name);
        g->setData(0, Qt::UserRole, fileNum);
        fileTree->addTopLevelItem(g);
        return g;
    };
    for (TContentFile *file : files) {
        // A file skipped by this test or the two below takes its extracts with it, even those that
        // match the search.
        if (!m_visibleTypes.contains(file->contentType))
            continue;
        // Files edited under the current search stay visible through m_forcedFiles, even if they
        // no longer match.
        if (active && !file->searchMatched && !m_forcedFiles.contains(file->fileNum))
            continue;
        TContentExtract *def = file->defaultExtract();
        if (!def)
            continue;
        QTreeWidgetItem *group = nullptr;
        const QString composer = file->composerNum >= 1 ? file->composerName(true) : QString();
        if (!composer.isEmpty()) {
            // A new group starts whenever the composer number changes, so this depends on the sort
            // above keeping a composer's files together. Files 12 and 15 of the same composer
            // share one group, stored as {itGroup, 12}.
            if (!composerGroup || composerGroupNum != file->composerNum) {
                composerGroup = newGroup(composer, file->fileNum);
                composerGroupNum = file->composerNum;
                composerGroup->setExpanded(true);
                // The first composer group becomes the fallback when nothing is selected yet. A
                // later exact match replaces it, so the remembered row wins if it is still shown.
                if (!selected || m_current == TTypeValue(itGroup, file->fileNum))
                    selected = composerGroup;
            }
            group = composerGroup;
        } else if (file->contentType == ctImage) {
            if (!imagesGroup) {
                imagesGroup = newGroup(tr("Images"), file->fileNum);
                if (m_current == TTypeValue(itGroup, file->fileNum))
                    selected = imagesGroup;
            }
            group = imagesGroup;
        } else {
            if (!noComposerGroup) {
                noComposerGroup = newGroup(tr("No composer set"), file->fileNum);
                if (m_current == TTypeValue(itGroup, file->fileNum))
                    selected = noComposerGroup;
            }
            group = noComposerGroup;
        }
        auto *item = new QTreeWidgetItem(itFile);
        item->setData(0, Qt::UserRole, file->fileNum);
        fillItemColumns(item, file, def, true);
        group->addChild(item);
        if (m_current == TTypeValue(itFile, file->fileNum))
            selected = item;
        // The row is expanded only after it has been added to its group, as Qt ignores the call
        // for an item outside a tree.
        if (expandedBefore.contains(TTypeValue(itFile, file->fileNum)))
            item->setExpanded(true);
        for (TContentExtract *x : file->extracts) {
            // The file row already stands for the default extract, so only the others get rows of
            // their own. Extracts marked as deleted are left out.
            if (x == def || x->deleted)
                continue;
            if (active && !x->searchMatched && !m_forcedExtracts.contains(x->extractNum))
                continue;
            auto *child = new QTreeWidgetItem(itExtract);
            child->setData(0, Qt::UserRole, x->extractNum);
            fillItemColumns(child, file, x, false);
            item->addChild(child);
            if (m_current == TTypeValue(itExtract, x->extractNum))
                selected = child;
        }
    }
    if (selected)
        fileTree->expandParents(selected);
    // From here on selection signals count again. The current row is cleared first and then set
    // with notification, so the controls are brought up to date even if the same item is chosen as
    // before.
    m_treeUpdating = false;
    fileTree->setCurrentItem(nullptr);
    if (selected)
        fileTree->setCurrentItemNotify(selected);
    else
        on_fileTree_itemSelectionChanged();
}

void TAdminContentFilePage::on_fileTree_itemSelectionChanged()
{
    if (m_treeUpdating)
        return;
    TAdminServices::stopAllSound();
    updateControls();
}

// Derives the state of the page from the tree: first the selected rows, then the matching file and
// extract, then the question list, player and buttons. Other methods rely on m_current,
// m_selected, m_file and m_extract as set here.
void TAdminContentFilePage::updateControls()
{
    m_selected = fileTree->selectedTypesAndValues(0);
    m_current = fileTree->currentItem() ? fileTree->currentTypeAndValue(0) : TTypeValue(0, 0);
    m_treeUpdating = true;
    // Falls back to the blank objects first, so a group row, a text row or a number that is not
    // found leaves no earlier file or extract behind.
    m_file = m_blankFile.get();
    m_extract = m_blankExtract.get();
    if (m_current.first == itFile) {
        if (TContentFile *f = contentFileData().files.fileByNum(m_current.second)) {
            m_file = f;
            if (TContentExtract *x = f->defaultExtract())
                m_extract = x;
        }
    } else if (m_current.first == itExtract) {
        if (TContentExtract *x = contentFileData().extractByNum(m_current.second)) {
            m_extract = x;
            if (x->owner)
                m_file = x->owner;
        }
    }
    // For a group row or no row m_extract is the blank one, so the list receives the blank's
    // question numbers.
    if (m_current.first == itText)
        m_questionList->setQuestions(m_search.questionsWithoutMedia());
    else if (m_current.first == itFile)
        m_questionList->setQuestions(m_file->searchQuestionNums);
    else
        m_questionList->setQuestions(m_extract->searchQuestionNums);

    // This also holds when nothing is selected, so the conditions below test the type or the row
    // as well.
    const bool single = m_selected.size() <= 1;
    const int type = m_file->contentType;
    // The blank extract is excluded, so the player is given a source only when a real extract
    // stands behind the row.
    const bool sound = single && m_file->isSound() && m_extract != m_blankExtract.get();
    playControls->setSource(sound ? m_extract : nullptr);
    playControls->setVisible(sound);
    btnEyeImagePreview->setVisible(single && type == ctImage);
    // Notation can be copied from a file row or an extract row, audio only from an extract row.
    btnCopy->setVisible(single
                        && ((type == ctNotation && (m_current.first == itFile || m_current.first == itExtract))
                            || (type == ctAudio && m_current.first == itExtract)));
    const bool access = session() && session()->hasAccessLevel(2);
    bool notationVisible = false;
    switch (m_current.first) {
    case itFile:
        btnDelete->setEnabled(m_file->isEditable() && access);
        btnDelete->setToolTip(TAdminContentFilePageTexts::tr("Delete"));
        // Details open in the item editor when the program has one.
        actionEditDetails->setEnabled(single && TLibraryPageHooks::hasFileEditor());
        notationVisible = single && type == ctNotation;
        actionEditNotation->setText(m_file->isEditable() ? tr("Edit notation") : tr("View notation"));
        playControls->setPlayToolTip(tr("Play file"));
        break;
    case itExtract:
        btnDelete->setEnabled(m_extract->isEditable() && access);
        btnDelete->setToolTip(single ? tr("Delete extract") : tr("Delete extracts"));
        actionEditDetails->setEnabled(single && TLibraryPageHooks::hasExtractEditor());
        notationVisible = single && type == ctNotation;
        actionEditNotation->setText(tr("View notation"));
        playControls->setPlayToolTip(tr("Play extract"));
        break;
    default:
        btnDelete->setEnabled(false);
        btnDelete->setToolTip(QString());
        actionEditDetails->setEnabled(false);
        playControls->setPlayToolTip(QString());
        break;
    }
    actionEditNotation->setVisible(notationVisible);
    actionEditNotation->setEnabled(notationVisible);
    const bool anyItem = m_current.first == itFile || m_current.first == itExtract;
    // With a menu attached, pressing the button opens it and emits no click. Without one, the
    // click goes to on_btnEdit_clicked() and opens the details directly, so only notation offers a
    // choice.
    if (notationVisible) {
        btnEdit->setEnabled(true);
        btnEdit->setMenu(m_editMenu);
    } else {
        btnEdit->setMenu(nullptr);
        // Reads the state of actionEditDetails, so it has to come after the switch that sets it.
        btnEdit->setEnabled(anyItem && single && actionEditDetails->isEnabled());
    }
    applySchoolSwitches();
    m_treeUpdating = false;
}

// Enables or disables the creating actions from two separate conditions, whether the selection
// allows them and whether the school does, with a tool tip for each case. retranslate() calls this
// on its own, so it works the selection state out again.
void TAdminContentFilePage::applySchoolSwitches()
{
    const bool single = m_selected.size() <= 1;
    const int type = m_file->contentType;
    const bool sound = single && m_file->isSound() && m_extract != m_blankExtract.get();
    const QString noNotation = TAdminContentFilePageTexts::tr("Your school does not allow new notation in the library.");
    const QString noExtracts = TAdminContentFilePageTexts::tr("Your school does not allow new extracts of this kind.");
    setSwitchedEnabled(
        actionImportFiles, true, programSettings()->cloudRights.canImportLibrary(),
        TAdminContentFilePageTexts::tr("Import one or more files and create extracts"),
        TAdminContentFilePageTexts::tr("Your school does not allow files to be imported into the library."));
    setSwitchedEnabled(actionNewNotation, true, libraryCreatesNotation(),
                       TAdminContentFilePageTexts::tr("Enter some notation directly into the library"), noNotation);
    // MIDI is excluded by the selection condition. The school condition is passed as true for it,
    // so that the school is not named as the reason.
    setSwitchedEnabled(actionNewExtract, sound && type != ctMidi, type == ctMidi || libraryCreatesExtractsOf(type),
                       TAdminContentFilePageTexts::tr("New extract on current file"), noExtracts);
    // a copy of a notation file is new notation, of an extract a new extract
    const bool extract = m_current.first == itExtract;
    setSwitchedEnabled(btnCopy, true, extract ? libraryCreatesExtractsOf(type) : libraryCreatesNotation(),
                       TAdminContentFilePageTexts::tr("Copy"), extract ? noExtracts : noNotation);
    // The button only opens a menu, so it stays enabled as long as one of the three entries can be
    // used; it must follow the calls that set them.
    btnNew->setEnabled(actionImportFiles->isEnabled() || actionNewNotation->isEnabled()
                       || actionNewExtract->isEnabled());
}

// The answer goes back through the reference, so the slot has to run inside the emit; a queued
// connection could not return it.
void TAdminContentFilePage::on_fileTree_scrapeCurrentItem(bool &scrapeResult) { scrapeResult = canLeave(); }

// Brings the menu back in line with m_visibleTypes. setChecked() emits toggled for each change, so
// the caller has to hold m_filterGuard.
void TAdminContentFilePage::setFilterChecks()
{
    for (int t = 1; t <= 4; ++t)
        m_filterActions.at(t)->setChecked(m_visibleTypes.contains(t));
}

void TAdminContentFilePage::filterActionToggled(bool checked)
{
    // The sender tells which type was switched. A direct call has no sender and is ignored.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action || m_filterGuard)
        return;
    TAdminServices::stopAllSound();
    m_filterGuard = true;
    if (canLeave()) {
        const int type = action->data().toInt();
        if (checked)
            m_visibleTypes.insert(type);
        else
            m_visibleTypes.remove(type);
        reloadFileList({0, 0});
    } else {
        // Qt has already flipped the check mark when this slot runs. If leaving is refused,
        // m_visibleTypes is unchanged and the mark is set back from it.
        setFilterChecks();
    }
    m_filterGuard = false;
}

void TAdminContentFilePage::on_search_textEditedDelayed()
{
    // Edited items are kept in view only for the search in which they were edited. Once the text
    // differs from the last search, the forced sets are emptied and the new text alone decides.
    if (search->text() != m_search.text()) {
        m_forcedExtracts.clear();
        m_forcedFiles.clear();
    }
    if (canLeave())
        refreshFileTree();
}

void TAdminContentFilePage::on_actionEditDetails_triggered()
{
    TAdminServices::stopAllSound();
    // Pending changes are saved before an editor opens, and a refusal cancels the edit.
    if (!canLeave() || (m_current.first <= 0 && m_current.second <= 0))
        return;
    if (m_current.first == itFile) {
        editFileDetails(m_current.second);
    } else if (m_current.first == itExtract) {
        TContentExtract *x = contentFileData().extractByNum(m_current.second);
        if (x && x->owner) {
            editExtract(x);
        }
    }
}

void TAdminContentFilePage::on_btnEdit_clicked() { on_actionEditDetails_triggered(); }

// Opens the file editor and saves what it changed. It returns null only when no file has this
// number; after a failed preparation or save the file is still returned, so the result does not
// tell whether the edit succeeded.
TContentFile *TAdminContentFilePage::editFileDetails(int fileNum)
{
    TContentFile *file = contentFileData().files.fileByNum(fileNum);
    if (!file)
        return nullptr;
    TTaskResult result;
    if (!file->checkDefaultExtract(result)) {
        showError(tr("Unable to prepare file details for editing."), result);
        return file;
    }
    // Keeps the file in the tree even if the edit makes it stop matching the active search.
    m_forcedFiles.insert(fileNum);
    TLibraryPageHooks::editFile(file, session(), this);
    if (file->isModified()) {
        // Added again under the number the file now carries, in case that is no longer the number
        // passed in.
        m_forcedFiles.insert(file->fileNum);
        if (checkFileSave())
            refreshFileTree();
    }
    return file;
}

// Deletes the selected files or extracts after checking and confirming them. The checks cover the
// whole selection before any item is marked, so one item that may not go stops the deletion of
// all.
void TAdminContentFilePage::on_btnDelete_clicked()
{
    TAdminServices::stopAllSound();
    // Delete rights are checked again here: the button's state alone does not gate it.
    if (!session() || !session()->hasAccessLevel(2))
        return;
    if (m_selected.isEmpty())
        return;
    const int type = m_selected.first().first;
    // The first row sets the type and the others are compared with it. The first row's own type is
    // tested after the loop, so a single group or text row ends the deletion without a message.
    for (int i = 1; i < m_selected.size(); ++i) {
        const int t = m_selected.at(i).first;
        if (t != itFile && t != itExtract) {
            showWarning(tr("Remove multiple items"), tr("You may only select files OR extracts."));
            return;
        }
        if (t != type) {
            showWarning(tr("Remove multiple items"),
                        tr("You may only select files OR extracts, but not both at the same time."));
            return;
        }
    }
    if (type != itFile && type != itExtract)
        return;
    // The row to select next is worked out while the tree still shows the old rows; the reload
    // below rebuilds it.
    const TTypeValue next = fileTree->typeAndValueAfterRemoval(0);
    const int n = m_selected.size();
    if (type == itExtract) {
        QList<TContentExtract *> extracts;
        for (const TTypeValue &tv : qAsConst(m_selected))
            if (TContentExtract *x = contentFileData().extractByNum(tv.second))
                extracts << x;
        if (n == 1) {
            const QString title = tr("Delete extract");
            // value(0) gives null for an empty list, which covers an extract that could not be
            // found by its number.
            TContentExtract *x = extracts.value(0);
            if (!x)
                return;
            // The default extract is represented by the file row and is needed by the file, so it
            // can only go together with the file.
            if (x->isDefault) {
                showWarning(title, tr("You may not delete a default extract."));
                return;
            }
            if (!x->isEditable()) {
                showWarning(title, tr("You may not delete an extract used by questions."));
                return;
            }
            if (!askYesNo(title, tr("Are you sure you wish to delete this extract?")))
                return;
        } else {
            const QString title = tr("Delete multiple extracts");
            const QString again = QStringLiteral("\n\n") + tr("You can deselect that extract, and try again.");
            for (TContentExtract *x : qAsConst(extracts)) {
                if (x->isDefault) {
                    showWarning(title, tr("You have selected multiple extracts to delete, but you may not delete a "
                                          "default extract.")
                                           + again);
                    return;
                }
                if (!x->isEditable()) {
                    showWarning(title, tr("You have selected multiple extracts to delete, but you may not delete an "
                                          "extract used by questions.")
                                           + again);
                    return;
                }
            }
            if (!askYesNo(title, tr("Are you sure you wish to delete %1 extracts?").arg(n)))
                return;
        }
        // Deleting only sets a mark here. The reload first saves, which carries the marks to the
        // database, and then reads back what is left.
        for (TContentExtract *x : qAsConst(extracts))
            x->deleted = true;
        TLongRunningTask task(true, this, tr("Deleting extracts"));
        reloadFileList(next);
        return;
    }
    QList<TContentFile *> list;
    for (const TTypeValue &tv : qAsConst(m_selected))
        if (TContentFile *f = contentFileData().files.fileByNum(tv.second))
            list << f;
    if (n == 1) {
        const QString title = tr("Delete item");
        TContentFile *f = list.value(0);
        if (!f)
            return;
        if (!f->isEditable()) {
            showWarning(title, tr("You may not delete an item used by questions."));
            return;
        }
        if (!askYesNo(title, tr("Are you sure you wish to delete this item?") + QStringLiteral("\n\n") + f->title()))
            return;
    } else {
        const QString title = tr("Delete multiple items");
        for (TContentFile *f : qAsConst(list)) {
            if (!f->isEditable()) {
                showWarning(title, tr("You have selected multiple items to delete, but you may not delete an item "
                                      "used by questions.")
                                       + QStringLiteral("\n\n") + tr("You can deselect that item, and try again."));
                return;
            }
        }
        if (!askYesNo(title, tr("Are you sure you wish to delete %1 items from the library?").arg(n)))
            return;
    }
    TLongRunningTask task(true, this, tr("Deleting items"));
    TContentFileStore *store = contentFileStore();
    for (TContentFile *f : qAsConst(list)) {
        f->deleted = true;
        if (store && !f->uuid.isNull()) {
            TTaskResult ignored;
            store->forget(f->uuid, ignored);
        }
    }
    reloadFileList(next);
}

void TAdminContentFilePage::on_btnEyeImagePreview_clicked()
{
    TAdminServices::stopAllSound();
    // Needs exactly one selected row, unlike the button's visibility test, which also accepts an
    // empty selection.
    if (m_selected.size() != 1)
        return;
    TContentExtract *x = nullptr;
    if (m_current.first == itExtract)
        x = contentFileData().extractByNum(m_current.second);
    else if (m_current.first == itFile)
        if (TContentFile *f = contentFileData().files.fileByNum(m_current.second))
            x = f->defaultExtract();
    if (!x)
        return;
    TTaskResult result;
    QByteArray data;
    {
        TLongRunningTask task(true, this, tr("Fetching media"), true, TProgressForm::animHourglass, 100);
        if (TContentFileStore *store = contentFileStore())
            connect(store, &TContentFileStore::transferProgress, &task,
                    [&task](qlonglong done, qlonglong total) { task.setProgressValueMaximum(int(done), int(total)); },
                    Qt::QueuedConnection);
        data = x->fileData(result);
    }
    if (!result.isOk()) {
        showError(tr("Could not fetch image"), result);
        return;
    }
    QPixmap picture;
    // Empty data or a picture that cannot be decoded ends the preview without a message; only a
    // failed fetch is reported.
    if (data.isEmpty() || !loadPicture(data, picture))
        return;
    TImageViewerForm viewer(picture, this);
    viewer.setWindowTitle(x->fileTitle());
    viewer.exec();
}

// Refreshes the usage marks and moves the selection to the item the changed question uses. A
// number of 0 or less, or a question with no matching item, keeps the present selection.
void TAdminContentFilePage::questionsChanged(int questionNum)
{
    contentQuestionData().markUsedMedia();
    if (questionNum > 0) {
        if (m_search.questionsWithoutMedia().contains(questionNum)) {
            m_current = {itText, 0};
        } else if (TContentExtract *x = contentFileData().extractForQuestion(questionNum)) {
            // A default extract has no row of its own, so its file is selected. A question on the
            // default extract of file 12 gives {itFile, 12}; one on a separate extract 40 gives
            // {itExtract, 40}.
            if (x->isDefault && x->owner)
                m_current = {itFile, x->owner->fileNum};
            else
                m_current = {itExtract, x->extractNum};
        }
    }
    // Comes last, because the rebuild reads both the usage marks and the m_current chosen above.
    refreshFileTree();
}

