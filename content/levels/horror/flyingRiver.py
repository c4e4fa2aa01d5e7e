"""Flyers follow the river straight to the HQ; walkers have to keep crossing it."""

from levelkit import *
from levels._lands import OCCUPIED_MOOR

level = Level(OCCUPIED_MOOR, WIDE, hq=(1400, -560), squad=(1000, -560), camera=(556, -200))
RIVER = [(-2048, 420), (-1400, 330), (-800, 80), (-200, 230), (400, 60), (1000, 60), (1500, 130), (2300, 330)]
level.road((-2048, -560), (-1600, -540), (-1200, -330), (-1100, 300), (-850, 720), (-480, 620), (-400, 0), (-180, -430),
           (180, -400), (300, 200), (520, 640), (900, 600), (1000, 0), (1130, -300))
level.trail(*RIVER[:6])
level.towers((-1380, -130), (-920, -280), (-760, 470), (-1300, 650), (-620, -230), (-30, -190), (-200, 560), (100, 480),
             (500, -270), (700, 400), (790, -230), (1230, 430), (1380, -170))

level.water(ribbon(230, *RIVER))
level.landmark("crashed_saucer", 80, 1020, turn=20)
level.plaza(oval(80, 1000, 360, 260))
level.prop("pylon", (-400, 1050), (560, 1080))
level.prop("radar_dish", (1400, 900))
