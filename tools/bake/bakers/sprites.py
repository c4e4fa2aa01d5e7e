"""content/sprites/<sheet>/ -> spritesheets/<sheet>.xml and .png, with a twin "@2x" at double resolution."""

import re
from xml.etree import ElementTree

import numpy as np
from PIL import Image

from imaging.packing import pack
from imaging.pictures import bleed, decode, encode, pictures_of, to_image
from pipeline import CONTENT, sources
from pipeline.job import BakeError, Job

FOLDER = CONTENT / "sprites"
# Each sprite's edge is repeated this far outward, so that filtering never reaches a neighbour.
PADDING = 2
# Sheets for effects on the battlefield are never loaded at double resolution.
SINGLE_RESOLUTION_PREFIX = "gp_"


def plan():
    scripts = sources.find("sprites/*/**/*.py")
    listings = yield [Job(list_sprites, script, private=True) for script in scripts]
    sprites = [(path, path.stem) for path in sources.find("sprites/*/**/*.svg")]
    sprites += [(script, name) for script, names in zip(scripts, listings) for name in names]
    _check_names(sprites)

    drawings = yield [Job(draw, source, name, private=True) for source, name in sprites]
    sheets = {}
    for (source, name), drawing in zip(sprites, drawings):
        sheet = _sheet_of(source)
        for scale in (1,) if sheet.startswith(SINGLE_RESOLUTION_PREFIX) else (1, 2):
            sheets.setdefault((sheet, scale), []).append((name, drawing[f"{scale}x"]))
    yield [Job(build_sheet, FOLDER / sheet, scale, sorted(members)) for (sheet, scale), members in sheets.items()]


def _sheet_of(source):
    return source.relative_to(FOLDER).parts[0]


def _check_names(sprites):
    """Unloading a sheet forgets its names, and an animation takes every "base_..." of its sheet for a frame."""
    animations = {(_sheet_of(source), name[:-6]) for source, name in sprites if name.endswith("_f0001")}
    owners = {}
    for source, name in sprites:
        base, separator, rest = name.partition("_")
        is_frame = re.fullmatch(r"f\d{4}", rest)
        registered = name.removesuffix("_f0001")
        if registered in owners:
            reason = f"the sprite {registered} is also in {sources.label(owners[registered])}"
        elif name.endswith("_f0001") and not is_frame:
            reason = f"the name of the animation {registered} must not contain _"
        elif separator and not is_frame and (_sheet_of(source), base) in animations:
            reason = f"{name} would be taken for a frame of the animation {base}"
        else:
            owners[registered] = source
            continue
        raise BakeError(f"{sources.label(source)}: error: {reason}")


def list_sprites(script):
    return dict.fromkeys(pictures_of(script, "SPRITES"), b"")


def draw(source, name):
    double = to_image(pictures_of(source, "SPRITES")[name], zoom=2)
    if double.width % 2 or double.height % 2:
        raise BakeError(f"{double.width / 2} x {double.height / 2} is not a whole number of interface units")
    return {"1x": encode(bleed(double.reduce(2))), "2x": encode(bleed(double))}


def build_sheet(folder, scale, sprites):
    images = [np.asarray(decode(blob.read())) for _, blob in sprites]
    corners, (width, height) = pack([(image.shape[1] // scale + 2 * PADDING, image.shape[0] // scale + 2 * PADDING)
                                     for image in images])
    sheet_name = folder.name + ("@2x" if scale == 2 else "")
    pixels = np.zeros((height * scale, width * scale, 4), np.uint8)
    atlas = ElementTree.Element("TextureAtlas", imagePath=f"{sheet_name}.png")
    margin = PADDING * scale
    for (name, _), image, corner in zip(sprites, images, corners):
        x, y = corner[0] * scale, corner[1] * scale
        padded = np.pad(image, ((margin, margin), (margin, margin), (0, 0)), mode="edge")
        pixels[y:y + padded.shape[0], x:x + padded.shape[1]] = padded
        ElementTree.SubElement(atlas, "SubTexture", name=name, x=str(x + margin), y=str(y + margin),
                               width=str(image.shape[1]), height=str(image.shape[0]))
    ElementTree.indent(atlas)
    return {f"spritesheets/{sheet_name}.xml": ElementTree.tostring(atlas),
            f"spritesheets/{sheet_name}.png": encode(Image.fromarray(pixels))}
