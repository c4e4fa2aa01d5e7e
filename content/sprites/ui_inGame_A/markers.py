"""What stands on the battlefield or is pinned over it: hints and target marks."""
from sprites.console import *
from sprites import pictograms as art


def tip_box(width, height, outline):
    return svg(width, height, vertical("plate", ("#16407E", 0.96), (DEEP, 0.96)), path(outline, "none", DEEP, 9, stroke_linejoin="round"),
               path(outline, "url(#plate)", ORANGE, 4, stroke_linejoin="round"))


def drag_hint():
    arrow = outlined("M0-150L44-104H18V-78H-18V-104H-44Z", WHITE, DEEP, 9)
    arrows = "".join(placed(arrow, 0, 0, 1, turn) for turn in (0, 90, 180, 270))
    return svg(420, 400, placed(arrows + placed(art.pictogram(art.HAND, WHITE, DEEP, 3), 0, 0, 3), 210, 160),
               label(210, 378, 52, "DRAG TO LOOK", WHITE, DEEP, 10))


def reticle(colour):
    ticks = "".join(placed(outlined("M-7-52H7L0-30Z", colour, DEEP, 3), 55, 55, 1, turn) for turn in (0, 90, 180, 270))
    return svg(110, 110, dashed_ring(55, 55, 38, 4, 30, DEEP, 8), dashed_ring(55, 55, 38, 4, 33, colour, 4.5), ticks,
               circle(55, 55, 4, colour, DEEP, 1.5))


def destination_outer():
    pointers = "".join(placed(outlined("M-11-52H11L0-37Z", GREEN, DEEP, 3), 56, 56, 1, turn) for turn in (0, 120, 240))
    return svg(112, 112, dashed_ring(56, 56, 42, 3, 44, DEEP, 8), dashed_ring(56, 56, 42, 3, 47, GREEN, 5), pointers)


def destination_inner():
    return svg(48, 48, dashed_ring(24, 24, 17, 4, 26, DEEP, 8), dashed_ring(24, 24, 17, 4, 32, "#D8FFD0", 4.5),
               circle(24, 24, 6, GREEN, DEEP, 2))


def tip_ring():
    return svg(170, 170, radial("fill", (ORANGE, 0), (ORANGE, 0.35)), circle(85, 85, 72, "url(#fill)"),
               dashed_ring(85, 85, 74, 6, 16, DEEP, 14), dashed_ring(85, 85, 74, 6, 19, ORANGE, 9))


def strike_warning():
    ticks = "".join(placed(path("M-9-104H9L0-52Z", RED), 110, 110, 1, turn) for turn in range(0, 360, 90))
    return svg(220, 220, radial("fill", (RED, 0.05), (RED, 0.4)), circle(110, 110, 92, "url(#fill)", RED, 8),
               circle(110, 110, 36, "none", RED, 5), circle(110, 110, 9, RED), ticks)


def drawings():
    yield "gTutorialTipbox", tip_box(340, 130, chamfer(6, 6, 328, 118, (16, 5, 16, 5)))
    yield "gTutorialTipbox_B", tip_box(380, 110, "M6 55L50 30V11L55 6H358L374 22V99L369 104H55L50 99V80Z")
    yield "gPanDragHint", drag_hint()
    yield "gEnemyMark", reticle("#FF4A3A")
    yield "gSeekerMark", reticle(WHITE)
    yield "gDestinationOuter", destination_outer()
    yield "gDestinationInner", destination_inner()
    yield "gGroundTipRing", tip_ring()
    yield "gStrikeWarning", strike_warning()


SPRITES = dict(drawings())
