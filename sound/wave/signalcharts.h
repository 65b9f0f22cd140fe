/*
 * Declares two painted widgets, one for a recorded signal and one for a level. The chart works in
 * three units: signal positions for its markers, envelope indexes for its horizontal range, and
 * pixel columns for drawing and clicks. Its range and envelope setters invalidate the waveform
 * picture, which the next paint rebuilds or, after a resize, a timer does. The meter holds plain
 * values that its paint handler reads.
 */
#pragma once
// The signal chart (a recording's waveform from its envelope, with a
// selection, a play cursor and clicks reported as signal positions) and the
// volume meter (a level bar coloured too quiet, good or too loud).

#include "sound/wave/waveenvelope.h"

#include <QColor>
#include <QHash>
#include <QPolygon>
#include <QRect>
#include <QWidget>

#include <memory>

class QPainter;
class QPixmap;
class QTimer;

class TChartSignal : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int startPos READ startPos WRITE setStartPos)
    Q_PROPERTY(int endPos READ endPos WRITE setEndPos)
public:
    explicit TChartSignal(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TChartSignal() override;

    void setEnvelope(const TWaveEnvelope &envelope);
    const TWaveEnvelope &envelope() const { return m_envelope; }
    bool hasData() const { return m_hasData; }

    int startPos() const { return m_startPos; }
    int endPos() const { return m_endPos; }
    void setStartPos(int frames);
    void setEndPos(int frames);
    void setStartPosMs(int ms);
    void setEndPosMs(int ms);
    int playPosition() const { return m_playPosition; }
    void setPlayPositionMs(int ms);
    int playPositionMs() const;
    // Clears the flag without asking for a repaint; the caller has to trigger one.
    void forceRedraw() { m_drawn = false; }

    bool autoScale() const { return m_autoScale; }
    // Takes effect at the next setEnvelope(); the current vertical range is not recomputed.
    void setAutoScale(bool on) { m_autoScale = on; }
    void setVerticalRange(float minimum, float maximum);
    void setHorizontalRange(float start, float end);
    // The outline and fill colours are painted into the waveform picture, so they show in pictures
    // made afterwards. The selection and cursor colours are read in each paint.
    void setOutlineColour(const QColor &c) { m_outlineColour = c; }
    void setFillColour(const QColor &c) { m_fillColour = c; }
    void setSelectionLineColour(const QColor &c) { m_selectionLineColour = c; }
    void setPlayCursorColour(const QColor &c) { m_playCursorColour = c; }
    void setSelectionFillColour(const QColor &c) { m_selectionFillColour = c; }

    // Pictures made since the last envelope (one per chart size seen).
    int pictureCount() const { return m_pictureCache.size(); }
    // Column of a signal position, -1 when not drawable.
    int xOfSignalPosition(int position) const;
    // Not limited to the envelope: a column left of the chart can give a negative index.
    int indexOfColumn(int x) const;

signals:
    // Carries signal frames, also when the position was set in milliseconds.
    void startPosChanged(int newStartPos);
    void endPosChanged(int newEndPos);
    void mouseClicked(int position, QMouseEvent *event);
    void mouseClickedMSec(int posMS, QMouseEvent *event);
    void spaceBarEvent();

public slots:
    // Runs when the resize timer fires and repaints at once with a new or cached picture.
    void doResize();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Wraps QRect so that the hash table has a key type with its own qHash().
    struct RectKey
    {
        QRect rect;
        bool operator==(const RectKey &o) const { return rect == o.rect; }
    };
    // Needs to be a friend because the key type is private; QHash finds it by its argument type.
    friend uint qHash(const RectKey &key, uint seed);

    double xOfIndex(double i) const;
    int yOfValue(float v) const;
    void buildWavePolygons(int fromX, int toX, QPolygon &lower, QPolygon &upper) const;
    void renderWaveform();
    void drawWave(QPainter &painter, const QPolygon &lower, const QPolygon &upper) const;

    // The contents rectangle less one pixel on each side. It is refreshed on paints, mouse presses
    // and play position changes, not on a resize itself.
    QRect m_chartRect;
    float m_verticalMax = 1.0f;
    float m_verticalMin = -1.0f;
    // Has no default here; the constructor sets it from the envelope length.
    float m_horizontalEnd;
    float m_horizontalStart = 0.0f;
    bool m_autoScale = true;
    QColor m_outlineColour = Qt::gray;
    // A pen of width 0 is drawn one pixel wide at any scale.
    int m_outlineWidth = 0;
    QColor m_fillColour = Qt::lightGray;
    QColor m_selectionLineColour = Qt::black;
    QColor m_playCursorColour = Qt::black;
    QColor m_selectionFillColour;
    QColor m_topLineColour = Qt::lightGray;
    int m_startPos = 0;
    int m_endPos = 0;
    // -1 until a play position is set; playPositionMs() reports that as 0.
    int m_playPosition = -1;
    TWaveEnvelope m_envelope;
    bool m_hasData = false;
    // True once a picture has been made or fetched and no range or envelope change has followed.
    // In that state a new size starts the timer instead of a rebuild.
    bool m_drawn = false;
    // The chart rectangle that m_picture was made for; a difference from the current one tells
    // paintEvent() that the size changed.
    QRect m_lastDrawnRect;
    // Shared with the cache, so the picture survives when a range change clears the cache.
    std::shared_ptr<QPixmap> m_picture;
    // The key holds the size and place alone, so whatever changes the waveform's look must clear
    // the table. An entry is added per new rectangle until then.
    QHash<RectKey, std::shared_ptr<QPixmap>> m_pictureCache;
    // A child of the widget, which deletes it.
    QTimer *m_resizeTimer;
};

// Shows a level as a bar with scale ticks and two limit lines. The setters store their value
// without asking for a repaint, so the owner calls update() after changing them. Volume, limits
// and chart ends share one scale.
class TChartVolume : public QWidget
{
    Q_OBJECT
public:
    // Vertical bars grow from the bottom, horizontal ones from the left.
    enum TOrientation { oVertical = 0, oHorizontal = 1 };
    Q_ENUM(TOrientation)
private:
    Q_PROPERTY(float volume READ volume WRITE setVolume)
    Q_PROPERTY(float smoothVolume READ smoothVolume WRITE setSmoothVolume)
    Q_PROPERTY(float chartMin READ chartMin WRITE setChartMin)
    Q_PROPERTY(float chartMax READ chartMax WRITE setChartMax)
    Q_PROPERTY(float minGoodVolume READ minGoodVolume WRITE setMinGoodVolume)
    Q_PROPERTY(float maxGoodVolume READ maxGoodVolume WRITE setMaxGoodVolume)
    Q_PROPERTY(TOrientation orientation READ orientation WRITE setOrientation)
public:
    explicit TChartVolume(QWidget *parent = nullptr);

    float volume() const { return m_volume; }
    float smoothVolume() const { return m_smoothVolume; }
    float chartMin() const { return m_chartMin; }
    float chartMax() const { return m_chartMax; }
    float minGoodVolume() const { return m_minGoodVolume; }
    float maxGoodVolume() const { return m_maxGoodVolume; }
    TOrientation orientation() const { return m_orientation; }
    // 1 too loud, 2 too quiet, 3 indicator lines, else the normal colour.
    QColor colourFor(int zone) const;
    // Levels of the scale ticks drawn at the current volume.
    QVector<float> drawnTickLevels() const;
    // Length in pixels of the level bar at the current size.
    int barLength() const;

public slots:
    void setVolume(float v) { m_volume = v; }
    void setSmoothVolume(float v) { m_smoothVolume = v; }
    void setMinGoodVolume(float v) { m_minGoodVolume = v; }
    void setMaxGoodVolume(float v) { m_maxGoodVolume = v; }
    void setChartMin(float v) { m_chartMin = v; }
    void setChartMax(float v) { m_chartMax = v; }
    void setVertical() { m_orientation = oVertical; }
    void setHorizontal() { m_orientation = oHorizontal; }
    void setColour(const QColor &c) { m_colour = c; }
    void setTooLoudColour(const QColor &c) { m_tooLoudColour = c; }
    void setTooQuietColour(const QColor &c) { m_tooQuietColour = c; }
    void setIndicatorLineColour(const QColor &c) { m_indicatorLineColour = c; }
    void setOrientation(TOrientation o) { m_orientation = o; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Position of a level on the scale from 0 to 1, which the bar and the lines share so that they
    // line up.
    float fractionOf(float level) const;
    void drawLevelLine(QPainter &painter, float level, const QRect &r) const;

    float m_volume = -60.0f;
    float m_smoothVolume = -60.0f;
    float m_chartMin = -60.0f;
    float m_chartMax = 0.0f;
    // With these defaults the bar has its normal colour from -30 to -12, both included.
    float m_minGoodVolume = -30.0f;
    float m_maxGoodVolume = -12.0f;
    TOrientation m_orientation = oVertical;
    QColor m_colour = QColor(QStringLiteral("#66cc00"));
    QColor m_tooLoudColour = QColor(QStringLiteral("#ff3333"));
    QColor m_tooQuietColour = QColor(QStringLiteral("#cccccc"));
    QColor m_indicatorLineColour = QColor(QStringLiteral("#333333"));
};

using TOrientation = TChartVolume::TOrientation;
