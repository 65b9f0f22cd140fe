/*
 * Builds a level editor tab around one TLevelEditorRhythm and passes the level's rhythm block to
 * and from it in readLevel and writeLevel.
 */
#include "topics/rhythm/srhydicleveleditor.h"

#include <QCoreApplication>
#include <QGridLayout>

#include "leveleditors/leveleditorrhythm.h"
#include "topics/rhythm/srhydiclevel.h"

TSRhyDicLevelEditor::TSRhyDicLevelEditor(QWidget *parent) : TLevelEditor(parent), m_page(new QWidget(this))
{
    setObjectName(QStringLiteral("TSRhyDicEditForm"));
    resize(760, 447);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_page->setObjectName(QStringLiteral("customPage"));
    auto *grid = new QGridLayout(m_page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_rhythm = new TLevelEditorRhythm(m_page);
    m_rhythm->setObjectName(QStringLiteral("levelEditorRhythm"));
    m_rhythm->setShowAnacrusis(false);
    m_rhythm->setShowAccuracy(false);
    grid->addWidget(m_rhythm, 0, 0);
    addTab(m_page, QString());
    retranslateUi();
}

void TSRhyDicLevelEditor::retranslateUi()
{
    // The translation context is TSRhyDicEditForm, not this class, so a plain tr() would look in
    // another context.
    setTabText(indexOf(m_page), QCoreApplication::translate("TSRhyDicEditForm", "Custom Level"));
}

void TSRhyDicLevelEditor::readLevel()
{
    // With no level of this type the page keeps what it shows.
    if (auto *level = levelAs<TSRhyDicLevel>())
        m_rhythm->readRhythm(level->rhythm);
}

void TSRhyDicLevelEditor::writeLevel()
{
    if (auto *level = levelAs<TSRhyDicLevel>())
        m_rhythm->writeRhythm(level->rhythm);
}
