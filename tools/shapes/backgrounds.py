"""The tracing screen's backgrounds: three friendly scenes (deep space, morning sky, candy
sunset), each drawn for the tablet (4:3), phone (16:9) and tall phone (2.16:1) views.

A picture is the view's size plus 1 % bleed (10.2 world units tall), centred on 0, 0. The
middle, where the shape is traced, stays calm; the scenery keeps to the edges and the bands
the screen's UI covers. The scene order follows the colours of the lines the child draws
(cyan, dark blue, violet for pictures 0, 1, 2), so each line stands out on its picture.
"""

import math
import random

from svgkit import doc, linear, n, radial, sparkle

H = 1020
FORMATS = {"tablet": 1360, "phone": 1814, "tall": 2204}
CALM_X, CALM_Y = 400, 340      # half size of the middle left free of scenery


def _stars(rng, w, count, colours, calm=True, max_y=H / 2):
    out = []
    for _ in range(count):
        x = rng.uniform(-w / 2, w / 2)
        y = rng.uniform(-H / 2, max_y)
        r = rng.choice([1.6, 2.2, 2.8, 3.6])
        if calm and abs(x) < CALM_X and abs(y) < CALM_Y:
            r = 1.6
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="%.2f"/>'
                   % (n(x), n(y), n(r), rng.choice(colours), rng.uniform(0.45, 1.0)))
    return out


def _twinkles(rng, w, count, colour, max_y=H / 2):
    out = []
    while len(out) < count:
        x, y = rng.uniform(-w / 2 + 30, w / 2 - 30), rng.uniform(-H / 2 + 30, max_y)
        if abs(x) < CALM_X + 60 and abs(y) < CALM_Y + 40:
            continue
        out.append(sparkle(x, y, rng.uniform(9, 17), colour, rng.uniform(0.7, 1.0)))
    return out


def _cloud(cx, cy, s, fill, shade, opacity=1.0):
    puffs = [(-60, 10, 38), (-22, -16, 50), (30, -8, 44), (66, 14, 32), (0, 18, 40)]
    op = (' fill-opacity="%.2f"' % opacity) if opacity < 1 else ""
    out = ['<g%s>' % op.replace("fill-opacity", "opacity")]
    out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
               % (n(cx - 96 * s), n(cy + 4 * s), n(192 * s), n(48 * s), n(24 * s), shade))
    for dx, dy, r in puffs:
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (n(cx + dx * s), n(cy + dy * s), n(r * s), fill))
    out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
               % (n(cx - 96 * s), n(cy + 2 * s), n(192 * s), n(44 * s), n(22 * s), fill))
    out.append("</g>")
    return out


def _planet(gid, cx, cy, r, light, dark, ring=None, craters=None, tilt=-16):
    defs = [radial(gid, cx - r * 0.35, cy - r * 0.4, r * 1.5, [(0, light), (1, dark)])]
    body = []
    if ring:
        body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" '
                    'stroke-width="%s" transform="rotate(%d %s %s)"/>'
                    % (n(cx), n(cy), n(r * 1.75), n(r * 0.42), ring, n(r * 0.16), tilt, n(cx), n(cy)))
    body.append('<circle cx="%s" cy="%s" r="%s" fill="url(#%s)"/>' % (n(cx), n(cy), n(r), gid))
    for dx, dy, cr in craters or []:
        body.append('<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="0.35"/>'
                    % (n(cx + dx * r), n(cy + dy * r), n(cr * r), dark))
    if ring:  # the ring's front half passes over the planet
        rx, ry = r * 1.75, r * 0.42
        body.append('<path d="M %s %s A %s %s 0 0 0 %s %s" fill="none" stroke="%s" stroke-width="%s" '
                    'stroke-linecap="round" transform="rotate(%d %s %s)"/>'
                    % (n(cx - rx), n(cy), n(rx), n(ry), n(cx + rx), n(cy), ring, n(r * 0.16), tilt,
                       n(cx), n(cy)))
    return defs, body


def _hills(w, layers):
    """layers: (top y, wave height, phase, colour) from back to front."""
    out = []
    for top, amp, phase, colour in layers:
        pts = []
        steps = 24
        for i in range(steps + 1):
            x = -w / 2 - 20 + (w + 40) * i / steps
            y = top + amp * math.sin(phase + x / 190.0)
            pts.append((x, y))
        d = "M %s %s " % (n(pts[0][0]), n(H / 2 + 10))
        d += " ".join("L %s %s" % (n(x), n(y)) for x, y in pts)
        d += " L %s %s Z" % (n(pts[-1][0]), n(H / 2 + 10))
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="16" stroke-linejoin="round"/>'
                   % (d, colour, colour))
    return out


def deep_space(w, rng):
    defs = [linear("sky", 0, -H / 2, 0, H / 2, [(0, "#151A46"), (0.6, "#272270"), (1, "#44307F")]),
            radial("nebulaA", -w / 2 + 120, H / 2 - 160, 420, [(0, "#7B5CFF", 0.45), (1, "#7B5CFF", 0)]),
            radial("nebulaB", w / 2 - 80, -H / 2 + 120, 380, [(0, "#2EC5FF", 0.3), (1, "#2EC5FF", 0)])]
    body = ['<rect x="%s" y="%s" width="%s" height="%s" fill="url(#sky)"/>' % (n(-w / 2), n(-H / 2), n(w), n(H)),
            '<rect x="%s" y="%s" width="%s" height="%s" fill="url(#nebulaA)"/>' % (n(-w / 2), n(-H / 2), n(w), n(H)),
            '<rect x="%s" y="%s" width="%s" height="%s" fill="url(#nebulaB)"/>' % (n(-w / 2), n(-H / 2), n(w), n(H))]
    body += _stars(rng, w, int(w * H / 5200), ["#FFFFFF", "#FFF3B0", "#BFE9FF"])
    body += _twinkles(rng, w, 9, "#FFF6C8")
    d, b = _planet("ringed", -w / 2 + 200, -H / 2 + 220, 88, "#FFC07A", "#F0607E", ring="#FFE08A",
                   craters=[(-0.3, 0.2, 0.16), (0.35, -0.25, 0.1)])
    defs += d; body += b
    d, b = _planet("blue", w / 2 - 170, H / 2 - 190, 62, "#8FE3FF", "#3A62D9",
                   craters=[(0.25, 0.2, 0.2), (-0.35, -0.2, 0.14), (0.1, -0.45, 0.09)])
    defs += d; body += b
    d, b = _planet("moon", w / 2 - 280, -H / 2 + 150, 34, "#FFFFFF", "#C9C4F2",
                   craters=[(-0.2, 0.15, 0.22), (0.3, -0.2, 0.14)])
    defs += d; body += b
    # a small comet low on the left
    cx, cy = -w / 2 + 300, H / 2 - 120
    defs.append(linear("comet", cx - 150, cy + 60, cx, cy, [(0, "#BFE9FF", 0), (1, "#FFFFFF", 0.9)]))
    body.append('<path d="M %s %s L %s %s L %s %s Z" fill="url(#comet)"/>'
                % (n(cx), n(cy - 12), n(cx - 160), n(cy + 58), n(cx + 6), n(cy + 12)))
    body.append('<circle cx="%s" cy="%s" r="13" fill="#FFFFFF"/>' % (n(cx), n(cy)))
    return defs, body


def morning_sky(w, rng):
    defs = [linear("sky", 0, -H / 2, 0, H / 2, [(0, "#74C2FF"), (0.55, "#BDE6FF"), (1, "#FFF3CF")])]
    body = ['<rect x="%s" y="%s" width="%s" height="%s" fill="url(#sky)"/>' % (n(-w / 2), n(-H / 2), n(w), n(H))]
    sx, sy = w / 2 - 180, -H / 2 + 170
    defs.append(radial("sun", sx - 20, sy - 25, 110, [(0, "#FFF4A8"), (1, "#FFC93C")]))
    for k in range(12):
        body.append('<rect x="%s" y="%s" width="26" height="58" rx="13" fill="#FFE27A" '
                    'transform="rotate(%d %s %s)"/>' % (n(sx - 13), n(sy - 150), k * 30, n(sx), n(sy)))
    body.append('<circle cx="%s" cy="%s" r="86" fill="url(#sun)"/>' % (n(sx), n(sy)))
    body += _cloud(-w / 2 + 210, -H / 2 + 150, 1.25, "#FFFFFF", "#D6ECFA")
    body += _cloud(w / 2 - 470, -H / 2 + 95, 0.8, "#FFFFFF", "#D6ECFA")
    body += _cloud(-w / 2 + 130, 150, 0.7, "#FFFFFF", "#E2F2FC", 0.9)
    body += _cloud(w / 2 - 140, 90, 0.9, "#FFFFFF", "#E2F2FC", 0.9)
    # hot-air balloon at the left edge
    bx, by = -w / 2 + 150, -110
    defs.append(radial("balloon", bx - 20, by - 30, 90, [(0, "#FF9BC0"), (1, "#FF5C8D")]))
    body.append('<path d="M %s %s L %s %s M %s %s L %s %s" stroke="#9A6B4A" stroke-width="4" '
                'stroke-linecap="round"/>' % (n(bx - 30), n(by + 60), n(bx - 14), n(by + 104),
                                               n(bx + 30), n(by + 60), n(bx + 14), n(by + 104)))
    body.append('<ellipse cx="%s" cy="%s" rx="62" ry="72" fill="url(#balloon)"/>' % (n(bx), n(by)))
    body.append('<ellipse cx="%s" cy="%s" rx="22" ry="72" fill="#FFD84D"/>' % (n(bx), n(by)))
    body.append('<rect x="%s" y="%s" width="34" height="26" rx="7" fill="#C98A55"/>' % (n(bx - 17), n(by + 100)))
    body += _hills(w, [(H / 2 - 120, 22, 0.5, "#A6E38E"), (H / 2 - 70, 18, 2.2, "#6FCB6A")])
    for _ in range(int(w / 70)):
        x = rng.uniform(-w / 2 + 20, w / 2 - 20)
        y = H / 2 - rng.uniform(18, 50)
        c = rng.choice(["#FFFFFF", "#FFE15A", "#FF8FB8"])
        body.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (n(x), n(y), n(rng.uniform(5, 8)), c))
    return defs, body


def candy_sunset(w, rng):
    defs = [linear("sky", 0, -H / 2, 0, H / 2, [(0, "#FFC2E2"), (0.5, "#FFD8CC"), (1, "#FFE8B6")])]
    body = ['<rect x="%s" y="%s" width="%s" height="%s" fill="url(#sky)"/>' % (n(-w / 2), n(-H / 2), n(w), n(H))]
    body += _stars(rng, w, int(w / 18), ["#FFFFFF"], max_y=-120)
    body += _twinkles(rng, w, 7, "#FFFFFF", max_y=-60)
    d, b = _planet("moon", -w / 2 + 230, -H / 2 + 250, 118, "#FFFBF0", "#FBD3C4",
                   craters=[(-0.3, 0.25, 0.18), (0.32, -0.2, 0.13), (0.15, 0.42, 0.1)])
    defs += d; body += b
    d, b = _planet("ringed", w / 2 - 210, H / 2 - 300, 66, "#D9B8FF", "#9363E8", ring="#FFB0D6", tilt=14,
                   craters=[(0.2, 0.25, 0.14)])
    defs += d; body += b
    body += _cloud(w / 2 - 260, -H / 2 + 130, 1.1, "#FFFFFF", "#FFD0E4", 0.85)
    body += _cloud(-w / 2 + 500, -H / 2 + 70, 0.7, "#FFFFFF", "#FFD0E4", 0.8)
    body += _cloud(-w / 2 + 130, 170, 0.75, "#FFFFFF", "#FFD0E4", 0.75)
    rx, ry = -w / 2 + 330, H / 2 - 60   # a soft rainbow rising behind the hills
    for k, colour in enumerate(["#FF8FA3", "#FFC36B", "#FFF08A", "#9BE58F", "#8FD3FF", "#C3A6FF"]):
        r = 250 - k * 22
        body.append('<path d="M %s %s A %s %s 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="23" '
                    'stroke-opacity="0.55"/>' % (n(rx - r), n(ry), n(r), n(r), n(rx + r), n(ry), colour))
    body += _hills(w, [(H / 2 - 110, 26, 1.1, "#F7B3CF"), (H / 2 - 60, 20, 3.0, "#EE93BD")])
    return defs, body


SCENES = [("space", deep_space), ("morning", morning_sky), ("sunset", candy_sunset)]


def pictures():
    """{relative path: svg text} for every scene in every format."""
    out = {}
    for fmt, w in FORMATS.items():
        for index, (name, scene) in enumerate(SCENES):
            rng = random.Random("%s-%d" % (name, w))
            defs, body = scene(w, rng)
            out["bg/%s_%d.svg" % (fmt, index)] = doc(
                w, H, body, defs, comment="tracing background %d (%s), %s view; generated by "
                "tools/shapes/build.sh" % (index, name, fmt))
    return out
