"""One long S under the lighthouse. Two pulse cannons drop in by themselves if the HQ is badly hurt."""

from levelkit import *
from levels._lands import BEACH

level = Level(BEACH, SMALL, hq=(300, -760), squad=(60, -540), camera=(0, -390))
level.road((-1024, 980), (-830, 1092), (-640, 980), (-220, 1020), (200, 880), (330, 540), (20, 460), (-400, 370),
           (-470, 20), (-300, -260), (120, -280), (325, -335), (322, -545))
# The squad lands between the two build points next to it, not on either. The road's last leg runs down the middle
# between the build point west of it and the spare pulse cannon east of it, so that the cannon drops in well inside a
# square screen: a tap on anything near the edge of the picture brings it toward the middle, and would leave the road's
# entrance under the hero cards for the waves to come. That is why every build point stands well inside the start
# camera's picture too. The kink at the far west, out of sight, gives the road back the length the last leg lost.
level.towers((-300, 1160), (90, 640), (-20, -190), (-110, -520), (257, -50), (163, -472), (-420, -480), (490, -200))
level.tower((-20, -790), "energyDeploy_handHold", "pulseCannon")
level.tower((475, -492), "energyDeploy_handHoldB", "pulseCannon")

level.water(region((330, 1900), (400, 1250), (600, 850), (610, 380), (700, -80), (1000, -330), (1700, -400),
                   (1700, 1900)), oval(-950, -1250, 560, 520))
level.island(oval(770, 560, 210, 190))
level.landmark("lighthouse", 770, 540)
level.prop("rowboat", (-560, -830), turn=60)
level.prop("parasol", (-330, -1000))
level.grove(oval(-830, 560, 190, 230))
