"""Ornaments for make_reference_content.py: the sign's picture comes from
reference_ornaments.txt (number n, and 100 + n with an accidental), the
realisations are notation documents written here. Notes are (duration,
dots, names) with names "C6" in the program's octaves (middle C is C5),
several names making a chord; the main note is the C above middle C.
Groups: 1 trills, 2 mordents, 3 turns, 4 grace notes, 5 tremolo,
6 arpeggiation, 7 glissando; the type numbers the ornaments of a group."""

# number, name, description, group, type, use in type questions, meter
# (count, unit), realisation, realisation with the accidental, realisation
# ending with a turn
ORNAMENTS = [
    (1, 'Trill', 'A rapid alternation of the written note with the note above it, for the length of the note.',
     1, 1, True, (1, 4),
     [(32, 0, 'C6'), (32, 0, 'D6')] * 4,
     [(32, 0, 'C6'), (32, 0, 'D#6')] * 4,
     [(32, 0, 'C6'), (32, 0, 'D6')] * 3 + [(32, 0, 'B5'), (32, 0, 'C6')]),
    (2, 'Upper mordent', 'The written note, the note above it and the written note again, played quickly on the beat.',
     2, 1, True, (1, 4),
     [(32, 0, 'C6'), (32, 0, 'D6'), (8, 1, 'C6')],
     [(32, 0, 'C6'), (32, 0, 'D#6'), (8, 1, 'C6')], None),
    (3, 'Lower mordent', 'The written note, the note below it and the written note again, played quickly on the beat.',
     2, 2, True, (1, 4),
     [(32, 0, 'C6'), (32, 0, 'B5'), (8, 1, 'C6')], None, None),
    (4, 'Turn', 'The note above, the written note, the note below and the written note again.',
     3, 1, True, (1, 4),
     [(16, 0, 'D6'), (16, 0, 'C6'), (16, 0, 'B5'), (16, 0, 'C6')], None, None),
    (5, 'Inverted turn', 'The note below, the written note, the note above and the written note again.',
     3, 2, True, (1, 4),
     [(16, 0, 'B5'), (16, 0, 'C6'), (16, 0, 'D6'), (16, 0, 'C6')], None, None),
    (6, 'Appoggiatura', 'A leaning note on the beat that takes half the value of the main note and resolves to it.',
     4, 1, True, (1, 4),
     [(8, 0, 'D6'), (8, 0, 'C6')], None, None),
    (7, 'Acciaccatura', 'A crushed note with a stroke through its stem, played as quickly as possible before the main note.',
     4, 2, True, (1, 4),
     [(16, 0, 'D6'), (8, 1, 'C6')], None, None),
    (8, 'Slide', 'Two quick grace notes rising by step to the main note.',
     4, 3, True, (1, 4),
     [(32, 0, 'A5'), (32, 0, 'B5'), (8, 1, 'C6')], None, None),
    (9, 'Tremolo', 'The note repeated rapidly: each stroke through the stem halves the value of the repeated notes.',
     5, 1, True, (1, 4),
     [(16, 0, 'C6')] * 4, None, None),
    (10, 'Arpeggiation', 'The notes of the chord spread upwards one after another, like a harp, instead of together.',
     6, 1, True, (1, 4),
     [(16, 0, 'C5'), (16, 0, 'E5'), (8, 0, 'G5')], None, None),
    (11, 'Glissando', 'A slide from the first note to the second through all the notes between.',
     7, 1, True, (2, 4),
     [(32, 0, n) for n in ('C5', 'D5', 'E5', 'F5', 'G5', 'A5', 'B5', 'C6')] + [(4, 0, 'C6')], None, None),
]


def _event(duration, dots, names):
    notes = ''.join('<note note-name="%s" octave="%s"/>' % (n[:-1], n[-1]) for n in names.split('+'))
    dot = ' dot-count="%d"' % dots if dots else ''
    return '                    <event duration="%d"%s>%s</event>\n' % (duration, dot, notes)


def realisation(meter, events):
    count, unit = meter
    body = ''.join(_event(d, dots, names) for d, dots, names in events)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<notation version="2" play-tempo="60">\n'
            '    <bars>\n        <bar time-sig-type="meter" meter-count="%d" meter-unit="%d"/>\n    </bars>\n'
            '    <parts>\n        <part>\n            <measure>\n                <voice>\n%s'
            '                </voice>\n            </measure>\n        </part>\n    </parts>\n'
            '</notation>\n' % (count, unit, body)).encode('utf-8')
