"""The plates of popups and of the battle screen. This sheet writes depth, so they also hide the text beneath them."""
from sprites import pictograms as art
from sprites.console import *
from sprites.ui_shared.buttons import key


def plate(width, height, cuts, *parts, rim=CYAN):
    outline = chamfer(1.5, 1.5, width - 3, height - 3, cuts)
    return svg(width, height, vertical("plate", ("#123672", 0.96), (DEEP, 0.96, 0.6)), path(outline, "url(#plate)"),
               clipped("edge", outline, *parts), path(outline, "none", rim, 2))


def wave_call():
    """The left 56 units stay free for the countdown."""
    outline = chamfer(2, 2, 196, 52, (9, 3, 9, 3))
    return svg(200, 56, vertical("face", WHITE, ("#F6F6F6", 1, 0.48), ("#DADADA", 1, 0.52), "#E8E8E8"),
               outlined(outline, "url(#face)"),
               clipped("edge", outline, rect(0, 0, 57, 56, WHITE, opacity=0.6), rect(0, 50, 200, 6, "#8C8C96"),
                       rect(56, 0, 1.5, 56, NAVY, opacity=0.5)),
               label(119, 36, 27, "BRING IT!", "#0E2E66"), path("M180 17L191 26.5L180 36Z", "#0E2E66"))


def hero_side_frame():
    """Sockets for the two ability discs; the portrait's ring covers the round foot."""
    outline = "M14 1H76L89 14V200A44 44 0 0 1 1 200V14Z"
    sockets = "".join(circle(45, y, 34, "#9090A0", WHITE, 2) for y in (40, 117))
    return svg(90, 245, horizontal("body", (WHITE, 0.96), ("#D0D0DC", 0.92)), path(outline, "url(#body)"), sockets)


def message_plate():
    return plate(680, 100, (14, 4, 14, 4), rect(0, 0, 78, 100, CYAN, opacity=0.16), rect(77, 0, 1.5, 100, CYAN, opacity=0.7),
                 hazard_stripes(0, 88, 64, 12, 13, ORANGE), placed(art.pictogram(art.HEADSET, ICE), 39, 42, 1.3),
                 placed(art.pictogram(art.SOLDIER, CYAN), 39, 47, 0.72))


def drawings():
    yield "gFrameUnderlay", svg(48, 48, path(chamfer(0, 0, 48, 48, (14, 7, 14, 7)), WHITE))
    # Here because in a pause it stands outside the popup, and must keep the wash off itself.
    yield "gBtnOptions", key(60, art.GEAR, CYAN)
    yield "gTFFrameMain", plate(360, 56, (9, 3, 9, 3), path("M186 8V48", "none", CYAN, 1.5, opacity=0.5))
    yield "gBringIt", wave_call()
    yield "gUnitDisplayBG", plate(720, 44, (9, 3, 9, 3), rect(382, 0, 338, 44, "#000000", opacity=0.25))
    yield "gUnlockToast", plate(420, 78, (12, 4, 12, 4), rim=ORANGE)
    yield "gHudMsgPanel", message_plate()
    yield "gHeroSideFrame", hero_side_frame()
    yield "gHQLogoOuter", svg(120, 120, circle(60, 60, 58, WHITE, opacity=0.95))


SPRITES = dict(drawings())
