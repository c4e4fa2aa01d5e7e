"""What floats round units on the battlefield: health bars and the mark over a fallen hero.

The bars lie flat on the ground plane turned by half a turn, so their top edge is the one nearest the viewer.
"""
import math

FRAME = "#061335"
FULL = ("#1fae34", "#31d63e", "#b4ff9c")
EMPTY = ("#7a1414", "#c52423", "#ec5a48")
# The lost part of a unit's bar is sunk, so that the eye reads the green that is left.
SUNK = ("#2a0a16", "#5c1420", "#7e2a30")


def svg(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'


def unit_bar(shades):
    """Short and thick-framed, so that a file of small enemies does not become a ladder of bars."""
    dark, main, light = shades
    return svg(30, 9, f'<rect width="30" height="9" rx="2.5" fill="{FRAME}"/>'
                      f'<rect x="1.8" y="1.8" width="26.4" height="5.4" rx="1.2" fill="{dark}"/>'
                      f'<rect x="1.8" y="3.4" width="26.4" height="3.8" rx="1.2" fill="{main}"/>'
                      f'<rect x="2.8" y="5.6" width="24.4" height="1" rx=".5" fill="{light}"/>')


def arc(radius, start, end, colour, width):
    """Part of a circle round the tower, whose centre lies below the picture. Degrees from straight up."""
    (x0, y0), (x1, y1) = ((86 + radius * math.sin(math.radians(a)), 120 - radius * math.cos(math.radians(a)))
                          for a in (start, end))
    return (f'<path d="M{x0:.2f} {y0:.2f}A{radius} {radius} 0 0 1 {x1:.2f} {y1:.2f}" fill="none" '
            f'stroke="{colour}" stroke-width="{width}"/>')


def quarter_bar(shades):
    dark, main, light = shades
    body = arc(108, -45, 45, FRAME, 22)
    for cell in range(8):
        start = -43.6 + cell * 11.05
        end = start + 9.85
        body += arc(108, start, end, dark, 16) + arc(106, start, end, main, 12) + arc(102.5, start + 1, end - 1, light, 2)
    return svg(172, 52, body)


def soldier_down(t):
    """A helmeted skull on a red badge, with a ring that beats outward."""
    return svg(200, 200, f'''<g transform="translate(100 100)">
<circle r="{62 + 34 * t:.1f}" fill="none" stroke="#ec2e2d" stroke-width="{8 * (1 - t):.1f}" opacity="{1 - t:.2f}"/>
<g transform="scale({1 + 0.08 * (1 - t) ** 3:.3f})">
<path d="M0 84L-22 54H22z" fill="{FRAME}"/><circle r="62" fill="{FRAME}"/><path d="M0 76L-16 53H16z" fill="#ec2e2d"/>
<circle r="57" fill="#ec2e2d"/><circle r="49" fill="#8d1418"/>
<path d="M-30-6h60v16q0 12-12 15v13h-36v-13q-12-3-12-15z" fill="#fff6e6"/>
<path d="M-34-8q0-34 34-34t34 34l6 5h-80z" fill="#f8b94b" stroke="{FRAME}" stroke-width="3" stroke-linejoin="round"/>
<path d="M-21 3l13 13m0-13l-13 13M8 3l13 13m0-13l-13 13M-7 29v9M7 29v9" stroke="{FRAME}" stroke-width="4.5" stroke-linecap="round"/>
</g></g>''')


SPRITES = {
    "gUnitHealthBar": unit_bar(FULL),
    "gUnitHealthBarEmpty": unit_bar(SUNK),
    "gRadialProgressQuarter": quarter_bar(FULL),
    "gRadialProgressQuarterEmpty": quarter_bar(EMPTY),
    **{f"gSoldierDown_f{frame + 1:04}": soldier_down(frame / 14) for frame in range(14)},
}
