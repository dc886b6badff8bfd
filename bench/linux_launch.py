"""Seconds from launching the Linux program as a user launches it (the
desktop's own font settings, their cache already built by an earlier start)
to its control panel on the screen, on a bare X screen of the designs' size.
Starts the program once untimed first, as a desktop has run it before, then
prints the seconds of each timed launch.

Usage: linux_launch.py PROGRAM [LAUNCHES]   (default 1)
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "blackbox"))

from xserver import start_xvfb, stop  # noqa: E402

PANEL = "^BCV$"
TIMEOUT = 120


def panel_shown(env):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", PANEL], env=env,
                           capture_output=True, text=True, check=False)
    return bool(found.stdout.split())


def launch(program, env):
    """Seconds to the panel, polled every few milliseconds; the program ends after."""
    started = time.monotonic()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while not panel_shown(env):
            if process.poll() is not None:
                sys.exit(f"the program ended with {process.returncode} before its panel showed")
            if time.monotonic() - started > TIMEOUT:
                sys.exit("the panel did not show")
            time.sleep(0.005)
        return time.monotonic() - started
    finally:
        stop(process)


def main(program, launches):
    server, number = start_xvfb(["-screen", "0", "1024x768x24", "-nolisten", "tcp"])
    try:
        env = dict(os.environ, DISPLAY=f":{number}")
        env.pop("QT_QPA_PLATFORM", None)
        launch(program, env)
        for _ in range(launches):
            print(f"{launch(program, env):.3f}", flush=True)
    finally:
        stop(server)


if __name__ == "__main__":
    if len(sys.argv) < 2 or not os.access(sys.argv[1], os.X_OK):
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 1)
