"""Flyers come down off the moor onto the river and follow it to the HQ; walkers have to keep crossing it."""

from levelkit import *
from levels._lands import OCCUPIED_MOOR

level = Level(OCCUPIED_MOOR, WIDE, hq=(1250, -290), squad=(950, -540), camera=(600, -200))
RIVER = [(-2048, 420), (-1400, 330), (-800, 80), (-200, 230), (400, 60), (1000, 60), (1500, 130), (2300, 330)]
level.road((-2048, -560), (-1600, -540), (-1200, -330), (-1100, 300), (-800, 760), (-400, 830), (-150, 650), (-120, 200),
           (-40, -300), (180, -400), (300, 200), (520, 640), (900, 600), (1000, 0), (1100, -230))
level.trail((-1300, 1448), (-600, 1150), (90, 850), (110, 500), *RIVER[4:6])
# Where the camera starts, no turret stands up under the wave bar or the hero cards, on a wide or a square screen: the
# build point that covers the inner loop's bend stands south of it, since west of the loop there is no ground between
# the road and the cards, and the one west of the moor road stands far enough out for its turret to stay out of sight.
level.towers((-1380, -130), (-920, -280), (-790, 380), (-1150, 700), (70, -575), (100, -50), (320, -710), (100, 480),
             (500, -270), (700, 265), (790, -230), (1230, 330), (1384, -15))

level.water(ribbon(230, *RIVER))
level.landmark("crashed_saucer", 80, 1020, turn=20)
level.plaza(oval(80, 1000, 360, 260))
level.prop("pylon", (-400, 1050), (560, 1080))
level.prop("radar_dish", (1400, 900))
# Clusters on the moor south of the river, which the start view looks down on.
for pocket in (oval(700, -830, 200, 110), oval(1120, -880, 170, 100), oval(-350, -800, 180, 100), oval(120, -1030, 170, 90)):
    level.thicket(pocket, "dead_tree_b crag_c crystal crag_b crag_b crystal")
