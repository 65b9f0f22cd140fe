/*
 * Lets the user edit a comparison level on one page: which intervals, same or different start
 * notes, and the direction of the second interval. readLevel copies the level into the widgets and
 * writeLevel copies them back; both do nothing if there is no level of the right type. The two
 * rely on the order of the distance list, whose index is the distance in semitones minus one. Two
 * slots enable or disable the parts that depend on the current choices.
 */
#include "topics/intervals/sintcomleveleditor.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "leveleditors/selectintervalsgrid.h"
#include "topics/intervals/sintcomlevel.h"
#include "widgets/combobox.h"

namespace {
struct TSIntComEditFormTexts
{
    // The context under which the texts are translated. It differs from the class name, so the
    // class's own tr() would look elsewhere.
    Q_DECLARE_TR_FUNCTIONS(TSIntComEditForm)
};
}

TSIntComLevelEditor::TSIntComLevelEditor(QWidget *parent) : TLevelEditor(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSIntComEditForm"));
    resize(534, 385);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("customPage"));
    auto *grid = new QGridLayout(page);
    grid->setObjectName(QStringLiteral("gridLayout"));

    intervals = new TSelectIntervalsGrid(page);
    intervals->setObjectName(QStringLiteral("intervals"));
    // 300 is the size at 96 dpi. At 144 dpi the scale is 1.5 and the minimum becomes 450; with no
    // screen known the scale is 1.
    const double scale = (screen() ? screen()->logicalDotsPerInch() : 96.0) / 96.0;
    intervals->setMinimumSize(int(300 * scale), int(300 * scale));
    grid->addWidget(intervals, 0, 0, 2, 2);

    intervalShouldBox = new QGroupBox(page);
    intervalShouldBox->setObjectName(QStringLiteral("intervalShouldBox"));
    auto *should = new QVBoxLayout(intervalShouldBox);
    should->setObjectName(QStringLiteral("verticalLayout"));
    // Radio buttons with the same parent exclude each other, so the start note pair and the
    // direction pair need separate boxes.
    sameStartNote = new QRadioButton(intervalShouldBox);
    sameStartNote->setObjectName(QStringLiteral("sameStartNote"));
    should->addWidget(sameStartNote);
    auto *line = new QFrame(intervalShouldBox);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    should->addWidget(line);
    differentStartNote = new QRadioButton(intervalShouldBox);
    differentStartNote->setObjectName(QStringLiteral("differentStartNote"));
    should->addWidget(differentStartNote);
    auto *distanceRow = new QHBoxLayout;
    distanceRow->setObjectName(QStringLiteral("horizontalLayout"));
    label4 = new QLabel(intervalShouldBox);
    label4->setObjectName(QStringLiteral("Label4"));
    distanceRow->addWidget(label4);
    startNoteIntervalBox = new TComboBox(intervalShouldBox);
    startNoteIntervalBox->setObjectName(QStringLiteral("startNoteIntervalBox"));
    // Stays off until readLevel or a click finds different start notes chosen.
    startNoteIntervalBox->setEnabled(false);
    distanceRow->addWidget(startNoteIntervalBox);
    should->addLayout(distanceRow);
    simpleLabel2 = new QLabel(intervalShouldBox);
    simpleLabel2->setObjectName(QStringLiteral("LMDSimpleLabel2"));
    simpleLabel2->setAlignment(Qt::AlignCenter);
    simpleLabel2->setWordWrap(true);
    should->addWidget(simpleLabel2);
    grid->addWidget(intervalShouldBox, 0, 2);

    directionBox = new QGroupBox(page);
    directionBox->setObjectName(QStringLiteral("directionBox"));
    auto *direction = new QVBoxLayout(directionBox);
    direction->setObjectName(QStringLiteral("verticalLayout_3"));
    eitherUpDownNotes = new QLabel(directionBox);
    eitherUpDownNotes->setObjectName(QStringLiteral("eitherUpDownNotes"));
    eitherUpDownNotes->setAlignment(Qt::AlignCenter);
    eitherUpDownNotes->setWordWrap(true);
    direction->addWidget(eitherUpDownNotes);
    dirSame = new QRadioButton(directionBox);
    dirSame->setObjectName(QStringLiteral("dirSame"));
    direction->addWidget(dirSame);
    dirEither = new QRadioButton(directionBox);
    dirEither->setObjectName(QStringLiteral("dirEither"));
    direction->addWidget(dirEither);
    grid->addWidget(directionBox, 1, 2);

    addTab(page, QString());
    // Each call starts from the widget the previous one ended with, which makes the four a single
    // chain.
    setTabOrder(sameStartNote, differentStartNote);
    setTabOrder(differentStartNote, startNoteIntervalBox);
    setTabOrder(startNoteIntervalBox, dirSame);
    setTabOrder(dirSame, dirEither);

    connect(intervals, &TSelectIntervalsGrid::intervalChanged, this,
            &TSIntComLevelEditor::on_intervals_intervalChanged);
    connect(sameStartNote, &QRadioButton::clicked, this, &TSIntComLevelEditor::on_sameStartNote_clicked);
    // Both buttons share one slot, which looks at the state and not at the sender.
    connect(differentStartNote, &QRadioButton::clicked, this, &TSIntComLevelEditor::on_sameStartNote_clicked);
    retranslateUi();
}

void TSIntComLevelEditor::retranslateUi()
{
    setTabText(0, TSIntComEditFormTexts::tr("Custom Level"));
    intervalShouldBox->setTitle(TSIntComEditFormTexts::tr("Intervals should..."));
    sameStartNote->setText(TSIntComEditFormTexts::tr("Start on the same note"));
    differentStartNote->setText(TSIntComEditFormTexts::tr("Have different starting notes"));
    label4->setText(TSIntComEditFormTexts::tr("Maximum distance apart:"));
    simpleLabel2->setText(
        TSIntComEditFormTexts::tr("Please choose the maximum distance that the two starting notes can be apart."));
    directionBox->setTitle(TSIntComEditFormTexts::tr("Direction"));
    eitherUpDownNotes->setText(
        TSIntComEditFormTexts::tr("Should the second interval be played in the same direction as the first?"));
    dirSame->setText(TSIntComEditFormTexts::tr("Use the same direction for both."));
    dirEither->setText(TSIntComEditFormTexts::tr("Second interval direction can be different. "));
    // Clearing the list loses the selection, so the index is kept across the refill. On the first
    // call the box is still empty and the index is -1, meaning nothing selected.
    const int index = startNoteIntervalBox->currentIndex();
    startNoteIntervalBox->clear();
    // One entry per semitone, from 1 to 12 in rising order. readLevel and writeLevel count on
    // this, so an entry added in the middle would shift the stored distances.
    startNoteIntervalBox->addItems({TSIntComEditFormTexts::tr("minor 2nd"), TSIntComEditFormTexts::tr("Major 2nd"),
                                    TSIntComEditFormTexts::tr("minor 3rd"), TSIntComEditFormTexts::tr("Major 3rd"),
                                    TSIntComEditFormTexts::tr("Perfect 4th"), TSIntComEditFormTexts::tr("Tritone"),
                                    TSIntComEditFormTexts::tr("Perfect 5th"), TSIntComEditFormTexts::tr("minor 6th"),
                                    TSIntComEditFormTexts::tr("Major 6th"), TSIntComEditFormTexts::tr("minor 7th"),
                                    TSIntComEditFormTexts::tr("Major 7th"), TSIntComEditFormTexts::tr("Perfect 8ve")});
    startNoteIntervalBox->setCurrentIndex(index);
}

void TSIntComLevelEditor::readLevel()
{
    const TSIntComLevel *lv = levelAs<TSIntComLevel>();
    if (!lv)
        return;
    // A level without a distance has 0, which becomes index -1 and no selection; 7 semitones
    // become index 6, the Perfect 5th.
    startNoteIntervalBox->setCurrentIndex(lv->startNoteInterval - 1);
    sameStartNote->setChecked(lv->startNoteSame);
    differentStartNote->setChecked(!lv->startNoteSame);
    dirEither->setChecked(lv->eitherUpDown);
    dirSame->setChecked(!lv->eitherUpDown);
    intervals->setIntervals(lv->intervals);
    // setChecked does not emit clicked, so the slot has not run and the box must be set here.
    startNoteIntervalBox->setEnabled(!sameStartNote->isChecked());
}

void TSIntComLevelEditor::writeLevel()
{
    TSIntComLevel *lv = levelAs<TSIntComLevel>();
    if (!lv)
        return;
    // The reverse step: nothing selected, -1, is stored as 0, the value that the level's check()
    // rejects for different start notes. A disabled box still holds its selection, so the distance
    // is kept with the same start note too.
    lv->startNoteInterval = startNoteIntervalBox->currentIndex() + 1;
    lv->startNoteSame = sameStartNote->isChecked();
    lv->eitherUpDown = dirEither->isChecked();
    intervals->getIntervals(lv->intervals);
}

void TSIntComLevelEditor::on_intervals_intervalChanged()
{
    // Harmonic intervals have no direction to choose, so the box needs at least one ascending or
    // descending interval checked.
    directionBox->setEnabled(intervals->checkedCount(TLevelIntervalGroup::Descending)
                                 + intervals->checkedCount(TLevelIntervalGroup::Ascending)
                             > 0);
}

void TSIntComLevelEditor::on_sameStartNote_clicked()
{
    startNoteIntervalBox->setEnabled(!sameStartNote->isChecked());
}
