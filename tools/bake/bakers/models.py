"""content/models/<family>/*.py -> models/<family>/<name>.glb, one for each model that a script declares."""

from kit.gltf import to_glb
from kit.library import build, builders_in
from pipeline import sources
from pipeline.job import BakeError, Job


def plan():
    scripts = sources.find("models/*/**/*.py")
    listings = yield [Job(list_models, script, private=True) for script in scripts]
    yield [Job(bake_model, script, name) for script, names in zip(scripts, listings) for name in names]


def list_models(script):
    names = builders_in(script)
    if not names:
        raise BakeError("the script declares no model (a helper's name starts with _)")
    return dict.fromkeys(names, b"")


def bake_model(script, name):
    model = build(script, name)
    return {f"models/{model.name}.glb": to_glb(model)}
