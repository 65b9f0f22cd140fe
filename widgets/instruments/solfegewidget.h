/*
 * Declares the solfege ladder widget and the step record it draws, hit-tests and marks. Steps are
 * addressed by their index in steps(), and an index is valid only until setOptions() rebuilds the
 * list.
 */
#pragma once

#include <QPolygon>

#include "theory/solfegeoptions.h"
#include "widgets/instruments/toolwindow.h"

// One hexagon with its note, its place in the widget and its current look.
class TSolfegeStep
{
public:
    bool natural = true;
    // A marked step that is not held cannot be released by a click in sticky mode.
    bool held = true;
    QPolygon outline;
    int state = 0; // 0 normal, 1 under the mouse, 2 marked
    TNoteName noteName = TNoteNameClass::nnNone;
    int octave = 0;
    QString text;
    QRect rect;
};

// Honeycomb ladder of scale-degree steps with the chromatic steps beside them.
class TSolfegeWidget : public TToolWindow
{
    Q_OBJECT
public:
    TSolfegeWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setOptions(const TSolfegeOptions &options);
    const TSolfegeOptions &options() const { return m_options; }
    void markNote(const TPitch &pitch, bool held);
    void unmarkNote(const TPitch &pitch);
    void clearNotes();
    void setNotes(const QList<TPitch> &pitches, bool firstHeld);
    // Appends to the list in the order of marking and skips pitches it already contains.
    void markedNotes(QList<TPitch> &pitches) const;
    const QList<TSolfegeStep> &steps() const { return m_steps; }
    const QList<int> &markedSteps() const { return m_marked; }
    int stepAt(const QPoint &pos) const;

signals:
    // Sent for mouse input only, not for marks set by the owner.
    void solfegeEvent(TNoteName noteName, int octave, bool noteOn);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildSteps();
    void addStep(int degree, int variant, int octave, int x, int y);
    int findStep(const TPitch &pitch) const;
    void markStep(int index);
    void unmarkStep(int index);
    void moveTo(const QPoint &pos);

    int m_hover = -1;
    TSolfegeOptions m_options;
    int m_d = 26, m_e = 10, m_gap = 2;
    QPolygon m_hexagon;
    QList<TSolfegeStep> m_steps;
    // Indices of steps in state 2, oldest first.
    QList<int> m_marked;
    int m_pressed = -1;
};
