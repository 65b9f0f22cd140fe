#pragma once

#include <QDateEdit>

// A date box as wide as the widest date its format can show: the toolkit
// measures only the first and last dates of the range, so a format with day
// or month names cuts off others ("Wed 16 Dec 202").
class TDateEdit : public QDateEdit
{
public:
    explicit TDateEdit(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    int extraWidth() const;

    mutable QString m_measuredKey;
    mutable int m_extra = 0;
};
