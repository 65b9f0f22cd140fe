/*
 * Loads chord progressions from the database, writes their symbols, marks one against another and
 * makes wrong answers from a right one. The loader resolves chord numbers through TChordData,
 * whose chords must therefore be loaded first, and drops progressions holding a chord without a
 * symbol. Roots and basses are stored as scale degrees, which the key turns into note names when
 * text or pitch is needed. A progression owns its chords and a progression list its entries, while
 * chord types are borrowed from the reference list. Variants are altered copies, kept only if the
 * comparison used for marking tells them apart.
 */
#include "theory/jazzchord.h"

#include "core/random.h"
#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "theory/chord.h"
#include "theory/notename.h"
#include "theory/playnote.h"
#include "theory/theorylanguage.h"

#include <QCoreApplication>
#include <QSqlRecord>

namespace {

QString degreeName(const TScaDeg &degree, const TKey &key)
{
    return noteNameText(key.noteNameOfDegree(degree), theoryGermanNotation());
}

// Both absent match; one absent does not.
bool sameNote(const TScaDeg &a, const TScaDeg &b, const TJazzCompareResult &result)
{
    const bool va = a.isValidDegree(), vb = b.isValidDegree();
    if (!va || !vb)
        return va == vb;
    if (!result.enharmonic)
        return a.scaleDegree == b.scaleDegree && a.accidental == b.accidental;
    // By pitch class, a raised 1 and a lowered 2 of a major key match, since both sound one
    // semitone above the tonic.
    return notePitchClass(result.key.noteNameOfDegree(a)) == notePitchClass(result.key.noteNameOfDegree(b));
}

bool sameRoot(const TScaDeg &a, const TJazzChord *other)
{
    return other && other->root.scaleDegree == a.scaleDegree && other->root.accidental == a.accidental;
}

} // namespace

int TJazzChord::chordNum() const
{
    return chordType ? chordType->chordNum : 0;
}

QString TJazzChord::suffixText(const QMap<int, QString> &suffixMap) const
{
    if (!chordType)
        return QString();
    // An entry in the map wins over the built-in wording below, even when its text is empty.
    const auto mapped = suffixMap.constFind(chordType->chordNum);
    if (mapped != suffixMap.constEnd())
        return mapped.value();
    if (chordType->chordNum == 17)
        return QString();
    QString text = TChordData::instance().jazzExtensions.value(chordType->jazzExtension);
    switch (chordType->jazzTonality) {
    case 0:
        return QCoreApplication::translate("TJazzChord", "()");
    case 1:
        if (chordType->jazzExtension == 0)
            return QStringLiteral("Maj");
        // The mark goes behind the prefix here, so Maj7 becomes Maj!7, while a text such as 9
        // becomes !9 further down.
        if (text.startsWith(QLatin1String("Maj")))
            return text.insert(3, QLatin1Char('!'));
        if (text == QLatin1String("7alt"))
            return QStringLiteral("!7!alt");
        return QLatin1Char('!') + text;
    case 2:
        if (chordType->jazzExtension == 5 || chordType->jazzExtension == 6)
            text = QLatin1Char('(') + text + QLatin1Char(')');
        return QStringLiteral("min!") + text;
    case 3:
        return QStringLiteral("dim!") + text;
    case 4:
        return QStringLiteral("aug!") + text;
    case 5:
        if (chordType->jazzExtension == 0)
            return QStringLiteral("sus4");
        return QLatin1Char('!') + text + QStringLiteral("sus");
    default:
        return text;
    }
}

// With root C, suffix min!7 and bass G the markup is C|min!7|/G and the plain form Cmin!7/G.
// symbolsValid takes an empty result as an incomplete chord, so a chord whose suffix is empty
// still has to yield its root name.
QString TJazzChord::symbolText(const TKey &key, const QMap<int, QString> &suffixMap, bool plain) const
{
    if (!root.isValidDegree() || !chordType)
        return QString();
    QString text = degreeName(root, key);
    if (!plain)
        text += QLatin1Char('|');
    text += suffixText(suffixMap);
    if (bass.scaleDegree > 0) {
        if (!plain)
            text += QLatin1Char('|');
        text += QLatin1Char('/') + degreeName(bass, key);
    }
    return text;
}

// Counts are added to what result already holds, so one result sums up a whole progression. A
// different duration makes the chord wrong without entering a counter. Example: right quality and
// extension, wrong root, and a bass on one side only give expected 5 + 2 = 7 and incorrect 2 * (1
// + 1) = 4.
bool TJazzChord::compareWith(const TJazzChord &other, TJazzCompareResult &result) const
{
    ++result.chordsCompared;
    bool correct = duration == other.duration;
    if (!sameNote(root, other.root, result)) {
        ++result.rootErrors;
        correct = false;
    }
    // A bass on either side counts as a slash comparison, so a missing bass and a superfluous one
    // are both errors. With no bass at all the expected points stay at 5.
    if (bass.isValidDegree() || other.bass.isValidDegree()) {
        ++result.slashesCompared;
        if (!sameNote(bass, other.bass, result)) {
            ++result.bassErrors;
            correct = false;
        }
    }
    if (chordType && other.chordType) {
        if (chordType->jazzTonality != other.chordType->jazzTonality) {
            ++result.qualityErrors;
            correct = false;
        }
        if (chordType->jazzExtension != other.chordType->jazzExtension) {
            ++result.extensionErrors;
            correct = false;
        }
    } else {
        // With a chord type missing on either side, or on both, quality and extension each count
        // as wrong.
        ++result.qualityErrors;
        ++result.extensionErrors;
        correct = false;
    }
    return correct;
}

// Picks another unaltered degree at random and avoids repeating a neighbour's root. Example:
// degree 2 between 5 and 1 in a major key leaves 3, 4, 6 and 7. Either neighbour may be null.
void TJazzChord::changeRoot(const TJazzChord *previous, const TJazzChord *next, const TKey &key)
{
    QList<int> candidates;
    for (int d = 1; d <= 7; ++d) {
        if (d == root.scaleDegree)
            continue;
        // Only an unaltered neighbour blocks its degree; a neighbour on a lowered 5 still allows
        // the plain 5.
        if (previous && previous->root.accidental == 0 && previous->root.scaleDegree == d)
            continue;
        if (next && next->root.accidental == 0 && next->root.scaleDegree == d)
            continue;
        if (isDoubleAccidental(key.noteNameOfDegree(TScaDeg(d, 0))))
            continue;
        candidates << d;
    }
    if (candidates.isEmpty())
        return;
    root = TScaDeg(candidates.at(randomIndex(candidates.size())), 0);
    changed = true;
}

// Works on degrees with an accidental, so neighbours are compared by degree and accidental
// together: a neighbour on the plain 5 does not rule out a lowered 5. Spellings that would need a
// double accidental in this key are left out.
void TJazzChord::changeRootChromatic(const TJazzChord *previous, const TJazzChord *next, const TKey &key)
{
    QList<TScaDeg> candidates;
    for (int d = 1; d <= 7; ++d) {
        if (d == root.scaleDegree)
            continue;
        const TScaDeg flat(d, -1), sharp(d, 1);
        if (sameRoot(flat, previous) || sameRoot(flat, next) || isDoubleAccidental(key.noteNameOfDegree(flat)))
            continue;
        candidates << flat;
        if (!sameRoot(sharp, previous) && !sameRoot(sharp, next) && !isDoubleAccidental(key.noteNameOfDegree(sharp)))
            candidates << sharp;
    }
    if (candidates.isEmpty())
        return;
    root = candidates.at(randomIndex(candidates.size()));
    changed = true;
}

void TJazzChord::swapQuality()
{
    if (!chordType || (chordType->jazzTonality != 1 && chordType->jazzTonality != 2))
        return;
    // Subtracting from 3 swaps tonalities 1 and 2 while the extension stays. If the reference list
    // has no such chord, this one is left as it was.
    const TChord *other = TChordData::instance().chords.chordByJazzType(3 - chordType->jazzTonality,
                                                                          chordType->jazzExtension);
    if (!other)
        return;
    chordType = other;
    changed = true;
}

// Keeps the tonality and draws another extension, either from chord types of the same alteration
// group or from those outside it.
void TJazzChord::changeExtension(bool sameGroup)
{
    if (!chordType)
        return;
    // Group 0 means no group here, so types that share the 0 are not offered as relatives of each
    // other.
    if (sameGroup && chordType->jazzTonalityAlterGroup == 0)
        return;
    QList<int> extensions;
    for (const TChord *c : TChordData::instance().chords) {
        if (c->jazzTonality != chordType->jazzTonality || c->jazzExtension == chordType->jazzExtension)
            continue;
        if ((c->jazzTonalityAlterGroup == chordType->jazzTonalityAlterGroup) != sameGroup)
            continue;
        // Several chord types can share an extension; listing it once gives each extension the
        // same chance.
        if (!extensions.contains(c->jazzExtension))
            extensions << c->jazzExtension;
    }
    if (extensions.isEmpty())
        return;
    const TChord *other = TChordData::instance().chords.chordByJazzType(
        chordType->jazzTonality, extensions.at(randomIndex(extensions.size())));
    if (!other)
        return;
    chordType = other;
    changed = true;
}

void TJazzChord::changeExtensionInGroup()
{
    changeExtension(true);
}

void TJazzChord::changeExtensionAcrossGroups()
{
    changeExtension(false);
}

// ---- Progressions

TJazzProgression::~TJazzProgression()
{
    clearChords();
}

void TJazzProgression::clearChords()
{
    qDeleteAll(chords);
    chords.clear();
}

// Each chord is copied as a new object, but the copy points to the same chord type. A full copy
// also carries the changed and markedWrong flags along; a blank one takes only the duration and
// keeps the defaults elsewhere.
void TJazzProgression::copyFrom(const TJazzProgression &other, bool blankChords, bool withRecording)
{
    // Copying onto itself would delete the chords before they are read below.
    if (&other == this)
        return;
    group = other.group;
    hasSlashChords = other.hasSlashChords;
    if (suffixMap != other.suffixMap)
        suffixMap = other.suffixMap;
    key = other.key;
    if (withRecording) {
        name = other.name;
        recording = other.recording;
    } else {
        name.clear();
        recording.clear();
    }
    clearChords();
    for (const TJazzChord *c : other.chords) {
        auto *copy = new TJazzChord;
        if (blankChords)
            copy->duration = c->duration;
        else
            *copy = *c;
        chords.append(copy);
    }
}

QString TJazzProgression::chordSymbol(const TJazzChord &chord) const
{
    return chord.symbolText(key, suffixMap, false);
}

QString TJazzProgression::symbolsText() const
{
    QStringList parts;
    for (const TJazzChord *c : chords) {
        // The empty map forces the built-in suffixes, whatever map this progression holds.
        const QString s = c->symbolText(key, QMap<int, QString>(), true);
        if (!s.isEmpty())
            parts << s;
    }
    return parts.join(QLatin1Char(' '));
}

// A progression without chords passes, since there is no chord to fail.
bool TJazzProgression::symbolsValid() const
{
    for (const TJazzChord *c : chords)
        if (c->symbolText(key, suffixMap, true).isEmpty())
            return false;
    return true;
}

// Differences in tonality, group, slash flag or length end the comparison before anything is
// counted or marked. The key signature is not compared, so the same degrees in another
// transposition match. Although const, the method sets markedWrong on this progression's chords,
// because the list holds pointers.
bool TJazzProgression::compareWith(const TJazzProgression &other, TJazzCompareResult &result) const
{
    result.key = key;
    if (key.keyTonality != other.key.keyTonality || group != other.group || hasSlashChords != other.hasSlashChords
        || chords.size() != other.chords.size())
        return false;
    bool all = true;
    for (int i = 0; i < chords.size(); ++i) {
        // The skipped chord keeps its earlier mark and adds nothing to the expected points.
        if (i == 0 && result.skipFirstChord)
            continue;
        // The chord is compared before the results are combined, so chords after the first error
        // are still marked and counted.
        const bool ok = chords.at(i)->compareWith(*other.chords.at(i), result);
        chords.at(i)->markedWrong = !ok;
        all = all && ok;
    }
    return all;
}

// Each variant starts as a copy, gets random alterations to its inner chords and is accepted once
// it differs from this progression and from the variants already stored. First and last chord stay
// untouched, which also guarantees each altered chord two neighbours. The limits on attempts and
// fresh candidates make the search end even when the chords allow too few distinct variants.
// Earlier contents of out are deleted at the start.
int TJazzProgression::makeVariants(TJazzProgressionList &out, int percentage, int count) const
{
    out.clearAll();
    const int n = chords.size();
    const int inner = n - 2;
    if (n <= 2)
        return -1;
    // Rounds up to at least one chord: 6 inner chords at 25 percent give (150 + 99) / 100 = 2.
    const int wanted = qMax(1, (inner * percentage + 99) / 100);
    QList<int> freePositions;
    for (int i = 0; i < count; ++i) {
        freePositions << i;
        // Null placeholders let each variant go straight to a random position; until all are
        // filled, loops over out must skip them.
        out.append(nullptr);
    }
    int made = 0;
    int last = -1;
    QList<int> kinds;
    while (made < count) {
        const int position = freePositions.takeAt(randomIndex(freePositions.size()));
        bool stored = false;
        // A bounded number of fresh candidates per variant.
        for (int fresh = 0; fresh < 20 && !stored; ++fresh) {
            // Every second variant is built on the one stored before it, so wrong answers resemble
            // each other and not just the right one.
            const TJazzProgression &base = (last < 0 || made % 2 == 0) ? *this : *out.at(last);
            auto *candidate = new TJazzProgression;
            candidate->copyFrom(base, false, false);
            int attempts = 0;
            int refills = 0;
            while (attempts < 1000) {
                int altered = 0;
                do {
                    int p = randomInRange(1, inner);
                    // Prefers a chord not changed yet, but stops after a bounded number of picks,
                    // as all inner chords may already be changed.
                    for (int picks = 1; picks < 3 * inner && candidate->chords.at(p)->changed; ++picks)
                        p = randomInRange(1, inner);
                    if (kinds.isEmpty()) {
                        ++refills;
                        kinds << 0;
                        // The bag is drained before it is refilled, which spreads the kinds
                        // evenly. Kinds 1 and 4 join only when the usual ones have not sufficed:
                        // with wanted at 2, from the fifth refill on.
                        if (refills > wanted + 2)
                            kinds << 1;
                        kinds << 2 << 3;
                        if (refills > wanted + 2)
                            kinds << 4;
                    }
                    const int kind = kinds.takeAt(randomIndex(kinds.size()));
                    ++attempts;
                    TJazzChord *chord = candidate->chords.at(p);
                    const TJazzChord *prev = candidate->chords.at(p - 1);
                    const TJazzChord *next = candidate->chords.at(p + 1);
                    switch (kind) {
                    case 0: chord->changeRoot(prev, next, candidate->key); break;
                    case 1: chord->changeRootChromatic(prev, next, candidate->key); break;
                    case 2: chord->swapQuality(); break;
                    case 3: chord->changeExtensionInGroup(); break;
                    default: chord->changeExtensionAcrossGroups(); break;
                    }
                    if (chord->changed)
                        ++altered;
                } while (altered < wanted && attempts < 1000);
                TJazzCompareResult r;
                // The default comparison goes by pitch class, so a root that was merely respelled
                // does not make a variant distinct. A rejected candidate is kept and altered
                // further in the next round.
                bool distinct = !compareWith(*candidate, r);
                for (int i = 0; distinct && i < out.size(); ++i) {
                    if (!out.at(i))
                        continue;
                    TJazzCompareResult vr;
                    distinct = !out.at(i)->compareWith(*candidate, vr);
                }
                if (distinct) {
                    // From here on out owns the candidate; the delete below applies only to one
                    // that was never stored.
                    out[position] = candidate;
                    last = position;
                    ++made;
                    stored = true;
                    break;
                }
            }
            if (!stored)
                delete candidate;
        }
        if (!stored) {
            // Also deletes the variants already made, so a caller that gets -2 finds an empty
            // list.
            out.clearAll();
            return -2;
        }
    }
    auto *copy = new TJazzProgression;
    copy->copyFrom(*this, false, false);
    // One index more than there are variants, so the right answer can also come last: 3 variants
    // allow 0 to 3.
    const int r = randomIndex(count + 1);
    out.insert(r, copy);
    return r;
}

// ---- List

TJazzProgressionList &TJazzProgressionList::instance()
{
    static TJazzProgressionList list;
    return list;
}

void TJazzProgressionList::clearAll()
{
    qDeleteAll(*this);
    clear();
}

TJazzProgression *TJazzProgressionList::findByName(const QString &name, Qt::CaseSensitivity cs) const
{
    // Null entries are passed over, since makeVariants works with placeholders.
    for (TJazzProgression *p : *this)
        if (p && p->name.compare(name, cs) == 0)
            return p;
    return nullptr;
}

// Reads the progressions first and then attaches the chord rows by name, in the order of their
// position. The list is emptied beforehand, so pointers taken from it earlier become invalid, and
// a failing first query leaves it empty.
bool TJazzProgressionList::loadJazzProgressions(TTaskResult &result, const QSqlDatabase &db)
{
    clearAll();
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select * from C_JAZCHOPRO_MIDI order by MIDIFILE_NAME")))
        return false;
    const int blobColumn = q.record().indexOf(QStringLiteral("MIDIFILE_BLOB"));
    while (q.next()) {
        auto *p = new TJazzProgression;
        p->name = q.valueString(QStringLiteral("MIDIFILE_NAME"));
        if (blobColumn >= 0)
            p->recording = q.value(blobColumn).toByteArray();
        p->group = q.valueInt(QStringLiteral("JAZCHOGROUP"));
        p->key.keyTonality = q.valueBool(QStringLiteral("MAJOR")) ? 1 : 2;
        append(p);
    }
    if (!q.exec(result, QStringLiteral("select * from C_JAZCHOPRO_MIDI_CHORD order by MIDIFILE_NAME, CHORD_POSITION")))
        return false;
    const TChordList &reference = TChordData::instance().chords;
    while (q.next()) {
        TJazzProgression *p = findByName(q.valueString(QStringLiteral("MIDIFILE_NAME")));
        // Chord rows whose name matches no progression are ignored.
        if (!p)
            continue;
        auto *c = new TJazzChord;
        c->duration = q.valueInt(QStringLiteral("DURATION"));
        c->root = TScaDeg(q.valueInt(QStringLiteral("ROOT")), q.valueInt(QStringLiteral("ROOT_ACCIDENTAL")));
        c->chordType = reference.chordByNum(q.valueInt(QStringLiteral("CHORD_NUM")));
        c->bass = TScaDeg(q.valueInt(QStringLiteral("SLASH")), q.valueInt(QStringLiteral("SLASH_ACCIDENTAL")));
        p->chords.append(c);
    }
    // Runs backwards so that removing an entry does not shift those still to be checked.
    for (int i = size() - 1; i >= 0; --i) {
        TJazzProgression *p = at(i);
        if (!p->symbolsValid()) {
            removeAt(i);
            delete p;
            continue;
        }
        // The flag is derived from the chords rather than read, and the comparison later relies on
        // it.
        p->hasSlashChords = false;
        for (const TJazzChord *c : p->chords)
            if (c->bass.scaleDegree > 0)
                p->hasSlashChords = true;
    }
    return true;
}

void jazzProgressionRhythm(const TJazzProgression &progression, bool sharps, TMidiPlayNoteList &out, int noteNum)
{
    out.clear();
    for (const TJazzChord *c : progression.chords)
        out.appendNoteByNumber(noteNum, c->duration, 0, sharps);
}
