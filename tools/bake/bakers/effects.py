"""content/audio/effects/*.py -> Sound/<name>.ogg, one for each effect that a script declares."""

from pipeline import sources
from pipeline.job import Job

LOUDNESS = -16


def plan():
    scripts = sources.find("audio/effects/*.py")
    listings = yield [Job(list_effects, script, private=True) for script in scripts]
    yield [Job(bake_effect, script, name) for script, names in zip(scripts, listings) for name in names]


def _effects_in(script):
    return {value.effect["name"]: value
            for value in vars(sources.load_script(script)).values() if hasattr(value, "effect")}


def list_effects(script):
    return dict.fromkeys(_effects_in(script), b"")


def bake_effect(script, name):
    # Imported late, here and in the other sound bakers: scipy.signal takes most of a second to load.
    from sound import mastering, synth

    function = _effects_in(script)[name]
    synth.seed(name)
    sound, loop = function(), function.effect["loop"]
    # Rumble that no speaker plays would only use up headroom.
    samples = sound.samples if loop else sound.high(35).samples
    return {f"Sound/{name}.ogg": mastering.to_ogg(samples, LOUDNESS + function.effect["gain"], mastering.loudest_moment,
                                                  loop)}
