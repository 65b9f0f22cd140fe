#!/usr/bin/env python3
"""Packs a test program's sources into unity batches (cmake/Selvane.cmake).

    unity-batches.py [--tests DIR] SIZE SOURCE...

Prints "<batch> <source>" for each source that joins a batch; a source left
out compiles alone. Two sources share no batch when a name declared at file
scope (a line that begins in the first column: a type, an alias, a function,
a variable, a macro's argument, a declared meta-type) comes from two places:
both sources, or headers of the folder's own that differ. In one translation
unit the second would be a redefinition, an ambiguous overload or another
meaning of the first's name. A header both include is read once. The
headers read are those under DIR (default the tree's tests/). A source
with a file-scope using-directive or a macro of its own compiles alone: both
would reach the sources after it.
"""
import functools
import os
import re
import sys

KEYWORDS = {
    "if", "for", "while", "switch", "return", "sizeof", "void", "int", "bool", "char",
    "double", "float", "long", "short", "unsigned", "signed", "auto", "const", "static",
    "inline", "constexpr", "template", "typename", "decltype", "alignof", "noexcept",
    "operator", "new", "delete", "else", "case", "default", "namespace", "extern",
}

DECLARATIONS = [
    re.compile(r"^(?:template\s*<.*>\s*)?(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(\w+)"),
    re.compile(r"^using\s+(\w+)\s*="),
    re.compile(r"^using\s+([\w:]+)\s*;"),
    re.compile(r"^typedef\b.*?(\w+)\s*;"),
    re.compile(r"^(Q_DECLARE_METATYPE\s*\(.*\))"),
    # a function or variable: a type, then the name and what follows it
    re.compile(r"^(?!return\b|else\b|case\b|delete\b|QTEST_)"
               r"(?:[\w:<>,\*&\s()]+?)[\s\*&]((?:\w+::)*~?\w+)\s*(?:\(|=|;|\[|\{)"),
    # a function's name on the line after its return type
    re.compile(r"^((?:\w+::)*~?\w+)\s*\("),
]
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")


# the folder's headers are read by many of its sources: once each
@functools.lru_cache(maxsize=None)
def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return None
    # comments and strings say nothing of the names
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    # the names of included files stay
    return "\n".join(line if line.startswith("#include") else re.sub(r'"(?:\\.|[^"\\\n])*"', '""', line)
                     for line in text.splitlines())


def scan(text):
    """The names a text declares at file scope, and whether it leaks into
    what follows it (a using-directive, a macro it does not undefine)."""
    found = set()
    defined, undefined = set(), set()
    leaks = False
    for line in text.splitlines():
        if not line or line[0].isspace() or line.startswith("#include"):
            continue
        line = re.sub(r"^(?:\[\[[^\]]*\]\]\s*)+", "", line)
        m = re.match(r"#\s*define\s+(\w+)", line)
        if m:
            defined.add(m.group(1))
            continue
        m = re.match(r"#\s*undef\s+(\w+)", line)
        if m:
            undefined.add(m.group(1))
            continue
        if line.startswith("#") or line.startswith("QTEST_"):
            continue
        if re.match(r"using\s+namespace\b", line):
            leaks = True
            continue
        # a macro that declares: every name in its arguments
        m = re.match(r"(Q_[A-Z_]+|[A-Z][A-Z0-9_]+)\s*\((.*)", line)
        if m and not m.group(1).startswith("QTEST_") and m.group(1) != "Q_DECLARE_METATYPE":
            found.update(n for n in IDENTIFIER.findall(m.group(2)) if n not in KEYWORDS)
            continue
        for pattern in DECLARATIONS:
            m = pattern.match(line)
            if m and m.group(1).split("::")[-1] not in KEYWORDS:
                found.add(m.group(1))
                break
        # further declarators of one line: "int a = 1, b = 2;"
        if "(" not in line.split("=", 1)[0]:
            found.update(re.findall(r",\s*(\w+)\s*(?:=|\[|;|\{)", line))
    if defined - undefined:
        leaks = True
    return found, leaks


def local_headers(path, text, seen):
    """The headers of the test's own folders a source includes, with theirs."""
    folder = os.path.dirname(path)
    for name in re.findall(r'^#include "([^"]+\.h)"', text, flags=re.M):
        for candidate in (os.path.join(folder, name), os.path.join(ROOT, name)):
            candidate = os.path.normpath(candidate)
            if candidate.startswith(TESTS) and os.path.isfile(candidate):
                if candidate not in seen:
                    seen.add(candidate)
                    inner = read(candidate)
                    if inner is not None:
                        local_headers(candidate, inner, seen)
                break
    return seen


@functools.lru_cache(maxsize=None)
def header_names(path):
    return scan(read(path) or "")


def origins(path):
    """Each file-scope name a source brings, with the file it comes from;
    None for a source that must compile alone."""
    text = read(path)
    if text is None:
        return None
    names, leaks = scan(text)
    if leaks:
        return None
    brought = {name: {path} for name in names}
    for header in local_headers(path, text, set()):
        found, _ = header_names(header)
        for name in found:
            brought.setdefault(name, set()).add(header)
    return brought


def clashes(batch, mine):
    """A name clashes where each side brings a place of it the other lacks:
    two definitions, or two different headers (one header read by both is
    one place)."""
    for name, where in mine.items():
        theirs = batch.get(name)
        if theirs and theirs - where and where - theirs:
            return True
    return False


ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TESTS = os.path.join(ROOT, "tests") + os.sep


def main():
    global TESTS
    args = sys.argv[1:]
    if args[:1] == ["--tests"]:
        TESTS = os.path.join(os.path.abspath(args[1]), "")
        args = args[2:]
    size = int(args[0])
    batches = []  # (name -> origins, members)
    for source in args[1:]:
        mine = origins(source)
        if mine is None:
            continue
        for names, members in batches:
            if len(members) < size and not clashes(names, mine):
                for name, where in mine.items():
                    names.setdefault(name, set()).update(where)
                members.append(source)
                break
        else:
            batches.append(({n: set(w) for n, w in mine.items()}, [source]))
    for number, (_, members) in enumerate(batches):
        if len(members) < 2:
            continue
        for source in members:
            print(f"{number} {source}")


if __name__ == "__main__":
    main()
