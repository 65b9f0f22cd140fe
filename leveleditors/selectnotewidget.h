#pragma once

// A one-bar staff on which one note (or a chord) is picked, with accidental
// buttons and a clef switch; the note can be coloured by the starting-note
// check of its range.

#include <QGroupBox>

#include "drills/levels/levelstartnoterange.h"
#include "theory/notename.h"

class QPushButton;
class QToolButton;
class QVBoxLayout;
class TButtonGroup;
class TMidiPlayNote;
class TNotation;
class TNotationPart;
template <typename T> class QList;

class TSelectNoteWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool autoColor READ autoColor WRITE setAutoColor)
    Q_PROPERTY(bool allowClefChange READ allowClefChange WRITE setAllowClefChange)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(bool allowChords READ allowChords WRITE setAllowChords)
    Q_PROPERTY(bool mobileStyle READ mobileStyle WRITE setMobileStyle)
public:
    explicit TSelectNoteWidget(QWidget *parent = nullptr);
    ~TSelectNoteWidget() override;

    bool autoColor() const { return m_autoColor; }
    void setAutoColor(bool on);
    bool allowClefChange() const { return m_allowClefChange; }
    void setAllowClefChange(bool on);
    bool allowChords() const;
    void setAllowChords(bool on);
    bool mobileStyle() const { return m_mobileStyle; }
    void setMobileStyle(bool on);

    // Shows the range's starting note; clef 4 lets the widget choose treble or bass.
    void setNote(const TStartNoteRange &range, int clef = 4);
    // The shown note, (nnNone, 0) when the staff holds none; kept as the range's starting note.
    TPitch note();
    QString checkStartNote();
    void setLowestNote(const TPitch &pitch);
    void setHighestNote(const TPitch &pitch);
    void setNoteColor(const QColor &colour);
    void addNote(TNoteName noteName, int octave);
    void clearNotes();
    void playNotes(QList<TMidiPlayNote> &list) const;
    void setStaffSpacing(int value);

    const TStartNoteRange &range() const { return m_range; }
    TNotation *staff() const { return m_staff; }
    TButtonGroup *accidentalGroup() const { return m_accidentals; }
    int clef() const;

signals:
    void noteClicked(TNoteName noteName, int octave);

public slots:
    void acc_clicked(int acc);
    void on_btnClef_clicked();
    void on_note_Clicked();

private:
    void prepareStaff();
    void newPart();
    void refresh();
    void relayoutStaff();

    TButtonGroup *m_accidentals;
    bool m_allowClefChange = true;
    bool m_autoColor = false;
    TStartNoteRange m_range;
    TNotationPart *m_part = nullptr;
    bool m_updating = false;
    bool m_mobileStyle = false;
    QVBoxLayout *m_layout;
    TNotation *m_staff;
    QToolButton *m_flat;
    QToolButton *m_natural;
    QToolButton *m_sharp;
    QPushButton *m_clef;
};
