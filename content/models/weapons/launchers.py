"""The rocketeer's shoulder tubes and the bombardier's mortars."""

from models.weapons._parts import *

#: A tube lies on the shoulder, well above its grip.
TUBE = 14


def _sight(colour=CYAN_GLOW):
    return box((3, 6, 6), BLACK, 0.8).at(0, TUBE + 8, 6) + lens(1.6, colour, STEEL, 1).at(0, TUBE + 9, 9)


def _warhead(z, radius, colour, y=TUBE):
    return turned([(radius * 0.5, z), (radius, z + radius * 1.2), (radius, z + radius * 1.8),
                   (radius * 0.3, z + radius * 3.6, CHROME), (0, z + radius * 4)], colour, y)


def _exhaust(z, radius, colour):
    return barrel(0, 9, radius, colour, 0, 1.6).turn(y=180).at(0, TUBE, z)


@gun
def rpg_mk1():
    return [barrel(-24, 20, 4.2, WARM_WHITE, TUBE), barrel(-12, 4, 5, ORANGE, TUBE), _warhead(19, 5.6, OLIVE),
            _exhaust(-23, 4, GUNMETAL), _sight(), grip(top=10)], (TUBE, 38)


@gun
def wasp():
    abdomen = turned([(0, -36), (4, -28), (8, -16), (7, -5), (4, 0)], HAZARD, TUBE + 2,
                     smooth=2).paint(BLACK, stripes(FORWARD, 5))
    pod = box((15, 15, 24), HAZARD, 2.5).paint(BLACK, band(FORWARD, -3, 3)).at(0, TUBE + 2, 12)
    rockets = _warhead(20, 2.8, RED, 4.8).around(4, "z", 45).at(y=TUBE + 2)
    wings = blob((0.7, 4, 12), GHOST, 2, sides=10).turn(x=28, z=-25).at(5, TUBE + 16, -6).mirror()
    return [abdomen, pod, rockets, wings, grip(top=9)], (TUBE + 2, 30)


@gun
def acupuncher():
    syringe = turned([(0, -14), (6.4, -14), (6.4, 18, CHROME), (7, 18), (7, 22), (0, 23)], WARM_WHITE,
                     TUBE).glow(SICKLY_GREEN, band(FORWARD, -6, 16))
    needles = spike((0, 4, 22), (0, 4.6, 44), 1.2, CHROME, sides=6).around(6, "z").at(y=TUBE)
    plunger = turned([(0, -33), (6.4, -33), (6.4, -31), (1.8, -30), (1.8, -14)], RED, TUBE)
    return [syringe, needles, plunger, bands(-6, 10, 4, 6.3, 0.5, BLACK, TUBE),
            block(-16, -13, TUBE - 11, TUBE + 11, 6, CHROME), grip(top=9)], (TUBE, 36)


@gun
def tankbuster():
    body = turned([(7, -32, INK), (0, -30), (7, -32, BLACK), (9.4, -32), (9.4, -24, OLIVE), (7.4, -22),
                   (7.4, 24, BLACK), (10, 27), (10, 35), (7.4, 35, INK), (0, 28)],
                  y=TUBE + 2, colour=BLACK, sides=8).paint(HAZARD, band(FORWARD, 14, 18))
    return [body, _warhead(24, 5, RED, TUBE + 2), block(-8, 10, TUBE + 8, TUBE + 16, 7, KHAKI),
            lens(2.4, RED, BLACK).at(0, TUBE + 12, 10),
            decal(star(5.5), -4, TUBE + 2, 14, CREAM, 0.9), grip(top=9)], (TUBE + 2, 38)


@gun
def lavabird():
    body = turned([(3, -24), (6.4, -12), (6, 8), (7, 20), (5.6, 26)], darker(RED, 0.2), TUBE,
                  smooth=2).glow("#FFA43C", band(FORWARD, 9, 11) | band(FORWARD, 4, 6))
    beak = [side([(23, TUBE + way * 1.5), (23, TUBE + way * 6), (33, TUBE + way * 6.5), (42, TUBE + way * 1.5),
                  (32, TUBE + way * 3)], 6, GOLD) for way in (-1, 1)]
    wing = side([(6, 0), (-2, 15), (-22, 21), (-14, 13), (-24, 12), (-14, 7), (-20, 3), (-8, 0)], 1.8,
                DEEP_ORANGE).fade(GOLD, 4, 20).turn(z=-28).at(4, TUBE + 2, 0)
    tail = slab(FLAME, 1.4, DEEP_ORANGE, "side").glow().scale(2).turn(x=-90).at(0, TUBE, -30)
    return [body, beak, wing.mirror(), tail, orb(26, 3.4, GOLD, TUBE),
            eye(2.2, lid=RED, slant=20).turn(y=65).at(5.6, TUBE + 4, 19).mirror(), grip(top=9)], (TUBE, 36)


@gun
def styx():
    coffin = side([(-34, TUBE - 3), (-34, TUBE + 6), (8, TUBE + 11), (22, TUBE + 7), (22, TUBE - 5), (8, TUBE - 8)], 13,
                  DUSK)
    sockets = ball((2.6, 3, 1.4), SICKLY_GREEN, sides=8).glow().turn(y=35).at(4.6, TUBE + 6.5, 33.6).mirror()
    skull = join(blob((8.4, 7.4, 9), BONE, 2.5).at(0, TUBE + 6, 26), sockets, blob((6, 2, 8), BONE).at(0, TUBE - 7, 27),
                 teeth(arc(5.4, -80, 80, 6, TUBE + 0.5), (0, -4, 0), 1.4, BONE).at(z=28))
    horns = tube([(6, TUBE + 11, 23), (11, TUBE + 17, 18), (10, TUBE + 21, 8)], [2.4, 1.8, 0.2], BONE, sides=6).mirror()
    return [coffin, skull, horns, orb(26, 4, SICKLY_GREEN, TUBE - 2),
            lamps(-8, TUBE + 1.5, 5, 13, SICKLY_GREEN, 5, (1.6, 7)), grip(top=8)], (TUBE - 2, 36)


def _cradle(colour=BLACK):
    return grip(top=3) + foregrip(colour, 3)


@gun
def mortar_mk1():
    return [barrel(-8, 34, 6.4, WARM_WHITE, 9.5), barrel(28, 37, 7.8, DEEP_ORANGE, 9.5),
            turned([(0, -15), (5, -13), (7, -9), (7, -5), (0, -5)], GUNMETAL, 9.5),
            bands(4, 14, 2, 6.4, 1.1, GUNMETAL, 9.5),
            side([(8, 15), (16, 15), (15, 23), (13, 23)], 1.6, BLACK),
            lens(2.6, WARM_WHITE, ORANGE, 1.6).turn(y=90).at(6, 9.5, 9).mirror(), _cradle()], (9.5, 37)


@gun
def scallywag():
    cannon = turned([(0, -19), (2.6, -17), (1.6, -14), (7.6, -10), (8.6, -3), (6, 28, BRASS), (8.6, 33), (8.6, 37),
                     (5.4, 37, INK), (0, 30)], IRON, 11)
    flag = rod((0, 18, -4), (0, 33, -6), 0.6, WOOD,
               sides=5) + side([(-6, 33), (-18, 31), (-14, 28), (-18, 25), (-5.4, 25)], 0.8, RED)
    return [cannon, bands(0, 16, 2, 7.8, 1.1, BRASS, 11), block(-6, 20, 1, 7, 14, WOOD),
            drum(13, 3, 6, 2.4, WOOD, BRASS).at(x=8.4).mirror(), flag, grip(WOOD, 2)], (11, 37)


@gun
def fatcat():
    fur = blob((11, 11, 17), ORANGE, 2.2, sides=16).paint(darker(DEEP_ORANGE, 0.1),
                                                          stripes(FORWARD, 4) & above(1) & behind(8)).at(0, 13, 12)
    ears = spike((6, 20, 21), (9, 31, 22), 4.2, ORANGE, sides=4).mirror()
    whiskers = join(rod((7, 12, 26), (17, 12 + lift, 28), 0.35, WARM_WHITE, sides=4) for lift in (-3, 0, 3)).mirror()
    tail = tube([(0, 13, -4), (0, 15, -13), (0, 24, -15), (0, 28, -9)], 2.3, ORANGE,
                sides=8).paint(WARM_WHITE, above(25))
    hat = cylinder(5, 1, BLACK, sides=10) + cylinder(3.2, 7, BLACK, sides=10).paint(RED, below(2.6))
    return [fur, ears, whiskers, tail, hat.at(0, 23, 15), barrel(24, 36, 5, MEAT, 10, 1.2),
            eye(2.8, iris=GREEN, lid=ORANGE).turn(y=30).at(5, 18.6, 24.4).mirror(), _cradle()], (10, 36)


@gun
def amplifirer():
    horn = turned([(3, 10), (4, 22), (7, 32), (13, 39)], BRASS, 12, 14, 2).two_sided(darker(FIRE, 0.2))
    cabinet = block(-12, 12, 2, 22, 13, BLACK) + block(-12.5, 12.5, 18, 20, 13.6, GOLD)
    speakers = lens(4, DEEP_ORANGE, STEEL, 1).turn(y=90).row(2, z=11).at(6.4, 10, 0).mirror()
    valves = dome((1.8, 6, 1.8), "#FFA43C", sides=8).glow().row(4, z=5).at(y=22)
    return [cabinet, horn, bands(39, 39, 1, 13, 0.9, GOLD, 12), orb(30, 4.6, "#FFA43C", 12), speakers, valves,
            _cradle()], (12, 38)


@gun
def english_breakfast():
    pot = lathe([(0, 0), (7, 0), (12, 7), (11.5, 15), (6, 21)], PEARL, sides=16,
                smooth=2).paint(SEA_BLUE, band(UP, 8, 13))
    lid = lathe([(7, 20.5, GOLD), (6.6, 22, PEARL), (1.4, 24, GOLD), (2.4, 26.5), (0, 28.5)], sides=12)
    spout = tube([(0, 9, 16), (0, 9, 24), (0, 14, 30), (0, 16, 36)], [5, 4, 3.4, 3.2], PEARL,
                 sides=10) + barrel(35, 41, 3.8, GOLD, 16, 1.25)
    handle = tube([(0, 19, -1), (0, 22, -11), (0, 12, -15), (0, 6, -3)], 1.7, GOLD, sides=8)
    tag = rod((7, 22, 8), (12.6, 12, 9), 0.3, CREAM, sides=4) + box((0.8, 5, 4), RED, 0).at(12.8, 10, 9)
    return [(pot + lid).at(0, 2, 8), spout, handle, tag.mirror(), _cradle(GOLD)], (16, 41)


@gun
def spamhammer():
    tin = blob((7.4, 8, 11), NAVY, 7,
               sides=16).paint(CHROME, ~band(UP, -6, 6)).at(0, 23, 2) + block(-4, 8, 20, 26, 15.4, HAZARD)
    meat = blob((5.6, 3, 9), MEAT, 4).at(0, 31.5, 2)
    key = hoop(2.6, 0.7, CHROME, 10).aim(RIGHT).at(0, 33, -11)
    return [block(-12, 14, 2, 16, 11, GUNMETAL), tin, meat, key, cluster(13, 42, 3, 5.2, 4.2, STEEL, 9.5),
            barrel(19, 24, 10.6, NAVY, 9.5), barrel(33, 37, 10.4, HAZARD, 9.5),
            lamps(0, 8, 4, 11, MEAT, 4.5, (2.4, 4)), _cradle()], (9.5, 42)
