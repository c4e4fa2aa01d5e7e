"""The one palette for models, sprites and ground. Colours are sRGB hex strings; an SVG file writes var(--deep-blue).

Nearly everything is baked again when this file changes. For a one-off shade, use mix, lighter or darker in place.
"""

# The company
WARM_WHITE = "#F1ECE0"
CREAM = "#DDD2B8"
GUNMETAL = "#4A5568"
DARK_METAL = "#2B3242"
STEEL = "#9BA8B8"
CHROME = "#D3DCE6"
ORANGE = "#F8B94B"
DEEP_ORANGE = "#F08324"
CYAN = "#1EBAE9"
CYAN_GLOW = "#6FEBFF"
RUBBER = "#23252E"
CONCRETE = "#A9A9A4"
OLIVE = "#74853F"
KHAKI = "#B8A570"
NAVY = "#27457E"
SKIN = "#F0B48C"
LEATHER = "#7A4A2E"

# Steamcrust
SAND = "#E3D0A0"
WET_SAND = "#B79C6C"
TURQUOISE = "#2CC5C0"
DEEP_WATER = "#14809E"
FOAM = "#EFFCF8"
SLATE = "#66748A"
BRASS = "#DDA83A"
COPPER = "#C46A38"
VERDIGRIS = "#4FB39A"
IRON = "#474A57"
CORAL = "#FF7A5C"
CRIMSON = "#CE2B3C"
SEA_BLUE = "#3583CF"
KELP = "#4E9445"
PEARL = "#FBF1E6"
WOOD = "#96633A"
DRIFTWOOD = "#B6A184"

# The Nightmare
DUSK = "#4A3570"
VIOLET = "#8550C8"
MOSS = "#3F5240"
MUD = "#5C4658"
BONE = "#EBE0C3"
RUST = "#A4502C"
SICKLY_GREEN = "#A4F53C"
MEAT = "#EE7C8E"
BLOOD = "#A81C34"
ROT = "#8FAE72"
GHOST = "#BFF5E4"

# Robots
GRAPHITE = "#363A45"
HAZARD = "#FFCE1F"
MAGENTA = "#FF35C8"

# Damage
IMPACT = "#DCE830"
ENERGY = "#00FFF8"
FIRE = "#E1641F"

# Interface
DEEP_BLUE = "#061335"
PANEL_BLUE = "#0E2656"
LABEL_BLUE = "#124580"
TEAL = "#1EE8BF"
RED = "#E03D2A"
GREEN = "#31D63E"
GOLD = "#FFC933"
WHITE = "#FFFFFF"
INK = "#15121F"


def rgb(colour):
    """Red, green and blue from 0 to 1."""
    return tuple(int(colour[start:start + 2], 16) / 255 for start in (1, 3, 5))


def mix(first, second, share=0.5):
    """`share` of the way from the first colour to the second."""
    return "#" + "".join(f"{round(255 * (a + (b - a) * share)):02X}" for a, b in zip(rgb(first), rgb(second)))


def lighter(colour, share=0.25):
    """Toward warm sunlight."""
    return mix(colour, "#FFFAEB", share)


def darker(colour, share=0.25):
    """Toward a cool shadow, never toward plain black."""
    return mix(colour, "#16102C", share)


def faded(colour, opacity):
    return f"{colour[:7]}{round(255 * opacity):02X}"
