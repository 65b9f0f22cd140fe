#pragma once

// A group box whose title starts where its contents start and is never cut off.

#include <QGroupBox>

class TGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit TGroupBox(QWidget *parent = nullptr);
    explicit TGroupBox(const QString &title, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
};
