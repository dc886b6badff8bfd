"""The Windows program under Wine, against the Linux program, on bare X
screens (Xvfb without a window manager, where windows sit exactly where their
programs put them): the same keys are typed into both, and the Windows
program must show the Linux program's pictures at the same places. Wine draws
the Windows program's windows; xdotool finds them by title and drives them;
the screen's pixels are read. Everything waits with a time-out. (Saving into a
folder with a Thai name is tested inside the program, under Wine: xdotool
cannot type Thai into Wine.)

    wine_desktop.py CURVISTA_EXE LINUX_CURVISTA
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "blackbox"))
from desktop import Desktop, Failure, Gone, output_of, run, settled, start_logged, wait_for  # noqa: E402
from window_log import WindowLog  # noqa: E402
from wine_server import end_wine_server  # noqa: E402

PANEL = "BCV"
# Windows names a window without a title after the program.
UNTITLED = ("", "Curvista")
# In Thai, or in English where Wine's language is English.
LINEAR = ("เขียนกราฟเส้นตรง", "Draw a straight line")
PARABOLA = ("เขียนกราฟพาราโบลา", "Draw a parabola")
TABLE = ("ตารางค่า", "Table of Values")
EXPLORE = ("สำรวจเส้นกราฟ", "Explore Curve")
ERROR = "Curvista"
SPLASH_SIZE = (465, 182)
GRAPH_SIZE = (467, 467)
# Explore Curve's client area, and its buttons' centres in it (Draw This
# Curve, then Close), from its design.
EXPLORE_CLIENT = (520, 360)
EXPLORE_DRAW = (68, 336)
EXPLORE_CLOSE = (452, 336)
# Inside the graph window: the axis letters and the address are text, which
# Windows and Linux draw with different font engines, and the one-pixel border
# is the system's window-frame color; everything else is the program's own
# drawing and must match. (The splash and the panel's icon hold text too:
# their places are compared, not their pixels.)
GRAPH_TEXT = [(217, 1, 9, 17), (217, 449, 17, 17), (9, 217, 17, 17), (449, 217, 9, 17), (353, 449, 113, 17),
              (0, 0, 467, 1), (0, 466, 467, 1), (0, 0, 1, 467), (466, 0, 1, 467)]


class Screen:
    """One program on its own bare X screen."""

    def __init__(self, desktop, command, env):
        self.desktop = desktop
        self.log = WindowLog(desktop.env)
        self.process = start_logged(command, dict(desktop.env, **env))

    def xdotool(self, *arguments, check=True):
        return run("xdotool", *arguments, env=self.desktop.env, check=check)

    def windows(self, title):
        """(id, x, y, width, height) of each visible window with the title."""
        found = []
        for window in self.xdotool("search", "--onlyvisible", "--name", f"^{title}$", check=False).split():
            shell = dict(line.split("=", 1) for line in
                         self.xdotool("getwindowgeometry", "--shell", window, check=False).splitlines() if "=" in line)
            if shell:
                found.append((window, int(shell["X"]), int(shell["Y"]), int(shell["WIDTH"]), int(shell["HEIGHT"])))
        return found

    def window(self, title, size=None, other_than=()):
        """The window with the title (any of several), of the size or not of the sizes."""
        titles = title if isinstance(title, tuple) else (title,)

        def shown():
            if self.process.poll() is not None:
                raise Gone(f"the program exited with {self.process.returncode}: {self.error_output()}")
            return next((w for t in titles for w in self.windows(t)
                         if (size is None or w[3:] == size) and w[3:] not in other_than), None)
        return wait_for(shown, f"the window {title!r}")

    def splash(self):
        """The splash, which is there for only a second: from the screen's log."""
        def shown():
            if self.process.poll() is not None:
                raise Gone(f"the program exited with {self.process.returncode}: {self.error_output()}")
            found = self.log.shown(lambda size: size == SPLASH_SIZE)
            return found and (str(found[0]), *found[1:])
        return wait_for(shown, "the splash")

    def gone(self, window):
        wait_for(lambda: window[0] not in self.xdotool("search", "--onlyvisible", "--name", ".*", check=False).split(),
                 "the window to close")

    def grab(self, window, area=None):
        """The window's pixels (or an area of it; without a window, of the
        screen) as raw RGB bytes, with its size."""
        _, x, y, width, height = window or (None, 0, 0, 0, 0)
        left, top, width, height = area or (0, 0, width, height)
        pixels = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x + left}+{y + top}",
                                 "+repage", "-depth", "8", "rgb:-"], env=self.desktop.env, check=True,
                                capture_output=True).stdout
        return width, height, pixels

    def focus(self, window):
        # No window manager: the pointer's window takes the keys.
        self.xdotool("mousemove", "--window", window[0], "1", "1", "windowfocus", "--sync", window[0])

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", "--delay", "40", *keys)

    def type(self, text):
        # One key at a time: Wine misses keys typed in a burst.
        for character in text:
            self.xdotool("type", "--delay", "40", "--", character)

    def click(self, window, point):
        self.xdotool("mousemove", "--window", window[0], str(point[0]), str(point[1]), "click", "1")

    def drag(self, window, start, end, steps=6):
        """Presses the left button at start and lets go at end, in the
        window, passing through points between as a hand does."""
        self.xdotool("mousemove", "--window", window[0], str(start[0]), str(start[1]), "mousedown", "1")
        for step in range(1, steps + 1):
            point = [round(a + (b - a) * step / steps) for a, b in zip(start, end)]
            self.xdotool("mousemove", "--window", window[0], str(point[0]), str(point[1]))
        self.xdotool("mouseup", "1")

    def move(self, window, place):
        """The window moved to the place, once the screen shows it there."""
        self.xdotool("windowmove", window[0], str(place[0]), str(place[1]))

        def there():
            moved = next((w for w in self.windows(self.xdotool("getwindowname", window[0]).strip())
                          if w[0] == window[0]), None)
            if moved and moved[1:3] == tuple(place):
                return moved
            # A program still placing the window itself, on a busy machine,
            # puts it back after the move: asked again until it stays.
            self.xdotool("windowmove", window[0], str(place[0]), str(place[1]))
            return None
        return wait_for(there, f"the window to move to {place}")

    def error_output(self):
        return output_of(self.process)[-4000:]

    def explain(self):
        """What there is to know when a wait fails: the program's error output,
        the windows on the screen and the Wine processes."""
        tree = run("xwininfo", "-root", "-tree", env=self.desktop.env, check=False)
        processes = run("ps", "-eo", "pid,stat,etime,args", check=False)
        return (f"error output:\n{self.error_output()}\nwindows on the screen:\n{tree}\nWine processes:\n" +
                "\n".join(line for line in processes.splitlines() if "wine" in line or ".exe" in line))

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def masked(picture, areas):
    """The picture with the areas blanked out."""
    width, height, pixels = picture
    pixels = bytearray(pixels)
    for left, top, area_width, area_height in areas:
        for row in range(top, top + area_height):
            start = (row * width + left) * 3
            pixels[start:start + area_width * 3] = bytes(area_width * 3)
    return width, height, bytes(pixels)


def differing(picture, expected):
    """How many pixels differ."""
    if picture[:2] != expected[:2]:
        return picture[0] * picture[1]
    return sum(1 for index in range(0, len(picture[2]), 3) if picture[2][index:index + 3] != expected[2][index:index + 3])


def graph_point(x, y):
    """Where a point of the grid shows in the graph window, inside its border."""
    return (1 + round((x + 35) * 465 / 70), 1 + round((35 - y) * 465 / 70))


def client_point(window, client_size, point):
    """A point of a dialog's client area in its window, whose frame Wine draws
    itself: as wide on each side and at the bottom, the caption above."""
    border = (window[3] - client_size[0]) // 2
    return (border + point[0], window[4] - border - client_size[1] + point[1])


def press_panel_button(screen, panel, top):
    """Clicks a panel button by its place in the design's client area, which
    starts below the menu bar, whose height is the style's."""
    client_top = 166 - panel[2]
    screen.click(panel, (8 + 60, client_top + top + 12))


def session(screen, record):
    """The user's steps. record(name, picture) keeps or checks each picture,
    which the step waits for when it checks (a drawing lands at once, but
    the screen takes its time)."""
    splash = screen.splash()
    record("splash place", splash[1:])
    panel = screen.window(PANEL)
    graph = screen.window(UNTITLED, GRAPH_SIZE)
    screen.gone(splash)
    record("graph place", graph[1:])
    record("panel's left edge", panel[1])
    graph_picture = lambda: masked(screen.grab(graph), GRAPH_TEXT)  # noqa: E731
    record("grid", graph_picture)

    # Each picture is taken once its dialog is closed: Wine frames a dialog
    # itself, so an open one covers the graph differently than on Linux.
    press_panel_button(screen, panel, 48)
    linear = screen.window(LINEAR)
    screen.focus(linear)
    # A box keeps its value when the focus leaves it: Tab out of each box,
    # then Enter on the focused draw button; the close button is next.
    screen.key("ctrl+a")
    screen.type("2")
    screen.key("Tab")
    screen.type("5")
    screen.key("Tab", "Return", "Tab", "space")
    screen.gone(linear)
    record("y = 2x + 5", graph_picture)

    press_panel_button(screen, panel, 48)
    linear = screen.window(LINEAR)
    screen.focus(linear)
    screen.key("ctrl+a")
    screen.type("1e37")
    screen.key("Tab", "Tab", "Return")
    error = screen.window(ERROR, other_than=(SPLASH_SIZE, GRAPH_SIZE))
    screen.focus(error)
    screen.key("Return")
    screen.gone(error)
    screen.focus(linear)
    screen.key("shift+Tab", "shift+Tab")
    screen.type("0.5")
    screen.key("Tab", "Tab", "Return", "Tab", "space")
    screen.gone(linear)
    record("after an error, y = 0.5x + 10", graph_picture)

    press_panel_button(screen, panel, 80)
    parabola = screen.window(PARABOLA)
    screen.focus(parabola)
    screen.key("ctrl+a")
    screen.type("0.1")
    screen.key("Tab")
    screen.type("-2")
    screen.key("Tab")
    screen.type("-20")
    # After the c box come the close button, then the draw button.
    screen.key("Tab", "Tab", "Return", "shift+Tab", "space")
    screen.gone(parabola)
    record("then y = 0.1x² - 2x - 20", graph_picture)

    # The table of values from the graph's shortcut, of the parabola: Enter in
    # its first box plots the points; the close button is the last of six Tabs.
    screen.focus(graph)
    screen.key("ctrl+t")
    table = screen.window(TABLE, other_than=(SPLASH_SIZE, GRAPH_SIZE))
    screen.focus(table)
    screen.key("Return")
    screen.key("Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space")
    screen.gone(table)
    # The pointer off the graph, whose tooltip would cover it.
    screen.xdotool("mousemove", "1023", "767")
    record("the table's points on the parabola", graph_picture)

    # Explore Curve on the parabola, the last curve drawn. Where the screen
    # has no room beside the graph the window goes over it, and Wine frames it
    # otherwise: moved to the graph's right, past the screen's edge, it leaves
    # the graph to the pointer. Its vertex (10, -30) dragged ten units up, the
    # explored curve is drawn and the window closed before the picture.
    screen.focus(graph)
    screen.key("ctrl+e")
    explore = screen.window(EXPLORE, other_than=(SPLASH_SIZE, GRAPH_SIZE))
    explore = screen.move(explore, (graph[1] + graph[3] + 8, graph[2]))
    screen.xdotool("mousemove", "1023", "767")
    explored = settled(graph_picture, "the explored parabola")
    # Its marks in the same colour on both systems, whatever Wine's highlight.
    record("the explored parabola and its handles", graph_picture)
    screen.drag(graph, graph_point(10, -30), graph_point(10, -20))
    screen.xdotool("mousemove", "1023", "767")
    wait_for(lambda: differing(graph_picture(), explored) > 0, "the explored parabola to follow the drag")
    # Back on the screen for its buttons.
    explore = screen.move(explore, (screen.desktop.size[0] - explore[3], graph[2]))
    screen.click(explore, client_point(explore, EXPLORE_CLIENT, EXPLORE_DRAW))
    screen.click(explore, client_point(explore, EXPLORE_CLIENT, EXPLORE_CLOSE))
    screen.gone(explore)
    screen.xdotool("mousemove", "1023", "767")
    record("the parabola explored, its vertex dragged up, drawn", graph_picture)


def hear_without_a_device(screen):
    """Hearing the graph where Wine has no sound server: S starts the trace
    and Space plays the curve, and the program goes on answering keys, Escape
    ending the trace and leaving the graph as it was. The pointer is moved
    off the graph after the keys, whose tooltip would cover it."""
    graph = screen.window(UNTITLED, GRAPH_SIZE)
    picture = lambda: masked(screen.grab(graph), GRAPH_TEXT)  # noqa: E731
    before = settled(picture, "the graph before hearing it")
    screen.focus(graph)
    screen.key("s")
    screen.xdotool("mousemove", "1023", "767")
    wait_for(lambda: differing(picture(), before) > 0, "the trace, S having turned hearing on")
    screen.focus(graph)
    screen.key("space", "Escape")
    screen.xdotool("mousemove", "1023", "767")
    wait_for(lambda: differing(picture(), before) == 0, "the trace ended by Escape after Space")


def main(windows_program, linux_program):
    expected = {}

    def keep(name, picture):
        expected[name] = settled(picture, f"the Linux program's {name}") if callable(picture) else picture

    with Desktop(window_manager=False, accessibility=False) as desktop:
        linux = Screen(desktop, [linux_program], {})
        try:
            session(linux, keep)
        finally:
            linux.stop()

    failures = []

    def check(name, picture):
        want = expected[name]
        problem = None
        if callable(picture):
            try:
                wait_for(lambda: differing(picture(), want) == 0, name)
            except Failure:
                problem = f"{differing(picture(), want)} pixels differ from the Linux program's"
        elif picture != want:
            problem = f"{picture} on Windows, {want} on Linux"
        if problem:
            failures.append(f"{name}: {problem}")
        print(f"{'FAIL' if problem else 'ok  '} {name}", flush=True)

    end_wine_server()
    with Desktop(window_manager=False, accessibility=False) as desktop:
        windows = Screen(desktop, ["wine", windows_program], {})
        try:
            try:
                session(windows, check)
                hear_without_a_device(windows)
                print("ok   S then Space with no sound device, the program answering", flush=True)
            except Failure:
                print(windows.explain(), flush=True)
                raise
            panel = windows.window(PANEL)
            windows.click(panel, (64, (166 - panel[2]) // 2))  # "Exit" on the menu bar
            status = wait_for(lambda: windows.process.poll() is not None and (windows.process.returncode,),
                              "the program to end after Exit", timeout=60)
            if status != (0,):
                failures.append(f"exit status {status[0]}")
            else:
                print("ok   Exit ends the program", flush=True)
        finally:
            windows.stop()
            end_wine_server()

    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
