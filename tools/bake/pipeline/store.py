"""Results of jobs, addressed by content, so that any number of bakes can share one folder at once."""

import hashlib
import json
import os
from dataclasses import dataclass, field
from pathlib import Path

from pipeline import sources


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(path)


@dataclass(frozen=True)
class Blob:
    """A file that a job made. It can be an argument of a later job."""

    digest: str
    path: Path = field(repr=False)

    def read(self):
        return self.path.read_bytes()


class Store:
    """blobs/<digest> holds a file. jobs/<key>/ holds a record for each state of the other inputs that the job read."""

    def __init__(self, folder):
        self._folder = folder
        self._used = set()

    def find(self, key):
        """The files of a job, by name, or None if it has to run."""
        for path in (self._folder / "jobs" / key).glob("*.json"):
            record = json.loads(path.read_text())
            if any(sources.digest(name) != digest for name, digest in record["inputs"].items()):
                continue
            blobs = {name: self._blob(digest) for name, digest in record["files"].items()}
            if all(blob.path.exists() for blob in blobs.values()):
                self._used.update([path], (blob.path for blob in blobs.values()))
                return blobs
        return None

    def put(self, key, inputs, files):
        record = {"inputs": inputs, "files": {name: self._put_blob(data) for name, data in files.items()}}
        text = json.dumps(record).encode()
        write_atomically(self._folder / "jobs" / key / f"{hashlib.sha1(text).hexdigest()}.json", text)

    def forget_unused(self):
        for path in [*self._folder.glob("blobs/*"), *self._folder.glob("jobs/*/*")]:
            if path not in self._used:
                path.unlink()
        for folder in self._folder.glob("jobs/*"):
            if not any(folder.iterdir()):
                folder.rmdir()

    def _blob(self, digest):
        return Blob(digest, self._folder / "blobs" / digest)

    def _put_blob(self, data):
        data = data.encode() if isinstance(data, str) else data
        blob = self._blob(hashlib.sha1(data).hexdigest())
        if not blob.path.exists():
            write_atomically(blob.path, data)
        return blob.digest
