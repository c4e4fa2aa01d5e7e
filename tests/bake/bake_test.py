"""Runs the real bake on a small checkout of its own."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
MODEL = "from kit import *\n{imports}\n@model\ndef {name}(m):\n    m.add(box({size}))\n"


def svg(width, height, fill="#FF0000"):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            f'<rect width="{width}" height="{height}" fill="{fill}"/></svg>')


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "data"
        shutil.copytree(ROOT / "tools/bake", self.root / "tools/bake")
        self.write("palette.py", (ROOT / "content/palette.py").read_text())

    def write(self, name, text):
        path = self.root / "content" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def run_bake(self, *options):
        environment = {name: value for name, value in os.environ.items() if not name.startswith("BRAXO_BAKE")}
        command = [sys.executable, self.root / "tools/bake", "--out", self.out, "--jobs", "2", "--verbose", *options]
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False)

    def bake(self, *options):
        """Returns the jobs that ran."""
        result = self.run_bake(*options)
        self.assertEqual(result.returncode, 0, result.stderr)
        return {line.split(" s  content/")[1] for line in result.stdout.splitlines() if " s  content/" in line}

    def test_an_edit_rebakes_exactly_what_was_made_from_it(self):
        self.write("models/toys/_sizes.py", "SIDE = 10\n")
        self.write("models/toys/a.py",
                   MODEL.format(imports="from models.toys import _sizes", name="a", size="_sizes.SIDE"))
        self.write("models/toys/b.py", MODEL.format(imports="", name="b", size=5))
        self.write("textures/icons.py", "from imaging.studio import render\nfrom kit import load_model\n"
                   "TEXTURES = {n: lambda n=n: render(load_model('toys/' + n), (8, 8)) for n in 'ab'}\n")
        self.bake()
        before = (self.out / "models/toys/a.glb").read_bytes()
        self.assertEqual(self.bake(), set())

        self.write("models/toys/_sizes.py", "SIDE = 20\n")
        self.assertEqual(self.bake(), {"models/toys/a.py", "models/toys/a.py a", "textures/icons.py a"})
        self.assertNotEqual((self.out / "models/toys/a.glb").read_bytes(), before)

    def test_the_data_folder_follows_the_sources_and_keeps_what_is_not_ours(self):
        self.write("text/kept.txt", "kept")
        dropped = self.write("text/dropped.txt", "dropped")
        self.bake()
        (self.out / "text/kept.txt").write_text("damaged")
        (self.out / "stranger.txt").write_text("")
        dropped.unlink()
        self.bake()
        self.assertEqual({path.name for path in self.out.rglob("*.txt")}, {"kept.txt", "stranger.txt"})
        self.assertEqual((self.out / "text/kept.txt").read_text(), "kept")

    def test_a_shared_cache_spares_a_second_checkout_the_work(self):
        self.write("textures/red.svg", svg(4, 4))
        self.assertTrue(self.bake("--cache", self.root / "cache"))
        self.out = self.root / "other"
        self.assertEqual(self.bake("--cache", self.root / "cache"), set())
        self.assertTrue((self.out / "textures/red.png").exists())

    def test_a_bad_source_stops_every_bake_with_its_file_and_the_reason(self):
        self.write("sprites/one/taken.svg", svg(4, 4))
        self.write("sprites/one/run_f0001.svg", svg(4, 4))
        cases = [
            ("models/toys/a.py", MODEL.format(imports="", name="a", size="NOTHING"), "a.py:5: error: NameError"),
            ("models/toys/a.py", "def (", "a.py:1: error: SyntaxError"),
            ("templates/a.xml", "<a>\n<b></a>", "a.xml: error: mismatched tag: line 2"),
            ("sprites/two/taken.svg", svg(4, 4), "taken.svg: error: the sprite taken is also in"),
            ("sprites/one/run_glow.svg", svg(4, 4), "run_glow would be taken for a frame"),
            ("sprites/one/odd.svg", svg(4.5, 4), "not a whole number"),
            ("sprites/one/odd.svg", svg(4, 4, "var(--puce)"), "the palette has no colour PUCE"),
        ]
        for name, text, complaint in cases:
            with self.subTest(complaint):
                source = self.write(name, text)
                results = [self.run_bake(), self.run_bake()]
                source.unlink()
                for result in results:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(complaint, result.stderr)

    def test_sheets_hold_each_sprite_whole_and_padded_at_both_resolutions(self):
        sprites = {f"s{index}": (5 + index * 7 % 40, 3 + index * 11 % 30, index * 8) for index in range(24)}
        for name, (width, height, red) in sprites.items():
            self.write(f"sprites/ui/{name}.svg", svg(width, height, f"#{red:02X}8040"))
        self.bake()
        for suffix, scale in (("", 1), ("@2x", 2)):
            atlas = ElementTree.parse(self.out / f"spritesheets/ui{suffix}.xml").getroot()
            sheet = Image.open(self.out / "spritesheets" / atlas.get("imagePath"))
            self.assertEqual(len(atlas), len(sprites))
            for entry in atlas:
                x, y, width, height = (int(entry.get(key)) for key in ("x", "y", "width", "height"))
                wanted_width, wanted_height, red = sprites[entry.get("name")]
                self.assertEqual((width, height), (wanted_width * scale, wanted_height * scale))
                with_border = sheet.crop((x - 1, y - 1, x + width + 1, y + height + 1))
                self.assertEqual(set(with_border.getdata()), {(red, 0x80, 0x40, 255)})

    def test_fonts_are_cut_for_the_games_layout(self):
        shutil.copytree(ROOT / "content/fonts", self.root / "content/fonts")
        self.bake()
        for name in ("heading", "subHeading", "body"):
            font = ElementTree.parse(self.out / f"bitmapFonts/font_BRAXO_{name}.xml")
            glyphs = {chr(int(c.get("id"))): {key: int(value) for key, value in c.items()} for c in font.iter("char")}
            self.assertLessEqual({*map(chr, range(32, 127)), "™"}, glyphs.keys())
            middle = glyphs["H"]["yoffset"] + glyphs["H"]["height"] / 2
            self.assertAlmostEqual(middle / int(font.find("common").get("lineHeight")), 0.6, delta=0.025)
            if name == "subHeading":
                self.assertLess(sum(glyphs[letter]["width"] / 2 + 2 for letter in "ACHIEVEMENTS"), 201)
