#pragma once

#include "leveleditors/leveleditor.h"

class TLevelEditorRhythm;

// The page on which a teacher sets up a rhythm imitation level.
class TSRhyImiLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSRhyImiLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    TLevelEditorRhythm *rhythmEditor() const { return m_rhythm; }

private:
    QWidget *m_page;
    TLevelEditorRhythm *m_rhythm;
};
