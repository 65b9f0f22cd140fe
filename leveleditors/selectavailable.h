/*
 * Declares a two-list chooser whose contents are supplied by addValue and then rearranged by the
 * user or by setIncludedValues. The lists themselves hold the state, so includedValues reads the
 * present rows and no separate record of the choice exists.
 */
#pragma once

#include <QModelIndex>
#include <QWidget>

class QLabel;
class QToolButton;
class TListWidget;

// Moves items between a list of what is available and a list of what a
// level includes; items are reported and accepted by their int values.
// Both lists keep their rows in text order.
class TSelectAvailable : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString availableTitle READ availableTitle WRITE setAvailableTitle)
    Q_PROPERTY(QString selectedTitle READ selectedTitle WRITE setSelectedTitle)
    Q_PROPERTY(int tableMaxWidth READ tableMaxWidth WRITE setTableMaxWidth)
    Q_PROPERTY(int toolTipLength READ toolTipLength WRITE setToolTipLength)
public:
    explicit TSelectAvailable(QWidget *parent = nullptr);

    QString availableTitle() const;
    void setAvailableTitle(const QString &title);
    QString selectedTitle() const;
    void setSelectedTitle(const QString &title);
    int tableMaxWidth() const { return m_tableMaxWidth; }
    void setTableMaxWidth(int width);
    int toolTipLength() const { return m_toolTipLength; }
    void setToolTipLength(int length);

    void addValue(int value, const QString &text, bool included);
    void clear();
    void setAvailableRow(int row);
    QList<int> includedValues() const;
    int includedValueAt(int row) const;
    int includedRowOfValue(int value) const;
    // Replaces the whole included set, but can draw only on items already added through addValue.
    void setIncludedValues(const QList<int> &values);

    TListWidget *availableList() const { return m_available; }
    TListWidget *includedList() const { return m_included; }
    QToolButton *includeButton() const { return m_include; }
    QToolButton *excludeButton() const { return m_exclude; }

signals:
    // Carries a row of the included list; availableRowChanged does the same for the available
    // list.
    void selectedRowChanged(int row);
    void availableRowChanged(int row);

public slots:
    // These slot names are part of the wiring, as they are matched against the object names set in
    // the constructor.
    void on_btnInclude_clicked();
    void on_btnExclude_clicked();
    void on_availableList_doubleClicked(const QModelIndex &index);
    void on_includedList_doubleClicked(const QModelIndex &index);

private:
    void moveRow(TListWidget *from, int row, TListWidget *to);
    void updateButtons();
    void applyToolTips(TListWidget *list);

    // Zero means that the lists have no width limit.
    int m_tableMaxWidth = 0;
    // Shortest text, in characters, that gets itself as a tooltip; 0 or less turns tooltips off.
    int m_toolTipLength = 30;
    QLabel *m_availableLabel;
    QLabel *m_includedLabel;
    TListWidget *m_available;
    TListWidget *m_included;
    QToolButton *m_include;
    QToolButton *m_exclude;
};
