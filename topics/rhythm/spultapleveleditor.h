/*
 * Declares the editor for pulse tapping levels, in which readLevel shows a level's settings,
 * writeLevel stores them back and the accessors hand out the widgets themselves.
 */
#pragma once

#include "leveleditors/leveleditor.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class TComboBox;
class TLevelEditorRhythm;

// The page on which a teacher sets up a pulse tapping level.
class TSPulTapLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSPulTapLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    TComboBox *startByBar() const { return m_startBy; }
    QCheckBox *giveFeedback() const { return m_feedback; }
    QCheckBox *displayTimeSig() const { return m_timeSig; }
    TLevelEditorRhythm *rhythmEditor() const { return m_rhythm; }

private:
    // The widgets are created with parents inside this editor, so Qt deletes them and no
    // destructor is needed.
    QWidget *m_page;
    QGroupBox *m_options;
    QCheckBox *m_feedback;
    QCheckBox *m_timeSig;
    QLabel *m_label;
    TComboBox *m_startBy;
    TLevelEditorRhythm *m_rhythm;
};
