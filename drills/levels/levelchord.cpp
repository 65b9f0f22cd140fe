/*
 * Loads, stores, checks and draws from the chords a level offers. Reading copies each chord from
 * the shared TChordData and then attaches the stored contexts to the copies, so a level's
 * selection does not touch the reference chords. The two validators return a message for the user,
 * or an empty string when they find nothing to report. The random and range methods work on the
 * same list together with chordUp and chordDown, which are bound and read separately from the
 * sub-level tables.
 */
#include "drills/levels/levelchord.h"

#include "database/sqlquery.h"
#include "core/random.h"
#include "drills/topiclevel.h"
#include "drills/topiclevelbatch.h"
#include "drills/levels/startnoterange.h"
#include "theory/playnote.h"

namespace {
// Returns a new chord that the caller must take over. The contexts are emptied so that a level
// starts from its own selection and not from one held by the source.
TChord *copyWithoutContexts(const TChord *source)
{
    auto *chord = new TChord(*source);
    chord->selectedContexts.clear();
    return chord;
}
}

void TLevelChord::bindDirections(TSqlQuery &query) const
{
    query.bindBool(QStringLiteral("CHORD_UP"), chordUp);
    query.bindBool(QStringLiteral("CHORD_DOWN"), chordDown);
}

void TLevelChord::readDirections(const TSqlQuery &query)
{
    chordUp = query.valueBool(QStringLiteral("CHORD_UP"));
    chordDown = query.valueBool(QStringLiteral("CHORD_DOWN"));
}

bool TLevelChord::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch, int levelNum)
{
    clear();
    const TChordData &data = TChordData::instance();
    TSqlQuery query;
    if (!batch.query(result, query, levelNum, QStringLiteral("L_CHORD")))
        return false;
    // Chords must be in the list before the context rows are read, because each context is
    // attached to a chord found there. A number unknown to the reference data is skipped without
    // an error.
    while (query.next()) {
        if (const TChord *source = data.chords.chordByNum(query.valueInt(1)))
            append(copyWithoutContexts(source));
    }
    TSqlQuery contexts;
    if (!batch.query(result, contexts, levelNum, QStringLiteral("L_CHORD_CONTEXT")))
        return false;
    while (contexts.next()) {
        TChord *chord = chordByNum(contexts.valueInt(1));
        TChordContext *context = data.contexts.contextByNum(contexts.valueInt(2));
        // Rows whose chord or context cannot be found are ignored, and a context that is already
        // selected is not added twice.
        if (chord && context && chord->selectedContexts.indexOf(context) < 0)
            chord->selectContext(context);
    }
    // Runs after the context rows are attached, so setDefaultContexts meets each chord with its
    // stored selection in place.
    for (TChord *chord : *this)
        chord->setDefaultContexts();
    return true;
}

bool TLevelChord::writeSubLevels(TTaskResult &result, const QSqlDatabase &db, int levelNum) const
{
    if (!subLevelWrite(result, db, levelNum, QStringLiteral("L_CHORD"), QStringLiteral("CHORD_NUM"), chordNumbers()))
        return false;
    // The old rows go first, so contexts unselected since the last save do not survive and the
    // inserts below do not repeat existing ones.
    if (!subLevelDelete(result, db, levelNum, QStringLiteral("L_CHORD_CONTEXT")))
        return false;
    TSqlQuery query(db);
    if (!query.prepare(result, QStringLiteral("INSERT INTO l_chord_context (level_def_num, chord_num, "
                                              "chord_context_num) VALUES (:ldn, :cn, :ccn)")))
        return false;
    // The level number is bound once and the chord number once per chord; both bindings stay in
    // place across the exec calls of the inner loop.
    query.bindInt(QStringLiteral("ldn"), levelNum);
    for (const TChord *chord : *this) {
        query.bindInt(QStringLiteral("cn"), chord->chordNum);
        for (const TChordContext *context : chord->selectedContexts) {
            query.bindInt(QStringLiteral("ccn"), context->chordContextNum);
            if (!query.exec(result))
                return false;
        }
    }
    return true;
}

QString TLevelChord::missingContextError() const
{
    for (const TChord *chord : *this)
        if (chord->selectedContexts.isEmpty())
            return tr("You must select at least one context for chord %1").arg(chord->displayName(2));
    return QString();
}

// Checks both ways: a selected major or minor context needs a key of that tonality, and a major or
// minor key needs at least one chord that uses it. With only major keys, a chord with a minor
// context fails inside the loop. With a major key and no chords, the first test after the loop
// fails.
QString TLevelChord::keyContextError(const TKeyList &keys) const
{
    const bool majorKeys = countKeysOfTonality(keys, TTonalityClass::tonMajor) > 0;
    const bool minorKeys = countKeysOfTonality(keys, TTonalityClass::tonMinor) > 0;
    bool majorUsed = false;
    bool minorUsed = false;
    for (const TChord *chord : *this) {
        for (int tonality : chord->selectedContextTonalities()) {
            if (tonality == TTonalityClass::tonMajor) {
                if (!majorKeys)
                    return tr("Chord '%1' has a major context selected, but there are no major keys selected.\n\n"
                              "You can either unselect the major context, or add some major keys.")
                        .arg(chord->displayName(2));
                majorUsed = true;
            } else if (tonality == TTonalityClass::tonMinor) {
                if (!minorKeys)
                    return tr("Chord '%1' has a minor context selected, but there are no minor keys selected.\n\n"
                              "You can either unselect the minor context, or add some minor keys.")
                        .arg(chord->displayName(2));
                minorUsed = true;
            }
        }
    }
    if (majorKeys && !majorUsed)
        return tr("You have selected a major key, but none of the chords have a major context selected.\n\n"
                  "You can either unselect the major keys, or add some major contexts.");
    if (minorKeys && !minorUsed)
        return tr("You have selected a minor key, but none of the chords have a minor context selected.\n\n"
                  "You can either unselect the minor keys, or add some minor contexts.");
    return QString();
}

TChord *TLevelChord::randomChord() const
{
    return isEmpty() ? nullptr : at(randomIndex(count()));
}

int TLevelChord::randomChords(TChordList &out, int count, bool requireVoicings) const
{
    // The choices borrow the level's chords.
    if (out.owns()) {
        qWarning("TLevelChord::randomChords needs a list that does not own its items");
        return -1;
    }
    out.clear();
    QList<TChord *> candidates;
    for (TChord *chord : *this)
        if (!requireVoicings || chord->hasVoicings())
            candidates.append(chord);
    // Falls back to the whole level only when no chord has voicings. With five chords of which two
    // have voicings, a request for four yields just those two.
    if (candidates.isEmpty())
        for (TChord *chord : *this)
            candidates.append(chord);
    // takeAt removes the drawn chord, so an entry is not drawn twice and the loop ends early when
    // the candidates run out.
    for (int i = 0; i < count && !candidates.isEmpty(); ++i)
        out.append(candidates.takeAt(randomIndex(candidates.size())));
    if (out.isEmpty())
        return -1;
    // Sort before drawing the index, since the returned number must refer to the final order.
    out.sortByName();
    return randomIndex(out.count());
}

bool TLevelChord::randomDirectionUp() const
{
    // With both directions allowed the choice is random. Otherwise the answer is false only for
    // down without up; with neither set it is up.
    if (chordUp && chordDown)
        return !randomBool();
    return !chordDown || chordUp;
}

int TLevelChord::maxSpan(bool withVoicings) const
{
    int widest = 0;
    auto spanOf = [](const QString &text) {
        TMidiPlayNoteList list;
        list.setFromPlayString(text, true);
        return list.span();
    };
    for (const TChord *chord : *this) {
        if (!withVoicings) {
            widest = qMax(widest, spanOf(chord->notes));
        } else {
            // The bass and treble texts are joined so that the span is measured over both
            // together. A chord without voicings leaves the maximum as it is.
            for (const TChordVoicing *v : chord->voicings)
                widest = qMax(widest, spanOf(v->notesBass + v->notesTreble));
        }
    }
    return widest;
}

void TLevelChord::setRangeOptions(TStartNoteRange &range, bool forceUp) const
{
    // The span comes from the chords' plain notes, not their voicings. forceUp overrides the
    // level's directions and allows up only.
    range.contentSpan = maxSpan(false);
    range.spanUp = forceUp ? true : chordUp;
    range.spanDown = forceUp ? false : chordDown;
}

TChord *TLevelChord::addChord(int chordNum)
{
    const TChord *source = TChordData::instance().chords.chordByNum(chordNum);
    if (!source)
        return nullptr;
    TChord *chord = copyWithoutContexts(source);
    append(chord);
    return chord;
}

TChord *TLevelChord::chordOrAdd(int chordNum)
{
    // The result can still be null, when the chord is neither in the level nor in the reference
    // data.
    if (TChord *own = chordByNum(chordNum))
        return own;
    return addChord(chordNum);
}

void TLevelChord::setChords(const QList<int> &chordNums)
{
    // Goes backwards so that a removal does not shift the items still to be visited. Chords that
    // stay keep their selected contexts; added ones start with none.
    for (int i = count() - 1; i >= 0; --i)
        if (!chordNums.contains(at(i)->chordNum))
            removeAt(i);
    for (int num : chordNums)
        if (!chordByNum(num))
            addChord(num);
}

void TLevelChord::resetContexts()
{
    for (TChord *chord : *this) {
        chord->selectedContexts.clear();
        chord->setDefaultContexts();
    }
}

void TLevelChord::copyFrom(const TChordList &other, bool clearFirst)
{
    if (clearFirst)
        clear();
    // Set after the clear, so the old items are dropped under the old ownership, while the copies
    // made below belong to this list. Unlike addChord, the copies keep their contexts. The source
    // must be a different list, as the clear would empty it before the loop.
    ownsItems = true;
    for (const TChord *chord : other)
        append(new TChord(*chord));
}
