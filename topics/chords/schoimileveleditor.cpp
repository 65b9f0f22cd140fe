/*
 * Builds the settings page of a chord imitation level and copies values between its widgets and
 * the level. The base class handles the chords, the keys and the choice of start, while this class
 * adds the playing styles, the directions and the name option. The range dialog is held per editor
 * class through rangeDialogOf. readLevel and writeLevel do nothing when the editor has no level of
 * this type.
 */
#include "topics/chords/schoimileveleditor.h"

#include <QCheckBox>

#include "topics/chords/schoimilevel.h"
#include "ui_schoimieditform.h"

TSChoImiLevelEditor::TSChoImiLevelEditor(QWidget *parent)
    : TChordStartLevelEditor("TSChoImiEditForm", QSize(744, 546), rangeDialogOf<TSChoImiLevelEditor>(), parent),
      m_ui(new Ui::TSChoImiEditForm)
{
    m_ui->setupUi(m_page);
    // Needs the widgets that setupUi has just created, since the base class receives these four to
    // manage.
    setUpStart(m_ui->startRandom, m_ui->startKeys, m_ui->selectKeys, m_ui->selectChords);
    connect(m_ui->playHar, &QCheckBox::toggled, this, &TSChoImiLevelEditor::on_playHar_toggled);
    retranslateUi();
}

TSChoImiLevelEditor::~TSChoImiLevelEditor()
{
    // Frees the struct of pointers; the widgets themselves are deleted by Qt with the page.
    delete m_ui;
}

void TSChoImiLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(m_page);
    retranslateChords();
    setTabText(indexOf(m_page), QCoreApplication::translate("TSChoImiEditForm", "Custom Level"));
}

void TSChoImiLevelEditor::on_playHar_toggled()
{
    // The box is usable just while harmonic chords are allowed. Disabling it leaves the check
    // marks as they are.
    m_ui->arpeggioBox->setEnabled(m_ui->playHar->isChecked());
}

void TSChoImiLevelEditor::readLevel()
{
    TSChoImiLevel *lv = levelAs<TSChoImiLevel>();
    if (!lv)
        return;
    m_ui->chordDown->setChecked(lv->chords.chordDown);
    m_ui->chordUp->setChecked(lv->chords.chordUp);
    // lv->topicNum is passed along because topics 220 and 240 share this editor.
    readChordsAndStart(lv->chords, lv->topicNum, lv->startKeys, lv->keys);
    m_ui->DisplayNameCB->setChecked(lv->displayName);
    m_ui->playMelUp->setChecked(lv->asMelodyUp);
    m_ui->playMelDown->setChecked(lv->asMelodyDown);
    m_ui->playHar->setChecked(lv->asChord);
    // QCheckBox emits toggled only when its state changes. If playHar already had the level's
    // value, the box would keep its old enabled state without this call.
    on_playHar_toggled();
}

void TSChoImiLevelEditor::writeLevel()
{
    TSChoImiLevel *lv = levelAs<TSChoImiLevel>();
    if (!lv)
        return;
    // Directions are saved even while harmonic chords are off, so they return when the style is
    // switched on again.
    lv->chords.chordDown = m_ui->chordDown->isChecked();
    lv->chords.chordUp = m_ui->chordUp->isChecked();
    writeChordsAndStart(lv->chords, lv->startKeys, lv->keys);
    lv->displayName = m_ui->DisplayNameCB->isChecked();
    lv->asMelodyUp = m_ui->playMelUp->isChecked();
    lv->asMelodyDown = m_ui->playMelDown->isChecked();
    lv->asChord = m_ui->playHar->isChecked();
}

TTopicLevel *TSChoImiLevelEditor::ownLevel() const
{
    return levelAs<TSChoImiLevel>();
}

void TSChoImiLevelEditor::prepareRangeCheck()
{
    // Hands over to the level, which computes the span and directions from its own current values.
    if (TSChoImiLevel *lv = levelAs<TSChoImiLevel>())
        lv->prepareRangeCheck();
}
