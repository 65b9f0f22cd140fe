#include "topics/chords/schoimileveleditor.h"

#include <QCheckBox>

#include "drills/drill.h"
#include "drills/levels/startnoterange.h"
#include "drills/registeredtopic.h"
#include "leveleditors/rangedialogs.h"
#include "topics/chords/schoimilevel.h"
#include "ui_schoimieditform.h"
#include "widgets/buttongroup.h"

namespace {
bool defaultRangeDialog(TStartNoteRange &range, QWidget *parent)
{
    return runRangeStartNoteDialog(range, parent);
}

TSChoImiLevelEditor::TRangeDialog &rangeDialog()
{
    static TSChoImiLevelEditor::TRangeDialog dialog = defaultRangeDialog;
    return dialog;
}
} // namespace

void TSChoImiLevelEditor::setRangeDialog(TRangeDialog dialog)
{
    rangeDialog() = dialog ? dialog : defaultRangeDialog;
}

TSChoImiLevelEditor::TSChoImiLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_ui(new Ui::TSChoImiEditForm), m_page(new QWidget(this)), m_start(new TButtonGroup(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSChoImiEditForm"));
    resize(744, 546);
    m_ui->setupUi(m_page);
    addTab(m_page, QString());
    m_start->addButton(m_ui->startRandom, 0);
    m_start->addButton(m_ui->startKeys, 1);
    connect(m_start, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &TSChoImiLevelEditor::startGroup_clicked);
    connect(m_ui->playHar, &QCheckBox::toggled, this, &TSChoImiLevelEditor::on_playHar_toggled);
    retranslateUi();
}

TSChoImiLevelEditor::~TSChoImiLevelEditor()
{
    delete m_ui;
}

void TSChoImiLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(m_page);
    m_ui->selectChords->retranslateUi();
    setTabText(indexOf(m_page), QCoreApplication::translate("TSChoImiEditForm", "Custom Level"));
}

void TSChoImiLevelEditor::applyStartMode()
{
    const bool keys = m_ui->startKeys->isChecked();
    m_ui->selectKeys->setEnabled(keys);
    m_ui->selectChords->setContextsEnabled(keys);
}

void TSChoImiLevelEditor::on_playHar_toggled()
{
    m_ui->arpeggioBox->setEnabled(m_ui->playHar->isChecked());
}

void TSChoImiLevelEditor::readLevel()
{
    TSChoImiLevel *lv = levelAs<TSChoImiLevel>();
    if (!lv)
        return;
    m_ui->chordDown->setChecked(lv->chords.chordDown);
    m_ui->chordUp->setChecked(lv->chords.chordUp);
    const int topic = m_drill && m_drill->topic ? m_drill->topic->topicNum : lv->topicNum;
    m_ui->selectChords->readChords(&lv->chords, topic);
    m_ui->DisplayNameCB->setChecked(lv->displayName);
    m_ui->playMelUp->setChecked(lv->asMelodyUp);
    m_ui->playMelDown->setChecked(lv->asMelodyDown);
    m_ui->playHar->setChecked(lv->asChord);
    m_ui->startRandom->setChecked(!lv->startKeys);
    m_ui->startKeys->setChecked(lv->startKeys);
    m_ui->selectKeys->setKeys(lv->keys);
    applyStartMode();
    on_playHar_toggled();
}

void TSChoImiLevelEditor::writeLevel()
{
    TSChoImiLevel *lv = levelAs<TSChoImiLevel>();
    if (!lv)
        return;
    lv->chords.chordDown = m_ui->chordDown->isChecked();
    lv->chords.chordUp = m_ui->chordUp->isChecked();
    m_ui->selectChords->writeChords(&lv->chords);
    lv->displayName = m_ui->DisplayNameCB->isChecked();
    lv->asMelodyUp = m_ui->playMelUp->isChecked();
    lv->asMelodyDown = m_ui->playMelDown->isChecked();
    lv->asChord = m_ui->playHar->isChecked();
    lv->startKeys = m_ui->startKeys->isChecked();
    m_ui->selectKeys->getKeys(lv->keys);
}

void TSChoImiLevelEditor::startGroup_clicked()
{
    TSChoImiLevel *lv = levelAs<TSChoImiLevel>();
    if (!lv)
        return;
    writeLevel();
    applyStartMode();
    if (lv->startKeys)
        return;
    lv->prepareRangeCheck();
    rangeDialog()(lv->startNoteRange, this);
}
