"""The machinery of the bake: jobs, their inputs, the store of results and the runner. It knows no kind of source."""

import os
import sys
from pathlib import Path

# Jobs already run one to a core; threads inside numpy would only fight them.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_NUM_THREADS", "1")

# Python judges its compiled files by size and whole seconds, so it can miss a quick edit that the bake sees.
sys.dont_write_bytecode = True

TOOLS = Path(__file__).resolve().parents[1]
ROOT = TOOLS.parents[1]
CONTENT = ROOT / "content"

sys.path.append(str(CONTENT))
