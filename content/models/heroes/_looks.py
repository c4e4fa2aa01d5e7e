"""The eight armours. Each has its own colours, chest badge, shoulder guard and something for the head."""

from dataclasses import dataclass
from typing import Callable

import numpy as np
from kit import *
from palette import *

from models.heroes._forms import *

CHEESE, RIND = "#FFD34E", "#E8952B"


@dataclass(frozen=True)
class Look:
    plate: str
    trim: str
    cloth: str
    light: str
    helmet: str
    #: Facing forward, on the origin.
    badge: Shape
    #: The right one, round the shoulder joint.
    shoulder: Shape
    #: Worn at the ears, round the middle of the head; and on top of the helmet, standing on the origin.
    headgear: Shape = Shape()
    crest: Shape = Shape()
    #: Finishes a large plate.
    pattern: Callable = lambda plate: plate


def _pad(colour, rim):
    return blob((7.6, 6, 8.2), colour, 2.6, sides=8).paint(rim, below(-2)).turn(z=-18).at(1.5, 2)


def standard(colour, cloth):
    """The company's issue, in the colour of the class."""
    return Look(WARM_WHITE, colour, cloth, CYAN_GLOW, colour,
                badge=slab(CHEVRON, 1.6, WARM_WHITE).row(2, y=3.8).scale(0.9),
                shoulder=_pad(colour, WARM_WHITE))


def impact():
    lames = join(box((13 - 1.5 * i, 4.5, 18 - 2 * i), STEEL if i else HAZARD,
                     1.5).turn(z=-14 - 22 * i).at(1.5 + 3.6 * i, 6 - 4 * i)
                 for i in range(3))
    jaw = tube(arc(15, -75, 75, 7, -10.5), 2.2, STEEL, sides=8) + box((3, 11, 9), HAZARD,
                                                                      1.2).at(14.6, -5.5, 2).mirror()
    return Look(STEEL, HAZARD, DARK_METAL, IMPACT, STEEL,
                slab(SHIELD, 2.5, DARK_METAL) + bolts([(-8, 0, 0), (8, 0, 0)], 1.7, DARK_METAL, FORWARD),
                lames + spike((3, 7, 0), (6, 14, 0), 2.2, CHROME, sides=8).row(2, z=9), jaw,
                hazard(box((5, 4, 20), bevel=1.2), 3, (0, 0, 1)).at(y=-0.5))


def energy():
    blue = "#2F56B8"
    coil = join(cylinder(1.3, 11, STEEL, sides=6), [hoop(4.2 - i, 1, COPPER, 6).at(y=3 + 2.6 * i) for i in range(3)],
                ball(2.5, ENERGY, sides=8).glow().at(y=12))
    return Look(blue, CHROME, darker(NAVY, 0.4), ENERGY, blue,
                lens(4.4, ENERGY, COPPER, 2) + slab(BOLT, 1, NAVY).scale(0.7).at(z=2.6),
                _pad(blue, CHROME).glow(ENERGY, band((0.3, 1, 0), 0.6, 1.8)) + coil.turn(z=-24).at(4, 5.5),
                lens(3.2, ENERGY, COPPER).turn(y=90).at(14.5, 0).mirror(),
                slab(BOLT, 2, ENERGY).glow().scale(1.2).at(y=5),
                lambda plate: plate.glow(ENERGY, band(RIGHT, 6, 7) | band(RIGHT, -7, -6)))


def fire():
    red = darker(RED, 0.08)
    vent = lathe([(2, 0), (2, 6), (2.9, 8), (2.1, 8)], BRASS,
                 sides=10) + ball((2, 3.6, 2), GOLD, sides=8).glow().at(y=8.5)
    mask = blob((6, 4.6, 4.5), DARK_METAL,
                sides=12).at(0, -7.5, 12) + rod((3, -8, 12), (9.5, -10, 16), 3.3, BRASS, bevel=0.8, sides=10).mirror()
    return Look(red, GOLD, "#4A2A2E", "#FFA43C", red, slab(FLAME, 2, red).scale(1.1),
                _pad(red, GOLD) + vent.turn(z=-20).at(4, 5).row(2, z=6.5), mask,
                slab(FLAME, 2, DEEP_ORANGE).glow().scale(1.5).at(y=5)
                + slab(FLAME, 4.6, GOLD).glow().scale(0.8).at(y=3))


def _camouflaged(plate):
    def blotches(seed):
        return lambda x, y, z: (np.sin(x * 0.42 + seed + np.sin(y * 0.5)) + np.sin(y * 0.5 + 2 * seed)
                                + np.sin(z * 0.38 + 3 * seed) - 0.6)

    return plate.paint(KHAKI, blotches(1)).paint(darker(MOSS, 0.1), blotches(3.3))


def battlefront():
    rounds = lathe([(1.5, 0), (1.5, 5, COPPER), (0, 8)], BRASS, sides=8).turn(x=90).at(z=-4)
    leaf = blob((1, 7, 3), KELP, 2, sides=8).at(y=6)
    return Look(OLIVE, LEATHER, "#4B4A33", GOLD, OLIVE, slab(star(5.5), 2, CREAM),
                _camouflaged(_pad(OLIVE, OLIVE)) + rounds.on([(0.5, 9, 0), (4, 8.2, 0), (7.2, 6.4, 0), (9.4, 3.6, 0)]),
                crest=join(leaf.turn(x=tilt, z=lean)
                           for tilt, lean in ((-30, 25), (-10, -35), (-50, -10))).at(4, -3, -5),
                pattern=_camouflaged)


def spec_ops():
    black, red = "#3E4352", "#FF4438"
    blade = hull([(-3, 7, 7), (-3, 7, -7), (15, 9, 0), (10, -3, 6), (10, -3, -6), (2, -2, 9), (2, -2, -9), (4, 9.5, 0)],
                 black)
    return Look(black, darker(CRIMSON, 0.15), "#262833", red, black, slab(star(6, 4, 0.3), 2, WARM_WHITE),
                blade.glow(red, band(UP, 1.5, 2.6)),
                blob((12.6, 6, 11), black, sides=14).at(0, -8, 3.4)
                + box((1, 4.5, 1), red, 0).glow().row(3, x=2.6).at(0, -8, 14.3),
                box((4, 6, 4), GUNMETAL, 1).at(0, -1, 7)
                + lens(2.1, red, GUNMETAL, 6).row(2, x=5.6).turn(x=-25).at(0, 2.5, 6))


def tactical():
    fringe = [(2 + 7.6 * np.cos(angle), 1.5, 6.8 * np.sin(angle)) for angle in np.linspace(-1.5, 1.5, 9)]
    epaulette = blob((8, 2.2, 7), GOLD, sides=8).at(2, 7) + cylinder(0.9, 6, GOLD, sides=4).on(fringe)
    wing = slab([(4, -2), (5, 3), (-5, 17), (-5, 10), (-9, 10), (-6, 4), (-9, 2), (-3, -3)], 1.8, GOLD, "side")
    medals = join((box((2.8, 3.6, 1), ribbon, 0) + ball((1.8, 1.8, 0.8), GOLD, sides=8).at(y=-3.2)).at(x, 1.6, 0.4)
                  for x, ribbon in ((-4, RED), (0, WARM_WHITE), (4, GREEN)))
    return Look(WHITE, SEA_BLUE, NAVY, TEAL, WHITE, medals, _pad(WHITE, SEA_BLUE) + epaulette.turn(z=-12),
                wing.turn(z=-14).at(15.5, 3).mirror(), slab(star(4.5), 2, GOLD).at(0, 2.5, 4))


def _holed(plate):
    directions = [polar(1, 137.5 * i, 0.15 + np.sin(i * 1.7) * 0.45) for i in range(11)]
    return plate + plate.studs(dome((2.1, 0.45, 2.1), darker(RIND, 0.12), sides=6), directions)


def cheese():
    wedge = slab([(0, 17), (-11, -9), (0, -12), (11, -9)], 9, CHEESE, "top", bevel=1).paint(RIND, behind(-8.2))
    round_cheese = cylinder(8.5, 6, RED, bevel=2, sides=16).paint(CHEESE, above(5.5)).turn(z=-28).at(1, 1.5)
    olive = join(rod((0, 0, 0), (0, 13, 0), 0.5, CREAM, sides=5), ball((2.2, 2.8, 2.2), OLIVE, sides=8).at(y=8))
    return Look(CHEESE, RIND, "#B5442E", WARM_WHITE, CHEESE, slab([(-6, -3), (6, -3), (6, 4.5)], 3, CHEESE),
                round_cheese + olive.turn(z=-28).at(3, 5), crest=_holed(wedge).scale(1.2, 1, 1.2).turn(-8, -55).at(y=2),
                pattern=_holed)


SPECIAL = {"impact": impact, "energy": energy, "fire": fire, "battlefront": battlefront, "specOps": spec_ops,
           "tactical": tactical, "cheese": cheese}
