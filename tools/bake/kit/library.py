"""How scripts declare models, and how a model is found by name."""

from pipeline import CONTENT, sources
from pipeline.job import BakeError

from kit.model import Model

FOLDER = CONTENT / "models"


def model(function):
    """Declares `function(m)` as the builder of the model of the same name."""
    function.variants = {function.__name__: ()}
    return function


def models(table):
    """Declares `function(m, value)` as the builder of a model for each name and value of a dictionary."""
    def declare(function):
        function.variants = {name: (value,) for name, value in table.items()}
        return function

    return declare


def builders_in(script):
    module = sources.import_script(script)
    return {name: (function, arguments) for function in vars(module).values()
            if hasattr(function, "variants") and function.__module__ == module.__name__
            for name, arguments in function.variants.items()}


def family_of(script):
    return script.parent.relative_to(FOLDER).as_posix()


def build(script, name, shaded=True):
    # Imported late: scripts that are only asked for their names should not wait for scipy.
    from kit.occlusion import shade

    function, arguments = builders_in(sources.depend_on(script))[name]
    made = Model(f"{family_of(script)}/{name}")
    function(made, *arguments)
    if not made.joints:
        raise BakeError(f"the model {name} is empty")
    if shaded:
        shade(made)
    return made


def load_model(path, shaded=True):
    """The model "<family>/<name>". Ask for it unshaded to build it into another, which is shaded as a whole."""
    family, _, name = path.rpartition("/")
    for script in sources.find(f"models/{family}/*.py"):
        if name in builders_in(script):
            return build(script, name, shaded)
    raise BakeError(f"there is no model {path}")
