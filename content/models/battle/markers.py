"""What the battle map itself puts on the field."""

from kit import *
from palette import *


def band_of_light(stops, sides=72):
    """A flat ring through (radius, colour) stops, outermost first, that blends from each stop to the next."""
    bands = []
    for (outer, outer_colour), (inner, inner_colour) in zip(stops, stops[1:]):
        # Built as a cone so that `fade` can follow the radius, then pressed flat.
        cone_band = lathe([(outer, 0), (inner, 1)], outer_colour, sides).fade(inner_colour, 0, 1)
        bands.append(cone_band.scale(1, 0.001, 1))
    return join(bands)


@models({"ground_steamcrust": SAND, "ground_horror": MOSS, "ground_robo": GRAPHITE})
def ground(m, colour):
    m.occlusion, m.grounded = 0, False
    m.joint("base", (0, 0, 0), disc(6000, colour, sides=4), material="mat_groundBase")


@model
def range_ring(m):
    """100 across; the game scales it to a unit's range."""
    m.occlusion, m.grounded = 0, False
    stops = [(50.3, faded(DEEP_BLUE, 0)), (50, faded(WHITE, 0.95)), (49.6, faded(CYAN_GLOW, 0.95)),
             (49.3, faded(CYAN, 0.36)), (46, faded(CYAN, 0.1)), (0.1, faded(CYAN, 0.02))]
    m.joint("ring", (0, 0, 0), band_of_light(stops, 96), material="mat_groundRing")


@model
def selection_ring(m):
    m.occlusion, m.grounded = 0, False
    glow = band_of_light([(47, faded(CYAN, 0)), (44, faded(CYAN_GLOW, 1)), (41, faded(CYAN, 0.9)),
                          (26, faded(CYAN, 0))], 40)
    pointer = triangles([[(0, 0, 46), (-10, 0, 60), (10, 0, 60)]], WHITE, UP)
    spinner = m.joint("ring", (0, 0, 0), (glow + pointer.around(4)).at(y=2), material="mat_groundRing")
    m.clip("spin", 5).spin(spinner, y=1)


@model
def drop_pod(m):
    """A supply capsule burning in, nose first, for the quarter of a second that it falls. The game scales it to what
    it brings: a third for a hero, a half for a tower, whole for the HQ."""
    m.grounded = False
    shell = lathe([(0, -34), (34, -30), (58, -12), (70, 20), (72, 60), (66, 132), (48, 172), (0, 184)], WARM_WHITE, 16,
                  smooth=2)
    shell = shell.paint(DARK_METAL, below(4)).paint(GUNMETAL, band(UP, 4, 18)).paint(ORANGE, band(UP, 92, 108))
    fins = slab([(0, 0), (34, 10), (40, 70), (0, 46)], 8, GUNMETAL, "front").at(62, 118, 0).around(4, start=45)
    window = box((22, 30, 8), CYAN_GLOW, bevel=3).at(0, 62, 68).glow().around(4)
    beacon = dome(14, CYAN_GLOW).at(y=180).glow()
    m.joint("capsule", (0, 0, 0), shell, fins, window, beacon)

    # Heat on the nose, and a tail of it that cools from orange into the sky. Glowing colours keep their hue on sand.
    heat = lathe([(0, -52), (40, -46), (68, -18), (76, 14)], "#FFE6B0D8", 16, smooth=2)
    heat = heat.fade(faded(DEEP_ORANGE, 0.6), -40, -6).fade(faded(FIRE, 0), -6, 14)
    tail = lathe([(40, 150), (46, 300), (30, 640), (6, 1100)], faded(DEEP_ORANGE, 0.42), 14)
    tail = tail.fade(faded(ORANGE, 0.18), 200, 560).fade(faded(WARM_WHITE, 0), 560, 1100)
    m.joint("heat", (0, 0, 0), heat, tail, material="mat_dropHeat")
