/*
 * Shows one tab with a controller selector and moves the chosen controllers between it and a
 * generic level. readLevel fills the selector from the level and writeLevel copies the selection
 * back; both do nothing when levelAs finds no TGenericLevel.
 */
#include "leveleditors/genericleveleditor.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QSpacerItem>

#include "drills/genericlevel.h"
#include "leveleditors/selectcontrollers.h"

TGenericLevelEditor::TGenericLevelEditor(QWidget *parent) : TLevelEditor(parent)
{
    // A name set before this body runs is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TGenericEditForm"));
    resize(500, 400);
    setMinimumSize(500, 400);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("customPage"));
    auto *grid = new QGridLayout(m_page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_controllers = new TSelectControllers(m_page);
    m_controllers->setObjectName(QStringLiteral("selectControllers"));
    m_controllers->setShowGuitar(true);
    m_controllers->setShowMidiIn(false);
    m_controllers->setShowDisable(false);
    grid->addWidget(m_controllers, 0, 0);
    // The two expanding spacers take the spare height and width, so the selector stays in the top
    // left corner.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    addTab(m_page, QString());
    // Must follow addTab, because the caption is set through the page's tab index.
    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

void TGenericLevelEditor::retranslateUi()
{
    m_controllers->setTitle(QCoreApplication::translate("TGenericEditForm", "Show notes on controllers (optional)"));
    setTabText(indexOf(m_page), QCoreApplication::translate("TGenericEditForm", "Custom Level"));
}

void TGenericLevelEditor::readLevel()
{
    if (auto *level = levelAs<TGenericLevel>())
        m_controllers->setControllers(level->controllers);
}

void TGenericLevelEditor::writeLevel()
{
    if (auto *level = levelAs<TGenericLevel>()) {
        m_controllers->getControllers(level->controllers);
        // Raised without comparing old and new controllers, so a caller that writes only to probe
        // the level has to restore the flag.
        level->subLevelsModified = true;
    }
}
