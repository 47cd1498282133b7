"""The kids of the feeding game: heads, arms (shirt and arms) and legs on one shared canvas,
plus face features (eye whites, pupils, mouths) on small canvases centred on their anchors.

A kid template picks one head, one arms part and one legs part, so the skin tone is part of
every file name: a template lists the parts of one tone and the kid always matches itself.
The face features are the same for every head (all faces share one layout), so any eyes, pupils
and mouth fit any head.

Section index
  1. Canvas, anchors and skin tones
  2. Hair styles (back hair, front hair)
  3. Heads
  4. Arms (the shirt with both arms and hands)
  5. Legs (shorts, trousers or skirt, with shoes)
  6. Face features
  7. The list of every kid file
"""

import math

import svgkit as k
from svgkit import (OUTLINE, WHITE, LINE as W, light, shade, mix, circle, ellipse, path, line, shaded_pts,
                    ellipse_points, pt, rrect_d, glint, tube)

# 1. Canvas ------------------------------------------------------------------------------------

WIDTH, HEIGHT = 260, 440        # 2.6 x 4.4 world units; the kid's origin is the canvas centre
CX = 130
HEAD_C = (130, 124)             # centre of the face
EYE_Y, EYE_DX = 134, 28         # eye line and half the distance between the eyes
MOUTH_Y = 174

# Face feature canvases, centred on the anchor they belong to.
EYES_W, EYES_H = 140, 72
MOUTH_W, MOUTH_H = 100, 64
ANCHORS = {"eyes": (CX, EYE_Y), "pupils": (CX, EYE_Y), "mouth": (CX, MOUTH_Y)}

SKINS = {
    "light": "#ffd9bf",
    "tan": "#f0b486",
    "brown": "#c4865a",
    "deep": "#8a5638",
}

HAIR = {"blond": "#f6c54a", "auburn": "#c7602f", "brown": "#7a4828", "black": "#4a3856"}


def skin_shade(s):
    return shade(s, 0.18)


# 2. Hair --------------------------------------------------------------------------------------

def _cap(fringe, top_r=(80, 80), temple_y=128):
    """Hair over the top of the head: an arc from temple to temple closed by a fringe line."""
    cx, cy = HEAD_C
    pts = []
    for j in range(9):
        a = 3.3 + (6.12 - 3.3) * j / 8.0
        pts.append((cx + top_r[0] * math.cos(a), cy - 6 + top_r[1] * math.sin(a)))
    return pts + fringe


def hair_short(colour):
    fringe = [(200, 112), (184, 96), (164, 100), (146, 88), (122, 96), (98, 90), (78, 104), (60, 116)]
    front = shaded_pts(_cap(fringe), colour, 0.9, W, k=0.14)
    tuft = line("M%s Q%s %s" % (pt((122, 46)), pt((134, 26)), pt((152, 32))), OUTLINE, 16) + \
        line("M%s Q%s %s" % (pt((122, 46)), pt((134, 26)), pt((152, 32))), colour, 6)
    return "", tuft + front


def hair_bob(colour, clip=k.PALETTE["pink"]):
    back = shaded_pts([(44, 120), (50, 64), (94, 30), (166, 30), (210, 64), (216, 120), (214, 176), (196, 194),
                       (170, 186), (90, 186), (64, 194), (46, 176)], colour, 0.9, W, k=0.16)
    fringe = [(204, 118), (200, 100), (60, 100), (56, 118)]
    front = shaded_pts(_cap(fringe, (82, 82)), colour, 0.9, W, k=0.1)
    bow = shaded_pts([(176, 70), (200, 56), (204, 84)], clip, 0.86, W, k=0.12) + circle(184, 72, 8, clip, OUTLINE, W * 0.8)
    return back, front + bow


def hair_pigtails(colour, tie=k.PALETTE["yellow"]):
    back = ""
    for s in (-1, 1):
        x = CX + s * 86
        back += shaded_pts(ellipse_points(x, 110, 32, 36, n=10), colour, 0.88, W)
        back += circle(CX + s * 66, 112, 9, tie, OUTLINE, W * 0.8)
    fringe = [(204, 122), (190, 96), (160, 86), (132, 92), (130, 60), (128, 92), (100, 86), (70, 96), (56, 122)]
    front = shaded_pts(_cap(fringe, (80, 80)), colour, 0.9, W, k=0.12)
    return back, front


def hair_braid(colour, tie=k.PALETTE["purple"]):
    back = shaded_pts([(48, 120), (56, 62), (100, 34), (160, 34), (204, 62), (212, 120), (200, 160), (60, 160)],
                      colour, 0.9, W, k=0.16)
    braid = ""
    for j in range(4):
        y = 176 + j * 26
        braid += shaded_pts(ellipse_points(196 - j * 2, y, 19 - j, 16, n=10), colour, 0.86, W)
    braid += circle(192, 280, 9, tie, OUTLINE, W * 0.8)
    braid += shaded_pts([(184, 286), (200, 286), (206, 306), (178, 306)], colour, 0.88, W, k=0.18)
    fringe = [(206, 124), (196, 100), (170, 88), (120, 100), (80, 96), (58, 118)]
    front = shaded_pts(_cap(fringe, (80, 80)), colour, 0.9, W, k=0.14)
    return back, braid + front


def hair_curly(colour):
    """An afro: a cloud of curls. Outlines first, fills over them, so only the silhouette shows."""
    cx, cy = HEAD_C
    puffs = [(x, y) for x, y in ellipse_points(cx, cy - 10, 82, 70, n=14, start=-200) if y < cy + 34]
    back = "".join(circle(x, y, 28, "none", OUTLINE, W * 2) for x, y in puffs)
    back += "".join(circle(x, y, 28, colour) for x, y in puffs)
    back += ellipse(cx, cy - 14, 82, 68, colour)
    back += "".join(line("M%s q%s" % (pt((x - 8, y + 4)), pt((10, -12))), light(colour, 0.22), 5)
                    for x, y in puffs[1:-1:2])
    front = "".join(circle(x, y, 20, "none", OUTLINE, W * 2) for x, y in ((76, 96), (102, 84), (130, 80), (158, 84), (184, 96)))
    front += "".join(circle(x, y, 20, colour) for x, y in ((76, 96), (102, 84), (130, 80), (158, 84), (184, 96)))
    front += glint(96, 80, 12, 6, -20, 0.35)
    return back, front


def hair_bun(colour, band=k.PALETTE["teal"]):
    bun = shaded_pts(ellipse_points(CX, 44, 34, 30, n=10), colour, 0.88, W)
    fringe = [(204, 118), (192, 96), (158, 90), (130, 98), (102, 90), (68, 96), (56, 118)]
    front = shaded_pts(_cap(fringe, (80, 80)), colour, 0.9, W, k=0.12)
    tie = path(rrect_d(CX - 24, 64, 48, 14, 7), band, OUTLINE, W * 0.8)
    return bun, front + tie


def patka(cloth=k.PALETTE["orange"]):
    """A patka: a cloth covering tied over the hair, with a rounded knot on top."""
    cx, cy = HEAD_C
    dome = [(52, 124), (54, 80), (84, 44), (130, 32), (176, 44), (206, 80), (208, 124), (190, 108), (130, 94), (70, 108)]
    knot = shaded_pts(ellipse_points(cx, 38, 30, 24, n=10), shade(cloth, 0.08), 0.88, W)
    folds = (line("M%s Q%s %s" % (pt((74, 96)), pt((130, 70)), pt((186, 96))), shade(cloth, 0.3), 5) +
             line("M%s Q%s %s" % (pt((86, 72)), pt((130, 52)), pt((174, 72))), shade(cloth, 0.3), 5))
    return "", knot + shaded_pts(dome, cloth, 0.9, W, k=0.14) + folds


# 3. Heads -------------------------------------------------------------------------------------

HEADS = [
    # (tone, style, hair colour or cloth)
    ("light", "short", HAIR["blond"]),
    ("light", "bob", HAIR["auburn"]),
    ("tan", "patka", k.PALETTE["orange"]),
    ("tan", "braid", HAIR["black"]),
    ("brown", "pigtails", HAIR["black"]),
    ("brown", "short", HAIR["black"]),
    ("deep", "curly", HAIR["black"]),
    ("deep", "bun", HAIR["brown"]),
]

STYLES = {"short": hair_short, "bob": hair_bob, "pigtails": hair_pigtails, "braid": hair_braid,
          "curly": hair_curly, "bun": hair_bun, "patka": lambda c: patka(c)}


def head(tone, style, colour):
    s = SKINS[tone]
    cx, cy = HEAD_C
    back, front = STYLES[style](colour)
    ears = "".join(shaded_pts(ellipse_points(cx + side * 70, 136, 15, 18, n=10), s, 0.88, W) +
                   ellipse(cx + side * 70, 137, 6, 9, skin_shade(s)) for side in (-1, 1))
    face_pts = ellipse_points(cx, cy, 72, 70, n=16, wobble=lambda j: 1.0 + (0.03 if j in (5, 11) else 0.0))
    face = shaded_pts(face_pts, s, 0.92, W)
    blush = k.cheeks(cx, 160, 44, 11, opacity=0.45)
    nose = line("M%s Q%s %s" % (pt((cx - 6, 154)), pt((cx, 160)), pt((cx + 6, 154))), skin_shade(s), 5)
    brow_col = mix(colour if style != "patka" else HAIR["black"], OUTLINE, 0.45)
    brows = "".join(line("M%s Q%s %s" % (pt((cx + side * EYE_DX - 13, 108)), pt((cx + side * EYE_DX, 102)),
                                         pt((cx + side * EYE_DX + 13, 108))), brow_col, 5) for side in (-1, 1))
    sheen = glint(98, 62, 16, 7, -28, 0.4) if style != "curly" else ""
    return back + ears + face + blush + nose + brows + front + sheen


def head_files():
    out = {}
    seen = {}
    for tone, style, colour in HEADS:
        n = seen.get(tone, 0)
        seen[tone] = n + 1
        out["head_%s_%d" % (tone, n)] = head(tone, style, colour)
    return out


# 4. Arms --------------------------------------------------------------------------------------

_P = k.PALETTE
# Per kind, one (main, trim) pair per skin tone (in SKINS order), so kids of different tones in
# the same kind of shirt still wear different colours. For stripes the trim is the stripe colour.
SHIRTS = [
    ("tee", [(_P["red"], _P["yellow"]), (_P["purple"], _P["yellow"]), (_P["orange"], WHITE), (_P["teal"], _P["yellow"])]),
    ("stripes", [(_P["sky"], _P["blue"]), (_P["lime"], _P["green"]), (_P["yellow"], _P["orange"]),
                 (_P["pink"], "#e0559a")]),
    ("kurta", [(_P["green"], _P["yellow"]), (_P["sky"], _P["yellow"]), (_P["pink"], _P["yellow"]),
               (_P["orange"], "#ffe8a0")]),
]


def _hand(x, y, s):
    return shaded_pts(ellipse_points(x, y, 15, 15, n=10), s, 0.88, W)


def _torso(kind, main, trim):
    out = []
    torso = [(CX - 50, 204), (CX, 196), (CX + 50, 204), (CX + 60, 250), (CX + 62, 322), (CX, 328), (CX - 62, 322),
             (CX - 60, 250)]
    if kind == "kurta":
        torso = [(CX - 50, 204), (CX, 196), (CX + 50, 204), (CX + 62, 260), (CX + 70, 340), (CX, 346),
                 (CX - 70, 340), (CX - 62, 260)]
    out.append(shaded_pts(torso, main, 0.9, W, k=0.12))
    if kind == "tee":
        out.append(path("M%s Q%s %s" % (pt((CX - 22, 200)), pt((CX, 222)), pt((CX + 22, 200))), trim, OUTLINE, W * 0.8))
        out.append(path(k.poly_d(k.star_points(CX, 272, 22, 10)), trim, OUTLINE, W * 0.7))
    elif kind == "stripes":
        for y in (236, 264, 292):
            out.append(line("M%s L%s" % (pt((CX - 56, y)), pt((CX + 56, y))), trim, 8))
        out.append(path("M%s Q%s %s" % (pt((CX - 22, 200)), pt((CX, 220)), pt((CX + 22, 200))), WHITE, OUTLINE, W * 0.8))
    else:
        out.append(line("M%s L%s" % (pt((CX, 204)), pt((CX, 250))), OUTLINE, W * 0.7))
        for y in (216, 232):
            out.append(circle(CX + 8, y, 4, trim, OUTLINE, 3))
        out.append(line("M%s L%s" % (pt((CX - 66, 326)), pt((CX + 66, 326))), trim, 8))
    return "".join(out)


def arms(tone, shirt):
    """The shirt with both arms hanging in front of it and the hands at hip height."""
    kind, main, trim = shirt
    s = SKINS[tone]
    out = [path(rrect_d(CX - 16, 180, 32, 34, 12), skin_shade(s), OUTLINE, W), _torso(kind, main, trim)]
    for side in (-1, 1):
        sh = (CX + side * 50, 216)
        el = (CX + side * 68, 258)
        hd = (CX + side * 74, 298)
        if kind == "tee":
            out.append(tube(sh, el, hd, 26, 22, s, 0.88, W))
            sleeve = [(CX + side * 34, 204), (CX + side * 66, 210), (CX + side * 84, 246), (CX + side * 62, 256),
                      (CX + side * 46, 240)]
            out.append(shaded_pts(sleeve, main, 0.9, W, k=0.14))
        else:
            out.append(tube(sh, el, hd, 32, 26, main, 0.88, W))
            if kind == "stripes":
                for t in (0.42, 0.68):
                    y = 216 + (298 - 216) * t
                    x = CX + side * (50 + 26 * t)
                    out.append(line("M%s L%s" % (pt((x - 12, y - 1)), pt((x + 12, y + 1))), trim, 6))
            cuff = WHITE if kind == "stripes" else trim
            out.append(ellipse(CX + side * 74, 290, 17, 8, cuff, OUTLINE, W * 0.8, rotate=side * -8))
        out.append(_hand(hd[0], hd[1] + 8, s))
    return "".join(out)


def arms_files():
    out = {}
    for t, tone in enumerate(SKINS):
        for n, (kind, colours) in enumerate(SHIRTS):
            out["arms_%s_%d" % (tone, n)] = arms(tone, (kind,) + colours[t])
    return out


# 5. Legs --------------------------------------------------------------------------------------

# Per kind, one (main, shoe) pair per skin tone, as for the shirts.
BOTTOMS = [
    ("shorts", [(_P["blue"], _P["red"]), (_P["teal"], _P["yellow"]), (_P["purple"], _P["orange"]),
                ("#5a6fbf", _P["red"])]),
    ("trousers", [("#5a6fbf", _P["orange"]), ("#8a6a4a", _P["sky"]), (_P["blue"], _P["pink"]),
                  ("#6a5acd", _P["lime"])]),
    ("skirt", [(_P["pink"], _P["purple"]), (_P["purple"], _P["pink"]), (_P["coral"], _P["sky"]),
               (_P["yellow"], _P["red"])]),
]


def _shoe(x, colour):
    return (shaded_pts([(x - 26, 426), (x - 22, 404), (x + 6, 400), (x + 26, 412), (x + 30, 428)], colour, 0.88, W, k=0.16) +
            line("M%s L%s" % (pt((x - 24, 422)), pt((x + 28, 422))), WHITE, 5))


def legs(tone, bottom):
    kind, main, shoe = bottom
    s = SKINS[tone]
    out = []
    for side in (-1, 1):
        x = CX + side * 26
        leg_col = s if kind != "trousers" else main
        if kind == "skirt":
            leg_col = light(shoe, 0.55)    # tights that go with the shoes
        out.append(path(rrect_d(x - 16, 310, 32, 104, 14), leg_col, OUTLINE, W))
        out.append(path(rrect_d(x - 8, 324, 6, 80, 3), light(leg_col, 0.25)))
    for side in (-1, 1):
        out.append(_shoe(CX + side * 28 + side * 4, shoe))
    if kind == "shorts":
        out.append(shaded_pts([(CX - 62, 310), (CX + 62, 310), (CX + 64, 362), (CX + 8, 366), (CX, 346),
                               (CX - 8, 366), (CX - 64, 362)], main, 0.9, W, k=0.08))
    elif kind == "trousers":
        out.append(shaded_pts([(CX - 60, 310), (CX + 60, 310), (CX + 56, 346), (CX, 340), (CX - 56, 346)],
                              main, 0.9, W, k=0.1))
        for side in (-1, 1):
            out.append(line("M%s L%s" % (pt((CX + side * 26, 350)), pt((CX + side * 26, 396))), shade(main, 0.3), 4))
    else:
        out.append(shaded_pts([(CX - 58, 306), (CX + 58, 306), (CX + 84, 366), (CX, 374), (CX - 84, 366)],
                              main, 0.9, W, k=0.1))
        for x, y in ((CX - 40, 350), (CX, 356), (CX + 40, 350)):
            out.append(circle(x, y, 6, WHITE, None))
    return "".join(out)


def legs_files():
    out = {}
    for t, tone in enumerate(SKINS):
        for n, (kind, colours) in enumerate(BOTTOMS):
            out["legs_%s_%d" % (tone, n)] = legs(tone, (kind,) + colours[t])
    return out


# 6. Face features (own canvases, centred on their anchor) -------------------------------------

EYE_SHAPES = [(19, 22, 0), (19, 25, 0), (19, 22, 2)]   # rx, ry, lashes
PUPILS = ["#3a2a1e", "#2a2234", "#4a6a3a"]


def _eye_centres():
    return [(EYES_W / 2.0 - EYE_DX, EYES_H / 2.0, -1), (EYES_W / 2.0 + EYE_DX, EYES_H / 2.0, 1)]


def eyes(i):
    rx, ry, lashes = EYE_SHAPES[i]
    out = []
    for x, y, side in _eye_centres():
        for j in range(lashes):
            ax = x + side * (rx * 0.55 + j * 7)
            out.append(line("M%s L%s" % (pt((ax, y - ry * 0.82 + j * 5)), pt((ax + side * 8, y - ry - 8 + j * 6))),
                            OUTLINE, W * 0.75))
        out.append(ellipse(x, y, rx, ry, WHITE, OUTLINE, W))
    return "".join(out)


def eyes_closed():
    return "".join(k.closed_eye(x, y + 2, 15, W) for x, y, _ in _eye_centres())


def pupils(i):
    out = []
    for x, y, _ in _eye_centres():
        out.append(circle(x, y + 2, 11, PUPILS[i]))
        if i == 2:
            out.append(circle(x, y + 2, 6.5, "#231b2c"))
        out.append(circle(x - 3.8, y - 2, 4, WHITE))
        out.append(circle(x + 4.2, y + 6.2, 1.7, WHITE))
    return "".join(out)


def mouth_neutral(i):
    cx, cy = MOUTH_W / 2.0, MOUTH_H / 2.0
    if i == 0:
        return k.mouth_smile(cx, cy - 4, 30, W, depth=0.34, cheeks=False)
    if i == 1:
        return line("M%s Q%s %s" % (pt((cx - 12, cy)), pt((cx, cy + 4)), pt((cx + 12, cy))), OUTLINE, W * 1.05)
    return k.mouth_smile(cx, cy - 6, 40, W, depth=0.22, cheeks=False)


def mouth_smile(i):
    cx, cy = MOUTH_W / 2.0, MOUTH_H / 2.0
    if i == 0:
        return k.mouth_open(cx, cy - 12, 52, 26, W)
    if i == 1:
        return k.mouth_open(cx, cy - 12, 56, 24, W, tongue=False, teeth=2, curve=0.05)
    return k.mouth_open(cx, cy - 14, 62, 30, W)


# 7. Every kid file ----------------------------------------------------------------------------

def files():
    """{name: (width, height, body)} for everything under content/art/kids/."""
    out = {}
    for group in (head_files(), arms_files(), legs_files()):
        for name, body in group.items():
            out[name] = (WIDTH, HEIGHT, body)
    for i in range(len(EYE_SHAPES)):
        out["eyes_%d" % i] = (EYES_W, EYES_H, eyes(i))
        out["pupils_%d" % i] = (EYES_W, EYES_H, pupils(i))
        out["mouth_neutral_%d" % i] = (MOUTH_W, MOUTH_H, mouth_neutral(i))
        out["mouth_smile_%d" % i] = (MOUTH_W, MOUTH_H, mouth_smile(i))
    out["eyes_closed_0"] = (EYES_W, EYES_H, eyes_closed())
    return out


def feature(name, body, w, h):
    """A feature fragment moved from its own canvas onto the kid canvas at its anchor."""
    ax, ay = ANCHORS[name]
    return k.group([body], "translate(%s %s)" % (k.f(ax - w / 2.0), k.f(ay - h / 2.0)))


def composite(head_name, arms_name, legs_name, eyes_i=0, pupils_i=0, mouth="mouth_neutral_0"):
    fl = files()
    parts = [fl[legs_name][2], fl[arms_name][2], fl[head_name][2],
             feature("eyes", fl["eyes_%d" % eyes_i][2], EYES_W, EYES_H),
             feature("pupils", fl["pupils_%d" % pupils_i][2], EYES_W, EYES_H),
             feature("mouth", fl[mouth][2], MOUTH_W, MOUTH_H)]
    return "".join(parts)
