#!/usr/bin/env python3
"""Writes database/sql/content/821_lessoncourses.sql: the supplied lessons of
make_lesson_pages.py and the Lessons course of each topic."""

import os
LESSONS = [
 (110, "Intervals and scales: an overview", "What the interval and scale topics train, and how to practise them.", "overview_intervals_scales.html"),
 (111, "Chords: an overview", "The chord topics: qualities, inversions, singing and jazz chords.", "overview_chords.html"),
 (112, "Harmony and form: an overview", "Progressions, cadences, part dictation, modulation and form.", "overview_harmony_form.html"),
 (113, "Pitch and melody: an overview", "Pitch, absolute pitch, melody dictation, sight singing and tuning.", "overview_pitch_melody.html"),
 (114, "Rhythm and metre: an overview", "Pulse, rhythm dictation and imitation, metre and rhythm styles.", "overview_rhythm_metre.html"),
 (115, "Interval sizes: counting steps", "Interval numbers and their sizes in semitones.", "intervals_sizes.html"),
 (116, "Interval qualities: major, minor, perfect", "Major, minor, perfect, augmented and diminished intervals, and inversion.", "intervals_qualities.html"),
 (117, "Melodic and harmonic intervals", "Intervals one after the other and together, and how to sing them.", "intervals_melodic_harmonic.html"),
 (118, "Inversions: which note is in the bass", "Root position, first and second inversion by ear.", "chords_inversions.html"),
 (119, "Tonic, subdominant and dominant", "The functions of the chords of a key.", "progressions_functions.html"),
 (120, "Cadences: how phrases end", "Perfect, plagal, half and interrupted cadences.", "cadences.html"),
 (121, "Hearing the bass line", "Soprano and bass of a progression, and how they name the chords.", "progressions_bass_line.html"),
 (122, "Scale degrees and the tonic", "Hearing melody notes as degrees of the key.", "melody_degrees.html"),
 (123, "Steps and leaps", "How melodies move, and how to compare them.", "melody_steps_leaps.html"),
 (124, "Writing down a melody", "A method for melody and part dictation.", "melody_dictation_method.html"),
 (125, "The beat and note values", "The pulse and the note values measured in beats.", "rhythm_pulse_values.html"),
 (126, "Metre: simple and compound time", "Duple, triple and quadruple metre, simple and compound.", "rhythm_metre.html"),
 (127, "Writing down a rhythm", "A method for rhythm dictation, and polyrhythms.", "rhythm_dictation_method.html"),
 (128, "Jazz progressions: II-V-I", "The II-V-I and its guide tones, in major and minor.", "jazz_ii_v_i.html"),
 (129, "Musical form: sections and repeats", "Binary, ternary, rondo, AABA and variations.", "form_sections.html"),
 (130, "Modulation: moving to a new key", "Modulations to the closely related keys.", "modulation.html"),
 (131, "Rhythm styles: grooves", "Rock, shuffle, bossa nova and reggae grooves, and fills.", "rhythm_styles.html"),
 (132, "Jazz forms: blues and rhythm changes", "The 12-bar blues and the AABA of rhythm changes.", "jazz_form.html"),
 (133, "Pitch, register and note names", "Octaves, frequencies and the colours of instruments.", "pitch_register.html"),
 (134, "Absolute and relative pitch", "Naming notes with and without a reference.", "absolute_pitch.html"),
 (135, "Sight singing: before you sing", "Reading a line before singing it.", "sight_singing_method.html"),
 (136, "Tuning and intonation", "Beats, cents and sounding pitch.", "tuning_intonation.html"),
 (137, "Falling and compound intervals", "Naming intervals that fall, and intervals wider than an octave.", "intervals_descending_compound.html"),
 (138, "Melodies in minor keys", "The tonic, the raised seventh and the three minor scales in melodies.", "melody_minor_keys.html"),
 (139, "Syncopation, ties and triplets", "Stresses off the beat, tied notes and three in the time of two.", "rhythm_syncopation_triplets.html"),
]
# topic: (name, group overview first, then the lessons from first notions to the hardest levels)
COURSES = {
 201: ("Interval Comparison", [110, 115, 116]),
 202: ("Interval Recognition", [110, 115, 116, 117, 137]),
 203: ("Interval Singing", [110, 115, 117, 137]),
 208: ("Interval Imitation", [110, 115, 117, 137]),
 204: ("Scale Recognition", [110, 103, 104]),
 205: ("Scale Singing", [110, 103, 122]),
 206: ("Jazz Scale Recognition", [110, 103, 104, 108]),
 207: ("Jazz Scale Singing", [110, 104, 108]),
 211: ("Chord Recognition", [111, 101, 118, 102]),
 215: ("Jazz Chord Recognition", [111, 102, 128]),
 241: ("Chord Comparison", [111, 101, 118]),
 214: ("Growing Chord Sequences", [111, 101, 118]),
 212: ("Chord Singing", [111, 101, 118]),
 216: ("Jazz Chord Singing", [111, 102]),
 220: ("Chord Imitation", [111, 101, 118]),
 240: ("Jazz Chord Imitation", [111, 102, 128]),
 233: ("Chord Note Singing", [111, 101, 118]),
 213: ("Chord Progressions", [112, 119, 120, 121]),
 218: ("Cadences", [112, 119, 120]),
 219: ("Advanced Chord Progressions", [112, 119, 121, 120]),
 237: ("Modulation", [112, 119, 130]),
 239: ("Form", [112, 120, 129]),
 249: ("Part Dictation", [112, 121, 124]),
 248: ("Advanced Part Dictation", [112, 121, 124, 120]),
 217: ("Jazz Chord Progressions", [112, 128, 102]),
 238: ("Jazz Form", [112, 128, 132]),
 231: ("Outer Voice Singing", [112, 121, 119]),
 236: ("Pitch Comparison", [113, 133]),
 244: ("Pitch Dictation", [113, 133, 134]),
 235: ("Pitch Imitation", [113, 133]),
 242: ("Absolute Pitch", [113, 133, 134]),
 247: ("Melody Comparison", [113, 122, 123, 138]),
 234: ("Melody Dictation", [113, 122, 123, 124, 138]),
 245: ("Sight Singing", [113, 122, 135, 106, 138]),
 232: ("Tuning", [113, 136, 107]),
 243: ("Pulse Tapping", [114, 125]),
 222: ("Rhythm Imitation", [114, 125, 127, 139]),
 221: ("Rhythm Dictation", [114, 125, 126, 127, 139, 105]),
 246: ("Rhythm Comparison", [114, 125, 126, 139]),
 225: ("Rhythm Elements", [114, 125, 126]),
 226: ("Rhythm Element Dictation", [114, 125, 127, 139]),
 223: ("Metre Recognition", [114, 126]),
 224: ("Rhythm Styles", [114, 126, 131]),
}
def q(s): return "'" + s.replace("'", "''") + "'"
out = ["/* Supplied lessons: the pages of the lesson bundle below html/ and the Lessons",
       "   course of each topic (number 880000 + topic), opening with its group's overview. */", ""]
for num, name, desc, fn in LESSONS:
    out.append("INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME, HIDDEN) VALUES (%d, %s, %s, %s, 0);" % (num, q(name), q(desc), q(fn)))
out.append("")
for topic in sorted(COURSES):
    name, lessons = COURSES[topic]
    c = 880000 + topic
    out.append("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, LESSON_TOPIC_NUM, APP_NUM, COURSE_NAME, COURSE_DESC, GROUP_NAME, SORT_KEY, CAN_DELETE) VALUES (%d, 2, %d, 1, %s, %s, 'Lessons', %s, 0);"
               % (c, topic, q("Lessons - " + name), q("The lessons of the %s topic, from first notions to its hardest levels." % name), q("%03d" % topic)))
    for i, l in enumerate(lessons, 1):
        out.append("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, ENTRY_TITLE_IS_AUTO, LESSON_NUM) VALUES (%d, %d, 1, '', 1, %d);" % (c, i, l))
out += ["", "COMMIT;", ""]
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "database", "sql", "content", "821_lessoncourses.sql"), "w").write("\n".join(out))
print("%d lessons, %d courses" % (len(LESSONS), len(COURSES)))
