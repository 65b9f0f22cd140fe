#pragma once

#include <QList>

#include "leveleditors/leveleditor.h"

class QCheckBox;
namespace Ui {
class TSJazForEditForm;
}

// The page on which a teacher chooses the jazz forms of a level.
class TSJazForLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSJazForLevelEditor(QWidget *parent = nullptr);
    ~TSJazForLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    // In level order: box i edits column i.
    const QList<QCheckBox *> &formBoxes() const { return m_forms; }

private slots:
    void on_btnFormsSelect_clicked();
    void on_btnFormsClear_clicked();

private:
    Ui::TSJazForEditForm *m_ui;
    QWidget *m_page;
    QList<QCheckBox *> m_forms;
};
