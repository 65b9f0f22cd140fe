#!/usr/bin/env python3
"""Writes database/sql/content/580_jazz.sql: the recorded jazz progressions
(C_JAZCHOPRO_MIDI) with their chord rows (C_JAZCHOPRO_MIDI_CHORD). Each
progression is a chord list in C major or A minor; its Standard MIDI File is
made from the same list: track 0 tempo and metre, 1 two-feel bass (channel 2),
2 two-feel drums (10), 3 piano (3), 4 walking bass (2), 5 walking drums (10).
Run from the source root after changing the lists below."""

import os
import struct

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'database', 'sql', 'content', '580_jazz.sql')

# Semitones of the degrees above the tonic: major and harmonic minor (the
# program's minor key spells degree 7 as the leading note).
SCALE = {True: [0, 2, 4, 5, 7, 9, 11], False: [0, 2, 3, 5, 7, 8, 11]}
TONIC = {True: 0, False: 9}  # C major, A minor

# Chord type -> (CHORD_NUM of C_CHORD, tones above the root for the piano).
TYPES = {
    'M': (17, (0, 4, 7)), 'm': (26, (0, 3, 7)), '7': (11, (0, 4, 7, 10)), 'm7': (19, (0, 3, 7, 10)),
    'maj7': (14, (0, 4, 7, 11)), '6': (1, (0, 4, 7, 9)), 'm6': (5, (0, 3, 7, 9)),
    'm7b5': (28, (0, 3, 6, 10)), '7b9': (33, (0, 4, 10, 13)), '7#9': (34, (0, 4, 10, 15)),
    '7alt': (36, (0, 4, 10, 13, 20)), '9': (3, (0, 4, 10, 14)), '13': (32, (0, 4, 10, 14, 21)),
    'm9': (20, (0, 3, 10, 14)), 'maj9': (29, (0, 4, 11, 14)), '69': (39, (0, 4, 9, 14)),
    'dim7': (24, (0, 3, 6, 9)), 'mMaj7': (22, (0, 3, 7, 11)), '7sus4': (42, (0, 5, 7, 10)),
    '7b5': (44, (0, 4, 6, 10)), '7#5': (35, (0, 4, 8, 10)), 'maj7#11': (37, (0, 4, 11, 18)),
    '7#11': (38, (0, 4, 10, 18)), 'm11': (31, (0, 3, 10, 14, 17)),
}

# (name, group, major, chords). A chord is "degree:type", the degree with
# "b" or "#" in front for a chromatic root, "@degree" for a slash bass and
# "*2" for half a bar (else a whole bar of 4/4).
PROGRESSIONS = [
    # 2: II - V - I
    ('Major II-V-I', 2, True, '2:m7 5:7 1:maj7'),
    ('Major II-V-I in one bar', 2, True, '2:m7*2 5:7*2 1:maj7'),
    ('Major II-V-I extended', 2, True, '2:m9 5:13 1:maj9'),
    ('Major II-V-I with flat 9', 2, True, '2:m7 5:7b9 1:6'),
    ('Major II-V-I altered', 2, True, '2:m7 5:7alt 1:69'),
    ('Major II-V-I twice', 2, True, '2:m7*2 5:7*2 1:maj7 2:m7*2 5:7*2 1:6'),
    ('Minor II-V-I', 2, False, '2:m7b5 5:7b9 1:m6'),
    ('Minor II-V-I in one bar', 2, False, '2:m7b5*2 5:7b9*2 1:m7'),
    ('Minor II-V-I altered', 2, False, '2:m7b5 5:7alt 1:mMaj7'),
    ('Minor II-V-I extended', 2, False, '2:m7b5 5:7#9 1:m9'),
    # 4: turnarounds
    ('I-VI-II-V turnaround', 4, True, '1:maj7*2 6:m7*2 2:m7*2 5:7*2 1:maj7'),
    ('I-VI-II-V with dominant VI', 4, True, '1:6*2 6:7*2 2:m7*2 5:7*2 1:6'),
    ('III-VI-II-V turnaround', 4, True, '3:m7*2 6:7*2 2:m7*2 5:7*2 1:maj7'),
    ('Turnaround with passing diminished', 4, True, '1:6*2 b3:dim7*2 2:m7*2 5:7*2 1:maj7'),
    ('Long turnaround', 4, True, '1:maj7 6:7 2:m7 5:7 1:6'),
    ('Minor turnaround', 4, False, '1:m7*2 #6:m7b5*2 2:m7b5*2 5:7b9*2 1:m6'),
    ('Tadd turnaround', 4, True, '1:maj7*2 b3:7*2 b6:maj7*2 b2:maj7*2 1:maj7'),
    # 5: substitutions
    ('Tritone substitution', 5, True, '2:m7 b2:7 1:maj7'),
    ('Tritone substitution extended', 5, True, '2:m9 b2:9 1:maj9'),
    ('Minor tritone substitution', 5, False, '2:m7b5 b2:7 1:m6'),
    ('Backdoor II-V', 5, True, '4:m7 b7:7 1:maj7'),
    ('Chromatic II-Vs', 5, True, '3:m7*2 b3:7*2 2:m7*2 b2:7*2 1:maj7'),
    ('Turnaround with tritone substitutions', 5, True, '1:maj7*2 b3:7*2 2:m7*2 b2:7*2 1:6'),
    # 6: blues
    ('Basic blues', 6, True, '1:7 4:7 1:7 1:7 4:7 4:7 1:7 1:7 5:7 4:7 1:7 5:7'),
    ('Jazz blues', 6, True,
     '1:7 4:7 1:7 5:m7*2 1:7*2 4:7 #4:dim7 1:7 6:7 2:m7 5:7 1:7*2 6:7*2 2:m7*2 5:7*2'),
    ('Minor blues', 6, False, '1:m7 4:m7 1:m7 1:m7 4:m7 4:m7 1:m7 1:m7 6:7 5:7b9 1:m7 2:m7b5*2 5:7*2'),
    ('Bebop blues', 6, True,
     '1:maj7 7:m7b5*2 3:7*2 6:m7*2 2:7*2 5:m7*2 1:7*2 4:7 4:m7*2 b7:7*2 3:m7*2 6:7*2 b3:m7*2 b6:7*2 '
     '2:m7 5:7 1:7*2 6:7*2 2:m7*2 5:7*2'),
    # 7: rhythm changes, A section
    ('Rhythm changes A', 7, True,
     '1:6*2 6:m7*2 2:m7*2 5:7*2 1:6*2 6:m7*2 2:m7*2 5:7*2 1:6*2 1:7*2 4:6*2 #4:dim7*2 1:M@5*2 5:7*2 1:6'),
    ('Rhythm changes A with III-VI', 7, True,
     '1:6*2 6:7*2 2:m7*2 5:7*2 3:m7*2 6:7*2 2:m7*2 5:7*2 5:m7*2 1:7*2 4:maj7*2 4:m7*2 3:m7*2 6:7*2 2:m7*2 5:7*2'),
    ('Rhythm changes A, first four bars', 7, True, '1:6*2 6:m7*2 2:m7*2 5:7*2 1:6*2 6:m7*2 2:m7*2 5:7*2'),
    # 8: rhythm changes, bridge
    ('Rhythm changes B', 8, True, '3:7 3:9 6:7 6:13 2:7 2:9 5:7 5:7alt'),
    ('Rhythm changes B with II-Vs', 8, True,
     '7:m7*2 3:7*2 3:9 3:m7*2 6:7*2 6:13 6:m7*2 2:7*2 2:9 2:m7*2 5:7*2 5:7alt'),
    ('Rhythm changes B with tritone substitutions', 8, True, '3:7 b7:7 6:7 b3:7 2:7 b6:7 5:7 b2:7'),
    # 3: major-third cycles
    ('Coltrane changes', 3, True, '1:maj7*2 b3:7*2 b6:maj7*2 7:7*2 3:maj7*2 5:7*2 1:maj7'),
    ('Coltrane substitution for II-V-I', 3, True, '2:m7*2 b6:7*2 b2:maj7*2 3:7*2 6:maj7*2 5:7*2 1:maj7'),
    ('Descending major thirds', 3, True, '1:maj7*2 b6:7*2 b6:maj7*2 3:7*2 3:maj7*2 5:7*2 1:maj7'),
    ('Major-third cycle with II-Vs', 3, True,
     '2:m7*2 5:7*2 1:maj7 b3:m7*2 b6:7*2 b2:maj7 7:m7*2 3:7*2 6:maj7 2:m7*2 5:7*2 1:maj7'),
    # 1: standard-like extracts of our own, with the slash chords
    ('Cycle of fifths in major', 1, True, '2:m7 5:7 1:maj7 4:maj7 7:m7b5 3:7 6:m7 6:m7'),
    ('Cycle of fifths in minor', 1, False, '4:m7 b7:7 3:maj7 6:maj7 2:m7b5 5:7b9 1:m6'),
    ('Descending II-Vs', 1, True, '3:m7*2 6:7*2 b3:m7*2 b6:7*2 2:m7*2 5:7*2 1:maj7'),
    ('Up a fourth', 1, True, '1:maj7 1:m7 4:7 4:maj7 4:m7 b7:7 b3:maj7 2:m7b5*2 5:7*2'),
    ('Minor line cliche', 1, False, '1:m 1:mMaj7 1:m7 1:m6 4:m7 5:7b9 1:m6'),
    ('Descending bass line', 1, True, '1:M 5:M@7 6:m7 1:M@5 4:maj7 1:M@3 2:m7 5:7sus4 1:M'),
    ('Suspended dominant', 1, True, '2:m7@5 5:7sus4 5:7 1:maj7'),
    ('Lydian colour', 1, True, '1:maj7 2:m7 3:m7 4:maj7#11 5:7sus4 5:7 1:6'),
    ('Secondary dominants', 1, True, '1:maj7 6:7b9 2:m7 2:7 5:m7*2 1:7*2 4:maj7 b7:7#11 1:6'),
    ('Minor with relative major', 1, False, '1:m9 4:m7 b7:7 3:maj7 6:maj7 2:m7b5 5:7alt 1:m6'),
]


# Supplied levels of topic 217 in syllabus 15, graded as a jazz harmony
# course: (name, description, question types (enter, choose), show first,
# variation, major, minor, slash, groups, (two feel, walking), sharps, flats,
# starting pitch, progressions).
KEYS1 = ([0, 1], [0, 1])
LEVELS = [
    ('Major II - V - I', 'Pick the major II - V - I you hear among five, in keys of up to one sharp or flat.',
     (False, True), False, 34, True, False, False, {2}, (True, False), *KEYS1, 0,
     ['Major II-V-I', 'Major II-V-I in one bar', 'Major II-V-I extended', 'Major II-V-I with flat 9',
      'Major II-V-I altered', 'Major II-V-I twice']),
    ('Writing Major II - V - I', 'Write the chord symbols of a major II - V - I; the first chord is given.',
     (True, False), True, 10, True, False, False, {2}, (True, False), *KEYS1, 0,
     ['Major II-V-I', 'Major II-V-I in one bar', 'Major II-V-I extended', 'Major II-V-I with flat 9',
      'Major II-V-I twice']),
    ('Minor II - V - I', 'Write or pick the minor II - V - I: half-diminished II, dominant V with its altered ninth.',
     (True, True), False, 34, False, True, False, {2}, (True, False), *KEYS1, 0,
     ['Minor II-V-I', 'Minor II-V-I in one bar', 'Minor II-V-I altered', 'Minor II-V-I extended']),
    ('Turnarounds', 'I - VI - II - V, III - VI - II - V and their relatives, in keys of up to two accidentals.',
     (True, True), False, 30, True, True, False, {4}, (True, False), [0, 1, 2], [0, 1, 2], 0,
     ['I-VI-II-V turnaround', 'I-VI-II-V with dominant VI', 'III-VI-II-V turnaround',
      'Turnaround with passing diminished', 'Long turnaround', 'Minor turnaround', 'Tadd turnaround']),
    ('Substitutions', 'Tritone substitutions, the backdoor II - V and chromatic II - Vs.',
     (True, True), False, 30, True, True, False, {5}, (True, False), [0, 1, 2], [0, 1, 2], 0,
     ['Tritone substitution', 'Tritone substitution extended', 'Minor tritone substitution', 'Backdoor II-V',
      'Chromatic II-Vs', 'Turnaround with tritone substitutions']),
    ('The Blues', 'The basic, jazz, minor and bebop blues in the blues keys, with two-feel or walking bass.',
     (True, True), False, 20, True, True, False, {6}, (True, True), [0, 1], [0, 1, 2, 3], 0,
     ['Basic blues', 'Jazz blues', 'Minor blues', 'Bebop blues']),
    ('Rhythm Changes: A Section', 'The A section of rhythm changes and its III - VI variant.',
     (True, True), False, 20, True, False, False, {7}, (True, True), [0, 1], [0, 1, 2, 3], 0,
     ['Rhythm changes A', 'Rhythm changes A with III-VI', 'Rhythm changes A, first four bars']),
    ('Rhythm Changes: Bridge', 'The bridge of rhythm changes: dominants round the cycle, with II - Vs and substitutions.',
     (True, True), False, 20, True, False, False, {8}, (True, True), [0, 1], [0, 1, 2, 3], 0,
     ['Rhythm changes B', 'Rhythm changes B with II-Vs', 'Rhythm changes B with tritone substitutions']),
    ('Standard Extracts', 'Cycles of fifths, descending II - Vs and other progressions of the standard repertoire.',
     (True, True), False, 20, True, True, False, {1}, (True, True), [0, 1, 2, 3], [0, 1, 2, 3], 0,
     ['Cycle of fifths in major', 'Cycle of fifths in minor', 'Descending II-Vs', 'Up a fourth', 'Minor line cliche',
      'Lydian colour', 'Secondary dominants', 'Minor with relative major']),
    ('Major-Third Cycles and Slash Chords', 'Coltrane changes and slash chords in all keys over a walking bass.',
     (True, True), False, 20, True, False, True, {1, 3}, (False, True), list(range(8)), list(range(8)), 0,
     ['Coltrane changes', 'Coltrane substitution for II-V-I', 'Descending major thirds', 'Major-third cycle with II-Vs',
      'Descending bass line', 'Suspended dominant']),
]


def level_lines(names):
    out = []
    cols = (['LEVEL_DEF_NUM', 'QUESTION_0', 'QUESTION_1', 'QUESTION_0_SHOWFIRST', 'QUESTION_1_VARIATION', 'PROG_LENGTH',
             'MAJOR', 'MINOR', 'SLASH'] + ['GROUP_%d' % g for g in range(1, 9)]
            + ['INSTRUMENT_PIANO', 'INSTRUMENT_BASS', 'INSTRUMENT_DRUMS', 'BASS_TWO', 'BASS_WALK']
            + ['KEY_SHARP_%d' % i for i in range(8)] + ['KEY_FLAT_%d' % i for i in range(8)]
            + ['SHOW_KEY_SIGNATURE', 'STARTING_PITCH'])
    for seq, (name, desc, types, first, variation, major, minor, slash, groups, bass, sharps, flats, start,
              progs) in enumerate(LEVELS, 1):
        num = 217000 + seq
        for prog in progs:
            assert prog in names, prog
        out.append('INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, '
                   'LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) VALUES (%d, 15, NULL, 217, %d, %s, %s, '
                   '0, 0, 0);' % (num, seq, sql_text(name), sql_text(desc)))
        longest = max(len(dict((n, t) for n, _, _, t in PROGRESSIONS)[p].split()) for p in progs)
        values = ([num, int(types[0]), int(types[1]), int(first), variation, max(3, longest), int(major), int(minor),
                   int(slash)] + [int(g in groups) for g in range(1, 9)] + [1, 1, 1, int(bass[0]), int(bass[1])]
                  + [int(i in sharps) for i in range(8)] + [int(i in flats) for i in range(8)] + [1, start])
        out.append('INSERT INTO S_JAZCHOPRO (%s) VALUES (%s);' % (', '.join(cols), ', '.join(str(v) for v in values)))
        for k, prog in enumerate(progs, 1):
            out.append('INSERT INTO L_JAZHARMONY_PROG (LEVEL_DEF_NUM, PROG_SEQ, MIDIFILE) VALUES (%d, %d, %s);'
                       % (num, k, sql_text(prog)))
        out.append('')
    return out


def parse_chord(token, major):
    dur = 1
    if '*' in token:
        token, d = token.split('*')
        dur = int(d)
    bass = (0, 0)
    if '@' in token:
        token, b = token.split('@')
        bass = (int(b), 0)
    deg, kind = token.split(':')
    acc = 0
    while deg[0] in 'b#':
        acc += -1 if deg[0] == 'b' else 1
        deg = deg[1:]
    return {'root': int(deg), 'acc': acc, 'type': kind, 'dur': dur, 'bass': bass}


def pitch_class(degree, acc, major):
    return (TONIC[major] + SCALE[major][degree - 1] + acc) % 12


# ---- Standard MIDI File

def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(out)


def track(events):
    """events: (tick, order, bytes); written in tick order, note-offs first."""
    data = b''
    last = 0
    for tick, _, ev in sorted(events, key=lambda e: (e[0], e[1])):
        data += vlq(tick - last) + ev
        last = tick
    data += vlq(0) + b'\xff\x2f\x00'
    return b'MTrk' + struct.pack('>I', len(data)) + data


PPQ = 256
BAR = 4 * PPQ


def note(events, start, length, channel, key, velocity):
    events.append((start, 1, bytes([0x90 | channel, key, velocity])))
    events.append((start + length, 0, bytes([0x80 | channel, key, 0])))


def program(events, channel, number):
    events.append((0, -1, bytes([0xC0 | channel, number])))


def bass_note(pc):
    return 40 + (pc - 4) % 12  # E2..D#3


def make_midi(chords, major, tempo):
    spans = []
    t = 0
    for c in chords:
        length = BAR // c['dur']
        spans.append((t, length))
        t += length
    total = t
    meta = [(0, -2, b'\xff\x51\x03' + struct.pack('>I', 60000000 // tempo)[1:]),
            (0, -2, b'\xff\x58\x04\x04\x02\x18\x08')]
    two_bass, two_drums, piano, walk_bass, walk_drums = [], [], [], [], []
    program(two_bass, 1, 32)
    program(walk_bass, 1, 32)
    program(piano, 2, 0)
    for i, c in enumerate(chords):
        start, length = spans[i]
        root = pitch_class(c['root'], c['acc'], major)
        low = pitch_class(*c['bass'], major) if c['bass'][0] else root
        tones = TYPES[c['type']][1]
        # Piano: a close voicing of every tone within G#3 to G4, so that any
        # key's transposition fits the piano's range by whole octaves.
        for k, semis in enumerate(tones):
            key = 56 + (root + semis - 56) % 12
            note(piano, start + PPQ // 2 if length >= BAR else start, length - (PPQ // 2 if length >= BAR else 0) - 8,
                 2, key, 78 + (6 if k == 0 else 0))
        # Two feel: the bass on beats 1 and 3, the root (or slash bass) then the fifth.
        b = bass_note(low)
        fifth = bass_note((root + 7) % 12)
        note(two_bass, start, min(length, 2 * PPQ) - 10, 1, b, 100)
        if length >= BAR:
            note(two_bass, start + 2 * PPQ, 2 * PPQ - 10, 1, fifth, 96)
        # Walking: quarters through the chord tones, the last a half step into the next chord.
        nxt = chords[i + 1] if i + 1 < len(chords) else chords[0]
        target = pitch_class(*nxt['bass'], major) if nxt['bass'][0] else pitch_class(nxt['root'], nxt['acc'], major)
        beats = length // PPQ
        line = [low, (root + tones[1]) % 12, (root + tones[2]) % 12, (target + 1) % 12]
        if beats == 2:
            line = [low, (target + 11) % 12]
        for k in range(beats):
            note(walk_bass, start + k * PPQ, PPQ - 12, 1, bass_note(line[k]), 100 - 6 * (k % 2))
        # Drums: ride on every beat, hi-hat on 2 and 4; walking adds the skip beat and a feathered kick.
        for k in range(beats):
            beat = start + k * PPQ
            note(two_drums, beat, PPQ // 4, 9, 51, 90)
            note(walk_drums, beat, PPQ // 4, 9, 51, 92)
            note(walk_drums, beat, PPQ // 4, 9, 36, 50)
            if (beat // PPQ) % 2 == 1:
                note(two_drums, beat, PPQ // 4, 9, 44, 80)
                note(walk_drums, beat, PPQ // 4, 9, 44, 80)
                note(walk_drums, beat + 2 * PPQ // 3, PPQ // 4, 9, 51, 78)
    for events in (two_bass, two_drums, piano, walk_bass, walk_drums):
        events.append((total, 2, b''))  # pads every track to the full length
    tracks = [meta, two_bass, two_drums, piano, walk_bass, walk_drums]
    body = b''
    for events in tracks:
        body += track([e for e in events if e[2]] + [(total, 3, b'\xff\x01\x00')])
    header = b'MThd' + struct.pack('>IHHH', 6, 1, len(tracks), PPQ)
    return header + body


def sql_text(s):
    return "'" + s.replace("'", "''") + "'"


def main():
    names = set()
    lines = ['/*', '  Recorded jazz progressions, written by tools/generators/make_jazz_content.py.', '*/', '']
    for name, group, major, text in PROGRESSIONS:
        assert name not in names, name
        names.add(name)
        chords = [parse_chord(t, major) for t in text.split()]
        assert 3 <= len(chords) <= 24, name
        for c in chords:
            assert c['type'] in TYPES and 1 <= c['root'] <= 7, (name, c)
        midi = make_midi(chords, major, 132 if group in (6, 7, 8) else 112)
        lines.append('INSERT INTO C_JAZCHOPRO_MIDI (MIDIFILE_NAME, MIDIFILE_BLOB, JAZCHOGROUP, MAJOR) VALUES (%s, x\'%s\', %d, %d);'
                     % (sql_text(name), midi.hex().upper(), group, 1 if major else 0))
        for pos, c in enumerate(chords, 1):
            lines.append('INSERT INTO C_JAZCHOPRO_MIDI_CHORD (MIDIFILE_NAME, CHORD_POSITION, DURATION, ROOT, ROOT_ACCIDENTAL, '
                         'CHORD_NUM, SLASH, SLASH_ACCIDENTAL) VALUES (%s, %d, %d, %d, %d, %d, %d, %d);'
                         % (sql_text(name), pos, c['dur'], c['root'], c['acc'], TYPES[c['type']][0],
                            c['bass'][0], c['bass'][1]))
        lines.append('')
    lines += level_lines(names)
    with open(OUT, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))
    print('%d progressions written to %s' % (len(PROGRESSIONS), OUT))


if __name__ == '__main__':
    main()
