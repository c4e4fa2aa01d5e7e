"""Those who do not plan on coming back."""

import math

from kit import *
from models._bombs import *
from models._creatures import *
from palette import *


@model
def exploder(m):
    lobe = ball((15, 26, 17), DEEP_ORANGE, sides=8).at(z=17).fade(FIRE, 8, -22)
    pumpkin = lobe.around(7, start=180).at(y=52) + ball((27, 23, 27), FIRE, sides=8).at(y=52)

    def carved(outline):
        hole = slab(outline, 6, GOLD, bevel=0).glow()
        return hole.warp(lambda x, y, z: (x, y, z + 32.5 - x * x / 62 - (y - 52) ** 2 / 58))

    grin = [(-19, 50), (-11, 46), (-7, 50), (0, 45), (7, 50), (11, 46), (19, 50), (13, 37), (6, 40), (0, 35), (-6, 40),
            (-13, 37)]
    fuse = tube([(0, 78, 0), (2, 92, -3), (10, 99, -9), (14, 106, -8)], 2.2, CREAM)
    body = m.joint("body", (0, 30, 0), pumpkin, carved([(4, 56), (19, 56), (17, 69)]).mirror(), carved(grin),
                   cylinder(9, 11, IRON).at(y=73), fuse)
    arms = body.pair("arm", (30, 54, 0), tube([(29, 54, 0), (42, 58, 2), (46, 72, 6)], 2.6, KELP),
                     ball((6, 7, 3), KELP, sides=6).at(46, 76, 6))
    runner_clips(m, body, running_legs(m, KELP, DUSK), arms,
                 body.joint("spark", (14, 107, -8), spark(12).at(14, 107, -8)))
    combat_points(m, (0, 52, 0), (0, 52, 30))


@model
def exploderCake(m):
    m.size = 1.1

    def tier(radius, y, height):
        drips = ball((5.5, 7, 3.5), PEARL, sides=5).at(0, y + height - 4, radius - 1).around(round(radius / 3.6))
        # The icing is a ring of the profile, so that no triangle has to be cut for it.
        sponge = lathe([(0, 0), (radius, 0), (radius, height - 4, PEARL), (radius, height - 3), (radius - 3, height),
                        (0, height)], MEAT, sides=12, bevels=(3,))
        return sponge.at(y=y) + drips

    dynamite = cylinder(4.5, 24, RED, sides=6) + rod((0, 24, 0), (0, 31, 0), 1, CREAM)
    face = join(eye(8.5, VIOLET, look=(-10, 12)).at(10, 70, 22).mirror(), ball((21, 9, 9), MAW, sides=8).at(0, 41, 28),
                teeth(arc(35, -26, 26, 5, y=48), (0, -9, 2), 3.6))
    body = m.joint("body", (0, 30, 0), cylinder(40, 3, CHROME, sides=12).at(y=28), tier(34, 31, 26),
                   tier(23, 57, 22), face, dynamite.turn(x=10).at(0, 78, 11).around(3, start=60),
                   ball(4, CRIMSON).on(arc(28, 60, 300, 6, y=60)))
    arms = body.pair("arm", (33, 46, 0), tube([(32, 46, 0), (46, 50, 2), (52, 62, 6)], 2.6, BONE),
                     ball(6, WHITE).at(53, 66, 6))
    arms[1].add(rod((53, 66, 6), (56, 104, -4), 0.7, PEARL), ball((13, 16, 13), SICKLY_GREEN).at(57, 118, -6))
    sparks = body.joint("sparks", (0, 110, 0), spark(8).on(arc(16, 60, 300, 3, y=110)))
    runner_clips(m, body, running_legs(m, BONE, RED), arms, sparks)
    combat_points(m, (0, 52, 0), (0, 48, 36))


@model
def exploderWedding(m):
    m.size = 1.3
    tiers = [(40 - index * 4.8, 30 + index * 15) for index in range(7)]
    # Each tier's ribbon is a ring of its profile, so that no triangle has to be cut for it.
    cake = [lathe([(0, 0), (radius, 0), (radius, 3.5, PEARL), (radius, 12), (radius - 3, 15), (0, 15)], VIOLET,
                  sides=10, bevels=(3,)).at(y=y) for radius, y in tiers]
    roses = [ball(3.8, CRIMSON, sides=5).at(polar(radius - 1, heading + index * 23, y + 15))
             for index, (radius, y) in enumerate(tiers[:5]) for heading in (70, 160, 250)]
    mascara = rod((0, 0, 0), (0, -13, 4), 1.5, INK).at(11, 84, 27)
    face = join((eye(9, CRIMSON, lid=VIOLET, slant=26, droop=0.3).turn(x=-18).at(10.5, 92, 20) + mascara).mirror(),
                ball((20, 10, 10), MAW, sides=8).at(0, 55, 29), teeth(arc(37, -24, 24, 5, y=62), (0, -9, 1), 3.4))
    veil = lathe([(46, 44), (30, 96), (12, 134)], GHOST, sides=12).cut(ahead(-10)).two_sided().at(z=-3)
    couple = (ball(9, INK).at(-8, 144, 0) + cylinder(5, 9, INK).at(-8, 151, 0)
              + cylinder(5, 22, RED, sides=6).at(7, 135, 0) + cone(9, 13, WHITE).at(7, 134, 0))
    body = m.joint("body", (0, 30, 0), cylinder(46, 3, GOLD, sides=12).at(y=28), cake, roses, face, veil, couple)
    arms = body.pair("arm", (34, 56, 0), tube([(33, 56, 0), (50, 58, 4), (56, 72, 10)], 2.8, BONE),
                     ball(6, WHITE).at(57, 76, 10))
    arms[1].add(blade(44, 11).turn(x=-70).at(57, 86, 13))
    arms[0].add((cylinder(3.4, 24, RED, sides=6).turn(x=14).at(z=2).around(4) + ring(6, 1.6, GOLD).at(y=8)).at(-57, 76,
                                                                                                               10))
    runner_clips(m, body, running_legs(m, BONE, PEARL), arms, body.joint("spark", (7, 163, 0), spark(10).at(7, 163, 0)))
    combat_points(m, (0, 46, 0), (0, 48, 40))


@model
def sentientEntrails(m):
    m.grounded = False
    turns = [index / 7 for index in range(23)]
    coil = [polar(42 - turn * 9 + 3 * math.sin(turn * 19), turn * 360, 22 + turn * 21) for turn in turns]
    guts = (tube([polar(66, -50, 14)] + coil, [4] + [15, 12] * 11 + [11], MEAT, sides=5)
            .fade(mix(MEAT, VIOLET, 0.5), 50, 0))
    organs = join(ball((13, 16, 12), BLOOD, sides=8).at(polar(38, 70, 62)),
                  ball((15, 10, 11), mix(ROT, GOLD), sides=8).at(polar(42, 220, 52)),
                  cylinder(24, 60, MAW, top=8, sides=8).at(y=18))
    m.joint("body", (0, 0, 0), guts, organs)
    lobe = ball((16, 16, 23), lighter(MEAT, 0.4)).noisy(1.6, 8).paint(MEAT, stripes((0.5, 0.3, 1), 9)).at(13, 130, -8)
    mortarboard = (box((30, 3, 30), NAVY).turn(y=40) + cylinder(10, 7, NAVY).at(y=-7)
                   + tube([(0, 2, 0), (18, 2, 8), (21, -10, 10)], [1, 1, 2.6], GOLD))
    head = m.joint("head", (0, 84, 0), tube([(0, 80, 0), (0, 100, -6), (0, 118, 2)], [11, 8, 10], CRIMSON),
                   lobe.mirror(), eye(16, RED, lid=CRIMSON, droop=0.3).turn(x=-16).at(0, 122, 15),
                   mortarboard.turn(-18, 0, 8).at(0, 150, -16))
    m.clip("move", 1.6).swing(head, z=9).swing(head, y=18, phase=0.3).sway(head, y=4, cycles=2)
    combat_points(m, (0, 56, 0), (0, 122, 32))
