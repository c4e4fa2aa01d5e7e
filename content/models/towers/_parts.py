"""What all turrets share. A turret stands on the origin, aims along +z and is shown half as large again."""

from kit import *
from palette import *

# The axes of a muzzle or a recoil part: its +x points forward.
FIRING = (0, -90, 0)
SIZE_BY_LEVEL = {1: 0.92, 2: 1.0, 3: 1.08}


def levels(name):
    return {f"{name}{level}": level for level in SIZE_BY_LEVEL}


def pedestal(m, level, trim):
    """The fixed collar under a turret. It gains a stripe, then buttresses."""
    m.size = SIZE_BY_LEVEL[level]
    m.add(lathe([(24, 0, DARK_METAL), (24, 4, trim if level > 1 else STEEL), (21, 7, GUNMETAL), (15, 9), (14, 15),
                 (0, 15)], sides=12))
    if level == 3:
        m.add(slab([(15, 0), (32, 0), (30, 5), (19, 14), (15, 14)], 8, WARM_WHITE, "side", bevel=1).around(4, start=45))


def aiming_mount(m, level, trim, height):
    """The pedestal with its joints `yaw` and `pitch`; the gun tilts at `height`."""
    pedestal(m, level, trim)
    yaw = m.joint("yaw", (0, 14, 0), cylinder(18, 5, STEEL).at(y=13))
    return yaw, yaw.joint("pitch", (0, height, 0))


def cheeks(height, spread, trim):
    """The two arms of a yoke, with their pivot caps."""
    arm = slab([(-13, 16), (13, 16), (8, height + 6), (-8, height + 6)], 6, GUNMETAL, "side")
    return (arm + rod((0, height, 0), (6, height, 0), 6.5, trim)).at(x=spread).mirror()


def barrel(parent, index, start, tip, *shapes):
    """The joints recoil<index> and muzzle<index>."""
    recoil = parent.joint(f"recoil{index}", start, *shapes, turn=FIRING)
    recoil.joint(f"muzzle{index}", tip, turn=FIRING)
    return recoil


def bore(length, radius, colour=GUNMETAL, collar=STEEL, inside=INK):
    """A hollow barrel along +z with a thick mouth."""
    mouth = radius * 1.35
    return lathe([(radius * 1.1, 0, colour), (radius, length - mouth * 1.6, collar), (mouth, length - mouth * 1.4),
                  (mouth, length), (radius * 0.8, length, inside), (0, length - radius * 1.5)],
                 sides=6 if radius < 4 else 8 if radius < 6 else 10).aim(FORWARD)


def chevrons(level, colour=GOLD):
    """Rank stripes that lie flat and point forward."""
    stripe = slab([(0, 2.6), (6, -0.6), (6, -3.2), (0, 0), (-6, -3.2), (-6, -0.6)], 1.4, colour, "top")
    return stripe.row(level, z=4.4)


def lamp(radius, colour=CYAN_GLOW):
    """A lens in a bezel, facing forward."""
    bezel = cylinder(radius * 1.35, radius * 0.9, DARK_METAL, bevel=0, sides=8).at(y=-radius * 0.7)
    return (bezel + dome((radius, radius * 0.7, radius), colour, sides=8).glow()).aim(FORWARD)


def vents(count, width, step=3.4):
    """Dark slats that lie flat."""
    return box((width, 1.2, step * 0.5), DARK_METAL).row(count, z=step)


def antenna(height, colour=RED):
    return rod((0, 0, 0), (0, height, 0), 0.9, DARK_METAL) + ball(2.2, colour).glow().at(y=height)


def missile(length, radius, nose=RED, body=WARM_WHITE):
    """Lies along +z from the origin."""
    hull_ = lathe([(0, 0, DARK_METAL), (radius * 0.8, 0, body), (radius, length * 0.15), (radius, length * 0.66, nose),
                   (radius * 0.7, length * 0.87), (0, length)], sides=8)
    fin = slab([(radius * 0.7, 1), (radius * 2, -1), (radius * 2, length * 0.12), (radius * 0.7, length * 0.3)], 1.2,
               nose)
    return (hull_ + fin.around(4, start=45)).aim(FORWARD)


def cross(size, thickness, colour):
    """Lies flat."""
    arm = size / 3
    return slab([point for x, z in ((1, 1), (1, -1), (-1, -1), (-1, 1)) for point in
                 ([(arm * x, size * z), (arm * x, arm * z), (size * x, arm * z)][::x * z])], thickness, colour, "top")
