/*
 * Shows a one-measure staff on which a start note, or a chord if allowed, is picked, with buttons
 * for the accidental and the clef. The staff holds the displayed notes, while m_range holds the
 * start note and the limits it is checked against. setNote carries a range to the staff; note
 * reads the staff back and stores the result in m_range. Changes to notes or limits end in
 * refresh, which redraws the staff and, with auto colour on, recolours the note. Code that clears
 * the staff must call newPart afterwards, because the methods work through m_part.
 */
#include "leveleditors/selectnotewidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/prompt.h"
#include "notation/symbols/voice.h"
#include "theory/playnote.h"
#include "widgets/buttongroup.h"
#include "widgets/forms.h"

namespace {
const int kEditCheckBarLength = 1;
const int kEditAllowDelete = 16;
const int kEditChordBaseNotes = 32;

// Gives the texts of this widget the translation context selectNoteWidget; translations are looked
// up under that name.
struct TSelectNoteWidgetTexts
{
    Q_DECLARE_TR_FUNCTIONS(selectNoteWidget)
};

// The accidental mark of a note name; natural counts as none.
int accidentalMark(int noteName)
{
    if (noteName < 0 || noteName >= NUM_NOTE_NAMES)
        return natNone;
    // Note names run in groups of five, so 0 to 4 give marks 1 to 5 and name 5 starts again at 1.
    const int mark = noteName % 5 + 1;
    return mark == natNatural ? natNone : mark;
}

QToolButton *accidentalButton(QWidget *parent, const char *name, const QString &fallback)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFocusPolicy(Qt::NoFocus);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    if (!buttonImageRegistry() || !buttonImageRegistry()->applyButtonImage(b, b->objectName()))
        b->setText(fallback);
    return b;
}
} // namespace

TSelectNoteWidget::TSelectNoteWidget(QWidget *parent) : QGroupBox(parent), m_accidentals(new TButtonGroup)
{
    setObjectName(QStringLiteral("selectNoteWidget"));
    resize(201, 271);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("vboxLayout"));
    m_staff = new TNotation(this);
    m_staff->setObjectName(QStringLiteral("note"));
    m_staff->setMinimumSize(130, 144);
    m_staff->setFrameShape(QFrame::Box);
    m_staff->setFrameShadow(QFrame::Plain);
    m_staff->setLineWidth(1);
    m_layout->addWidget(m_staff);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("hboxLayout"));
    m_flat = accidentalButton(this, "btnFlat", QStringLiteral("\u266D"));
    m_natural = accidentalButton(this, "btnNatural", QStringLiteral("\u266E"));
    m_sharp = accidentalButton(this, "btnSharp", QStringLiteral("\u266F"));
    row->addWidget(m_flat);
    row->addWidget(m_natural);
    row->addWidget(m_sharp);
    m_layout->addLayout(row);
    m_clef = new QPushButton(this);
    m_clef->setObjectName(QStringLiteral("btnClef"));
    m_clef->setProperty("style", QStringLiteral("btnBlank"));
    m_clef->setText(TSelectNoteWidgetTexts::tr("Switch Clef"));
    m_layout->addWidget(m_clef);
    setTitle(TSelectNoteWidgetTexts::tr("Note"));
    setTabOrder(m_staff, m_flat);
    setTabOrder(m_flat, m_natural);
    setTabOrder(m_natural, m_sharp);
    setTabOrder(m_sharp, m_clef);

    m_accidentals->addButton(m_flat, natFlat);
    // The natural button carries natNone, in line with accidentalMark folding natural into none,
    // so a note without accidental ticks this button.
    m_accidentals->addButton(m_natural, natNone);
    m_accidentals->addButton(m_sharp, natSharp);
    connect(m_accidentals, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &TSelectNoteWidget::acc_clicked);
    connect(m_staff, &TNotation::Clicked, this, &TSelectNoteWidget::on_note_Clicked);
    connect(m_clef, &QPushButton::clicked, this, &TSelectNoteWidget::on_btnClef_clicked);
    prepareStaff();
}

TSelectNoteWidget::~TSelectNoteWidget()
{
    // The group was created without a parent, so Qt does not delete it with the widget.
    delete m_accidentals;
}

void TSelectNoteWidget::prepareStaff()
{
    m_staff->clear();
    m_staff->barRestsDraw = false;
    m_staff->editOptions = kEditCheckBarLength;
    m_staff->justified = njSingleMiddle;
    m_staff->snapToEvents = true;
    m_staff->timeSigDraw = false;
    m_staff->setPromptDuration(1, 0);
    m_staff->setMouseMode(nmmEditingNotes, true);
    newPart();
    m_part->insertMeasure(0);
    m_staff->syncBarsAndMeasures();
    m_staff->setMouseMode(nmmEditingNotes, true);
    m_staff->setEditOption(kEditAllowDelete, false);
    m_staff->setEditOption(kEditChordBaseNotes, false);
    relayoutStaff();
}

// The drawing and editing flags belong to the part, so they have to be set again on the new part
// after the staff is cleared.
void TSelectNoteWidget::newPart()
{
    m_part = m_staff->insertPart(-1);
    m_part->editable = true;
    m_part->timeSigDraw = false;
    m_part->partNameDraw = false;
}

void TSelectNoteWidget::relayoutStaff()
{
    m_staff->relayout();
    m_staff->repaint();
}

int TSelectNoteWidget::clef() const { return m_part ? m_part->clefType : NotationClef::Treble; }

bool TSelectNoteWidget::allowChords() const { return m_staff->mouseMode == nmmEditingChords; }

void TSelectNoteWidget::setAllowChords(bool on)
{
    m_staff->setMouseMode(on ? nmmEditingChords : nmmEditingNotes, true);
    m_staff->setEditOption(kEditAllowDelete, on);
    m_staff->setEditOption(kEditChordBaseNotes, on);
}

void TSelectNoteWidget::setAutoColor(bool on)
{
    m_autoColor = on;
    refresh();
}

void TSelectNoteWidget::setAllowClefChange(bool on)
{
    m_allowClefChange = on;
    m_clef->setVisible(on);
}

void TSelectNoteWidget::setMobileStyle(bool on)
{
    if (on == m_mobileStyle)
        return;
    m_mobileStyle = on;
    if (on) {
        m_clef->setProperty("style", QStringLiteral("btn"));
        m_layout->setContentsMargins(0, 0, 0, 0);
    } else {
        m_clef->setProperty("style", QVariant());
    }
    // Style rules that depend on a property are evaluated when the widget is polished, so the
    // button must be polished again to take the new look.
    m_clef->style()->unpolish(m_clef);
    m_clef->style()->polish(m_clef);
}

void TSelectNoteWidget::setNote(const TStartNoteRange &range, int clef)
{
    m_updating = true;
    m_range = range;
    m_staff->clear();
    newPart();
    TNotationMeasure *m = m_part->insertMeasure(0);
    int acc = natNone;
    const TPitch start = m_range.startNote;
    if (!start.isNone()) {
        m->voice(0)->setPlayString(pitchPlayString(start, 1), nsdEither);
        if (TNotationEvent *e = m->voice(0)->event(0)) {
            // Whatever the play string produced, the event becomes an undotted note of duration 1.
            e->duration = 1;
            e->dotCount = 0;
            e->rest = false;
        }
        acc = accidentalMark(start.noteName);
    }
    m_staff->syncBarsAndMeasures();
    m_accidentals->setCheckedId(acc);
    // Ticking a button from code does not raise buttonClicked, so acc_clicked does not run and the
    // prompt is set here.
    m_staff->prompt->accidental = acc;
    m_staff->updateHover();

    int chosen = clef;
    // Clef 4 asks for a choice by octaves. A bottom of 5 or higher gives treble, and otherwise a
    // top of 1 to 4 gives bass. Other ranges follow the start note: octaves 3 to 6 give bass with
    // a start in octave 4 and treble with one in octave 5.
    if (clef == 4) {
        const TPitch &bottom = m_range.rangeBottom();
        const TPitch &top = m_range.rangeTop();
        if (bottom.octave >= 5)
            chosen = NotationClef::Treble;
        else if (top.octave >= 1 && top.octave <= 4)
            chosen = NotationClef::Bass;
        else if (start.octave >= 1 && start.octave <= 4)
            chosen = NotationClef::Bass;
        else
            chosen = NotationClef::Treble;
    }
    m_part->setClef(chosen);
    m_updating = false;
    refresh();
}

void TSelectNoteWidget::refresh()
{
    if (!m_part)
        return;
    m_updating = true;
    if (m_autoColor) {
        // checkStartNote reads the staff first, so the colour judges the note shown now and not
        // the one last passed to setNote.
        setNoteColor(checkStartNote().isEmpty() ? QColor(Qt::black) : QColor(Qt::red));
        // The button is usable only for a range that reaches both sides of the octave 4 to 5
        // border: octaves 3 to 5 enable it, 3 to 4 do not.
        m_clef->setEnabled(m_range.rangeBottom().octave <= 4 && m_range.rangeTop().octave >= 5);
    } else {
        m_staff->prompt->setRange(NUM_NOTE_NAMES, 0, NUM_NOTE_NAMES, 0);
    }
    relayoutStaff();
    m_updating = false;
}

// Takes the first sounding note of the measure and also stores it as the start note, which is why
// this getter is not const. With no sounding note the result is a default TPitch, and the stored
// start note is overwritten with it.
TPitch TSelectNoteWidget::note()
{
    TPitch shown;
    if (m_part && m_part->measureAt(0) && m_part->measureAt(0)->voiceAt(0)) {
        TMidiPlayNoteList notes;
        m_part->measureAt(0)->voiceAt(0)->toPlayNotes(notes);
        for (const TMidiPlayNote &n : qAsConst(notes))
            if (n.isSounding()) {
                shown = n.pitch();
                break;
            }
    }
    m_range.startNote = shown;
    return shown;
}

QString TSelectNoteWidget::checkStartNote()
{
    note();
    return m_range.checkStartNote();
}

void TSelectNoteWidget::setLowestNote(const TPitch &pitch)
{
    if (m_range.rangeBottom() == pitch)
        return;
    m_range.rangeBottom() = pitch;
    refresh();
}

void TSelectNoteWidget::setHighestNote(const TPitch &pitch)
{
    if (m_range.rangeTop() == pitch)
        return;
    m_range.rangeTop() = pitch;
    refresh();
}

void TSelectNoteWidget::setNoteColor(const QColor &colour)
{
    TNotationMeasure *m = m_part ? m_part->measureAt(0) : nullptr;
    if (!m || m->voiceCount() == 0)
        return;
    m->voice(0)->eventColour = colour;
    relayoutStaff();
}

void TSelectNoteWidget::addNote(TNoteName noteName, int octave)
{
    TNotationMeasure *m = m_part ? m_part->measure(0) : nullptr;
    if (!m)
        return;
    TNotationVoice *v = m->voice(0);
    // event(0) is used next, so an empty voice first gets an event to hold the note.
    if (v->count() == 0)
        v->appendEvent(1);
    TNotationEvent *e = v->event(0);
    bool present = false;
    // Name and octave must both match, so another spelling of the same pitch is added as its own
    // note.
    for (int i = 0; i < e->noteCount(); ++i)
        present = present || (e->note(i)->name == noteName && e->note(i)->octave == octave);
    if (!present) {
        e->rest = false;
        e->addNote(noteName, octave, false);
    }
    refresh();
}

void TSelectNoteWidget::clearNotes()
{
    TNotationMeasure *m = m_part ? m_part->measure(0) : nullptr;
    if (!m)
        return;
    TNotationVoice *v = m->voice(0);
    if (v->count() == 0)
        v->appendEvent(1);
    v->event(0)->notes.clear();
    refresh();
}

void TSelectNoteWidget::playNotes(QList<TMidiPlayNote> &list) const
{
    // Old entries are dropped even when there is no voice to read, so the caller then gets an
    // empty list. Unlike in note, m_range stays untouched.
    list.clear();
    const TNotationMeasure *m = m_part ? m_part->measureAt(0) : nullptr;
    const TNotationVoice *v = m ? m->voiceAt(0) : nullptr;
    if (!v)
        return;
    TMidiPlayNoteList notes;
    v->toPlayNotes(notes);
    list.append(notes);
}

void TSelectNoteWidget::setStaffSpacing(int value)
{
    m_staff->measureMinimumAbove = value;
    m_staff->measureMinimumBelow = value;
    relayoutStaff();
}

void TSelectNoteWidget::acc_clicked(int acc)
{
    m_staff->prompt->accidental = acc;
    m_staff->updateHover();
}

void TSelectNoteWidget::on_btnClef_clicked()
{
    if (!m_part)
        return;
    // Any clef other than bass turns to bass, so two clicks from treble lead back to treble.
    m_part->setClef(m_part->clefType == NotationClef::Bass ? NotationClef::Treble : NotationClef::Bass);
    relayoutStaff();
}

void TSelectNoteWidget::on_note_Clicked()
{
    refresh();
    // refresh reads the staff only with auto colour on, so note is called here to fetch the pitch
    // and update m_range in both cases.
    const TPitch shown = note();
    emit noteClicked(shown.noteName, shown.octave);
}
