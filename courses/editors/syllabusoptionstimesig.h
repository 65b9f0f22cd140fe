#pragma once

// Which beat groupings (beaming) drills may use, time signature by time
// signature, for one drill options record.

#include <QList>
#include <QMap>
#include <QWidget>

#include "theory/timesig.h"

class QGroupBox;
class QListWidgetItem;
class TCheckBoxList;
class TDrillOptions;
class TListWidget;

class TSyllabusOptionsTimeSigWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TSyllabusOptionsTimeSigWidget(QWidget *parent = nullptr);
    ~TSyllabusOptionsTimeSigWidget() override;

    void refreshTimeSigList();
    void retranslate();
    void setOptions(const TDrillOptions &record);
    bool getOptions(TDrillOptions &record);

    TTimeSig shownTimeSig() const { return currentTimeSig; }

private slots:
    void on_timeSigList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void reselectTimeSig();
    void groupingChanged();

private:
    void showTimeSig();
    bool storeTimeSig(bool finalCheck);

    TListWidget *timeSigList = nullptr;
    QGroupBox *groupBoxGroupings = nullptr;
    TCheckBoxList *beamGroupList = nullptr;
    QMap<TTimeSig, QList<int>> groupings;
    bool rhythmUS = true;
    bool updating = true;
    // the check marks of the shown time signature were changed by the user
    bool marksChanged = false;
    TTimeSig currentTimeSig = TTimeSigClass::tsNone;
};
