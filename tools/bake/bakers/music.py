"""content/audio/music/<name>.abc -> Music/<name>.ogg. The header line "N:loop", or "N:3.5 seconds", says how it ends."""

import re
import struct
import tempfile
from fractions import Fraction
from pathlib import Path

import numpy as np

from pipeline import sources
from pipeline.job import BakeError, Job, run_tool
from sound import RATE

LOUDNESS = -18
SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
FADE_SECONDS = 0.5
_SYNTHESISER = ("synth.dynamic-sample-loading=1", "synth.reverb.room-size=0.6", "synth.reverb.level=0.7")


def plan():
    yield [Job(bake_tune, path) for path in sources.find("audio/music/*.abc")]


def bake_tune(source):
    from sound import mastering

    score = sources.read_text(source)
    midi, samples = _perform(source)
    ending = _header(score, "N")
    if ending == "loop":
        samples = _folded(samples, round(_length_in_seconds(score, midi) * RATE))
    else:
        samples = samples[:round(float(ending.removesuffix(" seconds")) * RATE)]
        samples = samples * np.minimum(np.arange(len(samples))[::-1] / (FADE_SECONDS * RATE), 1)[:, None]
    return {f"Music/{source.stem}.ogg": mastering.to_ogg(samples, LOUDNESS, mastering.average_loudness,
                                                         ending == "loop")}


def _header(score, field):
    line = re.search(rf"^{field}:(.*)", score, re.MULTILINE)
    if not line:
        raise BakeError(f"the header has no {field}: line")
    return line[1].strip()


def _perform(source):
    if not SOUND_FONT.exists():
        raise BakeError(f"the sound font {SOUND_FONT.name} is not installed (see packages.txt)")
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "tune.mid"), Path(folder, "tune.raw")
        complaints = re.findall(r"(?:Warning|Error).*", run_tool("abc2midi", source, "-o", midi).decode())
        if complaints:
            raise BakeError("; ".join(complaints[:3]))
        run_tool("fluidsynth", "-niq", *(word for setting in _SYNTHESISER for word in ("-o", setting)), "-r", RATE,
                 "-T", "raw", "-O", "float", "-E", "little", "-F", raw, SOUND_FONT, midi)
        return midi.read_bytes(), np.fromfile(raw, "<f4").reshape(-1, 2).astype(float)


def _folded(samples, length):
    """What still rings after the last bar sounds on under the first."""
    samples = np.pad(samples, ((0, -len(samples) % length), (0, 0)))
    return samples.reshape(-1, length, 2).sum(0)


def _length_in_seconds(score, midi):
    """The whole bars that the tune fills. Its tempo and metre must not change on the way."""
    beat, per_minute = _header(score, "Q").split("=")
    bar = Fraction(_header(score, "M"))
    ticks_per_bar = struct.unpack_from(">H", midi, 12)[0] * 4 * bar
    return float(round(max(map(_ticks_in, midi.split(b"MTrk")[1:])) / ticks_per_bar) * bar / Fraction(beat)
                 * 60 / int(per_minute))


def _ticks_in(track):
    data = iter(track[4:])

    def number():
        value = 0
        while (byte := next(data)) & 0x80:
            value = (value | byte & 0x7F) << 7
        return value | byte

    ticks = 0
    while True:
        ticks += number()
        status = next(data)
        if status == 0xFF and next(data) == 0x2F:
            return ticks
        # abc2midi never leaves a status byte out.
        for _ in range(number() if status >= 0xF0 else 1 if 0xC0 <= status < 0xE0 else 2):
            next(data)
