"""Renders kit models for portraits, icons and previews, lit much as the game lights them."""

import numpy as np
from PIL import Image, ImageFilter

from imaging.raster import rasterise
from kit.model import Model
from kit.shape import COLOUR, GLOW, NORMAL, POSITION
from kit.space import euler_matrix, unit, vector

OVERSAMPLING = 2
SHADOW_MAP = 256
# Light is in camera space (x right, y up, z away), so that an icon is lit alike from whatever side it is shown.
TO_KEY, KEY = unit((-0.5, 0.72, -0.62)), np.array([0.80, 0.72, 0.58])
SKY, BOUNCE = np.array([0.44, 0.50, 0.64]), np.array([0.30, 0.25, 0.25])
RIM = np.array([0.16, 0.24, 0.32])
GLOSS, SHININESS = 0.16, 28


def render(subject, size, yaw=30, pitch=20, roll=0, margin=0.05, focus=None, span=None, outline=0,
           outline_colour="#15121F", zoom=2):
    """A picture, on a clear ground, of a model or a shape. `size` is (width, height) in interface units.

    At `yaw` 0 the subject faces the viewer, and at 90 it faces right; `pitch` looks down on it. It is fitted into the
    picture less a margin, unless `focus` (the point in the middle) and `span` (the height shown) frame it.
    `outline` is the width of a line round the silhouette. `zoom` is pixels per unit: sprites are drawn at 2.
    """
    shape = subject.shape() if isinstance(subject, Model) else subject
    view = euler_matrix(z=roll) @ euler_matrix(x=-pitch) @ euler_matrix(y=180 - yaw)
    shape = shape.transform(view)
    width, height = (round(side * zoom) * OVERSAMPLING for side in size)
    line = outline * zoom * OVERSAMPLING

    low, high = shape.bounds()
    centre = (low + high) / 2 if focus is None else view @ vector(focus)
    room = np.array([width, height]) - 2 * (margin * min(width, height) + line)
    scale = height / span if span else (room / np.maximum(high - low, 1e-6)[:2]).min()
    on_screen = (shape.positions - centre) * (scale, -scale, scale) + (width / 2, height / 2, 0)
    pixels, triangles, weights = rasterise(on_screen, width, height)
    surface = np.einsum("pc,pcv->pv", weights, shape.corners[..., :COLOUR.stop].astype(np.float32)[triangles])
    colours = _lit(surface, _key_light_reaches(shape, surface), shape.corners[triangles, 0, GLOW] > 0.5)

    picture = np.zeros((height * width, 4), np.uint8)
    picture[pixels, :3], picture[pixels, 3] = np.clip(colours, 0, 1) * 255, 255
    image = Image.fromarray(picture.reshape(height, width, 4))
    return (outlined(image, line, outline_colour) if line else image).reduce(OVERSAMPLING)


def outlined(image, pixels, colour):
    """The image over a copy of its silhouette grown by some pixels."""
    spread = image.getchannel("A").filter(ImageFilter.GaussianBlur(pixels * 0.6))
    backing = Image.new("RGBA", image.size, colour)
    backing.putalpha(spread.point(lambda alpha: min(255, max(0, alpha - 6) * 20)))
    return Image.alpha_composite(backing, image)


def _key_light_reaches(shape, surface):
    across = unit(np.cross((0, 1, 0), -TO_KEY))
    to_light = np.stack([across, -np.cross(-TO_KEY, across), -TO_KEY], -1)
    corners = shape.positions @ to_light
    low = corners.min((0, 1))
    scale = (SHADOW_MAP - 8) / (corners.max((0, 1)) - low)[:2].max()
    corners = (corners - low) * scale + 4
    pixels, triangles, weights = rasterise(corners, SHADOW_MAP, SHADOW_MAP)
    depths = np.full(SHADOW_MAP * SHADOW_MAP, np.inf, np.float32)
    depths[pixels] = (corners[triangles, :, 2] * weights).sum(1)

    points = (surface[:, POSITION] @ to_light - low) * scale + 4 + surface[:, NORMAL] @ to_light * 2
    cells = points[:, 1].astype(int) * SHADOW_MAP + points[:, 0].astype(int)
    taps = [0, -1, 1, -SHADOW_MAP, SHADOW_MAP]
    return sum(depths.take(cells + tap, mode="clip") > points[:, 2] - 2 for tap in taps) / len(taps)


def _lit(surface, key_reaches, glows):
    normals, albedo = unit(surface[:, NORMAL]), surface[:, COLOUR][:, :3]
    key = (np.clip((normals @ TO_KEY + 0.15) / 1.15, 0, 1) * key_reaches)[:, None]
    upward = normals[:, 1:2] * 0.5 + 0.5
    gloss = np.maximum(normals @ unit(TO_KEY + (0, 0, -1)), 0)[:, None] ** SHININESS * key * GLOSS
    rim = np.clip(1 + normals[:, 2:], 0, 1) ** 3 * np.clip(normals @ (0.7, 0.7, 0), 0, 1)[:, None] * RIM
    # Squares stand in for the sRGB curve: close enough for light, and much cheaper.
    lit = np.sqrt(albedo * albedo * (BOUNCE + (SKY - BOUNCE) * upward + KEY * key) + gloss + rim)
    return np.where(glows[:, None], albedo, lit)
