"""A level's own model: its ground tiles, the apron beyond them, its water and its bridges."""

import itertools
import math

import numpy as np
from scipy import ndimage
from scipy.spatial import Delaunay

from kit import UP, Model, above, box, join, rod, triangles
from kit.shape import COLOUR, rgba
from levelkit.areas import resampled
from levelkit.level import ROAD_HALF_WIDTH, TILE
from levelkit.scatter import APRON
from levelkit.terrain import CELL, ramp
from palette import darker, lighter

GROUND_SPACING = 16
WATER_SPACING = 32
#: Water lies just over the shore and fades out there, so that no hard line shows where the two meet.
WATER_LEVEL = 0.5
#: The water shader reads the distance from the shore, in this unit, from the first texture coordinate.
SHORE_UNIT = 100


def tile_name(column, row):
    return f"tile_{column}_{row}"


def build(terrain):
    model = Model()
    grid = terrain.level.grid
    for column, row in itertools.product(range(grid.columns), range(grid.rows)):
        low = TILE * (column, row) - terrain.half_size
        tile = _ground(terrain, low, low + TILE)
        tile = tile.mapped(lambda x, y, z: ((x - low[0]) / TILE[0], 1 - (z - low[1]) / TILE[1]))
        model.joint(tile_name(column, row), _lifted(low + TILE / 2, 0), tile, material="mat_ground")
    model.joint("apron", (0, 0, 0), _apron(terrain), material="mat_ground")
    if terrain.level.waters:
        model.joint("water", (0, 0, 0), _water(terrain), material="mat_water")
    if len(bridges := _bridges(terrain)):
        model.joint("bridges", (0, 0, 0), bridges, material="mat_scenery")
    return model


def _lattice(low, high, spacing):
    axes = [np.linspace(start, end, round((end - start) / spacing) + 1) for start, end in zip(low, high)]
    return np.stack(np.meshgrid(*axes), -1)


def _triangulated(lattice, detailed):
    """Triangles (n, 3, 2) over a lattice's border and the points where there is detail."""
    detailed = ndimage.binary_dilation(detailed, np.ones((3, 3)))
    detailed[[0, -1], :] = detailed[:, [0, -1]] = True
    points = lattice[detailed]
    return points[Delaunay(points).simplices]


def _lifted(corners, heights):
    return np.stack([corners[..., 0], heights + 0 * corners[..., 0], corners[..., 1]], -1)


def _ground(terrain, low, high):
    lattice = _lattice(low, high, GROUND_SPACING)
    corners = _triangulated(lattice, terrain.at(terrain.slope, lattice) > 0.004)
    south, east = (terrain.at(rise, corners)
                   for rise in np.gradient(ndimage.gaussian_filter(terrain.height, 0.7), CELL[1], CELL[0]))
    # On the apron the land is mirrored, and so are its slopes.
    east, south = (rise * np.where(np.abs(corners[..., axis]) > terrain.half_size[axis] + 1, -1, 1)
                   for axis, rise in enumerate((east, south)))
    return triangles(_lifted(corners, terrain.at(terrain.height, corners)),
                     normals=np.stack([-east, np.ones_like(east), south], -1))


def _apron(terrain):
    """Shows the level's picture mirrored at the map's edges."""
    def mirror(share):
        return 1 - np.abs(1 - np.abs(share))

    grid, (half_x, half_z) = terrain.level.grid, terrain.half_size
    xs, zs = ([-half - APRON, *np.linspace(-half, half, count + 1), half + APRON]
              for half, count in ((half_x, grid.columns), (half_z, grid.rows)))
    pieces = [_ground(terrain, (xs[i], zs[j]), (xs[i + 1], zs[j + 1]))
              for i in range(len(xs) - 1) for j in range(len(zs) - 1)
              if i in (0, len(xs) - 2) or j in (0, len(zs) - 2)]
    return join(pieces).mapped(lambda x, y, z: (mirror(0.5 + x / half_x / 2), mirror(0.5 - z / half_z / 2)))


def _water(terrain):
    liquid = terrain.level.land.liquid
    lattice = _lattice(-terrain.half_size - APRON, terrain.half_size + APRON, WATER_SPACING)
    corners = _triangulated(lattice, np.abs(terrain.at(terrain.shore, lattice) + 150) < 190)
    corners = corners[terrain.at(terrain.shore, corners).min(-1) < 30]
    surface = triangles(_lifted(corners, WATER_LEVEL), normals=UP)

    depth = -terrain.at(terrain.shore, surface.positions[..., ::2])
    share = ramp(depth, 10, 330)[..., None]
    colours = rgba(liquid.shallow) * (1 - share) + rgba(liquid.deep) * share
    colours[..., 3] = 0.42 + 0.5 * np.maximum(ramp(depth, 0, 150), liquid.glow)
    return surface.replaced(COLOUR, colours).mapped(lambda x, y, z: (depth / SHORE_UNIT, 1 - liquid.glow))


def _bridges(terrain):
    timber, random = terrain.level.land.timber, terrain.random
    plank_width, half_span = 24, ROAD_HALF_WIDTH + 4
    gap = np.minimum(terrain.shore, terrain.pit)
    parts, decked = [], np.empty((0, 2))
    for route in terrain.level.routes:
        line = resampled(route.line, plank_width)
        needed = (terrain.at(gap, line) < 45) & route.has_road
        # Where roads share a bridge, the first one builds it.
        needed &= [not (np.linalg.norm(decked - point, axis=1) < ROAD_HALF_WIDTH).any() for point in line]
        decked = np.vstack([decked, line[needed]])
        for index in np.flatnonzero(needed[:-1]):
            dx, dz = line[index + 1] - line[index]
            plank = box((half_span * 2 + random.uniform(0, 12), 9, plank_width + 1.5),
                        darker(timber, random.uniform(0, 0.22)), bevel=2.5).at(y=-2.8 + index % 2 * 0.4)
            if index % 4 == 0:
                post = rod((half_span, -150, 0), (half_span, 30, 0), 7.5, darker(timber, 0.3), sides=6)
                plank += post.paint(lighter(timber), above(26)).mirror()
            rail = box((5, 6, plank_width * 1.3), darker(timber, 0.12), bevel=0).at(half_span, 19, 0).mirror()
            parts.append((plank + rail).turn(y=math.degrees(math.atan2(dx, dz))).at(line[index][0], 0, line[index][1]))
    return join(parts)
