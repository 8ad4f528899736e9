"""The face that programs get from GDI for the interface's font: Inter, with the Chinese, Japanese
and Korean letters of Noto Sans CJK SC.

The client draws its own text in Inter, and DirectWrite takes each letter that Inter lacks from Noto
Sans CJK. GDI's rich edit, which the chat's text uses, shapes its runs with Uniscribe and draws the
glyphs of the run's face alone, which GDI's links between families do not reach. So the two are
made one face, in which the chat's text looks as the rest of the client's does.
"""

import logging
from pathlib import Path

from fontTools import subset
from fontTools.merge import Merger, Options
from fontTools.ttLib import TTFont
from fontTools.ttLib.scaleUpem import scale_upem

FAMILY = "Orvane Text"
FILE_NAME = "OrvaneText-Regular.otf"

_LATIN = Path("/usr/share/fonts/opentype/inter/Inter-Regular.otf")
_CJK = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
_CJK_SIMPLIFIED = 2  # Noto Sans CJK SC in the collection.
# What Inter lacks and Noto Sans CJK has: punctuation, kana, Hangul, ideographs and wide forms.
_CJK_RANGES = (
    (0x1100, 0x11FF), (0x2E80, 0x2FDF), (0x3000, 0x30FF), (0x3100, 0x31FF), (0x3200, 0x4DBF),
    (0x4E00, 0x9FFF), (0xA960, 0xA97F), (0xAC00, 0xD7FF), (0xF900, 0xFAFF), (0xFE10, 0xFE1F),
    (0xFE30, 0xFE4F), (0xFF00, 0xFFEF),
)
# Vertical writing and the layout of the other face do not survive the merge.
_CJK_ONLY_TABLES = ("VORG", "vhea", "vmtx", "BASE", "GSUB", "GPOS", "GDEF")


def make(folder):
    """Writes the face into `folder`, and answers its path."""
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # It notes every table it drops.
    latin = TTFont(_LATIN)
    cjk = _cjk_letters(latin["cmap"].getBestCmap(), latin["head"].unitsPerEm)
    letters = folder / "cjk-letters.otf"
    cjk.save(letters)
    try:
        merged = Merger(Options(drop_tables=list(_CJK_ONLY_TABLES))).merge([str(_LATIN), str(letters)])
    finally:
        letters.unlink()
    _cover_code_pages(merged, cjk)
    _keep_line_metrics(merged, latin)
    _rename(merged)
    path = folder / FILE_NAME
    merged.save(path)
    return path


def _cjk_letters(latin_letters, units_per_em):
    cjk = TTFont(_CJK, fontNumber=_CJK_SIMPLIFIED)
    wanted = [code for code in cjk.getBestCmap()
              if code not in latin_letters and any(a <= code <= b for a, b in _CJK_RANGES)]
    options = subset.Options()
    options.layout_features = []
    options.hinting = False
    options.desubroutinize = True
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=wanted)
    subsetter.subset(cjk)
    for tag in _CJK_ONLY_TABLES:
        if tag in cjk:
            del cjk[tag]
    scale_upem(cjk, units_per_em)
    return cjk


def _cover_code_pages(merged, cjk):
    """GDI chooses faces for a character set by the code pages and ranges that a face claims."""
    ours, theirs = merged["OS/2"], cjk["OS/2"]
    for field in ("ulUnicodeRange1", "ulUnicodeRange2", "ulUnicodeRange3", "ulUnicodeRange4",
                  "ulCodePageRange1", "ulCodePageRange2"):
        setattr(ours, field, getattr(ours, field) | getattr(theirs, field))


def _keep_line_metrics(merged, latin):
    """The lines keep Inter's height and baseline, as in the client's own text."""
    for table, fields in (("hhea", ("ascent", "descent", "lineGap")),
                          ("OS/2", ("sTypoAscender", "sTypoDescender", "sTypoLineGap",
                                    "usWinAscent", "usWinDescent"))):
        for field in fields:
            setattr(merged[table], field, getattr(latin[table], field))


def _rename(font):
    names = font["name"]
    for name_id in (16, 17, 21, 22):
        names.removeNames(nameID=name_id)
    postscript = FILE_NAME.removesuffix(".otf")
    for name_id, text in ((1, FAMILY), (2, "Regular"), (3, postscript), (4, FAMILY),
                          (6, postscript)):
        names.removeNames(nameID=name_id)
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    font["CFF "].cff.fontNames = [postscript]
