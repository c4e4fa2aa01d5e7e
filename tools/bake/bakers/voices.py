"""content/audio/voices/<class>.toml -> hero_voices/<class>/<kind>/<class>_<kind><number>.ogg, spoken over a radio."""

import io
import tomllib
import wave

from pipeline import sources
from pipeline.job import BakeError, Job, run_tool
from sound import RATE

LOUDNESS = -13
LONGEST_SECONDS = 5


def plan():
    scripts = sources.find("audio/voices/*.toml")
    listings = yield [Job(list_kinds, script, private=True) for script in scripts]
    yield [Job(bake_lines, script, kind) for script, kinds in zip(scripts, listings) for kind in kinds]


def list_kinds(source):
    return dict.fromkeys(tomllib.loads(sources.read_text(source))["lines"], b"")


def bake_lines(source, kind):
    """A kind is a list of lines, which are numbered, or a table of lines that the game asks for by name."""
    from sound import mastering, synth

    script = tomllib.loads(sources.read_text(source))
    lines = script["lines"][kind]
    if isinstance(lines, list):
        lines = {f"{kind}{number}": text for number, text in enumerate(lines, 1)}
    clips = {}
    for name, text in lines.items():
        synth.seed(name)
        samples = _over_the_radio(_speak(text, **script["voice"])).samples
        if len(samples) > LONGEST_SECONDS * RATE:
            raise BakeError(f'"{text}" takes longer than {LONGEST_SECONDS} seconds')
        path = f"hero_voices/{source.stem}/{kind}/{source.stem}_{name}.ogg"
        clips[path] = mastering.to_ogg(samples, LOUDNESS, mastering.average_loudness, quality=2)
    return clips


def _speak(text, speaker, pitch, liveliness, pace, size):
    """`pitch` and `liveliness` are the mean and the spread in hertz; a `size` above 1 is a bigger chest."""
    from scipy import signal
    from sound import mastering, synth

    settings = {"int_f0_target_mean": pitch * size, "int_f0_target_stddev": liveliness * size,
                "duration_stretch": 1 / pace / size}
    options = [word for name, value in settings.items() for word in ("--setf", f"{name}={value:.3f}")]
    with wave.open(io.BytesIO(run_tool("flite", "-voice", speaker, *options, "-t", text, "-o", "/dev/stdout"))) as file:
        samples = mastering.from_pcm(file.readframes(file.getnframes()), 1)[:, 0]
        samples = signal.resample_poly(samples, round(100 * size * RATE / file.getframerate()), 100)
    audible = (abs(samples) > abs(samples).max() / 100).nonzero()[0]
    return synth.Sound(samples[audible[0]:audible[-1]])


def _over_the_radio(speech):
    from sound.synth import noise, tone

    seconds = len(speech.samples) / RATE
    key_down = tone(1568, 0.035).shaped(1) * 0.1
    hiss = noise(seconds + 0.08).band(2400, 0.8).shaped(1) * 0.012
    squelch = noise(0.09).band(2800).struck() * 0.2
    return key_down + hiss + speech.high(220).driven(2).low(5200, 1.1).at(0.06) + squelch.at(seconds + 0.08)
