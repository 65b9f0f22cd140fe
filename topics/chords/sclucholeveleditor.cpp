/*
 * Shows the chord count of a level in one control on a tab of its own and writes the control's
 * value back.
 */
#include "topics/chords/sclucholeveleditor.h"

#include <QStyle>

#include "topics/chords/sclucholevel.h"
#include "ui_scluchoeditform.h"

TSCluChoLevelEditor::TSCluChoLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_ui(new Ui::TSCluChoEditForm), m_page(new QWidget(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSCluChoEditForm"));
    resize(310, 191);
    m_ui->setupUi(m_page);
    addTab(m_page, QString());
    // With 1 as the lowest value, writeLevel cannot store the 0 that check refuses; a level still
    // at 0 shows as 1.
    m_ui->num_chords->setRange(1, TSCluChoLevel::MaxChords);
    m_ui->labelNum_chords->style()->unpolish(m_ui->labelNum_chords);
    m_ui->labelNum_chords->style()->polish(m_ui->labelNum_chords);
    retranslateUi();
}

TSCluChoLevelEditor::~TSCluChoLevelEditor()
{
    // The generated Ui class has no Qt parent, so it is deleted by hand, unlike m_page.
    delete m_ui;
}

void TSCluChoLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(m_page);
    setTabText(indexOf(m_page), QCoreApplication::translate("TSCluChoEditForm", "Custom Level"));
}

void TSCluChoLevelEditor::readLevel()
{
    if (TSCluChoLevel *lv = levelAs<TSCluChoLevel>())
        m_ui->num_chords->setValue(lv->chords);
}

void TSCluChoLevelEditor::writeLevel()
{
    if (TSCluChoLevel *lv = levelAs<TSCluChoLevel>())
        lv->chords = m_ui->num_chords->value();
}
