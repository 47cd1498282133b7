#!/usr/bin/env python3
"""Authoring-time guard for the tracing shapes asset (content/data/shapes.json).

Checks what the game relies on: known fields only, names unique and agreed, every group
present and non-empty, pointsStep > 0, every stroke of two or more anchors with a length
(each segment measured with the game's 20 chords), consecutive trace points whose circles
overlap (so a finger sliding along a stroke never falls between two of them), every shape
inside the tracing area, and guide pictures centred on the shape-space origin.
Prints every fault as  <file>: <place>: <message>  and exits 1 if there is any.
"""

import math
import os
import re
import string
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "common"))  # jsonc
import geometry  # noqa: E402
import jsonc  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
ASSET = os.path.join(ROOT, "content", "data", "shapes.json")

SHAPE_FIELDS = {"tag", "shapeName", "description", "bgImage", "icon", "scale", "offset",
                "iconOffset", "iconSize", "splines", "markerPoints"}
SPLINE_FIELDS = {"bezierSteps", "points", "pointsStep", "pointsScale", "pointerLocation",
                 "scaleCurve"}
POINT_FIELDS = {"position", "relativeLeftCP", "relativeRightCP", "cpStyle"}
KEY_FIELDS = {"time", "value", "inSlope", "outSlope"}
GROUPS = ["Letter", "Number", "Shape"]
AGREED = (["t_upper_" + c for c in string.ascii_lowercase]
          + ["t_lower_" + c for c in string.ascii_lowercase]
          + ["t_number_%d" % d for d in range(10)]
          + ["t_shape_" + n for n in ("circle", "square", "triangle", "rectangle", "star",
                                      "heart", "diamond", "oval", "crescent", "cross",
                                      "pentagon", "hexagon")])
# World rectangle the traced strokes must stay in: the middle of a 10-unit-tall view that is
# 13.3 units wide on a 4:3 tablet, leaving the top and bottom bands to the screen's UI.
AREA_X = (-5.0, 5.0)
AREA_Y = (-3.8, 3.4)
# Shorter than this (shape units) counts as no length: rounding leaves a zero segment a hair
# above zero, and the game's fraction along such a segment is as undefined as at zero.
MIN_SEGMENT = 0.01


class Faults:
    def __init__(self, name):
        self.name = name
        self.list = []

    def add(self, place, msg):
        self.list.append("%s: %s: %s" % (self.name, place, msg))


def _is_num(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool) and math.isfinite(v)


def _vec(v, n):
    return isinstance(v, list) and len(v) == n and all(_is_num(c) for c in v)


def _unknown(obj, allowed, place, f):
    for k in obj:
        if k not in allowed:
            f.add("%s/%s" % (place, k), "unknown field")


def check_curve(curve, place, f):
    if not isinstance(curve, dict) or set(curve) - {"keys"} or not isinstance(curve.get("keys"), list):
        f.add(place, "a curve is { \"keys\": [ ... ] }")
        return False
    for i, k in enumerate(curve["keys"]):
        if not isinstance(k, dict):
            f.add("%s/keys/%d" % (place, i), "a key is an object")
            return False
        _unknown(k, KEY_FIELDS, "%s/keys/%d" % (place, i), f)
        for name, v in k.items():
            if name in KEY_FIELDS and not _is_num(v):
                f.add("%s/keys/%d/%s" % (place, i, name), "must be a number")
                return False
    return True


def check_spline(sp, place, f):
    if not isinstance(sp, dict):
        f.add(place, "a stroke is an object")
        return
    _unknown(sp, SPLINE_FIELDS, place, f)
    ok = True
    if "bezierSteps" in sp and (not isinstance(sp["bezierSteps"], int) or sp["bezierSteps"] != geometry.BEZIER_STEPS):
        f.add(place + "/bezierSteps", "is shared by all strokes and must stay %d" % geometry.BEZIER_STEPS)
    for name, default in (("pointsStep", 20), ("pointsScale", 20)):
        v = sp.get(name, default)
        if not _is_num(v) or v <= 0:
            f.add("%s/%s" % (place, name), "must be > 0")
            ok = False
    loc = sp.get("pointerLocation", 0)
    if not _is_num(loc) or not 0 <= loc <= 1:
        f.add(place + "/pointerLocation", "must be a fraction in [0, 1]")
    if "scaleCurve" in sp and not check_curve(sp["scaleCurve"], place + "/scaleCurve", f):
        ok = False
    pts = sp.get("points", [])
    if not isinstance(pts, list) or not pts:
        f.add(place + "/points", "a stroke needs at least one anchor")
        return
    for i, p in enumerate(pts):
        pp = "%s/points/%d" % (place, i)
        if not isinstance(p, dict):
            f.add(pp, "an anchor is an object")
            return
        _unknown(p, POINT_FIELDS, pp, f)
        for name in ("position", "relativeLeftCP", "relativeRightCP"):
            if name == "position" and name not in p:
                f.add(pp + "/position", "missing")
                return
            if not _vec(p.get(name, [0, 0]), 2):
                f.add("%s/%s" % (pp, name), "must be [x, y]")
                return
        p.setdefault("relativeLeftCP", [0, 0])
        p.setdefault("relativeRightCP", [0, 0])
    if len(pts) >= 2:
        for k in range(len(pts) - 1):
            if geometry.segment_length(geometry.segment(pts, k)) < MIN_SEGMENT:
                f.add("%s/points/%d" % (place, k + 1), "segment %d..%d has no length" % (k, k + 1))
                ok = False
    if not ok:
        return
    trace = geometry.trace_points(sp)
    for i, (pos, r) in enumerate(trace):
        if r <= 0:
            f.add(place + "/scaleCurve", "trace point %d has radius %.2f" % (i, r))
            return
    for i in range(len(trace) - 1):
        (a, ra), (b, rb) = trace[i], trace[i + 1]
        gap = math.dist(a, b) - ra - rb
        if gap >= 0:
            f.add(place, "trace points %d and %d are %.1f apart with radii %.1f and %.1f: a finger "
                  "can slip between them" % (i, i + 1, math.dist(a, b), ra, rb))
            return


def _viewbox(path):
    with open(path, encoding="utf-8") as fh:
        head = fh.read(3000)
    m = re.search(r'<svg\b[^>]*\bviewBox="([^"]+)"', head, re.S)
    return [float(v) for v in m.group(1).replace(",", " ").split()] if m else None


def check_guide(shape, place, content, f):
    path = os.path.join(content, shape["bgImage"])
    vb = _viewbox(path)
    if not vb or len(vb) != 4 or not (vb[0] == vb[1] == -vb[2] / 2 == -vb[3] / 2):
        f.add(place + "/bgImage", "%s: viewBox must be -h -h 2h 2h so the picture's centre is the "
              "shape's origin" % shape["bgImage"])
        return
    half = vb[2] / 2
    for i, sp in enumerate(shape.get("splines", [])):
        for x, y in geometry.sample_stroke(sp["points"]):
            if abs(x) > half or abs(y) > half:
                f.add("%s/splines/%d" % (place, i), "leaves the guide picture %s" % shape["bgImage"])
                break


def check_area(shape, place, f):
    s = shape.get("scale", 1) * 0.01
    ox, oy = shape.get("offset", [0, 0])
    for i, sp in enumerate(shape["splines"]):
        for x, y in geometry.sample_stroke(sp["points"]):
            wx, wy = x * s + ox, -y * s + oy
            if not (AREA_X[0] <= wx <= AREA_X[1] and AREA_Y[0] <= wy <= AREA_Y[1]):
                f.add("%s/splines/%d" % (place, i), "reaches (%.2f, %.2f) in the world, outside the "
                      "tracing area x %s, y %s" % (wx, wy, AREA_X, AREA_Y))
                return


def check(data, content, f):
    if not isinstance(data, dict) or not isinstance(data.get("shapesData"), list):
        f.add("/", "expected { \"shapesData\": [ ... ] }")
        return
    _unknown(data, {"shapesData"}, "", f)
    names = {}
    groups = {g: 0 for g in GROUPS}
    for n, shape in enumerate(data["shapesData"]):
        place = "/shapesData/%d" % n
        if not isinstance(shape, dict):
            f.add(place, "a shape is an object")
            continue
        _unknown(shape, SHAPE_FIELDS, place, f)
        tag = shape.get("tag", "Letter")
        if tag not in groups:
            f.add(place + "/tag", "%r is not one of the groups %s" % (tag, ", ".join(GROUPS)))
        else:
            groups[tag] += 1
        name = shape.get("shapeName")
        if not isinstance(name, str) or not re.fullmatch(r"[a-z0-9_]+", name):
            f.add(place + "/shapeName", "must be a lower-case ASCII audio key")
        elif name in names:
            f.add(place + "/shapeName", "%r is already used by /shapesData/%d" % (name, names[name]))
        else:
            names[name] = n
        if not isinstance(shape.get("description"), str) or not shape["description"]:
            f.add(place + "/description", "the name a child sees must not be empty")
        for field in ("bgImage", "icon"):
            if field in shape:
                v = shape[field]
                if not isinstance(v, str) or not os.path.isfile(os.path.join(content, v)):
                    f.add("%s/%s" % (place, field), "no file content/%s" % v)
        if "bgImage" not in shape:
            f.add(place + "/bgImage", "missing: the first stage shows it")
        sc = shape.get("scale", 1)
        if not _is_num(sc) or sc <= 0:
            f.add(place + "/scale", "must be > 0")
            continue
        for field in ("offset", "iconOffset", "iconSize"):
            if field in shape and not _vec(shape[field], 2):
                f.add("%s/%s" % (place, field), "must be [x, y]")
        for i, m in enumerate(shape.get("markerPoints", [])):
            if not _vec(m, 3):
                f.add("%s/markerPoints/%d" % (place, i), "must be [x, y, z]")
        splines = shape.get("splines")
        if not isinstance(splines, list) or not splines:
            f.add(place + "/splines", "a shape needs at least one stroke")
            continue
        before = len(f.list)
        for i, sp in enumerate(splines):
            check_spline(sp, "%s/splines/%d" % (place, i), f)
        if len(f.list) == before:
            check_area(shape, place, f)
            if "bgImage" in shape and os.path.isfile(os.path.join(content, shape["bgImage"])):
                check_guide(shape, place, content, f)
    for g, count in groups.items():
        if count == 0:
            f.add("/shapesData", "group %r has no shape" % g)
    missing = [a for a in AGREED if a not in names]
    if missing:
        f.add("/shapesData", "agreed shape names missing: " + ", ".join(missing))
    return groups


def main(argv):
    path = argv[1] if len(argv) > 1 else ASSET
    content = os.path.dirname(os.path.dirname(os.path.abspath(path)))
    shown = os.path.relpath(path, ROOT) if os.path.abspath(path).startswith(ROOT) else path
    f = Faults(shown)
    try:
        data = jsonc.load(path)
    except (OSError, ValueError) as e:
        print("%s: %s" % (shown, e))
        return 1
    groups = check(data, content, f) or {}
    for line in f.list:
        print(line)
    if f.list:
        print("%s: %d faults" % (shown, len(f.list)))
        return 1
    print("%s: %d shapes (%s), no faults" % (shown, len(data["shapesData"]),
                                            ", ".join("%s %d" % kv for kv in groups.items())))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
