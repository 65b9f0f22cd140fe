/*
 * Loads a notation XML document into a score by recursive descent: each element has a reading
 * method that takes the element's attributes first and then loops over its children, handing them
 * to deeper methods. A method returns an empty string on success or a translated message, and
 * callers return that message at once, so the first error ends the load. The score is filled in
 * place, so an error after the reset leaves it partly loaded. The root attributes come first
 * because the version and mouse mode found there steer how bars and events are read later. Two
 * event counters, one per measure and one per document, bound how much a document can create.
 */
#include "notation/io/documentreader.h"

#include "notation/io/documentformat.h"
#include "database/contenttext.h"
#include "notation/notationdefs.h"
#include "notation/notationio.h"
#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "theory/notename.h"
#include "theory/timesig.h"

#include <QColor>
#include <QCoreApplication>

#include <climits>

using namespace NotationFormat;

namespace {

// This struct and the eight like it exist only to supply a static tr() with the translation
// context named in the macro. The context and the English source text together form the lookup
// key, so changing either one detaches a message from its translations.
struct TNotationBarTexts
{
    Q_DECLARE_TR_FUNCTIONS(TNotationBar)
};
struct TNotationBarChordTexts
{
    Q_DECLARE_TR_FUNCTIONS(TNotationBarChord)
};
struct TNotationEventTexts
{
    Q_DECLARE_TR_FUNCTIONS(TNotationEvent)
};
struct TNotationKeySigTexts
{
    Q_DECLARE_TR_FUNCTIONS(TNotationKeySig)
};
struct TNotationMeasureTexts
{
    Q_DECLARE_TR_FUNCTIONS(TNotationMeasure)
};
struct TNotationNoteTexts
{
    Q_DECLARE_TR_FUNCTIONS(TNotationNote)
};
struct TNotationPartTexts
{
    Q_DECLARE_TR_FUNCTIONS(TNotationPart)
};
struct TNotationScoreTexts
{
    Q_DECLARE_TR_FUNCTIONS(TNotationScore)
};
struct TNotationVoiceTexts
{
    Q_DECLARE_TR_FUNCTIONS(TNotationVoice)
};

// Parses a decimal integer and accepts it only within low..high, both ends included. The target is
// written only on success, so callers can pass a field directly and it keeps its old value on
// failure. With limits 0 and 7, "7" is stored, while "8", "x" and an empty text return false.
bool toInt(const QString& text, int& out, int low = INT_MIN, int high = INT_MAX)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < low || value > high)
        return false;
    out = value;
    return true;
}

// The match is exact and case-sensitive. Any other text, such as "Yes", "true" or an empty value,
// counts as false and is not reported as an error.
bool isYes(const QString& text) { return text == QLatin1String("yes"); }

// Spacing values, in score units (a staff is 40 high): more than any page holds is damage.
constexpr int spacingLimit = 1000;

// Negative spacing is allowed: -1000 and 1000 are both stored, 1001 is refused and leaves the
// target as it was.
bool toSpacing(const QString& text, int& out) { return toInt(text, out, -spacingLimit, spacingLimit); }

// Time-signature attributes gathered while an element's attributes are read.
struct TTimeSigAttributes {
    // Set when the type attribute occurs at all, even with an empty value; settleTimeSig treats an
    // empty type like a missing one.
    bool hasType = false;
    QString type;
    // Zero stands for "not given" in count and unit alike, so a document that writes 0 is read as
    // if the attribute were absent.
    int count = 0;
    int unit = 0;
};

// Settles the time signature after the last attribute; false for an unknown pair or type.
bool settleTimeSig(const TTimeSigAttributes& a, int& timeSig)
{
    // A complete pair wins over the type text, which is then not even checked. With only one of
    // the two numbers present the pair is ignored and the type decides.
    if (a.count != 0 && a.unit != 0) {
        const int code = timeSigData().timeSigFromBeats(a.count, a.unit);
        // Here the none code means that no signature matches the pair, so it is an error. It is a
        // valid result only through the type text "none" below.
        if (code == TTimeSigClass::tsNone)
            return false;
        timeSig = code;
        return true;
    }
    // With neither a pair nor a type the signature keeps the value it already had, and that counts
    // as success.
    if (!a.hasType || a.type.isEmpty())
        return true;
    if (a.type == QLatin1String("common"))
        timeSig = TTimeSigClass::tsC;
    else if (a.type == QLatin1String("cut-common"))
        timeSig = TTimeSigClass::tsCC;
    else if (a.type == QLatin1String("none"))
        timeSig = TTimeSigClass::tsNone;
    else
        return false;
    return true;
}

// Event colours: blank-separated names; index of the first bad one, or -1.
int readColourList(const QString& text, QList<QColor>& colours, QString& bad)
{
    // Empty parts are skipped so that doubled, leading or trailing blanks do not produce empty
    // names that would fail as colours. The returned index therefore counts names, not characters
    // or blanks.
    const QStringList pieces = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < pieces.size(); ++i) {
        QColor c;
        if (!readColour(pieces.at(i), c)) {
            // The colours read before the bad one stay in the list. If the second of three names
            // is bad, the first has been appended, the result is 1 and the third is never looked
            // at.
            bad = pieces.at(i);
            return i;
        }
        colours.append(c);
    }
    return -1;
}

// Older documents count beam groups in quarters (unit 4) or halves (unit 2).
QString convertVersion1Grouping(const QString& text, int timeSig)
{
    // The factor turns the old counts into eighths: a half holds four of them and a quarter two.
    // In a signature with unit 4 the text "1,2" becomes "2,4", and with unit 2 it becomes "4,8".
    // For other units the factor is 0 and the text is returned as it stands.
    const int unit = timeSigBeatType(timeSig);
    const int factor = unit == 2 ? 4 : (unit == 4 ? 2 : 0);
    if (factor == 0)
        return text;
    QStringList out;
    const QStringList pieces = text.split(QLatin1Char(','));
    for (const QString& piece : pieces) {
        int n = 0;
        // One piece that is not a whole number of at least 1 sends back the entire original text,
        // so a grouping is never half converted.
        if (!toInt(piece.trimmed(), n, 1))
            return text;
        out << QString::number(n * factor);
    }
    return out.join(QLatin1Char(','));
}

} // namespace

TNotationDocumentReader::TNotationDocumentReader(TNotationScore& score, TNotationXmlReader& reader)
    : m_score(score), m_reader(reader)
{
}

// Gives the XML error with its position, or an empty string while the stream is intact. It is
// needed because a loop over child elements ends in the same way at the closing tag and at broken
// XML.
QString TNotationDocumentReader::streamError() const
{
    if (!m_reader.hasError())
        return QString();
    // The three texts go into one arg() call, which replaces all markers in a single pass. In
    // chained calls, a "%2" inside the reader's own error text would be taken for a marker.
    return TNotationScoreTexts::tr("Invalid XML format. %1\nLine %2, column %3.")
        .arg(m_reader.errorString(), QString::number(m_reader.lineNumber()), QString::number(m_reader.columnNumber()));
}

// Adds to both counters before testing them, so the amount can be claimed before the events are
// made, and a negative amount gives back what was claimed too much. Reaching a limit exactly is
// allowed; only going past it returns a message. The measure counter restarts in readMeasure, the
// document counter in readDocument.
QString TNotationDocumentReader::countEvents(int added)
{
    m_eventsInMeasure += added;
    m_eventsInDocument += added;
    if (m_eventsInMeasure > maximumEventsPerMeasure)
        return TNotationMeasureTexts::tr("Too many events in one measure, more than %1").arg(maximumEventsPerMeasure);
    if (m_eventsInDocument > maximumEventsPerDocument)
        return TNotationScoreTexts::tr("Too many events in the document, more than %1").arg(maximumEventsPerDocument);
    return QString();
}

// Used for elements that hold nothing but attributes. When the end tag is not what comes next and
// the stream itself is broken, the XML error with its line and column is returned in place of the
// less precise mismatch message.
QString TNotationDocumentReader::endCheck(const QString& name)
{
    const QString result = m_reader.checkEndElement(name);
    if (result.isEmpty())
        return result;
    const QString broken = streamError();
    return broken.isEmpty() ? result : broken;
}

QString TNotationDocumentReader::readDocument()
{
    // Opening comes before the reset, so a document that fails to open returns here with the score
    // not yet touched.
    const QString opened = m_reader.openDocument(QStringLiteral("notation"));
    if (!opened.isEmpty())
        return opened;
    // Attributes are optional throughout, so whatever the document does not state keeps the value
    // the score has after this reset.
    m_score.reset();
    resetPrompt(m_score);
    // Zero means that no version has been read. Only version 1 triggers the conversion of beam
    // groupings, so a document without a version attribute is read like a version 2 one.
    m_reader.version = 0;
    m_documentMode = 0;
    m_eventsInMeasure = 0;
    m_eventsInDocument = 0;

    QString result = readRootAttributes();
    if (!result.isEmpty())
        return result;
    // This passes the score's own current mode, not the document's. The mode found in the document
    // stays in m_documentMode and only affects how highlighted events are selected.
    m_score.setMouseMode(m_score.mouseMode, true);

    QString name;
    // The children may come in any order. Each branch has to consume its element completely,
    // otherwise the next call would return one of that element's children as if it belonged to the
    // root.
    while (m_reader.readNextStartElement(name)) {
        if (name == QLatin1String("bars")) {
            result = readBars();
        } else if (name == QLatin1String("parts")) {
            result = readParts();
        } else if (name == QLatin1String("prompt")) {
            result = readPrompt();
        } else if (name == QLatin1String("palette")) {
            // The element is accepted but not loaded; skipping moves the reader past everything
            // nested in it.
            m_reader.skipCurrentElement();
        } else if (name == QLatin1String("description")) {
            m_score.description = m_reader.readElementText();
        } else if (name == QLatin1String("title") || name == QLatin1String("display_name")
                   || name == QLatin1String("composer") || name == QLatin1String("copyright")) {
            // The text is read only to get past the element and is then dropped, so these entries
            // never reach the score.
            m_reader.readElementText();
        } else {
            result = TNotationScoreTexts::tr("Unexpected notation sub element name %1").arg(name);
        }
        if (!result.isEmpty())
            return result;
    }
    // The loop also ends when the XML breaks off, and the nested methods whose loops end that way
    // return an empty string as well. Without this check a truncated document would pass as a
    // complete one.
    result = streamError();
    if (!result.isEmpty())
        return result;

    // These steps run once, when all elements are in, so they see bars and parts together
    // whichever came first. A failed load returns earlier and never reaches them.
    m_score.adoptLoadedSettings();
    m_score.relayout();
    m_score.updateChordSymbolTexts();
    m_score.afterLoad();
    return QString();
}

// Tries each name against the flag table, then the edit options, then the chain of names below.
// Most values go straight into the score, so those read before an error stay set.
QString TNotationDocumentReader::readRootAttributes()
{
    // The key arrives in separate attributes in any order, so it is gathered in locals that start
    // from the score's present key. A document that gives only the count thus keeps the present
    // choice between sharps and flats.
    int keyCount = m_score.keyCount;
    bool keySharps = m_score.keyKind == 0;
    int tonality = m_score.tonality;
    QString name;
    QString value;
    for (int i = 0; i < m_reader.attributeCount(); ++i) {
        m_reader.attribute(i, name, value);
        int n = 0;
        bool* flag = rootFlag(m_score, name);
        if (flag) {
            *flag = isYes(value);
            continue;
        }
        // A result of 0 means the name is no edit option, so zero can never serve as the bit of a
        // real one.
        const int option = editOptionBit(name);
        if (option) {
            m_score.setEditOption(option, isYes(value));
            continue;
        }
        if (name == QLatin1String("version")) {
            // Parsing without limits first and testing the range afterwards keeps two messages
            // apart: text that is no number, and a number that is no known version.
            if (!toInt(value, n))
                return TNotationScoreTexts::tr("Invalid notation version %1").arg(value);
            if (n < 1 || n > 2)
                return TNotationScoreTexts::tr("Unrecognised notation version %1").arg(value);
            m_reader.version = n;
        } else if (name == QLatin1String("mouse-mode")) {
            if (!mouseModeFromText(value, n))
                return TNotationScoreTexts::tr("Unrecognised notation mouse-mode %1").arg(value);
            // Kept aside for readEvent, which needs it when it meets a highlighted event. That
            // works because the root attributes are read before any part.
            m_documentMode = n;
        } else if (name == QLatin1String("anacrusis-length")) {
            if (!toInt(value, n, 0, 28800))
                return TNotationScoreTexts::tr("Unexpected notation anacrusis length %1").arg(value);
            m_score.anacrusisLength = n;
        } else if (name == QLatin1String("extract-start-offset96")) {
            // There are no limits here, so a negative offset is accepted. On failure the field
            // keeps its value, as toInt writes only on success.
            if (!toInt(value, m_score.extractStartOffset))
                return TNotationScoreTexts::tr("Unexpected notation extract start offset %1").arg(value);
        } else if (name == QLatin1String("zoom")) {
            if (!toInt(value, m_score.zoom, 0))
                return TNotationScoreTexts::tr("Unexpected notation zoom %1").arg(value);
        } else if (name == QLatin1String("highlight-color")) {
            if (!readColour(value, m_score.highlightColour))
                return TNotationScoreTexts::tr("Unrecognised notation highlight-color %1").arg(value);
        } else if (name == QLatin1String("key-sig-count")) {
            // The count carries no sign; the direction comes from key-sig-sharps. The jazz key
            // below instead holds both in one number from -7 to 7.
            if (!toInt(value, keyCount, 0, 7))
                return TNotationScoreTexts::tr("Unexpected notation key-sig-count %1").arg(value);
        } else if (name == QLatin1String("key-sig-sharps")) {
            keySharps = isYes(value);
        } else if (name == QLatin1String("key-tonality")) {
            if (!toInt(value, tonality, 0, 11))
                return TNotationScoreTexts::tr("Unexpected notation key-tonality %1").arg(value);
        } else if (name == QLatin1String("key-sig-jazz-value")) {
            if (!toInt(value, m_score.jazzKey, -7, 7))
                return TNotationScoreTexts::tr("Unexpected notation key-sig-jazz-value %1").arg(value);
        } else if (name == QLatin1String("justified")) {
            if (!justifyFromText(value, m_score.justified))
                return TNotationScoreTexts::tr("Unrecognised notation justified %1").arg(value);
        } else if (name == QLatin1String("play-mode")) {
            if (!playModeFromText(value, n))
                return TNotationScoreTexts::tr("Unrecognised notation play-mode %1").arg(value);
            m_score.playUnits = n;
        } else if (name == QLatin1String("play-count-in")) {
            if (!toInt(value, m_score.countInBars, 0, 99))
                return TNotationScoreTexts::tr("Unexpected notation play-count-in %1").arg(value);
        } else if (name == QLatin1String("play-tempo")) {
            if (!toInt(value, m_score.tempo, 20, 360))
                return TNotationScoreTexts::tr("Unexpected notation play-tempo %1").arg(value);
        } else if (name == QLatin1String("spacing-measure-margin-bottom")) {
            if (!toSpacing(value, m_score.measureMarginBottom))
                return TNotationScoreTexts::tr("Unexpected notation space-measure-margin-bottom %1").arg(value);
        } else if (name == QLatin1String("spacing-measure-margin-top")) {
            if (!toSpacing(value, m_score.measureMarginTop))
                return TNotationScoreTexts::tr("Unexpected notation space-measure-margin-top %1").arg(value);
        } else if (name == QLatin1String("spacing-measure-minimum-above")) {
            if (!toSpacing(value, m_score.measureMinimumAbove))
                return TNotationScoreTexts::tr("Unexpected notation space-measure-minimum-above %1").arg(value);
        } else if (name == QLatin1String("spacing-measure-minimum-below")) {
            if (!toSpacing(value, m_score.measureMinimumBelow))
                return TNotationScoreTexts::tr("Unexpected notation space-measure-minimum-below %1").arg(value);
        } else if (name == QLatin1String("spacing-system-margin-bottom")) {
            if (!toSpacing(value, m_score.systemMarginBottom))
                return TNotationScoreTexts::tr("Unexpected notation space-system-margin-bottom %1").arg(value);
        } else if (name == QLatin1String("spacing-system-margin-top")) {
            if (!toSpacing(value, m_score.systemMarginTop))
                return TNotationScoreTexts::tr("Unexpected notation space-system-margin-top %1").arg(value);
        } else if (name == QLatin1String("systems-valign")) {
            if (!verticalAlignFromText(value, m_score.systemsValign))
                return TNotationScoreTexts::tr("Unrecognised notation systems-valign %1").arg(value);
        } else {
            // An unknown name stops the load and is not ignored. A new attribute in the written
            // format therefore needs a branch here, or an entry in the flag or option table,
            // before documents containing it can be read.
            return TNotationScoreTexts::tr("Unrecognised notation attribute name=%1 value=%2").arg(name, value);
        }
    }
    // Committed together after the loop, with kind 0 for sharps and 1 for flats. An error among
    // the attributes leaves the score's key unchanged.
    m_score.keyCount = keyCount;
    m_score.keyKind = keySharps ? 0 : 1;
    m_score.tonality = tonality;
    return QString();
}

// Reads the bars in document order, with the score creating each one before its content is known.
QString TNotationDocumentReader::readBars()
{
    // The test looks at the bars already in the score, not at a count of elements, so a second
    // element is refused only if the first one held at least one bar.
    if (m_score.barCount() > 0)
        return TNotationScoreTexts::tr("More than one bars element encountered");
    QString name;
    while (m_reader.readNextStartElement(name)) {
        if (name != QLatin1String("bar"))
            return TNotationScoreTexts::tr("Unexpected bars sub element name %1").arg(name);
        // The bar is obtained from the score before it is read. On failure it simply stays there,
        // so this method has nothing to delete, in contrast to the chords in readBar.
        TNotationBar* bar = m_score.insertBar(-1);
        const QString result = readBar(*bar);
        if (!result.isEmpty())
            return result;
    }
    return QString();
}

// Works in three steps that depend on each other: gather the attributes, settle the time signature
// from them, then convert an old beam grouping, which needs that signature. The chords follow
// last.
QString TNotationDocumentReader::readBar(TNotationBar& bar)
{
    // Type, count and unit can come in any order, so none of them is judged until all attributes
    // have been seen.
    TTimeSigAttributes ts;
    QString name;
    QString value;
    for (int i = 0; i < m_reader.attributeCount(); ++i) {
        m_reader.attribute(i, name, value);
        if (name == QLatin1String("background-color")) {
            if (!readColour(value, bar.backgroundColour))
                return TNotationBarTexts::tr("Unrecognised bar background-color %1").arg(value);
        } else if (name == QLatin1String("time-sig-copy-prev")) {
            bar.timeSigCopied = isYes(value);
        } else if (name == QLatin1String("beam-grouping") || name == QLatin1String("beam-groups")) {
            // Both spellings fill the same field, and if both are present the later one wins. The
            // grouping is stored as text without a check of its content.
            bar.beamGrouping = value;
        } else if (name == QLatin1String("beat-grouping") || name == QLatin1String("beat-groups")) {
            bar.beatGrouping = value;
        } else if (name == QLatin1String("time-sig-type")) {
            ts.hasType = true;
            ts.type = value;
        } else if (name == QLatin1String("meter-count")) {
            if (!toInt(value, ts.count))
                return TNotationBarTexts::tr("Unexpected bar meter-count %1").arg(value);
        } else if (name == QLatin1String("meter-unit")) {
            if (!toInt(value, ts.unit))
                return TNotationBarTexts::tr("Unexpected bar meter-unit %1").arg(value);
        } else if (name == QLatin1String("irregular-bar-length")) {
            if (!toInt(value, bar.irregularLength, 0))
                return TNotationBarTexts::tr("Unexpected bar irregular-bar-length %1").arg(value);
        } else if (name == QLatin1String("bar-line-type")) {
            if (!barLineTypeFromText(value, bar.barLineType))
                return TNotationBarTexts::tr("Unrecognised bar bar-line-type %1").arg(value);
        } else {
            return TNotationBarTexts::tr("Unrecognised bar attribute name=%1 value=%2").arg(name, value);
        }
    }
    // The test inside repeats the one settleTimeSig uses to prefer the pair over the type, so that
    // the message names the value that really failed. The two conditions have to stay in step.
    if (!settleTimeSig(ts, bar.timeSignature)) {
        if (ts.count != 0 && ts.unit != 0)
            return TNotationBarTexts::tr("Unrecognised bar meter values %1 and %2").arg(ts.count).arg(ts.unit);
        return TNotationBarTexts::tr("Unrecognised bar time-sig-type %1").arg(ts.type);
    }
    // This must follow the settling of the time signature, because the factor depends on the beat
    // unit. Converting earlier would use whatever signature the bar held before.
    if (m_reader.version == 1 && !bar.beamGrouping.isEmpty())
        bar.beamGrouping = convertVersion1Grouping(bar.beamGrouping, bar.timeSignature);

    while (m_reader.readNextStartElement(name)) {
        if (name != QLatin1String("chord"))
            return TNotationBarTexts::tr("Unexpected bar element name %1").arg(name);
        // Until it is inserted the chord belongs to this method, so every error after this point
        // has to pass through the delete below.
        auto* chord = new TNotationBarChord;
        QString result = readChord(*chord);
        // A chord is identified by offset, kind and row together, so a jazz chord and a figured
        // one may share the same offset and row. The search has to come before the insertion, or
        // the chord would find itself. A chord that failed to read is not compared at all, and its
        // own message is kept.
        if (result.isEmpty() && bar.findChord(chord->offset, chord->jazz, chord->row)) {
            result = chord->jazz ? TNotationBarTexts::tr("Multiple jazz chords at offset %1, row %2")
                                 : TNotationBarTexts::tr("Multiple figured chords at offset %1, row %2");
            result = result.arg(chord->offset).arg(chord->row);
        }
        if (!result.isEmpty()) {
            delete chord;
            return result;
        }
        // From here on the chord is left to the bar, and this method no longer deletes it.
        bar.insertChord(chord);
    }
    return QString();
}

// Fills a chord that is not yet part of the bar, so readBar can still check it for duplicates and
// throw it away.
QString TNotationDocumentReader::readChord(TNotationBarChord& chord)
{
    QString name;
    QString value;
    for (int i = 0; i < m_reader.attributeCount(); ++i) {
        m_reader.attribute(i, name, value);
        if (name == QLatin1String("bar-offset")) {
            if (!toInt(value, chord.offset, 0))
                return TNotationBarChordTexts::tr("Unexpected chord bar offset %1").arg(value);
        } else if (name == QLatin1String("chord-num")) {
            if (!toInt(value, chord.chordNumber))
                return TNotationBarChordTexts::tr("Unexpected chord number %1").arg(value);
        } else if (name == QLatin1String("is-jazz")) {
            chord.jazz = isYes(value);
        } else if (name == QLatin1String("row")) {
            if (!toInt(value, chord.row, 0))
                return TNotationBarChordTexts::tr("Unexpected chord row %1").arg(value);
        } else if (name == QLatin1String("jazz-root-degree")) {
            // Degrees run from 0 to 7 and accidentals from -2 to 2, for the root and the slash
            // note alike; a value outside is an error and is not clamped.
            if (!toInt(value, chord.jazzRootDegree, 0, 7))
                return TNotationBarChordTexts::tr("Unexpected jazz root degree %1").arg(value);
        } else if (name == QLatin1String("jazz-root-acc")) {
            if (!toInt(value, chord.jazzRootAccidental, -2, 2))
                return TNotationBarChordTexts::tr("Unexpected jazz root acc %1").arg(value);
        } else if (name == QLatin1String("jazz-slash-degree")) {
            if (!toInt(value, chord.jazzSlashDegree, 0, 7))
                return TNotationBarChordTexts::tr("Unexpected jazz slash degree %1").arg(value);
        } else if (name == QLatin1String("jazz-slash-acc")) {
            if (!toInt(value, chord.jazzSlashAccidental, -2, 2))
                return TNotationBarChordTexts::tr("Unexpected jazz slash acc %1").arg(value);
        } else {
            return TNotationBarChordTexts::tr("Unrecognised chord attribute name=%1 value=%2").arg(name, value);
        }
    }
    // What a chord holds beyond its attributes is passed over.
    m_reader.skipCurrentElement();
    // The skip's outcome is not looked at, so the stream is asked directly whether the XML broke
    // inside the skipped content.
    return streamError();
}

// Follows the same pattern as readBars: one filled element only, and each part created in the
// score before it is read.
QString TNotationDocumentReader::readParts()
{
    if (m_score.partCount() > 0)
        return TNotationScoreTexts::tr("More than one parts element encountered");
    QString name;
    while (m_reader.readNextStartElement(name)) {
        if (name != QLatin1String("part"))
            return TNotationScoreTexts::tr("Unexpected parts element name %1").arg(name);
        TNotationPart* part = m_score.insertPart(-1);
        const QString result = readPart(*part);
        if (!result.isEmpty())
            return result;
    }
    return QString();
}

// After the attributes this walks the measures in order, carrying one value from each to the next:
// the clef in force. Measures can therefore not be read independently of one another.
QString TNotationDocumentReader::readPart(TNotationPart& part)
{
    int keyCount = part.keyCount;
    bool keySharps = part.keyKind == 0;
    QString name;
    QString value;
    for (int i = 0; i < m_reader.attributeCount(); ++i) {
        m_reader.attribute(i, name, value);
        int n = 0;
        const int stemSlot = stemAttributeSlot(name);
        // The slot is negative for names that are no stem attribute, so this test also keeps the
        // index into dirs within 0..3.
        if (stemSlot >= 0) {
            if (!stemDirectionFromText(value, n))
                return TNotationPartTexts::tr("Unrecognised part %1 %2").arg(name, value);
            part.stemDirections.dirs[stemSlot] = n;
        } else if (name == QLatin1String("background-color")) {
            if (!readColour(value, part.backgroundColour))
                return TNotationPartTexts::tr("Unrecognised part background-color %1").arg(value);
        } else if (name == QLatin1String("clef-draw")) {
            part.clefDraw = isYes(value);
        } else if (name == QLatin1String("editable")) {
            part.editable = isYes(value);
        } else if (name == QLatin1String("has-brace")) {
            part.hasBrace = isYes(value);
        } else if (name == QLatin1String("instrument-num")) {
            if (!toInt(value, part.instrumentNumber))
                return TNotationPartTexts::tr("Unexpected part instrument-num %1").arg(value);
        } else if (name == QLatin1String("instrument-key-range-num")) {
            if (!toInt(value, part.instrumentKeyRange))
                return TNotationPartTexts::tr("Unexpected part instrument-key-range-num %1").arg(value);
        } else if (name == QLatin1String("key-sig-draw")) {
            part.keySigDraw = isYes(value);
        } else if (name == QLatin1String("part-group")) {
            if (!toInt(value, part.partGroup))
                return TNotationPartTexts::tr("Unexpected part part-group %1").arg(value);
        } else if (name == QLatin1String("part-name")) {
            // The name passes through the content translation, so the stored text can differ from
            // the text in the document.
            part.partName = translateContentText(ccNotationXml, value);
        } else if (name == QLatin1String("part-name-color")) {
            if (!readColour(value, part.partNameColour))
                return TNotationPartTexts::tr("Unrecognised part-name-color %1").arg(value);
        } else if (name == QLatin1String("part-name-draw")) {
            part.partNameDraw = isYes(value);
        } else if (name == QLatin1String("part-name-font")) {
            if (!textStyleFromText(value, part.partNameFont))
                return TNotationPartTexts::tr("Unrecognised part-name-font %1").arg(value);
        } else if (name == QLatin1String("play-channel")) {
            if (!toInt(value, part.playChannel, 1, 16))
                return TNotationPartTexts::tr("Unexpected part play-channel %1").arg(value);
        } else if (name == QLatin1String("play-channel-volume")) {
            // Besides 0 to 127 the value -1 is accepted, so code using the field must be ready for
            // a negative number.
            if (!toInt(value, part.playChannelVolume, -1, 127))
                return TNotationPartTexts::tr("Unexpected part play-channel-volume %1").arg(value);
        } else if (name == QLatin1String("play-instrument")) {
            if (!toInt(value, n, 0, 128))
                return TNotationPartTexts::tr("Unexpected part play-instrument %1").arg(value);
            part.playInstrument = n;
        } else if (name == QLatin1String("playable")) {
            part.playable = isYes(value);
        } else if (name == QLatin1String("time-sig-draw")) {
            part.timeSigDraw = isYes(value);
        } else if (name == QLatin1String("beam-auto")) {
            part.beamAuto = isYes(value);
        } else if (name == QLatin1String("clef-type")) {
            if (!clefFromText(value, part.clefType))
                return TNotationPartTexts::tr("Unrecognised part clef-type %1").arg(value);
        } else if (name == QLatin1String("clef-shift")) {
            if (!toInt(value, part.clefShift, -2, 2))
                return TNotationPartTexts::tr("Unexpected part clef-shift %1").arg(value);
        } else if (name == QLatin1String("event-colors")) {
            QString bad;
            const int index = readColourList(value, part.eventColours, bad);
            if (index >= 0)
                return TNotationPartTexts::tr("Unrecognised part event-color %1 at index %2").arg(bad).arg(index);
        } else if (name == QLatin1String("key-sig-count")) {
            if (!toInt(value, keyCount, 0, 7))
                return TNotationPartTexts::tr("Unexpected part key-sig-count %1").arg(value);
        } else if (name == QLatin1String("key-sig-sharps")) {
            keySharps = isYes(value);
        } else if (name == QLatin1String("staff-lines")) {
            if (!toInt(value, part.staffLines, 0, 5))
                return TNotationPartTexts::tr("Unexpected part staff-lines %1").arg(value);
        } else if (name == QLatin1String("tuplet-auto")) {
            part.tupletAuto = isYes(value);
        } else if (name == QLatin1String("edit-note-name") || name == QLatin1String("edit-octave")) {
            // older editing state, not kept
        } else {
            return TNotationPartTexts::tr("Unrecognised part attribute name=%1 value=%2").arg(name, value);
        }
    }
    // As with the root, the count and the sharps flag are joined only after the loop, since either
    // may come first or be missing.
    part.keyCount = keyCount;
    part.keyKind = keySharps ? 0 : 1;
    // Program 0 is no program, except on the percussion channel, where each note plays its own drum.
    if (part.playInstrument == 0 && part.playChannel != 10)
        part.playInstrument = 1;

    // Clef in force for the next measure: a measure that copies its clef takes it from the one before.
    int clefInForce = part.clefType;
    while (m_reader.readNextStartElement(name)) {
        if (name != QLatin1String("measure"))
            return TNotationPartTexts::tr("Unexpected part element name %1").arg(name);
        auto* measure = new TNotationMeasure;
        // Appended before it is read, so a measure that fails stays with the part and is not
        // deleted here.
        part.append(measure);
        const QString result = readMeasure(*measure, clefInForce);
        if (!result.isEmpty())
            return result;
        // Only a measure with a clef of its own changes the clef in force. If measure 1 sets a
        // bass clef and measures 2 and 3 copy theirs, both receive bass; a new clef in measure 4
        // applies from there on.
        if (!measure->clefCopied)
            clefInForce = measure->clefType;
    }
    return QString();
}

// Takes the clef in force from readPart, because a copying measure does not know which clef it
// shows. Attributes come first, then any mix of voices, label lists and key signature edits.
QString TNotationDocumentReader::readMeasure(TNotationMeasure& measure, int clefInForce)
{
    m_eventsInMeasure = 0;
    // Cleared here and not in readLabels, because a measure can hold one list above and another
    // below. Clearing per list would wipe the first when the second is read.
    clearMeasureLabels(measure);
    int keyCount = measure.keyCount;
    bool keySharps = measure.keyKind == 0;
    TTimeSigAttributes ts;
    QString name;
    QString value;
    for (int i = 0; i < m_reader.attributeCount(); ++i) {
        m_reader.attribute(i, name, value);
        int n = 0;
        // Both lookups are made for every attribute; the flag table is consulted first, then the
        // stem slot, and only then the names below.
        const int stemSlot = stemAttributeSlot(name);
        bool* flag = measureFlag(measure, name);
        if (flag) {
            *flag = isYes(value);
        } else if (stemSlot >= 0) {
            if (!stemDirectionFromText(value, n))
                return TNotationMeasureTexts::tr("Unrecognised measure %1 %2").arg(name, value);
            measure.stemDirections.dirs[stemSlot] = n;
        } else if (name == QLatin1String("bg-color")) {
            if (!readColour(value, measure.backgroundColour))
                return TNotationMeasureTexts::tr("Unrecognised measure bg-color %1").arg(value);
        } else if (name == QLatin1String("bar-line-color")) {
            if (!readColour(value, measure.barLineColourValue))
                return TNotationMeasureTexts::tr("Unrecognised measure bar-line-color %1").arg(value);
        } else if (name == QLatin1String("division-color")) {
            QColor c;
            if (!readColour(value, c))
                return TNotationMeasureTexts::tr("Unrecognised measure division-color %1").arg(value);
            setMeasureDivisionColour(measure, c);
        } else if (name == QLatin1String("clef-type")) {
            if (!clefFromText(value, measure.clefType))
                return TNotationMeasureTexts::tr("Unrecognised measure clef-type %1").arg(value);
        } else if (name == QLatin1String("clef-shift")) {
            if (!toInt(value, measure.clefShift, -2, 2))
                return TNotationMeasureTexts::tr("Unexpected measure clef-shift %1").arg(value);
        } else if (name == QLatin1String("event-colors")) {
            QString bad;
            const int index = readColourList(value, measure.eventColours, bad);
            if (index >= 0)
                return TNotationMeasureTexts::tr("Unrecognised measure event-color %1 at index %2").arg(bad).arg(index);
        } else if (name == QLatin1String("key-sig-count")) {
            if (!toInt(value, keyCount, 0, 7))
                return TNotationMeasureTexts::tr("Unexpected measure key-sig-count %1").arg(value);
        } else if (name == QLatin1String("key-sig-sharps")) {
            keySharps = isYes(value);
        } else if (name == QLatin1String("minimum-above")) {
            if (!toSpacing(value, measure.minimumAbove))
                return TNotationMeasureTexts::tr("Unexpected measure minimum-above %1").arg(value);
        } else if (name == QLatin1String("minimum-below")) {
            if (!toSpacing(value, measure.minimumBelow))
                return TNotationMeasureTexts::tr("Unexpected measure minimum-below %1").arg(value);
        } else if (name == QLatin1String("part-group")) {
            if (!toInt(value, measure.partGroupNumber))
                return TNotationMeasureTexts::tr("Unexpected measure part-group %1").arg(value);
        } else if (name == QLatin1String("staff-lines")) {
            if (!toInt(value, measure.staffLines, 0, 5))
                return TNotationMeasureTexts::tr("Unexpected measure staff-lines %1").arg(value);
        } else if (name == QLatin1String("beam-grouping")) {
            measure.beamGrouping = value;
        } else if (name == QLatin1String("beat-grouping")) {
            measure.beatGrouping = value;
        } else if (name == QLatin1String("time-sig-type")) {
            ts.hasType = true;
            ts.type = value;
        } else if (name == QLatin1String("meter-count")) {
            if (!toInt(value, ts.count))
                return TNotationMeasureTexts::tr("Unexpected measure meter-count %1").arg(value);
        } else if (name == QLatin1String("meter-unit")) {
            if (!toInt(value, ts.unit))
                return TNotationMeasureTexts::tr("Unexpected measure meter-unit %1").arg(value);
        } else if (name == QLatin1String("irregular-bar-length")) {
            if (!toInt(value, measure.irregularLength, 0))
                return TNotationMeasureTexts::tr("Unexpected measure irregular-bar-length %1").arg(value);
        } else {
            return TNotationMeasureTexts::tr("Unrecognised measure attribute name=%1 value=%2").arg(name, value);
        }
    }
    measure.keyCount = keyCount;
    // The key and the clef of the edited signature are settled after the loop, when clef-type and
    // the copy flag have both been seen, and before the children, so the clef is in place when
    // readKeySigEdit adds accidentals.
    measure.keyKind = keySharps ? 0 : 1;
    // Edited accidentals sit on staff positions of the clef the measure shows.
    measure.keySig.clef = measure.clefCopied ? clefInForce : measure.clefType;
    if (!settleTimeSig(ts, measure.timeSignature)) {
        if (ts.count != 0 && ts.unit != 0)
            return TNotationMeasureTexts::tr("Unrecognised measure meter values %1 and %2").arg(ts.count).arg(ts.unit);
        return TNotationMeasureTexts::tr("Unrecognised measure time-sig-type %1").arg(ts.type);
    }

    while (m_reader.readNextStartElement(name)) {
        QString result;
        // The index asked for equals the present number of voices, so each voice element is read
        // into the place after the last one. This relies on voice() to create that place.
        if (name == QLatin1String("voice"))
            result = readVoice(*measure.voice(measure.voiceCount()));
        else if (name == QLatin1String("labels"))
            result = readLabels(measure);
        else if (name == QLatin1String("keySigEdit"))
            result = readKeySigEdit(measure);
        else
            result = TNotationMeasureTexts::tr("Unexpected measure element name %1").arg(name);
        if (!result.isEmpty())
            return result;
    }
    return QString();
}

// Reads one list with all its labels. The position and between flags belong to the list and are
// passed along with every label in it.
QString TNotationDocumentReader::readLabels(TNotationMeasure& measure)
{
    // A list without a position attribute counts as below.
    bool above = false;
    bool between = false;
    QString name;
    QString value;
    for (int i = 0; i < m_reader.attributeCount(); ++i) {
        m_reader.attribute(i, name, value);
        if (name == QLatin1String("position")) {
            if (value == QLatin1String("Above"))
                above = true;
            else if (value == QLatin1String("Below"))
                above = false;
            else
                return TNotationMeasureTexts::tr("Unrecognised measure labels position %1").arg(value);
        } else if (name == QLatin1String("between")) {
            between = isYes(value);
        } else {
            return TNotationMeasureTexts::tr("Unrecognised measure labels attribute name=%1 value=%2").arg(name, value);
        }
    }
    // The setting is stored before any label is read, so it holds even for a list without labels.
    setLabelListBetween(measure, above, between);
    while (m_reader.readNextStartElement(name)) {
        if (name != QLatin1String("label"))
            return TNotationMeasureTexts::tr("Unexpected measure labels element name %1").arg(name);
        // A fresh object per label restores the defaults, such as Arial at size 10, so nothing
        // carries over from the label before.
        TLabelFields label;
        for (int i = 0; i < m_reader.attributeCount(); ++i) {
            m_reader.attribute(i, name, value);
            if (name == QLatin1String("html")) {
                label.html = isYes(value);
            } else if (name == QLatin1String("font")) {
                label.font = value;
            } else if (name == QLatin1String("size")) {
                if (!toInt(value, label.size, 1, 1000))
                    return TNotationMeasureTexts::tr("Invalid measure label size %1").arg(value);
            } else if (name == QLatin1String("color")) {
                if (!readColour(value, label.colour))
                    return TNotationMeasureTexts::tr("Unrecognised measure label color %1").arg(value);
            } else if (name == QLatin1String("bold")) {
                label.bold = isYes(value);
            } else if (name == QLatin1String("italic")) {
                label.italic = isYes(value);
            } else if (name == QLatin1String("underline")) {
                label.underline = isYes(value);
            } else if (name == QLatin1String("align")) {
                if (!labelAlignFromText(value, label.alignment))
                    return TNotationMeasureTexts::tr("Unrecognised measure label align %1").arg(value);
            } else {
                return TNotationMeasureTexts::tr("Unrecognised measure label attribute name=%1 value=%2")
                    .arg(name, value);
            }
        }
        // The attributes have to be finished before this line: html decides how the content is
        // read, and reading the content moves the reader on from the element that carries them.
        const QString text = label.html ? m_reader.readCData() : m_reader.readElementText();
        label.text = translateContentText(ccNotationXml, text);
        appendLabel(measure, above, between, label);
    }
    return QString();
}

// Fills the measure's edited key signature with accidentals in document order, each checked in
// full before it is added.
QString TNotationDocumentReader::readKeySigEdit(TNotationMeasure& measure)
{
    // Starting from an empty list means a second edit element in the same measure replaces the
    // accidentals of the first.
    clearKeySigAccidentals(measure);
    QString name;
    QString value;
    for (int i = 0; i < m_reader.attributeCount(); ++i) {
        m_reader.attribute(i, name, value);
        int mode = 0;
        if (name != QLatin1String("edit-mode"))
            return TNotationKeySigTexts::tr("Unrecognised key-sig attribute name=%1 value=%2").arg(name, value);
        if (!editModeFromText(value, mode))
            return TNotationKeySigTexts::tr("Unrecognised key-sig edit-mode %1").arg(value);
        setKeySigEditMode(measure, mode);
    }
    while (m_reader.readNextStartElement(name)) {
        if (name != QLatin1String("acc"))
            return TNotationMeasureTexts::tr("Unexpected measure element name %1").arg(name);
        // The none value marks an accidental that has not been given yet. The position may be left
        // out and is then 0, the middle line.
        int accidental = natNone;
        int position = 0;
        bool highlight = false;
        for (int i = 0; i < m_reader.attributeCount(); ++i) {
            m_reader.attribute(i, name, value);
            if (name == QLatin1String("acc")) {
                if (!accidentalFromText(value, accidental))
                    return TNotationKeySigTexts::tr("Unrecognised keysig acc-type %1").arg(value);
            } else if (name == QLatin1String("pos")) {
                if (!toInt(value, position, -10, 10))
                    return TNotationKeySigTexts::tr("Invalid key sig acc position %1").arg(value);
            } else if (name == QLatin1String("highlight")) {
                highlight = isYes(value);
            } else {
                return TNotationKeySigTexts::tr("Unrecognised key sig acc attribute name=%1 value=%2").arg(name, value);
            }
        }
        // The kind has no usable default, so an element without one is refused and no empty
        // accidental is added.
        if (accidental == natNone)
            return TNotationKeySigTexts::tr("Missing key sig acc type");
        // Checks that the element closes directly after its attributes; anything nested inside it
        // is an error. The accidental is appended only once this has passed.
        const QString result = endCheck(QStringLiteral("acc"));
        if (!result.isEmpty())
            return result;
        appendKeySigAccidental(measure, accidental, position, highlight);
    }
    return QString();
}

// Events can come from two sources: a compact play string in an attribute, and event elements. The
// string is expanded first, and the elements then refine those events in order and append any
// further ones.
QString TNotationDocumentReader::readVoice(TNotationVoice& voice)
{
    QString playString;
    QString name;
    QString value;
    for (int i = 0; i < m_reader.attributeCount(); ++i) {
        m_reader.attribute(i, name, value);
        if (name == QLatin1String("midiplay")) {
            // Held back until all attributes are read, because expanding it needs the stem
            // direction, which may come later in the element.
            playString = value;
        } else if (name == QLatin1String("event-color")) {
            if (!readColour(value, voice.eventColour))
                return TNotationVoiceTexts::tr("Unrecognised voice event-color %1").arg(value);
        } else if (name == QLatin1String("percussive")) {
            voice.percussive = isYes(value);
        } else if (name == QLatin1String("stem-dir")) {
            if (!stemDirectionFromText(value, voice.stemDirection))
                return TNotationVoiceTexts::tr("Unrecognised voice stem-dir %1").arg(value);
        } else {
            return TNotationVoiceTexts::tr("Unrecognised voice attribute name=%1 value=%2").arg(name, value);
        }
    }
    if (!playString.isEmpty()) {
        // every note of a play string begins with one of these letters: an
        // upper bound on its events before any is made
        int letters = 0;
        // The text "CbD" counts as 3, since the small b is folded to B even if it is no note of
        // its own. Such extra letters only raise the estimate, which is corrected further down.
        for (const QChar c : qAsConst(playString)) {
            // Characters beyond ASCII become zero and match no letter. Without the test, the
            // narrowing to char could turn some of them into a note letter by chance.
            const char ch = c.unicode() < 128 ? char(c.toUpper().unicode()) : '\0';
            if ((ch >= 'A' && ch <= 'G') || ch == 'R' || ch == 'N' || ch == 'Z')
                ++letters;
        }
        // The whole estimate is claimed at once, so an oversized string is refused before a single
        // event is allocated.
        const QString limit = countEvents(letters);
        if (!limit.isEmpty())
            return limit;
        const int before = voice.count();
        voice.setPlayString(playString, voice.stemDirection);
        // Replaces the estimate with the real number. With 5 letters and 3 events made, this adds
        // 3 - 5 = -2 and the counters end up 3 higher than before the string. The result can be
        // ignored because the higher estimate has already passed the limits.
        countEvents(voice.count() - before - letters);
    }

    int index = 0;
    while (m_reader.readNextStartElement(name)) {
        if (name != QLatin1String("event"))
            return TNotationVoiceTexts::tr("Unexpected voice element name %1").arg(name);
        // Events made from the play string are found here and updated in place; they were counted
        // before. With 4 such events and 6 elements, the first four are updated, and only the last
        // two are created and counted.
        TNotationEvent* event = voice.event(index);
        if (!event) {
            const QString limit = countEvents(1);
            if (!limit.isEmpty())
                return limit;
            event = new TNotationEvent;
            // Appended before it is read, so the voice holds it even if reading fails, and nothing
            // has to be deleted here.
            voice.append(event);
        }
        const QString result = readEvent(*event, false);
        if (!result.isEmpty())
            return result;
        // Linking waits until the current event is read and looks back one step, so both ends
        // exist. Side 1 of an event faces the next event and side 0 the one before.
        if (index > 0) {
            TNotationEvent* previous = voice.event(index - 1);
            for (int level = 0; level < 3; ++level) {
                // Only the earlier event's style decides. If it has a full beam at level 0 and
                // none at levels 1 and 2, the two events become partners at level 0 alone, each
                // pointing to the other.
                if (previous->beams[1][level].style == TNotationBeam::Full) {
                    previous->beams[1][level].partner = event;
                    event->beams[0][level].partner = previous;
                }
            }
        }
        ++index;
    }
    return QString();
}

// Serves both the events of a voice and the prompt. The prompt flag changes two things: negative
// durations down to -8 are allowed, and hidden notes are refused.
QString TNotationDocumentReader::readEvent(TNotationEvent& event, bool prompt)
{
    QString name;
    QString value;
    for (int i = 0; i < m_reader.attributeCount(); ++i) {
        m_reader.attribute(i, name, value);
        int n = 0;
        int side = 0;
        int level = 0;
        bool style = false;
        // One call splits the name into side, level and whether it means style or colour. The last
        // of these picks both the parser for the value and the field that receives it.
        if (beamAttribute(name, side, level, style)) {
            const bool ok = style ? beamStyleFromText(value, n) : beamColourFromText(value, n);
            if (!ok)
                return TNotationEventTexts::tr("Unrecognised event %1 %2").arg(name, value);
            if (style)
                event.beams[side][level].style = n;
            else
                event.beams[side][level].colourKind = n;
        } else if (name == QLatin1String("duration")) {
            if (prompt) {
                if (!toInt(value, event.duration, -8, 32))
                    return TNotationEventTexts::tr("Unexpected prompt duration %1").arg(value);
            } else if (!toInt(value, event.duration, 0, 32)) {
                return TNotationEventTexts::tr("Unexpected event duration %1").arg(value);
            }
        } else if (name == QLatin1String("dot-count")) {
            if (!toInt(value, event.dotCount, 0, 3))
                return TNotationEventTexts::tr("Unexpected event dot-count %1").arg(value);
        } else if (name == QLatin1String("rest")) {
            event.rest = isYes(value);
        } else if (name == QLatin1String("tuplet-base")) {
            if (!toInt(value, event.tupletBase, 0, 32))
                return TNotationEventTexts::tr("Unexpected event tuplet-base %1").arg(value);
        } else if (name == QLatin1String("tuplet-left")) {
            if (!toInt(value, event.tupletLeft, 2, 16))
                return TNotationEventTexts::tr("Unexpected event tuplet-left %1").arg(value);
        } else if (name == QLatin1String("tuplet-right")) {
            if (!toInt(value, event.tupletRight, 2, 16))
                return TNotationEventTexts::tr("Unexpected event tuplet-right %1").arg(value);
        } else if (name == QLatin1String("tuplet-position")) {
            if (!tupletPositionFromText(value, event.tupletPosition))
                return TNotationEventTexts::tr("Unrecognised event tuplet-position %1").arg(value);
        } else if (name == QLatin1String("background-color")) {
            if (!readColour(value, event.backgroundColour))
                return TNotationEventTexts::tr("Unrecognised event background-color %1").arg(value);
        } else if (name == QLatin1String("normal-color")) {
            if (!readColour(value, event.normalColour))
                return TNotationEventTexts::tr("Unrecognised event normal-color %1").arg(value);
            // The current colour is set along with the normal one, so that an event given a colour
            // also shows it. readNote does the same for a note.
            event.colour = event.normalColour;
        } else if (name == QLatin1String("highlighted")) {
            // The score's call toggles, so the event must not be selected yet, or marking it would
            // remove the selection. The second argument tells whether the document was saved in
            // the foreground highlighting mode. A value of "no" changes nothing.
            if (isYes(value) && !event.selected)
                m_score.toggleSelected(&event, m_documentMode == nmmHighlightEventFG);
        } else if (name == QLatin1String("editable")) {
            event.editable = isYes(value);
        } else if (name == QLatin1String("min-width-left")) {
            if (!toSpacing(value, event.minWidthLeft))
                return TNotationEventTexts::tr("Unexpected event min-width-left %1").arg(value);
        } else if (name == QLatin1String("min-width-right")) {
            if (!toSpacing(value, event.minWidthRight))
                return TNotationEventTexts::tr("Unexpected event min-width-right %1").arg(value);
        } else if (name == QLatin1String("offset-x-special")) {
            if (!toSpacing(value, event.offsetXSpecial))
                return TNotationEventTexts::tr("Unexpected event offset-x-special %1").arg(value);
        } else {
            return TNotationEventTexts::tr("Unrecognised event attribute name=%1 value=%2").arg(name, value);
        }
    }

    // Visible and hidden notes are numbered separately, so the two kinds of element may be mixed
    // freely without shifting each other's positions.
    int index = 0;
    int hidden = 0;
    while (m_reader.readNextStartElement(name)) {
        TNotationNote* note = nullptr;
        // The note at that position is filled in, so one that already exists, for instance from a
        // play string, is updated and not duplicated.
        if (name == QLatin1String("note"))
            note = event.notes.noteAt(index++);
        else if (name == QLatin1String("hidden-note") && !prompt)
            note = event.hiddenNotes.noteAt(hidden++);
        else
            return TNotationEventTexts::tr("Unexpected event element name %1").arg(name);
        // The element name is passed on because the same method reads both kinds and has to check
        // for the matching end tag.
        const QString result = readNote(*note, name);
        if (!result.isEmpty())
            return result;
    }
    return QString();
}

// Changes only the fields whose attributes are present, which is what lets an element refine an
// existing note without erasing the rest of it.
QString TNotationDocumentReader::readNote(TNotationNote& note, const QString& element)
{
    QString name;
    QString value;
    for (int i = 0; i < m_reader.attributeCount(); ++i) {
        m_reader.attribute(i, name, value);
        if (name == QLatin1String("background-color")) {
            if (!readColour(value, note.backgroundColour))
                return TNotationNoteTexts::tr("Unrecognised note background-color %1").arg(value);
        } else if (name == QLatin1String("normal-color")) {
            if (!readColour(value, note.normalColour))
                return TNotationNoteTexts::tr("Unrecognised note normal-color %1").arg(value);
            note.colour = note.normalColour;
        } else if (name == QLatin1String("note-name")) {
            // Parsed into a local first, so the note's name is replaced only by a value that was
            // recognised.
            TNoteName nn = TNoteNameClass::nnNone;
            if (!noteNameFromText(value, nn))
                return TNotationNoteTexts::tr("Unrecognised note-name %1").arg(value);
            note.name = nn;
        } else if (name == QLatin1String("octave")) {
            if (!toInt(value, note.octave, 1, 9))
                return TNotationNoteTexts::tr("Unexpected octave %1").arg(value);
        } else if (name == QLatin1String("editable")) {
            note.editable = isYes(value);
        } else if (name == QLatin1String("tied")) {
            note.tied = isYes(value) ? 1 : 0;
        } else if (name == QLatin1String("drum-key")) {
            if (!toInt(value, note.drumKey, 0, 127))
                return TNotationNoteTexts::tr("Unexpected note drum-key %1").arg(value);
        } else if (name == QLatin1String("notehead")) {
            if (!noteheadFromText(value, note.headShape))
                return TNotationNoteTexts::tr("Unrecognised note notehead %1").arg(value);
        } else if (name == QLatin1String("notehead-filled")) {
            // Stricter than the other yes/no attributes: any third value is an error and does not
            // pass as "no". Leaving the attribute out keeps the head's present fill, so once it is
            // given it has to state clearly whether the head is filled or open.
            if (value != QLatin1String("yes") && value != QLatin1String("no"))
                return TNotationNoteTexts::tr("Unexpected note notehead-filled %1").arg(value);
            note.headFill = isYes(value) ? NotationHeadFill::Filled : NotationHeadFill::Open;
        } else {
            return TNotationNoteTexts::tr("Unrecognised note attribute name=%1 value=%2").arg(name, value);
        }
    }
    // A note has no child elements, so its end tag must follow at once.
    return endCheck(element);
}

// Reads into the score's single prompt event, which is not counted against the event limits. If
// several event elements are given, they all write to that same event, and later values replace
// earlier ones.
QString TNotationDocumentReader::readPrompt()
{
    QString name;
    while (m_reader.readNextStartElement(name)) {
        if (name != QLatin1String("event"))
            return TNotationScoreTexts::tr("Unexpected prompt element name %1").arg(name);
        const QString result = readEvent(promptEvent(m_score), true);
        if (!result.isEmpty())
            return result;
    }
    // The element's presence alone shows the prompt, even with no event inside. On an error this
    // line is not reached.
    setPromptShown(m_score, true);
    return QString();
}
