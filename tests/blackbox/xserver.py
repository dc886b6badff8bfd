"""Xvfb for the black-box tests, safe when several test runs start and end X
servers at the same moment.

Each server chooses a free display number itself (-displayfd: xvfb-run's
choice, by lock files, lets two runs that start together take the same
number, and one of them fails), and never resets (-noreset): an X server
resets when its last client leaves and refuses connections while it does,
and on a busy machine a program could start just as the bus that had set
the screen's property left, and end at once, unable to connect.

As a command, runs a command on a fresh Xvfb and ends the server after it:
  xserver.py [--screen WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENT...]
"""

import os
import subprocess
import sys


def start_xvfb(arguments, output=None):
    """Starts Xvfb with the arguments on a free display, once it takes
    connections; returns the process and the display's number."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-noreset", *arguments],
                               stdout=output or subprocess.DEVNULL, stderr=subprocess.STDOUT, pass_fds=(write_end,))
    os.close(write_end)
    # The number comes once the server listens; nothing if it fails.
    with os.fdopen(read_end) as display_number:
        number = display_number.readline().strip()
    if not number:
        process.wait()
        raise RuntimeError(f"Xvfb did not start (exit code {process.returncode})")
    return process, number


def stop(process):
    """Ends a process, killed if it has not ended 10 s after being asked."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main(arguments):
    screen = "1280x1024x24"
    if arguments[:1] == ["--screen"]:
        screen, arguments = arguments[1], arguments[2:]
    if not arguments:
        sys.exit(__doc__)
    server, number = start_xvfb(["-screen", "0", screen, "-nolisten", "tcp"])
    try:
        return subprocess.run(arguments, env=dict(os.environ, DISPLAY=f":{number}")).returncode
    finally:
        stop(server)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
