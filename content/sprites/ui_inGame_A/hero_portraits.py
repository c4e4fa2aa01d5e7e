"""The heroes' faces in battle, where a health ring surrounds them."""

from functools import partial

from models.heroes._body import SOLDIERS
from sprites._hero_pictures import circle, portrait, stranger

SIZE = 96

SPRITES = {f"gHeroPortrait{name.title()}": partial(portrait, name, SIZE, circle) for name in SOLDIERS}
SPRITES["gHeroPortraitLight"] = partial(stranger, SIZE, circle)
