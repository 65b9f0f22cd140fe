/*
 * Edits a jazz level through one check box per form, on a page added as a tab. The constructor
 * builds the page and the box list, and retranslateUi() then fills in the texts. readLevel()
 * copies the flags into the boxes and writeLevel() copies them back, both by list index and both
 * doing nothing without a jazz level.
 */
#include "topics/jazz/sjazforleveleditor.h"

#include <QCoreApplication>
#include <QStyle>

#include "theory/songforms.h"
#include "topics/jazz/sjazforlevel.h"
#include "ui_sjazforeditform.h"

TSJazForLevelEditor::TSJazForLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_ui(new Ui::TSJazForEditForm), m_page(new QWidget(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSJazForEditForm"));
    m_ui->setupUi(m_page);
    addTab(m_page, QString());
    // The position here is the index into the level's forms and the form number given to
    // formName(), so a swapped pair would edit the wrong form.
    m_forms = {m_ui->major_251,   m_ui->minor_251,    m_ui->major_turn,     m_ui->minor_turn,
               m_ui->basic_blues, m_ui->jazz_blues,   m_ui->minor_blues,    m_ui->parker_blues,
               m_ui->coltrane_blues, m_ui->rhythm_a,  m_ui->jazz_rhythm,    m_ui->rhythm_b};
    // setupUi() worked on m_page, so Qt's connection by name looks for slots there and not on this
    // editor; these two are connected by hand.
    connect(m_ui->btnFormsSelect, &QPushButton::clicked, this, &TSJazForLevelEditor::on_btnFormsSelect_clicked);
    connect(m_ui->btnFormsClear, &QPushButton::clicked, this, &TSJazForLevelEditor::on_btnFormsClear_clicked);
    for (QWidget *button : {static_cast<QWidget *>(m_ui->btnFormsSelect), static_cast<QWidget *>(m_ui->btnFormsClear)}) {
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
    resize(520, 360);
    retranslateUi();
}

TSJazForLevelEditor::~TSJazForLevelEditor()
{
    delete m_ui;
}

void TSJazForLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(m_page);
    // the boxes carry the forms' own names
    for (int i = 0; i < m_forms.size(); ++i)
        m_forms.at(i)->setText(TSongForm::formName(i, true));
    setTabText(indexOf(m_page), QCoreApplication::translate("TSJazForEditForm", "Custom Level"));
}

void TSJazForLevelEditor::readLevel()
{
    TSJazForLevel *lv = levelAs<TSJazForLevel>();
    if (!lv)
        return;
    for (int i = 0; i < m_forms.size(); ++i)
        m_forms.at(i)->setChecked(lv->forms[i]);
}

void TSJazForLevelEditor::writeLevel()
{
    TSJazForLevel *lv = levelAs<TSJazForLevel>();
    if (!lv)
        return;
    for (int i = 0; i < m_forms.size(); ++i)
        lv->forms[i] = m_forms.at(i)->isChecked();
    // Set even when no box differs from the stored flags.
    lv->rowModified = true;
}

void TSJazForLevelEditor::on_btnFormsSelect_clicked()
{
    // Disabled boxes keep their state in this and in the clearing slot.
    for (QCheckBox *box : qAsConst(m_forms))
        if (box->isEnabled())
            box->setChecked(true);
}

void TSJazForLevelEditor::on_btnFormsClear_clicked()
{
    for (QCheckBox *box : qAsConst(m_forms))
        if (box->isEnabled())
            box->setChecked(false);
}
