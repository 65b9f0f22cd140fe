#!/usr/bin/env python3
"""tools/install-packages.sh against stand-ins for apt-get, dpkg-query and
sudo: nothing runs when every package is there (CI or not), only the missing
ones are installed, a held package lock is waited for, an interrupted dpkg is
configured first and anything else fails.

    install-packages-check.py <source folder>
"""
import os
import stat
import subprocess
import sys
import tempfile

DPKG_QUERY = """#!/bin/sh
# dpkg-query -W -f=... NAME: installed when NAME is a line of $FAKE_INSTALLED
for last; do :; done
grep -qx "$last" "$FAKE_INSTALLED" && printf 'install ok installed' && exit 0
echo "dpkg-query: no packages found matching $last" >&2
exit 1
"""

# Logs each call; fails with the lock message while $FAKE_LOCKED holds a
# count above zero, and with $FAKE_FAIL's text when that is set.
APT_GET = """#!/bin/sh
echo "$*" >> "$FAKE_LOG"
n=$(cat "$FAKE_LOCKED" 2>/dev/null || echo 0)
if [ "$n" -gt 0 ]; then
  echo $((n - 1)) > "$FAKE_LOCKED"
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 7 (apt-get)" >&2
  echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
  exit 100
fi
if [ -n "$FAKE_FAIL" ]; then echo "E: $FAKE_FAIL" >&2; exit 100; fi
if [ -e "$FAKE_INTERRUPTED" ]; then
  echo "E: dpkg was interrupted, you must manually run 'dpkg --configure -a' to correct the problem. " >&2
  exit 100
fi
exit 0
"""

# dpkg --configure -a: fails with the frontend lock while $FAKE_DPKG_LOCKED
# holds a count above zero, then clears the interrupted state.
DPKG = """#!/bin/sh
echo "dpkg $*" >> "$FAKE_LOG"
n=$(cat "$FAKE_DPKG_LOCKED" 2>/dev/null || echo 0)
if [ "$n" -gt 0 ]; then
  echo $((n - 1)) > "$FAKE_DPKG_LOCKED"
  echo "dpkg: error: dpkg frontend lock was locked by another process with pid 7" >&2
  exit 2
fi
if [ -n "$FAKE_DPKG_FAIL" ]; then
  echo "dpkg: error processing package $FAKE_DPKG_FAIL (--configure):" >&2
  echo " installed $FAKE_DPKG_FAIL package post-installation script subprocess returned error exit status 1" >&2
  exit 1
fi
rm -f "$FAKE_INTERRUPTED"
exit 0
"""

# Logs each call; a container's root has none: then it fails as a shell
# does for a missing command.
SUDO = """#!/bin/sh
if [ -n "$FAKE_ROOT" ]; then echo "sudo: not found" >&2; exit 127; fi
echo "sudo $*" >> "$FAKE_LOG.sudo"
exec "$@"
"""

# id -u: 0 for root in a container, else the caller's own.
ID = """#!/bin/sh
if [ "$1" = "-u" ] && [ -n "$FAKE_ROOT" ]; then echo 0; exit 0; fi
exec /usr/bin/id "$@"
"""


def tool(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, 'w') as f:
        f.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


def run(root, work, installed, locked=0, fail='', ci=False, wait=None, interrupted=False, dpkg_locked=0,
        as_root=False, dpkg_fail=''):
    with open(os.path.join(work, 'installed'), 'w') as f:
        f.write('\n'.join(installed) + '\n')
    with open(os.path.join(work, 'locked'), 'w') as f:
        f.write('%d\n' % locked)
    with open(os.path.join(work, 'dpkglocked'), 'w') as f:
        f.write('%d\n' % dpkg_locked)
    flag = os.path.join(work, 'interrupted')
    if interrupted:
        open(flag, 'w').close()
    elif os.path.exists(flag):
        os.remove(flag)
    log = os.path.join(work, 'log')
    open(log, 'w').close()
    open(log + '.sudo', 'w').close()
    env = dict(os.environ, PATH=os.path.join(work, 'bin') + ':' + os.environ['PATH'],
               FAKE_INSTALLED=os.path.join(work, 'installed'), FAKE_LOCKED=os.path.join(work, 'locked'),
               FAKE_LOG=log, FAKE_FAIL=fail, FAKE_INTERRUPTED=flag,
               FAKE_DPKG_LOCKED=os.path.join(work, 'dpkglocked'), SELVANE_PACKAGE_LIST=os.path.join(work, 'list'))
    env.pop('CI', None)
    env.pop('FAKE_ROOT', None)
    if as_root:
        env['FAKE_ROOT'] = '1'
    env['FAKE_DPKG_FAIL'] = dpkg_fail
    if ci:
        env['CI'] = 'true'
    if wait is not None:
        env['SELVANE_APT_LOCK_WAIT'] = str(wait)
    done = subprocess.run(['bash', os.path.join(root, 'tools', 'install-packages.sh')], env=env,
                          capture_output=True, text=True, timeout=120)
    with open(log) as f:
        calls = [line.split() for line in f.read().splitlines()]
    with open(log + '.sudo') as f:
        sudo = f.read().splitlines()
    return done.returncode, calls, done.stdout + done.stderr + ''.join('\n(through sudo) ' + c for c in sudo)


def main():
    root = os.path.realpath(sys.argv[1])
    failures, checks = [], []

    def check(name, ok, detail):
        checks.append(name)
        if not ok:
            failures.append('%s: %s' % (name, detail))

    with tempfile.TemporaryDirectory() as work:
        os.mkdir(os.path.join(work, 'bin'))
        tool(os.path.join(work, 'bin'), 'dpkg-query', DPKG_QUERY)
        tool(os.path.join(work, 'bin'), 'apt-get', APT_GET)
        tool(os.path.join(work, 'bin'), 'sudo', SUDO)
        tool(os.path.join(work, 'bin'), 'dpkg', DPKG)
        tool(os.path.join(work, 'bin'), 'id', ID)
        with open(os.path.join(work, 'list'), 'w') as f:
            f.write('# packages\ncmake\nninja-build   # the builder\n\nxvfb\n')

        for ci in (False, True):
            code, calls, err = run(root, work, ['cmake', 'ninja-build', 'xvfb'], ci=ci)
            check('all present, CI=%s' % ci, code == 0 and calls == [], (code, calls, err))

        code, calls, err = run(root, work, ['ninja-build'])
        verbs = [c[c.index('-o') + 2:] for c in calls if '-o' in c]
        check('missing ones', code == 0 and verbs == [['update'], ['install', '-y', 'cmake', 'xvfb']],
              (code, calls, err))
        check('dpkg lock timeout', all(len(c) > 1 and c[0] == '-o' and c[1].startswith('DPkg::Lock::Timeout=')
                                       and int(c[1].split('=')[1]) > 500 for c in calls), calls)

        # the lists' lock held for two tries of the update, then free
        code, calls, err = run(root, work, ['ninja-build'], locked=2)
        check('lock waited for', code == 0 and [c[-1] for c in calls] == ['update', 'update', 'update', 'xvfb'],
              (code, calls, err))

        code, calls, err = run(root, work, ['ninja-build'], locked=100, wait=3)
        check('lock held past the wait', code != 0 and calls and 'install' not in calls[-1][2:], (code, calls, err))

        # an install left half done: configured (its lock waited for), then the install again
        code, calls, err = run(root, work, ['ninja-build'], interrupted=True, dpkg_locked=1)
        dpkg = [c for c in calls if c[0] == 'dpkg']
        check('interrupted dpkg configured', code == 0 and len(dpkg) == 2 and dpkg[-1][-2:] == ['--configure', '-a']
              and calls[-1][-1] == 'xvfb' and calls[-1][0] != 'dpkg', (code, calls, err))

        # root in a container without sudo or an init system, in CI: the same, no sudo asked for
        code, calls, err = run(root, work, ['ninja-build'], interrupted=True, as_root=True, ci=True)
        dpkg = [c for c in calls if c[0] == 'dpkg']
        check('interrupted dpkg configured as root', code == 0 and len(dpkg) == 1 and calls[-1][-1] == 'xvfb'
              and 'through sudo' not in err, (code, calls, err))

        # a package that cannot be configured ends the run at once, its error shown
        code, calls, err = run(root, work, ['ninja-build'], interrupted=True, dpkg_fail='xvfb')
        dpkg = [c for c in calls if c[0] == 'dpkg']
        check('failed configure not retried', code != 0 and len(dpkg) == 1 and 'post-installation' in err
              and not any(c[-1] == 'xvfb' for c in calls if c[0] != 'dpkg'), (code, calls, err))

        code, calls, err = run(root, work, ['ninja-build'], fail='Unable to locate package xvfb')
        check('other errors not retried', code != 0 and len(calls) == 1, (code, calls, err))

    for f in failures:
        print('FAIL', f)
    print('%d passed, %d failed' % (len(checks) - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
