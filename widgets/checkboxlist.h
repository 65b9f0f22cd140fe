#pragma once

// A value list whose rows are check boxes: a click on a new row selects and
// ticks it, a click on the current row toggles it.

#include "widgets/listwidget.h"

class TCheckBoxList : public TListWidget
{
    Q_OBJECT
public:
    explicit TCheckBoxList(QWidget *parent = nullptr);
    ~TCheckBoxList() override;

    bool pressedOnCurrent = false;
    bool checkOnClick = true;

    bool eventFilter(QObject *watched, QEvent *event) override;
    QSize sizeHint() const override { return QSize(20, 20); }
    void setCheckOnClick(bool on) { checkOnClick = on; }

signals:
    void itemSelected(int index);

private slots:
    void list_currentRowChanged(int row);
    void list_itemChanged(QListWidgetItem *item);
};

// Shared rules of the check-box views: a disabled view shows its current row
// in the inactive highlight colour.
void copyInactiveHighlightToDisabled(QWidget *widget);
