"""A job: one call of a baker's function, which turns a source into {path in the data folder: bytes}."""

import hashlib
import subprocess
import traceback
from pathlib import Path

from pipeline import CONTENT, sources


class BakeError(Exception):
    """A source is wrong. The message gives the reason; the bake adds the file."""


class Job:
    """Calls `function(source, *arguments)` in a worker, unless the store knows the result.

    The arguments must pickle and have a stable repr. The files of a `private` job go only to the plan that asked.
    """

    def __init__(self, function, source, *arguments, private=False):
        self.function = function
        self.source = source
        self.arguments = arguments
        self.private = private

    def __str__(self):
        return " ".join([sources.label(self.source), *(text for text in self.arguments if isinstance(text, str))])

    def key(self):
        code = sources.with_imports(Path(self.function.__code__.co_filename).resolve())
        names = sorted(map(sources.label, code | sources.with_imports(self.source)))
        identity = (self.function.__name__, sources.label(self.source), self.arguments,
                    [(name, sources.digest(name)) for name in names])
        return hashlib.sha1(repr(identity).encode()).hexdigest()

    def explain(self, error):
        """One line for a failure of this job: the place in content/ that is to blame, and the reason."""
        places = [(frame.filename, frame.lineno) for frame in traceback.extract_tb(error.__traceback__)]
        if isinstance(error, SyntaxError) and error.filename:
            places.append((error.filename, error.lineno))
        ours = [f"{sources.label(file)}:{line}" for file, line in places if CONTENT in Path(file).parents]
        reason = str(error) if isinstance(error, BakeError) else f"{type(error).__name__}: {error}"
        return f"{ours[-1] if ours else self}: error: {reason}"


def run_tool(*command, stdin=b""):
    """Runs a program and returns what it prints; its complaints become the reason of the failure."""
    command = [str(word) for word in command]
    try:
        process = subprocess.run(command, input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed (see packages.txt)") from None
    if process.returncode != 0:
        raise BakeError(f"{command[0]}: {process.stderr.decode(errors='replace').strip()}")
    return process.stdout
