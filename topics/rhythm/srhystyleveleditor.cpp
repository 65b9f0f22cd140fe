/*
 * Builds a page with one check box per rhythm style and copies their states from and to the level.
 * Box i stands for styles[i] in both directions, and the captions come from the shared style table
 * by the same index. A current level of another type leaves both the boxes and the level
 * unchanged.
 */
#include "topics/rhythm/srhystyleveleditor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>

#include "theory/rhythmfragment.h"
#include "topics/rhythm/srhystylevel.h"

TSRhyStyLevelEditor::TSRhyStyLevelEditor(QWidget *parent) : TLevelEditor(parent), m_page(new QWidget(this))
{
    setObjectName(QStringLiteral("TSRhyStyEditForm"));
    resize(269, 290);
    m_page->setObjectName(QStringLiteral("customPage"));
    auto *grid = new QGridLayout(m_page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_group = new QGroupBox(m_page);
    m_group->setObjectName(QStringLiteral("grpStyles"));
    auto *boxes = new QGridLayout(m_group);
    boxes->setObjectName(QStringLiteral("gridLayout1"));
    for (int i = 0; i < TSRhyStyLevel::StyleCount; ++i) {
        m_boxes[i] = new QCheckBox(m_group);
        m_boxes[i]->setObjectName(QStringLiteral("style%1").arg(i));
        // Two columns, filled row by row: style 3 goes to row 1, column 1.
        boxes->addWidget(m_boxes[i], i / 2, i % 2);
    }
    grid->addWidget(m_group, 0, 0);
    addTab(m_page, QString());
    // Supplies the tab caption left empty above, so it needs the finished tab and all the boxes.
    retranslateUi();
}

void TSRhyStyLevelEditor::retranslateUi()
{
    setTabText(indexOf(m_page), QCoreApplication::translate("TSRhyStyEditForm", "Custom Level"));
    m_group->setTitle(QCoreApplication::translate("TSRhyStyEditForm", "Rhythm Styles"));
    for (int i = 0; i < TSRhyStyLevel::StyleCount; ++i)
        m_boxes[i]->setText(TRhythmStyleData::instance().styleName(i));
}

void TSRhyStyLevelEditor::readLevel()
{
    if (auto *level = levelAs<TSRhyStyLevel>())
        for (int i = 0; i < TSRhyStyLevel::StyleCount; ++i)
            m_boxes[i]->setChecked(level->styles[i]);
}

// Overwrites every flag without checking the number chosen; the minimum of two is enforced by the
// level's check.
void TSRhyStyLevelEditor::writeLevel()
{
    if (auto *level = levelAs<TSRhyStyLevel>())
        for (int i = 0; i < TSRhyStyLevel::StyleCount; ++i)
            level->styles[i] = m_boxes[i]->isChecked();
}
