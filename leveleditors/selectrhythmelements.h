#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QTabWidget;

// Registers the engraved element pictures compiled into this library.
void initRhythmElementPictures();

// The rhythm elements a level may use: one check box beside each element's
// picture, on a simple-time and a compound-time tab. Unless switched off,
// the triplet rule lets only one of element 7 (a quaver triplet) and
// element 10 (three quavers) be chosen.
class TSelectRhythmElements : public QWidget
{
    Q_OBJECT
public:
    explicit TSelectRhythmElements(QWidget *parent = nullptr);

    bool isElementChecked(int index) const;
    void setElementChecked(int index, bool checked);
    // Checked boxes of simple-time (kind 1) and compound-time (kind 0) elements.
    int countCheckedKind1() const;
    int countCheckedKind0() const;
    // True switches the triplet rule off.
    void setBoolOption(bool on) { m_ruleOff = on; }

    QCheckBox *elementBox(int index) const { return m_boxes.value(index); }
    QLabel *elementLabel(int index) const { return m_labels.value(index); }
    QTabWidget *tabs() const { return m_tabs; }

signals:
    void customElementClicked(int elementIndex);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void elementClicked();

private:
    QList<QCheckBox *> m_boxes;
    QList<QLabel *> m_labels;
    bool m_ruleOff = false;
    bool m_picturesLoaded = false;
    QTabWidget *m_tabs;
};
