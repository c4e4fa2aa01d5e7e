"""The dimensions as the loading screen shows them: small globes that bristle with their own scenery."""

import numpy as np
from kit import *
from palette import *

RADIUS = 150
PROP_HEIGHT = 62


def _spread(count):
    """Directions evenly over the globe."""
    height = 1 - (np.arange(count) + 0.5) * 2 / count
    turn, across = np.arange(count) * 2.39996, np.sqrt(1 - height ** 2)
    return np.stack([across * np.cos(turn), height, across * np.sin(turn)], -1)


def _globe(m, sea, shore, land, props):
    m.size, m.grounded, m.occlusion = 0.22, False, 0
    m.add(ball(RADIUS, sea, sides=40))
    for seed, (name, direction) in enumerate(zip(props, _spread(len(props)))):
        prop = load_model(f"scenery/{name}", shaded=False).shape()
        prop = prop.scale(PROP_HEIGHT / np.ptp(prop.bounds(), axis=0).max())
        island = ball((58, 24, 58), shore, sides=14).noisy(7, seed=seed).paint(land, above(15))
        m.add(join(island.at(y=RADIUS - 16), prop.turn(y=seed * 70).at(y=RADIUS + 4)).aim(direction))


@model
def steamcrust(m):
    _globe(m, TURQUOISE, FOAM, SAND,
           ["lighthouse", "palm_a", "shell_hut_a", "screw_tree_a", "factory", "palm_b", "giant_clam", "coral_branch",
            "fort_tower", "palm_c", "buried_cog", "shipwreck", "screw_tree_b", "parasol", "shell_hut_b", "palm_a"])


@model
def nightmare(m):
    _globe(m, VIOLET, SICKLY_GREEN, MOSS,
           ["haunted_cabin", "dead_tree_a", "giant_skull", "pine_a", "pumpkin", "tentacle", "giant_mushroom", "dead_tree_b",
            "mausoleum", "eye_plant", "gnarled_tree", "tombstone_a", "crystal", "pine_b", "tooth_a", "dead_tree_c"])
