"""Bakes content/ into the data folder that the game reads. See docs/content.md."""

import argparse
import fcntl
import os
import sys
from pathlib import Path

from pipeline.stamp import Stamp


def parse_arguments():
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the data folder to fill")
    parser.add_argument("--jobs", type=int, default=os.environ.get("BRAXO_BAKE_JOBS") or os.cpu_count(),
                        help="how many processes to use (default: BRAXO_BAKE_JOBS, or one a core)")
    parser.add_argument("--cache", type=Path, default=os.environ.get("BRAXO_BAKE_CACHE") or None,
                        help="a folder of results that several checkouts share (default: BRAXO_BAKE_CACHE)")
    parser.add_argument("--verbose", action="store_true", help="name each job that runs, with its time")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    out = arguments.out.resolve()
    state = out.with_name(out.name + ".bake")
    state.mkdir(parents=True, exist_ok=True)
    with open(state / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        stamp = Stamp(state / "stamp", out)
        if stamp.is_current():
            return 0
        stamp.clear()

        # Imported late: a bake with nothing to do should not wait for numpy.
        from pipeline.runner import bake

        if not bake(out, state, arguments.cache, arguments.jobs, arguments.verbose):
            return 1
        stamp.write()
        return 0


sys.exit(main())
