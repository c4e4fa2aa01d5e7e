"""The processional way is itself a cog. Two processions go round it, one each way, and its teeth shelter the towers;
the east procession leaves the cog after its second tooth and comes down past the east pool."""

from levelkit import *
from levels._lands import SACRED_GROUND

level = Level(SACRED_GROUND, LARGE, hq=(0, -1390), squad=(-380, -1250), camera=(-306, -900))


def on_cog(radius, heading):
    return circuit(0, 330, radius, radius * 1.1, 1, start=heading)[0]


TOOTH = ((770, -16), (1030, -10), (1030, 10), (770, 16))
NORTH = [(0, 2172), (0, 1750), (30, 1420)]
FULL = [*NORTH, *[on_cog(radius, tooth + turn) for tooth in (38, 90, 142) for radius, turn in TOOTH], (30, -750),
        (0, -1100)]
# Seen from the HQ the battle screen's wave bar covers the top right of the view, so the east procession comes in
# through the right-hand edge below it.
EAST = [*NORTH, *[on_cog(radius, 38 + turn) for radius, turn in TOOTH],
        *[on_cog(radius, 90 + turn) for radius, turn in TOOTH[:3]],
        (1180, -100), (1210, -620), (830, -870), (330, -1060)]
level.road(*EAST)
level.road(*mirrored(FULL))
for side in (-1, 1):
    for radius, heading in ((850, 38), (850, 90), (970, 64), (590, 64)):
        level.tower(on_cog(radius, side * heading))
    level.tower((side * 200, -900))
# The east procession leaves the cog before the notch where the west one's build point stands, so the east build point
# stands lower, below the wave bar.
level.towers(on_cog(970, -116), (870, -475))
level.towers(on_cog(850, -142), on_cog(590, -100), (700, -705), (420, -700), on_cog(700, 180))

level.plaza(oval(0, 330, 440, 480))
level.landmark("cog_temple", 0, 280, scale=1.3)
level.prop("pillar", *circuit(0, 330, 420, 460, 8, start=22))
level.water(oval(-1150, -1300, 420, 380), oval(1150, -1300, 420, 380))
