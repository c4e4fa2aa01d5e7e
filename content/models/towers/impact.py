"""The gatling and its specialisations: gunmetal barrels, brass ammunition and safety orange."""

from kit import *
from models.towers._parts import *
from palette import *


def rotary_gun(length, count):
    radius = 2.4 + count * 0.5
    tubes = rod((0, radius, 0), (0, radius, length), 2.1, GUNMETAL, sides=5).paint(STEEL, ahead(length - 3))
    clamps = [rod((0, 0, z), (0, 0, z + 4), radius + 3, colour, bevel=0, sides=8)
              for z, colour in ((0, DARK_METAL), (length - 10, DEEP_ORANGE))]
    return join(tubes.around(count, "z"), clamps)


def ammunition_drum(radius):
    drum = lathe([(radius, 0, DEEP_ORANGE), (radius, 7, ORANGE), (radius - 2, 9), (radius * 0.45, 9, DARK_METAL),
                  (radius * 0.4, 11), (0, 11)], sides=10)
    return drum.aim(RIGHT)


@models(levels("gatling"))
def gatling(m, level):
    yaw, pitch = aiming_mount(m, level, ORANGE, 32)
    width = (24, 32, 36)[level - 1]
    housing = slab([(-22, 24), (14, 22), (17, 34), (9, 44), (-16, 44), (-24, 36)], width, WARM_WHITE, "side")
    yaw.add(cylinder(10, 10, DARK_METAL).at(y=16))
    pitch.add(housing.paint(ORANGE, band(FORWARD, 2, 9)), chevrons(level, DEEP_ORANGE).at(0, 44.3, -7),
              ammunition_drum(9 + level * 1.5).at(width / 2 - 1, 32, -8).mirror(),
              vents(3, width * 0.6).turn(x=-90).at(0, 31, -23.4))
    guns = ([(0, 31)], [(-8.5, 31), (8.5, 31)], [(-10, 29), (10, 29), (0, 50)])[level - 1]
    clip = m.clip("idle", 0.9)
    for index, (x, y) in enumerate(guns):
        length = 36 + level * 2
        recoil = barrel(pitch, index, (x, y, 12), (x, y, 12 + length))
        clip.spin(recoil.joint(f"rotor{index}", None, rotary_gun(length, 5 if level == 1 else 4).at(x, y, 12)), z=1)
    if level < 3:
        pitch.add(box((8, 6, 12), GUNMETAL).at(width / 2 - 5, 46, 5), lamp(2.4).at(width / 2 - 5, 46.5, 11.5))
    if level > 1:
        pitch.add(antenna(20).at(-width / 2 + 4, 42, -16))
    if level == 3:
        shield = slab([(0, 20), (12, 24), (12, 42), (0, 48)], 4, ORANGE).turn(y=22).at(18, 0, 15)
        pitch.add(shield.mirror(), box((17, 14, 24), DEEP_ORANGE).at(0, 50, 2), chevrons(3, WARM_WHITE).at(0, 57.3, 1))
    pitch.joint("aimFrom", (0, 32, 0))


@models(levels("blamwitzer"))
def blamwitzer(m, level):
    yaw, pitch = aiming_mount(m, level, ORANGE, 34)
    radius, length = 6 + level * 1.1, 46 + level * 7
    turret = box((50, 28, 50), WARM_WHITE, bevel=4).taper((0.76, 0.72)).at(0, 31, -8).paint(DEEP_ORANGE, below(25))
    shell = lathe([(4, 0, BRASS), (4, 13, RED), (2.6, 18), (0, 21)], sides=6)
    yaw.add(turret, cylinder(7, 4, GUNMETAL).at(-8, 44, -14), chevrons(level, DEEP_ORANGE).at(9, 45.3, -12),
            box((40, 8, 10), DARK_METAL).at(0, 24, -36), shell.row(level + 1, x=9.5).at(0, 26, -36))
    pitch.add(rod((-14, 35, 11), (14, 35, 11), 12, GUNMETAL))
    brake = box((radius * 3.5, radius * 2.1, 15), DEEP_ORANGE).paint(INK, band(FORWARD, -2, 2)).at(z=length - 6)
    gun = join(bore(length + 3, radius * 0.82), brake, rod((0, 0, 0), (0, 0, 26), radius * 1.3, WARM_WHITE),
               rod((0, 0, 18), (0, 0, 22), radius * 1.36, ORANGE, bevel=0))
    barrel(pitch, 0, (0, 36, 12), (0, 36 + length * 0.14, 15 + length), gun.turn(x=-8).at(0, 36, 12))
    if level > 1:
        pitch.add(rod((8, 47, 4), (8, 50, 32), 3, STEEL).mirror())
        yaw.add(hazard(box((5, 14, 34)), 7, (0, 1, 1)).turn(z=12).at(27, 27, -8).mirror())
    if level == 3:
        yaw.add(antenna(26).at(-13, 44, -22), lamp(3.4).at(19, 42, 10).mirror(),
                box((9, 9, 26), ORANGE).at(20, 42, -4).mirror())


@models(levels("velocadrone"))
def velocadrone(m, level):
    pedestal(m, level, ORANGE)
    deck = lathe([(14, 12, GUNMETAL), (33, 19, WARM_WHITE), (34, 24), (31, 25, ORANGE), (27, 25, DARK_METAL), (0, 25)],
                 sides=8)
    letter = box((3.5, 1, 20), WARM_WHITE).at(x=7).mirror() + box((14, 1, 3.5), WARM_WHITE)
    m.add(deck, letter.at(y=25.3), disc(20, ORANGE, hole=17.5, sides=16).at(y=25.3),
          ball(2.4, CYAN_GLOW).glow().at(0, 26, 32).around(4 if level == 1 else 8, start=22.5))
    cabin = box((19, 14, 17), WARM_WHITE).taper(1.15).glow(CYAN_GLOW, band(UP, -1, 3.5))
    top = 30 + level * 7
    m.add(cylinder(5, top - 12, GUNMETAL).at(24, 12, 24), cabin.at(24, top, 24),
          box((24, 4, 22), DEEP_ORANGE).at(24, top + 8, 24))
    dish = dome((9, 4, 7), STEEL).two_sided(WARM_WHITE).turn(x=-110).at(y=8) + rod((0, 0, 0),
                                                                                   (0, 7, -2), 1.5, DARK_METAL)
    m.clip("idle", 3).spin(m.joint("radar", (24, top + 10, 24), dish.at(24, top + 10, 24)), y=1)
    if level > 1:
        m.add(lathe([(0, 0), (6, 1), (6, 6, WARM_WHITE), (6, 10, RED), (6, 15), (0, 17)], RED).at(-27, 20, 22))
    if level == 3:
        sock = rod((0, 30, 0), (-17, 28, 0), 4, WARM_WHITE, top=2).paint(DEEP_ORANGE, stripes(RIGHT, 4))
        m.add((rod((0, 0, 0), (0, 33, 0), 1, STEEL) + sock).at(-18, 24, 28))
    yaw = m.joint("yaw", (-27, 24, -20), cylinder(6, 9, GUNMETAL).at(-27, 17, -20))
    pitch = yaw.joint("pitch", (-27, 30, -20), box((11, 10, 14), ORANGE).at(-27, 30, -20))
    barrel(pitch, 0, (-27, 30, -14), (-27, 30, 2), bore(16, 2.2).at(-27, 30, -14))
