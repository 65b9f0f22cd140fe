#pragma once

#include "leveleditors/leveleditor.h"

class TLevelEditorRhythm;

// The page on which a teacher sets up a rhythm dictation level.
class TSRhyDicLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSRhyDicLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    TLevelEditorRhythm *rhythmEditor() const { return m_rhythm; }

private:
    QWidget *m_page;
    TLevelEditorRhythm *m_rhythm;
};
