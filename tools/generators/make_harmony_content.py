#!/usr/bin/env python3
"""Writes database/sql/content/260_harmony.sql: the four-part harmony tables.
Each chord is given as root, quality and inversion; its scale degrees, labels,
constructions (doublings), pure construction and applied pairs are derived
here. Run from the source root after changing the tables below."""

import os
import sys

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'database', 'sql', 'content', '260_harmony.sql')

# Semitones of the degrees above the tonic: major and harmonic minor (the
# minor key of the program spells degree 7 as the leading note).
SCALE = {1: [0, 2, 4, 5, 7, 9, 11], 2: [0, 2, 3, 5, 7, 8, 11]}

# Quality -> semitones of the chord tones above the root (root, 3rd, 5th, 7th).
QUALITY = {
    'maj': (0, 4, 7), 'min': (0, 3, 7), 'dim': (0, 3, 6), 'aug': (0, 4, 8),
    'dom7': (0, 4, 7, 10), 'maj7': (0, 4, 7, 11), 'min7': (0, 3, 7, 10),
    'hdim7': (0, 3, 6, 10), 'dim7': (0, 3, 6, 9),
}
ROMAN = ['I', 'II', 'III', 'IV', 'V', 'VI', 'VII']
FIG_TRIAD = ['', '6', '6|4']
FIG_SEVENTH = ['7', '6|5', '4|3', '4|2']
LETTER = ['', 'b', 'c', 'd']
INV_NAME = ['root position', 'first inversion', 'second inversion', 'third inversion']

# Modes: 'b' both, 'M' major only, 'm' minor only.
# (number, mode, root degree, root accidental in the mode's scale, quality,
#  inversion, root chord, groups, flags, advanced, name)
# flags: S standalone, T sequence start, I sequence internal, D dim 5th allowed
CHORDS = []


def chord(num, mode, root, acc, quality, inv, rootnum, groups=(0, 0), flags='', advanced=False, name='',
          sym=None):
    CHORDS.append(dict(num=num, mode=mode, root=root, acc=acc, quality=quality, inv=inv, rootnum=rootnum,
                       groups=groups, flags=flags, advanced=advanced, name=name, sym=sym))


# Diatonic triads (the minor forms from the harmonic minor scale).
TRIAD_NAMES = ['Tonic', 'Supertonic', 'Mediant', 'Subdominant', 'Dominant', 'Submediant', 'Leading note']
MAJ_Q = ['maj', 'min', 'min', 'maj', 'maj', 'min', 'dim']
MIN_Q = ['min', 'dim', 'aug', 'min', 'maj', 'maj', 'dim']
TRIAD_USE = {
    # number: (groups, flags)
    1: ((1, 0), 'ST'), 2: ((1, 0), 'ST'), 3: ((2, 0), 'TI'),
    4: ((3, 0), 'ST'), 5: ((3, 0), 'ST'), 6: ((0, 0), ''),
    7: ((5, 0), 'ST'), 8: ((5, 0), 'ST'), 9: ((0, 0), ''),
    10: ((3, 0), 'ST'), 11: ((3, 0), 'ST'), 12: ((1, 0), 'I'),
    13: ((2, 0), 'ST'), 14: ((2, 0), 'ST'), 15: ((2, 0), 'I'),
    16: ((4, 0), 'ST'), 17: ((4, 0), 'ST'), 18: ((0, 0), ''),
    19: ((0, 0), ''), 20: ((2, 0), 'ST'), 21: ((0, 0), ''),
}
for d in range(7):
    for inv in range(3):
        n = d * 3 + inv + 1
        groups, flags = TRIAD_USE[n]
        mode = 'M' if d == 2 else 'b'   # the augmented mediant of harmonic minor is left out
        if d == 6 or d == 1:
            flags += ''
        chord(n, mode, d + 1, 0, None, inv, d * 3 + 1, groups, flags + ('D' if d == 6 else ''),
              name='%s triad, %s' % (TRIAD_NAMES[d], INV_NAME[inv]))
# Sevenths on ii, IV and V.
for base, deg, rootnum, groups, name, use in ((22, 2, 4, (3, 0), 'Supertonic seventh', 'ST'),
                                                (26, 4, 10, (3, 0), 'Subdominant seventh', 'ST'),
                                                (30, 5, 13, (2, 0), 'Dominant seventh', 'STD')):
    for inv in range(4):
        flags = use
        if base == 26 and inv == 3:
            flags, g = '', (0, 0)
        else:
            g = groups
        chord(base + inv, 'b', deg, 0, 'seventh', inv, rootnum, g, flags, name='%s, %s' % (name, INV_NAME[inv]))

# Major-key chords.
for inv in range(4):
    chord(34 + inv, 'M', 7, 0, 'hdim7', inv, 19, (2, 0) if inv < 3 else (0, 0), 'STD' if inv < 3 else '',
          True, 'Leading note half-diminished seventh, %s' % INV_NAME[inv])
for inv in range(4):
    chord(96 + inv, 'M', 7, 0, 'dim7', inv, 19, (2, 0) if inv < 3 else (0, 0), 'STD' if inv < 3 else '',
          True, 'Leading note diminished seventh, %s' % INV_NAME[inv])
chord(69, 'M', 1, 0, 'aug', 0, 1, advanced=True, name='Tonic augmented triad, root position')
chord(70, 'M', 1, 0, 'aug', 1, 1, advanced=True, name='Tonic augmented triad, first inversion')
chord(71, 'M', 5, 0, 'aug', 0, 13, advanced=True, name='Dominant augmented triad, root position')
chord(72, 'M', 5, 0, 'aug', 1, 13, advanced=True, name='Dominant augmented triad, first inversion')
# Mixture: chords borrowed from the tonic minor.
MIXTURE = [(73, 1, 0, 'min', 3, 1, (1, 0), 'Mixture tonic'),
           (76, 2, 0, 'dim', 3, 4, (3, 0), 'Mixture supertonic'),
           (79, 4, 0, 'min', 3, 10, (3, 0), 'Mixture subdominant'),
           (82, 6, -1, 'maj', 3, 16, (4, 0), 'Mixture submediant'),
           (85, 7, -1, 'maj', 3, 19, (5, 0), 'Mixture flattened leading note triad')]
for base, deg, acc, q, count, rootnum, groups, name in MIXTURE:
    for inv in range(count):
        use = groups if inv < 2 and base != 76 else (0, 0)
        flags = 'ST' if inv < 2 and base != 76 else ''
        chord(base + inv, 'M', deg, acc, q, inv, rootnum, use, flags, True, '%s, %s' % (name, INV_NAME[inv]))
for base, deg, q, rootnum, name in ((88, 2, 'hdim7', 4, 'Mixture supertonic seventh'),
                                    (92, 4, 'min7', 10, 'Mixture subdominant seventh')):
    for inv in range(4):
        use = (3, 0) if inv < 3 else (0, 0)
        chord(base + inv, 'M', deg, 0, q, inv, rootnum, use, 'ST' if inv < 3 else '', True,
              '%s, %s' % (name, INV_NAME[inv]))
for inv in range(4):
    chord(110 + inv, 'M', 1, 0, 'maj7', inv, 1, name='Tonic major seventh, %s' % INV_NAME[inv], advanced=True)
    chord(114 + inv, 'M', 3, 0, 'min7', inv, 7, name='Mediant seventh, %s' % INV_NAME[inv], advanced=True)
for inv in range(3):
    chord(149 + inv, 'M', 3, -1, 'maj', inv, 7, name='Flattened mediant, %s' % INV_NAME[inv], advanced=True)

# Minor-key chords.
for inv in range(3):
    chord(38 + inv, 'm', 1, 0, 'maj', inv, 1, (1, 0) if inv < 2 else (0, 0), 'ST' if inv == 0 else '',
          inv > 0, 'Major tonic, %s' % INV_NAME[inv])
    chord(41 + inv, 'm', 5, 0, 'min', inv, 13, (5, 0) if inv == 1 else (0, 0), 'ST' if inv == 1 else '',
          True, 'Minor dominant, %s' % INV_NAME[inv])
    chord(44 + inv, 'm', 7, -1, 'maj', inv, 19, (5, 0) if inv < 2 else (0, 0), 'ST' if inv < 2 else '',
          inv > 1, 'Flattened leading note triad, %s' % INV_NAME[inv])
    chord(47 + inv, 'm', 4, 0, 'maj', inv, 10, (3, 0) if inv < 2 else (0, 0), 'ST' if inv < 2 else '',
          inv > 1, 'Major subdominant, %s' % INV_NAME[inv])
    chord(50 + inv, 'm', 2, 0, 'min', inv, 4, (3, 0) if inv < 2 else (0, 0), 'ST' if inv < 2 else '',
          inv > 1, 'Minor supertonic, %s' % INV_NAME[inv])
    chord(104 + inv, 'm', 3, 0, 'maj', inv, 7, name='Mediant (major), %s' % INV_NAME[inv], advanced=True)
for inv in range(4):
    chord(53 + inv, 'm', 2, 0, 'min7', inv, 4, name='Minor supertonic seventh, %s' % INV_NAME[inv], advanced=True)
    chord(100 + inv, 'm', 7, 0, 'dim7', inv, 19, (2, 0) if inv < 3 else (0, 0), 'STD' if inv < 3 else '',
          True, 'Leading note diminished seventh, %s' % INV_NAME[inv])
    chord(118 + inv, 'm', 3, 0, 'maj7', inv, 7, name='Mediant major seventh, %s' % INV_NAME[inv], advanced=True)
    chord(133 + inv, 'm', 1, 0, 'min7', inv, 1, name='Tonic minor seventh, %s' % INV_NAME[inv], advanced=True)
    chord(137 + inv, 'm', 6, 0, 'maj7', inv, 16, name='Submediant major seventh, %s' % INV_NAME[inv], advanced=True)
    chord(141 + inv, 'm', 4, 0, 'dom7', inv, 10, name='Major subdominant seventh, %s' % INV_NAME[inv],
          advanced=True)
    chord(145 + inv, 'm', 7, -1, 'dom7', inv, 19, name='Flattened leading note seventh, %s' % INV_NAME[inv],
          advanced=True)

# Neapolitan and augmented sixths: (number, mode, notes from the bass, label, name, groups, flags)
# Notes are (degree, accidental) in the mode's scale.
SPECIAL = []
for mode, base, flat6, flat3 in (('m', 57, 0, 0), ('M', 60, -1, -1)):
    n_root, n_third, n_fifth = (2, -1), (4, 0), (6, flat6)
    SPECIAL.append((base, mode, [n_root, n_third, n_fifth], 0, 'N', 'Neapolitan', (0, 0), ''))
    SPECIAL.append((base + 1, mode, [n_third, n_fifth, n_root], 1, 'N', 'Neapolitan sixth', (3, 0), 'ST'))
    SPECIAL.append((base + 2, mode, [n_fifth, n_root, n_third], 2, 'N', 'Neapolitan, second inversion', (0, 0), ''))
for mode, base, flat6, flat3 in (('m', 63, 0, 0), ('M', 66, -1, -1)):
    six, one, sharp4, two, three = (6, flat6), (1, 0), (4, 1), (2, 0), (3, flat3)
    SPECIAL.append((base, mode, [six, one, sharp4], 1, 'It', 'Italian sixth', (0, 0), ''))
    SPECIAL.append((base + 1, mode, [six, one, two, sharp4], 2, 'Fr', 'French sixth', (0, 0), ''))
    SPECIAL.append((base + 2, mode, [six, one, three, sharp4], 3, 'Ger', 'German sixth', (0, 0), ''))

# --------------------------------------------------------------------------


def tones(c, ton):
    """Scale degrees (degree, accidental) of the chord from the root up."""
    q = c['quality']
    deg = c['root']
    if q is None:
        q = (MAJ_Q if ton == 1 else MIN_Q)[deg - 1]
    elif q == 'seventh':
        triad = (MAJ_Q if ton == 1 else MIN_Q)[deg - 1]
        q = {'maj': 'maj7' if deg in (1, 4) else 'dom7', 'min': 'min7', 'dim': 'hdim7'}[triad]
        if ton == 1 and deg == 4:
            q = 'maj7'
        if ton == 2 and deg == 4:
            q = 'min7'
        if deg == 5:
            q = 'dom7'
    scale = SCALE[ton]
    root_semi = scale[deg - 1] + c['acc']
    out = []
    for i, semis in enumerate(QUALITY[q]):
        d = (deg - 1 + 2 * i) % 7 + 1
        want = (root_semi + semis) % 12
        acc = (want - scale[d - 1] + 6) % 12 - 6
        out.append((d, acc))
    return out, q


def chord_mode_tonality(mode):
    return 1 if mode in ('b', 'M') else 2


LEADING = (7, 0)


def constructions(notes_from_root, inv, ton, quality):
    """(ranking, [four notes]) lists; the first of ranking 1 is conventional."""
    r = notes_from_root
    bass = r[inv]
    out = []
    if len(r) == 4:
        out.append((1, list(r)))
        if inv == 0:
            out.append((2, [r[0], r[0], r[1], r[3]]))
        return out
    root, third, fifth = r
    dim = quality in ('dim',)
    aug = quality == 'aug'
    if dim:
        out.append((1, [root, third, third, fifth]))
        if root != LEADING:
            out.append((2, [root, root, third, fifth]))
        if fifth != LEADING:
            out.append((2, [root, third, fifth, fifth]))
        return out
    if inv == 0:
        out.append((1, [root, root, third, fifth]))
        if third != LEADING:
            out.append((2, [root, third, third, fifth]))
        out.append((2, [root, third, fifth, fifth]) if not aug else (3, [root, third, fifth, fifth]))
        out.append((3, [root, root, root, third]))
    elif inv == 1:
        out.append((1, [root, root, third, fifth]))
        out.append((1, [root, third, fifth, fifth]))
        if third != LEADING:
            out.append((2, [root, third, third, fifth]))
    else:
        out.append((1, [root, third, fifth, fifth]))
        out.append((3, [root, root, third, fifth]))
    # never double the leading note
    return [(k, n) for k, n in out if n.count(LEADING) < 2]


def label_roman(deg, acc, quality, ton):
    base = ROMAN[deg - 1]
    prefix = {-1: 'b', 1: '#', 0: ''}[acc] if ton == 1 else {-1: 'b', 1: '#', 0: ''}[acc]
    lower = quality in ('min', 'dim', 'min7', 'hdim7', 'dim7')
    text = base.lower() if lower else base
    return prefix + text


def labels(c, ton):
    """(sym1, sym2, txt1, txt2) of a chord in a tonality."""
    notes, q = tones(c, ton)
    seventh = len(notes) == 4
    roman = label_roman(c['root'], c['acc'] if ton == 1 or c['mode'] != 'b' else 0, q, ton)
    # in minor the chromatic roots relative to natural minor read as written
    if ton == 2 and c['root'] == 7 and c['acc'] == -1:
        roman = 'VII'
    if ton == 2 and c['root'] == 3 and c['acc'] == 0 and c['num'] in range(104, 107):
        roman = 'III'
    if ton == 1 and c['root'] == 3 and c['acc'] == -1:
        roman = 'bIII'
    if ton == 1 and c['root'] == 6 and c['acc'] == -1:
        roman = 'bVI'
    if ton == 1 and c['root'] == 7 and c['acc'] == -1:
        roman = 'bVII'
    sym_q = {'dim': '°', 'hdim7': 'ø', 'dim7': '°', 'aug': '+'}.get(q, '')
    txt_q = {'dim': 'o', 'hdim7': 'h', 'dim7': 'o', 'aug': '+'}.get(q, '')
    figs = FIG_SEVENTH[c['inv']] if seventh else FIG_TRIAD[c['inv']]
    maj7 = q == 'maj7'
    if seventh and maj7:
        figs = ['maj7', 'maj6|5', 'maj4|3', 'maj4|2'][c['inv']]
        figs = ['M7', '6|5', '4|3', '4|2'][c['inv']]
    fig1 = ('|' + figs) if figs else ''
    sym1 = roman + sym_q + fig1
    txt1 = roman + txt_q + fig1
    seven = '7' if seventh else ''
    sym2 = roman + sym_q + seven + LETTER[c['inv']]
    txt2 = roman + txt_q + seven + LETTER[c['inv']]
    return sym1, sym2, txt1, txt2


def special_labels(code, inv, fig):
    if code == 'N':
        f = FIG_TRIAD[inv]
        return ('N' + ('|' + f if f else ''), 'N' + LETTER[inv], 'N' + ('|' + f if f else ''), 'N' + LETTER[inv])
    figs = {'It': '6', 'Fr': '4|3', 'Ger': '6|5'}[code]
    return (code + '|' + figs, code + '6', code + '|' + figs, code + '6')


def bass_move_ok(a, b, ton):
    """Whether the bass can move from degree a to degree b by an interval the rules allow."""
    sa = SCALE[ton][a[0] - 1] + a[1]
    sb = SCALE[ton][b[0] - 1] + b[1]
    up = (sb - sa) % 12
    for semis, lower, higher in ((up, a, b), (12 - up if up else 0, b, a)):
        steps = (higher[0] - lower[0]) % 7
        if semis in (0, 1, 2, 5, 7, 12):
            return True
        if semis == 3 and steps != 1:
            return True
        if semis == 4 and steps != 3:
            return True
        if semis == 8 and steps != 4:
            return True
        if semis == 9 and steps != 6:
            return True
    return False


def q(s):
    return "'" + s.replace("'", "''") + "'"


def b(v):
    return '1' if v else '0'


def pad4(notes):
    notes = list(notes) + [(0, 0)] * (4 - len(notes))
    return notes[:4]


def cons_cols(notes):
    n = pad4(notes)
    return ', '.join('%d, %d' % (d, a) for d, a in n)


def main():
    out = ['/* Supplied four-part harmony tables. Written by',
           '   tools/generators/make_harmony_content.py: change the script, not this file. */', '']
    chords = {}
    cols = ('CHORD_NUM, GROUP_NUM_1, GROUP_NUM_2, CHORD_NAME_BASE, CHORD_NAME_1, CHORD_NAME_2, ROOT_CHORD_NUM, '
            'MAJOR, MINOR, BASS, BASS_ACC, ROOT, ROOT_ACC, INVERSION, SEVENTH, SEQUENCE_START, SEQUENCE_INT, '
            'STANDALONE, ADVANCED, ALLOW_DIM5_MAJOR, ALLOW_DIM5_MINOR, CS_SYM_1_MAJ, CS_SYM_2_MAJ, CS_TXT_1_MAJ, '
            'CS_TXT_2_MAJ, CS_SYM_1_MIN, CS_SYM_2_MIN, CS_TXT_1_MIN, CS_TXT_2_MIN')
    cons_rows = []
    pure_rows = []
    for c in CHORDS:
        major = c['mode'] in ('b', 'M')
        minor = c['mode'] in ('b', 'm')
        ton = 1 if major else 2
        notes, qual = tones(c, ton)
        lab = {1: ('', '', '', ''), 2: ('', '', '', '')}
        for t in (1, 2):
            if (t == 1 and major) or (t == 2 and minor):
                lab[t] = labels(c, t)
        # the minor dominant is also offered among a major key's borrowed
        # chords (the chord palette's full mode), so it has a name there
        if c['num'] in (41, 42, 43):
            lab[1] = labels(c, 1)
        bass = notes[c['inv']]
        root = notes[0]
        seventh = len(notes) == 4
        chords[c['num']] = dict(c, major=major, minor=minor, notes=notes, bass=bass, seventh=seventh)
        f = c['flags']
        dim5 = 'D' in f
        out.append('INSERT INTO C_CHOPRO_CHORD (%s) VALUES (%d, %d, %d, %s, %s, %s, %d, %s, %s, %d, %d, %d, %d, %d, '
                   '%s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s);'
                   % (cols, c['num'], c['groups'][0], c['groups'][1], q(c['name'].replace(', root position', '')), q(lab[ton][0].replace('|', '')),
                      q(lab[ton][1]), c['rootnum'], b(major), b(minor), bass[0], bass[1], root[0], root[1], c['inv'],
                      b(seventh), b('T' in f), b('I' in f), b('S' in f), b(c['advanced']), b(dim5 and major),
                      b(dim5 and minor), q(lab[1][0]), q(lab[1][1]), q(lab[1][2]), q(lab[1][3]), q(lab[2][0]),
                      q(lab[2][1]), q(lab[2][2]), q(lab[2][3])))
        ranked = constructions(notes, c['inv'], ton, qual)
        for v, (rank, ns) in enumerate(ranked, start=1):
            cons_rows.append((c['num'], v, rank, True, ns))
        # a doubled leading note is kept as an invalid construction
        if LEADING in notes and len(notes) == 3:
            cons_rows.append((c['num'], len(ranked) + 1, 4, False, [LEADING, LEADING] + [n for n in notes
                                                                                       if n != LEADING][:2]))
        order = notes[c['inv']:] + notes[:c['inv']]
        pure_rows.append((c['num'], order))
    for num, mode, ns, inv, code, name, groups, flags in SPECIAL:
        major = mode == 'M'
        minor = not major
        lab = special_labels(code, inv, None)
        labs = {1: lab if major else ('', '', '', ''), 2: lab if minor else ('', '', '', '')}
        bass = ns[0]
        root = ns[0] if code != 'N' else (2, -1)
        chords[num] = dict(num=num, major=major, minor=minor, notes=ns, bass=bass, seventh=False, groups=groups,
                           flags=flags, advanced=True, rootnum=num)
        out.append('INSERT INTO C_CHOPRO_CHORD (%s) VALUES (%d, %d, %d, %s, %s, %s, %d, %s, %s, %d, %d, %d, %d, %d, '
                   '0, %s, 0, %s, 1, 0, 0, %s, %s, %s, %s, %s, %s, %s, %s);'
                   % (cols, num, groups[0], groups[1], q(name), q(lab[0].replace('|', '')), q(lab[1]),
                      num - inv if code == 'N' else num, b(major), b(minor), bass[0], bass[1], root[0], root[1],
                      inv if code == 'N' else 0, b('T' in flags), b('S' in flags), q(labs[1][0]), q(labs[1][1]),
                      q(labs[1][2]), q(labs[1][3]), q(labs[2][0]), q(labs[2][1]), q(labs[2][2]), q(labs[2][3])))
        if len(ns) == 3:
            cons_rows.append((num, 1, 1, True, [ns[0], ns[0], ns[1], ns[2]] if code == 'N' else
                              [ns[0], ns[1], ns[1], ns[2]]))
            cons_rows.append((num, 2, 2, True, [ns[0], ns[1], ns[2], ns[2]]))
        else:
            cons_rows.append((num, 1, 1, True, list(ns)))
        pure_rows.append((num, ns))
    out.append('')
    for num, v, rank, valid, ns in cons_rows:
        out.append('INSERT INTO C_CHOPRO_CHORD_CONS (CHORD_NUM, VOICING_NUM, LESSONS_OCTAVE_ADJUST, RANKING, VALID, '
                   'NOTE_1, NOTE_1_ACC, NOTE_2, NOTE_2_ACC, NOTE_3, NOTE_3_ACC, NOTE_4, NOTE_4_ACC) '
                   'VALUES (%d, %d, 0, %d, %s, %s);' % (num, v, rank, b(valid), cons_cols(ns)))
    for num, ns in pure_rows:
        out.append('INSERT INTO C_CHOPRO_CHORD_CONS_PURE (CHORD_NUM, LESSONS_OCTAVE_ADJUST, NOTE_1, NOTE_1_ACC, '
                   'NOTE_2, NOTE_2_ACC, NOTE_3, NOTE_3_ACC, NOTE_4, NOTE_4_ACC) VALUES (%d, 0, %s);'
                   % (num, cons_cols(ns)))
    out.append('')

    # The harmonic-minor chord and its natural-minor counterpart name one answer.
    for a, bb in ((13, 41), (14, 42), (15, 43), (1, 38), (10, 47), (11, 48), (4, 50), (5, 51)):
        out.append('INSERT INTO C_CHOPRO_CHORD_EQUIV (CHORD_NUM_1, CHORD_NUM_2) VALUES (%d, %d);' % (a, bb))
    out.append('')

    used = [n for n, c in sorted(chords.items()) if any(x in c['flags'] for x in 'STI')]
    # Same harmony on a weak then a strong beat reads as a syncopation.
    pairs = set()
    for a in used:
        for bnum in used:
            if a != bnum and chords[a]['rootnum'] == chords[bnum]['rootnum'] and a != 3 and bnum != 3:
                pairs.add((a, bnum))
    for a, bnum in sorted(pairs):
        out.append('INSERT INTO C_CHOPRO_NO_REPEAT_WS (CHORD_1, CHORD_2) VALUES (%d, %d);' % (a, bnum))
    out.append('')
    # Retrogressions: dominant harmony does not move back to the pre-dominant.
    dominant = [n for n in used if 2 in chords[n]['groups'] and n != 3]
    predominant = [n for n in used if 3 in chords[n]['groups']]
    for table, flag in (('C_CHOPRO_NO_PAIR_MAJ', 'major'), ('C_CHOPRO_NO_PAIR_MIN', 'minor')):
        rows = set()
        for a in dominant:
            for bnum in predominant:
                if chords[a][flag] and chords[bnum][flag]:
                    rows.add((a, bnum))
        # the cadential six-four moves only to the dominant
        for bnum in used:
            if bnum not in (13, 30, 31, 32, 33, 14) and chords[bnum][flag]:
                rows.add((3, bnum))
        # a dominant with its leading note does not move to the cadential six-four
        for a in dominant:
            if chords[a][flag] and LEADING in chords[a]['notes']:
                rows.add((a, 3))
        # a seventh falls by step when the harmony changes function: the next
        # chord must hold the degree below it
        for a in used:
            ca = chords[a]
            if not ca['seventh'] or not ca[flag]:
                continue
            sev = ca['notes'][3]
            below = (7 if sev[0] == 1 else sev[0] - 1)
            for bnum in used:
                cb = chords[bnum]
                if not cb[flag] or set(cb['groups']) & set(g for g in ca['groups'] if g):
                    continue
                if all(d != below for d, acc in cb['notes']):
                    rows.add((a, bnum))
        # the bass moves by no augmented or diminished interval the voice leading refuses
        ton = 1 if flag == 'major' else 2
        for a in used:
            for bnum in used:
                if a != bnum and chords[a][flag] and chords[bnum][flag] and not bass_move_ok(chords[a]['bass'],
                                                                                          chords[bnum]['bass'], ton):
                    rows.add((a, bnum))
        for a, bnum in sorted(rows):
            out.append('INSERT INTO %s (CHORD_1, CHORD_2) VALUES (%d, %d);' % (table, a, bnum))
        out.append('')

    # Group weights: (group) -> {set: weights}
    W = {
        1: {'12': (20, 80), '13': (25, 75), '123': (10, 35, 55), '124': (10, 55, 35), '1234': (8, 25, 42, 25),
            '12345': (6, 22, 36, 22, 14)},
        2: {'12': (80, 20), '13': (100, 0), '123': (80, 15, 5), '124': (65, 10, 25), '1234': (62, 10, 3, 25),
            '12345': (58, 10, 3, 24, 5)},
        3: {'12': (25, 75), '13': (40, 60), '123': (10, 75, 15), '124': (15, 70, 15), '1234': (8, 72, 12, 8),
            '12345': (6, 68, 12, 8, 6)},
        4: {'12': (40, 60), '13': (30, 70), '123': (10, 35, 55), '124': (15, 60, 25), '1234': (5, 25, 60, 10),
            '12345': (5, 20, 55, 8, 12)},
        5: {'12': (50, 50), '13': (50, 50), '123': (20, 25, 55), '124': (20, 30, 50), '1234': (10, 15, 30, 45),
            '12345': (5, 10, 30, 45, 10)},
    }
    for num in used:
        for g in chords[num]['groups']:
            if g == 0:
                continue
            w = W[g]
            vals = list(w['12']) + list(w['13']) + list(w['123']) + list(w['124']) + list(w['1234']) + \
                list(w['12345'])
            out.append('INSERT INTO C_CHOPRO_CHORD_GROUP_PERC (CHORD_NUM, GROUP_NUM, G_1_12, G_2_12, G_1_13, G_3_13, '
                       'G_1_123, G_2_123, G_3_123, G_1_124, G_2_124, G_4_124, G_1_1234, G_2_1234, G_3_1234, '
                       'G_4_1234, G_1_12345, G_2_12345, G_3_12345, G_4_12345, G_5_12345) VALUES (%d, %d, %s);'
                       % (num, g, ', '.join(str(v) for v in vals)))
    out.append('')

    # Sequences: (number, cadence, mode, strong, weak, chords, [(position, voice, text)])
    SEQ = [
        (1, 1, 'b', 1, 1, [13, 1], [(0, 3, '71')]),
        (2, 1, 'b', 1, 1, [30, 1], [(0, 3, '21')]),
        (3, 1, 'b', 1, 0, [3, 13, 1], [(0, 3, '321')]),
        (4, 1, 'b', 1, 0, [3, 30, 1], [(0, 3, '321')]),
        (5, 2, 'b', 1, 1, [13, 1], [(0, 3, '23')]),
        (6, 2, 'b', 1, 1, [30, 1], [(0, 3, '43')]),
        (7, 2, 'b', 1, 0, [3, 13, 1], [(0, 3, '323')]),
        (8, 2, 'b', 1, 0, [3, 30, 1], [(0, 3, '343')]),
        (9, 3, 'b', 1, 1, [10, 1], [(0, 3, '11')]),
        (10, 3, 'b', 1, 1, [10, 1], [(0, 3, '65')]),
        (11, 4, 'b', 1, 1, [13, 16], [(0, 3, '71')]),
        (12, 4, 'b', 1, 1, [30, 16], []),
        (13, 5, 'b', 1, 1, [1, 13], []),
        (14, 5, 'b', 1, 1, [5, 13], []),
        (15, 5, 'b', 1, 1, [10, 13], []),
        (16, 5, 'b', 1, 1, [16, 13], []),
        (17, 5, 'b', 1, 0, [3, 13], [(0, 3, '32')]),
        (18, 5, 'm', 1, 1, [11, 13], [(0, 3, '45')]),
        (19, 0, 'b', 1, 1, [1, 15, 2], [(0, -1, '321')]),
        (20, 0, 'b', 1, 1, [2, 15, 1], [(0, -1, '123')]),
        (21, 0, 'b', 1, 1, [1, 12, 1], [(0, -1, '343'), (0, -1, '565')]),
        (22, 0, 'b', 1, 1, [13, 30], [(0, -1, '54')]),
        (23, 0, 'b', 1, 1, [20, 1], [(0, -1, '71')]),
        (24, 0, 'b', 1, 1, [5, 3], []),
        (25, 0, 'b', 1, 1, [4, 13], []),
        (26, 0, 'b', 1, 1, [16, 5], []),
        (27, 0, 'b', 1, 1, [23, 13], []),
    ]
    for num, cad, mode, strong, weak, chs, vl in SEQ:
        out.append('INSERT INTO C_CHOPRO_SEQ (SEQUENCE_NUM, CADENCE, MAJOR, MINOR, START_BEAT_STRONG, '
                   'START_BEAT_WEAK) VALUES (%d, %d, %s, %s, %d, %d);'
                   % (num, cad, b(mode in 'bM'), b(mode in 'bm'), strong, weak))
    for num, cad, mode, strong, weak, chs, vl in SEQ:
        for pos, c in enumerate(chs):
            out.append('INSERT INTO C_CHOPRO_SEQ_L (SEQUENCE_NUM, CHORD_POSITION, CHORD_NUM, CHORD_GROUP_INDEX) '
                       'VALUES (%d, %d, %d, 0);' % (num, pos + 1, c))
    for num, cad, mode, strong, weak, chs, vl in SEQ:
        for pos, voice, text in vl:
            out.append('INSERT INTO C_CHOPRO_SEQ_VOICE (SEQUENCE_NUM, VL_POSITION, VOICE, VOICELEADING) '
                       'VALUES (%d, %d, %d, %s);' % (num, pos, voice, q(text)))
    out.append('')

    # Vocabularies: grown chord by chord, the last one holding every chord of
    # the level editor that is not advanced.
    MAJOR_ORDER = [1, 13, 10, 4, 5, 2, 14, 16, 30, 11, 3, 20, 31, 32, 33, 15, 17, 22, 23, 12, 7, 8, 24, 25, 26, 27,
                   28]
    MINOR_ORDER = [1, 13, 10, 5, 2, 14, 16, 30, 11, 3, 20, 31, 32, 33, 15, 17, 22, 23, 4, 12, 24, 25, 26, 27, 28,
                   44, 45, 47, 48, 50, 51, 38]
    MAJOR_EXTRA = [[1, 10], [1, 10, 13, 16], [1, 5, 13], [1, 2, 13, 14], [1, 4, 13, 16], [1, 10, 13, 30],
                   [1, 2, 5, 13, 16], [1, 3, 10, 13], [1, 11, 13, 16, 20], [1, 4, 10, 13, 16, 30], [1, 2, 10, 14, 13, 20],
                   [1, 5, 3, 13, 30, 16, 17]]
    MINOR_EXTRA = [[1, 10], [1, 10, 13, 16], [1, 5, 13], [1, 2, 13, 14], [1, 11, 13, 16], [1, 10, 13, 30],
                   [1, 2, 5, 13, 16], [1, 3, 10, 13], [1, 11, 13, 16, 20], [1, 10, 13, 16, 30, 47], [1, 10, 13, 44, 16],
                   [1, 5, 3, 13, 30, 16, 17]]
    vocab_rows = []
    for base, order, extra, mode in ((10000, MAJOR_ORDER, MAJOR_EXTRA, 'M'), (20000, MINOR_ORDER, MINOR_EXTRA, 'm')):
        sets = [sorted(order[:n]) for n in range(2, len(order) + 1)]
        seen = {tuple(s) for s in sets}
        extras = []
        for e in extra:
            t = tuple(sorted(e))
            if t not in seen:
                seen.add(t)
                extras.append(sorted(e))
        sets = extras[:38 - len(sets)] + sets
        if len(sets) != 38:
            sys.exit('%s vocabularies: %d, not 38' % (mode, len(sets)))
        for i, s in enumerate(sets, start=1):
            vocab_rows.append((base + i, mode, len(s) <= 4, s))
    for num, mode, repeat, s in vocab_rows:
        out.append('INSERT INTO C_CHOPRO_VOCAB (VOCAB_NUM, MAJOR, MINOR, ALLOWREPEATPAIRS) VALUES (%d, %s, %s, %s);'
                   % (num, b(mode == 'M'), b(mode == 'm'), b(repeat)))
    for num, mode, repeat, s in vocab_rows:
        for c in s:
            if c not in chords or not chords[c]['major' if mode == 'M' else 'minor']:
                sys.exit('vocabulary %d: chord %d not in the mode' % (num, c))
            out.append('INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (%d, %d);' % (num, c))
    out.append('')

    # Phrases: bar patterns per time signature (chords per bar -> rhythm).
    TS = {'2/4': (6, {1: 'M', 2: 'CC'}), '3/4': (7, {1: 'M.', 2: 'MC', 3: 'CCC'}),
          '4/4': (8, {1: 'W', 2: 'MM', 3: 'MCC', 4: 'CCCC'}), '6/8': (20, {1: 'M.', 2: 'C.C.'})}
    phrase_rows = []
    standalone_rows = []
    pnum = 0
    snum = 0
    for ts, (code, bars) in TS.items():
        most = max(bars)
        body = [bars[most], bars[2]] if most != 2 else [bars[2], bars[1]]
        # a closing bar: the arrival on the downbeat
        close = bars[1]
        # standalone exercises of one and two bars
        for text in (['|' + bars[2] + '|', '|' + bars[most] + '|'] +
                     ['|' + bars[most] + '|' + close + '|', '|' + bars[2] + '|' + bars[2] + '|',
                      '|' + bars[most] + '|' + bars[2] + '|']):
            snum += 1
            standalone_rows.append((snum, text, code))
        # standalone exercises of 4 to 10 chords
        for n in range(4, 11):
            rest = n - 1
            parts = []
            while rest > 0:
                take = min(most, rest)
                if rest - take == 1 and take > 2:
                    take -= 1
                parts.append(bars[take] if take in bars else bars[1])
                rest -= take
            snum += 1
            standalone_rows.append((snum, '|' + '|'.join(parts + [close]) + '|', code))
        # phrases: (rhythm, start, end phrase, end exercise)
        one = '|' + bars[most] + '|'
        one_b = '|' + bars[2] + '|'
        two_open = '|' + bars[most] + '|' + bars[most] + '|'
        two_close = '|' + bars[most] + '|' + close + '|'
        two_close_b = '|' + bars[2] + '|' + close + '|'
        three_close = '|' + bars[most] + '|' + bars[2] + '|' + close + '|'
        four_close = '|' + bars[most] + '|' + bars[2] + '|' + bars[most] + '|' + close + '|'
        four_open = '|' + bars[2] + '|' + bars[most] + '|' + bars[2] + '|' + bars[most] + '|'
        for text, start, endp, endx in (
                (one, 1, 0, 0), (one_b, 1, 0, 0), (two_open, 1, 0, 0), (two_open, 1, 1, 0), (two_open, 0, 1, 0),
                (two_close, 1, 1, 0), (two_close_b, 1, 1, 0),
                (four_close, 1, 1, 0), (four_open, 1, 0, 0), (three_close, 1, 1, 0),
                (one, 0, 0, 0), (one_b, 0, 0, 0), (two_open, 0, 0, 0), (two_close, 0, 1, 0),
                (two_close_b, 0, 1, 0), (four_close, 0, 1, 0),
                (two_close, 0, 0, 1), (two_close_b, 0, 0, 1), (three_close, 0, 0, 1), (four_close, 0, 0, 1),
                ('|' + bars[2] + '|' + close + '|', 0, 0, 1), ('|' + close + '|', 0, 0, 0)):
            pnum += 1
            phrase_rows.append((pnum, text, start, endp, endx, code))
    for num, text, start, endp, endx, code in phrase_rows:
        out.append('INSERT INTO C_CHOPRO_PHRASE (PHRASE_NUM, RHYTHM, START_EXERCISE, START_EXERCISE_ONLY_AURAL, '
                   'END_PHRASE, END_PHRASE_AURAL, END_EXERCISE, ANACRUSIS, TIME_SIGNATURE) '
                   'VALUES (%d, %s, %d, 0, %d, %d, %d, 0, %d);' % (num, q(text), start, endp, endp, endx, code))
    for num, text, code in standalone_rows:
        out.append('INSERT INTO C_CHOPRO_PHRASE_STANDALONE (PHRASE_NUM, RHYTHM, ANACRUSIS, TIME_SIGNATURE) '
                   'VALUES (%d, %s, 0, %d);' % (num, q(text), code))
    out.append('')

    # Applied chords: every function of the answer panel over every base.
    functions = {'M': [13, 14, 15, 30, 31, 32, 33, 19, 20, 21, 96, 97, 98, 99],
                 'm': [13, 14, 15, 30, 31, 32, 33, 19, 20, 21, 100, 101, 102, 103]}
    bases = {'M': [4, 7, 10, 13, 16], 'm': [50, 104, 10, 13, 16, 47, 41, 44]}
    pairs = {}
    for mode in ('M', 'm'):
        for base in bases[mode]:
            for fn in functions[mode]:
                flags = pairs.setdefault((base, fn), [False, False])
                flags[0 if mode == 'M' else 1] = True
    num = 500
    for (base, fn), (maj, mino) in pairs.items():
        num += 1
        out.append('INSERT INTO C_CHOPRO_CHORD_APPLIED (CHORD_NUM, CHORD_NUM_BASE, CHORD_NUM_APPLIED, MAJOR, '
                   'MINOR) VALUES (%d, %d, %d, %s, %s);' % (num, base, fn, b(maj), b(mino)))
    out.append('')
    with open(OUT, 'w', encoding='utf-8') as f:
        f.write('\n'.join(out))


if __name__ == '__main__':
    main()
