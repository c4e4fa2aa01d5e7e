"""The model kit's geometry, and what it writes."""

import json
import math
import struct
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/bake"))

import pipeline  # First: it makes content/ importable.

import numpy as np

from imaging.studio import render
from kit import *
from kit.gltf import to_glb
from kit.occlusion import shade
from kit.shape import COLOUR


def volume(shape):
    """Right only for a closed shape whose triangles all face outward."""
    return np.linalg.det(shape.at(7, 11, 13).positions).sum() / 6


def read_glb(data):
    length = struct.unpack_from("<I", data, 12)[0]
    document = json.loads(data[20:20 + length])

    def accessor(index):
        entry = document["accessors"][index]
        view = document["bufferViews"][entry["bufferView"]]
        start = 28 + length + view["byteOffset"]
        kind = {5126: "<f4", 5123: "<u2"}[entry["componentType"]]
        return np.frombuffer(data[start:start + view["byteLength"]], kind).reshape(entry["count"], -1)

    return document, accessor


class KitTest(unittest.TestCase):
    def test_solids_are_closed_and_face_outward(self):
        notched = [(0, 0), (20, 0), (20, 20), (10, 10), (0, 20)]
        cases = {"box": (box((10, 20, 30), bevel=1), 6000), "ball": (ball(10, sides=32), 4000 * math.pi / 3),
                 "rod": (rod((0, 0, 0), (0, -30, 0), 10, bevel=0, sides=32), 3000 * math.pi),
                 "ring": (ring(20, 5, sides=32, tube_sides=24), 1000 * math.pi ** 2),
                 "tube": (tube([(0, 0, 0), (50, 0, 0), (100, 0, 0)], 2, sides=32), 400 * math.pi),
                 "slab": (slab(notched, 10, bevel=0.5), 3000),
                 "clockwise slab": (slab(notched[::-1], 10, plane="side", bevel=0), 3000),
                 "hull": (hull([(10, 0, 0), (0, 10, 0), (0, 0, 10), (0, 0, 0)], mirror=True), 1000 / 3),
                 "reworked box": (box(10, bevel=0).flip().refine(4).paint("#FF0000", stripes((1, 2, 3), 3)), 1000),}
        for name, (shape, expected) in cases.items():
            with self.subTest(name):
                self.assertAlmostEqual(volume(shape) / expected, 1, delta=0.025)
                self.assertTrue(((shape.normals.sum(1) * shape.face_normals()).sum(-1) > 0).all())

    def test_paint_follows_its_region_across_triangles(self):
        painted = box(10, bevel=0).paint("#FF0000", band(UP, -1, 2) & right_of(0))
        red = painted.corners[:, 0, COLOUR][:, 1] == 0
        self.assertAlmostEqual(np.linalg.norm(painted.face_normals()[red], axis=-1).sum() / 2, 60)
        # The band's planes cross the whole box, but the region's edge does not reach its left side.
        self.assertEqual(np.isclose(painted.positions[..., 0], -5).all(1).sum(), 2)

    def test_occlusion_darkens_what_is_covered_but_not_what_glows(self):
        model = Model()
        model.grounded = False
        model.add(box((100, 4, 100)).at(y=10))
        for name, tile in (("covered", disc(5)), ("open", disc(5).at(y=30)), ("glowing", disc(5).at(x=20).glow())):
            model.joint(name, (0, 0, 0), tile)
        shade(model)
        light = {name: joint.shape.corners[..., COLOUR][..., :3].mean() for name, joint in model.joints.items()}
        self.assertLess(light["covered"], 0.7)
        self.assertEqual((light["open"], light["glowing"]), (1, 1))

    def test_gltf_is_the_mirror_image_and_every_clip_resets_every_channel(self):
        model = Model()
        model.size = 2
        arm = model.joint("arm", (10, 0, 0), box(2, "#808080").at(x=15), ball(1).glow(), turn=(0, 90, 0))
        arm.joint("hand", (10, 0, 5))
        model.clip("lift", 1).keys(arm, move={0: 0, 1: (3, 4, 0)})
        model.clip("rest", 1)
        document, accessor = read_glb(to_glb(model))

        arm_node, hand_node = document["nodes"]
        np.testing.assert_allclose(arm_node["translation"], (-20, 0, 0))
        np.testing.assert_allclose(arm_node["rotation"], (0, -0.5 ** 0.5, 0, 0.5 ** 0.5))
        np.testing.assert_allclose(hand_node["translation"], (10, 0, 0), atol=1e-9)
        lit, glowing = document["meshes"][0]["primitives"]
        self.assertIn("emissiveFactor", document["materials"][glowing["material"]])
        corners = accessor(lit["attributes"]["POSITION"])[accessor(lit["indices"]).reshape(-1, 3)]
        self.assertAlmostEqual(volume(triangles(corners)), 64, places=3)
        self.assertAlmostEqual(accessor(lit["attributes"]["COLOR_0"])[0, 0], 0.216, places=2)
        ends = [accessor(animation["samplers"][0]["output"])[-1] for animation in document["animations"]]
        np.testing.assert_allclose(ends, [(-26, 8, 0), (-20, 0, 0)])

    def test_a_render_shows_the_nearer_part_and_the_subjects_right_on_the_left(self):
        subject = box((20, 20, 2), "#0000FF") + box((10, 20, 2), "#FF0000").at(5, 0, 5)
        picture = render(subject.glow(), (8, 8), yaw=0, pitch=0, margin=0)
        self.assertEqual([picture.getpixel((x, 8)) for x in (3, 12)], [(255, 0, 0, 255), (0, 0, 255, 255)])
