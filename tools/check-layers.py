#!/usr/bin/env python3
"""The one-way layers of the libraries.

Reads the libraries, bottom first, from cmake/layers.txt (each lives in the
folder its name spells with slashes for underscores; a subfolder that is a
library of its own belongs to that library). For every source and header of
a library it maps each #include "..." to the library owning the included
file and prints each include of a library above, as
"file:line: <lib> includes <higher lib> (<header>)". Exits 1 when it prints
anything, 2 when the list cannot be read. Usage: check-layers.py [root]
"""
import os
import re
import sys

SOURCE_EXT = ('.h', '.hpp', '.cpp', '.cc', '.c')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_layers(path):
    layers = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.split('#', 1)[0].strip()
            if line:
                layers.append(line)
    return layers


def folder_of(lib):
    return lib.replace('_', '/')


def owner(rel, folders):
    """The library whose folder is the longest prefix of rel, or None."""
    best = None
    for lib, folder in folders.items():
        if rel == folder or rel.startswith(folder + '/'):
            if best is None or len(folder) > len(folders[best]):
                best = lib
    return best


def main(argv):
    root = os.path.abspath(argv[1]) if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    try:
        layers = read_layers(os.path.join(root, 'cmake', 'layers.txt'))
    except OSError as error:
        print(f'cannot read cmake/layers.txt: {error.strerror}')
        return 2
    rank = {lib: i for i, lib in enumerate(layers)}
    folders = {lib: folder_of(lib) for lib in layers}
    found = 0
    for lib in layers:
        top = os.path.join(root, folders[lib])
        if not os.path.isdir(top):
            continue
        for dirpath, dirnames, filenames in os.walk(top):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith(SOURCE_EXT):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root)
                mine = owner(rel, folders)
                if mine != lib:
                    continue
                with open(path, encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        header = m.group(1)
                        local = os.path.normpath(os.path.join(dirpath, header))
                        if os.path.exists(local):
                            target = os.path.relpath(local, root)
                        else:
                            target = os.path.normpath(header)
                        theirs = owner(target, folders)
                        if theirs is None or theirs == mine:
                            continue
                        if rank[theirs] > rank[mine]:
                            print(f'{rel}:{number}: {mine} includes {theirs} ({header})')
                            found += 1
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
