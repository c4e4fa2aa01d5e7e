"""Where enemies come from. They walk out along +z through an opening 190 wide and 200 high."""

from kit import *
from models.scenery._parts import *
from palette import *


def archway(radius, spring, count=7):
    """Points of a half circle that starts at the height `spring`."""
    return [(point[0], point[2] + spring, 0) for point in arc(radius, -90, 90, count)]


@model
def gate_steamcrust(m):
    pier = lathe([(40, 0, ROCK), (36, 30, OLD_BRASS), (28, 34, COPPER), (26, 104, OLD_BRASS), (33, 108), (33, 122),
                  (0, 124)], sides=8).at(x=134)
    crest = fan_shell(84, CORAL, PEARL).two_sided().turn(y=180).turn(x=62).at(0, 226, 30)
    m.add(pier.mirror(), tube(archway(134, 110), 21, COPPER, sides=8).fade(VERDIGRIS, 200, 330),
          crest, gear(44, 12, OLD_BRASS).aim(FORWARD).at(104, 212, -16).mirror(),
          (post(5, 40, IRON) + lantern(17, RED).at(y=40)).at(138, 60, 40).mirror(),
          rod((138, 64, 0), (138, 64, 42), 5, IRON).mirror(),
          spike((0, 0, 0), (0, -30, 0), 7, IRON, 4).on(archway(120, 112, 9)[3:6]))


@model
def gate_horror(m):
    tusk = tube([(132, -6, 0), (146, 80, 0), (116, 176, 0), (30, 232, 0)], [30, 24, 19, 15], OLD_BONE, sides=8)
    fangs = [spike((x, y, 6), (x * 0.8, y - 34, 14), 11, BONE, 5) for x, y in ((128, 150), (98, 190), (60, 218))]
    horn = tube([(40, 290, -6), (84, 304, -10), (100, 350, 0)], [15, 11, 0], BLOOD, sides=6)
    brazier = (lathe([(12, 0), (7, 46), (22, 62), (0, 60)], IRON, sides=6)
               + flame(42, SICKLY_GREEN).fade(SICKLY_GREEN, -20, 30).at(y=58))
    m.add(join(tusk, fangs, horn, boulder((44, 44, 50), CRAG, 3, LICHEN).at(x=142), brazier.at(150, 0, 66)).mirror(),
          cranium(56, eyes=SICKLY_GREEN).at(0, 208, -6))


@model
def gate_robot(m):
    pier = (block((52, 210, 64), lighter(GRAPHITE, 0.15), 6).at(x=124)
            + hazard(block((62, 44, 74), HAZARD, 0), 16).at(x=128))
    scanner = box((10, 130, 68), MAGENTA, bevel=0).glow().at(112, 124, 0)
    arrows = (slab([(-20, 10), (0, -10), (20, 10), (20, 0), (0, -20), (-20, 0)], 4, MAGENTA).glow().row(3, x=56)
              .at(0, 236, 39))
    m.add((pier + scanner).mirror(), box((310, 60, 76), STEEL, bevel=8).at(y=232),
          box((190, 44, 4), INK).at(0, 232, 37), arrows,
          (cylinder(16, 8, GRAPHITE) + dome((13, 22, 13), RED).glow().at(y=8)).at(120, 262, 0).mirror(),
          hazard(box((150, 4, 50), bevel=0), 16).at(y=263))
