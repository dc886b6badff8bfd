"""Every top-level window a bare X screen has shown, as the X server reports
it, so that a window shown only briefly, such as the one-second splash, is
seen however busy the machine is: polling for it misses it when one round of
polling takes longer than the window is there, while the server's reports
arrive in order and are all kept."""

import threading

from Xlib import X, display


class WindowLog:
    """Made before the program starts: from then on, each top-level window
    mapped is kept with its place and size at the time."""

    def __init__(self, env):
        self._display = display.Display(env["DISPLAY"])
        self._geometry = {}
        self._shown = []
        self._lock = threading.Lock()
        root = self._display.screen().root
        root.change_attributes(event_mask=X.SubstructureNotifyMask)
        # Once the server has the request, nothing mapped later is missed.
        self._display.sync()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        try:
            while True:
                event = self._display.next_event()
                with self._lock:
                    if event.type in (X.CreateNotify, X.ConfigureNotify):
                        self._geometry[event.window.id] = (event.x, event.y, event.width, event.height)
                    elif event.type == X.MapNotify and event.window.id not in self._shown:
                        self._shown.append(event.window.id)
        except Exception:  # the screen has gone: the log is complete
            return

    def shown(self, sized):
        """(id, x, y, width, height) of the first window mapped whose size
        (width, height) sized accepts, in its last place and size, whether
        or not it is still there; None if there was none."""
        with self._lock:
            return next(((window, *self._geometry[window]) for window in self._shown
                         if window in self._geometry and sized(self._geometry[window][2:])), None)
