/*
 * Moves a chord recognition level between its object and the widgets of one editor page. readLevel
 * fills the widgets and writeLevel stores them back, while the two click slots keep dependent
 * controls in step between those calls. Choosing a fixed starting note does more: the page is
 * written to the level at once, the range is tested and a dialog asks for the note. If either step
 * fails, the choice falls back to a random start.
 */
#include "topics/chords/schorecleveleditor.h"

#include "widgets/forms.h"
#include "drills/drill.h"
#include "drills/registeredtopic.h"
#include "drills/levels/startnoterange.h"
#include "topics/chords/schoreclevel.h"
#include "ui_schoreceditform.h"
#include "widgets/buttongroup.h"

namespace {
// One pointer serves all editors. As a local static it is initialised on first use, so a dialog
// can be installed at any point during start-up.
TSChoRecLevelEditor::TStartNoteDialog &startNoteDialog()
{
    static TSChoRecLevelEditor::TStartNoteDialog dialog = nullptr;
    return dialog;
}
}

void TSChoRecLevelEditor::setStartNoteDialog(TStartNoteDialog dialog)
{
    startNoteDialog() = dialog;
}

TSChoRecLevelEditor::TSChoRecLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_ui(new Ui::TSChoRecEditForm), m_page(new QWidget(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSChoRecEditForm"));
    resize(747, 607);
    m_ui->setupUi(m_page);
    addTab(m_page, QString());

    m_playStyle = new TButtonGroup(this);
    // The ids are the Style values themselves, so chordStyle and the checked id convert without a
    // table.
    m_playStyle->addButton(m_ui->playStyleBlock, TSChoRecLevel::BlockChord);
    m_playStyle->addButton(m_ui->playStyleArpeggio, TSChoRecLevel::Arpeggio);
    m_playStyle->addButton(m_ui->playStyleArpeggioBlock, TSChoRecLevel::ArpeggioBlock);
    m_playStyle->addButton(m_ui->playStyleBlockArpeggio, TSChoRecLevel::BlockArpeggio);
    m_playStyle->addButton(m_ui->playStyleBlockArpeggioBlock, TSChoRecLevel::BlockArpeggioBlock);
    m_playStyle->addButton(m_ui->playStyleArpeggioBlockArpeggio, TSChoRecLevel::ArpeggioBlockArpeggio);
    m_start = new TButtonGroup(this);
    m_start->addButton(m_ui->startRandom, 0);
    m_start->addButton(m_ui->startFixed, 1);
    m_start->addButton(m_ui->startKeys, 2);
    connect(m_start, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TSChoRecLevelEditor::startGroup_clicked);
    connect(m_playStyle, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TSChoRecLevelEditor::playStyle_clicked);
    retranslateUi();
}

TSChoRecLevelEditor::~TSChoRecLevelEditor()
{
    delete m_ui;
}

void TSChoRecLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(m_page);
    m_ui->selectChords->retranslateUi();
    setTabText(indexOf(m_page), QCoreApplication::translate("TSChoRecEditForm", "Custom Level"));
}

int TSChoRecLevelEditor::topicNumber() const
{
    // The drill's topic wins over the level's. With neither the result is 0, which counts as not
    // jazz and hides the voicing box.
    if (m_drill && m_drill->topic)
        return m_drill->topic->topicNum;
    return m_topicLevel ? m_topicLevel->topicNum : 0;
}

void TSChoRecLevelEditor::applyStartMode()
{
    // Keys and chord contexts only matter when questions start in keys, so both are enabled and
    // disabled together.
    const bool keys = m_ui->startKeys->isChecked();
    m_ui->selectKeys->setEnabled(keys);
    m_ui->selectChords->setContextsEnabled(keys);
}

void TSChoRecLevelEditor::readLevel()
{
    TSChoRecLevel *lv = levelAs<TSChoRecLevel>();
    if (!lv)
        return;
    const int topic = topicNumber();
    m_playStyle->setCheckedId(lv->chordStyle);
    m_ui->arpeggioBox->setChecked(0, lv->chords.chordUp);
    m_ui->arpeggioBox->setChecked(1, lv->chords.chordDown);
    const bool jazz = topic == TSChoRecLevel::JazzTopic;
    m_ui->useVoicedBox->setHidden(!jazz);
    m_ui->useVoiced->setChecked(jazz && lv->useVoiced);
    m_ui->selectChords->readChords(&lv->chords, topic);
    // Keys outrank a fixed note: with startKeys and startFixed both stored as true, only the keys
    // button is checked. The three conditions leave exactly one button on.
    m_ui->startRandom->setChecked(!lv->startKeys && !lv->startNoteRange.startFixed);
    m_ui->startFixed->setChecked(lv->startNoteRange.startFixed && !lv->startKeys);
    m_ui->startKeys->setChecked(lv->startKeys);
    m_ui->selectControllers->setControllers(lv->controllers);
    m_ui->selectKeys->setKeys(lv->keys);
    const bool arpeggio = lv->chordStyle == TSChoRecLevel::Arpeggio;
    // Setting the buttons from code doesn't emit buttonClicked, so the work of playStyle_clicked
    // is repeated here. For styles other than Arpeggio this replaces the stored directions shown
    // above with up only.
    m_ui->arpeggioBox->setEnabled(arpeggio);
    if (!arpeggio) {
        m_ui->arpeggioBox->setChecked(0, true);
        m_ui->arpeggioBox->setChecked(1, false);
    }
    applyStartMode();
}

void TSChoRecLevelEditor::writeLevel()
{
    TSChoRecLevel *lv = levelAs<TSChoRecLevel>();
    if (!lv)
        return;
    lv->chordStyle = m_playStyle->checkedId();
    // The boxes are read even while disabled, so a level in any style but Arpeggio is stored as up
    // only.
    lv->chords.chordUp = m_ui->arpeggioBox->isChecked(0);
    lv->chords.chordDown = m_ui->arpeggioBox->isChecked(1);
    lv->useVoiced = m_ui->useVoiced->isChecked();
    m_ui->selectChords->writeChords(&lv->chords);
    lv->startNoteRange.startFixed = m_ui->startFixed->isChecked();
    lv->startKeys = m_ui->startKeys->isChecked();
    m_ui->selectControllers->getControllers(lv->controllers);
    m_ui->selectKeys->getKeys(lv->keys);
}

void TSChoRecLevelEditor::playStyle_clicked(int id)
{
    const bool arpeggio = id == TSChoRecLevel::Arpeggio;
    m_ui->arpeggioBox->setEnabled(arpeggio);
    if (!arpeggio) {
        // The earlier directions are not remembered: going back to Arpeggio starts from up only.
        m_ui->arpeggioBox->setChecked(0, true);
        m_ui->arpeggioBox->setChecked(1, false);
    }
}

void TSChoRecLevelEditor::startGroup_clicked()
{
    TSChoRecLevel *lv = levelAs<TSChoRecLevel>();
    if (!lv)
        return;
    // The level must hold the page's current chords, style and start mode first, since the range
    // below is worked out from the level and not from the widgets.
    writeLevel();
    applyStartMode();
    if (!lv->startNoteRange.startFixed)
        return;
    lv->setRangeContent();
    if (!lv->startNoteRange.checkRangeWidth().isEmpty()) {
        showWarningBox(this, tr("Chord selection"),
                       tr("You can't select a fixed starting note or change your fixed starting note, as the "
                          "options you've chosen will result in a range that is too large.\n\nYou will need to "
                          "change some of your chords, or select a different combination of Ascending and "
                          "Descending."));
        // writeLevel has already stored startFixed as true, so the button and the level both have
        // to be set back. Checking the button from code doesn't call this slot again.
        m_ui->startRandom->setChecked(true);
        lv->startNoteRange.startFixed = false;
        return;
    }
    // Clicking the fixed button when it is already checked also gets here, which is how an
    // existing starting note is changed. With no dialog installed the test stops at the null
    // pointer and counts as cancelled.
    const bool chosen = startNoteDialog() && startNoteDialog()(lv->startNoteRange, this);
    if (!chosen) {
        m_ui->startRandom->setChecked(true);
        lv->startNoteRange.startFixed = false;
    }
}
