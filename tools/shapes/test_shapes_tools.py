#!/usr/bin/env python3
"""Tests of the shapes tools: path conversion and the asset check (run: python3 this file)."""

import copy
import math
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "common"))  # jsonc
import check_shapes  # noqa: E402
import geometry  # noqa: E402
import jsonc  # noqa: E402
import svgpath  # noqa: E402


class PathConversion(unittest.TestCase):
    def test_arcs_stay_on_their_ellipse(self):
        # (path, centre, rx, ry): half, three-quarter and full turns, both sweep directions
        cases = [("M 0 -250 A 200 250 0 1 0 0 250", (0, 0), 200, 250),
                 ("M 141.42 -176.78 A 200 250 0 1 0 141.42 176.78", (0, 0), 200, 250),
                 ("M -100 0 A 100 100 0 0 1 100 0", (0, 0), 100, 100),
                 ("M 0 -50 A 50 50 0 1 0 0 50 A 50 50 0 1 0 0 -50", (0, 0), 50, 50)]
        for d, (cx, cy), rx, ry in cases:
            segs, _ = svgpath.parse_stroke(d)
            for seg in segs:
                for i in range(11):
                    x, y = geometry.bezier(*seg, i / 10)
                    err = math.hypot((x - cx) / rx, (y - cy) / ry) - 1
                    self.assertLess(abs(err), 1e-3, d)

    def test_sweep_flag_sets_the_direction_on_screen(self):
        # y points down: sweep 0 from the top passes the left side first (counter-clockwise)
        segs, _ = svgpath.parse_stroke("M 0 -100 A 100 100 0 1 0 0 100")
        self.assertLess(geometry.bezier(*segs[0], 1.0)[0], -50)
        segs, _ = svgpath.parse_stroke("M 0 -100 A 100 100 0 1 1 0 100")
        self.assertGreater(geometry.bezier(*segs[0], 1.0)[0], 50)

    def test_commands_and_ends(self):
        cases = [("M 0 0 L 10 0 l 0 10 H 0 Z", [(10, 0), (10, 10), (0, 10), (0, 0)]),
                 ("m 5 5 h 10 v 10", [(15, 5), (15, 15)]),
                 ("M 0 0 Q 10 10 20 0 T 40 0", [(20, 0), (40, 0)]),
                 ("M 0 0 C 0 10 10 10 10 0 S 20 -10 20 0", [(10, 0), (20, 0)])]
        for d, ends in cases:
            segs, dot = svgpath.parse_stroke(d)
            self.assertIsNone(dot)
            self.assertEqual([tuple(round(v, 6) for v in s[3]) for s in segs], ends, d)
        self.assertEqual(svgpath.parse_stroke("M 3 4"), ([], (3.0, 4.0)))
        for bad in ("L 1 1", "M 0 0 L 1", "M 0 0 M 1 1 L 2 2", "M 0 0 X 1"):
            with self.assertRaises(svgpath.PathError, msg=bad):
                svgpath.parse_stroke(bad)

    def test_lines_are_sampled_evenly(self):
        segs, _ = svgpath.parse_stroke("M 0 0 L 300 0")
        pts = [{"position": list(segs[0][0]), "relativeLeftCP": [0, 0],
                "relativeRightCP": [segs[0][1][0], 0]},
               {"position": list(segs[0][3]), "relativeLeftCP": [segs[0][2][0] - 300, 0],
                "relativeRightCP": [0, 0]}]
        self.assertAlmostEqual(geometry.point_on_stroke(pts, 0.5)[0], 150, places=6)


class AssetCheck(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.asset = jsonc.load(check_shapes.ASSET)
        cls.content = os.path.join(check_shapes.ROOT, "content")

    def faults(self, data):
        f = check_shapes.Faults("shapes.json")
        check_shapes.check(data, self.content, f)
        return f.list

    def test_the_generated_asset_passes(self):
        self.assertEqual(self.faults(copy.deepcopy(self.asset)), [])

    def test_each_fault_is_named_with_its_place(self):
        def zero_step(d): d["shapesData"][3]["splines"][0]["pointsStep"] = 0
        def wide_step(d): d["shapesData"][0]["splines"][0]["pointsStep"] = 70
        def thin_curve(d): d["shapesData"][0]["splines"][0]["scaleCurve"] = {
            "keys": [{"time": 0, "value": 0.2}, {"time": 1, "value": 0.2}]}
        def flat_stroke(d):
            for p in d["shapesData"][0]["splines"][2]["points"]:
                p["position"] = [5, 5]; p["relativeLeftCP"] = p["relativeRightCP"] = [0, 0]
        def same_name(d): d["shapesData"][1]["shapeName"] = "t_upper_a"
        def no_group(d): d["shapesData"] = [s for s in d["shapesData"] if s["tag"] != "Number"]
        def typo(d): d["shapesData"][0]["splines"][0]["pointStep"] = 20
        def far_away(d): d["shapesData"][0]["offset"] = [0, 3]
        def lost_picture(d): d["shapesData"][0]["icon"] = "art/tracing/icons/nothing.svg"
        cases = [(zero_step, "/shapesData/3/splines/0/pointsStep: must be > 0"),
                 (wide_step, "/shapesData/0/splines/0: trace points 0 and 1"),
                 (thin_curve, "/shapesData/0/splines/0: trace points 0 and 1"),
                 (flat_stroke, "/shapesData/0/splines/2/points/1: segment 0..1 has no length"),
                 (same_name, "/shapesData/1/shapeName: 't_upper_a' is already used"),
                 (no_group, "/shapesData: group 'Number' has no shape"),
                 (typo, "/shapesData/0/splines/0/pointStep: unknown field"),
                 (far_away, "/shapesData/0/splines/0: reaches"),
                 (lost_picture, "/shapesData/0/icon: no file")]
        for mutate, expected in cases:
            data = copy.deepcopy(self.asset)
            mutate(data)
            found = self.faults(data)
            self.assertTrue(any(expected in line for line in found),
                            "%s: expected %r in %s" % (mutate.__name__, expected, found))

    def test_damaged_file_is_reported_not_raised(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "data", "shapes.json")
            os.makedirs(os.path.dirname(path))
            with open(path, "w") as fh:
                fh.write('{ "shapesData": [ { "tag": ')
            self.assertEqual(check_shapes.main(["check", path]), 1)


if __name__ == "__main__":
    unittest.main()
