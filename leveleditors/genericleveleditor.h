#pragma once
// The level editor of the school-defined topics: the answer devices only.

#include "leveleditors/leveleditor.h"

class QGridLayout;
class TSelectControllers;

class TGenericLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TGenericLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    TSelectControllers *selectControllers() const { return m_controllers; }

private:
    QWidget *m_page;
    TSelectControllers *m_controllers;
};
