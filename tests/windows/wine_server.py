"""The Wine server of the tests' prefix (WINEPREFIX)."""

import subprocess


def end_wine_server():
    """Ends the prefix's Wine server with every Wine process in it, and waits
    until they are gone, so that the next program starts on a clean state:
    a server of its own, whose desktop process opens the display that the
    program is given, not one left by an earlier test on another display."""
    subprocess.run(["wineserver", "-k"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    subprocess.run(["wineserver", "-w"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
