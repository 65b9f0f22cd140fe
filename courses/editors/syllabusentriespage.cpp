/*
 * Shows the topics of a syllabus beside the levels of the chosen topic, and lets the user edit,
 * add, copy, move and delete those levels. Data flows down from setSyllabus through
 * topicEditFinish and reloadLevelList to showLevelDetails. Typed details stay in the widgets until
 * validateLevel copies them to the level and saveLevels writes them; canLeave joins the two.
 * currentTopic and currentLevelRow record what the details belong to, while updating silences the
 * list handlers during refills. Drill settings and library questions are edited in separate forms
 * that report back through finished.
 */
#include "courses/editors/syllabusentriespage.h"

#include "courses/editors/copylevelform.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "drills/drill.h"
#include "drills/topiclevel.h"
#include "drills/topicmanager.h"
#include "leveleditors/leveleditform.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "theory/duration.h"
#include "widgets/listwidget.h"
#include "widgets/textedit.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>

namespace {
struct TSyllabusEntriesPageTexts
{
    Q_DECLARE_TR_FUNCTIONS(SyllabusEntriesPage)
};
} // namespace

namespace {
// connectSlotsByName matches these object names with the on_name_signal slots, so a name that
// differs from its slot leaves the widget without a handler, with no compile error.
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QToolButton *toolButton(QWidget *parent, const char *name)
{
    auto *b = named<QToolButton>(parent, name);
    b->setProperty("style", QStringLiteral("btnTool"));
    b->setIconSize(QSize(20, 20));
    return b;
}

QAction *namedAction(QObject *parent, const char *name)
{
    auto *a = new QAction(parent);
    a->setObjectName(QLatin1String(name));
    return a;
}

// Both hooks are shared by all pages and read at each use, so one installed later also reaches
// existing pages. An empty chooserFactory keeps the question action disabled; an empty
// libraryCheck leaves the answer to the query below.
TSyllabusEntriesPage::TChooserFactory chooserFactory;
TSyllabusEntriesPage::TLibraryCheck libraryCheck;

bool questionsInLibrary(TAppSession *session)
{
    // An installed check decides alone, even without a session. Otherwise one fetched row is
    // enough to answer yes, and a failed query counts as no questions.
    if (libraryCheck)
        return libraryCheck(session);
    if (!session)
        return false;
    QSqlQuery q(session->mainDatabase());
    return q.exec(QStringLiteral("select first 1 QUESTION_NUM from C_CONTENT_QUESTION")) && q.next();
}
}

void TSyllabusEntriesPage::setQuestionChooserFactory(TChooserFactory factory)
{
    chooserFactory = std::move(factory);
}

void TSyllabusEntriesPage::setLibraryCheck(TLibraryCheck check)
{
    libraryCheck = std::move(check);
}

TSyllabusEntriesPage::TSyllabusEntriesPage(int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent)
{
    setObjectName(QStringLiteral("SyllabusEntriesPage"));
    resize(1525, 405);
    actionCopyToSyllabus = namedAction(this, "actionCopyToSyllabus");
    actionFilterTopics = namedAction(this, "actionFilterTopics");
    actionFilterTopics->setCheckable(true);
    actionEditLevel = namedAction(this, "actionEditLevel");
    actionEditLibraryQuestions = namedAction(this, "actionEditLibraryQuestions");
    actionEditChords = namedAction(this, "actionEditChords");
    actionEditScales = namedAction(this, "actionEditScales");
    actionEditConcepts = namedAction(this, "actionEditConcepts");
    actionEditTerms = namedAction(this, "actionEditTerms");

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *leftPane = named<QWidget>(this, "leftPane");
    auto *left = new QVBoxLayout(leftPane);
    left->setContentsMargins(0, 0, 0, 0);
    auto *topicListHeading = new QHBoxLayout;
    labelSyllabusTopics = named<QLabel>(leftPane, "labelSyllabusTopics");
    labelSyllabusTopics->setProperty("style", QStringLiteral("pageSubHeading"));
    btnEditTopics = toolButton(leftPane, "btnEditTopics");
    btnMiscTopics = toolButton(leftPane, "btnMiscTopics");
    topicListHeading->addWidget(labelSyllabusTopics);
    topicListHeading->addStretch(1);
    topicListHeading->addWidget(btnEditTopics);
    topicListHeading->addWidget(btnMiscTopics);
    left->addLayout(topicListHeading);
    topicList = named<TListWidget>(leftPane, "topicList");
    topicList->setAttribute(Qt::WA_MacShowFocusRect, false);
    left->addWidget(topicList, 1);
    layout->addWidget(leftPane, 1);

    auto *rightPane = named<QWidget>(this, "rightPane");
    auto *right = new QVBoxLayout(rightPane);
    right->setContentsMargins(0, 0, 0, 0);
    auto *levelButtons = new QHBoxLayout;
    labelSyllabusLevels = named<QLabel>(rightPane, "labelSyllabusLevels");
    labelSyllabusLevels->setProperty("style", QStringLiteral("pageSubHeading"));
    levelButtons->addWidget(labelSyllabusLevels);
    levelButtons->addStretch(1);
    btnInsertLevel = toolButton(rightPane, "btnInsertLevel");
    btnDeleteLevel = toolButton(rightPane, "btnDeleteLevel");
    btnCopyLevel = toolButton(rightPane, "btnCopyLevel");
    btnEditLevel = toolButton(rightPane, "btnEditLevel");
    btnMoveUpLevel = toolButton(rightPane, "btnMoveUpLevel");
    btnMoveDownLevel = toolButton(rightPane, "btnMoveDownLevel");
    btnMiscLevels = toolButton(rightPane, "btnMiscLevels");
    for (QToolButton *b : {btnInsertLevel, btnDeleteLevel, btnCopyLevel, btnEditLevel, btnMoveUpLevel,
                           btnMoveDownLevel, btnMiscLevels})
        levelButtons->addWidget(b);
    right->addLayout(levelButtons);
    levelList = named<TListWidget>(rightPane, "levelList");
    levelList->setSelectionBehavior(QAbstractItemView::SelectRows);
    levelList->setAttribute(Qt::WA_MacShowFocusRect, false);
    right->addWidget(levelList, 1);
    labelLevelDetails = named<QLabel>(rightPane, "labelLevelDetails");
    labelLevelDetails->setProperty("style", QStringLiteral("pageSubHeading"));
    right->addWidget(labelLevelDetails);
    groupLevelDetails = named<QFrame>(rightPane, "groupLevelDetails");
    groupLevelDetails->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(groupLevelDetails);
    labelLevelName = named<QLabel>(groupLevelDetails, "labelLevelName");
    edtLevelName = named<QLineEdit>(groupLevelDetails, "edtLevelName");
    labelLevelDesc = named<QLabel>(groupLevelDetails, "labelLevelDesc");
    labelLevelDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    levelMemo = named<TTextEdit>(groupLevelDetails, "levelMemo");
    levelMemo->setMinimumHeight(60);
    levelMemo->setMaximumHeight(100);
    levelMemo->setTabChangesFocus(true);
    levelMemo->setAcceptRichText(false);
    labelContent = named<QLabel>(groupLevelDetails, "labelContent");
    labelContent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    useContentFrame = named<QFrame>(groupLevelDetails, "useContentFrame");
    auto *content = new QVBoxLayout(useContentFrame);
    content->setContentsMargins(0, 0, 0, 0);
    useContentPercentage = named<QSlider>(useContentFrame, "useContentPercentage");
    useContentPercentage->setOrientation(Qt::Horizontal);
    useContentPercentage->setRange(0, 100);
    useContentPercentage->setValue(100);
    useContentPercentage->setTickPosition(QSlider::NoTicks);
    useContentValueLabel = named<QLabel>(useContentFrame, "useContentValueLabel");
    useContentValueLabel->setAlignment(Qt::AlignCenter);
    content->addWidget(useContentPercentage);
    content->addWidget(useContentValueLabel);
    label = named<QLabel>(groupLevelDetails, "label");
    cbLevelTestOnly = named<QCheckBox>(groupLevelDetails, "cbLevelTestOnly");
    grid->addWidget(labelLevelName, 0, 0);
    grid->addWidget(edtLevelName, 0, 1);
    grid->addWidget(labelLevelDesc, 3, 0);
    grid->addWidget(levelMemo, 3, 1);
    grid->addWidget(labelContent, 5, 0);
    grid->addWidget(useContentFrame, 5, 1);
    grid->addWidget(label, 6, 0);
    grid->addWidget(cbLevelTestOnly, 6, 1);
    right->addWidget(groupLevelDetails);
    layout->addWidget(rightPane, 2);

    // Each call places its second widget right after its first, so the calls have to form one
    // unbroken chain: lists, then the details from top to bottom, then the tool buttons.
    setTabOrder(topicList, levelList);
    setTabOrder(levelList, edtLevelName);
    setTabOrder(edtLevelName, levelMemo);
    setTabOrder(levelMemo, useContentPercentage);
    setTabOrder(useContentPercentage, cbLevelTestOnly);
    setTabOrder(cbLevelTestOnly, btnEditTopics);
    setTabOrder(btnEditTopics, btnMiscTopics);
    setTabOrder(btnMiscTopics, btnInsertLevel);
    setTabOrder(btnInsertLevel, btnDeleteLevel);
    setTabOrder(btnDeleteLevel, btnCopyLevel);
    setTabOrder(btnCopyLevel, btnEditLevel);
    setTabOrder(btnEditLevel, btnMoveUpLevel);
    setTabOrder(btnMoveUpLevel, btnMoveDownLevel);
    setTabOrder(btnMoveDownLevel, btnMiscLevels);

    retranslate();
    // Needs the widgets and actions above to exist and carry their names already; children named
    // later would not be connected.
    QMetaObject::connectSlotsByName(this);

    levelMenu = new QMenu(this);
    levelMenu->addAction(actionEditLevel);
    levelMenu->addAction(actionEditLibraryQuestions);
    btnEditLevel->setMenu(levelMenu);
    // The button itself opens the level editor and its arrow opens the menu, whereas the
    // InstantPopup buttons below do nothing but open theirs.
    btnEditLevel->setPopupMode(QToolButton::MenuButtonPopup);
    syllabusMenu = new QMenu(this);
    syllabusMenu->addAction(actionCopyToSyllabus);
    btnMiscLevels->setMenu(syllabusMenu);
    btnMiscLevels->setPopupMode(QToolButton::InstantPopup);
    topicsMenu = new QMenu(this);
    const bool sibling = programSettings()->appNum == 2;
    topicsMenu->addAction(actionEditChords);
    if (sibling)
        topicsMenu->addAction(actionEditConcepts);
    topicsMenu->addAction(actionEditScales);
    if (sibling)
        topicsMenu->addAction(actionEditTerms);
    topicsMenu->addSeparator();
    topicsMenu->addAction(actionFilterTopics);
    btnMiscTopics->setMenu(topicsMenu);
    btnMiscTopics->setPopupMode(QToolButton::InstantPopup);
    // Connected by hand, since the slot is named after the action; the button and its menu entry
    // thus share one handler.
    connect(btnEditLevel, &QToolButton::clicked, this, &TSyllabusEntriesPage::on_actionEditLevel_triggered);
    addButtonImages(this);
    // the style's icons stand in where the image registry has none
    const QList<QPair<QToolButton *, QStyle::StandardPixmap>> icons = {
        {btnEditTopics, QStyle::SP_FileDialogContentsView}, {btnInsertLevel, QStyle::SP_FileDialogNewFolder},
        {btnDeleteLevel, QStyle::SP_TrashIcon},             {btnCopyLevel, QStyle::SP_FileDialogDetailedView},
        {btnEditLevel, QStyle::SP_FileDialogContentsView},  {btnMoveUpLevel, QStyle::SP_ArrowUp},
        {btnMoveDownLevel, QStyle::SP_ArrowDown},           {btnMiscLevels, QStyle::SP_FileDialogListView}};
    for (const auto &icon : icons)
        if (icon.first->icon().isNull())
            icon.first->setIcon(style()->standardIcon(icon.second));
    if (session) {
        // A result of 0 or less leaves the line edit's own limit in place.
        const int max = TLevel::nameMaxChars(session->mainDatabase());
        if (max > 0)
            edtLevelName->setMaxLength(max);
        // Topics changed elsewhere in the session refill the topic list, and with it the levels
        // and their details.
        connect(session, &TAppSession::topicsReloaded, this, &TSyllabusEntriesPage::topicEditFinish);
    }
    // No syllabus is set yet, so this clears the details and disables what needs a level.
    showLevelDetails();
}

TSyllabusEntriesPage::~TSyllabusEntriesPage()
{
    // an open level editor goes first; its drill follows it
    if (levelEditForm) {
        levelEditForm->deleteLater();
        if (levelDrill) {
            // The drill was created with the page as its parent, so it would be destroyed along
            // with the page, ahead of the form's deferred deletion. Detached and queued after the
            // form, it outlasts the form that shows it.
            levelDrill->setParent(nullptr);
            levelDrill->deleteLater();
        }
    } else {
        delete levelDrill;
    }
}

void TSyllabusEntriesPage::retranslate()
{
    actionCopyToSyllabus->setText(TSyllabusEntriesPageTexts::tr("Copy to Syllabus"));
    actionCopyToSyllabus->setToolTip(TSyllabusEntriesPageTexts::tr("Copy this level to another syllabus"));
    actionFilterTopics->setText(
        TSyllabusEntriesPageTexts::tr("Only show topics that have levels for the chosen syllabus"));
    actionEditLevel->setText(TSyllabusEntriesPageTexts::tr("Edit level..."));
    actionEditLibraryQuestions->setText(TSyllabusEntriesPageTexts::tr("Edit library questions..."));
    actionEditChords->setText(TSyllabusEntriesPageTexts::tr("Edit Chords..."));
    actionEditScales->setText(TSyllabusEntriesPageTexts::tr("Edit Scales..."));
    actionEditConcepts->setText(TSyllabusEntriesPageTexts::tr("Edit Concepts..."));
    actionEditTerms->setText(TSyllabusEntriesPageTexts::tr("Edit Terms..."));
    labelSyllabusTopics->setText(TSyllabusEntriesPageTexts::tr("Topics"));
    btnEditTopics->setToolTip(TSyllabusEntriesPageTexts::tr("Edit custom topics and groups"));
    btnMiscTopics->setToolTip(TSyllabusEntriesPageTexts::tr("Open Topics Menu"));
    btnMiscTopics->setText(QStringLiteral("..."));
    labelSyllabusLevels->setText(TSyllabusEntriesPageTexts::tr("Levels"));
    btnInsertLevel->setToolTip(TSyllabusEntriesPageTexts::tr("New Level"));
    btnDeleteLevel->setToolTip(TSyllabusEntriesPageTexts::tr("Delete Level"));
    btnCopyLevel->setToolTip(TSyllabusEntriesPageTexts::tr("Copy Level"));
    btnEditLevel->setToolTip(TSyllabusEntriesPageTexts::tr("Edit Level"));
    btnMoveUpLevel->setToolTip(TSyllabusEntriesPageTexts::tr("Move Level Up"));
    btnMoveDownLevel->setToolTip(TSyllabusEntriesPageTexts::tr("Move Level Down"));
    btnMiscLevels->setToolTip(TSyllabusEntriesPageTexts::tr("Open Syllabus Menu"));
    labelLevelDetails->setText(TSyllabusEntriesPageTexts::tr("Level Details"));
    labelLevelName->setText(TSyllabusEntriesPageTexts::tr("Name:"));
    labelLevelDesc->setText(TSyllabusEntriesPageTexts::tr("Description:"));
    labelContent->setText(TSyllabusEntriesPageTexts::tr("Content:"));
    label->setText(TSyllabusEntriesPageTexts::tr("Options:"));
    cbLevelTestOnly->setText(TSyllabusEntriesPageTexts::tr("Test only"));
    // The percentage label is composed from the value, so it is built anew in the current language
    // rather than set here.
    if (!updating)
        on_useContentPercentage_valueChanged(useContentPercentage->value());
}

QWidget *TSyllabusEntriesPage::mainWindow() const
{
    return window();
}

bool TSyllabusEntriesPage::isModifiable() const
{
    return syllabus && syllabus->isModifiable();
}

bool TSyllabusEntriesPage::isCustomTopic(int topicNum) const
{
    // Without a session, a topic manager or a registered topic the answer is no, and the level is
    // then treated as one of an ordinary topic.
    if (!session() || !session()->topicManager())
        return false;
    const TRegisteredTopicPtr topic = session()->topicManager()->findTopic(topicNum);
    return topic && topic->customTopic;
}

bool TSyllabusEntriesPage::libraryHasQuestions() const
{
    return questionsInLibrary(session());
}

TLevel *TSyllabusEntriesPage::currentLevel() const
{
    // A row of levelList doubles as an index into levels, which holds as long as both keep the
    // same order; reloadLevelList fills the one from the other. The row is -1 during a reload, so
    // callers must expect null.
    if (!levels || currentLevelRow < 0 || currentLevelRow >= levels->count())
        return nullptr;
    return levels->at(currentLevelRow);
}

void TSyllabusEntriesPage::setSyllabus(int syllabusNum)
{
    // Pending edits are not asked about here, and the refill below overwrites the widgets, so a
    // caller that wants them kept has to go through canLeave first. An unknown number gives a null
    // syllabus, which empties the page.
    syllabus = session() && session()->syllabi() ? session()->syllabi()->findNum(syllabusNum) : nullptr;
    if (syllabus)
        setCopyright(syllabus->copyright);
    topicEditFinish();
}

bool TSyllabusEntriesPage::checkCanLeave()
{
    // An owner page answers in place of this one, so its canLeave has to lead back to this page's
    // canLeave for the levels to be saved.
    if (ownerPage)
        return ownerPage->canLeave();
    return canLeave();
}

bool TSyllabusEntriesPage::canLeave()
{
    // The order matters: validateLevel moves the typed values into the level and marks it
    // modified, and saveLevels looks only at the levels. After a refusal nothing is written.
    return validateLevel() && saveLevels();
}

bool TSyllabusEntriesPage::validateLevel()
{
    // Having nothing to check counts as valid, so a read-only syllabus or a topic without levels
    // never holds the user back.
    if (!syllabus || !levels || updating || !isModifiable())
        return true;
    TLevel *level = currentLevel();
    if (!level)
        return true;
    const QString name = edtLevelName->text().trimmed();
    // Each value is compared before it is stored, so that just looking at a level does not mark it
    // for saving. Values are stored before they are checked: after a refusal the level holds the
    // rejected input, still marked modified, until the user corrects it.
    if (level->levelName != name) {
        level->levelName = name;
        level->modified = true;
    }
    if (level->testOnly != cbLevelTestOnly->isChecked()) {
        level->testOnly = cbLevelTestOnly->isChecked();
        level->modified = true;
    }
    // the description is shown with its duration tags written out: left as
    // shown, the stored text keeps its tags
    const QString desc = levelMemo->toPlainText();
    if (desc != shownLevelDesc && level->levelDesc != desc) {
        level->levelDesc = desc;
        level->modified = true;
    }
    // a disabled slider (no library questions) keeps the level's share
    if (useContentFrame->isEnabled() && !useContentFrame->isHidden()
        && level->useContentPercentage != useContentPercentage->value()) {
        // The test above uses isHidden because it reports only an explicit hide, as for a custom
        // topic. isVisible would also be false while the whole page is off screen, and a changed
        // share would then be lost.
        level->useContentPercentage = useContentPercentage->value();
        level->modified = true;
    }
    // The level's own rules come first; the search for a duplicate name runs only when they pass.
    // Its result is an index, so 0 is a hit too.
    QString message = level->validationError(session()->mainDatabase());
    if (message.isEmpty() && levels->indexOfOtherName(currentLevelRow) >= 0)
        message = tr("You cannot have two levels with the same Name in the same topic of a syllabus");
    if (!message.isEmpty()) {
        showWarning(messageTitle(), message);
        edtLevelName->setFocus();
        return false;
    }
    return true;
}

bool TSyllabusEntriesPage::saveLevels()
{
    // The save covers the levels of every topic in the syllabus, not just the ones shown, and one
    // transaction holds them all, so either all changes reach the database or none do.
    if (!syllabus || !syllabus->levelsModified())
        return true;
    // A save clears each record's flags as it goes and a deleted level would
    // leave its list at once; both wait for the commit, so that after a
    // rollback every edit is still pending and every list is as it was.
    struct TPending {
        TLevelList *list;
        TLevel *level;
        TDataRecord::Flags flags;
    };
    // The flags are copied before the first save call, since these copies decide below what is
    // deleted, what is new and what to restore.
    QVector<TPending> pending;
    for (TLevelList *list : syllabus->topicLevels)
        for (TLevel *level : *list)
            pending.append({list, level, level->flags()});
    const QSqlDatabase db = session()->mainDatabase();
    auto topicOf = [this](const TLevel *level) {
        return session()->topicManager() ? session()->topicManager()->findTopic(level->topicNum)
                                         : TRegisteredTopicPtr();
    };
    // what each new level starts from, read before the transaction
    std::map<const TLevel *, std::unique_ptr<TTopicLevel>> starts;
    // A level that was added and deleted again before any save needs no settings, so it is left
    // out.
    for (const TPending &p : qAsConst(pending))
        if (p.flags.isNew && !p.flags.deleted)
            if (const TRegisteredTopicPtr topic = topicOf(p.level)) {
                // This read has a result of its own, so its messages do not mix with those of the
                // save.
                TTaskResult reading;
                starts[p.level] = readNewLevelStart(reading, db, *topic);
            }
    TTaskResult result;
    TDbTransaction transaction(db);
    TSqlQuery query(db);
    // The first failure turns this false and ends both loops. With levels A, B (deleted), C and D
    // (new), B goes first, then A, C and D are saved in that order, and D gets its settings right
    // after its row.
    bool saved = true;
    // deletions first (from the end of each list), then the other rows in order
    for (int i = pending.size() - 1; saved && i >= 0; --i)
        if (pending.at(i).flags.deleted)
            saved = pending.at(i).level->save(result, query);
    for (int i = 0; saved && i < pending.size(); ++i) {
        const TPending &p = pending.at(i);
        if (p.flags.deleted)
            continue;
        saved = p.level->save(result, query);
        // a new level comes with its settings, so that it can be edited and run
        if (saved && p.flags.isNew)
            if (const TRegisteredTopicPtr topic = topicOf(p.level))
                saved = writeNewLevelSettings(result, db, *topic, *p.level, true, std::move(starts[p.level]));
    }
    // If a save failed the commit is not even tried, and the transaction goes out of scope
    // uncommitted.
    const bool committed = saved && transaction.commit(result);
    if (!committed) {
        // Without putting the flags back, levels whose save had already cleared them would look
        // unchanged, and the next save would skip edits that never reached the database.
        for (const TPending &p : pending) {
            p.level->modified = p.flags.modified;
            p.level->isNew = p.flags.isNew;
            p.level->deleted = p.flags.deleted;
        }
        // saved tells the two failures apart: still true means that the rows were written and only
        // the commit failed.
        showError(saved ? tr("We couldn't commit level details.") : tr("We couldn't save level details."), result);
        return false;
    }
    // The position is looked up for each level, because an earlier removal from the same list may
    // have shifted it.
    for (int i = pending.size() - 1; i >= 0; --i)
        if (pending.at(i).flags.deleted)
            pending.at(i).list->removeAt(pending.at(i).list->indexOf(pending.at(i).level));
    // Sent last, so that listeners find the flags cleared and the deleted levels gone from their
    // lists.
    emit session()->syllabiReloaded();
    return true;
}

void TSyllabusEntriesPage::topicEditFinish()
{
    const bool was = updating;
    // Refilling the list changes its current item; with this set, on_topicList_currentItemChanged
    // does not take that for a choice by the user and ask to save.
    updating = true;
    if (!syllabus) {
        topicList->clearItems();
    } else if (session() && session()->topicManager()) {
        const QSharedPointer<TTopicManager> manager = session()->topicManager();
        const int app = programSettings()->appNum;
        const bool prefix = app != 1 && app != 2;
        TTopicNameList names;
        QList<int> withLevels;
        if (actionFilterTopics->isChecked())
            withLevels = syllabus->topicsWithLevels();
        // An empty list means no filtering: either the action is off, or the syllabus has no
        // levels in any topic. In the second case all topics appear, so that there is something to
        // add the first level to.
        if (withLevels.isEmpty())
            names = manager->allTopicNames(manager->registeredTopics, prefix);
        else
            names = manager->topicNames(manager->registeredTopics, withLevels, prefix);
        TValueNameList rows;
        for (const auto &pair : names)
            rows.append(TValueName(pair.first, pair.second));
        topicList->setList(rows, currentTopic, 0, false);
    }
    updating = was;
    // The refill may have dropped the former topic, so the choice is read back from the list.
    // Negative values become 0, which reloadLevelList treats as no topic.
    currentTopic = qMax(0, topicList->currentValue(0));
    reloadLevelList(0);
}

void TSyllabusEntriesPage::reloadLevelList(int selectLevelDefNum)
{
    // No row is valid while levels and levelList are being rebuilt, so currentLevel gives null
    // until showLevelDetails sets the row again.
    currentLevelRow = -1;
    updating = true;
    TValueNameList rows;
    levels = nullptr;
    if (syllabus && currentTopic > 0 && session()) {
        // A topic without levels gets an empty list here, so that levels can be used for adding
        // the first one.
        levels = syllabus->findOrAddTopicLevels(currentTopic, session()->topicManager());
        if (levels)
            for (const TLevel *l : *levels)
                rows.append(TValueName(l->levelDefNum, l->levelName));
    }
    // Read before setList, which changes the current row. It is the fallback when no level is
    // asked for or the wanted one is not found.
    const int keepRow = levelList->currentRow();
    levelList->setList(rows, 0, 0, false);
    int row = selectLevelDefNum > 0 ? levelList->rowOfValue(selectLevelDefNum) : keepRow;
    // With keepRow 4 and three rows left the choice is row 2; with keepRow -1 it is row 0; an
    // empty list gives -1.
    if (row < 0 || row >= levelList->count())
        row = levelList->count() > 0 ? qBound(0, keepRow, levelList->count() - 1) : -1;
    updating = false;
    // updating is off by now, so that changing the row reaches showLevelDetails through the list's
    // signal. When the row is already current no signal comes, and the details are shown directly.
    if (row == levelList->currentRow() || row >= levelList->count()) {
        showLevelDetails();
    } else {
        levelList->setCurrentRowVisible(row);
        // Catches the case where the signal did not lead to the details of this row.
        if (levelList->currentRow() != row || currentLevelRow != row)
            showLevelDetails();
    }
}

void TSyllabusEntriesPage::showLevelDetails()
{
    // Until this line currentLevelRow names the row being left. validateLevel depends on that,
    // because it stores the widgets' contents into that level.
    currentLevelRow = levelList->currentRow();
    updating = true;
    const TLevel *level = currentLevel();
    // With no level selected the blank one clears the widgets, while currentLevel stays null and
    // thereby keeps them disabled.
    if (!level)
        level = &blankLevel;
    QString desc = level->levelDesc;
    const int app = programSettings()->appNum;
    if (syllabus && (app == 1 || app == 2))
        desc = TDuration::expandDurationTags(desc, syllabus->drillOptions.rhythmUS ? 1 : 0);
    edtLevelName->setText(level->levelName);
    levelMemo->setPlainText(desc);
    // Read back from the memo instead of using desc, since the text document normalizes line
    // breaks; otherwise validateLevel could see an edit where none was made.
    shownLevelDesc = levelMemo->toPlainText();
    cbLevelTestOnly->setChecked(level->testOnly);
    useContentPercentage->setValue(level->useContentPercentage);
    const bool canEdit = isModifiable();
    const bool canEditRow = canEdit && currentLevel();
    const int rows = levels ? levels->count() : 0;
    const int row = currentLevelRow;
    const bool library = libraryHasQuestions();
    edtLevelName->setEnabled(canEditRow);
    levelMemo->setEnabled(canEditRow);
    cbLevelTestOnly->setEnabled(canEditRow);
    useContentFrame->setEnabled(canEditRow && library);
    if (!library)
        useContentPercentage->setValue(0);   // shown only; the level keeps its share
    // A topic is enough here, as the first level is added while no row exists.
    btnInsertLevel->setEnabled(canEdit && currentTopic > 0);
    btnDeleteLevel->setEnabled(canEditRow && rows > 0);
    btnCopyLevel->setEnabled(canEditRow && rows > 0);
    // Stays enabled for a syllabus that cannot be modified, because the editor can also be opened
    // just for viewing.
    btnEditLevel->setEnabled(rows > 0);
    // With three levels, row 0 can only move down, row 2 only up and row 1 both ways.
    btnMoveDownLevel->setEnabled(canEditRow && rows > 0 && row >= 0 && row < rows - 1);
    btnMoveUpLevel->setEnabled(canEditRow && rows > 0 && row > 0);
    actionEditLibraryQuestions->setText(canEditRow ? tr("Select library questions...")
                                                   : tr("View selected questions..."));
    // setSyllabus finds a syllabus only through a session, so testing syllabus first also covers
    // the session() calls after it.
    actionCopyToSyllabus->setEnabled(rows > 0 && syllabus && session()->syllabi()
                                     && !session()->syllabi()->customNameList(syllabus->syllabusNum).isEmpty());
    // A custom topic offers no level settings and no share to choose. validateLevel sees the
    // hidden frame and leaves the stored share alone.
    if (levels) {
        const bool custom = isCustomTopic(levels->topicNum);
        actionEditLevel->setVisible(!custom);
        useContentFrame->setVisible(!custom);
        labelContent->setVisible(!custom);
    }
    // Called directly because setValue sends no signal when the slider already has the value, and
    // the label and both actions must be refreshed anyway.
    on_useContentPercentage_valueChanged(library ? level->useContentPercentage : 0);
    updating = false;
}

void TSyllabusEntriesPage::on_useContentPercentage_valueChanged(int value)
{
    // The value is the library's share: 30 reads as 70% generated and 30% library. At 100 the
    // settings for generated questions have no use and their action is disabled; at 0 the same
    // goes for choosing library questions.
    if (value <= 0)
        useContentValueLabel->setText(tr("Generated questions only"));
    else if (value >= 100)
        useContentValueLabel->setText(tr("Library questions only"));
    else
        useContentValueLabel->setText(tr("%1% generated, %2% library").arg(100 - value).arg(value));
    actionEditLevel->setEnabled(value < 100);
    // without a question chooser in the program there is nothing to open
    actionEditLibraryQuestions->setEnabled(value > 0 && chooserFactory);
}

void TSyllabusEntriesPage::on_edtLevelName_textEdited(const QString &text)
{
    // textEdited comes from typing only, not from setText. The list row follows each keystroke,
    // while the level itself gets the name later, in validateLevel.
    if (updating || currentLevelRow < 0 || currentLevelRow >= levelList->count())
        return;
    levelList->setItemText(levelList->item(currentLevelRow), text);
}

void TSyllabusEntriesPage::on_levelList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    Q_UNUSED(current);
    if (updating)
        return;
    // The check is made only when the row being left is the one whose details are shown. The list
    // has already moved on by now, so a refusal means moving it back.
    if (previous && levelList->rowOfItem(previous) == currentLevelRow && !checkCanLeave()) {
        // the refused row becomes current again; its details stay shown
        const int keep = levels && currentLevelRow >= 0 && currentLevelRow < levels->count()
                             ? levels->at(currentLevelRow)->levelDefNum
                             : 0;
        // The step back waits until the list has finished its own change of row. The level is
        // found again by number, and updating keeps the step from starting another check.
        // currentLevelRow was never changed, so it matches again afterwards.
        QTimer::singleShot(10, this, [this, keep] {
            updating = true;
            const int row = levelList->rowOfValue(keep);
            if (row >= 0)
                levelList->setCurrentRow(row);
            updating = false;
        });
        return;
    }
    showLevelDetails();
}

void TSyllabusEntriesPage::on_topicList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    Q_UNUSED(current);
    // filterGuard is set while a refused filter change is being undone.
    if (updating || filterGuard)
        return;
    // currentTopic still names the topic whose levels are shown, so it tells whether the item
    // being left has edits to check.
    if (itemValue(previous, 0) == currentTopic && !checkCanLeave()) {
        // As with the levels, the old topic is restored once the list has finished. The details
        // are then refilled from the level, which already holds the typed values if validateLevel
        // was what refused.
        QTimer::singleShot(10, this, [this] {
            updating = true;
            topicList->setCurrentValue(currentTopic);
            updating = false;
            reloadLevelList(0);
        });
        return;
    }
    currentTopic = qMax(0, topicList->currentValue(0));
    reloadLevelList(0);
}

void TSyllabusEntriesPage::on_actionFilterTopics_toggled(bool checked)
{
    if (filterGuard)
        return;
    // The refill would overwrite the typed details, so they are checked and saved first.
    if (checkCanLeave()) {
        topicEditFinish();
        return;
    }
    filterGuard = true;
    // setChecked sends toggled again and so re-enters this slot; the guard makes that inner call
    // return at once.
    actionFilterTopics->setChecked(!checked);
    filterGuard = false;
}

void TSyllabusEntriesPage::on_actionEditChords_triggered() { emit showAdmin(51, 0, 0); }
void TSyllabusEntriesPage::on_actionEditScales_triggered() { emit showAdmin(50, 0, 0); }
void TSyllabusEntriesPage::on_actionEditConcepts_triggered() { emit showAdmin(52, 0, 0); }
void TSyllabusEntriesPage::on_actionEditTerms_triggered() { emit showAdmin(54, 0, 0); }

// ---- Level operations

void TSyllabusEntriesPage::on_btnInsertLevel_clicked()
{
    if (!isModifiable() || !checkCanLeave())
        return;
    TTaskResult result;
    // The number is fetched before the level is built, because it identifies the row in levelList
    // even while the level is unsaved. Anything below 1 is a failure.
    const int number = TLevel::newLevelNum(result, session()->mainDatabase());
    if (number < 1) {
        showError(tr("Unable to get new level number."), result);
        return;
    }
    const int topic = topicList->currentValue(0);
    if (!levels)
        levels = syllabus->findOrAddTopicLevels(topic, session()->topicManager());
    if (!levels)
        return;
    auto *level = new TLevel;
    level->levelDefNum = number;
    // One past the highest sequence number in use: with 1, 2 and 4 present the new level gets 5
    // and is named Level 5.
    level->levelSeqNum = levels->maxSeqNum() + 1;
    level->levelName = tr("Level %1").arg(level->levelSeqNum);
    level->topicNum = topic;
    level->syllabusNum = syllabus->syllabusNum;
    // A custom topic takes its questions from the library alone, while an ordinary one starts with
    // generated questions only.
    level->useContentPercentage = isCustomTopic(topic) ? 100 : 0;
    // The level exists only in memory until the next save, in which saveLevels also writes its
    // settings.
    level->isNew = true;
    levels->add(level);
    reloadLevelList(number);
    edtLevelName->setFocus();
    edtLevelName->selectAll();
}

void TSyllabusEntriesPage::on_btnDeleteLevel_clicked()
{
    TLevel *level = currentLevel();
    if (!level || !isModifiable())
        return;
    if (!askYesNo(tr("Are you sure you wish to delete this level?\n\n%1\n\nIf you delete this level, all tests "
                     "entries, results, and settings using this level will be deleted!\n")
                      .arg(level->levelName),
                  QMessageBox::No))
        return;
    // The neighbour has to be found while the deleted level still has its row in the list.
    const int select = levelList->neighbourValue(level->levelDefNum, 0);
    // This only marks the level. saveLevels deletes the row and takes the level out of the list
    // after the commit; if it fails, the mark stays and the level remains in view.
    levels->markDeleted(currentLevelRow);
    if (saveLevels())
        reloadLevelList(select);
}

void TSyllabusEntriesPage::on_btnCopyLevel_clicked()
{
    TLevel *level = currentLevel();
    if (!level || !isModifiable() || !checkCanLeave())
        return;
    // Fetched again, because checkCanLeave may have saved and announced syllabiReloaded, after
    // which the earlier pointer need not be current.
    level = currentLevel();
    if (!level)
        return;
    const QSqlDatabase db = session()->mainDatabase();
    TTaskResult result;
    int newNum = 0;
    {
        // The inner block ends the transaction before the copy is read. An early return leaves it
        // uncommitted, and the list in memory is not touched.
        TDbTransaction transaction(db);
        newNum = TLevel::copyLevel(result, level->levelDefNum, levels->maxSeqNum() + 1, db);
        if (newNum < 1) {
            showError(tr("Unable to copy level."), result);
            return;
        }
        if (!transaction.commit(result)) {
            showError(tr("Unable to commit copy level."), result);
            return;
        }
    }
    // The copy is read from the database, so that memory holds exactly what was written there.
    // Until it is added to a list it belongs to this function, which therefore deletes it on
    // failure.
    auto *copy = new TLevel;
    if (!copy->read(result, db, newNum, syllabus->isTranslatable())) {
        delete copy;
        showError(tr("Unable to read copied level."), result);
        return;
    }
    levels->add(copy);
    reloadLevelList(newNum);
}

bool TSyllabusEntriesPage::moveLevel(bool up)
{
    TLevel *level = currentLevel();
    const int row = currentLevelRow;
    // Row 0 cannot go up and the last row cannot go down. Saving the pending edits first matters
    // because the move works on database rows, which a new level does not have before it is saved.
    if (!level || (up ? row <= 0 : row + 1 >= levels->count()) || !isModifiable() || !checkCanLeave())
        return false;
    const QSqlDatabase db = session()->mainDatabase();
    TTaskResult result;
    {
        TDbTransaction transaction(db);
        const bool ok = up ? TLevel::moveLevelUp(result, level->syllabusNum, level->topicNum, level->levelSeqNum, db)
                           : TLevel::moveLevelDown(result, level->syllabusNum, level->topicNum,
                                                   level->levelSeqNum, db);
        if (!ok) {
            showError(up ? tr("Unable to move level up.") : tr("Unable to move level down."), result);
            return false;
        }
        if (!transaction.commit(result)) {
            showError(up ? tr("Unable to commit move level up.") : tr("Unable to commit move level down."), result);
            return false;
        }
    }
    // Memory repeats what the database has just done: moving row 2 (sequence 7) up past row 1
    // (sequence 5) leaves the level in row 1 with 5 and its neighbour in row 2 with 7. No level is
    // marked modified, as the numbers are already stored.
    const int other = up ? row - 1 : row + 1;
    TLevel *neighbour = levels->at(other);
    std::swap(level->levelSeqNum, neighbour->levelSeqNum);
    levels->move(row, other);
    reloadLevelList(level->levelDefNum);
    return true;
}

void TSyllabusEntriesPage::on_btnMoveUpLevel_clicked() { moveLevel(true); }

void TSyllabusEntriesPage::on_btnMoveDownLevel_clicked() { moveLevel(false); }

void TSyllabusEntriesPage::on_actionCopyToSyllabus_triggered()
{
    if (!syllabus || !currentLevel() || !checkCanLeave())
        return;
    TLevel *level = currentLevel();
    if (!level)
        return;
    // The QPointer shows whether the form survived its nested event loop; if it was destroyed with
    // the page, the page's members must not be used any more either.
    QPointer<TAdminCopyLevelSyllabusForm> form = new TAdminCopyLevelSyllabusForm(
        session(), syllabus, levels, topicList->currentText(), level->levelName, this);
    const int answer = form->exec();
    if (!form)
        return;
    // The answers are taken out before the form is given up for deletion.
    const int targetNum = form->destinationSyllabusNum();
    const QString newName = form->newLevelName();
    form->deleteLater();
    if (answer != QDialog::Accepted)
        return;
    TSyllabus *target = session()->syllabi()->findNum(targetNum);
    if (!target) {
        showError(tr("Unable to find to-syllabus %1.").arg(targetNum));
        return;
    }
    const QSqlDatabase db = session()->mainDatabase();
    TTaskResult result;
    // The target's own list supplies the next sequence number, and the copy is added to it below.
    // The levels shown on this page do not change.
    TLevelList *targetLevels = target->findOrAddTopicLevels(level->topicNum, session()->topicManager());
    if (!targetLevels)
        return;
    int newNum = 0;
    {
        TDbTransaction transaction(db);
        newNum = TLevel::copyLevelToSyllabus(result, level->levelDefNum, targetLevels->maxSeqNum() + 1,
                                             target->syllabusNum, newName, db);
        if (newNum < 1) {
            showError(tr("Unable to copy level to syllabus %1.").arg(target->name), result);
            return;
        }
        if (!transaction.commit(result)) {
            showError(tr("Unable to commit copy level to syllabus %1.").arg(target->name), result);
            return;
        }
    }
    auto *copy = new TLevel;
    if (!copy->read(result, db, newNum, target->isTranslatable())) {
        delete copy;
        showError(tr("Unable to read copied level."), result);
        return;
    }
    targetLevels->add(copy);
    showInformation(tr("Copy level to syllabus"),
                    tr("'%1' from syllabus '%2' successfully copied as '%3' to syllabus '%4'.")
                        .arg(level->levelName, syllabus->name, newName, target->name));
}

void TSyllabusEntriesPage::on_actionEditLevel_triggered()
{
    if (!syllabus || !currentLevel() || !checkCanLeave())
        return;
    TLevel *level = currentLevel();
    if (!level)
        return;
    const QSharedPointer<TTopicManager> manager = session()->topicManager();
    const int topicNum = topicList->currentValue(0);
    const TRegisteredTopicPtr topic = manager ? manager->findTopic(topicNum) : TRegisteredTopicPtr();
    if (!topic) {
        showWarning(tr("Edit Level"), tr("Topic has not been registered - cannot edit it."));
        return;
    }
    // Such a topic has nothing but library questions to offer, so an empty library leaves the
    // editor without content.
    if (topic->customTopic && !libraryHasQuestions()) {
        showWarning(tr("Edit Level"), tr("There are no custom questions to put in this custom topic.  Create some "
                                         "custom questions and try again."));
        return;
    }
    const bool editable = isModifiable();
    if (!editable)
        showWarning(messageTitle(),
                    tr("This syllabus cannot be modifed.  You are about to enter the level editing screen, and will "
                       "be able to view the contents of this level, but any changes that you make will NOT be "
                       "saved."));
    // a form still open goes first, then the drill it shows
    if (levelEditForm) {
        levelEditForm->deleteLater();
        levelEditForm = nullptr;
    }
    if (levelDrill) {
        levelDrill->deleteLater();
        levelDrill = nullptr;
    }
    // A fresh drill is made for each opening, and what it needs is set before its levels are read
    // and one of them is selected.
    levelDrill = manager->createDrill(topicNum, this);
    if (!levelDrill) {
        showWarning(tr("Edit Level"), tr("Drill has not been implemented."));
        return;
    }
    levelDrill->topicManager = manager.data();
    levelDrill->setClass(session()->currentClass());
    levelDrill->setSyllabus(syllabus);
    levelDrill->setLevelList(*levels);
    TTaskResult result;
    // All levels of the topic are passed on, not just the chosen one, because the drill gets the
    // whole list. Missing settings are written only when the syllabus may be modified.
    QList<TLevel *> shown;
    for (TLevel *l : *levels)
        shown << l;
    // a level stored without its settings (before levels got them, or copied
    // or imported so) gets the topic's defaults instead of staying unreadable
    if ((editable && !writeMissingLevelSettings(result, session()->mainDatabase(), *topic, shown))
        || !levelDrill->readTopicLevel(result, session()->mainDatabase())) {
        showError(tr("Edit Level"), tr("Unable to read topic levels."), result);
        // Deleted at once, since no form shows this drill yet.
        delete levelDrill;
        levelDrill = nullptr;
        return;
    }
    levelDrill->selectLevel(level->levelDefNum);
    levelEditForm = new TLevelEditForm(session(), levelDrill, editable, mainWindow());
    emit showAdminForm(levelEditForm, true);
    // The form is new each time, so this connection is never doubled.
    connect(levelEditForm.data(), &TAdminForm::finished, this, &TSyllabusEntriesPage::levelsEditFinished);
}

void TSyllabusEntriesPage::levelsEditFinished()
{
    // the form shows the drill: both go, the form first, so that a closed
    // form never outlives its drill (a language change retranslates it)
    if (levelEditForm)
        levelEditForm->deleteLater();
    // deleteLater leaves the pointers set until the event loop runs. Clearing them now keeps
    // on_actionEditLevel_triggered and the destructor from handling the same objects again.
    levelEditForm = nullptr;
    if (levelDrill) {
        levelDrill->deleteLater();
        levelDrill = nullptr;
    }
}

void TSyllabusEntriesPage::on_actionEditLibraryQuestions_triggered()
{
    if (!syllabus || !currentLevel() || !checkCanLeave())
        return;
    TLevel *level = currentLevel();
    if (!level || level->levelDefNum == 0)
        return;
    // The selection is cached for one level at a time and read again only when another level is
    // asked for. A failed read leaves the cache as it was.
    if (selectedQuestionsLevel != level->levelDefNum) {
        TTaskResult result;
        QList<int> numbers;
        if (!readLibraryQuestions(result, session()->mainDatabase(), level->levelDefNum, numbers)) {
            showError(tr("Unable to read questions."), result);
            return;
        }
        selectedQuestions = numbers;
        selectedQuestionsLevel = level->levelDefNum;
    }
    // The chooser is kept and reused while it exists. It is connected only when newly created, as
    // a second connection would run selectQuestionsFinished twice.
    bool needsConnect = false;
    if (!questionForm) {
        if (!chooserFactory)
            return;
        questionForm = chooserFactory(session(), mainWindow());
        if (!questionForm)
            return;
        needsConnect = true;
    }
    chooserLevel = level->levelDefNum;
    // For a syllabus that cannot be modified the second argument is true, and
    // selectQuestionsFinished ignores whatever was chosen.
    questionForm->setQuestions(selectedQuestions, !isModifiable(), programSettings()->appNum);
    emit showAdminForm(questionForm, needsConnect);
    if (needsConnect)
        connect(questionForm.data(), &TAdminForm::finished, this, &TSyllabusEntriesPage::selectQuestionsFinished);
}

void TSyllabusEntriesPage::selectQuestionsFinished()
{
    // the questions belong to the level the chooser was opened for, whatever row is current now
    if (!isModifiable() || !levels || !questionForm || chooserLevel == 0 || chooserLevel != selectedQuestionsLevel)
        return;
    const QList<int> chosen = questionForm->chosenQuestions();
    // The same numbers in the same order need no write.
    if (chosen == selectedQuestions)
        return;
    const QSqlDatabase db = session()->mainDatabase();
    TTaskResult result;
    TDbTransaction transaction(db);
    TSqlQuery query(db);
    // Takes the size of the stored selection along with the new one, which is why
    // selectedQuestions must still hold the old numbers here.
    if (!writeLibraryQuestions(result, query, selectedQuestionsLevel, selectedQuestions.size(), chosen)) {
        showError(tr("Unable to write questions."), result);
        return;
    }
    if (!transaction.commit(result)) {
        showError(tr("Unable to commit questions."), result);
        return;
    }
    // Updated only after the commit, so that after a failure the cache still equals the stored
    // selection and the next attempt is again seen as a change.
    selectedQuestions = chosen;
}

void TSyllabusEntriesPage::on_btnEditTopics_clicked()
{
    // Saving comes first because a later topicsReloaded refills the page and would overwrite
    // details that are still only in the widgets.
    if (!syllabus || !checkCanLeave())
        return;
    // the custom topics and groups form; the topic list follows topicsReloaded
    emit showAdmin(38, 0, 0);
}
