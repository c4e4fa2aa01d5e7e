"""The kraken surfaces from pool to pool all round the HQ, while its subjects come by two long causeways."""

from levelkit import *
from levels._lands import LAGOON

level = Level(LAGOON, LARGE, hq=(0, -330), squad=(0, 60), hq_turret_level=3, music="music_boss", camera=(-167, -150), zoom=0.15)
level.road((-1536, 1350), (-1150, 1330), (-700, 1100), (-820, 620), (-1080, 130), (-960, -450), (-720, -900),
           (-330, -850), (-160, -600))
level.road((1536, -1450), (1150, -1400), (800, -1130), (980, -600), (1060, 0), (820, 600), (380, 760), (60, 520),
           (40, 100))
# Where the kraken comes up, and each pool's own size across and along the map. Heroes wade, and scenery keeps its
# distance, by a plain circle round each pool; the water shows an uneven shore about it, which reaches a little past
# the clearing in places.
POOLS = {"k_A": ((-400, 480), (205, 175)), "k_B": ((520, 150), (185, 205)), "k_C": ((-560, -250), (205, 180)),
         "k_D": ((470, -620), (205, 175)), "k_E": ((60, -1180), (185, 205)), "k_F": ((-200, 1030), (210, 180)),
         "k_G": ((-720, -1350), (190, 215))}
for seed, (name, (place, (across, along))) in enumerate(POOLS.items()):
    level.node(name, *place)
    level.water(oval(*place, 190), shore=pond(*place, across, along, seed=seed))
    level.clearing(oval(*place, 230))
level.towers((-680, 470), (-715, 130), (-695, -610), (-330, -600), (-300, 80), (230, 380), (560, 440), (785, -130),
             (200, -600), (330, -230), (-130, 305), (-480, -1080), (330, 960), (620, -1180))

# Above the middle, where the wave counter in the top right corner never hides it.
level.landmark("kraken_tree", 0, 1470, scale=1.2)
level.water(oval(450, 1750, 1150, 520), oval(-300, -2150, 1300, 380))
level.island(oval(0, 1450, 270, 210))
# Each pool has a shore of its own: a weed bed round one, weed on one side of another, bare rock or sand elsewhere.
level.cover(oval(-400, 560, 380, 300), oval(690, -650, 260, 200), oval(-880, -1420, 300, 240),
            oval(130, 1120, 230, 180))
