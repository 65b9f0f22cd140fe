#include "topics/chords/schosinleveleditor.h"

#include "drills/drill.h"
#include "drills/levels/startnoterange.h"
#include "drills/registeredtopic.h"
#include "leveleditors/rangedialogs.h"
#include "topics/chords/schosinlevel.h"
#include "ui_schosineditform.h"
#include "widgets/buttongroup.h"

namespace {
bool defaultRangeDialog(TStartNoteRange &range, QWidget *parent)
{
    return runRangeStartNoteDialog(range, parent);
}

TSChoSinLevelEditor::TRangeDialog &rangeDialog()
{
    static TSChoSinLevelEditor::TRangeDialog dialog = defaultRangeDialog;
    return dialog;
}
} // namespace

void TSChoSinLevelEditor::setRangeDialog(TRangeDialog dialog)
{
    rangeDialog() = dialog ? dialog : defaultRangeDialog;
}

TSChoSinLevelEditor::TSChoSinLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_ui(new Ui::TSChoSinEditForm), m_page(new QWidget(this)), m_start(new TButtonGroup(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSChoSinEditForm"));
    resize(624, 567);
    m_ui->setupUi(m_page);
    addTab(m_page, QString());
    m_start->addButton(m_ui->startRandom, 0);
    m_start->addButton(m_ui->startKeys, 1);
    connect(m_start, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &TSChoSinLevelEditor::startGroup_clicked);
    retranslateUi();
}

TSChoSinLevelEditor::~TSChoSinLevelEditor()
{
    delete m_ui;
}

void TSChoSinLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(m_page);
    m_ui->selectChords->retranslateUi();
    setTabText(indexOf(m_page), QCoreApplication::translate("TSChoSinEditForm", "Custom Level"));
}

void TSChoSinLevelEditor::applyStartMode()
{
    const bool keys = m_ui->startKeys->isChecked();
    m_ui->selectKeys->setEnabled(keys);
    m_ui->selectChords->setContextsEnabled(keys);
}

void TSChoSinLevelEditor::readLevel()
{
    TSChoSinLevel *lv = levelAs<TSChoSinLevel>();
    if (!lv)
        return;
    m_ui->selectDirections->setChecked(0, lv->chords.chordUp);
    m_ui->selectDirections->setChecked(1, lv->chords.chordDown);
    const int topic = m_drill && m_drill->topic ? m_drill->topic->topicNum : lv->topicNum;
    m_ui->selectChords->readChords(&lv->chords, topic);
    m_ui->selectControllers->setControllers(lv->controllers);
    m_ui->startRandom->setChecked(!lv->startKeys);
    m_ui->startKeys->setChecked(lv->startKeys);
    m_ui->selectKeys->setKeys(lv->keys);
    applyStartMode();
}

void TSChoSinLevelEditor::writeLevel()
{
    TSChoSinLevel *lv = levelAs<TSChoSinLevel>();
    if (!lv)
        return;
    lv->chords.chordDown = m_ui->selectDirections->isChecked(1);
    lv->chords.chordUp = m_ui->selectDirections->isChecked(0);
    m_ui->selectChords->writeChords(&lv->chords);
    m_ui->selectControllers->getControllers(lv->controllers);
    lv->startKeys = m_ui->startKeys->isChecked();
    m_ui->selectKeys->getKeys(lv->keys);
}

void TSChoSinLevelEditor::startGroup_clicked()
{
    TSChoSinLevel *lv = levelAs<TSChoSinLevel>();
    if (!lv)
        return;
    writeLevel();
    applyStartMode();
    if (lv->startKeys)
        return;
    lv->prepareRangeCheck();
    rangeDialog()(lv->startNoteRange, this);
}
