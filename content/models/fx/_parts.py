"""Building blocks for things made of light."""

import numpy as np
from kit import *
from palette import *


def unshaded(m):
    m.occlusion, m.grounded = 0, False


def gradient(stops, sides):
    """Spins (radius, y, colour) stops round the y axis, blending from each to the next."""
    def between_stops(low, high):
        # Built one unit tall so that `fade` can run along it, whatever its real slope.
        band_ = lathe([(low[0], 0), (high[0], 1)], low[2], sides).fade(high[2], 0, 1)
        return band_.scale(1, high[1] - low[1] or 0.001, 1).at(y=low[1])

    return join(between_stops(low, high) for low, high in zip(stops, stops[1:]))


def flame(length, radius, colour, core=WHITE):
    """A tongue along +y with a bright heart."""
    outer = gradient([(0, 0, colour), (radius, length * 0.3, colour), (0, length, faded(colour, 0.5))], 6)
    return outer + gradient([(0, 0, core), (radius * 0.6, length * 0.22, core), (0, length * 0.62, core)], 6)


def wrapped(shape):
    """Texture coordinates for a ball or dome: u once round it, v from pole to pole."""
    def coordinates(x, y, z):
        u = np.arctan2(x, z) / (2 * np.pi)
        middle = np.arctan2(x.mean(-1, keepdims=True), z.mean(-1, keepdims=True)) / (2 * np.pi)
        # Each triangle stays on its own side of the seam, and a pole takes its triangle's heading.
        u = np.where(np.hypot(x, z) < 1e-3, middle, u + np.round(middle - u))
        return u + 0.5, np.arctan2(np.hypot(x, z), y) / (np.pi / 2)

    return shape.mapped(coordinates)
