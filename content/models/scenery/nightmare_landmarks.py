"""The sights of the Nightmare, one to a level."""

import numpy as np
from kit import *
from models.scenery._parts import *
from palette import *


def knoll(radius, height=18):
    return (lathe([(radius, -2), (radius * 0.86, height * 0.8), (0, height)], LICHEN, sides=12)
            .noisy(radius * 0.025, radius * 0.7).fade(MOSS, height, 0))


def toadstool_ring(radius, count):
    return [toadstool(15 + index % 3 * 5, 34 + index % 3 * 12, VIOLET, SICKLY_GREEN, True)
            .at(polar(radius, index * 360 / count + 31, 4)) for index in range(count)]


@model
def haunted_cabin(m):
    walls = (block((210, 120, 160), DEAD_WOOD).paint(lighter(DEAD_WOOD, 0.12), stripes(UP, 17))
             + slab([(-100, 118), (100, 118), (0, 226)], 152, PLANK, bevel=0))
    house = join(walls, gabled_roof(264, 132, 176, DUSK).at(0, 108, -8),
                 window(36, 40, SICKLY_GREEN).turn(z=8).at(62, 70, 81).mirror(),
                 doorway(46, 84, INK).at(z=79), window(28, 28, SICKLY_GREEN).turn(z=45).at(0, 158, 77),
                 box((58, 9, 4), DRIFTWOOD).turn(z=24).row(2, y=20).at(62, 68, 88),
                 block((36, 130, 36), GRAVESTONE).at(-70, 150, -30), block((46, 12, 46), CRAG).at(-70, 276, -30),
                 cranium(13).at(0, 88, 82))
    crooked = house.refine(70).warp(lambda x, y, z: (x * (1 + y / 1500) + (y / 100) ** 2 * 4, y, z))
    m.add(knoll(200), crooked.at(y=12), block((190, 10, 60), PLANK).paint(DEAD_WOOD, stripes(RIGHT, 19)).at(0, 12, 110),
          cask(19, 42).at(-130, 12, 70), post(4, 90, DEAD_WOOD).at(104, 14, 140), lantern(12).at(104, 104, 140))


@model
def stone_circle(m):
    rune = slab([(0, 0), (13, 18), (0, 36), (-13, 18)], 44, SICKLY_GREEN, bevel=0).glow().at(y=62)
    upright = block((50, 140, 38), GRAVESTONE, 7).taper(0.84).noisy(3, 70).fade(LICHEN, 60, -20) + rune
    arch = upright.row(2, x=84) + block((160, 32, 46), GRAVESTONE, 7).noisy(3, 70, 2).at(y=134)
    m.add(knoll(236, 10), [arch.at(z=176).turn(y=heading) for heading in (108, 180, 252)],
          upright.scale(0.9, 0.62, 0.9).at(z=180).turn(y=38).mirror(),
          disc(104, SICKLY_GREEN, hole=98, sides=20).glow().at(y=13), block((96, 44, 60), CRAG, 6),
          block((116, 16, 76), GRAVESTONE, 5).at(y=42), cranium(18, eyes=SICKLY_GREEN).at(y=58),
          candle(22).at(42, 58, 8).mirror())


@model
def wishing_well(m):
    stones = [block((52, 30, 30), mix(GRAVESTONE, CRAG, (index + row) % 3 * 0.3), 5).at(0, row * 29, 80)
              .turn(y=index * 36 + row * 18) for row in range(3) for index in range(10)]
    bucket = cask(18, 30).at(0, 120, 0) + post(1.6, 50, KHAKI, sides=4).at(y=148)
    m.add(knoll(180, 10), stones, disc(72, SICKLY_GREEN, sides=12).glow().at(y=70),
          block((16, 250, 16), DEAD_WOOD).at(92, 0, -20).mirror(),
          gabled_roof(120, 58, 240, DUSK).turn(y=90).at(0, 236, -36), rod((-110, 196, -20), (124, 196, -20), 8, PLANK),
          bucket.at(z=-14), tube([(124, 196, -20), (126, 166, -10), (152, 166, -10)], 4, IRON, smooth=1),
          feeler(170, 20, VIOLET, MEAT).turn(14, 20).at(30, 60, 28),
          cylinder(10, 3, GOLD, bevel=0).on([(70, 12, 124), (94, 11, 108), (-40, 11, 136), (-20, 88, 80)]),
          toadstool_ring(150, 5))


@model
def face_tree(m):
    random = np.random.RandomState(8)
    trunk = (lathe([(116, 0), (88, 50), (80, 130), (86, 200), (60, 240), (0, 246)], DEAD_WOOD, sides=14, smooth=2)
             .noisy(4, 50).paint(darker(DEAD_WOOD, 0.14), sectors(7)))
    boughs = [branches(polar(40, heading, 206), polar(lean, heading, 1), 92, 30, 2, DEAD_WOOD,
                       random, canopy(42, mix(VIOLET, MUD, 0.45), heading))
              for heading, lean in ((85, 1.3), (180, 0.4), (275, 1.3))]
    eye_ = (ball((25, 22, 12), INK).turn(0, 22, 18).at(36, 168, 74) + ball(11, LAMPLIGHT).glow().at(36, 166, 82)
            + tube([(10, 180, 86), (40, 196, 82), (68, 202, 58)], [7, 11, 5], darker(DEAD_WOOD, 0.2)))
    mouth = (ball((52, 32, 20), INK).at(0, 72, 76) + teeth(arc(92, -22, 22, 4, y=98), (0, -26, 6), 9, OLD_BONE)
             + teeth(arc(96, -15, 15, 3, y=46), (0, 22, 0), 8, OLD_BONE))
    m.add(trunk, boughs, roots(74, DEAD_WOOD, 6), eye_.mirror(), mouth,
          tube([(0, 150, 74), (0, 132, 116), (8, 116, 140)], [17, 12, 3], DEAD_WOOD), toadstool_ring(160, 4))


@model
def gibbet_crane(m):
    bar = tube([(0, 0, 34), (0, 60, 38), (0, 96, 24), (0, 108, 0)], 2.8, IRON, sides=4)
    cage = join(bar.around(8), cylinder(38, 6, IRON, bevel=0), ring(38, 3, IRON).at(y=56),
                cranium(17, eyes=SICKLY_GREEN).at(0, 36, 4), bone(50, 4, OLD_BONE).turn(x=-30).at(12, -8, 36).mirror(),
                ring(15, 2.6, OLD_BONE).row(3, y=9).at(y=20))
    frame = join(block((30, 370, 30), DEAD_WOOD), block((290, 26, 26), DEAD_WOOD).at(96, 330, 0),
                 rod((0, 230, 0), (106, 336, 0), 10, PLANK, sides=4),
                 rod((0, 120, 0), (0, 0, 80), 10, PLANK, sides=4).around(4, start=45),
                 wheel(44, 12, PLANK, DEAD_WOOD).turn(y=90).at(0, 160, 24), lantern(13, SICKLY_GREEN).at(-42, 292, 0))
    m.add(frame.at(x=-140), cage.turn(z=5).at(76, 150, 0),
          ring(7, 2, STEEL, sides=6).aim(FORWARD).row(6, y=13).at(68, 296, 0), disc(104, INK, sides=12).at(70, 5, 0),
          disc(60, SICKLY_GREEN, sides=10).fade(INK, 0, 200, FORWARD).glow().at(70, 6, 14),
          [boulder((34, 28, 28), CRAG, index).at(polar(112, index * 36)).at(x=70) for index in range(10)])


@model
def coffee_boiler(m):
    """The espresso machine of the damned."""
    boiler = lathe([(96, 60, IRON), (96, 76, COPPER), (88, 80), (88, 220, OLD_BRASS), (96, 224), (96, 236, COPPER),
                    (72, 282), (26, 306, OLD_BRASS), (20, 322), (0, 324)], sides=16)
    gauge = (cylinder(24, 10, OLD_BRASS) + cylinder(19, 11, PEARL, bevel=0)
             + box((3, 2, 18), RED).at(0, 12, -7).turn(y=-60))
    cup = (lathe([(26, 0), (46, 26), (52, 66), (46, 66), (45, 58, LEATHER), (0, 58)], PEARL, sides=14)
           .paint(BLOOD, band(UP, 40, 50)) + ring(18, 6, PEARL).aim(FORWARD).at(58, 38, 0))
    horn = tube([(50, 280, 0), (90, 306, 0), (92, 366, 0)], [18, 13, 0], OLD_BONE)
    m.add(block((250, 64, 220), CRAG, 8), box((40, 26, 224), FIRE, bevel=0).glow().row(2, x=170).at(y=30),
          boiler.at(z=-10), horn.mirror(), gauge.turn(x=74).at(40, 196, 70).mirror(),
          rod((0, 146, 60), (0, 146, 136), 20, CHROME), post(24, 26, IRON, sides=10).at(0, 116, 136),
          rod((0, 128, 140), (96, 134, 186), 8, RUBBER), post(6, 60, LEATHER).at(0, 60, 140),
          cylinder(70, 6, PEARL, top=78).at(z=156), cup.at(0, 5, 156),
          tube([(-84, 190, 0), (-138, 186, 20), (-150, 100, 50)], 7, CHROME),
          flame(76).at(0, 318, -10), [flame(58 + index % 2 * 22).at(polar(110, heading, 60))
                                      for index, heading in enumerate((60, 100, 140, 220, 260, 300))],
          ball((40, 46, 34), KHAKI).noisy(4).at(170, 34, 50))


@model
def cult_idol(m):
    jade = mix(VERDIGRIS, MOSS, 0.4)
    beard = [tube([(x, 236, 52), (x * 1.3, 200, 82), (x * 1.7, 160, 86), (x * 2.3, 156, 112)], [14, 11, 7, 2], jade)
             for x in (-30, -10, 10, 30)]
    wing = slab([(40, 150), (70, 290), (130, 340), (186, 230), (148, 240), (136, 180),
                 (100, 200)], 14, darker(jade, 0.2)).turn(y=16).at(z=-44)
    knee = tube([(30, 84, 10), (100, 88, 50), (10, 80, 84)], [30, 26, 18], jade)
    arm = (tube([(60, 190, 0), (96, 140, 14), (108, 122, 62)], [22, 18, 15], jade)
           + flame(50, SICKLY_GREEN).fade(SICKLY_GREEN, -20, 30).at(110, 134, 66))
    m.add([block((340 - step * 60, 30, 290 - step * 50), CRAG, 5).at(y=step * 29) for step in range(2)],
          ball((74, 84, 62), jade).at(y=134), ball((62, 72, 62), jade).at(0, 270, 6), beard,
          join(wing, knee, arm, ball((17, 9, 8), SICKLY_GREEN).glow().turn(0, 24, 18).at(27, 272, 60)).mirror(),
          ring(46, 7, GOLD).at(0, 318, 4), cone(10, 34, GOLD, 4).at(0, 320, 46).around(7),
          candle(34).row(3, x=30).at(100, 29, 132).mirror())


@model
def giant_mushroom(m):
    m.add(knoll(190), toadstool(176, 370, mix(VIOLET, MAGENTA, 0.25), SICKLY_GREEN, True).turn(x=-12),
          doorway(46, 76, DEAD_WOOD, 20).at(0, 12, 46), window(20, 24).at(0, 130, 14),
          toadstool(72, 170, mix(DEEP_WATER, VERDIGRIS), CYAN_GLOW, True).turn(z=-20).at(84, 0, 50),
          toadstool(50, 104, mix(CRIMSON, MUD, 0.25), BONE).turn(z=18).at(-96, 0, 70), toadstool_ring(160, 6))


@model
def giant_dentures(m):
    gum = mix(MEAT, MUD, 0.18)

    def plate(gold_at):
        crowns = [block((52, 64, 30), GOLD if index == gold_at else BONE, 9).taper((0.86, 0.6)).at(0, 30, 140)
                  .turn(y=heading) for index, heading in enumerate(range(-99, 100, 22))]
        return join(tube([(150, 18, -70), *arc(144, 80, -80, 7, y=18), (-150, 18, -70)], 36, gum, smooth=1, sides=8),
                    crowns, box((280, 20, 160), darker(gum, 0.2)).at(0, 10, 10))

    brush = join(rod((0, 0, 0), (0, 300, 0), 12, TURQUOISE), box((34, 84, 16), TURQUOISE).at(y=320),
                 box((9, 12, 40), PEARL, bevel=0).row(2, x=14).row(5, y=15).at(0, 320, 24))
    m.add(plate(2), plate(6).turn(z=180).at(y=190).turn(x=-52, about=(0, 110, -90)),
          tube([(0, 40, -60), (0, 60, 30), (10, 96, 110), (16, 112, 150)], [50, 50, 38, 20], CRIMSON, sides=8)
          .scale(1.3, 0.8, 1), tube([(150, 20, -80), (150, 100, -130), (150, 150, -150)], 12, STEEL).mirror(),
          brush.turn(0, 0, -12).at(200, -10, -20))


@model
def signpost(m):
    arrow = slab([(-20, -19), (130, -19), (160, 0), (130, 19), (-20, 19)], 8, PLANK)
    writing = box((26, 6, 10), INK, bevel=0).row(3, x=34).at(x=72)
    signs = ((310, 10, 8, BLOOD), (266, 168, -6, PLANK), (222, -34, -9, OLD_BONE), (178, 204, 7, VIOLET),
             (134, 24, 5, PLANK), (92, 150, -30, LICHEN))
    crow = (ball((13, 14, 20), INK) + ball(10, INK).at(0, 17, 12) + spike((0, 17, 20), (0, 14, 38), 4, GOLD)
            + ball(2.6, RED).glow().at(6, 20, 18).mirror() + spike((0, 0, -10), (0, 6, -44), 9, INK))
    m.add(knoll(150, 26), post(15, 350, DEAD_WOOD, 11),
          [(arrow.paint(colour) + writing).turn(z=tilt).turn(y=heading).at(0, y, 10)
           for y, heading, tilt, colour in signs], crow.turn(y=50).at(y=362), cranium(24).turn(y=-20).at(50, 20, 60),
          bone(60, 5, OLD_BONE).turn(84, 50).at(-40, 28, 74), toadstool_ring(110, 3))


@model
def giant_skull(m):
    """Somebody has made a planter of it."""
    skull_ = cranium(150, eyes=SICKLY_GREEN).cut(above(226)).two_sided()
    bloom = ball((15, 4, 24), MAGENTA, sides=6).at(z=24).around(6) + eye(15, VIOLET).aim(UP, FORWARD)
    flowers = [tube([(x * 0.6, 210, z), (x * 0.8, y - 50, z - 8), (x, y, z + 10)], 4.5, KELP)
               + bloom.paint(colour, ~near((0, 0, 0), 19)).turn(x=44).at(x, y, z + 14)
               for x, y, z, colour in ((-70, 310, -30, GOLD), (0, 366, -50, MAGENTA), (76, 322, -20, CORAL))]
    can = (cask(30, 56, STEEL, SLATE) + rod((24, 14, 0), (74, 62, 0), 6, STEEL)
           + ring(22, 4, STEEL).aim(FORWARD).at(-32, 34, 0))
    m.add(knoll(210, 12), skull_.fade(LICHEN, 50, -60), dome((112, 22, 108), MUD).at(0, 214, -32), flowers,
          leaf(120, 22, KELP, 80, 40).around(7).at(0, 226, -32), can.turn(y=20).at(-170, 8, 90))


@model
def mausoleum(m):
    column = post(15, 140, lighter(GRAVESTONE, 0.15), 13, sides=8).faceted() + block((38, 12, 38), GRAVESTONE).at(y=134)
    urn = (lathe([(14, 0), (7, 12), (22, 34), (16, 46), (0, 44)], CRAG, sides=8)
           + flame(36, SICKLY_GREEN).fade(SICKLY_GREEN, -20, 30).at(y=42))
    m.add([block((300 - step * 36, 14, 320 - step * 44), GRAVESTONE, 3).fade(LICHEN, 30, -30).at(y=step * 13)
           for step in range(3)],
          block((196, 150, 170), GRAVESTONE).paint(darker(GRAVESTONE, 0.1), stripes(UP, 25)).at(0, 38, -26),
          column.row(2, x=46).at(76, 38, 86).mirror(),
          slab([(-120, 182), (120, 182), (0, 250)], 216, GRAVESTONE).at(z=-8),
          gabled_roof(270, 76, 208, DUSK).at(0, 186, -16), cranium(21, eyes=SICKLY_GREEN).at(0, 186, 96),
          doorway(70, 116, SICKLY_GREEN, 6).glow().at(0, 38, 58), block((38, 96, 7), IRON).turn(y=-28).at(-19, 38, 70),
          post(2.6, 110, IRON, sides=4).row(3, x=10).at(18, 38, 64), block((14, 76, 12), GRAVESTONE).at(0, 250, 70),
          box((48, 13, 11), GRAVESTONE).at(0, 302, 70), urn.at(130, 12, 142).mirror(),
          canopy(34, MOSS, 2).on([(-116, 50, -30), (118, 46, -80)]))


@model
def giant_bed(m):
    bedpost = lathe([(13, 0), (17, 60), (12, 70), (15, 150), (9, 160), (20, 180), (0, 200)], WOOD, sides=8)
    quilt = box((256, 56, 230), VIOLET, bevel=16).paint(mix(VIOLET, MEAT, 0.6),
                                                        stripes(RIGHT, 43) & stripes(FORWARD, 46)
                                                        | ~stripes(RIGHT, 43) & ~stripes(FORWARD, 46)).at(0, 124, 46)
    stare = ball((13, 9, 4), LAMPLIGHT).glow().turn(z=18).at(x=19).mirror() + ball((3, 7, 4), INK).at(19, 0, 2).mirror()
    hand = (tube([(0, 30, 0), (20, 18, 60), (24, 12, 90)], [17, 14, 18], VERDIGRIS)
            + teeth(arc(14, -50, 50, 4), (0, -8, 34), 6, OLD_BONE).at(24, 14, 92))
    m.add(bedpost.at(134, 0, 160).mirror(), bedpost.scale(1, 1.45, 1).at(134, 0, -160).mirror(),
          doorway(256, 190, WOOD, 14).at(0, 80, -160), box((256, 22, 326), WOOD).at(y=86),
          box((246, 40, 310), PEARL, bevel=12).at(y=116), quilt, box((260, 60, 36), PEARL, bevel=14).at(0, 126, -66),
          ball((84, 24, 40), PEARL).at(0, 152, -116), block((244, 76, 316), INK, 0).glow(),
          stare.on([(-66, 34, 160), (50, 44, 160)]), stare.scale(0.6).at(-6, 16, 162),
          hand.turn(y=50).at(110, 0, 60), feeler(130, 20, VERDIGRIS, MEAT).turn(50, -80).at(-120, 14, 30),
          dome((24, 22, 40), MEAT).row(2, x=56).turn(y=20).at(-70, 0, 220))
