#pragma once

// What a dictation or sight-singing question plays first: the tonic chord
// (0), the tonic note (1) or a perfect cadence (2).

#include <QGroupBox>

class QButtonGroup;
class QRadioButton;

class TSelectStartingPitch : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool showNote READ showNote WRITE setShowNote)
public:
    explicit TSelectStartingPitch(QWidget *parent = nullptr);
    ~TSelectStartingPitch() override;

    bool showNote() const;
    void setShowNote(bool on);
    // The checked button's id; 0 (tonic chord) with none checked.
    int value() const;
    // Nothing changes for a missing or hidden button.
    void setValue(int id);

private:
    QButtonGroup *m_group;
    QRadioButton *m_note;
    QRadioButton *m_chord;
    QRadioButton *m_cadence;
};
