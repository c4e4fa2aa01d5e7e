"""The title screen fits the logo by its width or by its height; a nearly square frame looks right either way."""

from sprites._poster.brand import logo
from sprites._poster.shapes import svg

SPRITES = {"gLogo": lambda: svg(680, 600, logo(), origin=(340, 255))}
