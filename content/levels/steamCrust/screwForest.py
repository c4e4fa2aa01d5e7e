"""A long spiral screws inward to the HQ; towers between its turns reach two of them at once."""

from levelkit import *
from levels._lands import MEADOW

level = Level(MEADOW, SMALL, hq=(10, -60), squad=(-20, 300), camera=(-58, 150))
level.road((1024, -1000), (560, -1020), (0, -1040), (-520, -860), (-740, -300), (-730, 400), (-430, 880), (100, 950),
           (570, 680), (700, 100), (560, -440), (100, -640), (-310, -470), (-340, -150))
level.towers((-250, -760), (330, -780), (-520, -230), (-550, 120), (-380, 520), (30, 700), (400, 480), (480, 10),
             (330, -270), (510, -540))

level.landmark("giant_screw", 700, 1030)
level.water(oval(-1000, -1380, 480, 330))
level.grove(ribbon(260, (-950, 700), (-700, 1230), (200, 1330)))
