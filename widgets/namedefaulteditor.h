#pragma once

// A table of names with a membership check box each and a "Default" column
// marking one of the checked names; partly checked marks stand for records
// that differ when several are edited together.

#include "widgets/tablewidget.h"

class TCenteredCheckBox;

class TNameDefaultEditor : public TTableWidget
{
    Q_OBJECT
public:
    explicit TNameDefaultEditor(QWidget *parent = nullptr);
    ~TNameDefaultEditor() override;

    void setList(const TValueNameList &list, const QString &nameTitle);
    int currentValue() const { return currentRowValue(0); }
    int setValueText(int value, const QString &text);
    void setCheckedValues(const QList<int> &values, int defaultValue);
    void setSelection(const QList<int> &values, int defaultValue);
    void getSelection(QList<int> &values, int &defaultValue) const;
    void fixDefault();
    void setDefaultRow(int row);

signals:
    void detailsChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void myItemChanged(QTableWidgetItem *item);

private:
    TCenteredCheckBox *m_delegate;
    bool m_updating = false;
};
