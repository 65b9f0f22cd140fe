#pragma once

// A percentage shown as the filled part of a rounded bar; colours come from
// the palette (WindowText fills) and the style sheet (background, border).

#include <QWidget>

class TScoreBarWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double percent READ percent WRITE setPercent)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(int borderRadius READ borderRadius WRITE setBorderRadius)
    Q_PROPERTY(bool antiAlias READ antiAlias WRITE setAntiAlias)
public:
    explicit TScoreBarWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    double percent() const { return m_percent; }
    // Truncated toward zero to a whole percent.
    void setPercent(double percent);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    int borderRadius() const { return m_borderRadius; }
    void setBorderRadius(int radius);
    bool antiAlias() const { return m_antiAlias; }
    void setAntiAlias(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_percent = 50;
    int m_borderWidth = 0;
    int m_borderRadius = 15;
    bool m_antiAlias = true;
};
