"""A shape is a heap of coloured triangles. It never changes: every method returns a new one."""

import numpy as np

from kit.regions import as_region
from kit.space import UP, euler_matrix, shortest_turn, unit, vector

# The columns of a corner. TINT multiplies the colour and survives painting: it is what keeps bevels bright.
POSITION, NORMAL, COLOUR, UV = slice(0, 3), slice(3, 6), slice(6, 10), slice(10, 12)
TINT, GLOW, COLUMNS = 12, 13, 14


def rgba(colour):
    """Four floats from "#rrggbb", "#rrggbbaa" or three or four floats."""
    if isinstance(colour, str):
        colour = [byte / 255 for byte in bytes.fromhex(colour.removeprefix("#"))]
    if len(colour) not in (3, 4):
        raise ValueError("a colour has three or four channels")
    return np.array([*colour, 1.0][:4])


def join(*shapes):
    """One shape from any number of shapes, and of lists or generators of them."""
    parts = [(shape if isinstance(shape, Shape) else join(*shape)).corners for shape in shapes]
    return Shape(np.concatenate(parts)) if parts else Shape()


class Shape:
    def __init__(self, corners=None):
        self.corners = np.empty((0, 3, COLUMNS)) if corners is None else corners

    def __add__(self, other):
        return join(self, other)

    def __len__(self):
        return len(self.corners)

    @property
    def positions(self):
        return self.corners[..., POSITION]

    @property
    def normals(self):
        return self.corners[..., NORMAL]

    def bounds(self):
        return self.positions.min((0, 1)), self.positions.max((0, 1))

    def face_normals(self):
        """Not normalised: each is twice as long as its triangle is large."""
        p = self.positions
        return np.cross(p[:, 1] - p[:, 0], p[:, 2] - p[:, 0])

    def replaced(self, columns, values, triangles=slice(None)):
        corners = self.corners.copy()
        corners[triangles, :, columns] = values
        return Shape(corners)

    # Placing

    def at(self, x=0, y=0, z=0):
        """Moves by three numbers, or by one point."""
        return self.replaced(POSITION, self.positions + (x if np.ndim(x) else (x, y, z)))

    def turn(self, x=0, y=0, z=0, about=(0, 0, 0)):
        """Positive x tips the front down, positive y turns it right, positive z lifts the right side."""
        return self.at(-vector(about)).transform(euler_matrix(x, y, z)).at(about)

    def aim(self, direction, axis=UP):
        """Turns the shape's own axis, by default the one that cylinders and lathes stand on, toward a direction."""
        return self.transform(shortest_turn(axis, direction))

    def scale(self, x, y=None, z=None):
        return self.transform(np.diag(vector(x if y is None else (x, y, z))))

    def transform(self, matrix):
        corners = self.corners.copy()
        corners[..., POSITION] = self.positions @ matrix.T
        corners[..., NORMAL] = unit(self.normals @ np.linalg.inv(matrix))
        return Shape(corners[:, ::-1] if np.linalg.det(matrix) < 0 else corners)

    # Repeating

    def flip(self):
        """The left twin of a right-hand part."""
        return self.scale(-1, 1, 1)

    def mirror(self):
        """The part and its twin."""
        return self + self.flip()

    def row(self, count, x=0, y=0, z=0):
        """Copies a step apart, centred on the original."""
        return join(self.at(vector((x, y, z)) * (index - (count - 1) / 2)) for index in range(count))

    def around(self, count, axis="y", start=0):
        """Copies spread evenly round an axis through the origin."""
        return join(self.turn(**{axis: start + 360 * index / count}) for index in range(count))

    def on(self, points):
        """A copy at each point."""
        return join(self.at(point) for point in points)

    # Sticking things on

    def surface(self, direction, through=None):
        """The outermost point and its normal on the line along a direction through a point, or the middle."""
        direction = unit(direction)
        through = np.mean(self.bounds(), 0) if through is None else vector(through)
        offsets = self.positions - through
        weights = np.cross(np.roll(offsets, -1, 1), np.roll(offsets, -2, 1)) @ direction
        crossed = np.flatnonzero((weights.min(1) > -1e-6) & (weights.sum(1) > 1e-6))
        if not len(crossed):
            raise ValueError(f"the line through {through.round(1)} misses the shape")
        weights = weights[crossed] / weights[crossed].sum(1, keepdims=True)
        hits = np.einsum("tc,tcv->tv", weights, self.corners[crossed])
        hit = hits[(hits[:, POSITION] @ direction).argmax()]
        return hit[POSITION], unit(hit[NORMAL])

    def project(self, points, direction):
        """Where points land on the side of the shape that faces a direction: a line for a mouth or a seam to follow."""
        return [self.surface(direction, point)[0] for point in points]

    def studs(self, part, directions, centre=None):
        """Copies of an upright part that stand on the surface, one in each direction from a centre: spots, spines."""
        return join(part.aim(normal).at(point) for point, normal in (self.surface(way, centre) for way in directions))

    # Deforming

    def warp(self, function):
        """Moves every point to `function(x, y, z)`, which gets and returns arrays. Normals follow."""
        def moved(points):
            return np.stack(np.broadcast_arrays(*function(*np.moveaxis(points, -1, 0))), -1)

        positions = moved(self.positions)
        dx, dy, dz = (moved(self.positions + step) - positions for step in np.eye(3) * 1e-3)
        n = self.normals
        normals = n[..., :1] * np.cross(dy, dz) + n[..., 1:2] * np.cross(dz, dx) + n[..., 2:] * np.cross(dx, dy)
        return self.replaced(POSITION, positions).replaced(NORMAL, unit(normals))

    def taper(self, end, axis="y"):
        """Narrows toward the far end of an axis, where the other two are scaled by `end` (one factor or a pair)."""
        along = "xyz".index(axis)
        low, high = (corner[along] for corner in self.bounds())
        factors = np.insert(np.zeros(2) + end, along, 1)
        return self.warp(lambda *p: [value * (1 + (factor - 1) * (p[along] - low) / (high - low))
                                     for value, factor in zip(p, factors)])

    def bend(self, degrees):
        """Curls an upright shape forward, by so much at its top."""
        radius = self.bounds()[1][1] / np.radians(degrees)
        return self.warp(lambda x, y, z: (x, (radius - z) * np.sin(y / radius),
                                          radius - (radius - z) * np.cos(y / radius)))

    def noisy(self, amount, size=None, seed=0):
        """Lumpy: points move by about `amount`, in lumps about `size` across."""
        size = size or np.ptp(self.bounds(), axis=0).max() / 2.5
        random = np.random.RandomState(seed)
        waves = unit(random.normal(size=(6, 3))) * random.uniform(2.5, 5.5, (6, 1)) / size
        phases, pushes = random.uniform(0, 7, 6), unit(random.normal(size=(6, 3))) * amount * 0.6

        def push(*p):
            points = np.stack(p, -1)
            return np.moveaxis(points + np.sin(points @ waves.T + phases) @ pushes, -1, 0)

        return self.warp(push)

    def faceted(self):
        return self.replaced(NORMAL, unit(self.face_normals())[:, None])

    def inside_out(self):
        return Shape(self.replaced(NORMAL, -self.normals).corners[:, ::-1])

    def two_sided(self, inner_colour=None):
        """Adds the back of an open surface."""
        return self + (self.paint(inner_colour) if inner_colour else self).inside_out()

    def refine(self, length):
        """Divides triangles until no edge is longer than `length`, for bending or for finer shading."""
        done, corners = [], self.corners
        while len(corners):
            edges = np.linalg.norm(np.roll(corners[..., POSITION], -1, 1) - corners[..., POSITION], axis=-1)
            long = edges.max(1) > length
            done.append(corners[~long])
            a, b, c = _starting_at(corners[long], edges[long].argmax(1))
            corners = np.concatenate([np.stack([a, (a + b) / 2, c], 1), np.stack([(a + b) / 2, b, c], 1)])
        return join(map(Shape, done))

    def cut(self, where):
        """Removes what lies in a region, and leaves the cut open."""
        shape, inside = self._divided(where)
        return Shape(shape.corners[~inside])

    # Colouring

    def paint(self, colour, where=None):
        """Recolours all of the shape, or with a crisp edge what lies in a region."""
        shape, inside = self._divided(where)
        return shape.replaced(COLOUR, rgba(colour), inside)

    def glow(self, colour=None, where=None):
        """Makes the shape, or what lies in a region, unlit."""
        shape, inside = self._divided(where)
        shape = shape.replaced(GLOW, 1, inside)
        return shape.replaced(COLOUR, rgba(colour), inside) if colour else shape

    def fade(self, colour, start, end, along=UP):
        """Blends toward a colour: not at all at the distance `start` along a direction, wholly at `end`."""
        share = np.clip((self.positions @ unit(along) - start) / (end - start), 0, 1)[..., None]
        return self.replaced(COLOUR, self.corners[..., COLOUR] * (1 - share) + rgba(colour) * share)

    def mapped(self, function):
        """Gives texture coordinates: `function(x, y, z)` returns (u, v), with v running down the picture."""
        return self.replaced(UV, np.stack(np.broadcast_arrays(*function(*np.moveaxis(self.positions, -1, 0))), -1))

    def _divided(self, where):
        """The shape with the triangles that straddle the region's edge split along it, and which lie inside.

        A border divides every triangle that it crosses, also where the region's edge does not run (a plane of a
        band crosses the whole shape), so a triangle whose pieces all fall on one side is kept whole."""
        if where is None:
            return self, slice(None)
        region, corners, origins = as_region(where), self.corners, np.arange(len(self))
        for field in region.borders(self.positions):
            corners, origins = _split(corners, origins, field(corners[..., POSITION]))
        inside = region.contains(corners[..., POSITION].mean(1))
        pieces_inside = np.bincount(origins, inside, len(self))
        whole = (pieces_inside == 0) | (pieces_inside == np.bincount(origins, minlength=len(self)))
        kept = ~whole[origins]
        return (Shape(np.concatenate([self.corners[whole], corners[kept]])),
                np.concatenate([pieces_inside[whole] > 0, inside[kept]]))


def _starting_at(per_corner, first):
    rows = np.arange(len(per_corner))
    return [per_corner[rows, (first + step) % 3] for step in range(3)]


def _split(corners, origins, values):
    """Splits the triangles across which the values change sign, along their zero line. `origins` numbers each
    triangle, and each piece keeps the number of the triangle that it came from."""
    crossed = (values.max(1) > 1e-6) & (values.min(1) < -1e-6)
    positive = values[crossed] > 0
    lone = (positive ^ (positive.sum(1, keepdims=True) == 2)).argmax(1)
    a, b, c = _starting_at(corners[crossed], lone)
    va, vb, vc = _starting_at(values[crossed][..., None], lone)
    ab, ac = a + (b - a) * va / (va - vb), a + (c - a) * va / (va - vc)
    pieces = np.concatenate([np.stack(piece, 1) for piece in ((a, ab, ac), (ab, b, c), (ab, c, ac))])
    has_area = np.linalg.norm(Shape(pieces).face_normals(), axis=-1) > 1e-7
    return (np.concatenate([corners[~crossed], pieces[has_area]]),
            np.concatenate([origins[~crossed], np.tile(origins[crossed], 3)[has_area]]))
