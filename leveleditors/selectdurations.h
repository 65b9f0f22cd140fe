#pragma once

#include <QHeaderView>
#include <QList>
#include <QVector>
#include <QWidget>

#include "theory/duration.h"

class QAbstractButton;
class TNotationDuration;
class TTableWidget;

// Column heads of the durations grid: the seven note values, breve to
// demisemiquaver, drawn in the music font.
class TDurationsHeader : public QHeaderView
{
    Q_OBJECT
    Q_PROPERTY(int zoom READ zoom WRITE setZoom)
public:
    explicit TDurationsHeader(Qt::Orientation orientation, QWidget *parent = nullptr);

    int zoom() const { return m_zoom; }
    void setZoom(int zoom);
    void createPictures();
    TNotationDuration *glyph(int section) const { return m_glyphs.value(section); }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    int m_zoom = 60;
    QVector<TNotationDuration *> m_glyphs;
};

// The note values and rests a rhythm level may use for one time signature:
// columns breve to demisemiquaver, rows plain, dotted and double-dotted
// notes, then the same rests. Only offered values get a check box; ticking
// a value also ticks its companion.
class TSelectDurations : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool showRests READ showRests WRITE setShowRests)
public:
    explicit TSelectDurations(QWidget *parent = nullptr);

    void setDurations(const QList<TDuration> &offered, const QList<TDuration> &chosen);
    void checkedDurations(QList<TDuration> &out) const;
    bool showRests() const;
    void setShowRests(bool on);
    // The cell of a duration, false when it has none.
    bool cellOf(const TDuration &duration, int &row, int &column) const;
    TTableWidget *table() const { return m_table; }
    QAbstractButton *cornerButton() const { return m_cornerButton; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_Durations_cellChanged(int row, int col);
    void onAllDoubleClicked();
    void onColDoubleClicked(int col);
    void onRowDoubleClicked(int row);

private:
    bool isCheckable(int row, int col) const;
    bool isTicked(int row, int col) const;
    void setTicked(int row, int col, bool on);
    void toggleCells(const QList<QPair<int, int>> &cells);

    QList<TDuration> m_offered;
    bool m_pressOnCurrent = false;
    QAbstractButton *m_cornerButton = nullptr;
    bool m_updating = true;
    bool m_showRests = true;
    TTableWidget *m_table;
};
