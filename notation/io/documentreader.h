#pragma once
// Reads a notation document ("notation" root) into a score, element by element.

#include <QString>

class TNotationBar;
class TNotationBarChord;
class TNotationEvent;
class TNotationMeasure;
class TNotationNote;
class TNotationPart;
class TNotationScore;
class TNotationVoice;
class TNotationXmlReader;

class TNotationDocumentReader {
public:
    TNotationDocumentReader(TNotationScore& score, TNotationXmlReader& reader);

    // Error text, empty on success.
    QString readDocument();

    // The interaction mode the document was saved in.
    int documentMouseMode() const { return m_documentMode; }

    // Events a document may hold, checked as they are read and before layout.
    static constexpr int maximumEventsPerMeasure = 65536;
    static constexpr int maximumEventsPerDocument = 262144;

    QString readRootAttributes();
    QString readBar(TNotationBar& bar);
    QString readChord(TNotationBarChord& chord);
    QString readPart(TNotationPart& part);
    QString readMeasure(TNotationMeasure& measure, int clefInForce);
    QString readVoice(TNotationVoice& voice);
    // The prompt takes its own duration range and message.
    QString readEvent(TNotationEvent& event, bool prompt);
    QString readNote(TNotationNote& note, const QString& element);

private:
    QString readBars();
    QString readParts();
    QString readPrompt();
    QString readLabels(TNotationMeasure& measure);
    QString readKeySigEdit(TNotationMeasure& measure);
    QString endCheck(const QString& name);
    // "Invalid XML format." with the stream's message once the XML stream has failed.
    QString streamError() const;
    // The limit error once added events pass a limit, else empty.
    QString countEvents(int added);

    TNotationScore& m_score;
    TNotationXmlReader& m_reader;
    int m_documentMode = 0;
    int m_eventsInMeasure = 0;
    int m_eventsInDocument = 0;
};
