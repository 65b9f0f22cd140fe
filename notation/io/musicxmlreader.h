#pragma once
// Import of MusicXML partwise documents into a score.

#include "notation/io/xmlstreamreader.h"
#include "theory/key.h"

#include <QHash>
#include <QString>

class QIODevice;
class TNotationEvent;
class TNotationMeasure;
class TNotationPart;
class TNotationScore;
class TNotationVoice;

class TMusicXmlReader : public TXmlStreamReader {
public:
    explicit TMusicXmlReader(QIODevice* device);

    // Error text, empty on success.
    QString read(TNotationScore* score);

    TKey targetKey;

    struct TInstrumentRecord {
        bool scoreInstrument = false;
        bool midiInstrument = false;
        QString name;
        int channel = 0;
        int program = 0;
        int unpitched = 0;
        // Drum note of a channel 10 instrument: its name and model octave.
        int percussionNote = 35; // no note
        int percussionOctave = 0;
    };

    // "Flute (a) (b)" gives "Flute"; "Oboe)" stays.
    static QString plainInstrumentName(const QString& text);

private:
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
    void readTranspose();
    // Moves a pitch by the staff and key transpositions; false when it cannot be spelled.
    bool transposeNote(int& name, int& octave);
    void readBackup();
    void readForward();
    void readNote();
    TNotationVoice* voiceFor(int staff, int voice, bool fillPartialBackup);
    int staffNumber();
    TNotationPart* staffPart(int staff) const;
    TNotationMeasure* staffMeasure(int staff) const;
    void complete();
    int typeForDivisions(qint64 length) const;
    int nextPlayChannel();

    TNotationScore* score = nullptr;
    int divisionsPerQuarter = 240;
    int divisionsPerWhole = 960;
    int longestDuration = 960;
    QHash<QString, TInstrumentRecord> instruments;
    QHash<QString, TNotationPart*> partTable;
    int firstStaffPart = 0;
    int staffCount = 1;
    int firstMeasureNumber = -1;
    int barIndex = 0;
    qint64 total = 0;
    QHash<QPair<int, int>, TNotationVoice*> voiceTable;
    int lastStaff = 0;
    int lastVoice = 0;
    qint64 pendingBackup = 0;
    TNotationEvent* lastNoteEvent = nullptr;
    int channelsUsed = 0;
    int staffInterval = -1;
    bool staffDown = false;
    int keyInterval = -1;
    bool keyDown = false;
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
