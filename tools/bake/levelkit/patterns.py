"""Repeating surface patterns, as square arrays of ground pixels."""

import functools

import numpy as np
from scipy.spatial import cKDTree

SIZE = 512
#: The ground is seen from 45 degrees, so what is round on it is this flat in the picture.
SQUASH = 0.707


@functools.cache
def cells(width):
    """Irregular stones about `width` across: each pixel's distance from a joint, and its stone's shade from -1 to 1."""
    random = np.random.RandomState(width)
    counts = np.array([round(SIZE / width / SQUASH), round(SIZE / width)])
    period = np.array([SIZE / SQUASH, SIZE])
    seeds = (np.indices(counts).reshape(2, -1).T + random.uniform(0.12, 0.88, (counts.prod(), 2))) / counts * period
    pixels = np.moveaxis(np.indices((SIZE, SIZE)), 0, -1) / SIZE * period
    distances, nearest = cKDTree(seeds, boxsize=period).query(pixels, 2)
    return (distances[..., 1] - distances[..., 0]) / 2, random.uniform(-1, 1, len(seeds))[nearest[..., 0]]


@functools.cache
def slabs(columns, rows):
    """Rectangles in running bond, described like `cells`."""
    down, across = np.indices((SIZE, SIZE)) + 0.5
    row = down * rows / SIZE
    column = (across * columns / SIZE + np.floor(row) / 2) % columns
    joint = np.minimum(np.abs(row - np.rint(row)) * SIZE / rows / SQUASH,
                       np.abs(column - np.rint(column)) * SIZE / columns)
    return joint, np.random.RandomState(rows).uniform(-1, 1, (rows, columns))[row.astype(int), column.astype(int)]


@functools.cache
def speckle(size):
    """Noise with features `size` pixels across and a deviation of 1."""
    frequencies = np.hypot(*np.meshgrid(np.fft.fftfreq(SIZE), np.fft.fftfreq(SIZE) * SQUASH))
    spectrum = np.fft.fft2(np.random.RandomState(size).normal(size=(SIZE, SIZE))) * np.exp(-(frequencies * size) ** 2)
    noise = np.fft.ifft2(spectrum).real
    return noise / noise.std()
