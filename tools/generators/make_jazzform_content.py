#!/usr/bin/env python3
"""Writes database/sql/content/585_jazzform.sql: the recorded jazz forms
(the IS_JAZZ rows of C_SONG_FORM_MIDI, forms 0 to 11) and the supplied levels
of the jazz form topic (238) in syllabus 15. Each form is a chord list in
C major or A minor, recorded twice: with a two-feel bass and with a walking
bass. Tracks: 0 tempo and metre, 1 drums (channel 10), 2 bass (channel 2),
3 piano (channel 3). Run from the source root after changing the lists."""

import os
import struct

import make_jazz_content as jazz

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'database', 'sql', 'content', '585_jazzform.sql')

# (FORM_NUM, major, chords): the chords as in make_jazz_content.
FORMS = [
    (0, True, '2:m7 5:7 1:maj7 1:maj7'),
    (1, False, '2:m7b5 5:7b9 1:m6 1:m6'),
    (2, True, '1:maj7*2 6:m7*2 2:m7*2 5:7*2 1:maj7*2 6:m7*2 2:m7*2 5:7*2 1:6'),
    (3, False, '1:m7*2 #6:m7b5*2 2:m7b5*2 5:7b9*2 1:m7*2 #6:m7b5*2 2:m7b5*2 5:7b9*2 1:m6'),
    (4, True, '1:7 4:7 1:7 1:7 4:7 4:7 1:7 1:7 5:7 4:7 1:7 5:7'),
    (5, True, '1:7 4:7 1:7 5:m7*2 1:7*2 4:7 #4:dim7 1:7 6:7 2:m7 5:7 1:7*2 6:7*2 2:m7*2 5:7*2'),
    (6, False, '1:m7 1:m7 1:m7 1:m7 4:m7 4:m7 1:m7 1:m7 6:7 5:7b9 1:m7 2:m7b5*2 5:7b9*2'),
    # Parker blues: the descending II - V chain of the bebop blues
    (7, True, '1:maj7 7:m7b5*2 3:7*2 6:m7*2 2:7*2 5:m7*2 1:7*2 4:7 4:m7*2 b7:7*2 3:m7*2 6:7*2 b3:m7*2 b6:7*2 '
              '2:m7 5:7 1:7*2 6:7*2 2:m7*2 5:7*2'),
    # Coltrane blues: major-third cycles in the first four bars
    (8, True, '1:maj7*2 b3:7*2 b6:maj7*2 7:7*2 3:maj7*2 5:7*2 5:m7*2 1:7*2 4:7 4:m7*2 b7:7*2 3:m7*2 6:7*2 '
              'b3:m7*2 b6:7*2 2:m7 5:7 1:7*2 6:7*2 2:m7*2 5:7*2'),
    (9, True, '1:6*2 6:m7*2 2:m7*2 5:7*2 1:6*2 6:m7*2 2:m7*2 5:7*2 1:6*2 1:7*2 4:6*2 #4:dim7*2 1:M@5*2 5:7*2 1:6'),
    (10, True, '1:maj7*2 6:7*2 2:m7*2 5:7*2 3:m7*2 6:7*2 2:m7*2 5:7*2 5:m7*2 1:7*2 4:maj7*2 #4:dim7*2 '
               '3:m7*2 6:7*2 2:m7*2 5:7*2'),
    (11, True, '3:7 3:7 6:7 6:7 2:7 2:7 5:7 5:7'),
]

SLUGS = ['major_251', 'minor_251', 'major_turn', 'minor_turn', 'basic_blues', 'jazz_blues', 'minor_blues',
         'parker_blues', 'coltrane_blues', 'rhythm_a', 'jazz_rhythm', 'rhythm_b']

COLUMNS = ['MAJOR_251', 'MINOR_251', 'MAJOR_TURN', 'MINOR_TURN', 'BASIC_BLUES', 'JAZZ_BLUES', 'MINOR_BLUES',
           'PARKER_BLUES', 'COLTRANE_BLUES', 'RHYTHM_A', 'JAZZ_RHYTHM', 'RHYTHM_B']

# (name, description, forms)
LEVELS = [
    ('II - V - I', 'Is the progression a major or a minor II - V - I?', [0, 1]),
    ('Turnarounds', 'A major or a minor turnaround: I - VI - II - V or its minor form.', [2, 3]),
    ('II - V - I or Turnaround', 'The major and minor II - V - I and turnarounds.', [0, 1, 2, 3]),
    ('Basic, Jazz and Minor Blues', 'Twelve-bar blues: the basic blues, the jazz blues with its II - Vs, or the minor blues.',
     [4, 5, 6]),
    ('The Blues Variants', 'All five blues forms, the Parker and Coltrane blues among them.', [4, 5, 6, 7, 8]),
    ('Rhythm Changes', 'The A section of rhythm changes, plain or with jazz substitutions, or its bridge.', [9, 10, 11]),
    ('Blues or Rhythm Changes', 'A blues or a section of rhythm changes.', [4, 5, 6, 9, 10, 11]),
    ('All Twelve Forms', 'Any of the twelve jazz forms.', list(range(12))),
]


def make_form_midi(chords, major, tempo, walking):
    """One chorus: drums, one bass style and piano, from make_jazz_content's parts."""
    full = jazz.make_midi(chords, major, tempo)
    # make_midi writes: meta, two-feel bass, two-feel drums, piano, walking bass, walking drums
    tracks = []
    pos = 14
    while pos < len(full):
        length = struct.unpack('>I', full[pos + 4:pos + 8])[0]
        tracks.append(full[pos:pos + 8 + length])
        pos += 8 + length
    meta, two_bass, two_drums, piano, walk_bass, walk_drums = tracks
    chosen = [meta, walk_drums if walking else two_drums, walk_bass if walking else two_bass, piano]
    header = b'MThd' + struct.pack('>IHHH', 6, 1, len(chosen), jazz.PPQ)
    return header + b''.join(chosen)


def main():
    lines = ['/*', '  Recorded jazz forms and the jazz form levels, written by tools/generators/make_jazzform_content.py.',
             '*/', '']
    for number, major, text in FORMS:
        chords = [jazz.parse_chord(t, major) for t in text.split()]
        for c in chords:
            assert c['type'] in jazz.TYPES and 1 <= c['root'] <= 7, (number, c)
        bars = sum(1.0 / c['dur'] for c in chords)
        assert bars == int(bars), (number, bars)
        tempo = 126 if number >= 4 else 108
        for walking in (False, True):
            midi = make_form_midi(chords, major, tempo, walking)
            name = 'jazzform_%s_%s.mid' % (SLUGS[number], 'walking' if walking else 'two_feel')
            lines.append("INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, IS_JAZZ, FORM_NUM, TIME_SIG, MIDI_BLOB) "
                         "VALUES ('%s', 1, %d, 8, x'%s');" % (name, number, midi.hex().upper()))
    lines.append('')
    # both jazz topics join the harmony group
    lines.append('INSERT INTO G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) VALUES (1, 3, 217, 5);')
    lines.append('INSERT INTO G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) VALUES (1, 3, 238, 6);')
    lines.append('')
    for seq, (name, desc, forms) in enumerate(LEVELS, 1):
        num = 238000 + seq
        lines.append('/* %s */' % name)
        lines.append('INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, '
                     'LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) VALUES (%d, 15, NULL, 238, %d, %s, %s, '
                     '0, 0, 0);' % (num, seq, jazz.sql_text(name), jazz.sql_text(desc)))
        lines.append('INSERT INTO S_JAZFOR (LEVEL_DEF_NUM, %s) VALUES (%d, %s);'
                     % (', '.join(COLUMNS), num, ', '.join('1' if i in forms else '0' for i in range(12))))
        lines.append('')
    with open(OUT, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))
    print('%d forms and %d levels written to %s' % (len(FORMS), len(LEVELS), OUT))


if __name__ == '__main__':
    main()
