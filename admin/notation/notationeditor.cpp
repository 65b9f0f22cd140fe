/*
 * Runs the notation editor page, either inside the admin window or in a host form of its own. The
 * score lives in the Notation widget; a combo box picks an edit mode, and enterMode switches the
 * mouse mode and the visible palette to match. Slots are joined to widgets by object name once the
 * form is built and filled. While a document is open, the editor covers its play mode and part
 * locks with its own, and saving puts the document's values back for the time of writing. Files go
 * through openFile and saveDocument, library copies through a saver function that other code
 * installs.
 */
#include "admin/notation/notationeditor.h"

#include "admin/adminformgeneric.h"
#include "admin/adminregistry.h"
#include "leveleditors/jazchoprobuttons.h"
#include "notation/editor/notation.h"
#include "notation/editor/notationeditorsettings.h"
#include "notation/editor/notepalette.h"
#include "notation/io/notationdocument.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/part.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "theory/chord.h"
#include "theory/jazzchord.h"
#include "theory/key.h"
#include "widgets/buttongroup.h"
#include "widgets/chords/choprobuttons.h"
#include "widgets/combobox.h"
#include "widgets/forms.h"
#include "widgets/instruments/playcontrols.h"
#include "widgets/progress.h"
#include "widgets/widgetutilities.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// the designer form's texts and the page's own
struct TEditorFormTexts
{
    // The context name is part of the key under which a translation is found. A text moved from
    // this struct to TEditorPageTexts, or back, loses its translation until the translation files
    // follow.
    Q_DECLARE_TR_FUNCTIONS(NotationEditorUser)
};
struct TEditorPageTexts
{
    Q_DECLARE_TR_FUNCTIONS(TNotationEditorUser)
};

// Whether the school's service lets new notation into the library.
bool libraryTakesNotation()
{
    // Without program settings the answer is yes, so the right restricts something only once
    // settings exist.
    const TProgramSettings *settings = programSettings();
    return !settings || settings->cloudRights.library_create_notation;
}

QString noLibraryNotationText()
{
    return TEditorPageTexts::tr("Your school does not allow new notation in the library.");
}

TNotationEditorUser::LibrarySaver &librarySaver()
{
    // One saver serves the whole program, whichever editor page is open. It is built on the first
    // call and stays unset until setLibrarySaver fills it, so saveToLibrary tests it before
    // calling it.
    static TNotationEditorUser::LibrarySaver saver;
    return saver;
}

// Play modes "All", "Part", "Bar" and "Measure": what a click plays in the editor.
constexpr int editorPlayMode = npmAll | npmPart | npmBar | npmMeasure;

// The text is kept untranslated, because the table is filled before a language may be chosen.
// QT_TRANSLATE_NOOP just marks it for the translation tools, and tr is called where the text is
// shown.
struct TEditModeEntry {
    const char *text;
    int mode;
};
// The order here is the order in the combo box. retranslateForm pairs items with entries by index,
// so items must be added in this order and none may be put between them. The delete and clear
// modes are left out because their buttons start them.
const TEditModeEntry editModes[] = {
    {QT_TRANSLATE_NOOP("TNotationEditorUser", "Notate"), nmmEditingChords},
    {QT_TRANSLATE_NOOP("TNotationEditorUser", "Notate - single notes"), nmmEditingNotes},
    {QT_TRANSLATE_NOOP("TNotationEditorUser", "Chord symbols - figured"), nmmEditingFiguredChords},
    {QT_TRANSLATE_NOOP("TNotationEditorUser", "Chord symbols - jazz"), nmmEditingJazzChords},
    {QT_TRANSLATE_NOOP("TNotationEditorUser", "Select to play"), nmmSelectToPlay},
};

bool isChordMode(int mode) { return mode == nmmEditingFiguredChords || mode == nmmEditingJazzChords; }

// The object name is more than a label: connectSlotsByName uses it to find slots such as
// on_btnInsertBar_clicked. Renaming a button without its slot breaks the connection, and the
// compiler does not notice.
QToolButton *toolButton(QWidget *parent, const char *name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("style", QStringLiteral("btnTool"));
    b->setIconSize(QSize(20, 20));
    return b;
}

class TNotationEditorFactory : public TAdminPageFactory
{
public:
    TNotationEditorFactory()
        : TAdminPageFactory(ADMIN_NOTATION_EDITOR, QStringLiteral("notation"), QT_TRANSLATE_NOOP("TAdminPage", "Notation"))
    {
    }
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        return new TNotationEditorUser(pageId(), session, parent);
    }
};

} // namespace

// The factory is a local static, so it is built on the first call and lives until the program
// ends; a second call builds no other.
void registerNotationEditorPage()
{
    static TNotationEditorFactory factory;
    Q_UNUSED(factory)
}

void TNotationEditorUser::setLibrarySaver(LibrarySaver saver)
{
    librarySaver() = std::move(saver);
}

// The order matters. buildForm makes the widgets that the rest uses, the combo box is filled
// before the slots are connected so that adding items does not start a mode change, and openFile
// comes last because it needs the palettes, buttons and modes in place. No host form is known
// during construction, even for a hosted editor.
TNotationEditorUser::TNotationEditorUser(int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent)
{
    buildForm();
    if (pageId == ADMIN_NOTATION_EDITOR)
        btnHelp->hide();
    figuredPalette->setPanelVisible(true);
    playControls->setScore(Notation);
    addButtonImages(this);

    refreshChordList();
    // Passing this as the context object ends the connection when the page is destroyed, so the
    // lambda cannot run on a dead page. Both refreshes are needed: the first renews the jazz
    // symbols, the second the naming and the figured palette.
    if (session)
        connect(session, &TAppSession::chordsChanged, this, [this]() {
            refreshChordList();
            refreshChordLabels();
        });

    for (const TEditModeEntry &entry : editModes)
        editMode->addItem(TEditorPageTexts::tr(entry.text), entry.mode);

    m_barTools = new TButtonGroup(this);
    // Without exclusiveness both tools can be off at once, which is the normal state while
    // editing. finishBarTool relies on this when it unchecks the whole group.
    m_barTools->setExclusive(false);
    m_barTools->addButton(btnDeleteBar, 0);
    m_barTools->addButton(btnDeleteClear, 1);

    setFileName(QString());
    buildFileMenu();

    // The mask (1 << 20) - 1 is 1048575, which sets the twenty bits 0 to 19 and leaves the higher
    // ones clear.
    notePalette->setButtons(TNotePaletteButtons((1 << 20) - 1));
    notePalette->setButtonLayout(TfrmNotePalette::V5Horizontal);
    notePalette->embedded = true;
    Notation->setNotePalette(notePalette);
    // Replaces the minimum of 150 that buildForm set.
    Notation->setMinimumHeight(300);

    // Connects slots named on_object_signal to child widgets and actions with that object name. It
    // has to run after buildForm has named them, and before the page is used.
    QMetaObject::connectSlotsByName(this);

    // From here on palette signals count as the user's input. The stack's page was set before its
    // slot was connected, so the sizing slot is called by hand once.
    m_paletteGuard = false;
    on_chordPalettes_currentChanged(chordPalettes->currentIndex());
    updateButtons();
    openFile(QString());
}

TNotationEditorUser::~TNotationEditorUser() = default;

// Widgets get a parent on creation or through their layout, so Qt deletes them with the page. The
// grid has the caption row on top, then the score, the chord palettes and the note palette; the
// score carries the vertical stretch and takes the spare height.
void TNotationEditorUser::buildForm()
{
    setObjectName(QStringLiteral("NotationEditorUser"));
    resize(660, 475);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);

    captionGroup = new QFrame(this);
    captionGroup->setObjectName(QStringLiteral("captionGroup"));
    auto *row = new QHBoxLayout(captionGroup);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(0, 0, 0, 0);
    windowCaption = new QLabel(captionGroup);
    windowCaption->setObjectName(QStringLiteral("windowCaption"));
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    row->addWidget(windowCaption);
    row->addStretch(1);
    editMode = new TComboBox(captionGroup);
    editMode->setObjectName(QStringLiteral("editMode"));
    row->addWidget(editMode);
    btnInsertBar = toolButton(captionGroup, "btnInsertBar");
    btnDeleteBar = toolButton(captionGroup, "btnDeleteBar");
    btnSettings = toolButton(captionGroup, "btnSettings");
    btnMiscFile = toolButton(captionGroup, "btnMiscFile");
    for (QToolButton *b : {btnInsertBar, btnDeleteBar, btnSettings, btnMiscFile})
        row->addWidget(b);
    playControls = new TPlayControls(captionGroup);
    playControls->setObjectName(QStringLiteral("playControls"));
    row->addWidget(playControls);
    btnHelp = toolButton(captionGroup, "btnHelp");
    row->addWidget(btnHelp);
    connect(btnHelp, &QToolButton::clicked, this, &TAdminPage::helpRequested);
    grid->addWidget(captionGroup, 0, 0);

    Notation = new TNotation(this);
    Notation->setObjectName(QStringLiteral("Notation"));
    QSizePolicy expanding(QSizePolicy::Expanding, QSizePolicy::Expanding);
    expanding.setVerticalStretch(5);
    Notation->setSizePolicy(expanding);
    Notation->setMinimumHeight(150);
    QFont font = Notation->font();
    font.setPointSize(32);
    Notation->setFont(font);
    grid->addWidget(Notation, 1, 0);

    chordPalettes = new QStackedWidget(this);
    chordPalettes->setObjectName(QStringLiteral("chordPalettes"));
    pageFiguredPalette = new QWidget(chordPalettes);
    pageFiguredPalette->setObjectName(QStringLiteral("pageFiguredPalette"));
    auto *figuredLayout = new QVBoxLayout(pageFiguredPalette);
    figuredLayout->setContentsMargins(0, 0, 0, 0);
    figuredPalette = new TChoProButtons(pageFiguredPalette);
    figuredPalette->setObjectName(QStringLiteral("figuredPalette"));
    figuredLayout->addWidget(figuredPalette);
    pageJazzPalette = new QWidget(chordPalettes);
    pageJazzPalette->setObjectName(QStringLiteral("pageJazzPalette"));
    auto *jazzLayout = new QVBoxLayout(pageJazzPalette);
    jazzLayout->setContentsMargins(0, 0, 0, 0);
    jazzPalette = new TJazChoProButtons(pageJazzPalette);
    jazzPalette->setObjectName(QStringLiteral("jazzPalette"));
    jazzLayout->addWidget(jazzPalette);
    chordPalettes->addWidget(pageFiguredPalette);
    chordPalettes->addWidget(pageJazzPalette);
    chordPalettes->setCurrentIndex(0);
    grid->addWidget(chordPalettes, 2, 0);

    notePaletteGroup = new QFrame(this);
    notePaletteGroup->setObjectName(QStringLiteral("notePaletteGroup"));
    auto *paletteGrid = new QGridLayout(notePaletteGroup);
    paletteGrid->setObjectName(QStringLiteral("gridLayout_4"));
    paletteGrid->setContentsMargins(0, 0, 0, 0);
    notePalette = new TfrmNotePalette(notePaletteGroup, TNotePaletteButtons((1 << 20) - 1));
    notePalette->setObjectName(QStringLiteral("notePalette"));
    paletteGrid->addWidget(notePalette, 0, 0, 2, 1);
    paletteGrid->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1, 2, 1);
    btnDeleteClear = new QPushButton(notePaletteGroup);
    btnDeleteClear->setObjectName(QStringLiteral("btnDeleteClear"));
    btnDeleteClear->setCheckable(true);
    btnDeleteClear->setFocusPolicy(Qt::NoFocus);
    btnDeleteClear->setProperty("style", QStringLiteral("btnBlank"));
    paletteGrid->addWidget(btnDeleteClear, 1, 3);
    grid->addWidget(notePaletteGroup, 3, 0);

    auto makeAction = [this](const char *name) {
        auto *a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        addAction(a);
        return a;
    };
    actionNew = makeAction("actionNew");
    actionOpenXML = makeAction("actionOpenXML");
    actionSaveXML = makeAction("actionSaveXML");
    actionSaveXMLLibrary = makeAction("actionSaveXMLLibrary");
    actionSaveAsXML = makeAction("actionSaveAsXML");
    actionSaveAsXMLReadable = makeAction("actionSaveAsXMLReadable");
    actionExportMusicXML = makeAction("actionExportMusicXML");
    // With this context a shortcut works while the page or one of its children has the focus, so
    // the same keys stay free for other pages of the window. The loop reaches the actions because
    // makeAction has added each of them to the page.
    for (QAction *a : actions())
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    actionOpenXML->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    updateShortcuts();

    setTabOrder(Notation, btnInsertBar);
    setTabOrder(btnInsertBar, btnDeleteBar);
    setTabOrder(btnDeleteBar, btnSettings);
    setTabOrder(btnSettings, btnMiscFile);
    setTabOrder(btnMiscFile, btnHelp);
    // Comes last because it sets texts on widgets and actions made throughout this method.
    retranslateForm();
}

void TNotationEditorUser::retranslateForm()
{
    windowCaption->setText(TEditorFormTexts::tr("Notation Editor"));
    btnInsertBar->setToolTip(TEditorFormTexts::tr("Add bar"));
    btnDeleteBar->setToolTip(TEditorFormTexts::tr("Select bar to delete"));
    btnSettings->setToolTip(TEditorFormTexts::tr("Score settings"));
    btnMiscFile->setToolTip(TEditorFormTexts::tr("File menu"));
    btnHelp->setToolTip(TEditorFormTexts::tr("Help"));
    btnDeleteClear->setText(TEditorFormTexts::tr("Clear Notes"));
    actionNew->setText(TEditorFormTexts::tr("New"));
    actionOpenXML->setText(TEditorFormTexts::tr("Import"));
    actionOpenXML->setToolTip(TEditorFormTexts::tr("Import"));
    actionSaveXML->setText(TEditorFormTexts::tr("Save"));
    actionSaveXML->setToolTip(TEditorFormTexts::tr("Save"));
    actionSaveXMLLibrary->setText(TEditorFormTexts::tr("Save to Library"));
    // The right decides whether the action can be used, and the last text gives the reason for a
    // refusal. saveToLibrary checks the right again when the save runs.
    setSwitchedEnabled(actionSaveXMLLibrary, true, libraryTakesNotation(), TEditorFormTexts::tr("Save to Library"),
                       noLibraryNotationText());
    actionSaveAsXML->setText(TEditorFormTexts::tr("Save As..."));
    actionSaveAsXMLReadable->setText(TEditorFormTexts::tr("Save As... (readable)"));
    actionSaveAsXMLReadable->setToolTip(TEditorFormTexts::tr("Save As (readable)"));
    actionExportMusicXML->setText(TEditorFormTexts::tr("Export Music XML..."));
    actionExportMusicXML->setToolTip(TEditorFormTexts::tr("Export Music XML"));
    // Does nothing on the first call from buildForm, when the combo box is still empty. Changing
    // the item texts in place keeps the current index, so a change of language does not change the
    // edit mode.
    for (int i = 0; i < editMode->count() && i < int(sizeof editModes / sizeof editModes[0]); ++i)
        editMode->setItemText(i, TEditorPageTexts::tr(editModes[i].text));
}

// Ctrl+S saves where the page stands: the file on the main window's page, the
// library in a host form. Two actions sharing the key would both stay silent.
void TNotationEditorUser::updateShortcuts()
{
    // An empty key sequence takes the shortcut away, so one action holds the key after each call.
    // The choice depends on m_hostForm, and the method must therefore run again whenever that
    // changes, as createEditorForm does.
    const QKeySequence save(QStringLiteral("Ctrl+S"));
    actionSaveXML->setShortcut(m_hostForm ? QKeySequence() : save);
    actionSaveXMLLibrary->setShortcut(m_hostForm ? save : QKeySequence());
}

void TNotationEditorUser::buildFileMenu()
{
    m_fileMenu = new QMenu(this);
    m_fileMenu->setObjectName(QStringLiteral("fileMenu"));
    m_fileMenu->addAction(actionNew);
    m_fileMenu->addAction(actionOpenXML);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(actionSaveXMLLibrary);
    m_fileMenu->addSeparator();
    // Without settings the number is -1, which matches neither test, so the readable save is left
    // out of the menu.
    const int app = programSettings() ? programSettings()->appNum : -1;
    if (app == 3 || app == 0)
        m_fileMenu->addAction(actionSaveAsXMLReadable);
    m_fileMenu->addAction(actionSaveAsXML);
    m_fileMenu->addAction(actionExportMusicXML);
    btnMiscFile->setMenu(m_fileMenu);
    btnMiscFile->setPopupMode(QToolButton::InstantPopup);
}

QString TNotationEditorUser::helpPath() const
{
    return pageId() == ADMIN_NOTATION_EDITOR ? QStringLiteral("/main/notation.html")
                                             : QStringLiteral("/general/notation_editor.html");
}

void TNotationEditorUser::retranslate()
{
    retranslateForm();
    // Setting the same name again rebuilds the title, so that "(Untitled)" appears in the new
    // language.
    setFileName(m_fileName);
}

// A hosted editor does not ask here and lets the page go.
bool TNotationEditorUser::canLeave()
{
    if (m_hostForm || !Notation->modified)
        return true;
    // The question offers to go back to the editor, so the answer is turned round: yes gives false
    // and keeps the page open, no gives true and lets it go. canDiscard asks the opposite question
    // and returns the answer as it is.
    return !askYesNo(TEditorPageTexts::tr("Notation in the editor has not been saved!  Would you like to return to the "
                                          "editor so that you have a chance to save it?"),
                     QMessageBox::No);
}

// Returns the page and not the form, so that the caller can go on with editNotation or
// newNotation, which show the page's window.
TNotationEditorUser *TNotationEditorUser::createEditorForm(TAppSession *session, QWidget *parent)
{
    auto *page = new TNotationEditorUser(ADMIN_NOTATION_EDITOR, session, nullptr);
    const Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                  | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    auto *form = new TAdminFormGeneric(page, parent, flags);
    // The constructor has already run without a host, so whatever depends on one is put right from
    // here on: the tools move to the form's title row, the emptied caption is hidden and Ctrl+S
    // goes over to the library action.
    page->m_hostForm = form;
    for (QWidget *w : {static_cast<QWidget *>(page->editMode), static_cast<QWidget *>(page->btnInsertBar),
                       static_cast<QWidget *>(page->btnDeleteBar), static_cast<QWidget *>(page->btnSettings),
                       static_cast<QWidget *>(page->playControls)})
        form->addTitleWidget(w);
    page->captionGroup->hide();
    page->updateShortcuts();
    return page;
}

void TNotationEditorUser::setViewOnly(bool on)
{
    // Set before a mode is entered, because enterMode reads it to decide whether the note palette
    // may appear. The play controls are not in the list below, so a viewer can still play the
    // score.
    m_viewOnly = on;
    for (QWidget *w : {static_cast<QWidget *>(notePaletteGroup), static_cast<QWidget *>(editMode),
                       static_cast<QWidget *>(btnInsertBar), static_cast<QWidget *>(btnDeleteBar),
                       static_cast<QWidget *>(btnSettings)})
        w->setVisible(!on);
    // A hosted editor saves through its host: no file menu there.
    btnMiscFile->setVisible(!on && !m_hostForm);
    Notation->setFrameShape(on ? QFrame::NoFrame : QFrame::StyledPanel);
    // A style evaluates its rules for a widget when it polishes it. Taking the style off and
    // putting it on again makes it look at the changed page once more.
    style()->unpolish(this);
    style()->polish(this);
}

// The content comes from the first source present: the extract, then the bytes, and with neither a
// new document is started. A load error does not stop the method; its text is kept in
// m_loadMessage and the window opens all the same.
void TNotationEditorUser::editNotation(const QByteArray &bytes, bool viewOnly, const QString &title,
                                       INotationExtractSource *extract)
{
    btnMiscFile->hide();
    setViewOnly(viewOnly);
    // Gives the loaders a plain score of one bar and one part to start from, and leaves nothing of
    // the document shown before.
    Notation->reset();
    Notation->appendBar();
    Notation->insertPart(0);
    Notation->relayout();
    bool isNew = false;
    if (extract) {
        // The task object lives for this branch alone, so it is gone before the window is sized
        // and shown.
        TLongRunningTask task(true, window(), TEditorPageTexts::tr("Fetching media"));
        m_loadMessage = extract->loadExtractNotation(*Notation, task);
    } else if (!bytes.isEmpty()) {
        m_loadMessage = Notation->loadFromData(bytes);
    } else {
        isNew = true;
        m_loadMessage.clear();
        openFile(QString());
    }
    Notation->justified = njSingle;
    m_keptPlayMode = Notation->playUnits;
    Notation->playUnits = editorPlayMode;
    // A viewer gets the play mode, which hides the note and chord palettes. An editor starts in
    // the first mode of the combo box.
    selectEditMode(viewOnly ? nmmSelectToPlay : nmmEditingChords);
    refreshChordLabels();
    Notation->setAllPartsEditable(!viewOnly);
    updateButtons();
    setTitle(title);

    if (m_hostForm) {
        QSize size(700, 620);
        if (!isNew) {
            // The margins grow with the screen scale, while the score reports its own needs. At a
            // scale of 1.5 the width gains 45, and the height gains 90 for viewing or 180 for
            // editing. A new document has no content to measure and keeps 700 by 620.
            const qreal s = logicalDpiScale(this);
            size = QSize(Notation->requiredWidth(true) + int(30 * s),
                         Notation->requiredHeight(true) + int((viewOnly ? 60 : 120) * s));
        }
        m_hostForm->setPreferredSize(size.width(), size.height());
        m_hostForm->resize(size);
        fitToMainWindow(m_hostForm, m_hostForm->parentWidget() ? m_hostForm->parentWidget()->window() : nullptr,
                        size, 20);
    }
    window()->show();
    window()->raise();
    window()->activateWindow();
    // Comes last because the dialog blocks until it is closed, and the window behind it should be
    // visible by then.
    if (isNew)
        on_btnSettings_clicked();
}

// Unlike editNotation without content, this leaves the size of a host form as it is.
void TNotationEditorUser::newNotation()
{
    btnMiscFile->hide();
    setViewOnly(false);
    m_loadMessage.clear();
    openFile(QString());
    window()->show();
    window()->raise();
    on_btnSettings_clicked();
}

// The library copy is made as a save makes a file: the document's own play
// mode and no part editable; the editor's state returns afterwards.
QByteArray TNotationEditorUser::notationBlob()
{
    // The locks are remembered part by part, since the parts need not agree and a page for viewing
    // has them locked already. Setting them all to editable afterwards would unlock such a page.
    QList<bool> editable;
    for (int i = 0; i < Notation->partCount(); ++i) {
        editable.append(Notation->partAt(i)->editable);
        Notation->partAt(i)->editable = false;
    }
    const int shown = Notation->playUnits;
    Notation->playUnits = m_keptPlayMode;
    const QByteArray blob = TNotationDocument::toBlob(*Notation);
    Notation->playUnits = shown;
    for (int i = 0; i < Notation->partCount() && i < editable.count(); ++i)
        Notation->partAt(i)->editable = editable.at(i);
    return blob;
}

// The caption on the page keeps its general text. The document's title goes out by the signal and,
// for a hosted editor, straight to the form.
void TNotationEditorUser::setTitle(const QString &title)
{
    const QString shown = title.isEmpty() ? TEditorPageTexts::tr("(Untitled)") : title;
    windowCaption->setText(TEditorFormTexts::tr("Notation Editor"));
    emit setFormTitle(shown);
    if (m_hostForm)
        m_hostForm->setWindowCaption(shown);
}

// An empty path stands for a document without a file: the title becomes "(Untitled)", and Save
// asks for a name.
void TNotationEditorUser::setFileName(const QString &path)
{
    m_fileName = path;
    setTitle(path.isEmpty() ? QString() : QFileInfo(path).fileName());
}

QString TNotationEditorUser::replaceFileSuffix(const QString &fileName, const QString &suffix)
{
    if (fileName.isEmpty())
        return fileName;
    const QFileInfo info(fileName);
    // The comparison ignores case, so "song.XML" asked for "xml" comes back unchanged.
    if (info.suffix().compare(suffix, Qt::CaseInsensitive) == 0)
        return fileName;
    // Only the last suffix is replaced: "/scores/song.v2.xml" with "korml" gives
    // "/scores/song.v2.korml".
    const QString base = info.completeBaseName() + QLatin1Char('.') + suffix;
    // QFileInfo reports the path "." for a bare name too. "song.xml" therefore gives "song.korml"
    // without a folder, while "./song.xml" keeps its "./".
    return info.path() == QLatin1String(".") && !fileName.startsWith(QLatin1String("./"))
               ? base
               : info.path() + QLatin1Char('/') + base;
}

// Edit modes -----------------------------------------------------------------

void TNotationEditorUser::enterMode(int mode)
{
    // The mouse mode is still the old one here, and it tells which kind of chord symbol was
    // selected. Indices of -1 drop that selection; after setMouseMode the old kind would no longer
    // be known.
    if (isChordMode(Notation->mouseMode))
        Notation->selectBarChord(-1, -1, Notation->mouseMode == nmmEditingJazzChords, false);
    Notation->setMouseMode(mode, true);
    // A tonality of 0 is turned into 1 before the layout, which matches refreshChordLabels, where
    // whatever is not 2 counts as 1.
    if (Notation->tonality == 0)
        Notation->tonality = 1;
    switch (mode) {
    case nmmEditingNotes:
    case nmmEditingChords:
    case nmmSelectToDelete:
    case nmmSelectToClear:
        // The delete and clear modes keep this group visible because btnDeleteClear sits in it.
        // Hiding it would take away the button that ends the clear mode.
        notePaletteGroup->setVisible(!m_viewOnly);
        Notation->addPureBeats = false;
        chordPalettes->hide();
        break;
    case nmmEditingFiguredChords:
    case nmmEditingJazzChords:
        notePaletteGroup->hide();
        Notation->addPureBeats = true;
        // Changing the page also runs on_chordPalettes_currentChanged, which fits the stack to the
        // palette now shown.
        chordPalettes->setCurrentWidget(mode == nmmEditingFiguredChords ? pageFiguredPalette : pageJazzPalette);
        chordPalettes->show();
        break;
    default:
        notePaletteGroup->hide();
        Notation->addPureBeats = false;
        chordPalettes->hide();
        break;
    }
    Notation->relayout();
    updateButtons();
}

void TNotationEditorUser::setEditMode(int mode)
{
    enterMode(mode);
}

void TNotationEditorUser::selectEditMode(int mode)
{
    // A combo box reports no change when it is given the index it already has, so in that case the
    // mode is entered directly. Otherwise setting the index enters it through
    // on_editMode_currentIndexChanged. The mode must be one listed in editModes, or no item is
    // found.
    const int index = editMode->findData(mode);
    if (index == editMode->currentIndex())
        setEditMode(mode);
    else
        editMode->setCurrentIndex(index);
}

void TNotationEditorUser::on_editMode_currentIndexChanged(int)
{
    // Lets code change the combo box without starting a mode change while m_updating is set.
    if (m_updating.isSet())
        return;
    setEditMode(editMode->currentValue(nmmEditingChords));
}

void TNotationEditorUser::updateButtons()
{
    // While a bar tool is on, the other controls are locked, so that the mode cannot change under
    // it. Its own button stays enabled, and is the way out.
    const bool clearing = btnDeleteClear->isChecked() || btnDeleteBar->isChecked();
    const bool chordMode = isChordMode(Notation->mouseMode);
    for (QWidget *w : {static_cast<QWidget *>(btnMiscFile), static_cast<QWidget *>(btnSettings),
                       static_cast<QWidget *>(btnInsertBar), static_cast<QWidget *>(editMode),
                       static_cast<QWidget *>(playControls)})
        w->setEnabled(!clearing);
    // At least two full bars are required, so that one remains after a deletion. The two tools
    // lock each other out, and the chord modes lock both.
    btnDeleteBar->setEnabled(!btnDeleteClear->isChecked() && Notation->fullBarCount() >= 2 && !chordMode);
    btnDeleteClear->setEnabled(!btnDeleteBar->isChecked() && !chordMode);
    notePalette->setEnabled(!clearing && !chordMode);
    // Hands over the current time signature and beat grouping, so this method must also run after
    // the score settings change.
    notePalette->updateDurations(Notation->defaultTimeSig, Notation->defaultBeatGrouping);
}

void TNotationEditorUser::on_btnInsertBar_clicked()
{
    Notation->appendBar();
    Notation->setModified(true);
    // A step from one full bar to two makes deleting possible, so the buttons are looked at again.
    updateButtons();
}

void TNotationEditorUser::on_btnDeleteBar_clicked()
{
    // Goes by the mouse mode and not by the button's checked state, so a call in delete mode
    // leaves that mode whatever the button shows. finishBarTool depends on this.
    if (Notation->mouseMode == nmmSelectToDelete)
        setEditMode(editMode->currentValue(nmmEditingChords));
    else
        enterMode(nmmSelectToDelete);
    updateButtons();
}

void TNotationEditorUser::on_btnDeleteClear_clicked()
{
    // Goes by the checked state, unlike the delete button. Code that ends the clear mode has to
    // uncheck the button before calling this.
    if (btnDeleteClear->isChecked())
        enterMode(nmmSelectToClear);
    else
        setEditMode(editMode->currentValue(nmmEditingChords));
    updateButtons();
}

// Unchecking a button from code sends no clicked signal, so the slot is called by hand to return
// to the combo box's mode. The mouse mode must still be nmmSelectToDelete at this point, or the
// slot would enter delete mode instead of leaving it.
void TNotationEditorUser::finishBarTool()
{
    m_barTools->uncheckAll();
    on_btnDeleteBar_clicked();
    updateButtons();
}

void TNotationEditorUser::on_Notation_Clicked()
{
    switch (Notation->mouseMode) {
    case nmmSelectToDelete: {
        TNotationBar *bar = Notation->hover.bar;
        const int index = Notation->hover.barIndex;
        // The hovered bar is a pointer and an index noted earlier. If the score no longer has that
        // bar at that index, nothing is deleted and the tool ends.
        if (!bar || Notation->barAt(index) != bar) {
            Notation->clearSelection();
            finishBarTool();
            return;
        }
        // The pick-up is the first bar when there is an anacrusis, and the bar that makes up for
        // it is the last. With five bars and compensation on, indices 0 and 4 are refused; index >
        // 0 keeps a lone bar from counting as the last one.
        const bool pickUp = index == 0 && Notation->anacrusisLength > 0;
        const bool compensating = index == Notation->barCount() - 1 && index > 0 && Notation->anacrusisCompensating
                                  && Notation->anacrusisLength > 0;
        if (bar->irregularLength > 0 || pickUp || compensating) {
            showWarning(TEditorPageTexts::tr("Delete Bar"),
                        TEditorPageTexts::tr("You cannot delete the pick-up, or compensating bars.") + QLatin1Char('\n')
                            + TEditorPageTexts::tr("Use Settings to change the anacrusis."));
            // The tool stays on after the warning, so the user can click another bar straight
            // away.
            return;
        }
        Notation->deleteBar(index);
        Notation->clearSelection();
        Notation->setModified(true);
        Notation->relayout();
        finishBarTool();
        break;
    }
    case nmmSelectToClear:
        Notation->clearSelection();
        Notation->setModified(Notation->modified);
        // Unchecking has to come first, because the slot called next reads the checked state and
        // would otherwise enter the clear mode again.
        m_barTools->uncheckAll();
        on_btnDeleteClear_clicked();
        updateButtons();
        break;
    default:
        break;
    }
}

// Chord symbols ---------------------------------------------------------------

void TNotationEditorUser::on_Notation_BarChordSelected(int barIndex, TNotationBarChord *barChord)
{
    // The bar and offset are kept instead of the pointer, and the palette slots look the chord up
    // again. A chord or bar that has gone in the meantime is then simply not found.
    m_selectedBar = barIndex;
    m_selectedChordPos = barChord ? barChord->offset : 0;
    if (!barChord)
        return;
    // Filling a palette can send the same signals as a click by the user. The guard makes the
    // palette slots ignore them, so selecting a chord does not write it back to the score.
    m_paletteGuard = true;
    if (barChord->jazz) {
        TJazzChord chord;
        chord.chordType = TChordData::instance().chords.chordByNum(barChord->chordNumber);
        chord.root = TScaDeg(barChord->jazzRootDegree, barChord->jazzRootAccidental);
        chord.bass = TScaDeg(barChord->jazzSlashDegree, barChord->jazzSlashAccidental);
        jazzPalette->setDetails(&chord, Notation->key());
    } else {
        figuredPalette->selectChord(barChord->chordNumber);
    }
    m_paletteGuard = false;
}

void TNotationEditorUser::on_figuredPalette_chordClicked(int chordNum)
{
    // The bar count is checked at each click because bars may have been deleted since the
    // selection.
    if (m_paletteGuard || m_selectedBar < 0 || m_selectedBar >= Notation->barCount())
        return;
    TNotationBarChord *chord = Notation->barAt(m_selectedBar)->findChord(m_selectedChordPos, false, 0);
    if (!chord)
        return;
    // Compared before the new number is stored, so choosing the same chord again does not mark the
    // score as modified. The text is still renewed.
    if (chord->chordNumber != chordNum)
        Notation->setModified(true);
    chord->chordNumber = chordNum;
    chord->text = figuredPalette->chordText(chordNum);
    Notation->relayout();
}

void TNotationEditorUser::on_jazzPalette_detailsChanged()
{
    if (m_paletteGuard)
        return;
    TJazzChord details;
    const TKey key = Notation->chordKey();
    const TChord *type = jazzPalette->getDetails(details, key);
    if (m_selectedBar < 0 || m_selectedBar >= Notation->barCount())
        return;
    // The second argument is true here and false in the figured slot, so each palette changes its
    // own kind of chord even when both kinds stand at the same position.
    TNotationBarChord *chord = Notation->barAt(m_selectedBar)->findChord(m_selectedChordPos, true, 0);
    if (!chord)
        return;
    // When the palette has no chord type, number 0 is stored, while root and bass are still taken
    // from its details.
    const int number = type ? details.chordNum() : 0;
    if (chord->chordNumber != number || chord->jazzRootDegree != details.root.scaleDegree
        || chord->jazzRootAccidental != details.root.accidental
        || chord->jazzSlashDegree != details.bass.scaleDegree
        || chord->jazzSlashAccidental != details.bass.accidental)
        Notation->setModified(true);
    chord->chordNumber = number;
    chord->jazzRootDegree = details.root.scaleDegree;
    chord->jazzRootAccidental = details.root.accidental;
    chord->jazzSlashDegree = details.bass.scaleDegree;
    chord->jazzSlashAccidental = details.bass.accidental;
    QMap<int, QString> symbols;
    if (session())
        symbols = session()->chordSymbols();
    // Built after the fields are stored, from the key and the session's own symbols. Without a
    // session the symbol map is empty.
    chord->text = details.symbolText(key, symbols, false);
    Notation->relayout();
}

void TNotationEditorUser::on_figuredPalette_clearAll()
{
    // Row 0 holds the figured symbols and row 1 the jazz ones, so clearing from one palette leaves
    // the other's chords alone.
    Notation->removeChordRow(0, false);
    Notation->setModified(true);
    Notation->relayout();
}

void TNotationEditorUser::on_jazzPalette_clearAll()
{
    Notation->removeChordRow(1, false);
    Notation->setModified(true);
    Notation->relayout();
}

void TNotationEditorUser::on_chordPalettes_currentChanged(int current)
{
    for (int i = 0; i < chordPalettes->count(); ++i) {
        // A stacked widget normally asks for the size of its largest page. Ignoring the hidden
        // pages lets it shrink to the one shown.
        const QSizePolicy::Policy p = i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        chordPalettes->widget(i)->setSizePolicy(p, p);
    }
    if (chordPalettes->layout())
        chordPalettes->layout()->activate();
    chordPalettes->adjustSize();
}

void TNotationEditorUser::refreshChordList()
{
    QMap<int, QString> symbols;
    if (session())
        symbols = session()->chordSymbols();
    // Cleared first, so that symbols removed from the session do not linger. The keys become
    // decimal strings, 12 turning into "12", and the chord texts are renewed once the map is full.
    Notation->jazzNameMap.clear();
    for (auto it = symbols.constBegin(); it != symbols.constEnd(); ++it)
        Notation->jazzNameMap.insert(QString::number(it.key()), it.value());
    Notation->updateChordSymbolTexts();
    jazzPalette->setChordList(symbols, true);
}

void TNotationEditorUser::refreshChordLabels()
{
    THar_LabelStyle style;
    if (programSettings())
        style = programSettings()->chordProgressionStyle();
    Notation->figuredNaming[0] = style.form;
    Notation->figuredNaming[1] = style.firstStyle ? 0 : 1;
    Notation->updateChordSymbolTexts();
    Notation->relayout();
    // The figured palette is given one of two tonalities: 2 stays 2, and whatever else the score
    // holds becomes 1.
    const int tonality = Notation->tonality == 2 ? 2 : 1;
    figuredPalette->setupChords(QList<int>(), QList<int>(), style, tonality, true);
}

// Score settings ----------------------------------------------------------------

void TNotationEditorUser::on_btnSettings_clicked()
{
    auto *dialog = new TNotationEditorSettings(Notation, this);
    dialog->loadSettings();
    dialog->exec();
    dialog->deleteLater();
    Notation->setModified(true);
    // Enters the combo box's mode again, so the palettes and layout are rebuilt for the changed
    // score. refreshChordLabels then reads the tonality anew.
    setEditMode(editMode->currentValue(nmmEditingChords));
    refreshChordLabels();
    updateButtons();
}

// Files --------------------------------------------------------------------------

bool TNotationEditorUser::canDiscard()
{
    // The callers go on to replace the score, so false must stop them before openFile.
    if (!Notation->modified)
        return true;
    return askYesNo(
        TEditorPageTexts::tr("The notation has been modified.  Are you sure you wish to discard the changes?"),
        QMessageBox::No);
}

// An empty path makes a new document of one piano part and one bar; otherwise the file is read. On
// an error the method returns before the title, mode and play mode are touched.
void TNotationEditorUser::openFile(const QString &path)
{
    if (path.isEmpty()) {
        Notation->reset();
        Notation->justified = njSingle;
        TNotationPart *part = Notation->insertPart(0);
        part->editable = true;
        part->partName = TEditorPageTexts::tr("Piano");
        part->playChannelVolume = programSettings() ? programSettings()->midi_volume : 100;
        Notation->appendBar();
        Notation->setModified(false);
    } else {
        // A failed import leaves the previous document as it was.
        TNotationScore scratch;
        QString error;
        // Compressed MusicXML has its own importer. Files with other suffixes go to
        // TNotationDocument::openFile.
        if (QFileInfo(path).suffix().toLower() == QLatin1String("mxl"))
            error = scratch.importMusicXmlCompressedFile(path, TKey(0, 0, true));
        else
            error = TNotationDocument::openFile(scratch, path);
        if (!error.isEmpty()) {
            showWarning(actionOpenXML->toolTip(), error);
            return;
        }
        // The score that was read is carried into the widget as a blob, the same form in which
        // library copies are made. The widget is not touched until the file itself has been read
        // without an error.
        const QByteArray blob = TNotationDocument::toBlob(scratch);
        const QString loaded = Notation->loadFromData(blob);
        if (!loaded.isEmpty()) {
            showWarning(actionOpenXML->toolTip(), loaded);
            return;
        }
        Notation->justified = njSingle;
        Notation->setModified(false);
        showImportMessages(scratch.importMessages);
    }
    // The document's play mode is put aside before the editor's mode covers it, and saveDocument
    // writes it back. Swapping these two lines would lose it.
    m_keptPlayMode = Notation->playUnits;
    Notation->playUnits = editorPlayMode;
    selectEditMode(nmmEditingChords);
    setFileName(path);
    refreshChordLabels();
    Notation->setAllPartsEditable(true);
    Notation->relayout();
    updateButtons();
}

// What an import read differently from its file, a few lines of it.
void TNotationEditorUser::showImportMessages(const QStringList &messages)
{
    if (messages.isEmpty())
        return;
    // With 15 messages, twelve are listed and the last line reads "... and 3 more."; with exactly
    // twelve there is no such line.
    constexpr int shown = 12;
    QString text = TEditorPageTexts::tr("The file was read with these changes:");
    for (int i = 0; i < messages.size() && i < shown; ++i)
        text += QLatin1Char('\n') + messages.at(i);
    if (messages.size() > shown)
        text += QLatin1Char('\n') + TEditorPageTexts::tr("... and %1 more.").arg(messages.size() - shown);
    showWarning(actionOpenXML->toolTip(), text);
}

// The kinds are 0 for a notation file, 1 for MusicXML, 2 for readable XML and 3 for the library.
// The last returns at once, because notationBlob sets and restores the editor's state itself.
bool TNotationEditorUser::saveDocument(const QString &path, int kind)
{
    if (kind == 3)
        return saveToLibrary();
    // The file should hold the document's own state and not the editor's. Both values are set back
    // after writing, before an error is shown, so the editor can be used on after a failure.
    Notation->setAllPartsEditable(false);
    Notation->playUnits = m_keptPlayMode;
    QString error;
    switch (kind) {
    case 0:
        error = TNotationDocument::saveBlobFile(*Notation, path);
        break;
    case 1:
        // The suffix of the chosen name decides: "mxl" writes the compressed archive, other names
        // plain MusicXML.
        if (QFileInfo(path).suffix().compare(QLatin1String("mxl"), Qt::CaseInsensitive) == 0)
            error = TNotationDocument::exportMusicXmlArchiveFile(*Notation, path);
        else
            error = Notation->exportMusicXmlFile(path);
        break;
    default:
        error = TNotationDocument::saveXmlFile(*Notation, path);
        break;
    }
    Notation->playUnits = editorPlayMode;
    Notation->setAllPartsEditable(true);
    if (!error.isEmpty()) {
        // The score stays modified and keeps its file name.
        showError(error);
        return false;
    }
    Notation->setModified(false);
    // An export does not become the page's file, so a later Save still goes to the notation file.
    if (kind != 1)
        setFileName(path);
    return true;
}

// The right and the saver are checked in turn, and the first obstacle gives the message; the saver
// runs only when both are there. It receives the file's bare name, which is empty for an untitled
// document.
bool TNotationEditorUser::saveToLibrary()
{
    const QByteArray blob = notationBlob();
    TTaskResult result;
    bool ok = false;
    if (!libraryTakesNotation())
        result.set(noLibraryNotationText(), TTaskResult::etClientLogic);
    else if (!librarySaver())
        result.set(TEditorPageTexts::tr("The content library is not available."), TTaskResult::etClientLogic);
    else
        ok = librarySaver()(session(), blob, QFileInfo(m_fileName).fileName(), result);
    if (!ok) {
        // A saver may report failure without giving a reason. A general one is filled in then, so
        // that the error shown has a text.
        if (result.isOk())
            result.set(TEditorPageTexts::tr("Unable to upload file to cloud or database."),
                       TTaskResult::etGeneralError);
        showError(TEditorPageTexts::tr("Unable to save notation to library"), result);
        return false;
    }
    if (session())
        emit session()->contentFilesChanged();
    return true;
}

void TNotationEditorUser::on_actionNew_triggered()
{
    if (!canDiscard())
        return;
    openFile(QString());
    on_btnSettings_clicked();
}

void TNotationEditorUser::on_actionOpenXML_triggered()
{
    if (!canDiscard())
        return;
    const QString path = askFileName(this, TEditorPageTexts::tr("Open file"), m_fileName,
                                     TEditorPageTexts::tr("Music XML (*.musicxml *.xml *.mxl *.korml)"), false);
    // The test is needed because openFile takes an empty path as a request for a new document, so
    // a cancelled dialog would otherwise replace the score.
    if (!path.isEmpty())
        openFile(path);
}

void TNotationEditorUser::on_actionSaveXML_triggered()
{
    // Only notation files are written in place. After importing "song.mxl", Save opens the save
    // dialog and proposes "song.korml", so the imported file is not overwritten with another
    // format.
    if (!m_fileName.isEmpty() && m_fileName.endsWith(QLatin1String(".korml")))
        saveDocument(m_fileName, 0);
    else
        on_actionSaveAsXML_triggered();
}

// Title and filter arrive as the untranslated texts that the callers mark with QT_TRANSLATE_NOOP,
// and are translated here. An empty answer from the dialog ends the method without saving.
void TNotationEditorUser::saveAs(const char *title, const QString &suffix, const char *filter, int kind)
{
    const QString path = askFileName(this, TEditorPageTexts::tr(title), replaceFileSuffix(m_fileName, suffix),
                                     TEditorPageTexts::tr(filter), true);
    if (!path.isEmpty())
        saveDocument(path, kind);
}

void TNotationEditorUser::on_actionSaveAsXML_triggered()
{
    saveAs(QT_TRANSLATE_NOOP("TNotationEditorUser", "Save as notation file"), QStringLiteral("korml"),
           QT_TRANSLATE_NOOP("TNotationEditorUser", "Notation files (*.korml);;All files (*.*)"), 0);
}

void TNotationEditorUser::on_actionSaveAsXMLReadable_triggered()
{
    saveAs(QT_TRANSLATE_NOOP("TNotationEditorUser", "Save as notation xml file"), QStringLiteral("xml"),
           QT_TRANSLATE_NOOP("TNotationEditorUser", "XML files (*.xml);;All files (*.*)"), 2);
}

void TNotationEditorUser::on_actionExportMusicXML_triggered()
{
    saveAs(QT_TRANSLATE_NOOP("TNotationEditorUser", "Save as music xml file"), QStringLiteral("musicxml"),
           QT_TRANSLATE_NOOP("TNotationEditorUser",
                             "MusicXML files (*.musicxml *.xml);;Compressed MusicXML files (*.mxl);;All files (*.*)"),
           1);
}

void TNotationEditorUser::on_actionSaveXMLLibrary_triggered()
{
    // Kind 3 does not use the path; saveToLibrary takes the name from m_fileName itself.
    saveDocument(m_fileName, 3);
}
