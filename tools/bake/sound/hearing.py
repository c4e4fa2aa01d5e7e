"""How much of what a voice says a listener gets: a speech recogniser stands in for the ear."""

import re
import tempfile
from pathlib import Path

import numpy as np
from scipy import signal

from pipeline.job import BakeError, run_tool

# The recogniser's models are trained on this.
_HEARD_RATE = 16000
_RECOGNISER = "pocketsphinx_batch"
_HYPOTHESIS = re.compile(r"^(.*?) ?\((clip\d+)[^)]*\)$")


def hear(clips, rate):
    """What the recogniser makes of each clip (mono samples at `rate`), as text."""
    with tempfile.TemporaryDirectory() as folder:
        names = [f"clip{number}" for number in range(len(clips))]
        for name, samples in zip(names, clips):
            Path(folder, f"{name}.raw").write_bytes(_as_heard(samples, rate))
        Path(folder, "clips").write_text("".join(f"{name}\n" for name in names))
        run_tool(_RECOGNISER, "-ctl", f"{folder}/clips", "-cepdir", folder, "-cepext", ".raw", "-adcin", "yes",
                 "-hyp", f"{folder}/heard", "-logfn", "/dev/null")
        heard = dict(_parsed(line) for line in Path(folder, "heard").read_text().splitlines())
    return [heard.get(name, "") for name in names]


def word_errors(said, heard):
    """The words missed, added or mistaken, and the count of words said.

    Spelling is not hearing: words run together or apart count as heard ("lift off", "liftoff").
    """
    said, heard = _words(said), _words(heard)
    said, heard = _joined(said, heard), _joined(heard, said)
    distances = list(range(len(heard) + 1))
    for row, word in enumerate(said, 1):
        diagonal, distances[0] = distances[0], row
        for column, other in enumerate(heard, 1):
            diagonal, distances[column] = distances[column], min(
                distances[column] + 1, distances[column - 1] + 1, diagonal + (word != other))
    return distances[-1], len(said)


def error_rate(said, heard):
    errors, words = np.sum([word_errors(text, guess) for text, guess in zip(said, heard)], axis=0)
    return errors / max(words, 1)


def _as_heard(samples, rate):
    samples = signal.resample_poly(samples, _HEARD_RATE, rate)
    peak = np.abs(samples).max()
    if not peak > 0:
        raise BakeError("a voice line is silent")
    return np.rint(samples / peak * 0.8 * 32767).astype("<i2").tobytes()


def _parsed(line):
    found = _HYPOTHESIS.match(line)
    if not found:
        raise BakeError(f"{_RECOGNISER} printed an unexpected line: {line!r}")
    return found.group(2), found.group(1)


def _joined(words, others):
    """`words`, with each pair that `others` writes as one word written as one word too."""
    joined = []
    for word in words:
        if joined and joined[-1] + word in others:
            joined[-1] += word
        else:
            joined.append(word)
    return joined


def _words(text):
    return re.findall(r"[a-z0-9']+", re.sub(r"[^a-z0-9']+", " ", text.lower()))
