#!/usr/bin/python3 -S
"""moc for a second build tree of the same sources (the fuzz targets' tree).

    moc-reuse.py --reuse-moc=MOC --reuse-from=TREE --reuse-tree=THIS [moc options] -o OUT INPUT

AUTOMOC runs it in place of MOC. Where TREE (the normal build) holds the
meta-object code of INPUT made with the same definitions, include paths and
options, and newer than every file its moc read, that code is copied to OUT
with its dependency list; otherwise MOC runs. The two trees' compiler flags
differ; moc sees them only through its predefined macros, which must be
alike.
"""
import filecmp
import json
import os
import re
import shutil
import sys


def own_options(argv):
    mine, rest = {}, []
    for a in argv:
        m = re.match(r"--reuse-(moc|from|tree)=(.*)$", a)
        if m:
            mine[m.group(1)] = m.group(2)
        else:
            rest.append(a)
    return mine, rest


def autogen_files(tree, out):
    """The AutogenInfo.json of the target whose moc output out is, and the
    stamp its autogen step touches once it has run."""
    rel = os.path.relpath(out, tree).split(os.sep)
    for i, part in enumerate(rel):
        if part.endswith("_autogen"):
            info = os.path.join(tree, *rel[:i], "CMakeFiles", part + ".dir", "AutogenInfo.json")
            stamp = os.path.join(tree, *rel[:i + 1], "timestamp")
            return (info, stamp) if os.path.isfile(info) else (None, None)
    return None, None


def settings(info, tree):
    with open(info) as f:
        d = json.load(f)
    options = [o for o in d.get("MOC_OPTIONS", []) if not o.startswith("--reuse-")]
    includes = [i.replace(tree, "<tree>", 1) if i.startswith(tree + os.sep) else i
                for i in d.get("MOC_INCLUDES", [])]
    return d.get("MOC_DEFINITIONS", []), includes, options


def dependencies(depfile):
    with open(depfile) as f:
        text = f.read().replace("\\\n", " ")
    _, _, deps = text.partition(": ")
    return deps.split()


def reused(mine, args):
    if not mine.get("tree") or not mine.get("from") or "-o" not in args or "--output-dep-file" not in args:
        return False
    tree, other = os.path.realpath(mine["tree"]), os.path.realpath(mine["from"])
    if tree == other:
        return False
    out = os.path.realpath(args[args.index("-o") + 1])
    source = args[-1]
    if not out.startswith(tree + os.sep) or not os.path.isfile(source):
        return False
    done = other + out[len(tree):]
    if not os.path.isfile(done) or not os.path.isfile(done + ".d"):
        return False
    # the output names its input by a path relative to itself
    if os.path.relpath(source, os.path.dirname(out)) != os.path.relpath(source, os.path.dirname(done)):
        return False
    # the macros moc starts from, the compiler's own
    if "--include" not in args:
        return False
    predefs = os.path.realpath(args[args.index("--include") + 1])
    if not predefs.startswith(tree + os.sep) or not filecmp.cmp(predefs, other + predefs[len(tree):], shallow=False):
        return False
    ours, _ = autogen_files(tree, out)
    theirs, stamp = autogen_files(other, done)
    if not ours or not theirs or settings(ours, tree) != settings(theirs, other):
        return False
    # the other tree's outputs were made with those settings: its autogen
    # step has run since they were written
    if not os.path.isfile(stamp) or os.path.getmtime(theirs) > os.path.getmtime(stamp):
        return False
    made = os.path.getmtime(done)
    deps = dependencies(done + ".d")
    if not deps or os.path.realpath(deps[0]) != os.path.realpath(source):
        return False
    for dep in deps:
        if dep.startswith(other + os.sep):
            # the other tree's predefined macros stand for this tree's; a
            # header generated there might not be this tree's
            if dep.endswith("moc_predefs.h"):
                continue
            return False
        if not os.path.exists(dep) or os.path.getmtime(dep) > made:
            return False
    os.makedirs(os.path.dirname(out), exist_ok=True)
    shutil.copyfile(done, out + ".part")
    with open(done + ".d") as f:
        text = f.read().replace(other + os.sep, tree + os.sep)
    with open(out + ".d.part", "w") as f:
        f.write(text)
    os.replace(out + ".d.part", out + ".d")
    os.replace(out + ".part", out)
    return True


def main():
    mine, args = own_options(sys.argv[1:])
    if "moc" not in mine:
        sys.exit("moc-reuse.py: --reuse-moc=MOC is missing")
    try:
        if reused(mine, args):
            return 0
    except (OSError, ValueError, json.JSONDecodeError):
        pass
    os.execv(mine["moc"], [mine["moc"]] + args)


if __name__ == "__main__":
    sys.exit(main())
