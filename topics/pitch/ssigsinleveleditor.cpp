/*
 * Copies a sight-singing level into the widgets of the editor page and back again. readLevel and
 * writeLevel mirror each other field by field, so a new setting has to be added to both. Both do
 * nothing when the current level is of another type.
 */
#include "topics/pitch/ssigsinleveleditor.h"

#include "topics/pitch/ssigsinlevel.h"
#include "ui_ssigsineditform.h"

TSSigSinLevelEditor::TSSigSinLevelEditor(QWidget *parent) : TLevelEditor(parent), m_ui(new Ui::TSSigSinEditForm)
{
    m_ui->setupUi(this);
    m_ui->selectClefs->setAltoClef(true);
    m_ui->selectClefs->setTenorClef(true);
    // The percussion choice is offered here to stand for the clef that suits the student's voice,
    // and retranslateUi gives it that label.
    m_ui->selectClefs->setPercussionClef(true);
    m_ui->selectClefs->setVerticalLayout(false);
    m_ui->selectKeySigs->setDisplayShowKeySig(false);
    retranslateUi();
    setCurrentIndex(0);
}

TSSigSinLevelEditor::~TSSigSinLevelEditor()
{
    delete m_ui;
}

void TSSigSinLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(this);
    m_ui->selectClefs->retranslateUi();
    // Set after the clef widget's own retranslation, so that this label is the last one written.
    m_ui->selectClefs->setPercussionLabel(QCoreApplication::translate("TSSigSinEditForm", "Best Clef for Voice type"));
    m_ui->selectKeySigs->retranslateUi();
}

void TSSigSinLevelEditor::readLevel()
{
    const TSSigSinLevel *level = levelAs<TSSigSinLevel>();
    if (!level)
        return;
    m_ui->different_octave_OK->setChecked(level->differentOctaveOk);
    m_ui->give_feedback->setChecked(level->giveFeedback);
    m_ui->num_pitches->setValue(level->numPitches);
    m_ui->play_first_note->setChecked(level->melody.playFirstNote);
    m_ui->show_solfege_syllables->setChecked(level->controllers.solfegeAllowed);
    m_ui->selectClefs->setClefs(level->melody.clefs);
    m_ui->selectKeySigs->setKeySigs(level->melody.keySet);
    m_ui->selectStartingPitch->setValue(level->melody.startingPitch.value);
    // Only the pointers are copied; the records stay in the level's list.
    QList<TLevelMelodyTonality *> tonalities;
    for (TLevelMelodyTonality *item : level->melody.melody)
        tonalities.append(item);
    m_ui->levelEditorMelody->readMelody(tonalities);
}

void TSSigSinLevelEditor::writeLevel()
{
    TSSigSinLevel *level = levelAs<TSSigSinLevel>();
    if (!level)
        return;
    level->differentOctaveOk = m_ui->different_octave_OK->isChecked();
    level->giveFeedback = m_ui->give_feedback->isChecked();
    level->numPitches = m_ui->num_pitches->value();
    level->melody.playFirstNote = m_ui->play_first_note->isChecked();
    level->controllers.solfegeAllowed = m_ui->show_solfege_syllables->isChecked();
    m_ui->selectClefs->getClefs(level->melody.clefs);
    m_ui->selectKeySigs->getKeySigs(level->melody.keySet);
    level->melody.startingPitch.value = m_ui->selectStartingPitch->value();
    // The editor replaces (and deletes) the records it is given.
    QList<TLevelMelodyTonality *> tonalities;
    // The records are taken out of the level before the editor may delete them, so the level is
    // not left with dangling pointers. Taking from the front keeps their order.
    while (!level->melody.melody.isEmpty())
        tonalities.append(level->melody.melody.takeAt(0));
    m_ui->levelEditorMelody->writeMelody(tonalities);
    // The list now holds what the editor left in it, and these records go back into the level.
    for (TLevelMelodyTonality *item : tonalities)
        level->melody.melody.add(item);
    // Both flags are set even if nothing was changed, because the old and new values are not
    // compared.
    level->rowModified = true;
    level->subLevelsModified = true;
}
