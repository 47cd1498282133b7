"""The feeding game's foods, the speech bubble, the table and the soft shadow.

Every food has the same 160 x 160 canvas (1.6 world units), horizontally centred, with its lowest
point on the baseline y = 150 so one shadow offset fits all of them on the table.

Section index
  1. Canvas and colours
  2. Fruit: lemon, strawberry, apple, pear, watermelon, grapes, bananas
  3. Vegetables: potatoes, corn, onion, red_pepper, mushroom, eggplant, chilli, carrot
  4. Dishes: lentals_pot, egg, rice_bowl, roti
  5. Speech bubble, table, shadow
  6. The list of every food file
"""

import math

import svgkit as k
from svgkit import (OUTLINE, WHITE, LINE as W, light, shade, mix, circle, ellipse, path, line, shaded,
                    shaded_pts, smooth_closed, smooth_open, ellipse_points, mirror_pts, rotate_pts, pt,
                    rrect_d, glint, tube, poly_d)

# 1. Canvas ------------------------------------------------------------------------------------

SIZE = 160
CX = 80
BASE = 150

LEAF = "#5cc45a"
STEM = "#8a5a36"
YELLOW = "#ffd93d"
RED = "#ff5757"


def leaf(x, y, length, angle, colour=LEAF, wide=0.42):
    """A leaf from its stalk end (x, y) pointing along `angle` degrees, with a centre vein."""
    pts = [(x, y), (x + length * 0.35, y - length * wide * 0.5), (x + length, y),
           (x + length * 0.45, y + length * wide * 0.45)]
    pts = rotate_pts(pts, angle, x, y)
    vein_end = rotate_pts([(x + length * 0.78, y)], angle, x, y)[0]
    return (shaded_pts(pts, colour, 0.86, W, k=0.2) +
            line("M%s L%s" % (pt((x, y)), pt(vein_end)), shade(colour, 0.35), 4))


def stalk(x0, y0, x1, y1, bend=6, colour=STEM):
    d = "M%s Q%s %s" % (pt((x0, y0)), pt(((x0 + x1) / 2 + bend, (y0 + y1) / 2)), pt((x1, y1)))
    return line(d, OUTLINE, 15) + line(d, colour, 7)


# 2. Fruit -------------------------------------------------------------------------------------

def lemon():
    # The pointed ends are part of the outline: two small nubs pulled out of the oval.
    pts = [(16, 100), (26, 92), (40, 70), (66, 56), (94, 56), (120, 70), (134, 92), (144, 100), (134, 108),
           (120, 128), (94, 142), (66, 142), (40, 128), (26, 108)]
    out = [shaded_pts(pts, YELLOW, 0.9, W, k=0.15), glint(60, 78, 14, 7, -20)]
    for x, y in ((70, 108), (96, 96), (104, 122), (60, 124)):
        out.append(circle(x, y, 2.5, shade(YELLOW, 0.25)))
    out.append(leaf(100, 58, 34, -40))
    return k.group(out, "rotate(-14 80 100)")


def strawberry():
    body = [(CX, BASE), (44, 118), (26, 78), (38, 52), (CX, 46), (122, 52), (134, 78), (116, 118)]
    out = [shaded_pts(body, RED, 0.9, W, k=0.16), glint(50, 74, 12, 7, -40)]
    for x, y in ((58, 72), (80, 68), (102, 72), (48, 96), (70, 92), (92, 92), (112, 96), (62, 114), (84, 116),
                 (102, 112), (76, 134)):
        out.append(ellipse(x, y, 3, 4.5, YELLOW))
    leaves = [(42, 54), (52, 44), (60, 60), (70, 44), (CX, 62), (90, 44), (100, 60), (108, 44), (118, 54), (100, 40), (60, 40)]
    out.append(shaded_pts(leaves, LEAF, 0.88, W, k=0.1))
    out.append(stalk(CX, 42, CX + 6, 14, 4, "#4fa64a"))
    return "".join(out)


def apple():
    body = [(CX, 48), (104, 36), (134, 58), (140, 96), (126, 134), (100, BASE), (CX, 144), (60, BASE), (34, 134),
            (20, 96), (26, 58), (56, 36)]
    out = [shaded_pts(body, "#ff4f5e", 0.9, W, k=0.15), glint(48, 70, 14, 9, -35)]
    out.append(stalk(CX, 52, CX + 8, 16, -4))
    out.append(leaf(CX + 8, 30, 40, -20))
    return "".join(out)


def pear():
    body = [(CX, 36), (98, 44), (104, 72), (128, 104), (124, 138), (CX, BASE), (36, 138), (32, 104), (56, 72),
            (62, 44)]
    c = "#b6dd4e"
    out = [shaded_pts(body, c, 0.9, W, k=0.16), glint(60, 96, 10, 16, -20)]
    out.append(ellipse(104, 118, 10, 8, "#ff9f7a", opacity=0.5))
    out.append(stalk(CX, 40, CX + 4, 12, 6))
    out.append(leaf(CX + 4, 24, 34, -10))
    return "".join(out)


def watermelon():
    # A thick slice: a wedge seen from the front, rind along the round bottom.
    cx, cy, r = CX, 54, 88
    a0, a1 = math.radians(33), math.radians(147)
    def arc_pts(rad, n=9):
        return [(cx + rad * math.cos(a0 + (a1 - a0) * j / (n - 1)), cy + rad * math.sin(a0 + (a1 - a0) * j / (n - 1)))
                for j in range(n)]
    outer = arc_pts(r)
    tip = (cx, cy + 6)
    rind = [tip] + outer
    out = [path(poly_d([tip] + outer), "#3aa54a", OUTLINE, W)]
    inner = arc_pts(r - 14)
    out.append(path(poly_d([tip] + inner), "#c8f27a"))
    flesh = arc_pts(r - 22)
    out.append(shaded(poly_d([(cx, cy + 14)] + flesh), "#ff5f72", (cx - 10, cy + 30), 0.92, W, outline=False))
    out.append(path(poly_d([tip] + outer), "none", OUTLINE, W))
    for x, y in ((58, 96), (80, 104), (102, 96), (68, 120), (92, 120), (80, 82)):
        out.append(ellipse(x, y, 3.5, 6, "#3b2a3a", rotate=(x - CX) * 0.8))
    out.append(glint(56, 86, 12, 5, 30, 0.45))
    return "".join(out)


def grapes():
    c = "#a262e0"
    out = [leaf(CX + 2, 30, 40, -30, LEAF), stalk(CX, 44, CX + 2, 18, 4)]
    rows = [(CX - 34, 56), (CX, 54), (CX + 34, 56), (CX - 50, 84), (CX - 17, 84), (CX + 17, 84), (CX + 50, 84),
            (CX - 34, 110), (CX, 112), (CX + 34, 110), (CX - 17, 134), (CX + 17, 134)]
    for x, y in rows:
        out.append(shaded_pts(ellipse_points(x, y, 18, 17, n=10), c, 0.86, W))
        out.append(circle(x - 6, y - 6, 4, WHITE, opacity=0.6))
    return "".join(out)


def bananas():
    c = "#ffd84d"
    out = []
    crescent = [(44, 28), (28, 74), (50, 118), (96, 136), (132, 126), (128, 116), (94, 118), (66, 100), (54, 68),
                (58, 28)]
    for ang in (-22, 0, 20):
        pts = rotate_pts(crescent, ang, 50, 30)
        out.append(shaded_pts(pts, c, 0.9, W, k=0.16))
        tip = rotate_pts([(130, 121)], ang, 50, 30)[0]
        out.append(circle(tip[0], tip[1], 5, "#6b4a2a"))
        out.append(line(smooth_open(rotate_pts([(46, 48), (44, 84), (64, 112), (98, 126)], ang, 50, 30)),
                        shade(c, 0.2), 4))
    out.append(path(rrect_d(40, 14, 18, 24, 6), "#8fbf4a", OUTLINE, W))
    return k.group(out, "translate(80 84) scale(0.86) translate(-84 -80)")


# 3. Vegetables --------------------------------------------------------------------------------

def potatoes():
    c = "#d9a86a"
    out = []
    for cx, cy, rx, ry, rot in ((52, 112, 40, 30, -15), (110, 116, 38, 30, 12), (80, 80, 42, 32, 5)):
        pts = rotate_pts(ellipse_points(cx, cy, rx, ry, n=10, wobble=lambda j: 1.0 + 0.05 * ((j * 7) % 3 - 1)), rot, cx, cy)
        out.append(shaded_pts(pts, c, 0.88, W))
        for dx, dy in ((-14, -6), (10, 4), (-2, 12)):
            out.append(line("M%s q%s" % (pt((cx + dx, cy + dy)), pt((5, -2))), shade(c, 0.4), 4))
        out.append(glint(cx - rx * 0.4, cy - ry * 0.45, 8, 4, rot - 20, 0.5))
    return "".join(out)


def corn():
    kern = "#ffd23f"
    cob = rotate_pts([(CX, 16), (106, 40), (112, 90), (100, 130), (CX, 146), (60, 130), (48, 90), (54, 40)], 0, CX, 80)
    out = [shaded_pts(cob, kern, 0.92, W, k=0.16)]
    for row in range(8):
        y = 36 + row * 14
        half = 24 + 6 * math.sin(math.pi * (row + 0.5) / 8.0)
        n = 4
        for j in range(n):
            x = CX - half + (2 * half) * (j + 0.5) / n
            out.append(ellipse(x, y, 5.5, 5, light(kern, 0.35)))
    husk_l = [(CX - 4, BASE), (34, 126), (22, 80), (34, 64), (52, 104), (CX, 128)]
    husk_r = mirror_pts(husk_l, CX)
    out.append(shaded_pts(husk_l, LEAF, 0.88, W, k=0.14))
    out.append(shaded_pts(husk_r, shade(LEAF, 0.05), 0.88, W, k=0.14))
    return k.group(out, "rotate(-14 80 90)")


def onion():
    c = "#c05ab8"
    body = [(CX, 40), (100, 62), (128, 96), (118, 132), (CX, 146), (42, 132), (32, 96), (60, 62)]
    out = [stalk(CX, 46, CX + 4, 10, -6, "#6cc15c")]
    out.append(shaded_pts(body, c, 0.9, W, k=0.16))
    for sx in (-1, 1):
        out.append(line("M%s Q%s %s" % (pt((CX + sx * 6, 48)), pt((CX + sx * 40, 90)), pt((CX + sx * 14, 142))),
                        light(c, 0.3), 4))
    out.append(glint(56, 84, 9, 14, -20))
    for dx in (-8, 0, 8):
        out.append(line("M%s L%s" % (pt((CX, 144)), pt((CX + dx, BASE + 2))), "#e8d3b0", 4))
    return "".join(out)


def red_pepper():
    c = "#ff4b4b"
    body = [(CX, 44), (112, 40), (134, 68), (132, 110), (118, 142), (98, 136), (CX, BASE), (62, 136), (42, 142),
            (28, 110), (26, 68), (48, 40)]
    out = [shaded_pts(body, c, 0.9, W, k=0.15)]
    out.append(line("M%s Q%s %s" % (pt((CX - 2, 56)), pt((CX - 8, 100)), pt((CX, 140))), shade(c, 0.3), 5))
    out.append(glint(48, 74, 8, 18, -10))
    cap = [(56, 46), (CX, 34), (104, 46), (CX, 56)]
    out.append(shaded_pts(cap, "#4fb64a", 0.88, W, k=0.15))
    out.append(tube((CX, 40), (CX + 2, 24), (CX + 14, 12), 14, 12, "#4fb64a", 0.88, W))
    return "".join(out)


def mushroom():
    cap_c = "#ff5a5a"
    stem = [(58, 96), (102, 96), (108, 140), (CX, BASE), (52, 140)]
    out = [shaded_pts(stem, "#fff1dc", 0.9, W, k=0.2)]
    cap = [(14, 100), (22, 60), (52, 28), (CX, 20), (108, 28), (138, 60), (146, 100), (CX, 108)]
    out.append(shaded_pts(cap, cap_c, 0.9, W, k=0.16))
    for x, y, r in ((50, 56, 10), (88, 42, 8), (114, 70, 11), (72, 80, 7), (34, 86, 6), (124, 96, 5)):
        out.append(ellipse(x, y, r, r * 0.85, WHITE))
    out.append(glint(44, 40, 12, 5, -30, 0.45))
    return "".join(out)


def eggplant():
    c = "#8a4fd6"
    body = rotate_pts([(60, 52), (98, 50), (118, 80), (134, 118), (118, 146), (80, 146), (48, 124), (40, 88)],
                      0, CX, 90)
    out = [shaded_pts(body, c, 0.9, W, k=0.16), glint(56, 84, 8, 18, 20)]
    cap = [(46, 56), (60, 40), (CX, 34), (104, 44), (112, 62), (92, 56), (CX, 66), (64, 58)]
    out.append(shaded_pts(cap, "#4fb64a", 0.88, W, k=0.12))
    out.append(tube((CX, 40), (CX - 4, 22), (CX - 18, 12), 14, 11, "#4fb64a", 0.88, W))
    return k.group(out, "rotate(-18 80 96)")


def chilli():
    c = "#4fcf4a"
    pts = [(44, 40), (58, 36), (66, 66), (86, 110), (122, 136), (140, 146), (118, 148), (78, 132), (50, 96),
           (40, 60)]
    out = [shaded_pts(pts, c, 0.9, W, k=0.16)]
    out.append(line(smooth_open([(52, 54), (62, 92), (88, 124)]), light(c, 0.4), 5))
    out.append(shaded_pts([(38, 42), (52, 30), (66, 40), (52, 46)], "#3a9a3e", 0.88, W, k=0.15))
    out.append(stalk(52, 34, 40, 12, -6, "#3a9a3e"))
    return k.group(out, "translate(-4 0)")


def carrot():
    c = "#ff8a2a"
    body = [(50, 52), (CX, 44), (112, 52), (104, 90), (88, 132), (CX, BASE), (72, 132), (56, 90)]
    out = []
    for ang, ln in ((-32, 30), (0, 36), (32, 30)):
        p = rotate_pts([(CX, 50), (CX, 50 - ln)], ang, CX, 50)
        out.append(tube(p[0], ((p[0][0] + p[1][0]) / 2, (p[0][1] + p[1][1]) / 2), p[1], 16, 14, LEAF, 0.88, W))
    out.append(shaded_pts(body, c, 0.9, W, k=0.16))
    for y, s in ((74, 1), (98, -1), (120, 1)):
        x = CX + s * 14
        out.append(line("M%s L%s" % (pt((x - 10 * s, y)), pt((x + 4 * s, y + 3))), shade(c, 0.35), 4))
    out.append(glint(64, 70, 6, 14, 15))
    return "".join(out)


# 4. Dishes ------------------------------------------------------------------------------------

def lentals_pot():
    """A pot of golden dal with a wisp of steam."""
    metal = "#b9c6dc"
    dal = "#ffb534"
    out = []
    for x in (CX - 18, CX + 14):
        out.append(line(smooth_open([(x, 46), (x - 8, 36), (x + 4, 24), (x - 4, 14)]), WHITE, 7, 0.9))
    for s in (-1, 1):
        out.append(path(rrect_d(CX + s * 58 - 12, 74, 24, 16, 8), shade(metal, 0.15), OUTLINE, W))
    body = [(26, 66), (134, 66), (130, 112), (112, 140), (CX, 148), (48, 140), (30, 112)]
    out.append(shaded_pts(body, metal, 0.9, W, k=0.12))
    out.append(ellipse(CX, 66, 56, 15, shade(metal, 0.2), OUTLINE, W))
    out.append(ellipse(CX, 68, 48, 10, dal))
    for x, y in ((60, 66), (78, 70), (96, 65), (108, 70), (70, 72), (88, 64)):
        out.append(circle(x, y, 2.4, mix(dal, "#c0611a", 0.5)))
    out.append(ellipse(CX - 10, 65, 6, 3, "#6fc15c"))           # a coriander leaf
    out.append(line("M%s Q%s %s" % (pt((34, 96)), pt((CX, 118)), pt((126, 96))), light(metal, 0.5), 6))
    out.append(glint(42, 100, 6, 14, 20, 0.5))
    return "".join(out)


def egg():
    pts = [(CX, 26), (108, 46), (124, 92), (114, 132), (CX, BASE), (46, 132), (36, 92), (52, 46)]
    return shaded_pts(pts, "#fff4e0", 0.9, W, k=0.17) + glint(60, 64, 9, 18, 20, 0.8) + \
        ellipse(104, 112, 8, 12, "#ffe2b8", opacity=0.6, rotate=-20)


def rice_bowl():
    bowl_c = "#4a9bf0"
    out = []
    # a heap of rice with a bumpy top, outlines first and fills over them so only the rim shows
    bumps = [(34, 80, 16), (50, 62, 18), (70, 50, 19), (92, 50, 19), (112, 62, 18), (126, 80, 16), (80, 70, 30)]
    out += [circle(x, y, r, "none", OUTLINE, W * 2) for x, y, r in bumps]
    out += [circle(x, y, r, WHITE) for x, y, r in bumps]
    for x, y in ((54, 60), (76, 46), (100, 54), (66, 74), (92, 72), (118, 76), (40, 78)):
        out.append(line("M%s q%s" % (pt((x - 4, y)), pt((7, -3))), "#d3dbe8", 4))
    bowl = [(14, 84), (146, 84), (136, 118), (110, 142), (CX, 146), (50, 142), (24, 118)]
    out.append(shaded_pts(bowl, bowl_c, 0.9, W, k=0.12))
    out.append(path(rrect_d(54, 140, 52, 12, 6), shade(bowl_c, 0.2), OUTLINE, W))
    out.append(line("M%s Q%s %s" % (pt((28, 100)), pt((CX, 120)), pt((132, 100))), WHITE, 5, 0.8))
    for x in (46, 80, 114):
        out.append(circle(x, 118 if x != 80 else 126, 5, YELLOW))
    return "".join(out)


def roti():
    """Two roti on a little plate, the top one showing its toasted spots."""
    c = "#f2c27e"
    out = [ellipse(CX, 126, 70, 22, "#e8eef7", OUTLINE, W), ellipse(CX, 122, 52, 13, "#f7faff")]
    out.append(ellipse(CX + 6, 114, 56, 22, shade(c, 0.14), OUTLINE, W))
    out.append(ellipse(CX - 2, 104, 58, 24, c, OUTLINE, W))
    for x, y, r in ((58, 98, 7), (92, 96, 5), (102, 108, 8), (72, 110, 5), (84, 100, 4), (48, 108, 4)):
        out.append(ellipse(x, y, r * 1.4, r * 0.7, "#b8743c", opacity=0.8))
    out.append(glint(62, 94, 16, 5, -4, 0.5))
    return k.group(out, "translate(0 1)")


# 5. Bubble, table, shadow ---------------------------------------------------------------------

# The bubble's canvas is twice as tall as the bubble so that its centre, the default pivot, is the
# tail's point: placing the bubble object puts the point there and the bubble floats above it.
BUBBLE_TIP = (140, 262)
BUBBLE_W, BUBBLE_H = 280, 2 * BUBBLE_TIP[1]
BUBBLE_ITEM = (140, 116)     # where the wanted food's centre goes


def speech_bubble():
    pts = ellipse_points(140, 116, 128, 104, n=16, wobble=lambda j: 1.0 + (0.03 if j % 2 else 0.0))
    tail = [(112, 200), BUBBLE_TIP, (168, 200)]
    d = smooth_closed(pts, 0.16)
    tail_d = "M%s Q%s %s Q%s %s Z" % (pt(tail[0]), pt((128, 226)), pt(tail[1]), pt((148, 226)), pt(tail[2]))
    out = [path(tail_d, "none", OUTLINE, W * 2), path(d, "none", OUTLINE, W * 2)]
    out.append(path(tail_d, "#e3ecf7"))
    out.append(shaded(d, WHITE, (90, 60), 0.94, W, outline=False, shade_colour="#e3ecf7"))
    out.append(glint(74, 56, 26, 10, -30, 0.9))
    return "".join(out)


TABLE_W, TABLE_H = 1100, 330
TABLE_TOP = (34, 150)     # y of the back edge and of the front edge of the table top


def table():
    """A long table with a picnic cloth; foods stand on the top between y = 34 and y = 150."""
    wood = "#c98a52"
    cloth = "#ff6b6b"
    out = []
    for x in (120, TABLE_W - 120):
        out.append(shaded(rrect_d(x - 26, 220, 52, 104, 14), shade(wood, 0.12), (x - 14, 226), 0.9, W))
    top = [(60, 34), (TABLE_W - 60, 34), (TABLE_W - 12, 150), (12, 150)]
    out.append(path(poly_d(top), wood, OUTLINE, W))
    out.append(path(poly_d([(70, 40), (TABLE_W - 70, 40), (TABLE_W - 40, 110), (40, 110)]), light(wood, 0.18)))
    for j in range(1, 4):      # planks, running towards the back
        y = 34 + (150 - 34) * j / 4.0
        inset = 60 - 48 * j / 4.0
        out.append(line("M%s L%s" % (pt((inset + 14, y)), pt((TABLE_W - inset - 14, y))), shade(wood, 0.12), 4))
    # the cloth's front drape with a scalloped edge, checks painted row by row
    drape_top, drape_bot = 140, 250
    scallop = []
    n = 16
    for j in range(n + 1):
        x = 12 + (TABLE_W - 24) * j / float(n)
        scallop.append((x, drape_bot))
        if j < n:
            scallop.append((x + (TABLE_W - 24) / (2.0 * n), drape_bot + 18))
    drape = [(12, drape_top), (TABLE_W - 12, drape_top)] + list(reversed(scallop))
    out.append(path(smooth_closed(drape, 0.05), WHITE))
    cell = (TABLE_W - 24) / 16.0
    for j in range(16):
        out.append(path(rrect_d(12 + j * cell, drape_top, cell / 2.0, drape_bot - drape_top, 0), cloth, opacity=0.85))
    for r in range(3):
        y = drape_top + 10 + r * 36
        out.append(path(rrect_d(12, y, TABLE_W - 24, 16, 0), cloth, opacity=0.55))
    out.append(path(rrect_d(12, drape_top, TABLE_W - 24, 16, 0), shade(cloth, 0.15), opacity=0.5))
    out.append(path(smooth_closed(drape, 0.05), "none", OUTLINE, W))
    out.append(line("M%s L%s" % (pt((60, 34)), pt((TABLE_W - 60, 34))), OUTLINE, W))
    return "".join(out)


SHADOW_W, SHADOW_H = 140, 36


def shadow():
    defs, body = k.soft_shadow(70, 18, 66, 15, "food_shadow", 0.34)
    return defs, body


# 6. Every food file ---------------------------------------------------------------------------

FOODS = ["lemon", "strawberry", "apple", "potatoes", "pear", "corn", "watermelon", "onion", "red_pepper",
         "lentals_pot", "grapes", "egg", "rice_bowl", "bananas", "mushroom", "eggplant", "roti", "chilli", "carrot"]


def files():
    """{name: (width, height, body, defs)} for everything under content/art/foods/."""
    g = globals()
    out = {name: (SIZE, SIZE, g[name](), None) for name in FOODS}
    out["speech_bubble"] = (BUBBLE_W, BUBBLE_H, speech_bubble(), None)
    out["table"] = (TABLE_W, TABLE_H, table(), None)
    d, body = shadow()
    out["shadow"] = (SHADOW_W, SHADOW_H, body, [d])
    return out
