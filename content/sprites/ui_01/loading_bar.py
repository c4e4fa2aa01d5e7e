"""The boot screen's progress bar, stretched and tinted."""
from sprites.console import *


def drawings():
    yield "gBox", svg(32, 32, vertical("face", WHITE, "#B8B8B8"), rect(0, 0, 32, 32, "url(#face)"))


SPRITES = dict(drawings())
