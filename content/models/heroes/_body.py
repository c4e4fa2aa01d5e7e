"""The soldier's body: rigid pieces on one skeleton, whose proportions each class sets."""

from dataclasses import dataclass, replace
from typing import Callable

import numpy as np
from kit import *
from palette import *

from models.heroes import _heads as heads
from models.heroes import _looks as looks
from models.heroes import _packs as packs
from models.heroes._forms import *

#: Soldiers are drawn 100 tall. The battle enlarges them 1.85 times.
SIZE = 0.62
UPPER_ARM, FOREARM = 15, 17
#: At rest the arms stand off the body, so that they bake no shadow onto it.
ARM_SPREAD = 24


def _nothing(soldier, look):
    return {}


@dataclass(frozen=True)
class Soldier:
    colour: str
    cloth: str
    head: Callable
    pack: Callable
    #: Half the chest's width and depth.
    width: float = 15
    depth: float = 10.5
    hip: float = 35
    #: Factors on the waist, the limbs, the shoulder guards and the head.
    belly: float = 1
    limbs: float = 1
    guards: float = 1
    skull: float = 1
    #: Further shapes for the "torso" and the "pelvis", with the waist as their origin.
    extras: Callable = _nothing

    def look(self, armour):
        """How an armour dresses this class. A special suit brings its plates, shoulder guards and badge; the class
        keeps its undersuit, and its colour becomes the suit's trim, so that a squad in one armour still reads as
        three classes. The head and the backpack are never the suit's (`assemble` builds them from the class's
        own look)."""
        own = looks.standard(self.colour, self.cloth)
        if armour == "default":
            return own
        return replace(looks.SPECIAL[armour](), cloth=self.cloth, trim=self.colour)

    @property
    def shoulder(self):
        return np.array([self.width + 2.5, self.hip + 24, 0])

    @property
    def back(self):
        return np.array([0, self.hip + 19, 1 - self.depth])


def _tool_belt(soldier, look):
    hammer = rod((0, -11, 0), (0, 3, 0), 1.1, WOOD, sides=6) + box((3, 3.4, 8), STEEL, 0.8).at(y=3.5)
    return {"pelvis": hammer.turn(z=-10).at(-15, -1, 3)}


def _gorget(soldier, look):
    guard = lathe([(12, 0), (15.5, 7), (13.5, 7.5), (11, 2)], look.trim, sides=12).turn(x=16).at(0, 27, -1)
    return {"torso": guard,
            "pelvis": blob((5.5, 7, 2), look.plate, 3.5).turn(x=-8).at(0, -5, soldier.depth * soldier.belly * 0.8)}


def _grenade_belt(soldier, look):
    grenade = ball((2.7, 3.3, 2.7), DARK_METAL,
                   sides=6).paint(look.trim, band(UP, -0.6, 0.6)) + cylinder(1.2, 2, STEEL, sides=6).at(y=2.8)
    paunch = look.pattern(blob((16, 10, 9), look.plate, 2.3, sides=10, rings=5)).at(0, 8, 8)
    return {"torso": paunch + grenade.on([(-8, 7, 17), (0, 6.5, 18.5), (8, 7, 17)])}


def _scarf(soldier, look):
    tail = tube([(6, 30, -5), (14, 32, -10), (22, 29, -15), (28, 32, -20)], [2.5, 3, 2.6, 0.8], WARM_WHITE, sides=5)
    return {"torso": hoop(9, 3, WARM_WHITE, 10).at(y=30) + tail.flip()}


def _lab_coat(soldier, look):
    skirt = lathe([(15, -19), (13.4, -8), (10.6, 5)], look.plate,
                  sides=10).paint(look.trim, below(-17)).scale(1, 1, 0.88)
    tails = look.pattern(skirt).cut(ahead(0) & band(RIGHT, -4, 4)).two_sided(darker(look.plate, 0.3))
    bow = hull([(0, 0, 1), (5, 2.6, 0), (5, -2.6, 0), (5, 0, 2), (0, 0, -1)],
               RED).mirror() + ball(1.5, RED, sides=6).at(z=1)
    vials = join(cylinder(1.3, 6, colour, sides=6).glow().at(x, 0, 0)
                 for x, colour in ((-3, MAGENTA), (0, SICKLY_GREEN), (3, CYAN_GLOW)))
    return {"torso": bow.at(0, 27.5, 9.5), "pelvis": tails + vials.turn(y=45).at(9.5, -4, 9)}


SOLDIERS = {
    "engineer": Soldier(ORANGE, "#35599A", heads.engineer, packs.harness, width=15.5, hip=33, belly=1.1, limbs=1.05,
                        extras=_tool_belt),
    "assault": Soldier("#2F7FE0", DARK_METAL, heads.assault, packs.generator, width=19.5, depth=12.5, hip=37, belly=0.9,
                       limbs=1.3,
                       guards=1.45, skull=0.95, extras=_gorget),
    "recon": Soldier("#4FAE4A", "#3B4A45", heads.recon, packs.radio, width=12.5, depth=9, hip=39, belly=0.92,
                     limbs=0.84, guards=0.8, skull=0.96),
    "rocketeer": Soldier(RED, "#5A4038", heads.rocketeer, packs.jetpack, hip=37, belly=0.88, extras=_scarf),
    "saboteur": Soldier(VIOLET, "#2C2640", heads.saboteur, packs.dynamite, width=12.5, depth=9, hip=31, limbs=0.84,
                        guards=0.8),
    "bombardier": Soldier(DEEP_ORANGE, "#55603A", heads.bombardier, packs.shell_rack, width=19, depth=13, hip=30,
                          belly=1.22, limbs=1.28,
                          guards=1.2, extras=_grenade_belt),
    "scientist": Soldier("#1FC4A8", "#46506E", heads.scientist, packs.vat, width=11.5, depth=8.5, hip=34, limbs=0.74,
                         guards=0.68, skull=1.08,
                         extras=_lab_coat),
}


def _head(soldier, look):
    head, crown = soldier.head(look)
    return join(head, look.headgear, look.crest.at(y=crown)).at(0, 12.5, 1).scale(soldier.skull)


def _ribbed_waist(across, deep, cloth):
    """The undersuit between chest and belt, 10 below its origin and open 4 above, with its ribs as rings of its
    profile, so that they split no triangles."""
    rib = darker(cloth, 0.25)
    bands = ((-8, cloth), (-5, rib), (-2.5, cloth), (0, rib), (2.5, cloth), (4, cloth))
    profile = [(across * (1 - abs(y / 10) ** 3) ** (1 / 3), y, colour) for y, colour in bands]
    return lathe([(0, -10), *profile], cloth, sides=8).scale(1, 1, deep / across)


def _torso(soldier, look):
    w, d = soldier.width, soldier.depth
    # Its top is hidden in the chest, and its bottom in the belt.
    waist = _ribbed_waist(w * 0.76 * soldier.belly, d * 0.82 * soldier.belly, look.cloth)
    chest = look.pattern(blob((w, 11, d), look.plate, 3.2, sides=12, rings=5).taper((1.12, 1.04)).scale(0.94, 1, 0.98))
    breastplate = (blob((w * 0.62, 6.6, 3.4), look.trim, 3.6, sides=8, rings=3).taper((1.2, 1)).scale(0.92, 1, 1)
                   .at(z=d - 2))
    lamps = box((3, 1.3, 2), look.light, 0).glow().turn(y=22).at(w * 0.5, -7.6, d * 0.72).mirror()
    collar = hoop(7.5, 2.2, DARK_METAL, 8).at(y=10.5) + cylinder(5.5, 6, look.cloth, bevel=0, sides=8).at(y=9)
    return waist.at(y=7) + join(chest, breastplate, look.badge.scale(min(1, w / 14)).at(0, 0.4, d + 1.5), lamps,
                                collar).at(y=19)


def _pelvis(soldier, look):
    w, d = soldier.width * 0.78 * soldier.belly, soldier.depth * 0.84 * soldier.belly
    buckle = box((6, 5, 2), STEEL, 0.8) + box((3, 2, 1), look.light, 0).glow().at(z=0.8)
    pouch = blob((2.6, 3.6, 3.4), LEATHER, 4, sides=6, rings=3).paint(darker(LEATHER), above(1))
    belt = blob((w + 1, 2.6, d + 1), RUBBER, 3.2, sides=10, rings=3)
    return join(blob((w, 6.5, d), look.cloth, sides=8, rings=3).at(y=-1.5), belt.at(y=2),
                buckle.at(0, 2, d + 0.8),
                pouch.at(w + 1.2, 0, -1).mirror())


def _upper_arm(soldier, look):
    k = soldier.limbs
    guard = look.shoulder.scale(soldier.guards).turn(z=-ARM_SPREAD * 0.6)
    return pill((0, 0, 0), (0, -UPPER_ARM, 0), [4.6 * k, 3.9 * k], look.cloth) + guard


def _forearm(soldier, look):
    k = soldier.limbs
    bracer = lathe([(3.6 * k, -13.5, look.trim), (5.4 * k, -13), (5.5 * k, -10.5, look.plate), (5 * k, -5),
                    (4 * k, -2.4), (0, -2)], sides=8)
    return ball(4.1 * k, DARK_METAL, sides=6) + bracer


def _glove(soldier, look):
    knuckles = blob((1.6, 3.4, 3.2), look.trim, sides=6).at(3.2, 0, 0.4)
    thumb = pill((-1.5, 2.8, -1), (-2.6, 3.2, 3), 1.7, GUNMETAL, sides=5)
    return join(blob((4, 4.3, 4.6), GUNMETAL, sides=8, rings=3), knuckles, thumb).scale(soldier.limbs ** 0.7)


def _thigh(soldier, look, length):
    k = soldier.limbs
    plate = blob((2.2, length * 0.36, 4.2 * k), look.plate, sides=6).at(4.6 * k, -length * 0.45)
    return pill((0, 0, 0), (0, -length, 0), [5.8 * k, 4.6 * k], look.cloth) + plate


def _shin(soldier, look, length):
    k = soldier.limbs ** 0.8
    greave = lathe([(6.2 * k, 4 - length), (5.4 * k, 8 - length), (5.6 * k, -4), (4.2 * k, -1)], look.plate, sides=8)
    kneecap = blob((4.2 * k, 4.2, 3), look.trim, 2.6, sides=6).at(0, -0.5, 4 * k)
    boot = (blob((6.4 * k, 5.4, 10 * k), look.plate, 3, sides=8).cut(below(-2)).paint(look.trim, ahead(5 * k))
            .at(0, 3.6 - length, 3))
    sole = blob((6.9 * k, 1.6, 10.6 * k), RUBBER, 3.4, sides=8, rings=3).at(0, 1.5 - length, 3)
    return join(ball(4.6 * k, DARK_METAL, sides=6), greave, kneecap, boot, sole)


@dataclass(frozen=True)
class Skeleton:
    """The joints that clips move. The limbs are (left, right) pairs."""
    torso: object
    neck: object
    arms: tuple
    forearms: tuple
    gloves: tuple
    pelvis: object
    thighs: tuple
    shins: tuple


def assemble(soldier, look, upper, lower, torso_name="m_suit_torso"):
    """Hangs the two halves of a soldier under two joints. The game swaps pieces by what follows their last "_".
    The head and the backpack tell the class apart, so they wear the class's own look whatever the suit."""
    own = soldier.look("default")
    extras = soldier.extras(soldier, look)
    waist, nape = (0, soldier.hip, 0), (0, soldier.hip + 31, 0)

    torso = upper.joint(torso_name, waist, join(_torso(soldier, look), extras.get("torso", [])).at(waist))
    neck = torso.joint("neck", nape)
    neck.joint("m_suit_head", nape, _head(soldier, own).at(nape))
    torso.joint("m_suit_backpack", soldier.back, soldier.pack(own).at(soldier.back))

    spread = (0, 0, ARM_SPREAD)
    along = np.array([np.sin(np.radians(ARM_SPREAD)), -np.cos(np.radians(ARM_SPREAD)), 0])
    elbow, wrist = soldier.shoulder + along * UPPER_ARM, soldier.shoulder + along * (UPPER_ARM + FOREARM)
    model = torso.model
    arms = torso.pair("m_suit_arm", soldier.shoulder, _upper_arm(soldier, look).turn(*spread).at(soldier.shoulder),
                      turn=spread)
    forearms = model.pair("m_suit_forearm", elbow, _forearm(soldier, look).turn(*spread).at(elbow), parent=arms,
                          turn=spread)
    gloves = model.pair("m_suit_glove", wrist, _glove(soldier, look).at(wrist), parent=forearms)

    stance = soldier.width * 0.36 * soldier.belly + 2.6
    hip, knee = (stance, soldier.hip - 2, 0), (stance, soldier.hip * 0.54, 0)
    pelvis = lower.joint("m_suit_pelvis", waist, join(_pelvis(soldier, look), extras.get("pelvis", [])).at(waist))
    thighs = pelvis.pair("m_suit_thigh", hip, _thigh(soldier, look, hip[1] - knee[1]).at(hip))
    shins = model.pair("m_suit_shin", knee, _shin(soldier, look, knee[1]).at(knee), parent=thighs)
    return Skeleton(torso, neck, arms, forearms, gloves, pelvis, thighs, shins)
