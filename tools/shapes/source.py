"""Reader of the stroke sources (tools/shapes/strokes/*.txt).

    # comment                      file-level settings apply to the shapes after them
    group Letter                   the shape group (tag)
    scale 1.1                      ShapeData.scale
    offset 0 -0.2                  ShapeData.offset, world units
    fit 8 6                        a shape larger than this (world units, strokes' centre
                                   lines) gets a smaller scale, so tall j or wide W still fit
    pointsStep 20                  trace point spacing, shape units
    pointsScale 30                 trace point radius, shape units
    shape t_upper_a A              a shape: its name, then the description a child sees
      M 0 -500 L -190 0            one stroke per line, SVG path syntax, in tracing order
      markers -90 -250, 95 -250    optional: marker positions (else placed along the strokes)
      pointer 2 0.1                optional: stroke 2 (1-based) gets pointerLocation 0.1

Coordinates are the letter's design space (x right, y down, baseline at 0 for letters and
digits); the builder moves every shape so the middle of its bounds is the origin.
"""

from dataclasses import dataclass, field

import svgpath


class SourceError(ValueError):
    pass


@dataclass
class Stroke:
    path: str
    segments: list
    dot: tuple
    line: int
    pointer: float = 0.0


@dataclass
class Shape:
    name: str
    description: str
    tag: str
    scale: float
    offset: tuple
    points_step: float
    points_scale: float
    fit: tuple
    file: str
    line: int
    strokes: list = field(default_factory=list)
    markers: list = None


def _floats(words, n, where):
    try:
        vals = [float(w) for w in words]
    except ValueError:
        raise SourceError("%s: expected %d numbers, got %r" % (where, n, " ".join(words)))
    if len(vals) != n:
        raise SourceError("%s: expected %d numbers, got %d" % (where, n, len(vals)))
    return vals


def read(path, rel_name):
    settings = {"group": None, "scale": 1.0, "offset": (0.0, 0.0), "pointsStep": 20.0,
                "pointsScale": 20.0, "fit": (8.0, 6.0)}
    shapes = []
    cur = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for no, raw in enumerate(lines, 1):
        where = "%s:%d" % (rel_name, no)
        text = raw.split("#", 1)[0].strip()
        if not text:
            continue
        indented = raw[:1] in (" ", "\t")
        words = text.split()
        key = words[0]
        if indented:
            if cur is None:
                raise SourceError("%s: indented line outside a shape" % where)
            if key[0] in "Mm":
                try:
                    segs, dot = svgpath.parse_stroke(text)
                except svgpath.PathError as e:
                    raise SourceError("%s: %s" % (where, e))
                cur.strokes.append(Stroke(text, segs, dot, no))
            elif key == "markers":
                cur.markers = []
                for pair in " ".join(words[1:]).split(","):
                    cur.markers.append(tuple(_floats(pair.split(), 2, where)))
            elif key == "pointer":
                idx, frac = _floats(words[1:], 2, where)
                if not (1 <= idx <= len(cur.strokes)) or not 0 <= frac <= 1:
                    raise SourceError("%s: pointer needs a stroke number written above and a "
                                      "fraction in [0, 1]" % where)
                cur.strokes[int(idx) - 1].pointer = frac
            else:
                raise SourceError("%s: unknown line %r (a stroke starts with M)" % (where, key))
            continue
        if key == "group":
            settings["group"] = words[1]
        elif key in ("scale", "pointsStep", "pointsScale"):
            settings[key] = _floats(words[1:], 1, where)[0]
        elif key == "offset":
            settings["offset"] = tuple(_floats(words[1:], 2, where))
        elif key == "fit":
            settings["fit"] = tuple(_floats(words[1:], 2, where))
        elif key == "shape":
            if len(words) < 3:
                raise SourceError("%s: shape needs a name and a description" % where)
            if settings["group"] is None:
                raise SourceError("%s: 'group' must come before the first shape" % where)
            cur = Shape(words[1], " ".join(words[2:]), settings["group"], settings["scale"],
                        settings["offset"], settings["pointsStep"], settings["pointsScale"],
                        settings["fit"], rel_name, no)
            shapes.append(cur)
        else:
            raise SourceError("%s: unknown setting %r" % (where, key))
    for s in shapes:
        if not s.strokes:
            raise SourceError("%s:%d: shape %s has no stroke" % (s.file, s.line, s.name))
    return shapes
