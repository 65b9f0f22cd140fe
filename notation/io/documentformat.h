#pragma once
// Tables and model access shared by the notation document reader and writer.

#include <QColor>
#include <QString>

class TNotationEvent;
class TNotationMeasure;
class TNotationScore;

namespace NotationFormat {

// Boolean root attributes in the order they are written.
struct TRootFlag {
    const char* name;
    bool TNotationScore::*field;
    bool defaultValue;
};
const TRootFlag* rootFlags(int& count);
bool* rootFlag(TNotationScore& score, const QString& name);

// The "edit-option-" attributes: bit of a name (0 when it is none), and all of them in order.
int editOptionBit(const QString& name);
struct TEditOption {
    const char* name;
    int bit;
};
const TEditOption* editOptions(int& count);

// "voice-N-stem-dir": slot 0..3, or -1.
int stemAttributeSlot(const QString& name);
QString stemAttributeName(int slot);

// Boolean measure attributes; null for any other name.
bool* measureFlag(TNotationMeasure& measure, const QString& name);
QColor measureDivisionColour(const TNotationMeasure& measure);
void setMeasureDivisionColour(TNotationMeasure& measure, const QColor& colour);

// Beams: "beam-N-left-color" and its three siblings.
bool beamAttribute(const QString& name, int& side, int& level, bool& style);
QString beamAttributeName(int side, int level, bool style);
bool beamStyleFromText(const QString& text, int& out);
QString beamStyleText(int value);
bool beamColourFromText(const QString& text, int& out);
QString beamColourText(int value);

// Labels.
struct TLabelFields {
    bool html = false;
    QString font = QStringLiteral("Arial");
    int size = 10;
    QColor colour = QColor(Qt::black);
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int alignment = 1;
    QString text;
};
bool labelAlignFromText(const QString& text, int& alignment);
QString labelAlignText(int alignment);
void clearMeasureLabels(TNotationMeasure& measure);
void setLabelListBetween(TNotationMeasure& measure, bool above, bool between);
void appendLabel(TNotationMeasure& measure, bool above, bool between, const TLabelFields& label);
int labelCount(const TNotationMeasure& measure, bool above);
bool labelListBetween(const TNotationMeasure& measure, bool above);
TLabelFields labelAt(const TNotationMeasure& measure, bool above, int index);

// Edited key signatures.
int keySigEditMode(const TNotationMeasure& measure);
void setKeySigEditMode(TNotationMeasure& measure, int mode);
void clearKeySigAccidentals(TNotationMeasure& measure);
void appendKeySigAccidental(TNotationMeasure& measure, int accidental, int position, bool highlight);
int keySigAccidentalCount(const TNotationMeasure& measure);
// Accidental kind, staff step above the middle line and highlight of one accidental.
void keySigAccidentalAt(const TNotationMeasure& measure, int index, int& accidental, int& position, bool& highlight);

// The prompt event.
void resetPrompt(TNotationScore& score);
TNotationEvent& promptEvent(TNotationScore& score);
bool promptShown(const TNotationScore& score);
void setPromptShown(TNotationScore& score, bool on);

} // namespace NotationFormat
