"""Gun parts. A gun is drawn at the scale of a soldier 100 tall: the grip on the origin, the bore forward at BORE."""

from kit import *
from palette import *

from models.heroes._body import SIZE
from models.heroes._forms import *

BORE = 8.5
BLACK = "#393F4F"


def gun(draw):
    """Declares a model from a function that returns its shapes and where the bore ends (z, or y and z).
    In a hand a weapon points down its y axis, and a muzzle along its own x."""
    def build(m):
        shapes, muzzle = draw()
        y, z = muzzle if isinstance(muzzle, tuple) else (BORE, muzzle)
        m.size, m.grounded = SIZE, False
        m.add(join(shapes).turn(x=90))
        m.joint("muzzle", (0, -z, y), turn=(0, 0, -90))

    build.__name__, build.__module__ = draw.__name__, draw.__module__
    return model(build)


def side(outline, thickness, colour, smooth=0):
    """A part cut from a plate, by its (z, y) outline."""
    return slab(outline, thickness, colour, "side", bevel=min(thickness * 0.2, 1.1), smooth=smooth)


def block(back, front, low, high, thickness, colour):
    return box((thickness, high - low, front - back), colour,
               min(1.2, thickness / 4, (high - low) / 4)).at(0, (low + high) / 2, (back + front) / 2)


def turned(profile, colour, y=BORE, sides=12, smooth=0):
    """A lathed part along the bore, by its (radius, z) profile."""
    return lathe(profile, colour, sides=sides, smooth=smooth).aim(FORWARD).at(y=y)


def barrel(back, front, radius, colour=GUNMETAL, y=BORE, flare=1.0, sides=10):
    """Open at the front."""
    mouth = radius * flare
    return turned([(0, back), (radius, back), (mouth, front), (mouth * 0.68, front, INK), (0, front - mouth)], colour,
                  y, sides)


def bands(start, end, count, radius, thickness, colour, y=BORE):
    step = (end - start) / max(count - 1, 1)
    return hoop(radius, thickness, colour, 12).aim(FORWARD).row(count, z=step).at(0, y, (start + end) / 2)


def cluster(back, front, count, spread, radius, colour=GUNMETAL, y=BORE):
    """Barrels round the bore."""
    return barrel(back, front, radius, colour, spread, sides=8).around(count, "z").at(y=y)


def grip(colour=BLACK, top=5):
    guard = tube([(0, -0.5, 2), (0, -0.5, 7), (0, top, 8.5)], 0.7, BLACK, sides=5)
    return side([(-2, top), (3.4, top), (1.6, -7), (-4.6, -7)], 4.4, colour) + guard


def foregrip(colour=BLACK, top=5):
    return pill((0, top, 15), (0, -5, 15.5), 2.2, colour, sides=8)


def stock(colour, length=15, drop=5):
    body = side([(-3, 11), (-3, 5), (-length, 4 - drop), (-length, 10.5)], 4.6, colour)
    return body + block(-length - 1.8, -length, 3.5 - drop, 11, 5.2, RUBBER)


def wire_stock(colour=STEEL, length=17):
    return tube([(0, 10, -4), (0, 10, -length), (0, 1, -length), (0, 6, -4)], 1, colour, smooth=1, sides=6)


def magazine(z, length, colour=BLACK, sweep=2):
    return side([(z, 5), (z + 5.5, 5), (z + 5.5 + sweep * 0.3, 5 - length / 2), (z + 5.5 + sweep, 6 - length),
                 (z + sweep, 4.5 - length),
                 (z + sweep * 0.2, 5 - length / 2)], 3.6, colour)


def drum(z, y, radius, thickness, colour, hub=STEEL):
    """With its axle across the gun."""
    half = thickness / 2
    return lathe([(0, -half - 0.8, hub), (radius * 0.4, -half - 0.4, colour), (radius - 0.8, -half),
                  (radius, 0.8 - half), (radius, half - 0.8),
                  (radius - 0.8, half), (radius * 0.4, half + 0.4, hub), (0, half + 0.8)],
                 sides=14).aim(RIGHT).at(0, y, z)


def scope(back, front, y, radius=2.2, colour=BLACK, glass=CYAN_GLOW):
    body = turned([(0, back), (radius * 1.15, back), (radius * 0.8, back + 4), (radius * 0.8, front - 5),
                   (radius * 1.4, front - 1)], colour, y, 10)
    mounts = box((2, 5, 2), STEEL, 0).row(2, z=(front - back) * 0.35).at(0, y - 3, (back + front) / 2)
    return join(body, mounts, lens(radius * 1.1, glass, colour, 1.6).at(0, y, front - 1))


def lamps(z, y, count, thickness, colour, step=3, size=(1.6, 2.6)):
    """A row of lit slots through both flanks of a part that thick."""
    return box((thickness + 0.5, size[1], size[0]), colour, 0).glow().row(count, z=step).at(0, y, z)


def decal(outline, z, y, thickness, colour, scale=0.6):
    return slab(outline, (thickness + 0.6) / scale, colour, "side", bevel=0).scale(scale).at(0, y, z)


def orb(z, radius, colour, y=BORE):
    return ball(radius, colour, sides=10).glow().at(0, y, z)
