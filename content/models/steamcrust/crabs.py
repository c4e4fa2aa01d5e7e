"""The crabs: an officer, an aviator and a centaur."""

from kit import *
from models._creatures import *
from palette import *


def pincer(size, colour, tips=PEARL):
    """A right-hand claw along +z from the origin, lying flat so that its outline shows from above."""
    finger = tube([(3, 0, 14), (9, 0, 27), (7, 0, 39), (-1, 0, 46)], [9, 7.5, 4.5, 0], colour, sides=5)
    thumb = tube([(-6, 0, 15), (-12, 0, 25), (-8, 0, 37)], [6, 4.5, 0], colour, sides=5)
    return ((ball((13, 10.5, 15), colour, sides=8).at(z=11) + (finger + thumb).fade(tips, 28, 42, FORWARD))
            .scale(size / 46))


def crab_leg(hip, heading, reach, radius, colour):
    knee, foot = hip + polar(reach * 0.55, heading, reach * 0.22), hip * (1, 0, 1) + polar(reach, heading)
    return limb([hip, knee, foot], [radius * 0.8, radius, radius * 0.2], colour, sides=5).fade(darker(colour, 0.5),
                                                                                      hip[1] * 0.6, 0)


def stalked_eyes(root, height, radius, colour, **look):
    top = (root[0] + 2, root[1] + height, root[2] + 2)
    return (rod(root, top, radius * 0.42, colour) + eye(radius, lid=colour, **look).turn(x=-15).at(top)).mirror()


def moustache(width, colour):
    curl = tube([(1, 0, 0), (0.35 * width, -3, 0), (0.8 * width, -1, -3), (width, 8, -5)], [2.5, 5, 3.2, 0],
                colour, sides=5)
    return curl.mirror()


@model
def kaiserCrab(m):
    shell = ball((38, 19, 30), CRIMSON, rings=5).paint(CREAM, below(-5)).at(y=36)
    helmet = lathe([(27, 0, BRASS), (23, 4, IRON), (21, 13), (13, 21), (6, 23, BRASS), (3, 28), (5.5, 32), (0, 52)],
                   sides=8)
    m.joint("body", (0, 34, 0), shell, helmet.turn(x=-8).at(0, 49, -8),
            moustache(30, WHITE).scale(1, 1.2, 1.2).at(0, 40, 36), gear(7.5, 2, GOLD, 6).turn(x=62).at(0, 63, 11),
            stalked_eyes((9, 44, 22), 9, 8.5, CRIMSON, slant=22, droop=0.28),
            ring(9, 1.3, GOLD, sides=8).aim((0, 0.25, 1)).at(11, 54, 30),
            shell.studs(cone(4.5, 10, CREAM, 4), [polar(1, heading, 0.12) for heading in (70, 95, 120)]).mirror())
    arm = (tube([(28, 32, 12), (44, 32, 18), (47, 36, 28)], 5.5, CRIMSON)
           + cylinder(9, 4, GOLD, bevel=0).turn(z=-25).at(33, 45, 8))
    m.pair("claw", (28, 32, 12), arm, pincer(50, CORAL).turn(-6, -8).at(48, 33, 24))
    m.joint("legQuad", (0, 30, 0),
            [crab_leg(polar(28, heading, 28), heading, 34, 5, CRIMSON).mirror() for heading in (84, 146)])
    m.joint("legmiddle", (0, 30, 0), crab_leg(polar(30, 114, 28), 114, 36, 5, CRIMSON).mirror())
    combat_points(m, (0, 48, 0), (0, 40, 60))


@model
def helicrab(m):
    m.grounded = False
    height = 220
    shell = ball((32, 19, 28), CORAL, rings=5).paint(CREAM, below(-5))
    cap = (dome((21, 16, 20), LEATHER).at(y=9) + rod((0, 20, 0), (0, 40, 0), 3.5, BRASS)
           + gear(10, 4, COPPER, 6).at(y=26))
    goggle = rod((0, 0, -8), (0, 0, 2), 10.5, BRASS, bevel=0, sides=8) + eye(8.5, TURQUOISE).at(z=0.5)
    boom = (tube([(0, 2, -24), (0, 4, -46), (0, 14, -64)], [8, 5, 3], CORAL)
            + fin([(-56, 8), (-68, 32), (-76, 10)], CRIMSON))
    guns = cannon(28, 3.6).at(5, -17, 10).mirror()
    inner = m.joint("innerTransform", (0, height, 0))
    body = inner.joint("body", None, join(shell, cap, goggle.turn(-18, 14).at(11, 11, 24).mirror(), boom, guns,
                                           tube([(-8, -4, 27), (0, -6.5, 28), (8, -4, 27)], 1.4, MAW)).at(y=height))
    body.joint("m_helicrabBlades", (0, height + 41, 0),
               propeller(60, CREAM, 2, BRASS, CRIMSON).at(y=height + 41), apart=True)
    arm = (tube([(24, -4, 8), (38, -8, 14), (40, -10, 22)], 4.5, CRIMSON)
           + pincer(38, CRIMSON).turn(18, -12).at(40, -10, 18))
    claws = body.pair("claw", (24, height - 4, 8), arm.at(y=height))
    dangling = limb([(24, -8, 0), (38, -14, -4), (34, -36, -12)], [3, 3.4, 0.6], CRIMSON, sides=5)
    legs = body.pair("legs", (24, height - 8, -8), dangling.row(2, x=4, z=13).at(-2, height, -10))
    (m.clip("move", 1.4).pose(body, x=8).swing(body, z=6).swing(claws, x=14, lag=0.4).swing(legs, x=16, cycles=2,
                                                                                            lag=0.5))
    combat_points(inner, (0, height, 0), (0, height - 17, 40))


@model
def crabtaur(m):
    m.size = 1.0
    shell = ball((38, 20, 44), CRIMSON, rings=5).paint(CREAM, below(-6)).at(0, 40, -10)
    body = m.joint("body", (0, 40, 0),
                   shell, shell.studs(cone(6, 13, CREAM, 5),
                                      [(0, 1, -0.7), (0.7, 0.8, -0.7), (-0.7, 0.8, -0.7), (0, 0.4, -1)]),
                   cylinder(19, 8, LEATHER).at(0, 54, 12), gear(7, 3, GOLD, 6).aim(FORWARD).at(0, 59, 31))
    legs = [body.pair(name, hip, crab_leg(hip, heading, 44, 6.5, CRIMSON))
            for name, heading in (("front", 58), ("middle", 98), ("rear", 138))
            for hip in [polar(32, heading, 34) - (0, 0, 8)]]

    chest = (lathe([(13, 56), (16, 70), (26, 90), (24, 102), (10, 110), (0, 110)], CORAL, sides=10).scale(1.1, 1, 0.74)
             .at(z=12))
    muscles = (ball((12, 9, 6), lighter(CORAL, 0.3), sides=8).at(11, 94, 27)
               + ball((5.5, 4, 3), lighter(CORAL, 0.4), sides=6).row(2, y=8, z=2.5).at(5.5, 76, 24))
    horn = tube([(10, 126, 16), (24, 128, 16), (30, 140, 20), (27, 151, 24)], [5, 4.5, 3, 0], BONE, sides=5)
    head = join(ball((15, 14, 15), CRIMSON).at(0, 119, 18),
                eye(5.5, lid=darker(CRIMSON), slant=30).turn(x=-15).at(6.5, 124, 29).mirror(),
                horn.mirror(), ball((9.5, 6, 7), CORAL, sides=8).at(0, 114, 30),
                ring(5, 1.4, GOLD, sides=8).aim(FORWARD).at(0, 108, 36))
    torso = body.joint("torso", (0, 58, 12), chest, muscles.mirror(), head,
                       chimney(42, 5).turn(x=-16).at(10, 82, -8).mirror(),
                       dome((16, 13, 16), BRASS).turn(z=-28).at(29, 99, 12).mirror())
    arm = limb([(30, 97, 12), (43, 78, 8), (42, 74, 26)], [9, 8, 6], CORAL)
    claw = torso.joint("clawArm", (-30, 97, 12), (arm + pincer(50, CRIMSON).turn(x=-20).at(42, 74, 22)).flip())
    harpoon = blade(26, 12).at(z=56) + cannon(56, 10, VERDIGRIS, BRASS)
    gun = torso.joint("gunArm", (30, 97, 12), arm, harpoon.at(42, 74, 12))
    m.joint("hitLoc", (0, 56, 0))
    gun.joint("weaponParent", (42, 74, 72))

    m.clip("idle", 2).breathe(torso, 0.04).pose(gun, x=24).swing(claw, x=6)
    m.clip("walk", 0.9).scuttle(legs, body).swing(torso, y=10).pose(gun, x=24).swing([gun, claw], x=12, lag=0.5)
    (m.clip("aim", 0.7).keys(gun, turn={0: (24, 0, 0), 0.5: (-12, 0, 0), 0.8: 0}).keys(claw,
                                                                                       turn={0: 0, 0.7: (-50, -20, 0)}))
    (m.clip("fire", 0.5).keys(gun, turn={0: 0, 0.15: (-28, 0, 0), 1: (24, 0, 0)})
     .keys(torso, turn={0: 0, 0.15: (-14, 16, 0), 1: 0}).keys(claw, turn={0: (-50, -20, 0), 1: 0}))
