"""Writes a level's object template."""

import itertools
from xml.etree import ElementTree

import numpy as np

from kit.space import polar
from levelkit.areas import resampled
from levelkit.level import LOWEST_OBSTACLE
from levelkit.meshes import tile_name
from levelkit.scatter import APRON

WAYPOINT_SPACING = 105
#: Enemies leave their path this far from the HQ and spread round it.
ASSAULT_DISTANCE = 250
SQUAD_SPREAD = 62

#: Heroes steer round a blocker's own position, so large areas are made of many small boxes.
BLOCKER_CELL = 48
LARGEST_BLOCKER = 4
BLOCKER_HEIGHT = 300


def _numbers(*values):
    return " ".join(f"{round(float(value), 2) + 0:g}" for value in values)


def _object(parent, name, place=None, y=0, **attributes):
    if place is not None:
        attributes["position"] = _numbers(place[0], y, place[1])
    return _add(parent, "object", name=name, **attributes)


def _add(parent, tag, **attributes):
    return ElementTree.SubElement(parent, tag, {key: str(value) for key, value in attributes.items()})


def write(name, terrain, scatter):
    level, grid = terrain.level, terrain.level.grid
    root = ElementTree.Element("template", name=name, model=f"levels/{name}")
    _add(root, "GE_LevelArrangement", groundConfig=grid.profile, groundTexture=level.land.look,
         musicOverride=level.music,
         groundList=", ".join("@" + tile_name(*cell)
                              for cell in itertools.product(range(grid.columns), range(grid.rows))),
         solidCollidersContainer="@scenery", groundDecalsContainer="@decals", namedPositionalNodesContainer="@nodes",
         towerPlacements="@buildPoints", heroPlacements="@dropPoints", hqPLacement="@hq",
         hqDefenseType=level.hq_turret, hqDefenseLevel=level.hq_turret_level,
         wpBaseNodes=", ".join(f"@path{path}_0" for path in range(len(level.routes))),
         initialCameraTarget="@cameraStart", initialCameraZoom=level.zoom,
         recommendedHeroB="assault", recommendedHeroC="recon")
    _add_ground(root, name, terrain)
    _add_markers(root, level)
    _add_paths(_object(root, "paths"), level)
    _add_scenery(_object(root, "scenery"), terrain, scatter)
    _add_blockers(_object(root, "blockers"), terrain)
    ElementTree.indent(root)
    return ElementTree.tostring(root)


def _add_ground(root, name, terrain):
    picture = _object(_object(root, "decals"), "picture", layer="groundDecals", active="false", mesh="plane",
                      material="mat_groundDecal", scale=_numbers(*np.insert(terrain.half_size * 2, 1, 1)))
    for holder in (picture, _add(root, "part", name="apron")):
        _add(holder, "LevelPicture", texture=f"textures/levels/{name}")


def _add_markers(root, level):
    _object(root, "hq", level.hq)
    _object(root, "cameraStart", level.camera * (level.grid.camera_gain, 1))
    drop_points, nodes, build_points = (_object(root, name) for name in ("dropPoints", "nodes", "buildPoints"))
    # On three different rows, so that the labels of the falling squad do not overlap.
    for index, heading in enumerate((150, 270, 30)):
        _object(drop_points, f"dropPoint{index}", level.squad + polar(SQUAD_SPREAD, heading)[::2])
    for name, place in level.nodes.items():
        _object(nodes, name, place)
    for index, point in enumerate(level.build_points):
        marker = _object(build_points, f"buildPoint{index}", point.place)
        if point.placement:
            _add(marker, "GE_TowerPlacement", **point.placement)


def waypoints(level, route):
    outside = np.flatnonzero(np.linalg.norm(route.line - level.hq, axis=1) > ASSAULT_DISTANCE)
    return resampled(route.line[:outside[-1] + 1], WAYPOINT_SPACING)


def _add_paths(parent, level):
    for path, route in enumerate(level.routes):
        places = waypoints(level, route)
        for index, place in enumerate(places):
            following = {"nextNode": f"@path{path}_{index + 1}"} if index + 1 < len(places) else {}
            _add(_object(parent, f"path{path}_{index}", place), "GE_EditorWayPoint", pathID=path, **following)


def _add_blocker(parent, place, size, layer="cantWalk"):
    blocker = _object(parent, "blocker", place, layer=layer)
    _add(blocker, "BoxCollider", size=_numbers(size[0], BLOCKER_HEIGHT, size[1]),
         center=_numbers(0, BLOCKER_HEIGHT / 3, 0))


def _add_scenery(parent, terrain, scatter):
    impassable = terrain.impassable()
    for prop in scatter.props:
        size = scatter.size_of(prop)
        # On a slope it stands on its lowest corner; on water it floats.
        floor = terrain.at(terrain.hill_height,
                           prop.place + size.foot * 0.5 * np.array([(-1, 0), (1, 0), (0, -1), (0, 1)])).min()
        piece = _object(parent, prop.model, prop.place, floor, layer="solidColliders",
                        rotation=_numbers(0, prop.heading, 0), scale=_numbers(prop.scale),
                        mesh=f"scenery/{prop.model}", material="mat_scenery")
        _add(piece, "GE_BaseScenery")

        reachable = terrain.at(impassable, prop.place) > -size.foot and (np.abs(prop.place) < terrain.half_size).all()
        if reachable and size.height > LOWEST_OBSTACLE and prop.model != terrain.level.land.gate:
            _block_prop(parent, prop, size, scatter.is_long(prop))


def _block_prop(parent, prop, size, is_long):
    if is_long:
        for share in (-0.75, -0.25, 0.25, 0.75):
            _add_blocker(parent, prop.place + polar(size.radius * share, prop.heading + 90)[::2],
                         [size.radius * 0.5] * 2)
    else:
        layer = "solidColliders" if prop.blocks_sight else "cantWalk"
        _add_blocker(parent, prop.place, [max(size.foot * 1.35, 30)] * 2, layer)


def _add_blockers(parent, terrain):
    counts = np.ceil(terrain.half_size * 2 / BLOCKER_CELL).astype(int)
    middles = (np.moveaxis(np.indices(counts), 0, -1) + 0.5) * BLOCKER_CELL - terrain.half_size
    blocked = terrain.at(terrain.impassable(), middles) < 0
    for cell in np.argwhere(blocked):
        if blocked[tuple(cell)]:
            span = _largest_free_span(blocked, cell)
            blocked[cell[0]:cell[0] + span[0], cell[1]:cell[1] + span[1]] = False
            _add_blocker(parent, (cell + span / 2) * BLOCKER_CELL - terrain.half_size, span * BLOCKER_CELL)

    # A fence round the map, since the game's ground reaches far beyond it.
    for axis, side in itertools.product((0, 1), (-1, 1)):
        place, size = np.zeros(2), (terrain.half_size + APRON * 2) * 2
        place[axis], size[axis] = side * (terrain.half_size[axis] + APRON - 90), APRON * 2
        _add_blocker(parent, place, size)


def _largest_free_span(blocked, cell):
    spans = np.array(list(itertools.product(range(1, LARGEST_BLOCKER + 1), repeat=2)))
    whole = [span for span in spans
             if blocked[cell[0]:cell[0] + span[0], cell[1]:cell[1] + span[1]].sum() == span.prod()]
    return max(whole, key=np.prod)
