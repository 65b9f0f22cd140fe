#pragma once

#include "topics/chords/chordstartleveleditor.h"

namespace Ui {
class TSChoImiEditForm;
}

// The page on which a teacher sets up a chord imitation level: playing styles,
// harmonic directions, the name option, the starting note and range or
// keys and contexts, and the chords.
class TSChoImiLevelEditor : public TChordStartLevelEditor
{
    Q_OBJECT
public:
    explicit TSChoImiLevelEditor(QWidget *parent = nullptr);
    ~TSChoImiLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    // The range-and-starting-note dialog; tests install their own (null: the usual one).
    static void setRangeDialog(TRangeDialog dialog) { rangeDialogOf<TSChoImiLevelEditor>().set(dialog); }

    Ui::TSChoImiEditForm *ui() const { return m_ui; }

public slots:
    void on_playHar_toggled();

private:
    TTopicLevel *ownLevel() const override;
    void prepareRangeCheck() override;

    Ui::TSChoImiEditForm *m_ui;
};
