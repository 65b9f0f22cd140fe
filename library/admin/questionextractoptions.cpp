/*
 * Lets the user choose, in a modal dialog, which parts, notes and display elements of a library
 * extract a question shows, plays or assesses. The choices travel as option text in the question
 * extract: loadSelections parses it into m_selection and applies it to the score, and
 * applySelections reads the widgets back and writes the text if it changed. The usage number and
 * question type decide which controls appear. Larger changes go through reshow, which saves and
 * then loads again, while m_refreshing keeps handlers from answering the dialog's own updates.
 * Playback uses a second score, m_playback.
 */
#include "library/admin/questionextractoptions.h"

#include "admin/adminpage.h"
#include "drills/generic/genericchecks.h"
#include "drills/generic/genericdrillinfo.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "library/contentquestion.h"
#include "notation/editor/notation.h"
#include "notation/editor/partlabelbuttons.h"
#include "notation/notationdefs.h"
#include "notation/symbols/part.h"
#include "session/appsession.h"
#include "widgets/combobox.h"
#include "widgets/instruments/playcontrols.h"
#include "widgets/progress.h"
#include "widgets/widgetutilities.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Gives the free functions and the dialog one translation context, QuestionExtractOptions.
// Existing translations are looked up by that name, so changing it would lose them.
struct TQuestionExtractOptionsTexts
{
    Q_DECLARE_TR_FUNCTIONS(QuestionExtractOptions)
};

// Makes a sample button for the legend. It is permanently checked to show the active look, and it
// ignores both mouse and keyboard focus so that it can't be toggled.
QToolButton *legendButton(QWidget *parent, const char *name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("style", QStringLiteral("btnTool"));
    b->setCheckable(true);
    b->setChecked(true);
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The object name matters beyond lookup: the style sheet set in the constructor pads the legend
// labels by selectors such as #playbackText.
QLabel *namedLabel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

TComboBox *namedCombo(QWidget *parent, const char *name)
{
    auto *c = new TComboBox(parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

// Loads the library extract into a score with the media progress window up.
QString loadWithProgress(QWidget *window, TContentExtract *extract, TNotationScore &score,
                         TQuestionExtract *questionExtract, TContentQuestion *question)
{
    TLongRunningTask task(true, window, TQuestionExtractOptionsTexts::tr("Fetching media"), true,
                          TProgressForm::animHourglass, 100);
    // The task is the context object, so the connection is dropped when it goes out of scope and
    // the lambda can't reach a dead reference.
    if (TContentFileStore *store = contentFileStore())
        QObject::connect(store, &TContentFileStore::transferProgress, &task,
                         [&task](qlonglong done, qlonglong total) { task.setProgressValueMaximum(int(done), int(total)); });
    // The returned text is an error message; loadSelections takes an empty one as success.
    return TGenericDrillInfo::loadExtractNotation(extract, score, questionExtract, question, false);
}

} // namespace

// Builds the widgets without wording, which retranslateUi fills in at the end. m_refreshing is set
// from the first statement to the last, so handlers connected along the way that test it ignore
// the signals raised by the setup.
TQuestionExtractOptions::TQuestionExtractOptions(QWidget *parent)
    : TKorvunForm(parent, dialogWindowFlags)
{
    m_refreshing = true;
    m_playback = new TNotation(nullptr);
    setObjectName(QStringLiteral("QuestionExtractOptions"));
    setStyleSheet(QStringLiteral("#playbackText, #visibleText, #editableText, #rhythmOnlyText, #assessText, "
                                 "#highlightText {  padding-right: 20px; }"));

    auto *top = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    windowCaption = namedLabel(this, "windowCaption");
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    header->addWidget(windowCaption, 1);
    btnMiscMenu = new QToolButton(this);
    btnMiscMenu->setObjectName(QStringLiteral("btnMiscMenu"));
    btnMiscMenu->setProperty("style", QStringLiteral("btnTool"));
    btnMiscMenu->setPopupMode(QToolButton::InstantPopup);
    btnMiscMenu->setArrowType(Qt::DownArrow);
    header->addWidget(btnMiscMenu);
    playControls = new TPlayControls(this);
    playControls->setObjectName(QStringLiteral("playControls"));
    header->addWidget(playControls);
    btnHelp = new QToolButton(this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    btnHelp->setText(QStringLiteral("?"));
    header->addWidget(btnHelp);
    top->addLayout(header);

    groupParts = new QFrame(this);
    groupParts->setObjectName(QStringLiteral("groupParts"));
    auto *partsLayout = new QVBoxLayout(groupParts);
    partsLayout->setContentsMargins(0, 0, 0, 0);
    auto *optionsRow = new QHBoxLayout;

    groupEditable = new QGroupBox(groupParts);
    groupEditable->setObjectName(QStringLiteral("groupEditable"));
    auto *editGrid = new QGridLayout(groupEditable);
    label_3 = namedLabel(groupEditable, "label_3");
    comboSelections = namedCombo(groupEditable, "comboSelections");
    label_2 = namedLabel(groupEditable, "label_2");
    comboLocked = namedCombo(groupEditable, "comboLocked");
    label = namedLabel(groupEditable, "label");
    comboNotate = namedCombo(groupEditable, "comboNotate");
    label_4 = namedLabel(groupEditable, "label_4");
    comboVoices = namedCombo(groupEditable, "comboVoices");
    editGrid->addWidget(label_3, 0, 0);
    editGrid->addWidget(comboSelections, 0, 1);
    editGrid->addWidget(label_2, 0, 2);
    editGrid->addWidget(comboLocked, 0, 3);
    editGrid->addWidget(label, 1, 0);
    editGrid->addWidget(comboNotate, 1, 1);
    editGrid->addWidget(label_4, 1, 2);
    editGrid->addWidget(comboVoices, 1, 3);
    // Blank rows reserve the positions that retranslateUi later names by index. Setting the text
    // of a missing row does nothing, so these counts must match the indexes used there.
    for (int i = 0; i < 2; ++i)
        comboSelections->addItem(QString());
    for (int i = 0; i < 3; ++i)
        comboLocked->addItem(QString());
    for (int i = 0; i < 2; ++i)
        comboNotate->addItem(QString());
    optionsRow->addWidget(groupEditable);
    spacerWidget = new QWidget(groupParts);
    spacerWidget->setObjectName(QStringLiteral("spacerWidget"));
    spacerWidget->setFixedWidth(10);
    optionsRow->addWidget(spacerWidget);

    groupAllParts = new QGroupBox(groupParts);
    groupAllParts->setObjectName(QStringLiteral("groupAllParts"));
    auto *allGrid = new QGridLayout(groupAllParts);
    auto box = [this](const char *name) {
        auto *c = new QCheckBox(groupAllParts);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    displayClef = box("displayClef");
    displayTimeSig = box("displayTimeSig");
    displayStaffLines = box("displayStaffLines");
    displayKeySig = box("displayKeySig");
    displayPartLabels = box("displayPartLabels");
    displayBarlines = box("displayBarlines");
    displayBarlineFinal = box("displayBarlineFinal");
    allGrid->addWidget(displayClef, 0, 0);
    allGrid->addWidget(displayTimeSig, 0, 1);
    allGrid->addWidget(displayStaffLines, 0, 2);
    allGrid->addWidget(displayKeySig, 0, 3);
    allGrid->addWidget(displayPartLabels, 1, 0);
    allGrid->addWidget(displayBarlines, 1, 1);
    allGrid->addWidget(displayBarlineFinal, 1, 2);
    optionsRow->addWidget(groupAllParts, 1);
    partsLayout->addLayout(optionsRow);

    notation = new TNotation(groupParts);
    notation->setObjectName(QStringLiteral("notation"));
    partsLayout->addWidget(notation, 1);

    auto *legend = new QHBoxLayout;
    btnPartPlay = legendButton(groupParts, "btnPartPlay");
    playbackText = namedLabel(groupParts, "playbackText");
    btnPartView = legendButton(groupParts, "btnPartView");
    visibleText = namedLabel(groupParts, "visibleText");
    btnPartAssess = legendButton(groupParts, "btnPartAssess");
    assessText = namedLabel(groupParts, "assessText");
    btnPartEdit = legendButton(groupParts, "btnPartEdit");
    editableText = namedLabel(groupParts, "editableText");
    btnPartHighlight = legendButton(groupParts, "btnPartHighlight");
    highlightText = namedLabel(groupParts, "highlightText");
    btnPartPercussion = legendButton(groupParts, "btnPartPercussion");
    rhythmOnlyText = namedLabel(groupParts, "rhythmOnlyText");
    // The casts give the braced list a single element type; with mixed button and label pointers
    // it would not compile.
    for (QWidget *w : {static_cast<QWidget *>(btnPartPlay), static_cast<QWidget *>(playbackText),
                       static_cast<QWidget *>(btnPartView), static_cast<QWidget *>(visibleText),
                       static_cast<QWidget *>(btnPartAssess), static_cast<QWidget *>(assessText),
                       static_cast<QWidget *>(btnPartEdit), static_cast<QWidget *>(editableText),
                       static_cast<QWidget *>(btnPartHighlight), static_cast<QWidget *>(highlightText),
                       static_cast<QWidget *>(btnPartPercussion), static_cast<QWidget *>(rhythmOnlyText)})
        legend->addWidget(w);
    legend->addStretch(1);
    partsLayout->addLayout(legend);
    top->addWidget(groupParts, 1);

    instructions = namedLabel(this, "instructions");
    instructions->setWordWrap(true);
    top->addWidget(instructions);

    for (QCheckBox *c : displayBoxes())
        connect(c, &QCheckBox::clicked, this, &TQuestionExtractOptions::display_option_clicked);
    comboVoices->clear();
    // Each row carries the stored editAllowedVoices value as its data, and that differs from the
    // row number: rows 0 to 3 hold 0, 4, 1 and 2. retranslateUi labels by row, so the order here
    // and the texts there must change together.
    comboVoices->addItem(QString(), 0);
    comboVoices->addItem(QString(), 4);
    comboVoices->addItem(QString(), 1);
    comboVoices->addItem(QString(), 2);

    // The controls play a separate score because the visible one is loaded without the question's
    // options, while playClicked loads this one with them.
    playControls->setScore(m_playback);
    connect(playControls, &TPlayControls::playClicked, this, &TQuestionExtractOptions::playClicked);
    connect(notation, &TNotation::PartPercussionToggled, this, &TQuestionExtractOptions::partPercussionToggled);
    // A change of locked content just renames the notate choice; unlike comboSelections it doesn't
    // reload the score. Its value is picked up by the next applySelections.
    connect(comboLocked, &TComboBox::currentIndexChangedInt, this, &TQuestionExtractOptions::setComboNotateText);
    connect(comboSelections, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TQuestionExtractOptions::on_comboSelections_currentIndexChanged);
    connect(btnHelp, &QToolButton::clicked, this, &TQuestionExtractOptions::on_btnHelp_clicked);

    setWindowTitle(QStringLiteral(" "));
    auto *menu = new QMenu(this);
    actionFirstPartVisible = menu->addAction(QString());
    actionFirstPartVisible->setObjectName(QStringLiteral("actionFirstPartVisible"));
    actionAllPartsVisible = menu->addAction(QString());
    actionAllPartsVisible->setObjectName(QStringLiteral("actionAllPartsVisible"));
    actionAllPartsHidden = menu->addAction(QString());
    actionAllPartsHidden->setObjectName(QStringLiteral("actionAllPartsHidden"));
    btnMiscMenu->setMenu(menu);
    // One handler serves the three actions and tells them apart by comparing the action pointer.
    connect(menu, &QMenu::triggered, this, &TQuestionExtractOptions::partsMenuTriggered);
    retranslateUi();
    windowCaption->setText(TQuestionExtractOptionsTexts::tr("Modify Selections"));
    m_refreshing = false;
}

// Blocks until the dialog ends. The question and question extract are edited in place, so they
// must stay alive for the whole call, as must the extract, which is loaded again on reshow and on
// play.
void TQuestionExtractOptions::run(QWidget *parent, TAppSession *session, TContentQuestion *question,
                                  TQuestionExtract *questionExtract, TContentExtract *extract)
{
    TAdminServices::stopAllSound();
    auto *dialog = new TQuestionExtractOptions(parent);
    dialog->loadSelections(session, question, questionExtract, extract, false);
    dialog->exec();
    // closeEvent also applies, but this call covers a dialog that ended without a close event.
    // Repeating it is harmless, since unchanged values don't set the modified flags.
    dialog->applySelections();
    dialog->deleteLater();
}

// m_playback has no parent, so it is deleted here. The controls are child widgets that outlive
// this body, so they must let go of the score before it is freed.
TQuestionExtractOptions::~TQuestionExtractOptions()
{
    playControls->setScore(nullptr);
    delete m_playback;
}

// The constructor uses this list to connect the boxes to one handler. A new display option also
// needs its own line in loadSelections and in applySelections, where each box is paired with its
// flag.
QList<QCheckBox *> TQuestionExtractOptions::displayBoxes() const
{
    return {displayClef,       displayTimeSig,   displayStaffLines,  displayKeySig,
            displayPartLabels, displayBarlines, displayBarlineFinal};
}

// Can run before anything is loaded, as it does in the constructor: usage() is then 0 and the
// general wording is used. The texts that depend on usage or on edit rights are set again in
// loadSelections once those are known.
void TQuestionExtractOptions::retranslateUi()
{
    const bool playMode = playUsage();
    actionFirstPartVisible->setText(playMode ? TQuestionExtractOptionsTexts::tr("First part playable")
                                             : TQuestionExtractOptionsTexts::tr("First part visible"));
    actionAllPartsVisible->setText(playMode ? TQuestionExtractOptionsTexts::tr("All parts playable")
                                            : TQuestionExtractOptionsTexts::tr("All parts visible"));
    actionAllPartsHidden->setText(playMode ? TQuestionExtractOptionsTexts::tr("No parts playable")
                                           : TQuestionExtractOptionsTexts::tr("All parts hidden"));
    windowCaption->setText(!m_question || canEdit() ? TQuestionExtractOptionsTexts::tr("Modify Selections")
                                                    : TQuestionExtractOptionsTexts::tr("View Selections"));
    btnMiscMenu->setToolTip(TQuestionExtractOptionsTexts::tr("Open Parts Menu"));
    btnHelp->setToolTip(TQuestionExtractOptionsTexts::tr("Help"));
    groupEditable->setTitle(TQuestionExtractOptionsTexts::tr("Editable Parts"));
    label_3->setText(TQuestionExtractOptionsTexts::tr("Selections"));
    comboSelections->setItemText(0, TQuestionExtractOptionsTexts::tr("Display"));
    comboSelections->setItemText(1, TQuestionExtractOptionsTexts::tr("Replace with rests"));
    label_2->setText(TQuestionExtractOptionsTexts::tr("Locked Content"));
    comboLocked->setItemText(0, TQuestionExtractOptionsTexts::tr("Rhythm & pitches"));
    comboLocked->setItemText(1, TQuestionExtractOptionsTexts::tr("Rhythm"));
    comboLocked->setItemText(2, TQuestionExtractOptionsTexts::tr("None"));
    label->setText(TQuestionExtractOptionsTexts::tr("Notate"));
    comboNotate->setItemText(0, TQuestionExtractOptionsTexts::tr("Add notes"));
    setComboNotateText();
    label_4->setText(TQuestionExtractOptionsTexts::tr("Voices"));
    comboVoices->setItemText(0, TQuestionExtractOptionsTexts::tr("Voice 1 only, stems auto"));
    comboVoices->setItemText(1, TQuestionExtractOptionsTexts::tr("Voice 1 only, stem up"));
    comboVoices->setItemText(2, TQuestionExtractOptionsTexts::tr("Voice 2 only, stem down"));
    comboVoices->setItemText(3, TQuestionExtractOptionsTexts::tr("Both voice 1 and 2"));
    groupAllParts->setTitle(TQuestionExtractOptionsTexts::tr("Display (all parts)"));
    displayClef->setText(TQuestionExtractOptionsTexts::tr("Clef"));
    displayTimeSig->setText(TQuestionExtractOptionsTexts::tr("Time signature"));
    displayStaffLines->setText(TQuestionExtractOptionsTexts::tr("Staff lines"));
    displayKeySig->setText(TQuestionExtractOptionsTexts::tr("Key signature"));
    displayPartLabels->setText(TQuestionExtractOptionsTexts::tr("Part labels"));
    displayBarlines->setText(TQuestionExtractOptionsTexts::tr("Barlines"));
    displayBarlineFinal->setText(TQuestionExtractOptionsTexts::tr("Final barline"));
    btnPartPlay->setToolTip(TQuestionExtractOptionsTexts::tr("Play"));
    btnPartView->setToolTip(TQuestionExtractOptionsTexts::tr("Show"));
    btnPartAssess->setToolTip(TQuestionExtractOptionsTexts::tr("Assess"));
    btnPartEdit->setToolTip(TQuestionExtractOptionsTexts::tr("Edit"));
    btnPartHighlight->setToolTip(TQuestionExtractOptionsTexts::tr("Edit"));
    btnPartPercussion->setToolTip(TQuestionExtractOptionsTexts::tr("Rhythm only"));
    playbackText->setText(TQuestionExtractOptionsTexts::tr("Playback"));
    visibleText->setText(TQuestionExtractOptionsTexts::tr("Visible"));
    assessText->setText(TQuestionExtractOptionsTexts::tr("Assess"));
    editableText->setText(TQuestionExtractOptionsTexts::tr("Editable"));
    highlightText->setText(TQuestionExtractOptionsTexts::tr("Highlight"));
    rhythmOnlyText->setText(TQuestionExtractOptionsTexts::tr("Use rhythm only"));
    instructions->setText(m_questionExtract ? instructionText(usage(), m_question)
                                            : TQuestionExtractOptionsTexts::tr(
                                                "Each editable part must have at least one item selected."));
}

// Without a question extract the usage is 0, which matches none of the numbered cases and so lands
// in the default branches.
int TQuestionExtractOptions::usage() const { return m_questionExtract ? m_questionExtract->extractUsage : 0; }

// The -1 stands for no question. Code that has matched a real question type can therefore use the
// question pointer without testing it again.
int TQuestionExtractOptions::questionType() const { return m_question ? m_question->questionType : -1; }

bool TQuestionExtractOptions::canEdit() const { return m_question && m_question->canEdit(); }

// Separates usages where parts are heard from those where they are seen. It decides the wording of
// the parts menu and whether that menu drives the play or the view buttons.
bool TQuestionExtractOptions::playUsage() const
{
    const int u = usage();
    return u == 13 || u == 23 || u == 27;
}

// Depends on its arguments alone. A null question is allowed: the type becomes -1, so the
// highlight branch that reads from the question is not reached.
QString TQuestionExtractOptions::instructionText(int usage, const TContentQuestion *question)
{
    const int type = question ? question->questionType : -1;
    switch (usage) {
    case 3:
    case 12:
    case 22:
        return TQuestionExtractOptionsTexts::tr("Select one or more parts to be shown.");
    case 13:
    case 23:
    case 27:
        return TQuestionExtractOptionsTexts::tr("Select one or more parts to be played.");
    case 24:
        if (type == qtChordSymbols)
            return TQuestionExtractOptionsTexts::tr("Select one or more parts to be shown.");
        if (type == qtHighlight)
            return TQuestionExtractOptionsTexts::tr("Select one or more parts to be shown or highlighted.  ")
                   + question->highlightMessage();
        return TQuestionExtractOptionsTexts::tr(
            "Select one or more parts to be shown or edited.  You must highlight at least one note.");
    case 26:
        if (type == qtTapping)
            return TQuestionExtractOptionsTexts::tr(
                "Select one or more parts to be shown in the results.  Select only one of the shown parts "
                "to assess for tapping.");
        if (type == qtChordSymbols)
            return TQuestionExtractOptionsTexts::tr("Select one or more parts to be shown in the results.");
        return TQuestionExtractOptionsTexts::tr(
            "Select one or more parts to be shown in the results.  Select a part to assess for each "
            "editable part in the question.");
    default:
        return TQuestionExtractOptionsTexts::tr("Each editable part must have at least one item selected.");
    }
}

// Usage 24 picks its page by question type; the other usages ignore the type. A combination
// without a page gives an empty string.
QString TQuestionExtractOptions::helpPage(int usage, int questionType)
{
    if (usage == 24) {
        switch (questionType) {
        case qtNotate: return QStringLiteral("/admin/notation_selections_question_notate.html");
        case qtHighlight: return QStringLiteral("/admin/notation_selections_question_highlight.html");
        case qtChordSymbols: return QStringLiteral("/admin/notation_selections_question_chord.html");
        default: return QString();
        }
    }
    switch (usage) {
    case 3:
    case 12:
    case 22: return QStringLiteral("/admin/notation_selections_display.html");
    case 13:
    case 23:
    case 27: return QStringLiteral("/admin/notation_selections_playback.html");
    case 26: return QStringLiteral("/admin/notation_selections_assessment.html");
    default: return QString();
    }
}

// Fills the whole dialog from the question and the extract. The order counts: the score is loaded
// plain, then gets its selection settings and part buttons, then the stored options, and the
// display boxes are set last from the parsed result. With reshowing set, the window size is left
// alone.
void TQuestionExtractOptions::loadSelections(TAppSession *session, TContentQuestion *question,
                                             TQuestionExtract *questionExtract, TContentExtract *extract,
                                             bool reshowing)
{
    // Held until the end, because setting the combo boxes below fires their change signals and
    // would otherwise schedule another reshow.
    m_refreshing = true;
    m_session = session;
    m_question = question;
    m_questionExtract = questionExtract;
    m_extract = extract;
    const bool editable = canEdit();
    const int u = usage();
    const int type = questionType();
    windowCaption->setText(editable ? TQuestionExtractOptionsTexts::tr("Modify Selections")
                                    : TQuestionExtractOptionsTexts::tr("View Selections"));

    // These options belong to the notate question's own extract, usage 24. applySelections tests
    // the same pair before writing them back, so the two conditions must stay alike.
    const bool notateOptions = type == qtNotate && u == 24;
    groupEditable->setVisible(notateOptions);
    spacerWidget->setVisible(notateOptions);
    if (notateOptions) {
        // The combo has no row for a stored 3, so it is shown as row 0. applySelections undoes
        // this mapping.
        comboVoices->setCurrentValue(question->editAllowedVoices == 3 ? 0 : question->editAllowedVoices);
        // One stored number feeds two combos: 0 means display, and 1 to 3 mean replace with rests
        // plus locked row 0 to 2. A stored 3 gives comboSelections row 1 and comboLocked row 2.
        // Larger values are clamped to the last row.
        if (question->editModeDurations != 0) {
            comboSelections->setCurrentIndex(1);
            comboLocked->setCurrentIndex(qBound(0, question->editModeDurations - 1, 2));
        } else {
            comboSelections->setCurrentIndex(0);
            comboLocked->setCurrentIndex(0);
        }
        // Set here as well, because the comboSelections handler that normally does it returns
        // early while m_refreshing is set.
        comboLocked->setEnabled(question->editModeDurations != 0);
        comboNotate->setCurrentIndex(question->editModePitches != 0 ? 1 : 0);
        setComboNotateText();
    }

    // Part buttons and the selection mode by usage.
    bool showPlay = false, showView = false, showEdit = false, showPercussion = false;
    bool asHighlight = false, asAssess = false, chordRows = false;
    // What a click in the score selects (units) and how it marks bars (kind).
    int selectUnits = 0, selectKind = 1;
    // Stays true except for the play usages, where the display group is hidden and the window
    // needs less height.
    m_allPartsShown = true;
    // Usages 3, 12 and 22 show parts, 13, 23 and 27 play them, 24 is shown and perhaps edited or
    // highlighted, and 26 is shown and perhaps assessed. Where selectUnits stays 0, clicking in
    // the score selects nothing.
    switch (u) {
    case 3:
    case 12:
    case 22:
        showView = showPercussion = true;
        selectUnits = 47;
        break;
    case 13:
    case 23:
    case 27:
        showPlay = true;
        showPercussion = u == 23;
        m_allPartsShown = false;
        break;
    case 24:
        showView = showPercussion = true;
        if (type == qtChordSymbols) {
            chordRows = true;
            selectUnits = 47;
        } else if (type == qtHighlight) {
            showEdit = asHighlight = true;
            selectUnits = question->highlightScoreLimit();
            selectKind = question->highlightScoreMode();
        } else {
            showEdit = true;
            selectUnits = 47;
            // The marking kind follows the stored replace setting, which is why changing
            // comboSelections has to reload the dialog.
            selectKind = question->editModeDurations != 0 ? 3 : 1;
        }
        break;
    case 26:
        showView = showPercussion = true;
        // Assessment reuses the edit button with another look, so showEdit and asAssess go
        // together. Chord symbol questions get neither.
        if (type != qtChordSymbols)
            showEdit = asAssess = true;
        break;
    default:
        break;
    }
    instructions->setText(instructionText(u, question));
    const bool playMode = playUsage();
    actionFirstPartVisible->setText(playMode ? TQuestionExtractOptionsTexts::tr("First part playable")
                                             : TQuestionExtractOptionsTexts::tr("First part visible"));
    actionAllPartsVisible->setText(playMode ? TQuestionExtractOptionsTexts::tr("All parts playable")
                                            : TQuestionExtractOptionsTexts::tr("All parts visible"));
    actionAllPartsHidden->setText(playMode ? TQuestionExtractOptionsTexts::tr("No parts playable")
                                           : TQuestionExtractOptionsTexts::tr("All parts hidden"));

    // The extract as the library holds it; the options are applied below.
    notation->clear();
    // Null is passed for the question extract and question so that the score comes up without
    // options. playClicked passes the extract instead.
    m_loadError = loadWithProgress(window(), extract, *notation, nullptr, nullptr);
    // Loading cleared the score's selection settings; the selections report by the same kind.
    notation->stickyUnits = selectUnits;
    notation->stickyKind = selectKind;
    notation->stickyRestricted = true;
    // Mode 0 goes with zero units. applySelections tests for it to know that the score can't
    // report note ranges.
    notation->selectionMode = selectUnits != 0 ? selectKind : 0;
    notation->setMouseMode(nmmSelectSticky, true);
    notation->createPartButtons(showPlay, showView, showEdit, showPercussion, editable, asHighlight, asAssess);
    // The chord rows depend on showView, so play usages have none. chordRows is set for chord
    // symbol questions of usage 24, and those must have a question because the type matched.
    if (showView) {
        if (chordRows)
            notation->createChordRowButtons(true, question->enterChordSymbolType == 1, editable);
        else
            notation->createChordRowButtons(false, false, editable);
    }
    if (m_loadError.isEmpty()) {
        QString unread;
        // Reset before parsing so that nothing from an earlier load remains. Without a question
        // extract the reset values are what gets applied.
        m_selection.reset();
        if (questionExtract && !m_selection.parse(questionExtract->options, &unread))
            m_loadError = QCoreApplication::translate("TGenericDrillInfo", "Unrecognised notation option item '%1'")
                              .arg(unread);
        if (m_loadError.isEmpty()) {
            // The question is read without a null test because matching qtChordSymbols already
            // proves that there is one; the next line has no such proof and tests it.
            const bool keepFirst = type == qtChordSymbols && u == 24 && question->displayFirstNote;
            const bool jazz = question && question->enterChordSymbolType == 1;
            if (!notation->applyExtractOptions(m_selection, keepFirst, jazz, false))
                m_loadError = TQuestionExtractOptionsTexts::tr("Unable to apply selections to extract");
        }
    }
    // Read-only viewing disables the parts and the menu actions. Both branches set every state, so
    // loading again with another question can't leave old states behind. The play controls lie
    // outside groupParts and are not disabled here.
    if (!editable) {
        groupParts->setEnabled(false);
        notation->setMouseMode(nmmNothing, true);
        instructions->hide();
        actionFirstPartVisible->setEnabled(false);
        actionAllPartsVisible->setEnabled(false);
        actionAllPartsHidden->setEnabled(false);
    } else {
        groupParts->setEnabled(true);
        instructions->show();
        actionFirstPartVisible->setEnabled(true);
        actionAllPartsVisible->setEnabled(true);
        actionAllPartsHidden->setEnabled(true);
    }
    notation->relayout();
    if (!m_loadError.isEmpty()) {
        const TTaskResult detail(m_loadError, TTaskResult::etGeneralError);
        showError(TQuestionExtractOptionsTexts::tr(
                      "There was an issue loading an extract;  the content may not appear or sound correctly."),
                  detail);
    }
    groupAllParts->setVisible(m_allPartsShown);
    // The boxes are filled for play usages too, although their group is hidden. applySelections
    // reads them back in every usage, so a box left unset would overwrite the stored flag.
    displayBarlineFinal->setChecked(m_selection.showFinalBarLine);
    displayBarlines->setChecked(m_selection.showBarLines);
    displayClef->setChecked(m_selection.showClefs);
    displayKeySig->setChecked(m_selection.showKeySig);
    displayPartLabels->setChecked(m_selection.showPartNames);
    displayStaffLines->setChecked(m_selection.showStaffLines);
    displayTimeSig->setChecked(m_selection.showTimeSig);

    btnPartPlay->setVisible(showPlay);
    playbackText->setVisible(showPlay);
    btnPartView->setVisible(showView);
    visibleText->setVisible(showView);
    // The edit button has three legends, of which at most one is visible: assess for usage 26,
    // highlight for highlight questions, and edit for the rest.
    btnPartAssess->setVisible(u == 26 && showEdit);
    assessText->setVisible(u == 26 && showEdit);
    btnPartEdit->setVisible(showEdit && type != qtHighlight && u != 26);
    editableText->setVisible(showEdit && type != qtHighlight && u != 26);
    btnPartHighlight->setVisible(showEdit && type == qtHighlight);
    highlightText->setVisible(showEdit && type == qtHighlight);
    btnPartPercussion->setVisible(showPercussion);
    rhythmOnlyText->setVisible(showPercussion);

    // Skipped on reshow, so ticking a display option doesn't alter the preferred size.
    if (!reshowing) {
        const qreal s = logicalDpiScale(this);
        // Adds room for the controls around the score, scaled by the screen's DPI. At scale 1, a
        // score 300 high and 700 wide gives 300 + 100 + 80 = 480 with the display group shown, and
        // a width of 760.
        int height = int(notation->requiredHeight(true) + 100 * s);
        if (m_allPartsShown)
            height = int(height + 80 * s);
        const int width = int(notation->requiredWidth(true) + 60 * s);
        setPreferredSize(width, height);
    }
    m_refreshing = false;
}

// Copies the widget states into the question extract and, for the notate options, into the
// question. It touches just these objects in memory and sets modified where a value differs. It
// does nothing when the question may not be edited, so callers needn't check first.
void TQuestionExtractOptions::applySelections()
{
    if (!m_question || !canEdit() || !m_questionExtract)
        return;
    // Saved before m_selection is replaced. In selection mode 0 nobody can pick notes, so the
    // stored ranges are put back rather than being lost by opening and closing the dialog.
    const QList<TExtractRange> kept = m_selection.ranges;
    m_selection = notation->extractSelection();
    if (notation->selectionMode == 0)
        m_selection.ranges = kept;
    m_selection.showFinalBarLine = displayBarlineFinal->isChecked();
    m_selection.showBarLines = displayBarlines->isChecked();
    m_selection.showClefs = displayClef->isChecked();
    m_selection.showKeySig = displayKeySig->isChecked();
    m_selection.showPartNames = displayPartLabels->isChecked();
    m_selection.showStaffLines = displayStaffLines->isChecked();
    m_selection.showTimeSig = displayTimeSig->isChecked();
    const QString text = m_selection.toText();
    // Comparing the finished text means that a visit without changes leaves the extract unmarked.
    if (text != m_questionExtract->options) {
        m_questionExtract->options = text;
        m_questionExtract->modified = true;
    }
    if (m_question->questionType == qtNotate && usage() == 24) {
        int voices = comboVoices->currentValue(0);
        // A stored 3 was displayed as row 0, so finding 0 again counts as untouched and keeps the
        // 3. Picking another row replaces it.
        if (voices == 0 && m_question->editAllowedVoices == 3)
            voices = 3;
        // Reverses the split made in loadSelections: display gives 0, and replace with rests and
        // locked row 2 gives 3.
        const int durations = comboSelections->currentIndex() == 0 ? 0 : comboLocked->currentIndex() + 1;
        // A combo box without a current row reports -1, which is stored as 0.
        const int pitches = qMax(0, comboNotate->currentIndex());
        if (voices != m_question->editAllowedVoices) {
            m_question->editAllowedVoices = voices;
            m_question->modified = true;
        }
        if (durations != m_question->editModeDurations) {
            m_question->editModeDurations = durations;
            m_question->modified = true;
        }
        if (pitches != m_question->editModePitches) {
            m_question->editModePitches = pitches;
            m_question->modified = true;
        }
    }
}

// Saves first, because loading rebuilds the score from the extract's option text; without that,
// the user's latest clicks would be replaced by the old options.
void TQuestionExtractOptions::reshow()
{
    applySelections();
    loadSelections(m_session, m_question, m_questionExtract, m_extract, true);
}

// The clicked state isn't needed, since reshow reads each box itself.
void TQuestionExtractOptions::display_option_clicked(bool)
{
    if (m_refreshing)
        return;
    // The delay lets the current signal finish before reshow clears the score and builds its part
    // buttons again. With this as receiver, the timer is dropped if the dialog is destroyed first.
    QTimer::singleShot(10, this, &TQuestionExtractOptions::reshow);
}

void TQuestionExtractOptions::on_comboSelections_currentIndexChanged(int index)
{
    if (m_refreshing)
        return;
    comboLocked->setEnabled(index != 0);
    // Locked content has no meaning when selections are simply displayed, and applySelections
    // stores 0 then, so the combo returns to its first row.
    if (index == 0)
        comboLocked->setCurrentIndex(0);
    setComboNotateText();
    QTimer::singleShot(10, this, &TQuestionExtractOptions::reshow);
}

// The second notate choice changes its wording with the other two combos. With replace with rests
// and locked rhythm, existing notes remain to be replaced; with display, or with locked content
// None, the text speaks of adding single notes.
void TQuestionExtractOptions::setComboNotateText()
{
    // Row 1 must exist before it can be renamed.
    if (comboNotate->count() < 2)
        return;
    const bool replace = comboSelections->currentIndex() != 0 && comboLocked->currentIndex() != 2;
    comboNotate->setItemText(1, replace ? TQuestionExtractOptionsTexts::tr("Replace existing note(s)")
                                        : TQuestionExtractOptionsTexts::tr("Add single notes only"));
}

// Turning rhythm only on can be done on the loaded score. Turning it off needs the part as the
// library holds it, so that direction goes through a full reload.
void TQuestionExtractOptions::partPercussionToggled(int partIndex, bool checked)
{
    if (m_refreshing)
        return;
    if (checked) {
        // The part changes in place; the widget's own handling would sync every part's button again.
        m_refreshing = true;
        notation->TNotationScore::setPercussionParts({partIndex});
        // This shortcut bypasses applyExtractOptions, so the choice to hide staff lines has to be
        // applied to the changed part here.
        if (!m_selection.showStaffLines)
            if (TNotationPart *part = notation->partAt(partIndex))
                part->staffLines = 0;
        notation->relayout();
        m_refreshing = false;
    } else {
        QTimer::singleShot(10, this, &TQuestionExtractOptions::reshow);
    }
}

// Loads the playback score afresh on each press. Applying first puts the current choices into
// m_questionExtract, which the loader then reads; in read-only viewing the stored options are used
// as they are.
void TQuestionExtractOptions::playClicked()
{
    applySelections();
    m_playback->clear();
    loadWithProgress(window(), m_extract, *m_playback, m_questionExtract, nullptr);
    // Assigned on every press because the score object is reused: it is true for usage 23 with
    // playPianoInstead and false otherwise.
    m_playback->resetMelodicPrograms = usage() == 23 && m_question
        && m_question->playPianoInstead;
}

// Sets every part's play or view button to match the chosen action. With three parts, the
// first-part action turns part 0 on and parts 1 and 2 off; the all-parts action turns on all three
// and the hidden action none.
void TQuestionExtractOptions::partsMenuTriggered(QAction *action)
{
    if (!m_question || !canEdit())
        return;
    const bool playMode = playUsage();
    const bool firstOn = action != actionAllPartsHidden;
    const bool othersOn = action == actionAllPartsVisible;
    bool reload = false;
    // Keeps partPercussionToggled from reacting while the buttons change. Whatever reload it would
    // have asked for is covered by the single one at the end.
    m_refreshing = true;
    for (int p = 0; p < notation->partCount(); ++p) {
        TPartLabelButtons *buttons = notation->partButtons(p);
        if (!buttons)
            continue;
        const bool on = p == 0 ? firstOn : othersOn;
        // Notes whether a part that is being turned off had rhythm only active. The hidden test
        // leaves out parts where that choice isn't offered.
        if (!on && !buttons->btnPartPercussion->isHidden() && buttons->btnPartPercussion->isChecked())
            reload = true;
        QToolButton *b = playMode ? buttons->btnPartPlay : buttons->btnPartView;
        // Qt sends no toggled signal when a button's state stays the same, so that case emits the
        // signal by hand.
        if (b->isChecked() == on) {
            // Run the toggled handling again for a button already in that state.
            if (playMode)
                emit buttons->playToggled(p, on);
            else
                emit buttons->viewToggled(p, on);
        } else if (playMode) {
            buttons->setPlayChecked(on);
        } else {
            buttons->setViewChecked(on);
        }
    }
    if (!playMode) {
        // The chord rows follow the setting for the other parts, so the first-part action hides
        // them. Play usages skip them, as those rows are built just for the view usages.
        if (TPartLabelButtons *b = notation->jazzRowButtons())
            b->setViewChecked(othersOn);
        if (TPartLabelButtons *b = notation->figuredRowButtons())
            b->setViewChecked(othersOn);
    }
    m_refreshing = false;
    if (reload)
        QTimer::singleShot(10, this, &TQuestionExtractOptions::reshow);
}

void TQuestionExtractOptions::on_btnHelp_clicked() { TAdminServices::showHelp(helpPage(usage(), questionType())); }

// Saves, then checks whether the selections make sense for the usage. A failed check is a question
// and not a bar: the user may exit anyway, and returning to the dialog keeps what has already been
// applied.
void TQuestionExtractOptions::closeEvent(QCloseEvent *event)
{
    TAdminServices::stopAllSound();
    if (m_question && canEdit()) {
        // Has to come before the checks, which read the m_selection that this call refreshes.
        applySelections();
        QString message;
        // With no parts in the score there is nothing to select, so the checks are skipped and the
        // dialog can close.
        if (notation->partCount() > 0) {
            const int u = usage();
            switch (u) {
            case 3:
            case 12:
            case 22:
                if (m_selection.viewParts.isEmpty())
                    message = TQuestionExtractOptionsTexts::tr("You must have at least one visible part.");
                break;
            case 13:
            case 23:
            case 27:
                if (m_selection.playParts.isEmpty())
                    message = TQuestionExtractOptionsTexts::tr("You must choose at least one part to be played.");
                break;
            case 24:
                // A split tie is reported first, for notate questions; otherwise the general
                // notation check runs. That check and the one for usage 26 receive the session and
                // question number, not m_selection.
                if (m_question->questionType == qtNotate && m_selection.tieSplit)
                    message = TQuestionExtractOptionsTexts::tr(
                        "For tied notes, both notes must be selected or unselected.  You have selected "
                        "only one note of a tied pair.");
                else
                    message = checkLibraryQuestionNotation(m_session, m_question->questionNum);
                break;
            case 26:
                if (m_question->questionType != qtChordSymbols)
                    message = validateLibraryQuestion(m_session, m_question->questionNum);
                break;
            default:
                break;
            }
        }
        if (!message.isEmpty()
            && !askQuestionBox(this, TQuestionExtractOptionsTexts::tr("Validate selections"), message, TTaskResult(),
                               TQuestionExtractOptionsTexts::tr("Exit anyway"),
                               TQuestionExtractOptionsTexts::tr("Return to selections"), QMessageBox::No)) {
            event->ignore();
            return;
        }
    }
    TKorvunForm::closeEvent(event);
}

// Raises the preferred size to at least 900 x 400 and to what the layout needs. A preferred 760 x
// 480 therefore becomes 900 x 480 if the layout's minimum is smaller.
void TQuestionExtractOptions::showEvent(QShowEvent *event)
{
    QSize size = preferredSize().expandedTo(QSize(900, 400));
    if (layout())
        size = size.expandedTo(layout()->minimumSize());
    // Takes the top-level window of the parent, which may itself be a nested page. Without a
    // parent the size is set directly before the fitting call.
    QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main)
        resize(size);
    fitToMainWindow(this, main, size, 20);
    TKorvunForm::showEvent(event);
}
