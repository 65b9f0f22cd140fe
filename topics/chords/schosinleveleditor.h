#pragma once

#include "leveleditors/leveleditor.h"

class TButtonGroup;
class TStartNoteRange;

namespace Ui {
class TSChoSinEditForm;
}

// The page on which a teacher sets up a chord singing level: directions,
// the starting note and range or keys and contexts, the controllers that
// show the notes, and the chords.
class TSChoSinLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSChoSinLevelEditor(QWidget *parent = nullptr);
    ~TSChoSinLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    // The range-and-starting-note dialog; tests install their own.
    typedef bool (*TRangeDialog)(TStartNoteRange &range, QWidget *parent);
    static void setRangeDialog(TRangeDialog dialog);

    Ui::TSChoSinEditForm *ui() const { return m_ui; }
    QWidget *customPage() const { return m_page; }

public slots:
    void startGroup_clicked();

private:
    void applyStartMode();

    Ui::TSChoSinEditForm *m_ui;
    QWidget *m_page;
    TButtonGroup *m_start;
};
