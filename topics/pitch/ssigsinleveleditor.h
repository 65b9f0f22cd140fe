/*
 * Declares the editor page that loads a level into its form and stores the form back into the
 * level.
 */
#pragma once

#include "leveleditors/leveleditor.h"

namespace Ui {
class TSSigSinEditForm;
}

// The teacher's editor of a sight-singing level.
class TSSigSinLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSSigSinLevelEditor(QWidget *parent = nullptr);
    ~TSSigSinLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

private:
    // Created in the constructor and deleted in the destructor.
    Ui::TSSigSinEditForm *m_ui;
};
