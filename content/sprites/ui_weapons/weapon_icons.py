"""Each weapon's icon is its model, under the model's name."""

from functools import partial

from imaging.studio import render
from kit import load_model
from kit.library import builders_in
from pipeline import sources

SIZE = (128, 72)


def icon(name):
    levelled = load_model(f"weapons/{name}").shape().turn(x=-90)
    return render(levelled, SIZE, yaw=72, pitch=12, roll=6, margin=0.02, outline=1, outline_colour="#7FC8F0")


SPRITES = {f"hc_weapon_icon_{name}": partial(icon, name)
           for script in sources.find("models/weapons/*.py") for name in builders_in(sources.depend_on(script))}
