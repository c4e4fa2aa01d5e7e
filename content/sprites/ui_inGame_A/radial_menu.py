"""The ring of tower buttons."""
from sprites.console import *
from sprites import pictograms as art

FRAMES = {"Impact": IMPACT, "Energy": ENERGY, "Fire": "#FF7A2A", "Blue": CYAN}


def card_frame(colour):
    """Drawn for the upper left place, with its point toward the tower; the other places mirror it."""
    drop = "M70 8A62 62 0 0 0 8 70A62 62 0 0 0 70 132H124L132 124V70A62 62 0 0 0 70 8Z"
    return svg(140, 140, radial("face", "#2458A4", DEEP), radial("glow", (colour, 0.32), (colour, 0)),
               outlined(drop, colour, DEEP, 6), circle(70, 70, 56, "url(#face)", DEEP, 2), circle(70, 70, 55, "url(#glow)"),
               dashed_ring(70, 70, 51, 36, 6, colour, 2, opacity=0.45), path("M125 107V121L121 125H107Z", DEEP))


def small_frame():
    return svg(72, 72, radial("face", "#2458A4", DEEP), circle(36, 36, 35, DEEP), circle(36, 36, 31, "url(#face)", CYAN, 4))


def symbol(size, data, colour):
    return svg(size, size, vertical("ink", WHITE, (colour, 1, 0.6)),
               placed(art.pictogram(data, "url(#ink)", DEEP, 4), size / 2, size / 2, size / 44))


def ring():
    return svg(320, 320, radial("haze", (DEEP, 0, 0.55), (DEEP, 0.45)), circle(160, 160, 150, "url(#haze)"),
               circle(160, 160, 150, "none", DEEP, 13, opacity=0.85), circle(160, 160, 150, "none", CYAN, 5))


def drawings():
    for kind, colour in FRAMES.items():
        yield f"gTowerBuildFrame{kind}", card_frame(colour)
    yield "gTowerBuildSmallBtn", small_frame()
    yield "gIconUpgrade", symbol(76, art.CHEVRONS, GREEN)
    yield "gIconInGameLock", symbol(68, art.PADLOCK, "#A8B8D0")
    yield "gTowerBuildRepairIcon", symbol(42, art.WRENCH, ICE)
    yield "gTowerBuildSellIcon", svg(44, 44, vertical("ink", WHITE, (ORANGE, 1, 0.6)), label(22, 35, 44, "$", "url(#ink)", DEEP, 4))
    yield "gMoneyCapsuleFrame", svg(76, 32, path(chamfer(1.5, 1.5, 73, 29, 8), DEEP, ORANGE, 2.5))
    yield "gSelectionRing", ring()
    yield "gSelectionRingInner", svg(220, 220, dashed_ring(110, 110, 104, 4, 50, ICE, 4, opacity=0.7))


SPRITES = dict(drawings())
