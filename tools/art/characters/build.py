"""Writes every character, kid, food and memory picture under content/art/ from the modules here.

Run from anywhere: python3 tools/art/characters/build.py  (standard library only).
The output is committed; running it again rewrites the same files.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import svgkit as k          # noqa: E402
import monsters             # noqa: E402
import kids                 # noqa: E402
import foods                # noqa: E402
import memory               # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "content", "art"))


def build_monsters(written):
    for m in monsters.ALL:
        for slot in monsters.SLOTS:
            for i in range(m.variants()):
                body = m.part(slot, i)
                k.write(ROOT, "characters/%s/%s_%d.svg" % (m.name, slot, i),
                        k.document(monsters.SIZE, monsters.SIZE, body), written)
    defs, shadow = k.soft_shadow(150, 30, 146, 27, "shadow")
    k.write(ROOT, "characters/shadow.svg", k.document(300, 60, shadow, [defs]), written)


def build_files(folder, table, written):
    for name, entry in sorted(table.items()):
        w, h, body = entry[:3]
        defs = entry[3] if len(entry) > 3 else None
        k.write(ROOT, "%s/%s.svg" % (folder, name), k.document(w, h, body, defs), written)


def main():
    written = []
    build_monsters(written)
    build_files("kids", kids.files(), written)
    build_files("foods", foods.files(), written)
    build_files("memory", memory.files(), written)
    for name in sorted(set(w.split("/")[0] for w in written)):
        print("%-12s %d files" % (name, sum(1 for w in written if w.startswith(name + "/"))))


if __name__ == "__main__":
    main()
