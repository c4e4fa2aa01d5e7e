"""Guns. Impact cracks and thumps, energy sings and crackles, fire roars."""

from audio.effects._layers import *
from sound.synth import *


@effect
def wpn_rifle():
    return gunshot(1.3, 2600)


@effect
def wpn_heavyRifle():
    return gunshot(2, 1700) + clank(520, 0.06).at(0.05) * 0.2


@effect
def wpn_pistol():
    return gunshot(1.5, 3400) + click(4200).at(0.09) * 0.2


@effect(gain=1)
def wpn_magnum():
    return gunshot(3.4, 2300) + bell(1900, 0.3, METAL) * 0.1


@effect(gain=-3)
def wpn_silenced():
    return (noise(0.12).band([3000, 600], 2).struck() + tone([1300, 260], 0.08).struck() * 0.7
            + click(4000).at(0.06) * 0.3)


@effect(gain=1)
def wpn_sniper():
    return gunshot(3, 4200).repeat(3, 0.17, 0.22) + ratchet(2, 0.1).at(0.45) * 0.14


@effect
def wpn_laser():
    return (click(5000) * 0.3 + ray([2600, 700, 380], 0.2)).room(0.2, 0.15)


@effect
def wpn_plasma():
    return (tone([900, 220, 120], 0.3, "square", vibrato=(38, 0.2)).low([4000, 500], 3).struck()
            + thump(110, 0.15) * 0.6).room(0.3, 0.2)


@effect
def wpn_zap():
    return electricity(0.24).struck() + ray([3000, 900], 0.07) * 0.4


@effect(gain=1)
def wpn_rail():
    return (gunshot(2, 4500) * 0.6 + ray([5200, 900, 300, 160], 0.55) + bell(1480, 0.7, METAL) * 0.4).room(0.6)


@effect
def wpn_rocket():
    return launch(0.6)


@effect
def wpn_mortar():
    pipe = noise(0.3).band([210, 420], 9).struck()
    return (click(1200, 0.02) * 0.5 + thump(120, 0.2) * 0.7 + pipe).driven(1.8).room(0.35, 0.2)


@effect
def tower_gatling():
    return gunshot(1.1, 1900) + clank(700, 0.05) * 0.25


@effect(gain=2)
def tower_cannon():
    return gunshot(7, 1500) + clank(190, 0.3).at(0.5) * 0.15


@effect
def tower_drone():
    return gunshot(0.9, 3600)


@effect
def tower_pulse():
    return (ray([1500, 330, 170], 0.36) + thump(95, 0.22) * 0.7 + electricity(0.1).struck() * 0.3).room(0.35, 0.2)


@effect(gain=-1)
def tower_omni():
    return ray([1900, 800, 620], 0.13, "square") + electricity(0.08, 180).struck() * 0.3


@effect(gain=1)
def tower_disruptor():
    ball = tone([90, 420, 260, 130], 0.7, "saw", vibrato=(24, 0.18)).low([900, 3600, 500], 4).shaped(1, 1, 0.4, 0)
    return (ball + electricity(0.6, 70).struck() * 0.6 + thump(70, 0.3)).room(0.5)


@effect
def tower_rocket():
    return launch(0.75, 520) + clank(300, 0.12) * 0.3


@effect(gain=-2)
def tower_needle():
    return launch(0.22, 1700).high(300) + tone([1500, 3100], 0.16).struck(0.02) * 0.2


@effect
def tower_flak():
    return gunshot(2.2, 1300) + explosion(0.3).at(0.11) * 0.35


@effect
def tower_shock():
    return electricity(0.32, 75).shaped(1, 0.7, 0.5, 0) + click(3500) * 0.6


@effect(gain=-3)
def tower_heal():
    return (melody("E6 G6", 0.05, lambda note: chime(note, 0.25)) + bubble(420) * 0.7).room(0.3)


@effect
def enemy_bite():
    snap = click(1700, 0.025) + bell(430, 0.06, METAL)
    return (whoosh([500, 1400], 0.07) * 0.3 + snap.repeat(2, 0.045, 0.6).at(0.05)
            + noise(0.12).band(900).flutter(60).struck().at(0.06) * 0.6)


@effect
def enemy_blade():
    return whoosh([1200, 5200], 0.13) * 0.6 + (bell(2300, 0.25, METAL) * 0.7 + thump(170, 0.07) * 0.6).at(0.08)


@effect
def enemy_gun():
    """More cork than cordite."""
    return gunshot(1.3, 1100) * 0.6 + tone([280, 760], 0.06).struck() + noise(0.18).high(3500).struck(0.03) * 0.12


@effect(gain=1)
def enemy_cannon():
    return gunshot(4.6, 950) + noise(0.5).band(5000, 0.8).struck(0.12).at(0.12) * 0.15


@effect
def enemy_rocket():
    return launch(0.5, 420) + tone([2100, 1300], 0.5, vibrato=(17, 0.02)).shaped(0, 1, 0.5, 0) * 0.12


@effect(gain=-1)
def enemy_throw():
    return whoosh([350, 1500, 600], 0.26) + sprinkle(3, 0.1, 250, 500, bubble) * 0.5


@effect
def enemy_zap():
    return electricity(0.25, 60).struck() * 0.7 + tone([700, 310], 0.28, "triangle", vibrato=(19, 0.1)).struck()


@effect
def enemy_laser():
    return (melody("A6 E6 C6 F5 B4", 0.022, lambda note: beep(note, 0.03)).room(0.15, 0.2)
            + ray([900, 200], 0.16, "square") * 0.6)


@effect(gain=-3)
def enemy_heal():
    return sprinkle(5, 0.22, 380, 900, bubble).room(0.25)
