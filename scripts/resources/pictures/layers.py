"""Turns a picture's layers into SVG, in device pixels so that edges can lie on whole ones."""

import inspect
import math
from dataclasses import dataclass
from html import escape

TURNS = {"up": 0, "right": 90, "down": 180, "left": 270}
COMMON_OPTIONS = {"pad", "size", "at", "opacity", "rotate", "flip", "cut", "rise", "stretch", "hot"}
# The part of a stretchable picture that is stretched, with room for resampling on either side.
STRETCH_ROOM = 6


def numbers(text):
    return [float(part) for part in text.replace("x", ",").split(",")]


def pair(text):
    values = numbers(text)
    return values[0], values[-1]


def sides(text):
    """As in skins: all, horizontal and vertical, or left, top, right and bottom."""
    values = numbers(text)
    if len(values) not in (1, 2, 4):
        raise ValueError(f'"{text}" is not one, two or four numbers')
    return values * (4 // len(values))


def padding_of(layer):
    """A shadow makes its own room."""
    return sides(layer.options.get("pad", layer.options.get("shadow", "0")))


def logical_size(picture):
    if picture.size != "auto":
        return pair(picture.size)
    rim = max(max(padding_of(layer)) + float(layer.options.get("shadow", 0))
              + max(*sides(layer.options.get("radius", "0")), float(layer.options.get("line", 1)))
              for layer in picture.layers)
    return (2 * math.ceil(rim) + STRETCH_ROOM,) * 2


def whole(value):
    return math.floor(value + 0.5)


@dataclass
class Box:
    x: float
    y: float
    width: float
    height: float

    @property
    def center(self):
        return self.x + self.width / 2, self.y + self.height / 2

    @property
    def side(self):
        return min(self.width, self.height)

    def inset(self, left, top, right, bottom):
        return Box(self.x + left, self.y + top,
                   self.width - left - right, self.height - top - bottom)

    def attributes(self):
        return f'x="{self.x}" y="{self.y}" width="{self.width}" height="{self.height}"'

    def outline(self, radii):
        """A path with the corner radii top left, top right, bottom right and bottom left."""
        a, b, c, d = (max(0, min(radius, self.side / 2)) for radius in radii)
        right, bottom = self.x + self.width, self.y + self.height
        return (f"M{self.x + a} {self.y}H{right - b}a{b} {b} 0 0 1 {b} {b}"
                f"V{bottom - c}a{c} {c} 0 0 1 {-c} {c}H{self.x + d}a{d} {d} 0 0 1 {-d} {-d}"
                f"V{self.y + a}a{a} {a} 0 0 1 {a} {-a}Z")


class Painter:
    """Paints one picture at one scale. Each `draw_*` method is a kind of layer: its positional
    parameters are the layer's words, and its keyword parameters the layer's own options."""

    def __init__(self, picture, art, scale, name):
        self._picture = picture
        self._art = art
        self._scale = scale
        self._name = name
        self._definitions = []
        self.bounds = Box(0, 0, *(max(1, whole(side * scale)) for side in logical_size(picture)))

    def paint(self):
        content = ""
        for layer in self._picture.layers:
            box = self._place(layer)
            shape = self._adorn(self._draw(layer, box), layer.options, box)
            if "cut" in layer.options:
                content = self._cut(content, shape, float(layer.options["cut"]) * self._scale)
            content += shape
        return f"<defs>{''.join(self._definitions)}</defs>{content}"

    def draw_empty(self, box):
        return ""

    def draw_icon(self, box, name, color="text", *, bold="0"):
        view_box, content = self._art.icon(name)
        ink = self._art.color(color)
        return (f'<svg {box.attributes()} viewBox="{view_box}" overflow="visible" color="{ink}" '
                f'stroke="{ink}" stroke-width="{float(bold)}" stroke-linejoin="round">'
                f"{content}</svg>")

    def draw_svg(self, box, name, color="text"):
        view_box, content = self._art.drawing(name)
        return (f'<svg {box.attributes()} viewBox="{view_box}" color="{self._art.color(color)}">'
                f"{content}</svg>")

    def draw_box(self, box, fill="none", *, radius="0", border=None, line="1", shadow=None,
                 shade="black/18", dash=None):
        radii = [box.side] * 4 if radius == "round" else [r * self._scale for r in sides(radius)]
        shape = f'<path d="{box.outline(radii)}" fill="{self._fill(fill)}"/>'
        if shadow:
            shape = self._shadow(box, radii, float(shadow) * self._scale, shade) + shape
        if border:
            width = self._line(line)
            outline = box.inset(*[width / 2] * 4).outline([r - width / 2 for r in radii])
            dashes = f'stroke-dasharray="{float(dash) * self._scale}"' if dash else ""
            shape += (f'<path d="{outline}" fill="none" stroke="{self._art.color(border)}" '
                      f'stroke-width="{width}" {dashes}/>')
        return shape

    def draw_disc(self, box, fill="none", *, border=None, line="1", shadow=None, shade="black/18"):
        return self.draw_box(box, fill, radius="round", border=border, line=line, shadow=shadow,
                             shade=shade)

    def draw_arrow(self, box, direction, fill, *, border=None):
        if direction not in TURNS:
            raise ValueError(f'unknown direction "{direction}"')
        base, height = box.width / 2, box.height / 2
        if direction in ("left", "right"):
            base, height = height, base
        stroke = f'stroke="{self._art.color(border or "none")}" stroke-width="{self._line(1)}"'
        path = (f"M{-base} {height}L{-base / 5} {-height * 0.6}Q0 {-height} {base / 5} "
                f"{-height * 0.6}L{base} {height}")
        return (f'<path d="{path}" fill="{self._art.color(fill)}" {stroke} '
                f'transform="translate{box.center} rotate({TURNS[direction]})"/>')

    def draw_slash(self, box, color="danger", *, line=None):
        width = float(line) * self._scale if line else box.side / 12
        ends = box.inset(*[box.side / 8] * 4)
        return (f'<path d="M{ends.x} {ends.y}l{ends.width} {ends.height}" stroke-linecap="round" '
                f'stroke="{self._art.color(color)}" stroke-width="{width}"/>')

    def draw_text(self, box, text, color="text", *, font=None, weight="600"):
        size = float(font) * self._scale if font else box.height * 0.7
        x, y = box.center
        return (f'<text x="{x}" y="{whole(y + size * 0.36)}" text-anchor="middle" '
                f'font-size="{size}" font-family="Inter, Noto Sans CJK SC" font-weight="{weight}" '
                f'fill="{self._art.color(color)}">{escape(text)}</text>')

    def draw_emoji(self, box, emoji):
        return f'<image {box.attributes()} href="emoji:{emoji}"/>'

    def draw_spinner(self, box, color="accent", *, turns="1", line=None):
        width = float(line) * self._scale if line else max(box.side / 11, 2 * self._scale)
        radius = (box.side - width) / 2
        ink = self._art.color(color)
        ring = f'r="{radius}" fill="none" stroke="{ink}" stroke-width="{width}"'
        angle = 360 * float(turns) * self._picture.frame / self._picture.frames - 90
        return (f'<g transform="translate{box.center} rotate({angle})">'
                f'<circle {ring} opacity="0.2"/><circle {ring} stroke-linecap="round" '
                f'stroke-dasharray="{2 * radius} {9 * radius}"/></g>')

    def draw_spokes(self, box, color="text-secondary"):
        count = 12
        head = self._picture.frame * count // self._picture.frames
        spokes = "".join(
            f'<path d="M0 {-box.side * 0.26}V{-box.side * 0.45}" '
            f'opacity="{1 - 0.075 * behind:.2f}" '
            f'transform="rotate({(head - behind) * 360 / count})"/>' for behind in range(count))
        return (f'<g transform="translate{box.center}" stroke="{self._art.color(color)}" '
                f'stroke-width="{box.side * 0.085}" stroke-linecap="round">{spokes}</g>')

    def _draw(self, layer, box):
        draw = getattr(self, f"draw_{layer.kind}", None)
        if not draw:
            raise ValueError(f'unknown kind of layer "{layer.kind}"')
        own = {name: value for name, value in layer.options.items() if name not in COMMON_OPTIONS}
        try:
            inspect.signature(draw).bind(box, *layer.arguments, **own)
        except TypeError as error:
            raise ValueError(f"{layer.kind}: {error}") from None
        return draw(box, *layer.arguments, **own)

    def _place(self, layer):
        room = self.bounds.inset(*(whole(side * self._scale) for side in padding_of(layer)))
        if "size" not in layer.options:
            return room
        width, height = (whole(side * self._scale) for side in pair(layer.options["size"]))
        at = layer.options.get("at", "center")
        if "," in at:
            x, y = (whole(offset * self._scale) for offset in pair(at))
            return Box(room.x + x, room.y + y, width, height)
        edges = set(at.split("-"))
        if not edges <= {"left", "top", "right", "bottom", "center"}:
            raise ValueError(f'unknown place "{at}"')
        across = 0 if "left" in edges else 1 if "right" in edges else 0.5
        down = 0 if "top" in edges else 1 if "bottom" in edges else 0.5
        return Box(room.x + (room.width - width) * across, room.y + (room.height - height) * down,
                   width, height)

    def _adorn(self, shape, options, box):
        x, y = box.center
        if "flip" in options:
            shape = f'<g transform="matrix(-1 0 0 1 {2 * x} 0)">{shape}</g>'
        if "rotate" in options:
            shape = f'<g transform="rotate({float(options["rotate"])} {x} {y})">{shape}</g>'
        if "rise" in options:
            level = self._picture.frame / max(self._picture.frames - 1, 1)
            low, high = pair(options["rise"] or "0,100")
            risen = box.inset(0, box.height * (1 - (low + (high - low) * level) / 100), 0, 0)
            clip = self._define("clipPath", "", f"<rect {risen.attributes()}/>")
            shape = f'<g clip-path="{clip}">{shape}</g>' if level else ""
        return f'<g opacity="{float(options.get("opacity", 1))}">{shape}</g>'

    def _cut(self, content, shape, gap):
        """Erases `content` under `shape` and within `gap` of it."""
        steps = 16
        black = self._define("filter", self._region("filterUnits"),
                             f'<feColorMatrix values="{"0 " * 18}1 0"/>')
        stamp = self._define("g", "", shape)[len("url("):-1]
        stamps = "".join(
            f'<use href="{stamp}" x="{gap * math.cos(angle):.2f}" y="{gap * math.sin(angle):.2f}"/>'
            for angle in (2 * math.pi * step / steps for step in range(steps)))
        mask = self._define("mask", self._region("maskUnits"),
                            f'<rect {self.bounds.attributes()} fill="white"/>'
                            f'<g filter="{black}">{stamps}{shape}</g>')
        return f'<g mask="{mask}">{content}</g>'

    def _shadow(self, box, radii, reach, shade):
        """Lies outside the box only, so that a translucent fill stays clean."""
        blur = self._define("filter", self._region("filterUnits"),
                            f'<feGaussianBlur stdDeviation="{reach * 0.32}"/>')
        outside = self._define(
            "clipPath", "",
            f'<path clip-rule="evenodd" d="{self.bounds.outline([0] * 4)}{box.outline(radii)}"/>')
        return (f'<g clip-path="{outside}"><g filter="{blur}"><path d="{box.outline(radii)}" '
                f'fill="{self._art.color(shade)}" transform="translate(0 {reach * 0.2})"/></g></g>')

    def _fill(self, text):
        """A colour, or a gradient: "a..b" runs downwards and "a>b" to the right."""
        for separator, end in (("..", 'x2="0" y2="1"'), (">", 'x2="1" y2="0"')):
            if separator in text:
                first, last = (self._art.color(color) for color in text.split(separator))
                return self._define(
                    "linearGradient", end,
                    f'<stop stop-color="{first}"/><stop offset="1" stop-color="{last}"/>')
        return self._art.color(text)

    def _line(self, width):
        return max(1, math.floor(float(width) * self._scale))

    def _region(self, units):
        return f'{units}="userSpaceOnUse" {self.bounds.attributes()}'

    def _define(self, tag, attributes, content):
        name = f"{self._name}-{len(self._definitions)}"
        self._definitions.append(f'<{tag} id="{name}" {attributes}>{content}</{tag}>')
        return f"url(#{name})"
