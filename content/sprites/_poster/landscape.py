"""Skies and skylines of the dimensions, as layers of flat colour."""

import random
from math import cos, pi, sin

import palette as p
from .shapes import circle, cog, linear, path, placed, polar, polygon, stroke


def rays(count, length, colour, opacity):
    wedges = [polygon([(0, 0), polar(length, 2 * pi * ray / count), polar(length, 2 * pi * (ray + 0.45) / count)], colour)
              for ray in range(count)]
    return placed(0, 0, *wedges, opacity=opacity)


def stars(width, height, count, seed):
    dice = random.Random(seed)
    return "".join(circle(dice.uniform(0, width), height * dice.random() ** 1.6, dice.uniform(0.5, 1.5), p.WHITE,
                          f"opacity='{dice.uniform(0.25, 0.85):.2f}'") for _ in range(count))


def cloud(width, body, light, seed):
    """A bank of puffs, lit along its top, that thins into haze below."""
    dice = random.Random(seed)
    puffs = [(width * (t / 8 - 0.5), width * (0.045 + 0.085 * sin(pi * t / 8) * dice.uniform(0.6, 1.2))) for t in range(9)]
    lit = [circle(x, -radius * 0.35, radius, light) for x, radius in puffs]
    shaded = [circle(x + 2, -radius * 0.35 + 5, radius, body) for x, radius in puffs]
    haze = linear(f"haze{seed}", (0.8, p.WHITE), (1, p.WHITE, 0))
    veil = f"<rect x='{-width}' y='{-0.48 * width}' width='{2 * width}' height='{0.5 * width}' fill='url(#haze{seed})'/>"
    return f"{haze}<mask id='cloud{seed}'>{veil}</mask><g mask='url(#cloud{seed})'>{''.join(lit + shaded)}</g>"


def ridge(width, base, rise, bottom, fill, seed, step=46):
    """Hills that are tall at the edges of the picture and low in the middle."""
    dice = random.Random(seed)
    crest = [(x + dice.uniform(-12, 12), base - rise * (0.2 + abs(2 * x / width - 1) ** 1.5) * dice.uniform(0.45, 1))
             for x in range(-step, width + 2 * step, step)]
    return polygon([(-step, bottom), *crest, (width + step, bottom)], fill)


def great_cog(radius, colour):
    spokes = [placed(0, 0, f"<rect x='{-radius * 0.07}' y='{-radius * 0.7}' width='{radius * 0.14}' "
                           f"height='{radius * 1.4}' fill='{colour}'/>", turn=angle) for angle in (10, 70, 130)]
    outline = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in cog(radius, 14, 0.16)) + "Z"
    hole = radius * 0.62
    outline += f"M{-hole} 0a{hole} {hole} 0 1 0 {2 * hole} 0a{hole} {hole} 0 1 0 {-2 * hole} 0Z"
    return path(outline, colour) + "".join(spokes) + circle(0, 0, radius * 0.2, colour)


def dead_tree(height, colour, seed):
    dice = random.Random(seed)

    def branch(x, y, angle, length, width):
        if width < 1.2:
            return ""
        tip_x, tip_y = x + length * cos(angle), y + length * sin(angle)
        bend = dice.uniform(-0.3, 0.3) * length
        limb = path(f"M{x:.1f} {y:.1f}Q{(x + tip_x) / 2 + bend:.1f} {(y + tip_y) / 2:.1f} {tip_x:.1f} {tip_y:.1f}", "none",
                    stroke(colour, round(width, 1)))
        return limb + "".join(branch(tip_x, tip_y, angle + side * dice.uniform(0.3, 0.85), length * dice.uniform(0.58, 0.8),
                                     width * 0.58) for side in (-1, 1))

    return branch(0, 0, -pi / 2, height * 0.38, height * 0.11)


def dropship(colour, flame):
    return (path("M-34 -2L-92 1L-34 5Z", flame, "opacity='0.7'")
            + path("M-36 -6L-44 -20H-34L-20 -8H16Q34 -6 40 4L30 10H-4L-22 20H-32L-24 9L-36 7Z", colour))


def tracer(x, y, angle, length, colour):
    return placed(x, y, polygon(((0, 0), (length, -1.8), (length + 5, 0), (length, 1.8)), colour), turn=angle, opacity=0.85)
