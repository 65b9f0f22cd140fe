#pragma once

#include "leveleditors/leveleditor.h"

class TLevelEditorRhythm;

// The page on which a teacher sets up a metre recognition level.
class TSMetRecLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSMetRecLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    TLevelEditorRhythm *rhythmEditor() const { return m_rhythm; }

private:
    QWidget *m_page;
    TLevelEditorRhythm *m_rhythm;
};
