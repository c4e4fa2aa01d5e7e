"""The console's sounds: soft, and all in C major like the company march."""

from audio.effects._layers import *
from sound.synth import *


@effect(name="UI Sounds_2", gain=-6)
def positive():
    return (click() * 0.2 + melody("G5 C6", 0.055, lambda note: chime(note, 0.22))).room(0.25, 0.12)


@effect(name="UI Sounds_1", gain=-6)
def negative():
    return ((click(1500) * 0.2 + melody("G4 D4", 0.07, lambda note: tone(note, 0.2, "triangle").struck()))
            .room(0.2, 0.12))


@effect(gain=-11)
def sfx_uiSubtleClick():
    return click(2600) * 0.4 + chime("E6", 0.08)


@effect(gain=-4)
def sfx_uiCoins():
    coins = sprinkle(8, 0.35, 2600, 4200, lambda pitch: bell(pitch, 0.16, METAL))
    return (ratchet(2) * 0.4 + melody("G6 C7", 0.08, chime).at(0.05) + coins.at(0.1) * 0.6).room(0.3, 0.15)


@effect(gain=-3)
def sfx_uiSkillUp():
    return (melody("C5 E5 G5 C6 E6", 0.055, chime) + whoosh([800, 6000], 0.4) * 0.12).room(0.6)


@effect(gain=-5)
def sfx_uiNotice():
    return melody("E6 C6 G6", 0.09, chime).room(0.5)


@effect(gain=-4)
def sfx_uiWarning():
    return melody("A4 F4 A4 F4", 0.13, lambda note: beep(note, 0.12)).room(0.25, 0.15)


@effect(gain=-7)
def sfx_uiShuffle():
    return click(2200, 0.03).repeat(6, 0.036, 0.9) + whoosh([900, 3000], 0.25) * 0.3 + chime("G5", 0.2).at(0.21) * 0.5


@effect(gain=-6)
def sfx_pause():
    return melody("C6 G5 C5", 0.06, lambda note: chime(note, 0.3)).room(0.4, 0.2)


@effect(gain=-6)
def sfx_quit():
    return melody("G5 E5 C5 G4", 0.08, chime).room(0.4, 0.2) + tone([500, 90], 0.45, "triangle").struck() * 0.3


@effect(gain=-7)
def sfx_selectTower():
    return servo([180, 300], 0.1) * 0.4 + clank("C5", 0.12).at(0.08) * 0.6 + chime("G5", 0.2).at(0.08)


@effect(gain=-4)
def sfx_buildTower():
    return ratchet(3) * 0.5 + (thump(130, 0.15) * 0.7 + clank("C4", 0.25) + chime("C6") * 0.5).at(0.11)


@effect(gain=-4)
def sfx_useAbility():
    return ((whoosh([500, 5000], 0.3) * 0.4 + ray(["C4", "C6"], 0.25, "triangle") + chime("G6").at(0.13) * 0.5)
            .room(0.4, 0.2))


@effect(gain=-1)
def sfx_bringItOn():
    roll = noise(0.08).band(2200, 0.7).struck().repeat(6, 0.05) * 0.4
    call = (melody("G4 G4 G4", 0.1, lambda note: horn(note, 0.09))
            + mix(horn(note, 0.5) for note in ("C5", "G4", "C4")).at(0.3) * 0.6)
    return (roll + call + thump(70, 0.4).at(0.3) * 0.6).room(0.7)


@effect(gain=-10)
def sfx_gainXp():
    return melody("C6 E6 G6", 0.03, lambda note: chime(note, 0.1))


@effect(gain=-1)
def sfx_levelUp():
    fanfare = (melody("G4 C5 E5", 0.1, lambda note: horn(note, 0.11))
               + mix(horn(note, 0.7) for note in ("G5", "E5", "C4")).at(0.3) * 0.6)
    return (fanfare + melody("C6 E6 G6 C7 G6 C7", 0.06, chime).at(0.3) * 0.4).room(0.8)


@effect(gain=-2)
def sfx_rankStars():
    return ((thump(120, 0.16) * 0.7 + click() * 0.4 + mix(chime(note, 0.8) for note in ("C6", "G6", "E7")) * 0.5)
            .room(0.7))


@effect
def installPointOpen():
    return whoosh([700, 3200], 0.16) * 0.4 + melody("C5 G5 D6", 0.04, lambda note: chime(note, 0.2))


@effect
def complex2():
    """An order has been placed."""
    return (melody("C6 G5 E6 C6 G6", 0.045, lambda note: beep(note, 0.04)) * 0.5 + ratchet(3).at(0.22) * 0.5
            + chime("C6").at(0.33)).room(0.3, 0.15)


@effect
def abilityReadyC():
    return (chime("C6", 0.25).reverse() * 0.4 + (chime("C6", 0.7) + chime("G6", 0.7) * 0.6).at(0.22)).room(0.6)
