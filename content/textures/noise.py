"""The tiling noise that shaders use for grain, ripples and dissolving: coarse, medium and fine."""

import numpy as np

SIZE = 256


def band(seed, waves):
    """Noise with about `waves` bumps across, spread evenly over 0..1."""
    frequency = np.hypot(*np.meshgrid(*[np.fft.fftfreq(SIZE, 1 / SIZE)] * 2))
    white = np.random.default_rng(seed).normal(size=(SIZE, SIZE))
    values = np.fft.ifft2(np.fft.fft2(white) * np.exp(-((frequency / waves) ** 2))).real
    return values.argsort(axis=None).argsort().reshape(SIZE, SIZE) / SIZE**2


def noise():
    return np.dstack([band(1, 3), band(2, 8), band(3, 90), np.ones((SIZE, SIZE))])


TEXTURES = {"noise": noise}
