"""The road forks round the crag that the ship found, so a tower on one side cannot help the other."""

from levelkit import *
from levels._lands import HEADLAND

level = Level(HEADLAND, SMALL, hq=(-430, -690), squad=(60, -600), camera=(-154, -360))
ABOVE, BELOW = [(-150, 1448), (-150, 1130), (0, 880)], [(30, -330), (330, -520), (330, -830), (-20, -900)]
level.road(*ABOVE, (-380, 720), (-610, 380), (-560, -10), (-280, -230), *BELOW)
level.road(*ABOVE, (420, 840), (980, 520), (1020, 60), (740, -110), (230, -280), *BELOW)
level.towers((-390, 930), (230, 1020), (-420, 130), (-730, 660), (400, -75), (820, -300), (-30, -120), (-190, -430),
             (150, -710), (465, -385))

level.hill(oval(0, 380, 370, 330), height=85)
# On the crag's far half: from the start the wave button would cover it on the near one, whose rim is all that the
# view shows of the top.
level.landmark("shipwreck", 0, 470, turn=20)
level.hill(oval(-1050, 1250, 480, 380), oval(1000, 1350, 520, 330), height=120)
level.water(region((1600, -250), (900, -420), (660, -820), (420, -1220), (-100, -1450), (0, -2000), (1600, -2000)))
