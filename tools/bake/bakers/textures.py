"""content/textures/: SVG files and scripts with a dictionary TEXTURES -> textures/<name>.png."""

from imaging.pictures import encode, pictures_of, to_image
from pipeline import CONTENT, sources
from pipeline.job import Job


def plan():
    scripts = sources.find("textures/**/*.py")
    listings = yield [Job(list_textures, script, private=True) for script in scripts]
    textures = [(path, path.stem) for path in sources.find("textures/**/*.svg")]
    textures += [(script, name) for script, names in zip(scripts, listings) for name in names]
    yield [Job(draw, source, name) for source, name in textures]


def list_textures(script):
    return dict.fromkeys(pictures_of(script, "TEXTURES"), b"")


def draw(source, name):
    image = to_image(pictures_of(source, "TEXTURES")[name])
    return {f"{source.parent.relative_to(CONTENT).as_posix()}/{name}.png": encode(image)}
