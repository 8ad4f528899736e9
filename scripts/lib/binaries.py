"""Checks that a folder of binaries would load, which for 32 bits cannot be tried here."""

import re
import subprocess
from pathlib import Path

from common import LAUNCHER, Failure

# What other programs look up by name. At 32 bits a calling convention can decorate these.
_ENTRY_POINTS = {
    LAUNCHER: (),
    "orvanelauncher.dll": (),
    "orvane_app_sdk.dll": (),
    "orvane.dll": ("OrvaneRun", "OrvaneStop", "DllGetClassObject", "DllCanUnloadNow",
                   "DllRegisterServer", "DllUnregisterServer"),
    "Basalt.dll": ("DllGetClassObject",),
}
# Wine's libraries serve as the list of those that Windows has.
_SYSTEM_LIBRARIES = Path("/usr/lib/x86_64-linux-gnu/wine/x86_64-windows")


def find_binaries(folder):
    return sorted(path for path in folder.iterdir() if path.suffix in (".dll", ".exe"))


def check_binaries(folder):
    exports = {path.name.lower(): _exports(path) for path in find_binaries(folder)}
    faults = list(_entry_point_faults(exports))
    for path in find_binaries(folder):
        faults += _import_faults(path, exports)
    if faults:
        raise Failure("the package would not load:\n  " + "\n  ".join(faults)
                      + '\nEntry points are extern "C" and exported under their plain name.')


def _entry_point_faults(exports):
    for binary, names in _ENTRY_POINTS.items():
        if binary.lower() not in exports:
            yield f"{binary} is missing"
        else:
            yield from (f"{binary} does not export {name}" for name in names
                        if name not in exports[binary.lower()])


def _import_faults(path, exports):
    for library, names in _imports(path):
        if library in exports:
            yield from (f"{path.name} needs {name}, which {library} does not export"
                        for name in names if name not in exports[library])
        elif not (library.startswith("api-ms-") or (_SYSTEM_LIBRARIES / library).exists()):
            yield f"{path.name} needs {library}, which is missing"


def _read(path, table):
    return subprocess.run(["llvm-readobj-19", table, path], capture_output=True, text=True,
                          check=True).stdout


def _exports(path):
    return set(re.findall(r"^  Name: (\S+)", _read(path, "--coff-exports"), re.MULTILINE))


def _imports(path):
    """Those loaded with the binary and those that it delays, whose symbols have blocks of their own."""
    blocks = re.split(r"^(?:Delay)?Import \{$", _read(path, "--coff-imports"), flags=re.MULTILINE)
    for block in blocks[1:]:
        yield re.search(r"Name: (\S+)", block)[1].lower(), re.findall(r"Symbol: ([^\s(]+)", block)
