#pragma once

#include "theory/jazzchord.h"
#include "theory/key.h"
#include "theory/scadeg.h"

#include <QFrame>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QVector>

class QLabel;
class QPushButton;
class TButtonGroup;
class TChord;
class TChordButton;
class TChordCombo;
class TSelectScaleDegree;

// The chord-type text of a chord in chord-symbol markup: its symbol from the
// map, else its jazz chord suffix.
QString jazzChordTypeText(const TChord *chord, const QMap<int, QString> &symbols);

// The answer panel for jazz chord symbols: a root, a chord type from 39
// buttons or four combos, and an optional slash bass.
class TJazChoProButtons : public QFrame
{
    Q_OBJECT
public:
    explicit TJazChoProButtons(QWidget *parent = nullptr);

    void setChordList(const QMap<int, QString> &symbols, bool showAll);
    void setDetails(const TJazzChord *chord, const TKey &key);
    // Writes root, type and slash bass into out; the chosen chord record, or
    // null (then the chosen number is 0 or below).
    const TChord *getDetails(TJazzChord &out, const TKey &key) const;
    int chosenChordNum() const;
    void selectChord(int chordNum);
    void setClearButtonsVisible(bool visible);
    void retranslateUi();

    TButtonGroup *buttonGroup() const { return m_group; }
    TChordCombo *combo(int index) const { return m_combos.value(index); }
    TSelectScaleDegree *tonic() const { return m_tonic; }
    TSelectScaleDegree *slash() const { return m_slash; }
    QPushButton *clearButton() const { return m_btnClearChord; }
    QPushButton *clearAllButton() const { return m_btnClearAll; }

signals:
    void detailsChanged();
    void clearAll();

public slots:
    void resetDetails();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void chordButtonClicked();
    void comboCurrentIndexChanged(int);
    void on_btnClearChord_clicked();

private:
    void clearCombos(TChordCombo *except = nullptr);

    TSelectScaleDegree *m_tonic;
    TSelectScaleDegree *m_slash;
    QPushButton *m_btnClearChord;
    QPushButton *m_btnClearAll;
    TButtonGroup *m_group;
    QVector<TChordCombo *> m_combos;
    QHash<int, int> m_comboOfChord;
    QSet<int> m_jazzTypeChords;
    QList<TChordButton *> m_buttons;
    QList<QLabel *> m_headings;
    bool m_guard = false;
    // The buttons show the chords' own symbols (setChordList ran).
    bool m_symbolLabels = false;
};
