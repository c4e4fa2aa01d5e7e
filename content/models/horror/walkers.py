"""The rank and file of the Nightmare: what is under the bed, at the office and in the toy box."""

from kit import *
from models._creatures import *
from palette import *


def denture(gum):
    """The lower plate of a set of false teeth, with its bite at y = 0."""
    plate = slab([(point[0], point[2]) for point in arc(26, -100, 100, 8)] + [(20, -18), (-20, -18)], 10,
                 gum, "top", bevel=2.5)
    tooth = box((10.5, 11, 6), PEARL, bevel=0).taper((0.8, 0.5))
    return join(plate.at(y=-12), [tooth.at(0, -4, 22).turn(y=heading) for heading in range(-91, 92, 26)])


@model
def ankleBiter(m):
    tongue = tube([(0, 27, -8), (0, 30, 12), (3, 29, 30), (5, 20, 38)], [7, 7, 6, 3], CRIMSON, sides=5)
    body = m.joint("body", (0, 22, 0), denture(MEAT).at(y=33), tongue, rod((-16, 33, -18), (16, 33, -18), 6, STEEL))
    eyes = eye(10, SICKLY_GREEN, look=(8, 14)).at(10, 57, 6) + eye(8, SICKLY_GREEN, look=(-14, 22)).at(-10, 55, 8)
    top = body.joint("top", (0, 33, -18), denture(MEAT).turn(z=180).at(y=33), eyes)
    key = rod((0, 30, -20), (0, 30, -36), 2, GOLD) + ring(5.5, 2.2, GOLD, sides=6).at(6, 30, -38).mirror()
    winder = body.joint("key", (0, 30, -20), key)
    shoe = dome((8.5, 10, 15), RED, sides=8).paint(WHITE, below(3)).at(13, 0, 6)
    legs = m.pair("leg", (12, 20, 0), rod((13, 6, 0), (11, 20, 0), 3, BONE), shoe)
    m.clip("move", 0.5).walk(legs, body, stride=34, roll=7, lift=3).pose(top, x=-17).swing(top, x=17).spin(winder, z=1)
    combat_points(m, (0, 44, 0), (0, 34, 30))


@model
def intern(m):
    shirt = box((32, 32, 20), lighter(GHOST, 0.4), bevel=5).taper((1.15, 1)).at(y=46)
    tie = slab([(0, 60), (3, 57), (5, 38), (0, 32), (-5, 38), (-3, 57)], 2, RED).at(z=11)
    body = m.joint("body", (0, 30, 0), shirt, tie, box((30, 9, 19), NAVY).at(y=30),
                   box((8, 10, 1.5), GOLD).at(10, 49, 10.5))
    skull = ball((20, 19, 19), ROT).at(0, 78, 5)
    brain = ball((10, 9, 13), MEAT).noisy(1.4, 7).paint(darker(MEAT, 0.25), stripes((0.4, 0, 1), 4.5)).at(7, 92, 1)
    hair = teeth([(-12, 91, 2), (-7, 94, 8), (-8, 93, -5), (-14, 86, -6)], (-6, 10, 1), 5, DUSK)
    head = body.joint("head", (0, 62, 3), skull, brain, hair,
                      eye(8.5, white=lighter(GOLD, 0.7), pupil=0.3, look=(6, 14)).at(9, 82, 19),
                      eye(6, white=lighter(GOLD, 0.7), pupil=0.34, lid=darker(ROT), slant=10).turn(x=-20)
                      .at(-8, 81, 20), jaw((13, 8, 13), darker(ROT, 0.12), 3, 6, BONE, 45).turn(12, 0, 8).at(0, 66, 15))
    arm = rod((17, 56, 0), (20, 56, 15), 6, lighter(GHOST, 0.4), bevel=0, sides=6) + tube([(20, 56, 12), (20, 57, 32)],
                                                                                          [3.8, 5], ROT, sides=6)
    arms = body.pair("arm", (17, 56, 0), arm)
    arms[1].add(lathe([(4.5, 50), (5.2, 55, LEATHER), (5.8, 61, WHITE), (6.5, 67), (7, 69), (0, 70)], WHITE, sides=8)
                .at(19, 0, 38))
    arms[0].add(box((19, 12, 23), PEARL, bevel=0).paint(CREAM, stripes(UP, 3)).turn(y=14).at(-20, 66, 30))
    legs = m.pair("leg", (8, 28, 0), rod((8, 5, 0), (8, 30, 0), 6, NAVY, bevel=0, sides=6),
                  dome((7, 8, 12), LEATHER, sides=8).at(8, 0, 4))
    (m.clip("move", 1.0).walk(legs, body, stride=28, bob=2, roll=7).pose(body, x=8).pose(head, x=-14).swing(head, z=12)
     .swing(arms, x=9, lag=0.5))
    combat_points(m, (0, 52, 0), (19, 62, 40))


@model
def deadyBear(m):
    fur, felt = mix(WOOD, DEEP_ORANGE, 0.35), lighter(KHAKI, 0.4)
    belly = ball((38, 40, 33), fur).at(y=58)
    stuffing = join(ball(radius, PEARL, sides=6).at(point)
                    for radius, point in ((10, (-30, 44, 18)), (7, (-37, 52, 14)), (8, (22, 138, -8))))
    body = m.joint("body", (0, 34, 0), belly, ball((25, 27, 12), felt).at(0, 54, 25),
                   stitches([belly.surface((0, y, -1))[0] for y in (-0.5, -0.1, 0.3, 0.8)], 6),
                   stitches(ball((25, 27, 12)).at(0, 54, 25).project([(x, 56 + x * 0.7, 0) for x in (-15, -5, 5, 15)],
                                                                     FORWARD), 5, BLOOD), stuffing.cut(above(100)),
                   spike((14, 88, 28), (0, 88, 30), 9, VIOLET, 5).mirror(), ball(5, VIOLET).at(0, 88, 31))
    skull = ball((35, 29, 30), fur).at(0, 114, 4)
    skull = skull.paint(mix(VIOLET, MEAT), ~right_of(-8) & above(116))
    ear = ball((13, 13, 7), fur, sides=8) + ball((8, 8, 4), MEAT, sides=6).at(z=5)
    button = cylinder(10, 3, TURQUOISE, bevel=1, sides=10) + ball(1.7, INK).at(3.4, 3, 0).around(4, start=45)
    head = body.joint("head", (0, 90, 0), skull, ear.turn(z=20).at(-27, 138, 2),
                      ear.scale(0.8).turn(x=40).at(31, 130, 2), stuffing.cut(below(100)),
                      button.aim((-0.4, 0.5, 1)).at(-14, 123, 26), ball(10, INK, sides=8).at(14, 122, 24),
                      ball(5, SICKLY_GREEN).glow().at(16, 125, 31), ball((16, 10, 13), felt).at(0, 109, 30),
                      ball((6, 4.5, 4), INK).at(0, 115, 41), jaw((18, 10, 17), felt, 6, 9).turn(x=16).at(0, 98, 27),
                      stitches(skull.project([(-8, 0, z) for z in (-18, -7, 4, 15)], UP), 5))
    paw = (tube([(32, 82, 0), (50, 70, 8), (54, 56, 24)], [13, 13, 15], fur, sides=8)
           + teeth([(46, 54, 33), (55, 58, 35), (63, 54, 31)], (0, -8, 20), 4.5, CHROME))
    arms = body.pair("arm", (32, 82, 0), paw)
    legs = m.pair("leg", (20, 32, 0), tube([(20, 34, 0), (22, 12, 0)], [15, 16], fur, sides=8),
                  dome((17, 16, 23), felt, sides=8).at(22, 0, 7))
    m.clip("move", 1.2).walk(legs, body, arms, stride=26, roll=8, lift=4).swing(head, z=9, phase=0.1).pose(head, x=-8)
    combat_points(m, (0, 60, 0), (0, 70, 44))


@model
def carrot(m):
    m.grounded = False
    root = lathe([(0, 10), (6, 26), (12, 46), (18, 66), (21, 84), (16, 95), (0, 98)], DEEP_ORANGE, sides=10)
    root = (root.paint(darker(FIRE, 0.15), band(UP, 30, 32) | band(UP, 42, 44.5))
            .warp(lambda x, y, z: (x, y, z - (y < 66) * (66 - y) ** 2 / 130)))
    face = join(eye(7.5, RED, lid=FIRE, slant=32, droop=0.3).turn(-20, 14).at(8.5, 83, 16).mirror(),
                ball((12, 7, 6), MAW, sides=8).at(0, 67, 15), teeth([(-6, 72, 20), (6, 72, 20)], (0, -12, 2), 3))
    cape = (slab([(10, 80), (46, 96), (56, 64), (44, 68), (38, 50), (27, 58), (10, 44)], 2.5, DUSK)
            .paint(CRIMSON, ahead(0)).turn(y=22).at(z=-8))
    body = m.joint("carrotPivot", (0, 60, 0)).joint("body", None, root, face)
    wings = body.pair("cape", (10, 70, -12), cape)
    leaf = slab([(0, 0), (6, 14), (10, 26), (5, 25), (6, 36), (0, 44), (-6, 36), (-5, 25), (-10, 26),
                 (-6, 14)], 2.5, KELP).fade(SICKLY_GREEN, 10, 60)
    leaves = body.joint("leaves", (0, 95, 0), leaf.bend(60).around(3, start=60).at(y=94))
    (m.clip("move", 0.7).pose(body, x=6).swing(body, z=7).swing(wings, y=26, mirror=True, cycles=2).swing(leaves, z=14,
                                                                                                          phase=0.2))
    combat_points(m, (0, 56, 0), (0, 68, 22))
