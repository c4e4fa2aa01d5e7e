"""Pictures of each level's ground for the menus: a strip behind its row in level select, and a larger view for
its briefing. Both are cut from the painted ground, so they show the roads, water and landing pad the player meets."""

import io
from pathlib import Path

import numpy as np
from PIL import Image

from bakers.sprites import build_sheet
from imaging.pictures import encode
from pipeline import ROOT, sources

STRIP_SHEET = "ui_mapStrips"
#: The strip behind a level's row, in interface units; it is scaled to the row's width.
STRIP_SIZE = (300, 40)
#: The briefing's view of a map, in interface units.
VIEW_SIZE = (320, 120)
#: A strip lies under the row's world icon and stars on its left, so it fades in from there.
STRIP_OPACITY = ((0.0, 0.0), (0.04, 0.3), (0.3, 0.45), (0.55, 1.0), (0.97, 1.0), (1.0, 0.0))
#: How much of the view the painted ground keeps toward its corners, for a picture that sits in a frame.
VIEW_VIGNETTE = 0.35


def strip_name(level):
    return f"gMapStrip{level[0].upper()}{level[1:]}"


def view_name(level):
    return f"gMapView{level[0].upper()}{level[1:]}"


class _Picture:
    """What a sheet's packer reads as a sprite."""

    def __init__(self, image):
        self._png = encode(image)

    def read(self):
        return self._png


def _level(script):
    return sources.load_script(script).level


def _band(script, ground, size):
    """A band of the map across its whole width, of the picture's shape, over the middle and the landing pad."""
    image = Image.open(io.BytesIO(ground.read())).convert("RGB")
    level = _level(script)
    half_width, half_depth = (float(value) for value in level.grid.half_size)
    band_depth = min(2 * half_width * size[1] / size[0], 2 * half_depth)
    middle = np.clip(0.5 * float(level.hq[1]), band_depth / 2 - half_depth, half_depth - band_depth / 2)
    # The picture's first row is the far edge of the map.
    top = (half_depth - middle - band_depth / 2) / (2 * half_depth) * image.height
    bottom = top + band_depth / (2 * half_depth) * image.height
    return image.crop((0, round(top), image.width, round(bottom)))


def _with_opacity(image, opacity):
    pixels = np.asarray(image.convert("RGBA")).copy()
    pixels[..., 3] = np.clip(opacity * 255, 0, 255).astype(np.uint8)
    return Image.fromarray(pixels)


def _strip(script, ground, scale):
    width, height = STRIP_SIZE[0] * scale, STRIP_SIZE[1] * scale
    band = _band(script, ground, STRIP_SIZE).resize((width, height), Image.LANCZOS)
    stops, values = zip(*STRIP_OPACITY)
    across = np.interp(np.linspace(0, 1, width), stops, values)
    down = np.interp(np.linspace(0, 1, height), (0, 0.08, 0.92, 1), (0, 1, 1, 0))
    return _with_opacity(band, np.outer(down, across))


def _view(script, ground, scale):
    width, height = VIEW_SIZE[0] * scale, VIEW_SIZE[1] * scale
    band = _band(script, ground, VIEW_SIZE).resize((width, height), Image.LANCZOS)
    x, y = np.meshgrid(np.linspace(-1, 1, width), np.linspace(-1, 1, height))
    shade = 1 - VIEW_VIGNETTE * np.clip(np.hypot(x, y) - 0.6, 0, None) ** 2
    pixels = np.asarray(band, float) * shade[..., None]
    return Image.fromarray(pixels.round().astype(np.uint8)).convert("RGBA")


def strip_sheet(folder, scale, grounds):
    """One sheet of all the strips, which level select loads while it is open. A ground is a level's label and
    the blob of its painted picture."""
    sprites = sorted((strip_name(Path(label).stem), _Picture(_strip(ROOT / label, ground, scale)))
                     for label, ground in grounds)
    return build_sheet(Path(STRIP_SHEET), scale, sprites)


def view_sheet(script, ground):
    """A sheet of one level's view, at both resolutions, which its briefing loads."""
    folder = Path(f"ui_map_{script.stem}")
    files = {}
    for scale in (1, 2):
        files |= build_sheet(folder, scale, [(view_name(script.stem), _Picture(_view(script, ground, scale)))])
    return files
