/*
 * Declares the table together with helpers for single items that also work on a null pointer.
 * Values are plain ints, and m_defaultValue is the answer for a cell that doesn't exist, so it
 * should be a number that no record uses. The methods take the column to search as an argument,
 * because different columns can carry different values.
 */
#pragma once

// A table whose record cells carry the record's value in Qt::UserRole: rows
// are found, selected, renamed and checked by value within a column.

#include <QTableWidget>

#include "widgets/valuename.h"

class TTableWidget : public QTableWidget
{
    Q_OBJECT
    Q_PROPERTY(bool adjustDefaultRowSize MEMBER m_adjustDefaultRowSize)
    Q_PROPERTY(int toolTipLength READ toolTipLength WRITE setToolTipLength)
    Q_PROPERTY(int defaultValue READ defaultValue WRITE setDefaultValue)
public:
    explicit TTableWidget(QWidget *parent = nullptr);
    ~TTableWidget() override;

    QSize sizeHint() const override;
    void setPreferredSize(const QSize &size);
    int sizeHintForColumn(int column) const override;
    void fitColumnToHeader(int column);
    // A width of 0 or less stretches the column.
    void setColumnWidth(int column, int width);

    int toolTipLength() const { return m_toolTipLength; }
    void setToolTipLength(int length);
    int defaultValue() const { return m_defaultValue; }
    // Affects later lookups only; nothing stored in the cells changes.
    void setDefaultValue(int value) { m_defaultValue = value; }

    // Needs an existing row and column, unlike setCell(), which adds those that are missing. The
    // table owns the returned item.
    QTableWidgetItem *setItemData(int row, int column, const QString &text, int value, bool checkable, bool checked);
    QTableWidgetItem *setCell(int row, int column, const QString &text, int value, bool checkable, bool checked);
    // A value not above defaultValue keeps the current one; the defaultValue given here is used
    // for that test alone and may differ from the property.
    int setList(const TValueNameList &list, int value, int defaultValue, bool checkable, int column);
    int setValueText(int value, const QString &text, int column);
    // A cell's new text, its tool tip with it.
    void setItemText(int row, int column, const QString &text);
    QString currentText() const;
    int currentValue() const;
    int currentRowValue(int column) const;
    int valueAt(int row, int column, int role = Qt::UserRole) const;
    QString textAt(int row, int column) const;
    QString textOfValue(int value, int column) const;
    // Returns -1 when no row matches; valueAt() and textAt() accept that as a row and give their
    // fallback.
    int rowOfValue(int value, int column) const;
    void setCurrentValue(int value, int column);
    void scrollToCurrent();
    QList<int> selectedValues(int column) const;
    int valueAfterRemoval(int column) const;
    QList<int> checkedValues(int column) const;
    Qt::CheckState cellCheckState(int row, int column) const;
    void setCellCheckState(int row, int column, Qt::CheckState state);
    void setCellChecked(int row, int column, bool checked);
    void setCellCheckable(int row, int column, bool on);
    void setCellFlag(int row, int column, Qt::ItemFlag flag, bool on);
    void setRowFontWeight(int row, bool bold);
    void swapRows(int a, int b);
    void reselectItemLater(QTableWidgetItem *item);

signals:
    // Emitted after the base class has handled the resize and wrapped rows have their new heights.
    void resized();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void reselectItem();

private:
    void applyToolTip(QTableWidgetItem *item) const;

    bool m_adjustDefaultRowSize = true;
    int m_defaultValue = 0;
    // The item waiting for reselectItem(), null when none is. Not owned.
    QTableWidgetItem *m_reselect = nullptr;
    // Invalid until set, which leaves the size hint to the base class.
    QSize m_preferredSize;
    // Shortest text, in characters, that is repeated as a tool tip.
    int m_toolTipLength = 20;
};

bool isTableItemChecked(const QTableWidgetItem *item);
bool tableItemHasFlag(const QTableWidgetItem *item, Qt::ItemFlag flag);
bool tableItemIsCheckable(const QTableWidgetItem *item);
int tableItemValue(const QTableWidgetItem *item, int role = Qt::UserRole, int defaultValue = 0);
void setTableItemChecked(QTableWidgetItem *item, bool checked);
void setTableItemFlag(QTableWidgetItem *item, Qt::ItemFlag flag, bool on);
