"""A single build point, with the road wound all the way round it. What stands there has to change with the waves."""

from levelkit import *
from levels._lands import MOOR

level = Level(MOOR, SMALL, hq=(370, -800), squad=(60, -620), camera=(0, -470))
# The road comes up into the view between the hero cards and the messages, and winds off the top of it round the pad.
level.road((-457, -1448), (-457, -1180), (-460, -1020), (-450, -960), (-590, -560), (-280, -400), (130, -260),
           (330, 60), (170, 370), (-210, 370), (-340, 60), (-130, -240), (260, -380), (470, -600))
level.tower((0, -140))

level.plaza(oval(0, -10, 150, 150))
level.landmark("budget_billboard", 80, 900)
level.water(oval(-680, 700, 260, 330), oval(-560, -810, 330, 150))
level.hill(oval(1080, 500, 380, 700), height=100)
# Thickets round the loop, so that the moor between the roads is a place too.
for pocket in (oval(780, -160, 150, 120), oval(-820, -80, 150, 120), oval(780, 320, 150, 120),
               oval(-820, 320, 150, 120), oval(380, 720, 150, 120), oval(-340, 720, 150, 120), oval(20, -1120, 150, 110)):
    level.grove(pocket, "crag_c crag_b crag_b dead_tree_c thorn_bush stump eye_plant")
# And on the moor beside the HQ and in the west, which the start view looks down on.
for pocket in (oval(700, -430, 130, 100), oval(660, -980, 130, 80), oval(-700, -300, 120, 90)):
    level.thicket(pocket, "dead_tree_a crag_c crag_b thorn_bush crag_b stump")
