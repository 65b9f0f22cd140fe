/*
 * Loads the instrument catalogue from the database into one shared TInstrumentData and answers
 * lookups by number, name and MIDI program, besides working out transpositions and reading sound
 * samples. load() reads the tables in a fixed order, because answers need their questions, and key
 * ranges and knowledge need their instruments. It ends with translateAndSort(), which derives the
 * displayed texts from the stored originals. Each loaded key range is reachable both from its
 * instrument and through a hash by number, so the two must be emptied together. The selection
 * methods at the end fill lists with pointers to the catalogue's own instruments.
 */
#include "theory/instruments.h"

#include "core/localetext.h"

#include "core/random.h"
#include "core/resources.h"
#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "theory/contentcontext.h"
#include "theory/interval.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSqlRecord>

#include <algorithm>

namespace {

// Compares the displayed names, which are translated, so an order made with it no longer holds
// once the names change.
bool nameLess(const TInstrument *a, const TInstrument *b)
{
    return TLocaleText::lessThan(a->name, b->name);
}

// The bundle is created on the first call and then shared by all instruments, so a registration
// made for one sample serves the later ones too.
TResourceFile &sampleBundle()
{
    static TResourceFile bundle;
    return bundle;
}

} // namespace

// ---- key ranges -------------------------------------------------------------

int TInstrumentKeyRange::clef() const
{
    // The order of the tests is the priority: a range marked for both treble and bass reports
    // treble. Treble is also the answer when no clef is marked.
    if (trebleClef)
        return clefTreble;
    if (bassClef)
        return clefBass;
    if (altoClef)
        return clefAlto;
    if (tenorClef)
        return clefTenor;
    return clefTreble;
}

// Reads a note name followed by one octave digit. The stored octave is one lower than the one used
// here, so "C4" is split into "C" and 4 and becomes C in octave 5. An empty text gives no note
// name and octave 5, so callers must expect a pitch without a name.
TPitch TInstrumentKeyRange::pitchOfRangeText(const QString &text)
{
    TPitch pitch(TNoteNameClass::nnNone, 5);
    if (text.isEmpty())
        return pitch;
    const int digit = text.at(text.size() - 1).digitValue();
    // digitValue() is -1 for a character that is not a digit, and the octave then stays at 5. The
    // last character is cut off the name below in either case.
    if (digit >= 0)
        pitch.octave = digit + 1;
    TNoteName nn = TNoteNameClass::nnNone;
    if (noteNameFromText(text.left(text.size() - 1), nn))
        pitch.noteName = nn;
    return pitch;
}

TPitch TInstrumentKeyRange::rangePitch(bool professional, bool start) const
{
    const QString &text = professional ? (start ? proRangeStart : proRangeFinish)
                                       : (start ? regRangeStart : regRangeFinish);
    return pitchOfRangeText(text);
}

TPitchRange TInstrumentKeyRange::pitchRange(bool professional) const
{
    return TPitchRange(rangePitch(professional, true), rangePitch(professional, false), 0);
}

// Gives the interval from the key's tonic up to the next C, which is how far the written note lies
// above the sounding one. For B flat this is a major second, for F a perfect fifth.
int TInstrumentKeyRange::transpositionOfKey(const TKey &key)
{
    const TNoteName tonic = key.tonic();
    // C needs its own case, as measuring from C in octave 4 to C in octave 5 would give an octave
    // instead of a unison.
    if (tonic == TNoteNameClass::nnC)
        return TIntervalNameClass::intUnison;
    return intervalBetween(tonic, 4, TNoteNameClass::nnC, 5);
}

// Turns a sounding key into the written one by moving it up by the transposition and keeping its
// tonality. For an instrument in B flat, sounding C major is written as D major.
TKey TInstrumentKeyRange::transposeKey(const TKey &sounding) const
{
    return sounding.transpose(transposition, TDirectionClass::dirUp, sounding.keyTonality);
}

// Semitones to add to a written note to get the sounding one. An instrument in B flat with octave
// -1 gives 12 * -1 - 2 = -14, a major ninth lower.
int TInstrumentKeyRange::soundingShift() const
{
    return 12 * octave - intervalSemitones(transposition);
}

// ---- instruments ------------------------------------------------------------

TInstrument::TInstrument()
{
    // -1 stands for a question without an answer. hasKnowledge() counts 0 and above as answered,
    // so leaving the array at zero would make every instrument look known.
    std::fill(std::begin(knowledge), std::end(knowledge), -1);
}

int TInstrument::defaultKeyRangeNum() const
{
    // Without ranges the result is 0, and this test also protects first() below, which must not be
    // called on an empty list. If no range is marked common, the first one serves, which after
    // load() is the one whose key has the fewest accidentals.
    if (keyRanges.isEmpty())
        return 0;
    if (const TInstrumentKeyRange *common = TInstrumentData::findDefaultItem(keyRanges))
        return common->number;
    return keyRanges.first()->number;
}

bool TInstrument::hasKnowledge() const
{
    for (int answer : knowledge)
        if (answer >= 0)
            return true;
    return false;
}

QString TInstrument::nameWithKey(const TInstrumentKeyRange *range) const
{
    if (!range || !range->addKeyToName)
        return name;
    // The pattern is translated, so a language can choose its own word order. The arg() overload
    // with two texts fills both places in one pass, so a percent sign and digit inside the name
    // are not taken for a placeholder.
    return QCoreApplication::translate("TInstrument", "%1 in %2", "instrument in keyname")
        .arg(name, range->key.tonicText());
}

QString TInstrument::nameInKey(const TInstrumentKeyRange *range) const
{
    if (!range || !range->addKeyToName)
        return name;
    // Puts the key first in a fixed order: for a clarinet in A this gives "A Clarinet", where
    // nameWithKey() gives "Clarinet in A". parseInstrumentName() accepts both forms.
    return range->key.tonicText() + QLatin1Char(' ') + name;
}

int TInstrument::randomSampleIndex() const
{
    // Samples are numbered from 1, so 0 can mean that there are none. samplePath() rejects 0,
    // which makes loadSample() return false for such an instrument.
    if (waveFileCount <= 0)
        return 0;
    return randomInRange(1, waveFileCount);
}

QString TInstrument::samplePath(int index) const
{
    if (index < 1 || index > waveFileCount)
        return QString();
    // The prefix is database text: only a plain name may become part of a path.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!plain.match(waveFilePrefix).hasMatch())
        return QString();
    // The prefix "flute" with index 3 gives ":/topics/instruments/flute3.ogg".
    return QStringLiteral(":/topics/instruments/") + waveFilePrefix + QString::number(index)
           + QStringLiteral(".ogg");
}

// The path is checked first, so a bad index or prefix does not cause the bundle to be registered.
// bytes is written only on success and keeps its old content otherwise.
bool TInstrument::loadSample(int index, QByteArray &bytes) const
{
    const QString path = samplePath(index);
    if (path.isEmpty())
        return false;
    TResourceFile &bundle = sampleBundle();
    // The bundle is registered when the first sample is asked for. This has to come before the
    // file is opened, because a path starting with ":/" is found only among registered resources.
    if (!bundle.isRegistered() && !bundle.registerFile(QStringLiteral("instruments:instruments.rcc")))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

// Null means that no instrument has the number. load() relies on this to drop key ranges and
// knowledge rows that refer to an unknown instrument.
TInstrument *TInstrumentList::instrumentByNum(int number) const
{
    for (TInstrument *instrument : items)
        if (instrument->number == number)
            return instrument;
    return nullptr;
}

void TInstrumentList::sortByName()
{
    // The stable sort keeps instruments with equal names in their previous order, so sorting again
    // does not shuffle them.
    std::stable_sort(items.begin(), items.end(), nameLess);
}

// ---- the catalogue ----------------------------------------------------------

TInstrumentData::TInstrumentData() = default;

TInstrumentData::~TInstrumentData()
{
    clear();
}

TInstrumentData &TInstrumentData::instance()
{
    static TInstrumentData data;
    return data;
}

void TInstrumentData::clear()
{
    m_instruments.clear();
    // The groups are in a plain pointer list, which does not delete its items. qDeleteAll() frees
    // them but leaves the pointers behind, hence the clear() after it.
    qDeleteAll(m_groups);
    m_groups.clear();
    m_keyRanges.clear();
    m_questions.clear();
    m_count = 0;
}

// Starts from an empty catalogue, so pointers obtained before a reload must not be used after it.
// When a query fails, it returns false at once: the rows read so far stay, but the final
// translation and sorting do not take place.
bool TInstrumentData::load(TTaskResult &result, const QSqlDatabase &db)
{
    clear();
    TSqlQuery query(db);

    if (!query.exec(result, QStringLiteral("SELECT QUESTION_NUM, QUESTION_TEXT FROM C_INSTRUMENT_QUESTION "
                                           "ORDER BY QUESTION_NUM")))
        return false;
    while (query.next()) {
        const int q = query.valueInt(0);
        if (q < 1)
            continue;
        // Fills gaps in the numbering with empty questions, so that question q is always at index
        // q - 1. If number 4 follows number 2, an empty entry is added for 3 and then one for 4.
        while (m_questions.size() < q)
            m_questions.append(TInstrumentQuestion());
        TInstrumentQuestion &question = m_questions[q - 1];
        question.text = question.storedText = query.valueString(1);
        question.answers.clear();
        question.storedAnswers.clear();
        ++m_count;
    }

    if (!query.exec(result, QStringLiteral("SELECT QUESTION_NUM, ANSWER_TEXT FROM C_INSTRUMENT_ANSWER "
                                           "ORDER BY QUESTION_NUM, ANSWER_NUM")))
        return false;
    while (query.next()) {
        const int q = query.valueInt(0);
        // Answers to a question that was not loaded are dropped. The others are appended in the
        // order of ANSWER_NUM, so only their position in the list is kept, not the number itself.
        if (q < 1 || q > m_questions.size())
            continue;
        const QString text = query.valueString(1);
        m_questions[q - 1].answers.append(text);
        m_questions[q - 1].storedAnswers.append(text);
        ++m_count;
    }

    if (!query.exec(result, QStringLiteral("SELECT GROUP_NUM, GROUP_NAME FROM C_INSTRUMENT_GROUP ORDER BY GROUP_NUM")))
        return false;
    while (query.next()) {
        auto *group = new TInstrumentGroup;
        group->number = query.valueInt(0);
        group->name = group->storedName = query.valueString(1);
        m_groups.append(group);
        ++m_count;
    }

    if (!query.exec(result, QStringLiteral("SELECT * FROM C_INSTRUMENT ORDER BY UPPER(INSTRUMENT_NAME)")))
        return false;
    {
        // Column positions are looked up once per query rather than for each row. indexOf() gives
        // -1 for a column the table does not have.
        const QSqlRecord r = query.record();
        const int cNum = r.indexOf(QStringLiteral("INSTRUMENT_NUM"));
        const int cName = r.indexOf(QStringLiteral("INSTRUMENT_NAME"));
        const int cGroup = r.indexOf(QStringLiteral("INSTRUMENT_GROUP"));
        const int cGroup2 = r.indexOf(QStringLiteral("INSTRUMENT_GROUP2"));
        const int cMidi = r.indexOf(QStringLiteral("MIDI_NUMBER"));
        const int cPrefix = r.indexOf(QStringLiteral("WAVE_FILE_PREFIX"));
        const int cWaves = r.indexOf(QStringLiteral("NUMBER_WAVE_FILES"));
        const int cImage = r.indexOf(QStringLiteral("IMAGE_NAME"));
        const int cUnpitched = r.indexOf(QStringLiteral("UNPITCHED"));
        const int cDrum = r.indexOf(QStringLiteral("MIDI_DRUM_NUMBER"));
        const int cDefault = r.indexOf(QStringLiteral("IS_MIDI_DEFAULT"));
        const int cGrand = r.indexOf(QStringLiteral("USES_GRAND_STAFF"));
        while (query.next()) {
            auto *instrument = new TInstrument;
            instrument->number = query.valueInt(cNum);
            instrument->name = instrument->storedName = query.valueString(cName);
            instrument->midiNumber = query.valueInt(cMidi);
            instrument->waveFilePrefix = query.valueString(cPrefix);
            instrument->waveFileCount = query.valueInt(cWaves);
            instrument->imageName = query.valueString(cImage);
            instrument->unpitched = query.valueBool(cUnpitched);
            instrument->midiDrumNumber = query.valueInt(cDrum);
            instrument->midiDefault = query.valueBool(cDefault);
            instrument->usesGrandStaff = query.valueBool(cGrand);
            instrument->groups.append(query.valueInt(cGroup));
            // The second group is optional: the column may be missing or the value null, and in
            // both cases the instrument stays in its first group only. Reading a null as a number
            // would add a false group.
            if (cGroup2 >= 0 && !query.value(cGroup2).isNull())
                instrument->groups.append(query.valueInt(cGroup2));
            m_instruments.add(instrument);
            ++m_count;
        }
    }

    if (!query.exec(result, QStringLiteral("SELECT * FROM C_INSTRUMENT_KEY_RANGE "
                                           "ORDER BY INSTRUMENT_NUM, KEY_ACCIDENTALS, KEY_SHARPS")))
        return false;
    {
        const QSqlRecord r = query.record();
        const int cNum = r.indexOf(QStringLiteral("INSTRUMENT_KEY_RANGE_NUM"));
        const int cInstrument = r.indexOf(QStringLiteral("INSTRUMENT_NUM"));
        const int cAcc = r.indexOf(QStringLiteral("KEY_ACCIDENTALS"));
        const int cSharps = r.indexOf(QStringLiteral("KEY_SHARPS"));
        const int cCommon = r.indexOf(QStringLiteral("COMMON"));
        const int cTreble = r.indexOf(QStringLiteral("CLEF_TREBLE"));
        const int cAlto = r.indexOf(QStringLiteral("CLEF_ALTO"));
        const int cTenor = r.indexOf(QStringLiteral("CLEF_TENOR"));
        const int cBass = r.indexOf(QStringLiteral("CLEF_BASS"));
        const int cProStart = r.indexOf(QStringLiteral("RANGE_PRO_START"));
        const int cProFinish = r.indexOf(QStringLiteral("RANGE_PRO_FINISH"));
        const int cRegStart = r.indexOf(QStringLiteral("RANGE_REG_START"));
        const int cRegFinish = r.indexOf(QStringLiteral("RANGE_REG_FINISH"));
        const int cOctave = r.indexOf(QStringLiteral("OCTAVE"));
        const int cLesson = r.indexOf(QStringLiteral("LESSON_SOUNDS_NOTE"));
        const int cAddKey = r.indexOf(QStringLiteral("ADD_KEY_TO_NAME"));
        while (query.next()) {
            TInstrument *owner = m_instruments.instrumentByNum(query.valueInt(cInstrument));
            // A range without a known instrument is skipped before anything is allocated, as
            // nothing would hold it.
            if (!owner)
                continue;
            auto *range = new TInstrumentKeyRange;
            // A key signature has at most seven accidentals, so a stored 9 becomes 7 and a stored
            // -1 becomes 0.
            const int accidentals = qBound(0, query.valueInt(cAcc), 7);
            range->key = TKey(TTonalityClass::tonMajor, accidentals, query.valueBool(cSharps));
            range->number = query.valueInt(cNum);
            range->instrumentNumber = owner->number;
            range->common = query.valueBool(cCommon);
            range->trebleClef = query.valueBool(cTreble);
            range->altoClef = query.valueBool(cAlto);
            range->tenorClef = query.valueBool(cTenor);
            range->bassClef = query.valueBool(cBass);
            range->proRangeStart = query.valueString(cProStart);
            range->proRangeFinish = query.valueString(cProFinish);
            range->regRangeStart = query.valueString(cRegStart);
            range->regRangeFinish = query.valueString(cRegFinish);
            range->octave = query.valueInt(cOctave);
            range->lessonSoundsNote = query.valueString(cLesson);
            range->addKeyToName = query.valueBool(cAddKey);
            // Derived from the key, so it must follow the assignment of range->key above and be
            // worked out again if that key ever changes.
            range->transposition = TInstrumentKeyRange::transpositionOfKey(range->key);
            range->owner = owner;
            // Range numbers have to be unique across all instruments: a second range with the same
            // number would replace the first in this hash, although both would remain in their
            // owners' lists.
            m_keyRanges.insert(range->number, range);
            owner->keyRanges.add(range);
            ++m_count;
        }
    }

    if (!query.exec(result, QStringLiteral("SELECT INSTRUMENT_NUM, QUESTION_NUM, ANSWER_NUM FROM C_INSTRUMENT_KNOWLEDGE "
                                           "ORDER BY INSTRUMENT_NUM, QUESTION_NUM")))
        return false;
    while (query.next()) {
        TInstrument *instrument = m_instruments.instrumentByNum(query.valueInt(0));
        const int q = query.valueInt(1);
        // The upper limit keeps the index q - 1 inside the fixed knowledge array. Here the answer
        // number itself is stored, and a repeated row for the same question overwrites the earlier
        // one.
        if (!instrument || q < 1 || q > INSTRUMENT_QUESTION_COUNT)
            continue;
        instrument->knowledge[q - 1] = query.valueInt(2);
        ++m_count;
    }

    translateAndSort();
    return true;
}

// Translates from the stored texts and not from the displayed ones, so it can be run again for
// another language without translating a translation.
void TInstrumentData::translateAndSort()
{
    for (TInstrument *instrument : m_instruments)
        instrument->name = translateContentIn("c_instrument.instrument_name", instrument->storedName);
    // Sorting has to wait until all names are translated, because it compares the displayed names.
    m_instruments.sortByName();
    for (TInstrumentGroup *group : qAsConst(m_groups))
        group->name = translateContentIn("c_instrument_group.group_name", group->storedName);
    for (TInstrumentQuestion &question : m_questions) {
        question.text = translateContentIn("c_instrument_question.question_text", question.storedText);
        // load() extends both answer lists together. The double limit keeps the index valid even
        // if their lengths differ.
        for (int i = 0; i < question.storedAnswers.size() && i < question.answers.size(); ++i)
            question.answers[i] = translateContentIn("c_instrument_answer.answer_text", question.storedAnswers.at(i));
    }
}

// Never returns null: an unknown number gives the shared default range, so callers can read the
// result without a test but cannot tell from it that the number was unknown.
const TInstrumentKeyRange *TInstrumentData::keyRangeByNum(int number) const
{
    const TInstrumentKeyRange *range = m_keyRanges.value(number, nullptr);
    return range ? range : &m_defaultKeyRange;
}

// The number compared is that of the key range, and the result is a key range too, not an
// instrument.
TInstrumentKeyRange *TInstrumentData::instrumentByNumber(const TInstrumentKeyRangeList &list, int number)
{
    for (TInstrumentKeyRange *range : list)
        if (range->number == number)
            return range;
    return nullptr;
}

TInstrumentKeyRange *TInstrumentData::findDefaultItem(const TInstrumentKeyRangeList &list)
{
    for (TInstrumentKeyRange *range : list)
        if (range->common)
            return range;
    return nullptr;
}

bool TInstrumentData::instrumentForProgram(int channel, int program, int &instrumentNum, int &keyRangeNum) const
{
    // Program 1 is answered before the channel is looked at, so it gives the piano on every
    // channel, whatever the table says.
    if (program == 1) {
        instrumentNum = INSTRUMENT_PIANO;
        keyRangeNum = INSTRUMENT_PIANO_KEY_RANGE;
        return true;
    }
    for (const TInstrument *instrument : m_instruments) {
        if (!instrument->midiDefault)
            continue;
        // Channel 10 is the percussion channel in General MIDI, so there the program is compared
        // with the drum number. On other channels it is compared with the ordinary program number.
        const int number = channel == 10 ? instrument->midiDrumNumber : instrument->midiNumber;
        if (number == program) {
            instrumentNum = instrument->number;
            keyRangeNum = instrument->defaultKeyRangeNum();
            return true;
        }
    }
    return false;
}

bool TInstrumentData::parseInstrumentName(const QString &text, int &instrumentNum, int &keyRangeNum, int &channel,
                                          int &program) const
{
    const TInstrument *found = nullptr;
    int foundRange = 0;
    for (const TInstrument *instrument : m_instruments) {
        // The plain name is tried first and selects the default key range. Only then are the names
        // with a key compared, and these select the exact range they mention. All comparisons use
        // the translated names and ignore case.
        if (instrument->name.compare(text, Qt::CaseInsensitive) == 0) {
            found = instrument;
            foundRange = instrument->defaultKeyRangeNum();
            break;
        }
        for (const TInstrumentKeyRange *range : instrument->keyRanges) {
            if (!range->addKeyToName)
                continue;
            if (instrument->nameInKey(range).compare(text, Qt::CaseInsensitive) == 0
                || instrument->nameWithKey(range).compare(text, Qt::CaseInsensitive) == 0) {
                found = instrument;
                foundRange = range->number;
                break;
            }
        }
        // The break in the inner loop ends only the search through the ranges, so this one is
        // needed to stop at the first match.
        if (found)
            break;
    }
    if (!found)
        return false;
    instrumentNum = found->number;
    keyRangeNum = foundRange;
    // A drum number takes precedence and forces channel 10. Otherwise the caller's channel is
    // kept, except that 0 becomes 1: channel 3 stays 3. With neither number set, channel and
    // program remain untouched and the result is still true.
    if (found->midiDrumNumber > 0) {
        channel = 10;
        program = found->midiDrumNumber;
    } else if (found->midiNumber > 0) {
        if (channel == 0)
            channel = 1;
        program = found->midiNumber;
    }
    return true;
}

// Makes one entry per key range, identified by the range number, so an instrument with two ranges
// appears twice and one without ranges not at all.
TIntTextList TInstrumentData::instrumentKeyItems() const
{
    TIntTextList items;
    for (const TInstrument *instrument : m_instruments)
        for (const TInstrumentKeyRange *range : instrument->keyRanges)
            items.append(TIntText(range->number, instrument->nameWithKey(range)));
    return items;
}

TIntTextList TInstrumentData::instrumentItems() const
{
    TIntTextList items = instrumentKeyItems();
    // The entry for no selection uses 0, so 0 must not be in use as the number of a real key
    // range.
    items.prepend(TIntText(0, QCoreApplication::translate("TInstrumentData", "Not selected")));
    return items;
}

TIntTextList TInstrumentData::unpitchedInstrumentItems() const
{
    TIntTextList items;
    for (const TInstrument *instrument : m_instruments)
        if (instrument->unpitched)
            items.append(TIntText(instrument->number, instrument->name));
    return items;
}

void TInstrumentData::instrumentsWithKeyRanges(TInstrumentList &list) const
{
    // The list receives the catalogue's own pointers, so it must be one that does not delete its
    // items. It must not be the catalogue's list either, since this line would empty it before the
    // loop reads it.
    list.clear();
    for (TInstrument *instrument : m_instruments)
        if (!instrument->keyRanges.isEmpty())
            list.add(instrument);
}

void TInstrumentData::instrumentsWithKnowledge(TInstrumentList &list) const
{
    list.clear();
    for (TInstrument *instrument : m_instruments)
        if (instrument->hasKnowledge())
            list.add(instrument);
}

void TInstrumentData::instrumentsWithSamples(TInstrumentList &list) const
{
    list.clear();
    // The same condition as in randomSampleIndex(), so each instrument in this list yields a
    // sample number of at least 1.
    for (TInstrument *instrument : m_instruments)
        if (instrument->waveFileCount > 0)
            list.add(instrument);
}
