"""Orca, Debian's screen reader, as the screen-reader tests hear it: every phrase it speaks, and
steps of keys each followed by the phrases they must bring.

Orca writes every phrase it speaks into its debug file, as a line "SPEECH OUTPUT: '...'", with
no speech server and no sound device. The file is a terminal here, so that Orca writes it line
by line as it speaks rather than when it ends.
"""

import os
import re
import signal
import sys
import threading
import time
import tty

from desktop import Failure, START_TIMEOUT, wait_for

# How long a step may take to be spoken, and the quiet after it in which nothing more may come.
STEP_TIMEOUT = 20
QUIET = 0.7

# A phrase, and what Orca appends to it about the voice.
PHRASE = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{.*\}$")


class Speech:
    """The phrases Orca speaks, read from its debug file, a terminal, as they come."""

    def __init__(self):
        self.master, slave = os.openpty()
        tty.setraw(slave)
        # Held open for the whole run: with no end of the terminal open, reading it fails.
        self.slave = slave
        self.path = os.ttyname(slave)
        self.phrases = []
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for line in lines:
                match = PHRASE.search(line.decode("utf-8", "replace"))
                if match:
                    with self.lock:
                        self.phrases.append(match.group(1).strip())

    def count(self):
        with self.lock:
            return len(self.phrases)

    def since(self, start):
        with self.lock:
            return self.phrases[start:]


class Steps:
    def __init__(self, desktop, speech):
        self.desktop = desktop
        self.speech = speech
        self.results = []

    def step(self, name, keys, hears, once=(), never=(), timeout=STEP_TIMEOUT):
        """Presses keys (("type", text) or ("key", key), one action a tuple), waits until every
        phrase of hears has been spoken (for at most timeout seconds), then for quiet, and checks
        that each phrase of once came exactly once and none of never came at all."""
        start = self.speech.count()
        for action, argument in keys:
            {"type": self.desktop.type, "key": self.desktop.key}[action](argument)
        heard = lambda: self.speech.since(start)
        try:
            wait_for(f"{name}: {hears}", lambda: all(p in heard() for p in hears), timeout)
            while True:  # until nothing new has come for a moment
                seen = len(heard())
                time.sleep(QUIET)
                if len(heard()) == seen:
                    break
            problems = [f"{p!r} {heard().count(p)} times" for p in once if heard().count(p) != 1]
            problems += [f"{p!r} spoken" for p in never if p in heard()]
            if problems:
                raise Failure(f"{name}: " + "; ".join(problems))
        except Failure:
            print(f"FAILED  {name}; Orca said:", file=sys.stderr)
            for phrase in heard():
                print(f"          {phrase!r}", file=sys.stderr)
            raise
        print(f"ok      {name}: " + " | ".join(heard()), flush=True)
        self.results.append((name, heard()))


def start_orca(desktop):
    """Starts Orca on the desktop and waits until it speaks; gives it and what it says."""
    speech = Speech()
    # The speech server Orca would start can hold a pipe open and stall it; the phrases are
    # all in the debug file without one.
    desktop.env["SPEECHD_CMD"] = "/bin/false"
    orca = desktop.start(["orca", "--replace", "--debug-file=" + speech.path], "orca.log")
    wait_for("Orca speaking", lambda: speech.count() > 0 or orca.poll() is not None,
             START_TIMEOUT)
    if orca.poll() is not None:
        raise Failure(f"Orca ended with status {orca.returncode}:\n" + desktop.log("orca.log"))
    return orca, speech


def stop_orca(orca):
    os.killpg(orca.pid, signal.SIGTERM)
