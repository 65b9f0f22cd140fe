#!/usr/bin/env python3
"""Packs a test program's sources into unity batches (cmake/Selvane.cmake).

    unity-batches.py SIZE SOURCE...

Prints "<batch> <source>" for each source that joins a batch; a source left
out compiles alone. Two sources share no batch when both declare a name at
file scope (a line that begins in the first column: a type, an alias, a
function, a variable, a macro, a declared meta-type): in one translation
unit the second would be a redefinition, an ambiguous overload or a
different meaning of the first's name.
"""
import re
import sys

DECLARATIONS = [
    re.compile(r"^#\s*define\s+(\w+)"),
    re.compile(r"^(?:template\s*<.*>\s*)?(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(\w+)"),
    re.compile(r"^using\s+(\w+)\s*="),
    re.compile(r"^using\s+namespace\s+([\w:]+)"),
    re.compile(r"^using\s+([\w:]+)\s*;"),
    re.compile(r"^typedef\b.*?(\w+)\s*;"),
    re.compile(r"^(Q_DECLARE_METATYPE\s*\(.*\))"),
    # a function or variable: a type, then the name and what follows it
    re.compile(r"^(?!return\b|else\b|case\b|delete\b|QTEST_|Q_[A-Z_]+\()"
               r"(?:[\w:<>,\*&\s]+?)[\s\*&]((?:\w+::)*~?\w+)\s*(?:\(|=|;|\[|\{)"),
]


def names(path):
    found = set()
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return None
    # comments and strings say nothing of the names
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)
    for line in text.splitlines():
        if not line or line[0].isspace() or line.startswith("#include"):
            continue
        for pattern in DECLARATIONS:
            m = pattern.match(line)
            if m:
                found.add(m.group(1))
                break
    return found


def main():
    size = int(sys.argv[1])
    sources = sys.argv[2:]
    batches = []  # (names, members)
    for source in sources:
        mine = names(source)
        if mine is None:
            continue
        for batch in batches:
            if len(batch[1]) < size and not (batch[0] & mine):
                batch[0].update(mine)
                batch[1].append(source)
                break
        else:
            batches.append((set(mine), [source]))
    for number, (_, members) in enumerate(batches):
        if len(members) < 2:
            continue
        for source in members:
            print(f"{number} {source}")


if __name__ == "__main__":
    main()
