"""A level as fields over its map: distances to roads, water and the like, and the height of the ground."""

import functools
import zlib

import numpy as np
from scipy import ndimage

from levelkit.areas import distance_to
from levelkit.level import HQ_RADIUS, ROAD_HALF_WIDTH, TILE

CELLS_PER_TILE = 128
CELL = TILE / CELLS_PER_TILE
FAR = 5000.0
WATER_DEPTH, PIT_DEPTH = 55, 170
TOWER_RADIUS = 78


def ramp(values, start, end):
    """0 at `start` and 1 at `end`, easing between them."""
    share = np.clip((values - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


class Terrain:
    """Fields are arrays [row, column], the far row first, as in a picture. Distances are negative inside."""

    def __init__(self, level, name):
        self.level = level
        self.seed = zlib.crc32(name.encode())
        self.random = np.random.RandomState(self.seed)
        self.half_size = level.grid.half_size
        self.shape = (level.grid.rows * CELLS_PER_TILE, level.grid.columns * CELLS_PER_TILE)
        rows, columns = np.indices(self.shape) + 0.5
        self.points = np.stack([columns * CELL[0] - self.half_size[0], self.half_size[1] - rows * CELL[1]], -1)

        self.road_middle = self._distance_to(level.road_points()[::2])
        self.road = self.road_middle - ROAD_HALF_WIDTH
        self.trail = self._distance_to([point for route in level.routes for point in route.line[::3]])
        self.towers = self._distance_to([point.place for point in level.build_points]) - TOWER_RADIUS
        self.hq = self._distance_to([level.hq]) - HQ_RADIUS
        self.edge = (self.half_size - np.abs(self.points)).min(-1)
        self.plaza = self.within(level.plazas)

        # Whatever is built stands on firm, level ground, even if that makes it an island.
        built = np.minimum(self.towers - 12, self.hq - 30)
        land = self._softer_min(self.within(level.islands, 22), built + self.noise(110) * 5)
        # The shore wanders as the water's own edge does, by the same noise, drawn once.
        wobble = self._wobble(22) if level.waters else 0
        self.water = -self._softer_min(-(self._union(level.waters, 22) + wobble), land)
        #: The water as it shows, which the ground, its paint and the water's surface follow; where heroes wade and
        #: what grows round it go by `water`.
        self.shore = -self._softer_min(-(self._union(level.shores, 22) + wobble), land)
        self.pit = -self._softer_min(-self.within(level.pits, 12), land)
        self._raise_hills(np.minimum(built, self.road - 22))
        self.height = (self.hill_height - WATER_DEPTH * ramp(self.shore, 0, -130) - PIT_DEPTH * ramp(self.pit, 0, -85))
        #: By the ground that shows, so that nothing that needs footing stands in the water that shows.
        self.slope = np.hypot(*np.gradient(self.height, CELL[1], CELL[0]))

    def _raise_hills(self, kept_low):
        self.hill, self.hill_height = np.full(self.shape, FAR), np.zeros(self.shape)
        for areas, height in self.level.hills:
            distance = -self._softer_min(-self.within(areas, 20) + self.noise(60) * 5, kept_low)
            self.hill = np.minimum(self.hill, distance)
            self.hill_height += height * ramp(distance, 0, -25 - height * 0.42)

    @staticmethod
    def _softer_min(first, second, rounding=45):
        overlap = np.maximum(rounding - np.abs(first - second), 0)
        return np.minimum(first, second) - overlap * overlap / (4 * rounding)

    def _distance_to(self, places):
        return distance_to(np.asarray(places), self.points) if len(places) else np.full(self.shape, FAR)

    def within(self, areas, wobble=0):
        """The distance to the nearest of some areas, whose edges wander by about `wobble`."""
        return self._union(areas, wobble) + self._wobble(wobble) if areas else np.full(self.shape, FAR)

    def _union(self, areas, wobble):
        if not areas:
            return np.full(self.shape, FAR)
        return functools.reduce(lambda a, b: self._softer_min(a, b, wobble * 9 + 1),
                                (area(self.points) for area in areas))

    def _wobble(self, size):
        return size * (self.noise(260) + 0.4 * self.noise(90))

    def noise(self, size):
        """Smooth, mostly between -1.5 and 1.5, with features about `size` across."""
        knots = np.ceil(self.half_size[::-1] * 2 / size).astype(int) + 2
        places = np.indices(self.shape) * (CELL[::-1] / size)[:, None, None]
        return ndimage.map_coordinates(self.random.normal(size=knots), places, order=3, mode="mirror")

    def patches(self, share, size):
        """A field that is negative on about `share` of the map, in ragged patches, scaled like a distance."""
        lumps = self.noise(size) + 0.4 * self.noise(size / 2.7) + 0.12 * self.noise(size / 7)
        return (lumps - np.quantile(lumps, share)) * size / 3

    def at(self, field, places):
        """A field's values at points. Beyond the map the land is its own mirror image."""
        places = np.asarray(places, float)
        rows = (self.half_size[1] - places[..., 1]) / CELL[1] - 0.5
        columns = (places[..., 0] + self.half_size[0]) / CELL[0] - 0.5
        values = ndimage.map_coordinates(field, [rows.ravel(), columns.ravel()], order=1, mode="reflect")
        return values.reshape(rows.shape)

    def impassable(self):
        """Negative where heroes cannot stand. Bridges count as ground."""
        return np.maximum(np.min([self.water + 30, self.pit, self.hill + 12], 0), -self.road - 8)
