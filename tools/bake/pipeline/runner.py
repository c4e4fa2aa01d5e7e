"""Runs the plans of all bakers side by side on a pool of processes."""

import importlib
import multiprocessing
import sys
import time
import traceback
from concurrent.futures import FIRST_COMPLETED, ProcessPoolExecutor, wait

from pipeline import TOOLS, sources
from pipeline.install import install
from pipeline.job import BakeError
from pipeline.store import Store


def _work(job, key, store_folder, verbose):
    """Runs in a worker. Returns the explanation of a failure, or None."""
    started = time.monotonic()
    sources.take_inputs()
    try:
        files = job.function(job.source, *job.arguments)
        Store(store_folder).put(key, sources.take_inputs(), files)
    except Exception as error:  # Sources are scripts, so any exception may be theirs.
        if verbose:
            traceback.print_exc()
        return job.explain(error)
    if verbose:
        print(f"{time.monotonic() - started:6.2f} s  {job}", flush=True)
    return None


class _Batch:
    """The jobs that a plan waits for."""

    def __init__(self, plan, jobs):
        self.plan = plan
        self.jobs = list(jobs)
        self.results = [None] * len(self.jobs)
        self.missing = len(self.jobs)


class _Runner:
    def __init__(self, pool, store_folder, verbose):
        self.store = Store(store_folder)
        self.outputs = {}
        self.errors = []
        self.jobs_run = 0
        self._pool = pool
        self._work_arguments = (store_folder, verbose)
        self._makers = {}
        self._running = {}

    def run(self, plans):
        for plan in plans:
            self._advance(plan, None)
        while self._running:
            for future in wait(self._running, return_when=FIRST_COMPLETED).done:
                self._collect(future)

    def _advance(self, plan, results):
        try:
            batch = _Batch(plan, plan.send(results))
        except StopIteration:
            return
        except BakeError as error:
            self.errors.append(str(error))
            return
        if not batch.jobs:
            self._advance(plan, [])
        for index, job in enumerate(batch.jobs):
            key = job.key()
            files = self.store.find(key)
            if files is None:
                self._running[self._pool.submit(_work, job, key, *self._work_arguments)] = (batch, index, key)
            else:
                self._accept(batch, index, files)

    def _collect(self, future):
        batch, index, key = self._running.pop(future)
        self.jobs_run += 1
        files = self.store.find(key)
        if files is None:
            self.errors.append(future.result() or f"{batch.jobs[index]}: error: a source changed during the bake")
        else:
            self._accept(batch, index, files)

    def _accept(self, batch, index, files):
        job = batch.jobs[index]
        if not job.private:
            self._publish(job, files)
        batch.results[index] = files
        batch.missing -= 1
        if batch.missing == 0:
            self._advance(batch.plan, batch.results)

    def _publish(self, job, files):
        for name, blob in files.items():
            if self._makers.setdefault(name, job) is not job:
                self.errors.append(f"{job}: error: {name} is also made by {self._makers[name]}")
            self.outputs[name] = blob


def _plans():
    names = sorted(path.stem for path in (TOOLS / "bakers").glob("[!_]*.py"))
    return [importlib.import_module(f"bakers.{name}").plan() for name in names]


def bake(out, state, shared_cache, processes, verbose):
    """Returns whether all went well. After a failure the good results are still installed, and nothing is removed."""
    started = time.monotonic()
    with ProcessPoolExecutor(processes, multiprocessing.get_context("fork")) as pool:
        runner = _Runner(pool, shared_cache or state / "store", verbose)
        runner.run(_plans())
    install(runner.outputs, out, state / "ledger.json", remove_stale=not runner.errors)
    if runner.errors:
        print(*sorted(set(runner.errors)), sep="\n", file=sys.stderr)
        return False
    if not shared_cache:
        runner.store.forget_unused()
    print(f"Baked {len(runner.outputs)} files ({runner.jobs_run} jobs run) in {time.monotonic() - started:.1f} s")
    return True
