"""The pistols of the saboteur and the scientist."""

from models.weapons._parts import *


@gun
def magnum():
    return [block(-3, 12, 3.5, 12.5, 4.4, CHROME), cluster(2, 10, 6, 2.6, 1.7, GUNMETAL, 8),
            block(11, 27, 5.5, 11.5, 4, CHROME), barrel(25, 28, 2, y=9),
            side([(23, 11), (26.5, 11), (26.5, 14)], 1.2, ORANGE), side([(-2, 10), (-2, 13), (-7, 15)], 1.6, BLACK),
            grip(DEEP_ORANGE)], (9, 28)


@gun
def raijin():
    shell = side([(-8, 6), (-10, 15), (0, 13), (16, 13), (18, 5), (8, 3)], 5.5, WARM_WHITE).paint(RED, above(11.5))
    fork = [side([(15, BORE + way * 1.6), (15, BORE + way * 4.6), (24, BORE + way * 5), (31, BORE + way * 2)], 2.6,
                 GOLD) for way in (-1, 1)]
    return [shell, fork, orb(20, 2.2, ENERGY), decal(BOLT, 5, 8, 5.5, SEA_BLUE, 0.7), grip(RED)], 27


@gun
def covert():
    return [block(-6, 15, 4.5, 12, 5, BLACK), barrel(14, 35, 3.4, GUNMETAL), bands(17, 32, 2, 3.3, 0.6, VIOLET),
            magazine(8, 15, BLACK, 5), grip(),
            scope(-1, 8, 15, 1.6, glass=RED), wire_stock(GUNMETAL, 12), lamps(2, 8.5, 1, 5, RED, size=(5, 1))], 35


@gun
def phaser():
    shell = blob((4.6, 4.4, 15), CREAM, 2.6).taper((0.7, 0.6), "z").paint(NAVY, above(1.6)).at(0, BORE, 5)
    return [shell, turned([(2.6, 17), (3, 20, STEEL), (1.4, 24), (0, 24)], GOLD), orb(24, 1.5, DEEP_ORANGE),
            block(-4, 9, 12, 14.5, 4, BLACK),
            lamps(2.5, 13.4, 3, 4, DEEP_ORANGE, size=(1.6, 1)),
            side([(-2, 6), (3, 6), (-1, -8), (-7, -7)], 4.2, NAVY)], 25


@gun
def long_john():
    butt = tube([(0, 7, 10), (0, 6, 1), (0, 0, -2), (0, -6, -5)], [2.6, 2.8, 2.4, 3], WOOD,
                sides=8) + ball(3.6, BRASS, sides=10).at(0, -7, -5.5)
    lock = tube([(0, 9, 0), (0, 13, -3), (0, 16, 0), (0, 14, 3)], 1, BRASS, sides=5)
    return [butt, lock, block(6, 30, 3.5, 7.5, 4.2, WOOD),
            turned([(0, 1), (2.4, 1), (2, 38, BRASS), (2.6, 42), (5, 47), (4, 47, INK), (0, 41)], GUNMETAL),
            bands(13, 27, 2, 3.2, 0.8, BRASS, 7.4)], 47


@gun
def schrimp():
    spine = [(0, 9, 17), (0, 11, 8), (0, 10.5, -1), (0, 5, -5), (0, -2, -1.5), (0, -8, -2)]
    body = tube(spine, [3.6, 5.6, 5, 3.8, 2.8, 2], CORAL, sides=10).paint(PEARL, stripes((0, 0.4, 1), 2.6) & behind(9))
    tail = slab([(0, 0), (5, -6), (0, -4.5), (-5, -6)], 1.6, CRIMSON, "side").at(0, -7, -2)
    feelers = tube([(1.5, 12, 17), (4, 19, 20), (6, 22, 10), (7, 19, 0)], [0.6, 0.3], CRIMSON, sides=5).mirror()
    legs = rod((2, 7, 0), (3, 1, 2), 0.7, CRIMSON, sides=5).row(3, z=3).at(z=11).mirror()
    return [body, tail, feelers, legs, eye(2).turn(y=50).at(3, 13.4, 15).mirror(),
            barrel(17, 27, 2, BRASS, 9, 1.3)], (9, 27)


@gun
def space_gun():
    bulb = turned([(0, -9), (4.6, -5), (6, 2), (4.2, 9), (1.6, 14)], RED, smooth=2)
    discs = [bands(z, z, 1, radius, 0.9, CHROME) + turned([(0, z), (radius, z), (0, z + 1)], TEAL).glow()
             for z, radius in ((16, 5), (20, 4), (23.5, 3))]
    return [bulb, discs, barrel(12, 28, 1.1, CHROME), orb(29, 2.2, SICKLY_GREEN),
            side([(6, 13), (-6, 21), (-12, 21), (-6, 11)], 1.6, GOLD),
            bands(2, 2, 1, 5.8, 0.8, GOLD), grip(CHROME)], 31


@gun
def flux():
    arms = rod((0, 0, 0), (0, 6, 0), 1, ENERGY, sides=6).glow().around(3, "x")
    dial = drum(7, 11, 8, 5, BLACK,
                BLACK) + hoop(7.4, 1.2, HAZARD).aim(RIGHT).row(2, x=5).at(0, 11, 7) + arms.row(2, x=6).at(0, 11, 7)
    claws = tube([(0, 3, 15), (0, 6, 22), (0, 2.6, 31)], [1.6, 1.3, 0.4], CHROME, sides=6).around(3, "z").at(y=BORE)
    return [dial, block(-7, 18, 5, 11, 4.4, VIOLET), claws, orb(23, 3, MAGENTA), grip()], 29
