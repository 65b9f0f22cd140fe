/*
 * Copies a melody dictation level into the editor's widgets and back again. Both directions work
 * on the level that levelAs returns and do nothing when there is none. Reading leaves the records
 * in the level, while writing hands them over to the melody panel and takes back the list it
 * leaves.
 */
#include "topics/pitch/smeldicleveleditor.h"

#include "topics/pitch/smeldiclevel.h"
#include "ui_smeldiceditform.h"

TSMelDicLevelEditor::TSMelDicLevelEditor(QWidget *parent) : TLevelEditor(parent), m_ui(new Ui::TSMelDicEditForm)
{
    m_ui->setupUi(this);
    // These calls need the widgets that setupUi has just created.
    m_ui->selectClefs->setAltoClef(true);
    m_ui->selectClefs->setTenorClef(true);
    m_ui->selectClefs->setVerticalLayout(false);
    setCurrentIndex(0);
}

TSMelDicLevelEditor::~TSMelDicLevelEditor()
{
    delete m_ui;
}

void TSMelDicLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(this);
    m_ui->selectClefs->retranslateUi();
    m_ui->selectKeySigs->retranslateUi();
}

void TSMelDicLevelEditor::readLevel()
{
    const TSMelDicLevel *level = levelAs<TSMelDicLevel>();
    if (!level)
        return;
    m_ui->display_first_note->setChecked(level->melody.displayFirstNote);
    m_ui->student_playback->setChecked(level->melody.studentPlayback);
    m_ui->selectClefs->setClefs(level->melody.clefs);
    m_ui->selectKeySigs->setKeySigs(level->melody.keySet);
    m_ui->selectStartingPitch->setValue(level->melody.startingPitch.value);
    QList<TLevelMelodyTonality *> tonalities;
    for (TLevelMelodyTonality *item : level->melody.melody)
        tonalities.append(item);
    m_ui->levelEditorMelody->readMelody(tonalities);
    m_ui->levelEditorMelodyRhythm->readRhythm(level->melody);
}

void TSMelDicLevelEditor::writeLevel()
{
    TSMelDicLevel *level = levelAs<TSMelDicLevel>();
    if (!level)
        return;
    m_ui->selectClefs->getClefs(level->melody.clefs);
    m_ui->selectKeySigs->getKeySigs(level->melody.keySet);
    level->melody.startingPitch.value = m_ui->selectStartingPitch->value();
    // The editor replaces (and deletes) the records it is given.
    QList<TLevelMelodyTonality *> tonalities;
    // Empties the level's list from the front, which keeps the record order and leaves no pointer
    // behind to a record that the panel deletes.
    while (!level->melody.melody.isEmpty())
        tonalities.append(level->melody.melody.takeAt(0));
    m_ui->levelEditorMelody->writeMelody(tonalities);
    for (TLevelMelodyTonality *item : tonalities)
        level->melody.melody.add(item);
    m_ui->levelEditorMelodyRhythm->writeRhythm(level->melody);
    // The Options boxes decide these, whatever the rhythm panel holds.
    level->melody.displayFirstNote = m_ui->display_first_note->isChecked();
    level->melody.studentPlayback = m_ui->student_playback->isChecked();
    // Both flags are set without comparing old and new values, so each write counts as a change to
    // the row and to the melody records.
    level->rowModified = true;
    level->subLevelsModified = true;
}
