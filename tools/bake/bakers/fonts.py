"""content/fonts/<name>.toml -> bitmapFonts/<name>.xml and .png, cut for the way the game lays text out.

The game draws glyphs at half size, side by side with a fixed gap, and ignores their offsets and advances. So a glyph is
cropped to its ink, and widened again by however much of its side bearings that gap does not supply.
"""

import tomllib
from dataclasses import dataclass
from xml.etree import ElementTree

from PIL import Image, ImageDraw, ImageFont

from imaging.packing import pack
from imaging.pictures import encode
from pipeline import sources
from pipeline.job import BakeError, Job, run_tool

CHARACTERS = [chr(code) for code in range(ord("!"), ord("~") + 1)] + list("™©×°·–—‘’“”…")
GAP_PIXELS = 4
SPACE_PIXELS_PER_ADVANCE = 1.2
# Labels are centred on this share of the line height, measured from the top.
MIDDLE_OF_CAPITALS = 0.6
OVERSAMPLING = 4
PADDING = 3


@dataclass
class Glyph:
    character: str
    coverage: Image.Image
    top: int
    advance: int


def plan():
    yield [Job(build_font, path) for path in sources.find("fonts/*.toml")]


def build_font(source):
    style = tomllib.loads(sources.read_text(source))
    face = ImageFont.truetype(_find_typeface(style["typeface"]), style["size"] * OVERSAMPLING)
    capital_height = -face.getbbox("H", anchor="ls")[1] / OVERSAMPLING
    baseline = round(MIDDLE_OF_CAPITALS * style["line_height"] + capital_height / 2)
    space = Glyph(" ", Image.new("L", (1, 1)), 0, round(style["space"] / SPACE_PIXELS_PER_ADVANCE))
    glyphs = [space] + [_cut(face, character, baseline, style["embolden"]) for character in CHARACTERS]

    corners, size = pack([(glyph.coverage.width + 2 * PADDING, glyph.coverage.height + 2 * PADDING)
                          for glyph in glyphs])
    corners = [(x + PADDING, y + PADDING) for x, y in corners]
    coverage = Image.new("L", size)
    for glyph, corner in zip(glyphs, corners):
        coverage.paste(glyph.coverage, corner)
    sheet = Image.new("RGBA", size, "white")
    sheet.putalpha(coverage)
    return {f"bitmapFonts/{source.stem}.png": encode(sheet),
            f"bitmapFonts/{source.stem}.xml": _describe(source.stem, style["line_height"], size, glyphs, corners)}


def _find_typeface(pattern):
    files = sorted(run_tool("fc-list", "--format", "%{file}\n", pattern).decode().splitlines())
    if not files:
        raise BakeError(f'the typeface "{pattern}" is not installed (see packages.txt)')
    return files[0]


def _cut(face, character, baseline, embolden):
    em = face.size
    canvas = Image.new("L", (3 * em, 3 * em))
    ImageDraw.Draw(canvas).text((em, 2 * em), character, 255, face, anchor="ls",
                                stroke_width=round(embolden * OVERSAMPLING))
    left, top, right, bottom = canvas.getbbox()
    advance = face.getlength(character)

    supplied = GAP_PIXELS * OVERSAMPLING / 2
    left, right = min(left, em + supplied), max(right, em + advance - supplied)
    width = round((right - left) / OVERSAMPLING + 0.25)
    left = round((left + right - width * OVERSAMPLING) / 2)
    # Rows are cut on whole pixels from the baseline, with a clear one above and below for the filter to fade into.
    top, bottom = top // OVERSAMPLING - 1, -(-bottom // OVERSAMPLING) + 1
    cut = canvas.crop((left, top * OVERSAMPLING, left + width * OVERSAMPLING, bottom * OVERSAMPLING))
    return Glyph(character, cut.reduce(OVERSAMPLING), baseline + top - 2 * em // OVERSAMPLING, width + GAP_PIXELS)


def _describe(name, line_height, size, glyphs, corners):
    def add(parent, tag, **values):
        return ElementTree.SubElement(parent, tag, {key: str(value) for key, value in values.items()})

    font = ElementTree.Element("font")
    add(font, "common", lineHeight=line_height, scaleW=size[0], scaleH=size[1])
    add(add(font, "pages"), "page", id=0, file=f"{name}.png")
    characters = add(font, "chars", count=len(glyphs))
    for glyph, (x, y) in zip(glyphs, corners):
        add(characters, "char", id=ord(glyph.character), x=x, y=y, width=glyph.coverage.width,
            height=glyph.coverage.height, xoffset=0, yoffset=glyph.top, xadvance=glyph.advance)
    ElementTree.indent(font)
    return ElementTree.tostring(font)
