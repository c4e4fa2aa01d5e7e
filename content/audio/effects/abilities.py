"""The heroes' abilities."""

from audio.effects._layers import *
from sound.synth import *


@effect
def ultratower():
    wind_up = tone([70, 180, 520], 0.8, "saw").low([400, 4500], 3).flutter([8, 40], 0.6).shaped(0.4, 0.8, 1)
    return (wind_up * 0.7 + (clank(260, 0.5) + thump(80, 0.3)
                             + mix(horn(note, 0.5) for note in ("C4", "G4", "C5")) * 0.5).at(0.78)).room(0.6)


@effect
def shieldUp():
    field = (mix(tone([hertz(note) / 2, note, note, note], 0.8, "triangle") for note in ("C4", "G4", "E5"))
             .flutter([30, 9], 0.5))
    return (field.shaped(0.3, 1, 0.6, 0) * 0.4 + whoosh([600, 6000], 0.4) * 0.25 + chime("C7").at(0.25) * 0.4).room(0.7)


@effect(gain=3)
def assault_shockwave():
    breath = noise(0.2).band([400, 3000]).shaped(0, 0.3, 1)
    return (breath * 0.4
            + (explosion(0.9) * 0.7 + ray([700, 90, 40], 0.9) + electricity(0.7, 60).struck() * 0.4).at(0.19))


@effect
def invisi_on():
    return (melody("C7 A6 G6 E6 D6 C6 A5", 0.06, chime).flutter(22, 0.7) + whoosh([7000, 500], 0.8) * 0.4).room(1, 0.5)


@effect
def callDrone():
    rotor = noise(1.5).low(700, 2).flutter(13).shaped(0, 0.5, 1, 0.7, 0)
    return (melody("E6 E6 . C6 G6", 0.07, lambda note: beep(note, 0.05)) * 0.35
            + noise(0.1).band(2600).struck().at(0.38) * 0.3 + rotor.at(0.3))


@effect(gain=1)
def jetpack_start():
    roar = noise(1.3).low([500, 2600, 1800, 700], 1.5).flutter(34, 0.3).shaped(0.6, 1, 0.8, 0.4, 0)
    return (click().repeat(2, 0.06) * 0.4
            + (thump(85, 0.25) + roar + tone([500, 2400], 1.2).shaped(0, 1, 0) * 0.06).at(0.12))


@effect
def mine():
    return (thump(140, 0.12) + clank(380, 0.14) + ratchet(3).at(0.14) * 0.5
            + beep("G6", 0.05).repeat(2, 0.1).at(0.34) * 0.3)


@effect
def firebombs_lockon():
    lock = melody("E6 . . E6 . E6 E6", 0.07, lambda note: beep(note, 0.045)) + beep("A6", 0.3).at(0.5)
    return (lock * 0.6 + tone([2600, 1900, 900], 1).shaped(0, 0.6, 1, 0).at(0.75) * 0.3).room(0.4, 0.2)


@effect
def clone_on():
    stretch = tone([180, 260, 900], 0.55, "triangle", vibrato=(15, 0.14)).shaped(0.3, 1, 0.8)
    return (sprinkle(12, 0.5, 300, 1100, bubble) * 0.6 + stretch * 0.5
            + (bubble(500) + chime("C6")).repeat(2, 0.13).at(0.55)).room(0.4)
