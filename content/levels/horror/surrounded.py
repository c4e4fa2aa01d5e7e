"""The HQ stands in the middle of a stone ring, and roads wind in on it from three sides."""

from levelkit import *
from levels._lands import MOOR

level = Level(MOOR, SMALL, hq=(0, -40), squad=(0, -250), hq_turret_level=2, camera=(-154, 180))
level.road((420, 1448), (420, 1130), (100, 980), (-470, 990), (-560, 660), (-280, 480), (0, 380))
level.road((1024, 530), (760, 540), (560, 370), (690, 20), (640, -380), (390, -430), (230, -230))
level.road((420, -1448), (400, -1120), (120, -900), (-330, -900), (-635, -620), (-595, -200), (-340, -90))
level.towers((-150, 590), (400, 670), (230, 330), (-300, 250), (400, 60), (560, -640), (-330, -230), (-190, -690),
             (230, -640), (-600, 30))

level.landmark("stone_circle", -700, 1130, scale=0.9)
level.prop("crag_b", *circuit(720, -900, 150, 130, 4))
level.water(oval(-1010, 300, 200, 300))
# Thickets in the pockets between the roads, so that the ground between them is a place too.
for pocket in (oval(-180, 770, 180, 80), oval(400, 580, 150, 120), oval(30, -470, 170, 110), oval(-540, -520, 110, 110),
               oval(-330, -560, 90, 80)):
    level.grove(pocket, "crag_c crag_b crag_b dead_tree_c thorn_bush stump eye_plant")
# And on the moor further out, beyond the heroes' ways between the roads.
for pocket in (oval(-800, -900, 150, 100), oval(800, 300, 100, 80), oval(-800, 700, 120, 90)):
    level.thicket(pocket, "crag_c crag_b dead_tree_c thorn_bush crag_b eye_plant")
# Between the roads, where the heroes walk, only what they step over.
for pocket in (oval(480, -260, 100, 80), oval(-200, -450, 120, 80), oval(150, -390, 90, 60), oval(-560, 330, 110, 80)):
    level.thicket(pocket, "crag_a crag_a toadstools thorn_bush bones skull", underfoot=True)
