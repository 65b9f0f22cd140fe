#!/usr/bin/env python3
"""Writes database/sql/content/270_generators.sql: the melody note sets, the
melody rhythms, the rhythm fragments, the rhythm-style drum patterns and the
modulation examples. The MIDI files are built here from the drum grids and
chord progressions below. Run from the source root after changing them."""

import os
import struct
import sys

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'database', 'sql', 'content', '270_generators.sql')

# --------------------------------------------------------------------------
# Rhythm text: W M C Q S D B notes, lower case rests, '.' a dot, TTT quaver
# triplet, KKK crotchet triplet, LLL minim triplet, HH quaver duplet,
# GG semiquaver duplet. Lengths in ticks of 1024 per whole note.

VALUES = {'W': 1024, 'M': 512, 'C': 256, 'Q': 128, 'S': 64, 'D': 32, 'B': 2048}
GROUPS = {'TTT': (3, 256), 'KKK': (3, 512), 'LLL': (3, 1024), 'HH': (2, 384), 'GG': (2, 192)}


def parse(text):
    """List of (ticks, rest, tuplet) per note."""
    notes = []
    i = 0
    while i < len(text):
        c = text[i]
        done = False
        for g, (n, total) in GROUPS.items():
            if text[i:i + len(g)].upper() == g and text[i:i + len(g)] in (g, g.lower()):
                for _ in range(n):
                    notes.append((total / n, text[i].islower(), True))
                i += len(g)
                done = True
                break
        if done:
            continue
        if c.upper() in VALUES:
            notes.append((VALUES[c.upper()], c.islower(), False))
        elif c == '.':
            t, r, tu = notes[-1]
            notes[-1] = (t * 1.5, r, tu)
        elif c != ' ':
            raise ValueError('bad rhythm ' + text)
        i += 1
    return notes


def ticks(text):
    return int(round(sum(n[0] for n in parse(text))))


def q(s):
    return "'" + s.replace("'", "''") + "'"


# --------------------------------------------------------------------------
# Note sets: (number, tonality, description, [(octave, degrees)])

MAJ, HMIN, MMIN, MINPENT, MAJPENT = 1, 2, 3, 4, 5


def span(low, high, steps=7):
    """Degrees from (degree, octave) low to high inclusive."""
    out = []
    d, o = low
    while (o, d) <= (high[1], high[0]):
        out.append((o, d))
        d += 1
        if d > steps:
            d = 1
            o += 1
    return out


NOTE_SETS = []


def noteset(num, tonality, desc, low, high):
    steps = 5 if tonality in (MINPENT, MAJPENT) else 7
    NOTE_SETS.append((num, tonality, desc, span(low, high, steps)))


for base, ton, name in ((0, MAJ, 'Major'), (10, HMIN, 'Harmonic minor'), (20, MMIN, 'Melodic minor')):
    if base == 0:
        noteset(1, ton, name + ': 1 to 3', (1, 5), (3, 5))
        noteset(2, ton, name + ': 1 to 5', (1, 5), (5, 5))
        noteset(3, ton, name + ': 1 to 6', (1, 5), (6, 5))
        noteset(4, ton, name + ': 1 to 8', (1, 5), (1, 6))
        noteset(5, ton, name + ': low 5 to 5', (5, 4), (5, 5))
        noteset(6, ton, name + ': low 5 to 8', (5, 4), (1, 6))
        noteset(7, ton, name + ': low 7 to 8', (7, 4), (1, 6))
        noteset(8, ton, name + ': 1 to high 3', (1, 5), (3, 6))
        noteset(9, ton, name + ': low 5 to high 3', (5, 4), (3, 6))
        noteset(10, ton, name + ': low 5 to high 5', (5, 4), (5, 6))
    else:
        noteset(base + 1, ton, name + ': 1 to 5', (1, 5), (5, 5))
        noteset(base + 2, ton, name + ': 1 to 6', (1, 5), (6, 5))
        noteset(base + 3, ton, name + ': low 7 to 5', (7, 4), (5, 5))
        noteset(base + 4, ton, name + ': 1 to 8', (1, 5), (1, 6))
        noteset(base + 5, ton, name + ': low 5 to 5', (5, 4), (5, 5))
        noteset(base + 6, ton, name + ': low 5 to 8', (5, 4), (1, 6))
        noteset(base + 7, ton, name + ': low 7 to high 3', (7, 4), (3, 6))
        noteset(base + 8, ton, name + ': low 5 to high 5', (5, 4), (5, 6))
noteset(31, MAJPENT, 'Major pentatonic: 1 to 5', (1, 5), (5, 5))
noteset(32, MAJPENT, 'Major pentatonic: 1 to 8', (1, 5), (1, 6))
noteset(33, MAJPENT, 'Major pentatonic: low 4 to high 3', (4, 4), (3, 6))
noteset(34, MINPENT, 'Minor pentatonic: 1 to 8', (1, 5), (1, 6))
noteset(35, MAJ, 'Major: low 5 to 5, melodies over a rhythm', (5, 4), (5, 5))
noteset(36, MINPENT, 'Minor pentatonic: low 4 to high 3', (4, 4), (3, 6))
noteset(37, MINPENT, 'Minor pentatonic: 1 to 5', (1, 5), (5, 5))
noteset(38, MAJ, 'Major: two octaves, low 1 to high 1', (1, 4), (1, 6))
noteset(39, HMIN, 'Harmonic minor: two octaves, low 1 to high 1', (1, 4), (1, 6))

# --------------------------------------------------------------------------
# Melody rhythms by time signature code: regular (4) and regular end (3) bars
# by level 1 to 4, with rests and triplet quavers marked by the text itself;
# pick-up bars (1) with the ends (2) that complete them, at every level.

TS = {'2/4': 6, '3/4': 7, '4/4': 8, '2/2': 0, '3/2': 1, '3/8': 17, '6/8': 20, '9/8': 22, '12/8': 23}
BAR = {'2/4': 512, '3/4': 768, '4/4': 1024, '2/2': 1024, '3/2': 1536, '3/8': 384, '6/8': 768, '9/8': 1152,
       '12/8': 1536}

RHYTHMS = {
    '4/4': {
        4: {1: ['CCCC', 'MCC', 'CCM', 'MM', 'CMC', 'CCCc', 'CcCC'],
            2: ['QQCCC', 'CQQCC', 'CCQQC', 'QQQQCC', 'CCQQQQ', 'QQCQQC', 'QQCCc', 'CcQQC'],
            3: ['C.QCC', 'C.QC.Q', 'QQC.QC', 'QQQQQQC', 'CC.QC', 'TTTCCC', 'CTTTC.Q', 'C.QCc', 'qQCCC'],
            4: ['SSSSCCC', 'Q.SCQ.SC', 'CSSSSQQC', 'C.QSSSSC', 'Q.SQ.SQQC', 'TTTSSSSCC', 'SSSSCqQC']},
        3: {1: ['CCM', 'MM', 'W', 'M.c', 'CCCc'],
            2: ['QQCM', 'CQQM', 'QQQQM', 'M.c'],
            3: ['C.QM', 'QQC.QC', 'C.QCc', 'TTTCM'],
            4: ['SSSSCM', 'Q.SQ.SM', 'C.QSSSSC', 'TTTQQM']},
        'pickups': [('C', ['M.', 'CM']), ('QQ', ['M.', 'CM']), ('QQC', ['M']), ('CC', ['M']), ('Q', ['MC.'])],
    },
    '3/4': {
        4: {1: ['CCC', 'MC', 'CM', 'CCc', 'CcC'],
            2: ['QQCC', 'CQQC', 'CCQQ', 'QQQQC', 'QQCc'],
            3: ['C.QC', 'QQC.Q', 'QQQQQQ', 'TTTCC', 'C.Qc', 'qQCC'],
            4: ['SSSSCC', 'Q.SCC', 'CSSSSC', 'Q.SQ.SC', 'TTTSSSSC', 'SSSSCc']},
        3: {1: ['M.', 'CM', 'Mc'],
            2: ['QQM', 'M.', 'Mc'],
            3: ['C.QC', 'QQM', 'Mc', 'TTTM'],
            4: ['SSSSM', 'Q.SM', 'Mc']},
        'pickups': [('C', ['M']), ('QQ', ['M']), ('QQC', ['C']), ('Q', ['CC.'])],
    },
    '2/4': {
        4: {1: ['CC', 'M', 'Cc'],
            2: ['QQC', 'CQQ', 'QQQQ', 'QQc'],
            3: ['C.Q', 'QQQQ', 'TTTC', 'qQC'],
            4: ['SSSSC', 'Q.SC', 'SSSSQQ', 'Q.SQ.S', 'TTTSSSS', 'SSSSc']},
        3: {1: ['M', 'Cc'], 2: ['QQC', 'M', 'Cc'], 3: ['C.Q', 'QQC', 'TTTC', 'Cc'], 4: ['SSSSC', 'Q.SC', 'Cc']},
        'pickups': [('C', ['C']), ('QQ', ['C']), ('Q', ['C.'])],
    },
    '2/2': {
        4: {1: ['MM', 'W', 'CCM', 'MCC', 'Mm'],
            2: ['CCCC', 'M.C', 'CMC', 'CCM', 'CCm'],
            3: ['QQCCC', 'CQQCC', 'M.C', 'KKKM', 'CcCC'],
            4: ['QQQQCC', 'C.QCC', 'KKKCC', 'QQCQQc']},
        3: {1: ['W', 'Mm'], 2: ['CCM', 'Mm'], 3: ['QQCM', 'Mm'], 4: ['C.QM', 'KKKM', 'Mm']},
        'pickups': [('M', ['M']), ('CC', ['M']), ('C', ['M.'])],
    },
    '3/2': {
        4: {1: ['MMM', 'WM', 'MW', 'MMm'], 2: ['CCMM', 'MCCM', 'MMCC', 'CCMm'], 3: ['M.CM', 'QQCMM', 'KKKMM', 'M.Cm'],
            4: ['QQQQMM', 'C.QCCM', 'KKKCCM', 'QQQQMm']},
        3: {1: ['W.', 'Wm'], 2: ['CCW', 'Wm'], 3: ['M.CM', 'Wm'], 4: ['QQCW', 'Wm']},
        'pickups': [('M', ['W']), ('CC', ['W'])],
    },
    '3/8': {
        4: {1: ['QQQ', 'CQ', 'C.', 'QQq'], 2: ['SSQQ', 'QSSQ', 'QQSS', 'CQ', 'QqQ'],
            3: ['Q.SQ', 'SSSSQ', 'SSSSSS', 'QSSq'], 4: ['Q.SQ', 'SSQ.S', 'SSSSSS', 'SSQq']},
        3: {1: ['C.', 'Cq'], 2: ['QQQ', 'C.', 'Cq'], 3: ['SSC', 'C.', 'Cq'], 4: ['SSSSQ', 'C.', 'Cq']},
        'pickups': [('Q', ['C']), ('SS', ['C'])],
    },
    '6/8': {
        4: {1: ['C.C.', 'CQC.', 'C.CQ', 'CQCQ', 'C.c.', 'CqC.'],
            2: ['QQQC.', 'C.QQQ', 'QQQCQ', 'CQQQQ', 'QQQQQQ', 'QQqC.'],
            3: ['Q.SQC.', 'C.Q.SQ', 'QCQQQ', 'QQQQ.SQ', 'CQC.', 'qQQC.'],
            4: ['SSSSSSC.', 'Q.SQQQQ', 'SSQQQQQ', 'QSSQQ.SQ', 'SSSSSSQqQ']},
        3: {1: ['M.', 'C.C.', 'C.Cq'], 2: ['QQQC.', 'CQC.', 'C.Cq'], 3: ['Q.SQC.', 'QCC.', 'C.Cq'],
            4: ['SSSSSSC.', 'Q.SQC.', 'C.Cq']},
        'pickups': [('Q', ['C.C']), ('QQ', ['C.Q']), ('QQQ', ['C.'])],
    },
    '9/8': {
        4: {1: ['C.C.C.', 'CQC.C.', 'C.CQC.', 'C.C.c.'], 2: ['QQQC.C.', 'C.QQQC.', 'CQCQC.', 'QQQC.c.'],
            3: ['Q.SQC.CQ', 'QQQQQQC.', 'C.Q.SQC.', 'qQQC.C.'], 4: ['SSSSSSC.C.', 'Q.SQQQQC.', 'SSQQC.QQQ', 'SSSSSSC.c.']},
        3: {1: ['C.C.C.', 'M.C.', 'M.c.'], 2: ['QQQM.', 'M.c.'], 3: ['Q.SQM.', 'M.c.'], 4: ['SSSSSSM.', 'M.c.']},
        'pickups': [('Q', ['M.C']), ('QQQ', ['M.'])],
    },
    '12/8': {
        4: {1: ['C.C.C.C.', 'CQC.CQC.', 'M.C.C.', 'C.C.C.c.'],
            2: ['QQQC.QQQC.', 'CQCQCQC.', 'C.QQQC.QQQ', 'QQQC.QQQc.'],
            3: ['Q.SQC.Q.SQC.', 'QQQQQQC.C.', 'CQQQQC.C.', 'qQQC.C.C.'],
            4: ['SSSSSSC.QQQC.', 'Q.SQQQQC.C.', 'SSQQC.QQQC.', 'SSSSSSC.C.c.']},
        3: {1: ['M.M.', 'C.C.M.', 'M.C.c.'], 2: ['QQQC.M.', 'M.C.c.'], 3: ['Q.SQC.M.', 'M.C.c.'],
            4: ['SSSSSSC.M.', 'M.C.c.']},
        'pickups': [('Q', ['M.C.C']), ('QQQ', ['M.C.'])],
    },
}

# --------------------------------------------------------------------------
# Rhythm fragments: (text, tie, syncopated). Lengths are counted here in the
# beat unit of each column.

FRAGMENTS = [
    # single values
    ('W', 0, 0), ('M', 0, 0), ('M.', 0, 0), ('C', 0, 0), ('C.', 0, 0), ('Q', 0, 0), ('Q.', 0, 0), ('S', 0, 0),
    ('W.', 0, 0), ('M.C.', 0, 0),
    # one beat and two beat patterns
    ('QQ', 0, 0), ('SSSS', 0, 0), ('QSS', 0, 0), ('SSQ', 0, 0), ('Q.S', 0, 0), ('SQ.', 0, 1), ('SQS', 0, 1),
    ('DDDD', 0, 0), ('SSDDDD', 0, 0), ('DDDDSS', 0, 0), ('S.D', 0, 0),
    ('CC', 0, 0), ('C.Q', 0, 0), ('QC.', 0, 1), ('QCQ', 1, 1), ('QQC', 0, 0), ('CQQ', 0, 0), ('QQQQ', 0, 0),
    ('MM', 0, 0), ('M.C', 0, 0), ('CM', 0, 1), ('CMC', 1, 1), ('CCM', 0, 0), ('MCC', 0, 0),
    # rests
    ('m', 0, 0), ('c', 0, 0), ('q', 0, 0), ('s', 0, 0), ('c.', 0, 0), ('qQ', 0, 1), ('Qq', 0, 0), ('sSSS', 0, 1),
    ('qQQ', 0, 0), ('sQ.', 0, 1), ('Cc', 0, 0), ('cC', 0, 1),
    # compound beats
    ('CQ', 0, 0), ('QC', 0, 0), ('QQQ', 0, 0), ('Q.SQ', 0, 0), ('SSSSSS', 0, 0), ('SSQQ', 0, 0), ('QQSS', 0, 0),
    ('QSSQ', 0, 0), ('QSSSS', 0, 0), ('C.C.', 0, 0), ('qQQ', 0, 0), ('QqQ', 0, 0), ('Cq', 0, 0),
    # tuplets
    ('TTT', 0, 0), ('KKK', 0, 0), ('LLL', 0, 0), ('HH', 0, 0), ('GG', 0, 0), ('TTTC', 0, 0), ('CTTT', 0, 0),
]


def fragment_lengths(text):
    notes = parse(text)
    total = sum(n[0] for n in notes)
    shortest = min(n[0] for n in notes)
    is_tuplet = any(n[2] for n in notes)
    is_duplet = text.upper() in ('HH', 'GG')
    out = []
    for compound in (False, True):
        for beat in (2, 4, 8, 16):
            unit = 1024 / beat
            length = total / unit
            ok = abs(length - round(length)) < 1e-6 and round(length) >= 1 and shortest >= unit / 8
            length = int(round(length))
            if ok and not compound and (length > 4 or is_duplet):
                ok = False
            if ok and compound and not (length <= 3 or length % 3 == 0):
                ok = False
            if ok and compound and is_tuplet and not is_duplet:
                ok = False
            if ok and compound and length > 12:
                ok = False
            out.append(length if ok else 0)
    return out


# --------------------------------------------------------------------------
# Standard MIDI Files

def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(out)


def track(events):
    """events: list of (tick, bytes); returns an MTrk chunk."""
    events = sorted(events, key=lambda e: (e[0], 0 if e[1][0] & 0xF0 == 0x80 else 1))
    data = b''
    now = 0
    for t, b in events:
        data += vlq(t - now) + b
        now = t
    data += vlq(0) + b'\xff\x2f\x00'
    return b'MTrk' + struct.pack('>I', len(data)) + data


def smf(tracks, num, den, tempo):
    conductor = [(0, b'\xff\x51\x03' + struct.pack('>I', int(60000000 / tempo))[1:]),
                 (0, bytes([0xFF, 0x58, 0x04, num, {2: 1, 4: 2, 8: 3, 16: 4}[den], 24, 8]))]
    body = track(conductor) + b''.join(track(t) for t in tracks)
    return b'MThd' + struct.pack('>IHHH', 6, 1, 1 + len(tracks), 240) + body


def note(events, start, length, channel, number, velocity=80):
    events.append((start, bytes([0x90 | (channel - 1), number, velocity])))
    events.append((start + length, bytes([0x80 | (channel - 1), number, 0])))


# Rhythm styles: slot, file name, time signature, tempo, steps per bar, bars,
# then instrument grids (one character per step: x hit, o accent, . nothing).
KICK, SNARE, STICK, CLAP, HAT, OPENHAT, PEDALHAT, RIDE, CRASH, TAMB, COWBELL, CLAVES, MARACAS, CONGA_HI, \
    CONGA_LO, CONGA_MUTE, TIMBALE_HI, TIMBALE_LO, GUIRO = 36, 38, 37, 39, 42, 46, 44, 51, 49, 54, 56, 75, 70, 62, \
    64, 63, 65, 66, 73

STYLES = [
    (0, 'rock_ballad_12_8.mid', (12, 8), 60, 12, {
        KICK: 'o.....x..x..', SNARE: '......o.....', HAT: 'xxxxxxxxxxxx'}),
    (1, 'rock_even_eighths.mid', (4, 4), 110, 8, {
        KICK: 'o...x.x.', SNARE: '..o...o.', HAT: 'xxxxxxxx'}),
    (2, 'waltz.mid', (3, 4), 150, 3, {KICK: 'o..', SNARE: '.xx', PEDALHAT: '.xx'}),
    (3, 'disco_dance.mid', (4, 4), 120, 8, {
        KICK: 'o.x.o.x.', CLAP: '..o...o.', HAT: 'x.x.x.x.', OPENHAT: '.x.x.x.x'}),
    (4, 'reggae_one_drop.mid', (4, 4), 76, 8, {
        KICK: '....o...', STICK: '....o...', HAT: 'x.x.x.x.', OPENHAT: '.......x'}),
    (5, 'rock_shuffle.mid', (12, 8), 100, 12, {
        KICK: 'o.....o..x..', SNARE: '...o.....o..', HAT: 'x.xx.xx.xx.x'}),
    (6, 'early_jazz_two_beat.mid', (4, 4), 180, 4, {
        KICK: 'o.o.', SNARE: '.x.x', PEDALHAT: '.x.x', RIDE: 'xxxx'}),
    (7, 'hiphop.mid', (4, 4), 90, 16, {
        KICK: 'o.....x...o.....', SNARE: '....o.......o...', HAT: 'x.x.x.x.x.x.x.xx'}),
    (8, 'swing.mid', (12, 8), 140, 12, {
        RIDE: 'x..x.xx..x.x', PEDALHAT: '...x.....x..', KICK: 'x..x..x..x..'}),
    (9, 'bossa_nova.mid', (4, 4), 130, 16, {
        KICK: 'o..xo..xo..xo..x', STICK: 'x..x..x...x..x..', HAT: 'xxxxxxxxxxxxxxxx'}),
    (10, 'cha_cha.mid', (4, 4), 120, 8, {
        COWBELL: 'o.x.o.x.', KICK: 'x...x...', CONGA_HI: '......xx', GUIRO: 'x.xxx.xx', STICK: '..x...x.'}),
    (11, 'tango.mid', (4, 4), 120, 8, {KICK: 'o.o.o.o.', SNARE: 'x..xx.x.', TAMB: 'x.x.x.x.'}),
    (12, 'jazz_waltz.mid', (9, 8), 150, 9, {
        RIDE: 'x..x.xx..', PEDALHAT: '...x..x..', KICK: 'o........', SNARE: '.....x...'}),
    (13, 'samba.mid', (2, 4), 100, 8, {
        KICK: 'o..xo..x', SNARE: 'x.xxx.xx', TAMB: 'xxxxxxxx', PEDALHAT: '..x...x.'}),
    (14, 'rhumba.mid', (4, 4), 100, 16, {
        CLAVES: 'o..x...x..x.o...', KICK: 'x.....x.x.....x.', CONGA_LO: '......x.......x.',
        CONGA_HI: '....x.......x...', MARACAS: 'x.x.x.x.x.x.x.x.'}),
    (15, 'caribbean_calypso.mid', (4, 4), 110, 8, {
        KICK: 'o..xo..x', SNARE: '..x...x.', COWBELL: 'x.xx.xx.', HAT: 'xxxxxxxx'}),
    (16, 'mambo.mid', (4, 4), 180, 8, {
        COWBELL: 'o.xxo.x.', TIMBALE_HI: '...x..x.', CONGA_HI: '...x..xx', CONGA_LO: '......x.',
        KICK: '...x..x.', CLAVES: 'x..x..x.'}),
]


HI_TOM, MID_TOM, LOW_TOM = 50, 47, 45

# Accompaniment of the styles that live in it: bass and chord grids over the
# same steps ('r' root, 'f' fifth, 'o' octave, 't' third, 'x' chord, '.' rest),
# and the General MIDI programs of the bass and the chords.
ACCOMPANIMENT = {
    0: ('r.....f.....', 'x.....x.....', 33, 0),
    1: ('r...r.f.', 'x...x...', 33, 29),
    2: ('r..', '.xx', 32, 0),
    3: ('r.o.r.o.', '..x...x.', 38, 4),
    4: ('r...f..r', '..x...x.', 33, 4),
    5: ('r..t..f..o..', 'x.....x.....', 33, 0),
    6: ('r.f.', '.x.x', 32, 0),
    7: ('r.....r...r.....', '................', 38, 4),
    8: ('r..t..f..t..', '...x.....x..', 32, 26),
    9: ('r..fr..f', 'x..x..x...x..x..', 32, 24),
    10: ('r..f..r.', 'x..x..x.', 32, 0),
    11: ('r.f.r.f.', 'x.x.x.x.', 32, 21),
    12: ('r..t..f..', '...x..x..', 32, 26),
    13: ('r..fr..f', 'x.x..x.x', 32, 24),
    14: ('r.....f.r.....f.', '..x..x....x..x..', 32, 0),
    15: ('r..fr..f', '.x.x.x.x', 33, 0),
    16: ('...r..f.', 'x..x..x.', 32, 0),
}
# Bar roots of the four-bar recordings (I IV V I, I vi IV V, I I IV V) and
# their keys.
PROGRESSIONS = [([0, 5, 7, 0], 0), ([0, 9, 5, 7], 5), ([0, 0, 5, 7], 7)]
MINOR_THIRD_STYLES = {4, 7, 16}


def style_file(ts, tempo, steps, grid, kind=0, slot=None, bars=4):
    """kind 0 the groove, 1 a variation, 2 the groove ending in a fill."""
    num, den = ts
    bar = 4 * 240 * num // den
    step = bar // steps
    drums, bass, chords = [], [], []
    accompaniment = ACCOMPANIMENT.get(slot)
    roots, key = PROGRESSIONS[kind]
    for b in range(bars):
        fill = kind == 2 and b == bars - 1
        for inst, pattern in grid.items():
            for i, c in enumerate(pattern):
                if fill and i >= steps // 2:
                    continue
                if c in 'xo':
                    vel = 110 if c == 'o' else 80
                    if kind == 1 and b % 2 == 1 and inst in (HAT, RIDE) and i == steps - 1:
                        inst_played = OPENHAT if inst == HAT else CRASH
                        note(drums, b * bar + i * step, step // 2, 10, inst_played, 90)
                        continue
                    note(drums, b * bar + i * step, step // 2, 10, inst, vel)
        if kind == 1 and b % 2 == 1:
            # Ghost notes on the snare in the empty steps of the even bars.
            snare = grid.get(SNARE, '.' * steps)
            for i in range(1, steps, 2):
                if snare[i] == '.':
                    note(drums, b * bar + i * step, step // 2, 10, SNARE, 40)
        if kind == 1 and b == 0:
            note(drums, 0, step, 10, CRASH, 100)
        if fill:
            toms = [SNARE, SNARE, HI_TOM, HI_TOM, MID_TOM, MID_TOM, LOW_TOM, LOW_TOM]
            count = steps - steps // 2
            for j in range(count):
                inst = toms[j * len(toms) // count]
                note(drums, b * bar + (steps // 2 + j) * step, step // 2, 10, inst, 90 + 20 * j // count)
        if accompaniment:
            bass_grid, chord_grid, bass_prog, chord_prog = accompaniment
            root = 36 + key + roots[b]
            third = 3 if slot in MINOR_THIRD_STYLES else 4
            offsets = {'r': 0, 'f': 7, 'o': 12, 't': third}
            for i, c in enumerate(bass_grid):
                if c in offsets:
                    note(bass, b * bar + i * (bar // len(bass_grid)), bar // len(bass_grid) * 3 // 4, 2,
                         root + offsets[c], 90)
            for i, c in enumerate(chord_grid):
                if c == 'x':
                    for n in (0, third, 7):
                        note(chords, b * bar + i * (bar // len(chord_grid)), bar // len(chord_grid) // 2, 3,
                             root + 24 + n, 64)
    tracks = [drums]
    if accompaniment:
        bass.append((0, bytes([0xC1, accompaniment[2]])))
        tracks.append(bass)
        if chords:
            chords.append((0, bytes([0xC2, accompaniment[3]])))
            tracks.append(chords)
    # The music lasts its bars: a pedal-up controller on the drum channel at
    # the last bar line keeps the silence of the last steps.
    drums.append((bars * bar, bytes([0xB9, 64, 0])))
    return smf(tracks, num, den, tempo)


STYLE_KINDS = [('groove', 0), ('variation', 1), ('fill', 2)]


# Modulation examples in C major or C minor: chords as (bass, tenor, alto,
# soprano) MIDI numbers and lengths in crotchets; track 1 the soprano,
# track 2 the lower voices.
C, D, E, F, G, A, B = 60, 62, 64, 65, 67, 69, 71


def chord(bass, tenor, alto, soprano, beats):
    return (bass, tenor, alto, soprano, beats)


MODULATIONS = {
    # C major to G major: I IV V I | vi (ii of G) V7/G I
    1: [[chord(48, 55, 64, 72, 2), chord(53, 57, 65, 72, 2), chord(55, 59, 62, 74, 2), chord(48, 55, 64, 72, 2),
         chord(45, 57, 64, 72, 2), chord(50, 57, 66, 72, 2), chord(43, 55, 62, 71, 4)],
        [chord(48, 52, 55, 64, 2), chord(45, 52, 57, 60, 2), chord(50, 54, 57, 62, 2), chord(43, 50, 55, 59, 2),
         chord(48, 52, 57, 64, 2), chord(50, 54, 60, 62, 2), chord(43, 50, 55, 59, 4)]],
    # C major to F major: I V I I7 | IV of F, V7 of F, I
    2: [[chord(48, 55, 64, 72, 2), chord(43, 55, 62, 71, 2), chord(48, 55, 64, 72, 2), chord(48, 55, 64, 70, 2),
         chord(46, 53, 62, 70, 2), chord(48, 55, 64, 70, 2), chord(41, 53, 60, 69, 4)],
        [chord(48, 52, 55, 60, 2), chord(47, 50, 55, 62, 2), chord(48, 52, 55, 64, 2), chord(52, 55, 58, 60, 2),
         chord(53, 57, 60, 65, 2), chord(48, 55, 58, 64, 2), chord(41, 53, 57, 65, 4)]],
    # C major to A minor: I IV V I | V7 of A minor, i, iv, V7, i
    3: [[chord(48, 55, 64, 72, 2), chord(53, 57, 65, 72, 2), chord(55, 59, 62, 71, 2), chord(48, 55, 64, 72, 2),
         chord(52, 56, 62, 71, 2), chord(45, 57, 64, 72, 2), chord(50, 57, 65, 74, 2), chord(52, 56, 62, 71, 2),
         chord(45, 57, 64, 69, 4)],
        [chord(48, 52, 55, 60, 2), chord(48, 53, 57, 60, 2), chord(47, 50, 55, 62, 2), chord(48, 52, 55, 64, 2),
         chord(44, 52, 59, 62, 2), chord(45, 52, 60, 64, 2), chord(41, 53, 57, 62, 2), chord(40, 52, 56, 59, 2),
         chord(45, 52, 57, 60, 4)]],
    # C minor to E flat major: i iv V i | V7 of E flat, I, IV, V7, I
    4: [[chord(48, 55, 63, 72, 2), chord(53, 56, 65, 72, 2), chord(55, 59, 62, 71, 2), chord(48, 55, 63, 72, 2),
         chord(46, 56, 62, 70, 2), chord(51, 55, 63, 70, 2), chord(44, 56, 63, 72, 2), chord(46, 56, 62, 70, 2),
         chord(39, 55, 63, 67, 4)],
        [chord(48, 51, 55, 60, 2), chord(44, 53, 56, 60, 2), chord(43, 50, 55, 59, 2), chord(48, 51, 55, 60, 2),
         chord(50, 53, 58, 68, 2), chord(51, 55, 58, 67, 2), chord(44, 51, 60, 68, 2), chord(46, 53, 58, 68, 2),
         chord(39, 51, 58, 67, 4)]],
    # C minor to C major: i iv V i | V7, I, IV, V7, I
    5: [[chord(48, 55, 63, 72, 2), chord(53, 56, 65, 72, 2), chord(55, 59, 62, 71, 2), chord(48, 55, 63, 72, 2),
         chord(43, 53, 59, 74, 2), chord(48, 55, 64, 72, 2), chord(53, 57, 65, 72, 2), chord(43, 53, 59, 71, 2),
         chord(48, 55, 64, 72, 4)],
        [chord(48, 51, 55, 60, 2), chord(44, 53, 60, 60, 2), chord(43, 50, 55, 62, 2), chord(48, 51, 55, 63, 2),
         chord(47, 53, 55, 62, 2), chord(48, 52, 55, 64, 2), chord(45, 53, 60, 65, 2), chord(43, 53, 59, 62, 2),
         chord(36, 52, 55, 60, 4)]],
    # C minor to F minor: i V i I7 (V7 of F minor) | i of F, iv of F, V7, i
    6: [[chord(48, 55, 63, 72, 2), chord(43, 55, 62, 71, 2), chord(48, 55, 63, 72, 2), chord(48, 55, 64, 70, 2),
         chord(41, 56, 65, 72, 2), chord(46, 58, 65, 73, 2), chord(48, 58, 64, 72, 2), chord(41, 56, 65, 68, 4)],
        [chord(48, 51, 55, 60, 2), chord(47, 50, 55, 62, 2), chord(48, 51, 55, 63, 2), chord(52, 55, 58, 64, 2),
         chord(53, 56, 60, 65, 2), chord(49, 53, 58, 65, 2), chord(48, 55, 58, 64, 2), chord(41, 53, 60, 65, 4)]],
    # C minor to G minor: i iv V i | V7 of G minor, i, iv, V7, i
    7: [[chord(48, 55, 63, 72, 2), chord(53, 56, 65, 72, 2), chord(55, 59, 62, 71, 2), chord(48, 55, 63, 72, 2),
         chord(50, 57, 60, 66, 2), chord(43, 55, 62, 70, 2), chord(48, 55, 63, 72, 2), chord(50, 54, 60, 69, 2),
         chord(43, 55, 62, 67, 4)],
        [chord(48, 51, 55, 60, 2), chord(44, 53, 56, 60, 2), chord(43, 50, 55, 59, 2), chord(48, 51, 55, 60, 2),
         chord(42, 50, 57, 60, 2), chord(43, 50, 58, 62, 2), chord(39, 51, 55, 63, 2), chord(38, 54, 57, 62, 2),
         chord(43, 50, 55, 58, 4)]],
    # C major to D minor: I IV V I | V7 of D minor, i, iv, V7, i
    8: [[chord(48, 55, 64, 72, 2), chord(53, 57, 65, 72, 2), chord(55, 59, 62, 71, 2), chord(48, 55, 64, 72, 2),
         chord(45, 55, 61, 73, 2), chord(50, 57, 65, 74, 2), chord(43, 58, 62, 74, 2), chord(45, 55, 61, 73, 2),
         chord(38, 57, 62, 65, 4)],
        [chord(48, 52, 55, 60, 2), chord(45, 53, 57, 60, 2), chord(43, 50, 59, 62, 2), chord(48, 52, 55, 64, 2),
         chord(49, 52, 55, 64, 2), chord(50, 53, 57, 65, 2), chord(46, 55, 58, 67, 2), chord(45, 52, 55, 61, 2),
         chord(38, 50, 57, 62, 4)]],
    # C minor to B flat major: i iv V i | V7 of B flat, I, IV, V7, I
    9: [[chord(48, 55, 63, 72, 2), chord(53, 56, 65, 72, 2), chord(55, 59, 62, 71, 2), chord(48, 55, 63, 72, 2),
         chord(41, 57, 63, 72, 2), chord(46, 58, 62, 70, 2), chord(51, 58, 63, 70, 2), chord(41, 57, 63, 69, 2),
         chord(46, 53, 62, 70, 4)],
        [chord(48, 51, 55, 60, 2), chord(44, 53, 56, 60, 2), chord(43, 50, 55, 59, 2), chord(48, 51, 55, 60, 2),
         chord(45, 51, 57, 65, 2), chord(46, 53, 58, 62, 2), chord(43, 51, 58, 63, 2), chord(41, 51, 57, 60, 2),
         chord(34, 50, 53, 58, 4)]],
}


# Each written example is played in three metres, four ways each: the
# chords in even values, in long-short pairs, with the melody repeating
# each note, and in long-short pairs with repeated notes, at four tempos;
# every chord begins on a beat of its bar.
# Lengths are in quavers; the closing tonic fills a bar of its own.
MODULATION_METRES = [((4, 4), 8, (4, 4), (6, 2)), ((3, 4), 6, (4, 2), (2, 4)), ((6, 8), 6, (3, 3), (4, 2))]
MODULATION_TEMPOS = [72, 84, 96, 108]


def modulation_lengths(count, bar, even, pair, paired):
    lengths = []
    for i in range(count - 1):
        lengths.append((pair if paired else even)[i % 2])
    # The closing tonic falls on a downbeat: the chord before it is held.
    rest = (bar - sum(lengths) % bar) % bar
    lengths[-1] += rest
    lengths.append(bar)
    return lengths


def modulation_file(chords, metre=(4, 4), bar=8, even=(4, 4), pair=(6, 2), paired=False, repeats=False, tempo=80):
    top, low = [], []
    t = 0
    lengths = modulation_lengths(len(chords), bar, even, pair, paired)
    for (bass, tenor, alto, soprano, beats), quavers in zip(chords, lengths):
        length = quavers * 120
        if repeats and quavers >= 4 and t + length < sum(lengths) * 120:
            half = length // 2
            note(top, t, half, 1, soprano, 90)
            note(top, t + half, length - half, 1, soprano, 84)
        else:
            note(top, t, length, 1, soprano, 90)
        for n in (bass, tenor, alto):
            note(low, t, length, 2, n, 70)
        t += length
    return smf([top, low], metre[0], metre[1], tempo)


def modulation_examples(written):
    """The 24 examples of one modulation type, FILE_ID 1 to 24."""
    out = []
    for metre, bar, even, pair in MODULATION_METRES:
        for way in range(4):
            for chords in written:
                out.append(modulation_file(chords, metre, bar, even, pair, paired=way in (1, 3),
                                           repeats=way >= 2, tempo=MODULATION_TEMPOS[way]))
    return out


# --------------------------------------------------------------------------

def main():
    lines = ['/* Supplied rows of the melody and rhythm generators. Written by',
             '   tools/generators/make_generator_content.py: change the script, not this file. */', '']
    for num, ton, desc, degrees in NOTE_SETS:
        lines.append('INSERT INTO C_MELODY_NOTESET (NOTESET_NUM, TONALITY_NUM, NOTESET_DESC) VALUES (%d, %d, %s);'
                     % (num, ton, q(desc)))
    for num, ton, desc, degrees in NOTE_SETS:
        for octave, degree in degrees:
            lines.append('INSERT INTO C_MELODY_NOTESET_SCADEG (NOTESET_NUM, OCTAVE, SCA_DEG) VALUES (%d, %d, %d);'
                         % (num, octave, degree))
    lines.append('')
    num = 1
    for name, table in RHYTHMS.items():
        code = TS[name]
        bar = BAR[name]
        for rtype in (4, 3):
            for level, texts in table[rtype].items():
                for text in texts:
                    if ticks(text) != bar:
                        sys.exit('%s bar %r is %d ticks, not %d' % (name, text, ticks(text), bar))
                    lines.append(rhythm_row(num, rtype, level, text, code))
                    num += 1
        for pickup, ends in table['pickups']:
            for level in range(1, 5):
                lines.append(rhythm_row(num, 1, level, pickup, code))
                num += 1
                for end in ends:
                    if ticks(pickup + end) != bar:
                        sys.exit('%s pick-up %r + %r does not fill a bar' % (name, pickup, end))
                    lines.append(rhythm_row(num, 2, level, end, code))
                    num += 1
    lines.append('')
    seen = set()
    for i, (text, tie, sync) in enumerate(FRAGMENTS, start=1):
        if text in seen:
            continue
        seen.add(text)
        lengths = fragment_lengths(text)
        lines.append('INSERT INTO C_RHYTHM_FRAGMENT (RHYTHM_NUM, RHYTHM, TIE, SYNCOPATED, LENGTH_2_SIMP, '
                     'LENGTH_4_SIMP, LENGTH_8_SIMP, LENGTH_16_SIMP, LENGTH_2_COMP, LENGTH_4_COMP, LENGTH_8_COMP, '
                     'LENGTH_16_COMP) VALUES (%d, %s, %d, %d, %s);'
                     % (i, q(text), tie, sync, ', '.join(str(x) for x in lengths)))
    lines.append('')
    num = 1
    for slot, name, ts, tempo, steps, grid in STYLES:
        for label, kind in STYLE_KINDS:
            blob = style_file(ts, tempo, steps, grid, kind, slot)
            file_name = name.replace('.mid', '_%s.mid' % label)
            lines.append("INSERT INTO C_RHYTHMSTYLE (RHYTHMSTYLE_NUM, STYLE_TYPE, MIDIFILE_NAME, MIDIFILE_BLOB) "
                         "VALUES (%d, %d, %s, x'%s');" % (num, slot, q(file_name), blob.hex().upper()))
            num += 1
    lines.append('')
    for mid, files in MODULATIONS.items():
        for fid, blob in enumerate(modulation_examples(files), start=1):
            lines.append("INSERT INTO C_MODULATION_MIDI (MODULATION_ID, FILE_ID, MIDIFILE_BLOB) VALUES (%d, %d, x'%s');"
                         % (mid, fid, blob.hex().upper()))
    lines.append('')
    lines.append('COMMIT;')
    with open(OUT, 'w') as f:
        f.write('\n'.join(lines) + '\n')


def rhythm_row(num, rtype, level, text, code):
    triplet = 1 if 'TTT' in text.upper() else 0
    rest = 1 if any(c.islower() for c in text) else 0
    return ('INSERT INTO C_MELODY_RHYTHM (MELODY_RHYTHM_NUM, RHYTHM_TYPE, RHYTHM_LEVEL, RHYTHM, TIME_SIGNATURE, '
            'TRIPLET_QUAVER, REST) VALUES (%d, %d, %d, %s, %d, %d, %d);' % (num, rtype, level, q(text), code,
                                                                           triplet, rest))


if __name__ == '__main__':
    main()
