/*
 * Puts a shared rhythm editor on a single tab and moves the level's rhythm block into it and back,
 * with accuracy and anacrusis hidden.
 */
#include "topics/rhythm/smetrecleveleditor.h"

#include <QCoreApplication>
#include <QGridLayout>

#include "leveleditors/leveleditorrhythm.h"
#include "topics/rhythm/smetreclevel.h"

TSMetRecLevelEditor::TSMetRecLevelEditor(QWidget *parent) : TLevelEditor(parent), m_page(new QWidget(this))
{
    setObjectName(QStringLiteral("TSMetRecEditForm"));
    resize(740, 392);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_page->setObjectName(QStringLiteral("customPage"));
    auto *grid = new QGridLayout(m_page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_rhythm = new TLevelEditorRhythm(m_page);
    m_rhythm->setObjectName(QStringLiteral("levelEditorRhythm"));
    m_rhythm->setShowAccuracy(false);
    m_rhythm->setShowAnacrusis(false);
    grid->addWidget(m_rhythm, 0, 0);
    addTab(m_page, QString());
    // The tab is added without a title, and retranslateUi finds it through m_page, so this call
    // must follow addTab.
    retranslateUi();
}

void TSMetRecLevelEditor::retranslateUi()
{
    // The translation context differs from the class name; changing it would detach the existing
    // translations.
    setTabText(indexOf(m_page), QCoreApplication::translate("TSMetRecEditForm", "Custom Level"));
}

void TSMetRecLevelEditor::readLevel()
{
    auto *level = levelAs<TSMetRecLevel>();
    if (!level)
        return;
    // The offered list must be in the block before readRhythm hands the block to the editor.
    level->rhythm.availableTimeSigs = TSMetRecLevel::offeredTimeSigs();
    m_rhythm->setShowAnacrusis(false);
    m_rhythm->readRhythm(level->rhythm);
}

void TSMetRecLevelEditor::writeLevel()
{
    if (auto *level = levelAs<TSMetRecLevel>())
        m_rhythm->writeRhythm(level->rhythm);
}
