"""Guitar chord diagrams, drum sticking patterns, drum styles and the content
option for make_reference_content.py."""

from make_generator_content import smf, note

ROOTS = ['C', 'Db', 'D', 'Eb', 'E', 'F', 'F#', 'G', 'Ab', 'A', 'Bb', 'B']
# Chord suffixes with the semitones of their notes above the root.
QUALITIES = [('', (0, 4, 7)), ('m', (0, 3, 7)), ('7', (0, 4, 7, 10)), ('maj7', (0, 4, 7, 11)),
             ('m7', (0, 3, 7, 10)), ('sus2', (0, 2, 7)), ('sus4', (0, 5, 7)), ('dim7', (0, 3, 6, 9)),
             ('aug', (0, 4, 8)), ('6', (0, 4, 7, 9))]
TUNING = [40, 45, 50, 55, 59, 64]  # low E to high E
X = None
# Movable shapes, low E string first: frets above the root's fret on the
# sixth string (E shapes) or the fifth string (A shapes).
E_SHAPES = {'': [0, 2, 2, 1, 0, 0], 'm': [0, 2, 2, 0, 0, 0], '7': [0, 2, 0, 1, 0, 0],
            'maj7': [0, 2, 1, 1, 0, 0], 'm7': [0, 2, 0, 0, 0, 0], 'sus2': [0, 2, 4, 4, 0, 0],
            'sus4': [0, 2, 2, 2, 0, 0], 'dim7': [0, X, -1, 0, -1, X], 'aug': [0, X, 2, 1, 1, 0],
            '6': [0, 2, 2, 1, 2, 0]}
A_SHAPES = {'': [X, 0, 2, 2, 2, 0], 'm': [X, 0, 2, 2, 1, 0], '7': [X, 0, 2, 0, 2, 0],
            'maj7': [X, 0, 2, 1, 2, 0], 'm7': [X, 0, 2, 0, 1, 0], 'sus2': [X, 0, 2, 2, 0, 0],
            'sus4': [X, 0, 2, 2, 3, 0], 'dim7': [X, 0, 1, -1, 1, X], 'aug': [X, 0, 3, 2, 2, 1],
            '6': [X, 0, 2, 2, 2, 2]}
# Open shapes of their own (C, D and G forms), low E first.
OPEN_SHAPES = {
    'C': [X, 3, 2, 0, 1, 0], 'C7': [X, 3, 2, 3, 1, 0], 'Cmaj7': [X, 3, 2, 0, 0, 0], 'Csus2': [X, 3, 0, 0, 1, X],
    'Csus4': [X, 3, 3, 0, 1, 1], 'C6': [X, 3, 2, 2, 1, 0],
    'D': [X, X, 0, 2, 3, 2], 'Dm': [X, X, 0, 2, 3, 1], 'D7': [X, X, 0, 2, 1, 2], 'Dmaj7': [X, X, 0, 2, 2, 2],
    'Dm7': [X, X, 0, 2, 1, 1], 'Dsus2': [X, X, 0, 2, 3, 0], 'Dsus4': [X, X, 0, 2, 3, 3], 'D6': [X, X, 0, 2, 0, 2],
    'G': [3, 2, 0, 0, 0, 3], 'G7': [3, 2, 0, 0, 0, 1], 'Gmaj7': [3, 2, 0, 0, 0, 2], 'G6': [3, 2, 0, 0, 0, 0],
    'Gsus4': [3, X, 0, 0, 1, 3],
}


def check_diagram(name, quality, root, frets):
    pcs = {(TUNING[i] + f) % 12 for i, f in enumerate(frets) if f is not None}
    chord = {(root + s) % 12 for s in quality}
    assert pcs <= chord and root % 12 in pcs and (root + quality[1]) % 12 in pcs, (name, frets)


def guitar_diagrams():
    """(chord, barre, frets low E first)."""
    out = []
    for r, root in enumerate(ROOTS):
        for suffix, intervals in QUALITIES:
            name = root + suffix
            shapes = []
            if name in OPEN_SHAPES:
                shapes.append((False, OPEN_SHAPES[name]))
            for base, table in ((4, E_SHAPES), (9, A_SHAPES)):
                fret = (r - base) % 12
                shape = table[suffix]
                if fret + min(f for f in shape if f is not None) < 0:
                    fret += 12
                frets = [None if f is None else f + fret for f in shape]
                open_shape = fret == 0 or min(f for f in frets if f is not None) == 0 and fret == 0
                shapes.append((not open_shape, frets))
            for barre, frets in shapes:
                check_diagram(name, intervals, r, frets)
                out.append((name, barre, frets))
    return out


# Sticking patterns: (name, pattern, note value of a stroke, TIME_SIG_NUM)
# with R right and L left hand; upper case strokes are accented.
STICKINGS = [
    ('Single strokes', 'RLRLRLRLRLRLRLRL', 16, 8),
    ('Double strokes', 'RRLLRRLLRRLLRRLL', 16, 8),
    ('Single paradiddle', 'RLRRLRLLRLRRLRLL', 16, 8),
    ('Double paradiddle', 'RLRLRRLRLRLL', 16, 22),
    ('Triple paradiddle', 'RLRLRLRRLRLRLRLL', 16, 8),
    ('Paradiddle-diddle', 'RLRRLLRLRRLL', 16, 20),
    ('Inverted paradiddle', 'RLLRLRRLRLLRLRRL', 16, 8),
    ('Triple strokes', 'RRRLLLRRRLLL', 16, 20),
    ('Single strokes in triplets', 'RLRLRLRLRLRL', 8, 7),
    ('Accented singles', 'RlrlRlrlRlrlRlrl', 16, 8),
    ('Five-stroke pattern', 'RRLLRLLRRL', 16, None),
    ('', 'RLLRLLRL', 8, 8),
]

# Drum styles 0 to 13: (style, name, time signature, tempo, steps, groove, fill)
KICK, SNARE, STICK, CLAP, HAT, OPENHAT, PEDALHAT, RIDE, CRASH, TAMB, COWBELL, CLAVES, CONGA_HI, CONGA_LO, \
    TIMBALE_HI, TIMBALE_LO, TOM_HI, TOM_MID, TOM_LOW, TOM_FLOOR = 36, 38, 37, 39, 42, 46, 44, 51, 49, 54, 56, \
    75, 62, 64, 65, 66, 50, 47, 45, 41
FILL_44 = {SNARE: 'xxxx............', TOM_HI: '....xxxx........', TOM_MID: '........xxxx....',
           TOM_FLOOR: '............xxxx'}
DRUM_STYLES = [
    (0, 'rock', (4, 4), 112, 8, {KICK: 'o...o.x.', SNARE: '..o...o.', HAT: 'xxxxxxxx'}),
    (1, 'hard_rock', (4, 4), 126, 8, {KICK: 'o.xxo.x.', SNARE: '..o...o.', CRASH: 'x.......', RIDE: 'xxxxxxxx'}),
    (2, 'pop', (4, 4), 100, 16, {KICK: 'o......xo.......', SNARE: '....o.......o...', HAT: 'x.x.x.x.x.x.x.x.'}),
    (3, 'funk', (4, 4), 98, 16, {KICK: 'o.x.......x..x..', SNARE: '....o..x.x..o...', HAT: 'xxxxxxxxxxxxxxxx'}),
    (4, 'disco', (4, 4), 120, 8, {KICK: 'o.o.o.o.', SNARE: '..x...x.', HAT: 'x.x.x.x.', OPENHAT: '.x.x.x.x'}),
    (5, 'reggae', (4, 4), 76, 8, {KICK: '....o...', STICK: '....o...', HAT: 'x.x.x.x.'}),
    (6, 'blues_shuffle', (12, 8), 96, 12, {KICK: 'o.....o.....', SNARE: '...o.....o..', HAT: 'x.xx.xx.xx.x'}),
    (7, 'jazz_swing', (12, 8), 150, 12, {RIDE: 'x..x.xx..x.x', PEDALHAT: '...x.....x..', KICK: 'x.....x.....'}),
    (8, 'jazz_waltz', (3, 4), 160, 6, {RIDE: 'x.xxx.', PEDALHAT: '..x.x.', KICK: 'o.....'}),
    (9, 'country', (4, 4), 120, 8, {KICK: 'o...o...', SNARE: '..o...o.', HAT: 'xxxxxxxx', TAMB: '..x...x.'}),
    (10, 'hip_hop', (4, 4), 90, 16, {KICK: 'o.....x...o.....', SNARE: '....o.......o...', HAT: 'x.x.x.x.x.x.x.xx'}),
    (11, 'bossa_nova', (4, 4), 130, 16, {KICK: 'o..xo..xo..xo..x', STICK: 'x..x..x...x..x..',
                                         HAT: 'xxxxxxxxxxxxxxxx'}),
    (12, 'samba', (2, 4), 100, 8, {KICK: 'o..xo..x', SNARE: 'x.xxx.xx', TAMB: 'xxxxxxxx'}),
    (13, 'latin_salsa', (4, 4), 180, 8, {COWBELL: 'o.xxo.x.', TIMBALE_HI: '...x..x.', CONGA_HI: '...x..xx',
                                          CONGA_LO: '......x.', CLAVES: 'x..x..x.'}),
]


def grid_events(events, grid, bar_start, bar, steps):
    step = bar // steps
    for inst, pattern in grid.items():
        for i, c in enumerate(pattern):
            if c in 'xo':
                note(events, bar_start + i * step, step // 2, 10, inst, 110 if c == 'o' else 80)


def drum_style_files():
    """(file name, style, part, MIDI bytes): a two-bar groove and a groove bar with a fill bar."""
    out = []
    for style, name, (num, den), tempo, steps, grid in DRUM_STYLES:
        bar = 4 * 240 * num // den
        groove = []
        grid_events(groove, grid, 0, bar, steps)
        grid_events(groove, grid, bar, bar, steps)
        out.append(('%s_groove.mid' % name, style, 1, smf([groove], num, den, tempo)))
        fill = []
        grid_events(fill, grid, 0, bar, steps)
        fill_steps = num * 16 // den
        pattern = {}
        for inst, text in FILL_44.items():
            pattern[inst] = (text * 4)[:fill_steps]
        grid_events(fill, pattern, bar, bar, fill_steps)
        note(fill, 2 * bar, bar // 4, 10, CRASH, 110)
        note(fill, 2 * bar, bar // 4, 10, KICK, 110)
        out.append(('%s_fill.mid' % name, style, 2, smf([fill], num, den, tempo)))
    return out


CONTENT_OPTIONS = [(1, '2026-01-01 00:00:00', 'Standard content: drills, levels and reference lists')]
