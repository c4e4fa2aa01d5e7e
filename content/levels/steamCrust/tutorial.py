"""The beachhead: one lazy road from the dunes down to the company's portal."""

# The lessons move the camera from the practice tower to the first build point and then to the spare tower, and every
# wave comes in while it stands there. Seen from each of those places the road comes into the picture down the left of
# the top edge, between the hero cards and the buttons that call a wave and show it, and no build point reaches under
# the cards or the buttons in the corners.

from levelkit import *
from levels._lands import BEACH

level = Level(BEACH, SMALL, hq=(-330, -780), squad=(-20, -700), camera=(0, 60), zoom=0.15)
level.road((-330, 1448), (-330, 1150), (-370, 930), (-360, 760), (-400, 440), (-160, 400), (280, 430), (470, 160),
           (260, -130), (-100, -230))

# The practice tower drops in while the camera still stands where the hero's walk to node A left it, held at the top
# of its bounds: there the tower's drop and label have to show left of the wave and cash bar, on a square screen too.
# Further south, the camera that then frames the tower would put the HQ under the message panel.
level.tower((30, 190), "tutorialTower_B", "gatling")
# The HQ stands far enough south that the cameras which frame the first and the last wave leave it wholly below the
# picture rather than half under the message panel, and the start camera looks far enough north to show the drag hint
# whole.
level.tower((-220, 590), "deploy_A")
level.tower((130, 620), "deploy_B")
level.tower((-560, 330), "deploy_C")
level.tower((420, 660), "deploy_D")
# An endless run calls only the two tutorialTower tags, so all its other build points share this one. The camera
# frames it for the last wave and for an endless run's first, so it stands high enough in the S that the bend where
# the enemies come down is in the middle of the picture, below the notice of an unlock at the top. The others keep to the right of the road's top, clear of the hero cards, and off the lower
# right, where the buttons stand; the one in the bend stays inside it, since east of the road the right edge of a wide
# screen would cut it in half.
level.tower((-250, 240), "tutorialTower_A", "gatling")
for place in ((-150, 1150), (-100, 850), (600, 420), (310, 170), (40, -470)):
    level.tower(place, "tutorialTower_A")
level.node("A", 150, -170)
level.node("B", 200, 90)

level.water(region((1500, 900), (900, 650), (720, 100), (680, -500), (330, -960), (-300, -1180), (-1000, -1080),
                   (-1500, -1400), (-1200, -2200), (1600, -2200)))
level.hill(oval(-1100, 1350, 500, 380), oval(-1080, 500, 260, 420))
level.landmark("rift_portal", -700, -130, turn=-25)
level.wall("sandbags", (-560, -1020), (-400, -1080), (-240, -1070), length=160)
level.prop("parasol", (330, -700))
level.prop("rowboat", (590, -520), turn=40)
