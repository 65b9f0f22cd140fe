/*
 * Copies a chord singing level between the level object and the widgets of its editing page. The
 * base class handles the chords, the starting choice and the keys, while the directions and
 * controllers are handled here. Reading and writing do nothing when the level is of another type.
 */
#include "topics/chords/schosinleveleditor.h"

#include "topics/chords/schosinlevel.h"
#include "ui_schosineditform.h"

TSChoSinLevelEditor::TSChoSinLevelEditor(QWidget *parent)
    : TChordStartLevelEditor("TSChoSinEditForm", QSize(624, 567), rangeDialogOf<TSChoSinLevelEditor>(), parent),
      m_ui(new Ui::TSChoSinEditForm)
{
    // Has to come before setUpStart(), which receives widgets that this call creates.
    m_ui->setupUi(m_page);
    setUpStart(m_ui->startRandom, m_ui->startKeys, m_ui->selectKeys, m_ui->selectChords);
    retranslateUi();
}

TSChoSinLevelEditor::~TSChoSinLevelEditor()
{
    // Frees only the structure of pointers; the widgets themselves belong to their Qt parents.
    delete m_ui;
}

void TSChoSinLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(m_page);
    retranslateChords();
    setTabText(indexOf(m_page), QCoreApplication::translate("TSChoSinEditForm", "Custom Level"));
}

void TSChoSinLevelEditor::readLevel()
{
    TSChoSinLevel *lv = levelAs<TSChoSinLevel>();
    if (!lv)
        return;
    // Box 0 is upward and box 1 downward, and writeLevel() must use the same numbers or the
    // directions would swap on saving.
    m_ui->selectDirections->setChecked(0, lv->chords.chordUp);
    m_ui->selectDirections->setChecked(1, lv->chords.chordDown);
    readChordsAndStart(lv->chords, lv->topicNum, lv->startKeys, lv->keys);
    m_ui->selectControllers->setControllers(lv->controllers);
}

void TSChoSinLevelEditor::writeLevel()
{
    TSChoSinLevel *lv = levelAs<TSChoSinLevel>();
    if (!lv)
        return;
    lv->chords.chordDown = m_ui->selectDirections->isChecked(1);
    lv->chords.chordUp = m_ui->selectDirections->isChecked(0);
    writeChordsAndStart(lv->chords, lv->startKeys, lv->keys);
    m_ui->selectControllers->getControllers(lv->controllers);
}

TTopicLevel *TSChoSinLevelEditor::ownLevel() const
{
    return levelAs<TSChoSinLevel>();
}

void TSChoSinLevelEditor::prepareRangeCheck()
{
    if (TSChoSinLevel *lv = levelAs<TSChoSinLevel>())
        lv->prepareRangeCheck();
}
