/*
 * Keeps the drill being edited and its current topic level for the derived editors.
 */
#include "leveleditors/leveleditor.h"

#include "drills/drill.h"

TLevelEditor::TLevelEditor(QWidget *parent)
    : QTabWidget(parent)
{
}

TLevelEditor::~TLevelEditor() = default;

void TLevelEditor::setLevel(TDrill *drill)
{
    m_drill = drill;
    m_topicLevel = drill ? drill->currentTopicLevel() : nullptr;
}
