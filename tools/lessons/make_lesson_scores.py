#!/usr/bin/env python3
"""Writes the scores of the supplied lesson pages (resources/lessons/en_US/scores/)
as notation documents. Pitches are scientific names (middle C is C4); the
documents number octaves from 1, middle C in octave 5. Change the examples
here and run the script again, not the XML files."""

import os
import re
import sys
from xml.sax.saxutils import quoteattr

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "lessons", "en_US", "scores")


def note(pitch):
    """"C4" a note, "C4~" one tied to the next."""
    tied = pitch.endswith("~")
    m = re.fullmatch(r"([A-G](?:#|##|b|bb)?)(-?\d)", pitch.rstrip("~"))
    if not m:
        raise ValueError(pitch)
    return '<note note-name=%s octave="%d"%s/>' % (quoteattr(m.group(1)), int(m.group(2)) + 1,
                                                   ' tied="yes"' if tied else "")


def event(token, tuplet=None):
    """"C4:4" a quarter note, "C4+E4:1" a whole-note dyad, "r:2" a half rest,
    a trailing "." dots the value, a trailing "t" makes it one of three in the
    time of two (tuplet is then its place: Start, Middle or End)."""
    pitches, value = token.split(":")
    value = value.rstrip("t")
    dots = value.count(".")
    value = value.rstrip(".")
    attrs = ' duration="%s"' % value
    if dots:
        attrs += ' dot-count="%d"' % dots
    if tuplet:
        attrs += ' tuplet-base="%s" tuplet-left="3" tuplet-right="2" tuplet-position="%s"' % (value, tuplet)
    if pitches == "r":
        return "<event%s rest=\"yes\"/>" % attrs
    return "<event%s>%s</event>" % (attrs, "".join(note(p) for p in pitches.split("+")))


def voice(bar, stem=None):
    attrs = ' stem-dir="%s"' % stem if stem else ""
    events = []
    place = 0
    for t in bar.split():
        if t.endswith("t"):
            events.append(event(t, ("Start", "Middle", "End")[place % 3]))
            place += 1
        else:
            events.append(event(t))
    return "<voice%s>%s</voice>" % (attrs, "".join(events))


def part(clef, voices, brace=False, key=0):
    """voices: one list of bars per voice; two voices get stems up and down."""
    attrs = ' clef-type="%s"' % clef
    if brace:
        attrs += ' has-brace="yes"'
    if key:
        attrs += ' key-sig-count="%d"' % abs(key)
        if key > 0:
            attrs += ' key-sig-sharps="yes"'
    measures = []
    for i in range(len(voices[0])):
        if len(voices) == 1:
            measures.append("<measure>%s</measure>" % voice(voices[0][i]))
        else:
            measures.append("<measure>%s%s</measure>" % (voice(voices[0][i], "Up"), voice(voices[1][i], "Down")))
    return "<part%s>%s</part>" % (attrs, "".join(measures))


def score(meter, parts, tempo=90, key=0):
    count, unit = meter
    bars = len(re.findall("<measure>", parts[0]))
    bar_xml = '<bar time-sig-type="meter" meter-count="%d" meter-unit="%d"/>' % (count, unit) + "<bar/>" * (bars - 1)
    # a click anywhere on the score plays all of it
    head = '<notation version="2" play-mode="All" play-tempo="%d"' % tempo
    if key:
        head += ' key-sig-count="%d"' % abs(key) + (' key-sig-sharps="yes"' if key > 0 else "")
    return ('<?xml version="1.0" encoding="UTF-8"?>\n%s><bars>%s</bars><parts>%s</parts></notation>\n'
            % (head, bar_xml, "".join(parts)))


def grand(meter, s, a, t, b, tempo=80, key=0):
    return score(meter, [part("Treble", [s, a], brace=True, key=key), part("Bass", [t, b], key=key)], tempo, key)


SCORES = {
    # rising intervals above middle C, each as two half notes
    "intervals_melodic.xml": score((4, 4), [part("Treble", [["C4:2 D4:2", "C4:2 E4:2", "C4:2 F4:2", "C4:2 G4:2",
                                                             "C4:2 A4:2", "C4:2 C5:2"]])], 84),
    # the same intervals sounding together
    "intervals_harmonic.xml": score((4, 4), [part("Treble", [["C4+E4:1", "C4+F4:1", "C4+G4:1", "C4+C5:1"]])], 72),
    # minor and major thirds and sixths, then the tritone between them
    "intervals_qualities.xml": score((4, 4), [part("Treble", [["C4+Eb4:2 C4+E4:2", "C4+Ab4:2 C4+A4:2",
                                                               "C4+F#4:1"]])], 72),
    # C major triad in root position, first and second inversion
    "triad_inversions.xml": score((4, 4), [part("Treble", [["C4+E4+G4:1", "E4+G4+C5:1", "G4+C5+E5:1"]])], 72),
    # I IV V I in C major, four voices
    "progression_I_IV_V_I.xml": grand((4, 4), ["C5:2 C5:2", "B4:2 C5:2"], ["E4:2 F4:2", "D4:2 E4:2"],
                                      ["G3:2 A3:2", "G3:2 G3:2"], ["C3:2 F3:2", "G2:2 C3:2"]),
    # I vi ii6 V I: the bass line C A F G C under a rising soprano
    "progression_bass_line.xml": grand((4, 4), ["G4:2 A4:2", "A4:2 B4:2", "C5:1"], ["E4:2 E4:2", "F4:2 G4:2", "G4:1"],
                                       ["C4:2 C4:2", "D4:2 D4:2", "E4:1"], ["C3:2 A2:2", "F2:2 G2:2", "C3:1"]),
    # the authentic, plagal, half and deceptive cadences of C major
    "cadences.xml": grand((4, 4), ["B4:2 C5:2", "C5:2 C5:2", "C5:2 B4:2", "B4:2 C5:2"],
                          ["D4:2 E4:2", "F4:2 E4:2", "E4:2 D4:2", "D4:2 C4:2"],
                          ["G3:2 G3:2", "A3:2 G3:2", "G3:2 G3:2", "G3:2 E3:2"],
                          ["G2:2 C3:2", "F2:2 C3:2", "C3:2 G2:2", "G2:2 A2:2"]),
    # ii7 V7 Imaj7 in C: a rootless right hand over the roots
    "jazz_ii_V_I.xml": score((4, 4), [part("Treble", [["C5:1", "B4:1", "B4:1"], ["F4+A4:1", "F4+G4:1", "E4+G4:1"]],
                                           brace=True),
                                      part("Bass", [["D3:1", "G2:1", "C3:1"]])], 100),
    # C major and A harmonic minor, rising
    "scale_c_major.xml": score((4, 4), [part("Treble", [["C4:4 D4:4 E4:4 F4:4", "G4:4 A4:4 B4:4 C5:4"]])], 96),
    "scale_a_harmonic_minor.xml": score((4, 4), [part("Treble", [["A3:4 B3:4 C4:4 D4:4", "E4:4 F4:4 G#4:4 A4:4"]])], 96),
    # scale degrees around the tonic: 1 2 3 1 | 5 3 2 | 1
    "melody_degrees.xml": score((4, 4), [part("Treble", [["C4:4 D4:4 E4:4 C4:4", "G4:4 E4:4 D4:2", "C4:1"]])], 88),
    # steps and leaps in a four-bar phrase that closes on the tonic
    "melody_steps_leaps.xml": score((4, 4), [part("Treble", [["C4:4 D4:4 E4:4 F4:4", "G4:2 E4:2", "F4:4 D4:4 B3:4 D4:4",
                                                              "C4:1"]])], 88),
    # a melody in G major for dictation, with its key signature
    "melody_dictation_g.xml": score((3, 4), [part("Treble", [["G4:4 B4:4 D5:4", "C5:4. B4:8 A4:4", "B4:4 G4:4 A4:4",
                                                              "G4:2."]], key=1)], 92, key=1),
    # whole, half, quarter and eighth notes on one pitch
    "rhythm_values.xml": score((4, 4), [part("Treble", [["B4:1", "B4:2 B4:2", "B4:4 B4:4 B4:4 B4:4",
                                                         "B4:8 B4:8 B4:8 B4:8 B4:8 B4:8 B4:8 B4:8"]])], 80),
    # compound duple time: dotted quarter beats and their three eighths
    "rhythm_compound.xml": score((6, 8), [part("Treble", [["B4:4. B4:4.", "B4:8 B4:8 B4:8 B4:4.",
                                                           "B4:4 B4:8 B4:4 B4:8", "B4:2."]])], 60),
    # a four-bar rhythm with dots and rests for dictation
    "rhythm_dictation.xml": score((4, 4), [part("Treble", [["B4:4 B4:8 B4:8 B4:4 B4:4", "B4:4. B4:8 B4:2",
                                                            "B4:8 B4:8 B4:8 B4:8 B4:4 r:4", "B4:2 B4:2"]])], 84),
    # a sight-singing line in C major, with a leap to the fifth
    "sight_singing.xml": score((4, 4), [part("Treble", [["E4:4 D4:4 C4:4 E4:4", "G4:2 G4:2", "A4:4 G4:4 F4:4 D4:4",
                                                         "C4:1"]])], 80),
    # syncopation across the beat with a tie, then eighth-note triplets
    "rhythm_syncopation_triplets.xml": score((4, 4), [part("Treble", [["B4:4 B4:8 B4~:8 B4:8 B4:8 B4:4",
                                                                       "B4:8t B4:8t B4:8t B4:4 B4:8t B4:8t B4:8t B4:4",
                                                                       "B4:8 B4:4 B4:8 B4:4 B4:4", "B4:2 r:2"]])], 80),
    # falling intervals from the upper C, then the 10th and 12th above middle C
    "intervals_descending.xml": score((4, 4), [part("Treble", [["C5:2 A4:2", "C5:2 G4:2", "C5:2 E4:2",
                                                                "C4+E5:1", "C4+G5:1"]])], 84),
    # A minor: the raised seventh G sharp leads to the tonic
    "melody_minor.xml": score((4, 4), [part("Treble", [["A4:4 B4:4 C5:4 E5:4", "D5:4 C5:4 B4:2",
                                                       "C5:4 A4:4 F4:4 D4:4", "E4:4 G#4:4 A4:2"]])], 88),
    # concert A, then the A an octave below and the E a fifth above
    "tuning_a.xml": score((4, 4), [part("Treble", [["A4:1", "A3+A4:1", "A4+E5:1"]])], 60),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, text in SCORES.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(text)
    print("%d scores written to %s" % (len(SCORES), os.path.normpath(OUT)))


if __name__ == "__main__":
    sys.exit(main())
