/*
 * Lets the teacher edit a pitch imitation level on a single tab. readLevel copies the level into
 * the widgets and writeLevel copies it back. The instrument is stored as a number but shown as a
 * list row, so both methods translate between the two, with 0 standing for the syllabus choice.
 */
#include "topics/pitch/spitimileveleditor.h"

#include "sound/sources/midiinstruments.h"
#include "topics/pitch/spitimilevel.h"
#include "ui_spitimieditform.h"

namespace {
// Row of the MIDI number in the instrument list, -1 when absent.
int indexOfNumber(int number)
{
    const QList<TMidiInstrument> &list = midiInstruments();
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).number == number)
            return i;
    return -1;
}
}

TSPitImiLevelEditor::TSPitImiLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_ui(new Ui::TSPitImiEditForm), m_page(new QWidget(this))
{
    m_ui->setupUi(m_page);
    addTab(m_page, QString());
    // Filled in the order of midiInstruments(), because readLevel and writeLevel use a row of this
    // list as an index into that one.
    TValueNameList list;
    for (const TMidiInstrument &i : midiInstruments())
        list << TValueName(i.number, i.name);
    m_ui->instrumentLookup->setList(list, -1, -1);
    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

TSPitImiLevelEditor::~TSPitImiLevelEditor()
{
    delete m_ui;
}

void TSPitImiLevelEditor::retranslateUi()
{
    // The chosen row is saved before the form texts are applied again and put back afterwards, so
    // a language change keeps the instrument.
    const int row = m_ui->instrumentLookup->currentIndex();
    m_ui->retranslateUi(m_page);
    m_ui->selectNotes->retranslateUi();
    m_ui->instrumentLookup->setCurrentIndex(row);
    setTabText(indexOf(m_page), QCoreApplication::translate("TSPitImiEditForm", "Custom Level"));
}

void TSPitImiLevelEditor::readLevel()
{
    const TSPitImiLevel *level = levelAs<TSPitImiLevel>();
    if (!level)
        return;
    m_ui->selectNotes->setNotes(level->notes.pitchClasses);
    m_ui->DisplayNameCB->setChecked(level->displayNote);
    m_ui->DiffOctaveOKCB->setChecked(level->octaves);
    m_ui->DisplayStaffCB->setChecked(level->displayStaff);
    m_ui->VocalRangeOnlyCB->setChecked(level->vocalRange);
    if (level->instrument != 0) {
        m_ui->instrument_other->setChecked(true);
        // A number that is not in the list gives -1, which qMax turns into row 0, the first
        // instrument.
        m_ui->instrumentLookup->setCurrentIndex(qMax(0, indexOfNumber(level->instrument)));
    } else {
        m_ui->instrument_syllabus->setChecked(true);
    }
    // A radio button emits toggled only when its state changes, so the call is made directly to
    // cover a button that was already set.
    on_instrument_syllabus_toggled();
}

void TSPitImiLevelEditor::writeLevel()
{
    TSPitImiLevel *level = levelAs<TSPitImiLevel>();
    if (!level)
        return;
    m_ui->selectNotes->getNotes(level->notes.pitchClasses);
    level->displayNote = m_ui->DisplayNameCB->isChecked();
    level->octaves = m_ui->DiffOctaveOKCB->isChecked();
    level->displayStaff = m_ui->DisplayStaffCB->isChecked();
    level->vocalRange = m_ui->VocalRangeOnlyCB->isChecked();
    if (m_ui->instrument_syllabus->isChecked()) {
        level->instrument = 0;
    } else {
        const QList<TMidiInstrument> &list = midiInstruments();
        // With no row chosen the index is -1 and becomes 0; an empty instrument list then falls
        // back to number 0.
        const int row = qMax(0, m_ui->instrumentLookup->currentIndex());
        level->instrument = row < list.size() ? list.at(row).number : 0;
    }
    level->rowModified = true;
}

void TSPitImiLevelEditor::on_instrument_syllabus_toggled()
{
    m_ui->instrumentLookup->setEnabled(!m_ui->instrument_syllabus->isChecked());
}
