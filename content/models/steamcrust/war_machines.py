"""The navy's heavy equipment: an airship, a tank and a walking fort."""

from kit import *
from models._creatures import *
from palette import *


@models({"puffalin": False, "puffalinForte": True})
def puffalin(m, forte):
    m.grounded = False
    height = 260
    skin, spines, fins = (NAVY, GOLD, CRIMSON) if forte else (mix(GOLD, ORANGE), PEARL, TURQUOISE)
    balloon = ball((48, 46, 60), skin, sides=14).paint(PEARL, below(-14))
    prickles = balloon.studs(cone(5.5, 20 if forte else 15, spines, 5),
                             [way for way in scatter(40, -0.25) if way[2] < 0.62])
    face = join(eye(14, TURQUOISE, lid=darker(skin, 0.2) if forte else None, slant=26,
                    look=(-18, 0)).turn(-16, 26).at(22, 16, 44).mirror(),
                ring(8, 4.6, CORAL, sides=8).aim(FORWARD).at(0, -3, 60), ball(7, MAW).at(0, -3, 56),
                ball(12, CORAL if forte else lighter(CORAL, 0.3), sides=8).at(27, -7, 40).mirror())
    boat = (hull([(15, 0, 18), (15, 0, -24), (0, 2, 36), (8, -17, 14), (8, -17, -20)], WOOD, mirror=True)
            .paint(BRASS, above(-4)))
    rigging = join(boat.at(y=-62), rod((13, -62, 0), (26, -36, 0), 1.3, IRON).row(2, z=30).mirror(),
                   cannon(26, 5).at(0, -68, 22), ring(47, 2.6, COPPER, sides=14, tube_sides=4).aim(FORWARD).at(z=-12))
    if forte:
        bicorne = slab([(-34, 0), (-20, 16), (0, 26), (20, 16), (34, 0)], 15, INK, bevel=3).paint(GOLD, below(4))
        rigging += (bicorne + gear(7, 17, CRIMSON, 6).aim(FORWARD).at(y=13)).turn(x=-8).at(0, 40, 20)
    size = 1.28 if forte else 1

    def placed(*shapes):
        return join(shapes).scale(size).at(y=height)

    inner = m.joint("puffalinBody", (0, height, 0))
    body = inner.joint("body", None, placed(balloon, prickles, face, rigging))
    tail = body.joint("tail", (0, height, -54 * size),
                      placed(fin([(-52, 0), (-88, 30), (-80, 0), (-88, -26)], fins, thickness=5)))
    wings = body.pair("fin", (45 * size, height, 10),
                      placed(fin([(42, 18), (74, 14), (76, -10), (42, 2)], fins, "top")))
    m.clip("move", 1.8).pulse(body, 0.035).swing(tail, y=22, cycles=2).flap(wings, 30, cycles=4)
    combat_points(inner, (0, height + 26 * size, 0), (0, height - 68 * size, 48 * size))


def track_belt():
    """Its texture runs round the belt along u, which the game scrolls."""
    belt = slab([(-52, 0), (52, 0), (68, 14), (66, 30), (54, 36), (-54, 36), (-66, 30), (-68, 14)], 26, WHITE, "side",
                bevel=0)
    return belt.at(x=50).mirror().mapped(lambda x, y, z: (-z / 110, 0.5))


@model
def fishTank(m):
    m.joint("treads", (0, 0, 0), track_belt(), material="mat_fishTankTreads")
    water = (box((78, 54, 100), TURQUOISE, bevel=0).fade(DEEP_WATER, 27, -40)
             .paint(lighter(TURQUOISE, 0.35), above(26.9)).at(y=72))
    frame = join(box((8, 62, 8), BRASS).at(39, 74, 0).row(2, z=100).mirror(),
                 box((8, 7, 100), BRASS).at(39, 102).mirror(), box((78, 7, 8), BRASS).at(y=102).row(2, z=100))
    weed = fin([(-5, 46), (-9, 62), (-3, 72), (-6, 88), (4, 72), (1, 60), (5, 46)], KELP, thickness=1.5)
    bubbles = ball((1, 3.5, 3.5), FOAM, sides=6).on([(39, 84, 22), (39, 72, 28), (39, 62, 20)])
    hull_ = slab([(-64, 16), (60, 16), (72, 34), (56, 48), (-62, 48)], 80, VERDIGRIS, "side")
    wheels = gear(15, 4, BRASS, 6).aim(RIGHT).at(64, 18, 0).row(3, z=44).mirror()
    body = m.joint("body", (0, 30, 0), hull_, water, frame, (weed.row(2, z=20).at(39, 0, -18) + bubbles).mirror(),
                   cannon(56, 10).at(0, 68, 46), gear(19, 5, COPPER).aim(FORWARD).at(0, 68, 51),
                   chimney(78, 7).turn(x=-6).at(22, 44, -58).mirror(), ball(6, FURNACE).glow().at(28, 36, 67).mirror())
    m.add(wheels)

    goldfish = join(ball((23, 24, 27), DEEP_ORANGE).fade(GOLD, 10, -16),
                    eye(10, lid=darker(DEEP_ORANGE, 0.2), slant=20, look=(-16, 0)).turn(-10, 30).at(13, 8, 19).mirror(),
                    ring(5.5, 3, CORAL, sides=8).aim(FORWARD).at(0, -5, 27),
                    fin([(-20, -6), (-42, 26), (-46, 4), (-38, -10)], GOLD),
                    lathe([(24, 0, darker(OLIVE)), (19, 3, OLIVE), (16, 12), (0, 18)], sides=10).turn(x=-14)
                    .at(0, 17, -2), fin([(20, 6), (36, 10), (34, -8)], GOLD, "top").at(y=-6).mirror())
    commander = body.joint("commander", (0, 100, 4), goldfish.at(0, 112, 4))
    body.add(disc(31, FOAM, hole=27, sides=14).at(0, 99.5, 4))
    m.clip("move", 2).sway(body, y=1, cycles=8).sway(commander, y=4, cycles=2).swing(commander, y=24)
    combat_points(m, (0, 60, 0), (0, 68, 104))


@model
def wartoise(m):
    m.size = 0.9
    hide = mix(KELP, KHAKI, 0.45)
    shell = dome((76, 58, 88), darker(VERDIGRIS, 0.45), sides=14).at(y=48)
    scute = lathe([(24, -5, VERDIGRIS), (19, 5), (7, 7, BRASS), (0, 17)], sides=6).faceted()
    body = m.joint("body", (0, 50, 0), shell,
                   shell.studs(scute, [polar(1, heading, 0.52) * (1, 1, 1.1) for heading in range(20, 360, 40)],
                               (0, 48, 0)), ring(78, 7, BRASS, sides=16, tube_sides=4).scale(1, 1, 1.14).at(y=48),
                   dome((72, 24, 84), CREAM).turn(z=180).at(y=48), spike((0, 44, -80), (0, 30, -118), 12, hide),
                   chimney(46, 7).turn(x=-18).at(20, 84, -50).mirror())
    leg = join(tube([(0, 46, 0), (8, 28, 0), (10, 10, 0)], [17, 16, 19], hide, sides=8).cut(below(0)),
               ring(17.5, 3, IRON, sides=8, tube_sides=4).at(8, 26, 0),
               teeth([point + (10, 0, 0) for point in arc(16, -35, 45, 3, y=6)], (0, -4, 12), 5.5, BONE))
    legs = [m.pair(name, (56, 46, z), leg.at(56, 0, z)) for name, z in (("front", 48), ("hind", -48))]

    helmet = (lathe([(33, 0, darker(IRON, 0.1)), (25, 4, IRON), (21, 15), (0, 23)], sides=10)
              + gear(7, 2, GOLD, 5).turn(x=58).at(0, 13, 21))
    head = body.joint("head", (0, 52, 74), tube([(0, 48, 66), (0, 54, 92), (0, 64, 106)], 16, hide, sides=8),
                      ball((24, 21, 28), hide).at(0, 68, 116), jaw((22, 12, 26), CREAM, 2, 9, spread=38).at(0, 58, 121),
                      eye(8.5, RED, lid=darker(hide), droop=0.36, slant=20).turn(-8, 26).at(13, 76, 132).mirror(),
                      helmet.scale(0.85).turn(x=-26).at(0, 82, 106), rod((10, 60, 136), (24, 63, 164), 4, WOOD),
                      ball(4.2, FURNACE).glow().at(24, 63, 164))

    keep = lathe([(36, 92, BRASS), (36, 104, SLATE), (31, 106), (31, 128), (37, 132), (37, 138), (29, 138, IRON),
                  (0, 134)], sides=12)
    flag = (rod((0, 134, -14), (0, 186, -14), 1.6, WOOD)
            + fin([(-14, 186), (-48, 178), (-38, 172), (-46, 163), (-14, 164)], CRIMSON))
    turret = body.joint("turret", (0, 104, 0), keep, box((13, 11, 8), SLATE).at(0, 142, 33).around(8, start=22.5), flag,
                        cannon(58, 9).at(13, 118, 20).mirror())
    m.clip("move", 1).walk(legs, body, stride=20, bob=2, roll=2.5, lift=7).swing(head, y=7).sway(head, z=3, cycles=2)
    m.clip("idle", 2.5).breathe(body, 0.015).swing(head, y=12)
    m.joint("hitLoc", (0, 66, 0))
    turret.joint("weaponParent", (0, 118, 80))
