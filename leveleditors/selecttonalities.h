#pragma once

#include <QGroupBox>

class QListWidget;

// A check list of the tonalities Major (1) and Minor (2) with a current row.
class TSelectTonalities : public QGroupBox
{
    Q_OBJECT
public:
    explicit TSelectTonalities(QWidget *parent = nullptr);

    int currentTonality() const;
    bool isTonalityChecked(int tonality) const;
    void setCurrentTonality(int tonality);
    // Never emits tonalityChecked(); a click on a row's box does.
    void setTonalityChecked(int tonality, bool checked);
    QListWidget *list() const { return m_list; }

signals:
    void tonalityChecked();
    void currentTonalityChanged();

private:
    int rowOf(int tonality) const;

    QListWidget *m_list;
    bool m_updating = true;
};
