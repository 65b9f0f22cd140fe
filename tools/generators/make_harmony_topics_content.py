#!/usr/bin/env python3
"""Writes database/sql/content/565_harmonytopics_media.sql: the recorded
cadences of the cadence topic (C_CADENCE_MIDI_FILES), as notation documents
in C major or C minor on two staves, soprano and alto on the treble staff,
tenor and bass on the bass staff. Every voicing below is checked here for
range, spacing, crossing and parallel fifths and octaves.

Run: python3 tools/generators/make_harmony_topics_content.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', '..', 'database', 'sql', 'content', '565_harmonytopics_media.sql')

# Kinds: key, (UK, US perfect-authentic, US authentic, chord numbers) ids, and
# per mode the two chords (soprano, alto, tenor, bass) in scientific octaves.
KINDS = [
    ('VI_top', (0, 0, 0, 0), {
        'major': [(('B4', 'G4', 'D4', 'G2'), ('C5', 'G4', 'E4', 'C3')),
                  (('B4', 'G4', 'D4', 'G3'), ('C5', 'G4', 'E4', 'C3'))],
        'minor': [(('B4', 'G4', 'D4', 'G2'), ('C5', 'G4', 'Eb4', 'C3')),
                  (('B4', 'G4', 'D4', 'G3'), ('C5', 'G4', 'Eb4', 'C3'))]}),
    ('VI_other', (0, 1, 0, 0), {
        'major': [(('D5', 'B4', 'G4', 'G2'), ('E5', 'C5', 'G4', 'C3')),
                  (('G4', 'D4', 'B3', 'G2'), ('G4', 'E4', 'C4', 'C3'))],
        'minor': [(('D5', 'B4', 'G4', 'G2'), ('Eb5', 'C5', 'G4', 'C3')),
                  (('G4', 'D4', 'B3', 'G2'), ('G4', 'Eb4', 'C4', 'C3'))]}),
    ('IVI', (1, 2, 1, 1), {
        'major': [(('C5', 'A4', 'F4', 'F2'), ('C5', 'G4', 'E4', 'C3')),
                  (('A4', 'F4', 'C4', 'F3'), ('G4', 'E4', 'C4', 'C3'))],
        'minor': [(('C5', 'Ab4', 'F4', 'F2'), ('C5', 'G4', 'Eb4', 'C3')),
                  (('Ab4', 'F4', 'C4', 'F3'), ('G4', 'Eb4', 'C4', 'C3'))]}),
    ('Vvi', (3, 4, 3, 2), {
        'major': [(('B4', 'G4', 'D4', 'G2'), ('C5', 'E4', 'C4', 'A2')),
                  (('B4', 'G4', 'D4', 'G3'), ('C5', 'E4', 'C4', 'A3'))],
        'minor': [(('B4', 'G4', 'D4', 'G2'), ('C5', 'Eb4', 'C4', 'Ab2')),
                  (('B4', 'G4', 'D4', 'G3'), ('C5', 'Eb4', 'C4', 'Ab3'))]}),
    ('IV', (2, 3, 2, 3), {
        'major': [(('C5', 'G4', 'E4', 'C3'), ('B4', 'G4', 'D4', 'G2')),
                  (('E5', 'C5', 'G4', 'C3'), ('D5', 'B4', 'G4', 'G2'))],
        'minor': [(('C5', 'G4', 'Eb4', 'C3'), ('B4', 'G4', 'D4', 'G2')),
                  (('Eb5', 'C5', 'G4', 'C3'), ('D5', 'B4', 'G4', 'G2'))]}),
    ('ii6V', (2, 3, 2, 4), {
        'major': [(('D5', 'A4', 'D4', 'F3'), ('D5', 'B4', 'D4', 'G3')),
                  (('F5', 'A4', 'D4', 'F3'), ('D5', 'B4', 'D4', 'G3'))],
        'minor': [(('D5', 'Ab4', 'D4', 'F3'), ('D5', 'G4', 'B3', 'G3')),
                  (('F5', 'Ab4', 'D4', 'F3'), ('D5', 'G4', 'B3', 'G3'))]}),
    ('IVV', (2, 3, 2, 5), {
        'major': [(('C5', 'A4', 'F4', 'F2'), ('B4', 'G4', 'D4', 'G2')),
                  (('A4', 'F4', 'C4', 'F3'), ('G4', 'D4', 'B3', 'G3'))],
        'minor': [(('C5', 'Ab4', 'F4', 'F2'), ('B4', 'G4', 'D4', 'G2')),
                  (('Ab4', 'F4', 'C4', 'F3'), ('G4', 'D4', 'B3', 'G3'))]}),
    ('viV', (2, 3, 2, 6), {
        'major': [(('C5', 'A4', 'E4', 'A2'), ('D5', 'B4', 'G4', 'G2')),
                  (('C5', 'A4', 'E4', 'A3'), ('D5', 'B4', 'G4', 'G3'))],
        'minor': [(('C5', 'Eb4', 'C4', 'Ab2'), ('B4', 'G4', 'D4', 'G2')),
                  (('C5', 'Eb4', 'C4', 'Ab3'), ('B4', 'G4', 'D4', 'G3'))]}),
    ('iv6V', (2, 3, 2, 7), {
        'minor': [(('C5', 'F4', 'C4', 'Ab2'), ('B4', 'G4', 'D4', 'G2')),
                  (('F5', 'C5', 'F4', 'Ab3'), ('D5', 'B4', 'G4', 'G3'))]}),
]

LETTERS = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}
RANGES = [(60, 81), (55, 74), (48, 69), (40, 62)]


def midi(name):
    pc = LETTERS[name[0]] + name[1:-1].count('#') - name[1:-1].count('b')
    return 12 * (int(name[-1]) + 1) + pc


def check(kind, chords):
    for chord in chords:
        m = [midi(n) for n in chord]
        for v, (lo, hi) in enumerate(RANGES):
            assert lo <= m[v] <= hi, (kind, chord, v)
        assert m[0] >= m[1] >= m[2] >= m[3], (kind, chord)
        assert m[0] - m[1] <= 12 and m[1] - m[2] <= 12, (kind, chord)
    a, b = [[midi(n) for n in c] for c in chords]
    for i in range(4):
        for j in range(i + 1, 4):
            before, after = (a[i] - a[j]) % 12, (b[i] - b[j]) % 12
            moved = a[i] != b[i] and a[j] != b[j]
            if moved and before == after and before in (0, 7):
                raise AssertionError('parallel %s in %s: voices %d %d' % (before, kind, i, j))


def note(name):
    # The program's octaves: middle C is C5.
    return '<note note-name="%s" octave="%d"/>' % (name[:-1], int(name[-1]) + 1)


def voice(stem, names):
    events = ''.join('<event duration="2">%s</event>' % note(n) for n in names)
    return '<voice stem-dir="%s">%s</voice>' % (stem, events)


def document(chords):
    s = [c[0] for c in chords]
    a = [c[1] for c in chords]
    t = [c[2] for c in chords]
    b = [c[3] for c in chords]
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<notation version="2" play-tempo="90">'
            '<bars><bar time-sig-type="meter" meter-count="4" meter-unit="4"/></bars>'
            '<parts><part clef-type="Treble" has-brace="yes"><measure>%s%s</measure></part>'
            '<part clef-type="Bass"><measure>%s%s</measure></part></parts>'
            '</notation>\n' % (voice('Up', s), voice('Down', a), voice('Up', t), voice('Down', b))).encode('utf-8')


def rows():
    out = []
    for kind, ids, modes in KINDS:
        for mode, versions in modes.items():
            for version, chords in enumerate(versions, 1):
                check(kind, chords)
                name = 'cad_%s_%s_%d.xml' % (mode, kind, version)
                uk, pa, au, num = ids
                out.append("INSERT INTO C_CADENCE_MIDI_FILES (FILENAME, UK_ID_1, UK_ID_2, USA_PERF_AUTH_ID_1, "
                           "USA_PERF_AUTH_ID_2, USA_AUTH_ID_1, USA_AUTH_ID_2, CHORD_NUM_ID_1, CHORD_NUM_ID_2, "
                           "MAJOR, MELODY, XML_BLOB, IS_PIANO) VALUES ('%s', %d, -1, %d, -1, %d, -1, %d, -1, %d, 0, "
                           "x'%s', 0);" % (name, uk, pa, au, num, 1 if mode == 'major' else 0,
                                           document(chords).hex().upper()))
    return out


def main():
    text = ['/* Written by tools/generators/make_harmony_topics_content.py: change the script, not this file. */',
            '/* Recorded cadences: each kind alone in C major and C minor, two voicings of each. */', '']
    text += rows()
    text += ['', 'COMMIT;', '']
    with open(OUT, 'w') as f:
        f.write('\n'.join(text))
    return 0


if __name__ == '__main__':
    sys.exit(main())
