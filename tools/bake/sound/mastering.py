"""Brings a clip to a loudness, encodes it, and checks what a player of the file will really get."""

import numpy as np
from scipy import ndimage, signal

from pipeline.job import BakeError, run_tool
from sound import RATE

CEILING = 0.8
LIMITER_SECONDS = 0.004
# A clip that cannot be brought within this many decibels of its loudness is too spiky.
TOLERANCE = 1.0
_WINDOW_SECONDS = 0.2
# The weighting of broadcast loudness meters: a shelf that favours treble, and a cut below the deepest bass.
_EAR = [[1.53084, -2.65098, 1.16908, 1, -1.66366, 0.71260], [1, -2, 1, 1, -1.98917, 0.98920]]


def _powers(samples):
    weighted = signal.sosfilt(_EAR, samples, axis=0) ** 2
    return ndimage.uniform_filter1d(weighted.mean(1), round(_WINDOW_SECONDS * RATE), mode="constant")


def loudest_moment(samples):
    """The loudness of an effect, in decibels."""
    return 10 * np.log10(_powers(samples).max() + 1e-12)


def average_loudness(samples):
    """The loudness of speech or music, in decibels: pauses do not count."""
    powers = _powers(samples)
    return 10 * np.log10(powers[powers >= powers.mean() / 10].mean() + 1e-12)


def to_ogg(samples, loudness, meter, loop=False, quality=4):
    """`samples` is (frame, channel) or mono. `meter` is one of the two measures above."""
    samples = samples.reshape(len(samples), -1)
    if not np.isfinite(samples).all() or np.abs(samples).max() < 1e-4:
        raise BakeError("the clip is silent")
    samples = _levelled(samples if loop else _trimmed(samples), loudness, meter)
    ogg = run_tool("oggenc", "--quiet", "--raw", "--raw-chan", samples.shape[1], "--raw-rate", RATE, "--quality",
                   quality, "--serial", 1, "-", stdin=np.rint(samples * 32767).astype("<i2").tobytes())
    _check(decode(ogg, samples.shape[1]), loudness, meter, loop)
    return ogg


def decode(ogg, channels):
    return from_pcm(run_tool("oggdec", "--quiet", "--raw", "--output", "-", "-", stdin=ogg), channels)


def from_pcm(data, channels):
    return np.frombuffer(data, "<i2").reshape(-1, channels) / 32768


def _trimmed(samples):
    """Without its inaudible tail, and ending on silence."""
    level = np.abs(samples).max(1)
    samples = samples[:np.flatnonzero(level > level.max() / 500)[-1] + 1]
    return samples * np.minimum(np.arange(len(samples))[::-1] / (0.005 * RATE), 1)[:, None]


def _levelled(samples, loudness, meter):
    """Limiting takes some of the loudness away again, so the gain is found in a few rounds."""
    gain, limited = 1.0, samples
    for _ in range(8):
        shortfall = loudness - meter(limited)
        if abs(shortfall) < 0.1 and np.abs(limited).max() <= CEILING + 1e-6:
            break
        gain *= 10 ** (shortfall / 20)
        limited = _limited(samples * gain)
    return limited


def _limited(samples):
    size = round(LIMITER_SECONDS * RATE) | 1
    room = CEILING / np.maximum(np.abs(samples).max(1), CEILING)
    return samples * ndimage.uniform_filter1d(ndimage.minimum_filter1d(room, size, mode="wrap"),
                                              size, mode="wrap")[:, None]


def _check(samples, loudness, meter, loop):
    if np.abs(samples).max() > 0.999:
        raise BakeError("the clip is clipped")
    if abs(meter(samples) - loudness) > TOLERANCE:
        raise BakeError(f"the clip reaches {meter(samples):.1f} dB instead of {loudness} dB")
    if loop:
        _check_seam(samples)


def _check_seam(samples):
    reach = round(0.02 * RATE)
    before, after = samples[-reach:], samples[:reach]
    steepest = max(np.abs(np.diff(side, axis=0)).max() for side in (before, after))
    if np.abs(after[0] - before[-1]).max() > steepest * 1.5:
        raise BakeError("the loop clicks at its seam")
    if max(before.std(), after.std()) < samples.std() / 10:
        raise BakeError("the loop has a gap at its seam")
