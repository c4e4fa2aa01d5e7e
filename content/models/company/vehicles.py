"""The company's chopper, drones, mine and tank."""

from kit import *
from models.towers._parts import FIRING, antenna, barrel, bore, chevrons, lamp, missile, vents
from palette import *


def chin_gun(body, at, size):
    x, y, z = at
    yaw = body.joint("yaw", at)
    pitch = yaw.joint("pitch", at, ball(size, DARK_METAL).at(at))
    barrel(pitch, 0, at, (x, y, z + size * 3.6), bore(size * 3.6, size * 0.4).at(at))


@model
def chopper(m):
    m.grounded = False
    fuselage = (lathe([(0, -46), (15, -36), (25, -10), (26, 16), (17, 42), (0, 56)], WARM_WHITE, sides=12, smooth=2)
                .aim(FORWARD))
    fuselage = fuselage.paint(GUNMETAL, below(-12)).paint(DEEP_ORANGE, band(FORWARD, -14, 0)).scale(0.92, 1, 1)
    body = m.joint("body", (0, 0, 0), fuselage, ball((17, 16, 26), CYAN).fade(CYAN_GLOW, 0, 16).at(0, 10, 25),
                   rod((0, 6, -34), (0, 14, -104), 10, WARM_WHITE, top=4).paint(DEEP_ORANGE, behind(-80)),
                   slab([(-92, 12), (-108, 44), (-119, 44), (-110, 2)], 4, DEEP_ORANGE, "side"),
                   box((44, 3, 13), GUNMETAL).at(0, 13, -88), box((96, 5, 22), GUNMETAL).at(0, -4, -4),
                   rod((13, 21, -32), (13, 22, 2), 8, GUNMETAL).mirror(), cylinder(5, 18, DARK_METAL).at(0, 22, -6),
                   (rod((42, -12, -20), (42, -12, 14), 9, DEEP_ORANGE)
                    + spike((0, 4.5, 0), (0, 4.5, 8), 3, WARM_WHITE).around(4, "z").at(42, -12, 14)).mirror(),
                   tube([(20, -34, -26), (20, -34, 22), (20, -28, 36)], 2.4, DARK_METAL).mirror(),
                   rod((12, -18, 0), (20, -34, 0), 2, DARK_METAL).row(2, z=30).mirror())
    rotor = body.joint("rotor", (0, 41, -6),
                       propeller(80, STEEL, 3, DEEP_ORANGE, ORANGE).scale(1, 0.7, 1).at(0, 41, -6), apart=True)
    tail = body.joint("tailRotor", (5, 32, -110), propeller(18, DARK_METAL, 3).aim(RIGHT).at(5, 32, -110))
    chin_gun(body, (0, -20, 36), 8)
    body.joint("secondaryRocketExit", (0, 0, 10))
    m.joint("hitLoc", (0, 0, 0))
    m.clip("idle", 2).spin(rotor, y=5).spin(tail, x=8).sway(body, y=4).swing(body, z=2, phase=0.3)


@models({"drone1": 1, "drone2": 2, "drone3": 3})
def drone(m, level):
    m.grounded = False
    m.size = 0.9 + level * 0.12
    shell = ball((15, 10, 24), WARM_WHITE).paint(DEEP_ORANGE, band(RIGHT, -5, 5)).paint(GUNMETAL, below(-3))
    body = m.joint("body", (0, 0, 0), shell, lamp(5).at(0, 2, 22), chevrons(level, WARM_WHITE).scale(0.7).at(0, 10, -2),
                   slab([(-12, 6), (-30, 20), (-26, 2)], 2.5, DEEP_ORANGE, "side"))
    clip = m.clip("idle", 1.5).sway(body, y=3).swing(body, z=5, phase=0.25)
    hubs = ([(28, 0)], [(28, 10), (0, -36)], [(27, 17), (27, -17)])[level - 1]
    for index, (x, z) in enumerate(dict.fromkeys((side * x, z) for x, z in hubs for side in (-1, 1))):
        duct = lathe([(12, -3, DARK_METAL), (15, -3, ORANGE), (15, 3), (12, 3, DARK_METAL), (12, -3)], sides=12)
        body.add(duct.at(x, 3, z), rod((0, 0, 0), (x, 0, z), 2.5, GUNMETAL))
        clip.spin(body.joint(f"rotor{index}", (x, 4, z), propeller(12, CHROME).at(x, 4, z)), y=5)
    if level > 1:
        body.add(missile(24, 2.8).at(13, -9, -6).mirror())
    chin_gun(body, (0, -11, 12), 4.5 + level * 0.6)
    m.joint("hitLoc", (0, 0, 0))


@model
def defender_mine(m):
    m.grounded = False
    shell = ball(15, WARM_WHITE).paint(GUNMETAL, below(-3)).paint(DEEP_ORANGE, above(11))
    body = m.joint("body", (0, 0, 0), shell, lamp(5.5, RED).at(0, 3, 14), antenna(12).at(y=13),
                   spike((0, -12, 0), (0, -24, 0), 5, CYAN_GLOW).glow())
    horn = rod((0, 0, 18), (0, 0, 27), 3, STEEL, top=2) + ball(3, ORANGE).at(z=28)
    m.joint("innerTransform", (0, 0, 0), (ring(19, 2.6, ORANGE) + horn.around(6)).at(y=-4))
    body.joint("muzzle0", (0, 3, 20), turn=FIRING)
    m.joint("hitLoc", (0, 0, 0))


@model
def tank(m):
    hull_ = slab([(-58, 16), (50, 16), (64, 30), (38, 46), (-54, 46)], 66, WARM_WHITE, "side").paint(DEEP_ORANGE,
                                                                                                     ahead(46))
    m.add(hull_, tread(124, 32, 24).at(x=42).mirror(), box((28, 6, 104), ORANGE).at(42, 37, 0).mirror(),
          lamp(4, GOLD).at(42, 37, 53).mirror(), vents(3, 40, 5).at(0, 46.3, -43))
    yaw = m.joint("yaw", (0, 46, 0),
                  box((56, 26, 60), WARM_WHITE, bevel=5).taper(0.78).at(0, 58, -2).paint(DEEP_ORANGE, below(54)),
                  cylinder(9, 5, GUNMETAL).at(-9, 70, -8), chevrons(2, DEEP_ORANGE).at(10, 71.3, -4),
                  antenna(34).at(16, 68, -20))
    pitch = yaw.joint("pitch", (0, 59, 22), rod((-12, 59, 24), (12, 59, 24), 10, GUNMETAL))
    barrel(pitch, 0, (0, 59, 28), (0, 59, 88), bore(60, 5.5, GUNMETAL, DEEP_ORANGE).at(0, 59, 28))
    m.joint("hitLoc", (0, 50, 0))
