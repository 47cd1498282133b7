"""Small helpers for writing the tracing art as plain SVG: numbers, documents, gradients and
star outlines. No text, no CSS, no filters: the engine's rasteriser reads only geometry."""

import math


def n(v):
    v = round(v, 1)
    return ("%d" % v) if v == int(v) else ("%.1f" % v)


def doc(width, height, body, defs=(), comment="", centred=True):
    """An SVG of width x height user units; centred puts 0, 0 in the middle of the viewBox."""
    x0, y0 = (-width / 2, -height / 2) if centred else (0, 0)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s %s %s %s" width="%s" height="%s">'
           % (n(x0), n(y0), n(width), n(height), n(width), n(height))]
    if comment:
        out.append("  <!-- %s -->" % comment)
    if defs:
        out.append("  <defs>")
        out += ["    " + d for d in defs]
        out.append("  </defs>")
    out += ["  " + b for b in body]
    out.append("</svg>")
    return "\n".join(out) + "\n"


def linear(gid, x1, y1, x2, y2, stops):
    """stops: (offset, colour[, opacity]); coordinates in user space."""
    s = "".join('<stop offset="%s" stop-color="%s"%s/>'
                % (n(o) if o in (0, 1) else "%.3g" % o, c,
                   (' stop-opacity="%s"' % ("%.3g" % a[0])) if a else "")
                for o, c, *a in stops)
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" '
            'y2="%s">%s</linearGradient>' % (gid, n(x1), n(y1), n(x2), n(y2), s))


def radial(gid, cx, cy, r, stops):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>'
                % ("%.3g" % o, c, (' stop-opacity="%s"' % ("%.3g" % a[0])) if a else "")
                for o, c, *a in stops)
    return ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s'
            '</radialGradient>' % (gid, n(cx), n(cy), n(r), s))


def star_points(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for k in range(points * 2):
        a = math.radians(turn + 180.0 * k / points)
        r = outer if k % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def polygon(pts, attrs):
    return '<polygon points="%s" %s/>' % (" ".join("%s,%s" % (n(x), n(y)) for x, y in pts), attrs)


def rounded_star(cx, cy, outer, inner, fill, round_by, extra=""):
    """A five-point star with soft tips: the outline stroke in the fill colour rounds it."""
    return polygon(star_points(cx, cy, outer, inner),
                   'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s'
                   % (fill, fill, n(round_by), extra))


def sparkle(cx, cy, r, fill, opacity=1.0):
    """Four-point twinkle."""
    w = r * 0.28
    d = ("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z"
         % (n(cx), n(cy - r), n(cx + w), n(cy - w), n(cx + r), n(cy), n(cx + w), n(cy + w),
            n(cx), n(cy + r), n(cx - w), n(cy + w), n(cx - r), n(cy), n(cx - w), n(cy - w),
            n(cx), n(cy - r)))
    op = (' fill-opacity="%.2f"' % opacity) if opacity < 1 else ""
    return '<path d="%s" fill="%s"%s/>' % (d, fill, op)
