"""Square console keys, each with one pictogram."""
from sprites.console import *
from sprites import pictograms as art

KEYS = {
    "gBtnBack": (60, art.BACK, CYAN),
    "gBtnClose": (48, art.CLOSE, CYAN),
    "gBtnCornerTeamSelect": (60, art.SOLDIER, ORANGE),
    "gBtnCredits": (60, art.CLAPPER, CYAN),
    "gBtnEncyc": (60, art.BOOK, CYAN),
    "gBtnForum": (60, art.SPEECH, CYAN),
    "gBtnListBack": (52, art.BACK, ORANGE),
    "gBtnListNext": (52, art.NEXT, ORANGE),
    "gBtnListClose": (60, art.CLOSE, ORANGE),
    "gBtnReplay": (60, art.REPLAY, CYAN),
    "gBtnSocialA": (60, art.MEGAPHONE, CYAN),
    "gBtnSocialB": (60, art.GLOBE, CYAN),
    "gBtnTrashcan": (38, art.BIN, "#FF6A55"),
    "gTRPause": (56, art.PAUSE, CYAN),
}


def key(size, symbol, colour):
    outline = chamfer(1.5, 1.5, size - 3, size - 3, (size / 6, 3, size / 6, 3))
    return svg(size, size, vertical("face", "#17468A", DEEP), vertical("ink", WHITE, colour),
               path(outline, "url(#face)"),
               clipped("edge", outline, rect(0, 0, size, size * 0.46, WHITE, opacity=0.07)),
               path(outline, "none", colour, 2),
               placed(art.pictogram(symbol, "url(#ink)"), size / 2, size / 2, size / 62))


def slider_knob():
    return svg(30, 44, vertical("face", "#FFE2A0", ORANGE, "#D98A1E"), outlined(chamfer(3, 3, 24, 38, 6), "url(#face)"),
               line("M11 15V29M15 15V29M19 15V29", "#8A5410", 1.6))


def spinner():
    segments = "".join(path(arc(48, 48, 36, i * 30 + 4, i * 30 + 26), "none", CYAN, 12, opacity=f"{(i + 1) / 12:.2f}")
                       for i in range(12))
    return svg(96, 96, segments)


def drawings():
    for name, (size, symbol, colour) in KEYS.items():
        yield name, key(size, symbol, colour)
    yield "gOptionsMusicSlider", slider_knob()
    yield "gSpinner", spinner()


SPRITES = dict(drawings())
