/*
 * Works out the notes of each key from generated scale tables and builds key arithmetic,
 * transposition, selection lists and the tonality records on top of them. A key is a tonality with
 * a count of accidentals and a sharp or flat side, and these three choose one row of the tables;
 * the degree, note and interval methods all read that row. A note name is a number of five slots
 * per letter, from double flat through natural to double sharp. Tonality records come from the
 * database, and until they are loaded a built-in major record stands in for each tonality.
 */
#include "theory/key.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <algorithm>

#include "core/utilities.h"
#include "database/contenttext.h"
#include "database/sqlquery.h"
#include "core/random.h"
#include "theory/interval.h"
#include "theory/scadeg.h"

namespace {

enum TableGroup { tgMajor, tgHarmonicMinor, tgNaturalMinor, tgMinorPentatonic, tgMajorPentatonic, tgCount };

struct ScaleTables {
    // Degrees a scale does not have hold nnNone; in the pentatonic groups these are the last two
    // places.
    TNoteName notes[tgCount][2][8][7]; // [group][sharps][accidentals][degree - 1]

    // Fixes the letter and finds the accidental that reaches the wanted pitch class. Example:
    // semitone 18 on a letter whose natural is 5 gives 13, wrapped to 1, a sharp, hence slot 1 + 2
    // = 3 of that letter.
    static TNoteName spell(int letter, int pitchClass)
    {
        int acc = pitchClass - naturalLetterSemitones(letter % 7);
        while (acc > 6)
            acc -= 12;
        while (acc < -6)
            acc += 12;
        return static_cast<TNoteName>((letter % 7) * 5 + acc + 2);
    }

    ScaleTables()
    {
        using N = TNoteNameClass;
        const TNoteName majorTonics[2][8] = {
            {N::nnC, N::nnF, N::nnBfl, N::nnEfl, N::nnAfl, N::nnDfl, N::nnGfl, N::nnCfl},
            {N::nnC, N::nnG, N::nnD, N::nnA, N::nnE, N::nnB, N::nnFsh, N::nnCsh}};
        const TNoteName minorTonics[2][8] = {
            {N::nnA, N::nnD, N::nnG, N::nnC, N::nnF, N::nnBfl, N::nnEfl, N::nnAfl},
            {N::nnA, N::nnE, N::nnB, N::nnFsh, N::nnCsh, N::nnGsh, N::nnDsh, N::nnAsh}};
        const int major[7] = {0, 2, 4, 5, 7, 9, 11};
        const int natural[7] = {0, 2, 3, 5, 7, 8, 10};
        const int harmonic[7] = {0, 2, 3, 5, 7, 8, 11};
        for (int g = 0; g < tgCount; ++g) {
            const bool minor = g == tgHarmonicMinor || g == tgNaturalMinor || g == tgMinorPentatonic;
            // Both pentatonic groups take their notes from a full seven-note scale, minor from the
            // natural form and major from the major scale.
            const int *pattern = g == tgHarmonicMinor ? harmonic : (minor ? natural : major);
            for (int sh = 0; sh < 2; ++sh) {
                for (int row = 0; row < 8; ++row) {
                    const TNoteName tonic = minor ? minorTonics[sh][row] : majorTonics[sh][row];
                    TNoteName scale[7];
                    // Moving one letter per degree gives seven different letters, which the
                    // letter-based lookups in scaleDegreeOf rely on.
                    for (int d = 0; d < 7; ++d)
                        scale[d] = spell(tonic / 5 + d, notePitchClass(tonic) + pattern[d]);
                    for (int d = 0; d < 7; ++d)
                        notes[g][sh][row][d] = N::nnNone;
                    if (g == tgMinorPentatonic) {
                        // Picks degrees 1, 3, 4, 5 and 7 of natural minor and stores them as 1 to
                        // 5, so a pentatonic degree number is not the one of the full scale.
                        const int pick[5] = {0, 2, 3, 4, 6};
                        for (int i = 0; i < 5; ++i)
                            notes[g][sh][row][i] = scale[pick[i]];
                    } else if (g == tgMajorPentatonic) {
                        const int pick[5] = {0, 1, 2, 4, 5};
                        for (int i = 0; i < 5; ++i)
                            notes[g][sh][row][i] = scale[pick[i]];
                    } else {
                        for (int d = 0; d < 7; ++d)
                            notes[g][sh][row][d] = scale[d];
                    }
                }
            }
        }
    }
};

const ScaleTables &scaleTables()
{
    static const ScaleTables t;
    return t;
}
// Binding this reference at start-up builds the tables then, not during the first lookup.
const ScaleTables &scaleTablesAtStart = scaleTables();

int groupOfTonality(int tonality)
{
    switch (tonality) {
    case TTonalityClass::tonHarmonicMinor: return tgHarmonicMinor;
    case TTonalityClass::tonMelodicMinor: return tgNaturalMinor;
    case TTonalityClass::tonMinorPentatonic: return tgMinorPentatonic;
    case TTonalityClass::tonMajorPentatonic: return tgMajorPentatonic;
    default: return tgMajor;
    }
}

// The accidentals are clamped to 0 to 7, so an invalid key still gets a row, and a tonality
// without a group of its own reads the major one.
const TNoteName *tableRow(int tonality, bool sharps, int accidentals)
{
    const int row = qBound(0, accidentals, 7);
    return scaleTables().notes[groupOfTonality(tonality)][sharps ? 1 : 0][row];
}

struct TKeyTexts
{
    Q_DECLARE_TR_FUNCTIONS(TKey)
};

} // namespace

int TKeySignature::metaTypeId()
{
    static const int id = qRegisterMetaType<TKeySignature>("TKeySignature");
    return id;
}

bool TKey::isValid() const
{
    return keyTonality >= 1 && keyTonality <= TTonalityClass::KeyTonalityMax && accidentals() >= 0
           && accidentals() <= 7;
}

// Orders by tonality, then by number of accidentals, with flats before sharps at equal numbers.
bool TKey::operator<(const TKey &o) const
{
    if (keyTonality != o.keyTonality)
        return keyTonality < o.keyTonality;
    if (accidentals() != o.accidentals())
        return accidentals() < o.accidentals();
    return !sharps() && o.sharps();
}

TKey TKey::defaultKey()
{
    return TKey(TTonalityClass::tonMajor, 0, true);
}

TKey makeCMinorKey()
{
    return TKey(TTonalityClass::tonHarmonicMinor, 3, false);
}

// Positive fifths are sharps and negative ones flats; zero is put on the sharp side, as in
// defaultKey.
TKey TKey::fromFifths(int fifths, int tonality)
{
    return TKey(tonality, qAbs(fifths), fifths >= 0);
}

// Adding 7 keeps the low byte at 0 to 14 for valid keys, with the tonality above it. Example:
// tonality 1 with two flats gives (-2 + 7) | 256 = 261, and fromCode reads low byte 5 back as 7 -
// 5 = 2 flats.
int TKey::code() const
{
    return (fifths() + 7) | (keyTonality << 8);
}

TKey TKey::fromCode(int code)
{
    const int low = code & 0xFF;
    const int tonality = code >> 8;
    if (low >= 7)
        return TKey(tonality, low - 7, true);
    return TKey(tonality, 7 - low, false);
}

// Handles major and harmonic minor only; other tonalities, and tonics outside the tables, give a
// key with tonNone. Searching sharps first puts a key without accidentals on the sharp side.
TKey TKey::fromTonic(int tonality, int tonic)
{
    if (tonality == TTonalityClass::tonMajor || tonality == TTonalityClass::tonHarmonicMinor) {
        for (int sh = 1; sh >= 0; --sh)
            for (int row = 0; row < 8; ++row)
                if (tableRow(tonality, sh == 1, row)[0] == tonic)
                    return TKey(tonality, row, sh == 1);
    }
    return TKey(TTonalityClass::tonNone, 0, true);
}

const TNoteName *TKey::scaleNoteRow() const
{
    return tableRow(keyTonality, sharps(), accidentals());
}

int TKey::numSteps() const
{
    int steps = tonalityData().tonalityItem(keyTonality).numSteps;
    const TNoteName *row = scaleNoteRow();
    int filled = 0;
    while (filled < 7 && row[filled] != TNoteNameClass::nnNone)
        ++filled;
    // The filled places of the row limit the stored number, so a pentatonic key has at most 5
    // steps even when the built-in record says 7. Loops over the steps thus never meet nnNone.
    return qBound(0, steps, filled);
}

TNoteName TKey::tonic() const
{
    return scaleNoteRow()[0];
}

QString TKey::tonicText() const
{
    return noteNameToText(tonic());
}

TNoteName TKey::naturalNoteOfDegree(int degree) const
{
    if (degree < 1 || degree > 7)
        return TNoteNameClass::nnNone;
    return scaleNoteRow()[degree - 1];
}

// Raises or lowers the scale note without leaving its letter. Example: a sharp in slot 3 raised by
// 1 becomes slot 4, the double sharp, and raising it by 2 ends there as well.
TNoteName TKey::noteNameOfDegree(const TScaDeg &degree) const
{
    const TNoteName entry = naturalNoteOfDegree(degree.scaleDegree);
    if (entry == TNoteNameClass::nnNone)
        return entry;
    // Alterations stay on the letter of the degree, at most a double accidental.
    const int acc = qBound(0, entry % 5 + degree.accidental, 4);
    return static_cast<TNoteName>(entry / 5 * 5 + acc);
}

TPitch TKey::pitchOfDegree(int midiNote, const TScaDeg &degree) const
{
    const TNoteName nn = noteNameOfDegree(degree);
    if (nn == TNoteNameClass::nnNone)
        return TPitch();
    return TPitch(nn, octaveOfMidi(midiNote, nn));
}

// Matches by letter alone, so an altered scale note still finds its degree. degreeIndexOfNote
// wants the exact spelling, and degreeOfPitchClass goes by sound and ignores spelling.
int TKey::scaleDegreeOf(int noteName) const
{
    if (noteName < 0 || noteName >= NUM_NOTE_NAMES)
        return -1;
    const TNoteName *row = scaleNoteRow();
    const int steps = numSteps();
    for (int d = 1; d <= steps; ++d)
        if (noteNameNatural(row[d - 1]) == noteNameNatural(noteName))
            return d;
    return -1;
}

int TKey::degreeIndexOfNote(int noteName) const
{
    const TNoteName *row = scaleNoteRow();
    const int steps = numSteps();
    for (int d = 1; d <= steps; ++d)
        if (row[d - 1] == noteName)
            return d;
    return -1;
}

int TKey::degreeOfPitchClass(int midiNote) const
{
    const TNoteName *row = scaleNoteRow();
    const int steps = numSteps();
    // The second modulo brings a negative remainder back into 0 to 11.
    const int pc = ((midiNote % 12) + 12) % 12;
    for (int d = 1; d <= steps; ++d)
        if (((midiNoteNumber(row[d - 1], 5) % 12) + 12) % 12 == pc)
            return d;
    return -1;
}

// Two results stand for no degree: (0, 0) for a number that is no note name and (-1, -1) for a
// letter the scale lacks, as can happen in pentatonic keys.
TScaDeg TKey::scaDegOfNote(int noteName) const
{
    if (noteName < 0 || noteName >= NUM_NOTE_NAMES)
        return TScaDeg(0, 0);
    const int d = scaleDegreeOf(noteName);
    if (d < 1)
        return TScaDeg(-1, -1);
    // Neighbouring slots of a letter are a semitone apart, so the difference is the alteration. It
    // is held within one step: two slots below the scale note is reported as -1.
    const int alteration = qBound(-1, noteName - int(scaleNoteRow()[d - 1]), 1);
    return TScaDeg(d, alteration);
}

bool TKey::compareDegreeNotes(const TScaDeg &a, const TScaDeg &b) const
{
    return isEnharmonic(noteNameOfDegree(a), noteNameOfDegree(b));
}

int TKey::intervalAboveTonic(const TScaDeg &degree) const
{
    const TNoteName t = tonic();
    const TNoteName nn = noteNameOfDegree(degree);
    if (nn == TNoteNameClass::nnNone)
        return TIntervalNameClass::intNone;
    // A note name numbered below the tonic is taken from the next octave, so the interval is
    // measured upwards.
    const int octave = nn < t ? 6 : 5;
    return intervalBetweenPitches(TPitch(t, 5), TPitch(nn, octave));
}

int TKey::tonicPitchClass() const
{
    return midiNoteNumber(tonic(), 0) % 12;
}

int TKey::relativeMajorPitchClass() const
{
    // The relative major lies three semitones above: A minor has pitch class 9, and (9 + 3) % 12 =
    // 0 is C.
    if (keyTonality == TTonalityClass::tonHarmonicMinor)
        return (tonicPitchClass() + 3) % 12;
    return tonicPitchClass();
}

bool TKey::prefersSharps() const
{
    if (accidentals() > 0)
        return sharps();
    // Without accidentals the major kinds draw at random, so two calls on the same key can differ;
    // a caller that needs one spelling throughout must keep the first answer.
    if (keyTonality == TTonalityClass::tonMajor || keyTonality == TTonalityClass::tonMajorPentatonic)
        return randomBool();
    return true;
}

// Looks only on the side already set in the signature, and changes the accidentals only when it
// finds a row.
bool TKey::searchTable(int noteName, int degree)
{
    if (degree < 1 || degree > 7)
        return false;
    for (int row = 0; row < 8; ++row) {
        if (tableRow(keyTonality, sharps(), row)[degree - 1] == noteName) {
            keySignature.accidentals = row;
            return true;
        }
    }
    return false;
}

// Finds the signature in which the note is the given degree, trying both sides with the given
// spelling and then both with the enharmonic one. In major, for instance, G sharp is no tonic of
// the tables, but A flat is. The return value is the spelling that matched. On nnNone the sharps
// flag has already been overwritten, so the caller must restore the signature.
TNoteName TKey::setFromDegreeNote(int noteName, int degree)
{
    const bool first = randomBool();
    keySignature.sharps = first;
    if (searchTable(noteName, degree))
        return static_cast<TNoteName>(noteName);
    keySignature.sharps = !first;
    if (searchTable(noteName, degree))
        return static_cast<TNoteName>(noteName);
    const TNoteName respelled = enharmonicNoteName(noteName);
    keySignature.sharps = first;
    if (searchTable(respelled, degree))
        return respelled;
    keySignature.sharps = !first;
    if (searchTable(respelled, degree))
        return respelled;
    return TNoteNameClass::nnNone;
}

// Moves the tonic by the interval and looks up the signature that has the result as degree 1. A
// newTonality of 0 keeps the present tonality.
TKey TKey::transpose(int interval, int direction, int newTonality) const
{
    const TPitch from(tonic(), 5);
    TPitch to = pitchAtInterval(from, interval, direction);
    const int acc = noteNameAccidental(to.noteName);
    // No tonic in the tables has a double accidental, so such a target is respelled from its MIDI
    // note, with sharps if it was a double sharp.
    if (!to.isNone() && (acc == 0 || acc == 4))
        to.setFromMidi(to.midiNote(), acc == 4);
    TKey key = *this;
    if (newTonality != 0)
        key.keyTonality = newTonality;
    if (key.setFromDegreeNote(to.noteName, 1) == TNoteNameClass::nnNone) {
        // Undoes the attempts of setFromDegreeNote; the key keeps its old signature but does take
        // the new tonality.
        key.keySignature = keySignature;
        qDebug().noquote() << QStringLiteral("TKey.transpose: Unable to transpose from %1 to %2")
                                  .arg(from.text(), to.text());
    }
    return key;
}

QString TKey::name() const
{
    QString tonality;
    if (keyTonality == TTonalityClass::tonHarmonicMinor || keyTonality == TTonalityClass::tonMelodicMinor)
        tonality = QCoreApplication::translate("TTonalityItem", "Minor");
    else
        tonality = tonalityData().tonalityItem(keyTonality).displayName();
    return tonicText() + QLatin1Char(' ') + tonality;
}

void appendKey(TKeyList &list, int tonality, int accidentals, bool sharps)
{
    list.append(TKey(tonality, accidentals, sharps));
}

int countKeysOfTonality(const TKeyList &list, int tonality)
{
    int n = 0;
    for (const TKey &k : list)
        if (k.keyTonality == tonality)
            ++n;
    return n;
}

void removeKeysOfTonality(TKeyList &list, int tonality)
{
    for (int i = list.size() - 1; i >= 0; --i)
        if (list.at(i).keyTonality == tonality)
            list.removeAt(i);
}

TKeyList keysOfTonality(const TKeyList &list, int tonality)
{
    TKeyList out;
    for (const TKey &k : list)
        if (k.keyTonality == tonality)
            out.append(k);
    return out;
}

// Tonality 0 draws from the whole list. With no candidate the result has tonNone, which isValid is
// there to detect.
TKey randomKey(const TKeyList &list, int tonality)
{
    const TKeyList candidates = tonality == 0 ? list : keysOfTonality(list, tonality);
    if (candidates.isEmpty())
        return TKey(TTonalityClass::tonNone, 0, false);
    return candidates.at(randomIndex(candidates.size()));
}

void sortKeys(TKeyList &list)
{
    std::stable_sort(list.begin(), list.end());
}

// Splits a signed random shift into size and direction: -2 gives magnitude 2 downwards, and 0
// counts as upwards.
void setRandomTransposition(TKeyTransposition &record, bool flag, int range)
{
    const int r = randomInRange(-range, range);
    record.magnitude = qAbs(r);
    record.upward = r >= 0;
    record.mode = flag ? 1 : 2;
}

// Item numbers are signed fifths from 7 down to -7, the form fromFifths takes. One sharp and one
// flat are added apart from the loops because their texts are singular.
TIntTextList keySignatureItems()
{
    TIntTextList items;
    for (int n = 7; n >= 2; --n)
        items.append(TIntText(n, TKeyTexts::tr("%1 Sharps").arg(n)));
    items.append(TIntText(1, TKeyTexts::tr("1 Sharp")));
    items.append(TIntText(0, TKeyTexts::tr("None")));
    items.append(TIntText(-1, TKeyTexts::tr("1 Flat")));
    for (int n = 2; n <= 7; ++n)
        items.append(TIntText(-n, TKeyTexts::tr("%1 Flats").arg(n)));
    return items;
}

TIntTextList noteNameItems()
{
    TIntTextList items;
    for (int letter = 0; letter < 7; ++letter)
        for (int acc = 1; acc <= 3; ++acc)
            items.append(TIntText(letter * 5 + acc, noteNameToText(letter * 5 + acc)));
    return items;
}

TIntTextList keyItems()
{
    TIntTextList items;
    const QString major = TKeyTexts::tr("major");
    const QString minor = TKeyTexts::tr("minor");
    for (int acc = 0; acc <= 7; ++acc) {
        for (int sh = 1; sh >= 0; --sh) {
            // Zero sharps and zero flats are the same key, so it is listed once.
            if (acc == 0 && sh == 0)
                continue;
            const TKey maj(TTonalityClass::tonMajor, acc, sh == 1);
            const TKey min(TTonalityClass::tonHarmonicMinor, acc, sh == 1);
            // Each key is entered with and without a space before the mode, under one code, so
            // that a text lookup finds either way of writing it.
            items.append(TIntText(maj.code(), maj.tonicText() + major));
            items.append(TIntText(maj.code(), maj.tonicText() + QLatin1Char(' ') + major));
            items.append(TIntText(min.code(), min.tonicText() + minor));
            items.append(TIntText(min.code(), min.tonicText() + QLatin1Char(' ') + minor));
        }
    }
    return items;
}

TTonalityItem::TTonalityItem()
{
    validDegrees.reserve(7);
}

TTonalityItem::~TTonalityItem() = default;

void TTonalityItem::setMajorDefault()
{
    tonalityNum = TTonalityClass::tonMajor;
    // the stored name is the English one, which the content translation looks up
    storedName = QStringLiteral("Major");
    name = QCoreApplication::translate("TTonalityItem", "Major");
    isMinor = false;
    numSteps = 7;
    validDegrees = {1, 2, 3, 4, 5, 6, 7};
}

QString TTonalityItem::displayName() const
{
    // Both minor forms show the same word, whatever name the record holds.
    if (tonalityNum == TTonalityClass::tonHarmonicMinor || tonalityNum == TTonalityClass::tonMelodicMinor)
        return QCoreApplication::translate("TTonalityItem", "Minor");
    return name;
}

TTonalityData::TTonalityData()
{
    defaultItem.setMajorDefault();
}

TTonalityData::~TTonalityData()
{
    clear();
}

TTonalityData &TTonalityData::instance()
{
    static TTonalityData data;
    return data;
}

// The ordered list owns the items and the index by number only refers to them, so each is deleted
// once. References handed out by tonalityItem end here.
void TTonalityData::clear()
{
    qDeleteAll(items);
    items.clear();
    itemsByNum.clear();
    count = 0;
}

// Clears first, so after a failing query every lookup gets the built-in major record.
bool TTonalityData::load(TTaskResult &result, const QSqlDatabase &db)
{
    clear();
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select * FROM c_tonality tn ORDER BY tn.tonality_sequence")))
        return false;
    const QSqlRecord rec = q.record();
    const int cNum = rec.indexOf(QStringLiteral("TONALITY_NUM"));
    const int cName = rec.indexOf(QStringLiteral("TONALITY_NAME"));
    const int cMinor = rec.indexOf(QStringLiteral("IS_MINOR"));
    const int cSteps = rec.indexOf(QStringLiteral("NUM_STEPS"));
    const int cDegrees = rec.indexOf(QStringLiteral("VALID_DEGREES"));
    while (q.next()) {
        auto *item = new TTonalityItem;
        item->tonalityNum = q.valueInt(cNum);
        item->storedName = item->name = q.valueString(cName);
        item->isMinor = q.valueInt(cMinor) != 0;
        // A missing step count means a full scale of 7, and others are held to the 7 places of a
        // table row.
        item->numSteps = q.isNull(cSteps) ? 7 : qBound(0, q.valueInt(cSteps), 7);
        for (int d : parseIntVector(q.valueString(cDegrees)))
            item->validDegrees.append(d);
        // Without stored degrees, all steps of the scale count as valid.
        if (item->validDegrees.isEmpty())
            for (int d = 1; d <= item->numSteps; ++d)
                item->validDegrees.append(d);
        itemsByNum.insert(item->tonalityNum, item);
        items.append(item);
        ++count;
    }
    translateNames();
    return true;
}

// An unknown number gives the major record, so callers need no check, but they cannot tell from
// the call that the number was unknown.
const TTonalityItem &TTonalityData::tonalityItem(int tonality) const
{
    const auto it = itemsByNum.constFind(tonality);
    return it == itemsByNum.constEnd() ? defaultItem : *it.value();
}

// Translates from the stored name, not from the shown one, so it can run again after a change of
// language.
void TTonalityData::translateNames()
{
    defaultItem.name = translateContentText(ccTonalityName, defaultItem.storedName);
    for (TTonalityItem *item : qAsConst(itemsByNum))
        item->name = translateContentText(ccTonalityName, item->storedName);
}

TIntTextList TTonalityData::tonalityItems() const
{
    TIntTextList list;
    for (const TTonalityItem *item : items) {
        // Melodic minor is left out and harmonic minor is listed as plain Minor, which keeps the
        // two from appearing as separate choices.
        if (item->tonalityNum == TTonalityClass::tonMelodicMinor)
            continue;
        if (item->tonalityNum == TTonalityClass::tonHarmonicMinor)
            list.append(TIntText(item->tonalityNum, QCoreApplication::translate("TTonalityData", "Minor")));
        else
            list.append(TIntText(item->tonalityNum, item->name));
    }
    return list;
}

// A field that is not compared here does not make two filters differ, so a new one has to be
// added.
bool TCadenceFilter::operator!=(const TCadenceFilter &o) const
{
    return cadType1 != o.cadType1 || cadType2 != o.cadType2 || terminology != o.terminology
           || useMajor != o.useMajor || useMelody != o.useMelody || useNames != o.useNames;
}
