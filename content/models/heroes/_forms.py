"""Soft, finely divided forms. Heroes fill half the screen in the menus, where the kit's default facets would show."""

import numpy as np
from kit import *


def blob(half, colour, square=3.0, sides=10, rings=None):
    """Between a ball (`square` 2) and a box (6), centred on the origin; `half` is its reach along each axis."""
    def inflate(x, y, z):
        stretch = np.sqrt(x * x + y * y + z * z) / (abs(x) ** square + abs(y) ** square
                                                    + abs(z) ** square) ** (1 / square)
        return x * stretch, y * stretch, z * stretch

    return ball(1, colour, sides=sides, rings=rings).warp(inflate).scale(*half)


def pill(start, end, radii, colour, sides=8):
    return tube([start, end], radii, colour, sides=sides)


def hoop(radius, thickness, colour, sides=12):
    return ring(radius, thickness, colour, sides=sides, tube_sides=4)


def lens(radius, glass, rim, depth=3, sides=8):
    """A glowing round glass in a rim, facing forward."""
    housing = lathe([(radius * 1.3, 0), (radius * 1.3, depth), (radius, depth), (radius, depth * 0.6)], rim, sides=sides)
    return (housing + dome((radius, radius * 0.3, radius), glass, sides=sides).glow().at(y=depth * 0.6)).aim(FORWARD)


def canister(radius, height, colour, cap):
    """An upright gas bottle standing on the origin."""
    return lathe([(0, 0, cap), (radius * 0.8, 0.3), (radius, radius * 0.6, colour),
                  (radius, height - radius * 0.8, cap),
                  (radius * 0.7, height - radius * 0.2), (0, height)], sides=10)


def star(radius, points=5, inner=0.45):
    angles = np.arange(2 * points) * np.pi / points
    radii = np.where(np.arange(2 * points) % 2, inner, 1) * radius
    return np.stack([radii * np.sin(angles), radii * np.cos(angles)], -1)


# Outlines about 10 high, for badges and decals.
CHEVRON = [(0, 2.6), (5, -0.6), (5, -3), (0, 0.2), (-5, -3), (-5, -0.6)]
BOLT = [(-0.5, 5), (3, 5), (1, 1.2), (3.4, 1.2), (-1.8, -5.4), (-0.5, -0.8), (-3, -0.8)]
FLAME = [(0, 5.5), (2, 1.5), (3, 2.6), (4, -2), (2, -4.6), (-2, -4.6), (-4, -2), (-2.6, 2), (-1.4, 0.8)]
SHIELD = [(0, 5), (4.4, 3.6), (4, -1.6), (0, -5.2), (-4, -1.6), (-4.4, 3.6)]
