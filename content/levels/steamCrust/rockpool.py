"""A wide reef where two roads stay far apart until the very end, and flyers cut across the pools between them."""

from levelkit import *
from levels._lands import REEF

level = Level(REEF, WIDE, hq=(1240, -80), squad=(950, 0), camera=(556, -350))
# The north road dips into the top left of the view, the one stretch of the top edge that no button lies over, then
# keeps out of sight round the top right corner to come in from the right just above the HQ, below the wave bar.
level.road((-2048, 780), (-1600, 800), (-1150, 980), (-650, 800), (-250, 560), (200, 780), (650, 900), (1150, 900),
           (1600, 860), (1800, 640), (1790, 260), (1460, 120))
# The south road runs along the beach below the view and comes up between the hero cards and where the battle's
# messages show. Its bend west lies out of sight there too, since on a square screen the cards cover the whole left edge
# of the view and a road that left it could only come back under them; the build points that covered the bend stand by
# the north road's far end and on the south road's climb instead. The flyers come round north of the view and drop in
# past the wave button.
level.road((-1700, -1448), (-1000, -1400), (-400, -1430), (38, -1390), (36, -1260), (22, -1100), (30, -900),
           (100, -620), (560, -780), (880, -520), (1030, -240))
level.trail((-2048, 120), (-1300, 300), (-900, 700), (-400, 880), (-120, 700), (-150, 330), (300, 130), (800, 30))
level.towers((-1150, 780), (-610, 600), (-220, 790), (40, 420), (660, 720), (-1360, 400), (-860, 720), (250, -930),
             (130, -400), (620, -540), (720, 140), (700, -200), (-110, 130), (1100, 180))

level.water(oval(-1150, 130, 520, 330), oval(200, 110, 270, 220), oval(-300, 1400, 700, 300),
            oval(1750, -1150, 700, 480), oval(-500, -1300, 700, 330))
level.island(oval(-1120, 110, 200, 170))
level.landmark("giant_clam", -1120, 110)
level.hill(oval(1900, 1150, 560, 480), height=110)
