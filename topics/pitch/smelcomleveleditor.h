#pragma once

#include "leveleditors/leveleditor.h"

class QCheckBox;
namespace Ui {
class TSMelComEditForm;
}

// The teacher's editor of a melody comparison level: question types, clefs,
// largest interval change, key signatures and alterations on "General";
// the melody block on "Notes" and "Rhythm".
class TSMelComLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSMelComLevelEditor(QWidget *parent = nullptr);
    ~TSMelComLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    Ui::TSMelComEditForm *ui() const { return m_ui; }

private:
    void fillIntervals();

    Ui::TSMelComEditForm *m_ui;
    QCheckBox *m_questionTypes[3];
};
