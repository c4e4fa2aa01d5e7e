"""Three roots of road twist out of the thicket and knot together one by one."""

from levelkit import *
from levels._lands import THICKET

level = Level(THICKET, LARGE, hq=(150, -1450), squad=(-60, -1000), camera=(222, -1100), zoom=0.1)
TRUNK = [(-80, -330), (380, -520), (520, -900), (330, -1150)]
KNOT = [(-330, 480), (-520, 130), (-400, -200)]
level.road((-800, 2172), (-800, 1750), (-1020, 1350), (-760, 1020), (-420, 860), *KNOT, *TRUNK)
level.road((700, 2172), (700, 1750), (900, 1350), (600, 980), (180, 900), (-100, 700), *KNOT, *TRUNK)
level.road((1536, 450), (1200, 430), (900, 180), (560, 320), (200, 230), (40, -60), *TRUNK)
level.towers((-760, 1330), (-620, 720), (620, 1300), (330, 720), (-150, 920), (-220, 220), (-200, -100), (-330, -470),
             (220, -90), (600, 90), (960, 420), (230, -720), (700, -645), (-90, -620), (690, -1130))

level.landmark("face_tree", -60, 1480, scale=1.15)
level.water(oval(-950, -950, 380, 420), oval(1150, -300, 220, 170))
