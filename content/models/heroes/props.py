"""What the game hangs on a hero: the repair gun, the engineer's pack and the scientist's tentacles."""

import numpy as np
from kit import *
from palette import *

from models.heroes import _packs as packs
from models.heroes._body import SIZE, SOLDIERS
from models.heroes._forms import *


@model
def repair_gun(m):
    m.size, m.grounded = SIZE, False
    body = lathe([(0, -7), (3.5, -6.5), (5, -3, WARM_WHITE), (5, 1, ORANGE), (5, 7, DARK_METAL), (2.6, 10), (2, 16),
                  (0, 16)], ORANGE, sides=12)
    prongs = tube([(2, 12, 0), (5, 16, 0), (2.4, 21, 0)], [1.2, 1.1, 0.4], CHROME, sides=6).around(3)
    spark = ball(2, CYAN_GLOW, sides=8).glow().at(y=18)
    m.add(join(body, prongs, spark).aim(FORWARD).at(y=8), box((3.6, 11, 5), DARK_METAL, 1),
          canister(2.4, 9, SEA_BLUE, STEEL).at(0, 11, -2))
    m.joint("rayExit", (0, 8, 19))


@model
def engineer_pack(m):
    """The game puts it at a fixed place and scale on the torso; this undoes both."""
    place, scale = np.array([0, 10, -14]), 1.82
    engineer = SOLDIERS["engineer"]
    m.size, m.grounded = SIZE / scale, False
    m.add(packs.tool_pack().at(engineer.back - (0, engineer.hip, 2) - place / SIZE))


@model
def tentacle(m):
    """Shown at 0.115 of this size."""
    length = 46
    m.size, m.grounded = 1.35, False
    joint = m
    for index, letter in enumerate("ABCDEFGH"):
        base, radius = index * length, 36 - 2.6 * index
        flesh = pill((0, base, 0), (0, base + length, 0), [radius, radius - 4],
                     mix(darker(TEAL, 0.35), SICKLY_GREEN, index / 9))
        sucker = lathe([(11, 0), (12, 7), (7, 7, DUSK), (0, 2)], VIOLET,
                       sides=8).aim(FORWARD).at(0, base + length / 2, radius - 7)
        barbs = spike((radius - 8, base, -8), (radius + 16, base + 22, -18), 10, VIOLET, sides=5).mirror()
        joint = joint.joint(f"parent{letter}", (0, base, 0), flesh, sucker, barbs)
    top = 8 * length
    eyeball = eye(32, iris=RED).aim(UP, FORWARD).at(y=top + 26)
    lids = lathe([(14, 0), (33, 12), (36, 30), (30, 34)], VIOLET, sides=12).at(y=top - 4)
    joint.joint("tip", (0, top, 0), eyeball, lids).joint("weaponParent", (0, top + 58, 0))
