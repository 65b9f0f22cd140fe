#!/usr/bin/env python3
"""SIGTERM to the program as a process, as a logout or shutdown sends it: the
demo school's service starts the program, which opens its local database and
stops at a modal box (no sound device here); the program must then end by
itself within seconds with exit code 0, its application object and database
engine torn down. The in-process roads never reach that teardown. A program
still running is shown with the backtraces of its threads, then killed."""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

LAST_STEP = b"Loading Language Support"
EXIT_WITHIN = 15.0


def children(pid):
    try:
        with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
            return [int(p) for p in f.read().split()]
    except OSError:
        return []


def backtraces(pid):
    if not shutil.which("gdb"):
        return "(gdb is not installed)"
    r = subprocess.run(["gdb", "-p", str(pid), "-batch", "-ex", "thread apply all bt"],
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
    return r.stdout.decode(errors="replace")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--cloudserver", required=True)
    args = parser.parse_args()

    run = tempfile.mkdtemp(prefix="selvane-shutdown-")
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen"
    env["SELVANE_STARTUP_PROFILE"] = "1"
    env["HOME"] = run
    env["TMPDIR"] = run
    env["XDG_RUNTIME_DIR"] = run
    # no sound server: the start-up stops at its box about the missing devices
    env["PULSE_SERVER"] = "unix:" + os.path.join(run, "no-sound-server")
    env.pop("SELVANE_TESTING", None)
    server = subprocess.Popen([args.cloudserver, "--run-folder", os.path.join(run, "run"), "--program", args.program],
                              env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    failures = []
    try:
        # the program's output is read all along, so that it never blocks on a full pipe
        seen = bytearray()
        def drain():
            for chunk in iter(lambda: os.read(server.stderr.fileno(), 4096), b""):
                seen.extend(chunk)
        threading.Thread(target=drain, daemon=True).start()
        deadline = time.monotonic() + 90
        while LAST_STEP not in seen and time.monotonic() < deadline and server.poll() is None:
            time.sleep(0.1)
        if LAST_STEP not in seen:
            print(bytes(seen).decode(errors="replace"))
            print("FAIL: the program's start-up did not reach its last step")
            return 1
        # the box comes up once the last step is done
        time.sleep(3)
        program = children(server.pid)
        if len(program) != 1:
            print("FAIL: no program process under the service (%s)" % program)
            return 1
        pid = program[0]
        begin = time.monotonic()
        os.kill(pid, signal.SIGTERM)
        try:
            code = server.wait(timeout=EXIT_WITHIN)
        except subprocess.TimeoutExpired:
            failures.append("the program still runs %.0f s after SIGTERM:\n%s" % (EXIT_WITHIN, backtraces(pid)))
            os.kill(pid, signal.SIGKILL)
            code = server.wait(timeout=30)
        took = time.monotonic() - begin
        if not failures and code != 0:
            failures.append("the program ended with code %d" % code)
        print("program ended %.1f s after SIGTERM, code %d" % (took, code))
    finally:
        if server.poll() is None:
            for pid in children(server.pid):
                os.kill(pid, signal.SIGKILL)
            server.kill()
            server.wait()
        shutil.rmtree(run, ignore_errors=True)
    for f in failures:
        print("FAIL: " + f)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
