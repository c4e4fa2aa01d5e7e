"""Animation. A clip is a sum of motions on top of the rest pose, each a function of the time from 0 to 1.

Every method takes one joint or several, and returns the clip. Across several joints, `lag` delays each by that share of
a cycle after the one before, and `mirror` gives left-hand joints the mirror image of the motion.
"""

import math

import numpy as np

from kit.space import compose, quaternion, vector

MOVE, TURN, SCALE = "translation", "rotation", "scale"


def _flattened(joints):
    return [joint for part in joints for joint in _flattened(part)] if isinstance(joints, (list, tuple)) else [joints]


def _sine(t):
    return np.sin(t * math.tau)


class Clip:
    def __init__(self, seconds):
        self.seconds = seconds
        self.motions = {}
        self.cycles = 1

    def add(self, joints, channel, function, cycles=1, phase=0.0, lag=0.0, mirror=False):
        """`function` maps a column of times, counted in cycles, to offsets: units, degrees or shares of the size."""
        self.cycles = max(self.cycles, cycles)
        for index, joint in enumerate(_flattened(joints)):
            signs = {MOVE: (-1, 1, 1), TURN: (1, -1, -1), SCALE: 1}[channel] if mirror and joint.position[0] < 0 else 1
            self.motions.setdefault((joint, channel), []).append(
                lambda t, shift=phase - lag * index, signs=signs: function(t * cycles + shift) * vector(signs))
        return self

    def sample(self, joint, times):
        """The joint's local positions, rotations and scales at some times."""
        t = np.asarray(times, float)[:, None]
        move, turn, scale = (sum((motion(t) for motion in self.motions.get((joint, channel), ())),
                                 np.zeros((len(t), 3))) for channel in (MOVE, TURN, SCALE))
        position, rotation = joint.local_rest()
        return position + move, compose(rotation, quaternion(turn)), 1 + scale

    # Motions

    def pose(self, joints, x=0, y=0, z=0, move=None, **options):
        """Holds a turn, and perhaps an offset, throughout."""
        if move is not None:
            self.add(joints, MOVE, lambda t: vector(move), **options)
        return self.add(joints, TURN, lambda t: vector((x, y, z)), **options)

    def swing(self, joints, x=0, y=0, z=0, **options):
        """Turns to and fro by so many degrees."""
        return self.add(joints, TURN, lambda t: _sine(t) * (x, y, z), **options)

    def sway(self, joints, x=0, y=0, z=0, **options):
        """Moves to and fro."""
        return self.add(joints, MOVE, lambda t: _sine(t) * (x, y, z), **options)

    def bounce(self, joints, height, **options):
        """Jumps up and lands hard, once a cycle."""
        return self.add(joints, MOVE, lambda t: np.abs(_sine(t / 2)) * (0, height, 0), **options)

    def spin(self, joints, x=0, y=0, z=0, **options):
        """Makes so many whole turns."""
        turns = max(abs(x), abs(y), abs(z))
        return self.add(joints, TURN, lambda t: t * 360 * vector((x, y, z)) / turns, cycles=turns, **options)

    def pulse(self, joints, amount, **options):
        """Swells and shrinks by a share of its size: one number, or one for each axis."""
        return self.add(joints, SCALE, lambda t: _sine(t) * vector(amount), **options)

    def squash(self, joints, amount, **options):
        """Stretches and squats, keeping its volume."""
        return self.pulse(joints, (-amount / 2, amount, -amount / 2), **options)

    def keys(self, joints, turn=None, move=None, scale=None, **options):
        """Eases from key to key. Each argument is {time: (x, y, z)}; one number stands for all three."""
        for channel, keys, rest in ((TURN, turn, 0), (MOVE, move, 0), (SCALE, scale, 1)):
            if keys:
                self.add(joints, channel, _eased(sorted(keys), [vector(keys[time]) - rest for time in sorted(keys)]),
                         **options)
        return self

    # Gaits

    def walk(self, legs, body=None, arms=(), stride=30, bob=3, roll=4, lift=0):
        """One stride of each leg of a pair, or of front and hind pairs, which step diagonally."""
        for index, pair in enumerate(legs if isinstance(legs[0], (list, tuple)) else [legs]):
            self.swing(pair, x=stride, lag=0.5, phase=index / 2)
            if lift:
                self.add(pair, MOVE, lambda t: np.maximum(_sine(t - 0.25), 0) * (0, lift, 0), lag=0.5, phase=index / 2)
        self.swing(arms, x=-stride * 0.8, lag=0.5)
        return self.sway(body, y=bob, cycles=2, phase=0.25).swing(body, z=roll, phase=0.25) if body else self

    def scuttle(self, pairs, body=None, reach=20, lift=16):
        """Pairs of legs that stick out sideways row along in two alternating sets."""
        for index, pair in enumerate(pairs):
            options = {"lag": 0.5, "phase": index / 2, "mirror": True}
            self.swing(pair, y=reach, **options)
            self.add(pair, TURN, lambda t: np.maximum(_sine(t - 0.25), 0) * (0, 0, lift), **options)
        return self.sway(body, y=1.5, cycles=2).swing(body, y=3) if body else self

    def ripple(self, chain, x=0, y=0, z=0, lag=0.15, **options):
        """A wave runs down a chain of joints: a tail, a tentacle."""
        return self.swing(chain, x, y, z, lag=lag, **options)

    def flap(self, wings, degrees=35, **options):
        return self.swing(wings, z=degrees, mirror=True, **options)

    def hop(self, body, height, squash=0.15, **options):
        self.add(body, SCALE, lambda t: -_sine(t + 0.25) * (-squash / 2, squash, -squash / 2), **options)
        return self.bounce(body, height, **options)

    def breathe(self, body, amount=0.03, **options):
        return self.squash(body, amount, **options)


def _eased(times, values):
    values = np.array(values)

    def function(t):
        t = t[:, 0]
        place = np.interp(np.where((t < 0) | (t > 1), t % 1, t), times, range(len(times)))
        before = place.astype(int)
        share = (place - before)[:, None]
        after = np.minimum(before + 1, len(times) - 1)
        return values[before] + (values[after] - values[before]) * share * share * (3 - 2 * share)

    return function
