"""Frames, bars and plain buttons. The game tints them, and slices the frames and bars in exact thirds."""
from sprites.console import *

CUTS = (9, 3, 9, 3)


def frame(width, height, title_bar=0):
    outline = chamfer(1, 1, width - 2, height - 2, CUTS)
    parts = [path(outline, GLASS, fill_opacity=0.84)]
    if title_bar:
        parts.append(vertical("bar", (WHITE, 0.24), (WHITE, 0.08)))
        parts.append(clipped("inside", outline, rect(0, 0, width, title_bar - 1, "url(#bar)"),
                             rect(0, title_bar - 2.5, width, 1.5, WHITE, opacity=0.85)))
    parts.append(path(outline, "none", WHITE, 1.6, stroke_opacity=0.85))
    parts.append(path(f"M1.5 14V10.5L10.5 1.5H14M{width - 1.5} {height - 14}v3.5l-9 9h-3.5", "none", WHITE, 3))
    return svg(width, height, *parts)


def title_bar(height):
    return svg(48, height, vertical("bar", (WHITE, 0.22), (WHITE, 0.07)), rect(0, 0, 48, height, GLASS, opacity=0.8),
               rect(0, 0, 48, height, "url(#bar)"), rect(0.75, 0.75, 46.5, height - 1.5, "none", WHITE, 1.5, opacity=0.8),
               rect(0, 0, 4, height, WHITE), rect(44, 0, 4, height, WHITE))


def raised_button():
    """Stretched whole, up to four times its width, so its corners are barely cut."""
    outline = chamfer(0, 0, 180, 56, 2)
    return svg(180, 56, vertical("face", WHITE, ("#F6F2F0", 1, 0.45), "#D8C8C4"),
               horizontal("ends", ("#50303C", 0.3), ("#50303C", 0, 0.14), ("#50303C", 0, 0.86), ("#50303C", 0.3)),
               clipped("edge", outline, rect(0, 0, 180, 56, "url(#face)"), rect(0, 0, 180, 56, "url(#ends)"),
                       rect(1.5, 2.5, 177, 46, "none", WHITE, 1), rect(0, 51, 180, 5, "#8C7078")))


def company_button(chevrons=False):
    """The raised button already in the company's orange, for the main actions that are tinted white. TRAIN's has
    chevrons climbing at both ends, as on a rank badge."""
    outline = chamfer(0, 0, 180, 56, 2)
    marks = "".join(f"M{x} {y + 9}l7-7 7 7" for x in (8, 158) for y in (10, 22, 34)) if chevrons else ""
    return svg(180, 56, vertical("face", "#FFE3A6", (ORANGE, 1, 0.4), "#E9A03A"),
               clipped("edge", outline, rect(0, 0, 180, 56, "url(#face)"),
                       path(marks, "none", "#FFF4DC", 3, opacity=0.55, stroke_linecap="round") if marks else "",
                       rect(1.5, 2.5, 177, 46, "none", "#FFF4DC", 1), rect(0, 51, 180, 5, "#B8661A")))


def flat_button():
    outline = chamfer(1, 1, 178, 54, 2)
    return svg(180, 56, path(outline, "#DCDCDC"),
               clipped("edge", outline, hazard_stripes(0, 0, 180, 56, 20, "#000000", opacity=0.08)),
               path(outline, "none", WHITE, 2))


def hollow_button():
    outline = chamfer(2, 2, 166, 52, 7)
    return svg(170, 56, vertical("glow", "#2C2E50", "#5A5C74"), path(outline, "url(#glow)", WHITE, 3))


def rating_plate():
    outline = chamfer(1, 1, 478, 138, CUTS)
    halos = "".join(ellipse(x, 66, 78, 66, "url(#halo)") for x in (80, 240, 400))
    return svg(480, 140, radial("halo", (WHITE, 0.3), (WHITE, 0)), path(outline, GLASS, WHITE, 1.6, fill_opacity=0.7),
               halos, path("M160 18V122M320 18V122", "none", WHITE, 1, opacity=0.35))


def burst(width, height, colour, framed):
    reach = max(width, height)
    glow = radial("glow", (colour, 0.55), (colour, 0.12, 0.6), (colour, 0))
    fade = radial("fade", WHITE, ("#000000", 1, 1), radius=0.62)
    parts = [glow, fade, f"<mask id='soft'>{rect(0, 0, width, height, 'url(#fade)')}</mask>",
             path(rays(width / 2, height / 2, reach, 18), colour, opacity=0.4, mask="url(#soft)"),
             rect(0, 0, width, height, "url(#glow)")]
    if framed:
        outline = chamfer(1, 1, width - 2, height - 2, (9, 0, 0, 3))
        parts = [path(outline, GLASS, fill_opacity=0.8), clipped("edge", outline, *parts), path(outline, "none", WHITE, 1.6)]
    return svg(width, height, *parts)


def socket(size, fill, stroke_width, corners=False):
    outline = chamfer(2, 2, size - 4, size - 4, (12, 4, 12, 4))
    parts = [radial("lit", "#6A6C8C", GLASS, radius=0.7), path(outline, fill, fill_opacity=0.9)]
    if stroke_width:
        parts.append(path(outline, "none", WHITE, stroke_width))
    if corners:
        far = size - 2
        parts.append(path(f"M2 26V14L14 2H26L2 26ZM{far} {far - 24}V{far - 12}L{far - 12} {far}H{far - 24}Z", WHITE))
    return svg(size, size, *parts)


def recruit_socket(size):
    """A class not yet unlocked: the socket holds a hooded stranger behind a padlock, which a portrait covers."""
    from sprites import pictograms as art
    stranger = placed(art.pictogram(art.SOLDIER, "#9EA4C4"), size / 2, size / 2 + 2, 2.3)
    lock = placed(art.pictogram(art.PADLOCK, WHITE, GLASS, 5), size * 0.72, size * 0.7, 0.95)
    return socket(size, GLASS, 3).replace("</svg>", f"<g opacity='0.8'>{stranger}</g>{lock}</svg>")


def stat_plate(width, cuts):
    return svg(width, 105, vertical("plate", "#0F2A5C", DEEP),
               path(chamfer(1, 1, width - 2, 103, cuts), "url(#plate)", CYAN, 1.6))


def drawings():
    yield "gFrame", frame(48, 48)
    yield "gFrameWithTitle", frame(150, 150, title_bar=50)
    yield "gFrameWithThinTitle", frame(96, 96, title_bar=32)
    yield "gFrameFilled", svg(15, 15, path(chamfer(0.75, 0.75, 13.5, 13.5, (3.5, 0, 3.5, 0)), "#282B52", WHITE, 1.5))
    yield "gTitleBar", title_bar(44)
    yield "gTitleBarThin", title_bar(32)
    yield "gItemRow", svg(30, 30, rect(0, 1, 30, 28, GLASS, opacity=0.75), rect(0, 28, 30, 1, WHITE, opacity=0.35))
    yield "gDividerHorThick", svg(12, 4, rect(0, 1, 12, 2, WHITE, opacity=0.85))
    yield "gDividerVertThick", svg(4, 12, rect(1, 0, 2, 12, WHITE))
    yield "gShopItemGlass", svg(16, 16, rect(0, 0, 16, 16, DEEP, opacity=0.85))
    yield "gShopItemSide", svg(2, 16, rect(0, 0, 2, 16, WHITE, opacity=0.85))
    yield "gShopItemBottom", svg(16, 2, rect(0, 0, 16, 2, WHITE, opacity=0.85))
    yield "gWhiteSquare", svg(5, 5, rect(0, 0, 5, 5, WHITE))
    # Always tinted at full opacity over the whole screen: the dimming lies in the picture itself.
    yield "gWhiteOut", svg(24, 24, rect(0, 0, 24, 24, "#181A30", opacity=0.6))
    yield "gRectangularBtnA", raised_button()
    yield "gRectangularBtnB", flat_button()
    yield "gRectangularBtnTrain", company_button(chevrons=True)
    yield "gRectangularBtnOrange", company_button()
    yield "gOptionsHollowButton", hollow_button()
    yield "gOptionsMusicSliderBar", svg(36, 12, rect(1, 1, 34, 10, "#44486A", WHITE, 2, rx=5))
    yield "gBriefingRating", rating_plate()
    yield "gBriefingStats", svg(220, 36, rect(2, 0, 216, 34, DEEP, opacity=0.55), rect(0, 0, 220, 1.5, CYAN, opacity=0.7))
    yield "gCellBurst", burst(360, 180, CYAN, framed=False)
    yield "gEquippedItemBurst", burst(146, 146, WHITE, framed=True)
    yield "gNewHeroLockBox", recruit_socket(126)
    yield "gSkillTreeItemNoLine", socket(104, GLASS, 0.8)
    yield "gSkillTreeItem", socket(104, GLASS, 2.5)
    yield "gSkillTreeItemAA", socket(104, "url(#lit)", 3.5, corners=True)
    yield "gPrimaryStatFrameLeft", stat_plate(140, (9, 0, 0, 3))
    yield "gPrimaryStatFrameRight", stat_plate(48, (0, 3, 9, 0))
    yield "gPercentageBar", svg(12, 100, rect(0, 0, 12, 100, WHITE))
    # The bright front of a filling bar, as tall as the button face it runs over.
    yield "gBarLeadingEdge", svg(16, 56, horizontal("glow", (WHITE, 0), (WHITE, 0.55, 0.7), (WHITE, 0)),
                                 rect(0, 3, 16, 46, "url(#glow)"), rect(7, 3, 2.5, 46, "#FFF6DC"))


SPRITES = dict(drawings())
