"""The heroes' faces in the menus."""

from functools import partial

from models.heroes._body import SOLDIERS
from sprites._hero_pictures import portrait, square, stranger

SIZE = 104

SPRITES = {f"gHeroCellPortrait{name.title()}": partial(portrait, name, SIZE, square) for name in SOLDIERS}
SPRITES["gHeroCellPortraitUnknown"] = partial(stranger, SIZE, square)
