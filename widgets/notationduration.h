#pragma once

// One note or rest value drawn in the music font at a chosen scale: the
// beat note of the tempo controls and the column heads of duration grids.
// It takes no input.

#include <QColor>
#include <QWidget>

class TNotationEvent;
class TNotationEventDivision;

class TNotationDuration : public QWidget
{
    Q_OBJECT
public:
    // durationType: 1 whole, 2 half, 4 quarter ... 5 breve.
    explicit TNotationDuration(QWidget *parent = nullptr, int bottomMargin = 0, int scale = 60,
                               int durationType = 4);
    ~TNotationDuration() override;

    void setEvent(int durationType, int dots, bool rest);
    void setColour(const QColor &colour);

    int durationType() const;
    int dotCount() const;
    bool isRest() const;
    int scale() const { return m_scale; }
    // The event's box in unscaled units, and where it is drawn from (tests).
    QRect glyphBounds() const;
    QPoint eventOrigin() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize glyphSize() const;
    // The extra drop of whole notes and breves, which have no stem.
    int stemlessDrop() const;

    TNotationEvent *m_event;
    TNotationEventDivision *m_division;
    int m_scale;
};
