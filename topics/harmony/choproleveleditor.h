#pragma once

#include "leveleditors/leveleditor.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class TButtonGroup;
class TComboBox;
class TLevelEditorHarmony;
class TSelectChordSymbols;
class TSelectKeySigs;

// The level editor of chord progressions and part dictation: length, metre,
// tempo, start, cadences, keys, chord symbols and which voices and chord
// names are entered, shown or hidden; the harmony block on its second tab.
class TSChoProLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSChoProLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    static QList<int> offeredChords(bool advanced);

    QGroupBox *questionType;
    // Bass, tenor, alto, soprano, chords; Enter, Show, Hide.
    std::array<std::array<QRadioButton *, 3>, 5> voiceRadios;
    QRadioButton *starting_tonic_chord;
    QRadioButton *starting_cadence;
    QCheckBox *displayFirstNote;
    QCheckBox *displayFirstChord;
    QCheckBox *allowPlayAnswer;
    QSpinBox *tempo;
    TComboBox *number_cadences;
    QRadioButton *time_2_4;
    QRadioButton *time_3_4;
    QRadioButton *time_4_4;
    QRadioButton *length_bar;
    QRadioButton *length_chord;
    QSpinBox *number_bar;
    QSpinBox *number_chord;
    TSelectKeySigs *selectKeySigs;
    TSelectChordSymbols *selectChordSymbols;
    TLevelEditorHarmony *levelEditorHarmony;

private slots:
    void on_number_cadences_currentIndexChanged(int index);
    void length_valueChanged();
    void lengthTypes_clicked();
    void timeSigs_clicked(int timeSigType);
    void voiceOption_clicked();

private:
    void applyTopicDefaults(int topicNum);

    bool m_advanced = false;
    bool m_guard = false;
    TButtonGroup *m_lengthTypes;
    TButtonGroup *m_timeSigs;
    std::array<TButtonGroup *, 5> m_voiceGroups;
    QList<int> m_chordNumbers;
    QWidget *m_customPage2;
    QWidget *m_customPage;
    QGroupBox *m_startBox, *m_optionsBox, *m_tempoBox, *m_cadenceBox, *m_timeBox, *m_lengthBox;
    QList<QWidget *> m_labels;
};
