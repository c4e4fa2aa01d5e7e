"""What a level script says about its map. Points are (x, z) from its middle, with z away from the viewer."""

import math
from dataclasses import dataclass

import numpy as np

from kit.space import polar
from levelkit.areas import distance_to, resampled, smooth_line

#: Lower than this, a walker steps over a thing rather than steering round it.
LOWEST_OBSTACLE = 60
TILE = np.array([1024, 1024 * math.sqrt(2)])
ROAD_HALF_WIDTH = 66
HQ_RADIUS = 215
#: Between a build point and the middle of any road.
TOWER_SETBACK = 148
GATE_HEADROOM = 125
CAMERA_LEAD = 380


@dataclass(frozen=True)
class Grid:
    profile: str
    columns: int
    rows: int
    #: Left, bottom, right and top of what the camera can show clear of the interface.
    stage: tuple
    #: The camera turns inward, so to look at x it has to stand this much further out.
    camera_gain: float
    #: The furthest ground that the camera can show.
    horizon: float

    @property
    def half_size(self):
        return TILE * (self.columns, self.rows) / 2

    def is_on_stage(self, points):
        return ((np.asarray(points) >= self.stage[:2]) & (np.asarray(points) <= self.stage[2:])).all(-1)


SMALL = Grid("small2x2", 2, 2, (-830, -1220, 830, 1220), 2.6, 1415)
LARGE = Grid("square3x3", 3, 3, (-1340, -1850, 1340, 1880), 1.8, 2080)
WIDE = Grid("wide4x2", 4, 2, (-1720, -1050, 1720, 1260), 1.8, 1540)


@dataclass
class Route:
    line: np.ndarray
    has_road: bool
    #: Where on the line it comes into full view.
    gate_index: int

    @property
    def entrance(self):
        return self.line[self.gate_index]


@dataclass
class BuildPoint:
    place: np.ndarray
    #: Fields of its GE_TowerPlacement; an ordinary build point has none.
    placement: dict


@dataclass
class Prop:
    model: str
    place: np.ndarray
    heading: float = 180
    scale: float = 1
    #: Towers cannot shoot through it.
    blocks_sight: bool = False


def mirrored(points):
    return [(-x, z) for x, z in points]


def circuit(x, z, radius_x, radius_z, count, start=0, sweep=360):
    """Points round an oval, clockwise from the heading `start`; 0 is the far side."""
    return [(x + radius_x * dx, z + radius_z * dz)
            for dx, _, dz in (polar(1, start + sweep * index / count) for index in range(count))]


class Level:
    def __init__(self, land, grid, hq, squad, hq_turret="gatling", hq_turret_level=1, camera=None, zoom=0.0,
                 music=None):
        """The squad drops round the point `squad`. The camera starts on `camera`, or just inward of the HQ."""
        self.land = land
        self.grid = grid
        self.hq = np.array(hq, float)
        self.squad = np.array(squad, float)
        self.hq_turret = hq_turret
        self.hq_turret_level = hq_turret_level
        self.camera = np.array(camera or self.hq - np.clip(self.hq, -CAMERA_LEAD, CAMERA_LEAD), float)
        self.zoom = zoom
        self.music = music or land.music
        self.routes = []
        self.build_points = []
        self.nodes = {}
        self.props = []
        self.waters, self.pits, self.hills, self.islands = [], [], [], []
        self.shores = []
        self.covers, self.plazas, self.groves, self.clearings = [], [], [], []
        self.thickets = []
        self.stripes = []

    # Paths get their ids in the order in which they are given, from 0. Each ends at the HQ by itself, and one that
    # starts on the map's edge comes in from out of sight.

    def road(self, *through):
        self._add_route(through, has_road=True)

    def trail(self, *through):
        """A path without a road, for flyers and wanderers."""
        self._add_route(through, has_road=False)

    def _add_route(self, through, has_road):
        points = np.array([*through, self.hq], float)
        outward = np.sign(points[0]) * (np.abs(points[0]) >= self.grid.half_size - 30)
        line = smooth_line(np.vstack([points[0] + outward * 130, points]) if outward.any() else points)
        in_view = self.grid.is_on_stage(line) & self.grid.is_on_stage(line + (0, GATE_HEADROOM))
        self.routes.append(Route(line, has_road, np.argmax(in_view)))

    def towers(self, *places):
        """Build points. One that is too near a road steps back from it, so roads come first."""
        for place in places:
            self.tower(place)

    def tower(self, place, tag=None, prebuilt=None, level=1):
        """With a tag it waits until the mission deploys that tag."""
        placement = {"identifierName": tag, "deployedByDefault": "false"} if tag else {}
        if prebuilt:
            placement |= {"prebuiltTowerType": prebuilt, "prebuiltLevel": level}
        self.build_points.append(BuildPoint(self._off_the_road(np.array(place, float)), placement))

    def _off_the_road(self, wanted):
        roads = self.road_points()
        offsets = np.array([polar(radius, heading)[::2] for radius in range(0, 130, 8)
                            for heading in range(0, 360, 15)])
        free = distance_to(roads, wanted + offsets) >= TOWER_SETBACK if len(roads) else [True]
        if not np.any(free):
            raise ValueError(f"there is no room for a build point near {wanted}")
        return wanted + offsets[np.argmax(free)]

    def entrances(self):
        """One route for each place where enemies come in."""
        routes = []
        for route in self.routes:
            if all(np.linalg.norm(route.entrance - other.entrance) > 200 for other in routes):
                routes.append(route)
        return routes

    def road_points(self):
        return np.concatenate([np.empty((0, 2)), *(route.line for route in self.routes if route.has_road)])

    def node(self, name, x, z):
        self.nodes[name] = np.array([x, z], float)

    def shark_circuit(self, x, z, radius_x, radius_z):
        for index, place in enumerate(circuit(x, z, radius_x, radius_z, 13)):
            self.node(f"node_{index:02}", *place)

    # The lie of the land. Roads cross water and pits on bridges, and cut through hills.

    def water(self, *areas, shore=None):
        """With a `shore`, the water shows that one edge for all the areas, while where heroes can wade and where
        scenery stands still follow the areas themselves."""
        self.waters += areas
        self.shores += [shore] if shore else areas

    def island(self, *areas):
        self.islands += areas

    def pit(self, *areas):
        self.pits += areas

    def hill(self, *areas, height=95):
        """Hills that overlap stack up as terraces."""
        self.hills.append((areas, height))

    def cover(self, *areas):
        self.covers += areas

    def plaza(self, *areas):
        self.plazas += areas

    def stripe(self, colour, width, *through, dash=0):
        """A painted line."""
        self.stripes.append((colour, width, smooth_line(through), dash))

    # Scenery, beyond what the land scatters by itself.

    def landmark(self, model, x, z, turn=0, scale=1):
        """Faces the viewer unless turned."""
        self.props.append(Prop(model, np.array([x, z], float), 180 + turn, scale, blocks_sight=True))

    def prop(self, model, *places, turn=0, scale=1):
        self.props += [Prop(model, np.array(place, float), 180 + turn, scale) for place in places]

    def wall(self, model, *corners, length=220, post=None):
        """Straight runs of a model that lies along x, with gaps for the roads."""
        for start, end in zip(corners, corners[1:]):
            joints = resampled(np.array([start, end], float), length)
            for a, b in zip(joints, joints[1:]):
                if not self._crosses_road(a, b):
                    heading = 180 - math.degrees(math.atan2(*(b - a)[::-1]))
                    self.props.append(Prop(model, (a + b) / 2, heading, np.linalg.norm(b - a) / length))
        if post:
            self.prop(post, *corners)

    def _crosses_road(self, start, end):
        roads = self.road_points()
        return len(roads) > 0 and distance_to(roads, resampled(np.array([start, end]), 20)).min() <= ROAD_HALF_WIDTH + 9

    def grove(self, area, models=None):
        """Fills an area with the land's tall scenery, or with the named models."""
        self.groves.append((area, models))

    def thicket(self, area, models=None, underfoot=False):
        """A grove that is planted after all other scenery, from a draw of its own, so that adding one to a level moves
        nothing that stood there before, and with it nothing that walkers steer round. An `underfoot` one holds only the
        named models, at sizes that walkers step over, so that it may lie on the heroes' ways."""
        self.thickets.append((area, models, underfoot))

    def clearing(self, *areas):
        """Keeps scattered scenery out."""
        self.clearings += areas
