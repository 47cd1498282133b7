#!/usr/bin/env python3
"""Writes the memory game's three backdrops (one per picture set) into content/art/memory/.

Each is 2400 x 1200 SVG units (24 x 12 world units at 100 units per world unit), wide enough for
21:9 and tall enough for the 10-unit camera; the middle, where the cards lie, is kept calm.
Run: python3 tools/art/memory/backgrounds.py
"""
import math
import os
import random

OUT = os.path.join(os.path.dirname(__file__), '..', '..', '..', 'content', 'art', 'memory')
W, H = 2400, 1200


def svg(body, top, bottom):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{H}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>\n'
            f'<path d="M0 0 H{W} V{H} H0 Z" fill="url(#sky)"/>\n{body}</svg>\n')


def hill(y, amp, colour, phase, waves=2.0):
    pts = [f'M0 {H}', f'L0 {y:.0f}']
    for i in range(0, 49):
        x = W * i / 48
        pts.append(f'L{x:.0f} {y + amp * math.sin(phase + waves * math.pi * i / 48):.0f}')
    pts.append(f'L{W} {H} Z')
    return f'<path d="{" ".join(pts)}" fill="{colour}"/>\n'


def flower(x, y, r, petal):
    out = ''
    for k in range(5):
        a = 2 * math.pi * k / 5
        out += f'<circle cx="{x + r * math.cos(a):.0f}" cy="{y + r * math.sin(a):.0f}" r="{r * 0.75:.0f}" fill="{petal}"/>'
    return out + f'<circle cx="{x}" cy="{y}" r="{r * 0.6:.0f}" fill="#ffd23f"/>\n'


def star(x, y, r, colour, opacity):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + math.pi * k / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append(f'{x + rr * math.cos(a):.0f} {y + rr * math.sin(a):.0f}')
    return f'<path d="M{" L".join(pts)} Z" fill="{colour}" fill-opacity="{opacity}"/>\n'


def animal():
    rnd = random.Random(3)
    body = f'<circle cx="300" cy="190" r="110" fill="#fff2a8"/><circle cx="300" cy="190" r="80" fill="#ffe066"/>\n'
    for cx, cy in ((900, 170), (1700, 120), (2150, 230)):
        body += ''.join(f'<circle cx="{cx + dx}" cy="{cy + dy}" r="{r}" fill="#ffffff" fill-opacity="0.9"/>'
                        for dx, dy, r in ((0, 0, 55), (60, -20, 70), (130, 5, 50))) + '\n'
    body += hill(880, 40, '#a8dc8c', 0.5) + hill(960, 30, '#8ccd72', 2.0, 3)
    for _ in range(34):
        x = rnd.randint(40, W - 40)
        y = rnd.randint(1010, 1170)
        body += flower(x, y, rnd.randint(10, 16), rnd.choice(['#ff8fb1', '#ffffff', '#b58cff', '#ff6b6b']))
    return svg(body, '#9fd8f5', '#dff4ff')


def quibbo():
    rnd = random.Random(5)
    body = ''
    for _ in range(70):
        body += star(rnd.randint(20, W - 20), rnd.randint(20, 820), rnd.randint(8, 22), '#fff6c8',
                     round(rnd.uniform(0.45, 0.95), 2))
    body += '<circle cx="2050" cy="220" r="120" fill="#ffcf6e"/><path d="M1930 230 A140 40 0 0 0 2170 230 A140 30 0 0 1 1930 230 Z" fill="#ff9f6e"/>\n'
    body += '<circle cx="330" cy="300" r="70" fill="#8fe3d0"/><circle cx="310" cy="280" r="18" fill="#6cc7b5"/>\n'
    body += hill(930, 35, '#7b62b8', 1.0) + hill(1010, 25, '#6a4fa8', 3.0, 3)
    return svg(body, '#3b2d72', '#8b6fd1')


def colours():
    rnd = random.Random(7)
    body = ''
    splat = ['#ff5a5f', '#4aa3ff', '#5ccf6e', '#ffd23f', '#ff9f40', '#a66cff', '#ff8fc8']
    for i in range(26):
        # blobs along the edges only, leaving the middle calm for the cards
        side = i % 4
        x = rnd.randint(40, W - 40) if side < 2 else (rnd.randint(30, 420) if side == 2 else rnd.randint(W - 420, W - 30))
        y = (rnd.randint(30, 170) if side == 0 else rnd.randint(1030, 1170)) if side < 2 else rnd.randint(60, H - 60)
        r = rnd.randint(30, 70)
        c = rnd.choice(splat)
        body += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" fill-opacity="0.55"/>'
        for k in range(5):
            a = rnd.uniform(0, 2 * math.pi)
            d = r * rnd.uniform(1.1, 1.6)
            body += f'<circle cx="{x + d * math.cos(a):.0f}" cy="{y + d * math.sin(a):.0f}" r="{r * rnd.uniform(0.15, 0.3):.0f}" fill="{c}" fill-opacity="0.55"/>'
        body += '\n'
    return svg(body, '#fff4e0', '#ffe3ec')


def main():
    for name, make in (('bg_animal', animal), ('bg_quibbo', quibbo), ('bg_color', colours)):
        with open(os.path.join(OUT, name + '.svg'), 'w') as f:
            f.write(make())


if __name__ == '__main__':
    main()
