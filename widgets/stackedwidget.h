#pragma once

// A stacked widget that can take its size hints from the page shown.

#include <QStackedWidget>

class TStackedWidget : public QStackedWidget
{
    Q_OBJECT
    Q_PROPERTY(bool adjustSizeToCurrent READ adjustSizeToCurrent WRITE setAdjustSizeToCurrent)
public:
    explicit TStackedWidget(QWidget *parent = nullptr);
    ~TStackedWidget() override;

    bool adjustSizeToCurrent() const { return m_adjustSizeToCurrent; }
    void setAdjustSizeToCurrent(bool on) { m_adjustSizeToCurrent = on; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    bool m_adjustSizeToCurrent = false;
};
