"""Shows many pictures at once, each on a light and on a dark ground."""

import os

from PIL import Image, ImageDraw

GROUNDS = ("#F1F2F5", "#23252C")
SHEET_WIDTH = 1500
LARGEST = (360, 240)
GAP = 6
LABEL_HEIGHT = 14


def make_tile(folder, path):
    stem, extension = os.path.splitext(path)
    sharpest = folder / f"{stem}@2x{extension}"
    image = Image.open(sharpest if sharpest.exists() else folder / path).convert("RGBA")
    image.thumbnail(LARGEST)

    label = os.path.basename(stem)
    half = max(image.width + 2 * GAP, 3 * len(label) + GAP)
    tile = Image.new("RGBA", (2 * half, image.height + 2 * GAP + LABEL_HEIGHT), "white")
    draw = ImageDraw.Draw(tile)
    draw.text((0, 1), label.encode("ascii", "replace").decode(), fill="black")
    for index, ground in enumerate(GROUNDS):
        draw.rectangle((index * half, LABEL_HEIGHT, (index + 1) * half, tile.height), fill=ground)
        tile.alpha_composite(image, (index * half + (half - image.width) // 2, LABEL_HEIGHT + GAP))
    return tile


def write_contact_sheet(folder, paths, file):
    placed = []
    x = y = bottom = 0
    for path in paths:
        tile = make_tile(folder, path)
        if x + tile.width > SHEET_WIDTH:
            x, y = 0, bottom + GAP
        placed.append((tile, (x, y)))
        x, bottom = x + tile.width + GAP, max(bottom, y + tile.height)
    sheet = Image.new("RGB", (SHEET_WIDTH, bottom + GAP), "white")
    for tile, position in placed:
        sheet.paste(tile, position)
    sheet.save(file)
