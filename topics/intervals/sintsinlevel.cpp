/*
 * Holds the settings of an interval singing level and the editor page that changes them. The level
 * checks its choices, stores the range values through the query and leaves intervals and
 * controllers to their own sub-level records. The editor copies intervals and controllers between
 * the level and its widgets with readLevel and writeLevel. Both check and the editor use
 * prepareRangeCheck to give the range block the width and directions it has to fit.
 */
#include "topics/intervals/sintsinlevel.h"

#include <QGridLayout>

#include "database/sqlquery.h"
#include "leveleditors/selectcontrollers.h"
#include "leveleditors/selectintervalsgrid.h"
#include "theory/interval.h"

using I = TIntervalNameClass;

// The list is built on the first call and shared afterwards, so the returned reference stays
// valid.
const QList<int> &TSIntSinLevel::offeredIntervals()
{
    static const QList<int> list = {I::intMin2, I::intMaj2, I::intMin3, I::intMaj3, I::intPer4, I::intTritone,
                                    I::intPer5, I::intMin6, I::intMaj6, I::intMin7, I::intMaj7, I::intPer8};
    return list;
}

// A new level allows all offered intervals in both directions and devices 0 to 3, but chooses no
// interval, so check rejects it until one is picked.
TSIntSinLevel::TSIntSinLevel(QObject *parent) : TTopicLevel(parent)
{
    intervals.allowedIntervals = offeredIntervals();
    intervals.allowedGroups = {TLevelIntervalGroup::Ascending, TLevelIntervalGroup::Descending};
    controllers.reset();
    for (int device = 0; device < 4; ++device)
        controllers.setAllowed(device, true);
    controllers.defaultController = -1;
    controllers.disableOtherEntry = false;
}

// Only range type 3 is checked here; other types pass with an empty text. The range's own message
// serves just as a pass or fail sign and is replaced by wording for singers. The caller must have
// filled in the span fields first.
QString TSIntSinLevel::singingRangeCheck(TStartNoteRange &range)
{
    if (range.rangeType() != 3)
        return QString();
    const QString text = range.startFixed ? range.checkStartNote() : range.checkRangeWidth();
    if (text.isEmpty())
        return QString();
    if (range.startFixed)
        return QCoreApplication::translate(
            "TSIntSinLevel", "The fixed starting note that you have selected needs to be changed.  The spot where "
                             "you have placed it won't allow the largest interval to fit within your range.");
    return QCoreApplication::translate("TSIntSinLevel",
                                       "The range that you have selected isn't large enough for your largest interval!");
}

QString TSIntSinLevel::check()
{
    if (intervals.choices.isEmpty())
        return tr("You must select at least one interval!");
    if (startNoteRange.rangeType() != 3)
        return QString();
    // The span fields follow from the chosen intervals, so they are refreshed right before the
    // check; otherwise it would judge an earlier choice.
    prepareRangeCheck();
    return singingRangeCheck(startNoteRange);
}

// One width serves both directions. With an ascending perfect fifth and a descending minor third
// chosen, the span is 7 semitones and both flags are true.
void TSIntSinLevel::prepareRangeCheck()
{
    startNoteRange.contentSpan = intervals.maxSemitones();
    startNoteRange.spanUp = intervals.groupCount(TLevelIntervalGroup::Ascending) > 0;
    startNoteRange.spanDown = intervals.groupCount(TLevelIntervalGroup::Descending) > 0;
}

void TSIntSinLevel::bindValues(TSqlQuery &query)
{
    startNoteRange.bind(query);
}

void TSIntSinLevel::readValues(const TSqlQuery &query)
{
    startNoteRange.read(query);
}

// If the intervals fail, the controllers are not read and the failure is returned; writeSubLevels
// stops in the same way.
bool TSIntSinLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    return intervals.readSubLevels(result, &batch, levelNum) && controllers.read(result, batch, levelNum);
}

bool TSIntSinLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    return intervals.writeSubLevels(result, db, levelNum) && controllers.write(result, db, levelNum);
}

// ---------------------------------------------------------------------------

namespace {
struct TSIntSinEditFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSIntSinEditForm)
};
}

TSIntSinLevelEditor::TSIntSinLevelEditor(QWidget *parent)
    : TIntervalRangeLevelEditor("TSIntSinEditForm", QSize(548, 399), QSize(250, 300), 3, parent)
{
    // The this-> is needed: inside its own initializer the name page already means the local
    // variable.
    QWidget *page = this->page();
    QGridLayout *grid = pageGrid();
    selectControllers = new TSelectControllers(page);
    selectControllers->setObjectName(QStringLiteral("selectControllers"));
    selectControllers->setShowMidiIn(false);
    selectControllers->setShowDisable(false);
    grid->addWidget(selectControllers, 0, 2);
    addRangeButton(1);
    // The titles are set last, once the controller box and the range button can take them.
    retranslateUi();
}

void TSIntSinLevelEditor::retranslateUi()
{
    setTabText(0, TSIntSinEditFormTexts::tr("Custom Level"));
    selectControllers->setTitle(TSIntSinEditFormTexts::tr("Show notes on (optional)"));
    btnRangeStartNote->setText(TSIntSinEditFormTexts::tr("Range and Starting Note"));
}

// Leaves the widgets untouched when the level is not an interval singing level.
void TSIntSinLevelEditor::readLevel()
{
    const TSIntSinLevel *lv = levelAs<TSIntSinLevel>();
    if (!lv)
        return;
    intervals->setIntervals(lv->intervals);
    selectControllers->setControllers(lv->controllers);
}

void TSIntSinLevelEditor::writeLevel()
{
    TSIntSinLevel *lv = levelAs<TSIntSinLevel>();
    if (!lv)
        return;
    intervals->getIntervals(lv->intervals);
    selectControllers->getControllers(lv->controllers);
}

TTopicLevel *TSIntSinLevelEditor::ownLevel() const
{
    return levelAs<TSIntSinLevel>();
}

// Works from the intervals stored in the level, not from the grid, so a new choice counts only
// after writeLevel has copied it.
void TSIntSinLevelEditor::prepareRangeCheck()
{
    if (TSIntSinLevel *lv = levelAs<TSIntSinLevel>())
        lv->prepareRangeCheck();
}
