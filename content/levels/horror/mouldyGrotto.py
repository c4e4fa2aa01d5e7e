"""A cramped cave with two short tunnels and few places to build: every tower has to be a big one."""

from levelkit import *
from levels._lands import GROTTO

level = Level(GROTTO, SMALL, hq=(-380, -760), squad=(-40, -480), hq_turret_level=2, camera=(0, -800), zoom=0.1)
LAST_BEND = [(60, -10), (-330, 40), (-520, -200), (-480, -480)]
level.road((-520, 1448), (-520, 1080), (-400, 740), (-20, 600), (300, 420), (310, 100), *LAST_BEND)
level.road((1024, -760), (700, -760), (380, -720), (330, -440), (330, -190), *LAST_BEND)
level.towers((80, 260), (-250, 480), (-360, -300), (180, -515), (540, -510), (130, -790))

level.hill(oval(-1130, 350, 430, 800), oval(1130, 400, 380, 750), oval(150, -1560, 1100, 400), height=125)
level.water(oval(380, 1060, 480, 300), oval(-900, -1050, 260, 220))
level.island(oval(380, 960, 210, 150))
level.landmark("giant_mushroom", 380, 960)
# Mushrooms and crystals on the flat ground between the HQ and the southern hill, which the start view looks down on.
for pocket in (oval(120, -1020, 230, 100), oval(570, -1020, 200, 100), oval(-130, -1090, 120, 70)):
    level.thicket(pocket, "mushroom_a crystal crag_b mushroom_b toadstools crystal crag_a")
