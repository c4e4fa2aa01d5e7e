"""Regions of space, for `Shape.paint` and `Shape.cut`. They combine with &, | and ~."""

import math

import numpy as np

from kit.space import FORWARD, RIGHT, UP, polar, unit, vector


class Region:
    """`contains(points)` tests points. `borders(points)` lists the signed fields along whose zeros a shape with those
    points has to be split for the region's edge to be crisp."""

    def __init__(self, contains, borders):
        self.contains = contains
        self.borders = borders

    def __and__(self, other):
        return Region(lambda p: self.contains(p) & other.contains(p), lambda p: self.borders(p) + other.borders(p))

    def __or__(self, other):
        return ~(~self & ~other)

    def __invert__(self):
        return Region(lambda p: ~self.contains(p), self.borders)


def as_region(where):
    """A region as it is, or the one where a function of (x, y, z) is positive."""
    return where if isinstance(where, Region) else _positive(lambda p: where(p[..., 0], p[..., 1], p[..., 2]))


def _positive(field):
    return Region(lambda p: field(p) > 0, lambda p: [field])


def _plane(direction, distance):
    normal = unit(direction)
    return lambda p: p @ normal - distance


def above(y):
    return _positive(_plane(UP, y))


def below(y):
    return ~above(y)


def ahead(z):
    return _positive(_plane(FORWARD, z))


def behind(z):
    return ~ahead(z)


def right_of(x):
    return _positive(_plane(RIGHT, x))


def band(direction, start, end):
    return _positive(_plane(direction, start)) & ~_positive(_plane(direction, end))


def near(centre, radius):
    """A ball. It is only as round as the shape is finely divided; see `Shape.refine`."""
    return _positive(lambda p: radius - np.linalg.norm(p - vector(centre), axis=-1))


def stripes(direction, width, offset=0):
    """Every other slice across a direction."""
    height = _plane(direction, offset)

    def borders(points):
        first, last = math.ceil(height(points).min() / width), math.floor(height(points).max() / width)
        return [_plane(direction, offset + index * width) for index in range(first, last + 1)]

    return Region(lambda p: np.floor(height(p) / width) % 2 == 0, borders)


def sectors(count):
    """`count` wedges round the y axis, with as many gaps, like a beach ball."""
    return Region(lambda p: np.floor(np.arctan2(p[..., 0], p[..., 2]) * count / math.pi) % 2 == 0,
                  lambda p: [_plane(polar(1, 90 + 180 * index / count), 0) for index in range(count)])
