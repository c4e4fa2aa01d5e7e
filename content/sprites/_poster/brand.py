"""The game's logo, the company's crest and the rift that both of them feature."""

from math import pi

import palette as p
from .shapes import circle, linear, path, placed, polygon, radial, spiral_arm, star, stroke, text

# Each letter is 130 high; the number is where it starts. The O is a gun sight looking into a rift.
_LETTERS = (
    (0, "M0 0H72L96 22V50L84 62L100 76V108L76 130H0Z M33 26H56L63 33V43L56 50H33Z M33 76H59L66 83V97L59 104H33Z"),
    (110, "M0 0H74L98 24V60L80 78L104 130H66L48 87H33V130H0Z M33 27H58L65 34V53L58 60H33Z"),
    (218, "M35 0H81L116 130H80L75 108H41L36 130H0Z M58 38L68 81H48Z"),
    (334, "M0 0H38L56 38L74 0H112L76 64L114 130H75L56 91L37 130H-2L36 64Z"),
    (446, "M0 65a69 69 0 1 0 138 0a69 69 0 1 0 -138 0Z M31 65a38 38 0 1 0 76 0a38 38 0 1 0 -76 0Z"),
)
_WORD_WIDTH = 584


def rift(radius):
    """A whirlpool of light around the origin."""
    core = radial("riftCore", (0, p.WHITE), (0.18, p.CYAN_GLOW), (0.55, p.CYAN), (0.85, p.NAVY), (1, p.DUSK))
    heart = radial("riftHeart", (0, p.WHITE), (0.35, p.WHITE, 0.8), (1, p.CYAN_GLOW, 0))
    arms = [polygon(spiral_arm(radius, arm * 2 * pi / 7 + shift, 3.4, width), colour, f"opacity='{opacity}'")
            for colour, shift, width, opacity in ((p.LABEL_BLUE, 0.45, 0.42, 0.55), (p.CYAN_GLOW, 0, 0.26, 0.75),
                                                  (p.WHITE, -0.04, 0.09, 0.8))
            for arm in range(7)]
    return core + heart + circle(0, 0, radius, "url(#riftCore)") + "".join(arms) + circle(0, 0, radius * 0.4, "url(#riftHeart)")


def _word(fill, extra=""):
    return "".join(placed(x, 0, path(outline, fill, extra)) for x, outline in _LETTERS)


def _sight():
    tick = path("M-8 -82H8V-42L0 -27L-8 -42Z", p.WARM_WHITE, stroke(p.DEEP_BLUE, 4))
    return "".join(placed(0, 0, tick, turn=angle) for angle in range(0, 360, 90))


def wordmark():
    """BRAXO in slanted, extruded gold, about 640 by 180 around the origin."""
    face = linear("face", (0, "#FFF6CF"), (0.47, p.GOLD), (0.5, p.DEEP_ORANGE), (1, p.ORANGE))
    depths = range(16, 0, -1)
    rim = [placed(0, depth, _word(p.CYAN_GLOW, stroke(p.CYAN_GLOW, 29))) for depth in (16, 8, 0)]
    outline = [placed(0, depth, _word(p.DEEP_BLUE, stroke(p.DEEP_BLUE, 22))) for depth in (16, 8, 0)]
    sides = [placed(0, depth, _word(p.mix("#B5481A", "#5A1F1C", depth / 16))) for depth in depths]
    portal = placed(515, 65, rift(40))
    letters = _word("url(#face)", stroke("#FFF3C4", 2.5))
    word = "".join(rim + outline + sides) + portal + letters + placed(515, 65, _sight())
    return f"{face}<g transform='skewX(-9) translate({4 - _WORD_WIDTH / 2} -70)'>{word}</g>"


def _wing(feathers, length, pitch, fill):
    def feather(row):
        top, tip = row * pitch, length * (1 - 0.17 * row)
        points = ((0, top), (tip, top - tip * 0.16), (tip - pitch, top - tip * 0.16 + pitch * 1.05), (0, top + pitch))
        return polygon(points, fill, stroke(p.DEEP_BLUE, pitch * 0.17))

    return "".join(feather(row) for row in reversed(range(feathers)))


def _wings(feathers, length, pitch):
    steel = linear("steel", (0, p.WHITE), (0.5, p.CHROME), (1, p.STEEL))
    wing = _wing(feathers, length, pitch, "url(#steel)")
    return f"{steel}{wing}<g transform='scale(-1 1)'>{wing}</g>"


def _shield():
    outline = "M0 -100L78 -78V8Q78 66 0 108Q-78 66 -78 8V-78Z"
    field = linear("field", (0, p.NAVY), (1, p.DEEP_BLUE))
    return (field + path(outline, p.DEEP_BLUE, stroke(p.DEEP_BLUE, 20)) + path(outline, "url(#field)", stroke(p.ORANGE, 9))
            + placed(0, 0, path(outline, "none", stroke(p.CYAN, 2)), scale=0.86))


def _ribbon(words, half_width, size):
    tail = polygon(((half_width - 20, -8), (half_width + 42, -8), (half_width + 24, 12), (half_width + 42, 32),
                    (half_width - 20, 32)), p.darker(p.RED, 0.35), stroke(p.DEEP_BLUE, 5))
    cloth = linear("cloth", (0, p.lighter(p.RED, 0.15)), (1, p.darker(p.RED, 0.15)))
    band = polygon(((-half_width, -21), (half_width, -21), (half_width, 21), (-half_width, 21)), "url(#cloth)",
                   stroke(p.DEEP_BLUE, 5))
    return (f"{cloth}{tail}<g transform='scale(-1 1)'>{tail}</g>{band}"
            + text(words, 0, size * 0.29 + 2, size, p.darker(p.RED, 0.6), spacing=2)
            + text(words, 0, size * 0.29, size, p.WARM_WHITE, spacing=2))


def _gold_star(x, y, radius):
    return placed(x, y, polygon(star(radius, radius * 0.45), p.GOLD, stroke(p.DEEP_BLUE, radius * 0.12)))


def logo():
    """The wordmark on its winged shield, about 660 by 370 around the origin."""
    stars = _gold_star(0, -128, 27) + _gold_star(-52, -114, 18) + _gold_star(52, -114, 18)
    return (placed(0, -96, _wings(4, 300, 30)) + placed(0, -2, _shield(), scale=1.62) + stars + wordmark()
            + placed(0, 108, _ribbon("PRE-EMPTIVE DEFENSE", 192, 34)))


def crest():
    """The company's badge, a missile entering a rift: about 400 by 270 around the origin."""
    missile = (path("M-13 30L-30 56L-9 50H9L30 56L13 30Z", p.RED, stroke(p.DEEP_BLUE, 4))
               + path("M0 -62Q17 -42 15 -14L12 48H-12L-15 -14Q-17 -42 0 -62Z", p.WARM_WHITE, stroke(p.DEEP_BLUE, 4))
               + path("M0 -62Q12 -48 14 -32H-14Q-12 -48 0 -62Z", p.ORANGE, stroke(p.DEEP_BLUE, 4))
               + text("$", 0, 16, 40, p.NAVY))
    return (placed(0, -58, _wings(4, 192, 24)) + placed(0, -14, _shield(), placed(0, -8, rift(52), missile))
            + placed(0, 88, _ribbon("DOVAVODU", 112, 40)))
