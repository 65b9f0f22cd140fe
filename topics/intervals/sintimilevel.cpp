/*
 * Holds the settings of an interval imitation level and the page that edits them. The level checks
 * itself, picks a singing direction for a pair and saves its own columns, while the interval
 * choices are stored apart as sub-levels under the level number. The editor copies values from the
 * level to its widgets in readLevel and back in writeLevel. Both classes rely on the level's
 * prepareRangeCheck, which turns the chosen intervals and directions into the span that the
 * starting note must leave room for.
 */
#include "topics/intervals/sintimilevel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/random.h"
#include "database/sqlquery.h"
#include "leveleditors/selectintervalsgrid.h"
#include "topics/intervals/sintsinlevel.h"

// The intervals on offer come from TSIntSinLevel, and the editor's harmonic test walks the same
// list, so the two stay in step.
TSIntImiLevel::TSIntImiLevel(QObject *parent) : TTopicLevel(parent)
{
    intervals.allowedIntervals = TSIntSinLevel::offeredIntervals();
    intervals.allowedGroups = {TLevelIntervalGroup::Ascending, TLevelIntervalGroup::Descending,
                               TLevelIntervalGroup::Harmonic};
}

// Returns an empty text when these tests pass and a message for the first one that fails. The
// directions matter only when a harmonic interval is chosen, since rising and falling ones fix
// their own.
QString TSIntImiLevel::check()
{
    if (intervals.choices.isEmpty())
        return tr("You must select at least one interval!");
    if (intervals.groupCount(TLevelIntervalGroup::Harmonic) > 0 && !intUp && !intDown)
        return tr("You must select at least one acceptable direction for singing back harmonic intervals.");
    // The range object holds span values from an earlier call, so they are refreshed before it is
    // asked.
    prepareRangeCheck();
    return startNoteRange.checkStartInRange();
}

// Rising pairs give 0 and falling pairs give 1 whatever the two flags say. For a harmonic pair,
// down alone gives 1, up alone gives 0, and with both set a coin toss decides; the toss is skipped
// when the flags already settle it.
int TSIntImiLevel::chooseDirection(int group) const
{
    if (group == TLevelIntervalGroup::Descending)
        return 1;
    if (group == TLevelIntervalGroup::Harmonic && intDown && (!intUp || randomBool()))
        return 1;
    return 0;
}

// Works out how far notes may lie from the starting note, and on which side. With a harmonic
// perfect fifth as the one choice and just intDown set, the span is 7 semitones, spanUp is false
// and spanDown is true. Call it again after the intervals or directions change.
void TSIntImiLevel::prepareRangeCheck()
{
    const bool harmonic = intervals.groupCount(TLevelIntervalGroup::Harmonic) > 0;
    startNoteRange.contentSpan = intervals.maxSemitones();
    startNoteRange.spanUp = intervals.groupCount(TLevelIntervalGroup::Ascending) > 0 || (harmonic && intUp);
    startNoteRange.spanDown = intervals.groupCount(TLevelIntervalGroup::Descending) > 0 || (harmonic && intDown);
}

// The column names must match those in readValues. The intervals are not bound here;
// writeSubLevels saves them.
void TSIntImiLevel::bindValues(TSqlQuery &query)
{
    startNoteRange.bind(query);
    query.bindBool(QStringLiteral("INT_UP"), intUp);
    query.bindBool(QStringLiteral("INT_DOWN"), intDown);
    query.bindBool(QStringLiteral("DISPLAY_NAME"), displayName);
}

void TSIntImiLevel::readValues(const TSqlQuery &query)
{
    startNoteRange.read(query);
    intUp = query.valueBool(QStringLiteral("INT_UP"));
    intDown = query.valueBool(QStringLiteral("INT_DOWN"));
    displayName = query.valueBool(QStringLiteral("DISPLAY_NAME"));
}

bool TSIntImiLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    // The choices are found by levelNum, so it must already hold this level's number.
    return intervals.readSubLevels(result, &batch, levelNum);
}

bool TSIntImiLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    return intervals.writeSubLevels(result, db, levelNum);
}

// ---------------------------------------------------------------------------

namespace {
struct TSIntImiEditFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSIntImiEditForm)
};
}

TSIntImiLevelEditor::TSIntImiLevelEditor(QWidget *parent)
    : TIntervalRangeLevelEditor("TSIntImiEditForm", QSize(510, 385), QSize(300, 300), 4, parent)
{
    QWidget *page = this->page();
    QGridLayout *grid = pageGrid();
    directionGroup = new QGroupBox(page);
    directionGroup->setObjectName(QStringLiteral("DirectionGroup"));
    auto *directions = new QVBoxLayout(directionGroup);
    directions->setObjectName(QStringLiteral("verticalLayout_4"));
    intUp = new QCheckBox(directionGroup);
    intUp->setObjectName(QStringLiteral("intUp"));
    intDown = new QCheckBox(directionGroup);
    intDown->setObjectName(QStringLiteral("intDown"));
    directions->addWidget(intUp);
    directions->addWidget(intDown);
    grid->addWidget(directionGroup, 0, 2);
    optionGroup = new QGroupBox(page);
    optionGroup->setObjectName(QStringLiteral("OptionGroup"));
    auto *options = new QVBoxLayout(optionGroup);
    options->setObjectName(QStringLiteral("verticalLayout_2"));
    displayNameCB = new QCheckBox(optionGroup);
    displayNameCB->setObjectName(QStringLiteral("DisplayNameCB"));
    displayNameCB->setChecked(true);
    options->addWidget(displayNameCB);
    grid->addWidget(optionGroup, 1, 2);
    addRangeButton(2);
    // Connected before any level is loaded, so changes in the grid reach the direction box from
    // the start.
    connect(intervals, &TSelectIntervalsGrid::intervalChanged, this, &TSIntImiLevelEditor::on_intervals_intervalChanged);
    retranslateUi();
}

void TSIntImiLevelEditor::retranslateUi()
{
    setTabText(0, TSIntImiEditFormTexts::tr("Custom Level"));
    directionGroup->setTitle(TSIntImiEditFormTexts::tr("Harmonic intervals can be sung..."));
    intUp->setText(TSIntImiEditFormTexts::tr("Bottom to top"));
    intDown->setText(TSIntImiEditFormTexts::tr("Top to bottom"));
    optionGroup->setTitle(TSIntImiEditFormTexts::tr("Options"));
    displayNameCB->setText(TSIntImiEditFormTexts::tr("Display interval name"));
    btnRangeStartNote->setText(TSIntImiEditFormTexts::tr("Range and Starting Note"));
}

void TSIntImiLevelEditor::readLevel()
{
    const TSIntImiLevel *lv = levelAs<TSIntImiLevel>();
    if (!lv)
        return;
    intDown->setChecked(lv->intDown);
    intUp->setChecked(lv->intUp);
    intervals->setIntervals(lv->intervals);
    displayNameCB->setChecked(lv->displayName);
    // Called directly so that the direction box fits the loaded level, whether or not filling the
    // grid sends the signal.
    on_intervals_intervalChanged();
}

void TSIntImiLevelEditor::writeLevel()
{
    TSIntImiLevel *lv = levelAs<TSIntImiLevel>();
    if (!lv)
        return;
    lv->intDown = intDown->isChecked();
    lv->intUp = intUp->isChecked();
    intervals->getIntervals(lv->intervals);
    lv->displayName = displayNameCB->isChecked();
}

// Disabling the box leaves its ticks as they are, and writeLevel still saves them, so they are
// back in use when a harmonic interval is ticked again.
void TSIntImiLevelEditor::on_intervals_intervalChanged()
{
    // Enabled while a harmonic cell that can be chosen is checked.
    bool harmonic = false;
    TSelectIntervalsGridController *grid = intervals->controller();
    for (int interval : TSIntSinLevel::offeredIntervals()) {
        // The controller or the cell may be null; either one counts as not checked.
        QTableWidgetItem *cell = grid ? grid->cell(TLevelIntervalGroup::Harmonic, interval) : nullptr;
        if (cell && TSelectIntervalsGridController::isEligible(cell) && cell->checkState() == Qt::Checked)
            harmonic = true;
    }
    directionGroup->setEnabled(harmonic);
}

TTopicLevel *TSIntImiLevelEditor::ownLevel() const
{
    return levelAs<TSIntImiLevel>();
}

// Works from the level's stored values and not from the widgets, so edits on the page count once
// writeLevel has copied them.
void TSIntImiLevelEditor::prepareRangeCheck()
{
    if (TSIntImiLevel *lv = levelAs<TSIntImiLevel>())
        lv->prepareRangeCheck();
}
