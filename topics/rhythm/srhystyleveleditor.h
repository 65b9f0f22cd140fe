#pragma once

#include "leveleditors/leveleditor.h"

class QCheckBox;
class QGroupBox;

// The page on which a teacher picks the styles of a rhythm styles level.
class TSRhyStyLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSRhyStyLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    QCheckBox *styleBox(int index) const { return index >= 0 && index < 17 ? m_boxes[index] : nullptr; }

private:
    QWidget *m_page;
    QGroupBox *m_group;
    QCheckBox *m_boxes[17];
};
