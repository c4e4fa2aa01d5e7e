"""A model: rigid shapes on a tree of named joints, and the clips that move them."""

import numpy as np

from kit.clip import Clip
from kit.shape import Shape, join
from kit.space import compose, inverse, matrix_of, quaternion, vector


class Joint:
    """A named part. Its pivot, its turn and its shapes are all given in the space of the model at rest."""

    def __init__(self, model, parent, name, at, turn, material, apart):
        self.model = model
        self.parent = parent
        self.name = name
        self.position = vector(at)
        self.rotation = quaternion(vector(turn))
        self.material = material
        self.apart = apart
        self.shape = Shape()

    def add(self, *shapes):
        self.shape = join(self.shape, *shapes)
        return self

    def joint(self, name, at=None, *shapes, **options):
        """A child; by default its pivot is this joint's."""
        return self.model.joint(name, self.position if at is None else at, *shapes, parent=self, **options)

    def pair(self, name, at, *shapes, **options):
        return self.model.pair(name, at, *shapes, parent=self, **options)

    def local_rest(self):
        """Position and rotation relative to the parent."""
        if self.parent is None:
            return self.position, self.rotation
        back = inverse(self.parent.rotation)
        return matrix_of(back) @ (self.position - self.parent.position), compose(back, self.rotation)

    def to_local(self, shape):
        return shape.at(-self.position).transform(matrix_of(inverse(self.rotation)))


class Model:
    def __init__(self, name=""):
        self.name = name
        self.joints = {}
        self.clips = {}
        #: Scales the finished model, joints and clips included.
        self.size = 1.0
        #: How strongly creases darken. 0 for effects and whatever else must keep its colours exactly.
        self.occlusion = 1.0
        #: Whether the model stands on y = 0, and so darkens toward its feet. False for flyers and held things.
        self.grounded = True

    def __getitem__(self, name):
        return self.joints[name]

    def add(self, *shapes):
        """Adds shapes that need no joint of their own; they go to a part named "mesh"."""
        return (self.joints.get("mesh") or self.joint("mesh")).add(*shapes)

    def joint(self, name, at=(0, 0, 0), *shapes, parent=None, turn=(0, 0, 0), material=None, apart=False):
        """`turn` orients the joint's axes and leaves its shapes where they are. `material` names a "mat_...". A joint
        that is `apart` neither takes nor casts occlusion: a rotor, or a part that is only shown when others are not."""
        if name in self.joints:
            raise ValueError(f"there is already a joint named {name}")
        self.joints[name] = Joint(self, parent, name, at, turn, material, apart)
        return self.joints[name].add(*shapes)

    def pair(self, name, at, *shapes, parent=None, turn=(0, 0, 0), **options):
        """The joints nameL and nameR, from the right-hand one. `parent` may itself be a pair."""
        left_parent, right_parent = parent if isinstance(parent, tuple) else (parent, parent)
        shape = join(*shapes)
        return (self.joint(name + "L", vector(at) * (-1, 1, 1), shape.flip(), parent=left_parent,
                           turn=vector(turn) * (1, -1, -1), **options),
                self.joint(name + "R", at, shape, parent=right_parent, turn=turn, **options))

    def clip(self, name, seconds):
        if name in self.clips:
            raise ValueError(f"there is already a clip named {name}")
        self.clips[name] = Clip(seconds)
        return self.clips[name]

    def placements(self, clip=None, time=0.0):
        """Each joint's (matrix, position) in model space, at rest or at a share of a clip's length."""
        placed = {None: (np.eye(3) * self.size, np.zeros(3))}
        for joint in self.joints.values():
            position, rotation, scale = (values[0] for values in self.clips.get(clip, Clip(1)).sample(joint, [time]))
            matrix, origin = placed[joint.parent]
            placed[joint] = (matrix @ matrix_of(rotation) * np.maximum(scale, 1e-4), origin + matrix @ position)
        return placed

    def shape(self, clip=None, time=0.0, without=()):
        """The whole model as one shape, at rest or posed, less the joints named in `without`."""
        if clip and clip not in self.clips:
            raise ValueError(f"{self.name} has no clip named {clip}")
        placed = self.placements(clip, time)
        return join(joint.to_local(joint.shape).transform(placed[joint][0]).at(placed[joint][1])
                    for joint in self.joints.values() if joint.name not in without)

    def hold(self, name, shape, clip=None, time=0.0):
        """A shape, given in the space of the joint `name`, placed where that joint is in a pose: a gun in a hand."""
        matrix, origin = self.placements(clip, time)[self[name]]
        return shape.transform(matrix / self.size).at(origin)
