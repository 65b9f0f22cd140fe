/*
 * Declares a level editor that fills its own form page from an absolute pitch level and writes the
 * page back to it.
 */
#pragma once

#include <QList>

#include "leveleditors/leveleditor.h"

class QCheckBox;
namespace Ui {
class TSAbsPitEditForm;
}

// The page on which a teacher sets up an absolute pitch level.
class TSAbsPitLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSAbsPitLevelEditor(QWidget *parent = nullptr);
    ~TSAbsPitLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    QWidget *customPage() const { return m_page; }

public slots:
    void question_type_clicked();
    void on_btnRange_clicked();

private:
    void fillIntervals();

    // Deleted in the destructor; the widgets it points to are children of m_page.
    Ui::TSAbsPitEditForm *m_ui;
    QWidget *m_page;
    // Entry i belongs to questionTypes[i].
    QList<QCheckBox *> m_questionBoxes;
    QList<QCheckBox *> m_chordBoxes;
    QList<QCheckBox *> m_answerBoxes;
    QList<QCheckBox *> m_playBoxes;
};
