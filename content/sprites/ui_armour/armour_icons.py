"""Each armour is shown on its wearer."""

from functools import partial

from models.heroes._body import SOLDIERS
from models.heroes.soldiers import ARMOURS
from sprites._hero_pictures import bust, cut_corners, framed

SIZE = 76


def icon(name, armour):
    return framed(bust(name, SIZE, armour, span=72, below_eyes=5), SIZE, cut_corners, "#4F8FD8", rim=True)


SPRITES = {f"armour_icon_{name}_{armour}": partial(icon, name, armour) for name in SOLDIERS for armour in ARMOURS}
