/*
 * Keeps the chord symbols of a notation and two chord palettes in step. Selecting a chord in the
 * notation loads it into the matching palette; a choice in a palette is written to the current
 * chord, the notation is laid out again and the selection moves on. The slots share the chords
 * list and currentIndex, which is -1 when no chord is current. m_busy is set while the controller
 * itself changes a palette, so that the palette's signal is not taken for a choice by the user.
 */
#include "drills/generic/notationcontroller.h"

#include <QWidget>

#include "leveleditors/jazchoprobuttons.h"
#include "notation/editor/notation.h"
#include "notation/symbols/bar.h"
#include "theory/chord.h"
#include "theory/jazzchord.h"
#include "widgets/chords/choprobuttons.h"
#include "widgets/chords/chordwidgets.h"

namespace {
// The chord-symbol map of a score in the form the jazz chord takes it.
QMap<int, QString> suffixMap(const TNotation *notation)
{
    QMap<int, QString> out;
    // toInt() gives 0 for a key that is not a number, so such entries would all share key 0 and
    // the last one would remain.
    for (auto it = notation->jazzNameMap.constBegin(); it != notation->jazzNameMap.constEnd(); ++it)
        out.insert(it.key().toInt(), it.value());
    return out;
}
} // namespace

TNotationController::TNotationController(TNotation *notation, QObject *parent) : QObject(parent), m_notation(notation)
{
    setObjectName(QStringLiteral("TNotationController"));
    if (m_notation)
        connect(m_notation, &TNotation::BarChordSelected, this, &TNotationController::notation_BarChordSelected);
}

TNotationController::~TNotationController()
{
    // The list holds plain pointers, so clearing it deletes no chord.
    chords.clear();
}

// The old palette is disconnected first, or its clicks would go on changing chords. Setting the
// same palette again returns early, because a second connection would run the slot twice for each
// click. Null just detaches.
void TNotationController::setFiguredPalette(TChoProButtons *palette)
{
    if (palette == m_figured)
        return;
    if (m_figured)
        disconnect(m_figured, nullptr, this, nullptr);
    m_figured = palette;
    if (m_figured)
        connect(m_figured, &TChoProButtons::chordClicked, this, &TNotationController::figuredPalette_chordClicked);
}

void TNotationController::setJazzPalette(TJazChoProButtons *palette)
{
    if (palette == m_jazz)
        return;
    if (m_jazz)
        disconnect(m_jazz, nullptr, this, nullptr);
    m_jazz = palette;
    if (m_jazz)
        connect(m_jazz, &TJazChoProButtons::detailsChanged, this, &TNotationController::jazzPalette_detailsChanged);
}

TChoProButtons *TNotationController::figuredPalette() const
{
    return m_figured;
}

TJazChoProButtons *TNotationController::jazzPalette() const
{
    return m_jazz;
}

TNotationBarChord *TNotationController::currentChord() const
{
    return currentIndex >= 0 && currentIndex < chords.size() ? chords.at(currentIndex) : nullptr;
}

void TNotationController::notation_BarChordSelected(int barIndex, TNotationBarChord *barChord)
{
    Q_UNUSED(barIndex)
    if (chords.isEmpty())
        return;
    // indexOf() gives -1 for null and for a chord outside the list, and palette choices then have
    // no chord to write to.
    currentIndex = chords.indexOf(barChord);
    if (!barChord)
        return;
    m_busy = true;
    // The chord's own jazz flag picks the palette here, while selectNext() goes by jazzMode when
    // it clears one.
    if (barChord->jazz) {
        if (m_jazz) {
            TJazzChord chord;
            chord.chordType = TChordData::instance().chords.chordByNum(barChord->chordNumber);
            chord.root = TScaDeg(barChord->jazzRootDegree, barChord->jazzRootAccidental);
            chord.bass = TScaDeg(barChord->jazzSlashDegree, barChord->jazzSlashAccidental);
            m_jazz->setDetails(&chord, m_notation->key());
        }
    } else if (m_figured) {
        m_figured->selectChord(barChord->chordNumber);
    }
    m_busy = false;
}

void TNotationController::figuredPalette_chordClicked(int chordNum)
{
    if (m_busy)
        return;
    TNotationBarChord *chord = currentChord();
    if (chordNum > 0 && chord) {
        // Clicking the number a chord already has does not mark the notation as modified, but
        // still moves on to the next chord.
        if (chord->chordNumber != chordNum)
            m_notation->setModified(true);
        chord->chordNumber = chordNum;
        chord->text = m_figured ? m_figured->chordText(chordNum) : QString::number(chordNum);
        m_notation->relayout();
        selectNext();
    } else if (m_figured) {
        m_figured->clearSelection();
    }
}

void TNotationController::jazzPalette_detailsChanged()
{
    if (m_busy || !m_jazz)
        return;
    TNotationBarChord *chord = currentChord();
    if (!chord) {
        // With no chord to receive it, the choice is undone. The reset may signal a change again,
        // and the flag stops that from re-entering this slot.
        m_busy = true;
        m_jazz->resetDetails();
        m_busy = false;
        return;
    }
    TJazzChord details;
    const TKey key = m_notation->key();
    const TChord *type = m_jazz->getDetails(details, key);
    const QString text = type ? details.symbolText(key, suffixMap(m_notation), false) : QString();
    // An incomplete choice yields no symbol text; the chord stays as it is and the selection does
    // not move until the palette describes a whole chord.
    if (text.isEmpty())
        return;
    const int number = details.chordNum();
    // The comparison has to come before the assignments below, which would make both sides equal.
    if (chord->chordNumber != number || chord->jazzRootDegree != details.root.scaleDegree
        || chord->jazzRootAccidental != details.root.accidental || chord->jazzSlashDegree != details.bass.scaleDegree
        || chord->jazzSlashAccidental != details.bass.accidental)
        m_notation->setModified(true);
    chord->chordNumber = number;
    chord->jazzRootDegree = details.root.scaleDegree;
    chord->jazzRootAccidental = details.root.accidental;
    chord->jazzSlashDegree = details.bass.scaleDegree;
    chord->jazzSlashAccidental = details.bass.accidental;
    chord->text = text;
    m_notation->relayout();
    selectNext();
}

// Moves to the next usable chord without wrapping round. From -1 it starts at chord 0; from 1,
// with chord 2 disabled, it goes to 3. Past the last chord it clears both the selection and the
// palette.
void TNotationController::selectNext()
{
    ++currentIndex;
    while (currentIndex < chords.size()) {
        TNotationBarChord *chord = chords.at(currentIndex);
        QWidget *frame = m_notation->chordFrame(chord);
        // A chord is passed over when it is disabled or its frame is. One without a frame still
        // counts if it is enabled.
        if (!(frame && !frame->isEnabled()) && chord->enabled)
            break;
        ++currentIndex;
    }
    if (currentIndex < chords.size()) {
        TNotationBarChord *chord = chords.at(currentIndex);
        // selectBarChord() can lead back into notation_BarChordSelected(), which sets
        // currentIndex, so the index is kept and restored.
        const int index = currentIndex;
        m_notation->selectBarChord(chord->barIndex, chord->offset, jazzMode, true);
        currentIndex = index;
        if (!m_busy)
            notation_BarChordSelected(chord->barIndex, chord);
        return;
    }
    currentIndex = -1;
    m_notation->selectBarChord(-1, 0, jazzMode, false);
    m_busy = true;
    if (jazzMode) {
        if (m_jazz)
            m_jazz->resetDetails();
    } else if (m_figured) {
        m_figured->clearSelection();
    }
    m_busy = false;
}
