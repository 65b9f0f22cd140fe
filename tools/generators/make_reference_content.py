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
# in this order and instruments name them by their short keys.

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
        ('bowed', 'A bow sets the strings vibrating'),
        ('plucked', 'The strings are plucked with the fingers or a plectrum'),
        ('hammered', 'Keys move hammers that strike the strings'),
        ('keyplucked', 'Keys move quills or plectra that pluck the strings'),
        ('edge', 'The player blows across or into a sharp edge'),
        ('single', 'The breath sets a single reed vibrating against the mouthpiece'),
        ('double', 'The breath sets two reeds vibrating against each other'),
        ('lips', 'The lips buzz into a cup-shaped mouthpiece'),
        ('struck', 'Bars, bells, tubes or plates are struck'),
        ('skin', 'A stretched skin or head is struck'),
        ('freereed', 'Air makes free metal reeds vibrate'),
        ('pipes', 'Air flows through pipes opened by the keys'),
        ('vocal', 'Air from the lungs makes the vocal folds vibrate'),
        ('electric', 'Electronic circuits or pickups make the signal for a loudspeaker'),
        ('shaken', 'The instrument is shaken, scraped or struck with sticks'),
        ('tines', 'Metal tines or reeds are plucked or struck'),
    ]),
    (3, 'In which clef is its music usually written?', [
        ('T', 'Treble clef'),
        ('B', 'Bass clef'),
        ('A', 'Alto clef'),
        ('TB', 'Treble and bass clefs'),
        ('BTn', 'Bass and tenor clefs'),
        ('AT', 'Alto and treble clefs'),
        ('BTnT', 'Bass, tenor and treble clefs'),
        ('P', 'Percussion clef'),
    ]),
    (4, 'Does it sound at the written pitch?', [
        ('C', 'Yes, it sounds as written'),
        ('C-1', 'No, it sounds an octave lower than written'),
        ('C+1', 'No, it sounds an octave higher than written'),
        ('C+2', 'No, it sounds two octaves higher than written'),
        ('Bb', 'No, it is in B flat and sounds a major second lower than written'),
        ('A', 'No, it is in A and sounds a minor third lower than written'),
        ('Eb+1', 'No, it is in E flat and sounds a minor third higher than written'),
        ('F', 'No, it is in F and sounds a perfect fifth lower than written'),
        ('Eb', 'No, it is in E flat and sounds a major sixth lower than written'),
        ('Bb-1', 'No, it is in B flat and sounds a major ninth lower than written'),
        ('Eb-1', 'No, it is in E flat and sounds an octave and a major sixth lower than written'),
        ('G', 'No, it is in G and sounds a perfect fourth lower than written'),
    ]),
    (5, 'What is it mainly made of?', [
        ('wood', 'Wood'),
        ('brass', 'Brass'),
        ('metal', 'Metal'),
        ('woodmetal', 'Wood with metal keys or strings'),
        ('woodgut', 'Wood with gut or nylon strings'),
        ('woodsteel', 'Wood with steel strings'),
        ('shell', 'A skin or plastic head over a shell of wood or metal'),
        ('body', 'The human body'),
        ('electronic', 'Electronic parts in a case of plastic, metal or wood'),
        ('bamboo', 'Bamboo'),
        ('clay', 'Clay or plastic'),
        ('glass', 'Glass'),
    ]),
    (6, 'How does the player change the pitch?', [
        ('keys', 'By pressing keys, each of which sounds its own note'),
        ('fingerboard', 'By stopping the strings on a fingerboard without frets'),
        ('frets', 'By pressing the strings against frets'),
        ('holes', 'By covering holes or pressing keys that close them'),
        ('valves', 'With valves and the tension of the lips'),
        ('slide', 'By moving a slide and changing the tension of the lips'),
        ('bars', 'By striking different bars, bells, tubes or pans'),
        ('pedal', 'By tightening the head with a pedal or screws'),
        ('strings', 'By plucking different strings, each tuned to one note'),
        ('voice', 'By changing the tension of the vocal folds'),
        ('breath', 'By blowing into or drawing air through different holes'),
        ('none', 'It has no definite pitch to change'),
        ('electronic', 'By pressing keys that set the pitch electronically'),
    ]),
    (7, 'Where is it most often heard?', [
        ('orchestra', 'In the symphony orchestra'),
        ('band', 'In concert bands and wind bands'),
        ('brassband', 'In brass bands and orchestras'),
        ('jazz', 'In jazz bands and big bands'),
        ('pop', 'In rock, pop and dance music'),
        ('choir', 'In choirs and opera'),
        ('folk', 'In folk and traditional music'),
        ('solo', 'As a solo instrument and in chamber music'),
        ('church', 'In churches and concert halls'),
        ('steel', 'In steel bands'),
        ('school', 'In schools and for beginners'),
    ]),
    (8, 'In which register does it mainly play?', [
        ('veryhigh', 'Very high'),
        ('high', 'High (soprano)'),
        ('middle', 'Middle (alto and tenor)'),
        ('low', 'Low (bass)'),
        ('verylow', 'Very low (contrabass)'),
        ('wide', 'A very wide range, from low to high'),
        ('none', 'It has no definite pitch'),
    ]),
    (9, 'Does it play chords or single notes?', [
        ('single', 'Single notes only'),
        ('chords', 'Chords as well as single notes'),
        ('doublestops', 'Mostly single notes, with two or more notes in double stops'),
        ('none', 'Rhythms without definite pitch'),
    ]),
]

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
                 sound=None, mat=None, pitch=None, ens=None, chords=None, num=None, unpitched=False,
                 register=None):
        self.name, self.group, self.group2, self.midi, self.drum = name, group, group2, midi, drum
        self.ranges, self.default, self.grand, self.num = list(ranges), default, grand, num
        self.unpitched = unpitched or group == UNPITCHED
        self.k = dict(sound=sound, mat=mat, pitch=pitch, ens=ens, chords=chords)
        # the register where the range alone misleads (the usual description wins)
        self.register = register


def kb(name, prog, pro, reg, group=KEYBOARD, sound='hammered', mat='woodmetal', ens='solo', octave=0, **kw):
    return I(name, group, prog, [R('C', 'TB', pro, reg, octave=octave)], grand=True, sound=sound, mat=mat, pitch='keys',
             ens=ens, chords='chords', **kw)


def synth(name, prog, clefs, pro, reg, grand=False, chords='chords'):
    return I(name, ELECTRONIC, prog, [R('C', clefs, pro, reg)], grand=grand, sound='electric', mat='electronic',
             pitch='electronic', ens='pop', chords=chords)


PIANO_RANGE = ('A0-C8', 'A0-C8')

INSTRUMENTS = [
    # keyboards: General MIDI programs 1-8, 17-24
    kb('Piano', 1, *PIANO_RANGE, num=33),
    kb('Bright Piano', 2, *PIANO_RANGE, ens='pop'),
    kb('Electric Grand Piano', 3, 'A0-C8', 'C1-C7', ens='pop', group2=ELECTRONIC),
    kb('Honky-tonk Piano', 4, *PIANO_RANGE, ens='folk'),
    kb('Electric Piano', 5, 'E1-E7', 'A1-C7', sound='electric', mat='electronic', ens='jazz', group2=ELECTRONIC),
    kb('FM Electric Piano', 6, 'E1-E7', 'A1-C7', sound='electric', mat='electronic', ens='pop', group=ELECTRONIC),
    kb('Harpsichord', 7, 'F1-F6', 'F1-F6', sound='keyplucked', mat='woodmetal', ens='solo'),
    kb('Clavinet', 8, 'F1-E6', 'F1-E6', sound='electric', mat='electronic', ens='pop', group2=ELECTRONIC),
    kb('Hammond Organ', 17, 'C2-C7', 'C2-C7', sound='electric', mat='electronic', ens='jazz', group2=ELECTRONIC),
    kb('Percussive Organ', 18, 'C2-C7', 'C2-C7', sound='electric', mat='electronic', ens='pop', group2=ELECTRONIC),
    kb('Rock Organ', 19, 'C2-C7', 'C2-C7', sound='electric', mat='electronic', ens='pop', group2=ELECTRONIC),
    kb('Pipe Organ', 20, 'C1-C7', 'C2-C7', sound='pipes', mat='metal', ens='church'),
    kb('Harmonium', 21, 'F2-F7', 'C3-C7', sound='freereed', mat='wood', ens='church', register='wide'),
    kb('Accordion', 22, 'F3-A6', 'G3-E6', sound='freereed', mat='woodmetal', ens='folk', register='wide'),
    I('Harmonica', WOODWIND, 23, [R('C', 'T', 'C4-C7', 'C4-C6')], sound='freereed', mat='metal', pitch='breath',
      ens='folk', chords='chords'),
    kb('Bandoneon', 24, 'A2-A6', 'C3-G6', sound='freereed', mat='woodmetal', ens='folk', register='wide'),
    kb('Celesta', 9, 'C3-C7', 'C3-C7', sound='struck', mat='woodmetal', ens='orchestra', group2=PITCHED, octave=1),
    # pitched percussion: programs 10-16, 48, 114-115
    I('Glockenspiel', PITCHED, 10, [R('C', 'T', 'G3-C6', 'G3-C6', octave=2)], sound='struck', mat='metal',
      pitch='bars', ens='orchestra', chords='single'),
    I('Music Box', PITCHED, 11, [R('C', 'T', 'C4-C7', 'C4-C6')], sound='tines', mat='metal', pitch='bars',
      ens='solo', chords='chords'),
    I('Vibraphone', PITCHED, 12, [R('C', 'T', 'F3-F6', 'F3-F6')], sound='struck', mat='metal', pitch='bars',
      ens='jazz', chords='chords'),
    I('Marimba', PITCHED, 13, [R('C', 'TB', 'C2-C7', 'A2-C7')], grand=True, sound='struck', mat='wood',
      pitch='bars', ens='solo', chords='chords'),
    I('Xylophone', PITCHED, 14, [R('C', 'T', 'F3-C7', 'C4-C7', octave=1)], sound='struck', mat='wood',
      pitch='bars', ens='orchestra', chords='single'),
    I('Tubular Bells', PITCHED, 15, [R('C', 'T', 'C4-G5', 'C4-F5')], sound='struck', mat='metal', pitch='bars',
      ens='orchestra', chords='single'),
    I('Hammered Dulcimer', PLUCKED, 16, [R('C', 'T', 'D3-E6', 'G3-D6')], sound='struck', mat='woodsteel',
      pitch='strings', ens='folk', chords='chords'),
    I('Timpani', PITCHED, 48, [R('C', 'B', 'D2-C4', 'D2-A3')], sound='skin', mat='shell', pitch='pedal',
      ens='orchestra', chords='single'),
    I('Steel Drums', PITCHED, 115, [R('C', 'T', 'C4-E6', 'D4-C6')], sound='struck', mat='metal', pitch='bars',
      ens='steel', chords='single'),
    I('Kalimba', PITCHED, 109, [R('C', 'T', 'C4-E6', 'C4-E6')], sound='tines', mat='woodmetal', pitch='bars',
      ens='folk', chords='chords'),
    I('Tinkle Bell', PITCHED, 113, [R('C', 'T', 'C5-C7', 'C5-C7')], sound='struck', mat='metal', pitch='bars',
      ens='orchestra', chords='single'),
    # plucked strings: programs 25-40, 47, 105-108
    I('Classical Guitar', PLUCKED, 25, [R('C', 'T', 'E3-B5', 'E3-E5', octave=-1)], sound='plucked',
      mat='woodgut', pitch='frets', ens='solo', chords='chords', register='middle'),
    I('Acoustic Guitar', PLUCKED, 26, [R('C', 'T', 'E3-C6', 'E3-E5', octave=-1)], sound='plucked',
      mat='woodsteel', pitch='frets', ens='pop', chords='chords', register='middle'),
    I('Jazz Guitar', PLUCKED, 27, [R('C', 'T', 'E3-C6', 'E3-A5', octave=-1)], group2=ELECTRONIC,
      sound='plucked', mat='woodsteel', pitch='frets', ens='jazz', chords='chords'),
    I('Electric Guitar', PLUCKED, 28, [R('C', 'T', 'E3-E6', 'E3-C6', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets', ens='pop', chords='chords'),
    I('Muted Electric Guitar', PLUCKED, 29, [R('C', 'T', 'E3-E6', 'E3-C6', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets', ens='pop', chords='chords'),
    I('Overdriven Guitar', PLUCKED, 30, [R('C', 'T', 'E3-E6', 'E3-C6', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets', ens='pop', chords='chords'),
    I('Distortion Guitar', PLUCKED, 31, [R('C', 'T', 'E3-E6', 'E3-C6', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets', ens='pop', chords='chords'),
    I('Guitar Harmonics', PLUCKED, 32, [R('C', 'T', 'E4-E6', 'E4-B5', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets', ens='pop', chords='chords'),
    I('Upright Bass', PLUCKED, 33, [R('C', 'B', 'E2-G4', 'E2-D4', octave=-1)], group2=BOWED, sound='plucked',
      mat='woodsteel', pitch='fingerboard', ens='jazz', chords='single'),
    I('Bass Guitar', PLUCKED, 34, [R('C', 'B', 'E2-C5', 'E2-G4', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets', ens='pop', chords='single'),
    I('Picked Bass Guitar', PLUCKED, 35, [R('C', 'B', 'E2-C5', 'E2-G4', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets', ens='pop', chords='single'),
    I('Fretless Bass Guitar', PLUCKED, 36, [R('C', 'B', 'E2-C5', 'E2-G4', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='fingerboard', ens='jazz', chords='single'),
    I('Slap Bass', PLUCKED, 37, [R('C', 'B', 'E2-C5', 'E2-G4', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets', ens='pop', chords='single'),
    I('Slap Bass 2', PLUCKED, 38, [R('C', 'B', 'E2-C5', 'E2-G4', octave=-1)], group2=ELECTRONIC,
      sound='electric', mat='woodsteel', pitch='frets', ens='pop', chords='single'),
    synth('Synth Bass', 39, 'B', 'C1-C5', 'E1-C4', chords='single'),
    synth('Synth Bass 2', 40, 'B', 'C1-C5', 'E1-C4', chords='single'),
    I('Harp', PLUCKED, 47, [R('C', 'TB', 'C1-G7', 'C2-C7')], grand=True, sound='plucked', mat='woodgut',
      pitch='strings', ens='orchestra', chords='chords'),
    I('Sitar', PLUCKED, 105, [R('C', 'T', 'C3-C6', 'C3-G5')], sound='plucked', mat='woodsteel', pitch='frets',
      ens='folk', chords='single'),
    I('Banjo', PLUCKED, 106, [R('C', 'T', 'D4-D7', 'D4-G6', octave=-1)], sound='plucked', mat='woodsteel', pitch='frets',
      ens='folk', chords='chords'),
    I('Shamisen', PLUCKED, 107, [R('C', 'T', 'C3-C6', 'C3-G5')], sound='plucked', mat='woodgut',
      pitch='fingerboard', ens='folk', chords='single'),
    I('Koto', PLUCKED, 108, [R('C', 'T', 'D3-D6', 'D3-A5')], sound='plucked', mat='woodgut', pitch='strings',
      ens='folk', chords='chords'),
    # bowed strings: programs 41-46, 49-50, 111
    I('Violin', BOWED, 41, [R('C', 'T', 'G3-A7', 'G3-E6')], sound='bowed', mat='woodgut', pitch='fingerboard',
      ens='orchestra', chords='doublestops'),
    I('Viola', BOWED, 42, [R('C', 'AT', 'C3-E6', 'C3-A5')], sound='bowed', mat='woodgut', pitch='fingerboard',
      ens='orchestra', chords='doublestops'),
    I('Cello', BOWED, 43, [R('C', 'BTnT', 'C2-A5', 'C2-G4')], sound='bowed', mat='woodgut',
      pitch='fingerboard', ens='orchestra', chords='doublestops'),
    I('Double Bass', BOWED, 44, [R('C', 'BTnT', 'E2-G4', 'E2-D4', octave=-1)], sound='bowed', mat='woodgut',
      pitch='fingerboard', ens='orchestra', chords='doublestops', register='verylow'),
    I('Tremolo Strings', BOWED, 45, [R('C', 'TB', 'C2-C7', 'C2-A6')], grand=True, sound='bowed', mat='woodgut',
      pitch='fingerboard', ens='orchestra', chords='chords'),
    I('Pizzicato Strings', BOWED, 46, [R('C', 'TB', 'C2-C7', 'C2-A6')], grand=True, sound='plucked',
      mat='woodgut', pitch='fingerboard', ens='orchestra', chords='chords'),
    I('String Section', BOWED, 49, [R('C', 'TB', 'C2-C7', 'C2-A6')], grand=True, sound='bowed', mat='woodgut',
      pitch='fingerboard', ens='orchestra', chords='chords'),
    I('Slow Strings', BOWED, 50, [R('C', 'TB', 'C2-C7', 'C2-A6')], grand=True, sound='bowed', mat='woodgut',
      pitch='fingerboard', ens='orchestra', chords='chords'),
    I('Fiddle', BOWED, 111, [R('C', 'T', 'G3-E7', 'G3-D6')], sound='bowed', mat='woodsteel',
      pitch='fingerboard', ens='folk', chords='doublestops'),
    # electronic: programs 51-52, 55, 63-64
    synth('Synth Strings', 51, 'TB', 'C2-C7', 'C2-C7', grand=True),
    synth('Synth Strings 2', 52, 'TB', 'C2-C7', 'C2-C7', grand=True),
    synth('Synth Voice', 55, 'T', 'C3-C6', 'C3-C6'),
    synth('Orchestra Hit', 56, 'T', 'C3-C6', 'C3-C6'),
    synth('Synth Brass', 63, 'TB', 'C2-C6', 'C2-C6', grand=True),
    synth('Synth Brass 2', 64, 'TB', 'C2-C6', 'C2-C6', grand=True),
    # voices: programs 53-54 and the voice types
    I('Choir', VOICE, 53, [R('C', 'TB', 'E2-C6', 'F2-A5')], grand=True, sound='vocal', mat='body', pitch='voice',
      ens='choir', chords='chords'),
    I('Voices', VOICE, 54, [R('C', 'TB', 'E2-C6', 'F2-A5')], grand=True, sound='vocal', mat='body',
      pitch='voice', ens='choir', chords='chords'),
    I('Soprano', VOICE, 53, [R('C', 'T', 'B3-C6', 'C4-A5')], default=False, sound='vocal', mat='body',
      pitch='voice', ens='choir', chords='single'),
    I('Mezzo-soprano', VOICE, 53, [R('C', 'T', 'G3-A5', 'A3-F5')], default=False, sound='vocal', mat='body',
      pitch='voice', ens='choir', chords='single'),
    I('Alto', VOICE, 53, [R('C', 'T', 'E3-F5', 'G3-D5')], default=False, sound='vocal', mat='body',
      pitch='voice', ens='choir', chords='single'),
    I('Tenor', VOICE, 53, [R('C', 'T', 'C4-C6', 'D4-A5', octave=-1)], default=False, sound='vocal', mat='body',
      pitch='voice', ens='choir', chords='single'),
    I('Baritone', VOICE, 53, [R('C', 'B', 'G2-G4', 'A2-F4')], default=False, sound='vocal', mat='body',
      pitch='voice', ens='choir', chords='single'),
    I('Bass', VOICE, 53, [R('C', 'B', 'E2-E4', 'G2-C4')], default=False, sound='vocal', mat='body',
      pitch='voice', ens='choir', chords='single'),
    # brass: programs 57-62
    I('Trumpet', BRASS, 57, [R('Bb', 'T', 'F#3-D6', 'F#3-G5', add_key=True),
                             R('C', 'T', 'F#3-D6', 'F#3-G5', add_key=True, common=False)],
      sound='lips', mat='brass', pitch='valves', ens='orchestra', chords='single', register='high'),
    I('Trombone', BRASS, 58, [R('C', 'BTn', 'E2-F5', 'E2-Bb4')], sound='lips', mat='brass', pitch='slide',
      ens='orchestra', chords='single'),
    I('Tuba', BRASS, 59, [R('C', 'B', 'D1-F4', 'F1-F3')], sound='lips', mat='brass', pitch='valves',
      ens='orchestra', chords='single'),
    I('Muted Trumpet', BRASS, 60, [R('Bb', 'T', 'F#3-D6', 'F#3-G5', add_key=True)], sound='lips', mat='brass',
      pitch='valves', ens='jazz', chords='single', register='high'),
    I('Horn', BRASS, 61, [R('F', 'TB', 'F#2-C6', 'C3-G5', add_key=True)], sound='lips', mat='brass',
      pitch='valves', ens='orchestra', chords='single'),
    I('Brass Section', BRASS, 62, [R('C', 'TB', 'E2-D6', 'F2-Bb5')], grand=True, sound='lips', mat='brass',
      pitch='valves', ens='jazz', chords='chords'),
    I('Cornet', BRASS, 57, [R('Bb', 'T', 'F#3-D6', 'F#3-G5', add_key=True)], default=False, sound='lips',
      mat='brass', pitch='valves', ens='brassband', chords='single', register='high'),
    I('Flugelhorn', BRASS, 57, [R('Bb', 'T', 'F#3-C6', 'F#3-G5', add_key=True)], default=False, sound='lips',
      mat='brass', pitch='valves', ens='jazz', chords='single', register='high'),
    I('Euphonium', BRASS, 59, [R('C', 'B', 'E1-F5', 'E2-Bb4'),
                               R('Bb', 'T', 'F#3-G6', 'F#4-C6', octave=-1, add_key=True, common=False)],
      default=False, sound='lips', mat='brass', pitch='valves', ens='brassband', chords='single'),
    I('Bass Trombone', BRASS, 58, [R('C', 'B', 'Bb1-Bb4', 'C2-F4')], default=False, sound='lips', mat='brass',
      pitch='slide', ens='orchestra', chords='single'),
    # woodwind: programs 65-80, 110, 112
    I('Soprano Saxophone', WOODWIND, 65, [R('Bb', 'T', 'Bb3-F#6', 'Bb3-C6', add_key=True)], sound='single',
      mat='brass', pitch='holes', ens='jazz', chords='single'),
    I('Alto Saxophone', WOODWIND, 66, [R('Eb', 'T', 'Bb3-F#6', 'Bb3-C6', add_key=True)], sound='single',
      mat='brass', pitch='holes', ens='jazz', chords='single'),
    I('Tenor Saxophone', WOODWIND, 67, [R('Bb', 'T', 'Bb3-F#6', 'Bb3-C6', octave=-1, add_key=True)],
      sound='single', mat='brass', pitch='holes', ens='jazz', chords='single'),
    I('Baritone Saxophone', WOODWIND, 68, [R('Eb', 'T', 'A3-F#6', 'Bb3-C6', octave=-1, add_key=True)],
      sound='single', mat='brass', pitch='holes', ens='jazz', chords='single'),
    I('Oboe', WOODWIND, 69, [R('C', 'T', 'Bb3-A6', 'Bb3-D6')], sound='double', mat='woodmetal', pitch='holes',
      ens='orchestra', chords='single'),
    I('Cor Anglais', WOODWIND, 70, [R('F', 'T', 'B3-G6', 'B3-D6', add_key=True)], sound='double',
      mat='woodmetal', pitch='holes', ens='orchestra', chords='single'),
    I('Bassoon', WOODWIND, 71, [R('C', 'BTn', 'Bb1-E5', 'Bb1-G4')], sound='double', mat='woodmetal',
      pitch='holes', ens='orchestra', chords='single'),
    I('Clarinet', WOODWIND, 72, [R('Bb', 'T', 'E3-C7', 'E3-C6', add_key=True),
                                 R('A', 'T', 'E3-C7', 'E3-C6', add_key=True, common=False),
                                 R('Eb', 'T', 'E3-G6', 'E3-C6', octave=1, add_key=True, common=False)],
      sound='single', mat='woodmetal', pitch='holes', ens='orchestra', chords='single', register='high'),
    I('Bass Clarinet', WOODWIND, 72, [R('Bb', 'T', 'C3-G6', 'Eb3-C6', octave=-1, add_key=True)], default=False,
      sound='single', mat='woodmetal', pitch='holes', ens='band', chords='single'),
    I('Contrabassoon', WOODWIND, 71, [R('C', 'B', 'Bb1-G4', 'Bb1-D4', octave=-1)], default=False,
      sound='double', mat='woodmetal', pitch='holes', ens='orchestra', chords='single'),
    I('Piccolo', WOODWIND, 73, [R('C', 'T', 'D4-C7', 'D4-A6', octave=1)], sound='edge', mat='metal',
      pitch='holes', ens='orchestra', chords='single'),
    I('Flute', WOODWIND, 74, [R('C', 'T', 'C4-D7', 'C4-A6')], sound='edge', mat='metal', pitch='holes',
      ens='orchestra', chords='single'),
    I('Alto Flute', WOODWIND, 74, [R('G', 'T', 'C4-C7', 'C4-G6', add_key=True)], default=False, sound='edge',
      mat='metal', pitch='holes', ens='orchestra', chords='single'),
    I('Recorder', WOODWIND, 75, [R('C', 'T', 'C4-D6', 'C4-A5', octave=1)], sound='edge', mat='wood',
      pitch='holes', ens='school', chords='single'),
    I('Pan Flute', WOODWIND, 76, [R('C', 'T', 'C4-D6', 'C4-C6')], sound='edge', mat='bamboo', pitch='breath',
      ens='folk', chords='single'),
    I('Blown Bottle', WOODWIND, 77, [R('C', 'T', 'C4-C6', 'G4-G5')], sound='edge', mat='glass', pitch='breath',
      ens='folk', chords='single'),
    I('Shakuhachi', WOODWIND, 78, [R('C', 'T', 'D4-D6', 'D4-A5')], sound='edge', mat='bamboo', pitch='holes',
      ens='folk', chords='single'),
    I('Tin Whistle', WOODWIND, 79, [R('C', 'T', 'D4-D6', 'D4-B5', octave=1)], sound='edge', mat='metal',
      pitch='holes', ens='folk', chords='single'),
    I('Ocarina', WOODWIND, 80, [R('C', 'T', 'A4-F6', 'C5-E6')], sound='edge', mat='clay', pitch='holes',
      ens='folk', chords='single'),
    I('Bagpipes', WOODWIND, 110, [R('C', 'T', 'G4-A5', 'G4-A5')], sound='double', mat='wood', pitch='holes',
      ens='folk', chords='single'),
    I('Shehnai', WOODWIND, 112, [R('C', 'T', 'C4-C6', 'D4-A5')], sound='double', mat='wood', pitch='holes',
      ens='folk', chords='single'),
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
    k = {}
    k[1] = FAMILY_OF_GROUP[inst.group]
    k[2] = inst.k['sound']
    clefs = rng.clefs
    k[3] = {'T': 'T', 'B': 'B', 'A': 'A', 'TB': 'TB', 'BTn': 'BTn', 'AT': 'AT', 'BTnT': 'BTnT'}[clefs]
    if rng.key == 'C':
        k[4] = 'C' if rng.octave == 0 else 'C%+d' % rng.octave
    else:
        k[4] = rng.key + ('' if rng.octave == 0 else '%+d' % rng.octave)
    k[5] = inst.k['mat']
    k[6] = inst.k['pitch']
    k[7] = inst.k['ens']
    low = midi(rng.reg[0]) + 12 * rng.octave - TRANSPOSE[rng.key]
    high = midi(rng.reg[1]) + 12 * rng.octave - TRANSPOSE[rng.key]
    mid = (low + high) / 2
    if inst.register:
        k[8] = inst.register
    elif high - low > 48:
        k[8] = 'wide'
    elif mid >= 84:
        k[8] = 'veryhigh'
    elif mid >= 67:
        k[8] = 'high'
    elif mid >= 53:
        k[8] = 'middle'
    elif mid >= 40:
        k[8] = 'low'
    else:
        k[8] = 'verylow'
    k[9] = inst.k['chords']
    return {qn: ANSWER_INDEX[qn][key] for qn, key in k.items()}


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
