"""The dead rise inside the fence as well as outside it. There is room for a great many towers, and money for them."""

from levelkit import *
from levels._lands import CEMETERY

level = Level(CEMETERY, LARGE, hq=(0, -1500), squad=(-330, -1150), camera=(-139, -1150))
AVENUE = [(0, -700), (0, -800), (0, -1150)]
level.road((0, 1330), (0, 1150), (200, 950), (700, 900), (880, 650), (700, 400), (0, 380), (-700, 360), (-880, 100),
           (-700, -150), (-550, -300), (-280, -420), (-60, -460), (80, -560), *AVENUE)
level.road((-1536, -100), (-1200, -100), (-800, -130), (-550, -300), (-280, -420), (-60, -460), (80, -560), *AVENUE)
level.road((1536, 1000), (1250, 950), (1250, -500), (1050, -750), (600, -850), (150, -950), (0, -1200))
level.towers((-600, 650), (-200, 650), (220, 620), (620, 600), (-600, 130), (-200, 100), (200, 100), (600, 100),
             (-250, -720), (180, -720), (-560, -600), (-350, -980), (520, -690), (330, -1120), (800, -1020),
             (-760, -330), (1060, 780), (-1050, 330))

level.landmark("mausoleum", 0, 1650, scale=1.15)
level.plaza(block(0, 1550, 760, 560))
level.wall("iron_fence", (-1320, 1320), (-440, 1320), post="lantern_post")
level.wall("iron_fence", (440, 1320), (1320, 1320), post="lantern_post")
for row, z in enumerate(range(-1300, -550, 190)):
    level.prop(("tombstone_a", "grave_cross", "tombstone_b")[row % 3], *[(x, z) for x in range(-1150, -550, 140)])
level.prop("tombstone_b", *[(x, 1080) for x in range(330, 950, 140)])
level.grove(oval(950, -1600, 420, 330), "tombstone_a tombstone_b grave_cross dead_tree_a")
