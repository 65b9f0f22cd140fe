/*
 * Shows a melody comparison level in the form's widgets and writes the widgets back into it.
 * readLevel and writeLevel mirror each other setting by setting, so a new setting needs a line in
 * both. Both return without effect when the edited level is not a TSMelComLevel. The interval list
 * is filled from a table in the code, at construction and again on a language change.
 */
#include "topics/pitch/smelcomleveleditor.h"

#include "topics/pitch/smelcomlevel.h"
#include "ui_smelcomeditform.h"

namespace {
// The position is the interval's size in semitones: 0 is Unison, 7 Perfect 5th, 12 Octave.
// writeLevel stores the list index as maxInterval, so reordering the entries would change what
// saved levels mean.
const char *const kIntervals[] = {
    QT_TRANSLATE_NOOP("TSMelComEditForm", "Unison"),      QT_TRANSLATE_NOOP("TSMelComEditForm", "minor 2nd"),
    QT_TRANSLATE_NOOP("TSMelComEditForm", "Major 2nd"),   QT_TRANSLATE_NOOP("TSMelComEditForm", "minor 3rd"),
    QT_TRANSLATE_NOOP("TSMelComEditForm", "Major 3rd"),   QT_TRANSLATE_NOOP("TSMelComEditForm", "Perfect 4th"),
    QT_TRANSLATE_NOOP("TSMelComEditForm", "tritone"),     QT_TRANSLATE_NOOP("TSMelComEditForm", "Perfect 5th"),
    QT_TRANSLATE_NOOP("TSMelComEditForm", "minor 6th"),   QT_TRANSLATE_NOOP("TSMelComEditForm", "Major 6th"),
    QT_TRANSLATE_NOOP("TSMelComEditForm", "minor 7th"),   QT_TRANSLATE_NOOP("TSMelComEditForm", "Major 7th"),
    QT_TRANSLATE_NOOP("TSMelComEditForm", "Octave")};
const int kIntervalCount = 13;
}

TSMelComLevelEditor::TSMelComLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_ui(new Ui::TSMelComEditForm)
{
    m_ui->setupUi(this);
    // melodies may be written in any of the four clefs, arranged in a grid
    m_ui->selectClefs->setAltoClef(true);
    m_ui->selectClefs->setTenorClef(true);
    m_ui->selectClefs->setVerticalLayout(false);
    // The order must match the level's QuestionType values, because readLevel and writeLevel pair
    // box and flag by index.
    m_questionTypes[0] = m_ui->qtypeHighlight;
    m_questionTypes[1] = m_ui->qtypeSameOrDiff;
    m_questionTypes[2] = m_ui->qtypeNotate;
    fillIntervals();
    // Starts at Perfect 5th, the default of a new level; the list must be filled first for index 7
    // to exist.
    m_ui->maxInterval->setCurrentIndex(7);
    setCurrentIndex(0);
}

TSMelComLevelEditor::~TSMelComLevelEditor()
{
    delete m_ui;
}

// Rebuilds the list in the current language and keeps the selection by index, which does not
// depend on the language. An empty list reports index -1, which the bound turns into 0. Signals
// are blocked meanwhile, so the rebuild does not look like a change of selection.
void TSMelComLevelEditor::fillIntervals()
{
    const int index = m_ui->maxInterval->currentIndex();
    const QSignalBlocker block(m_ui->maxInterval);
    m_ui->maxInterval->clear();
    for (int i = 0; i < kIntervalCount; ++i)
        m_ui->maxInterval->addItem(QCoreApplication::translate("TSMelComEditForm", kIntervals[i]));
    m_ui->maxInterval->setCurrentIndex(qBound(0, index, kIntervalCount - 1));
}

void TSMelComLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(this);
    m_ui->selectClefs->retranslateUi();
    m_ui->selectKeySigs->retranslateUi();
    fillIntervals();
}

void TSMelComLevelEditor::readLevel()
{
    const TSMelComLevel *level = levelAs<TSMelComLevel>();
    if (!level)
        return;
    for (int i = 0; i < 3; ++i)
        m_questionTypes[i]->setChecked(level->questionTypes[i]);
    m_ui->cbDisplayNumberAlterations->setChecked(level->displayNumberAlterations);
    m_ui->numAlterations->setValue(level->numAlterations);
    m_ui->maxInterval->setCurrentIndex(qBound(0, level->maxInterval, kIntervalCount - 1));
    m_ui->selectClefs->setClefs(level->melody.clefs);
    m_ui->selectKeySigs->setKeySigs(level->melody.keySet);
    QList<TLevelMelodyTonality *> tonalities;
    for (TLevelMelodyTonality *item : level->melody.melody)
        tonalities.append(item);
    m_ui->levelEditorMelody->readMelody(tonalities);
    m_ui->levelEditorMelodyRhythm->readRhythm(level->melody);
}

void TSMelComLevelEditor::writeLevel()
{
    TSMelComLevel *level = levelAs<TSMelComLevel>();
    if (!level)
        return;
    for (int i = 0; i < 3; ++i)
        level->questionTypes[i] = m_questionTypes[i]->isChecked();
    level->displayNumberAlterations = m_ui->cbDisplayNumberAlterations->isChecked();
    level->numAlterations = m_ui->numAlterations->value();
    level->maxInterval = m_ui->maxInterval->currentIndex();
    m_ui->selectClefs->getClefs(level->melody.clefs);
    m_ui->selectKeySigs->getKeySigs(level->melody.keySet);
    // The editor replaces (and deletes) the records it is given.
    QList<TLevelMelodyTonality *> tonalities;
    // Taking from the front keeps the order, and emptying the level's list first means it holds no
    // pointer to a record the editor deletes.
    while (!level->melody.melody.isEmpty())
        tonalities.append(level->melody.melody.takeAt(0));
    m_ui->levelEditorMelody->writeMelody(tonalities);
    for (TLevelMelodyTonality *item : tonalities)
        level->melody.melody.add(item);
    m_ui->levelEditorMelodyRhythm->writeRhythm(level->melody);
    // Both marks are set on each write, without comparing the new values with the old.
    level->rowModified = true;
    level->subLevelsModified = true;
}
