#pragma once

#include "leveleditors/selectavailable.h"

class TScaleList;

// The two-list chooser filled with every scale of the program-wide list:
// the scales a scale level includes.
class TLevelEditorScale : public TSelectAvailable
{
    Q_OBJECT
    Q_PROPERTY(QString title READ availableTitle WRITE setAvailableTitle)
public:
    explicit TLevelEditorScale(QWidget *parent = nullptr);

    // The level's scales become the included ones; scales the program-wide
    // list no longer holds are not shown.
    void readScales(TScaleList *scales);
    // The level's list refers to the program-wide scales that are included.
    void writeScales(TScaleList *scales);
};
