"""Graves, remains and their furniture."""

from kit import *
from models.scenery._parts import *
from palette import *


def grave(marker):
    return (marker.fade(LICHEN, 26, -12).turn(-8, 0, 5).at(0, -2, -26)
            + dome((22, 10, 34), mix(MUD, WOOD, 0.3), sides=8).at(z=14))


@model
def tombstone_a(m):
    lines = box((26, 3.5, 2), darker(GRAVESTONE, 0.5)).row(3, y=9).at(0, 38, 7)
    m.add(grave(doorway(48, 70, GRAVESTONE, 14) + block((58, 10, 22), GRAVESTONE) + lines))


@model
def tombstone_b(m):
    obelisk = lathe([(22, 14), (15, 84), (0, 104)], GRAVESTONE, sides=4).faceted()
    m.add(grave(block((44, 16, 44), GRAVESTONE) + obelisk + cranium(9).at(0, 16, 16)))


@model
def grave_cross(m):
    m.add(grave(join(block((14, 92, 11), GRAVESTONE), box((56, 14, 10), GRAVESTONE).at(y=64),
                     block((34, 12, 26), GRAVESTONE), ring(17, 3, GRAVESTONE, sides=8).aim(FORWARD).at(y=64))))


@model
def bones(m):
    m.add([bone(length, 3.6, OLD_BONE).turn(x=84).turn(y=heading).at(x, 6, z)
           for length, heading, x, z in ((50, 20, 0, 0), (42, 110, 4, 4), (28, 60, -20, 24))])


@model
def skull(m):
    m.add(cranium(22))


@model
def ribcage(m):
    m.add([rib(56 * size, 96 * size, 7).mirror().at(z=z) for size, z in ((0.75, -62), (1, -22), (0.95, 20), (0.7, 58))],
          tube([(0, 4, -92), (0, 6, 0), (0, 4, 88)], [4, 9, 7], OLD_BONE),
          box((84, 9, 11), OLD_BONE, bevel=0).row(4, z=40).at(0, 3, -2))


@model
def candles(m):
    m.add(dome((28, 4, 24), OLD_BONE, sides=8), [candle(height, FIRE).at(polar(14, heading))
                                                 for height, heading in ((38, 200), (26, 90), (16, 0), (22, 290))])


@model
def lantern_post(m):
    pole = tube([(0, -4, 0), (-5, 60, 0), (3, 126, 0), (26, 156, 0), (48, 146, 0)], [8, 5, 4, 2], DEAD_WOOD, sides=5)
    m.add(pole, lantern(13, SICKLY_GREEN).at(46, 106, 0), boulder((20, 12, 18), CRAG, 3))


@model
def iron_fence(m):
    railing = post(2.2, 66, IRON, sides=4) + cone(5, 14, STEEL, 4).at(y=66)
    pier = block((22, 80, 22), GRAVESTONE).fade(LICHEN, 30, -10) + cone(19, 18, GRAVESTONE, 4).faceted().at(y=80)
    m.add(pier.row(2, x=198), [railing.turn(z=(index * 7 % 5 - 2) * 2.5).at(x=index * 22 - 77) for index in range(8)],
          box((190, 4, 3), IRON).row(2, y=34).at(y=38))
