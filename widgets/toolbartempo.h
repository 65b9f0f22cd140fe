#pragma once

// The tempo slider of the activity tool bar: follows the MIDI player's tempo
// and lets the student change the tempo of the playing drill at once.

#include <QWidget>

class QLabel;
class QSlider;
class TComboBox;
class TMidiPlay;
class TNotationDuration;

class TToolBarTempo : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool beatVisible READ beatVisible WRITE setBeatVisible)
    Q_PROPERTY(bool labelVisible READ labelVisible WRITE setPartVisible)
public:
    // player null: the audio facade's MIDI player.
    explicit TToolBarTempo(QWidget *parent = nullptr, TMidiPlay *player = nullptr);

    bool beatVisible() const;
    void setBeatVisible(bool visible);
    bool labelVisible() const;
    void setPartVisible(bool visible);

    int tempo() const;
    TNotationDuration *beat() const { return m_beat; }

signals:
    void userSetTempo(int tempo);

public slots:
    void on_tempoSlider_valueChanged(int value);
    void midi_tempoChanged(int tempo, int duration, int dotCount);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    bool m_updating = false;
    int m_shownTempo = 90;
    TMidiPlay *m_player;
    QLabel *m_label;
    QSlider *m_slider;
    QLabel *m_text;
    TNotationDuration *m_beat;
};

// A tempo chooser for editor forms: the beat note, "=" and tempos from 360 down to 20.
class TTempoInput : public QWidget
{
    Q_OBJECT
public:
    explicit TTempoInput(QWidget *parent = nullptr);

    // Selects the tempo (no row when the list lacks it) and shows the time signature's beat.
    void setTempo(int timeSig, int tempo);
    // The current row's tempo; 0 with none.
    int tempo() const;
    TNotationDuration *beat() const { return m_beat; }
    TComboBox *combo() const { return m_tempo; }

signals:
    void tempoChanged(int value);

public slots:
    void on_tempo_currentIndexChanged(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_equals;
    TComboBox *m_tempo;
    TNotationDuration *m_beat;
};
