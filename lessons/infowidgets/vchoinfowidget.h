/*
 * Declares the chord widget whose properties a lesson page sets by name. Setting the numbers or
 * one of the "only" flags rebuilds the list, while the "show" flags change what is visible.
 */
#pragma once

#include <QGroupBox>

class QLabel;
class QRadioButton;
class TChord;
class TChordFrame;
class TListWidget;
class TNotation;

// A chord chosen from a list, written plain and voiced with its jazz
// symbols, played as a block chord or an arpeggio.
class TVChoInfoWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString chordNumbers READ chordNumbers WRITE setChordNumbers)
    Q_PROPERTY(bool showVoiced READ showVoiced WRITE setShowVoiced)
    Q_PROPERTY(bool showJazzSymbols READ showJazzSymbols WRITE setShowJazzSymbols)
    Q_PROPERTY(bool onlyJazzSymbols READ onlyJazzSymbols WRITE setOnlyJazzSymbols)
    Q_PROPERTY(bool onlyChoRec READ onlyChoRec WRITE setOnlyChoRec)
public:
    explicit TVChoInfoWidget(QWidget *parent = nullptr);

    QString chordNumbers() const;
    void setChordNumbers(const QString &text);
    bool showVoiced() const { return m_showVoiced; }
    void setShowVoiced(bool on);
    bool showJazzSymbols() const { return m_showJazzSymbols; }
    void setShowJazzSymbols(bool on);
    bool onlyJazzSymbols() const { return m_onlyJazzSymbols; }
    void setOnlyJazzSymbols(bool on);
    bool onlyChoRec() const { return m_onlyChoRec; }
    void setOnlyChoRec(bool on);

    // The children are created in the constructor with this widget or its panel as parent, so Qt
    // deletes them with it.
    QLabel *labelChords, *labelNotes, *labelVoiced, *labelJazzSymbols, *label_3;
    TListWidget *chordList;
    TNotation *notation, *notationVoiced;
    QWidget *jazzSymbolGroup;
    QRadioButton *styleBlock, *styleArpeggio, *styleArpeggioBlock;
    TChordFrame *symbolFrames[12];

private slots:
    // These names are matched with the children's object names at run time; renaming a slot or a
    // child breaks the connection without a compile error.
    void on_notation_Clicked();
    void on_notationVoiced_Clicked();
    void on_chordList_currentItemChanged();

private:
    void fillList();
    void updateJazzVisibility();
    void play(bool voiced, TNotation *view);
    const TChord *currentChord() const;

    // On from the start, so the first list is already filtered.
    bool m_onlyChoRec = true;
    bool m_onlyJazzSymbols = false;
    bool m_showJazzSymbols = false;
    bool m_showVoiced = false;
    // Empty means that the filters choose the chords.
    QList<int> m_numbers;
};
