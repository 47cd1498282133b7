"""Drawing kit shared by the character, kid, food and memory art: palette, paths, shaded shapes.

The engine rasterises SVG with a small reader, so everything here sticks to what it understands:
paths, circles, ellipses and rects, group transforms, flat colours, fill/stroke opacity and
gradients defined before use. No clip paths, masks, <use>, filters, <text> or CSS.

Section index
  1. Colours and the house palette
  2. Numbers and path building (smooth closed/open curves through points)
  3. Painting: outlined shapes with a cel shade and a glint
  4. Faces: eyes, lids, brows, mouths
  5. Documents: wrapping fragments into sized SVG files
"""

import math
import os

# ---------------------------------------------------------------------------------------------
# 1. Colours and the house palette
# ---------------------------------------------------------------------------------------------

OUTLINE = "#3d2b4f"      # one soft plum ink for every outline in the game's characters
INK_DARK = "#2e2240"     # pupils
MOUTH_DARK = "#6b2346"   # inside of open mouths
TONGUE = "#ff7d9c"
WHITE = "#ffffff"
CREAM = "#fff8ec"
CHEEK = "#ff8fa8"

SHADE_TINT = "#4a2f7a"   # shading leans purple rather than grey, which keeps colours bright
LIGHT_TINT = "#ffffff"

# Outline widths in user units (100 user units = 1 world unit).
LINE = 7.0
LINE_MONSTER = 8.0


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join("%02x" % max(0, min(255, int(round(c)))) for c in rgb)


def mix(a, b, t):
    """Colour a moved a fraction t of the way to colour b."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(c, t=0.24):
    return mix(c, SHADE_TINT, t)


def light(c, t=0.45):
    return mix(c, LIGHT_TINT, t)


# Named body colours; every picture picks from these so the whole cast shares one palette.
PALETTE = {
    "red": "#ff5b5b",
    "coral": "#ff7f6b",
    "orange": "#ff9a3c",
    "yellow": "#ffd23f",
    "lime": "#a6dd4a",
    "green": "#5cc96a",
    "mint": "#6fe0c0",
    "teal": "#2ec4c4",
    "sky": "#5ab8ff",
    "blue": "#4a86f0",
    "purple": "#9a6cf0",
    "lilac": "#c29bf5",
    "pink": "#ff7eb9",
    "brown": "#b07a4f",
    "tan": "#e8b07a",
    "grey": "#aab0c4",
    "white": "#ffffff",
    "cream": CREAM,
}


def pal(name):
    return PALETTE.get(name, name)


# ---------------------------------------------------------------------------------------------
# 2. Numbers and path building
# ---------------------------------------------------------------------------------------------

def f(v):
    """A number written short: two decimals at most, no trailing zeros."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pt(p):
    return f(p[0]) + " " + f(p[1])


def smooth_closed(points, k=1.0 / 6.0):
    """A closed curve through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    d = ["M" + pt(points[0])]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append("C" + pt(c1) + " " + pt(c2) + " " + pt(p2))
    return " ".join(d) + "Z"


def smooth_open(points, k=1.0 / 6.0):
    """An open curve through the points; the end tangents point along the first/last segment."""
    n = len(points)
    d = ["M" + pt(points[0])]
    for i in range(n - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < n else points[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append("C" + pt(c1) + " " + pt(c2) + " " + pt(p2))
    return " ".join(d)


def ellipse_points(cx, cy, rx, ry, n=16, start=-90.0, wobble=None):
    """Points around an ellipse, clockwise on screen from `start` degrees; wobble(i) scales a radius."""
    out = []
    for i in range(n):
        a = math.radians(start + 360.0 * i / n)
        w = wobble(i) if wobble else 1.0
        out.append((cx + rx * w * math.cos(a), cy + ry * w * math.sin(a)))
    return out


def ellipse_d(cx, cy, rx, ry):
    return ("M%s A%s %s 0 1 1 %s A%s %s 0 1 1 %s Z" %
            (pt((cx - rx, cy)), f(rx), f(ry), pt((cx + rx, cy)), f(rx), f(ry), pt((cx - rx, cy))))


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2.0, h / 2.0)
    return ("M%s H%s A%s %s 0 0 1 %s V%s A%s %s 0 0 1 %s H%s A%s %s 0 0 1 %s V%s A%s %s 0 0 1 %s Z" % (
        pt((x + r, y)), f(x + w - r), f(r), f(r), pt((x + w, y + r)), f(y + h - r),
        f(r), f(r), pt((x + w - r, y + h)), f(x + r), f(r), f(r), pt((x, y + h - r)), f(y + r),
        f(r), f(r), pt((x + r, y))))


def poly_d(points, closed=True):
    return "M" + " L".join(pt(p) for p in points) + ("Z" if closed else "")


def rotate_pts(points, deg, cx, cy):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in points]


def mirror_pts(points, axis_x):
    return [(2 * axis_x - x, y) for x, y in points]


def mirror_d_transform(axis_x):
    """Transform that mirrors a fragment about the vertical line x = axis_x."""
    return "translate(%s 0) scale(-1 1)" % f(2 * axis_x)


def bbox(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


# ---------------------------------------------------------------------------------------------
# 3. Painting
# ---------------------------------------------------------------------------------------------

def path(d, fill="none", stroke=None, width=None, opacity=None, extra=""):
    a = ['d="%s"' % d, 'fill="%s"' % fill]
    if opacity is not None:
        a.append('fill-opacity="%s"' % f(opacity))
    if stroke:
        a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                 % (stroke, f(width if width is not None else LINE)))
    if extra:
        a.append(extra)
    return "<path %s/>" % " ".join(a)


def line(d, colour=OUTLINE, width=LINE, opacity=None):
    """An open stroke (a crease, a smile line, a whisker)."""
    op = ' stroke-opacity="%s"' % f(opacity) if opacity is not None else ""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>' % (d, colour, f(width), op))


def circle(cx, cy, r, fill, stroke=None, width=None, opacity=None):
    a = 'cx="%s" cy="%s" r="%s" fill="%s"' % (f(cx), f(cy), f(r), fill)
    if opacity is not None:
        a += ' fill-opacity="%s"' % f(opacity)
    if stroke:
        a += ' stroke="%s" stroke-width="%s"' % (stroke, f(width if width is not None else LINE))
    return "<circle %s/>" % a


def ellipse(cx, cy, rx, ry, fill, stroke=None, width=None, opacity=None, rotate=None):
    a = 'cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (f(cx), f(cy), f(rx), f(ry), fill)
    if opacity is not None:
        a += ' fill-opacity="%s"' % f(opacity)
    if stroke:
        a += ' stroke="%s" stroke-width="%s"' % (stroke, f(width if width is not None else LINE))
    if rotate:
        a += ' transform="rotate(%s %s %s)"' % (f(rotate), f(cx), f(cy))
    return "<ellipse %s/>" % a


def group(children, transform=None):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s>%s</g>" % (t, "".join(children))


def scaled_about(ax, ay, s):
    return "translate(%s %s) scale(%s) translate(%s %s)" % (f(ax), f(ay), f(s), f(-ax), f(-ay))


def shaded(d, colour, anchor, amount=0.9, width=LINE, outline=True, shade_colour=None,
           glint=None):
    """A filled shape with a cel shade and its outline.

    The shade is the shape itself in the darker tone; the base colour is the same shape shrunk
    towards `anchor` (a point near the lit top-left), so a crescent of shade stays along the far
    side. For convex shapes the shrunk copy lies inside the outline by construction.
    `glint` = (cx, cy, rx, ry, rotation) adds a soft highlight.
    """
    sc = shade_colour or shade(colour)
    out = [path(d, sc)]
    out.append('<path d="%s" fill="%s" transform="%s"/>' % (d, colour, scaled_about(anchor[0], anchor[1], amount)))
    if glint:
        gx, gy, grx, gry, grot = glint
        out.append(ellipse(gx, gy, grx, gry, WHITE, opacity=0.55, rotate=grot))
    if outline:
        out.append(path(d, "none", OUTLINE, width))
    return "".join(out)


def flat(d, colour, width=LINE, outline=True):
    """A filled shape with its outline and no shading (small details)."""
    return path(d, colour, OUTLINE if outline else None, width)


def glint(cx, cy, rx, ry, rot=-30, opacity=0.55):
    return ellipse(cx, cy, rx, ry, WHITE, opacity=opacity, rotate=rot)


def soft_shadow(cx, cy, rx, ry, gid, opacity=0.32):
    """A blurred-looking shadow ellipse made with a radial gradient (the reader has no filters).

    The gradient is a circle in user space on a circle that is then squashed by its transform,
    because the reader does not stretch a bounding-box gradient over an ellipse.
    """
    defs = ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="%s">'
            '<stop offset="0" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="0.55" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/>'
            '</radialGradient>' % (gid, f(rx), SHADE_TINT, f(opacity), SHADE_TINT, f(opacity * 0.75), SHADE_TINT))
    body = '<circle cx="0" cy="0" r="%s" fill="url(#%s)" transform="translate(%s %s) scale(1 %s)"/>' % (
        f(rx), gid, f(cx), f(cy), f(ry / float(rx)))
    return defs, body


# ---------------------------------------------------------------------------------------------
# 4. Faces
# ---------------------------------------------------------------------------------------------

def eye(cx, cy, rx, ry, look=(0.0, 0.12), pupil=0.62, width=LINE, iris=None, lashes=0,
        lash_side=1):
    """A big friendly eye: white, outline, dark pupil (optionally a coloured iris) and two glints.

    `look` moves the pupil as a fraction of the free room inside the white. `lashes` draws that
    many lashes on the outer upper edge (`lash_side` = -1 for a left eye, 1 for a right eye).
    """
    pr = min(rx, ry) * pupil
    px = cx + (rx - pr) * look[0] * 0.9
    py = cy + (ry - pr) * look[1] * 0.9
    out = []
    for i in range(lashes):
        a = math.radians(-90 + lash_side * (28 + 22 * i))
        x0, y0 = cx + rx * math.cos(a) * 0.95, cy + ry * math.sin(a) * 0.95
        x1, y1 = cx + (rx + 15) * math.cos(a - lash_side * 0.15), cy + (ry + 15) * math.sin(a - lash_side * 0.15)
        out.append(line("M%s L%s" % (pt((x0, y0)), pt((x1, y1))), width=width * 0.8))
    out.append(ellipse(cx, cy, rx, ry, WHITE, OUTLINE, width))
    if iris:
        out.append(circle(px, py, pr, iris))
        out.append(circle(px, py, pr * 0.62, INK_DARK))
    else:
        out.append(circle(px, py, pr, INK_DARK))
    out.append(circle(px - pr * 0.35, py - pr * 0.38, pr * 0.34, WHITE))
    out.append(circle(px + pr * 0.38, py + pr * 0.3, pr * 0.14, WHITE))
    return "".join(out)


def closed_eye(cx, cy, rx, width=LINE, happy=False, lashes=0, lash_side=1):
    """A shut eye for blinks: a gentle downward curve ("happy" curves upward instead)."""
    dy = -rx * 0.55 if happy else rx * 0.45
    d = "M%s Q%s %s" % (pt((cx - rx, cy)), pt((cx, cy + dy * 2)), pt((cx + rx, cy)))
    out = [line(d, width=width * 1.05)]
    for i in range(lashes):
        t = 0.75 + 0.18 * i if lash_side > 0 else 0.25 - 0.18 * i
        x = (1 - t) ** 2 * (cx - rx) + 2 * (1 - t) * t * cx + t * t * (cx + rx)
        y = (1 - t) ** 2 * cy + 2 * (1 - t) * t * (cy + dy * 2) + t * t * cy
        out.append(line("M%s L%s" % (pt((x, y)), pt((x + lash_side * 9, y + 11))), width=width * 0.8))
    return "".join(out)


def sad_eye(cx, cy, rx, ry, side, width=LINE, tear=False, iris=None):
    """A sad eye: pupil looking down, big watery glints, a brow slanting up towards the middle.

    `side` is -1 for the eye on the viewer's left, 1 for the right one, 0 for a single eye.
    """
    out = [eye(cx, cy, rx, ry, look=(-0.15 * side, 0.75), pupil=0.66, width=width, iris=iris)]
    bw = rx * 0.95
    # A single big eye gets its brow low, resting on the eye, so it stays on the face.
    by = cy - ry - (16 if side else 6)
    inner = -side if side else 0
    if side:
        p_in = (cx + inner * bw * 0.75, by - 12)
        p_out = (cx - inner * bw * 0.9, by + 8)
        out.append(line("M%s Q%s %s" % (pt(p_out), pt((cx, by - 6)), pt(p_in)), width=width * 1.05))
    else:
        out.append(line("M%s Q%s %s" % (pt((cx - bw, by + 4)), pt((cx, by - 14)), pt((cx + bw, by + 4))),
                        width=width * 1.05))
    if tear:
        tx, ty = cx + (rx * (0.55 if side else 0.78) if side >= 0 else -rx * 0.55), cy + ry * (0.95 if side else 0.8)
        d = "M%s C%s %s %s C%s %s %s Z" % (
            pt((tx, ty)), pt((tx + 9, ty + 14)), pt((tx + 11, ty + 26)), pt((tx, ty + 27)),
            pt((tx - 11, ty + 26)), pt((tx - 9, ty + 14)), pt((tx, ty)))
        out.append(path(d, "#8fd6ff", OUTLINE, width * 0.6))
    return "".join(out)


def mouth_open(cx, cy, w, h, width=LINE, tongue=True, teeth=0, fangs=0, curve=0.18):
    """An open smiling mouth: a gently curved top edge and a round bottom, dark inside.

    `teeth` square teeth hang from the top in the middle; `fangs` small pointed teeth (0 or 2)
    sit near the corners.
    """
    x0, x1 = cx - w / 2.0, cx + w / 2.0
    top_dip = h * curve
    d = "M%s Q%s %s C%s %s %s Z" % (
        pt((x0, cy)), pt((cx, cy + top_dip * 2)), pt((x1, cy)),
        pt((x1 + w * 0.02, cy + h * 1.1)), pt((x0 - w * 0.02, cy + h * 1.1)), pt((x0, cy)))
    out = [path(d, MOUTH_DARK)]
    if tongue:
        tw = w * 0.3
        ty = cy + h * 0.82
        td = "M%s C%s %s %s C%s %s %s Z" % (
            pt((cx - tw, ty)), pt((cx - tw * 0.9, ty - h * 0.38)), pt((cx - tw * 0.1, ty - h * 0.4)), pt((cx, ty - h * 0.2)),
            pt((cx + tw * 0.1, ty - h * 0.4)), pt((cx + tw * 0.9, ty - h * 0.38)), pt((cx + tw, ty)))
        # The tongue's lower part follows the round bottom, kept inside by drawing it a little high.
        td = td[:-1] + " Q%s %s Z" % (pt((cx, ty + h * 0.12)), pt((cx - tw, ty)))
        out.append(path(td, TONGUE))
    if teeth:
        tw = min(w * 0.16, 22)
        th = min(h * 0.3, 18)
        for i in range(teeth):
            tx = cx + (i - (teeth - 1) / 2.0) * tw * 1.05
            # top edge of the mouth at tx
            t = (tx - x0) / w
            ty = cy + 2 * (1 - t) * t * top_dip * 2 - 1
            out.append(path(rrect_d(tx - tw / 2.0, ty - 2, tw, th + 2, 4), WHITE))
    if fangs:
        for s in (-1, 1):
            fx = cx + s * w * 0.3
            t = (fx - x0) / w
            fy = cy + 2 * (1 - t) * t * top_dip * 2 - 1
            out.append(path("M%s L%s L%s Z" % (pt((fx - 8, fy)), pt((fx + 8, fy)), pt((fx, fy + 15))),
                            WHITE, OUTLINE, width * 0.45))
    out.append(path(d, "none", OUTLINE, width))
    return "".join(out)


def mouth_smile(cx, cy, w, width=LINE, depth=0.38, cheeks=True):
    """A closed smile: one curved line with little dimples at the ends."""
    d = "M%s Q%s %s" % (pt((cx - w / 2.0, cy)), pt((cx, cy + w * depth)), pt((cx + w / 2.0, cy)))
    out = [line(d, width=width * 1.1)]
    if cheeks:
        for s in (-1, 1):
            x = cx + s * w / 2.0
            out.append(line("M%s Q%s %s" % (pt((x - s * 3, cy - 8)), pt((x + s * 5, cy - 2)), pt((x - s * 1, cy + 7))),
                            width=width * 0.8))
    return "".join(out)


def mouth_frown(cx, cy, w, width=LINE, wobble=False, open_h=0.0):
    """A sad mouth: a downward arc, optionally wobbly, optionally a little open."""
    if open_h > 0:
        d = "M%s Q%s %s Q%s %s Z" % (pt((cx - w / 2.0, cy + open_h * 0.6)), pt((cx, cy - open_h * 1.2)),
                                     pt((cx + w / 2.0, cy + open_h * 0.6)), pt((cx, cy + open_h * 0.2)),
                                     pt((cx - w / 2.0, cy + open_h * 0.6)))
        return path(d, MOUTH_DARK, OUTLINE, width)
    if wobble:
        pts = [(cx - w / 2.0, cy + 10), (cx - w / 4.0, cy - 2), (cx, cy + 2), (cx + w / 4.0, cy - 2),
               (cx + w / 2.0, cy + 10)]
        return line(smooth_open(pts), width=width * 1.1)
    d = "M%s Q%s %s" % (pt((cx - w / 2.0, cy + w * 0.22)), pt((cx, cy - w * 0.2)), pt((cx + w / 2.0, cy + w * 0.22)))
    return line(d, width=width * 1.1)


def cheeks(cx, cy, dx, r=14, skin=None, opacity=0.8):
    """Blush on both cheeks, leaning pink whatever the skin so it never turns muddy."""
    c = mix(CHEEK, skin, 0.15) if skin else CHEEK
    return (ellipse(cx - dx, cy, r * 1.3, r * 0.8, c, opacity=opacity) +
            ellipse(cx + dx, cy, r * 1.3, r * 0.8, c, opacity=opacity))


# ---------------------------------------------------------------------------------------------
# 5. Documents
# ---------------------------------------------------------------------------------------------

class Defs:
    """Collects gradient definitions so a document can write them before anything uses them."""

    def __init__(self):
        self.items = []

    def add(self, text):
        if text not in self.items:
            self.items.append(text)


def document(w, h, body, defs=None, comment=None):
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">' % (
        f(w), f(h), f(w), f(h))
    parts = [head]
    if comment:
        parts.append("<!-- %s -->" % comment)
    if defs:
        items = defs.items if isinstance(defs, Defs) else list(defs)
        if items:
            parts.append("<defs>" + "".join(items) + "</defs>")
    parts.append(body if isinstance(body, str) else "".join(body))
    parts.append("</svg>\n")
    return "\n".join(parts)


def write(root, rel, text, written):
    p = os.path.join(root, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w", encoding="utf-8") as fh:
        fh.write(text)
    written.append(rel)


# ---------------------------------------------------------------------------------------------
# 6. Limbs and auto-shaded outlines (appended: used by monsters and kids alike)
# ---------------------------------------------------------------------------------------------

def _qbez(p0, p1, p2, t):
    u = 1 - t
    return (u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
            u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1])


def limb_points(p0, p1, p2, w0, w1, n=7):
    """Outline points of a tapered tube along the quadratic curve p0-p1-p2, round at both ends."""
    left, right = [], []
    for i in range(n + 1):
        t = i / float(n)
        a = _qbez(p0, p1, p2, max(0.0, t - 0.01))
        b = _qbez(p0, p1, p2, min(1.0, t + 0.01))
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        c = _qbez(p0, p1, p2, t)
        w = (w0 + (w1 - w0) * t) / 2.0
        left.append((c[0] + nx * w, c[1] + ny * w))
        right.append((c[0] - nx * w, c[1] - ny * w))
    end = _qbez(p0, p1, p2, 1.0)
    start = _qbez(p0, p1, p2, 0.0)
    fwd_end = (end[0] - _qbez(p0, p1, p2, 0.98)[0], end[1] - _qbez(p0, p1, p2, 0.98)[1])
    fwd_start = (start[0] - _qbez(p0, p1, p2, 0.02)[0], start[1] - _qbez(p0, p1, p2, 0.02)[1])
    return (left + _cap(end, w1 / 2.0, left[-1], fwd_end) + list(reversed(right)) +
            _cap(start, w0 / 2.0, right[0], fwd_start))


def _cap(centre, r, frm, outward):
    """Three points on the half circle from `frm` round the side that faces `outward`."""
    ang0 = math.atan2(frm[1] - centre[1], frm[0] - centre[0])
    mid_plus = (math.cos(ang0 + math.pi / 2), math.sin(ang0 + math.pi / 2))
    sense = 1 if mid_plus[0] * outward[0] + mid_plus[1] * outward[1] > 0 else -1
    return [(centre[0] + r * math.cos(ang0 + sense * math.pi * k / 4.0),
             centre[1] + r * math.sin(ang0 + sense * math.pi * k / 4.0)) for k in (1, 2, 3)]


def auto_anchor(points, fx=0.3, fy=0.22):
    x0, y0, x1, y1 = bbox(points)
    return (x0 + (x1 - x0) * fx, y0 + (y1 - y0) * fy)


def shaded_pts(points, colour, amount=0.9, width=LINE, k=1.0 / 6.0, glint_at=None, outline=True):
    """shaded() for a smooth closed outline through points, lit from the top-left of its box."""
    d = smooth_closed(points, k)
    return shaded(d, colour, auto_anchor(points), amount, width, outline, glint=glint_at)


def tube(p0, p1, p2, w0, w1, colour, amount=0.88, width=LINE):
    pts = limb_points(p0, p1, p2, w0, w1)
    return shaded_pts(pts, colour, amount, width, k=0.12)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    out = []
    for j in range(2 * n):
        r = r_out if j % 2 == 0 else r_in
        a = math.radians(rot + j * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out
