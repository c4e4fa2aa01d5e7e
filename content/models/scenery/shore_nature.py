"""What grows on, and washes up on, the beaches of Steamcrust."""

import numpy as np
from kit import *
from models.scenery._parts import *
from palette import *


@models({"palm_a": (260, 46, 7), "palm_b": (300, 18, 8), "palm_c": (215, 84, 6)})
def palm(m, form):
    height, lean, fronds = form
    spine = [np.array((lean * share * share, height * share, 0)) for share in np.linspace(0, 1, 8)]
    trunk = [lathe([(11.5 - index * 0.6, -4), (15 - index * 0.8, np.linalg.norm(b - a)), (0, np.linalg.norm(b - a))],
                   PLANK if index % 2 else mix(PLANK, SAND, 0.25), sides=6).aim(b - a).at(a)
             for index, (a, b) in enumerate(zip(spine, spine[1:]))]
    crown = (leaf(135, 23, KELP, 85, 48).around(fronds) + leaf(100, 19, mix(KELP, GOLD, 0.22), 80, 14)
             .around(4, start=25) + ball(10, LEATHER, sides=5).at(0, -10, 15).around(3))
    m.add(trunk, crown.at(spine[-1]))


@models({"screw_tree_a": (OLD_BRASS, VERDIGRIS, 200), "screw_tree_b": (COPPER, GRASS, 165)})
def screw_tree(m, form):
    metal, foliage, height = form
    head = (lathe([(14, 0), (46, 26), (46, 36), (0, 42)], metal, sides=10)
            + box((80, 8, 11), darker(metal, 0.6), bevel=0).at(y=38))
    boughs = [rod((0, y - 34, 0), polar(54, heading, y), 5, metal, bevel=0, sides=4)
              + canopy(radius, foliage, heading).at(polar(62, heading, y + 10))
              for heading, y, radius in ((20, height - 22, 48), (150, height - 6, 42), (260, height - 52, 38))]
    m.add(post(38, 16, IRON, 35), screw(16, height, metal, 36), head.at(y=height), boughs)


#: What the levels' blockers were laid out for: radius, height and depth.
ROCK_SIZES = {30: (29, 31, 27), 52: (71, 53, 58), 84: (115, 86, 92)}


@models({"rock_a": 30, "rock_b": 52, "rock_c": 84})
def rock(m, radius):
    """A boulder; the larger ones with a flat slab at their side and a standing stone behind."""
    stones = [boulder((radius, radius * 0.95, radius * 0.85), ROCK, radius, GRASS if radius > 60 else None)]
    if radius > 40:
        slab_ = boulder((radius * 0.5, radius * 0.16, radius * 0.36), darker(ROCK, 0.08), 2).turn(z=-8, y=30)
        pillar = boulder((radius * 0.22, radius * 0.85, radius * 0.22), lighter(ROCK, 0.05), 5).turn(z=12)
        stones += [slab_.at(radius * 0.85, 0, radius * 0.4), pillar.at(-radius * 0.95, 0, radius * 0.05),
                   boulder(np.full(3, radius * 0.26), ROCK, 3).at(-radius * 0.6, 0, radius * 0.85),
                   tuft(5, 34, GRASS).at(radius * 0.2, 0, radius * 0.9)]
    reach, height, depth = ROCK_SIZES[radius]
    m.add(fitted(join(stones), reach, height, depth))


@models({"cliff_a": 1, "cliff_b": -1})
def cliff(m, side):
    columns = ((-30, -30, 112, 170 + side * 24), (84, 34, 74, 120 - side * 14), (-70, 84, 56, 70))
    m.add(join(stack(radius, height, ROCK, GRASS, index + side + 1).at(x, 0, z)
               for index, (x, z, radius, height) in enumerate(columns)).scale(side, 1, 1),
          boulder((30, 26, 28), ROCK, 5).at(20 * side, 0, 122),
          canopy(30, KELP, 4).at(-50 * side, 184 + side * 24, -50),
          tuft(6, 36, KELP).on([(14 * side, 172 + side * 24, 0), (84 * side, 122 - side * 14, 34)]))


@model
def coral_fan(m):
    def fan(radius, colour):
        edge = [(point[0], point[2] + 14) for index, heading in enumerate(range(-72, 73, 12))
                for point in [polar(radius * (0.86 if index % 2 else 1), heading)]]
        return slab([(4, 0), (-4, 0), *edge], 4, colour, bevel=0).fade(lighter(colour, 0.5), 10, radius + 24)

    fans = ((58, mix(VIOLET, MEAT, 0.5), 0), (44, CORAL, 120), (36, mix(VIOLET, MEAT, 0.2), 240))
    m.add([fan(radius, colour).turn(x=32).at(z=5).turn(y=heading) for radius, colour, heading in fans],
          boulder((22, 12, 20), ROCK, 1))


@model
def coral_branch(m):
    random = np.random.RandomState(4)
    m.add([branches((0, 0, 0), polar(0.55, heading, 1), 36, 8.5, 2, CORAL, random, ball(4.2, PEARL, sides=4))
           .fade(lighter(CORAL, 0.4), 20, 100) for heading in (20, 200)])


@model
def coral_brain(m):
    colour = mix(GOLD, CORAL, 0.45)
    folds = dome((36, 34, 33), colour, sides=12).noisy(2, 18).paint(darker(colour, 0.22), lambda x, y,
                                                                    z: np.sin(x / 4.5 + 2 * np.sin(z / 9)) - 0.35)
    sponge = lathe([(6, 0), (9, 30), (6, 30, DEEP_WATER), (0, 18)], TURQUOISE, sides=6)
    m.add(folds, sponge.turn(z=-14).at(34, 0, 12), sponge.scale(0.7).turn(x=18).at(26, 0, 28))


@model
def conch(m):
    m.add(whorl(22, 42, PEARL, CORAL).turn(x=72).at(0, 12, -20))


@model
def scallop(m):
    m.add(fan_shell(46, PEARL, lighter(CORAL, 0.35)).at(0, 1, -22))


@model
def starfish(m):
    arm = hull([(0, 11, 0), (9, 0, 9), (0, 0, 0), (2, 0, 32), (0, 4, 30)], mix(CORAL, CRIMSON, 0.3), mirror=True)
    m.add((arm + cone(2.6, 3, PEARL, 4).at(0, 7.4, 15)).around(5))


@model
def kelp(m):
    m.add([leaf(70 + index * 9, 10, mix(KELP, DEEP_WATER, 0.25), 55, 4).at(z=7).turn(y=index * 77)
           for index in range(5)])


@model
def dune_grass(m):
    m.occlusion = 0.3
    m.add(tuft(13, 58, mix(KELP, GOLD, 0.35), 5), tuft(6, 36, GRASS).at(22, 0, 12))


@model
def bush(m):
    clumps = ((-4, 19, -2, 21, KELP), (-23, 13, 4, 15, GRASS), (22, 13, -5, 16, mix(KELP, GRASS, 0.5)),
              (-6, 27, -9, 13, lighter(KELP, 0.1)))
    # Its clumps keep their facets, which aim the leaf tips.
    leaves = join(leafy(canopy(radius, colour, index, lumps=0).faceted(), radius, colour).at(x, y, z)
                  for index, (x, y, z, radius, colour) in enumerate(clumps))
    berries = canopy(18, KELP, 1, lumps=0).faceted().studs(ball(3.6, CORAL, 4).paint(CRIMSON, below(-1.2)).at(y=1.5),
                                        scatter(8, 0.1, 0.9))
    # Stretched to the footprint that the levels' blockers were laid out for.
    m.add((leaves + berries.at(-4, 22, -2)).scale(1.18, 1.14, 1.17))


def leafy(clump, radius, colour):
    """A clump whose leaves break its outline."""
    leaf_tip = cone(radius * 0.34, radius * 0.42, lighter(colour, 0.16), 3).scale(1, 1, 0.5).faceted()
    return clump + clump.studs(leaf_tip.at(y=-radius * 0.12), scatter(round(radius * 0.6), -0.35, 0.95))


@model
def driftwood(m):
    m.add(tube([(-52, 7, -6), (-14, 10, 4), (20, 9, -2), (54, 16, 8)], [10, 9, 7, 4], DRIFTWOOD, sides=6),
          tube([(0, 10, 2), (14, 24, 16), (30, 30, 20)], [5, 2], DRIFTWOOD),
          tube([(-40, 8, -2), (-58, 22, 14)], [6, 2], DRIFTWOOD))
