#pragma once

#include <QTextEdit>

// A text edit that asks its layout for almost no room.
class TTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit TTextEdit(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
