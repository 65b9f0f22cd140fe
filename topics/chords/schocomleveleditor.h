#pragma once

#include "leveleditors/leveleditor.h"

class TButtonGroup;

namespace Ui {
class TSChoComEditForm;
}

// The page on which a teacher sets up a chord comparison level: question
// types, number of note changes, playing style and the allowed chords.
class TSChoComLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSChoComLevelEditor(QWidget *parent = nullptr);
    ~TSChoComLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    Ui::TSChoComEditForm *ui() const { return m_ui; }
    QWidget *customPage() const { return m_page; }
    TButtonGroup *questionGroup() const { return m_questions; }
    TButtonGroup *chordGroup() const { return m_chords; }

private slots:
    void on_btnChordSelect_clicked();
    void on_btnChordClear_clicked();

private:
    Ui::TSChoComEditForm *m_ui;
    QWidget *m_page;
    TButtonGroup *m_questions;
    TButtonGroup *m_chords;
};
