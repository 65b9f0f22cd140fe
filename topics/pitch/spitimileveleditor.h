#pragma once

#include "leveleditors/leveleditor.h"

namespace Ui {
class TSPitImiEditForm;
}

// The page on which a teacher sets up a pitch imitation level.
class TSPitImiLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSPitImiLevelEditor(QWidget *parent = nullptr);
    ~TSPitImiLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    QWidget *customPage() const { return m_page; }
    Ui::TSPitImiEditForm *ui() const { return m_ui; }

public slots:
    void on_instrument_syllabus_toggled();

private:
    Ui::TSPitImiEditForm *m_ui;
    QWidget *m_page;
};
