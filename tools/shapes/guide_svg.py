"""Guide pictures and picker icons drawn from a shape's strokes: thick round strokes with a
soft halo, an outline, the body and a shine, all centred on the shape-space origin."""

import math

import palette


def _n(v):
    v = round(v, 1)
    return ("%d" % v) if v == int(v) else ("%.1f" % v)


def stroke_path(segments):
    p0 = segments[0][0]
    d = ["M %s %s" % (_n(p0[0]), _n(p0[1]))]
    for _, c1, c2, p in segments:
        d.append("C %s %s %s %s %s %s" % tuple(_n(v) for v in (*c1, *c2, *p)))
    return " ".join(d)


def half_extent(samples, width):
    """Half size of a square viewBox centred on 0, 0 that holds every sample with its pen."""
    m = max(max(abs(x), abs(y)) for x, y in samples)
    return int(math.ceil((m + width / 2 + 0.3 * width) / 10.0) * 10)


def _layers(paths, dots, width, halo):
    layers = []
    if halo:
        layers.append((palette.GUIDE_HALO, width + 26, ' stroke-opacity="0.22"', ""))
    layers.append((palette.GUIDE_OUTLINE, width + 12, "", ""))
    layers.append((palette.GUIDE_BODY, width, "", ""))
    shine = ' transform="translate(%s %s)"' % (_n(-0.08 * width), _n(-0.1 * width))
    layers.append((palette.GUIDE_SHINE, 0.28 * width, ' stroke-opacity="0.9"', shine))
    out = []
    for colour, w, extra, transform in layers:
        out.append('  <g fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                   'stroke-linejoin="round"%s%s>' % (colour, _n(w), extra, transform))
        for d in paths:
            out.append('    <path d="%s"/>' % d)
        out.append("  </g>")
        if dots:
            opacity = extra.replace("stroke-opacity", "fill-opacity")
            out.append('  <g fill="%s" stroke="none"%s%s>' % (colour, opacity, transform))
            for x, y in dots:
                out.append('    <circle cx="%s" cy="%s" r="%s"/>' % (_n(x), _n(y), _n(w / 2)))
            out.append("  </g>")
    return out


def picture(strokes, half, width, pixel_size=None, halo=True, comment=""):
    """strokes: list of (segments, dot). The viewBox is -half..half on both axes; the picture's
    size is 2 * half user units (its world size at 100 units per world unit) unless pixel_size
    is given (icons, sized in UI pixels)."""
    paths = [stroke_path(segs) for segs, dot in strokes if segs]
    dots = [dot for segs, dot in strokes if not segs]
    size = _n(pixel_size) if pixel_size else _n(2 * half)
    head = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="%d %d %d %d" width="%s" height="%s">'
            % (-half, -half, 2 * half, 2 * half, size, size)]
    if comment:
        head.append("  <!-- %s -->" % comment)
    return "\n".join(head + _layers(paths, dots, width, halo) + ["</svg>", ""])
