"""What is left of things. Hundreds fly at once, so each has a few dozen triangles."""

import math
import random

import numpy as np

from kit import *
from palette import *


def lump(colour, inside, size=8):
    return ball((size, size * 0.7, size * 0.85), colour, sides=6).noisy(1, seed=2).paint(inside, ahead(size * 0.35))


def drop(colour):
    return ball((5, 4, 6.5), colour, sides=6)


def bone():
    knob = ball(3, BONE, sides=4).at(x=1.8).mirror()
    return rod((0, 0, -8), (0, 0, 8), 1.9, BONE, sides=5) + knob.row(2, z=18)


def fishbone():
    rib = slab([(-5, -1), (0, 1.2), (5, -1), (0, -0.4)], 1.4, BONE, "top", bevel=0)
    return join(rod((0, 0, -10), (0, 0, 9), 1, BONE, sides=4), rib.row(3, z=4.4), fin(BONE).scale(0.6).at(z=-11))


def fin(colour):
    return slab([(0, 7), (9, -7), (0, -3), (-9, -7)], 2, colour, "top", bevel=0)


def eyeball(iris):
    return ball(5.5, WHITE, sides=6).paint(iris, ahead(3.6))


def claw(colour):
    return slab([(0, -10), (7, -3), (6, 10), (2, 1), (-1, 1), (-4, 8), (-7, -2)], 5, colour, "top", bevel=0)


def shard(colour):
    return slab([(-8, -5), (2, -8), (9, 0), (3, 3), (0, 9)], 2.5, colour, "top", bevel=0)


def cog(colour):
    return cylinder(5.5, 3, colour, bevel=0, sides=6).at(y=-1.5) + box((15, 2.8, 3), colour, bevel=0).around(3)


def bolt():
    return cylinder(4.2, 3, STEEL, bevel=0, sides=6).at(y=3) + cylinder(2, 10, CHROME, bevel=0, sides=4).at(y=-7)


def sweet(colour):
    wrapper = spike((0, 0, 10), (0, 0, 3), 4, WHITE, sides=4)
    return ball((4.5, 4.5, 6), colour, sides=6) + wrapper.around(2)


def casing(colour, tip):
    return lathe([(0, -4, colour), (1.9, -4), (1.9, 2.5, tip), (1.6, 4), (0, 4)], sides=5)


GIBS = {
    "fish_chunk": lambda: lump(SEA_BLUE, MEAT),
    "fish_fin": lambda: fin(SEA_BLUE),
    "fish_bone": fishbone,
    "fish_eye": lambda: eyeball(INK),
    "fish_drop": lambda: drop(CRIMSON),
    "crab_claw": lambda: claw(CRIMSON),
    "crab_shell": lambda: shard(CORAL),
    "crab_leg": lambda: rod((0, 0, -9), (5, 0, 0), 2.4, CORAL, sides=4) + spike((5, 0, 0), (0, 0, 11), 2.4, CRIMSON, sides=4),
    "brass_cog": lambda: cog(BRASS),
    "brass_plate": lambda: shard(BRASS),
    "meat_chunk": lambda: lump(MEAT, BLOOD),
    "meat_rot": lambda: lump(ROT, MEAT, 7),
    "meat_bone": bone,
    "meat_eye": lambda: eyeball(SICKLY_GREEN),
    "meat_drop": lambda: drop(BLOOD),
    "slime_drop": lambda: drop(SICKLY_GREEN),
    "steel_cog": lambda: cog(STEEL),
    "steel_bolt": bolt,
    "steel_plate": lambda: hazard(shard(GRAPHITE), 4, (1, 0, 1)),
    "oil_drop": lambda: drop(DARK_METAL),
    "company_plate": lambda: shard(WARM_WHITE).paint(ORANGE, ahead(2)),
    "sweet_red": lambda: sweet(RED),
    "sweet_teal": lambda: sweet(TEAL),
    "casing_impact": lambda: casing(GOLD, COPPER),
    "casing_energy": lambda: casing(STEEL, ENERGY),
}


@models({f"gib_{name}": build for name, build in GIBS.items()})
def gib(m, build):
    m.occlusion, m.grounded = 0, False
    m.add(build())


STAINS = {"fish": darker(mix(CRIMSON, LEATHER, 0.3), 0.12), "meat": darker(mix(BLOOD, CRIMSON), 0.12), "slime": mix(SICKLY_GREEN, MOSS, 0.55), "oil": INK}


@models({f"stain_{name}": (name, colour) for name, colour in STAINS.items()})
def stain(m, look):
    """Faint, so that it takes many to darken the ground: a lobed blot with a few flecks thrown clear of it."""
    name, colour = look
    m.occlusion, m.grounded = 0, False
    m.size = 0.75
    dice = random.Random(name)
    lobes = [(waves, dice.uniform(0.07, 0.15), dice.uniform(0, math.tau)) for waves in (2, 3, 5, 7)]
    rim = [polar(25 * (1 + sum(size * math.sin(waves * math.radians(heading) + phase) for waves, size, phase in lobes)), heading)
           for heading in range(0, 360, 12)]
    ink = faded(colour, 0.17)
    blot = triangles([[(0, 0, 0), rim[i - 1], rim[i]] for i in range(len(rim))], ink, UP)
    flecks = [disc(dice.uniform(2, 4.5), ink, sides=6).at(polar(dice.uniform(34, 46), dice.uniform(0, 360))) for _ in range(4)]
    m.add(blot, feather(rim, ink, 1.22), *flecks)


def feather(rim, ink, spread):
    """A rim that fades out, so that the ground's picture, which is drawn without smoothing, shows no stepped edge."""
    outer = [np.array(point) * (spread, 1, spread) + (0, -1, 0) for point in rim]
    band = [face for i in range(len(rim)) for face in ([rim[i - 1], outer[i - 1], outer[i]], [rim[i - 1], outer[i], rim[i]])]
    return triangles(band, ink, UP).fade(faded(ink, 0), 0, -1).warp(lambda x, y, z: (x, y * 0, z))
