"""What lies on the battle screen's plates: symbols, rings, discs and signs."""
from sprites.console import *
from sprites import pictograms as art


def symbol(size, data, colour):
    return svg(size, size, vertical("ink", WHITE, (colour, 1, 0.7)),
               placed(art.pictogram(data, "url(#ink)", DEEP, 4), size / 2, size / 2, size / 44))


def banknote():
    note = (rect(-17, -11, 34, 22, "#3FC454", DEEP, 2, rx=2) + rect(-13.5, -7.5, 27, 15, "none", "#C8FFC0", 1.2)
            + circle(0, 0, 8.5, "#C8FFC0") + label(0, 5.6, 18, "$", "#14682A"))
    return svg(38, 32, placed(note, 19, 16, 1, -8))


def empty_socket(y):
    """An unlit lens. An ability card's own disc covers it; a hero without a second ability shows it, and it must look built."""
    return (circle(45, y, 33, "url(#socket)") + path(f"M14 {y - 6}A32 32 0 0 1 76 {y - 6}", "none", DEEP, 4, opacity=0.5)
            + circle(45, y, 33, "none", CYAN, 2, opacity=0.6)
            + dashed_ring(45, y, 24, 8, 18, CYAN, 2.5, opacity=0.45)
            + circle(45, y, 11, "#0C2458", CYAN, 2, opacity=0.5)
            + path(f"M38 {y - 3}A8 8 0 0 1 48 {y - 7}", "none", ICE, 2, opacity=0.35))


def hero_card_trim():
    sockets = "".join(empty_socket(y) for y in (40, 117))
    return svg(90, 245, radial("socket", "#0E2850", "#081430", centre=(0.5, 0.3), radius=0.7),
               path("M1 200V14L14 1H76L89 14V200", "none", CYAN, 1.6, opacity=0.9), sockets,
               path("M1.5 22V14L14 1.5H22M88.5 22V14L76 1.5H68", "none", CYAN, 3))


def health_ring():
    return svg(120, 120, vertical("face", "#B4FF96", GREEN), dashed_ring(60, 60, 53, 12, 2.5, "url(#face)", 9))


def empty_ring():
    return svg(120, 120, circle(60, 60, 53, "none", DEEP, 13.5), dashed_ring(60, 60, 53, 12, 2.5, "#6E1620", 9))


def headquarters():
    keep = ("M-30 24L-25 4H-17V-8L-11-14H11L17-8V4H25L30 24Z" "M-7 24V13L-4 10H4L7 13V24Z")
    return svg(88, 88, vertical("wall", WHITE, "#9CC8E8"), placed(
        line("M0-14V-34", ICE, 2.5) + path("M1-35L19-29.5L1-23Z", ORANGE)
        + path(keep, "url(#wall)", fill_rule="evenodd") + rect(-12, -7, 24, 6, CYAN, rx=1)
        + rect(-24, 9, 13, 4, ORANGE) + rect(11, 9, 13, 4, ORANGE), 44, 42, 0.92), label(44, 80, 18, "HQ", ICE))


def warning(size):
    sign = (path("M0-17L19 16H-19Z", RED, WHITE, 7, stroke_linejoin="round")
            + path("M0-17L19 16H-19Z", "url(#sign)", RED, 2.5, stroke_linejoin="round")
            + placed(art.pictogram(art.ALERT, WHITE), 0, 3, 0.75))
    return svg(size, size, vertical("sign", "#FF5A40", "#C81414"), placed(sign, size / 2, size / 2, size / 47))


def ability_disc():
    """The lit lens of a ready ability. Its face lets the unlit socket under it show through, so where the dial has
    not yet swept round, the card stays dark."""
    return svg(62, 62, radial("face", ("#8CDCFF", 0.5), ("#2A70E8", 0.34), centre=(0.5, 0.25), radius=0.8),
               circle(31, 31, 29.2, "url(#face)", "#8CE8FF", 3, stroke_opacity=0.6))


def wind_on_arrows():
    arrows = art.pictogram(art.FORWARD, WHITE, DEEP, 2.5)
    return svg(240, 110, group(placed(arrows, 64, 55, 2.8), label(180, 84, 88, "x4", WHITE, DEEP, 7), opacity=0.85))


def drawings():
    yield "gTFFrameSkull", symbol(30, art.SKULL, ICE)
    yield "gTFFrameDollar", banknote()
    yield "gHeroCardTrim", hero_card_trim()
    yield "gHeroDamageGlow", svg(96, 96, radial("hurt", (WHITE, 0.15), WHITE), circle(48, 48, 44, "url(#hurt)"))
    yield "gRadialFullCircle", ability_disc()
    yield "gAbilityIconCancel", svg(62, 62, vertical("face", "#FF6A50", "#B81414"), circle(31, 31, 29, "url(#face)", WHITE, 3),
                                    placed(art.pictogram(art.CLOSE, WHITE), 31, 31, 1))
    yield "gHQLogoInner", headquarters()
    yield "gHQLogoHealth", health_ring()
    yield "gHQLogoHealthEmpty", empty_ring()
    yield "gHQWarningLarge", warning(76)
    yield "gFastForwardIcon", symbol(64, art.FORWARD, CYAN)
    yield "gFastForwardArrows", wind_on_arrows()
    yield "gScanline", svg(32, 28, vertical("line", (WHITE, 0), (WHITE, 0.2), (WHITE, 0)), rect(0, 0, 32, 28, "url(#line)"))
    yield "gBannerBand", svg(64, 130, rect(0, 0, 64, 130, WHITE))


SPRITES = dict(drawings())
