"""The colouring pictures, authored as polygons in world units (y up, origin at the centre).

Each picture is a list of pieces (polygon, colour name, zOffset). A higher zOffset lies in front
and may cover part of a lower piece; pieces on the same layer must not overlap. The list below
is the order of the pictures in the game.
"""
import math
from geometry import (circle, radial, ellipse, rounded_rect, rounded_star, star, petal, ring_sector,
                      thick_polyline, path, transform, mirror_x, clip_convex, ccw)

# One bright, friendly set of colours shared by all pictures; a picture's palette is the subset
# its pieces use, shown in this order.
COLORS = {
    "red": "#FF5A5F",
    "orange": "#FF9F43",
    "yellow": "#FFD93D",
    "green": "#6BCB3B",
    "teal": "#2EC4B6",
    "sky": "#7CCBFF",
    "blue": "#4D7CFF",
    "purple": "#9B5DE5",
    "pink": "#FF77B7",
    "brown": "#B07A47",
    "white": "#FFFFFF",
    "dark": "#4E5470",
}


class Picture:
    def __init__(self, name):
        self.name = name
        self.pieces = []  # (polygon, colour name, zOffset)

    def add(self, poly, color, z):
        assert color in COLORS, color
        self.pieces.append((ccw(poly), color, z))
        return self

    def pair(self, poly, color, z):
        """The piece and its mirror image across the vertical axis."""
        self.add(poly, color, z)
        return self.add(mirror_x(poly), color, z)


def quibbo():
    """Bobo, the orange monster of the game: round body, white horns, big eyes, an open smile."""
    p = Picture("quibbo")
    p.add(ellipse(0, -0.2, 2.7, 2.55, 96), "orange", 1)
    p.pair(path("M -1.05 1.85 C -1.35 2.9 -2.1 3.45 -2.75 3.55 C -2.35 2.75 -2.4 1.95 -2.05 1.05 Z", 14), "white", 0)
    p.pair(ellipse(-2.85, -1.05, 0.6, 0.92, 40, rot=-40), "orange", 0)
    p.pair(ellipse(-1.2, -2.95, 0.95, 0.6, 44), "yellow", 0)
    p.pair(circle(-1.05, 0.8, 1.0, 64), "white", 2)
    p.pair(circle(-1.05, 0.36, 0.43, 40), "dark", 3)
    p.add(path("M -1.3 -0.75 Q 0 -2.95 1.3 -0.75 Q 0 -1.0 -1.3 -0.75 Z", 16), "red", 2)
    p.pair(circle(-2.0, -0.75, 0.42, 36), "pink", 2)
    return p


def house():
    p = Picture("house")
    p.add(rounded_star(-3.3, 2.55, 0.95, 0.7, 9, 90, 6), "orange", 0)
    p.add(rounded_rect(1.2, 1.3, 2.1, 3.0, 0.12, 3), "orange", 0)
    p.add(rounded_rect(-2.4, -2.9, 2.4, 0.9, 0.1, 3), "yellow", 0)
    p.add(path("M -3.1 0.45 Q -3.2 0.75 -2.9 0.95 L -0.25 3.15 Q 0 3.35 0.25 3.15 "
               "L 2.9 0.95 Q 3.2 0.75 3.1 0.45 Z", 6), "red", 1)
    p.add(path("M -0.65 -2.9 L -0.65 -1.05 C -0.65 -0.35 0.65 -0.35 0.65 -1.05 L 0.65 -2.9 Z", 10),
          "brown", 1)
    p.pair(rounded_rect(-2.0, -1.45, -1.05, -0.45, 0.15, 3), "sky", 1)
    p.add(circle(0, 1.55, 0.5, 40), "sky", 2)
    p.add(path("M -4.3 -3.55 L -4.3 -2.7 Q -2.2 -2.25 0 -2.55 Q 2.2 -2.85 4.3 -2.45 L 4.3 -3.55 Z", 12),
          "green", 2)
    p.add(path("M 2.55 2.3 C 2.3 2.9 3.0 3.25 3.35 2.95 C 3.65 3.45 4.35 3.2 4.25 2.75 "
               "C 4.6 2.5 4.3 2.05 3.95 2.15 C 3.6 1.85 2.8 1.9 2.55 2.3 Z", 8), "white", 0)
    return p


def flower():
    p = Picture("flower")
    p.add(thick_polyline([(0, -1.6), (0.06, -0.6), (-0.04, 0.4), (0, 1.4)], 1.0), "green", 0)
    p.add(petal(0.42, -0.9, 32, 0.0, 1.65, 0.48, 16, 0.55), "green", 1)
    p.add(petal(-0.42, -0.2, 150, 0.0, 1.45, 0.46, 16, 0.55), "green", 1)
    p.add(path("M -1.35 -1.75 L -1.0 -3.35 Q -0.95 -3.6 -0.7 -3.6 L 0.7 -3.6 Q 0.95 -3.6 1.0 -3.35 "
               "L 1.35 -1.75 Z", 6), "orange", 1)
    p.add(rounded_rect(-1.75, -2.15, 1.75, -1.3, 0.22, 4), "red", 2)
    cx, cy = 0.0, 1.85
    for k in range(8):
        p.add(petal(cx, cy, 90 + 45 * k, 0.45, 1.75, 0.55, 16, 0.6), "pink" if k % 2 == 0 else "purple",
              2 + k % 2)
    p.add(circle(cx, cy, 0.72, 48), "yellow", 4)
    return p


def fish():
    p = Picture("fish")
    body = ellipse(-0.2, 0.2, 2.6, 1.75, 72)
    p.add(body, "orange", 1)
    p.add(path("M 2.1 0.2 Q 3.0 1.4 3.9 1.75 Q 3.4 0.2 3.9 -1.35 Q 3.0 -1.0 2.1 0.2 Z", 12), "yellow", 0)
    p.add(path("M -1.6 1.5 Q -0.2 4.5 1.8 1.3 Z", 14), "yellow", 0)
    p.add(path("M -0.8 -1.2 Q 0.3 -3.7 1.5 -1.1 Z", 10), "yellow", 0)
    for x0, w in ((-0.55, 0.9), (0.95, 0.9)):
        band = [(x0 - w / 2 - 0.25, -3), (x0 + w / 2 - 0.25, -3), (x0 + w / 2 + 0.25, 3), (x0 - w / 2 + 0.25, 3)]
        p.add(clip_convex(band, body), "white", 2)
    p.add(petal(0.25, -0.1, -120, 0.0, 1.35, 0.52, 14, 0.6), "yellow", 3)
    p.add(circle(-1.7, 0.55, 0.85, 56), "white", 3)
    p.add(circle(-2.1, 0.5, 0.41, 36), "blue", 4)
    for x, y, r in ((-3.45, 1.55, 0.42), (-3.85, 2.6, 0.5), (-2.75, 3.2, 0.42)):
        p.add(circle(x, y, r, 32), "sky", 0)
    for x0, h, ph in ((-3.6, 2.2, 0.0), (3.5, 1.2, 1.2)):
        pts = [(x0 + 0.12 * math.sin(ph + k * 1.1), -3.05 + h * k / 4) for k in range(5)]
        p.add(thick_polyline(pts, 0.82), "green", 0)
    p.add(path("M -4.2 -3.65 L -4.2 -3.0 Q -2.0 -2.55 0.2 -3.0 Q 2.2 -3.4 4.2 -2.85 L 4.2 -3.65 Z", 12),
          "yellow", 1)
    return p


def butterfly():
    p = Picture("butterfly")
    p.pair(path("M -0.3 0.35 C -1.4 3.3 -4.2 3.7 -3.9 1.45 C -3.7 0.3 -1.9 -0.05 -0.3 0.1 Z", 16), "blue", 0)
    p.pair(path("M -0.3 -0.1 C -1.9 -0.3 -3.4 -1.1 -2.7 -2.55 C -2.0 -3.55 -0.7 -2.4 -0.3 -0.6 Z", 16),
           "purple", 0)
    p.pair(circle(-2.55, 1.75, 0.58, 40), "yellow", 1)
    p.pair(circle(-1.5, 1.0, 0.43, 36), "pink", 1)
    p.pair(circle(-1.75, -1.75, 0.45, 36), "pink", 1)
    p.add(ellipse(0, -0.65, 0.42, 1.95, 48), "brown", 2)
    p.add(circle(0, 1.75, 0.55, 40), "brown", 3)
    p.pair(circle(-0.72, 2.58, 0.43, 36), "pink", 2)
    return p


def car():
    p = Picture("car")
    p.add(rounded_rect(-4.3, -3.3, 4.3, -2.45, 0.3, 4), "green", 0)
    p.add(path("M -2.45 -0.5 L -1.6 2.05 Q -1.45 2.45 -1.0 2.45 L 1.35 2.45 Q 1.8 2.45 2.0 2.05 "
               "L 2.95 -0.5 Z", 6), "yellow", 0)
    p.add(path("M -1.8 -0.05 L -1.3 1.4 L 0.1 1.4 L 0.1 -0.05 Z"), "sky", 1)
    p.add(path("M 0.45 -0.05 L 0.45 1.4 L 1.45 1.4 L 2.05 -0.05 Z"), "sky", 1)
    p.add(rounded_rect(-3.7, -2.25, 3.7, -0.2, 0.65, 6), "red", 1)
    p.add(circle(3.2, -0.95, 0.42, 36), "yellow", 2)
    p.add(rounded_rect(-3.62, -1.3, -2.8, -0.45, 0.15, 3), "orange", 2)
    for x in (-2.05, 2.05):
        p.add(circle(x, -2.2, 0.88, 56), "dark", 2)
    return p


def rocket():
    p = Picture("rocket")
    body = path("M -1.1 -2.0 L -1.1 0.8 C -1.1 2.2 -0.5 3.0 0 3.55 C 0.5 3.0 1.1 2.2 1.1 0.8 L 1.1 -2.0 Z", 16)
    p.add(body, "sky", 1)
    p.add(clip_convex(rounded_rect(-2, 1.45, 2, 4, 0.01, 1), body), "red", 2)
    p.add(clip_convex(rounded_rect(-2, -2.1, 2, -1.1, 0.01, 1), body), "orange", 2)
    p.add(circle(0, 0.3, 0.72, 48), "blue", 2)
    p.pair(path("M -1.0 -0.45 Q -2.25 -1.0 -2.15 -2.65 L -1.0 -1.95 Z", 10), "red", 0)
    p.add(path("M -0.85 -1.9 Q -1.0 -3.0 0 -3.65 Q 1.0 -3.0 0.85 -1.9 Z", 12), "yellow", 0)
    p.add(rounded_star(-2.85, 2.3, 1.05, 0.58, 5, 90, 8), "yellow", 0)
    p.add(rounded_star(2.85, 1.2, 0.95, 0.54, 5, 90, 8), "yellow", 0)
    p.add(circle(-2.75, -0.85, 0.5, 36), "pink", 0)
    return p


def icecream():
    p = Picture("icecream")
    p.add(path("M -1.45 -0.4 L -0.12 -3.45 Q 0 -3.65 0.12 -3.45 L 1.45 -0.4 Z", 6), "brown", 0)
    p.add(path("M -1.85 -0.25 C -2.2 0.35 -1.9 1.2 -1.1 1.2 C -0.7 1.75 0.7 1.75 1.1 1.2 "
               "C 1.9 1.2 2.2 0.35 1.85 -0.25 C 1.4 -0.75 1.0 -0.25 0.6 -0.7 "
               "C 0.2 -1.05 -0.2 -1.05 -0.6 -0.7 C -1.0 -0.25 -1.4 -0.75 -1.85 -0.25 Z", 10), "pink", 1)
    p.add(path("M -1.55 1.3 C -1.9 1.9 -1.4 2.6 -0.8 2.55 C -0.5 3.05 0.5 3.05 0.8 2.55 "
               "C 1.4 2.6 1.9 1.9 1.55 1.3 C 1.0 0.95 0.6 1.35 0 1.15 C -0.6 1.35 -1.0 0.95 -1.55 1.3 Z", 10),
          "green", 2)
    p.add(circle(0, 2.95, 0.45, 36), "red", 4)
    return p


def mandala_flower():
    p = Picture("mandala_flower")
    p.add(radial(0, 0, lambda d: 3.72 + 0.15 * math.cos(math.radians(12 * d)), 192), "blue", 0)
    for k in range(6):
        p.add(petal(0, 0, 90 + 60 * k, 1.0, 3.2, 0.78, 18, 0.6), "pink", 1)
        p.add(petal(0, 0, 120 + 60 * k, 1.0, 2.25, 0.4, 14, 0.55), "yellow", 1)
        p.add(circle(*(2.75 * math.cos(math.radians(120 + 60 * k)), 2.75 * math.sin(math.radians(120 + 60 * k))),
                     0.42, 32), "purple", 1)
    p.add(circle(0, 0, 1.0, 96), "orange", 2)
    return p


def mandala_rings():
    p = Picture("mandala_rings")
    p.add(circle(0, 0, 0.9, 96), "yellow", 0)
    for k in range(6):
        a = 60 * k
        p.add(ring_sector(0, 0, 0.9, 1.8, a, a + 60, 16), "pink" if k % 2 == 0 else "purple", 0)
        p.add(ring_sector(0, 0, 1.8, 2.6, a + 30, a + 90, 16), "blue" if k % 2 == 0 else "yellow", 0)
    for k in range(12):
        a = 30 * k
        p.add(ring_sector(0, 0, 2.6, 3.4, a, a + 30, 8,
                          outer=lambda d, a=a: 2.95 + 0.45 * math.sin(math.pi * (d - a) / 30)),
              "green" if k % 2 == 0 else "orange", 0)
    return p


PICTURES = [quibbo, house, flower, fish, butterfly, car, rocket, icecream, mandala_flower, mandala_rings]
