"""Contact sheets of the character art, for looking at: renders into a temporary folder, never the repo.

Needs rsvg-convert and ImageMagick's montage (Debian: librsvg2-bin imagemagick).
Usage: python3 tools/art/characters/preview.py [out_dir]   (default /tmp/quibbo_preview)
Besides the sheets it reports parts whose drawing touches the canvas edge (a sign of clipping).
"""

import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import svgkit as k          # noqa: E402
import monsters             # noqa: E402
import kids                 # noqa: E402
import foods                # noqa: E402

ART = os.path.normpath(os.path.join(HERE, "..", "..", "..", "content", "art"))
FOLDERS = ["characters", "kids", "foods", "memory"]
BACKDROP = "#e4ecf4"


def need(tool):
    if shutil.which(tool) is None:
        sys.exit("preview needs %s: sudo apt-get install librsvg2-bin imagemagick" % tool)


def render(svg, png, width):
    subprocess.run(["rsvg-convert", "-w", str(width), svg, "-o", png], check=True)


def sheet(out, pngs, cell, cols):
    if not pngs:
        return
    subprocess.run(["montage", "-background", BACKDROP, "-label", "%t", "-pointsize", "11",
                    "-geometry", "%dx%d+6+6" % (cell, cell), "-tile", "%dx" % cols] + pngs + [out],
                   check=True)
    print("sheet", out)


def touches_edge(png):
    """True when the opaque pixels reach the picture's border."""
    res = subprocess.run(["convert", png, "-alpha", "extract", "-threshold", "8%", "-format", "%@ %w %h", "info:"],
                         capture_output=True, text=True, check=True).stdout.split()
    geo, w, h = res[0], int(res[1]), int(res[2])
    size, x, y = geo.split("+")[0], int(geo.split("+")[1]), int(geo.split("+")[2])
    bw, bh = (int(v) for v in size.split("x"))
    return x <= 0 or y <= 0 or x + bw >= w or y + bh >= h


def place(fragment, x, y, w, h, scale=1.0):
    """A fragment drawn on a w x h canvas, its centre put at (x, y) of a mock-up, scaled."""
    return k.group([fragment], "translate(%s %s) scale(%s) translate(%s %s)" % (
        k.f(x), k.f(y), k.f(scale), k.f(-w / 2.0), k.f(-h / 2.0)))


def feeding_mockup(out):
    """A rough feeding table at the real camera size (17.8 x 10 world units), to judge sizes."""
    W, H = 1780, 1000
    sky = ('<linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#9fdcff"/>'
           '<stop offset="100%" stop-color="#e8f7ff"/></linearGradient>')
    defs = [sky]
    body = [k.path(k.rrect_d(0, 0, W, H, 0), "url(#sky)"), k.path(k.rrect_d(0, 640, W, 360, 0), "#9be07a")]
    sd, sh = k.soft_shadow(150, 30, 146, 27, "mshadow")
    defs.append(sd)
    fd, fsh = foods.shadow()
    defs.append(fd)
    for n, (x, name) in enumerate(((1180, "bobo"), (1400, "mumu"), (1620, "tiko"))):
        m = monsters.BY_NAME[name]
        body.append(place(sh, x, 700, 300, 60, 0.8))
        body.append(place(monsters.composite(m, n % 3, "sad" if n == 1 else "normal"), x, 560, 400, 400, 0.75))
    for x, tone, hn in ((180, "tan", 0), (400, "deep", 0)):
        body.append(place(sh, x, 720, 300, 60, 0.6))
        kid = kids.composite("head_%s_%d" % (tone, hn), "arms_%s_1" % tone, "legs_%s_0" % tone, 0, 0, "mouth_smile_0")
        body.append(place(kid, x, 520, kids.WIDTH, kids.HEIGHT, 0.9))
    tx, ty = 890, 800
    body.append(place(foods.table(), tx, ty, foods.TABLE_W, foods.TABLE_H))
    top_y = ty - foods.TABLE_H / 2.0 + 92
    names = ["apple", "roti", "lentals_pot", "bananas", "carrot", "grapes"]
    for j, name in enumerate(names):
        x = tx - 420 + j * 168
        body.append(place(fsh, x, top_y + 8, foods.SHADOW_W, foods.SHADOW_H))
        body.append(place(getattr(foods, name)(), x, top_y - 62, foods.SIZE, foods.SIZE))
    # The game puts the bubble 1 unit above the wanting monster's origin; the bubble's pivot is its tip.
    bx, by = 1400, 560 - 100
    body.append(place(foods.speech_bubble(), bx, by, foods.BUBBLE_W, foods.BUBBLE_H, 0.9))
    body.append(place(foods.corn(), bx, by + (foods.BUBBLE_ITEM[1] - foods.BUBBLE_TIP[1]) * 0.9, foods.SIZE,
                      foods.SIZE, 0.85))
    svg = os.path.join(out, "mockup_feeding.svg")
    with open(svg, "w") as fh:
        fh.write(k.document(W, H, "".join(body), defs))
    render(svg, svg[:-4] + ".png", 1780)
    print("mock-up", svg[:-4] + ".png")


def main():
    need("rsvg-convert")
    need("montage")
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/quibbo_preview"
    os.makedirs(out, exist_ok=True)
    edge = []
    for folder in FOLDERS:
        src = os.path.join(ART, folder)
        if not os.path.isdir(src):
            continue
        for dirpath, _, files in sorted(os.walk(src)):
            svgs = sorted(x for x in files if x.endswith(".svg"))
            if not svgs:
                continue
            rel = os.path.relpath(dirpath, ART).replace("/", "_")
            pngs = []
            for name in svgs:
                png = os.path.join(out, "%s__%s.png" % (rel, name[:-4]))
                render(os.path.join(dirpath, name), png, 240)
                pngs.append(png)
                if touches_edge(png) and not name.startswith(("table", "card_", "animal_", "quibbo_", "color_")):
                    edge.append(os.path.join(rel, name))
            sheet(os.path.join(out, "sheet_%s.png" % rel), pngs, 160, 9)
    # Whole monsters in every look and mood, from the parts.
    pngs = []
    for m in monsters.ALL:
        for i in range(m.variants()):
            for mood in ("normal", "closed", "sad"):
                svg = os.path.join(out, "whole_%s_%d_%s.svg" % (m.name, i, mood))
                with open(svg, "w") as fh:
                    fh.write(k.document(monsters.SIZE, monsters.SIZE, monsters.composite(m, i, mood)))
                png = svg[:-4] + ".png"
                render(svg, png, 220)
                pngs.append(png)
    sheet(os.path.join(out, "sheet_monsters_whole.png"), pngs, 200, 9)
    # Whole kids: each head with the shirts and legs of its tone, faces varied.
    pngs = []
    for n, (tone, style, _) in enumerate(kids.HEADS):
        name = [h for h in sorted(kids.head_files()) if h.startswith("head_" + tone)][n % 2]
        for mood in ("mouth_neutral_%d" % (n % 3), "mouth_smile_%d" % (n % 3)):
            body = kids.composite(name, "arms_%s_%d" % (tone, n % 3), "legs_%s_%d" % (tone, (n + 1) % 3),
                                  n % 3, n % 3, mood)
            svg = os.path.join(out, "kid_%d_%s.svg" % (n, mood))
            with open(svg, "w") as fh:
                fh.write(k.document(kids.WIDTH, kids.HEIGHT, body))
            png = svg[:-4] + ".png"
            render(svg, png, 200)
            pngs.append(png)
    sheet(os.path.join(out, "sheet_kids_whole.png"), pngs, 220, 8)
    feeding_mockup(out)
    if edge:
        print("touching the canvas edge:")
        for e in edge:
            print("  ", e)


if __name__ == "__main__":
    main()
