/*
 * Builds the single page of the rhythm imitation level editor and passes the level's rhythm
 * settings through an embedded rhythm editor. Reading fills that editor from the level and writing
 * stores its state back; when the current level is not a rhythm imitation level, both do nothing.
 */
#include "topics/rhythm/srhyimileveleditor.h"

#include <QCoreApplication>
#include <QGridLayout>

#include "leveleditors/leveleditorrhythm.h"
#include "topics/rhythm/srhyimilevel.h"

TSRhyImiLevelEditor::TSRhyImiLevelEditor(QWidget *parent) : TLevelEditor(parent), m_page(new QWidget(this))
{
    setObjectName(QStringLiteral("TSRhyImiEditForm"));
    resize(744, 441);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_page->setObjectName(QStringLiteral("customPage"));
    auto *grid = new QGridLayout(m_page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_rhythm = new TLevelEditorRhythm(m_page);
    m_rhythm->setObjectName(QStringLiteral("levelEditorRhythm"));
    m_rhythm->setShowAnacrusis(false);
    grid->addWidget(m_rhythm, 0, 0);
    addTab(m_page, QString());
    // The tab was added without a caption, and indexOf can find the page only once it is a tab, so
    // this comes last.
    retranslateUi();
}

void TSRhyImiLevelEditor::retranslateUi()
{
    setTabText(indexOf(m_page), QCoreApplication::translate("TSRhyImiEditForm", "Custom Level"));
}

void TSRhyImiLevelEditor::readLevel()
{
    if (auto *level = levelAs<TSRhyImiLevel>())
        m_rhythm->readRhythm(level->rhythm);
}

void TSRhyImiLevelEditor::writeLevel()
{
    if (auto *level = levelAs<TSRhyImiLevel>())
        m_rhythm->writeRhythm(level->rhythm);
}
