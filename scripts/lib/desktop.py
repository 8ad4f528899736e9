"""A private Windows desktop: a virtual display with a window manager, and a new Wine prefix."""

import shutil
import subprocess
import tempfile
import time
from pathlib import Path

import wine
from common import CACHE, Failure

ENGLISH = "C.UTF-8"
CHINESE = "zh_CN.UTF-8"

_SCREEN_AT_100_PERCENT = (1920, 1080)
_BACKGROUND = "#C9D1DE"
_START_SECONDS = 60


def locale_environment(locale):
    """What makes `locale` work where the system has not generated it: Wine, under a locale that
    fails, takes the C one and then cannot name a file in Chinese. Compiled once, into the cache."""
    available = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if locale == ENGLISH or locale.replace("UTF-8", "utf8") in available:
        return {}
    folder = CACHE / "locales"
    if not (folder / locale).is_dir():
        folder.mkdir(parents=True, exist_ok=True)
        name, charset = locale.split(".")
        # It warns about the sources' own oddities, and still writes the locale.
        subprocess.run(["localedef", "-i", name, "-f", charset, folder / locale],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return {"LOCPATH": str(folder)} if (folder / locale).is_dir() else {}


def screenshot(display):
    """What the windows cover, with a margin; None while there is no window.

    The picture's info["origin"] is where its top left corner lies on the screen: a point in the
    picture is that much further on the screen, where xdotool points."""
    from PIL import Image, ImageChops, ImageGrab  # Slow to load, and seldom needed.

    screen = ImageGrab.grab(xdisplay=display).convert("RGB")
    empty = Image.new("RGB", screen.size, screen.getpixel((screen.width - 1, 0)))
    covered = ImageChops.difference(screen, empty).getbbox()
    if not covered:
        return None
    left, top, right, bottom = covered
    margin = 16
    origin = (max(left - margin, 0), max(top - margin, 0))
    picture = screen.crop((*origin, min(right + margin, screen.width),
                           min(bottom + margin, screen.height)))
    picture.info["origin"] = origin
    return picture


class Desktop:
    """Nothing that was started on it outlives `close`."""

    def __init__(self, scale=100, locale=ENGLISH, managed=True):
        self.folder = Path(tempfile.mkdtemp(prefix="orvane-"))
        self._scale = scale
        self._managed = managed
        self._prefix = self.folder / "prefix"
        self._display_server = None
        self._children = []
        self.env = {**wine.environment(self._prefix), "LC_ALL": locale, "TMPDIR": str(self.folder),
                    **locale_environment(locale)}
        self.env.pop("WAYLAND_DISPLAY", None)

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exception):
        self.close()

    def start(self):
        wine.make_prefix(self._prefix, dpi=wine.DEFAULT_DPI * self._scale // 100,
                         managed=self._managed)
        self._start_display()
        managed = self.folder / "managed"
        settings = Path(__file__).with_name("openbox.xml")
        self.spawn(["openbox", "--sm-disable", "--config-file", settings,
                    "--startup", f"touch '{managed}'"], env={**self.env, "LC_ALL": ENGLISH})
        self.spawn(["hsetroot", "-solid", _BACKGROUND]).wait()
        self.spawn(["xcompmgr", "-n"])
        subprocess.run([wine.SERVER, "--persistent"], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + _START_SECONDS
        while not managed.exists():
            if time.monotonic() > deadline:
                raise Failure("openbox did not start. Try `xvfb-run openbox` to see why.")
            time.sleep(0.01)
        # Without a program that stays, Wine would start its shell anew for every other one.
        self.spawn([wine.WINE, "cmd"], stdin=subprocess.PIPE)

    def spawn(self, command, **options):
        defaults = {"env": self.env, "stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL,
                    "stderr": subprocess.DEVNULL}
        child = subprocess.Popen(command, **{**defaults, **options})
        self._children.append(child)
        return child

    def close(self):
        wine.end_processes(self._prefix)
        for child in self._children:
            child.kill()
            child.wait()
        if self._display_server:
            self._display_server.terminate()  # It has a socket to remove.
            self._display_server.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def _start_display(self):
        width, height = (length * self._scale // 100 for length in _SCREEN_AT_100_PERCENT)
        self._display_server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
             "-noreset", "-s", "0"],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        number = self._display_server.stdout.readline().decode().strip()
        if not number:
            raise Failure("the virtual display did not start. Try `Xvfb :99` to see why.")
        self.env["DISPLAY"] = f":{number}"
