"""Small SVG builders shared by the title poster, the logos and the story intro."""

from math import cos, pi, sin

HEADING = "font-family='Gemunu Libre' font-weight='800'"
BODY = "font-family='Play' font-weight='700'"


def svg(width, height, *parts, origin=(0, 0)):
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{width}' height='{height}' "
            f"viewBox='{-origin[0]} {-origin[1]} {width} {height}'>{''.join(parts)}</svg>")


def placed(x, y, *parts, scale=1, turn=0, opacity=1):
    return f"<g transform='translate({x} {y}) rotate({turn}) scale({scale})' opacity='{opacity}'>{''.join(parts)}</g>"


def polygon(points, fill, extra=""):
    return f"<polygon points='{' '.join(f'{x:.1f},{y:.1f}' for x, y in points)}' fill='{fill}' {extra}/>"


def circle(x, y, radius, fill, extra=""):
    return f"<circle cx='{x:.1f}' cy='{y:.1f}' r='{radius:.1f}' fill='{fill}' {extra}/>"


def path(outline, fill, extra=""):
    return f"<path d='{outline}' fill='{fill}' fill-rule='evenodd' {extra}/>"


def stroke(colour, width):
    return f"stroke='{colour}' stroke-width='{width}' stroke-linejoin='round' stroke-linecap='round'"


def text(words, x, y, size, fill, font=HEADING, spacing=0, anchor="middle"):
    words = words.replace("&", "&amp;")
    return (f"<text x='{x}' y='{y}' {font} font-size='{size}' letter-spacing='{spacing}' text-anchor='{anchor}' "
            f"fill='{fill}'>{words}</text>")


def _stops(stops):
    return "".join(f"<stop offset='{stop[0]}' stop-color='{stop[1]}' stop-opacity='{stop[2] if len(stop) > 2 else 1}'/>"
                   for stop in stops)


def linear(name, *stops, across=False):
    """A top-to-bottom gradient; a stop is (offset, colour) or (offset, colour, opacity)."""
    return f"<linearGradient id='{name}' x2='{int(across)}' y2='{int(not across)}'>{_stops(stops)}</linearGradient>"


def radial(name, *stops):
    return f"<radialGradient id='{name}'>{_stops(stops)}</radialGradient>"


def polar(radius, angle):
    return radius * cos(angle), radius * sin(angle)


def star(outer, inner, points=5):
    return [polar(inner if corner % 2 else outer, corner * pi / points - pi / 2) for corner in range(2 * points)]


def cog(radius, teeth, depth=0.2):
    profile = ((0, 1 - depth), (0.15, 1), (0.45, 1), (0.6, 1 - depth))
    return [polar(radius * reach, 2 * pi * (tooth + phase) / teeth) for tooth in range(teeth) for phase, reach in profile]


def spiral_arm(radius, start, sweep, width):
    """A blade that winds from the centre out to the radius, widest two thirds of the way."""
    steps = [step / 32 for step in range(33)]
    leading = [polar(radius * t, start + sweep * t) for t in steps]
    trailing = [polar(radius * t, start + sweep * t - width * sin(pi * t ** 1.6)) for t in reversed(steps)]
    return leading + trailing
