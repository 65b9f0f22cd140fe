/*
 * Shows a score in a scroll area and joins its input, painting and child widgets to the score
 * logic in TNotationScore. An event filter on the canvas turns mouse, key and paint events into
 * score calls. A layout first measures the widgets that need room, lets the score arrange itself,
 * then sizes the canvas and moves answer boxes, chord frames and buttons to match. The note
 * palette and the input prompt are kept in step through signals. Score positions are in score
 * units and widget positions in pixels, so values are converted wherever the two meet.
 */
#include "notation/editor/notation.h"

#include "widgets/chords/chordwidgets.h"
#include "widgets/chords/jazzchordframe.h"

#include "widgets/forms.h"
#include "widgets/progress.h"
#include "notation/canvasqt.h"
#include "notation/editor/buttonimageregistry.h"
#include "notation/musicfont.h"
#include "notation/io/notationdocument.h"
#include "notation/editor/notepalette.h"
#include "notation/editor/partlabelbuttons.h"
#include "sound/midi/midiplay.h"
#include "notation/system.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/eventdivision.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/prompt.h"
#include "notation/symbols/voice.h"
#include "widgets/dialogs/inputtuplet.h"
#include "widgets/labelwidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QToolButton>
#include <QStyle>
#include <QWindow>

#include <cmath>

namespace {

const char* const playIndicatorImage = ":/images/notation_play_indicator.png";

// Pixels of the view to score units, halves away from zero.
int toScoreUnits(int pixels, int zoom)
{
    // A zoom of 0 counts as 100 percent, which also avoids dividing by zero. At zoom 200, 150
    // pixels become 75 units, and 5 pixels become 2.5, rounded to 3.
    const int z = zoom == 0 ? 100 : zoom;
    return int(std::lround(double(pixels) * 100.0 / z));
}

} // namespace

// Stands outside the anonymous namespace because Q_INIT_RESOURCE declares an external function and
// can't be used inside a namespace.
static void initNotationEditorResources() { Q_INIT_RESOURCE(notationeditor); }

TNotation::TNotation(QWidget* parent) : QScrollArea(parent), TNotationScore(this)
{
    // Resources, music font and button images are set up before setCanvas(), which already runs a
    // layout that may need them.
    initNotationEditorResources();
    initialiseMusicFont();
    TfrmNotePalette::setTupletAsker(&TfrmInputTuplet::ask);
    TNotationDocument::install();
    installButtonImageRegistry();
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setBackgroundRole(QPalette::Base);
    setViewportMargins(margin, margin, margin, margin);
    auto* c = new QWidget(this);
    c->setGeometry(0, 0, 10, 10);
    c->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCanvas(c);
}

TNotation::~TNotation()
{
    // The palette can outlive this view and must not signal into it while it is being torn down.
    if (m_notePalette)
        disconnect(m_notePalette, nullptr, this, nullptr);
}

void TNotation::setCanvas(QWidget* c)
{
    // Chord frames and answer boxes are children of the old canvas. The boxes are only forgotten
    // here, because setWidget() deletes the previous widget together with its children.
    deleteChordWidgets();
    m_editBoxOptions.boxes.clear();
    m_canvas = c;
    c->setFocusPolicy(Qt::StrongFocus);
    c->setMouseTracking(true);
    c->installEventFilter(this);
    // The viewport stays the same when the canvas changes; installing the same filter again
    // doesn't make it run twice.
    viewport()->installEventFilter(this);
    setWidget(c);
    relayout();
    updateChordSymbolTexts();
    updateChordWidgets();
    // Comes last, so that the play sign is raised above the canvas just set.
    placePlayIndicator();
}

int TNotation::unzoomed(int pixels) const { return toScoreUnits(pixels, zoom); }

// ---- Events

bool TNotation::offerKeyToPalette(QKeyEvent* e)
{
    // A hidden palette gets no keys, so shortcuts don't change a note choice the user can't see.
    if (!isEnabled() || !m_notePalette || m_notePalette->isHidden())
        return false;
    if (!m_notePalette->offerKey(e))
        return false;
    e->accept();
    return true;
}

bool TNotation::eventFilter(QObject* watched, QEvent* e)
{
    // Returning true ends the handling of an event here. Canvas events not listed, such as a mouse
    // press, and keys the palette declines go on to the scroll area.
    if (watched == m_canvas && m_canvas) {
        switch (e->type()) {
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(e);
            // The hover position is refreshed first, because click() acts on what lies under the
            // pointer and no move event need have come before the release.
            mouseMove(me->x(), me->y());
            click();
            return true;
        }
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(e);
            mouseMove(me->x(), me->y());
            return true;
        }
        case QEvent::KeyPress:
            if (offerKeyToPalette(static_cast<QKeyEvent*>(e)))
                return true;
            break;
        case QEvent::Leave:
            leave();
            return true;
        case QEvent::Paint:
            paintCanvas();
            return true;
        default:
            break;
        }
    } else if (watched == viewport() && e->type() == QEvent::Resize) {
        // The play sign is a child of the view, not of the canvas, so it must be moved whenever
        // the visible width changes.
        placePlayIndicator();
    } else if (e->type() == QEvent::Paint && m_tapLegend && watched == m_tapLegend.data()) {
        // the event type first: a legend being deleted is no label any more
        paintTapLegend();
        return true;
    }
    return QScrollArea::eventFilter(watched, e);
}

bool TNotation::event(QEvent* e)
{
    // Catches keys that arrive while the view itself has the focus; eventFilter() handles those
    // sent to the canvas.
    if (e->type() == QEvent::KeyPress && offerKeyToPalette(static_cast<QKeyEvent*>(e)))
        return true;
    // Fills the strip that the viewport margins leave free, so it has the same background as the
    // score.
    if (e->type() == QEvent::Paint && !testAttribute(Qt::WA_NoSystemBackground)) {
        QPainter p(this);
        p.fillRect(contentsRect(), palette().brush(QPalette::Current, backgroundRole()));
    }
    return QScrollArea::event(e);
}

void TNotation::paintCanvas()
{
    QPainter painter(m_canvas);
    TCanvasQt canvas(&painter);
    // Scroll bars count pixels while paint() takes score units, and only the visible part is
    // passed on. At zoom 200, a scroll value of 300 and a height of 400 give the range 150 to 350.
    const int top = unzoomed(verticalScrollBar()->value());
    const int left = unzoomed(horizontalScrollBar()->value());
    paint(&canvas, top, top + unzoomed(height()), left, left + unzoomed(width()));
}

void TNotation::resizeEvent(QResizeEvent* e)
{
    // Tells layout() not to call updateGeometry(), which would ask the parent for a new size in
    // the middle of a resize.
    m_inResize = true;
    relayout();
    QScrollArea::resizeEvent(e);
    m_inResize = false;
}

// ---- Sizes

QSize TNotation::sizeHint() const { return QSize(20, 20); }

QSize TNotation::minimumSizeHint() const
{
    QSize size = QScrollArea::minimumSizeHint();
    if (autoResizeView && systemCount() > 0) {
        size.setHeight(requiredHeight(!horizontalScrollBar()->isHidden()));
        // With njMulti the width stays at the scroll area's own minimum, and only the height
        // follows the contents.
        if (justified != njMulti)
            size.setWidth(requiredWidth(!verticalScrollBar()->isHidden()));
    }
    return size;
}

// Adds the frame on both sides and, if asked, the scroll bar. A content height of 300 with a frame
// of 1 and a bar of 16 gives 318, or 328 on a screen with a pixel ratio above 1.
int TNotation::requiredHeight(bool withScrollBar) const
{
    int h = contentHeight() + 2 * frameWidth();
    if (withScrollBar && horizontalScrollBar())
        h += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (devicePixelRatio() > 1.0)
        h += 10;
    return h;
}

int TNotation::requiredWidth(bool withScrollBar) const
{
    int w = contentWidth() + 2 * frameWidth();
    if (withScrollBar && verticalScrollBar())
        w += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (devicePixelRatio() > 1.0)
        w += 10;
    return w;
}

// ---- Hooks

void TNotation::measureWidgetsForLayout()
{
    // The bars space their chord symbols and the first system keeps room for part buttons
    // by the widths of the widgets shown there.
    pruneChordFrames();
    // Runs before the score is arranged, because the widths stored here decide how far apart the
    // bars' contents are placed.
    for (int i = 0; i < barCount(); ++i) {
        TNotationBar* b = barAt(i);
        for (int k = 0; k < b->chordCount(); ++k) {
            TNotationBarChord* c = b->chord(k);
            if (!chordFrame(c))
                chordAdded(c);
            TChordFrame* frame = chordFrame(c);
            if (!frame) {
                // Without a frame, for instance when there is no canvas yet, the chord takes up no
                // widget width.
                c->widgetWidth = 0;
                continue;
            }
            if (frame->chord() != c->text)
                frame->setChord(c->text);
            frame->setSelected(c->selected);
            // The frame is measured in pixels but the layout counts in score units, so the width
            // is converted. The minimum of 20 pixels matches the one afterLayout() uses when it
            // sizes the frame.
            c->widgetWidth = unzoom(std::max(20, frame->minimumSizeHint().width()));
        }
    }
    for (int p = 0; p < partCount(); ++p) {
        const TPartLabelButtons* b = partButtons(p);
        // Missing or hidden buttons count as 0, so the first system keeps no room for them.
        partAt(p)->labelWidgetWidth = b && !b->isHidden() ? unzoom(b->width()) : 0;
    }
}

// The order is fixed: widget widths go in before the score is arranged, and the boxes are placed
// after it, when the events have their positions. Either result pointer may be null.
void TNotation::layout(int* height, int* width)
{
    viewHeight = viewport()->height();
    viewWidth = viewport()->width();
    measureWidgetsForLayout();
    int h = 0;
    int w = 0;
    TNotationScore::layout(&h, &w);
    // At least 1 by 1 pixel, so an empty score still leaves a usable canvas.
    if (m_canvas)
        m_canvas->setFixedSize(std::max(w, 1), std::max(h, 1));
    // Vertical alignment only shows when the score is lower than the viewport, so a taller score
    // leaves the last setting alone.
    if (h < viewHeight) {
        const Qt::Alignment vertical = systemsValign == nvaTop ? Qt::AlignTop
            : systemsValign == nvaBottom                       ? Qt::AlignBottom
                                                               : Qt::AlignVCenter;
        setAlignment(Qt::AlignLeft | vertical);
    }
    if (!m_inResize && autoResizeView)
        updateGeometry();
    positionEditBoxes();
    if (height)
        *height = h;
    if (width)
        *width = w;
}

void TNotation::repaint()
{
    // Only schedules the painting; it happens later, when the paint event reaches eventFilter().
    if (m_canvas)
        m_canvas->update();
}

void TNotation::placePrompt(int x, int y)
{
    TNotationScore::placePrompt(x, y);
    const TNotationPart* part = hover.part;
    if (!promptFollowsDurations || !m_notePalette || !part || !(part->voice1Editable || part->voice2Editable))
        return;
    // Only a change of permissions moves the voice check, so a chosen voice 2 survives moves within the part.
    const TNotePaletteButtons enabled = m_notePalette->buttons();
    // The comparison also keeps the palette from being set again on each pointer move.
    if (enabled.hasVoiceButton(1) != part->voice1Editable || enabled.hasVoiceButton(2) != part->voice2Editable)
        m_notePalette->setVoicesEnabled(part->voice1Editable, part->voice2Editable);
}

void TNotation::setPromptDuration(int durationType, int dots)
{
    // With a palette the duration takes a detour: the palette changes its selection, and its
    // selectionChanged signal updates the prompt through NotePaletteSelectionChanged(). The flag
    // sends a call that arrives during that change straight to the score, so the two don't call
    // each other endlessly.
    if (m_notePalette && !m_settingDuration) {
        m_settingDuration = true;
        m_notePalette->setSelection(durationType, dots);
        m_settingDuration = false;
        return;
    }
    TNotationScore::setPromptDuration(durationType, dots);
}

double TNotation::devicePixelRatio() const
{
    // A window has no native handle until it has been created; until then the application's ratio
    // is used.
    if (const QWidget* w = window())
        if (const QWindow* handle = w->windowHandle())
            return handle->devicePixelRatio();
    return qApp->devicePixelRatio();
}

void TNotation::clear()
{
    // The frames are keyed by pointers to the bars' chords, so they are dropped before the score
    // deletes those chords.
    deleteChordWidgets();
    for (const QPointer<TPartLabelButtons>& b : qAsConst(m_partButtons))
        delete b.data();
    m_partButtons.clear();
    delete m_jazzRowButtons.data();
    delete m_figuredRowButtons.data();
    m_partActive.clear();
    m_partGreyed.clear();
    TNotationScore::clear();
    deleteEditBoxes();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void TNotation::reset()
{
    TNotationScore::reset();
    // Only forgets the label, which belongs to the caller. eventFilter() no longer recognises it,
    // so it paints itself again.
    m_tapLegend = nullptr;
    m_playIndicatorVisible = true;
}

void TNotation::setMargin(int m)
{
    // The same margin goes to the viewport and to the score, which keeps both in agreement.
    setViewportMargins(m, m, m, m);
    TNotationScore::setMargin(m);
}

void TNotation::click()
{
    // A disabled view neither edits nor reports clicks. The signal comes after the score has dealt
    // with the click, so receivers see the new state.
    if (!isEnabled())
        return;
    TNotationScore::click();
    emit Clicked();
}

void TNotation::mouseMove(int x, int y)
{
    if (!isEnabled())
        return;
    // The boxes' band is never a staff under the pointer.
    if (inAnswerBand(y)) {
        leave();
        return;
    }
    TNotationScore::mouseMove(x, y);
}

bool TNotation::inAnswerBand(int y) const
{
    const TNotationEditBoxOptions& o = m_editBoxOptions;
    if (o.boxes.isEmpty() || o.rows < 1)
        return false;
    const int extent = o.reservedExtent();
    for (int s = 0; s < systemCount(); ++s) {
        // Placement 1 puts the band at the bottom of the system, otherwise it begins at the top.
        // The end is exclusive: a top of 100 and an extent of 40 cover y from 100 to 139.
        const int top = o.placement == 1 ? systemBottom(s) - extent : systemTop(s);
        if (y >= top && y < top + extent)
            return true;
    }
    return false;
}

void TNotation::beginHitTest(int x, int y)
{
    TNotationScore::beginHitTest(x, y);
    // Records which view the pointer is in, after the base class has begun the test.
    hover.view = this;
}

int TNotation::answerBandExtent() const
{
    if (m_editBoxOptions.boxes.isEmpty())
        return 0;
    const int extent = m_editBoxOptions.reservedExtent();
    // The sign carries the side: negative for boxes below the system, positive for boxes above,
    // and 0 without boxes.
    return m_editBoxOptions.placement == 1 ? -extent : extent;
}

void TNotation::setMouseMode(int mode, bool clearSelection)
{
    TNotationScore::setMouseMode(mode, clearSelection);
    if (mode == nmmSelectToPlay) {
        // Made on first use, then only shown and hidden as the mode changes, so the signal is
        // connected once.
        if (!m_playIndicator) {
            m_playIndicator = new TLabelWidget(this);
            m_playIndicator->setObjectName(QStringLiteral("playIndicator"));
            m_playIndicator->setImage(QString::fromLatin1(playIndicatorImage));
            // a click on the play sign plays the whole score, as a click on the staff plays its part
            m_playIndicator->setCursor(Qt::PointingHandCursor);
            m_playIndicator->setToolTip(tr("Click to play"));
            connect(m_playIndicator, &TLabelWidget::clicked, this, [this]() { playAll(); });
            m_playIndicator->adjustSize();
        }
        placePlayIndicator();
        m_playIndicator->setVisible(m_playIndicatorVisible);
    } else if (m_playIndicator) {
        m_playIndicator->hide();
    }
}

void TNotation::placePlayIndicator()
{
    if (!m_playIndicator || !m_playIndicatorVisible)
        return;
    // Puts the sign in the upper right corner. A viewport width of 500, a margin of 10 and a sign
    // 32 wide give x = 500 + 20 - 32 - 1 = 487.
    m_playIndicator->move(viewport()->contentsRect().width() + 2 * margin - m_playIndicator->width() - 1, 4);
    // A viewport set after the sign would cover it and take its clicks.
    m_playIndicator->raise();
}

void TNotation::setPlayIndicatorVisible(bool on)
{
    // Remembered even when the sign doesn't exist or the mode is another one; setMouseMode()
    // applies it later.
    m_playIndicatorVisible = on;
    if (m_playIndicator && mouseMode == nmmSelectToPlay) {
        placePlayIndicator();
        m_playIndicator->setVisible(on);
    }
}

QString TNotation::importMusicXmlCompressed(QIODevice* device, const TKey& key)
{
    // The task object lives until the function returns and so spans the whole import. Its first
    // argument is true only above 102400 bytes; a null device counts as small.
    TLongRunningTask task(device && device->size() > 102400, this, tr("Loading file"), true, 0, 0);
    return TNotationScore::importMusicXmlCompressed(device, key);
}

QString TNotation::importMusicXml(QIODevice* device, const TKey& key)
{
    TLongRunningTask task(device && device->size() > 512000, this, tr("Loading file"), true, 0, 0);
    return TNotationScore::importMusicXml(device, key);
}

void TNotation::notesEdited()
{
    TNotationScore::notesEdited();
    // Tie and tuplet hold for one entry only, so they are cleared in both the palette and the
    // prompt after an edit.
    if (m_notePalette)
        m_notePalette->clearTieAndTuplet();
    if (prompt->hasTuplet() || prompt->showTieHint) {
        prompt->clearTuplet();
        prompt->showTieHint = false;
        // Repeats the hover at the last pointer position, so the prompt appears without tie and
        // tuplet before the mouse moves. A negative mouseX means there is no such position.
        if (hover.mouseX >= 0)
            hoverAt(hover.mouseX, hover.mouseY);
    }
}

void TNotation::scrollTo(int x, int y)
{
    // Returns early when nothing moves, which spares updating every child widget.
    if (verticalScrollBar()->value() == y && horizontalScrollBar()->value() == x)
        return;
    verticalScrollBar()->setValue(y);
    horizontalScrollBar()->setValue(x);
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* w : children)
        w->update();
}

void TNotation::setEventMinWidths(int value, bool left, bool right, int part, int voice)
{
    TNotationScore::setEventMinWidths(value, left, right, part, voice);
    for (const QList<QWidget*>& row : qAsConst(m_editBoxOptions.boxes)) {
        for (QWidget* box : row) {
            box->setMinimumWidth(value);
            box->resize(value, box->height());
        }
    }
}

// ---- Chord symbols

TNotationBarChord* TNotation::chordSelected(int barIndex, TNotationBarChord* chord)
{
    // Sends the signal only if a chord was found or made, and hands the pointer through so that
    // callers can return it directly.
    if (chord)
        emit BarChordSelected(barIndex, chord);
    return chord;
}

TNotationBarChord* TNotation::selectFiguredChord()
{
    // Read before the call, since selecting a chord may change what is hovered; the signal must
    // name the bar that was under the pointer.
    const int barIndex = hover.barIndex;
    return chordSelected(barIndex, TNotationScore::selectFiguredChord());
}

TNotationBarChord* TNotation::selectJazzChord()
{
    const int barIndex = hover.barIndex;
    return chordSelected(barIndex, TNotationScore::selectJazzChord());
}

TNotationBarChord* TNotation::addFiguredChord()
{
    const int barIndex = hover.barIndex;
    return chordSelected(barIndex, TNotationScore::addFiguredChord());
}

TNotationBarChord* TNotation::addJazzChord()
{
    const int barIndex = hover.barIndex;
    return chordSelected(barIndex, TNotationScore::addJazzChord());
}

void TNotation::selectBarChord(int barIndex, int barOffset, bool jazz, bool scrollIntoView)
{
    TNotationBarChord* chord = selectChord(barIndex, barOffset, jazz ? 1 : 0);
    // Marks the frame of the selected chord and clears the others. If no chord was found, no key
    // matches and all frames lose their mark.
    for (auto it = m_chordFrames.constBegin(); it != m_chordFrames.constEnd(); ++it)
        if (it.value())
            it.value()->setSelected(it.key() == chord);
    TMidiPlay* midi = player();
    // During playback the view isn't scrolled to the chord, as that would pull it away from the
    // playing position.
    const bool playing = midi && midi->isPlaying();
    if (chord && scrollIntoView && !playing) {
        if (TChordFrame* frame = chordFrame(chord))
            ensureWidgetVisible(frame, 50, 50);
    }
    repaint();
}

// ---- Selection, modified flag

void TNotation::setModified(bool on)
{
    // The signal reports changes only; setting the same value again stays silent.
    if (modified == on)
        return;
    TNotationScore::setModified(on);
    emit ModifiedChanged(on);
}

void TNotation::toggleEventSelected(int part, int measure, int voice, int event)
{
    TNotationPart* p = partAt(part);
    // Each step yields null if the one before it failed, so an index that doesn't exist ends in
    // doing nothing.
    TNotationMeasure* m = p ? p->measureAt(measure) : nullptr;
    TNotationVoice* v = m ? m->voiceAt(voice) : nullptr;
    TNotationEvent* e = v && event >= 0 && event < v->count() ? v->event(event) : nullptr;
    if (e)
        toggleSelected(e, true);
}

void TNotation::toggleNoteSelected(int part, int measure, int voice, int event, int note)
{
    TNotationPart* p = partAt(part);
    TNotationMeasure* m = p ? p->measureAt(measure) : nullptr;
    TNotationVoice* v = m ? m->voiceAt(voice) : nullptr;
    TNotationEvent* e = v && event >= 0 && event < v->count() ? v->event(event) : nullptr;
    if (e && note >= 0 && note < e->noteCount())
        toggleSelected(e->note(note), true);
}

// ---- Note palette

void TNotation::setNotePalette(TfrmNotePalette* p)
{
    if (p == m_notePalette)
        return;
    // Only one palette drives the prompt at a time, so the old one is disconnected before the new
    // one is taken.
    if (m_notePalette)
        disconnect(m_notePalette, &TfrmNotePalette::selectionChanged, this, &TNotation::NotePaletteSelectionChanged);
    m_notePalette = p;
    if (!p)
        return;
    connect(p, &TfrmNotePalette::selectionChanged, this, &TNotation::NotePaletteSelectionChanged);
    addButtonImages(p);
    // An embedded palette is shown and hidden by the form around it; a free one follows the
    // prompt.
    if (!p->embedded)
        p->setVisible(prompt->visible);
    if (prompt->visible)
        p->emitSelection();
}

void TNotation::NotePaletteSelectionChanged(int voice, int notePressed, int dots, bool restPressed, int accPressed,
                                            int tupletLeft, int tupletRight, bool tiePressed)
{
    // A hidden palette counts as having no note selected, which switches the prompt off.
    if (m_notePalette && m_notePalette->isHidden())
        notePressed = -1;
    prompt->visible = notePressed > 0;
    if (notePressed > 0) {
        // Voice 2 has its stems down. Back in voice 1 only a downward request is turned up;
        // another setting, made elsewhere, is kept.
        if (voice == 2)
            prompt->requestedStemDirection = nsdDown;
        else if (prompt->requestedStemDirection == nsdDown)
            prompt->requestedStemDirection = nsdUp;
        // The palette counts voices from 1, the score from 0.
        prompt->voiceIndex = voice - 1;
        prompt->duration = notePressed;
        prompt->accidental = accPressed;
        prompt->rest = restPressed;
        prompt->dotCount = dots;
        prompt->showTieHint = tiePressed;
        // Both numbers are needed for a tuplet; if either is 0 or less, an earlier tuplet is
        // removed.
        if (tupletLeft > 0 && tupletRight > 0)
            prompt->setTuplet(tupletLeft, tupletRight);
        else
            prompt->clearTuplet();
    }
    if (hover.mouseX >= 0)
        hoverAt(hover.mouseX, hover.mouseY);
    repaint();
}

// ---- Parts and chord rows: the score's own behaviour until their buttons exist

void TNotation::BarChordsViewToggled(int aboveBelow, bool checked)
{
    // 0 stands for the jazz row and another value for the figured row, the same numbers
    // createChordRowButtons() gives its buttons.
    const bool jazzRow = aboveBelow == 0;
    bool first = true;
    for (int i = 0; i < barCount(); ++i) {
        TNotationBar* b = barAt(i);
        for (int k = 0; k < b->chordCount(); ++k) {
            TNotationBarChord* c = b->chord(k);
            if (c->jazz != jazzRow)
                continue;
            TChordFrame* frame = chordFrame(c);
            if (!frame)
                continue;
            // The first chord of the row stays enabled although the row is switched off, if it is
            // the one to be kept. Chords without a frame don't count as first.
            const bool keep = first && keepFirstChord && firstChordIsJazz == jazzRow;
            first = false;
            frame->setEnabled(checked || keep);
        }
    }
}

void TNotation::PartButtonToggled(int partIndex, bool checked)
{
    TNotationPart* p = partAt(partIndex);
    if (!p)
        return;
    // A switched-off part is inactive, greyed and drawn in light grey, and its measures lose their
    // selection. Switching it on again selects all its measures in selection mode 1 and none in
    // the other modes.
    setPartActive(partIndex, checked);
    for (int m = 0; m < p->count(); ++m) {
        TNotationMeasure* measure = p->measureAt(m);
        measure->selected = checked && selectionMode == 1;
        measure->greyed = !checked;
    }
    // The list grows only when needed; a part beyond its end counts as not greyed.
    while (m_partGreyed.size() < partCount())
        m_partGreyed.append(false);
    m_partGreyed[partIndex] = !checked;
    p->setColour(checked ? QColor(Qt::black) : QColor(Qt::lightGray));
    if (!checked)
        clearHoverRange();
    repaint();
}

void TNotation::PartEditButtonToggled(int partIndex, bool checked)
{
    TNotationPart* p = partAt(partIndex);
    // A part greyed by PartButtonToggled() ignores its edit button, so the two states can't
    // contradict each other.
    if (!p || isPartGreyed(partIndex))
        return;
    setPartActive(partIndex, checked);
    if (!checked) {
        // Switching editing off resets each measure to the same value: selected in mode 1,
        // unselected otherwise. Switching it on leaves the selection as it is.
        for (int m = 0; m < p->count(); ++m)
            p->measureAt(m)->selected = selectionMode == 1;
        clearHoverRange();
    }
    partEditToggled(partIndex, checked);
    repaint();
}

void TNotation::PlayPositionChanged(int ticks) { setPlayPosition(ticks); }

// ---- Tap legend

void TNotation::setTapLegend(QLabel* label, const TTapResultCounts& counts)
{
    m_tapLegend = label;
    m_tapCounts = counts;
    if (!label)
        return;
    // The blank text gives the label a line of its own font to size itself by; the real contents
    // are painted by paintTapLegend() through the event filter.
    label->setText(QStringLiteral(" "));
    label->show();
    label->installEventFilter(this);
    label->setMinimumHeight(2 * label->fontMetrics().ascent());
}

// Places the results with a count above 0 in one row. With text widths of 60 and 50 from x = 0,
// the first mark stands at 65 and its entry ends at 70; the second starts at 90, has its mark at
// 145 and ends at 150. Without entries the end equals startX.
QList<TTapLegendEntry> TNotation::tapLegendEntries(const TTapResultCounts& counts, bool shortNames,
                                                   const QFontMetrics& metrics, int startX, int* endX)
{
    QList<TTapLegendEntry> entries;
    int x = startX;
    for (int result : {TTapEnums::Tap_OnTime, TTapEnums::Tap_WrongSide, TTapEnums::Tap_Early, TTapEnums::Tap_Late,
                       TTapEnums::Tap_Extra, TTapEnums::Tap_Missed}) {
        const int n = counts.count(result);
        if (n <= 0)
            continue;
        if (!entries.isEmpty())
            x += 20;
        TTapLegendEntry entry;
        entry.result = result;
        entry.x = x;
        entry.text = QStringLiteral("%1: %2 ").arg(tapResultText(result, shortNames)).arg(n);
        entry.markX = x + metrics.horizontalAdvance(entry.text) + 5;
        x = entry.markX + 5;
        entries.append(entry);
    }
    if (endX)
        *endX = x;
    return entries;
}

void TNotation::paintTapLegend()
{
    QLabel* label = m_tapLegend;
    QPainter p(label);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(label->font());
    const QFontMetrics metrics(label->font());
    QStyle* st = label->style() ? label->style() : QApplication::style();
    // Asks the style where it would put a text in this label, so the legend keeps to the label's
    // alignment and margins.
    const QRect r = st->itemTextRect(metrics, label->contentsRect(), int(label->alignment()), label->isEnabled(),
                                     QStringLiteral("."));
    const int baseline = metrics.ascent() + r.top();
    int endX = r.left();
    const QList<TTapLegendEntry> entries = tapLegendEntries(m_tapCounts, m_tapShortNames, metrics, r.left(), &endX);
    for (const TTapLegendEntry& entry : entries) {
        p.setPen(label->palette().color(QPalette::WindowText));
        p.drawText(entry.x, baseline, entry.text);
        const QColor colour = tapResultColour(entry.result);
        const QPoint apex(entry.markX, baseline - metrics.ascent() + 5);
        // Missed taps are shown as an upright bar and the others as a triangle, 11 pixels high in
        // both cases.
        if (entry.result == TTapEnums::Tap_Missed) {
            p.setPen(QPen(colour, 3));
            p.drawLine(apex, apex + QPoint(0, 11));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            const QPoint triangle[3] = {apex, apex + QPoint(-4, 11), apex + QPoint(4, 11)};
            p.drawPolygon(triangle, 3);
        }
    }
    // Widens the label to fit all entries. Repeating the same width on the next paint changes
    // nothing, so this doesn't trigger endless repaints.
    label->setMinimumWidth(endX);
}

// ---- Answer boxes

int TNotation::resolvedPart() const
{
    const int n = partCount();
    if (n == 0)
        return -1;
    const int part = m_editBoxOptions.part;
    // A part index that is negative or too high means the last part: with three parts, -1 and 7
    // both give 2.
    return part < 0 || part >= n ? n - 1 : part;
}

QWidget* TNotation::createBox(int kind)
{
    const TNotationEditBoxOptions& o = m_editBoxOptions;
    QWidget* box = nullptr;
    switch (kind) {
    case TNotationEditBoxOptions::kindLabel:
        box = new QLabel(m_canvas);
        break;
    case TNotationEditBoxOptions::kindLineEdit: {
        auto* edit = new QLineEdit(m_canvas);
        edit->setMaxLength(1);
        edit->setAlignment(Qt::AlignCenter);
        box = edit;
        break;
    }
    case TNotationEditBoxOptions::kindLed:
        box = new TLedWidget(m_canvas);
        break;
    case TNotationEditBoxOptions::kindChordFrame: {
        auto* frame = new TChordFrame(m_canvas);
        frame->setMinimumChordWidth(o.width);
        box = frame;
        break;
    }
    case TNotationEditBoxOptions::kindJazzChordFrame:
        box = new TJazzChordFrame(m_canvas);
        break;
    default:
        // An unknown kind gives null, and addBoxColumn() then adds nothing.
        return nullptr;
    }
    box->resize(o.width, o.height);
    // A child added to a parent that is already visible stays hidden until it is shown.
    box->show();
    return box;
}

void TNotation::addBoxColumn()
{
    // Adds one box to each row, so the rows keep the same length and a column index means the same
    // place in all of them.
    for (QList<QWidget*>& row : m_editBoxOptions.boxes)
        if (QWidget* box = createBox(m_editBoxOptions.kind))
            row.append(box);
}

QList<QList<QWidget*>> TNotation::createEditBoxes(const TNotationEditBoxOptions& options)
{
    // Old boxes go first, while m_editBoxOptions still lists them; the assignment below would lose
    // them.
    deleteEditBoxes();
    relayout();
    m_editBoxOptions = options;
    m_editBoxOptions.boxes.clear();
    for (int r = 0; r < options.rows; ++r)
        m_editBoxOptions.boxes.append(QList<QWidget*>());
    const int partIndex = resolvedPart();
    if (partIndex < 0)
        return m_editBoxOptions.boxes;
    // The room is added to the system margin before the closing relayout, so the staves move aside
    // for the boxes.
    if (options.placement == 0)
        systemMarginTop += options.reservedExtent();
    else
        systemMarginBottom += options.reservedExtent();

    // Walks systems, bars and events in the same order as positionEditBoxes(). A box isn't tied to
    // its event by anything but this order, so both loops must choose the same events.
    for (int s = 0; s < systemCount(); ++s) {
        TNotationSystem* sys = system(s);
        for (int b = 0; b < sys->count(); ++b) {
            TNotationMeasure* m = sys->bar(b)->measure(partIndex);
            if (!m)
                continue;
            const int vc = m->voiceCount();
            // A voice that is negative or too high means the last voice of the measure.
            const int vi = options.voice < 0 || options.voice >= vc ? vc - 1 : options.voice;
            TNotationVoice* v = m->voiceAt(vi);
            if (options.betweenEvents) {
                // Between events there is one box fewer than events, so four events give three
                // boxes and a single event gives none.
                if (v && v->count() >= 2)
                    for (int i = 1; i < v->count(); ++i)
                        addBoxColumn();
            } else if (v && v->count() > 0) {
                for (int i = 0; i < v->count(); ++i) {
                    const bool isRest = v->event(i)->rest;
                    if ((options.forNotes && !isRest) || (options.forRests && isRest))
                        addBoxColumn();
                }
            } else {
                // A measure without events in this voice still gets one box, placed at its centre.
                addBoxColumn();
            }
        }
    }
    // The layout also moves the new boxes to their places. The returned lists point to widgets
    // owned by the canvas.
    relayout();
    return m_editBoxOptions.boxes;
}

QList<QWidget*> TNotation::createLineEditBoxes(const TNotationEditBoxOptions& options)
{
    const QList<QList<QWidget*>> rows = createEditBoxes(options);
    // Returns the first row only; options.kind still decides which kind of widget is made.
    return rows.isEmpty() ? QList<QWidget*>() : rows.first();
}

void TNotation::deleteEditBoxes()
{
    for (QList<QWidget*>& row : m_editBoxOptions.boxes) {
        for (int i = row.size() - 1; i >= 0; --i) {
            row.at(i)->hide();
            // Deletion waits for the event loop, so a box whose own signal led here survives until
            // its handler returns. Boxes must not be deleted elsewhere, as the lists hold plain
            // pointers.
            row.at(i)->deleteLater();
        }
    }
    m_editBoxOptions.boxes.clear();
}

void TNotation::positionEditBoxes()
{
    TNotationEditBoxOptions& o = m_editBoxOptions;
    // Skips the work when no boxes exist or the rows don't match the options.
    if (o.rows < 1 || o.boxes.size() != o.rows)
        return;
    const int partIndex = resolvedPart();
    if (partIndex < 0)
        return;
    const int columns = o.boxes.first().size();
    // Counts on across bars and systems, taking the columns in the order in which they were
    // created.
    int column = 0;
    const auto place = [&](int x, int y) {
        // Events added after the boxes were made have no box.
        if (column >= columns)
            return;
        for (int r = 0; r < o.rows; ++r)
            if (column < o.boxes.at(r).size())
                o.boxes.at(r).at(column)->move(x, y + r * (o.height + o.spacing));
        ++column;
    };
    for (int s = 0; s < systemCount() && column < columns; ++s) {
        TNotationSystem* sys = system(s);
        // Finds the top of the first row. With a system bottom of 300, a height of 20, a spacing
        // of 4 and two rows, it is 300 - 48 = 252, and the second row is at 276.
        const int y = o.placement == 1 ? systemBottom(s) - (o.height + o.spacing) * o.rows : systemTop(s) + o.spacing;
        for (int b = 0; b < sys->count() && column < columns; ++b) {
            TNotationBar* bar = sys->bar(b);
            TNotationMeasure* m = bar->measure(partIndex);
            if (!m)
                continue;
            const int barX = sys->x + bar->x;
            const int vc = m->voiceCount();
            const int vi = o.voice < 0 || o.voice >= vc ? vc - 1 : o.voice;
            TNotationVoice* v = m->voiceAt(vi);
            // An event's position is relative to its division and the division's to the bar; an
            // event without a division counts from the bar.
            const auto eventX = [barX](const TNotationEvent* e) {
                return barX + (e->division ? e->division->x : 0) + e->x;
            };
            if (o.betweenEvents) {
                if (v && v->count() >= 2) {
                    for (int i = 1; i < v->count(); ++i) {
                        const TNotationEvent* a = v->event(i - 1);
                        const TNotationEvent* c = v->event(i);
                        // The middle of the gap, not of the two positions. An event at 100
                        // reaching 10 to the right and one at 150 reaching 4 to the left give (110
                        // + 146) / 2 = 128.
                        const int middle = ((eventX(a) + a->bounds.right) + (eventX(c) + c->bounds.left)) / 2;
                        place(zoomed(middle) - o.width / 2, y);
                    }
                }
            } else if (v && v->count() > 0) {
                // A box starts half the event's width left of the event, so the
                // room a minimum width reserves after the event holds it.
                for (int i = 0; i < v->count(); ++i) {
                    const TNotationEvent* e = v->event(i);
                    if ((o.forNotes && !e->rest) || (o.forRests && e->rest))
                        place(zoomed(eventX(e) - e->bounds.width() / 2), y);
                }
            } else {
                place(zoomed(barX + m->centre) - o.width / 2, y);
            }
        }
    }
}

// ---- Chord-symbol frames, part and chord-row buttons, extract selections

TChordFrame* TNotation::chordFrame(const TNotationBarChord* chord) const
{
    // Gives null both for an unknown chord and for a frame that has been deleted since.
    return m_chordFrames.value(chord).data();
}

TPartLabelButtons* TNotation::partButtons(int partIndex) const
{
    return partIndex >= 0 && partIndex < m_partButtons.size() ? m_partButtons.at(partIndex).data() : nullptr;
}

TPartLabelButtons* TNotation::jazzRowButtons() const { return m_jazzRowButtons.data(); }

TPartLabelButtons* TNotation::figuredRowButtons() const { return m_figuredRowButtons.data(); }

void TNotation::chordAdded(TNotationBarChord* chord)
{
    // One frame for each chord: a second call does nothing, so callers may ask without harm.
    if (!chord || !m_canvas || chordFrame(chord))
        return;
    auto* frame = new TChordFrame(m_canvas);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::All, QPalette::Base, Qt::transparent);
    frame->setPalette(palette);
    frame->setJazz(false);
    frame->setDisplayState(true);
    frame->setSelected(false);
    frame->resize(20, chord->jazz ? 30 : 32);
    frame->show();
    // Lets clicks pass through to the canvas, which does the hit testing for the chords as well.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setFrameShape(QFrame::NoFrame);
    if (!chord->correct)
        frame->highlight();
    frame->setDisplayState(false);
    frame->style()->unpolish(frame);
    m_chordFrames.insert(chord, frame);
}

// Frames of chords that are gone (bars cleared, rows removed) go with them.
void TNotation::pruneChordFrames()
{
    // The old keys may point to deleted chords, so they are only compared with the living ones and
    // never followed.
    QSet<const TNotationBarChord*> alive;
    for (int i = 0; i < barCount(); ++i) {
        const TNotationBar* b = barAt(i);
        for (int k = 0; k < b->chordCount(); ++k)
            alive.insert(b->chord(k));
    }
    for (auto it = m_chordFrames.begin(); it != m_chordFrames.end();) {
        // An entry whose frame was deleted elsewhere goes too, so that the next pass can make a
        // new frame for the chord.
        if (!alive.contains(it.key()) || !it.value()) {
            if (it.value()) {
                it.value()->hide();
                it.value()->deleteLater();
            }
            it = m_chordFrames.erase(it);
        } else {
            ++it;
        }
    }
}

void TNotation::updateChordWidgets()
{
    pruneChordFrames();
    for (int i = 0; i < barCount(); ++i) {
        TNotationBar* b = barAt(i);
        for (int k = 0; k < b->chordCount(); ++k) {
            TNotationBarChord* c = b->chord(k);
            if (!chordFrame(c))
                chordAdded(c);
            if (TChordFrame* frame = chordFrame(c))
                frame->setChord(c->text);
        }
    }
}

void TNotation::deleteChordWidgets()
{
    for (const QPointer<TChordFrame>& frame : qAsConst(m_chordFrames))
        if (frame) {
            // Hidden at once, because the actual deletion comes only when control returns to the
            // event loop.
            frame->hide();
            frame->deleteLater();
        }
    m_chordFrames.clear();
}

void TNotation::afterLoad()
{
    TNotationScore::afterLoad();
    updateChordWidgets();
}

void TNotation::afterLayout()
{
    TNotationScore::afterLayout();
    pruneChordFrames();
    // Part buttons stand in the first system's indent, beside the middle of their staves.
    if (const TNotationSystem* first = systemCount() > 0 ? system(0) : nullptr) {
        for (int p = 0; p < m_partButtons.size(); ++p) {
            TPartLabelButtons* b = m_partButtons.at(p).data();
            const TNotationStaff* staff = first->staves ? first->staves->staff(p) : nullptr;
            if (!b || !staff)
                continue;
            // Both positions are kept from going below 0, so a narrow indent can't push the
            // buttons off the canvas. Half the button height is taken off to centre them on the
            // staff.
            b->move(std::max(0, zoomed(first->x + staff->labelX + staff->x)),
                    std::max(0, zoomed(first->y + staff->y + staff->labelOffsetY) - b->height() / 2));
        }
    }
    if ((jazzRows <= 0 && figuredRows <= 0) || systemCount() == 0)
        return;
    for (int s = 0; s < systemCount(); ++s) {
        const int upper = systemTop(s) + 1;
        // The figured rows are 34 pixels apart and counted up from the system's bottom. With a
        // bottom of 400 and two rows, lower is 334 and row 1 stands at 368. The jazz rows run down
        // from the top, 32 pixels apart.
        const int lower = systemBottom(s) - figuredRows * 34 + 2;
        // Row buttons appear beside the first system only, each centred on the height of its first
        // chord row.
        if (s == 0) {
            // The first staff's content starts at the indent, which already holds the extra indent.
            const int x = zoomed(system(0)->x + firstSystemIndent);
            if (TPartLabelButtons* b = jazzRowButtons())
                b->move(x, (30 - b->height()) / 2 + upper);
            if (TPartLabelButtons* b = figuredRowButtons())
                b->move(x, (32 - b->height()) / 2 + lower);
        }
    }
    for (int i = 0; i < barCount(); ++i) {
        TNotationBar* b = barAt(i);
        // Finds the system a bar was placed in; a bar that stands in none has no position for its
        // chords.
        const int s = b->owner ? systems.indexOf(b->owner) : -1;
        if (s < 0)
            continue;
        const int upper = systemTop(s) + 1;
        const int lower = systemBottom(s) - figuredRows * 34 + 2;
        for (int k = 0; k < b->chordCount(); ++k) {
            TNotationBarChord* c = b->chord(k);
            if (!chordFrame(c))
                chordAdded(c);
            TChordFrame* frame = chordFrame(c);
            if (!frame)
                continue;
            frame->setChord(c->text);
            frame->setSelected(c->selected);
            const int width = std::max(20, frame->minimumSizeHint().width());
            frame->resize(width, c->jazz ? 30 : 32);
            const TNotationSymbol* column = nullptr;
            // Takes the last division at or before the chord. With divisions at 0, 4 and 8, a
            // chord at 6 is placed over the one at 4. If there is none, the frame stays where it
            // was.
            for (int d = 0; d < b->divisions.count(); ++d) {
                const TNotationSymbol* division = b->divisions.at(d);
                if (division->offset <= c->offset && (!column || division->offset >= column->offset))
                    column = division;
            }
            if (!column)
                continue;
            const int y = c->jazz ? upper + c->row * 32 : lower + c->row * 34;
            // The division gives the middle of the frame, so half its width is taken off.
            frame->move(zoomed(column->x + b->x) - frame->width() / 2, y);
            frame->show();
        }
    }
}

void TNotation::createPartButtons(bool showPlay, bool showView, bool showEdit, bool showPercussion,
                                  bool interactive, bool editAsHighlight, bool editAsAssess)
{
    // Deleted at once rather than later, so old and new buttons never stand on the canvas
    // together.
    for (const QPointer<TPartLabelButtons>& b : qAsConst(m_partButtons))
        delete b.data();
    m_partButtons.clear();
    for (int i = 0; i < partCount(); ++i) {
        auto* b = new TPartLabelButtons(m_canvas);
        b->setIndex(i);
        b->setButtonsShown(showPlay, showView, showEdit, showPercussion, interactive);
        if (editAsAssess)
            b->showAsAssess();
        if (editAsHighlight)
            b->showAsHighlight();
        b->show();
        if (interactive) {
            // View and play lead to the same slot. If both are shown, only view is connected, so a
            // part isn't switched by two buttons.
            if (showView)
                connect(b, &TPartLabelButtons::viewToggled, this, &TNotation::PartButtonToggled);
            else if (showPlay)
                connect(b, &TPartLabelButtons::playToggled, this, &TNotation::PartButtonToggled);
            if (showEdit || editAsHighlight)
                connect(b, &TPartLabelButtons::editToggled, this, &TNotation::PartEditButtonToggled);
            if (showPercussion)
                connect(b, &TPartLabelButtons::percussionToggled, this, &TNotation::PartPercussionToggled);
        }
        m_partButtons.append(b);
    }
    // The buttons' widths change the indent of the first system.
    relayout();
}

void TNotation::createChordRowButtons(bool keepFirst, bool firstIsJazz, bool interactive)
{
    // The old buttons go even if the score has no parts and no new ones are made.
    delete m_jazzRowButtons.data();
    delete m_figuredRowButtons.data();
    if (partCount() == 0)
        return;
    auto make = [this, interactive](int id) {
        auto* b = new TPartLabelButtons(m_canvas);
        b->setIndex(id);
        b->setButtonsShown(false, true, false, false, interactive);
        b->show();
        connect(b, &TPartLabelButtons::viewToggled, this, &TNotation::BarChordsViewToggled);
        return b;
    };
    // The row holding the chord that must stay gets no button, so it can't be switched from here.
    if (jazzRows > 0 && !(keepFirst && firstIsJazz))
        m_jazzRowButtons = make(0);
    if (figuredRows > 0 && !(keepFirst && !firstIsJazz))
        m_figuredRowButtons = make(1);
    relayout();
}

void TNotation::setChordRowsVisible(bool showJazz, bool showFigured, bool keepFirst, bool keepInJazzRow)
{
    if (mouseMode != nmmSelectSticky) {
        TNotationScore::setChordRowsVisible(showJazz, showFigured, keepFirst, keepInJazzRow);
        updateChordWidgets();
        return;
    }
    // Set before the buttons change, because BarChordsViewToggled() reads both values when it
    // decides which chord stays enabled.
    keepFirstChord = keepFirst;
    firstChordIsJazz = keepInJazzRow;
    if (TPartLabelButtons* b = jazzRowButtons())
        b->setViewChecked(showJazz);
    else
        BarChordsViewToggled(0, false);
    if (TPartLabelButtons* b = figuredRowButtons())
        b->setViewChecked(showFigured);
    else
        BarChordsViewToggled(1, false);
}

bool TNotation::setEditParts(const QList<int>& indexes, bool setFlags)
{
    // In nmmSelectSticky mode the parts stay in place and the buttons show the choice; in the
    // other modes the score handles it.
    if (mouseMode != nmmSelectSticky)
        return TNotationScore::setEditParts(indexes, setFlags);
    for (int i = 0; i < partCount(); ++i) {
        const bool on = indexes.contains(i);
        if (TPartLabelButtons* b = partButtons(i))
            b->setEditChecked(on);
        // The active flag is set apart from the button, as a part may have no button at all.
        if (setFlags)
            setPartActive(i, on);
    }
    return true;
}

bool TNotation::setPercussionParts(const QList<int>& indexes)
{
    if (mouseMode != nmmSelectSticky)
        return TNotationScore::setPercussionParts(indexes);
    for (int i = 0; i < partCount(); ++i)
        if (TPartLabelButtons* b = partButtons(i))
            b->setPercussionChecked(indexes.contains(i));
    // Runs over the given indexes rather than the buttons, so a part without buttons is converted
    // as well.
    for (int i : indexes)
        if (TNotationPart* p = partAt(i))
            p->makePercussion();
    return true;
}

bool TNotation::setPlayParts(const QList<int>& indexes)
{
    if (mouseMode != nmmSelectSticky)
        return TNotationScore::setPlayParts(indexes);
    for (int i = 0; i < partCount(); ++i)
        if (TPartLabelButtons* b = partButtons(i))
            b->setPlayChecked(indexes.contains(i));
    return true;
}

bool TNotation::setViewParts(const QList<int>& indexes, QList<int>& hidden)
{
    // In nmmSelectSticky mode only the buttons change, and the hidden list is left as it came.
    if (mouseMode != nmmSelectSticky)
        return TNotationScore::setViewParts(indexes, hidden);
    for (int i = 0; i < partCount(); ++i)
        if (TPartLabelButtons* b = partButtons(i))
            b->setViewChecked(indexes.contains(i));
    return true;
}

void TNotation::setPartActive(int partIndex, bool on)
{
    if (partIndex < 0 || partIndex >= partCount())
        return;
    // New entries start as true, in line with isPartActive(), where a part without an entry is
    // active.
    while (m_partActive.size() < partCount())
        m_partActive.append(true);
    m_partActive[partIndex] = on;
}

bool TNotation::isPartActive(int partIndex) const
{
    if (partIndex < 0 || partIndex >= partCount())
        return false;
    return partIndex < m_partActive.size() ? m_partActive.at(partIndex) : true;
}

bool TNotation::isPartGreyed(int partIndex) const
{
    return partIndex >= 0 && partIndex < m_partGreyed.size() && m_partGreyed.at(partIndex);
}

void TNotation::setActivePartsStemDirection(int voice, int direction)
{
    // Inactive parts keep their stem direction; the layout follows once, after all parts are set.
    for (int i = 0; i < partCount(); ++i)
        if (isPartActive(i))
            partAt(i)->setStemDirection(voice, direction);
    relayout();
}

// kind: 0 play, 1 view, 2 edit, 3 percussion.
QList<int> TNotation::checkedParts(int kind) const
{
    QList<int> out;
    for (int i = 0; i < partCount(); ++i) {
        const TPartLabelButtons* b = partButtons(i);
        // Parts without buttons are left out rather than counted as unchecked.
        if (!b)
            continue;
        const QToolButton* button = kind == 0 ? b->btnPartPlay
                                  : kind == 1 ? b->btnPartView
                                  : kind == 2 ? b->btnPartEdit
                                              : b->btnPartPercussion;
        if (button->isChecked())
            out.append(i);
    }
    return out;
}

QList<int> TNotation::playCheckedParts() const { return checkedParts(0); }
QList<int> TNotation::viewCheckedParts() const { return checkedParts(1); }
QList<int> TNotation::editCheckedParts() const { return checkedParts(2); }
QList<int> TNotation::percussionCheckedParts() const { return checkedParts(3); }

TExtractSelection TNotation::selections() const
{
    TExtractSelection out;
    out.editModeDurations = 0;
    out.editModePitches = 0;
    const TPartLabelButtons* first = partButtons(0);
    if (partCount() > 0 && first) {
        // The first part's buttons stand for all parts, since createPartButtons() shows the same
        // set for each. isHidden() looks at the button's own state, so it also works while the
        // view isn't on screen.
        out.hasPlay = !first->btnPartPlay->isHidden();
        if (out.hasPlay)
            out.playParts = playCheckedParts();
        out.hasView = !first->btnPartView->isHidden();
        if (out.hasView)
            out.viewParts = viewCheckedParts();
        out.hasEdit = !first->btnPartEdit->isHidden();
        if (out.hasEdit)
            out.editParts = editCheckedParts();
        out.hasPercussion = !first->btnPartPercussion->isHidden();
        if (out.hasPercussion)
            out.percussionParts = percussionCheckedParts();
        if (const TPartLabelButtons* b = jazzRowButtons())
            out.showJazz = b->btnPartView->isChecked();
        if (const TPartLabelButtons* b = figuredRowButtons())
            out.showFigured = b->btnPartView->isChecked();
    }
    // Outside modes 1 to 3 nothing is marked in the score, and only the button states are
    // returned.
    if (selectionMode < 1 || selectionMode > 3)
        return out;
    for (int p = 0; p < partCount(); ++p) {
        if (!isPartActive(p))
            continue;
        const TNotationPart* part = partAt(p);
        // Partial bars report their runs of event positions; a tie out of a kept stretch into
        // a cut one marks the selection as splitting a tie.
        struct TRanges : TNotationRangeReceiver {
            TExtractSelection* out = nullptr;
            void addRange(int a, int b, int firstTick, int lastTick) override
            {
                out->ranges.append(TExtractRange{a, b, firstTick, lastTick});
                // Once a split tie has been found, later ranges can't clear the mark.
                out->tieSplit = out->tieSplit || continuation;
            }
        } partial;
        partial.out = &out;
        int runStart = -1;
        // Runs one step past the last measure, so that a run reaching the end is closed too. In
        // mode 2, with measures 1, 2 and 5 of six selected, the ranges are 1 to 2 and 5 to 5.
        for (int m = 0; m <= part->count(); ++m) {
            const TNotationMeasure* measure = m < part->count() ? part->measureAt(m) : nullptr;
            const bool events = measure && measure->hasSelectedDivisions();
            bool qualifies = false;
            // Mode 1 works in reverse: selected measures are the ones cut out, so the unselected
            // ones qualify. In modes 2 and 3 the selected ones do. A measure with single events
            // selected never qualifies as a whole.
            if (measure)
                qualifies = selectionMode == 1 ? (!measure->selected && !events) : (measure->selected && !events);
            if (qualifies) {
                if (runStart < 0)
                    runStart = m;
                continue;
            }
            // The open run is added before the partial measure reports its own ranges, which keeps
            // a part's ranges in score order. The -1 marks a range of whole measures.
            if (runStart >= 0)
                out.ranges.append(TExtractRange{p, runStart, -1, m - 1});
            runStart = -1;
            if (events)
                measure->reportRanges(p, m, &partial, selectionMode);
        }
    }
    return out;
}
