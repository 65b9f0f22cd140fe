#pragma once

#include "topics/chords/chordstartleveleditor.h"

namespace Ui {
class TSChoSinEditForm;
}

// The page on which a teacher sets up a chord singing level: directions,
// the starting note and range or keys and contexts, the controllers that
// show the notes, and the chords.
class TSChoSinLevelEditor : public TChordStartLevelEditor
{
    Q_OBJECT
public:
    explicit TSChoSinLevelEditor(QWidget *parent = nullptr);
    ~TSChoSinLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    // The range-and-starting-note dialog; tests install their own (null: the usual one).
    static void setRangeDialog(TRangeDialog dialog) { rangeDialogOf<TSChoSinLevelEditor>().set(dialog); }

    Ui::TSChoSinEditForm *ui() const { return m_ui; }

private:
    TTopicLevel *ownLevel() const override;
    void prepareRangeCheck() override;

    Ui::TSChoSinEditForm *m_ui;
};
