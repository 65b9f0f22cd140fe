/*
 * Describes a note length as a small value type with dots, rest flag and tuplet ratio, together
 * with free functions that convert and compare bare codes. Plain ticks come from code and dots;
 * the tuplet ratio enters only in actualTicks and tupletScaledTicks.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// Note value codes: 1 whole, 2 half, 4 quarter ... 64, 5 breve, 0 none.
// Lengths in ticks of 1024 per whole note.
const int TICKS_PER_WHOLE = 1024;
// A finer scale of 2400 to a quarter, against 256 in ticks.
const int NOTATION_TICKS_PER_WHOLE = 9600;

class TDuration
{
    Q_GADGET
public:
    enum NotationPosition { npNone = 0, npOnly = 1, npStart = 2, npMiddle = 3, npEnd = 4 };
    Q_ENUM(NotationPosition)

    TDuration(int duration = 0, int dotted = 0, bool rest = false)
        : duration(duration), dotted(dotted), rest(rest) {}

    int duration = 0;
    int dotted = 0;
    bool rest = false;
    // -1 means no tuplet.
    int tupletBase = -1;
    int tupletLeft = 0;
    int tupletRight = 0;
    NotationPosition tupletPosition = npNone;
    int completingIndex = -1;

    // All three parts must be set, which also keeps actualTicks from dividing by 0.
    bool isTuplet() const { return tupletBase != -1 && tupletLeft != 0 && tupletRight != 0; }
    int ticks() const;
    int actualTicks() const;
    int tupletScaledTicks() const;
    double wholeNotes() const;
    int rowIndex() const;
    bool operator==(const TDuration &o) const;
    bool operator!=(const TDuration &o) const { return !(*this == o); }
    bool equalsWithRest(const TDuration &o) const { return *this == o && rest == o.rest; }
    QString name(int style) const;

    static QString durationName(int code, bool rest, int dots, int style);
    static QString durationTagText(const QString &tag, int style);
    static QString expandDurationTags(const QString &text, int style);
    static QByteArray expandDurationTagsUtf8(const QByteArray &text, int style);
};

// The search and sort functions read through each pointer without a check, so a list must not hold
// null.
typedef QList<TDuration *> TDurationList;

bool durationNotShorter(int a, int b);
bool durationNotLonger(int a, int b);
int doubleDurationCode(int code);
int halfDurationCode(int code);
int durationTicks(int code, int dots);
int ticksFromNinetySixHundredths(qint64 time);
int ticksToNinetySixHundredths(qint64 ticks);
int durationRow(int code);

int indexOfDuration(const TDurationList &list, const TDuration &d);
int indexOfDurationLength(const TDurationList &list, double wholeNotes);
bool durationLess(const TDuration *a, const TDuration *b);
void sortDurations(TDurationList &list);
