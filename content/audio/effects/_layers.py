"""The layers that effects are stacked from: an attack, a body and a tail."""

from sound.synth import *


def click(pitch=3000, seconds=0.015):
    return noise(seconds).band(pitch).struck(0.0005)


def thump(pitch, seconds):
    return tone([pitch * 2.4, pitch, pitch * 0.75, pitch * 0.6], seconds).struck()


def clank(pitch, seconds):
    return bell(pitch, seconds, METAL) + click(pitch * 4) * 0.5


def whoosh(sweep, seconds):
    return noise(seconds).band(sweep).shaped(0, 1, 0.7, 0.25, 0)


def gunshot(weight, brightness=2400):
    """`weight` runs from 1 for a light gun to about 6 for a cannon."""
    blast = noise(0.1 * weight).low([brightness * 3, brightness * 0.5, 300]).struck(0.001)
    return ((click(brightness * 1.6) * 0.7 + blast + thump(190 / weight ** 0.6, 0.09 * weight) * 0.45).driven(2.5)
            .room(0.12 * weight, 0.2))


def explosion(seconds):
    fireball = noise(seconds).low([5000, 900, 350, 160, 90]).struck(0.004)
    debris = sprinkle(round(seconds * 16), seconds * 0.7, 700, 4000, lambda pitch: click(pitch, 0.03))
    return (fireball + thump(62, seconds * 0.6) * 0.35).driven(3).room(seconds * 0.6) + debris.at(0.08) * 0.14


def electricity(seconds, pitch=110):
    buzz = tone([pitch * 1.4, pitch], seconds, "saw", vibrato=(53, 0.4)).high(700).driven(3)
    return (buzz * 0.6 + noise(seconds).band(4200).flutter([90, 37]) * 0.7).low(7000)


def ray(sweep, seconds, wave="saw"):
    beams = tone(sweep, seconds, wave) + tone([hertz(pitch) * 1.013 for pitch in sweep], seconds, wave)
    return beams.low([7000, 1200], 2).struck() * 0.5


def launch(seconds, pitch=700):
    motor = noise(seconds).band([pitch, pitch * 2.6, pitch * 1.5], 1).flutter(47, 0.35).shaped(1, 0.9, 0.5, 0.2, 0)
    return (thump(110, 0.14) * 0.55 + click(1500, 0.03) * 0.7 + motor * 0.9).driven(1.6).room(0.4, 0.15)


def bubble(pitch):
    return tone([pitch, pitch * 2.2], 0.05).struck()


def servo(sweep, seconds):
    return tone(sweep, seconds, "saw").band(1300, 1).flutter(70, 0.4).shaped(0.6, 1, 1, 0.5)


def ratchet(count, interval=0.035):
    return (click(2600, 0.02) + bell(900, 0.04, METAL) * 0.6).repeat(count, interval)


def chime(note, seconds=0.45):
    return bell(note, seconds) + tone(note, seconds * 0.3, "triangle").struck() * 0.3


def beep(note, seconds=0.08):
    return tone(note, seconds, "square").low(3200).shaped(1, 0.9, 0.5)


def horn(note, seconds=0.3):
    section = tone(note, seconds, "saw") + tone(hertz(note) * 1.006, seconds, "saw", vibrato=(6, 0.004))
    return section.low([600, 3400, 2400, 1500]).shaped(0.7, 1, 0.8, 0.7, 0) * 0.5
