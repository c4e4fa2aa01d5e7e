"""What a hero stands on where a menu shows its model: a holo-disc with a contact shadow, and a glow behind."""
from sprites.console import *


def plinth():
    return svg(260, 72,
               radial("disc", (CYAN, 0.34), (CYAN, 0.16, 0.7), (CYAN, 0.05)),
               radial("shadow", ("#02040E", 0.9), ("#02040E", 0.6, 0.5), ("#02040E", 0)),
               ellipse(130, 36, 126, 32, "url(#disc)", CYAN, 2.2, stroke_opacity=0.85),
               ellipse(130, 36, 96, 24, "none", CYAN, 1.2, stroke_opacity=0.45),
               ellipse(130, 36, 62, 15, "none", ICE, 1, stroke_opacity=0.3),
               ellipse(130, 37, 72, 16, "url(#shadow)"))


def back_glow():
    return svg(256, 256, radial("glow", (CYAN, 0.42), (CYAN, 0.14, 0.55), (CYAN, 0)), circle(128, 128, 128, "url(#glow)"))


SPRITES = {"gHeroPlinth": plinth, "gHeroBackGlow": back_glow}
