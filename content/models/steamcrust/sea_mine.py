"""A sea mine that has left the sea."""

from kit import *
from models._bombs import *
from models._creatures import *
from palette import *


@model
def seaMine(m):
    m.size = 1.45
    casing = ball(36, lighter(IRON, 0.08), sides=12).fade(RUST, -4, -50).paint(CRIMSON, band(UP, 22, 28)).at(y=60)
    horn = lathe([(6.5, -2, BRASS), (6, 3, STEEL), (3.2, 4), (3.2, 13, RED), (4.6, 14), (0, 20)], sides=5)
    horns = casing.studs(horn, [way for way in scatter(14, -0.2, 0.86) if way[2] < 0.55])
    porthole = (rod((0, 0, -6), (0, 0, 3), 11.5, BRASS, bevel=0, sides=10)
                + eye(9, RED, lid=IRON, slant=28, droop=0.3).at(z=1))
    weed = tube(casing.project([(-6, 0, 12), (-18, 0, 8), (-29, 0, 10)], UP) + [(-37, 54, 12), (-36, 42, 12)],
                [2, 4, 3, 1], KELP)
    link = ring(4.5, 1.6, STEEL, sides=6, tube_sides=4)
    chain = [link.turn(x=-50, z=index * 90).at(0, 36 - index * 5, -30 - index * 6) for index in range(5)]
    body = m.joint("body", (0, 30, 0), casing, horns, porthole.turn(-20, 20).at(12.5, 72, 30).mirror(),
                   jaw((23, 13, 19), COPPER, 6, 9, CHROME, 65).at(0, 49, 23), weed, chain,
                   casing.studs(cylinder(4, 4, CREAM, top=2, sides=5),
                                [(1, -0.1, 0.5), (1, -0.3, 0.3), (-0.5, 0.5, -1)]), cylinder(9, 8, BRASS).at(y=93))
    arms = body.pair("arm", (34, 52, 0), tube([(33, 52, 0), (47, 48, 4), (52, 56, 14)], 3, COPPER),
                     ball(6.5, BRASS).at(53, 58, 17))
    beacon = body.joint("beacon", (0, 101, 0), dome((7, 11, 7), RED).fade(FURNACE, 0, 14).glow().at(y=101))
    runner_clips(m, body, running_legs(m, COPPER, HAZARD), arms, beacon)
    combat_points(m, (0, 44, 0), (0, 50, 40))
