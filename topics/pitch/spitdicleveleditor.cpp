/*
 * Shows a pitch dictation level in two tabs and copies its settings both ways. The first tab comes
 * from a designer form and the second is built by hand around the melody editor. readLevel fills
 * the widgets from the level, and writeLevel copies them back and marks the level as modified. The
 * device selector follows the notation question type, since it is enabled only while that box is
 * ticked.
 */
#include "topics/pitch/spitdicleveleditor.h"

#include <QGridLayout>

#include "leveleditors/leveleditormelody.h"
#include "topics/pitch/spitdiclevel.h"
#include "ui_spitdiceditform.h"

TSPitDicLevelEditor::TSPitDicLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_ui(new Ui::TSPitDicEditForm), m_page(new QWidget(this)),
      m_notesPage(new QWidget(this)), m_melody(nullptr)
{
    // The designer form is laid out on the page widget, not on the editor itself, which is the tab
    // container; retranslateUi has to pass the same page.
    m_ui->setupUi(m_page);
    m_ui->selectClefs->setAltoClef(true);
    m_ui->selectClefs->setTenorClef(true);
    m_ui->selectClefs->setVerticalLayout(false);
    addTab(m_page, QString());
    m_notesPage->setObjectName(QStringLiteral("TabSheet1"));
    auto *grid = new QGridLayout(m_notesPage);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    m_melody = new TLevelEditorMelody(m_notesPage);
    m_melody->setObjectName(QStringLiteral("levelEditorMelody"));
    grid->addWidget(m_melody, 0, 0);
    addTab(m_notesPage, QString());
    QWidget::setTabOrder(m_ui->selectStartingPitch, m_melody);
    setCurrentIndex(0);
    // Both tabs were added with empty titles, so this runs after the two addTab calls, when
    // indexOf can find the pages.
    retranslateUi();
    QMetaObject::connectSlotsByName(this);
    connect(m_ui->qtype_notate, &QCheckBox::clicked, this, &TSPitDicLevelEditor::on_qtype_notate_clicked);
}

TSPitDicLevelEditor::~TSPitDicLevelEditor()
{
    // Only the struct of widget pointers is freed here; the pages are children of the editor and
    // Qt deletes them with it.
    delete m_ui;
}

void TSPitDicLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(m_page);
    m_ui->selectClefs->retranslateUi();
    m_ui->selectKeySigs->retranslateUi();
    setTabText(indexOf(m_page), QCoreApplication::translate("TSPitDicEditForm", "General"));
    setTabText(indexOf(m_notesPage), QCoreApplication::translate("TSPitDicEditForm", "Notes"));
}

void TSPitDicLevelEditor::readLevel()
{
    const TSPitDicLevel *level = levelAs<TSPitDicLevel>();
    if (!level)
        return;
    m_ui->qtype_notate->setChecked(level->placeOnStaff);
    m_ui->qtype_scale_degree->setChecked(level->scaleDegree);
    m_ui->display_first_note->setChecked(level->melody.displayFirstNote);
    m_ui->num_pitches->setValue(level->numPitches);
    m_ui->student_playback->setChecked(level->melody.studentPlayback);
    m_ui->selectClefs->setClefs(level->melody.clefs);
    m_ui->selectControllers->setControllers(level->controllers);
    m_ui->selectKeySigs->setKeySigs(level->melody.keySet);
    m_ui->selectStartingPitch->setValue(level->melody.startingPitch.value);
    // A plain list of the same pointers: the level still owns the records while the melody editor
    // reads them.
    QList<TLevelMelodyTonality *> tonalities;
    for (TLevelMelodyTonality *item : level->melody.melody)
        tonalities.append(item);
    m_melody->readMelody(tonalities);
    // setChecked does not emit clicked, so the device selector is brought into line by a direct
    // call.
    on_qtype_notate_clicked();
}

void TSPitDicLevelEditor::writeLevel()
{
    TSPitDicLevel *level = levelAs<TSPitDicLevel>();
    if (!level)
        return;
    level->placeOnStaff = m_ui->qtype_notate->isChecked();
    level->scaleDegree = m_ui->qtype_scale_degree->isChecked();
    level->melody.displayFirstNote = m_ui->display_first_note->isChecked();
    level->numPitches = m_ui->num_pitches->value();
    level->melody.studentPlayback = m_ui->student_playback->isChecked();
    m_ui->selectClefs->getClefs(level->melody.clefs);
    // A disabled selector reads as no device: its settings are kept all the same.
    const bool enabled = m_ui->selectControllers->isEnabled();
    m_ui->selectControllers->setEnabled(true);
    m_ui->selectControllers->getControllers(level->controllers);
    m_ui->selectControllers->setEnabled(enabled);
    m_ui->selectKeySigs->getKeySigs(level->melody.keySet);
    level->melody.startingPitch.value = m_ui->selectStartingPitch->value();
    // The editor replaces the records: hand them over and take back its list.
    QList<TLevelMelodyTonality *> tonalities;
    // takeAt(0) shortens the level's list on each pass, which ends the loop and keeps the records
    // in order. The level is then refilled from tonalities alone, not from pointers saved earlier.
    while (!level->melody.melody.isEmpty())
        tonalities.append(level->melody.melody.takeAt(0));
    m_melody->writeMelody(tonalities);
    for (TLevelMelodyTonality *item : tonalities)
        level->melody.melody.add(item);
    // Row fields and sub-level records were both rewritten above, so both flags are set, even if
    // the teacher changed nothing.
    level->rowModified = true;
    level->subLevelsModified = true;
}

void TSPitDicLevelEditor::on_qtype_notate_clicked()
{
    m_ui->selectControllers->setEnabled(m_ui->qtype_notate->isChecked());
}
