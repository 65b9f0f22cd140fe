/*
 * Declares an editor that keeps its own copy of the symbol choices between setOptions and
 * getOptions, so a record changes when getOptions succeeds and not at each tick.
 */
#pragma once

// Which chord symbols drills may show, chord by chord, for one drill options record.

#include <QMap>
#include <QVector>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QListWidgetItem;
class TChordFrame;
class TDrillOptions;
class TListWidget;

class TSyllabusOptionsChordWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TSyllabusOptionsChordWidget(QWidget *parent = nullptr);
    ~TSyllabusOptionsChordWidget() override;

    void refreshChordList();
    void retranslate();
    void setOptions(const TDrillOptions &record);
    bool getOptions(TDrillOptions &record);

    int shownChord() const { return currentChord; }

private slots:
    void on_chordList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void reselectChord();

private:
    void showChord();
    // Returns false after showing a warning; the caller must then stay on the current chord.
    bool storeChord(bool finalCheck);

    TListWidget *chordList = nullptr;
    QGroupBox *groupBox = nullptr;
    QVector<TChordFrame *> symbolFrames;
    QVector<QCheckBox *> symbolBoxes;
    QMap<int, bool> symbols;
    bool updating = true;
    // Zero means that no chord is shown.
    int currentChord = 0;
};
