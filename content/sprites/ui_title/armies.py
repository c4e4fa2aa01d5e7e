"""The two sides of the title poster. They stand on the ground, and lean on the screen's left and right edges."""

import palette as p
from sprites._poster.cast import figure, soldier
from sprites._poster.shapes import linear, polygon, svg

WIDTH, HEIGHT = 310, 640


def _rock(crest, lit):
    name, outline = f"rock{lit[1:]}", [*crest, (crest[-1][0], HEIGHT), (crest[0][0], HEIGHT)]
    return linear(name, (0, lit), (0.85, p.DEEP_BLUE)) + polygon(outline, f"url(#{name})")


def _heroes():
    return svg(
        WIDTH, HEIGHT,
        figure("company/chopper", 125, 105, 215, yaw=62, pitch=12, roll=-8),
        figure("company/drone2", 255, 48, 72, yaw=55, pitch=22, roll=-10),
        _rock([(0, 372), (70, 380), (138, 398), (165, 470), (215, 560), (WIDTH, HEIGHT)], "#27457E"),
        figure(soldier("rocketeer", "rpg_mk1", "shoot_tube"), 100, 300, 205, yaw=58, roll=6),
        figure(soldier("engineer", "tommy2000"), 70, 478, 215, yaw=42),
        _rock([(0, 560), (60, 575), (130, 590), (235, 596), (268, 622), (WIDTH, HEIGHT - 4)], "#1B2A5E"),
        figure(soldier("assault", "m6000"), 168, 485, 265, yaw=48),
    )


def _horde():
    return svg(
        WIDTH, HEIGHT,
        figure("bosses/krakenHead", 215, 300, 400, yaw=-32, pitch=2),
        figure("bosses/sharkBoss", 150, 82, 200, yaw=-58, pitch=10, roll=12),
        figure("horror/flyingSkull", 72, 215, 115, yaw=-25, roll=14),
        _rock([(0, HEIGHT), (70, 560), (130, 490), (210, 462), (WIDTH, 450)], "#4A3570"),
        figure("horror/deadyBear", 232, 455, 190, yaw=-35),
        figure("steamcrust/deathCod", 100, 415, 125, yaw=-52, pitch=10, roll=-8),
        figure("horror/exploder", 165, 490, 125, yaw=-30),
        _rock([(0, HEIGHT - 4), (36, 612), (110, 594), (220, 590), (WIDTH, 578)], "#2C1F52"),
        figure("horror/blob", 240, 565, 125, yaw=-40),
        figure("steamcrust/kaiserCrab", 108, 552, 170, yaw=-32, pitch=10),
    )


def _plain(colour):
    return svg(12, 12, f"<rect width='12' height='12' fill='{colour}'/>")


SPRITES = {"gHero": _heroes, "gHorde": _horde, "gGroundTile": _plain(p.DEEP_BLUE), "gGroundStretch": _plain(p.WHITE)}
