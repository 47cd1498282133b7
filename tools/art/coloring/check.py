#!/usr/bin/env python3
"""Checks the colouring picture data in content/data/coloring/ against the rules the game needs.

Every polygon is simple and wound counter-clockwise with a real area; every piece's visible part is
wide enough for a finger; every dot lies inside its piece, clear of its edges and of the pieces in
front; the palette is exactly the set of piece
colours; pieces on one layer do not overlap; the listed art exists. Prints one line per fault
(file and JSON place) and exits 1 when there is any.
Run: python3 tools/art/coloring/check.py [picture.json ...]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common"))  # for jsonc
from jsonc import load  # noqa: E402
from geometry import (bbox, bboxes_meet, best_marker, dist_to_boundary, edges, is_simple,  # noqa: E402
                      point_in_polygon, segments_cross, signed_area)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
CONTENT = os.path.join(ROOT, "content")
DATA_DIR = os.path.join(CONTENT, "data", "coloring")

MIN_AREA = 0.05        # world units squared: smaller pieces cannot be hit by a finger
MIN_CLEARANCE = 0.15   # world units from the dot's centre to the nearest visible edge
MAX_SIZE = (9.6, 7.8)  # world units the picture may take on the screen above the palette
# The game shows a picture at its own size; a small finger needs a piece about a world unit
# across: the visible part of every piece must hold a disc this wide.
MIN_ACROSS = 0.78


def same_color(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b)) < 1e-10


def inside_strictly(p, poly):
    return point_in_polygon(p, poly) and dist_to_boundary(p, poly) > 1e-6


def contains(outer, inner):
    """Whether `inner` lies in `outer`, judged by its first point off the outer outline."""
    for a, b in edges(inner):
        for p in (a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)):
            if dist_to_boundary(p, outer) > 1e-6:
                return point_in_polygon(p, outer)
    return True


def overlap(a, b):
    if not bboxes_meet(bbox(a), bbox(b)):
        return False
    if any(segments_cross(p, q, r, s) for p, q in edges(a) for r, s in edges(b)):
        return True
    return contains(a, b) or contains(b, a)


def check_picture(path, faults):
    rel = os.path.relpath(path, ROOT)

    def fault(place, msg):
        faults.append("%s: %s: %s" % (rel, place, msg))

    try:
        data = load(path)
    except (OSError, ValueError) as e:
        fault("/", "cannot be read: %s" % e)
        return
    if not data.get("shapeName"):
        fault("/shapeName", "missing")
    palette = data.get("colors", {}).get("list", [])
    if not palette:
        fault("/colors/list", "empty")
    for i, c in enumerate(palette):
        if len(c) != 4 or any(not 0 <= v <= 1 for v in c):
            fault("/colors/list/%d" % i, "not an [r, g, b, a] colour in [0, 1]")
    for key in ("outlineSprite", "resultSprite"):
        if not os.path.isfile(os.path.join(CONTENT, data.get(key, ""))):
            fault("/" + key, "no such art: %r" % data.get(key))
    pieces = data.get("pieces", [])
    if not pieces:
        fault("/pieces", "empty")
    polys = []
    for i, pc in enumerate(pieces):
        place = "/pieces/%d" % i
        poly = [tuple(p) for p in pc.get("polygon", [])]
        polys.append(poly)
        if len(poly) < 3:
            fault(place + "/polygon", "fewer than 3 points")
            continue
        if not is_simple(poly):
            fault(place + "/polygon", "not a simple polygon (edges meet or cross)")
        area = signed_area(poly)
        if area <= 0:
            fault(place + "/polygon", "wound clockwise or flat (signed area %.3f)" % area)
        elif area < MIN_AREA:
            fault(place + "/polygon", "too small for a finger (area %.3f)" % area)
        color = pc.get("color")
        if not color or not any(same_color(color, c) for c in palette):
            fault(place + "/color", "%s is not in the palette, so the piece can never be filled" % color)
        if not isinstance(pc.get("zOffset", 0), int):
            fault(place + "/zOffset", "must be an integer")
    for j, c in enumerate(palette):
        if not any(same_color(c, pc.get("color", [])) for pc in pieces):
            fault("/colors/list/%d" % j, "no piece wants this colour")
    for i, pc in enumerate(pieces):
        poly, z = polys[i], pc.get("zOffset", 0)
        if len(poly) < 3:
            continue
        front = [polys[j] for j, q in enumerate(pieces) if q.get("zOffset", 0) > z and len(polys[j]) >= 3]
        m = tuple(pc.get("markerLocation", [0, 0, 0])[:2])
        if not point_in_polygon(m, poly):
            fault("/pieces/%d/markerLocation" % i, "%s is outside the piece" % (m,))
        elif any(point_in_polygon(m, f) for f in front):
            fault("/pieces/%d/markerLocation" % i, "%s is hidden under a piece in front" % (m,))
        else:
            clear = min([dist_to_boundary(m, poly)] + [dist_to_boundary(m, f) for f in front])
            if clear < MIN_CLEARANCE:
                fault("/pieces/%d/markerLocation" % i, "only %.2f from an edge (at least %.2f)"
                      % (clear, MIN_CLEARANCE))
        _, clearance = best_marker(poly, front)
        if 2 * clearance < MIN_ACROSS:
            fault("/pieces/%d/polygon" % i, "too small for a finger: its visible part is %.2f units across "
                  "at its widest (at least %.2f)" % (max(0.0, 2 * clearance), MIN_ACROSS))
        for j in range(i + 1, len(pieces)):
            if pieces[j].get("zOffset", 0) == z and len(polys[j]) >= 3 and overlap(poly, polys[j]):
                fault("/pieces/%d" % i, "overlaps piece %d on the same layer %d" % (j, z))
    pts = [p for poly in polys for p in poly]
    if pts:
        w = 2 * max(abs(x) for x, _ in pts)
        h = 2 * max(abs(y) for _, y in pts)
        if w > MAX_SIZE[0] or h > MAX_SIZE[1]:
            fault("/pieces", "picture is %.1f x %.1f units, more than %.1f x %.1f" % (w, h) + MAX_SIZE)
    return data.get("shapeName")


def check_index(faults):
    path = os.path.join(DATA_DIR, "pictures.json")
    rel = os.path.relpath(path, ROOT)
    try:
        entries = load(path)["shapes"]["list"]
    except (OSError, ValueError, KeyError, TypeError) as e:
        faults.append("%s: /shapes/list: cannot be read: %s" % (rel, e))
        return []
    files, seen = [], set()
    for i, e in enumerate(entries):
        shape = os.path.join(CONTENT, e.get("shape", ""))
        if not os.path.isfile(shape):
            faults.append("%s: /shapes/list/%d/shape: no such file %r" % (rel, i, e.get("shape")))
            continue
        if e.get("_name") in seen:
            faults.append("%s: /shapes/list/%d/_name: %r is listed twice" % (rel, i, e.get("_name")))
        seen.add(e.get("_name"))
        if not os.path.isfile(os.path.join(CONTENT, e.get("resultSprite", ""))):
            faults.append("%s: /shapes/list/%d/resultSprite: no such art" % (rel, i))
        files.append(shape)
    if not files:
        faults.append("%s: /shapes/list: no pictures" % rel)
    return files


def main(argv):
    faults = []
    files = [os.path.abspath(a) for a in argv] or check_index(faults)
    for f in files:
        check_picture(f, faults)
    for line in faults:
        print(line)
    print("coloring check: %d pictures, %d faults" % (len(files), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
