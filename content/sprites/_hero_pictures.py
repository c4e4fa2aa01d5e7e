"""Framed renders of the heroes, for their portraits and their armours' icons."""

from imaging.pictures import svg_image
from imaging.studio import render
from kit import load_model
from models.heroes._body import SIZE, SOLDIERS
from palette import CYAN, DEEP_BLUE, lighter, mix
from PIL import Image


def bust(name, size, armour="default", span=50, below_eyes=2):
    """`span` is how much of a soldier 100 tall is shown."""
    soldier = SOLDIERS[name]
    eyes = soldier.hip + 31 + 13 * soldier.skull
    return render(load_model(f"heroes/{name}_{armour}"), (size, size), yaw=24, pitch=4, outline=1,
                  focus=(0, (eyes - below_eyes) * SIZE, 2), span=span * SIZE)


def cut_corners(size, cut=0.14):
    far, corner = size - 1, size * cut
    return f"M{corner} 1H{far}V{size - corner}L{size - corner} {far}H1V{corner}z"


def circle(size):
    return f"M0 {size / 2}a{size / 2} {size / 2} 0 1 0 {size} 0a{size / 2} {size / 2} 0 1 0 {-size} 0z"


def square(size):
    return f"M0 0H{size}V{size}H0z"


def framed(image, size, outline, colour, rim=False):
    """The image on a sunburst in a colour, cut to the outline that a function of the size draws."""
    middle = size / 2
    rays = "".join(f'<path d="M0 0L{-size * 0.13} {-size}H{size * 0.13}z" transform="rotate({turn})"/>'
                   for turn in range(0, 360, 30))
    edge = f'<path d="{outline(size)}" fill="none" stroke="{CYAN}" stroke-width="1.5"/>' if rim else ""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}">
        <radialGradient id="glow" cy="0.45" r="0.72">
            <stop stop-color="{lighter(colour, 0.6)}"/><stop offset="0.55" stop-color="{mix(colour, DEEP_BLUE, 0.2)}"/>
            <stop offset="1" stop-color="{mix(colour, DEEP_BLUE, 0.7)}"/>
        </radialGradient>
        <clipPath id="frame"><path d="{outline(size)}"/></clipPath>
        <g clip-path="url(#frame)">
            <rect width="{size}" height="{size}" fill="url(#glow)"/>
            <g fill="#fff" opacity="0.09" transform="translate({middle} {middle})">{rays}</g>
            {svg_image(image, 0, 0, size, size)}
        </g>{edge}</svg>"""


def portrait(name, size, outline):
    return framed(bust(name, size), size, outline, SOLDIERS[name].colour)


def stranger(size, outline):
    """A hero that is not known yet: a shadow with a question on its face."""
    figure = bust("assault", size, span=56)
    shadow = Image.new("RGBA", figure.size, DEEP_BLUE)
    shadow.putalpha(figure.getchannel("A"))
    question = (f'<path d="M-8-8C-8-20 9-20 9-8C9-1 0-2 0 6M0 15v.1" fill="none" stroke="{CYAN}" stroke-width="5.5" '
                f'stroke-linecap="round" transform="translate({size * 0.49} {size * 0.45})"/>')
    return framed(shadow, size, outline, "#4A6FA8").replace("</svg>", question + "</svg>")
