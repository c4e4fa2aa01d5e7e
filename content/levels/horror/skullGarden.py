"""Two walks through a formal garden, one for each kind of resistance, share only the towers on the middle beds."""

from levelkit import *
from levels._lands import GARDEN

# The squad lands on the lawn below the HQ, clear of the notices that open at the top in the middle.
level = Level(GARDEN, WIDE, hq=(1340, -40), squad=(1000, -420), camera=(740, -480), zoom=0.15)
# The HQ stands below the wave bar, so the north walk keeps above the view, swings out east beyond it and comes back in
# to it from the right-hand edge, between the pause button and the HQ's.
level.road((-2048, 380), (-1650, 380), (-1280, 420), (-1100, 800), (-750, 820), (-560, 620), (-200, 600), (20, 760),
           (400, 820), (620, 580), (1000, 560), (1500, 600), (1900, 520), (1900, -80), (1600, -180))
# The south walk comes in by the garden's south gate. It enters the view straight up its bottom edge, in the narrow gap
# that the battle screen leaves between the hero cards and the message panel, then steps east so that the arch stands
# whole above the panel and clear of the cards. It winds west round the lower beds out of sight, climbs between the
# middle beds beyond the view and runs east below the north walk, above the view, until it turns down into the picture
# between the hero cards and BRING IT!, passes east of the skull and winds back to the HQ.
level.road((411, -1448), (357, -1160), (450, -1070), (470, -1000), (100, -850), (-330, -780), (-600, -540),
           (-590, -200), (-575, 150), (-470, 400), (-150, 440), (200, 420), (380, 230), (460, 0), (400, -300),
           (520, -560), (700, -330), (1000, -270))
# The beds of the north walk and their counterparts on the south walk, then the middle beds that both walks pass.
level.towers((-920, 600), (-920, -400), (220, 600), (260, -180), (-330, 860), (-370, -420), (800, 640), (800, -470))
level.towers((-1380, 100), (-430, -100), (720, -130), (-760, 100))

level.landmark("giant_skull", 180, 60, scale=0.85)
level.water(oval(-1020, 100, 170, 190))
level.wall("iron_fence", (-1540, 1100), (1540, 1100), post="lantern_post")
level.wall("iron_fence", (-1540, -900), (1540, -900), post="lantern_post")
level.prop("eye_plant", *circuit(-1020, 100, 215, 240, 6))
# Overgrown corners of the lawns, so that the garden's open ground is a place too.
for bed in (oval(1280, -680, 150, 120), oval(960, -760, 110, 80), oval(-1320, -680, 150, 120),
            oval(-1320, -320, 150, 110), oval(1280, 880, 150, 110)):
    level.grove(bed, "thorn_bush thorn_bush eye_plant crag_b dead_tree_c skull toadstools")
