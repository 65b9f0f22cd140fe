#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QSpinBox;
class TComboBox;
class TLevelMelodyRhythm;

// The rhythm of a melody level's melodies: bars, simple and compound time
// signatures, and for each kind of time a difficulty, rests and tempo
// (quaver triplets in simple time only).
class TLevelEditorMelodyRhythm : public QWidget
{
    Q_OBJECT
public:
    explicit TLevelEditorMelodyRhythm(QWidget *parent = nullptr);

    void readRhythm(const TLevelMelodyRhythm &block);
    void writeRhythm(TLevelMelodyRhythm &block) const;

    TComboBox *numberBarBox() const { return m_numberBar; }
    QCheckBox *timeSigBox(int index) const { return index >= 0 && index < 6 ? m_timeSigs[index] : nullptr; }
    QCheckBox *simpleRestsBox() const { return m_simpleRests; }
    QCheckBox *tripletsBox() const { return m_triplets; }
    QCheckBox *compoundRestsBox() const { return m_compoundRests; }
    QSpinBox *simpleTempoBox() const { return m_simpleTempo; }
    QSpinBox *compoundTempoBox() const { return m_compoundTempo; }
    TComboBox *simpleLevelBox() const { return m_simpleLevel; }
    TComboBox *compoundLevelBox() const { return m_compoundLevel; }
    QLabel *provisoLabel() const { return m_proviso; }
    QLabel *simpleDescription() const { return m_simpleDescription; }
    QLabel *compoundDescription() const { return m_compoundDescription; }

private slots:
    void simpleRhythmLevelChanged();
    void compoundRhythmLevelChanged();

private:
    bool m_updating = true;
    // a stored compound level the list does not show, kept until the list is changed
    int m_keptCompoundLevel = 0;
    QCheckBox *m_timeSigs[6] = {};
    TComboBox *m_numberBar;
    QLabel *m_proviso;
    QCheckBox *m_simpleRests;
    QCheckBox *m_triplets;
    QSpinBox *m_simpleTempo;
    TComboBox *m_simpleLevel;
    QLabel *m_simpleDescription;
    QCheckBox *m_compoundRests;
    QSpinBox *m_compoundTempo;
    TComboBox *m_compoundLevel;
    QLabel *m_compoundDescription;
};
