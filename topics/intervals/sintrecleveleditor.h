#pragma once

#include "drills/levels/intervalgroup.h"
#include "leveleditors/leveleditor.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class TSelectControllers;
class TSelectIntervalsGrid;
class TStartNoteRange;

// Level editor of interval recognition: simple and compound interval grids,
// the answer devices, the context (alone or in a melody) and the starting note.
class TSIntRecLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSIntRecLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    // Runs the starting-note dialog on the block; true when a usable note
    // was chosen; without a dialog installed it answers as a cancelled one.
    typedef bool (*TStartNoteDialog)(TStartNoteRange &range, QWidget *parent);
    static void setStartNoteDialog(TStartNoteDialog dialog);

    TSelectIntervalsGrid *intervalsSimple = nullptr;
    TSelectIntervalsGrid *intervalsCompound = nullptr;
    TSelectControllers *selectControllers = nullptr;
    QGroupBox *contextBox = nullptr;
    QRadioButton *contextAlone = nullptr;
    QRadioButton *contextMelody = nullptr;
    QCheckBox *melodyStart = nullptr;
    QCheckBox *melodyEnd = nullptr;
    QGroupBox *startNoteBox = nullptr;
    QRadioButton *startRandom = nullptr;
    QRadioButton *startFixed = nullptr;
    QButtonGroup *contextGroup = nullptr;

    TLevelIntervalGroup simpleBlock;
    TLevelIntervalGroup compoundBlock;

public slots:
    void on_startFixed_clicked();
    void context_clicked();
    void explainDisabledCell(int group, int interval);
};
