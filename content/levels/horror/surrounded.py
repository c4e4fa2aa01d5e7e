"""The HQ stands in the middle of a stone ring, and roads wind in on it from three sides."""

from levelkit import *
from levels._lands import MOOR

level = Level(MOOR, SMALL, hq=(0, -40), squad=(0, -250), hq_turret_level=2, camera=(-154, 180))
level.road((420, 1448), (450, 1140), (100, 980), (-470, 990), (-560, 660), (-300, 390), (0, 300))
level.road((1024, 530), (760, 550), (560, 370), (705, 80), (430, 0), (380, -150), (390, -430), (230, -230))
level.road((420, -1448), (400, -1120), (120, -900), (-330, -900), (-635, -620), (-595, -200), (-340, -90))
# The start view leaves little height between the buttons at the top and the battle's messages at the bottom. So the
# build points north of the HQ stand low enough for a built turret to stay under the top buttons, with the north road's
# last bend a little further south to make room for them, and those south of it far enough below the picture for theirs
# to stay below the messages. The east road turns back west into a square screen above the fast-forward button, where it
# used to come back by the HQ button; the build point that covered its dip there moves down by the south road.
level.towers((-150, 510), (400, 470), (170, 252), (-300, 226), (435, 170), (470, -800), (-266, -228), (-190, -730),
             (190, -765), (-600, 30))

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
