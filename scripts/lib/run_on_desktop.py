"""Runs a command on a private virtual desktop, and takes the desktop down when it ends.

DISPLAY and WINEPREFIX are set for it, so wine and xdotool work. So does `screenshot FILE`, which
keeps what the windows cover and says where that lies on the screen: add its origin to a point
in the picture before pointing xdotool at it. The client speaks English, or Chinese with
--chinese, as an installer would have chosen.

  scripts/desktop bash -c 'wine build/checked/bin/zazozadov.exe &
    sleep 3; xdotool mousemove 960 540 click 1; sleep 1; screenshot build/clicked.png'
"""

import argparse
import os
import sys
from pathlib import Path

from common import run_main
from desktop import CHINESE, ENGLISH, Desktop
from run_client import install_language

_SCREENSHOT_COMMAND = f"""#!{sys.executable} -B
import os, sys
sys.path.insert(0, {str(Path(__file__).parent)!r})
from desktop import screenshot
picture = screenshot(os.environ["DISPLAY"]) or sys.exit("No window is shown.")
picture.save(sys.argv[1])
print("%s: its top left corner is the screen's %d,%d" % (sys.argv[1], *picture.info["origin"]))
"""


def main():
    parser = argparse.ArgumentParser(prog="scripts/desktop", description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--scale", type=int, default=100, help="in percent")
    parser.add_argument("--chinese", action="store_true", help="use the Chinese locale")
    parser.add_argument("command", nargs=argparse.REMAINDER, help="a shell by default")
    arguments = parser.parse_args()

    with Desktop(arguments.scale, CHINESE if arguments.chinese else ENGLISH) as desktop:
        install_language(desktop.env)
        command = desktop.folder / "screenshot"
        command.write_text(_SCREENSHOT_COMMAND)
        command.chmod(0o755)
        desktop.env["PATH"] += f"{os.pathsep}{desktop.folder}"
        return desktop.spawn(arguments.command or ["bash"], stdin=None, stdout=None,
                             stderr=None).wait()


if __name__ == "__main__":
    run_main(main)
