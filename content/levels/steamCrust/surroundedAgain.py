"""There are no roads, only eight wandering tracks that close in from every side of an island."""

from levelkit import *
from levels._lands import BEACH

level = Level(BEACH, LARGE, hq=(0, 0), squad=(0, -380), hq_turret_level=3)
level.trail((-300, 2172), (-350, 1700), (250, 1400), (-300, 1000), (150, 650))
level.trail((1536, 1700), (1100, 1550), (650, 1300), (950, 850), (500, 750), (380, 330))
level.trail((1536, 200), (1200, 450), (1000, -100), (720, 260), (520, -60))
level.trail((1536, -1500), (1100, -1450), (1050, -850), (600, -1050), (650, -550), (330, -380))
level.trail((350, -2172), (380, -1750), (-250, -1450), (250, -1050), (-130, -680))
level.trail((-1536, -1650), (-1100, -1550), (-600, -1300), (-950, -850), (-480, -760), (-400, -350))
level.trail((-1536, -250), (-1200, -480), (-1000, 100), (-720, -260), (-520, 60))
level.trail((-1536, 1500), (-1100, 1450), (-1050, 850), (-600, 1080), (-680, 560), (-330, 380))
level.towers(*circuit(0, 0, 470, 520, 8, start=20), *circuit(0, 0, 800, 900, 8, start=-8))

level.landmark("signpost", 640, 1620)
level.water(oval(-900, 2150, 420, 330), oval(1600, -700, 260, 380), oval(-1620, 600, 260, 420),
            oval(-450, -2150, 480, 300))
