"""Writes cmake/start.order, which the linker lays the DLLs' code and data by.

Builds the release configuration with every function noting its first call (build/traced), starts
the client as the benchmark does, waits at home as long as the benchmark does before it reads the
memory, and lists the functions that the client called until then, in the order of their first
calls; then the objects of type information, which the C++ runtime writes into at every load. The
list is of the 64-bit build. Make it anew when the start or home changes much.
"""

import argparse
import os
import subprocess
import tempfile
import time
from pathlib import Path

import bench
import wine
from build import _run_ninja
from common import BUILD, ROOT, Failure, run_main, step
from desktop import Desktop
from run_client import install_language

_OUTPUT = ROOT / "cmake" / "start.order"
_SECTIONS = {"T": "code", "t": "code", "R": "data", "r": "data"}
# The few instructions that adjust `this` on a call through a base class. They are small, and
# calls through an interface reach them all over: all of them lie after the start's functions.
_THUNKS = ("_ZTv", "_ZTh", "_ZTc")


def build_traced():
    folder = BUILD / "traced"
    if not (folder / "build.ninja").exists():
        step("Configuring the traced build")
        configure = ["cmake", "--preset", "release", "-B", folder, "-DORVANE_TRACE_CALLS=ON"]
        if subprocess.run(configure, cwd=ROOT).returncode:
            raise Failure("CMake failed for build/traced.")
    step("Building, with each function noting its first call")
    if _run_ninja(folder, ["orvane_bench"]):
        raise Failure("the traced build failed. Mend the first error above and try again.")
    return folder / "bin"


def symbols(binary):
    """Maps each function's address to its names, and lists the thunks, which note no call of their
    own, and the type information."""
    listed = subprocess.run(["x86_64-w64-mingw32-nm", binary], capture_output=True, text=True,
                            check=True).stdout
    functions, thunks, types = {}, [], []
    for address, kind, name in (line.split() for line in listed.splitlines()
                                if len(line.split()) == 3):
        if _SECTIONS.get(kind) == "code":
            # A constructor or destructor has several names at one address, and the linker knows
            # its code by one of them.
            functions.setdefault(int(address, 16), []).append(name)
            if name.startswith(_THUNKS):
                thunks.append(name)
        elif _SECTIONS.get(kind) == "data" and name.startswith("_ZTI"):
            types.append(name)
    return functions, thunks, types


def trace_start(folder, notes):
    with Desktop(managed=False) as desktop:
        install_language(desktop.env)
        desktop.env["ORVANE_FIRST_CALLS"] = wine.windows_path(notes)
        bench.measure_inside(desktop, folder, ["start"])
        time.sleep(bench._SETTLE_SECONDS + bench._IDLE_SECONDS)
        # The benchmark started the client several times; the one still at home holds its notes open.
        client = bench.process_named(desktop, "--ppid=")
        held = {Path(os.readlink(fd)) for fd in (client / "fd").iterdir()}
        return {int(file.stem.split("-")[1], 16): file.read_text().split()
                for file in notes.glob("*.txt") if file in held}


def main():
    argparse.ArgumentParser(prog="scripts/start-order", description=__doc__).parse_args()
    folder = build_traced()
    step("Starting the client to home")
    with tempfile.TemporaryDirectory() as notes:
        called = trace_start(folder, Path(notes))
    names, types = [], []
    for binary in sorted(folder.glob("*.dll")):
        functions, thunks, binary_types = symbols(binary)
        base = min(functions, default=0) & ~0xFFFFFF
        for address in called.get(base, []):
            names += functions.get(int(address, 16), [])
        names += thunks
        types += binary_types
    # The build writes the list through CMake's file(CONFIGURE), which would read "@name@" as a
    # variable; no 64-bit name of ours has one.
    listed = [name for name in dict.fromkeys(names + sorted(set(types))) if "@" not in name]
    _OUTPUT.write_text("".join(name + "\n" for name in listed))
    print(f"{len(names)} functions and thunks and {len(set(types))} objects of type information in "
          f"{_OUTPUT.relative_to(ROOT)}")


if __name__ == "__main__":
    run_main(main)
