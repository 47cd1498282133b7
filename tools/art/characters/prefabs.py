#!/usr/bin/env python3
"""Writes the Quibbo monster prefabs (content/prefabs/characters/<monster>.json): the rig that the
clips in content/animation/quibbo/ animate, with look 0 of every part, and the character behaviour
with every part's three looks, so a scene only chooses a look (or a random one). Scenes add the
game's other behaviours on top. Run after changing a monster's parts or shoulders."""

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


# The parts that change with the look: (object path under the root, file slot).
PARTS = [
    ("Rig/ArmLeftJoint/ArmLeft", "arm_left"),
    ("Rig/ArmRightJoint/ArmRight", "arm_right"),
    ("Rig/Horns", "horns"),
    ("Rig/Body", "body"),
    ("Rig/Eyes", "eyes"),
    ("Rig/EyesClosed", "eyes_closed"),
    ("Rig/Mouth", "mouth"),
    ("Rig/EyesSad", "eyes_sad"),
    ("Rig/MouthSad", "mouth_sad"),
]
LOOKS = 3


def sprite(name, path, order, active=True):
    obj = {"name": name, "components": [{"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}]}
    if not active:
        obj["active"] = False
    return obj


def character(monster):
    """The QuibboAnimated behaviour with every part's looks, in look order."""
    parts = []
    for path, slot in PARTS:
        parts.append({
            "part": "#self/%s" % path,
            "sprites": {"list": ["art/characters/%s/%s_%d.svg" % (monster, slot, i) for i in range(LOOKS)]},
        })
    return {"type": "QuibboAnimated", "parts": {"list": parts}}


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
            "id": "self",
            "components": [{"type": "SortingGroup"},
                           {"type": "Animator", "controller": "animation/quibbo/Quibbo.controller.json"},
                           character(monster)],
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
                        # Shown instead of the open eyes during a blink (the clips swap the two).
                        sprite("EyesClosed", base + "eyes_closed_0.svg", 5, active=False),
                        sprite("Mouth", base + "mouth_0.svg", 6),
                        # The sad face, hidden until a game shows it in place of Eyes and Mouth. The
                        # sad eyes draw over the open and the closed ones, which the clips keep
                        # switching on and off whatever a game does.
                        sprite("EyesSad", base + "eyes_sad_0.svg", 6, active=False),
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
