"""The robots: office equipment that has had enough."""

from kit import *
from models._creatures import *
from palette import *

OPTIC = lighter(MAGENTA, 0.15)
CASING = lighter(GRAPHITE, 0.12)


def visor(width, height):
    """A black screen with two cross eyes, facing forward."""
    glare = (slab([(0.08, -0.26), (0.38, -0.26), (0.38, 0.32), (0.08, 0.02)], 5.5, OPTIC, bevel=0)
             .scale(width, height, 1).glow())
    return box((width, height, 4), INK, bevel=1.5) + glare.mirror()


def piston_leg(hip, radius):
    x, y, z = hip
    foot = box((radius * 3.6, radius * 1.8, radius * 5.4), HAZARD).taper(0.75).at(x + 2, radius * 0.9, z + radius)
    return limb([hip, (x + 2, y * 0.55, z - y * 0.25), (x + 2, radius, z)], [radius, radius,
                                                                             radius * 0.8], GRAPHITE, STEEL) + foot


@model
def toasterBot(m):
    case = box((56, 40, 42), CHROME, bevel=8).paint(GRAPHITE, below(-14)).at(y=50)
    slots = box((40, 3, 7), FIRE).glow().row(2, z=15).at(y=69)
    cord = (tube([(0, 38, -20), (0, 30, -36), (8, 42, -48), (8, 54, -50)], 1.8, RUBBER)
            + box((9, 9, 7), HAZARD).at(8, 58, -50) + box((1.6, 7, 3), CHROME).row(2, x=4).at(8, 66, -50))
    gun = rod((26, 48, 0), (38, 48, 0), 8, HAZARD) + cannon(30, 4.4, GRAPHITE, STEEL).at(35, 48, 2)
    body = m.joint("body", (0, 30, 0), case, slots, cord, visor(38, 17).turn(x=-8).at(0, 55, 20), gun.mirror(),
                   box((3, 6, 2), INK).row(5, x=5).at(0, 41, 21))
    crust = [(-15, 0), (15, 0), (15, 18), (18, 23), (12, 29), (-12, 29), (-18, 23), (-15, 18)]
    bread = slab(crust, 5, WOOD, bevel=0) + slab(crust, 6, lighter(GOLD, 0.4), bevel=0).scale(0.8, 0.8, 1).at(y=3)
    toast = [body.joint(f"toast{index}", (0, 60, z), bread.at(0, 56, z), apart=True)
             for index, z in enumerate((-7.5, 7.5))]
    legs = m.pair("leg", (15, 32, 0), piston_leg((15, 32, 0), 4.4))
    m.clip("move", 0.6).walk(legs, body, stride=36, roll=6, lift=3).bounce(toast, 14, lag=0.5)
    combat_points(m, (0, 50, 0), (0, 48, 34))


@model
def spamBot(m):
    """A mailbox with a rotor and a great deal to tell you."""
    m.grounded = False
    height = 220
    profile = [(-22, -18), (22, -18)] + [(point[0], point[2] + 4) for point in arc(22, 90, -90, 7)]
    mailbox = slab(profile, 62, STEEL, bevel=3).paint(HAZARD, band(FORWARD, -22, -10))
    letter = box((22, 1.4, 15), WHITE) + slab([(-10, 7), (10, 7), (0, -1)], 2, CREAM, "top") + cylinder(2.6, 1.6, RED)
    flag = box((2.5, 30, 4), RED).at(24, 16, -4) + box((2.5, 11, 16), RED).at(24, 26, -12)
    inner = m.joint("innerTransform", (0, height, 0))
    body = inner.joint("body", None,
                       join(mailbox, flag, visor(34, 17).at(0, 9, 31), box((34, 12, 4), INK).at(0, -9, 30.5),
                            box((38, 3, 22), GRAPHITE).turn(x=18).at(0, -20, 40), letter.turn(14, 18).at(-4, -13, 42),
                            letter.turn(26, -24).at(7, -17, 54), rod((0, 24, 0), (0, 42, 0), 4, GRAPHITE),
                            rod((27, -12, -20), (27, -12, 8), 7, GRAPHITE).mirror(),
                            spike((27, -12, -20), (27, -12, -42), 5, OPTIC).glow().mirror()).at(y=height))
    body.joint("m_helicrabBlades", (0, height + 43, 0),
               propeller(54, CASING, 3, tips=HAZARD).at(y=height + 43), apart=True)
    m.clip("move", 1.2).swing(body, z=8).swing(body, x=4, cycles=2)
    combat_points(inner, (0, height, 0), (0, height - 10, 40))


def boosters(m, base, seat, spread):
    """A chair's clips, and the flames that only show once it runs."""
    flame = spike((spread, 52, -38), (spread, 30, -84), 7, WHITE).fade(OPTIC, -40, -64, FORWARD).glow()
    flames = seat.joint("flames", (0, 52, -38), flame.mirror())
    m.clip("move", 1.6).swing(seat, y=20).spin(base, y=1).keys(flames, scale={0: 0.01, 1: 0.01})
    m.clip("run", 0.5).pose(seat, x=-14).swing(seat, z=5, cycles=2).spin(base, y=2).pulse(flames, 0.25, cycles=3)


@model
def chairBot(m):
    spoke = rod((0, 15, 0), (0, 11, 32), 3.4, STEEL) + ball(6, RUBBER, sides=6).at(0, 6, 32)
    base = m.joint("base", (0, 0, 0), spoke.around(5), cylinder(4.5, 26, CHROME).at(y=12))
    bomb = cylinder(6.5, 30, RED, sides=8).paint(HAZARD, band(UP, 12, 18)).at(y=-15).aim(RIGHT)
    timer = box((18, 4, 10), INK).at(0, 71, 8) + box((3, 1, 6), OPTIC).glow().row(3, x=5).at(0, 73, 8)
    back = (box((48, 52, 13), CASING, bevel=6).taper((1.12, 1)).paint(HAZARD, ~band(RIGHT, -19, 19))
            + visor(34, 20).at(0, 10, 6))
    rest = tube([(22, 42, -8), (31, 46, -8), (31, 62, -6)], 2.6, STEEL) + box((9, 6, 32), HAZARD).at(31, 64, 4)
    seat = m.joint("seat", (0, 36, 0), box((52, 13, 48), CASING, bevel=5).at(y=42), back.turn(x=-16).at(0, 80, -26),
                   rest.mirror(), timer, bomb.on([(0, 54, 1), (0, 54, 15), (0, 64, 8)]),
                   rod((11, 52, -38), (11, 76, -44), 7, RED).mirror())
    boosters(m, base, seat, 11)
    combat_points(m, (0, 52, 0), (0, 60, 26))


@model
def chairBotExecutive(m):
    m.size = 1.4
    hide = mix(BLOOD, LEATHER, 0.35)
    spoke = rod((0, 15, 0), (0, 11, 36), 4, GOLD) + ball(6.5, RUBBER, sides=6).at(0, 6, 36)
    base = m.joint("base", (0, 0, 0), spoke.around(5), cylinder(6, 26, GOLD).at(y=12))
    wing = box((12, 46, 24), hide, bevel=5).turn(y=16).at(32, 16, 7)
    back = join(box((60, 78, 17), hide, bevel=7).taper((1.12, 1)), wing.mirror(), visor(40, 20).at(0, 20, 8),
                bolts([(x, -6, 8.5) for x in (-18, 0, 18)], 2.6, GOLD, FORWARD), rod((8, 7, 8), (16, 6, 30), 3, WOOD),
                ball(3.2, FURNACE).glow().at(16, 6, 30), cylinder(21, 3, INK).at(0, 39, 0),
                cylinder(13, 22, INK).paint(MAGENTA, band(UP, 3, 8)).at(0, 39, 0))
    rest = (box((13, 22, 46), hide, bevel=3).at(33, 54, 2) + rod((34, 66, -20), (34, 66, 27), 8.5, hide)
            + bolts([(34, 66, 27)], 5, GOLD, FORWARD))
    bomb = (ball(18, GRAPHITE).paint(HAZARD, band(UP, -3, 3)).at(0, 66, 8) + cylinder(5, 6, GOLD).at(0, 82, 8)
            + ball(4, OPTIC).glow().at(0, 91, 8))
    seat = m.joint("seat", (0, 36, 0), box((60, 16, 54), hide, bevel=6).at(y=42), back.turn(x=-14).at(0, 88, -28),
                   rest.mirror(), bomb, rod((17, 52, -40), (17, 92, -50), 10, GOLD).mirror())
    boosters(m, base, seat, 17)
    combat_points(m, (0, 46, 0), (0, 60, 30))


@model
def ghostBot(m):
    """A robot under a dust sheet, with a ring of guns for a collar."""
    m.grounded = False
    sheet = (lathe([(40, 30), (35, 52), (32, 84), (27, 106), (15, 120), (0, 124)], lighter(CHROME, 0.4), sides=14)
             .fade(STEEL, 70, 10))
    hem = spike((0, 33, 34), (0, 12, 42), 10, STEEL, 4).around(9)
    thruster = cylinder(14, 16, GRAPHITE, top=22).at(y=18) + spike((0, 20, 0), (0, -2, 0), 13, OPTIC).glow()
    claw = (limb([(30, 66, 6), (48, 58, 18), (46, 66, 40)], [4, 4, 3.4], GRAPHITE, HAZARD)
            + teeth([(41, 66, 40), (51, 66, 40), (46, 72, 40)], (0, 0, 14), 3.4, HAZARD))
    body = m.joint("body", (0, 60, 0), sheet, hem, thruster, visor(38, 20).turn(x=-20).at(0, 99, 27),
                   rod((0, 122, 0), (0, 144, 0), 1.6, GRAPHITE), ball(5, OPTIC).glow().at(y=146),
                   box((18, 16, 2), HAZARD).turn(-8, 0, 12).at(12, 50, 34))
    arms = body.pair("arm", (30, 66, 6), claw)
    # The game spins headSpin about its own z, so its parent lays that axis upright.
    collar = body.joint("collar", (0, 80, 0), turn=(-90, 0, 0))
    guns = (cannon(18, 4.6, GRAPHITE, HAZARD).at(z=38) + ball(3.4, OPTIC).glow().at(z=55)).around(6)
    collar.joint("headSpin", None, (ring(36, 6, GRAPHITE, sides=12) + guns).at(y=80), turn=(-90, 0, 0))
    m.clip("move", 1.8).sway(body, y=6).swing(body, z=5, phase=0.25).swing(arms, x=16, lag=0.5)
    combat_points(m, (0, 60, 0), (0, 80, 44))


@model
def managerBot(m):
    cabinet = box((88, 92, 62), CASING, bevel=6).taper((1.14, 1)).at(y=108)
    drawer = box((32, 24, 6), STEEL) + box((14, 4, 4), HAZARD).at(0, 0, 4)
    tie = (slab([(0, 152), (8, 146), (5, 138), (11, 84), (0, 70), (-11, 84), (-5, 138), (-8, 146)], 4, MAGENTA)
           .paint(darker(MAGENTA, 0.4), stripes((1, 1, 0), 11)).at(z=36))
    collar = slab([(2, 152), (26, 156), (16, 136)], 5, WHITE).at(z=34)
    body = m.joint("body", (0, 62, 0), cabinet, drawer.row(3, y=28).at(26, 106, 31).mirror(),
                   tie, collar.mirror(), box((56, 18, 40), GRAPHITE).at(y=58),
                   hazard(box((40, 20, 56), bevel=5), 14, (0, 0, 1)).turn(z=-14).at(64, 150, 0).mirror(),
                   chimney(50, 8, STEEL, HAZARD).at(24, 124, -38).mirror())
    monitor = box((58, 44, 48), CREAM, bevel=6).taper(1.2, "z").at(0, 182, 0) + visor(52, 34).at(0, 183, 23)
    head = body.joint("head", (0, 158, 0), cylinder(12, 10, GRAPHITE).at(y=152), monitor.turn(x=-14, about=(0, 160, 0)),
                      ball((26, 7, 20), LEATHER).noisy(1.5).turn(-14, 0, 8).at(-2, 206, -10),
                      box((12, 12, 1), GOLD).turn(-14, 0, -12).at(28, 169, 24))
    arms = body.pair("arm", (60, 136, 0),
                     limb([(60, 138, 0), (76, 106, -8), (74, 98, 22)], [10, 9, 9], GRAPHITE, STEEL))
    stapler = (box((22, 10, 66), GRAPHITE).at(74, 88, 44) + box((24, 18, 68), RED, bevel=6).turn(x=-10).at(74, 110, 44)
               + box((12, 7, 56), CHROME).at(74, 99, 46))
    arms[1].add(stapler)
    arms[0].add(lathe([(0, 0), (16, 0), (17, 34), (14, 34), (14, 29, LEATHER), (0, 29)], WHITE)
                .paint(MAGENTA, band(UP, 12, 22)).at(-74, 84, 40))
    legs = m.pair("leg", (26, 58, 0), piston_leg((26, 58, 0), 10))
    m.clip("move", 1).walk(legs, body, stride=24, roll=4, lift=6).swing(arms, x=7, lag=0.5).swing(head, y=14)
    m.clip("idle", 2).swing(head, y=24).breathe(body, 0.01)
    combat_points(m, (0, 70, 0), (74, 99, 80))
