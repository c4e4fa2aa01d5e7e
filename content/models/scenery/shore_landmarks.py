"""The sights of Steamcrust, one to a level."""

import numpy as np
from kit import *
from models._creatures import fluted_shell
from models.scenery._parts import *
from palette import *


def rocks(radius, count, size):
    return [boulder(np.full(3, size * (1 - index % 3 * 0.22)), ROCK, index)
            .at(polar(radius, index * 360 / count + index % 2 * 17)) for index in range(count)]


@model
def lighthouse(m):
    bands = [(58 - index * 4.4, 56 + index * 46, CRIMSON if index % 2 else PEARL) for index in range(6)]
    gallery = (lathe([(36, 280, IRON), (58, 292), (58, 298), (0, 298)], sides=14) + ring(56, 2.2, OLD_BRASS).at(y=316)
               + post(1.8, 18, OLD_BRASS, sides=4).at(0, 298, 56).around(12))
    lamp = (post(30, 44, LAMPLIGHT, sides=8).glow().at(y=298)
            + post(2.6, 44, IRON, sides=4).at(0, 298, 30).around(8, start=22.5))
    cottage = (block((84, 58, 76), PEARL) + gabled_roof(104, 44, 90, VERDIGRIS).at(y=56)
               + slab([(-42, 56), (42, 56), (0, 92)], 74, PEARL, bevel=0) + window(26, 24).at(0, 32, 38))
    m.add(stack(150, 56, ROCK, GRASS, 2), rocks(166, 7, 40),
          (lathe(bands, sides=14) + gallery + lamp + whorl(38, 50, OLD_BRASS, COPPER).at(y=336)).at(-26, 0, -16),
          doorway(30, 50, WOOD).at(-26, 58, 39), window(12, 20).turn(x=-5).row(2, y=92, z=-9).at(-26, 176, 30),
          cottage.turn(y=20).at(66, 58, 20))


@model
def shipwreck(m):
    planks = (lathe([(0, -20), (56, -8), (84, 44), (90, 96)], WOOD, sides=14, smooth=2).paint(PLANK, stripes(UP, 17))
              .paint(VERDIGRIS, below(16)).paint(CRIMSON, above(82)))
    ship = (join(planks.two_sided(), disc(86, DRIFTWOOD, sides=14).at(y=70).paint(PLANK, stripes(RIGHT, 15)))
            .scale(1, 1, 2.6).taper((0.62, 1.25), "z"))
    sail = slab([(-84, 0), (84, 0), (78, -104), (50, -76), (34, -118), (6, -84), (-28, -124), (-46, -70), (-76, -98)],
                3, mix(PEARL, SAND)).refine(50).warp(lambda x, y, z: (x, y, z + 24 - x * x / 380 - (y + 60) ** 2 / 200))
    mast = (post(9, 330, WOOD, 6) + rod((-96, 286, 8), (96, 286, 8), 5, WOOD) + sail.at(0, 284, 8)
            + cask(22, 24).at(y=296) + pennant(60, INK).at(y=326))
    stern = (block((112, 62, 90), WOOD).at(0, 66, -150) + block((126, 10, 104), CRIMSON).at(0, 126, -150)
             + window(22, 22).row(2, x=50).at(0, 100, -104))
    wreck = join(ship, mast.turn(y=-50).at(z=20), stern, rod((0, 104, 200), (0, 150, 290), 7, WOOD, top=3),
                 cannon(40, 9).turn(y=-90).at(-58, 62, 0).row(3, z=62), post(8, 70, WOOD, 5).turn(x=20).at(0, 70, 130),
                 cask(16, 36).at(20, 72, -60))
    m.add(wreck.scale(0.86).turn(-9, 64, 14).cut(below(-4)), boulder((70, 74, 60), ROCK, 3).at(150, 0, 84),
          boulder((40, 34, 40), ROCK, 5).at(-170, 0, 20), cask(20, 46).turn(z=80).at(-50, 18, 120),
          packing_case(38).turn(12, 30).at(30, -4, 140))


@model
def giant_screw(m):
    head = (lathe([(44, 0), (118, 62), (118, 84), (104, 92), (0, 96)], OLD_BRASS, sides=20)
            + box((170, 8, 30), darker(OLD_BRASS, 0.65), bevel=0).turn(y=45).at(y=93))
    head += box((30, 8, 170), darker(OLD_BRASS, 0.65), bevel=0).turn(y=45).at(y=93.2)
    m.add((screw(48, 270, OLD_BRASS, 62).fade(VERDIGRIS, 130, -20) + head.at(y=262)
           + canopy(30, GRASS, 2).at(70, 362, -20)).turn(6, 0, -9),
          lathe([(176, 0), (120, 22), (70, 30), (0, 20)], WET_SAND, sides=12).noisy(5), rocks(132, 6, 44),
          lathe([(24, 0), (48, 0), (48, 34), (24, 34), (24, 0)], IRON, sides=6).faceted().turn(x=20).at(120, 14, 124))


@model
def giant_clam(m):
    valve = fluted_shell(lighter(VIOLET, 0.45), PEARL, lighter(MEAT, 0.45)).scale(3.7, 2.6, 3.2)
    m.occlusion = 0.3
    m.add(valve.turn(z=180).at(y=52), valve.at(y=56).turn(x=-84, about=(0, 56, -124)),
          ball((96, 22, 84), MEAT).noisy(4).at(0, 30, 10),
          ball(46, WHITE, sides=16).fade(lighter(TURQUOISE, 0.5), 20, -50).at(0, 88, 6), rocks(150, 7, 42),
          [leaf(120, 15, KELP, 50, 6).turn(y=heading).at(side * 176, 0, -70) for side in (-1, 1)
           for heading in (0, 120, 240)])


@model
def control_tower(m):
    cabin = lathe([(48, 190, OLD_BRASS), (74, 206), (76, 222), (88, 266, CRIMSON), (98, 268), (40, 300),
                   (0, 304)], sides=8).faceted().glow(TURQUOISE, band(UP, 222, 265))
    shaft = lathe([(62, 0, ROCK), (58, 30, PEARL), (52, 84, CRIMSON), (49, 120, PEARL), (44, 192)], sides=8).faceted()
    hangar = (doorway(150, 100, VERDIGRIS, 170).paint(darker(VERDIGRIS, 0.15), stripes(FORWARD, 22))
              + doorway(112, 78, INK, 173))
    m.add(join(shaft, cabin, rod((0, 222, 76), (0, 266, 88), 4, OLD_BRASS, bevel=0).around(8, start=22.5),
               doorway(34, 56, WOOD).at(z=55), pennant(76, GOLD).at(y=300),
               propeller(40, PEARL, 4, OLD_BRASS).turn(x=80).at(0, 150, 52)).at(x=-84), hangar.at(76, 0, -6),
          cask(17, 40, CRIMSON).row(3, x=37).at(104, 0, 108))


@model
def biplane(m):
    fuselage = (lathe([(0, -120), (12, -112), (30, -20), (34, 40, OLD_BRASS), (32, 66), (0, 74)], CRIMSON, sides=10)
                .aim(FORWARD))
    wing = (slab([(-140, -22), (140, -22), (150, 4), (136, 28), (-136, 28), (-150, 4)], 6, CREAM, "top")
            .paint(CRIMSON, band(RIGHT, 92, 116) | band(RIGHT, -116, -92)))
    plane = join(fuselage, wing.row(2, y=62).at(0, 14, 16),
                 post(2.6, 62, WOOD, sides=4).row(2, z=30).at(100, -17, 18).mirror(),
                 post(2.6, 20, WOOD, sides=4).at(16, 26, 18).mirror(),
                 slab([(-92, 6), (-116, 56), (-138, 50), (-124, 0)], 4, CREAM, "side"),
                 wing.scale(0.32, 0.7, 0.6).at(0, 4, -108), ring(15, 4, LEATHER).at(0, 26, -26),
                 disc(14, INK).at(0, 28, -26), propeller(52, WOOD, 2, OLD_BRASS).turn(y=40).aim(FORWARD).at(z=78),
                 eye(10).turn(y=55).at(26, 12, 52).mirror(),
                 (rod((20, -20, 30), (36, -48, 34), 3, IRON) + wheel(17, 10, OLD_BRASS).at(40, -48, 34)).mirror())
    m.add(plane.turn(x=-15).at(y=56).turn(y=35))


@model
def factory(m):
    brick = mix(COPPER, CRIMSON, 0.25)
    sawtooth = [point for x in (-150, -50, 50) for point in ((x, 130), (x + 100, 186))]
    hall = slab([(150, 0), (-150, 0), *sawtooth], 180, brick, bevel=0)
    slates = (box((122, 6, 192), VERDIGRIS, bevel=0).paint(darker(VERDIGRIS, 0.15), stripes(FORWARD, 24)).turn(z=29)
              .row(3, x=100).at(y=161))
    flue = lathe([(28, 0, brick), (22, 250, PEARL), (21, 280, brick), (20, 316, IRON), (26, 322), (26, 334),
                  (17, 334, INK), (0, 320)], sides=10)
    smoke = ball(24, FOAM, sides=8).noisy(3).at(8, 360, 0) + ball(32, FOAM, sides=8).noisy(4).at(36, 392, -8)
    tin = cylinder(15, 12, CHROME, bevel=0, sides=8).paint(SEA_BLUE, band(UP, 2, 10))
    m.add(hall, slates, block((308, 22, 188), ROCK), (flue + smoke).at(-104, 0, -108),
          flue.scale(0.82).at(-34, 0, -112), window(34, 46, FURNACE, IRON).row(2, x=54).at(92, 76, 90).mirror(),
          doorway(72, 84, INK, 10).at(z=92), gear(30, 8, OLD_BRASS).aim(FORWARD).at(0, 116, 92),
          block((52, 24, 120), IRON).at(z=140), tin.row(3, z=38).at(0, 24, 146),
          cask(42, 120, COPPER, OLD_BRASS).at(194, 0, 10),
          tube([(194, 116, 10), (190, 150, 10), (146, 156, 10)], 10, OLD_BRASS),
          packing_case(44).turn(y=20).at(-110, 0, 130))


@model
def crab_town_hall(m):
    shell = (dome((160, 76, 126), CRIMSON, sides=18).at(y=112)
             + ring(150, 10, CREAM, sides=18).scale(1.05, 1, 0.82).at(y=112))
    claw = join(tube([(130, 116, 50), (186, 128, 80), (192, 180, 92)], 17, CRIMSON),
                ball((36, 42, 28), CORAL).at(190, 212, 92),
                tube([(204, 234, 92), (212, 280, 92), (186, 316, 92)], [22, 16, 0], CORAL),
                tube([(172, 236, 92), (160, 268, 92), (172, 292, 92)], [15, 10, 0], CORAL))
    clock = (cylinder(30, 8, OLD_BRASS, sides=14) + cylinder(25, 9, PEARL, bevel=0, sides=14)
             + box((3, 2, 20), INK).at(0, 10, -9) + box((15, 2, 3), INK).at(7, 10, 0))
    belfry = (block((76, 110, 70), PEARL).at(y=160) + cone(64, 70, VERDIGRIS, 4).faceted().at(y=268)
              + clock.aim(FORWARD).at(0, 230, 34) + pennant(50, GOLD).at(y=330))
    m.add(lathe([(140, 0, ROCK), (140, 16, SANDSTONE), (126, 16), (124, 114)], sides=12).scale(1, 1, 0.8),
          shell, claw.mirror(), belfry,
          (post(9, 52, CRIMSON) + eye(22, lid=CRIMSON, droop=0.25).turn(x=-25).at(y=58)).at(62, 140, 78).mirror(),
          doorway(56, 80, WOOD, 12).at(0, 12, 98), window(26, 36).turn(y=26).at(74, 62, 80).mirror(),
          [block((100, 16 - step * 5, 20), ROCK).at(z=116 + step * 20) for step in range(3)],
          [limb([polar(130, heading, 112), polar(190, heading, 104), polar(206, heading)], [14, 13, 4], CRIMSON)
           .mirror() for heading in (92, 122)])


@model
def fort_keep(m):
    def bucket(radius, height):
        return lathe([(radius * 1.2, 0, SANDSTONE), (radius * 1.08, height * 0.6, SAND),
                      (radius * 1.12, height * 0.64, SANDSTONE), (radius, height),
                      (0, height - 4)], sides=12) + battlements(radius, SAND).at(y=height - 2)

    spade = (rod((0, 0, 0), (0, 150, 0), 6, SEA_BLUE) + ring(17, 6, SEA_BLUE).aim(FORWARD).at(y=164)
             + box((58, 74, 7), SEA_BLUE).at(y=10))
    m.add(block((250, 96, 210), SANDSTONE, 6).paint(darker(SANDSTONE, 0.08), stripes(UP, 24)),
          block((24, 20, 20), SAND).row(4, x=42).at(0, 95, 94),
          (bucket(46, 150) + cannon(52, 11).turn(x=-14).at(0, 166, -4)).at(126, 0, 104).mirror(),
          (bucket(44, 170) + whorl(34, 52, PEARL, CORAL).at(y=164)).at(126, 0, -104).mirror(), bucket(74, 130).at(y=92),
          bucket(40, 76).at(y=216), pennant(100, CRIMSON, 70).at(y=286), doorway(64, 76, INK, 8).at(z=103),
          block((66, 8, 84), DRIFTWOOD).at(z=146), fan_shell(40, PEARL, CORAL).turn(y=180).turn(x=82).at(0, 130, 88),
          doorway(14, 30).at(0, 240, 43), spade.turn(0, -20, 14).at(-200, 0, 20))


@model
def kraken_tree(m):
    skin = mix(CRIMSON, VIOLET, 0.4)
    trunk = lathe([(104, 0), (66, 50), (54, 120), (68, 180), (0, 200)], skin, sides=12, smooth=2).noisy(4, 60)
    boughs = [feeler(220 - index % 2 * 50, 30, skin, lighter(CORAL, 0.4)).turn(x=22 + index % 2 * 26).at(0, 160, 30)
              .turn(y=index * 45 + 20) for index in range(8)]
    root = tube([(0, 40, 60), (0, 22, 130), (14, 30, 180), (8, 62, 196)], [30, 20, 11, 2], skin, sides=7)
    m.add(trunk, boughs, root.around(5, start=36), eye(30, GOLD, lid=darker(skin), droop=0.4).turn(x=-20).at(0, 86, 48),
          rocks(140, 5, 36))


@model
def shark_skeleton(m):
    spine = curve([(0, 74, 110), (6, 118, 30), (0, 96, -70), (-26, 40, -170), (-60, 20, -230)], 3)
    jaw = ring(58, 11, OLD_BONE, sides=14) + spike((0, 0, 54), (0, 8, 26), 9, PEARL, 4).around(12)
    skull_ = (tube([(0, 96, 110), (0, 122, 170), (0, 140, 226)], [52, 42, 10], OLD_BONE, sides=8)
              + ball(15, INK).at(33, 138, 172).mirror())
    m.add(join(tube(spine, [13, 15, 6], OLD_BONE, smooth=1),
               ball(19, OLD_BONE, sides=6).on(spine[2:-2]), jaw.turn(x=62).at(0, 56, 182),
               skull_, [rib(70 * size, 116 * size, 8).mirror().at(z=z)
                        for size, z in ((0.9, 76), (1, 36), (1, -6), (0.88, -48), (0.7, -90))],
               slab([(50, 118), (6, 200), (-34, 222), (-22, 110)], 9, OLD_BRASS, "side"),
               slab([(-216, 14), (-270, 120), (-256, 24), (-284, 0)], 8, OLD_BRASS, "side").at(x=-58),
               cask(26, 84, COPPER, OLD_BRASS).turn(x=76).at(110, 20, 0)).scale(0.9).turn(y=58),
          tuft(8, 60, GRASS).on([(-40, 0, 90), (110, 0, -20)]))


@model
def cog_temple(m):
    marble = mix(PEARL, SANDSTONE, 0.55)
    tiers = [block((360 - step * 76, 40, 300 - step * 66), marble, 5).paint(VERDIGRIS, band(UP, 26, 33)).at(y=step * 39)
             for step in range(3)]
    stairs = [block((96, 117 - step * 13, 14), SAND, 0).at(z=90 + step * 12) for step in range(9)]
    column = post(14, 110, marble, 12, sides=8).faceted() + gear(22, 9, OLD_BRASS).at(y=112)
    idol = gear(104, 26, GOLD, 12) + cylinder(62, 32, COPPER).at(y=-16) + dome((36, 30, 36), TURQUOISE).glow().at(y=8)
    m.add(tiers, stairs, idol.turn(x=72).at(0, 226, -20), gear(50, 18, COPPER).turn(x=72).at(132, 156, -46).mirror(),
          block((84, 34, 60), marble).at(0, 116, -24), column.at(152, 38, 122).mirror(),
          flame(40).at(152, 154, 122).mirror(), canopy(30, KELP, 1).on([(-130, 88, 40), (160, 48, -100)]))


@model
def drain_outfall(m):
    """The plug has been pulled."""
    whirl = disc(118, DEEP_WATER, sides=20).at(y=12) + disc(40, INK, sides=12).at(y=13)
    foam = (tube([polar(30 + step * 10, step * 28, 14) for step in range(9)], [2, 5, 2], FOAM, smooth=1, sides=4)
            .around(3))
    plug = lathe([(0, 0), (76, 0), (92, 44), (98, 46), (98, 56), (30, 60, CHROME), (22, 74),
                  (0, 76)], darker(CRIMSON, 0.15), sides=18) + ring(24, 6, CHROME).aim(FORWARD).at(y=92)
    links = curve([(104, 150, -20), (60, 190, -70), (-10, 216, -120), (-60, 290, -150)], 4)
    tap = join(post(30, 250, OLD_BRASS, sides=12), tube([(0, 220, 0), (0, 236, 60), (0, 190, 96)], 22, OLD_BRASS),
               post(10, 310, OLD_BRASS), post(42, 24, COPPER, sides=8),
               (rod((0, 310, 0), (0, 310, 42), 7, CHROME) + ball(13, CHROME).at(0, 310, 46)).around(4),
               post(13, 166, TURQUOISE).at(0, 12, 98))
    m.add(lathe([(166, 0), (156, 22), (132, 24), (116, 10)], STEEL, sides=20),
          bolts(arc(145, 0, 315, 8, y=23), 8, CHROME), whirl, foam, plug.turn(0, 0, 44).at(176, 56, 0),
          ball(9, CHROME, sides=6).on(links), tap.turn(y=24).at(-66, 0, -156))
