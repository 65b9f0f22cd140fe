#pragma once

#include "leveleditors/leveleditor.h"

namespace Ui {
class TSMelDicEditForm;
}

// The teacher's editor of a melody dictation level: starting context, clefs,
// key signatures and options on "General", the melody block on "Notes" and
// "Rhythm".
class TSMelDicLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSMelDicLevelEditor(QWidget *parent = nullptr);
    ~TSMelDicLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

private:
    Ui::TSMelDicEditForm *m_ui;
};
