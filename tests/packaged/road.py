"""Unpacks the 64-bit zip and walks the main road through its real launcher, with a real pointer.

  tests/packaged/road [ZIP]

Signs in with the demo account; opens settings (every tab), the meeting history and the personal
center from home; joins 100 200 300, sees video, opens the member panel and the chat, sends a
message, opens the invite window with its QR code, interpretation and the whiteboard; leaves and
quits; then starts again in Chinese, sees home and quits. It checks each step by what the screen
shows. Each step leaves a picture in build/road; a failed one, in build/failures.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts/lib"))

import wine  # noqa: E402
from common import BUILD, LAUNCHER, Failure, run_main, step  # noqa: E402
from desktop import CHINESE, ENGLISH, Desktop, screenshot  # noqa: E402
from PIL import Image, ImageChops, ImageGrab  # noqa: E402
from run_client import install_language  # noqa: E402

_PICTURES = BUILD / "road"
_FAILURES = BUILD / "failures"
_START_SECONDS = 90
_STEP_SECONDS = 30
# From the top of the leave menu to the middle of its first row.
_MENU_ROW_MIDDLE = 24
# Places of buttons in windows whose size is their own, from the top left corner of the window
# (with its shadow, where it has one).
_HOME_SETTINGS = (340, 77)
_HOME_HISTORY = (311, 311)
_HOME_AVATAR = (45, 77)
# The settings window's tabs: the first one's middle, and the step to the next.
_SETTINGS_TABS = 10
_SETTINGS_FIRST_TAB = (103, 81)
_SETTINGS_TAB_STEP = 38
# The toolbar's centred buttons, from the middle of the meeting window's bottom edge.
_TOOLBAR_MEMBERS = (-31, -26)
_TOOLBAR_CHAT = (40, -26)
_TOOLBAR_INVITE = (-101, -26)
_TOOLBAR_MORE = (223, -26)
# Rows of the "More" menu, from the middle of its button upwards.
_MORE_WHITEBOARD = 147
_MORE_INTERPRETATION = 83

MAIN_TITLE = "Orvane"
JOIN_TITLE = "Join a meeting"
SETTINGS_TITLE = "Settings"
HISTORY_TITLE = "Meeting history"
PROFILE_TITLE = "Personal center"
INVITE_TITLE = "Invite"
WHITEBOARD_TITLE = "Whiteboard"
INTERPRETATION_TITLE = "Interpretation"
# The demo's meeting 100 200 300.
MEETING_TITLE = "Weekly product sync"

ACCENT = (0x00, 0x6F, 0xFF)
# The accent at 40 % on white: a button that cannot be pressed yet.
ACCENT_DISABLED = (0x99, 0xC5, 0xFF)
DANGER = (0xFF, 0x3C, 0x33)
WHITE = (0xFF, 0xFF, 0xFF)


class Box:
    def __init__(self, left, top, right, bottom):
        self.left, self.top, self.right, self.bottom = left, top, right, bottom

    width = property(lambda self: self.right - self.left)
    height = property(lambda self: self.bottom - self.top)
    centre = property(lambda self: ((self.left + self.right) // 2, (self.top + self.bottom) // 2))

    def moved(self, x, y):
        return Box(self.left + x, self.top + y, self.right + x, self.bottom + y)

    def __repr__(self):
        return f"{self.width}x{self.height} at {self.left},{self.top}"


def find_areas(picture, colour, tolerance=10):
    """The boxes around the connected areas of `colour`, largest first."""
    solid = Image.new("RGB", picture.size, colour)
    red, green, blue = ImageChops.difference(picture, solid).split()
    distance = ImageChops.lighter(ImageChops.lighter(red, green), blue)
    rows = distance.point(lambda value: 255 if value <= tolerance else 0).tobytes()
    width = picture.width

    owner, boxes = [], []  # By run: its parent, and the box of each root.

    def root(run):
        while owner[run] != run:
            owner[run] = owner[owner[run]]
            run = owner[run]
        return run

    previous = []
    for y in range(picture.height):
        current = []
        for match in re.finditer(rb"\xff+", rows[y * width:(y + 1) * width]):
            run = len(owner)
            owner.append(run)
            boxes.append([match.start(), y, match.end(), y + 1])
            for other, start, end in previous:
                if start <= match.end() and match.start() <= end:  # Corners touch too.
                    a, b = root(other), root(run)
                    if a != b:
                        owner[b] = a
                        box, gone = boxes[a], boxes[b]
                        boxes[a] = [min(box[0], gone[0]), min(box[1], gone[1]),
                                    max(box[2], gone[2]), max(box[3], gone[3])]
            current.append((run, match.start(), match.end()))
        previous = current
    found = [Box(*boxes[run]) for run in range(len(owner)) if owner[run] == run]
    return sorted(found, key=lambda box: -box.width * box.height)


def buttons(picture, colour):
    """Areas of `colour` the size of a wide button: as wide as a form, 32 to 48 high."""
    return [box for box in find_areas(picture, colour)
            if box.width >= 200 and 32 <= box.height <= 48]


def tiles(picture):
    """The home page's square buttons, left to right. Their blue is a gradient."""
    found = [box for box in find_areas(picture, ACCENT, tolerance=48)
             if 40 <= box.width <= 80 and abs(box.width - box.height) <= 4]
    return sorted(found, key=lambda box: box.left)


def labels(tiles):
    """The strip of names under home's square buttons."""
    return Box(tiles[0].left - 16, tiles[0].bottom + 4, tiles[-1].right + 16, tiles[0].bottom + 28)


class Road:
    def __init__(self, desktop, program):
        self.desktop = desktop
        self.program = program
        self.launcher = None
        self.pictures = 0
        self.english_labels = None

    # What is on the screen.

    def xdotool(self, *arguments):
        result = subprocess.run(["xdotool", *map(str, arguments)], env=self.desktop.env,
                                capture_output=True, text=True)
        return result.stdout if result.returncode == 0 else ""

    def window(self, title):
        """The box of the shown window with this title, or None."""
        pattern = f"^{re.escape(title)}$"
        for window in self.xdotool("search", "--onlyvisible", "--name", pattern).split():
            place = dict(line.split("=", 1) for line in
                         self.xdotool("getwindowgeometry", "--shell", window).split())
            if place:
                left, top = int(place["X"]), int(place["Y"])
                return Box(left, top, left + int(place["WIDTH"]), top + int(place["HEIGHT"]))
        return None

    def titles(self):
        return {self.xdotool("getwindowname", window).strip()
                for window in self.xdotool("search", "--onlyvisible", "--name", ".").split()}

    def grab(self, box):
        screen = ImageGrab.grab(xdisplay=self.desktop.env["DISPLAY"]).convert("RGB")
        return screen.crop((box.left, box.top, box.right, box.bottom))

    def wait_for(self, what, condition, seconds=_STEP_SECONDS):
        """Returns what `condition` returns once that is true."""
        deadline = time.monotonic() + seconds
        while True:
            if self.launcher.poll() is not None:
                self.fail(f"the client ended with status {self.launcher.returncode} while "
                          f"waiting for {what}")
            if result := condition():
                return result
            if time.monotonic() > deadline:
                self.fail(f"no {what} after {seconds} s")
            time.sleep(0.2)

    def look_at(self, title, what, find, seconds=_STEP_SECONDS):
        """Waits for `find` to see something in the window, and answers it in screen places."""
        def seen():
            if not (box := self.window(title)):
                return None
            if found := find(self.grab(box)):
                return [each.moved(box.left, box.top) for each in found]
            return None
        return self.wait_for(f"{what} in the window '{title}'", seen, seconds)

    def look_at_screen(self, what, find, seconds=_STEP_SECONDS):
        """Like `look_at`, for what lies on the screen in no window of a title, such as a menu."""
        def seen():
            return find(ImageGrab.grab(xdisplay=self.desktop.env["DISPLAY"]).convert("RGB"))
        return self.wait_for(what, seen, seconds)

    def whole(self, title, what, seconds=_STEP_SECONDS):
        """Waits for the window to show dark text on a light face, and answers its box."""
        def painted(picture):
            grey = picture.convert("L")
            lightest, darkest = grey.getextrema()[1], grey.getextrema()[0]
            light = sum(1 for value in grey.getdata() if value > 224)
            return [Box(0, 0, picture.width, picture.height)] if darkest < 96 and lightest > 224 and light > grey.width * grey.height // 2 else None
        self.look_at(title, what, painted, seconds)
        return self.shown(title)

    def picture(self, name):
        """Keeps what the windows show now."""
        self.pictures += 1
        if shown := screenshot(self.desktop.env["DISPLAY"]):
            shown.save(_PICTURES / f"{self.pictures:02}-{name}.png")

    def fail(self, text):
        _FAILURES.mkdir(parents=True, exist_ok=True)
        ImageGrab.grab(xdisplay=self.desktop.env["DISPLAY"]).save(_FAILURES / "road.png")
        raise Failure(f"{text}. The screen is in build/failures/road.png.")

    # What the user does.

    def click(self, point):
        self.xdotool("mousemove", *point)
        self.xdotool("click", "1")

    def type(self, text):
        self.xdotool("type", "--delay", "30", text)

    def press(self, key):
        self.xdotool("key", key)

    def click_in(self, box, place):
        self.click((box.left + place[0], box.top + place[1]))

    def shown(self, title):
        return self.wait_for(f"window '{title}'", lambda: self.window(title))

    def gone(self, title):
        self.wait_for(f"window '{title}' to close", lambda: not self.window(title))

    # The road.

    def start(self):
        step("Starting the launcher")
        self.launcher = self.desktop.spawn(
            [wine.WINE, self.program, "--command=startup", "--originalcmd="],
            cwd=self.program.parent)
        (join,) = self.look_at(MAIN_TITLE, "guide page with its buttons",
                               lambda picture: buttons(picture, ACCENT)[:1], _START_SECONDS)
        self.picture("guide")
        return join

    def sign_in(self, join_button):
        step("Signing in with the demo account")
        # "Sign up/Sign in" is the outlined button under the blue one.
        screen = ImageGrab.grab(xdisplay=self.desktop.env["DISPLAY"]).convert("RGB")
        x, y = join_button.centre[0], join_button.bottom
        while y < join_button.bottom + 40 and screen.getpixel((x, y))[:3] != WHITE:
            y += 1
        while y < join_button.bottom + 40 and screen.getpixel((x, y))[:3] == WHITE:
            y += 1
        self.click((x, y + join_button.height // 2))
        self.look_at(MAIN_TITLE, "password form whose button waits for input",
                     lambda picture: buttons(picture, ACCENT_DISABLED))
        self.type("2025550123")
        self.press("Tab")
        self.type("Orvane2024")
        self.look_at(MAIN_TITLE, "sign-in button that can be pressed",
                     lambda picture: buttons(picture, ACCENT))
        self.picture("password")
        self.press("Return")
        found = self.look_at(MAIN_TITLE, "home page with its four buttons",
                             lambda picture: tiles(picture) if len(tiles(picture)) >= 4 else None)
        self.english_labels = self.grab(labels(found))
        self.picture("home")
        return found[0]

    def visit_home(self):
        home = self.shown(MAIN_TITLE)
        step("Opening settings, every tab")
        self.click_in(home, _HOME_SETTINGS)
        settings = self.whole(SETTINGS_TITLE, "settings with its tabs")
        for tab in range(_SETTINGS_TABS):
            self.click_in(settings, (_SETTINGS_FIRST_TAB[0], _SETTINGS_FIRST_TAB[1] + tab * _SETTINGS_TAB_STEP))
            # The chosen tab is the accent on its own light blue row.
            self.look_at(SETTINGS_TITLE, f"tab {tab + 1} chosen",
                         lambda picture, tab=tab: self.chosen_tab(picture, tab))
            self.picture(f"settings-{tab + 1}")
        self.press("Escape")
        self.gone(SETTINGS_TITLE)

        step("Opening the meeting history")
        self.click_in(home, _HOME_HISTORY)
        self.whole(HISTORY_TITLE, "history")
        self.picture("history")
        self.press("Escape")
        self.gone(HISTORY_TITLE)

        step("Opening the personal center")
        self.click_in(home, _HOME_AVATAR)
        self.whole(PROFILE_TITLE, "personal center")
        (sign_out,) = self.look_at(PROFILE_TITLE, "red sign-out text",
                                   lambda picture: find_areas(picture, DANGER, tolerance=60)[:1])
        self.picture("personal-center")
        # It is a pop-up that goes when the user clicks elsewhere.
        self.click((home.right - 100, home.top + 16))
        self.gone(PROFILE_TITLE)

    def chosen_tab(self, picture, tab):
        x, y = _SETTINGS_FIRST_TAB[0], _SETTINGS_FIRST_TAB[1] + tab * _SETTINGS_TAB_STEP
        row = picture.crop((x - 60, y - 6, x + 100, y + 6))
        return [Box(0, 0, picture.width, picture.height)] if find_areas(row, ACCENT, tolerance=40) else None

    def join(self, join_tile):
        step("Joining 100 200 300")
        self.click(join_tile.centre)
        self.look_at(JOIN_TITLE, "join button that waits for a code",
                     lambda picture: buttons(picture, ACCENT_DISABLED))
        self.type("100200300")
        (join,) = self.look_at(JOIN_TITLE, "join button that can be pressed",
                               lambda picture: buttons(picture, ACCENT)[:1])
        self.picture("join")
        self.click(join.centre)
        self.wait_for("join window to close", lambda: not self.window(JOIN_TITLE))

    def see_video(self):
        step("Watching the video")
        stage = self.wait_for("meeting window", lambda: self.window(MEETING_TITLE), 60)

        def moving():
            # Between the bars at the top and the toolbar.
            middle = Box(stage.left, stage.top + 100, stage.right, stage.bottom - 80)
            before = self.grab(middle)
            time.sleep(0.5)
            after = self.grab(middle)
            changed = ImageChops.difference(before, after).getbbox()
            light = sum(1 for value in before.convert("L").getdata() if value > 96)
            # Video covers much of the stage, which by itself is near black.
            return changed and light > middle.width * middle.height // 5
        self.wait_for("moving video on the stage", moving)
        self.picture("meeting")

    def open_panels(self):
        step("Opening the member panel")
        stage = self.shown(MEETING_TITLE)
        self.click(((stage.left + stage.right) // 2 + _TOOLBAR_MEMBERS[0], stage.bottom + _TOOLBAR_MEMBERS[1]))
        # The panels open in a light dock to the right of the dark stage, which widens the window.
        (dock,) = self.look_at(MEETING_TITLE, "member panel beside the stage", self.dock)
        self.picture("member-panel")

        step("Opening the chat")
        stage = self.shown(MEETING_TITLE)
        members = self.grab(dock)
        # The toolbar stays centred under the stage, left of the dock.
        self.click(((stage.left + dock.left) // 2 + _TOOLBAR_CHAT[0], stage.bottom + _TOOLBAR_CHAT[1]))
        self.look_at(MEETING_TITLE, "chat in the dock",
                     lambda picture: [box for box in self.dock(picture) or []
                                      if ImageChops.difference(members, self.grab(dock)).getbbox()])
        self.picture("chat")

        step("Sending a message")
        before = self.grab(dock)
        self.type("Hello from the road")
        self.press("Return")
        self.wait_for("the message in the chat", lambda: ImageChops.difference(
            before, self.grab(dock)).getbbox())
        self.picture("chat-message")
        self.toolbar_screens(dock)

    def toolbar_screens(self, dock):
        stage = self.shown(MEETING_TITLE)
        # The toolbar stays centred under the stage, left of the dock.
        middle = (stage.left + dock.left) // 2

        def press(button):
            self.click((middle + button[0], stage.bottom + button[1]))

        def more(row):
            point = (middle + _TOOLBAR_MORE[0], stage.bottom + _TOOLBAR_MORE[1] - row)
            spot = Box(point[0] - 40, point[1] - 8, point[0] + 40, point[1] + 8)
            before = self.grab(spot)
            press(_TOOLBAR_MORE)
            self.wait_for("the More menu", lambda: ImageChops.difference(before, self.grab(spot)).getbbox())
            self.click(point)

        def qr_code(picture):
            # Its black modules in the middle of the window, once the code is made.
            middle = picture.crop((picture.width // 3, picture.height // 3,
                                   picture.width * 2 // 3, picture.height * 2 // 3))
            dark = sum(1 for value in middle.convert("L").getdata() if value < 48)
            return [Box(0, 0, picture.width, picture.height)] if dark > 4000 else None

        for name, title, opening in (("invite", INVITE_TITLE, lambda: press(_TOOLBAR_INVITE)),
                                     ("interpretation", INTERPRETATION_TITLE,
                                      lambda: more(_MORE_INTERPRETATION))):
            step(f"Opening the {name} window")
            opening()
            self.whole(title, f"{name} window")
            if title == INVITE_TITLE:
                self.look_at(title, "QR code", qr_code)
            self.picture(name)
            self.press("Escape")
            self.gone(title)

        step("Opening the whiteboard")
        more(_MORE_WHITEBOARD)
        # Its window bears the meeting's title too; its white board is larger than the dock.
        (board,) = self.look_at_screen("whiteboard", lambda picture: [
            box for box in find_areas(picture, WHITE, tolerance=4)
            if box.width >= 800 and box.height >= 400][:1])
        # Its tool bar ends with a red "Close".
        (close,) = self.look_at_screen("whiteboard's tools", lambda picture: [
            box.moved(board.left, board.bottom - 120) for box in find_areas(
                picture.crop((board.left, board.bottom - 120, board.right, board.bottom)), DANGER,
                tolerance=60)][:1])
        self.picture("whiteboard")
        self.click(close.centre)
        self.look_at_screen("whiteboard closed", lambda picture: [] if [
            box for box in find_areas(picture, WHITE, tolerance=4)
            if box.width >= 800 and box.height >= 400] else [board])

    def dock(self, picture):
        return [box for box in find_areas(picture, WHITE, tolerance=4)
                if box.width >= 200 and box.height >= 300][:1]

    def leave(self):
        step("Leaving")
        end = self.look_at(MEETING_TITLE, "red end button",
                           lambda picture: [box for box in find_areas(picture, DANGER)
                                            if box.width >= 48 and box.height >= 24][:1])
        (end,) = end
        self.click(end.centre)
        # The leave menu opens just above the end button, over the dark stage.
        (menu,) = self.look_at_screen(
            "leave menu", lambda picture: [box for box in find_areas(picture, WHITE)
                                           if box.width >= 120 and 36 <= box.height <= 120
                                           and box.left <= end.centre[0] <= box.right
                                           and end.top - 40 <= box.bottom <= end.top][:1])
        self.picture("leave")
        # "Leave meeting" is the first row; the host's "End meeting for all" comes below it.
        self.click((menu.centre[0], menu.top + _MENU_ROW_MIDDLE))
        self.wait_for("meeting window to close", lambda: not self.window(MEETING_TITLE))
        self.look_at(MAIN_TITLE, "home page again",
                     lambda picture: tiles(picture) if len(tiles(picture)) >= 4 else None)
        self.picture("home-again")

    def restart_in_chinese(self):
        step("Starting again in Chinese")
        # What installing the Chinese client over the English one would write.
        chinese = {**self.desktop.env, "LC_ALL": CHINESE}
        install_language(chinese)
        self.launcher = self.desktop.spawn(
            [wine.WINE, self.program, "--command=startup", "--originalcmd="],
            cwd=self.program.parent, env=chinese)
        found = self.look_at(MAIN_TITLE, "home page with its four buttons",
                             lambda picture: tiles(picture) if len(tiles(picture)) >= 4 else None,
                             _START_SECONDS)
        self.wait_for("Chinese names under home's buttons", lambda: ImageChops.difference(
            self.english_labels, self.grab(labels(found))).getbbox())
        self.picture("home-in-chinese")

    def quit(self):
        step("Quitting by the close button")
        def cross(picture):
            # The darkest thing in the top right corner, inside the window's hairline.
            corner = picture.crop((picture.width - 48, 1, picture.width - 1, 40)).convert("L")
            ink = corner.point(lambda value: 255 if value < 160 else 0).getbbox()
            return [Box(*ink).moved(picture.width - 48, 1)] if ink else None
        (button,) = self.look_at(MAIN_TITLE, "close button", cross)
        self.picture("before-quitting")
        self.click(button.centre)
        try:
            status = self.launcher.wait(_STEP_SECONDS)
        except subprocess.TimeoutExpired:
            self.fail(f"the client still runs {_STEP_SECONDS} s after its close button")
        if status:
            self.fail(f"the client ended with status {status}")
        if shown := self.titles() - {""}:
            self.fail(f"windows outlived the client: {sorted(shown)}")


def left_behind(prefix, folder):
    """The processes that still run from the unpacked folder."""
    found = []
    for pid in wine.processes(prefix):
        try:
            command = Path(f"/proc/{pid}/cmdline").read_bytes().replace(b"\0", b" ").decode()
        except OSError:
            continue
        if LAUNCHER in command or str(folder) in command:
            found.append(f"{pid}: {command.strip()}")
    return found


def listing(folder):
    return sorted((str(path.relative_to(folder)), path.stat().st_size)
                  for path in folder.rglob("*") if path.is_file())


def newest_zip():
    zips = sorted((BUILD / "package").glob("orvane-*-win64.zip"), key=os.path.getmtime)
    if not zips:
        raise Failure("there is no 64-bit zip. Make it with `scripts/package win64`.")
    return zips[-1]


def main():
    parser = argparse.ArgumentParser(prog="tests/packaged/road", description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("zip", nargs="?", type=Path, help="the newest in build/package by default")
    archive = parser.parse_args().zip or newest_zip()
    shutil.rmtree(_PICTURES, ignore_errors=True)
    _PICTURES.mkdir(parents=True)

    with Desktop(locale=ENGLISH) as desktop:
        step(f"Unpacking {archive.name}")
        folder = desktop.folder / "unpacked"
        zipfile.ZipFile(archive).extractall(folder)
        program = next(folder.rglob(LAUNCHER))
        before = listing(folder)
        # What the installer would have written.
        install_language(desktop.env)

        road = Road(desktop, program)
        join_tile = road.sign_in(road.start())
        road.visit_home()
        road.join(join_tile)
        road.see_video()
        road.open_panels()
        road.leave()
        road.quit()
        road.restart_in_chinese()
        road.quit()
        deadline = time.monotonic() + _STEP_SECONDS
        while (remaining := left_behind(Path(desktop.env["WINEPREFIX"]), folder)) and time.monotonic() < deadline:
            time.sleep(0.2)
        if remaining:
            raise Failure("processes outlived the client:\n" + "\n".join(remaining))
        if (after := listing(folder)) != before:
            raise Failure(f"the client changed its own folder: {sorted(set(after) ^ set(before))}")
    print(f"The road holds. Its pictures are in {_PICTURES.relative_to(BUILD.parent)}.")
    return 0


if __name__ == "__main__":
    run_main(main)
