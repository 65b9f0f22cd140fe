/*
 * Declares a level editor page that gathers rhythm elements, a bar count, time signatures and
 * separate tempos for simple and compound time.
 */
#pragma once

#include "leveleditors/leveleditor.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class TSelectRhythmElements;

// The page on which a teacher sets up a rhythm element dictation level.
class TSRhyEleDicLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSRhyEleDicLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    TSelectRhythmElements *elements() const { return m_elements; }
    QSpinBox *numberBar() const { return m_bars; }
    QSpinBox *tempoSimple() const { return m_tempoSimp; }
    QSpinBox *tempoCompound() const { return m_tempoComp; }
    QCheckBox *timeSigBox(int timeSig) const;

public slots:
    void elementClicked();

private:
    // These pointers have no initial values here, so the constructor must set them before an
    // accessor is used.
    QWidget *m_page;
    TSelectRhythmElements *m_elements;
    QGroupBox *m_barsGroup;
    QSpinBox *m_bars;
    QGroupBox *m_timeGroup;
    // QButtonGroup is not a widget: it groups the check boxes logically and neither draws nor owns
    // them.
    QButtonGroup *m_timeSigs;
    QLabel *m_simpLabel;
    QSpinBox *m_tempoSimp;
    QLabel *m_compLabel;
    QSpinBox *m_tempoComp;
};
