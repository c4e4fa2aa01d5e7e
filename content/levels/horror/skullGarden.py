"""Two walks through a formal garden, one for each kind of resistance, share only the towers on the middle beds."""

from levelkit import *
from levels._lands import GARDEN

level = Level(GARDEN, WIDE, hq=(1340, -40), squad=(1000, 100), camera=(740, -480), zoom=0.15)
NORTH = [(-2048, 380), (-1650, 380), (-1280, 420), (-1100, 800), (-750, 820), (-560, 400), (-200, 330), (20, 760),
         (400, 820), (620, 420), (1000, 380)]
# The HQ stands below the wave bar, so the north walk swings out east beyond the view and comes back in to it from the
# right-hand edge, between the pause button and the HQ's.
level.road(*NORTH, (1500, 200))
# The south walk comes in by the garden's south gate. It enters the view straight up its bottom edge, in the gap that the
# battle screen leaves between the hero cards and the message panel, then steps east so that the arch stands whole
# above the panel and clear of the cards, square to the view, and winds west round the lower beds before it turns back
# along the old walk.
level.road((370, -1448), (370, -1180), (465, -1080), (470, -1000), (100, -850), (-350, -760), (-640, -520),
           *[(x, 200 - z) for x, z in NORTH if x >= -560])
for x, z in ((-920, 600), (220, 520), (-330, 620), (800, 640)):
    level.towers((x, z), (x, 200 - z))
level.towers((-1380, 100), (-432, 100), (720, -40), (-715, 100))

level.landmark("giant_skull", 180, 60, scale=0.85)
level.water(oval(-1020, 100, 170, 190))
level.wall("iron_fence", (-1540, 1100), (1540, 1100), post="lantern_post")
level.wall("iron_fence", (-1540, -900), (1540, -900), post="lantern_post")
level.prop("eye_plant", *circuit(-1020, 100, 215, 240, 6))
# Overgrown corners of the lawns, so that the garden's open ground is a place too.
for bed in (oval(1280, -680, 150, 120), oval(960, -760, 110, 80), oval(-1320, -680, 150, 120),
            oval(-1320, -320, 150, 110), oval(1280, 880, 150, 110)):
    level.grove(bed, "thorn_bush thorn_bush eye_plant crag_b dead_tree_c skull toadstools")
