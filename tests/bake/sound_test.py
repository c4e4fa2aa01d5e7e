"""Mastering: the loudness that clips get, and the faults that stop a bake."""

import sys
import tempfile
import unittest
from pathlib import Path
from types import SimpleNamespace

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/bake"))

import numpy as np

from bakers import music, voices
from pipeline.job import BakeError
from sound import RATE, hearing, mastering
from sound.synth import noise, tone


class SoundTest(unittest.TestCase):
    def test_faint_and_loud_clips_come_out_alike(self):
        for gain in (0.01, 20):
            ogg = mastering.to_ogg((tone("A4", 0.6).struck() * gain).samples, -16, mastering.loudest_moment)
            # A sine near this pitch that peaks at 0.22 is -16 dB; a struck one must start higher.
            self.assertTrue(0.25 < np.abs(mastering.decode(ogg, 1)).max() < 0.6)

    def test_a_faulty_clip_is_refused(self):
        cases = {
            "silent": (np.zeros(RATE), False),
            "clicks": (tone(100.25, 1).samples, True),
            "gap": (noise(1).shaped(0, 0, 1, 0, 0).samples, True),
            "instead of": (np.pad([1.0], 500), False),
        }
        for complaint, (samples, loop) in cases.items():
            with self.subTest(complaint), self.assertRaisesRegex(BakeError, complaint):
                mastering.to_ogg(samples, -16, mastering.loudest_moment, loop)

    def test_a_loop_lasts_exactly_its_bars_and_a_short_bar_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            tune = Path(folder, "tune.abc")
            header = "X:1\nT:Test\nN:loop\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n%%MIDI program 19\n"
            tune.write_text(header + "CEG | cGE | CEG |\n")
            self.assertEqual(len(mastering.decode(music.bake_tune(tune)["Music/tune.ogg"], 2)), 6 * RATE)
            tune.write_text(header + "CEG | cG | CEG |\n")
            with self.assertRaisesRegex(BakeError, "Bar 1 has 2"):
                music.bake_tune(tune)


class HearingTest(unittest.TestCase):
    def test_words_are_counted_as_a_listener_gets_them(self):
        cases = [
            ("Lift off!", "liftoff", (0, 1)),
            ("Hot stuff, coming through!", "stuff coming from", (2, 4)),
            ("Too close!", "", (2, 2)),
            ("Copy that.", "copy that yeah", (1, 2)),
        ]
        for said, heard, errors in cases:
            with self.subTest(said):
                self.assertEqual(hearing.word_errors(said, heard), errors)

    def test_a_voice_that_is_hard_to_follow_stops_the_bake(self):
        said = ["Ready when you are.", "Where do you want me?", "Show me the target."]
        plain = float(voices.hear_plain_speaker(None, "rms", said)["rate"])
        with tempfile.TemporaryDirectory() as folder:
            script = Path(folder, "hero.toml")
            for voice, refused in [('speaker = "rms"', False), ('speaker = "rms"\nshift = -5\nsize = 1.3', True)]:
                with self.subTest(voice):
                    script.write_text(f"[voice]\n{voice}\n[lines]\ngreeting = {said!r}\n".replace("'", '"'))
                    baked = voices.bake_lines(script, "greeting")
                    clips = tuple((path, SimpleNamespace(read=lambda ogg=ogg: ogg)) for path, ogg in baked.items())
                    if refused:
                        with self.assertRaisesRegex(BakeError, "a listener would miss"):
                            voices.check_hearing(script, clips, plain)
                    else:
                        voices.check_hearing(script, clips, plain)
