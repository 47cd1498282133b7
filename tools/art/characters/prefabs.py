#!/usr/bin/env python3
"""Writes the Quibbo monster prefabs (content/prefabs/characters/<monster>.json): the rig that the
clips in content/animation/quibbo/ animate, with look 0 of every part. Scenes swap looks and add
the game's behaviours on top. Run after changing a monster's parts or shoulders."""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
OUT = os.path.join(ROOT, "content", "prefabs", "characters")

# Shoulder joints in world units from the canvas centre (content/art/characters/README.md).
SHOULDERS = {
    "bobo": (1.04, -0.62),
    "zizi": (0.74, -0.62),
    "mumu": (1.26, -1.00),
    "pipa": (0.88, -0.86),
    "tiko": (1.02, -0.66),
}


def sprite(name, path, order, color=None, active=True):
    comp = {"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}
    if color:
        comp["color"] = color
    obj = {"name": name, "components": [comp]}
    if not active:
        obj["active"] = False
    return obj


def arm(side, monster, sx, sy, order):
    x = -sx if side == "Left" else sx
    return {
        "name": "Arm%sJoint" % side,
        "components": [{"type": "Transform", "localPosition": [x, sy, 0]}],
        "children": [{
            "name": "Arm%s" % side,
            "components": [{"type": "Transform", "localPosition": [-x, -sy, 0]},
                           {"type": "SpriteRenderer", "sprite": "art/characters/%s/arm_%s_0.svg" % (monster, side.lower()),
                            "sortingOrder": order}],
        }],
    }


def prefab(monster):
    sx, sy = SHOULDERS[monster]
    base = "art/characters/%s/" % monster
    return {
        "root": {
            "name": monster.capitalize(),
            "components": [{"type": "SortingGroup"},
                           {"type": "Animator", "controller": "animation/quibbo/Quibbo.controller.json"}],
            "children": [
                sprite("Shadow", "art/characters/shadow.svg", -1),
                {
                    "name": "Rig",
                    "children": [
                        arm("Left", monster, sx, sy, 0),
                        arm("Right", monster, sx, sy, 1),
                        sprite("Horns", base + "horns_0.svg", 2),
                        sprite("Body", base + "body_0.svg", 3),
                        sprite("Eyes", base + "eyes_0.svg", 4),
                        sprite("EyesClosed", base + "eyes_closed_0.svg", 5, [1, 1, 1, 0]),
                        sprite("Mouth", base + "mouth_0.svg", 6),
                        # The sad face, hidden until a game shows it in place of Eyes and Mouth.
                        sprite("EyesSad", base + "eyes_sad_0.svg", 4, active=False),
                        sprite("MouthSad", base + "mouth_sad_0.svg", 6, active=False),
                    ],
                },
            ],
        }
    }


def main():
    os.makedirs(OUT, exist_ok=True)
    for monster in SHOULDERS:
        data = prefab(monster)
        # The shadow sits at the feet.
        data["root"]["children"][0]["components"].insert(0, {"type": "Transform", "localPosition": [0, -1.8, 0]})
        with open(os.path.join(OUT, monster + ".json"), "w", encoding="utf-8") as f:
            f.write("// Made by tools/art/characters/prefabs.py: the rig of content/animation/quibbo/README.md.\n")
            json.dump(data, f, indent=2)
            f.write("\n")
    print("wrote %d monster prefabs to %s" % (len(SHOULDERS), os.path.relpath(OUT, ROOT)))


if __name__ == "__main__":
    main()
