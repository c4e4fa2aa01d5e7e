"""A wide reef where two roads stay far apart until the very end, and flyers cut across the pools between them."""

from levelkit import *
from levels._lands import REEF

level = Level(REEF, WIDE, hq=(1240, -80), squad=(950, 0), camera=(556, -350))
level.road((-2048, 780), (-1600, 800), (-1150, 980), (-650, 800), (-250, 560), (200, 780), (650, 900), (960, 560),
           (1020, 200))
# The south road comes up off the beach below the view, by a bend out of sight, between the hero cards and where the
# battle's messages show, and winds west before it turns back along the reef. The flyers come round north of the view
# and drop in past the wave button.
level.road((250, -1448), (60, -1250), (60, -900), (-300, -900), (-750, -560), (-350, -380), (100, -620), (560, -780),
           (880, -520), (1030, -240))
level.trail((-2048, 120), (-1300, 300), (-900, 700), (-400, 880), (-120, 700), (-150, 330), (300, 130), (800, 30))
level.towers((-1150, 780), (-610, 600), (-220, 790), (40, 420), (660, 720), (-1000, -800), (-680, -330), (-340, -590),
             (130, -400), (620, -540), (720, 260), (700, -200), (-120, 130), (1260, 380))

level.water(oval(-1150, 130, 520, 330), oval(200, 110, 270, 220), oval(-300, 1400, 700, 300),
            oval(1750, -1150, 700, 480), oval(-500, -1300, 700, 330))
level.island(oval(-1120, 110, 200, 170))
level.landmark("giant_clam", -1120, 110)
level.hill(oval(1900, 1150, 560, 480), height=110)
