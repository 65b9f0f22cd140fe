#pragma once

// An exclusive group of checkable buttons addressed by id.

#include <QButtonGroup>

class TButtonGroup : public QButtonGroup
{
    Q_OBJECT
public:
    explicit TButtonGroup(QObject *parent = nullptr);

    // Checks the button with the id; with no such button every button is unchecked.
    void setCheckedId(int id);
};
