"""Writes the shapes asset: the game's field names in the types' order, one anchor per line,
fields left out where they hold the type's default (bezierSteps, cpStyle, a flat
scaleCurve, iconOffset, iconSize)."""

import json


def _num(v):
    v = round(float(v), 2)
    if v == int(v):
        return str(int(v))
    return repr(v)


def _vec(v):
    return "[" + ", ".join(_num(c) for c in v) + "]"


def _point(p):
    return ('{ "position": %s, "relativeLeftCP": %s, "relativeRightCP": %s }'
            % (_vec(p["position"]), _vec(p["relativeLeftCP"]), _vec(p["relativeRightCP"])))


def _spline(sp, ind):
    lines = [ind + "{", ind + '  "points": [']
    pts = [ind + "    " + _point(p) for p in sp["points"]]
    lines.append(",\n".join(pts))
    lines.append(ind + "  ],")
    lines.append(ind + '  "pointsStep": %s, "pointsScale": %s, "pointerLocation": %s'
                 % (_num(sp["pointsStep"]), _num(sp["pointsScale"]), _num(sp["pointerLocation"])))
    if "scaleCurve" in sp:
        lines[-1] += ","
        lines.append(ind + '  "scaleCurve": ' + json.dumps(sp["scaleCurve"]))
    lines.append(ind + "}")
    return "\n".join(lines)


def _shape(s):
    ind = "    "
    head = [ind + "{",
            ind + '  "tag": %s, "shapeName": %s, "description": %s,'
            % (json.dumps(s["tag"]), json.dumps(s["shapeName"]), json.dumps(s["description"])),
            ind + '  "bgImage": %s,' % json.dumps(s["bgImage"]),
            ind + '  "icon": %s,' % json.dumps(s["icon"]),
            ind + '  "scale": %s, "offset": %s,' % (_num(s["scale"]), _vec(s["offset"])),
            ind + '  "splines": [']
    head.append(",\n".join(_spline(sp, ind + "    ") for sp in s["splines"]))
    head.append(ind + "  ],")
    head.append(ind + '  "markerPoints": [' + ", ".join(_vec(m) for m in s["markerPoints"]) + "]")
    head.append(ind + "}")
    return "\n".join(head)


def write(path, shapes, header):
    text = ["// " + line for line in header]
    text.append("{")
    text.append('  "shapesData": [')
    text.append(",\n".join(_shape(s) for s in shapes))
    text.append("  ]")
    text.append("}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(text) + "\n")
