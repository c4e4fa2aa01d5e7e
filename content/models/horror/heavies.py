"""The big ones: the butcher, the train and the landlord's nightmare."""

from kit import *
from models._creatures import *
from palette import *

WINDOW = "#FFD65A"


def axle(parent, name, radius, width, x, z, hub):
    spokes = box((width + 3, radius * 1.3, radius * 0.25), darker(hub, 0.4), bevel=0)
    return parent.joint(name, (0, radius, z), (wheel(radius, width, hub, sides=8) + spokes).at(x, radius, z).mirror())


@model
def mobilityButcher(m):
    basket = (box((30, 16, 18), STEEL, bevel=1).at(0, 52, 68)
              + tube([(-10, 62, 66), (0, 66, 70), (12, 62, 70), (20, 46, 74), (24, 34, 66)], [4, 5, 3, 5, 4], MEAT))
    pennant = (rod((-22, 30, -52), (-24, 158, -62), 1.3, PEARL)
               + fin([(-62, 158), (-92, 146), (-61, 136)], DEEP_ORANGE).at(x=-24))
    scooter = join(box((50, 12, 116), RED, bevel=5).at(0, 20, 2), dome((30, 22, 24), RED).at(0, 22, -36),
                   dome((22, 18, 20), RED).at(0, 22, 48), rod((0, 30, 56), (0, 78, 44), 5, CHROME),
                   tube([(-24, 80, 38), (0, 78, 44), (24, 80, 38)], 3, RUBBER), ball(6, WINDOW).glow().at(0, 32, 66),
                   box((50, 44, 10), RUBBER).turn(x=-10).at(0, 70, -50), basket, pennant)
    m.add(scooter)
    wheels = [axle(m, "rearWheels", 18, 12, 31, -36, CHROME), axle(m, "frontWheels", 13, 9, 26, 48, CHROME)]

    flesh = mix(MEAT, SKIN, 0.55)
    paunch = ball((38, 36, 35), flesh).paint(PEARL, ahead(10) & band(RIGHT, -24, 24)).at(0, 74, -10)
    stains = paunch.studs(spot(6, BLOOD, 0.1), [(0.3, 0.3, 1), (-0.25, 0.05, 1), (0.1, -0.2, 1)])
    head = join(ball((22, 19, 20), flesh).at(0, 118, -2),
                rod((0, 115, 12), (0, 117, 25), 9.5, MEAT), ball(2.4, MAW).at(3.6, 118, 25).mirror(),
                eye(5, RED, lid=darker(flesh), slant=28, droop=0.3).turn(-20, 14).at(10, 126, 12).mirror(),
                teeth([(-12, 108, 15), (12, 108, 15)], (0, 13, 5), 3),
                spike((15, 128, -4), (33, 138, 2), 8, MEAT, 4).mirror(),
                cylinder(16, 3, KHAKI, top=24, sides=10).at(0, 134, -6),
                cylinder(14, 12, KHAKI, sides=10).paint(RED, below(6)).at(0, 136, -6))
    rider = m.joint("rider", (0, 44, -14), paunch, stains, head,
                    tube([(-30, 94, -8), (-40, 84, 16), (-23, 81, 37)], [11, 8, 7], flesh),
                    tube([(18, 48, 4), (22, 48, 28), (19, 30, 32)], [13, 10, 9], NAVY).mirror())
    cleaver = (slab([(0, 18), (0, 66), (30, 64), (32, 20)], 3.5, CHROME, "side").paint(BLOOD, ahead(25))
               + rod((0, -8, 3), (0, 20, 3), 3.6, WOOD))
    arm = rider.joint("arm", (30, 96, -8), tube([(30, 96, -8), (52, 96, -2), (56, 116, 6)], [11, 9, 8], flesh),
                      cleaver.turn(y=25).at(56, 116, 4))
    (m.clip("move", 0.9).spin(wheels, x=1).squash(rider, 0.03, cycles=3)
     .keys(arm, turn={0: (-20, 0, 0), 0.55: (-38, 0, 0), 0.72: (50, 0, 0), 1: (-20, 0, 0)}))
    combat_points(m, (0, 62, 0), (30, 70, 60))


@model
def ghostTrain(m):
    livery = mix(GHOST, TURQUOISE, 0.45)
    # Its bands are rings of the profile, so that no triangle has to be cut for them.
    boiler = (lathe([(0, -14), (29, -14), (29, 8, DUSK), (29, 14, livery), (29, 38, DUSK), (29, 44, livery), (29, 76),
                     (0, 76)], livery, sides=12).aim(FORWARD).at(y=58))
    face = join(ball((29, 29, 16), BONE, sides=12).at(0, 58, 76),
                ball((9.5, 10, 5), INK, sides=8).turn(-24, 20).at(11.5, 67, 86).mirror(),
                ball(4.6, SICKLY_GREEN).glow().at(12, 68, 90).mirror(),
                slab([(0, 61), (4, 53), (-4, 53)], 5, INK, bevel=0).at(z=91), box((32, 11, 8), INK).at(0, 43, 85),
                box((5, 9, 3), PEARL).row(5, x=6.2).at(0, 44, 89))
    catcher = [tube([(x * 0.8, 32, 80), (x, 6, 108 - abs(x) * 0.6)], [3.6, 2.4], BONE) for x in (-30, -15, 0, 15, 30)]
    cab = (box((62, 62, 46), DUSK).at(0, 66, -34) + box((64, 20, 22), SICKLY_GREEN, bevel=0).glow().at(0, 78, -34)
           + box((44, 10, 48), SICKLY_GREEN, bevel=0).glow().at(0, 88, -34))
    roof = slab([(-38, 96), (0, 114), (38, 96), (38, 92), (-38, 92)], 58, VIOLET).at(z=-34)
    body = m.joint("body", (0, 30, 0), boiler, face, catcher, cab, roof, box((58, 12, 146), IRON).at(0, 28, 12),
                   chimney(44, 11, DUSK, BONE).at(0, 80, 54), dome((11, 16, 11), GOLD).at(0, 84, 22),
                   rod((33, 26, 50), (33, 26, 80), 9, DUSK).mirror())
    wheels = [axle(m, f"wheels{index}", radius, 8, 34, z, CRIMSON)
              for index, (radius, z) in enumerate(((26, -30), (18, 24)))]
    sheet = lathe([(0, -30), (7, -16), (14, -2), (14, 9), (8, 17), (0, 19)], WHITE, sides=8).fade(GHOST, 10, -20).glow()
    spook = body.joint("smoke", (0, 122, 54),
                       (sheet + ball((3, 4.5, 2), INK).at(5, 8, 13).mirror() + ball((3, 4, 2), INK).at(0, -2, 13))
                       .turn(x=-28).at(0, 148, 42), apart=True)

    outline = [(14, -72), (27, -98), (18, -160), (-18, -160), (-27, -98), (-14, -72)]
    lid = (slab(outline, 7, lighter(WOOD, 0.15), "top") + box((6, 2, 46), GOLD).at(0, 4, -112)
           + box((26, 2, 6), GOLD).at(0, 4, -100))
    coffin = m.joint("coffin", (0, 24, -62), slab(outline, 28, WOOD, "top").at(y=36),
                     slab(outline, 3, SICKLY_GREEN, "top").scale(0.9, 1, 1).glow().at(y=50),
                     rod((0, 26, -56), (0, 26, -76), 4, IRON))
    cover = coffin.joint("lid", (-24, 52, -110), lid.at(y=55))
    wheels.append(axle(coffin, "coffinWheels", 16, 7, 29, -118, CRIMSON))
    (m.clip("move", 1.2).spin(wheels, x=1).sway(body, y=1.5, cycles=4).swing(coffin, y=6).pulse(spook, 0.2, cycles=2)
     .swing(spook, z=14).pose(cover, z=9).swing(cover, z=9, cycles=3))
    combat_points(m, (0, 60, 10), (0, 66, 94))


@model
def headTenant(m):
    """A giant's head, let out as flats."""
    skin = lighter(mix(SKIN, ROT, 0.3), 0.1)
    head = lathe([(0, 44), (44, 48), (62, 74), (64, 120), (60, 160), (0, 160)], skin, sides=14)
    window = join(box((32, 34, 8), WOOD), box((25, 27, 10), WINDOW, bevel=0).glow(),
                  ball((7, 7, 3), INK, sides=8).at(-2, -2, 5), box((36, 5, 14), PEARL).at(y=-18),
                  box((38, 9, 16), DUSK).turn(z=16).at(y=19))
    small_window = box((20, 24, 6), WOOD) + box((14, 18, 8), WINDOW, bevel=0).glow() + box((2, 18, 9), WOOD)
    door = join(ball((36, 17, 14), MAW).at(0, 72, 52), box((11, 13, 6), BONE, bevel=1).row(5, x=12).at(0, 82, 63),
                tube([(0, 66, 54), (0, 62, 76), (0, 46, 88)], [13, 15, 11], CRIMSON, sides=6).scale(1.3, 1, 1))
    tiles = (slab([(-80, 150), (0, 212), (80, 150), (74, 142), (0, 198), (-74, 142)], 122, RUST)
             .paint(darker(RUST, 0.2), stripes(UP, 16)).at(z=-10))
    gable = (slab([(-66, 152), (0, 202), (66, 152)], 108, CREAM).at(z=-8)
             + rod((0, 174, 44), (0, 174, 48), 9, SICKLY_GREEN).glow())
    body = m.joint("body", (0, 56, 0), head, window.turn(-6, 22).at(26, 124, 57).mirror(),
                   ball((13, 17, 15), mix(skin, MEAT)).at(0, 103, 66), door, tiles,
                   gable, ball((8, 20, 14), skin, sides=8).at(66, 108, 4).mirror(),
                   [small_window.at(0, y, 62).turn(y=heading) for heading, y in ((135, 120), (180, 96), (225, 120))],
                   box((20, 50, 20), BLOOD).at(-42, 196, -36), box((26, 7, 26), CREAM).at(-42, 222, -36))
    slipper = (dome((20, 18, 32), MEAT).at(34, 0, 10) + ball((4, 12, 3), PEARL, sides=6).at(7, 24, 26).mirror().at(x=34)
               + ball(5, PEARL).at(34, 9, 41))
    legs = m.pair("leg", (32, 56, 0), limb([(30, 58, 0), (36, 34, 8), (34, 10, -2)], [15, 11, 10], skin), slipper)
    m.clip("move", 1).walk(legs, body, stride=26, bob=3, roll=5, lift=6)
    m.clip("idle", 2.5).breathe(body, 0.02)
    m.joint("hitLoc", (0, 70, 0))
    body.joint("weaponParent", (0, 206, 6))


@model
def tenant(m):
    """The head tenant's weapon: the old lady from the attic, and her blunderbuss."""
    m.grounded = False
    curlers = rod((-5, 0, 0), (5, 0, 0), 4, MEAT).on([(0, 58, 4), (-10, 54, -2), (10, 54, -2), (0, 54, -10)])
    gun = lathe([(0, 0, WOOD), (5, 0), (5, 18, BRASS), (5, 46), (13, 62), (10, 62, INK), (0, 50)], sides=8).aim(FORWARD)
    m.joint("yaw", (0, 0, 0), cylinder(24, 14, WOOD).at(y=-6), ball((17, 18, 15), TURQUOISE).at(y=20),
            ball(13, ROT).at(0, 44, 2), dome(14, PEARL).turn(x=-30).at(0, 46, 0), curlers,
            eye(5, pupil=0.35).at(5.5, 45, 12).mirror(), spike((0, 41, 12), (0, 38, 24), 3.5, ROT), gun.at(12, 24, 0),
            tube([(-14, 26, 4), (-6, 20, 22), (10, 20, 28)], 4.5, TURQUOISE)).joint("muzzle",
                                                                                    (12, 24, 62), turn=(0, -90, 0))
