#!/usr/bin/python3
"""Draws the pictures that the lists in resources/images describe. See docs/pictures.md."""

import argparse
import hashlib
import json
import os
import shutil
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

from pictures import image_list, render
from pictures.art import Art
from pictures.contact_sheet import write_contact_sheet
from pictures.image_list import ListError

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "orvane" / "pictures"
RENDERER = Path(render.__file__).read_bytes()


def cache_key(job):
    return hashlib.sha1(RENDERER + repr(job).encode()).hexdigest()


def fill_cache(key, job):
    """An entry appears whole or not at all, since other checkouts may be building too."""
    with tempfile.TemporaryDirectory(dir=CACHE) as scratch:
        entry = Path(scratch) / key
        entry.mkdir()
        for suffix, content in render.files(job).items():
            (entry / f"picture{suffix}").write_bytes(content)
        try:
            entry.rename(CACHE / key)
        except OSError:
            if not (CACHE / key).is_dir():
                raise


def render_missing(jobs):
    CACHE.mkdir(parents=True, exist_ok=True)
    missing = {key: job for key, job in jobs.items() if not (CACHE / key).is_dir()}
    if missing:
        print(f"Drawing {len(missing)} pictures", flush=True)
        with ProcessPoolExecutor() as pool:
            list(pool.map(fill_cache, missing.keys(), missing.values(), chunksize=4))


def update_folder(folder, wanted):
    """Makes `folder` hold just `wanted` (path: cached file), and touches only what differs."""
    record = folder.with_suffix(".json")
    present = json.loads(record.read_text()) if record.exists() and folder.exists() else {}
    if present == wanted:
        return
    record.unlink(missing_ok=True)
    if not present:
        shutil.rmtree(folder, ignore_errors=True)
    for path in present.keys() - wanted.keys():
        (folder / path).unlink(missing_ok=True)
    for path, cached in wanted.items():
        if present.get(path) != cached:
            (folder / path).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(CACHE / cached, folder / path)
    record.write_text(json.dumps(wanted))


def fingerprint(images, theme, drawings):
    scripts = Path(__file__).parent.rglob("*.py")
    drawn = [file for folder in drawings for file in folder.rglob("*.svg")]
    files = [theme, *images.rglob("*.*"), *drawn, *scripts]
    return hashlib.sha1(b"".join(bytes(file) + file.read_bytes() for file in files)).hexdigest()


def build(images, output, sheet, theme=None, drawings=()):
    theme = theme or images.parent / "theme.xml"
    stamp = output.with_suffix(".stamp")
    inputs = fingerprint(images, theme, drawings)
    if sheet is None and output.exists() and stamp.exists() and stamp.read_text() == inputs:
        return
    stamp.unlink(missing_ok=True)

    art = Art(images, theme, drawings)
    jobs = {}
    wanted = {}
    pictures = image_list.read_all(images)
    for picture in pictures:
        job = render.make_job(picture, art)
        key = cache_key(job)
        jobs[key] = job
        stem, extension = os.path.splitext(picture.path)
        for suffix in job.suffixes():
            wanted[stem + suffix + extension] = f"{key}/picture{suffix}"
    render_missing(jobs)
    update_folder(output, wanted)
    stamp.write_text(inputs)

    if sheet is not None:
        chosen = [p.path for p in pictures if sheet.lower() in f"{p.place} {p.path}".lower()]
        write_contact_sheet(output, chosen, output.with_suffix(".png"))
        print(output.with_suffix(".png"))


def main():
    root = Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("images", type=Path, nargs="?", default=root / "resources" / "images")
    parser.add_argument("output", type=Path, nargs="?", default=root / "build" / "pictures")
    parser.add_argument("--sheet", nargs="?", const="", metavar="WORD",
                        help="also show, on one sheet, the pictures whose list or path has WORD")
    parser.add_argument("--theme", type=Path, help="the theme, if not beside the folder of lists")
    parser.add_argument("--drawings", type=Path, action="append", default=[], metavar="FOLDER",
                        help="another folder of svg drawings, after the lists' own svg/")
    arguments = parser.parse_args()
    try:
        build(arguments.images, arguments.output, arguments.sheet, arguments.theme,
              arguments.drawings)
    except ListError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
