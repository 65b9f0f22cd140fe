#pragma once

#include <QList>

#include "leveleditors/leveleditor.h"

class QCheckBox;
namespace Ui {
class TSForEditForm;
}

// The page on which a teacher sets up a form level: the forms and the
// sound options.
class TSForLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSForLevelEditor(QWidget *parent = nullptr);
    ~TSForLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    const QList<QCheckBox *> &formBoxes() const { return m_forms; }

private:
    Ui::TSForEditForm *m_ui;
    QWidget *m_page;
    QList<QCheckBox *> m_forms;
};
