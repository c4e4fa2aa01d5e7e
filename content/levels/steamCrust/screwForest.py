"""A long spiral screws inward to the HQ; towers between its turns reach two of them at once."""

from levelkit import *
from levels._lands import MEADOW

level = Level(MEADOW, SMALL, hq=(-100, 0), squad=(100, 450), camera=(-160, 150))
# It comes in from the side, clear of the interface, after doubling back below the picture; it stays in sight from
# there to the HQ.
level.road((1024, -1080), (300, -1080), (60, -890), (300, -690), (600, -740), (880, -610), (900, -100), (880, 300),
           (560, 520), (150, 640), (-300, 650), (-610, 520), (-655, 150), (-600, -200), (-400, -300), (0, -300),
           (250, -200), (270, 100), (100, 280), (-250, 285), (-345, 150), (-330, -60))
level.towers((-200, -900), (300, -890), (650, -900), (620, 260), (-350, 445), (-50, 445), (250, 440), (-480, 190),
             (-470, -130))

level.landmark("giant_screw", 700, 1030)
level.water(oval(-1000, -1380, 480, 330))
level.grove(ribbon(260, (-950, 700), (-700, 1230), (200, 1330)))
