"""Packs rectangles into a sheet."""

import numpy as np

from pipeline.job import BakeError

_WIDTHS = (128, 256, 512, 1024, 2048, 4096)


def pack(sizes):
    """Returns the top-left corner for each (width, height), and the size of the sheet, which is never tall."""
    area = sum(width * height for width, height in sizes)
    widest = max(width for width, _ in sizes)
    for side in _WIDTHS:
        if side >= widest and side * side >= area:
            corners, height = _drop_into(side, sizes)
            if height <= side:
                return corners, (side, height + -height % 4)
    raise BakeError(f"the pictures do not fit a sheet of {_WIDTHS[-1]} pixels square")


def _drop_into(side, sizes):
    """Tallest first, each rectangle goes to the place on the skyline where it lies nearest the top."""
    skyline = np.zeros(side, int)
    corners = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0])):
        width, height = sizes[index]
        steps = np.flatnonzero(np.diff(skyline, prepend=-1))
        y, x = min((int(skyline[x:x + width].max()), int(x)) for x in steps if x + width <= side)
        skyline[x:x + width] = y + height
        corners[index] = (x, y)
    return corners, int(skyline.max())
