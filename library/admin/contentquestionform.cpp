/*
 * Builds and drives the dialog that edits one library question. The constructor creates the
 * widgets, looks up the question record and copies it into them. After that, handlers usually copy
 * the widgets back into the record with storeQuestion() before they adjust which pages, buttons
 * and extracts are shown. saveQuestion() is the separate step that writes the record to the
 * database. m_loading holds off storing while code fills the widgets, and storeQuestion() leaves a
 * locked question alone. Two flags remember whether the answer and playback extracts still mirror
 * the entry extract, so a new entry choice can carry over.
 */
#include "library/admin/contentquestionform.h"

#include "admin/adminregistry.h"
#include "database/dbtransaction.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "drills/generic/genericchecks.h"
#include "leveleditors/selectrhythmaccuracy.h"
#include "admin/adminformgeneric.h"
#include "library/admin/contentcategorypage.h"
#include "library/admin/contentchoiceeditor.h"
#include "library/admin/contentquestionlistpage.h"
#include "library/admin/questionstartingpitch.h"
#include "library/contentfile.h"
#include "library/contentquestion.h"
#include "library/editors/contentextractedwidget.h"
#include "notation/extractoptions.h"
#include "library/contentquestiondata.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "widgets/buttongroup.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"
#include "widgets/textedit.h"
#include "widgets/widgetutilities.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Ties the ADMIN_CONTENT_QUESTION id to this form: create() makes a new dialog on each call, and
// currentNum becomes the number of the question to edit. The page argument is passed along, but
// the form's constructor ignores it.
class TAdminContentQuestionADMIN_CONTENT_QUESTION : public TRegisteredAdmin
{
public:
    TAdminContentQuestionADMIN_CONTENT_QUESTION() : TRegisteredAdmin(ADMIN_CONTENT_QUESTION) {}
    TAdminForm *create(int showPage, TAppSession *session, QWidget *parent, int currentNum) override
    {
        return new TAdminContentQuestion(formId(), qulonglong(showPage), session, parent, currentNum);
    }
};

// Gives the texts the translation context "AdminContentQuestion", the same one that the
// QT_TRANSLATE_NOOP entries in the tables below are marked with. A caption looked up under another
// context would not find its translation, so table texts have to go through this struct's tr() and
// not the form's own.
struct TAdminContentQuestionTexts
{
    Q_DECLARE_TR_FUNCTIONS(AdminContentQuestion)
};

// Captions of the option buttons by object name.
const char *const buttonCaptions[][2] = {
    {"questionTypeMultipleChoice", QT_TRANSLATE_NOOP("AdminContentQuestion", "Multiple choice")},
    {"questionTypeTapping", QT_TRANSLATE_NOOP("AdminContentQuestion", "Tapping")},
    {"questionTypeNotation", QT_TRANSLATE_NOOP("AdminContentQuestion", "Notation")},
    {"questionTypeText", QT_TRANSLATE_NOOP("AdminContentQuestion", "Text entry")},
    {"questionNotationModeNotate", QT_TRANSLATE_NOOP("AdminContentQuestion", "Notate")},
    {"questionNotationModeHighlight", QT_TRANSLATE_NOOP("AdminContentQuestion", "Highlight")},
    {"questionNotationModeChordSymbols", QT_TRANSLATE_NOOP("AdminContentQuestion", "Chord symbols")},
    {"choiceTypeRadio", QT_TRANSLATE_NOOP("AdminContentQuestion", "Text")},
    {"choiceTypeAudio", QT_TRANSLATE_NOOP("AdminContentQuestion", "Audio")},
    {"choiceTypeImage", QT_TRANSLATE_NOOP("AdminContentQuestion", "Image")},
    {"choiceTypeNotation", QT_TRANSLATE_NOOP("AdminContentQuestion", "Notation")},
    {"choiceTypeMidi", QT_TRANSLATE_NOOP("AdminContentQuestion", "MIDI")},
    {"playNone", QT_TRANSLATE_NOOP("AdminContentQuestion", "None")},
    {"playAudio", QT_TRANSLATE_NOOP("AdminContentQuestion", "Audio")},
    {"playNotation", QT_TRANSLATE_NOOP("AdminContentQuestion", "Notation")},
    {"playMidi", QT_TRANSLATE_NOOP("AdminContentQuestion", "MIDI")},
    {"showNone", QT_TRANSLATE_NOOP("AdminContentQuestion", "None")},
    {"showImage", QT_TRANSLATE_NOOP("AdminContentQuestion", "Image")},
    {"showNotation", QT_TRANSLATE_NOOP("AdminContentQuestion", "Notation")},
    {"assessTypeAuto", QT_TRANSLATE_NOOP("AdminContentQuestion", "Assessed by the program")},
    {"assessTypeTeacher", QT_TRANSLATE_NOOP("AdminContentQuestion", "The teacher assesses the answer later")},
    {"assessTypeCompareNotation", QT_TRANSLATE_NOOP("AdminContentQuestion", "Compare the answer notation")},
    {"tapTypeNoPlay", QT_TRANSLATE_NOOP("AdminContentQuestion", "Tap the Display notation")},
    {"tapTypeDuringPlay",
     QT_TRANSLATE_NOOP("AdminContentQuestion", "Tap the Display notation during Playback after count-in")},
    {"tapTypeAfterPlay", QT_TRANSLATE_NOOP("AdminContentQuestion", "Imitate the Playback notation")},
    {"chordSymbolFiguredBass", QT_TRANSLATE_NOOP("AdminContentQuestion", "Figured Bass / Roman Numerals")},
    {"chordSymbolJazz", QT_TRANSLATE_NOOP("AdminContentQuestion", "Jazz")},
    {"highlightNotes", QT_TRANSLATE_NOOP("AdminContentQuestion", "Notes")},
    {"highlightMeasures", QT_TRANSLATE_NOOP("AdminContentQuestion", "Parts / Bars")},
    {"noteNamesTranspose", QT_TRANSLATE_NOOP("AdminContentQuestion", "Transpose for student instrument")},
    {"noteNamesAll", QT_TRANSLATE_NOOP("AdminContentQuestion", "All notes")},
    {"noteNamesInScore", QT_TRANSLATE_NOOP("AdminContentQuestion", "Notes in the score")},
    {"noteNamesAbove", QT_TRANSLATE_NOOP("AdminContentQuestion", "Above the staff")},
    {"noteNamesBelow", QT_TRANSLATE_NOOP("AdminContentQuestion", "Below the staff")},
    {"textTypeFree", QT_TRANSLATE_NOOP("AdminContentQuestion", "Free text entry")},
    {"textTypeRestricted", QT_TRANSLATE_NOOP("AdminContentQuestion", "Restricted text entry")},
    {"textTypePalette", QT_TRANSLATE_NOOP("AdminContentQuestion", "Text palette")},
    {"textPositionAbove", QT_TRANSLATE_NOOP("AdminContentQuestion", "Above the staff")},
    {"textPositionBelow", QT_TRANSLATE_NOOP("AdminContentQuestion", "Below the staff")},
    {"textOnEachNote", QT_TRANSLATE_NOOP("AdminContentQuestion", "On each note")},
    {"textOnEachRest", QT_TRANSLATE_NOOP("AdminContentQuestion", "On each rest")},
    {"textOnEachBeat", QT_TRANSLATE_NOOP("AdminContentQuestion", "On each beat")},
    {"textBetweenNotes", QT_TRANSLATE_NOOP("AdminContentQuestion", "Between each note")},
    {"textStartOfBar", QT_TRANSLATE_NOOP("AdminContentQuestion", "Start of the bar")},
    {"textOnEachSubdivision", QT_TRANSLATE_NOOP("AdminContentQuestion", "On each subdivision")},
};

// Titles of the boxes on the note-name and notation-text pages.
const char *const boxTitles[][2] = {
    {"noteNamesNotes", QT_TRANSLATE_NOOP("AdminContentQuestion", "Notes")},
    {"noteNamesPosition", QT_TRANSLATE_NOOP("AdminContentQuestion", "Position")},
    {"textTypeGroup", QT_TRANSLATE_NOOP("AdminContentQuestion", "Text type")},
    {"textPositionGroup", QT_TRANSLATE_NOOP("AdminContentQuestion", "Text position")},
    {"textPlacementGroup", QT_TRANSLATE_NOOP("AdminContentQuestion", "Text placement")},
};

// A titled box of exclusive options, the first one checked; columns > 1 lays them out in a grid.
QGroupBox *optionBox(QWidget *parent, const char *name, const QList<const char *> &buttons, int columns = 1)
{
    // Button i gets id i and lands in row i / columns, column i % columns. With six buttons in
    // three columns, button 4 goes to row 1, column 1. columns must be at least 1, as it is a
    // divisor. The object names matter because retranslateUi() finds the box and its buttons by
    // them; until then they have no text.
    auto *box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    auto *grid = new QGridLayout(box);
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < buttons.size(); ++i) {
        auto *b = new QRadioButton(box);
        b->setObjectName(QLatin1String(buttons.at(i)));
        b->setChecked(i == 0);
        group->addButton(b, i);
        grid->addWidget(b, i / columns, i % columns);
    }
    return box;
}

// A container with a margin-free horizontal layout. addRadio() and finishRow() both rely on that
// layout being there, so a row has to be created before buttons are added to it.
QWidget *row(QWidget *parent, const char *name)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    return w;
}

// The cast holds only for widgets made by row(), whose layout is a QHBoxLayout. The stretch takes
// the spare width, so what was added before it stays at the left and a widget added afterwards
// moves to the right edge, as the question number does in buildForm().
void finishRow(QWidget *w) { static_cast<QHBoxLayout *>(w->layout())->addStretch(1); }

QLabel *label(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Falls back to application 1 when no program settings exist, which also keeps the application
// choice hidden in the constructor.
int appNumber() { return programSettings() ? programSettings()->appNum : 1; }

TContentExtractedWidget *extractWidget(QWidget *parent, const char *name)
{
    auto *w = new TContentExtractedWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// True for an extract that exists and is not flagged as deleted. A flagged extract can still be
// returned by questionExtract(), so a null test alone is not enough before its number or options
// are used.
bool liveExtract(const TQuestionExtract *qe) { return qe && !qe->deleted; }

} // namespace

void registerContentQuestionForm()
{
    // A function-local static is built on the first call and lives until the program ends, so
    // calling this function again does not create a second factory object.
    static TAdminContentQuestionADMIN_CONTENT_QUESTION form;
    Q_UNUSED(form)
}

// The order here matters. The button groups must exist before buildForm() adds buttons to them,
// and the lists must be filled before retranslateUi() and showQuestion() work on their items.
// m_loading stays true until the widgets are ready, and showQuestion() raises it again for its own
// work. If no question has this number, m_question stays null, the fields stay empty and the
// handlers return early or skip the record.
TAdminContentQuestion::TAdminContentQuestion(int formId, qulonglong showPage, TAppSession *session, QWidget *parent,
                                             int questionNum)
    : TAdminForm(formId, session, parent, dialogWindowFlags)
{
    Q_UNUSED(showPage)
    m_loading = true;
    m_questionTypeGroup = new TButtonGroup(this);
    m_notationModeGroup = new TButtonGroup(this);
    m_choiceTypeGroup = new TButtonGroup(this);
    m_playTypeGroup = new TButtonGroup(this);
    m_showTypeGroup = new TButtonGroup(this);
    m_assessTypeGroup = new TButtonGroup(this);
    m_tapTypeGroup = new TButtonGroup(this);
    m_chordSymbolGroup = new TButtonGroup(this);
    m_highlightGroup = new TButtonGroup(this);
    buildForm();
    setWindowTitle(QStringLiteral(" "));
    // Far larger than a usual screen. showEvent() hands this size to fitToMainWindow() together
    // with the parent's window as the reference.
    setPreferredSize(10000, 10000);
    const QSqlDatabase db = session ? session->mainDatabase() : QSqlDatabase();
    const int maxName = questionNameMaxChars(db);
    // A limit of zero or less is not applied, since setMaxLength(0) would stop the user from
    // typing a name at all; the line edit then keeps its default limit.
    if (maxName > 0)
        edtQuestionName->setMaxLength(maxName);

    // Items are added without text, with "none" at index 0 and value 0, then 1 to 4 bars. Index
    // and value are therefore equal, and retranslateUi() fills in the texts by index.
    tapCountinBars->addItem(QString(), 0);
    for (int i = 1; i <= 4; ++i)
        tapCountinBars->addItem(QString(), i);
    connect(displayFirstNote, &QCheckBox::clicked, this, &TAdminContentQuestion::detailsChanged);
    categoriesGroup->hide();
    for (const TIntText &item : contentQuestionData().ratingItems(1))
        ratings->addValueItem(item.text, item.value, false, true);
    // With a closed database or a failed query the list stays empty. Nothing is lost by that:
    // storeQuestion() sees no current item and keeps the question's own application number.
    TSqlQuery apps(db);
    if (db.isOpen() && apps.exec(QStringLiteral("SELECT a.app_name, a.app_num FROM g_application a "
                                                "ORDER BY upper(a.app_name)"))) {
        while (apps.next())
            comboApplication->addItem(apps.value(0).toString(), apps.value(1).toInt());
    }
    // The application row is offered when the program runs as number 3 or 0. For other numbers it
    // is hidden, but the combo box still carries the question's application, which storeQuestion()
    // reads back.
    const bool appChoice = appNumber() == 3 || appNumber() == 0;
    comboApplication->setVisible(appChoice);
    labelApplication->setVisible(appChoice);
    retranslateUi();
    addButtonImages(this);
    // Connected after the list has been filled, so that adding the items does not run the slot.
    connect(comboApplication, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TAdminContentQuestion::on_comboApplication_currentIndexChanged);

    TTaskResult result;
    // Usage is refreshed before the record is looked up and canEdit() is asked. A failure is
    // reported, but the form opens all the same.
    if (!contentQuestionData().refreshUsage(result, db, appNumber(), questionNum))
        showError(tr("Checking in use and has results"), result);
    m_question = contentQuestionData().questions.findByNumber(questionNum);
    m_canEdit = m_question && m_question->canEdit();
    m_loading = false;
    showQuestion();
}

TAdminContentQuestion::~TAdminContentQuestion() = default;

// Adds a radio button without text; retranslateUi() supplies the caption by object name. The id is
// what checkedId() later returns and what storeQuestion() writes to the record, so it has to match
// the stored value. The parent needs a layout already, because the button is appended to it.
QRadioButton *TAdminContentQuestion::addRadio(QWidget *parent, TButtonGroup *group, const char *name, int id)
{
    auto *b = new QRadioButton(parent);
    b->setObjectName(QLatin1String(name));
    group->addButton(b, id);
    parent->layout()->addWidget(b);
    return b;
}

QWidget *TAdminContentQuestion::buildNoteNamesPage(QWidget *parent)
{
    // Shown only: the note-name drill takes none of these settings yet.
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("pageNotationEnterNotenames"));
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    QGroupBox *notes = optionBox(page, "noteNamesNotes", {"noteNamesAll", "noteNamesInScore"});
    auto *transpose = new QCheckBox(notes);
    transpose->setObjectName(QStringLiteral("noteNamesTranspose"));
    // optionBox() put its two radio buttons in rows 0 and 1 of a grid layout, so the check box
    // goes in row 2. Adding another radio button to the box means moving this row too.
    static_cast<QGridLayout *>(notes->layout())->addWidget(transpose, 2, 0);
    layout->addWidget(notes);
    layout->addWidget(optionBox(page, "noteNamesPosition", {"noteNamesAbove", "noteNamesBelow"}), 0, Qt::AlignTop);
    layout->addStretch(1);
    return page;
}

QWidget *TAdminContentQuestion::buildNotationTextPage(QWidget *parent)
{
    // Shown only, as the note-name page.
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("pageNotationText"));
    auto *layout = new QGridLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(optionBox(page, "textTypeGroup", {"textTypeFree", "textTypeRestricted", "textTypePalette"}), 0,
                      0);
    layout->addWidget(optionBox(page, "textPositionGroup", {"textPositionAbove", "textPositionBelow"}), 0, 1,
                      Qt::AlignTop);
    layout->addWidget(optionBox(page, "textPlacementGroup",
                                {"textOnEachNote", "textOnEachRest", "textOnEachBeat", "textBetweenNotes",
                                 "textStartOfBar", "textOnEachSubdivision"},
                                3),
                      1, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    return page;
}

// Makes both page stacks only as tall as their current page. A stacked layout counts a page with
// the Ignored policy as having no size of its own, so giving the other pages that policy leaves
// the current one to set the height. It has to run again after each page change, which the
// currentChanged connections in buildForm() take care of.
void TAdminContentQuestion::fitPageStacks()
{
    for (QStackedWidget *stack : {inputPages, notationPages}) {
        if (!stack)
            continue;
        for (int i = 0; i < stack->count(); ++i) {
            QWidget *page = stack->widget(i);
            const bool shown = page == stack->currentWidget();
            page->setSizePolicy(shown ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                shown ? QSizePolicy::Maximum : QSizePolicy::Ignored);
        }
        // Changing the pages' policies alters the stack's size hint; this asks the surrounding
        // layout to read it again.
        stack->updateGeometry();
    }
}

// Creates the widgets, lays them out and connects the signals, without texts or question data.
// Object names are set throughout because retranslateUi() and several methods look widgets up by
// name with findChild(). A renamed button would lose its caption, and the lookups that use the
// result without a null test would fail.
void TAdminContentQuestion::buildForm()
{
    setObjectName(QStringLiteral("AdminContentQuestion"));
    auto *top = new QVBoxLayout(this);
    auto *title = new QHBoxLayout;
    windowCaption = label(this, "windowCaption");
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    title->addWidget(windowCaption);
    labelLocked = label(this, "labelLocked");
    labelLocked->setStyleSheet(QStringLiteral("color: red;  font-weight: bold;"));
    labelLocked->setAlignment(Qt::AlignCenter);
    labelLocked->setWordWrap(true);
    title->addWidget(labelLocked, 1);
    btnRunDrill = new QToolButton(this);
    btnRunDrill->setObjectName(QStringLiteral("btnRunDrill"));
    btnRunDrill->setProperty("style", QStringLiteral("btnTool"));
    btnHelp = new QToolButton(this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    // No question menu yet: the button stays hidden.
    btnMiscMenu = new QToolButton(this);
    btnMiscMenu->setObjectName(QStringLiteral("btnMiscMenu"));
    btnMiscMenu->setProperty("style", QStringLiteral("btnTool"));
    btnMiscMenu->hide();
    title->addWidget(btnRunDrill);
    title->addWidget(btnMiscMenu);
    title->addWidget(btnHelp);
    top->addLayout(title);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("editQuestionScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget(scroll);
    auto *grid = new QGridLayout(contents);
    scroll->setWidget(contents);
    top->addWidget(scroll, 1);

    categoriesGroup = new QGroupBox(contents);
    categoriesGroup->setObjectName(QStringLiteral("categoriesGroup"));
    auto *categoriesLayout = new QVBoxLayout(categoriesGroup);
    categories = new TCheckBoxList(categoriesGroup);
    categories->setObjectName(QStringLiteral("categories"));
    categoriesLayout->addWidget(categories);
    // The group takes row 3 beside the assessment box, below the levels that span rows 0 to 2. The
    // constructor hides it, yet fillCategories() still keeps its list up to date.
    grid->addWidget(categoriesGroup, 3, 0);
    ratingsGroup = new QGroupBox(contents);
    ratingsGroup->setObjectName(QStringLiteral("ratingsGroup"));
    auto *ratingsLayout = new QVBoxLayout(ratingsGroup);
    ratings = new TCheckBoxList(ratingsGroup);
    ratings->setObjectName(QStringLiteral("ratings"));
    ratings->setMinimumSize(150, 180);
    ratingsLayout->addWidget(ratings);
    grid->addWidget(ratingsGroup, 0, 0, 3, 1);
    // On no menu or tool bar of its own.
    actionCategoriesEditor = new QAction(this);
    actionCategoriesEditor->setObjectName(QStringLiteral("actionCategoriesEditor"));
    connect(actionCategoriesEditor, &QAction::triggered, this,
            &TAdminContentQuestion::on_actionCategoriesEditor_triggered);

    generalGroup = new QGroupBox(contents);
    generalGroup->setObjectName(QStringLiteral("generalGroup"));
    auto *general = new QFormLayout(generalGroup);
    labelName = label(generalGroup, "labelName");
    edtQuestionName = new QLineEdit(generalGroup);
    edtQuestionName->setObjectName(QStringLiteral("edtQuestionName"));
    general->addRow(labelName, edtQuestionName);
    labelType = label(generalGroup, "labelType");
    questionTypeRow = row(generalGroup, "questionTypeRow");
    // The ids in this group are question types. "questionTypeNotation" stands for the whole
    // notation family: its id is qtEnterNotation, and the exact kind comes from the mode buttons
    // further down, as effectiveQuestionType() works out.
    addRadio(questionTypeRow, m_questionTypeGroup, "questionTypeMultipleChoice", qtMultipleChoice);
    addRadio(questionTypeRow, m_questionTypeGroup, "questionTypeTapping", qtTapping);
    addRadio(questionTypeRow, m_questionTypeGroup, "questionTypeNotation", qtEnterNotation);
    // Text entry is no longer offered: the button is kept hidden, in no group.
    questionTypeText = new QRadioButton(questionTypeRow);
    questionTypeText->setObjectName(QStringLiteral("questionTypeText"));
    questionTypeText->setAutoExclusive(false);
    questionTypeText->hide();
    questionTypeRow->layout()->addWidget(questionTypeText);
    questionNumber = label(questionTypeRow, "questionNumber");
    finishRow(questionTypeRow);
    // Added after finishRow(), behind the stretch, so the number sits at the right end of the row.
    questionTypeRow->layout()->addWidget(questionNumber);
    general->addRow(labelType, questionTypeRow);
    labelApplication = label(generalGroup, "labelApplication");
    comboApplication = new TComboBox(generalGroup);
    comboApplication->setObjectName(QStringLiteral("comboApplication"));
    general->addRow(labelApplication, comboApplication);
    labelInstructions = label(generalGroup, "labelInstructions");
    instructions = new TTextEdit(generalGroup);
    instructions->setObjectName(QStringLiteral("instructions"));
    instructions->setAcceptRichText(false);
    instructions->setMinimumHeight(70);
    general->addRow(labelInstructions, instructions);
    labelTags = label(generalGroup, "labelTags");
    tags = new TTextEdit(generalGroup);
    tags->setObjectName(QStringLiteral("tags"));
    tags->setAcceptRichText(false);
    tags->setMinimumHeight(44);
    tags->setMaximumHeight(60);
    general->addRow(labelTags, tags);
    grid->addWidget(generalGroup, 0, 1);

    answerGroup = new QGroupBox(contents);
    answerGroup->setObjectName(QStringLiteral("answerGroup"));
    auto *answerLayout = new QVBoxLayout(answerGroup);
    inputPages = new QStackedWidget(answerGroup);
    inputPages->setObjectName(QStringLiteral("inputPages"));
    answerLayout->addWidget(inputPages);
    pageInputMulti = new QWidget(inputPages);
    pageInputMulti->setObjectName(QStringLiteral("pageInputMulti"));
    auto *multi = new QVBoxLayout(pageInputMulti);
    choiceTypeRow = row(pageInputMulti, "choiceTypeRow");
    // These ids are stored as choiceExtractType. They are also compared as plain numbers
    // elsewhere: 3, the notation choice, gives one column in choiceType_clicked(), and 0 and 2
    // decide in updateForApplication() whether playback "None" is offered.
    addRadio(choiceTypeRow, m_choiceTypeGroup, "choiceTypeRadio", 0);
    addRadio(choiceTypeRow, m_choiceTypeGroup, "choiceTypeAudio", 1);
    addRadio(choiceTypeRow, m_choiceTypeGroup, "choiceTypeImage", 2);
    addRadio(choiceTypeRow, m_choiceTypeGroup, "choiceTypeNotation", 3);
    addRadio(choiceTypeRow, m_choiceTypeGroup, "choiceTypeMidi", 4);
    finishRow(choiceTypeRow);
    multi->addWidget(choiceTypeRow);
    auto *counts = new QHBoxLayout;
    choiceCounts = label(pageInputMulti, "choiceCounts");
    choiceCounts->setStyleSheet(QStringLiteral("QLabel {font-style: italic}"));
    btnChoices = new QPushButton(pageInputMulti);
    btnChoices->setObjectName(QStringLiteral("btnChoices"));
    counts->addWidget(choiceCounts, 1);
    counts->addWidget(btnChoices);
    multi->addLayout(counts);
    multi->addStretch(1);
    inputPages->addWidget(pageInputMulti);
    pageInputText = new QWidget(inputPages);
    pageInputText->setObjectName(QStringLiteral("pageInputText"));
    auto *text = new QVBoxLayout(pageInputText);
    labelNoOptions = label(pageInputText, "labelNoOptions");
    text->addWidget(labelNoOptions);
    inputPages->addWidget(pageInputText);
    pageInputTapping = new QWidget(inputPages);
    pageInputTapping->setObjectName(QStringLiteral("pageInputTapping"));
    auto *tapping = new QVBoxLayout(pageInputTapping);
    // Built by hand and not with row(), because the long captions stand below one another.
    // finishRow() must not be used on it, as its layout is vertical.
    tapTypeRow = new QWidget(pageInputTapping);
    tapTypeRow->setObjectName(QStringLiteral("tapTypeRow"));
    auto *tapTypes = new QVBoxLayout(tapTypeRow);
    tapTypes->setContentsMargins(0, 0, 0, 0);
    addRadio(tapTypeRow, m_tapTypeGroup, "tapTypeNoPlay", 0);
    addRadio(tapTypeRow, m_tapTypeGroup, "tapTypeDuringPlay", 1);
    addRadio(tapTypeRow, m_tapTypeGroup, "tapTypeAfterPlay", 2);
    tapping->addWidget(tapTypeRow);
    auto *countin = new QHBoxLayout;
    labelCountin = label(pageInputTapping, "labelCountin");
    tapCountinBars = new TComboBox(pageInputTapping);
    tapCountinBars->setObjectName(QStringLiteral("tapCountinBars"));
    countin->addWidget(labelCountin);
    countin->addWidget(tapCountinBars);
    countin->addStretch(1);
    tapping->addLayout(countin);
    tapAccuracy = new TSelectRhythmAccuracy(pageInputTapping);
    tapAccuracy->setObjectName(QStringLiteral("tapAccuracy"));
    tapping->addWidget(tapAccuracy);
    inputPages->addWidget(pageInputTapping);
    pageInputNotation = new QWidget(inputPages);
    pageInputNotation->setObjectName(QStringLiteral("pageInputNotation"));
    auto *notation = new QVBoxLayout(pageInputNotation);
    notationModeRow = row(pageInputNotation, "notationModeRow");
    // Only three notation kinds have a button here. A question stored as qtEnterNotation,
    // qtNoteNames or qtNotationText leaves this group with nothing checked; it still shows its own
    // page, because updateNotationMode() goes by the record's type.
    addRadio(notationModeRow, m_notationModeGroup, "questionNotationModeNotate", qtNotate);
    addRadio(notationModeRow, m_notationModeGroup, "questionNotationModeHighlight", qtHighlight);
    addRadio(notationModeRow, m_notationModeGroup, "questionNotationModeChordSymbols", qtChordSymbols);
    finishRow(notationModeRow);
    notation->addWidget(notationModeRow);
    notationPages = new QStackedWidget(pageInputNotation);
    notationPages->setObjectName(QStringLiteral("notationPages"));
    pageNotationEnter = new QWidget(notationPages);
    pageNotationEnter->setObjectName(QStringLiteral("pageNotationEnter"));
    auto *enter = new QVBoxLayout(pageNotationEnter);
    enter->setContentsMargins(0, 0, 0, 0);
    labelNotationEnter = label(pageNotationEnter, "labelNotationEnter");
    labelNotationEnter->setWordWrap(true);
    enter->addWidget(labelNotationEnter);
    notationPages->addWidget(pageNotationEnter);
    pageNotationUpdate = new QWidget(notationPages);
    pageNotationUpdate->setObjectName(QStringLiteral("pageNotationUpdate"));
    notationPages->addWidget(pageNotationUpdate);
    pageNotationHighlight = row(notationPages, "pageNotationHighlight");
    addRadio(pageNotationHighlight, m_highlightGroup, "highlightNotes", 0);
    addRadio(pageNotationHighlight, m_highlightGroup, "highlightMeasures", 1);
    finishRow(pageNotationHighlight);
    notationPages->addWidget(pageNotationHighlight);
    pageNotationEnterNotenames = buildNoteNamesPage(notationPages);
    notationPages->addWidget(pageNotationEnterNotenames);
    pageNotationChordSymbols = row(notationPages, "pageNotationChordSymbols");
    addRadio(pageNotationChordSymbols, m_chordSymbolGroup, "chordSymbolFiguredBass", 0);
    addRadio(pageNotationChordSymbols, m_chordSymbolGroup, "chordSymbolJazz", 1);
    finishRow(pageNotationChordSymbols);
    notationPages->addWidget(pageNotationChordSymbols);
    pageNotationText = buildNotationTextPage(notationPages);
    notationPages->addWidget(pageNotationText);
    // Set before the signal is connected, so fitPageStacks() does not run yet. It is called once
    // by hand below, when both stacks are complete.
    notationPages->setCurrentWidget(pageNotationUpdate);
    // The stack is as tall as the page shown, not as its tallest page.
    connect(notationPages, &QStackedWidget::currentChanged, this, &TAdminContentQuestion::fitPageStacks);
    notation->addWidget(notationPages);
    notationEntryOptions = row(pageInputNotation, "notationEntryOptions");
    showPlayAnswer = new QCheckBox(notationEntryOptions);
    showPlayAnswer->setObjectName(QStringLiteral("showPlayAnswer"));
    notationEntryOptions->layout()->addWidget(showPlayAnswer);
    displayFirstNote = new QCheckBox(notationEntryOptions);
    displayFirstNote->setObjectName(QStringLiteral("displayFirstNote"));
    notationEntryOptions->layout()->addWidget(displayFirstNote);
    finishRow(notationEntryOptions);
    notation->addWidget(notationEntryOptions);
    extractEnterNotation = extractWidget(pageInputNotation, "extractEnterNotation");
    notation->addWidget(extractEnterNotation);
    inputPages->addWidget(pageInputNotation);
    grid->addWidget(answerGroup, 1, 1);
    // Each stack is as tall as the page shown, not as its tallest page.
    connect(inputPages, &QStackedWidget::currentChanged, this, &TAdminContentQuestion::fitPageStacks);
    fitPageStacks();

    auto *prompt = new QHBoxLayout;
    drillPlayGroup = new QGroupBox(contents);
    drillPlayGroup->setObjectName(QStringLiteral("drillPlayGroup"));
    auto *play = new QVBoxLayout(drillPlayGroup);
    playTypeRow = row(drillPlayGroup, "playTypeRow");
    // The ids of the playback and display buttons double as extract usages. playType_clicked()
    // passes the checked id straight to showExtract(), and questionExtract() is asked with the
    // same numbers: 20 audio, 23 notation and 29 MIDI for playback, 21 image and 22 notation for
    // display. Id 0 means none, and showExtract() hides the widget for it.
    addRadio(playTypeRow, m_playTypeGroup, "playNone", 0);
    addRadio(playTypeRow, m_playTypeGroup, "playAudio", 20);
    addRadio(playTypeRow, m_playTypeGroup, "playNotation", 23);
    addRadio(playTypeRow, m_playTypeGroup, "playMidi", 29);
    finishRow(playTypeRow);
    play->addWidget(playTypeRow);
    btnStartingPitch = new QPushButton(drillPlayGroup);
    btnStartingPitch->setObjectName(QStringLiteral("btnStartingPitch"));
    play->addWidget(btnStartingPitch, 0, Qt::AlignLeft);
    extractDrillPlay = extractWidget(drillPlayGroup, "extractDrillPlay");
    extractDrillPlay->setShowPlayPianoInstead(true);
    play->addWidget(extractDrillPlay);
    play->addStretch(1);
    prompt->addWidget(drillPlayGroup, 3);
    drillShowGroup = new QGroupBox(contents);
    drillShowGroup->setObjectName(QStringLiteral("drillShowGroup"));
    auto *show = new QVBoxLayout(drillShowGroup);
    showTypeRow = row(drillShowGroup, "showTypeRow");
    addRadio(showTypeRow, m_showTypeGroup, "showNone", 0);
    addRadio(showTypeRow, m_showTypeGroup, "showImage", 21);
    addRadio(showTypeRow, m_showTypeGroup, "showNotation", 22);
    finishRow(showTypeRow);
    show->addWidget(showTypeRow);
    extractDrillShow = extractWidget(drillShowGroup, "extractDrillShow");
    show->addWidget(extractDrillShow);
    show->addStretch(1);
    prompt->addWidget(drillShowGroup, 2);
    grid->addLayout(prompt, 2, 1);

    assessGroup = new QGroupBox(contents);
    assessGroup->setObjectName(QStringLiteral("assessGroup"));
    auto *assess = new QVBoxLayout(assessGroup);
    assessLabel = label(assessGroup, "assessLabel");
    assess->addWidget(assessLabel);
    assessTypeRow = new QWidget(assessGroup);
    assessTypeRow->setObjectName(QStringLiteral("assessTypeRow"));
    auto *assessRows = new QVBoxLayout(assessTypeRow);
    assessRows->setContentsMargins(0, 0, 0, 0);
    // No user picks among these three: updateAssessmentForType() hides them. The type handlers
    // check the fitting id, and assessType_clicked() and storeQuestion() read it from the group.
    addRadio(assessTypeRow, m_assessTypeGroup, "assessTypeAuto", 0);
    addRadio(assessTypeRow, m_assessTypeGroup, "assessTypeTeacher", 1);
    addRadio(assessTypeRow, m_assessTypeGroup, "assessTypeCompareNotation", 2);
    assess->addWidget(assessTypeRow);
    extractCorrectNotation = extractWidget(assessGroup, "extractCorrectNotation");
    assess->addWidget(extractCorrectNotation);
    notationAssessOptions = row(assessGroup, "notationAssessOptions");
    allowEnharmonicNotes = new QCheckBox(notationAssessOptions);
    allowEnharmonicNotes->setObjectName(QStringLiteral("allowEnharmonicNotes"));
    allowDifferentOctaves = new QCheckBox(notationAssessOptions);
    allowDifferentOctaves->setObjectName(QStringLiteral("allowDifferentOctaves"));
    notationAssessOptions->layout()->addWidget(allowEnharmonicNotes);
    notationAssessOptions->layout()->addWidget(allowDifferentOctaves);
    finishRow(notationAssessOptions);
    assess->addWidget(notationAssessOptions);
    grid->addWidget(assessGroup, 3, 1);
    // Row 4 holds nothing and takes the spare height, which keeps the groups together at the top;
    // column 1 takes the spare width, so the levels keep a narrow column.
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);

    // buttonClicked reports clicks, not a check mark set from code. Code that checks another
    // button therefore calls the matching handler itself when it needs the pages and extracts to
    // follow.
    connect(m_questionTypeGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TAdminContentQuestion::questionType_clicked);
    connect(m_notationModeGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TAdminContentQuestion::notationMode_clicked);
    connect(m_choiceTypeGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TAdminContentQuestion::choiceType_clicked);
    connect(m_playTypeGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TAdminContentQuestion::playType_clicked);
    connect(m_showTypeGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TAdminContentQuestion::showType_clicked);
    connect(m_assessTypeGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TAdminContentQuestion::assessType_clicked);
    connect(m_tapTypeGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TAdminContentQuestion::tapType_clicked);
    connect(m_chordSymbolGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TAdminContentQuestion::enterChordType_clicked);
    connect(m_highlightGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TAdminContentQuestion::enterHighlightType_clicked);
    connect(extractEnterNotation, &TContentExtractedWidget::extractSelected, this,
            &TAdminContentQuestion::on_extractEnterNotation_extractSelected);
    connect(extractCorrectNotation, &TContentExtractedWidget::extractSelected, this,
            &TAdminContentQuestion::on_extractCorrectNotation_extractSelected);
    connect(extractDrillPlay, &TContentExtractedWidget::extractSelected, this,
            &TAdminContentQuestion::on_extractDrillPlay_extractSelected);
    connect(extractDrillShow, &TContentExtractedWidget::extractSelected, this,
            &TAdminContentQuestion::on_extractDrillShow_extractSelected);
    // The remaining inputs, such as the tags, the count-in bars and the enharmonic and octave
    // boxes, have no connection of their own. Their values reach the record with the next
    // storeQuestion(), at the latest in closeEvent().
    connect(btnHelp, &QToolButton::clicked, this, &TAdminContentQuestion::on_btnHelp_clicked);
    connect(btnRunDrill, &QToolButton::clicked, this, &TAdminContentQuestion::on_btnRunDrill_clicked);
    connect(edtQuestionName, &QLineEdit::textEdited, this, &TAdminContentQuestion::on_edtQuestionName_textEdited);
    connect(btnChoices, &QPushButton::clicked, this, &TAdminContentQuestion::on_btnChoices_clicked);
    connect(btnStartingPitch, &QPushButton::clicked, this, &TAdminContentQuestion::on_btnStartingPitch_clicked);
}

// Sets the visible texts and can be called again after a language change. The constructor calls it
// before a question is loaded, so the part that needs one is guarded; showQuestion() then sets the
// question number and choice counts itself.
void TAdminContentQuestion::retranslateUi()
{
    windowCaption->setText(TAdminContentQuestionTexts::tr("Question Setup"));
    btnRunDrill->setToolTip(TAdminContentQuestionTexts::tr("Run Drill"));
    btnMiscMenu->setToolTip(TAdminContentQuestionTexts::tr("Open Question Menu"));
    btnHelp->setToolTip(TAdminContentQuestionTexts::tr("Help"));
    categoriesGroup->setTitle(TAdminContentQuestionTexts::tr("Categories"));
    ratingsGroup->setTitle(TAdminContentQuestionTexts::tr("Level"));
    actionCategoriesEditor->setText(TAdminContentQuestionTexts::tr("Categories Editor"));
    actionCategoriesEditor->setToolTip(TAdminContentQuestionTexts::tr("Add or remove categories"));
    generalGroup->setTitle(TAdminContentQuestionTexts::tr("General"));
    labelName->setText(TAdminContentQuestionTexts::tr("Name:"));
    edtQuestionName->setPlaceholderText(
        TAdminContentQuestionTexts::tr("Enter the question name, this is not displayed in the drill"));
    labelType->setText(TAdminContentQuestionTexts::tr("Type:"));
    labelApplication->setText(TAdminContentQuestionTexts::tr("Application:"));
    labelInstructions->setText(TAdminContentQuestionTexts::tr("Instructions:"));
    instructions->setPlaceholderText(
        TAdminContentQuestionTexts::tr("Enter the question instructions, to be displayed in the drill"));
    labelTags->setText(TAdminContentQuestionTexts::tr("Tags:"));
    tags->setPlaceholderText(TAdminContentQuestionTexts::tr("Comma separated items used when searching"));
    answerGroup->setTitle(TAdminContentQuestionTexts::tr("Question"));
    btnChoices->setText(m_canEdit ? TAdminContentQuestionTexts::tr("Edit Choices")
                                  : TAdminContentQuestionTexts::tr("View Choices"));
    labelNoOptions->setText(TAdminContentQuestionTexts::tr("No options available. "));
    labelCountin->setText(TAdminContentQuestionTexts::tr("Count-in:"));
    const QStringList bars{TAdminContentQuestionTexts::tr("None"), TAdminContentQuestionTexts::tr("1 bar"),
                           TAdminContentQuestionTexts::tr("2 bars"), TAdminContentQuestionTexts::tr("3 bars"),
                           TAdminContentQuestionTexts::tr("4 bars")};
    // The texts go by index, which works because the constructor added the items in the order
    // none, 1, 2, 3, 4.
    for (int i = 0; i < tapCountinBars->count() && i < bars.size(); ++i)
        tapCountinBars->setItemText(i, bars.at(i));
    showPlayAnswer->setText(TAdminContentQuestionTexts::tr("Show Play Answer button"));
    displayFirstNote->setText(TAdminContentQuestionTexts::tr("Display the first chord symbol"));
    drillPlayGroup->setTitle(TAdminContentQuestionTexts::tr("Playback"));
    btnStartingPitch->setText(TAdminContentQuestionTexts::tr("Starting pitch && count-in"));
    drillShowGroup->setTitle(TAdminContentQuestionTexts::tr("Display"));
    assessGroup->setTitle(TAdminContentQuestionTexts::tr("Assessment"));
    assessLabel->setText(TAdminContentQuestionTexts::tr("How will the user's answer be assessed?"));
    allowEnharmonicNotes->setText(TAdminContentQuestionTexts::tr("Allow enharmonic notes"));
    allowDifferentOctaves->setText(TAdminContentQuestionTexts::tr("Allow notes in different octaves"));
    // Finds each button by object name and translates the caption marked in the table. A name
    // without a widget is skipped, so a new button needs an entry in buttonCaptions or it stays
    // without text.
    for (const auto &caption : buttonCaptions)
        if (auto *b = findChild<QAbstractButton *>(QLatin1String(caption[0])))
            b->setText(TAdminContentQuestionTexts::tr(caption[1]));
    for (const auto &title : boxTitles)
        if (auto *box = findChild<QGroupBox *>(QLatin1String(title[0])))
            box->setTitle(TAdminContentQuestionTexts::tr(title[1]));
    labelNotationEnter->setText(
        TAdminContentQuestionTexts::tr("The student enters the notation on empty staves; use Settings to set "
                                       "them up."));
    if (m_question) {
        questionNumber->setText(tr("ID: %1").arg(m_question->questionNum));
        updateChoiceCounts();
        applyQuestionTypeSwitches();
    }
}

// Disables the types that questionCreationAllows() refuses, except the one the question already
// has, so an existing question can keep its type. For a stored qtTapping question the tapping
// button stays available even when new tapping questions are refused. Notation kinds such as
// qtHighlight, and a missing question, count as qtEnterNotation.
void TAdminContentQuestion::applyQuestionTypeSwitches()
{
    const int stored = m_question ? m_question->questionType : -1;
    const int own = stored == qtMultipleChoice || stored == qtTapping ? stored : qtEnterNotation;
    for (int type : {qtMultipleChoice, qtTapping, qtEnterNotation})
        if (QAbstractButton *button = m_questionTypeGroup->button(type))
            setSwitchedEnabled(button, true, type == own || questionCreationAllows(type), QString(),
                               TAdminContentQuestionTexts::tr("Your school does not allow new questions of this kind."));
}

// Gives the exact type that the two button groups describe together. With "Notation" checked the
// answer is the mode's id, for example qtHighlight, or -1 when no mode is checked. Callers must
// allow for -1: it occurs for notation kinds that have no mode button, and storeQuestion() then
// leaves the stored type alone.
int TAdminContentQuestion::effectiveQuestionType() const
{
    const int type = m_questionTypeGroup->checkedId();
    if (type == qtEnterNotation)
        return m_notationModeGroup->checkedId();
    return type;
}

// Copies the record into the widgets. m_loading is true for the whole run, so the handlers called
// on the way refresh the display without writing half-filled widgets back into the record. Rows
// are enabled by m_canEdit, while the general and level groups go by the record's editable flag.
void TAdminContentQuestion::showQuestion()
{
    if (!m_question)
        return;
    TContentQuestion *q = m_question;
    m_loading = true;
    comboApplication->setCurrentValue(q->appNum);
    updateForApplication(q->appNum);
    generalGroup->setEnabled(q->editable);
    ratings->setEnabled(q->editable);
    edtQuestionName->setText(q->name);
    if (q->editable) {
        edtQuestionName->selectAll();
        edtQuestionName->setFocus();
    }
    instructions->setEnabled(m_canEdit);
    instructions->setPlainText(q->instructions);
    tags->setPlainText(q->tags);
    ratings->setCheckedValues(q->levels);
    ratings->showFirstChecked();
    questionTypeRow->setEnabled(m_canEdit);
    notationModeRow->setEnabled(m_canEdit);
    // A type without a button of its own opens as a notate question.
    if (q->questionType == qtText || q->questionType < 0 || q->questionType == 6 || q->questionType > qtTapping)
        q->questionType = qtNotate;
    // A type with a button of its own is checked directly. Other types are notation kinds, so
    // "Notation" is checked along with the mode button if there is one. Modes are cleared first,
    // because a mode left from before would make effectiveQuestionType() report the wrong kind.
    if (m_questionTypeGroup->button(q->questionType)) {
        m_questionTypeGroup->setCheckedId(q->questionType);
        if (q->questionType == qtEnterNotation)
            m_notationModeGroup->uncheckAll();
    } else {
        m_questionTypeGroup->setCheckedId(qtEnterNotation);
        m_notationModeGroup->uncheckAll();
        if (m_notationModeGroup->button(q->questionType))
            m_notationModeGroup->setCheckedId(q->questionType);
    }
    applyQuestionTypeSwitches();
    playTypeRow->setEnabled(m_canEdit);
    m_playTypeGroup->setCheckedId(q->promptPlayType);
    playType_clicked();
    showTypeRow->setEnabled(m_canEdit);
    m_showTypeGroup->setCheckedId(q->promptShowType);
    showExtract(extractDrillShow, q->promptShowType);
    assessTypeRow->setEnabled(m_canEdit);
    displayFirstNote->setChecked(q->displayFirstNote);
    showPlayAnswer->setChecked(q->showPlayAnswer);
    choiceTypeRow->setEnabled(m_canEdit);
    m_choiceTypeGroup->setCheckedId(q->choiceExtractType);
    btnChoices->setText(m_canEdit ? TAdminContentQuestionTexts::tr("Edit Choices")
                                  : TAdminContentQuestionTexts::tr("View Choices"));
    updateChoiceCounts();
    tapTypeRow->setEnabled(m_canEdit);
    m_tapTypeGroup->setCheckedId(q->tapDrillType);
    tapCountinBars->setCurrentValueOrFirst(q->tapCountinBars);
    tapAccuracy->setEnabled(m_canEdit);
    tapAccuracy->setAccuracyIndex(q->tapAccuracy);
    m_assessTypeGroup->setCheckedId(q->assessType);
    allowEnharmonicNotes->setChecked(q->allowEnharmonicNotes);
    allowDifferentOctaves->setChecked(q->allowDifferentOctaves);
    notationPages->setEnabled(m_canEdit);
    notationEntryOptions->setEnabled(m_canEdit);
    notationAssessOptions->setEnabled(m_canEdit);
    fillCategories();
    m_chordSymbolGroup->setCheckedId(q->enterChordSymbolType);
    m_highlightGroup->setCheckedId(q->enterHighlightType);
    // The order counts. questionType_clicked() runs updateForApplication(), which decides which
    // tapping buttons are hidden, before tapType_clicked() looks at them. assessType_clicked()
    // follows because updateAssessmentForType() does not call it while loading. The two links come
    // last, since they are worked out from the checked buttons.
    questionType_clicked();
    tapType_clicked();
    assessType_clicked();
    updateAnswerLink();
    updatePlaybackLink();
    // The reason is worked out for an editable question too, but the label is then hidden.
    // Read-only is named ahead of recorded results when both apply.
    labelLocked->setVisible(!m_canEdit);
    if (!q->editable)
        labelLocked->setText(tr("You cannot edit this read-only question."));
    else if (q->hasCourseResults)
        labelLocked->setText(tr("You cannot edit this question because it has test or course results recorded "
                                "against it."));
    else
        labelLocked->setText(tr("This question is locked for an unknown reason."));
    questionNumber->setText(tr("ID: %1").arg(q->questionNum));
    m_loading = false;
}

// Shows or hides the options that depend on the application; number 2 has a narrower set. There
// playback appears for tapping questions alone, imitating the playback is not offered, and audio
// and MIDI choices are gone. It depends on the checked type and choice type, so it has to run
// again when either changes.
void TAdminContentQuestion::updateForApplication(int appNum)
{
    const bool sibling = appNum == 2;
    const int type = effectiveQuestionType();
    drillPlayGroup->setHidden(sibling && type != qtTapping);
    const int choiceType = m_choiceTypeGroup->checkedId();
    auto *playNone = findChild<QRadioButton *>(QStringLiteral("playNone"));
    // For application 2, "None" is visible for a multiple choice question whose choice type is
    // neither 0 nor 2. A tapping question there has no "None" button.
    playNone->setVisible(!sibling || (type == qtMultipleChoice && choiceType != 0 && choiceType != 2));
    // A hidden "None" must not stay checked, so playback moves to notation, id 23. isHidden()
    // reads the flag set just above and works before the dialog is on screen, when isVisible()
    // would still be false.
    if (!drillPlayGroup->isHidden() && playNone->isHidden() && playNone->isChecked()) {
        m_playTypeGroup->setCheckedId(23);
        playType_clicked();
    }
    findChild<QRadioButton *>(QStringLiteral("tapTypeNoPlay"))->setVisible(sibling);
    findChild<QRadioButton *>(QStringLiteral("tapTypeDuringPlay"))->setVisible(sibling);
    findChild<QRadioButton *>(QStringLiteral("tapTypeAfterPlay"))->setVisible(!sibling);
    findChild<QRadioButton *>(QStringLiteral("choiceTypeAudio"))->setVisible(!sibling);
    findChild<QRadioButton *>(QStringLiteral("choiceTypeMidi"))->setVisible(!sibling);
}

// Decides which display and playback options may be chosen. Outside tapping both prompts are free
// and follow m_canEdit. For tapping, the prompt that the taps are assessed against has to be
// notation: the playback for tap type 2, the display for 0 and 1. The buttons that would break
// this are disabled and the right one is checked.
void TAdminContentQuestion::updatePromptGroups()
{
    auto *showNone = findChild<QRadioButton *>(QStringLiteral("showNone"));
    auto *showImage = findChild<QRadioButton *>(QStringLiteral("showImage"));
    auto *playNone = findChild<QRadioButton *>(QStringLiteral("playNone"));
    auto *playAudio = findChild<QRadioButton *>(QStringLiteral("playAudio"));
    const bool editable = m_canEdit;
    // Also restores the buttons that a tapping mode disabled, which is needed when the user
    // switches from tapping to another type.
    if (effectiveQuestionType() != qtTapping) {
        drillShowGroup->setTitle(TAdminContentQuestionTexts::tr("Display (optional)"));
        showNone->setEnabled(editable);
        showImage->setEnabled(editable);
        drillPlayGroup->setEnabled(true);
        drillPlayGroup->setTitle(playNone->isHidden() ? TAdminContentQuestionTexts::tr("Playback")
                                                      : TAdminContentQuestionTexts::tr("Playback (optional)"));
        playNone->setEnabled(editable);
        playAudio->setEnabled(editable);
        return;
    }
    const int tap = m_tapTypeGroup->checkedId();
    // With no tapping mode checked there is nothing to decide, and the groups stay as they are.
    if (tap < 0)
        return;
    drillPlayGroup->setTitle(TAdminContentQuestionTexts::tr("Playback"));
    switch (tap) {
    // Imitation: the student hears the playback, so it must be notation and the display is
    // optional.
    case 2:
        drillShowGroup->setTitle(TAdminContentQuestionTexts::tr("Display (optional)"));
        showNone->setEnabled(editable);
        showImage->setEnabled(editable);
        drillPlayGroup->setEnabled(true);
        playNone->setEnabled(false);
        m_playTypeGroup->setCheckedId(23);
        playAudio->setEnabled(false);
        playType_clicked();
        break;
    // Tapping from the display without playback. Both groups are given their new ids before
    // showType_clicked() runs, because that handler stores the whole form and would otherwise keep
    // the old playback type.
    case 0:
        drillShowGroup->setTitle(TAdminContentQuestionTexts::tr("Display"));
        showNone->setEnabled(false);
        m_showTypeGroup->setCheckedId(22);
        showImage->setEnabled(false);
        drillPlayGroup->setEnabled(false);
        playNone->setEnabled(editable);
        m_playTypeGroup->setCheckedId(0);
        playAudio->setEnabled(false);
        showType_clicked();
        playType_clicked();
        break;
    // Tapping along with the playback: display and playback are both needed. A playback of "None"
    // becomes notation, while an id such as 29 for MIDI is left as chosen.
    default:
        drillShowGroup->setTitle(TAdminContentQuestionTexts::tr("Display"));
        showNone->setEnabled(false);
        m_showTypeGroup->setCheckedId(22);
        showImage->setEnabled(false);
        drillPlayGroup->setEnabled(true);
        playNone->setEnabled(false);
        if (m_playTypeGroup->checkedId() == 0)
            m_playTypeGroup->setCheckedId(23);
        playAudio->setEnabled(false);
        playType_clicked();
        break;
    }
}

// Hides the three assessment buttons, as the type decides the assessment. Multiple choice uses id
// 0; notation and tapping have had theirs set by updateNotationMode() and tapType_clicked(). While
// loading, showQuestion() calls assessType_clicked() itself, later and with the remaining widgets
// filled.
void TAdminContentQuestion::updateAssessmentForType()
{
    for (const char *name : {"assessTypeAuto", "assessTypeTeacher", "assessTypeCompareNotation"})
        findChild<QRadioButton *>(QLatin1String(name))->hide();
    const int type = effectiveQuestionType();
    if (type == qtMultipleChoice) {
        m_assessTypeGroup->setCheckedId(0);
        assessLabel->setText(tr("Multiple choice is assessed according to the student's selection."));
    }
    if (!m_loading)
        assessType_clicked();
}

// Brings the notation page, the answer extract and the assessment into line with the notation
// kind. It reads the record's type and not the buttons, because kinds without a mode button would
// give -1 there. The record must therefore be up to date first, which is why the callers run
// storeQuestion() before it.
void TAdminContentQuestion::updateNotationMode()
{
    if (m_questionTypeGroup->checkedId() != qtEnterNotation || !m_question)
        return;
    const int t = m_question->questionType;
    // Tapping turns selection off in this shared widget, since its answer is derived, so a
    // notation question has to turn it on again.
    extractCorrectNotation->allowSelect = true;
    extractCorrectNotation->setVisible(t != qtNoteNames);
    // A question entered on empty staves keeps its entry extract under usage 25, the other
    // notation kinds under 24. Switching between them therefore shows a different extract and does
    // not overwrite one with the other.
    showExtract(extractEnterNotation, t == qtEnterNotation ? 25 : 24);
    // Highlights and note names are checked without an answer extract, id 0; the other kinds are
    // compared with one, id 2. The record is changed only if it differs and may be edited, but
    // that holds while loading too, so opening such a question can mark it modified.
    const int assess = (t == qtHighlight || t == qtNoteNames) ? 0 : 2;
    m_assessTypeGroup->setCheckedId(assess);
    if (m_canEdit && m_question->assessType != assess) {
        m_question->assessType = assess;
        m_question->modified = true;
    }
    if (!m_loading)
        assessType_clicked();
    switch (t) {
    case qtEnterNotation:
        assessLabel->setText(tr("The notation entered is compared to the following extract."));
        notationPages->setCurrentWidget(pageNotationEnter);
        break;
    case qtNotate:
        assessLabel->setText(tr("The updated notation is compared to the following extract."));
        notationPages->setCurrentWidget(pageNotationUpdate);
        break;
    case qtHighlight:
        assessLabel->setText(tr("The highlights are compared to those in the question extract."));
        notationPages->setCurrentWidget(pageNotationHighlight);
        break;
    case qtNoteNames:
        assessLabel->setText(tr("The note names entered are assessed by the program."));
        notationPages->setCurrentWidget(pageNotationEnterNotenames);
        break;
    case qtChordSymbols:
        assessLabel->setText(tr("The chord symbols are compared to the symbols in the following extract."));
        notationPages->setCurrentWidget(pageNotationChordSymbols);
        displayFirstNote->setText(TAdminContentQuestionTexts::tr("Display first chord symbol"));
        break;
    case qtNotationText:
        assessLabel->setText(tr("The text entered is compared to the text in the following extract."));
        notationPages->setCurrentWidget(pageNotationText);
        break;
    // A type outside the notation kinds keeps the page and the check boxes as they were.
    default:
        return;
    }
    displayFirstNote->setVisible(t == qtChordSymbols);
    const bool notateOptions = t == qtEnterNotation || t == qtNotate;
    showPlayAnswer->setVisible(notateOptions);
    allowEnharmonicNotes->setVisible(notateOptions);
}

// Copies the widgets into the record in memory; nothing goes to the database here. A locked or
// missing question is left alone. Unchecked groups give -1, which becomes 0 for display, playback
// and assessment and is skipped for the others. Playback is stored as 0 while its row is disabled,
// so code that changes the row's enabled state needs a store afterwards.
void TAdminContentQuestion::storeQuestion()
{
    if (!m_canEdit || !m_question)
        return;
    TContentQuestion *q = m_question;
    // Assigns and marks the record modified only when the value differs. Without the comparison
    // each click would make the question look changed and cause a save on closing.
    auto set = [q](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            q->modified = true;
        }
    };
    set(q->name, edtQuestionName->text().trimmed());
    set(q->instructions, instructions->toPlainText());
    set(q->tags, tags->toPlainText());
    set(q->appNum, comboApplication->currentIndex() >= 0 ? comboApplication->currentValue(0) : q->appNum);
    // Levels are saved by the record through its own list comparison.
    const QList<int> levels = ratings->checkedValues();
    if (levels != q->levels)
        q->levels = levels;
    set(q->promptShowType, qMax(0, m_showTypeGroup->checkedId()));
    set(q->promptPlayType, playTypeRow->isEnabled() ? qMax(0, m_playTypeGroup->checkedId()) : 0);
    set(q->assessType, qMax(0, m_assessTypeGroup->checkedId()));
    if (effectiveQuestionType() >= 0)
        set(q->questionType, effectiveQuestionType());
    set(q->displayFirstNote, displayFirstNote->isChecked());
    set(q->showPlayAnswer, showPlayAnswer->isChecked());
    set(q->allowEnharmonicNotes, allowEnharmonicNotes->isChecked());
    set(q->allowDifferentOctaves, allowDifferentOctaves->isChecked());
    if (m_choiceTypeGroup->checkedId() >= 0)
        set(q->choiceExtractType, m_choiceTypeGroup->checkedId());
    // The tapping type is stored before the count-in bars below, which depend on it: type 0 has no
    // playback and gets 0 bars whatever the combo box shows. updateTapMetronome() runs even if the
    // type is unchanged.
    if (m_tapTypeGroup->checkedId() >= 0) {
        set(q->tapDrillType, m_tapTypeGroup->checkedId());
        q->updateTapMetronome();
    }
    set(q->tapCountinBars, q->tapDrillType != 0 ? tapCountinBars->currentValue(0) : 0);
    if (tapAccuracy->accuracyIndex() >= 0)
        set(q->tapAccuracy, tapAccuracy->accuracyIndex());
    if (m_chordSymbolGroup->checkedId() >= 0)
        set(q->enterChordSymbolType, m_chordSymbolGroup->checkedId());
    if (m_highlightGroup->checkedId() >= 0)
        set(q->enterHighlightType, m_highlightGroup->checkedId());
}

// Writes pending changes in one transaction and returns true when there was nothing to save or the
// commit succeeded. It saves the record, not the widgets, so input that has not been through
// storeQuestion() is not included.
bool TAdminContentQuestion::saveQuestion()
{
    if (!m_question || !m_question->isModified())
        return true;
    const QSqlDatabase db = session() ? session()->mainDatabase() : QSqlDatabase();
    TTaskResult result;
    {
        // a save that does not commit leaves every change pending
        TSaveSnapshot kept;
        // Taken before save() runs, so that it holds the record's state from before the write.
        // After a failed commit restore() brings that state back, and the changes can be saved by
        // a later attempt.
        kept.keep(*m_question);
        TDbTransaction transaction(db);
        TSqlQuery query(db);
        if (!m_question->save(result, query)) {
            showError(tr("We couldn't save question details."), result);
            return false;
        }
        if (!transaction.commit(result)) {
            kept.restore();
            showError(tr("We couldn't commit question details."), result);
            return false;
        }
    }
    // Sent only after a successful commit, and after the block above has ended the lifetime of the
    // transaction object.
    if (session())
        session()->notifyQuestionsChanged(m_question->questionNum);
    return true;
}

// Builds the summary for n choices of which m are correct. For example, n = 3, m = 1 with random
// order gives "3 choices, with one correct entry." followed by the note on random positions. That
// note needs at least two choices, because a single one has no order to mix.
QString TAdminContentQuestion::choiceCountText(int n, int m, bool random)
{
    QString text;
    if (n == 0)
        return tr("No choices.");
    if (n == 1)
        text = m == 0 ? tr("1 choice, no correct entry.") : tr("1 choice, one correct entry.");
    else if (m == 0)
        text = tr("%1 choices, no correct entry.").arg(n);
    else if (m == 1)
        text = tr("%1 choices, with one correct entry.").arg(n);
    else
        text = tr("%1 choices, with %2 correct entries.").arg(n).arg(m);
    if (n >= 2 && random)
        text += QStringLiteral("  ") + tr("Answers will be randomly positioned.");
    return text;
}

void TAdminContentQuestion::updateChoiceCounts()
{
    if (!m_question)
        return;
    int n = 0, m = 0;
    // Removed choices stay in the list with a deleted flag, so the size of the list would count
    // too many.
    for (const TQuestionChoice *c : m_question->choices) {
        if (c->deleted)
            continue;
        ++n;
        m += c->isCorrect ? 1 : 0;
    }
    choiceCounts->setText(choiceCountText(n, m, m_question->choicePositionRandom));
}

// Switches the form to the checked question type. The old form state is stored first, so that the
// pages below work from a record that already carries the new type. showQuestion() calls this as
// well, and then nothing is stored.
void TAdminContentQuestion::questionType_clicked()
{
    if (!m_question)
        return;
    if (!m_loading)
        storeQuestion();
    const int type = m_questionTypeGroup->checkedId();
    notationModeRow->setEnabled(m_canEdit && type == qtEnterNotation);
    if (type == qtMultipleChoice) {
        inputPages->setCurrentWidget(pageInputMulti);
    } else if (type == qtTapping) {
        inputPages->setCurrentWidget(pageInputTapping);
    } else {
        inputPages->setCurrentWidget(pageInputNotation);
        // Reached when "Notation" is chosen while no mode is checked: storeQuestion() got -1 and
        // left, say, qtTapping in the record. Notate is the default then. A mode still checked
        // from earlier has already been stored and is kept. For a locked question only the display
        // changes.
        if (m_question->questionType < qtEnterNotation || m_question->questionType > qtNotationText) {
            if (m_canEdit) {
                m_question->questionType = qtNotate;
                // While filling the form the change waits for another one to be saved with it.
                if (!m_loading)
                    m_question->modified = true;
            }
            m_notationModeGroup->setCheckedId(qtNotate);
            notationPages->setCurrentWidget(pageNotationUpdate);
        }
        updateNotationMode();
    }
    updateForApplication(m_question->appNum);
    if (type == qtTapping) {
        // tapType_clicked() sets the prompts and the assessment itself, so the steps below would
        // only repeat them.
        tapType_clicked();
        return;
    }
    // Tapping without playback disables this group, and updateForApplication() changes its
    // visibility but not its enabled state.
    drillPlayGroup->setEnabled(true);
    updatePromptGroups();
    updateAssessmentForType();
}

// Reacts to a new notation mode. The mode is stored before updateNotationMode() runs, as that
// reads the type from the record.
void TAdminContentQuestion::notationMode_clicked()
{
    if (!m_loading && m_questionTypeGroup->checkedId() == qtEnterNotation && m_question) {
        storeQuestion();
        // A new mode starts from the extracts' plain selections.
        for (int usage : {24, 26})
            if (TQuestionExtract *qe = m_question->questionExtract(usage, 0))
                if (!qe->options.isEmpty()) {
                    qe->options.clear();
                    qe->modified = true;
                }
        // Both option strings may just have been emptied, so whether the answer still mirrors the
        // entry has to be judged again.
        updateAnswerLink();
    }
    updateNotationMode();
}

// Applies the tapping mode to the prompts, the count-in and the answer extract. Although it
// returns early for other question types, the form is stored before that test, so a click is not
// lost. It changes the record directly where the mode had to be replaced.
void TAdminContentQuestion::tapType_clicked()
{
    if (!m_loading)
        storeQuestion();
    if (effectiveQuestionType() != qtTapping)
        return;
    int t = m_tapTypeGroup->checkedId();
    auto hidden = [this](const char *name) { return findChild<QRadioButton *>(QLatin1String(name))->isHidden(); };
    // A mode whose button is hidden for the current application cannot stay. Application 2 hides
    // mode 2, so a question stored with it moves to 0; the others hide 0 and 1, so those move to
    // 2. updateForApplication() has to run first to set the hidden flags.
    if ((t == 0 && hidden("tapTypeNoPlay")) || (t == 1 && hidden("tapTypeDuringPlay"))) {
        m_tapTypeGroup->setCheckedId(2);
        t = 2;
    } else if (t == 2 && hidden("tapTypeAfterPlay")) {
        m_tapTypeGroup->setCheckedId(0);
        t = 0;
    }
    // The store at the top saw the mode from before the replacement, so the record is corrected
    // here along with its metronome setting.
    if (m_canEdit && t >= 0 && m_question && m_question->tapDrillType != t) {
        m_question->tapDrillType = t;
        m_question->updateTapMetronome();
        m_question->modified = true;
    }
    tapCountinBars->setEnabled(m_canEdit && t != 0);
    labelCountin->setEnabled(tapCountinBars->isEnabled());
    updatePromptGroups();
    m_assessTypeGroup->setCheckedId(2);
    if (t == 2) {
        assessLabel->setText(tr("Tapping is assessed against the Playback notation."));
        playTypeRow->setEnabled(m_canEdit);
    } else {
        assessLabel->setText(tr("Tapping is assessed against the Display notation."));
        playTypeRow->setEnabled(m_canEdit && t == 1);
    }
    // The tapping answer is always derived from what is played or shown.
    TQuestionExtract *reference = m_question ? m_question->questionExtract(t == 2 ? 23 : 22, 0) : nullptr;
    TQuestionExtract *answer = m_question ? m_question->questionExtract(26, 0) : nullptr;
    // Brings an existing answer into line with its reference, the playback for mode 2 and the
    // display otherwise. It writes only on a difference, so clicking the same mode again does not
    // mark the extract modified. If there is no answer extract yet, none is created here;
    // syncTappingAnswer() does that when an extract is chosen.
    if (m_canEdit && !m_loading && reference && answer) {
        const QString result = TExtractOptions::forNotationAnswer(reference->options, answer->options);
        if (answer->extractNum != reference->extractNum || answer->options != result) {
            answer->extractNum = reference->extractNum;
            answer->options = result;
            answer->modified = true;
        }
    }
    allowEnharmonicNotes->hide();
    // The answer is derived from the prompt, so the user may look at it but not pick another
    // extract.
    extractCorrectNotation->allowSelect = false;
    showExtract(extractCorrectNotation, extractCorrectNotation->usage());
    // Outside loading this ends in another storeQuestion(). It has to come after playTypeRow got
    // its final enabled state, because the stored playback type depends on it.
    updateAssessmentForType();
}

// Shows the extract that belongs to the checked playback type, or hides the widget for "None".
// Starting pitch and count-in need something to play and do not apply to tapping. The type is read
// from the record, which the store above has brought up to date.
void TAdminContentQuestion::playType_clicked()
{
    if (!m_loading)
        storeQuestion();
    const int play = m_playTypeGroup->checkedId();
    showExtract(extractDrillPlay, qMax(0, play));
    btnStartingPitch->setEnabled(m_question && m_question->questionType != qtTapping && play > 0);
}

void TAdminContentQuestion::showType_clicked()
{
    detailsChanged();
    showExtract(extractDrillShow, qMax(0, m_showTypeGroup->checkedId()));
}

// Points a widget at one of the question's extracts by usage number. Usage 0 hides the widget and
// is passed on too, so it does not go on referring to the extract shown before.
void TAdminContentQuestion::showExtract(TContentExtractedWidget *widget, int usage)
{
    widget->setVisible(usage > 0);
    widget->setQuestion(session(), m_question, usage, 0);
}

// Works out whether the answer still mirrors the entry extract. It does if one of the two is
// missing, or if both are live, use the same extract and the answer's options equal the entry's
// without the play part. The flag must be set before the next entry is chosen, because afterwards
// the old entry can no longer be compared.
void TAdminContentQuestion::updateAnswerLink()
{
    m_answerFollowsEntry = false;
    const int type = effectiveQuestionType();
    if (!m_question || (type != qtNotate && type != qtChordSymbols && type != qtHighlight))
        return;
    const TQuestionExtract *entry = m_question->questionExtract(24, 0);
    const TQuestionExtract *answer = m_question->questionExtract(26, 0);
    if (!entry || !answer) {
        m_answerFollowsEntry = true;
        return;
    }
    if (entry->deleted || answer->deleted || entry->extractNum != answer->extractNum)
        return;
    m_answerFollowsEntry = TExtractOptions::withoutPlay(entry->options) == answer->options;
}

// The same question for the playback notation, usage 23. Application 2 and other question types
// have no such link. Without an entry extract the link is on, so the first entry chosen also
// becomes the playback. With an entry, playback must be set to notation, live and based on the
// same extract.
void TAdminContentQuestion::updatePlaybackLink()
{
    m_playbackFollowsEntry = false;
    const int type = effectiveQuestionType();
    if (!m_question || comboApplication->currentValue(0) == 2
        || (type != qtNotate && type != qtChordSymbols && type != qtHighlight))
        return;
    const TQuestionExtract *entry = m_question->questionExtract(24, 0);
    if (!entry) {
        m_playbackFollowsEntry = true;
        return;
    }
    const TQuestionExtract *playback = m_question->questionExtract(23, 0);
    if (m_playTypeGroup->checkedId() != 23 || !playback || entry->deleted || playback->deleted
        || entry->extractNum != playback->extractNum)
        return;
    // Options are not compared for chord symbols, because
    // on_extractEnterNotation_extractSelected() gives their playback empty options. The other
    // types must match what playWhatIsViewed() derives from the entry.
    m_playbackFollowsEntry
        = type == qtChordSymbols || TExtractOptions::playWhatIsViewed(entry->options) == playback->options;
}

// Takes tonality, tonic, time signature and tempo over from the playback extract, so that the user
// need not enter them. It applies only while startingType is 0; another value leaves the
// question's settings untouched. Without a live playback extract nothing changes.
void TAdminContentQuestion::applyPlaybackMusicalDefaults()
{
    if (!m_question || !m_canEdit || m_question->startingType != 0)
        return;
    const int usage = m_playTypeGroup->checkedId();
    const TQuestionExtract *qe = usage > 0 ? m_question->questionExtract(usage, 0) : nullptr;
    const TContentExtract *x = liveExtract(qe) ? contentFileData().extractByNum(qe->extractNum) : nullptr;
    if (!x)
        return;
    TContentQuestion *q = m_question;
    auto set = [q](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            q->modified = true;
        }
    };
    // Only the tonality values 1 and 2 are taken over, and a tonic note of 35 leaves the
    // question's own tonic in place. Time signature and tempo are copied whatever their value.
    if (x->startTonality == 1 || x->startTonality == 2)
        set(q->startingTonality, x->startTonality);
    if (x->startTonicNote != 35)
        set(q->startingTonic, x->startTonicNote);
    set(q->countinTimeSig, x->timeSig);
    set(q->countinTempo, x->startTempo);
    // Saves right away, together with other changes already pending in the record.
    if (!m_loading)
        saveQuestion();
}

// Creates or replaces the answer of a tapping question after its playback or display extract has
// been chosen. It changes the record in memory and leaves saving to a later step.
void TAdminContentQuestion::syncTappingAnswer()
{
    if (!m_question || !m_canEdit || effectiveQuestionType() != qtTapping)
        return;
    const int t = m_tapTypeGroup->checkedId();
    TQuestionExtract *answer = m_question->questionExtract(26, 0);
    TQuestionExtract *playback = m_question->questionExtract(23, 0);
    // Tapping along with a playback while no answer exists: display and answer are both made from
    // the playback. If the playback uses extract 57, usages 22 and 26 get 57 as well, with the
    // same derived options.
    if (!answer && playback && t == 1) {
        const int num = playback->extractNum;
        const QString r = TExtractOptions::forNotationAnswer(playback->options, QString());
        m_question->setExtract(22, num, 0, r);
        m_question->setExtract(26, num, 0, r);
        showExtract(extractDrillShow, 22);
    } else {
        const TQuestionExtract *reference = m_question->questionExtract(t == 2 ? 23 : 22, 0);
        // An answer that already uses the reference's extract is left alone, options included.
        // Otherwise the answer's former options, or an empty string, go into the derivation of the
        // new ones.
        if (!reference || (answer && answer->extractNum == reference->extractNum))
            return;
        m_question->setExtract(26, reference->extractNum, 0,
                               TExtractOptions::forNotationAnswer(reference->options,
                                                                  answer ? answer->options : QString()));
    }
    showExtract(extractCorrectNotation, 26);
}

// Carries a newly chosen entry extract over to the playback and the answer, as long as those still
// mirrored the previous entry. Extracts the user has set differently are not overwritten. The
// flags describe the state before this choice, so they are tested first and worked out again only
// where nothing was carried over.
void TAdminContentQuestion::on_extractEnterNotation_extractSelected()
{
    const int type = effectiveQuestionType();
    // Viewing a locked question's selections carries nothing over.
    if (m_loading || !m_question || !m_canEdit
        || (type != qtNotate && type != qtChordSymbols && type != qtHighlight))
        return;
    const TQuestionExtract *entry = m_question->questionExtract(24, 0);
    if (!liveExtract(entry))
        return;
    // Copied because setExtract() changes the question's extracts; the entry pointer is not read
    // after that.
    const int num = entry->extractNum;
    const QString options = entry->options;
    if (m_playbackFollowsEntry) {
        m_question->setExtract(23, num, 0,
                               type == qtChordSymbols ? QString() : TExtractOptions::playWhatIsViewed(options));
        m_playTypeGroup->setCheckedId(23);
        showExtract(extractDrillPlay, 23);
        btnStartingPitch->setEnabled(m_question->questionType != qtTapping);
        applyPlaybackMusicalDefaults();
    } else {
        // The new entry may happen to match the existing playback, in which case the two are
        // linked from now on.
        updatePlaybackLink();
    }
    if (m_answerFollowsEntry) {
        m_question->setExtract(26, num, 0, TExtractOptions::withoutPlay(options));
        showExtract(extractCorrectNotation, 26);
    } else {
        updateAnswerLink();
    }
}

void TAdminContentQuestion::enterChordType_clicked()
{
    // The chosen symbol type is stored inside rewriteEntryOptions(); the rewrite of the options is
    // the same for both buttons.
    rewriteEntryOptions(qtChordSymbols, TExtractOptions::withBothChordRows);
}

void TAdminContentQuestion::enterHighlightType_clicked()
{
    rewriteEntryOptions(qtHighlight, TExtractOptions::withoutRanges);
}

// The entry extract of a question of that type takes the options its entry needs.
void TAdminContentQuestion::rewriteEntryOptions(int questionType, QString (*rewrite)(const QString &))
{
    // The store comes first, because it records the button just clicked even when there is no
    // entry extract to rewrite. The extract is changed only for the matching question type and
    // only if the rewrite gives different options, so an unneeded click leaves it unmodified.
    if (m_loading)
        return;
    storeQuestion();
    TQuestionExtract *entry = m_question ? m_question->questionExtract(24, 0) : nullptr;
    if (effectiveQuestionType() != questionType || !liveExtract(entry))
        return;
    const QString options = rewrite(entry->options);
    if (options != entry->options) {
        entry->options = options;
        entry->modified = true;
    }
}

// An answer chosen by hand usually differs from the entry, and then the link is off and later
// entry choices leave this answer alone. Choosing the matching extract and options again restores
// the link.
void TAdminContentQuestion::on_extractCorrectNotation_extractSelected()
{
    if (m_loading)
        return;
    storeQuestion();
    updateAnswerLink();
}

// The form is stored first, then the link is judged against the new playback.
// applyPlaybackMusicalDefaults() may save the question, so what syncTappingAnswer() changes after
// it stays in the record until a later save.
void TAdminContentQuestion::on_extractDrillPlay_extractSelected()
{
    if (m_loading)
        return;
    storeQuestion();
    updatePlaybackLink();
    applyPlaybackMusicalDefaults();
    syncTappingAnswer();
}

void TAdminContentQuestion::on_extractDrillShow_extractSelected()
{
    if (m_loading)
        return;
    storeQuestion();
    syncTappingAnswer();
}

// Shows the assessment parts that fit the checked id. With id 2 the answer extract, usage 26,
// appears; with 0 it is hidden through usage 0. The enharmonic and octave options belong to
// compared notation, so tapping does not get them although it also uses id 2.
void TAdminContentQuestion::assessType_clicked()
{
    if (!m_loading)
        storeQuestion();
    const bool compare = m_assessTypeGroup->checkedId() == 2;
    const bool notation = m_questionTypeGroup->checkedId() == qtEnterNotation;
    assessGroup->setVisible(notation || m_questionTypeGroup->checkedId() == qtTapping
                            || m_questionTypeGroup->checkedId() == qtMultipleChoice);
    notationAssessOptions->setVisible(compare && notation);
    // Note names are assessed by the program: there is no answer extract.
    if (notation && m_question && m_question->questionType == qtNoteNames)
        extractCorrectNotation->hide();
    else
        showExtract(extractCorrectNotation, compare ? 26 : 0);
}

// Changing the kind of choice discards the existing choices, after a question to the user if there
// are live ones. Notation choices use one column, the other kinds two. The handler does not store
// the form first, so choiceExtractType still holds the previous kind if the user answers No.
void TAdminContentQuestion::choiceType_clicked()
{
    if (!m_question)
        return;
    const int columns = m_choiceTypeGroup->checkedId() == 3 ? 1 : 2;
    const int previousColumns = m_question->choiceColumns;
    if (m_question->choiceColumns != columns) {
        m_question->choiceColumns = columns;
        m_question->modified = true;
    }
    if (m_loading)
        return;
    int live = 0;
    for (const TQuestionChoice *c : m_question->choices)
        live += c->deleted ? 0 : 1;
    if (live > 0
        && !askYesNo(tr("Change choice type"),
                     tr("Please note that by changing your multiple choice question type, all answer options you "
                        "have created for the current selection will be lost.  Continue?"))) {
        // No keeps the choices, the choice type and the columns as they were.
        m_loading = true;
        // m_loading is raised around this so that a handler reacting to the change would not store
        // the form half way back.
        m_choiceTypeGroup->setCheckedId(m_question->choiceExtractType);
        m_question->choiceColumns = previousColumns;
        m_loading = false;
        return;
    }
    // The choices are flagged and not removed from the list; the counts skip flagged ones, so the
    // label then reads "No choices."
    for (TQuestionChoice *c : m_question->choices)
        c->deleted = true;
    saveQuestion();
    // For application 2 the visibility of playback "None" depends on the choice type, so it is
    // worked out again.
    updateForApplication(m_question->appNum);
    updateChoiceCounts();
}

void TAdminContentQuestion::detailsChanged()
{
    if (!m_loading)
        storeQuestion();
}

void TAdminContentQuestion::on_btnHelp_clicked() { TAdminServices::showHelp(QStringLiteral("/admin/library_question.html")); }

void TAdminContentQuestion::on_btnChoices_clicked()
{
    // Stored first so that the editor, which gets this same record, sees the current form state.
    // exec() returns when the editor is closed, and the counts are then read afresh.
    storeQuestion();
    if (!m_question)
        return;
    auto *editor = new TAdminContentChoice(m_question, qMax(0, m_choiceTypeGroup->checkedId()), session(), this);
    editor->exec();
    editor->deleteLater();
    updateChoiceCounts();
}

void TAdminContentQuestion::on_btnStartingPitch_clicked()
{
    // The dialog works on the question record directly, so the form's own values are put there
    // before it opens.
    storeQuestion();
    if (!m_question)
        return;
    auto *dialog = new TQuestionStartingPitch(this);
    dialog->setQuestion(session(), m_question);
    dialog->exec();
    dialog->deleteLater();
}

void TAdminContentQuestion::on_btnRunDrill_clicked()
{
    // This updates the record in memory but does not save it; the drill is requested by question
    // number.
    storeQuestion();
    if (m_question)
        emit showAdmin(ADMIN_SINGLE_DRILL, 0, m_question->questionNum);
}

TAdminFormGeneric *TAdminContentQuestion::categoriesWindow() const { return m_categoriesWindow.data(); }

void TAdminContentQuestion::on_actionCategoriesEditor_triggered()
{
    storeQuestion();
    // The window is created once and used again, since categories_finished() only hides it. The
    // pointer is tested each time, so a window that is gone is created anew and connected again.
    if (!m_categoriesWindow) {
        TAdminContentCategoryPage *page = TAdminContentCategoryPage::createInGenericForm(session(), this);
        m_categoriesWindow = page->hostForm();
        connect(m_categoriesWindow.data(), &TKorvunShowForm::finished, this,
                &TAdminContentQuestion::categories_finished);
    }
    m_categoriesWindow->show();
    m_categoriesWindow->raise();
    m_categoriesWindow->activateWindow();
}

void TAdminContentQuestion::categories_finished()
{
    if (!m_categoriesWindow)
        return;
    m_categoriesWindow->hide();
    // The user may have added or removed categories, so the list is rebuilt and the question's own
    // ones are checked again.
    fillCategories();
}

void TAdminContentQuestion::fillCategories()
{
    categories->clearItems();
    for (const TIntText &item : contentQuestionData().categories.items())
        categories->addValueItem(item.text, item.value, false, true);
    if (m_question)
        categories->setCheckedValues(m_question->categories);
}

void TAdminContentQuestion::on_comboApplication_currentIndexChanged(int index)
{
    // The index is -1 when nothing is selected. For a real choice only the visible options are
    // adapted here; the number itself reaches the record with the next store.
    if (index < 0)
        return;
    updateForApplication(comboApplication->valueAt(index, 0));
}

// Passes the name on with each keystroke, so listeners can show it before it is saved. textEdited
// comes from typing and not from setText(), so filling the form does not announce a rename. The
// text is sent untrimmed, while storeQuestion() trims it.
void TAdminContentQuestion::on_edtQuestionName_textEdited(const QString &text)
{
    if (m_loading || !m_question || !session())
        return;
    emit session()->questionRenamed(m_question->questionNum, text);
}

// For an editable question closing means store, validate, test, then save, in that order: the
// checks look at the record, so the widgets must be copied into it first. A rejected name keeps
// the dialog open. A failed test can be overruled by the user. A locked question closes without
// these steps.
void TAdminContentQuestion::closeEvent(QCloseEvent *event)
{
    TAdminServices::stopAllSound();
    if (m_canEdit && m_question) {
        storeQuestion();
        const QString message = m_question->validateName();
        if (!message.isEmpty()) {
            showWarning(tr("Validate question"), message);
            event->ignore();
            return;
        }
        TTaskResult run;
        if (!testLibraryQuestion(session(), m_question->questionNum, run)
            && !askQuestionBox(this, tr("Validate question"), QString(), run, tr("Save and exit anyway"),
                               tr("Return to question"), QMessageBox::No)) {
            event->ignore();
            return;
        }
        saveQuestion();
    }
    TAdminForm::closeEvent(event);
}

void TAdminContentQuestion::paintEvent(QPaintEvent *event)
{
    TAdminForm::paintEvent(event);
    // The flag is cleared before the message is scheduled, so further paint events do not queue it
    // again.
    if (m_firstPaint && m_question && m_question->hasPracticeStats && m_canEdit) {
        m_firstPaint = false;
        // A message box runs its own event loop, which must not happen inside a paint event, so it
        // is delayed until painting is done. With this as the context object, the call is dropped
        // if the form is destroyed first.
        QTimer::singleShot(10, this, [this]() {
            showWarning(QStringLiteral(
                "Please note that this custom question has been used during practice and has some results stored "
                "against it.  You can still edit the question, however please be aware that some students may have "
                "completed the old version of the question, whilst others henceforth will only attempt the updated "
                "version."));
        });
    }
}

void TAdminContentQuestion::showEvent(QShowEvent *event)
{
    // The size is set before the base class handles the event, so the dialog appears in its final
    // place. Without a parent there is no window to measure against, and the size stays as it is.
    QWidget *reference = parentWidget() ? parentWidget()->window() : nullptr;
    if (reference)
        fitToMainWindow(this, reference, preferredSize(), 20);
    TAdminForm::showEvent(event);
}
