#pragma once

#include "leveleditors/leveleditor.h"

class TButtonGroup;
class TStartNoteRange;

namespace Ui {
class TSChoImiEditForm;
}

// The page on which a teacher sets up a chord imitation level: playing styles,
// harmonic directions, the name option, the starting note and range or
// keys and contexts, and the chords.
class TSChoImiLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSChoImiLevelEditor(QWidget *parent = nullptr);
    ~TSChoImiLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    // The range-and-starting-note dialog; tests install their own.
    typedef bool (*TRangeDialog)(TStartNoteRange &range, QWidget *parent);
    static void setRangeDialog(TRangeDialog dialog);

    Ui::TSChoImiEditForm *ui() const { return m_ui; }
    QWidget *customPage() const { return m_page; }

public slots:
    void startGroup_clicked();
    void on_playHar_toggled();

private:
    void applyStartMode();

    Ui::TSChoImiEditForm *m_ui;
    QWidget *m_page;
    TButtonGroup *m_start;
};
