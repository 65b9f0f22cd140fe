#!/usr/bin/env python3
"""Writes the files of this folder again with the notation program of Debian's musescore3 package.

grace-notes and short-voice are our own small MusicXML files (sources/) as musescore3 reads and
writes them back. drumset is a drum kit made in musescore3's own format: the kit part of its
"Rock Band" template with two bars of hi-hat, crash, snare, ride bell, cowbell and kick, in two
voices.

Usage (from this folder): QT_QPA_PLATFORM=offscreen python3 sources/make.py
"""

import os
import subprocess
import tempfile

TEMPLATE = "/usr/share/mscore3-3.2/templates/06-Popular/01-Rock_Band.mscx"

TPC = {36: 14, 38: 16, 42: 20, 46: 24, 49: 21, 53: 13, 56: 22}
HEADS = {42: "cross", 46: "cross", 49: "cross", 53: "diamond", 56: "triangle-down"}


def chord(value, pitches):
    notes = "".join("<Note><pitch>%d</pitch><tpc>%d</tpc>%s</Note>"
                    % (p, TPC[p], "<head>%s</head>" % HEADS[p] if p in HEADS else "") for p in pitches)
    return "<Chord><durationType>%s</durationType>%s</Chord>" % (value, notes)


def rest(value):
    return "<Rest><durationType>%s</durationType></Rest>" % value


def drumset_mscx():
    lines = open(TEMPLATE, encoding="utf-8").read().split("\n")
    start = next(i for i, l in enumerate(lines) if "<trackName>Drumset</trackName>" in l) - 9
    end = next(i for i in range(start, len(lines)) if "</Part>" in lines[i])
    part = "\n".join(lines[start:end + 1]).replace('<Staff id="6">', '<Staff id="1">')
    bar1 = ([chord("eighth", [42, 49]), chord("eighth", [42]), chord("eighth", [38, 42]), chord("eighth", [42])]
            + [chord("eighth", [42])] * 2 + [chord("eighth", [38, 42]), chord("eighth", [46])])
    kick1 = [chord("quarter", [36]), rest("quarter"), chord("quarter", [36]), rest("quarter")]
    bar2 = [chord("quarter", [53]), chord("quarter", [56]), chord("quarter", [38]), chord("quarter", [38])]
    kick2 = [chord("half", [36])] * 2
    time = "<TimeSig><sigN>4</sigN><sigD>4</sigD></TimeSig>"
    staff = ('<Staff id="1"><Measure><voice>%s%s</voice><voice>%s</voice></Measure>'
             "<Measure><voice>%s</voice><voice>%s</voice></Measure></Staff>"
             % (time, "".join(bar1), "".join(kick1), "".join(bar2), "".join(kick2)))
    return "\n".join(lines[:10]) + "\n" + part + "\n" + staff + "\n</Score>\n</museScore>\n"


def convert(source, target, work):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=work, XDG_RUNTIME_DIR=work)
    subprocess.run(["mscore3", "-o", target, source], env=env, check=True)


def main():
    with tempfile.TemporaryDirectory() as work:
        kit = os.path.join(work, "drumset.mscx")
        with open(kit, "w", encoding="utf-8") as out:
            out.write(drumset_mscx())
        convert(kit, "drumset.musicxml", work)
        for name in ("grace-notes", "short-voice"):
            convert(os.path.join("sources", name + ".musicxml"), name + ".musicxml", work)


if __name__ == "__main__":
    main()
