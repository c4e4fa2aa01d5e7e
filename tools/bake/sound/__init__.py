"""Sound: a small synthesiser, and the mastering that brings every clip to its loudness and checks it."""

RATE = 44100
