#pragma once

#include <QFrame>

class QGroupBox;
class QLabel;
class QSpinBox;
class TListWidget;
class TNotation;
class TPlayControls;

// A two-hand polyrhythm pattern chosen from a list, played a chosen number
// of times: right hand as hand claps, left hand as cowbell.
class TVPolRhyInfoWidget : public QFrame
{
    Q_OBJECT
public:
    explicit TVPolRhyInfoWidget(int terminology, QWidget *parent = nullptr);

    // The Standard MIDI File Play sounds for the pattern on show.
    QByteArray soundData() const;

    QLabel *label;
    TListWidget *patterns;
    QGroupBox *grpRepetitions;
    QLabel *label_2;
    QSpinBox *repetitions;
    TPlayControls *playControls;
    TNotation *notation;

private slots:
    void on_patterns_currentRowChanged(int index);
    void on_playControls_playClicked();

private:
    bool m_twoParts = false;
};
