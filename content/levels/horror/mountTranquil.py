"""The pilgrims' road comes down from the idol in hairpins, and flyers simply fall off the mountain."""

from levelkit import *
from levels._lands import MOUNTAIN

level = Level(MOUNTAIN, LARGE, hq=(-650, -1450), squad=(-330, -1100), camera=(-361, -1120))
level.road((1536, 1250), (1100, 1230), (400, 1080), (-400, 1060), (-880, 850), (-760, 520), (-100, 450), (600, 380),
           (940, 100), (700, -90), (0, -100), (-680, -90), (-930, -330), (-860, -650), (-480, -820), (200, -800),
           (560, -1050), (380, -1350), (-150, -1450))
level.trail((-200, 2172), (-1100, 1300), (-1100, 150), (-300, -600), (-520, -1100))
level.towers((-620, 780), (-150, 760), (450, 720), (-380, 180), (150, 130), (660, 90), (-560, -655), (-130, -680),
             (350, -680), (250, -1100), (0, -1260), (740, -800), (1120, -100), (-1050, 560))

level.hill(oval(0, 2000, 1500, 720), oval(-1550, 300, 380, 1100), oval(1600, -700, 450, 900), height=110)
level.hill(oval(0, 2330, 1100, 520), height=100)
level.landmark("cult_idol", 0, 1560, scale=1.1)
level.water(oval(950, -1850, 560, 330))
# Crags, spires and crystals in the flat ground between the hairpins, so that the mountainside is a place too.
for pocket in (oval(730, -500, 145, 115), oval(90, -500, 100, 80), oval(930, -1060, 150, 120),
               oval(-750, -1020, 90, 75), oval(-710, 180, 150, 120), oval(730, 820, 150, 120), oval(130, 740, 140, 110),
               oval(-110, 60, 125, 100), oval(410, 140, 110, 90)):
    level.grove(pocket, "crag_c crag_b crag_b spire_b crystal pine_b candles")
