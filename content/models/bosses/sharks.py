"""The shark boss, alive and otherwise."""

from kit import *
from models._creatures import *
from palette import *

# The game holds sharkBody at 70; the shark swims above that, clear of the towers.
PIVOT, HEIGHT = 70, 150


def section(profile, skin, belly):
    return (lathe(profile, skin, sides=16, smooth=2).aim(FORWARD).scale(0.92, 1, 1).fade(darker(skin, 0.25), 20, 70)
            .paint(belly, below(-16)))


def engine(metal, flame):
    casing = lathe([(0, -44), (15, -44), (12, -34), (21, -22, BRASS), (22, -12, metal), (22, 22, BRASS), (24, 30),
                    (18, 34, INK), (0, 26)], metal, sides=12)
    return (casing + spike((0, -44, 0), (0, -92, 0), 13, WHITE).fade(flame, -44, -66).glow()
            + cone(8, 18, CHROME).at(y=26)).aim(FORWARD)


def bare_ribs():
    rib = tube([(3, 56, 0), (34, 44, 0), (52, 8, 0), (40, -34, 0), (14, -50, 0)], [6, 6, 5, 2], BONE, sides=5)
    return join([rib.scale(1 - index * 0.09).at(z=-4 - index * 23).mirror() for index in range(4)],
                tube([(0, 56, 12), (0, 50, -40), (0, 36, -92)], 9, BONE),
                ball((32, 34, 56), SICKLY_GREEN).noisy(5).fade(KELP, 20, -50).glow().at(z=-34))


@models({"sharkBoss": False, "zombieSharkBoss": True})
def shark(m, undead):
    m.grounded = False
    skin, belly = (mix(ROT, VERDIGRIS, 0.2), mix(BONE, ROT)) if undead else (mix(SEA_BLUE, SLATE, 0.45), PEARL)
    metal, flame = (RUST, SICKLY_GREEN) if undead else (COPPER, FURNACE)

    def placed(*shapes):
        return join(shapes).at(y=HEIGHT)

    head = section([(0, 4), (60, 12), (64, 60), (56, 120), (34, 176), (0, 206)], skin, belly)
    head = head.warp(lambda x, y, z: (x, y + (z > 60) * (z - 60) ** 2 / 1100, z)).paint(MAW, below(-14) & ahead(84))
    eyes = (eye(16, flame if undead else RED, lid=darker(skin, 0.3), droop=0.4, slant=30, look=(-24, 4)).turn(-20, 44)
            .at(37, 38, 132))
    socket = ball(15, INK).at(36, 38, 131) + ball(7, SICKLY_GREEN).glow().at(43, 43, 138)
    fangs = teeth([point * (0.7, 1, 1.5) + (0, 0, 106) for point in arc(58, -88, 88, 11, y=-4)], (0, -26, 3), 7.5)
    gills = [tube(head.project([(0, y, z - abs(y - 12) * 0.25) for y in (-6, 12, 30)], RIGHT), 2.4, darker(skin, 0.6))
             for z in (62, 76, 90)]
    trailing_edge = [(-6, 126), (8, 120), (16, 102), (8, 88), (-4, 86)] if undead else [(-2, 100)]
    dorsal = slab([(66, 54), (34, 112), (-14, 146), *trailing_edge, (-8, 50)], 14, darker(skin, 0.15), "side")
    wing = (slab([(44, 76), (120, 30), (168, -36), (104, -8), (44, 8)], 11, skin, "top").paint(metal, right_of(126))
            .turn(z=-8).at(y=-8))
    gun = join(box((30, 16, 40), IRON).at(0, 62, 96), cannon(66, 7, metal).at(10, 72, 96).mirror())
    inner = m.joint("sharkBody", (0, PIVOT, 0))
    body = inner.joint("body", (0, HEIGHT, 0),
                       placed(head, eyes, socket.flip() if undead else eyes.flip(), fangs, join(gills).mirror(),
                              gun, dorsal, wing.mirror(), engine(metal, flame).at(92, 4, 26).mirror(),
                              ring(61, 6, IRON if undead else BRASS, sides=16).aim(FORWARD).scale(0.93, 1, 1).at(z=20)))
    rivets = bolts([point * (0.86, 1, 1.3) + (0, -6, 0) for point in arc(58, 30, 110, 4)], 5, BRASS, RIGHT).mirror()
    chin = body.joint("jaw", (0, HEIGHT - 24, 66),
                      placed((jaw((54, 34, 82), BONE if undead else IRON, 10, 27, CHROME, 95) + rivets)
                             .at(0, -26, 118)))

    waist = bare_ribs() if undead else section([(0, -104), (38, -92), (52, -40), (60, 16), (0, 30)], skin, belly)
    middle = body.joint("middle", (0, HEIGHT, 10),
                        placed(waist, [] if undead else chimney(50, 9).turn(-30, 0, -22).at(22, 40, -26).mirror()))
    rear = middle.joint("rear", (0, HEIGHT, -84),
                        placed(section([(0, -186), (14, -176), (28, -130), (40, -84), (0, -70)], skin, belly),
                               slab([(-104, 30), (-140, 62), (-136, 20)], 8, skin, "side")))
    fluke = slab([(-160, 10), (-200, 66), (-250, 104), (-218, 6), (-238, -54), (-190, -30), (-160, -10)], 11,
                 skin, "side")
    tail = rear.joint("tail", (0, HEIGHT, -166), placed(fluke.paint(metal, above(62))))
    if undead:
        body.add(placed(stitches(head.project([(x, 0, 176 - x * 0.5) for x in (-18, -6, 6, 18)], UP), 7),
                        blade(90, 16, RUST).turn(x=118, y=-50).at(-52, 78, 70)))
    (m.clip("swim", 1.8).ripple([body, middle, rear, tail], y=5).ripple([middle, rear, tail], y=9).pose(chin, x=12)
     .swing(chin, x=11, cycles=2))
    combat_points(inner, (0, HEIGHT + 10, 30), (0, HEIGHT + 72, 164))
