"""The kraken: a head on three decks of guns, of which only the head shows while it lurks, and its tentacles."""

from kit import *
from models._creatures import *
from palette import *

SKIN = mix(CRIMSON, VIOLET, 0.3)
SUCKER = lighter(CORAL, 0.45)
SPARK = "#9FF4FF"


def gun_deck(parent, letter, y, radius):
    """The joint gunBelt<letter>, a length of neck, and on it core<letter>, a ring of cannon that the game spins."""
    neck = lathe([(radius - 8, y - 12), (radius - 18, y + 40), (radius - 20, y + 96)], SKIN, sides=16)
    belt = parent.joint(f"gunBelt{letter}", (0, y, 0), neck)
    deck = lathe([(radius - 20, 10, IRON), (radius + 8, 16, BRASS), (radius + 8, 24, VERDIGRIS), (radius + 2, 26),
                  (radius + 2, 56, BRASS), (radius + 8, 58), (radius + 6, 66), (radius - 22, 72)], sides=16)
    guns = cannon(46, 11).at(0, 41, radius - 4).around(8)
    ports = ball((9, 9, 4), FURNACE, sides=6).glow().at(0, 41, radius + 1).around(8, start=22.5)
    belt.joint(f"core{letter}", None, join(deck, guns, ports).at(y=y))
    return belt


@model
def krakenHead(m):
    m.grounded = False
    arm = tube([(0, -10, 110), (0, 30, 160), (0, 16, 204), (0, 44, 232), (0, 74, 214)],
               [32, 26, 18, 11, 3], SKIN, sides=8)
    main = m.joint("main", (0, 0, 0), arm.paint(SUCKER, below(10)).around(6, start=30))
    belt = main
    for letter, y, radius in (("A", 0, 138), ("B", 84, 122), ("C", 168, 106)):
        belt = gun_deck(belt, letter, y, radius)

    mantle = lathe([(84, 240), (104, 280), (118, 340), (126, 400), (104, 466), (56, 506), (0, 516)], SKIN, sides=20,
                   smooth=2)
    mantle = mantle.warp(lambda x, y, z: (x, y, z - (y - 240) ** 2 / 1500)).fade(lighter(SKIN, 0.2), 330, 520)
    eyes = (eye(38, GOLD, lid=darker(SKIN, 0.3), droop=0.38, slant=26, pupil=0.42, look=(-14, 4)).turn(-22, 24)
            .at(52, 346, 80))
    monocle = ring(41, 5.5, BRASS, sides=14).aim((0.36, 0.34, 0.86)).at(58, 352, 96)
    beard = [tube([(x, 300, 88), (x * 1.25, 276, 128 - abs(x) * 0.4), (x * 1.6, 250, 142 - abs(x) * 0.4),
                   (x * 2.1, 262, 164 - abs(x) * 0.5)], [18, 15, 10, 2], SKIN, sides=6).fade(SUCKER, 120, 190, FORWARD)
             for x in (-52, -26, 26, 52)]
    beak = tube([(0, 312, 96), (0, 304, 130), (0, 272, 142)], [22, 17, 0], BRASS, sides=6)
    spots = mantle.studs(spot(14, SUCKER), [way for way in scatter(26, 0, 0.75) if way[2] < 0.5], (0, 390, -16))
    hat = lathe([(92, 0, IRON), (94, 8), (56, 10, CRIMSON), (57, 32, IRON), (62, 92, BRASS), (70, 98), (68, 108),
                 (54, 108, INK), (50, 90)], sides=16)
    hat += join(disc(51, FURNACE).glow().at(y=92), gear(20, 6, BRASS).aim(FORWARD).at(0, 28, 58))
    head = belt.joint("head", (0, 250, 0), mantle, eyes.mirror(), monocle, beak, spots,
                      hat.turn(-14, 0, -10).at(10, 484, -38))
    whiskers = head.joint("beard", (0, 300, 88), beard)
    m.clip("idle", 3).breathe(head, 0.025).swing(whiskers, x=7, z=4, cycles=2)
    head.joint("hitLoc", (0, 440, 0))
    head.joint("weaponParent", (0, 290, 140))


@model
def krakenTentacleTesla(m):
    m.grounded = False
    length, joint = 58, m
    for index, letter in enumerate("ABCDEFGH"):
        y, radius = index * length, 42 - index * 3.7
        flesh = tube([(0, y - (30 if index == 0 else 0), 0), (0, y + length, 0)],
                     [radius, radius - 3.7], SKIN, sides=10)
        flesh = flesh.paint(SUCKER, ahead(radius * 0.55)) + ball(radius, SKIN, sides=10).at(y=y)
        sucker = (lathe([(radius * 0.34, -3, PEARL), (radius * 0.34, 5), (radius * 0.2, 5, MEAT), (0, 1)], sides=6)
                  .aim(FORWARD))
        suckers = (sucker.at(0, y + length * 0.28, radius - 3).turn(y=20)
                   + sucker.at(0, y + length * 0.72, radius - 4).turn(y=-20))
        cuff = join(cylinder(radius + 2, 14, BRASS, bevel=3, sides=10),
                    cone(6, 20, IRON, 4).aim(BACK).at(0, 7, -radius)).at(y=y + 22)
        joint = joint.joint(f"parent{letter}", (0, y, 0), flesh, cuff if index % 3 == 1 else suckers)
        if letter == "C":
            joint.joint("hitLoc", (0, y, 0))
    y = 8 * length
    prong = tube([(0, 34, 10), (0, 46, 30), (0, 72, 32), (0, 88, 18)], [4.5, 4, 1], BRASS, sides=5)
    coil = join(cylinder(16, 12, IRON), cylinder(9, 44, COPPER), ring(16, 3.6, COPPER, sides=10).row(3, y=9).at(y=26),
                prong.around(3), ball(20, WHITE).fade(SPARK, 14, -8).glow().at(y=64))
    joint.joint("tip", (0, y, 0), coil.at(y=y)).joint("weaponParent", (0, y + 64, 0))
