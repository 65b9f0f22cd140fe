/*
 * Shows the form and sound settings of a level on a designer-made page and writes them back. Box i
 * of m_forms stands for forms[i] of the level in both directions.
 */
#include "topics/harmony/sforleveleditor.h"

#include <QCoreApplication>

#include "topics/harmony/sforlevel.h"
#include "ui_sforeditform.h"

TSForLevelEditor::TSForLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_ui(new Ui::TSForEditForm), m_page(new QWidget(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSForEditForm"));
    m_ui->setupUi(m_page);
    addTab(m_page, QString());
    // This order must follow the form numbers, as in the level's column list, and the list must
    // not grow beyond FormCount, since its size bounds the access to forms[].
    m_forms = {m_ui->form_binary, m_ui->form_ternary, m_ui->form_rondo, m_ui->form_aaba, m_ui->form_theme};
    resize(520, 360);
    retranslateUi();
}

TSForLevelEditor::~TSForLevelEditor()
{
    delete m_ui;
}

void TSForLevelEditor::retranslateUi()
{
    // The designer texts are set on m_page, the widget setupUi() was given, while the tab title
    // belongs to the editor and is set separately.
    m_ui->retranslateUi(m_page);
    setTabText(indexOf(m_page), QCoreApplication::translate("TSForEditForm", "Custom Level"));
}

void TSForLevelEditor::readLevel()
{
    TSForLevel *lv = levelAs<TSForLevel>();
    if (!lv)
        return;
    for (int i = 0; i < m_forms.size(); ++i)
        m_forms.at(i)->setChecked(lv->forms[i]);
    m_ui->instrument_diff->setChecked(lv->instrumentDifferent);
    m_ui->instrument_same->setChecked(lv->instrumentSame);
}

void TSForLevelEditor::writeLevel()
{
    TSForLevel *lv = levelAs<TSForLevel>();
    if (!lv)
        return;
    for (int i = 0; i < m_forms.size(); ++i)
        lv->forms[i] = m_forms.at(i)->isChecked();
    lv->instrumentDifferent = m_ui->instrument_diff->isChecked();
    lv->instrumentSame = m_ui->instrument_same->isChecked();
    lv->rowModified = true;
}
