"""Tells in a few milliseconds that nothing has changed since the last good bake."""

import hashlib
import os

from pipeline import CONTENT, TOOLS


def _fingerprint(*folders):
    lines = []
    for top in folders:
        for folder, subfolders, files in os.walk(top):
            subfolders[:] = [name for name in subfolders if name != "__pycache__"]
            for name in files:
                status = os.stat(os.path.join(folder, name))
                lines.append(f"{folder}/{name} {status.st_size} {status.st_mtime_ns}")
    return hashlib.sha1("\n".join(sorted(lines)).encode()).hexdigest()


class Stamp:
    def __init__(self, path, out):
        self._path = path
        self._out = out
        # Taken before the bake, so that a source edited while it runs is baked by the next one.
        self._sources = _fingerprint(CONTENT, TOOLS)

    def is_current(self):
        return self._path.exists() and self._path.read_text() == self._text()

    def clear(self):
        self._path.unlink(missing_ok=True)

    def write(self):
        self._path.write_text(self._text())

    def _text(self):
        return self._sources + _fingerprint(self._out)
