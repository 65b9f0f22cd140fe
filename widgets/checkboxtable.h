#pragma once

// A value table with a check box in its first column; clicks tick rows as in
// TCheckBoxList.

#include "widgets/tablewidget.h"

class TCheckBoxTable : public TTableWidget
{
    Q_OBJECT
public:
    explicit TCheckBoxTable(QWidget *parent = nullptr);
    ~TCheckBoxTable() override;

    bool pressedOnCurrent = false;
    bool checkOnClick = true;

    bool eventFilter(QObject *watched, QEvent *event) override;
    QSize sizeHint() const override { return QSize(20, 20); }
    void setCheckOnClick(bool on) { checkOnClick = on; }

    QTableWidgetItem *setCheckCell(int row, int column, const QString &text, int value, bool checked);
    bool isCellChecked(int row, int column) const;
    void setCurrentRow(int row);
    void setCellEnabled(int row, int column, bool on);

public slots:
    void checkAll(int column);
    void checkAll() { checkAll(0); }
    void uncheckAll(int column);
    void uncheckAll() { uncheckAll(0); }

signals:
    // Declared for the forms that use the table; the table emits neither.
    void itemToggled(int row, int column, bool checked);
    void itemSelected(int row, int column);

private:
    void setColumnChecked(int column, bool checked);
};
