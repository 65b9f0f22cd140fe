#pragma once

// An interval level's custom page: the grid of intervals on the left, the
// topic's own boxes beside it and the Range and Starting Note button under
// them, which opens the range dialog on the level.

#include <QSize>

#include "leveleditors/leveleditor.h"

class QGridLayout;
class QPushButton;
class TSelectIntervalsGrid;

class TIntervalRangeLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    TSelectIntervalsGrid *intervals = nullptr;
    QPushButton *btnRangeStartNote = nullptr;

public slots:
    void on_btnRangeStartNote_clicked();

protected:
    // intervalsSize at 96 dpi; the grid spans intervalsRows rows of the page.
    TIntervalRangeLevelEditor(const char *formName, const QSize &size, const QSize &intervalsSize, int intervalsRows,
                              QWidget *parent);
    QWidget *page() const { return m_page; }
    QGridLayout *pageGrid() const { return m_grid; }
    // Puts the range button in row of the boxes' column and shows the page.
    void addRangeButton(int row);

    // The level edited when it is this editor's kind, else null.
    virtual TTopicLevel *ownLevel() const = 0;
    // Readies the level's range block for the range dialog.
    virtual void prepareRangeCheck() = 0;

private:
    QWidget *m_page;
    QGridLayout *m_grid;
};
