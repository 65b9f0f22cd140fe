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



# Chords of the phrases that lead to a cadence, spelled in C major and C
# minor: letters with accidentals, and the bass note's index.
CHORDS = {
    'major': {'I': ('C', 'E', 'G'), 'IV': ('F', 'A', 'C'), 'V': ('G', 'B', 'D'), 'vi': ('A', 'C', 'E'),
              'ii6': ('D', 'F', 'A')},
    'minor': {'I': ('C', 'Eb', 'G'), 'IV': ('F', 'Ab', 'C'), 'V': ('G', 'B', 'D'), 'vi': ('Ab', 'C', 'Eb'),
              'ii6': ('D', 'F', 'Ab')},
}
BASS = {'I': 0, 'IV': 0, 'V': 0, 'vi': 0, 'ii6': 1}
# The chord before a cadence's first chord, and the one before that.
PRE = {'V': ('vi', 'IV'), 'IV': ('V', 'I'), 'ii6': ('V', 'I'), 'vi': ('V', 'I'), 'I': ('IV', 'V')}
FIRST = {'VI_top': 'V', 'VI_other': 'V', 'IVI': 'IV', 'Vvi': 'V', 'IV': 'I', 'ii6V': 'ii6', 'IVV': 'IV',
         'viV': 'vi', 'iv6V': 'iv6'}
FINALS = ['VI_top', 'VI_other', 'IVI']


def voicings(mode, chord):
    if chord == 'iv6':
        letters, bass = CHORDS[mode]['IV'], 1
    else:
        letters, bass = CHORDS[mode][chord], BASS[chord]
    names = [l + str(o) for o in range(2, 7) for l in letters]
    by_voice = [[n for n in names if RANGES[v][0] <= midi(n) <= RANGES[v][1]] for v in range(4)]
    out = []
    for b in by_voice[3]:
        if not b.startswith(letters[bass]) or b[:-1] != letters[bass]:
            continue
        for t in by_voice[2]:
            for a in by_voice[1]:
                for sop in by_voice[0]:
                    c = (sop, a, t, b)
                    m = [midi(n) for n in c]
                    if not (m[0] > m[1] > m[2] > m[3]) or m[0] - m[1] > 12 or m[1] - m[2] > 12:
                        continue
                    if {n[:-1] for n in c} != set(letters):
                        continue
                    if sum(1 for n in c if n[:-1] == 'B') > 1:
                        continue
                    out.append(c)
    return out


def letter_step(a, b):
    return (ord(b[0]) - ord(a[0])) % 7 in (1, 6)


def good_move(a, b):
    ma, mb = [midi(n) for n in a], [midi(n) for n in b]
    limits = [5, 7, 7, 12]
    for v in range(4):
        if abs(ma[v] - mb[v]) > limits[v] or abs(ma[v] - mb[v]) == 6:
            return False
        # No augmented seconds.
        if abs(ma[v] - mb[v]) == 3 and letter_step(a[v], b[v]):
            return False
        if v > 0 and mb[v] > ma[v - 1]:
            return False
        if v < 3 and mb[v] < ma[v + 1]:
            return False
    for i in range(4):
        for j in range(i + 1, 4):
            before, after = (ma[i] - ma[j]) % 12, (mb[i] - mb[j]) % 12
            if ma[i] != mb[i] and ma[j] != mb[j] and before == after and before in (0, 7):
                return False
    # The leading note in the soprano rises to the tonic.
    if a[0][:-1] == 'B' and b[0][:-1] != 'C' and mb[3] % 12 == 0:
        return False
    return True


def connect(mode, plan, target, rng, start):
    """Voicings of the planned chords, after start, leading into target:
    the chords that can still reach the target are found from the end, then
    one path is drawn from the start, preferring small motion."""
    pools = [voicings(mode, c) for c in plan]
    reach = [None] * len(plan)
    nxt = [target]
    for i in range(len(plan) - 1, -1, -1):
        reach[i] = [c for c in pools[i] if any(good_move(c, n) for n in nxt)]
        nxt = reach[i]
    chords, prev = [], start
    for i in range(len(plan)):
        follow = reach[i + 1] if i + 1 < len(plan) else [target]
        pool = [c for c in reach[i] if (prev is None or good_move(prev, c)) and any(good_move(c, n) for n in follow)]
        if not pool:
            return None
        # Small motion, and a soprano that moves rather than repeats.
        pool.sort(key=lambda c: (sum(abs(midi(x) - midi(y)) for x, y in zip(prev, c))
                                 + (4 if prev[0] == c[0] else 0) if prev else 0) + rng.random() * 8)
        prev = pool[0] if len(pool) == 1 else pool[rng.randrange(min(3, len(pool)))]
        chords.append(prev)
    return chords


def phrase(mode, kind, version, rng, start=None):
    """Three bars of chords ending before the kind's first chord, then the cadence."""
    cadence = KINDS_BY_NAME[kind][1][mode][version]
    before, pre = PRE[FIRST[kind] if FIRST[kind] != 'iv6' else 'IV']
    plans = [['I', 'IV', 'V', 'I'], ['I', 'vi', 'ii6', 'V'], ['I', 'IV', 'ii6', 'V'], ['I', 'V', 'vi', 'IV'],
             ['I', 'ii6', 'V', 'I']]
    if start is not None:
        plans = plans[2:] + plans[:2]
    chords = None
    for opening in plans:
        chords = connect(mode, opening + [before, pre], cadence[0], rng, start)
        if chords:
            break
    assert chords, (mode, kind, start)
    for a, b in zip(chords, chords[1:] + [cadence[0]]):
        assert good_move(a, b), (mode, kind, a, b)
    return chords + list(cadence)


def note(name):
    # The program's octaves: middle C is C5.
    return '<note note-name="%s" octave="%d"/>' % (name[:-1], int(name[-1]) + 1)


def voice(stem, names):
    events = ''.join('<event duration="2">%s</event>' % note(n) for n in names)
    return '<voice stem-dir="%s">%s</voice>' % (stem, events)


def document(chords):
    bars = len(chords) // 2
    bar_list = ''.join('<bar time-sig-type="meter" meter-count="4" meter-unit="4"%s/>'
                       % ('' if i == 0 else ' time-sig-copy-prev="yes"') for i in range(bars))
    upper = lower = ''
    for i in range(bars):
        pair = chords[2 * i:2 * i + 2]
        upper += '<measure>%s%s</measure>' % (voice('Up', [c[0] for c in pair]), voice('Down', [c[1] for c in pair]))
        lower += '<measure>%s%s</measure>' % (voice('Up', [c[2] for c in pair]), voice('Down', [c[3] for c in pair]))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<notation version="2" play-tempo="90"><bars>%s</bars>'
            '<parts><part clef-type="Treble" has-brace="yes">%s</part>'
            '<part clef-type="Bass">%s</part></parts>'
            '</notation>\n' % (bar_list, upper, lower)).encode('utf-8')


KINDS_BY_NAME = {k[0]: (k[1], k[2]) for k in KINDS}


def row(name, ids1, ids2, major, melody, chords):
    uk, pa, au, num = ids1
    uk2, pa2, au2, num2 = ids2
    return ("INSERT INTO C_CADENCE_MIDI_FILES (FILENAME, UK_ID_1, UK_ID_2, USA_PERF_AUTH_ID_1, "
            "USA_PERF_AUTH_ID_2, USA_AUTH_ID_1, USA_AUTH_ID_2, CHORD_NUM_ID_1, CHORD_NUM_ID_2, "
            "MAJOR, MELODY, XML_BLOB, IS_PIANO) VALUES ('%s', %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, x'%s', 0);"
            % (name, uk, uk2, pa, pa2, au, au2, num, num2, 1 if major else 0, 1 if melody else 0,
               document(chords).hex().upper()))


def rows():
    import random
    none = (-1, -1, -1, -1)
    out = ['/* Each kind alone in C major and C minor, two voicings of each. */']
    for kind, ids, modes in KINDS:
        for mode, versions in modes.items():
            for version, chords in enumerate(versions, 1):
                check(kind, chords)
                out.append(row('cad_%s_%s_%d.xml' % (mode, kind, version), ids, none, mode == 'major', False, chords))
    out += ['', '/* Each kind ending a four-bar phrase, two versions of each. */']
    for kind, ids, modes in KINDS:
        for mode in modes:
            for version in (0, 1):
                rng = random.Random('%s-%s-%d' % (kind, mode, version))
                chords = phrase(mode, kind, version, rng)
                out.append(row('cad_%s_%s_melody_%d.xml' % (mode, kind, version + 1), ids, none,
                               mode == 'major', True, chords))
    out += ['', '/* Each kind closing the first phrase of eight bars, before each of the three final cadences. */']
    for kind, ids, modes in KINDS:
        for mode in modes:
            for final in FINALS:
                rng = random.Random('%s-%s-%s' % (kind, mode, final))
                first = phrase(mode, kind, 0, rng)
                second = phrase(mode, final, 1, rng, start=first[-1])
                out.append(row('cad_%s_%s_then_%s.xml' % (mode, kind, final), ids, KINDS_BY_NAME[final][0],
                               mode == 'major', True, first + second))
    return out


# ---- Song forms: short pieces in binary, ternary, rondo, AABA and theme and
# variations form, each section on its own track and channel (A 1, B 2, C 3;
# theme 1, variations 2 to 4), four-bar sections of melody over a bass and
# chords. B and C lie in related keys and come home at their cadence.

sys.path.insert(0, HERE)
import make_generator_content as gen  # noqa: E402

Q = 240  # ticks per crotchet
# metre: (num, den, time-signature code, beats per bar, ticks per beat, melody rhythms per bar)
METRES = {
    '2_4': (2, 4, 6, 2, Q, [[Q, Q], [Q // 2, Q // 2, Q], [Q, Q // 2, Q // 2]]),
    '3_4': (3, 4, 7, 3, Q, [[Q, Q, Q], [2 * Q, Q], [Q, Q // 2, Q // 2, Q]]),
    '4_4': (4, 4, 8, 4, Q, [[Q, Q, Q, Q], [2 * Q, Q, Q], [Q, Q // 2, Q // 2, 2 * Q]]),
    '6_8': (6, 8, 20, 2, 3 * Q // 2, [[Q, Q // 2, Q, Q // 2], [3 * Q // 2, 3 * Q // 2], [Q // 2] * 3 + [3 * Q // 2]]),
}
MAJOR_STEPS = [0, 2, 4, 5, 7, 9, 11]
MINOR_STEPS = [0, 2, 3, 5, 7, 8, 11]
# Scale degrees (0-based) of the chord roots of a section's four bars.
PLANS = {'home': [0, 3, 4, 0], 'away': [0, 4, 4, 0]}


def scale_note(tonic, steps, degree, base=60):
    octave, d = divmod(degree, 7)
    return base + tonic + 12 * octave + steps[d]


def section(rng, metre, tonic, minor, register, rhythm_kind, channel, away=None):
    """One four-bar section: melody and accompaniment as (tick, length, channel, note, velocity)."""
    num, den, code, beats, beat, rhythms = METRES[metre]
    bar = beats * beat
    steps = MINOR_STEPS if minor else MAJOR_STEPS
    notes = []
    degree = rng.choice([2, 4, 7])
    for b in range(4):
        # Bars 1 and 2 of a contrasting section lie in its related key.
        key_tonic, key_steps = (away if away and b < 2 else (tonic, steps))
        root = PLANS['away' if away else 'home'][b]
        if b == 3:
            root = 0
        chord_degrees = [root, root + 2, root + 4]
        rhythm = rhythms[rhythm_kind % len(rhythms)] if b < 3 else [bar]
        if rhythm_kind >= 3 and b < 3:
            rhythm = [beat // 2] * (bar // (beat // 2))
        t0 = b * bar
        t = t0
        for i, length in enumerate(rhythm):
            if i == 0 or b == 3:
                # A chord tone near the last note; the last bar ends on the tonic.
                targets = [0, 7] if b == 3 else [d + 7 * o for d in chord_degrees for o in (0, 1)]
                degree = min(targets, key=lambda d: (abs(d - degree), rng.random()))
            else:
                degree += rng.choice([-1, 1, 1, -1, 2, -2]) if abs(degree - 4) < 4 else (-1 if degree > 4 else 1)
            degree = max(0, min(10, degree))
            notes.append((t, length, channel, scale_note(key_tonic, key_steps, degree, 60 + 12 * register), 92))
            t += length
        # Bass on the downbeat, chord on the other beats.
        bass = scale_note(key_tonic, key_steps, root % 7, 36)
        notes.append((t0, beat, channel, bass, 78))
        for k in range(1, beats if b < 3 else 1):
            for d in chord_degrees:
                notes.append((t0 + k * beat, beat, channel, scale_note(key_tonic, key_steps, d % 7, 48), 62))
        if b == 3:
            for d in chord_degrees:
                notes.append((t0, bar, channel, scale_note(key_tonic, key_steps, d % 7, 48), 62))
    return notes, 4 * bar


FORMS = [(0, 'binary', 'AB'), (1, 'ternary', 'ABA'), (2, 'rondo', 'ABACA'), (3, 'aaba', 'AABA'),
         (4, 'themevar', 'TVWX')]


def form_piece(form_num, letters, metre, seed):
    import random
    rng = random.Random(seed)
    num, den, code = METRES[metre][:3]
    tonic = rng.choice([0, 2, 5, 7])  # C, D, F or G major
    dominant = ((tonic + 7) % 12, MAJOR_STEPS)
    relative = ((tonic + 9) % 12, MINOR_STEPS)
    subdominant = ((tonic + 5) % 12, MAJOR_STEPS)
    sections = {}
    seeds = {c: rng.random() for c in 'ABC'}
    for letter in set(letters):
        r = random.Random(seeds.get(letter, seeds['A']))
        if letter == 'A' or letter == 'T':
            sections[letter] = dict(channel=1, minor=False, register=0, rhythm=0, away=None, rng=seeds['A'])
        elif letter == 'B':
            sections[letter] = dict(channel=2, minor=False, register=0, rhythm=1,
                                    away=dominant if form_num != 1 else relative, rng=seeds['B'])
        elif letter == 'C':
            sections[letter] = dict(channel=3, minor=False, register=0, rhythm=2, away=subdominant, rng=seeds['C'])
        elif letter == 'V':  # variation 1: rhythm
            sections[letter] = dict(channel=2, minor=False, register=0, rhythm=3, away=None, rng=seeds['A'])
        elif letter == 'W':  # variation 2: mode
            sections[letter] = dict(channel=3, minor=True, register=0, rhythm=0, away=None, rng=seeds['A'])
        else:  # variation 3: register
            sections[letter] = dict(channel=4, minor=False, register=1, rhythm=1, away=None, rng=seeds['A'])
    tracks = {1: [], 2: [], 3: [], 4: []}
    t = 0
    for letter in letters:
        spec = sections[letter]
        notes, length = section(random.Random(spec['rng']), metre, tonic, spec['minor'], spec['register'],
                                spec['rhythm'], spec['channel'], spec['away'])
        for start, dur, ch, n, vel in notes:
            gen.note(tracks[ch], t + start, dur - 10, ch, n, vel)
        t += length
    used = [tracks[c] for c in (1, 2, 3, 4) if tracks[c] or c <= max(s['channel'] for s in sections.values())]
    return gen.smf(used, num, den, 96 if den == 4 else 72), code


def form_rows():
    out = ['', '/* Song forms: four or more examples of each classical form, one in each metre and a second 4/4. */']
    for form_num, name, letters in FORMS:
        for i, metre in enumerate(['2_4', '3_4', '4_4', '6_8', '4_4']):
            blob, code = form_piece(form_num, letters, metre, '%s-%s-%d' % (name, metre, i))
            out.append("INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, IS_JAZZ, FORM_NUM, TIME_SIG, MIDI_BLOB) "
                       "VALUES ('form_%s_%s_%d.mid', 0, %d, %d, x'%s');"
                       % (name, metre, i + 1, form_num, code, blob.hex().upper()))
    return out


def main():
    text = ['/* Written by tools/generators/make_harmony_topics_content.py: change the script, not this file. */',
            '/* Recorded cadences in C major and C minor, soprano and alto above tenor and bass. */', '']
    text += rows()
    text += form_rows()
    text += ['', 'COMMIT;', '']
    with open(OUT, 'w') as f:
        f.write('\n'.join(text))
    return 0


if __name__ == '__main__':
    sys.exit(main())
