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
                if touches_edge(png) and not name.startswith(("table", "card_")):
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
        idx = [h for h in kids.head_files() if h.startswith("head_" + tone)].index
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
    if edge:
        print("touching the canvas edge:")
        for e in edge:
            print("  ", e)


if __name__ == "__main__":
    main()
