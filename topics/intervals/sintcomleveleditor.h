#pragma once

#include "leveleditors/leveleditor.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class TComboBox;
class TSelectIntervalsGrid;

// Level editor of interval comparison: the interval grid, same or different
// starting notes with the largest distance, and the second interval's direction.
class TSIntComLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSIntComLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    TSelectIntervalsGrid *intervals = nullptr;
    QGroupBox *intervalShouldBox = nullptr;
    QRadioButton *sameStartNote = nullptr;
    QRadioButton *differentStartNote = nullptr;
    QLabel *label4 = nullptr;
    TComboBox *startNoteIntervalBox = nullptr;
    QLabel *simpleLabel2 = nullptr;
    QGroupBox *directionBox = nullptr;
    QLabel *eitherUpDownNotes = nullptr;
    QRadioButton *dirSame = nullptr;
    QRadioButton *dirEither = nullptr;

public slots:
    void on_intervals_intervalChanged();
    void on_sameStartNote_clicked();
};
