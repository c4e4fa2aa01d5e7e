"""Two production lines run through the works yard and cross twice: the first shift comes round the east of the
yard, the second out past the factory doors."""

from levelkit import *
from levels._lands import WORKS

level = Level(WORKS, WIDE, hq=(1130, -400), squad=(1000, -130), camera=(645, -300), zoom=0.1)
level.road((-2048, -600), (-1500, -600), (-1050, -600), (-900, -450), (-900, 0), (-900, 350), (-750, 560), (-300, 560),
           (230, 560), (380, 350), (380, 0), (380, -400), (530, -560), (950, -560))
level.road((-2048, 770), (-1650, 770), (-1200, 770), (-600, 770), (-150, 770), (60, 600), (60, 250), (200, 100),
           (550, 100), (700, 250), (700, 550), (850, 700), (1250, 710), (1850, 720), (1850, 100), (1400, 0))
level.towers((-1120, -330), (-1120, 310), (-680, -130), (-680, 290), (190, -450), (220, 330), (150, -120), (560, -100),
             (850, -100), (1210, 90), (700, -350), (-1700, 560), (-1120, 600))

level.plaza(block(-300, 1050, 1900, 320), block(-300, -620, 760, 560))
level.landmark("factory", -420, 1050, scale=1.15)
level.prop("factory", (330, 1120), scale=0.8)
level.wall("pipe", (-1250, 930), (-800, 930))
level.wall("pipe", (-640, -900), (40, -900))
level.prop("crate", (-480, -560), (-390, -640), (-130, -520))
level.prop("barrel", (-250, -700), (-190, -640), (-540, -700))
level.water(ribbon(230, (-1500, 1900), (-1480, 900), (-1350, 500), (-1330, -300), (-1250, -1000), (-1200, -1900)))
