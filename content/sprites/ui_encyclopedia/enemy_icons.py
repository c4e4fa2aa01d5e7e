"""The encyclopedia lists each enemy with its own face, on the colours of its world."""

import re
from functools import partial

from imaging.studio import render
from kit import load_model
from pipeline import sources
from sprites._hero_pictures import circle, framed

SIZE = 72
WORLDS = {"steamcrust": "#2CC5C0", "horror": "#8550C8", "robot": "#FFCE1F"}
TEMPLATE = re.compile(r'<template name="(\w+)" extends="\w+" model="([\w/]+)"')


def enemies(world):
    """Template name and model of every enemy of a world, from its templates."""
    for path in sources.find(f"templates/enemies/{world}/*.xml"):
        yield from TEMPLATE.findall(sources.read_text(path))


def icon(model, colour):
    picture = render(load_model(model), (SIZE, SIZE), yaw=28, pitch=14, margin=0.1, outline=1)
    return framed(picture, SIZE, circle, colour, rim=True)


SPRITES = {f"gEnemyIcon_{name}": partial(icon, model, colour)
           for world, colour in WORLDS.items() for name, model in enemies(world)}
