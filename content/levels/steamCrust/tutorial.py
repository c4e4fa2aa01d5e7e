"""The beachhead: one lazy road from the dunes down to the company's portal."""

# The lessons move the camera from the practice tower to the first build point and then to the spare tower, and every
# wave comes in while it stands there. Seen from each of those places the road comes into the picture down the left of
# the top edge, between the hero cards and the buttons that call a wave and show it, and no build point, nor a turret
# built on one, reaches under the cards or the buttons in the corners.

from levelkit import *
from levels._lands import BEACH

level = Level(BEACH, SMALL, hq=(-330, -715), squad=(-20, -700), camera=(-100, 260), zoom=0.15)
# The road's top leg comes down far enough in from the left that on a square screen the fish of the second wave, the
# first that the hero cards are up for, walk it clear of them. The last wave's camera stands south-west of the one that
# frames the first build point, so the middle leg runs low, dipping where the second build point stands north of it,
# for the build points there to keep their turrets below the wave bar in that picture too; and the east bend stays in
# it, where a bend out past the right edge would bring the enemies back in under the fast-forward button.
level.road((-240, 1448), (-240, 1150), (-280, 930), (-270, 760), (-310, 440), (-160, 370), (150, 350), (280, 395),
           (410, 150), (260, -130), (-100, -230))

# The practice tower drops in while the camera still stands where the hero's walk to node A left it, held at the top
# of its bounds: there the tower's drop and label have to show left of the wave and cash bar, on a square screen too.
# Further south, the camera that then frames the tower would put the HQ under the message panel.
level.tower((30, 160), "tutorialTower_B", "gatling")
# The HQ stands far enough south that the cameras which frame the first and the last wave leave it below the picture,
# its pad's rim at most, left of the message panel rather than under it. The start camera stands over the drag hint, so
# that a first short look round leaves it whole in the picture, and no further north, where the camera that an endless
# run glides to from there would leave the build point at the top under the wave bar. The first build point stands well
# east of the road's top leg: the camera that frames it stays there while the button that calls the next wave comes up,
# and on a square screen that button would stand on the road's edge where it comes in at the top, and no further east,
# where a turret on it would stand up under the wave bar when the last wave is framed nearer. The second and the fourth
# keep east of it, as far apart as the spacing of build points asks, the fourth far enough west for a square screen not
# to cut it when that camera is nearer.
level.tower((-140, 565), "deploy_A")
level.tower((130, 500), "deploy_B")
level.tower((-510, 360), "deploy_C")
level.tower((408, 490), "deploy_D")
# An endless run calls only the two tutorialTower tags, so all its other build points share this one. The camera
# frames it for the last wave and for an endless run's first, so it stands high enough in the S that the bend where
# the enemies come down is in the middle of the picture, below the notice of an unlock at the top. The others keep
# clear of the hero cards and off the lower right, where the buttons stand: the one west of the road's top leg far
# enough in from the cards for a turret on it, the one east of the bend out past the right edge of a square screen,
# and the southern one low enough for its turret to stay below the message panel of the last wave.
level.tower((-250, 240), "tutorialTower_A", "gatling")
for place in ((-80, 1160), (-115, 880), (620, 220), (-510, 690), (40, -545)):
    level.tower(place, "tutorialTower_A")
# Where the hero is sent, the camera stops as soon as the spot is in the picture, and stands further north the further
# north the spot lies: far enough south that the HQ's pad stays above the message's corner, and near enough to the
# practice tower that the camera which then frames the tower leaves him above the message. He repairs the tower from
# beside it rather than below it, for the camera that frames the first build point to leave him above the message too,
# and no further north, where the tower's camera would put the label over him under the wave bar.
level.node("A", 150, -185)
level.node("B", 190, 150)

level.water(region((1500, 900), (900, 650), (720, 100), (680, -500), (330, -960), (-300, -1180), (-1000, -1080),
                   (-1500, -1400), (-1200, -2200), (1600, -2200)))
level.hill(oval(-1100, 1350, 500, 380), oval(-1080, 500, 260, 420))
level.landmark("rift_portal", -700, -130, turn=-25)
level.wall("sandbags", (-560, -1020), (-400, -1080), (-240, -1070), length=160)
level.prop("parasol", (330, -700))
level.prop("rowboat", (590, -520), turn=40)
