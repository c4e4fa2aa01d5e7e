"""Two roads pick their way between the pits, and heroes have only the bridges to get from one to the other."""

from levelkit import *
from levels._lands import BADLANDS

level = Level(BADLANDS, LARGE, hq=(0, 1290), squad=(0, 1000), camera=(-83, 950), zoom=0.2)
level.road((-700, -2172), (-700, -1700), (-1000, -1200), (-760, -720), (-330, -420), (-420, 60), (-640, 120),
           (-590, 300), (-598, 480), (-560, 760), (-380, 1130))
# It keeps to the right edge of a square picture until it has passed the buttons there.
level.road((800, -2172), (800, -1700), (440, -1280), (620, -800), (1010, -400), (820, 80), (640, 170), (572, 255),
           (574, 360), (585, 470), (660, 760), (520, 960), (330, 1150))
level.towers((-760, -1180), (-480, -760), (-600, -220), (-150, -130), (-550, 540), (-360, 900), (-560, 1250),
             (700, -1230), (400, -900), (760, -330), (560, -10), (300, 560), (420, 820), (555, 1060), (-80, 980))

level.pit(oval(-110, -1330, 340, 480), oval(200, -480, 300, 250), oval(-160, 430, 230, 200), ribbon(210, (-1500, -100),
                                                                                                    (-1000, -40),
                                                                                                    (-620, 170),
                                                                                                    (-250, 380)),
          oval(1150, 750, 280, 420), ribbon(200, (1500, -1000), (1000, -800), (700, -560), (300, -480)))
level.landmark("gibbet_crane", 900, 1400, turn=-30)
level.hill(oval(-1300, 1800, 560, 520), height=120)
# Spires and bones on the flat ground between the pits, so that the badlands are a place too.
for pocket in (oval(-30, -740, 150, 120), oval(210, -140, 150, 120), oval(-350, 660, 130, 105), oval(810, 700, 115, 90),
               oval(-190, 140, 90, 72), oval(-750, -420, 88, 70), oval(-510, -1380, 150, 120)):
    level.grove(pocket, "spire_a crag_c crag_b crag_b ribcage bones tooth_a")
