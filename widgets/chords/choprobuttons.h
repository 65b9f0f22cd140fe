#pragma once
// The panel of chord buttons with which a student names the chords of a
// four-part progression: stock chords in boxes by harmonic family and an
// applied-chords box that joins a function to a base chord.

#include "settings/harlabelstyle.h"

#include <QFrame>
#include <QList>
#include <QVector>

class QGridLayout;
class QPushButton;
class QScrollArea;
class QWidget;
class TButtonGroup;
class TChordButton;
class TChordCombo;
class TGroupBox;
class THarChord;

class TChoProButtons : public QFrame
{
    Q_OBJECT
public:
    explicit TChoProButtons(QWidget* parent = nullptr);
    ~TChoProButtons() override;

    void setupChords(const QList<int>& include, const QList<int>& exclude, const THar_LabelStyle& style,
                     int tonality, bool fullMode);
    void selectChord(int chordNum);
    void clearSelection();
    QString chordText(int chordNum) const;
    void setPanelVisible(bool visible);
    int contentsWidth() const { return m_contentsWidth; }
    int tonality() const { return m_tonality; }

    // The button registered for a chord number; null when none.
    TChordButton* chordButton(int chordNum) const;
    TButtonGroup* chordGroup() const { return m_chordGroup; }
    TButtonGroup* appliedBaseGroup() const { return m_appliedBaseGroup; }

    // Tall enough for the highest box shown: the scroll area scrolls only sideways.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void chordClicked(int chordNum);
    void clearAll();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void appliedBaseGroup_clicked(int base);
    void chordGroup_clicked(int chord);
    void on_appliedCombo_currentIndexChanged(int);
    void on_btnClearChord_clicked();

private:
    struct Entry {
        TChordButton* button = nullptr;
        int variant = 0;
    };

    void buildForm();
    TGroupBox* addBox(const char* name, const char* title, int column);
    TChordButton* makeButton(const QString& name, QWidget* parent, int minimumWidth = 56);
    void hideEmptyColumns(TGroupBox* box, int rows);
    void emitApplied(int base);
    void retranslateUi();

    QVector<Entry> m_entries;
    TButtonGroup* m_chordGroup;
    TButtonGroup* m_appliedBaseGroup;
    THar_LabelStyle m_style;
    int m_tonality = 0;
    int m_contentsWidth = 0;

    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_contents = nullptr;
    QWidget* m_clearGroup = nullptr;
    QPushButton* m_btnClearChord = nullptr;
    QPushButton* m_btnClearAll = nullptr;
    TChordCombo* m_appliedCombo = nullptr;
    QList<TGroupBox*> m_boxes;
    TGroupBox* m_boxApplied = nullptr;
    QList<TChordButton*> m_alternates;
};
