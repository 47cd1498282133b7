"""SVG path data -> one stroke as a list of cubic Bezier segments.

A stroke is a single subpath: one M, then any of L H V C S Q T A Z (absolute or relative).
Lines become cubics with control points at their thirds, so the game's parameter-linear
sampling stays even along them; quadratics are raised exactly; arcs are split into pieces of
at most 90 degrees, each approximated by the usual 4/3*tan(theta/4) cubic.
"""

import math
import re

_TOKEN = re.compile(r"[MmLlHhVvCcSsQqTtAaZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
_ARGS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


class PathError(ValueError):
    pass


def _tokens(d):
    pos = 0
    out = []
    for m in _TOKEN.finditer(d):
        gap = d[pos:m.start()]
        if gap.strip(" ,\t\n"):
            raise PathError("unexpected %r in path" % gap.strip())
        out.append(m.group())
        pos = m.end()
    if d[pos:].strip(" ,\t\n"):
        raise PathError("unexpected %r in path" % d[pos:].strip())
    return out


def line(p0, p1):
    """The straight segment from p0 to p1 as a cubic with control points at its thirds."""
    (x0, y0), (x1, y1) = p0, p1
    return (p0, (x0 + (x1 - x0) / 3, y0 + (y1 - y0) / 3),
            (x0 + 2 * (x1 - x0) / 3, y0 + 2 * (y1 - y0) / 3), p1)


def _quad(p0, q, p1):
    return (p0, (p0[0] + 2 / 3 * (q[0] - p0[0]), p0[1] + 2 / 3 * (q[1] - p0[1])),
            (p1[0] + 2 / 3 * (q[0] - p1[0]), p1[1] + 2 / 3 * (q[1] - p1[1])), p1)


def _angle(ux, uy, vx, vy):
    a = math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)
    return a


def arc(p0, rx, ry, phi_deg, large, sweep, p1):
    """SVG elliptical arc (endpoint form, SVG 1.1 F.6) as a list of cubic segments."""
    if p0 == p1:
        return []
    rx, ry = abs(rx), abs(ry)
    if rx == 0 or ry == 0:
        return [line(p0, p1)]
    phi = math.radians(phi_deg)
    cphi, sphi = math.cos(phi), math.sin(phi)
    dx, dy = (p0[0] - p1[0]) / 2, (p0[1] - p1[1]) / 2
    x1p = cphi * dx + sphi * dy
    y1p = -sphi * dx + cphi * dy
    lam = (x1p / rx) ** 2 + (y1p / ry) ** 2
    if lam > 1:
        s = math.sqrt(lam)
        rx, ry = rx * s, ry * s
    num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p
    den = rx * rx * y1p * y1p + ry * ry * x1p * x1p
    coef = math.sqrt(max(0.0, num / den)) if den else 0.0
    if large == sweep:
        coef = -coef
    cxp = coef * rx * y1p / ry
    cyp = -coef * ry * x1p / rx
    cx = cphi * cxp - sphi * cyp + (p0[0] + p1[0]) / 2
    cy = sphi * cxp + cphi * cyp + (p0[1] + p1[1]) / 2
    ux, uy = (x1p - cxp) / rx, (y1p - cyp) / ry
    vx, vy = (-x1p - cxp) / rx, (-y1p - cyp) / ry
    theta1 = _angle(1, 0, ux, uy)
    dtheta = _angle(ux, uy, vx, vy)
    if not sweep and dtheta > 0:
        dtheta -= 2 * math.pi
    elif sweep and dtheta < 0:
        dtheta += 2 * math.pi
    pieces = max(1, int(math.ceil(abs(dtheta) / (math.pi / 2) - 1e-9)))
    step = dtheta / pieces
    k = 4 / 3 * math.tan(step / 4)

    def at(t):
        ct, st = math.cos(t), math.sin(t)
        return (cx + rx * ct * cphi - ry * st * sphi, cy + rx * ct * sphi + ry * st * cphi)

    def deriv(t):
        ct, st = math.cos(t), math.sin(t)
        return (-rx * st * cphi - ry * ct * sphi, -rx * st * sphi + ry * ct * cphi)

    segs = []
    prev = p0
    for i in range(pieces):
        a0 = theta1 + i * step
        a1 = a0 + step
        e = p1 if i == pieces - 1 else at(a1)
        d0, d1 = deriv(a0), deriv(a1)
        segs.append((prev, (prev[0] + k * d0[0], prev[1] + k * d0[1]),
                     (e[0] - k * d1[0], e[1] - k * d1[1]), e))
        prev = e
    return segs


def parse_stroke(d):
    """Returns (segments, dot): segments is a list of cubics ((x,y) * 4); a path that is a
    lone M is a dot and comes back as ([], (x, y))."""
    toks = _tokens(d)
    if not toks or toks[0] not in "Mm":
        raise PathError("a stroke must start with M")
    segs = []
    cur = start = None
    last_cmd = None
    last_ctrl = None  # reflected control point for S / T
    i = 0
    cmd = None
    while i < len(toks):
        if toks[i].isalpha():
            cmd = toks[i]
            i += 1
        elif cmd is None:
            raise PathError("number before the first command")
        up = cmd.upper()
        rel = cmd != up
        n = _ARGS[up]
        if up == "Z":
            if cur != start:
                segs.append(line(cur, start))
            cur = start
            last_cmd, last_ctrl = "Z", None
            cmd = None
            continue
        args = toks[i:i + n]
        if len(args) < n or any(a.isalpha() for a in args):
            raise PathError("%s needs %d numbers" % (cmd, n))
        v = [float(a) for a in args]
        i += n
        ox, oy = cur if (rel and cur is not None) else (0.0, 0.0)
        if up == "M":
            if cur is not None:
                raise PathError("one stroke is one subpath: a second M starts a new stroke")
            cur = start = (ox + v[0], oy + v[1])
            cmd = "l" if rel else "L"  # extra pairs after M are line-tos
            last_cmd, last_ctrl = "M", None
            continue
        if up == "L":
            p = (ox + v[0], oy + v[1]); segs.append(line(cur, p)); ctrl = None
        elif up == "H":
            p = (ox + v[0] if rel else v[0], cur[1]); segs.append(line(cur, p)); ctrl = None
        elif up == "V":
            p = (cur[0], oy + v[0] if rel else v[0]); segs.append(line(cur, p)); ctrl = None
        elif up == "C":
            c1 = (ox + v[0], oy + v[1]); c2 = (ox + v[2], oy + v[3]); p = (ox + v[4], oy + v[5])
            segs.append((cur, c1, c2, p)); ctrl = c2
        elif up == "S":
            c1 = (2 * cur[0] - last_ctrl[0], 2 * cur[1] - last_ctrl[1]) if last_cmd in "CS" and last_ctrl else cur
            c2 = (ox + v[0], oy + v[1]); p = (ox + v[2], oy + v[3])
            segs.append((cur, c1, c2, p)); ctrl = c2
        elif up == "Q":
            q = (ox + v[0], oy + v[1]); p = (ox + v[2], oy + v[3])
            segs.append(_quad(cur, q, p)); ctrl = q
        elif up == "T":
            q = (2 * cur[0] - last_ctrl[0], 2 * cur[1] - last_ctrl[1]) if last_cmd in "QT" and last_ctrl else cur
            p = (ox + v[0], oy + v[1])
            segs.append(_quad(cur, q, p)); ctrl = q
        elif up == "A":
            p = (ox + v[5], oy + v[6])
            segs.extend(arc(cur, v[0], v[1], v[2], v[3] != 0, v[4] != 0, p)); ctrl = None
        cur = p
        last_cmd, last_ctrl = up, ctrl
    if not segs:
        return [], start
    return segs, None
