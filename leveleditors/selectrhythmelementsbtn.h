#pragma once

#include <QList>
#include <QWidget>

#include "widgets/buttongroup.h"

class QPushButton;
class QStackedWidget;

// The answer buttons of the rhythm element drills: one picture button per
// element on a simple-time and a compound-time page, one page shown.
class TSelectRhythmElementsBtn : public QWidget
{
    Q_OBJECT
public:
    explicit TSelectRhythmElementsBtn(QWidget *parent = nullptr);

    void setSimpleTime(bool simple);
    void setElementEnabled(int index, bool enabled);
    void setCheckedElement(int index);
    void uncheckAll();

    QPushButton *elementButton(int index) const;
    QStackedWidget *pages() const { return m_pages; }
    TButtonGroup &group() { return m_group; }

signals:
    void elementClicked(int elementIndex);

private:
    TButtonGroup m_group;
    QStackedWidget *m_pages;
};
