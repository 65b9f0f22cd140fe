/*
 * Drives a palette of tool buttons that choose note value, dots, accidental, rest, tie, tuplet and
 * voice, and reports the whole choice through selectionChanged. Mouse clicks, keys given to
 * offerKey and calls from outside change the buttons, usually followed by applyRules, which drops
 * combinations that do not fit, and emitSelection, which reads the buttons again. The buttons
 * themselves hold the selection, so there is no second copy to keep in step. While m_updating is
 * set, the handlers return at once, so a change made in several steps is reported after it is
 * complete. The palette also watches its parent window to move, show and hide along with it.
 */
#include "notation/editor/notepalette.h"

#include "notation/notationdefs.h"
#include "theory/timesig.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QToolButton>

namespace {

// The one asker shared by all palettes. As a local static it is built on first use, so
// setTupletAsker may be called before a palette exists.
TfrmNotePalette::TupletAsker& tupletAsker()
{
    static TfrmNotePalette::TupletAsker asker;
    return asker;
}

// Note values of the duration buttons, with their mask bits and button names.
struct TDurationButton {
    // Also the button's id in m_durations. It is the note's denominator, except for the breve,
    // which uses 5 because it has none.
    int id;
    int bit;
    const char* name;
    const char* text;
};
// The order fixes the indexes of m_dur: retranslateUi() relies on the breve being entry 0, and the
// loops over 7 rely on the length.
const TDurationButton durationButtons[7] = {
    {5, TNotePaletteButtons::Breve, "btnDur5", QT_TRANSLATE_NOOP("frmNotePalette", "Br")},
    {1, TNotePaletteButtons::Whole, "btnDur1", "1"},
    {2, TNotePaletteButtons::Half, "btnDur2", "2"},
    {4, TNotePaletteButtons::Quarter, "btnDur4", "4"},
    {8, TNotePaletteButtons::Eighth, "btnDur8", "8"},
    {16, TNotePaletteButtons::Sixteenth, "btnDur16", "16"},
    {32, TNotePaletteButtons::ThirtySecond, "btnDur32", "32"},
};
// Index into durationButtons by value.
int durationIndex(int id)
{
    for (int i = 0; i < 7; ++i)
        if (durationButtons[i].id == id)
            return i;
    // An unknown value gives -1. Callers that pass a value from outside must test for it before
    // indexing m_dur; those that pass a literal id from the table need not.
    return -1;
}

// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the loop
// and then put back as it was. The buttons still emit toggled, so callers set m_updating where a
// handler must stay quiet.
void uncheckAll(QButtonGroup* group)
{
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    const QList<QAbstractButton*> buttons = group->buttons();
    for (QAbstractButton* b : buttons)
        b->setChecked(false);
    group->setExclusive(exclusive);
}

} // namespace

void TfrmNotePalette::setTupletAsker(TupletAsker asker) { tupletAsker() = std::move(asker); }

int TfrmNotePalette::defaultMask()
{
    return TNotePaletteButtons::Voice1 | TNotePaletteButtons::Natural | TNotePaletteButtons::Sharp
        | TNotePaletteButtons::Flat | TNotePaletteButtons::DoubleSharp | TNotePaletteButtons::DoubleFlat
        | TNotePaletteButtons::Whole;
}

QToolButton* TfrmNotePalette::makeButton(const char* name, bool checkable)
{
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(checkable);
    // A click must not take the keyboard focus away from the widget being edited.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    b->setMinimumSize(28, 26);
    return b;
}

TfrmNotePalette::TfrmNotePalette(QWidget* parent, const TNotePaletteButtons& buttons) : TKorvunShowForm(parent)
{
    setObjectName(QStringLiteral("frmNotePalette"));
    resize(116, 162);
    m_grid = new QGridLayout(this);
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_grid->setSpacing(0);
    m_grid->setContentsMargins(0, 0, 0, 0);

    // The group ids are the note values themselves, so checkedId() gives the value without a
    // lookup.
    m_durations = new QButtonGroup(this);
    m_durations->setExclusive(true);
    for (int i = 0; i < 7; ++i) {
        m_dur[i] = makeButton(durationButtons[i].name, true);
        m_dur[i]->setText(QString::fromLatin1(durationButtons[i].text));
        m_durations->addButton(m_dur[i], durationButtons[i].id);
    }
    m_dot1 = makeButton("btnDot1", true);
    m_dot2 = makeButton("btnDot2", true);
    m_rest = makeButton("btnRest", true);
    m_tie = makeButton("btnTie", true);
    m_tuplet = makeButton("btnTuplet", true);
    m_natural = makeButton("btnNatural", true);
    m_sharp = makeButton("btnSharp", true);
    m_flat = makeButton("btnFlat", true);
    m_dblSharp = makeButton("btnDblSharp", true);
    m_dblFlat = makeButton("btnDblFlat", true);
    m_voice1 = makeButton("btnVoice1", true);
    m_voice2 = makeButton("btnVoice2", true);
    m_zoomIn = makeButton("btnZoomIn", false);
    m_zoomOut = makeButton("btnZoomOut", false);
    m_sizeGrip = makeButton("btnHideSizeGrip", false);
    m_tie->setEnabled(false);
    m_voice2->setEnabled(false);
    m_sizeGrip->setEnabled(false);
    QFont outFont = m_zoomOut->font();
    outFont.setFamily(QStringLiteral("Arial"));
    m_zoomOut->setFont(outFont);
    m_dot1->setText(QStringLiteral("."));
    m_dot2->setText(QStringLiteral(".."));
    m_tie->setText(QStringLiteral("\u2040"));
    m_tuplet->setText(QStringLiteral("3"));
    m_natural->setText(QStringLiteral("\u266e"));
    m_sharp->setText(QStringLiteral("\u266f"));
    m_flat->setText(QStringLiteral("\u266d"));
    m_dblSharp->setText(QStringLiteral("x"));
    m_dblFlat->setText(QStringLiteral("\u266d\u266d"));
    m_voice1->setText(QStringLiteral("V1"));
    m_voice2->setText(QStringLiteral("V2"));

    m_accidentals = new QButtonGroup(this);
    // Not exclusive, because an exclusive group would not let a second click release the pressed
    // accidental. accReleased() keeps at most one pressed instead. The dots are handled the same
    // way in dotReleased().
    m_accidentals->setExclusive(false);
    m_accidentals->addButton(m_dblFlat, natDoubleFlat);
    m_accidentals->addButton(m_flat, natFlat);
    m_accidentals->addButton(m_natural, natNatural);
    m_accidentals->addButton(m_sharp, natSharp);
    m_accidentals->addButton(m_dblSharp, natDoubleSharp);
    m_voices = new QButtonGroup(this);
    m_voices->setExclusive(true);
    m_voices->addButton(m_voice1, 1);
    m_voices->addButton(m_voice2, 2);
    m_dots = new QButtonGroup(this);
    m_dots->setExclusive(false);
    m_dots->addButton(m_dot1, 1);
    m_dots->addButton(m_dot2, 2);

    // Qt changes the check state before it emits released, so the handlers read the new state.
    // setChecked() emits toggled but not released: code that sets a button of a group must call
    // the handler or emitSelection() itself, while rest and tie, connected through toggled, react
    // to setChecked() too.
    connect(m_durations, &QButtonGroup::idReleased, this, [this](int) { noteReleased(); });
    connect(m_accidentals, &QButtonGroup::idReleased, this, &TfrmNotePalette::accReleased);
    connect(m_voices, &QButtonGroup::idReleased, this, [this](int) { voiceReleased(); });
    connect(m_dots, &QButtonGroup::idReleased, this, &TfrmNotePalette::dotReleased);
    connect(m_rest, &QToolButton::toggled, this, &TfrmNotePalette::on_btnRest_toggled);
    connect(m_tie, &QToolButton::toggled, this, &TfrmNotePalette::on_btnTie_toggled);
    connect(m_tuplet, &QToolButton::released, this, &TfrmNotePalette::on_btnTuplet_released);
    connect(m_zoomIn, &QToolButton::released, this, &TfrmNotePalette::on_btnZoomIn_released);
    connect(m_zoomOut, &QToolButton::released, this, &TfrmNotePalette::on_btnZoomOut_released);

    // The starting state is voice 1 with nothing else pressed; setButtons() below then picks the
    // first note value.
    m_updating = true;
    m_voice1->setChecked(true);
    uncheckAll(m_accidentals);
    uncheckAll(m_durations);
    m_updating = false;
    // Must come before setButtons(), which lays the grid out again from the stored m_layout.
    setButtonLayout(V4Vertical);
    setButtons(buttons);
    // The filter lets the palette follow its host window; see eventFilter().
    if (parent)
        parent->installEventFilter(this);
    retranslateUi();
    addButtonImages(this);
}

TfrmNotePalette::~TfrmNotePalette() = default;

void TfrmNotePalette::retranslateUi()
{
    m_zoomIn->setText(QCoreApplication::translate("frmNotePalette", "In"));
    m_zoomOut->setText(QCoreApplication::translate("frmNotePalette", "Out"));
    m_rest->setProperty("double", QCoreApplication::translate("frmNotePalette", "horizontal"));
    m_rest->setText(QCoreApplication::translate("frmNotePalette", "Rest"));
    // the breve's letters; the other values are numbers
    if (m_dur[0])
        m_dur[0]->setText(QCoreApplication::translate("frmNotePalette", durationButtons[0].text));
}

QToolButton* TfrmNotePalette::button(const QString& objectName) const
{
    return findChild<QToolButton*>(objectName);
}

// Enables the buttons named in the mask, takes over the tuplet ratio and picks a starting note
// value. It emits no selectionChanged, so a listener learns of the new state only with the next
// emission.
void TfrmNotePalette::setButtons(const TNotePaletteButtons& b)
{
    m_updating = true;
    const auto on = [&b](int bit) { return (b.mask & bit) != 0; };
    m_rest->setEnabled(on(TNotePaletteButtons::Rest));
    m_dot1->setEnabled(on(TNotePaletteButtons::Dot1));
    m_dot2->setEnabled(on(TNotePaletteButtons::Dot2));
    m_voice1->setEnabled(on(TNotePaletteButtons::Voice1));
    m_voice2->setEnabled(on(TNotePaletteButtons::Voice2));
    m_tie->setEnabled(on(TNotePaletteButtons::Tie));
    m_tuplet->setEnabled(on(TNotePaletteButtons::Tuplet));
    m_zoomIn->setEnabled(on(TNotePaletteButtons::Zoom));
    m_zoomOut->setEnabled(on(TNotePaletteButtons::Zoom));
    m_natural->setEnabled(on(TNotePaletteButtons::Natural));
    m_sharp->setEnabled(on(TNotePaletteButtons::Sharp));
    m_flat->setEnabled(on(TNotePaletteButtons::Flat));
    m_dblSharp->setEnabled(on(TNotePaletteButtons::DoubleSharp));
    m_dblFlat->setEnabled(on(TNotePaletteButtons::DoubleFlat));
    for (int i = 0; i < 7; ++i)
        m_dur[i]->setEnabled(on(durationButtons[i].bit));
    m_tupletLeft = b.tupletLeft;
    m_tupletRight = b.tupletRight;

    QToolButton* first = nullptr;
    // The shortest-numbered value wins and the breve comes last: with only quarter, eighth and
    // breve enabled, the quarter is checked. With none enabled, the whole note is checked although
    // it is disabled, so checkedDuration() still has a value.
    for (int id : {1, 2, 4, 8, 16, 32, 5}) {
        QToolButton* d = m_dur[durationIndex(id)];
        if (d->isEnabled()) {
            first = d;
            break;
        }
    }
    (first ? first : m_dur[durationIndex(1)])->setChecked(true);
    m_lastNoteValue = checkedDuration();
    // Only when voice 2 is the sole voice available; otherwise the checked voice stays.
    if (!m_voice1->isEnabled() && m_voice2->isEnabled())
        m_voice2->setChecked(true);
    m_updating = false;
    // Some layouts hide buttons according to what is enabled, so the grid has to be built after
    // the enabling above.
    setButtonLayout(m_layout);
}

// Builds the mask from the current enabled states, not from the mask last given to setButtons().
// It therefore includes later changes by enableForGrouping(), setVoicesEnabled() and
// setRestEnabled().
TNotePaletteButtons TfrmNotePalette::buttons() const
{
    TNotePaletteButtons b;
    const auto add = [&b](QToolButton* button, int bit) {
        if (button->isEnabled())
            b.mask |= bit;
    };
    add(m_rest, TNotePaletteButtons::Rest);
    add(m_dot1, TNotePaletteButtons::Dot1);
    add(m_dot2, TNotePaletteButtons::Dot2);
    add(m_voice1, TNotePaletteButtons::Voice1);
    add(m_voice2, TNotePaletteButtons::Voice2);
    add(m_tie, TNotePaletteButtons::Tie);
    add(m_tuplet, TNotePaletteButtons::Tuplet);
    // One bit serves both zoom buttons, and setButtons() switches them together, so reading one is
    // enough.
    add(m_zoomIn, TNotePaletteButtons::Zoom);
    add(m_natural, TNotePaletteButtons::Natural);
    add(m_sharp, TNotePaletteButtons::Sharp);
    add(m_flat, TNotePaletteButtons::Flat);
    add(m_dblSharp, TNotePaletteButtons::DoubleSharp);
    add(m_dblFlat, TNotePaletteButtons::DoubleFlat);
    for (int i = 0; i < 7; ++i)
        add(m_dur[i], durationButtons[i].bit);
    b.tupletLeft = m_tupletLeft;
    b.tupletRight = m_tupletRight;
    return b;
}

int TfrmNotePalette::checkedDuration() const { return m_durations->checkedId(); }

// Unchecks dots, accidentals and tie that do not fit the note value or the rest. It does not emit;
// callers send the result with emitSelection() afterwards.
void TfrmNotePalette::applyRules()
{
    // Restored rather than cleared at the end, so a call from within a larger update does not end
    // that update early.
    const bool wasUpdating = m_updating;
    m_updating = true;
    const int d = checkedDuration();
    // A dot adds half the value before it, so the smallest part must exist as a note value. A
    // dotted sixteenth needs a thirty-second, and so does a double-dotted eighth (eighth,
    // sixteenth, thirty-second). With no value below the thirty-second, that one takes no dots at
    // all.
    const bool no32 = !m_dur[durationIndex(32)]->isEnabled();
    if (d == 32) {
        m_dot1->setChecked(false);
        m_dot2->setChecked(false);
    } else if (d == 16) {
        m_dot2->setChecked(false);
        if (no32)
            m_dot1->setChecked(false);
    } else if (d == 8 && no32) {
        m_dot2->setChecked(false);
    }
    // A rest has neither pitch nor tie.
    if (m_rest->isChecked()) {
        uncheckAll(m_accidentals);
        m_tie->setChecked(false);
    }
    m_updating = wasUpdating;
}

// Reads the buttons and sends the complete selection. For a dotted quarter in voice 1 with nothing
// else pressed it sends 1, 4, 1, false, 0, 0, 0, false. With no note value checked, note is -1.
void TfrmNotePalette::emitSelection()
{
    const int voice = m_voice2->isChecked() ? 2 : 1;
    const int note = checkedDuration();
    const int dots = m_dot1->isChecked() ? 1 : (m_dot2->isChecked() ? 2 : 0);
    int acc = m_accidentals->checkedId();
    // checkedId() is -1 when no accidental is pressed; listeners get 0 for that.
    if (acc < 0)
        acc = 0;
    const bool tuplet = m_tuplet->isChecked();
    emit selectionChanged(voice, note, dots, m_rest->isChecked(), acc, tuplet ? m_tupletLeft : 0,
                          tuplet ? m_tupletRight : 0, m_tie->isChecked());
}

// Starts afresh with one note value: dots, accidental, rest, tie and tuplet are released, the
// voice stays. An id outside the table, such as 0, leaves no value checked. The button is checked
// even if it is disabled.
void TfrmNotePalette::selectNoteButton(int id)
{
    m_updating = true;
    uncheckAll(m_durations);
    uncheckAll(m_accidentals);
    uncheckAll(m_dots);
    m_rest->setChecked(false);
    m_tie->setChecked(false);
    m_tuplet->setChecked(false);
    const int index = durationIndex(id);
    if (index >= 0)
        m_dur[index]->setChecked(true);
    m_lastNoteValue = checkedDuration() > 0 ? checkedDuration() : 0;
    m_updating = false;
    emitSelection();
}

// May emit twice. Going from a quarter to a dotted eighth, click() runs noteReleased(), which
// reports an eighth without dots; then the dot is set and the final state is reported.
void TfrmNotePalette::setSelection(int noteValue, int dots)
{
    const int index = durationIndex(noteValue);
    if (index >= 0 && noteValue != checkedDuration() && m_dur[index]->isEnabled())
        m_dur[index]->click();
    m_updating = true;
    // Any count other than 0, 1 or 2 leaves the dots as they are, and so does a dot whose button
    // is disabled.
    if (dots == 1 || dots == 2) {
        QToolButton* dot = dots == 1 ? m_dot1 : m_dot2;
        if (dot->isEnabled() && !dot->isChecked()) {
            uncheckAll(m_dots);
            dot->setChecked(true);
        }
    } else if (dots == 0) {
        uncheckAll(m_dots);
    }
    m_updating = false;
    // Can take the dot away again, for instance from a thirty-second.
    applyRules();
    emitSelection();
}

// Moves the selection off a voice that is no longer available. When both are available it returns
// to voice 1, and when neither is, the checked voice stays. It emits only if the checked voice has
// changed.
void TfrmNotePalette::setVoicesEnabled(bool voice1, bool voice2)
{
    const int before = m_voices->checkedId();
    m_updating = true;
    m_voice1->setEnabled(voice1);
    m_voice2->setEnabled(voice2);
    if (!voice1 && m_voice1->isChecked() && voice2)
        m_voice2->setChecked(true);
    else if (!voice2 && m_voice2->isChecked() && voice1)
        m_voice1->setChecked(true);
    else if (voice1 && voice2 && m_voice2->isChecked())
        m_voice1->setChecked(true);
    m_updating = false;
    if (m_voices->checkedId() != before)
        emitSelection();
}

void TfrmNotePalette::setRestEnabled(bool on)
{
    // A disabled Rest button cannot be released, so it never stays pressed.
    const bool release = !on && m_rest->isChecked();
    if (release) {
        // Without the guard, toggled would reach on_btnRest_toggled() while the button is still
        // enabled, and the change would be reported twice.
        m_updating = true;
        m_rest->setChecked(false);
        m_updating = false;
    }
    m_rest->setEnabled(on);
    if (release)
        emitSelection();
}

// Releases dots, rest, tie and tuplet; the note value, accidental and voice stay.
void TfrmNotePalette::clearModifiers()
{
    m_updating = true;
    uncheckAll(m_dots);
    m_rest->setChecked(false);
    m_tie->setChecked(false);
    m_tuplet->setChecked(false);
    m_updating = false;
    applyRules();
    emitSelection();
}

// Works silently, unlike clearModifiers(): the caller has to bring listeners up to date if they
// need it.
void TfrmNotePalette::clearTieAndTuplet()
{
    m_updating = true;
    m_tie->setChecked(false);
    m_tuplet->setChecked(false);
    m_updating = false;
}

// Enables just the note values that the metre accepts with this grouping, and moves the selection
// if its value is no longer among them.
void TfrmNotePalette::enableForGrouping(int timeSig, const QString& grouping)
{
    const TTimeSigItem& item = timeSigData().timeSigItem(timeSig);
    QList<int> lengths;
    item.parseGrouping(lengths, grouping);
    const int previous = checkedDuration();
    m_updating = true;
    for (int id : {32, 16, 8, 4, 2, 1, 5}) {
        // Lengths are counted with a whole note as 1024: a quarter is 1024 / 4 = 256, a
        // thirty-second is 32. The breve's id 5 is no divisor, so its length of two whole notes is
        // given directly.
        const int length = id == 5 ? 2048 : 1024 / id;
        m_dur[durationIndex(id)]->setEnabled(item.acceptsBeatLength(length, lengths));
    }
    const int previousIndex = durationIndex(previous);
    // The old value is kept if it is still enabled. Otherwise the longest enabled value from the
    // whole note down is taken. The breve is not tried here, so the result may be no checked
    // value, with m_lastNoteValue 0.
    if (previousIndex < 0 || !m_dur[previousIndex]->isEnabled()) {
        uncheckAll(m_durations);
        for (int id : {1, 2, 4, 8, 16, 32}) {
            if (m_dur[durationIndex(id)]->isEnabled()) {
                m_dur[durationIndex(id)]->setChecked(true);
                break;
            }
        }
    }
    m_lastNoteValue = checkedDuration() > 0 ? checkedDuration() : 0;
    m_updating = false;
    // Has to follow the enabling, because the dot rules depend on whether the thirty-second is
    // enabled.
    applyRules();
    emitSelection();
}

// Runs after a click on a note value, and from checkDuration() for keys.
void TfrmNotePalette::noteReleased()
{
    if (m_updating)
        return;
    const int d = checkedDuration();
    // Choosing a value while one was already selected clears the dots, even if it is the same
    // value again. After a state with no value, m_lastNoteValue is 0 and dots pressed beforehand
    // are kept.
    if (d > 0 && m_lastNoteValue > 0) {
        m_updating = true;
        uncheckAll(m_dots);
        m_updating = false;
    }
    m_lastNoteValue = d > 0 ? d : 0;
    applyRules();
    emitSelection();
}

// Releases the other accidentals but leaves the clicked one in its new state, so a second click on
// it ends with none pressed.
void TfrmNotePalette::accReleased(int id)
{
    if (m_updating)
        return;
    m_updating = true;
    const QList<QAbstractButton*> accs = m_accidentals->buttons();
    for (QAbstractButton* b : accs)
        if (m_accidentals->id(b) != id)
            b->setChecked(false);
    m_updating = false;
    applyRules();
    emitSelection();
}

void TfrmNotePalette::dotReleased(int id)
{
    if (m_updating || !m_dot1->isEnabled())
        return;
    m_updating = true;
    // Pressing one dot button releases the other. Releasing a button leaves the other one alone,
    // so both can be off.
    if (id == 1 && m_dot1->isChecked())
        m_dot2->setChecked(false);
    else if (id == 2 && m_dot2->isChecked())
        m_dot1->setChecked(false);
    m_updating = false;
    applyRules();
    emitSelection();
}

void TfrmNotePalette::voiceReleased()
{
    if (m_updating)
        return;
    applyRules();
    emitSelection();
}

// Also runs on setChecked() and toggle(), not just on clicks; the keypad's 0 relies on this.
void TfrmNotePalette::on_btnRest_toggled()
{
    if (m_updating || !m_rest->isEnabled())
        return;
    applyRules();
    emitSelection();
}

void TfrmNotePalette::on_btnTie_toggled()
{
    if (m_updating || !m_tie->isEnabled())
        return;
    applyRules();
    emitSelection();
}

void TfrmNotePalette::on_btnTuplet_released()
{
    if (m_updating || !m_tuplet->isEnabled())
        return;
    // The ratio is asked for only when the button goes down. The asker works on copies, so if it
    // returns false the earlier ratio stays in force; the button remains pressed and that ratio is
    // sent.
    if (m_tuplet->isChecked() && tupletAsker()) {
        int left = m_tupletLeft;
        int right = m_tupletRight;
        if (tupletAsker()(this, left, right)) {
            m_tupletLeft = left;
            m_tupletRight = right;
        }
    }
    applyRules();
    emitSelection();
}

void TfrmNotePalette::on_btnZoomIn_released()
{
    // Checked here because offerKey() calls this directly, without passing through the button.
    if (m_zoomIn->isEnabled())
        emit zoomIn();
}

void TfrmNotePalette::on_btnZoomOut_released()
{
    if (m_zoomOut->isEnabled())
        emit zoomOut();
}

// Keyboard counterpart of a click on a note value. setChecked() emits no released, so
// noteReleased() is called by hand, and only after m_updating is cleared, since it would return at
// once otherwise.
void TfrmNotePalette::checkDuration(QToolButton* b)
{
    if (!b->isEnabled())
        return;
    m_updating = true;
    b->setChecked(true);
    m_updating = false;
    noteReleased();
}

void TfrmNotePalette::toggleAccidental(QToolButton* b)
{
    if (!b->isEnabled())
        return;
    m_updating = true;
    // Read before uncheckAll(), which would wipe the old state and make the key press the button
    // each time instead of toggling it.
    const bool on = !b->isChecked();
    uncheckAll(m_accidentals);
    b->setChecked(on);
    m_updating = false;
    applyRules();
    emitSelection();
}

// Turns a key into a palette action and returns whether the key was used. A key that belongs to
// the palette counts as used even if its button is disabled, so it does not go on to other
// handling.
bool TfrmNotePalette::offerKey(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods & Qt::KeypadModifier) {
        switch (key) {
        // With Num Lock off, the keypad sends End, Down and so on instead of digits, so both codes
        // are listed. Keys 1 to 6 run from the thirty-second up to the whole note.
        case Qt::Key_1: case Qt::Key_End: checkDuration(m_dur[durationIndex(32)]); return true;
        case Qt::Key_2: case Qt::Key_Down: checkDuration(m_dur[durationIndex(16)]); return true;
        case Qt::Key_3: case Qt::Key_PageDown: checkDuration(m_dur[durationIndex(8)]); return true;
        case Qt::Key_4: case Qt::Key_Left: checkDuration(m_dur[durationIndex(4)]); return true;
        case Qt::Key_5: case Qt::Key_Clear: checkDuration(m_dur[durationIndex(2)]); return true;
        case Qt::Key_6: case Qt::Key_Right: checkDuration(m_dur[durationIndex(1)]); return true;
        case Qt::Key_7: case Qt::Key_Home: toggleAccidental(m_natural); return true;
        case Qt::Key_8: case Qt::Key_Up: toggleAccidental(m_sharp); return true;
        case Qt::Key_9: case Qt::Key_PageUp: toggleAccidental(m_flat); return true;
        case Qt::Key_Slash: toggleAccidental(m_dblSharp); return true;
        case Qt::Key_Asterisk: toggleAccidental(m_dblFlat); return true;
        case Qt::Key_Period: case Qt::Key_Delete:
            if (m_dot1->isEnabled()) {
                m_updating = true;
                // Toggles the single dot; the double dot has no key here and is released in either
                // case.
                m_dot1->setChecked(!m_dot1->isChecked());
                m_dot2->setChecked(false);
                m_updating = false;
                applyRules();
                emitSelection();
            }
            return true;
        case Qt::Key_0: case Qt::Key_Insert:
            if (m_rest->isEnabled())
                m_rest->toggle();
            return true;
        case Qt::Key_Plus: on_btnZoomIn_released(); return true;
        case Qt::Key_Minus:
            if (m_tuplet->isEnabled()) {
                m_updating = true;
                // toggle() changes the state but emits no released, so the handler is called
                // afterwards to ask for the ratio and report.
                m_tuplet->toggle();
                m_updating = false;
                on_btnTuplet_released();
            }
            return true;
        case Qt::Key_Enter: on_btnZoomOut_released(); return true;
        default:
            return false;
        }
    }
    if (mods & Qt::ControlModifier) {
        // Plus often shares its key with the equals sign, so Ctrl with that key works without
        // Shift.
        if (key == Qt::Key_Plus || key == Qt::Key_Equal) {
            on_btnZoomIn_released();
            return true;
        }
        if (key == Qt::Key_Minus) {
            on_btnZoomOut_released();
            return true;
        }
        if (key == Qt::Key_3) {
            if (m_tuplet->isEnabled()) {
                m_updating = true;
                m_tuplet->toggle();
                m_updating = false;
                on_btnTuplet_released();
            }
            return true;
        }
    }
    return false;
}

void TfrmNotePalette::keyPressEvent(QKeyEvent* event)
{
    if (offerKey(event))
        event->accept();
    else
        TKorvunShowForm::keyPressEvent(event);
}

// Rebuilds the grid for the given layout. The vertical form has four columns and six rows; the
// others have two rows, without zoom buttons and size grip.
void TfrmNotePalette::setButtonLayout(Layout layout)
{
    m_layout = layout;
    // takeAt() hands over the layout item, which has to be deleted. The buttons are children of
    // the palette and survive this.
    while (QLayoutItem* item = m_grid->takeAt(0))
        delete item;
    const bool vertical = layout == V4Vertical;
    // An earlier layout may have hidden these, so they are shown again before the new layout
    // decides.
    for (QToolButton* b : {m_natural, m_sharp, m_flat, m_dblSharp, m_dblFlat, m_voice1, m_voice2})
        b->setVisible(true);
    m_sizeGrip->setVisible(vertical);
    m_zoomIn->setVisible(vertical);
    m_zoomOut->setVisible(vertical);
    QToolButton* const dur1 = m_dur[durationIndex(1)];
    QToolButton* const dur2 = m_dur[durationIndex(2)];
    QToolButton* const dur4 = m_dur[durationIndex(4)];
    QToolButton* const dur8 = m_dur[durationIndex(8)];
    QToolButton* const dur16 = m_dur[durationIndex(16)];
    QToolButton* const dur32 = m_dur[durationIndex(32)];
    QToolButton* const breve = m_dur[durationIndex(5)];
    if (vertical) {
        m_grid->addWidget(m_tie, 0, 0);
        m_grid->addWidget(m_dblSharp, 0, 1);
        m_grid->addWidget(m_dblFlat, 0, 2);
        m_grid->addWidget(m_tuplet, 0, 3);
        m_grid->addWidget(m_natural, 1, 0);
        m_grid->addWidget(m_sharp, 1, 1);
        m_grid->addWidget(m_flat, 1, 2);
        m_grid->addWidget(m_zoomIn, 1, 3);
        m_grid->addWidget(dur4, 2, 0);
        m_grid->addWidget(dur2, 2, 1);
        m_grid->addWidget(dur1, 2, 2);
        m_grid->addWidget(breve, 2, 3);
        m_grid->addWidget(dur32, 3, 0);
        m_grid->addWidget(dur16, 3, 1);
        m_grid->addWidget(dur8, 3, 2);
        m_grid->addWidget(m_zoomOut, 3, 3, 2, 1);
        m_grid->addWidget(m_rest, 4, 0, 1, 2);
        m_grid->addWidget(m_dot1, 4, 2);
        m_grid->addWidget(m_voice1, 5, 0);
        m_grid->addWidget(m_voice2, 5, 1);
        m_grid->addWidget(m_dot2, 5, 2);
        m_grid->addWidget(m_sizeGrip, 5, 3);
        return;
    }
    int column = 0;
    for (QToolButton* b : {dur1, dur2, dur4, dur8, dur16, dur32, m_dot1, m_dot2})
        m_grid->addWidget(b, 0, column++);
    // Eight buttons fill columns 0 to 7, and the rest spans 8 and 9, which matches the ten buttons
    // of the second row.
    m_grid->addWidget(m_rest, 0, column, 1, 2);
    column = 0;
    for (QToolButton* b : {m_natural, m_sharp, m_flat, m_dblSharp, m_dblFlat, breve, m_tie, m_tuplet, m_voice1, m_voice2})
        m_grid->addWidget(b, 1, column++);
    if (layout == V5Horizontal)
        return;
    // From here on, disabled accidentals are hidden instead of greyed. The mask comes from the
    // current enabled states, and a later change of those does not alter visibility until this
    // method runs again.
    const TNotePaletteButtons mask = buttons();
    const auto byMask = [&mask](QToolButton* b, int bit) { b->setVisible((mask.mask & bit) != 0); };
    byMask(m_natural, TNotePaletteButtons::Natural);
    byMask(m_sharp, TNotePaletteButtons::Sharp);
    byMask(m_flat, TNotePaletteButtons::Flat);
    byMask(m_dblSharp, TNotePaletteButtons::DoubleSharp);
    byMask(m_dblFlat, TNotePaletteButtons::DoubleFlat);
    if (layout == V5AccsNoNatural)
        m_natural->setVisible(false);
    if (layout == V5AccsAllVoices) {
        byMask(m_voice1, TNotePaletteButtons::Voice1);
        byMask(m_voice2, TNotePaletteButtons::Voice2);
    }
}

// Follows the host window while the palette is not embedded. The event is then passed on to the
// base class, so this code itself does not swallow it.
bool TfrmNotePalette::eventFilter(QObject* watched, QEvent* event)
{
    auto* host = qobject_cast<QWidget*>(watched);
    if (host && host == parentWidget() && !embedded) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // Places the palette at the host's right edge, level with its top: a host at x 100
            // with a frame 600 wide puts it at x 700.
            move(host->frameGeometry().width() + host->x(), host->y());
            break;
        case QEvent::Show:
            // The host's first appearance does not open the palette; later ones bring it back
            // after a hide.
            if (m_firstShow)
                m_firstShow = false;
            else
                show();
            break;
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
        }
    }
    return TKorvunShowForm::eventFilter(watched, event);
}

// Sets the signal blocking of an object for the lifetime of this one. A null object is allowed and
// does nothing.
TSignalBlocker::TSignalBlocker(QObject* object, bool block) : m_object(object)
{
    if (object)
        m_previous = object->blockSignals(block);
}

// Puts back the earlier state instead of simply unblocking, so an inner blocker does not end the
// blocking of an outer one.
TSignalBlocker::~TSignalBlocker()
{
    if (m_object)
        m_object->blockSignals(m_previous);
}
