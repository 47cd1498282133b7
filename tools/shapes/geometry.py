"""The game's stroke geometry, mirrored for authoring: lengths with 20-chord sampling,
points at a fraction of a stroke (parameter-linear inside a segment, as the game samples),
the trace points the game builds, and the scale curve.

Strokes here are lists of anchors {position, relativeLeftCP, relativeRightCP} in shape units.
"""

import math

BEZIER_STEPS = 20


def bezier(p0, c1, c2, p1, t):
    u = 1 - t
    a, b, c, d = u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t
    return (a * p0[0] + b * c1[0] + c * c2[0] + d * p1[0],
            a * p0[1] + b * c1[1] + c * c2[1] + d * p1[1])


def _add(p, q):
    return (p[0] + q[0], p[1] + q[1])


def segment(points, k):
    """Cubic control polygon of segment k of a stroke."""
    a, b = points[k], points[k + 1]
    pa, pb = tuple(a["position"]), tuple(b["position"])
    return pa, _add(pa, a["relativeRightCP"]), _add(pb, b["relativeLeftCP"]), pb


def segment_length(seg, steps=BEZIER_STEPS):
    if steps <= 0:
        return 0.0
    prev = seg[0]
    total = 0.0
    for i in range(1, steps + 1):
        p = bezier(*seg, i / steps)
        total += math.dist(prev, p)
        prev = p
    return total


def stroke_length(points, steps=BEZIER_STEPS):
    return sum(segment_length(segment(points, k), steps) for k in range(len(points) - 1))


def point_on_stroke(points, delta, steps=BEZIER_STEPS):
    """The game's PointOnSpline: fraction spread over segments by length, linear in t inside."""
    if not points:
        return (0.0, 0.0)
    total = stroke_length(points, steps)
    f = min(1.0, max(0.0, delta))
    r = total * delta
    for k in range(len(points) - 1):
        seg = segment(points, k)
        c = segment_length(seg, steps)
        r -= c
        if r <= 0:
            return bezier(*seg, f / (c / total))
        f -= c / total
    return tuple(points[-1]["position"])


def curve_value(curve, t):
    """Cubic Hermite between keys, clamped outside them; the flat curve of 1 when absent."""
    keys = (curve or {}).get("keys") or [{"time": 0, "value": 1}, {"time": 1, "value": 1}]
    keys = sorted(keys, key=lambda k: k.get("time", 0))
    if t <= keys[0].get("time", 0):
        return keys[0].get("value", 0)
    if t >= keys[-1].get("time", 0):
        return keys[-1].get("value", 0)
    for a, b in zip(keys, keys[1:]):
        t0, t1 = a.get("time", 0), b.get("time", 0)
        if t0 <= t <= t1 and t1 > t0:
            dt = t1 - t0
            s = (t - t0) / dt
            h00 = 2 * s ** 3 - 3 * s ** 2 + 1
            h10 = s ** 3 - 2 * s ** 2 + s
            h01 = -2 * s ** 3 + 3 * s ** 2
            h11 = s ** 3 - s ** 2
            return (h00 * a.get("value", 0) + h10 * dt * a.get("outSlope", 0)
                    + h01 * b.get("value", 0) + h11 * dt * b.get("inSlope", 0))
    return keys[-1].get("value", 0)


def trace_points(spline):
    """(position, radius) of every trace point the game builds for a stroke, in shape units:
    from the first anchor every pointsStep along the length while d <= length."""
    points = spline["points"]
    step = spline.get("pointsStep", 20)
    radius = spline.get("pointsScale", 20)
    total = stroke_length(points)
    out = []
    d = 0.0
    while d <= total + 1e-9:
        t = d / total if total > 0 else 0.0
        out.append((point_on_stroke(points, t), radius * curve_value(spline.get("scaleCurve"), t)))
        if total <= 0:
            break
        d += step
    return out


def sample_stroke(points, per_segment=24):
    """Dense polyline of a stroke, for pictures and bounds."""
    if len(points) == 1:
        return [tuple(points[0]["position"])]
    out = []
    for k in range(len(points) - 1):
        seg = segment(points, k)
        for i in range(0 if k == 0 else 1, per_segment + 1):
            out.append(bezier(*seg, i / per_segment))
    return out
