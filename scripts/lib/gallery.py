"""Renders the screens to build/gallery, in English at 100 % and in Chinese at 150 %.

Reports text that is clipped without an ellipsis, and controls that lie outside their window.
"""

import argparse
import re
import shutil
from contextlib import ExitStack

import wine
from build import build
from common import BUILD, Failure, run_main, step
from desktop import CHINESE, ENGLISH
from test_programs import Runner, Tally, find_areas

_GALLERY = BUILD / "gallery"
_EDITIONS = (("en-us", ENGLISH, 100), ("zh-cn", CHINESE, 150))
_SCENE = re.compile(r"^TEST(?:_F|_P)?\((\w*Gallery),\s*(\w+)\)", re.MULTILINE)


def scenes_of(area):
    """Read from the sources, so that only the programs which have wanted scenes are built."""
    return [f"{area.name}/{suite}.{name}" for source in area.folder.rglob("*.cc")
            for suite, name in _SCENE.findall(source.read_text())]


def render(runner, wanted):
    tests = {}
    for area, scenes in wanted.items():
        names = (scene.partition("/")[2] for scene in scenes)
        tests |= runner.list_tests([area], ":".join(f"{name}:*{name}/*" for name in names))
    tally = Tally(sum(map(len, tests.values())))
    runner.run(tests, tally.add)
    for result in tally.having("OK"):
        print(result.output)
    return len(tally.having("FAILED"))


def main():
    parser = argparse.ArgumentParser(prog="scripts/gallery", description=__doc__)
    parser.add_argument("filter", nargs="?", default="", help="a part of area/Suite.Scene")
    word = parser.parse_args().filter.lower()
    wanted = {area: scenes for area in find_areas()
              if (scenes := [scene for scene in scenes_of(area) if word in scene.lower()])}
    if not wanted:
        raise Failure("no scene matches. A scene is a test whose suite's name ends in Gallery.")
    if not word:
        shutil.rmtree(_GALLERY, ignore_errors=True)

    with ExitStack() as stack:
        runners = [stack.enter_context(Runner(
            {"ORVANE_GALLERY": wine.windows_path(_GALLERY), "ORVANE_LANGUAGE": language},
            locale=locale, scale=scale)) for language, locale, scale in _EDITIONS]
        build("checked", [area.target for area in wanted])
        faulty = 0
        for (language, _, scale), runner in zip(_EDITIONS, runners):
            step(f"Rendering {language} at {scale} %")
            faulty += render(runner, wanted)
    print(f"The pictures are in build/gallery. Scenes with faults: {faulty}")
    return 1 if faulty else 0


if __name__ == "__main__":
    run_main(main)
