#!/usr/bin/env python3
"""Contact sheet: one labelled PNG grid of SVG art and/or of the tracing shapes.

    contact_sheet.py -o /tmp/sheet.png content/art/tracing            # every SVG below a folder
    contact_sheet.py -o /tmp/shapes.png --shapes content/data/shapes.json [--tag Letter]

Shapes are drawn at their world size over their guide picture, each stroke in its own colour
with its number at the start, arrowheads along it and at its end, the marker places as pink
dots and (with --trace-points) the circles the game judges the finger against.
Needs rsvg-convert (Debian package librsvg2-bin).
"""

import argparse
import base64
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shapes"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))  # jsonc
import geometry  # noqa: E402  (the game's stroke sampling, shared with the shapes tools)
import jsonc  # noqa: E402

STROKE_COLOURS = ["#E5243B", "#1E6FE0", "#11A05A", "#9B30D9", "#E07A00", "#008C95"]
LABEL_H = 34
PAD = 8


def _data_uri(path, width, height):
    """The SVG rasterised at the size it is drawn, so small art stays crisp on the sheet."""
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "cell.png")
        res = subprocess.run(["rsvg-convert", "-w", str(max(1, round(width))), "-h",
                              str(max(1, round(height))), path, "-o", png],
                             capture_output=True, text=True)
        if res.returncode != 0:
            sys.exit("contact_sheet: %s: %s" % (path, res.stderr.strip()))
        with open(png, "rb") as f:
            return "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")


def _svg_size(path):
    with open(path, encoding="utf-8") as f:
        head = f.read(4000)
    tag = re.search(r"<svg\b[^>]*>", head, re.S)
    attrs = tag.group(0) if tag else ""

    def num(name):
        m = re.search(r'\b%s="([-0-9.eE]+)' % name, attrs)
        return float(m.group(1)) if m else None

    w, h = num("width"), num("height")
    vb = re.search(r'viewBox="([^"]+)"', attrs)
    if (w is None or h is None) and vb:
        parts = [float(v) for v in vb.group(1).replace(",", " ").split()]
        w, h = parts[2], parts[3]
    return (w or 100.0), (h or 100.0)


def _label(x, y, w, lines):
    out = []
    for k, line in enumerate(lines):
        out.append('<text x="%.1f" y="%.1f" font-family="sans-serif" font-size="%d" '
                   'text-anchor="middle" fill="#222">%s</text>'
                   % (x + w / 2, y + 14 + 15 * k, 13 if k == 0 else 11, escape(line)))
    return out


def _svg_cells(paths, cell, base):
    cells = []
    for p in paths:
        w, h = _svg_size(p)
        fit = min((cell - 2 * PAD) / w, (cell - 2 * PAD) / h)
        dw, dh = w * fit, h * fit

        def draw(x, y, p=p, w=w, h=h, dw=dw, dh=dh):
            return ['<rect x="%d" y="%d" width="%d" height="%d" fill="url(#checks)"/>'
                    % (x + PAD / 2, y + PAD / 2, cell - PAD, cell - PAD),
                    '<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" href="%s"/>'
                    % (x + (cell - dw) / 2, y + (cell - dh) / 2, dw, dh, _data_uri(p, dw, dh))] + \
                _label(x, y + cell, cell, [os.path.relpath(p, base),
                                           "%g x %g" % (round(w, 1), round(h, 1))])
        cells.append(draw)
    return cells


def _arrowhead(p, d, size, colour):
    n = math.hypot(*d) or 1.0
    ux, uy = d[0] / n, d[1] / n
    a = (p[0] + ux * size, p[1] + uy * size)
    b = (p[0] - ux * size * 0.6 - uy * size * 0.7, p[1] - uy * size * 0.6 + ux * size * 0.7)
    c = (p[0] - ux * size * 0.6 + uy * size * 0.7, p[1] - uy * size * 0.6 - ux * size * 0.7)
    return ('<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s" stroke="#fff" '
            'stroke-width="1"/>' % (*a, *b, *c, colour))


def _shape_cells(shapes, content, cell, world_box, trace):
    k = cell / world_box   # pixels per world unit

    cells = []
    for s in shapes:
        def draw(x, y, s=s):
            sc = s.get("scale", 1) * 0.01
            cx, cy = x + cell / 2, y + cell / 2

            def px(p):
                return (cx + p[0] * sc * k, cy + p[1] * sc * k)

            out = ['<rect x="%d" y="%d" width="%d" height="%d" rx="10" fill="#2B3266"/>'
                   % (x + PAD / 2, y + PAD / 2, cell - PAD, cell - PAD)]
            guide = os.path.join(content, s.get("bgImage", ""))
            if os.path.isfile(guide):
                gw, gh = _svg_size(guide)
                w, h = gw * sc * k, gh * sc * k
                out.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" href="%s"/>'
                           % (cx - w / 2, cy - h / 2, w, h, _data_uri(guide, w, h)))
            labels = []
            for i, sp in enumerate(s.get("splines", [])):
                col = STROKE_COLOURS[i % len(STROKE_COLOURS)]
                pts = sp.get("points", [])
                if not pts:
                    continue
                if trace:
                    for pos, r in geometry.trace_points(sp):
                        q = px(pos)
                        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" '
                                   'stroke="%s" stroke-opacity="0.35" stroke-width="0.8"/>'
                                   % (q[0], q[1], r * sc * k, col))
                poly = [px(p) for p in geometry.sample_stroke(pts)]
                if len(poly) > 1:
                    out.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="2.2" '
                               'stroke-linejoin="round"/>'
                               % (" ".join("%.1f,%.1f" % q for q in poly), col))
                    for f in (0.3, 0.65, 1.0):
                        a = px(geometry.point_on_stroke(pts, f - 0.02))
                        b = px(geometry.point_on_stroke(pts, f))
                        out.append(_arrowhead(b, (b[0] - a[0], b[1] - a[1]), 7, col))
                st = px(pts[0]["position"])
                while any(math.dist(st, o) < 14 for o in labels):  # starts shared by strokes
                    st = (st[0] + 15, st[1])
                labels.append(st)
                out.append('<circle cx="%.1f" cy="%.1f" r="8" fill="%s" stroke="#fff" '
                           'stroke-width="1.5"/>' % (*st, col))
                out.append('<text x="%.1f" y="%.1f" font-family="sans-serif" font-size="11" '
                           'font-weight="bold" text-anchor="middle" fill="#fff">%d</text>'
                           % (st[0], st[1] + 4, i + 1))
            for m in s.get("markerPoints", []):
                q = px(m)
                out.append('<circle cx="%.1f" cy="%.1f" r="4.5" fill="#FF4FD8" stroke="#fff" '
                           'stroke-width="1.2"/>' % q)
            out += _label(x, y + cell, cell, ["%s  \u201c%s\u201d" % (s.get("shapeName", "?"),
                                                                     s.get("description", "")),
                                              "%s, %d strokes" % (s.get("tag", "?"),
                                                                   len(s.get("splines", [])))])
            return out
        cells.append(draw)
    return cells


def _collect_svgs(items):
    out = []
    for it in items:
        if os.path.isdir(it):
            for root, dirs, files in os.walk(it):
                dirs.sort()
                out += [os.path.join(root, f) for f in sorted(files) if f.endswith(".svg")]
        elif it.endswith(".svg"):
            out.append(it)
        else:
            sys.exit("contact_sheet: %s: not a folder or an SVG file" % it)
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("items", nargs="*", help="folders of SVGs or SVG files")
    ap.add_argument("-o", "--output", required=True, help="PNG to write")
    ap.add_argument("--shapes", help="the shapes asset (content/data/shapes.json)")
    ap.add_argument("--content", help="content folder the asset's paths are relative to "
                                      "(default: the asset's folder's parent)")
    ap.add_argument("--tag", action="append", help="only shapes of this group (repeatable)")
    ap.add_argument("--only", help="only shapes whose name matches this regular expression")
    ap.add_argument("--trace-points", action="store_true", help="draw the judged circles")
    ap.add_argument("--cols", type=int, default=8)
    ap.add_argument("--cell", type=int, default=200, help="cell size in pixels")
    ap.add_argument("--world", type=float, default=7.0, help="world units across a shape cell")
    args = ap.parse_args()
    if not shutil.which("rsvg-convert"):
        sys.exit("contact_sheet: rsvg-convert is missing; install it with: "
                 "sudo apt-get install librsvg2-bin")

    cells = []
    if args.shapes:
        try:
            data = jsonc.load(args.shapes)
        except (OSError, ValueError) as e:
            sys.exit("contact_sheet: %s: %s" % (args.shapes, e))
        shapes = data.get("shapesData", [])
        if args.tag:
            shapes = [s for s in shapes if s.get("tag") in args.tag]
        if args.only:
            shapes = [s for s in shapes if re.search(args.only, s.get("shapeName", ""))]
        content = args.content or os.path.dirname(os.path.dirname(os.path.abspath(args.shapes)))
        cells += _shape_cells(shapes, content, args.cell, args.world, args.trace_points)
    svgs = _collect_svgs(args.items)
    base = os.path.commonpath([os.path.abspath(p) for p in svgs]) if len(svgs) > 1 else "."
    if len(svgs) == 1:
        base = os.path.dirname(os.path.abspath(svgs[0]))
    cells += _svg_cells([os.path.abspath(p) for p in svgs], args.cell, base)
    if not cells:
        sys.exit("contact_sheet: nothing to draw")

    cols = max(1, min(args.cols, len(cells)))
    rows = (len(cells) + cols - 1) // cols
    ch = args.cell + LABEL_H
    w, h = cols * args.cell, rows * ch
    body = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (w, h),
            '<defs><pattern id="checks" width="16" height="16" patternUnits="userSpaceOnUse">'
            '<rect width="16" height="16" fill="#d9d9e3"/><rect width="8" height="8" fill="#f4f4f8"/>'
            '<rect x="8" y="8" width="8" height="8" fill="#f4f4f8"/></pattern></defs>',
            '<rect width="%d" height="%d" fill="#ffffff"/>' % (w, h)]
    for i, draw in enumerate(cells):
        body += draw((i % cols) * args.cell, (i // cols) * ch)
    body.append("</svg>")
    sheet_svg = os.path.splitext(args.output)[0] + ".sheet.svg"
    with open(sheet_svg, "w", encoding="utf-8") as f:
        f.write("\n".join(body))
    res = subprocess.run(["rsvg-convert", "--unlimited", sheet_svg, "-o", args.output],
                         capture_output=True, text=True)
    os.remove(sheet_svg)
    if res.returncode != 0:
        sys.exit("contact_sheet: rsvg-convert failed: " + res.stderr.strip())
    print("%s: %d cells, %d x %d px" % (args.output, len(cells), w, h))


if __name__ == "__main__":
    main()
