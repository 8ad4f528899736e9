"""Rasterises a picture at all its scales in one go, and writes the file formats."""

import base64
import io
import re
import struct
import subprocess
import zlib
from dataclasses import dataclass

from PIL import Image, ImageDraw, ImageFont

from .image_list import blame
from .layers import Painter, logical_size, pair, whole

VARIANTS = {"": 1, "@1.25x": 1.25, "@1.5x": 1.5, "@2x": 2}
ICON_SIZES = (32, 16, 20, 24, 40, 48, 64, 256)
CURSOR_SIZES = (32, 40, 48, 64)

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_FONT_SIZE = 109  # The only one that it has pictures for.
EMOJI_SIZE = (136, 128)
EMOJI_SQUARE = (4, 0, 132, 128)

PNG_HEADER_END = 33
STRETCHED_PIXELS = 2


@dataclass(frozen=True)
class Job:
    """Everything that decides a picture's bytes."""

    svg: str  # The scales, side by side.
    cells: tuple  # Left, top, right and bottom of each.
    format: str  # "png", "stretch", "icon" or "cursor".
    hot_spot: tuple  # Of a cursor, as fractions of its size.

    def suffixes(self):
        return [""] if self.format in ("icon", "cursor") else list(VARIANTS)


def make_job(picture, art):
    with blame(picture.place):
        options = picture.layers[0].options
        width, height = logical_size(picture)
        hot_x, hot_y = pair(options.get("hot", "0"))
        path = picture.path.lower()
        if "hot" in options:
            file_format, scales = "cursor", [size / width for size in CURSOR_SIZES]
        elif path.endswith(".ico"):
            file_format, scales = "icon", [size / width for size in ICON_SIZES]
        else:
            stretches = path.endswith(".gft") or "stretch" in options or picture.size == "auto"
            file_format, scales = "stretch" if stretches else "png", VARIANTS.values()
        return Job(*lay_out(picture, art, scales), file_format, (hot_x / width, hot_y / height))


def lay_out(picture, art, scales):
    parts = []
    cells = []
    left = 0
    for index, scale in enumerate(scales):
        painter = Painter(picture, art, scale, f"s{index}")
        width, height = painter.bounds.width, painter.bounds.height
        parts.append(f'<svg x="{left}" width="{width}" height="{height}">{painter.paint()}</svg>')
        cells.append((left, 0, left + width, height))
        left += width
    height = max(cell[3] for cell in cells)
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{left}" height="{height}">'
    return svg + "".join(parts) + "</svg>", tuple(cells)


def files(job):
    """The bytes of each of the picture's files, by suffix."""
    svg = re.sub(r'(?<=href=")emoji:([^"]*)', lambda match: emoji_uri(match[1]), job.svg)
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True)
    sheet = Image.open(io.BytesIO(png.stdout)).convert("RGBA")
    images = [sheet.crop(cell) for cell in job.cells]
    if job.format in ("icon", "cursor"):
        return {"": encode_icon(images, job.hot_spot if job.format == "cursor" else None)}
    encode = encode_stretchable if job.format == "stretch" else encode_png
    return {suffix: encode(image) for suffix, image in zip(VARIANTS, images)}


def emoji_uri(emoji):
    """rsvg-convert cannot draw colour fonts."""
    image = Image.new("RGBA", EMOJI_SIZE)
    font = ImageFont.truetype(EMOJI_FONT, EMOJI_FONT_SIZE)
    ImageDraw.Draw(image).text((0, 0), emoji, font=font, embedded_color=True)
    png = encode_png(image.crop(EMOJI_SQUARE))
    return "data:image/png;base64," + base64.b64encode(png).decode()


def encode_png(image):
    output = io.BytesIO()
    image.save(output, "PNG")
    return output.getvalue()


def encode_stretchable(image):
    """A PNG file whose first chunk after the header gives the rim that keeps its size."""
    across, down = (max(side - STRETCHED_PIXELS, 0) for side in image.size)
    rim = struct.pack(">4H", across // 2, down // 2, across - across // 2, down - down // 2)
    body = b"slCe" + rim
    chunk = struct.pack(">I", len(rim)) + body + struct.pack(">I", zlib.crc32(body))
    png = encode_png(image)
    return png[:PNG_HEADER_END] + chunk + png[PNG_HEADER_END:]


def encode_icon_entry(image):
    if image.width >= 256:
        return encode_png(image)
    # A bottom-up bitmap, followed by a mask of the clear pixels.
    header = struct.pack("<IiiHH24x", 40, image.width, 2 * image.height, 1, 32)
    clear = image.getchannel("A").point(lambda alpha: 255 * (alpha == 0)).convert("1")
    mask_stride = (image.width + 31) // 32 * 4
    return header + image.tobytes("raw", "BGRA", 0, -1) + clear.tobytes("raw", "1", mask_stride, -1)


def encode_icon(images, hot_spot):
    """An icon file; with a hot spot, a cursor file."""
    entries = [encode_icon_entry(image) for image in images]
    directory = struct.pack("<3H", 0, 2 if hot_spot else 1, len(images))
    offset = len(directory) + 16 * len(images)
    for image, entry in zip(images, entries):
        detail = [whole(a * b) for a, b in zip(hot_spot, image.size)] if hot_spot else (1, 32)
        directory += struct.pack("<2B2x2H2I", image.width % 256, image.height % 256, *detail,
                                 len(entry), offset)
        offset += len(entry)
    return directory + b"".join(entries)
