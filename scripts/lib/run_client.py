"""Builds the client and starts it on your display; without one, saves its first page."""

import argparse
import os
import subprocess
import time

import wine
from build import build
from common import BUILD, LAUNCHER, Failure, run_main, step
from desktop import ENGLISH, Desktop, screenshot

_PREFIX = BUILD / "wine"
_SCREENSHOT = BUILD / "screenshot.png"
_FIRST_PAGE_SECONDS = 60
# Long enough not to take the splash screen for the first page.
_STEADY_SECONDS = 3
_REGISTRY_KEY = r"HKLM\SOFTWARE\Brovik\Orvane"
_INSTALLER_LANGUAGES = (("zh_TW", "1028"), ("zh_HK", "1028"), ("zh", "2052"), ("", "1033"))


def user_locale():
    name = next(filter(None, map(os.environ.get, ("LC_ALL", "LC_MESSAGES", "LANG"))), "")
    return name if name.startswith("zh") else ENGLISH


def install_language(env):
    """Writes what an installer would: the language of the locale that `env` runs in. A language
    picked in the client holds until this changes."""
    locale = env.get("LC_ALL") or user_locale()
    language = next(code for start, code in _INSTALLER_LANGUAGES if locale.startswith(start))
    for name in ("Installer Language", "InstallTime"):
        subprocess.run([wine.WINE, "reg", "add", _REGISTRY_KEY, "/v", name, "/d", language, "/f"],
                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)


def has_display():
    return "DISPLAY" in os.environ and subprocess.run(
        ["xdotool", "getdisplaygeometry"], capture_output=True).returncode == 0


def run_on_display(command):
    wine.make_prefix(_PREFIX, link_home=True)
    env = {**wine.environment(_PREFIX), "LC_ALL": user_locale()}
    step("Starting Orvane")
    install_language(env)
    if status := subprocess.run(command, env=env).returncode:
        raise Failure(f"the client ended with status {status}. Its log is below "
                      "build/wine/drive_c/users; WINEDEBUG=err+all shows what Wine has to say.")


def wait_for_first_page(desktop, client):
    start = changed = time.monotonic()
    picture = None
    while time.monotonic() - start < _FIRST_PAGE_SECONDS:
        time.sleep(0.25)
        if client.poll() is not None:
            raise Failure(f"the client ended with status {client.returncode} before its first "
                          "page. Try again with WINEDEBUG=err+all to see why.")
        previous, picture = picture, screenshot(desktop.env["DISPLAY"])
        # Only the size is compared, since a caret blinks for ever.
        if not picture or not previous or picture.size != previous.size:
            changed = time.monotonic()
        elif time.monotonic() - changed > _STEADY_SECONDS:
            return picture
    raise Failure("the client showed no page. Try again with WINEDEBUG=err+all to see why.")


def run_without_display(command):
    step("Starting Orvane on a virtual display")
    with Desktop(locale=user_locale()) as desktop:
        install_language(desktop.env)
        client = desktop.spawn(command, stdout=None, stderr=None)
        wait_for_first_page(desktop, client).save(_SCREENSHOT)
    print("There is no display here, so the first page was saved as build/screenshot.png.")


def main():
    parser = argparse.ArgumentParser(prog="scripts/run", description=__doc__)
    parser.add_argument("url", nargs="?", help="a launch URL")
    parser.add_argument("--checked", action="store_true", help="run the build that the tests use")
    arguments = parser.parse_args()

    step("Building")
    folder = build("checked" if arguments.checked else "release", ["client"])
    # Started as the launcher, the program lasts as long as the client and ends with its status.
    command = [wine.WINE, folder / LAUNCHER, "--command=startup",
               f"--originalcmd={arguments.url or ''}"]
    if has_display():
        run_on_display(command)
    else:
        run_without_display(command)


if __name__ == "__main__":
    run_main(main)
