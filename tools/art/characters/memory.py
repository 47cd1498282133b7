"""Memory game art: the card back, card faces for the Animal, Quibbo and Color sets, and the
mode buttons with their highlight overlay.

Every card is 200 x 200 (2 world units; shown at about 1.8) with the same frame, so a face and
the back can swap in place when the card flips.

Section index
  1. Card frame and back
  2. Animal faces (dog, cat, cow, duck, lion, elephant, frog, sheep)
  3. Quibbo faces (the monsters, in their first two looks)
  4. Color faces (friendly paint splats)
  5. Mode buttons and their highlight
  6. The list of every memory file
"""

import math
import random

import svgkit as k
from svgkit import (OUTLINE, WHITE, INK_DARK, LINE as W, light, shade, mix, circle, ellipse, path, line,
                    shaded, shaded_pts, smooth_closed, smooth_open, ellipse_points, rotate_pts, pt, rrect_d,
                    glint, f)
import monsters

CARD = 200
C = 100


# 1. Card frame and back -----------------------------------------------------------------------

def frame(tint):
    """The card: a white rounded square with a soft tinted panel and a thin inner shadow."""
    return (path(rrect_d(6, 8, 188, 188, 30), shade(WHITE, 0.2)) +
            path(rrect_d(6, 4, 188, 188, 30), WHITE, OUTLINE, W) +
            path(rrect_d(18, 16, 164, 164, 22), tint) +
            path(rrect_d(18, 160, 164, 20, 10), shade(tint, 0.06)))


def card(tint, picture):
    return frame(tint) + picture


def card_back():
    """Face down: a deep blue card with polka dots and a big friendly star badge."""
    blue = "#4f6ef0"
    out = [path(rrect_d(6, 8, 188, 188, 30), shade(blue, 0.35)),
           path(rrect_d(6, 4, 188, 188, 30), blue, OUTLINE, W),
           path(rrect_d(18, 16, 164, 164, 22), "#5f80ff")]
    for row in range(4):
        for col in range(4):
            x = 38 + col * 41 + (20 if row % 2 else 0)
            y = 36 + row * 41
            if 30 < x < 170 and 28 < y < 170 and math.hypot(x - C, y - 98) > 58:
                out.append(circle(x, y, 7, "#8aa2ff"))
    out.append(circle(C, 98, 54, "#ffffff", OUTLINE, W))
    out.append(circle(C, 98, 44, "#ffe9a8"))
    star = k.star_points(C, 100, 38, 17)
    out.append(shaded(smooth_closed(star, 0.04), "#ffcf3a", (C - 16, 80), 0.9, W))
    out.append(glint(C - 12, 84, 8, 5, -30, 0.7))
    out.append(glint(48, 36, 18, 6, -20, 0.35))
    return "".join(out)


# 2. Animal faces ------------------------------------------------------------------------------

def dark_eye(cx, cy, rx=9, ry=11):
    """An animal's glossy dark eye."""
    return (ellipse(cx, cy, rx, ry, INK_DARK) + circle(cx - rx * 0.3, cy - ry * 0.35, rx * 0.42, WHITE) +
            circle(cx + rx * 0.35, cy + ry * 0.35, rx * 0.17, WHITE))


def two_eyes(dx, y, rx=9, ry=11):
    return dark_eye(C - dx, y, rx, ry) + dark_eye(C + dx, y, rx, ry)


def blob(points, colour, k_=1.0 / 6.0):
    return shaded_pts(points, colour, 0.9, W, k=k_)


def fluffy(cx, cy, r, n, puff, colour):
    """A cloud of round puffs (mane, wool): outlines first, fills over, so only the rim shows."""
    centres = ellipse_points(cx, cy, r, r, n=n)
    out = [circle(x, y, puff, "none", OUTLINE, W * 2) for x, y in centres]
    out += [circle(x, y, puff, colour) for x, y in centres]
    out.append(circle(cx, cy, r, colour))
    return "".join(out)


def dog():
    fur, ear, muzzle = "#d9a066", "#8c5a36", "#fff1de"
    out = []
    for s in (-1, 1):
        pts = rotate_pts(ellipse_points(C + s * 50, 98, 20, 40, n=12), -s * 18, C + s * 50, 70)
        out.append(blob(pts, ear))
    out.append(blob(ellipse_points(C, 98, 54, 52, n=16), fur))
    out.append(ellipse(C + 24, 84, 20, 18, mix(fur, ear, 0.45)))
    out.append(ellipse(C, 128, 32, 24, muzzle))
    out.append(two_eyes(22, 88))
    tongue = "M%s Q%s %s Q%s %s Z" % (pt((C - 10, 136)), pt((C - 10, 158)), pt((C, 158)), pt((C + 10, 158)),
                                     pt((C + 10, 136)))
    out.append(path(tongue, k.TONGUE, OUTLINE, W * 0.8))
    out.append(line("M%s Q%s %s Q%s %s" % (pt((C - 16, 132)), pt((C - 8, 142)), pt((C, 132)), pt((C + 8, 142)),
                                           pt((C + 16, 132))), OUTLINE, W * 0.9))
    out.append(line("M%s L%s" % (pt((C, 118)), pt((C, 132))), OUTLINE, W * 0.9))
    out.append(path(smooth_closed([(C - 12, 110), (C + 12, 110), (C, 124)], 0.12), INK_DARK, OUTLINE, W * 0.6))
    out.append(glint(C - 4, 113, 4, 2.5, 0, 0.8))
    return "".join(out)


def cat():
    fur = "#ffa94d"
    out = []
    for s in (-1, 1):
        ear = [(C + s * 30, 62), (C + s * 56, 26), (C + s * 64, 78)]
        out.append(blob(ear if s > 0 else list(reversed(ear)), fur, 0.12))
        inner = [(C + s * 38, 62), (C + s * 54, 40), (C + s * 58, 70)]
        out.append(path(smooth_closed(inner, 0.12), "#ffc2cf"))
    out.append(blob(ellipse_points(C, 106, 60, 50, n=16), fur))
    for dx in (-10, 0, 10):
        out.append(line("M%s L%s" % (pt((C + dx, 60)), pt((C + dx * 0.8, 74))), shade(fur, 0.3), 5))
    out.append(ellipse(C, 130, 26, 16, light(fur, 0.55)))
    out.append(two_eyes(24, 100, 9, 12))
    out.append(path(smooth_closed([(C - 8, 118), (C + 8, 118), (C, 126)], 0.12), "#ff7d9c", OUTLINE, W * 0.55))
    out.append(line("M%s Q%s %s Q%s %s" % (pt((C - 14, 132)), pt((C - 7, 140)), pt((C, 128)), pt((C + 7, 140)),
                                           pt((C + 14, 132))), OUTLINE, W * 0.85))
    for s in (-1, 1):
        for dy in (-6, 6):
            out.append(line("M%s L%s" % (pt((C + s * 34, 126 + dy * 0.5)), pt((C + s * 62, 122 + dy * 1.6))), OUTLINE, 3.5))
    out.append(k.cheeks(C, 122, 42, 8, opacity=0.5))
    return "".join(out)


def cow():
    out = []
    for s in (-1, 1):
        out.append(k.tube((C + s * 26, 56), (C + s * 36, 40), (C + s * 34, 28), 16, 12, "#fff1cf", 0.88, W))
        pts = rotate_pts(ellipse_points(C + s * 56, 80, 22, 12, n=10), s * 20, C + s * 56, 80)
        out.append(blob(pts, WHITE))
        out.append(ellipse(C + s * 58, 80, 12, 6, "#ffc2cf", rotate=s * 20))
    head = ellipse_points(C, 94, 48, 52, n=16)
    out.append(blob(head, WHITE))
    out.append(path(smooth_closed([(C + 14, 56), (C + 38, 60), (C + 44, 84), (C + 26, 90), (C + 16, 74)]), INK_DARK))
    out.append(path(smooth_closed([(C - 40, 92), (C - 26, 82), (C - 20, 100), (C - 34, 108)]), INK_DARK))
    out.append(ellipse(C, 134, 44, 26, "#ffb3c4", OUTLINE, W))
    out.append(ellipse(C - 14, 134, 6, 8, "#c46a84"))
    out.append(ellipse(C + 14, 134, 6, 8, "#c46a84"))
    out.append(two_eyes(20, 96))
    return "".join(out)


def duck():
    yellow = "#ffd84d"
    out = []
    for p in ([(C - 2, 44), (C - 8, 28), (C - 20, 24)], [(C + 2, 44), (C + 6, 24), (C + 18, 18)]):
        out.append(line(smooth_open(p), OUTLINE, 18) + line(smooth_open(p), yellow, 8))
    out.append(blob(ellipse_points(C, 96, 58, 56, n=16), yellow))
    out.append(glint(C - 30, 66, 12, 6, -35))
    out.append(two_eyes(24, 86, 9, 12))
    out.append(k.cheeks(C, 108, 40, 9, opacity=0.5))
    lower = [(C - 30, 124), (C + 30, 124), (C + 22, 142), (C, 148), (C - 22, 142)]
    out.append(blob(lower, "#ff8a2a", 0.16))
    upper = [(C - 40, 118), (C - 20, 104), (C, 102), (C + 20, 104), (C + 40, 118), (C + 20, 128), (C, 130),
             (C - 20, 128)]
    out.append(blob(upper, "#ffa03c", 0.16))
    out.append(circle(C - 10, 112, 2.5, shade("#ffa03c", 0.45)) + circle(C + 10, 112, 2.5, shade("#ffa03c", 0.45)))
    return "".join(out)


def lion():
    mane, face = "#e0782c", "#ffc04d"
    out = [fluffy(C, 100, 62, 14, 20, mane)]
    for s in (-1, 1):
        out.append(blob(ellipse_points(C + s * 40, 62, 13, 13, n=10), face))
        out.append(circle(C + s * 40, 62, 6, shade(face, 0.2)))
    out.append(blob(ellipse_points(C, 106, 48, 46, n=16), face))
    out.append(ellipse(C - 13, 128, 16, 13, "#fff0cf") + ellipse(C + 13, 128, 16, 13, "#fff0cf"))
    out.append(two_eyes(20, 98))
    out.append(path(smooth_closed([(C - 11, 116), (C + 11, 116), (C, 127)], 0.12), "#7a3e2a", OUTLINE, W * 0.6))
    out.append(line("M%s Q%s %s" % (pt((C - 10, 140)), pt((C, 147)), pt((C + 10, 140))), OUTLINE, W * 0.85))
    for s in (-1, 1):
        for dx, dy in ((8, 0), (16, 4), (10, 8)):
            out.append(circle(C + s * (6 + dx), 126 + dy, 1.8, "#b0703a"))
    return "".join(out)


def elephant():
    grey = "#a9b4d0"
    out = []
    for s in (-1, 1):
        out.append(blob(ellipse_points(C + s * 50, 92, 34, 44, n=14), grey))
        out.append(ellipse(C + s * 52, 94, 20, 28, "#f3c6d6"))
    out.append(blob(ellipse_points(C, 84, 46, 44, n=16), grey))
    trunk = smooth_open([(C, 100), (C + 2, 130), (C + 6, 152), (C + 22, 160), (C + 32, 148)])
    out.append(line(trunk, OUTLINE, 34) + line(trunk, grey, 20))
    for y in (124, 136):
        out.append(line("M%s L%s" % (pt((C - 6, y)), pt((C + 10, y + 2))), shade(grey, 0.3), 4))
    out.append(two_eyes(20, 80, 8, 10))
    out.append(k.cheeks(C, 102, 32, 8, opacity=0.55))
    out.append(glint(C - 20, 58, 10, 5, -30))
    return "".join(out)


def frog():
    green = "#6fcf4f"
    out = []
    for s in (-1, 1):
        out.append(blob(ellipse_points(C + s * 32, 68, 26, 24, n=12), green))
    out.append(blob(ellipse_points(C, 114, 68, 44, n=16), green))
    for s in (-1, 1):
        out.append(k.eye(C + s * 32, 66, 17, 17, look=(0.05 * s, 0.1), width=W))
    out.append(line("M%s Q%s %s" % (pt((C - 40, 118)), pt((C, 150)), pt((C + 40, 118))), OUTLINE, W))
    out.append(circle(C - 8, 104, 2.5, shade(green, 0.5)) + circle(C + 8, 104, 2.5, shade(green, 0.5)))
    out.append(k.cheeks(C, 124, 50, 10, opacity=0.55))
    out.append(ellipse(C, 140, 30, 8, light(green, 0.4)))
    return "".join(out)


def sheep():
    wool, face = "#fffaf0", "#ffd9c4"
    out = [fluffy(C, 96, 56, 12, 20, wool)]
    for s in (-1, 1):
        pts = rotate_pts(ellipse_points(C + s * 52, 104, 20, 10, n=10), s * 24, C + s * 52, 104)
        out.append(blob(pts, face))
    out.append(blob(ellipse_points(C, 112, 34, 38, n=14), face))
    out.append(two_eyes(14, 108, 7, 9))
    out.append(ellipse(C, 132, 14, 8, light(face, 0.4)))
    out.append(line("M%s Q%s %s" % (pt((C - 8, 134)), pt((C, 140)), pt((C + 8, 134))), OUTLINE, W * 0.8))
    for x in (C - 16, C, C + 16):
        out.append(circle(x, 80, 13, "none", OUTLINE, W * 2))
    for x in (C - 16, C, C + 16):
        out.append(circle(x, 80, 13, wool))
    out.append(k.cheeks(C, 122, 22, 6, opacity=0.6))
    return "".join(out)


ANIMALS = [("dog", dog, "#ffe6c4"), ("cat", cat, "#ffe0ec"), ("cow", cow, "#d8f0ff"), ("duck", duck, "#dff5d2"),
           ("lion", lion, "#fff0bd"), ("elephant", elephant, "#e8e0ff"), ("frog", frog, "#fff0d6"),
           ("sheep", sheep, "#d6eeff")]


# 3. Quibbo faces ------------------------------------------------------------------------------

QUIBBO_TINTS = {"bobo": "#e3f0ff", "zizi": "#fff3cf", "mumu": "#e6faf2", "pipa": "#fff0e0", "tiko": "#efe6ff"}


def quibbo_picture(m, look):
    """A whole monster scaled into the card's panel."""
    s = 0.42
    return k.group([monsters.composite(m, look)], "translate(%s %s) scale(%s)" % (
        f(C - monsters.CX * s), f(98 - 222 * s), f(s)))


# 4. Color faces -------------------------------------------------------------------------------

COLORS = [("red", "#ff4d4d"), ("blue", "#3f7cf2"), ("green", "#4cc95a"), ("yellow", "#ffd43b"),
          ("orange", "#ff9130"), ("purple", "#9a5ee8"), ("pink", "#ff7ec0"), ("brown", "#a86b3e")]


def splat(name, colour):
    """A paint splat with a few drops and a little smiling face; the shape is seeded by the name."""
    rnd = random.Random("splat-" + name)
    n = 22
    p1, p2 = rnd.uniform(0, 6.3), rnd.uniform(0, 6.3)
    arms = sorted(rnd.sample(range(0, n, 3), 4))
    bumps = {j: rnd.uniform(10, 14) for j in arms}
    pts = []
    for j in range(n):
        a = 2 * math.pi * j / n
        r = 54 + 4 * math.sin(3 * a + p1) + 3 * math.sin(5 * a + p2)
        for c, h in bumps.items():
            d = min((j - c) % n, (c - j) % n)
            r += h * (1.0, 0.45, 0.08)[d] if d < 3 else 0.0
        pts.append((C + r * math.cos(a), 98 + r * 0.92 * math.sin(a)))
    out = [shaded(smooth_closed(pts), colour, (C - 30, 66), 0.9, W)]
    for j in arms[:3]:
        a = 2 * math.pi * (j + 1.6) / n
        r = 82
        x, y = C + r * math.cos(a), 98 + r * 0.86 * math.sin(a)
        x = min(max(x, 34), 166)
        y = min(max(y, 32), 164)
        out.append(shaded(smooth_closed(ellipse_points(x, y, 10, 10, n=8)), colour, (x - 4, y - 4), 0.85, W))
    out.append(glint(C - 26, 72, 16, 9, -35, 0.5))
    face_dark = INK_DARK
    out.append(ellipse(C - 18, 96, 7, 9, face_dark) + circle(C - 20, 93, 2.6, WHITE))
    out.append(ellipse(C + 18, 96, 7, 9, face_dark) + circle(C + 16, 93, 2.6, WHITE))
    out.append(line("M%s Q%s %s" % (pt((C - 14, 114)), pt((C, 126)), pt((C + 14, 114))), face_dark, W * 0.9))
    out.append(k.cheeks(C, 112, 30, 7, opacity=0.45 if name not in ("pink", "red") else 0.0))
    return "".join(out)


# 5. Mode buttons ------------------------------------------------------------------------------

BUTTON = 240
BC = 120


def badge(colour, picture):
    """A round button badge with a thick rim and a pressed-in shadow under it."""
    return (circle(BC, BC + 6, 100, shade(colour, 0.35)) + circle(BC, BC, 100, colour, OUTLINE, W) +
            circle(BC, BC, 84, light(colour, 0.55)) + picture + glint(BC - 48, BC - 58, 22, 10, -35, 0.45))


def paw(cx, cy, s, colour):
    out = [blob([(cx - 26 * s, cy + 10 * s), (cx, cy - 8 * s), (cx + 26 * s, cy + 10 * s), (cx + 20 * s, cy + 30 * s),
                 (cx, cy + 34 * s), (cx - 20 * s, cy + 30 * s)], colour)]
    for dx, dy in ((-30, -16), (-11, -34), (11, -34), (30, -16)):
        out.append(blob(ellipse_points(cx + dx * s, cy + dy * s, 10 * s, 12 * s, n=8), colour))
    return "".join(out)


def mode_animal():
    return badge("#ffb84d", paw(BC, BC + 4, 1.35, "#8c5a36"))


def mode_quibbo():
    m = monsters.BY_NAME["bobo"]
    s = 0.46
    pic = k.group([monsters.composite(m, 0)], "translate(%s %s) scale(%s)" % (f(BC - 200 * s), f(BC - 230 * s), f(s)))
    return badge("#9a6cf0", pic)


def mode_color():
    out = []
    for (x, y, c) in ((BC - 30, BC - 22, "#ff4d4d"), (BC + 30, BC - 22, "#3f7cf2"), (BC, BC + 28, "#ffd43b")):
        out.append(shaded(smooth_closed(ellipse_points(x, y, 30, 30, n=12,
                                                       wobble=lambda j: 1.0 + (0.08 if j % 3 == 0 else 0.0))), c,
                          (x - 12, y - 12), 0.88, W))
    return badge("#4cc95a", "".join(out))


def mode_highlight():
    """Laid over a mode button while its set is on the table: a glowing golden ring and sparkles."""
    defs = ('<radialGradient id="mode_glow" gradientUnits="userSpaceOnUse" cx="120" cy="120" r="120">'
            '<stop offset="0.72" stop-color="#fff3a0" stop-opacity="0"/>'
            '<stop offset="0.84" stop-color="#ffd23f" stop-opacity="0.85"/>'
            '<stop offset="1" stop-color="#ffd23f" stop-opacity="0"/></radialGradient>')
    out = [circle(BC, BC, 120, "url(#mode_glow)"),
           circle(BC, BC, 104, "none", "#ffd23f", 12), circle(BC, BC, 104, "none", WHITE, 4)]
    for x, y, r in ((30, 44, 14), (206, 60, 11), (210, 196, 13), (34, 200, 9)):
        out.append(path(smooth_closed(k.star_points(x, y, r, r * 0.38, 4, -90), 0.02), "#fff6c8", OUTLINE, 3))
    return defs, "".join(out)


# 6. Every memory file -------------------------------------------------------------------------

def files():
    """{name: (width, height, body, defs)} for everything under content/art/memory/."""
    out = {"card_back": (CARD, CARD, card_back(), None)}
    for name, fn, tint in ANIMALS:
        out["animal_" + name] = (CARD, CARD, card(tint, fn()), None)
    for m in monsters.ALL:
        for look in (0, 1):
            suffix = "" if look == 0 else "_%d" % look
            out["quibbo_" + m.name + suffix] = (CARD, CARD, card(QUIBBO_TINTS[m.name], quibbo_picture(m, look)), None)
    for name, colour in COLORS:
        out["color_" + name] = (CARD, CARD, card(WHITE if name != "yellow" else "#f4f6ff", splat(name, colour)), None)
    out["mode_animal"] = (BUTTON, BUTTON, mode_animal(), None)
    out["mode_quibbo"] = (BUTTON, BUTTON, mode_quibbo(), None)
    out["mode_color"] = (BUTTON, BUTTON, mode_color(), None)
    d, body = mode_highlight()
    out["mode_highlight"] = (BUTTON, BUTTON, body, [d])
    return out
