"""The engineer's machine guns."""

from models.weapons._parts import *


@gun
def mg_mk1():
    return [block(-5, 17, 4, 12.5, 6, WARM_WHITE), block(12, 25, 4.5, 11, 6.8, ORANGE), barrel(24, 35, 1.8),
            barrel(32, 37, 2.5, BLACK),
            block(29, 31, 10, 14, 1.2, BLACK), magazine(8, 11, sweep=0), grip(), wire_stock(),
            lamps(3, 9.5, 2, 6, CYAN_GLOW)], 37


@gun
def mg_mk2():
    handle = tube([(0, 12, -2), (0, 17.5, 0), (0, 17.5, 13), (0, 12, 17)], 1.3, BLACK, smooth=1, sides=6)
    return [block(-5, 19, 3.5, 13, 6.5, WARM_WHITE), barrel(18, 33, 4, DEEP_ORANGE), bands(21, 30, 4, 4, 0.6, BLACK),
            barrel(32, 43, 1.9),
            barrel(39, 45, 2.8, BLACK), handle, magazine(8, 15), grip(), stock(DEEP_ORANGE),
            lamps(4, 9.5, 3, 6.5, CYAN_GLOW)], 45


@gun
def mg_mk3():
    shell = side([(-17, 2), (-17, 13), (-4, 15), (26, 14), (35, 10), (33, 2), (18, 2), (10, 5), (-4, 5), (-8, 1)], 7.5,
                 WARM_WHITE)
    # One muzzle block holds both barrels where they leave the shell.
    muzzle = block(30, 36.5, 1.5, 13, 5, GUNMETAL)
    return [shell.paint(NAVY, below(6.5)), muzzle, barrel(30, 44, 2, y=10.5), barrel(30, 41, 2.8, BLACK, y=4.5),
            scope(0, 15, 19), grip(), foregrip(),
            magazine(-14, 11, CYAN, 0), lamps(16, 10.5, 5, 7.5, ENERGY),
            decal(CHEVRON, -7, 10, 7.5, ORANGE, 0.8)], (10.5, 44)


@gun
def gat9():
    receiver = side([(-10, 5), (-10, 12), (-7, 14.5), (15, 14.5), (18, 12.5), (18, 4), (8, 4), (4, 2.5), (-6, 2.5)],
                    6.5, BLACK).paint(GOLD, above(13))
    shroud = barrel(17, 32, 3.4, STEEL) + lamps(24.5, BORE, 4, 6.6, INK, 3.2, (1.7, 1.7))
    return [receiver, shroud, barrel(31, 36, 2, GOLD, flare=1.3), magazine(9, 13, GOLD, 3), grip(GOLD),
            wire_stock(GOLD, 16), block(-7, -4, 13, 16.5, 3, GOLD), block(14, 16, 13, 16.5, 1.4, GOLD),
            decal(star(5), 2, 8.6, 6.5, GOLD)], 36


@gun
def ak5000():
    return [block(-4, 17, 4, 12, 5.6, GUNMETAL), block(16, 29, 4.5, 12.5, 6.2, COPPER), barrel(28, 47, 1.6),
            rod((0, 12, 28), (0, 11, 38), 1.2, BLACK, sides=6),
            side([(41, 9), (45, 9), (44, 16), (43, 16)], 1.6, BLACK), magazine(7, 19, DEEP_ORANGE, 10), grip(WOOD),
            stock(WOOD, 19, 7),
            side([(36, 6), (36, 3), (52, 3.5), (58, 6.5)], 1.2, CHROME), decal(star(5), -12, 5.5, 4.6, RED)], 47


@gun
def m6000():
    belt = turned([(0, 0), (1.1, 0), (1.1, 5, COPPER), (0, 7.5)], BRASS, 0,
                  6).on([(4.5, 10, 5), (6.8, 9, 5), (8, 6.6, 5), (8, 4, 5), (7.4, 1.6, 5)])
    bipod = rod((0, 7, 42), (5, -8, 47), 0.9, BLACK, sides=5).mirror()
    return [block(-6, 22, 3, 14, 8, BLACK), block(0, 16, 13, 16, 7, OLIVE), barrel(21, 38, 4.2, OLIVE),
            lamps(30, BORE, 4, 8.2, INK), barrel(37, 52, 2),
            barrel(49, 56, 2.4, BLACK, flare=1.5), block(9, 20, -9, 2, 12, OLIVE).paint(HAZARD, band(UP, -4.5, -2.5)),
            belt.mirror(), bipod, grip(), stock(BLACK)], 56


@gun
def tommy2000():
    return [block(-5, 18, 5, 12, 5.4, BLACK), barrel(17, 42, 1.9, BLACK), bands(20, 33, 6, 2.5, 0.8, BRASS),
            barrel(40, 46, 2.7, BRASS), grip(WOOD),
            drum(12, -3, 9, 6, BLACK, BRASS), side([(24, 6), (30, 6), (27, -6), (22, -6)], 4, WOOD), stock(WOOD, 21, 9),
            lamps(6, 9, 1, 5.4, DEEP_ORANGE, size=(12, 1.4))], 46


@gun
def crucifixer():
    nails = turned([(2, 0), (0.8, 0.8), (0.8, 11), (0, 15)], CHROME, 0, 6).turn(x=90).row(5, z=3.4).at(0, 27, 12)
    cross = block(31, 37, -6, 24, 4.5, GOLD) + box((24, 5, 4.5), GOLD, 1).at(0, BORE, 34)
    body = side([(-13, 4), (-16, 16), (-6, 13), (26, 15), (32, 11), (32, 5), (20, 2)], 8, darker(CRIMSON, 0.2))
    return [body, nails, cross, barrel(36, 46, 2.8, BLACK, sides=6), grip(), foregrip(),
            lamps(10, 9, 5, 8, "#FFA43C", 4, (1.6, 4))], 46


@gun
def sixteen_ton():
    weight = hull([(6, 18, -3), (6, 18, 15), (9, 1, -9), (9, 1, 21)], GUNMETAL,
                  mirror=True).paint(HAZARD, band(UP, 3, 6))
    return [weight, hoop(4, 1.4, STEEL, 12).aim(RIGHT).at(0, 21, 6), cluster(18, 54, 6, 4.4, 1.7, STEEL),
            barrel(30, 34, 7, BLACK), barrel(46, 50, 7, HAZARD),
            decal(CHEVRON, 6, 11.5, 15, WARM_WHITE, 1.1), grip(top=2), drum(12, -5, 6, 10, HAZARD)], 54
