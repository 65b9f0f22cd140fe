#pragma once

#include <QGroupBox>

class TComboBox;

// How far a tapped note may lie from its time and still count: an index 0
// to 5 (demisemiquaver to quaver, then half the extract's shortest value),
// named in the rhythm terminology of the program settings.
class TSelectRhythmAccuracy : public QGroupBox
{
    Q_OBJECT
public:
    explicit TSelectRhythmAccuracy(QWidget *parent = nullptr);

    // The current entry, -1 when none is current.
    int accuracyIndex() const;
    void setAccuracyIndex(int index);
    TComboBox *comboBox() const { return m_accuracy; }

private:
    TComboBox *m_accuracy;
};
