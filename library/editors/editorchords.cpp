/*
 * Edits the chords held in TChordData: names, symbols, contexts, the stacked notes and the
 * voicings of each. Data moves in a loop: the show methods copy a chord or voicing into the
 * widgets, the store methods copy the widgets back and flag what changed, and closing the form
 * writes the flagged data to the database in one transaction. The selection handlers store the
 * item being left before showing the new one, and send the selection back when the store fails.
 * All of this hangs on m_updating, which mutes the handlers while code rather than the user
 * changes the widgets. List items carry numbers, not pointers, so a chord or voicing must be in
 * its data list before its item is selected.
 */
#include "library/editors/editorchords.h"
#include "ui_editorchords.h"

#include <QCloseEvent>
#include <QTimer>

#include "admin/adminregistry.h"
#include "core/taskresult.h"
#include "courses/syllabus.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "library/editors/answerfields.h"
#include "library/editors/editorstaff.h"
#include "library/editors/referencesave.h"
#include "notation/notationdefs.h"
#include "session/appsession.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "theory/chord.h"
#include "theory/playnote.h"

namespace {
// Score edit options: notes may be deleted and stacked at one position.
const int chordEditOptions = 11 | 16 | 32;

// Ties the form id EDITOR_CHORDS to this editor; the two int arguments of create are not used
// here.
class TfrmEditorChordsEDITOR_CHORDS : public TRegisteredAdmin
{
public:
    TfrmEditorChordsEDITOR_CHORDS() : TRegisteredAdmin(EDITOR_CHORDS) {}
    TAdminForm *create(int, TAppSession *session, QWidget *parent, int) override
    {
        return new TfrmEditorChords(formId(), session, parent);
    }
};

TMidiPlayNoteList playList(const QString &text)
{
    TMidiPlayNoteList list;
    list.appendPlayString(text, true);
    return list;
}

// What a save changes of a chord beyond its flags, and the symbols it drops.
struct TChordSnapshot
{
    TChord *chord;
    QString storedName, storedDescription;
    TChordContextLinks savedContexts;
    // Flags of all symbols of the chord, taken before the deleted ones are pulled out, so a
    // restore covers those too.
    QList<QPair<TChordSymbol *, TDataRecord::Flags>> symbolFlags;
    // Symbols pulled out of the chord with the index each had. While they are here the chord no
    // longer holds them: a failed save puts them back, a committed one deletes them.
    QList<QPair<int, TChordSymbol *>> deletedSymbols;
};
} // namespace

// The function-local static is built on the first call, so calling this again adds no second
// registration.
void registerChordEditor()
{
    static TfrmEditorChordsEDITOR_CHORDS registration;
    Q_UNUSED(registration)
}

TfrmEditorChords::TfrmEditorChords(int formId, TAppSession *session, QWidget *parent)
    : TAdminForm(formId, session, parent, referenceEditorFlags()), ui(new Ui::frmEditorChords)
{
    // Without a session the form falls back on the named connection; passing false means Qt does
    // not try to open it.
    m_db = session ? session->database() : QSqlDatabase::database(QStringLiteral("korvun5"), false);
    // Set before setupUi, which connects the on_ slots by name. Filling the lists below would
    // otherwise run the selection handlers and store half-filled widgets into chords.
    m_updating = true;
    ui->setupUi(this);
    setWindowTitle(QStringLiteral(" "));
    ui->btnHelp->setVisible(TAdminServices::helpShown());
    setEditorButtonImage(ui->btnNewChord, "btnInsert", tr("New"));
    setEditorButtonImage(ui->btnDeleteChord, "btnDelete", tr("Delete"));
    setEditorButtonImage(ui->btnNewVoicing, "btnInsert", tr("New"));
    setEditorButtonImage(ui->btnDeleteVoicing, "btnDelete", tr("Delete"));
    setEditorButtonImage(ui->btnHelp, "btnHelp", QStringLiteral("?"));
    const int symbolChars = chordSymbolMaxChars(m_db);
    for (int i = 0; i < symbolSlots; ++i) {
        m_frames[i] = findChild<TChordFrame *>(QStringLiteral("chordSymbol%1").arg(i + 1));
        m_symbolEdits[i] = findChild<QLineEdit *>(QStringLiteral("leChordSymbol%1").arg(i + 1));
        m_frames[i]->setJazz(true);
        connect(m_symbolEdits[i], &QLineEdit::textEdited, this, &TfrmEditorChords::leChordSymbol_textEdited);
        // One slot serves all symbol edits and reads this index to find the matching frame.
        m_symbolEdits[i]->setProperty("KorvunEditIndex", i);
        // A limit of zero or less is not applied, so the edit keeps the length it has.
        if (symbolChars > 0)
            m_symbolEdits[i]->setMaxLength(symbolChars);
    }
    const int nameChars = chordNameMaxChars(m_db);
    if (nameChars > 0)
        for (QLineEdit *e : {ui->leChordName, ui->leChordNameClassical, ui->leChordNameJazz})
            e->setMaxLength(nameChars);
    const int voicingChars = voicingNameMaxChars(m_db);
    if (voicingChars > 0)
        ui->leVoicingName->setMaxLength(voicingChars);
    ui->jazzUIGroup->setList({TValueName(0, tr("Not shown in combo")), TValueName(1, tr("Major")),
                              TValueName(2, tr("Minor")), TValueName(3, tr("Sevenths")), TValueName(4, tr("Others"))},
                             0, 0);
    ui->majorContexts->setKind(1);
    ui->minorContexts->setKind(2);
    // Chords deleted earlier but still held in memory get no row.
    for (TChord *c : TChordData::instance().chords)
        if (!c->deleted)
            ui->lwChords->addValueItem(c->chordName, c->chordNum, false, false);
    ui->notePalette->embedded = true;
    ui->notePalette->setButtonLayout(TfrmNotePalette::V5AccsNoNatural);
    prepareEditorStaff(ui->notation, {NotationClef::Treble}, chordEditOptions, ui->notePalette);
    prepareEditorStaff(ui->notation_voiced, {NotationClef::Treble, NotationClef::Bass}, chordEditOptions,
                       ui->notePalette);
    ui->lwChords->setCurrentRowVisible(0);
    // The selection handler is still muted here, so the first chord has to be shown by hand.
    showChord(chordOfItem(ui->lwChords->currentItem()));
    adjustSize();
    m_updating = false;
}

TfrmEditorChords::~TfrmEditorChords() { delete ui; }

void TfrmEditorChords::retranslateUi()
{
    ui->retranslateUi(this);
    // The generated retranslateUi sets the title again, so it is blanked once more. The group
    // names come from code, not from the form, and are replaced by the same values 0 to 4 the
    // constructor gave them.
    setWindowTitle(QStringLiteral(" "));
    ui->jazzUIGroup->replaceValueName(0, tr("Not shown in combo"));
    ui->jazzUIGroup->replaceValueName(1, tr("Major"));
    ui->jazzUIGroup->replaceValueName(2, tr("Minor"));
    ui->jazzUIGroup->replaceValueName(3, tr("Sevenths"));
    ui->jazzUIGroup->replaceValueName(4, tr("Others"));
}

// Looks the chord up by the number stored in the item; no item gives null, which the show and
// store methods accept.
TChord *TfrmEditorChords::chordOfItem(QListWidgetItem *item) const
{
    return item ? TChordData::instance().chords.chordByNum(itemValue(item)) : nullptr;
}

TChord *TfrmEditorChords::currentChord() const { return chordOfItem(ui->lwChords->currentItem()); }

// Voicing numbers are searched within the given chord only, so the item must belong to the chord
// whose voicings are listed.
TChordVoicing *TfrmEditorChords::voicingOfItem(TChord *chord, QListWidgetItem *item) const
{
    if (!chord || !item)
        return nullptr;
    const int number = itemValue(item);
    for (TChordVoicing *v : chord->voicings)
        if (v->voicingNum == number)
            return v;
    return nullptr;
}

// Fills the whole form from one chord. A null chord leaves the widgets as they are.
void TfrmEditorChords::showChord(TChord *c)
{
    if (!c)
        return;
    // The old value is put back at the end instead of false, because the constructor calls this
    // while it is itself updating; showVoicing does the same when called from here.
    const bool was = m_updating;
    m_updating = true;
    // Styles 0, 2 and 3 belong to these three edits; storeChord reads them back with the same
    // numbers, so both places must change together.
    ui->leChordName->setText(c->nameOfStyle(0));
    ui->leChordNameClassical->setText(c->nameOfStyle(2));
    ui->leChordNameJazz->setText(c->nameOfStyle(3));
    loadStaffPart(ui->notation, 0, c->notes, true);
    ui->notation->relayout();
    ui->lwVoicings->clearItems();
    // Both staves are emptied first, because a chord without voicings never reaches showVoicing
    // and would leave the previous chord's notes standing.
    loadStaffPart(ui->notation_voiced, 0, QString(), false);
    loadStaffPart(ui->notation_voiced, 1, QString(), false);
    ui->notation_voiced->relayout();
    for (TChordVoicing *v : c->voicings)
        ui->lwVoicings->addValueItem(v->voicingName, v->voicingNum, false, false);
    if (ui->lwVoicings->count() > 0) {
        ui->lwVoicings->setCurrentRow(0);
        // The handler is muted, so row 0 is shown directly; it stands for the first voicing
        // because the rows were added in that order.
        showVoicing(c->voicings.at(0));
    }
    for (int i = 0; i < symbolSlots; ++i) {
        const QString text = i < c->symbols.count() ? c->symbols.at(i)->symbol : QString();
        // setText does not emit textEdited, so the frame has to be updated here as well as in the
        // typing slot.
        m_frames[i]->setChord(text);
        m_symbolEdits[i]->setText(text);
        m_symbolEdits[i]->setEnabled(c->editable);
    }
    ui->jazzUIGroup->setCurrentValueOrFirst(c->jazzUiGroup);
    ui->jazzUIGroup->setEnabled(c->editable);
    ui->majorContexts->setChord(c);
    ui->minorContexts->setChord(c);
    // Of the three names only this one is locked for a chord that is not editable; the classical
    // and jazz names can still be changed and are stored.
    ui->leChordName->setEnabled(c->editable);
    ui->majorContexts->setEnabled(c->editable);
    ui->minorContexts->setEnabled(c->editable);
    ui->notation->setEnabled(c->editable);
    ui->notation->setMouseMode(c->editable ? nmmEditingChords : nmmNothing, true);
    m_updating = was;
}

void TfrmEditorChords::showVoicing(TChordVoicing *v)
{
    if (!v)
        return;
    const bool was = m_updating;
    m_updating = true;
    loadStaffPart(ui->notation_voiced, 0, v->notesTreble, true);
    loadStaffPart(ui->notation_voiced, 1, v->notesBass, true);
    ui->notation_voiced->relayout();
    ui->notation_voiced->setEnabled(v->editable);
    ui->notation_voiced->setMouseMode(v->editable ? nmmEditingChords : nmmNothing, true);
    ui->leVoicingName->setText(v->voicingName);
    ui->cbVoicingEnabled->setChecked(v->enabled);
    m_updating = was;
}

// Copies the voicing widgets into v and marks the chord, not the voicing, as modified. The values
// are written before the result is known, so false means the user must stay on this voicing, not
// that v is unchanged. A null chord or voicing counts as success. The warning is shown here unless
// the caller passes problemOut.
bool TfrmEditorChords::storeVoicing(TChord *c, TChordVoicing *v, QString *problemOut)
{
    if (!c || !v)
        return true;
    QString problem;
    // Notes are read back only from an editable voicing, while its name and enabled state are
    // stored either way.
    if (v->editable) {
        const QString treble = staffText(ui->notation_voiced, 0);
        if (!sameNotes(treble, v->notesTreble)) {
            // A staff with no sounding note, such as one holding only rests, is kept as an empty
            // string.
            v->notesTreble = hasSoundingNote(treble) ? treble : QString();
            c->modified = true;
        }
        const QString bass = staffText(ui->notation_voiced, 1);
        if (!sameNotes(bass, v->notesBass)) {
            v->notesBass = hasSoundingNote(bass) ? bass : QString();
            c->modified = true;
        }
        // The staves are judged together: notes in the treble and an empty bass pass, and only two
        // silent staves are a problem.
        if (!hasSoundingNote(v->notesTreble + v->notesBass))
            problem = tr("The voicing has no notes!");
    }
    if (ui->cbVoicingEnabled->isChecked() != v->enabled) {
        v->enabled = ui->cbVoicingEnabled->isChecked();
        c->modified = true;
    }
    if (ui->leVoicingName->text() != v->voicingName) {
        v->voicingName = ui->leVoicingName->text();
        c->modified = true;
    }
    if (problem.isEmpty())
        return true;
    if (problemOut)
        *problemOut = problem;
    else
        showWarning(problem);
    return false;
}

// Copies the form into c, then checks it. Fields are written as they are compared, so a false
// result leaves the entered values in the chord and the form still showing them. While m_updating
// is set nothing is stored and the answer is true.
bool TfrmEditorChords::storeChord(TChord *c)
{
    if (!c || m_updating)
        return true;
    QString problem;
    const QLineEdit *names[] = {ui->leChordName, ui->leChordNameClassical, ui->leChordNameJazz};
    const int styles[] = {0, 2, 3};
    for (int i = 0; i < 3; ++i)
        if (names[i]->text() != c->nameOfStyle(styles[i])) {
            c->setName(styles[i], names[i]->text());
            c->modified = true;
        }
    // Edit i stands for symbol i of the chord. Changed text updates that symbol, text without a
    // symbol creates one, and an emptied edit marks its symbol deleted.
    for (int i = 0; i < symbolSlots; ++i) {
        const QString text = m_symbolEdits[i]->text().trimmed();
        TChordSymbol *symbol = i < c->symbols.count() ? c->symbols.at(i) : nullptr;
        if (!text.isEmpty() && symbol && symbol->symbol != text) {
            symbol->symbol = text;
            symbol->modified = true;
            // Revives a symbol emptied earlier. Clearing "m7" leaves an empty text with deleted
            // set; typing "m9" then differs from the empty text, lands here and keeps the old
            // symbol number.
            symbol->deleted = false;
        } else if (!text.isEmpty() && !symbol) {
            TTaskResult result;
            const int number = nextChordSymbolNum(result, m_db);
            if (number < 1) {
                // without a number the symbol is not kept; its text stays in the edit
                if (problem.isEmpty())
                    problem = tr("We couldn't get a new chord symbol number.");
                continue;
            }
            auto *s = new TChordSymbol;
            s->chordNum = c->chordNum;
            s->symbol = text;
            s->symbolNum = number;
            s->isNew = true;
            c->symbols.append(s);
            TChordData::instance().newSymbolNums.append(number);
        } else if (text.isEmpty() && symbol && symbol->symbolNum != 146 && !symbol->deleted) {
            symbol->symbol.clear();
            symbol->deleted = true;
        }
    }
    // With nothing selected the group counts as 0, the value for not shown in combo.
    const int group = ui->jazzUIGroup->currentIndex() < 0 ? 0 : ui->jazzUIGroup->currentValue(0);
    if (group != c->jazzUiGroup) {
        c->jazzUiGroup = group;
        c->modified = true;
    }
    const QString stacked = staffText(ui->notation, 0);
    if (!sameNotes(stacked, c->notes)) {
        c->notes = stacked;
        c->modified = true;
    }
    QString voicingProblem;
    // A voicing problem ends the store here, before the contexts are read and the chord is
    // validated.
    if (!storeVoicing(c, voicingOfItem(c, ui->lwVoicings->currentItem()), &voicingProblem)) {
        showWarning(voicingProblem);
        return false;
    }
    // getContexts writes straight into the chord, so the old links and defaults are copied first;
    // comparing afterwards is how a change is noticed.
    const TChordContextLinks contextsBefore = c->availableContexts;
    const int majorBefore = c->defaultContextMajor, minorBefore = c->defaultContextMinor;
    ui->majorContexts->getContexts(c);
    ui->minorContexts->getContexts(c);
    if (!sameContextLinks(contextsBefore, c->availableContexts) || majorBefore != c->defaultContextMajor
        || minorBefore != c->defaultContextMinor)
        c->modified = true;
    // The first problem wins: validation and the duplicate name check are skipped once a symbol
    // number could not be had.
    if (problem.isEmpty())
        problem = c->validate(m_db);
    TChordList &chords = TChordData::instance().chords;
    if (problem.isEmpty() && chords.indexOfDuplicateName(chords.indexOf(c)) >= 0)
        problem = tr("You cannot have two chords with the same Name");
    if (problem.isEmpty())
        return true;
    showWarning(problem);
    ui->leChordName->setFocus();
    return false;
}

void TfrmEditorChords::on_btnPlayStacked_clicked()
{
    TAudioSystem *audio = TAudioSystem::instance();
    if (!audio || !audio->midiPlay())
        return;
    audio->midiPlay()->stop();
    audio->midiPlay()->playNotes(stackedPlayList());
}

TMidiPlayNoteList TfrmEditorChords::stackedPlayList() const
{
    TMidiPlayNoteList list = playList(staffText(ui->notation, 0));
    list.applyPlayStyle(4);
    return list;
}

// Treble and bass are joined into one list before the chord mode is set, so that it applies to the
// notes of both staves.
TMidiPlayNoteList TfrmEditorChords::voicedPlayList() const
{
    TMidiPlayNoteList list = playList(staffText(ui->notation_voiced, 0));
    list.append(playList(staffText(ui->notation_voiced, 1)));
    list.setChordMode(false, true, 1);
    return list;
}

void TfrmEditorChords::on_btnPlayVoiced_clicked()
{
    TAudioSystem *audio = TAudioSystem::instance();
    if (!audio || !audio->midiPlay())
        return;
    audio->midiPlay()->stop();
    audio->midiPlay()->playNotes(voicedPlayList());
}

// Stores the chord being left, found through previous, since the widgets still hold its values at
// this point.
void TfrmEditorChords::on_lwChords_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    if (m_updating)
        return;
    if (storeChord(chordOfItem(previous))) {
        showChord(chordOfItem(current));
        return;
    }
    m_pendingChord = previous;
    // The list is still carrying out its own selection change while this signal runs, so going
    // back waits for the event loop.
    QTimer::singleShot(0, this, &TfrmEditorChords::selectChordItem);
}

void TfrmEditorChords::on_lwVoicings_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    if (m_updating)
        return;
    TChord *c = currentChord();
    if (storeVoicing(c, voicingOfItem(c, previous))) {
        showVoicing(voicingOfItem(c, current));
        return;
    }
    m_pendingVoicing = previous;
    QTimer::singleShot(0, this, &TfrmEditorChords::selectVoicingItem);
}

// Moves the selection back with the handler muted. Nothing is shown again, because the widgets
// still hold the rejected input for the user to correct.
void TfrmEditorChords::selectChordItem()
{
    if (!m_pendingChord)
        return;
    m_updating = true;
    ui->lwChords->setCurrentItem(m_pendingChord);
    m_updating = false;
    m_pendingChord = nullptr;
}

void TfrmEditorChords::selectVoicingItem()
{
    if (!m_pendingVoicing)
        return;
    m_updating = true;
    ui->lwVoicings->setCurrentItem(m_pendingVoicing);
    m_updating = false;
    m_pendingVoicing = nullptr;
}

void TfrmEditorChords::on_leChordName_textEdited(const QString &text)
{
    // Only the list text follows the typing; the chord itself gets the name in storeChord.
    if (!m_updating && ui->lwChords->currentItem())
        ui->lwChords->currentItem()->setText(text);
}

void TfrmEditorChords::on_leVoicingName_textEdited(const QString &text)
{
    if (!m_updating && ui->lwVoicings->currentItem())
        ui->lwVoicings->currentItem()->setText(text);
}

void TfrmEditorChords::leChordSymbol_textEdited(const QString &text)
{
    const int index = sender() ? sender()->property("KorvunEditIndex").toInt() : -1;
    if (index >= 0 && index < symbolSlots)
        m_frames[index]->setChord(text);
}

void TfrmEditorChords::on_btnDeleteChord_clicked()
{
    QListWidgetItem *item = ui->lwChords->currentItem();
    TChord *c = chordOfItem(item);
    if (!c)
        return;
    if (!c->editable) {
        showWarning(tr("You may not delete the chord '%1'.").arg(c->chordName));
        return;
    }
    if (!askYesNo(tr("Are you sure you wish to delete the '%1' chord?").arg(c->chordName), QMessageBox::No))
        return;
    // The chord is only flagged; it stays in TChordData so that the save on closing can delete it
    // from the database.
    c->deleted = true;
    // Deleting the item moves the selection. Muting the handler keeps it from storing the form
    // into the deleted chord; the new current chord is shown by hand below.
    m_updating = true;
    delete item;
    m_updating = false;
    showChord(currentChord());
}

void TfrmEditorChords::on_btnDeleteVoicing_clicked()
{
    TChord *c = currentChord();
    QListWidgetItem *item = ui->lwVoicings->currentItem();
    TChordVoicing *v = voicingOfItem(c, item);
    if (!c || !v)
        return;
    if (!v->editable) {
        showWarning(tr("You may not delete the voicing '%1'.").arg(v->voicingName));
        return;
    }
    // Counts the voicings in memory: with two, one can go, and with one the deletion is refused.
    if (c->voicings.count() < 2) {
        showWarning(tr("Each chord must have at least one voicing."));
        return;
    }
    if (!askYesNo(tr("Are you sure you wish to delete the '%1' voicing?").arg(v->voicingName), QMessageBox::No))
        return;
    // Muted so that the handler does not store the widgets into the voicing about to be removed,
    // or ask the user about its missing notes.
    m_updating = true;
    delete item;
    m_updating = false;
    c->voicings.removeAt(c->voicings.indexOf(v));
    c->modified = true;
    showVoicing(voicingOfItem(c, ui->lwVoicings->currentItem()));
}

void TfrmEditorChords::on_lwChords_currentRowChanged(int) {}

// Appends an editable, enabled voicing without notes and shows it. The current voicing must have
// been stored by the caller, because the handler that would do so is muted here. The notes are
// demanded only when the new voicing is stored.
void TfrmEditorChords::addVoicing(TChord *c, const QString &name)
{
    TTaskResult result;
    const int number = nextChordVoicingNum(result, m_db);
    // Valid numbers start at 1; on anything lower nothing has been added yet, so the chord stays
    // unchanged.
    if (number < 1) {
        showError(tr("We couldn't get a new chord voicing number."), result);
        return;
    }
    auto *v = new TChordVoicing;
    v->voicingNum = number;
    v->voicingName = name;
    v->editable = true;
    v->enabled = true;
    c->voicings.append(v);
    c->modified = true;
    m_updating = true;
    QListWidgetItem *item = ui->lwVoicings->addValueItem(name, number, false, false);
    ui->lwVoicings->setCurrentItem(item);
    m_updating = false;
    showVoicing(v);
}

void TfrmEditorChords::on_btnNewChord_clicked()
{
    // The current chord has to pass its checks before a number is drawn for a new one.
    if (!storeChord(currentChord()))
        return;
    TTaskResult result;
    const int number = nextChordNum(result, m_db);
    if (number < 1) {
        showError(tr("We couldn't get a new chord number."), result);
        return;
    }
    auto *c = new TChord;
    c->chordNum = number;
    c->setName(0, tr(" < NEW CHORD > "));
    c->isNew = true;
    // Must come before the item is selected: selecting runs the handler, which finds the new chord
    // by its number in this list and shows it.
    TChordData::instance().chords.append(c);
    QListWidgetItem *item = ui->lwChords->addValueItem(c->chordName, number, false, false);
    ui->lwChords->setCurrentItem(item);
    ui->majorContexts->setChord(c);
    ui->minorContexts->setChord(c);
    loadStaffPart(ui->notation, 0, QString(), false);
    ui->notation->relayout();
    // Gives the chord its first voicing, which also marks it modified.
    addVoicing(c, tr("Default"));
    // The placeholder name is selected so that the first key typed replaces it.
    ui->leChordName->selectAll();
    ui->leChordName->setFocus();
}

void TfrmEditorChords::on_btnNewVoicing_clicked()
{
    TChord *c = currentChord();
    if (!c)
        return;
    if (!storeVoicing(c, voicingOfItem(c, ui->lwVoicings->currentItem())))
        return;
    addVoicing(c, tr(" < NEW VOICING > "));
    ui->notation_voiced->setEnabled(true);
    ui->leVoicingName->selectAll();
    ui->leVoicingName->setFocus();
}

void TfrmEditorChords::on_btnHelp_clicked() { TAdminServices::showHelp(QStringLiteral("/editors/chords.html")); }

// Writes the changes in one transaction. Either the commit succeeds and memory is settled to
// match, or flags, snapshots and symbol lists return to their state before the save, so that it
// can be tried again.
bool TfrmEditorChords::saveChanges()
{
    TChordData &data = TChordData::instance();
    if (!data.chords.isModified())
        return true;
    // what the save changes in memory, put back when it fails
    const QList<int> newSymbols = data.newSymbolNums;
    QList<TChordSnapshot> snapshots;
    for (TChord *c : data.chords) {
        TChordSnapshot s{c, c->storedName, c->storedDescription, c->savedContexts, {}, {}};
        for (TChordSymbol *symbol : c->symbols)
            s.symbolFlags.append(qMakePair(symbol, symbol->flags()));
        // Symbols deleted on a chord that stays are taken out from the end, so each recorded index
        // is its place in the full list. Chords that are themselves deleted keep their symbols.
        if (!c->deleted)
            for (int i = c->symbols.count() - 1; i >= 0; --i)
                if (c->symbols.at(i)->deleted)
                    s.deletedSymbols.append(qMakePair(i, c->symbols.takeAt(i)));
        snapshots.append(s);
    }
    TDbTransaction transaction(m_db);
    TSqlQuery query(m_db);
    TTaskResult result;
    TReferenceSaveGuard<TChord> guard(data.chords);
    auto restore = [&]() {
        guard.restore();
        data.newSymbolNums = newSymbols;
        for (TChordSnapshot &s : snapshots) {
            s.chord->storedName = s.storedName;
            s.chord->storedDescription = s.storedDescription;
            s.chord->savedContexts = s.savedContexts;
            // Goes through the records backwards, lowest index first. With A, B, C and the last
            // two deleted, the records are C at 2 and B at 1; inserting B at 1 and then C at 2
            // rebuilds the order.
            for (int i = s.deletedSymbols.size() - 1; i >= 0; --i)
                s.chord->symbols.insert(s.deletedSymbols.at(i).first, s.deletedSymbols.at(i).second);
            for (const auto &f : qAsConst(s.symbolFlags))
                f.first->setFlags(f.second);
        }
    };
    bool saved = guard.saveDeleted(result, query);
    // the symbols emptied on chords that stay: their rows go first
    for (const TChordSnapshot &s : qAsConst(snapshots))
        for (const auto &d : s.deletedSymbols)
            if (saved && !d.second->save(result, query))
                saved = false;
    QList<TSyllabus *> syllabuses;
    // Without a session or syllabuses the list stays empty, and the selections are gathered from
    // no syllabus.
    if (session() && session()->syllabi())
        for (TSyllabus *syllabus : *session()->syllabi())
            syllabuses.append(syllabus);
    const QList<TChordSymbolOptions *> selections = chordSymbolSelections(syllabuses);
    if (saved)
        saved = data.saveChords(result, query, selections);
    if (!saved) {
        // Memory is restored before the message appears, so the chords are whole again while the
        // dialog is open.
        restore();
        showError(tr("We couldn't save chord details."), result);
        return false;
    }
    if (!transaction.commit(result)) {
        restore();
        showError(tr("We couldn't commit chord details."), result);
        return false;
    }
    // Only after the commit can these symbols go, because restore would still need them up to that
    // point.
    for (const TChordSnapshot &s : qAsConst(snapshots))
        for (const auto &d : s.deletedSymbols)
            delete d.second;
    guard.accept();
    data.chords.sortByName();
    return true;
}

void TfrmEditorChords::closeEvent(QCloseEvent *event)
{
    // Input that fails the checks keeps the window open, with the warning already shown by
    // storeChord.
    if (!storeChord(currentChord())) {
        event->ignore();
        return;
    }
    saveChanges();
    // Runs after the save, so the session reloads its chords once the writing is done.
    if (session())
        session()->reloadChords();
    event->accept();
    TAdminForm::closeEvent(event);
}
