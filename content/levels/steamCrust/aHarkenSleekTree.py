"""The kraken surfaces from pool to pool all round the HQ, while its subjects come by two long causeways."""

from levelkit import *
from levels._lands import LAGOON

level = Level(LAGOON, LARGE, hq=(0, -330), squad=(0, 60), hq_turret_level=3, music="music_boss", camera=(-167, -150), zoom=0.15)
# The west causeway comes into the picture at the top right of the hero cards and then stays in it, behind the cards on
# a square screen, to its turn east along the bottom: leaving the picture there, it would come back in under the cards
# or the message panel. A kink above the picture gives back the length that costs. The east causeway comes in from
# the right well below the pause button and turns north past the pool before it climbs, and its loop over the top
# stays in the picture, where a wave that came back in from above would walk in under the wave bar.
level.road((-1536, 1350), (-1300, 1120), (-1050, 1390), (-690, 1100), (-790, 620), (-900, 130), (-880, -450),
           (-720, -800), (-330, -760), (-160, -600))
level.road((1536, -1450), (1150, -1400), (800, -1130), (980, -600), (1060, 0), (1040, 250), (800, 330), (640, 340),
           (500, 370), (420, 560), (330, 650), (60, 520), (40, 100))
# Where the kraken comes up, and each pool's own size across and along the map. Heroes wade, and scenery keeps its
# distance, by a plain circle round each pool; the water shows an uneven shore about it, which reaches a little past
# the clearing in places.
POOLS = {"k_A": ((-400, 480), (205, 175)), "k_B": ((480, 90), (185, 205)), "k_C": ((-560, -250), (205, 180)),
         "k_D": ((470, -620), (205, 175)), "k_E": ((60, -1180), (185, 205)), "k_F": ((-200, 1030), (210, 180)),
         "k_G": ((-720, -1350), (190, 215))}
for seed, (name, (place, (across, along))) in enumerate(POOLS.items()):
    level.node(name, *place)
    level.water(oval(*place, 190), shore=pond(*place, across, along, seed=seed))
    level.clearing(oval(*place, 230))
# No turret stands up under the interface where the camera starts: the build points inside the causeways' northern
# bends stay low enough to keep clear of the wave bar, and those near the west causeway right of the hero cards.
level.towers((-680, 470), (-690, 130), (-670, -580), (-330, -600), (-300, 20), (230, 255), (760, 150), (785, -130),
             (200, -600), (330, -230), (-130, 250), (-480, -1115), (330, 960), (620, -1180))

# Above the middle, where the wave counter in the top right corner never hides it.
level.landmark("kraken_tree", 0, 1470, scale=1.2)
level.water(oval(450, 1750, 1150, 520), oval(-300, -2150, 1300, 380))
level.island(oval(0, 1450, 270, 210))
# Each pool has a shore of its own: a weed bed round one, weed on one side of another, bare rock or sand elsewhere.
level.cover(oval(-400, 560, 380, 300), oval(690, -650, 260, 200), oval(-880, -1420, 300, 240),
            oval(130, 1120, 230, 180))
