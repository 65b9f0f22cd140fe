#!/usr/bin/env python3
"""Every file cmake --install takes from the build folder is made when only
the targets of tools/run.sh are built, so the install works after the run
command on a fresh machine.

    install-after-run.py <source folder> <build folder>
"""
import os
import re
import subprocess
import sys


def ninja(build, *args):
    return subprocess.run(['ninja', '-C', build] + list(args), check=True, capture_output=True,
                          text=True).stdout


def installed_build_files(build):
    """The build-folder files named by the install scripts' file(INSTALL ...) calls."""
    files = set()
    for folder, _, names in os.walk(build):
        if 'cmake_install.cmake' not in names:
            continue
        with open(os.path.join(folder, 'cmake_install.cmake'), encoding='utf-8') as script:
            text = script.read()
        for call in re.finditer(r'file\(INSTALL\b(.*?)\)\n', text, re.S):
            for path in re.findall(r'"([^"]*)"', call.group(1)):
                if path.startswith(build + os.sep):
                    files.add(os.path.relpath(path, build))
    return files


def main():
    root, build = (os.path.realpath(p) for p in sys.argv[1:3])
    targets = subprocess.run([os.path.join(root, 'tools', 'run.sh'), '--targets'], check=True,
                             capture_output=True, text=True).stdout.split()
    # every file the targets' build reaches, order-only steps (add_dependencies) too
    made = set(re.findall(r'\[label="([^"]*)"', ninja(build, '-t', 'graph', *targets)))
    files = installed_build_files(build)
    if not files:
        print('no install script names a file of the build folder', file=sys.stderr)
        return 1
    missing = []
    for path in sorted(files):
        if path in made:
            continue
        # a file no build rule makes is written when the build is configured
        query = subprocess.run(['ninja', '-C', build, '-t', 'query', path], capture_output=True, text=True)
        if query.returncode == 0 and 'input:' in query.stdout:
            missing.append(path)
    if missing:
        print('installed but not built by "tools/build.sh %s":' % ' '.join(targets), file=sys.stderr)
        for path in missing:
            print('  ' + path, file=sys.stderr)
        return 1
    print('%d installed build files, all made by %s' % (len(files), ' '.join(targets)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
