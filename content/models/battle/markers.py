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
    """Seen for a quarter of a second as it falls: a glowing nose under a tail of light."""
    m.occlusion, m.grounded = 0, False
    nose = lathe([(0, -40), (55, -10), (85, 50), (90, 130)], WHITE, 14).fade(ORANGE, -20, 130)
    tail = lathe([(90, 130), (70, 420), (20, 900)], ORANGE, 14).fade(faded(DEEP_ORANGE, 0), 130, 900)
    m.joint("streak", (0, 0, 0), nose, tail, material="mat_dropStreak")
