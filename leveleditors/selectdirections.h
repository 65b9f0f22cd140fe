#pragma once

#include <QGroupBox>

class QCheckBox;

// The directions a chord or scale is played in: ascending (0), descending
// (1), ascending then descending (2).
class TSelectDirections : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool showUpDown READ showUpDown WRITE setShowUpDown)
public:
    enum Direction { dirUp = 0, dirDown = 1, dirUpDown = 2 };

    explicit TSelectDirections(QWidget *parent = nullptr);

    bool showUpDown() const;
    void setShowUpDown(bool show);
    bool isChecked(int direction) const;
    void setChecked(int direction, bool on);
    QCheckBox *directionBox(int direction) const;
    void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

private:
    QCheckBox *m_boxes[3] = {};
    QString m_ownTitle;   // the title last set here; another is the owner's
};
