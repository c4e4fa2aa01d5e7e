"""What each class carries on its back. The origin lies between the shoulder blades, and the pack behind it."""

from kit import *
from palette import *

from models.heroes._forms import *

JET_NOZZLE = (7.5, -17, -7)


def _case(half, look):
    return look.pattern(blob(half, look.plate, 4.5, sides=8)).at(z=1 - half[2])


def harness(look):
    """The engineer's tool pack is a prop of its own, and hangs on this."""
    return _case((9, 8, 2.5), look)


def tool_pack():
    chest = blob((11, 10, 6), DEEP_ORANGE, 5).paint(WARM_WHITE, band(UP, 2, 4.5)).at(z=-6)
    jaws = slab([(-2, 0), (2, 0), (2, 15), (6, 19), (6, 25), (3, 28), (2.6, 22), (-2.6, 22), (-3, 28), (-6, 25),
                 (-6, 19), (-2, 15)], 2.6, CHROME, bevel=0.7)
    reel = join(cylinder(6, 1.2, DARK_METAL, sides=12), hoop(4, 1.7, RED, 12).at(y=2.2),
                cylinder(2, 4.4, STEEL, sides=8)).aim(BACK).at(0, -2.5, -11.5)
    beacon = cylinder(3, 2, DARK_METAL, sides=10) + dome((2.5, 4.5, 2.5), ORANGE, sides=10).glow().at(y=2)
    return join(chest, jaws.turn(z=24).at(-7, 5, -8), reel, beacon.at(6.5, 9.4, -7),
                canister(3.4, 17, SEA_BLUE, STEEL).at(13, -10, -6))


def generator(look):
    cell = cylinder(3.4, 17, look.light, sides=8).glow() + hoop(3.6, 1.3, DARK_METAL, 6).row(3, y=7).at(y=8.5)
    stack = lathe([(2.8, 0), (2.8, 11), (3.8, 12), (3.8, 16), (2.6, 16, INK), (0, 13)], GUNMETAL, sides=8)
    return join(_case((13, 11, 6), look), cell.at(5.5, -9, -11.5).mirror(),
                stack.turn(x=-12, z=-14).at(11, 6, -6).mirror())


def radio(look):
    cape = slab([(-10, 9), (10, 9), (15, -26), (9, -23), (4, -29), (-1, -24), (-7, -29), (-10, -23), (-15, -26)], 1.8,
                look.helmet)
    # A gunmetal back and an orange lip, so that the chrome bowl does not read as a blank white disc.
    dish = lathe([(0, 0, GUNMETAL), (4, 0.8), (6.5, 3, ORANGE), (5.7, 3.1, CHROME), (4, 1.6), (0, 1.2)],
                 sides=10) + spike((0, 1, 0), (0, 6, 0), 0.7, RED, sides=5)
    return join(look.pattern(cape.refine(18)).turn(x=14).at(z=-3.5), _case((6.5, 7, 4), look).at(y=2, z=-3),
                rod((5, 6, -7), (13, 19, -10), 0.8, DARK_METAL, sides=6), dish.aim((0.6, 0.6, 0.6)).at(13, 19, -10),
                lens(1.6, look.light, DARK_METAL, 1, sides=6).turn(y=180).row(2, x=5).at(0, 3, -10))


def jetpack(look):
    rocket = lathe([(3.4, 0, INK), (5, 0, GUNMETAL), (3.2, 5), (5.8, 7, look.plate), (6.2, 13, look.trim),
                    (6.2, 16, look.plate), (6, 25, look.trim),
                    (4.2, 31), (0, 36)], sides=8)
    wing = slab([(4, 20), (16, 7), (17, -1), (4, 7)], 1.8, look.trim).paint(look.plate, right_of(14))
    return (rocket + wing).at(JET_NOZZLE).mirror() + blob((6, 8, 5), DARK_METAL).at(z=-4)


def jet_flames():
    flame = lathe([(0, -10), (2.8, -3), (3.2, 0), (0, 0.5)], DEEP_ORANGE, sides=8).fade("#FFF6C8", -7, 0).glow()
    return flame.at(JET_NOZZLE).mirror()


def dynamite(look):
    stick = lathe([(0, 0), (2.5, 0), (2.5, 15, INK), (2.5, 17.5, RED), (2.5, 23.4), (1.9, 24), (0, 24)], RED, sides=6,
                  bevels=(4,))
    bundle = stick.on([(-5, 0, 0), (0, 2, -1), (5, 0.5, 0), (-2.5, -1, -4.5), (2.5, 0, -4.5)])
    fuse = tube([(0, 25, -1), (3, 31, -2), (9, 31, -3), (12, 35, -3)], 0.6, CREAM,
                sides=5) + slab(star(3.2, 6), 1.4, GOLD).glow().at(12, 35, -3)
    clock = join(lens(4, WARM_WHITE, BRASS, 2.5), box((0.7, 3.4, 0.6), INK, 0).at(0, 1.4, 2.8),
                 box((2.6, 0.7, 0.6), INK, 0).at(1, 0, 2.8))
    satchel = look.pattern(blob((10, 7.5, 6.5), look.trim, 4, sides=8)).at(0, -5, -6)
    return join((bundle + fuse).turn(z=-14).at(0, -6, -5), satchel, clock.turn(y=180).at(0, -4.5, -12))


def shell_rack(look):
    shell = lathe([(0, 0), (4, 0), (4, 14, look.trim), (4.2, 17, GUNMETAL), (3.8, 22), (2, 27, RED), (0, 29)], BRASS,
                  sides=8)
    return _case((15, 8, 7), look).at(y=-5) + join(shell.turn(z=-lean).at(lean, -5, -7) for lean in (-9, 0, 9))


def vat(look):
    brew = lathe([(6.5, 0), (7.5, 4), (7.5, 16), (6.5, 20)], SICKLY_GREEN, sides=12).fade(TEAL, 16, 0).glow()
    caps = cylinder(8, 3, STEEL, sides=10).row(2, y=22).at(y=8.5)
    bubbles = ball(1.3, WHITE, sides=6).glow().on([polar(7.2, heading, y)
                                                   for heading, y in ((160, 6), (195, 12), (230, 8), (120, 14))])
    hose = tube([(0, 22, 0), (4, 28, -1), (11, 23, 0), (12, 6, 2), (7, -2, 6)], 1.3, look.trim, sides=5)
    return _case((7, 8, 2), look) + join(brew, caps, bubbles, hose).at(0, -11, -9)
