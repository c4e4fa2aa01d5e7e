"""The few interface pieces that are shapes and not sprites."""
import numpy as np

from kit import *
from palette import *


def unshaded(m):
    m.occlusion = 0
    m.grounded = False


@model
def dropZone(m):
    """Scaled by 3 under a tower. The game pulses the disc's colours and scrolls the column's picture."""
    unshaded(m)
    radius, height = 25, 130
    m.joint("ground", (0, 0, 0), disc(radius, WHITE, sides=24).mapped(lambda x, y, z: (0.5 + x / radius / 2, 0.5 + z / radius / 2)),
            material="mat_dropZoneGround")
    walls = lathe([(radius * 0.8, height * step / 4) for step in range(5)], CYAN_GLOW, sides=20)
    walls = walls.fade(faded(CYAN_GLOW, 0), 0, height, UP).mapped(lambda x, y, z: (np.zeros_like(x), y / 40))
    m.joint("column", (0, 0, 0), walls, material="mat_dropZoneColumn")


@model
def tipBeam(m):
    """100 high, from the ground up to a label."""
    unshaded(m)
    m.joint("beam", (0, 0, 0), rod((0, 0, 0), (0, 100, 0), 1.6, ORANGE, sides=6), material="mat_interfaceShape")


@model
def pieSlice(m):
    """A twentieth of a disc."""
    unshaded(m)
    edge = (40 * np.sin(np.radians(18)), 40 * np.cos(np.radians(18)), 0)
    m.joint("slice", (0, 0, 0), triangles([[(0, 0, 0), (0, 40, 0), edge]], WHITE), material="mat_interfaceShape")
