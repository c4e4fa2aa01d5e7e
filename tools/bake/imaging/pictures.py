"""Turns the things that a source may call a picture into RGBA images with straight alpha."""

import base64
import io
import re

import numpy as np
from PIL import Image

from pipeline import CONTENT, sources
from pipeline.job import BakeError, run_tool

_PALETTE_REFERENCE = re.compile(r"var\(--([\w-]+)\)")


def to_image(picture, zoom=1):
    """A picture is SVG text, a Pillow image, an array of values from 0 to 1, or a function that returns one of them."""
    if callable(picture):
        picture = picture()
    if isinstance(picture, str):
        svg = _PALETTE_REFERENCE.sub(_palette_colour, picture)
        picture = decode(run_tool("rsvg-convert", "--zoom", zoom, stdin=svg.encode()))
    elif isinstance(picture, np.ndarray):
        picture = Image.fromarray(np.rint(np.clip(picture, 0, 1) * 255).astype(np.uint8))
    elif not isinstance(picture, Image.Image):
        raise BakeError(f"a picture cannot be a {type(picture).__name__}")
    return picture.convert("RGBA")


def _palette_colour(reference):
    name = reference[1].upper().replace("-", "_")
    colour = getattr(sources.load_script(CONTENT / "palette.py"), name, None)
    if colour is None:
        raise BakeError(f"the palette has no colour {name}")
    return colour


def pictures_of(source, table):
    """The pictures of a source by name: an SVG file is one, and a script lists its own in the dictionary `table`."""
    if source.suffix == ".svg":
        return {source.stem: sources.read_text(source)}
    pictures = getattr(sources.load_script(source), table, None)
    if not isinstance(pictures, dict):
        raise BakeError(f"the script has no dictionary {table} (a helper's name starts with _)")
    return pictures


def bleed(image):
    """Gives clear pixels the colour of the nearest visible one, so that filtering draws no dark fringe."""
    from scipy import ndimage

    pixels = np.array(image)
    clear = pixels[..., 3] == 0
    if clear.any() and not clear.all():
        rows, columns = ndimage.distance_transform_edt(clear, return_distances=False, return_indices=True)
        pixels[..., :3] = pixels[rows, columns, :3]
    return Image.fromarray(pixels)


def encode(image):
    file = io.BytesIO()
    image.save(file, "PNG", compress_level=2)
    return file.getvalue()


def decode(png):
    return Image.open(io.BytesIO(png))


def svg_image(image, x, y, width, height):
    """An SVG element that shows an image: the way to put a render into a drawn frame."""
    data = base64.b64encode(encode(image)).decode()
    return f'<image x="{x}" y="{y}" width="{width}" height="{height}" href="data:image/png;base64,{data}"/>'
