"""The cut-outs of the story that opens a new game; templates/interface/story.xml moves them."""

import random

import palette as p
from sprites._poster import landscape as land
from sprites._poster.brand import logo, rift
from sprites._poster.cast import figure, picture, soldier
from sprites._poster.shapes import circle, linear, path, placed, polar, polygon, radial, stroke, svg, text

GRASS = "#6CC24A"
SQUAD = {"Engineer": ("engineer", "tommy2000", 12), "Assault": ("assault", "m6000", 24), "Recon": ("recon", "long_john", 32),
         "Bombardier": ("bombardier", "mg_mk3", -24), "Saboteur": ("saboteur", "ak5000", -32)}


def _flower(x, y, radius, colour):
    petals = [circle(*polar(radius, petal * 1.257), radius * 0.7, colour) for petal in range(5)]
    return placed(x, y, *petals, circle(0, 0, radius * 0.6, p.GOLD))


def _meadow():
    dice = random.Random(3)
    bands = (p.RED, p.DEEP_ORANGE, p.HAZARD, p.GREEN, p.CYAN, p.VIOLET)
    rainbow = [circle(0, 0, 235 - 10 * band, "none", stroke(colour, 10.5)) for band, colour in enumerate(bands)]
    flowers = [_flower(dice.uniform(0, 684), y, (y - 235) / 22, dice.choice((p.WHITE, p.MEAT, p.WHITE)))
               for y in range(270, 384, 2)]
    return svg(684, 384, linear("day", (0, "#3FA9F5"), (0.7, "#DDF6FF")), "<rect width='684' height='384' fill='url(#day)'/>",
               placed(342, 290, *rainbow, opacity=0.9),
               path("M0 235Q110 175 260 235T684 205V384H0Z", p.lighter(GRASS, 0.35)),
               path("M0 262Q200 225 380 250T684 248V384H0Z", GRASS), *flowers)


def _sun():
    return svg(220, 220, land.rays(12, 108, "#FFF2B0", 0.8), circle(0, 0, 62, p.GOLD), origin=(110, 110))


def _retired_tank():
    garland = [_flower(x, y, 11, colour) for x, y, colour in ((112, 186, p.WHITE), (150, 197, p.MEAT), (190, 202, p.WHITE),
                                                              (232, 204, p.MEAT))]
    return svg(400, 340, "<ellipse cx='195' cy='292' rx='180' ry='26' fill='#2E7A3A' opacity='0.6'/>",
               figure("company/tank", 195, 175, 330, yaw=62, pitch=10), *garland)


def _chart():
    grid = [path(f"M40 {y}H340", "none", stroke(p.CHROME, 2)) for y in range(90, 270, 36)]
    return svg(380, 400, path("M110 280L70 394M270 280L310 394", "none", stroke(p.WOOD, 12)),
               path("M6 6H374V290H6Z", p.WHITE, stroke(p.INK, 8)), text("WEAPON SALES", 190, 58, 46, p.NAVY), *grid,
               path("M44 190L90 140L124 162L176 96L206 110L262 340", "none", stroke(p.RED, 13)),
               polygon(((232, 332), (272, 388), (286, 320)), p.RED))


def _glow():
    return svg(256, 192, radial("glow", (0, p.WHITE), (1, "#30305A")), "<rect width='256' height='192' fill='url(#glow)'/>")


def _rift():
    return svg(520, 520, radial("fade", (0.7, p.WHITE), (1, p.WHITE, 0)),
               f"<mask id='soft'>{circle(0, 0, 258, 'url(#fade)')}</mask><g mask='url(#soft)'>{rift(258)}</g>",
               origin=(260, 260))


def _holidaymakers():
    return svg(560, 400, f"<ellipse cx='280' cy='345' rx='270' ry='48' fill='{p.SAND}' {stroke(p.INK, 4)}/>",
               figure("scenery/palm_a", 420, 175, 340, yaw=0), figure("scenery/parasol", 170, 205, 270, yaw=0),
               figure("steamcrust/gunClam", 400, 305, 125, yaw=-25), figure("steamcrust/deathCod_small", 215, 305, 160, yaw=48))


def _sight():
    ticks = [placed(0, 0, path("M0 -125V-70", "none", stroke(p.WHITE, 9)), turn=turn) for turn in range(0, 360, 90)]
    return svg(264, 264, circle(0, 0, 100, "none", stroke(p.WHITE, 8)), *ticks, origin=(132, 132))


def _stamp():
    return svg(560, 116, path("M6 6H554V110H6Z", p.WARM_WHITE, stroke(p.RED, 10)),
               text("PROBABLE THREAT", 280, 79, 62, p.RED, spacing=2))


SPRITES = {
    "gStoryMeadow": _meadow,
    "gStorySun": _sun,
    "gStoryCloud": lambda: svg(300, 70, land.cloud(250, "#EAF6FF", p.WHITE, 1), origin=(150, 68)),
    "gStoryTank": _retired_tank,
    "gStoryChart": _chart,
    "gStoryGlow": _glow,
    "gStoryRays": lambda: svg(400, 400, land.rays(16, 200, p.WHITE, 1), origin=(200, 200)),
    "gStoryRift": _rift,
    "gStoryScientist": lambda: picture(soldier("scientist", "zappa", "shootPistol"), (340, 380), yaw=50),
    "gStoryPuffalin": lambda: picture("steamcrust/puffalin", (150, 170), yaw=-30),
    "gStoryBlob": lambda: picture("horror/blob", (150, 130), yaw=-25),
    "gStoryToaster": lambda: picture("robot/toasterBot", (140, 150), yaw=-25),
    "gStoryHoliday": _holidaymakers,
    "gStorySight": _sight,
    "gStoryStamp": _stamp,
    "gStoryChopper": lambda: picture("company/chopper", (280, 170), yaw=118, pitch=12),
    "gStoryLogo": lambda: svg(680, 380, logo(), origin=(340, 190)),
    **{f"gStory{title}": lambda name=name, weapon=weapon, yaw=yaw: picture(soldier(name, weapon, "idle", 0), (280, 320), yaw)
       for title, (name, weapon, yaw) in SQUAD.items()},
}
