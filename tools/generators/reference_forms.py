"""Polyrhythm patterns for make_reference_content.py: (number, name, upper
notes, lower notes, tempo minimum, tempo maximum). The upper part plays its
notes as an even tuplet against the lower part's crotchet beats, two bars of
lower/4 time, each part a one-line percussion staff with its own sound."""

POLYRHYTHMS = [
    (1, '3:2 (three against two)', 3, 2, 60, 100),
    (2, '2:3 (two against three)', 2, 3, 60, 100),
    (3, '4:3 (four against three)', 4, 3, 50, 90),
    (4, '3:4 (three against four)', 3, 4, 50, 90),
    (5, '2:5 (two against five)', 2, 5, 50, 90),
    (6, '3:5 (three against five)', 3, 5, 50, 80),
    (7, '4:5 (four against five)', 4, 5, 40, 80),
    (8, '5:4 (five against four)', 5, 4, 40, 80),
]

HIGH_WOOD_BLOCK, LOW_WOOD_BLOCK = 76, 77


def _part(name, drum, events):
    measures = ''.join('            <measure>\n                <voice>\n%s                </voice>\n'
                       '            </measure>\n' % events for _ in range(2))
    return ('        <part part-name="%s" clef-type="Percussion" staff-lines="1" play-channel="10" '
            'play-instrument="%d">\n%s        </part>\n' % (name, drum, measures))


def polyrhythm_document(upper, lower, tempo):
    note = '<note note-name="B" octave="5"/>'
    if upper == lower:
        raise ValueError('a polyrhythm needs two different counts')
    tuplet = []
    for i in range(upper):
        position = 'Start' if i == 0 else 'End' if i == upper - 1 else 'Middle'
        tuplet.append('                    <event duration="4" tuplet-base="4" tuplet-left="%d" '
                      'tuplet-right="%d" tuplet-position="%s">%s</event>\n' % (upper, lower, position, note))
    beats = ''.join('                    <event duration="4">%s</event>\n' % note for _ in range(lower))
    bars = ''.join('        <bar time-sig-type="meter" meter-count="%d" meter-unit="4"/>\n' % lower
                   if i == 0 else '        <bar/>\n' for i in range(2))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<notation version="2" play-tempo="%d">\n'
            '    <description>%d against %d</description>\n'
            '    <bars>\n%s    </bars>\n'
            '    <parts>\n%s%s    </parts>\n'
            '</notation>\n' % (tempo, upper, lower, bars,
                               _part('%d notes' % upper, HIGH_WOOD_BLOCK, ''.join(tuplet)),
                               _part('%d beats' % lower, LOW_WOOD_BLOCK, beats))).encode('utf-8')
