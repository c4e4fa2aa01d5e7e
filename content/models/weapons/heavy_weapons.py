"""The assault trooper's energy cannons."""

from models.weapons._parts import *


def _carriage(colour):
    handle = tube([(0, 14, 0), (0, 21, 2), (0, 21, 13), (0, 14, 15)], 1.4, colour, smooth=1, sides=6)
    return grip(top=3) + foregrip(top=3) + handle


@gun
def zappa():
    prongs = tube([(0, 4, 30), (0, 7.5, 37), (0, 4, 46)], [1.8, 1.5, 0.6], CHROME, sides=6).around(2, "z").at(y=BORE)
    return [block(-9, 20, 2, 15.5, 11, WARM_WHITE).paint(ORANGE, behind(-2)), barrel(19, 38, 3.6),
            bands(22, 30, 3, 5, 1.5, COPPER), prongs, orb(39, 2.8, ENERGY),
            decal(BOLT, 8, 9, 11, CYAN, 1), _carriage(BLACK)], 42


@gun
def teslafelon():
    rings = [bands(z, z, 1, radius, 1.7, COPPER) for z, radius in ((21, 9), (27, 7.4), (33, 5.8), (38, 4.2))]
    valves = (dome((2.6, 8, 2.6), GOLD, sides=8).glow() + cylinder(3, 2, BLACK, sides=8)).row(3, z=6.4).at(0, 15, 4)
    chain = hoop(1.6, 0.55, STEEL, 8).aim(RIGHT).row(3, y=2.8).at(0, -2, -8) + ball(3.6, BLACK, sides=10).at(0, -9, -8)
    return [block(-11, 18, 2, 15, 11, WARM_WHITE).paint(BLACK, stripes(FORWARD, 3.6)), barrel(17, 44, 2.6, IRON), rings,
            ball(5, CHROME, sides=12).at(0, BORE, 47),
            valves, chain, grip(top=3), foregrip(top=3)], 52


@gun
def hyperblaster():
    cowl = turned([(0, -13), (6, -12), (9, -3), (9, 13, CHROME), (7.6, 19), (0, 19)], VIOLET, 9.5)
    rods = cluster(18, 52, 4, 4.8, 1.9, MAGENTA, 9.5).glow()
    fins = side([(-14, 8), (-20, 15), (-12, 15), (4, 8)], 1.8, CHROME).around(3, "z").at(y=9.5)
    return [cowl, rods, fins, barrel(28, 33, 8, BLACK, 9.5), barrel(44, 49, 7.6, VIOLET, 9.5),
            bands(4, 8, 2, 9, 0.6, MAGENTA, 9.5).glow(), grip(top=2), foregrip(top=2)], (9.5, 52)


@gun
def blamhammer():
    head = block(27, 45, -7, 24, 15,
                 GUNMETAL).paint(HAZARD, ~band(UP, -2, 19)).paint(RUBBER, ~band(UP, -2, 19) & stripes((0, 1, 1), 3.4))
    pistons = rod((0, 0, 10), (0, 0, 28), 1.6, CHROME, sides=8).on([(0, 16, 0), (0, 2, 0)])
    return [block(-10, 14, 1, 17, 11, RED), barrel(12, 30, 4.4, BLACK), head, pistons,
            lens(5, "#FFA43C", BLACK).at(0, BORE, 45),
            decal(star(7, 8, 0.6), 36, BORE, 15, DEEP_ORANGE, 1).glow(), lamps(2, 10, 3, 11, "#FFA43C", 5, (2.6, 6)),
            grip(top=2)], 49


@gun
def hottenschitzer():
    reactor = orb(12, 8.5, ENERGY, 11) + hoop(9, 1.3, GOLD).aim(FORWARD).turn(y=40).mirror().at(0, 11, 12)
    horns = tube([(0, 4, 22), (0, 12, 30), (0, 11, 44), (0, 4, 56)], [2.6, 2.8, 2, 0.4], WARM_WHITE,
                 sides=8).paint(GOLD, ahead(46)).around(3, "z").at(y=11)
    return [blob((7, 8, 9), NAVY).at(0, 10, -5), reactor, barrel(19, 30, 6.4, NAVY, 11), horns,
            turned([(3, 28), (2, 42), (0, 52)], ENERGY, 11).glow(),
            bands(37, 37, 1, 9.6, 0.9, GOLD, 11), grip(top=3), foregrip(top=3)], (11, 52)
