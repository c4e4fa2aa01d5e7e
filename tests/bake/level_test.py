"""The level kit, on a small map with made-up scenery."""

import collections
import sys
import unittest
from pathlib import Path
from xml.etree import ElementTree

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/bake"))

import pipeline  # First: it makes content/ importable.

import numpy as np

from levelkit import SMALL, Level, checks, oval, pond, ribbon, template
from levelkit.areas import distance_to
from levelkit.level import ROAD_HALF_WIDTH
from levelkit.scatter import Scatter
from levelkit.terrain import Terrain
from levels._lands import WOODS
from pipeline.job import BakeError

TREE_HEIGHT = 280


class EveryModelIsATree(collections.UserDict):
    def __contains__(self, name):
        return True

    def __missing__(self, name):
        return 80, 20, TREE_HEIGHT, 80


def crossing():
    level = Level(WOODS, SMALL, hq=(600, 0), squad=(500, -400))
    level.road((-1024, 0), (0, 0))
    level.tower((-400, 60))
    level.water(ribbon(240, (0, -2000), (0, 2000)))
    return level


def lay_out(level, sizes=None):
    terrain = Terrain(level, "test")
    scatter = Scatter(terrain, sizes or EveryModelIsATree())
    checks.check(terrain, scatter)
    scatter.run()
    return scatter, ElementTree.fromstring(template.write("test", terrain, scatter))


def is_blocked(document, x, z):
    def numbers(element, attribute):
        return np.array(element.get(attribute).split(), float)[::2]

    return any((np.abs(numbers(blocker, "position") - (x, z)) < numbers(blocker[0], "size") / 2).all()
               for blocker in document.iterfind(".//object[@name='blocker']"))


class LevelKit(unittest.TestCase):
    def test_ponds_of_one_size_keep_their_middle_but_each_has_an_outline_of_its_own(self):
        heading = np.linspace(0, 2 * np.pi, 90, endpoint=False)
        rim = np.stack([np.cos(heading), np.sin(heading)], -1) * 200
        reaches = [1 - pond(0, 0, 200, seed=seed)(rim) / 200 for seed in (0, 1)]
        for seed, reach in enumerate(reaches):
            self.assertLess(pond(0, 0, 200, seed=seed)(np.zeros(2)), -150)
            self.assertTrue(((reach > 0.7) & (reach < 1.3)).all())
            self.assertGreater(np.ptp(reach), 0.1, "a circle")
        self.assertGreater(np.abs(reaches[0] - reaches[1]).max(), 0.1, "the same outline twice")

    def test_heroes_can_cross_water_only_by_the_bridge_and_cannot_leave_the_map(self):
        _, document = lay_out(crossing())
        for place, blocked in (((5, 0), False), ((5, 400), True), ((-400, 0), False), ((1100, 0), True)):
            self.assertEqual(is_blocked(document, *place), blocked, place)

    def test_a_redrawn_shore_moves_the_water_that_shows_and_nothing_that_stands_or_walks(self):
        def pool(shore=None):
            level = crossing()
            level.grove(oval(-400, 0, 600))
            level.water(oval(-500, -600, 190), shore=shore)
            terrain = Terrain(level, "test")
            scatter = Scatter(terrain, EveryModelIsATree())
            scatter.run()
            return terrain, ElementTree.tostring(ElementTree.fromstring(template.write("test", terrain, scatter)))

        plain, plain_layout = pool()
        redrawn, redrawn_layout = pool(pond(-500, -600, 190, seed=3))
        self.assertEqual(redrawn_layout, plain_layout)
        np.testing.assert_array_equal(redrawn.water, plain.water)
        np.testing.assert_array_equal(plain.shore, plain.water)
        self.assertGreater(np.abs(redrawn.shore - plain.shore).max(), 15)
        self.assertGreater(np.abs(redrawn.height - plain.height).max(), 5)

    def test_scenery_hides_neither_the_road_nor_a_build_point(self):
        level = crossing()
        level.grove(oval(-400, 0, 600))
        scatter, _ = lay_out(level)
        trees = np.array([prop.place for prop in scatter.props if prop.model != WOODS.gate])
        self.assertGreater(len(trees), 50)
        for rise in (0, TREE_HEIGHT * 0.25, TREE_HEIGHT * 0.45):
            self.assertGreater(distance_to(level.road_points(), trees + (0, rise)).min(), ROAD_HALF_WIDTH)
            self.assertGreater(distance_to([level.build_points[0].place], trees + (0, rise)).min(), 70)

    def test_a_thicket_adds_scenery_and_moves_none_that_stood_there(self):
        def planted(thicket):
            level = crossing()
            level.grove(oval(-400, 0, 600))
            if thicket:
                level.thicket(oval(-450, -550, 330))
            scatter, _ = lay_out(level)
            return [(prop.model, tuple(prop.place), prop.heading, prop.scale) for prop in scatter.props]

        before, after = planted(False), planted(True)
        self.assertEqual(after[:len(before)], before)
        added = np.array([place for _, place, _, _ in after[len(before):]])
        self.assertGreater(len(added), 3)
        self.assertLess(np.linalg.norm(added - (-450, -550), axis=1).max(), 380, "it keeps to its area")

    def test_an_underfoot_thicket_gives_walkers_nothing_to_steer_round(self):
        def planted(thicket):
            level = crossing()
            if thicket:
                level.thicket(oval(-450, -550, 330), "toadstools pine_a", underfoot=True)
            return lay_out(level, EveryModelIsATree({"toadstools": (30, 30, 40, 30)}))

        before, after = planted(False), planted(True)
        added = after[0].props[len(before[0].props):]
        self.assertGreater(len(added), 3)
        self.assertEqual({prop.model for prop in added}, {"toadstools"})
        self.assertEqual(len(after[1].findall(".//object[@name='blocker']")),
                         len(before[1].findall(".//object[@name='blocker']")))

    def test_a_layout_that_would_play_badly_is_refused(self):
        mistakes = {
            "out of reach": lambda level: level.tower((-400, 900)),
            "overlap": lambda level: level.tower((-350, 170)),
            "hides the build point": lambda level: (level.tower((-600, -200)), level.landmark("tree", -600, -400)),
            "in the way": lambda level: level.prop("tree", (-600, 10)),
            "cannot walk": lambda level: level.pit(oval(500, -450, 200)),
        }
        for complaint, make in mistakes.items():
            level = crossing()
            make(level)
            with self.assertRaisesRegex(BakeError, complaint):
                lay_out(level)
