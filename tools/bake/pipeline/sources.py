"""Finding and reading sources. Whatever a job reads through here is remembered as one of its inputs."""

import functools
import hashlib
import importlib
import re
from pathlib import Path

from pipeline import CONTENT, ROOT, TOOLS

_IMPORT = re.compile(r"^[ \t]*(?:from[ \t]+([\w.]+)[ \t]+)?import[ \t]+(\([^)]*\)|.*)", re.MULTILINE)
_inputs = set()


def find(pattern):
    """The files under content/ that match a glob, in order. A name starting with _ or . is a helper, and left out."""
    return sorted(path for path in CONTENT.glob(pattern)
                  if path.is_file() and not any(part[0] in "_." for part in path.relative_to(CONTENT).parts))


def label(path):
    """A path as messages and the store name it: relative to the checkout."""
    return Path(path).relative_to(ROOT).as_posix()


def depend_on(path):
    """Makes a file an input of the running job, and with a script all of ours that it imports."""
    _inputs.update(with_imports(path))
    return path


def read(path):
    return depend_on(path).read_bytes()


def read_text(path):
    return read(path).decode()


def import_script(path):
    """Imports a script under content/ without making it an input; content/a/b.py is the module a.b."""
    return importlib.import_module(".".join(path.relative_to(CONTENT).with_suffix("").parts))


def load_script(path):
    return import_script(depend_on(path))


def take_inputs():
    """The digests, by label, of what was read since the last call."""
    inputs = {name: digest(name) for name in map(label, _inputs)}
    _inputs.clear()
    return inputs


@functools.cache
def digest(name):
    path = ROOT / name
    return hashlib.sha1(path.read_bytes()).hexdigest() if path.is_file() else None


@functools.cache
def with_imports(path):
    found, waiting = set(), [path]
    while waiting:
        script = waiting.pop()
        if script not in found:
            found.add(script)
            waiting += _imported_files(script)
    return frozenset(found)


@functools.cache
def _imported_files(path):
    if path.suffix != ".py":
        return []
    modules = []
    for package, names in _IMPORT.findall(path.read_text()):
        if package.startswith("."):
            package = _absolute_name(package, path)
        modules += [f"{package}.{name}" for name in re.findall(r"[\w.]+", names)] + [package]
    return [file for module in set(modules) for file in _module_files(module)]


def _absolute_name(relative_name, importer):
    folders = importer.relative_to(CONTENT if CONTENT in importer.parents else TOOLS).parts
    name = relative_name.lstrip(".")
    return ".".join([*folders[:len(name) - len(relative_name)], name])


@functools.cache
def _module_files(module):
    """Those of our files that importing a module runs. The pipeline's own code cannot change a result."""
    parts = [part for part in module.split(".") if part]
    if parts[:1] == ["pipeline"]:
        return []
    stems = [root.joinpath(*parts[:depth + 1]) for root in (TOOLS, CONTENT) for depth in range(len(parts))]
    return [file for stem in stems for file in (stem.with_suffix(".py"), stem / "__init__.py") if file.is_file()]
