"""What props and landmarks share. Scenery is a little duller than the units that walk past it."""

import numpy as np
from kit import *
from kit.shape import NORMAL
from models._creatures import FURNACE, MAW, bone, cannon, chimney, spot
from palette import *

ROCK = mix(SLATE, DRIFTWOOD, 0.22)
GRASS = mix(KELP, SAND, 0.22)
OLD_BRASS = mix(BRASS, WOOD, 0.22)
PLANK = mix(WOOD, DRIFTWOOD, 0.35)
SANDSTONE = mix(SAND, WET_SAND, 0.55)
CRAG = mix(DUSK, SLATE, 0.5)
GRAVESTONE = mix(SLATE, BONE, 0.3)
DEAD_WOOD = mix(MUD, WOOD, 0.35)
OLD_BONE = mix(BONE, MUD, 0.14)
LICHEN = mix(MOSS, ROT, 0.45)
LAMPLIGHT = "#FFDD7A"


def post(radius, height, colour, top=None, sides=6):
    """The cheapest upright: no bevel and no underside."""
    top = radius if top is None else top
    return lathe([(radius, 0), (top, height), (0, height)], colour, sides)


def block(size, colour, bevel=None):
    """A box that stands on the origin."""
    return box(size, colour, bevel).at(y=size[1] / 2)


def boulder(size, colour, seed, top=None):
    """A weathered stone of radii `size`, sunk a little: darker at its foot, paler on top, and crusted with `top`.

    It keeps the corners of a hull of random points, which fix how far it reaches, and is shaded round through them
    so that it reads as a worn stone, not as a cut gem."""
    random = np.random.RandomState(seed)
    points = np.array(scatter(22, -0.45)) + random.uniform(-0.2, 0.2, (22, 3))
    points[:, 1] = np.clip(points[:, 1] + 0.3, -0.03, 1.08)
    stone = rounded(hull(points * size, colour).refine(max(size) * 0.9))
    height = max(points[:, 1].max() * size[1], 1)
    stone = stone.fade(lighter(colour, 0.16), height * 0.35, height).fade(darker(colour, 0.2), height * 0.3, 0)
    crust = top or lighter(colour, 0.12)
    return stone.paint(crust, lambda x, y, z: y - height * (0.8 + 0.06 * np.sin(x * 0.05 + seed) * np.cos(z * 0.06)))


def rounded(shape):
    """Shades a shape smoothly through every corner that its faces share."""
    positions = shape.positions.reshape(-1, 3)
    keys = np.unique(positions.round(3), axis=0, return_inverse=True)[1].reshape(-1)
    areas = np.repeat(shape.face_normals(), 3, axis=0)
    summed = np.zeros((keys.max() + 1, 3))
    np.add.at(summed, keys, areas)
    lengths = np.linalg.norm(summed, axis=1, keepdims=True)
    normals = (summed / np.maximum(lengths, 1e-9))[keys].reshape(-1, 3, 3)
    return shape.replaced(NORMAL, normals)


def fitted(shape, radius, height, depth):
    """Stretched until it reaches as far, as high and as deep as the levels that stand it were laid out for."""
    for _ in range(8):
        points = shape.positions.reshape(-1, 3)
        reach, top, front = np.hypot(points[:, 0], points[:, 2]).max(), points[:, 1].max(), np.abs(points[:, 2]).max()
        shape = shape.scale(radius / reach, height / top, depth / front)
    return shape


def stack(radius, height, colour, turf, seed):
    """A column of layered rock under an overhanging cap."""
    shades = (darker(colour, 0.12), colour, lighter(colour, 0.1))
    profile = [(radius * 1.08, -4, shades[0]), (radius * 0.94, height * 0.3, shades[2]),
               (radius, height * 0.36, shades[1]), (radius * 0.86, height * 0.64, shades[2]),
               (radius * 0.92, height * 0.7, shades[1]), (radius * 0.84, height - 16, darker(turf, 0.15)),
               (radius * 0.95, height - 14), (radius * 0.92, height - 3, turf), (radius * 0.7, height + 3),
               (0, height + 6)]
    return lathe(profile, sides=7).turn(y=seed * 37).noisy(radius * 0.08, radius * 1.1, seed).faceted()


def leaf(length, width, colour, droop=90, rise=30):
    """A folded frond from the origin along +z, seen from both sides."""
    rows = []
    for share, breadth in ((0, 0.12), (0.35, 0.95), (0.7, 0.8), (1, 0)):
        rows.append([(-width * breadth, share * length, width * breadth * 0.45), (0, share * length, 0)])
    faces = [face for (a, b), (c, d) in zip(rows, rows[1:]) for face in ((a, b, d), (a, d, c))]
    half = triangles(faces, colour, (0, 0, -1)).faceted()
    whole = (half + half.flip().paint(darker(colour, 0.1))).fade(lighter(colour, 0.3), length * 0.3, length * 1.5)
    return whole.two_sided().bend(droop).turn(x=rise)


def tuft(count, height, colour, radius=3.5, spread=0.6):
    blades = [spike(way * (9, 0, 9), (way * (spread, 0, spread) + (0, 0.55 + way[1] * 0.45, 0)) * height, radius,
                    colour, 3) for way in scatter(count, 0.1)]
    return join(blades).fade(lighter(colour, 0.4), 0, height * 1.2)


def canopy(radius, colour, seed, lumps=3):
    """Foliage: lumps that overlap on a softly shaded ball, in shade underneath and sunlit on top."""
    squash = np.array((1, 0.72, 1))
    crown = ball(radius * squash, colour, sides=8).noisy(radius * 0.13, radius * 0.8, seed)
    headings = seed * 47 + np.arange(lumps) * 360 / max(lumps, 1)
    knobs = [ball(radius * 0.42 * squash, mix(colour, lighter(colour, 0.2), share), sides=6)
             .noisy(radius * 0.05, radius * 0.4, seed + index).at(*polar(radius * 0.52, heading, radius * 0.28))
             for index, (heading, share) in enumerate(zip(headings, np.linspace(0, 1, lumps)))]
    return (join(crown, knobs).fade(darker(colour, 0.18), radius * 0.1, -radius * 0.6)
            .fade(lighter(colour, 0.3), radius * 0.05, radius * 0.75))


def screw(radius, height, colour, pitch):
    """An upright shank with a spiral thread."""
    steps = np.arange(round(height / pitch * 8) + 1) / 8
    ridge = [[polar(radius * reach, step * 360, step * pitch + lift * pitch) for step in steps]
             for reach, lift in ((0.85, -0.3), (1.55, 0), (0.85, 0.3))]
    faces = [face for lower, upper in zip(ridge, ridge[1:]) for a, b, c, d in zip(lower, lower[1:], upper[1:], upper)
             for face in ((a, b, c), (a, c, d))]
    return triangles(faces, lighter(colour, 0.1)) + post(radius, height + pitch * 0.3, darker(colour, 0.15), sides=8)


def branches(start, direction, length, radius, depth, colour, random, tip=None):
    """A crooked limb that forks `depth` times; `tip` is put on the end of each twig."""
    start, direction = np.array(start, float), direction / np.linalg.norm(direction)
    end = start + direction * length
    middle = between(start, end) + random.uniform(-0.13, 0.13, 3) * length
    shapes = [tube([start, middle, end], [radius, radius * (0.7 if depth or tip else 0.1)],
                   colour, smooth=1, sides=5 if radius > 9 else 4)]
    heading = random.uniform(0, 360)
    for side in (0, 180) if depth else ():
        way = direction * 0.75 + polar(0.72, heading + side + random.uniform(-30, 30), 0.15)
        shapes.append(branches(end, way, length * random.uniform(0.62, 0.82), radius * 0.68, depth - 1, colour, random,
                               tip))
    return join(shapes, [tip.at(end)] if tip and not depth else [])


def roots(radius, colour, count=4):
    return tube([(0, radius * 1.6, radius * 0.3), (0, radius * 0.4, radius * 1.2),
                 (0, -2, radius * 2.6)], [radius * 0.6, radius * 0.45, 1], colour, 1, 4).around(count, start=20)


def cask(radius, height, colour=PLANK, hoops=IRON):
    return lathe([(radius * 0.82, 0, colour), (radius * 0.95, height * 0.18, hoops), (radius, height * 0.3, colour),
                  (radius, height * 0.7, hoops), (radius * 0.95, height * 0.82, colour), (radius * 0.82, height),
                  (radius * 0.7, height, lighter(colour, 0.15)), (0, height - 3)], sides=8)


def packing_case(side, colour=PLANK, frame=WOOD):
    batten = side * 0.15
    edge = box((side + 2, batten, batten), frame, bevel=0).at(0, (side - batten) / 2 + 1, (side - batten) / 2 + 1)
    upright = box((batten, side, batten), frame, bevel=0).at((side - batten) / 2 + 1.2, 0, (side - batten) / 2 + 1.2)
    brace = box((side * 1.2, batten * 0.8, side + 1), frame, bevel=0).turn(z=45)
    return join(box(side - 2, colour, bevel=0), edge.around(4), upright.around(4), brace).at(y=side / 2)


def lantern(size, light=LAMPLIGHT, metal=IRON):
    """Stands on the origin."""
    return lathe([(0, 0, metal), (size * 0.7, 0), (size * 0.7, size * 0.3), (size, size * 1.8),
                  (size * 1.05, size * 1.8), (0, size * 2.5)], sides=4).faceted().glow(light, band(UP, size * 0.3,
                                                                                                   size * 1.79))


def window(width, height, light=LAMPLIGHT, frame=WOOD):
    """Faces forward."""
    bars = box((width, 2.5, 7), frame, bevel=0) + box((2.5, height, 7), frame, bevel=0)
    return box((width + 8, height + 8, 5), frame, bevel=0) + box((width, height, 6), light, bevel=0).glow() + bars


def doorway(width, height, colour=INK, depth=8):
    """A round-topped door that stands on the origin and faces forward."""
    top = [(point[0], point[2] + height - width / 2) for point in arc(width / 2, 90, -90, 6)]
    return slab([(-width / 2, 0), (width / 2, 0), *top], depth, colour, bevel=0)


def gabled_roof(width, rise, length, colour):
    """Its eaves are at y = 0 and its ridge runs along z."""
    half = width / 2
    shell = slab([(-half, 0), (0, rise), (half, 0), (half - 5, -9), (0, rise - 13), (5 - half, -9)], length,
                 colour, bevel=0)
    courses, tiles = stripes(UP, rise / 4 + 0.1), stripes(FORWARD, length / 7 + 0.1)
    return (shell.paint(darker(colour, 0.2), courses).paint(darker(colour, 0.34), courses & tiles)
            .paint(lighter(colour, 0.12), ~courses & ~tiles).paint(lighter(colour, 0.3), above(rise * 0.9)))


def battlements(radius, colour, count=8):
    return block((radius * 0.42, radius * 0.34, radius * 0.24), colour, 0).at(z=radius * 0.88).around(count)


def pennant(height, colour, length=54):
    cloth = slab([(0, 0), (length, -8), (length * 0.75, -16), (length, -26), (0, -32)], 2, colour)
    return post(2.4, height, WOOD, sides=4) + ball(4.5, OLD_BRASS, sides=5).at(y=height) + cloth.at(y=height - 5)


def cranium(size, colour=OLD_BONE, eyes=None):
    """A skull about `size` in radius that rests on the origin and looks forward and up."""
    sides = 8 if size < 40 else 16
    socket = ball((0.3, 0.32, 0.16), INK, sides=sides // 2 + 2).turn(-14, 22).at(0.4, 0.82, 0.8)
    if eyes:
        socket += ball(0.11, eyes, sides=6).glow().at(0.42, 0.84, 0.93)
    face = join(box((1.05, 0.5, 0.8), colour, bevel=0.1).at(0, 0.42, 0.56),
                hull([(0, 0.66, 1), (0.12, 0.42, 1), (0, 0.5, 0.8)], INK, mirror=True),
                box((0.17, 0.26, 0.14), lighter(colour, 0.4), bevel=0).row(5, x=0.2).at(0, 0.1, 0.88))
    return join(ball((1, 0.88, 1), colour, sides=sides).at(y=0.88), socket.mirror(), face).turn(x=-14).scale(size)


def toadstool(radius, height, cap, spots=None, glowing=False):
    stem = lathe([(radius * 0.36, 0), (radius * 0.22, height * 0.4), (radius * 0.26, height * 0.85)], OLD_BONE, sides=6
                 if radius < 60 else 12)
    hat = lathe([(0, radius * 0.06, darker(OLD_BONE, 0.3)), (radius, 0, cap), (radius * 0.9, radius * 0.3),
                 (radius * 0.52, radius * 0.58), (0, radius * 0.66)], sides=8 if radius < 30 else 12 if radius < 100
                else 20).fade(lighter(cap, 0.2), 0, radius)
    if spots:
        dots = hat.studs(spot(radius * 0.15, spots, 0.15), scatter(4 if radius < 30 else 9, 0.3), (0, 0, 0))
        hat += dots.glow() if glowing else dots
    return stem + hat.at(y=height - radius * 0.66)


def flame(size, colour=FIRE):
    return (lathe([(0, 0), (size * 0.4, size * 0.25), (size * 0.26, size * 0.6), (0, size * 1.3)], LAMPLIGHT, sides=5)
            .fade(colour, 0, size).glow())


def candle(height, colour=SICKLY_GREEN):
    return post(5.5, height, OLD_BONE, 4.6) + flame(13, colour).at(y=height)


def fan_shell(radius, colour, rib):
    """A scallop lying hollow side down, with its hinge on the origin."""
    rim = [polar(radius * (1 if index % 2 else 0.92), -70 + index * 14, radius * (0.07 if index % 2 else 0))
           for index in range(11)]
    crest = [point * 0.55 + (0, radius * 0.2, 0) for point in rim]
    strips = [triangles([((0, 2, 0), c, d), (c, a, b), (c, b, d)], rib if index % 2 else colour, UP).faceted()
              for index, (a, b, c, d) in enumerate(zip(rim, rim[1:], crest, crest[1:]))]
    return join(strips,
                box((radius * 0.6, radius * 0.1, radius * 0.24), colour, bevel=0).at(0, radius * 0.05, radius * 0.06))


def whorl(radius, height, colour, stripe):
    """An upright spiral shell."""
    turns = [index / 6 for index in range(22)]
    shrink = [0.66 ** turn for turn in turns]
    points = [polar(radius * 0.42 * size, turn * 360, radius * 0.4 + (1 - size) * height)
              for turn, size in zip(turns, shrink)]
    coil = tube(points, [radius * 0.62 * size for size in shrink], colour, smooth=1, sides=6 if radius < 50 else 8)
    return (coil.fade(stripe, radius * 0.5, height * 1.1)
            + cone(radius * 0.2, height * 0.3, stripe, 5).at(y=points[-1][1]))


def rib(span, height, radius, colour=OLD_BONE):
    """The right-hand half of an arch."""
    points = [(span * 0.8, -4, 0), (span, height * 0.4, 0), (span * 0.7, height * 0.82, 0), (span * 0.14, height, 0)]
    return tube(points, [radius, radius, radius * 0.7, radius * 0.1], colour, sides=5)


def molar(size, colour=BONE):
    cusp = ball((0.5, 0.46, 0.5), colour, sides=6).at(0.3, 1.45, 0.3)
    return ((lathe([(0.5, 0), (0.62, 0.5), (0.82, 1.1), (0.7, 1.5), (0, 1.55)], colour, sides=8) + cusp.around(4))
            .fade(KHAKI, 0.9, -0.4).scale(size))


def feeler(height, radius, colour, suckers):
    """A tentacle that rises from the origin and curls forward."""
    points = np.array([(0, -0.03, 0), (0, 0.3, -0.1), (0, 0.62, -0.06), (0, 0.92, 0.08), (0, 0.98, 0.3),
                       (0, 0.82, 0.36)]) * height
    arm = (tube(points, [radius, radius * 0.8, radius * 0.55, radius * 0.12], colour, sides=7)
           .fade(lighter(colour, 0.25), 0, height))
    cups = [spot(radius * (0.44 - share * 0.3), suckers, 0.5).aim(FORWARD)
            .at(arm.cut(ahead(height * 0.14) & above(height * 0.7)).project([(0, height * share, 0)], FORWARD)[0])
            for share in (0.14, 0.28, 0.42, 0.55, 0.67)]
    return arm + cups
