"""The five Quibbo monsters, each drawn as interchangeable parts on one shared 400 x 400 canvas.

Every part of a monster is drawn in the same canvas coordinates, so the part sprites stack at
one origin. Variant i of every part belongs to look i (body colour, matching arms and horns,
its own eyes and mouth), which is what a random variant index picks.

Section index
  1. Canvas, part slots and shared part builders (eyes, arms, hands)
  2. bobo  - the round one
  3. zizi  - the tall bean with spots
  4. mumu  - the wide fluffy one
  5. pipa  - the drop-shaped bird
  6. tiko  - the boxy one with the big grin
  7. Registry and composites (whole characters for cards and previews)
"""

import math

import svgkit as k
from svgkit import (OUTLINE, WHITE, LINE_MONSTER as W, pal, light, shade, mix, ellipse, path, line, shaded,
                    shaded_pts, tube, smooth_closed, ellipse_points, mirror_pts, pt, rrect_d, glint)

SIZE = 400          # canvas side in user units: 4 world units
CX = 200            # the vertical axis every monster is symmetric about
GROUND = 384        # the soles of the feet

# Back to front. Sad parts share the layer of the part they replace.
SLOTS = ["arm_left", "arm_right", "horns", "body", "eyes", "eyes_closed", "eyes_sad", "mouth", "mouth_sad"]


# ---------------------------------------------------------------------------------------------
# 1. Shared part builders
# ---------------------------------------------------------------------------------------------

def eye_row(layout):
    """layout: list of (cx, cy, rx, ry, side, lashes); side -1 viewer's left, 1 right, 0 single."""
    out = []
    for cx, cy, rx, ry, side, lashes, *rest in layout:
        look = (0.1, 0.15) if side == 0 else (0.12 * side, 0.15)
        out.append(k.eye(cx, cy, rx, ry, look=look, width=W, lashes=lashes, lash_side=side or 1,
                         iris=rest[0] if rest else None))
    return "".join(out)


def eye_row_closed(layout, skin):
    """Shut eyes: a lid in the body colour over the eye's place, with the lash line on it.

    The lid covers exactly where the open eye's white was, so swapping open for closed hides
    the white completely whatever the body colour.
    """
    out = []
    for cx, cy, rx, ry, side, lashes, *rest in layout:
        out.append(ellipse(cx, cy, rx + W * 0.6, ry + W * 0.6, skin))
        out.append(k.closed_eye(cx, cy + ry * 0.12, rx * 0.85, width=W, lashes=lashes, lash_side=side or 1))
    return "".join(out)


def eye_row_sad(layout):
    out = []
    for i, (cx, cy, rx, ry, side, lashes, *rest) in enumerate(layout):
        tear = (i == len(layout) - 1)
        out.append(k.sad_eye(cx, cy, rx, ry, side, width=W, tear=tear, iris=rest[0] if rest else None))
    return "".join(out)


def hand(kind, at, direction, colour):
    """A hand at the end of an arm. direction: unit vector the arm points along."""
    x, y = at
    dx, dy = direction
    nx, ny = -dy, dx
    if kind == "nub":
        return ""
    if kind == "ball":
        return shaded_pts(ellipse_points(x + dx * 6, y + dy * 6, 21, 21, n=10), colour, 0.86, W)
    if kind == "mitten":
        thumb = ellipse_points(x + dx * 4 + nx * 16, y + dy * 4 + ny * 16, 10, 10, n=8)
        palm = ellipse_points(x + dx * 10, y + dy * 10, 22, 20, n=10)
        return shaded_pts(thumb, colour, 0.86, W) + shaded_pts(palm, colour, 0.86, W)
    if kind == "claw":
        out = []
        # three chubby fingers fanned round a round palm
        for s in (-1, 0, 1):
            ex, ey = (x + dx * 26 + nx * s * 14, y + dy * 26 + ny * s * 14)
            out.append(shaded_pts(ellipse_points(ex, ey, 10, 10, n=8), colour, 0.86, W))
        out.append(shaded_pts(ellipse_points(x + dx * 8, y + dy * 8, 22, 22, n=10), colour, 0.86, W))
        return "".join(out)
    raise ValueError(kind)


def arm(side, joint, bend, tip, w0, w1, hand_kind, colour):
    """One arm from a shoulder joint (hidden behind the body) out to a hand.

    The arm is given for the viewer's left side; side 1 mirrors it about the monster's axis.
    """
    pts = [joint, bend, tip]
    if side == 1:
        pts = mirror_pts(pts, CX)
    j, b, t = pts
    out = [tube(j, b, t, w0, w1, colour, 0.86, W)]
    dx, dy = t[0] - b[0], t[1] - b[1]
    ln = (dx * dx + dy * dy) ** 0.5 or 1.0
    out.append(hand(hand_kind, t, (dx / ln, dy / ln), colour))
    return "".join(out)


def feet(positions, colour, rx=36, ry=20):
    out = []
    for x in positions:
        out.append(shaded_pts(ellipse_points(x, GROUND - ry + 2, rx, ry, n=12), shade(colour, 0.12), 0.86, W))
    return "".join(out)


def belly(cx, cy, rx, ry, colour):
    return ellipse(cx, cy, rx, ry, light(colour, 0.42))


class Monster:
    """A monster: its looks (colours) and, per slot, a builder of variant i."""

    name = ""
    looks = []          # list of dicts: body, accent
    eye_layouts = []    # one layout per variant
    joints = ()         # shoulder joints (left, right) in canvas coordinates, shared by all looks

    def body(self, i):
        raise NotImplementedError

    def horns(self, i):
        raise NotImplementedError

    def arm(self, side, i):
        raise NotImplementedError

    def mouth(self, i):
        raise NotImplementedError

    def mouth_sad(self, i):
        raise NotImplementedError

    def skin(self, i):
        return self.looks[i]["body"]

    def eyes(self, i):
        return eye_row(self.eye_layouts[i])

    def eyes_closed(self, i):
        return eye_row_closed(self.eye_layouts[i], self.skin(i))

    def eyes_sad(self, i):
        return eye_row_sad(self.eye_layouts[i])

    def part(self, slot, i):
        if slot == "arm_left":
            return self.arm(0, i)
        if slot == "arm_right":
            return self.arm(1, i)
        return getattr(self, slot)(i)

    def variants(self):
        return len(self.looks)


def body_glint(x, y):
    return glint(x, y, 26, 14, -35)


# ---------------------------------------------------------------------------------------------
# 2. bobo: a round ball with stubby arms and little horns
# ---------------------------------------------------------------------------------------------

class Bobo(Monster):
    name = "bobo"
    looks = [
        {"body": pal("orange"), "accent": pal("cream")},
        {"body": pal("sky"), "accent": pal("yellow")},
        {"body": pal("pink"), "accent": pal("lilac")},
    ]
    eye_layouts = [
        [(158, 214, 34, 38, -1, 0), (242, 214, 34, 38, 1, 0)],
        [(200, 206, 54, 56, 0, 0)],
        [(160, 216, 30, 34, -1, 2), (240, 216, 30, 34, 1, 2)],
    ]
    joints = ((96, 262), (304, 262))

    def shape(self):
        return ellipse_points(CX, 246, 130, 124, n=14,
                              wobble=lambda j: 1.0 + (0.03 if j in (6, 7, 8) else 0.0))

    def body(self, i):
        c = self.looks[i]["body"]
        pts = self.shape()
        return (feet((146, 254), c) + shaded_pts(pts, c, 0.9, W, outline=False) +
                belly(CX, 300, 78, 54, c) + body_glint(128, 170) + path(smooth_closed(pts), "none", OUTLINE, W) +
                k.cheeks(CX, 262, 100, 15, skin=c))

    def horns(self, i):
        a = self.looks[i]["accent"]
        c = self.looks[i]["body"]
        out = []
        for s in (-1, 1):
            bx = CX + s * 62
            if i == 0:   # two curved horns
                out.append(tube((bx, 150), (bx + s * 18, 92), (bx + s * 52, 78), 44, 14, a, 0.86, W))
            elif i == 1:  # bobble antennae
                out.append(tube((bx * 0.5 + CX * 0.5, 140), (bx + s * 2, 96), (bx + s * 22, 64), 16, 12, c, 0.88, W))
                out.append(shaded_pts(ellipse_points(bx + s * 24, 58, 24, 24, n=10), a, 0.86, W))
            else:         # a crest of three soft spikes, drawn once
                pass
        if i == 2:
            for x, top, w in ((CX - 52, 104, 40), (CX, 80, 48), (CX + 52, 104, 40)):
                out.append(tube((x, 160), (x, (top + 160) / 2), (x + (x - CX) * 0.15, top), w, 12, a, 0.86, W))
        return "".join(out)

    def arm(self, side, i):
        c = self.looks[i]["body"]
        j = self.joints[0]
        if i == 0:
            return arm(side, j, (62, 272), (44, 300), 46, 36, "nub", c)
        if i == 1:
            return arm(side, j, (70, 268), (60, 280), 40, 30, "claw", c)
        return arm(side, j, (64, 254), (46, 236), 42, 32, "mitten", c)

    def mouth(self, i):
        if i == 0:
            return k.mouth_open(CX, 278, 112, 48, width=W)
        if i == 1:
            return k.mouth_open(CX, 282, 124, 38, width=W, tongue=False, fangs=2)
        return k.mouth_smile(CX, 284, 78, width=W)

    def mouth_sad(self, i):
        if i == 0:
            return k.mouth_frown(CX, 298, 70, width=W, open_h=16)
        if i == 1:
            return k.mouth_frown(CX, 294, 76, width=W, wobble=True)
        return k.mouth_frown(CX, 292, 64, width=W)


# ---------------------------------------------------------------------------------------------
# 3. zizi: a tall bean with spots, long noodle arms and antennae
# ---------------------------------------------------------------------------------------------

class Zizi(Monster):
    name = "zizi"
    looks = [
        {"body": pal("green"), "accent": pal("yellow")},
        {"body": pal("purple"), "accent": pal("mint")},
        {"body": pal("teal"), "accent": pal("pink")},
    ]
    eye_layouts = [
        [(168, 196, 30, 34, -1, 0), (232, 196, 30, 34, 1, 0)],
        [(200, 192, 48, 50, 0, 0)],
        [(200, 170, 24, 26, 0, 0), (160, 214, 24, 26, -1, 0), (240, 214, 24, 26, 1, 0)],
    ]
    joints = ((126, 262), (274, 262))

    def shape(self):
        pts = []
        for x, y in ellipse_points(CX, 250, 104, 134, n=16):
            if y < 250:
                x = CX + (x - CX) * (0.78 + 0.22 * (y - 116) / 134.0)
            pts.append((x, y))
        return pts

    def body(self, i):
        c = self.looks[i]["body"]
        pts = self.shape()
        spots = "".join(ellipse(x, y, r, r * 0.85, light(c, 0.3)) for x, y, r in
                        ((128, 300, 13), (268, 318, 16), (236, 146, 9), (154, 352, 9), (284, 262, 8)))
        return (feet((160, 240), c, 32, 18) + shaded_pts(pts, c, 0.9, W, outline=False) +
                belly(CX, 318, 58, 48, c) + spots + body_glint(150, 150) +
                path(smooth_closed(pts), "none", OUTLINE, W) + k.cheeks(CX, 246, 72, 12, skin=c))

    def horns(self, i):
        a = self.looks[i]["accent"]
        c = self.looks[i]["body"]
        if i == 0:   # two antennae with balls
            out = []
            for s in (-1, 1):
                out.append(tube((CX + s * 26, 136), (CX + s * 34, 92), (CX + s * 62, 66), 14, 10, c, 0.88, W))
                out.append(shaded_pts(ellipse_points(CX + s * 66, 60, 20, 20, n=10), a, 0.86, W))
            return "".join(out)
        if i == 1:   # one curly antenna with a bobble
            pts = [(CX, 140), (CX + 6, 100), (CX + 34, 76), (CX + 44, 50), (CX + 22, 36), (CX + 6, 50)]
            return (line(k.smooth_open(pts), OUTLINE, 22) + line(k.smooth_open(pts), c, 8) +
                    shaded_pts(ellipse_points(CX + 4, 50, 17, 17, n=10), a, 0.86, W))
        # a sprout with two leaves
        leaf_l = [(CX, 112), (CX - 30, 86), (CX - 70, 78), (CX - 48, 104)]
        leaf_r = [(CX, 112), (CX + 28, 76), (CX + 66, 62), (CX + 50, 94)]
        return (tube((CX, 140), (CX - 2, 120), (CX, 104), 14, 12, shade(a, 0.1), 0.9, W) +
                shaded_pts(leaf_l, a, 0.86, W, k=0.22) + shaded_pts(leaf_r, a, 0.86, W, k=0.22) +
                line("M%s Q%s %s" % (pt((CX - 6, 106)), pt((CX - 30, 90)), pt((CX - 52, 90))), shade(a, 0.35), 4) +
                line("M%s Q%s %s" % (pt((CX + 6, 104)), pt((CX + 28, 84)), pt((CX + 50, 78))), shade(a, 0.35), 4))

    def arm(self, side, i):
        c = self.looks[i]["body"]
        j = self.joints[0]
        if i == 0:
            return arm(side, j, (72, 270), (52, 330), 30, 24, "ball", c)
        if i == 1:
            return arm(side, j, (70, 262), (40, 226), 28, 22, "mitten", c)
        return arm(side, j, (76, 300), (56, 346), 30, 22, "claw", c)

    def mouth(self, i):
        if i == 0:
            return k.mouth_open(CX, 262, 70, 32, width=W, tongue=False, teeth=1)
        if i == 1:
            return k.mouth_open(CX, 262, 96, 40, width=W)
        d = "M%s Q%s %s" % (pt((CX - 40, 264)), pt((CX, 292)), pt((CX + 40, 264)))
        tongue = path("M%s Q%s %s Q%s %s Z" % (pt((CX + 2, 276)), pt((CX + 18, 306)), pt((CX + 28, 272)),
                                                pt((CX + 16, 278)), pt((CX + 2, 276))), k.TONGUE, OUTLINE, W * 0.8)
        return tongue + line(d, width=W * 1.1)

    def mouth_sad(self, i):
        if i == 0:
            return k.mouth_frown(CX, 274, 52, width=W)
        if i == 1:
            return k.mouth_frown(CX, 278, 62, width=W, open_h=14)
        return k.mouth_frown(CX, 272, 62, width=W, wobble=True)


# ---------------------------------------------------------------------------------------------
# 4. mumu: a wide fluffy one with ears
# ---------------------------------------------------------------------------------------------

class Mumu(Monster):
    name = "mumu"
    looks = [
        {"body": pal("pink"), "accent": "#ffd0e4"},
        {"body": pal("lilac"), "accent": "#f1e6ff"},
        {"body": pal("mint"), "accent": "#e2fff4"},
    ]
    eye_layouts = [
        [(150, 252, 34, 38, -1, 0), (250, 252, 34, 38, 1, 0)],
        [(156, 250, 36, 36, -1, 0, pal("sky")), (244, 250, 36, 36, 1, 0, pal("sky"))],
        [(170, 254, 26, 30, -1, 2), (230, 254, 26, 30, 1, 2)],
    ]
    joints = ((74, 300), (326, 300))

    def shape(self):
        # A furry edge: every other point of the upper half pushed out a little.
        def wob(j):
            return 1.06 if (j % 2 == 0 and (j < 9 or j > 19)) else 1.0
        return ellipse_points(CX, 280, 148, 104, n=28, wobble=wob)

    def body(self, i):
        c = self.looks[i]["body"]
        pts = self.shape()
        fur = "".join(line("M%s Q%s %s" % (pt((x, y)), pt((x + 6, y + 10)), pt((x + 2, y + 20))),
                           shade(c, 0.3), 5) for x, y in ((96, 250), (304, 250), (110, 330), (290, 332)))
        return (feet((140, 260), c, 40, 18) + shaded_pts(pts, c, 0.9, W, outline=False) +
                belly(CX, 330, 92, 42, c) + fur + body_glint(118, 212) +
                path(smooth_closed(pts), "none", OUTLINE, W) + k.cheeks(CX, 296, 112, 16, skin=c))

    def horns(self, i):
        a = self.looks[i]["accent"]
        c = self.looks[i]["body"]
        out = []
        for s in (-1, 1):
            if i == 0:     # round bear ears
                x = CX + s * 104
                out.append(shaded_pts(ellipse_points(x, 190, 42, 40, n=12), c, 0.88, W))
                out.append(ellipse(x, 192, 22, 20, a))
            elif i == 1:   # pointy cat ears
                base = [(CX + s * 58, 200), (CX + s * 96, 112), (CX + s * 146, 214)]
                out.append(shaded_pts(base, c, 0.88, W, k=0.12))
                inner = [(CX + s * 78, 200), (CX + s * 98, 142), (CX + s * 126, 206)]
                out.append(path(smooth_closed(inner, 0.12), a))
            else:          # long bunny ears, leaning out
                x = CX + s * 74
                pts = k.rotate_pts(ellipse_points(x, 138, 28, 72, n=14), s * 14, x, 200)
                inner = k.rotate_pts(ellipse_points(x, 144, 13, 52, n=12), s * 14, x, 200)
                out.append(shaded_pts(pts, c, 0.9, W))
                out.append(path(smooth_closed(inner), a))
        return "".join(out)

    def arm(self, side, i):
        c = self.looks[i]["body"]
        j = self.joints[0]
        if i == 0:
            return arm(side, j, (46, 316), (38, 338), 48, 40, "nub", c)
        if i == 1:
            return arm(side, j, (50, 296), (46, 276), 44, 36, "mitten", c)
        return arm(side, j, (48, 318), (44, 336), 44, 34, "claw", c)

    def mouth(self, i):
        if i == 0:   # a little cat mouth with a fang
            d = "M%s Q%s %s Q%s %s" % (pt((CX - 34, 302)), pt((CX - 17, 322)), pt((CX, 304)),
                                       pt((CX + 17, 322)), pt((CX + 34, 302)))
            fang = path("M%s L%s L%s Z" % (pt((CX + 10, 312)), pt((CX + 22, 313)), pt((CX + 17, 326))),
                        WHITE, OUTLINE, W * 0.45)
            return fang + line(d, width=W * 1.1)
        if i == 1:
            return k.mouth_open(CX, 304, 92, 40, width=W)
        return k.mouth_open(CX, 302, 118, 34, width=W, tongue=False, teeth=4, curve=0.08)

    def mouth_sad(self, i):
        if i == 0:
            return k.mouth_frown(CX, 316, 50, width=W, wobble=True)
        if i == 1:
            return k.mouth_frown(CX, 318, 56, width=W, open_h=14)
        return k.mouth_frown(CX, 314, 60, width=W)


# ---------------------------------------------------------------------------------------------
# 5. pipa: a drop-shaped bird with wings and a beak
# ---------------------------------------------------------------------------------------------

class Pipa(Monster):
    name = "pipa"
    looks = [
        {"body": pal("sky"), "accent": pal("yellow"), "beak": pal("orange")},
        {"body": pal("yellow"), "accent": pal("coral"), "beak": pal("orange")},
        {"body": pal("coral"), "accent": pal("purple"), "beak": pal("yellow")},
    ]
    eye_layouts = [
        [(166, 226, 32, 36, -1, 0), (234, 226, 32, 36, 1, 0)],
        [(164, 228, 30, 34, -1, 2), (236, 228, 30, 34, 1, 2)],
        [(200, 222, 48, 50, 0, 0)],
    ]
    joints = ((112, 286), (288, 286))

    def shape(self):
        pts = [(CX, 104)]
        for x, y in ellipse_points(CX, 270, 120, 104, n=16, start=-50)[:13]:
            pts.append((x, y))
        pts.append((CX - 70, 170))
        return pts

    def body(self, i):
        c = self.looks[i]["body"]
        b = self.looks[i]["beak"]
        pts = self.shape()
        toes = ""
        for x in (166, 234):
            for dx in (-14, 0, 14):
                toes += line("M%s L%s" % (pt((x, GROUND - 22)), pt((x + dx, GROUND - 2))), OUTLINE, 18)
                toes += line("M%s L%s" % (pt((x, GROUND - 22)), pt((x + dx, GROUND - 2))), b, 8)
        return (toes + shaded_pts(pts, c, 0.9, W, outline=False, k=0.16) + belly(CX, 310, 72, 52, c) +
                body_glint(150, 170) + path(smooth_closed(pts, 0.16), "none", OUTLINE, W) +
                k.cheeks(CX, 268, 78, 13, skin=c))

    def horns(self, i):
        a = self.looks[i]["accent"]
        if i == 0:    # a curly tuft
            out = []
            for p in ([(CX, 120), (CX - 8, 80), (CX - 34, 66), (CX - 44, 86)],
                      [(CX, 120), (CX + 4, 70), (CX + 24, 46), (CX + 40, 62)]):
                out.append(line(k.smooth_open(p), OUTLINE, 24) + line(k.smooth_open(p), a, 10))
            return "".join(out)
        if i == 1:    # two leaves
            l1 = [(CX, 116), (CX - 20, 70), (CX - 56, 56), (CX - 36, 96)]
            l2 = [(CX, 116), (CX + 18, 64), (CX + 50, 44), (CX + 38, 92)]
            return shaded_pts(l1, a, 0.86, W, k=0.22) + shaded_pts(l2, a, 0.86, W, k=0.22)
        out = []      # a fan of three feathers
        for ang, ln in ((-28, 62), (0, 76), (28, 62)):
            pts = k.rotate_pts(ellipse_points(CX, 112 - ln / 2.0, 14, ln / 2.0 + 6, n=10), ang, CX, 116)
            out.append(shaded_pts(pts, a, 0.86, W))
        return "".join(out)

    def arm(self, side, i):
        c = self.looks[i]["body"]
        a = self.looks[i]["accent"]
        jx, jy = self.joints[0]
        lift = (0, -26, 16)[i]
        tipc = mix(c, a, 0.35)
        # A wing: a rounded leaf pointing out and down, with three feather tips peeking below.
        pts = [(jx + 18, jy - 28), (jx - 34, jy - 32 + lift * 0.4), (jx - 78, jy - 8 + lift),
               (jx - 86, jy + 14 + lift), (jx - 50, jy + 30 + lift * 0.6), (jx - 6, jy + 36),
               (jx + 18, jy + 24)]
        tips = [(jx - 68, jy + 22 + lift * 0.9, 34), (jx - 46, jy + 32 + lift * 0.6, 18),
                (jx - 24, jy + 38 + lift * 0.3, 4)]
        if side == 1:
            pts = mirror_pts(pts, CX)
            tips = [(2 * CX - x, y, -r) for x, y, r in tips]
        out = ""
        for x, y, r in tips:
            out += shaded_pts(k.rotate_pts(ellipse_points(x, y, 14, 18, n=10), r, x, y), tipc, 0.86, W)
        out += shaded_pts(pts, c, 0.88, W, k=0.16)
        crease = [(jx - 10, jy + 4), (jx - 40, jy + 8 + lift * 0.5), (jx - 66, jy + 8 + lift * 0.9)]
        if side == 1:
            crease = mirror_pts(crease, CX)
        out += line(k.smooth_open(crease), shade(c, 0.35), 5)
        return out

    def beak(self, i, open_by, tongue=False, sad=False):
        b = self.looks[i]["beak"]
        y = 274
        up = [(CX - 30, y), (CX, y - 16), (CX + 30, y), (CX, y + 14)]
        if sad:
            up = [(CX - 28, y + 6), (CX, y - 12), (CX + 28, y + 6), (CX, y + 12)]
        out = []
        if open_by:
            low = [(CX - 24, y + 4), (CX + 24, y + 4), (CX, y + 16 + open_by)]
            out.append(path(k.poly_d([(CX - 22, y + 2), (CX + 22, y + 2), (CX, y + 12 + open_by)]), k.MOUTH_DARK))
            if tongue:
                out.append(ellipse(CX, y + 12 + open_by * 0.5, 12, 7, k.TONGUE))
            out.append(shaded(smooth_closed(low, 0.08), shade(b, 0.08), (CX - 10, y + 6), 0.9, W))
        out.append(shaded(smooth_closed(up, 0.12), b, (CX - 14, y - 8), 0.88, W))
        out.append(glint(CX - 8, y - 4, 8, 4, -15))
        return "".join(out)

    def mouth(self, i):
        return self.beak(i, (22, 0, 26)[i], tongue=(i == 2))

    def mouth_sad(self, i):
        return self.beak(i, (10, 0, 8)[i], sad=True)


# ---------------------------------------------------------------------------------------------
# 6. tiko: a boxy one with a big grin and long arms
# ---------------------------------------------------------------------------------------------

class Tiko(Monster):
    name = "tiko"
    looks = [
        {"body": pal("yellow"), "accent": pal("coral")},
        {"body": pal("red"), "accent": pal("yellow")},
        {"body": pal("blue"), "accent": pal("lime")},
    ]
    eye_layouts = [
        [(156, 200, 36, 40, -1, 0), (244, 200, 36, 40, 1, 0)],
        [(200, 206, 54, 56, 0, 0)],
        [(136, 204, 26, 30, -1, 0), (200, 196, 30, 34, 0, 0), (264, 204, 26, 30, 1, 0)],
    ]
    joints = ((98, 266), (302, 266))

    def shape(self):
        # A superellipse: a box with soft corners.
        pts = []
        n = 24
        for j in range(n):
            a = 2 * math.pi * j / n - math.pi / 2
            c, s = math.cos(a), math.sin(a)
            x = CX + 126 * (abs(c) ** 0.55) * (1 if c >= 0 else -1)
            y = 250 + 122 * (abs(s) ** 0.55) * (1 if s >= 0 else -1)
            pts.append((x, y))
        return pts

    def body(self, i):
        c = self.looks[i]["body"]
        pts = self.shape()
        legs = "".join(shaded(rrect_d(x - 24, 340, 48, GROUND - 340, 20), shade(c, 0.12), (x - 12, 346), 0.9, W)
                       for x in (150, 250))
        panel = path(rrect_d(CX - 76, 300, 152, 62, 30), light(c, 0.42))
        return (legs + shaded_pts(pts, c, 0.9, W, outline=False) + panel + body_glint(116, 156) +
                path(smooth_closed(pts), "none", OUTLINE, W) + k.cheeks(CX, 262, 104, 15, skin=c))

    def horns(self, i):
        a = self.looks[i]["accent"]
        out = []
        if i == 0:   # a row of three rounded spikes
            for x, top in ((CX - 64, 98), (CX, 82), (CX + 64, 98)):
                out.append(tube((x, 156), (x, (top + 156) / 2), (x, top), 50, 14, a, 0.86, W))
        elif i == 1:  # two tall curved horns
            for s in (-1, 1):
                out.append(tube((CX + s * 70, 160), (CX + s * 84, 96), (CX + s * 56, 58), 46, 14, a, 0.86, W))
        else:         # one antenna with a star-ish bobble
            out.append(tube((CX, 150), (CX + 8, 108), (CX, 76), 16, 12, shade(self.looks[i]["body"], 0.1), 0.88, W))
            out.append(shaded_pts(k.star_points(CX, 62, 30, 17), a, 0.86, W, k=0.05))
        return "".join(out)

    def arm(self, side, i):
        c = self.looks[i]["body"]
        j = self.joints[0]
        if i == 0:
            return arm(side, j, (50, 290), (40, 348), 36, 28, "claw", c)
        if i == 1:
            return arm(side, j, (54, 262), (46, 208), 34, 26, "mitten", c)
        return arm(side, j, (46, 300), (52, 352), 36, 28, "ball", c)

    def mouth(self, i):
        if i == 0:
            return k.mouth_open(CX, 262, 150, 44, width=W, tongue=False, teeth=5, curve=0.1)
        if i == 1:
            return k.mouth_open(CX, 262, 140, 50, width=W, fangs=2)
        d = "M%s Q%s %s" % (pt((CX - 70, 260)), pt((CX, 304)), pt((CX + 70, 260)))
        tooth = path(rrect_d(CX + 14, 276, 20, 18, 5), WHITE, OUTLINE, W * 0.55)
        return tooth + line(d, width=W * 1.1) + line("M%s Q%s %s" % (pt((CX - 76, 252)), pt((CX - 70, 262)), pt((CX - 62, 266))), width=W * 0.8) + \
            line("M%s Q%s %s" % (pt((CX + 76, 252)), pt((CX + 70, 262)), pt((CX + 62, 266))), width=W * 0.8)

    def mouth_sad(self, i):
        if i == 0:
            return k.mouth_frown(CX, 282, 96, width=W, open_h=20)
        if i == 1:
            return k.mouth_frown(CX, 278, 90, width=W, wobble=True)
        return k.mouth_frown(CX, 276, 84, width=W)


# ---------------------------------------------------------------------------------------------
# 7. Registry and composites
# ---------------------------------------------------------------------------------------------

ALL = [Bobo(), Zizi(), Mumu(), Pipa(), Tiko()]
BY_NAME = {m.name: m for m in ALL}

FACE_SLOTS = {"normal": ("eyes", "mouth"), "closed": ("eyes_closed", "mouth"), "sad": ("eyes_sad", "mouth_sad")}


def composite(monster, i, mood="normal"):
    """The whole character in look i as one fragment on the 400 x 400 canvas."""
    eyes_slot, mouth_slot = FACE_SLOTS[mood]
    order = ["arm_left", "arm_right", "horns", "body", eyes_slot, mouth_slot]
    return "".join(monster.part(s, i) for s in order)
