"""A real desktop for black-box tests: Xvfb, the openbox window manager and
the accessibility bus, with the program started on it, driven by real input
(xdotool) and read through AT-SPI and the screen's pixels.

Everything waits for a condition with a time-out; nothing assumes a timing.
"""

import os
import subprocess
import tempfile
import time

import pyatspi

from xserver import start_xvfb, stop

# Generous: a busy machine can take long to start a program or repaint it.
TIMEOUT = 60.0
# The splash's size, and the grid's colour, which only the graph shows.
SPLASH_SIZE = (465, 182)
GRID = (220, 220, 220)


class Failure(AssertionError):
    pass


class Gone(Failure):
    """What a wait depends on has ended (a program exited): waiting on cannot help."""


def start_logged(command, env, **kwargs):
    """Starts a process whose output goes to a file, read by output_of: a pipe
    nobody reads stops a process that says much."""
    output = tempfile.TemporaryFile(mode="w+")
    process = subprocess.Popen(command, env=env, stdout=output, stderr=subprocess.STDOUT, text=True, **kwargs)
    process.output = output
    return process


def output_of(process):
    """All that a process started by start_logged (or an Xvfb given a file)
    has said so far."""
    process.output.seek(0)
    return process.output.read()


def wait_for(condition, what, timeout=TIMEOUT):
    """Polls condition until it returns something true, which is returned."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        try:
            last = condition()
        except Gone:
            raise
        except Exception as error:  # the accessibility tree changes under us
            last = error
        if last and not isinstance(last, Exception):
            return last
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what} (last seen: {last!r})")


def settled(read, what, timeout=TIMEOUT, hold=0.5, accept=lambda value: True):
    """What read() returns once it has stayed the same for hold seconds and is
    accepted: a window just shown or uncovered goes on showing what was there
    until its program paints it, which a busy machine can delay."""
    state = {"value": None, "since": 0.0}

    def check():
        now = read()
        if now != state["value"] or not accept(now):
            state["value"], state["since"] = now, time.monotonic()
            return None
        return (now,) if time.monotonic() - state["since"] >= hold else None
    return wait_for(check, what, timeout)[0]


def run(*command, env=None, check=True):
    return subprocess.run(command, env=env, check=check, capture_output=True, text=True).stdout.strip()


class Desktop:
    """Xvfb with openbox and the AT-SPI bus; the caller runs under dbus-run-session.
    Without the window manager and the bus, a bare X screen where windows sit
    exactly where their programs put them."""

    def __init__(self, width=1024, height=768, window_manager=True, accessibility=True):
        self.size = (width, height)
        self.window_manager = window_manager
        self.accessibility = accessibility
        self.processes = []
        self.env = dict(os.environ)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        # No preferred language: the program speaks Thai unless a run asks otherwise.
        for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            self.env.pop(variable, None)
        self.env["LANG"] = "C.UTF-8"
        # No sound device, as on most build machines, whatever the user's desktop has.
        self.env["PULSE_SERVER"] = "unix:" + os.path.join(tempfile.gettempdir(), "curvista-no-sound-server")

    def __enter__(self):
        output = tempfile.TemporaryFile(mode="w+")
        server, number = start_xvfb(["-screen", "0", f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp"],
                                    output)
        server.output = output
        self.processes.append(server)
        self.env["DISPLAY"] = f":{number}"
        if self.window_manager:
            self._spawn(["openbox", "--sm-disable"])
            wait_for(self._window_manager_running, "openbox to manage the screen")
        if self.accessibility:
            self._start_accessibility_bus()
        return self

    def _start_accessibility_bus(self):
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for(lambda: self._dbus("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus").endswith("true"),
                 "the accessibility bus")
        # As a desktop with a screen reader running does.
        self._dbus("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                   "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true")

    def __exit__(self, kind, *exc):
        if kind is not None:
            self._show_helper_output()
        for process in reversed(self.processes):
            stop(process)

    def _spawn(self, command, **kwargs):
        process = start_logged(command, self.env, **kwargs)
        self.processes.append(process)
        return process

    def _show_helper_output(self):
        """What the X server, the window manager and the bus said: the cause of
        a failure is often there."""
        for process in self.processes:
            said = output_of(process).strip()
            state = "running" if process.poll() is None else f"exited with {process.returncode}"
            print(f"--- {process.args[0]} ({state})" + (f":\n{said}" if said else ", said nothing"), flush=True)

    def _dbus(self, destination, path, method, *arguments):
        return run("dbus-send", "--session", "--print-reply", f"--dest={destination}", path, method, *arguments,
                   env=self.env)

    def _window_manager_running(self):
        for process in self.processes:
            if process.poll() is not None:
                raise Gone(f"{process.args[0]} exited with {process.returncode}")
        out = run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", env=self.env, check=False)
        return "window id" in out

    def xdotool(self, *arguments):
        return run("xdotool", *arguments, env=self.env)

    def place_of(self, window):
        """(x, y, width, height) of an X window on the screen, None once it is gone."""
        info = run("xwininfo", "-id", window, env=self.env, check=False)
        fields = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
        try:
            return tuple(int(fields[name]) for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                                                          "Height"))
        except (KeyError, ValueError):
            return None


class Program:
    """The program under test on a desktop."""

    def __init__(self, desktop, executable, *arguments, extra_env=None):
        self.desktop = desktop
        env = dict(desktop.env, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.update(extra_env or {})
        self.process = start_logged([executable, *arguments], env)
        self.app = wait_for(self._application, "the program on the accessibility bus")

    def _application(self):
        if self.process.poll() is not None:
            raise Gone(f"the program exited with {self.process.returncode}: {output_of(self.process)}")
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def wait_up(self, panel):
        """Waits until the program is up as the user sees it: the panel shown,
        the splash gone from the screen and the accessibility tree, and the
        graph painted where the splash was; returns the graph's pixels."""
        self.window(panel)
        wait_for(lambda: not any((self.desktop.place_of(window) or ())[2:] == SPLASH_SIZE
                                 for window in self.mapped_windows()),
                 "the splash to close")
        wait_for(lambda: len(self.windows_named("")) == 1, "the splash to leave the accessibility tree")
        return settled(lambda: self.pixels(""), "the graph to show its grid",
                       accept=lambda pixels: any(GRID in row for row in pixels))

    def stop(self):
        stop(self.process)

    # Reading what the user sees.

    def windows(self):
        """The program's visible top-level windows by name."""
        found = {}
        for index in range(self.app.childCount):
            window = self.app.getChildAtIndex(index)
            if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
                found[window.name] = window
        return found

    def windows_named(self, title):
        """The program's visible top-level windows with the title."""
        named = []
        for index in range(self.app.childCount):
            window = self.app.getChildAtIndex(index)
            if window is not None and window.name == title and window.getState().contains(pyatspi.STATE_SHOWING):
                named.append(window)
        return named

    def on_screen(self, node):
        """The node's extents where the screen shows it. A window the program
        makes anew can be told its place by a busy window manager too late,
        and until then the program reports it at another place (the top left
        corner); its controls' places within it are right. So the window's
        place is the X server's: that of the program's window of its size
        nearest to where the program believes it is."""
        window = node
        while window.parent is not None and window.parent.getRoleName() != "application":
            window = window.parent
        believed_x, believed_y, width, height = extents(window)
        x, y, node_width, node_height = extents(node)
        places = [place for place in map(self.desktop.place_of, self.mapped_windows())
                  if place and place[2:] == (width, height)]
        if not places:
            return x, y, node_width, node_height
        real_x, real_y = min(places, key=lambda place: abs(place[0] - believed_x) + abs(place[1] - believed_y))[:2]
        return x + real_x - believed_x, y + real_y - believed_y, node_width, node_height

    def window(self, title):
        return wait_for(lambda: self.windows().get(title), f"the window {title!r}")

    def mapped_windows(self):
        """The X windows of the program that are on the screen (not minimised, not hidden)."""
        # xdotool exits with 1 when it finds none.
        out = run("xdotool", "search", "--onlyvisible", "--class", "curvista", env=self.desktop.env, check=False)
        return set(out.split())

    def active_title(self):
        """The title of the window the window manager made active."""
        return self.desktop.xdotool("getactivewindow", "getwindowname")

    def wait_active(self, title):
        wait_for(lambda: self.active_title() == title, f"{title!r} to be the active window")

    def focused(self):
        """(window name, control name, role name) of the control with the keyboard focus."""
        for title, window in self.windows().items():
            if not window.getState().contains(pyatspi.STATE_ACTIVE):
                continue
            found = find(window, lambda node: node.getState().contains(pyatspi.STATE_FOCUSED))
            if found:
                return title, found.name, found.getRoleName()
        return None

    def wait_focus(self, title, control):
        wait_for(lambda: (self.focused() or ())[:2] == (title, control),
                 f"the focus on {control!r} in {title!r}")

    def control(self, title, name, role=None):
        return wait_for(lambda: find(self.window(title),
                                     lambda node: node.name == name and (role is None or node.getRoleName() == role)),
                        f"{name!r} in {title!r}")

    def text_of(self, box):
        text = box.queryText()
        return text.getText(0, text.characterCount)

    def pixels(self, title):
        """The window's client area as rows of (r, g, b) read off the screen."""
        x, y, width, height = self.on_screen(self.window(title).getChildAtIndex(0))
        with tempfile.NamedTemporaryFile(suffix=".ppm") as image:
            run("import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8",
                image.name, env=self.desktop.env)
            return read_ppm(image.name)

    # Acting as the user does.

    def click(self, node, button=1):
        x, y, width, height = self.on_screen(node)
        self.desktop.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", str(button))

    def key(self, *keys):
        self.desktop.xdotool("key", "--clearmodifiers", *keys)

    def type(self, text):
        self.desktop.xdotool("type", "--delay", "20", "--", text)


def find(node, predicate):
    """The first node under node (itself included) that satisfies predicate."""
    if node is None:
        return None
    if predicate(node):
        return node
    for index in range(node.childCount):
        found = find(node.getChildAtIndex(index), predicate)
        if found:
            return found
    return None


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def read_ppm(path):
    with open(path, "rb") as image:
        data = image.read()
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    position += 1
    width, height = int(fields[1]), int(fields[2])
    pixels = data[position:position + width * height * 3]
    return [[tuple(pixels[(row * width + column) * 3:(row * width + column) * 3 + 3]) for column in range(width)]
            for row in range(height)]
