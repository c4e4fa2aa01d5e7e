"""The seven animated heroes, and their 56 suits of armour, whose pieces the game swaps onto them."""

from kit import *

from models.heroes import _packs as packs
from models.heroes._body import SIZE, SOLDIERS, assemble
from models.heroes._looks import SPECIAL
from models.heroes._poses import Animator

ARMOURS = ("default", *SPECIAL)


@models({name: name for name in SOLDIERS})
def hero(m, name):
    """The game itself turns `top`, `waist` and `bottomPivot`, lifts `top` and `bottom`, and scales the head."""
    soldier = SOLDIERS[name]
    m.size = SIZE
    top = m.joint("top")
    top.joint("hitLoc", (0, soldier.hip + 18, 0))
    torso_name = "m_suitMediumA_torso" if name == "engineer" else "m_suit_torso"
    bones = assemble(soldier, soldier.look("default"), top.joint("waist", (0, soldier.hip, 0)),
                     m.joint("bottomPivot").joint("bottom"), torso_name)

    left, right = bones.gloves
    left.joint("handL")
    right.joint("handR", turn=(-90, 0, 0))
    if name == "rocketeer":
        bones.torso.joint("particleContainer", soldier.back + (0, *packs.JET_NOZZLE[1:]),
                          packs.jet_flames().at(soldier.back), apart=True)
    Animator(m, soldier, bones).add_clips()


@models({f"{name}_{armour}": (soldier, armour) for name, soldier in SOLDIERS.items() for armour in ARMOURS})
def suit(m, outfit):
    soldier, armour = outfit
    m.size = SIZE
    root = m.joint("suit")
    assemble(soldier, soldier.look(armour), root, root)
