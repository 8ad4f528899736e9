"""Makes build/package/orvane-<version>-<win32 or win64>.zip, each ready to unpack and run."""

import argparse
import re
import shutil
import subprocess
from pathlib import Path

from binaries import check_binaries, find_binaries
from build import build
from common import BUILD, ROOT, run_main, step

_PRESETS = {"win32": "release32", "win64": "release"}
_OUTPUT = BUILD / "package"
# The Debian packages of which something ends up in the zip.
_THIRD_PARTIES = ("bootstrap-icons", "fonts-noto-color-emoji", "gcc-mingw-w64-base",
                  "librapidxml-dev", "mingw-w64-common", "rapidjson-dev")


def version():
    return re.search(r"project\(Orvane VERSION (\S+)", (ROOT / "CMakeLists.txt").read_text())[1]


def add_licenses(folder):
    folder.mkdir()
    for package in _THIRD_PARTIES:
        shutil.copy(Path("/usr/share/doc", package, "copyright"), folder / f"{package}.txt")


def package(platform):
    step(f"Building for {platform}")
    programs = build(_PRESETS[platform], ["client"])
    # Removes the binaries of targets that no longer exist.
    subprocess.run(["ninja", "--quiet", "-t", "cleandead"], cwd=programs.parent, check=True)

    stage = _OUTPUT / f"orvane-{version()}-{platform}"
    shutil.rmtree(stage, ignore_errors=True)
    shutil.copytree(programs, stage)
    subprocess.run(["llvm-strip-19", *find_binaries(stage)], check=True)
    add_licenses(stage / "licenses")
    check_binaries(stage)
    archive = shutil.make_archive(stage, "zip", root_dir=_OUTPUT, base_dir=stage.name)
    shutil.rmtree(stage)
    print(f"Made {Path(archive).relative_to(ROOT)}")


def main():
    parser = argparse.ArgumentParser(prog="scripts/package", description=__doc__)
    parser.add_argument("platform", nargs="?", choices=_PRESETS, help="only this one")
    platform = parser.parse_args().platform
    for each in [platform] if platform else _PRESETS:
        package(each)


if __name__ == "__main__":
    run_main(main)
