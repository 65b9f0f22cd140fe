#pragma once
// Writes a score as a notation document ("notation" root, format version 2).

class INotationWriter;
class TNotationBar;
class TNotationBarChord;
class TNotationEvent;
class TNotationMeasure;
class TNotationNote;
class TNotationPart;
class TNotationScore;
class TNotationVoice;

class TNotationDocumentWriter {
public:
    TNotationDocumentWriter(const TNotationScore& score, INotationWriter& writer);

    void writeDocument();

    // Whether a bar carries anything beyond what a new bar has.
    static bool needsWriting(const TNotationBar& bar, int index, bool barLineTypesAuto);
    // Whether a voice can travel as a play string (its tuplets are whole and consistent).
    static bool canWritePlayString(const TNotationVoice& voice);
    static bool hasDisplayAttributes(const TNotationEvent& event);
    static bool hasDisplayAttributes(const TNotationNote& note);

    void writeBar(const TNotationBar& bar, int index, bool barLineTypesAuto);
    void writeChord(const TNotationBarChord& chord);
    void writePart(const TNotationPart& part);
    void writeMeasure(const TNotationMeasure& measure, int index, bool manualBeams);
    void writeVoice(const TNotationVoice& voice, bool manualBeams);
    // The prompt writes "duration" unless it is 0, other events unless it is 1.
    void writeEvent(const TNotationEvent& event, bool beams, bool full, bool prompt);
    void writeNote(const TNotationNote& note, bool full, const QString& element = QStringLiteral("note"));

private:
    void writeRootAttributes();
    void writeTimeSig(int timeSig);

    const TNotationScore& m_score;
    INotationWriter& m_writer;
};
