/*
 * Builds the settings page of a chord comparison level and copies values between its widgets and
 * the level. The constructor puts the checkboxes into two button groups whose ids equal the
 * indexes of the level's arrays. readLevel and writeLevel depend on that: they loop over the ids
 * and need no table of widgets. Both do nothing when the editor holds no level of this type.
 */
#include "topics/chords/schocomleveleditor.h"

#include <QPushButton>
#include <QStyle>

#include "topics/chords/schocomlevel.h"
#include "ui_schocomeditform.h"
#include "widgets/buttongroup.h"

TSChoComLevelEditor::TSChoComLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_ui(new Ui::TSChoComEditForm), m_page(new QWidget(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSChoComEditForm"));
    // The form is built on m_page, so its widgets belong to that page and not to m_ui.
    m_ui->setupUi(m_page);
    // The tab starts without a title; retranslateUi at the end of the constructor supplies it.
    addTab(m_page, QString());

    m_questions = new TButtonGroup(this);
    // Non-exclusive, so that several question types can be checked together.
    m_questions->setExclusive(false);
    m_questions->addButton(m_ui->questionTypeSameDiff, TSChoComLevel::SameOrDifferent);
    m_questions->addButton(m_ui->questionTypeEnter, TSChoComLevel::EnterChord);
    m_chords = new TButtonGroup(this);
    m_chords->setExclusive(false);
    // The order has to match TSChoComLevel::chordTypeColumns: position 0 is MAJOR and position 8
    // is DOM7. A swapped pair would save one chord under another's column.
    QAbstractButton *boxes[TSChoComLevel::ChordTypeCount] = {m_ui->maj0, m_ui->maj1, m_ui->maj2,
                                                             m_ui->min0, m_ui->min1, m_ui->min2,
                                                             m_ui->aug,  m_ui->dim,  m_ui->dom7};
    for (int i = 0; i < TSChoComLevel::ChordTypeCount; ++i)
        m_chords->addButton(boxes[i], i);
    connect(m_ui->btnChordSelect, &QPushButton::clicked, this, &TSChoComLevelEditor::on_btnChordSelect_clicked);
    connect(m_ui->btnChordClear, &QPushButton::clicked, this, &TSChoComLevelEditor::on_btnChordClear_clicked);
    // The style property of the two buttons takes effect once re-polished.
    for (QWidget *button : {static_cast<QWidget *>(m_ui->btnChordSelect), static_cast<QWidget *>(m_ui->btnChordClear)}) {
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
    retranslateUi();
}

TSChoComLevelEditor::~TSChoComLevelEditor()
{
    // Frees just the struct of widget pointers; Qt deletes the widgets along with their parent
    // page.
    delete m_ui;
}

void TSChoComLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(m_page);
    setTabText(indexOf(m_page), QCoreApplication::translate("TSChoComEditForm", "Custom Level"));
}

void TSChoComLevelEditor::readLevel()
{
    TSChoComLevel *lv = levelAs<TSChoComLevel>();
    if (!lv)
        return;
    for (int i = 0; i < TSChoComLevel::QuestionTypeCount; ++i)
        m_questions->setChecked(i, lv->questionTypes[i]);
    m_ui->playMel->setChecked(lv->asMelody);
    m_ui->playHar->setChecked(lv->asChord);
    // Any count other than 2 is shown as one change, so a new level with 0 appears as 1 and
    // writeLevel then stores 1.
    m_ui->Mutation2->setChecked(lv->numMutations == 2);
    m_ui->Mutation1->setChecked(lv->numMutations != 2);
    for (int i = 0; i < TSChoComLevel::ChordTypeCount; ++i)
        m_chords->setChecked(i, lv->chordTypes[i]);
}

void TSChoComLevelEditor::writeLevel()
{
    TSChoComLevel *lv = levelAs<TSChoComLevel>();
    if (!lv)
        return;
    for (int i = 0; i < TSChoComLevel::QuestionTypeCount; ++i)
        lv->questionTypes[i] = m_questions->isCheckedId(i);
    lv->asMelody = m_ui->playMel->isChecked();
    lv->asChord = m_ui->playHar->isChecked();
    lv->numMutations = m_ui->Mutation2->isChecked() ? 2 : 1;
    for (int i = 0; i < TSChoComLevel::ChordTypeCount; ++i)
        lv->chordTypes[i] = m_chords->isCheckedId(i);
}

void TSChoComLevelEditor::on_btnChordSelect_clicked()
{
    m_chords->checkAll();
}

void TSChoComLevelEditor::on_btnChordClear_clicked()
{
    m_chords->uncheckAll();
}
