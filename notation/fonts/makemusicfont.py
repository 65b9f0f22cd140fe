#!/usr/bin/env python3
"""Builds the program's music font "Selvane Music".

The outlines come from the Emmentaler fonts of Debian's lilypond-fonts package
(SIL Open Font License 1.1); they are placed at the SMuFL code points the
notation code draws. Emmentaler's glyphs already follow the SMuFL conventions
(1000 units per em, four staff spaces per em, origins on the reference line),
so most signs are copied as they are. The three chord-quality signs are drawn
here. The result is a modified version under the same licence and, as the
licence asks, it carries a name of its own.

Usage: makemusicfont.py <emmentaler-20.otf> <emmentaler-brace.otf> <out.otf>
"""

import math
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FAMILY = "Selvane Music"
PS_NAME = "SelvaneMusic"

# SMuFL code point -> (glyph name, Emmentaler glyph, dx, dy) in font units.
COPIED = [
    (0xE050, "gClef", "clefs.G", 0, 0),
    (0xE062, "fClef", "clefs.F", 0, 0),
    (0xE05C, "cClef", "clefs.C", 0, 0),
    (0xE069, "unpitchedPercussionClef1", "clefs.percussion", 0, 0),
    (0xE0A2, "noteheadWhole", "noteheads.s0", 0, 0),
    (0xE0A3, "noteheadHalf", "noteheads.s1", 0, 0),
    (0xE0A4, "noteheadBlack", "noteheads.s2", 0, 0),
    (0xE1E7, "augmentationDot", "dots.dot", 0, 0),
    # noteheads of unpitched percussion
    (0xE0A7, "noteheadXWhole", "noteheads.s0cross", 0, 0),
    (0xE0A8, "noteheadXHalf", "noteheads.s1cross", 0, 0),
    (0xE0A9, "noteheadXBlack", "noteheads.s2cross", 0, 0),
    (0xE0B3, "noteheadCircleX", "noteheads.s2xcircle", 0, 0),
    (0xE101, "noteheadSlashHorizontalEnds", "noteheads.s2slash", 0, 0),
    (0xE102, "noteheadSlashWhiteWhole", "noteheads.s0slash", 0, 0),
    (0xE103, "noteheadSlashWhiteHalf", "noteheads.s1slash", 0, 0),
    (0xE240, "flag8thUp", "flags.u3", 0, 0),
    (0xE241, "flag8thDown", "flags.d3", 0, 0),
    (0xE242, "flag16thUp", "flags.u4", 0, 0),
    (0xE243, "flag16thDown", "flags.d4", 0, 0),
    (0xE260, "accidentalFlat", "accidentals.flat", 0, 0),
    (0xE261, "accidentalNatural", "accidentals.natural", 0, 0),
    (0xE262, "accidentalSharp", "accidentals.sharp", 0, 0),
    (0xE263, "accidentalDoubleSharp", "accidentals.doublesharp", 0, 0),
    (0xE264, "accidentalDoubleFlat", "accidentals.flatflat", 0, 0),
    (0xE4E5, "restQuarter", "rests.2", 0, 0),
    (0xE4E6, "rest8th", "rests.3", 0, 0),
    (0xE4E7, "rest16th", "rests.4", 0, 0),
    (0xE4E8, "rest32nd", "rests.5", 0, 0),
    (0xE08A, "timeSigCommon", "timesig.C44", 0, 0),
    (0xE08B, "timeSigCutCommon", "timesig.C22", 0, 0),
    # signs of the music symbol bank
    (0xE047, "segno", "scripts.segno", 0, 0),
    (0xE048, "coda", "scripts.coda", 0, 0),
    (0xE4A0, "articAccentAbove", "scripts.sforzato", 0, 0),
    (0xE4A2, "articStaccatoAbove", "scripts.staccato", 0, 0),
    (0xE4A4, "articTenutoAbove", "scripts.tenuto", 0, 0),
    (0xE4A6, "articStaccatissimoAbove", "scripts.ustaccatissimo", 0, 0),
    (0xE4AC, "articMarcatoAbove", "scripts.umarcato", 0, 0),
    (0xE4B2, "articTenutoStaccatoAbove", "scripts.uportato", 0, 0),
    (0xE4C0, "fermataAbove", "scripts.ufermata", 0, 0),
    (0xE4CE, "breathMarkComma", "scripts.rcomma", 0, 0),
    (0xE4D1, "caesura", "scripts.caesura.straight", 0, 0),
    (0xE4E3, "restWhole", "rests.0", 0, 0),
    (0xE4E4, "restHalf", "rests.1", 0, 0),
    (0xE520, "dynamicPiano", "p", 0, 0),
    (0xE521, "dynamicMezzo", "m", 0, 0),
    (0xE522, "dynamicForte", "f", 0, 0),
    (0xE523, "dynamicRinforzando", "r", 0, 0),
    (0xE524, "dynamicSforzando", "s", 0, 0),
    (0xE525, "dynamicZ", "z", 0, 0),
    (0xE566, "ornamentTrill", "scripts.trill", 0, 0),
    (0xE567, "ornamentTurn", "scripts.turn", 0, 0),
    (0xE568, "ornamentTurnInverted", "scripts.reverseturn", 0, 0),
    (0xE56C, "ornamentShortTrill", "scripts.prall", 0, 0),
    (0xE56D, "ornamentMordent", "scripts.mordent", 0, 0),
    (0xE610, "stringsDownBow", "scripts.downbow", 0, 0),
    (0xE612, "stringsUpBow", "scripts.upbow", 0, 0),
    (0xE650, "keyboardPedalPed", "pedal.Ped", 0, 0),
    (0xE655, "keyboardPedalUp", "pedal.*", 0, 0),
]
DIGITS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]
BRACE_SOURCE = "brace120"


def copy_glyph(glyph_set, name, transform):
    bounds = BoundsPen(glyph_set)
    glyph_set[name].draw(bounds)
    pen = T2CharStringPen(glyph_set[name].width, glyph_set)
    glyph_set[name].draw(TransformPen(pen, transform))
    return pen, bounds.bounds, glyph_set[name].width


def ring(pen, cx, cy, r_out, r_in, segments=16):
    """A closed ring: outer contour clockwise in font terms, inner reversed."""
    def circle(r, reverse):
        k = 0.5523 * r
        pts = [(cx + r, cy), (cx, cy + r), (cx - r, cy), (cx, cy - r)]
        if reverse:
            pts = list(reversed(pts))
        pen.moveTo(pts[0])
        for i in range(4):
            a = pts[i]
            b = pts[(i + 1) % 4]
            # control points along the tangents of a and b
            ax, ay = a[0] - cx, a[1] - cy
            bx, by = b[0] - cx, b[1] - cy
            s = -1 if reverse else 1
            c1 = (a[0] - s * ay / r * k, a[1] + s * ax / r * k)
            c2 = (b[0] + s * by / r * k, b[1] - s * bx / r * k)
            pen.curveTo(c1, c2, b)
        pen.closePath()
    circle(r_out, True)
    circle(r_in, False)


def polygon(pen, points):
    pen.moveTo(points[0])
    for p in points[1:]:
        pen.lineTo(p)
    pen.closePath()


def chord_signs(glyph_set):
    signs = {}
    # csymDiminished: a small ring.
    pen = T2CharStringPen(560, glyph_set)
    ring(pen, 280, 560, 230, 150)
    signs[0xE870] = ("csymDiminished", pen, 560)
    # csymHalfDiminished: ring with a slash.
    pen = T2CharStringPen(620, glyph_set)
    ring(pen, 310, 560, 230, 150)
    polygon(pen, [(40, 260), (110, 260), (580, 860), (510, 860)])
    signs[0xE871] = ("csymHalfDiminished", pen, 620)
    # csymMajorSeventh: an outlined triangle.
    pen = T2CharStringPen(760, glyph_set)
    polygon(pen, [(40, 300), (380, 900), (720, 300)])
    polygon(pen, [(175, 375), (585, 375), (380, 740)])
    signs[0xE873] = ("csymMajorSeventh", pen, 760)
    return signs


def outline(pen, points, thickness, filled):
    """A closed polygon, clockwise in font terms; unfilled, with an inner contour the thickness
    inside each edge, reversed."""
    polygon(pen, points)
    if filled:
        return
    n = len(points)
    lines = []
    for i in range(n):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        # the inward normal of a clockwise contour points to the right of each edge
        nx, ny = dy / length, -dx / length
        lines.append(((x0 + nx * thickness, y0 + ny * thickness), (dx, dy)))
    inner = []
    for i in range(n):
        (px, py), (dx, dy) = lines[i - 1]
        (qx, qy), (ex, ey) = lines[i]
        det = dx * ey - dy * ex
        t = ((qx - px) * ey - (qy - py) * ex) / det
        inner.append((px + t * dx, py + t * dy))
    polygon(pen, list(reversed(inner)))


def percussion_heads(glyph_set):
    """Diamonds and triangles drawn here, symmetric as drum parts write them, a staff space high
    and centred on the reference line like the other noteheads."""
    heads = {}
    forms = [("Whole", 430, 70, False), ("Half", 360, 60, False), ("Black", 340, 0, True)]
    diamond = {"Whole": 0xE0D8, "Half": 0xE0D9, "Black": 0xE0DB}
    up = {"Whole": 0xE0BB, "Half": 0xE0BC, "Black": 0xE0BE}
    down = {"Whole": 0xE0C4, "Half": 0xE0C5, "Black": 0xE0C7}
    h = 150
    for form, width, thickness, filled in forms:
        pen = T2CharStringPen(width, glyph_set)
        outline(pen, [(0, 0), (width / 2, h), (width, 0), (width / 2, -h)], thickness, filled)
        heads[diamond[form]] = ("noteheadDiamond" + form, pen, width)
        pen = T2CharStringPen(width, glyph_set)
        outline(pen, [(0, -h), (width / 2, h), (width, -h)], thickness, filled)
        heads[up[form]] = ("noteheadTriangleUp" + form, pen, width)
        pen = T2CharStringPen(width, glyph_set)
        outline(pen, [(0, h), (width, h), (width / 2, -h)], thickness, filled)
        heads[down[form]] = ("noteheadTriangleDown" + form, pen, width)
    return heads


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source = TTFont(sys.argv[1])
    brace_font = TTFont(sys.argv[2])
    glyphs = source.getGlyphSet()
    brace_glyphs = brace_font.getGlyphSet()

    order = [".notdef", "space"]
    charstrings = {}
    widths = {}
    cmap = {0x20: "space"}

    empty = T2CharStringPen(500, None)
    charstrings[".notdef"] = empty.getCharString()
    widths[".notdef"] = 500
    charstrings["space"] = T2CharStringPen(250, None).getCharString()
    widths["space"] = 250

    def add(code, name, pen, width):
        order.append(name)
        charstrings[name] = pen.getCharString()
        widths[name] = int(round(width))
        cmap[code] = name

    for code, name, src, dx, dy in COPIED:
        pen, _, width = copy_glyph(glyphs, src, (1, 0, 0, 1, dx, dy))
        add(code, name, pen, width)
    for code, (name, pen, width) in percussion_heads(glyphs).items():
        add(code, name, pen, width)
    for i, src in enumerate(DIGITS):
        pen, _, width = copy_glyph(glyphs, src, (1, 0, 0, 1, 0, 0))
        add(0xE080 + i, "timeSig%d" % i, pen, width)

    # The brace spans one em from the baseline up; its width follows.
    bounds = BoundsPen(brace_glyphs)
    brace_glyphs[BRACE_SOURCE].draw(bounds)
    x0, y0, x1, y1 = bounds.bounds
    scale = 1000.0 / (y1 - y0)
    transform = (scale, 0, 0, scale, -x0 * scale, -y0 * scale)
    pen = T2CharStringPen(int(math.ceil((x1 - x0) * scale)), brace_glyphs)
    brace_glyphs[BRACE_SOURCE].draw(TransformPen(pen, transform))
    add(0xE000, "brace", pen, (x1 - x0) * scale)

    for code, (name, pen, width) in chord_signs(glyphs).items():
        add(code, name, pen, width)

    fb = FontBuilder(1000, isTTF=False)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupCFF(PS_NAME, {"FullName": FAMILY, "FamilyName": FAMILY, "Weight": "Regular"},
                charstrings, {})
    metrics = {}
    built = fb.font["CFF "].cff.topDictIndex[0].CharStrings
    for name in order:
        b = built[name].calcBounds(built)
        lsb = int(math.floor(b[0])) if b else 0
        metrics[name] = (widths[name], lsb)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=1200, descent=-1200)
    fb.setupNameTable({
        "familyName": FAMILY,
        "styleName": "Regular",
        "uniqueFontIdentifier": PS_NAME + "-1.0",
        "fullName": FAMILY,
        "psName": PS_NAME,
        "version": "Version 1.000",
        "copyright": "Outlines (c) 1996-2017 The LilyPond authors, SIL Open Font License 1.1",
        "licenseDescription": "This Font Software is licensed under the SIL Open Font License, Version 1.1.",
    })
    fb.setupOS2(sTypoAscender=1200, sTypoDescender=-1200, usWinAscent=1200, usWinDescent=1200,
                achVendID="SELV")
    fb.setupPost()
    fb.save(sys.argv[3])


if __name__ == "__main__":
    main()
