"""The robots' office furniture and the company's camp."""

import numpy as np
from kit import *
from kit.shape import COLOUR, rgba
from models.scenery._parts import *
from models.towers._parts import chevrons, vents
from palette import *

PANEL = lighter(GRAPHITE, 0.15)


@model
def server_rack(m):
    shelf = (box((46, 15, 54), darker(GRAPHITE, 0.3), bevel=0) + box((6, 5, 56), MAGENTA, bevel=0).glow().at(x=-14)
             + box((16, 3, 56), GREEN, bevel=0).glow().at(x=8))
    m.add(block((58, 124, 50), PANEL), shelf.row(5, y=21).at(y=64), vents(4, 38, 8).at(y=124.3))


@model
def pylon(m):
    mast = lathe([(38, 0, HAZARD), (34, 16, PANEL), (12, 150), (0, 150)], sides=4).faceted()
    m.add(mast, [post(radius, 7, STEEL, sides=8).at(y=y) for radius, y in ((30, 126), (24, 144), (17, 162))],
          post(5, 180, GRAPHITE), ball(13, MAGENTA).glow().at(y=188))


@model
def radar_dish(m):
    dish = (dome((58, 22, 58), STEEL).two_sided(CHROME) + spike((0, 18, 0), (0, -34, 0), 5, GRAPHITE)
            + ball(6, MAGENTA).glow().at(y=-34))
    m.add(hazard(block((62, 18, 62), PANEL, 0), 16), post(15, 80, PANEL, 10), dish.turn(x=-138).at(0, 104, 14))


@model
def hazard_crate(m):
    band = hazard(box((52.6, 9, 52.6), bevel=0), 6, (1, 1, 0)).at(y=10)
    seal = (cylinder(6, 1.5, DARK_METAL, sides=8) + disc(3.4, MAGENTA, sides=8).glow().at(y=1.6)).turn(x=-90)
    m.add(packing_case(54, mix(HAZARD, KHAKI, 0.3), PANEL), band, seal.at(0, 34, -26),
          chevrons(2, DARK_METAL).scale(2.6).at(0, 53.6, -4))


@model
def barrier(m):
    plank = hazard(box((220, 22, 6), bevel=0), 17, (1, 1, 0)).at(y=46)
    m.add(plank, slab([(-22, 0), (22, 0), (6, 62), (-6, 62)], 12, CONCRETE, "side").row(2, x=170),
          ball(7, MAGENTA).glow().row(2, x=170).at(y=67))


@model
def cubicle(m):
    felt = mix(SLATE, SEA_BLUE, 0.2)
    screen = box((36, 30, 26), CREAM).at(6, 62, -26) + box((28, 21, 2), SEA_BLUE).glow().at(6, 63, -12.5)
    m.add(block((124, 84, 8), felt).at(z=-50), block((8, 84, 100), felt).at(x=-60),
          box((108, 6, 44), DRIFTWOOD).at(0, 44, -24), block((30, 42, 40), STEEL).at(38, 0, -24), screen,
          box((10, 10, 1), GOLD).row(2, x=15, y=-5).at(42, 68, -45), post(4, 24, STEEL).at(-8, 0, 24),
          cylinder(17, 7, PANEL).at(-8, 24, 24), post(8, 12, RUST, 10).at(-36, 47, -28),
          tuft(5, 26, WOOD).at(-36, 56, -28))


@model
def sandbags(m):
    bags = [sandbag(mix(KHAKI, SAND, (row + index) % 3 * 0.2), row * 4 + index).turn(y=index * 9 - 12)
            .at((index - (3 - row) / 2) * 39, 8 + row * 15 - 1.5 + abs(index - (3 - row) / 2), 0)
            for row in range(3) for index in range(4 - row)]
    # Held to the size that the tutorial's wall was laid out for.
    m.add(fitted(join(bags), radius=78, height=48, depth=13))


def sandbag(colour, seed):
    """A filled sack lying along x: a pillow, flat where it rests, tied off at both ends."""
    def pillow(x, y, z):
        waist = 1 - 0.6 * np.clip((np.abs(x) - 0.8) / 0.2, 0, 1)
        return (np.sign(x) * np.abs(x) ** 0.5, y * waist * (1 - 0.3 * np.clip(-y, 0, 1)),
                np.sign(z) * np.abs(z) ** 0.6 * waist)

    sack = ball(1, colour, sides=10).turn(z=90).warp(pillow).scale(23, 10, 15)
    # Its tied ends are the two fans of faces round its poles; painting a band instead would cut every face in two.
    ends = np.abs(sack.positions[:, :, 0].mean(1)) > 20
    sack = sack.replaced(COLOUR, rgba(darker(colour, 0.3)), ends).noisy(1.2, 14, seed)
    return sack.fade(lighter(colour, 0.14), 2, 10).fade(darker(colour, 0.22), -2, -9)


@model
def supply_crates(m):
    case = (block((62, 34, 42), OLIVE).paint(ORANGE, band(RIGHT, -7, 7))
            + box((65, 4, 45), darker(OLIVE), bevel=0).at(y=25))
    m.add(case.at(z=-12), case.scale(0.8).turn(y=24).at(2, 34, -12), cask(16, 42, RED, WARM_WHITE).at(44, 0, 24),
          case.scale(0.6).turn(y=-20).at(-18, 0, 30))


# The company's camp is the same everywhere, but its canvas is not: sun-bleached on the beach, drab in the Nightmare.
@models({"tent": CREAM, "tent_drab": mix(KHAKI, MOSS, 0.45)})
def tent(m, cloth):
    eave, ridge, length = 44, 92, 140
    canvas = (slab([(-70, 0), (70, 0), (62, eave), (0, ridge), (-62, eave)], length, cloth).refine(34)
              .warp(lambda x, y, z: (x, y - 5 * np.clip((y - eave) / (ridge - eave), 0, 1) * np.cos(z * np.pi / length),
                                     z))
              .paint(DEEP_ORANGE, band(FORWARD, 36, 52) | band(FORWARD, -52, -36))
              .fade(darker(KHAKI, 0.2), 10, -2))
    seams = rod((0, ridge, -length / 2), (0, ridge, length / 2), 2.2, darker(cloth, 0.18), bevel=0, sides=4)
    doorway = slab([(-26, 0), (26, 0), (0, 72)], length + 3, DARK_METAL, bevel=0)
    flap = slab([(0, 0), (24, 0), (0, 70)], 2, lighter(cloth, 0.05), bevel=0).two_sided(DEEP_ORANGE)
    flaps = flap.turn(y=2).at(26, 0, -length / 2 - 1.6).mirror()
    emblem = chevrons(3, DEEP_ORANGE).scale(3).turn(z=-38).at(32, 70, 0).mirror()
    ropes = rod((60, eave, 0), (96, 0, 0), 1.2, KHAKI).row(2, z=120).mirror()
    pegs = post(2.2, 8, WOOD, sides=4).at(x=93).row(2, z=120).mirror()
    poles = post(3, 96, GUNMETAL).row(2, z=142) + ball(4.5, ORANGE, 6).at(y=99.5).row(2, z=142)
    m.add(canvas, seams, doorway, flaps, emblem, ropes, pegs, poles)


@model
def company_flag(m):
    cloth = box((96, 60, 2), DEEP_ORANGE).refine(26) + chevrons(3, WARM_WHITE).scale(3, 3, 3).turn(x=-90)
    m.add(cylinder(20, 12, GUNMETAL, sides=8), post(3.4, 220, CHROME), ball(7, GOLD).at(y=224),
          cloth.turn(x=-12).at(51, 182, 0))


@model
def floodlight(m):
    # Each lamp has a dark bezel round a glowing lens, behind a guard of three bars.
    bezel = box((31, 25, 3), DARK_METAL, bevel=1).at(z=9)
    lens = box((24, 18, 2), lighter(LAMPLIGHT, 0.6)).glow().at(z=10.2) + disc(6, WARM_WHITE).glow().turn(x=90).at(z=11.3)
    guard = join(*(rod((-13, y, 11.8), (13, y, 11.8), 1, GUNMETAL, sides=4) for y in (-6, 0, 6)))
    head = box((34, 28, 18), ORANGE) + bezel + lens + guard
    m.add(rod((0, 50, 0), (0, 0, 36), 2.6, GUNMETAL).around(3), post(3.4, 140, STEEL),
          head.turn(x=10).row(2, x=38).at(y=144), block((34, 24, 24), GUNMETAL).at(32, 0, -14))
