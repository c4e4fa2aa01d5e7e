"""Mistakes in a layout that would only show in play."""

import itertools

import numpy as np

from levelkit.areas import distance_to
from levelkit.level import HQ_RADIUS
from pipeline.job import BakeError

#: The largest turret at its third level, the blamwitzer, swings its barrel this far round its build point, so two such
#: turrets side by side never cross barrels.
TOWER_SPACING = 275
SHORTEST_TOWER_RANGE = 370


def check(terrain, scatter):
    if faults := list(_faults(terrain, scatter)):
        raise BakeError("; ".join(faults))


def _faults(terrain, scatter):
    level = terrain.level
    towers = [point.place.round() for point in level.build_points]
    if not level.routes:
        yield "the level has no path"
        return
    for place in (level.hq, level.squad, *towers):
        if not level.grid.is_on_stage(place):
            yield f"{place} is too near the edge to be seen well"
    if terrain.at(terrain.impassable(), level.squad) < 70:
        yield "the squad would land where it cannot walk"

    paths = np.concatenate([route.line for route in level.routes])
    for place in towers:
        if distance_to(paths, place) > SHORTEST_TOWER_RANGE:
            yield f"the build point {place} is out of reach of every path"
        if np.linalg.norm(place - level.hq) < HQ_RADIUS + 75:
            yield f"the build point {place} is on the HQ's pad"
    for first, second in itertools.combinations(towers, 2):
        if np.linalg.norm(first - second) < TOWER_SPACING:
            yield f"the build points {first} and {second} overlap"

    for prop in [*scatter.gates(), *(prop for prop in level.props if prop.blocks_sight)]:
        size = scatter.size_of(prop)
        # Seen from 45 degrees, its top covers the ground as far behind it as it is high.
        top = prop.place[1] + terrain.at(terrain.hill_height, prop.place) + size.height
        if top > level.grid.horizon + 40:
            yield f"the {prop.model} at {prop.place.round()} rises {top - level.grid.horizon:.0f} above every view"
        for x, z in towers:
            if abs(x - prop.place[0]) < size.radius * 0.55 + 40 and prop.place[1] < z < top + 50:
                yield f"the {prop.model} at {prop.place.round()} hides the build point {x:.0f}, {z:.0f}"

    for prop in level.props:
        foot = 30 if scatter.is_long(prop) else scatter.size_of(prop).foot * 0.8
        if min(terrain.at(field, prop.place)
               for field in (terrain.road + 15, terrain.towers + 20, terrain.hq + 20)) < foot:
            yield f"the {prop.model} at {prop.place.round()} is in the way"
