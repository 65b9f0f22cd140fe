#!/usr/bin/env python3
"""SIGTERM to the program as a process, as a logout or shutdown sends it: the
demo school's service starts the program, which opens its local database and
stops at a modal box (no sound device here); the program must then end by
itself within seconds with exit code 0, its application object and database
engine torn down. The in-process roads never reach that teardown. A program
still running is shown with the backtraces of its threads, then killed.
Where gdb can attach, every database detach of the teardown is caught: none
may come from ~QApplication or the static destructors, where Qt's own list
of connections is emptied after the engine may have begun stopping."""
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


def exe_of(pid):
    try:
        return os.readlink("/proc/%d/exe" % pid)
    except OSError:
        return ""


def backtraces(pid):
    if not shutil.which("gdb"):
        return "(gdb is not installed)"
    r = subprocess.run(["gdb", "-p", str(pid), "-batch", "-ex", "thread apply all bt"],
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
    return r.stdout.decode(errors="replace")


GDB_COMMANDS = """set pagination off
handle SIGTERM nostop noprint pass
handle SIGPIPE nostop noprint pass
break isc_detach_database
commands
bt 30
continue
end
echo WATCHING\\n
continue
"""
LATE_FRAMES = ("QApplication::~QApplication", "QCoreApplication::~QCoreApplication", "qt_call_post_routines",
               "__cxa_finalize", "__run_exit_handlers", "_dl_fini")


def watch_detaches(pid, run):
    """gdb attached to the program, stopping at each detach for its
    backtrace; None when gdb is missing or cannot attach."""
    if not shutil.which("gdb"):
        return None
    commands = os.path.join(run, "detaches.gdb")
    with open(commands, "w") as f:
        f.write(GDB_COMMANDS)
    out = open(os.path.join(run, "detaches.txt"), "w+b")
    gdb = subprocess.Popen(["gdb", "-p", str(pid), "-batch", "-x", commands],
                           stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT)
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline and gdb.poll() is None:
        out.seek(0)
        if b"WATCHING" in out.read():
            return gdb, out
        time.sleep(0.2)
    gdb.kill()
    gdb.wait()
    return None


def late_detaches(watch):
    gdb, out = watch
    try:
        gdb.wait(timeout=60)
    except subprocess.TimeoutExpired:
        gdb.kill()
        gdb.wait()
    out.seek(0)
    text = out.read().decode(errors="replace")
    hits = text.split("hit Breakpoint 1")[1:]
    frames = ["\n".join(l for l in h.splitlines() if l.startswith("#")) for h in hits]
    return len(hits), [f for f in frames if any(name in f for name in LATE_FRAMES)]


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
        # the service's database engine runs beside the program
        program = [p for p in children(server.pid) if not exe_of(p).endswith("/firebird")]
        if len(program) != 1:
            print("FAIL: no program process under the service (%s)" % program)
            return 1
        pid = program[0]
        watch = watch_detaches(pid, run)
        if watch is None:
            print("(no gdb to watch the detaches: only the exit is checked)")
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
        if watch is not None:
            count, late = late_detaches(watch)
            print("%d database detaches at the end" % count)
            if count == 0 and not failures:
                failures.append("no database detach was seen: the local database was never closed")
            for bt in late:
                failures.append("a database detached in the application's or the static destructors:\n" + bt)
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
