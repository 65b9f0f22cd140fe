/*
 * Declares the window in which a user picks note entry settings, together with the plain value
 * that says which buttons it offers. A caller passes a TNotePaletteButtons to the constructor or
 * to setButtons, can change the choice through the select, clear and enable methods, and learns of
 * it from selectionChanged, whose arguments carry the whole selection at once. TSignalBlocker does
 * not depend on the palette: it works through its constructor and destructor, so its scope decides
 * how long an object stays silent.
 */
#pragma once
// The note-entry palette: note value, dots, rest, tie, tuplet, accidental,
// voice and zoom, with the numeric keypad; and a small signal-blocking guard.

#include "widgets/forms.h"

#include <QPointer>

#include <functional>

class QButtonGroup;
class QGridLayout;
class QKeyEvent;
class QToolButton;

// Which palette buttons a question offers, one bit each.
struct TNotePaletteButtons {
    enum Bit {
        Rest = 1 << 0, Dot1 = 1 << 1, Dot2 = 1 << 2, Voice1 = 1 << 3, Voice2 = 1 << 4, Tie = 1 << 5,
        Tuplet = 1 << 6, Zoom = 1 << 7, Natural = 1 << 8, Sharp = 1 << 9, Flat = 1 << 10,
        DoubleSharp = 1 << 11, DoubleFlat = 1 << 12, Breve = 1 << 13, Whole = 1 << 14, Half = 1 << 15,
        Quarter = 1 << 16, Eighth = 1 << 17, Sixteenth = 1 << 18, ThirtySecond = 1 << 19
    };
    explicit TNotePaletteButtons(int mask = 0) : mask(mask) {}
    // Several bits may be joined in one call, and bits not named keep their state. With mask 7
    // (Rest, Dot1, Dot2), switching off Dot1 | Dot2 computes 7 & ~6 and leaves 1, which is Rest.
    void setButton(int bits, bool on) { mask = on ? (mask | bits) : (mask & ~bits); }
    // A voice number other than 2 counts as voice 1, here and in hasVoiceButton, so 0 also selects
    // Voice1.
    void setVoiceButton(int voice, bool on) { setButton(voice == 2 ? Voice2 : Voice1, on); }
    bool hasVoiceButton(int voice) const { return (mask & (voice == 2 ? Voice2 : Voice1)) != 0; }

    int mask = 0;
    // The ratio is kept beside the mask: setButton(Tuplet, false) leaves these two numbers as they
    // are.
    int tupletLeft = 3;
    int tupletRight = 2;
};

class TfrmNotePalette : public TKorvunShowForm {
    Q_OBJECT
    Q_PROPERTY(Layout buttonLayout READ buttonLayout WRITE setButtonLayout)
public:
    enum Layout { V4Vertical = 0, V5Horizontal = 1, V5AccsAll = 2, V5AccsNoNatural = 3, V5AccsAllVoices = 4 };
    Q_ENUM(Layout)

    // Asks for a tuplet ratio; false when cancelled.
    using TupletAsker = std::function<bool(QWidget* parent, int& left, int& right)>;
    // Static, so one asker serves every palette rather than belonging to a single window.
    static void setTupletAsker(TupletAsker asker);

    // The default argument goes through defaultMask() because a default TNotePaletteButtons has
    // mask 0, which names no button.
    explicit TfrmNotePalette(QWidget* parent = nullptr,
                             const TNotePaletteButtons& buttons = TNotePaletteButtons(defaultMask()));
    ~TfrmNotePalette() override;

    static int defaultMask();

    void setButtons(const TNotePaletteButtons& buttons);
    TNotePaletteButtons buttons() const;
    void selectNoteButton(int id);
    void clearNoteSelection() { selectNoteButton(-1); }
    void setSelection(int noteValue, int dots);
    void setVoicesEnabled(bool voice1, bool voice2);
    void setRestEnabled(bool on);
    void clearTieAndTuplet();
    // Dots, rest, tie and tuplet released.
    void clearModifiers();
    void enableForGrouping(int timeSig, const QString& grouping);
    void updateDurations(int timeSig, const QString& grouping) { enableForGrouping(timeSig, grouping); }
    Layout buttonLayout() const { return m_layout; }
    void setButtonLayout(Layout layout);
    // Announces the current selection.
    void emitSelection();
    // Keyboard entry; true when the palette used the key.
    bool offerKey(QKeyEvent* event);

    // Embedded palettes sit in a host's layout; others float beside the score.
    bool embedded = false;

    QToolButton* button(const QString& objectName) const;
    void retranslateUi() override;

signals:
    void selectionChanged(int voice, int notePressed, int dots, bool restPressed, int accPressed, int tupletLeft,
                          int tupletRight, bool tied);
    void zoomIn();
    void zoomOut();

public slots:
    void accReleased(int id);
    void dotReleased(int id);
    void noteReleased();
    void voiceReleased();
    void on_btnRest_toggled();
    void on_btnTie_toggled();
    void on_btnTuplet_released();
    void on_btnZoomIn_released();
    void on_btnZoomOut_released();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* makeButton(const char* name, bool checkable);
    void applyRules();
    void toggleAccidental(QToolButton* b);
    void checkDuration(QToolButton* b);
    int checkedDuration() const;

    QGridLayout* m_grid = nullptr;
    QButtonGroup* m_durations = nullptr;
    QButtonGroup* m_accidentals = nullptr;
    QButtonGroup* m_voices = nullptr;
    QButtonGroup* m_dots = nullptr;
    // Seven entries, as many as the duration bits from Breve to ThirtySecond.
    QToolButton* m_dur[7] = {};
    QToolButton* m_dot1 = nullptr;
    QToolButton* m_dot2 = nullptr;
    QToolButton* m_rest = nullptr;
    QToolButton* m_tie = nullptr;
    QToolButton* m_tuplet = nullptr;
    QToolButton* m_natural = nullptr;
    QToolButton* m_sharp = nullptr;
    QToolButton* m_flat = nullptr;
    QToolButton* m_dblSharp = nullptr;
    QToolButton* m_dblFlat = nullptr;
    QToolButton* m_voice1 = nullptr;
    QToolButton* m_voice2 = nullptr;
    QToolButton* m_zoomIn = nullptr;
    QToolButton* m_zoomOut = nullptr;
    QToolButton* m_sizeGrip = nullptr;
    bool m_updating = false;
    int m_lastNoteValue = 0;
    int m_tupletLeft = 3;
    int m_tupletRight = 2;
    Layout m_layout = V4Vertical;
    bool m_firstShow = true;
};

// Blocks an object's signals while it lives and restores the previous state.
class TSignalBlocker {
public:
    TSignalBlocker(QObject* object, bool block = true);
    ~TSignalBlocker();
    // Copying is ruled out because two guards for one blocking would each restore the signal
    // state, the second at the wrong moment.
    TSignalBlocker(const TSignalBlocker&) = delete;
    TSignalBlocker& operator=(const TSignalBlocker&) = delete;

private:
    // QPointer becomes null when the object is destroyed, so a guard that outlives its object is
    // not left with a dangling pointer.
    QPointer<QObject> m_object;
    // Keeping the earlier state, rather than simply unblocking, lets guards on one object be
    // nested.
    bool m_previous = false;
};
