"""The robots' office furniture and the company's camp."""

from kit import *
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
    m.add(packing_case(54, mix(HAZARD, KHAKI, 0.3), PANEL))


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
    bag = ball((23, 10, 15), KHAKI, sides=6)
    m.add([bag.paint(mix(KHAKI, SAND, (row + index) % 3 * 0.2)).turn(y=index * 9 - 12)
           .at((index - (3 - row) / 2) * 39, 8 + row * 15, 0) for row in range(3) for index in range(4 - row)])


@model
def supply_crates(m):
    case = (block((62, 34, 42), OLIVE).paint(ORANGE, band(RIGHT, -7, 7))
            + box((65, 4, 45), darker(OLIVE), bevel=0).at(y=25))
    m.add(case.at(z=-12), case.scale(0.8).turn(y=24).at(2, 34, -12), cask(16, 42, RED, WARM_WHITE).at(44, 0, 24),
          case.scale(0.6).turn(y=-20).at(-18, 0, 30))


@model
def tent(m):
    canvas = (slab([(-70, 0), (70, 0), (62, 44), (0, 92), (-62, 44)], 140, CREAM)
              .paint(DEEP_ORANGE, band(FORWARD, 36, 52) | band(FORWARD, -52, -36)))
    m.add(canvas, slab([(-26, 0), (26, 0), (0, 72)], 143, DARK_METAL, bevel=0),
          rod((60, 44, 0), (96, 0, 0), 1.2, KHAKI).row(2, z=120).mirror(), post(3, 104, GUNMETAL).row(2, z=142))


@model
def company_flag(m):
    cloth = box((96, 60, 2), DEEP_ORANGE).refine(26) + chevrons(3, WARM_WHITE).scale(3, 3, 3).turn(x=-90)
    m.add(cylinder(20, 12, GUNMETAL, sides=8), post(3.4, 220, CHROME), ball(7, GOLD).at(y=224),
          cloth.turn(x=-12).at(51, 182, 0))


@model
def floodlight(m):
    head = box((34, 28, 18), ORANGE) + box((27, 21, 2), lighter(LAMPLIGHT, 0.6)).glow().at(z=9)
    m.add(rod((0, 50, 0), (0, 0, 36), 2.6, GUNMETAL).around(3), post(3.4, 140, STEEL),
          head.turn(x=10).row(2, x=38).at(y=144), block((34, 24, 24), GUNMETAL).at(32, 0, -14))
