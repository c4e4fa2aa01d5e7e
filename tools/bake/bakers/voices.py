"""content/audio/voices/<class>.toml -> hero_voices/<class>/<kind>/<class>_<kind><number>.ogg, spoken over a radio.

Each class's lines are then put to a speech recogniser: a voice that it mishears much more than the plain speaker it
is made from stops the bake.
"""

import io
import json
import tempfile
import tomllib
import wave
from pathlib import Path

from pipeline import sources
from pipeline.job import BakeError, Job, run_tool
from sound import RATE

_BAKER = Path(__file__).resolve()
LOUDNESS = -13
LONGEST_SECONDS = 5
# Of the words a class says, the recogniser may miss at most this share, and at most this many times the share
# that it misses of the plain speaker saying the same lines.
MOST_MISHEARD = 0.25
MOST_MISHEARD_OVER_PLAIN = 1.3
# Speakers of the other synthesiser, by the name of its voice.
_FESTIVAL_SPEAKERS = {"slt_hts": "cmu_us_slt_arctic_hts"}
# These take no pitch from the synthesiser.
_OWN_PITCH = {"rms", *_FESTIVAL_SPEAKERS}


def plan():
    scripts = sources.find("audio/voices/*.toml")
    outlines = yield [Job(outline, script, private=True) for script in scripts]
    outlines = [json.loads(files["outline"].read()) for files in outlines]
    kinds = [(script, kind) for script, found in zip(scripts, outlines) for kind in found["kinds"]]
    baked = yield [Job(bake_lines, script, kind) for script, kind in kinds]
    clips = {script: {} for script in scripts}
    for (script, _), files in zip(kinds, baked):
        clips[script].update(files)
    # Apart from the class, so that a new treatment does not make the plain speaker be heard again.
    plain = yield [Job(hear_plain_speaker, _BAKER, found["speaker"], tuple(found["said"]), private=True)
                   for found in outlines]
    yield [Job(check_hearing, script, tuple(sorted(clips[script].items())), float(rate["rate"].read()), private=True)
           for script, rate in zip(scripts, plain)]


def outline(source):
    """The kinds of lines, the speaker and all that it says."""
    script = tomllib.loads(sources.read_text(source))
    said = [text for kind in script["lines"] for text in _lines(script, kind).values()]
    return {"outline": json.dumps({"kinds": list(script["lines"]), "speaker": script["voice"]["speaker"],
                                   "said": said})}


def bake_lines(source, kind):
    from sound import mastering, synth

    script = tomllib.loads(sources.read_text(source))
    clips = {}
    for name, text in _lines(script, kind).items():
        synth.seed(name)
        samples = _over_the_radio(_speak(text, **script["voice"]), **script.get("radio", {})).samples
        if len(samples) > LONGEST_SECONDS * RATE:
            raise BakeError(f'"{text}" takes longer than {LONGEST_SECONDS} seconds')
        clips[_path(source, kind, name)] = mastering.to_ogg(samples, LOUDNESS, mastering.average_loudness, quality=2)
    return clips


def hear_plain_speaker(_, speaker, said):
    """The share of words that the recogniser misses of the speaker saying the lines without any treatment."""
    from sound import hearing

    return {"rate": repr(hearing.error_rate(said, hearing.hear([_speak(text, speaker).samples for text in said],
                                                                RATE)))}


def check_hearing(source, clips, plain):
    """Refuses a class whose baked lines are misheard too often. `clips` are the baked files, by path, and `plain` the
    share of words missed of its plain speaker."""
    from sound import hearing, mastering

    script = tomllib.loads(sources.read_text(source))
    lines = {_path(source, kind, name): text for kind in script["lines"] for name, text in _lines(script, kind).items()}
    baked = dict(clips)
    heard = hearing.hear([mastering.decode(baked[path].read(), 1)[:, 0] for path in lines], RATE)
    treated = hearing.error_rate(list(lines.values()), heard)
    limit = min(MOST_MISHEARD, MOST_MISHEARD_OVER_PLAIN * plain)
    if treated > limit:
        raise BakeError(f"a listener would miss {treated:.1%} of the words, and {plain:.1%} of "
                        f"{script['voice']['speaker']}'s plain voice: at most {limit:.1%} may be missed")
    return {}


def _lines(script, kind):
    """A kind is a list of lines, which are numbered, or a table of lines that the game asks for by name."""
    lines = script["lines"][kind]
    return {f"{kind}{number}": text for number, text in enumerate(lines, 1)} if isinstance(lines, list) else lines


def _path(source, kind, name):
    return f"hero_voices/{source.stem}/{kind}/{source.stem}_{name}.ogg"


def _speak(text, speaker, pitch=None, liveliness=None, shift=0.0, pace=1.0, size=1.0):
    """`pitch` and `liveliness` are the mean and the spread in hertz, for the speakers that take them; `shift` moves
    any speaker's pitch by semitones and keeps the shape of its mouth; a `size` above 1 is a bigger chest."""
    from scipy import signal
    from sound import mastering, synth

    if (pitch is not None or liveliness is not None) and speaker in _OWN_PITCH:
        raise BakeError(f"{speaker} keeps its own pitch and liveliness: shift it instead")
    if speaker in _FESTIVAL_SPEAKERS:
        recording = _festival(text, _FESTIVAL_SPEAKERS[speaker], pace * size)
    else:
        recording = _flite(text, speaker, pitch, liveliness, pace * size, size)
    if shift:
        recording = _shifted(recording, shift)
    with wave.open(io.BytesIO(recording)) as file:
        samples = mastering.from_pcm(file.readframes(file.getnframes()), 1)[:, 0]
        samples = signal.resample_poly(samples, round(100 * size * RATE / file.getframerate()), 100)
    audible = (abs(samples) > abs(samples).max() / 100).nonzero()[0]
    return synth.Sound(samples[audible[0]:audible[-1]])


def _shifted(recording, semitones):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "line.wav").write_bytes(recording)
        run_tool("rubberband", "--quiet", "--fine", "--formant", "--pitch", f"{semitones:.2f}", f"{folder}/line.wav",
                 f"{folder}/shifted.wav")
        return Path(folder, "shifted.wav").read_bytes()


def _flite(text, speaker, pitch, liveliness, pace, size):
    settings = {"duration_stretch": 1 / pace}
    if pitch is not None:
        settings["int_f0_target_mean"] = pitch * size
    if liveliness is not None:
        settings["int_f0_target_stddev"] = liveliness * size
    options = [word for name, value in settings.items() for word in ("--setf", f"{name}={value:.3f}")]
    return run_tool("flite", "-voice", speaker, *options, "-t", text, "-o", "/dev/stdout")


def _festival(text, voice, pace):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "line.txt").write_text(text)
        run_tool("text2wave", "-eval", f"(voice_{voice})", "-eval",
                 f'(set! hts_engine_params (append hts_engine_params (list (list "-r" {pace:.3f}))))',
                 "-o", f"{folder}/line.wav", f"{folder}/line.txt")
        return Path(folder, "line.wav").read_bytes()


def _over_the_radio(speech, drive=1.3, hiss=0.004):
    """A click as the key goes down, a band of hiss, the speech hemmed and lightly driven, and a burst of squelch.

    Each part is kept as gentle as a recogniser bears: more drive, more hiss or a narrower band costs words.
    """
    from sound.synth import noise, tone

    seconds = len(speech.samples) / RATE
    key_down = tone(1568, 0.035).shaped(1) * 0.05
    static = noise(seconds + 0.08).band(2400, 0.8).shaped(1) * hiss
    squelch = noise(0.09).band(2800).struck() * 0.1
    speech = speech.high(150)
    if drive > 0:
        speech = speech.driven(drive)
    return key_down + static + speech.low(7000, 1.1).at(0.06) + squelch.at(seconds + 0.08)
