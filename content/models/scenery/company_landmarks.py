"""What the company and the robots have put up, or put down."""

from kit import *
from models.scenery._parts import *
from models.towers._parts import chevrons, vents
from palette import *

PANEL = lighter(GRAPHITE, 0.15)


@model
def rift_portal(m):
    hoop = lathe([(122, -24, GUNMETAL), (156, -24, WARM_WHITE), (164, -12), (164, 12), (156, 24), (132, 24, GUNMETAL),
                  (122, 16), (122, -24)], sides=20)
    clamp = box((44, 60, 50), DEEP_ORANGE, bevel=7).at(z=148) + box((20, 62, 14), CYAN_GLOW, bevel=0).glow().at(z=146)
    rift = join(disc(124, NAVY, hole=70, sides=20), disc(70, CYAN, hole=26, sides=20),
                disc(26, WHITE, sides=20), tube([polar(22 + step * 12, step * 26, 2) for step in range(9)],
                                                [2, 7, 2], CYAN_GLOW, smooth=1, sides=4).around(4)).glow()
    gate = join(hoop, clamp.around(6), rift.two_sided()).turn(x=76).at(0, 176, -20)
    pylon = block((44, 130, 70), WARM_WHITE, 6).taper(0.7).paint(ORANGE, band(UP, 80, 100)).turn(z=12).at(176, 14, -20)
    m.add(lathe([(216, 0, GUNMETAL), (206, 20, CONCRETE), (0, 22)], sides=8).scale(1, 1, 0.62),
          gate, pylon.mirror(), slab([(60, 0), (190, 0), (60, 36)], 130, STEEL, "side"),
          hazard(slab([(60, 0), (196, 0), (60, 42)], 12, STEEL, "side", bevel=0), 14, (0, 0, 1)).at(x=70).mirror(),
          chevrons(3, ORANGE).scale(4, 1, 4).turn(x=15.5).at(0, 19, 128),
          tube([(186, 40, -40), (236, 10, -10), (226, 7, 70)], 7, RUBBER), block((54, 46, 44), OLIVE).at(220, 0, 90))


@model
def budget_billboard(m):
    graph = [(-136, 70), (-84, 84), (-44, 36), (0, 54), (50, -12), (90, 2), (140, -120)]
    line = tube([(x, y, 10) for x, y in graph], 7, RED, smooth=1, sides=5) + spike((136, -110, 10),
                                                                                   (158, -166, 10), 22, RED, 4)
    bars = [box((30, height, 3), SEA_BLUE).at(x, height / 2 - 78, 6)
            for x, height in ((-120, 112), (-72, 92), (-24, 70), (24, 44), (72, 18))]
    board = join(box((350, 214, 12), GUNMETAL, bevel=4), box((326, 190, 14), CREAM, bevel=0).glow(),
                 box((300, 2, 15), STEEL).row(5, y=38), join(bars).at(z=3), line,
                 (rod((0, 104, 0), (0, 124, 30), 2.6, GUNMETAL) + box((34, 10, 18), ORANGE).at(0, 124, 34)).row(3,
                                                                                                                x=110))
    m.occlusion = 0.4
    m.add(board.flip().turn(x=-14).at(0, 226, -10), block((18, 250, 18), GUNMETAL).at(112, 0, -34).mirror(),
          rod((112, 200, -36), (112, 0, -120), 6, GUNMETAL).mirror(),
          rod((-112, 20, -34), (112, 110, -34), 4, STEEL).mirror(),
          block((56, 18, 56), CONCRETE).at(112, 0, -34).mirror(), packing_case(44).turn(y=20).at(-50, 0, 40),
          box((30, 1, 40), WHITE).turn(y=30).on([(30, 1, 70), (76, 2, 40), (-110, 1, 60)]))


@model
def crashed_saucer(m):
    hull_ = lathe([(0, -44, PANEL), (90, -34), (190, -6, HAZARD), (196, 4, STEEL), (184, 12), (96, 40, PANEL), (84, 52),
                   (0, 52)], sides=20).paint(darker(STEEL, 0.15), sectors(10) & band(UP, 12, 40))
    saucer = join(hull_, dome((76, 66, 76), darker(MAGENTA, 0.2)).fade(lighter(MAGENTA, 0.4), 0, 70).at(y=50),
                  dome(12, MAGENTA).glow().at(0, 20, 150).around(10, start=9),
                  tube([(0, 112, 0), (0, 150, 0), (34, 168, 0)], 3, PANEL, smooth=1),
                  ball(9, HAZARD).at(36, 168, 0), box((46, 4, 14), CREAM).turn(y=45).at(-70, 37, 90),
                  box((46, 4, 14), CREAM).turn(y=-45).at(-70, 38, 90))
    smoke = [ball(radius, mix(SLATE, MUD), sides=8).noisy(4, seed=radius).at(x, y, -70)
             for radius, x, y in ((22, -110, 190), (32, -124, 240), (42, -104, 304))]
    m.add(saucer.turn(10, 0, -22).at(y=56).cut(below(-4)),
          [boulder((48, 40, 42), MUD, index).at(polar(176, 30 + index * 22)) for index in range(6)], smoke,
          flame(60).at(-110, 122, -66))


@model
def robot_dropship(m):
    """A photocopier with engines."""
    body = (block((230, 130, 250), STEEL, 14).paint(PANEL, below(36)).at(y=56)
            + block((238, 26, 258), CREAM, 8).at(y=182))
    engine = lathe([(0, -10, MAGENTA), (26, -10, PANEL), (40, 10), (44, 70, HAZARD), (44, 90, STEEL), (36, 112),
                    (28, 112, INK), (0, 100)], sides=12).glow(where=below(-9)) + propeller(28, CHROME, 4).at(y=110)
    leg = limb([(96, 70, 0), (150, 64, 0), (166, 8, 0)], [12, 12, 9], PANEL, HAZARD) + cylinder(26, 10, PANEL).at(x=166)
    glare = slab([(14, 0), (74, 0), (74, 34), (14, 14)], 8, MAGENTA, bevel=0).glow().at(0, 138, 124)
    m.add(body, (engine.at(160, 120, 0) + box((60, 14, 40), PANEL).at(126, 160, 0) + leg).row(2, z=170).mirror(),
          box((180, 48, 6), INK).at(0, 154, 124), glare.mirror(), box((130, 66, 6), INK).at(0, 92, 124),
          hazard(box((130, 8, 140), bevel=0), 22, (1, 0, 0)).turn(x=25).at(0, 30, 186),
          box((90, 2, 120), WHITE).turn(x=25).at(0, 38, 180),
          box((200, 12, 190), PANEL).turn(x=-24, about=(0, 0, -95)).at(0, 214, -20),
          box((170, 2, 160), MAGENTA).glow().at(0, 208, -16), ball(9, GREEN).glow().row(3, x=26).at(60, 208, 106))


@model
def queue_arch(m):
    """The ticket booth at the head of a queue that never ends."""
    awning = cone(96, 62, PEARL, 12).paint(CRIMSON, sectors(6)).turn(y=15).at(y=150)
    booth = join(post(62, 152, CRIMSON, sides=8).paint(CREAM, above(56)), box((66, 56, 8), INK).at(0, 96, 56),
                 cranium(17, eyes=SICKLY_GREEN).at(0, 72, 58), block((80, 7, 26), WOOD).at(0, 60, 66), awning,
                 pennant(60, GOLD).at(y=206))
    stanchion = post(13, 5, GOLD) + post(3.4, 54, GOLD) + ball(7, GOLD, sides=6).at(y=58)
    rope = tube([(0, 50, 0), (40, 30, 0), (80, 50, 0)], 3.6, CRIMSON)
    display = box((150, 66, 16), PANEL) + (box((26, 42, 18), RED, bevel=0).glow() + box((10, 10, 19), PANEL, bevel=0)
                                           .at(y=8) + box((20, 8, 19), PANEL, bevel=0).at(3, -9)).row(3, x=40)
    m.add(booth.at(-120, 0, -50), block((20, 230, 20), PANEL).row(2, x=150).at(90, 0, -50),
          display.scale(1.2).turn(x=-14).at(90, 250, -46), block((30, 66, 50), STEEL).at(44, 0, -40),
          rod((0, 0, 0), (44, 26, 0), 3.4, CHROME).around(3, "x").at(58, 52, -34),
          stanchion.row(5, x=80).row(2, z=70).at(z=100), rope.row(3, x=80).at(-80, 0, 65),
          rope.row(3, x=80).at(0, 0, 135))
