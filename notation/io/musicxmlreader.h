#pragma once
// Import of MusicXML partwise documents into a score.

#include "notation/io/xmlstreamreader.h"
#include "theory/key.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QIODevice;
class TNotationEvent;
class TNotationMeasure;
class TNotationPart;
class TNotationScore;
class TNotationVoice;

class TMusicXmlReader : public TXmlStreamReader {
public:
    explicit TMusicXmlReader(QIODevice* device);

    // Error text, empty on success. What the score holds differently from the
    // document is listed in the score's import messages.
    QString read(TNotationScore* score);

    TKey targetKey;

    struct TInstrumentRecord {
        bool scoreInstrument = false;
        bool midiInstrument = false;
        QString name;
        int channel = 0;
        int program = 0;
        int unpitched = 0;
        // An unpitched number without a channel plays on the percussion channel.
        bool drum() const { return unpitched > 0 && (channel == 10 || channel == 0); }
        // The MIDI key a drum's notes sound, -1 for none.
        int drumKey() const { return drum() ? unpitched - 1 : -1; }
    };

    // "Flute (a) (b)" gives "Flute"; "Oboe)" stays.
    static QString plainInstrumentName(const QString& text);

    // A note value for a length in whole notes: type (5 breve, 1 whole ... 32), dots and,
    // for a tuplet, actual and normal notes. Exact when true; otherwise the nearest plain value.
    struct TNoteValue {
        int type = 0;
        int dots = 0;
        int actual = 0;
        int normal = 0;
    };
    static bool noteValueForLength(double wholes, TNoteValue& value);
    // The tuplet (actual, normal) that turns a plain value of plainWholes into wholes; false when none.
    static bool tupletForRatio(double wholes, double plainWholes, int& actual, int& normal);

    struct TTupletRead {
        int mark = 0;
        int base = 0;
    };

private:
    // A transposing staff: from written to sounding pitch.
    struct TTransposition {
        int interval = -1; // none
        bool down = false;
        int octaves = 0;
        bool isNone() const { return interval < 0 && octaves == 0; }
    };

    void readPartList();
    void readScorePart();
    void readScoreInstrument(TNotationPart* part);
    void readMidiInstrument(TNotationPart* part);
    void readPart();
    void readMeasure();
    void readAttributes();
    void readKey();
    void readTime();
    void readStaves();
    void readClef();
    void readStaffDetails();
    void readDirection();
    // A tempo in quarter notes per minute, met in the current bar.
    void setTempo(double quarters);
    void readTranspose();
    void applyWrittenKey(int staff);
    // Moves a pitch by the staff and key transpositions; false when it cannot be spelled.
    bool transposeNote(int staff, int& name, int& octave);
    void readBackup();
    void readForward();
    void readNote();
    // The voice that takes an event of the MusicXML voice at the running position: spacers fill
    // up to it, and a voice whose notes would overlap continues in a further voice.
    TNotationVoice* voiceFor(int staff, const QString& voice, double startTicks);
    void fillWithSpacers(TNotationVoice* voice, int staff, double from, double to);
    void completeTupletBases();
    int staffNumber();
    TNotationPart* staffPart(int staff) const;
    TNotationMeasure* staffMeasure(int staff) const;
    void complete();
    double ticks(double divisions) const;
    int nextPlayChannel();

    // Lenient numbers: the element's text as a number, or false with a message.
    bool readNumber(double& value);
    bool readInteger(int& value, int minimum, int maximum);
    // A message of the import: what was read differently from the document, named by measure.
    void addMessage(const QString& text);
    // The message that counts the grace notes left out; its text is made when published.
    static QString graceMessageKey();
    void publishMessages();

    TNotationScore* score = nullptr;
    double divisionsPerWhole = 960;
    // Length of a bar of the current time signature, in whole notes.
    double barWholes = 1;
    QHash<QString, TInstrumentRecord> instruments;
    QHash<QString, TNotationPart*> partTable;
    // The instrument ids each part declares, in order.
    QHash<TNotationPart*, QStringList> partInstruments;
    int firstStaffPart = 0;
    int staffCount = 1;
    int measureOrdinal = 0;
    QString measureName;
    int barIndex = 0;
    // A time signature outside the table: its bar length in ticks, else 0.
    int unlistedBarTicks = 0;
    // Bars of unlisted time signatures: their length in ticks.
    QHash<int, int> unlistedBars;
    // The time signature each staff part wrote last: it holds until the part writes another.
    QHash<const TNotationPart*, int> writtenTimeSig;
    // The running position in the measure, in divisions, and the furthest reached.
    double total = 0;
    double furthest = 0;
    // The number each bar has in the first part.
    QHash<int, QString> barNames;
    // Longest stretch the measures of a bar were written to, in ticks.
    QHash<int, double> barExtent;
    QHash<QPair<int, QString>, QList<TNotationVoice*>> voiceTable;
    QHash<TNotationVoice*, double> voiceEnds;
    QHash<TNotationVoice*, int> voiceStaff;
    // Tuplet events of the measure, with the tuplet mark and the normal type (0: none) read on them.
    QHash<TNotationEvent*, TTupletRead> tupletEvents;
    TNotationEvent* lastNoteEvent = nullptr;
    double lastNoteStart = 0;
    int channelsUsed = 0;
    // Bar of the mark that set the tempo, -1 before one.
    int tempoBar = -1;
    QHash<int, TTransposition> staffTranspositions;
    QHash<int, int> writtenFifths;
    int keyInterval = -1;
    bool keyDown = false;
    // Messages in the order met, each with the first measure it stood in and how many measures.
    struct TMessage {
        QString firstMeasure;
        QString lastPlace;
        int measures = 0;
        // How often it was met.
        int count = 0;
    };
    QStringList messageOrder;
    QHash<QString, TMessage> messages;
};

// Compressed MusicXML: the root document that META-INF/container.xml names,
// read from the archive in memory and handed to the score's plain import.
class TMusicMxlReader {
public:
    explicit TMusicMxlReader(QIODevice* device);

    QString read(TNotationScore* score);

    TKey targetKey;

    static constexpr qint64 maximumContainerSize = 64 * 1024;
    static constexpr qint64 maximumRootSize = 64 * 1024 * 1024;

private:
    QIODevice* device = nullptr;
};
