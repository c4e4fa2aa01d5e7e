"""The pulse cannon and its specialisations: round white shells, deep blue and cyan coils."""

from kit import *
from models.towers._parts import *
from palette import *


def coils(count, radius, step):
    """Glowing rings along +z, centred on the origin."""
    return ring(radius, 1.7, CYAN_GLOW, sides=8).glow().aim(FORWARD).row(count, z=step)


@models(levels("pulseCannon"))
def pulse_cannon(m, level):
    yaw, pitch = aiming_mount(m, level, CYAN, 36)
    yaw.add(cheeks(33, 16, CYAN))
    shell = ball((15, 15, 22), WARM_WHITE, sides=12).paint(SEA_BLUE, band(RIGHT, -5, 5)).glow(CYAN_GLOW,
                                                                                              band(FORWARD, -13, -10))
    pitch.add(shell.at(0, 37, -4), chevrons(level, WARM_WHITE).scale(0.75).at(0, 52, -3))
    length = 32 + level * 7
    emitter = join(rod((0, 0, 0), (0, 0, length - 4), 4.2, NAVY), coils(level + 2, 6, 6).at(z=length * 0.48),
                   rod((0, 0, length - 8), (0, 0, length), 4.5, WARM_WHITE, top=7), lamp(4).at(z=length))
    barrel(pitch, 0, (0, 37, 12), (0, 37, 15 + length), emitter.at(0, 37, 12))
    if level > 1:
        cell = lathe([(0, 0), (5, 1), (5, 5), (4, 5), (4, 15), (5, 15), (5, 19), (0, 20)], NAVY, sides=8)
        pitch.add(cell.glow(CYAN_GLOW, band(UP, 5.1, 14.9)).aim((0.25, 0.6, -1)).at(9, 43, -13).mirror())
    if level == 3:
        prong = slab([(9, 2), (21, 8), (19, 40), (10, 68), (12, 36)], 7, WARM_WHITE, "top").paint(SEA_BLUE, ahead(40))
        pitch.add(prong.at(y=38).mirror(), slab([(-8, 48), (-34, 66), (-26, 42)], 3, SEA_BLUE, "side"))


@models(levels("omnicannon"))
def omnicannon(m, level):
    pedestal(m, level, CYAN)
    decks = level + 1
    m.add(cylinder(9, 17 * decks, CYAN_GLOW, bevel=0).glow().at(y=12))
    for index in range(decks):
        y, radius = 22 + index * 17, 27 - index * 3
        deck = lathe([(8, -6, NAVY), (radius, -4, WARM_WHITE), (radius, 2), (radius - 5, 6, SEA_BLUE), (8, 7)],
                     sides=12)
        gun = bore(20, 3.6, NAVY, SEA_BLUE).at(z=radius - 5) + ball(3, CYAN_GLOW).glow().at(z=radius + 14)
        layer = m.joint(f"layer{index}", (0, y, 0),
                        (deck + gun.around(3)).turn(y=index * 50).at(y=y), turn=(0, index * 50, 0))
        if index == 0:
            layer.joint("muzzle0", (0, y, 42), turn=FIRING)
    top = 12 + 17 * decks
    m.add(cylinder(13, 4, NAVY).at(y=top), dome(9, CYAN_GLOW).glow().at(y=top + 4),
          tube([(0, 2, 11), (0, 10, 11), (0, 17, 4)], [2.4, 1], WARM_WHITE).around(3).at(y=top))


@models(levels("disruptorchet"))
def disruptorchet(m, level):
    """A catapult arm holds a caged ball of lightning over a coil."""
    yaw, pitch = aiming_mount(m, level, CYAN, 30)
    yaw.add(box((36, 13, 44), NAVY).at(0, 23, -2), box((26, 16, 18), WARM_WHITE).at(0, 30, -22),
            chevrons(level, SEA_BLUE).at(0, 38.3, -23), ring(9, 2, CYAN_GLOW).glow().at(0, 30, 8))
    centre, radius = (0, 54, 12), 8 + level * 1.8
    spine = slab([(-20, 28), (-28, 50), (-16, 74), (8, 80), (22, 72), (4, 72), (-11, 66), (-17, 49), (-8, 28)], 12,
                 WARM_WHITE, "side")
    pitch.add(spine.paint(SEA_BLUE, band(UP, 52, 62) | ahead(8)))
    claw = (tube([(12, 28, 6), (25, 40, 10), (25, 56, 18), (14, 66, 28)], [5, 4.5, 3.5, 0.5], WARM_WHITE)
            .paint(NAVY, above(52)))
    pitch.add(claw.mirror())
    if level > 1:
        pitch.add(coils(level, 9, 6).aim(RIGHT, FORWARD).at(14 + level * 2, 34, -12).mirror(),
                  rod((-28, 34, -12), (28, 34, -12), 6, NAVY))
    if level == 3:
        pitch.add(spike((0, 0, 0), (0, 10, -13), 4.5, CYAN_GLOW).glow().on([(0, 52, -25), (0, 67, -18), (0, 76, -5)]))
    orb = ball(radius, WHITE).fade(CYAN, radius * 0.6, -radius).glow()
    halo = ring(radius + 3.5, 1.1, NAVY).turn(x=60).around(2)
    core = pitch.joint("orb", centre, (orb + halo).at(centre))
    m.clip("idle", 1.2).spin(core, y=1).pulse(core, 0.08, cycles=3)
    barrel(pitch, 0, centre, (0, 54, 26))
