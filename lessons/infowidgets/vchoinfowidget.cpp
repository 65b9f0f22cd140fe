/*
 * Lists chords and shows the chosen one on a plain staff, on voiced staves and in twelve symbol
 * frames, and plays it when a staff is clicked. Property setters that change the choice of chords
 * refill the list, and refilling ends by redrawing everything for the current row. The list items
 * carry only the chord number; currentChord looks the chord up again from it, for drawing as well
 * as for playing. The object names given in the constructor tie the children to the slots and to
 * the style sheet.
 */
#include "lessons/infowidgets/vchoinfowidget.h"

#include "core/random.h"
#include "lessons/infowidgets/infowidgets.h"
#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/symbols/part.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "theory/chord.h"
#include "theory/playnote.h"
#include "widgets/chords/chordwidgets.h"
#include "widgets/listwidget.h"
#include "widgets/widgetutilities.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
void setupView(TNotation *view)
{
    view->justified = njSingleMiddle;
    view->timeSigDraw = false;
    view->setMouseMode(nmmSelectToPlay, true);
}

// The notes go into a measure of the part; without notes the measure stays
// empty, so that its staff is still drawn.
void putNotes(TNotation *view, TNotationPart *part, const TMidiPlayNoteList &notes)
{
    if (!part)
        return;
    if (!notes.isEmpty()) {
        part->setPlayNotes(notes, view, 0, 0, true);
        return;
    }
    // A bar is added only when the view has none. With two empty parts, the call for the treble
    // part adds the bar and the call for the bass part finds it there.
    if (view->barCount() == 0)
        view->insertBar(-1);
    view->syncBarsAndMeasures();
}
} // namespace

TVChoInfoWidget::TVChoInfoWidget(QWidget *parent) : QGroupBox(parent)
{
    // The style sheet below selects the widget by this name, so another name would lose the white
    // background.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TVChoInfoWidget"));
    resize(772, 351);
    auto *outer = new QGridLayout(this);
    auto *panel = new QWidget(this);
    auto *inner = new QGridLayout(panel);
    inner->setContentsMargins(0, 0, 0, 0);
    // The "style" property set here is a dynamic one that exists for the style sheet, whose
    // [style="bigText"] rules pick the labels by it.
    auto label = [this, panel](const char *name, const QString &text, const char *style) {
        auto *l = new QLabel(text, panel);
        l->setObjectName(QLatin1String(name));
        l->setProperty("style", QLatin1String(style));
        return l;
    };
    labelChords = label("labelChords", tr("Chords"), "bigText");
    labelNotes = label("labelNotes", tr("Notes"), "bigText");
    labelVoiced = label("labelVoiced", tr("Voiced"), "bigText");
    labelJazzSymbols = label("labelJazzSymbols", tr("Jazz symbols"), "bigText");
    chordList = new TListWidget(panel);
    chordList->setObjectName(QStringLiteral("chordList"));
    chordList->setProperty("style", QStringLiteral("bigText"));
    chordList->setFrameShape(QFrame::Box);
    chordList->setFrameShadow(QFrame::Plain);
    chordList->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    chordList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    notation = new TNotation(panel);
    notation->setObjectName(QStringLiteral("notation"));
    notationVoiced = new TNotation(panel);
    notationVoiced->setObjectName(QStringLiteral("notationVoiced"));
    for (TNotation *view : {notation, notationVoiced}) {
        view->setFrameShape(QFrame::Box);
        view->setFrameShadow(QFrame::Plain);
        view->setLineWidth(1);
    }
    jazzSymbolGroup = new QWidget(panel);
    jazzSymbolGroup->setObjectName(QStringLiteral("jazzSymbolGroup"));
    auto *symbolGrid = new QGridLayout(jazzSymbolGroup);
    // The frames fill two columns of six from top to bottom: i = 7 lands in row 1, column 1.
    for (int i = 0; i < 12; ++i) {
        auto *frame = new TChordFrame(jazzSymbolGroup);
        frame->setObjectName(QStringLiteral("chordSymbol%1").arg(i + 1));
        frame->setJazz(true);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Sunken);
        symbolGrid->addWidget(frame, i % 6, i / 6);
        symbolFrames[i] = frame;
    }
    // Row 6 holds no frame and takes the spare height, which keeps the six rows together at the
    // top.
    symbolGrid->setRowStretch(6, 1);
    inner->addWidget(labelChords, 1, 0);
    inner->addWidget(labelNotes, 1, 1);
    inner->addWidget(labelVoiced, 1, 2);
    inner->addWidget(labelJazzSymbols, 1, 4);
    inner->addWidget(chordList, 2, 0, 2, 1);
    inner->addWidget(notation, 2, 1, 2, 1);
    inner->addWidget(notationVoiced, 2, 2, 2, 1);
    inner->addWidget(jazzSymbolGroup, 2, 4, 2, 1);
    outer->addWidget(panel, 0, 0);

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    label_3 = new QLabel(tr("Play style:"), this);
    label_3->setObjectName(QStringLiteral("label_3"));
    styleBlock = new QRadioButton(tr("Block"), this);
    styleBlock->setObjectName(QStringLiteral("styleBlock"));
    styleArpeggio = new QRadioButton(tr("Arpeggio"), this);
    styleArpeggio->setObjectName(QStringLiteral("styleArpeggio"));
    styleArpeggioBlock = new QRadioButton(tr("Arpeggio, then block"), this);
    styleArpeggioBlock->setObjectName(QStringLiteral("styleArpeggioBlock"));
    row->addWidget(label_3);
    for (QWidget *w : {static_cast<QWidget *>(label_3), static_cast<QWidget *>(styleBlock),
                       static_cast<QWidget *>(styleArpeggio), static_cast<QWidget *>(styleArpeggioBlock)})
        w->setProperty("style", QStringLiteral("smallText"));
    row->addWidget(styleBlock);
    row->addWidget(styleArpeggio);
    row->addWidget(styleArpeggioBlock);
    outer->addLayout(row, 1, 0);
    setTabOrder(chordList, styleBlock);
    setTabOrder(styleBlock, styleArpeggio);

    // The rules with mobile and skinsize apply only where widgets carry those properties. A
    // frameShape of 1 is QFrame::Box, the shape given to the list, the views and the symbol frames
    // above.
    setStyleSheet(QStringLiteral(
        "#TVChoInfoWidget { background: white; }"
        "[mobile=true] [style=\"bigText\"] { font-size: 20px; }"
        "[mobile=true][skinsize=\"phone\"] [style=\"bigText\"] { font-size: 10px; }"
        "[mobile=true] [style=\"smallText\"] { font-size: 16px; }"
        "[mobile=true] QFrame[frameShape=\"1\"] { border: 1px solid #cecece; border-radius: 4px; padding: 2px; }"
        "#chordList { min-width: 240px; }"
        "[mobile=true] #chordList { min-width: 360px; }"
        "[mobile=true][skinsize=\"phone\"] #chordList { min-width: 180px; }"
        "[mobile=true] #chordList::item { height: 48px; }"
        "[mobile=true][skinsize=\"phone\"] #chordList::item { height: 24px; }"
        "#notation, #notationVoiced { min-width: 130px; min-height: 130px; }"
        "[mobile=true] #notation, [mobile=true] #notationVoiced { min-width: 200px; }"
        "[mobile=true][skinsize=\"phone\"] #notation, [mobile=true][skinsize=\"phone\"] #notationVoiced "
        "{ min-width: 100px; }"));

    // Connects slots named on_<object name>_<signal> to the children of that name, so it has to
    // run after the children exist and have their names.
    QMetaObject::connectSlotsByName(this);
    // Hidden by hand to agree with the flags, which start as false; the setters that show these
    // widgets have not run yet.
    labelVoiced->hide();
    notationVoiced->hide();
    labelJazzSymbols->hide();
    jazzSymbolGroup->hide();
    setupView(notation);
    setupView(notationVoiced);
    // The three buttons have the same parent, so Qt lets only one be checked at a time. With one
    // checked from the start, play() has a style to read.
    styleBlock->setChecked(true);
    fillList();
}

QString TVChoInfoWidget::chordNumbers() const
{
    return joinInfoNumbers(m_numbers);
}

// Numbers without a chord are dropped here, so the getter returns the cleaned list: "5,x,5" reads
// back as "5,5" if chord 5 exists. When nothing valid remains the list is empty, which fillList
// takes as no choice of numbers and offers the chords that pass the filters.
void TVChoInfoWidget::setChordNumbers(const QString &text)
{
    m_numbers = parseInfoNumbers(text, [](int n) { return TChordData::instance().chords.chordByNum(n) != nullptr; });
    fillList();
}

// Only the visibility changes. The voiced view is filled at each selection even while hidden, so
// it needs no refill when it appears.
void TVChoInfoWidget::setShowVoiced(bool on)
{
    m_showVoiced = on;
    labelVoiced->setVisible(on);
    notationVoiced->setVisible(on);
}

// Either flag is enough to show the symbols: a list limited to chords with symbols shows them even
// when showJazzSymbols is off.
void TVChoInfoWidget::updateJazzVisibility()
{
    const bool shown = m_onlyJazzSymbols || m_showJazzSymbols;
    labelJazzSymbols->setVisible(shown);
    jazzSymbolGroup->setVisible(shown);
}

void TVChoInfoWidget::setShowJazzSymbols(bool on)
{
    m_showJazzSymbols = on;
    updateJazzVisibility();
}

void TVChoInfoWidget::setOnlyJazzSymbols(bool on)
{
    m_onlyJazzSymbols = on;
    updateJazzVisibility();
    fillList();
}

void TVChoInfoWidget::setOnlyChoRec(bool on)
{
    m_onlyChoRec = on;
    fillList();
}

// Rebuilds the list from the numbers or, without them, from the filters, then redraws the views.
// The inner braces end the lock on the list before the redraw.
void TVChoInfoWidget::fillList()
{
    {
        TUpdatesLock lock(chordList);
        chordList->clearItems();
        const int style = m_showJazzSymbols ? 3 : 2;
        const TChordList &chords = TChordData::instance().chords;
        // Numbers given by the page win over both filters and keep their order and duplicates.
        if (!m_numbers.isEmpty()) {
            for (int n : m_numbers)
                if (const TChord *chord = chords.chordByNum(n))
                    chordList->addValueItem(chord->displayName(style), chord->chordNum, false, false);
        } else {
            for (int i = 0; i < chords.count(); ++i) {
                const TChord *chord = chords.at(i);
                // A chord has to pass each filter that is switched on; with both on it needs the
                // chorec mark and symbols.
                if ((m_onlyChoRec && !chord->chorec) || (m_onlyJazzSymbols && !chord->hasSymbols()))
                    continue;
                chordList->addValueItem(chord->displayName(style), chord->chordNum, false, false);
            }
        }
        chordList->setCurrentRowVisible(0);
    }
    // Called directly so that the views match the new list in any case, also when it came out
    // empty and there is no row to select.
    on_chordList_currentItemChanged();
}

// Looks the chord up by the number stored in the current item. The result is null when that number
// has no chord, which both callers check.
const TChord *TVChoInfoWidget::currentChord() const
{
    return TChordData::instance().chords.chordByNum(chordList->currentValue(0));
}

void TVChoInfoWidget::on_chordList_currentItemChanged()
{
    // A chord with voicings leaves two parts in the voiced view, so all parts are deleted and each
    // view starts again with a single one, which part(0) then returns.
    for (TNotation *view : {notation, notationVoiced}) {
        view->clear();
        while (view->partCount() > 0)
            view->deletePart(0);
        view->insertPart(-1);
    }
    if (const TChord *chord = currentChord()) {
        putNotes(notation, notation->part(0), chord->playNotes(false, false, true));
        if (chord->hasVoicings()) {
            const auto enabled = chord->enabledVoicings();
            // The voicings may be null or empty even though the chord has some. The strings then
            // stay empty and putNotes draws a treble and a bass staff with an empty measure.
            // Otherwise one voicing is drawn by chance, so choosing the same chord again may show
            // another.
            QString treble, bass;
            if (enabled && enabled->count() > 0) {
                const TChordVoicing *voicing = enabled->at(randomIndex(enabled->count()));
                treble = voicing->notesTreble;
                bass = voicing->notesBass;
            }
            TMidiPlayNoteList top, bottom;
            top.setFromPlayString(treble, true);
            bottom.setFromPlayString(bass, true);
            putNotes(notationVoiced, notationVoiced->part(0), top);
            TNotationPart *bassPart = notationVoiced->insertPart(-1);
            bassPart->setClef(NotationClef::Bass);
            putNotes(notationVoiced, bassPart, bottom);
        }
        // All frames are blanked first; a chord with three symbols would otherwise leave the
        // fourth and later frames of the previous chord standing.
        for (TChordFrame *frame : symbolFrames)
            frame->setChord(QString());
        // There are twelve frames, so symbols after the twelfth are not shown.
        for (int i = 0; i < chord->symbols.count() && i < 12; ++i)
            symbolFrames[i]->setChord(chord->symbols.at(i)->symbol);
    } else {
        for (TChordFrame *frame : symbolFrames)
            frame->setChord(QString());
    }
    notation->relayout();
    notationVoiced->relayout();
}

// Stops what is sounding before it looks for a chord, so a click silences the player even when
// nothing is selected. The notes come from the chord, not from the view, which serves only as the
// receiver during playback.
void TVChoInfoWidget::play(bool voiced, TNotation *view)
{
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    if (player)
        player->stop();
    const TChord *chord = currentChord();
    if (!chord || !player)
        return;
    TMidiPlayNoteList notes = chord->playNotes(voiced, false, true);
    // Gives 0 for block, 1 for arpeggio and 2 for arpeggio followed by block; the last is also the
    // fallback if no button is checked.
    notes.applyPlayStyle(styleBlock->isChecked() ? 0 : styleArpeggio->isChecked() ? 1 : 2);
    // The receiver is set before playback starts, so that it is the clicked view from the first
    // note on.
    player->setNotationReceiver(view);
    player->playNotes(notes);
}

void TVChoInfoWidget::on_notation_Clicked()
{
    play(false, notation);
}

void TVChoInfoWidget::on_notationVoiced_Clicked()
{
    play(true, notationVoiced);
}
