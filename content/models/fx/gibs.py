"""What is left of things. Hundreds fly at once, so each has a few dozen triangles."""

import math
import random

import numpy as np

from kit import *
from palette import *


# What is left of a thing is duller than the thing: the bright paint is for whatever still stands and fights.
SOOT = "#5E5560"


def dull(colour, share=0.38):
    return darker(mix(colour, SOOT, share), 0.15)


def chunk(outside, inside, size, seed, flat=0.55):
    """A faceted lump broken off a body: its skin on top and behind, what was under it on the broken faces."""
    dice = np.random.default_rng(seed)

    def ring(count, reach, height):
        heading = np.sort(dice.uniform(0, math.tau, count))
        spread = dice.uniform(0.7, 1.0, count) * reach * size
        return np.stack([np.cos(heading) * spread, dice.uniform(0.8, 1.2, count) * height * size * flat,
                         np.sin(heading) * spread], -1)

    body = hull(np.concatenate([ring(3, 0.6, 0.9), ring(5, 1.0, 0.1), ring(3, 0.7, -0.8)]), dull(outside))
    return body.paint(dull(inside, 0.2), ahead(size * 0.3) | below(-size * flat * 0.45))


def lump(colour, inside, size=8, seed=2):
    return chunk(colour, inside, size, seed, flat=0.7)


def drop(colour):
    return ball((5, 4, 6.5), dull(colour, 0.15), sides=6)


def bone():
    knob = ball(3, dull(BONE, 0.2), sides=4).at(x=1.8).mirror()
    return rod((0, 0, -8), (0, 0, 8), 1.9, dull(BONE, 0.2), sides=5) + knob.row(2, z=18)


def fishbone():
    ivory = dull(BONE, 0.2)
    rib = slab([(-5, -1), (0, 1.2), (5, -1), (0, -0.4)], 1.4, ivory, "top", bevel=0)
    return join(rod((0, 0, -10), (0, 0, 9), 1, ivory, sides=4), rib.row(3, z=4.4), fin(BONE, torn=False).scale(0.6).at(z=-11))


def fin(colour, torn=True):
    """Torn off at its root, where the flesh shows."""
    blade = slab([(0, 7), (9, -6), (4, -4), (0, -6), (-9, -7)], 3, dull(colour), "top", bevel=0)
    return blade + chunk(colour, MEAT, 3.2, 11).at(z=5) if torn else blade


def eyeball(iris):
    return ball(5.5, dull(WHITE, 0.25), sides=6).paint(dull(iris, 0.1), ahead(3.6))


def claw(colour):
    pincer = slab([(0, -10), (7, -3), (6, 10), (2, 1), (-1, 1), (-4, 8), (-7, -2)], 5, dull(colour), "top", bevel=1)
    return pincer.paint(dull(MEAT, 0.2), behind(-8))


def shell(colour, seed):
    """A piece of a carapace: curved, coloured outside and pale within."""
    return chunk(colour, PEARL, 9, seed, flat=0.32).warp(lambda x, y, z: (x, y - (x * x + z * z) * 0.025, z))


def plate(colour, seed, inside=None):
    return chunk(colour, inside or mix(colour, GRAPHITE, 0.5), 9, seed, flat=0.22)


def cog(colour):
    metal = dull(colour, 0.25)
    return cylinder(5.5, 3, metal, bevel=0, sides=6).at(y=-1.5) + box((15, 2.8, 3), metal, bevel=0).around(3)


def bolt():
    return (cylinder(4.2, 3, dull(STEEL), bevel=0, sides=6).at(y=3)
            + cylinder(2, 10, dull(CHROME), bevel=0, sides=4).at(y=-7))


def sweet(colour):
    wrapper = spike((0, 0, 10), (0, 0, 3), 4, dull(WHITE, 0.2), sides=4)
    return ball((4.5, 4.5, 6), dull(colour, 0.2), sides=6) + wrapper.around(2)


def casing(colour, tip):
    return lathe([(0, -4, colour), (1.9, -4), (1.9, 2.5, tip), (1.6, 4), (0, 4)], sides=5)


def leg(colour, tip):
    return (rod((0, 0, -9), (5, 0, 0), 2.6, dull(colour), sides=5)
            + spike((5, 0, 0), (0, 0, 11), 2.6, dull(tip), sides=5) + ball(2.8, dull(MEAT, 0.2), sides=4).at(z=-9))


GIBS = {
    "fish_chunk": lambda: lump(SEA_BLUE, MEAT),
    "fish_fin": lambda: fin(SEA_BLUE),
    "fish_bone": fishbone,
    "fish_eye": lambda: eyeball(INK),
    "fish_drop": lambda: drop(CRIMSON),
    "crab_claw": lambda: claw(CRIMSON),
    "crab_shell": lambda: shell(CORAL, 3),
    "crab_leg": lambda: leg(CORAL, CRIMSON),
    "brass_cog": lambda: cog(BRASS),
    "brass_plate": lambda: plate(BRASS, 7, COPPER),
    "meat_chunk": lambda: lump(MEAT, BLOOD, 8, 4),
    "meat_rot": lambda: lump(ROT, MEAT, 7, 6),
    "meat_bone": bone,
    "meat_eye": lambda: eyeball(SICKLY_GREEN),
    "meat_drop": lambda: drop(BLOOD),
    "slime_drop": lambda: drop(SICKLY_GREEN),
    "steel_cog": lambda: cog(STEEL),
    "steel_bolt": bolt,
    "steel_plate": lambda: plate(GRAPHITE, 9).paint(dull(HAZARD), ahead(3) & above(0)),
    "oil_drop": lambda: drop(DARK_METAL),
    "company_plate": lambda: plate(WARM_WHITE, 8, GUNMETAL).paint(dull(ORANGE), ahead(2) & above(0)),
    "sweet_red": lambda: sweet(RED),
    "sweet_teal": lambda: sweet(TEAL),
    "casing_impact": lambda: casing(GOLD, COPPER),
    "casing_energy": lambda: casing(STEEL, ENERGY),
}


# A body breaks into big chunks and small bits. Only the look is sized: each piece's box in templates/effects/gibs.xml
# stays as it was, since where debris comes down feeds back into the battle.
SIZES = {"fish_chunk": 1.25, "fish_fin": 0.8, "fish_eye": 0.7, "crab_claw": 1.3, "crab_leg": 0.85, "brass_cog": 0.7,
         "brass_plate": 1.2, "meat_chunk": 1.4, "meat_rot": 0.75, "meat_bone": 1.1, "meat_eye": 0.75, "steel_cog": 0.75,
         "steel_bolt": 0.8, "steel_plate": 1.3, "company_plate": 1.2}


@models({f"gib_{name}": (name, build) for name, build in GIBS.items()})
def gib(m, look):
    name, build = look
    m.occlusion, m.grounded = 0, False
    m.size = SIZES.get(name, 1)
    m.add(build())


STAINS = {"fish": darker(mix(CRIMSON, LEATHER, 0.3), 0.12), "meat": darker(mix(BLOOD, CRIMSON), 0.12), "slime": mix(SICKLY_GREEN, MOSS, 0.55), "oil": INK}


@models({f"stain_{name}{variant}": (name, colour, variant) for name, colour in STAINS.items() for variant in ("", "_b")})
def stain(m, look):
    """One splat that reads as one: a lobed blot, dark enough to see on the road, with a few drops flung clear of it.
    The ground takes only so many of them in one place, so they never run together into a wash."""
    name, colour, variant = look
    m.occlusion, m.grounded = 0, False
    m.size = 0.6
    dice = random.Random(name + variant)
    lobes = [(waves, dice.uniform(0.08, 0.2), dice.uniform(0, math.tau)) for waves in (2, 3, 5, 7)]
    rim = [polar(25 * (1 + sum(size * math.sin(waves * math.radians(heading) + phase) for waves, size, phase in lobes)), heading)
           for heading in range(0, 360, 12)]
    ink = faded(colour, 0.5)
    blot = triangles([[(0, 0, 0), rim[i - 1], rim[i]] for i in range(len(rim))], ink, UP)
    flung = [polar(dice.uniform(32, 48), dice.uniform(0, 360)) for _ in range(dice.randint(3, 5))]
    flecks = [disc(dice.uniform(2.5, 5), ink, sides=6).at(point) for point in flung]
    m.add(blot, feather(rim, ink, 1.12), *flecks)


def feather(rim, ink, spread):
    """A rim that fades out, so that the ground's picture, which is drawn without smoothing, shows no stepped edge."""
    outer = [np.array(point) * (spread, 1, spread) + (0, -1, 0) for point in rim]
    band = [face for i in range(len(rim)) for face in ([rim[i - 1], outer[i - 1], outer[i]], [rim[i - 1], outer[i], rim[i]])]
    return triangles(band, ink, UP).fade(faded(ink, 0), 0, -1).warp(lambda x, y, z: (x, y * 0, z))
