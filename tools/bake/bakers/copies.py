"""Sources that the game reads as they are."""

from xml.etree import ElementTree

from pipeline import CONTENT, sources
from pipeline.job import BakeError, Job

FOLDERS = ("templates", "materials", "shaders", "missions", "data", "text", "Encyclopedia")
SUFFIXES = (".xml", ".glsl", ".txt")


def plan():
    texts = [path for folder in FOLDERS for path in sources.find(f"{folder}/**/*") if path.suffix in SUFFIXES]
    yield [Job(copy, path) for path in texts + sources.find("models/**/*.glb")]


def copy(source):
    data = sources.read(source)
    if source.suffix == ".xml":
        try:
            ElementTree.fromstring(data)
        except ElementTree.ParseError as error:
            raise BakeError(error) from None
    return {source.relative_to(CONTENT).as_posix(): data}
