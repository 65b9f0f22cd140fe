#!/usr/bin/env python3
"""Writes database/sql/content/210_reference.sql, the supplied rows of the
reference lists: the instrument catalogue (groups, instruments, key ranges,
knowledge questions and answers), composers, concepts, music terms, drum
sticking patterns, guitar chord diagrams and the content option; and
215_reference_media.sql, the rows with pictures, MIDI files and notation
documents (drum styles, polyrhythm patterns, solfege, music symbols).

The symbol pictures are drawn by the artwork tool from the music font:
  build/tools/build/artwork/selvane_artwork --reference \
      build/notation/fonts/SelvaneMusic.otf tools/generators/reference_symbols.txt build/reference_pictures
  build/tools/build/artwork/selvane_artwork --reference \
      build/notation/fonts/SelvaneMusic.otf tools/generators/reference_ornaments.txt build/reference_pictures ornament
  build/tools/build/artwork/selvane_artwork --reference \
      build/notation/fonts/SelvaneMusic.otf tools/generators/reference_solfege.txt build/reference_pictures solfege
  tools/generators/make_reference_content.py [build/reference_pictures]
Run it after changing the tables; the SQL is not edited by hand."""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

from reference_composers import COMPOSERS  # noqa: E402
from reference_concepts import CONCEPT_GROUPS  # noqa: E402
from reference_terms import terms  # noqa: E402
import reference_small  # noqa: E402
import reference_forms  # noqa: E402
import reference_ornaments  # noqa: E402

OUT = os.path.join(HERE, '..', '..', 'database', 'sql', 'content', '210_reference.sql')
MEDIA_OUT = os.path.join(HERE, '..', '..', 'database', 'sql', 'content', '215_reference_media.sql')
SYMBOLS = os.path.join(HERE, 'reference_symbols.txt')
ORNAMENT_SIGNS = os.path.join(HERE, 'reference_ornaments.txt')
PICTURES = os.path.join(HERE, '..', '..', 'build', 'reference_pictures')


def q(s):
    if s is None:
        return 'NULL'
    return "'" + str(s).replace("'", "''") + "'"


def b(flag):
    return '1' if flag else '0'


# --------------------------------------------------------------------------
# Note texts: letter, accidental ("#", "b") and a scientific octave digit.

LETTER = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def midi(text):
    """MIDI number of "Bb3" (C4 = 60)."""
    letter, octave, acc = text[0], int(text[-1]), text[1:-1]
    return 12 * (octave + 1) + LETTER[letter] + acc.count('#') - acc.count('b')


# --------------------------------------------------------------------------
# Instrument groups

KEYBOARD, WOODWIND, BRASS, BOWED, PLUCKED, PITCHED, UNPITCHED, VOICE, ELECTRONIC = range(1, 10)
GROUPS = [
    (KEYBOARD, 'Keyboard Instruments'),
    (WOODWIND, 'Woodwind Instruments'),
    (BRASS, 'Brass Instruments'),
    (BOWED, 'Bowed String Instruments'),
    (PLUCKED, 'Plucked String Instruments'),
    (PITCHED, 'Pitched Percussion'),
    (UNPITCHED, 'Unpitched Percussion'),
    (VOICE, 'Voices'),
    (ELECTRONIC, 'Electronic Instruments'),
]

# --------------------------------------------------------------------------
# Knowledge questions: (number, text, [answers]); answers are numbered from 0
# in this order and instruments name them by their short keys. The lesson
# widget shows an answer beside a short label (Family, Sound Production,
# Common Clef, Body Shape, Pitch Changes, Holding Position, Body Material,
# Number of Strings, String Tuning) in a narrow field: answers stay short.

QUESTIONS = [
    (1, 'To which family of instruments does it belong?', [
        ('keyboard', 'Keyboard instruments'),
        ('woodwind', 'Woodwind instruments'),
        ('brass', 'Brass instruments'),
        ('strings', 'String instruments'),
        ('percussion', 'Percussion instruments'),
        ('voice', 'The human voice'),
        ('electronic', 'Electronic instruments'),
    ]),
    (2, 'How is the sound made?', [
        ('bowed', 'Bowed strings'),
        ('plucked', 'Plucked strings'),
        ('hammered', 'Hammers strike strings'),
        ('keyplucked', 'Keys pluck the strings'),
        ('edge', 'Air across an edge'),
        ('single', 'A single reed'),
        ('double', 'A double reed'),
        ('lips', 'Buzzing lips'),
        ('struck', 'Struck bars or bells'),
        ('skin', 'A struck drum head'),
        ('freereed', 'Free reeds'),
        ('pipes', 'Air through pipes'),
        ('vocal', 'The vocal folds'),
        ('electric', 'Electronically'),
        ('shaken', 'Shaken or scraped'),
        ('tines', 'Plucked or struck tines'),
    ]),
    (3, 'In which clef is its music usually written?', [
        ('T', 'Treble'),
        ('B', 'Bass'),
        ('A', 'Alto'),
        ('TB', 'Treble and bass'),
        ('BTn', 'Bass and tenor'),
        ('AT', 'Alto and treble'),
        ('BTnT', 'Bass, tenor and treble'),
        ('P', 'Percussion'),
    ]),
    (4, 'What shape is its body?', [
        ('cabinet', 'Keys in a wooden case'),
        ('flatcase', 'Keys in a flat case'),
        ('bellows', 'Folding bellows'),
        ('pipes', 'Ranks of pipes'),
        ('smallbox', 'A small box'),
        ('tines', 'Board with metal tines'),
        ('bars', 'A frame of bars'),
        ('tubes', 'A frame of hanging tubes'),
        ('trapezoid', 'A flat trapezium box'),
        ('kettle', 'A kettle-shaped bowl'),
        ('pan', 'A bowl-shaped steel pan'),
        ('bell', 'A small bell'),
        ('waisted', 'Hollow, with a waist'),
        ('solid', 'Solid, with a long neck'),
        ('triangle', 'A triangular frame'),
        ('gourd', 'A gourd with a long neck'),
        ('drum', 'A drum with a long neck'),
        ('square', 'A square box, long neck'),
        ('long', 'A long, flat box'),
        ('coiled', 'A coiled tube and bell'),
        ('slide', 'A folded tube with a slide'),
        ('conical', 'A conical tube and bell'),
        ('straight', 'A straight tube and bell'),
        ('folded', 'A tube folded in two'),
        ('narrow', 'A narrow tube'),
        ('raft', 'A row of pipes'),
        ('bottle', 'A bottle'),
        ('vessel', 'A closed, rounded vessel'),
        ('bag', 'A bag with pipes'),
        ('body', 'The human body'),
        ('none', 'None (a loudspeaker)'),
    ]),
    (5, 'How does the player change the pitch?', [
        ('keys', 'Keys'),
        ('fingerboard', 'Fingerboard, no frets'),
        ('frets', 'Frets'),
        ('holes', 'Holes and keys'),
        ('valves', 'Valves and lips'),
        ('slide', 'Slide and lips'),
        ('bars', 'Striking other bars'),
        ('pedal', 'Pedal-tuned head'),
        ('strings', 'One string to each note'),
        ('voice', 'The vocal folds'),
        ('breath', 'Blowing into other holes'),
        ('electronic', 'Keys, electronically'),
    ]),
    (6, 'How is it held when it is played?', [
        ('sit', 'Player sits at it'),
        ('table', 'On a table or stand'),
        ('mallets', 'On a stand, with mallets'),
        ('floor', 'On the floor'),
        ('lap', 'Across the body'),
        ('chin', 'Under the chin'),
        ('knees', 'Between the knees'),
        ('upright', 'Upright on a spike'),
        ('harp', 'Tilted onto the shoulder'),
        ('ensemble', 'By each player'),
        ('down', 'Pointing downwards'),
        ('side', 'Sideways, to the right'),
        ('strap', 'On a neck strap'),
        ('diagonal', 'Diagonally, on a strap'),
        ('level', 'Level, pointing forwards'),
        ('hand', 'Right hand in the bell'),
        ('shoulder', 'On the left shoulder'),
        ('lapbrass', 'Upright on the lap'),
        ('chest', 'Between both hands'),
        ('mouth', 'At the mouth'),
        ('thumbs', 'In both hands, thumbs'),
        ('onehand', 'In one hand'),
        ('arm', 'Under the arm'),
        ('voice', 'Not held'),
    ]),
    (7, 'What is its body mainly made of?', [
        ('wood', 'Wood'),
        ('brass', 'Brass'),
        ('metal', 'Metal'),
        ('woodmetal', 'Wood and metal'),
        ('woodgut', 'Wood, nylon strings'),
        ('woodsteel', 'Wood, steel strings'),
        ('shell', 'Skin over a shell'),
        ('body', 'The human body'),
        ('electronic', 'Electronic parts'),
        ('bamboo', 'Bamboo'),
        ('clay', 'Clay or plastic'),
        ('glass', 'Glass'),
    ]),
    (8, 'How many strings does it have?', [
        ('none', 'None'),
        ('three', 'Three'),
        ('four', 'Four'),
        ('five', 'Five'),
        ('six', 'Six'),
        ('thirteen', 'Thirteen'),
        ('sitar', 'About 20'),
        ('harp', '47 (concert harp)'),
        ('piano', 'About 230'),
        ('harpsichord', 'One or two per key'),
        ('onekey', 'One per key'),
        ('dulcimer', 'Courses of two or more'),
        ('section', 'Four on each'),
    ]),
    (9, 'How are its strings tuned?', [
        ('none', 'No strings'),
        ('fifths', 'Fifths'),
        ('fourths', 'Fourths'),
        ('guitar', 'E A D G B E'),
        ('banjo', 'Open G (G D G B D)'),
        ('diatonic', 'Diatonic, with pedals'),
        ('keys', 'Semitones, one per key'),
        ('shamisen', 'Fourths and fifths'),
        ('koto', 'Pentatonic'),
        ('sitar', 'To the raga'),
        ('dulcimer', 'Diatonic, in fifths'),
        ('section', 'Fifths; basses fourths'),
    ]),
]

# How each pitched instrument is built and played: (body shape, how it is
# held, how many strings, how they are tuned); string answers default to none.
BUILD = {
    'Piano': ('cabinet', 'sit', 'piano', 'keys'),
    'Bright Piano': ('cabinet', 'sit', 'piano', 'keys'),
    'Electric Grand Piano': ('cabinet', 'sit', 'piano', 'keys'),
    'Honky-tonk Piano': ('cabinet', 'sit', 'piano', 'keys'),
    'Electric Piano': ('flatcase', 'table'),
    'FM Electric Piano': ('flatcase', 'table'),
    'Harpsichord': ('cabinet', 'sit', 'harpsichord', 'keys'),
    'Clavinet': ('flatcase', 'table', 'onekey', 'keys'),
    'Hammond Organ': ('cabinet', 'sit'),
    'Percussive Organ': ('flatcase', 'table'),
    'Rock Organ': ('cabinet', 'sit'),
    'Pipe Organ': ('pipes', 'sit'),
    'Harmonium': ('cabinet', 'sit'),
    'Accordion': ('bellows', 'chest'),
    'Harmonica': ('smallbox', 'mouth'),
    'Bandoneon': ('bellows', 'chest'),
    'Celesta': ('cabinet', 'sit'),
    'Glockenspiel': ('bars', 'mallets'),
    'Music Box': ('smallbox', 'table'),
    'Vibraphone': ('bars', 'mallets'),
    'Marimba': ('bars', 'mallets'),
    'Xylophone': ('bars', 'mallets'),
    'Tubular Bells': ('tubes', 'mallets'),
    'Hammered Dulcimer': ('trapezoid', 'mallets', 'dulcimer', 'dulcimer'),
    'Timpani': ('kettle', 'mallets'),
    'Steel Drums': ('pan', 'mallets'),
    'Kalimba': ('tines', 'thumbs'),
    'Tinkle Bell': ('bell', 'onehand'),
    'Classical Guitar': ('waisted', 'lap', 'six', 'guitar'),
    'Acoustic Guitar': ('waisted', 'lap', 'six', 'guitar'),
    'Jazz Guitar': ('waisted', 'lap', 'six', 'guitar'),
    'Electric Guitar': ('solid', 'lap', 'six', 'guitar'),
    'Muted Electric Guitar': ('solid', 'lap', 'six', 'guitar'),
    'Overdriven Guitar': ('solid', 'lap', 'six', 'guitar'),
    'Distortion Guitar': ('solid', 'lap', 'six', 'guitar'),
    'Guitar Harmonics': ('solid', 'lap', 'six', 'guitar'),
    'Upright Bass': ('waisted', 'upright', 'four', 'fourths'),
    'Bass Guitar': ('solid', 'lap', 'four', 'fourths'),
    'Picked Bass Guitar': ('solid', 'lap', 'four', 'fourths'),
    'Fretless Bass Guitar': ('solid', 'lap', 'four', 'fourths'),
    'Slap Bass': ('solid', 'lap', 'four', 'fourths'),
    'Slap Bass 2': ('solid', 'lap', 'four', 'fourths'),
    'Synth Bass': ('none', 'table'),
    'Synth Bass 2': ('none', 'table'),
    'Harp': ('triangle', 'harp', 'harp', 'diatonic'),
    'Sitar': ('gourd', 'lap', 'sitar', 'sitar'),
    'Banjo': ('drum', 'lap', 'five', 'banjo'),
    'Shamisen': ('square', 'lap', 'three', 'shamisen'),
    'Koto': ('long', 'floor', 'thirteen', 'koto'),
    'Violin': ('waisted', 'chin', 'four', 'fifths'),
    'Viola': ('waisted', 'chin', 'four', 'fifths'),
    'Cello': ('waisted', 'knees', 'four', 'fifths'),
    'Double Bass': ('waisted', 'upright', 'four', 'fourths'),
    'Tremolo Strings': ('waisted', 'ensemble', 'section', 'section'),
    'Pizzicato Strings': ('waisted', 'ensemble', 'section', 'section'),
    'String Section': ('waisted', 'ensemble', 'section', 'section'),
    'Slow Strings': ('waisted', 'ensemble', 'section', 'section'),
    'Fiddle': ('waisted', 'chin', 'four', 'fifths'),
    'Synth Strings': ('none', 'table'),
    'Synth Strings 2': ('none', 'table'),
    'Synth Voice': ('none', 'table'),
    'Orchestra Hit': ('none', 'table'),
    'Synth Brass': ('none', 'table'),
    'Synth Brass 2': ('none', 'table'),
    'Choir': ('body', 'voice'),
    'Voices': ('body', 'voice'),
    'Soprano': ('body', 'voice'),
    'Mezzo-soprano': ('body', 'voice'),
    'Alto': ('body', 'voice'),
    'Tenor': ('body', 'voice'),
    'Baritone': ('body', 'voice'),
    'Bass': ('body', 'voice'),
    'Trumpet': ('coiled', 'level'),
    'Trombone': ('slide', 'shoulder'),
    'Tuba': ('coiled', 'lapbrass'),
    'Muted Trumpet': ('coiled', 'level'),
    'Horn': ('coiled', 'hand'),
    'Brass Section': ('coiled', 'ensemble'),
    'Cornet': ('coiled', 'level'),
    'Flugelhorn': ('coiled', 'level'),
    'Euphonium': ('coiled', 'lapbrass'),
    'Bass Trombone': ('slide', 'shoulder'),
    'Soprano Saxophone': ('conical', 'down'),
    'Alto Saxophone': ('conical', 'strap'),
    'Tenor Saxophone': ('conical', 'strap'),
    'Baritone Saxophone': ('conical', 'strap'),
    'Oboe': ('straight', 'down'),
    'Cor Anglais': ('straight', 'down'),
    'Bassoon': ('folded', 'diagonal'),
    'Clarinet': ('straight', 'down'),
    'Bass Clarinet': ('straight', 'down'),
    'Contrabassoon': ('folded', 'diagonal'),
    'Piccolo': ('narrow', 'side'),
    'Flute': ('narrow', 'side'),
    'Alto Flute': ('narrow', 'side'),
    'Recorder': ('narrow', 'down'),
    'Pan Flute': ('raft', 'mouth'),
    'Blown Bottle': ('bottle', 'mouth'),
    'Shakuhachi': ('narrow', 'down'),
    'Tin Whistle': ('narrow', 'down'),
    'Ocarina': ('vessel', 'mouth'),
    'Bagpipes': ('bag', 'arm'),
    'Shehnai': ('straight', 'down'),
}

ANSWER_INDEX = {qn: {key: i for i, (key, _) in enumerate(answers)} for qn, _, answers in QUESTIONS}
FAMILY_OF_GROUP = {KEYBOARD: 'keyboard', WOODWIND: 'woodwind', BRASS: 'brass', BOWED: 'strings',
                   PLUCKED: 'strings', PITCHED: 'percussion', UNPITCHED: 'percussion', VOICE: 'voice',
                   ELECTRONIC: 'electronic'}

# --------------------------------------------------------------------------
# Key ranges: (key, clefs, professional range, regular range, octave, add key
# to name). key is the tonic the instrument is pitched in (C for concert
# pitch); clefs letters T treble, A alto, Tn tenor, B bass; ranges are
# written pitches; octave the octaves the sound lies above the written note
# besides the key's transposition.

KEYS = {'C': (0, True), 'Bb': (2, False), 'Eb': (3, False), 'F': (1, False), 'A': (3, True), 'G': (1, True)}


class R:
    def __init__(self, key, clefs, pro, reg, octave=0, add_key=False, common=True):
        self.key, self.clefs, self.octave, self.add_key, self.common = key, clefs, octave, add_key, common
        self.pro = pro.split('-') if pro else ['', '']
        self.reg = reg.split('-') if reg else ['', '']


class I:
    def __init__(self, name, group, midi=0, ranges=(), group2=None, drum=0, default=True, grand=False,
                 sound=None, mat=None, pitch=None, num=None, unpitched=False):
        self.name, self.group, self.group2, self.midi, self.drum = name, group, group2, midi, drum
        self.ranges, self.default, self.grand, self.num = list(ranges), default, grand, num
        self.unpitched = unpitched or group == UNPITCHED
        self.k = dict(sound=sound, mat=mat, pitch=pitch)


def kb(name, prog, pro, reg, group=KEYBOARD, sound='hammered', mat='woodmetal', octave=0, **kw):
    return I(name, group, prog, [R('C', 'TB', pro, reg, octave=octave)], grand=True, sound=sound, mat=mat,
             pitch='keys', **kw)


def synth(name, prog, clefs, pro, reg, grand=False):
    return I(name, ELECTRONIC, prog, [R('C', clefs, pro, reg)], grand=grand, sound='electric', mat='electronic',
             pitch='electronic')


PIANO_RANGE = ('A0-C8', 'A0-C8')

INSTRUMENTS = [
    # keyboards: General MIDI programs 1-8, 17-24
    kb('Piano', 1, *PIANO_RANGE, num=33),
    kb('Bright Piano', 2, *PIANO_RANGE),
    kb('Electric Grand Piano', 3, 'A0-C8', 'C1-C7', group2=ELECTRONIC),
    kb('Honky-tonk Piano', 4, *PIANO_RANGE),
    kb('Electric Piano', 5, 'E1-E7', 'A1-C7', sound='electric', mat='electronic', group2=ELECTRONIC),
    kb('FM Electric Piano', 6, 'E1-E7', 'A1-C7', sound='electric', mat='electronic', group=ELECTRONIC),
    kb('Harpsichord', 7, 'F1-F6', 'F1-F6', sound='keyplucked', mat='woodmetal'),
    kb('Clavinet', 8, 'F1-E6', 'F1-E6', sound='electric', mat='electronic', group2=ELECTRONIC),
    kb('Hammond Organ', 17, 'C2-C7', 'C2-C7', sound='electric', mat='electronic', group2=ELECTRONIC),
    kb('Percussive Organ', 18, 'C2-C7', 'C2-C7', sound='electric', mat='electronic', group2=ELECTRONIC),
    kb('Rock Organ', 19, 'C2-C7', 'C2-C7', sound='electric', mat='electronic', group2=ELECTRONIC),
    kb('Pipe Organ', 20, 'C1-C7', 'C2-C7', sound='pipes', mat='metal'),
    kb('Harmonium', 21, 'F2-F7', 'C3-C7', sound='freereed', mat='wood'),
    kb('Accordion', 22, 'F3-A6', 'G3-E6', sound='freereed', mat='woodmetal'),
    I('Harmonica', WOODWIND, 23, [R('C', 'T', 'C4-C7', 'C4-C6')], sound='freereed', mat='metal', pitch='breath'),
    kb('Bandoneon', 24, 'A2-A6', 'C3-G6', sound='freereed', mat='woodmetal'),
    kb('Celesta', 9, 'C3-C7', 'C3-C7', sound='struck', mat='woodmetal', group2=PITCHED, octave=1),
    # pitched percussion: programs 10-16, 48, 114-115
    I('Glockenspiel', PITCHED, 10, [R('C', 'T', 'G3-C6', 'G3-C6', octave=2)], sound='struck', mat='metal',
      pitch='bars'),
    I('Music Box', PITCHED, 11, [R('C', 'T', 'C4-C7', 'C4-C6')], sound='tines', mat='metal', pitch='bars'),
    I('Vibraphone', PITCHED, 12, [R('C', 'T', 'F3-F6', 'F3-F6')], sound='struck', mat='metal', pitch='bars'),
    I('Marimba', PITCHED, 13, [R('C', 'TB', 'C2-C7', 'A2-C7')], grand=True, sound='struck', mat='wood',
      pitch='bars'),
    I('Xylophone', PITCHED, 14, [R('C', 'T', 'F3-C7', 'C4-C7', octave=1)], sound='struck', mat='wood',
      pitch='bars'),
    I('Tubular Bells', PITCHED, 15, [R('C', 'T', 'C4-G5', 'C4-F5')], sound='struck', mat='metal', pitch='bars'),
    I('Hammered Dulcimer', PLUCKED, 16, [R('C', 'T', 'D3-E6', 'G3-D6')], sound='struck', mat='woodsteel',
      pitch='strings'),
    I('Timpani', PITCHED, 48, [R('C', 'B', 'D2-C4', 'D2-A3')], sound='skin', mat='shell', pitch='pedal'),
    I('Steel Drums', PITCHED, 115, [R('C', 'T', 'C4-E6', 'D4-C6')], sound='struck', mat='metal', pitch='bars'),
    I('Kalimba', PITCHED, 109, [R('C', 'T', 'C4-E6', 'C4-E6')], sound='tines', mat='woodmetal', pitch='bars'),
    I('Tinkle Bell', PITCHED, 113, [R('C', 'T', 'C5-C7', 'C5-C7')], sound='struck', mat='metal', pitch='bars'),
    # plucked strings: programs 25-40, 47, 105-108
    I('Classical Guitar', PLUCKED, 25, [R('C', 'T', 'E3-B5', 'E3-E5', octave=-1)], sound='plucked',
      mat='woodgut', pitch='frets'),
    I('Acoustic Guitar', PLUCKED, 26, [R('C', 'T', 'E3-C6', 'E3-E5', octave=-1)], sound='plucked',
      mat='woodsteel', pitch='frets'),
    I('Jazz Guitar', PLUCKED, 27, [R('C', 'T', 'E3-C6', 'E3-A5', octave=-1)], group2=ELECTRONIC,
      sound='plucked', mat='woodsteel', pitch='frets'),
    I('Electric Guitar', PLUCKED, 28, [R('C', 'T', 'E3-E6', 'E3-C6', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets'),
    I('Muted Electric Guitar', PLUCKED, 29, [R('C', 'T', 'E3-E6', 'E3-C6', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets'),
    I('Overdriven Guitar', PLUCKED, 30, [R('C', 'T', 'E3-E6', 'E3-C6', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets'),
    I('Distortion Guitar', PLUCKED, 31, [R('C', 'T', 'E3-E6', 'E3-C6', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets'),
    I('Guitar Harmonics', PLUCKED, 32, [R('C', 'T', 'E4-E6', 'E4-B5', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets'),
    I('Upright Bass', PLUCKED, 33, [R('C', 'B', 'E2-G4', 'E2-D4', octave=-1)], group2=BOWED, sound='plucked',
      mat='woodsteel', pitch='fingerboard'),
    I('Bass Guitar', PLUCKED, 34, [R('C', 'B', 'E2-C5', 'E2-G4', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets'),
    I('Picked Bass Guitar', PLUCKED, 35, [R('C', 'B', 'E2-C5', 'E2-G4', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets'),
    I('Fretless Bass Guitar', PLUCKED, 36, [R('C', 'B', 'E2-C5', 'E2-G4', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='fingerboard'),
    I('Slap Bass', PLUCKED, 37, [R('C', 'B', 'E2-C5', 'E2-G4', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets'),
    I('Slap Bass 2', PLUCKED, 38, [R('C', 'B', 'E2-C5', 'E2-G4', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets'),
    synth('Synth Bass', 39, 'B', 'C1-C5', 'E1-C4'),
    synth('Synth Bass 2', 40, 'B', 'C1-C5', 'E1-C4'),
    I('Harp', PLUCKED, 47, [R('C', 'TB', 'C1-G7', 'C2-C7')], grand=True, sound='plucked', mat='woodgut',
      pitch='strings'),
    I('Sitar', PLUCKED, 105, [R('C', 'T', 'C3-C6', 'C3-G5')], sound='plucked', mat='woodsteel', pitch='frets'),
    I('Banjo', PLUCKED, 106, [R('C', 'T', 'D4-D7', 'D4-G6', octave=-1)], sound='plucked', mat='woodsteel', pitch='frets'),
    I('Shamisen', PLUCKED, 107, [R('C', 'T', 'C3-C6', 'C3-G5')], sound='plucked', mat='woodgut',
      pitch='fingerboard'),
    I('Koto', PLUCKED, 108, [R('C', 'T', 'D3-D6', 'D3-A5')], sound='plucked', mat='woodgut', pitch='strings'),
    # bowed strings: programs 41-46, 49-50, 111
    I('Violin', BOWED, 41, [R('C', 'T', 'G3-A7', 'G3-E6')], sound='bowed', mat='woodgut', pitch='fingerboard'),
    I('Viola', BOWED, 42, [R('C', 'AT', 'C3-E6', 'C3-A5')], sound='bowed', mat='woodgut', pitch='fingerboard'),
    I('Cello', BOWED, 43, [R('C', 'BTnT', 'C2-A5', 'C2-G4')], sound='bowed', mat='woodgut',
      pitch='fingerboard'),
    I('Double Bass', BOWED, 44, [R('C', 'BTnT', 'E2-G4', 'E2-D4', octave=-1)], sound='bowed', mat='woodgut',
      pitch='fingerboard'),
    I('Tremolo Strings', BOWED, 45, [R('C', 'TB', 'C2-C7', 'C2-A6')], grand=True, sound='bowed', mat='woodgut',
      pitch='fingerboard'),
    I('Pizzicato Strings', BOWED, 46, [R('C', 'TB', 'C2-C7', 'C2-A6')], grand=True, sound='plucked',
      mat='woodgut', pitch='fingerboard'),
    I('String Section', BOWED, 49, [R('C', 'TB', 'C2-C7', 'C2-A6')], grand=True, sound='bowed', mat='woodgut',
      pitch='fingerboard'),
    I('Slow Strings', BOWED, 50, [R('C', 'TB', 'C2-C7', 'C2-A6')], grand=True, sound='bowed', mat='woodgut',
      pitch='fingerboard'),
    I('Fiddle', BOWED, 111, [R('C', 'T', 'G3-E7', 'G3-D6')], sound='bowed', mat='woodsteel',
      pitch='fingerboard'),
    # electronic: programs 51-52, 55, 63-64
    synth('Synth Strings', 51, 'TB', 'C2-C7', 'C2-C7', grand=True),
    synth('Synth Strings 2', 52, 'TB', 'C2-C7', 'C2-C7', grand=True),
    synth('Synth Voice', 55, 'T', 'C3-C6', 'C3-C6'),
    synth('Orchestra Hit', 56, 'T', 'C3-C6', 'C3-C6'),
    synth('Synth Brass', 63, 'TB', 'C2-C6', 'C2-C6', grand=True),
    synth('Synth Brass 2', 64, 'TB', 'C2-C6', 'C2-C6', grand=True),
    # voices: programs 53-54 and the voice types
    I('Choir', VOICE, 53, [R('C', 'TB', 'E2-C6', 'F2-A5')], grand=True, sound='vocal', mat='body', pitch='voice'),
    I('Voices', VOICE, 54, [R('C', 'TB', 'E2-C6', 'F2-A5')], grand=True, sound='vocal', mat='body',
      pitch='voice'),
    I('Soprano', VOICE, 53, [R('C', 'T', 'B3-C6', 'C4-A5')], default=False, sound='vocal', mat='body',
      pitch='voice'),
    I('Mezzo-soprano', VOICE, 53, [R('C', 'T', 'G3-A5', 'A3-F5')], default=False, sound='vocal', mat='body',
      pitch='voice'),
    I('Alto', VOICE, 53, [R('C', 'T', 'E3-F5', 'G3-D5')], default=False, sound='vocal', mat='body',
      pitch='voice'),
    I('Tenor', VOICE, 53, [R('C', 'T', 'C4-C6', 'D4-A5', octave=-1)], default=False, sound='vocal', mat='body',
      pitch='voice'),
    I('Baritone', VOICE, 53, [R('C', 'B', 'G2-G4', 'A2-F4')], default=False, sound='vocal', mat='body',
      pitch='voice'),
    I('Bass', VOICE, 53, [R('C', 'B', 'E2-E4', 'G2-C4')], default=False, sound='vocal', mat='body',
      pitch='voice'),
    # brass: programs 57-62
    I('Trumpet', BRASS, 57, [R('Bb', 'T', 'F#3-D6', 'F#3-G5', add_key=True),
                             R('C', 'T', 'F#3-D6', 'F#3-G5', add_key=True, common=False)],
      sound='lips', mat='brass', pitch='valves'),
    I('Trombone', BRASS, 58, [R('C', 'BTn', 'E2-F5', 'E2-Bb4')], sound='lips', mat='brass', pitch='slide'),
    I('Tuba', BRASS, 59, [R('C', 'B', 'D1-F4', 'F1-F3')], sound='lips', mat='brass', pitch='valves'),
    I('Muted Trumpet', BRASS, 60, [R('Bb', 'T', 'F#3-D6', 'F#3-G5', add_key=True)], sound='lips', mat='brass',
      pitch='valves'),
    I('Horn', BRASS, 61, [R('F', 'TB', 'F#2-C6', 'C3-G5', add_key=True)], sound='lips', mat='brass',
      pitch='valves'),
    I('Brass Section', BRASS, 62, [R('C', 'TB', 'E2-D6', 'F2-Bb5')], grand=True, sound='lips', mat='brass',
      pitch='valves'),
    I('Cornet', BRASS, 57, [R('Bb', 'T', 'F#3-D6', 'F#3-G5', add_key=True)], default=False, sound='lips',
      mat='brass', pitch='valves'),
    I('Flugelhorn', BRASS, 57, [R('Bb', 'T', 'F#3-C6', 'F#3-G5', add_key=True)], default=False, sound='lips',
      mat='brass', pitch='valves'),
    I('Euphonium', BRASS, 59, [R('C', 'B', 'E1-F5', 'E2-Bb4'),
                               R('Bb', 'T', 'F#3-G6', 'F#4-C6', octave=-1, add_key=True, common=False)],
      default=False, sound='lips', mat='brass', pitch='valves'),
    I('Bass Trombone', BRASS, 58, [R('C', 'B', 'Bb1-Bb4', 'C2-F4')], default=False, sound='lips', mat='brass',
      pitch='slide'),
    # woodwind: programs 65-80, 110, 112
    I('Soprano Saxophone', WOODWIND, 65, [R('Bb', 'T', 'Bb3-F#6', 'Bb3-C6', add_key=True)], sound='single',
      mat='brass', pitch='holes'),
    I('Alto Saxophone', WOODWIND, 66, [R('Eb', 'T', 'Bb3-F#6', 'Bb3-C6', add_key=True)], sound='single',
      mat='brass', pitch='holes'),
    I('Tenor Saxophone', WOODWIND, 67, [R('Bb', 'T', 'Bb3-F#6', 'Bb3-C6', octave=-1, add_key=True)],
      sound='single', mat='brass', pitch='holes'),
    I('Baritone Saxophone', WOODWIND, 68, [R('Eb', 'T', 'A3-F#6', 'Bb3-C6', octave=-1, add_key=True)],
      sound='single', mat='brass', pitch='holes'),
    I('Oboe', WOODWIND, 69, [R('C', 'T', 'Bb3-A6', 'Bb3-D6')], sound='double', mat='woodmetal', pitch='holes'),
    I('Cor Anglais', WOODWIND, 70, [R('F', 'T', 'B3-G6', 'B3-D6', add_key=True)], sound='double',
      mat='woodmetal', pitch='holes'),
    I('Bassoon', WOODWIND, 71, [R('C', 'BTn', 'Bb1-E5', 'Bb1-G4')], sound='double', mat='woodmetal',
      pitch='holes'),
    I('Clarinet', WOODWIND, 72, [R('Bb', 'T', 'E3-C7', 'E3-C6', add_key=True),
                                 R('A', 'T', 'E3-C7', 'E3-C6', add_key=True, common=False),
                                 R('Eb', 'T', 'E3-G6', 'E3-C6', octave=1, add_key=True, common=False)],
      sound='single', mat='woodmetal', pitch='holes'),
    I('Bass Clarinet', WOODWIND, 72, [R('Bb', 'T', 'C3-G6', 'Eb3-C6', octave=-1, add_key=True)], default=False,
      sound='single', mat='woodmetal', pitch='holes'),
    I('Contrabassoon', WOODWIND, 71, [R('C', 'B', 'Bb1-G4', 'Bb1-D4', octave=-1)], default=False,
      sound='double', mat='woodmetal', pitch='holes'),
    I('Piccolo', WOODWIND, 73, [R('C', 'T', 'D4-C7', 'D4-A6', octave=1)], sound='edge', mat='metal',
      pitch='holes'),
    I('Flute', WOODWIND, 74, [R('C', 'T', 'C4-D7', 'C4-A6')], sound='edge', mat='metal', pitch='holes'),
    I('Alto Flute', WOODWIND, 74, [R('G', 'T', 'C4-C7', 'C4-G6', add_key=True)], default=False, sound='edge',
      mat='metal', pitch='holes'),
    I('Recorder', WOODWIND, 75, [R('C', 'T', 'C4-D6', 'C4-A5', octave=1)], sound='edge', mat='wood',
      pitch='holes'),
    I('Pan Flute', WOODWIND, 76, [R('C', 'T', 'C4-D6', 'C4-C6')], sound='edge', mat='bamboo', pitch='breath'),
    I('Blown Bottle', WOODWIND, 77, [R('C', 'T', 'C4-C6', 'G4-G5')], sound='edge', mat='glass', pitch='breath'),
    I('Shakuhachi', WOODWIND, 78, [R('C', 'T', 'D4-D6', 'D4-A5')], sound='edge', mat='bamboo', pitch='holes'),
    I('Tin Whistle', WOODWIND, 79, [R('C', 'T', 'D4-D6', 'D4-B5', octave=1)], sound='edge', mat='metal',
      pitch='holes'),
    I('Ocarina', WOODWIND, 80, [R('C', 'T', 'A4-F6', 'C5-E6')], sound='edge', mat='clay', pitch='holes'),
    I('Bagpipes', WOODWIND, 110, [R('C', 'T', 'G4-A5', 'G4-A5')], sound='double', mat='wood', pitch='holes'),
    I('Shehnai', WOODWIND, 112, [R('C', 'T', 'C4-C6', 'D4-A5')], sound='double', mat='wood', pitch='holes'),
]

# Unpitched percussion with a General MIDI program of its own (channel 1-9).
PROGRAM_PERCUSSION = [
    ('Agogo Bells', 114), ('Wood Block', 116), ('Taiko Drum', 117), ('Melodic Tom', 118),
    ('Synth Drum', 119), ('Reverse Cymbal', 120),
]

# The percussion map of General MIDI channel 10, keys 35 to 81.
DRUMS = [
    (35, 'Acoustic Bass Drum'), (36, 'Bass Drum'), (37, 'Side Stick'), (38, 'Snare Drum'),
    (39, 'Hand Clap'), (40, 'Electric Snare'), (41, 'Low Floor Tom'), (42, 'Closed Hi-Hat'),
    (43, 'High Floor Tom'), (44, 'Pedal Hi-Hat'), (45, 'Low Tom'), (46, 'Open Hi-Hat'),
    (47, 'Low-Mid Tom'), (48, 'High-Mid Tom'), (49, 'Crash Cymbal'), (50, 'High Tom'),
    (51, 'Ride Cymbal'), (52, 'Chinese Cymbal'), (53, 'Ride Bell'), (54, 'Tambourine'),
    (55, 'Splash Cymbal'), (56, 'Cowbell'), (57, 'Crash Cymbal 2'), (58, 'Vibraslap'),
    (59, 'Ride Cymbal 2'), (60, 'High Bongo'), (61, 'Low Bongo'), (62, 'Muted High Conga'),
    (63, 'Open High Conga'), (64, 'Low Conga'), (65, 'High Timbale'), (66, 'Low Timbale'),
    (67, 'High Agogo'), (68, 'Low Agogo'), (69, 'Cabasa'), (70, 'Maracas'), (71, 'Short Whistle'),
    (72, 'Long Whistle'), (73, 'Short Guiro'), (74, 'Long Guiro'), (75, 'Claves'),
    (76, 'High Wood Block'), (77, 'Low Wood Block'), (78, 'Muted Cuica'), (79, 'Open Cuica'),
    (80, 'Muted Triangle'), (81, 'Open Triangle'),
]

for name, prog in PROGRAM_PERCUSSION:
    INSTRUMENTS.append(I(name, UNPITCHED, prog, [R('C', '', '', '')]))
for key, name in DRUMS:
    INSTRUMENTS.append(I(name, UNPITCHED, 0, [R('C', '', '', '')], drum=key, num=59 if key == 38 else None))
INSTRUMENTS.append(I('Drum Kit', UNPITCHED, 0, [R('C', '', '', '')], default=False, num=53))
INSTRUMENTS.append(I('Percussion Section', UNPITCHED, 0, [R('C', '', '', '')], default=False, num=61))

FIXED_INSTRUMENTS = {33, 53, 59, 61}
FIXED_KEY_RANGES = {33: 35}
# Sound samples: (instrument name, prefix); tools/build/sounds renders
# "<prefix>1.ogg" (scale), "2" (arpeggio) and "3" (tune) of every programmed
# instrument and "<prefix>1.ogg" of every drum sound.
SAMPLE_COUNT_PITCHED = 3


def sample_prefix(inst):
    return ''.join(c for c in inst.name.lower().replace(' ', '_').replace('-', '_') if c.isalnum() or c == '_')


def answers_for(inst, rng):
    shape, held, strings, tuning = (BUILD[inst.name] + ('none', 'none'))[:4]
    keys = {1: FAMILY_OF_GROUP[inst.group], 2: inst.k['sound'], 3: rng.clefs, 4: shape, 5: inst.k['pitch'],
            6: held, 7: inst.k['mat'], 8: strings, 9: tuning}
    assert (strings == 'none') == (tuning == 'none'), inst.name
    return {qn: ANSWER_INDEX[qn][key] for qn, key in keys.items()}


# Semitones the sound lies below the written note for each key.
TRANSPOSE = {'C': 0, 'Bb': 2, 'A': 3, 'Eb': 9, 'F': 7, 'G': 5}


def lesson_note(rng):
    """The C nearest the middle of the regular range, else its lowest note."""
    low, high = midi(rng.reg[0]), midi(rng.reg[1])
    c = int(round((low + high) / 24.0)) * 12
    if low <= c <= high:
        return 'C%d' % (c // 12 - 1)
    return rng.reg[0]


# Pictures of the lesson bundle (images/instruments/<name>.png, drawn by the
# artwork tool): the drawing that shows each instrument.
PICTURES_OF = {
    'Piano': 'grandpiano', 'Bright Piano': 'grandpiano', 'Electric Grand Piano': 'grandpiano',
    'Honky-tonk Piano': 'grandpiano', 'Electric Piano': 'electricpiano', 'FM Electric Piano': 'synthesizer',
    'Harpsichord': 'harpsichord', 'Clavinet': 'electricpiano', 'Hammond Organ': 'organ',
    'Percussive Organ': 'organ', 'Rock Organ': 'organ', 'Pipe Organ': 'pipeorgan', 'Harmonium': 'organ',
    'Accordion': 'accordion', 'Harmonica': 'harmonica', 'Bandoneon': 'accordion', 'Celesta': 'electricpiano',
    'Glockenspiel': 'glockenspiel', 'Music Box': 'musicbox', 'Vibraphone': 'vibraphone', 'Marimba': 'marimba',
    'Xylophone': 'xylophone', 'Tubular Bells': 'tubularbells', 'Hammered Dulcimer': 'dulcimer',
    'Timpani': 'timpani', 'Steel Drums': 'steeldrum', 'Kalimba': 'kalimba', 'Tinkle Bell': 'bell',
    'Classical Guitar': 'classicalguitar', 'Acoustic Guitar': 'acousticguitar', 'Jazz Guitar': 'acousticguitar',
    'Electric Guitar': 'electricguitar', 'Muted Electric Guitar': 'electricguitar',
    'Overdriven Guitar': 'electricguitar', 'Distortion Guitar': 'electricguitar',
    'Guitar Harmonics': 'electricguitar', 'Upright Bass': 'doublebass', 'Bass Guitar': 'bassguitar',
    'Picked Bass Guitar': 'bassguitar', 'Fretless Bass Guitar': 'bassguitar', 'Slap Bass': 'bassguitar',
    'Slap Bass 2': 'bassguitar', 'Synth Bass': 'synthesizer', 'Synth Bass 2': 'synthesizer', 'Harp': 'harp',
    'Sitar': 'sitar', 'Banjo': 'banjo', 'Shamisen': 'banjo', 'Koto': 'koto', 'Violin': 'violin', 'Viola': 'viola',
    'Cello': 'cello', 'Double Bass': 'doublebass', 'Tremolo Strings': 'violin', 'Pizzicato Strings': 'violin',
    'String Section': 'violin', 'Slow Strings': 'violin', 'Fiddle': 'violin', 'Synth Strings': 'synthesizer',
    'Synth Strings 2': 'synthesizer', 'Synth Voice': 'synthesizer', 'Orchestra Hit': 'orchestrahit',
    'Synth Brass': 'synthesizer', 'Synth Brass 2': 'synthesizer', 'Choir': 'choir', 'Voices': 'choir',
    'Soprano': 'voice', 'Mezzo-soprano': 'voice', 'Alto': 'voice', 'Tenor': 'voice', 'Baritone': 'voice',
    'Bass': 'voice', 'Trumpet': 'trumpet', 'Trombone': 'trombone', 'Tuba': 'tuba', 'Muted Trumpet': 'mutedtrumpet',
    'Horn': 'horn', 'Brass Section': 'trumpet', 'Cornet': 'trumpet', 'Flugelhorn': 'trumpet',
    'Euphonium': 'euphonium', 'Bass Trombone': 'trombone', 'Soprano Saxophone': 'saxophone',
    'Alto Saxophone': 'saxophone', 'Tenor Saxophone': 'saxophone', 'Baritone Saxophone': 'saxophone',
    'Oboe': 'oboe', 'Cor Anglais': 'coranglais', 'Bassoon': 'bassoon', 'Clarinet': 'clarinet',
    'Bass Clarinet': 'clarinet', 'Contrabassoon': 'bassoon', 'Piccolo': 'piccolo', 'Flute': 'flute',
    'Alto Flute': 'flute', 'Recorder': 'recorder', 'Pan Flute': 'panflute', 'Blown Bottle': 'bottle',
    'Shakuhachi': 'shakuhachi', 'Tin Whistle': 'tinwhistle', 'Ocarina': 'ocarina', 'Bagpipes': 'bagpipes',
    'Shehnai': 'oboe', 'Agogo Bells': 'agogo', 'Wood Block': 'woodblock', 'Taiko Drum': 'taiko',
    'Melodic Tom': 'tom', 'Synth Drum': 'tom', 'Reverse Cymbal': 'cymbal', 'Acoustic Bass Drum': 'bassdrum',
    'Bass Drum': 'bassdrum', 'Side Stick': 'snaredrum', 'Snare Drum': 'snaredrum', 'Hand Clap': 'handclap',
    'Electric Snare': 'snaredrum', 'Low Floor Tom': 'tom', 'Closed Hi-Hat': 'hihat', 'High Floor Tom': 'tom',
    'Pedal Hi-Hat': 'hihat', 'Low Tom': 'tom', 'Open Hi-Hat': 'hihat', 'Low-Mid Tom': 'tom', 'High-Mid Tom': 'tom',
    'Crash Cymbal': 'cymbal', 'High Tom': 'tom', 'Ride Cymbal': 'cymbal', 'Chinese Cymbal': 'chinesecymbal',
    'Ride Bell': 'cymbal', 'Tambourine': 'tambourine', 'Splash Cymbal': 'cymbal', 'Cowbell': 'cowbell', 'Vibraslap': 'vibraslap',
    'Crash Cymbal 2': 'cymbal', 'Ride Cymbal 2': 'cymbal', 'High Bongo': 'bongos', 'Low Bongo': 'bongos',
    'Muted High Conga': 'conga', 'Open High Conga': 'conga', 'Low Conga': 'conga', 'High Timbale': 'timbales',
    'Low Timbale': 'timbales', 'High Agogo': 'agogo', 'Low Agogo': 'agogo', 'Cabasa': 'maracas',
    'Maracas': 'maracas', 'Short Whistle': 'whistle', 'Long Whistle': 'whistle', 'Short Guiro': 'guiro',
    'Long Guiro': 'guiro', 'Claves': 'claves', 'High Wood Block': 'woodblock', 'Low Wood Block': 'woodblock',
    'Muted Cuica': 'conga', 'Open Cuica': 'conga', 'Muted Triangle': 'triangle', 'Open Triangle': 'triangle',
    'Drum Kit': 'drumkit', 'Percussion Section': 'bongos',
}


def picture_of(inst):
    assert inst.name in PICTURES_OF, 'no picture named for ' + inst.name
    return q(PICTURES_OF[inst.name] + '.png')


def instrument_rows():
    out = ['/* Instrument groups, knowledge questions and their answers (answers are',
           '   numbered from 0: an instrument\'s ANSWER_NUM is the position). */']
    for num, name in GROUPS:
        out.append('INSERT INTO C_INSTRUMENT_GROUP (GROUP_NUM, GROUP_NAME) VALUES (%d, %s);' % (num, q(name)))
    for num, text, answers in QUESTIONS:
        out.append('INSERT INTO C_INSTRUMENT_QUESTION (QUESTION_NUM, QUESTION_TEXT) VALUES (%d, %s);' % (num, q(text)))
        for i, (_, answer) in enumerate(answers):
            out.append('INSERT INTO C_INSTRUMENT_ANSWER (QUESTION_NUM, ANSWER_NUM, ANSWER_TEXT) VALUES (%d, %d, %s);'
                       % (num, i, q(answer)))
    out.append('')
    out.append('/* Instruments: one for each General MIDI program of a real instrument and each')
    out.append('   sound of the percussion map, plus voice types and band instruments that')
    out.append('   borrow a program. Key ranges are written pitches; OCTAVE is the octaves')
    out.append('   the sound lies above the written note besides the transposition of the key. */')
    programs = [i.midi for i in INSTRUMENTS if i.default and i.midi]
    assert sorted(programs) == list(range(1, 81)) + list(range(105, 121)), 'one default per program'
    number = 0
    range_number = 0
    names = set()
    for inst in INSTRUMENTS:
        assert inst.name not in names, inst.name
        names.add(inst.name)
        if inst.num is None:
            number += 1
            while number in FIXED_INSTRUMENTS:
                number += 1
            inst.num = number
        pitched = not inst.unpitched
        programmed = inst.midi > 0 and inst.default and pitched
        if programmed or (inst.drum and inst.default):
            prefix = sample_prefix(inst)
            count = SAMPLE_COUNT_PITCHED if programmed else 1
        else:
            prefix, count = None, 0
        inst.prefix, inst.samples = prefix, count
        out.append('INSERT INTO C_INSTRUMENT (INSTRUMENT_NUM, INSTRUMENT_NAME, INSTRUMENT_GROUP, INSTRUMENT_GROUP2, '
                   'MIDI_NUMBER, WAVE_FILE_PREFIX, NUMBER_WAVE_FILES, IMAGE_NAME, UNPITCHED, MIDI_DRUM_NUMBER, '
                   'IS_MIDI_DEFAULT, USES_GRAND_STAFF) VALUES (%d, %s, %d, %s, %d, %s, %d, %s, %s, %d, %s, %s);'
                   % (inst.num, q(inst.name), inst.group, 'NULL' if inst.group2 is None else inst.group2,
                      inst.midi, q(prefix), count, picture_of(inst), b(inst.unpitched), inst.drum, b(inst.default), b(inst.grand)))
    used_ranges = set(FIXED_KEY_RANGES.values())
    for inst in INSTRUMENTS:
        for i, rng in enumerate(inst.ranges):
            if i == 0 and inst.num in FIXED_KEY_RANGES:
                rnum = FIXED_KEY_RANGES[inst.num]
            else:
                range_number += 1
                while range_number in used_ranges:
                    range_number += 1
                rnum = range_number
            rng.num = rnum
            acc, sharps = KEYS[rng.key]
            clefs = rng.clefs
            treble = 'T' in clefs.replace('Tn', '')
            tenor = 'Tn' in clefs
            alto = 'A' in clefs
            bass = 'B' in clefs
            if rng.pro[0]:
                assert midi(rng.pro[0]) <= midi(rng.reg[0]) <= midi(rng.reg[1]) <= midi(rng.pro[1]), inst.name
                lesson = lesson_note(rng)
            else:
                lesson = ''
            out.append('INSERT INTO C_INSTRUMENT_KEY_RANGE (INSTRUMENT_KEY_RANGE_NUM, INSTRUMENT_NUM, KEY_ACCIDENTALS, '
                       'KEY_SHARPS, COMMON, CLEF_TREBLE, CLEF_ALTO, CLEF_TENOR, CLEF_BASS, RANGE_PRO_START, '
                       'RANGE_PRO_FINISH, RANGE_REG_START, RANGE_REG_FINISH, OCTAVE, LESSON_SOUNDS_NOTE, '
                       'ADD_KEY_TO_NAME) VALUES (%d, %d, %d, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %d, %s, %s);'
                       % (rnum, inst.num, acc, b(sharps), b(rng.common), b(treble), b(alto), b(tenor), b(bass),
                          q(rng.pro[0]), q(rng.pro[1]), q(rng.reg[0]), q(rng.reg[1]), rng.octave, q(lesson),
                          b(rng.add_key)))
    out.append('')
    out.append('/* The answers of every pitched instrument to the knowledge questions. */')
    assert {i.name for i in INSTRUMENTS if not i.unpitched and i.k['sound']} == set(BUILD), 'BUILD names'
    for inst in INSTRUMENTS:
        if inst.unpitched or not inst.k['sound']:
            continue
        common = next(r for r in inst.ranges if r.common)
        for qn, answer in sorted(answers_for(inst, common).items()):
            out.append('INSERT INTO C_INSTRUMENT_KNOWLEDGE (INSTRUMENT_NUM, QUESTION_NUM, ANSWER_NUM) '
                       'VALUES (%d, %d, %d);' % (inst.num, qn, answer))
    return out


def sample_list():
    """Lines "<prefix> <program> <drum> <count> <low> <high>" for tools/build/sounds."""
    lines = []
    for inst in INSTRUMENTS:
        if not inst.samples:
            continue
        if inst.drum:
            lines.append('%s 0 %d 1 0 0' % (inst.prefix, inst.drum))
            continue
        rng = next(r for r in inst.ranges if r.common)
        shift = 12 * rng.octave - TRANSPOSE[rng.key]
        lines.append('%s %d 0 %d %d %d' % (inst.prefix, inst.midi, inst.samples,
                                          midi(rng.reg[0]) + shift, midi(rng.reg[1]) + shift))
    return lines


# --------------------------------------------------------------------------
# Composers. MUSIC_PERIOD is the C_MUSIC_PERIOD row whose years hold the
# composer's working life (from the 20th birthday to the death, or the
# dates known); the dated periods are (number, first year, last year).

MUSIC_PERIODS = [(1, 500, 1400), (2, 1400, 1600), (3, 1600, 1750), (4, 1730, 1820), (5, 1800, 1910), (6, 1875, 1925),
                 (7, 1890, 1975), (8, 1960, 2000), (9, 1975, 2030)]  # as content/760_library.sql supplies them

# Working years of the composers whose dates are not documented to the day.
WORKING_YEARS = {2: (1150, 1201), 3: (1180, 1230), 4: (1320, 1377), 11: (1477, 1505), 18: (1577, 1602),
                 19: (1583, 1626)}


def music_period(birth, death, num=0):
    if num in WORKING_YEARS:
        start, end = WORKING_YEARS[num]
    elif not MUSIC_PERIODS or not (birth or death):
        return None
    else:
        start = int((birth or death)[:4]) + (20 if birth else -20)
        end = int(death[:4]) if death else start + 40
    for num, first, last in MUSIC_PERIODS:
        if first <= start and end <= last:
            return num
    mid = (start + end) // 2
    for num, first, last in MUSIC_PERIODS:
        if first <= mid <= last:
            return num
    return None


def composer_rows():
    out = ['/* Composers: dates only where the day is documented (a baptism where the',
           '   birth is not); COUNTRY_BIRTH the country of the birthplace today. */']
    for num, (first, last, birth, death, country) in enumerate(COMPOSERS, 1):
        if birth and death:
            assert birth < death, last
        period = music_period(birth, death, num)
        out.append('INSERT INTO C_COMPOSER (COMPOSER_NUM, NAME_FIRST, NAME_LAST, DATE_BIRTH, DATE_DEATH, MUSIC_PERIOD, '
                   'URL, EDITABLE, COUNTRY_BIRTH) VALUES (%d, %s, %s, %s, %s, %s, NULL, 0, %s);'
                   % (num, q(first), q(last), q(birth), q(death), 'NULL' if period is None else period, q(country)))
    return out


# --------------------------------------------------------------------------
# Multiple choice rows: the correct answer, four wrong answers of its own
# group (rated 2, 2, 3, 3) and three of other groups (rated 4), shuffled.

def choices(rng, correct, own, others):
    def fresh(pool, taken, n):
        picked = []
        for text in rng.sample(pool, len(pool)):
            if text.lower() not in taken:
                picked.append(text)
                taken.add(text.lower())
                if len(picked) == n:
                    return picked
        raise ValueError('too few answers for ' + correct)
    taken = {correct.lower()}
    near = fresh(own, taken, 4)
    far = fresh(others, taken, 3)
    rows = [(correct, 1)] + list(zip(near, [2, 2, 3, 3])) + [(t, 4) for t in far]
    rng.shuffle(rows)
    return rows


def answer_columns(rows):
    names = ', '.join('ANSWER_%d' % i for i in range(1, 9)) + ', ' + ', '.join('RATING_%d' % i for i in range(1, 9))
    values = ', '.join(q(t) for t, _ in rows) + ', ' + ', '.join(str(r) for _, r in rows)
    return names, values


def concept_rows():
    out = ['/* Concept questions in English (language 9), eight answers each: rating 1 the',
           '   correct one, 2 and 3 answers of neighbouring questions of its group (the',
           '   groups run in order, so neighbours are the likeliest confusions), 4 answers',
           '   of other groups. */']
    rng = random.Random(2125)
    num = 0
    for group, entries in CONCEPT_GROUPS:
        answers = [a for _, a in entries]
        assert len(set(a.lower() for a in answers)) == len(answers), group
        others = [a for g, e in CONCEPT_GROUPS if g != group for _, a in e]
        for index, (question, correct) in enumerate(entries):
            num += 1
            near = sorted((i for i in range(len(entries)) if i != index),
                          key=lambda i: (abs(i - index), rng.random()))
            taken = {correct.lower()}
            rows = [(correct, 1)]
            for rating, i in zip([2, 2, 3, 3], near):
                rows.append((answers[i], rating))
                taken.add(answers[i].lower())
            for a in rng.sample(others, len(others)):
                if len(rows) == 8:
                    break
                if a.lower() not in taken:
                    rows.append((a, 4))
                    taken.add(a.lower())
            rng.shuffle(rows)
            names, values = answer_columns(rows)
            out.append('INSERT INTO C_CONCEPT (CONCEPT_NUM, QUESTION, QUESTION_LANGUAGE, EDITABLE, %s) '
                       'VALUES (%d, %s, 9, 0, %s);' % (names, num, q(question), values))
    return out


def term_rows():
    out = ['/* Music terms: the meaning rated 1, meanings of other terms of the same',
           '   category rated 2 and 3, of other categories rated 4; terms of one sense',
           '   are never each other\'s wrong answers. */']
    rng = random.Random(2127)
    rows = terms()
    for num, (term, meaning, category, language, sense) in enumerate(rows, 1):
        own = [m for _, m, c, _, s in rows if c == category and s != sense]
        others = [m for _, m, c, _, s in rows if c != category and s != sense]
        names, values = answer_columns(choices(rng, meaning, own, others))
        out.append('INSERT INTO C_TERM (TERM_NUM, QUESTION, CATEGORY, QUESTION_LANGUAGE, EDITABLE, %s) '
                   'VALUES (%d, %s, %d, %d, 0, %s);' % (names, num, q(term), category, language, values))
    return out


def small_list_rows():
    out = ['/* Guitar chord diagrams in standard tuning, strings from high E: "x" not',
           '   played, else the fret. */']
    for num, (chord, barre, frets) in enumerate(reference_small.guitar_diagrams(), 1):
        strings = ', '.join(q('x' if f is None else str(f)) for f in reversed(frets))
        out.append('INSERT INTO C_GUITAR_SYMBOL (GS_NUM, CHORD, BARRE, E_STRING_HIGH, B_STRING, G_STRING, D_STRING, '
                   'A_STRING, E_STRING_LOW) VALUES (%d, %s, %s, %s);' % (num, q(chord), b(barre), strings))
    out.append('')
    out.append('/* Drum sticking patterns: R right hand, L left, upper case accented. */')
    for num, (name, pattern, nv, sig) in enumerate(reference_small.STICKINGS, 1):
        out.append('INSERT INTO C_DRUSTI_PATTERN (PATTERN_NUM, PATTERN, PATTERN_NAME, NV, TIME_SIG_NUM) '
                   'VALUES (%d, %s, %s, %d, %s);' % (num, q(pattern), q(name), nv, 'NULL' if sig is None else sig))
    out.append('')
    for crm, date, text in reference_small.CONTENT_OPTIONS:
        out.append('INSERT INTO G_CONTENT_OPTION (CRM_ID, INSERT_DATE, DESCRIPTION) VALUES (%d, %s, %s);'
                   % (crm, q(date), q(text)))
    return out


def symbol_list():
    """(number, category, name, meaning, sense) of reference_symbols.txt."""
    rows = []
    with open(SYMBOLS, encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            num, cat, name, meaning, sense = [p.strip() for p in line.split('|')[:5]]
            rows.append((int(num), int(cat), name, meaning, sense))
    return rows


def symbol_rows(pictures):
    out = ['/* Music symbols: pictures drawn from the music font at four times their size;',
           '   the meaning rated 1, meanings of the same category rated 2 and 3, others 4. */']
    rng = random.Random(2127 * 7)
    rows = symbol_list()
    for num, cat, name, meaning, sense in rows:
        own = [m for _, c, _, m, s in rows if c == cat and s != sense]
        others = [m for _, c, _, m, s in rows if c != cat and s != sense]
        names, values = answer_columns(choices(rng, meaning, own, others))
        with open(os.path.join(pictures, 'symbol_%d.png' % num), 'rb') as f:
            png = f.read()
        out.append("INSERT INTO C_SYMBOL (SYMBOL_NUM, QUESTION_TEXT, CATEGORY, EDITABLE, QUESTION, %s) "
                   "VALUES (%d, %s, %d, 0, x'%s', %s);" % (names, num, q(name), cat, png.hex().upper(), values))
    return out


def ornament_rows(pictures):
    out = ['/* Ornaments: pictures of the sign (as the symbols) and notation documents of the realisation. */']

    def picture(n):
        path = os.path.join(pictures, 'ornament_%d.png' % n)
        if not os.path.exists(path):
            return 'NULL'
        with open(path, 'rb') as f:
            return "x'%s'" % f.read().hex().upper()

    def document(meter, events):
        return 'NULL' if events is None else "x'%s'" % reference_ornaments.realisation(meter, events).hex().upper()

    for num, name, desc, group, otype, use, meter, answer, answer_acc, answer_turn in reference_ornaments.ORNAMENTS:
        out.append('INSERT INTO C_ORNAMENT (ORNAMENT_NUM, QUESTION_TEXT, ORN_DESC, ORNAMENT_GROUP, ORNAMENT_TYPE, '
                   'USE_IN_TYPE_QUESTIONS, QUESTION, ANSWER, QUESTION_ACC, ANSWER_ACC, ANSWER_TURN) '
                   'VALUES (%d, %s, %s, %d, %d, %s, %s, %s, %s, %s, %s);'
                   % (num, q(name), q(desc), group, otype, b(use), picture(num), document(meter, answer),
                      picture(100 + num) if answer_acc else 'NULL', document(meter, answer_acc),
                      document(meter, answer_turn)))
    return out


def media_rows():
    out = ['/* Drum styles 0 to 13, each a two-bar groove (part 1) and a groove bar with a fill (part 2). */']
    for name, style, part, blob in reference_small.drum_style_files():
        out.append("INSERT INTO C_DRUMMING (MIDIFILE, STYLE, PART, MIDIFILE_BLOB) VALUES (%s, %d, %d, x'%s');"
                   % (q(name), style, part, blob.hex().upper()))
    out.append('')
    out.append('/* Polyrhythm patterns: two-part percussion documents, upper part a tuplet over the beats. */')
    for sort_key, (num, name, upper, lower, low, high) in enumerate(reference_forms.POLYRHYTHMS, 1):
        doc = reference_forms.polyrhythm_document(upper, lower, (low + high) // 2)
        out.append("INSERT INTO C_POLRHY_PATTERN (PATTERN_NUM, PATTERN_NAME, SORT_KEY, DEFAULT_TEMPO_MIN, "
                   "DEFAULT_TEMPO_MAX, NOTATION_XML) VALUES (%d, %s, %d, %d, %d, x'%s');"
                   % (num, q(name), sort_key, low, high, doc.hex().upper()))
    out.append('')
    return out


def solfege_rows(pictures):
    out = ['/* Solfege syllables on the degrees of the major scale with their Curwen hand signs. */']
    for degree, name in enumerate(['Do', 'Re', 'Mi', 'Fa', 'So', 'La', 'Ti'], 1):
        with open(os.path.join(pictures, 'solfege_%d.png' % degree), 'rb') as f:
            png = f.read()
        out.append("INSERT INTO C_SOLFEGE (SOLFEGE_NUM, SOLFEGE_NAME, SCALE_DEGREE, PIC_1) VALUES (%d, %s, %d, x'%s');"
                   % (degree, q(name), degree, png.hex().upper()))
    return out


# --------------------------------------------------------------------------

def main():
    lines = ['/*', '  Supplied reference rows, written by tools/generators/make_reference_content.py:',
             '  change the tables there, not this file.', '*/', '']
    lines += instrument_rows()
    lines += [''] + composer_rows()
    lines += [''] + concept_rows()
    lines += [''] + term_rows()
    lines += [''] + small_list_rows()
    lines += ['', 'COMMIT;', '']
    with open(OUT, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))
    pictures = sys.argv[1] if len(sys.argv) > 1 else PICTURES
    if not os.path.isdir(pictures):
        sys.exit('make_reference_content.py: no pictures in %s (see the usage above)' % pictures)
    media = ['/*', '  Supplied reference rows with media, written by tools/generators/make_reference_content.py:',
             '  change the tables there, not this file.', '*/', ''] + media_rows() + [''] + symbol_rows(pictures) \
        + [''] + ornament_rows(pictures) \
        + [''] + solfege_rows(pictures) \
        + ['', 'COMMIT;', '']
    with open(MEDIA_OUT, 'w', encoding='utf-8') as f:
        f.write('\n'.join(media))
    samples = os.path.join(HERE, '..', 'build', 'sounds', 'instrument_samples.txt')
    with open(samples, 'w', encoding='utf-8') as f:
        f.write('# prefix program drum count low high: written by tools/generators/make_reference_content.py\n')
        f.write('\n'.join(sample_list()) + '\n')


if __name__ == '__main__':
    main()
