"""The basic shapes. Edges come bevelled, and round things choose their number of sides from their size."""

import itertools
import math

import numpy as np

from kit.shape import COLOUR, COLUMNS, NORMAL, POSITION, TINT, Shape, join, rgba
from kit.space import curve, shortest_turn, unit, vector

WHITE = "#FFFFFF"
# Bevels are a little brighter than faces, like the worn edges of a toy.
BEVEL_TINT = 1.12
# A profile that turns by more than this many degrees has a hard edge there.
CREASE = 50
THICK_TUBE = 8


def triangles(positions, colour=WHITE, normals=None, tint=1.0):
    """A shape from an array (triangle, corner, xyz). Given normals, each triangle is made to face their way."""
    positions = np.asarray(positions, float)
    corners = np.zeros((len(positions), 3, COLUMNS))
    corners[..., POSITION], corners[..., COLOUR], corners[..., TINT] = positions, rgba(colour), tint
    facing = Shape(corners).face_normals()
    corners[..., NORMAL] = unit(facing[:, None] if normals is None else normals)
    backward = (corners[..., NORMAL].sum(1) * facing).sum(-1) < 0
    corners[backward] = corners[backward, ::-1]
    return Shape(corners[np.linalg.norm(facing, axis=-1) > 1e-9])


def _skin(rings, normals, colour, tint=1.0):
    """The surface through closed rings of points (ring, point, xyz)."""
    def faces(grid):
        following = np.roll(grid, -1, 1)
        a, b, c, d = grid[:-1], following[:-1], following[1:], grid[1:]
        return np.stack([a, b, c, a, c, d], 2).reshape(-1, 3, 3)

    return triangles(faces(np.asarray(rings)), colour, faces(np.asarray(normals)), tint)


def _sides_for(radius):
    return int(np.clip(2 * round(1.6 + math.sqrt(radius) * 0.8), 4, 24))


def _edge_normals(points, closed):
    """For each edge of a flat line, the normals at its two ends: shared where the line turns gently."""
    edges = (np.roll(points, -1, 0) - points)[:None if closed else -1]
    # Longer edges weigh more, so that a face stays flat right up to its bevel.
    weighted = np.stack([edges[:, 1], -edges[:, 0]], -1)
    ends = []
    for shift, open_end in ((1, 0), (-1, -1)):
        neighbour = np.roll(weighted, shift, 0)
        smooth = (unit(weighted) * unit(neighbour)).sum(-1) > math.cos(math.radians(CREASE))
        smooth[open_end] &= closed
        ends.append(unit(weighted + neighbour * smooth[:, None]))
    return np.stack(ends, 1)


def _spun(profile, sides):
    angles = (np.arange(sides) + 0.5) * math.tau / sides
    radii, heights = profile[:, :1], profile[:, 1:]
    return np.stack([radii * np.sin(angles), heights + 0 * angles, radii * np.cos(angles)], -1)


def lathe(profile, colour=WHITE, sides=None, smooth=0, bevels=()):
    """Spins (radius, y) points, bottom to top, round the y axis; a radius of 0 closes an end.

    A point may have a third item: the colour from there on. `smooth` rounds each span into so many pieces.
    """
    colours = list(itertools.accumulate(profile, lambda last, p: p[2] if len(p) > 2 else last, initial=colour))[1:]
    points = np.array([point[:2] for point in profile], float)
    if smooth:
        points = np.maximum(curve(points, smooth), (0, -np.inf))
    sides = sides or _sides_for(points[:, 0].max())
    normals = _edge_normals(points, closed=False)
    return join(_skin(_spun(points[span:span + 2], sides), _spun(normals[span], sides), colours[span // (smooth or 1)],
                      BEVEL_TINT if span in bevels else 1) for span in range(len(points) - 1))


def cylinder(radius, height, colour=WHITE, top=None, bevel=None, sides=None):
    """Stands on the origin; `top` is the radius of its upper end. Thin ones have no bevel unless asked."""
    top = radius if top is None else top
    if bevel is None:
        bevel = min(top * 0.18, height * 0.25, 3) if min(radius, top) >= 5 else 0
    if not bevel:
        return lathe([(0, 0), (radius, 0), (top, height), (0, height)], colour, sides)
    return lathe([(0, 0), (radius, 0), (top + (radius - top) * bevel / height, height - bevel), (top - bevel, height),
                  (0, height)], colour, sides, bevels=(2,))


def cone(radius, height, colour=WHITE, sides=None):
    return lathe([(0, 0), (radius, 0), (0, height)], colour, sides)


def disc(radius, colour=WHITE, hole=0, sides=None):
    """Flat, seen from above only."""
    return lathe([(radius, 0), (hole, 0)], colour, sides)


def rod(start, end, radius, colour=WHITE, top=None, bevel=None, sides=None):
    """A cylinder from one point to another."""
    along = vector(end) - vector(start)
    return cylinder(radius, np.linalg.norm(along), colour, top, bevel, sides).aim(along).at(start)


def spike(base, tip, radius, colour=WHITE, sides=None):
    """A cone from one point to another, open at its base."""
    along = vector(tip) - vector(base)
    return lathe([(radius, 0), (0, np.linalg.norm(along))], colour, sides).aim(along).at(base)


def _globe(size, colour, sides, rings, lowest_latitude):
    radii = vector(size)
    # Fewer than six sides make a diamond of a small ball.
    sides = sides or max(6, _sides_for(radii.mean()))
    bands = rings or max(2, round(sides * (90 - lowest_latitude) / 320))
    latitudes = np.radians(np.linspace(lowest_latitude, 90, bands + 1))
    points = _spun(np.stack([np.cos(latitudes).round(12), np.sin(latitudes)], -1), sides)
    return _skin(points, points, colour).scale(radii)


def ball(radius, colour=WHITE, sides=None, rings=None):
    """Centred on the origin; `radius` is one number or (x, y, z). `rings` counts the bands from pole to pole, by
    default as many as keep them about as tall as the `sides` are wide; a flat ball needs fewer."""
    return _globe(radius, colour, sides, rings, -90)


def dome(radius, colour=WHITE, sides=None, rings=None):
    """The upper half of a ball, open below."""
    return _globe(radius, colour, sides, rings, 0)


def ring(radius, thickness, colour=WHITE, sides=None, tube_sides=None):
    """A torus lying flat; `thickness` is the radius of its tube."""
    angles = np.linspace(0, math.tau, (tube_sides or _sides_for(thickness * 0.6)) + 1)
    circle = np.stack([np.cos(angles), np.sin(angles)], -1)
    sides = sides or _sides_for(radius + thickness)
    return _skin(_spun(circle * thickness + (radius, 0), sides), _spun(circle, sides), colour)


def tube(points, radius, colour=WHITE, smooth=2, sides=None):
    """A hose with round ends through points. `radius` is one number, or several spread along it (0 makes a tip)."""
    points, radius = np.asarray(points, float), np.atleast_1d(radius)
    radii = np.interp(np.linspace(0, 1, len(points)), np.linspace(0, 1, len(radius)), radius)
    path = np.column_stack([points, radii])
    if smooth > 1 and len(points) > 2:
        path = curve(path, smooth)
    centres, radii = path[:, :3], np.maximum(path[:, 3], 0)
    tangents = unit(np.gradient(centres, axis=0))
    slopes = np.gradient(radii) / np.linalg.norm(np.gradient(centres, axis=0), axis=-1)

    # Each ring is the one before it turned the shortest way, so the tube never twists.
    circle, facing = _spun(np.array([[1.0, 0.0]]), sides or _sides_for(radii.max()))[0], (0, 1, 0)
    rings, normals = [], []
    for centre, tangent, size, slope in zip(centres, tangents, radii, slopes):
        circle, facing = circle @ shortest_turn(facing, tangent).T, tangent
        rings.append(centre + circle * size)
        normals.append(circle - tangent * slope)
    caps = [_cap(rings[end], normals[end], centres[end], tangents[end] * sign, radii[end], colour)
            for end, sign in ((0, -1), (-1, 1))]
    return join(_skin(rings, normals, colour), caps)


def _cap(rim, rim_normals, centre, outward, radius, colour):
    """Rounds off the end of a tube; a thick one needs a second ring to look round."""
    shares, bulge = ((0, 0.5, 1), 0.9) if radius >= THICK_TUBE else ((0, 1), 0.6)
    angles = np.array(shares)[:, None, None] * math.pi / 2
    across, along = np.cos(angles), outward * np.sin(angles)
    return _skin(centre + (rim - centre) * across + along * bulge * radius, rim_normals * across + along, colour)


def box(size, colour=WHITE, bevel=None):
    """Centred on the origin; `size` is (width, height, depth). Thin ones have no bevel unless asked."""
    half = vector(size) / 2
    if bevel is None:
        bevel = min(half.min() * 0.36, 3.5) if half.min() >= 2 else 0
    bevel = min(bevel, half.min())
    axes = np.eye(3)

    def polygon(points, tint):
        """Each point is a corner of the box (its signs) and the axis of the face that it lies on."""
        signs, faces = np.array([point[0] for point in points]), axes[[point[1] for point in points]]
        fan = [[0, 1, 2], [0, 2, 3]][:len(points) - 2]
        return (signs * (half - bevel * (1 - faces)))[fan], (signs * faces)[fan], np.full((len(fan), 3), tint)

    polygons = [polygon([(signs, axis) for axis in range(3)], BEVEL_TINT)
                for signs in itertools.product((-1, 1), repeat=3)]
    for u, v, w in ((0, 1, 2), (1, 2, 0), (2, 0, 1)):
        for a in (-1, 1):
            square = ((-1, -1), (-1, 1), (1, 1), (1, -1))
            polygons.append(polygon([(np.roll((a, b, c), u), u) for b, c in square], 1))
            polygons += [polygon([(np.roll((a, b, c), u), face) for c, face in ((-1, u), (1, u), (1, v), (-1, v))],
                                 BEVEL_TINT) for b in (-1, 1)]
    positions, normals, tints = map(np.concatenate, zip(*polygons))
    return triangles(positions, colour, normals, tints)


def slab(outline, thickness, colour=WHITE, plane="front", bevel=None, smooth=0):
    """An outline given thickness, centred on its plane. Its points are (x, y) seen from the "front", (z, y) from the
    "side" or (x, z) from the "top". `smooth` rounds each edge of the outline into so many pieces."""
    points = curve(outline, smooth, closed=True) if smooth else np.asarray(outline, float)
    if np.cross(points, np.roll(points, -1, 0)).sum() < 0:
        points = points[::-1]
    if bevel is None:
        bevel = min(thickness * 0.22, 2.5) if thickness >= 5 else 0
    following = np.roll(points, -1, 0)
    outward = unit(following - points)[:, ::-1] * (1, -1)
    mitre = unit(outward + np.roll(outward, 1, 0))
    inner = points - mitre * bevel / np.maximum((mitre * outward).sum(-1, keepdims=True), 0.5)

    def lifted(flat, z):
        return np.concatenate([flat, np.full((*flat.shape[:-1], 1), z)], -1)

    def strip(lower, upper):
        return np.concatenate([lower, upper], 1)[:, [0, 1, 3, 0, 3, 2]].reshape(-1, 3, 3)

    edges, inner_edges = np.stack([points, following], 1), np.stack([inner, np.roll(inner, -1, 0)], 1)
    side_normals, shoulder = lifted(_edge_normals(points, closed=True), 0), thickness / 2 - bevel
    wall = triangles(strip(lifted(edges, -shoulder), lifted(edges, shoulder)), colour,
                     strip(side_normals, side_normals))
    face = triangles(lifted(inner[_ears(points)], thickness / 2), colour, (0, 0, 1))
    face += triangles(strip(lifted(edges, shoulder), lifted(inner_edges, thickness / 2)), colour,
                      strip(side_normals, lifted(edges * 0, 1)), BEVEL_TINT)
    turn = {"front": {}, "side": {"y": -90}, "top": {"x": 90}}[plane]
    return join(wall, face, face.scale(1, 1, -1)).turn(**turn)


def _ears(points):
    """Triangles, as indices, that fill a counter-clockwise outline."""
    def turn(a, b, c):
        (ax, ay), (bx, by), (cx, cy) = points[a], points[b], points[c]
        return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)

    def is_ear(a, b, c):
        return turn(a, b, c) >= -1e-9 and not any(
            min(turn(a, b, p), turn(b, c, p)) > 1e-9 and turn(c, a, p) > -1e-9 for p in left if p not in (a, b, c))

    points, left, found = points.tolist(), list(range(len(points))), []
    while len(left) > 2:
        corners = zip(left[-1:] + left, left, left[1:] + left[:1])
        ear = next((corner for corner in corners if is_ear(*corner)), None)
        if ear is None:
            raise ValueError("the outline of a slab crosses itself")
        found.append(ear)
        left.remove(ear[1])
    return np.array(found)


def hull(points, colour=WHITE, mirror=False):
    """The faceted convex body round some points (and their left twins): armour plates, crystals, rocks."""
    from scipy.spatial import ConvexHull

    points = np.asarray(points, float)
    if mirror:
        points = np.concatenate([points, points * (-1, 1, 1)])
    body = ConvexHull(points)
    return triangles(points[body.simplices], colour, body.equations[:, None, :3])
