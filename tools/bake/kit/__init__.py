"""The model kit. A script under content/models starts with `from kit import *`; docs/content.md is the guide."""

from kit.features import bolts, eye, gear, hazard, limb, propeller, teeth, tread, wheel
from kit.library import load_model, model, models
from kit.model import Model
from kit.primitives import (ball, box, cone, cylinder, disc, dome, hull, lathe, ring, rod, slab, spike, triangles,
                            tube)
from kit.regions import above, ahead, band, behind, below, near, right_of, sectors, stripes
from kit.shape import Shape, join
from kit.space import BACK, DOWN, FORWARD, LEFT, RIGHT, UP, arc, between, curve, polar, scatter
