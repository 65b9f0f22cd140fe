/*
 * Edits the time limits, alert types and warning times of a course as a whole and of its entries.
 * setCourse takes a pointer to the entry list and builds one tree row per entry; the entry
 * controls then write straight into that list for the selected rows. Values for the whole course
 * stay in their controls until getCourse copies them out. Records hold seconds while the controls
 * show minutes, and 0 means no limit. Two flags keep the handlers quiet while code fills the
 * widgets: loading stops the tree's selection slot and updating stops the combo boxes' slot.
 */
#include "courses/editors/coursetimelimiteditor.h"
#include "settings/programsettings.h"

#include "courses/courselist.h"
#include "session/appsession.h"
#include "theory/duration.h"
#include "widgets/combobox.h"
#include "widgets/treewidget.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// In minutes: the normal end of the time limit lists. fillMinutesCombo can add one larger stored
// value after it.
const int maxMinutes = 180;
}

// Offers the minutes from first to last and selects one of them. With first 5, last 180 and
// selected 200, the list ends with an extra row for 200. If first is above last, the loop adds
// nothing, leaving just Unlimited and the extra row, where they apply. A selected value missing
// from the list falls back to the first row.
void fillMinutesCombo(TComboBox *combo, int first, int last, int selected, bool withUnlimited)
{
    TValueNameList list;
    // Value 0 stands for no limit. This is a free function without tr(), so the translation
    // context is named in full.
    if (withUnlimited)
        list << TValueName(0, QCoreApplication::translate("TCourseTimeLimitEditor", "Unlimited"));
    for (int m = first; m <= last; ++m)
        list << TValueName(m, QString::number(m));
    // a stored value beyond the list keeps a row, so showing it never loses it
    if (selected > last && selected > 0)
        list << TValueName(selected, QString::number(selected));
    // A negative row means that selected is not in the list, for example 0 in a warning list that
    // starts at 1; the first row is then chosen so that the box is not left blank.
    const int row = combo->setList(list, selected, -1);
    if (row < 0 && combo->count() > 0)
        combo->setCurrentIndex(0);
}

TCourseTimeLimitEditor::TCourseTimeLimitEditor(TAppSession *session, QWidget *parent)
    : TKorvunForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      session(session)
{
    // Both guards are up while the form is built, because filling the connected combo boxes below
    // would otherwise set off their slots.
    loading = updating = true;
    alertTypes = timerAlertTypes();
    setObjectName(QStringLiteral("CourseTimeLimitEditor"));
    buildForm();
    labelTestInfo->clear();
    timerTree->setAttribute(Qt::WA_MacShowFocusRect, false);
    timerSummary->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The legend labels take their colours from TCourseEntry, whose colour() also paints the rows
    // in drawRow, so the two need no separate table here.
    auto colour = [](QLabel *label, int kind) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, TCourseEntry::kindColour(kind));
        label->setPalette(p);
    };
    colour(legendLesson, TCourseEntry::ekLesson);
    colour(legendDrill, TCourseEntry::ekLevelDrill);
    colour(legendTest, TCourseEntry::ekTest);
    colour(legendDisplay, TCourseEntry::ekDisplay);
    TValueNameList alerts;
    for (const auto &a : qAsConst(alertTypes))
        alerts << TValueName(a.first, a.second);
    alertTypeEntry->setList(alerts, 0, -1);
    alertTypeWhole->setList(alerts, 0, -1);
    fillMinutesCombo(timeLimitEntry, 1, maxMinutes, 0, true);
    // The overall controls share this slot with the entry controls because a change in either
    // group can alter the ranges and enabled states that refreshControls sets. QOverload picks the
    // int form of the signal, which Qt 5 also has with text.
    for (TComboBox *c : {timeLimitEntry, alertTypeEntry, warningTimeEntry, timeLimitWhole, alertTypeWhole,
                         warningTimeWhole})
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TCourseTimeLimitEditor::entry_changed);
    connect(timerTree->header(), &QHeaderView::sectionResized, this, &TCourseTimeLimitEditor::entrySectionResized);
    connect(timerTree, &QTreeWidget::itemSelectionChanged, this,
            &TCourseTimeLimitEditor::on_timerTree_itemSelectionChanged);

    const QStringList titles = {tr("#"), tr("Entry"), tr("Time Limit"), tr("Alert Type"), tr("Warning")};
    // Kept outside any tree, because setHeaderItem takes ownership of the item it is given. The
    // constructor and setCourse hand over clones, and the destructor deletes this one.
    headerTemplate = new QTreeWidgetItem;
    for (int i = 0; i < titles.size(); ++i) {
        headerTemplate->setText(i, titles.at(i));
        headerTemplate->setTextAlignment(i, i == 4 ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignCenter));
    }
    headerTemplate->setSizeHint(1, QSize(200, 24));
    for (TTreeWidget *tree : {timerTree, timerSummary}) {
        tree->setColumnCount(5);
        QHeaderView *h = tree->header();
        h->setStretchLastSection(false);
        // Fixed stops the user from dragging sections, yet resizeSection still works from code,
        // which the fitting below and the summary's column matching rely on.
        h->setSectionResizeMode(QHeaderView::Fixed);
        // the summary follows the entry tree's sections
        if (tree == timerTree)
            h->setSectionResizeMode(1, QHeaderView::Stretch);
        h->resizeSection(0, 30);
        h->resizeSection(2, 60);
        h->resizeSection(3, 120);
        h->resizeSection(4, 60);
    }
    timerTree->setHeaderItem(headerTemplate->clone());
    // Column 1 is left out because it stretches over whatever width the others leave.
    for (int c : {0, 2, 3, 4})
        timerTree->fitColumnToHeader(c);
    // the alert column holds the longest alert name of the language
    int alertWidth = timerTree->header()->sectionSize(3);
    // Takes the widest of the header and the names, with 16 pixels added to each name: a header of
    // 120 and a name of 130 give 146.
    for (const auto &alert : qAsConst(alertTypes))
        alertWidth = qMax(alertWidth, timerTree->fontMetrics().horizontalAdvance(alert.second) + 16);
    timerTree->header()->resizeSection(3, alertWidth);
    // The summary tree has no rows. Its header item is the total line itself, and refreshControls
    // writes the minutes into column 2.
    auto *summaryHeader = new QTreeWidgetItem;
    summaryHeader->setText(1, tr("Total entry limit"));
    summaryHeader->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    timerSummary->setHeaderItem(summaryHeader);
    // Just high enough for that one header line, whatever the font.
    timerSummary->setFixedHeight(timerSummary->fontMetrics().height() + 15);
    // Copies the starting widths; later changes arrive through entrySectionResized.
    for (int c = 0; c < 5; ++c)
        timerSummary->header()->resizeSection(c, timerTree->header()->sectionSize(c));
    setPreferredSize(800, 429);
    setMinimumWidth(800);
    // From here on, user changes reach the slots.
    loading = updating = false;
}

TCourseTimeLimitEditor::~TCourseTimeLimitEditor()
{
    // Only the template is freed here, since the clones belong to the tree.
    delete headerTemplate;
}

// Creates the widgets and layouts but fills in no course data. The final retranslateUi sets the
// texts and so has to come after the labels and group boxes exist.
void TCourseTimeLimitEditor::buildForm()
{
    auto *top = new QVBoxLayout(this);
    windowCaption = new QLabel(this);
    windowCaption->setObjectName(QStringLiteral("windowCaption"));
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    top->addWidget(windowCaption);

    auto combo = [](QWidget *parent, const char *name) {
        auto *c = new TComboBox(parent);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    auto label = [](QWidget *parent, const char *name) {
        auto *l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    wholeDetailsGroup = new QGroupBox(this);
    wholeDetailsGroup->setObjectName(QStringLiteral("wholeDetailsGroup"));
    auto *grid = new QGridLayout(wholeDetailsGroup);
    grid->setObjectName(QStringLiteral("gridLayout"));
    labelTimeLimitWhole = label(wholeDetailsGroup, "labelTimeLimitWhole");
    timeLimitWhole = combo(wholeDetailsGroup, "timeLimitWhole");
    labelAlertTypeWhole = label(wholeDetailsGroup, "labelAlertTypeWhole");
    alertTypeWhole = combo(wholeDetailsGroup, "alertTypeWhole");
    labelWarningTimeWhole = label(wholeDetailsGroup, "labelWarningTimeWhole");
    warningTimeWhole = combo(wholeDetailsGroup, "warningTimeWhole");
    warningTimeWhole->setMinimumWidth(60);
    grid->addWidget(labelTimeLimitWhole, 0, 0);
    grid->addWidget(timeLimitWhole, 0, 1);
    grid->addWidget(labelAlertTypeWhole, 0, 2);
    grid->addWidget(alertTypeWhole, 0, 3);
    grid->addWidget(labelWarningTimeWhole, 0, 4);
    grid->addWidget(warningTimeWhole, 0, 5);
    grid->setColumnStretch(6, 1);
    top->addWidget(wholeDetailsGroup);

    entriesGroup = new QGroupBox(this);
    entriesGroup->setObjectName(QStringLiteral("entriesGroup"));
    auto *grid2 = new QGridLayout(entriesGroup);
    grid2->setObjectName(QStringLiteral("gridLayout_2"));
    entryDetailsGroup = new QWidget(entriesGroup);
    entryDetailsGroup->setObjectName(QStringLiteral("entryDetailsGroup"));
    auto *row = new QHBoxLayout(entryDetailsGroup);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    labelTimeLimitEntry = label(entryDetailsGroup, "labelTimeLimitEntry");
    timeLimitEntry = combo(entryDetailsGroup, "timeLimitEntry");
    labelAlertTypeEntry = label(entryDetailsGroup, "labelAlertTypeEntry");
    alertTypeEntry = combo(entryDetailsGroup, "alertTypeEntry");
    labelWarningTimeEntry = label(entryDetailsGroup, "labelWarningTimeEntry");
    warningTimeEntry = combo(entryDetailsGroup, "warningTimeEntry");
    warningTimeEntry->setMinimumWidth(60);
    // The casts give the labels and combo boxes one common type, which the braced list needs for
    // the loop.
    for (QWidget *w : {static_cast<QWidget *>(labelTimeLimitEntry), static_cast<QWidget *>(timeLimitEntry),
                       static_cast<QWidget *>(labelAlertTypeEntry), static_cast<QWidget *>(alertTypeEntry),
                       static_cast<QWidget *>(labelWarningTimeEntry), static_cast<QWidget *>(warningTimeEntry)})
        row->addWidget(w);
    row->addStretch(1);
    grid2->addWidget(entryDetailsGroup, 0, 0);
    auto *treeBox = new QVBoxLayout;
    treeBox->setObjectName(QStringLiteral("verticalLayout"));
    treeBox->setSpacing(0);
    timerTree = new TTreeWidget(entriesGroup);
    timerTree->setObjectName(QStringLiteral("timerTree"));
    timerTree->setMinimumHeight(160);
    timerTree->setRootIsDecorated(false);
    timerTree->setItemsExpandable(false);
    timerTree->setUniformRowHeights(false);
    // Several rows may be selected together; applyEntryControls then gives them the same limit,
    // alert and warning.
    timerTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    timerSummary = new TTreeWidget(entriesGroup);
    timerSummary->setObjectName(QStringLiteral("timerSummary"));
    timerSummary->setRootIsDecorated(false);
    timerSummary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    timerSummary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    treeBox->addWidget(timerTree, 1);
    treeBox->addWidget(timerSummary);
    grid2->addLayout(treeBox, 1, 0);
    labelTestInfo = label(entriesGroup, "labelTestInfo");
    labelTestInfo->setAlignment(Qt::AlignCenter);
    grid2->addWidget(labelTestInfo, 2, 0);
    legendGroup = new QWidget(entriesGroup);
    legendGroup->setObjectName(QStringLiteral("legendGroup"));
    legendGroup->setMinimumHeight(20);
    auto *grid4 = new QGridLayout(legendGroup);
    grid4->setObjectName(QStringLiteral("gridLayout_4"));
    grid4->setContentsMargins(0, 0, 0, 0);
    legendLabel = label(legendGroup, "label");
    legendLesson = label(legendGroup, "legendLesson");
    legendDrill = label(legendGroup, "legendDrill");
    legendDisplay = label(legendGroup, "legendDisplay");
    legendTest = label(legendGroup, "legendTest");
    int column = 0;
    for (QLabel *l : {legendLabel, legendLesson, legendDrill, legendDisplay, legendTest})
        grid4->addWidget(l, 0, column++);
    // After the five labels in columns 0 to 4, column is 5, so the empty column behind them takes
    // the spare width and the legend stays at the left.
    grid4->setColumnStretch(column, 1);
    grid2->addWidget(legendGroup, 3, 0);
    top->addWidget(entriesGroup, 1);
    retranslateUi();
}

void TCourseTimeLimitEditor::retranslateUi()
{
    windowCaption->setText(tr("Timers - %1").arg(courseName));
    wholeDetailsGroup->setTitle(tr("Overall Time Limit"));
    labelTimeLimitWhole->setText(tr("Time Limit (min):"));
    labelAlertTypeWhole->setText(tr("Alert Type:"));
    labelWarningTimeWhole->setText(tr("Warning Time:"));
    entriesGroup->setTitle(tr("Entry Time Limits"));
    labelTimeLimitEntry->setText(tr("Time Limit (min):"));
    labelAlertTypeEntry->setText(tr("Alert Type:"));
    labelWarningTimeEntry->setText(tr("Warning Time:"));
    legendLabel->setText(tr("Legend:      "));
    legendLesson->setText(tr("Lesson"));
    legendDrill->setText(tr("Drill"));
    legendDisplay->setText(tr("Display"));
    legendTest->setText(tr("Test"));
    // The names are read again for the current language and exchanged by their number, the key
    // that the entries store, so the records themselves need no change.
    if (!alertTypes.isEmpty()) {
        alertTypes = timerAlertTypes();
        for (int i = 0; i < alertTypes.size(); ++i) {
            alertTypeEntry->replaceValueName(alertTypes.at(i).first, alertTypes.at(i).second);
            alertTypeWhole->replaceValueName(alertTypes.at(i).first, alertTypes.at(i).second);
        }
    }
}

// Returns seconds, and 0 when no list is set. The overall limit is held at or above this sum
// unless it is unlimited.
int TCourseTimeLimitEditor::totalEntrySecs() const
{
    return entries ? entries->totalTimeLimit() : 0;
}

// The row of a top-level item is also its index in entries, since setCourse adds one row per entry
// in list order. Anything that reorders one must reorder the other. No item gives -1.
int TCourseTimeLimitEditor::entryIndex(QTreeWidgetItem *item) const
{
    return item ? timerTree->indexOfTopLevelItem(item) : -1;
}

// Fills the row from the entry at the same index, for a new item in setCourse and again after a
// change in applyEntryControls. The caller must pass a row that exists in entries.
void TCourseTimeLimitEditor::drawRow(QTreeWidgetItem *item, int row)
{
    const TCourseEntry *e = entries->at(row);
    const QColor colour = e->colour();
    item->setText(0, QString::number(row + 1));
    item->setTextAlignment(0, Qt::AlignCenter);
    // qMax turns a negative language setting into 0 before it is used.
    item->setText(1, TDuration::expandDurationTags(e->title, qMax(0, programSettings()->LANG_RHYTHM)));
    item->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c : {0, 1})
        item->setForeground(c, colour);
    // Whole minutes by integer division: 600 seconds show as 10, and an entry without a limit
    // shows a blank cell rather than 0.
    item->setText(2, e->TIME_LIMIT_SECS > 0 ? QString::number(e->TIME_LIMIT_SECS / 60) : QString());
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    // An alert needs a limit, a warning time and an alert type together. With a limit of 600
    // seconds but type 0, both alert columns stay blank even if a warning time is stored.
    const bool alert = e->TIME_LIMIT_SECS > 0 && e->WARNING_TIME_SECS > 0 && e->TIMER_ALERT_TYPE > 0;
    QString alertName;
    for (const auto &a : qAsConst(alertTypes))
        if (a.first == e->TIMER_ALERT_TYPE)
            alertName = a.second;
    item->setText(3, alert ? alertName : QString());
    item->setText(4, alert ? QString::number(e->WARNING_TIME_SECS / 60) : QString());
    item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
}

// Keeps the list by pointer and edits it in place, so the list must outlive the editor's use of
// it. The course is only read here; getCourse writes its values. Either pointer may be null.
void TCourseTimeLimitEditor::setCourse(TCourse *course, TCourseEntryList *list)
{
    // Blocks the selection slot while the rows are replaced. Otherwise selecting the first row
    // would first run applyEntryControls with what the controls held before.
    loading = true;
    entries = list;
    courseName = course ? course->COURSE_NAME : QString();
    windowCaption->setText(tr("Timers - %1").arg(courseName));
    setWindowTitle(QStringLiteral(" "));
    timerTree->clear();
    timerTree->setHeaderItem(headerTemplate->clone());
    legendGroup->setVisible(course && course->COURSE_TYPE == TCourse::ckCourse);
    const int count = entries ? entries->size() : 0;
    for (int i = 0; i < count; ++i)
        drawRow(new QTreeWidgetItem(timerTree), i);
    timerTree->expandAll();
    if (count == 0) {
        entryDetailsGroup->setEnabled(false);
        showEntry(-1);
    } else {
        // Selecting the first row does not reach the blocked slot, so selectedEntries and the
        // controls are set by hand below.
        timerTree->setCurrentItem(timerTree->topLevelItem(0));
        selectedEntries = timerTree->selectedItems();
        showEntry(0);
    }
    const int total = totalEntrySecs();
    int overall = course ? course->TIME_LIMIT : 0;
    // A limit below the sum of the entries is raised to it: 1800 seconds against entries of 2700
    // become 2700. An overall 0 means unlimited and is left alone.
    if (overall > 0 && overall < total)
        overall = total;
    // Raised again because showEntry has just cleared it, and the fills below would trigger
    // entry_changed.
    updating = true;
    // The list starts at the entries' total, so the user cannot choose a shorter overall limit.
    // With no timed entries it starts at 1.
    fillMinutesCombo(timeLimitWhole, qMax(total / 60, 1), maxMinutes, overall / 60, true);
    alertTypeWhole->setCurrentValueOrFirst(course ? course->TIMER_ALERT_TYPE : 0);
    fillMinutesCombo(warningTimeWhole, 1, qMax(overall / 60, 1), course ? course->WARNING_TIME_SECS / 60 : 1,
                     false);
    updating = false;
    // showEntry has set currentEntry to -1 for an empty or absent list, so the test also keeps a
    // null entries from being used.
    refreshControls(currentEntry >= 0 ? entries->at(currentEntry) : nullptr);
    loading = false;
}

void TCourseTimeLimitEditor::on_timerTree_itemSelectionChanged()
{
    if (loading)
        return;
    // The order matters: selectedEntries still names the rows selected before, so the controls are
    // stored there first. Taking the new selection earlier would write the old values into the
    // newly selected entries.
    applyEntryControls();
    selectedEntries = timerTree->selectedItems();
    showEntry(entryIndex(timerTree->currentItem()));
}

// Loads the controls from one entry without storing anything. An index outside the list, such as
// -1 for no current item, clears and disables the entry controls instead.
void TCourseTimeLimitEditor::showEntry(int index)
{
    updating = true;
    currentEntry = index;
    const bool valid = entries && index >= 0 && index < entries->size();
    if (!valid) {
        currentEntry = -1;
        entryDetailsGroup->setEnabled(false);
        timeLimitEntry->setCurrentValueOrFirst(0);
        alertTypeEntry->setCurrentValueOrFirst(0);
        fillMinutesCombo(warningTimeEntry, 1, 1, 1, false);
        labelTestInfo->clear();
        updating = false;
        refreshControls(nullptr);
        return;
    }
    TCourseEntry *e = entries->at(index);
    // A test entry can be looked at but not edited here; applyEntryControls skips it as well.
    entryDetailsGroup->setEnabled(e->ENTRY_TYPE != TCourseEntry::ekTest);
    fillMinutesCombo(timeLimitEntry, 1, maxMinutes, e->TIME_LIMIT_SECS / 60, true);
    alertTypeEntry->setCurrentValueOrFirst(e->TIMER_ALERT_TYPE);
    // The lookup is made only with a positive test number, a session and its course list. If no
    // test results, the information line is cleared so that it cannot show the previous entry's
    // test.
    const TCourse *test = (e->TEST_NUM > 0 && session && session->courses()) ? session->courses()->findNum(e->TEST_NUM)
                                                                            : nullptr;
    if (test)
        labelTestInfo->setText(tr("Test time limit: %1").arg(test->timeLimitText()));
    else
        labelTestInfo->clear();
    updating = false;
    // The warning list has not been filled for this entry yet. refreshControls does that, as its
    // range depends on the entry's time limit.
    refreshControls(e);
}

void TCourseTimeLimitEditor::entry_changed()
{
    // Skips changes made by the code's own refills, which would otherwise be stored as if the user
    // had chosen them.
    if (updating)
        return;
    applyEntryControls();
}

// Writes the entry controls into the selected entries, redraws their rows and then refreshes the
// dependent controls. The current entry only decides what is shown; selectedEntries decides what
// is written.
void TCourseTimeLimitEditor::applyEntryControls()
{
    if (!entries)
        return;
    const int limit = timeLimitEntry->currentValue(0) * 60;
    const int alert = alertTypeEntry->currentValue(0);
    // A warning cannot be longer than its limit: a limit of 5 minutes and a warning of 10 give 300
    // seconds for both. Without a limit the result is 0.
    const int warning = qMin(warningTimeEntry->currentValue(1) * 60, limit);
    for (QTreeWidgetItem *item : qAsConst(selectedEntries)) {
        const int i = entryIndex(item);
        // Passes over items that have no matching entry, for which entryIndex gives -1.
        if (i < 0 || i >= entries->size())
            continue;
        TCourseEntry *e = entries->at(i);
        // a test entry's own test carries its limits
        if (e->ENTRY_TYPE == TCourseEntry::ekTest)
            continue;
        // Each field is compared before it is written, so storing equal values does not mark the
        // entry as modified.
        if (e->TIME_LIMIT_SECS != limit) {
            e->TIME_LIMIT_SECS = limit;
            e->modified = true;
        }
        if (e->TIMER_ALERT_TYPE != alert) {
            e->TIMER_ALERT_TYPE = alert;
            e->modified = true;
        }
        if (e->WARNING_TIME_SECS != warning) {
            e->WARNING_TIME_SECS = warning;
            e->modified = true;
        }
        drawRow(item, i);
    }
    // Must follow the loop, since refreshControls reads the stored limits for the total and for
    // the warning range.
    refreshControls(currentEntry >= 0 && currentEntry < entries->size() ? entries->at(currentEntry) : nullptr);
}

// Rebuilds the ranges that depend on other values. It takes the entry's limit and warning from the
// record, not from the controls, so changes have to be stored before it is called; a null entry
// leaves the entry's warning list alone.
void TCourseTimeLimitEditor::refreshControls(TCourseEntry *entry)
{
    // The former state is put back at the end, so a caller that had already raised the flag keeps
    // its protection.
    const bool was = updating;
    updating = true;
    // The controls depend on each other in a chain: an alert type needs a time limit, and a
    // warning time needs both.
    alertTypeEntry->setEnabled(timeLimitEntry->currentValue(0) > 0);
    warningTimeEntry->setEnabled(timeLimitEntry->currentValue(0) > 0 && alertTypeEntry->currentValue(0) > 0);
    alertTypeWhole->setEnabled(timeLimitWhole->currentValue(0) > 0);
    warningTimeWhole->setEnabled(timeLimitWhole->currentValue(0) > 0 && alertTypeWhole->currentValue(0) > 0);
    // After a limit drops from 10 to 5 minutes with a warning of 8, applyEntryControls has stored
    // a warning of 300 seconds, so this list runs from 1 to 5 with 5 selected.
    if (entry)
        fillMinutesCombo(warningTimeEntry, 1, qMax(entry->TIME_LIMIT_SECS / 60, 1), entry->WARNING_TIME_SECS / 60,
                         false);
    const int total = totalEntrySecs();
    if (QTreeWidgetItem *h = timerSummary->headerItem())
        h->setText(2, QString::number(total / 60));
    // Read before the refill below, which replaces the list that holds this choice.
    int overall = timeLimitWhole->currentValue(0) * 60;
    if (overall > 0 && overall < total)
        overall = total;
    int warning = warningTimeWhole->currentValue(1) * 60;
    // Capped only when there is an overall limit. When unlimited, the list below runs from 1 to 1,
    // and a chosen warning of 10 survives as the extra row of fillMinutesCombo.
    if (overall > 0)
        warning = qMin(warning, overall);
    fillMinutesCombo(timeLimitWhole, qMax(total / 60, 1), maxMinutes, overall / 60, true);
    fillMinutesCombo(warningTimeWhole, 1, qMax(overall / 60, 1), warning / 60, false);
    // Set a second time because the refills above may have changed which values are selected.
    alertTypeWhole->setEnabled(timeLimitWhole->currentValue(0) > 0);
    warningTimeWhole->setEnabled(timeLimitWhole->currentValue(0) > 0 && alertTypeWhole->currentValue(0) > 0);
    updating = was;
}

// Stores the pending entry values first, even when course is null, so that the total below
// includes them. The course's own limits are written only here.
void TCourseTimeLimitEditor::getCourse(TCourse *course)
{
    applyEntryControls();
    if (!course)
        return;
    const int total = totalEntrySecs();
    // The total is derived from the entries, so refreshing it does not mark the course as
    // modified.
    course->totalEntryTime = total;
    int limit = timeLimitWhole->currentValue(0) * 60;
    // The same rule as in setCourse: 30 minutes against entries of 45 become 2700 seconds, and 0
    // stays unlimited.
    if (limit > 0 && limit < total)
        limit = total;
    const int alert = alertTypeWhole->currentValue(0);
    // With no overall limit the smaller value is 0, so no warning time is stored either.
    const int warning = qMin(limit, warningTimeWhole->currentValue(1) * 60);
    if (course->TIME_LIMIT != limit) {
        course->TIME_LIMIT = limit;
        course->modified = true;
    }
    if (course->TIMER_ALERT_TYPE != alert) {
        course->TIMER_ALERT_TYPE = alert;
        course->modified = true;
    }
    if (course->WARNING_TIME_SECS != warning) {
        course->WARNING_TIME_SECS = warning;
        course->modified = true;
    }
}

void TCourseTimeLimitEditor::closeEvent(QCloseEvent *event)
{
    // Stores the entry controls before the form closes. The overall values are not written here,
    // so the opener still has to call getCourse.
    applyEntryControls();
    TKorvunForm::closeEvent(event);
}

// Only the new width matters. Column 1 changes width with the window, and without this the total
// would drift away from the time limit column above it.
void TCourseTimeLimitEditor::entrySectionResized(int logicalIndex, int, int newSize)
{
    timerSummary->header()->resizeSection(logicalIndex, newSize);
}
