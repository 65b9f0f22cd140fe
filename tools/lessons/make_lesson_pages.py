#!/usr/bin/env python3
"""Writes the supplied lesson pages of the topic groups (resources/lessons/en_US/html/)
with their score and play-button objects. Change the pages here and run the script
again; the scores come from make_lesson_scores.py, the lessons and courses from
make_lesson_courses.py.

    make_lesson_pages.py [language]

With a language other than en_US ("fr_FR") the pages come from the table
lesson_pages_<language>.py beside this script, which uses the same page(),
score() and blob(), and go to resources/lessons/<language>/html/; a page the
table does not have yet is not written (the translation check lists it)."""

import importlib
import os
import sys
LESSONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "lessons")
OUT = os.path.join(LESSONS, "en_US", "html")
HEAD = '''<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>%s</title></head>
<body style="font-family: 'Open Sans', sans-serif; margin: 16px;">
<h2>%s</h2>
'''
TAIL = "</body></html>\n"

def score(name, w=720, h=170):
    # drawn a quarter larger than the score's own size, to read easily beside the text
    return ('<p><object type="notation" data="../scores/%s" width="%d" height="%d" zoom="125"></object></p>\n'
            % (name, w, h * 5 // 4))

def blob(kind, name):
    return '<p><object type="play_blob" blobtype="%s" blobname="%s" width="320" height="44"></object></p>\n' % (kind, name)

PAGES = {}

def page(fname, title, body):
    PAGES[fname] = (title, body)

page("overview_intervals_scales.html", "Intervals and scales: an overview", """
<p>Every melody is a chain of <b>intervals</b>, and every key is built from a <b>scale</b>. The topics of
this group train both: you compare and name intervals, sing and imitate them, then recognise and sing
the major and minor scales, the modes and the scales jazz players use over chords.</p>
<ul>
<li><b>Interval Comparison</b>: which of two intervals is larger. The easiest way in.</li>
<li><b>Interval Recognition</b>: naming an interval you hear, rising, falling or sounding together.</li>
<li><b>Interval Singing</b> and <b>Interval Imitation</b>: producing an interval from a given note.</li>
<li><b>Scale Recognition</b> and <b>Scale Singing</b>: major, the three minors and the modes.</li>
<li><b>Jazz Scale Recognition</b> and <b>Jazz Scale Singing</b>: the scales that go with jazz chords.</li>
</ul>
<p>Click the score below to hear the C major scale. Its eight notes hold every interval of the group: count the steps
from the first note to each of the others.</p>
""" + score("scale_c_major.xml") + """
<p>Work a little every day. Ten minutes of careful listening does more than an hour once a week.</p>
""")

page("intervals_sizes.html", "Interval sizes: counting steps", """
<p>An <b>interval</b> is the distance between two notes. Its <b>number</b> counts the letter names from
the lower note to the upper one, both included: C up to E is a 3rd (C, D, E), C up to G a 5th, C up to
the next C an octave (8th).</p>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th>Interval</th><th>Semitones</th><th>From C</th></tr>
<tr><td>Major 2nd</td><td>2</td><td>C&ndash;D</td></tr>
<tr><td>Major 3rd</td><td>4</td><td>C&ndash;E</td></tr>
<tr><td>Perfect 4th</td><td>5</td><td>C&ndash;F</td></tr>
<tr><td>Perfect 5th</td><td>7</td><td>C&ndash;G</td></tr>
<tr><td>Major 6th</td><td>9</td><td>C&ndash;A</td></tr>
<tr><td>Perfect octave</td><td>12</td><td>C&ndash;C</td></tr>
</table>
<p>Click the score to hear it: each bar starts on middle C and climbs to a wider interval. Sing the lower note,
then slide up through the scale in your head to the upper one; soon you will hear the distance without
counting.</p>
""" + score("intervals_melodic.xml") + """
<p>In <b>Interval Comparison</b> you only decide which of two intervals is larger. Listen to the size
of the jump, not to the notes themselves.</p>
""")

page("intervals_qualities.html", "Interval qualities: major, minor, perfect", """
<p>The same number can come in different sizes. The <b>quality</b> tells which one:</p>
<ul>
<li>2nds, 3rds, 6ths and 7ths are <b>major</b> or <b>minor</b>; the minor one is a semitone smaller
(C&ndash;E is a major 3rd, C&ndash;E&#9837; a minor 3rd).</li>
<li>Unisons, 4ths, 5ths and octaves are <b>perfect</b>.</li>
<li>A perfect or major interval made a semitone larger is <b>augmented</b>; a perfect or minor one made a
semitone smaller is <b>diminished</b>. The augmented 4th and the diminished 5th both span six
semitones: the <b>tritone</b>.</li>
</ul>
<p>Listen: a minor and a major 3rd, a minor and a major 6th, then the tritone. Minor intervals sound
darker and closer; the tritone sounds restless, as if it must move on.</p>
""" + score("intervals_qualities.xml") + """
<p><b>Inversion</b>: turn an interval upside down by moving its lower note up an octave. The numbers add
up to 9 (a 3rd becomes a 6th), major becomes minor, and perfect stays perfect. If you know one, you
know the other.</p>
""")

page("intervals_melodic_harmonic.html", "Melodic and harmonic intervals", """
<p>A <b>melodic</b> interval plays its notes one after the other; a <b>harmonic</b> interval sounds them
together. Melodic intervals are easier to sing, harmonic ones show the colour of the sound: the
perfect intervals sound hollow and open, 3rds and 6ths warm, 2nds and 7ths rub.</p>
""" + score("intervals_harmonic.xml", 720, 150) + """
<p>To hear a harmonic interval, pick out the lower note and hum it, then find the upper one. When you
sing or imitate an interval:</p>
<ol>
<li>Listen to the given note and hum it quietly until it is steady.</li>
<li>Think the scale upwards (or downwards) to the target before you sing.</li>
<li>Sing the target firmly; sliding into it hides whether you were right.</li>
</ol>
<p>Intervals larger than an octave are <b>compound</b>: a 10th is an octave and a 3rd. Hear them as
the smaller interval with an octave added.</p>
""")

page("overview_chords.html", "Chords: an overview", """
<p>A <b>chord</b> is three or more notes sounding together. The topics of this group train your ear to
tell chords apart by their <b>quality</b> (major, minor, diminished, augmented, sevenths and jazz
chords), their <b>inversion</b> and the notes they contain.</p>
<ul>
<li><b>Chord Recognition</b> and <b>Chord Comparison</b>: naming chords and comparing two of them.</li>
<li><b>Growing Chord Sequences</b>: chords that gain one note at a time.</li>
<li><b>Chord Singing</b>, <b>Chord Note Singing</b> and <b>Chord Imitation</b>: singing the notes of
chords you hear.</li>
<li><b>Jazz Chord Recognition</b>, <b>Jazz Chord Singing</b> and <b>Jazz Chord Imitation</b>: the
seventh chords and extensions of jazz.</li>
</ul>
<p>Choose a chord in the list and click the staff: the four triads of C sound first as a block, then one
note after another.</p>
<p><object type="chord_info" width="720" height="330" chordnumbers="17,26,7,4"></object></p>
<p>Guitarists play the same triads as chord shapes. C major, A minor and E major in the first position
(a cross marks a string not played):</p>
<p><object type="guitar_tab" width="110" height="140" string1EHigh="O" string2B="P1" string3G="O" string4D="P2" string5A="P3" string6ELow="U"></object>
<object type="guitar_tab" width="110" height="140" string1EHigh="O" string2B="P1" string3G="P2" string4D="P2" string5A="O" string6ELow="U"></object>
<object type="guitar_tab" width="110" height="140" string1EHigh="O" string2B="O" string3G="P1" string4D="P2" string5A="P2" string6ELow="O"></object></p>
""")

page("chords_inversions.html", "Inversions: which note is in the bass", """
<p>A chord keeps its name whatever order its notes come in, but the lowest note changes its sound.
With the <b>root</b> in the bass a chord is in <b>root position</b>; with the 3rd in the bass it is in
<b>first inversion</b>; with the 5th in the bass, <b>second inversion</b>.</p>
""" + score("triad_inversions.xml", 720, 150) + """
<ul>
<li>Root position sounds firm and finished.</li>
<li>First inversion (figured &quot;6&quot;) is lighter and wants to move on.</li>
<li>Second inversion (&quot;6/4&quot;) is the least stable; in classical music it mostly appears just
before the dominant of a cadence.</li>
</ul>
<p>Listen to the bass first: sing the lowest note, then ask whether it is the note the chord is named
after. Try the chords below with the arpeggio style and follow the bass.</p>
<p><object type="chord_info" width="720" height="330" chordnumbers="17,26"></object></p>
""")

page("overview_harmony_form.html", "Harmony and form: an overview", """
<p>Chords are rarely heard alone: they move in <b>progressions</b>, close phrases with <b>cadences</b>,
change key in <b>modulations</b> and build whole pieces in <b>forms</b>. The topics of this group:</p>
<ul>
<li><b>Chord Progressions</b> and <b>Advanced Chord Progressions</b>: the chords of a key in order.</li>
<li><b>Cadences</b>: how phrases end.</li>
<li><b>Part Dictation</b>, <b>Advanced Part Dictation</b> and <b>Outer Voice Singing</b>: the melody and
the bass of a progression.</li>
<li><b>Modulation</b>: to which key the music moves.</li>
<li><b>Form</b> and <b>Jazz Form</b>: the plan of a whole piece.</li>
<li><b>Jazz Chord Progressions</b>: II&ndash;V&ndash;I and its relatives.</li>
</ul>
<p>The progression below is the backbone of tonal music: tonic, subdominant, dominant, tonic. Click
the score to hear it; in every lesson a click on a score plays it.</p>
""" + score("progression_I_IV_V_I.xml", 720, 230) + """
""")

page("progressions_functions.html", "Tonic, subdominant and dominant", """
<p>In a key, each chord has a <b>function</b>. The <b>tonic</b> (I) is home and rest. The
<b>dominant</b> (V, often V7) is tension that pulls back home. The <b>subdominant</b> (IV, or ii) leads
away from home towards the dominant. Most progressions follow the path
<b>T &rarr; S &rarr; D &rarr; T</b>.</p>
<p>Listen to I&ndash;IV&ndash;V&ndash;I in C major. Notice how the alto falls from F to D over the
dominant and rises to E again, and how the soprano's B leads up to C.</p>
""" + score("progression_I_IV_V_I.xml", 720, 230) + """
<p>In <b>minor keys</b> the dominant is still major: the seventh degree is raised (G&#9839; in A minor)
so that it can lead up to the tonic. Listen to the minor versions of the progressions in the drill
and hear the raised note.</p>
<p>Every degree of the scale carries a chord. Choose major or minor, pick a degree and play its chord;
tick the tonic to hear the chord against its key.</p>
<p><object type="harmony_chords_info" width="640" height="400"></object></p>
<p>When you name chords in a progression, sing the bass line first: I, IV and V lie on degrees 1, 4 and
5, and the bass tells you most of the story.</p>
""" + blob("cadence", "cad_major_IVI_1.xml"))

page("cadences.html", "Cadences: how phrases end", """
<p>A <b>cadence</b> is the pair of chords that closes a phrase. Four kinds are worth knowing by ear:</p>
<ul>
<li><b>Perfect (authentic) cadence</b>, V&ndash;I: the full stop. With the tonic in the soprano it
sounds completely final.</li>
<li><b>Plagal cadence</b>, IV&ndash;I: a softer close, the &quot;Amen&quot; of hymns.</li>
<li><b>Imperfect (half) cadence</b>, ending on V: a comma; the music must go on.</li>
<li><b>Interrupted (deceptive) cadence</b>, V&ndash;vi: the ear expects I and gets the minor chord on
the sixth degree instead.</li>
</ul>
<p>Click the score: it plays the four cadences of C major in that order.</p>
""" + score("cadences.xml", 720, 230) + """
<p>Now listen to cadences in context: a perfect cadence with the tonic at the top, then a plagal
cadence and an interrupted one.</p>
""" + blob("cadence", "cad_major_VI_top_1.xml") + blob("cadence", "cad_major_IVI_1.xml")
  + blob("cadence", "cad_major_Vvi_1.xml") + """
<p>Ask two questions each time: does the phrase sound finished, and is the last chord major or minor?
Together they name the cadence.</p>
""")

page("progressions_bass_line.html", "Hearing the bass line", """
<p>The outer voices, soprano and bass, carry a progression. The soprano is easy to hear; the bass takes
practice, and it decides which chord you hear. Below, the bass walks C&ndash;A&ndash;F&ndash;G&ndash;C
under I&ndash;vi&ndash;ii6&ndash;V&ndash;I while the soprano climbs G&ndash;A&ndash;A&ndash;B&ndash;C.</p>
""" + score("progression_bass_line.xml", 720, 230) + """
<ol>
<li>Click the score and sing only the lowest notes, an octave up if you need to.</li>
<li>Write the bass as scale degrees (1&ndash;6&ndash;4&ndash;5&ndash;1).</li>
<li>Add the soprano, then fill the chords: a bass on 4 under a chord with D is ii6, not IV.</li>
</ol>
<p>Outer voices that move in opposite directions (contrary motion) are the sign of good part writing;
listen for it in every example of Part Dictation.</p>
""" + blob("cadence", "cad_major_ii6V_1.xml"))

page("modulation.html", "Modulation: moving to a new key", """
<p>A piece <b>modulates</b> when it leaves its home key and settles in another. The new key is usually
a close relative, one sharp or flat away or sharing the key signature:</p>
<ul>
<li>to the <b>dominant</b> (C major to G major): a new sharp, F&#9839;, appears;</li>
<li>to the <b>subdominant</b> (C major to F major): B&#9837; appears;</li>
<li>to the <b>relative minor</b> (C major to A minor): G&#9839; appears as the leading note of A;</li>
<li>from minor to its <b>relative major</b> (C minor to E&#9837; major).</li>
</ul>
<p>Listen to C major moving to G major, then to A minor. In each, find the new note that does not belong
to the old key, and sing the last chord's root: that is the new tonic.</p>
""" + blob("modulation", "mod1001") + blob("modulation", "mod3001") + """
<p>Then compare the close of a minor piece moving to its relative major.</p>
""" + blob("modulation", "mod4001"))

page("form_sections.html", "Musical form: sections and repeats", """
<p><b>Form</b> is the plan of a piece: which sections there are and how they return. Letters stand for
sections; a letter that comes back means the music comes back.</p>
<ul>
<li><b>Binary</b> (AB): two halves, the first often ending away from home, the second returning.</li>
<li><b>Ternary</b> (ABA): a contrasting middle, then the opening again.</li>
<li><b>Rondo</b> (ABACA): a refrain between different episodes.</li>
<li><b>AABA</b>: the 32-bar song form.</li>
<li><b>Theme and variations</b> (A A' A'' &hellip;): one tune, changed each time.</li>
</ul>
<p>Listen to a ternary piece and a rondo. Raise a hand each time the opening tune returns.</p>
""" + blob("form", "form_ternary_4_4_3") + blob("form", "form_rondo_3_4_2") + """
<p>Listen for cadences: each section ends with one, and the strongest cadence usually ends the piece.</p>
""")

page("jazz_ii_v_i.html", "Jazz progressions: II&ndash;V&ndash;I", """
<p>The <b>II&ndash;V&ndash;I</b> is the most common progression in jazz: Dm7&ndash;G7&ndash;Cmaj7 in C.
Each chord's root falls a 5th to the next, and the 7th of each chord steps down to the 3rd of the
next: C (7th of Dm7) to B (3rd of G7), F (7th of G7) to E (3rd of Cmaj7).</p>
""" + score("jazz_ii_V_I.xml", 720, 220) + """
<p>Follow these <b>guide tones</b> in the right hand of the score, then listen to the progression with
bass and drums. In minor keys it becomes Dm7&#9837;5&ndash;G7&ndash;Cm.</p>
""" + blob("form", "jazzform_major_251_two_feel") + blob("form", "jazzform_minor_251_walking") + """
<p>The chord widget below lets you compare the seventh chords of the progression.</p>
<p><object type="chord_info" width="720" height="330" showjazzsymbols="true" chordnumbers="11,14,19"></object></p>
""")

page("jazz_form.html", "Jazz forms: blues and rhythm changes", """
<p>Jazz musicians improvise over a repeating <b>form</b>, one chorus after another. Two forms are
everywhere:</p>
<ul>
<li>The <b>12-bar blues</b>: I for four bars, IV for two, I for two, then V, IV, I and a turnaround.
Jazz versions add II&ndash;V progressions and more seventh chords.</li>
<li><b>Rhythm changes</b>: a 32-bar AABA form whose A sections circle around I&ndash;VI&ndash;II&ndash;V
and whose bridge (B) moves through a chain of dominant sevenths.</li>
</ul>
<p>Listen to a basic blues, then to the A and B sections of rhythm changes. Count the bars and feel
where the form starts again.</p>
""" + blob("form", "jazzform_basic_blues_two_feel") + blob("form", "jazzform_rhythm_a_two_feel")
  + blob("form", "jazzform_rhythm_b_two_feel") + """
<p>In the two-feel the bass plays two notes a bar; in a walking bass, four. The form stays the same.</p>
""")

page("overview_pitch_melody.html", "Pitch and melody: an overview", """
<p>This group trains your sense of <b>pitch</b>, how high or low a note is, and your memory for
<b>melody</b>:</p>
<ul>
<li><b>Pitch Comparison</b>, <b>Pitch Dictation</b> and <b>Pitch Imitation</b>: higher or lower,
naming and singing single notes.</li>
<li><b>Absolute Pitch</b>: naming notes without a reference.</li>
<li><b>Melody Comparison</b> and <b>Melody Dictation</b>: remembering and writing tunes.</li>
<li><b>Sight Singing</b>: singing from the score.</li>
<li><b>Tuning</b>: hearing whether two notes are in tune.</li>
</ul>
<p>Click the score to hear the melody, and sing it back from memory. Then look at the score and check each note.</p>
""" + score("melody_degrees.xml") + """
""")

page("pitch_register.html", "Pitch, register and note names", """
<p>Every note has a name (C, D, E &hellip;) and an <b>octave</b>. Middle C is C4; the A above it, the
tuning note of orchestras, is A4 and vibrates 440 times a second. Each octave up doubles the
frequency: A5 is 880 Hz, A3 220 Hz.</p>
""" + score("tuning_a.xml", 720, 150) + """
<p>When two notes are close in pitch, do not guess: sing the first, then slide your voice to the second
and notice the direction. For small differences, listen to the <b>beating</b> you hear when two notes
almost agree: the slower the beats, the closer the pitches.</p>
<p>Different instruments play the same pitch with different colours. Choose an instrument below and
listen to how it sounds.</p>
<p><object type="insrec_info" width="720" height="420"></object></p>
""")

page("absolute_pitch.html", "Absolute and relative pitch", """
<p><b>Relative pitch</b> names a note from another one you already know; it is what intervals, chords
and melodies train. <b>Absolute pitch</b> names a note with no reference at all. Few people have it
from childhood, but anyone can improve their memory for pitch with steady practice.</p>
<ul>
<li>Start with two or three notes far apart, such as C and G, and learn their colour.</li>
<li>Before each session, sing your anchor note from memory, then check it.</li>
<li>Add a note only when you name the others without hesitation.</li>
</ul>
<p>Play the notes below and try to memorise their character.</p>
<p><object type="absolute_pitch_info" width="640" height="360"></object></p>
""")

page("melody_degrees.html", "Scale degrees and the tonic", """
<p>A melody makes sense against its <b>tonic</b>, the home note of its key. Give each note its
<b>scale degree</b>: 1 for the tonic, 2 for the next note up, and so on to 7. Degrees are the same in
every major key, so a tune you can sing in degrees you can write in any key.</p>
""" + score("melody_degrees.xml") + """
<p>This melody reads 1&ndash;2&ndash;3&ndash;1 | 5&ndash;3&ndash;2 | 1. Sing it with numbers, then with
sol-fa syllables (do re mi do | sol mi re | do).</p>
<ul>
<li>Degrees 1, 3 and 5 form the tonic triad: stable notes where phrases rest.</li>
<li>Degree 7, the <b>leading note</b>, pulls up to 1; degree 4 tends to fall to 3.</li>
</ul>
<p>The scale widget shows the degrees of the major and minor scales.</p>
<p><object type="scale_info" width="720" height="460" scalenumbers="1,4"></object></p>
""")

page("melody_steps_leaps.html", "Steps and leaps", """
<p>Melodies move by <b>step</b> (to the next note of the scale) or by <b>leap</b> (skipping notes). Most
tunes move mostly by step, and a large leap is usually followed by a step in the opposite direction.</p>
""" + score("melody_steps_leaps.xml") + """
<p>In this phrase the notes climb by step from C to G, leap down to E, then outline the dominant seventh
(F&ndash;D&ndash;B) before closing on C. Sing it slowly and mark each step with a line and each leap
with its interval.</p>
<p>When you compare two melodies, listen for the first place where they part: a changed note, a changed
rhythm, or a step turned into a leap.</p>
""")

page("melody_dictation_method.html", "Writing down a melody", """
<p>Melody dictation is a skill of memory as much as of hearing. A method that works:</p>
<ol>
<li><b>First hearing</b>: only listen. Find the metre (count &quot;1 2 3&quot;) and the tonic.</li>
<li><b>Second hearing</b>: sing the melody back and write the rhythm.</li>
<li><b>Third hearing</b>: write the first and last notes and the notes on strong beats.</li>
<li><b>Then</b>: fill the rest by steps and leaps, and check by singing what you wrote.</li>
</ol>
<p>Try it on this melody in G major, in 3/4. It starts on the tonic and ends there; the second bar
has a dotted rhythm.</p>
""" + score("melody_dictation_g.xml") + """
<p>The same method works for <b>Part Dictation</b>: take the soprano first, then the bass, and use the
chords to check both.</p>
""")

page("sight_singing_method.html", "Sight singing: before you sing", """
<p>Before you sing a line you have never seen, take thirty seconds to read it:</p>
<ol>
<li>Key signature and tonic: sing the tonic triad (do&ndash;mi&ndash;sol&ndash;do).</li>
<li>Time signature and tempo: tap the rhythm once.</li>
<li>Find the leaps and the highest and lowest notes.</li>
<li>Read the signs and words on the score: dynamics, tempo marks, articulation.</li>
</ol>
""" + score("sight_singing.xml") + """
<p>This line starts on the third degree, leaps to the fifth in bar 2 and outlines the dominant seventh
in bar 3. Sing it with sol-fa: mi re do mi | sol sol | la sol fa re | do.</p>
<p>Keep going when you make a mistake: the next strong beat is a new chance to be right.</p>
""")

page("tuning_intonation.html", "Tuning and intonation", """
<p>Two notes are <b>in tune</b> when their pitches agree. When they almost agree you hear
<b>beats</b>, a slow throbbing of the sound; tuning means making the beats slower until they
disappear.</p>
""" + score("tuning_a.xml", 720, 150) + """
<ul>
<li>Orchestras tune to A4; the oboe gives the note.</li>
<li>Octaves and 5ths are tuned pure, without beats; string players tune their strings in 5ths.</li>
<li>A note slightly too high is <b>sharp</b>, slightly too low is <b>flat</b>. The difference is
measured in <b>cents</b>: a hundredth of a semitone.</li>
</ul>
<p>Many instruments sound at a different pitch from the one written for them. The instrument key widget
shows the written and sounding ranges.</p>
<p><object type="inskey_info" width="560" height="280"></object></p>
""")

page("overview_rhythm_metre.html", "Rhythm and metre: an overview", """
<p><b>Rhythm</b> is the pattern of long and short sounds; <b>metre</b> is the steady grouping of beats
underneath it. The topics of this group:</p>
<ul>
<li><b>Pulse Tapping</b>: keeping a steady beat with the music.</li>
<li><b>Rhythm Imitation</b>: tapping back a rhythm you hear.</li>
<li><b>Rhythm Dictation</b> and <b>Rhythm Element Dictation</b>: writing rhythms down.</li>
<li><b>Rhythm Comparison</b> and <b>Rhythm Elements</b>: telling rhythms and their building blocks
apart.</li>
<li><b>Metre Recognition</b>: duple, triple, quadruple, simple and compound.</li>
<li><b>Rhythm Styles</b>: the grooves of popular and dance music.</li>
</ul>
<p>Click the score to hear the note values from [[duration=1 plural]] to [[duration=8 plural]], all on one pitch.</p>
""" + score("rhythm_values.xml") + """
""")

page("rhythm_pulse_values.html", "The beat and note values", """
<p>The <b>pulse</b> or beat is the steady tick you tap your foot to. Note values measure sounds in
beats. In 4/4:</p>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th>Value</th><th>Beats</th></tr>
<tr><td>[[duration=1]]</td><td>4</td></tr>
<tr><td>[[duration=2]]</td><td>2</td></tr>
<tr><td>[[duration=4]]</td><td>1</td></tr>
<tr><td>[[duration=8]]</td><td>&frac12;</td></tr>
</table>
<p>A <b>dot</b> adds half the value again: a dotted [[duration=2]] lasts three beats. A <b>rest</b> is a silence
of the same length.</p>
""" + score("rhythm_values.xml") + """
<p>Tap the beat while the score plays and count aloud: &quot;1 2 3 4&quot; for [[duration=4 plural]],
&quot;1 and 2 and&quot; for [[duration=8 plural]].</p>
""")

page("rhythm_metre.html", "Metre: simple and compound time", """
<p>Beats group into bars of two (<b>duple</b>), three (<b>triple</b>) or four (<b>quadruple</b>). Each
beat divides into two in <b>simple</b> time (2/4, 3/4, 4/4) or into three in <b>compound</b> time (6/8,
9/8, 12/8), where the beat is a dotted [[duration=4]].</p>
""" + score("rhythm_compound.xml") + """
<p>This example is in 6/8: two beats a bar, each of three [[duration=8 plural]]. Count &quot;1 2 3 4 5 6&quot;, then
feel only 1 and 4. A waltz is in 3/4: one strong beat and two light ones.</p>
""" + blob("rhythmstyle", "waltz_groove.mid") + """
<p>To find the metre, listen for the strong beats: the bass note and the drums' low sounds usually fall
on them. Then ask whether each beat divides in two or in three.</p>
""")

page("rhythm_dictation_method.html", "Writing down a rhythm", """
<p>In rhythm dictation, hold on to the beat:</p>
<ol>
<li>Find the beat and the metre before writing anything.</li>
<li>Tap the beat with one hand and the rhythm with the other while it plays.</li>
<li>Write one beat at a time: how many sounds fall in this beat, and where?</li>
<li>Check the total of every bar.</li>
</ol>
""" + score("rhythm_dictation.xml") + """
<p>This four-bar rhythm has [[duration=8 plural]] in bar 1, a dotted [[duration=4]] in bar 2 and a rest on the fourth beat of
bar 3. The dotted [[duration=4]] followed by [[duration=8 an_prefix]] is one of the most common patterns: say it
&quot;long &hellip; short&quot;.</p>
<p>A <b>polyrhythm</b> plays two divisions of the beat at once, such as three against two. Try the
patterns below with both hands.</p>
<p><object type="polrhy_info" width="720" height="520"></object></p>
""")

page("rhythm_styles.html", "Rhythm styles: grooves", """
<p>Popular and dance music is built on <b>grooves</b>: short drum patterns repeated bar after bar. Each
style has its own signature:</p>
<ul>
<li><b>Rock</b>: even [[duration=8 plural]] on the hi-hat, bass drum on 1 and 3, snare on 2 and 4 (the backbeat).</li>
<li><b>Shuffle</b> and <b>swing</b>: [[duration=8 plural]] played long&ndash;short, in a triplet feel.</li>
<li><b>Bossa nova</b>: a gentle Brazilian pattern with the rim of the snare off the beat.</li>
<li><b>Reggae one drop</b>: the bass drum and snare together on beat 3, nothing on 1.</li>
</ul>
<p>Listen and name what makes each style:</p>
""" + blob("rhythmstyle", "rock_even_eighths_groove.mid") + blob("rhythmstyle", "rock_shuffle_groove.mid")
  + blob("rhythmstyle", "bossa_nova_groove.mid") + blob("rhythmstyle", "reggae_one_drop_groove.mid") + """
<p>A <b>fill</b> breaks the groove for a moment, usually at the end of a phrase, and leads into the
next one.</p>
""" + blob("drumming", "rock_fill.mid"))

page("intervals_descending_compound.html", "Falling and compound intervals", """
<p>Intervals sound different going down. A falling interval keeps its name: C down to A is still a
minor 3rd, because it is measured from the lower note, A, up to C. To name a falling interval, sing
the lower note after you hear it and think upwards.</p>
""" + score("intervals_descending.xml") + """
<p>The score falls a minor 3rd (C&ndash;A), a perfect 4th (C&ndash;G) and a minor 6th (C&ndash;E),
then sounds a major 10th and a perfect 12th above middle C. A compound interval is a simple one plus an
octave: subtract 7 from its number (10 &minus; 7 = 3, 12 &minus; 7 = 5) and name the smaller interval.</p>
<ul>
<li>Falling perfect 4ths and 5ths are common at the ends of phrases: the bass of a perfect cadence
often falls a 5th from the dominant to the tonic.</li>
<li>A falling minor 3rd is the first interval most children sing, in calling tunes.</li>
</ul>
<p>At the hardest levels, intervals come in any direction and up to two octaves wide. Keep the lower
note in your ear: it is the key to every interval.</p>
""")

page("melody_minor_keys.html", "Melodies in minor keys", """
<p>A minor key shares its key signature with its relative major (A minor with C major), so the tonic
is what tells them apart. Listen for the note the melody rests on, and for the <b>raised seventh</b>:
in A minor, G&#9839; leading up to A.</p>
""" + score("melody_minor.xml") + """
<p>This melody climbs from the tonic A to E, steps back to B, outlines D minor (F&ndash;D) and closes
with the leading note G&#9839; rising to A. Sing it with numbers: 1&ndash;2&ndash;3&ndash;5 |
4&ndash;3&ndash;2 | 3&ndash;1&ndash;6&ndash;4 | 5&ndash;&#9839;7&ndash;1.</p>
<ul>
<li>The <b>harmonic minor</b> raises the seventh degree; the step from F to G&#9839; is an augmented 2nd.</li>
<li>The <b>melodic minor</b> raises the sixth and seventh going up, and lowers them coming down.</li>
</ul>
<p>In dictation, write the key signature of the relative major, then add the accidentals you hear.</p>
<p><object type="scale_info" width="720" height="460" scalenumbers="2,4,3"></object></p>
""")

page("rhythm_syncopation_triplets.html", "Syncopation, ties and triplets", """
<p>The hardest rhythm levels place accents off the beat and divide the beat in three.</p>
<ul>
<li>A <b>tie</b> joins two notes of the same pitch into one sound; a note tied across a beat hides that
beat.</li>
<li><b>Syncopation</b> is a stress where the metre expects none: [[duration=8 an_prefix]] on the
&quot;and&quot; tied over the next beat, or the short&ndash;long&ndash;short pattern
[[duration=8]] [[duration=4]] [[duration=8]].</li>
<li>A <b>triplet</b> plays three notes in the time of two: three triplet [[duration=8 plural]] fill one beat.</li>
</ul>
""" + score("rhythm_syncopation_triplets.xml") + """
<p>Bar 1 ties the &quot;and&quot; of beat 2 over beat 3; bar 2 alternates triplets and [[duration=4 plural]]; bar
3 is syncopated from its first beat. Count aloud and clap: say &quot;1 and 2 and&quot; for [[duration=8 plural]] and
&quot;1 trip-let 2 trip-let&quot; for triplets, and keep the counting even when the clapping is
not.</p>
""" + blob("rhythmstyle", "rock_shuffle_groove.mid") + """
<p>The shuffle above plays every pair of [[duration=8 plural]] as a triplet [[duration=4]] and [[duration=8]]: the swing of
blues and jazz.</p>
""")


def write(pages, out, head=HEAD):
    os.makedirs(out, exist_ok=True)
    for fname, (title, body) in pages.items():
        with open(os.path.join(out, fname), "w", encoding="utf-8") as f:
            f.write(head % (title.replace("&ndash;", "-"), title) + body.strip() + "\n" + TAIL)
    print("%d pages written to %s" % (len(pages), os.path.normpath(out)))


def main(language):
    if language == "en_US":
        write(PAGES, OUT)
        return 0
    table = importlib.import_module("lesson_pages_" + language)
    unknown = sorted(set(table.PAGES) - set(PAGES))
    if unknown:
        print("pages that the English lessons do not have: %s" % ", ".join(unknown), file=sys.stderr)
        return 1
    write(table.PAGES, os.path.join(LESSONS, language, "html"), getattr(table, "HEAD", HEAD))
    missing = sorted(set(PAGES) - set(table.PAGES))
    if missing:
        print("%d of %d pages still to translate" % (len(missing), len(PAGES)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "en_US"))
