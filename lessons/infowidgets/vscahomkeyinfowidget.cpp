/*
 * Fills two list-and-staff panels. One shows a scale with the source scale it is derived from,
 * marking the first note of the scale and the matching degree of the source; the other shows a
 * chord with its related scales. Each constructor fills its list with item numbers, and the slot
 * for a changed selection looks the number up again, empties the staves, rebuilds them and ends
 * with relayout(). Both panels draw scales through appendScale().
 */
#include "lessons/infowidgets/vscahomkeyinfowidget.h"

#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "theory/chord.h"
#include "theory/chordscale.h"
#include "theory/playnote.h"
#include "theory/scale.h"
#include "theory/timesig.h"
#include "widgets/listwidget.h"
#include "widgets/widgetutilities.h"

#include <QGridLayout>
#include <QLabel>

namespace {
// Deletes part 0 until none is left, since the remaining parts move down one index each time.
// Parts inserted afterwards are numbered from 0, which the marking of notes by part index relies
// on.
void clearParts(TNotation *view)
{
    view->clear();
    while (view->partCount() > 0)
        view->deletePart(0);
}

// Adds one scale as a new last part and returns it, or null if none could be inserted, so callers
// test the result before naming it. Earlier parts stay in the view: call clearParts() first to
// start afresh.
TNotationPart *appendScale(TNotation *view, const TScale *scale, int duration, bool fitToMiddleC)
{
    TMidiPlayNoteList notes;
    scale->appendNotes(notes, 0);
    if (fitToMiddleC) {
        notes.setNonZeroDurations(duration);
        // The shift is measured from the first sounding note, not from entry 0, as a list may open
        // with a rest. A first note of 67 gives 60 - 67 = -7, so it lands on 60 and a following 69
        // on 62. Without a sounding note the pitches stay as they are.
        const int first = notes.indexOfFirstSounding();
        if (first >= 0)
            notes.transposeBy(60 - notes.at(first).noteNum);
    } else {
        notes.setDurations(duration);
    }
    TNotationPart *part = view->insertPart(-1);
    if (part && !notes.isEmpty())
        part->setPlayNotesInTime(notes, TTimeSigClass::tsNone, 0, 0, true);
    view->syncBarsAndMeasures();
    return part;
}
} // namespace

TVScaHomKeyInfoWidget::TVScaHomKeyInfoWidget(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("TVScaHomKeyInfoWidget"));
    resize(426, 433);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setTitle(tr("Select a scale/mode from the list to see its home key"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    scaleList = new TListWidget(this);
    scaleList->setObjectName(QStringLiteral("scaleList"));
    scaleList->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    scaleList->setMinimumWidth(200);
    scaleList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    auto *labels = new QGridLayout(widget);
    labels->setObjectName(QStringLiteral("gridLayout_2"));
    label_3 = new QLabel(tr("Source Scale:"), widget);
    label_3->setObjectName(QStringLiteral("label_3"));
    sourceScale = new QLabel(widget);
    sourceScale->setObjectName(QStringLiteral("sourceScale"));
    label_2 = new QLabel(tr("Source Scale Degree:"), widget);
    label_2->setObjectName(QStringLiteral("label_2"));
    sourceDegree = new QLabel(widget);
    sourceDegree->setObjectName(QStringLiteral("sourceDegree"));
    labels->addWidget(label_3, 0, 0);
    labels->addWidget(sourceScale, 0, 1);
    labels->addWidget(label_2, 1, 0);
    labels->addWidget(sourceDegree, 1, 1);
    notation = new TNotation(this);
    notation->setObjectName(QStringLiteral("notation"));
    notation->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    notation->setMinimumHeight(300);
    notation->setFrameShape(QFrame::Box);
    notation->setFrameShadow(QFrame::Plain);
    notation->setLineWidth(1);
    grid->addWidget(scaleList, 0, 0);
    grid->addWidget(widget, 0, 1);
    grid->addWidget(notation, 1, 0, 1, 2);
    QMetaObject::connectSlotsByName(this);

    notation->justified = njSingle;
    notation->timeSigDraw = false;
    notation->proportionalJustify = false;
    {
        // The lock ends with this block. While it holds, the slot returns early, so filling the
        // list does not redraw the staves for each change; the direct call after the block then
        // draws once.
        TUpdatesLock lock(scaleList);
        scaleList->clearItems();
        for (const TScaleHomeKey *key : TScaleHomeKeyList::instance())
            if (const TScale *scale = key->scale())
                scaleList->addValueItem(scale->displayName(), scale->scaleNum, false, false);
        scaleList->setCurrentRowVisible(0);
    }
    on_scaleList_currentRowChanged();
}

void TVScaHomKeyInfoWidget::on_scaleList_currentRowChanged()
{
    if (!scaleList->updatesEnabled())
        return;
    const TScaleHomeKey *key = TScaleHomeKeyList::instance().homeKeyOf(scaleList->currentValue(0));
    clearParts(notation);
    notation->partNamesDraw = true;
    const TScale *scale = key ? key->scale() : nullptr;
    const TScale *source = key ? key->sourceScale() : nullptr;
    // The staves are already empty here, so a failed lookup of either scale leaves only the
    // message.
    if (!key || !scale || !source) {
        sourceDegree->setText(QString());
        sourceScale->setText(tr("Scale not found."));
    } else {
        sourceDegree->setText(QString::number(key->degree));
        sourceScale->setText(source->displayName());
        if (TNotationPart *part = appendScale(notation, scale, 1, false)) {
            part->partName = tr("Scale");
            notation->toggleEventSelected(0, 0, 0, 0);
        }
        if (TNotationPart *part = appendScale(notation, source, 1, false)) {
            part->partName = tr("Source");
            TNotationMeasure *measure = part->measureAt(0);
            TNotationVoice *voice = measure ? measure->voiceAt(0) : nullptr;
            // Degrees count from 1 and events from 0: degree 6 marks event 5 of part 1, the source
            // scale added second. Degree 0, or one without an event, marks nothing.
            if (key->degree >= 1 && voice && voice->event(key->degree - 1))
                notation->toggleEventSelected(1, 0, 0, key->degree - 1);
        }
    }
    notation->relayout();
}

// ---- chord-scale relations

TVChoScaRelInfoWidget::TVChoScaRelInfoWidget(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("TVChoScaRelInfoWidget"));
    resize(552, 489);
    setTitle(tr("Select a chord from the list to see its related scales"));
    auto *grid = new QGridLayout(this);
    chordList = new TListWidget(this);
    chordList->setObjectName(QStringLiteral("chordList"));
    chordList->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    chordList->setMinimumWidth(280);
    scales1 = new TNotation(this);
    scales1->setObjectName(QStringLiteral("scales1"));
    chord = new TNotation(this);
    chord->setObjectName(QStringLiteral("chord"));
    chord->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    chord->setMinimumSize(250, 160);
    grid->addWidget(chordList, 0, 0, 2, 1);
    grid->addWidget(scales1, 0, 1, 3, 1);
    grid->addWidget(chord, 2, 0);
    QMetaObject::connectSlotsByName(this);

    chord->justified = njSingleMiddle;
    chord->setMouseMode(nmmSelectToPlay, true);
    chord->playUnits = npmAll;
    chord->timeSigDraw = false;
    scales1->justified = njSingle;
    scales1->setMouseMode(nmmSelectToPlay, true);
    scales1->playUnits = npmPart;
    scales1->timeSigDraw = false;
    scales1->measureMarginBottom = 10;
    scales1->measureMarginTop = 0;
    scales1->systemMarginBottom = 0;
    scales1->systemMarginTop = 0;
    scales1->tempo = 180;
    scales1->autoZoom = true;
    scales1->proportionalJustify = false;

    TUpdatesLock lock(chordList);
    chordList->clearItems();
    for (const TChordScaleRelation *relation : TChordScaleRelationList::instance())
        if (const TChord *c = relation->chord())
            chordList->addValueItem(c->displayName(3), c->chordNum, false, false);
    // Sorted before row 0 is chosen, so the panel opens on the first name in the sorted list
    // rather than on the first relation.
    chordList->sortItems(Qt::AscendingOrder);
    chordList->setCurrentRowVisible(0);
}

// Puts each word on its own line, apart from three names matched exactly. By the general rule
// "Half Tone, Wholetone" would take three lines and "Aeolian / Natural minor" four, with the slash
// alone on one; the special cases give two and three.
QString TVChoScaRelInfoWidget::brokenName(const QString &name)
{
    if (name == QLatin1String("Half Tone, Wholetone"))
        return QStringLiteral("Half Tone,\nWholetone");
    if (name == QLatin1String("Aeolian / Natural minor"))
        return QStringLiteral("Aeolian /\nNatural\nminor");
    if (name == QLatin1String("Locrian (natural 2)"))
        return QStringLiteral("Locrian\n(natural 2)");
    QString text = name;
    return text.replace(QLatin1Char(' '), QLatin1Char('\n'));
}

// Both views are emptied before the lookup, so no current item, or a chord without a relation,
// shows blank staves. The number comes from the item passed in, and unlike the home key slot this
// one does not test whether the list's updates are enabled.
void TVChoScaRelInfoWidget::on_chordList_currentItemChanged(QListWidgetItem *current)
{
    clearParts(chord);
    clearParts(scales1);
    const int number = current ? current->data(Qt::UserRole).toInt() : 0;
    const TChordScaleRelation *relation = current ? TChordScaleRelationList::instance().relationForChord(number) : nullptr;
    const TChord *c = relation ? TChordData::instance().chords.chordByNum(number) : nullptr;
    if (c) {
        const TMidiPlayNoteList notes = c->playNotes(false, false, true);
        if (TNotationPart *part = chord->insertPart(-1))
            if (!notes.isEmpty())
                part->setPlayNotes(notes, chord, 0, 0, true);
        // a relation to a scale that no longer exists is skipped
        for (const TScale *scale : relation->scales()) {
            if (!scale)
                continue;
            // Each scale is moved separately to start on note 60, so the staves can be compared
            // from the same first note.
            if (TNotationPart *part = appendScale(scales1, scale, 4, true)) {
                part->partName = brokenName(scale->displayName());
                part->partNameFont = ntsPartLabel;
            }
        }
    }
    chord->relayout();
    scales1->relayout();
}
