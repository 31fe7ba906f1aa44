"""The private desktop that the system tests drive the real program on: an X server (Xvfb), a
D-Bus session bus, which starts the accessibility bus (AT-SPI) on demand, and a window manager
(openbox), in a Russian locale; and what a user does there: find the program's window by its
caption, type into it, and close it by its close box.

    with Desktop() as desktop:
        program = desktop.start([path], "program.log")    # or desktop.start_under_wine(exe, ...)
        window = desktop.find_window(program)
        window.activate()
        desktop.type("0,1")
        desktop.key("Return")
        text = window.read()                              # what it shows, through OCR
        window.close()                                    # and expects exit status 0

require() names a missing tool with the Debian package that has it and the script of this
repository that installs it. Every wait is bounded; the processes it started are ended when it is
done.
"""

import importlib.util
import os
import shutil
import signal
import subprocess
import tempfile
import time

# The window as its users find it: the caption its title bar and the window list show.
CAPTION = "Метод дихотомии"
# Generous for a slow, loaded machine; a healthy start takes well under a second.
START_TIMEOUT = 60
# For one command of a step, and for the program to end once its window is closed.
STEP_TIMEOUT = 30
WINE = "/usr/lib/wine/wine64"

# Every tool the tests use, with the Debian package that has it. A name with a slash is a file,
# "python3:NAME" a Python module, anything else a command on the PATH.
PACKAGES = {
    "Xvfb": "xvfb",
    "dbus-daemon": "dbus-daemon",
    "/usr/libexec/at-spi-bus-launcher": "at-spi2-core",
    "openbox": "openbox",
    "wmctrl": "wmctrl",
    "xdotool": "xdotool",
    "xprop": "x11-utils",
    "orca": "orca",
    "python3:pyatspi": "python3-pyatspi",
    "import": "imagemagick",
    "convert": "imagemagick",
    "tesseract": "tesseract-ocr",
    WINE: "wine64",
}
# setup/install-deps installs the rest; these only the Windows build's window test needs.
WINDOWS_PACKAGES = {"imagemagick", "tesseract-ocr", "wine64"}
# What the desktop itself and its windows need.
DESKTOP_TOOLS = ("Xvfb", "dbus-daemon", "/usr/libexec/at-spi-bus-launcher", "openbox", "wmctrl",
                 "xdotool", "xprop")


class Failure(Exception):
    pass


def _there(tool):
    if tool.startswith("python3:"):
        # Looked for, not imported: pyatspi connects to the accessibility bus on import.
        return importlib.util.find_spec(tool.removeprefix("python3:")) is not None
    if "/" in tool:
        return os.path.exists(tool)
    return shutil.which(tool) is not None


def require(*tools):
    """Fails unless every tool is there, naming each missing one, its Debian package and the
    script that installs it."""
    missing = [tool for tool in tools if not _there(tool)]
    if not missing:
        return
    scripts = sorted({"setup/install-windows-deps --qt" if PACKAGES[tool] in WINDOWS_PACKAGES
                      else "setup/install-deps" for tool in missing})
    raise Failure("missing " + ", ".join(
        f"{tool.removeprefix('python3:')} (Debian package {PACKAGES[tool]})" for tool in missing)
        + "; run " + " and ".join(scripts))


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
        require(*DESKTOP_TOOLS)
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

    def start(self, argv, log, env=None, **kwargs):
        """Starts argv on the desktop, its output into the file log of the desktop's folder; env
        adds to the desktop's environment or replaces some of it."""
        with open(self.path(log), "wb") as out:
            process = subprocess.Popen(argv, stdout=out, stderr=subprocess.STDOUT,
                                       env=dict(self.env, **(env or {})),
                                       start_new_session=True, **kwargs)
        self.started.append(process)
        return process

    def start_under_wine(self, program, log, locale=None):
        """Starts a Windows program under wine; wine takes the program's regional settings from
        locale ("en_US.UTF-8"), by default the desktop's. The wine folder is WINEPREFIX's."""
        require(WINE)
        env = {"WINEDEBUG": "-all"}
        if locale is not None:
            env.update(LANG=locale, LC_ALL=locale)
        return self.start([WINE, program], log, env=env)

    def log(self, name):
        try:
            with open(self.path(name), encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def run(self, *argv, timeout=STEP_TIMEOUT):
        """Runs a tool on the desktop and gives its output; fails on a status other than 0."""
        try:
            return subprocess.run(argv, env=self.env, check=True, capture_output=True, text=True,
                                  timeout=timeout).stdout
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(argv)}: not done within {timeout} s")
        except subprocess.CalledProcessError as error:
            raise Failure(f"{' '.join(argv)}: status {error.returncode} {error.stderr.strip()}")

    # --- Windows and the keyboard --------------------------------------------------------------

    def windows(self, caption):
        """The X ids of the visible windows whose caption is exactly caption."""
        # xdotool's status is 1 when it finds none.
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{caption}$"],
                              env=self.env, capture_output=True, text=True,
                              timeout=STEP_TIMEOUT).stdout.split()

    def find_window(self, process, caption=CAPTION, timeout=START_TIMEOUT):
        """The window of process with that caption, once it is shown; fails if the program ends
        first."""
        def shown():
            if process.poll() is not None:
                raise Failure(f"the program ended with status {process.returncode}")
            found = self.windows(caption)
            return found[0] if found else None

        return Window(self, wait_for(f"the window {caption!r}", shown, timeout), caption, process)

    def type(self, text, delay=50):
        """Types text, a key every delay milliseconds, into the window that has the focus."""
        self.run("xdotool", "type", "--delay", str(delay), "--", text)

    def key(self, *keys):
        """Presses keys such as "Return" or "shift+Tab", one after the other."""
        self.run("xdotool", "key", *keys)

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


class Window:
    """A program's top-level window on the desktop, found by its caption."""

    def __init__(self, desktop, id, caption, process):
        self.desktop = desktop
        self.id = id
        self.caption = caption
        self.process = process

    def activate(self):
        """Raises the window and gives it the keyboard focus; where the window manager does not
        activate it, the focus is set directly."""
        try:
            self.desktop.run("xdotool", "windowactivate", "--sync", self.id)
        except Failure:
            self.desktop.run("xdotool", "windowfocus", "--sync", self.id)

    def shown(self):
        """Whether the window is still shown under its caption."""
        return self.id in self.desktop.windows(self.caption)

    def property(self, name):
        """An X property of the window, its value as xprop writes it."""
        return self.desktop.run("xprop", "-id", self.id, name).split("= ", 1)[-1].strip()

    def read(self, languages="rus+eng"):
        """The text the window shows, read from a screenshot by OCR (tesseract)."""
        require("import", "convert", "tesseract")
        shot = self.desktop.path("window.png")
        self.desktop.run("import", "-window", self.id, shot)
        # Larger and grey, the way the reader reads best.
        self.desktop.run("convert", shot, "-colorspace", "Gray", "-resize", "300%", shot)
        return self.desktop.run("tesseract", shot, "-", "-l", languages)

    def close(self, timeout=STEP_TIMEOUT):
        """Closes the window as its close box and Alt+F4 do: the window manager asks it to close
        (WM_DELETE_WINDOW), and the program must end by itself, with status 0."""
        self.desktop.run("wmctrl", "-i", "-c", self.id)
        try:
            status = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program still runs {timeout} s after it was asked to close")
        if status != 0:
            raise Failure(f"closed by its close box, the program ended with status {status}")
        print(f"ok      closed by its close box; exit status {status}", flush=True)

