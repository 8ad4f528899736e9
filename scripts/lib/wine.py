"""Wine prefixes.

Making a prefix takes many seconds, so the machine has one template, in the user's cache folder.
A prefix of ours has its own registry and user folders, and links to the template's system folder.
"""

import contextlib
import fcntl
import hashlib
import os
import shutil
import signal
import subprocess
from pathlib import Path

from common import CACHE, Failure, step

WINE = "/usr/lib/wine/wine64"
SERVER = "/usr/lib/wine/wineserver"
DEFAULT_DPI = 96

_SETTINGS = Path(__file__).with_name("prefix.reg")
_INTERFACE_FONT = Path(__file__).with_name("interface_font.py")
_EMOJI_FONT = Path("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")


def environment(prefix):
    return {
        "WINEDEBUG": "-all",
        **os.environ,
        "WINEPREFIX": str(prefix),
        "WINELOADER": WINE,
        "WINEDLLOVERRIDES": "mscoree=;mshtml=;winemenubuilder.exe=",
    }


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def make_prefix(prefix, dpi=DEFAULT_DPI, link_home=False, managed=True):
    """Unless `link_home` is set, Documents and the like are empty folders of the prefix.

    Unless `managed` is set, Wine places and activates windows itself, at once, as Windows does. A
    window manager answers later, and so undoes a move or an activation that followed a show.
    """
    template = _template()
    prefix.mkdir(parents=True, exist_ok=True)
    if not (prefix / "system.reg").exists():
        _copy_folders(template / "drive_c", prefix / "drive_c", link_home)
        (prefix / "dosdevices").mkdir(exist_ok=True)
        _link(prefix / "dosdevices/c:", "../drive_c")
        _link(prefix / "dosdevices/z:", "/")
        (prefix / ".update-timestamp").write_text("disable\n")
        for name in ("userdef.reg", "user.reg", "system.reg"):
            shutil.copy(template / name, prefix)
        with open(prefix / "user.reg", "a") as registry:
            registry.write(f'\n[Control Panel\\\\Desktop]\n"LogPixels"=dword:{dpi:08x}\n')
            if not managed:
                registry.write('\n[Software\\\\Wine\\\\X11 Driver]\n"Managed"="N"\n')
    _link(prefix / "drive_c/windows", template / "drive_c/windows")


def processes(prefix):
    """The ids of the processes started in `prefix`. Wine detaches them from their parents."""
    mark = f"WINEPREFIX={prefix}".encode()
    found = []
    for process in Path("/proc").glob("[0-9]*"):
        with contextlib.suppress(OSError):
            if mark in (process / "environ").read_bytes().split(b"\0"):
                found.append(int(process.name))
    return found


def end_processes(prefix):
    while running := processes(prefix):
        for pid in running:
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, signal.SIGKILL)


def _link(link, target):
    link.unlink(missing_ok=True)
    link.symlink_to(target)


def _copy_folders(source, destination, keep_links):
    destination.mkdir(exist_ok=True)
    for entry in source.iterdir():
        if entry.is_symlink() and keep_links:
            _link(destination / entry.name, entry.readlink())
        elif entry.is_symlink():
            (destination / entry.name).mkdir()
        elif entry.is_dir() and entry.name != "windows":
            _copy_folders(entry, destination / entry.name, keep_links)


def _template():
    key = hashlib.sha256(_SETTINGS.read_bytes() + _INTERFACE_FONT.read_bytes() +
                         str(os.stat(WINE).st_mtime).encode())
    template = CACHE / "wine" / key.hexdigest()[:16]
    template.parent.mkdir(parents=True, exist_ok=True)
    with open(template.with_suffix(".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not (template / "complete").exists():
            _make_template(template)
        # Wine lists no font without outlines, so the client looks for this one as a file.
        if not (emoji := template / "drive_c/windows/Fonts" / _EMOJI_FONT.name).is_symlink():
            emoji.symlink_to(_EMOJI_FONT)
    return template


def _make_template(template):
    step("Preparing Wine (once for this machine)")
    shutil.rmtree(template, ignore_errors=True)
    env = {**environment(template), "LC_ALL": "C.UTF-8"}
    env.pop("DISPLAY", None)
    log_path = template.with_suffix(".log")
    commands = (
        [WINE, "wineboot", "--init"],
        [WINE, "winecfg", "-v", "win10"],
        [WINE, "regedit", "/S", windows_path(_SETTINGS)],
        [SERVER, "--wait"],
    )
    try:
        with open(log_path, "w") as log:
            for command in commands:
                subprocess.run(command, env=env, stdout=log, stderr=log, timeout=600, check=True)
        import interface_font  # Only here: it takes a while to load.

        interface_font.make(template / "drive_c/windows/Fonts")
    except subprocess.SubprocessError as error:
        raise Failure(f"Wine could not make its prefix: {error}. See {log_path}.") from error
    finally:
        end_processes(template)
    (template / "complete").touch()
