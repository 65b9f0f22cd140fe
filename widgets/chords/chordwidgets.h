/*
 * Ties Qt widget classes to chord markup. The button and frame store the markup, while the combo
 * and its delegate read it from the item text; a flag in each of the four selects jazz or
 * classical notation. The contexts editor shares none of this and changes a chord only when
 * getContexts is called.
 */
#pragma once
// Widgets that show chord symbols through the chord painter: a checkable
// button, a combo and its row delegate, a clickable frame, and the tree in
// which a teacher ticks a chord's contexts.

#include "widgets/combobox.h"

#include <QFrame>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>

class TChord;

// The markup lives in its own property, not in the button text, which painting empties.
class TChordButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QString chord READ chord WRITE setChord)
    Q_PROPERTY(bool jazz READ jazz WRITE setJazz)
public:
    explicit TChordButton(QWidget* parent = nullptr);

    QString chord() const { return m_chord; }
    void setChord(const QString& chord);
    bool jazz() const { return m_jazz; }
    void setJazz(bool jazz);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_chord;
    bool m_jazz = false;
};

// Holds no chord of its own: the markup is the display text of the row being painted, so one
// delegate serves the whole list.
class TChordDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TChordDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    bool jazz() const { return m_jazz; }
    void setJazz(bool jazz) { m_jazz = jazz; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool m_jazz = false;
};

// Items carry markup as their text. Change the notation through setIsJazz, which also informs the
// delegate.
class TChordCombo : public TComboBox
{
    Q_OBJECT
    Q_PROPERTY(bool isJazz READ isJazz WRITE setIsJazz)
public:
    explicit TChordCombo(QWidget* parent = nullptr);

    bool isJazz() const { return m_jazz; }
    void setIsJazz(bool jazz);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_jazz = false;
};

class TChordFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString chord READ chord WRITE setChord)
    Q_PROPERTY(bool jazz READ jazz WRITE setJazz)
public:
    explicit TChordFrame(QWidget* parent = nullptr);

    QString chord() const { return m_chord; }
    void setChord(const QString& chord);
    bool jazz() const { return m_jazz; }
    void setJazz(bool jazz);
    void setDisplayState(bool leftAligned);
    bool leftAligned() const { return m_leftAligned; }
    int chordNum() const { return m_chordNum; }
    void setChordNum(int chordNum) { m_chordNum = chordNum; }
    void setMinimumChordWidth(int width);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    void highlight();

    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void repolish();

    QString m_chord;
    // Measured by setChord and invalid while the chord is empty, which minimumSizeHint counts as
    // width 0.
    QSize m_symbolSize;
    bool m_leftAligned = false;
    // Kept for the owner; neither painting nor sizing uses it.
    int m_chordNum = 0;
    bool m_jazz = false;
    // Lower bound for the width, applied before the style adds its margins.
    int m_minimumChordWidth = 0;
    bool m_selected = false;
};

// Shows one row for each context of the current kind. It keeps no pointer to a chord: setChord
// copies the state into the ticks, and getContexts writes them to whichever chord it is given.
class TChordContextsEditor : public QTreeWidget
{
    Q_OBJECT
public:
    explicit TChordContextsEditor(QWidget* parent = nullptr);

    int kind() const { return m_kind; }
    // 1 major, any other value minor.
    void setKind(int kind);
    void setChord(const TChord* chord);
    // Writes the ticked contexts and the default of this kind into the chord.
    void getContexts(TChord* chord) const;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void myItemClicked(QTreeWidgetItem* item, int column);

private:
    void applyDefaultRule();
    void setHeaderTexts();

    // Decides which contexts are listed and whether the major or minor default is shown;
    // getContexts passes it on when storing.
    int m_kind = 1;
};
