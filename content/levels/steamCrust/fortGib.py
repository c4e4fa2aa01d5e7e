"""Three columns march out of the fort and through its wall abreast, so no one spot covers them all."""

from levelkit import *
from levels._lands import BEACH

level = Level(BEACH, LARGE, hq=(0, -1480), squad=(0, -1020), camera=(-361, -1000))
FLANK = [(-950, 2172), (-950, 1700), (-950, 1150), (-1020, 620), (-780, 300), (-1000, -120), (-880, -650), (-450, -1100)]
level.road((330, 1400), (230, 1230), (0, 1050), (0, 620), (-200, 280), (-610, 30), (-680, -150), (-450, -650), (-150, -1050))
level.road(*FLANK)
level.road((950, 2172), (950, 1700), (950, 1150), (1020, 620), (780, 240), (1150, -200), (850, -700), (330, -1150))
level.towers((230, 620), (760, 620), (430, 130), (735, -610), (455, -650), (1000, -760), (520, -1180))
level.towers((-230, 620), (-760, 620), (-450, 400), (-1200, 250), (-300, -520), (-60, -700), (-720, -1250), (100, 250))

level.plaza(block(0, 1550, 2500, 1200))
level.landmark("fort_keep", -250, 1620, scale=1.25)
level.wall("fort_wall", (-1480, 930), (1500, 930))
level.prop("fort_tower", *[(x, 930) for x in (-1130, -790, -180, 180, 790, 1130)])
level.prop("barrel", (520, 1650), (590, 1600), (-640, 1300))
level.prop("crate", (640, 1720), (-700, 1380), (1200, 1400))
level.water(oval(-1500, -1800, 700, 750), oval(1500, -1800, 700, 750))
