/*
 * Carries a level's note range, fixed starting note and starting-pitch option between memory and
 * the columns of a query. Reading parses the stored texts into pitches and remembers each text
 * beside its pitch; binding hands the remembered text back as long as the pitch has not changed. A
 * value that cannot be used yields a message, which the read methods leave in readMessage for the
 * caller to look at.
 */
#include "drills/levels/levelstartnoterange.h"

#include <QCoreApplication>

#include "database/sqlquery.h"

namespace {

// Gives the messages below their translation context, the name under which their translations are
// looked up.
struct TLevelStartNoteRangeTexts
{
    Q_DECLARE_TR_FUNCTIONS(TLevelStartNoteRange)
};

} // namespace

TLevelStartNoteRange::TLevelStartNoteRange() = default;

// Text that gave no note is dropped, so it can never be written back as if it were a valid form.
void TLevelStartNoteRange::TStoredNote::keep(const TPitch &read, const QString &stored)
{
    pitch = read;
    text = read.isNone() ? QString() : stored;
}

// Comparing with the pitch that was read detects an edit: the old text serves only an equal note,
// and any other note gets its standard stored form.
QString TLevelStartNoteRange::TStoredNote::textFor(const TPitch &note) const
{
    if (!note.isNone() && !text.isEmpty() && note == pitch)
        return text;
    return pitchStoredText(note);
}

void TLevelStartNoteRange::bindRange(TSqlQuery &query) const
{
    query.bindString(QStringLiteral("RANGE"), range.voiceRangeName());
    const bool custom = range.rangeKind == 3;
    // The two end notes are stored for a custom range only; for other kinds the columns receive
    // empty text, whatever notes the range holds.
    query.bindString(QStringLiteral("RANGE_START"), custom ? m_storedLow.textFor(range.low) : QString(""));
    query.bindString(QStringLiteral("RANGE_FINISH"), custom ? m_storedHigh.textFor(range.high) : QString(""));
}

void TLevelStartNoteRange::bindStartNote(TSqlQuery &query) const
{
    query.bindBool(QStringLiteral("START_FIXED"), startFixed);
    const QString text = m_storedStart.textFor(startNote);
    // Replaces a null string by an empty one that is not null before it is bound.
    query.bindString(QStringLiteral("STARTING_NOTE"), text.isNull() ? QString("") : text);
}

void TLevelStartNoteRange::bind(TSqlQuery &query) const
{
    bindRange(query);
    bindStartNote(query);
}

void TLevelStartNoteRange::readRange(const TSqlQuery &query)
{
    readMessage = rangeMessage(query);
}

void TLevelStartNoteRange::readStartNote(const TSqlQuery &query)
{
    readMessage = startNoteMessage(query);
}

void TLevelStartNoteRange::read(const TSqlQuery &query)
{
    // The first message wins: the starting-note columns are read only when the range gave no
    // message.
    readMessage = rangeMessage(query);
    if (readMessage.isEmpty())
        readMessage = startNoteMessage(query);
}

QString TLevelStartNoteRange::rangeMessage(const TSqlQuery &query)
{
    // Everything is reset first, so an early return cannot leave notes or remembered texts of a
    // previously read level behind.
    range.low = TPitch();
    range.high = TPitch();
    range.rangeKind = 0;
    m_storedLow = TStoredNote();
    m_storedHigh = TStoredNote();
    const QString code = query.valueString(QStringLiteral("RANGE")).trimmed();
    if (!range.voiceRangeIndexOfName(code)) {
        range.rangeKind = 0;
        return TLevelStartNoteRangeTexts::tr("Invalid range type '%1'").arg(code);
    }
    // Only a custom range has end notes of its own, so the other kinds are complete here and keep
    // empty ends.
    if (range.rangeKind != 3)
        return QString();
    const QString start = query.valueString(QStringLiteral("RANGE_START")).trimmed();
    range.low = TPitch::fromText(start);
    m_storedLow.keep(range.low, start);
    if (range.low.isNone())
        return TLevelStartNoteRangeTexts::tr("Unable to parse custom range_start '%1'").arg(start);
    const QString finish = query.valueString(QStringLiteral("RANGE_FINISH")).trimmed();
    range.high = TPitch::fromText(finish);
    m_storedHigh.keep(range.high, finish);
    if (range.high.isNone())
        return TLevelStartNoteRangeTexts::tr("Unable to parse custom range_finish '%1'").arg(finish);
    if (range.isValid())
        return QString();
    return TLevelStartNoteRangeTexts::tr("Custom range is invalid start %1 finish %2").arg(start, finish);
}

QString TLevelStartNoteRange::startNoteMessage(const TSqlQuery &query)
{
    startFixed = query.valueBool(QStringLiteral("START_FIXED"));
    const QString text = query.valueString(QStringLiteral("STARTING_NOTE")).trimmed();
    startNote = TPitch::fromText(text);
    m_storedStart.keep(startNote, text);
    // Unreadable text matters only when the start is fixed; otherwise the note just stays empty.
    if (startFixed && startNote.isNone())
        return TLevelStartNoteRangeTexts::tr("Unable to parse fixed starting note '%1'").arg(text);
    return QString();
}

// A fixed note is returned without testing it against the range or the width. Callers must be
// ready for an empty pitch when the range is not valid.
TPitch TLevelStartNoteRange::startingNote(int width, bool upward, bool sharp) const
{
    if (startFixed && !startNote.isNone())
        return startNote;
    if (!range.isValid())
        return TPitch();
    return range.randomStartPitch(width, upward, sharp);
}

void TLevelStartingPitch::bindValue(TSqlQuery &query, bool exchange) const
{
    int stored = value;
    // Taking the value from 1 turns 0 into 1 and 1 into 0; other values, such as 2, pass
    // unchanged.
    if (exchange && (value == 0 || value == 1))
        stored = 1 - value;
    query.bindInt(QStringLiteral("STARTING_PITCH"), stored);
}

void TLevelStartingPitch::readValue(const TSqlQuery &query, bool exchange)
{
    value = query.valueInt(QStringLiteral("STARTING_PITCH"));
    // The same swap undoes itself, so a value survives writing and reading only if both calls get
    // the same exchange flag.
    if (exchange && (value == 0 || value == 1))
        value = 1 - value;
}
