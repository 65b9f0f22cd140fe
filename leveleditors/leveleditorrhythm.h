/*
 * Declares a group box that edits the rhythm part of a level, one time signature at a time.
 * readRhythm takes a block by const reference, and writeRhythm gets a changeable one to put the
 * result in. Between the two calls the class holds its own list, m_rows, with m_currentRow naming
 * the current one, while a single set of widgets serves whichever row is selected. The private
 * slots react to the user, and the accessors hand callers those same live widgets.
 */
#pragma once

#include <QGroupBox>
#include <QList>

#include "database/datarecord.h"
#include "theory/duration.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TCheckBoxList;
class TCheckBoxWrap;
class TLevelRhythm;
class TLevelRhythmTimeSig;
class TSelectDurations;
class TSelectRhythmAccuracy;

// The rhythm block of a rhythm level: the offered time signatures as a
// check list, and for the one selected its note values, bars, tempi,
// anacrusis and syncopation, playing, tapping accuracy and fragments.
class TLevelEditorRhythm : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(int fixedNumBars READ fixedNumBars WRITE setFixedNumBars)
    Q_PROPERTY(TRestsVisible restsVisible READ restsVisible WRITE setRestsVisible)
    Q_PROPERTY(bool melodicAllowed READ melodicAllowed WRITE setMelodicAllowed)
    Q_PROPERTY(bool showAnacrusis READ showAnacrusis WRITE setShowAnacrusis)
    Q_PROPERTY(bool showSyncopation READ showSyncopation WRITE setShowSyncopation)
    Q_PROPERTY(bool showPlay READ showPlay WRITE setShowPlay)
    Q_PROPERTY(bool showAccuracy READ showAccuracy WRITE setShowAccuracy)
public:
    // The numbers are written out, so a value set through the property system as an int keeps its
    // meaning if entries are reordered. A new editor starts with showIfMelodic.
    enum TRestsVisible { showRests = 0, showIfMelodic = 1, hideRests = 2 };
    Q_ENUM(TRestsVisible)

    explicit TLevelEditorRhythm(QWidget *parent = nullptr);
    ~TLevelEditorRhythm() override;

    void readRhythm(const TLevelRhythm &block);
    void writeRhythm(TLevelRhythm &block);

    int fixedNumBars() const { return m_fixedNumBars; }
    // This setter and those of restsVisible and melodicAllowed only store the value: they emit
    // nothing and touch no widget, so calling one does not by itself refresh what is on screen.
    void setFixedNumBars(int bars) { m_fixedNumBars = bars; }
    TRestsVisible restsVisible() const { return m_restsVisible; }
    void setRestsVisible(TRestsVisible visible) { m_restsVisible = visible; }
    bool melodicAllowed() const { return m_melodicAllowed; }
    void setMelodicAllowed(bool on) { m_melodicAllowed = on; }
    bool showAnacrusis() const;
    void setShowAnacrusis(bool on);
    bool showSyncopation() const;
    void setShowSyncopation(bool on);
    bool showPlay() const;
    void setShowPlay(bool on);
    bool showAccuracy() const;
    void setShowAccuracy(bool on);

    int currentRow() const { return m_currentRow; }
    TCheckBoxList *timeSigList() const { return m_timeSigs; }
    QGroupBox *optionsBox() const { return m_master; }
    TSelectDurations *durations() const { return m_durations; }
    QSpinBox *barsMin() const { return m_barsMin; }
    QSpinBox *barsMax() const { return m_barsMax; }
    QSpinBox *tempoMin() const { return m_tempoMin; }
    QSpinBox *tempoMax() const { return m_tempoMax; }
    QPushButton *tempoDefaultButton() const { return m_tempoDefault; }
    TCheckBoxWrap *percussiveBox() const { return m_percussive; }
    TCheckBoxWrap *melodicBox() const { return m_melodic; }
    QCheckBox *specificFragmentsBox() const { return m_useSpecific; }
    QPushButton *fragmentsButton() const { return m_chooseFragments; }
    QPushButton *tupletsButton() const { return m_chooseTuplets; }
    QLabel *fragmentsLabel() const { return m_numFragments; }
    QLabel *tupletsLabel() const { return m_numTuplets; }
    TSelectRhythmAccuracy *accuracy() const { return m_accuracy; }

signals:
    void numBarsMaxChanged(int value);

private slots:
    // The slots have the on_object_signal form that QMetaObject::connectSlotsByName looks for.
    // Where that is used, renaming a slot or a widget's object name breaks the link at run time,
    // not at compile time.
    void on_timesigs_itemSelected(int index);
    void on_timesigs_itemToggled(int index, bool checked);
    void on_bars_max_valueChanged(int value);
    void on_btnTempoDefault_clicked();
    void on_choose_fragments_clicked();
    void on_choose_tuplet_fragments_clicked();
    void on_play_melodic_clicked();
    void on_play_percussive_clicked();
    void on_use_specific_fragments_clicked();

private:
    void showRow(int index);
    void showRowGuarded(int index);
    void storeCurrentRow();
    void updateFragmentLabels(const TLevelRhythmTimeSig &row);
    void chooseFragments(bool tuplets);
    void updateOptionsBox();

    QList<TDuration> m_offered;
    // Starts at -1, which is no valid index, so callers of currentRow() must check it before using
    // it as one.
    int m_currentRow = -1;
    int m_fixedNumBars = 0;
    TRestsVisible m_restsVisible = showIfMelodic;
    bool m_melodicAllowed = true;
    // Already true before the constructor body runs. It has no accessor, so outside code can
    // neither read nor change it.
    bool m_updating = true;
    TOwnedPointerList<TLevelRhythmTimeSig> m_rows;

    // The widget pointers have no initialisers, so the constructor must set each one before
    // anything reads it.
    TCheckBoxList *m_timeSigs;
    QGroupBox *m_master;
    TSelectDurations *m_durations;
    QPushButton *m_chooseTuplets;
    QCheckBox *m_useSpecific;
    QPushButton *m_chooseFragments;
    QLabel *m_numTuplets;
    QLabel *m_numFragments;
    QSpinBox *m_barsMin;
    QSpinBox *m_barsMax;
    QSpinBox *m_tempoMin;
    QSpinBox *m_tempoMax;
    QPushButton *m_tempoDefault;
    QGroupBox *m_options;
    TCheckBoxWrap *m_anacrusis;
    TCheckBoxWrap *m_syncopation;
    QGroupBox *m_play;
    TCheckBoxWrap *m_percussive;
    TCheckBoxWrap *m_melodic;
    TSelectRhythmAccuracy *m_accuracy;
};
