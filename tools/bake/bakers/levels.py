"""content/levels/<world>/<name>.py -> the level's template, its ground model and the picture on that ground."""

import ctypes
import io
import json

import numpy as np

from bakers import _map_pictures as pictures
from kit.gltf import to_glb
from kit.library import build, builders_in
from levelkit import Level
from pipeline import CONTENT, sources
from pipeline.job import BakeError, Job

#: What lies below this height is what a walker bumps into.
KNEE_HEIGHT = 45
#: Ground is all soft gradients and grain, which JPEG stores in a tenth of the room.
JPEG_QUALITY = 91


def plan():
    # Levels depend on the scenery's sizes alone, so recolouring a tree bakes no level again.
    measured = yield [Job(measure, script, private=True) for script in sources.find("models/scenery/*.py")]
    sizes = {name: tuple(json.loads(blob.read())) for result in measured for name, blob in result.items()}
    scripts = sources.find("levels/*/*.py")
    baked = yield [Job(bake_level, script, dict(sorted(sizes.items()))) for script in scripts]
    grounds = [(script, files[f"textures/levels/{script.stem}.jpg"]) for script, files in zip(scripts, baked)]
    labelled = tuple((sources.label(script), ground) for script, ground in grounds)
    strips = [Job(pictures.strip_sheet, CONTENT / "levels", scale, labelled) for scale in (1, 2)] if grounds else []
    yield strips + [Job(pictures.view_sheet, script, ground) for script, ground in grounds]


def measure(script):
    sizes = {}
    for name in builders_in(script):
        points = build(script, name, shaded=False).shape().positions.reshape(-1, 3)
        radii = np.hypot(points[:, 0], points[:, 2])
        size = (radii.max(), radii[points[:, 1] < KNEE_HEIGHT].max(initial=0), points[:, 1].max(),
                np.abs(points[:, 2]).max())
        sizes[name] = json.dumps([round(value) for value in size]).encode()
    return sizes


def keep_freed_memory():
    """Painting makes and drops hundreds of large arrays; fetching fresh pages for each would double its time."""
    trim_threshold, mmap_max = -1, -4
    libc = ctypes.CDLL(None)
    libc.mallopt(mmap_max, 0)
    libc.mallopt(trim_threshold, 1 << 30)


def bake_level(script, sizes):
    # Imported late: planning the bake should not wait for scipy.
    from levelkit import checks, meshes, painting, scatter, template, terrain

    level, name = getattr(sources.load_script(script), "level", None), script.stem
    if not isinstance(level, Level):
        raise BakeError("the script has no Level named level (a helper's name starts with _)")
    keep_freed_memory()
    land = terrain.Terrain(level, name)
    scenery = scatter.Scatter(land, sizes)
    checks.check(land, scenery)
    scenery.run()

    picture = io.BytesIO()
    painting.Painter(land).paint(scenery).save(picture, "JPEG", quality=JPEG_QUALITY, subsampling=0)
    return {f"Levels/{script.parent.name}/{name}.xml": template.write(name, land, scenery),
            f"models/levels/{name}.glb": to_glb(meshes.build(land)),
            f"textures/levels/{name}.jpg": picture.getvalue()}
