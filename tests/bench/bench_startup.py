#!/usr/bin/env python3
"""Start-up: exec of the program to the first paint of its login dialog, on
its embedded default against the stand-in service already running, under a
virtual display and the PulseAudio null sink of with-null-sink.sh; the peer
is GNU Solfege to its main window's map. Ours and the peer alternate, five runs each.
--before names another build of ours, run in the same rounds: its row and
the start-up steps of both, each step's median time since exec."""
import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

FIGURE = "Start-up to the login dialog"
GOAL = "at most 0.8x the peer"


def row(*cells):
    print("BENCH|" + "|".join(cells), flush=True)


def skipped(reason):
    row(FIGURE, "skipped: " + reason)
    sys.exit(0)


def text(values):
    if not values:
        return "-"
    return "%.0f ms (%.0f-%.0f, n=%d)" % (statistics.median(values), min(values), max(values), len(values))


def start_xvfb(env):
    if not shutil.which("Xvfb"):
        return None
    r, w = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(w,), stderr=subprocess.DEVNULL)
    os.close(w)
    number = b""
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline and not number.endswith(b"\n"):
        chunk = os.read(r, 16)
        if not chunk:
            break
        number += chunk
    os.close(r)
    if not number.strip():
        proc.kill()
        return None
    env["DISPLAY"] = ":" + number.decode().strip()
    return proc


def load():
    return "%.1f" % os.getloadavg()[0]


def ours_once(program, env, steps=None):
    begin = time.monotonic()
    proc = subprocess.Popen([program, "-platform", "xcb"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    found = None
    deadline = begin + 30
    pending = b""
    try:
        while found is None and time.monotonic() < deadline:
            ready, _, _ = select.select([proc.stderr], [], [], 0.05)
            if not ready:
                continue
            chunk = os.read(proc.stderr.fileno(), 4096)
            if not chunk:
                break
            pending += chunk
            if b"login dialog first paint" in pending:
                found = (time.monotonic() - begin) * 1000.0
    finally:
        proc.kill()
        proc.wait()
    if found is not None and steps is not None:
        # "startup-profile: <ms since exec> <step>", one line per step
        for line in pending.decode(errors="replace").splitlines():
            if line.startswith("startup-profile: "):
                ms, _, name = line[len("startup-profile: "):].partition(" ")
                steps.setdefault(name, []).append(float(ms))
    return found


def print_steps(label, steps):
    for name, values in sorted(steps.items(), key=lambda s: statistics.median(s[1])):
        print("steps %-8s %8.1f ms  %s" % (label, statistics.median(values), name), flush=True)


def finish_setup(ini):
    try:
        with open(ini, encoding="utf-8") as f:
            text = f.read()
    except OSError:
        return
    with open(ini, "w", encoding="utf-8") as f:
        f.write(text.replace("programRunOnce=false", "programRunOnce=true"))


def peer_once(env):
    begin = time.monotonic()
    proc = subprocess.Popen(["solfege"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    found = None
    try:
        while time.monotonic() - begin < 30:
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            if r.stdout.strip():
                found = (time.monotonic() - begin) * 1000.0
                break
            if proc.poll() is not None:
                break
            time.sleep(0.01)
    finally:
        proc.kill()
        proc.wait()
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--cloudserver", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--before", help="another build of the program, measured in the same rounds")
    args = parser.parse_args()
    for path in (args.program, args.cloudserver) + ((args.before,) if args.before else ()):
        if not os.access(path, os.X_OK):
            skipped("not built: " + path)

    folder = tempfile.mkdtemp(prefix="selvane-bench-startup-")
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    xvfb = start_xvfb(env)
    if xvfb is None and not env.get("DISPLAY"):
        skipped("no display (Xvfb is not installed)")
    server = None
    try:
        if not env.get("PULSE_SERVER"):
            skipped("no sound server (run under with-null-sink.sh)")
        run = os.path.join(folder, "run")
        server = subprocess.Popen([args.cloudserver, "--run-folder", run, "--program", "/bin/sleep", "--", "3600"],
                                  env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                  start_new_session=True)
        # a new school is brought up to date first, a line per step
        serving = False
        deadline = time.monotonic() + 120
        while not serving and time.monotonic() < deadline:
            line = server.stderr.readline()
            if not line:
                break
            serving = b"Serving" in line
        if not serving:
            skipped("the stand-in service did not start")
        # its later lines must not fill the pipe and stop it
        threading.Thread(target=lambda: server.stderr.read(), daemon=True).start()
        ours_env = dict(env)
        for name, sub in (("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config"),
                          ("XDG_CONFIG_DIRS", "sysconfig"), ("XDG_CACHE_HOME", "cache"),
                          ("FIREBIRD_LOCK", "firebird/lock"), ("FIREBIRD_TMP", "firebird/tmp")):
            ours_env[name] = os.path.join(run, sub)
            os.makedirs(ours_env[name], exist_ok=True)
        ours_env["SELVANE_STARTUP_PROFILE"] = "1"
        peer_env = dict(env)
        peer_env["HOME"] = os.path.join(folder, "peer-home")
        os.makedirs(peer_env["HOME"], exist_ok=True)
        have_peer = shutil.which("solfege") and shutil.which("xdotool")

        # one start of each first, not counted: files are read into the page cache
        ours_once(args.program, ours_env)
        # that start extracted the local database and so asked for the first-run
        # set-up; mark it done, as the set-up's Finish does, so that the
        # measured starts go to the login dialog
        finish_setup(os.path.join(ours_env["XDG_DATA_HOME"], "Korvun Software", "selvane5cloud.ini"))
        if have_peer:
            peer_once(peer_env)
        if args.before:
            ours_once(args.before, ours_env)
        ours, peer, before = [], [], []
        steps, before_steps = {}, {}
        loads = [load()]
        for _ in range(args.runs):
            if args.before:
                t = ours_once(args.before, ours_env, before_steps)
                if t is not None:
                    before.append(t)
            t = ours_once(args.program, ours_env, steps)
            if t is not None:
                ours.append(t)
            if have_peer:
                t = peer_once(peer_env)
                if t is not None:
                    peer.append(t)
        loads.append(load())
        print("load (1 min) at start and end: " + ", ".join(loads), flush=True)
        if args.before:
            print_steps("before", before_steps)
        print_steps("ours", steps)
        if not ours:
            row(FIGURE, "skipped: the login dialog was never painted (a message box before it?)")
            return
        if not have_peer:
            row(FIGURE, text(ours), "skipped: solfege or xdotool is not installed", "-", GOAL)
        elif not peer:
            row(FIGURE, text(ours), "skipped: the peer's window never appeared", "-", GOAL)
        else:
            ratio = statistics.median(ours) / statistics.median(peer)
            label = FIGURE + " [peer: GNU Solfege to its main window; load %s]" % "-".join(loads)
            row(label, text(ours), text(peer), "%.2f" % ratio, GOAL)
            if before:
                row(FIGURE + " (before)", text(before), text(peer),
                    "%.2f" % (statistics.median(before) / statistics.median(peer)), GOAL)
    finally:
        if server is not None:
            # the service and its placeholder child
            os.killpg(server.pid, signal.SIGKILL)
            server.wait()
        if xvfb is not None:
            xvfb.kill()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
