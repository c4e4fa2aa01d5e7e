"""There are no roads, only eight wandering tracks that close in from every side of an island."""

from levelkit import *
from levels._lands import BEACH

level = Level(BEACH, LARGE, hq=(0, 0), squad=(0, -380), hq_turret_level=3)
# Out of sight the tracks wander round to where the battle screen leaves the edge of the view open: the top left, the
# right-hand edge between the buttons, and the bottom left corner beside the message panel. The south track comes in
# there with the south-west one, since on a square screen the corner right of the panel is narrower than an enemy; the
# north-east one comes in below the wave bar.
level.trail((-300, 2172), (-350, 1700), (-100, 1400), (-420, 1080), (-380, 800), (150, 650))
level.trail((1536, 1700), (1300, 1350), (1450, 950), (1180, 540), (700, 600), (380, 330))
level.trail((1536, 200), (1200, 450), (1000, -100), (720, 260), (520, -60))
level.trail((1536, -1500), (1250, -1100), (1420, -500), (1150, -90), (750, -220), (650, -550), (330, -380))
level.trail((350, -2172), (-50, -1750), (-450, -1350), (-565, -1000), (-580, -820), (-540, -660), (-330, -720),
            (-130, -680))
level.trail((-1536, -1650), (-1100, -1550), (-700, -1300), (-575, -1000), (-560, -650), (-400, -350))
level.trail((-1536, -250), (-1400, 300), (-1350, 900), (-1000, 1250), (-600, 1150), (-560, 700), (-720, 260),
            (-520, 60))
level.trail((-1536, 1500), (-1100, 1450), (-750, 1250), (-690, 900), (-680, 560), (-330, 380))
level.towers(*circuit(0, 0, 470, 520, 8, start=20))
# The outer ring opens where the hero cards, the wave bar and the message panel lie over the view, and stands far enough
# from them for a built turret to stay clear of them too.
level.towers((450, 500), (812, 484), (1060, 200), (760, -30), (505, -535), (-535, -540), (-610, 440), (-450, 680))

level.landmark("signpost", 640, 1620)
level.water(oval(-900, 2150, 420, 330), oval(1600, -700, 260, 380), oval(-1620, 600, 260, 420),
            oval(-450, -2150, 480, 300))
