/*
 * Edits scales: names, description, tonality, solfege base degree and the notes on a treble staff.
 * The selected row's number leads to the shared TScale; showScale loads it into the controls and
 * storeScale writes it back and validates it. Changing rows, inserting and closing depend on
 * storeScale succeeding, otherwise the user stays on the scale. While loading is true the list
 * slot and storeScale do nothing, so code can move the selection freely. Playback reads the staff,
 * not the record.
 */
#include "library/editors/editorscales.h"
#include "ui_editorscales.h"

#include <QCloseEvent>
#include <QTimer>

#include "admin/adminregistry.h"
#include "core/taskresult.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "library/editors/editorstaff.h"
#include "library/editors/answerfields.h"
#include "library/editors/referencesave.h"
#include "notation/notationdefs.h"
#include "notation/symbols/prompt.h"
#include "session/appsession.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "theory/playnote.h"
#include "theory/scale.h"

namespace {
// Score edit options: the bar length is not checked, notes may be deleted.
const int scaleEditOptions = (11 & ~1) | 16;

class TfrmEditorScalesEDITOR_SCALES : public TRegisteredAdmin
{
public:
    TfrmEditorScalesEDITOR_SCALES() : TRegisteredAdmin(EDITOR_SCALES) {}
    TAdminForm *create(int, TAppSession *session, QWidget *parent, int) override
    {
        return new TfrmEditorScales(formId(), session, parent);
    }
};
} // namespace

// Built once on the first call and kept until the program ends, so calling this again is harmless.
void registerScaleEditor()
{
    static TfrmEditorScalesEDITOR_SCALES registration;
    Q_UNUSED(registration)
}

TfrmEditorScales::TfrmEditorScales(int formId, TAppSession *session, QWidget *parent)
    : TAdminForm(formId, session, parent, referenceEditorFlags()), ui(new Ui::frmEditorScales)
{
    m_db = session ? session->database() : QSqlDatabase::database(QStringLiteral("korvun5"), false);
    // Set before setupUi connects the slots by name, and cleared once the first scale is on show.
    loading = true;
    ui->setupUi(this);
    setEditorButtonImage(ui->btnInsertScale, "btnInsert", tr("New"));
    setEditorButtonImage(ui->btnDeleteScale, "btnDelete", tr("Delete"));
    setEditorButtonImage(ui->btnHelp, "btnHelp", QStringLiteral("?"));
    ui->btnHelp->setVisible(TAdminServices::helpShown());
    setWindowTitle(QStringLiteral(" "));
    // A width of 0 or less is ignored and the edit keeps its own limit.
    const int nameChars = scaleNameMaxChars(m_db);
    if (nameChars > 0)
        ui->leScaleName->setMaxLength(nameChars);
    // Each call places its second widget right after its first, so the chain has to be built in
    // this order.
    setTabOrder(ui->lwScales, ui->leScaleName);
    setTabOrder(ui->leScaleName, ui->teScaleDesc);
    setTabOrder(ui->teScaleDesc, ui->cbScaleChromatic);
    setTabOrder(ui->cbScaleChromatic, ui->tonMajor);
    setTabOrder(ui->tonMajor, ui->tonMinor);
    setTabOrder(ui->tonMinor, ui->baseDegree);
    adjustSize();
    ui->notePalette->embedded = true;
    ui->notePalette->setButtonLayout(TfrmNotePalette::V5AccsNoNatural);
    // The palette is set up first, then tied to the staff. The options work out as 26: 11 is 8 + 2
    // + 1, clearing the 1 leaves 10, and adding 16 gives 26.
    prepareEditorStaff(ui->notation, {NotationClef::Treble}, scaleEditOptions, ui->notePalette);
    ui->notation->spaceLastEvent = true;
    for (TScale *s : TScaleList::instance())
        if (!s->deleted)
            ui->lwScales->addValueItem(s->scaleName, s->scaleNum, false, false);
    ui->lwScales->setCurrentRowVisible(0);
    // The slot ignored the selection of row 0 because loading is true, so the first scale is shown
    // directly.
    showScale(scaleOfItem(ui->lwScales->currentItem()));
    loading = false;
}

TfrmEditorScales::~TfrmEditorScales() { delete ui; }

void TfrmEditorScales::retranslateUi()
{
    ui->retranslateUi(this);
    setWindowTitle(QStringLiteral(" "));
}

TScale *TfrmEditorScales::scaleOfItem(QListWidgetItem *item) const
{
    return item ? TScaleList::instance().scaleByNum(itemValue(item)) : nullptr;
}

// A null scale empties the texts and the staff, sets the base degree to 1 and disables editing,
// which is the state after the last row is deleted. Tonality 2 ticks minor and any other value
// major, matching the 2 or 1 that storeScale writes.
void TfrmEditorScales::showScale(TScale *s)
{
    const bool was = loading;
    loading = true;
    ui->leScaleName->setText(s ? s->scaleName : QString());
    ui->leScaleNameUser->setText(s ? s->userName : QString());
    ui->teScaleDesc->setPlainText(s ? s->description : QString());
    ui->cbScaleChromatic->setChecked(s && s->enharmonicNoteEntry);
    (s && s->tonality == 2 ? ui->tonMinor : ui->tonMajor)->setChecked(true);
    ui->baseDegree->setValue(s ? s->solfegeBaseDegree : 1);
    loadStaffPart(ui->notation, 0, s ? s->notes : QString(), false);
    ui->notation->relayout();
    const bool editable = s && s->editable;
    // leScaleNameUser is not in this list, so its enabled state does not follow the scale.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->leScaleName, ui->teScaleDesc, ui->cbScaleChromatic,
                                                        ui->tonMajor, ui->tonMinor, ui->baseDegree, ui->notation,
                                                        ui->notePalette})
        w->setEnabled(editable);
    // A read-only scale also loses the staff's note editing mode, beyond having the widget
    // disabled.
    ui->notation->setMouseMode(editable ? nmmEditingNotes : nmmNothing, true);
    ui->notation->setPromptDuration(1, 0);
    // The staff may have no prompt, so the pointer is tested first.
    if (ui->notation->prompt)
        ui->notation->prompt->editable = editable;
    loading = was;
}

// Writes the controls into the scale, then checks it; the values stay in the record even when the
// result is false. A null scale or a running load returns true, so callers can go on.
bool TfrmEditorScales::storeScale(TScale *s)
{
    if (!s || loading)
        return true;
    auto set = [s](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            s->modified = true;
        }
    };
    // The two names go through nameOfStyle and setName, style 0 for the name and style 2 for the
    // user name, so the set helper for plain fields doesn't fit them.
    if (ui->leScaleName->text() != s->nameOfStyle(0)) {
        s->setName(0, ui->leScaleName->text());
        s->modified = true;
    }
    if (ui->leScaleNameUser->text() != s->nameOfStyle(2)) {
        s->setName(2, ui->leScaleNameUser->text());
        s->modified = true;
    }
    set(s->description, ui->teScaleDesc->toPlainText());
    set(s->enharmonicNoteEntry, ui->cbScaleChromatic->isChecked());
    set(s->tonality, ui->tonMinor->isChecked() ? 2 : 1);
    set(s->solfegeBaseDegree, ui->baseDegree->value());
    // Notes are compared with sameNotes and not as plain strings, so the scale is marked modified
    // only when that comparison finds a difference.
    const QString notes = staffText(ui->notation, 0);
    if (!sameNotes(notes, s->notes)) {
        s->notes = notes;
        s->modified = true;
    }
    QString message = s->validate(m_db);
    TScaleList &list = TScaleList::instance();
    // The duplicate check runs only if validate found nothing, so a single message is shown.
    if (message.isEmpty() && list.indexOfDuplicateName(list.indexOf(s)) >= 0)
        message = tr("You cannot have two scales with the same Name");
    if (message.isEmpty())
        return true;
    showWarning(message);
    ui->leScaleName->setFocus();
    return false;
}

// Built from the staff as it stands, so changes not yet stored are heard too. The durations are
// set last because the call works on the notes already appended.
TMidiPlayNoteList TfrmEditorScales::playList() const
{
    TMidiPlayNoteList list;
    list.appendPlayString(staffText(ui->notation, 0), true);
    list.setNonZeroDurations(8);
    return list;
}

void TfrmEditorScales::on_btnPlayVoiced_clicked()
{
    // Without an audio system or MIDI player the button does nothing.
    TAudioSystem *audio = TAudioSystem::instance();
    if (!audio || !audio->midiPlay())
        return;
    // Stops what is still playing before the new notes start.
    audio->midiPlay()->stop();
    audio->midiPlay()->playNotes(playList());
}

void TfrmEditorScales::on_lwScales_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    if (loading)
        return;
    if (storeScale(scaleOfItem(previous))) {
        showScale(scaleOfItem(current));
        return;
    }
    // The scale was refused. Selecting it again waits until the list has finished its own change;
    // the controls still show it, so no reload is needed.
    pendingItem = previous;
    QTimer::singleShot(0, this, &TfrmEditorScales::selectScaleItem);
}

void TfrmEditorScales::selectScaleItem()
{
    if (!pendingItem)
        return;
    // The flag is vital here: the controls hold the refused scale, and an active slot would store
    // them into the scale the user had clicked.
    loading = true;
    ui->lwScales->setCurrentItem(pendingItem);
    loading = false;
    pendingItem = nullptr;
}

void TfrmEditorScales::on_leScaleName_textEdited(const QString &text)
{
    if (!loading && ui->lwScales->currentItem())
        ui->lwScales->currentItem()->setText(text);
}

void TfrmEditorScales::on_btnInsertScale_clicked()
{
    // Nothing is added while the current scale is invalid.
    if (!storeScale(scaleOfItem(ui->lwScales->currentItem())))
        return;
    TTaskResult result;
    const int number = nextScaleNum(result, m_db);
    if (number < 1) {
        showError(tr("We couldn't get a new scale number."), result);
        return;
    }
    auto *s = new TScale;
    s->scaleNum = number;
    s->setName(0, tr(" < NEW Scale > "));
    s->isNew = true;
    // Appended before its row is selected, as the slot looks the scale up by number in order to
    // show it.
    TScaleList::instance().append(s);
    QListWidgetItem *item = ui->lwScales->addValueItem(s->scaleName, number, false, false);
    ui->lwScales->setCurrentItem(item);
    ui->leScaleName->selectAll();
    ui->leScaleName->setFocus();
}

void TfrmEditorScales::on_btnDeleteScale_clicked()
{
    QListWidgetItem *item = ui->lwScales->currentItem();
    TScale *s = scaleOfItem(item);
    if (!s)
        return;
    if (!s->editable) {
        showWarning(tr("You may not delete the scale '%1'.").arg(s->scaleName));
        return;
    }
    if (!askYesNo(tr("Are you sure you wish to delete the '%1' scale?").arg(s->scaleName), QMessageBox::No))
        return;
    // Marked and not freed: saveScales still needs the record to delete it from the database.
    s->deleted = true;
    // Keeps the slot from storing and validating the scale whose row is being removed; the next
    // current scale is then shown by hand.
    loading = true;
    delete item;
    loading = false;
    showScale(scaleOfItem(ui->lwScales->currentItem()));
}

void TfrmEditorScales::on_btnHelp_clicked() { TAdminServices::showHelp(QStringLiteral("/editors/scales.html")); }

// Deletions come before the other changes, in the same transaction. accept() and the sort by name
// are reached only after a successful commit; both failures call restore() and return false.
bool TfrmEditorScales::saveScales()
{
    TScaleList &list = TScaleList::instance();
    if (!list.isModified())
        return true;
    TDbTransaction transaction(m_db);
    TSqlQuery query(m_db);
    TTaskResult result;
    TReferenceSaveGuard<TScale> guard(list);
    if (!guard.saveDeleted(result, query) || !list.save(result, query)) {
        guard.restore();
        showError(tr("We couldn't save scale details."), result);
        return false;
    }
    if (!transaction.commit(result)) {
        guard.restore();
        showError(tr("We couldn't commit scale details."), result);
        return false;
    }
    guard.accept();
    list.sortByName();
    return true;
}

void TfrmEditorScales::closeEvent(QCloseEvent *event)
{
    // A scale that fails its check stops the close, so the user can correct it before anything is
    // written.
    if (!storeScale(scaleOfItem(ui->lwScales->currentItem()))) {
        event->ignore();
        return;
    }
    saveScales();
    event->accept();
    TAdminForm::closeEvent(event);
}
