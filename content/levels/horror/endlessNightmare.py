"""Everything crawls out from under the bed and round a knot of road that keeps returning to where it has been."""

from levelkit import *
from levels._lands import GROTTO

level = Level(GROTTO, LARGE, hq=(700, -1400), squad=(330, -1000), camera=(306, -1050))
LAST_LOOP = [(330, -150), (-250, -520), (-820, -420), (-980, -850), (-560, -1200), (-200, -850), (-130, -200),
             (250, 130), (820, 0), (1000, -500), (820, -1050)]
level.road((-430, 1450), (-560, 1230), (-950, 850), (-850, 330), (-380, 250), (100, 620), (480, 1000), (900, 820),
           (800, 380), *LAST_LOOP)
level.road((1536, 1400), (1200, 1300), (1080, 900), (800, 380), *LAST_LOOP)
level.trail((-1536, -50), (-900, -50), (-200, -50), (300, -550), (560, -1050))
level.towers((-680, 720), (-350, 500), (560, 720), (330, 400), (-130, 130), (720, -380), (130, -545), (-360, -250),
             (-626, -760), (-300, -720), (30, -1050), (640, -720), (1050, 230), (-680, 100))

level.landmark("giant_bed", 0, 1560, scale=1.3)
level.pit(oval(-120, 1000, 210, 170), oval(-1450, -700, 300, 330), oval(1500, -250, 260, 330))
level.water(oval(-900, -1950, 720, 420))
