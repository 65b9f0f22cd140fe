/*
 * Edits a working copy of a course's timeslots: a list at the top, and below it one set of
 * controls showing the slot at currentIndex. setCourse copies the list in, showTimeslot loads a
 * slot into the controls, storeTimeslot writes the controls back, and getTimeslots hands the
 * result to a course. User changes run through entry_changed, so the slot and its row follow at
 * once. Two flags keep the program's own changes from being taken for the user's: filling mutes
 * the tree's selection signal, updating mutes the controls. Closing is refused while a slot fails
 * validation.
 */
#include "courses/editors/coursetimesloteditor.h"

#include "courses/courselist.h"
#include "theory/timezones.h"
#include "widgets/combobox.h"
#include "widgets/dateedit.h"
#include "widgets/treewidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

// buildForm has to come first, because the rest of the constructor works on the widgets it
// creates. Until setCourse supplies a list the dialog has no slot and its details are disabled.
TCourseTimeslotEditor::TCourseTimeslotEditor(QWidget *parent)
    : TKorvunForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CourseTimeslotEditor"));
    buildForm();
    timeslotTree->setAttribute(Qt::WA_MacShowFocusRect, false);
    startTimeFrom->setDisplayFormat(shortTimeFormat());
    startTimeTo->setDisplayFormat(shortTimeFormat());
    dateTypeGroup = new QButtonGroup(this);
    dateTypeGroup->addButton(typeSpecificDate, 0);
    dateTypeGroup->addButton(typeDateRange, 1);
    // buttonClicked, like the clicked signals below, fires for a user's click but not for
    // setChecked. The date and time boxes and the zone combo also signal when code sets them,
    // which is why showTimeslot raises updating.
    connect(dateTypeGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TCourseTimeslotEditor::entry_changed);
    for (QDateEdit *edit : {specificDate, endDate, startDate})
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, &TCourseTimeslotEditor::entry_changed);
    for (QTimeEdit *edit : {startTimeFrom, startTimeTo})
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, &TCourseTimeslotEditor::entry_changed);
    connect(timeAny, &QRadioButton::clicked, this, &TCourseTimeslotEditor::entry_changed);
    connect(timeRange, &QRadioButton::clicked, this, &TCourseTimeslotEditor::entry_changed);
    connect(daylightSaving, &QCheckBox::clicked, this, &TCourseTimeslotEditor::entry_changed);

    TValueNameList zones;
    zones << TValueName(0, tr("Use student's local time"));
    for (const TIntText &z : TTimeZoneList::instance().items())
        zones << TValueName(z.value, z.text);
    // Filled before currentIndexChanged is connected further down, so filling the combo does not
    // run the zone slot.
    timeZone->setList(zones, 0, -1);

    timeslotTree->setColumnCount(4);
    headerTemplate = new QTreeWidgetItem;
    const QStringList titles = {tr("#"), tr("Type and Date"), tr("Start time"), tr("End time")};
    for (int i = 0; i < titles.size(); ++i) {
        headerTemplate->setText(i, titles.at(i));
        headerTemplate->setTextAlignment(i, i == 1 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter));
    }
    // The tree takes ownership of its header item, so it gets a clone and the template stays with
    // the editor for setCourse to clone again.
    timeslotTree->setHeaderItem(headerTemplate->clone());
    QHeaderView *h = timeslotTree->header();
    // With the last section stretching, the fixed width of the end time column would not hold; the
    // spare width belongs to column 1.
    h->setStretchLastSection(false);
    h->setSectionResizeMode(0, QHeaderView::Fixed);
    h->setSectionResizeMode(1, QHeaderView::Stretch);
    h->setSectionResizeMode(2, QHeaderView::Fixed);
    h->setSectionResizeMode(3, QHeaderView::Fixed);
    h->resizeSection(0, 30);
    h->resizeSection(1, 200);
    h->resizeSection(2, 80);
    h->resizeSection(3, 80);
    connect(timeslotTree, &QTreeWidget::currentItemChanged, this,
            &TCourseTimeslotEditor::on_timeslotTree_currentItemChanged);
    connect(btnInsertTimeslot, &QToolButton::clicked, this, &TCourseTimeslotEditor::on_btnInsertTimeslot_clicked);
    connect(btnDeleteTimeslot, &QToolButton::clicked, this, &TCourseTimeslotEditor::on_btnDeleteTimeslot_clicked);
    connect(timeZone, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TCourseTimeslotEditor::on_timeZone_currentIndexChanged);
    // wide enough for a date range with its days written out
    setPreferredSize(640, 471);
    showTimeslot(-1);
}

TCourseTimeslotEditor::~TCourseTimeslotEditor()
{
    // The tree was given only clones, so the template has no other owner.
    delete headerTemplate;
}

void TCourseTimeslotEditor::buildForm()
{
    auto *top = new QVBoxLayout(this);
    auto *titleRow = new QHBoxLayout;
    windowCaption = new QLabel(this);
    windowCaption->setObjectName(QStringLiteral("windowCaption"));
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    btnInsertTimeslot = new QToolButton(this);
    btnInsertTimeslot->setObjectName(QStringLiteral("btnInsertTimeslot"));
    btnDeleteTimeslot = new QToolButton(this);
    btnDeleteTimeslot->setObjectName(QStringLiteral("btnDeleteTimeslot"));
    for (QToolButton *b : {btnInsertTimeslot, btnDeleteTimeslot}) {
        b->setProperty("style", QStringLiteral("btnTool"));
        b->setAutoRaise(true);
        // The image is looked up by object name, so the name must be set before this call.
        if (buttonImageRegistry())
            buttonImageRegistry()->applyButtonImage(b, b->objectName());
    }
    titleRow->addWidget(windowCaption, 1);
    titleRow->addWidget(btnInsertTimeslot);
    titleRow->addWidget(btnDeleteTimeslot);
    top->addLayout(titleRow);

    timeslotTree = new TTreeWidget(this);
    timeslotTree->setObjectName(QStringLiteral("timeslotTree"));
    timeslotTree->setMinimumHeight(160);
    timeslotTree->setRootIsDecorated(false);
    timeslotTree->setItemsExpandable(false);
    timeslotTree->setUniformRowHeights(true);
    timeslotTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    top->addWidget(timeslotTree, 1);

    timeslotDetailsGroup = new QGroupBox(this);
    timeslotDetailsGroup->setObjectName(QStringLiteral("timeslotDetailsGroup"));
    timeslotDetailsGroup->setMaximumHeight(350);
    auto *grid = new QGridLayout(timeslotDetailsGroup);
    auto dateEdit = [this](const char *name) {
        auto *e = new TDateEdit(timeslotDetailsGroup);
        e->setObjectName(QLatin1String(name));
        e->setCalendarPopup(true);
        e->setDisplayFormat(shortDateFormat());
        return e;
    };
    auto label = [this](const char *name) {
        auto *l = new QLabel(timeslotDetailsGroup);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    typeSpecificDate = new QRadioButton(timeslotDetailsGroup);
    typeSpecificDate->setObjectName(QStringLiteral("typeSpecificDate"));
    specificDate = dateEdit("specificDate");
    typeDateRange = new QRadioButton(timeslotDetailsGroup);
    typeDateRange->setObjectName(QStringLiteral("typeDateRange"));
    labelStartDate = label("labelStartDate");
    startDate = dateEdit("startDate");
    labelEndDate = label("labelEndDate");
    endDate = dateEdit("endDate");
    auto *line = new QFrame(timeslotDetailsGroup);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    // All four radio buttons share one parent, and Qt would treat them as a single exclusive set.
    // This group and dateTypeGroup split them into two independent choices, date kind and time
    // kind.
    auto *timeGroup = new QButtonGroup(this);
    timeAny = new QRadioButton(timeslotDetailsGroup);
    timeAny->setObjectName(QStringLiteral("timeAny"));
    timeRange = new QRadioButton(timeslotDetailsGroup);
    timeRange->setObjectName(QStringLiteral("timeRange"));
    timeGroup->addButton(timeAny);
    timeGroup->addButton(timeRange);
    labelStartTime = label("labelStartTime");
    startTimeFrom = new QTimeEdit(timeslotDetailsGroup);
    startTimeFrom->setObjectName(QStringLiteral("startTimeFrom"));
    labelEndTime = label("labelEndTime");
    startTimeTo = new QTimeEdit(timeslotDetailsGroup);
    startTimeTo->setObjectName(QStringLiteral("startTimeTo"));
    label_2 = new QLabel(timeslotDetailsGroup);
    label_2->setObjectName(QStringLiteral("label_2"));
    timeZone = new TComboBox(timeslotDetailsGroup);
    timeZone->setObjectName(QStringLiteral("timeZone"));
    daylightSaving = new QCheckBox(timeslotDetailsGroup);
    daylightSaving->setObjectName(QStringLiteral("daylightSaving"));

    grid->addWidget(typeSpecificDate, 0, 0);
    grid->addWidget(specificDate, 0, 1);
    grid->addWidget(typeDateRange, 1, 0);
    grid->addWidget(labelStartDate, 1, 1);
    grid->addWidget(startDate, 1, 2);
    grid->addWidget(labelEndDate, 2, 1);
    grid->addWidget(endDate, 2, 2);
    grid->addWidget(line, 3, 0, 1, 4);
    grid->addWidget(timeAny, 4, 0);
    grid->addWidget(timeRange, 5, 0);
    grid->addWidget(labelStartTime, 5, 1);
    grid->addWidget(startTimeFrom, 5, 2);
    grid->addWidget(labelEndTime, 6, 1);
    grid->addWidget(startTimeTo, 6, 2);
    grid->addWidget(label_2, 7, 0);
    grid->addWidget(timeZone, 7, 1, 1, 3);
    grid->addWidget(daylightSaving, 8, 1, 1, 3);
    grid->setColumnStretch(3, 1);
    top->addWidget(timeslotDetailsGroup);
    // At least 550 wide, and wider when the date boxes need it: a minimum
    // width of the window itself would overrule its layout's.
    top->addStrut(550);
    // Must stay last, since it sets texts on widgets created throughout this method.
    retranslateUi();
}

void TCourseTimeslotEditor::retranslateUi()
{
    windowCaption->setText(tr("Timeslots - %1").arg(courseName));
    btnInsertTimeslot->setToolTip(tr("Insert timeslot"));
    btnDeleteTimeslot->setToolTip(tr("Delete timeslot"));
    timeslotDetailsGroup->setTitle(tr("Timeslot Details"));
    typeSpecificDate->setText(tr("Specific date:"));
    typeDateRange->setText(tr("Date range:"));
    labelStartDate->setText(tr("Start date:"));
    labelEndDate->setText(tr("End date:"));
    timeAny->setText(tr("Any time"));
    timeRange->setText(tr("Time range\n(each day)"));
    labelStartTime->setText(tr("Start time:"));
    labelEndTime->setText(tr("End time:"));
    label_2->setText(tr("Time zone:"));
    daylightSaving->setText(tr("Daylight saving"));
    // The combo is still empty when buildForm makes the first call. Only row 0 is renewed here;
    // the other rows took their texts from the time zone list.
    if (timeZone->count() > 0)
        timeZone->setItemText(0, tr("Use student's local time"));
}

// Rewrites the whole row from the stored slot, not from the controls, so a slot must be stored
// before its row is refreshed. Index 0 is shown as number 1.
void TCourseTimeslotEditor::fillRow(QTreeWidgetItem *item, int index)
{
    const TCourseTimeslot &t = timeslots.at(index);
    item->setText(0, QString::number(index + 1));
    item->setTextAlignment(0, Qt::AlignCenter);
    QString dates = t.dateText();
    // QLocale counts days from 1 for Monday to 7 for Sunday. The bound keeps the lookup in range:
    // a stored 0 shows as Monday, a 9 as Sunday.
    if (t.TIMESLOT_TYPE == TCourseTimeslot::tsWeekday)
        dates = QLocale().dayName(qBound(1, t.DAY_OF_WEEK, 7));
    item->setText(1, dates);
    item->setText(2, t.startTimeText());
    item->setText(3, t.endTimeText());
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
}

void TCourseTimeslotEditor::addRow(int index)
{
    auto *item = new QTreeWidgetItem(timeslotTree);
    fillRow(item, index);
}

// Replaces the working list and selects its first slot. A null course gives an empty list and
// disabled details.
void TCourseTimeslotEditor::setCourse(TCourse *course)
{
    // Clearing the tree can signal a selection change while currentIndex still refers to the old
    // list. Without the flag, the handler would store the old slot's controls into the newly
    // copied list.
    filling = true;
    courseName = course ? course->COURSE_NAME : QString();
    windowCaption->setText(tr("Timeslots - %1").arg(courseName));
    setWindowTitle(QStringLiteral(" "));
    timeslots = course ? course->timeslots : TCourseTimeslotList();
    timeslotTree->clear();
    timeslotTree->setHeaderItem(headerTemplate->clone());
    for (int i = 0; i < timeslots.size(); ++i)
        addRow(i);
    timeslotTree->expandAll();
    if (!timeslots.isEmpty())
        timeslotTree->setCurrentItem(timeslotTree->topLevelItem(0));
    showTimeslot(0);
    filling = false;
}

// Loads the slot at index into the controls and makes it current; a negative index means no slot.
// It does not store the slot shown before, so callers that need those edits must call
// storeTimeslot first.
void TCourseTimeslotEditor::showTimeslot(int index)
{
    // Keeps the index within the list: 0 with an empty list becomes -1, which disables the details
    // and the delete button.
    index = qMin(index, timeslots.size() - 1);
    timeslotDetailsGroup->setEnabled(index >= 0);
    btnDeleteTimeslot->setEnabled(index >= 0);
    TCourseTimeslot t;
    if (index >= 0)
        t = timeslots.at(index);
    // Raised before currentIndex moves. The date, time and zone setters below emit change signals,
    // and a store halfway through would write the previous slot's remaining values into the new
    // one.
    updating = true;
    currentIndex = index;
    if (t.TIMESLOT_TYPE == TCourseTimeslot::tsDate) {
        typeSpecificDate->setChecked(true);
        specificDate->setDate(t.START_DATE);
        startDate->setDate(t.START_DATE);
        // The range boxes get the same day, so switching a slot of 5 March to a range starts with
        // 5 March to 5 March.
        endDate->setDate(t.START_DATE);
    } else if (t.TIMESLOT_TYPE == TCourseTimeslot::tsRange) {
        typeDateRange->setChecked(true);
        startDate->setDate(t.START_DATE);
        // A date box ignores an invalid date and would go on showing the end date of the slot
        // displayed before.
        endDate->setDate(t.END_DATE.isValid() ? t.END_DATE : t.START_DATE);
        specificDate->setDate(t.START_DATE);
    } else {
        // a weekday slot: neither date kind is offered, so storing keeps its type and dates
        dateTypeGroup->setExclusive(false);
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for these two calls. Once it is back, clicking either button turns the slot into
        // that kind.
        typeSpecificDate->setChecked(false);
        typeDateRange->setChecked(false);
        dateTypeGroup->setExclusive(true);
    }
    // A null start time is the mark for "any time". The time boxes then keep their earlier
    // contents, which storeTimeslot ignores while timeAny is checked.
    if (t.START_TIME_FROM.isNull()) {
        timeAny->setChecked(true);
    } else {
        timeRange->setChecked(true);
        startTimeFrom->setTime(t.START_TIME_FROM);
        startTimeTo->setTime(t.START_TIME_TO);
    }
    const int row = timeZone->indexOfValueOrFirst(t.TIME_ZONE_NUM);
    timeZone->setCurrentIndex(row);
    daylightSaving->setChecked(t.DAYLIGHT_SAVING);
    // Daylight saving can be chosen only with a specific zone. On row 0, or with no row, the box
    // is cleared, and the next store writes false.
    if (row <= 0) {
        daylightSaving->setEnabled(false);
        daylightSaving->setChecked(false);
    } else {
        daylightSaving->setEnabled(true);
    }
    updating = false;
    updateEnabling();
}

void TCourseTimeslotEditor::updateEnabling()
{
    const bool range = typeDateRange->isChecked();
    // Testing both buttons matters for a weekday slot, where neither is checked: the single date
    // and the range boxes are then all disabled.
    specificDate->setEnabled(!range && typeSpecificDate->isChecked());
    for (QWidget *w : {static_cast<QWidget *>(labelStartDate), static_cast<QWidget *>(labelEndDate),
                       static_cast<QWidget *>(startDate), static_cast<QWidget *>(endDate)})
        w->setEnabled(range);
    const bool times = timeRange->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(labelStartTime), static_cast<QWidget *>(labelEndTime),
                       static_cast<QWidget *>(startTimeFrom), static_cast<QWidget *>(startTimeTo)})
        w->setEnabled(times);
}

// Writes the controls into the slot at currentIndex and redraws its row. Callers rely on
// currentIndex still naming the slot the controls were loaded from.
void TCourseTimeslotEditor::storeTimeslot()
{
    // currentIndex is -1 when there is no slot, so callers need not check for an empty list.
    if (currentIndex < 0 || currentIndex >= timeslots.size())
        return;
    TCourseTimeslot &t = timeslots[currentIndex];
    t.TIMESLOT_SEQ = currentIndex + 1;
    if (typeSpecificDate->isChecked()) {
        t.TIMESLOT_TYPE = TCourseTimeslot::tsDate;
        // END_DATE is left as it was; only a range writes it.
        t.START_DATE = specificDate->date();
    } else if (typeDateRange->isChecked()) {
        t.TIMESLOT_TYPE = TCourseTimeslot::tsRange;
        t.START_DATE = startDate->date();
        t.END_DATE = endDate->date();
    }
    if (timeAny->isChecked()) {
        // Both times are nulled, which showTimeslot reads back as "any time".
        t.START_TIME_FROM = QTime();
        t.START_TIME_TO = QTime();
    } else {
        t.START_TIME_FROM = startTimeFrom->time();
        t.START_TIME_TO = startTimeTo->time();
    }
    t.TIME_ZONE_NUM = timeZone->currentValue(0);
    t.DAYLIGHT_SAVING = daylightSaving->isChecked();
    if (QTreeWidgetItem *item = timeslotTree->topLevelItem(currentIndex))
        fillRow(item, currentIndex);
}

// Common end point for the controls' signals. It stores first and then adjusts which boxes are
// enabled, and does neither while showTimeslot is loading.
void TCourseTimeslotEditor::entry_changed()
{
    if (updating)
        return;
    storeTimeslot();
    updateEnabling();
}

void TCourseTimeslotEditor::on_timeZone_currentIndexChanged(int index)
{
    daylightSaving->setEnabled(index > 0);
    // setChecked does not emit clicked, so clearing the box causes no store of its own. It has to
    // precede entry_changed, which then saves the zone and the cleared flag together.
    if (index <= 0)
        daylightSaving->setChecked(false);
    entry_changed();
}

void TCourseTimeslotEditor::on_timeslotTree_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (filling)
        return;
    // currentIndex still names the slot being left, so the store goes to the right place;
    // showTimeslot moves it only afterwards.
    if (previous)
        storeTimeslot();
    showTimeslot(current ? timeslotTree->indexOfTopLevelItem(current) : -1);
}

// Appends a copy of the current slot, or a default one when there is none, and selects it. With
// three slots and the second selected, the copy gets index 3 and sequence number 4, at the end
// rather than after the second.
void TCourseTimeslotEditor::on_btnInsertTimeslot_clicked()
{
    storeTimeslot();
    TCourseTimeslot t;
    if (currentIndex >= 0 && currentIndex < timeslots.size())
        t = timeslots.at(currentIndex);
    else
        t.setDefaults();
    currentIndex = timeslots.size();
    t.TIMESLOT_SEQ = timeslots.size() + 1;
    timeslots.append(t);
    // Mutes the selection signal. currentIndex already names the new slot, so the handler would
    // store the controls into it before it was shown.
    filling = true;
    addRow(timeslots.size() - 1);
    timeslotTree->setCurrentItem(timeslotTree->topLevelItem(timeslots.size() - 1));
    filling = false;
    showTimeslot(currentIndex);
}

void TCourseTimeslotEditor::on_btnDeleteTimeslot_clicked()
{
    if (currentIndex < 0 || currentIndex >= timeslots.size())
        return;
    // Taking the current row out moves the selection. Unmuted, the handler would store the deleted
    // slot's controls into the slot that has moved up to its index.
    filling = true;
    timeslots.removeAt(currentIndex);
    delete timeslotTree->takeTopLevelItem(currentIndex);
    // Only the visible numbers are renewed here; getTimeslots renumbers the sequence fields.
    // Deleting the second of three rows turns the old 3 into 2.
    for (int i = currentIndex; i < timeslotTree->topLevelItemCount(); ++i)
        timeslotTree->topLevelItem(i)->setText(0, QString::number(i + 1));
    // After the last row is deleted the one above becomes current: index 2 of three falls to 1.
    // Deleting the only slot gives -1, and showTimeslot then disables the details.
    if (currentIndex >= timeslots.size())
        currentIndex = timeslots.size() - 1;
    if (currentIndex >= 0)
        timeslotTree->setCurrentItem(timeslotTree->topLevelItem(currentIndex));
    filling = false;
    showTimeslot(currentIndex);
}

// Stores the current slot, then checks the list in order. The first error is shown and keeps the
// dialog open, so several faulty slots are reported one per attempt to close.
void TCourseTimeslotEditor::closeEvent(QCloseEvent *event)
{
    storeTimeslot();
    for (int i = 0; i < timeslots.size(); ++i) {
        const QString error = timeslots.at(i).validationError();
        if (error.isEmpty())
            continue;
        // filling is off here, so selecting the row also loads the faulty slot into the controls
        // before the message appears.
        timeslotTree->setCurrentItem(timeslotTree->topLevelItem(i));
        showWarningBox(this, tr("Timeslot editor"), error);
        event->ignore();
        return;
    }
    event->accept();
    TKorvunForm::closeEvent(event);
}

void TCourseTimeslotEditor::showEvent(QShowEvent *event)
{
    // The time columns have a fixed resize mode and do not adapt by themselves, so they are fitted
    // at each show.
    timeslotTree->fitColumnToHeader(2);
    timeslotTree->fitColumnToHeader(3);
    TKorvunForm::showEvent(event);
}

// Numbers the working slots from 1 in list order, gives them the course's number, and copies them
// over only if the lists differ. False means either no course or no change; timeslotsChanged is
// set only along with a real replacement.
bool TCourseTimeslotEditor::getTimeslots(TCourse *course)
{
    if (!course)
        return false;
    for (int i = 0; i < timeslots.size(); ++i) {
        // Inserted slots may come from defaults and deletions leave gaps in the sequence, so both
        // fields are set for the whole list before it is compared.
        timeslots[i].COURSE_NUM = course->COURSE_NUM;
        timeslots[i].TIMESLOT_SEQ = i + 1;
    }
    if (&course->timeslots == &timeslots || course->timeslots == timeslots)
        return false;
    course->timeslots = timeslots;
    course->timeslotsChanged = true;
    return true;
}
