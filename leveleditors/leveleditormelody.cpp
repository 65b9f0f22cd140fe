/*
 * Builds and runs an editor for the melody settings of the major and minor tonalities. One record
 * per tonality sits in m_settings at the same index as its row in the tonality list, and
 * m_currentTonality is that row, not a tonality number. Selecting a row stores the widgets into
 * the old record and then fills them from the new one. readMelody copies a level's records in, and
 * writeMelody puts copies of the ticked ones back. While m_updating is set, the selection and tick
 * handlers and storeTonality do nothing, so filling the widgets cannot overwrite a record.
 */
#include "leveleditors/leveleditormelody.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "drills/levels/levelmelody.h"
#include "theory/key.h"
#include "theory/melodydata.h"
#include "theory/scadeg.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"

namespace {
// A stored interval is the combo index plus this offset, so the default index 5 is stored as 7.
const int kIntervalOffset = 2;   // index 0 is the major second
const int kDefaultInterval = 5;  // the perfect fifth

// Gives the texts the translation context "melodyOptions"; under another context, existing
// translations would not be found.
struct TMelodyOptionsTexts
{
    Q_DECLARE_TR_FUNCTIONS(melodyOptions)
};

// The caller owns the new record. writeMelody uses this so that the level's list and m_settings
// never share an object that both would delete.
TLevelMelodyTonality *copyOf(const TLevelMelodyTonality &source)
{
    return new TLevelMelodyTonality(source);
}
} // namespace

TLevelEditorMelody::TLevelEditorMelody(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("melodyOptions"));
    resize(480, 416);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);

    auto *left = new QWidget(this);
    left->setObjectName(QStringLiteral("widgetLeft"));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setObjectName(QStringLiteral("vboxLayout"));
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *instruction
        = new QLabel(TMelodyOptionsTexts::tr("Select your tonalities using the check boxes below.\n\nFor EACH selected "
                                             "tonality, you need to choose scale degrees and options."),
                     left);
    instruction->setObjectName(QStringLiteral("instructionLabel"));
    instruction->setAlignment(Qt::AlignCenter);
    instruction->setWordWrap(true);
    leftLayout->addWidget(instruction);
    m_tonalities = new TCheckBoxList(left);
    m_tonalities->setObjectName(QStringLiteral("tonalities"));
    leftLayout->addWidget(m_tonalities, 1);
    auto *degreeGroup = new QGroupBox(TMelodyOptionsTexts::tr("Scale Degrees"), left);
    degreeGroup->setObjectName(QStringLiteral("scaleDegreeBox"));
    auto *degreeGrid = new QGridLayout(degreeGroup);
    degreeGrid->setObjectName(QStringLiteral("gridLayout1"));
    for (int d = 1; d <= 7; ++d) {
        auto *box = new QCheckBox(degreeGroup);
        box->setObjectName(QStringLiteral("sca_deg_%1").arg(d));
        box->setText(QStringLiteral("%1 / %2")
                         .arg(TScaDeg::degreeTextAt(d, 2), TScaDeg::degreeTextAt(d, 0)));
        // Degrees 1 to 4 fill rows 0 to 3 of the left column and 5 to 7 rows 0 to 2 of the right
        // one; degree 6 lands in row 1, column 1.
        degreeGrid->addWidget(box, d <= 4 ? d - 1 : d - 5, d <= 4 ? 0 : 1);
        // The slot uses m_noteSets, which is created further down, so no box may be ticked before
        // then.
        connect(box, &QCheckBox::toggled, this, &TLevelEditorMelody::scaleDegree_toggled);
        m_degreeBoxes[d - 1] = box;
    }
    leftLayout->addWidget(degreeGroup);
    m_intervalGroup = new QGroupBox(TMelodyOptionsTexts::tr("Intervals"), left);
    m_intervalGroup->setObjectName(QStringLiteral("intervalBox"));
    auto *intervalLayout = new QVBoxLayout(m_intervalGroup);
    intervalLayout->setObjectName(QStringLiteral("vboxLayout1"));
    auto *caption = new QLabel(TMelodyOptionsTexts::tr("Maximum Interval:"), m_intervalGroup);
    caption->setObjectName(QStringLiteral("interval_max_caption"));
    intervalLayout->addWidget(caption);
    m_intervalMax = new TComboBox(m_intervalGroup);
    m_intervalMax->setObjectName(QStringLiteral("interval_max"));
    intervalLayout->addWidget(m_intervalMax);
    leftLayout->addWidget(m_intervalGroup);
    grid->addWidget(left, 0, 0);

    m_right = new QWidget(this);
    m_right->setObjectName(QStringLiteral("widgetRight"));
    auto *rightLayout = new QVBoxLayout(m_right);
    rightLayout->setObjectName(QStringLiteral("vboxLayout2"));
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto *groupsCaption = new QLabel(TMelodyOptionsTexts::tr("Scale Degree Groups"), m_right);
    groupsCaption->setObjectName(QStringLiteral("scaDegGroupsCaption"));
    rightLayout->addWidget(groupsCaption);
    m_noteSets = new TCheckBoxList(m_right);
    m_noteSets->setObjectName(QStringLiteral("noteSets"));
    rightLayout->addWidget(m_noteSets, 1);
    grid->addWidget(m_right, 0, 1);
    grid->setColumnStretch(1, 1);

    m_tonalities->clearItems();
    // Each pass adds one list row and one record, which keeps row numbers and m_settings indexes
    // equal. A tonality added to one must be added to the other at the same place.
    for (int tonality : {int(TTonalityClass::tonMajor), int(TTonalityClass::tonMinor)}) {
        m_tonalities->addValueItem(tonalityData().tonalityItem(tonality).name, tonality, false, true);
        auto *record = new TLevelMelodyTonality;
        record->tonality = tonality;
        m_settings.append(record);
    }
    for (int i = 0; i < TMel_ScaDeg::maxIntervalCount(); ++i)
        m_intervalMax->addItem(TMel_ScaDeg::maxIntervalName(i));
    m_intervalMax->setCurrentIndex(kDefaultInterval);
    connect(m_tonalities, &TCheckBoxList::itemSelected, this, &TLevelEditorMelody::on_tonalities_itemSelected);
    connect(m_tonalities, &TListWidget::itemToggled, this, &TLevelEditorMelody::on_tonalities_itemToggled);
    m_intervalGroup->setEnabled(false);
    m_right->setEnabled(false);
    m_updating = false;
}

TLevelEditorMelody::~TLevelEditorMelody()
{
    // The records are plain heap objects owned here, while the widgets are deleted through their
    // Qt parents.
    qDeleteAll(m_settings);
}

// Returns the ticked degrees in ascending order. A disabled box still counts if it is ticked,
// which is how the locked first degree gets in.
QList<int> TLevelEditorMelody::checkedDegrees() const
{
    QList<int> degrees;
    for (int d = 1; d <= 7; ++d)
        if (m_degreeBoxes[d - 1]->isChecked())
            degrees.append(d);
    return degrees;
}

// Refills the list with the sets offered for the current tonality and the ticked degrees, then
// ticks the given numbers. With no valid current row the list stays empty. The previous updating
// flag is put back rather than cleared, so a caller that had set it keeps it set.
void TLevelEditorMelody::showNoteSets(const QList<int> &checked)
{
    const bool was = m_noteSets->updating;
    m_noteSets->updating = true;
    m_noteSets->clearItems();
    if (m_currentTonality >= 0 && m_currentTonality < m_settings.size()) {
        const int tonality = m_settings.at(m_currentTonality)->tonality;
        for (const TMel_NoteSet *set : melodyData().noteSetsForTonality(tonality, checkedDegrees()))
            m_noteSets->addValueItem(set->description, set->number, false, true);
        for (int number : checked)
            m_noteSets->setValueChecked(number, true);
        m_noteSets->showFirstChecked();
    }
    m_noteSets->updating = was;
}

// Fills the widgets from one record without writing to it. The row is set first because
// showNoteSets looks the tonality up through it. A row out of range, such as -1, just disables the
// interval and note set panels.
void TLevelEditorMelody::showTonality(int row)
{
    m_currentTonality = row;
    if (row < 0 || row >= m_settings.size()) {
        m_intervalGroup->setEnabled(false);
        m_right->setEnabled(false);
        return;
    }
    const bool on = m_tonalities->isRowChecked(row);
    m_intervalGroup->setEnabled(on);
    m_right->setEnabled(on);
    const TLevelMelodyTonality *record = m_settings.at(row);
    const int steps = tonalityData().tonalityItem(record->tonality).numSteps;
    for (int d = 1; d <= 7; ++d) {
        QCheckBox *box = m_degreeBoxes[d - 1];
        // Degrees beyond the tonality's number of steps cannot be ticked: with 5 steps, boxes 6
        // and 7 are disabled and the loop below skips them.
        box->setEnabled(d <= steps);
        box->setChecked(false);
    }
    for (int d : record->scaleDegrees)
        if (d >= 1 && d <= 7 && m_degreeBoxes[d - 1]->isEnabled())
            m_degreeBoxes[d - 1]->setChecked(true);
    // the first degree is always part of a tonality's melodies
    m_degreeBoxes[0]->setEnabled(false);
    m_degreeBoxes[0]->setChecked(true);
    // Has to follow the degree boxes, since they decide which sets are offered. Each box change
    // above has already refilled the list through scaleDegree_toggled, so this call sets the final
    // ticks from the record.
    showNoteSets(record->noteSets);
    // A stored value below 2 counts as unset and shows the default, and a value past the end shows
    // the last entry. So 0 gives index 5, 7 also gives 5, and 20 in a combo of 12 entries gives
    // 11.
    m_intervalMax->setCurrentIndex(record->intervalMax < kIntervalOffset
                                       ? kDefaultInterval
                                       : qMin(record->intervalMax - kIntervalOffset, m_intervalMax->count() - 1));
}

// Copies the widgets into the current row's record. Whether the tonality is ticked is not part of
// the record; that stays in the tonality list.
void TLevelEditorMelody::storeTonality()
{
    if (m_updating || m_currentTonality < 0 || m_currentTonality >= m_settings.size())
        return;
    TLevelMelodyTonality *record = m_settings.at(m_currentTonality);
    record->scaleDegrees = checkedDegrees();
    record->noteSets = m_noteSets->checkedValues();
    record->intervalMax = m_intervalMax->currentIndex() + kIntervalOffset;
}

void TLevelEditorMelody::on_tonalities_itemSelected(int index)
{
    if (m_updating)
        return;
    // Must run before showTonality, while m_currentTonality and the widgets still belong to the
    // row being left.
    storeTonality();
    m_updating = true;
    showTonality(index);
    m_updating = false;
}

// Only enables or disables the panels. The record is left alone, so unticking a tonality and
// ticking it again keeps its settings.
void TLevelEditorMelody::on_tonalities_itemToggled(int, bool checked)
{
    if (m_updating)
        return;
    m_intervalGroup->setEnabled(checked);
    m_right->setEnabled(checked);
}

// Does not test m_updating, so it also runs while showTonality sets the boxes. The record changes
// only at the next storeTonality.
void TLevelEditorMelody::scaleDegree_toggled()
{
    // keeps the sets still offered that were checked
    showNoteSets(m_noteSets->checkedValues());
}

// Copies the records' contents, so the caller keeps its objects. Tonalities not in the list are
// skipped, and if two records share a tonality the later one wins.
void TLevelEditorMelody::readMelody(const QList<TLevelMelodyTonality *> &tonalities)
{
    m_currentTonality = -1;
    m_updating = true;
    const bool was = m_tonalities->updating;
    m_tonalities->updating = true;
    for (int row = 0; row < m_tonalities->count(); ++row)
        m_tonalities->setItemChecked(row, false);
    for (const TLevelMelodyTonality *record : tonalities) {
        const int row = m_tonalities->rowOfValue(record->tonality);
        if (row < 0 || row >= m_settings.size())
            continue;
        *m_settings[row] = *record;
        m_tonalities->setItemChecked(row, true);
    }
    // Prefers the first ticked row, then row 0; an empty list leaves the row negative, which
    // showTonality accepts.
    int row = m_tonalities->firstCheckedRow();
    if (row < 0 && m_tonalities->count() > 0)
        row = 0;
    m_tonalities->setCurrentRow(row);
    m_tonalities->setCurrentRowVisible(row);
    m_tonalities->updating = was;
    // Called directly because the selection handler returns early while m_updating is set.
    showTonality(row);
    m_updating = false;
}

// Replaces the list's records for the tonalities shown here and takes charge of deleting the old
// ones, so pointers to those must not be used afterwards. Ticked tonalities come first in row
// order, then the kept records. If only minor is ticked, an old major record is deleted and not
// replaced.
void TLevelEditorMelody::writeMelody(QList<TLevelMelodyTonality *> &tonalities)
{
    if (m_updating)
        return;
    // Without this, edits to the row still on screen would be missing from the copies below.
    storeTonality();
    // tonalities this editor does not list keep their records
    QList<TLevelMelodyTonality *> kept;
    for (TLevelMelodyTonality *record : qAsConst(tonalities)) {
        if (m_tonalities->rowOfValue(record->tonality) < 0)
            kept.append(record);
        else
            delete record;
    }
    // The list still holds the pointers just deleted, so it is emptied before the copies go in.
    tonalities.clear();
    for (int row = 0; row < m_settings.size(); ++row)
        if (m_tonalities->isRowChecked(row))
            tonalities.append(copyOf(*m_settings.at(row)));
    tonalities.append(kept);
}
