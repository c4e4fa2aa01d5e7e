"""Two dead sharks circle the bones of the first, and the road winds through the middle of their circuit."""

from levelkit import *
from levels._lands import BONE_YARD

level = Level(BONE_YARD, WIDE, hq=(-70, -620), squad=(0, -330), hq_turret_level=3, music="music_boss", camera=(-639, -450), zoom=0.1)
WEST = [(-2048, 900), (-1600, 880), (-1100, 700), (-1190, 230), (-1120, -230), (-760, -130), (-620, 280), (-280, 330),
        (-250, -130), (-180, -380)]
level.road(*WEST)
level.road((2048, 900), (1600, 880), (1250, 700), (1330, 230), (1260, -230), (900, -160), (910, 300), (700, 350),
           (660, -100), (520, -270), (300, -330), (180, -380))
level.shark_circuit(0, 30, 1100, 600)
level.towers((-1000, -30), (-1010, 250), (-450, 540), (-950, -420), (1090, -20), (1120, 260), (450, 540), (950, -420))
level.towers((-400, -80), (-540, -350), (-1400, 1000), (300, -150), (450, -520), (1492, 470))
level.tower((0, -120))

level.landmark("shark_skeleton", 0, 900, scale=1.2)
level.water(oval(0, 1300, 1000, 330), oval(-1500, -1050, 620, 380), oval(1500, -1050, 620, 380))

# Below the fighting, on either side of the HQ: a ring of old graves, and a dead tree with its bones, each on moss.
GRAVES = circuit(-770, -780, 125, 95, 6, start=15)
for (x, z), model, turn in zip(GRAVES, ("tombstone_a", "grave_cross", "tombstone_b", "tombstone_a", "grave_cross",
                                        "tombstone_b"), (10, -25, 40, 170, 200, 150)):
    level.prop(model, (x, z), turn=turn)
level.prop("skull", (-770, -780), turn=30)
level.prop("candles", (-720, -820), (-830, -750))
level.prop("dead_tree_c", (790, -770), turn=60, scale=1.35)
level.prop("bones", (860, -830), (720, -820), turn=-40)
level.prop("skull", (840, -700), turn=-20, scale=0.8)
level.cover(oval(-770, -780, 300, 230), oval(800, -770, 280, 220), oval(0, 380, 240, 160))
# Bones and spires in the flat ground beside the HQ and between the roads, so that the bone yard is a place too.
for pocket in (oval(440, -720, 150, 120), oval(-440, -680, 150, 120), oval(-160, -1160, 150, 120),
               oval(640, -1160, 150, 120), oval(-880, 240, 70, 56), oval(880, 240, 70, 56), oval(-1160, -640, 150, 120),
               oval(1080, -680, 140, 110)):
    level.grove(pocket, "spire_b crag_c crag_b ribcage tooth_b bones crag_b")
# And on the west flank, between the pool and the graves and below them.
for pocket in (oval(-1180, -660, 160, 100), oval(-560, -960, 170, 90), oval(-300, -900, 110, 70)):
    level.thicket(pocket, "spire_b crag_c crag_b ribcage tooth_b bones crag_b")
