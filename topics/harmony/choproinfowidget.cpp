/*
 * Lets the user choose a chord from a list, see its notes on a stave and hear it, in major or
 * minor. The two radio buttons set the key signature and call fillList(), which rebuilds the list
 * for that tonality. A change of the current item redraws the stave, while Play works out the
 * notes again from the selected chord. Both take the key from currentKey(), which reads the
 * showMajor button, so what is heard matches what is drawn.
 */
#include "topics/harmony/choproinfowidget.h"

#include "notation/editor/notation.h"
#include "notation/symbols/part.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "theory/harmonydata.h"
#include "theory/key.h"
#include "widgets/listwidget.h"
#include "widgets/widgetutilities.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Accepts a chord when at least one of its notes has a scale degree other than 0. Since fillList()
// lists only chords that pass, the slots below can use pureConstruction without testing it for
// null.
bool hasPlainConstruction(const THarChord *chord)
{
    if (!chord || !chord->pureConstruction)
        return false;
    for (const TScaDeg *d : chord->pureConstruction->notes)
        if (d && d->scaleDegree != 0)
            return true;
    return false;
}
} // namespace

TSChoProInfoWidget::TSChoProInfoWidget(QWidget *parent) : QGroupBox(parent)
{
    // These values serve as a fallback when there are no program settings.
    m_style.form = 0;
    m_style.firstStyle = true;
    if (const TProgramSettings *settings = programSettings())
        m_style = settings->chordProgressionStyle();
    resize(539, 255);
    auto *vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    auto *radios = new QWidget(this);
    radios->setObjectName(QStringLiteral("widget_2"));
    auto *radioRow = new QHBoxLayout(radios);
    radioRow->setContentsMargins(0, 0, 0, 0);
    showMajor = new QRadioButton(radios);
    showMajor->setObjectName(QStringLiteral("showMajor"));
    showMinor = new QRadioButton(radios);
    showMinor->setObjectName(QStringLiteral("showMinor"));
    radioRow->addWidget(showMajor);
    radioRow->addWidget(showMinor);
    vertical->addWidget(radios);

    auto *middle = new QWidget(this);
    middle->setObjectName(QStringLiteral("widget_3"));
    auto *middleRow = new QHBoxLayout(middle);
    middleRow->setContentsMargins(0, 0, 0, 0);
    chordList = new TListWidget(middle);
    chordList->setObjectName(QStringLiteral("chordList"));
    chordList->setFixedWidth(130);
    middleRow->addWidget(chordList);
    auto *notes = new QWidget(middle);
    notes->setObjectName(QStringLiteral("widget"));
    auto *notesColumn = new QVBoxLayout(notes);
    notesColumn->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(notes);
    label->setObjectName(QStringLiteral("label"));
    notesColumn->addWidget(label);
    notationChord = new TNotation(notes);
    notationChord->setObjectName(QStringLiteral("notationChord"));
    notationChord->setMinimumHeight(140);
    notationChord->setFrameShape(QFrame::Box);
    notationChord->setFrameShadow(QFrame::Plain);
    notationChord->setLineWidth(1);
    notesColumn->addWidget(notationChord);
    middleRow->addWidget(notes);
    vertical->addWidget(middle);

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("widget_4"));
    auto *grid = new QGridLayout(bottom);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    playTonic = new QCheckBox(bottom);
    playTonic->setObjectName(QStringLiteral("playTonic"));
    playTonic->setChecked(true);
    arpeggiate = new QCheckBox(bottom);
    arpeggiate->setObjectName(QStringLiteral("arpeggiate"));
    btnPlayChord = new QPushButton(bottom);
    btnPlayChord->setObjectName(QStringLiteral("btnPlayChord"));
    grid->addWidget(playTonic, 0, 0);
    grid->addWidget(arpeggiate, 1, 0);
    grid->addWidget(btnPlayChord, 0, 1, 2, 1);
    vertical->addWidget(bottom);
    // retranslateUi() writes to this label, so the member has to be set before the call.
    m_labelNotes = label;
    retranslateUi();
    // Connecting before fillList() lets a selection made while filling reach
    // on_chordList_currentItemChanged() and be drawn.
    QMetaObject::connectSlotsByName(this);

    // Compact: the chord alone, centred, without a time signature.
    notationChord->justified = njSingleMiddle;
    notationChord->timeSigDraw = false;
    // setChecked() does not emit clicked(), so on_showMajor_clicked() does not run here and its
    // two steps follow by hand.
    showMajor->setChecked(true);
    notationChord->setKeySignature(TNotationKey());
    fillList(1);
}

void TSChoProInfoWidget::retranslateUi()
{
    setTitle(tr("Select a chord from the list to see its notes"));
    showMajor->setText(tr("Show major chords"));
    showMinor->setText(tr("Show minor chords"));
    m_labelNotes->setText(tr("Notes"));
    playTonic->setText(tr("Play tonic chord"));
    arpeggiate->setText(tr("Arpeggiate chord"));
    btnPlayChord->setText(tr("Play"));
}

void TSChoProInfoWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // The event is passed on in any case, so the group box can do its own handling.
    QGroupBox::changeEvent(event);
}

TKey TSChoProInfoWidget::currentKey() const
{
    return showMajor->isChecked() ? TKey::defaultKey() : makeCMinorKey();
}

void TSChoProInfoWidget::fillList(int tonality)
{
    // Read before the list is cleared, so that the same chord can be chosen again after a switch
    // between major and minor. The value is 0 when nothing was selected.
    const int remembered = chordList->currentValue(0);
    {
        TUpdatesLock lock(chordList);
        chordList->clear();
        // Sorting works on a copy of the pointer list, which leaves the order in the shared
        // harmony data as it was.
        QList<THarChord *> sorted = harData().chords.list();
        std::sort(sorted.begin(), sorted.end(), [](const THarChord *a, const THarChord *b) { return a->number < b->number; });
        for (const THarChord *c : sorted)
            if (hasPlainConstruction(c) && c->allowedIn(tonality))
                chordList->addValueItem(c->label(false, m_style, tonality), c->number, false, false);
    }
    // The old chord is taken off the stave before the selection is restored, so no notes of the
    // other tonality remain if the new list turns out empty.
    notationChord->clear();
    while (notationChord->partCount() > 0)
        notationChord->deletePart(0);
    notationChord->relayout();
    if (chordList->count() > 0)
        chordList->setCurrentValue(remembered);
}

void TSChoProInfoWidget::on_showMajor_clicked()
{
    notationChord->setKeySignature(TNotationKey());
    fillList(1);
}

void TSChoProInfoWidget::on_showMinor_clicked()
{
    TNotationKey key;
    // Three flats, the signature of C minor. It is set before fillList(), as a selection made
    // there already draws a chord on this stave. The radio button has changed state by the time
    // clicked() arrives, so currentKey() gives the minor key.
    key.count = 3;
    key.sharps = false;
    notationChord->setKeySignature(key);
    fillList(2);
}

void TSChoProInfoWidget::on_chordList_currentItemChanged(QListWidgetItem *current)
{
    // There is no current item when the list has just been emptied, and so nothing to draw.
    if (!current)
        return;
    notationChord->clear();
    // Parts are removed until none is left, so the stave shows one chord and not a pile of those
    // chosen earlier.
    while (notationChord->partCount() > 0)
        notationChord->deletePart(0);
    const THarChord *chord = THarData::chordByNum(harData().chords.list(), current->data(Qt::UserRole).toInt());
    if (!chord)
        return;
    TMidiPlayNoteList notes;
    chord->appendPlayNotes(currentKey(), notes);
    notes.setChordMode(false, true, 1);
    notes.transposeOctaves(chord->pureConstruction->lessonsOctaveAdjust);
    TNotationPart *part = notationChord->insertPart(-1);
    part->setClef(NotationClef::Treble);
    part->setPlayNotes(notes, notationChord, 0, 0, true);
    notationChord->syncBarsAndMeasures();
    notationChord->relayout();
}

void TSChoProInfoWidget::on_btnPlayChord_clicked()
{
    QListWidgetItem *current = chordList->currentItem();
    if (!current)
        return;
    const THarChord *chord = THarData::chordByNum(harData().chords.list(), current->data(Qt::UserRole).toInt());
    if (!chord)
        return;
    const TKey key = currentKey();
    TMidiPlayNoteList notes;
    chord->appendPlayNotes(key, notes);
    // The same octave shift as in the drawing, so the chord sounds at the pitch that is shown.
    notes.transposeOctaves(chord->pureConstruction->lessonsOctaveAdjust);
    notes.applyPlayStyle(arpeggiate->isChecked() ? 1 : 0);
    // The tonic goes in front, so the chord is added to the context and the whole replaces notes.
    // The play style was applied earlier and therefore affects the chord alone, not the tonic.
    if (playTonic->isChecked()) {
        TMidiPlayNoteList context;
        context.addTonalityContext(key, 0, false, 2);
        context.append(notes);
        notes = context;
    }
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    if (!player)
        return;
    // Stops what is still sounding, so that quick clicks do not overlap.
    player->stop();
    player->playNotes(notes);
}
