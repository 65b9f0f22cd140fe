/*
 * Shows a modulation level on a form page and stores the edits back. readLevel copies the level's
 * flags and key limits into the check boxes and number fields, and writeLevel copies them back;
 * both do nothing when levelAs yields null. The boxes are tied to the level by position, so the
 * constructor has to fill m_types and m_questions before either method runs.
 */
#include "topics/harmony/smodleveleditor.h"

#include <QCoreApplication>
#include <QStyle>

#include "topics/harmony/smoddrill.h"
#include "ui_smodeditform.h"

TSModLevelEditor::TSModLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_ui(new Ui::TSModEditForm), m_page(new QWidget(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSModEditForm"));
    m_ui->setupUi(m_page);
    // The title stays empty until retranslateUi, called at the end of the constructor, sets it.
    addTab(m_page, QString());
    // Position i here is index i of allowedModulations, so reordering would tie saved levels to
    // the wrong boxes: maj_rel_min, the third entry, reads and writes allowedModulations[2].
    m_types = {m_ui->maj_maj_sub, m_ui->maj_maj_dom, m_ui->maj_rel_min, m_ui->maj_min_sup, m_ui->min_min_dom,
               m_ui->min_min_sub, m_ui->min_maj_ton, m_ui->min_rel_maj, m_ui->min_maj_nat};
    m_questions = {m_ui->ask_modtype, m_ui->ask_finalkey};
    // setupUi matches slot names on m_page, a plain QWidget, so the editor's own slots have to be
    // connected by hand.
    connect(m_ui->btnModSelect, &QPushButton::clicked, this, &TSModLevelEditor::on_btnModSelect_clicked);
    connect(m_ui->btnModClear, &QPushButton::clicked, this, &TSModLevelEditor::on_btnModClear_clicked);
    // The "style" property takes effect once the buttons are polished again.
    for (QWidget *button : {static_cast<QWidget *>(m_ui->btnModSelect), static_cast<QWidget *>(m_ui->btnModClear)})
        button->style()->polish(button);
    resize(700, 420);
    retranslateUi();
}

TSModLevelEditor::~TSModLevelEditor()
{
    delete m_ui;
}

void TSModLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(m_page);
    setTabText(indexOf(m_page), QCoreApplication::translate("TSModEditForm", "Custom Level"));
}

void TSModLevelEditor::on_btnModSelect_clicked()
{
    // Disabled boxes keep their state, here and when clearing.
    for (QCheckBox *box : m_types)
        if (box->isEnabled())
            box->setChecked(true);
}

void TSModLevelEditor::on_btnModClear_clicked()
{
    for (QCheckBox *box : m_types)
        if (box->isEnabled())
            box->setChecked(false);
}

void TSModLevelEditor::readLevel()
{
    TLevelModulation *lv = levelAs<TLevelModulation>();
    if (!lv)
        return;
    m_ui->labelUpToSharps->show();
    m_ui->labelUpToFlats->show();
    m_ui->labelKeySigAndOr->setText(tr("and"));
    // A disabled box shows unticked even if the level allows its type, and the next writeLevel
    // then stores false for it.
    for (int i = 0; i < m_types.size(); ++i)
        m_types.at(i)->setChecked(lv->allowedModulations[i] && m_types.at(i)->isEnabled());
    m_questions.at(0)->setChecked(lv->askModulationType && m_questions.at(0)->isEnabled());
    m_questions.at(1)->setChecked(lv->askFinalKey && m_questions.at(1)->isEnabled());
    m_ui->num_sharps->setValue(lv->maxSharps);
    m_ui->num_flats->setValue(lv->maxFlats);
}

void TSModLevelEditor::writeLevel()
{
    TLevelModulation *lv = levelAs<TLevelModulation>();
    if (!lv)
        return;
    for (int i = 0; i < m_types.size(); ++i)
        lv->allowedModulations[i] = m_types.at(i)->isEnabled() && m_types.at(i)->isChecked();
    lv->askModulationType = m_questions.at(0)->isEnabled() && m_questions.at(0)->isChecked();
    lv->askFinalKey = m_questions.at(1)->isEnabled() && m_questions.at(1)->isChecked();
    lv->maxSharps = m_ui->num_sharps->value();
    lv->maxFlats = m_ui->num_flats->value();
    lv->rowModified = true;
}
