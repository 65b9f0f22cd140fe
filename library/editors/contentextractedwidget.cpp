/*
 * Lets a user choose, view and play the media that a question uses under one usage number and
 * choice. setQuestion stores these and calls refresh, which finds the question's entry, loads its
 * score or sound source and sets the buttons and summary to suit. Usage 25 is different: its
 * notation is written in an editor and kept as XML in the entry's options, while other usages
 * point to a library extract by number. After a change to the entry refresh runs again, and
 * extractSelected tells the host.
 */
#include "library/editors/contentextractedwidget.h"
#include "ui_contentextractedwidget.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

#include "admin/adminformgeneric.h"
#include "admin/notation/notationeditor.h"
#include "core/taskresult.h"
#include "drills/generic/genericdrillinfo.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "library/contentquestion.h"
#include "library/editors/extractselectform.h"
#include "library/extractoptionsrunner.h"
#include "notation/editor/notation.h"
#include "notation/io/notationdocument.h"
#include "notation/symbols/bar.h"
#include "sound/audiosystem.h"
#include "theory/timesig.h"
#include "widgets/dialogs/imageviewer.h"
#include "widgets/forms.h"
#include "widgets/progress.h"

namespace {
// The static inside the function means one replacement dialog serves all widgets and exists before
// its first use, whatever the start-up order.
TContentExtractedWidget::PartsDialog &partsDialog()
{
    static TContentExtractedWidget::PartsDialog dialog;
    return dialog;
}

void stopAllSound()
{
    if (TAudioSystem *audio = TAudioSystem::instance())
        audio->stopAll();
}

// The score's shape: "3/4, 1 bar, 2 parts."
QString scoreSummary(const TNotation &score)
{
    const TNotationBar *bar = score.barAt(0);
    QString text = timeSigData().timeSigName(bar ? bar->timeSignature : score.defaultTimeSig);
    const int bars = score.barCount();
    text += bars == 1 ? TContentExtractedWidget::tr(", 1 bar") : TContentExtractedWidget::tr(", %1 bars").arg(bars);
    const int parts = score.partCount();
    text += parts == 1 ? TContentExtractedWidget::tr(", 1 part.") : TContentExtractedWidget::tr(", %1 parts.").arg(parts);
    return text;
}

// A picture is decoded only when it is at most 8192 pixels each way.
bool loadPicture(const QByteArray &bytes, QPixmap &pixmap)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is read without decoding the picture, so an oversized one is refused before memory
    // is taken for its pixels. A format whose reader cannot tell the size is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > 8192 || size.height() > 8192)
        return false;
    QImage image;
    if (!reader.read(&image))
        return false;
    pixmap = QPixmap::fromImage(image);
    return true;
}
} // namespace

void TContentExtractedWidget::setPartsDialog(PartsDialog dialog) { partsDialog() = std::move(dialog); }

TContentExtractedWidget::TContentExtractedWidget(QWidget *parent)
    : QFrame(parent), m_notation(new TNotation(nullptr)), ui(new Ui::ContentExtractedWidget)
{
    ui->setupUi(this);
    ui->playPianoInstead->hide();
}

TContentExtractedWidget::~TContentExtractedWidget()
{
    if (m_notationEditor && m_notationEditor->hostForm())
        delete m_notationEditor->hostForm();
    delete ui;
}

// Asks isHidden because isVisible would also be false while the parent window is not shown yet.
bool TContentExtractedWidget::showPlayPianoInstead() const { return !ui->playPianoInstead->isHidden(); }

void TContentExtractedWidget::setShowPlayPianoInstead(bool on) { ui->playPianoInstead->setVisible(on); }

QString TContentExtractedWidget::summaryText() const { return ui->extractDetails->text(); }

QString TContentExtractedWidget::selectedExtractName() const
{
    return m_selectedExtract ? m_selectedExtract->name : tr("Not selected");
}

void TContentExtractedWidget::setQuestion(TAppSession *session, TContentQuestion *question, int usage, int choice)
{
    // Playback may still be using the score that refresh is about to reload.
    stopAllSound();
    m_session = session;
    m_question = question;
    m_usage = usage;
    m_choice = choice;
    m_contentType = contentTypeOfUsage(usage);
    refresh();
}

void TContentExtractedWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts back the texts from the form file, so refresh has to run after it and
        // set the current ones.
        ui->retranslateUi(this);
        // the button and summary texts are set per usage and extract
        if (m_question)
            refresh();
    }
    QFrame::changeEvent(event);
}

void TContentExtractedWidget::typeGroupClicked(int type)
{
    m_usage = type;
    refresh();
}

// Rebuilds the whole display from the question, so call it after each change to the entry.
// loadExtractNotation returns an error text, and empty means success; a loading error replaces the
// summary at the end.
void TContentExtractedWidget::refresh()
{
    m_questionExtract = m_question ? m_question->questionExtract(m_usage, m_choice) : nullptr;
    // Stays null for usage 25, which has no library extract, so selectedExtractName then reads as
    // not selected.
    m_selectedExtract = nullptr;
    QString error, summary;
    if (m_usage == 25) {
        ui->btnPreview->hide();
        ui->playControls->hide();
        ui->btnSelectParts->hide();
        ui->nonSelectButtonGroup->hide();
        ui->btnSelect->setText(tr("&Settings"));
        ui->btnSelect->show();
        ui->btnSelect->setEnabled(allowSelect);
        if (m_questionExtract && !m_questionExtract->options.isEmpty())
            error = TGenericDrillInfo::loadExtractNotation(nullptr, *m_notation, m_questionExtract, m_question, false);
        else
            summary = tr("< Not Set >");
        if (error.isEmpty()) {
            m_notation->relayout();
            if (summary.isEmpty())
                summary = scoreSummary(*m_notation);
            ui->playControls->setScore(m_notation.get());
        }
    } else {
        summary = tr("< Not Selected >");
        ui->btnPreview->setVisible(m_contentType == ctImage);
        ui->playControls->setVisible(m_usage == 20 || m_usage == 23 || m_usage == 29);
        ui->btnSelectParts->setVisible(m_contentType == ctNotation);
        if (m_questionExtract && !m_questionExtract->deleted)
            m_selectedExtract = contentFileData().extractByNum(m_questionExtract->extractNum);
        const bool canEdit = m_question && m_question->canEdit();
        if (m_selectedExtract && m_contentType != 0) {
            ui->btnSelect->setEnabled(canEdit && allowSelect);
            ui->btnSelect->setText(tr("&Change"));
            ui->btnSelect->show();
            ui->nonSelectButtonGroup->show();
            ui->btnSelectParts->setText(canEdit ? tr("&Modify Selections") : tr("&View Selections"));
            TContentFile *file = m_selectedExtract->owner;
            summary = file ? file->extractCaption(m_selectedExtract) : m_selectedExtract->rangeText(m_contentType);
            switch (m_usage) {
            case 1: case 4: case 10: case 14: case 20: case 28: case 29: case 30:
                ui->playControls->setSource(m_selectedExtract);
                break;
            case 2: case 11: case 21:
                break;
            case 3: case 12: case 13: case 22: case 23: case 24: case 26: case 27: {
                QWidget *parent = isVisible() ? this : parentWidget();
                // The task lives until the end of this case, and its connection to the store ends
                // with it.
                TLongRunningTask task(true, parent, tr("Fetching media"));
                if (TContentFileStore *store = contentFileStore())
                    connect(store, &TContentFileStore::transferProgress, &task,
                            &TLongRunningTask::setProgressValueMaximum);
                error = TGenericDrillInfo::loadExtractNotation(m_selectedExtract, *m_notation, m_questionExtract,
                                                               m_question, false);
                if (error.isEmpty()) {
                    m_notation->relayout();
                    ui->playControls->setScore(m_notation.get());
                }
                break;
            }
            default:
                summary = tr("Unknown file content.");
                break;
            }
        } else {
            ui->btnSelect->setEnabled(canEdit && allowSelect);
            ui->btnSelect->setText(tr("&Select"));
            // Content type 0 takes no media: there is nothing to pick, so both the button and the
            // summary are removed.
            ui->btnSelect->setVisible(m_contentType != 0);
            ui->nonSelectButtonGroup->hide();
            if (m_contentType == 0)
                summary.clear();
        }
    }
    if (!error.isEmpty())
        summary = tr("There was an issue loading an extract;  the content may not appear or sound correctly.")
                  + QLatin1Char('\n') + error;
    ui->extractDetails->setText(summary);
    const bool piano = m_usage == 23;
    ui->playPianoInstead->setEnabled(piano);
    {
        // Copying the stored value into the box is not a user action, so the toggled slot must not
        // run for it.
        const QSignalBlocker block(ui->playPianoInstead);
        ui->playPianoInstead->setChecked(m_question && m_question->playPianoInstead);
    }
    // Play gives non-percussion parts a piano sound while the box can be used.
    if (piano)
        m_notation->resetMelodicPrograms = ui->playPianoInstead->isChecked();
}

// For usage 26, gives the picker the time signature and length of the question's other notation,
// such as "3/4, 8 bars". Question type 2 takes them from the score written under usage 25, type 3
// from the extract under usage 24. In other cases, or when no such entry exists, the text is
// empty.
QString TContentExtractedWidget::requirementText() const
{
    if (m_usage != 26 || !m_question)
        return QString();
    int timeSig = TTimeSigClass::tsNone;
    int bars = 0;
    if (m_question->questionType == 2) {
        TQuestionExtract *written = m_question->questionExtract(25, 0);
        if (!written)
            return QString();
        // A score of its own, so that m_notation, which the play controls use, is left alone. If
        // loading fails, both values keep their defaults and the text stays empty.
        TNotation score(nullptr);
        if (TGenericDrillInfo::loadExtractNotation(nullptr, score, written, m_question, false).isEmpty()) {
            const TNotationBar *bar = score.barAt(0);
            timeSig = bar ? bar->timeSignature : score.defaultTimeSig;
            bars = score.barCount();
        }
    } else if (m_question->questionType == 3) {
        TContentExtract *extract = m_question->extracts.contentExtract(24, 0);
        if (!extract)
            return QString();
        timeSig = extract->timeSig;
        bars = extract->barCount();
    } else {
        return QString();
    }
    QString text = timeSig == TTimeSigClass::tsNone ? QString() : timeSigData().timeSigName(timeSig);
    if (bars > 0) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += tr("%1 bars").arg(bars);
    }
    return text;
}

void TContentExtractedWidget::on_btnSelect_clicked()
{
    stopAllSound();
    if (!m_question || !m_question->canEdit())
        return;
    // The editor does not report back here: its result arrives in notationEditor_accepted, so this
    // branch returns without a refresh.
    if (m_usage == 25) {
        if (!m_notationEditor) {
            // Created once and reused. The signal is connected only at that point, or one
            // acceptance would run the slot several times.
            m_notationEditor = TNotationEditorUser::createEditorForm(m_session, this);
            if (m_notationEditor->hostForm())
                connect(m_notationEditor->hostForm(), &TAdminFormGeneric::accepted, this,
                        &TContentExtractedWidget::notationEditor_accepted);
        }
        const QByteArray bytes = m_questionExtract ? m_questionExtract->options.toUtf8() : QByteArray();
        m_notationEditor->editNotation(bytes, false, QString());
        return;
    }
    const int before = m_questionExtract && !m_questionExtract->deleted ? m_questionExtract->extractNum : 0;
    bool hasItems = false;
    // The constructor sets hasItems through the reference, so the form must be built before it is
    // known whether to show it.
    auto *picker = new TExtractSelectForm(m_session, m_question, m_usage, requirementText(), hasItems, m_choice, this);
    if (hasItems)
        picker->exec();
    else
        showWarningBox(window(), tr("Select Extract"), tr("There are no items of the required type to choose from."));
    picker->deleteLater();
    // Looked up again, as m_questionExtract still holds what the last refresh found. Choosing the
    // same extract, say 12 again after 12, ends here with no refresh or signal.
    TQuestionExtract *after = m_question->questionExtract(m_usage, m_choice);
    if (after && after->extractNum == before && !after->deleted)
        return;
    refresh();
    // nothing was chosen: the host has nothing to hear of
    if (!after || after->deleted)
        return;
    // With parts to choose, the host hears only after that step: on_btnSelectParts_clicked emits
    // the signal itself, so emitting it here too would send it twice. The timer lets this slot
    // return before the next dialog opens.
    if (ui->btnSelectParts->isHidden())
        emit extractSelected();
    else
        QTimer::singleShot(10, this, &TContentExtractedWidget::on_btnSelectParts_clicked);
}

void TContentExtractedWidget::on_btnSelectParts_clicked()
{
    stopAllSound();
    // Tests put a dialog of their own in place of the program's extract options.
    if (partsDialog())
        partsDialog()(this, m_session, m_question, m_questionExtract, m_selectedExtract);
    else
        runExtractOptions(this, m_session, m_question, m_questionExtract, m_selectedExtract);
    // Runs whatever the dialog's outcome, as no result is read from it; the host gets the signal
    // even after a mere look.
    refresh();
    emit extractSelected();
}

void TContentExtractedWidget::notationEditor_accepted()
{
    if (!m_question || !m_notationEditor)
        return;
    TQuestionExtract *entry = m_question->questionExtract(25, 0);
    // The first notation for a question has no entry yet, so one is created with extract number 0
    // and empty options, then fetched to be filled.
    if (!entry) {
        m_question->setExtract(25, 0, 0, QString());
        entry = m_question->questionExtract(25, 0);
    }
    if (entry) {
        entry->options = QString::fromUtf8(TNotationDocument::toXml(*m_notationEditor->notation()));
        entry->modified = true;
    }
    // Loads the stored XML back into m_notation, so the widget plays its own copy and not the
    // editor's score.
    refresh();
    emit extractSelected();
}

void TContentExtractedWidget::on_btnPreview_clicked()
{
    stopAllSound();
    if (!m_selectedExtract)
        return;
    QByteArray bytes;
    TTaskResult result;
    {
        // The inner block ends the task before an error box or the viewer opens.
        TLongRunningTask task(true, this, tr("Fetching media"));
        if (TContentFileStore *store = contentFileStore())
            connect(store, &TContentFileStore::transferProgress, &task, &TLongRunningTask::setProgressValueMaximum);
        bytes = m_selectedExtract->fileData(result);
    }
    if (!result.isOk()) {
        showErrorBox(this, tr("Could not load image"), tr("The image could not be loaded."), result);
        return;
    }
    QPixmap pixmap;
    if (bytes.isEmpty() || !loadPicture(bytes, pixmap))
        return;
    auto *viewer = new TImageViewerForm(pixmap, this);
    viewer->exec();
    viewer->deleteLater();
}

void TContentExtractedWidget::on_playPianoInstead_toggled(bool checked)
{
    // refresh disables the box for usages other than 23, and a toggle then must not change the
    // question.
    if (!ui->playPianoInstead->isEnabled())
        return;
    m_notation->resetMelodicPrograms = checked;
    if (m_question && m_question->playPianoInstead != checked) {
        m_question->playPianoInstead = checked;
        m_question->modified = true;
    }
}
