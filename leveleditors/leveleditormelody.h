#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class TCheckBoxList;
class TComboBox;
class TLevelMelodyTonality;

// The melodic material of a melody level, tonality by tonality: which
// tonalities melodies may be in, and for each its scale degrees, its
// scale-degree groups (note sets) and its largest interval.
class TLevelEditorMelody : public QWidget
{
    Q_OBJECT
public:
    explicit TLevelEditorMelody(QWidget *parent = nullptr);
    ~TLevelEditorMelody() override;

    void readMelody(const QList<TLevelMelodyTonality *> &tonalities);
    // Replaces the list's records (deleting them) by copies of the checked
    // tonalities' settings; records of tonalities the editor does not list
    // are kept after them unchanged.
    void writeMelody(QList<TLevelMelodyTonality *> &tonalities);

    int currentTonality() const { return m_currentTonality; }
    TCheckBoxList *tonalityList() const { return m_tonalities; }
    TCheckBoxList *noteSetList() const { return m_noteSets; }
    QCheckBox *degreeBox(int degree) const { return degree >= 1 && degree <= 7 ? m_degreeBoxes[degree - 1] : nullptr; }
    TComboBox *intervalBox() const { return m_intervalMax; }
    QGroupBox *intervalGroup() const { return m_intervalGroup; }
    QWidget *rightSide() const { return m_right; }

private slots:
    void on_tonalities_itemSelected(int index);
    void on_tonalities_itemToggled(int index, bool checked);
    void scaleDegree_toggled();

private:
    void showTonality(int row);
    void showNoteSets(const QList<int> &checked);
    void storeTonality();
    QList<int> checkedDegrees() const;

    int m_currentTonality = -1;
    bool m_updating = true;
    QCheckBox *m_degreeBoxes[7] = {};
    QList<TLevelMelodyTonality *> m_settings;
    TCheckBoxList *m_tonalities;
    TCheckBoxList *m_noteSets;
    TComboBox *m_intervalMax;
    QGroupBox *m_intervalGroup;
    QWidget *m_right;
};
