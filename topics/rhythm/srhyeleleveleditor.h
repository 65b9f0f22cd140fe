#pragma once

#include "leveleditors/leveleditor.h"

class QLabel;
class QSpinBox;
class TSelectRhythmElements;

// The page on which a teacher sets up a rhythm elements level.
class TSRhyEleLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSRhyEleLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    QSpinBox *tempoBox() const { return m_tempo; }
    TSelectRhythmElements *elements() const { return m_elements; }

private:
    QWidget *m_page;
    QLabel *m_tempoLabel;
    QSpinBox *m_tempo;
    TSelectRhythmElements *m_elements;
};
