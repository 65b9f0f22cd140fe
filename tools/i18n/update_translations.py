#!/usr/bin/env python3
"""Brings the translation files of every language folder up to date with the
code and the supplied content: lupdate per area of resources/i18n/areas.txt,
so that a new text shows up unfinished in its area's file, a translated one
keeps its translation and one that went is dropped.

    update_translations.py --lupdate LUPDATE --content CONTENT.cpp --reports REPORTS.cpp
                           [--out DIR] [--language fr_FR ...]
    update_translations.py --check-sources FILE...

CONTENT.cpp and REPORTS.cpp are what selvane_contenttexts writes. With --out
the files are written to DIR/<language>/ (starting from the committed ones)
and the tree is left alone. The build's target selvane_lupdate runs this.
Exits 1 when lupdate fails or warns of a text it cannot place, or when a
call hands a string literal to a helper that translates its parameter
(lupdate sees no text there; --check-sources lists only these)."""

import argparse
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
I18N = os.path.join(ROOT, "resources", "i18n")

# warnings that mean a text lupdate did not take, or took in the wrong context
FATAL = ("cannot be called without context", "Qualifying with unknown namespace/class",
         "Ignoring definition of undeclared qualified class", "lacks Q_OBJECT macro",
         "Discarding unconsumed meta data", "Unterminated")


def read_areas():
    areas = []
    with open(os.path.join(I18N, "areas.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            name, _, folders = line.partition(":")
            areas.append((name.strip(), folders.split()))
    return areas


def check_coverage(areas):
    """Every library folder lies in exactly one area; every area folder exists."""
    problems = []
    folders = [f for _, fs in areas for f in fs if not f.startswith("@")]
    for f in folders:
        if not os.path.isdir(os.path.join(ROOT, f)):
            problems.append("areas.txt names a missing folder: %s" % f)
    with open(os.path.join(ROOT, "cmake", "layers.txt"), encoding="utf-8") as f:
        libraries = [l.strip() for l in f if l.strip() and not l.startswith("#")]
    for lib in libraries:
        folder = lib.replace("_", "/")
        if folder.startswith("tools/") or not os.path.isdir(os.path.join(ROOT, folder)):
            continue
        owners = [a for a in folders if folder == a or folder.startswith(a + "/")]
        if len(owners) != 1:
            problems.append("%s areas of areas.txt hold the folder %s" % (len(owners) or "no", folder))
    return problems


LITERAL = r'"(?:[^"\\\n]|\\.)*"'


def matching(text, start, open_char="(", close_char=")"):
    """The index of the bracket that closes the one before start; strings and
    characters skipped."""
    depth, i = 0, start
    while i < len(text):
        c = text[i]
        if c in "\"'":
            i += 1
            while i < len(text) and text[i] != c:
                i += 2 if text[i] == "\\" else 1
        elif c == open_char:
            depth += 1
        elif c == close_char:
            if depth == 0:
                return i
            depth -= 1
        i += 1
    return -1


def split_args(text):
    args, depth, start, i = [], 0, 0, 0
    while i < len(text):
        c = text[i]
        if c in "\"'":
            i += 1
            while i < len(text) and text[i] != c:
                i += 2 if text[i] == "\\" else 1
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            args.append(text[start:i])
            start = i + 1
        i += 1
    args.append(text[start:])
    return [a.strip() for a in args]


def unseen_texts(path, text):
    """Calls that hand a string literal to a parameter the function translates
    (a helper that calls tr() or translate() with it): lupdate sees no text
    there. The literal must go through QT_TR_NOOP or QT_TRANSLATE_NOOP, or the
    call must translate it itself."""
    translating = {}
    heads = re.finditer(r"(?:\bauto\s+(\w+)\s*=\s*\[[^\]]*\]\s*|\b(\w+)\s*)\(([^()]*)\)\s*"
                        r"(?:const\s*)?(?:->\s*[\w:<>]+\s*)?\{", text)
    for m in heads:
        name = m.group(1) or m.group(2)
        if name in ("if", "for", "while", "switch", "catch", "return"):
            continue
        params = split_args(m.group(3))
        end = matching(text, m.end(), "{", "}")
        body = text[m.end():end]
        for index, param in enumerate(params):
            pm = re.fullmatch(r"const\s+char\s*\*\s*(?:const\s+)?(\w+)(?:\s*=.*)?", param, re.S)
            if not pm:
                continue
            arg = pm.group(1)
            if re.search(r"\btr\(\s*%s\s*[,)]|\btranslate\([^;]*?,\s*%s\s*[,)]" % (arg, arg), body):
                translating.setdefault(name, set()).add(index)
    found = []
    for name, indexes in translating.items():
        for m in re.finditer(r"(?<![\w:.>])%s\(" % re.escape(name), text):
            end = matching(text, m.end())
            if end < 0:
                continue
            args = split_args(text[m.end():end])
            for index in indexes:
                if index < len(args) and re.fullmatch(r"(?:%s\s*)+" % LITERAL, args[index], re.S):
                    line = text.count("\n", 0, m.start()) + 1
                    found.append("%s:%d: %s() is given %s, which lupdate does not see"
                                 % (path, line, name, args[index][:60]))
    return found


def check_sources(root, folders):
    found = []
    for folder in folders:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for n in sorted(names):
                if n.endswith((".cpp", ".h")):
                    p = os.path.join(dirpath, n)
                    with open(p, encoding="utf-8") as f:
                        found += unseen_texts(os.path.relpath(p, root), f.read())
    return found


def languages():
    return sorted(d for d in os.listdir(I18N)
                  if re.fullmatch(r"[a-z]{2}_[A-Z]{2}", d) and os.path.isdir(os.path.join(I18N, d)))


def run_lupdate(lupdate, sources, ts, language, locations):
    cmd = [lupdate, "-silent", "-no-obsolete", "-locations", locations, "-source-language", "en_US",
           "-target-language", language, "-I", ROOT] + sources + ["-ts", ts]
    proc = subprocess.run(cmd, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    lines = [l for l in proc.stdout.splitlines() if l.strip()]
    fatal = [l for l in lines if any(k in l for k in FATAL)]
    return proc.returncode, lines, fatal


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--lupdate", default="lupdate")
    ap.add_argument("--content")
    ap.add_argument("--reports")
    ap.add_argument("--out")
    ap.add_argument("--language", action="append")
    ap.add_argument("--check-sources", nargs="+", metavar="FILE",
                    help="only list the calls of these files that give lupdate no text")
    args = ap.parse_args()
    if args.check_sources:
        found = []
        for path in args.check_sources:
            with open(path, encoding="utf-8") as f:
                found += unseen_texts(path, f.read())
        for u in found:
            print(u)
        return 1 if found else 0
    if not args.content or not args.reports:
        ap.error("--content and --reports are needed")

    areas = read_areas()
    problems = check_coverage(areas)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    unseen = check_sources(ROOT, [f for _, fs in areas for f in fs if not f.startswith("@")])
    for u in unseen:
        print(u, file=sys.stderr)
    generated = {"@content": os.path.abspath(args.content), "@reports": os.path.abspath(args.reports)}
    failed = False
    for lang in args.language or languages():
        folder = os.path.join(args.out, lang) if args.out else os.path.join(I18N, lang)
        os.makedirs(folder, exist_ok=True)
        for name, sources in areas:
            ts = os.path.join(folder, name + ".ts")
            committed = os.path.join(I18N, lang, name + ".ts")
            if args.out and os.path.exists(committed):
                shutil.copyfile(committed, ts)
            own = [generated[s] for s in sources if s.startswith("@")]
            code = [s for s in sources if not s.startswith("@")]
            # generated texts carry no locations: their file lives in the build
            rc, lines, fatal = run_lupdate(args.lupdate, own or code, ts, lang, "none" if own else "relative")
            for l in fatal or (lines if rc else []):
                print("%s/%s.ts: %s" % (lang, name, l), file=sys.stderr)
            failed = failed or rc != 0 or bool(fatal)
    return 1 if failed or unseen else 0


if __name__ == "__main__":
    sys.exit(main())
