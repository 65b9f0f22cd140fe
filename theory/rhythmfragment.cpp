/*
 * Loads the rhythm fragments and the rhythm-style files into two process-wide stores and turns
 * fragment notes into notes to play. For a fragment row, load hands the text to setRhythm, which
 * parses it once and derives the counts, flags, lengths and onsets that sorting here and bar
 * building elsewhere rely on. Sorting comes last, so list indexes refer to the sorted order. Style
 * files are grouped in slots by style number, and a random one can be drawn from a slot.
 */
#include "theory/rhythmfragment.h"

#include <QSqlDatabase>
#include <algorithm>

#include "database/sqlquery.h"
#include "core/random.h"
#include "core/taskresult.h"
#include "theory/melodydata.h"

namespace {
// -1, 0 or 1: element by element, a prefix first.
int compareIntLists(const QList<int> &a, const QList<int> &b)
{
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i)
        if (a.at(i) != b.at(i))
            return a.at(i) < b.at(i) ? -1 : 1;
    if (a.size() == b.size())
        return 0;
    // With equal leading elements the shorter list sorts first: {2, 4} comes before {2, 4, 6}.
    return a.size() < b.size() ? -1 : 1;
}

QList<int> actualLengths(const TMidiPlayNoteList &notes)
{
    QList<int> list;
    for (const TMidiPlayNote &n : notes)
        list.append(n.actualTicks());
    return list;
}
} // namespace

bool TRhythmFragment::setRhythm(const QString &text)
{
    rhythm = text;
    notes.clear();
    noteLengths.clear();
    onsets.clear();
    if (!isRhythmTextValid(text))
        return false;
    notes.setFromRhythmString(text);
    noteCount = notes.size();
    dotted = text.contains(QLatin1Char('.'));
    hasRest = false;
    tuplet = false;
    uniform = true;
    int sum = 0;
    for (int i = 0; i < notes.size(); ++i) {
        const TMidiPlayNote &n = notes.at(i);
        // Compares duration and rest flag with the first entry; the cast selects the TDuration
        // comparison, so pitch or velocity cannot make a rhythm mixed. A single note counts as
        // uniform.
        if (i > 0 && !(static_cast<const TDuration &>(n) == notes.at(0) && n.rest == notes.at(0).rest))
            uniform = false;
        if (n.callBack)
            continue;
        if (n.rest)
            hasRest = true;
        else if (n.isTuplet())
            tuplet = true;
        const int length = n.actualTicks();
        if (!n.rest && !noteLengths.contains(length))
            noteLengths.append(length);
        // sum is the time elapsed before this note, and onset 0 is left out. The first note of a
        // tuplet advances it for the whole group, so inner tuplet notes leave no onset. Plain
        // notes of 480, 240 and 240 ticks give onsets 480, 720 and 960, the last being the total
        // added after the loop.
        switch (n.tupletPosition) {
        case TDuration::npStart:
            if (sum > 0)
                onsets.append(sum);
            sum += n.tupletScaledTicks();
            break;
        case TDuration::npMiddle:
        case TDuration::npEnd:
            break;
        case TDuration::npOnly:
            if (sum > 0)
                onsets.append(sum);
            sum += n.actualTicks();
            break;
        default:
            if (sum > 0)
                onsets.append(sum);
            sum += n.ticks();
            break;
        }
    }
    if (sum > 0)
        onsets.append(sum);
    // Sorted distinct lengths let the generator match two fragments with a plain list comparison,
    // whatever order their notes come in.
    std::sort(noteLengths.begin(), noteLengths.end());
    return noteCount > 0;
}

// A beat type other than 2, 4, 8 or 16 gives 0, which the generator takes as a fragment that does
// not fit. Beat type 8 with compound columns reads lengths[2 + 4], which load fills from
// LENGTH_8_COMP.
int TRhythmFragment::lengthFor(int beatType, bool compoundColumns) const
{
    int column;
    switch (beatType) {
    case 2: column = 0; break;
    case 4: column = 1; break;
    case 8: column = 2; break;
    case 16: column = 3; break;
    default: return 0;
    }
    return lengths[column + (compoundColumns ? 4 : 0)];
}

bool TRhythmFragment::startsWithRest() const
{
    for (const TMidiPlayNote &n : notes) {
        if (n.callBack)
            continue;
        return n.rest;
    }
    return false;
}

// ---------------------------------------------------------------------------

TRhythmFragmentList &TRhythmFragmentList::instance()
{
    static TRhythmFragmentList list;
    return list;
}

void TRhythmFragmentList::clear()
{
    fragments.clear();
    skipped.clear();
}

bool TRhythmFragmentList::load(TTaskResult &result, const QSqlDatabase &db)
{
    clear();
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("SELECT * FROM C_RHYTHM_FRAGMENT ORDER BY RHYTHM_NUM")))
        return false;
    static const char *const columns[8] = {"LENGTH_2_SIMP", "LENGTH_4_SIMP", "LENGTH_8_SIMP", "LENGTH_16_SIMP",
                                           "LENGTH_2_COMP", "LENGTH_4_COMP", "LENGTH_8_COMP", "LENGTH_16_COMP"};
    while (q.next()) {
        auto *f = new TRhythmFragment;
        f->number = q.valueInt(QStringLiteral("RHYTHM_NUM"));
        const QString text = q.valueString(QStringLiteral("RHYTHM")).trimmed();
        f->tie = q.valueBool(QStringLiteral("TIE"));
        f->syncopated = q.valueBool(QStringLiteral("SYNCOPATED"));
        for (int i = 0; i < 8; ++i)
            f->lengths[i] = q.valueInt(QString::fromLatin1(columns[i]));
        f->defaultGrouping = q.valueString(QStringLiteral("DEFAULT_GROUPING")).trimmed();
        // Unreadable text does not fail the load: the row is noted in skipped, its fragment is
        // freed and reading goes on.
        if (!f->setRhythm(text)) {
            skipped.append(tr("Rhythm fragment %1 has a rhythm that cannot be read: '%2'.").arg(f->number).arg(text));
            delete f;
            continue;
        }
        fragments.add(f);
    }
    sort();
    return true;
}

void TRhythmFragmentList::sort()
{
    // Pointers are moved to a plain list for sorting and then handed back, so the fragments
    // themselves are not copied.
    QList<TRhythmFragment *> list;
    while (!fragments.isEmpty())
        list.append(fragments.takeAt(0));
    std::stable_sort(list.begin(), list.end(),
                     [](const TRhythmFragment *a, const TRhythmFragment *b) {
                         // Onsets decide first, so {240, 480} comes before {480}. Equal onsets
                         // fall back to the note lengths, which can still differ inside a tuplet,
                         // and then to the number, which keeps the order repeatable.
                         int c = compareIntLists(a->onsets, b->onsets);
                         if (c == 0)
                             c = compareIntLists(actualLengths(a->notes), actualLengths(b->notes));
                         if (c == 0)
                             return a->number < b->number;
                         return c < 0;
                     });
    for (TRhythmFragment *f : list)
        fragments.add(f);
}

TRhythmFragment *TRhythmFragmentList::findByNumber(int number) const
{
    for (TRhythmFragment *f : fragments)
        if (f->number == number)
            return f;
    return nullptr;
}

void TRhythmFragmentList::fragmentNotes(TMidiPlayNoteList &list, int index, int drumNote) const
{
    if (index < 0 || index >= fragments.count())
        return;
    for (const TMidiPlayNote &n : fragments.at(index)->notes) {
        if (n.callBack)
            continue;
        list.append(rhythmPlayNote(n, TPitch(TNoteNameClass::nnNone, 5), drumNote));
    }
}

TMidiPlayNote rhythmPlayNote(const TDuration &duration, const TPitch &pitch, int drumNote)
{
    // Only the duration part is taken over, so the play fields are set explicitly. A rest keeps
    // channel 1 and note number 0 even when a drum note is given.
    TMidiPlayNote p(duration);
    p.callBack = false;
    p.channel = 1;
    p.noteNum = 0;
    p.noteName = TNoteNameClass::nnNone;
    p.octave = 5;
    p.tied = false;
    p.velocity = 80;
    if (!p.rest) {
        if (drumNote > 0) {
            int octave = 5;
            const TNoteName name = noteNameForMidi(drumNote, true, octave);
            p.channel = 10;
            p.noteName = name;
            p.octave = octave;
            p.noteNum = drumNote;
        } else {
            p.setNameOctave(pitch.noteName, pitch.octave);
            p.channel = 1;
        }
    }
    return p;
}

// ---------------------------------------------------------------------------

TRhythmStyleData &TRhythmStyleData::instance()
{
    static TRhythmStyleData data;
    return data;
}

TRhythmStyleData::TRhythmStyleData()
{
    for (int i = 0; i < STYLE_COUNT; ++i)
        styles[i].name = storedStyleName(i);
}

TRhythmStyleData::~TRhythmStyleData()
{
    clear();
}

// The position in this table is the style number used by STYLE_TYPE, so reordering it would
// relabel the stored files. QT_TRANSLATE_NOOP only marks the text for extraction; translateNames
// does the lookup.
QString TRhythmStyleData::storedStyleName(int number)
{
    static const char *const names[STYLE_COUNT] = {
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Rock (ballad 12/8)"),
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Rock (even 8ths)"),
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Waltz"),
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Disco / Dance"),
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Reggae"),
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Rock (shuffle)"),
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Early Jazz"),
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Rap / Hiphop"),
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Swing"),
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Bossa Nova"),
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Cha-Cha"),
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Tango"),
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Jazz Waltz"),
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Samba"),
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Rhumba"),
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Carribbean"),
        QT_TRANSLATE_NOOP("TRhythmStyleData", "Mambo")};
    if (number < 0 || number >= STYLE_COUNT)
        return QString();
    return QString::fromLatin1(names[number]);
}

void TRhythmStyleData::clear()
{
    // The names stay in the slots and only the files go. Pointers returned earlier by
    // randomStyleFile are invalid afterwards, also when load calls this.
    for (Slot &s : styles) {
        qDeleteAll(s.files);
        s.files.clear();
    }
    ignoredRows = 0;
}

void TRhythmStyleData::translateNames()
{
    // Starts from the stored text rather than the current name, so a second language change does
    // not try to translate a translation.
    for (int i = 0; i < STYLE_COUNT; ++i)
        styles[i].name = tr(storedStyleName(i).toLatin1().constData());
}

bool TRhythmStyleData::load(TTaskResult &result, const QSqlDatabase &db)
{
    clear();
    translateNames();
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("SELECT * FROM c_rhythmstyle")))
        return false;
    while (q.next()) {
        const int style = q.valueInt(QStringLiteral("STYLE_TYPE"));
        if (style < 0 || style >= STYLE_COUNT) {
            ++ignoredRows;
            continue;
        }
        auto *f = new TRhythmStyleFile;
        f->style = style;
        f->fileName = q.valueString(QStringLiteral("MIDIFILE_NAME")).trimmed();
        f->midiFile = q.value(QStringLiteral("MIDIFILE_BLOB")).toByteArray();
        styles[style].files.append(f);
    }
    return true;
}

int TRhythmStyleData::count() const
{
    int n = 0;
    for (const Slot &s : styles)
        n += s.files.size();
    return n;
}

QString TRhythmStyleData::styleName(int number) const
{
    if (number < 0 || number >= STYLE_COUNT)
        return QString();
    return styles[number].name;
}

const TRhythmStyleFile *TRhythmStyleData::randomStyleFile(int number) const
{
    // Covers an empty slot as well, so the random draw has at least one file to choose from. The
    // slot keeps ownership of the result.
    if (number < 0 || number >= STYLE_COUNT || styles[number].files.isEmpty())
        return nullptr;
    return styles[number].files.at(randomIndex(styles[number].files.size()));
}
