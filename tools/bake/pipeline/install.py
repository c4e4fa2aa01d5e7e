"""Brings the data folder into line with the results of the jobs."""

import json

from pipeline.store import write_atomically


def _state_of(path, blob):
    return [blob.digest, path.stat().st_size, path.stat().st_mtime_ns] if path.exists() else None


def install(blobs, out, ledger, remove_stale):
    """Writes what differs. The ledger lists the files that bakes have written: no other is ever removed."""
    written = json.loads(ledger.read_text()) if ledger.exists() else {}
    for name, blob in blobs.items():
        path = out / name
        if name not in written or written[name] != _state_of(path, blob):
            write_atomically(path, blob.read())
            written[name] = _state_of(path, blob)
    if remove_stale:
        for name in written.keys() - blobs.keys():
            (out / name).unlink(missing_ok=True)
            del written[name]
    write_atomically(ledger, json.dumps(written).encode())
