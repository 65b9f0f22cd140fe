/*
 * Reading methods take a default that stands in when there is no row, and the setters that return
 * an int report the row they selected.
 */
#pragma once

#include <QComboBox>

#include "widgets/valuename.h"

// Combo box whose rows are read and selected by their int values.
class TComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TComboBox(QWidget *parent = nullptr);

    int currentValue(int defaultValue = -1) const;
    int valueAt(int index, int defaultValue = -1) const;
    bool firstValueIs(int value) const;
    int indexOfValueOrFirst(int value) const;
    int setCurrentValueOrFirst(int value);
    void setNoneItem(bool on, int value);
    int setList(const TValueNameList &list, int value, int defaultValue);
    int setStringList(const QStringList &list, int value, int defaultValue);

public slots:
    void setCurrentValue(int value);
    void setValueAt(int index, int value);
    void replaceValueName(int value, const QString &text);

signals:
    // Carries the same index as the int overload of currentIndexChanged, and stays silent while
    // setList refills the rows.
    void currentIndexChangedInt(int index);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
