#pragma once
// Export of a score as a MusicXML partwise document, 2400 divisions per quarter.

#include "notation/notationio.h"

class TNotationEvent;
class TNotationMeasure;
class TNotationScore;

class TMusicXmlWriter : public TNotationXmlWriter {
public:
    explicit TMusicXmlWriter(QIODevice* device);
    ~TMusicXmlWriter() override;

    void write(const TNotationScore* score);

private:
    void writeScorePart(int index);
    void writeMeasure(int partIndex, const TNotationMeasure* measure, int measureIndex, const TNotationMeasure* previous);
    // length: the event's ticks in its voice (a full tuplet group's last event ends the group).
    int writeEvent(int partIndex, const TNotationMeasure* measure, const TNotationEvent* event, int length,
                   int voiceNumber, const TNotationEvent* previousEvent);
    void writeTimeModification(const TNotationEvent* event);

    const TNotationScore* score = nullptr;
    bool tupletBracket = false;
};
