"""The last stand. The robots' highway cuts across both of the crabs' beach roads, and flyers take the short way."""

from levelkit import *
from levels._lands import OCCUPIED_BEACH

level = Level(OCCUPIED_BEACH, LARGE, hq=(-700, -1380), squad=(-400, -950), hq_turret_level=3, camera=(-417, -1350), zoom=0.15)
# The highway swings out east beyond the top of the screen and comes in from its east edge, below the pause button.
level.road((520, 1330), (520, 1130), (520, 900), (370, 720), (-300, 720), (-480, 540), (-480, 250), (-300, 70),
           (400, 70), (700, -100), (820, -420), (760, -880), (400, -930), (-100, -880), (-520, -860), (-700, -1000),
           (-700, -1100))
level.road((-1536, 1350), (-1150, 1300), (-700, 1130), (-200, 1020), (40, 600), (40, 0), (-200, -300), (-700, -260),
           (-1040, -520), (-1100, -1000), (-950, -1280))
level.road((1536, 600), (1250, 560), (1150, 250), (1200, -250), (1150, -800), (700, -1150), (200, -1170), (30, -1350),
           (-350, -1420))
level.trail((1536, -1500), (900, -1450), (300, -850), (-300, -1050))
level.towers((-190, 520), (260, 400), (-260, 170), (900, 450), (280, -160), (980, -300), (130, -395), (-500, -100),
             (-880, -640), (20, -1040), (-230, -1200), (550, -400), (950, -900), (-680, 400), (-380, 930),
             (200, -1400))

level.plaza(block(520, 1600, 1600, 820))
level.landmark("robot_dropship", 520, 1680, scale=1.3)
level.prop("server_rack", (-130, 1750), (-30, 1750), (1070, 1750), (1170, 1750))
level.prop("cubicle", (-60, 1420), (1080, 1400))
level.prop("radar_dish", (-560, 1700))
level.wall("barrier", (-270, 1200), (350, 1200))
level.wall("barrier", (690, 1200), (1310, 1200))
level.water(region((2200, -900), (1300, -1050), (700, -1450), (200, -1800), (-800, -1950), (-1200, -2800),
                   (2200, -2800)), oval(-1620, 330, 420, 520))
