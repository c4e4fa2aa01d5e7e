"""Currencies, statistics, badges, stars and world emblems."""
from sprites.console import *
from sprites import pictograms as art

DAMAGE_TYPES = {"Impact": (art.BURST, IMPACT), "Energy": (art.BOLT, ENERGY), "Fire": (art.FLAME, "#FF7A2A")}


def icon(size, symbol, colour, outline=DEEP):
    return svg(size, size, vertical("ink", WHITE, (colour, 1, 0.55)),
               placed(art.pictogram(symbol, "url(#ink)", outline, 4), size / 2, size / 2, size / 43))


def resistance(symbol, colour):
    shield = art.pictogram(art.SHIELD, colour, DEEP, 3) + placed(art.pictogram(symbol, DEEP), 0, -1, 0.62)
    return svg(26, 26, placed(shield, 13, 13, 0.63))


def coin():
    return svg(38, 38, vertical("rim", "#FFF0A8", "#D9861A"), vertical("face", "#E8A02A", "#FFD860"),
               circle(19, 19, 17.5, "url(#rim)", "#5A3308", 2), circle(19, 19, 12.5, "url(#face)", "#B8720F", 1.2),
               path(star(19, 20.5, 9.5, 4.2), "#A8640C"), path(star(19, 19.3, 9.5, 4.2), "#FFF6C8"))


def gem():
    facets = [("M10 5H28L24 15H14Z", "#FFC4F4"), ("M10 5L14 15H2Z", "#F078E0"), ("M28 5L36 15H24Z", "#D648C8"),
              ("M2 15H14L19 35Z", "#B830B8"), ("M14 15H24L19 35Z", "#F060DC"), ("M24 15H36L19 35Z", "#861E96")]
    return svg(38, 38, outlined("M10 5H28L36 15L19 35L2 15Z", "#3A0A48", "#3A0A48", 3),
               *(path(data, colour) for data, colour in facets), path(star(12, 10, 5.5, 1.2, 4), WHITE))


def badge(width):
    return svg(width, 36, vertical("face", "#FF6A50", "#C01818"),
               rect(2, 2, width - 4, 32, "url(#face)", WHITE, 2.5, rx=16))


def skill_points():
    return svg(60, 60, radial("face", "#FF6A50", "#A81414", centre=(0.5, 0.25), radius=0.8),
               circle(30, 30, 28.5, DEEP), circle(30, 30, 26, "url(#face)", WHITE, 3))


def rating_star(size, lit, shades):
    """A bevelled star: each arm has a light and a dark facet."""
    x, y, outer = size / 2, size * 0.54, size * 0.47
    inner = outer * 0.5
    light, middle, dark, rim = shades if lit else ("#343A4E", "#272C3E", "#1A1E2C", "#626C88")
    parts = [outlined(star(x, y, outer, inner), middle, rim, size * 0.06)]
    for arm in range(5):
        tip = polar(x, y, outer, arm * 72)
        parts.append(path(polygon([(x, y), tip, polar(x, y, inner, arm * 72 - 36)]), light if arm in (0, 1, 4) else middle))
        parts.append(path(polygon([(x, y), tip, polar(x, y, inner, arm * 72 + 36)]), dark if arm in (1, 2, 3) else middle))
    if lit:
        parts.append(path(star(x - outer * 0.3, y - outer * 0.38, size * 0.11, size * 0.02, 4), WHITE))
    return svg(size, size, *parts)


def medal(earned):
    light, dark, rim = ("#FFF0A8", "#E0901E", "#6A3C06") if earned else ("#4A5270", "#272C3E", "#12162A")
    ribbon = (ORANGE, CYAN) if earned else (light, dark)
    face = path(star(30, 44, 13, 5.6), "#FFFBE0", rim, 1) if earned else placed(art.pictogram(art.PADLOCK, "#8A94B0"), 30, 43, 0.55)
    return svg(60, 66, vertical("metal", light, dark), outlined("M12 2H26L36 26H24Z", ribbon[0], rim, 3),
               outlined("M48 2H34L24 26H36Z", ribbon[1], rim, 3), outlined(gear(30, 43, 21, 18, 14), "url(#metal)", rim, 3),
               circle(30, 43, 15, dark, opacity=0.55), face)


#: Each family of achievements shows its own pictogram on the medal's face.
MEDAL_FAMILIES = {"Honours": art.MEDAL, "Heroes": art.SOLDIER, "Skills": art.BOLT, "Weapons": art.RIFLE,
                  "Health": art.CROSS, "Levels": art.CHEVRONS, "Fallen": art.SKULL, "Coins": art.COINS,
                  "Bosses": art.BURST, "Towers": art.TURRET, "Headquarters": art.SHIELD, "Campaign": art.FLAG,
                  "Stars": art.STAR, "Kills": art.CROSSHAIR, "Credits": art.CLAPPER, "Attendance": art.CALENDAR}


def family_medal(symbol, earned):
    """The medal with a family's pictogram on its face; a locked one is grey, with a small lock at its foot."""
    light, dark, rim = ("#FFF0A8", "#E0901E", "#6A3C06") if earned else ("#4A5270", "#272C3E", "#12162A")
    ribbon = (ORANGE, CYAN) if earned else (light, dark)
    face = (placed(art.pictogram(symbol, "#FFFBE0", rim, 3), 30, 43, 0.6) if earned
            else placed(art.pictogram(symbol, "#A4AECA"), 30, 43, 0.6))
    lock = "" if earned else placed(art.pictogram(art.PADLOCK, "#C8D0E4", "#12162A", 4), 49, 58, 0.34)
    return svg(60, 66, vertical("metal", light, dark), outlined("M12 2H26L36 26H24Z", ribbon[0], rim, 3),
               outlined("M48 2H34L24 26H36Z", ribbon[1], rim, 3), outlined(gear(30, 43, 21, 18, 14), "url(#metal)", rim, 3),
               circle(30, 43, 15, dark, opacity=0.55), face, lock)


def item_mark(colour, symbol):
    """Where a shop row would show its price: the item is the hero's already, or is in his hands."""
    return svg(34, 34, circle(17, 17, 15, DEEP, colour, 2.5), placed(art.pictogram(symbol, colour), 17, 17, 0.5))


def emblem(size, *parts):
    """White on nothing, in a ring: level select tints it and the briefing shows it as a watermark."""
    rings = circle(0, 0, 60, "none", WHITE, 4) + dashed_ring(0, 0, 53, 24, 7, WHITE, 2, opacity=0.6)
    return svg(size, size, placed(rings + "".join(parts), size / 2, size / 2, size / 128))


def steamcrust_emblem(size=128):
    claw = path("M20 2Q36-2 35-16L40-17Q43 4 22 9ZM37-12Q22-18 27-34L33-24L38-38Q50-22 37-12Z", WHITE)
    legs = line("M21 13L36 16L39 25M18 19L29 26L29 34", WHITE, 4.5)
    eye = line("M8-6V-16", WHITE, 4) + path(disc_path(8, -20, 6) + disc_path(8, -20, 2.4), WHITE, fill_rule="evenodd")
    half = claw + legs + eye
    shell = path("M-25 10A25 19 0 0 1 25 10Q22 27 0 27Q-22 27-25 10Z" + gear(0, 9, 12, 8.5, 7) + disc_path(0, 9, 3.5),
                 WHITE, fill_rule="evenodd")
    return emblem(size, placed(half + group(half, transform="scale(-1 1)") + shell, 0, 2, 0.95))


def nightmare_emblem(size=128):
    horn = path("M14-22Q26-24 27-38Q38-22 24-9Z", WHITE)
    skull = ("M-26-2A26 25 0 0 1 26-2Q26 12 17 17L15 36L9 25L5 38L0 26L-5 38L-9 25L-15 36L-17 17Q-26 12-26-2Z"
             "M-19-7L-4 1Q-7 9-13 8Q-20 5-19-7ZM19-7L4 1Q7 9 13 8Q20 5 19-7ZM0 8L4 17H-4Z")
    return emblem(size, horn, group(horn, transform="scale(-1 1)"), path(skull, WHITE, fill_rule="evenodd"))


def robot_emblem(size=128):
    head = (chamfer(-27, -20, 54, 52, (8, 8, 12, 12)) + chamfer(-20, -10, 40, 16, 5) + disc_path(-10, -2, 4.5)
            + disc_path(10, -2, 4.5) + "".join(f"M{x} 14h4v11h-4Z" for x in (-14, -6, 2, 10)))
    return emblem(size, path(head, WHITE, fill_rule="evenodd"), rect(-36, -6, 6, 20, WHITE), rect(30, -6, 6, 20, WHITE),
                  rect(-2, -34, 4, 14, WHITE), circle(0, -37, 5.5, WHITE))


def unknown(size, *backdrop):
    return svg(size, size, *backdrop, label(size / 2, size * 0.72, size * 0.66, "?", CYAN, DEEP, 5))


def drawings():
    for kind, (symbol, colour) in DAMAGE_TYPES.items():
        yield f"gIcon{kind}", icon(26, symbol, colour)
        yield f"gIcon{kind}Resist", resistance(symbol, colour)
    yield "gHealthIcon", icon(26, art.CROSS, GREEN)
    yield "gManIcon", icon(30, art.SOLDIER, ICE)
    yield "gIconLevelLock", icon(56, art.PADLOCK, "#D4DCE8", outline=None)
    yield "gIconNotFound", unknown(76, dashed_ring(38, 38, 34, 8, 14, CYAN, 3))
    yield "gCoinGoldIcon", coin()
    yield "gGemIcon", gem()
    yield "gNotificationCircle", badge(36)
    yield "gNotificationCircleWide", badge(64)
    yield "gSkillPointsCircle", skill_points()
    metals = {"gRatingStar": ("#FFF3B0", "#FFC93C", "#E08A14", "#6A3C06"),
              "gEndlessStar": ("#F4D8FF", "#C478FF", "#8438E0", "#2E0C62")}
    for name, shades in metals.items():
        for frame in (1, 2):
            yield f"{name}_f000{frame}", rating_star(44, frame == 2, shades)
            yield f"{name}Large_f000{frame}", rating_star(96, frame == 2, shades)
    yield "gMedal", medal(True)
    yield "gMedalLocked", medal(False)
    yield "gItemOwnedMark", item_mark(CYAN, art.CHECK)
    yield "gItemEquippedMark", item_mark(ORANGE, art.SOLDIER)
    for family, symbol in MEDAL_FAMILIES.items():
        yield f"gMedal{family}", family_medal(symbol, True)
        yield f"gMedalLocked{family}", family_medal(symbol, False)
    yield "gWorldIconSC", steamcrust_emblem()
    yield "gWorldIconHL", nightmare_emblem()
    # Watermarks: faint white over the dark backdrops reads as grey murk, faint cyan as a hologram.
    yield "gWorldIconSCLarge", steamcrust_emblem(448).replace(WHITE, CYAN)
    yield "gWorldIconHLLarge", nightmare_emblem(448).replace(WHITE, CYAN)
    yield "gEmptySlot", svg(200, 260, dashed_ring(100, 100, 84, 12, 10, WHITE, 5),
                            placed(path(art.CROSS, WHITE), 100, 100, 2.4), label(100, 238, 36, "NOW HIRING"))
    yield "gWorldIconRO", robot_emblem()


SPRITES = dict(drawings())
