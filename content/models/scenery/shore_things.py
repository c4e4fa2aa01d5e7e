"""What the people of Steamcrust have built and left lying about."""

from kit import *
from models.scenery._parts import *
from palette import *


@model
def barrel(m):
    m.add(cask(22, 52))


@model
def crate(m):
    m.add(packing_case(48))


@model
def anchor(m):
    flukes = (tube([(-38, 34, 0), (-26, 12, 0), (0, 4, 0), (26, 12, 0), (38, 34, 0)], 6, IRON)
              + spike((36, 28, 0), (44, 52, 0), 11, IRON, 4).mirror())
    shank = (post(6, 84, IRON) + rod((-26, 70, 0), (26, 70, 0), 5, WOOD, bevel=0)
             + ring(10, 3.4, IRON, sides=8).aim(FORWARD).at(y=92))
    m.add((flukes + shank).fade(RUST, 50, -20).turn(-24, 0, 14).at(y=-4))


@model
def buried_cog(m):
    cog = (gear(58, 18, OLD_BRASS, 10) + post(30, 22, darker(OLD_BRASS, 0.25), sides=10).at(y=-11)
           + post(11, 34, IRON).at(y=-17))
    m.add(cog.turn(x=52).at(y=16).fade(VERDIGRIS, 30, -20).cut(below(-3)))


@model
def steam_vent(m):
    m.add(boulder((34, 16, 32), ROCK, 7), chimney(58, 12, COPPER, OLD_BRASS),
          ring(10, 2.2, CRIMSON, sides=8).aim(FORWARD).at(0, 30, 17), rod((0, 30, 0), (0, 30, 18), 2.4, IRON),
          [ball(radius, FOAM, sides=6).glow().at(x, y, 0) for radius, x, y in ((9, 2, 66), (13, 9, 84))])


@model
def brass_lamp(m):
    m.add(lathe([(17, 0), (14, 12), (6, 20), (4, 110), (9, 116)], OLD_BRASS, sides=6),
          lantern(15, metal=VERDIGRIS).at(y=116))


@model
def parasol(m):
    shade = lathe([(62, 0), (40, 17), (0, 27)], PEARL, sides=12).paint(CORAL, sectors(6)).turn(y=15)
    towel = box((40, 2, 76), TURQUOISE).paint(PEARL, stripes(FORWARD, 13)).turn(y=20).at(30, 1, 24)
    m.add((post(2.4, 126, WOOD, sides=4) + shade.two_sided().at(y=94)).turn(z=12), towel)


@model
def rowboat(m):
    shell = lathe([(0, -10, SEA_BLUE), (20, -7), (29, 12, PEARL), (31, 20, PLANK), (27, 20, WOOD), (20, 4, PLANK),
                   (0, 3)], sides=10)
    m.add(shell.scale(1, 1, 2.3).taper((0.6, 1.2), "z"), box((46, 3, 13), DRIFTWOOD).row(2, z=44).at(0, 15, -8),
          rod((-10, 20, -30), (46, 16, 30), 2, DRIFTWOOD), box((10, 2, 24), DRIFTWOOD).turn(y=43).at(50, 16, 34))


@model
def buoy(m):
    float_ = lathe([(18, -6, CRIMSON), (26, 6), (20, 16, PEARL), (12, 34, CRIMSON), (7, 54), (0, 54)], sides=8)
    m.add((float_ + lantern(7).at(y=54)).turn(z=9))


@models({"shell_hut_a": (PEARL, CORAL), "shell_hut_b": (lighter(TURQUOISE, 0.55), VIOLET)})
def shell_hut(m, colours):
    porthole = ring(13, 3.4, OLD_BRASS, sides=8).aim(FORWARD) + ball((12, 12, 3), LAMPLIGHT, sides=8).glow()
    m.add(lathe([(82, 0, ROCK), (80, 12, SANDSTONE), (72, 12), (68, 84)], sides=10), whorl(92, 130, *colours).at(y=62),
          doorway(50, 66, OLD_BRASS, 20).at(0, 0, 70), doorway(38, 59, WOOD, 22).at(0, 0, 71),
          porthole.at(0, 42, 69).turn(y=52).mirror(), chimney(90, 8).turn(z=-12).at(58, 100, -26),
          cask(15, 34).at(-70, 0, 62))


@model
def pipe(m):
    flange = rod((-5, 30, 0), (5, 30, 0), 23, OLD_BRASS, bevel=0, sides=8)
    m.add(tube([(-100, -6, 0), (-96, 22, 0), (-76, 30, 0), (76, 30, 0), (96, 22, 0),
                (100, -6, 0)], 17, COPPER, smooth=1, sides=8).fade(VERDIGRIS, 26, -10), flange.row(2, x=120),
          block((16, 16, 44), ROCK).row(2, x=70), post(4, 62, IRON), ring(15, 3, CRIMSON, sides=8).at(y=62),
          box((30, 3, 3), CRIMSON).at(y=62).around(2, start=45))


@model
def fort_wall(m):
    m.add(block((220, 86, 58), SANDSTONE).taper((1, 0.8)).paint(darker(SANDSTONE, 0.1), stripes(UP, 22)),
          block((220, 10, 58), SAND).at(y=82), block((26, 20, 54), SAND).row(5, x=44).at(y=90),
          fan_shell(26, PEARL, CORAL).turn(x=-84).turn(y=180).at(0, 34, 27).row(2, x=110).around(2))


@model
def fort_tower(m):
    m.add(lathe([(68, 0, SANDSTONE), (55, 120, SAND), (66, 134), (66, 150), (52, 150, SANDSTONE), (0, 144)], sides=10),
          battlements(66, SAND).at(y=149), doorway(14, 34).turn(x=-6).at(0, 66, 55).around(4),
          pennant(90, CRIMSON).at(y=144))


@models({"pillar": 190, "broken_pillar": 84})
def pillar(m, height):
    marble = mix(PEARL, SANDSTONE, 0.45)
    shaft = post(25, height, marble, 22, sides=10).faceted().fade(GRASS, 50, -30)
    m.add(block((68, 18, 68), marble), shaft)
    if height > 100:
        m.add(gear(36, 14, OLD_BRASS).at(y=height), block((56, 14, 56), marble).at(y=height + 6))
    else:
        m.add(boulder((21, 18, 21), marble, 2).at(y=height - 2),
              rod((40, 20, 36), (84, 20, -8), 22, marble, bevel=0, sides=10).faceted())


@model
def windsock(m):
    sock = rod((4, 150, 0), (84, 132, 0), 17, PEARL, top=8, bevel=0, sides=8).paint(DEEP_ORANGE,
                                                                                    stripes((1, -0.22, 0), 17, 4))
    m.add(post(16, 10, CONCRETE), post(3.4, 168, STEEL), sock)
