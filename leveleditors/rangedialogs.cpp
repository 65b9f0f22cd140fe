/*
 * The three dialogs let a user pick pitches on note pickers and hand the result back through the
 * run functions at the end of each section, which show the dialog modally and write to the
 * caller's record only after acceptance. Closing the window is the confirming step: closeEvent
 * gets a problem text from the checks and passes it to confirmClose, which refuses or accepts. The
 * two range dialogs edit a private copy, m_range, and push it to the pickers; m_loading mutes
 * their note slots meanwhile. The start note dialog keeps its state in the picker itself. Object
 * names matter, because connectSlotsByName wires the slots by them.
 */
#include "leveleditors/rangedialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include "leveleditors/selectnotewidget.h"
#include "settings/programsettings.h"
#include "widgets/groupbox.h"
#include "widgets/helpsystem.h"

namespace {
// Values of rangeType() that the dialogs tell apart. Tests are made against kCustomRange where
// notes are edited, so another value is handled like the vocal range there.
const int kVocalRange = 2;
const int kCustomRange = 3;

// Outer ends of the two range pickers: the bottom picker runs from C1 up to the current top note,
// the top picker from the current bottom note up to B9.
TPitch lowestPickable() { return TPitch(TNoteNameClass::nnC, 1); }
TPitch highestPickable() { return TPitch(TNoteNameClass::nnB, 9); }

// These structs exist for their translation context. The tr() that Q_OBJECT gives the dialog
// classes would look texts up under the class name, for example TfrmInputRange, while the macro
// makes the context frmInputRange. Renaming a context detaches its texts from the translations
// stored under it.
struct TFrmInputRangeTexts
{
    Q_DECLARE_TR_FUNCTIONS(frmInputRange)
};
struct TFrmInputRangeStartNoteTexts
{
    Q_DECLARE_TR_FUNCTIONS(frmInputRangeStartNote)
};
struct TFrmInputStartNoteTexts
{
    Q_DECLARE_TR_FUNCTIONS(frmInputStartNote)
};

// A copy of the record that shows note between the limits low and high.
TStartNoteRange pickerRecord(const TStartNoteRange &range, const TPitch &note, const TPitch &low, const TPitch &high)
{
    // Working on a copy keeps the caller's limits and start note intact, which also makes it fine
    // for note, low and high to refer to pitches inside range itself.
    TStartNoteRange r = range;
    r.startNote = note;
    r.rangeBottom() = low;
    r.rangeTop() = high;
    return r;
}

// The object name must match the middle part of a slot such as on_bottomNote_noteClicked.
// Automatic colouring is off because the range dialogs colour the notes themselves, from checks
// that look at both limits together.
TSelectNoteWidget *picker(QWidget *parent, const char *name)
{
    auto *w = new TSelectNoteWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setAutoColor(false);
    return w;
}

// The button has no text until retranslateUi runs; the name links it to its on_..._clicked slot.
QRadioButton *radio(QWidget *parent, const char *name)
{
    auto *b = new QRadioButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// A narrow wrapped label is never narrower than its longest word.
void keepWordsWhole(QLabel *label, int width)
{
    // Measures the text and font the label has now, so it has to run again after each setText.
    // With width 100, a longest word of 90 pixels gives 94 and the limit stays 100; a word of 110
    // pixels gives 114 and the limit grows to that.
    int widest = 0;
    const QFontMetrics fm(label->font());
    for (const QString &word : label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = qMax(widest, fm.horizontalAdvance(word) + 4);
    label->setMaximumWidth(qMax(width, widest));
    // The height follows from the final maximum width, so the width has to be settled first;
    // otherwise the wrapped lines could be cut off.
    label->setMinimumHeight(label->heightForWidth(label->maximumWidth()));
}

QLabel *wrappedLabel(QWidget *parent, const char *name, int maximumWidth, Qt::Alignment alignment)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // Zero means no width limit, which the start note dialog uses for its two labels.
    if (maximumWidth > 0)
        l->setMaximumWidth(maximumWidth);
    l->setAlignment(alignment);
    l->setWordWrap(true);
    return l;
}
} // namespace

// ---------------------------------------------------------------------------

TRangeDialogBase::TRangeDialogBase(QWidget *parent) : TKorvunForm(parent, dialogWindowFlags) {}

void TRangeDialogBase::keyPressEvent(QKeyEvent *event)
{
    // Escape goes to reject() and not through closeEvent, so the checks are not run and an invalid
    // range can still be abandoned. The run functions then see a result other than Accepted and
    // leave the caller's record alone. Escape with a modifier goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    TKorvunForm::keyPressEvent(event);
}

void TRangeDialogBase::showEvent(QShowEvent *event)
{
    // Wrapped instructions need their height for the width the dialog has.
    if (layout()) {
        // Activating the layout first brings its size figures up to date with texts set since
        // construction.
        layout()->activate();
        // Takes the larger of the height the wrapped labels need at the present width and the
        // layout's minimum height. The dialog can grow here but not shrink: at 416 by 322, a need
        // of 350 gives 350, while a need of 300 leaves 322.
        const int needed = qMax(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : 0,
                                layout()->totalMinimumSize().height());
        if (needed > height())
            resize(width(), needed);
    }
    TKorvunForm::showEvent(event);
}

// The name btnHelp serves twice: it selects the button image and connects on_btnHelp_clicked in
// each dialog. Call this before connectSlotsByName. Help availability is read once, when the
// button is made.
QToolButton *TRangeDialogBase::makeHelpButton()
{
    auto *b = new QToolButton(this);
    b->setObjectName(QStringLiteral("btnHelp"));
    b->setIconSize(QSize(20, 20));
    b->setProperty("style", QStringLiteral("btnTool"));
    b->setVisible(programSettings()->helpAvailable());
    // Without a registry, or without an image for this name, the button shows a question mark so
    // that it is not blank.
    if (!buttonImageRegistry() || !buttonImageRegistry()->applyButtonImage(b, b->objectName()))
        b->setText(QStringLiteral("?"));
    return b;
}

// Makes the heading inside the dialog, which carries the title because the window title is set to
// a single space. The text comes from retranslateUi.
QLabel *TRangeDialogBase::makeCaption()
{
    auto *l = new QLabel(this);
    l->setObjectName(QStringLiteral("windowCaption"));
    l->setProperty("style", QStringLiteral("heading1"));
    return l;
}

// An empty problem means the checks passed. The return value tells whether the dialog was
// accepted.
bool TRangeDialogBase::confirmClose(QCloseEvent *event, const QString &problem)
{
    if (!problem.isEmpty()) {
        showWarning(problem);
        // Ignoring the event keeps the window open, with the user's edits still in place.
        event->ignore();
        return false;
    }
    event->accept();
    // Accepting the event alone would close the window without setting the result; accept() makes
    // exec() return Accepted, which the run functions wait for.
    accept();
    return true;
}

// ---------------------------------------------------------------------------

TfrmInputRange::TfrmInputRange(QWidget *parent) : TRangeDialogBase(parent)
{
    setObjectName(QStringLiteral("frmInputRange"));
    resize(416, 322);
    auto *grid = new QGridLayout(this);
    auto *heading = new QHBoxLayout;
    m_caption = makeCaption();
    heading->addWidget(m_caption);
    heading->addStretch();
    btnHelp = makeHelpButton();
    heading->addWidget(btnHelp);
    grid->addLayout(heading, 0, 1, 1, 3);
    auto *kinds = new QVBoxLayout;
    // Both buttons have the dialog as parent, so Qt treats them as one exclusive pair without a
    // button group.
    rangeVocal = radio(this, "rangeVocal");
    rangeCustom = radio(this, "rangeCustom");
    kinds->addWidget(rangeVocal);
    kinds->addWidget(rangeCustom);
    kinds->addStretch();
    m_instructions = wrappedLabel(this, "rangeInstructions", 100, Qt::AlignCenter);
    kinds->addWidget(m_instructions);
    grid->addLayout(kinds, 1, 1);
    bottomNote = picker(this, "bottomNote");
    bottomNote->setMinimumSize(132, 230);
    topNote = picker(this, "topNote");
    topNote->setMinimumSize(132, 230);
    grid->addWidget(bottomNote, 1, 2);
    grid->addWidget(topNote, 1, 3);
    // Sets texts on the widgets made above, so all of them must exist by now.
    retranslateUi();
    // Finds children by object name and connects them to the on_name_signal slots. It comes after
    // the widgets are created and named, since a child added later would stay unconnected.
    QMetaObject::connectSlotsByName(this);
}

void TfrmInputRange::retranslateUi()
{
    setWindowTitle(QStringLiteral(" "));
    m_caption->setText(TFrmInputRangeTexts::tr("Range"));
    btnHelp->setToolTip(TFrmInputRangeTexts::tr("Help"));
    rangeVocal->setText(TFrmInputRangeTexts::tr("Vocal Range"));
    rangeCustom->setText(TFrmInputRangeTexts::tr("Custom Range"));
    m_instructions->setText(
        TFrmInputRangeTexts::tr("If a single note turns red, your notes are either the same, or overlapping.  "
                                "If both notes go red, your range is too small for the content you have "
                                "specified.  "));
    // Has to follow setText, because a translation can contain longer words than the English text.
    keepWordsWhole(m_instructions, 100);
    bottomNote->setTitle(TFrmInputRangeTexts::tr("&Bottom Note"));
    topNote->setTitle(TFrmInputRangeTexts::tr("&Top Note"));
}

// Loads a record into the dialog and can be called again, as applyRangeKind does. With allowVocal
// false the radio buttons are hidden and a custom range is assumed whatever type the record holds.
void TfrmInputRange::setRange(const TStartNoteRange &range, bool allowVocal)
{
    // While this is set the note slots return at once, so filling the pickers cannot write back
    // into a half-loaded m_range.
    m_loading = true;
    m_range = range;
    m_allowVocal = allowVocal;
    // Defaults replace the limits when both are missing; a record with just one limit keeps it as
    // it is. A vocal range without notes stays empty as long as vocal is allowed.
    if ((m_range.rangeType() == kCustomRange || !allowVocal) && m_range.rangeBottom().isNone()
        && m_range.rangeTop().isNone()) {
        m_range.rangeBottom() = defaultRangeBottom();
        m_range.rangeTop() = defaultRangeTop();
    }
    // Each picker is bounded by the other's note, so the defaults above must be in m_range before
    // these two calls.
    bottomNote->setNote(pickerRecord(m_range, m_range.rangeBottom(), lowestPickable(), m_range.rangeTop()));
    topNote->setNote(pickerRecord(m_range, m_range.rangeTop(), m_range.rangeBottom(), highestPickable()));
    updateNoteColours();
    rangeVocal->setVisible(allowVocal);
    rangeCustom->setVisible(allowVocal);
    rangeVocal->setChecked(m_range.rangeType() == kVocalRange);
    rangeCustom->setChecked(m_range.rangeType() == kCustomRange);
    m_loading = false;
    // When vocal is not allowed the type in m_range stays as passed in; runRangeDialog sets it to
    // custom after acceptance.
    if (allowVocal)
        applyRangeKind();
}

// Brings the type, the radio buttons and the enabled state of the pickers into line with the
// checked button. If neither button is checked, for a record of some other type, vocal is chosen.
void TfrmInputRange::applyRangeKind()
{
    const bool custom = rangeCustom->isChecked();
    m_range.setRangeType(custom ? kCustomRange : kVocalRange);
    if (!custom)
        rangeVocal->setChecked(true);
    bottomNote->setEnabled(custom);
    topNote->setEnabled(custom);
    // Choosing custom on a record without notes reloads it so that setRange fills in the defaults.
    // That call comes back here with the limits set, so the test fails the second time and the
    // recursion ends.
    if (custom && m_range.rangeBottom().isNone() && m_range.rangeTop().isNone())
        setRange(m_range, true);
}

void TfrmInputRange::on_rangeVocal_clicked() { applyRangeKind(); }
void TfrmInputRange::on_rangeCustom_clicked() { applyRangeKind(); }

void TfrmInputRange::on_bottomNote_noteClicked(TNoteName noteName, int octave)
{
    if (m_loading)
        return;
    m_range.rangeBottom() = TPitch(noteName, octave);
    // Moves the other picker's limit along with the new note, so that its choices start from the
    // current bottom.
    topNote->setLowestNote(m_range.rangeBottom());
    updateNoteColours();
}

void TfrmInputRange::on_topNote_noteClicked(TNoteName noteName, int octave)
{
    if (m_loading)
        return;
    m_range.rangeTop() = TPitch(noteName, octave);
    // The reverse of the bottom note case: the bottom picker is now capped by the new top note.
    bottomNote->setHighestNote(m_range.rangeTop());
    updateNoteColours();
}

void TfrmInputRange::updateNoteColours()
{
    // The checks run on a copy, so whatever they record in it does not reach m_range.
    TStartNoteRange check = m_range;
    // A failed checkRange colours the top note alone; a failed checkRangeWidth colours both. The
    // order matters, as the width is judged only once the two notes pass the first check, and the
    // instructions shown to the user describe this pattern.
    if (!check.checkRange().isEmpty()) {
        bottomNote->setNoteColor(Qt::black);
        topNote->setNoteColor(Qt::red);
    } else if (!check.checkRangeWidth().isEmpty()) {
        bottomNote->setNoteColor(Qt::red);
        topNote->setNoteColor(Qt::red);
    } else {
        bottomNote->setNoteColor(Qt::black);
        topNote->setNoteColor(Qt::black);
    }
}

// Returns the text of the first failed check, in the same order as the colours, or an empty string
// when the dialog may close. A vocal range has no notes to check, but only counts as such where
// vocal is allowed.
QString TfrmInputRange::validate()
{
    if (m_allowVocal && m_range.rangeType() == kVocalRange)
        return QString();
    TStartNoteRange check = m_range;
    const QString text = check.checkRange();
    return text.isEmpty() ? check.checkRangeWidth() : text;
}

void TfrmInputRange::closeEvent(QCloseEvent *event) { confirmClose(event, validate()); }

void TfrmInputRange::on_btnHelp_clicked()
{
    THelpSystem::instance()->showHelp(QStringLiteral("general/input_range.html"), QString());
}

// The dialog is read before deleteLater is called, and deletion waits for the event loop, so the
// pointer is still valid when its range is copied.
bool runRangeDialog(TStartNoteRange &range, QWidget *parent, bool allowVocal)
{
    auto *dialog = new TfrmInputRange(parent);
    dialog->setRange(range, allowVocal);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (accepted) {
        range = dialog->range();
        // The dialog does not change the type when the radio buttons are hidden, so a record that
        // came in as vocal becomes custom here.
        if (!allowVocal)
            range.setRangeType(kCustomRange);
    }
    dialog->deleteLater();
    return accepted;
}

// ---------------------------------------------------------------------------

TfrmInputRangeStartNote::TfrmInputRangeStartNote(QWidget *parent) : TRangeDialogBase(parent)
{
    setObjectName(QStringLiteral("frmInputRangeStartNote"));
    resize(879, 341);
    auto *rows = new QVBoxLayout(this);
    auto *heading = new QHBoxLayout;
    m_caption = makeCaption();
    heading->addWidget(m_caption);
    heading->addStretch();
    btnHelp = makeHelpButton();
    heading->addWidget(btnHelp);
    rows->addLayout(heading);

    auto *groups = new QHBoxLayout;
    groups->setSpacing(9);
    groups->setContentsMargins(0, 0, 0, 0);
    // The two group boxes also separate the radio buttons. Buttons are exclusive among siblings,
    // so making the range pair children of rangeGroup and the start pair children of startGroup
    // lets one of each be checked at once.
    rangeGroup = new TGroupBox(this);
    rangeGroup->setObjectName(QStringLiteral("rangeGroup"));
    auto *rangeRow = new QHBoxLayout(rangeGroup);
    auto *kinds = new QVBoxLayout;
    rangeVocal = radio(rangeGroup, "rangeVocal");
    rangeCustom = radio(rangeGroup, "rangeCustom");
    kinds->addWidget(rangeVocal);
    kinds->addWidget(rangeCustom);
    kinds->addStretch();
    rangeInstructions = wrappedLabel(rangeGroup, "rangeInstructions", 102, Qt::AlignLeft | Qt::AlignTop);
    kinds->addWidget(rangeInstructions);
    rangeRow->addLayout(kinds);
    rangeBottom = picker(rangeGroup, "rangeBottom");
    rangeTop = picker(rangeGroup, "rangeTop");
    rangeRow->addWidget(rangeBottom);
    rangeRow->addWidget(rangeTop);
    groups->addWidget(rangeGroup);

    startGroup = new TGroupBox(this);
    startGroup->setObjectName(QStringLiteral("startGroup"));
    auto *startRow = new QHBoxLayout(startGroup);
    auto *starts = new QVBoxLayout;
    starts->setSpacing(6);
    starts->setContentsMargins(0, 0, 0, 0);
    startRandom = radio(startGroup, "startRandom");
    startFixed = radio(startGroup, "startFixed");
    starts->addWidget(startRandom);
    starts->addWidget(startFixed);
    startInstruction1 = wrappedLabel(startGroup, "startInstruction1", 102, Qt::AlignLeft | Qt::AlignTop);
    starts->addWidget(startInstruction1);
    starts->addStretch();
    startRow->addLayout(starts);
    startNote = picker(startGroup, "startNote");
    startRow->addWidget(startNote);
    groups->addWidget(startGroup);
    rows->addLayout(groups);

    auto *messageRow = new QHBoxLayout;
    messageRow->setContentsMargins(0, 0, 0, 0);
    // Shows the text of the current problem while the user edits; refresh fills it, and it is
    // empty when the checks pass.
    ErrMsg = new QLabel(this);
    ErrMsg->setObjectName(QStringLiteral("ErrMsg"));
    ErrMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ErrMsg->setWordWrap(true);
    messageRow->addWidget(ErrMsg);
    rows->addLayout(messageRow);

    // Tab visits the four radio buttons one after the other, so the note pickers do not come
    // between the two pairs.
    setTabOrder(rangeVocal, rangeCustom);
    setTabOrder(rangeCustom, startRandom);
    setTabOrder(startRandom, startFixed);
    // m_range is still default constructed here, so the instruction text chosen now is
    // provisional; setRange calls this again for the real record.
    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

void TfrmInputRangeStartNote::retranslateUi()
{
    setWindowTitle(QStringLiteral(" "));
    m_caption->setText(TFrmInputRangeStartNoteTexts::tr("Range and Starting Note"));
    btnHelp->setToolTip(TFrmInputRangeStartNoteTexts::tr("Help"));
    rangeGroup->setTitle(TFrmInputRangeStartNoteTexts::tr("Range"));
    rangeVocal->setText(TFrmInputRangeStartNoteTexts::tr("Vocal Range"));
    rangeCustom->setText(TFrmInputRangeStartNoteTexts::tr("Custom Range"));
    // The wording depends on the record, so this method must also run when m_range is replaced,
    // not just on a language change.
    if (m_range.hasMargins())
        rangeInstructions->setText(TFrmInputRangeStartNoteTexts::tr(
            "If notes turn red,  your range is too small for the smallest interval required."));
    else
        rangeInstructions->setText(TFrmInputRangeStartNoteTexts::tr(
            "If a single note turns red, your notes are either the same, or overlapping.  If both notes "
            "go red, your range is too small for the content you have specified."));
    rangeBottom->setTitle(TFrmInputRangeStartNoteTexts::tr("&Bottom Note"));
    rangeTop->setTitle(TFrmInputRangeStartNoteTexts::tr("&Top Note"));
    startGroup->setTitle(TFrmInputRangeStartNoteTexts::tr("Starting Note within Range"));
    startRandom->setText(TFrmInputRangeStartNoteTexts::tr("Random"));
    startFixed->setText(TFrmInputRangeStartNoteTexts::tr("Fixed"));
    startInstruction1->setText(TFrmInputRangeStartNoteTexts::tr(
        "Select your starting note on the staff.\n\nIf the note turns red, then it is not valid.\n\nIt "
        "is either outside the range, or it is too high or low for the content you have specified."));
    startNote->setTitle(TFrmInputRangeStartNoteTexts::tr("&Note"));
    keepWordsWhole(rangeInstructions, 102);
    keepWordsWhole(startInstruction1, 102);
}

// Loads a record and rebuilds the display from it. The radio buttons are set first because refresh
// reads their state, and the pickers are filled before refresh colours their notes.
void TfrmInputRangeStartNote::setRange(const TStartNoteRange &range)
{
    m_loading = true;
    m_range = range;
    if (m_range.rangeType() == kCustomRange) {
        rangeCustom->setChecked(true);
    } else {
        rangeVocal->setChecked(true);
        // A fixed start note needs custom limits, so any other range type falls back to a random
        // start.
        m_range.startFixed = false;
    }
    if (m_range.startFixed)
        startFixed->setChecked(true);
    else
        startRandom->setChecked(true);
    retranslateUi();
    showPickers();
    m_loading = false;
    refresh();
}

// Brings the limits in line with the range type and then shows them. Unlike in TfrmInputRange,
// each missing limit is filled on its own: a record with a bottom but no top keeps its bottom and
// gets the default top.
void TfrmInputRangeStartNote::showPickers()
{
    const bool custom = m_range.rangeType() == kCustomRange;
    if (!custom) {
        m_range.rangeBottom() = TPitch();
        m_range.rangeTop() = TPitch();
    } else {
        if (m_range.rangeBottom().isNone())
            m_range.rangeBottom() = defaultRangeBottom();
        if (m_range.rangeTop().isNone())
            m_range.rangeTop() = defaultRangeTop();
    }
    rangeBottom->setNote(pickerRecord(m_range, m_range.rangeBottom(), lowestPickable(), m_range.rangeTop()));
    rangeTop->setNote(pickerRecord(m_range, m_range.rangeTop(), m_range.rangeBottom(), highestPickable()));
    showStartPicker();
}

// Keeps the rule that startNote is set just when the range is custom and the start is fixed. The
// record can go to the picker unchanged, since it already holds the start note and the limits
// around it.
void TfrmInputRangeStartNote::showStartPicker()
{
    if (m_range.rangeType() != kCustomRange || !m_range.startFixed)
        m_range.startNote = TPitch();
    else if (m_range.startNote.isNone())
        m_range.startNote = defaultStartNote();
    startNote->setNote(m_range);
}

void TfrmInputRangeStartNote::refresh()
{
    // Run this first: checkAll also leaves the colours in m_range that the lines below pass to the
    // pickers.
    ErrMsg->setText(m_range.checkAll());
    rangeBottom->setNoteColor(m_range.bottomColour);
    rangeTop->setNoteColor(m_range.topColour);
    const bool custom = rangeCustom->isChecked();
    rangeBottom->setEnabled(custom);
    rangeInstructions->setEnabled(custom);
    rangeTop->setEnabled(custom);
    startGroup->setEnabled(custom);
    // The start picker needs both choices, custom range and fixed start. In the other cases it is
    // disabled and drawn black, so a colour from an earlier problem does not linger.
    const bool fixed = custom && startFixed->isChecked();
    startInstruction1->setEnabled(fixed);
    startNote->setEnabled(fixed);
    startNote->setNoteColor(fixed ? m_range.startColour : QColor(Qt::black));
}

// Drops the notes before reloading, so going to vocal and back to custom gives the default limits,
// not the ones edited before.
void TfrmInputRangeStartNote::on_rangeVocal_clicked()
{
    if (m_loading)
        return;
    m_range.setRangeType(kVocalRange);
    m_range.rangeBottom() = TPitch();
    m_range.rangeTop() = TPitch();
    m_range.startNote = TPitch();
    m_range.startFixed = false;
    setRange(m_range);
}

// Begins a custom range from the default limits and a random start; the user then switches to a
// fixed start if wanted.
void TfrmInputRangeStartNote::on_rangeCustom_clicked()
{
    if (m_loading)
        return;
    m_range.setRangeType(kCustomRange);
    m_range.rangeBottom() = defaultRangeBottom();
    m_range.rangeTop() = defaultRangeTop();
    m_range.startNote = defaultStartNote();
    m_range.startFixed = false;
    setRange(m_range);
}

void TfrmInputRangeStartNote::on_rangeBottom_noteClicked(TNoteName noteName, int octave)
{
    if (m_loading)
        return;
    m_range.rangeBottom() = TPitch(noteName, octave);
    // A new bottom limits both the top picker and the start picker. The start note itself is not
    // moved; refresh runs the checks again and shows the outcome.
    rangeTop->setLowestNote(m_range.rangeBottom());
    startNote->setLowestNote(m_range.rangeBottom());
    refresh();
}

void TfrmInputRangeStartNote::on_rangeTop_noteClicked(TNoteName noteName, int octave)
{
    if (m_loading)
        return;
    m_range.rangeTop() = TPitch(noteName, octave);
    // The new top caps the bottom picker and the start picker in the same way.
    rangeBottom->setHighestNote(m_range.rangeTop());
    startNote->setHighestNote(m_range.rangeTop());
    refresh();
}

void TfrmInputRangeStartNote::on_startRandom_clicked()
{
    if (m_loading)
        return;
    m_range.startFixed = false;
    // Clearing the note as well as the flag keeps the two in step; the picker is then given the
    // record without a note.
    m_range.startNote = TPitch();
    startNote->setNote(m_range);
    refresh();
}

void TfrmInputRangeStartNote::on_startFixed_clicked()
{
    if (m_loading)
        return;
    m_range.startFixed = true;
    // A random start holds no note to return to, so switching to fixed begins at the default one,
    // which refresh then checks.
    m_range.startNote = defaultStartNote();
    startNote->setNote(m_range);
    refresh();
}

void TfrmInputRangeStartNote::on_startNote_noteClicked(TNoteName noteName, int octave)
{
    if (m_loading)
        return;
    m_range.startNote = TPitch(noteName, octave);
    refresh();
}

void TfrmInputRangeStartNote::on_btnHelp_clicked()
{
    THelpSystem::instance()->showHelp(QStringLiteral("general/input_range_startnote.html"), QString());
}

// Besides giving the text, checkAll updates the colours in m_range, which is why this works on the
// member and not on a copy.
QString TfrmInputRangeStartNote::validate() { return m_range.checkAll(); }

void TfrmInputRangeStartNote::closeEvent(QCloseEvent *event)
{
    const QString problem = validate();
    // Cleans up only when the close will succeed, so a refused close leaves the edits as they
    // were. It must happen before confirmClose, because the accepted m_range is what
    // runRangeStartNoteDialog returns to the caller.
    if (problem.isEmpty()) {
        if (m_range.rangeType() != kCustomRange) {
            m_range.rangeBottom() = TPitch();
            m_range.rangeTop() = TPitch();
            m_range.startNote = TPitch();
            m_range.startFixed = false;
        } else if (!m_range.startFixed) {
            m_range.startNote = TPitch();
        }
    }
    confirmClose(event, problem);
}

bool runRangeStartNoteDialog(TStartNoteRange &range, QWidget *parent)
{
    auto *dialog = new TfrmInputRangeStartNote(parent);
    dialog->setRange(range);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (accepted)
        range = dialog->range();
    dialog->deleteLater();
    return accepted;
}

// ---------------------------------------------------------------------------

TfrmInputStartNote::TfrmInputStartNote(const TStartNoteRange &range, QWidget *parent) : TRangeDialogBase(parent)
{
    setObjectName(QStringLiteral("frmInputStartNote"));
    resize(390, 341);
    auto *grid = new QGridLayout(this);
    auto *heading = new QHBoxLayout;
    m_caption = makeCaption();
    heading->addWidget(m_caption);
    heading->addStretch();
    btnHelp = makeHelpButton();
    heading->addWidget(btnHelp);
    grid->addLayout(heading, 0, 0, 1, 2);
    selectNote = new TSelectNoteWidget(this);
    selectNote->setObjectName(QStringLiteral("selectNote"));
    grid->addWidget(selectNote, 1, 0);
    auto *texts = new QVBoxLayout;
    m_label1 = wrappedLabel(this, "lblInstructions1", 0, Qt::AlignCenter);
    m_label2 = wrappedLabel(this, "lblInstructions2", 0, Qt::AlignCenter);
    texts->addWidget(m_label1);
    texts->addWidget(m_label2);
    grid->addLayout(texts, 1, 1);
    retranslateUi();
    QMetaObject::connectSlotsByName(this);
    // The record has to be loaded before checkStartNote, so that the first check judges the given
    // note and an invalid one is marked as soon as the dialog opens.
    selectNote->setNote(range);
    selectNote->setAutoColor(true);
    selectNote->checkStartNote();
}

void TfrmInputStartNote::retranslateUi()
{
    setWindowTitle(QStringLiteral(" "));
    m_caption->setText(TFrmInputStartNoteTexts::tr("Starting Note"));
    btnHelp->setToolTip(TFrmInputStartNoteTexts::tr("Help"));
    m_label1->setText(
        TFrmInputStartNoteTexts::tr("Select your starting note on the staff.\nIf a note that you have selected turns "
                                    "red, then it is not valid."));
    m_label2->setText(
        TFrmInputStartNoteTexts::tr("  It is either out of the range that is specified for this topic, or, it is too "
                                    "high or low for the content you have specified."));
}

// The check runs again on the note selected at closing time, and its text decides whether the
// window may close.
void TfrmInputStartNote::closeEvent(QCloseEvent *event) { confirmClose(event, selectNote->checkStartNote()); }

void TfrmInputStartNote::on_btnHelp_clicked()
{
    THelpSystem::instance()->showHelp(QStringLiteral("general/input_startnote.html"), QString());
}

bool runStartNoteDialog(TStartNoteRange &range, QWidget *parent)
{
    auto *dialog = new TfrmInputStartNote(range, parent);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (accepted)
        range.startNote = dialog->selectNote->note();
    dialog->deleteLater();
    // True therefore does not mean that something changed: Escape on a record with startFixed set
    // and a note present returns true, while Escape on one with a random start returns false.
    return accepted || (range.startFixed && !range.startNote.isNone());
}
