#include "leveleditors/leveleditor.h"

#if __has_include("drills/drill.h")
#include "drills/drill.h"
#define SELVANE_HAVE_DRILL 1
#endif

TLevelEditor::TLevelEditor(QWidget *parent)
    : QTabWidget(parent)
{
}

TLevelEditor::~TLevelEditor() = default;

void TLevelEditor::setLevel(TDrill *drill)
{
    m_drill = drill;
#ifdef SELVANE_HAVE_DRILL
    m_topicLevel = drill ? drill->currentTopicLevel() : nullptr;
#else
    m_topicLevel = nullptr;
#endif
}
