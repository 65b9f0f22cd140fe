/*
 * Edits an interval recognition level: its intervals, answer devices, melody context and starting
 * note. readLevel splits the level's intervals into a simple and a compound block, one for each
 * grid, and writeLevel joins the choices again. context_clicked keeps the widgets consistent with
 * the chosen context, after loading as well as after a click. Choosing a fixed starting note first
 * writes the widgets to the level, because the range is worked out from there.
 */
#include "topics/intervals/sintrecleveleditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "widgets/forms.h"
#include "leveleditors/selectcontrollers.h"
#include "leveleditors/selectintervalsgrid.h"
#include "theory/interval.h"
#include "topics/intervals/sintreclevel.h"

namespace {
// Holds the one dialog function shared by all editors. Returning a reference lets
// setStartNoteDialog assign through it; the value is null until then.
TSIntRecLevelEditor::TStartNoteDialog &startNoteDialog()
{
    static TSIntRecLevelEditor::TStartNoteDialog dialog = nullptr;
    return dialog;
}

struct TFrmSIntRecLevelEditTexts
{
    Q_DECLARE_TR_FUNCTIONS(frmS_IntRecLevelEdit)
};
}

// Sets the function that asks for the fixed starting note. Without one, on_startFixed_clicked
// falls back to a random start.
void TSIntRecLevelEditor::setStartNoteDialog(TStartNoteDialog dialog)
{
    startNoteDialog() = dialog;
}

// Builds the page with the two grids side by side, each spanning three rows, and the three option
// boxes stacked in the third column. The texts come last, as retranslateUi needs the tab to exist.
TSIntRecLevelEditor::TSIntRecLevelEditor(QWidget *parent) : TLevelEditor(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("frmS_IntRecLevelEdit"));
    resize(939, 599);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("customPage"));
    auto *grid = new QGridLayout(page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // Scales the minimum grid size with the screen's resolution, taking 96 dots per inch as 1. At
    // 120 the factor is 1.25, so 300 by 360 becomes 375 by 450.
    const double scale = (screen() ? screen()->logicalDotsPerInch() : 96.0) / 96.0;

    intervalsSimple = new TSelectIntervalsGrid(page);
    intervalsSimple->setObjectName(QStringLiteral("intervalsSimple"));
    intervalsCompound = new TSelectIntervalsGrid(page);
    intervalsCompound->setObjectName(QStringLiteral("intervalsCompound"));
    for (TSelectIntervalsGrid *g : {intervalsSimple, intervalsCompound})
        g->setMinimumSize(int(300 * scale), int(360 * scale));
    grid->addWidget(intervalsSimple, 0, 0, 3, 1);
    grid->addWidget(intervalsCompound, 0, 1, 3, 1);

    selectControllers = new TSelectControllers(page);
    selectControllers->setObjectName(QStringLiteral("selectControllers"));
    grid->addWidget(selectControllers, 0, 2);

    contextBox = new QGroupBox(page);
    contextBox->setObjectName(QStringLiteral("contextBox"));
    auto *context = new QVBoxLayout(contextBox);
    context->setObjectName(QStringLiteral("verticalLayout_3"));
    contextAlone = new QRadioButton(contextBox);
    contextAlone->setObjectName(QStringLiteral("contextAlone"));
    contextMelody = new QRadioButton(contextBox);
    contextMelody->setObjectName(QStringLiteral("contextMelody"));
    melodyStart = new QCheckBox(contextBox);
    melodyStart->setObjectName(QStringLiteral("melodyStart"));
    melodyEnd = new QCheckBox(contextBox);
    melodyEnd->setObjectName(QStringLiteral("melodyEnd"));
    // Both ends start disabled and are switched on by context_clicked when the melody context is
    // chosen.
    for (QCheckBox *b : {melodyStart, melodyEnd}) {
        b->setEnabled(false);
        b->setStyleSheet(QStringLiteral("margin-left: 20px;"));
    }
    context->addWidget(contextAlone);
    context->addWidget(contextMelody);
    context->addWidget(melodyStart);
    context->addWidget(melodyEnd);
    grid->addWidget(contextBox, 1, 2);

    startNoteBox = new QGroupBox(page);
    startNoteBox->setObjectName(QStringLiteral("startNoteBox"));
    auto *start = new QVBoxLayout(startNoteBox);
    start->setObjectName(QStringLiteral("verticalLayout_2"));
    startRandom = new QRadioButton(startNoteBox);
    startRandom->setObjectName(QStringLiteral("startRandom"));
    startFixed = new QRadioButton(startNoteBox);
    startFixed->setObjectName(QStringLiteral("startFixed"));
    start->addWidget(startRandom);
    start->addWidget(startFixed);
    grid->addWidget(startNoteBox, 2, 2);

    addTab(page, QString());

    contextGroup = new QButtonGroup(this);
    contextGroup->addButton(contextAlone);
    contextGroup->addButton(contextMelody);
    // The slot ignores the button id and reads the radio buttons itself, which is why readLevel
    // can call it too.
    connect(contextGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TSIntRecLevelEditor::context_clicked);
    connect(startFixed, &QRadioButton::clicked, this, &TSIntRecLevelEditor::on_startFixed_clicked);
    for (TSelectIntervalsGrid *g : {intervalsSimple, intervalsCompound})
        connect(g, &TSelectIntervalsGrid::disabledCellClicked, this, &TSIntRecLevelEditor::explainDisabledCell);
    retranslateUi();
}

void TSIntRecLevelEditor::retranslateUi()
{
    setTabText(0, TFrmSIntRecLevelEditTexts::tr("Custom Level"));
    intervalsSimple->setTitle(TFrmSIntRecLevelEditTexts::tr("Simple intervals"));
    intervalsCompound->setTitle(TFrmSIntRecLevelEditTexts::tr("Compound intervals"));
    contextBox->setTitle(TFrmSIntRecLevelEditTexts::tr("Context"));
    contextAlone->setText(TFrmSIntRecLevelEditTexts::tr("Alone"));
    contextMelody->setText(TFrmSIntRecLevelEditTexts::tr("At the start or end of a melody"));
    melodyStart->setText(TFrmSIntRecLevelEditTexts::tr("Start of a melody"));
    melodyEnd->setText(TFrmSIntRecLevelEditTexts::tr("End of a melody"));
    startNoteBox->setTitle(TFrmSIntRecLevelEditTexts::tr("Starting Note"));
    startRandom->setText(TFrmSIntRecLevelEditTexts::tr("Random"));
    startFixed->setText(TFrmSIntRecLevelEditTexts::tr("Fixed"));
}

// Loads the level into the widgets.
void TSIntRecLevelEditor::readLevel()
{
    const TSIntRecLevel *lv = levelAs<TSIntRecLevel>();
    if (!lv)
        return;
    // The blocks are members and are filled by appending, so they are emptied first; otherwise a
    // second load would add to the intervals of the first.
    simpleBlock = TLevelIntervalGroup();
    compoundBlock = TLevelIntervalGroup();
    simpleBlock.allowedGroups = compoundBlock.allowedGroups = lv->intervals.allowedGroups;
    // Allowed intervals and choices are split by the same test, so a choice ends up in the block
    // whose grid offers its interval.
    for (int interval : lv->intervals.allowedIntervals)
        (isCompoundInterval(interval) ? compoundBlock : simpleBlock).allowedIntervals.append(interval);
    for (const TIntervalChoice &c : lv->intervals.choices)
        (isCompoundInterval(c.interval) ? compoundBlock : simpleBlock).choices.append(c);
    // Both buttons of a pair are set because a checked exclusive button ignores setChecked(false).
    // The switch is made by whichever call passes true.
    contextAlone->setChecked(!lv->melody);
    contextMelody->setChecked(lv->melody);
    melodyEnd->setChecked(lv->melodyEnd);
    melodyStart->setChecked(lv->melodyStart);
    startFixed->setChecked(lv->startNoteRange.startFixed);
    startRandom->setChecked(!lv->startNoteRange.startFixed);
    intervalsSimple->setIntervals(simpleBlock);
    intervalsCompound->setIntervals(compoundBlock);
    selectControllers->setControllers(lv->controllers);
    // Setting buttons from code does not emit the clicked signals, so the context rules are
    // applied by hand, after the grids and devices have their values.
    context_clicked();
}

// Copies the widgets back to the level. The melody ends are written even when intervals are asked
// alone, which keeps the stored choice; the level's check looks at them only if melody is set.
void TSIntRecLevelEditor::writeLevel()
{
    TSIntRecLevel *lv = levelAs<TSIntRecLevel>();
    if (!lv)
        return;
    lv->melody = contextMelody->isChecked();
    lv->melodyEnd = melodyEnd->isChecked();
    lv->melodyStart = melodyStart->isChecked();
    lv->startNoteRange.startFixed = startFixed->isChecked();
    // The blocks are refreshed from the grids before their choices are joined below.
    intervalsSimple->getIntervals(simpleBlock);
    intervalsCompound->getIntervals(compoundBlock);
    selectControllers->getControllers(lv->controllers);
    // Only the choices are replaced, simple ones first; the allowed intervals and groups of the
    // level stay as they were.
    lv->intervals.choices = simpleBlock.choices + compoundBlock.choices;
}

// Applies the limits of the melody context: no harmonic or compound intervals, no solfege and no
// fixed starting note. Choosing the alone context lifts them again.
void TSIntRecLevelEditor::context_clicked()
{
    const bool alone = contextAlone->isChecked();
    intervalsSimple->setGroupEnabled(TLevelIntervalGroup::Harmonic, alone);
    intervalsCompound->setCompoundEnabled(alone);
    selectControllers->setSolfegeAllowed(alone);
    startFixed->setEnabled(alone);
    // A disabled button can still be checked, and writeLevel would store it, so the selection is
    // moved to random. Going back to the alone context does not bring the fixed start back.
    if (!alone)
        startRandom->setChecked(true);
    melodyStart->setEnabled(!alone);
    melodyEnd->setEnabled(!alone);
    // a melody needs an end; intervals alone keep the stored choice
    if (!alone && !melodyStart->isChecked() && !melodyEnd->isChecked())
        melodyStart->setChecked(true);
}

// Cells are only switched off by the melody context.
void TSIntRecLevelEditor::explainDisabledCell(int group, int interval)
{
    // Alone, there is no context rule to explain.
    if (contextAlone->isChecked())
        return;
    // The compound test comes first, so a compound harmonic cell gets the compound message. A
    // simple cell of another group gets an empty text and no box is shown.
    const QString text = isCompoundInterval(interval)
                             ? QCoreApplication::translate(
                                   "TSIntRecLevelEditor",
                                   "Compound intervals are only asked alone, not at the start or end of a "
                                   "melody.\n\nChoose \"Alone\" under Context to select them.")
                         : group == TLevelIntervalGroup::Harmonic
                             ? QCoreApplication::translate(
                                   "TSIntRecLevelEditor",
                                   "Harmonic intervals are only asked alone, not at the start or end of a "
                                   "melody.\n\nChoose \"Alone\" under Context to select them.")
                             : QString();
    if (!text.isEmpty())
        showInformationBox(this, QCoreApplication::translate("TSIntRecLevelEditor", "Interval selection"), text);
}

// Runs on a click on the fixed option, also when it is already selected, so the same path serves
// to choose a note and to change it.
void TSIntRecLevelEditor::on_startFixed_clicked()
{
    TSIntRecLevel *lv = levelAs<TSIntRecLevel>();
    if (!lv)
        return;
    // Order matters here: the widgets go to the level, updateRangeInfo derives the range from
    // them, and only then is the width tested. Otherwise the test would use the intervals from
    // before the latest edits.
    writeLevel();
    lv->updateRangeInfo();
    // A non-empty text means the range is too wide. Only that fact is used, as the box below has
    // its own wording.
    if (!lv->startNoteRange.checkRangeWidth().isEmpty()) {
        showWarningBox(this, QCoreApplication::translate("TSIntRecLevelEditor", "Interval selection"),
                       QCoreApplication::translate(
                           "TSIntRecLevelEditor",
                           "You can't select a fixed starting note or change your fixed starting note, as the "
                           "options you've chosen will result in a range that is too large.\n\nYou will need to "
                           "change some of your intervals, or select a different combination of Ascending and "
                           "Descending."));
        startRandom->setChecked(true);
        return;
    }
    // The function is tested before it is called. If none is set, or it returns false, the
    // selection goes back to random, even if a fixed note had been chosen earlier.
    const bool chosen = startNoteDialog() && startNoteDialog()(lv->startNoteRange, this);
    if (!chosen)
        startRandom->setChecked(true);
}
