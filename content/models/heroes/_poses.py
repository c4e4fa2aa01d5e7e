"""The soldiers' clips. A pose says where the hands are, and the arms are solved to reach them."""

import functools
import math
from dataclasses import dataclass

import numpy as np
from kit.clip import MOVE, TURN
from kit.space import euler_matrix, matrix_of, unit, vector

from models.heroes._body import FOREARM, UPPER_ARM

IDLE_SECONDS, STRIDE_SECONDS = 2.4, 0.56


@dataclass(frozen=True)
class Hold:
    """`grip` is the right hand, from the point between the shoulders, with x in half shoulder widths."""
    grip: tuple
    aim: tuple = (0, 0, 0)
    twist: float = 0
    #: Likewise the left hand. Without a place of its own it is on the weapon.
    left: tuple = None
    left_aim: tuple = (0, 0, 0)
    #: Where on the weapon, from its grip.
    foregrip: tuple = (-1, 0, 15)


ON_HIP = {"left": (-1.05, -21, 3), "left_aim": (0, 40, 0)}
CARRY = Hold((0.55, -19.5, 17), (-12, -58, 0), twist=10)
CARRY_PISTOL = Hold((0.75, -15, 20), (-20, -52, 0), twist=-6, **ON_HIP)
CARRY_TUBE = Hold((0.3, -27, 20), (-14, -66, 0), twist=6, foregrip=(1, 7, 19))
AIM = Hold((0.5, -11, 17), twist=34)
AIM_PISTOL = Hold((0.7, -6, 32), twist=-26, **ON_HIP)
AIM_SNIPER = Hold((0.62, -2, 17), twist=40)
AIM_MORTAR = Hold((0.6, -19, 18), (-24, 0, 0), twist=34)
AIM_TUBE = Hold((1.25, -1, 12), (-4, 0, 0), twist=8, left=(-0.1, -8, 21))
REPAIR = Hold((1.45, -22, 4), (38, 12, 0), twist=28, left=(-0.35, -7, 33))


def _euler_of(matrix):
    return np.degrees([math.atan2(matrix[1, 2] * -1, math.hypot(matrix[1, 0], matrix[1, 1])),
                       math.atan2(matrix[0, 2], matrix[2, 2]), math.atan2(matrix[1, 0], matrix[1, 1])])


def _bone(direction, hinge):
    """The rotation of a bone that hangs down at rest and bends about its x axis."""
    return np.stack([hinge, -direction, np.cross(hinge, -direction)], -1)


def _reach(shoulder, hand, side):
    """The rotations of upper arm and forearm, and how far the shoulder must come along for a hand out of reach."""
    toward = unit(hand - shoulder)
    span = min(np.linalg.norm(hand - shoulder), UPPER_ARM + FOREARM - 0.5)
    along = (UPPER_ARM ** 2 - FOREARM ** 2 + span ** 2) / (2 * span)
    elbow_hint = vector((side * 0.9, -1, -0.5))
    outward = unit(elbow_hint - toward * (elbow_hint @ toward))
    elbow = toward * along + outward * math.sqrt(max(UPPER_ARM ** 2 - along ** 2, 0))
    hinge = np.cross(toward, outward)
    return _bone(unit(elbow), hinge), _bone(unit(toward * span - elbow), hinge), hand - shoulder - toward * span


class Animator:
    def __init__(self, model, soldier, skeleton):
        self.model, self.soldier, self.bones = model, soldier, skeleton

    def add_clips(self):
        for suffix, carry in (("", CARRY), ("Pistol", CARRY_PISTOL), ("_tube", CARRY_TUBE)):
            self._idle("idle" + suffix, carry)
            self._run("run" + suffix, carry)
        self._shoot("shoot", AIM, 0.25, kick=3, climb=3)
        self._shoot("shootPistol", AIM_PISTOL, 0.3, kick=4, climb=20)
        self._shoot("shootSniper", AIM_SNIPER, 0.6, kick=7, climb=7)
        self._shoot("shootMortar", AIM_MORTAR, 0.6, kick=8, climb=10)
        self._shoot("shoot_tube", AIM_TUBE, 0.6, kick=7, climb=8)
        self._repair()
        self._fly()
        self._knocked_out()

    def _idle(self, name, hold):
        bones = self.bones
        clip = self.model.clip(name, IDLE_SECONDS).sway(bones.torso, y=0.7).swing(bones.torso, x=1.5, phase=0.1)
        clip.swing(bones.neck, y=9, phase=0.5).swing(bones.neck, x=2, cycles=2)
        clip.pose(bones.thighs, y=12, z=7, mirror=True).pose(bones.shins, z=-7, mirror=True)
        self._hold(clip, hold, lambda t: ((0, 0.8 * math.sin(t * math.tau - 0.6), 0), 1.5 * math.sin(t * math.tau)))

    def _run(self, name, hold):
        bones = self.bones
        clip = self.model.clip(name, STRIDE_SECONDS).sway([bones.torso, bones.pelvis], y=2.2, cycles=2, phase=0.75)
        clip.pose(bones.torso, x=11).swing(bones.torso, y=-7, z=2).pose(bones.neck, x=-8).swing(bones.pelvis, y=7)
        clip.pose(bones.thighs, x=-12).swing(bones.thighs, x=44, lag=0.5)
        clip.pose(bones.shins, x=42).swing(bones.shins, x=40, lag=0.5, phase=-0.2)
        self._hold(clip, hold, lambda t: ((1.5 * math.sin(t * math.tau), -2 * math.cos(2 * t * math.tau - 0.7), 4), 0))

    def _braced(self, name, seconds):
        bones = self.bones
        clip = self.model.clip(name, seconds).pose([bones.torso, bones.pelvis],
                                                   move=(0, -2, 0)).pose(bones.pelvis, y=18)
        clip.pose(bones.thighs[0], x=-26, y=-24, z=-12).pose(bones.shins[0], x=26, z=10)
        return clip.pose(bones.thighs[1], x=4, y=16, z=12).pose(bones.shins[1], x=12, z=-10)

    def _shoot(self, name, hold, seconds, kick, climb):
        """Each shot restarts the clip, so it opens with the recoil and ends in the steady aim."""
        def jolt(t):
            return np.interp(t, (0, 0.1, 0.45, 1), (0.6, 1, 0.25, 0))

        clip = self._braced(name, seconds).add(self.bones.torso, TURN, lambda t: (5, 0, 0) - jolt(t) * (kick, 0, 0))
        self._hold(clip, hold, lambda t: ((0, -2, -kick * jolt(t)), -climb * jolt(t)))

    def _repair(self):
        clip = self._braced("repair", 0.8).pose(self.bones.torso,
                                                x=6).swing(self.bones.torso, y=3).pose(self.bones.neck, z=8)
        self._hold(clip, REPAIR, lambda t: ((0, -2 + 0.6 * math.sin(3 * t * math.tau), 0), 0))

    def _fly(self):
        bones = self.bones
        self.model.clip("jetpack", 0.9).pose(bones.thighs,
                                             x=14).pose(bones.shins, x=38).swing(bones.shins, x=12, lag=0.5)

    def _knocked_out(self):
        """Down on both knees and slumped, head lolling, the weapon hanging muzzle down: the hero of a dead-hero
        panel."""
        bones, drop = self.bones, self.soldier.hip * 0.42
        clip = self.model.clip("knockedOut", IDLE_SECONDS).pose([bones.torso, bones.pelvis], move=(0, -drop, 0))
        clip.pose(bones.torso, x=14, z=7).swing(bones.torso, z=2.5).pose(bones.neck, x=24, z=-18)
        clip.swing(bones.neck, y=12, z=4, phase=0.3)
        clip.pose(bones.thighs[0], x=-14, y=-8, z=-8).pose(bones.shins[0], x=96)
        clip.pose(bones.thighs[1], x=-6, y=10, z=9).pose(bones.shins[1], x=90)
        self._hold(clip, CARRY, lambda t: ((0, -8, -3), 34))

    def _hold(self, clip, hold, drift):
        """`drift(t)` gives an offset for both hands and a further pitch for the weapon."""
        bones = self.bones
        clip.pose(bones.torso, y=hold.twist).pose(bones.neck, y=-hold.twist)
        solve = functools.cache(lambda t: self._solve_arms(clip, hold, t, *drift(t)))
        channels = [(arm, MOVE) for arm in bones.arms] + [(joint, TURN)
                                                          for joint in bones.arms + bones.forearms + bones.gloves]
        for key in channels:
            clip.add(*key, lambda times, key=key: np.array([solve(t)[key] for t in times[:, 0]]))

    def _solve_arms(self, clip, hold, time, offset, pitch):
        bones, shoulder = self.bones, self.soldier.shoulder

        def place(hand):
            # A deep chest pushes the hands forward.
            return vector(hand) * (shoulder[0], 1, 1) + (0, shoulder[1], self.soldier.depth - 10.5) + offset

        weapon = euler_matrix(hold.aim[0] + pitch, *hold.aim[1:])
        right = place(hold.grip), weapon
        left = (place(hold.left),
                euler_matrix(*hold.left_aim)) if hold.left else (right[0] + weapon @ hold.foregrip, weapon)

        position, rotation, _ = (values[0] for values in clip.sample(bones.torso, [time]))
        to_torso = matrix_of(rotation).T
        waist = bones.torso.parent.position + position
        motions = {}
        for side, (hand, facing), arm, forearm, glove in zip((-1, 1), (left, right), bones.arms, bones.forearms,
                                                             bones.gloves):
            upper, lower, shrug = _reach(arm.local_rest()[0], to_torso @ (hand - waist), side)
            motions[arm, MOVE] = shrug
            for joint, local in ((arm, upper), (forearm, upper.T @ lower), (glove, lower.T @ to_torso @ facing)):
                motions[joint, TURN] = _euler_of(matrix_of(joint.local_rest()[1]).T @ local)
        return motions
