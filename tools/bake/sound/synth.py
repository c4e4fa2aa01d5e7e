"""The synthesiser for effects. A frequency is in hertz, a note such as "C#5", or a list of them to glide through."""

import zlib

import numpy as np
from scipy import signal

from sound import RATE

# The partials of a struck bar and of a sheet of metal: (ratio to the fundamental, strength).
CHIME = ((1, 1), (2, 0.3), (3, 0.1), (4.2, 0.06))
METAL = ((1, 1), (1.48, 0.8), (2.17, 0.7), (2.76, 0.55), (3.91, 0.4), (5.4, 0.25))

_SWEEP_BLOCK = 128
_random = np.random.RandomState()


def effect(function=None, *, name=None, gain=0, loop=False):
    """Declares a function that returns a Sound as an effect. `gain` is in decibels over the common loudness."""
    def declare(declared):
        declared.effect = {"name": name or declared.__name__, "gain": gain, "loop": loop}
        return declared

    return declare(function) if function else declare


def seed(name):
    _random.seed(zlib.crc32(name.encode()))


def hertz(pitch):
    if not isinstance(pitch, str):
        return pitch
    semitone = "C D EF G A B".index(pitch[0]) + pitch.count("#") - pitch.count("b")
    return 440 * 2 ** (int(pitch[-1]) - 4 + (semitone - 9) / 12)


def _spread(values, count):
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(values)), values)


def _glide(pitches, count):
    return np.exp(_spread(np.log([hertz(pitch) for pitch in (pitches if isinstance(pitches, list) else [pitches])]),
                          count))


class Sound:
    """Mono samples. Like a shape it never changes; `+` mixes and `*` scales."""

    def __init__(self, samples):
        self.samples = samples

    def __add__(self, other):
        mixed = np.zeros(max(len(self.samples), len(other.samples)))
        for sound in (self, other):
            mixed[:len(sound.samples)] += sound.samples
        return Sound(mixed)

    def __mul__(self, gain):
        return Sound(self.samples * gain)

    @property
    def _times(self):
        return np.arange(len(self.samples)) / RATE

    def at(self, seconds):
        return Sound(np.pad(self.samples, (round(seconds * RATE), 0)))

    def repeat(self, count, interval, fall=1.0):
        return mix(self.at(index * interval) * fall ** index for index in range(count))

    def reverse(self):
        return Sound(self.samples[::-1])

    def struck(self, attack=0.002):
        """Rises in `attack` seconds and dies away over its length."""
        share = np.linspace(0, 1, len(self.samples))
        return self * (np.minimum(self._times / attack, 1) * np.exp(-4 * share) * (1 - share))

    def shaped(self, *levels):
        """Runs from silence through levels, evenly spread, and back to silence."""
        edges = np.minimum(np.minimum(self._times, self._times[::-1]) / 0.006, 1)
        return self * (_spread(levels, len(self.samples)) * edges)

    def flutter(self, rate, depth=1.0):
        phase = np.cumsum(_glide(rate, len(self.samples))) / RATE
        return self * (1 - depth * (0.5 - 0.5 * np.cos(2 * np.pi * phase)))

    def driven(self, amount):
        return Sound(np.tanh(self.samples / np.abs(self.samples).max() * amount))

    def low(self, cutoff, resonance=0.7):
        return self._filtered(cutoff, resonance, lambda cosine, width: np.array([1, 2, 1]) * (1 - cosine) / 2)

    def high(self, cutoff, resonance=0.7):
        return self._filtered(cutoff, resonance, lambda cosine, width: np.array([1, -2, 1]) * (1 + cosine) / 2)

    def band(self, centre, resonance=1.5):
        return self._filtered(centre, resonance, lambda cosine, width: np.array([width, 0, -width]))

    def _filtered(self, frequency, resonance, numerator):
        """A two-pole filter. It keeps the peak level, so that layers are balanced by their factors alone."""
        size = _SWEEP_BLOCK if isinstance(frequency, list) else len(self.samples)
        starts = range(0, len(self.samples), size)
        blocks, state = [], np.zeros(2)
        for start, angle in zip(starts, _glide(frequency, len(starts)) * 2 * np.pi / RATE):
            cosine, width = np.cos(angle), np.sin(angle) / (2 * resonance)
            block, state = signal.lfilter(numerator(cosine, width), [1 + width, -2 * cosine, 1 - width],
                                          self.samples[start:start + size], zi=state)
            blocks.append(block)
        filtered = np.concatenate(blocks)
        return Sound(filtered * np.abs(self.samples).max() / np.abs(filtered).max())

    def room(self, seconds, wet=0.25):
        response = noise(seconds).low([6000, 700]).struck(0.012).samples
        return self + Sound(signal.fftconvolve(self.samples, response / np.linalg.norm(response))) * wet

    def looped(self, overlap):
        """Fades the last `overlap` seconds into the first, so that the end runs on into the start."""
        count = round(overlap * RATE)
        angle = np.linspace(0, np.pi / 2, count)
        start = self.samples[:count] * np.sin(angle) + self.samples[-count:] * np.cos(angle)
        return Sound(np.concatenate([start, self.samples[count:-count]]))


def mix(sounds):
    return sum(sounds, Sound(np.zeros(1)))


def noise(seconds):
    return Sound(_random.uniform(-1, 1, round(seconds * RATE)))


def tone(pitch, seconds, wave="sine", vibrato=(0, 0)):
    """`wave` is sine, triangle, square or saw, all free of aliasing. `vibrato` is a rate and a share of the pitch."""
    frequency = _glide(pitch, round(seconds * RATE))
    frequency = frequency * (1 + vibrato[1] * np.sin(2 * np.pi * vibrato[0] * np.arange(len(frequency)) / RATE))
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    harmonics, falloff = {"sine": ([1], 1), "triangle": (range(1, 12, 2), 2), "square": (range(1, 32, 2), 1),
                          "saw": (range(1, 40), 1)}[wave]
    samples = sum(np.sin(phase * n) / n ** falloff * np.clip((16000 - frequency * n) / 4000, 0, 1) for n in harmonics)
    return Sound(samples / np.abs(samples).max())


def bell(pitch, seconds, partials=CHIME):
    """Higher partials die sooner."""
    rings = (tone(hertz(pitch) * ratio, seconds / ratio ** 0.6).struck(0.001) * strength
             for ratio, strength in partials if hertz(pitch) * ratio < 12000)
    return mix(rings) * (1 / sum(strength for _, strength in partials))


def melody(notes, step, voice):
    """Plays `voice(note)` for each of the notes in a text, one every `step` seconds; "." is a rest."""
    return mix(voice(note).at(index * step) for index, note in enumerate(notes.split()) if note != ".")


def sprinkle(count, seconds, low, high, voice):
    """Plays `voice(pitch)` at random times and pitches, thinning out and growing fainter: debris, bubbles, sparks."""
    return mix(voice(low * (high / low) ** _random.rand()).at(share ** 1.5 * seconds) * (1 - share * 0.75)
               for share in (np.arange(count) + _random.rand(count)) / count)
