/*
 * Lets chord level editors share one start mode section. A derived class hands its widgets to
 * setUpStart, then moves level data through readChordsAndStart and writeChordsAndStart, so
 * setUpStart must run before the others, which use the stored pointers unchecked. A click on a
 * start button writes the level, enables or disables the key controls and, for a random start,
 * opens the hooked range dialog.
 */
#include "topics/chords/chordstartleveleditor.h"

#include <QAbstractButton>

#include "drills/drill.h"
#include "drills/registeredtopic.h"
#include "drills/topiclevel.h"
#include "drills/levels/levelchord.h"
#include "leveleditors/leveleditorchord.h"
#include "leveleditors/rangedialogs.h"
#include "leveleditors/selectkeys.h"
#include "widgets/buttongroup.h"

bool defaultChordRangeDialog(TStartNoteRange &range, QWidget *parent)
{
    return runRangeStartNoteDialog(range, parent);
}

void TChordStartLevelEditor::TRangeDialogHook::set(TRangeDialog replacement)
{
    // A null replacement brings back the default, so set never leaves a null pointer for
    // startGroup_clicked to call.
    dialog = replacement ? replacement : defaultChordRangeDialog;
}

TChordStartLevelEditor::TChordStartLevelEditor(const char *formName, const QSize &size,
                                               TRangeDialogHook &rangeDialog, QWidget *parent)
    : TLevelEditor(parent), m_page(new QWidget(this)), m_start(new TButtonGroup(this)), m_rangeDialog(rangeDialog)
{
    if (objectName().isEmpty())
        setObjectName(QLatin1String(formName));
    resize(size);
}

void TChordStartLevelEditor::setUpStart(QAbstractButton *random, QAbstractButton *keys, TSelectKeys *selectKeys,
                                        TLevelEditorChord *selectChords)
{
    m_startKeys = keys;
    m_selectKeys = selectKeys;
    m_selectChords = selectChords;
    addTab(m_page, QString());
    m_start->addButton(random, 0);
    m_start->addButton(keys, 1);
    connect(m_start, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TChordStartLevelEditor::startGroup_clicked);
}

void TChordStartLevelEditor::retranslateChords()
{
    m_selectChords->retranslateUi();
}

void TChordStartLevelEditor::applyStartMode()
{
    const bool keys = m_startKeys->isChecked();
    m_selectKeys->setEnabled(keys);
    m_selectChords->setContextsEnabled(keys);
}

void TChordStartLevelEditor::readChordsAndStart(TLevelChord &chords, int levelTopic, bool startKeys,
                                                const TKeyList &keys)
{
    // The drill's own topic number wins; levelTopic serves only when there is no drill or it has
    // no topic.
    const int topic = m_drill && m_drill->topic ? m_drill->topic->topicNum : levelTopic;
    m_selectChords->readChords(&chords, topic);
    m_start->button(0)->setChecked(!startKeys);
    m_startKeys->setChecked(startKeys);
    m_selectKeys->setKeys(keys);
    // setChecked does not emit buttonClicked, so the enabled state has to be brought into line
    // here.
    applyStartMode();
}

void TChordStartLevelEditor::writeChordsAndStart(TLevelChord &chords, bool &startKeys, TKeyList &keys)
{
    m_selectChords->writeChords(&chords);
    startKeys = m_startKeys->isChecked();
    m_selectKeys->getKeys(keys);
}

void TChordStartLevelEditor::startGroup_clicked()
{
    TTopicLevel *lv = ownLevel();
    if (!lv)
        return;
    // Writing first means the dialog opens on a level that already holds the page's current
    // choices.
    writeLevel();
    applyStartMode();
    if (m_startKeys->isChecked())
        return;
    prepareRangeCheck();
    m_rangeDialog.dialog(lv->startNoteRange, this);
}
