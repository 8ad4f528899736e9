"""Reads the image lists: one line for each picture, or for each family of pictures."""

import re
import sys
from contextlib import contextmanager
from dataclasses import dataclass

CHOICES = re.compile(r"\{([^{}]*)\}")
RANGE = re.compile(r"(\d+)\.\.(\d+)")
COMMENT = re.compile(r"(^|\s)#(\s.*)?$")
WORD = re.compile(r'"[^"]*"|\S+')


class ListError(Exception):
    pass


@contextmanager
def blame(place):
    """Reports a faulty value as an error of the line at `place`."""
    try:
        yield
    except ValueError as error:
        raise ListError(f"{place}: {error}") from None


@dataclass
class Layer:
    kind: str
    arguments: list
    options: dict  # A flag has the value "".


@dataclass
class Picture:
    place: str  # File and line.
    path: str
    size: str
    layers: list
    frame: int  # Within the line's family, from 0.
    frames: int


def alternatives(text):
    if numbers := RANGE.fullmatch(text):
        return [str(number) for number in range(int(numbers[1]), int(numbers[2]) + 1)]
    return text.split(",")


def expand(line):
    """All braces of a line advance together: "{a,b} {1..2}" is "a 1" and "b 2"."""
    counts = {len(alternatives(text)) for text in CHOICES.findall(line)} or {1}
    if len(counts) > 1:
        raise ValueError("the braces of a line must hold equally many choices")
    return [CHOICES.sub(lambda match: alternatives(match[1])[index], line)
            for index in range(counts.pop())]


def parse_layer(words, flags):
    if not words:
        raise ValueError("a layer is missing")
    layer = Layer(words[0], [], {})
    for word in words[1:]:
        if word in flags or re.match(r"[a-z-]+=", word):
            name, _, value = word.partition("=")
            layer.options[name] = value
        else:
            layer.arguments.append(word.strip('"'))
    return layer


def parse_layers(words):
    groups = [[]]
    for word in words:
        if word == "+":
            groups.append([])
        else:
            groups[-1].append(word)
    return [parse_layer(group, flags=("flip", "rise", "stretch")) for group in groups]


def parse_line(line, folder, place):
    lines = expand(line)
    for frame, text in enumerate(lines):
        name, size, *words = WORD.findall(text) + [""] * (" " not in text)
        path = "/".join(filter(None, [folder, name.strip('"').replace("\\", "/")]))
        yield Picture(place, path, size, parse_layers(words), frame, len(lines))


def read(file):
    folder = ""
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        line = COMMENT.sub("", line).strip()
        if line.startswith("["):
            folder = line.strip("[]").replace("\\", "/").strip("/")
        elif line:
            place = f"{file.name}:{number}"
            with blame(place):
                yield from parse_line(line, folder, place)


def read_all(folder):
    pictures = {}
    for file in sorted(folder.glob("*.list")):
        for picture in read(file):
            first = pictures.setdefault(picture.path.lower(), picture)
            if first is not picture:
                print(f"{picture.place}: warning: {picture.path} is already drawn by {first.place}",
                      file=sys.stderr)
    return list(pictures.values())
