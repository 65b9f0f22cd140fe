#pragma once

// The tree of the value-list widgets: items are records of several kinds,
// identified by their item type and the int value in column 0's Qt::UserRole.

#include <QPair>
#include <QSet>
#include <QTreeWidget>
#include <QVector>

#include "widgets/valuename.h"

using TTypeValue = QPair<int, int>;

class TTreeWidget : public QTreeWidget
{
    Q_OBJECT
    Q_PROPERTY(int defaultValue READ defaultValue WRITE setDefaultValue)
    Q_PROPERTY(int toolTipLength READ toolTipLength WRITE setToolTipLength)
public:
    explicit TTreeWidget(QWidget *parent = nullptr);
    ~TTreeWidget() override;

    int defaultValue() const { return m_defaultValue; }
    void setDefaultValue(int value) { m_defaultValue = value; }
    int toolTipLength() const { return m_toolTipLength; }
    void setToolTipLength(int length);
    void updateToolTips(QTreeWidgetItem *item);

    QSize sizeHint() const override { return QSize(20, 20); }
    int sizeHintForColumn(int column) const override;
    void fitColumnToHeader(int column);

    void setItemText(QTreeWidgetItem *item, int column, const QString &text);
    QTreeWidgetItem *addItem(QTreeWidgetItem *parent, int index, const QString &text, int value, int type,
                             int column = -1);
    // Refills the children of parent (null: the top level), keeping the current record of the type.
    void setList(const TValueNameList &list, int column, QTreeWidgetItem *parent, int type);
    void removeChildren(QTreeWidgetItem *parent, int keep);
    QTreeWidgetItem *findItem(int value, int type, QTreeWidgetItem *start = nullptr) const;
    void expandParents(QTreeWidgetItem *item);
    QSet<TTypeValue> expandedItems(int column = 0) const;

    QString currentText(int column = 0) const;
    int currentType() const;
    int currentValue(int column = 0) const;
    TTypeValue currentTypeAndValue(int column = 0) const;
    int itemValue(QTreeWidgetItem *item, int column = 0) const;
    TTypeValue itemTypeAndValue(QTreeWidgetItem *item, int column = 0) const;
    QList<int> selectedValues(int column = 0) const;
    QVector<TTypeValue> selectedTypesAndValues(int column = 0) const;
    QTreeWidgetItem *itemAfterRemoval() const;
    int valueAfterRemoval(int column = 0) const;
    TTypeValue typeAndValueAfterRemoval(int column = 0) const;
    // Detaches the selected items (the caller owns them) and makes a neighbour current.
    QList<QTreeWidgetItem *> takeSelected();
    void setCurrentItemNotify(QTreeWidgetItem *item);
    void updateRowHeights(int role, QTreeWidgetItem *item = nullptr);

signals:
    // Preset true; a receiver that sets it false keeps the current item.
    void scrapeCurrentItem(bool &outScrapeResult);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyboardSearch(const QString &search) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private slots:
    void itemClickedExpand(QTreeWidgetItem *item, int column);

private:
    bool mayChangeCurrent();
    int resolvedColumn(int column) const { return column < 0 ? treePosition() < 0 ? 0 : treePosition() : column; }

    int m_defaultValue = 0;
    int m_toolTipLength = 20;
};

// Drops any hovered row drawing of the view.
void clearHoverState(QAbstractItemView *view);
