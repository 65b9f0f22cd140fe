#pragma once

// A group of checkable buttons addressed by id.

#include <QButtonGroup>
#include <QList>

class TButtonGroup : public QButtonGroup
{
    Q_OBJECT
public:
    explicit TButtonGroup(QObject *parent = nullptr);
    ~TButtonGroup() override;

    void setChecked(int id, bool checked);
    // Checks the button with the id; with no such button every button is unchecked.
    void setCheckedId(int id);
    void uncheckAll();
    void checkAll();
    // The state of an enabled button; defaultValue for a missing or disabled one.
    bool isCheckedId(int id, bool defaultValue = false) const;
    // Ids of the enabled, checked buttons in the group's order.
    QList<int> checkedIds() const;
    void removeAllButtons();
    void deleteAllButtons();
};
