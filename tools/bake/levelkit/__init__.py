"""The level kit. A script under content/levels starts with `from levelkit import *`; docs/content.md is the guide."""

from levelkit.areas import block, oval, pond, region, ribbon
from levelkit.land import Cover, Land, Liquid, Paving
from levelkit.level import LARGE, SMALL, WIDE, Level, circuit, mirrored
