"""One road runs round the rim of a clearing from the far corner, the other comes in from the east the other way round,
and they cross on the last stretch to the HQ."""

from levelkit import *
from levels._lands import WOODS

level = Level(WOODS, SMALL, hq=(0, -895), squad=(0, -330), camera=(-80, -550))
# The east road comes in through the right-hand edge of the view, below the wave bar.
level.road((1024, -250), (780, -200), (580, -120), (330, -380), (-120, -560), (-330, -740))
level.road((1024, 1060), (650, 1040), (230, 900), (-230, 730), (-560, 400), (-590, -30), (-330, -380), (120, -560),
           (330, -740))
level.towers((0, 1030), (0, 590), (570, -360), (-370, 330), (230, -220), (-360, -170), (420, -620), (-510, -470),
             (620, 720), (-620, 720))

level.landmark("wishing_well", 0, 90, scale=0.85)
level.clearing(oval(0, 120, 560, 600))
level.cover(oval(0, 120, 480, 520))
for side in (-1, 1):
    level.grove(ribbon(300, (side * 950, 700), (side * 950, -300), (side * 700, -1200)))
