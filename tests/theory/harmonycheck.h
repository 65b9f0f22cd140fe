/*
 * Goes through the slots of a harmony in order and tests each one first alone (chord present,
 * ranges, spacing, crossing, degrees, bass) and then, from the second slot on, against the slot
 * before it (consecutives, leaps, leading note, seventh). The first test that fails builds the
 * text that is returned, so the order of the tests decides which of several faults is named. Voice
 * 0 is the bass and voice 3 the top voice. The harmony is only read.
 */
#pragma once
// An independent judge of a voiced progression, written from the rules of
// four-part writing: it returns the first fault found, empty when none.

#include <QString>
#include <algorithm>
#include <cstdlib>

#include "theory/harmony.h"

inline QString harmonyFault(const THar_Harmony &h)
{
    // The ranges come from default settings made here, not from settings of the harmony under
    // test.
    const THar_VoiceLeadingSettings defaults;
    const QList<THar_ChordSlot *> &progression = h.chords();
    const int tonality = h.key().keyTonality;
    // Slots are counted from 1 in the messages, voices from 0 as in the code.
    auto where = [](int i) { return QStringLiteral("slot %1: ").arg(i + 1); };
    auto sortedDegrees = [](QList<QPair<int, int>> d) {
        std::sort(d.begin(), d.end());
        return d;
    };
    for (int i = 0; i < progression.size(); ++i) {
        const THar_ChordSlot *s = progression.at(i);
        // Must come first: the chord is dereferenced further down, and again as the previous chord
        // in the next round.
        if (!s->chord)
            return where(i) + QStringLiteral("no chord");
        for (int v = 0; v < 4; ++v) {
            const int m = s->voices[v].midi;
            // the preferred range may reach past the allowed one (the soprano's lower end)
            const int low = qMin(defaults.maxRange[v].low.midiNote(), defaults.niceRange[v].low.midiNote());
            const int high = qMax(defaults.maxRange[v].high.midiNote(), defaults.niceRange[v].high.midiNote());
            if (m < low || m > high)
                return where(i) + QStringLiteral("voice %1 out of range (%2)").arg(v).arg(m);
        }
        const auto &x = s->voices;
        // Bass and next voice may lie 19 semitones apart, an octave and a fifth; the other
        // neighbours at most an octave.
        if (x[1].midi - x[0].midi > 19 || x[2].midi - x[1].midi > 12 || x[3].midi - x[2].midi > 12)
            return where(i) + QStringLiteral("spacing");
        // The comparison is strict, so a unison in either of these two pairs is reported as well.
        if (!(x[0].midi < x[1].midi) || !(x[2].midi < x[3].midi))
            return where(i) + QStringLiteral("voices cross");
        // the voiced degrees are one of the chord's constructions
        QList<QPair<int, int>> voiced;
        for (const THar_VoiceNote &n : x)
            voiced.append(qMakePair(n.degree.scaleDegree, n.degree.accidental));
        // Sorting makes the comparison independent of which voice has which degree, while
        // doublings still count: 1 5 3 1 becomes 1 1 3 5 and matches only a construction with two
        // roots.
        voiced = sortedDegrees(voiced);
        bool known = false;
        for (const THar_Construction *c : s->chord->constructions) {
            QList<QPair<int, int>> d;
            for (const TScaDeg *n : c->notes)
                d.append(qMakePair(n->scaleDegree, n->accidental));
            if (c->valid && sortedDegrees(d) == voiced)
                known = true;
        }
        if (!known)
            return where(i) + QStringLiteral("degrees form no construction of chord %1").arg(s->chord->number);
        if (!(x[0].degree.scaleDegree == s->chord->bass.scaleDegree && x[0].degree.accidental == s->chord->bass.accidental))
            return where(i) + QStringLiteral("bass is not the chord's bass");
        if (i == 0)
            continue;
        const THar_ChordSlot *p = progression.at(i - 1);
        const auto &y = p->voices;
        // consecutive unisons, octaves and fifths
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) {
                // One prescribed note in either voice, in either slot, exempts the pair.
                if (y[a].prescribed || y[b].prescribed || x[a].prescribed || x[b].prescribed)
                    continue;
                // Modulo 12 folds compound intervals: 19 semitones count as a fifth (7), 24 as an
                // octave or unison (0).
                const int before = std::abs(y[b].midi - y[a].midi) % 12;
                const int now = std::abs(x[b].midi - x[a].midi) % 12;
                if (before != now || (now != 0 && now != 7))
                    continue;
                // Two voices that both stay where they are repeat the interval, which is no
                // consecutive.
                if (y[a].midi == x[a].midi && y[b].midi == x[b].midi)
                    continue;
                const int da = x[a].midi - y[a].midi, db = x[b].midi - y[b].midi;
                // fifths reached in contrary or oblique motion between other voices than the outer ones
                const bool parallel = (da > 0 && db > 0) || (da < 0 && db < 0);
                // Octaves never get out here: 12 to 24 in contrary motion is still a fault in any
                // pair, whereas 7 to 19 is one only between voices 0 and 3.
                if (now == 7 && !parallel && !(a == 0 && b == 3))
                    continue;
                return where(i) + QStringLiteral("consecutive %1 between voices %2 and %3")
                                      .arg(now == 0 ? QStringLiteral("octaves") : QStringLiteral("fifths"))
                                      .arg(a)
                                      .arg(b);
            }
        // melodic intervals: no augmented second, no tritone outside an inner voice of one harmony
        for (int v = 0; v < 4; ++v) {
            const int semis = std::abs(x[v].midi - y[v].midi);
            const TScaDeg &lo = x[v].midi < y[v].midi ? x[v].degree : y[v].degree;
            const TScaDeg &hi = x[v].midi < y[v].midi ? y[v].degree : x[v].degree;
            // Degrees climbed from the lower note to the higher. The added 7 repairs the negative
            // remainder of C++: from 7 up to 1 gives -6, then 1.
            const int steps = ((hi.scaleDegree - lo.scaleDegree) % 7 + 7) % 7;
            // A minor third also has 3 semitones but spans two degrees, so it passes.
            if (semis == 3 && steps == 1)
                return where(i) + QStringLiteral("augmented second in voice %1").arg(v);
            if (semis == 6) {
                // Three steps make the tritone an augmented fourth, which is refused even in an
                // inner voice over an unchanged root.
                const bool allowed = (v == 1 || v == 2) && steps != 3 && p->chord->rootChordNumber == s->chord->rootChordNumber
                                     && (tonality == 1 ? s->chord->allowDim5Major : s->chord->allowDim5Minor);
                if (!allowed)
                    return where(i) + QStringLiteral("tritone leap in voice %1").arg(v);
            }
            // Sevenths and anything beyond an octave are refused; the octave itself, 12, is
            // allowed.
            if (semis == 10 || semis == 11 || semis > 12)
                return where(i) + QStringLiteral("leap of %1 semitones in voice %2").arg(semis).arg(v);
        }
        // the leading note of a dominant rises to the tonic when the harmony moves on
        if (p->group == 2 && s->group != 2) {
            for (int v = 0; v < 4; ++v)
                if (y[v].degree.scaleDegree == 7 && y[v].degree.accidental == 0) {
                    if (!y[v].prescribed && !(x[v].degree.scaleDegree == 1 && x[v].degree.accidental == 0))
                        return where(i) + QStringLiteral("leading note in voice %1 does not rise").arg(v);
                    // Only the lowest voice with the leading note is examined.
                    break;
                }
        }
        // the seventh falls by step when the harmony changes function
        if (p->chord->seventhChord && p->group != s->group) {
            for (int v = 0; v < 4; ++v)
                if (y[v].degree.scaleDegree == p->chord->seventh.scaleDegree
                    && y[v].degree.accidental == p->chord->seventh.accidental) {
                    // Degrees run from 1 to 7, so below 1 comes 7.
                    const int below = p->chord->seventh.scaleDegree == 1 ? 7 : p->chord->seventh.scaleDegree - 1;
                    if (!y[v].prescribed && x[v].degree.scaleDegree != below)
                        return where(i) + QStringLiteral("seventh in voice %1 does not fall").arg(v);
                    // The degree alone would accept the right note in a wrong octave: 65 to 64
                    // falls by 1, but 65 to 76 gives -11 and is reported.
                    const int fall = y[v].midi - x[v].midi;
                    if (!y[v].prescribed && (fall < 1 || fall > 2))
                        return where(i) + QStringLiteral("seventh in voice %1 does not fall by step").arg(v);
                    break;
                }
        }
    }
    return QString();
}
