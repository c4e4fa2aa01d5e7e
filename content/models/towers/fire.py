"""The rocket tower and its specialisations: square pods in white and fire red."""

from kit import *
from models.towers._parts import *
from palette import *


def pod(columns, rows, calibre, length):
    """A box of rockets along +z, centred on the origin, and the points where their noses are."""
    step = calibre * 2.35
    noses = [((column - (columns - 1) / 2) * step, (row - (rows - 1) / 2) * step, length / 2)
             for row in range(rows) for column in range(columns)]
    size = (columns * step + 4, rows * step + 4)
    case = box((*size, length), WARM_WHITE, bevel=2).paint(RED, band(FORWARD, length * 0.1, length * 0.32))
    face = box((size[0] - 4.5, size[1] - 4.5, length + 1.5), DARK_METAL, bevel=0)
    nose = lathe([(calibre, 0, WARM_WHITE), (calibre, calibre * 0.7, RED), (calibre * 0.65, calibre * 1.7),
                  (0, calibre * 2.5)], sides=8 if calibre > 3 else 5)
    return case + face + nose.aim(FORWARD).on(noses), noses


@models(levels("rocket"))
def rocket(m, level):
    yaw, pitch = aiming_mount(m, level, RED, 36)
    yaw.add(box((14, 24, 20), GUNMETAL).taper(0.8).at(y=28))
    pitch.add(rod((-14, 36, 0), (14, 36, 0), 5, STEEL), box((14, 15, 26), DEEP_ORANGE).at(0, 42, -1),
              lamp(3.6).at(0, 43, 12.5))
    case, noses = pod(*((1, 1, 6.5), (1, 2, 5.6), (2, 2, 4.8))[level - 1], 38)
    half = case.bounds()[1]
    case += chevrons(level, RED).at(0, half[1] + 0.3, -8)
    for index, side in enumerate((-1, 1)):
        x = side * (7 + half[0])
        barrel(pitch, index, (x, 39, 0), (x, 45, 26), case.turn(x=-14).at(x, 39, 0))
    if level > 1:
        pitch.add(antenna(18).at(0, 48, -10))
    if level == 3:
        pitch.add(missile(44, 4.8).turn(x=-14).at(0, 52, -16))


@models(levels("needler"))
def needler(m, level):
    """A hedgehog of little rockets."""
    yaw, pitch = aiming_mount(m, level, RED, 30)
    yaw.add(cylinder(13, 12, DARK_METAL).at(y=16))
    hive = ball((24, 19, 26), WARM_WHITE, sides=12).paint(DARK_METAL, below(-6)).paint(DEEP_ORANGE, band(UP, -6, 0))
    needle = lathe([(3.6, 0, DARK_METAL), (3.6, 6, ORANGE), (2.2, 6), (2.2, 13, RED), (0, 25)], sides=5)
    rows = ([(62, 3), (32, 5)], [(66, 4), (38, 7), (90, 1)], [(68, 5), (44, 9), (20, 12), (90, 1)])[level - 1]
    for elevation, count in rows:
        for index in range(count):
            root = polar(1, 360 * (index + 0.5) / count) * (90 - elevation) / 72 + (0, elevation / 85, 0)
            pitch.add(needle.aim(root + (0, 0.25, 0.3)).at(root * (19, 16, 21) + (0, 34, 0)))
    snout = box((20, 11, 14), GUNMETAL).at(0, 31, 24)
    pitch.add(hive.at(y=34), snout, lamp(2.8, ORANGE).at(5, 31.5, 31).mirror())
    for index, x in enumerate((-12, 0, 12)):
        barrel(pitch, index, (x, 45, 8), (x * 1.5, 62, 18))


@models(levels("AABattery"))
def anti_air_battery(m, level):
    yaw, pitch = aiming_mount(m, level, RED, 34)
    cab = slab([(-22, 18), (16, 18), (18, 30), (6, 46), (-20, 46)], 22, OLIVE, "side").paint(WARM_WHITE, above(38))
    yaw.add(cab, chevrons(level, RED).at(0, 46.3, -3), box((14, 4, 3), CYAN_GLOW).glow().turn(x=-36).at(0, 37, 13))
    # The guns are built a little raised, so that they look skyward at rest and still point at what they shoot.
    raised = {"x": -9, "about": (0, 34, 0)}
    pitch.add(box((13, 12 + 8 * (level > 1), 30), RED).at(18, 34, -2).mirror().turn(**raised),
              box((7, 12, 14), DARK_METAL).at(27, 35, -6).mirror().turn(**raised))
    guns = ([(18, 34)], [(18, 29.5), (18, 38.5)], [(15, 29.5), (15, 38.5), (23.5, 34)])[level - 1]
    for index, (x, y) in enumerate((side * x, y) for x, y in guns for side in (-1, 1)):
        gun = (bore(46, 2.3, GUNMETAL, ORANGE) + rod((0, 0, 0), (0, 0, 16), 3.5, STEEL)).at(x, y, 10).turn(**raised)
        low, high = gun.bounds()
        recoil = pitch.joint(f"recoil{index}", (x, y + 2, 8), gun, turn=(0, -90, 9))
        recoil.joint(f"muzzle{index}", (x, high[1] - 2, high[2] - 1), turn=(0, -90, 9))
    dish = (dome((9 + level * 2, 4, 7 + level), WARM_WHITE).two_sided(RED).turn(x=-115).at(y=13)
            + cylinder(2, 12, DARK_METAL).at(z=-2))
    m.clip("idle", 2).spin(yaw.joint("radar", (0, 46, -17), dish.at(0, 45, -17)), y=1)
