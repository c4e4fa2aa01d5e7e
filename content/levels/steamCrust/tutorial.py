"""The beachhead: one lazy road from the dunes down to the company's portal."""

from levelkit import *
from levels._lands import BEACH

level = Level(BEACH, SMALL, hq=(-330, -520), squad=(-20, -640), camera=(0, 0), zoom=0.15)
level.road((330, 1448), (330, 1080), (60, 860), (-380, 760), (-480, 440), (-160, 400), (280, 430), (470, 160),
           (260, -130), (-100, -230))

level.tower((110, 260), "tutorialTower_B", "gatling")
level.tower((-220, 590), "deploy_A")
level.tower((130, 620), "deploy_B")
level.tower((-560, 330), "deploy_C")
level.tower((330, -310), "deploy_D")
# An endless run calls only the two tutorialTower tags, so all its other build points share this one. The camera
# frames it for the last wave, so it stands high enough in the S that the bend where that wave comes down is in the
# middle of the picture.
level.tower((-250, 150), "tutorialTower_A", "gatling")
for place in ((150, 1060), (-150, 980), (520, 480), (190, -60), (-620, 700)):
    level.tower(place, "tutorialTower_A")
level.node("A", 150, -170)
level.node("B", 280, 160)

level.water(region((1500, 900), (900, 650), (720, 100), (680, -500), (330, -960), (-300, -1180), (-1000, -1080),
                   (-1500, -1400), (-1200, -2200), (1600, -2200)))
level.hill(oval(-1000, 1300, 620, 420), oval(-1080, 500, 260, 420))
level.landmark("rift_portal", -700, -130, turn=-25)
level.wall("sandbags", (-560, -800), (-400, -860), (-240, -850), length=160)
level.prop("parasol", (330, -700))
level.prop("rowboat", (590, -520), turn=40)
