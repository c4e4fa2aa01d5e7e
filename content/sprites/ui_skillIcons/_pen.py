"""The pen that draws every skill pictogram: one grid, one outline weight, three tones.

A pictogram is a stack of motifs on a grid from -50 to 50 (y down). Each motif gets its own dark outline, so that
motifs can overlap and still read apart. The tones are neutral because the menus tint the icons.
"""
import math
from dataclasses import dataclass, replace

SIZE = 76
OUTLINE = 3.2
LIGHT, SHADE, INK = "url(#light)", "#a9aeb8", "#0c1426"


@dataclass(frozen=True)
class Mark:
    path: str
    tone: str
    width: float = 0  # 0 fills the path


@dataclass(frozen=True)
class Motif:
    marks: tuple
    transform: str = ""
    scale: float = 1

    def at(self, x=0, y=0, scale=1, turn=0, flip=False):
        placement = f"translate({x} {y}) rotate({turn}) scale({-scale if flip else scale} {scale})"
        return replace(self, transform=f"{placement} {self.transform}", scale=self.scale * scale)

    def shaded(self):
        """The same motif pushed into the background."""
        return replace(self, marks=tuple(replace(m, tone=SHADE) if m.tone == LIGHT else m for m in self.marks))


def motif(*marks):
    return Motif(marks)


def fill(path):
    return Mark(path, LIGHT)


def shade(path):
    return Mark(path, SHADE)


def cut(path):
    return Mark(path, INK)


def line(path, width=7, tone=LIGHT):
    return Mark(path, tone, width)


def groove(path, width=4):
    return Mark(path, INK, width)


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0z"


def box(left, top, right, bottom):
    return f"M{left} {top}H{right}V{bottom}H{left}z"


def polar(radius, degrees):
    return f"{radius * math.sin(math.radians(degrees)):.1f} {-radius * math.cos(math.radians(degrees)):.1f}"


def arc(radius, start, end):
    """Clockwise from `start` to `end`, in degrees from twelve o'clock."""
    return f"M{polar(radius, start)}A{radius} {radius} 0 {int(end - start > 180)} 1 {polar(radius, end)}"


def star(*radii, points):
    corners = points * len(radii)
    return "M" + "L".join(polar(radii[i % len(radii)], 360 * i / corners) for i in range(corners)) + "z"


def rays(inner, outer, angles):
    return "".join(f"M{polar(inner, angle)}L{polar(outer, angle)}" for angle in angles)


def _element(mark, tone, grow):
    paint = "none" if mark.width else tone
    return f'<path d="{mark.path}" fill="{paint}" stroke="{tone}" stroke-width="{mark.width + grow:.2f}"/>'


def _group(shape):
    outline = (_element(mark, INK, 2 * OUTLINE / shape.scale) for mark in shape.marks if mark.tone != INK)
    body = (_element(mark, mark.tone, 0) for mark in shape.marks)
    return f'<g transform="{shape.transform}">{"".join(outline)}{"".join(body)}</g>'


def svg(motifs, size=SIZE):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="-53 -53 106 106" '
        'stroke-linejoin="round" stroke-linecap="round" fill-rule="evenodd">'
        '<linearGradient id="light" gradientUnits="userSpaceOnUse" x1="0" y1="-20" x2="0" y2="55">'
        '<stop stop-color="#fff"/><stop offset="1" stop-color="#dde2ea"/></linearGradient>'
        f'{"".join(map(_group, motifs))}</svg>'
    )
