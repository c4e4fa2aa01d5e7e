"""The shock tower and its specialisations: glass, copper windings and things that glow."""

from kit import *
from models.towers._parts import *
from palette import *

SPARK = "#DFA8FF"
MEDICINE = lighter(GREEN, 0.3)


@models(levels("shock"))
def shock(m, level):
    pedestal(m, level, VIOLET)
    top = 40 + level * 8
    winding = lathe([(8, y, darker(COPPER, 0.35) if y % 2 else COPPER) for y in range(22, top + 1, 3)], sides=8)
    m.add(lathe([(19, 10, WARM_WHITE), (18, 19), (14, 23, VIOLET), (7, 26)], sides=12), winding,
          [ring(15 - index * 2, 2.6, WARM_WHITE, tube_sides=4).at(y=33 + index * 9) for index in range(level)])
    prong = (tube([(0, -2, 5), (0, -1, 17), (0, 8, 22), (0, 16, 19)], [3, 2.6, 1.4], VIOLET)
             + ball(3.4, SPARK).glow().at(0, 18, 19))
    crown = ring(9, 4, CHROME) + prong.around(level + 2) + ball(7 + level, WHITE).fade(SPARK, 6, -6).glow().at(y=10)
    m.joint("turret", (0, top, 0), crown.at(y=top)).joint("muzzle0", (0, top + 10, 0), turn=FIRING)
    if level > 1:
        jar = lathe([(5, 0, DARK_METAL), (5, 4), (5, 13), (5, 16), (0, 18)], sides=6).glow(SPARK, band(UP, 4, 13))
        m.add(jar.at(0, 8, 24).around(2 * level - 2, start=90))


@models(levels("healthGun"))
def health_gun(m, level):
    """A syringe the size of a field gun."""
    yaw, pitch = aiming_mount(m, level, GREEN, 38)
    radius = 8.5 + level
    yaw.add(cheeks(35, radius + 4, GREEN))
    glass = lathe([(0, -24, WARM_WHITE), (radius + 4, -24), (radius + 4, -20), (radius, -20), (radius, 22),
                   (4, 29, STEEL), (4, 35), (1.6, 36, CHROME), (1.2, 56), (0, 62)], sides=10)
    glass = glass.glow(MEDICINE, band(UP, 0, 20)).paint(WHITE, band(UP, 6, 7.5) | band(UP, 13, 14.5))
    barrel(pitch, 0, (0, 39, 0), (0, 39, 60), glass.aim(FORWARD).at(y=39))
    plunger = rod((0, 39, -38), (0, 39, -22), 3, STEEL) + rod((0, 39, -38), (0, 39, -42), radius, GREEN)
    m.clip("idle", 1.6).sway(pitch.joint("plunger", (0, 39, -24), plunger), z=3)
    pitch.add(box((20, 6, 19), WARM_WHITE).at(0, 39 + radius, -10), cross(7, 1.5, GREEN).at(0, 42.3 + radius, -10))
    pill = tube([(0, 0, -8), (0, 0, 0), (0, 0, 8)], 6, WARM_WHITE, sides=8).paint(RED, ahead(0))
    if level > 1:
        yaw.add(pill.turn(x=-20).at(radius + 16, 26, -4).mirror())
    if level == 3:
        bag = box((13, 17, 6), MEDICINE).glow().at(-12, 62, -24) + cross(4, 7, WHITE).aim(FORWARD).at(-12, 62, -24)
        yaw.add(tube([(-22, 20, -14), (-22, 68, -24), (-18, 75, -24), (-12, 71, -24)], 1.4, STEEL), bag,
                dome(4, RED).glow().at(radius + 4, 41, 0))


@models(levels("shieldEmitter"))
def shield_emitter(m, level):
    pedestal(m, level, SEA_BLUE)
    centre = (0, 50, 0)
    crest = slab([(0, -14), (9, -6), (11, 9), (0, 13), (-11, 9), (-9, -6)], 5, SEA_BLUE)
    crest += slab([(0, -8), (5, -3), (6, 5), (0, 7), (-6, 5), (-5, -3)], 6.5, WARM_WHITE, bevel=0)
    arm = tube([(0, 16, 12), (0, 22, 25), (0, 36, 29)], [4, 3], GUNMETAL) + crest.turn(x=-14).at(0, 33, 30)
    m.joint("baseObj", (0, 14, 0), lathe([(18, 13, WARM_WHITE), (17, 20), (11, 26, NAVY), (0, 24)], sides=12),
            cone(5, 10, CYAN_GLOW).glow().at(y=24), arm.around(level + 2))
    hoops = (("ringA", 14, RIGHT, WARM_WHITE), ("ringB", 18.5, FORWARD, GOLD), ("ringC", 23, (0, 1, 0.6), CYAN))
    for name, radius, axis, colour in hoops:
        studs = ball(2.8, CYAN_GLOW).glow().at(z=radius).around(level + 1)
        m.joint(name, centre, (ring(radius, 1.9, colour, sides=16) + studs).aim(axis).at(centre))
    m.joint("ball", centre, ball(11, WHITE).fade(CYAN, 7, -9).glow().at(centre))
    m.joint("muzzle0", centre, turn=FIRING)
