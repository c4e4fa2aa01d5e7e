"""The plate behind a popup. Its sheet writes depth, so that it also hides the text of the screen beneath."""
from sprites.console import *


def drawings():
    yield "gFrameUnderlay", svg(48, 48, path(chamfer(0, 0, 48, 48, (14, 7, 14, 7)), WHITE))


SPRITES = dict(drawings())
