"""What the enemies of all worlds share."""

import numpy as np
from kit import *
from kit.space import unit, vector
from palette import *

MAW = darker(BLOOD, 0.55)
FURNACE = "#FFB13B"


def combat_points(parent, chest, gun):
    """Where an enemy is shot at, and where its own shots come from."""
    parent.joint("hitLoc", chest)
    parent.joint("weaponParent", gun)


def jaw(radii, colour, count, tooth, tooth_colour=PEARL, spread=80):
    """A lower jaw with its rim on the origin and `count` teeth of the length `tooth`."""
    width, depth, length = radii
    sides = 8 if width < 30 else 10
    bowl = dome(1, colour, sides=sides).turn(z=180) + disc(1, MAW, sides=sides)
    roots = [point * (width, 1, length) for point in arc(0.84, -spread, spread, count)]
    return bowl.scale(width, depth, length) + teeth(roots, (0, tooth, tooth * 0.08), tooth * 0.36, tooth_colour)


def spot(radius, colour, height=0.25):
    """A blister for `studs`, sunk a little so that it hugs a curved body."""
    return lathe([(radius, -radius * 0.2), (radius * 0.6, radius * height * 0.8), (0, radius * height)],
                 colour, sides=6)


def _sides_for_barrel(radius):
    """At play size a thin barrel is a few pixels across, where six sides look as round as eight."""
    return 6 if radius < 6 else 8


def cannon(length, radius, colour=IRON, trim=BRASS):
    """A muzzle-loader along +z from the origin."""
    return lathe([(0, -radius, colour), (radius * 1.2, 0), (radius * 0.9, length - radius * 1.3, trim),
                  (radius * 1.3, length - radius), (radius * 1.3, length), (radius * 0.8, length, INK),
                  (0, length - radius)], sides=_sides_for_barrel(radius)).aim(FORWARD)


def chimney(height, radius, colour=COPPER, trim=BRASS):
    return lathe([(radius, 0, colour), (radius * 0.85, height - radius * 1.5, trim),
                  (radius * 1.5, height - radius * 0.5), (radius * 1.4, height), (radius, height, INK),
                  (0, height - radius)], sides=_sides_for_barrel(radius))


def blade(length, width, steel=CHROME, grip=WOOD):
    """A dagger along +z with its guard on the origin and its flat to the sky."""
    edge = hull([(width / 2, 0, 0), (width * 0.62, 0, length * 0.55), (0, 0, length), (0, width * 0.2, 0),
                 (0, -width * 0.2, 0)], steel, mirror=True)
    return edge + box((width * 1.6, 3.5, 3), BRASS) + rod((0, 0, 0), (0, 0, -length * 0.3), 2.4, grip)


def fin(outline, colour, plane="side", thickness=3):
    """A thin slab that pales from its root, between the first and last points, toward its rim."""
    shape = slab(outline, thickness, colour, plane, bevel=0)
    a, b = (outline[0][axis] + outline[-1][axis] for axis in (0, 1))
    u, v = max(outline, key=lambda point: (point[0] - a / 2) ** 2 + (point[1] - b / 2) ** 2)
    root, tip = ((0, b / 2, a / 2), (0, v, u)) if plane == "side" else ((a / 2, 0, b / 2), (u, 0, v))
    along = unit(vector(tip) - root)
    return shape.fade(lighter(colour, 0.4), along @ between(root, tip, 0.3), along @ tip, along)


def fluted_shell(colour, rib, lining):
    """A fluted half shell, hollow side down, hinged at the back."""
    def flute(x, y, z):
        wave = np.cos(np.arctan2(x, z) * 9) * np.hypot(x, z) / 40
        return x * (1 + wave * 0.05), y + wave * 2.6, z * (1 + wave * 0.05)

    outside = (lathe([(40, 0, rib), (37, 6, colour), (28, 14), (14, 19), (0, 20)], sides=18).turn(y=10)
               .paint(rib, sectors(9) & above(6)))
    inside = lathe([(0, 10), (28, 6), (40, 0)], lining, sides=18).turn(y=10).paint(lighter(lining, 0.5), sectors(9))
    return (outside + inside).warp(flute).taper(1.25, "z").scale(0.9, 1, 1)


def stitches(points, size, colour=INK):
    """A seam through points that lie on a surface."""
    crossings = [tube([between(a, b) + offset, between(a, b) - offset], size * 0.16, colour, sides=3)
                 for a, b in zip(points, points[1:]) for offset in [_across(a, b) * size]]
    return join(tube(points, size * 0.16, colour, smooth=1, sides=3), crossings)


def _across(a, b):
    along = b - a
    return between((1, 0, 0), (0, 1, 0), float(abs(along[0]) > abs(along[1]) and abs(along[0]) > abs(along[2])))


def bone(length, radius, colour=BONE):
    """Upright, centred on the origin."""
    knobs = ball(radius * 1.35, colour, sides=5).at(radius, length / 2).mirror()
    return rod((0, -length / 2, 0), (0, length / 2, 0), radius, colour, bevel=0, sides=5) + knobs + knobs.turn(z=180)
