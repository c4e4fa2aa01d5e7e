"""The crabs taxi down the runway and back along the apron while the shark flies circuits overhead."""

from levelkit import *
from levels._lands import AIRFIELD
from palette import HAZARD, WARM_WHITE

#: The middle of the runway. It and the build points beside it lie beyond the top of the picture where the camera
#: starts, so that none of them is cut by the edge or stands under the wave bar.
RUNWAY = 720

level = Level(AIRFIELD, WIDE, hq=(-1150, -520), squad=(-720, -250), music="music_boss", camera=(-722, -377), zoom=0.1)
level.road((-2048, RUNWAY), (-1500, RUNWAY), (-700, RUNWAY), (100, RUNWAY), (900, RUNWAY), (1330, RUNWAY - 180),
           (1380, 60), (1000, -200), (400, -130), (-60, -380), (-620, -520))
level.trail((2048, -700), (1400, -650), (600, -600), (-200, -150), (-700, -280))
level.shark_circuit(-100, 60, 1150, 620)
level.towers((-1000, 380), (-480, 560), (40, 500), (600, 380), (1080, 260), (820, 10), (545, 50), (-230, -130),
             (395, -440), (-330, -680), (950, -420), (-800, 30))

level.plaza(block(-250, RUNWAY, 2900, 330), block(1050, -780, 700, 330))
for side in (-140, 140):
    level.stripe(HAZARD, 9, (-1650, RUNWAY + side), (1150, RUNWAY + side))
for offset in (-105, -70, 70, 105):
    level.stripe(WARM_WHITE, 18, (-1640, RUNWAY + offset), (-1500, RUNWAY + offset))
level.landmark("control_tower", -150, 1040)
level.landmark("biplane", 1060, -800, turn=35)
level.prop("biplane", (520, 1020), (880, 1050), turn=-30, scale=0.8)
level.prop("windsock", (-900, 930), (1620, 700))
level.water(region((-2600, -1000), (-1300, -1130), (-300, -1180), (700, -1350), (1200, -2000), (-2600, -2000)))
