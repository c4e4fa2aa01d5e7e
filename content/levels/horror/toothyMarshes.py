"""Boardwalks hop from island to island. Heroes cannot wade, so where they stand is where they stay."""

from levelkit import *
from levels._lands import MARSH

level = Level(MARSH, WIDE, hq=(-1330, -225), squad=(-980, -150), camera=(-830, 40), zoom=0.3)
HOME = [(-420, 130), (-720, 380), (-1130, 380), (-1380, 60)]
level.road((2048, 850), (1600, 850), (1150, 680), (700, 880), (250, 680), (0, 280), *HOME)
level.road((2048, -550), (1600, -560), (1200, -330), (750, -560), (300, -620), (-60, -280), *HOME)
level.towers((1150, 900), (700, 660), (260, 400), (80, 780), (1200, -560), (760, -330), (280, -380), (130, 0),
             (-383, -134), (-380, 300), (-720, 130), (-1200, 540), (-1130, 130))

level.water(block(300, 100, 3300, 2300, 700))
level.island(oval(-1150, -100, 560, 680), oval(-130, 130, 430, 430), oval(720, 780, 260, 250),
             oval(1650, 850, 420, 260), oval(1650, -560, 420, 250), oval(520, -520, 400, 240), oval(950, 150, 300, 220))
level.landmark("giant_dentures", 950, 130)
