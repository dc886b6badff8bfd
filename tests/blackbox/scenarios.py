"""What a user meets on a real desktop, one scenario per row of the table at
the end. Each scenario starts the real program afresh on a desktop with a
window manager, drives it with real input and reads it as a screen reader
and the screen do.

Usage: dbus-run-session -- python3 scenarios.py PROGRAM [SCENARIO...]
"""

import math
import os
import subprocess
import sys
import tempfile
import traceback

import pyatspi
from gi.repository import GLib

from desktop import Desktop, Failure, Program, TIMEOUT, extents, read_ppm, run, settled, wait_for

DEFAULT_SCREEN = (1024, 768)
PANEL = "BCV"
LINEAR = "เขียนกราฟเส้นตรง"
PARABOLA = "เขียนกราฟพาราโบลา"
OPTION = "Option"
DRAW = "เขียนกราฟ"
CLOSE = "ปิดหน้าต่างนี้"
LINEAR_BUTTON = "กราฟเส้นตรง"
PARABOLA_BUTTON = "กราฟพาราโบลา"
CLEAR_BUTTON = "ลบทั้งหมด"
M_BOX = "กำหนดค่า m (สามารถเป็นทศนิยมได้ ) :"
C_BOX = "กำหนดค่า c (สามารถเป็นทศนิยมได้ ) :"
A_BOX = "กำหนดค่า a (สามารถเป็นทศนิยมได้ ) :"
AXIS_COLOR_BOX = "สีแกน x , y"
BLACK = (0, 0, 0)
AXES = (100, 100, 100)


def expect(actual, expected, what):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


def started(program):
    program.wait_up(PANEL)
    program.wait_active(PANEL)
    return program


def curve_pixels(program):
    """Pixels in the curve colour on the graph window, as the screen shows it."""
    return sum(row.count(BLACK) for row in program.pixels(""))


def wait_more_curve(program, before, what):
    return wait_for(lambda: (lambda now: now if now > before else None)(curve_pixels(program)), what)


def open_dialog(program, button, title):
    program.click(program.control(PANEL, button, "push button"))
    program.window(title)
    program.wait_active(title)


def activate_panel(program):
    program.click(program.control(PANEL, "   Brisvane       Curvista", "label"))
    program.wait_active(PANEL)


def open_option_by_its_access_key(program):
    activate_panel(program)
    program.key("alt+o")
    program.wait_active(OPTION)


def equation_label(program, title):
    labels = []
    window = program.window(title)

    def collect(node):
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child.getRoleName() == "label" and child.name.startswith(("y  =  ", "y = ")) and extents(child)[1] > 0:
                labels.append(child)
            collect(child)

    collect(window)
    # The current equation is the lower of the two equation lines.
    return max(labels, key=lambda label: extents(label)[1])


def replace_text(program, box, text):
    program.click(box)
    program.key("ctrl+a")
    program.type(text)


# Scenarios.

def titles_are_the_designs(program):
    expect(program.active_title(), PANEL, "the panel's title")
    open_dialog(program, LINEAR_BUTTON, LINEAR)
    open_dialog(program, PARABOLA_BUTTON, PARABOLA)
    open_option_by_its_access_key(program)
    titles = set(program.windows())
    for title in (PANEL, LINEAR, PARABOLA, OPTION, ""):
        if title not in titles:
            raise Failure(f"no window titled {title!r} among {sorted(titles)}")


def dialogs_open_active_with_focus_in_first_box(program):
    for button, title, box in ((LINEAR_BUTTON, LINEAR, M_BOX), (PARABOLA_BUTTON, PARABOLA, A_BOX)):
        open_dialog(program, button, title)
        program.wait_focus(title, box)
    open_option_by_its_access_key(program)
    program.wait_focus(OPTION, AXIS_COLOR_BOX)


def reopening_an_open_dialog_activates_it_and_keeps_its_text(program):
    open_dialog(program, LINEAR_BUTTON, LINEAR)
    replace_text(program, program.control(LINEAR, C_BOX, "text"), "-5")
    activate_panel(program)
    program.click(program.control(PANEL, LINEAR_BUTTON, "push button"))
    program.wait_active(LINEAR)
    expect(program.text_of(program.control(LINEAR, C_BOX, "text")), "-5", "the c box after reopening")


def enter_draws_after_the_draw_button_had_the_focus(program):
    for button, title, box in ((LINEAR_BUTTON, LINEAR, C_BOX), (PARABOLA_BUTTON, PARABOLA, A_BOX)):
        open_dialog(program, button, title)
        before = curve_pixels(program)
        program.click(program.control(title, DRAW, "push button"))
        drawn = wait_more_curve(program, before, "the draw button to draw")
        program.wait_focus(title, DRAW)
        expect(program.active_title(), title, "the active window after drawing")
        replace_text(program, program.control(title, box, "text"), "-5")
        program.key("Return")
        wait_more_curve(program, drawn, "Enter in a box to draw after the button had the focus")
        program.wait_focus(title, box)


def enter_draws_after_tab_passed_over_the_button(program):
    open_dialog(program, LINEAR_BUTTON, LINEAR)
    replace_text(program, program.control(LINEAR, C_BOX, "text"), "-20")
    program.key("Tab", "Tab", "Tab")  # draw button, close button, m box
    program.wait_focus(LINEAR, M_BOX)
    before = curve_pixels(program)
    program.key("Return")
    wait_more_curve(program, before, "Enter in the m box to draw")


def a_focused_button_takes_enter_itself(program):
    open_dialog(program, LINEAR_BUTTON, LINEAR)
    program.key("Tab", "Tab", "Tab")  # c box, draw button, close button
    program.wait_focus(LINEAR, CLOSE)
    program.key("Return")
    wait_for(lambda: LINEAR not in program.windows(), "Enter on the close button to close the dialog")
    program.wait_active(PANEL)


def enter_draws_after_an_error_report(program):
    open_dialog(program, LINEAR_BUTTON, LINEAR)
    replace_text(program, program.control(LINEAR, M_BOX, "text"), "1e37")
    program.click(program.control(LINEAR, DRAW, "push button"))
    program.wait_active("Curvista")
    program.key("Return")
    program.wait_active(LINEAR)
    replace_text(program, program.control(LINEAR, M_BOX, "text"), "0.5")
    program.key("Tab")
    before = curve_pixels(program)
    program.key("shift+Tab")
    program.key("Return")
    wait_more_curve(program, before, "Enter to draw after the error report")


def closing_a_dialog_gives_the_panel_the_focus(program):
    for button, title in ((LINEAR_BUTTON, LINEAR), (PARABOLA_BUTTON, PARABOLA)):
        open_dialog(program, button, title)
        program.click(program.control(title, CLOSE, "push button"))
        program.wait_active(PANEL)
        program.wait_focus(PANEL, button)


def clearing_leaves_the_panel_active(program):
    grid_only = curve_pixels(program)  # the axis letters are black too
    open_dialog(program, LINEAR_BUTTON, LINEAR)
    program.click(program.control(LINEAR, DRAW, "push button"))
    wait_more_curve(program, grid_only, "a line")
    program.click(program.control(PANEL, CLEAR_BUTTON, "push button"))
    wait_for(lambda: curve_pixels(program) == grid_only, "the cleared graph")
    program.wait_active(PANEL)
    program.wait_focus(PANEL, CLEAR_BUTTON)
    expect(LINEAR in program.windows(), True, "the linear dialog stays open")


def option_is_modal(program):
    open_option_by_its_access_key(program)
    program.click(program.control(PANEL, LINEAR_BUTTON, "push button"))
    program.key("alt+x")
    # Input to the panel is refused: no dialog opens and the program runs on.
    wait_for(lambda: program.active_title() == OPTION, "the Option dialog to stay active")
    expect(LINEAR in program.windows(), False, "the linear dialog opened behind a modal dialog")
    expect(program.process.poll(), None, "the program's state after Alt+X behind a modal dialog")
    program.click(program.control(OPTION, "ยกเลิก", "push button"))
    program.wait_active(PANEL)
    program.wait_focus(PANEL, LINEAR_BUTTON)


def minimising_the_panel_minimises_the_graph(program):
    shown = program.mapped_windows()
    expect(len(shown), 2, "windows on the screen after start-up")
    panel = program.desktop.xdotool("getactivewindow")
    program.desktop.xdotool("windowminimize", "--sync", panel)
    wait_for(lambda: not program.mapped_windows(), "the panel and the graph window to be minimised")
    program.desktop.xdotool("windowactivate", "--sync", panel)
    wait_for(lambda: program.mapped_windows() == shown, "the panel and the graph window to be restored")
    program.wait_active(PANEL)


def a_context_menu_does_not_store_the_slope(program):
    open_dialog(program, LINEAR_BUTTON, LINEAR)
    box = program.control(LINEAR, M_BOX, "text")
    replace_text(program, box, "3")
    shown = program.mapped_windows()
    program.click(box, button=3)
    wait_for(lambda: len(program.mapped_windows() - shown) == 1, "the context menu")
    program.key("Escape")
    wait_for(lambda: program.mapped_windows() == shown, "the context menu to close")
    program.wait_focus(LINEAR, M_BOX)
    expect(equation_label(program, LINEAR).name, "y  =  1x  +  10", "the equation after a context menu")
    program.key("Tab")
    wait_for(lambda: equation_label(program, LINEAR).name == "y  =  3x  +  10", "the slope stored on Tab")


def color_boxes_are_buttons(program):
    open_option_by_its_access_key(program)
    program.wait_focus(OPTION, AXIS_COLOR_BOX)
    box = program.control(OPTION, AXIS_COLOR_BOX)
    expect(box.getRoleName(), "push button", "a colour box's role")
    expect(box.description, "RGB(100, 100, 100)", "the axis colour box's description")
    for key in ("Return", "space"):
        program.key(key)
        wait_for(lambda: program.active_title() not in (OPTION, PANEL), f"{key} to open the colour picker")
        program.key("Escape")
        program.wait_active(OPTION)
        program.wait_focus(OPTION, AXIS_COLOR_BOX)


def screen_readers_hear_the_current_equation(program):
    names = []

    def heard(event):
        if event.source is not None and event.source.getRoleName() == "label":
            names.append(event.source.name)

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
    try:
        open_dialog(program, LINEAR_BUTTON, LINEAR)
        replace_text(program, program.control(LINEAR, C_BOX, "text"), "-5")
        wait_for(lambda: equation_label(program, LINEAR).name == "y  =  1x  +  -5", "the label's current name")

        def announced():
            while GLib.MainContext.default().iteration(False):
                pass
            return "y  =  1x  +  -5" in names

        wait_for(announced, "a name-change event for the equation label")
    finally:
        pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-name")


def windows_carry_window_roles(program):
    open_dialog(program, LINEAR_BUTTON, LINEAR)
    open_dialog(program, PARABOLA_BUTTON, PARABOLA)
    open_option_by_its_access_key(program)
    windows = program.windows()
    roles = {title: windows[title].getRoleName() for title in (PANEL, LINEAR, PARABOLA, OPTION)}
    expect(roles, {PANEL: "frame", LINEAR: "dialog", PARABOLA: "dialog", OPTION: "dialog"}, "window roles")
    expect(windows[OPTION].getState().contains(pyatspi.STATE_MODAL), True, "the Option dialog is modal")
    expect(windows[LINEAR].getState().contains(pyatspi.STATE_MODAL), False, "the linear dialog is modeless")


def a_long_paste_is_kept_whole(program):
    open_dialog(program, LINEAR_BUTTON, LINEAR)
    box = program.control(LINEAR, M_BOX, "text")
    box.queryEditableText().setTextContents("2" + " " * 99998 + "5")
    program.wait_focus(LINEAR, M_BOX)
    program.key("Tab")
    wait_for(lambda: equation_label(program, LINEAR).name == "y  =  25x  +  10", "the whole pasted slope")


def the_graph_offers_its_commands_when_active(program):
    graph = program.window("")
    program.click(graph.getChildAtIndex(0))
    wait_for(lambda: graph.getState().contains(pyatspi.STATE_ACTIVE), "the graph window to be active once clicked")
    shown = program.mapped_windows()
    for open_menu in (lambda: program.click(graph.getChildAtIndex(0), button=3), lambda: program.key("Menu")):
        open_menu()
        wait_for(lambda: len(program.mapped_windows() - shown) == 1, "the graph's context menu")
        program.key("Escape")
        wait_for(lambda: program.mapped_windows() == shown, "the context menu to close")
    program.key("ctrl+s")
    program.wait_active("บันทึกภาพกราฟ")
    program.key("Escape")
    wait_for(lambda: graph.getState().contains(pyatspi.STATE_ACTIVE), "the graph window active again, nothing saved")
    # A name typed with .svg is saved as SVG, whichever kind the dialog shows.
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "graph.svg")
        program.key("ctrl+s")
        program.wait_active("บันทึกภาพกราฟ")
        program.key("ctrl+a")
        program.type(path)
        program.key("Return")
        wait_for(lambda: os.path.exists(path), "the typed file to be saved")
        with open(path, "rb") as saved:
            expect(saved.read(5), b"<?xml", "the saved file's first bytes")
        wait_for(lambda: graph.getState().contains(pyatspi.STATE_ACTIVE), "the graph window active again, saved")


def steady_curve_pixels(program):
    return settled(lambda: curve_pixels(program), "the graph to settle")


def undo_takes_back_a_curve_with_ctrl_z(program):
    grid_only = curve_pixels(program)  # the axis letters are black too
    open_dialog(program, LINEAR_BUTTON, LINEAR)
    program.key("Return")
    wait_more_curve(program, grid_only, "Enter to draw a line")
    program.click(program.control(LINEAR, CLOSE, "push button"))
    wait_for(lambda: LINEAR not in program.windows(), "the dialog to close, uncovering the graph")
    graph = program.window("")
    program.click(graph.getChildAtIndex(0))
    wait_for(lambda: graph.getState().contains(pyatspi.STATE_ACTIVE), "the graph window to be active once clicked")
    # Away from the graph, so that no tooltip covers it.
    program.desktop.xdotool("mousemove", "--sync", "1", "1")
    drawn = steady_curve_pixels(program)
    expect(drawn > grid_only, True, "the line on the uncovered graph")
    program.key("ctrl+z")
    wait_for(lambda: curve_pixels(program) == grid_only, "Ctrl+Z to take the line back")
    program.key("ctrl+y")
    wait_for(lambda: curve_pixels(program) == drawn, "Ctrl+Y to draw it again")


TABLE = "ตารางค่า"
PLOT_POINTS = "เขียนจุด"


def screen_point(world_x, world_y):
    """Where a point of the graph lies in the graph's client area, in pixels."""
    return (world_x * 100 + 3500) / 15, (3500 - world_y * 100) / 15


def black_around(rows, centre, radius):
    """The pixels on the circle of that radius around the centre that are black."""
    cx, cy = centre
    found = set()
    for step in range(72):
        angle = step * 5 * 3.141592653589793 / 180
        x, y = int(cx + radius * math.cos(angle)), int(cy + radius * math.sin(angle))
        if rows[y][x] == BLACK:
            found.add(step)
    return found


def the_curve_passes_through_the_tables_dots(program):
    # y = x² - 4, by hand.
    open_dialog(program, PARABOLA_BUTTON, PARABOLA)
    replace_text(program, program.control(PARABOLA, C_BOX, "text"), "-4")
    wait_for(lambda: equation_label(program, PARABOLA).name == "y  =  1x  +  0x  +  -4", "the parabola as typed")
    before = curve_pixels(program)
    program.key("Return")
    wait_more_curve(program, before, "Enter to draw the parabola")
    program.click(program.control(PARABOLA, CLOSE, "push button"))
    wait_for(lambda: PARABOLA not in program.windows(), "the dialog to close, uncovering the graph")

    graph = program.window("")
    program.click(graph.getChildAtIndex(0))
    wait_for(lambda: graph.getState().contains(pyatspi.STATE_ACTIVE), "the graph window to be active once clicked")
    program.key("ctrl+t")
    program.wait_active(TABLE)
    curve = steady_curve_pixels(program)
    program.click(program.control(TABLE, PLOT_POINTS, "push button"))
    wait_more_curve(program, curve, "the table's points plotted")
    rows = settled(lambda: program.pixels(""), "the dots to settle")
    for x in range(-5, 6):
        centre = screen_point(x, x * x - 4)
        # A filled dot: its inner circle all black ...
        inner = black_around(rows, centre, 1.4)
        expect(len(inner), 72, f"the dot at x = {x} filled")
        # ... and the curve leaving it on two sides.
        outside = black_around(rows, centre, 4.5)
        expect(bool(outside) and max(outside) - min(outside) > 6, True, f"the curve through the dot at x = {x}")

    # Tracing reads each step out as the graph's description.
    program.click(graph.getChildAtIndex(0))
    wait_for(lambda: graph.getState().contains(pyatspi.STATE_ACTIVE), "the graph window active again")
    program.key("t")
    wait_for(lambda: graph.description == "y  =  1x²  +  0x  +  -4: x = 0, y = -4", "the trace's start read out")
    program.key("Right")
    wait_for(lambda: graph.description == "y  =  1x²  +  0x  +  -4: x = 1, y = -3", "the trace's step read out")
    # Ctrl+Right goes to the next point of interest and names it.
    program.key("ctrl+Right")
    wait_for(lambda: graph.description == "รากของสมการ (2, 0)\ny  =  1x²  +  0x  +  -4: x = 2, y = 0",
             "the root reached read out")
    # Heard without a sound device: said once, and the trace goes on.
    program.key("s")
    wait_for(lambda: graph.description.split("\n")[-1].startswith("ไม่มีอุปกรณ์เสียง: "), "no sound device said")
    program.key("space")
    program.key("Left")
    wait_for(lambda: graph.description == "y  =  1x²  +  0x  +  -4: x = 1, y = -3", "the trace's step after Space")
    program.key("Escape")
    wait_for(lambda: graph.description == "", "the trace ended")
    expect(program.window("") is not None, True, "the graph window after Escape")



EXPLORE = "สำรวจเส้นกราฟ"


def world_at(pixel_x, pixel_y):
    """The world point the graph reads at a pixel of its client area."""
    return (pixel_x * 15 - 3500) / 100, (3500 - pixel_y * 15) / 100


def snapped(value, step=0.1):
    """A value as Explore Curve keeps it: a whole number of steps."""
    return round(round(value / step) * step, 9)


def open_explore(program):
    """Explore Curve from the graph window's shortcut, as a user opens it,
    with the graph at the screen's left edge: Explore Curve opens beside it
    then, leaving the whole graph to drag on."""
    graph = program.window("")
    client = graph.getChildAtIndex(0)
    program.click(client)
    wait_for(lambda: graph.getState().contains(pyatspi.STATE_ACTIVE), "the graph window to be active once clicked")
    program.desktop.xdotool("getactivewindow", "windowmove", "0", "y")
    wait_for(lambda: program.on_screen(client)[0] < 20, "the graph window at the screen's left edge")
    program.key("ctrl+e")
    program.wait_active(EXPLORE)
    return graph


def explore_sliders(program):
    """Explore Curve's sliders on the screen, by name."""
    found = {}

    def collect(node):
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child.getRoleName() == "slider" and child.getState().contains(pyatspi.STATE_SHOWING):
                found[child.name] = child
            collect(child)

    collect(program.window(EXPLORE))
    return found


def slider_reading(slider):
    """What a screen reader reads of a slider: its value, its ends and its step."""
    value = slider.queryValue()
    return tuple(round(number, 9) for number in (value.currentValue, value.minimumValue, value.maximumValue,
                                                 value.minimumIncrement))


def drag(program, graph, start, end, steps=6):
    """Presses the mouse at one pixel of the graph's client area, moves it in
    small steps and releases it at another."""
    left, top = program.on_screen(graph.getChildAtIndex(0))[:2]

    def at(x, y):
        return str(left + round(x)), str(top + round(y))

    program.desktop.xdotool("mousemove", "--sync", *at(*start), "mousedown", "1")
    for step in range(1, steps + 1):
        program.desktop.xdotool("mousemove", "--sync", *at(start[0] + (end[0] - start[0]) * step / steps,
                                                          start[1] + (end[1] - start[1]) * step / steps))
    program.desktop.xdotool("mouseup", "1")
    # Away from the graph, so that no tooltip covers it.
    program.desktop.xdotool("mousemove", "--sync", "1", "1")


def near(colour, other, tolerance=8):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, other))


def shows_line(rows, colour, m, c, xs=(-20, -10)):
    """Whether the line y = mx + c passes in that colour near each of those x."""
    def lit(x):
        cx, cy = (round(value) for value in screen_point(x, m * x + c))
        return any(near(rows[row][column], colour) for row in range(cy - 3, cy + 4)
                   for column in range(cx - 3, cx + 4))
    return all(lit(x) for x in xs)


def wait_explored_line(program, colour, m, c, old):
    """Waits until the screen shows the explored line y = mx + c in the colour,
    and the line it was, old = (m, c), no more."""
    def moved():
        rows = program.pixels("")
        return shows_line(rows, colour, m, c) and not any(shows_line(rows, colour, *old, xs=(x,)) for x in (-20, -10))
    wait_for(moved, f"the explored line y = {m}x + {c} on the screen in place of y = {old[0]}x + {old[1]}")


def dragging_a_handle_moves_the_explored_curve(program):
    # y = x, drawn by hand.
    open_dialog(program, LINEAR_BUTTON, LINEAR)
    replace_text(program, program.control(LINEAR, C_BOX, "text"), "0")
    wait_for(lambda: equation_label(program, LINEAR).name == "y  =  1x  +  0", "the line as typed")
    before = curve_pixels(program)
    program.key("Return")
    wait_more_curve(program, before, "Enter to draw the line")
    program.click(program.control(LINEAR, CLOSE, "push button"))
    wait_for(lambda: LINEAR not in program.windows(), "the dialog to close, uncovering the graph")

    graph = open_explore(program)
    program.desktop.xdotool("mousemove", "--sync", "1", "1")
    # The handles are dots of the marks' colour; the intercept's centre gives it.
    intercept = tuple(round(value) for value in screen_point(0, 0))
    colour = settled(lambda: program.pixels("")[intercept[1]][intercept[0]], "the handles to show",
                     accept=lambda pixel: pixel not in ((255, 255, 255), BLACK, AXES))
    expect(shows_line(program.pixels(""), colour, 1, 0), True, "the explored line over the drawn one")

    # The intercept, pressed and released about 10 units higher, moves c.
    c_box = program.control(EXPLORE, "ค่า c", "text")
    released = (intercept[0], math.floor(screen_point(0, 10)[1]))
    c = snapped(world_at(*released)[1])
    drag(program, graph, intercept, released)
    wait_for(lambda: program.text_of(c_box) == f"{c:g}", f"the c box to read {c:g}")
    expect(slider_reading(explore_sliders(program)["c"])[0], c, "the c slider's value read by a screen reader")
    wait_explored_line(program, colour, 1, c, (1, 0))

    # The point at x = 5 turns the line about its intercept: m.
    slope = tuple(round(value) for value in screen_point(5, 5 + c))
    released = (slope[0], math.floor(screen_point(5, c + 10)[1]))
    m = snapped((world_at(*released)[1] - c) / 5)
    drag(program, graph, slope, released)
    m_box = program.control(EXPLORE, "ค่า m", "text")
    wait_for(lambda: program.text_of(m_box) == f"{m:g}", f"the m box to read {m:g}")
    expect(slider_reading(explore_sliders(program)["m"])[0], m, "the m slider's value read by a screen reader")
    expect(program.text_of(c_box), f"{c:g}", "the c box after turning the line")
    wait_explored_line(program, colour, m, c, (1, c))


def screen_readers_read_the_sliders(program):
    # On the empty grid, a new line: y = x.
    open_explore(program)
    sliders = wait_for(lambda: (lambda found: found if len(found) == 2 else None)(explore_sliders(program)),
                       "the two sliders of a line")
    readings = {name: slider_reading(slider) for name, slider in sliders.items()}
    expect(readings, {"m": (1, -10, 10, 0.1), "c": (0, -35, 35, 0.1)}, "the sliders as a screen reader reads them")
    expect(equation_label(program, EXPLORE).name, "y = x", "the explored equation")
    sliders["m"].queryComponent().grabFocus()
    program.wait_focus(EXPLORE, "m")
    program.key("Right")
    wait_for(lambda: equation_label(program, EXPLORE).name == "y = 1.1x", "the equation after Right on m")
    expect(slider_reading(sliders["m"]), (1.1, -10, 10, 0.1), "the m slider after Right")
    expect(program.text_of(program.control(EXPLORE, "ค่า m", "text")), "1.1", "the m box after Right")


def frame_of(program, window):
    """The window's frame on the screen, (x, y, width, height): the X window
    where the program's window is, with what the window manager draws around it."""
    place = program.on_screen(window)
    ids = [id for id in program.mapped_windows() if program.desktop.place_of(id) == place]
    if not ids:
        raise Failure(f"no X window at {place}")
    said = run("xprop", "-id", ids[0], "_NET_FRAME_EXTENTS", env=program.desktop.env, check=False)
    left, right, top, bottom = (int(n) for n in said.split("=")[1].split(",")) if "=" in said else (0, 0, 0, 0)
    return place[0] - left, place[1] - top, place[2] + left + right, place[3] + top + bottom


def covered(one, other):
    """The pixels two rectangles (x, y, width, height) have in common."""
    width = min(one[0] + one[2], other[0] + other[2]) - max(one[0], other[0])
    height = min(one[1] + one[3], other[1] + other[3]) - max(one[1], other[1])
    return max(0, width) * max(0, height)


def stacking(program):
    """The program's windows as the window manager stacks them, bottom first."""
    said = run("xprop", "-root", "_NET_CLIENT_LIST_STACKING", env=program.desktop.env)
    return [int(id, 16) for id in said.split("#")[1].split(",")]


def x_window(program, window):
    place = program.on_screen(window)
    return next(int(id) for id in program.mapped_windows() if program.desktop.place_of(id) == place)


def screen_area(program, area):
    x, y, width, height = area
    with tempfile.NamedTemporaryFile(suffix=".ppm") as image:
        run("import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8",
            image.name, env=program.desktop.env)
        return read_ppm(image.name)


def tool_windows_open_beside_the_graph_and_stay_above_it(program):
    screen = (0, 0) + program.desktop.size
    graph = program.window("")
    client = graph.getChildAtIndex(0)
    # A point of the graph far from Explore Curve's handles (y = x): (-25, 20).
    blank = (round((-25 * 100 + 3500) / 15), round((3500 - 20 * 100) / 15))

    def click_graph():
        left, top = program.on_screen(client)[:2]
        program.desktop.xdotool("mousemove", "--sync", str(left + blank[0]), str(top + blank[1]), "click", "1")
        wait_for(lambda: graph.getState().contains(pyatspi.STATE_ACTIVE), "the graph window active once clicked")

    click_graph()
    program.key("ctrl+e")
    program.wait_active(EXPLORE)
    graph_frame = frame_of(program, graph)
    panel_frame = frame_of(program, program.window(PANEL))
    explore = settled(lambda: frame_of(program, program.window(EXPLORE)), "Explore Curve at its place")
    expect(covered(explore, screen), explore[2] * explore[3], f"Explore Curve {explore} whole on the screen")
    expect(covered(explore, panel_frame), 0, f"the panel {panel_frame} under Explore Curve {explore}")
    # Where no side of the graph has room, Explore Curve covers the least any
    # place on the screen would: the corner the widest and tallest rooms leave.
    room_x = max(graph_frame[0] - screen[0], screen[0] + screen[2] - graph_frame[0] - graph_frame[2])
    room_y = max(graph_frame[1] - screen[1], screen[1] + screen[3] - graph_frame[1] - graph_frame[3])
    least = max(0, explore[2] - room_x) * max(0, explore[3] - room_y)
    expect(covered(explore, graph_frame), least, f"the graph {graph_frame} under Explore Curve {explore}")
    print(f"  graph {graph_frame}, panel {panel_frame}, Explore Curve {explore}, graph covered {least}", flush=True)

    click_graph()
    program.key("ctrl+t")
    program.wait_active(TABLE)
    table = settled(lambda: frame_of(program, program.window(TABLE)), "the table at its place")
    expect(covered(table, screen), table[2] * table[3], f"the table {table} whole on the screen")
    for name, other in (("graph", graph_frame), ("panel", panel_frame), ("Explore Curve", explore)):
        expect(covered(table, other), 0, f"the {name} {other} under the table {table}")
    print(f"  table {table}", flush=True)

    # A click on the graph activates it, and leaves the tool windows above it.
    shared = (max(explore[0], graph_frame[0]), max(explore[1], graph_frame[1]),
              min(explore[0] + explore[2], graph_frame[0] + graph_frame[2]) - max(explore[0], graph_frame[0]),
              min(explore[1] + explore[3], graph_frame[1] + graph_frame[3]) - max(explore[1], graph_frame[1]))
    before = screen_area(program, shared) if least else None
    click_graph()
    order = stacking(program)
    ids = {name: x_window(program, program.window(title)) for name, title in
           (("graph", ""), ("Explore Curve", EXPLORE), ("table", TABLE))}
    for name in ("Explore Curve", "table"):
        expect(order.index(ids[name]) > order.index(ids["graph"]), True, f"{name} above the clicked graph")
    if before:
        expect(settled(lambda: screen_area(program, shared), "the screen to settle") == before, True,
               f"Explore Curve still showing over the graph at {shared}")


tool_windows_open_beside_the_graph_and_stay_above_it.screen = (1280, 1024)


# The lessons the command line opens: y = x + 10 and y = x^2 - 4 in the
# start-up colours, and a file that is no lesson.
LESSONS = tempfile.mkdtemp(prefix="curvista-lessons-")
LESSON = os.path.join(LESSONS, "บทเรียน.curvista")
BAD_LESSON = os.path.join(LESSONS, "bad.curvista")
with open(LESSON, "w", encoding="utf-8") as lesson:
    lesson.write('{"format": "curvista-lesson", "version": 1, "colours": {"axes": "#646464", "grid": "#dcdcdc", '
                 '"curves": "#000000", "paper": "#ffffff"}, "curves": [{"kind": "line", "m": 1, "c": 10}, '
                 '{"kind": "parabola", "a": 1, "b": 0, "c": -4}]}')
with open(BAD_LESSON, "w", encoding="utf-8") as lesson:
    lesson.write("y = x + 10")


def a_lesson_from_the_command_line_equals_drawing_by_hand(program):
    # Drawing the lesson's curves again by hand changes not a pixel.
    opened = wait_for(lambda: program.pixels("") if curve_pixels(program) > 700 else None, "the lesson drawn")
    open_dialog(program, LINEAR_BUTTON, LINEAR)
    program.key("Return")
    open_dialog(program, PARABOLA_BUTTON, PARABOLA)
    replace_text(program, program.control(PARABOLA, C_BOX, "text"), "-4")
    wait_for(lambda: equation_label(program, PARABOLA).name == "y  =  1x  +  0x  +  -4", "the parabola as typed")
    program.key("Return")
    program.click(program.control(PARABOLA, CLOSE, "push button"))
    program.click(program.control(LINEAR, CLOSE, "push button"))
    wait_for(lambda: LINEAR not in program.windows() and PARABOLA not in program.windows(), "the dialogs to close")
    wait_for(lambda: program.pixels("") == opened, "the graph drawn by hand to equal the lesson's")


def a_bad_lesson_is_reported_and_the_program_goes_on(program):
    program.wait_active("Curvista")
    wait_for(lambda: find_label_containing(program, "bad.curvista"), "a message naming the file")
    program.key("Return")
    started(program)
    open_dialog(program, LINEAR_BUTTON, LINEAR)


# The report comes before the panel can be seen active.
a_bad_lesson_is_reported_and_the_program_goes_on.reported_at_start = True


def find_label_containing(program, text):
    def collect(node, found):
        if node.getRoleName() == "label" and text in (node.name or ""):
            found.append(node)
        for index in range(node.childCount):
            collect(node.getChildAtIndex(index), found)
        return found
    return collect(program.window("Curvista"), [])


def qt_options_are_accepted(program):
    open_dialog(program, LINEAR_BUTTON, LINEAR)


# What the user reads in each language: window titles, the panel's buttons,
# the names of two boxes, the draw button, and a runtime error's report.
THAI = {
    "linear": LINEAR, "parabola": PARABOLA, "option": OPTION,
    "panel buttons": (LINEAR_BUTTON, PARABOLA_BUTTON, CLEAR_BUTTON),
    "m box": M_BOX, "c box": C_BOX, "draw": DRAW,
    "overflow": "Run-time error '6':\n\nOverflow",
}
ENGLISH = {
    "linear": "Draw a straight line", "parabola": "Draw a parabola", "option": "Options",
    "panel buttons": ("Straight line", "Parabola", "Clear all"),
    "m box": "Value of m (decimals allowed):", "c box": "Value of c (decimals allowed):", "draw": "Draw the graph",
    "overflow": "Run-time error '6':\n\nOverflow",
}


def speaks(texts):
    def scenario(program):
        linear_button, parabola_button, clear_button = texts["panel buttons"]
        program.control(PANEL, clear_button, "push button")
        open_dialog(program, parabola_button, texts["parabola"])
        open_dialog(program, linear_button, texts["linear"])
        replace_text(program, program.control(texts["linear"], texts["c box"], "text"), "-5")
        wait_for(lambda: equation_label(program, texts["linear"]).name == "y  =  1x  +  -5", "the equation as typed")

        replace_text(program, program.control(texts["linear"], texts["m box"], "text"), "1e37")
        program.click(program.control(texts["linear"], texts["draw"], "push button"))
        program.wait_active("Curvista")
        program.control("Curvista", texts["overflow"], "label")
        program.key("Return")
        program.wait_active(texts["linear"])

        activate_panel(program)
        program.key("alt+o")
        program.wait_active(texts["option"])
    return scenario


speaks_thai = speaks(THAI)
speaks_thai.__name__ = "speaks_thai"
speaks_english = speaks(ENGLISH)
speaks_english.__name__ = "speaks_english"

# Each scenario with the command line it starts the program with and the
# environment it adds.
SCENARIOS = [
    (titles_are_the_designs, [], {}),
    (dialogs_open_active_with_focus_in_first_box, [], {}),
    (reopening_an_open_dialog_activates_it_and_keeps_its_text, [], {}),
    (enter_draws_after_the_draw_button_had_the_focus, [], {}),
    (enter_draws_after_tab_passed_over_the_button, [], {}),
    (a_focused_button_takes_enter_itself, [], {}),
    (enter_draws_after_an_error_report, [], {}),
    (closing_a_dialog_gives_the_panel_the_focus, [], {}),
    (clearing_leaves_the_panel_active, [], {}),
    (option_is_modal, [], {}),
    (minimising_the_panel_minimises_the_graph, [], {}),
    (a_context_menu_does_not_store_the_slope, [], {}),
    (color_boxes_are_buttons, [], {}),
    (screen_readers_hear_the_current_equation, [], {}),
    (windows_carry_window_roles, [], {}),
    (a_long_paste_is_kept_whole, [], {}),
    (the_graph_offers_its_commands_when_active, [], {}),
    (undo_takes_back_a_curve_with_ctrl_z, [], {}),
    (the_curve_passes_through_the_tables_dots, [], {}),
    (dragging_a_handle_moves_the_explored_curve, [], {}),
    (screen_readers_read_the_sliders, [], {}),
    (tool_windows_open_beside_the_graph_and_stay_above_it, [], {}),
    (a_lesson_from_the_command_line_equals_drawing_by_hand, [LESSON], {}),
    (a_bad_lesson_is_reported_and_the_program_goes_on, [BAD_LESSON], {}),
    (qt_options_are_accepted, ["-style", "Fusion", "-reverse", "-session", "1234abcd", "-qwindowgeometry", "+0+0"], {}),
    (speaks_thai, [], {"LANG": "th_TH.UTF-8"}),
    (speaks_english, [], {"LANG": "en_GB.UTF-8"}),
]


def main(executable, chosen, screen=DEFAULT_SCREEN):
    scenarios = [row for row in SCENARIOS if not chosen or row[0].__name__ in chosen]
    here = [row for row in scenarios if getattr(row[0], "screen", DEFAULT_SCREEN) == screen]
    failed = []
    if here:
        with Desktop(*screen) as desktop:
            for scenario, arguments, env in here:
                program = None
                try:
                    program = Program(desktop, executable, *arguments, extra_env=env)
                    scenario(program if getattr(scenario, "reported_at_start", False) else started(program))
                    print(f"PASS {scenario.__name__}", flush=True)
                except Exception:
                    failed.append(scenario.__name__)
                    print(f"FAIL {scenario.__name__}\n{traceback.format_exc()}", flush=True)
                finally:
                    if program:
                        program.stop()
        print(f"{len(here) - len(failed)} of {len(here)} scenarios passed on {screen[0]}x{screen[1]}", flush=True)
    # A screen of another size has an accessibility bus of its own, which
    # pyatspi, keeping to the bus it met first, reads only from a new process.
    for size in sorted({getattr(row[0], "screen", DEFAULT_SCREEN) for row in scenarios} - {screen}):
        names = [row[0].__name__ for row in scenarios if getattr(row[0], "screen", DEFAULT_SCREEN) == size]
        if subprocess.run([sys.executable, __file__, "--screen", f"{size[0]}x{size[1]}", executable, *names]).returncode:
            failed.append(f"the screen {size}")
    return 1 if failed else 0


if __name__ == "__main__":
    if sys.argv[1] == "--screen":
        width, height = (int(n) for n in sys.argv[2].split("x"))
        sys.exit(main(sys.argv[3], sys.argv[4:], (width, height)))
    sys.exit(main(sys.argv[1], sys.argv[2:]))
