#!/usr/bin/python3
"""A private desktop for the tests that start the real program: an X server (Xvfb), a D-Bus
session bus, which starts the accessibility bus (AT-SPI) on demand, and a window manager
(openbox), in a Russian locale.

As a module, for system-tests/accessibility-test and system-tests/screen-reader-test:

    with Desktop() as desktop:
        program = desktop.start([path], "program.log")

As a command, for system-tests/package-test: runs COMMAND on such a desktop and gives its status.

    system-tests/desktop_session.py COMMAND [ARG ...]

Needs Xvfb, openbox, wmctrl, dbus-daemon and at-spi2-core (tools/install-deps installs them).
Every wait is bounded; the processes it started are ended when it is done.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The window as its users find it: the caption its title bar and the window list show.
CAPTION = "Метод дихотомии"
# Generous for a slow, loaded machine; a healthy start takes well under a second.
START_TIMEOUT = 60


class Failure(Exception):
    pass


def wait_for(what, condition, timeout, between=None):
    """Polls condition until it gives something true, or fails after timeout seconds; between
    runs before every poll (an AT-SPI client delivers its events there)."""
    deadline = time.monotonic() + timeout
    while True:
        if between is not None:
            between()
        try:
            result = condition()
        except Failure:
            raise
        except Exception:  # an object that went away while it was read: ask again
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {timeout} s")
        time.sleep(0.05)


def _read_line(fd, what):
    """The line that a starting server writes on the pipe fd once it is ready."""
    os.set_blocking(fd, False)
    data = b""

    def line():
        nonlocal data
        try:
            chunk = os.read(fd, 256)
        except BlockingIOError:
            return None
        if chunk == b"":
            raise Failure(f"{what} ended before it was ready")
        data += chunk
        return b"\n" in data

    wait_for(f"{what} ready", line, START_TIMEOUT)
    os.close(fd)
    return data.split(b"\n", 1)[0].decode().strip()


class Desktop:
    """Xvfb, the session bus and openbox, and every process started on them, each in a process
    group of its own; `env` reaches all of them. Ends them all on leaving the `with`."""

    def __init__(self, accessibility_always_on=False):
        missing = [tool for tool in ("Xvfb", "openbox", "wmctrl", "dbus-daemon")
                   if shutil.which(tool) is None]
        if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
            missing.append("at-spi2-core")
        if missing:
            raise Failure("missing " + ", ".join(missing) + "; tools/install-deps installs them")
        self.accessibility_always_on = accessibility_always_on
        self.started = []
        self.work = None
        self.env = None

    def __enter__(self):
        self.work = tempfile.mkdtemp(prefix="desktop-session.")
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exception):
        # The bus's group holds the services it started: the accessibility bus and registry.
        for process in reversed(self.started):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except (ProcessLookupError, PermissionError):
                pass
        for process in reversed(self.started):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.work, name)

    def start(self, argv, log, **kwargs):
        """Starts argv on the desktop, its output into the file log of the desktop's folder."""
        with open(self.path(log), "wb") as out:
            process = subprocess.Popen(argv, stdout=out, stderr=subprocess.STDOUT, env=self.env,
                                       start_new_session=True, **kwargs)
        self.started.append(process)
        return process

    def log(self, name):
        try:
            with open(self.path(name), encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def _start(self):
        env = {key: value for key, value in os.environ.items()
               if key not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                              "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                              "QT_LINUX_ACCESSIBILITY_ALWAYS_ON")}
        runtime = self.path("runtime")
        os.mkdir(runtime, 0o700)
        # HOME too: a screen reader keeps its settings there, and none of the user's apply.
        env.update(XDG_RUNTIME_DIR=runtime, HOME=self.work, LANG="ru_RU.UTF-8",
                   LC_ALL="ru_RU.UTF-8")
        if self.accessibility_always_on:
            # Without a screen reader on the bus Qt would not offer its tree to anyone.
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env = env

        read_fd, write_fd = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x800x24",
                    "-nolisten", "tcp", "-noreset"], "xvfb.log", pass_fds=(write_fd,))
        os.close(write_fd)
        env["DISPLAY"] = ":" + _read_line(read_fd, "Xvfb")

        # The accessibility bus is started by this bus, with the environment given here.
        read_fd, write_fd = os.pipe()
        self.start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                    "--address=unix:dir=" + runtime, f"--print-address={write_fd}"],
                   "dbus.log", pass_fds=(write_fd,))
        os.close(write_fd)
        env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(read_fd, "dbus-daemon")

        self.start(["openbox"], "openbox.log")
        wait_for("openbox managing the screen",
                 lambda: subprocess.run(["wmctrl", "-m"], env=env,
                                        capture_output=True).returncode == 0, START_TIMEOUT)


def main(argv):
    if not argv:
        print(__doc__, file=sys.stderr)
        return 2
    with Desktop() as desktop:
        return subprocess.run(argv, env=desktop.env).returncode


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except Failure as failure:
        print(f"desktop session FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
