"""What grows in the Nightmare."""

import numpy as np
from kit import *
from models.scenery._parts import *
from palette import *


@models({"dead_tree_a": 2, "dead_tree_b": 7, "dead_tree_c": 12})
def dead_tree(m, seed):
    tree = branches((0, -6, 0), np.array((0.1, 1, 0)), 122, 25, 3, DEAD_WOOD, np.random.RandomState(seed))
    m.add(tree.fade(lighter(DEAD_WOOD, 0.3), 80, 300), roots(19, DEAD_WOOD))


@model
def gnarled_tree(m):
    tree = branches((0, -6, 0), np.array((-0.15, 1, 0)), 112, 30, 2, DEAD_WOOD, np.random.RandomState(5),
                    canopy(52, mix(VIOLET, MUD, 0.45), 3))
    m.add(tree, roots(27, DEAD_WOOD, 5),
          ball((5, 7, 4), LAMPLIGHT, sides=5).glow().at(9, 0, 25).mirror().at(-4, 52, 0).around(2))


@models({"pine_a": (4, mix(MOSS, DEEP_WATER, 0.3)), "pine_b": (5, mix(MOSS, VIOLET, 0.55))})
def pine(m, form):
    tiers, colour = form

    def skirt(radius):
        rim = [polar(radius * (0.72 if index % 2 else 1), index * 22.5, 8 if index % 2 else -8) for index in range(17)]
        faces = triangles([(a, b, (0, radius * 0.7 + 42, 0)) for a, b in zip(rim, rim[1:])], lighter(colour, 0.2))
        return faces.fade(darker(colour, 0.2), -8, radius)

    crown = join(skirt(84 - index * 56 / (tiers - 1)).turn(y=index * 31).at(y=52 + index * 48)
                 for index in range(tiers))
    m.add((crown + post(15, 70, DEAD_WOOD, 10)).warp(lambda x, y, z: (x + (y / 100) ** 3 * 1.5, y, z)))


@models({"crag_a": 30, "crag_b": 52, "crag_c": 84})
def crag(m, radius):
    m.add(boulder((radius, radius * 1.3, radius * 0.8), CRAG, radius + 1, LICHEN).taper(0.7))
    if radius > 40:
        m.add(boulder((radius * 0.4, radius * 0.8, radius * 0.4), CRAG, 4).turn(z=-16).at(radius * 0.8, 0,
                                                                                          radius * 0.3),
              boulder(np.full(3, radius * 0.28), CRAG, 6).at(-radius * 0.7, 0, radius * 0.7),
              toadstool(11, 22, VIOLET).at(0, 0, radius * 0.95))


@models({"spire_a": 1, "spire_b": 4})
def spire(m, seed):
    fangs = ((-14, -24, 84, 250, 4), (84, 20, 56, 160, -14), (-88, 44, 50, 128, 16), (14, 92, 36, 76, -4))
    m.add([boulder((radius, height, radius), CRAG, seed + index).taper(0.36)
           .turn(z=lean).fade(lighter(CRAG, 0.3), 40, 280).at(x, 0, z).turn(y=seed * 50)
           for index, (x, z, radius, height, lean) in enumerate(fangs)],
          boulder((140, 26, 130), darker(CRAG, 0.1), seed, LICHEN))


@models({"mushroom_a": (VIOLET, SICKLY_GREEN), "mushroom_b": (mix(DEEP_WATER, VERDIGRIS), CYAN_GLOW)})
def mushroom(m, colours):
    m.add(toadstool(58, 150, *colours, glowing=True).bend(14),
          toadstool(28, 66, *colours, glowing=True).turn(z=-20).at(26, 0, 16))


@model
def toadstools(m):
    m.add([toadstool(radius, radius * 2, mix(CRIMSON, MUD, 0.25), BONE).turn(x=10).at(z=14).turn(y=heading)
           for radius, heading in ((18, 0), (13, 130), (9, 240))])


@model
def thorn_bush(m):
    colour = mix(BLOOD, MUD, 0.6)
    bramble = tube([(0, 0, 4), (4, 38, 12), (-4, 46, 34), (0, 18, 46)], [5, 4, 3, 0.5], colour, sides=4)
    thorns = (spike((4, 30, 9), (17, 38, 6), 3, BONE, 3) + spike((0, 45, 22), (0, 60, 24), 3, BONE, 3)
              + spike((-3, 40, 38), (-12, 46, 48), 2.6, BONE, 3))
    m.add([(bramble + thorns).scale(1 - index % 2 * 0.3).turn(y=index * 72) for index in range(5)])


@model
def reeds(m):
    m.occlusion = 0.4
    rush = post(1.3, 84, LICHEN, sides=3) + tube([(0, 58, 0), (0, 76, 0)], 4.4, LEATHER, sides=5)
    m.add(tuft(11, 70, LICHEN, spread=0.4),
          [rush.scale(size).turn(x=11).turn(y=heading) for size, heading in ((1, 0), (0.85, 130), (1.1, 250))])


@model
def stump(m):
    m.add(lathe([(30, 0), (24, 14), (23, 38), (19, 38, KHAKI), (12, 36, WOOD), (9, 36, KHAKI), (0, 36)],
                DEAD_WOOD, sides=8), roots(17, DEAD_WOOD, 5), rod((4, 44, 0), (38, 74, 0), 2.6, PLANK),
          slab([(-12, 34), (10, 34), (8, 54), (-2, 54)], 3, STEEL))


@model
def eye_plant(m):
    def stalk(height, radius):
        return (tube([(0, 0, 0), (0, height * 0.5, -6), (0, height, 8)], [5, 3], LICHEN, sides=4)
                + eye(radius, BLOOD, BONE, lid=VIOLET, droop=0.2).turn(x=-30).at(0, height + 4, 10))

    m.add(stalk(74, 15), stalk(42, 10).at(z=12).turn(y=140), leaf(42, 11, LICHEN, 60, 45).around(4))


@model
def tentacle(m):
    m.add(feeler(140, 20, mix(VIOLET, MUD, 0.35), MEAT), lathe([(42, 0), (30, 9), (18, 4, INK), (0, 2)], MUD, sides=8))


@model
def crystal(m):
    def shard(height):
        gem = lathe([(height * 0.11, 0), (height * 0.17, height * 0.72), (0, height)], VIOLET, sides=5).faceted()
        return gem.fade(lighter(MAGENTA, 0.5), 0, height * 1.2).glow(where=above(height * 0.73))

    m.add(shard(104).turn(z=6),
          [shard(height).turn(x=30).at(z=10).turn(y=heading) for height, heading in ((66, 10), (48, 120), (58, 230))],
          boulder((34, 14, 34), CRAG, 2))


@model
def pumpkin(m):
    colour = mix(DEEP_ORANGE, MUD, 0.3)
    m.add(ball((13, 19, 15), colour, sides=6).at(0, 18, 13).around(6),
          tube([(0, 30, 0), (2, 44, 0), (9, 49, 0)], [5, 2.5], LICHEN), leaf(34, 11, LICHEN, 40, 70).at(14, 6, 14))


@models({"tooth_a": True, "tooth_b": False})
def tooth(m, is_molar):
    gum = lathe([(56, 0), (48, 15), (30, 20), (0, 18)], mix(MEAT, MUD, 0.4), sides=10).noisy(3)
    fang = lathe([(28, 0), (29, 40), (18, 96), (0, 146)], BONE, sides=8).bend(28).fade(KHAKI, 60, -20)
    m.add(gum, molar(56).turn(z=8) if is_molar else fang)
