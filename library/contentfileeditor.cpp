/*
 * Runs the dialog that edits one library file together with its default extract. The constructor
 * fills the combo boxes, setFile() copies the record into the widgets, and closing the window
 * sends the values back through storeDetails(). That method compares each value with the record
 * first, so modified flags are raised just for real changes, and it can refuse the close when a
 * text is too long. The edits go into the live objects in memory; writing them to the database is
 * left to the caller. The composer list can be changed meanwhile in a separate administration
 * form, after which the combo box is refilled.
 */
#include "library/contentfileeditor.h"

#include <QCloseEvent>
#include <QMenu>

#include "admin/adminmanager.h"
#include "admin/adminpage.h"
#include "admin/adminregistry.h"
#include "library/contentfile.h"
#include "library/contentmusicalwidget.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "theory/composers.h"
#include "theory/duration.h"
#include "ui_contentfileeditor.h"
#include "widgets/helpsystem.h"
#include "widgets/widgetutilities.h"

namespace {

TValueNameList valueNames(const TIntTextList &items)
{
    TValueNameList list;
    list.reserve(items.size());
    for (const TIntText &item : items)
        list.append(TValueName(item.value, item.text));
    return list;
}

// Passes the combo's own current value back in with the new list, so that refilling asks for the
// same selection again.
void fill(TComboBox *combo, const TIntTextList &items)
{
    combo->setList(valueNames(items), combo->currentValue(0), -1000);
}

} // namespace

TContentFileEditor::TContentFileEditor(TAppSession *session, QWidget *parent)
    : TKorvunForm(parent, dialogWindowFlags), ui(new Ui::ContentFileEditor), m_session(session)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral(" "));
    auto *menu = new QMenu(ui->btnMiscMenu);
    menu->addAction(ui->actionEditComposers);
    ui->btnMiscMenu->setMenu(menu);
    // setFile() fills fileUrl but leaves it hidden. The bar count pair comes back for notation.
    ui->lblFileUrl->hide();
    ui->fileUrl->hide();
    ui->lblBarCount->hide();
    ui->barCount->hide();
    // The identifier wraps at its hyphens to the column's width.
    ui->uuid->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui->copyright->setStyleSheet(QStringLiteral("color:rgb(85, 85, 85)"));
    // Without a session an invalid default connection is passed to the limit lookups.
    const QSqlDatabase db = session ? session->mainDatabase() : QSqlDatabase();
    const int nameChars = TContentExtract::maxNameChars(db);
    // A limit of 0 or less means no limit is applied, here and in storeDetails().
    if (nameChars > 0) {
        ui->workName->setMaxLength(nameChars);
        ui->alternativeName->setMaxLength(nameChars);
    }
    // These three belong to multi-line boxes, which in Qt have no maximum length of their own. The
    // limits are therefore kept and checked in storeDetails() when the dialog closes.
    m_copyrightLimit = TContentFile::maxCopyrightChars(db);
    m_descriptionLimit = TContentExtract::maxDescriptionChars(db);
    m_tagsLimit = TContentExtract::maxTagsChars(db);
    fill(ui->ensemble, contentFileData().ensembleItems());
    fill(ui->genre, contentFileData().genreItems());
    fill(ui->period, contentFileData().periodItems());
    refreshComposers();
    ui->tabWidget->setCurrentWidget(ui->pageGeneral);
    setPreferredSize(733, 490);
}

void TContentFileEditor::showEvent(QShowEvent *event)
{
    fitToMainWindow(this, parentWidget() ? parentWidget()->window() : nullptr, preferredSize(), 20);
    TKorvunForm::showEvent(event);
}

TContentFileEditor::~TContentFileEditor()
{
    if (m_composerForm)
        m_composerForm->deleteLater();
    delete ui;
}

void TContentFileEditor::retranslateUi()
{
    // The caption is chosen at run time from the content type, and ui->retranslateUi() would put
    // the form's design-time text back, so it is saved and restored around the call.
    const QString caption = ui->windowCaption->text();
    ui->retranslateUi(this);
    ui->windowCaption->setText(caption);
    // List entries come from code and not from the form, so the entry for value 0 is renamed by
    // hand, provided it is there and first.
    if (ui->composer->count() > 0 && ui->composer->valueAt(0) == 0)
        ui->composer->setItemText(0, tr("Not allocated"));
}

void TContentFileEditor::refreshComposers()
{
    // With nothing selected yet the file's composer is used, or 0 without a file. Otherwise the
    // combo's choice wins, so an unsaved change survives: if the file has composer 12 and the user
    // has picked 30, a refresh asks for 30.
    const int current = ui->composer->currentIndex() < 0 ? (m_file ? m_file->composerNum : 0) : ui->composer->currentValue(0);
    ui->composer->setList(valueNames(TComposerData::instance().composerItems(true, true)), current, -1000);
}

void TContentFileEditor::setFile(TContentFile *file)
{
    m_file = file;
    m_extract = file ? file->defaultExtract() : nullptr;
    // With no file or no default extract the widgets stay as they are. storeDetails() makes the
    // same test and returns true, so such a dialog can still be closed.
    if (!file || !m_extract)
        return;
    const bool editable = file->isEditable();
    ui->generalGroup->setEnabled(editable);
    ui->advancedGroup->setEnabled(editable);
    ui->musicalContent->setEnabled(editable);
    ui->labelLocked->setVisible(!editable);
    // The file's own read-only flag is reported ahead of its use by questions. For an image used
    // by questions the notice is hidden, although the groups stay disabled.
    if (!editable) {
        if (!file->editable) {
            ui->labelLocked->setText(tr("You cannot edit this read-only item."));
        } else if (file->usedByQuestions) {
            if (file->contentType == ctImage)
                ui->labelLocked->hide();
            else
                ui->labelLocked->setText(tr("You cannot edit this item because it is used by one or more questions."));
        } else {
            ui->labelLocked->setText(tr("This file is locked for an unknown reason."));
        }
    }

    ui->workName->setText(file->title());
    // An editable description must show its raw duration tags, because storeDetails() writes the
    // box's text back to the extract. The expanded form is for reading; it cannot reach the
    // record, since storeDetails() leaves early for a locked file.
    if (editable) {
        ui->description->setPlainText(m_extract->description);
    } else {
        TProgramSettings *s = programSettings();
        ui->description->setPlainText(TDuration::expandDurationTags(m_extract->description, s ? s->LANG_RHYTHM : -1));
    }
    ui->tags->setPlainText(m_extract->tags);
    ui->copyright->setPlainText(file->copyright);
    ui->fileUrl->setText(file->url);

    {
        TUpdatesLock lock(ui->grpProperties);
        ui->fileType->setText(file->typeName());
        ui->uuid->setText(tr("ID:") + QLatin1Char('\n') + file->uuidText());
        // The type-specific rows are all hidden first, so a case below has to show just its own.
        // The casts give the list a single element type, which the loop needs because the widgets
        // are of different classes.
        for (QWidget *w : {static_cast<QWidget *>(ui->lblImageWidth), static_cast<QWidget *>(ui->imageWidth),
                           static_cast<QWidget *>(ui->lblImageHeight), static_cast<QWidget *>(ui->imageHeight),
                           static_cast<QWidget *>(ui->lblBarCount), static_cast<QWidget *>(ui->barCount),
                           static_cast<QWidget *>(ui->lblDuration), static_cast<QWidget *>(ui->duration)})
            w->hide();
        switch (file->contentType) {
        case ctImage:
            ui->windowCaption->setText(tr("Image Properties"));
            ui->imageWidth->setText(QString::number(m_extract->startPos));
            ui->imageHeight->setText(QString::number(m_extract->endPos));
            for (QWidget *w : {static_cast<QWidget *>(ui->lblImageWidth), static_cast<QWidget *>(ui->imageWidth),
                               static_cast<QWidget *>(ui->lblImageHeight), static_cast<QWidget *>(ui->imageHeight)})
                w->show();
            for (QWidget *w : {static_cast<QWidget *>(ui->lblEnsemble), static_cast<QWidget *>(ui->ensemble),
                               static_cast<QWidget *>(ui->lblPeriod), static_cast<QWidget *>(ui->period),
                               static_cast<QWidget *>(ui->lblGenre), static_cast<QWidget *>(ui->genre)})
                w->hide();
            // Nothing in this class adds the page or the menu button back, so use a new dialog for
            // a file of another type after showing an image.
            ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->pageAdvanced));
            ui->btnMiscMenu->hide();
            break;
        case ctNotation:
            ui->windowCaption->setText(tr("Notation Properties"));
            ui->barCount->setText(QString::number(file->totalLength()));
            ui->lblBarCount->show();
            ui->barCount->show();
            break;
        case ctAudio:
        case ctMidi:
            ui->windowCaption->setText(file->contentType == ctMidi ? tr("MIDI  Properties") : tr("Audio Properties"));
            ui->duration->setText(file->lengthText());
            ui->lblDuration->show();
            ui->duration->show();
            break;
        default:
            break;
        }
    }

    // These run for images too. removeTab() takes the page out of view without deleting it, so its
    // fields still exist, and storeDetails() will read them back; left unfilled, they would look
    // like values the user had cleared.
    ui->alternativeName->setText(m_extract->metaText(mkAlternativeName));
    ui->catalog->setText(m_extract->metaText(mkCatalogue));
    ui->parentWorkName->setText(m_extract->metaText(mkParentWork));
    ui->dateComposed->setText(m_extract->metaText(mkDateComposed));
    ui->datePremiered->setText(m_extract->metaText(mkDatePremiered));
    ui->arranger->setText(m_extract->metaText(mkArranger));
    ui->performer->setText(m_extract->metaText(mkPerformer));
    ui->album->setText(m_extract->metaText(mkAlbum));
    // A missing number reads as 0, the same default storeDetails() compares against.
    ui->ensemble->setCurrentValue(m_extract->metaNumber(mkEnsemble, 0));
    ui->genre->setCurrentValue(m_extract->metaNumber(mkGenre, 0));
    ui->period->setCurrentValue(m_extract->metaNumber(mkPeriod, 0));
    ui->composer->setCurrentValue(file->composerNum);
    ui->musicalContent->setContent(file, m_extract);
}

// Returns false only when a text is too long. Values are copied into the records before the
// lengths are tested, so after a refusal the long text is already in memory; the dialog stays open
// and the next close compares and tests again.
bool TContentFileEditor::storeDetails()
{
    if (!m_file || !m_extract || !m_file->isEditable())
        return true;
    TContentFile *f = m_file;
    TContentExtract *x = m_extract;
    if (ui->workName->text() != f->title())
        f->setTitle(ui->workName->text());
    const QString description = ui->description->toPlainText();
    if (description != x->description) {
        x->description = description;
        x->modified = true;
    }
    const QString tags = ui->tags->toPlainText();
    if (tags != x->tags) {
        x->tags = tags;
        x->modified = true;
    }
    const QString copyright = ui->copyright->toPlainText();
    if (copyright != f->copyright) {
        f->copyright = copyright;
        f->modified = true;
    }
    const int composer = ui->composer->currentValue(0);
    if (composer != f->composerNum) {
        f->composerNum = composer;
        f->modified = true;
    }
    // An item left empty and never set stays absent, so a visit changes nothing.
    auto text = [x](int key, const QString &value) {
        if (value != x->metaText(key))
            x->setMetaText(key, value);
    };
    text(mkAlternativeName, ui->alternativeName->text());
    text(mkCatalogue, ui->catalog->text());
    text(mkParentWork, ui->parentWorkName->text());
    text(mkDateComposed, ui->dateComposed->text());
    text(mkDatePremiered, ui->datePremiered->text());
    text(mkArranger, ui->arranger->text());
    text(mkPerformer, ui->performer->text());
    text(mkAlbum, ui->album->text());
    auto number = [x](int key, int value) {
        // Here 0 doubles as "not set". With no stored item and the combo at 0 nothing is written;
        // choosing 5 stores 5, and going back to 0 later stores 0.
        if (value != x->metaNumber(key, 0))
            x->setMetaNumber(key, value);
    };
    number(mkEnsemble, ui->ensemble->currentValue(0));
    number(mkGenre, ui->genre->currentValue(0));
    number(mkPeriod, ui->period->currentValue(0));
    ui->musicalContent->applyTo();

    QString message;
    if (m_copyrightLimit > 0 && copyright.length() - m_copyrightLimit > 0)
        message = tr("Copyright message is %1 characters too long.").arg(copyright.length() - m_copyrightLimit);
    if (message.isEmpty() && m_descriptionLimit > 0 && description.length() - m_descriptionLimit > 0)
        message = tr("Description is %1 characters too long.").arg(description.length() - m_descriptionLimit);
    if (message.isEmpty() && m_tagsLimit > 0 && tags.length() - m_tagsLimit > 0)
        message = tr("Tags text is %1 characters too long.").arg(tags.length() - m_tagsLimit);
    if (!message.isEmpty()) {
        showWarning(message);
        return false;
    }
    return true;
}

// Sound is stopped before anything else, so it ends even if the close is then refused. Ignoring
// the event keeps the window open for the user to shorten the text; accept() is reached only once
// the details are stored.
void TContentFileEditor::closeEvent(QCloseEvent *event)
{
    if (TAudioSystem *audio = TAudioSystem::instance())
        audio->stopAll();
    if (!storeDetails()) {
        event->ignore();
        return;
    }
    accept();
    TKorvunForm::closeEvent(event);
}

// Qt connects this slot by its name during setupUi(), so it must keep matching the action's object
// name.
void TContentFileEditor::on_actionEditComposers_triggered()
{
    const QString title = tr("Administration function");
    TAdminForm *form = TAdminManager::instance()->createForm(EDITOR_COMPOSERS, 0, -1, m_session, this);
    if (!form) {
        showError(title, tr("adminShow: Unexpected form number %1").arg(int(EDITOR_COMPOSERS)), false);
        return;
    }
    // Connected before the form is shown, so its end cannot be missed. If the connection fails the
    // form is discarded, because composerFinished() would not run to remove it and refresh the
    // list.
    if (!connect(form, &TKorvunShowForm::finished, this, &TContentFileEditor::composerFinished)) {
        showError(title, tr("adminShow: Unable to connect composer form"), false);
        form->deleteLater();
        return;
    }
    // A child that is not a window would be drawn inside the editor. The flags turn it into a
    // dialog, and they are set before show() because setWindowFlags() hides a widget.
    if (!form->isWindow())
        form->setWindowFlags(dialogWindowFlags);
    m_composerForm = form;
    form->show();
}

void TContentFileEditor::composerFinished()
{
    // The form is the sender of the signal being handled, so it must not be deleted on the spot;
    // deleteLater() waits for the event loop. Clearing the pointer then keeps the destructor from
    // handling the same form again.
    if (m_composerForm)
        m_composerForm->deleteLater();
    m_composerForm.clear();
    refreshComposers();
}

void TContentFileEditor::on_btnHelp_clicked()
{
    QString page;
    // A dialog without a file is treated as ctUnknown, which has no help page, so the button does
    // nothing.
    switch (m_file ? m_file->contentType : ctUnknown) {
    case ctAudio: page = QStringLiteral("/admin/library_content_editor_audio.html"); break;
    case ctImage: page = QStringLiteral("/admin/library_content_editor_image.html"); break;
    case ctNotation: page = QStringLiteral("/admin/library_content_editor_notation.html"); break;
    case ctMidi: page = QStringLiteral("/admin/library_content_editor_midi.html"); break;
    default: return;
    }
    THelpSystem::instance()->showHelp(page);
}
