#pragma once

#include <QObject>
#include <QWidget>

#include "drills/levels/intervalgroup.h"
#include "widgets/tablewidget.h"

class QLabel;
class QPushButton;
class QTableWidgetItem;
class TCenteredCheckBox;

// Fills the interval table from an interval block and reads it back. A cell
// is eligible when it is both user-checkable and enabled.
class TSelectIntervalsGridController : public QObject
{
    Q_OBJECT
public:
    explicit TSelectIntervalsGridController(TTableWidget *table);

    void setIntervals(const TLevelIntervalGroup &block);
    void getIntervals(TLevelIntervalGroup &out);
    void setAllChecked(bool checked);
    int checkedCount(int group) const;
    void setGroupEnabled(int group, bool enabled);
    void setCompoundEnabled(bool enabled);

    int columnOfGroup(int group) const;
    int rowOfInterval(int interval) const;
    QTableWidgetItem *cell(int group, int interval) const;
    static bool isEligible(const QTableWidgetItem *item);
    const QList<int> &groups() const { return m_block.allowedGroups; }

signals:
    void intervalChanged();

public slots:
    void on_grid_itemChanged();
    void column_select(int col);

private:
    void setCellEnabled(QTableWidgetItem *item, bool enabled);

    TTableWidget *m_table;
    bool m_emitting = true;
    TCenteredCheckBox *m_delegate;
    TLevelIntervalGroup m_block;
};

// The interval grid of interval levels: a row per offered interval and a
// check-box column per offered group.
class TSelectIntervalsGrid : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
public:
    explicit TSelectIntervalsGrid(QWidget *parent = nullptr);

    void setIntervals(const TLevelIntervalGroup &block);
    void getIntervals(TLevelIntervalGroup &out);
    int checkedCount(int group) const;
    void setGroupEnabled(int group, bool enabled);
    void setCompoundEnabled(bool enabled);

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    TTableWidget *table() const { return m_table; }
    TSelectIntervalsGridController *controller() const { return m_controller; }

signals:
    void intervalChanged();
    // A click on a cell that is offered but switched off.
    void disabledCellClicked(int group, int interval);

public slots:
    void on_bSelect_clicked();
    void on_bClear_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslateUi();

    QLabel *m_titleLabel;
    TTableWidget *m_table;
    QWidget *m_buttons;
    QPushButton *m_select;
    QPushButton *m_clear;
    TSelectIntervalsGridController *m_controller;
    QString m_title;
};
