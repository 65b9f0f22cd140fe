/*
 * Lets a teacher edit an absolute pitch level on a form page. readLevel copies the level into the
 * widgets and writeLevel copies them back, both walking the lists of check boxes by index, so the
 * order in which the constructor fills those lists ties a box to its flag. question_type_clicked
 * enables the groups that matter for the ticked question types. The range button stores the form
 * first, since the room a question needs depends on it.
 */
#include "topics/pitch/sabspitleveleditor.h"

#include <QStyle>

#include "leveleditors/rangedialogs.h"
#include "topics/pitch/sabspitlevel.h"
#include "ui_sabspiteditform.h"

namespace {
// Entry i stands for i + 1 semitones, so a combo box index and a stored interval differ by one.
const char *const kIntervals[] = {
    QT_TRANSLATE_NOOP("TSAbsPitEditForm", "minor 2nd"),   QT_TRANSLATE_NOOP("TSAbsPitEditForm", "major 2nd"),
    QT_TRANSLATE_NOOP("TSAbsPitEditForm", "minor 3rd"),   QT_TRANSLATE_NOOP("TSAbsPitEditForm", "major 3rd"),
    QT_TRANSLATE_NOOP("TSAbsPitEditForm", "perfect 4th"), QT_TRANSLATE_NOOP("TSAbsPitEditForm", "tritone"),
    QT_TRANSLATE_NOOP("TSAbsPitEditForm", "perfect 5th"), QT_TRANSLATE_NOOP("TSAbsPitEditForm", "minor 6th"),
    QT_TRANSLATE_NOOP("TSAbsPitEditForm", "major 6th"),   QT_TRANSLATE_NOOP("TSAbsPitEditForm", "minor 7th"),
    QT_TRANSLATE_NOOP("TSAbsPitEditForm", "major 7th"),   QT_TRANSLATE_NOOP("TSAbsPitEditForm", "perfect 8ve")};
}

TSAbsPitLevelEditor::TSAbsPitLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_ui(new Ui::TSAbsPitEditForm), m_page(new QWidget(this))
{
    m_ui->setupUi(m_page);
    addTab(m_page, QString());
    m_questionBoxes = {m_ui->identifyPitch, m_ui->identify2Pitches, m_ui->identifyChord, m_ui->pitchRecall};
    m_chordBoxes = {m_ui->chordsMaj, m_ui->chordsMin, m_ui->chordsAug, m_ui->chordsDim, m_ui->chordsDom7};
    m_answerBoxes = {m_ui->answerStaff, m_ui->answerOnScreen};
    m_playBoxes = {m_ui->allowMidi, m_ui->allowSineWaves};
    // clicked reports the user's action but not a setChecked call, which is why readLevel and the
    // constructor call the slot themselves.
    for (QCheckBox *box : qAsConst(m_questionBoxes))
        connect(box, &QCheckBox::clicked, this, &TSAbsPitLevelEditor::question_type_clicked);
    // Taking the style off and putting it back makes the button pick up style rules that depend on
    // its properties.
    style()->unpolish(m_ui->btnRange);
    style()->polish(m_ui->btnRange);
    retranslateUi();
    // The form was set up on m_page, so its own name matching does not cover the slots of this
    // editor. This call connects on_btnRange_clicked and needs the widgets to exist already.
    QMetaObject::connectSlotsByName(this);
    question_type_clicked();
}

TSAbsPitLevelEditor::~TSAbsPitLevelEditor()
{
    delete m_ui;
}

void TSAbsPitLevelEditor::fillIntervals()
{
    // Saved before clear drops the selection. On the first fill it is -1, and the default of 7
    // then selects index 6, the perfect 5th.
    const int index = m_ui->minInterval->currentIndex();
    const QSignalBlocker block(m_ui->minInterval);
    m_ui->minInterval->clear();
    for (const char *text : kIntervals)
        m_ui->minInterval->addItem(QCoreApplication::translate("TSAbsPitEditForm", text));
    m_ui->minInterval->setCurrentIndex(index < 0 ? TSAbsPitLevel::defaultMinInterval() - 1 : index);
}

void TSAbsPitLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(m_page);
    m_ui->selectNotes->retranslateUi();
    m_ui->selectNotes->setTitle(QCoreApplication::translate("TSAbsPitEditForm", "Allowed pitches"));
    fillIntervals();
    setTabText(indexOf(m_page), QCoreApplication::translate("TSAbsPitEditForm", "Custom Level"));
}

void TSAbsPitLevelEditor::readLevel()
{
    const TSAbsPitLevel *level = levelAs<TSAbsPitLevel>();
    if (!level)
        return;
    for (int i = 0; i < m_questionBoxes.size(); ++i)
        m_questionBoxes.at(i)->setChecked(level->questionTypes[i]);
    m_ui->selectNotes->setNotes(level->pitches.pitchClasses);
    for (int i = 0; i < m_chordBoxes.size(); ++i)
        m_chordBoxes.at(i)->setChecked(level->chordTypes[i]);
    m_ui->answerStaff->setChecked(level->answerByChoice);
    m_ui->answerOnScreen->setChecked(level->answerByKeyboard);
    m_ui->allowMidi->setChecked(level->allowMidi);
    m_ui->allowSineWaves->setChecked(level->allowSineWaves);
    // Brought into the twelve entries of the list: a stored 0 becomes 7 and selects index 6, a
    // stored 15 becomes 12 and selects index 11.
    const int interval = level->minInterval <= 0 ? TSAbsPitLevel::defaultMinInterval() : qMin(level->minInterval, 12);
    m_ui->minInterval->setCurrentIndex(interval - 1);
    m_ui->midiPiano->setChecked(level->usePianoOnly);
    m_ui->midiRandom->setChecked(!level->usePianoOnly);
    m_ui->tuning->setValue(level->tuningA);
    question_type_clicked();
}

void TSAbsPitLevelEditor::writeLevel()
{
    TSAbsPitLevel *level = levelAs<TSAbsPitLevel>();
    if (!level)
        return;
    for (int i = 0; i < m_questionBoxes.size(); ++i)
        level->questionTypes[i] = m_questionBoxes.at(i)->isChecked();
    m_ui->selectNotes->getNotes(level->pitches.pitchClasses);
    for (int i = 0; i < m_chordBoxes.size(); ++i)
        level->chordTypes[i] = m_chordBoxes.at(i)->isChecked();
    level->answerByChoice = m_ui->answerStaff->isChecked();
    level->answerByKeyboard = m_ui->answerOnScreen->isChecked();
    level->allowMidi = m_ui->allowMidi->isChecked();
    level->allowSineWaves = m_ui->allowSineWaves->isChecked();
    level->minInterval = m_ui->minInterval->currentIndex() + 1;
    level->usePianoOnly = m_ui->midiPiano->isChecked();
    level->tuningA = m_ui->tuning->value();
    level->rowModified = true;
}

void TSAbsPitLevelEditor::question_type_clicked()
{
    const bool one = m_ui->identifyPitch->isChecked();
    const bool two = m_ui->identify2Pitches->isChecked();
    const bool chord = m_ui->identifyChord->isChecked();
    // With recall alone ticked, none of these four groups is enabled.
    m_ui->SineGroup->setEnabled(one);
    m_ui->MinIntervalGroup->setEnabled(two);
    m_ui->ChordGroup->setEnabled(chord);
    m_ui->AnswerByGroup->setEnabled(one || two || chord);
}

void TSAbsPitLevelEditor::on_btnRange_clicked()
{
    TSAbsPitLevel *level = levelAs<TSAbsPitLevel>();
    if (!level)
        return;
    writeLevel();
    level->setRangeContentWidth();
    // The dialog works on a copy, so the level's range changes only when the dialog returns true.
    TStartNoteRange range = level->startNoteRange;
    if (runRangeDialog(range, this, true)) {
        static_cast<TStartNoteRange &>(level->startNoteRange) = range;
        level->rowModified = true;
    }
}
