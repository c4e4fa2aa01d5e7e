"""Draws kit models into a labelled PNG, close up and at play size, without building the game.

    /usr/bin/python3 tools/bake/preview.py steamcrust 'towers/gatling*' -o sheet.png
"""

import argparse
import sys
from fnmatch import fnmatch

from pipeline import sources  # First: it makes content/ importable.

from PIL import Image, ImageDraw

from imaging.studio import render
from kit.library import build, builders_in, family_of

BATTLE_PITCH = 45
BATTLE_PIXELS_PER_UNIT = 0.7
BACKDROP, GROUND = "#39445C", "#B9AB86"
STRIP_HEIGHT = 120


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("patterns", nargs="+", help="a family, or <family>/<model or script> with wildcards")
    parser.add_argument("-o", "--out", required=True)
    parser.add_argument("--size", type=int, default=300, help="of a close-up, in pixels")
    parser.add_argument("--yaw", type=float, nargs="+", default=[35], help="a close-up from each of these sides")
    parser.add_argument("--pitch", type=float, default=25)
    parser.add_argument("--clip", help="show five moments of this clip")
    return parser.parse_args()


def find_models(pattern):
    family, _, wanted = pattern.rpartition("/") if "/" in pattern else (pattern, "", "*")
    return [(script, name) for script in sources.find(f"models/{family}/*.py") for name in builders_in(script)
            if fnmatch(name, wanted) or script.stem == wanted]


def draw_cell(shape, caption, yaw, options):
    cell = Image.new("RGBA", (options.size, options.size + STRIP_HEIGHT), BACKDROP)
    cell.alpha_composite(render(shape, (options.size, options.size), yaw, options.pitch, zoom=1))
    pen = ImageDraw.Draw(cell)
    pen.rectangle((0, options.size, *cell.size), GROUND)
    pen.text((4, 2), caption)
    for place, heading in enumerate((-70, 20, 140)):
        small = render(shape, (options.size // 3, STRIP_HEIGHT), heading, BATTLE_PITCH, zoom=1,
                       span=STRIP_HEIGHT / BATTLE_PIXELS_PER_UNIT)
        cell.alpha_composite(small, (place * options.size // 3, options.size))
    return cell


def draw_model(script, name, options):
    model = build(script, name)
    moments = [(options.clip, step / 5) for step in range(5)] if options.clip in model.clips else [(None, 0)]
    low, high = model.shape().bounds()
    size = " x ".join(f"{side:.0f}" for side in high - low)
    caption = f"{family_of(script)}/{name}\n{len(model.shape())} triangles, {size}"
    return [draw_cell(model.shape(*moment), caption, yaw, options) for moment in moments for yaw in options.yaw]


def main():
    options = parse_arguments()
    cells = [cell for pattern in options.patterns for found in find_models(pattern)
             for cell in draw_model(*found, options)]
    if not cells:
        sys.exit("No model matches.")
    columns = min(len(cells), max(1, 1540 // options.size))
    width, height = cells[0].width + 2, cells[0].height + 2
    sheet = Image.new("RGB", (columns * width, -(-len(cells) // columns) * height))
    for index, cell in enumerate(cells):
        sheet.paste(cell, (index % columns * width, index // columns * height))
    sheet.save(options.out)


main()
