"""The recon's rifles."""

from models.weapons._parts import *


def _bolt(colour):
    return (rod((0, 10, 1), (6, 8, 0), 0.7, STEEL, sides=5) + ball(1.6, colour, sides=8).at(6, 8, 0)).mirror()


@gun
def bolt_action():
    return [block(-4, 30, 4, 9.5, 5, WARM_WHITE).paint(ORANGE, ahead(22)), barrel(-3, 52, 1.7, y=9.5),
            barrel(49, 55, 2.5, BLACK, 9.5), scope(-1, 18, 15.5),
            _bolt(ORANGE), magazine(8, 6, sweep=0), grip(), stock(WARM_WHITE, 17)], (9.5, 55)


@gun
def old_faithful():
    wood = side([(-22, -3), (-22, 8), (-8, 8), (-2, 6.5), (4, 8), (40, 8), (40, 5.5), (8, 3), (0, 1), (-3, -3),
                 (-7, 1)], 4.8, WOOD)
    lever = hoop(3.4, 0.7, BRASS, 10).aim(RIGHT).scale(1, 0.8, 1.4).at(0, -0.5, 6)
    return [wood, barrel(0, 60, 1.7, IRON, 9, sides=6), block(0, 12, 3, 11, 5.4, BRASS),
            scope(-4, 36, 14.5, 1.6, BRASS, GOLD), lever,
            bands(24, 28, 3, 3.2, 0.9, CREAM, 7.4)], (9, 60)


@gun
def rail_gun():
    rails = [side([(16, BORE + way * 1.8), (16, BORE + way * 6), (52, BORE + way * 4.6), (62, BORE + way * 1.8)], 4.4,
                  STEEL) for way in (-1, 1)]
    return [rails, barrel(14, 52, 1.1, ENERGY).glow(), block(-8, 18, 2.5, 14.5, 7, NAVY),
            bands(23, 41, 3, 6, 1.3, COPPER), scope(-3, 12, 18.5),
            lamps(5, 9, 4, 7, ENERGY, 4, (2, 5)), grip(top=3), stock(BLACK, 18, 2)], 60


@gun
def rs44():
    brake = side([(54, 5), (54, 12), (63, 11), (63, 6)], 7, BLACK) + lamps(58.5, BORE, 2, 7, INK, 3.6, (1.6, 3.4))
    return [block(-6, 36, 4, 13, 6, KHAKI).paint(OLIVE, stripes((0, 1, 1), 5)), lamps(27, 10, 4, 6, INK),
            barrel(35, 56, 2), brake, scope(-2, 20, 18, 2.8, glass=RED),
            magazine(8, 13), rod((0, 5, 33), (5, -9, 39), 0.9, BLACK, sides=5).mirror(), grip(), wire_stock(BLACK, 20),
            block(-21, -9, 9, 13, 4, KHAKI)], 63


@gun
def woodpecker():
    head = blob((4.6, 6, 7), RED, 2.2).at(0, 10, 33) + side([(35, 15), (24, 25), (26, 18), (20, 19), (27, 11)], 2, RED)
    beak = turned([(3.2, 37), (2.2, 48), (0.8, 62), (0, 62)], HAZARD, 9)
    tail = side([(-3, 12), (-3, 5), (-20, -2), (-17, 3), (-23, 5), (-18, 8), (-22, 12)], 4,
                BLACK).paint(WARM_WHITE, stripes(FORWARD, 3))
    return [blob((4, 5.4, 18), NAVY, 2.6).paint(WARM_WHITE, below(-1)).at(0, BORE, 12), head, beak,
            eye(2.3, lid=RED, slant=15).turn(y=65).at(3.6, 12, 35).mirror(),
            tail, scope(-2, 15, 17.5), drum(13, 0, 5, 5, WOOD), grip(WOOD)], (9, 62)


@gun
def eraser():
    pencil = turned([(0, 2), (4.4, 2), (4.4, 46, CREAM), (1.6, 58, INK), (0, 64)], HAZARD, sides=6).faceted()
    rubber = turned([(0, -20), (4, -19.5), (5, -17), (5, -8, CHROME), (5.3, -8), (5.3, 2), (0, 2)], MEAT)
    return [pencil, rubber, bands(-6, 0, 3, 5.2, 0.6, STEEL), bands(26, 42, 3, 6.4, 0.9, ENERGY).glow(),
            scope(2, 22, 17.5, 2.6, WARM_WHITE, MAGENTA), grip(), foregrip()], 64
