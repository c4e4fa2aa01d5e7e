"""The boiler has boiled over. The road crosses its lava four times, and there is room for towers only at the bends."""

from levelkit import *
from levels._lands import CINDER_COAST

level = Level(CINDER_COAST, SMALL, hq=(-480, -870), squad=(-230, -560), camera=(-100, -560))
level.road((-1024, 900), (-640, 880), (-200, 700), (330, 700), (620, 470), (400, 290), (-280, 290), (-430, 30),
           (-340, -360), (80, -390), (520, -480), (460, -830), (20, -930))
level.towers((400, 460), (-420, 600), (-560, 330), (-170, -220), (-540, -430), (340, -630), (560, -300), (-200, -720),
             (740, 720), (285, -250))

level.water(ribbon(190, (60, 1000), (60, 700), (110, 300), (20, -100), (110, -550), (160, -1000), (330, -1700)),
            oval(950, -1250, 420, 330))
level.island(oval(60, 1080, 260, 170))
level.landmark("coffee_boiler", 60, 1040, scale=0.92)
