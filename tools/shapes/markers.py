"""Automatic places for the marker characters: along the strokes, clear of the start and
end arrows and of each other, more of them on longer shapes."""

import math

import geometry

ARROW_CLEARANCE = 110   # shape units kept free around every stroke's start and end
SPACING = 120           # shape units between two markers at least


def place(splines, clearance=ARROW_CLEARANCE):
    ends = []
    candidates = []
    total = 0.0
    for sp in splines:
        pts = sp["points"]
        ends.append(tuple(pts[0]["position"]))
        ends.append(tuple(pts[-1]["position"]))
        length = geometry.stroke_length(pts)
        total += length
        if length <= 0:
            continue
        for i in range(4, 17):
            candidates.append(geometry.point_on_stroke(pts, i / 20.0))
    wanted = max(2, min(4, int(round(total / 450.0))))
    candidates = [c for c in candidates
                  if all(math.dist(c, e) >= clearance for e in ends)]
    chosen = []
    while candidates and len(chosen) < wanted:
        def clearance(c):
            return min(math.dist(c, o) for o in ends + chosen)
        best = max(candidates, key=clearance)
        if chosen and min(math.dist(best, o) for o in chosen) < SPACING:
            break
        chosen.append(best)
        candidates.remove(best)
    if len(chosen) < 2 and clearance == ARROW_CLEARANCE:  # short shapes such as i: come closer
        return place(splines, clearance * 0.6)
    return [(round(x), round(y)) for x, y in chosen]
