"""A small z-buffer rasteriser in numpy."""

import numpy as np


def _spread(counts):
    """For counts (2, 3): the owners 0 0 1 1 1 and the places 0 1 0 1 2."""
    owners = np.repeat(np.arange(len(counts), dtype=np.int32), counts)
    firsts = (np.cumsum(counts) - counts).astype(np.int32)
    return owners, np.arange(len(owners), dtype=np.int32) - firsts[owners]


def rasterise(corners, width, height):
    """Draws the front faces of triangles (triangle, corner, xyz) given in pixels, y down and z away.

    Returns the flat indices of the covered pixels, the nearest triangle at each, and the weights of its corners there.
    """
    flat = np.concatenate([corners[..., :2], np.ones((len(corners), 3, 1))], -1)
    ids = np.flatnonzero(np.linalg.det(flat) > 1e-6)
    # Column i gives the weight of corner i at (x, y, 1).
    to_weights = np.linalg.inv(flat[ids])
    to_depth = (to_weights @ corners[ids, :, 2:])[..., 0]

    top = np.clip(np.ceil(corners[ids, :, 1].min(1) - 0.5), 0, height).astype(int)
    bottom = np.clip(np.ceil(corners[ids, :, 1].max(1) - 0.5), 0, height).astype(int)
    triangle, row = _spread(bottom - top)
    row += top[triangle]

    slope = to_weights[triangle, 0]
    start = to_weights[triangle, 1] * (row[:, None] + 0.5) + to_weights[triangle, 2]
    crossing = -start / np.where(slope == 0, 1, slope)
    left = np.clip(np.ceil(np.where(slope > 1e-12, crossing, -np.inf).max(1) - 0.5001), 0, width).astype(int)
    right = np.clip(np.ceil(np.where(slope < -1e-12, crossing, np.inf).min(1) - 0.4999), 0, width).astype(int)
    span, column = _spread(np.maximum(right - left, 0))
    column += left[span]

    depth_at_zero = to_depth[triangle, 1] * (row + 0.5) + to_depth[triangle, 2]
    far_to_near = np.argsort(-(depth_at_zero[span] + to_depth[triangle, 0][span] * (column + 0.5)).astype(np.float32))
    nearest = np.full(width * height, -1, np.int32)
    nearest[(row[span] * width + column)[far_to_near]] = span[far_to_near]
    pixels = np.flatnonzero(nearest >= 0)
    span = nearest[pixels]
    return pixels, ids[triangle[span]], (start[span] + slope[span] * (pixels % width + 0.5)[:, None]).astype(np.float32)
