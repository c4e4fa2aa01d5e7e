"""Little pictures that are painted on the ground by the thousand, drawn as the player sees them."""

import math

from PIL import Image, ImageDraw

from palette import darker, lighter

SIZE = 40
OVERSAMPLE = 4
SHADOW = "#1A123040"


class Pen:
    """Draws in units of ground pixels, with the origin in the stamp's middle and y up."""

    def __init__(self, colour, scale):
        # Clear pixels carry the main colour, so that shrinking leaves no dark fringe.
        self.image = Image.new("RGBA", (SIZE * OVERSAMPLE,) * 2, colour + "00")
        self._draw = ImageDraw.Draw(self.image)
        self._scale = scale * OVERSAMPLE

    def _place(self, x, y):
        return SIZE * OVERSAMPLE / 2 + x * self._scale, SIZE * OVERSAMPLE / 2 - y * self._scale

    def blob(self, x, y, radius_x, radius_y, colour):
        self._draw.ellipse([self._place(x - radius_x, y + radius_y), self._place(x + radius_x, y - radius_y)], colour)

    def shape(self, points, colour):
        self._draw.polygon([self._place(*point) for point in points], colour)

    def stroke(self, points, width, colour):
        self._draw.line([self._place(*point) for point in points], colour, round(width * self._scale), joint="curve")


def tuft(pen, colour, random):
    pen.blob(1, -4, 7, 2.2, SHADOW)
    for lean in random.permutation([-8, -4, 0, 4, 8])[:random.randint(3, 6)]:
        tip = (lean + random.uniform(-1.5, 1.5), random.uniform(5, 10) - abs(lean) * 0.45)
        shade = lighter(colour, 0.16) if lean < 1 else darker(colour, 0.12)
        pen.shape([(lean * 0.35 - 1.7, -4), tip, (lean * 0.35 + 1.7, -4)], shade)


def pebble(pen, colour, random):
    for x, y, size in [(0, 0, random.uniform(3.5, 6)), (random.uniform(-9, 9), -5, random.uniform(1.5, 3))]:
        pen.blob(x + size * 0.3, y - size * 0.3, size * 1.1, size * 0.7, SHADOW)
        pen.blob(x, y, size, size * 0.72, darker(colour, 0.16))
        pen.blob(x - size * 0.14, y + size * 0.18, size * 0.78, size * 0.5, colour)


def flower(pen, colour, random):
    for x, y in random.uniform(-8, 8, (random.randint(2, 5), 2)):
        pen.blob(x + 1, y - 2, 3, 1.6, SHADOW)
        for petal in range(5):
            pen.blob(x + 2 * math.cos(petal * 1.257), y + 1.5 * math.sin(petal * 1.257), 1.4, 1.2, colour)
        pen.blob(x, y, 1, 0.9, lighter(colour, 0.7))


def shell(pen, colour, random):
    turn = random.uniform(0, math.tau)
    rim = [(6 * math.cos(turn + rib * 0.42), 4.5 * math.sin(turn + rib * 0.42)) for rib in range(6)]
    hinge = (-2 * math.cos(turn + 1.05), -1.5 * math.sin(turn + 1.05))
    pen.shape([(x + 1, y - 1.2) for x, y in (hinge, *rim)], SHADOW)
    for rib in range(5):
        pen.shape([hinge, rim[rib], rim[rib + 1]], lighter(colour, 0.4) if rib % 2 else colour)


def leaf(pen, colour, random):
    for x, y in random.uniform(-9, 9, (3, 2)):
        turn = random.uniform(0, math.tau)
        dx, dy = 4.5 * math.cos(turn), 3.2 * math.sin(turn)
        pen.shape([(x - dx, y - dy), (x - dy * 0.6, y + dx * 0.4), (x + dx, y + dy), (x + dy * 0.6, y - dx * 0.4)],
                  darker(colour, random.uniform(0, 0.3)))


def bone(pen, colour, random):
    turn = random.uniform(0, math.pi)
    dx, dy = 6 * math.cos(turn), 4.3 * math.sin(turn)
    for drop, shade in ((1.3, SHADOW), (0, colour)):
        pen.stroke([(-dx, -dy - drop), (dx, dy - drop)], 2.2, shade)
        for end, side in ((-1, -1), (-1, 1), (1, -1), (1, 1)):
            pen.blob(end * dx - side * dy * 0.28, end * dy + side * dx * 0.2 - drop, 1.7, 1.5, shade)


def bolt(pen, colour, random):
    turn = random.uniform(0, 1)
    corners = [(4.5 * math.cos(turn + step * math.pi / 3), 3.2 * math.sin(turn + step * math.pi / 3))
               for step in range(6)]
    pen.shape([(x + 0.4, y - 1.8) for x, y in corners], darker(colour, 0.4))
    pen.shape(corners, colour)
    pen.blob(0, 0, 1.8, 1.3, darker(colour, 0.55))


STAMPS = {drawing.__name__: drawing for drawing in (tuft, pebble, flower, shell, leaf, bone, bolt)}


def variants(name, colour, random, count=12):
    images = []
    for _ in range(count):
        pen = Pen(colour, random.uniform(0.75, 1.3))
        STAMPS[name](pen, colour, random)
        images.append(pen.image.reduce(OVERSAMPLE))
    return images
