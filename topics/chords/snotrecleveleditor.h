#pragma once

#include "leveleditors/leveleditor.h"

class TStartNoteRange;

namespace Ui {
class TSNotRecEditForm;
}

// The page on which a teacher sets up a named chord note level: two-note
// and three-note chords, the notes that may be asked, and the range.
class TSNotRecLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSNotRecLevelEditor(QWidget *parent = nullptr);
    ~TSNotRecLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    // The range dialog; tests install their own.
    typedef bool (*TRangeDialog)(TStartNoteRange &range, QWidget *parent);
    static void setRangeDialog(TRangeDialog dialog);

    Ui::TSNotRecEditForm *ui() const { return m_ui; }
    QWidget *customPage() const { return m_page; }

public slots:
    void on_question_1_clicked();
    void on_question_2_clicked();
    void on_btnRange_clicked();

private:
    Ui::TSNotRecEditForm *m_ui;
    QWidget *m_page;
};
