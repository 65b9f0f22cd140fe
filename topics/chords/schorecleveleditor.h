#pragma once

#include "leveleditors/leveleditor.h"

class TButtonGroup;
class TStartNoteRange;

namespace Ui {
class TSChoRecEditForm;
}

// The page on which a teacher sets up a chord recognition level: how the
// chords are played, voicings (jazz only), answer devices, the starting
// note or keys, and the chords with their contexts.
class TSChoRecLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSChoRecLevelEditor(QWidget *parent = nullptr);
    ~TSChoRecLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    // Runs the starting-note dialog on the block; true when a usable note
    // was chosen; without a dialog installed it answers as a cancelled one.
    typedef bool (*TStartNoteDialog)(TStartNoteRange &range, QWidget *parent);
    static void setStartNoteDialog(TStartNoteDialog dialog);

    Ui::TSChoRecEditForm *ui() const { return m_ui; }
    QWidget *customPage() const { return m_page; }
    TButtonGroup *playStyleGroup() const { return m_playStyle; }
    TButtonGroup *startGroup() const { return m_start; }

private slots:
    void startGroup_clicked();
    void playStyle_clicked(int id);

private:
    int topicNumber() const;
    void applyStartMode();

    Ui::TSChoRecEditForm *m_ui;
    QWidget *m_page;
    TButtonGroup *m_playStyle;
    TButtonGroup *m_start;
};
