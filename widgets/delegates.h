#pragma once

// Item delegates of the lists and trees: cells drawn as html, and icons drawn
// at a chosen size and alignment.

#include <QMargins>
#include <QStyledItemDelegate>

class THtmlDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit THtmlDelegate(int documentMargin, QObject *parent = nullptr);

    int documentMargin = 0;
    // Width at which size hints lay the text out; -1: one line, no wrapping.
    int textWidth = -1;
    // With both positive, a tree item's level (read from levelRole) times indentation is taken off the width.
    int levelRole = 0;
    int indentation = 0;
    // With a positive role, items whose value for it is true are drawn in the disabled text colour.
    int greyRole = 0;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

class TIconDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TIconDelegate(QObject *parent = nullptr);

    Qt::Alignment alignment = Qt::AlignCenter;
    QMargins margins;
    QSize iconSize = QSize(20, 20);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
