#pragma once
// Ties a chord-symbol answer together: the score whose symbols the student
// fills in and the figured and jazz chord palettes. A palette choice is
// written into the selected symbol and the selection moves to the next one.

#include <QList>
#include <QObject>
#include <QPointer>

class TChoProButtons;
class TJazChoProButtons;
class TNotation;
class TNotationBarChord;

class TNotationController : public QObject
{
    Q_OBJECT
public:
    TNotationController(TNotation *notation, QObject *parent = nullptr);
    ~TNotationController() override;

    void setFiguredPalette(TChoProButtons *palette);
    void setJazzPalette(TJazChoProButtons *palette);
    TChoProButtons *figuredPalette() const;
    TJazChoProButtons *jazzPalette() const;
    TNotation *notation() const { return m_notation; }

    // The symbols to enter, in score order (not owned).
    QList<TNotationBarChord *> chords;
    int currentIndex = -1;
    bool jazzMode = false;

    TNotationBarChord *currentChord() const;
    // Moves the selection past disabled symbols to the next one, or clears it at the end.
    void selectNext();

public slots:
    void notation_BarChordSelected(int barIndex, TNotationBarChord *barChord);
    void figuredPalette_chordClicked(int chordNum);
    void jazzPalette_detailsChanged();

private:
    TNotation *m_notation;
    QPointer<TChoProButtons> m_figured;
    QPointer<TJazChoProButtons> m_jazz;
    bool m_busy = false;
};
