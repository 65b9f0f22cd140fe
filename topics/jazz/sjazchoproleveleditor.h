#pragma once

#include "leveleditors/leveleditor.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class TButtonGroup;
class TSelectAvailable;
class TSelectKeySigs;
class TSelectStartingPitch;
class TSJazChoProLevel;

// The teacher's page for a jazz chord-progression level: question types,
// keys, key context, instruments, bass style and the extracts, offered by
// tonality, group, slash chords and length.
class TSJazChoProLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSJazChoProLevelEditor(QWidget *parent = nullptr);
    ~TSJazChoProLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;
    void writeProgressionSettings(TSJazChoProLevel &level) const;
    // Offers the extracts the level's filter lets through; when reading, the
    // level's own named extracts are included even when the filter hides them.
    void fillProgressionList(const TSJazChoProLevel &level, bool reading = false);

    QCheckBox *questionEnter, *questionShowFirst, *questionChoose;
    QLabel *variationLabel;
    QSpinBox *variation;
    TSelectKeySigs *keySigs;
    TSelectStartingPitch *startingPitch;
    QCheckBox *instrumentPiano, *instrumentBass, *instrumentDrums;
    QCheckBox *bassTwo, *bassWalk;
    QCheckBox *keyMajor, *keyMinor;
    QCheckBox *groupBoxes[8];  // index = group - 1
    TSelectAvailable *progressions;
    QLabel *lengthLabel;
    QSpinBox *progLength;
    QCheckBox *slash;
    TButtonGroup *instruments;
    TButtonGroup *groups;

public slots:
    void filterProgressionsSlot();

private:
    QWidget *m_page;
    QGroupBox *m_questionBox, *m_instrumentBox, *m_bassBox, *m_progressionBox, *m_tonalityBox, *m_groupBox;
    bool m_guard = false;
    QStringList m_unrecorded;  // named extracts no recording carries, kept through a save
};
