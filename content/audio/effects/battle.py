"""Things that land, burst and break."""

from audio.effects._layers import *
from sound.synth import *


def landing(pitch, seconds):
    dust = noise(seconds).low([2600, 500, 200]).struck()
    return (thump(pitch, seconds) + dust * 0.6 + clank(pitch * 2.6, seconds) * 0.6).driven(2.2).room(seconds)


def squelch(pitch):
    slap = noise(0.26).band([pitch * 4, pitch, pitch * 0.6], 2.5).flutter([70, 22], 0.7).struck()
    return ((slap + thump(pitch / 5, 0.12) * 0.6).driven(2)
            + sprinkle(6, 0.3, pitch * 0.5, pitch * 1.6, bubble).at(0.04) * 0.4)


@effect(gain=1)
def towerThud():
    return landing(72, 0.5) + servo([140, 260], 0.25).at(0.28) * 0.18 + ratchet(2, 0.06).at(0.52) * 0.25


@effect(gain=3)
def hqThud():
    return landing(48, 1.1) + explosion(0.8) * 0.4 + noise(0.7).band(4500, 0.8).struck(0.1).at(0.6) * 0.2


@effect
def heroThud():
    return landing(105, 0.26) + ratchet(2, 0.08).at(0.2) * 0.25


@effect
def towerRepair():
    return ((ratchet(4) * 0.6 + clank(620, 0.2).repeat(2, 0.14).at(0.17) + melody("G5 C6", 0.08, chime).at(0.45) * 0.6)
            .room(0.3, 0.15))


@effect(gain=-4, loop=True)
def repair_gun():
    sparks = sprinkle(40, 1.2, 2500, 7000, lambda pitch: click(pitch, 0.008))
    torch = noise(1.2).band(3200, 0.9).flutter(25, 0.4) * 0.5 + tone(120, 1.2, "saw").band(700) * 0.4
    return Sound((torch + sparks * 0.5 + sparks.reverse() * 0.5).samples[:len(torch.samples)]).looped(0.2)


@effect(gain=1)
def tower_broken():
    power_down = tone([520, 200, 45], 1, "saw").low([2500, 300], 2).shaped(1, 0.8, 0.5, 0)
    return (explosion(0.5) * 0.7 + power_down * 0.6 + sprinkle(6, 0.7, 300, 1100, lambda pitch: clank(pitch, 0.2)) * 0.5
            + electricity(0.15).struck().repeat(2, 0.3).at(0.3) * 0.4)


@effect(gain=4)
def hqdeath():
    siren = tone([660, 620, 380, 110], 2.8, "saw", vibrato=(5, 0.04)).low(1600).shaped(0, 1, 0.7, 0)
    return (explosion(1.2) * 0.8 + explosion(0.9).at(0.4) * 0.7 + explosion(2.8).at(0.8) + siren * 0.2
            + sprinkle(12, 2, 180, 900, lambda pitch: clank(pitch, 0.4)).at(0.9) * 0.3)


@effect
def hero_death():
    return (squelch(420) + thump(70, 0.4) * 0.6
            + (beep("C6", 0.07).repeat(2, 0.2) + tone("C6", 0.8).shaped(1, 1, 0).at(0.4)).at(0.3) * 0.18)


@effect(gain=-6)
def splat():
    return squelch(620)


@effect(gain=-6)
def splat2():
    return squelch(430) + tone([240, 700], 0.05).struck() * 0.5


@effect(gain=-3)
def explosion_tiny():
    return explosion(0.3).high(250)


@effect
def explosion_small():
    return explosion(0.8) + click(2000, 0.03) * 0.6


@effect(gain=2)
def explosion_large():
    return explosion(1.5) + noise(1.3).band([300, 1100, 400], 0.8).flutter(19, 0.5).struck(0.08) * 0.8


@effect
def explosion_energy():
    return explosion(0.6) * 0.6 + electricity(0.6, 80).struck() * 0.7 + ray([1400, 120, 60], 0.5)


@effect(gain=2)
def satcannon():
    beam = mix(tone([pitch * 2, pitch, pitch * 0.9], 1.3, "saw", vibrato=(31, 0.03)) for pitch in (55, 82.7, 111))
    return (ray([6000, 800, 200], 0.3) + beam.low([5000, 1500, 300], 2).struck(0.02) * 0.5
            + explosion(1.3).at(0.05) * 0.8).room(0.8)
