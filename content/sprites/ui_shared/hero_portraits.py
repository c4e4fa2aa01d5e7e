"""The heroes' faces in the menus, and the colour and shape that fill the rest of their cards."""

from functools import partial

from models.heroes._body import SOLDIERS
from palette import DEEP_BLUE, lighter, mix
from PIL import Image
from sprites._hero_pictures import bust, portrait, square, stranger
from imaging.pictures import svg_image

SIZE = 104
GHOST = 96


def wash(name):
    """The portrait's colour carried across the card, fading to its right; stretched to fit."""
    colour = SOLDIERS[name].colour
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">
        <linearGradient id="wash"><stop stop-color="{mix(colour, DEEP_BLUE, 0.35)}" stop-opacity="0.6"/>
            <stop offset="0.6" stop-color="{mix(colour, DEEP_BLUE, 0.55)}" stop-opacity="0.22"/>
            <stop offset="1" stop-color="{mix(colour, DEEP_BLUE, 0.7)}" stop-opacity="0.1"/></linearGradient>
        <linearGradient id="sheen" x2="0" y2="1"><stop stop-color="#fff" stop-opacity="0.12"/>
            <stop offset="0.45" stop-color="#fff" stop-opacity="0"/></linearGradient>
        <rect width="64" height="32" fill="url(#wash)"/><rect width="64" height="32" fill="url(#sheen)"/></svg>"""


def ghost(name):
    """The hero's shape, faint in its colour, for the right end of its card."""
    figure = bust(name, GHOST, span=64, below_eyes=8)
    shape = Image.new("RGBA", figure.size, lighter(SOLDIERS[name].colour, 0.35))
    shape.putalpha(figure.getchannel("A").point(lambda alpha: alpha * 0.2))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{GHOST}" height="{GHOST}">
        {svg_image(shape, 0, 0, GHOST, GHOST)}</svg>"""


SPRITES = {f"gHeroCellPortrait{name.title()}": partial(portrait, name, SIZE, square) for name in SOLDIERS}
SPRITES["gHeroCellPortraitUnknown"] = partial(stranger, SIZE, square)
SPRITES |= {f"gHeroCellWash{name.title()}": partial(wash, name) for name in SOLDIERS}
SPRITES |= {f"gHeroCellGhost{name.title()}": partial(ghost, name) for name in SOLDIERS}
