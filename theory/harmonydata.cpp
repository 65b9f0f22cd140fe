/*
 * Reads the harmony tables from an SQL database into linked records (chords, voicings, sequences,
 * vocabularies, phrases, applied chords) and answers lookups on them. Chords are loaded first,
 * because sequences, vocabularies and applied chords store pointers to them; a stage that fails or
 * leaves a message stops the stages after it. A final checking pass reports inconsistent content
 * and also works out some derived fields, so the records are complete only after it has run.
 * Lookups on the loaded data report a missing record as null, 0, an empty list or a bracketed
 * number.
 */
#include "theory/harmonydata.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <algorithm>

#include "core/random.h"
#include "database/contenttext.h"
#include "database/sqlquery.h"
#include "theory/key.h"
#include "theory/playnote.h"

namespace {

// Columns located once by name and read by position.
class TColumns
{
public:
    // The positions come from the query's result record, so a TColumns has to be built after the
    // select has run and serves only results with that same column layout.
    explicit TColumns(const TSqlQuery &q) : m_record(q.record()) {}
    // A name the result doesn't have gives -1, as QSqlRecord::indexOf does.
    int operator()(const char *name) const { return m_record.indexOf(QLatin1String(name)); }

private:
    QSqlRecord m_record;
};

// Runs one select and turns a failure into a message. A non-empty failText replaces the database's
// own text, which tells apart two selects on the same table. The message matters beyond display:
// loadHarmonyData stops after a stage that has left one.
bool runQuery(TSqlQuery &q, const QString &sql, QStringList &messages, const QString &failText = QString())
{
    TTaskResult result;
    if (q.exec(result, sql))
        return true;
    messages.append(failText.isEmpty() ? result.text() : failText);
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Records

THar_Construction::THar_Construction()
{
    // The four notes exist from the start, so the loader can write into them in place. Scale
    // degree 0 means an unused note, which appendPlayNotes passes over.
    for (int i = 0; i < 4; ++i)
        notes.append(new TScaDeg(0, 0));
}

// The construction owns its notes.
THar_Construction::~THar_Construction()
{
    qDeleteAll(notes);
}

// Matches with multiplicity: each asked degree uses up one note, so a degree asked twice must be
// present twice. With notes 1 3 5 1, the list 1 1 fits, while 1 1 1 fails at the third step
// because both notes are taken. An empty list fits, and more than four degrees never do.
bool THar_Construction::containsAll(const QList<TScaDeg> &degrees) const
{
    std::array<bool, 4> matched{{false, false, false, false}};
    for (const TScaDeg &d : degrees) {
        const int i = indexOfFreeNote(d, matched);
        if (i < 0)
            return false;
        matched[i] = true;
    }
    return true;
}

// Counts doublings, where indexOfNote only tells whether and where the degree first occurs.
int THar_Construction::countNote(const TScaDeg &degree) const
{
    int n = 0;
    for (const TScaDeg *note : notes)
        if (note->sameDegree(&degree))
            ++n;
    return n;
}

// Position of the first match, or -1, which anyConstructionHas reads as absent.
int THar_Construction::indexOfNote(const TScaDeg &degree) const
{
    for (int i = 0; i < notes.size(); ++i)
        if (notes.at(i)->sameDegree(&degree))
            return i;
    return -1;
}

// Like indexOfNote, but passes over notes already claimed in used. The bound of 4 keeps the index
// inside that array whatever the length of notes.
int THar_Construction::indexOfFreeNote(const TScaDeg &degree, const std::array<bool, 4> &used) const
{
    for (int i = 0; i < notes.size() && i < 4; ++i)
        if (!used[i] && notes.at(i)->sameDegree(&degree))
            return i;
    return -1;
}

QString THar_Construction::notesText() const
{
    QString text;
    for (const TScaDeg *note : notes)
        text += note->text();
    return text;
}

THarChord::THarChord() : pureConstruction(new THar_Construction)
{
    // -1 marks a pure construction that no database row has filled. loadChords sets it to 0 when
    // it reads one, and check() uses the difference to choose its message.
    pureConstruction->voicingNumber = -1;
}

THarChord::~THarChord()
{
    delete pureConstruction;
}

// Changes the case of the letters i and v only, so digits, accidentals and bar marks in a label
// stay as they are. Words that contain an i are damaged by the upper-case pass and repaired at the
// end: "vii dim" becomes "VII dIm" and then "VII dim".
void romanCase(QString &text, bool upper)
{
    if (upper) {
        text.replace(QLatin1Char('i'), QLatin1Char('I'));
        text.replace(QLatin1Char('v'), QLatin1Char('V'));
    } else {
        text.replace(QLatin1Char('I'), QLatin1Char('i'));
        text.replace(QLatin1Char('V'), QLatin1Char('v'));
    }
    // The replacement is case-sensitive, so each word needs one entry for a small and one for a
    // capital first letter.
    static const char *const fixes[][2] = {{"mIn", "min"}, {"MIn", "Min"}, {"mIx", "mix"},
                                           {"MIx", "Mix"}, {"dIm", "dim"}, {"DIm", "Dim"}};
    for (const auto &f : fixes)
        text.replace(QLatin1String(f[0]), QLatin1String(f[1]));
}

// Picks one of eight stored texts by tonality, by form (0 takes the symbol texts, other values the
// plain ones) and by firstStyle, then adjusts case and bar marks. Form 1 puts the numerals in
// upper case for both tonalities; form 2 puts them in upper case for major and lower case
// otherwise.
QString THarChord::label(bool keepBarMarks, const THar_LabelStyle &style, int tonality) const
{
    QString text;
    const bool sym = style.form == 0;
    if (tonality == 1)
        text = sym ? (style.firstStyle ? csSym1Maj : csSym2Maj) : (style.firstStyle ? csTxt1Maj : csTxt2Maj);
    else if (tonality == 2)
        text = sym ? (style.firstStyle ? csSym1Min : csSym2Min) : (style.firstStyle ? csTxt1Min : csTxt2Min);
    if (style.form == 1)
        romanCase(text, true);
    else if (style.form == 2)
        romanCase(text, tonality == 1);
    // The first bar mark is dropped and the ones after it become slashes, so "a|b|c" reads "ab/c".
    // The order matters: replacing first would leave no bar mark to drop.
    if (!keepBarMarks) {
        const int first = text.indexOf(QLatin1Char('|'));
        if (first >= 0)
            text.remove(first, 1);
        text.replace(QLatin1Char('|'), QLatin1Char('/'));
    }
    // An empty text comes from a tonality other than 1 or 2 or from an empty column. The bracketed
    // number, "[12]" for chord 12, keeps the chord identifiable.
    if (text.isEmpty())
        text = QStringLiteral("[%1]").arg(number);
    return text;
}

// Tonality is 1 for major and 2 for minor throughout; other values allow nothing.
bool THarChord::allowedIn(int tonality) const
{
    return tonality == 1 ? major : tonality == 2 ? minor : false;
}

bool THarChord::allowsDim5(int tonality) const
{
    return tonality == 1 ? allowDim5Major : tonality == 2 ? allowDim5Minor : false;
}

// Tells whether other, coming after this chord, counts as a repeat: the same number, or one listed
// in noRepeatAfter. The relation has a direction, since that list is filled from the CHORD_1 side
// of its table. Null is no repeat.
bool THarChord::isRepeatedBy(const THarChord *other) const
{
    if (!other)
        return false;
    return other->number == number || noRepeatAfter.contains(other->number);
}

// With no following chord there is nothing to forbid, so null gives true. Tonality values other
// than 1 read the minor list.
bool THarChord::mayPrecede(const THarChord *other, int tonality) const
{
    if (!other)
        return true;
    return !(tonality == 1 ? noPairMajor : noPairMinor).contains(other->number);
}

// Counts the constructions of exactly this ranking. check() asks for ranking 1 with validOnly set.
int THarChord::countConstructions(int ranking, bool validOnly) const
{
    int n = 0;
    for (const THar_Construction *c : constructions)
        if (c->ranking == ranking && (!validOnly || c->valid))
            ++n;
    return n;
}

// The loop runs to the end, so if a group has two rows the later one wins. The pointer leads into
// groupPercents and shouldn't be kept across a change of that list.
const THar_GroupPercent *THarChord::groupPercentFor(int group) const
{
    const THar_GroupPercent *found = nullptr;
    for (const THar_GroupPercent &p : groupPercents)
        if (p.groupNum == group)
            found = &p;
    return found;
}

// One valid construction has to hold all the degrees together; degrees spread over several
// constructions don't count.
bool THarChord::hasConstructionWith(const THar_ConstructionList &list, const QList<TScaDeg> &degrees)
{
    for (const THar_Construction *c : list)
        if (c->valid && c->containsAll(degrees))
            return true;
    return false;
}

// The single-degree question, again for valid constructions only.
bool THarChord::anyConstructionHas(const THar_ConstructionList &list, const TScaDeg &degree)
{
    for (const THar_Construction *c : list)
        if (c->valid && c->indexOfNote(degree) >= 0)
            return true;
    return false;
}

// Returns null when the list has no construction of ranking 1 to 4; other rankings are not chosen.
// The valid flag isn't looked at, so the caller decides by the list it passes.
THar_Construction *THarChord::chooseConstruction(const THar_ConstructionList &list)
{
    // a random one of the best ranking present, counted in place of a list
    for (int ranking = 1; ranking <= 4; ++ranking) {
        int count = 0;
        for (const THar_Construction *c : list)
            if (c->ranking == ranking)
                ++count;
        if (count == 0)
            continue;
        // The pick is an index among the constructions of this ranking alone. With rankings 2, 3,
        // 2 nothing has ranking 1 and two have ranking 2; a pick of 1 passes the first, leaves the
        // 3 untouched because the ranking test comes first and pick isn't lowered, and returns the
        // last.
        int pick = randomIndex(count);
        for (THar_Construction *c : list)
            if (c->ranking == ranking && pick-- == 0)
                return c;
    }
    return nullptr;
}

// Spells the pure construction in the key as notes of one beat value, in the stored order. Despite
// the name, the list is emptied first, so earlier contents are lost.
void THarChord::appendPlayNotes(const TKey &key, TMidiPlayNoteList &list) const
{
    list.clear();
    for (const TScaDeg *note : pureConstruction->notes) {
        // Degree 0 is an unused place, as in a triad that fills only three of the four.
        if (note->scaleDegree == 0)
            continue;
        const TNoteName name = key.noteNameOfDegree(*note);
        int octave = 5;
        // Keeps the chord rising: a note that would lie below the previous one in octave 5 goes to
        // octave 6. Degrees 5 7 2 in C major give G5, B5 and then D6, because D5 lies under B5.
        // Equal pitches stay where they are.
        if (!list.isEmpty() && midiNoteNumber(name, 5) < list.last().noteNum)
            octave = 6;
        TMidiPlayNote play;
        play.duration = 1;
        play.dotted = 0;
        play.noteName = name;
        play.octave = octave;
        play.noteNum = midiNoteNumber(name, octave);
        list.append(play);
    }
}

THar_VoiceLeadingRow::~THar_VoiceLeadingRow()
{
    qDeleteAll(notes);
}

// Turns the text into one scale degree per position. A sign alters the next digit and is then used
// up, so "+45" is a raised 4 and a plain 5. A character outside the signs, 1 to 7 and the
// underscore gives false with the notes read so far still in the row; loadSequences then deletes
// it.
bool THar_VoiceLeadingRow::parse()
{
    // Starting from an empty list lets a row be parsed again without doubling or leaking its
    // notes.
    qDeleteAll(notes);
    notes.clear();
    int pending = 0;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('+')) {
            pending = 1;
        } else if (ch == QLatin1Char('-')) {
            pending = -1;
        } else if (ch >= QLatin1Char('1') && ch <= QLatin1Char('7')) {
            notes.append(new TScaDeg(ch.unicode() - '0', pending));
            pending = 0;
        } else if (ch == QLatin1Char('_')) {
            // The underscore yields degree -1 but still takes a position, which keeps the notes
            // after it lined up with their chords and counts in computeReach.
            notes.append(new TScaDeg(-1, 0));
        } else {
            return false;
        }
    }
    return true;
}

// Splits the row's notes into those before the sequence's first chord, those on its chords and
// those past its last. A negative position means the row starts that many chords early. Four notes
// at position -1 over two chords give 1 before, max(0, 4 - 1 - 2) = 1 after and 2 inside. The
// chord count must be final when this is called.
void THar_VoiceLeadingRow::computeReach(int chordCount)
{
    const int count = notes.size();
    notesBefore = position < 0 ? -position : 0;
    notesAfter = qMax(0, count + position - chordCount);
    notesInside = qMax(0, count - (notesAfter + notesBefore));
}

THar_Sequence::~THar_Sequence()
{
    // Only the voice-leading rows belong to the sequence; its chords are shared records that it
    // merely points to.
    qDeleteAll(voiceLeading);
}

bool THar_Sequence::usableIn(int tonality) const
{
    return tonality == 1 ? major : tonality == 2 ? minor : false;
}

// Tells whether a holds every chord of b, so the larger set goes first. Chords are compared by
// number, order is ignored, and a chord repeated in b needs to be in a only once. An empty b gives
// true.
bool chordsContainAll(const THarChordList &a, const THarChordList &b)
{
    for (const THarChord *c : b) {
        bool found = false;
        for (const THarChord *x : a)
            if (x->number == c->number) {
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    return true;
}

// Looks at the chords alone: a major-only sequence can fit a vocabulary of minor, so tonality is
// the caller's matter (see usableIn). A null vocabulary fits nothing.
bool THar_Sequence::fitsVocab(const THar_Vocab *vocab) const
{
    return vocab && chordsContainAll(vocab->chords, chords);
}

// Same chord numbers in the same order. Group indexes and voice leading may differ, so two
// separate sequences can compare equal here.
bool THar_Sequence::sameChordsAs(const THar_Sequence *other) const
{
    if (!other || other->chords.size() != chords.size())
        return false;
    for (int i = 0; i < chords.size(); ++i)
        if (chords.at(i)->number != other->chords.at(i)->number)
            return false;
    return true;
}

bool THar_Sequence::containsChord(int number) const
{
    for (const THarChord *c : chords)
        if (c->number == number)
            return true;
    return false;
}

// A chord can belong to two groups, and the sequence says for each position which one it uses
// there: index 1 takes the second, other values the first. Out-of-range positions give 0, since
// value() returns null for them.
int THar_Sequence::groupAt(int index) const
{
    const THarChord *c = chords.value(index);
    if (!c)
        return 0;
    const int gi = groupIndexes.value(index);
    return c->groups[gi == 1 ? 1 : 0];
}

// Takes the furthest reach over all rows. It reads what each row's own computeReach has stored, so
// the rows have to be done first; loadSequences does that and check() then calls this.
void THar_Sequence::computeReach()
{
    maxBefore = maxInside = maxAfter = 0;
    for (const THar_VoiceLeadingRow *row : voiceLeading) {
        maxBefore = qMax(maxBefore, row->notesBefore);
        maxInside = qMax(maxInside, row->notesInside);
        maxAfter = qMax(maxAfter, row->notesAfter);
    }
}

bool THar_Vocab::usableIn(int tonality) const
{
    return tonality == 1 ? major : tonality == 2 ? minor : false;
}

bool THar_Vocab::contains(int chordNumber) const
{
    for (const THarChord *c : chords)
        if (c->number == chordNumber)
            return true;
    return false;
}

// Each label is followed by a space, the last one too. Bar marks are taken out, so the text is
// suited to comparing and showing.
QString chordListText(const THarChordList &list, const THar_LabelStyle &style, int tonality)
{
    QString text;
    for (const THarChord *c : list)
        text += c->label(false, style, tonality) + QLatin1Char(' ');
    return text;
}

QString THar_Vocab::chordsText(const THar_LabelStyle &style, int tonality) const
{
    return chordListText(chords, style, tonality);
}

// True when a single vocabulary of the list holds all chords of this one; two that hold them only
// between them are not enough.
bool THar_Vocab::isCoveredBy(const QList<THar_Vocab *> &list) const
{
    return isCoveredByExcept(list, QList<int>());
}

// Chords in extra count as present in each candidate, so only the remaining ones have to be found.
// A vocabulary with no chords is covered by the first entry, but an empty list covers nothing.
bool THar_Vocab::isCoveredByExcept(const QList<THar_Vocab *> &list, const QList<int> &extra) const
{
    for (const THar_Vocab *v : list) {
        bool all = true;
        for (const THarChord *c : chords)
            if (!extra.contains(c->number) && !v->contains(c->number)) {
                all = false;
                break;
            }
        if (all)
            return true;
    }
    return false;
}

// Counts bars from the bar lines, taking a missing line at one end as half a bar. "|MM|MM|" has
// three lines and both ends closed, giving 2; "M|MM|" has two lines and one closed end, giving
// 1.5; "MM|MM" has one line and gives 1.
double THar_Phrase::barCount(const QString &rhythm)
{
    if (rhythm.isEmpty())
        return 0;
    int n = 0;
    // Only the first line of an adjacent run counts, so a doubled bar line doesn't add a bar.
    for (int i = 0; i < rhythm.size(); ++i)
        if (rhythm.at(i) == QLatin1Char('|') && (i == 0 || rhythm.at(i - 1) != QLatin1Char('|')))
            ++n;
    const bool starts = rhythm.startsWith(QLatin1Char('|'));
    const bool ends = rhythm.endsWith(QLatin1Char('|'));
    if (starts && ends)
        return n - 1;
    if (starts || ends)
        return n - 0.5;
    return n;
}

// Only the letters W, M and C stand for a chord; bar lines and other characters add nothing.
// "|MM|W|" has three.
int THar_Phrase::countChords(const QString &rhythm)
{
    int n = 0;
    for (const QChar ch : rhythm)
        if (ch == QLatin1Char('W') || ch == QLatin1Char('M') || ch == QLatin1Char('C'))
            ++n;
    return n;
}

// The one place where the rhythm and the values derived from it are set together. Assigning rhythm
// directly would leave bars, chordCount and the open flags describing the old text. An end is open
// when no bar line stands there.
void THar_Phrase::setRhythm(const QString &text)
{
    rhythm = text;
    bars = barCount(text);
    chordCount = countChords(text);
    openEnd = !text.endsWith(QLatin1Char('|'));
    openStart = !text.startsWith(QLatin1Char('|'));
}

// ---------------------------------------------------------------------------
// THarData

THarData::THarData()
    : majorPanelExclusions({133, 134, 135, 136, 53, 54, 55, 56, 118, 119, 120, 121, 137, 138, 139, 140, 141, 142,
                            143, 144, 145, 146, 147, 148}),
      minorPanelExclusions({110, 111, 112, 113, 114, 115, 116, 117})
{
}

THarData::~THarData()
{
    deleteAll();
}

THarData &THarData::instance()
{
    // Built on the first call and shared by all callers from then on.
    static THarData data;
    return data;
}

// Empties the records and the lookup tables together, since the tables point to the same records.
// Those that refer to chords go before the chords themselves.
void THarData::deleteAll()
{
    appliedChords.clear();
    phrases.clear();
    vocabs.clear();
    sequences.clear();
    chords.clear();
    chordsByNumber.clear();
    appliedChordsByNumber.clear();
    appliedChordsByPair.clear();
}

// Unlike deleteAll, this also empties the two panel exclusion lists. They are set in the
// constructor and the loaders don't fill them again, which is why a reload goes through deleteAll.
void THarData::clear()
{
    deleteAll();
    majorPanelExclusions.clear();
    minorPanelExclusions.clear();
}

// Works from nameBase each time, not from the current name, so it can be repeated, for instance
// after a change of language, without translating a translation.
void THarData::translateChordNames()
{
    for (THarChord *c : chords)
        c->name = translateContentText(0, c->nameBase);
}

// Replaces all records with the database's contents. The caller must pass an empty messages list:
// each stage is followed by a test for messages, so an old entry would end the load right after
// the chords. After a failure the stages already done keep their records.
void THarData::loadHarmonyData(const QSqlDatabase &db, QStringList &messages)
{
    rowCount = 0;
    // This test comes before deleteAll, so with a closed database the earlier records stay and
    // only rowCount goes back to 0.
    if (!db.isOpen()) {
        messages.append(QStringLiteral("loadHarmonyData: Database is not open"));
        return;
    }
    deleteAll();
    // A stage can return true and still have left messages, for instance about an unreadable
    // voice-leading string. Both cases stop here, so later stages don't build on incomplete
    // records.
    if (!loadChords(db, messages) || !messages.isEmpty())
        return;
    if (!loadSequences(db, messages) || !messages.isEmpty())
        return;
    if (!loadVocabs(db, messages) || !messages.isEmpty())
        return;
    if (!loadPhrases(db, messages) || !messages.isEmpty())
        return;
    if (!loadApplied(db, messages) || !messages.isEmpty())
        return;
    // Comes last because the checks ask across tables, such as which sequences start with a chord.
    // Messages from here end nothing; the data stays loaded.
    runChecks(messages);
}

bool THarData::loadChords(const QSqlDatabase &db, QStringList &messages)
{
    {
        // The chord rows come first, as the tables read further down only attach data to chords
        // that exist. Each block has its own query, closed at the end of the block.
        TSqlQuery q(db);
        if (!runQuery(q, QStringLiteral("select * from C_CHOPRO_CHORD order by CHORD_NUM"), messages))
            return false;
        const TColumns col(q);
        const int cNum = col("CHORD_NUM"), cG1 = col("GROUP_NUM_1"), cG2 = col("GROUP_NUM_2"),
                  cName = col("CHORD_NAME_BASE"), cName1 = col("CHORD_NAME_1"), cName2 = col("CHORD_NAME_2"),
                  cRootNum = col("ROOT_CHORD_NUM"), cMaj = col("MAJOR"), cMin = col("MINOR"), cBass = col("BASS"),
                  cBassAcc = col("BASS_ACC"), cRoot = col("ROOT"), cRootAcc = col("ROOT_ACC"),
                  cInv = col("INVERSION"), cSev = col("SEVENTH"), cStart = col("SEQUENCE_START"),
                  cInt = col("SEQUENCE_INT"), cAlone = col("STANDALONE"), cAdv = col("ADVANCED"),
                  cD5Maj = col("ALLOW_DIM5_MAJOR"), cD5Min = col("ALLOW_DIM5_MINOR"), s1M = col("CS_SYM_1_MAJ"),
                  s2M = col("CS_SYM_2_MAJ"), t1M = col("CS_TXT_1_MAJ"), t2M = col("CS_TXT_2_MAJ"),
                  s1m = col("CS_SYM_1_MIN"), s2m = col("CS_SYM_2_MIN"), t1m = col("CS_TXT_1_MIN"),
                  t2m = col("CS_TXT_2_MIN");
        while (q.next()) {
            ++rowCount;
            auto *c = new THarChord;
            c->number = q.valueInt(cNum);
            c->groups[0] = q.valueInt(cG1);
            c->groups[1] = q.valueInt(cG2);
            c->nameBase = q.valueString(cName);
            // A stand-by value until translateChordNames runs at the end of this method.
            c->name = c->nameBase;
            c->name1 = q.valueString(cName1);
            c->name2 = q.valueString(cName2);
            c->rootChordNumber = q.valueInt(cRootNum);
            c->major = q.valueBool(cMaj);
            c->minor = q.valueBool(cMin);
            c->bass = TScaDeg(q.valueInt(cBass), q.valueInt(cBassAcc));
            c->root = TScaDeg(q.valueInt(cRoot), q.valueInt(cRootAcc));
            c->inversion = q.valueInt(cInv);
            c->seventhChord = q.valueBool(cSev);
            c->sequenceStart = q.valueBool(cStart);
            c->sequenceInternal = q.valueBool(cInt);
            c->standalone = q.valueBool(cAlone);
            c->advanced = q.valueBool(cAdv);
            c->allowDim5Major = q.valueBool(cD5Maj);
            c->allowDim5Minor = q.valueBool(cD5Min);
            c->csSym1Maj = q.valueString(s1M);
            c->csSym2Maj = q.valueString(s2M);
            c->csTxt1Maj = q.valueString(t1M);
            c->csTxt2Maj = q.valueString(t2M);
            c->csSym1Min = q.valueString(s1m);
            c->csSym2Min = q.valueString(s2m);
            c->csTxt1Min = q.valueString(t1m);
            c->csTxt2Min = q.valueString(t2m);
            chords.add(c);
            // The same pointer goes into the hash, through which the later loaders find chords by
            // number.
            chordsByNumber.insert(c->number, c);
        }
    }
    {
        TSqlQuery q(db);
        if (!runQuery(q, QStringLiteral("select * from C_CHOPRO_CHORD_EQUIV order by CHORD_NUM_1, CHORD_NUM_2"),
                      messages))
            return false;
        const TColumns col(q);
        const int c1 = col("CHORD_NUM_1"), c2 = col("CHORD_NUM_2");
        while (q.next()) {
            ++rowCount;
            const int a = q.valueInt(c1), b = q.valueInt(c2);
            // The relation is entered on both sides: a row 5, 9 gives chord 5 the equivalent 9 and
            // chord 9 the equivalent 5. A chord holds just one, so a later row naming it again
            // replaces the earlier. Unknown numbers are passed over.
            if (THarChord *x = chordsByNumber.value(a))
                x->equivalentChord = b;
            if (THarChord *y = chordsByNumber.value(b))
                y->equivalentChord = a;
        }
    }
    // The column array holds four degrees followed by their four accidentals; noteColumns fills it
    // in that order, and the two must stay in step.
    auto readNotes = [](const TSqlQuery &q, const int cols[8], THar_Construction *c) {
        for (int i = 0; i < 4; ++i) {
            c->notes[i]->scaleDegree = q.valueInt(cols[i]);
            c->notes[i]->accidental = q.valueInt(cols[4 + i]);
        }
    };
    auto noteColumns = [](const TColumns &col, int cols[8]) {
        const char *names[8] = {"NOTE_1", "NOTE_2", "NOTE_3", "NOTE_4",
                                "NOTE_1_ACC", "NOTE_2_ACC", "NOTE_3_ACC", "NOTE_4_ACC"};
        for (int i = 0; i < 8; ++i)
            cols[i] = col(names[i]);
    };
    {
        TSqlQuery q(db);
        if (!runQuery(q, QStringLiteral("select * from C_CHOPRO_CHORD_CONS order by CHORD_NUM, VOICING_NUM"),
                      messages))
            return false;
        const TColumns col(q);
        int notes[8];
        noteColumns(col, notes);
        const int cNum = col("CHORD_NUM"), cVoicing = col("VOICING_NUM"), cAdj = col("LESSONS_OCTAVE_ADJUST"),
                  cRank = col("RANKING"), cValid = col("VALID");
        THarChord *chord = nullptr;
        while (q.next()) {
            ++rowCount;
            const int num = q.valueInt(cNum);
            // The rows are sorted by chord, so the last chord found is kept and the list is
            // searched only when the number changes. The blocks below do the same and depend on
            // their own "order by".
            if (!chord || chord->number != num)
                chord = chordByNum(chords.list(), num);
            // Rows for a chord that wasn't loaded are skipped without a message.
            if (!chord)
                continue;
            auto *c = new THar_Construction;
            c->voicingNumber = q.valueInt(cVoicing);
            c->lessonsOctaveAdjust = q.valueInt(cAdj);
            c->ranking = q.valueInt(cRank);
            c->valid = q.valueBool(cValid);
            // The valid flag also decides the list: valid constructions go to constructions, the
            // rest to invalidConstructions. Code that wants only usable voicings can therefore
            // take the first list as it is, while check() looks at both.
            readNotes(q, notes, c);
            (c->valid ? chord->constructions : chord->invalidConstructions).add(c);
        }
    }
    {
        TSqlQuery q(db);
        if (!runQuery(q, QStringLiteral("select * from C_CHOPRO_CHORD_CONS_PURE order by CHORD_NUM"), messages))
            return false;
        const TColumns col(q);
        int notes[8];
        noteColumns(col, notes);
        const int cNum = col("CHORD_NUM"), cAdj = col("LESSONS_OCTAVE_ADJUST");
        THarChord *chord = nullptr;
        while (q.next()) {
            ++rowCount;
            const int num = q.valueInt(cNum);
            if (!chord || chord->number != num)
                chord = chordByNum(chords.list(), num);
            if (!chord)
                continue;
            // Overwrites the one pure construction made with the chord, so if a chord had two rows
            // the last would remain.
            chord->pureConstruction->voicingNumber = 0;
            chord->pureConstruction->lessonsOctaveAdjust = q.valueInt(cAdj);
            readNotes(q, notes, chord->pureConstruction);
        }
    }
    {
        TSqlQuery q(db);
        if (!runQuery(q, QStringLiteral("select * from C_CHOPRO_NO_REPEAT_WS order by CHORD_1, CHORD_2"), messages))
            return false;
        const TColumns col(q);
        const int c1 = col("CHORD_1"), c2 = col("CHORD_2");
        THarChord *chord = nullptr;
        while (q.next()) {
            ++rowCount;
            const int num = q.valueInt(c1);
            if (!chord || chord->number != num)
                chord = chordByNum(chords.list(), num);
            if (chord)
                chord->noRepeatAfter.append(q.valueInt(c2));
        }
        // The same table is read a second time, sorted by the second chord, so that the search for
        // the chord being filled is again needed only when the number changes. The first pass
        // fills noRepeatAfter, this one noRepeatBefore.
        TSqlQuery r(db);
        if (!runQuery(r, QStringLiteral("select * from C_CHOPRO_NO_REPEAT_WS order by CHORD_2, CHORD_1"), messages,
                      QStringLiteral("Unable to select from C_CHOPRO_NO_REPEAT_WS (reversed)")))
            return false;
        chord = nullptr;
        while (r.next()) {
            ++rowCount;
            // c1 and c2 were located on the first query. Both select every column of the same
            // table, so the positions hold here too.
            const int num = r.valueInt(c2);
            if (!chord || chord->number != num)
                chord = chordByNum(chords.list(), num);
            if (chord)
                chord->noRepeatBefore.append(r.valueInt(c1));
        }
    }
    {
        TSqlQuery q(db);
        if (!runQuery(q, QStringLiteral("select * from C_CHOPRO_NO_PAIR_MAJ order by CHORD_1, CHORD_2"), messages))
            return false;
        const TColumns col(q);
        const int c1 = col("CHORD_1"), c2 = col("CHORD_2");
        THarChord *chord = nullptr;
        while (q.next()) {
            ++rowCount;
            const int num = q.valueInt(c1);
            if (!chord || chord->number != num)
                chord = chordByNum(chords.list(), num);
            // Pairs are kept only for a chord that exists in major; the minor table below is
            // treated likewise with the minor flag.
            if (chord && chord->major)
                chord->noPairMajor.append(q.valueInt(c2));
        }
        TSqlQuery r(db);
        if (!runQuery(r, QStringLiteral("select * from C_CHOPRO_NO_PAIR_MIN order by CHORD_1, CHORD_2"), messages,
                      QStringLiteral("Unable to select from C_CHOPRO_NO_PAIR_MIN")))
            return false;
        chord = nullptr;
        while (r.next()) {
            ++rowCount;
            // The positions found on the major table are used on the minor one as well, so the two
            // tables must keep these columns in the same order.
            const int num = r.valueInt(c1);
            if (!chord || chord->number != num)
                chord = chordByNum(chords.list(), num);
            if (chord && chord->minor)
                chord->noPairMinor.append(r.valueInt(c2));
        }
    }
    {
        TSqlQuery q(db);
        if (!runQuery(q, QStringLiteral("select * from C_CHOPRO_CHORD_GROUP_PERC order by CHORD_NUM, GROUP_NUM"),
                      messages))
            return false;
        const TColumns col(q);
        const char *names[19] = {"GROUP_NUM", "G_1_12", "G_2_12", "G_1_13", "G_3_13", "G_1_123", "G_2_123",
                                 "G_3_123", "G_1_124", "G_2_124", "G_4_124", "G_1_1234", "G_2_1234", "G_3_1234",
                                 "G_4_1234", "G_1_12345", "G_2_12345", "G_3_12345", "G_4_12345"};
        // Twenty values per row: the group number and nineteen percentages, the last of which is
        // added separately after the loop.
        int cols[20];
        for (int i = 0; i < 19; ++i)
            cols[i] = col(names[i]);
        cols[19] = col("G_5_12345");
        const int cNum = col("CHORD_NUM");
        THarChord *chord = nullptr;
        while (q.next()) {
            ++rowCount;
            const int num = q.valueInt(cNum);
            if (!chord || chord->number != num)
                chord = chordByNum(chords.list(), num);
            if (!chord)
                continue;
            int v[20];
            for (int i = 0; i < 20; ++i)
                v[i] = q.valueInt(cols[i]);
            THar_GroupPercent p;
            p.groupNum = v[0];
            // The order must match names from its second entry on, since values are copied by
            // position. v[1], from G_1_12, goes to g1_12, and v[19], from G_5_12345, goes to
            // g5_12345. A column added to one list has to be added at the same place in the other.
            int *fields[19] = {&p.g1_12, &p.g2_12, &p.g1_13, &p.g3_13, &p.g1_123, &p.g2_123, &p.g3_123,
                               &p.g1_124, &p.g2_124, &p.g4_124, &p.g1_1234, &p.g2_1234, &p.g3_1234, &p.g4_1234,
                               &p.g1_12345, &p.g2_12345, &p.g3_12345, &p.g4_12345, &p.g5_12345};
            for (int i = 0; i < 19; ++i)
                *fields[i] = v[i + 1];
            chord->groupPercents.append(p);
        }
    }
    translateChordNames();
    return true;
}

bool THarData::loadSequences(const QSqlDatabase &db, QStringList &messages)
{
    {
        // Three passes: the sequences, then their chords, then their voice leading. The last needs
        // the full chord count of each sequence, so it can't move ahead of the second.
        TSqlQuery q(db);
        if (!runQuery(q, QStringLiteral("select * from C_CHOPRO_SEQ order by SEQUENCE_NUM"), messages))
            return false;
        const TColumns col(q);
        const int cNum = col("SEQUENCE_NUM"), cCad = col("CADENCE"), cMaj = col("MAJOR"), cMin = col("MINOR"),
                  cStrong = col("START_BEAT_STRONG"), cWeak = col("START_BEAT_WEAK");
        while (q.next()) {
            ++rowCount;
            auto *s = new THar_Sequence;
            s->number = q.valueInt(cNum);
            s->cadence = q.valueInt(cCad);
            s->major = q.valueBool(cMaj);
            s->minor = q.valueBool(cMin);
            s->startBeatStrong = q.valueBool(cStrong);
            s->startBeatWeak = q.valueBool(cWeak);
            sequences.add(s);
        }
    }
    {
        TSqlQuery q(db);
        if (!runQuery(q, QStringLiteral("select * from C_CHOPRO_SEQ_L order by SEQUENCE_NUM, CHORD_POSITION"),
                      messages))
            return false;
        const TColumns col(q);
        const int cNum = col("SEQUENCE_NUM"), cChord = col("CHORD_NUM"), cIndex = col("CHORD_GROUP_INDEX");
        THar_Sequence *seq = nullptr;
        while (q.next()) {
            ++rowCount;
            const int num = q.valueInt(cNum);
            if (!seq || seq->number != num)
                seq = cadenceByNum(sequences.list(), num);
            // A row for an unknown sequence is skipped silently, unlike one for an unknown chord,
            // which is reported.
            if (!seq)
                continue;
            const int chordNum = q.valueInt(cChord);
            THarChord *chord = chordsByNumber.value(chordNum);
            if (!chord) {
                // the group index stays with its chord: a row without one adds neither
                messages.append(QStringLiteral("Sequence %1 names chord %2, which does not exist.")
                                    .arg(num)
                                    .arg(chordNum));
                continue;
            }
            // chords and groupIndexes run in parallel: groupAt reads both at the same position, so
            // an entry must go into both or neither.
            seq->chords.append(chord);
            seq->groupIndexes.append(q.valueInt(cIndex));
        }
    }
    {
        TSqlQuery q(db);
        if (!runQuery(q,
                      QStringLiteral("select * from C_CHOPRO_SEQ_VOICE order by SEQUENCE_NUM, VL_POSITION, VOICE, "
                                     "VOICELEADING"),
                      messages))
            return false;
        const TColumns col(q);
        const int cNum = col("SEQUENCE_NUM"), cPos = col("VL_POSITION"), cVoice = col("VOICE"),
                  cText = col("VOICELEADING");
        THar_Sequence *seq = nullptr;
        while (q.next()) {
            ++rowCount;
            const int num = q.valueInt(cNum);
            if (!seq || seq->number != num)
                seq = cadenceByNum(sequences.list(), num);
            if (!seq)
                continue;
            const QString text = q.valueString(cText);
            // A bad row is reported and left out, and reading goes on, so one run lists all of
            // them. The load as a whole still ends after this stage.
            if (text.isEmpty()) {
                messages.append(QStringLiteral("At least one voice leading string is empty"));
                continue;
            }
            auto *row = new THar_VoiceLeadingRow;
            row->text = text;
            if (!row->parse()) {
                messages.append(QStringLiteral("Unable to parse voice leading string '") + text
                                + QLatin1Char('\''));
                // The row hasn't been handed to the sequence yet, so it has to be freed here.
                delete row;
                continue;
            }
            row->voice = q.valueInt(cVoice);
            row->position = q.valueInt(cPos);
            // Position and notes must be set before this call, because the reach is worked out
            // from both.
            row->computeReach(seq->chords.size());
            seq->voiceLeading.append(row);
        }
    }
    return true;
}

bool THarData::loadVocabs(const QSqlDatabase &db, QStringList &messages)
{
    {
        TSqlQuery q(db);
        if (!runQuery(q, QStringLiteral("select * from C_CHOPRO_VOCAB order by VOCAB_NUM"), messages))
            return false;
        const TColumns col(q);
        const int cNum = col("VOCAB_NUM"), cMaj = col("MAJOR"), cMin = col("MINOR"), cRep = col("ALLOWREPEATPAIRS");
        while (q.next()) {
            ++rowCount;
            auto *v = new THar_Vocab;
            v->number = q.valueInt(cNum);
            v->major = q.valueBool(cMaj);
            v->minor = q.valueBool(cMin);
            v->repeatPairs = q.valueBool(cRep);
            vocabs.add(v);
        }
    }
    TSqlQuery q(db);
    if (!runQuery(q, QStringLiteral("select * from C_CHOPRO_VOCAB_CHORD order by VOCAB_NUM, CHORD_NUM"), messages))
        return false;
    const TColumns col(q);
    const int cNum = col("VOCAB_NUM"), cChord = col("CHORD_NUM");
    THar_Vocab *vocab = nullptr;
    while (q.next()) {
        ++rowCount;
        const int num = q.valueInt(cNum);
        // Looked up in vocabs while the list is still in number order; the sort comes only after
        // all chords are in.
        if (!vocab || vocab->number != num)
            vocab = vocabByNum(num);
        if (!vocab)
            continue;
        // A chord number that wasn't loaded is dropped without a message, so the vocabulary ends
        // up smaller.
        if (THarChord *chord = chordsByNumber.value(q.valueInt(cChord)))
            vocab->chords.append(chord);
    }
    // Puts the smallest vocabularies first and equal sizes in order of number. vocabContaining
    // relies on this to return the smallest one that has a chord. The sort goes by chord count and
    // so has to follow the loop above.
    std::stable_sort(vocabs.list().begin(), vocabs.list().end(), [](const THar_Vocab *a, const THar_Vocab *b) {
        if (a->chords.size() != b->chords.size())
            return a->chords.size() < b->chords.size();
        return a->number < b->number;
    });
    return true;
}

bool THarData::loadPhrases(const QSqlDatabase &db, QStringList &messages)
{
    const QHash<int, int> &codes = timeSigData().timeSigCodes;
    // The database stores a number for the time signature; one without an entry in the code table
    // becomes tsNone.
    auto timeSigOf = [&codes](int number) { return codes.value(number, TTimeSigClass::tsNone); };
    {
        TSqlQuery q(db);
        if (!runQuery(q, QStringLiteral("select * from C_CHOPRO_PHRASE order by PHRASE_NUM"), messages))
            return false;
        const TColumns col(q);
        const int cNum = col("PHRASE_NUM"), cRhythm = col("RHYTHM"), cStart = col("START_EXERCISE"),
                  cAural = col("START_EXERCISE_ONLY_AURAL"), cEndP = col("END_PHRASE"),
                  cEndPA = col("END_PHRASE_AURAL"), cEndX = col("END_EXERCISE"), cAna = col("ANACRUSIS"),
                  cTs = col("TIME_SIGNATURE");
        while (q.next()) {
            ++rowCount;
            auto *p = new THar_Phrase;
            p->number = q.valueInt(cNum);
            p->setRhythm(q.valueString(cRhythm));
            p->startExercise = q.valueBool(cStart);
            p->startExerciseOnlyAural = q.valueBool(cAural);
            p->endPhrase = q.valueBool(cEndP);
            p->endPhraseAural = q.valueBool(cEndPA);
            p->endExercise = q.valueBool(cEndX);
            p->anacrusis = q.valueBool(cAna);
            p->timeSignature = timeSigOf(q.valueInt(cTs));
            phrases.add(p);
        }
    }
    // Standalone phrases have a table of their own but share the list with the others, told apart
    // by the standalone flag.
    TSqlQuery q(db);
    if (!runQuery(q, QStringLiteral("select * from C_CHOPRO_PHRASE_STANDALONE order by PHRASE_NUM"), messages))
        return false;
    const TColumns col(q);
    const int cNum = col("PHRASE_NUM"), cRhythm = col("RHYTHM"), cAna = col("ANACRUSIS"), cTs = col("TIME_SIGNATURE");
    while (q.next()) {
        ++rowCount;
        auto *p = new THar_Phrase;
        p->number = q.valueInt(cNum);
        p->setRhythm(q.valueString(cRhythm));
        p->anacrusis = q.valueBool(cAna);
        p->timeSignature = timeSigOf(q.valueInt(cTs));
        // A standalone phrase is a whole exercise, so it takes every start and end role; these
        // flags are set here, not read from the row.
        p->standalone = p->startExercise = p->startExerciseOnlyAural = p->endExercise = p->endPhrase =
            p->endPhraseAural = true;
        // Must come after setRhythm, which derives both flags from the text and would otherwise
        // overwrite these values.
        p->openEnd = p->openStart = false;
        phrases.add(p);
    }
    return true;
}

bool THarData::loadApplied(const QSqlDatabase &db, QStringList &messages)
{
    TSqlQuery q(db);
    if (!runQuery(q, QStringLiteral("select * from C_CHOPRO_CHORD_APPLIED order by CHORD_NUM"), messages))
        return false;
    const TColumns col(q);
    const int cNum = col("CHORD_NUM"), cBase = col("CHORD_NUM_BASE"), cApplied = col("CHORD_NUM_APPLIED"),
              cMaj = col("MAJOR"), cMin = col("MINOR");
    while (q.next()) {
        ++rowCount;
        auto *a = new THar_AppliedChord;
        a->number = q.valueInt(cNum);
        a->baseChordNumber = q.valueInt(cBase);
        a->appliedChordNumber = q.valueInt(cApplied);
        a->major = q.valueBool(cMaj);
        a->minor = q.valueBool(cMin);
        // Either pointer is null when the chord isn't loaded. The numbers are kept beside them,
        // and chordLabel falls back on those.
        a->baseChord = chordsByNumber.value(a->baseChordNumber);
        a->appliedChord = chordsByNumber.value(a->appliedChordNumber);
        appliedChords.add(a);
        appliedChordsByNumber.insert(a->number, a);
        // The key is the applied chord first and the base second; appliedChordFor has to build it
        // in the same order.
        appliedChordsByPair.insert(qMakePair(a->appliedChordNumber, a->baseChordNumber), a->number);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Labels and lookups

QString THarData::chordLabel(int number, bool keepBarMarks, const THar_LabelStyle &style, int tonality) const
{
    // Covers the 0 that appliedChordFor returns for an unknown pair: it gives an empty text.
    if (number < 1)
        return QString();
    // Numbers below 500 are plain chords, those from 500 up are applied chords with their own
    // table. An applied chord 512 made of chords 5 and 2 reads as the label of 5, a slash and the
    // label of 2; without a record for 512 the result is "[512]".
    if (number < 500) {
        const THarChord *c = chordsByNumber.value(number);
        return c ? c->label(keepBarMarks, style, tonality) : QStringLiteral("[%1]").arg(number);
    }
    const THar_AppliedChord *a = appliedChordsByNumber.value(number);
    if (!a)
        return QStringLiteral("[%1]").arg(number);
    const QString applied = a->appliedChord ? a->appliedChord->label(keepBarMarks, style, tonality)
                                            : QStringLiteral("[%1]").arg(a->appliedChordNumber);
    const QString base = a->baseChord ? a->baseChord->label(keepBarMarks, style, tonality)
                                      : QStringLiteral("[%1]").arg(a->baseChordNumber);
    return applied + QLatin1Char('/') + base;
}

// Searches the list it is given, not the whole data, so it also answers whether a chord is in a
// selection. Null when it isn't.
THarChord *THarData::chordByNum(const THarChordList &list, int number)
{
    for (THarChord *c : list)
        if (c->number == number)
            return c;
    return nullptr;
}

// Serves for any list of sequences; whether one is a cadence isn't tested.
THar_Sequence *THarData::cadenceByNum(const THar_SequenceList &list, int number)
{
    for (THar_Sequence *s : list)
        if (s->number == number)
            return s;
    return nullptr;
}

THar_Sequence *THarData::sequenceByNum(int number) const
{
    return cadenceByNum(sequences.list(), number);
}

THar_Vocab *THarData::vocabByNum(int number) const
{
    for (THar_Vocab *v : vocabs)
        if (v->number == number)
            return v;
    return nullptr;
}

// The first hit is the smallest vocabulary with this chord, thanks to the order loadVocabs leaves.
THar_Vocab *THarData::vocabContaining(int chordNumber) const
{
    for (THar_Vocab *v : vocabs)
        if (v->contains(chordNumber))
            return v;
    return nullptr;
}

// Returns 0 when the two chords don't form a stored applied chord.
int THarData::appliedChordFor(int appliedChordNumber, int baseChordNumber) const
{
    return appliedChordsByPair.value(qMakePair(appliedChordNumber, baseChordNumber), 0);
}

// True when none of the sequences found lacks chord number 3. Numbers without a sequence are
// ignored, so a list of unknown numbers only gives true, while an empty list gives false.
bool THarData::cadencesUseCadential64(const QList<int> &sequenceNumbers) const
{
    if (sequenceNumbers.isEmpty())
        return false;
    for (int n : sequenceNumbers) {
        const THar_Sequence *s = sequenceByNum(n);
        if (s && !s->containsChord(3))
            return false;
    }
    return true;
}

// Each known vocabulary must be able to play at least one sequence of each list, not all of them.
// Final cadences are required, so an empty finals list fails at once.
bool THarData::vocabFitsCadenceLists(const QList<int> &vocabNumbers, const QList<int> &internal,
                                     const QList<int> &finals) const
{
    if (finals.isEmpty() || vocabNumbers.isEmpty())
        return false;
    auto fits = [this](const QList<int> &list, const THar_Vocab *v) {
        // Only the internal list can be empty here, and it then sets no condition.
        if (list.isEmpty())
            return true;
        for (int n : list) {
            const THar_Sequence *s = sequenceByNum(n);
            if (s && s->fitsVocab(v))
                return true;
        }
        return false;
    };
    for (int n : vocabNumbers) {
        // Unknown vocabulary numbers are passed over and don't make the answer false.
        const THar_Vocab *v = vocabByNum(n);
        if (v && (!fits(internal, v) || !fits(finals, v)))
            return false;
    }
    return true;
}

// Final cadences are those of kind 1 to 3; tonality isn't filtered here.
THar_SequenceList THarData::finalCadencesFor(const THar_Vocab *vocab) const
{
    THar_SequenceList out;
    for (THar_Sequence *s : sequences)
        if (s->cadence >= 1 && s->cadence <= 3 && s->fitsVocab(vocab))
            out.append(s);
    return out;
}

// Accepts kinds 1 to 5, so whatever finalCadencesFor returns for a vocabulary is in this list too.
THar_SequenceList THarData::internalCadencesFor(const THar_Vocab *vocab) const
{
    THar_SequenceList out;
    for (THar_Sequence *s : sequences)
        if (s->cadence >= 1 && s->cadence <= 5 && s->fitsVocab(vocab))
            out.append(s);
    return out;
}

THar_SequenceList THarData::sequencesContaining(int chordNumber) const
{
    THar_SequenceList out;
    for (THar_Sequence *s : sequences)
        if (s->containsChord(chordNumber))
            out.append(s);
    return out;
}

// A sequence starts with a chord in one particular group, the one its group index selects. The
// same chord asked for under its other group therefore gives different sequences. maxChords is an
// inclusive limit, and -1 means no limit.
THar_SequenceList THarData::sequencesStartingWith(const THarChord *chord, int group, int maxChords) const
{
    THar_SequenceList out;
    if (!chord)
        return out;
    for (THar_Sequence *s : sequences) {
        if (s->chords.isEmpty() || s->chords.first()->number != chord->number)
            continue;
        if (s->groupAt(0) != group)
            continue;
        if (maxChords != -1 && s->chords.size() > maxChords)
            continue;
        out.append(s);
    }
    return out;
}

// Adds to out without clearing it and without doubling a number, so several calls can collect into
// one list. The sequence itself is included if it is in list.
void THarData::sequencesWithSameChords(const THar_SequenceList &list, const THar_Sequence *sequence,
                                       QList<int> &out)
{
    for (const THar_Sequence *s : list)
        if (s->sameChordsAs(sequence) && !out.contains(s->number))
            out.append(s->number);
}

int THarData::shortestSequenceLength(const THar_SequenceList &list)
{
    // 0 means that nothing has been measured yet, so the first length is always taken.
    int shortest = 0;
    for (const THar_Sequence *s : list)
        if (shortest == 0 || s->chords.size() < shortest)
            shortest = s->chords.size();
    return list.isEmpty() ? 0 : shortest;
}

QList<int> THarData::chordNumbers(const THarChordList &list)
{
    QList<int> out;
    for (const THarChord *c : list)
        out.append(c->number);
    return out;
}

// Index 0 stands for group 1 and index 4 for group 5. Only chords that startable() accepts count,
// and a chord with two groups switches on both. A group number outside 1 to 5 is ignored, which
// also keeps the index within the array.
std::array<bool, 5> THarData::activeGroups(const THarChordList &list)
{
    std::array<bool, 5> groups{{false, false, false, false, false}};
    for (const THarChord *c : list) {
        if (!c->startable())
            continue;
        for (int g : c->groups)
            if (g >= 1 && g <= 5)
                groups[g - 1] = true;
    }
    return groups;
}

THar_SequenceList THarData::cadenceSequences(const THar_SequenceList &list)
{
    THar_SequenceList out;
    for (THar_Sequence *s : list)
        if (s->cadence != 0)
            out.append(s);
    return out;
}

// Keeps the first of several vocabularies with the same chords and leaves out number 0. The number
// lists are compared in order, which works because loadVocabs reads the chords of each vocabulary
// sorted by number.
THar_VocabList THarData::distinctVocabs(const THar_VocabList &list)
{
    THar_VocabList out;
    for (THar_Vocab *v : list) {
        if (v->number == 0)
            continue;
        const QList<int> numbers = chordNumbers(v->chords);
        bool seen = false;
        for (const THar_Vocab *o : out)
            if (chordNumbers(o->chords) == numbers) {
                seen = true;
                break;
            }
        if (!seen)
            out.append(v);
    }
    return out;
}

// The result follows the order of list, not of numbers; numbers without a match are ignored and a
// repeated number adds nothing. chordsByNumbers and sequencesByNumbers work the same way.
THar_VocabList THarData::vocabsByNumbers(const THar_VocabList &list, const QList<int> &numbers)
{
    THar_VocabList out;
    for (THar_Vocab *v : list)
        if (numbers.contains(v->number))
            out.append(v);
    return out;
}

THarChordList THarData::chordsByNumbers(const THarChordList &list, const QList<int> &numbers)
{
    THarChordList out;
    for (THarChord *c : list)
        if (numbers.contains(c->number))
            out.append(c);
    return out;
}

THar_SequenceList THarData::sequencesByNumbers(const THar_SequenceList &list, const QList<int> &numbers)
{
    THar_SequenceList out;
    for (THar_Sequence *s : list)
        if (numbers.contains(s->number))
            out.append(s);
    return out;
}

THarChordList THarData::startableChordsOfGroup(const THarChordList &list, int group)
{
    THarChordList out;
    for (THarChord *c : list)
        if (c->startable() && c->hasGroup(group))
            out.append(c);
    return out;
}

// Time signature and anacrusis must match exactly. With excludeAuralOnly set, phrases marked
// startExerciseOnlyAural are left out wherever they would be used, not just at the start.
THar_PhraseList THarData::phrasesFor(int timeSig, bool anacrusis, bool excludeAuralOnly) const
{
    THar_PhraseList out;
    for (THar_Phrase *p : phrases)
        if (!p->standalone && p->timeSignature == timeSig && p->anacrusis == anacrusis
            && !(excludeAuralOnly && p->startExerciseOnlyAural))
            out.append(p);
    return out;
}

THar_PhraseList THarData::standalonePhrasesFor(int timeSig, bool anacrusis) const
{
    THar_PhraseList out;
    for (THar_Phrase *p : phrases)
        if (p->standalone && p->timeSignature == timeSig && p->anacrusis == anacrusis)
            out.append(p);
    return out;
}

THar_PhraseList THarData::startPhrasesFor(int timeSig, bool anacrusis) const
{
    THar_PhraseList out;
    // The standalone test is needed although startExercise is asked for too, because loadPhrases
    // sets that flag on standalone phrases as well.
    for (THar_Phrase *p : phrases)
        if (!p->standalone && p->timeSignature == timeSig && p->anacrusis == anacrusis && p->startExercise)
            out.append(p);
    return out;
}

// ---------------------------------------------------------------------------
// Checks

void THarData::runChecks(QStringList &messages)
{
    // These passes do more than report: a chord's check fills in its seventh and the neighbouring
    // degrees, and a sequence's check its overall reach. Leaving them out would leave those fields
    // unset.
    for (THarChord *c : chords)
        c->check(messages);
    for (THar_Sequence *s : sequences)
        s->check(messages);
    for (const THar_Vocab *v : vocabs)
        v->check(messages);
    for (const THar_Phrase *p : phrases)
        p->check(messages);
    checkVocabDescriptions(messages);
    // Advanced chords are exempt, since they needn't belong to a vocabulary.
    for (const THarChord *c : chords)
        if (c->usedInProgressions() && !c->advanced && !vocabContaining(c->number))
            messages.append(
                QStringLiteral("Chord %1 is useInProgression and not advanced, but is not in any vocab.").arg(c->number));
}

void THarChord::checkSevenths(QStringList &messages)
{
    // Other chords, and seventh chords without a valid construction, keep their seventh fields as
    // they were.
    if (!seventhChord || constructions.isEmpty())
        return;
    // The seventh lies one scale step under the root, with 7 below 1: root 5 gives 4, root 1 gives
    // 7.
    const int s = root.scaleDegree <= 1 ? 7 : root.scaleDegree - 1;
    const THar_Construction *first = constructions.at(0);
    const TScaDeg *found = nullptr;
    for (const TScaDeg *note : first->notes)
        if (note->scaleDegree == s) {
            found = note;
            break;
        }
    if (!found)
        messages.append(QStringLiteral("Chord %1, first construction %2, does not have seventh scale degree %3.  Root "
                                       "is scale degree %4")
                            .arg(number)
                            .arg(first->voicingNumber)
                            .arg(s)
                            .arg(root.scaleDegree));
    // The accidental comes from the first construction's note on that degree; if there is none, a
    // message has been left and the degree counts as unaltered.
    seventh = TScaDeg(s, found ? found->accidental : 0);
    // The neighbours are plain degrees that wrap at the octave. For root 5 the seventh 4 has 3
    // below and 5 above; for root 2 the seventh 1 has 7 below and 2 above.
    seventhBelow = TScaDeg(s <= 1 ? 7 : s - 1, 0);
    seventhBelow2 = seventhBelow;
    seventhAbove = TScaDeg(s >= 7 ? 1 : s + 1, 0);
}

// Reports gaps in a chord's data and, through checkSevenths, completes the chord. A single gap can
// give several messages: a chord in use without constructions is also reported for having none of
// ranking 1.
void THarChord::check(QStringList &messages)
{
    const bool used = usedInProgressions();
    if (used && constructions.isEmpty() && invalidConstructions.isEmpty()) {
        if (pureConstruction->voicingNumber == 0)
            messages.append(QStringLiteral("Chord %1 is useInProgression, but only has a pure construction").arg(number));
        else
            messages.append(QStringLiteral("Chord %1 is useInProgression, but has no constructions").arg(number));
    }
    if (used && countConstructions(1, true) == 0)
        messages.append(QStringLiteral("Chord %1 is useInProgression, but has no constructions of ranking 1").arg(number));
    // A bass degree of 0 means that no bass is given, so there is nothing to look for.
    if (bass.scaleDegree > 0) {
        const QList<TScaDeg> bassList{bass};
        for (const THar_Construction *c : constructions)
            if (!c->containsAll(bassList))
                messages.append(QStringLiteral("Chord %1, construction %2 does not have the bass note scale_degree %3, "
                                               "accidental %4 in it.Check that the bass note is valid before changing "
                                               "the construction")
                                    .arg(number)
                                    .arg(c->voicingNumber)
                                    .arg(bass.scaleDegree)
                                    .arg(bass.accidental));
        if (!pureConstruction->containsAll(bassList))
            messages.append(QStringLiteral("Chord %1, pure construction does not have the bass note scale_degree %2, "
                                           "accidental %3 in it.Check that the bass note is valid before changing the "
                                           "construction")
                                .arg(number)
                                .arg(bass.scaleDegree)
                                .arg(bass.accidental));
    }
    // Called whatever the tests above have found, because it sets fields besides checking.
    checkSevenths(messages);
    // Group percentages for either of the chord's groups are enough.
    if (standalone && !groupPercentFor(groups[0]) && !groupPercentFor(groups[1]))
        messages.append(QStringLiteral("Chord %1 is standalone, but niether group %2 nor %3 found")
                            .arg(number)
                            .arg(groups[0])
                            .arg(groups[1]));
    // Only the first group is asked, with -1 for sequences of any length. A sequence that starts
    // on this chord in its second group doesn't satisfy the test.
    if (sequenceStart && !standalone && harData().sequencesStartingWith(this, groups[0], -1).isEmpty())
        messages.append(QStringLiteral("Chord %1 is sequence_start, not standalone, but no sequences begin with it.  "
                                       "Group 1 = %2.  Please add some... or, mark it as NOT sequence_start in the "
                                       "CHOPRO_CHORD table.")
                            .arg(number)
                            .arg(groups[0]));
    if (sequenceInternal && !standalone && !sequenceStart && harData().sequencesContaining(number).isEmpty())
        messages.append(QStringLiteral("Chord %1 is sequence_internal, not sequence_start, not standalone, but no "
                                       "sequences use it.  Please add some... or, mark it as NOT sequence_int in the "
                                       "CHOPRO_CHORD table.")
                            .arg(number));
}

void THar_Sequence::check(QStringList &messages)
{
    // Comes before the return for an empty sequence, so the reach is set in that case too.
    computeReach();
    if (chords.isEmpty()) {
        messages.append(QStringLiteral("Sequence %1 does not have any chords.").arg(number));
        return;
    }
    for (int i = 0; i < chords.size(); ++i) {
        const THarChord *k = chords.at(i);
        QList<TScaDeg> required;
        for (const THar_VoiceLeadingRow *row : voiceLeading) {
            // Finds which of the row's notes falls on chord i. A row at position 2 puts its first
            // note on the third chord, so i = 2 gives 0 and i = 0 gives -2, which is skipped. A
            // row at position -1 has its second note on the first chord: 0 + 1 = 1. Notes before
            // or after the sequence's own chords aren't tested here.
            const int j = row->position > 0 ? i - row->position : i + row->notesBefore;
            if (j < 0 || j >= row->notes.size())
                continue;
            const TScaDeg *note = row->notes.at(j);
            required.append(*note);
            if (k->seventhChord && k->inversion != 0 && note->sameDegree(&k->bass))
                messages.append(QStringLiteral("Sequence %1 chord %2 at position %3 has voiceleading specified for a "
                                               "seventh chord, that uses the bass notes.  This isn't necessary, as "
                                               "the bass line is fixed by the grammar of the sequence!")
                                    .arg(number)
                                    .arg(k->number)
                                    .arg(i + 1));
        }
        // The bass is added to the notes the rows ask for, and containsAll counts repeats. If a
        // row already names the bass degree, the construction must therefore hold it twice: once
        // for the bass and once for the upper voice.
        required.append(k->bass);
        if (!THarChord::hasConstructionWith(k->constructions.list(), required))
            messages.append(QStringLiteral("Sequence %1 chord %2 at position %3 has voiceleading that isn't supported "
                                           "by any of the available constructions for the chord: %4")
                                .arg(number)
                                .arg(k->number)
                                .arg(i + 1)
                                .arg(scaDegListText(required)));
    }
    if (!chords.first()->sequenceStart)
        messages.append(QStringLiteral("Sequence %1 chord %2 at the start is not marked 'sequence_start'.")
                            .arg(number)
                            .arg(chords.first()->number));
    const THarChord *last = chords.last();
    // Only the last chord's first group is looked up, whereas a standalone chord passes with
    // either of its groups.
    if (!last->groupPercentFor(last->groups[0]))
        messages.append(QStringLiteral("Sequence %1 chord %2 at the end isn't represented in our "
                                       "C_CHOPRO_GROUP_PERC table.  Either add the chord to the table, or put a chord "
                                       "on the end of the sequence that is in the table.")
                            .arg(number)
                            .arg(last->number));
}

void THar_Vocab::check(QStringList &messages) const
{
    if (chords.isEmpty()) {
        messages.append(QStringLiteral("Vocab %1 has no chords").arg(number));
        return;
    }
    // Final cadences are a subset of the internal ones, so a vocabulary without internal cadences
    // gets both messages.
    if (harData().finalCadencesFor(this).isEmpty())
        messages.append(QStringLiteral("Vocab %1 won't work with any final cadences").arg(number));
    if (harData().internalCadencesFor(this).isEmpty())
        messages.append(QStringLiteral("Vocab %1 won't work with any internal cadences").arg(number));
    // A vocabulary for both tonalities is tested for each, so one chord can be reported twice.
    for (const THarChord *k : chords) {
        if (major && !k->major)
            messages.append(QStringLiteral("Vocab %1 has chord %2 that isn't active in MAJOR.  Perhaps remove the "
                                           "chord from the vocab.")
                                .arg(number)
                                .arg(k->number));
        if (minor && !k->minor)
            messages.append(QStringLiteral("Vocab %1 has chord %2 that isn't active in MINOR.  Perhaps remove the "
                                           "chord from the vocab.")
                                .arg(number)
                                .arg(k->number));
    }
}

void THar_Phrase::check(QStringList &messages) const
{
    // Only reported; barCount treats the doubled line as one.
    if (rhythm.contains(QLatin1String("||")))
        messages.append(QStringLiteral("Phrase %1 has double bar lines in rhythm").arg(number));
    // The count moves in halves, which a double holds exactly, so comparing with 0 is sound. It is
    // 0 for an empty text, for a lone bar line and for a rhythm without any bar line.
    if (bars == 0)
        messages.append(QStringLiteral("Phrase %1 has no bars in rhythm %2").arg(number).arg(rhythm));
    if (chordCount == 0)
        messages.append(QStringLiteral("Phrase %1 has no chords in rhythm %2").arg(number).arg(rhythm));
}

void THarData::checkVocabDescriptions(QStringList &messages) const
{
    const THar_LabelStyle style{0, 0, false, false};
    // The pass number doubles as the tonality given to the labels: 1 for major, 2 for minor. A
    // vocabulary used in both is compared in each pass.
    for (int pass = 1; pass <= 2; ++pass) {
        // Starts empty for each pass, so texts are compared within one tonality only.
        QList<QPair<QString, int>> seen;
        for (const THar_Vocab *v : vocabs) {
            if (!(pass == 1 ? v->major : v->minor))
                continue;
            const QString text = v->chordsText(style, pass);
            if (text.isEmpty())
                continue;
            // Stops at the first equal text, so a vocabulary gets at most one message per pass,
            // naming the earliest one with that description. Its own text is added only afterwards
            // and so can't match itself.
            for (const auto &s : seen)
                if (s.first == text) {
                    messages.append((pass == 1 ? tr("Major vocab %1 has the same description %2 as vocab %3")
                                               : tr("Minor vocab %1 has the same description %2 as vocab %3"))
                                        .arg(v->number)
                                        .arg(text)
                                        .arg(s.second));
                    break;
                }
            seen.append(qMakePair(text, v->number));
        }
    }
}
