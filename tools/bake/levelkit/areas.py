"""Areas of a map. Each is a function from points (..., 2) to their distance from its edge, negative inside."""

import numpy as np

from kit.space import curve


def resampled(points, spacing):
    """Evenly spaced points along a line, from its first point to its last."""
    lengths = np.concatenate([[0], np.linalg.norm(np.diff(points, axis=0), axis=1).cumsum()])
    stops = np.linspace(0, lengths[-1], max(2, round(lengths[-1] / spacing) + 1))
    return np.stack([np.interp(stops, lengths, axis) for axis in np.transpose(points)], -1)


def smooth_line(points, closed=False):
    points = np.asarray(points, float)
    line = curve(points, 12, closed) if len(points) > 2 else points
    return resampled(np.concatenate([line, line[:1]]) if closed else line, 6)


def distance_to(line, points):
    from scipy.spatial import cKDTree

    return cKDTree(line, leafsize=64).query(points, eps=0.01)[0]


def oval(x, z, radius_x, radius_z=None):
    radii = np.array([radius_x, radius_z or radius_x])
    return lambda points: (np.linalg.norm((points - (x, z)) / radii, axis=-1) - 1) * radii.min()


def pond(x, z, radius_x, radius_z=None, seed=0, lobes=0.11):
    """An oval whose edge bulges and bites in, so that no two ponds of one map share an outline."""
    dice = np.random.default_rng(seed)
    waves = [(k, dice.uniform(0.4, 1) * lobes / k ** 0.5, dice.uniform(0, 2 * np.pi)) for k in (2, 3, 4, 6)]
    radii = np.array([radius_x, radius_z or radius_x])

    def distance(points):
        offset = (points - (x, z)) / radii
        heading = np.arctan2(offset[..., 1], offset[..., 0])
        reach = 1 + sum(size * np.sin(k * heading + phase) for k, size, phase in waves)
        return (np.linalg.norm(offset, axis=-1) - reach) * radii.min()

    return distance


def block(x, z, width, depth, rounding=30):
    def distance(points):
        beyond = np.abs(points - (x, z)) - (width / 2 - rounding, depth / 2 - rounding)
        return np.linalg.norm(np.maximum(beyond, 0), axis=-1) + np.minimum(beyond.max(-1), 0) - rounding

    return distance


def ribbon(width, *through):
    """A band along a curve: a river, a ridge, a runway."""
    return lambda points: distance_to(smooth_line(through), points) - width / 2


def region(*outline):
    """The inside of a closed curve. Let it reach well beyond the map for a coast."""
    def distance(points):
        line = smooth_line(outline, closed=True)
        inside = np.zeros(points.shape[:-1], bool)
        corners = resampled(line, 48)
        for (ax, az), (bx, bz) in zip(corners, corners[1:]):
            if az != bz:
                crosses = (az > points[..., 1]) != (bz > points[..., 1])
                inside ^= crosses & (points[..., 0] < ax + (bx - ax) * (points[..., 1] - az) / (bz - az))
        return distance_to(resampled(corners, 6), points) * np.where(inside, -1, 1)

    return distance
