/*
 * Edits the allowed beat groupings of each time signature on a private copy of the record's lists.
 * Choosing another time signature stores and checks the ticks of the current one, then rebuilds
 * the check list for the new one; a failed check restores the old selection. setOptions starts the
 * cycle, and getOptions writes the lists back after a final check. Two flags steer it: updating
 * silences signals raised by code, and marksChanged tells edited ticks from ones merely viewed.
 */
#include "courses/editors/syllabusoptionstimesig.h"

#include "drills/drilloptions.h"
#include "theory/duration.h"
#include "widgets/checkboxlist.h"
#include "widgets/forms.h"
#include "widgets/listwidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

TSyllabusOptionsTimeSigWidget::TSyllabusOptionsTimeSigWidget(QWidget *parent) : QWidget(parent)
{
    updating = true;
    setObjectName(QStringLiteral("syllabusOptionsTimeSigWidget"));
    resize(554, 413);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    timeSigList = new TListWidget(this);
    timeSigList->setObjectName(QStringLiteral("timeSigList"));
    timeSigList->setMinimumWidth(100);
    layout->addWidget(timeSigList);
    groupBoxGroupings = new QGroupBox(this);
    groupBoxGroupings->setObjectName(QStringLiteral("groupBoxGroupings"));
    auto *group = new QVBoxLayout(groupBoxGroupings);
    beamGroupList = new TCheckBoxList(groupBoxGroupings);
    beamGroupList->setObjectName(QStringLiteral("beamGroupList"));
    beamGroupList->setMinimumHeight(160);
    beamGroupList->setFrameShape(QFrame::NoFrame);
    group->addWidget(beamGroupList);
    layout->addWidget(groupBoxGroupings, 1);
    // Connected by hand because groupingChanged does not have the on_ name that connectSlotsByName
    // looks for.
    connect(beamGroupList, &QListWidget::itemChanged, this, &TSyllabusOptionsTimeSigWidget::groupingChanged);
    QMetaObject::connectSlotsByName(this);
    retranslate();
    updating = false;
}

TSyllabusOptionsTimeSigWidget::~TSyllabusOptionsTimeSigWidget() = default;

void TSyllabusOptionsTimeSigWidget::retranslate()
{
    groupBoxGroupings->setTitle(QCoreApplication::translate("syllabusOptionsTimeSigWidget", "Groupings"));
    refreshTimeSigList();
}

void TSyllabusOptionsTimeSigWidget::refreshTimeSigList()
{
    const bool was = updating;
    updating = true;
    // Clearing the list loses the selection, so the time signature is remembered here and selected
    // again by value after the refill.
    const TTimeSig keep = currentTimeSig;
    timeSigList->clearItems();
    for (const TIntText &item : timeSigData().timeSigItemList())
        timeSigList->addValueItem(item.text, item.value, false, false);
    if (keep != TTimeSigClass::tsNone)
        timeSigList->setCurrentValue(int(keep));
    updating = was;
    if (keep != TTimeSigClass::tsNone)
        showTimeSig();
}

void TSyllabusOptionsTimeSigWidget::groupingChanged()
{
    if (!updating)
        marksChanged = true;
}

void TSyllabusOptionsTimeSigWidget::showTimeSig()
{
    // A value outside 0 to NUM_TIME_SIGS_EXCL_NONE_MIXED - 1 becomes tsNone, so timeSigItem below
    // is not asked for such a value.
    const int value = timeSigList->currentValue(int(TTimeSigClass::tsNone));
    currentTimeSig = value >= 0 && value < TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED ? TTimeSig(value)
                                                                                       : TTimeSigClass::tsNone;
    marksChanged = false;
    if (currentTimeSig == TTimeSigClass::tsNone)
        return;
    // Filling the list can raise itemChanged; with the flag set, groupingChanged does not take
    // that for an edit.
    updating = true;
    const TTimeSigItem &item = timeSigData().timeSigItem(currentTimeSig);
    beamGroupList->clearItems();
    const QList<int> enabled = groupings.value(currentTimeSig);
    for (const TIntText &g : item.groupingItems(true))
        beamGroupList->addValueItem(g.text, g.value, enabled.contains(g.value), true);
    beamGroupList->showFirstChecked();
    // A beat type of 16 is named in the title as such; any other value uses the tag for 8.
    const QString tag = item.beatType == 16 ? QStringLiteral("[[ duration=16 plural ]]")
                                            : QStringLiteral("[[ duration=8 plural ]]");
    groupBoxGroupings->setTitle(
        tr("Groupings (%1)").arg(TDuration::expandDurationTags(tag, rhythmUS ? 1 : 0)));
    updating = false;
}

bool TSyllabusOptionsTimeSigWidget::storeTimeSig(bool finalCheck)
{
    if (currentTimeSig == TTimeSigClass::tsNone)
        return true;
    // merely viewing a time signature without a list writes none
    if (marksChanged || groupings.contains(currentTimeSig))
        groupings.insert(currentTimeSig, beamGroupList->checkedValues());
    // The check works on a full copy of the lists with plain int keys, not on the record, which
    // stays untouched if it fails.
    TTimeSigOptions check;
    for (auto it = groupings.cbegin(); it != groupings.cend(); ++it)
        check.enabledGroupings.insert(int(it.key()), it.value());
    // The time signature on screen is checked first, so its own message wins. One without a list
    // is not checked and passes. The loop below stops at the first message.
    QString message = groupings.contains(currentTimeSig) ? check.checkTimeSig(currentTimeSig) : QString();
    // the final check covers the time signatures that have a list
    for (auto it = groupings.cbegin(); message.isEmpty() && finalCheck && it != groupings.cend(); ++it)
        message = check.checkTimeSig(int(it.key()));
    if (!message.isEmpty()) {
        showWarningBox(this, tr("Time Signatures"), message);
        return false;
    }
    return true;
}

void TSyllabusOptionsTimeSigWidget::on_timeSigList_currentItemChanged(QListWidgetItem *current,
                                                                     QListWidgetItem *previous)
{
    Q_UNUSED(current);
    if (updating)
        return;
    // Storing is skipped when the item being left is not the time signature on show, as after
    // setOptions, whose reset makes the ticks on screen outdated. A refused change is undone from
    // the event loop, once the list has finished its own change.
    if (itemValue(previous, int(TTimeSigClass::tsNone)) != int(currentTimeSig) || storeTimeSig(false))
        showTimeSig();
    else
        QTimer::singleShot(0, this, &TSyllabusOptionsTimeSigWidget::reselectTimeSig);
}

void TSyllabusOptionsTimeSigWidget::reselectTimeSig()
{
    if (currentTimeSig == TTimeSigClass::tsNone)
        return;
    updating = true;
    timeSigList->setCurrentValue(int(currentTimeSig));
    updating = false;
}

void TSyllabusOptionsTimeSigWidget::setOptions(const TDrillOptions &record)
{
    groupings = record.groupings;
    // Set before anything is shown, because showTimeSig uses it for the group title.
    rhythmUS = record.rhythmUS;
    currentTimeSig = TTimeSigClass::tsNone;
    marksChanged = false;
    // With row 0 already current the list would emit no signal, so the display is refreshed
    // directly.
    if (timeSigList->count() == 0 || timeSigList->currentRow() == 0) {
        showTimeSig();
    } else {
        timeSigList->setCurrentRow(0);
        timeSigList->scrollToItem(timeSigList->item(0));
    }
}

bool TSyllabusOptionsTimeSigWidget::getOptions(TDrillOptions &record)
{
    if (!storeTimeSig(true))
        return false;
    // A viewed time signature without a list adds no entry, so the maps compare equal and the
    // record is not marked.
    if (groupings != record.groupings) {
        record.groupings = groupings;
        record.groupingsModified = true;
    }
    return true;
}
