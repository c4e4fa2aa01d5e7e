"""Bakes ambient occlusion into vertex colours by marching rays through a coarse solid copy of the model."""

import numpy as np
from scipy import ndimage

from kit.shape import COLOUR, GLOW, NORMAL, TINT, join
from kit.space import scatter, unit

CELLS = 56
RAYS = 24
RAY_STEPS = np.array([1.5, 3, 5, 8, 12], np.float32)
MARGIN = 16
# What a fully hidden surface is multiplied by: shadows are tinted, never black.
SHADOW = np.array([0.40, 0.36, 0.50])
# How bright the feet of a grounded model are, and up to what share of its height that is felt.
FOOT_LIGHT, FOOT_REACH = 0.72, 0.35
# Each corner is judged a little inside its triangle, as the corner itself is often buried in a neighbouring part.
PROBES = np.full((3, 3), 0.15) + np.eye(3) * 0.55


def _solid(positions):
    """Which cells the triangles, given in cells, touch or enclose."""
    grid = np.zeros(np.ceil(positions.max((0, 1))).astype(int) + MARGIN, bool)
    longest = np.linalg.norm(positions - np.roll(positions, 1, 1), axis=-1).max(1)
    divisions = 2 ** np.ceil(np.log2(np.maximum(longest * 1.2, 1))).astype(int)
    for count in np.unique(divisions):
        u, v = np.triu_indices(count + 1)
        weights = np.stack([u, v - u, count - v], -1) / count
        grid[tuple((weights @ positions[divisions == count]).reshape(-1, 3).astype(int).T)] = True
    spaces, _ = ndimage.label(~grid)
    return spaces != spaces[0, 0, 0]


def _openness(shape):
    """For each corner, the share of the sky that its probe sees."""
    low, high = shape.bounds()
    cells_per_unit = CELLS / (high - low).max()
    solid = _solid((shape.positions - low) * cells_per_unit + MARGIN)
    normals = unit(PROBES @ shape.normals).reshape(-1, 3)
    starts = ((PROBES @ shape.positions - low) * cells_per_unit).reshape(-1, 3) + MARGIN + normals * 1.3
    strides = np.array(solid.strides)
    directions = np.array(scatter(RAYS))
    offsets = np.rint(directions[:, None] * RAY_STEPS[:, None]).astype(int) @ strides
    cells = (starts.astype(int) @ strides)[:, None]
    blocked = np.zeros((len(starts), len(directions)), bool)
    for step in offsets.T:
        blocked |= solid.ravel()[cells + step]
    weights = np.maximum(normals @ directions.T - 0.15, 0)
    return (1 - (blocked * weights).sum(1) / np.maximum(weights.sum(1), 1e-9)).reshape(-1, 3)


def _shared_between_triangles(shape, openness):
    """Averages over the corners that make one vertex. Buried probes hardly count, or they would stain what shows."""
    keys = np.rint(shape.corners[..., :NORMAL.stop].reshape(-1, 6) * (200, 200, 200, 20, 20, 20))
    _, vertex = np.unique(keys @ np.sqrt([2, 3e2, 5e4, 7e6, 11e8, 13e10]), return_inverse=True)
    weights = (np.linalg.norm(shape.face_normals(), axis=-1, keepdims=True) ** 0.5 * (openness + 0.08) + 1e-9).ravel()
    return (np.bincount(vertex, weights * openness.ravel()) / np.bincount(vertex, weights))[vertex].reshape(-1, 3)


def shade(model):
    """Folds occlusion and tint into the colours of all joints. Glowing parts and special materials stay as painted."""
    joints = [joint for joint in model.joints.values() if len(joint.shape) and not joint.material]
    together = [joint for joint in joints if not joint.apart]
    for group in [together] + [[joint] for joint in joints if joint.apart]:
        if group and model.occlusion:
            _shade_together(group, model)


def _shade_together(joints, model):
    whole = join(joint.shape for joint in joints)
    light = np.clip(_shared_between_triangles(whole, _openness(whole)) * 1.08, 0, 1)
    if model.grounded:
        height = whole.positions[..., 1] / max(whole.bounds()[1][1] * FOOT_REACH, 1e-6)
        light *= np.interp(height, (0, 1), (FOOT_LIGHT, 1))
    factor = (1 - (1 - SHADOW) * (1 - light[..., None]) * model.occlusion) * whole.corners[..., TINT, None]
    colours = whole.corners[..., COLOUR].copy()
    colours[..., :3] *= np.where(whole.corners[..., GLOW, None] > 0.5, 1, factor)
    ends = np.cumsum([len(joint.shape) for joint in joints])
    for joint, part in zip(joints, np.split(np.clip(colours, 0, 1), ends[:-1])):
        joint.shape = joint.shape.replaced(COLOUR, part).replaced(TINT, 1)
