"""The badges of the company's departments, which take the credit for the game."""

import palette as p
from sprites._poster.brand import crest, rift
from sprites._poster.shapes import BODY, circle, cog, path, placed, polygon, stroke, svg, text

INKED = stroke(p.DEEP_BLUE, 4)


def _badge(name, motto, colour, emblem):
    disc = (polygon(cog(66, 20, 0.07), colour, INKED) + circle(0, 0, 53, p.PANEL_BLUE, INKED)
            + circle(0, 0, 48, "none", stroke(colour, 1.5)))
    rule = path("M152 82H520", "none", stroke(colour, 3))
    return svg(530, 140, placed(70, 70, disc, emblem), text(name, 150, 70, 50, p.WARM_WHITE, spacing=1, anchor="start"), rule,
               text(motto, 152, 108, 19, colour, font=BODY, anchor="start"))


def _flask():
    glass = "M-10 -38H10V-14L30 24Q33 34 22 34H-22Q-33 34 -30 24L-10 -14Z"
    return (path(glass, p.CHROME, INKED) + placed(0, 14, rift(17)) + path("M-15 -38H15", "none", stroke(p.WARM_WHITE, 7)))


def _piggy_bank():
    body = "M-32 2Q-32 -20 -4 -20H8L20 -29L22 -15Q29 -10 31 -4H39V12H30Q27 18 21 21V32H9V25H-10V32H-22V21Q-32 14 -32 2Z"
    return (circle(-6, -29, 10, p.GOLD, INKED) + path(body, p.MEAT, INKED) + circle(19, -4, 3, p.DEEP_BLUE)
            + path("M-15 -12H3", "none", INKED))


def _pot():
    claw = path("M-4 -2L-8 -16Q-20 -26 -10 -41L-3 -27L8 -39Q15 -24 4 -15L6 -2Z", p.CORAL, INKED)
    return (placed(4, 0, claw, turn=14) + path("M-28 -2H28V22Q28 33 17 33H-17Q-28 33 -28 22Z", p.STEEL, INKED)
            + path("M-37 -2H37", "none", stroke(p.CHROME, 7)))


def _drum():
    return (path("M-30 -36L-4 -12M30 -36L4 -12", "none", stroke(p.WARM_WHITE, 5))
            + path("M-32 -6V22Q0 42 32 22V-6Z", p.RED, INKED)
            + path("M-30 0L-17 27L-5 6L8 30L19 3L30 21", "none", stroke(p.GOLD, 3))
            + f"<ellipse cy='-6' rx='32' ry='10' fill='{p.WARM_WHITE}' {INKED}/>")


def _megaphone():
    return placed(-2, 0, path("M-20 8L-15 30H-4L-7 10Z", p.STEEL, INKED) + path("M-32 -10H-16L16 -28V26L-16 9H-32Z", p.WARM_WHITE, INKED)
                  + path("M26 -16L36 -22M28 -1H41M26 14L36 20", "none", stroke(p.ORANGE, 5)), turn=-12)


SPRITES = {
    "gCreditsCompany": lambda: svg(400, 270, crest(), origin=(200, 135)),
    "gCreditsRiftLabs": _badge("RIFT RESEARCH", "We make holes in everything.", p.CYAN, _flask()),
    "gCreditsPensionFund": _badge("PENSION FUND", "Never had a claim.", p.GOLD, _piggy_bank()),
    "gCreditsCatering": _badge("STAFF CAFETERIA", "You shoot it, we serve it.", p.CORAL, _pot()),
    "gCreditsBand": _badge("MARCHING BAND", "Banned under two conventions.", p.TEAL, _drum()),
    "gCreditsShouting": _badge("SHOUTING DEPT.", "YOUR CALL IS IMPORTANT TO US.", p.ORANGE, _megaphone()),
}
