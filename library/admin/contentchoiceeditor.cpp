/*
 * Edits the answer choices of one question: a table lists them, and the fields beside and below it
 * show the current choice and the options of the whole question. m_currentChoice is the number of
 * the choice in the form, one more than its row, and 0 or less means none. On a row change it
 * still names the old choice, so the form is first copied into the records, validated and saved,
 * and then filled from the new row; a refused change is undone by a timer. m_refreshing marks the
 * times when code fills the widgets, so that their signals are not taken for edits.
 */
#include "library/admin/contentchoiceeditor.h"

#include "admin/adminpage.h"
#include "database/dbtransaction.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "library/admin/contentquestionform.h"
#include "library/contentfile.h"
#include "library/contentquestion.h"
#include "library/editors/contentextractedwidget.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "widgets/buttongroup.h"
#include "widgets/progress.h"
#include "widgets/tablewidget.h"
#include "widgets/widgetutilities.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Gives tr() the context AdminContentChoice, the one under which the captions table marks its
// texts.
struct TAdminContentChoiceTexts
{
    Q_DECLARE_TR_FUNCTIONS(AdminContentChoice)
};

// Sets no image or text; addButtonImages() is called for the form once its buttons exist.
QToolButton *toolButton(QWidget *parent, const char *name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("style", QStringLiteral("btnTool"));
    return b;
}

// The id is more than a handle: applyChoiceForm() stores the checked id in the record, so changing
// one changes the meaning of saved questions.
QRadioButton *radio(QWidget *parent, QLayout *layout, TButtonGroup *group, const char *name, int id)
{
    auto *b = new QRadioButton(parent);
    b->setObjectName(QLatin1String(name));
    group->addButton(b, id);
    layout->addWidget(b);
    return b;
}

// Pairs a button's object name with its caption. The names must match those given in buildForm(),
// because retranslateUi() finds the buttons by name and silently passes over one it cannot find.
const char *const captions[][2] = {
    {"notationShowAndPlay", QT_TRANSLATE_NOOP("AdminContentChoice", "Display notation and allow playback")},
    {"notationShowOnly", QT_TRANSLATE_NOOP("AdminContentChoice", "Display notation")},
    {"notationPlayOnly", QT_TRANSLATE_NOOP("AdminContentChoice", "Allow playback")},
    {"drillLabelLeft", QT_TRANSLATE_NOOP("AdminContentChoice", "Left")},
    {"drillLabelBelow", QT_TRANSLATE_NOOP("AdminContentChoice", "Below")},
    {"drillLabelAbove", QT_TRANSLATE_NOOP("AdminContentChoice", "Above")},
    {"playNone", QT_TRANSLATE_NOOP("AdminContentChoice", "None")},
    {"playNotation", QT_TRANSLATE_NOOP("AdminContentChoice", "Notation")},
    {"playAudio", QT_TRANSLATE_NOOP("AdminContentChoice", "Audio")},
    {"playMidi", QT_TRANSLATE_NOOP("AdminContentChoice", "MIDI")},
    {"showNone", QT_TRANSLATE_NOOP("AdminContentChoice", "None")},
    {"showNotation", QT_TRANSLATE_NOOP("AdminContentChoice", "Notation")},
    {"showImage", QT_TRANSLATE_NOOP("AdminContentChoice", "Image")},
};

} // namespace

TAdminContentChoice::TAdminContentChoice(TContentQuestion *question, int choiceType, TAppSession *session,
                                         QWidget *parent)
    : TKorvunForm(parent, dialogWindowFlags)
{
    m_choiceType = choiceType;
    m_question = question;
    // Null when the parent is some other widget or missing; saveQuestion() then saves the question
    // by itself.
    m_questionEditor = qobject_cast<TAdminContentQuestion *>(parent);
    m_session = session;
    // The groups must exist before buildForm(), which adds the radio buttons to them.
    m_notationOptionGroup = new TButtonGroup(this);
    m_labelPositionGroup = new TButtonGroup(this);
    m_resultPlayGroup = new TButtonGroup(this);
    m_resultShowGroup = new TButtonGroup(this);
    buildForm();
    setWindowTitle(QStringLiteral(" "));
    // Leaves just the display option in this application. loadQuestionOptions() checks for the
    // hidden button and moves a stored 0 to 1 to match.
    if (programSettings() && programSettings()->appNum == 2) {
        findChild<QRadioButton *>(QStringLiteral("notationShowAndPlay"))->hide();
        findChild<QRadioButton *>(QStringLiteral("notationPlayOnly"))->hide();
    }
    connect(m_notationOptionGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TAdminContentChoice::enableShowLabels);
    connect(drillShowLabels, &QCheckBox::clicked, this, &TAdminContentChoice::enableShowLabels);
    connect(m_resultPlayGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TAdminContentChoice::playType_clicked);
    connect(m_resultShowGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TAdminContentChoice::showType_clicked);
    choicesTable->setColumnCount(3);
    choicesTable->horizontalHeader()->setHighlightSections(false);
    choicesTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    choicesTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    choicesTable->setColumnWidth(1, 60);
    retranslateUi();
    // The column is fitted to its header text, so this has to follow retranslateUi().
    choicesTable->fitColumnToHeader(1);
    // textChanged and toggled also fire when code fills the fields, unlike the check box's clicked
    // above, so refreshRow() tests m_refreshing.
    connect(choiceText, &QLineEdit::textChanged, this, &TAdminContentChoice::refreshRow);
    connect(choiceIsCorrect, &QCheckBox::toggled, this, &TAdminContentChoice::refreshRow);
    connect(choicesTable, &QTableWidget::currentItemChanged, this,
            &TAdminContentChoice::on_choicesTable_currentItemChanged);
    // Comes last because it hides or shows table columns and fills widgets that the steps above
    // have created.
    loadQuestionOptions();
}

TAdminContentChoice::~TAdminContentChoice() = default;

// Creates the widgets and layouts without texts, which retranslateUi() adds afterwards. The upper
// half holds the table and the choice's details side by side, and the options of the question span
// both columns below.
void TAdminContentChoice::buildForm()
{
    setObjectName(QStringLiteral("AdminContentChoice"));
    resize(933, 716);
    auto *top = new QGridLayout(this);
    auto *listHeader = new QHBoxLayout;
    windowCaption = new QLabel(this);
    windowCaption->setObjectName(QStringLiteral("windowCaption"));
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    listHeader->addWidget(windowCaption, 1);
    btnNew = toolButton(this, "btnNew");
    btnDelete = toolButton(this, "btnDelete");
    btnCopy = toolButton(this, "btnCopy");
    btnUp = toolButton(this, "btnUp");
    btnDown = toolButton(this, "btnDown");
    for (QToolButton *b : {btnNew, btnDelete, btnCopy, btnUp, btnDown})
        listHeader->addWidget(b);
    top->addLayout(listHeader, 0, 0);
    auto *detailsHeader = new QHBoxLayout;
    windowCaption2 = new QLabel(this);
    windowCaption2->setObjectName(QStringLiteral("windowCaption2"));
    windowCaption2->setProperty("style", QStringLiteral("heading1"));
    detailsHeader->addWidget(windowCaption2, 1);
    btnHelp = toolButton(this, "btnHelp");
    detailsHeader->addWidget(btnHelp);
    top->addLayout(detailsHeader, 0, 1);
    choicesTable = new TTableWidget(this);
    choicesTable->setObjectName(QStringLiteral("choicesTable"));
    choicesTable->setSelectionMode(QAbstractItemView::SingleSelection);
    choicesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    choicesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    choicesTable->verticalHeader()->hide();
    top->addWidget(choicesTable, 1, 0);

    choiceGroup = new QFrame(this);
    choiceGroup->setObjectName(QStringLiteral("choiceGroup"));
    auto *details = new QVBoxLayout(choiceGroup);
    auto *textRow = new QHBoxLayout;
    choiceTextLabel = new QLabel(choiceGroup);
    choiceTextLabel->setObjectName(QStringLiteral("choiceTextLabel"));
    choiceText = new QLineEdit(choiceGroup);
    choiceText->setObjectName(QStringLiteral("choiceText"));
    choiceTextLabel->setBuddy(choiceText);
    textRow->addWidget(choiceTextLabel);
    textRow->addWidget(choiceText, 1);
    details->addLayout(textRow);
    choiceIsCorrect = new QCheckBox(choiceGroup);
    choiceIsCorrect->setObjectName(QStringLiteral("choiceIsCorrect"));
    details->addWidget(choiceIsCorrect);
    choiceExtractGroup = new QGroupBox(choiceGroup);
    choiceExtractGroup->setObjectName(QStringLiteral("choiceExtractGroup"));
    auto *extractLayout = new QVBoxLayout(choiceExtractGroup);
    extractDrillChoice = new TContentExtractedWidget(choiceExtractGroup);
    extractDrillChoice->setObjectName(QStringLiteral("extractDrillChoice"));
    extractLayout->addWidget(extractDrillChoice);
    details->addWidget(choiceExtractGroup);
    playGroup = new QGroupBox(choiceGroup);
    playGroup->setObjectName(QStringLiteral("playGroup"));
    auto *playColumn = new QVBoxLayout(playGroup);
    auto *play = new QHBoxLayout;
    playColumn->addLayout(play);
    extractResultPlay = new TContentExtractedWidget(playGroup);
    extractResultPlay->setObjectName(QStringLiteral("extractResultPlay"));
    playColumn->addWidget(extractResultPlay);
    // The ids are the values kept in resultPlayType. The same number goes to showResultExtract()
    // as the usage, where 0 hides the extract widget.
    radio(playGroup, play, m_resultPlayGroup, "playNone", 0);
    radio(playGroup, play, m_resultPlayGroup, "playNotation", 13);
    radio(playGroup, play, m_resultPlayGroup, "playAudio", 10);
    radio(playGroup, play, m_resultPlayGroup, "playMidi", 14);
    play->addStretch(1);
    details->addWidget(playGroup);
    displayGroup = new QGroupBox(choiceGroup);
    displayGroup->setObjectName(QStringLiteral("displayGroup"));
    auto *showColumn = new QVBoxLayout(displayGroup);
    auto *show = new QHBoxLayout;
    showColumn->addLayout(show);
    extractResultShow = new TContentExtractedWidget(displayGroup);
    extractResultShow->setObjectName(QStringLiteral("extractResultShow"));
    showColumn->addWidget(extractResultShow);
    // These ids are the values of resultShowType and work in the same way, with 0 for no result
    // display.
    radio(displayGroup, show, m_resultShowGroup, "showNone", 0);
    radio(displayGroup, show, m_resultShowGroup, "showNotation", 12);
    radio(displayGroup, show, m_resultShowGroup, "showImage", 11);
    show->addStretch(1);
    details->addWidget(displayGroup);
    details->addStretch(1);
    top->addWidget(choiceGroup, 1, 1);

    windowCaption2_2 = new QLabel(this);
    windowCaption2_2->setObjectName(QStringLiteral("windowCaption2_2"));
    windowCaption2_2->setProperty("style", QStringLiteral("heading1"));
    top->addWidget(windowCaption2_2, 2, 0, 1, 2);
    frameDrillOptions = new QFrame(this);
    frameDrillOptions->setObjectName(QStringLiteral("frameDrillOptions"));
    // The layout line above the notation and label boxes, so that the three fit a narrow screen.
    auto *options = new QGridLayout(frameDrillOptions);
    auto *positions = new QHBoxLayout;
    choicePositionRandom = new QCheckBox(frameDrillOptions);
    choicePositionRandom->setObjectName(QStringLiteral("choicePositionRandom"));
    columns = new QSpinBox(frameDrillOptions);
    columns->setObjectName(QStringLiteral("columns"));
    // The spin box limits what it is given: a stored 8 is shown as 6, and applyChoiceForm() would
    // then store 6.
    columns->setRange(1, 6);
    label_3 = new QLabel(frameDrillOptions);
    label_3->setObjectName(QStringLiteral("label_3"));
    positions->addWidget(choicePositionRandom);
    positions->addWidget(columns);
    positions->addWidget(label_3);
    positions->addStretch(1);
    options->addLayout(positions, 0, 0, 1, 3);
    notationOptionGroup = new QGroupBox(frameDrillOptions);
    notationOptionGroup->setObjectName(QStringLiteral("notationOptionGroup"));
    auto *notation = new QVBoxLayout(notationOptionGroup);
    // The ids are stored as choiceNotationOption. Id 2, playback without display, is the one that
    // enableShowLabels() treats apart.
    radio(notationOptionGroup, notation, m_notationOptionGroup, "notationShowAndPlay", 0);
    radio(notationOptionGroup, notation, m_notationOptionGroup, "notationShowOnly", 1);
    radio(notationOptionGroup, notation, m_notationOptionGroup, "notationPlayOnly", 2);
    notationShowPartNames = new QCheckBox(notationOptionGroup);
    notationShowPartNames->setObjectName(QStringLiteral("notationShowPartNames"));
    notation->addWidget(notationShowPartNames);
    options->addWidget(notationOptionGroup, 1, 0);
    groupBox = new QGroupBox(frameDrillOptions);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *labels = new QVBoxLayout(groupBox);
    drillShowLabels = new QCheckBox(groupBox);
    drillShowLabels->setObjectName(QStringLiteral("drillShowLabels"));
    labels->addWidget(drillShowLabels);
    drillLabelPositionGroup = new QFrame(groupBox);
    drillLabelPositionGroup->setObjectName(QStringLiteral("drillLabelPositionGroup"));
    auto *pos = new QHBoxLayout(drillLabelPositionGroup);
    pos->setContentsMargins(20, 0, 0, 0);
    // The ids are the stored label positions and differ from the screen order: below is 3 and
    // above is 2. No button has id 0, since a stored 0 means that no labels are shown.
    radio(drillLabelPositionGroup, pos, m_labelPositionGroup, "drillLabelLeft", 1);
    radio(drillLabelPositionGroup, pos, m_labelPositionGroup, "drillLabelBelow", 3);
    radio(drillLabelPositionGroup, pos, m_labelPositionGroup, "drillLabelAbove", 2);
    labels->addWidget(drillLabelPositionGroup);
    resultShowLabels = new QCheckBox(groupBox);
    resultShowLabels->setObjectName(QStringLiteral("resultShowLabels"));
    labels->addWidget(resultShowLabels);
    options->addWidget(groupBox, 1, 1);
    options->setColumnStretch(2, 1);
    top->addWidget(frameDrillOptions, 3, 0, 1, 2);
    top->setColumnStretch(0, 1);
    top->setColumnStretch(1, 1);
    top->setRowStretch(1, 1);

    connect(extractDrillChoice, &TContentExtractedWidget::extractSelected, this, &TAdminContentChoice::refreshRow);
    connect(btnHelp, &QToolButton::clicked, this, &TAdminContentChoice::on_btnHelp_clicked);
    connect(btnNew, &QToolButton::clicked, this, &TAdminContentChoice::on_btnNew_clicked);
    connect(btnDelete, &QToolButton::clicked, this, &TAdminContentChoice::on_btnDelete_clicked);
    connect(btnCopy, &QToolButton::clicked, this, &TAdminContentChoice::on_btnCopy_clicked);
    connect(btnUp, &QToolButton::clicked, this, &TAdminContentChoice::on_btnUp_clicked);
    connect(btnDown, &QToolButton::clicked, this, &TAdminContentChoice::on_btnDown_clicked);
    addButtonImages(this);
}

void TAdminContentChoice::retranslateUi()
{
    windowCaption2_2->setText(TAdminContentChoiceTexts::tr("Drill Options"));
    windowCaption->setText(TAdminContentChoiceTexts::tr("Choices"));
    windowCaption2->setText(TAdminContentChoiceTexts::tr("Choice Details"));
    btnNew->setToolTip(TAdminContentChoiceTexts::tr("New Choice"));
    btnDelete->setToolTip(TAdminContentChoiceTexts::tr("Delete Choice"));
    btnCopy->setToolTip(TAdminContentChoiceTexts::tr("Copy Choice"));
    btnUp->setToolTip(TAdminContentChoiceTexts::tr("Move Up"));
    btnDown->setToolTip(TAdminContentChoiceTexts::tr("Move Down"));
    btnHelp->setToolTip(TAdminContentChoiceTexts::tr("Help"));
    // The third header is provisional: loadQuestionOptions() replaces it with the name of the
    // resource type, or hides the column when choices have no resource.
    choicesTable->setHorizontalHeaderLabels({TAdminContentChoiceTexts::tr("Text"),
                                             TAdminContentChoiceTexts::tr("Correct"),
                                             TAdminContentChoiceTexts::tr("Resource")});
    choiceTextLabel->setText(TAdminContentChoiceTexts::tr("Text:"));
    choiceIsCorrect->setText(TAdminContentChoiceTexts::tr("Correct answer (you may have multiple)"));
    playGroup->setTitle(TAdminContentChoiceTexts::tr("Result Playback"));
    displayGroup->setTitle(TAdminContentChoiceTexts::tr("Result Display"));
    choicePositionRandom->setText(TAdminContentChoiceTexts::tr("Position answers randomly in"));
    label_3->setText(TAdminContentChoiceTexts::tr("columns"));
    notationOptionGroup->setTitle(TAdminContentChoiceTexts::tr("Notation"));
    notationShowPartNames->setText(TAdminContentChoiceTexts::tr("Show part names"));
    groupBox->setTitle(TAdminContentChoiceTexts::tr("Labels"));
    drillShowLabels->setText(TAdminContentChoiceTexts::tr("Display text labels in drill"));
    resultShowLabels->setText(TAdminContentChoiceTexts::tr("Display text labels in feedback"));
    for (const auto &c : captions)
        if (auto *b = findChild<QRadioButton *>(QLatin1String(c[0])))
            b->setText(TAdminContentChoiceTexts::tr(c[1]));
}

// A missing question counts as read-only, so code that has passed this test may use m_question.
bool TAdminContentChoice::canEdit() const { return m_question && m_question->canEdit(); }

// Takes a row counted from 0 and gives null outside the list, which covers the -1 of a table with
// no current row.
TQuestionChoice *TAdminContentChoice::choiceAt(int row) const
{
    if (!m_question || row < 0 || row >= m_question->choices.count())
        return nullptr;
    return m_question->choices.at(row);
}

// A choice may have no extract of this form's type, or one that cannot be found; both show as not
// selected.
QString TAdminContentChoice::resourceText(const TQuestionChoice *choice) const
{
    const TContentExtract *x = contentFileData().extractByNum(choice->extractNum(m_choiceType));
    return x ? x->name : tr("Not selected");
}

// Fills the options of the whole question and fits the form to the choice type, then lets
// refresh() fill the table and the current choice.
void TAdminContentChoice::loadQuestionOptions()
{
    m_refreshing = true;
    const bool editable = canEdit();
    for (QWidget *w : {static_cast<QWidget *>(choiceText), static_cast<QWidget *>(choiceIsCorrect),
                       static_cast<QWidget *>(frameDrillOptions)})
        w->setEnabled(editable);
    // Only the result buttons: a read-only question's result extracts can still be viewed and played.
    for (TButtonGroup *group : {m_resultPlayGroup, m_resultShowGroup})
        for (QAbstractButton *b : group->buttons())
            b->setEnabled(editable);
    auto *showAndPlay = findChild<QRadioButton *>(QStringLiteral("notationShowAndPlay"));
    // The button for option 0 may have been hidden by the constructor. An editable question is
    // then moved to option 1, so that a visible button is checked, and marked modified so that the
    // change gets saved.
    if (editable && m_choiceType == 3 && m_question->choiceNotationOption == 0 && showAndPlay->isHidden()) {
        m_question->choiceNotationOption = 1;
        m_question->modified = true;
    }
    notationOptionGroup->setVisible(m_choiceType == 3);
    m_notationOptionGroup->setCheckedId(m_question->choiceNotationOption);
    notationShowPartNames->setChecked(m_question->choiceNotationShowPartNames);
    choicePositionRandom->setChecked(m_question->choicePositionRandom);
    columns->setValue(m_question->choiceColumns);
    resultShowLabels->setChecked(m_question->resultShowLabels);
    if (m_choiceType != 0) {
        const QString name = contentFileData().typeName(m_choiceType);
        choicesTable->setColumnHidden(2, false);
        choicesTable->horizontalHeader()->setStretchLastSection(true);
        choicesTable->setHorizontalHeaderItem(2, new QTableWidgetItem(name));
        choiceExtractGroup->setTitle(name);
        choiceExtractGroup->show();
        // Types 1 and 4 offer a result display and type 2 a result playback; type 3 offers
        // neither. Choices without a resource, handled in the other branch, offer both.
        displayGroup->setVisible(m_choiceType == 1 || m_choiceType == 4);
        playGroup->setVisible(m_choiceType == 2);
        drillShowLabels->setEnabled(true);
        // drillShowLabels serves as flag and position in one: 0 leaves the box unchecked, while 3,
        // for example, checks it and selects the button for below.
        drillShowLabels->setChecked(m_question->drillShowLabels != 0);
        m_labelPositionGroup->setCheckedId(m_question->drillShowLabels);
        m_refreshing = false;
        enableShowLabels();
        m_refreshing = true;
    } else {
        choicesTable->horizontalHeader()->setStretchLastSection(false);
        choicesTable->setColumnHidden(2, true);
        choiceExtractGroup->hide();
        displayGroup->show();
        playGroup->show();
        // Without a resource the text is all there is to show, so the labels are forced on at
        // position 1 and cannot be changed. applyChoiceForm() reads this back as a stored value of
        // 1.
        drillShowLabels->setEnabled(false);
        drillShowLabels->setChecked(true);
        drillLabelPositionGroup->setEnabled(false);
        m_labelPositionGroup->setCheckedId(1);
    }
    m_refreshing = false;
    refresh();
}

// Rebuilds the table from the question's choices and selects the one numbered m_currentChoice.
// Callers set that number first to decide where the selection lands.
void TAdminContentChoice::refresh()
{
    m_refreshing = true;
    {
        TUpdatesLock lock(choicesTable);
        if (choicesTable->selectionModel()) {
            const QSignalBlocker blocker(choicesTable->selectionModel());
            choicesTable->selectionModel()->reset();
        }
        const int count = m_question ? m_question->choices.count() : 0;
        choicesTable->setRowCount(count);
        // The first row is the fallback when no choice has the wanted number, and -1 stands for an
        // empty table.
        int selectRow = count > 0 ? 0 : -1;
        for (int row = 0; row < count; ++row) {
            const TQuestionChoice *c = m_question->choices.at(row);
            if (c->choiceSeq == m_currentChoice)
                selectRow = row;
            choicesTable->setCell(row, 0, c->text, c->choiceSeq, false, false);
            QTableWidgetItem *correct = choicesTable->setCell(row, 1, c->isCorrect ? tr("Yes") : QString(),
                                                              c->choiceSeq, false, false);
            correct->setTextAlignment(Qt::AlignCenter);
            if (m_choiceType != 0)
                choicesTable->setCell(row, 2, resourceText(c), c->choiceSeq, false, false);
        }
        choicesTable->resizeColumnToContents(0);
        if (selectRow >= 0) {
            // The table's signals are blocked, so the current row changes without the row change
            // handler; showCurrentChoice() is called directly below instead.
            const QSignalBlocker blocker(choicesTable);
            choicesTable->setCurrentCell(selectRow, 0);
        }
    }
    m_refreshing = false;
    showCurrentChoice();
}

// Fills the form from the table's current row and discards what the fields held, so edits must
// have gone through applyChoiceForm() before.
void TAdminContentChoice::showCurrentChoice()
{
    m_refreshing = true;
    const int row = choicesTable->currentRow();
    // Set before the extract widgets are filled, because showResultExtract() reads it. With no
    // current row, -1 becomes 0, meaning no choice.
    m_currentChoice = row + 1;
    TQuestionChoice *c = choiceAt(row);
    choiceText->setText(c ? c->text : QString());
    choiceIsCorrect->setChecked(c && c->isCorrect);
    const int seq = c ? c->choiceSeq : 0;
    if (m_choiceType != 0)
        extractDrillChoice->setQuestion(m_session, c ? m_question : nullptr, m_choiceType, seq);
    m_resultPlayGroup->setCheckedId(c ? c->resultPlayType : 0);
    m_resultShowGroup->setCheckedId(c ? c->resultShowType : 0);
    showResultExtract(extractResultPlay, c ? c->resultPlayType : 0);
    showResultExtract(extractResultShow, c ? c->resultShowType : 0);
    const int rows = choicesTable->rowCount();
    const bool editable = canEdit();
    choiceGroup->setEnabled(rows > 0);
    btnNew->setEnabled(editable);
    btnDelete->setEnabled(editable && rows > 0);
    btnCopy->setEnabled(editable && rows > 0);
    // The first row cannot move up and the last cannot move down: with 3 rows, row 0 gets just
    // Down and row 2 just Up.
    btnUp->setEnabled(editable && rows > 0 && row > 0);
    btnDown->setEnabled(editable && rows > 0 && row >= 0 && row < rows - 1);
    m_refreshing = false;
}

// Copies the form into the records in memory without validating or writing to the database. It
// does nothing while the form is being filled, since the widgets may then hold a mix of two
// choices.
void TAdminContentChoice::applyChoiceForm()
{
    if (m_currentChoice <= 0 || m_refreshing || !canEdit())
        return;
    TContentQuestion *q = m_question;
    // Marks a record modified just when a value really differs, so leaving an untouched choice
    // causes no save.
    auto set = [](TDataRecord *record, auto &field, const auto &value) {
        if (field != value) {
            field = value;
            record->modified = true;
        }
    };
    // checkedId() is -1 when no button is checked; the stored option is then left alone.
    if (m_notationOptionGroup->checkedId() >= 0)
        set(q, q->choiceNotationOption, m_notationOptionGroup->checkedId());
    set(q, q->choiceNotationShowPartNames, notationShowPartNames->isChecked());
    set(q, q->choicePositionRandom, choicePositionRandom->isChecked());
    set(q, q->choiceColumns, columns->value());
    // The check box and the position are folded back into one number: checked with below gives 3,
    // unchecked gives 0, and checked without a position also gives 0.
    const int position = m_labelPositionGroup->checkedId();
    set(q, q->drillShowLabels, drillShowLabels->isChecked() && position > 0 ? position : 0);
    set(q, q->resultShowLabels, resultShowLabels->isChecked());
    if (TQuestionChoice *c = choiceAt(m_currentChoice - 1)) {
        set(c, c->text, choiceText->text());
        set(c, c->isCorrect, choiceIsCorrect->isChecked());
        // A stored value outside the groups checks no button: it is kept as stored.
        if (m_resultShowGroup->checkedId() >= 0)
            set(c, c->resultShowType, m_resultShowGroup->checkedId());
        if (m_resultPlayGroup->checkedId() >= 0)
            set(c, c->resultPlayType, m_resultPlayGroup->checkedId());
    }
}

// Hands the work to the question editor when this form was opened from one. Otherwise it saves in
// a transaction of its own, and an unmodified question counts as saved.
bool TAdminContentChoice::saveQuestion()
{
    if (m_questionEditor)
        return m_questionEditor->saveQuestion();
    if (!m_question || !m_question->isModified())
        return true;
    const QSqlDatabase db = m_session ? m_session->mainDatabase() : QSqlDatabase();
    // a save that does not commit leaves every change pending
    TSaveSnapshot kept;
    kept.keep(*m_question);
    TDbTransaction transaction(db);
    TSqlQuery query(db);
    TTaskResult result;
    if (!m_question->save(result, query)) {
        showError(TAdminContentQuestion::tr("We couldn't save question details."), result);
        return false;
    }
    if (!transaction.commit(result)) {
        kept.restore();
        showError(TAdminContentQuestion::tr("We couldn't commit question details."), result);
        return false;
    }
    return true;
}

// Brings the record up to date with the form, checks it and saves the question. True means the
// caller may move on. A read-only question or a form without a choice passes without a check, so
// its rows can still be browsed.
bool TAdminContentChoice::validateCurrentChoice()
{
    applyChoiceForm();
    if (m_currentChoice <= 0 || m_refreshing || !canEdit())
        return true;
    TQuestionChoice *c = choiceAt(m_currentChoice - 1);
    if (!c)
        return true;
    // The record is checked, not the fields, which is why applyChoiceForm() has to run first.
    const QString message = c->validate(m_question->choiceExtractType);
    if (!message.isEmpty()) {
        showWarning(message);
        return false;
    }
    return saveQuestion();
}

void TAdminContentChoice::enableShowLabels()
{
    if (m_choiceType == 0)
        return;
    const int option = m_notationOptionGroup->checkedId();
    const int type = m_question->choiceExtractType;
    // Part names matter just for notation that is displayed, so they are off for other types and
    // for playback without display.
    notationShowPartNames->setEnabled(type == 3 && option != 2);
    // In these cases the position cannot be chosen: shown labels are put at position 1 and hidden
    // ones have none. For example, type 3 with option 2 turns a chosen position 3 into 1.
    if (type == 1 || type == 4 || (type == 3 && option == 2)) {
        drillLabelPositionGroup->setEnabled(false);
        if (drillShowLabels->isChecked())
            m_labelPositionGroup->setCheckedId(1);
        else
            m_labelPositionGroup->uncheckAll();
        return;
    }
    drillLabelPositionGroup->setEnabled(drillShowLabels->isChecked());
    if (drillShowLabels->isChecked()) {
        // Ticking the box again after uncheckAll() finds no position, so 1 is the default; a
        // position already chosen is kept.
        if (m_labelPositionGroup->checkedId() < 0)
            m_labelPositionGroup->setCheckedId(1);
    } else {
        m_labelPositionGroup->uncheckAll();
    }
}

void TAdminContentChoice::on_choicesTable_currentItemChanged()
{
    if (m_refreshing)
        return;
    TAdminServices::stopAllSound();
    // m_currentChoice still names the choice being left, and that is the one validated and saved.
    // With no current row the check is skipped and the form is simply emptied.
    if (choicesTable->currentRow() < 0 || validateCurrentChoice())
        showCurrentChoice();
    else
        QTimer::singleShot(10, this, &TAdminContentChoice::reselect);
}

// Goes back to the choice that failed validation. What the user typed is not lost:
// applyChoiceForm() had already put it into the record, and showCurrentChoice() reads it from
// there.
void TAdminContentChoice::reselect()
{
    m_refreshing = true;
    if (choicesTable->selectionModel()) {
        const QSignalBlocker blocker(choicesTable->selectionModel());
        // Clears the current cell too. With the signals blocked here and m_refreshing set, the row
        // change handler does not validate a second time.
        choicesTable->selectionModel()->reset();
    }
    if (choicesTable->currentRow() == m_currentChoice - 1 || m_currentChoice > choicesTable->rowCount()) {
        m_refreshing = false;
        showCurrentChoice();
    } else {
        const QSignalBlocker blocker(choicesTable);
        choicesTable->setCurrentCell(m_currentChoice - 1, 0);
        m_refreshing = false;
        showCurrentChoice();
    }
    choiceText->setFocus();
}

// Keeps the table row in step with the form while the user edits. It reads the widgets and not the
// record, which takes the values later in applyChoiceForm().
void TAdminContentChoice::refreshRow()
{
    if (m_refreshing)
        return;
    // Choice numbers count from 1 and rows from 0, so choice 3 is drawn in row 2.
    const int row = m_currentChoice - 1;
    if (row < 0 || row >= choicesTable->rowCount())
        return;
    TUpdatesLock lock(choicesTable);
    choicesTable->setCell(row, 0, choiceText->text(), m_currentChoice, false, false);
    QTableWidgetItem *correct =
        choicesTable->setCell(row, 1, choiceIsCorrect->isChecked() ? tr("Yes") : QString(), m_currentChoice, false,
                              false);
    correct->setTextAlignment(Qt::AlignCenter);
    if (m_choiceType != 0)
        choicesTable->setCell(row, 2, extractDrillChoice->selectedExtractName(), m_currentChoice, false, false);
}

// A usage of 0 or less hides the widget, but it is still given the question with usage 0, so it
// does not keep the one it had. With no current choice the question passed is null.
void TAdminContentChoice::showResultExtract(TContentExtractedWidget *widget, int usage)
{
    widget->setVisible(usage > 0);
    widget->setQuestion(m_session, m_currentChoice > 0 ? m_question : nullptr, qMax(0, usage), m_currentChoice);
}

void TAdminContentChoice::on_btnNew_clicked()
{
    TAdminServices::stopAllSound();
    // The current choice must be valid and saved first, because refresh() below replaces what is
    // in the form.
    if (!validateCurrentChoice())
        return;
    auto *c = new TQuestionChoice;
    c->question = m_question;
    c->questionNum = m_question->questionNum;
    // The new choice exists just in memory for now. Its record is marked new, and a later save,
    // such as the one made on leaving the row, writes it.
    c->choiceSeq = m_question->nextChoiceSeq();
    c->text = tr("< New Choice >");
    c->isNew = true;
    m_question->choices.add(c);
    // refresh() looks for this number and so selects the new row.
    m_currentChoice = c->choiceSeq;
    refresh();
    choiceText->setFocus();
    choiceText->selectAll();
}

void TAdminContentChoice::on_btnCopy_clicked()
{
    const int row = choicesTable->currentRow();
    if (row < 0)
        return;
    TAdminServices::stopAllSound();
    // Also copies pending edits into the record, so the copy is made from what the form shows.
    if (!validateCurrentChoice())
        return;
    TQuestionChoice *copy = m_question->copyChoice(row);
    if (!copy)
        return;
    m_currentChoice = copy->choiceSeq;
    // Unlike a new choice, a copy is saved at once, without waiting for the row to be left.
    saveQuestion();
    refresh();
    choiceText->setFocus();
    choiceText->selectAll();
}

// Deletes after a question to the user. The form is not validated first, so a choice with invalid
// contents can be deleted too.
void TAdminContentChoice::on_btnDelete_clicked()
{
    TAdminServices::stopAllSound();
    if (!askYesNo(tr("Are you sure you wish to delete choice %1?").arg(m_currentChoice)))
        return;
    TLongRunningTask task(true, this, tr("Deleting choice"));
    TTaskResult result;
    if (m_question->deleteChoice(m_currentChoice, result, m_session ? m_session->mainDatabase() : QSqlDatabase())) {
        // The number is kept unless it is now beyond the end: deleting choice 4 of 4 leaves 3, the
        // new last one, and deleting a lone choice leaves 0.
        if (m_question->choices.count() < m_currentChoice)
            m_currentChoice = m_question->choices.count();
        refresh();
    } else {
        showError(tr("Unable to delete choice."), result);
    }
}

// Swaps two choices in the question and then in the table. The arguments are rows counted from 0,
// while swapChoices() takes choice numbers counted from 1.
void TAdminContentChoice::moveChoice(int from, int to)
{
    // Pending edits are saved before the swap. The second call covers a validation that passed
    // early without saving.
    if (!validateCurrentChoice() || !saveQuestion())
        return;
    TLongRunningTask task(true, this, tr("Moving choice"));
    TTaskResult result;
    if (!m_question->swapChoices(from + 1, to + 1, result,
                                 m_session ? m_session->mainDatabase() : QSqlDatabase())) {
        showError(tr("Unable to move choice."), result);
        return;
    }
    // The form still shows the moved choice, but its old number now belongs to the other one.
    // Without this, the row change below would write the form's text into the wrong record. The
    // handler then finds nothing to apply, and showCurrentChoice() sets the number from the new
    // row.
    m_currentChoice = -1;
    choicesTable->swapRows(from, to);
    choicesTable->setCurrentCell(to, 0);
}

void TAdminContentChoice::on_btnDown_clicked()
{
    const int row = choicesTable->currentRow();
    // There must be a row below: with 3 rows, rows 0 and 1 can move down and row 2 cannot.
    if (row < 0 || row >= choicesTable->rowCount() - 1)
        return;
    moveChoice(row, row + 1);
}

void TAdminContentChoice::on_btnUp_clicked()
{
    const int row = choicesTable->currentRow();
    if (row <= 0)
        return;
    moveChoice(row, row - 1);
}

// Changes just which extract is shown; the type itself is stored by applyChoiceForm().
void TAdminContentChoice::playType_clicked(int value) { showResultExtract(extractResultPlay, value); }

void TAdminContentChoice::showType_clicked(int value) { showResultExtract(extractResultShow, value); }

void TAdminContentChoice::on_btnHelp_clicked() { TAdminServices::showHelp(QStringLiteral("/admin/library_question.html")); }

// Takes over the last edits, then saves an editable question before the window closes. A read-only
// one closes without checks.
void TAdminContentChoice::closeEvent(QCloseEvent *event)
{
    TAdminServices::stopAllSound();
    applyChoiceForm();
    if (canEdit()) {
        // For a multiple choice question the whole set of choices is checked, not just the current
        // one. The user may still leave with a problem in it; choosing to return ignores the event
        // and keeps the form open, with the edits in the records but not yet saved.
        if (m_question->questionType == qtMultipleChoice) {
            const QString message = m_question->choices.validate(m_question->choiceExtractType);
            if (!message.isEmpty()
                && !askQuestionBox(this, tr("Validate choice"), message, TTaskResult(), tr("Exit choices"),
                                   tr("Return to choices"), QMessageBox::No)) {
                event->ignore();
                return;
            }
        }
        saveQuestion();
    }
    TKorvunForm::closeEvent(event);
}
