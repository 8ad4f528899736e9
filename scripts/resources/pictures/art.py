"""What pictures are made from: the theme's colours, the icon set and our own drawings."""

import functools
import re
from pathlib import Path
from xml.etree import ElementTree

ICONS = Path("/usr/share/bootstrap-icons/svg")
SVG = re.compile(r"<svg\b([^>]*)>(.*)</svg>", re.DOTALL)


class Art:
    """`images` is the folder of the lists; its svg/ comes before the other `drawings` folders."""

    def __init__(self, images, theme=None, drawings=()):
        self._drawings = [images / "svg", *drawings]
        theme = ElementTree.parse(theme or images.parent / "theme.xml")
        self._colors = {"black": "#000000", "none": "#00000000"}
        self._colors |= {color.get("name"): color.get("value") for color in theme.iter("color")}

    def color(self, text):
        """A theme name, #RRGGBB or #AARRGGBB, with an optional "/percent" of opacity, for SVG."""
        name, _, percent = text.partition("/")
        value = self._colors.get(name, name)
        if not re.fullmatch(r"#([0-9A-Fa-f]{2}){3,4}", value):
            raise ValueError(f'unknown colour "{text}"')
        *alpha, red, green, blue = bytes.fromhex(value[1:])
        opacity = (alpha[0] / 255 if alpha else 1) * float(percent or 100) / 100
        return f"rgba({red},{green},{blue},{opacity:.3f})"

    def icon(self, name):
        return self._read(ICONS / f"{name}.svg")

    def drawing(self, name):
        files = [folder / f"{name}.svg" for folder in self._drawings]
        return self._read(next((file for file in files if file.is_file()), files[0]))

    @functools.cache
    def _read(self, file):
        """The view box and the content. Ids are made unique, and var(--name) becomes a colour."""
        if not file.is_file():
            raise ValueError(f"there is no {file}")
        attributes, content = SVG.search(file.read_text(encoding="utf-8")).groups()
        content = re.sub(r'(\bid="|url\(#|href="#)', rf"\1{file.stem}-", content)
        content = re.sub(r"var\(--([\w/-]+)\)", lambda match: self.color(match[1]), content)
        inherited = " ".join(re.findall(r'\b(?:fill|stroke)[\w-]*="[^"]*"', attributes))
        view_box = re.search(r'viewBox="([^"]*)"', attributes)
        if not view_box:
            raise ValueError(f"{file} has no viewBox")
        return view_box[1], f"<g {inherited}>{content}</g>"
