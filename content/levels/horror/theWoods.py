"""One road that loops over itself, so the towers at the crossing get two shots at everything."""

from levelkit import *
from levels._lands import WOODS

# The start view takes in the whole loop, its crossing too, with the HQ above where the battle's messages show. The road
# comes down into it at the top left, where no button lies over its enemies, and the loop's north side stays just inside
# the top edge rather than leaving the picture and coming back under the wave bar. The bends far in the north-east, out
# of sight, give back the length that the turn to the west costs.
level = Level(WOODS, SMALL, hq=(430, -760), squad=(150, -480), camera=(154, -420))
level.road((1024, 1000), (760, 1150), (480, 980), (260, 820), (-200, 420), (-130, 0), (-400, -230), (-600, 20),
           (-500, 300), (-60, 290), (330, 230), (560, -80), (480, -420))
level.towers((-318, 152), (-240, 615), (230, 510), (55, -120), (330, -130), (-130, -330), (478, 800), (720, -330),
             (-650, 460))

level.landmark("haunted_cabin", -420, 930, turn=-15)
level.water(oval(-480, -830, 330, 250))
level.grove(oval(-780, 1100, 300, 330))
level.grove(oval(820, 480, 200, 260))
