"""No towers and an unarmed HQ. Two tunnels circle the drain and meet at one bridge, which the heroes have to hold."""

from levelkit import *
from levels._lands import SEWER

level = Level(SEWER, SMALL, hq=(0, -860), squad=(720, -1000), hq_turret="NONE", camera=(-38, -500))
BRIDGE = [(0, -130), (0, -400), (0, -680)]
# The west tunnel comes down clear of the hero cards. The east one comes in below the wave bar and keeps its length in
# a hairpin at the east edge, out of sight on a square screen and short of the top of a wide one: a turn north out of
# the top of the picture would bring it back in under the bar.
level.road((-1024, 1000), (-700, 960), (-520, 620), (-540, 250), (-330, 20), *BRIDGE)
level.road((1024, -130), (880, -150), (880, 140), (810, 250), (735, 150), (725, -60), (620, -150), (470, -40), (300, 60),
           *BRIDGE)

level.water(ribbon(210, (-1400, -260), (-600, -330), (0, -310), (600, -380), (1400, -560)), oval(-80, 480, 300, 260),
            ribbon(170, (-80, 480), (-80, 950)))
level.island(oval(-80, 1080, 280, 150))
level.landmark("drain_outfall", -80, 1000)
level.wall("pipe", (260, 1130), (1140, 1130))
level.wall("pipe", (-1180, -620), (-520, -620))
# Heaps of rubble and drums on the open ground off the squad's way to the bridge, so that the sewer is a place too.
for pocket in (oval(-660, -840, 150, 120), oval(-460, -1160, 150, 110), oval(500, -1160, 140, 100),
               oval(-820, -120, 150, 120), oval(100, 760, 140, 110), oval(-260, 760, 120, 100)):
    level.grove(pocket, "crag_c crag_b barrel tentacle crag_b barrel")
