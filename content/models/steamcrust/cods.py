"""The cods: clockwork fish that swim through the air on a propeller."""

from kit import *
from models._creatures import *
from palette import *

HOVER = 42


def cod(m, skin, fins, belly=PEARL, eye_size=9, slant=24, droop=0.3, fangs=5):
    """Builds the fish and returns its body, which is centred at the height HOVER."""
    m.grounded = False
    trunk = lathe([(0, -42), (6, -38), (15, -20), (22, 2), (21, 20), (14, 35), (0, 42)], skin, sides=10).aim(FORWARD)
    trunk = trunk.scale(0.9, 1, 1).fade(darker(skin, 0.3), 8, 26).paint(belly, below(-7)).paint(MAW,
                                                                                                below(-2) & ahead(25))
    eyes = (eye(eye_size, GOLD, lid=darker(skin, 0.25), droop=droop, slant=slant, look=(-22, 8)).turn(-18, 42)
            .at(12.5, 12, 25))
    flipper = (fin([(0, 5), (12, 3), (24, -10), (17, -11), (16, -18), (9, -14), (0, -3)], fins, "top").turn(z=-18)
               .at(16, -5, 4))
    body = m.joint("body", (0, HOVER, 10), join(trunk, eyes.mirror(), flipper.mirror()).at(y=HOVER))
    tail = body.joint("tail", (0, HOVER, -26),
                      fin([(-26, 4), (-50, 26), (-44, 0), (-48, -19), (-26, -4)], fins).at(y=HOVER),
                      rod((0, HOVER, -36), (0, HOVER, -56), 3.6, COPPER))
    tail.joint("propellor", (0, HOVER, -56), propeller(18, BRASS, hub=COPPER).aim(BACK).at(0, HOVER, -56), apart=True)
    chin = body.joint("jaw", (0, HOVER - 8, 12), jaw((18, 13, 24), belly, fangs, 10, WHITE, 70).at(0, HOVER - 8, 27))
    (m.clip("move", 0.8).swing(tail, y=24).swing(body, y=6, phase=0.3).sway(body, y=2.5).swing(chin, x=9, cycles=2)
     .pose(chin, x=7))
    return body


def helmet(colour):
    return lathe([(17, 0, darker(colour, 0.15)), (13, 2.5, colour), (11, 9), (6, 13), (0, 14)], sides=10)


@model
def deathCod_small(m):
    m.size = 0.66
    body = cod(m, TURQUOISE, CORAL, eye_size=11, slant=10, droop=0.2, fangs=3)
    key = ((rod((0, 0, 0), (0, 20, 0), 2.6, BRASS) + ring(7, 2.8, BRASS, sides=8).aim(FORWARD).at(8, 22).mirror())
           .at(0, 60, -4))
    m.clips["move"].spin(body.joint("key", (0, 60, -4), key), y=1)
    combat_points(m, (0, 56, 0), (0, 38, 48))


@model
def deathCod(m):
    body = cod(m, SEA_BLUE, CORAL)
    body.add(helmet(BRASS).turn(x=8).at(0, 60, 6), cannon(34, 4.6).at(0, 76, 2),
             fin([(-8, 58), (-22, 76), (-22, 64), (-31, 66), (-30, 48)], CORAL))
    combat_points(m, (0, 48, 0), (0, 76, 36))


@model
def ultraCod(m):
    m.size = 1.3
    body = cod(m, CRIMSON, GOLD, belly=CREAM, slant=34, droop=0.33, fangs=6)
    plate = rod((0, HOVER, -4), (0, HOVER, 10), 23.5, IRON, bevel=2, sides=10).scale(0.92, 1, 1)
    crest = fin([(22, 56), (20, 80), (12, 68), (4, 88), (-3, 70), (-14, 86), (-17, 64), (-30, 72), (-28, 48)], GOLD,
                thickness=4)
    body.add(plate, crest, cannon(36, 5, BRASS, IRON).at(25, 48, -12).mirror(),
             chimney(22, 3.6).turn(x=-55).at(12, 52, -12).mirror())
    combat_points(m, (0, 42, 0), (0, 48, 38))


@model
def drCod(m):
    m.size = 1.12
    body = cod(m, PEARL, VERDIGRIS, belly=lighter(TURQUOISE, 0.5), slant=-14, fangs=2)
    mirror = (cylinder(8, 2, CHROME, bevel=0) + ball(3, GOLD).glow().at(y=2)).turn(x=55).at(0, 66, 24)
    badge = box((20, 1.5, 6.5), GREEN) + box((6.5, 1.5, 20), GREEN)
    bag = box((30, 13, 28), WHITE).at(0, 66, -6) + badge.glow().at(0, 72.6, -6)
    syringe = lathe([(0, -14), (7, -14), (2, -11), (2, -4), (6, -4), (6, 22), (1.5, 26), (0, 46)], CHROME, sides=6)
    body.add(mirror, bag, syringe.glow(lighter(GREEN, 0.3), band(UP, -3, 21)).aim(FORWARD).at(26, 46, 0),
             ring(20.5, 2, LEATHER, sides=10).aim((0, 0.25, 1)).scale(0.93, 1, 1).at(0, HOVER + 1, 17))
    combat_points(m, (0, 46, 0), (26, 46, 44))
