#pragma once

#include "leveleditors/leveleditor.h"

class TLevelEditorMelody;
namespace Ui {
class TSPitDicEditForm;
}

// The teacher's editor of a pitch dictation level: question types, number
// of notes, devices, options, clefs, keys and starting context on the first
// tab, the tonalities on the second.
class TSPitDicLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSPitDicLevelEditor(QWidget *parent = nullptr);
    ~TSPitDicLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    Ui::TSPitDicEditForm *ui() const { return m_ui; }
    QWidget *customPage() const { return m_page; }
    QWidget *notesPage() const { return m_notesPage; }
    TLevelEditorMelody *levelEditorMelody() const { return m_melody; }

public slots:
    void on_qtype_notate_clicked();

private:
    Ui::TSPitDicEditForm *m_ui;
    QWidget *m_page;
    QWidget *m_notesPage;
    TLevelEditorMelody *m_melody;
};
