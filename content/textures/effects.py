"""Particles and the patterns of force fields. All are white or grey, to be tinted."""

import numpy as np

SIZE = 128
X, Y = np.meshgrid(*[(np.arange(SIZE) + 0.5) / SIZE * 2 - 1] * 2)
RADIUS, ANGLE = np.hypot(X, Y), np.arctan2(Y, X)


def step(start, end, value):
    share = np.clip((value - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def picture(alpha, shade=1.0):
    shade = np.broadcast_to(shade, alpha.shape)
    return np.clip(np.dstack([shade, shade, shade, alpha]), 0, 1)


def ragged(seed, lowest, highest):
    """Noise round the circle, from about -1 to 1."""
    random = np.random.default_rng(seed)
    waves = range(lowest, highest)
    return sum(np.sin(ANGLE * wave + random.uniform(0, 7)) for wave in waves) / np.sqrt(len(waves)) * 0.7


def flare():
    rays = step(0.5 + 0.3 * ragged(1, 5, 16), 0.05, RADIUS) * step(1, 0.7, RADIUS)
    return picture(np.maximum(rays ** 1.5, step(0.8, 0, RADIUS) ** 3))


def shock_ring():
    """Sharp outside and trailing off inward. It fills under half the picture, as far as the blast that it shows."""
    return picture(step(0.46, 0.43, RADIUS) * step(0.22, 0.45, RADIUS) ** 3 * (0.85 + 0.2 * ragged(2, 9, 30)))


def spark():
    return picture(step(1, 0.35, RADIUS))


def puff():
    """A cauliflower of lobes, each with a lit side."""
    random = np.random.default_rng(4)
    lobes = [(np.cos(angle) * 0.45, np.sin(angle) * 0.45, random.uniform(0.36, 0.5)) for angle in np.arange(7) * 0.9]
    alpha, shade = np.zeros_like(X), np.full_like(X, 0.7)
    for x, y, radius in lobes + [(0, 0, 0.52)]:
        cover = step(radius, radius - 0.07, np.hypot(X - x, Y - y))
        light = 0.7 + 0.3 * step(radius * 1.15, radius * 0.45, np.hypot(X - x + radius * 0.2, Y - y + radius * 0.25))
        alpha, shade = np.maximum(alpha, cover), shade + (light - shade) * cover
    return picture(alpha, shade)


def scorch():
    return picture(step(0.74 + 0.09 * ragged(5, 3, 14), 0.15, RADIUS) * step(1, 0.85, RADIUS))


def hexes():
    """Tiles in both directions."""
    def distance(x, y):
        x, y = np.abs(x % 2 - 1), np.abs(y % 2 - 1) * np.sqrt(3)
        return np.maximum(x, x * 0.5 + y * np.sqrt(3) / 2)

    line = step(0.86, 0.97, np.minimum(distance(X, Y), distance(X + 1, Y + 1)))
    return picture(line)


def zigzags():
    line = step(0.34, 0.1, np.abs((Y + np.abs(X) * 0.9) % 2 - 1))
    return picture(line)


def orbits():
    wave = np.sin(X * np.pi) * 0.5
    line = np.maximum(step(0.09, 0.02, np.abs(Y - wave)), step(0.09, 0.02, np.abs(Y + wave)))
    line = np.maximum(line, step(0.2, 0.12, np.hypot(np.abs(X) - 0.5, Y)))
    return picture(line)


TEXTURES = {f"fx_{draw.__name__}": draw for draw in (flare, shock_ring, spark, puff, scorch, hexes, zigzags, orbits)}
