/*
 * A level editor built on a generated Ui form; it overrides the base's read, write and translate
 * steps and hands out its page widget through customPage.
 */
#pragma once

#include "leveleditors/leveleditor.h"

namespace Ui {
class TSPitComEditForm;
}

// The page on which a teacher sets up a pitch comparison level.
class TSPitComLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSPitComLevelEditor(QWidget *parent = nullptr);
    ~TSPitComLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    QWidget *customPage() const { return m_page; }

public slots:
    // Named in Qt's on_object_signal pattern, so connection by name depends on the widget being
    // called questionType.
    void on_questionType_currentIndexChanged(int index);
    void on_secondSame_clicked();

private:
    void fillLists();
    void applyEnabling();

    Ui::TSPitComEditForm *m_ui;
    QWidget *m_page;
};
