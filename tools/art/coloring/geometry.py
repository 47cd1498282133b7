"""Polygon helpers for the colouring pictures: shape builders, tests and clipping.

Every polygon is a list of (x, y) points in world units, y up, without a repeated last point.
Builders return counter-clockwise polygons so that their signed area is positive.
"""
import math

EPS = 1e-9


# ---- measures and predicates ---------------------------------------------------------------

def signed_area(poly):
    s = 0.0
    for i, (x0, y0) in enumerate(poly):
        x1, y1 = poly[(i + 1) % len(poly)]
        s += x0 * y1 - x1 * y0
    return s / 2.0


def ccw(poly):
    """The polygon wound counter-clockwise."""
    return list(poly) if signed_area(poly) >= 0 else list(reversed(poly))


def edges(poly):
    n = len(poly)
    return [(poly[i], poly[(i + 1) % n]) for i in range(n)]


def orient(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def segments_cross(a, b, c, d):
    """True when segments ab and cd cross at a point inside both (touching does not count)."""
    o1, o2 = orient(a, b, c), orient(a, b, d)
    o3, o4 = orient(c, d, a), orient(c, d, b)
    return o1 * o2 < -EPS and o3 * o4 < -EPS


def segments_touch(a, b, c, d):
    """True when the closed segments ab and cd share any point."""
    if segments_cross(a, b, c, d):
        return True
    return min(dist_point_segment(c, a, b), dist_point_segment(d, a, b),
               dist_point_segment(a, c, d), dist_point_segment(b, c, d)) < 1e-7


def is_simple(poly):
    """No edge meets another except its two neighbours at their shared corner."""
    n = len(poly)
    if n < 3:
        return False
    es = edges(poly)
    for i in range(n):
        a, b = es[i]
        if math.dist(a, b) < 1e-7:
            return False
        for j in range(i + 1, n):
            if j == i + 1 or (i == 0 and j == n - 1):
                continue
            c, d = es[j]
            if segments_touch(a, b, c, d):
                return False
    # Neighbouring edges folding back onto each other overlap along a line.
    for i in range(n):
        a, b, c = poly[i - 1], poly[i], poly[(i + 1) % n]
        if abs(orient(a, b, c)) < EPS and (b[0] - a[0]) * (c[0] - b[0]) + (b[1] - a[1]) * (c[1] - b[1]) < 0:
            return False
    return True


def point_in_polygon(p, poly):
    x, y = p
    inside = False
    n = len(poly)
    for i in range(n):
        x0, y0 = poly[i]
        x1, y1 = poly[(i + 1) % n]
        if (y0 > y) != (y1 > y):
            xc = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
            if xc > x:
                inside = not inside
    return inside


def dist_point_segment(p, a, b):
    ax, ay = a
    dx, dy = b[0] - ax, b[1] - ay
    L = dx * dx + dy * dy
    t = 0.0 if L == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / L))
    return math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy)


def dist_to_boundary(p, poly):
    return min(dist_point_segment(p, a, b) for a, b in edges(poly))


def bbox(poly):
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    return min(xs), min(ys), max(xs), max(ys)


def bboxes_meet(b0, b1, pad=0.0):
    return not (b0[2] + pad < b1[0] or b1[2] + pad < b0[0] or b0[3] + pad < b1[1] or b1[3] + pad < b0[1])


# ---- builders -------------------------------------------------------------------------------

def ellipse(cx, cy, rx, ry, n=64, rot=0.0, start=0.0):
    c, s = math.cos(rot), math.sin(rot)
    pts = []
    for i in range(n):
        a = start + 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return pts


def circle(cx, cy, r, n=64, start=0.0):
    return ellipse(cx, cy, r, r, n, 0.0, start)


def radial(cx, cy, radius, n=96):
    """A star-shaped outline whose radius is `radius(deg)` around the centre."""
    return [polar(cx, cy, radius(360.0 * i / n), 360.0 * i / n) for i in range(n)]


def rounded_rect(x0, y0, x1, y1, r, seg=6):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    corners = [(x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)]
    pts = []
    for cx, cy, a0 in corners:
        for k in range(seg + 1):
            a = math.radians(a0 + 90 * k / seg)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r_out, r_in, points=5, rot=90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star(cx, cy, r_out, r_in, points=5, rot=90.0, steps=8):
    """A star whose points and dents are softened by a radius that swings with cos."""
    pts = []
    n = points * steps * 2
    for i in range(n):
        a = math.radians(rot) + 2 * math.pi * i / n
        t = (math.cos(points * (a - math.radians(rot))) + 1) / 2
        t = t ** 1.6
        r = r_in + (r_out - r_in) * t
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return (cx + r * math.cos(a), cy + r * math.sin(a))


def arc(cx, cy, r, a0, a1, steps):
    """Points on a circle from angle a0 to a1 (degrees), both ends included."""
    return [polar(cx, cy, r, a0 + (a1 - a0) * k / steps) for k in range(steps + 1)]


def ring_sector(cx, cy, r0, r1, a0, a1, steps, outer=None):
    """An annular sector; `outer(deg)` may give the outer radius per angle (scalloped rims)."""
    out = [polar(cx, cy, outer(a0 + (a1 - a0) * k / steps) if outer else r1, a0 + (a1 - a0) * k / steps)
           for k in range(steps + 1)]
    inner = arc(cx, cy, r0, a1, a0, steps) if r0 > 0 else [(cx, cy)]
    return ccw(out + inner)


def petal(cx, cy, deg, r0, r1, half_width, n=14, fat=0.5):
    """A lens-shaped petal on the ray at `deg`, from radius r0 to r1.

    `fat` moves the widest point along the petal (0 = near the base, 1 = near the tip).
    """
    a = math.radians(deg)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux
    L = r1 - r0
    side = []
    for k in range(1, n):
        t = k / n
        w = half_width * math.sin(math.pi * t ** (math.log(0.5) / math.log(fat))) ** 0.85
        side.append((r0 + L * t, w))
    pts = [(cx + ux * r0, cy + uy * r0)]
    pts += [(cx + ux * d + vx * -w, cy + uy * d + vy * -w) for d, w in side]
    pts.append((cx + ux * r1, cy + uy * r1))
    pts += [(cx + ux * d + vx * w, cy + uy * d + vy * w) for d, w in reversed(side)]
    return ccw(pts)


def thick_polyline(pts, width, cap_steps=8):
    """The outline of a polyline stroked with round ends (gentle curves only)."""
    h = width / 2
    n = len(pts)
    left, right = [], []
    for i in range(n):
        if i == 0:
            dx, dy = pts[1][0] - pts[0][0], pts[1][1] - pts[0][1]
        elif i == n - 1:
            dx, dy = pts[-1][0] - pts[-2][0], pts[-1][1] - pts[-2][1]
        else:
            dx, dy = pts[i + 1][0] - pts[i - 1][0], pts[i + 1][1] - pts[i - 1][1]
        L = math.hypot(dx, dy)
        nx, ny = -dy / L, dx / L
        left.append((pts[i][0] + nx * h, pts[i][1] + ny * h))
        right.append((pts[i][0] - nx * h, pts[i][1] - ny * h))

    def cap(center, frm):
        a0 = math.atan2(frm[1] - center[1], frm[0] - center[0])
        return [(center[0] + h * math.cos(a0 - math.pi * k / cap_steps),
                 center[1] + h * math.sin(a0 - math.pi * k / cap_steps)) for k in range(1, cap_steps)]

    poly = left + cap(pts[-1], left[-1]) + list(reversed(right)) + cap(pts[0], right[0])
    return ccw(poly)


def transform(poly, dx=0.0, dy=0.0, sx=1.0, sy=None, rot=0.0):
    """Scale, then rotate (degrees, about the origin), then move."""
    sy = sx if sy is None else sy
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = [(x * sx * c - y * sy * s + dx, x * sx * s + y * sy * c + dy) for x, y in poly]
    return ccw(out)


def mirror_x(poly):
    return ccw([(-x, y) for x, y in poly])


def clip_convex(subject, clip):
    """Sutherland-Hodgman: the part of `subject` inside the convex polygon `clip`."""
    clip = ccw(clip)
    out = list(subject)
    for a, b in edges(clip):
        inp, out = out, []
        if not inp:
            break
        for i, p in enumerate(inp):
            q = inp[(i + 1) % len(inp)]
            pin, qin = orient(a, b, p) >= 0, orient(a, b, q) >= 0
            if pin:
                out.append(p)
            if pin != qin:
                t = orient(a, b, p) / (orient(a, b, p) - orient(a, b, q))
                out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return ccw(out)


# ---- SVG-like path source ---------------------------------------------------------------------

def path(d, steps=12):
    """Polygon from a small SVG-like path in world units, y up: M, L, Q, C, Z (absolute only)."""
    toks = d.replace(",", " ").split()
    pts, i, cmd, cur = [], 0, None, (0.0, 0.0)

    def num():
        nonlocal i
        v = float(toks[i])
        i += 1
        return v

    while i < len(toks):
        if toks[i].isalpha():
            cmd = toks[i].upper()
            i += 1
            if cmd == "Z":
                continue
        if cmd == "M" or cmd == "L":
            cur = (num(), num())
            pts.append(cur)
        elif cmd == "Q":
            c1, end = (num(), num()), (num(), num())
            for k in range(1, steps + 1):
                t = k / steps
                pts.append(((1 - t) ** 2 * cur[0] + 2 * (1 - t) * t * c1[0] + t * t * end[0],
                            (1 - t) ** 2 * cur[1] + 2 * (1 - t) * t * c1[1] + t * t * end[1]))
            cur = end
        elif cmd == "C":
            c1, c2, end = (num(), num()), (num(), num()), (num(), num())
            for k in range(1, steps + 1):
                t = k / steps
                u = 1 - t
                pts.append((u ** 3 * cur[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * end[0],
                            u ** 3 * cur[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * end[1]))
            cur = end
        else:
            raise ValueError("path: unknown command %r in %r" % (cmd, d))
    if len(pts) > 1 and math.dist(pts[0], pts[-1]) < 1e-9:
        pts.pop()
    return ccw(pts)


# ---- visibility -------------------------------------------------------------------------------

def visible_runs(poly, covers):
    """The parts of the polygon's outline not hidden inside any of the `covers` polygons.

    Returns a list of polylines (lists of points); a closed, fully visible outline comes back as
    one polyline whose last point equals its first.
    """
    pieces = []  # (start, end) sub-segments that stay visible, in outline order
    for a, b in edges(poly):
        ts = [0.0, 1.0]
        for c in covers:
            for p, q in edges(c):
                d = (b[0] - a[0]) * (q[1] - p[1]) - (b[1] - a[1]) * (q[0] - p[0])
                if abs(d) < 1e-12:
                    continue
                t = ((p[0] - a[0]) * (q[1] - p[1]) - (p[1] - a[1]) * (q[0] - p[0])) / d
                u = ((p[0] - a[0]) * (b[1] - a[1]) - (p[1] - a[1]) * (b[0] - a[0])) / d
                if 0 < t < 1 and -1e-9 <= u <= 1 + 1e-9:
                    ts.append(t)
        ts.sort()
        for t0, t1 in zip(ts, ts[1:]):
            if t1 - t0 < 1e-9:
                continue
            m = ((t0 + t1) / 2, )
            mx = a[0] + (b[0] - a[0]) * m[0]
            my = a[1] + (b[1] - a[1]) * m[0]
            hidden = any(point_in_polygon((mx, my), c) and dist_to_boundary((mx, my), c) > 1e-6 for c in covers)
            if not hidden:
                pieces.append(((a[0] + (b[0] - a[0]) * t0, a[1] + (b[1] - a[1]) * t0),
                               (a[0] + (b[0] - a[0]) * t1, a[1] + (b[1] - a[1]) * t1)))
    runs = []
    for s, e in pieces:
        if runs and math.dist(runs[-1][-1], s) < 1e-9:
            runs[-1].append(e)
        else:
            runs.append([s, e])
    if len(runs) > 1 and math.dist(runs[-1][-1], runs[0][0]) < 1e-9:
        runs[0] = runs[-1] + runs[0][1:]
        runs.pop()
    return runs


def best_marker(poly, covers, grid=16, rounds=3):
    """The point of the piece's visible part farthest from every edge, with that clearance.

    Visible part: inside `poly`, outside every polygon of `covers` (the pieces in front).
    """
    x0, y0, x1, y1 = bbox(poly)
    near = [c for c in covers if bboxes_meet(bbox(c), (x0, y0, x1, y1))]
    near_edges = edges(poly) + [e for c in near for e in edges(c)]

    def score(p):
        if not point_in_polygon(p, poly) or any(point_in_polygon(p, c) for c in near):
            return -1.0
        return min(dist_point_segment(p, a, b) for a, b in near_edges)

    best, best_s = None, -1.0
    cx, cy, w, h = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0), (y1 - y0)
    for r in range(rounds):
        for i in range(grid + 1):
            for j in range(grid + 1):
                p = (cx - w / 2 + w * i / grid, cy - h / 2 + h * j / grid)
                s = score(p)
                if s > best_s:
                    best, best_s = p, s
        if best is None:
            break
        cx, cy = best
        w, h = w * 3 / grid, h * 3 / grid
    return best, best_s
