"""Points, rotations and curves in game space: x right, y up, z forward, angles in degrees."""

import math

import numpy as np

RIGHT, UP, FORWARD = (1, 0, 0), (0, 1, 0), (0, 0, 1)
LEFT, DOWN, BACK = (-1, 0, 0), (0, -1, 0), (0, 0, -1)
GOLDEN_ANGLE = 137.508


def vector(value):
    """Three floats from a triple, or from one number for all three."""
    return np.zeros(3) + value


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def between(first, second, share=0.5):
    return vector(first) + (vector(second) - vector(first)) * share


def quaternion(angles):
    """(x, y, z, w) for Euler angles, applied z, x, y like the engine's. Takes arrays of triples too."""
    half = np.moveaxis(np.radians(angles) / 2, -1, 0)
    (sx, sy, sz), (cx, cy, cz) = np.sin(half), np.cos(half)
    return np.stack([cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
                     cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz], -1)


def compose(outer, inner):
    """The quaternion that turns by `inner` and then by `outer`."""
    a, s, b, t = outer[..., :3], outer[..., 3:], inner[..., :3], inner[..., 3:]
    return np.concatenate([s * b + t * a + np.cross(a, b), s * t - (a * b).sum(-1, keepdims=True)], -1)


def inverse(rotation):
    return rotation * (-1, -1, -1, 1)


def matrix_of(rotation):
    x, y, z, w = rotation
    return np.array([[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
                     [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
                     [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]])


def euler_matrix(x=0, y=0, z=0):
    return matrix_of(quaternion((x, y, z)))


def shortest_turn(start, end):
    """The matrix that turns one direction into another."""
    start, end = unit(start), unit(end)
    if start @ end < -0.999999:
        return matrix_of((*unit(np.cross(start, UP if abs(start[1]) < 0.9 else FORWARD)), 0))
    return matrix_of(unit((*np.cross(start, end), 1 + start @ end)))


def polar(radius, heading, y=0):
    """The point `radius` from the y axis; heading 0 is forward and 90 is right."""
    return np.array([radius * math.sin(math.radians(heading)), y, radius * math.cos(math.radians(heading))])


def arc(radius, start, end, count, y=0):
    """`count` points from one heading to another, both included."""
    return [polar(radius, heading, y) for heading in np.linspace(start, end, count)]


def scatter(count, low=-1.0, high=1.0):
    """Directions spread evenly over the belt of a sphere between two heights."""
    heights = high - (np.arange(count) + 0.5) * (high - low) / count
    return [polar(math.sqrt(1 - y * y), index * GOLDEN_ANGLE, y) for index, y in enumerate(heights)]


def curve(points, steps=3, closed=False):
    """A smooth curve through points of any dimension, with `steps` pieces from each to the next."""
    points = np.asarray(points, float)
    if closed:
        padded = np.concatenate([points[-1:], points, points[:2]])
    else:
        padded = np.concatenate([2 * points[:1] - points[1:2], points, 2 * points[-1:] - points[-2:-1]])
    a, b, c, d = (padded[start:len(padded) - 3 + start, None] for start in range(4))
    t = (np.arange(steps) / steps)[None, :, None]
    spans = b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
    spans = spans.reshape(-1, points.shape[1])
    return spans if closed else np.concatenate([spans, points[-1:]])
