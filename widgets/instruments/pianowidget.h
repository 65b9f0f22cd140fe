#pragma once

#include <QPixmap>

#include "theory/notename.h"
#include "widgets/instruments/toolwindow.h"

class TPianoKey
{
public:
    bool held = false;
    int midiNumber = -1;
    TNoteName noteName = TNoteNameClass::nnNone;
    int octave = 0;
    int velocity = 0;
    QString name;

    bool isValid() const { return midiNumber >= 0; }
    static TPianoKey fromMidi(int midi, bool sharp, const TPitchClassMap &keyNames);
    static TPianoKey fromNote(const TPitch &pitch);
};

// Available keyboard width on a screen for a white key picture of the given
// logical height; 0 when the screen size is unknown.
int instrumentAvailableWidth(const QSize &screen, int pictureHeight);

class TPianoWidget : public TToolWindow
{
    Q_OBJECT
    Q_PROPERTY(bool treatAsSharp READ treatAsSharp WRITE setTreatAsSharp)
    Q_PROPERTY(bool sticky READ sticky WRITE setSticky)
public:
    TPianoWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // The label of a C key (empty for the others): "C4" for middle C, "do3" in French.
    static QString keyLabel(int midi);
    void markNote(const TPitch &pitch, bool held);
    void unmarkNote(const TPitch &pitch);
    void clearNotes();
    void setNotes(const QList<TPitch> &pitches, bool firstHeld);
    void markedNotes(QList<TPitch> &pitches) const;
    void setKeyNames(const TPitchClassMap &names);
    bool treatAsSharp() const { return m_treatAsSharp; }
    void setTreatAsSharp(bool value);
    bool sticky() const { return m_sticky; }
    void setSticky(bool value) { m_sticky = value; }
    bool isMarked(int midi) const { return indexOfMark(midi) >= 0; }
    const QList<TPianoKey> &marks() const { return m_marked; }

    TPianoKey keyAt(int x, int y) const;
    int lowestKey() const { return m_lowest; }
    int highestKey() const { return m_highest; }
    int columnWidth() const { return m_columnWidth; }

signals:
    void pianoEvent(TNoteName noteName, int octave, int velocity);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    int indexOfMark(int midi) const;
    int overhang(int key) const;

    int m_highest = 105;
    int m_lowest = 21;
    TPitchClassMap m_keyNames;
    bool m_oneOctave = false;
    bool m_sticky = false;
    bool m_treatAsSharp = false;
    QPixmap m_blackMarked, m_black, m_whiteMarked, m_white;
    int m_blackWidth = 0, m_blackHeight = 0, m_columnWidth = 0, m_whiteHeight = 0;
    int m_gap = 0;
    QFont m_font;
    QList<TPianoKey> m_marked;
    int m_pressedKey = -1;
};

class TPianoWidgetDesktop : public TPianoWidget
{
    Q_OBJECT
    Q_PROPERTY(bool oneOctave READ oneOctave WRITE setOneOctave)
public:
    TPianoWidgetDesktop(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    bool oneOctave() const { return m_oneOctave; }
    void setOneOctave(bool value);
    // Lays the keys out for a screen size and pixel ratio.
    void layoutFor(const QSize &screen, qreal ratio, bool force);
    qreal scale() const { return m_scale; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void layoutKeys(bool force);
    QPixmap m_srcBlackMarked, m_srcBlack, m_srcWhiteMarked, m_srcWhite;
    QSize m_screenSize{-1, -1};
    qreal m_ratio = 0;
    qreal m_scale = 1;
    bool m_shown = false;
};
