"""The blobs. The game wobbles the part named jelly and draws it a quarter larger; the templates shrink it again."""

from kit import *
from models._creatures import *
from palette import *


@models({"blob": False, "blobElder": True})
def blob(m, elder):
    m.size = 1.55 if elder else 1
    colour = mix(VIOLET, MAGENTA, 0.3) if elder else mix(SICKLY_GREEN, KELP, 0.35)
    mound = (lathe([(44, 0), (45, 7), (37, 20), (33, 42), (24, 60), (0, 69)], colour, sides=14, smooth=2)
             .noisy(2.4, 22, seed=3))
    puddles = [dome((radius, radius * 0.8, radius), colour, sides=8).at(polar(44, heading))
               for radius, heading in ((13, 70), (16, 170), (11, 235), (10, 305))]
    body = m.joint("body", (0, 0, 0))
    body.joint("jelly", None, join(mound, puddles).fade(lighter(colour, 0.4), 20, 80))
    bubbles = mound.studs(dome(4.5, lighter(colour, 0.6), sides=6).at(y=-1),
                          [(1, 0.8, -0.3), (-0.8, 1, -0.5), (0.3, 0.4, -1), (-1, 0.1, 0.1), (1, 0, 0.3)])
    lips = mound.project([(-17, 33, 0), (-9, 27, 0), (0, 26, 0), (9, 27, 0), (17, 33, 0)], FORWARD)
    body.add(bubbles, bone(26, 3).turn(-30, 0, -40).at(26, 52, -16))
    if elder:
        beard = (slab([(-20, 36), (0, 32), (20, 36), (17, 16), (8, 14), (0, 0), (-8, 14), (-17, 16)], 12, PEARL)
                 .turn(x=-24, about=(0, 36, 0)).at(z=31))
        spectacles = (ring(10, 1.5, GOLD, sides=10).aim((0.1, 0.4, 1)).at(11, 51, 33)
                      + eye(8, lid=colour, slant=-8).turn(x=-22).at(11, 49, 26))
        crown = (lathe([(12, 0), (14, 8), (12, 8), (0, 3)], GOLD, sides=6)
                 + (cone(4.5, 11, GOLD, 4) + ball(2.2, RED).at(y=11)).at(0, 7, 12).around(6))
        body.add(beard, spectacles.mirror(), tube([(3, 61, 25), (13, 65, 24), (25, 60, 19)], [3, 4, 1], PEARL).mirror(),
                 crown.turn(z=-12).at(3, 65, -3),
                 tube([(46, 0, 30), (46, 46, 30), (43, 54, 30), (35, 52, 28)], 2.4, WOOD))
    else:
        body.add(eye(11, VIOLET, look=(-6, 12)).at(10, 52, 22), eye(7.5, VIOLET, look=(14, 20)).at(-13, 48, 25),
                 eye(5, VIOLET, look=(0, 40)).at(-5, 65, 12), tube(lips, [2.5, 6, 2.5], MAW),
                 box((6, 8, 3), PEARL).on([lips[1] + (2, 2, 5), lips[3] + (-2, 2, 5)]))
    m.clip("move", 1.4 if elder else 1).squash(body, 0.12).pulse(body, (0, 0, 0.08), phase=0.25)
    combat_points(m, (0, 52 / m.size, 0), (0, 30, 38))
