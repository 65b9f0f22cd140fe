#!/usr/bin/env python3
"""Writes database/sql/content/761_library_media.sql: the supplied library's
MIDI files, rendered from the readable listings below into Standard MIDI
Files; its recordings, the same kind of listings rendered by FluidSynth with
the Debian General MIDI font and encoded as Ogg Opus; its pictures, our own
SVG drawings rendered to PNG; and its notation documents, written from the
bar listings below. All are stored as C_CONTENT_FILE_DATA rows (hex
literals), with their C_CONTENT_FILE and C_CONTENT_EXTRACT rows.

A listing is a list of events (notes, beats): notes are MIDI note numbers
played together (an empty list is a rest), beats are crotchet beats. Drum
listings play on channel 10.

Run by hand (needs fluidsynth, fluid-soundfont-gm, opus-tools and ffmpeg
with its librsvg decoder):
    python3 tools/generators/make_library_media.py
"""

import hashlib
import math
import os
import subprocess
import tempfile
import uuid
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', '..', 'database', 'sql', 'content', '761_library_media.sql')
PPQ = 480
SOUND_FONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2'

# Note numbers.
C3, D3, E3, F3, G3, A3, B3 = 48, 50, 52, 53, 55, 57, 59
C4, D4, E4, F4, G4, A4, B4 = 60, 62, 64, 65, 67, 69, 71
C5, D5, E5, F5, G5, C6 = 72, 74, 76, 77, 79, 84
A2, BB3, EB4, AB3, GS3, GS4, FS4, GB4 = 45, 58, 63, 56, 56, 68, 66, 66
KICK, SNARE, HAT = 36, 38, 42


def chord(*notes):
    return list(notes)


# file number, name, title, tempo, time signature (num, den), tonality
# (0 atonal, 1 major, 2 minor), key signature, tonic note, drum, listing.
# Tonic notes are the program's note names: C 2, D 7, E 12, F 17, G 22,
# A 27, B 32 (naturals five apart), -1 none.
PIECES = [
    (101, 'high_note.mid', 'A high note', 60, (4, 4), 0, 0, -1, False, [([C6], 4)]),
    (102, 'low_note.mid', 'A low note', 60, (4, 4), 0, 0, -1, False, [([C3], 4)]),
    (103, 'c_major_triad.mid', 'C major triad', 60, (4, 4), 1, 0, 2, False,
     [([C4], 1), ([E4], 1), ([G4], 1), (chord(C4, E4, G4), 3)]),
    (104, 'a_minor_triad.mid', 'A minor triad', 60, (4, 4), 2, 0, 27, False,
     [([A3], 1), ([C4], 1), ([E4], 1), (chord(A3, C4, E4), 3)]),
    (105, 'waltz_pulse.mid', 'A waltz pulse in 3/4', 100, (3, 4), 0, 0, -1, True,
     [([KICK], 1), ([HAT], 1), ([HAT], 1)] * 4),
    (106, 'march_pulse.mid', 'A march pulse in 2/4', 100, (2, 4), 0, 0, -1, True,
     [([KICK], 1), ([SNARE], 1)] * 4),
    (107, 'perfect_fifth.mid', 'C up to G', 60, (4, 4), 1, 0, 2, False, [([C4], 2), ([G4], 2), (chord(C4, G4), 4)]),
    (108, 'major_third.mid', 'C up to E', 60, (4, 4), 1, 0, 2, False, [([C4], 2), ([E4], 2), (chord(C4, E4), 4)]),
    (109, 'perfect_cadence.mid', 'Perfect cadence in C', 72, (4, 4), 1, 0, 2, False,
     [(chord(G3, B3, D4, G4), 2), (chord(C3, C4, E4, G4), 4)]),
    (110, 'plagal_cadence.mid', 'Plagal cadence in C', 72, (4, 4), 1, 0, 2, False,
     [(chord(F3, A3, C4, F4), 2), (chord(C3, C4, E4, G4), 4)]),
    (111, 'i_iv_v_i.mid', 'I-IV-V-I in C', 80, (4, 4), 1, 0, 2, False,
     [(chord(C3, E4, G4, C5), 4), (chord(F3, F4, A4, C5), 4), (chord(G3, D4, G4, B4), 4), (chord(C3, E4, G4, C5), 4)]),
    (112, 'jazz_ii_v_i.mid', 'ii7-V7-Imaj7 in C', 96, (4, 4), 1, 0, 2, False,
     [(chord(D3, F4, A4, C5), 4), (chord(G3, F4, B4, D5), 4), (chord(C3, E4, G4, B4), 8)]),
    (113, 'jig_six_eight.mid', 'A jig in 6/8', 90, (6, 8), 1, 0, 2, False,
     [([C4], 0.5), ([E4], 0.5), ([G4], 0.5), ([C5], 0.5), ([G4], 0.5), ([E4], 0.5)] * 2
     + [([F4], 0.5), ([A4], 0.5), ([C5], 0.5), ([G4], 1.5)]),
    (114, 'minor_i_iv_v_i.mid', 'i-iv-V-i in A minor', 80, (4, 4), 2, 0, 27, False,
     [(chord(A3, C4, E4, A4), 4), (chord(D3, D4, F4, A4), 4), (chord(E3, B3, E4, GS4), 4), (chord(A3, C4, E4, A4), 4)]),
    (115, 'turnaround.mid', 'I-vi-ii-V turnaround in C', 96, (4, 4), 1, 0, 2, False,
     [(chord(C3, E4, G4, B4), 4), (chord(A3, C4, E4, G4), 4), (chord(D3, F4, A4, C5), 4), (chord(G3, F4, B4, D5), 4)]),
    (116, 'walking_bass.mid', 'A walking bass in F', 120, (4, 4), 1, -1, 17, False,
     [([F3], 1), ([A3], 1), ([C4], 1), ([A3], 1), ([BB3], 1), ([D4], 1), ([F4], 1), ([D4], 1),
      ([C4], 1), ([E4], 1), ([G4], 1), ([E4], 1), ([F3], 4)]),
]

# Notation documents: file number, name, title, tempo, time signature,
# tonality, key signature, tonic note, bars (each a list of (note name,
# octave (5 holds middle C), duration code: 1 semibreve, 2 minim, 4 crotchet, 8 quaver), or of
# ([(note name, octave), ...], duration code) for a chord), and extracts
# besides the default one: (extract number, name, first bar, last bar). A
# file's figured chord symbols, one a bar at its start, are the chord
# numbers of the harmony list (1 I, 10 IV, 13 V) in FIGURED; its jazz chord
# symbols in JAZZ, one a bar (None: none in that bar), are (chord number of
# the chord list (19 minor 7th, 11 dominant 7th, 14 major 7th), root scale
# degree in the key).
NOTATIONS = [
    (201, 'four_bar_tune.xml', 'A four-bar tune in C', 96, (4, 4), 1, 0, 2,
     [[('C', 5, 4), ('E', 5, 4), ('G', 5, 2)],
      [('A', 5, 4), ('G', 5, 4), ('E', 5, 2)],
      [('F', 5, 4), ('D', 5, 4), ('B', 4, 4), ('G', 4, 4)],
      [('C', 5, 1)]],
     [(2011, 'Bar 3 of the tune', 3, 3)]),
    (202, 'stepwise_tune.xml', 'A stepwise tune in C', 84, (4, 4), 1, 0, 2,
     [[('C', 5, 4), ('D', 5, 4), ('E', 5, 2)],
      [('D', 5, 4), ('B', 4, 4), ('C', 5, 2)]],
     []),
    (203, 'rhythm_to_tap.xml', 'A rhythm to tap in 4/4', 80, (4, 4), 1, 0, 2,
     [[('C', 5, 4), ('C', 5, 4), ('C', 5, 2)],
      [('C', 5, 8), ('C', 5, 8), ('C', 5, 4), ('C', 5, 2)]],
     []),
    (204, 'i_iv_v_i_chords.xml', 'I-IV-V-I in C major', 72, (4, 4), 1, 0, 2,
     [[([('C', 5), ('E', 5), ('G', 5)], 1)],
      [([('F', 5), ('A', 5), ('C', 6)], 1)],
      [([('G', 4), ('B', 4), ('D', 5)], 1)],
      [([('C', 5), ('E', 5), ('G', 5)], 1)]],
     []),
    # ii7-V7-Imaj7 voiced with the guide tones moving by step: the seventh
    # of each chord falls to the third of the next (C to B, F to E).
    (205, 'jazz_ii_v_i_chords.xml', 'ii7-V7-Imaj7 in C major', 96, (4, 4), 1, 0, 2,
     [[([('D', 5), ('F', 5), ('A', 5), ('C', 6)], 1)],
      [([('D', 5), ('F', 5), ('G', 5), ('B', 5)], 1)],
      [([('C', 5), ('E', 5), ('G', 5), ('B', 5)], 1)],
      [([('C', 5), ('E', 5), ('G', 5), ('B', 5)], 1)]],
     []),
]

# Recordings: file number, name, title, tempo, time signature, tonality,
# key signature, tonic note and listing as for PIECES, played on the piano
# and rendered to Ogg Opus (mono, low bitrate: a few seconds each). Each
# listing ends on a rest so that the last chord dies away.
RECORDINGS = [
    (301, 'minor_third.opus', 'C up to E flat', 100, (4, 4), 0, 0, -1,
     [([C4], 2), ([EB4], 2), (chord(C4, EB4), 4), ([], 1)]),
    # I - V in C, the upper voices moving by step or holding.
    (302, 'imperfect_cadence.opus', 'Imperfect cadence in C', 72, (4, 4), 1, 0, 2,
     [(chord(C3, E4, G4, C5), 2), (chord(G3, D4, G4, B4), 4), ([], 1)]),
    (303, 'c_minor_triad.opus', 'C minor triad', 80, (4, 4), 2, -3, 2,
     [([C4], 1), ([EB4], 1), ([G4], 1), (chord(C4, EB4, G4), 3), ([], 1)]),
    # Up the tonic triad, then down to the dominant's D by way of C and A.
    (304, 'melody_in_g.opus', 'A melody in G ending on the dominant', 90, (4, 4), 1, 1, 22,
     [([G4], 1), ([B4], 1), ([D5], 1), ([B4], 1), ([C5], 1), ([A4], 1), ([D5], 2), ([], 1)]),
    # i - iv - V - i, bass on the first beat and the chord on the other two.
    (305, 'minor_waltz.opus', 'A waltz in A minor', 132, (3, 4), 2, 0, 27,
     [(chord(A2, E5), 1), (chord(C4, E4, C5), 1), (chord(C4, E4, A4), 1),
      (chord(D3, F5), 1), (chord(D4, F4, D5), 1), (chord(D4, F4, A4), 1),
      (chord(E3, B4), 1), (chord(GS3, B3, E4, GS4), 1), (chord(GS3, B3, E4, B4), 1),
      (chord(A2, A4, C5), 3), ([], 1)]),
    # The four-bar tune of file 201 with the second note of bar 2 (G) played as B.
    (306, 'tune_changed_note.opus', 'The four-bar tune with one note changed', 120, (4, 4), 1, 0, 2,
     [([C4], 1), ([E4], 1), ([G4], 2), ([A4], 1), ([B4], 1), ([E4], 2),
      ([F4], 1), ([D4], 1), ([B3], 1), ([G3], 1), ([C4], 4), ([], 1)]),
    (308, 'd_major_triad.opus', 'D major triad', 80, (4, 4), 1, 2, 7,
     [([D4], 1), ([FS4], 1), ([A4], 1), (chord(D4, FS4, A4), 3), ([], 1)]),
    # The stepwise tune of file 202.
    (307, 'stepwise_tune.opus', 'The stepwise tune in C', 84, (4, 4), 1, 0, 2,
     [([C4], 1), ([D4], 1), ([E4], 2), ([D4], 1), ([B3], 1), ([C4], 2), ([], 1)]),
]

# Pictures: file number, name, title and the keys marked on a keyboard of
# ten white keys from middle C (MIDI notes 60 to 76).
PICTURES = [
    (401, 'keyboard_c_major.png', 'Keyboard: C major triad', [C4, E4, G4]),
    (402, 'keyboard_c_minor.png', 'Keyboard: C minor triad', [C4, EB4, G4]),
    (403, 'keyboard_c_diminished.png', 'Keyboard: C diminished triad', [C4, EB4, GB4]),
    (404, 'keyboard_d_major.png', 'Keyboard: D major triad', [D4, FS4, A4]),
    (405, 'keyboard_minor_third.png', 'Keyboard: C and E flat, a minor third', [C4, EB4]),
]

FIGURED = {204: [1, 10, 13, 1]}
JAZZ = {205: [(19, 2), (11, 5), (14, 1), None]}


def notation_event(event):
    if isinstance(event[0], list):
        notes, duration = event
    else:
        notes, duration = [(event[0], event[1])], event[2]
    return '<event duration="%d">%s</event>' % (
        duration, ''.join('<note note-name="%s" octave="%d"/>' % note for note in notes))


def notation_document(tempo, timesig, bars, figured=None, jazz=None):
    num, den = timesig
    bar_list = ''
    for index in range(len(bars)):
        attributes = ' time-sig-type="meter" meter-count="%d" meter-unit="%d"' % (num, den) if index == 0 else ''
        chord = '<chord chord-num="%d"/>' % figured[index] if figured else ''
        if jazz and jazz[index]:
            chord += '<chord chord-num="%d" is-jazz="yes" jazz-root-degree="%d"/>' % jazz[index]
        bar_list += '<bar%s>%s</bar>' % (attributes, chord) if chord else '<bar%s/>' % attributes
    measures = ''
    for bar in bars:
        events = ''.join(notation_event(e) for e in bar)
        measures += '<measure><voice>%s</voice></measure>' % events
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<notation version="2" play-mode="All" play-tempo="%d">'
            '<bars>%s</bars><parts><part clef-type="Treble">%s</part></parts></notation>\n'
            % (tempo, bar_list, measures)).encode('utf-8')


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def smf(tempo, timesig, drum, listing):
    channel = 9 if drum else 0
    events = []
    micro = int(60_000_000 / tempo)
    events.append((0, b'\xff\x51\x03' + micro.to_bytes(3, 'big')))
    num, den = timesig
    events.append((0, bytes([0xFF, 0x58, 0x04, num, int(math.log2(den)), 24, 8])))
    if not drum:
        events.append((0, bytes([0xC0 | channel, 0])))  # acoustic grand piano
    tick = 0
    for notes, beats in listing:
        length = int(beats * PPQ)
        for n in notes:
            events.append((tick, bytes([0x90 | channel, n, 80])))
        for n in notes:
            events.append((tick + length - (10 if not drum else 0), bytes([0x80 | channel, n, 0])))
        tick += length
    events.append((tick, b'\xff\x2f\x00'))
    events.sort(key=lambda e: (e[0], 0 if e[1][0] & 0xF0 == 0x80 else 1))
    track = bytearray()
    last = 0
    for t, data in events:
        track += vlq(t - last) + data
        last = t
    header = b'MThd' + (6).to_bytes(4, 'big') + (0).to_bytes(2, 'big') + (1).to_bytes(2, 'big') + PPQ.to_bytes(2, 'big')
    return header + b'MTrk' + len(track).to_bytes(4, 'big') + bytes(track), tick


def ms_of(ticks, tempo):
    return int(round(ticks / PPQ * 60000 / tempo))


def esc(text):
    return text.replace("'", "''")


def render_recording(tempo, timesig, listing, serial):
    """The listing on the piano through FluidSynth, as Ogg Opus bytes and its length in ms."""
    data, ticks = smf(tempo, timesig, False, listing)
    # The closing rest's length, then the reverb's tail faded out.
    seconds = ticks / PPQ * 60 / tempo
    with tempfile.TemporaryDirectory() as folder:
        mid, raw, wav, opus = (os.path.join(folder, n) for n in ('in.mid', 'raw.wav', 'out.wav', 'out.opus'))
        with open(mid, 'wb') as f:
            f.write(data)
        subprocess.run(['fluidsynth', '-ni', '-q', '-g', '0.7', '-r', '48000', '-T', 'wav', '-F', raw,
                        SOUND_FONT, mid], check=True, stdout=subprocess.DEVNULL)
        subprocess.run(['ffmpeg', '-v', 'error', '-nostdin', '-y', '-i', raw, '-t', '%.3f' % seconds, '-ac', '1',
                        '-af', 'afade=t=out:st=%.3f:d=0.4' % (seconds - 0.4), '-fflags', '+bitexact', '-map_metadata', '-1', '-c:a', 'pcm_s16le', wav], check=True)
        with wave.open(wav, 'rb') as w:
            length_ms = int(round(w.getnframes() * 1000 / w.getframerate()))
        subprocess.run(['opusenc', '--quiet', '--music', '--bitrate', '14', '--padding', '0', '--serial', str(serial),
                        '--comp', '10', wav, opus], check=True)
        with open(opus, 'rb') as f:
            return f.read(), length_ms


WHITE, WHITE_HEIGHT, BLACK, BLACK_HEIGHT = 24, 96, 14, 58
WHITE_STEPS = [0, 2, 4, 5, 7, 9, 11]


def keyboard_svg(marked):
    """Ten white keys from middle C, the marked keys with a dot."""
    width = WHITE * 10
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (width + 2, WHITE_HEIGHT + 2, width + 2, WHITE_HEIGHT + 2),
             '<rect width="100%" height="100%" fill="white"/>']
    dots = []
    for index in range(10):
        note = 60 + 12 * (index // 7) + WHITE_STEPS[index % 7]
        x = 1 + index * WHITE
        parts.append('<rect x="%d" y="1" width="%d" height="%d" fill="white" stroke="black" stroke-width="1.5"/>'
                     % (x, WHITE, WHITE_HEIGHT))
        if note in marked:
            dots.append('<circle cx="%d" cy="%d" r="7" fill="#1f6fd0"/>' % (x + WHITE // 2, WHITE_HEIGHT - 14))
    for index in range(9):
        step = WHITE_STEPS[index % 7]
        if step in (4, 11):
            continue
        note = 60 + 12 * (index // 7) + step + 1
        x = 1 + (index + 1) * WHITE - BLACK // 2
        parts.append('<rect x="%d" y="1" width="%d" height="%d" fill="black"/>' % (x, BLACK, BLACK_HEIGHT))
        if note in marked:
            dots.append('<circle cx="%d" cy="%d" r="5" fill="#7fb8ff"/>' % (x + BLACK // 2, BLACK_HEIGHT - 10))
    return ''.join(parts + dots + ['</svg>\n'])


def render_picture(svg):
    """An SVG drawing as PNG bytes, with its width and height."""
    with tempfile.TemporaryDirectory() as folder:
        source, png = os.path.join(folder, 'in.svg'), os.path.join(folder, 'out.png')
        with open(source, 'w', encoding='utf-8') as f:
            f.write(svg)
        subprocess.run(['ffmpeg', '-v', 'error', '-nostdin', '-y', '-i', source, '-frames:v', '1', '-pix_fmt', 'rgb24',
                        '-fflags', '+bitexact', '-flags', '+bitexact', png], check=True)
        with open(png, 'rb') as f:
            data = f.read()
    width = int.from_bytes(data[16:20], 'big')
    height = int.from_bytes(data[20:24], 'big')
    return data, width, height


def file_rows(lines, num, name, content_type, data):
    """A supplied item's C_CONTENT_FILE row and its bytes, under a UUID drawn from its name."""
    item = uuid.UUID(hashlib.sha256(name.encode()).hexdigest()[:32], version=4)
    braced = '{' + str(item) + '}'
    size_kb = (len(data) + 1023) // 1024
    lines.append("INSERT INTO C_CONTENT_FILE (FILE_NUM, COPYRIGHT, FILE_NAME, CONTENT_TYPE, URL, COMPOSER_NUM, UUID, "
                 "EDITABLE, SIZE_KB) VALUES (%d, '%s', '%s', %d, NULL, NULL, '%s', 0, %d);"
                 % (num, esc('Selvane supplied content'), esc(name), content_type, braced, size_kb))
    lines.append("INSERT INTO C_CONTENT_FILE_DATA (UUID, FILE_BLOB) VALUES ('%s', x'%s');" % (braced, data.hex().upper()))


def main():
    time_sig_num = {(2, 4): 6, (3, 4): 7, (4, 4): 8, (6, 8): 20}
    lines = ['/* The supplied library media, written by tools/generators/make_library_media.py;',
             '   change the generator, not this file. */']
    extract_columns = ("INSERT INTO C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, EXTRACT_DESC, TAGS, "
                       "START_POS, END_POS, IS_DEFAULT, START_BEAT, END_AFTER_BEAT, START_TONALITY, START_KEY_SIG, "
                       "START_TONIC_NOTE, START_TEMPO, START_TIME_SIG_NUM, NUM_PARTS, EDITABLE, META_INFO) VALUES ")
    for num, name, title, tempo, ts, tonality, keysig, tonic, drum, listing in PIECES:
        data, ticks = smf(tempo, ts, drum, listing)
        file_rows(lines, num, name, 4, data)
        lines.append(extract_columns + "(%d, %d, '%s', NULL, NULL, 0, %d, 1, 0, 0, %d, %d, %d, %d, %d, 1, 0, NULL);"
                     % (num, num * 10, esc(title), ms_of(ticks, tempo), tonality, keysig, tonic, tempo,
                        time_sig_num[ts]))
    for num, name, title, tempo, ts, tonality, keysig, tonic, bars, extracts in NOTATIONS:
        data = notation_document(tempo, ts, bars, FIGURED.get(num), JAZZ.get(num))
        file_rows(lines, num, name, 3, data)
        # a notation item's default extract holds its number of bars in END_POS
        lines.append(extract_columns + "(%d, %d, '%s', NULL, NULL, 0, %d, 1, 0, 0, %d, %d, %d, %d, %d, 1, 0, NULL);"
                     % (num, num * 10, esc(title), len(bars), tonality, keysig, tonic, tempo, time_sig_num[ts]))
        for extract, extract_name, first, last in extracts:
            lines.append(extract_columns + "(%d, %d, '%s', NULL, NULL, %d, %d, 0, 0, 0, %d, %d, %d, %d, %d, 1, 0, NULL);"
                         % (num, extract, esc(extract_name), first, last, tonality, keysig, tonic, tempo,
                            time_sig_num[ts]))
    for num, name, title, tempo, ts, tonality, keysig, tonic, listing in RECORDINGS:
        data, length_ms = render_recording(tempo, ts, listing, num)
        file_rows(lines, num, name, 1, data)
        lines.append(extract_columns + "(%d, %d, '%s', NULL, NULL, 0, %d, 1, 0, 0, %d, %d, %d, %d, %d, 1, 0, NULL);"
                     % (num, num * 10, esc(title), length_ms, tonality, keysig, tonic, tempo, time_sig_num[ts]))
    for num, name, title, marked in PICTURES:
        data, width, height = render_picture(keyboard_svg(marked))
        file_rows(lines, num, name, 2, data)
        # An image's extract holds its width and height in pixels.
        lines.append(extract_columns + "(%d, %d, '%s', NULL, NULL, %d, %d, 1, 0, 0, 0, 0, -1, 90, 8, 0, 0, NULL);"
                     % (num, num * 10, esc(title), width, height))
    with open(OUT, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
