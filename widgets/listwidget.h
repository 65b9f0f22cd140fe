/*
 * Declares a list addressed by int values instead of row numbers. A caller fills it with setList
 * or addValueItem, then reads or changes rows by value; rowOfValue gives -1 for an unknown value,
 * while the OrFirst variants fall back to the first row.
 */
#pragma once

#include <QListWidget>

#include "widgets/valuename.h"

// List widget whose rows are read, selected and checked by their int values.
class TListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit TListWidget(QWidget *parent = nullptr);
    ~TListWidget() override;

    // Texts of at least this many characters also get a tool tip: 20 do, 19 do not.
    int toolTipLength = 20;
    // Handed to TUpdatingFlag while rows are added, checked, hidden or cleared in code.
    bool updating = false;

    // Far below the usual hint of an item view, so the layout decides the size.
    QSize sizeHint() const override { return QSize(20, 20); }
    QListWidgetItem *addValueItem(const QString &text, int value, bool checked, bool checkable);
    void appendItem(QListWidgetItem *item);
    void setItemText(QListWidgetItem *item, const QString &text);
    void clearItems();
    QString currentText() const;
    int currentValue(int defaultValue = -1) const;
    int valueAt(int row, int defaultValue = -1) const;
    int rowOfValue(int value) const;
    int rowOfValueOrFirst(int value) const;
    int rowOfText(const QString &text) const;
    int rowOfTextOrFirst(const QString &text) const;
    int rowOfItem(QListWidgetItem *item) const;
    QString textOfValue(int value) const;
    // Returns 0 once the text is set and -1 for an unknown value, not the row.
    int setValueText(int value, const QString &text);
    int setCurrentValue(int value);
    void setCurrentRowVisible(int row);
    int neighbourValue(int value, int defaultValue) const;
    void moveRow(int from, int to);
    QList<int> checkedValues() const;
    int firstCheckedRow() const;
    bool isRowChecked(int row) const;
    bool isValueChecked(int value) const;
    void setItemChecked(int row, bool checked);
    void setValueChecked(int value, bool checked);
    void setCheckedValues(const QList<int> &values);
    int showFirstChecked();
    QList<int> selectedValues(int defaultValue = -1) const;
    int setList(const TValueNameList &list, int value, int defaultValue, bool checkable);

public slots:
    void checkAll();
    void uncheckAll();
    void hideAll();
    void showAll();

signals:
    void itemToggled(int index, bool checked);

protected:
    bool event(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setAllChecked(bool checked);
    void setAllHidden(bool hidden);
};

int itemValue(QListWidgetItem *item, int defaultValue = -1);
bool isListItemChecked(QListWidgetItem *item);
