/*
 * Loads one extract of a content file into a form and lets the user listen to it, move its start
 * and end, and edit its texts. setExtract fills the form. Positions are beat indices into m_beats
 * for notation and milliseconds for everything else, with m_scale converting between these and
 * slider units. Slider, typed times and range buttons all end in setStart and setEnd, which redraw
 * the range and write it into the extract at once, while names, tags and description wait for
 * storeEdits on closing. m_updating is held while code changes the widgets, so that their signals
 * are not taken for user edits.
 */
#include "library/contentextracteditor.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

#include "core/taskresult.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "notation/symbols/bar.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "sound/sources/mediasource.h"
#include "sound/wave/signalcharts.h"
#include "sound/wave/waveenvelope.h"
#include "theory/duration.h"
#include "ui_contentextracteditor.h"
#include "widgets/helpsystem.h"
#include "widgets/progress.h"
#include "widgets/widgetutilities.h"

namespace {

const int chartWidthLimit = 32767;
const int envelopePointLimit = 40000;

// Surrounding blanks are accepted. On failure value is overwritten with 0, so callers must test
// the return value and not the number.
bool readInt(const QString &text, int &value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok;
}

} // namespace

TContentExtractEditor::TContentExtractEditor(QWidget *parent)
    : TKorvunForm(parent, dialogWindowFlags), ui(new Ui::ContentExtractEditor)
{
    // setupUi connects the on_... slots by name, so the slider could already call them while the
    // form is being built. The flag makes them return early.
    m_updating = true;
    ui->setupUi(this);
    m_scale.setSlider(ui->spanSlider);
    if (TAudioSystem *audio = TAudioSystem::instance()) {
        if (audio->midiPlay())
            connect(audio->midiPlay(), &TMidiPlay::NotationCallback, this, &TContentExtractEditor::midiPlayProgress);
        connect(audio, &TAudioSystem::wavePlayProgress, this, &TContentExtractEditor::wavePlayProgress);
    }
    connect(ui->signalChart, &TChartSignal::mouseClickedMSec, this, &TContentExtractEditor::signalChartClicked);
    if (TProgramSettings *s = programSettings()) {
        m_slidingScroll = s->play_sliding_scroll;
        m_progressInterval = s->play_progress_update_interval;
    }
    m_zoom = 1.0f;
    m_maxChartWidth = chartWidthLimit;
    m_updating = false;
}

TContentExtractEditor::~TContentExtractEditor()
{
    // The source reads from m_media, a member of this form, so it is deleted here while that
    // buffer still exists.
    delete m_source.data();
    delete ui;
}

void TContentExtractEditor::retranslateUi()
{
    // The generated code puts the form's default captions back, so the texts that depend on the
    // file type have to be applied again.
    ui->retranslateUi(this);
    if (m_file)
        applyTypeTexts();
}

void TContentExtractEditor::applyTypeTexts()
{
    if (isNotation()) {
        ui->groupRange->setTitle(tr("Notation"));
        ui->windowCaption->setText(tr("Notation Extract"));
    } else if (isAudio()) {
        ui->groupRange->setTitle(tr("Audio"));
        ui->windowCaption->setText(tr("Audio Extract"));
    } else {
        ui->groupRange->setTitle(tr("Extract"));
        ui->windowCaption->setText(tr("Extract Editor"));
    }
    const QString legend = isNotation() ? QStringLiteral("bar:beat") : QStringLiteral("mm:ss.sss");
    for (QLabel *l : {ui->lblCurrentTimeLegend, ui->lblTotalTimeLegend, ui->lblStartTimeLegend, ui->lblEndTimeLegend,
                      ui->lblRangeDurationLegend})
        l->setText(legend);
    if (m_extract)
        ui->extractNumber->setText(tr("ID: %1").arg(m_extract->extractNum));
}

// Both this and isAudio are false without a file and for any other content type. Such other types
// take the else branches below: millisecond positions, but no chart and no cursor of their own.
bool TContentExtractEditor::isNotation() const { return m_file && m_file->contentType == ctNotation; }

bool TContentExtractEditor::isAudio() const { return m_file && m_file->contentType == ctAudio; }

// A progress window needs a visible parent. While setExtract runs before the form is shown, the
// form's own parent is used instead.
QWidget *TContentExtractEditor::taskParent() { return isVisible() ? this : parentWidget(); }

// ---------------------------------------------------------------- loading

bool TContentExtractEditor::setExtract(TContentFile *file, TContentExtract *extract)
{
    // The pointers are stored even when one is null, so that after a false return the methods
    // testing m_file or m_extract do nothing. The extract is edited in place and is not deleted
    // here.
    m_file = file;
    m_extract = extract;
    if (!file || !extract)
        return false;
    // Held until the end of the method. Without it, setting the slider below would call setStart
    // and setEnd, which would write rounded positions into the extract and mark it modified just
    // by opening it.
    m_updating = true;
    delete m_source.data();
    m_source.clear();
    m_startMoved = m_endMoved = false;

    setWindowTitle(QStringLiteral(" "));
    ui->btnRangeStart->setEnabled(false);
    ui->btnRangeEnd->setEnabled(false);
    ui->extractName->setText(extract->name);
    ui->tags->setPlainText(extract->tags);

    m_editable = extract->isEditable();
    ui->extractName->setEnabled(m_editable);
    ui->description->setEnabled(m_editable);
    ui->tags->setEnabled(m_editable);
    if (m_editable) {
        // An editable description is shown raw because storeEdits reads this field back. Expanded
        // tags are for locked extracts, whose text is not stored again.
        ui->description->setPlainText(extract->description);
    } else {
        TProgramSettings *s = programSettings();
        ui->description->setPlainText(TDuration::expandDurationTags(extract->description, s ? s->LANG_RHYTHM : -1));
    }
    ui->workName->setText(file->title());
    ui->fileType->setText(file->typeName());

    ui->musicalContent->setContent(file, extract);
    for (QWidget *w : {static_cast<QWidget *>(ui->musicalContent), static_cast<QWidget *>(ui->spanSlider),
                       static_cast<QWidget *>(ui->currentTime), static_cast<QWidget *>(ui->btnRangeStart),
                       static_cast<QWidget *>(ui->btnRangeEnd), static_cast<QWidget *>(ui->startTime),
                       static_cast<QWidget *>(ui->endTime)})
        w->setEnabled(m_editable);
    // The loop above has just enabled these two for editable extracts. No position is known yet,
    // so they go off again until the audio chart is loaded or midiPlayProgress reports a position.
    ui->btnRangeStart->setEnabled(false);
    ui->btnRangeEnd->setEnabled(false);

    ui->labelLocked->setVisible(!m_editable);
    if (!extract->editable)
        ui->labelLocked->setText(tr("You cannot edit this read-only extract."));
    else if (extract->usedByQuestions)
        ui->labelLocked->setText(tr("You cannot edit this extract because it is used by one or more questions."));
    else
        ui->labelLocked->setText(tr("This extract is locked for an unknown reason."));

    applyTypeTexts();
    if (isAudio())
        ui->scrollArea->setMinimumHeight(ui->rangeLayout->spacing() + ui->signalChart->minimumHeight()
                                         + ui->spanSlider->sizeHint().height());

    m_error.clear();
    m_beats.clear();
    ui->signalChart->hide();
    ui->btnZoomIn->hide();
    ui->btnZoomOut->hide();
    ui->playControls->setSource(extract);
    ui->playControlsRange->setSource(extract);
    ui->groupRange->setEnabled(true);
    m_totalLength = file->totalLength();
    // For notation one slider step is one beat, so the factor stays 1. The time branch below
    // replaces it.
    m_scale.setScale(1);

    if (isNotation()) {
        m_error = loadNotation();
        // Scores play through the score player: the whole score on the
        // transport, so that its position names a beat, the range alone below.
        ui->playControls->setScore(&m_score);
        ui->playControlsRange->setScore(&m_rangeScore);
    } else {
        ui->totalTime->setText(msecText(m_totalLength));
        // Time ranges need a length, so the handles may not meet. Notation uses NoCrossing,
        // because a range of one beat has both handles on the same index.
        ui->spanSlider->setHandleMovementMode(TSpanSlider::NoOverlapping);
        // The widest chart has one pixel per 10 ms, within 1000 and chartWidthLimit. The slider
        // factor grows with the length: 180000 ms gives a width of 18000 and int(1.62 + 1) = 2 ms
        // per step, while 5000 ms gives 1000 and a factor of 1. The added 1 keeps the factor from
        // reaching 0, by which positions are divided.
        const int tenth = m_totalLength / 10;
        m_maxChartWidth = std::min(tenth > 1000 ? tenth : 1000, chartWidthLimit);
        m_scale.setScale(int(double(m_maxChartWidth) * double(m_totalLength) / 2000000000.0 + 1.0));
        m_scale.setRange(0, m_totalLength);
        ui->spanSlider->setTickPosition(QSlider::NoTicks);
        ui->spanSlider->setSpan(extract->startPos / m_scale.factor(), extract->endPos / m_scale.factor());
        ui->startTime->setText(msecText(extract->startPos));
        ui->endTime->setText(msecText(extract->endPos));
        if (TProgramSettings *s = programSettings())
            m_progressInterval = s->play_progress_update_interval;
        updateRangeDuration();

        if (isAudio()) {
            // Audio on the main transport is played from a source built on each click in
            // on_playControls_playClicked, so the extract is taken off these controls. The range
            // controls keep it.
            ui->playControls->setSource(nullptr);
            ui->playControls->setEnabled(true);
            ui->playControls->setSkipBackVisible(true);
            ui->playControls->setSkipForwardVisible(true);
            setFocusPolicy(Qt::StrongFocus);
            // This is the form's own playback cursor in milliseconds, not QWidget::setCursor,
            // which it hides.
            setCursor(0);
            TTaskResult result;
            // One envelope point for each pixel of the widest chart is enough for every zoom
            // level.
            TWaveEnvelope envelope(std::min(m_maxChartWidth, envelopePointLimit));
            if (obtainEnvelope(envelope, result)) {
                ui->signalChart->setFixedWidth(m_maxChartWidth);
                ui->signalChart->setEnvelope(envelope);
                ui->signalChart->setStartPosMs(extract->startPos);
                ui->signalChart->setEndPosMs(extract->endPos);
                ui->btnRangeStart->setEnabled(m_editable);
                ui->btnRangeEnd->setEnabled(m_editable);
                ui->signalChart->show();
                ui->btnZoomIn->show();
                ui->btnZoomOut->show();
                ui->spanSlider->setDrawTickMarks(false);
                ui->spanSlider->setAttribute(Qt::WA_NoSystemBackground);
                ui->scrollArea->setMinimumHeight(ui->rangeLayout->spacing()
                                                 + ui->scrollArea->horizontalScrollBar()->sizeHint().height()
                                                 + ui->signalChart->minimumHeight()
                                                 + ui->spanSlider->sizeHint().height());
                // takeWidget hands the widget over undeleted and setWidget adopts it again, so the
                // scroll area works out its scroll bars afresh with the chart now shown.
                ui->scrollArea->setWidget(ui->scrollArea->takeWidget());
            } else {
                showError(tr("Could not load audio"), result);
                m_error = result.text();
            }
        }
    }

    // After a failed load the slider is collapsed to 0..0. NoCrossing lets both handles stand
    // there, m_updating keeps the extract's range from being overwritten, and storeEdits skips the
    // range while m_error is set.
    if (!m_error.isEmpty()) {
        m_beats.clear();
        ui->groupRange->setEnabled(false);
        ui->spanSlider->setHandleMovementMode(TSpanSlider::NoCrossing);
        ui->spanSlider->setRange(0, 0);
        ui->spanSlider->setSpan(0, 0);
        ui->totalTime->clear();
        ui->playControls->setSource(nullptr);
        ui->playControlsRange->setSource(nullptr);
    }
    setPreferredSize(10000, 10);
    setZoom(1.0f);
    ui->extractNumber->setText(tr("ID: %1").arg(extract->extractNum));
    m_updating = false;
    return m_error.isEmpty();
}

// Returns an empty string on success and a non-empty one on failure. The caller tests for
// emptiness, so a failure without a text of its own returns "x" as a marker.
QString TContentExtractEditor::loadNotation()
{
    TTaskResult result;
    QByteArray bytes;
    {
        // The block ends the task, and with it the progress window, before any error is shown. The
        // task is also the context object of the connection, so the lambda is disconnected when
        // the task goes.
        TLongRunningTask task(true, this, tr("Fetching media"), true, TProgressForm::animHourglass, 100);
        if (TContentFileStore *store = contentFileStore())
            connect(store, &TContentFileStore::transferProgress, &task,
                    [&task](qlonglong done, qlonglong total) { task.setProgressValueMaximum(int(done), int(total)); });
        bytes = m_file->fileData(result);
    }
    QString error;
    if (result.isOk()) {
        error = m_score.loadFromData(bytes);
    } else {
        showError(tr("Could not load notation"), result);
        error = result.text();
        if (error.isEmpty())
            error = QStringLiteral("x");
    }
    if (!error.isEmpty())
        return error;
    // Kept so that each playback of the range can start again from the whole score, since trimming
    // cuts the loaded copy.
    m_notationBytes = bytes;
    m_score.beatList(m_beats);
    if (m_beats.isEmpty())
        return QStringLiteral("x");
    const int last = m_beats.size() - 1;
    ui->totalTime->setText(beatText(last));

    int start = 0;
    // A start bar of 0 means the beginning of the score, and a start beat of 0 means beat 1. A
    // beat the score does not contain falls back to the beginning.
    if (m_extract->startPos != 0) {
        start = indexOfBeat(m_extract->startPos, m_extract->startBeat == 0 ? 1 : m_extract->startBeat);
        if (start < 0)
            start = 0;
    }
    int end;
    // An end bar of 0 means the end of the score, unless a beat is given and the score has an
    // anacrusis. Then the range is index 0 alone, which is why start is reset as well.
    if (m_extract->endPos == 0) {
        if (m_extract->endAfterBeat > 0 && m_score.anacrusisLength > 0)
            start = end = 0;
        else
            end = last;
    } else if (m_extract->endAfterBeat == 0) {
        // No end beat means the whole bar, found as the beat before the next bar's first. In 4/4
        // without an anacrusis, end bar 3 looks up 4:1 at index 12 and takes 11, which is 3:4. If
        // there is no next bar, the result is -1 and the last beat is used below.
        const int next = indexOfBeat(m_extract->endPos + 1, 1);
        end = next < 0 ? -1 : next - 1;
    } else {
        end = indexOfBeat(m_extract->endPos, m_extract->endAfterBeat);
    }
    if (end < 0)
        end = last;

    m_scale.setScale(1);
    ui->spanSlider->setHandleMovementMode(TSpanSlider::NoCrossing);
    ui->spanSlider->setRange(0, last);
    ui->spanSlider->setSpan(start, end);
    ui->startTime->setText(beatText(start));
    ui->endTime->setText(beatText(end));
    updateRangeDuration();
    return QString();
}

// Builds a new decoder over m_media and leaves it in m_source, fetching the file's bytes only if
// the buffer is empty. On false, result holds the error and m_source has no new decoder.
bool TContentExtractEditor::obtainSource(TTaskResult &result)
{
    result.clear();
    TAudioSystem *audio = TAudioSystem::instance();
    if (m_media.data().isEmpty()) {
        QByteArray bytes;
        {
            TLongRunningTask task(true, taskParent(), tr("Fetching media"), true, TProgressForm::animHourglass, 100);
            if (TContentFileStore *store = contentFileStore())
                connect(store, &TContentFileStore::transferProgress, &task,
                        [&task](qlonglong done, qlonglong total) { task.setProgressValueMaximum(int(done), int(total)); });
            bytes = m_file->fileData(result);
        }
        if (!result.isOk())
            return false;
        // The buffer accepts new data only while closed.
        m_media.close();
        m_media.setData(bytes);
        m_media.open(QIODevice::ReadOnly);
    } else {
        // The old decoder shares this buffer and has moved its read position, so it is removed and
        // the buffer rewound before a new one is created.
        m_media.seek(0);
        delete m_source.data();
        m_source.clear();
    }
    TMediaSource *source = audio ? audio->createSource(result, &m_media, this) : nullptr;
    auto *pcm = qobject_cast<TPcmSource *>(source);
    // A source of another kind cannot deliver samples and is deleted. Deleting null is harmless
    // when none was created.
    if (!pcm) {
        delete source;
        // Creation can fail without leaving a reason. The result must not stay ok then, because
        // callers take the error from it.
        if (result.isOk() && result.text().isEmpty())
            result.set(QString(), TTaskResult::etGeneralError);
        return false;
    }
    m_source = pcm;
    return true;
}

// Tries the cache first and decodes the sound only when that fails. The cached envelope is found
// by the file's uuid but accepted only if its stored hash still matches the content, so that
// replaced audio gets a new envelope.
bool TContentExtractEditor::obtainEnvelope(TWaveEnvelope &envelope, TTaskResult &result)
{
    const QString key = m_file->uuidText();
    TWaveEnvelope cached(envelope.envelopeLength());
    cached.setOriginalContentUuid(key);
    TContentFileStore *store = contentFileStore();
    // readFromCache has to come first in this condition, because it fills in the hash that the
    // later terms test.
    if (TDerivedDataItem::readFromCache(cached) && store && !cached.originalContentHash().isEmpty()
        && store->matchesHash(m_file->uuid, cached.originalContentHash())) {
        envelope = cached;
        return true;
    }
    if (!obtainSource(result))
        return false;
    bool ok;
    {
        TLongRunningTask task(true, taskParent(), tr("Calculating sound envelope"), true,
                              TProgressForm::animHourglass, 0);
        connect(m_source.data(), &TPcmSource::readProgress, &task, &TLongRunningTask::setProgressPercent);
        ok = envelope.computeFromSource(m_source.data(), true);
    }
    if (!ok) {
        // obtainSource left the result ok, so a decoding failure that sets no text needs an error
        // here for the caller to show.
        if (result.text().isEmpty())
            result.set(tr("The sound could not be decoded."), TTaskResult::etGeneralError);
        return false;
    }
    // Decoding has read the buffer. The hash must cover the content from its first byte, so the
    // buffer is rewound.
    m_media.seek(0);
    const QString hash = contentHash(&m_media, result);
    if (hash.isEmpty() || !result.isOk())
        return false;
    // The uuid and the hash are what the next lookup checks, so both must be set before the
    // envelope is written.
    envelope.setOriginalContentUuid(key);
    envelope.setOriginalContentHash(hash);
    TDerivedDataItem::writeToCache(envelope);
    return true;
}

// ---------------------------------------------------------------- positions

QString TContentExtractEditor::msecText(int ms)
{
    // Minutes are neither padded nor wrapped into hours. 83045 gives 1 minute, 23045 / 1000 = 23
    // seconds and 45 milliseconds, written "1:23.045".
    return QStringLiteral("%1:%2.%3")
        .arg(ms / 60000)
        .arg(ms % 60000 / 1000, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// Reads the format written by msecText and returns -1 for anything it rejects, so half-typed input
// counts as an error and not as another time. "1:23.045" gives 60000 + 23000 + 45 = 83045.
int TContentExtractEditor::readMsecText(const QString &text)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return -1;
    const int dot = text.indexOf(QLatin1Char('.'), colon + 1);
    if (dot < 0)
        return -1;
    int minutes = 0, seconds = 0, millis = 0;
    if (!readInt(text.left(colon), minutes) || minutes < 0)
        return -1;
    if (dot - colon - 1 != 2)
        return -1;
    if (!readInt(text.mid(colon + 1, 2), seconds) || seconds < 0 || seconds > 59)
        return -1;
    // Fewer than three digits are refused, since "1:23.45" would otherwise be read as 45 ms
    // instead of 450.
    if (text.mid(dot + 1, 3).trimmed().length() != 3)
        return -1;
    if (!readInt(text.mid(dot + 1), millis) || millis < 0 || millis > 999)
        return -1;
    // The sum is made in 64 bits because minutes have no upper limit: 35792 minutes are already
    // 2147520000 ms, more than an int holds.
    const qint64 value = qint64(minutes) * 60000 + seconds * 1000 + millis;
    return value > INT32_MAX ? -1 : int(value);
}

QString TContentExtractEditor::beatText(int index) const
{
    if (index < 0 || index >= m_beats.size())
        return QString();
    return QStringLiteral("%1:%2").arg(m_beats.at(index).bar).arg(m_beats.at(index).beat);
}

QString TContentExtractEditor::positionText(int position) const
{
    return isNotation() ? beatText(position) : msecText(position);
}

// Binary search, so m_beats must be ordered by bar and then by beat. lower_bound stops at the next
// larger entry when there is no match: 3:5 in a 4/4 score would land on 4:1, so the hit is
// compared again and -1 returned.
int TContentExtractEditor::indexOfBeat(int bar, int beat) const
{
    const auto less = [](const TNotationBeat &a, const TNotationBeat &b) {
        return a.bar != b.bar ? a.bar < b.bar : a.beat < b.beat;
    };
    TNotationBeat wanted;
    wanted.bar = bar;
    wanted.beat = beat;
    const auto it = std::lower_bound(m_beats.begin(), m_beats.end(), wanted, less);
    if (it == m_beats.end() || it->bar != bar || it->beat != beat)
        return -1;
    return int(it - m_beats.begin());
}

// The result is an index into m_beats, not a bar number. In 4/4 without an anacrusis "2:3" gives
// 6. Bar 0 is allowed because it names the pick-up bar.
int TContentExtractEditor::readBeatText(const QString &text) const
{
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return -1;
    int bar = 0, beat = 0;
    if (!readInt(text.left(colon), bar) || bar < 0 || !readInt(text.mid(colon + 1), beat) || beat < 0)
        return -1;
    return indexOfBeat(bar, beat);
}

// Gives the length of a range as bars:beats, with both ends included. In a score with a pick-up, a
// range from index 0 is measured from index 1, and index 0 alone counts as "1:0".
QString TContentExtractEditor::notationDuration(int lower, int upper) const
{
    int bars = 0, beats = 0;
    if (m_beats.isEmpty() || lower < 0 || upper >= m_beats.size())
        return QString();
    const bool pickUp = m_beats.first().bar == 0;
    int s = lower == 0 && pickUp ? lower + 1 : lower;
    if (lower == 0 && pickUp && upper == 0)
        return QStringLiteral("1:0");
    if (s > upper)
        return QStringLiteral("0:0");
    if (m_beats.at(s).bar == m_beats.at(upper).bar) {
        // Within one bar of 4/4, 2:2 to 2:4 gives 3 beats, "0:3". 2:1 to 2:4 gives 4, which fills
        // the bar and becomes "1:0".
        beats = m_beats.at(upper).beat - m_beats.at(s).beat + 1;
        if (beats >= m_beats.at(s).beats) {
            bars = 1;
            beats -= m_beats.at(s).beats;
        }
    } else {
        // The range is split into a partial first bar (head), whole bars and a partial last bar
        // (tail). In 4/4, 1:3 to 4:2 has a head of 2, two whole bars and a tail of 2. Head and
        // tail together fill another bar, so the result is "3:0".
        const int first = m_beats.at(s).beats;
        int head = 0, tail = 0;
        if (m_beats.at(s).beat != 1) {
            head = first - m_beats.at(s).beat + 1;
            s += head;
        }
        while (s <= upper) {
            // At least 1, so that the loop moves on even if an entry gives no beats for its bar.
            const int n = std::max(1, m_beats.at(s).beats);
            if (s + n - 1 > upper) {
                tail = upper - s + 1;
                break;
            }
            ++bars;
            s += n;
        }
        if (head > 0 && tail > 0) {
            // The two partial bars may differ in metre, so together they must fill the longer one
            // to count as a bar. In 4/4, 1:4 to 2:2 makes 1 + 2 = 3, which stays "0:3".
            const int larger = std::max(first, m_beats.at(upper).beats);
            if (head + tail >= larger) {
                ++bars;
                beats = head + tail - larger;
            } else {
                beats = head + tail;
            }
        } else {
            beats = head + tail;
        }
    }
    return QStringLiteral("%1:%2").arg(bars).arg(beats);
}

void TContentExtractEditor::updateRangeDuration()
{
    // The range is read from the slider, so callers must move the slider first.
    if (isNotation())
        ui->rangeDuration->setText(notationDuration(ui->spanSlider->lowerValue(), ui->spanSlider->upperValue()));
    else
        ui->rangeDuration->setText(msecText(m_scale.upperValue() - m_scale.lowerValue()));
}

// ---------------------------------------------------------------- range

void TContentExtractEditor::setStart(int position)
{
    // The position is a beat index or milliseconds. The flag stops the slider's signal from
    // calling back into this method, and its old value is restored, not simply cleared, in case a
    // caller already holds it.
    const bool was = m_updating;
    m_updating = true;
    ui->startTime->setText(positionText(position));
    if (isAudio())
        ui->signalChart->setStartPosMs(position);
    // Must come before storeStart, which reads the slider and not the parameter. A time is
    // therefore stored rounded to the scale: with a factor of 2, 1001 ms becomes step 500 and is
    // stored as 1000.
    ui->spanSlider->setLowerValue(position / m_scale.factor());
    m_startMoved = true;
    storeStart();
    updateRangeDuration();
    m_updating = was;
}

void TContentExtractEditor::setEnd(int position)
{
    const bool was = m_updating;
    m_updating = true;
    ui->endTime->setText(positionText(position));
    if (isAudio())
        ui->signalChart->setEndPosMs(position);
    ui->spanSlider->setUpperValue(position / m_scale.factor());
    m_endMoved = true;
    storeEnd();
    updateRangeDuration();
    m_updating = was;
}

void TContentExtractEditor::storeStart()
{
    if (!m_extract)
        return;
    if (isNotation()) {
        const int i = ui->spanSlider->lowerValue();
        if (i < 0 || i >= m_beats.size())
            return;
        // Compared first, so that setting the same start again does not mark the extract as
        // modified.
        if (m_extract->startPos != m_beats.at(i).bar || m_extract->startBeat != m_beats.at(i).beat) {
            m_extract->startPos = m_beats.at(i).bar;
            m_extract->startBeat = m_beats.at(i).beat;
            m_extract->modified = true;
        }
    } else {
        const int value = m_scale.lowerValue();
        if (m_extract->startPos != value) {
            m_extract->startPos = value;
            m_extract->modified = true;
        }
    }
}

void TContentExtractEditor::storeEnd()
{
    if (!m_extract)
        return;
    if (isNotation()) {
        const int i = ui->spanSlider->upperValue();
        if (i < 0 || i >= m_beats.size())
            return;
        const TNotationBeat &b = m_beats.at(i);
        // A range ending on the last beat of a bar is stored with end beat 0, the whole bar: 2:4
        // followed by 3:1 becomes bar 2, beat 0, while 2:3 keeps beat 3. The pick-up bar keeps its
        // beat, because loadNotation reads 0 and 0 as the end of the score. So does the score's
        // last beat, which has no next bar to compare with.
        const bool wholeBar = b.bar > 0 && i + 1 < m_beats.size() && m_beats.at(i + 1).bar > b.bar;
        const int after = wholeBar ? 0 : b.beat;
        if (m_extract->endPos != b.bar || m_extract->endAfterBeat != after) {
            m_extract->endPos = b.bar;
            m_extract->endAfterBeat = after;
            m_extract->modified = true;
        }
    } else {
        // Limited to the length of the sound, so that slider rounding cannot put the end behind
        // it.
        const int value = std::min(m_scale.upperValue(), m_totalLength);
        if (m_extract->endPos != value) {
            m_extract->endPos = value;
            m_extract->modified = true;
        }
    }
}

void TContentExtractEditor::on_spanSlider_lowerValueChanged(int)
{
    // The signal's argument is in slider steps, so the position is taken from m_scale, which gives
    // milliseconds or a beat index.
    if (!m_updating)
        setStart(m_scale.lowerValue());
}

void TContentExtractEditor::on_spanSlider_upperValueChanged(int)
{
    if (!m_updating)
        setEnd(m_scale.upperValue());
}

void TContentExtractEditor::setErrorProperty(QWidget *edit, bool error)
{
    // A style sheet rule that depends on a dynamic property is not evaluated again when the
    // property changes. Removing and reapplying the style makes the new state visible.
    edit->setProperty("error", error);
    edit->style()->unpolish(edit);
    edit->style()->polish(edit);
}

void TContentExtractEditor::on_startTime_textEdited(const QString &text)
{
    if (m_updating)
        return;
    // setStart rewrites the field in standard form. The typed text and the cursor are put back
    // afterwards so that the user can go on typing. Invalid text leaves the range as it was and is
    // only marked.
    const int cursor = ui->startTime->cursorPosition();
    int position;
    bool valid;
    if (isNotation()) {
        position = readBeatText(text);
        // Start and end may share a beat in a score, but a time range must not be empty, hence the
        // strict comparison in the other branch.
        valid = position >= 0 && position <= ui->spanSlider->upperValue();
    } else {
        position = readMsecText(text);
        valid = position >= 0 && position <= m_totalLength && position < m_scale.upperValue();
    }
    // Set before the other field is checked again. Each handler calls the other only while that
    // one is marked wrong, so clearing this mark first keeps the two from calling each other
    // without end.
    ui->startTime->setProperty("error", !valid);
    if (valid) {
        setStart(position);
        ui->startTime->setText(text);
        ui->startTime->setCursorPosition(cursor);
        // A new start can make an end valid that was refused before, for instance one that lay in
        // front of the old start.
        if (ui->endTime->property("error").toBool())
            on_endTime_textEdited(ui->endTime->text());
    }
    setErrorProperty(ui->startTime, !valid);
}

void TContentExtractEditor::on_endTime_textEdited(const QString &text)
{
    if (m_updating)
        return;
    const int cursor = ui->endTime->cursorPosition();
    int position;
    bool valid;
    if (isNotation()) {
        position = readBeatText(text);
        // No upper check is needed, since readBeatText returns only indices that exist in m_beats.
        valid = position >= 0 && position >= ui->spanSlider->lowerValue();
    } else {
        position = readMsecText(text);
        valid = position >= 0 && position <= m_totalLength && position > m_scale.lowerValue();
    }
    ui->endTime->setProperty("error", !valid);
    if (valid) {
        setEnd(position);
        ui->endTime->setText(text);
        ui->endTime->setCursorPosition(cursor);
        if (ui->startTime->property("error").toBool())
            on_startTime_textEdited(ui->startTime->text());
    }
    setErrorProperty(ui->endTime, !valid);
}

void TContentExtractEditor::on_btnRangeStart_clicked()
{
    // The position is the beat being played, the audio cursor or, for other types, the playing
    // time. The first and last are -1 while no position is known.
    const int position = isNotation() ? m_currentBeat : isAudio() ? m_cursor : m_playPosition;
    if (position < 0)
        return;
    // A start behind the current end pushes the end along first, because the slider does not let
    // its handles cross. In a score the range then shrinks to that one beat.
    const int upper = isNotation() ? ui->spanSlider->upperValue() : m_scale.upperValue();
    if (position > upper)
        setEnd(position);
    setStart(position);
}

void TContentExtractEditor::on_btnRangeEnd_clicked()
{
    const int position = isNotation() ? m_currentBeat : isAudio() ? m_cursor : m_playPosition;
    if (position < 0)
        return;
    const int lower = isNotation() ? ui->spanSlider->lowerValue() : m_scale.lowerValue();
    // Mirrors the start button: an end in front of the current start moves the start first.
    if (position < lower)
        setStart(position);
    setEnd(position);
}

// ---------------------------------------------------------------- zoom

void TContentExtractEditor::on_btnZoomIn_clicked()
{
    ui->signalChart->forceRedraw();
    setZoom(m_zoom * 1.5f);
}

void TContentExtractEditor::on_btnZoomOut_clicked()
{
    ui->signalChart->forceRedraw();
    // Takes back one step of zooming in. setZoom stops at 1, so rounding cannot make the chart
    // narrower than the view.
    setZoom(m_zoom * 0.6666667f);
}

void TContentExtractEditor::setZoom(float zoom)
{
    // Zoom 1 fits the chart to the view. A scroll area 802 wide leaves 800, so zoom 1.5 asks for a
    // chart of 1200 pixels, limited to m_maxChartWidth.
    zoom = std::max(zoom, 1.0f);
    const int viewWidth = std::max(1, ui->scrollArea->width() - 2);
    int width = int(float(viewWidth) * zoom);
    if (width > m_maxChartWidth) {
        width = m_maxChartWidth;
        zoom = float(m_maxChartWidth / viewWidth);
    }
    m_zoom = zoom;
    // isVisibleTo also holds while the form itself is still hidden, so the chart gets its width
    // when setExtract runs before the form is shown.
    if (isAudio() && ui->signalChart->isVisibleTo(this)) {
        ui->signalChart->setFixedWidth(width);
        centreView(width);
    }
    ui->btnZoomOut->setEnabled(m_zoom > 1.0f);
    ui->btnZoomIn->setEnabled(width < m_maxChartWidth);
}

// Scrolls so that the cursor is in the middle. With the cursor at 0 the start of the range is
// used, and if that is 0 too, the middle of the present view is kept. At 45000 of 180000 ms on a
// chart of 1200 pixels, x is 300.
void TContentExtractEditor::centreView(int chartWidth)
{
    if (m_totalLength <= 0)
        return;
    QScrollBar *bar = ui->scrollArea->horizontalScrollBar();
    ui->scrollArea->widget()->adjustSize();
    const int page = bar->pageStep();
    int x = int(double(m_cursor) / m_totalLength * chartWidth);
    if (x == 0)
        x = int(double(m_scale.lowerValue()) / m_totalLength * chartWidth);
    if (x == 0)
        x = bar->value() + page / 2;
    // The range is set by hand because setValue clips to it, and the old range still belongs to
    // the previous chart width.
    bar->setRange(0, std::max(0, chartWidth - page));
    bar->setValue(std::max(0, x - page / 2));
    ui->scrollArea->ensureVisible(x, ui->signalChart->height() / 2, page / 3, 50);
}

void TContentExtractEditor::followPlayback(int ms)
{
    if (m_totalLength <= 0)
        return;
    QScrollBar *bar = ui->scrollArea->horizontalScrollBar();
    const int page = bar->pageStep();
    const int x = int(double(ms) / m_totalLength * ui->signalChart->width());
    // Sliding keeps the play position in the middle. Otherwise the view turns like a page once the
    // position enters its last tenth: with a page of 800 scrolled to 0, x = 721 passes 720 and the
    // view moves to 641, leaving the position a tenth from the left.
    if (m_slidingScroll)
        bar->setValue(x - page / 2);
    else if (x < bar->value() || x > bar->value() + page - page / 10)
        bar->setValue(x - page / 10);
}

void TContentExtractEditor::resizeEvent(QResizeEvent *event)
{
    // Zoom is relative to the width of the view, so the chart has to be fitted again whenever that
    // changes.
    setZoom(m_zoom);
    TKorvunForm::resizeEvent(event);
}

// ---------------------------------------------------------------- transport

void TContentExtractEditor::setCursor(int ms)
{
    // m_cursor is where audio playback starts and where the display returns when it ends. The
    // running position is kept apart in m_playPosition.
    m_cursor = ms;
    ui->signalChart->setPlayPositionMs(ms);
    ui->currentTime->setText(msecText(ms));
}

void TContentExtractEditor::on_playControls_playClicked()
{
    if (isAudio()) {
        TTaskResult result;
        // Each click gets a fresh source, because the previous one has been read. It plays from
        // the cursor to the end of the sound, not just the extract's range.
        if (obtainSource(result)) {
            m_source->setPlayRange(m_cursor, m_totalLength);
            ui->playControls->setPlayer(m_source.data());
        } else {
            ui->playControls->setPlayer(nullptr);
        }
    }
    m_lastProgress = 0;
}

void TContentExtractEditor::on_playControls_stopClicked()
{
    if (!isAudio())
        return;
    // During playback the chart shows the position reached, so taking it as the cursor lets the
    // next play go on from there.
    setCursor(ui->signalChart->playPositionMs());
}

void TContentExtractEditor::on_playControls_backClicked() { setCursor(0); }

void TContentExtractEditor::on_playControls_forwardClicked() { setCursor(m_totalLength); }

void TContentExtractEditor::signalChartClicked(int msecPos, QMouseEvent *)
{
    setCursor(msecPos);
    m_lastProgress = 0;
    if (ui->playControls->isPlaying())
        ui->playControls->restart();
}

void TContentExtractEditor::on_playControlsRange_playClicked()
{
    m_lastProgress = 0;
    if (!isNotation() || !m_extract)
        return;
    // trimToRange cuts the score it works on, so the whole score is loaded again first. The
    // extract already holds the latest range, since setStart and setEnd store each move.
    m_rangeScore.loadFromData(m_notationBytes);
    m_rangeScore.trimToRange(m_extract->startPos, m_extract->endPos, m_extract->startBeat, m_extract->endAfterBeat);
}

void TContentExtractEditor::on_signalChart_spaceBarEvent() { ui->playControls->togglePlay(); }

void TContentExtractEditor::on_signalChart_startPosChanged(int) {}

void TContentExtractEditor::on_signalChart_endPosChanged(int) {}

void TContentExtractEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        ui->playControls->togglePlay();
        event->accept();
        return;
    }
    // Escape and Return reach no dialog handling: the window closes only by its close button.
    QWidget::keyPressEvent(event);
}

void TContentExtractEditor::wavePlayProgress(uint msecsElapsed, int progressType)
{
    m_playPosition = int(msecsElapsed);
    TAudioSystem *audio = TAudioSystem::instance();
    if (audio && audio->isWavePlaying() && m_playPosition <= m_totalLength) {
        // Reports closer than the interval to the last one shown are dropped: with 1000 shown and
        // an interval of 50, 1049 is skipped and 1050 drawn. A position before the last one
        // passes, so a jump backwards shows at once.
        if (m_playPosition >= m_lastProgress && m_playPosition < m_lastProgress + m_progressInterval)
            return;
        if (progressType == 1) {
            ui->currentTime->setText(msecText(m_playPosition));
            ui->signalChart->setPlayPositionMs(m_playPosition);
            followPlayback(m_playPosition);
        }
        m_lastProgress = m_playPosition;
        return;
    }
    // Reached when nothing is playing or the position lies past the end. The -1 tells the range
    // buttons that there is no position, and the display goes back to the cursor.
    m_playPosition = -1;
    ui->signalChart->setPlayPositionMs(m_cursor);
    ui->currentTime->setText(msecText(m_cursor));
}

int TContentExtractEditor::beatIndexAtTicks(int ticks) const
{
    // Player ticks count 256 to the crotchet, score ticks 2400; the
    // anacrusis bar lasts only as long as the anacrusis.
    if (ticks < 0 || m_beats.isEmpty())
        return -1;
    // 9600 / 1024 equals 2400 / 256. In 4/4 with crotchet beats, no anacrusis and no offset, 1536
    // player ticks become 14400. The first bar ends at 9600, the remaining 4800 are two beats, and
    // the result is the index of 2:3.
    const qint64 position = qint64(ticks) * 9600 / 1024 + m_score.playOffset;
    const bool pickUp = m_score.anacrusisLength > 0;
    qint64 start = 0;
    for (int i = 0; i < m_score.barCount(); ++i) {
        const TNotationBar *b = m_score.barAt(i);
        const int length = i == 0 && pickUp ? m_score.anacrusisLength : b->length();
        if (position < start + length) {
            const int beatTicks = b->beatUnitTicks();
            if (beatTicks <= 0)
                return -1;
            const int inBar = int((position - start) / beatTicks);
            // Beats of the pick-up bar are counted on from the number of its first entry, which
            // need not be 1.
            if (i == 0 && pickUp)
                return indexOfBeat(0, m_beats.first().beat + inBar);
            // With an anacrusis the pick-up is bar 0, so the loop index is already the bar number.
            // Without one, numbering starts at 1.
            return indexOfBeat(pickUp ? i : i + 1, inBar + 1);
        }
        start += length;
    }
    return -1;
}

void TContentExtractEditor::midiPlayProgress(int ticks)
{
    // Audio has its own cursor and chart, so reports from the MIDI player must not change its time
    // or range buttons.
    if (isAudio())
        return;
    TAudioSystem *audio = TAudioSystem::instance();
    TMidiPlay *player = audio ? audio->midiPlay() : nullptr;
    const bool playing = player && player->isPlaying();
    bool known = false;
    if (isNotation()) {
        // Cleared on each report, so that on_btnRangeStart_clicked and on_btnRangeEnd_clicked
        // cannot use a beat from earlier playback.
        m_currentBeat = -1;
        if (playing)
            m_currentBeat = beatIndexAtTicks(ticks);
        known = m_currentBeat >= 0;
        if (known)
            ui->currentTime->setText(beatText(m_currentBeat));
    } else {
        m_playPosition = -1;
        if (playing) {
            const int ms = player->ticksToMsecs(ticks);
            if (ms <= m_totalLength)
                m_playPosition = ms;
        }
        known = m_playPosition >= 0;
        if (known)
            ui->currentTime->setText(msecText(m_playPosition));
    }
    if (!known)
        ui->currentTime->clear();
    // Without an audio cursor the range buttons have a position to take only during playback, so
    // they are enabled just while one is known.
    ui->btnRangeStart->setEnabled(known && m_editable);
    ui->btnRangeEnd->setEnabled(known && m_editable);
}

// ---------------------------------------------------------------- closing

void TContentExtractEditor::storeEdits()
{
    // A locked extract must stop here, as its description field holds the expanded text and not
    // the stored one.
    if (!m_extract || !m_editable)
        return;
    TContentExtract *x = m_extract;
    const QString name = ui->extractName->text();
    if (x->name != name) {
        x->name = name;
        x->modified = true;
    }
    const QString description = ui->description->toPlainText();
    if (x->description != description) {
        x->description = description;
        x->modified = true;
    }
    const QString tags = ui->tags->toPlainText();
    if (x->tags != tags) {
        x->tags = tags;
        x->modified = true;
    }
    ui->musicalContent->applyTo();
    // Only what the user moved: a range read back from the slider would be
    // rounded to its scale and rewrite an inner bar's last beat as 0.
    if (m_error.isEmpty()) {
        if (m_startMoved)
            storeStart();
        if (m_endMoved)
            storeEnd();
    }
}

void TContentExtractEditor::closeEvent(QCloseEvent *event)
{
    // Playback is stopped first, since the audio source and both scores belong to this form.
    // Closing then stores the edits, with no way here to discard them.
    if (TAudioSystem *audio = TAudioSystem::instance())
        audio->stopAll();
    storeEdits();
    accept();
    TKorvunForm::closeEvent(event);
}

void TContentExtractEditor::on_btnHelp_clicked()
{
    if (isNotation())
        THelpSystem::instance()->showHelp(QStringLiteral("/admin/library_extract_notation.html"));
    else if (isAudio())
        THelpSystem::instance()->showHelp(QStringLiteral("/admin/library_extract_audio.html"));
}

void TContentExtractEditor::showEvent(QShowEvent *event)
{
    // Uses the preferred size set by setExtract, which should therefore run before the form is
    // shown.
    fitToMainWindow(this, parentWidget() ? parentWidget()->window() : nullptr, preferredSize(), 20);
    TKorvunForm::showEvent(event);
}
