"""What the walking bombs of all worlds share."""

from kit import *
from palette import *


def spark(size):
    return (join(spike((0, 0, 0), way * size, size * 0.3, GOLD, 3) for way in scatter(8)).glow()
            + ball(size * 0.42, WHITE).glow())


def running_legs(m, colour, boots):
    return m.pair("leg", (13, 30, 0), limb([(12, 32, 0), (14, 18, 4), (14, 5, 0)], [4, 3.4, 3], colour),
                  dome((8, 9, 14), boots, sides=8).at(14, 0, 5))


def runner_clips(m, body, legs, arms, sparks):
    m.clip("idle", 1).breathe(body, 0.06).pulse(sparks, 0.3, cycles=5)
    m.clip("move", 0.44).walk(legs, body, arms, stride=48, roll=8).pose(body, x=-6).pulse(sparks, 0.35, cycles=2)
    skip = m.clip("skip", 0.6).hop(body, 18).bounce(legs, 18).swing(legs, x=30, lag=0.5)
    skip.flap(arms, 40).pulse(sparks, 0.35, cycles=3)
