/*
 * Fills the lists of the pitch comparison editor and copies a level into the widgets and back.
 * List positions are the stored values, so the order of the text tables is part of the data
 * format. applyEnabling and the two slots keep the dependent controls in line with the question
 * type and the Same choice.
 */
#include "topics/pitch/spitcomleveleditor.h"

#include "topics/pitch/spitcomlevel.h"
#include "ui_spitcomeditform.h"

namespace {
// The index, 0 to 3, is stored as melodyBars, and the drill turns it into 0, 2, 4 or 8 bars.
const char *const kQuestionTypes[] = {
    QT_TRANSLATE_NOOP("TSPitComEditForm", "2 notes only"),
    QT_TRANSLATE_NOOP("TSPitComEditForm", "First and last note in a 2 bar melody"),
    QT_TRANSLATE_NOOP("TSPitComEditForm", "First and last note in a 4 bar melody"),
    QT_TRANSLATE_NOOP("TSPitComEditForm", "First and last note in a 8 bar melody")};
// The index is the interval step: 0 to 12 equal the semitones and 13 stands for 24. The table must
// keep MaxStep + 1 entries, since fillLists reads that many.
const char *const kIntervals[] = {
    QT_TRANSLATE_NOOP("TSPitComEditForm", "Unison"),      QT_TRANSLATE_NOOP("TSPitComEditForm", "Minor 2nd"),
    QT_TRANSLATE_NOOP("TSPitComEditForm", "Major 2nd"),   QT_TRANSLATE_NOOP("TSPitComEditForm", "Minor 3rd"),
    QT_TRANSLATE_NOOP("TSPitComEditForm", "Major 3rd"),   QT_TRANSLATE_NOOP("TSPitComEditForm", "Perfect 4th"),
    QT_TRANSLATE_NOOP("TSPitComEditForm", "Tritone"),     QT_TRANSLATE_NOOP("TSPitComEditForm", "Perfect 5th"),
    QT_TRANSLATE_NOOP("TSPitComEditForm", "Minor 6th"),   QT_TRANSLATE_NOOP("TSPitComEditForm", "Major 6th"),
    QT_TRANSLATE_NOOP("TSPitComEditForm", "Minor 7th"),   QT_TRANSLATE_NOOP("TSPitComEditForm", "Major 7th"),
    QT_TRANSLATE_NOOP("TSPitComEditForm", "Perfect Octave"),
    QT_TRANSLATE_NOOP("TSPitComEditForm", "Compound Octave")};

// Keeps the selection while the texts change language. Signals are blocked because clearing and
// adding items move the index, which would run the question type slot. An empty box has index -1,
// which the bound turns into the first entry.
void refill(QComboBox *box, const char *const *texts, int count)
{
    const int index = box->currentIndex();
    const QSignalBlocker block(box);
    box->clear();
    for (int i = 0; i < count; ++i)
        box->addItem(QCoreApplication::translate("TSPitComEditForm", texts[i]));
    box->setCurrentIndex(qBound(0, index, count - 1));
}
}

TSPitComLevelEditor::TSPitComLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_ui(new Ui::TSPitComEditForm), m_page(new QWidget(this))
{
    m_ui->setupUi(m_page);
    addTab(m_page, QString());
    fillLists();
    retranslateUi();
    // setupUi was given m_page, so the slots of this class need their own connection. It finds the
    // widgets by object name, so renaming a widget or its slot breaks the link.
    QMetaObject::connectSlotsByName(this);
}

TSPitComLevelEditor::~TSPitComLevelEditor()
{
    delete m_ui;
}

void TSPitComLevelEditor::fillLists()
{
    refill(m_ui->questionType, kQuestionTypes, 4);
    refill(m_ui->minIntervalList, kIntervals, TSPitComLevel::MaxStep + 1);
    refill(m_ui->maxIntervalList, kIntervals, TSPitComLevel::MaxStep + 1);
}

void TSPitComLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(m_page);
    m_ui->selectNotes->retranslateUi();
    // The list texts come from the tables above, so they are translated by filling the lists
    // again.
    fillLists();
    setTabText(indexOf(m_page), QCoreApplication::translate("TSPitComEditForm", "Custom Level"));
}

void TSPitComLevelEditor::readLevel()
{
    const TSPitComLevel *level = levelAs<TSPitComLevel>();
    if (!level)
        return;
    // Bars outside the list play as two notes.
    const int bars = level->melodyBars >= 0 && level->melodyBars <= 3 ? level->melodyBars : 0;
    {
        // Blocked so that loading does not run the slot that resets the instrument boxes;
        // applyEnabling sets the enabled states at the end.
        const QSignalBlocker block(m_ui->questionType);
        m_ui->questionType->setCurrentIndex(bars);
    }
    m_ui->secondHigher->setChecked(level->allowHigher);
    m_ui->secondLower->setChecked(level->allowLower);
    m_ui->secondSame->setChecked(level->allowSame);
    m_ui->instrumentSame->setChecked(level->instrumentSame);
    m_ui->instrumentDiff->setChecked(level->instrumentDiff);
    m_ui->selectNotes->setNotes(level->notes.pitchClasses);
    // An index outside the list would leave the box with no selection.
    m_ui->minIntervalList->setCurrentIndex(qBound(0, level->minInterval, int(TSPitComLevel::MaxStep)));
    m_ui->maxIntervalList->setCurrentIndex(qBound(0, level->maxInterval, int(TSPitComLevel::MaxStep)));
    applyEnabling();
}

void TSPitComLevelEditor::writeLevel()
{
    TSPitComLevel *level = levelAs<TSPitComLevel>();
    if (!level)
        return;
    level->melodyBars = m_ui->questionType->currentIndex();
    level->allowHigher = m_ui->secondHigher->isChecked();
    level->allowLower = m_ui->secondLower->isChecked();
    level->allowSame = m_ui->secondSame->isChecked();
    level->instrumentSame = m_ui->instrumentSame->isChecked();
    level->instrumentDiff = m_ui->instrumentDiff->isChecked();
    m_ui->selectNotes->getNotes(level->notes.pitchClasses);
    level->minInterval = m_ui->minIntervalList->currentIndex();
    level->maxInterval = m_ui->maxIntervalList->currentIndex();
    // The row flag is enough here, since the level binds the pitch set in the same query as its
    // other values.
    level->rowModified = true;
}

// Changes only what is enabled, never a value, so loading a level shows it as stored.
void TSPitComLevelEditor::applyEnabling()
{
    m_ui->InstrumentGroup->setEnabled(m_ui->questionType->currentIndex() == 0);
    m_ui->minIntervalList->setEnabled(!m_ui->secondSame->isChecked());
}

void TSPitComLevelEditor::on_questionType_currentIndexChanged(int index)
{
    m_ui->InstrumentGroup->setEnabled(index == 0);
    if (index != 0) {
        // A melody uses one instrument, so leaving the two-note type also puts the instrument
        // choice back to same.
        m_ui->instrumentSame->setChecked(true);
        m_ui->instrumentDiff->setChecked(false);
    }
}

// clicked comes from the user and not from setChecked, so readLevel relies on applyEnabling
// instead. The level's check refuses Same with a minimum above Unison, so ticking Same moves the
// minimum there and locks it. Unticking unlocks the list and leaves it at Unison.
void TSPitComLevelEditor::on_secondSame_clicked()
{
    const bool same = m_ui->secondSame->isChecked();
    if (same)
        m_ui->minIntervalList->setCurrentIndex(0);
    m_ui->minIntervalList->setEnabled(!same);
}
