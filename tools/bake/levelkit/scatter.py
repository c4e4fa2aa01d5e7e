"""Chooses where scenery stands: in clusters, thickest along the map's edge, and never in front of what matters."""

import math
from dataclasses import dataclass

import numpy as np

from kit.space import polar
from levelkit.areas import resampled
from levelkit.level import LOWEST_OBSTACLE, ROAD_HALF_WIDTH, Prop
from levelkit.terrain import ramp

#: How far scenery and ground reach beyond the map, for the widest screens.
APRON = 420
SMALL_SCALES = (0.55, 0.9)


@dataclass(frozen=True)
class Size:
    radius: float
    foot: float  #: The radius of what a walker would bump into.
    height: float
    depth: float  #: Half its extent from front to back.

    @property
    def elbow_room(self):
        """Crowns may overlap a little, feet may not."""
        return (self.foot + self.radius) * 0.42


class Scatter:
    def __init__(self, terrain, sizes):
        self.terrain = terrain
        self.level = terrain.level
        self.land = terrain.level.land
        self.random = terrain.random
        self.sizes = sizes
        self.props = []
        self._taken = np.empty((0, 3))

        nodes = [terrain.points - place for place in (self.level.squad, *self.level.nodes.values())]
        self._in_play = np.min([terrain.road, terrain.trail - 45, terrain.towers, terrain.hq,
                                terrain.within(self.level.clearings),
                                *(np.linalg.norm(offset, axis=-1) - 110 for offset in nodes)], 0)
        self._dry = np.min([terrain.water, terrain.pit, terrain.plaza], 0)

    def run(self):
        """Fills `props`. What comes first gets the best places."""
        for prop in (*self.level.props, *self.gates()):
            self._keep(prop)
        self._pitch_camp()
        self._line_roads()
        self._face_cliffs()
        self._plant_woods()
        self._strew(self.land.shore, ramp(np.abs(self.terrain.water - 35), 45, 15), 0.5, scales=(0.6, 1.1))
        self._strew(self.land.afloat, ramp(self.terrain.water, -50, -90), 0.035, needs_footing=False)
        # Near the fighting, anything the size of an enemy would be mistaken for one.
        aside = ramp(self._in_play, 10, 170)
        self._strew(self.land.medium, (self._clumps(0.3) + 0.05) * aside, 0.2, companions=3)
        self._strew(self.land.small, (self._clumps(0.25) + 0.08) * (0.25 + aside), 0.3, scales=SMALL_SCALES)
        # Last, so that it moves nothing else.
        self._dress_camp()
        self._plant_thickets()

    def size_of(self, prop):
        if prop.model not in self.sizes:
            raise ValueError(f"there is no model scenery/{prop.model}")
        return Size(*(value * prop.scale for value in self.sizes[prop.model]))

    def is_long(self, prop):
        """Whether it is a piece of wall rather than something roughly round."""
        size = self.size_of(prop)
        return size.foot > 75 and size.depth < size.foot * 0.45 and not prop.blocks_sight

    def _keep(self, prop):
        size = self.size_of(prop)
        room = size.radius if prop.blocks_sight else size.elbow_room
        self._taken = np.vstack([self._taken, (*prop.place, room)])
        self.props.append(prop)

    def gates(self):
        for route in self.level.entrances():
            if route.has_road:
                dx, dz = route.line[route.gate_index + 8] - route.entrance
                # Seen from the side an arch is only a post, whose pier and crest stand in front of the road through
                # it, so it turns toward the viewer, at least 30 degrees past edge on.
                heading = math.degrees(math.atan2(dx, dz - abs(dx) * 0.65))
                if 60 < abs(heading) < 120:
                    heading = math.copysign(120, heading)
                yield Prop(self.land.gate, route.entrance, heading)

    def _fits(self, prop, needs_footing=True, underfoot=False):
        size = self.size_of(prop)
        return not (underfoot and size.height > LOWEST_OBSTACLE
                    or self._crowds(prop, size) or self._hides_play(prop, size)
                    or any(self._stands_before(prop, size, other) for other in self.level.props if other.blocks_sight)
                    or needs_footing and not self._has_footing(prop, size))

    def _crowds(self, prop, size):
        return (np.linalg.norm(self._taken[:, :2] - prop.place, axis=1) < self._taken[:, 2] + size.elbow_room).any()

    def _hides_play(self, prop, size):
        # Seen from 45 degrees, a thing hides as much ground behind it as it is tall.
        heights = np.linspace(0, 0.85, 4) * size.height + self.terrain.at(self.terrain.hill_height, prop.place)
        widths = np.array([size.foot + 8, *[size.radius * 0.6] * 3])
        return (self.terrain.at(self._in_play, prop.place + np.outer(heights, (0, 1))) < widths).any()

    def _has_footing(self, prop, size):
        terrain = self.terrain
        return terrain.at(self._dry, prop.place) > size.foot * 0.5 and terrain.at(terrain.slope, prop.place) < 0.3

    def _stands_before(self, prop, size, landmark):
        across, ahead = landmark.place - prop.place
        radius = self.size_of(landmark).radius
        return abs(across) < radius + size.radius * 0.6 and 0 < ahead < radius + size.height

    def _try(self, models, place, scales=(0.8, 1.2), **conditions):
        prop = Prop(self.random.choice(models.split()), np.asarray(place), self.random.uniform(0, 360),
                    self.random.uniform(*scales))
        if self._fits(prop, **conditions):
            self._keep(prop)
            return prop
        return None

    def _strew(self, models, likelihood, density, companions=0, **conditions):
        """Tries `density` places for each square of 100 units, as far as the field `likelihood` lets it."""
        if not models:
            return
        reach = self.terrain.half_size + APRON * 0.6
        places = self.random.uniform(-reach, reach, (round(density * reach.prod() * 4 / 100 ** 2), 2))
        chosen = places[self.terrain.at(likelihood, places) > self.random.uniform(size=len(places))]
        for prop in [self._try(models, place, **conditions) for place in chosen]:
            for _ in range(self.random.randint(companions + 1) if prop else 0):
                offset = polar(self.size_of(prop).radius * 0.7 + self.random.uniform(25, 55),
                               self.random.uniform(70, 290))
                self._try(f"{self.land.small} {self.land.small} {self.land.medium}", prop.place + offset[::2],
                          SMALL_SCALES)

    def _clumps(self, share):
        return ramp(self.terrain.patches(share, 420), 25, -25)

    def _plant_woods(self):
        terrain = self.terrain
        for area, models in self.level.groves:
            self._strew(models or self.land.tall, ramp(terrain.within([area], 25), 20, -20), 1.6, companions=1)
        frame = ramp(terrain.edge + terrain.noise(300) * 70, 260, 110)
        woods = np.maximum(frame, self._clumps(self.land.wildness))
        self._strew(self.land.tall, woods, 0.35 + self.land.wildness * 1.2, companions=2)

    def _plant_thickets(self):
        terrain, shared = self.terrain, self.random
        for index, (area, models, underfoot) in enumerate(self.level.thickets):
            self.random = np.random.RandomState((terrain.seed + 1 + index) % 2 ** 32)
            self._strew(models or self.land.tall, ramp(terrain.within([area], 25), 20, -20), 1.6,
                        companions=0 if underfoot else 1, underfoot=underfoot)
        self.random = shared

    def _face_cliffs(self):
        terrain = self.terrain
        foot = np.maximum(ramp(np.abs(terrain.hill + 6), 26, 8), ramp(np.abs(terrain.pit - 4), 20, 6) * 0.5)
        self._strew(self.land.rocks, foot, 5, scales=(0.55, 1.1), needs_footing=False)

    def _line_roads(self):
        for route in self.level.routes:
            if route.has_road and self.land.roadside:
                line = resampled(route.line, 20)
                for count, index in enumerate(range(14, len(line) - 14, 24)):
                    dx, dz = (line[index + 1] - line[index]) / 20 * (ROAD_HALF_WIDTH + 48) * (-1) ** count
                    any(self._try(self.land.roadside, line[index] + side, (0.95, 1.05))
                        for side in ((dz, -dx), (-dz, dx)))

    def _pitch_camp(self):
        for model in self.land.camp:
            headings = self.random.permutation(np.arange(-110, 111, 10))
            distance = 250 + self.sizes[model][0]
            any(self._try(model, self.level.hq + polar(distance, heading)[::2], (1, 1)) for heading in headings)

    def _dress_camp(self):
        """Low things that nobody bumps into, round the camp's tents, crates and lights."""
        camp = [prop for prop in self.props if prop.model in self.land.camp]
        for light in (prop for prop in camp if prop.model == "floodlight"):
            # Lamps shine toward the viewer, and outward on the side of the HQ where they stand.
            dx, dz = light.place - self.level.hq
            light.heading = math.degrees(math.atan2(dx, -abs(dx) - abs(dz)))
        for prop in camp if self.land.camp_dressing else ():
            for heading in self.random.uniform(0, 360, 3):
                offset = polar(self.size_of(prop).radius + self.random.uniform(20, 50), heading)
                self._try(self.land.camp_dressing, prop.place + offset[::2], (0.85, 1.05))
