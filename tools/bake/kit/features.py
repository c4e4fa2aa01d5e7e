"""Parts that many models share."""

import math

import numpy as np
from palette import DARK_METAL, HAZARD, INK, RUBBER, STEEL, WHITE

from kit.primitives import ball, box, cylinder, dome, lathe, slab, spike, tube
from kit.regions import stripes
from kit.shape import TINT, join
from kit.space import FORWARD, RIGHT, vector

# Eyes sit in hollows, and would be grey if they took all of their occlusion.
EYE_TINT = 1.3


def eye(radius, iris=None, white=WHITE, pupil=0.5, look=(0, 0), lid=None, droop=0.35, slant=0):
    """A right eye on the origin, facing forward. `look` turns the pupil (right, up) in degrees. A lid of the colour
    `lid` covers the share `droop` of it, and a positive `slant` makes it cross, a negative one sad."""
    def cap(share, lift, colour, sides=8):
        rim = math.sqrt(1 - share * share)
        # A wide cap needs a ring between its rim and its middle, or the ball would show through it.
        middle = ([(share * radius * lift * 0.6, math.sqrt(1 - (share * 0.6) ** 2) * radius * lift)]
                  if share > 0.2 else [])
        return lathe([(share * radius * lift, rim * radius * lift), *middle, (0, radius * lift)], colour,
                     sides=sides).aim(FORWARD)

    gaze = join([cap(min(pupil * 1.4, 0.9), 1.03, iris)] if iris else [], cap(pupil, 1.06, INK),
                cap(pupil * 0.36, 1.08, WHITE, 6).glow().turn(-pupil * 28, pupil * 24))
    sides = 8 if radius < 12 else 10
    shape = ball(radius, white, sides).replaced(TINT, EYE_TINT) + gaze.turn(-look[1], look[0])
    if lid:
        shape += dome(radius * 1.2, lid, sides).turn(x=180 * droop - 90).turn(z=slant)
    return shape


def teeth(roots, direction, radius, colour=WHITE):
    """A pointed tooth at each root; `direction` leads from root to tip."""
    return spike((0, 0, 0), direction, radius, colour, sides=4).on(roots)


def limb(points, radii, colour, joint_colour=None, sides=None):
    """Straight tapering pieces through points, with a knuckle where two meet. There is a radius for each point."""
    pieces = [tube(points[i:i + 2], radii[i:i + 2], colour, sides=sides) for i in range(len(points) - 1)]
    knuckles = [ball(radius * 1.25, joint_colour or colour, sides=6).at(point)
                for point, radius in zip(points[1:-1], radii[1:-1])]
    return join(pieces, knuckles)


def bolts(points, radius, colour=STEEL, facing=(0, 1, 0)):
    """A rivet at each point."""
    return lathe([(radius, 0), (radius * 0.6, radius * 0.6), (0, radius * 0.7)], colour, sides=5).aim(facing).on(points)


def gear(radius, thickness, colour, count=8):
    """Lies flat, centred on the origin."""
    tooth = ((0.0, 0.76), (0.16, 1.0), (0.46, 1.0), (0.62, 0.76))
    angles = [(math.tau * (index + along) / count, radius * out) for index in range(count) for along, out in tooth]
    return slab([(r * math.sin(angle), r * math.cos(angle)) for angle, r in angles], thickness, colour, "top", bevel=0)


def wheel(radius, width, hub=STEEL, tyre=RUBBER, sides=None):
    """Centred on the origin, with its axle along x."""
    half, edge = width / 2, min(width * 0.25, radius * 0.2)
    return lathe([(0, -half - edge * 0.5, hub), (radius * 0.58, -half * 0.7, tyre), (radius - edge, -half),
                  (radius, edge - half), (radius, half - edge), (radius - edge, half), (radius * 0.58, half * 0.7, hub),
                  (0, half + edge * 0.5)], sides=sides).aim(RIGHT)


def tread(length, height, width, hub=STEEL, belt=RUBBER):
    """A caterpillar track that stands on the origin and runs along z."""
    radius, reach = height / 2, (length - height) / 2
    end = [(reach + radius * math.sin(a), radius * math.cos(a)) for a in np.linspace(0, math.pi, 5)]
    body = slab(end + [(-z, -y) for z, y in end], width, belt, "side", bevel=0)
    count = max(2, round(length / height))
    rollers = cylinder(radius * 0.66, width + 3, hub, bevel=0, sides=8).at(y=-width / 2 - 1.5).aim(RIGHT)
    cleats = box((width + 1, 2.5, height * 0.2), DARK_METAL).at(y=radius).row(2 * count, z=2 * reach / (2 * count - 1))
    return join(body, rollers.row(count, z=2 * reach / (count - 1)), cleats).at(y=radius)


def propeller(radius, colour, blades=3, hub=STEEL, tips=None):
    """Lies flat, centred on the origin."""
    outline = vector((0.05, 0.14, 0.1)), vector((0, 0.6, 1))
    side = list(zip(*(radius * values for values in outline)))
    blade = slab(side + [(-x, z) for x, z in reversed(side)], max(1.2, radius * 0.03), colour, "top", bevel=0)
    if tips:
        blade = blade.paint(tips, lambda x, y, z: z - radius * 0.76)
    return blade.turn(z=16).around(blades) + ball(radius * 0.13 + 1, hub, sides=6)


def hazard(shape, width=6, direction=(1, 1, 1), colours=(HAZARD, RUBBER)):
    """Paints warning stripes over a shape."""
    return shape.paint(colours[0]).paint(colours[1], stripes(direction, width))
