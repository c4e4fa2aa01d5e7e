"""One road that loops over itself, so the towers at the crossing get two shots at everything."""

from levelkit import *
from levels._lands import WOODS

level = Level(WOODS, SMALL, hq=(430, -880), squad=(150, -480), camera=(154, -600), zoom=0.15)
level.road((1024, 1000), (640, 980), (260, 820), (10, 420), (-120, 0), (-400, -230), (-640, 20), (-500, 370),
           (-60, 340), (330, 230), (560, -80), (480, -470))
level.towers((-320, 170), (-170, 560), (270, 490), (55, -120), (330, -130), (-130, -330), (480, 760), (720, -330),
             (-680, 500))

level.landmark("haunted_cabin", -420, 930, turn=-15)
level.water(oval(-480, -830, 330, 250))
level.grove(oval(-780, 1100, 300, 330))
level.grove(oval(820, 480, 200, 260))
