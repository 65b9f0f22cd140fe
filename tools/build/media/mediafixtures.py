#!/usr/bin/env python3
"""Renders the media test fixtures at build time.

mediafixtures.py <sound font> <output folder>

A 3 s stereo 44.1 kHz phrase rendered by FluidSynth from the General MIDI
font, and a 60 s piece for the media benchmark, each as WAV and encoded by
ffmpeg to MP3 (phrase also with an ID3 tag), M4A (AAC) and FLAC; the phrase
also as ADTS AAC, WMA, Ogg Vorbis, Ogg Opus, ffmpeg's 24-bit, 32-bit and float WAV,
and resampled to 4 kHz as 16-bit WAV and Ogg Vorbis.
"""
import os
import struct
import subprocess
import sys


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, 0x80 | (n & 0x7F))
        n >>= 7
    return bytes(out)


def smf(notes, division=480, tempo=500000):
    """notes: (start tick, length ticks, channel, key, velocity, program)."""
    events = [(0, bytes([0xFF, 0x51, 0x03]) + tempo.to_bytes(3, "big"))]
    programs = {}
    for start, length, channel, key, velocity, program in notes:
        programs.setdefault(channel, program)
        events.append((start, bytes([0x90 | channel, key, velocity])))
        events.append((start + length, bytes([0x80 | channel, key, 0])))
    for channel, program in programs.items():
        events.insert(1, (0, bytes([0xC0 | channel, program - 1])))
    events.sort(key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80))
    track = b""
    now = 0
    for tick, data in events:
        track += vlq(tick - now) + data
        now = tick
    track += b"\x00\xFF\x2F\x00"
    return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, division)
            + b"MTrk" + struct.pack(">I", len(track)) + track)


def phrase_notes(bars):
    # C major: a melody on piano over a bass on strings, panned apart by FluidSynth's defaults
    melody = [60, 64, 67, 72, 71, 67, 69, 65, 64, 62, 60, 67, 65, 64, 62, 59]
    bass = [48, 43, 45, 41]
    notes = []
    for bar in range(bars):
        for i in range(4):
            key = melody[(bar * 4 + i) % len(melody)]
            notes.append((bar * 1920 + i * 480, 440, 0, key, 96, 1))
        notes.append((bar * 1920, 1900, 1, bass[bar % len(bass)], 80, 49))
    return notes


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def render(font, out, name, bars, seconds, id3_copy):
    mid = os.path.join(out, name + ".mid")
    raw = os.path.join(out, name + "-raw.wav")
    wav = os.path.join(out, name + ".wav")
    with open(mid, "wb") as f:
        f.write(smf(phrase_notes(bars)))
    run("fluidsynth", "-ni", "-q", "-g", "0.6", "-r", "44100", "-T", "wav", "-F", raw, font, mid)
    ff = ["ffmpeg", "-v", "error", "-nostdin", "-y"]
    run(*ff, "-i", raw, "-t", str(seconds), "-ac", "2", "-ar", "44100", "-c:a", "pcm_s16le", wav)
    os.remove(raw)
    run(*ff, "-i", wav, "-c:a", "libmp3lame", "-b:a", "192k", "-id3v2_version", "0",
        "-write_id3v1", "0", "-map_metadata", "-1", os.path.join(out, name + ".mp3"))
    if id3_copy:
        run(*ff, "-i", wav, "-c:a", "libmp3lame", "-b:a", "192k", "-id3v2_version", "3",
            "-metadata", "title=Phrase in C", "-metadata", "artist=Selvane",
            os.path.join(out, name + "-id3.mp3"))
    run(*ff, "-i", wav, "-c:a", "aac", "-b:a", "160k", "-movflags", "+faststart",
        os.path.join(out, name + ".m4a"))
    run(*ff, "-i", wav, "-c:a", "flac", os.path.join(out, name + ".flac"))
    if id3_copy:
        # ffmpeg writes these in the extensible WAV layout
        for codec in ("pcm_s24le", "pcm_s32le", "pcm_f32le"):
            run(*ff, "-i", wav, "-c:a", codec, os.path.join(out, name + "-" + codec[4:7] + ".wav"))
        run(*ff, "-i", wav, "-c:a", "aac", "-b:a", "160k", "-f", "adts", os.path.join(out, name + ".aac"))
        run(*ff, "-i", wav, "-c:a", "wmav2", "-b:a", "128k", os.path.join(out, name + ".wma"))
        run(*ff, "-i", wav, "-c:a", "libvorbis", "-q:a", "4", os.path.join(out, name + ".ogg"))
        run(*ff, "-i", wav, "-c:a", "libopus", "-b:a", "96k", os.path.join(out, name + ".opus"))
        low = os.path.join(out, name + "-4k.wav")
        run(*ff, "-i", wav, "-ar", "4000", "-c:a", "pcm_s16le", low)
        run(*ff, "-i", low, "-c:a", "libvorbis", "-q:a", "4", os.path.join(out, name + "-4k.ogg"))


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    font, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    render(font, out, "phrase", 2, 3, True)
    render(font, out, "piece60", 31, 60, False)
    with open(os.path.join(out, "stamp"), "w") as f:
        f.write("done\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
