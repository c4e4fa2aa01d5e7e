"""Those who throw things: the pitcher, the cultist and the skull."""

from kit import *
from models._creatures import *
from palette import *


def throw(m, body, arm, load):
    """The game lets go half a second into the clip, so that is where the arm whips over."""
    (m.clip("attack", 1.2).keys(arm, turn={0: 0, 0.3: (-215, 0, 0), 0.44: (-70, 0, 0), 0.6: (-30, 0, 0), 1: 0})
     .keys(body, turn={0: 0, 0.3: (-14, 26, 0), 0.45: (18, -22, 0), 1: 0})
     .keys(load, scale={0: 1, 0.4: 1, 0.44: 0.01, 0.85: 0.01, 1: 1}))


@model
def thrower(m):
    skin = mix(ROT, TURQUOISE, 0.3)
    # Its stripes are rings of a profile spun round x, so that no triangle has to be cut for them.
    colours = {-15: CRIMSON, -11: PEARL, -2: CRIMSON, 2: PEARL, 11: CRIMSON, 15: PEARL}
    across = (-27, -24, -19, -15, -11, -6, -2, 2, 6, 11, 15, 19, 24, 27)
    profile = [(27 * (1 - (x / 27) ** 2) ** 0.5, x) for x in across]
    rings = [(radius, x, colours[x]) if x in colours else (radius, x) for radius, x in profile]
    jersey = (lathe(rings, PEARL, sides=12).turn(z=-90).scale(1, 1, 22 / 27)
              .paint(DUSK, below(-14)).at(0, 52, -2))
    cap = (dome((17, 13, 17), CRIMSON) + slab([(-13, 8), (-10, 27), (10, 27), (13, 8)], 2.5, CRIMSON, "top")
           + ball(3, PEARL).at(y=13))
    head = join(ball((18, 17, 17), skin).at(0, 84, 12), cap.turn(-14, 150).at(0, 92, 10),
                jaw((16, 10, 15), skin, 4, 10, BONE, 55).at(0, 74, 20),
                eye(6.5, GOLD, lid=darker(skin), slant=22, droop=0.3).turn(-20, 10).at(8, 87, 25).mirror(),
                spike((15, 85, 10), (33, 93, 4), 6, skin).mirror())
    bucket = (lathe([(0, 0), (11, 0), (14, 21), (12, 21, BLOOD), (0, 19)], STEEL, sides=8)
              + ball((10, 6, 10), MEAT, sides=6).at(y=21) + bone(16, 2).turn(z=25).at(-3, 30))
    body = m.joint("body", (0, 30, 0), jersey, head, tube([(-22, 66, 0), (-36, 56, 2), (-38, 46, 8)], 4.5, skin),
                   bucket.at(-39, 20, 10))
    arm = body.joint("arm", (26, 68, 0), ball(13, CRIMSON, sides=8).at(29, 68, 0),
                     tube([(31, 66, 0), (42, 48, -4), (44, 30, 8)], [11, 9, 12], skin, sides=8),
                     teeth(arc(8, -70, 70, 3), (0, -12, 7), 3.6, BONE).at(44, 25, 11))
    load = arm.joint("load", (44, 22, 20), ball((12, 11, 15), MEAT, sides=8).paint(BLOOD, behind(-5)).at(44, 22, 20),
                     bone(18, 2.6).aim(FORWARD).at(44, 22, 36))
    legs = m.pair("leg", (12, 32, 0),
                  rod((13, 4, 0), (12, 34, 0), 6, PEARL, bevel=0, sides=6).paint(CRIMSON, band(UP, 12, 18)),
                  dome((8, 9, 14), INK, sides=8).at(13, 0, 5))
    m.clip("idle", 1.6).breathe(body).swing(arm, x=6)
    m.clip("move", 0.9).walk(legs, body, roll=6).swing(arm, x=22)
    throw(m, body, arm, load)
    combat_points(m, (0, 54, 0), (36, 100, 20))


@model
def cultist(m):
    robe = lathe([(33, 0, GOLD), (31, 7, VIOLET), (23, 36), (20, 44, CREAM), (20, 48, VIOLET), (21, 70), (12, 82)],
                 sides=12)
    robe = robe.paint(GOLD, band(RIGHT, -3.5, 3.5) & ahead(0))
    hood = (lathe([(25, 0), (19, 10), (22, 24), (17, 42), (7, 58), (0, 74)], darker(VIOLET, 0.2), sides=10).bend(-38)
            .at(0, 70, 3))
    face = (ball((14, 14, 8), INK, sides=8).at(0, 95, 15)
            + ring(14.5, 2.6, GOLD, sides=10).aim((0, 0.3, 1)).at(0, 96, 19))
    stare = ball((4.4, 3, 2), SICKLY_GREEN, sides=6).glow().turn(z=22).at(6, 99, 22).mirror()
    beard = [tube([(x, 89, 20), (x * 1.4, 80, 27), (x * 2, 72, 27), (x * 2.6, 70, 33)], [3.4, 3, 0.6], VERDIGRIS)
             for x in (-5, 0, 5)]
    candle = (cylinder(3.6, 14, BONE, sides=6)
              + lathe([(0, 0), (3.4, 4), (0, 13)], SICKLY_GREEN, sides=5).glow().at(y=14))
    page = (box((15, 3, 22), PEARL).at(7.5, 2) + box((17, 2, 25), BLOOD).at(8.5, -0.5)
            + box((9, 0.6, 1.6), SICKLY_GREEN).glow().row(3, z=5).at(8, 3.7))
    sleeve = lathe([(6, 0, VIOLET), (11, 24, GOLD), (11.5, 28, INK), (0, 22)], sides=8)
    body = m.joint("body", (0, 0, 0), robe, hood, face, stare, beard, candle.at(22, 74, -4).mirror(),
                   sleeve.aim((-0.35, -0.5, 1)).at(-19, 68, 0), page.turn(z=14).mirror().turn(-10, -20).at(-29, 62, 32))
    arm = body.joint("arm", (20, 70, 0), sleeve.aim((0.5, -1, 0.4)).at(20, 70, 0), ball(5.5, VERDIGRIS).at(33, 44, 11))
    load = arm.joint("load", (35, 40, 20), ball(10, WHITE).fade(SICKLY_GREEN, 8, -4).glow().at(35, 40, 20))
    m.clip("idle", 2).breathe(body).pulse(load, 0.15, cycles=3)
    (m.clip("move", 1.2).swing(body, z=5).sway(body, y=2, cycles=2).pose(body, x=4).swing(arm, x=14).pulse(load, 0.15,
                                                                                                           cycles=2))
    (m.clip("glide", 2).pose(body, x=6, move=(0, 12, 0)).sway(body, y=6).swing(body, z=3).pose(arm, x=-50)
     .pulse(load, 0.15, cycles=4))
    throw(m, body, arm, load)
    combat_points(m, (0, 54, 0), (28, 104, 18))


@model
def flyingSkull(m):
    m.grounded = False
    height = 200

    def placed(*shapes):
        return join(shapes).at(y=height)

    cranium = ball((35, 32, 36), BONE, sides=14).at(y=6)
    crack = tube(cranium.project([(4, 0, 20), (10, 0, 10), (3, 0, 2), (12, 0, -8), (8, 0, -18)], UP),
                 [0.6, 1.8, 0.6], DUSK, smooth=1, sides=3)
    horn = tube([(26, 24, -2), (42, 32, -2), (48, 48, 4), (42, 62, 10)], [8, 7, 4, 0], CRIMSON, sides=6)
    face = join(ball((14, 14, 9), INK, sides=10).turn(-18, 20).at(14.5, 10, 27).mirror(),
                ball((10, 8, 10), BONE, sides=6).at(24, -9, 22).mirror(),
                box((36, 17, 26), BONE, bevel=5).at(0, -14, 24),
                slab([(0, 0), (5, -10), (-5, -10)], 6, INK, bevel=0).at(z=35),
                box((6.4, 10, 5), PEARL, bevel=0).row(5, x=7).at(0, -26, 33))
    offset = m.joint("offset", (0, height, 0))
    body = offset.joint("body", None, placed(cranium, crack, horn.mirror(), face))
    chin = body.joint("jaw", (0, height - 20, 2), placed(jaw((21, 11, 24), BONE, 5, 8, PEARL, 60).at(0, -36, 16)))
    membrane = slab([(30, 8), (66, 26), (112, -2), (90, -8), (84, -32), (64, -20), (50, -36),
                     (30, -14)], 2.5, VIOLET, "top").fade(MAGENTA, 40, 220, RIGHT)
    fingers = [tube([(66, 1.5, 26), (x, 1.5, z)], [3.4, 1.2], DUSK)
               for x, z in ((30, 8), (112, -2), (84, -32), (50, -36))]
    wings = body.pair("wing", (30, height, -4), placed(membrane, fingers).at(z=-8))
    # The game draws each eye toward its socket's origin and puts it back at z = -12, so the sockets face inward.
    for name, x in (("l", -15), ("r", 15)):
        socket = body.joint(f"socket_{name}", (x, height + 11, 19), turn=(0, 180, 0))
        socket.joint(f"eye_{name}", (x, height + 11, 31),
                     eye(9, SICKLY_GREEN, look=(0, 14)).at(x, height + 11, 31), turn=(0, 180, 0), apart=True)
    m.clip("move", 0.7).flap(wings, 34).sway(body, y=6, phase=0.4).pose(chin, x=6).swing(chin, x=10)
    combat_points(offset, (0, height, 0), (0, height - 26, 40))
