#pragma once

#include "leveleditors/leveleditor.h"

namespace Ui {
class TSCluChoEditForm;
}

// The page on which a teacher sets up a growing chord sequences level: the
// number of chords.
class TSCluChoLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSCluChoLevelEditor(QWidget *parent = nullptr);
    ~TSCluChoLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    Ui::TSCluChoEditForm *ui() const { return m_ui; }
    QWidget *customPage() const { return m_page; }

private:
    Ui::TSCluChoEditForm *m_ui;
    QWidget *m_page;
};
