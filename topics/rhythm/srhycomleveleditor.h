/*
 * Declares a level editor page that combines a rhythm editor with a group of question-type check
 * boxes, an alteration count and a display option, reachable through accessors.
 */
#pragma once

#include "leveleditors/leveleditor.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class TLevelEditorRhythm;

// The page on which a teacher sets up a rhythm comparison level.
class TSRhyComLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSRhyComLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    TLevelEditorRhythm *rhythmEditor() const { return m_rhythm; }
    QSpinBox *numAlterations() const { return m_numAlterations; }
    // A type outside 0 to 2 gives nullptr, so 3 does not read past the end of m_types; callers
    // must test the result.
    QCheckBox *questionTypeBox(int type) const { return type >= 0 && type < 3 ? m_types[type] : nullptr; }
    QCheckBox *displayNumberAlterations() const { return m_display; }

public slots:
    void on_selectRhythm_numBarsMaxChanged(int value);

private:
    QWidget *m_page;
    QGroupBox *m_questionGroup;
    QGroupBox *m_alterationsGroup;
    QCheckBox *m_types[3];
    QLabel *m_label;
    QSpinBox *m_numAlterations;
    QCheckBox *m_display;
    TLevelEditorRhythm *m_rhythm;
};
