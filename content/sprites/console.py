"""The drawing vocabulary of the interface: a corporate command console with cut corners and thin frames.

Sizes are interface units with y down. Art that the game tints is drawn in white, with GLASS for its dark areas.
"""
import math

from palette import CYAN, ENERGY, GREEN, IMPACT, ORANGE, RED, WHITE
from palette import DEEP_BLUE as DEEP
from palette import LABEL_BLUE as NAVY

ICE = "#BDF1FF"
# A blue-leaning grey: deep blue under the cyan tint, and still plainly dark red under the red one.
GLASS = "#24264E"
HEADING = "font-family='Gemunu Libre' font-weight='800'"


def svg(width, height, *parts):
    body = "".join(parts)
    return f"<svg xmlns='http://www.w3.org/2000/svg' width='{width}' height='{height}' viewBox='0 0 {width} {height}'>{body}</svg>"


def _attributes(fill, stroke, width, extra):
    text = f" fill='{fill}'"
    if stroke:
        text += f" stroke='{stroke}' stroke-width='{width}'"
    return text + "".join(f" {key.replace('_', '-')}='{value}'" for key, value in extra.items())


def path(data, fill="none", stroke=None, width=2, **extra):
    return f"<path d='{data}'{_attributes(fill, stroke, width, extra)}/>"


def line(data, stroke=WHITE, width=2, **extra):
    return path(data, "none", stroke, width, stroke_linecap="round", stroke_linejoin="round", **extra)


def rect(x, y, w, h, fill="none", stroke=None, width=2, **extra):
    return f"<rect x='{x}' y='{y}' width='{w}' height='{h}'{_attributes(fill, stroke, width, extra)}/>"


def circle(x, y, radius, fill="none", stroke=None, width=2, **extra):
    return f"<circle cx='{x:.2f}' cy='{y:.2f}' r='{radius:.2f}'{_attributes(fill, stroke, width, extra)}/>"


def ellipse(x, y, rx, ry, fill="none", stroke=None, width=2, **extra):
    return f"<ellipse cx='{x:.2f}' cy='{y:.2f}' rx='{rx:.2f}' ry='{ry:.2f}'{_attributes(fill, stroke, width, extra)}/>"


def label(x, y, size, words, fill=WHITE, stroke=None, width=2, **extra):
    style = _attributes(fill, stroke, width, extra)
    return (f"<text x='{x}' y='{y}' font-size='{size}' text-anchor='middle' paint-order='stroke' "
            f"stroke-linejoin='round' {HEADING}{style}>{words}</text>")


def group(*parts, **extra):
    style = "".join(f" {key.replace('_', '-')}='{value}'" for key, value in extra.items())
    return f"<g{style}>{''.join(parts)}</g>"


def placed(art, x, y, scale=1, turn=0):
    """Puts art that is drawn about the origin at a position."""
    return group(art, transform=f"translate({x:.2f} {y:.2f}) rotate({turn}) scale({scale})")


def outlined(data, fill, outline=DEEP, width=4, **extra):
    """A shape with a dark rim outside it, which keeps it readable over the battlefield."""
    return path(data, fill, outline, width, stroke_linejoin="round", paint_order="stroke", **extra)


def _stops(stops):
    """Each stop is a colour or (colour, opacity), evenly spread, or (colour, opacity, offset)."""
    text = ""
    for index, stop in enumerate(stops):
        stop = (stop, 1) if isinstance(stop, str) else stop
        offset = stop[2] if len(stop) > 2 else index / (len(stops) - 1)
        text += f"<stop offset='{offset:.3f}' stop-color='{stop[0]}' stop-opacity='{stop[1]}'/>"
    return text


def vertical(name, *stops):
    return f"<linearGradient id='{name}' x2='0' y2='1'>{_stops(stops)}</linearGradient>"


def horizontal(name, *stops):
    return f"<linearGradient id='{name}'>{_stops(stops)}</linearGradient>"


def radial(name, *stops, centre=(0.5, 0.5), radius=0.5):
    return f"<radialGradient id='{name}' cx='{centre[0]}' cy='{centre[1]}' r='{radius}'>{_stops(stops)}</radialGradient>"


def clipped(name, data, *parts):
    return f"<clipPath id='{name}'><path d='{data}'/></clipPath>" + group(*parts, clip_path=f"url(#{name})")


def polygon(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def chamfer(x, y, w, h, cuts):
    """A box with cut corners; cuts is one length, or four clockwise from the top left."""
    a, b, c, d = cuts if isinstance(cuts, tuple) else (cuts,) * 4
    return polygon([(x + a, y), (x + w - b, y), (x + w, y + b), (x + w, y + h - c),
                    (x + w - c, y + h), (x + d, y + h), (x, y + h - d), (x, y + a)])


def polar(x, y, radius, degrees):
    """Degrees run clockwise from the top."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def arc(x, y, radius, start, end):
    (x0, y0), (x1, y1) = polar(x, y, radius, start), polar(x, y, radius, end)
    return f"M{x0:.2f} {y0:.2f}A{radius} {radius} 0 {int(end - start > 180)} 1 {x1:.2f} {y1:.2f}"


def dashed_ring(x, y, radius, count, gap, stroke, width, turn=0, **extra):
    step = 360 / count
    data = "".join(arc(x, y, radius, turn + i * step + gap / 2, turn + (i + 1) * step - gap / 2) for i in range(count))
    return path(data, "none", stroke, width, **extra)


def star(x, y, outer, inner, points=5):
    step = 180 / points
    return polygon([polar(x, y, inner if i % 2 else outer, i * step) for i in range(points * 2)])


def gear(x, y, outer, inner, teeth):
    step = 360 / teeth
    profile = ((-0.30, inner), (-0.18, outer), (0.18, outer), (0.30, inner))
    return polygon([polar(x, y, radius, (i + part) * step) for i in range(teeth) for part, radius in profile])


def disc_path(x, y, radius):
    """A circle as path data, to cut a hole with the even-odd rule."""
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def rays(x, y, radius, count, share=0.5):
    step = 360 / count
    return "".join(polygon([(x, y), polar(x, y, radius, i * step), polar(x, y, radius, (i + share) * step)])
                   for i in range(count))


def hazard_stripes(x, y, w, h, pitch, fill, **extra):
    data = "".join(polygon([(left, y + h), (left + h, y), (left + h + pitch / 2, y), (left + pitch / 2, y + h)])
                   for left in range(int(x - h), int(x + w), pitch))
    return path(data, fill, **extra)
