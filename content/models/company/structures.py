"""The build point and the headquarters. The camera looks along +z, so the HQ shows its best side to -z."""

from kit import *
from models.towers._parts import antenna, chevrons, cross, lamp, vents
from palette import *


@model
def install_point(m):
    pad = lathe([(54, 0, GUNMETAL), (51, 5, mix(SLATE, GUNMETAL, 0.3)), (44, 6), (42, 4, DARK_METAL), (0, 4)], sides=8)
    bracket = slab([(-17, 37), (17, 37), (20, 45), (-20, 45)], 3, DEEP_ORANGE, "top").paint(DARK_METAL,
                                                                                       stripes((1, 0, 1), 8))
    m.joint("markerObj", (0, 0, 0), pad, bracket.at(y=6).around(4),
            disc(28, CYAN_GLOW, hole=24.5, sides=20).glow().at(y=4.4), cross(15, 2, CYAN_GLOW).glow().at(y=4.6),
            bolts(arc(44, 45, 315, 4, y=5.8), 3.5), apart=True)
    plinth = lathe([(52, 0, DARK_METAL), (52, 6, WARM_WHITE), (45, 19), (42, 21, GUNMETAL), (0, 21)], sides=8,
                   bevels=(2,))
    foot = slab([(36, 0), (59, 0), (59, 6), (46, 22), (36, 22)], 17, GUNMETAL, "side").paint(ORANGE, above(9))
    light = box((15, 3.5, 3), CYAN_GLOW).glow().turn(x=-26).at(0, 12, 44.5)
    m.joint("baseObj", (0, 0, 0), plinth.faceted(), foot.around(4, start=45), light.around(4))
    m.joint("turretloc", (0, 20, 0))
    m.joint("hitLoc", (0, 60, 0))


def landing_leg():
    strut = (slab([(62, 20), (66, 62), (92, 56), (118, 14), (104, 8), (86, 34)], 24, WARM_WHITE, "side")
             .paint(DEEP_ORANGE, ahead(94)))
    return join(strut, cylinder(19, 10, GUNMETAL, top=15).at(z=110), rod((-14, 46, 84), (14, 46, 84), 7, GUNMETAL))


def gate():
    frame = slab([(-34, 0), (34, 0), (34, 40), (24, 54), (-24, 54), (-34, 40)], 30, GUNMETAL).at(0, 4, -76)
    door = hazard(box((46, 38, 4)), 8, (1, 1, 0), (ORANGE, DARK_METAL)).at(0, 25, -91)
    ramp = slab([(-88, 0), (-112, 0), (-88, 9)], 48, STEEL, "side")
    return join(frame, door, ramp, box((30, 4, 4), CYAN_GLOW).glow().at(0, 50, -91),
                chevrons(2, ORANGE).scale(2).at(0, 58.5, -80))


def coffee_mug():
    """The company's priorities, on the roof for all to see."""
    mug = (lathe([(9, 0), (11, 2), (11, 22), (9, 22), (9, 19, LEATHER), (0, 19)], WARM_WHITE, sides=10)
           .paint(RED, band(UP, 8, 14)))
    return mug + ring(6, 2, WARM_WHITE).aim(FORWARD).at(13, 11, 0)


@model
def hq(m):
    bunker = lathe([(94, 0, DARK_METAL), (94, 12, WARM_WHITE), (85, 44, ORANGE), (82, 54, WARM_WHITE), (80, 62),
                    (74, 66, GUNMETAL), (0, 66)], sides=8).faceted()
    tank = lathe([(0, 0), (15, 0), (15, 22, DEEP_ORANGE), (15, 32, STEEL), (15, 44), (9, 52), (0, 54)], STEEL)
    m.joint("baseObj", (0, 0, 0), bunker, landing_leg().around(4, start=45), gate(), tank.at(90, 0, 0).row(2, z=31),
            box((26, 26, 30), OLIVE).at(-94, 13, 14), box((22, 20, 22), KHAKI).turn(y=20).at(-96, 10, -18),
            vents(4, 26, 5).at(0, 66.4, 62))
    bridge = lathe([(44, 64, DARK_METAL), (44, 74, WARM_WHITE), (56, 82), (57, 86), (61, 102), (63, 103),
                    (63, 109, DEEP_ORANGE), (54, 116, GUNMETAL), (0, 116)], sides=8).faceted()
    windows = bridge.glow(CYAN, band(UP, 86, 102))
    mullions = rod((0, 85, 57), (0, 103, 62), 2.6, WARM_WHITE).around(8, start=22.5)
    top = m.joint("topObj", (0, 64, 0), windows, mullions, disc(40, ORANGE, hole=36, sides=16).at(y=116.3),
                  chevrons(3, WARM_WHITE).scale(3.2, 1, 3.2).at(y=116.3), coffee_mug().at(-58, 66, -38),
                  antenna(90).at(-52, 66, 50), antenna(64).at(-64, 66, 36), lamp(6, GOLD).turn(y=180).at(30, 71, -62))
    dish = (dome((22, 9, 22), WARM_WHITE).two_sided(STEEL).paint(DEEP_ORANGE, below(2.5))
            + spike((0, 6, 0), (0, -16, 0), 2.5, DARK_METAL))
    top.add(cylinder(6, 56, GUNMETAL).at(58, 62, 48))
    radar = top.joint("radar", (58, 118, 48), dish.turn(x=-125).at(58, 134, 54))
    m.clip("idle", 5).spin(radar, y=1)
    m.joint("towerLoc", (0, 98, 0))
    m.joint("hitLoc", (0, 60, 0))
    # What is left when the base and the top are hidden. It lies inside them until then.
    rubble = [ball((20, 15, 18), colour, sides=6).noisy(5, seed=index).faceted().at(polar(46, index * 61, 14))
              for index, colour in enumerate((GUNMETAL, CREAM, DARK_METAL, DEEP_ORANGE, GUNMETAL, CREAM))]
    m.joint("ruin", (0, 0, 0), cylinder(84, 8, RUBBER, top=76, sides=8),
            rubble, dome((26, 14, 26), FIRE).glow().at(y=6),
            box((8, 46, 8), DARK_METAL).turn(z=18).at(0, 28, 44).around(3), apart=True)
