"""One enormous queue, folded back and forth along the beach, with a side entrance for those who jump it."""

from levelkit import *
from levels._lands import VILLAGE

level = Level(VILLAGE, WIDE, hq=(1380, -400), squad=(1330, -80), camera=(722, -350), zoom=0.1)
LAST_FOLDS = [(380, 600), (550, 800), (720, 600), (720, 0), (740, -520), (950, -720), (1200, -600)]
# The widest turn of the queue is the one out of sight beyond the top of the screen, so that the queue first comes
# into view down a fold, clear of the hero cards.
level.road((-2048, 750), (-1600, 780), (-1200, 700), (-1120, 100), (-1100, -520), (-900, -720), (-700, -520),
           (-690, 50), (-690, 600), (-490, 800), (-180, 830), (40, 620), (40, 50), (40, -520), (200, -720),
           (380, -520), (380, 50), *LAST_FOLDS)
level.road((550, 1448), (550, 1050), *LAST_FOLDS[1:])
level.towers((-900, -400), (-900, 330), (-490, 500), (-490, -130), (-545, 150), (200, 200), (200, -100),
             (550, -220), (550, 60), (950, -350), (-1330, 380), (-1330, -250), (560, -650), (850, 850))

level.landmark("queue_arch", 1250, 820)
level.water(region((-2700, -900), (-1600, -950), (-600, -1130), (600, -1150), (1700, -1080), (2700, -900),
                   (2700, -2000), (-2700, -2000)))
level.prop("parasol", (-1600, -620), (1150, 380), (1600, 380))
